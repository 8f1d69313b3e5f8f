// The clock face: yellow, a thin single border with a soft raised bevel
// inside it, sized to its text plus that border (4 × 4 when empty), its left
// and top edges fixed. Shows its hint as every control of the program does.
//
// Example:
//   ClockText clock(parent); clock.setClockText("09:05:07")
//     -> clock.size() == the text's extent + QSize(4, 4)
#pragma once

#include <QLabel>

namespace platform {

class ClockText : public QLabel {
  Q_OBJECT

 public:
  // Border line plus bevel on each side.
  static constexpr int kEdge = 2;

  explicit ClockText(QWidget* parent);

  // Replaces the text and fits the size to it at once.
  void setClockText(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void fitToText();
};

}  // namespace platform
