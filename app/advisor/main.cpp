// zelovit-advisor: which standard ring to wind the transformer T2 on, with
// its windings, in a window. Takes Qt's own arguments and, after them, a
// design file (*.zelovit) to open.

#include <QApplication>

#include "app/advisor/startup.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return advisor_app::run(QCoreApplication::arguments().mid(1));
}
