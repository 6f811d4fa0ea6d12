#pragma once

#include <QImage>

namespace ovanta::assetgen {

// The helper character's sheet "GENA_<size>.png": one row per gesture (Greet, RestPose,
// GestureLeft, GestureRight, GestureUp, GestureDown, ShowHands), two frames each, cells of
// size x size pixels on a transparent ground.
QImage MakeHelperSheet(int size);

}  // namespace ovanta::assetgen
