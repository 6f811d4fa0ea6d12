/*
 * Checks the way from a count to a scored answer. PadForInput picks a grid for the input mode,
 * PlaceAnswer scrolls that grid until the count is on it and returns the pixel positions that
 * count as right or near, and the judges compare a click or typed text with that result.
 * DrillScore then turns the verdicts into rounds and errors. PlaceAnswer changes the pad it is
 * given, so cell values have to be read from that same pad afterwards.
 */
#include <vector>
#include "drills/DrillAnswers.h"

#include <gtest/gtest.h>

namespace ovanta {
namespace {

TEST(AnswerPad, GridAndMiddleFollowTheInputMode) {
    struct Case {
        DrillInput Mode;
        int Keys, Rows, Columns, Middle, Lowest;
    };
    const Case cases[] = {
        {DrillInput::Mouse, 0, 8, 4, 16, -15},    {DrillInput::Numeric, 0, 8, 4, 16, -15},
        {DrillInput::NumPad, 0, 3, 3, 4, -3},     {DrillInput::CustomKeys, 3, 1, 3, 2, -1},
        {DrillInput::CustomKeys, 5, 1, 5, 2, -1}, {DrillInput::CustomKeys, 6, 1, 6, 2, -1},  // 2.5 to even
    };
    for (const auto& c : cases) {
        const AnswerPad pad = PadForInput(c.Mode, c.Keys);
        EXPECT_EQ(pad.Rows, c.Rows);
        EXPECT_EQ(pad.Columns, c.Columns);
        EXPECT_EQ(pad.Middle(), c.Middle);
        // The lowest value is 1 less the middle in each row: 1 - 16 = -15 on the mouse pad, 1 - 4
        // = -3 on the number pad, 1 - 2 = -1 on the custom keys.
        EXPECT_EQ(pad.ValueAt(0), c.Lowest);
    }
}

TEST(PlaceAnswer, ScrollsThePadUntilTheAnswerIsOnShow) {
    struct Case {
        DrillInput Mode;
        double Count;
        int Offset;
    };
    // The mouse pad shows -15 to 16, so 20 needs one scroll of 16, which shows 1 to 32. The number
    // pad shows -3 to 5; for -10 one scroll of six reaches down to -9, so a second is needed and
    // the offset is -12. Five custom keys show -1 to 3, and a scroll of three brings 2 to 6.
    const Case cases[] = {
        {DrillInput::Mouse, 20, 16},  // one scroll of half the pad
        {DrillInput::Mouse, 16, 0},     {DrillInput::Mouse, -15, 0},
        {DrillInput::Mouse, -16, -16},  {DrillInput::NumPad, 7, 6},      // six values a scroll
        {DrillInput::NumPad, -10, -12}, {DrillInput::CustomKeys, 5, 3},  // five keys move three
    };
    for (const auto& c : cases) {
        AnswerPad pad = PadForInput(c.Mode, 5);
        const PlacedAnswer a = PlaceAnswer(pad, c.Count, 0, c.Mode != DrillInput::Mouse);
        EXPECT_EQ(pad.Offset, c.Offset) << c.Count;
        EXPECT_EQ(a.Expected, static_cast<float>(c.Count));
        // Index is a cell of the scrolled pad, so this holds only with the offset PlaceAnswer has
        // just left in it.
        EXPECT_EQ(pad.ValueAt(a.Index), static_cast<int>(c.Count));
    }
}

TEST(PlaceAnswer, HalfPointCountExpectsTheExactRunningCount) {
    AnswerPad pad;
    // With half points the pad counts in halves, so 2.5 is placed as 5, while the last argument
    // keeps the exact count for judging typed text.
    const PlacedAnswer a = PlaceAnswer(pad, 2 * 2.5, 1, false, 2.5F);
    EXPECT_EQ(a.Index, 16 + 5 - 1);
    EXPECT_EQ(a.Expected, 2.5F);
    EXPECT_EQ(JudgeTypedAnswer("2.5", a.Expected, 1), AnswerVerdict::Right);
    // Typed accuracy is in whole points around the exact count, so 1.5 and 3.5 are both one point
    // off.
    EXPECT_EQ(JudgeTypedAnswer("1.5", a.Expected, 1), AnswerVerdict::Near);
    EXPECT_EQ(JudgeTypedAnswer("3.5", a.Expected, 1), AnswerVerdict::Near);
}

TEST(PlaceAnswer, AccuracyOpensTheNeighbouringCells) {
    // Answer 3 on the mouse pad: cell 18, row 4 from the top, column 2.
    const struct {
        int Accuracy;
        int Value;
        AnswerVerdict Expected;
    } cases[] = {
        {0, 3, AnswerVerdict::Right}, {0, 2, AnswerVerdict::Wrong}, {0, 4, AnswerVerdict::Wrong},
        {1, 2, AnswerVerdict::Near},  {1, 4, AnswerVerdict::Near},  {1, 5, AnswerVerdict::Wrong},
        {2, 1, AnswerVerdict::Near},  {2, 5, AnswerVerdict::Near},  {2, 6, AnswerVerdict::Wrong},
    };
    // Near goes by value and not by place on the pad: 5 is cell 20, at the far left of the row
    // above the answer, and is still near with accuracy 2.
    for (const auto& c : cases) {
        AnswerPad pad;
        const PlacedAnswer a = PlaceAnswer(pad, 3, c.Accuracy, false);
        const int cell = c.Value - pad.ValueAt(0);
        const int x = (cell % pad.Columns) * kPadCellWidth + 21;
        // Cells are numbered from the bottom row up while pixels run down, hence the flip. Cell 18
        // is 18 / 4 = 4 rows up, so pixel row 7 - 4 = 3, which starts at 102. Adding 21 and 17
        // gives the middle of the button.
        const int y = (pad.Rows - 1 - cell / pad.Columns) * kPadCellHeight + 17;
        EXPECT_EQ(JudgePadClick(a, x, y), c.Expected) << "accuracy " << c.Accuracy << " value " << c.Value;
    }
}

TEST(PlaceAnswer, NeighbourOffThePadCanNeverBeHit) {
    AnswerPad pad;
    const PlacedAnswer a = PlaceAnswer(pad, -15, 2, false);  // cell 0, answer -2 would be cell -2
    EXPECT_EQ(a.Index, 0);
    // Steps of 7 and 5 pixels touch all 32 buttons several times, so a near area wrapped round to
    // the far side of the pad would show up.
    for (int x = 0; x < pad.Columns * kPadCellWidth; x += 7)
        for (int y = 0; y < pad.Rows * kPadCellHeight; y += 5) {
            if (x % kPadCellWidth == 0 || y % kPadCellHeight == 0) continue;  // edges: their own table
            // The reverse of the row flip: pixel row 7 is the bottom row and holds cells 0 to 3.
            const int cell = (pad.Rows - 1 - y / kPadCellHeight) * pad.Columns + x / kPadCellWidth;
            const AnswerVerdict expected = cell == 0                ? AnswerVerdict::Right
                                           : cell == 1 || cell == 2 ? AnswerVerdict::Near
                                                                    : AnswerVerdict::Wrong;
            ASSERT_EQ(JudgePadClick(a, x, y), expected) << x << "," << y;
        }
}

// Answer 3 with accuracy 1: its button at (84, 102), the near buttons 2 at (42, 102) and 4 at
// (126, 102). The answer takes its edges, even the outline it shares with a neighbour; a near
// button's own left and top edges do not count.
TEST(JudgePadClick, TheAnswerTakesItsEdgesANearButtonDoesNot) {
    AnswerPad pad;
    const PlacedAnswer a = PlaceAnswer(pad, 3, 1, false);
    // The table below is written in pixels of this one placement, so the test stops if the answer
    // lies elsewhere.
    ASSERT_EQ(a.X[0], 84);
    ASSERT_EQ(a.Y[0], 102);
    const struct {
        int X, Y;
        AnswerVerdict Expected;
    } cases[] = {
        {84, 116, AnswerVerdict::Right},   // the answer's left edge
        {126, 116, AnswerVerdict::Right},  // its right edge: the first column of button 4
        {100, 136, AnswerVerdict::Right},  // its bottom edge: the top row of the button below
        {127, 116, AnswerVerdict::Near},  {83, 116, AnswerVerdict::Near},  // button 2's last column
        {42, 116, AnswerVerdict::Wrong},                                   // button 2's left edge
        {140, 102, AnswerVerdict::Wrong},                                  // button 4's top edge
        {60, 137, AnswerVerdict::Wrong},  {-1, -1, AnswerVerdict::Wrong},  // the time-out
    };
    for (const auto& c : cases)
        EXPECT_EQ(JudgePadClick(a, c.X, c.Y), c.Expected) << c.X << "," << c.Y;
}

// Faces repeat every 42 pixels across and 34 down, so 125 = 2 * 42 + 41 and 169 = 4 * 34 + 33 are
// the last pixels of a face. A negative point is no corner, which a bare remainder test would have
// to take care of.
TEST(PadCornerPixel, OnlyTheFourCornersOfEveryFace) {
    const struct {
        int X, Y;
        bool Corner;
    } cases[] = {
        {0, 0, true},   {41, 0, true}, {0, 33, true}, {41, 33, true},  {84, 136, true},  {125, 169, true},
        {42, 33, true}, {1, 0, false}, {0, 1, false}, {40, 33, false}, {84, 150, false}, {-1, -1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PadCornerPixel(c.X, c.Y), c.Corner) << c.X << "," << c.Y;
}

// Blanks around the number are accepted, but the whole text must be a number: 3x is wrong although
// it starts with the answer.
TEST(JudgeTypedAnswer, RightNearAndWrong) {
    const struct {
        const char* Text;
        int Accuracy;
        AnswerVerdict Expected;
    } cases[] = {
        {"3", 0, AnswerVerdict::Right},  {" 3 ", 0, AnswerVerdict::Right}, {"3.0", 0, AnswerVerdict::Right},
        {"2", 0, AnswerVerdict::Wrong},  {"4", 1, AnswerVerdict::Near},    {"2", 1, AnswerVerdict::Near},
        {"1", 1, AnswerVerdict::Wrong},  {"5", 1, AnswerVerdict::Wrong},   {"1", 2, AnswerVerdict::Near},
        {"5", 2, AnswerVerdict::Near},   {"", 2, AnswerVerdict::Wrong},    {"abc", 2, AnswerVerdict::Wrong},
        {"3x", 0, AnswerVerdict::Wrong},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JudgeTypedAnswer(c.Text, 3.0F, c.Accuracy), c.Expected) << c.Text;
}

TEST(AnswerKeys, NumPadAndCustomKeysClickTheirCells) {
    // Key 5 is the middle button: 42 + 21 = 63 across and 34 + 17 = 51 down. Keys 7 to 9 form the
    // top row, as on a keyboard's number pad.
    EXPECT_EQ(NumPadKeyPoint('5')->X, 63);
    EXPECT_EQ(NumPadKeyPoint('5')->Y, 51);
    EXPECT_EQ(NumPadKeyPoint('7')->Y, 17);
    EXPECT_EQ(NumPadKeyPoint('3')->X, 105);
    EXPECT_EQ(NumPadKeyPoint('3')->Y, 85);
    EXPECT_FALSE(NumPadKeyPoint('0'));
    EXPECT_FALSE(NumPadKeyPoint('a'));

    // The lower case letter finds the upper case key, and its place in the key string is the
    // column clicked.
    EXPECT_EQ(CustomKeyPoint('a', "ASDFGH", 4)->X, 21);
    EXPECT_EQ(CustomKeyPoint('F', "ASDFGH", 4)->X, 21 + 3 * 42);
    EXPECT_FALSE(CustomKeyPoint('G', "ASDFGH", 4));  // only the first four act
    EXPECT_FALSE(CustomKeyPoint('Z', "ASDFGH", 6));
}

TEST(DrillScore, EachQuestionCountsOnceAtItsFirstAnswer) {
    const struct {
        std::vector<AnswerVerdict> Answers;
        int Rounds, Errors;
    } cases[] = {
        {{AnswerVerdict::Right}, 1, 0},
        {{AnswerVerdict::Wrong, AnswerVerdict::Right}, 1, 1},
        {{AnswerVerdict::Near, AnswerVerdict::Wrong, AnswerVerdict::Right}, 1, 0},
        {{AnswerVerdict::Wrong, AnswerVerdict::Wrong, AnswerVerdict::Near, AnswerVerdict::Right}, 1, 1},
    };
    for (const auto& c : cases) {
        DrillScore score;
        score.OpenQuestion();
        // Score returns true for the right answer alone, which closes the question and stands last
        // in each row. The first answer decides the error, so near followed by wrong has none.
        for (std::size_t i = 0; i < c.Answers.size(); ++i)
            EXPECT_EQ(score.Score(c.Answers[i]), i + 1 == c.Answers.size());
        EXPECT_EQ(score.Rounds, c.Rounds);
        EXPECT_EQ(score.Errors, c.Errors);
    }
    DrillScore twoQuestions;
    for (int q = 0; q < 2; ++q) {
        // Opening a question lets its first answer count again; without it the second answer would
        // add no round.
        twoQuestions.OpenQuestion();
        twoQuestions.Score(q == 0 ? AnswerVerdict::Wrong : AnswerVerdict::Right);
    }
    EXPECT_EQ(twoQuestions.Rounds, 2);
    EXPECT_EQ(AccuracyPercent(twoQuestions), 50);
}

}  // namespace
}  // namespace ovanta
