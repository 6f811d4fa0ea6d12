/*
 * Opens the two calculator windows on a real Game and Services in a temporary folder and works
 * them by clicks and typed text. The windows start from the dealt shoe and the player's options,
 * and from there on only their own boxes change. Tests read the results back from cells and
 * figures, and compare the player file's bytes to show that nothing was saved.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <iterator>

#include "base/ImmediateWaits.h"
#include "calculators/RegisterCalculatorTools.h"
#include "calculators/frmadv.h"
#include "calculators/frmprob.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "platform/ProgramFolder.h"
#include "round/ShoeRules.h"
#include "shell/Services.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

// Member order matters: Svc is built from Data and Run, so both must come before it, and they are
// destroyed after it. The constructor also stores one player, which gives the tests a file to
// compare.
struct Bench {
    testing::TempFolder Data;
    Game Run;
    Services Svc;
    Bench()
        : Svc(Run, {Data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                    std::make_unique<ImmediateWaits>()}) {
        Svc.Messages.InstallTestAnswers();
        EXPECT_TRUE(Svc.Players.Open(Data.Path() / "names.dat").Ok);
        Run.Player().PlayerName.Assign("Tester");
        Run.Player().TransitionsOff = -1;
        EXPECT_TRUE(Svc.Players.AppendPlayer(Run.Player(), Run.Start.PlayerNumber).Ok);
    }
    // Reads in binary, so a comparison covers the exact bytes.
    std::string Names() const {
        std::ifstream in(Data.Path() / "names.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST(CalculatorWindows, DealerProbabilitiesOpenOnTheDealtShoeAndTakeTypedCounts) {
    Bench b;
    b.Run.Table.ShoeState.ShoeCards = FillShoeCards(6, false).ShoeCards;
    auto& shoe = b.Run.Table.ShoeState.ShoeCards;
    ASSERT_EQ(shoe.size(), 312u);
    // A zero slot is a dealt card. Six full decks hold 24 aces and 96 tens, so the boxes must open
    // at 23 and 94.
    shoe[0] = 0;  // the ace of the first suit and two tens dealt
    shoe[9] = 0;
    shoe[12] = 0;
    // The window takes its soft 17 box from player option 6.
    SetOption(b.Run.Player(), 6, true);
    frmprob window(b.Run, b.Svc);
    window.show();
    EXPECT_EQ(window.Count(1).text(), "23");
    EXPECT_EQ(window.Count(10).text(), "94");
    EXPECT_TRUE(window.HitSoft17().isChecked());
    EXPECT_FALSE(window.RemoveUpcard().isChecked());
    EXPECT_EQ(window.Cell(0, 1), "Dealer Up Card");
    EXPECT_EQ(window.Cell(7, 0), "Bust");

    for (int v = 1; v <= 10; ++v)
        window.Count(v).setText(v == 10 ? "96" : "24");
    window.HitSoft17().setChecked(false);
    // Enter in a box neither calculates nor closes.
    QTest::keyClick(&window.Count(3), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    // Still blank, so the key press ran no calculation. Row 7 is Bust and column 6 the up card 6.
    EXPECT_EQ(window.Cell(7, 6), "");
    test::Click(window, "cmdRisk");
    EXPECT_EQ(window.Cell(7, 6), ".4228");
    test::SaveScreenshot(window, "calculators/frmprob-6-decks");

    // A refused count leaves the earlier .4228 on show.
    window.Count(5).setText("40000");
    test::Click(window, "cmdRisk");
    EXPECT_EQ(window.State().Message, "Too many cards.");
    EXPECT_EQ(window.Cell(7, 6), ".4228");
}

TEST(CalculatorWindows, AdvantageCalculatorTogglesBoxesAndLeavesThePlayerAlone) {
    Bench b;
    // Sets both surrender options, 2 and 16, to show that the window keeps 16 alone.
    for (int n : {2, 16, 22, 24, 1, 3, 23})
        SetOption(b.Run.Player(), n, true);
    const std::string before = b.Names();
    const PlayerRecord rules = b.Run.Player();
    {
        frmadv window(b.Run, b.Svc);
        window.show();
        EXPECT_TRUE(window.Box(16).isChecked());
        EXPECT_FALSE(window.Box(2).isChecked());
        EXPECT_FALSE(window.Box(23).isChecked());  // without option 12
        EXPECT_EQ(window.Figure(0).text(), ".64");
        test::SaveScreenshot(window, "calculators/frmadv");

        window.Box(2).click();
        EXPECT_FALSE(window.Box(16).isChecked());
        // Unchecking these favourable rules makes the figure negative, which is drawn in red.
        window.Box(22).click();
        window.Box(24).click();
        window.Box(1).click();
        EXPECT_EQ(window.Figure(0).palette().color(QPalette::Text), QColor(255, 0, 0));
        test::SaveScreenshot(window, "calculators/frmadv-no-doubles");
        // The inner scope ends here, so the comparison below also covers anything done while the
        // window is destroyed.
        test::Click(window, "cmdExit");
    }
    EXPECT_EQ(b.Names(), before);
    EXPECT_EQ(GetOption(b.Run.Player(), 2), GetOption(rules, 2));
    EXPECT_EQ(GetOption(b.Run.Player(), 22), true);
}

TEST(CalculatorWindows, ToolsOpenFromTheTable) {
    Bench b;
    RegisterCalculatorTools(b.Svc.Tools);
    QWidget table;
    for (const char* name : {"dealer probabilities", "advantage calculator"}) {
        bool seen = false;
        // Open blocks in the dialog's own event loop. The timer is queued beforehand and fires
        // inside that loop, where it closes the dialog and lets Open return.
        QTimer::singleShot(0, [&seen] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            seen = true;
            dialog->close();
        });
        EXPECT_TRUE(b.Svc.Tools.Open(QString::fromLatin1(name), {table, b.Run, b.Svc})) << name;
        EXPECT_TRUE(seen) << name;
    }
}

}  // namespace
}  // namespace ovanta
