/*
 * Runs the online conditions window against a local HTTPS server, from the menu command or the
 * user setup through to the changed player record. Service plays the remote side, and the
 * fixture's hooks replace what would need a person: modal windows go to the test's Drive function,
 * and web pages are noted instead of opened. Drive has to be set before the command is emitted,
 * because the windows open, run and return within that call. Replies come over a real connection,
 * so each step that depends on one waits with the event loop running. Afterwards the tests compare
 * the requests, the player in memory and the player file.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <iterator>

#include "base/ImmediateWaits.h"
#include "casinos/CasinoTools.h"
#include "casinos/CasinoWindowFixture.h"
#include "casinos/frmTabscout.h"
#include "casinos/frmcasinos.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "platform/LocalHttpsServer.h"
#include "platform/OnlineClient.h"
#include "platform/OnlineSettings.h"
#include "platform/ProgramFolder.h"
#include "platform/WebPageOpener.h"
#include "shell/ProgramWhoHost.h"
#include "shell/Services.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

using test::LocalHttpsServer;

// The service as the tests play it: one login, two casinos, two games of casino 17.
LocalHttpsServer::Response Service(const LocalHttpsServer::Request& request) {
    // Checked before the target is looked at, so a request with any other login gets a 401
    // whatever it asks for.
    if (request.Authorization != "Basic " + QByteArray("me:secret pw").toBase64())
        return {401, "<h1>401 Authorization Required</h1>"};
    if (request.Target.contains("mode=search_casinos"))
        return {200, "2|x|casino_id=17|casino=Golden Nugget+\nx|23|Bally's"};
    if (request.Target.contains("mode=list_myconditions")) return {200, "0"};
    if (request.Target.contains("casino_id=17"))
        return {200,
                "2\ng|decks=6d|soft17=h17|split=das|pen_min=60|pen_max=75|min=10|max=500|game_id=41\n\n"
                "g|decks=2D|soft17=s17|double=D8-11|pen_min=70|pen_max=70|min=5|max=1000|game_id=42"};
    return {200, "0"};
}

// The default password is the one Service accepts; a test passes another to be turned away.
void TypeLogin(QDialog& dialog, const QString& password = QStringLiteral("secret pw")) {
    test::Child<QLineEdit>(dialog, "UserID(0)")->setText(QStringLiteral("me"));
    test::Child<QLineEdit>(dialog, "UserID(1)")->setText(password);
}

// Waits up to 15 seconds while events are handled, which lets the network reply arrive. A child of
// a hidden window never counts as visible, so the dialog has to be shown first.
bool WaitVisible(QWidget* widget) {
    return QTest::qWaitFor([widget] { return widget->isVisible(); }, 15000);
}

class OnlineClientWindow : public ::testing::Test {
  protected:
    OnlineClientWindow() {
        services.Messages.InstallTestAnswers();
        test::WriteCasinoFile(data.Path() / "back3b.rle", test::CasinoWindowFixture::Records());
        EXPECT_TRUE(services.Players.Open(data.Path() / "names.dat").Ok);
        game.Start.DataFolder = data.Path();
        // A known starting point: casino 3, one deck, 50 percent dealt and all flags 'N'. An
        // option found set later must therefore come from a loaded game, and the untouched values
        // prove that nothing was loaded.
        PlayerRecord& player = game.Player();
        player.PlayerName.Assign("Tester");
        player.CasinoNumber = 3;
        player.Decks = 1;
        player.DealPercent = 50;
        player.RuleFlags.bytes.fill('N');
        player.EnvFlags.bytes.fill('N');
        int number = 0;
        EXPECT_TRUE(services.Players.AppendPlayer(player, number).Ok);
        // The number AppendPlayer hands back has to be kept, since the tests read the saved record
        // under it.
        game.Start.PlayerNumber = number;
        server.Handler = Service;
        // The window takes the service address from the settings in the data folder, so a test
        // that wants another address saves over this before it opens the window.
        SaveOnlineSettings(data.Path(), {server.Address(), 5});
        // Gives the client the local server's certificate. Without it the HTTPS connection would
        // be turned down before any request was sent.
        hooks.PrepareOnline = [](HttpsClient& client) {
            client.AddTrustedCertificates(LocalHttpsServer::TrustedCertificate());
        };
        hooks.OpenPage = [this](const QUrl& url) {
            pages.push_back(url.toString());
            return true;
        };
        // Stands in for the modal loop. The casinos dialog is sent straight on to the online
        // window by its button, which comes back through this same hook; both names are recorded
        // in the order of opening. Drive is looked up at the time of the call, so a test can
        // replace it after the fixture is built.
        hooks.RunModal = [this](QDialog& dialog) {
            opened.push_back(dialog.objectName());
            if (dialog.objectName() == QLatin1String("frmcasinos")) test::Click(dialog, "cmdTS(0)");
            if (auto* online = dynamic_cast<frmTabscout*>(&dialog)) Drive(*online);
        };
        table.show();
        ConnectTableTools(table, game, services);
        // The hooks are handed over last, when all three are filled in.
        RegisterCasinoTools(services.Tools, hooks);
    }

    std::function<void(frmTabscout&)> Drive = [](frmTabscout&) {};
    LocalHttpsServer server;
    // Members are built in this order and destroyed in reverse, so the folder and the game are
    // there before services takes them and outlast it.
    ovanta::testing::TempFolder data;
    Game game;
    Services services{game,
                      {data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                       std::make_unique<ImmediateWaits>()}};
    CasinoToolHooks hooks;
    std::vector<QString> opened;
    std::vector<QString> pages;
    frmtable table;
};

TEST_F(OnlineClientWindow, SearchListAndLoadAGameFromTheCasinosDialog) {
    Drive = [this](frmTabscout& dialog) {
        dialog.show();
        TypeLogin(dialog);
        // The blanks around the name must not reach the request, while the space and the ampersand
        // inside it have to be encoded so that they stay part of one value.
        test::Child<QLineEdit>(dialog, "UserID(2)")->setText(QStringLiteral(" Bally's & Co "));
        test::Click(dialog, "DoNet");
        auto* list = test::Child<QListWidget>(dialog, "combo1");
        ASSERT_TRUE(WaitVisible(list));
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), "Golden Nugget");
        EXPECT_EQ(test::Child<QLabel>(dialog, "WebBar(0)")->text(),
                  "     Tabscout search Results: 2 casinos found.");
        test::SaveScreenshot(dialog, "casinos/online-casinos");

        dialog.combo1_Click(0);
        auto* grid = test::Child<QTableWidget>(dialog, "G1");
        ASSERT_TRUE(WaitVisible(grid));
        ASSERT_EQ(grid->rowCount(), 2);
        ASSERT_EQ(grid->columnCount(), 7);
        EXPECT_EQ(grid->item(0, 4)->text(), "60%-75%");
        EXPECT_EQ(grid->item(1, 5)->text(), "$5-$1000");
        EXPECT_FALSE(list->isVisible());
        test::SaveScreenshot(dialog, "casinos/online-games");

        // The last column opens the game's web page and leaves the window up. A click in another
        // column of the row loads the game into the player.
        dialog.G1_Click(0, 6);
        EXPECT_TRUE(dialog.isVisible());
        dialog.G1_Click(0, 2);
    };
    emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("select casino"));

    EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("frmcasinos"), QStringLiteral("frmTabscout")}));
    // One request for the search and one for the games. Loading the game takes no third, as its
    // row already holds the rules.
    ASSERT_EQ(server.Requests.size(), 2U);
    EXPECT_EQ(server.Requests[0].Target,
              "/conditions/"
              "ovlink.cgi?program=ov&version=22&mode=search_casinos&casino_subtext=Bally&apost;s%20%26%20Co");
    EXPECT_EQ(server.Requests[1].Target,
              "/conditions/ovlink.cgi?program=ov&version=22&mode=list_games&casino_id=17");
    EXPECT_EQ(pages, std::vector<QString>{server.Address() + "/conditions/decode.shtml?game_id=41"});

    const PlayerRecord& player = game.Player();
    // A casino number of -1 marks rules loaded from the service rather than from a record of the
    // casino file.
    EXPECT_EQ(player.CasinoNumber, -1);
    EXPECT_EQ(player.Decks, 6);
    // The middle of 60 and 75 is 67.5, rounded up to 68.
    EXPECT_EQ(player.DealPercent, 68);
    EXPECT_TRUE(GetOption(player, 6));
    EXPECT_TRUE(GetOption(player, 0));
    EXPECT_EQ(player.LimitChoice, 2);
    EXPECT_EQ(player.OnlineLogin.LastCasino.Trimmed(), "Golden Nugget");
    EXPECT_EQ(game.Start.Casino.CasinoName, "Golden Nugget");
    EXPECT_EQ(game.Start.Casino.RuleSetChosen, -1);
    EXPECT_TRUE(table.windowTitle().contains(QStringLiteral("Casino: Golden Nugget")));

    // The login is saved without its password; the password stays for the run.
    const PlayerRecord saved = [this] {
        PlayerRecord r;
        EXPECT_TRUE(services.Players.ReadPlayer(game.Start.PlayerNumber, r).Ok);
        return r;
    }();
    EXPECT_EQ(saved.CasinoNumber, -1);
    EXPECT_EQ(saved.OnlineLogin.User.Trimmed(), "me");
    EXPECT_TRUE(saved.OnlineLogin.Password.IsBlank());
    EXPECT_EQ(player.OnlineLogin.Password.Trimmed(), "secret pw");
    // Searches the raw bytes of the whole file, so the password would be found outside its own
    // field or in another record too.
    std::ifstream names(data.Path() / "names.dat", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(names)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("secret"), std::string::npos);
}

TEST_F(OnlineClientWindow, WrongPasswordAndNoCasinos) {
    Drive = [](frmTabscout& dialog) {
        TypeLogin(dialog, QStringLiteral("wrong"));
        test::Click(dialog, "SSCommand1");
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return dialog.StatusText() == "Invalid userid or password"; },
                                    15000));
        // The same window is used again after the refusal, so a failed login must leave it ready
        // for the next request. This time the login is accepted and the answer is an empty list.
        TypeLogin(dialog);
        test::Click(dialog, "SSCommand1");
        auto* heading = test::Child<QLabel>(dialog, "WebBar(0)");
        ASSERT_TRUE(QTest::qWaitFor(
            [heading] { return heading->text() == "     Tabscout search Results: No casinos found."; },
            15000));
        EXPECT_FALSE(test::Child<QListWidget>(dialog, "combo1")->isVisible());
        test::Click(dialog, "cmdExit");
    };
    emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("tabscout load rules"));
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("frmTabscout")});
    EXPECT_EQ(game.Player().CasinoNumber, 3);
    EXPECT_EQ(game.Player().Decks, 1);
}

TEST_F(OnlineClientWindow, UnreachableServiceLeavesTheDialogUsable) {
    // Three ways to fail: a server whose certificate the client does not accept, a port where
    // nothing listens and a server that takes the request but does not answer. All three must end
    // in the same status text within the wait.
    LocalHttpsServer untrusted(true);
    LocalHttpsServer silent;
    silent.Silent = true;
    for (const QString& address :
         {untrusted.Address(), QStringLiteral("https://127.0.0.1:%1").arg(test::ClosedPort()),
          silent.Address()}) {
        SaveOnlineSettings(data.Path(), {address, 1});
        Drive = [](frmTabscout& dialog) {
            TypeLogin(dialog);
            test::Click(dialog, "DoNet");
            test::Click(dialog, "DoNet");  // refused while the first runs
            ASSERT_TRUE(QTest::qWaitFor(
                [&dialog] {
                    return dialog.StatusText().startsWith(
                        "The online casino-conditions service could not be reached: ");
                },
                15000));
            EXPECT_FALSE(test::Child<QListWidget>(dialog, "combo1")->isVisible());
        };
        emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("tabscout load rules"));
        // The box comes from the second click in Drive, made while the first request was still
        // running.
        EXPECT_EQ(services.Messages.ShownBoxes().back().text, "Still executing last request");
    }
    // The connection ends at the certificate, before the login or anything else of the request is
    // sent.
    EXPECT_TRUE(untrusted.Requests.empty());
    EXPECT_EQ(game.Player().CasinoNumber, 3);
}

// Reaches the online window through the user setup, without the casinos dialog before it. The
// second game is picked, so two decks and 70 percent are expected; its range begins and ends at
// 70.
TEST_F(OnlineClientWindow, UserSetupLoadsAGameToo) {
    ConnectCasinoSetup(services, hooks);
    Drive = [](frmTabscout& dialog) {
        dialog.show();
        TypeLogin(dialog);
        test::Click(dialog, "DoNet");
        ASSERT_TRUE(WaitVisible(test::Child<QListWidget>(dialog, "combo1")));
        dialog.combo1_Click(0);
        ASSERT_TRUE(WaitVisible(test::Child<QTableWidget>(dialog, "G1")));
        dialog.G1_Click(1, 1);
    };
    game.Player().CasinoNumber = -2;
    ProgramWhoHost host(game, services);
    host.ShowOnlineConditions(game.Start);
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("frmTabscout")});
    EXPECT_EQ(game.Player().CasinoNumber, -1);
    EXPECT_EQ(game.Player().Decks, 2);
    EXPECT_EQ(game.Player().DealPercent, 70);
}

// Drive does not wait here: the address is refused within the click, with a box that names the
// scheme it needs.
TEST_F(OnlineClientWindow, PlainHttpAddressIsRefused) {
    SaveOnlineSettings(data.Path(), {QStringLiteral("http://127.0.0.1:1"), 1});
    Drive = [](frmTabscout& dialog) {
        TypeLogin(dialog);
        test::Click(dialog, "DoNet");
    };
    emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("tabscout load rules"));
    EXPECT_TRUE(services.Messages.ShownBoxes().back().text.contains(QStringLiteral("https://")));
}

}  // namespace
}  // namespace ovanta
