// A window's menu bar of plain commands, drawn the way the layouts were made
// for: each item is its image (centred in a 16 × 16 box at its left) and its
// caption, 16 + caption width + 7 pixels wide; the item under the pointer gets
// a thin raised frame, the item being clicked a thin sunken one; captions turn
// grey while the window is inactive.
//
// Keyboard: Alt pressed and released alone, or F10, makes the bar active (its
// first item framed); then the first letter of a caption, in either case,
// carries out that item at once. Alt held down with the letter does the same.
// Left and Right move the frame, Enter carries out the framed item, Escape,
// a click or any other key leaves the bar. Captions carry no '&' accelerator
// and hints of items are never shown.
//
// Example:
//   MenuBar bar(window);
//   bar.addCommand("N2", "Выйти", menuImage(":/zelovit/menu_exit.png"));
//   Alt, then "в" or "В"  -> N2 triggered
#pragma once

#include <QIcon>
#include <QMenuBar>
#include <QString>

namespace platform {

// A menu image drawn transparently: pixels of the colour of the image's
// lower-left pixel are not painted. Throws std::runtime_error when the
// resource cannot be read.
QIcon menuImage(const QString& resource);

class MenuBar : public QMenuBar {
  Q_OBJECT

 public:
  explicit MenuBar(QWidget* parent);
  ~MenuBar() override;

  // Appends a top-level command with no sub-items. The hint is kept with the
  // item (property "hint") but, as on the desktop the layout was made for,
  // nothing ever displays it.
  QAction* addCommand(const QString& name, const QString& caption, const QIcon& image,
                      const QString& hint);

  // The item framed while the bar is active from the keyboard; null otherwise.
  QAction* keyboardItem() const { return keyboardItem_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  class Keys;
  friend class Keys;

  void enterKeyboardMode();
  void leaveKeyboardMode();
  void moveKeyboardItem(int step);
  // The item whose caption begins with `letter`, case-insensitively.
  QAction* itemForLetter(QChar letter) const;
  void carryOut(QAction* item);

  Keys* keys_;
  QAction* keyboardItem_ = nullptr;
};

}  // namespace platform
