/*
 * Converts between the library's UTF-8 std::string texts and QString, builds the panels' shared
 * labels and panes, and reads and writes whole files. A rings file takes the path readWhole, then
 * textOf, then advice::parse_rings, and either failure becomes one Russian message in `error`.
 */
#include "ui/advisor_window/parts.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>
#include <QScrollArea>
#include <QStringList>

#include "advice/text.h"
#include "ui/advisor_window/line_label.h"

namespace advisor_window {

QString u(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// The length is passed explicitly, so the view need not be null-terminated.
QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An empty vector gives an empty string; the last line gets no trailing newline.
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
  return redHidden(new WrappedLabel(parent), objectName);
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

// `content` is replaced only once the file has opened; on failure only `reason` is set.
bool readWhole(const QString& path, QByteArray& content, QString& reason) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    reason = file.errorString();
    return false;
  }
  content = file.readAll();
  return true;
}

// The view points into the array's own buffer, so it is valid only while `bytes` lives unchanged.
std::string_view textOf(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The message shows only the file's name, not its directory: a failed open of "/data/rings.txt"
// gives "Не удалось открыть «rings.txt»: " and the system's reason.
bool readRingsFile(const QString& path, advice::RingsFile& rings, QString& error) {
  const QString name = QFileInfo(path).fileName();
  QByteArray content;
  QString reason;
  if (!readWhole(path, content, reason)) {
    error = u("Не удалось открыть «%1»: %2").arg(name, reason);
    return false;
  }
  // `rings` is assigned even when parsing fails, and the result follows its `error`.
  rings = advice::parse_rings(textOf(content), name.toStdString());
  if (rings.error) error = qText(advice::rings_file_error_text(*rings.error));
  return !rings.error;
}

void makePane(QScrollArea* pane, const QString& objectName, QWidget* content) {
  pane->setObjectName(objectName);
  pane->setWidgetResizable(true);
  pane->setWidget(content);
  pane->setFrameShape(QFrame::NoFrame);
  pane->setFocusPolicy(Qt::NoFocus);
  pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Unbuffered, so that a write cut short (a full disk, a file size limit) is
// seen as such: a buffered QSaveFile was seen to commit the part it could write.
bool writeWhole(const QString& path, std::string_view text, QString& reason) {
  QSaveFile file(path);
  const auto size = static_cast<qint64>(text.size());
  // Short-circuiting skips the write after a failed open and the commit after a short write, so
  // nothing incomplete replaces the file.
  if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
      file.write(text.data(), size) == size && file.commit())
    return true;
  // A write that returns fewer bytes may record no device error, hence the fallback text.
  reason =
      file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("записано не всё");
  return false;
}

}  // namespace advisor_window
