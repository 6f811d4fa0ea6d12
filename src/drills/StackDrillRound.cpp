/*
 * Works out the rounds of the shuffle-tracking drills as plain functions without shared state: the
 * question, the picture geometry and the verdict. Random numbers come in as r, taken as 0 to 1, so
 * the same input gives the same round. The chosen layout and target lead to blits and marks for
 * the painter; a click or typed text then goes to the judging function of its drill.
 * ClickedPosition and PositionPixel must stay inverses, or the verdict marks would miss the
 * clicked place.
 */
#include "drills/StackDrillRound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "base/Cp1252.h"
#include "base/NumberParse.h"
#include "base/Rounding.h"

namespace ovanta {

namespace {

int Round(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// The turned picture's row that shows upright row r (rows of our picture, from 0).
int TurnedRow(int uprightRow) {
    return kStackPictureRows - 1 - uprightRow;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Windows-1252 lower case, so accented nicknames compare as the user types them.
std::string LowerCp1252(std::string_view utf8) {
    std::string s = Utf8ToCp1252(utf8);
    for (char& ch : s) {
        // Plain char may be signed, so codes from 0x80 up would fail the range tests without this
        // cast. 0xD7 is excluded there because it is the multiplication sign, not a letter.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            ch = static_cast<char>(c + 0x20);
        else if (c == 0x8A || c == 0x8C || c == 0x8E)
            ch = static_cast<char>(c + 0x10);
        else if (c == 0x9F)
            ch = static_cast<char>(0xFF);
    }
    return s;
}

}  // namespace

int StackWidth(int thickness) {
    // A smaller number gives a wider stack: 11 gives 102 * 203 / 100 = 207.06, so 207 pixels, and
    // StackMargin then returns -2.
    return Round((113 - thickness) * 203 / 100.0);
}

int StackMargin(int stackWidth) {
    return Round((203 - stackWidth) / 2.0);
}

StackLayout ChooseStackLayout(StackLayoutChoice choice, double r) {
    switch (choice) {
        case StackLayoutChoice::FlatVertical:
            return StackLayout::FlatVertical;
        case StackLayoutChoice::FlatHorizontal:
            return StackLayout::FlatHorizontal;
        case StackLayoutChoice::Standing:
            return StackLayout::Standing;
        case StackLayoutChoice::Random:
            break;
    }
    // Only Random gets here, and r splits into near thirds; 0.5 gives Standing.
    if (r < 0.333) return StackLayout::FlatVertical;
    if (r <= 0.667) return StackLayout::Standing;
    return StackLayout::FlatHorizontal;
}

int CutGapFor(StackDrillKind drill, int decks, int areaHeight) {
    if (drill != StackDrillKind::OtherCut) return 0;
    // 9750 twips at 15 twips a pixel.
    return decks == 8 && areaHeight <= 650 ? 24 : 48;
}

StackPictureSize StackPictureSizeFor(StackDrillKind drill, StackLayout layout, int cards, int cutGap) {
    if (drill == StackDrillKind::Nicknames) return {168, 230};
    // The 84 is the 80 rows of the top face plus a 2-pixel border at each end; 312 cards with a
    // gap of 48 need 444.
    const int along = cards + cutGap + 84;
    if (layout == StackLayout::FlatHorizontal) return {along, 243};
    return {243, along};
}

StackTarget CutPracticeTarget(const StackDrillOptions& o, double r) {
    const int n = o.Cards();
    StackTarget t;
    if (!o.BySegment) {
        // Keeps the cut at least 13 cards from either end: 312 cards give 13 to 299. With 100
        // shown, "from Bottom" makes the target 212.
        t.Shown = Round(r * (n - 26) + 13);
        t.Target = o.FromBottom ? n - t.Shown : t.Shown;
    } else {
        // Here the unit is segments: 312 / 13 = 24, so Shown runs from 1 to 23 and 5 from the top
        // is 19 from the bottom. The lower limit of 1 prevents a division by zero.
        const double segments = static_cast<double>(n) / std::max(1, o.SegmentSize);
        t.Shown = Round(std::trunc(segments - 2) * r + 1);
        t.Target = o.FromBottom ? Round(segments - t.Shown) : t.Shown;
    }
    if (o.AddOne) ++t.Target;
    return t;
}

StackTarget OtherCutTarget(const StackDrillOptions& o, double r) {
    StackTarget t;
    t.Shown = Round(r * (o.Cards() - 26) + 13);
    // "from Bottom" is not applied here; JudgeOtherCut converts the target.
    t.Target = t.Shown + (o.AddOne ? 1 : 0);
    return t;
}

int NicknameCard(double r) {
    // Rounding can reach 53 near the top, as r = 0.995 gives 52.74, hence the cap.
    return std::min(52, Round(r * 52 + 1));
}

StackBlit WholeStackBlit(StackLayout layout, int cards, int width, int margin) {
    const int along = cards + kStackPictureMargin;
    switch (layout) {
        case StackLayout::Standing:
            return {
                StackSource::Upright, {margin + 19, 2, width + 1, along}, {0, 0, kStackPictureDepth, along}};
        case StackLayout::FlatVertical:
            // The turned picture ends with the top face, so the copy takes its last rows: 312
            // cards need 392 rows, from TurnedRow(391) = 106 to 497.
            return {StackSource::Turned,
                    {margin + 19, 2, width + 1, along},
                    {0, TurnedRow(along - 1), kStackPictureDepth, along}};
        case StackLayout::FlatHorizontal:
            break;
    }
    return {StackSource::Lying, {2, margin + 20, along, width + 1}, {0, 0, along, kStackPictureDepth}};
}

std::vector<StackBlit> CutStackFrame(StackLayout layout, int cards, int cut, int gap, int width, int margin,
                                     int n) {
    const int n0 = cards, t = cut;
    // Each part carries its own 80-row top face. For 312 cards cut at 100 the rest has 292 rows
    // and the cut-off part 180. Standing with a gap of 48, the rest stays at row 150 while the
    // other part moves from row 50 (n = 48) to row 2 (n = 0).
    const int rest = n0 + kStackPictureMargin - t;
    const int top = t + kStackPictureMargin;
    const int d = kStackPictureDepth;
    switch (layout) {
        case StackLayout::Standing:
            return {{StackSource::Upright, {margin + 19, t + gap + 2, width + 1, rest}, {0, 0, d, rest}},
                    {StackSource::Upright, {margin + 19, n + 2, width + 1, top}, {0, 0, d, top}}};
        case StackLayout::FlatVertical: {
            // Row y shows upright row N - t + 78 - y; the rows beyond the picture are left out (the
            // second blit covers them).
            const int shown = rest - 3;
            return {{StackSource::Turned,
                     {margin + 19, 2, width + 1, shown},
                     {0, TurnedRow(shown - 1), d, shown}},
                    {StackSource::Turned,
                     {margin + 19, n0 - t + n + 3, width + 1, top},
                     {0, TurnedRow(top - 1), d, top}}};
        }
        case StackLayout::FlatHorizontal:
            break;
    }
    return {{StackSource::Lying, {t + gap + 2, margin + 20, rest, width}, {0, 0, rest, d}},
            {StackSource::Lying, {n + 2, margin + 20, top, width}, {0, 0, top, d}}};
}

std::vector<int> CutAnimationSteps(StackLayout layout, int gap, bool noAnimation) {
    // In the turned picture the cut-off part lies below and moves down, so its offset grows; in
    // the other layouts it shrinks to 0. A gap of 48 gives 13 steps.
    const bool rising = layout == StackLayout::FlatVertical;
    if (noAnimation) return {rising ? gap : 0};
    std::vector<int> steps;
    for (int n = 0; n <= gap; n += 4)
        steps.push_back(rising ? n : gap - n);
    return steps;
}

std::vector<StackMark> CutMarks(StackLayout layout, int cards, int cut, int gap, int width, int margin) {
    const int m = margin, w = width;
    std::vector<StackMark> marks;
    if (layout == StackLayout::FlatHorizontal) {
        // The red tips at c + 1 are on column cut + 81, the last one of the cut-off part once n is
        // 0.
        const int c = cut + 80;
        for (int i = -1; i <= 1; ++i) {
            marks.push_back({c + i, m + 20, MarkColor::Black});
            marks.push_back({c + i, m + w + 19, MarkColor::Black});
        }
        for (StackMark red :
             {StackMark{c + 1, m + 21}, StackMark{c + 1, m + 22}, StackMark{c, m + 21},
              StackMark{c + 1, m + w + 18}, StackMark{c + 1, m + w + 17}, StackMark{c, m + w + 18}}) {
            red.Color = MarkColor::Red;
            marks.push_back(red);
        }
        return marks;
    }
    // This row is the edge of the last card cut off, at the final step: its bottom row when
    // Standing, its first row in FlatVertical, where the part has moved by the whole gap.
    const int c = layout == StackLayout::Standing ? cut + 81 : cards - cut + gap + 3;
    for (int i = -1; i <= 1; ++i) {
        marks.push_back({m + 20, c + i, MarkColor::Black});
        marks.push_back({m + w + 19, c + i, MarkColor::Black});
    }
    for (StackMark red : {StackMark{m + 21, c}, StackMark{m + 22, c}, StackMark{m + 21, c - 1},
                          StackMark{m + w + 18, c}, StackMark{m + w + 17, c}, StackMark{m + w + 18, c - 1}}) {
        red.Color = MarkColor::Red;
        marks.push_back(red);
    }
    return marks;
}

std::optional<int> ClickedPosition(StackLayout layout, int cards, int x, int y) {
    int p = 0;
    switch (layout) {
        case StackLayout::FlatHorizontal:
            // The picture starts at pixel 2 and the top face takes 80, so the first card's edge is
            // pixel 82 and has 0 cards before it.
            p = x - 82;
            break;
        case StackLayout::Standing:
            p = y - 82;
            break;
        case StackLayout::FlatVertical:
            p = cards - y + 1;
            if (p < 1 || p > cards - 2) return std::nullopt;
            return p;
    }
    if (p + 1 < 1 || p + 1 > cards - 2) return std::nullopt;
    return p;
}

int PositionPixel(StackLayout layout, int cards, int v) {
    // With 312 cards, position 100 is pixel 182, or 213 in FlatVertical, where positions run
    // backwards.
    return layout == StackLayout::FlatVertical ? cards - v + 1 : v + 82;
}

CutVerdictMarks CutPracticeMarks(StackLayout layout, int cards, int aim, int tolerance, int width,
                                 int margin) {
    const int lo = std::max(1, aim - tolerance);
    const int hi = std::min(cards - 1, aim + tolerance);
    const int a = PositionPixel(layout, cards, lo);
    const int b = PositionPixel(layout, cards, hi);
    // FlatVertical reverses the ends, so they are sorted to keep the band's size positive. Aim 100
    // with tolerance 6 gives pixels 176 to 188 when Standing, a band of 13.
    const int from = std::min(a, b), to = std::max(a, b);
    const int across = margin + 25;
    const int span = width - 10;  // margin + 25 .. width + margin + 14
    const int line = PositionPixel(layout, cards, aim);
    CutVerdictMarks marks;
    if (layout == StackLayout::FlatHorizontal) {
        marks.Band = {from, across, to - from + 1, span};
        marks.Line = {line, across, 1, span};
    } else {
        marks.Band = {across, from, span, to - from + 1};
        marks.Line = {across, line, span, 1};
    }
    return marks;
}

StackVerdict JudgeCutPractice(std::optional<int> position, int aim, int tolerance, int shownNumber) {
    StackVerdict v;
    // A timeout keeps the defaults, wrong and red.
    if (!position) {
        v.Shown = std::to_string(shownNumber);
        return v;
    }
    const int miss = *position - aim;
    v.Shown = std::to_string(miss);
    v.Right = std::abs(miss) <= tolerance;
    v.Color = v.Right ? VerdictColor::Yellow : VerdictColor::Red;
    return v;
}

StackVerdict JudgeOtherCut(std::optional<std::string_view> typed, int target, int cards, bool fromBottom,
                           int tolerance) {
    StackVerdict v;
    if (!typed) {
        v.Shown = std::to_string(target);
        return v;
    }
    const int aim = fromBottom ? cards - target : target;
    // Text that does not parse counts as 0, so the verdict shows minus the aim.
    const double answer = ParseNumber<double>(*typed).value_or(0.0);
    const double rounded = std::nearbyint(answer);
    // A cut beyond 32 bits cannot be right; it is shown as typed.
    if (!std::isfinite(answer) || std::abs(rounded) > std::numeric_limits<std::int32_t>::max()) {
        v.Shown = std::string(TrimBlanks(*typed));
        return v;
    }
    // The range check above must come first, since converting an oversized double to an integer is
    // undefined. The sign tells the direction: 209 against an aim of 212 shows -3.
    const std::int64_t d = RoundHalfEven(answer) - aim;
    v.Shown = std::to_string(d);
    v.Right = std::llabs(d) <= tolerance;
    v.Color = d == 0 ? VerdictColor::Green : v.Right ? VerdictColor::Yellow : VerdictColor::Red;
    return v;
}

StackVerdict JudgeNickname(std::optional<std::string_view> typed, std::string_view nickname) {
    StackVerdict v;
    const std::string_view name = TrimBlanks(nickname);
    if (!typed) {
        v.Shown = std::string(name);
        return v;
    }
    std::string_view t = TrimBlanks(*typed);
    // Drops one leading line break, CR before LF; the answer is trimmed again later because this
    // can uncover blanks.
    if (!t.empty() && t.front() == '\r') t.remove_prefix(1);
    if (!t.empty() && t.front() == '\n') t.remove_prefix(1);
    std::string answer(t);
    std::erase(answer, '\r');
    v.Right = LowerCp1252(TrimBlanks(answer)) == LowerCp1252(name);
    v.Color = v.Right ? VerdictColor::Green : VerdictColor::Red;
    v.Shown = v.Right ? answer : std::string(name);
    return v;
}

std::string StackAccuracyText(int rounds, int errors) {
    if (rounds < 2) return "0%";
    return std::to_string(Round((1.0 - static_cast<double>(errors) / rounds) * 100.0)) + "%";
}

bool RunOver(int roundsDone, int roundsPerRun) {
    // With 25 rounds per run, 24 done gives 25 > 25 and goes on, while 25 done ends it.
    return roundsDone + 1 > roundsPerRun;
}

}  // namespace ovanta
