/*
 * Checks the depth drill's rules as plain functions, with no frame, clock or window. Options come
 * from a player record, where choices are packed into one word and bad values are brought into
 * range. The options build a pad of answer buttons, and the same options and pad then give a
 * question, whose placed cells decide what a click means. A pad built from other options would put
 * the answer in the wrong place, so the two must be kept together. Random numbers are passed in as
 * a function, which lets a test fix the question it gets.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "base/Random.h"
#include "drills/DepthOptions.h"
#include "drills/DepthPad.h"
#include "drills/DepthQuestion.h"
#include "drills/DepthScreen.h"

namespace ovanta {
namespace {

// A blank record must load as the same options a new object has, so the loading rules and the
// member defaults have to be changed together.
TEST(DepthOptions, NewPlayerDefaults) {
    const DepthDrillOptions o = LoadDepthOptions(PlayerRecord{}, OfferedAceDrills(-10, -10));
    EXPECT_EQ(o, DepthDrillOptions{});  // Decks Left, Exact, Full Deck, Dealt, Auto, Frozen, 4, 10, 50
}

TEST(DepthOptions, WordBitsAndRoundTrip) {
    DepthDrillOptions o;
    // The word has one set bit for each of six groups of choices. Within a group, a higher choice
    // lies on a lower bit: sub-drill 0 is bit 13 and sub-drill 5 is bit 13 - 5 = 8.
    EXPECT_EQ(PackDepthOptions(o), (1 << 21) | (1 << 19) | (1 << 16) | (1 << 13) | (1 << 4) | (1 << 1));
    o.SubDrill = static_cast<int>(DepthDrill::QuarterDecksLeft);
    o.ShowAces = 1;
    o.Position = 1;
    o.Accuracy = 2;
    o.Resolution = 2;
    o.TimerMode = 1;
    const std::int32_t word = PackDepthOptions(o);
    EXPECT_EQ(word, (1 << 20) | (1 << 17) | (1 << 14) | (1 << 5) | (1 << 3) | (1 << 0));
    // Decks, speed and rounds are not in the word but in record fields of their own. The round
    // trip compares equal because this object still has their defaults.
    EXPECT_EQ(UnpackDepthOptions(word), o);
    // Two bits of one group: the higher one is restored last and wins.
    EXPECT_EQ(UnpackDepthOptions((1 << 13) | (1 << 5)).SubDrill, 0);
}

TEST(DepthOptions, BadRecordValues) {
    struct Case {
        std::int16_t Decks, Speed, Rounds;
        std::int32_t Word;
        int WantDecks, WantSpeed, WantRounds, WantResolution;
    };
    // A speed of 0 counts as unset and gives 10, while -3 is raised to the lowest speed, 5. Rounds
    // of 0 or less give 50, but 3 is kept. In the last two rows the deck count also forces a finer
    // resolution, as "Full Deck" needs at least three decks.
    const Case cases[] = {
        {0, 0, 0, 0, 4, 10, 50, 0},
        {99, -3, -7, 0, 8, 5, 50, 0},
        {1, 500, 3, 0, 1, 100, 3, 2},       // 1 deck: "Quarter"
        {2, 500, 3, 1 << 3, 2, 400, 3, 1},  // Count Down's range; 2 decks: "Half Deck"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Decks);
        PlayerRecord r;
        r.DrillSettings.Depth1 = c.Decks;
        r.DrillSettings.Depth2 = c.Speed;
        r.DrillSettings.Depth3 = c.Rounds;
        r.DepthOptions = c.Word;
        const DepthDrillOptions o = LoadDepthOptions(r, {});
        EXPECT_EQ(o.Decks, c.WantDecks);
        EXPECT_EQ(o.Speed, c.WantSpeed);
        EXPECT_EQ(o.AutoRounds, c.WantRounds);
        EXPECT_EQ(o.Resolution, c.WantResolution);
    }
}

TEST(DepthOptions, AceSubDrillsByTags) {
    struct Case {
        int Ace, Ten;
        bool Play, Bet, Insure;
    };
    // A ten tag of 0 offers none of the three drills. With a counted ten, an ace that counts as
    // well offers play and insurance, and an ace tag of 0 offers the bet drill instead.
    const Case cases[] = {
        {-10, -10, true, false, true}, {0, -10, false, true, false}, {-10, 0, false, false, false}};
    for (const Case& c : cases) {
        const AceDrillsOffered o = OfferedAceDrills(c.Ace, c.Ten);
        EXPECT_EQ(o.Play, c.Play);
        EXPECT_EQ(o.Bet, c.Bet);
        EXPECT_EQ(o.Insure, c.Insure);
    }
    // A chosen sub-drill that is not offered gives way to "Decks Left".
    PlayerRecord r;
    r.DepthOptions = 1 << 8;  // "Ace Bet Delta"
    // The same stored choice is kept with an ace tag of 0 and dropped with -10, so a change of
    // strategy alone can change the sub-drill that is loaded.
    EXPECT_EQ(LoadDepthOptions(r, OfferedAceDrills(0, -10)).SubDrill, 5);
    EXPECT_EQ(LoadDepthOptions(r, OfferedAceDrills(-10, -10)).SubDrill, 0);
}

TEST(DepthOptions, DecksRules) {
    DepthDrillOptions o;
    // The setting changed last wins and the other one gives way: setting the decks refines the
    // resolution, while choosing a resolution or an accuracy raises the decks.
    SetDepthDecks(o, 2);
    EXPECT_EQ(o.Resolution, 1);  // Full Deck at 2 decks: Half Deck
    SetDepthDecks(o, 1);
    EXPECT_EQ(o.Resolution, 2);  // 1 deck: Quarter
    SetDepthDecks(o, 2);
    EXPECT_EQ(o.Resolution, 2);  // Quarter stays
    ChooseResolution(o, 0);
    EXPECT_EQ(o.Decks, 3);  // Full Deck needs three decks
    // Writes the fields directly, past the rules, to get the starting state for the next choice.
    o.Decks = 1;
    o.Resolution = 2;
    ChooseResolution(o, 1);
    EXPECT_EQ(o.Decks, 2);
    o.Decks = 1;
    ChooseAccuracy(o, 0);
    EXPECT_EQ(o.Decks, 2);  // Exact needs two decks
    // 5 is the lowest speed in timer mode 0, but mode 2 starts at 10, so changing the mode must
    // raise it.
    o.Speed = 5;
    ChooseTimerMode(o, 2);
    EXPECT_EQ(o.Speed, 10);
}

TEST(DepthOptions, AutoBox) {
    EXPECT_EQ(ReadAutoBox("").Rounds, 50);
    EXPECT_TRUE(ReadAutoBox("").Numeric);
    EXPECT_FALSE(ReadAutoBox("abc").Numeric);
    EXPECT_EQ(ReadAutoBox("3").Rounds, 3);
    // 32767 is the largest value of a 16-bit field, which is how the record stores the rounds. A
    // typed -5 gives 1, unlike a negative number in a record, which falls back to 50.
    EXPECT_EQ(ReadAutoBox("99999").Rounds, 32767);
    EXPECT_EQ(ReadAutoBox("-5").Rounds, 1);
}

using Rows = std::vector<std::vector<std::string>>;  // "-" for no button

// Turns a pad into text rows for comparing. A missing button shows as "-" in the first column, or
// in any column at quarter resolution; elsewhere it is left out, since coarser pads leave whole
// columns unused.
Rows PadText(const DepthPad& pad) {
    Rows rows;
    for (int i = 0; i < pad.Rows; ++i) {
        std::vector<std::string> row;
        for (int j = 0; j < kDepthPadColumns; ++j)
            if (pad.Drawn[i][j])
                row.push_back(pad.Labels[i][j]);
            else if (j == 0 || pad.Resolution == 2)
                row.push_back("-");
        rows.push_back(row);
    }
    return rows;
}

// Leaves accuracy, timer and the other choices at their defaults, and sets the decks and
// resolution directly, so even a pair the choosing rules would change can be tested.
DepthDrillOptions Options(DepthDrill drill, int decks, int resolution) {
    DepthDrillOptions o;
    o.SubDrill = static_cast<int>(drill);
    o.Decks = decks;
    o.Resolution = resolution;
    return o;
}

TEST(DepthPadBuild, Labels) {
    struct Case {
        DepthDrill Drill;
        int Decks, Resolution;
        Rows Want;
    };
    // A cell stands for a number of quarter decks left: four for each row below it, plus its
    // column. The bottom left cell would mean 0 and has no button. For aces dealt with two decks
    // the label is 8 minus that number, so the top row, 4 to 7 quarters, reads 4, 3, 2, 1.
    const Case cases[] = {
        {DepthDrill::DecksLeft, 4, 0, {{"3"}, {"2"}, {"1"}, {"-"}}},
        {DepthDrill::DecksLeft,
         4,
         2,
         {{"3", "3¼", "3½", "3¾"}, {"2", "2¼", "2½", "2¾"}, {"1", "1¼", "1½", "1¾"}, {"-", "¼", "½", "¾"}}},
        {DepthDrill::HalfDecksLeft, 4, 1, {{"6", "7"}, {"4", "5"}, {"2", "3"}, {"-", "1"}}},
        {DepthDrill::HalfDecksLeft,
         4,
         2,
         {{"6", "6½", "7", "7½"}, {"4", "4½", "5", "5½"}, {"2", "2½", "3", "3½"}, {"-", "½", "1", "1½"}}},
        {DepthDrill::AcesDealtNorm, 2, 2, {{"4", "3", "2", "1"}, {"-", "7", "6", "5"}}},
        {DepthDrill::QuarterDecksLeft, 2, 2, {{"4", "5", "6", "7"}, {"-", "1", "2", "3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Drill) * 100 + c.Decks * 10 + c.Resolution);
        EXPECT_EQ(PadText(BuildDepthPad(Options(c.Drill, c.Decks, c.Resolution), -10, false)), c.Want);
    }
}

// The pad ends at the last button drawn: "Full Deck" has no button in its last row, so that row is
// no part of the pad; a one-deck "Full Deck" pad has no button at all.
TEST(DepthPadBuild, PadEndsAtItsLastButton) {
    struct Case {
        DepthDrill Drill;
        int Decks, Resolution, Width, Height;
    };
    // A button is 42 wide and 34 high. Four decks at "Full Deck" draw three rows, 3 * 34 = 102.
    // "Half Deck" uses columns 0 and 2, so it is 126 wide, and it has a button in the last row,
    // which makes it 136 high.
    const Case cases[] = {
        {DepthDrill::DecksLeft, 4, 0, 42, 102},  {DepthDrill::DecksLeft, 4, 1, 126, 136},
        {DepthDrill::DecksLeft, 4, 2, 168, 136}, {DepthDrill::AcePlayDelta, 3, 0, 42, 170},
        {DepthDrill::DecksLeft, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Drill) * 100 + c.Decks * 10 + c.Resolution);
        const DepthPad pad = BuildDepthPad(Options(c.Drill, c.Decks, c.Resolution), -10, false);
        EXPECT_EQ(pad.Width(), c.Width);
        EXPECT_EQ(pad.Height(), c.Height);
    }
}

TEST(DepthPadBuild, AceDeltaPads) {
    struct Case {
        DepthDrill Drill;
        const char* TopLeft;
    };
    for (const Case& c : {Case{DepthDrill::AcePlayDelta, "20"}, Case{DepthDrill::AceBetDelta, "-20"},
                          Case{DepthDrill::AceInsureDelta, "40"}}) {
        const DepthPad pad = BuildDepthPad(Options(c.Drill, 6, 0), -10, false);
        // Ace delta pads have two rows for each deck, so that they reach to both sides of zero.
        // Six decks put the 0 in row 5; with 4 a row for play, the top left is 5 * 4 = 20. The bet
        // drill has the opposite sign and insurance twice the size.
        EXPECT_EQ(pad.Rows, 12);
        EXPECT_EQ(pad.Labels[0][0], c.TopLeft);
        EXPECT_EQ(pad.Labels[5][0], "0");
    }
    // Eight decks: 16 rows, cut to 12 (6 decks) on the smallest drill area.
    EXPECT_EQ(BuildDepthPad(Options(DepthDrill::AceBetDelta, 8, 0), -10, false).Rows, 16);
    const DepthPad small = BuildDepthPad(Options(DepthDrill::AceBetDelta, 8, 0), -10, true);
    EXPECT_EQ(small.Rows, 12);
    EXPECT_EQ(small.PadDecks, 6);
    // A half-point ten tag: decimals where needed; the kept label is four characters.
    const DepthPad half = BuildDepthPad(Options(DepthDrill::AceInsureDelta, 8, 2), 15, false);
    // With eight decks the 0 is in row 7, so row 0, column 1 is 7 * 4 + 1 = 29 steps from it. A
    // ten tag of 15 counts 1.5, which gives 29 * 1.5 = 43.5 for play and double that, 87, for
    // insurance.
    EXPECT_EQ(half.Labels[0][1], "87");
    EXPECT_EQ(BuildDepthPad(Options(DepthDrill::AcePlayDelta, 8, 2), 15, false).Labels[0][1], "43.5");
    EXPECT_EQ(KeptLabel("-10.5"), "-10.");
    EXPECT_EQ(KeptLabel("3¾"), "3¾");
}

TEST(DepthPadClicks, RightNearWrongAndIgnored) {
    // 4 decks, "Quarter", answer 7 (1¾ decks left): row 2, column 3.
    const DepthPad pad = BuildDepthPad(Options(DepthDrill::DecksLeft, 4, 2), -10, false);
    struct Case {
        int Accuracy, X, Y;
        bool TimeOut;
        DepthClick Want;
    };
    // The right button covers x 126 to 167 and y 68 to 101. Nearness goes by value, not by place:
    // the click at (0, 34) hits 8 quarters and is near 7, though it is at the other end of the row
    // above. With accuracy 2, 5 is still near but 4 is wrong. A spot without a button is ignored,
    // while a time-out is wrong wherever the click is.
    const Case cases[] = {
        {0, 126, 68, false, DepthClick::Right},  {0, 167, 101, false, DepthClick::Right},
        {0, 125, 68, false, DepthClick::Wrong},  {1, 125, 68, false, DepthClick::Near},
        {1, 0, 34, false, DepthClick::Near},     {1, 83, 68, false, DepthClick::Wrong},
        {2, 83, 68, false, DepthClick::Near},    {2, 0, 68, false, DepthClick::Wrong},
        {2, 0, 102, false, DepthClick::Ignored}, {2, 168, 68, false, DepthClick::Ignored},
        {2, -1, -1, true, DepthClick::Wrong},    {0, 126, 102, false, DepthClick::Wrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Accuracy * 100000 + c.X * 1000 + c.Y);
        const DepthAnswerCells cells = PlaceDepthAnswer(pad, 7, c.Accuracy);
        EXPECT_EQ(JudgeDepthClick(pad, cells, c.X, c.Y, c.TimeOut), c.Want);
    }
    // A cleared (paused) pad takes no click.
    EXPECT_EQ(JudgeDepthClick(pad, PlaceDepthAnswer(pad, 7, 2), 126, 68, false, true), DepthClick::Ignored);
    // The right button covers only its own pixels: the edge of its right-hand neighbour is wrong.
    const DepthAnswerCells six = PlaceDepthAnswer(pad, 6, 0);
    EXPECT_EQ(JudgeDepthClick(pad, six, 126, 68, false), DepthClick::Wrong);
    EXPECT_EQ(JudgeDepthClick(pad, six, 84, 68, false), DepthClick::Right);
}

// Gives out fixed fractions in place of random ones. The function has its own copy of the list and
// uses it up, so it must hold at least as many values as the question draws; calling front on an
// empty deque is undefined.
std::function<double()> Sequence(std::deque<double> values) {
    return [values]() mutable {
        const double v = values.front();
        values.pop_front();
        return v;
    };
}

TEST(DepthQuestions, WorkedCases) {
    DepthDrillOptions o = Options(DepthDrill::DecksLeft, 6, 1);
    o.Accuracy = 1;
    DepthPad pad = BuildDepthPad(o, -10, false);
    // Six decks at "Half Deck" have the answers 1 to 11. 0.6 * 11 = 6.6, cut to 6 and plus 1,
    // gives 7 halves, or 3½ decks, in row 2, column 2.
    DepthQuestion q = NextDepthQuestion(o, pad, 0, Sequence({0.6}));
    EXPECT_EQ(q.Left, 7);
    EXPECT_EQ(q.Cells.X[0], 84);
    EXPECT_EQ(q.Cells.Y[0], 68);
    EXPECT_EQ(pad.Labels[2][2], "3½");
    EXPECT_EQ(q.Cells.X[1], kNoCell);
    EXPECT_EQ((std::pair{q.Cells.X[3], q.Cells.Y[3]}), (std::pair{0, 34}));  // "4"
    EXPECT_EQ((std::pair{q.Cells.X[4], q.Cells.Y[4]}), (std::pair{0, 68}));  // "3"
    // The picture shows the 2.5 decks already dealt, at 12.5 percent a deck, so 100 - 31.25 =
    // 68.75 percent stays empty.
    EXPECT_DOUBLE_EQ(q.EmptyPercent, 68.75);

    o = Options(DepthDrill::AceBetDelta, 4, 2);
    o.ShowAces = 1;
    pad = BuildDepthPad(o, -10, false);
    // The first number gives 6 quarters left and the second the aces. Nine of the 16 aces are left
    // where 6 would be normal, so the answer is 9 - 6 = 3. Seen from the other side, 16 - 9 = 7
    // have been dealt, which is the count shown when ShowAces is 0.
    q = NextDepthQuestion(o, pad, 0, Sequence({0.35, 0.55}));
    EXPECT_EQ(q.Left, 6);
    EXPECT_EQ(q.CountText, "Aces: 9");
    EXPECT_EQ(q.AnswerUnits, 13);
    EXPECT_EQ(q.Cells.X[0], 42);
    EXPECT_EQ(q.Cells.Y[0], 136);
    EXPECT_EQ(pad.Labels[4][1], "3");
    o.ShowAces = 0;
    EXPECT_EQ(NextDepthQuestion(o, pad, 0, Sequence({0.35, 0.55})).CountText, "Aces: 7");
}

TEST(DepthQuestions, NeverRepeatsAndStaysOnThePad) {
    RandomEngine random(7);
    auto uniform = [&] { return random.Rnd(); };
    struct Case {
        DepthDrill Drill;
        int Decks, Resolution;
        bool Small;
    };
    const Case cases[] = {
        {DepthDrill::DecksLeft, 1, 2, false},   {DepthDrill::HalfDecksLeft, 5, 1, false},
        {DepthDrill::AcePlayDelta, 8, 0, true}, {DepthDrill::AceInsureDelta, 7, 2, true},
        {DepthDrill::AceBetDelta, 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Drill) * 100 + c.Decks * 10 + c.Resolution);
        const DepthDrillOptions o = Options(c.Drill, c.Decks, c.Resolution);
        const DepthPad pad = BuildDepthPad(o, -10, c.Small);
        // No button stands for 0, so starting from 0 excludes no answer from the first question.
        int last = 0;
        std::set<int> seen;
        for (int n = 0; n < 300; ++n) {
            const DepthQuestion q = NextDepthQuestion(o, pad, last, uniform);
            ASSERT_NE(q.AnswerUnits, last);
            // Dividing by the button size turns the pixel position back into row and column, which
            // checks that the answer lies on a button that is really drawn.
            ASSERT_TRUE(pad.HasButton(q.Cells.Y[0] / kDepthButtonHeight, q.Cells.X[0] / kDepthButtonWidth));
            if (c.Resolution == 1) {
                ASSERT_TRUE(q.Cells.X[0] == 0 || q.Cells.X[0] == 84);
            }
            if (q.Aces && c.Resolution == 0) {
                // The number starts after the six characters of "Aces: ". At "Full Deck" the decks
                // left and the answer both go in whole rows of four, so the aces shown must be a
                // multiple of four too.
                ASSERT_EQ(std::stoi(q.CountText.substr(6)) % 4, 0);
            }
            // The bounds are strict because a question has neither all the cards dealt nor none.
            // With three decks, more than 12.5 * 5 = 62.5 percent must stay empty.
            ASSERT_GT(q.EmptyPercent, 12.5 * (8 - c.Decks));
            ASSERT_LT(q.EmptyPercent, 100.0);
            last = q.AnswerUnits;
            seen.insert(last);
        }
        if (c.Decks == 1) {
            // One deck at "Quarter" has just three answers. All of them must turn up, so avoiding
            // a repeat may not shut one out for good.
            EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
        }
    }
}

}  // namespace
}  // namespace ovanta

namespace ovanta {
namespace {

TEST(DepthScreen, FrozenCentresRandomStaysAbove97AndAHalfPercent) {
    DepthScreenInputs in;
    in.AreaWidth = 1000;
    in.AreaHeight = 700;
    in.PadWidth = 180;
    in.PictureHeight = 294;
    const DepthScreenPlaces frozen = PlaceDepthScreen(in);
    EXPECT_EQ(frozen.picBox.Top, 201);  // (700 - 294 - 4) / 2
    // The width left over, 1000 - 180 - 293 = 527, is split into three gaps of 175, and 3 more is
    // taken off, so the box starts at 172. Integer division drops the remainder.
    EXPECT_EQ(frozen.picBox.Left, (1000 - 180 - 293) / 3 - 2 - 1);
    EXPECT_EQ(frozen.destpic.Top, 203);
    // The count is lined up on the right, ending 2 pixels inside the box. When nothing is drawn it
    // starts 2 pixels inside the left edge instead, as the last check shows.
    EXPECT_EQ(frozen.CountLeft + in.CountWidth, frozen.picBox.Left + frozen.picBox.Width - 2);
    in.RandomPosition = true;
    in.R = 0.99999;
    // The free height is 700 - 294 - 4 = 402, of which 97.5 percent is 391.95. The extra 1 leaves
    // room for rounding.
    EXPECT_LE(PlaceDepthScreen(in).picBox.Top, static_cast<int>(0.975 * 402) + 1);
    in.R = 0;
    EXPECT_EQ(PlaceDepthScreen(in).picBox.Top, 0);
    in.Drawn = false;
    EXPECT_EQ(PlaceDepthScreen(in).CountLeft, PlaceDepthScreen(in).picBox.Left + 2);
}

}  // namespace
}  // namespace ovanta
