// Mnemonics by the key's place on the keyboard, whatever layout is active.
// The window's captions mark Russian letters (&Индукция, &Файл); a user whose
// Latin layout is active presses Alt with the key that carries И in the
// Russian layout (B on a US keyboard), and Qt, which matches mnemonics by the
// character a key types, would type "b" into the field instead. The filter
// reads which key it was and, when the key's Russian letter is a mnemonic of
// the window, works that mnemonic; in an open menu or the active menu bar it
// does the same for the letter alone. A mnemonic the typed character already
// matches is Qt's, untouched.
//
// The key is told by its scan code where the platform gives one (X11 and
// Wayland: the evdev code plus 8), else by the Latin letter's place on a US
// keyboard.
//
// Examples:
//   russianLetter(X11 key code 56, the B key)      -> 'И'
//   russianLetter(no scan code, text "f")          -> 'А'
//   russianLetter(no scan code, text "и")          -> 'И'
//   Alt+B in a field, Latin layout  -> the field captioned "&Индукция Bмакс" takes the focus
//   F in the open menu "Файл", Latin layout -> its item marked with "А"
#pragma once

#include <QChar>
#include <QObject>

class QKeyEvent;
class QWidget;

namespace platform {

// The letter the key of `event` carries in the Russian layout (ЙЦУКЕН), upper
// case; the event's own letter when that is Russian; a null QChar for a key
// that carries no Russian letter.
QChar russianLetter(const QKeyEvent& event);

class PhysicalMnemonics : public QObject {
 public:
  // Watches the key presses of `window` and what it opens.
  explicit PhysicalMnemonics(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool altMnemonic(QWidget* receiver, const QKeyEvent& key, QChar letter);
  bool menuMnemonic(QWidget* menu, const QKeyEvent& key, QChar letter);

  QWidget* window_;
  bool resending_ = false;
  bool unanswered_ = false;  // the key sent again reached a control: no mnemonic took it
};

}  // namespace platform
