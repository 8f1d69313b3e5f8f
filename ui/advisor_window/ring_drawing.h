// The drawing of the selected ring: the ring seen from above, to scale, with
// each winding's layers as a coloured band, the hole that is left, a scale bar
// and a legend. paintDrawing() paints it on any device (the window, the PDF);
// everything is drawn as vectors in millimetres scaled to the area, so it stays
// sharp at any scale factor.
#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "advice/advice.h"
#include "ui/advisor_window/ring_picture.h"

class QPainter;

namespace advisor_window {

struct LegendEntry {
  QColor color;
  QString text;
};

struct Drawing {
  QString title;  // the ring's name
  RingPicture picture;
  std::vector<LegendEntry> legend;  // the ferrite, the coating, each winding, the hole
  bool empty = true;                // nothing to draw
};

Drawing drawingOf(const advice::RingAdvice& ring, const advice::Options& options);

// Paints `drawing` into `area` (device units of the painter), the ring on the
// left or on top, the legend beside or below it, whichever leaves the ring larger.
void paintDrawing(QPainter& painter, const QRectF& area, const Drawing& drawing);

class RingDrawing : public QWidget {
  Q_OBJECT

 public:
  explicit RingDrawing(QWidget* parent = nullptr);

  void setDrawing(Drawing drawing);
  const Drawing& drawing() const { return drawing_; }

  QSize sizeHint() const override;
  // Room for a readable ring with its legend as set below (beside it or under it).
  QSize minimumSizeHint() const override;
  QSize leastSize(bool legendBeside) const;
  void setLegendBeside(bool beside);

  // Gives painted drawings the role of a graphic for screen readers.
  static void installAccessibility();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Drawing drawing_;
  bool legendBeside_ = false;
  mutable std::array<QSize, 2> least_;  // leastSize(false), leastSize(true) in leastFont_
  mutable QFont leastFont_;
};

}  // namespace advisor_window
