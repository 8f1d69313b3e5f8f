#include "ui/platform/mnemonic_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <array>

namespace platform {

namespace {

// The keys of the letter rows of a PC keyboard by their evdev codes, each with
// its Latin letter on a US keyboard and its letter in the Russian ЙЦУКЕН layout.
struct KeyPlace {
  unsigned evdev;
  char latin;
  char16_t russian;
};
constexpr std::array<KeyPlace, 33> kKeys = {{
    {41, '`', u'Ё'}, {16, 'q', u'Й'}, {17, 'w', u'Ц'}, {18, 'e', u'У'},  {19, 'r', u'К'},
    {20, 't', u'Е'}, {21, 'y', u'Н'}, {22, 'u', u'Г'}, {23, 'i', u'Ш'},  {24, 'o', u'Щ'},
    {25, 'p', u'З'}, {26, '[', u'Х'}, {27, ']', u'Ъ'}, {30, 'a', u'Ф'},  {31, 's', u'Ы'},
    {32, 'd', u'В'}, {33, 'f', u'А'}, {34, 'g', u'П'}, {35, 'h', u'Р'},  {36, 'j', u'О'},
    {37, 'k', u'Л'}, {38, 'l', u'Д'}, {39, ';', u'Ж'}, {40, '\'', u'Э'}, {44, 'z', u'Я'},
    {45, 'x', u'Ч'}, {46, 'c', u'С'}, {47, 'v', u'М'}, {48, 'b', u'И'},  {49, 'n', u'Т'},
    {50, 'm', u'Ь'}, {51, ',', u'Б'}, {52, '.', u'Ю'},
}};

// X11 and Wayland give the evdev code plus 8 as the scan code.
constexpr unsigned kXkbOffset = 8;

bool isRussian(QChar c) {
  const char16_t u = c.toUpper().unicode();
  return (u >= u'А' && u <= u'Я') || u == u'Ё';
}

// The letter marked with "&" in `text`, upper case; null when none.
QChar mnemonicOf(const QString& text) {
  const QKeySequence keys = QKeySequence::mnemonic(text);
  if (keys.isEmpty()) return {};
  return QChar(static_cast<char16_t>(keys[0].key())).toUpper();
}

bool offersMnemonic(const QWidget* menu, QChar letter) {
  for (const QAction* action : menu->actions())
    if (action->isVisible() && action->isEnabled() && mnemonicOf(action->text()) == letter)
      return true;
  return false;
}

}  // namespace

QChar russianLetter(const QKeyEvent& event) {
  const QString text = event.text();
  if (!text.isEmpty() && isRussian(text.at(0))) return text.at(0).toUpper();
  const quint32 scan = event.nativeScanCode();
  for (const KeyPlace& key : kKeys)
    if (scan != 0 ? scan == key.evdev + kXkbOffset
                  : !text.isEmpty() && text.at(0).toLower() == QLatin1Char(key.latin))
      return QChar(key.russian);
  // Without text (some platforms give none with Alt), the key code of a Latin letter.
  const int code = event.key();
  if (scan == 0 && text.isEmpty() && code >= Qt::Key_A && code <= Qt::Key_Z)
    for (const KeyPlace& key : kKeys)
      if (key.latin == static_cast<char>('a' + (code - Qt::Key_A))) return QChar(key.russian);
  return {};
}

PhysicalMnemonics::PhysicalMnemonics(QWidget* window) : QObject(window), window_(window) {
  qApp->installEventFilter(this);
}

bool PhysicalMnemonics::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  if (resending_) {
    // The key sent again got past every shortcut to a control: no mnemonic took it.
    unanswered_ = true;
    return true;
  }
  auto* receiver = static_cast<QWidget*>(watched);
  if (receiver->window() != window_ && qobject_cast<QMenu*>(receiver) == nullptr) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const QChar letter = russianLetter(*key);
  if (letter.isNull() || (!key->text().isEmpty() && key->text().at(0).toUpper() == letter))
    return false;
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::AltModifier) return altMnemonic(receiver, *key, letter);
  const bool menu = qobject_cast<QMenu*>(receiver) != nullptr || qobject_cast<QMenuBar*>(receiver);
  if (menu && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier))
    return menuMnemonic(receiver, *key, letter);
  return false;
}

// Alt with the key: the key sent again as its Russian letter, which the
// shortcuts of the window's mnemonics see first.
bool PhysicalMnemonics::altMnemonic(QWidget* receiver, const QKeyEvent& key, QChar letter) {
  QKeyEvent russian(QEvent::KeyPress, static_cast<int>(letter.unicode()), key.modifiers(),
                    QString(letter.toLower()));
  resending_ = true;
  unanswered_ = false;
  QApplication::sendEvent(receiver, &russian);
  resending_ = false;
  return !unanswered_;
}

// The letter alone in an open menu or the menu bar: that item, when it is marked with the
// key's Russian letter and none with the typed one.
bool PhysicalMnemonics::menuMnemonic(QWidget* menu, const QKeyEvent& key, QChar letter) {
  const QChar typed = key.text().isEmpty() ? QChar() : key.text().at(0).toUpper();
  if (!offersMnemonic(menu, letter) || (!typed.isNull() && offersMnemonic(menu, typed)))
    return false;
  QKeyEvent russian(QEvent::KeyPress, static_cast<int>(letter.unicode()), key.modifiers(),
                    QString(letter.toLower()));
  QApplication::sendEvent(menu, &russian);
  return true;
}

}  // namespace platform
