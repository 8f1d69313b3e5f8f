// Fonts and texts the widget tests set up: the widget's own font made bold,
// or larger by a factor (changes that move every measurement of its text), and
// a QString from a UTF-8 literal.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

inline void embolden(QWidget& widget) {
  QFont bold = widget.font();
  bold.setBold(true);
  widget.setFont(bold);
}

inline void enlargeFont(QWidget& widget, double factor) {
  QFont larger = widget.font();
  larger.setPointSizeF(larger.pointSizeF() * factor);
  widget.setFont(larger);
}

// A QString from a UTF-8 literal.
inline QString u(const char* utf8) {
  return QString::fromUtf8(utf8);
}
