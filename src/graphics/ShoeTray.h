#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <span>

#include "graphics/CardSetMetrics.h"
#include "graphics/PictureLoader.h"
#include "graphics/RealTray.h"
#include "graphics/TableSurfaces.h"
#include "graphics/TrayAdjustTable.h"
#include "layout/TableLayout.h"

namespace ovanta {

// Options the shoe and tray drawing reads.
struct ShoeTrayOptions {
    bool TrayShown = true;         // 124
    bool SuppressCutCard = false;  // 141
    bool HeadOn = false;           // 150
    bool UltraReal = false;        // 184
    bool SuppressShoe = false;     // 200
    bool SuppressTray = false;     // 201
};

// CutCardOut while the cut card is out of the shoe: the gauge shows that many cards fewer.
constexpr int kCutCardOut = 4;

// The round's counts the pictures follow.
struct ShoeCounts {
    // Above Shoe::kShuffleDue a shuffle is due (Shoe::kForceShuffle: forced); the gauge shows it full.
    int CardsDealt = 0;
    int DecksInPlay = 6;
    int CardsPerDeck = 52;
    int Decks = 6;
    int ShoePenetration = 75;
    int RoundsPerShoe = 0;
    int BurnCards = 0;
    int CutCardOut = 0;
    bool CutCardArmed = false;
    bool ShuffleForced = false;
    bool BurnShowing = false;
    std::span<const std::int16_t> HandCardCodes;  // by CardSlot from 0; 0 = no card
};

// The classic tray box in table pixels; Top and Fill are set by DrawTray.
struct TrayBox {
    int Limit = 84;
    int Width = 70;
    int Left = 0;
    int Top = 0;
    int Fill = 0;
};

// What the shoe and tray drawing needs of the table, and the caches it keeps between calls.
struct ShoeTray {
    // Table.
    int SizeClass = 1;
    double LayoutScale = 1.25;
    int DealerSide = 0;
    ShoeGaugeBox Gauge;
    int GaugeTextureTop = 0;
    int ChipWidth = 33;
    PixelSize CardSize;
    int cmdcontLeft = 0;
    QRgb CutLineColor = 0xffff0000;
    ShoeTrayOptions Options;
    TrayAdjustTable Adjust;
    // Redraws the deal control bar at the cut moment (with the cut card when it is due); redraws a
    // card that lies over the shoe.
    std::function<void(bool cutCardDue)> DrawControlBar;
    std::function<void(int slot)> RedrawCard;

    // State.
    TrayBox Box;
    int TrayPicShown = 0;
    int ShoePicShown = 0;
    int ShoeGaugeLast = 0;
    int ShoeGaugeEnd = 0;
    // The cut count the gauge was last drawn for; below 0 the bar is new and the gauge is drawn
    // whole at the next call.
    double ShoeGaugeCut = -1;
    RealTray Real;
};

// The classic tray box's limit, width and left edge for the table.
TrayBox ClassicTrayPlace(double scale, int dealerSide, int tableWidth);

// Cards gone to the tray: dealt less those still on the table (0 under option 201).
int CardsGoneToTray(const ShoeCounts& c, const SeatBox& seats, bool suppressTray);

// Loads the four photo masks for the size class (at every layout build); a mask that cannot be
// read is replaced by one that leaves the felt alone and shows nothing of the photo.
void LoadPhotoMasks(TableSurfaces& t, PictureLoader& program, int sizeClass);

// Moves a photo by the alignment entries: horizontal c < 1 right by |c|, c >= 1 left; vertical
// c < 1 down, c >= 1 up. Each pixel is one copy of the picture onto itself.
void AlignPhoto(QImage& photo, int horizontal, int vertical);

// mode 3 draws on the back buffer only.
void DrawTray(TableSurfaces& t, ShoeTray& s, const ShoeCounts& c, PictureLoader& data, int mode);
void FillTray(TableSurfaces& t, ShoeTray& s, const ShoeCounts& c, PictureLoader& data, PictureLoader& program,
              int mode);
void FillShoe(TableSurfaces& t, ShoeTray& s, const ShoeCounts& c, PictureLoader& data,
              PictureLoader& program);

}  // namespace ovanta
