/*
 * Checks the rules behind the stack drills as plain function calls, with no window open. The
 * options tests take settings from a PlayerRecord through loading, packing and storing. The
 * remaining tests follow a round: geometry, target, drawing, click and verdict. Random draws go in
 * as numbers such as 0.99999, so both ends of a range can be pinned exactly. Drawing and clicking
 * must agree on which pixel row belongs to which card, so several tests check one against the
 * other. Each test builds its own values, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "drills/StackDrillOptions.h"
#include "drills/StackDrillRound.h"
#include "engine/Options.h"

namespace ovanta {
namespace {

// An untouched record must load as a usable set of options. The layout here is FlatVertical, while
// a word without layout bits unpacks to Standing, so the two starting points must not be mixed up.
TEST(StackDrillOptions, NewPlayerGetsTheDefaults) {
    PlayerRecord record;
    const StackDrillOptions o = LoadStackDrillOptions(record);
    EXPECT_EQ(o.Drill, StackDrillKind::CutPractice);
    EXPECT_FALSE(o.BySegment);
    EXPECT_EQ(o.TimerMode, 0);
    EXPECT_EQ(o.Layout, StackLayoutChoice::FlatVertical);
    EXPECT_EQ(o.Decks, 6);
    EXPECT_EQ(o.Speed, 50);
    EXPECT_EQ(o.SegmentSize, 13);
    EXPECT_EQ(o.Tolerance, 6);
    EXPECT_EQ(o.Rounds, 25);
    EXPECT_EQ(o.Thickness, 11);
}

// The six options set here account for the six bits of 37139: 32768 + 4096 + 256 + 16 + 2 + 1,
// that is bits 15, 12, 8, 4, 1 and 0. The value is above 32767, so a signed 16-bit field could not
// hold the word.
TEST(StackDrillOptions, WordRoundTripsWithItsBits) {
    StackDrillOptions o;
    o.Drill = StackDrillKind::Nicknames;
    o.TimerMode = 2;
    o.Layout = StackLayoutChoice::FlatHorizontal;
    o.BySegment = true;
    o.RandomLocations = true;
    o.NoAnimation = true;
    EXPECT_EQ(PackStackDrillOptions(o), 37139);
    // The comparison covers the whole struct. Decks, speed and the other numbers were left alone
    // in o, so it also demands that unpacking leaves them at their defaults.
    EXPECT_EQ(UnpackStackDrillOptions(37139), o);

    // Takes the choices the first word left out: the random layout, counting from the bottom and
    // adding one.
    StackDrillOptions other;
    other.Drill = StackDrillKind::OtherCut;
    other.TimerMode = 1;
    other.Layout = StackLayoutChoice::Random;
    other.FromBottom = true;
    other.AddOne = true;
    EXPECT_EQ(UnpackStackDrillOptions(PackStackDrillOptions(other)), other);
}

// Exclusive choices have one bit each, so a word can carry two of them or none. Bit 12 alone means
// by segment, as the round trip shows, and bit 13 overrides it.
TEST(StackDrillOptions, LaterBitOfAGroupWinsAndUnsetGroupsKeepTheirDesign) {
    // Bits 12 and 13 both set: "by Card" is popped last.
    EXPECT_FALSE(UnpackStackDrillOptions((1 << 12) | (1 << 13)).BySegment);
    // A word with only "Add 1": the layout keeps its design state.
    const StackDrillOptions o = UnpackStackDrillOptions(1 << 11);
    EXPECT_TRUE(o.AddOne);
    EXPECT_EQ(o.Layout, StackLayoutChoice::Standing);
}

// Two repair rules are at work. Decks outside 1 to 8 and thickness outside 1 to 25 fall back to
// their defaults, 6 and 11. Tolerance and segment size turn 0 into the default, but a value that
// is too large is cut to the maximum: 11 becomes 10 and 99 becomes 52.
TEST(StackDrillOptions, DamagedAndZeroSettingsAreBroughtIntoRange) {
    struct Case {
        std::int16_t Stored;
        int Field;  // 1 decks, 3 segment, 4 tolerance, 6 thickness
        int Expected;
    };
    const Case cases[] = {{0, 1, 6},   {9, 1, 6},   {-3, 1, 6}, {8, 1, 8},   {0, 4, 6},
                          {11, 4, 10}, {4, 4, 4},   {0, 3, 13}, {99, 3, 52}, {0, 6, 11},
                          {26, 6, 11}, {-1, 6, 11}, {25, 6, 25}};
    for (const Case& c : cases) {
        PlayerRecord record;
        auto& s = record.DrillSettings;
        // Points into the record of this pass, so the one assignment below damages just the
        // setting under test and the others keep their defaults.
        std::int16_t* field = c.Field == 1   ? &s.Track1
                              : c.Field == 3 ? &s.Track3
                              : c.Field == 4 ? &s.Track4
                                             : &s.Track6;
        *field = c.Stored;
        const StackDrillOptions o = LoadStackDrillOptions(record);
        const int got = c.Field == 1   ? o.Decks
                        : c.Field == 3 ? o.SegmentSize
                        : c.Field == 4 ? o.Tolerance
                                       : o.Thickness;
        EXPECT_EQ(got, c.Expected) << "field " << c.Field << " stored " << c.Stored;
    }
}

// Storing writes the zero as it is, but loading treats zero as not set. A tolerance of 0 therefore
// lasts only until the options are next loaded.
TEST(StackDrillOptions, ToleranceZeroComesBackAsSix) {
    PlayerRecord record;
    StackDrillOptions o;
    o.Tolerance = 0;
    StoreStackDrillOptions(o, record);
    EXPECT_EQ(record.DrillSettings.Track4, 0);
    EXPECT_EQ(LoadStackDrillOptions(record).Tolerance, 6);
}

// The limits depend on the timer mode, so the packed word has to be read before the speed can be
// clamped. In mode 2 a stored 5 rises to 10; in mode 0 a stored 500 drops to 100.
TEST(StackDrillOptions, SpeedIsClampedToTheTimerModesRange) {
    PlayerRecord record;
    record.TrackDrillOptions = PackStackDrillOptions(StackDrillOptions{.TimerMode = 2});
    record.DrillSettings.Track2 = 5;
    EXPECT_EQ(LoadStackDrillOptions(record).Speed, 10);
    record.TrackDrillOptions = PackStackDrillOptions(StackDrillOptions{});
    record.DrillSettings.Track2 = 500;
    EXPECT_EQ(LoadStackDrillOptions(record).Speed, 100);
}

// Cut practice offers the by-segment choice but not the animation switch, and the other cut is the
// reverse. The window disables controls by the same split.
TEST(StackDrillOptions, EnablingFollowsTheDrill) {
    EXPECT_TRUE(EnablingFor(StackDrillKind::CutPractice).BySegment);
    EXPECT_FALSE(EnablingFor(StackDrillKind::CutPractice).NoAnimation);
    EXPECT_FALSE(EnablingFor(StackDrillKind::OtherCut).BySegment);
    EXPECT_TRUE(EnablingFor(StackDrillKind::OtherCut).NoAnimation);
    EXPECT_FALSE(EnablingFor(StackDrillKind::Nicknames).CutOptions);
}

// All four rows fit width = 229 - 2 * thickness and margin = (203 - width) / 2. For thickness 11
// that gives 207 and -2. Width plus twice the margin stays 203, which keeps the stack centred, and
// a negative margin means it is wider than that.
TEST(StackGeometry, WidthAndMarginByThickness) {
    struct Case {
        int Thickness, Width, Margin;
    };
    for (const Case c : {Case{1, 227, -12}, Case{11, 207, -2}, Case{13, 203, 0}, Case{25, 179, 12}}) {
        EXPECT_EQ(StackWidth(c.Thickness), c.Width) << c.Thickness;
        EXPECT_EQ(StackMargin(c.Width), c.Margin) << c.Thickness;
    }
}

// Only the other cut opens a gap. With 8 decks it shrinks to 24 in an area up to 650 high, and one
// pixel more gives the full 48.
TEST(StackGeometry, CutGapAndPictureSize) {
    EXPECT_EQ(CutGapFor(StackDrillKind::CutPractice, 8, 600), 0);
    EXPECT_EQ(CutGapFor(StackDrillKind::OtherCut, 8, 650), 24);
    EXPECT_EQ(CutGapFor(StackDrillKind::OtherCut, 8, 651), 48);
    EXPECT_EQ(CutGapFor(StackDrillKind::OtherCut, 6, 600), 48);
    // The long side is cards + gap + 84: 416 + 24 + 84 = 524, and 312 + 48 + 84 = 444 when lying.
    // A nickname shows one card, so its size ignores layout, cards and gap.
    EXPECT_EQ(StackPictureSizeFor(StackDrillKind::OtherCut, StackLayout::Standing, 416, 24),
              (StackPictureSize{243, 524}));
    EXPECT_EQ(StackPictureSizeFor(StackDrillKind::OtherCut, StackLayout::FlatHorizontal, 312, 48),
              (StackPictureSize{444, 243}));
    EXPECT_EQ(StackPictureSizeFor(StackDrillKind::Nicknames, StackLayout::FlatHorizontal, 312, 48),
              (StackPictureSize{168, 230}));
}

// Expected holds the drawn number first and the target after the from-bottom and add-one steps
// second. By card the draw keeps 13 cards clear at both ends: 13 to 39 for one deck, 13 to 403 for
// eight. From the bottom, 13 becomes 52 - 13 = 39, and adding one makes it 40.
TEST(StackTargets, CutPracticeByCardAndBySegment) {
    struct Case {
        int Decks;
        bool BySegment;
        int Segment;
        bool FromBottom;
        bool AddOne;
        double R;
        StackTarget Expected;
    };
    const Case cases[] = {
        {1, false, 13, false, false, 0.0, {13, 13}},
        {1, false, 13, false, false, 0.99999, {39, 39}},
        {8, false, 13, false, false, 0.99999, {403, 403}},
        {1, false, 13, true, false, 0.0, {13, 39}},
        {1, false, 13, true, true, 0.0, {13, 40}},
        {1, true, 52, false, false, 0.4, {1, 1}},  // trunc(1 - 2) = -1: 1 - r
        {1, true, 52, false, false, 0.6, {0, 0}},
        {1, true, 30, false, false, 0.9, {1, 1}},  // trunc of (-1, 1) is 0
        {6, true, 13, false, false, 0.99999, {23, 23}},
        {6, true, 13, false, false, 0.0, {1, 1}},
        {6, true, 13, true, false, 4.0 / 22.0, {5, 19}},  // round(24 - 5)
    };
    // By segment, 6 decks in 13s make 312 / 13 = 24 segments. The span is 24 - 2 = 22, so a draw
    // of 0.99999 gives 1 + 21.99978, rounded to 23. With a single segment the span is -1, so 0.4
    // gives 0.6, rounded to 1, and 0.6 gives 0.4, rounded to 0: a target of zero can occur.
    for (const Case& c : cases) {
        StackDrillOptions o;
        o.Decks = c.Decks;
        o.BySegment = c.BySegment;
        o.SegmentSize = c.Segment;
        o.FromBottom = c.FromBottom;
        o.AddOne = c.AddOne;
        EXPECT_EQ(CutPracticeTarget(o, c.R), c.Expected) << c.Decks << " " << c.R;
    }
}

// Two decks give targets from 13 to 104 - 13 = 91. The extra one is added after the draw, so 92
// lies beyond the drawn range.
TEST(StackTargets, OtherCutAndNicknameCards) {
    StackDrillOptions o;
    o.Decks = 2;
    EXPECT_EQ(OtherCutTarget(o, 0.0).Target, 13);
    EXPECT_EQ(OtherCutTarget(o, 0.99999).Target, 91);
    o.AddOne = true;
    EXPECT_EQ(OtherCutTarget(o, 0.99999).Target, 92);
    EXPECT_EQ(NicknameCard(0.0), 1);
    // 1 + 52 * 0.5 = 27. The same sum for 0.9999 is 52.9948, which rounds to 53, one past the last
    // card, hence the cap.
    EXPECT_EQ(NicknameCard(0.5), 27);
    EXPECT_EQ(NicknameCard(0.9999), 52);  // 53 becomes 52
    EXPECT_EQ(ChooseStackLayout(StackLayoutChoice::Random, 0.2), StackLayout::FlatVertical);
    EXPECT_EQ(ChooseStackLayout(StackLayoutChoice::Random, 0.5), StackLayout::Standing);
    EXPECT_EQ(ChooseStackLayout(StackLayoutChoice::Random, 0.7), StackLayout::FlatHorizontal);
    // A fixed choice ignores the draw: 0.7 would have picked FlatHorizontal under Random.
    EXPECT_EQ(ChooseStackLayout(StackLayoutChoice::Standing, 0.7), StackLayout::Standing);
}

// Which upright row (of the shared picture, from 0) a destination row of a blit shows.
int UprightRowShown(const StackBlit& b, int destRow) {
    // Blits copy at their own size, so a step of one row in the destination is a step of one row
    // in the source.
    const int srcRow = b.Src.Top + (destRow - b.Dest.Top);
    // The turned picture holds the same rows upside down, so its last row is upright row 0.
    return b.Source == StackSource::Turned ? kStackPictureRows - 1 - srcRow : srcRow;
}

// Both vertical layouts must show card k at the same row of the upright picture, although they
// place it at opposite ends of the destination. The height is one row per card plus 80.
TEST(StackBlits, WholeStackPutsCardKWhereTheClicksLookForIt) {
    const int n = 104;
    for (StackLayout layout : {StackLayout::Standing, StackLayout::FlatVertical}) {
        const StackBlit b = WholeStackBlit(layout, n, 207, -2);
        EXPECT_EQ(b.Dest, (StackRect{17, 2, 208, n + 80}));
        for (int k : {1, 50, n}) {
            // Standing counts down from card 1 at row 82, just below the top face. Flat counts up
            // from the far end: with 104 cards, card 1 is at row 105 and card 104 at row 2.
            const int pixel = layout == StackLayout::Standing ? 81 + k : n + 2 - k;
            EXPECT_EQ(UprightRowShown(b, pixel), kStackPictureMargin + k - 1) << k;
        }
    }
    const StackBlit lying = WholeStackBlit(StackLayout::FlatHorizontal, n, 207, -2);
    EXPECT_EQ(lying.Source, StackSource::Lying);
    EXPECT_EQ(lying.Dest, (StackRect{2, 18, n + 80, 208}));
    EXPECT_EQ(lying.Src, (StackRect{0, 0, n + 80, kStackPictureDepth}));
}

// A frame is two blits: first the part that stays, then the t cards cut off together with their
// top face. The last argument shifts the second part while the gap opens.
TEST(StackBlits, OtherCutFramesFollowTheRowFormulas) {
    const int n = 312, t = 100, g = 48, w = 207, m = -2;
    const auto standing = CutStackFrame(StackLayout::Standing, n, t, g, w, m, 20);
    ASSERT_EQ(standing.size(), 2u);
    EXPECT_EQ(standing[0].Dest, (StackRect{17, t + g + 2, w + 1, n + 80 - t}));
    // With shift 20 this part covers rows 22 to 201, and the first one starts at row 150. They
    // overlap, so the order in the list matters: the part drawn second lies on top.
    EXPECT_EQ(standing[1].Dest, (StackRect{17, 22, w + 1, t + 80}));

    const auto flat = CutStackFrame(StackLayout::FlatVertical, n, t, g, w, m, 8);
    // First blit: row y shows upright row N - t + 79 - y counted from 1; our rows count from 0.
    EXPECT_EQ(UprightRowShown(flat[0], 2), n - t + 79 - 2 - 1);
    // The bottom row of the turned part ends exactly on the first row of the upright picture, so
    // no source row is left over or read past the edge.
    EXPECT_EQ(UprightRowShown(flat[0], flat[0].Dest.Top + flat[0].Dest.Height - 1), 0);
    // Second blit: row y shows upright row N + n + 83 - y.
    EXPECT_EQ(flat[1].Dest.Top, n - t + 8 + 3);
    // With shift 8 the second blit starts at row 212 + 8 + 3 = 223, which shows upright row 312 +
    // 8 + 83 - 223 - 1 = 179. Forty rows further down shows 139, so the rows run backwards without
    // a jump.
    for (int y : {flat[1].Dest.Top, flat[1].Dest.Top + 40})
        EXPECT_EQ(UprightRowShown(flat[1], y), n + 8 + 83 - y - 1) << y;

    // The row formulas of the standing layout apply to columns here. The side across the stack is
    // w, not the w + 1 used for the standing frames.
    const auto lying = CutStackFrame(StackLayout::FlatHorizontal, n, t, g, w, m, 0);
    EXPECT_EQ(lying[0].Dest, (StackRect{t + g + 2, 18, n + 80 - t, w}));
    EXPECT_EQ(lying[1].Dest, (StackRect{2, 18, t + 80, w}));
}

// Shifts move in steps of 4, and the last one is the resting place: 0 for Standing and the full
// gap for FlatVertical. Without animation only that last shift remains, so the final picture is
// the same either way.
TEST(StackBlits, AnimationStepsAndMarks) {
    EXPECT_EQ(CutAnimationSteps(StackLayout::Standing, 8, false), (std::vector<int>{8, 4, 0}));
    EXPECT_EQ(CutAnimationSteps(StackLayout::FlatVertical, 8, false), (std::vector<int>{0, 4, 8}));
    EXPECT_EQ(CutAnimationSteps(StackLayout::FlatVertical, 48, true), (std::vector<int>{48}));
    EXPECT_EQ(CutAnimationSteps(StackLayout::FlatHorizontal, 0, true), (std::vector<int>{0}));

    // Left and right marks sit at 20 + margin = 18 and 18 + width - 1 = 224, on row t + 80 = 180.
    // Mark 6 is the red partner of mark 0, one pixel further right and down.
    const auto standing = CutMarks(StackLayout::Standing, 312, 100, 48, 207, -2);
    ASSERT_EQ(standing.size(), 12u);
    EXPECT_EQ(standing[0], (StackMark{18, 180, MarkColor::Black}));
    EXPECT_EQ(standing[1], (StackMark{224, 180, MarkColor::Black}));
    EXPECT_EQ(standing[6], (StackMark{19, 181, MarkColor::Red}));
    const auto flat = CutMarks(StackLayout::FlatVertical, 312, 100, 48, 207, -2);
    // The resting gap counts here: 212 + 48 + 3 = 263, the top row of the cut part once the
    // animation has ended.
    EXPECT_EQ(flat[2], (StackMark{18, 312 - 100 + 48 + 3, MarkColor::Black}));
    const auto lying = CutMarks(StackLayout::FlatHorizontal, 312, 100, 48, 207, -2);
    EXPECT_EQ(lying[0], (StackMark{179, 18, MarkColor::Black}));
    EXPECT_EQ(lying[6], (StackMark{181, 19, MarkColor::Red}));
}

// A position is the number of cards before the clicked one. Standing row 95 is card 95 - 81 = 14,
// so 13 cards lie above it; flat row 40 gives 53 - 40 = 13. The ends differ by layout: lying
// accepts positions 0 to 49 here, while flat gives nothing at row 53, where the sum would be 0.
TEST(StackClicks, PositionsAndIgnoredClicks) {
    struct Case {
        StackLayout Layout;
        int X, Y;
        std::optional<int> Expected;
    };
    const int n = 52;
    const Case cases[] = {
        {StackLayout::FlatHorizontal, 81, 100, std::nullopt},  // the top face
        {StackLayout::FlatHorizontal, 82, 100, 0},
        {StackLayout::FlatHorizontal, 131, 100, 49},
        {StackLayout::FlatHorizontal, 132, 100, std::nullopt},
        {StackLayout::Standing, 100, 1, std::nullopt},  // the margin
        {StackLayout::Standing, 100, 95, 13},
        {StackLayout::FlatVertical, 100, 40, 13},
        {StackLayout::FlatVertical, 100, 53, std::nullopt},
        {StackLayout::FlatVertical, 100, 3, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClickedPosition(c.Layout, n, c.X, c.Y), c.Expected) << c.X << "," << c.Y;
    // The mark of a position is where a click gives that position back.
    for (StackLayout layout :
         {StackLayout::Standing, StackLayout::FlatVertical, StackLayout::FlatHorizontal}) {
        // Drawing the marks and reading the clicks must stay inverse to each other, or a click on
        // the shown answer would be judged as off.
        const int px = PositionPixel(layout, n, 20);
        const bool columns = layout == StackLayout::FlatHorizontal;
        EXPECT_EQ(ClickedPosition(layout, n, columns ? px : 100, columns ? 100 : px), 20);
    }
}

// The tolerance includes its edge: 34 is 6 away from 40 and right, 47 is 7 away and wrong. A miss
// shows its distance, a timeout shows the answer instead.
TEST(StackVerdicts, CutPracticeBandAndMiss) {
    const StackVerdict exact = JudgeCutPractice(40, 40, 6, 40);
    EXPECT_TRUE(exact.Right);
    EXPECT_EQ(exact.Color, VerdictColor::Yellow);
    EXPECT_EQ(exact.Shown, "0");
    const StackVerdict far = JudgeCutPractice(47, 40, 6, 40);
    EXPECT_FALSE(far.Right);
    EXPECT_EQ(far.Shown, "7");
    EXPECT_TRUE(JudgeCutPractice(34, 40, 6, 40).Right);
    const StackVerdict timeout = JudgeCutPractice(std::nullopt, 40, 6, 40);
    EXPECT_FALSE(timeout.Right);
    EXPECT_EQ(timeout.Shown, "40");

    // Near the top the band starts at position 1.
    const CutVerdictMarks marks = CutPracticeMarks(StackLayout::Standing, 312, 3, 6, 207, -2);
    // Target 3 with tolerance 6 would reach from -3 to 9. Cut at 1, the band covers positions 1 to
    // 9, rows 83 to 91, which makes 9 rows. The line is at 82 + 3 = 85.
    EXPECT_EQ(marks.Band, (StackRect{23, 83, 197, 9}));
    EXPECT_EQ(marks.Line, (StackRect{23, 85, 197, 1}));
    // At the other end 50 + 6 = 56 is cut to 51, and position 51 of 52 in the flat layout is row
    // 2.
    const CutVerdictMarks flat = CutPracticeMarks(StackLayout::FlatVertical, 52, 50, 6, 207, -2);
    EXPECT_EQ(flat.Band.Top, 52 - 51 + 1);  // clamped to N - 1
}

// The answer is typed, so text has to be dealt with too. Text that is no number counts as 0,
// giving 0 - 20 = -20. A number too large for the range is wrong and shown back as typed. Green
// means exact, yellow within the tolerance of 6.
TEST(StackVerdicts, OtherCut) {
    struct Case {
        const char* Typed;  // nullptr: timeout
        bool FromBottom;
        bool Right;
        VerdictColor Color;
        const char* Shown;
    };
    const Case cases[] = {
        {"20.5", false, true, VerdictColor::Green, "0"},  // half to even
        {"abc", false, false, VerdictColor::Red, "-20"},
        {"24", false, true, VerdictColor::Yellow, "4"},
        {"27", false, false, VerdictColor::Red, "7"},
        {"84", true, true, VerdictColor::Green, "0"},  // 104 - 20 from the bottom
        {"99999999999", false, false, VerdictColor::Red, "99999999999"},
        {nullptr, true, false, VerdictColor::Red, "20"},
    };
    for (const Case& c : cases) {
        // The null check has to come first, because a string_view must not be built from a null
        // pointer.
        const auto typed = c.Typed ? std::optional<std::string_view>(c.Typed) : std::nullopt;
        // The target goes in counted from the top, also when the player counts from the bottom: 84
        // typed is 104 - 84 = 20. The timeout row shows 20, not 84.
        const StackVerdict v = JudgeOtherCut(typed, 20, 104, c.FromBottom, 6);
        EXPECT_EQ(v.Right, c.Right) << (c.Typed ? c.Typed : "timeout");
        EXPECT_EQ(v.Color, c.Color) << (c.Typed ? c.Typed : "timeout");
        EXPECT_EQ(v.Shown, c.Shown) << (c.Typed ? c.Typed : "timeout");
    }
}

// Blanks and line ends around either text are dropped and case is ignored, so a blank entry
// matches a blank nickname. The accented pair differs in its second UTF-8 byte, which folding of
// plain ASCII letters would not bridge. The name shown after a miss is trimmed as well.
TEST(StackVerdicts, Nicknames) {
    EXPECT_TRUE(JudgeNickname("  KISS ", "kiss").Right);
    EXPECT_TRUE(JudgeNickname("\r\nkiss", "Kiss").Right);
    EXPECT_TRUE(JudgeNickname("", "    ").Right);
    EXPECT_TRUE(JudgeNickname("   ", "").Right);
    EXPECT_TRUE(JudgeNickname("\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9").Right);  // accented
    const StackVerdict wrong = JudgeNickname("kis", " kiss ");
    EXPECT_FALSE(wrong.Right);
    EXPECT_EQ(wrong.Shown, "kiss");
    const StackVerdict timeout = JudgeNickname(std::nullopt, " kiss ");
    EXPECT_FALSE(timeout.Right);
    EXPECT_EQ(timeout.Shown, "kiss");
}

// The arguments are rounds and errors. A run is over once the finished rounds reach the limit, so
// a limit of zero or less still allows one round.
TEST(StackVerdicts, AccuracyTextAndRunEnd) {
    EXPECT_EQ(StackAccuracyText(1, 1), "0%");
    EXPECT_EQ(StackAccuracyText(2, 0), "100%");
    EXPECT_EQ(StackAccuracyText(2, 1), "50%");
    EXPECT_EQ(StackAccuracyText(2, 2), "0%");
    EXPECT_FALSE(RunOver(24, 25));
    EXPECT_TRUE(RunOver(25, 25));
    EXPECT_TRUE(RunOver(1, 0));
    EXPECT_TRUE(RunOver(1, -4));
}

}  // namespace
}  // namespace ovanta
