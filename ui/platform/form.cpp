#include "ui/platform/form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

QPointer<Form>& mainFormSlot() {
  static QPointer<Form> form;
  return form;
}

}  // namespace

Form* mainForm() {
  return mainFormSlot();
}

QPoint desktopCentre(const QSize& outer, const QSize& desktop) {
  return {std::max(0, (desktop.width() - outer.width()) / 2),
          std::max(0, (desktop.height() - outer.height()) / 2)};
}

QSize desktopSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->virtualSize() : QSize();
}

Form::Form(QWidget* parent) : QMainWindow(parent) {
  if (mainFormSlot().isNull()) mainFormSlot() = this;
}

Form::~Form() = default;

void Form::setClient(const QSize& size, const QColor& color) {
  auto* area = new QWidget(this);
  area->setObjectName(QStringLiteral("client"));
  area->setFixedSize(size);
  QPalette palette = area->palette();
  palette.setColor(QPalette::Window, color);
  area->setPalette(palette);
  area->setAutoFillBackground(true);
  setCentralWidget(area);
  // The window is exactly the menu bar over the client area, and stays so.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form::setToolWindowFrame() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
}

void Form::closeEvent(QCloseEvent* event) {
  event->accept();
  if (this == mainForm()) QCoreApplication::exit(0);
}

void Form::keyPressEvent(QKeyEvent* event) {
  // The keyboard close command, for desktops whose window manager leaves it
  // to the program.
  if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void Form::showEvent(QShowEvent* event) {
  if (!shownBefore_) {
    shownBefore_ = true;
    if (centreAtFirstShow_) centredOuterSize_ = centre();
  }
  QMainWindow::showEvent(event);
}

bool Form::event(QEvent* event) {
  // A window manager adds its frame only once the window is on screen: the
  // first activation centres again with the real outer size.
  if (event->type() == QEvent::WindowActivate && centredOuterSize_.isValid()) {
    const QSize used = centredOuterSize_;
    centredOuterSize_ = QSize();
    if (frameGeometry().size() != used) centre();
  }
  return QMainWindow::event(event);
}

QSize Form::centre() {
  if (QLayout* own = layout()) own->activate();  // the size the window will have
  QSize outer = frameGeometry().size();
  if (outer.isEmpty()) outer = size();
  move(desktopCentre(outer, desktopSize()));
  return outer;
}

}  // namespace platform
