// Зеловит: sizes the toroidal output transformer T2 of a half-bridge
// switch-mode power supply. Takes no command-line arguments.

#include <QApplication>

#include "app/startup.h"

int main(int argc, char** argv) {
  // Arguments are ignored: only the program's own path reaches Qt.
  int qtArgc = argc > 0 ? 1 : 0;
  QApplication application(qtArgc, argv);
  return app::run();
}
