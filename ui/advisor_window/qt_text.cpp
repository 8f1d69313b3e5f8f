/*
 * Converts text between the advice code's UTF-8 std::string and Qt's QString: single texts, a list
 * joined one per line, and a QByteArray viewed in place, valid only while those bytes live
 * unchanged.
 */
#include "ui/advisor_window/qt_text.h"

#include <QStringList>

namespace advisor_window {

QString u(const char* utf8) {
  return QString::fromUtf8(utf8);
}

QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString qLines(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << qText(text);
  return list.join(QLatin1Char('\n'));
}

std::string_view textOf(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace advisor_window
