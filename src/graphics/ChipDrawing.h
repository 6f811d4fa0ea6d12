#pragma once

#include <QImage>
#include <array>
#include <functional>
#include <string>

#include "base/Money.h"
#include "engine/PlayerRecord.h"
#include "graphics/CardSetMetrics.h"
#include "graphics/ChipSplit.h"
#include "graphics/TableSurfaces.h"

namespace ovanta {

// Options the chip drawing reads.
struct ChipOptions {
    bool TwoFiftyChips = false;      // 153
    bool SilverDollars = false;      // 154
    bool WhiteHundreds = false;      // 155
    bool NeatChips = false;          // 185
    bool SuppressChipCount = false;  // 148
    bool MarbleBackground = false;   // 149
    bool TipChips = false;           // 156
    bool SuperSevens = false;        // 55
};

// The chip options of the player's record.
ChipOptions ChipOptionsOf(const PlayerRecord& player);

// The bankroll stacks' geometry and look; amounts come as arguments.
struct ChipTable {
    int SizeClass = 0;
    double LayoutScale = 1.0;
    PixelSize ChipSize;
    int ChipStep = 0;
    int ChipEdge = 0;
    ChipOptions Options;
    ChipValues ChipValue = StandardChipValues(false);

    std::array<int, 9> BankChipCounts{};
    // Counts last drawn; -1 forces a redraw.
    std::array<int, 9> BankChipsShown{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<PixelPoint, 7> BankPos{};
    PixelPoint BankTextPos;

    int HumanPlayers = 1;
    int ActiveHuman = 0;
    bool HumanTurnOver = false;
    std::array<std::string, 7> SeatPlayers{};  // 1..6
    QRgb MoneyTextColor = 0xffffffff;

    // Targets other than the back buffer: the "Show Bankrolls" picture and the chip drill's.
    QImage* picchips = nullptr;
    bool ChipsOnBankWindow = false;
    QImage* chipDrillPicture = nullptr;
    bool ChipsOnDrill = false;
};

// The chip table's sizes from the sprite build.
void SetChipMetrics(ChipTable& chips, const CardSetMetrics& m, int sizeClass, double layoutScale);

// The marker chip's place in the chip sheet, drawn through DrawChip as a stack index.
inline constexpr int kMarkerChip = 9;

// Draws one chip of bankroll stack index `stack` (0..6; 7 = the half-dollar piece always) with
// its top-left corner at (x, y); layer 0 is the top chip of a stack.
void DrawChip(TableSurfaces& t, const ChipTable& chips, int x, int y, int stack, int layer);

// Draws amount (the bankroll, or another seat's money while that is shown) as the bankroll stacks:
// stack -1 re-splits it and redraws every changed stack, 0..6 redraws that stack if its count
// changed; mode 3 leaves the stacks on the back buffer. The amount text is always rewritten.
// Chips are changed down only to the smallest value the table minimum allows.
void DrawBankroll(TableSurfaces& t, ChipTable& chips, Money amount, Money tableMinimum, int stack, int mode);

}  // namespace ovanta
