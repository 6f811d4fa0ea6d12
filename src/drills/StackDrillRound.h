#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drills/StackDrillOptions.h"

namespace ovanta {

// The shared stack picture's geometry: the top card's back in the first rows, then one row per
// card edge, kStackPictureDepth pixels across. Card k (1 = the top card) is on row
// kStackPictureMargin + k - 1 of the upright picture.
inline constexpr int kStackPictureDepth = 203;
inline constexpr int kStackPictureMargin = 80;
inline constexpr int kStackPictureRows = 80 + 418;

// The layout a round is drawn in.
enum class StackLayout { Standing, FlatVertical, FlatHorizontal };

// Pictures a blit reads: the upright stack, its 180-degree turn, and the lying one (the upright
// transposed, so the card edges are columns).
enum class StackSource { Upright, Turned, Lying };

struct StackRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const StackRect&) const = default;
};

// Copies Src of a source picture onto Dest of the drill picture, stretched to its size.
struct StackBlit {
    StackSource Source = StackSource::Upright;
    StackRect Dest;
    StackRect Src;
    bool operator==(const StackBlit&) const = default;
};

enum class MarkColor { Black, Red };
struct StackMark {
    int X = 0;
    int Y = 0;
    MarkColor Color = MarkColor::Black;
    bool operator==(const StackMark&) const = default;
};

// Pixels across the drawn stack, and the stack's offset across the picture (may be negative).
int StackWidth(int thickness);
int StackMargin(int stackWidth);

// The layout of a round: the chosen button, or drawn by r with "Random".
StackLayout ChooseStackLayout(StackLayoutChoice choice, double r);

// The extra pixels along the stack for the other player's cut (areaHeight in pixels).
int CutGapFor(StackDrillKind drill, int decks, int areaHeight);

// The drill picture's size: 168 x 230 for a card, else 243 across and cards + gap + 84 along.
struct StackPictureSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const StackPictureSize&) const = default;
};
StackPictureSize StackPictureSizeFor(StackDrillKind drill, StackLayout layout, int cards, int cutGap);

// A round's question: the number shown and the answer (after "from Bottom" and "Add 1").
struct StackTarget {
    int Shown = 0;
    int Target = 0;
    bool operator==(const StackTarget&) const = default;
};
StackTarget CutPracticeTarget(const StackDrillOptions& o, double r);
StackTarget OtherCutTarget(const StackDrillOptions& o, double r);
// The card code 1..52 of a nickname round.
int NicknameCard(double r);

// Cut Practice: the whole stack in one blit.
StackBlit WholeStackBlit(StackLayout layout, int cards, int width, int margin);
// The other player's cut: frame n's two blits (the part left, then the part cut off over it).
std::vector<StackBlit> CutStackFrame(StackLayout layout, int cards, int cut, int gap, int width, int margin,
                                     int n);
// The gap steps of the animation: G, G-4 .. 0 (G, 0 .. G in "Flat Vertical"); the last only
// without animation.
std::vector<int> CutAnimationSteps(StackLayout layout, int gap, bool noAnimation);
// The marks of the cut on both sides of the stack.
std::vector<StackMark> CutMarks(StackLayout layout, int cards, int cut, int gap, int width, int margin);

// Where a click lies along the stack: the cards before the clicked edge; none for a click on the
// margin, the top face or beyond the stack.
std::optional<int> ClickedPosition(StackLayout layout, int cards, int x, int y);
// The pixel along the stack of position v (a column in "Flat Horizontal", else a row).
int PositionPixel(StackLayout layout, int cards, int v);

enum class VerdictColor { Green, Yellow, Red };

// The verdict band of a Cut Practice round: along the stack from the pixel of Low to that of High
// (clamped to 1..cards-1), across from margin + 25 to width + margin + 14; the red line at the
// pixel of the aim.
struct CutVerdictMarks {
    StackRect Band;
    StackRect Line;
};
CutVerdictMarks CutPracticeMarks(StackLayout layout, int cards, int aim, int tolerance, int width,
                                 int margin);

struct StackVerdict {
    bool Right = false;
    VerdictColor Color = VerdictColor::Red;
    std::string Shown;  // what the prompt or the answer box shows
};
// Cut Practice: position p (none for a timeout) against aim = unit x target.
StackVerdict JudgeCutPractice(std::optional<int> position, int aim, int tolerance, int shownNumber);
// The other player's cut: the typed text (none for a timeout); fromBottom counts from the bottom.
StackVerdict JudgeOtherCut(std::optional<std::string_view> typed, int target, int cards, bool fromBottom,
                           int tolerance);
// Nicknames: the typed text (none for a timeout) against the card's nickname; UTF-8 both.
StackVerdict JudgeNickname(std::optional<std::string_view> typed, std::string_view nickname);

// The accuracy panel: "0%" before the second round, else the share of right rounds.
std::string StackAccuracyText(int rounds, int errors);
// Whether the run ends after the round just judged.
bool RunOver(int roundsDone, int roundsPerRun);

}  // namespace ovanta
