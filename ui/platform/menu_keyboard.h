// Keyboard access to a MenuBar, as the desktop the layouts were made for has it.
//
// Alt pressed and released alone, or F10, makes the bar active (its first
// item framed); any other key going down while Alt is held, Shift and Ctrl
// included, cancels that; then the first letter of a caption, in either case, carries
// out that item at once. Alt held down with the letter does the same. Left
// and Right move the frame, Enter carries out the framed item, Escape, a
// click or any other key leaves the bar. Captions carry no '&' accelerator.
//
// The whole state lives here: whether the bar is active, which item is
// framed, and whether Alt is down with nothing else since. Key events are
// watched from the application, before the focused control sees them.
//
// Example:
//   Alt, then "в" or "В"  -> the item "Выйти" triggered
//   F10, Right, Enter     -> the second item triggered
#pragma once

#include <QObject>

class QAction;
class QKeyEvent;
class QMenuBar;

namespace platform {

class MenuKeyboard : public QObject {
 public:
  explicit MenuKeyboard(QMenuBar* bar);

  // The item framed while the bar is active from the keyboard; null otherwise.
  QAction* framedItem() const { return framedItem_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool isOurKeyboardTarget(QObject* watched) const;
  bool keyPress(QKeyEvent* event);
  bool keyRelease(QKeyEvent* event);

  void activate();
  void deactivate();
  void moveFrame(int step);
  // The item whose caption begins with `letter`, case-insensitively.
  QAction* itemForLetter(QChar letter) const;
  void carryOut(QAction* item);

  QMenuBar* bar_;
  bool active_ = false;            // the bar has been made active from the keyboard
  QAction* framedItem_ = nullptr;  // set only while active_
  bool altAlone_ = false;          // Alt is down and nothing else happened since
};

}  // namespace platform
