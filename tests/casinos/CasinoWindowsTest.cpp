/*
 * Drives the casino windows through their own widgets and checks what they leave in the shared
 * player state, the saved player, the notices and the lists of windows opened. A window opened
 * from another does not wait for a person: the test queues a step with Then, and the click that
 * opens the window runs that step with it before the click returns. A step therefore has to be
 * queued before its click, and a step may queue another for the window it opens in turn. A
 * finished choice shows up as CasinoNumber in the player, RuleSetChosen at -1 and an accepted
 * dialog, while 9999 is the number of a player who has no casino yet.
 */
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include "casinos/CasinoTreeFill.h"
#include "casinos/CasinoWindowFixture.h"
#include "casinos/frmcasinos.h"
#include "casinos/frmmaps.h"
#include "casinos/frmmapst.h"
#include "casinos/frmsearch.h"
#include "casinos/frmselect.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

using test::Click;

class CasinoWindows : public test::CasinoWindowFixture {
  protected:
    // Keys in the tree are record numbers for rule sets and names for the folders above them. A
    // failed ASSERT returns from this helper alone, so the calling test still goes on to its next
    // line.
    static void ChooseInTree(frmcasinos& dialog, const char* key) {
        auto* tree = test::Child<QTreeWidget>(dialog, "SST4");
        ASSERT_TRUE(SelectCasinoKey(*tree, QString::fromLatin1(key))) << key;
    }
    // Picks the casino's name in a map's list as a click there does.
    static void PickName(CasinoMapWindow& map, const QString& name) {
        auto* list = test::Child<QListWidget>(map, "combo2");
        const auto items = list->findItems(name, Qt::MatchStartsWith);
        ASSERT_FALSE(items.isEmpty()) << name.toStdString();
        list->setCurrentItem(items.front());
        // Making the item current is not a click for Qt, so the handler is called by hand with the
        // item's whole text, which may run on past the name that was searched for.
        map.SelectName(items.front()->text());
    }
};

// Key 2 is record 2, a two-deck game. The choice has to reach three places: the state in memory,
// the follow-up that sets the table (once, not twice) and the player file, where the first
// new-player flag becomes 'N'.
TEST_F(CasinoWindows, SelectInTheTreeAppliesTheRuleSetAndSavesThePlayer) {
    frmcasinos dialog(Chain());
    ChooseInTree(dialog, "2");
    Click(dialog, "Command1");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_state.Player.CasinoNumber, 2);
    EXPECT_EQ(m_state.Player.Decks, 2);
    EXPECT_EQ(m_state.Casino.CasinoName, "Desert Star");
    EXPECT_EQ(m_followUp.Applied, 1);
    const PlayerRecord saved = SavedPlayer();
    EXPECT_EQ(saved.CasinoNumber, 2);
    EXPECT_EQ(saved.NewPlayerFlags.At(0), 'N');
}

TEST_F(CasinoWindows, RulesShowsTheLookedAtCasinoAndChangesNothing) {
    m_state.Player.CasinoNumber = 3;
    m_state.Casino.CasinoName = "River Queen";
    frmcasinos dialog(Chain());
    ChooseInTree(dialog, "4");
    Click(dialog, "cmdRules");
    ASSERT_EQ(m_settingsShown.size(), 1u);
    // The -1 is the value ShowCasinoRules had while the Settings dialog was asked for; two lines
    // on it is back at 0. The rules are shown through the shared CasinoBuffer, so until the cancel
    // below it holds record 4 although the player still plays at casino 3.
    EXPECT_EQ(m_settingsShown[0], (std::pair<std::string, int>{"Lone Pine", -1}));
    EXPECT_EQ(m_state.Casino.ShowCasinoRules, 0);
    EXPECT_EQ(m_state.Casino.CasinoName, "River Queen");
    EXPECT_EQ(m_state.Player.CasinoNumber, 3);
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(m_state.Casino.CasinoBuffer.CasinoTitle.Trimmed(), "Lone Pine");
    // Cancel puts the player's own rule set back in the buffer.
    Click(dialog, "cmdCancel");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(m_state.Casino.CasinoBuffer.CasinoTitle.Trimmed(), "River Queen");
    EXPECT_EQ(m_followUp.Applied, 0);
}

TEST_F(CasinoWindows, NoticesForNoGameAndForFolders) {
    frmcasinos dialog(Chain());
    Click(dialog, "Command1");
    EXPECT_EQ(LastNotice(), QStringLiteral("Select a casino game from the tree."));
    // One key is a state and the other a casino. Both are branches holding rule sets, so Command1
    // answers with the folder notice and leaves the player's number at 9999.
    for (const char* folder : {"Nevada", "Desert Star "}) {
        ChooseInTree(dialog, folder);
        Click(dialog, "Command1");
        EXPECT_EQ(LastNotice(),
                  QStringLiteral("You have selected a folder. Open the folder and select a game."));
    }
    EXPECT_EQ(m_state.Player.CasinoNumber, 9999);
}

TEST_F(CasinoWindows, NewPlayerWithoutCasinoCannotCancel) {
    frmcasinos dialog(Chain());
    EXPECT_FALSE(test::Child<QWidget>(dialog, "cmdCancel")->isEnabled());
    const QString text = test::Child<QLabel>(dialog, "text1")->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Since you are a new player")));
    EXPECT_TRUE(text.contains(QStringLiteral("contains 8 blackjack rule sets for 5 casinos")));
    // Qt turns the Escape key into a call of reject(), so a disabled Cancel button alone would not
    // cover that way out.
    dialog.reject();  // Escape
    EXPECT_EQ(dialog.result(), 0);
}

// Three windows are nested here: frmcasinos opens frmmaps, which opens frmselect. The row picked
// in the innermost one is record 2, and its acceptance has to travel out through the map to the
// first dialog.
TEST_F(CasinoWindows, AChoiceInTheTableSelectionClosesTheWholeChain) {
    frmcasinos dialog(Chain());
    Then([this](QDialog& window) {
        auto& map = dynamic_cast<frmmaps&>(window);
        EXPECT_EQ(m_state.Casino.MapType, 1);
        EXPECT_EQ(map.windowTitle(), QStringLiteral("Las Vegas Strip Map"));
        // The caption follows the map shown, and back.
        Click(map, "cmdmap(2)");
        EXPECT_EQ(map.windowTitle(), QStringLiteral("Atlantic City Map"));
        Click(map, "cmdmap(1)");
        EXPECT_EQ(map.windowTitle(), QStringLiteral("Las Vegas Strip Map"));
        ASSERT_EQ(map.Slots().size(), 2u);
        // Taken after the map has been switched back, because the slots belong to the map shown:
        // on map 2 there are none with these records.
        const MapCasino& star = map.Slots()[0];
        map.PressMap(QPoint(star.X, star.Y));
        ASSERT_EQ(map.Selected(), 0);
        // Queued from within the running map step, just before the OK that opens the table
        // selection. Queued any later, it would not be there when frmselect opens.
        Then([](QDialog& select) {
            auto& table = dynamic_cast<frmselect&>(select);
            ASSERT_EQ(table.Rows().size(), 2u);
            table.ClickRow(2);
            Click(table, "cmdOK");
        });
        Click(map, "cmdOK");
        // The OK click returns after the table selection has closed, so the map's own result is
        // already settled here.
        EXPECT_EQ(map.result(), QDialog::Accepted);
    });
    Click(dialog, "cmdMap(1)");
    EXPECT_EQ(m_opened, (std::vector<QString>{QStringLiteral("frmmaps"), QStringLiteral("frmselect")}));
    EXPECT_EQ(m_state.Player.CasinoNumber, 2);
    EXPECT_EQ(m_state.Casino.RuleSetChosen, -1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(SavedPlayer().CasinoNumber, 2);
}

TEST_F(CasinoWindows, AMapLeftWithoutAChoiceLeavesTheDialogOpen) {
    // A choice is signalled by -1, so a -1 that is still there from before must not pass for a
    // choice made in the map that is now left without one.
    m_state.Casino.RuleSetChosen = -1;  // left from an earlier choice
    frmcasinos dialog(Chain());
    Then([](QDialog& map) { Click(map, "Command1"); });
    Click(dialog, "cmdMap(3)");
    EXPECT_EQ(m_opened, std::vector<QString>{QStringLiteral("frmmapst")});
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_FALSE(dialog.Busy());
}

// Lone Pine has one rule set on the Strip and one in Illinois: OK on the Strip map offers both.
TEST_F(CasinoWindows, OkOnTheMapOffersEveryRuleSetOfTheName) {
    frmmaps map(Chain());
    // Nothing is picked yet, so OK gives a notice and opens no window; that is why no step is
    // queued before it.
    Click(map, "cmdOK");
    EXPECT_EQ(LastNotice(), QStringLiteral("Select a Casino"));
    PickName(map, QStringLiteral("Lone Pine"));
    std::vector<std::int16_t> listed;
    Then([&listed](QDialog& select) {
        auto& table = dynamic_cast<frmselect&>(select);
        for (const SelectRow& row : table.Rows())
            listed.push_back(row.RecordNumber);
        // Rows count from 1, so row 2 is record 5, the second of the two listed. It becomes the
        // player's casino although the map in use is the Strip's and the rule set lies in
        // Illinois.
        table.ClickRow(2);
        Click(table, "cmdOK");
    });
    Click(map, "cmdOK");
    EXPECT_EQ(listed, (std::vector<std::int16_t>{4, 5}));
    EXPECT_EQ(m_state.Player.CasinoNumber, 5);
    EXPECT_EQ(m_state.Casino.RuleSetChosen, -1);
    EXPECT_EQ(map.result(), QDialog::Accepted);
}

TEST_F(CasinoWindows, MapChoicesRepaintAndHoverNamesTheCasino) {
    frmmaps map(Chain());
    map.show();  // the map takes its scale from the room the window gives it
    QApplication::processEvents();
    map.ShowMap(2);
    EXPECT_TRUE(map.Slots().empty());
    map.ShowMap(1);
    // Read after ShowMap(1) has filled the slots again; the call for map 2 had emptied them. The
    // hover point one pixel off the centre is still inside the circle, while (1, 1) is outside
    // both and clears the text.
    const MapCasino& star = map.Slots()[0];
    map.HoverMap(QPoint(star.X + 1, star.Y - 1));
    EXPECT_EQ(m_state.Casino.MapHoverText, star.Name);
    map.HoverMap(QPoint(1, 1));
    EXPECT_EQ(m_state.Casino.MapHoverText, "");
    Click(map, "optbest(0)");
    // Half a radius below the centre is inside the circle but off its middle, where the number is
    // drawn. Best is chosen before the first sample, so the change from rules to penetration is
    // the one thing that differs between the two colours.
    const QColor before = map.Picture().Image().pixelColor(star.X, star.Y + map.Radius() / 2);
    Click(map, "optshow(1)");
    const QColor after = map.Picture().Image().pixelColor(star.X, star.Y + map.Radius() / 2);
    // Best of two rule sets: the edge -0.32 is cyan, the penetration "g" green.
    EXPECT_EQ(before, QColor(0, 255, 255));
    EXPECT_EQ(after, QColor(0, 255, 0));
}

TEST_F(CasinoWindows, StateMapListsTheStatesCasinosEvenWithoutItsPicture) {
    // No program folder is given, so the state's picture cannot be found. The notice names the
    // file, yet the slots come from the casino records and are filled all the same.
    frmmapst map(Chain());
    map.ChooseState(QStringLiteral("Illinois"));
    EXPECT_TRUE(LastNotice().contains(QStringLiteral("MAPil.bmp")));
    ASSERT_EQ(map.Slots().size(), 2u);
    EXPECT_EQ(map.Slots()[1].RuleSets, 2);
    // The window is not shown in this test, so isVisible() would be false for any child;
    // isVisibleTo() tells whether the label would appear if the window did.
    EXPECT_FALSE(map.SeePanelLabel().isVisibleTo(&map));

    map.ChooseState(QStringLiteral("Nevada"));
    EXPECT_TRUE(map.SeePanelLabel().isVisibleTo(&map));
    EXPECT_EQ(map.SeePanelLabel().text(), QStringLiteral("See LV Map"));
    ASSERT_EQ(map.Slots().size(), 1u);
    EXPECT_FALSE(map.Slots()[0].HasPosition);
    // A casino without a position has no circle to press, so the name list is the way to it. Its
    // rule set is applied straight from OK, with no step queued for a table selection.
    PickName(map, QStringLiteral("Quiet Hollow"));
    Click(map, "cmdOK");
    EXPECT_EQ(m_state.Player.CasinoNumber, 8);

    frmmapst other(Chain());
    other.ChooseState(QStringLiteral("Select State"));
    EXPECT_EQ(other.MapState(), "");
}

TEST_F(CasinoWindows, SearchListsChoosesAndPrints) {
    frmsearch search(Chain());
    // With no region chosen the search turns its message label red instead of listing.
    Click(search, "cmdSearch");
    EXPECT_EQ(test::Child<QLabel>(search, "text3")->palette().color(QPalette::Window), QColor(255, 0, 0));
    auto* regions = test::Child<QListWidget>(search, "Combo1");
    regions->setCurrentRow(0);
    Click(search, "cmdSearch");
    auto* results = test::Child<QListWidget>(search, "Combo2");
    ASSERT_EQ(results->count(), 2);
    EXPECT_TRUE(results->item(1)->text().startsWith(QStringLiteral("Lone Pine @ Las Vegas, Nevada")));

    Click(search, "cmdSelect");
    EXPECT_TRUE(test::Child<QLabel>(search, "text3")->text().contains(QStringLiteral("before pressing")));

    results->setCurrentRow(1);
    Click(search, "cmdRules");
    EXPECT_EQ(m_settingsShown.back().first, "Lone Pine");
    // Record 4 is applied directly and the search keeps a result of 0. The casino in row 0 has two
    // rule sets, so it goes through the table selection, and that choice accepts the search.
    Click(search, "cmdSelect");
    EXPECT_EQ(m_state.Player.CasinoNumber, 4);
    EXPECT_EQ(search.result(), 0);

    results->setCurrentRow(0);
    Then([](QDialog& select) {
        auto& table = dynamic_cast<frmselect&>(select);
        table.ClickRow(1);
        Click(table, "cmdOK");
    });
    Click(search, "cmdSelect");
    EXPECT_EQ(m_state.Player.CasinoNumber, 1);
    EXPECT_EQ(search.result(), QDialog::Accepted);

    const auto pdf = m_folder.Path() / "list.pdf";
    search.SetPdfOutput(QString::fromStdString(pdf.string()));
    // Search is not pressed after this change of region, yet the list holds five entries once
    // Print is done, so printing does not depend on an earlier search.
    regions->setCurrentRow(7);
    Click(search, "cmdPrint");
    EXPECT_EQ(results->count(), 5);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 500u);
}

TEST_F(CasinoWindows, TableSelectionNeedsARowAndExitAppliesNothing) {
    // Record numbers start at 1 while the vector starts at 0, hence Records()[0] with number 1.
    frmselect select(Chain(), {MakeSelectRow(Records()[0], 1), MakeSelectRow(Records()[1], 2)},
                     "Desert Star");
    Click(select, "cmdOK");
    auto* text = test::Child<QLabel>(select, "text1");
    EXPECT_EQ(text->palette().color(QPalette::Window), QColor(255, 0, 0));
    select.ClickRow(2);
    Click(select, "cmdRules");
    EXPECT_NE(text->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(m_settingsShown.size(), 1u);
    // Row 0 is no rule set: clicking it drops the row chosen before, so SelectedRow goes from 2 to
    // 0.
    select.ClickRow(0);
    EXPECT_EQ(select.SelectedRow(), 0);
    Click(select, "cmdExit");
    EXPECT_EQ(m_state.Player.CasinoNumber, 9999);
    EXPECT_EQ(m_followUp.Applied, 0);
}

TEST_F(CasinoWindows, DamagedAndMissingFilesShowWhatTheyCan) {
    auto bytes = test::CasinoBytes(Records());
    // Seventeen bytes follow the last record. The file is reported as damaged, but the records
    // before them still load: key 8 is in the tree and the Strip map has its two slots.
    bytes.resize(bytes.size() + 17, 0xFF);
    test::WriteBytes(m_folder.Path() / "back3b.rle", bytes);
    {
        frmcasinos dialog(Chain());
        EXPECT_TRUE(LastNotice().contains(QStringLiteral("damaged")));
        ChooseInTree(dialog, "8");
        // Uses the chain the dialog was opened on, since Chain() would make a new one.
        frmmaps map(*m_chain);
        EXPECT_EQ(map.Slots().size(), 2u);
    }
    std::filesystem::remove(m_folder.Path() / "back3b.rle");
    frmcasinos dialog(Chain());
    EXPECT_TRUE(LastNotice().contains(QStringLiteral("was not found")));
    EXPECT_EQ(test::Child<QTreeWidget>(dialog, "SST4")->topLevelItemCount(), 1);
    frmsearch search(*m_chain);
    test::Child<QListWidget>(search, "Combo1")->setCurrentRow(7);
    Click(search, "cmdSearch");
    EXPECT_TRUE(search.Results().empty());
    // Opening the windows on a missing casino file must not create one.
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "back3b.rle"));
}

}  // namespace
}  // namespace ovanta
