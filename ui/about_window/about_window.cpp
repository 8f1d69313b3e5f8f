#include "ui/about_window/about_window.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QMainWindow(parent) {}

void TForm2::N1Click() {}
