// A top-level window of the program: a client area of fixed size below an
// optional menu bar, and the desktop's rules for placing and closing it.
//
// - The client area has a fixed size and colour; the window cannot be resized.
// - A tool-window frame: a title bar with the caption and a close button only.
// - Centred on the desktop at its first showing (setCentredOnDesktop):
//   outer position = ((desktop − outer size) / 2, clamped at 0), measured
//   from the screen origin (0, 0); later showings leave it where it was.
// - The first Form created is the application's main form. Closing the main
//   form in any way (its close button, Alt+F4, the window manager, close())
//   ends the program with exit code 0; closing any other form only hides it.
//
// Example:
//   desktopCentre(QSize(703, 500), QSize(1280, 800)) -> QPoint(288, 150)
//   desktopCentre(QSize(703, 500), QSize(640, 480))  -> QPoint(0, 0)
#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPoint>
#include <QSize>

namespace platform {

class Form : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  // The area below the menu bar that the controls are placed in.
  QWidget* client() const { return centralWidget(); }

 protected:
  // Creates the client area of `size`, filled with `color`.
  void setClient(const QSize& size, const QColor& color);
  void setToolWindowFrame();
  void setCentredOnDesktop(bool centred) { centreAtFirstShow_ = centred; }

  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QSize centre();  // returns the outer size it centred

  bool centreAtFirstShow_ = false;
  bool shownBefore_ = false;
  QSize centredOuterSize_;  // the outer size of the first centring, until the first activation
};

// The application's main form, or null before the first Form exists.
Form* mainForm();

// The outer position of a window of `outer` size centred on a desktop of `desktop` size.
QPoint desktopCentre(const QSize& outer, const QSize& desktop);

// The desktop: the virtual screen spanning every monitor.
QSize desktopSize();

}  // namespace platform
