#include "ui/advisor_window/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "advice/words/text.h"
#include "ui/advisor_window/qt_text.h"

namespace advisor_window {

bool readWhole(const QString& path, QByteArray& content, QString& reason) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    reason = file.errorString();
    return false;
  }
  content = file.readAll();
  return true;
}

bool readRingsFile(const QString& path, advice::RingsFile& rings, QString& error) {
  const QString name = QFileInfo(path).fileName();
  QByteArray content;
  QString reason;
  if (!readWhole(path, content, reason)) {
    error = u("Не удалось открыть «%1»: %2").arg(name, reason);
    return false;
  }
  rings = advice::parse_rings(textOf(content), name.toStdString());
  if (rings.error) error = qText(advice::rings_file_error_text(*rings.error));
  return !rings.error;
}

// Unbuffered, so that a write cut short (a full disk, a file size limit) is
// seen as such: a buffered QSaveFile was seen to commit the part it could write.
bool writeWhole(const QString& path, std::string_view text, QString& reason) {
  QSaveFile file(path);
  const auto size = static_cast<qint64>(text.size());
  if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
      file.write(text.data(), size) == size && file.commit())
    return true;
  reason =
      file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("записано не всё");
  return false;
}

}  // namespace advisor_window
