#include "ui/platform/menu_image.h"

#include <QImage>
#include <QPixmap>
#include <stdexcept>

namespace platform {

QIcon menuImage(const QString& resource) {
  QImage image(resource);
  if (image.isNull()) {
    throw std::runtime_error("Cannot read the menu image " + resource.toStdString());
  }
  image = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb transparentColor = image.pixel(0, image.height() - 1) & RGB_MASK;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((line[x] & RGB_MASK) == transparentColor) line[x] = 0;
    }
  }
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace platform
