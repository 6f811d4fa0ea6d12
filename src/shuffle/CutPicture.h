#pragma once

#include <QImage>

#include "shuffle/CutGraph.h"

namespace ovanta {

// The cut window's picture: 80 margin columns plus one column per card, the strip centred.
inline constexpr int kCutPictureHeight = 420;
inline constexpr int kUpperGraphZero = 53;
inline constexpr int kLowerGraphZero = 366;
inline const QColor kCutBackColor{0, 0, 255};

QImage MakeCutPicture(int cards);
// Paints the whole picture (the back buffer PicBack) from the computed graph: strip, divider,
// bars and segment labels. The range labels are the window's.
void DrawCutAnalysis(QImage& picBack, const CutGraph& graph, int shoeSize);

}  // namespace ovanta
