// zelovit-advisor: which standard ring to wind the transformer T2 on, with
// its windings, in a window. Takes no command-line arguments but Qt's own.

#include <QApplication>

#include "app/advisor/startup.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return advisor_app::run();
}
