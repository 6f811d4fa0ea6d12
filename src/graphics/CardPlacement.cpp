/*
 * Decides where and which way a card lies, how fast a deal runs and how the cut card slides, as
 * plain calculations that draw nothing. The results depend on the arguments alone, so the calls
 * need no order.
 */
#include "graphics/CardPlacement.h"

#include "graphics/PixelRound.h"

namespace ovanta {

CardPlace PlaceCard(const CardPlaceInputs& in) {
    CardPlace p;
    p.Seat = in.Slot < 0 ? 0 : in.Slot / 60;
    const int fan = in.Slot == -1 ? 0 : in.SeatFan;
    // Only the third card of a hand (slot ending in 2) can lie across, and only until a fourth
    // card has a value.
    p.Doubled = in.Slot >= 0 && in.Slot % 10 == 2 && in.HandDoubled && in.FourthCardValue <= 0 &&
                !(in.TournamentMode != 2 && (p.Seat == 2 || p.Seat == 6)) && !in.UltraReal;
    const bool sidewaysSeat = fan == 1 || fan == 2;
    // Doubling flips the seat's orientation: a doubled card at a sideways seat lies upright.
    p.Sideways = sidewaysSeat != p.Doubled;
    p.GrowsSeatBox = !(in.Slot >= 40 && in.Slot <= 59);
    int x = in.X;
    int y = in.Y;
    const int w = in.W;
    const int h = in.H;
    if (!p.Sideways) {
        if (p.Doubled && in.DealerSide > 0) y = RoundPixel((h - w + 1) / 2.0 + y);
        p.Rect = {x, y, w, h};
        return p;
    }
    // The card keeps its bottom edge and turns about its middle.
    y = y + h - w;
    // With w = 107 and h = 147, y moves down 40 and x left 20.
    x = RoundPixel(x - (h - w) / 2.0);
    if (p.Doubled) {
        x -= in.CardDrift;
        y = RoundPixel(y - 0.3 * w);
    }
    p.Rect = {x, y, h, w};
    return p;
}

DealPacing DealPacingFor(int playerSpeed, int sizeClass) {
    DealPacing d;
    d.Steps = playerSpeed < 8 ? 36 : 54;
    double t = 0.0017;
    // The order counts: speed 3 passes both this test and the next, and the later 0 must win.
    if (playerSpeed < 8) t = 0.001;
    if (playerSpeed < 5) t = 0;
    if (playerSpeed > 15) t = 0.004;
    d.Wait = t * 1.5;
    d.Quarter = RoundPixel(d.Steps / 4.0);
    d.SizeFactor = sizeClass == 3 ? 1.25 : sizeClass == 1 ? 0.78 : 1.0;
    return d;
}

std::vector<int> CutCardSlide(int dealerSide) {
    const int from = dealerSide == 0 ? 24 : 21;
    const int step = dealerSide == 0 ? 1 : 2;
    std::vector<int> frames;
    for (int quarters = from; quarters >= 3; quarters -= step)
        frames.push_back(quarters);
    return frames;
}

}  // namespace ovanta
