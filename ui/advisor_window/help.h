// The advisor window's «Справка»: a short guide in Russian to the window and
// to what each result means, shown in a dialog of its own (no browser), and
// «О программе». Each column of the two tables is explained in the advice's
// own words (report.h), so the guide says what the titles' hints say.
//
// Object names: helpDialog with helpText, aboutDialog with aboutText.
#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace advisor_window {

// The guide as HTML.
QString guideHtml();

// The dialogs, not modal: each stays open beside the window.
QDialog* createGuideDialog(QWidget* parent);
QDialog* createAboutDialog(QWidget* parent);

}  // namespace advisor_window
