#include "ui/platform/short_combo.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>

namespace platform {

ShortComboBox::ShortComboBox(int letters, QWidget* parent) : QComboBox(parent), letters_(letters) {}

// The letters and room for an icon beside them, one line of text or an icon
// high, and the frame and arrow the style draws around them.
QSize ShortComboBox::sizeHint() const {
  ensurePolished();
  if (measured_ && measured_->font == font() && measured_->style == style() &&
      measured_->iconSize == iconSize())
    return measured_->size;
  const QFontMetrics metrics = fontMetrics();
  const QSize icon = iconSize();
  QSize size(letters_ * metrics.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4,
             std::max(static_cast<int>(std::ceil(QFontMetricsF(metrics).height())), 14) + 2);
  size.setHeight(std::max(size.height(), icon.height() + 2));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  size = style()->sizeFromContents(QStyle::CT_ComboBox, &option, size, this);
  measured_ = Measured{font(), style(), icon, size};
  return size;
}

QSize ShortComboBox::minimumSizeHint() const {
  return sizeHint();
}

}  // namespace platform
