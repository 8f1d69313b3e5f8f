// Menu images as the layouts store them: drawn transparently, pixels of the
// colour of the image's lower-left pixel not painted.
//
// Example:
//   menuImage(":/zelovit/menu_exit.png") -> the 15 × 15 button, its silver corners transparent
#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// Throws std::runtime_error when the resource cannot be read.
QIcon menuImage(const QString& resource);

}  // namespace platform
