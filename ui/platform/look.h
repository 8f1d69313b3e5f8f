// The look every window of the calculator shares: the layouts' named colours,
// the one bevel painter, and UTF-8 texts as Qt strings.
//
// A bevel is a one-pixel frame in two colours: the top-left colour owns the
// left column and the top row but for its right end, the bottom-right colour
// the right column and the bottom row. Which of the two owns the lower-left
// corner differs between the controls the layouts were drawn with.
//
// Example:
//   paintBevel(painter, QRect(0, 0, 4, 3), shadow, highlight, LowerLeftCorner::topLeft)
//     -> shadow at (0,0) (1,0) (2,0) (0,1) (0,2); highlight at (3,0) (3,1) (3,2) (1,2) (2,2)
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace platform {

// Colours by the names the layouts give them.
namespace colors {
inline constexpr QColor silver(192, 192, 192);
inline constexpr QColor yellow(255, 255, 0);
inline constexpr QColor aqua(0, 255, 255);
inline constexpr QColor white(255, 255, 255);
inline constexpr QColor lime(0, 255, 0);
inline constexpr QColor red(255, 0, 0);
}  // namespace colors

enum class LowerLeftCorner { topLeft, bottomRight };

void paintBevel(QPainter& painter, const QRect& frame, const QColor& topLeft,
                const QColor& bottomRight, LowerLeftCorner corner);

// A QString from a UTF-8 literal: the windows' texts are Russian.
inline QString text(const char* utf8) {
  return QString::fromUtf8(utf8);
}

}  // namespace platform
