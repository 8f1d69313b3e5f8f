// Small pieces the advisor window's panels are built of: text conversion, an
// accessible name and description in one call, the red message under a field,
// and the bold line above a table.
#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QWidget;

namespace advisor_window {

// Red of a field that cannot be used and of its message.
inline const QColor kErrorColor(0xc0, 0x1c, 0x28);

QString u(const char* utf8);
QString qText(std::string_view text);
// The lines one under another.
QString qLines(const std::vector<std::string>& texts);

void describe(QWidget* widget, const QString& name, const QString& description);

// A red, word-wrapped message, hidden until it has something to say.
QLabel* messageLabel(const QString& objectName, QWidget* parent);
// A red message of one line, cut short where its room ends, hidden until it has
// something to say.
QLabel* fieldMessage(const QString& objectName, QWidget* parent);

// A line in bold above a table.
QLabel* headline(const QString& objectName, QWidget* parent);

// Writes `text` to the file at `path` through a temporary file that takes its
// place only when complete (QSaveFile): on failure the file there is as it
// was, and `reason` says why.
bool writeWhole(const QString& path, std::string_view text, QString& reason);

}  // namespace advisor_window
