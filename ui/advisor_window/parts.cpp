#include "ui/advisor_window/parts.h"

#include <QLabel>
#include <QSaveFile>
#include <QStringList>

#include "ui/advisor_window/line_label.h"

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

void describe(QWidget* widget, const QString& name, const QString& description) {
  widget->setAccessibleName(name);
  widget->setAccessibleDescription(description);
}

namespace {

QLabel* redHidden(QLabel* label, const QString& objectName) {
  label->setObjectName(objectName);
  QPalette red = label->palette();
  red.setColor(QPalette::WindowText, kErrorColor);
  label->setPalette(red);
  label->hide();
  return label;
}

}  // namespace

QLabel* messageLabel(const QString& objectName, QWidget* parent) {
  QLabel* label = redHidden(new QLabel(parent), objectName);
  label->setWordWrap(true);
  return label;
}

QLabel* fieldMessage(const QString& objectName, QWidget* parent) {
  return redHidden(new ElidedLabel(parent), objectName);
}

QLabel* headline(const QString& objectName, QWidget* parent) {
  auto* label = new LineLabel(parent);
  label->setObjectName(objectName);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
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
