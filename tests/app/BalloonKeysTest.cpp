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
#include "shell/Services.h"
#include "shell/frmtable.h"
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

class NoFollowUp final : public CasinoApplyFollowUp {
  public:
    void ApplyTableSettings() override {}
    void ReloadStrategy() override {}
};

// Every balloon key of a window names one of its controls, but for the keys of controls that are
// not built yet, listed here window by window.
class BalloonKeys : public ::testing::Test {
  protected:
    BalloonKeys() { services.Messages.InstallTestAnswers(); }

    static std::set<std::string> Missing(const QWidget& window, BalloonWindow list) {
        std::set<std::string> names;
        for (const QObject* child : window.findChildren<QObject*>()) {
            const QString name = child->objectName();
            names.insert((MatchesLowerCase(list) ? name.toLower() : name).toStdString());
        }
        std::set<std::string> missing;
        for (const BalloonEntry& entry : BalloonEntries(list))
            for (const std::string& key : entry.Keys)
                if (!names.contains(key)) missing.insert(key);
        return missing;
    }

    testing::TempFolder data;
    Game game;
    Services services{game,
                      {data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                       std::make_unique<ImmediateWaits>()}};
};

TEST_F(BalloonKeys, SettingsDialogHasAControlForEveryKeyButThoseToCome) {
    SettingsRequest request;
    request.Player = &game.Player();
    request.Messages = &services.Messages;
    request.Save = [](const PlayerRecord&) { return true; };
    frmenvopt dialog(std::move(request));
    std::set<std::string> toCome;
    for (int n = 0; n <= 4; ++n)
        toCome.insert({"optspeed(" + std::to_string(n) + ")"});
    for (int n : {2, 3, 4, 5, 13})
        toCome.insert("Panel3D2(" + std::to_string(n) + ")");
    for (const char* key :
         {"optbias(0)", "optbias(1)", "txtbias(0)",  "txtbias(1)", "optvol(5)",  "optvol(6)",  "opttcr(0)",
          "opttcr(1)",  "opttcr(2)",  "opttcr(3)",   "opttcl(1)",  "opttcl(2)",  "opttcl(3)",  "opttde(0)",
          "opttde(1)",  "opttde(2)",  "opttcd(0)",   "opttcd(1)",  "opttcd(2)",  "opttcx(0)",  "opttcx(1)",
          "opttcx(2)",  "optnump(2)", "optnump(3)",  "optnump(4)", "optnump(5)", "optnump(6)", "optdna(0)",
          "optdna(1)",  "optcd(0)",   "optcd(1)",    "optcd(2)",   "optcc(0)",   "optcc(1)",   "optcc(2)",
          "optcc(3)",   "optca(0)",   "optca(1)",    "optcb(0)",   "optcb(1)",   "optcb(2)",   "vtab2",
          "pname",      "optRounds",  "opterrspeed", "OptEX(0)",   "OptEX(1)",   "cmdReset",   "optACC"})
        toCome.insert(key);
    EXPECT_EQ(Missing(dialog, BalloonWindow::frmenvopt), toCome);
}

TEST_F(BalloonKeys, WindowsHaveAControlForEveryKeyButThoseToCome) {
    frmtable table;
    NoFollowUp followUp;
    CasinoChain chain(game.Start, services.Players, services.Notices, followUp, services.ProgramFolder);
    auto tableState = std::make_shared<StrategyTableState>();
    ProgramStrategyHost strategyHost(game, services, *tableState, &table);
    ProgramPlayingSetupHost setupHost(game, services);

    struct Case {
        std::unique_ptr<QWidget> Window;
        BalloonWindow List;
        std::set<std::string> ToCome;
    };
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
    for (const Case& c : cases)
        EXPECT_EQ(Missing(*c.Window, c.List), c.ToCome) << BalloonWindowName(c.List);
    EXPECT_EQ(Missing(table, BalloonWindow::frmtable), std::set<std::string>{});
}

}  // namespace
}  // namespace ovanta
