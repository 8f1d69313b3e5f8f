// How a MenuBar's items are sized and drawn: each item is its image (centred
// in a 16 × 16 box at its left) and its caption, 16 + caption width + 7
// pixels wide; the item under the pointer or framed from the keyboard gets a
// thin raised frame, the item being clicked a thin sunken one; captions turn
// grey while the window is inactive. Everything else is Fusion's.
#pragma once

class QStyle;

namespace platform {

// One style for every bar, living as long as the application.
QStyle* menuBarStyle();

}  // namespace platform
