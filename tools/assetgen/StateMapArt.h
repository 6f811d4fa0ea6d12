#pragma once

#include <QImage>
#include <QString>

namespace ovanta::assetgen {

// The state map picture "MAP" + code + ".bmp": a schematic outline of the state over the map
// green, its name, and the towns of the starter casinos, at the size where the state maps' scale
// is 1, with the margins the window cuts.
QImage MakeStateMap(const QString& code, const QString& stateName);

}  // namespace ovanta::assetgen
