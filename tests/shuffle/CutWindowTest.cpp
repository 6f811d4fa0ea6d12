/*
 * Drives the cut window and the custom count window through their widgets, and checks what they
 * write to the shoe and the player record. CutFixture supplies a six-deck shoe and a fake host
 * that collects messages and saves. The window input points at the fixture's own vectors, so a
 * test sees at once what a closing window wrote back. The host's RunModal callback answers nested
 * windows, so no test waits for a user. The last test reaches the cut window through the shuffle
 * window's tool instead of building it directly.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <numeric>

#include "base/Random.h"
#include "round/ShoeRules.h"
#include "shuffle/CutPicture.h"
#include "shuffle/FakeShuffleHost.h"
#include "shuffle/frmstcus.h"
#include "shuffle/frmstcut.h"
#include "shuffle/frmstrip.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

using test::Child;

constexpr std::array<std::int16_t, 11> kCutHiLo{0, -10, 10, 10, 10, 10, 10, 0, 0, 0, -10};

// Types a cell's entry and accepts it through the grid's own check.
void Type(QTableWidget& grid, int row, int column, const QString& text) {
    // The editor is never shown or focused. Handing it to the grid's delegate runs the same step
    // that ends a real edit, including the check that may refuse the text.
    QLineEdit editor;
    editor.setText(text);
    grid.itemDelegate()->setModelData(&editor, grid.model(), grid.model()->index(row, column));
}

struct CutFixture : ::testing::Test {
    CutFixture() {
        cards.resize(312);
        // 7 and 52 share no factor, so each run of 52 places holds every code once and the shoe
        // has six of each. The order is fixed but not that of a new deck.
        for (std::size_t i = 0; i < cards.size(); ++i)
            cards[i] = static_cast<std::int16_t>((i * 7) % 52 + 1);
        marks.assign(cards.size(), 0);
        marks[3] = 1;
        marks[40] = 2;
        // Custom count windows are answered, not shown.
        host.RunModal = [this](QDialog& window) {
            // Names are kept in the order of opening. A custom count window is closed through
            // Exit(), and other windows just return to the caller.
            opened.push_back(window.objectName().toStdString());
            if (auto* custom = qobject_cast<frmstcus*>(&window)) custom->Exit();
        };
    }
    // The input holds the addresses of `cards` and `marks`, so changes to their contents before a
    // window is built reach it as well.
    CutWindowInput Input(bool real) {
        return {.RealCut = real,
                .ShoeCards = &cards,
                .ShoeMarks = &marks,
                .DecksInPlay = 6,
                .CountTags = kCutHiLo,
                .ShuffleDecks = 6,
                .Penetration = 75};
    }

    testing::TempFolder folder;
    FakeShuffleHost host{folder.Path()};
    std::vector<std::int16_t> cards, marks;
    std::vector<std::string> opened;
};

TEST_F(CutFixture, AClickOnCardPCutsPMinusOneCardsAndTheCloseWritesTheShoeBack) {
    const std::vector<std::int16_t> shuffled = cards;
    frmstcut window(host, Input(true));
    window.show();
    // A real cut keeps the table's shoe and so gives no notice about a randomized one.
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_TRUE(Child<QPushButton>(window, "cmdOther")->isVisible());
    // The analysis panel stays hidden until it is asked for with Examine.
    EXPECT_FALSE(Child<QGroupBox>(window, "SSPanel1(0)")->isVisible());
    QWidget* picture = window.Picture();
    // The picture has a margin of 80 columns and then one column per card.
    EXPECT_EQ(picture->width(), 80 + 312);
    // The pointer on card 11 (column 90), then released: ten cards go to the back.
    const QPoint at(90, window.StripTop() + 50);
    // The move picks the cut point and the release carries out the cut, so both events are needed.
    QTest::mouseMove(picture, at);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, at);
    EXPECT_EQ(window.Shoe().CutPoint, 10);
    EXPECT_TRUE(window.Shoe().CutDone);
    EXPECT_EQ(Child<QLabel>(window, "Panel3D1(0)")->text(), QStringLiteral("Cut 10 cards or 0.2 decks"));
    test::SaveScreenshot(window, QStringLiteral("shuffle/frmstcut"));
    window.accept();
    EXPECT_EQ(cards[0], shuffled[10]);
    // Ten of 312 cards went to the back, so the old first card is now at index 302. The mark from
    // index 3 follows it to 305.
    EXPECT_EQ(cards[302], shuffled[0]);
    EXPECT_EQ(marks[302 + 3], 1);
    // Closing the window saves the player record once.
    EXPECT_EQ(host.Saves, 1);
}

TEST_F(CutFixture, PointsOffTheStripCutNothingAndAnUncutCloseDealsTheShoeAsShuffled) {
    const std::vector<std::int16_t> shuffled = cards;
    const std::vector<std::int16_t> shuffledMarks = marks;
    frmstcut window(host, Input(true));
    // Column 80 is the first card and has nothing in front of it to cut, column 40 lies in the
    // margin, and the third point is on the top edge, which does not belong to the strip.
    for (const QPoint p : {QPoint(80, 200), QPoint(40, 200), QPoint(100, window.StripTop())}) {
        window.PointerMoved(p.x(), p.y());
        window.PointerReleased();
        EXPECT_FALSE(window.Shoe().CutDone) << p.x() << "," << p.y();
    }
    // Leaves through reject() rather than accept(); this way of closing must not disturb the shoe
    // either.
    window.reject();
    EXPECT_EQ(cards, shuffled);
    EXPECT_EQ(marks, shuffledMarks);
}

TEST_F(CutFixture, TheOtherPlayerCutsWithinTenCardsOfEitherEnd) {
    frmstcut window(host, Input(true));
    // The cut point is random, so several clicks are tried against the limits 10 and 312 - 10 =
    // 302.
    for (int i = 0; i < 20; ++i) {
        Child<QPushButton>(window, "cmdOther")->click();
        EXPECT_GE(window.Shoe().CutPoint, 10);
        EXPECT_LE(window.Shoe().CutPoint, 302);
    }
}

TEST_F(CutFixture, TheAnalysisShowsARandomShoeAndLeavesTheTablesAlone) {
    const std::vector<std::int16_t> table = cards;
    frmstcut window(host, Input(false));
    window.show();
    ASSERT_EQ(host.Messages.size(), 1U);
    EXPECT_EQ(host.Messages[0],
              "Since you are not entering this screen during a real Cut, the deck has been randomized.");
    EXPECT_FALSE(Child<QPushButton>(window, "cmdOther")->isVisible());
    EXPECT_TRUE(Child<QGroupBox>(window, "SSPanel1(3)")->isVisible());
    // The window works on a randomized shoe of its own, which the cut of 100 below changes instead
    // of the table's cards.
    EXPECT_NE(window.Shoe().Before, std::vector<std::int16_t>(table.begin(), table.end()));
    window.Cut(100);
    window.accept();
    EXPECT_EQ(cards, table);
    // The options are saved at the close even though no shoe is written back.
    EXPECT_EQ(host.Saves, 1);
}

TEST_F(CutFixture, ACustomCountByHandOpensItsWindowButExamineDoesNot) {
    // The record is filled before the window is built, so the window starts with a custom count
    // already chosen.
    host.Record.SegmentSettings[CutSetting::CountMethod] = kCustomCountRC;
    frmstcut window(host, Input(true));
    // Examine sets the radio button from the stored method. That must not count as a choice by the
    // user, or the custom count window would open unasked; a click does open it.
    window.Examine();
    EXPECT_TRUE(Child<QRadioButton>(window, "optcc(5)")->isChecked());
    EXPECT_TRUE(opened.empty());
    Child<QRadioButton>(window, "optcc(2)")->click();
    EXPECT_EQ(opened, std::vector<std::string>{"frmstcus"});
}

TEST_F(CutFixture, ShowMarkedExcludesTensAndAces) {
    frmstcut window(host, Input(true));
    window.Examine();
    auto* tens = Child<QCheckBox>(window, "opts(0)");
    auto* aces = Child<QCheckBox>(window, "opts(1)");
    auto* marked = Child<QCheckBox>(window, "opts(3)");
    tens->click();
    aces->click();
    // Turning on the marked cards clears both other boxes. The exclusion works the other way too,
    // as the click on tens below shows.
    marked->click();
    EXPECT_FALSE(tens->isChecked());
    EXPECT_FALSE(aces->isChecked());
    // Card index 3 carries mark 1 in the fixture.
    EXPECT_EQ(window.Graph().UpperLines[3], 0x0000ffU);  // mark 1 in the ace colour
    tens->click();
    EXPECT_FALSE(marked->isChecked());
}

TEST_F(CutFixture, StoredOptionsSurviveACloseWithoutExamineButForceBalancedIsNeverKept) {
    // The fields not named here keep the defaults of CutSettings.
    CutSettings chosen{
        .GraphType = kBySegment, .CountMethod = kAceCount, .ShowAces = true, .SegmentSize = 20};
    StoreCutSettings(host.Record, chosen);
    {
        frmstcut window(host, Input(true));
        // 312 cards in segments of 20 give 15 full segments, so the stored size was used although
        // Examine was never called.
        EXPECT_EQ(window.Graph().Upper.Labels.size(), 15U);  // drawn with the stored options
        Child<QCheckBox>(window, "OptForce")->setChecked(true);
        window.accept();
    }
    // The controls were not filled by Examine, so a close that copied them blindly would overwrite
    // the stored options.
    EXPECT_EQ(CutSettingsFrom(host.Saved), chosen);
    // The first window is gone by now, and this one starts from the record it left behind.
    frmstcut again(host, Input(true));
    again.Examine();
    EXPECT_FALSE(Child<QCheckBox>(again, "OptForce")->isChecked());
}

TEST_F(CutFixture, ThePlayZoneLoadsDefaultsChecksCellsAndStoresAtTheClose) {
    frmstcut window(host, Input(true));
    window.show();
    auto* grid = Child<QTableWidget>(window, "GPZ");
    auto* on = Child<QCheckBox>(window, "optPZ");
    EXPECT_FALSE(grid->isVisible());
    // Turning the zone on is what brings up its grid.
    on->click();
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("Start Card"));
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("26"));
    // The entries cover a dropped fraction, an empty cell that becomes 0, a negative number cut
    // toward zero, and text that is refused. The refused one gives the single message and leaves
    // the old 1 in place.
    Type(*grid, 1, 1, QStringLiteral("26.9"));
    Type(*grid, 2, 1, QString());
    Type(*grid, 3, 1, QStringLiteral("-2.5"));
    Type(*grid, 0, 1, QStringLiteral("abc"));
    EXPECT_EQ(host.Messages, std::vector<std::string>{"Non-numeric character"});
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("1"));
    window.accept();
    // Column 1 is read from top to bottom into the four zone values: 1, 26, 0 and -2.
    EXPECT_EQ(PlayZoneFrom(host.Saved), (PlayZoneValues{1, 26, 0, -2}));
    EXPECT_EQ(host.Saved.PlayZoneOn, 1);
}

TEST_F(CutFixture, AFailedSaveAtTheCloseStillDealsTheCutShoe) {
    // The save of the player record fails, but the shoe must still be written back, because the
    // table deals from it next.
    host.SaveFails = true;
    const std::int16_t eleventh = cards[10];
    frmstcut window(host, Input(true));
    window.Cut(10);
    window.accept();
    EXPECT_EQ(cards[0], eleventh);
}

TEST_F(CutFixture, BadShoesAndTinyPicturesDrawWithoutHarm) {
    // Ten cards with a code outside the deck and only three marks, far fewer than any deck count
    // calls for.
    cards.assign(10, 99);
    marks.assign(3, 7);
    for (int decks : {0, 9}) {
        CutWindowInput in = Input(true);
        in.DecksInPlay = decks;
        in.ShuffleDecks = decks;
        in.Penetration = 150;
        frmstcut window(host, in);
        window.OtherPlayerCuts();
        window.accept();
        EXPECT_EQ(cards.size(), 10U);  // only the shoe's own places are written
    }
    // The image is smaller than the strip's left margin, and the one below has no pixels at all.
    // Both calls pass simply by returning, as there is no result to compare.
    QImage tiny(5, 5, QImage::Format_RGB32);
    CutShoe shoe = LoadCutShoe(cards, marks, 1);
    CutGraphInput in;
    in.Shoe = &shoe;
    DrawCutAnalysis(tiny, BuildCutGraph(in), shoe.Size);
    QImage none;
    DrawCutAnalysis(none, BuildCutGraph(in), shoe.Size);
}

TEST_F(CutFixture, SegmentsPicture) {
    // Stored before the window is built, so the picture is drawn with these options.
    StoreCutSettings(host.Record, {.GraphType = kBySegment,
                                   .CountMethod = kRunningCount,
                                   .ShowTens = true,
                                   .ShowAces = true,
                                   .SegmentSize = 26});
    RandomEngine random(11);
    cards = RandomizeShoe(6, false, random);
    frmstcut window(host, Input(true));
    window.Examine();
    window.Cut(130);
    window.show();
    // The cut fills the lower half, and 312 / 26 gives 12 full segments there as well.
    EXPECT_EQ(window.Graph().Lower.Labels.size(), 12U);
    // The panel beside the graph must show the same text the graph calculation produced.
    EXPECT_EQ(Child<QLabel>(window, "pnlRR(2)")->text().toStdString(), window.Graph().Lower.TopLabel);
    test::SaveScreenshot(window, QStringLiteral("shuffle/frmstcut-segments"));
}

TEST_F(CutFixture, CustomCountWindowStoresLimitedWholePoints) {
    // Index 1 is the two. The value is half a point in tenths, which typing cannot produce here
    // because fractions are dropped.
    host.Record.CustomCountValues[1] = 5;
    frmstcus window(host);
    window.show();
    auto* grid = window.Grid();
    // Row 2 holds the values, and column n belongs to array index n - 1, so the ace is in column
    // 1.
    EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("0"));
    EXPECT_EQ(grid->item(2, 2)->text(), QStringLiteral("0.5"));
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("A"));
    // 100 and -80 are stored at the limits of 670 and -670, 1.9 becomes one point or 10, an empty
    // cell becomes 0 and the word is refused. Column 2 is not touched, so its 5 has to survive.
    Type(*grid, 2, 1, QStringLiteral("100"));
    Type(*grid, 2, 3, QStringLiteral("-80"));
    Type(*grid, 2, 4, QStringLiteral("1.9"));
    Type(*grid, 2, 5, QString());
    Type(*grid, 2, 6, QStringLiteral("lots"));
    EXPECT_EQ(host.Messages, std::vector<std::string>{"Non-numeric character"});
    test::SaveScreenshot(window, QStringLiteral("shuffle/frmstcus"));
    window.Exit();
    EXPECT_EQ(host.Saved.CustomCountValues,
              (std::array<std::int16_t, 10>{670, 5, -670, 10, 0, 0, 0, 0, 0, 0}));
}

TEST_F(CutFixture, TheShuffleWindowsCutToolAnalysesARandomShoe) {
    host.Record.Decks = 6;
    const std::vector<std::int16_t> table = cards;
    host.CutAnalysisInput = [this] { return Input(true); };  // the window is told it is no real cut
    bool examined = false;
    // Replaces the fixture's callback, and it runs nested: the click on optcc(5) inside the cut
    // window calls it again for the custom count window. Hence the two names in `opened`, with the
    // cut window first.
    host.RunModal = [&](QDialog& window) {
        opened.push_back(window.objectName().toStdString());
        if (auto* cut = qobject_cast<frmstcut*>(&window)) {
            // The window is never shown, so isVisibleTo() asks whether a widget would appear once
            // its window did. From this tool the analysis panel is open at once and the Examine
            // button is gone. The answer is taken here, while the window is known to exist.
            examined = Child<QGroupBox>(*cut, "SSPanel1(0)")->isVisibleTo(cut) &&
                       !Child<QPushButton>(*cut, "SSExamine")->isVisibleTo(cut);
            Child<QRadioButton>(*cut, "optcc(5)")->click();
            cut->Cut(26);
            cut->accept();
        }
        if (auto* custom = qobject_cast<frmstcus*>(&window)) custom->Exit();
    };
    frmstrip strip(host);
    ASSERT_TRUE(strip.ToolEnabled(QStringLiteral("Cut Analysis")));
    // Drops anything the shuffle window reported so far, so the comparison below sees the tool's
    // own message alone.
    host.Messages.clear();
    strip.RunTool(QStringLiteral("Cut Analysis"));
    EXPECT_EQ(opened, (std::vector<std::string>{"frmstcut", "frmstcus"}));
    EXPECT_TRUE(examined);
    EXPECT_EQ(host.Messages,
              std::vector<std::string>{
                  "Since you are not entering this screen during a real Cut, the deck has been randomized."});
    // Neither the cut of 26 nor the random shoe reaches the table's cards, while the count method
    // chosen in the window stays in the record.
    EXPECT_EQ(cards, table);
    EXPECT_EQ(host.Record.SegmentSettings[CutSetting::CountMethod], kCustomCountRC);
}

}  // namespace
}  // namespace ovanta
