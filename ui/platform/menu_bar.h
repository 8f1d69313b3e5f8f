// A window's menu bar of plain commands: top-level items with an image, a
// caption and a hint, no sub-items. Drawn by menuBarStyle() (menu_bar_style.h)
// and worked from the keyboard by MenuKeyboard (menu_keyboard.h).
//
// Example:
//   MenuBar bar(window);
//   bar.addCommand("N2", "Выйти", menuImage(":/zelovit/menu_exit.png"), "Выйти из программы");
//   Alt, then "в" or "В"  -> N2 triggered
#pragma once

#include <QIcon>
#include <QMenuBar>
#include <QString>

namespace platform {

class MenuKeyboard;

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
  QAction* keyboardItem() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  MenuKeyboard* keyboard_;
};

}  // namespace platform
