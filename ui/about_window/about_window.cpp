#include "ui/about_window/about_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QHelpEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <stdexcept>

#include "ui/main_window/main_window.h"
#include "ui/platform/controls.h"
#include "ui/platform/error_box.h"
#include "ui/platform/menu_bar.h"

TForm2* Form2 = nullptr;

namespace {

QString text(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// Texts of the window, word for word.
constexpr const char* kCaption = "О программе";
constexpr const char* kBackCaption = "Назад";
constexpr const char* kBackHint = "Назад";
constexpr const char* kClockHint = "Текущее время";
constexpr const char* kMemoText = ":/zelovit/about_ru.txt";
constexpr const char* kBackImage = ":/zelovit/menu_back.png";

const QColor clSilver(192, 192, 192);
const QColor clYellow(255, 255, 0);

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

// ---------------------------------------------------------------------------

namespace about_window {

ClockText::ClockText(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setContentsMargins(kEdge, kEdge, kEdge, kEdge);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
  fitToText();
}

void ClockText::setClockText(const QString& newText) {
  setText(newText);
  fitToText();
}

void ClockText::fitToText() {
  // An empty text measures nothing: the clock is its border alone until the first tick.
  const QFontMetrics metrics(font());
  const QSize textSize =
      text().isEmpty() ? QSize(0, 0) : QSize(metrics.horizontalAdvance(text()), metrics.height());
  resize(textSize + QSize(2 * kEdge, 2 * kEdge));  // move() is never called: left and top stay
}

bool ClockText::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
      fitToText();
      break;
    case QEvent::ToolTip:
      return platform::showHint(this, static_cast<QHelpEvent*>(event));
    default:
      break;
  }
  return QLabel::event(event);
}

void ClockText::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  QPainter painter(this);
  const QRect outer = rect();
  // The single border: a one-pixel line in the text colour.
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawRect(outer.adjusted(0, 0, -1, -1));
  // The soft raised bevel inside it: light on the top and left, shadow on the
  // right and bottom.
  const QRect inner = outer.adjusted(1, 1, -1, -1);
  if (inner.width() < 2 || inner.height() < 2) return;
  painter.fillRect(inner.left(), inner.top(), inner.width() - 1, 1,
                   palette().color(QPalette::Light));
  painter.fillRect(inner.left(), inner.top(), 1, inner.height() - 1,
                   palette().color(QPalette::Light));
  painter.fillRect(inner.right(), inner.top(), 1, inner.height(), palette().color(QPalette::Dark));
  painter.fillRect(inner.left(), inner.bottom(), inner.width(), 1, palette().color(QPalette::Dark));
}

}  // namespace about_window

// ---------------------------------------------------------------------------

TForm2::TForm2(QWidget* parent) : platform::Form(parent) {
  setUpWindow();
  createFrame();
  createClock();
  createMemo();
  createMenu();
  createTimer();
}

TForm2::~TForm2() = default;

void TForm2::setUpWindow() {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(text(kCaption));
  // No title bar, frame, system menu or caption buttons: it cannot be moved,
  // resized, minimised or maximised; it still has its menu bar.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setClient(kClientSize, clSilver);
  client()->setFont(platform::layoutFont(text(kWindowFace), kWindowFontHeight));
  move(kScreenPlace);
  timeFormat_ = about_window::read_user_time_format();
  // A quit asks every window to close: that request must not turn into "Назад".
  qApp->installEventFilter(this);
}

void TForm2::createFrame() {
  Bevel1 = new platform::Bevel(client(), platform::Bevel::Shape::lowered);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setGeometry(kBevelRect);
}

void TForm2::createClock() {
  ST1 = new about_window::ClockText(client());
  ST1->setObjectName(QStringLiteral("ST1"));
  ST1->move(kClockPlace);
  ST1->setFont(platform::layoutFont(text(kClockFace), kClockFontHeight));
  QPalette palette = ST1->palette();
  palette.setColor(QPalette::Window, clYellow);
  ST1->setPalette(palette);
  ST1->setToolTip(text(kClockHint));
}

void TForm2::createMemo() {
  Memo1 = new QPlainTextEdit(client());
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(kMemoRect);
  Memo1->setPlainText(memoText());
  Memo1->setReadOnly(true);
  // Never changed, but scrolled, selected and copied with the mouse and the keyboard alike.
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  Memo1->setTabChangesFocus(true);
  Memo1->setFocusPolicy(Qt::StrongFocus);
  // The window's only tab stop holds the focus whenever the window is active.
  Memo1->setFocus();
}

void TForm2::createMenu() {
  MainMenu1 = new platform::MenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  setMenuBar(MainMenu1);
  N1 = MainMenu1->addCommand(QStringLiteral("N1"), text(kBackCaption),
                             platform::menuImage(QString::fromLatin1(kBackImage)), text(kBackHint));
  connect(N1, &QAction::triggered, this, [this] { platform::runCommand([this] { N1Click(); }); });
}

void TForm2::createTimer() {
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kTickInterval);
  // Queued: the tick runs after the timer's own event has returned, so that an
  // error box opened by a tick does not hold the timer back while it is open.
  connect(
      Timer1, &QTimer::timeout, this, [this] { platform::runCommand([this] { Timer1Timer(); }); },
      Qt::QueuedConnection);
  Timer1->start();
}

void TForm2::N1Click() {
  Form1->setVisible(true);
  Form2->setVisible(false);
}

void TForm2::Timer1Timer() {
  const QTime now = timeSource_ ? timeSource_() : QTime::currentTime();
  const QString time = QString::fromStdString(
      about_window::format_long_time(timeFormat_, now.hour(), now.minute(), now.second()));
  if (time != ST1->text()) ST1->setClockText(time);
}

void TForm2::setTimeSource(TimeSource source) {
  timeSource_ = std::move(source);
}

void TForm2::setTimeFormat(const about_window::LongTimeFormat& format) {
  timeFormat_ = format;
}

void TForm2::setVisible(bool visible) {
  const bool showing = visible && !isVisible();
  if (showing) move(kScreenPlace);
  platform::Form::setVisible(visible);
  if (showing) {
    raise();
    activateWindow();
  }
}

void TForm2::changeEvent(QEvent* event) {
  // The regional settings changed: the clock writes in the new format from the next tick on.
  if (event->type() == QEvent::LocaleChange) timeFormat_ = about_window::read_user_time_format();
  platform::Form::changeEvent(event);
}

void TForm2::closeEvent(QCloseEvent* event) {
  // Hiding this window alone would leave the program with no visible window,
  // since the main window is hidden while this one shows: go back instead.
  if (quitting_ || !isVisible()) {
    event->accept();
    return;
  }
  event->ignore();
  platform::runCommand([this] { N1Click(); });
}

bool TForm2::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !Memo1->hasFocus()) Memo1->setFocus();
  return platform::Form::event(event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && event->type() == QEvent::Quit) quitting_ = true;
  return platform::Form::eventFilter(watched, event);
}
