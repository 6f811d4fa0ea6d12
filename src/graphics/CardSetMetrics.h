#pragma once

#include <array>
#include <string>

namespace ovanta {

struct PixelSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// What the sprite build needs to know of the table; the layout build supplies it.
struct CardSetInputs {
    int SizeClass = 0;  // 0..3
    int TableWidth = 640;
    bool UltraReal = false;     // option 184
    bool HeadOn = false;        // option 150
    bool HalfSizeFelt = false;  // option 123
    PixelSize CardSize;         // as the layout build left it
};

// Places of pips, corner pips and index glyphs on a card face.
struct PipGrid {
    std::array<int, 5> X{};       // columns X1..X5 at [0..4]
    std::array<int, 11> Y{};      // rows Y1..Y11 at [0..10]
    PixelPoint CornerPipTop;      // ix1, iy1
    PixelPoint CornerPipBottom;   // ix2, iy2
    PixelPoint IndexGlyphTop;     // gx1, gy1
    PixelPoint IndexGlyphBottom;  // gx2, gy2
    friend bool operator==(const PipGrid&, const PipGrid&) = default;
};

struct PipSheet {
    PixelSize BigPip;
    PixelSize SmallPip;
    PixelSize IndexGlyph;
    int IndexTop = 0;  // first row of index glyphs
};

struct ResultLabelCell {
    int Width = 0;
    int Height = 0;
    int FirstRow = 0;
    int SecondRow = 0;
};

// The card, chip and turn-marker sprite metrics of one size class.
struct CardSetMetrics {
    int FileClass = 0;  // the digit t of the card-set file names
    int WorkScaleNumerator = 20;
    int WorkScaleDenominator = 20;
    int TurnMarkSize = 0;
    PixelSize ChipSize;
    int ChipEdge = 0;
    PixelPoint ChipSheetOrigin{1, 1};
    int ChipStep = 0;
    PixelSize CardSize;
    PipSheet Pips;
    int PipFlipOffset = 0;
    PixelSize CourtPicture;
    PixelPoint CourtOffset;
    ResultLabelCell LabelCell;
    int GaugeTextureTop = 0;
    int SideSheetOrigin = 0;
    int CourtSheetOrigin = 0;
    int TurnMarkSheetTop = 1;
    PipGrid Grid;
    int DealerCardShift = 0;
};

// Computes every metric of the sprite build; pure arithmetic, halves rounded to even.
CardSetMetrics ComputeCardSetMetrics(const CardSetInputs& in);

// The plain pip grid of a w x h card face; wideColumn uses 39w/67 for X5 (working scale
// numerator 25).
PipGrid BasePipGrid(int w, int h, bool wideColumn);

// Ultra-Real card sizes: the dealer's cards are smaller than the players'.
PixelSize UltraRealCardSize(int sizeClass, bool dealerCard);
// The grid of an Ultra-Real card face after the size switch.
PipGrid UltraRealPipGrid(int sizeClass, bool dealerCard, bool wideColumn);

// Card-set bitmap file names of the build.
struct CardSetFiles {
    std::string Pips;              // slot 2
    std::string BigPips;           // slot 8, empty when not loaded
    std::string Hand;              // slot 11, empty when not loaded
    std::string SideFaces;         // slot 1
    std::string Faces;             // slot 0
    std::string TurnMarks;         // slot 3
    std::string Courts;            // court sheet
    std::string Chips;             // chip sheet
    std::string HeadOnCourts;      // whole upright court picture, empty when not used
    std::string HeadOnSideCourts;  // whole sideways court picture, empty when not used
};

CardSetFiles CardSetFileNames(const CardSetInputs& in);

}  // namespace ovanta
