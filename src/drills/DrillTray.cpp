/*
 * Turns the player's tray settings and the number of cards left into what a drill's tray shows;
 * nothing is painted here. SetDrillTrayLayout fixes the look, thickness and boxes, and its
 * CapacityDecks goes into DrillTrayEmptyPercent to give p. From there p takes one of two paths:
 * ChooseDrillTrayPhoto turns it into a photo number, or PlanDrillTrayDrawing turns it into pixel
 * rows for the layout. No state is kept here between calls: the last form and level drawn live in
 * the caller's DrillTrayState, and photos are loaded through the function the caller passes in.
 */
#include "drills/DrillTray.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"
#include "engine/Options.h"

namespace ovanta {

namespace {

// Ties go to the even neighbour, so 122.5 becomes 122 while 123.5 becomes 124.
int Round(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

}  // namespace

int ValidTrayStyle(int stored) {
    return (stored >= 0 && stored <= 3) || stored == kDrawnTrayStyle ? stored : 0;
}

// The drawn style and unknown numbers take the default row, so callers get style A's figures for
// them instead of an error.
TrayPhotoStyle PhotoStyleOf(int style) {
    switch (style) {
        case 1:
            return {253, 314, 921, 25};
        case 2:
            return {227, 204, 947, 75};
        case 3:
            return {266, 322, 959, 25};
        default:
            return {260, 351, 891, 0};
    }
}

std::optional<int> DrillTrayPhotoNumber(int style, double p, TrayPhotoRule rule) {
    if (rule == TrayPhotoRule::Counting) p = std::min(p, kTrayEmptiest);
    const TrayPhotoStyle s = PhotoStyleOf(style);
    if (p < s.Lowest) return std::nullopt;
    // A higher number is a fuller tray, one photo for each 3.125 percent. Style 0 at p = 50 gives
    // 891 + 16 = 907; style 2 at p = 75 gives 947 + 8 = 955.
    const int number = s.Base + static_cast<int>(std::floor((100 - p) / 3.125));
    // Style A's last counting photo is 921: the fuller ones belong to style B's range.
    if (rule == TrayPhotoRule::Counting && style == 0) return std::min(number, 921);
    return number;
}

TrayPhotoChoice ChooseDrillTrayPhoto(int style, double p, TrayPhotoRule rule,
                                     const std::function<bool(int, int)>& load) {
    TrayPhotoChoice c;
    c.Style = ValidTrayStyle(style);
    if (c.Style == kDrawnTrayStyle) c.Style = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::optional<int> number = DrillTrayPhotoNumber(c.Style, p, rule);
        // load runs only when the style has a photo for p, and Number is filled only after load
        // succeeds. Style 2 at p = 60 lies below its limit of 75, so the second round asks for
        // style A's photo 891 + 12 = 903 and Message stays set.
        if (number && load(c.Style, *number)) {
            c.Number = number;
            return c;
        }
        // One message per drawing; style A is tried once, then nothing is shown.
        c.Message = true;
        if (c.Style == 0) return c;
        c.Style = 0;
    }
    return c;
}

int DrillTrayTopFor(int decks, double thickness, bool topNone) {
    // Eight decks fill 326 rows, so each deck short of that moves the first row down by 40.75.
    // Four decks at thickness 1 give 163, less 9 for a tray with a top: 154.
    int top = Round((8 - decks * thickness) * 326 / 8);
    if (!topNone && decks != 8) top -= 9;
    return top;
}

DrillTrayLayout SetDrillTrayLayout(const DrillTrayInputs& in) {
    DrillTrayLayout t;
    // The buttons as designed; a set bit selects its button in its group, a clear one leaves it.
    static constexpr int kGroupOf[kTrayLookCount] = {0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4};
    for (int flag : {kMaterialSolid, kTwoSided, kTopNone, kTrayFlag, kFitDecksExactly})
        t.Look[flag] = true;
    std::int32_t bits = in.LookBits;
    // The bits are taken from the highest flag down, so when two of one group are set the lower
    // flag is handled last and wins.
    for (int flag = kFitDecksExactly; flag >= 0; --flag) {
        if (!PopOptionBit(bits)) continue;
        for (int other = 0; other < kTrayLookCount; ++other)
            if (kGroupOf[other] == kGroupOf[flag]) t.Look[other] = other == flag;
    }
    // The drills always show the tray: a set "Hand Held" bit only unselects "Hand Held".
    t.Look[kTrayFlag] = true;
    t.Look[kHandHeld] = false;
    const int decks = std::clamp(in.CountDecks, 1, 8);
    // The full-height look draws an 8-deck tray whatever the deck count; this also brings it under
    // the thickness rule below.
    t.TrayDecks = t.Look[kFullHeight] ? 8 : decks;
    t.CapacityDecks = t.Look[kHandHeld] && decks <= 2 ? decks : 8;
    // A NaN or infinite thickness becomes 1 here, before it can reach the size calculations.
    t.Thickness = std::isfinite(in.Thickness) ? std::max(in.Thickness, 1.0F) : 1.0F;
    if (t.Thickness > 1 && ValidTrayStyle(in.TrayStyle) == kDrawnTrayStyle && t.TrayDecks > 6) {
        t.Thickness = 1.0F;
        t.ThicknessReset = true;
    }
    t.TrayForm = decks > 2 || t.Look[kTrayFlag];
    t.CardEdgeColor = in.CardEdgeColor;
    const int H = in.InnerHeight;
    if (t.TrayForm) {
        t.Top = DrillTrayTopFor(t.TrayDecks, t.Thickness, t.Look[kTopNone]);
        t.destpic.Width = 293;
        t.destpic.Height = 448 - t.Top;
        if (in.SavedSizeClass != 0) {
            t.picBox.Width = 314;
            t.picBox.Height = 470;
            t.destpic.Left = (in.DrillAreaWidth - in.PictureWidth - t.destpic.Width - 4) / 3 + 20;
            if (in.SavedTrayStyle == kDrawnTrayStyle) t.destpic.Left -= 20;
            // Adding Top here cancels the rows taken off the height, so the foot of the tray stays
            // put: with H = 600 the picture ends at 65 + 6 + 448 = 519 for every Top.
            t.destpic.Top = (H - t.picBox.Height) / 2 + t.Top + 6;
            t.picBox.Top = (H - t.picBox.Height) / 2 - 4;
            t.picBox.Left = t.destpic.Left - 10;
        } else {
            t.picBox.Width = 298;
            t.picBox.Height = 448;
            t.destpic.Left = (in.DrillAreaWidth - in.PictureWidth - t.destpic.Width) / 3 - 2;
            t.destpic.Top = (H - t.picBox.Height) / 2 + t.Top + 6;
            t.picBox.Top = (H - t.picBox.Height) / 2 + 5;
            t.picBox.Left = t.destpic.Left - 1;
        }
        return t;
    }
    t.Top = 0;
    t.destpic.Width = 285;
    t.picBox.Width = 295;
    t.picBox.Height = decks == 2 ? 238 : 190;
    t.destpic.Height = t.picBox.Height - 10;
    t.destpic.Left = 11;
    t.destpic.Top = (H - t.destpic.Height) / 2;
    t.picBox.Top = t.destpic.Top - 5;
    t.picBox.Left = t.destpic.Left - 5;
    return t;
}

DrillTrayPhotoBoxes PhotoTrayBoxes(int style, float thickness, int picBoxLeft, int drillAreaHeight) {
    const TrayPhotoStyle s = PhotoStyleOf(ValidTrayStyle(style) == kDrawnTrayStyle ? 0 : style);
    DrillTrayPhotoBoxes b;
    b.destpic.Width = s.Width;
    // Only the height follows the thickness; the width stays the photo's own. The frame is then
    // centred with a 2-pixel border on each side: a height of 351 in an area of 600 puts picBox at
    // row 122 and destpic at 124.
    b.destpic.Height = thickness == 1.0F ? s.Height : Round(s.Height * static_cast<double>(thickness));
    b.picBox.Left = picBoxLeft;
    b.picBox.Top = Round((drillAreaHeight - b.destpic.Height - 4) / 2.0);
    b.picBox.Width = b.destpic.Width + 4;
    b.picBox.Height = b.destpic.Height + 4;
    b.destpic.Left = b.picBox.Left + 2;
    b.destpic.Top = b.picBox.Top + 2;
    return b;
}

std::optional<double> DrillTrayEmptyPercent(int cardsLeft, int shoeDecks, int capacityDecks,
                                            int cardsPerDeck) {
    // The capacity and deck size are checked because both are divisors below.
    if (shoeDecks * cardsPerDeck - cardsLeft == 1 || capacityDecks <= 0 || cardsPerDeck <= 0)
        return std::nullopt;
    const double c = capacityDecks;
    const double k = cardsPerDeck;
    // The tray's room beyond the shoe's decks counts as empty. With a 4-deck shoe and a capacity
    // of 8, 104 cards left give (104 + 208) / 416 = 75 percent, and a full shoe gives 100.
    return (cardsLeft + (c - shoeDecks) * k) / c / k * 100.0;
}

double TrayEffP(double p, double thickness, bool trayForm) {
    // Thickness stretches the filled part, not the empty one: p = 75 at thickness 1.5 makes 25
    // percent filled into 37.5, so the result is 62.5.
    return trayForm ? 100 - (100 - p) * thickness : p;
}

TrayStack TrayFormStack(double effP, int trayDecks, bool topNone, int cardsGone) {
    TrayStack s;
    // An 8-deck tray with a top starts 9 rows lower and uses a smaller scale to fit: 75 percent
    // empty gives 246.75, against 244.5 for the other trays.
    s.F = trayDecks == 8 && !topNone ? 3.17 * effP + 9 : 3.26 * effP;
    // The integer division drops F to an even row, 246.75 to 247 to 246. With exactly two cards
    // gone F keeps its fraction.
    if (cardsGone != 2) s.F = 2.0 * (Round(s.F) / 2);
    s.FillLevel = Round(s.F);
    // The stack takes up the rows from F to 326. The foot gets 17 of them and the body the rest,
    // so F = 246 gives 63 body rows; at F = 314 there is no body and the foot shrinks to 12.
    if (326 - s.F - 17 > 0) {
        s.BodyRows = Round(309 - s.F);
        s.B = 17;
    } else {
        s.B = Round(326 - s.F);
    }
    return s;
}

int HolderLevel(double effP, bool twoDecks) {
    // The level moves in steps of two rows, so small changes of effP can give the same level. At
    // 60 percent two decks give 23 + 48 = 71 and one deck 18 + 24 = 42.
    if (twoDecks) return 23 + 2 * (Round(0.82 * effP) / 2);
    return 18 + 2 * (Round(0.41 * effP) / 2);
}

TrayDrawPlan PlanDrillTrayDrawing(DrillTrayState& state, const DrillTrayLayout& layout, double p,
                                  int cardsGone, bool twoDeckHolder) {
    TrayDrawPlan plan;
    // p is capped before the thickness is applied, so at thickness 1.5 the emptiest tray form
    // comes out at 95.3125, not 96.875.
    const double effP = TrayEffP(std::min(p, kTrayEmptiest), layout.Thickness, layout.TrayForm);
    if (layout.TrayForm) {
        // DrawMode still names the previous drawing here; it must be read before the next line
        // overwrites it.
        plan.ClearFirst = state.DrawMode == 4;
        state.DrawMode = 3;
        plan.Stack = TrayFormStack(effP, layout.TrayDecks, layout.Look[kTopNone], cardsGone);
        state.FillLevel = plan.Stack.FillLevel;
        return plan;
    }
    plan.ClearFirst = state.DrawMode == 3;
    state.DrawMode = 4;
    plan.HolderF = HolderLevel(effP, twoDeckHolder);
    if (plan.HolderF == state.FillLevel) {
        plan.Draw = false;
        return plan;
    }
    state.FillLevel = plan.HolderF;
    return plan;
}

}  // namespace ovanta
