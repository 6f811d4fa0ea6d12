#pragma once

#include <QImage>

#include "graphics/PictureLoader.h"

namespace ovanta {

// The masks that lay the Ultra-Real shoe and tray photographs over the felt: one clears the felt
// where the photo goes (ANDed with the felt), one keeps the photo's own pixels (ANDed with it).
struct ShoeTrayMasks {
    QImage picDCP2b;   // clears the felt under the shoe
    QImage PicDCP2d;   // keeps the shoe photo
    QImage PicDCP2bx;  // clears the felt under the tray
    QImage PicDCP2dx;  // keeps the tray photo
};

// Loads the set for the size class. A mask that cannot be read is replaced by one that leaves
// the felt alone and keeps nothing of the photo, at the size the drawing needs, so the photo
// simply does not show.
ShoeTrayMasks LoadShoeTrayMasks(int sizeClass, PictureLoader& pictures);

}  // namespace ovanta
