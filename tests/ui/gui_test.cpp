/*
 * Helpers that find the windows' controls by objectName, plus the fixture that rebuilds both
 * windows for each test. Every lookup goes through control<T>, which ends the test when a control
 * is missing, so callers never see null. SetUp builds the windows in start-up order and TearDown
 * destroys them in reverse. Alongside run the error-box recorder, which replaces the global box
 * seam while it lives, and RegionalSettings, which changes LC_ALL and announces it synchronously.
 * screen(), hintAt() and execWith() read the window's state or drive its event loop without
 * needing a real user.
 */
#include "tests/ui/gui_test.h"

#include <stdlib.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "app/startup.h"
#include "ui/about_window/about_window.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/clock_text.h"
#include "ui/platform/controls.h"
#include "ui/platform/error_box.h"
#include "ui/platform/menu_bar.h"

// The message names the window's objectName, the Qt class name taken from T's meta-object and the
// missing name, e.g. "… has no platform::Edit named E13" for field(13).
void failMissingControl(const QObject* window, const char* className, const char* name) {
  const std::string message =
      window->objectName().toStdString() + " has no " + className + " named " + name;
  ADD_FAILURE() << message;
  // Ends the test body here: every later step would work on a missing control.
  throw std::logic_error(message);
}

// Because the ASSERTs sit in a void helper, a failure returns from this helper only and the
// calling test goes on. trigger() skips the menu bar and its mouse handling.
void triggerAction(QWidget* window, const char* name) {
  auto* item = window->findChild<QAction*>(QString::fromLatin1(name));
  ASSERT_NE(item, nullptr) << name;
  ASSERT_TRUE(item->isEnabled()) << name;
  item->trigger();
}

// Unlike triggerAction, this goes through the menu bar itself. An action that the bar does not
// show gets an invalid rect and fails before any click is sent.
void clickMenuItem(QWidget* window, const char* name) {
  auto* item = window->findChild<QAction*>(QString::fromLatin1(name));
  ASSERT_NE(item, nullptr) << name;
  auto* bar = control<platform::MenuBar>(window, "MainMenu1");
  const QRect place = bar->actionGeometry(item);
  ASSERT_TRUE(place.isValid()) << name;
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, place.center());
}

// Each accessor looks its control up again on every call, so a missing control fails at the point
// of use rather than when the AboutControls is made.
platform::Bevel* AboutControls::frame() const {
  return control<platform::Bevel>(window_, "Bevel1");
}
platform::ClockText* AboutControls::clock() const {
  return control<platform::ClockText>(window_, "ST1");
}
QPlainTextEdit* AboutControls::memo() const {
  return control<QPlainTextEdit>(window_, "Memo1");
}
platform::MenuBar* AboutControls::menuBar() const {
  return control<platform::MenuBar>(window_, "MainMenu1");
}
QAction* AboutControls::backItem() const {
  return control<QAction>(window_, "N1");
}
QTimer* AboutControls::ticker() const {
  return control<QTimer>(window_, "Timer1");
}

// The text is passed explicitly, so a key code such as kEr arrives with the lower-case letter the
// user typed, as in clickKey(focus, kEr, u("р")).
void clickKey(QWidget* target, Qt::Key code, const QString& text, Qt::KeyboardModifiers modifiers) {
  QTest::sendKeyEvent(QTest::Press, target, code, text, modifiers);
  QTest::sendKeyEvent(QTest::Release, target, code, text, modifiers);
}

// The seam captures this, which is why copying is deleted and the destructor uninstalls. onBox_
// runs after the box is stored, so the callback already sees it in boxes_.
ErrorBoxRecorder::ErrorBoxRecorder() : installed_(true) {
  platform::setErrorBoxSeam([this](const QString& caption, const QString& text) {
    boxes_.push_back({caption, text});
    if (onBox_) onBox_();
  });
}

ErrorBoxRecorder::~ErrorBoxRecorder() {
  uninstall();
}

// installed_ makes the seam be cleared once only. After uninstall(), the destructor leaves alone
// any seam set later by someone else.
void ErrorBoxRecorder::uninstall() {
  if (installed_) platform::setErrorBoxSeam({});
  installed_ = false;
}

namespace {

// Sent synchronously, so every handler has reacted before change() or the destructor returns; the
// locale test reads the separator straight after.
void announceRegionalSettings() {
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
}

}  // namespace

// had_ tells an unset LC_ALL apart from one that was set, so the destructor can unset it rather
// than set it to a saved value it never had.
RegionalSettings::RegionalSettings(const char* locale) {
  if (const char* old = getenv("LC_ALL")) {
    saved_ = old;
    had_ = true;
  }
  change(locale);
}

RegionalSettings::~RegionalSettings() {
  if (had_) {
    setenv("LC_ALL", saved_.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
  announceRegionalSettings();
}

void RegionalSettings::change(const char* locale) {
  setenv("LC_ALL", locale, 1);
  announceRegionalSettings();
}

// Bools print as 1 or 0 and red2 and red3 stand side by side, e.g. "green 1 red 00 slots "113,1"
// …". A hidden slot's caption is prefixed with "(hidden)".
void PrintTo(const Screen& screen, std::ostream* out) {
  *out << "green " << screen.green << " red " << screen.red2 << screen.red3 << " slots";
  for (std::size_t i = 0; i < screen.captions.size(); ++i) {
    *out << ' ' << (screen.slotShown[i] ? "" : "(hidden)") << '"'
         << screen.captions[i].toStdString() << '"';
  }
}

// A failed ASSERT returns with aboutWindow_ still null, which is why subclasses check
// HasFatalFailure before using the window.
void GuiTest::SetUp() {
  app::setUpApplication();
  mainWindow_ = new main_window::MainWindow;
  mainWindow_->show();
  mainWindow_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow_));
  aboutWindow_ = new about_window::AboutWindow;
  app::connectWindows(*mainWindow_, *aboutWindow_);
}

void GuiTest::TearDown() {
  boxes.setOnBox({});   // it may refer to the test's locals
  delete aboutWindow_;  // last created, first destroyed, as at exit
  aboutWindow_ = nullptr;
  delete mainWindow_;
  mainWindow_ = nullptr;
  // A hint left from hintAt would otherwise stay a top-level widget into the next test.
  hideHintNow();
}

// No range check here: any number builds a name, and an absent one such as E13 fails the test
// through control.
platform::Edit* GuiTest::field(int number) const {
  const QByteArray name = "E" + QByteArray::number(number);
  return control<platform::Edit>(mainWindow_, name.constData());
}

platform::Label* GuiTest::resultSlot(int number) const {
  const QByteArray name = "L" + QByteArray::number(number);
  return control<platform::Label>(mainWindow_, name.constData());
}

platform::StaticText* GuiTest::banner(int number) const {
  const QByteArray name = "StaticText" + QByteArray::number(number);
  return control<platform::StaticText>(mainWindow_, name.constData());
}

platform::MenuBar* GuiTest::menuBar() const {
  return control<platform::MenuBar>(mainWindow_, "MainMenu1");
}

QAction* GuiTest::action(const char* name) const {
  return control<QAction>(mainWindow_, name);
}

// Index i of Screen is slot L(20+i), e.g. captions[9] is L29.
Screen GuiTest::screen() const {
  // isHidden, not isVisible: the block keeps its state while its window is hidden.
  Screen shown;
  shown.green = !banner(1)->isHidden();
  shown.red2 = !banner(2)->isHidden();
  shown.red3 = !banner(3)->isHidden();
  for (int i = 0; i < 15; ++i) {
    shown.slotShown[i] = !resultSlot(20 + i)->isHidden();
    shown.captions[i] = resultSlot(20 + i)->caption();
  }
  return shown;
}

// Selecting all first makes the typed text replace the old one. An empty text is cleared with
// Delete, since typing nothing would leave the old text. The final ASSERT catches a field that
// alters or refuses what was typed.
void GuiTest::typeInto(int number, const QString& text) {
  ASSERT_GE(number, 1);
  ASSERT_LE(number, 12);
  platform::Edit* edit = field(number);
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
  ASSERT_EQ(edit->text(), text);
}

void hideHintNow() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == QStringLiteral("qtooltip_label")) top->hide();
  }
}

// The hint is hidden first so that isVisible reflects only this event. The position is mapped into
// the child under the point, falling back to the client area itself.
QString GuiTest::hintAt(QPoint at) const {
  hideHintNow();
  QWidget* client = mainWindow_->client();
  QWidget* under = client->childAt(at);
  if (under == nullptr) under = client;
  QHelpEvent event(QEvent::ToolTip, under->mapFrom(client, at), client->mapToGlobal(at));
  QApplication::sendEvent(under, &event);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// step runs once exec's loop has started. If nothing quits the loop within 5000 ms, the watchdog
// exits with 99; being local, it dies on return and cannot fire in later tests.
int execWith(const std::function<void()>& step) {
  QTimer::singleShot(0, qApp, step);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
  watchdog.start(5000);
  return QApplication::exec();
}

// The quotes make an empty or space-padded text visible in the failure message.
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

// HexArgb (#AARRGGBB) includes alpha, so colours that differ only in transparency print
// differently.
void PrintTo(const QColor& color, std::ostream* out) {
  *out << color.name(QColor::HexArgb).toStdString();
}
