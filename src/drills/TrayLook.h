#pragma once

#include <array>
#include <cstdint>

#include "graphics/TrayMath.h"

namespace ovanta {

using TrayLookButtons = std::array<bool, kTrayLookCount>;

// The look buttons as the dialog and the drills store them: "Solid", "Two-Sided", top "None",
// "Hand Held" and "Fit decks exactly" chosen.
TrayLookButtons DesignedTrayLook();

// Restores the buttons from a look word: a set bit chooses its button in its group (the lower
// index wins when a word sets two of one group), a clear bit leaves the group as it is. The
// hidden "Single/Double Deck" pair is not read here; see TrayLookHiddenBits.
TrayLookButtons UnpackTrayLook(std::int32_t word, TrayLookButtons base = DesignedTrayLook());

// Bits 3 and 2 (the hidden "Hand Held"/"Tray" pair) as the word holds them: nothing reads
// them, and they go back into the word unchanged.
inline constexpr std::int32_t kTrayHiddenBits = 0b1100;
inline std::int32_t TrayLookHiddenBits(std::int32_t word) {
    return word & kTrayHiddenBits;
}

// Packs the visible buttons, index 0 in bit 10; the hidden pair comes from hiddenBits.
std::int32_t PackTrayLook(const TrayLookButtons& look, std::int32_t hiddenBits);

// A stored card thickness kept to what the slider can show: 1.00 to 1.10 (a value that is not
// a number reads as 1).
float ValidTrayThickness(float stored);
float SliderThickness(int slider);
int ThicknessSlider(float thickness);

// The "Customize Discard Tray" dialog as values.
struct CustomizeTrayInputs {
    bool EditsTable = false;       // TrayEditsTable: the table's look word is edited
    std::int32_t LookWord = 1353;  // TableTrayLookBits or TrayLookBits
    int SavedTrayStyle = 0;        // the player's style
    float Thickness = 1.0F;        // the player's TrayThickness
    int PreviewDecks = 0;          // TrayPreviewDecks, 0: DecksInPlay
    int DecksInPlay = 6;
    int Decks = 6;  // the player's Decks
    int TableWidth = 1024;
};

struct CustomizeTrayState {
    int Style = 0;  // 0..3 photo styles, 100 drawn
    TrayLookButtons Look = DesignedTrayLook();
    std::int32_t HiddenBits = 0;
    int Slider = 5;
    bool PhotosEnabled = true;  // the table's tray takes no photo style
};

// The form's load: style, buttons and slider from the record.
CustomizeTrayState LoadCustomizeTray(const CustomizeTrayInputs& in);

// What every change applies: the word, the thickness and the layout of the preview.
struct CustomizeTrayApplied {
    std::int32_t Word = 0;
    float Thickness = 1.0F;  // the player's TrayThickness afterwards
    RealTrayLayout Layout;   // the drawn tray's layout, thickness guard applied
    int Slider = 5;          // the slider after the guard snapped it back
    bool LookPanelsShown = false;
};
CustomizeTrayApplied ApplyCustomizeTray(const CustomizeTrayState& state, const CustomizeTrayInputs& in);

// The preview's fill: one deck of discards in an eight-deck tray.
inline constexpr double kPreviewEmpty = 87.5;

// The drawn preview's stack: its height h (even) in the 326-row inside, and the picture row of the
// stack's top edge.
struct TrayPreviewStack {
    int H = 0;
    int TopRow = 0;
};
TrayPreviewStack PreviewStack(const RealTrayLayout& layout, double emptyPercent = kPreviewEmpty);

}  // namespace ovanta
