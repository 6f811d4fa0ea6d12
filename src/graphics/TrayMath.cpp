/*
 * Works out which tray or shoe photo fits the card counts, and the sizes and places of the classic
 * and realistic trays. The functions keep no state. LayOutRealTray has to run first for the
 * realistic tray, because PlaceRealTray and RealTrayEmptyHeight read its result.
 */
#include "graphics/TrayMath.h"

#include <algorithm>
#include <cstdint>

#include "engine/Options.h"
#include "graphics/PixelRound.h"

namespace ovanta {

int TrayPhotoNumber(int gone, int decks) {
    if (decks > 6) {
        if (gone == 0 || gone == Shoe::kForceShuffle) return 485;
        if (gone <= 3) return 486;
        // One photo step per 6.5 cards, an eighth of a 52-card deck. With 65 cards gone the step
        // is 10: photo 496 here, and 587 in the falling series used for six decks or fewer.
        return std::min(549, 486 + RoundPixel(gone / 6.5));
    }
    if (gone == 0 || gone == Shoe::kForceShuffle) return 598;
    if (gone <= 3) return 597;
    return std::max(550, 597 - RoundPixel(gone / 6.5));
}

int ShoePhotoNumber(int cardsDealt, int decks, bool suppressShoe) {
    int left = std::max(0, decks * 52 - cardsDealt);
    if (suppressShoe) left = 0;
    int n = 549 - RoundPixel(left / 6.5);
    if (cardsDealt == Shoe::kForceShuffle) n = 549;
    n = std::max(485, n);
    // Photo 549 stands for an empty shoe, so a few remaining cards that round to it get 548.
    if (n == 549 && left > 0) n = 548;
    return n;
}

ClassicTray ClassicTrayBox(int decks, int cardsPerDeck, double scale, int limit, int tableHeight) {
    ClassicTray t;
    // Six 52-card decks at scale 1 give 60 + 7 = 67; with limit 84 the cap is 82.
    t.Fill = std::min(RoundPixel(decks * 10 * scale * cardsPerDeck / 52.0 + 7 * scale), limit - 2);
    t.Top = tableHeight - t.Fill - 2;
    return t;
}

int ClassicTrayStack(int gone, int cardsPerDeck, double scale, int limit, int tableWidth) {
    if (cardsPerDeck <= 0) return 0;
    int v = std::min(RoundPixel(gone * 10 * scale / cardsPerDeck + (7 * scale + 2)), limit - 2);
    // Added after the cap, so the stack can reach limit - 1.
    if (tableWidth != 1024) v += 1;
    return v;
}

double HeadOnTrayPercent(int gone, int cardsPerDeck, int trayCapacity) {
    const int g = gone == Shoe::kForceShuffle ? 0 : gone;
    if (cardsPerDeck <= 0 || trayCapacity <= 0) return 100.0;
    // The share of the tray still empty: 104 of 8 * 52 cards gone leaves 75.
    return static_cast<double>(cardsPerDeck * trayCapacity - g) / trayCapacity / cardsPerDeck * 100.0;
}

RealTrayLayout LayOutRealTray(const RealTrayLayoutInputs& in) {
    RealTrayLayout t;
    const int previewDecks = in.PreviewDecks == 0 ? in.DecksInPlay : in.PreviewDecks;
    std::int32_t bits = in.LookBits;
    // Each call takes its flag out of bits, so the flags must be read from the highest down.
    for (int flag = kFitDecksExactly; flag >= 0; --flag)
        t.Look[flag] = PopOptionBit(bits);
    // The table's tray is always a tray.
    t.Look[kTrayFlag] = true;
    t.Look[kHandHeld] = false;

    t.HeightDecks = t.Look[kFullHeight] ? 8 : previewDecks;
    if (in.TableWidth < 900 && t.HeightDecks == 8 && in.Decks < 7) t.HeightDecks = 6;
    t.Thickness = in.SavedThickness;
    if (t.Thickness > 1 && in.TrayStyle == 100 && t.HeightDecks > 6) t.Thickness = 1.0F;
    t.Capacity = 8;
    // Four decks at thickness 1 give 4 * 326 / 8 = 163, less 9 for the top piece = 154, so the
    // picture is 294 high.
    t.TrayTop = RoundPixel((8 - t.HeightDecks * static_cast<double>(t.Thickness)) * 326 / 8);
    if (t.HeightDecks != 8 && !t.Look[kTopNone]) t.TrayTop -= 9;
    t.PictureHeight = 448 - t.TrayTop;
    t.PanelHeight = 470 - t.TrayTop;
    t.CardEdgeColor = in.CardEdgeColor;
    return t;
}

RealTrayPlaces PlaceRealTray(const RealTrayLayout& tray, bool headOn, int dealerSide, int tableWidth,
                             int tableHeight, const ControlRect& cmdhide, const ControlRect& cmdcust) {
    RealTrayPlaces p{{2, 232, 314, static_cast<float>(tray.PanelHeight), headOn},
                     {7, 242, 293, static_cast<float>(tray.PictureHeight), headOn},
                     cmdhide,
                     cmdcust};
    const auto h = static_cast<float>(tableHeight);
    if (tableWidth != 1024) {
        p.picBox.Top = h - p.picBox.Height;
        p.destpic.Top = p.picBox.Top + 5;
    }
    // This replaces the tops set above. The Head-On table keeps its fixed left edges and the
    // button places passed in.
    if (!headOn) {
        p.picBox.Top = h - p.picBox.Height;
        p.destpic.Top = p.picBox.Top + 10;
        p.picBox.Left = dealerSide == 2 ? static_cast<float>(tableWidth) - p.picBox.Width : 0;
        p.destpic.Left = p.picBox.Left + 5;
        p.cmdhide.Left = p.cmdcust.Left = p.picBox.Left + 4;
        p.cmdcust.Top = h - p.cmdhide.Height - 4;
        // Stacked directly on cmdcust, whose top must therefore be set first.
        p.cmdhide.Top = p.cmdcust.Top - p.cmdcust.Height;
    }
    return p;
}

double RealTrayEmptyHeight(double percent, const RealTrayLayout& layout, int cardsLeftInShoe) {
    const double p = 100 - (100 - percent) * static_cast<double>(layout.Thickness);
    double g = (layout.HeightDecks != 8 || layout.Look[kTopNone]) ? p * 3.26 : p * 3.17 + 9;
    // Integer halving rounds down to an even height, 163 to 162; with exactly 2 cards left the
    // height stays unrounded.
    if (cardsLeftInShoe != 2) g = 2.0 * (RoundPixel(g) / 2);
    return g;
}

}  // namespace ovanta
