/*
 * Checks that the casino tools open their windows from the table and from User Setup, and that a
 * choice made there reaches the player. The fixture writes a casino file and a player file to a
 * temporary folder and replaces the modal run of dialogs with a hook that notes each dialog's name
 * and answers two of them. One test sends tool signals through a table window, the other calls the
 * host that User Setup uses; both end with casino 4 chosen.
 */
#include <QListWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "base/ImmediateWaits.h"
#include "casinos/CasinoTools.h"
#include "casinos/CasinoWindowFixture.h"
#include "casinos/frmmaps.h"
#include "casinos/frmselect.h"
#include "game/Game.h"
#include "platform/ProgramFolder.h"
#include "shell/ProgramWhoHost.h"
#include "shell/Services.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "support/RecordingSoundOutput.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

// The table's casino tools and User Setup's casino page, wired as the program wires them.
class CasinoTools : public ::testing::Test {
  protected:
    CasinoTools() {
        services.Messages.InstallTestAnswers();
        test::WriteCasinoFile(data.Path() / "back3b.rle", test::CasinoWindowFixture::Records());
        EXPECT_TRUE(services.Players.Open(data.Path() / "names.dat").Ok);
        game.Start.DataFolder = data.Path();
        PlayerRecord& player = game.Player();
        player.PlayerName.Assign("Tester");
        // No record in the test file has this number, so finding 4 later proves that a choice was
        // made.
        player.CasinoNumber = 9999;
        player.RuleFlags.bytes.fill('N');
        player.EnvFlags.bytes.fill('N');
        int number = 0;
        EXPECT_TRUE(services.Players.AppendPlayer(player, number).Ok);
        // AppendPlayer gives back the number under which the player was stored. The game must
        // carry it, because the test reads the saved player by it.
        game.Start.PlayerNumber = number;
        // Stands in for running the dialog: it returns as soon as the clicks are made, so no test
        // waits for a user. Dialogs other than the city map and the selection window are only
        // noted.
        hooks.RunModal = [this](QDialog& dialog) {
            opened.push_back(dialog.objectName());
            if (auto* map = dynamic_cast<frmmaps*>(&dialog)) {
                auto* list = test::Child<QListWidget>(*map, "combo2");
                // front() needs at least one match, so the map must list a casino whose text
                // starts with "Lone Pine".
                list->setCurrentItem(
                    list->findItems(QStringLiteral("Lone Pine"), Qt::MatchStartsWith).front());
                test::Click(*map, "cmdOK");
            }
            // Lone Pine has a namesake in Illinois: its Strip rule set is the first row.
            if (auto* select = dynamic_cast<frmselect*>(&dialog)) {
                select->ClickRow(1);
                test::Click(*select, "cmdOK");
            }
        };
    }

    // Members are built in this order and destroyed in reverse. The folder and the game must stand
    // before services, which takes both in its initializer, and the folder outlasts the services
    // that keep files in it.
    ovanta::testing::TempFolder data;
    Game game;
    Services services{game,
                      {data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                       std::make_unique<ImmediateWaits>()}};
    CasinoToolHooks hooks;
    std::vector<QString> opened;
};

TEST_F(CasinoTools, TableToolsOpenTheirWindowsAndTheMapsGoThroughShowCasinoMap) {
    frmtable table;
    ConnectTableTools(table, game, services);
    RegisterCasinoTools(services.Tools, hooks);
    // Four signals lead to five windows: accepting "Lone Pine" on the city map goes on to
    // frmselect, because the name exists in two places.
    for (const char* tool : {"select casino", "state maps", "search casino data base", "city maps"})
        emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QString::fromLatin1(tool));
    EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("frmcasinos"), QStringLiteral("frmmapst"),
                                            QStringLiteral("frmsearch"), QStringLiteral("frmmaps"),
                                            QStringLiteral("frmselect")}));
    // The city map's choice reached the player, the caption and names.dat.
    EXPECT_EQ(game.Player().CasinoNumber, 4);
    EXPECT_EQ(game.Start.Casino.CasinoName, "Lone Pine");
    EXPECT_TRUE(table.windowTitle().contains(QStringLiteral("Casino: Lone Pine")));
    // Reading into a fresh record shows what was stored, not what the game holds in memory.
    PlayerRecord saved;
    ASSERT_TRUE(services.Players.ReadPlayer(game.Start.PlayerNumber, saved).Ok);
    EXPECT_EQ(saved.CasinoNumber, 4);
}

TEST_F(CasinoTools, UserSetupGetsTheSameTreeAndMaps) {
    ConnectCasinoSetup(services, hooks);
    ProgramWhoHost host(game, services);
    QTreeWidget tree;
    const auto counts = host.FillCasinoTree(tree, game.Start);
    ASSERT_TRUE(counts);
    // The file has 8 records but 5 different names: "Lone Pine" counts once although it stands in
    // two states.
    EXPECT_EQ(counts->RuleSets, 8);
    EXPECT_EQ(counts->Casinos, 5);
    QStringList texts;
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it)
        texts << (*it)->text(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Sparks/Reno")));
    // Only River Queen has class 'm', and this wording is the one of User Setup; the Casinos
    // dialog would say "Awful Penetration".
    EXPECT_EQ(texts.filter(QStringLiteral("33% Penetration")).size(), 1);

    host.ShowCasinoMaps(1, game.Start);
    EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("frmmaps"), QStringLiteral("frmselect")}));
    EXPECT_EQ(game.Player().CasinoNumber, 4);
}

}  // namespace
}  // namespace ovanta
