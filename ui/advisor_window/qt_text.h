// Text between the advice, which speaks UTF-8, and Qt.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace advisor_window {

QString u(const char* utf8);
QString qText(std::string_view text);
// The lines one under another.
QString qLines(const std::vector<std::string>& texts);
// The bytes as text for the library.
std::string_view textOf(const QByteArray& bytes);

}  // namespace advisor_window
