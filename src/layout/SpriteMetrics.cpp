/*
 * Derives card, chip and mark sizes from the size class, with Ultra-Real and then Head-On
 * replacing the card size, so Head-On wins when both are on.
 */
#include "layout/SpriteMetrics.h"

namespace ovanta {

SpriteMetricsResult SpriteMetrics(int sizeClass, bool ultraReal, bool headOn) {
    SpriteMetricsResult m;
    const ScaleFraction card = CardScaleOf(sizeClass);
    const ScaleFraction sprite = SpriteScaleOf(sizeClass);

    m.CardSize = {Round16(card(67)), Round16(card(92))};
    if (ultraReal) {
        // Uses the height just computed. At class 2 that is 147, giving cards of 100 x 103;
        // classes 1 and 3 are replaced by fixed sizes below.
        m.CardSize = {100, Round16(0.7 * m.CardSize.Height)};
        if (sizeClass == 1) m.CardSize = {78, 80};
        if (sizeClass == 3) m.CardSize = {125, 129};
    }
    if (headOn) {
        // A width of 1024 occurs at size class 2 alone.
        const bool wide = TableSizeOf(LayoutScaleOf(sizeClass)).Width == 1024;
        m.CardSize = wide ? Size16{168, 230} : Size16{107, 147};
    }

    m.TurnMarkSize = sizeClass == 3 ? std::int16_t{51} : Round16(sprite(32));
    m.ChipSize = {Round16(sprite(33)), Round16(sprite(25))};
    m.ChipEdge = Round16(0.45 * m.ChipSize.Height);
    m.ChipStep = Round16(sprite(3));
    return m;
}

}  // namespace ovanta
