/*
 * Checks the balloon texts' keys against the windows they belong to, so that a renamed control or
 * a mistyped key fails a test. The fixture sets up a Game and its Services over a temporary data
 * folder; the tests construct real windows on top of them. Each window goes with its key list to
 * Missing, and the keys it returns are compared with those expected to be absent. The check runs
 * one way: a control that has no balloon key is not reported.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/ImmediateWaits.h"
#include "betting/BettingHost.h"
#include "betting/frmBetNew.h"
#include "betting/frmBetSimp.h"
#include "calculators/frmadv.h"
#include "casinos/CasinoChain.h"
#include "casinos/frmcasinos.h"
#include "casinos/frmmaps.h"
#include "casinos/frmmapst.h"
#include "engine/CasinoApplyFollowUp.h"
#include "game/Game.h"
#include "platform/ProgramFolder.h"
#include "settings/BalloonTexts.h"
#include "settings/OptionCatalogue.h"
#include "settings/frmenvopt.h"
#include "settings/frmtabf3.h"
#include "shell/ProgramWhoHost.h"
#include "shell/Services.h"
#include "shell/frmtable.h"
#include "shell/frmwho.h"
#include "stats/frmstats.h"
#include "strategies/PlayingSetupHost.h"
#include "strategies/ProgramStrategyHost.h"
#include "strategies/StrategyTableRequest.h"
#include "strategies/frmOVSelect.h"
#include "strategies/frmPlayAll.h"
#include "strategies/frmtabhn.h"
#include "support/RecordingSoundOutput.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// CasinoChain requires a follow-up object. Its windows are only constructed and searched here, so
// empty bodies are enough.
class NoFollowUp final : public CasinoApplyFollowUp {
  public:
    void ApplyTableSettings() override {}
    void ReloadStrategy() override {}
};

// Every balloon key of a window names one of its controls, but for the keys of controls that are
// not built yet, listed here window by window.
class BalloonKeys : public ::testing::Test {
  protected:
    BalloonKeys() {
        services.Messages.InstallTestAnswers();
        // User Setup reads and starts its files in the run's data folder, as the start-up gives it.
        game.Start.DataFolder = services.DataFolder;
    }

    // Gathers the object names of all descendants, however deeply nested, then returns the keys
    // found among none of them. The window's own name is not gathered, so a key naming the window
    // itself would count as missing.
    static std::set<std::string> Missing(const QWidget& window, BalloonWindow list) {
        std::set<std::string> names;
        for (const QObject* child : window.findChildren<QObject*>()) {
            const QString name = child->objectName();
            // Only the control's name is lowered, never the key. In a list matched this way, a
            // control cmdMap is found by the key cmdmap, while a key spelled cmdMap is always
            // missing.
            names.insert((MatchesLowerCase(list) ? name.toLower() : name).toStdString());
        }
        std::set<std::string> missing;
        for (const BalloonEntry& entry : BalloonEntries(list))
            for (const std::string& key : entry.Keys)
                if (!names.contains(key)) missing.insert(key);
        return missing;
    }

    // The order of these members matters: services is built from game and data, so both must be
    // declared before it, and are then destroyed after it.
    testing::TempFolder data;
    Game game;
    Services services{game,
                      {data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                       std::make_unique<ImmediateWaits>()}};
};

TEST_F(BalloonKeys, SettingsDialogHasAControlForEveryKey) {
    SettingsRequest request;
    request.Player = &game.Player();
    request.Messages = &services.Messages;
    request.Save = [](const PlayerRecord&) { return true; };
    frmenvopt dialog(std::move(request));
    EXPECT_EQ(Missing(dialog, BalloonWindow::frmenvopt), std::set<std::string>());
}

TEST_F(BalloonKeys, WindowsHaveAControlForEveryKeyButThoseToCome) {
    // Declared before the hosts and the cases because strategyHost keeps its address; locals are
    // destroyed in reverse order, so the windows go first and the table last.
    frmtable table;
    NoFollowUp followUp;
    CasinoChain chain(game.Start, services.Players, services.Notices, followUp, services.ProgramFolder);
    auto tableState = std::make_shared<StrategyTableState>();
    ProgramStrategyHost strategyHost(game, services, *tableState, &table);
    ProgramPlayingSetupHost setupHost(game, services);
    ProgramWhoHost whoHost(game, services);

    struct Case {
        std::unique_ptr<QWidget> Window;
        BalloonWindow List;
        // Compared for equality, so a key listed here must be removed once its control exists, or
        // the test fails.
        std::set<std::string> ToCome;
    };
    // Filled by push_back because a Case owns its window through a unique_ptr and cannot be copied
    // out of an initializer list.
    std::vector<Case> cases;
    cases.push_back({std::make_unique<frmadv>(game, services), BalloonWindow::frmadv, {}});
    // The two maps share one list: the state map alone has pnlsee, the city map alone the map buttons.
    cases.push_back({std::make_unique<frmmaps>(chain), BalloonWindow::Maps, {"pnlsee"}});
    cases.push_back(
        {std::make_unique<frmmapst>(chain), BalloonWindow::Maps, {"cmdmap(0)", "cmdmap(1)", "cmdmap(2)"}});
    cases.push_back({std::make_unique<frmcasinos>(chain), BalloonWindow::frmcasinos, {}});
    cases.push_back({std::make_unique<frmstats>(game, services, nullptr), BalloonWindow::frmstats, {}});
    cases.push_back(
        {std::make_unique<frmtabhn>(strategyHost, StrategyTableRequest{}), BalloonWindow::frmtabhn, {}});
    cases.push_back({std::make_unique<frmOVSelect>(strategyHost), BalloonWindow::frmOVSelect, {}});
    cases.push_back(
        {std::make_unique<frmBetNew>(MakeBettingHost(game, services)), BalloonWindow::frmBetNew, {}});
    cases.push_back(
        {std::make_unique<frmBetSimp>(MakeBettingHost(game, services)), BalloonWindow::frmBetSimp, {}});
    cases.push_back({std::make_unique<frmPlayAll>(strategyHost, setupHost), BalloonWindow::frmPlayAll, {}});
    cases.push_back({std::make_unique<frmtabf3>(game, services, nullptr, TableFormatScreen{1024, true}),
                     BalloonWindow::frmtabf3,
                     {}});
    cases.push_back({std::make_unique<frmwho>(game.Start, services.Players, services.Log, services.Notices,
                                              whoHost, frmwho::Settings{}),
                     BalloonWindow::frmwho,
                     {}});
    // EXPECT lets the remaining windows be checked after a mismatch. Both map windows print the
    // same list name; the differing key sets tell them apart.
    for (const Case& c : cases)
        EXPECT_EQ(Missing(*c.Window, c.List), c.ToCome) << BalloonWindowName(c.List);
    // Checked apart from the loop, since a Case would take ownership of this local.
    EXPECT_EQ(Missing(table, BalloonWindow::frmtable), std::set<std::string>{});
}

}  // namespace
}  // namespace ovanta
