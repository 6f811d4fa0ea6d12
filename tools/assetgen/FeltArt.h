#pragma once

#include <QImage>
#include <QString>

namespace ovanta::assetgen {

// Pictures the layout build lays on the felt: logos, edge and bottom bands with their
// masks, insurance lines, the Ultra-Real table pictures and wedges, the optional
// background and the chart title tile. name is the file name; the picture returned.
QImage MakeFeltPicture(const QString& name);

}  // namespace ovanta::assetgen
