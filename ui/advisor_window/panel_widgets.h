// The widgets the advisor window's panels are built of: an accessible name and
// description in one call, the red message under a field, the bold line above
// a table, and the panes that scroll.
#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QScrollArea;
class QWidget;

namespace advisor_window {

// Red of a field that cannot be used and of its message.
inline const QColor kErrorColor(0xc0, 0x1c, 0x28);

void describe(QWidget* widget, const QString& name, const QString& description);

// A red, word-wrapped message, hidden until it has something to say.
QLabel* messageLabel(const QString& objectName, QWidget* parent);

// A red message of one line, cut short where its room ends, hidden until it has
// something to say.
QLabel* fieldMessage(const QString& objectName, QWidget* parent);

// A line in bold above a table.
QLabel* headline(const QString& objectName, QWidget* parent);

// Puts `content` in `pane` as the window's panes have it: scrolling up and down
// only, without a frame, taking no focus itself.
void makePane(QScrollArea* pane, const QString& objectName, QWidget* content);

}  // namespace advisor_window
