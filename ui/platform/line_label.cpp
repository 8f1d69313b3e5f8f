#include "ui/platform/line_label.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

namespace platform {

std::optional<int> LineLabel::measureFlags() const {
  const QString content = text();
  const bool rich = textFormat() == Qt::RichText ||
                    (textFormat() == Qt::AutoText && Qt::mightBeRichText(content));
  if (rich || wordWrap() || frameWidth() != 0 || indent() > 0 || minimumWidth() > 0 ||
      !pixmap().isNull())
    return std::nullopt;
  // As QLabel: no centring (it only rounds), and the mnemonic only with a buddy.
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  int flags = static_cast<int>(align & ~(Qt::AlignVCenter | Qt::AlignHCenter));
  if (buddy() != nullptr && content.contains(QLatin1Char('&'))) {
    flags |= Qt::TextShowMnemonic;
    QStyleOption option;
    option.initFrom(this);
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
      flags |= Qt::TextHideMnemonic;
  }
  return flags;
}

QSize LineLabel::sizeHint() const {
  ensurePolished();
  const std::optional<int> flags = measureFlags();
  if (!flags) return QLabel::sizeHint();
  const QString content = text();
  const QMargins contents = contentsMargins();
  if (!measured_ || measured_->text != content || measured_->font != font() ||
      measured_->flags != *flags || measured_->margin != margin() ||
      measured_->contents != contents) {
    const int extra = 2 * margin();
    const int width = 2000 - extra - contents.left() - contents.right();
    const QRect bounds = fontMetrics().boundingRect(0, 0, width, 2000, *flags, content);
    const QSize size(bounds.width() + extra + contents.left() + contents.right(),
                     bounds.height() + extra + contents.top() + contents.bottom());
    measured_ = Measured{content, font(), *flags, margin(), contents, size};
  }
  return measured_->size.expandedTo(minimumSize());
}

// Text that does not wrap is as small as it is large.
QSize LineLabel::minimumSizeHint() const {
  return measureFlags() ? sizeHint() : QLabel::minimumSizeHint();
}

QSize ElidedLabel::sizeHint() const {
  const QMargins m = contentsMargins();
  return {fontMetrics().horizontalAdvance(text()) + m.left() + m.right(),
          fontMetrics().height() + m.top() + m.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const {
  const QMargins m = contentsMargins();
  return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + m.left() + m.right(),
          fontMetrics().height() + m.top() + m.bottom()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = contentsRect();
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(area, static_cast<int>(alignment()),
                   fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
}

int WrappedLabel::heightForWidth(int width) const {
  Key key{text(), font(), contentsMargins(), margin()};
  if (key != key_) {
    key_ = std::move(key);
    heights_.clear();
  }
  for (const auto& [w, h] : heights_)
    if (w == width) return h;
  const int height = QLabel::heightForWidth(width);
  // Widths come and go with every resize; the last few are the ones asked again.
  if (heights_.size() == 8) heights_.erase(heights_.begin());
  heights_.emplace_back(width, height);
  return height;
}

}  // namespace platform
