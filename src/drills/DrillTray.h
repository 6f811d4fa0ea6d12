#pragma once

#include <functional>
#include <optional>

#include "graphics/TrayMath.h"

namespace ovanta {

inline constexpr int kDrawnTrayStyle = 100;
// The tray never shows emptier than one photo step below empty.
inline constexpr double kTrayEmptiest = 96.875;

// A stored tray style other than the four photo styles and the drawn one reads as style A.
int ValidTrayStyle(int stored);

// A photo style's picture box in pixels (its twips at 15 a pixel), the base of its photo numbers
// and the emptiest-but-one percentage it can show.
struct TrayPhotoStyle {
    int Width = 260;
    int Height = 351;
    int Base = 891;
    double Lowest = 0;  // below it the style cannot show the tray
};
TrayPhotoStyle PhotoStyleOf(int style);

// Which drill's photo rules: the counting drills never show a tray emptier than 96.875 % and
// stop style A at photo 921; the discard-tray drill shows every photo of the style.
enum class TrayPhotoRule { Counting, DiscardTray };

// The photo number for p percent empty, none when the style cannot show it.
std::optional<int> DrillTrayPhotoNumber(int style, double p, TrayPhotoRule rule);

// The style switch: the photo to show, trying style A once when the style's photo cannot be shown
// or loaded. A style A photo that cannot be loaded shows nothing; the switch never repeats.
struct TrayPhotoChoice {
    int Style = 0;              // the style in force afterwards
    std::optional<int> Number;  // the photo shown, none: no picture
    bool Message = false;       // "Too many cards for selected tray style. Switching styles."
};
TrayPhotoChoice ChooseDrillTrayPhoto(int style, double p, TrayPhotoRule rule,
                                     const std::function<bool(int style, int number)>& load);

// The tray's look, laid out for the drill screen.
struct DrillTrayInputs {
    int LookBits = 0;        // TrayLookBits
    int CountDecks = 4;      // the Decks bar
    float Thickness = 1.0F;  // the player's TrayThickness; below 1 reads as 1
    int TrayStyle = 0;       // the session's style
    int SavedTrayStyle = 0;  // the player's
    int SavedSizeClass = 0;
    int DrillAreaWidth = 900;                           // pnlDrill, pixels
    int PictureWidth = 200;                             // PicBack, pixels
    int InnerHeight = 600;                              // the window's inside height, pixels
    std::uint32_t CardEdgeColor = ColorRef(255, 0, 0);  // the player's colour of the stacked edges
};

struct DrillTrayBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct DrillTrayLayout {
    bool Look[kTrayLookCount] = {};
    int TrayDecks = 4;      // DrillTrayDecks: what the drawn tray is built for
    int CapacityDecks = 8;  // TrayCapacityDecks: what the empty percentage is taken of
    // The thickness the drawing uses: above 6 decks the drawn tray is 1 thick.
    float Thickness = 1.0F;
    // That rule took the player's thickness down to 1: the player's setting becomes 1 too.
    bool ThicknessReset = false;
    bool TrayForm = true;  // false: the hand-held holder
    int Top = 0;           // DrillTrayTop
    DrillTrayBox destpic;  // also the work picture's size
    DrillTrayBox picBox;
    std::uint32_t CardEdgeColor = ColorRef(255, 0, 0);
};

// DrillTrayTop: the first row of the 448-row drawing that a tray of decks shows.
int DrillTrayTopFor(int decks, double thickness, bool topNone);

DrillTrayLayout SetDrillTrayLayout(const DrillTrayInputs& in);

// A photo style's boxes: destpic stretched by the thickness, picBox centred around it.
struct DrillTrayPhotoBoxes {
    DrillTrayBox destpic;
    DrillTrayBox picBox;
};
DrillTrayPhotoBoxes PhotoTrayBoxes(int style, float thickness, int picBoxLeft, int drillAreaHeight);

// p, the tray's empty percentage, for the cards left in the drill's shoe; none for the one
// position that is never drawn (exactly one card gone).
std::optional<double> DrillTrayEmptyPercent(int cardsLeft, int shoeDecks, int capacityDecks,
                                            int cardsPerDeck = 52);

// The drawn tray's levels.
double TrayEffP(double p, double thickness, bool trayForm);
struct TrayStack {
    double F = 0;       // the row of the top card in the full-height drawing
    int FillLevel = 0;  // TrayFillLevel: Round(F)
    int BodyRows = 0;   // rows of the stack's body band (0: none)
    int B = 0;          // rows of the foot
};
TrayStack TrayFormStack(double effP, int trayDecks, bool topNone, int cardsGone);
// The holder's level F for one or two decks.
int HolderLevel(double effP, bool twoDecks);

// What the drawn tray last drew: the holder skips a drawing at the same level.
struct DrillTrayState {
    int DrawMode = 0;    // TrayDrawMode: 3 tray form, 4 holder
    int FillLevel = -1;  // TrayFillLevel; -1 and -99 force the next holder drawing
};

struct TrayDrawPlan {
    bool ClearFirst = false;  // the other form was drawn last
    bool Draw = true;
    TrayStack Stack;  // tray form
    int HolderF = 0;  // holder
};
// The state's changes for one drawing and what to draw.
TrayDrawPlan PlanDrillTrayDrawing(DrillTrayState& state, const DrillTrayLayout& layout, double p,
                                  int cardsGone, bool twoDeckHolder);

}  // namespace ovanta
