#include "ui/platform/error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

#include "engine/errors.h"

namespace platform {

namespace {

// The caption is the application's title as a window title carries it.
constexpr qsizetype kCaptionLimit = 255;
// Longer texts are shown with their middle left out: a box for a megabyte of
// text would take seconds to lay out and would not fit any screen. Copying
// (Ctrl+C) still takes the whole text.
constexpr qsizetype kShownLimit = 1000;
const QString kEllipsis = QStringLiteral("\u2026");

ErrorBoxSeam& seam() {
  static ErrorBoxSeam instance;
  return instance;
}

// A cut point that does not split a surrogate pair.
qsizetype safeCut(const QString& text, qsizetype at) {
  if (at > 0 && at < text.size() && text.at(at).isLowSurrogate()) --at;
  return at;
}

class ErrorBox : public QMessageBox {
 public:
  ErrorBox(const QString& caption, const QString& text, QScreen* screen)
      : QMessageBox(QMessageBox::Critical, caption, shownErrorText(text), QMessageBox::Ok),
        wholeText_(text),
        screen_(screen) {
    setObjectName(QStringLiteral("errorBox"));
    // The message quotes whatever the user typed: never read as markup.
    setTextFormat(Qt::PlainText);
    // The program's windows take no input while the box is open; its own
    // event loop keeps delivering repaints and timer ticks.
    setWindowModality(Qt::ApplicationModal);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    // On the monitor of the window the failed command came from.
    if (!event->spontaneous() && screen_ != nullptr) {
      QRect frame = frameGeometry();
      frame.moveCenter(screen_->availableGeometry().center());
      move(frame.topLeft());
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) {
      const QString rule = QStringLiteral("---------------------------\n");
      QGuiApplication::clipboard()->setText(rule + windowTitle() + QLatin1Char('\n') + rule +
                                            wholeText_ + QLatin1Char('\n') + rule +
                                            QStringLiteral("OK\n") + rule);
      return;
    }
    QMessageBox::keyPressEvent(event);
  }

 private:
  QString wholeText_;
  QPointer<QScreen> screen_;
};

// The platform ends any mode the pointer is in before it reports: a drag or a
// mouse capture, an open pop-up.
void cancelModes() {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  while (QWidget* popup = QApplication::activePopupWidget()) {
    if (!popup->close()) break;
  }
}

}  // namespace

QString shownErrorText(const QString& text) {
  if (text.size() <= kShownLimit) return text;
  const qsizetype half = kShownLimit / 2;
  const qsizetype headEnd = safeCut(text, half);
  const qsizetype tailStart = safeCut(text, text.size() - half);
  return text.left(headEnd) + kEllipsis + text.mid(tailStart);
}

void setErrorBoxSeam(ErrorBoxSeam newSeam) {
  seam() = std::move(newSeam);
}

void showErrorBox(const std::string& message) {
  const QString caption = QGuiApplication::applicationDisplayName().left(kCaptionLimit);
  const QString text = QString::fromUtf8(engine::error_box_text(message));
  cancelModes();
  const QPointer<QWidget> activeWindow = QApplication::activeWindow();
  const QPointer<QWidget> focus = QApplication::focusWidget();
  if (seam()) {
    seam()(caption, text);
  } else {
    ErrorBox box(caption, text, activeWindow ? activeWindow->screen() : nullptr);
    box.exec();
  }
  // Back to where the user was.
  if (activeWindow && activeWindow->isVisible()) {
    activeWindow->activateWindow();
    if (focus && focus->window() == activeWindow && focus->isVisible()) {
      focus->setFocus(Qt::ActiveWindowFocusReason);
    }
  }
}

}  // namespace platform
