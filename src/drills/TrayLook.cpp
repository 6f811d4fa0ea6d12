/*
 * Translates a tray's look between its packed option word, the look buttons and the thickness
 * slider. LoadCustomizeTray turns saved values into editable state, ApplyCustomizeTray packs that
 * state and lays the tray out, and PreviewStack places the card stack within the resulting layout.
 * Bits without a button travel alongside in HiddenBits so that they survive the round trip.
 */
#include "drills/TrayLook.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"
#include "drills/DrillTray.h"
#include "engine/Options.h"

namespace ovanta {

namespace {

// The panel of each look button: buttons of one panel exclude each other.
constexpr int kGroupOf[kTrayLookCount] = {0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4};

int Round(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

}  // namespace

TrayLookButtons DesignedTrayLook() {
    TrayLookButtons look{};
    for (int flag : {kMaterialSolid, kTwoSided, kTopNone, kHandHeld, kFitDecksExactly})
        look[static_cast<std::size_t>(flag)] = true;
    return look;
}

TrayLookButtons UnpackTrayLook(std::int32_t word, TrayLookButtons base) {
    // Takes flags in the reverse of PackTrayLook's order. Each bit must be popped before the skip
    // below, or later flags would read the wrong one. If buttons 0 and 1 of one panel are both
    // set, 0 is handled last and wins; a panel with no bit keeps its choice from base.
    for (int flag = kFitDecksExactly; flag >= 0; --flag) {
        if (!PopOptionBit(word)) continue;
        if (flag == kHandHeld || flag == kTrayFlag) continue;
        for (int other = 0; other < kTrayLookCount; ++other)
            if (kGroupOf[other] == kGroupOf[flag]) base[static_cast<std::size_t>(other)] = other == flag;
    }
    return base;
}

// The two skipped flags are still pushed, as off, to hold their places in the word.
std::int32_t PackTrayLook(const TrayLookButtons& look, std::int32_t hiddenBits) {
    std::int32_t word = 0;
    for (int flag = 0; flag < kTrayLookCount; ++flag)
        PushOptionBit(word, flag != kHandHeld && flag != kTrayFlag && look[static_cast<std::size_t>(flag)]);
    return word | (hiddenBits & kTrayHiddenBits);
}

float ValidTrayThickness(float stored) {
    // Clamping would let NaN through and turn positive infinity into 1.1, so both are caught
    // first.
    if (!std::isfinite(stored)) return 1.0F;
    return std::clamp(stored, 1.0F, 1.1F);
}

// Positions 0 to 5 stand for 1.00 to 1.10; position 3 gives 1.06.
float SliderThickness(int slider) {
    return 1.0F + 0.02F * static_cast<float>(std::clamp(slider, 0, 5));
}

int ThicknessSlider(float thickness) {
    // Rounding is needed because 1.06 as a float lies slightly below 1.06, and truncation would
    // give 2 instead of 3.
    return std::clamp(Round((static_cast<double>(ValidTrayThickness(thickness)) - 1.0) / 0.02), 0, 5);
}

CustomizeTrayState LoadCustomizeTray(const CustomizeTrayInputs& in) {
    CustomizeTrayState s;
    // Editing the table fixes the drawn style and ignores the saved one.
    s.Style = in.EditsTable ? kDrawnTrayStyle : ValidTrayStyle(in.SavedTrayStyle);
    s.PhotosEnabled = !in.EditsTable;
    s.Look = UnpackTrayLook(in.LookWord);
    s.HiddenBits = TrayLookHiddenBits(in.LookWord);
    s.Slider = ThicknessSlider(in.Thickness);
    return s;
}

CustomizeTrayApplied ApplyCustomizeTray(const CustomizeTrayState& state, const CustomizeTrayInputs& in) {
    CustomizeTrayApplied a;
    a.Word = PackTrayLook(state.Look, state.HiddenBits);
    RealTrayLayoutInputs layout;
    layout.LookBits = a.Word;
    layout.PreviewDecks = in.PreviewDecks;
    layout.DecksInPlay = in.DecksInPlay;
    layout.Decks = in.Decks;
    layout.TableWidth = in.TableWidth;
    layout.TrayStyle = state.Style;
    layout.SavedThickness = SliderThickness(state.Slider);
    a.Layout = LayOutRealTray(layout);
    // The guard resets the thickness for more than 6 drawn decks; the slider shows it at once.
    a.Thickness = a.Layout.Thickness;
    // Taken from the laid-out thickness, not from state.Slider, so the caller must adopt this
    // value to stay in step with the layout.
    a.Slider = ThicknessSlider(a.Thickness);
    a.LookPanelsShown = state.Style == kDrawnTrayStyle;
    return a;
}

TrayPreviewStack PreviewStack(const RealTrayLayout& layout, double emptyPercent) {
    const double effP = TrayEffP(emptyPercent, layout.Thickness, true);
    const TrayStack stack = TrayFormStack(effP, layout.HeightDecks, layout.Look[kTopNone], 0);
    TrayPreviewStack s;
    s.H = stack.FillLevel;
    // With H at 100 and TrayTop at 20, the row is 100 + 7 - 21 = 86.
    s.TopRow = s.H + 7 - (layout.TrayTop + 1);
    return s;
}

}  // namespace ovanta
