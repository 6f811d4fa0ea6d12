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
    PickableCards all{};
    all.fill(true);
    QTimer::singleShot(0, &picker, [&picker] { picker.RankButton(9)->click(); });
    EXPECT_EQ(picker.PickCard(all), 49);
    picker.SuitButton(1)->click();
    QTimer::singleShot(0, &picker, [&picker] {
        test::SaveScreenshot(picker, QStringLiteral("helper/frmtest"));
        picker.RankButton(9)->click();
    });
    EXPECT_EQ(picker.PickCard(all), 23);
}

// A card no longer in the shoe cannot be picked: its rank button is disabled for its suit only.
TEST(frmtest, OffersOnlyTheCardsLeft) {
    frmtest picker;
    PickableCards left{};
    left.fill(true);
    left[1] = false;   // the ace of the first suit
    left[27] = false;  // the ace of the third
    bool aceOffered = true;
    bool aceOfSecondSuitOffered = false;
    QTimer::singleShot(0, &picker, [&] {
        aceOffered = picker.RankButton(0)->isEnabled();
        picker.SuitButton(1)->click();
        aceOfSecondSuitOffered = picker.RankButton(0)->isEnabled();
        picker.SuitButton(2)->click();
        EXPECT_FALSE(picker.RankButton(0)->isEnabled());
        EXPECT_TRUE(picker.RankButton(1)->isEnabled());
        picker.RankButton(1)->click();
    });
    EXPECT_EQ(picker.PickCard(left), 28);
    EXPECT_FALSE(aceOffered);
    EXPECT_TRUE(aceOfSecondSuitOffered);
}

}  // namespace
}  // namespace ovanta
