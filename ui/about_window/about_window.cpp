#include "ui/about_window/about_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QPlainTextEdit>
#include <QTimer>
#include <stdexcept>

#include "ui/platform/clock_text.h"
#include "ui/platform/controls.h"
#include "ui/platform/error_box.h"
#include "ui/platform/look.h"
#include "ui/platform/menu_bar.h"
#include "ui/platform/menu_image.h"

namespace {

using platform::text;

// Texts of the window, word for word.
constexpr const char* kCaption = "О программе";
constexpr const char* kBackCaption = "Назад";
constexpr const char* kBackHint = "Назад";
constexpr const char* kClockHint = "Текущее время";
constexpr const char* kMemoText = ":/zelovit/about_ru.txt";
constexpr const char* kBackImage = ":/zelovit/menu_back.png";

// The window's top-left corner on the screen, which is the menu bar's: the
// window has no frame. The same at every showing.
constexpr QPoint kScreenPlace(136, 110);
// The rest in pixels of the client area, below the menu bar.
constexpr QSize kClientSize(530, 339);
constexpr QRect kBevelRect(8, 8, 513, 265);
constexpr QRect kMemoRect(16, 16, 497, 249);
constexpr QPoint kClockPlace(208, 288);

constexpr const char* kWindowFace = "MS Sans Serif";
constexpr int kWindowFontHeight = 11;  // px; the memo uses it too
constexpr const char* kClockFace = "Times New Roman";
constexpr int kClockFontHeight = 32;  // px

constexpr int kTickInterval = 1000;  // ms

// The memo's text; a window without it is not created.
QString memoText() {
  QFile file(QString::fromLatin1(kMemoText));
  if (!file.open(QIODevice::ReadOnly)) {
    throw std::runtime_error(std::string("Cannot read the text ") + kMemoText);
  }
  QString memo = QString::fromUtf8(file.readAll());
  // The file ends its last line as a text file does; the memo has no empty line after it.
  if (memo.endsWith(QLatin1Char('\n'))) memo.chop(1);
  return memo;
}

}  // namespace

namespace about_window {

AboutWindow::AboutWindow(QWidget* parent) : platform::Form(parent) {
  setUpWindow();
  createFrame();
  createClock();
  createText();
  createMenu();
  createTicker();
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::setUpWindow() {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(text(kCaption));
  // No title bar, frame, system menu or caption buttons: it cannot be moved,
  // resized, minimised or maximised; it still has its menu bar.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setClient(kClientSize, platform::colors::silver);
  client()->setFont(platform::layoutFont(text(kWindowFace), kWindowFontHeight));
  move(kScreenPlace);
  timeFormat_ = about_window::read_user_time_format();
  // A quit asks every window to close: that request must not turn into "Назад".
  qApp->installEventFilter(this);
}

void AboutWindow::createFrame() {
  auto* frame = new platform::Bevel(client(), platform::Bevel::Shape::lowered);
  frame->setObjectName(QStringLiteral("Bevel1"));
  frame->setGeometry(kBevelRect);
}

void AboutWindow::createClock() {
  clock_ = new platform::ClockText(client());
  clock_->setObjectName(QStringLiteral("ST1"));
  clock_->move(kClockPlace);
  clock_->setFont(platform::layoutFont(text(kClockFace), kClockFontHeight));
  QPalette palette = clock_->palette();
  palette.setColor(QPalette::Window, platform::colors::yellow);
  clock_->setPalette(palette);
  clock_->setToolTip(text(kClockHint));
  // Its name until it first shows: the window is made hidden, and a hidden
  // clock must tick in silence.
  clock_->setAccessibleName(text(kClockHint));
}

void AboutWindow::createText() {
  text_ = new QPlainTextEdit(client());
  text_->setObjectName(QStringLiteral("Memo1"));
  text_->setAccessibleName(text(kCaption));
  text_->setGeometry(kMemoRect);
  text_->setPlainText(memoText());
  text_->setReadOnly(true);
  // Never changed, but scrolled, selected and copied with the mouse and the keyboard alike.
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  text_->setTabChangesFocus(true);
  text_->setFocusPolicy(Qt::StrongFocus);
  // The window's only tab stop holds the focus whenever the window is active.
  text_->setFocus();
}

void AboutWindow::createMenu() {
  menuBar_ = new platform::MenuBar(this);
  menuBar_->setObjectName(QStringLiteral("MainMenu1"));
  setMenuBar(menuBar_);
  backAction_ =
      menuBar_->addCommand(QStringLiteral("N1"), text(kBackCaption),
                           platform::menuImage(QString::fromLatin1(kBackImage)), text(kBackHint));
  connect(backAction_, &QAction::triggered, this,
          [this] { platform::runCommand([this] { back(); }); });
}

void AboutWindow::createTicker() {
  ticker_ = new QTimer(this);
  ticker_->setObjectName(QStringLiteral("Timer1"));
  ticker_->setInterval(kTickInterval);
  // Queued: the tick runs after the timer's own event has returned, so that an
  // error box opened by a tick does not hold the timer back while it is open.
  connect(
      ticker_, &QTimer::timeout, this, [this] { platform::runCommand([this] { showTime(); }); },
      Qt::QueuedConnection);
  ticker_->start();
}

void AboutWindow::back() {
  emit backRequested();
}

void AboutWindow::showTime() {
  const QTime now = timeSource_ ? timeSource_() : QTime::currentTime();
  const QString time = QString::fromStdString(
      about_window::format_long_time(timeFormat_, now.hour(), now.minute(), now.second()));
  if (time != clock_->text()) clock_->setClockText(time);
}

void AboutWindow::setTimeSource(TimeSource source) {
  timeSource_ = std::move(source);
}

void AboutWindow::setTimeFormat(const about_window::LongTimeFormat& format) {
  timeFormat_ = format;
}

void AboutWindow::setVisible(bool visible) {
  const bool showing = visible && !isVisible();
  if (showing) move(kScreenPlace);
  platform::Form::setVisible(visible);
  if (showing) {
    raise();
    activateWindow();
  }
}

void AboutWindow::changeEvent(QEvent* event) {
  // The regional settings changed: the clock writes in the new format from the next tick on.
  if (event->type() == QEvent::LocaleChange) timeFormat_ = about_window::read_user_time_format();
  platform::Form::changeEvent(event);
}

void AboutWindow::closeEvent(QCloseEvent* event) {
  // Hiding this window alone would leave the program with no visible window,
  // since the main window is hidden while this one shows: go back instead.
  if (quitting_ || !isVisible()) {
    event->accept();
    return;
  }
  event->ignore();
  platform::runCommand([this] { back(); });
}

bool AboutWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !text_->hasFocus()) text_->setFocus();
  return platform::Form::event(event);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && event->type() == QEvent::Quit) quitting_ = true;
  return platform::Form::eventFilter(watched, event);
}

}  // namespace about_window
