// Small pieces the advisor window's panels are built of: text conversion, an
// accessible name and description in one call, the red message under a field,
// and the bold line above a table.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "advice/input_text.h"

class QLabel;
class QScrollArea;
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

// Reads the whole file at `path`; false, with why, when it cannot be opened.
bool readWhole(const QString& path, QByteArray& content, QString& reason);
// The bytes as text for the library.
std::string_view textOf(const QByteArray& bytes);
// Reads and parses a rings file; false with `error` in Russian: "Не удалось
// открыть «NAME»: …" or the first bad line.
bool readRingsFile(const QString& path, advice::RingsFile& rings, QString& error);

// Puts `content` in `pane` as the window's panes have it: scrolling up and down
// only, without a frame, taking no focus itself.
void makePane(QScrollArea* pane, const QString& objectName, QWidget* content);

// Writes `text` to the file at `path` through a temporary file that takes its
// place only when complete (QSaveFile): on failure the file there is as it
// was, and `reason` says why.
bool writeWhole(const QString& path, std::string_view text, QString& reason);

}  // namespace advisor_window
