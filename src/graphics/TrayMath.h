#pragma once

#include "base/ColorRef.h"
#include "layout/ControlLayout.h"
#include "round/Shoe.h"

namespace ovanta {

// CardsDealt and tray counts of Shoe::kForceShuffle mean a shuffle comes before the next card.

// Ultra-Real tray photo number for the cards gone to the tray: 485 (empty) .. 549 (full) for a
// shoe of more than six decks, 598 (empty) down to 550 (full) otherwise.
int TrayPhotoNumber(int gone, int decks);
// Ultra-Real shoe photo number: 485 (about eight decks left) .. 549 (empty); a shoe with cards
// left never shows 549.
int ShoePhotoNumber(int cardsDealt, int decks, bool suppressShoe);

// Classic tray box.
struct ClassicTray {
    int Fill = 0;  // box height
    int Top = 0;
};
ClassicTray ClassicTrayBox(int decks, int cardsPerDeck, double scale, int limit, int tableHeight);
// Height of the stacked cards in the classic tray.
int ClassicTrayStack(int gone, int cardsPerDeck, double scale, int limit, int tableWidth);

// Head-On: percent of the tray still empty for the cards gone (10000 counts as none).
double HeadOnTrayPercent(int gone, int cardsPerDeck, int trayCapacity);

// The realistic tray's flags, TrayLook 0..10.
enum TrayLookFlag {
    kMaterialSolid = 0,
    kMaterialTranslucent,
    kTwoSided,
    kThreeSided,
    kTopNone,
    kTopSolid,
    kTopTranslucent,
    kHandHeld,
    kTrayFlag,
    kFullHeight,
    kFitDecksExactly,
    kTrayLookCount
};

struct RealTrayLayoutInputs {
    int LookBits = 0;      // TrayLookBits or TableTrayLookBits
    int PreviewDecks = 0;  // 0 = DecksInPlay
    int DecksInPlay = 6;
    int Decks = 6;
    int TableWidth = 1024;
    int TrayStyle = 100;
    float SavedThickness = 1.0F;  // the player's TrayThickness, never written back
    std::uint32_t CardEdgeColor = ColorRef(255, 0, 0);
};

struct RealTrayLayout {
    bool Look[kTrayLookCount] = {};
    int HeightDecks = 8;
    float Thickness = 1.0F;  // in force for this table only
    int Capacity = 8;
    int TrayTop = 0;
    int PictureHeight = 448;  // the work and shown pictures: 448 - TrayTop
    int PanelHeight = 470;    // picBox: 470 - TrayTop
    std::uint32_t CardEdgeColor = ColorRef(255, 0, 0);
};

RealTrayLayout LayOutRealTray(const RealTrayLayoutInputs& in);

// Where the tray panel picBox, the tray picture destpic in it and the panel's Hide and Customize
// buttons sit on the table. On the Head-On table the panel and picture show; elsewhere they are
// placed along the bottom edge (at the right with the dealer at the right) for when they are shown.
struct RealTrayPlaces {
    ControlRect picBox, destpic, cmdhide, cmdcust;
};
RealTrayPlaces PlaceRealTray(const RealTrayLayout& tray, bool headOn, int dealerSide, int tableWidth,
                             int tableHeight, const ControlRect& cmdhide, const ControlRect& cmdcust);

// The even-rounded empty height g of the drawn tray; exact when two cards are left in the shoe.
double RealTrayEmptyHeight(double percent, const RealTrayLayout& layout, int cardsLeftInShoe);

}  // namespace ovanta
