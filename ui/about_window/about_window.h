// The About window: a borderless panel with a text about the program and a
// live clock, reached from the main window's "О программе" and left by "Назад".
#pragma once

#include <QMainWindow>

class TForm2 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  void N1Click();  // "Назад": shows Form1, then hides this window
};

// The one About window, assigned at start-up before its construction begins.
extern TForm2* Form2;
