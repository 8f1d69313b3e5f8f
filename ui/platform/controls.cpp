#include "ui/platform/controls.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolTip>
#include <array>
#include <limits>
#include <stdexcept>

namespace platform {

namespace {

struct FaceSubstitute {
  const char* requested;
  const char* used;
  QFont::StyleHint hint;
};

// Metric-compatible faces shipped with every Debian desktop: the captions keep
// the widths they were laid out for.
constexpr std::array<FaceSubstitute, 3> kSubstitutes = {{
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif},
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"Times New Roman", "Liberation Serif", QFont::Serif},
}};

// The flags a caption is measured and drawn with: one line, tabs expanded.
constexpr int kSingleLine = Qt::TextSingleLine | Qt::TextExpandTabs;

}  // namespace

QFont layoutFont(const QString& family, int pixelHeight, bool bold) {
  Q_ASSERT(pixelHeight > 0);
  QFont font;
  QString face = family;
  QFont::StyleHint styleHint = QFont::AnyStyle;
  for (const FaceSubstitute& substitute : kSubstitutes) {
    if (family.compare(QLatin1String(substitute.requested), Qt::CaseInsensitive) == 0) {
      face = QString::fromLatin1(substitute.used);
      styleHint = substitute.hint;
    }
  }
  font.setFamilies({face});
  font.setStyleHint(styleHint);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  // The layouts were measured without kerning.
  font.setKerning(false);
  return font;
}

bool showHint(QWidget* widget, QHelpEvent* event) {
  const QString hint = widget->toolTip();
  if (hint.isEmpty()) {
    event->ignore();  // the parent decides; the windows themselves have no hint
    return false;
  }
  QToolTip::showText(event->globalPos(), hint, widget, widget->rect(), kHintHidePause);
  return true;
}

// ---------------------------------------------------------------------------

Bevel::Bevel(QWidget* parent, Shape shape) : QWidget(parent), shape_(shape) {
  // Only a drawing: the pointer and its hints belong to what lies beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent*) {
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor highlight = palette().color(QPalette::Light);
  const QColor topLeft = shape_ == Shape::lowered ? shadow : highlight;
  const QColor bottomRight = shape_ == Shape::lowered ? highlight : shadow;
  const int right = width() - 1;
  const int bottom = height() - 1;
  QPainter painter(this);
  // The top-left colour owns the left column with the bottom-left corner and
  // the top row but for its right end; the other colour owns the rest.
  painter.fillRect(0, 0, 1, height(), topLeft);
  painter.fillRect(1, 0, right - 1, 1, topLeft);
  painter.fillRect(right, 0, 1, height(), bottomRight);
  painter.fillRect(1, bottom, right - 1, 1, bottomRight);
}

// ---------------------------------------------------------------------------

Label::Label(QWidget* parent, const QColor& color) : QWidget(parent), color_(color) {
  fitToText();
}

void Label::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  fitToText();
  update();
}

void Label::fitToText() {
  // An empty caption still measures one space, so the label never vanishes.
  const QString measured = caption_.isEmpty() ? QStringLiteral(" ") : caption_;
  resize(fontMetrics().size(kSingleLine, measured));
}

bool Label::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
      fitToText();
      break;
    case QEvent::ToolTip:
      return showHint(this, static_cast<QHelpEvent*>(event));
    default:
      break;
  }
  return QWidget::event(event);
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), color_);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | kSingleLine, caption_);
}

// ---------------------------------------------------------------------------

StaticText::StaticText(QWidget* parent, const QColor& color, const QString& caption)
    : QWidget(parent), caption_(caption), color_(color) {}

QRect StaticText::captionRect() const {
  return rect().adjusted(kEdge, kEdge, -kEdge, -kEdge);
}

bool StaticText::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) return showHint(this, static_cast<QHelpEvent*>(event));
  return QWidget::event(event);
}

void StaticText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect();
  // Single border, then the flat bevel: an edge line and a one-pixel space.
  painter.fillRect(outer, palette().color(QPalette::WindowText));
  painter.fillRect(outer.adjusted(1, 1, -1, -1), palette().color(QPalette::Dark));
  painter.fillRect(outer.adjusted(2, 2, -2, -2), color_);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(captionRect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption_);
}

// ---------------------------------------------------------------------------

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
  // No length limit of the field's own: any text the user pastes is kept whole.
  setMaxLength(std::numeric_limits<int>::max());
}

bool Edit::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) return showHint(this, static_cast<QHelpEvent*>(event));
  return QLineEdit::event(event);
}

void Edit::focusInEvent(QFocusEvent* event) {
  // Entered other than by a click: the whole text is selected, so the first
  // key typed replaces it. Regaining the window's activation is no entering.
  const bool entering = !entered_;
  entered_ = true;
  if (entering && event->reason() != Qt::MouseFocusReason) selectAll();
  QLineEdit::focusInEvent(event);
}

void Edit::focusOutEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) entered_ = false;
  QLineEdit::focusOutEvent(event);
}

// ---------------------------------------------------------------------------

Image::Image(QWidget* parent, const QString& resource)
    : QWidget(parent), renderer_(new QSvgRenderer(resource, this)) {
  if (!renderer_->isValid()) {
    throw std::runtime_error("Cannot read the picture " + resource.toStdString());
  }
}

Image::~Image() = default;

QSize Image::naturalSize() const {
  return renderer_->defaultSize();
}

bool Image::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) return showHint(this, static_cast<QHelpEvent*>(event));
  return QWidget::event(event);
}

void Image::paintEvent(QPaintEvent*) {
  // Drawn from the vector source at the screen's own pixel density, so a
  // scaled display shows sharp lines; at its natural size, from the corner.
  const qreal ratio = devicePixelRatioF();
  if (cache_.isNull() || cache_.devicePixelRatio() != ratio) {
    const QSize size = naturalSize();
    cache_ = QPixmap(size * ratio);
    cache_.setDevicePixelRatio(ratio);
    cache_.fill(Qt::transparent);
    QPainter picture(&cache_);
    renderer_->render(&picture, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, cache_);
}

}  // namespace platform
