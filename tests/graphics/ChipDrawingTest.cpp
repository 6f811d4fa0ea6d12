/*
 * Draws single chips and bankroll stacks onto in-memory tables and compares pixels with the felt
 * colour. The fixture supplies flat felt, a synthetic chip sheet and seven stack places, so a
 * pixel that is not felt shows that something was drawn there. The bankroll tests rest on two
 * arrays: BankChipCounts holds what should lie in each stack and BankChipsShown what was last
 * drawn, and a stack is drawn again when they differ.
 */
#include <gtest/gtest.h>

#include "graphics/ChipDrawing.h"
#include "graphics/SyntheticSheets.h"

namespace ovanta {
namespace {

constexpr QRgb kFelt = 0xff106010U;

class ChipDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const CardSetMetrics m = ComputeCardSetMetrics({2, 1024, false, false, false, {107, 147}});
        SetChipMetrics(chips, m, 2, 1.6);
        t.TableWidth = 1024;
        t.TableHeight = 704;
        t.FeltSplit = 300;
        t.set0bmpch = testing::SyntheticChipSheet(m);
        QImage felt(1024, 704, QImage::Format_RGB32);
        felt.fill(kFelt);
        // These surfaces start as copies of one image. QImage shares the pixels until a copy is
        // written to, so drawing on one surface leaves the others as felt.
        t.Slots[FeltDC] = felt;
        t.thetable = felt;
        t.theback = felt;
        t.frmtableX = felt;
        for (int k = 0; k < 7; ++k)
            chips.BankPos[static_cast<std::size_t>(k)] = {100 + 60 * k, 600};
        chips.BankPos[0].Y = 540;  // the room of a stack is the height between stacks 0 and 3
        chips.BankTextPos = {300, 660};
    }
    // Samples the middle because the corners of a chip are transparent. It reads theback, so
    // checks of the visible table must read frmtableX themselves.
    QRgb CentreOfChipAt(int x, int y) const {
        return t.theback.pixel(x + chips.ChipSize.Width / 2, y + chips.ChipSize.Height / 2);
    }
    TableSurfaces t;
    ChipTable chips;
};

TEST_F(ChipDrawingTest, DrawChipFacesAndTransparency) {
    DrawChip(t, chips, 10, 10, 2, 0);
    // Cells in the sheet are one pixel further apart than a chip is wide and start after a
    // one-pixel border. For 53 x 40 chips, the middle of chip 2 is at x = 2 x 54 + 1 + 26 = 135
    // and y = 1 + 20 = 21.
    EXPECT_EQ(CentreOfChipAt(10, 10),
              testing::SyntheticChipSheet(ComputeCardSetMetrics({2, 1024, false, false, false, {107, 147}}))
                  .pixel(2 * (chips.ChipSize.Width + 1) + 1 + chips.ChipSize.Width / 2,
                         1 + chips.ChipSize.Height / 2));
    EXPECT_EQ(t.theback.pixel(10, 10), kFelt);  // the corner stays felt

    // Stack 7 is the half-dollar piece even while $2.50 chips exist.
    chips.Options.TwoFiftyChips = true;
    DrawChip(t, chips, 100, 10, 7, 0);
    DrawChip(t, chips, 200, 10, 0, 0);
    EXPECT_NE(CentreOfChipAt(100, 10), CentreOfChipAt(200, 10));
}

TEST_F(ChipDrawingTest, NeatChipsAreNeitherMirroredNorTurned) {
    chips.Options.NeatChips = true;
    DrawChip(t, chips, 10, 10, 3, 1);
    DrawChip(t, chips, 100, 10, 3, 2);
    const QImage a = t.theback.copy(10, 10, chips.ChipSize.Width, chips.ChipSize.Height);
    const QImage b = t.theback.copy(100, 10, chips.ChipSize.Width, chips.ChipSize.Height);
    EXPECT_EQ(a, b);
    chips.Options.NeatChips = false;
    DrawChip(t, chips, 200, 10, 3, 1);
    DrawChip(t, chips, 300, 10, 3, 2);
    EXPECT_NE(t.theback.copy(200, 10, chips.ChipSize.Width, chips.ChipSize.Height),
              t.theback.copy(300, 10, chips.ChipSize.Width, chips.ChipSize.Height));
}

TEST_F(ChipDrawingTest, BankrollStacksAndText) {
    DrawBankroll(t, chips, Money::FromWhole(1000), Money::FromWhole(5), -1, 0);
    // 1000 is split as 5 x 1 + 4 x 5 + 3 x 25 + 4 x 100 + 1 x 500, with the stacks ordered from
    // the smallest chip up.
    EXPECT_EQ(chips.BankChipCounts[1], 5);
    EXPECT_EQ(chips.BankChipsShown[5], 1);
    EXPECT_NE(t.frmtableX.pixel(100 + 60 + chips.ChipSize.Width / 2, 600 + chips.ChipSize.Height / 2), kFelt);
    EXPECT_EQ(t.frmtableX.pixel(100 + 6 * 60 + chips.ChipSize.Width / 2, 600 + chips.ChipSize.Height / 2),
              kFelt);  // no 1000 chip

    // An unchanged stack draws no chips but the amount is written again.
    t.theback.fill(kFelt);
    DrawBankroll(t, chips, Money::FromWhole(2000), Money::FromWhole(5), 2, 3);
    // The wipe did not touch BankChipsShown, so stack 2 still counts as drawn and its place stays
    // felt.
    EXPECT_EQ(t.theback.pixel(100 + 120 + chips.ChipSize.Width / 2, 600 + chips.ChipSize.Height / 2), kFelt);
    bool textDrawn = false;
    for (int x = 300; x < 300 + 2 * chips.ChipSize.Width; ++x) {
        for (int y = 660; y < 660 + 20; ++y)
            textDrawn = textDrawn || t.theback.pixel(x, y) != kFelt;
    }
    EXPECT_TRUE(textDrawn);
}

// A stack drawn alone leaves the other changed stacks to be drawn: they are not taken as drawn.
TEST_F(ChipDrawingTest, AStackDrawnAloneLeavesTheOthersToBeDrawn) {
    DrawBankroll(t, chips, Money::FromWhole(1000), Money::FromWhole(5), -1, 0);
    const int zeroBefore = chips.BankChipCounts[0];
    // Two halves more and one dollar less keep the sum at 1000, so the edited counts still match
    // the amount passed below. They must survive those calls, or stack 0 would have nothing new to
    // draw.
    chips.BankChipCounts[0] = zeroBefore + 2;
    chips.BankChipCounts[1] -= 1;
    DrawBankroll(t, chips, Money::FromWhole(1000), Money::FromWhole(5), 1, 0);
    EXPECT_EQ(chips.BankChipsShown[1], chips.BankChipCounts[1]);
    EXPECT_EQ(chips.BankChipsShown[0], zeroBefore) << "stack 0 was taken as drawn";

    // Its own turn draws it: the top chip of the taller stack stands above the old top.
    t.theback.fill(kFelt);
    DrawBankroll(t, chips, Money::FromWhole(1000), Money::FromWhole(5), 0, 0);
    // The top one of zeroBefore + 2 chips lies zeroBefore + 1 steps above the bottom one. With
    // none before and a step of 5, that is 540 - 5 = 535.
    const int top = 540 - (zeroBefore + 1) * chips.ChipStep;
    EXPECT_NE(CentreOfChipAt(100, top), kFelt);
}

}  // namespace
}  // namespace ovanta
