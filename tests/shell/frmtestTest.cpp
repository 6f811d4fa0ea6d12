#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include "shell/CardPick.h"
#include "shell/frmtest.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

TEST(CardPick, CodesBySuitAndRank) {
    EXPECT_EQ(PickedCardCode(0, 0), 1);
    EXPECT_EQ(PickedCardCode(39, 12), 52);
    EXPECT_EQ(PickedCardCode(13, 9), 23);
    EXPECT_EQ(PickedCardCode(99, 40), 52);  // out of range held to the deck
}

TEST(frmtest, PicksByClicksAndKeepsTheSuit) {
    frmtest picker;
    picker.RankButton(0)->click();  // "A" without a suit
    EXPECT_EQ(picker.PickedCard(), 1);
    EXPECT_FALSE(picker.isVisible());

    picker.SuitButton(3)->click();
    picker.RankButton(12)->click();
    EXPECT_EQ(picker.PickedCard(), 52);
    EXPECT_TRUE(picker.SuitButton(3)->isChecked());
    EXPECT_FALSE(picker.SuitButton(0)->isChecked());

    // Modal: the pick ends the display; the suit chosen before is still chosen.
    QTimer::singleShot(0, &picker, [&picker] { picker.RankButton(9)->click(); });
    EXPECT_EQ(picker.PickCard(), 49);
    picker.SuitButton(1)->click();
    QTimer::singleShot(0, &picker, [&picker] {
        test::SaveScreenshot(picker, QStringLiteral("helper/frmtest"));
        picker.RankButton(9)->click();
    });
    EXPECT_EQ(picker.PickCard(), 23);
}

}  // namespace
}  // namespace ovanta
