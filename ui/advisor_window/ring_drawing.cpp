#include "ui/advisor_window/ring_drawing.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "advice/words/text.h"

namespace advisor_window {

namespace {

// Ferrite as it looks, a greenish epoxy coating, and four winding colours that
// stay apart for the common kinds of colour blindness.
const QColor kFerrite(0x4a, 0x4a, 0x4f);
const QColor kCoating(0x7f, 0xa8, 0x8e);
const std::array<QColor, 4> kWindingColors = {QColor(0xd5, 0x5e, 0x00), QColor(0x00, 0x72, 0xb2),
                                              QColor(0xe6, 0x9f, 0x00), QColor(0xcc, 0x79, 0xa7)};
// Polyester tape, pale against every winding; the leads and their sleeving.
const QColor kTape(0xe8, 0xe4, 0xd0);
const QColor kLead(0x59, 0x59, 0x59);
const QColor kSleeve(0xc8, 0xc8, 0xc8);
// The leads stand out of the ring by this share of its drawn extent; the
// drawing leaves room for them.
constexpr double kLeadShare = 0.12;

QColor windingColor(int winding) {
  if (winding == kTapeBand) return kTape;
  return kWindingColors[static_cast<std::size_t>(std::clamp(winding, 0, 3))];
}

// The colour of a part in the drawing and its legend; the hole has none (it is drawn dashed).
QColor partColor(const advice::LegendLine& line) {
  switch (line.part) {
    case advice::DrawingPart::ferrite:
      return kFerrite;
    case advice::DrawingPart::coating:
      return kCoating;
    case advice::DrawingPart::winding:
      return windingColor(line.winding);
    case advice::DrawingPart::tape:
      return kTape;
    case advice::DrawingPart::leads:
      return kLead;
    case advice::DrawingPart::hole:
      break;
  }
  return {};
}

QString qText(const std::string& text) {
  return QString::fromStdString(text);
}

// The ring between two diameters, in pixels about `centre`.
void fillAnnulus(QPainter& painter, QPointF centre, double outerPx, double innerPx,
                 const QColor& color) {
  QPainterPath path;
  path.addEllipse(centre, outerPx / 2, outerPx / 2);
  if (innerPx > 0) path.addEllipse(centre, innerPx / 2, innerPx / 2);
  path.setFillRule(Qt::OddEvenFill);
  painter.fillPath(path, color);
}

// A band's layers: its colour, and a lighter line between two layers where
// each layer is at least three pixels thick.
void paintBand(QPainter& painter, QPointF centre, double scale, const Band& band) {
  const int layers = band.layers;
  const QColor color = windingColor(band.winding);
  fillAnnulus(painter, centre, band.outerMm * scale, band.innerMm * scale, color);
  const double layerPx = (band.outerMm - band.innerMm) * scale / 2 / std::max(layers, 1);
  if (layers < 2 || layerPx < 3) return;
  painter.setPen(QPen(color.lighter(160), 0.75));
  painter.setBrush(Qt::NoBrush);
  for (int k = 1; k < layers; ++k) {
    const double r = band.innerMm * scale / 2 + k * layerPx;
    painter.drawEllipse(centre, r, r);
  }
}

// A scale bar of a round length, at most a third of the drawing's width.
void paintScaleBar(QPainter& painter, QPointF left, double scale, double extentMm,
                   const QColor& ink) {
  double lengthMm = 1;
  for (const double candidate : {2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0})
    if (candidate <= extentMm / 3) lengthMm = candidate;
  const double px = lengthMm * scale;
  const double tick = painter.fontMetrics().height() / 4.0;
  painter.setPen(QPen(ink, 1.0));
  painter.drawLine(left, left + QPointF(px, 0));
  painter.drawLine(left + QPointF(0, -tick), left + QPointF(0, tick));
  painter.drawLine(left + QPointF(px, -tick), left + QPointF(px, tick));
  painter.drawText(left + QPointF(px + tick * 2, painter.fontMetrics().ascent() / 2.0),
                   qText(advice::decimal_text(lengthMm) + " мм"));
}

// Each winding's two leads: the primary's to the left, the secondaries' to the
// right in their sleeving, apart as the insulation asks.
void paintLeads(QPainter& painter, QPointF centre, double radiusPx, double lengthPx,
                const RingPicture& p) {
  std::vector<int> windings;
  for (const Band& band : p.outside)
    if (band.winding != kTapeBand) windings.push_back(band.winding);
  int secondaries = 0;
  for (const int winding : windings) {
    const bool primary = winding == 0;
    const double spread = primary ? 0 : (secondaries++ - 1) * 0.35;
    for (const double side : {-0.12, 0.12}) {
      const double angle = (primary ? std::numbers::pi : 0) + spread + side;
      const QPointF direction(std::cos(angle), -std::sin(angle));
      const QPointF from = centre + direction * radiusPx;
      const QPointF to = centre + direction * (radiusPx + lengthPx);
      if (!primary) {
        painter.setPen(QPen(kSleeve, 5.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from, to);
      }
      painter.setPen(QPen(windingColor(winding), 2.0, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(from, to);
    }
  }
}

void paintRing(QPainter& painter, const QRectF& square, const Drawing& drawing, const QColor& ink) {
  const RingPicture& p = drawing.picture;
  const double leads = p.wound ? kLeadShare : 0;
  const double scale = square.width() / (p.extentMm() * (1 + 2 * leads));
  const QPointF centre = square.center();
  if (p.wound)
    paintLeads(painter, centre, p.extentMm() * scale / 2, p.extentMm() * leads * scale, p);
  for (const Band& band : p.outside) paintBand(painter, centre, scale, band);
  fillAnnulus(painter, centre, p.coatedOuterMm * scale, p.coatedInnerMm * scale, kCoating);
  fillAnnulus(painter, centre, p.ferriteOuterMm * scale, p.ferriteInnerMm * scale, kFerrite);
  for (const Band& band : p.inside) paintBand(painter, centre, scale, band);
  painter.setBrush(Qt::NoBrush);
  QPen dashed(ink, 1.0, Qt::DashLine);
  painter.setPen(dashed);
  const double hole = p.holeLeftMm * scale / 2;
  if (hole > 0) painter.drawEllipse(centre, hole, hole);
  const QPointF barLeft(square.left(), square.bottom() + painter.fontMetrics().height());
  paintScaleBar(painter, barLeft, scale, p.extentMm(), ink);
}

// The legend's size: a title line, then a swatch and a text per entry.
QSizeF legendSize(const QFontMetricsF& metrics, const Drawing& drawing) {
  double width = metrics.horizontalAdvance(drawing.title);
  for (const LegendEntry& entry : drawing.legend)
    width = std::max(width, metrics.height() * 1.5 + metrics.horizontalAdvance(entry.text));
  return {width, metrics.lineSpacing() * (drawing.legend.size() + 1.5)};
}

void paintLegend(QPainter& painter, QPointF topLeft, const Drawing& drawing, const QColor& ink) {
  const QFontMetricsF metrics(painter.font());
  const double line = metrics.lineSpacing();
  QFont bold = painter.font();
  bold.setBold(true);
  painter.save();
  painter.setFont(bold);
  painter.setPen(ink);
  painter.drawText(topLeft + QPointF(0, metrics.ascent()), drawing.title);
  painter.restore();
  QPointF at = topLeft + QPointF(0, line * 1.5);
  const double swatch = metrics.height() * 0.8;
  for (const LegendEntry& entry : drawing.legend) {
    const QRectF box(at + QPointF(0, (metrics.height() - swatch) / 2), QSizeF(swatch, swatch));
    if (entry.color.isValid()) {
      painter.fillRect(box, entry.color);
    } else {
      painter.setPen(QPen(ink, 1.0, Qt::DashLine));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(box);
    }
    painter.setPen(ink);
    painter.drawText(at + QPointF(metrics.height() * 1.5, metrics.ascent()), entry.text);
    at.ry() += line;
  }
}

}  // namespace

Drawing drawingOf(const advice::RingAdvice& ring, const advice::Options& options) {
  Drawing drawing;
  drawing.empty = false;
  drawing.title = qText(advice::drawing_title(ring));
  drawing.picture = ringPicture(ring, options);
  for (const advice::LegendLine& line :
       advice::drawing_legend(ring, options, drawing.picture.holeLeftMm))
    drawing.legend.push_back({partColor(line), qText(line.text)});
  return drawing;
}

void paintDrawing(QPainter& painter, const QRectF& area, const Drawing& drawing) {
  const QColor ink = painter.pen().color();
  if (drawing.empty) {
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Кольцо не выбрано"));
    return;
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF metrics(painter.font());
  const QSizeF legend = legendSize(metrics, drawing);
  const double gap = metrics.height();
  const double barHeight = 2 * metrics.height();
  // Beside: the legend to the right; below: under the scale bar.
  const double besideSide =
      std::min(area.height() - barHeight, area.width() - legend.width() - gap);
  const double belowSide =
      std::min(area.width(), area.height() - barHeight - legend.height() - gap);
  const bool beside = besideSide >= belowSide;
  const double side = std::max(beside ? besideSide : belowSide, 1.0);
  const QRectF square(area.topLeft(), QSizeF(side, side));
  paintRing(painter, square, drawing, ink);
  const QPointF legendAt = beside ? QPointF(square.right() + gap, square.top())
                                  : QPointF(square.left(), square.bottom() + barHeight + gap);
  paintLegend(painter, legendAt, drawing, ink);
  painter.restore();
}

RingDrawing::RingDrawing(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void RingDrawing::setDrawing(Drawing drawing) {
  drawing_ = std::move(drawing);
  QStringList description;
  for (const LegendEntry& entry : drawing_.legend) description << entry.text;
  setAccessibleDescription(drawing_.title + ". " + description.join(QStringLiteral("; ")));
  least_ = {};
  updateGeometry();
  update();
}

QSize RingDrawing::sizeHint() const {
  return QSize(fontMetrics().height() * 30, fontMetrics().height() * 14);
}

// Room for the ring at kLeastRingLines text lines across, its scale bar and
// its legend beside it or below it, as paintDrawing lays them out. Measured
// once per drawing and font: a layout asks for it again and again.
QSize RingDrawing::leastSize(bool legendBeside) const {
  const auto i = static_cast<std::size_t>(legendBeside);
  if (least_[i].isValid() && leastFont_ == font()) return least_[i];
  if (leastFont_ != font()) least_ = {};
  constexpr double kLeastRingLines = 8;
  const QFontMetricsF metrics(font());
  const double ring = metrics.height() * kLeastRingLines;
  const double bar = 2 * metrics.height();
  const double gap = metrics.height();
  QSizeF least(ring, ring);
  if (!drawing_.empty) {
    const QSizeF legend = legendSize(metrics, drawing_);
    least = legendBeside
                ? QSizeF(ring + gap + legend.width(), std::max(ring + bar, legend.height()))
                : QSizeF(std::max(ring, legend.width()), ring + bar + gap + legend.height());
  }
  least_[i] = QSize(static_cast<int>(std::ceil(least.width())),
                    static_cast<int>(std::ceil(least.height())));
  leastFont_ = font();
  return least_[i];
}

QSize RingDrawing::minimumSizeHint() const {
  return leastSize(legendBeside_);
}

void RingDrawing::setLegendBeside(bool beside) {
  if (beside == legendBeside_) return;
  legendBeside_ = beside;
  updateGeometry();
}

void RingDrawing::installAccessibility() {
  QAccessible::installFactory(
      [](const QString& className, QObject* object) -> QAccessibleInterface* {
        if (className == QLatin1String("advisor_window::RingDrawing") && object->isWidgetType())
          return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
        return nullptr;
      });
}

void RingDrawing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  const double margin = fontMetrics().height() / 2.0;
  paintDrawing(painter, QRectF(rect()).adjusted(margin, margin, -margin, -margin), drawing_);
}

}  // namespace advisor_window
