#pragma once

#include <string>

#include "graphics/CardSetMetrics.h"
#include "graphics/TableSurfaces.h"

namespace ovanta {

// The card size and the places on a face in force for the card being painted. Under Ultra-Real
// the dealer's cards are smaller, so the size and grid switch per card.
struct CardFaceLayout {
    int SizeClass = 0;
    bool UltraReal = false;
    bool WideColumn = false;  // working scale numerator 25
    PixelSize CardSize;
    PipGrid Grid;
    PipSheet Pips;
    int PipFlipOffset = 0;
    PixelSize CourtPicture;
    PixelPoint CourtOffset;
    int DealerCardShift = 0;  // how far beside its place the dealer's first card is dealt
};

CardFaceLayout FaceLayoutFrom(const CardSetMetrics& m, int sizeClass, bool ultraReal);

// Sets the card size and pip grid for a dealer or a player card; does nothing off Ultra-Real.
void UltraRealSizeSwitch(CardFaceLayout& layout, bool dealerCard);

// What a face shows besides its rank and suit; the caller reads it from the player record, the
// options and the table.
struct CardFaceInputs {
    bool BlankCards = false;           // BlankCards -1
    bool BrandCardsWithNames = false;  // and DrawForm is not the tracking drill
    std::string Nickname;              // the card's entry of Nicknames, UTF-8
    bool MarkTheCards = false;         // TrackingDisplayFlags(7)
    int ShoeMark = 0;                  // ShoeMarks(HandCardShoePos(slot)): 1 "M", 2 "K"
    bool NoNumbersOnCards = false;     // option 182
    bool StandEnabled = false;         // the table's Stand button
};

// Paints the back into cardarea at (0, 0); dealerCard picks the Ultra-Real dealer's back.
void PaintBack(TableSurfaces& t, const CardFaceLayout& layout, bool sideways, bool dealerCard);

// Paints the face of card 1..52 in slot into cardarea at (0, 0), upright W x H or sideways H x W.
void PaintFace(TableSurfaces& t, const CardFaceLayout& layout, const CardFaceInputs& in, int slot, int card,
               bool sideways);

// Ultra-Real players' card height: the dealer's pictures in the card sheet are placed from it.
int UltraRealSheetHeight(int sizeClass);

}  // namespace ovanta
