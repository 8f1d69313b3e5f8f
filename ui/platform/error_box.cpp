#include "ui/platform/error_box.h"

#include <QApplication>
#include <QMessageBox>

#include "engine/errors.h"

namespace platform {

namespace {

ErrorBoxSeam& seam() {
  static ErrorBoxSeam instance;
  return instance;
}

}  // namespace

void setErrorBoxSeam(ErrorBoxSeam newSeam) { seam() = std::move(newSeam); }

void showErrorBox(const std::string& message) {
  const QString caption = QGuiApplication::applicationDisplayName();
  const QString text = QString::fromUtf8(engine::error_box_text(message));
  if (seam()) {
    seam()(caption, text);
    return;
  }
  // Application-modal: the program's windows take no input while it is open,
  // and its own event loop keeps delivering timer ticks and repaints.
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace platform
