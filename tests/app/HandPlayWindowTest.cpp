#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "SetupWalk.h"
#include "base/FileLookup.h"
#include "base/ImmediateWaits.h"
#include "base/Random.h"
#include "engine/LogStore.h"
#include "engine/OptionNumbers.h"
#include "engine/PlayerCompanionFiles.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "graphics/CardFace.h"
#include "graphics/DrawCard.h"
#include "graphics/SpriteBuilder.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include "play/HandPlay.h"
#include "play/HandPlayButtons.h"
#include "round/DealStep.h"
#include "shell/Services.h"
#include "shell/Startup.h"
#include "shell/TableControls.h"
#include "shell/frmBlack.h"
#include "shell/frmtable.h"
#include "shell/frmtableView.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/WidgetClicks.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

using test::Child;
using test::Click;

class NoLog : public LogStore {
  public:
    bool DeleteUserRows(std::int16_t) override { return true; }
    bool AppendRow(const LogRow&, std::int64_t*) override { return true; }
    std::string LastError() const override { return {}; }
};

// The program started for real up to its table, then one hand of the user's set on the table by
// hand and played by clicks on the control bar's buttons.
class HandPlayWindowTest : public ::testing::Test {
  protected:
    HandPlayWindowTest()
        : services(game, {m_data, ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                          std::make_unique<ImmediateWaits>()}),
          instance(QString::fromStdString(m_lock.string())) {
        DataFolder folder;
        EXPECT_TRUE(folder.Open(m_data, ProgramFolder::StarterData(ProgramFolder::Locate())))
            << folder.LastError();
        std::filesystem::create_directories(m_lock);
        services.Messages.InstallTestAnswers();
        EXPECT_TRUE(services.Players.Open(ResolveFileNoCase(m_data, PlayerFile::kFileName)).Ok);
        test::UseTestScreen(settings);
    }

    void StartTable() {
        StartupHooks hooks;
        hooks.SetupShown = [](frmwho& who) {
            QTimer::singleShot(0, &who, [&who] {
                if (QTest::qWaitFor([&] { return who.CurrentPage() == 1; }))
                    test::WalkNewUser(who, QStringLiteral("Hannah"));
            });
        };
        startup = std::make_unique<Startup>(game, services, table, backdrop, instance, settings, hooks);
        ASSERT_TRUE(startup->Run().Continue);
        const TableLayout& layout = game.Layout;
        CardSetInputs in;
        in.SizeClass = layout.SizeClass;
        in.TableWidth = layout.TableSize.Width;
        in.UltraReal = layout.UltraReal;
        in.CardSize = {layout.CardSize.Width, layout.CardSize.Height};
        face = FaceLayoutFrom(RebuildCards(services.Surfaces, services.ProgramPictures, in), layout.SizeClass,
                              layout.UltraReal);
        cards = std::make_unique<DrawCardContext>(DrawCardContext{
            services.Surfaces, face, game.Layout, game.Table, *services.TableWaits, {}, 0, {}, {}, {}});
        cards->Options.UltraReal = layout.UltraReal;
        table.ViewAdapter().SetCardDrawing([this] { return cards.get(); });

        options.Set(Opt::WarningOnStrategyError);
        options.Set(Opt::DoubleOnAnyHard);
        hand = game.Table.UserSpots.First;
        ASSERT_GT(hand, 0);
        round = std::make_unique<RoundContext>(
            RoundContext{game.Table, CountContext{game.Count, game.CountIn, game.Strategy, game.Player()},
                         game.Layout, table.View(), *services.TableWaits, random, log, options});
        TableHandPlayHost::Services hostServices{
            services.Messages, m_data, game.PlayerNumber(), 0xFFFFFF, 0x000000, {}, {}, {}, {}};
        hostServices.HelperSay = [this](const std::string& text) { remarks.push_back(text); };
        host = std::make_unique<TableHandPlayHost>(table, hostServices);
        HandPlayHooks hooks2;
        hooks2.PlayOutRound = [this] { ++playOuts; };
        play =
            std::make_unique<HandPlay>(*round, state, dealerError,
                                       PlayCheckRecords{tallies, errors, checkState, 6, true}, *host, hooks2);
        ConnectHandPlayButtons(table, *play);
        for (const ActionButton b : {ActionButton::Hit, ActionButton::Stand, ActionButton::Double,
                                     ActionButton::Split, ActionButton::Surrender})
            table.View().ShowActionButton(b, true);
    }

    // The dealer's seven and hole card (in the model only: the dealer's places come with the deal),
    // the user's cards, then the shoe's next cards.
    void Deal(std::vector<int> userCards, std::vector<int> shoe) {
        TableModel& t = game.Table;
        CountContext k{game.Count, game.CountIn, game.Strategy, game.Player()};
        t.SeatKinds[static_cast<std::size_t>(hand)] = SeatKind::Human;
        t.Bets(2, hand) = Money::FromWhole(10);
        int pos = 200;
        PutCardInSlot(t, game.CountIn, 0, 7, pos++);
        PutCardInSlot(t, game.CountIn, 1, 12, pos++);
        ShowCard(t, k, 0, 1);
        for (std::size_t i = 0; i < userCards.size(); ++i) {
            const int slot = hand * 10 + static_cast<int>(i);
            PutCardInSlot(t, game.CountIn, slot, userCards[i], pos++);
            ShowCard(t, k, slot, 1);
            table.View().DrawCard(slot, userCards[i], true, CardAnimation::None);
        }
        t.ShoeState.ShoeCards.assign(shoe.begin(), shoe.end());
        t.ShoeState.CardsDealt = 0;
        play->BeginUserHand(hand);
        QApplication::processEvents();
    }

    QPushButton& Button(ActionButton b) {
        TableControls& c = frmtableProbe::Controls(table);
        switch (b) {
            case ActionButton::Hit:
                return *c.cmdhit;
            case ActionButton::Stand:
                return *c.cmdstand;
            case ActionButton::Double:
                return *c.cmddouble;
            case ActionButton::Split:
                return *c.cmdSplit;
            case ActionButton::Surrender:
                return *c.cmdsurrender;
        }
        return *c.cmdhit;
    }
    void Press(ActionButton b) { QTest::mouseClick(&Button(b), Qt::LeftButton); }
    int ErrorsOnRecord() {
        ErrorTablesRecord stored;
        EXPECT_TRUE(CompanionFiles::ReadErrorTables(m_data, game.PlayerNumber(), stored).Ok);
        int sum = 0;
        for (const std::int16_t cell : stored.Tables)
            sum += cell;
        return sum;
    }
    void Shot(const QString& name) {
        if (const QString out = qEnvironmentVariable("OVANTA_TEST_OUTPUT"); !out.isEmpty())
            QDir().mkpath(out + QStringLiteral("/round"));
        table.TableChanged(QRect(0, 0, services.Surfaces.TableWidth, services.Surfaces.TableHeight));
        QApplication::processEvents();
        test::SaveScreenshot(table, QStringLiteral("round/") + name);
    }

    testing::TempFolder m_folder;
    std::filesystem::path m_data = m_folder / "data";
    std::filesystem::path m_lock = m_folder / "lock";
    Game game;
    Services services;
    frmtable table;
    frmBlack backdrop;
    SingleInstance instance;
    Startup::Settings settings;
    std::unique_ptr<Startup> startup;
    CardFaceLayout face;
    std::unique_ptr<DrawCardContext> cards;
    OptionFlags options;
    RandomEngine random{11};
    NoLog log;
    int hand = 0;
    std::unique_ptr<RoundContext> round;
    HandPlayState state;
    PendingDealerError dealerError;
    PlayCheckTallies tallies;
    ErrorTablesRecord errors;
    PlayCheckState checkState;
    std::unique_ptr<TableHandPlayHost> host;
    std::unique_ptr<HandPlay> play;
    std::vector<std::string> remarks;
    int playOuts = 0;
};

TEST_F(HandPlayWindowTest, AWrongPlayShowsTheAdviceAndCountsInTheErrorTablesARightOneDoesNot) {
    StartTable();
    Deal({10, 2}, {2});  // hard 12 against a seven: hit, and hit again on 14
    bool shot = false;
    services.TableWaits->SetAfterDelay([&] {
        // The two-second error display: the advice is up now.
        if (!shot && frmtableProbe::Controls(table).pnlerr->text() == QStringLiteral("Hit")) {
            shot = true;
            // The play buttons stand over the accuracy panel; the ordinary table has none (its
            // toolbar plays), so the picture shows the panel as a player sees it.
            for (const ActionButton b : {ActionButton::Hit, ActionButton::Stand, ActionButton::Double,
                                         ActionButton::Split, ActionButton::Surrender})
                table.View().ShowActionButton(b, false);
            Shot(QStringLiteral("play-advice"));
        }
    });
    const int before = ErrorsOnRecord();
    Press(ActionButton::Hit);
    EXPECT_EQ(game.Table.HandCardValues[static_cast<std::size_t>(hand * 10 + 2)], 2);
    EXPECT_TRUE(remarks.empty());
    EXPECT_FALSE(shot);
    EXPECT_EQ(ErrorsOnRecord(), before);

    Press(ActionButton::Stand);  // 14 against a seven: wrong
    EXPECT_TRUE(shot);
    ASSERT_FALSE(remarks.empty());
    EXPECT_NE(remarks.back().find("Hit"), std::string::npos) << remarks.back();
    EXPECT_EQ(ErrorsOnRecord(), before + 1);
    EXPECT_EQ(host->LastWriteError(), "");
    EXPECT_EQ(playOuts, 1);
    EXPECT_EQ(tallies.SessionTotals[0], 2);
    EXPECT_EQ(tallies.SessionTotals[1], 1);
}

TEST_F(HandPlayWindowTest, SplitAndDoubleByTheButtons) {
    StartTable();
    options.Set(Opt::DoubleDownAfterSplit);
    Deal({8, 21}, {3, 10});  // eights: split; the first hand draws a three
    ASSERT_TRUE(Button(ActionButton::Split).isEnabled());
    Press(ActionButton::Split);
    EXPECT_EQ(game.Table.HandCardValues[static_cast<std::size_t>(hand * 10 + 10)], 8);
    EXPECT_EQ(game.Table.Bets(2, hand + 1), Money::FromWhole(10));
    Shot(QStringLiteral("play-split"));
    EXPECT_TRUE(Button(ActionButton::Double).isEnabled());  // 8, 3 doubles after the split
    EXPECT_FALSE(Button(ActionButton::Split).isEnabled());
}

TEST_F(HandPlayWindowTest, DoubleByTheButton) {
    StartTable();
    Deal({5, 6}, {10});
    ASSERT_TRUE(Button(ActionButton::Double).isEnabled());
    Press(ActionButton::Double);
    EXPECT_EQ(game.Table.Bets(0, hand), Money::FromWhole(10));
    EXPECT_EQ(game.Table.DoubleCardSideways[static_cast<std::size_t>(hand)], 1);
    EXPECT_EQ(playOuts, 1);
    EXPECT_FALSE(Button(ActionButton::Hit).isEnabled());
    Shot(QStringLiteral("play-double"));
}

}  // namespace
}  // namespace ovanta
