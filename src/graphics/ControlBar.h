#pragma once

#include <QRgb>

#include "graphics/TableSurfaces.h"

namespace ovanta {

// What the deal control's picture depends on.
struct ControlBarInputs {
    int SizeClass = 1;
    int DealerSide = 0;
    bool HeadOn = false;
    bool UltraReal = false;
    int SpriteY = 0;  // the sprite strip's row where the control's background pictures start
    QRgb CutCardColor = 0xffff0000;
    bool CutCardDue = false;
};

// Paints the deal control t.cmdcont (sized by the caller to the control): its background from the
// card sprites and one mark, the cut card when it is due, else the indicator glyph. Returns true
// when the cut card was drawn, that is when the cut card is now out.
bool DrawControlBar(TableSurfaces& t, const ControlBarInputs& in);

}  // namespace ovanta
