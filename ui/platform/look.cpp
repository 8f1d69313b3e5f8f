#include "ui/platform/look.h"

#include <QPainter>

namespace platform {

void paintBevel(QPainter& painter, const QRect& frame, const QColor& topLeft,
                const QColor& bottomRight, LowerLeftCorner corner) {
  Q_ASSERT(frame.width() >= 2 && frame.height() >= 2);
  const bool cornerIsTopLeft = corner == LowerLeftCorner::topLeft;
  const int leftHeight = cornerIsTopLeft ? frame.height() : frame.height() - 1;
  const int bottomStart = cornerIsTopLeft ? frame.left() + 1 : frame.left();
  painter.fillRect(frame.left(), frame.top(), frame.width() - 1, 1, topLeft);
  painter.fillRect(frame.left(), frame.top(), 1, leftHeight, topLeft);
  painter.fillRect(frame.right(), frame.top(), 1, frame.height(), bottomRight);
  painter.fillRect(bottomStart, frame.bottom(), frame.right() - bottomStart, 1, bottomRight);
}

}  // namespace platform
