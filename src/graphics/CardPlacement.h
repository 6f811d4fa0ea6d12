#pragma once

#include <vector>

#include "graphics/DrawRect.h"

namespace ovanta {

// What the card drawing decides before it paints: where and which way a card lies.
struct CardPlaceInputs {
    int Slot = 0;              // CardSlot -1..480
    int SeatFan = 0;           // of the slot's seat: 0, 3, 4 upright; 1, 2 sideways
    bool HandDoubled = false;  // the slot's hand was doubled
    int FourthCardValue = 0;   // HandCardValues of the hand's fourth card
    int TournamentMode = 2;    // 2 = ordinary play
    bool UltraReal = false;
    int X = 0;  // CardPos
    int Y = 0;
    int W = 0;  // CardSize
    int H = 0;
    int DealerSide = 0;
    int CardDrift = 0;
};

struct CardPlace {
    int Seat = 0;
    bool Doubled = false;  // a doubled hand's third card, lying across the seat's orientation
    bool Sideways = false;
    DrawRect Rect;  // on the surface: W x H upright, H x W sideways
    bool GrowsSeatBox = true;
};

CardPlace PlaceCard(const CardPlaceInputs& in);

// Animation pacing of the deal: steps S, wait t in seconds, quarter Q, size factor f.
struct DealPacing {
    int Steps = 54;
    double Wait = 0;
    int Quarter = 14;
    double SizeFactor = 1.0;
};
DealPacing DealPacingFor(int playerSpeed, int sizeClass);

// The cut card's slide to its place beside the dealer, frame by frame: how many quarter card widths
// short of its place each frame draws it. With the dealer at the top it comes from the right, 24
// quarters away, a quarter a frame; at a side it comes down from 21 quarters above, two a frame; the
// last frame is 3 quarters short, and then it lies at its place.
std::vector<int> CutCardSlide(int dealerSide);

}  // namespace ovanta
