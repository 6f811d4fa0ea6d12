#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "Journey.h"
#include "engine/ErrorTablesRecord.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerCompanionFiles.h"
#include "helper/Helper.h"
#include "helper/HelperFigure.h"
#include "play/PlayCheck.h"
#include "play/TablePlay.h"
#include "shell/frmtableView.h"
#include "support/SystemInput.h"
#include "support/frmtableProbe.h"
#include "table_input/TableCommands.h"
#include "table_input/TableDialogPlan.h"

namespace ovanta {
namespace {

using test::Journey;
using test::TableAction;
using test::TableFamily;

// A round at the table where the user has two seats: each seat's first two cards (none for a seat
// left without a bet) against the dealer's ten and six, and the keys a person types at each of
// the seat's decisions. Every decision is the right one, so the play checker counts no error.
struct SpotRound {
    const char* Sentence;
    std::vector<std::vector<int>> Cards;  // by the user's seat: first, second
    std::vector<std::string> Keys;        // by the user's seat: 'h' (a seven is drawn next), 's'
    // A person's round: Over/Under 13 on and an Under bet by mouse beside the main bet, a new
    // player's speeds, the dealer deals once the betting time is over, and each key comes after a
    // look at the cards.
    bool PersonsPace = false;
    // The Under bet goes down before the main bet, so the dealer's first try is refused.
    bool UnderFirst = false;
};

const SpotRound kSpotRounds[] = {
    {"Only the second seat bet stands on hard 19 against a ten", {{}, {10, 9}}, {"", "s"}},
    {"Only the first seat bet stands on hard 19 against a ten", {{10, 9}, {}}, {"s", ""}},
    {"Both seats bet: 19 stands and 12 hits against a ten", {{10, 9}, {10, 2}}, {"s", "hs"}},
    {"Only the second seat bet stands on hard 19 against a ten at a person's pace with an Under bet",
     {{}, {10, 9}},
     {"", "s"},
     true},
    {"Only the second seat bet stands on hard 19 against a ten after a deal refused for an Under bet "
     "placed before the main bet",
     {{}, {10, 9}},
     {"", "s"},
     true,
     true},
};

void PrintTo(const SpotRound& r, std::ostream* os) {
    *os << r.Sentence;
}

std::string SpotRoundName(const ::testing::TestParamInfo<SpotRound>& param) {
    return test::SentenceTestName(param.param.Sentence);
}

// The Errors panel of the bottom bar, as resting the pointer on "Errors" shows it.
std::map<QString, QString> SpotErrorsPanel(Journey& j) {
    j.Window().View().ShowPeekPanel(2);
    QTableWidget* grid = frmtableProbe::Peeks(j.Window()).GN[2];
    std::map<QString, QString> rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QTableWidgetItem* label = grid->item(row, 0);
        const QTableWidgetItem* value = grid->item(row, 1);
        if (label != nullptr && value != nullptr) rows[label->text().trimmed()] = value->text().trimmed();
    }
    frmtableProbe::Peeks(j.Window()).HideAll();
    return rows;
}

int SpotErrorSum(Journey& j) {
    ErrorTablesRecord saved;
    EXPECT_TRUE(
        CompanionFiles::ReadErrorTables(j.Run().services.DataFolder, j.TheGame().PlayerNumber(), saved).Ok);
    return std::accumulate(saved.Tables.begin(), saved.Tables.begin() + 600, 0);
}

// The table at rest with the user to play, or with the round over.
bool UntilDecisionOrRoundEnd(Journey& j) {
    const TableModel& t = j.Table();
    return j.Until([&] { return j.Quiet() && (t.UserToPlay || !t.HandInProgress); }, 60000,
                   "the user's decision or the round's end");
}

class SpotCheckJourneyTest : public test::ProgramTest, public ::testing::WithParamInterface<SpotRound> {};

// The checker judges the hand being played, at whichever of the user's seats it lies: the accuracy
// box, the Errors panel, the error tables and the Log all keep a clean record of right plays.
TEST_P(SpotCheckJourneyTest, RightPlaysAtEitherSeatCountNoError) {
    const SpotRound& r = GetParam();
    Journey j(m_data, m_lock, TableFamily::UltraRealFiveSeats);
    // A person's pace keeps a new player's speed bars and his dealer, who deals by himself.
    ASSERT_TRUE(j.Start([&r](PlayerRecord& p) {
        if (!r.PersonsPace) return;
        SetOption(p, Opt::DealerDoesntWaitForBet, true);
        p.DealerSpeeds = {60, 60, 50, 60};
        p.PlayerSpeed = 10;
    }));
    TableModel& t = j.Table();
    if (r.PersonsPace) {
        // Over/Under 13 switched on in the Settings between rounds: the table is rebuilt around
        // its rings, the players reseated and the betting begins again.
        ASSERT_TRUE(j.UntilBet());
        j.Run().program.Commands().ApplyTableDialog(TableDialogCode::Settings,
                                                    [&j] { SetOption(j.Player(), Opt::OverUnder13, true); });
    }
    const std::int16_t spots[] = {t.UserSpots.First, t.UserSpots.Second};
    ASSERT_GT(spots[1], 0) << "the user has one seat at this table";
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.TheGame().Layout.SideBetPos[1].RingY > 0 || !r.PersonsPace) << "no Over/Under rings";
    auto betUnder = [&](int spot) {
        const SideBetRing ring = j.TheGame().Layout.SideBetPos[static_cast<std::size_t>(spot)];
        const QPoint under(ring.FirstX, ring.RingY * j.TheGame().Layout.FeltFactor);  // the ring marked U
        j.Drag(j.RackTop(j.BetStack()), under);
        EXPECT_TRUE(j.Until([&] { return t.Bets(9, spots[spot]) > Money() && j.Quiet(); }, 5000, "under bet"))
            << ring.FirstX << "," << ring.RingY << " seat hand " << ring.SeatHand;
    };
    for (int spot = 0; spot < 2; ++spot)
        if (!r.Cards[static_cast<std::size_t>(spot)].empty()) {
            if (r.UnderFirst) {
                // The computer players bet first; the dealer then deals at the end of the betting
                // time without waiting for the user, and refuses the Under bet without a main bet.
                auto computersBet = [&] {
                    for (int seat = 1; seat <= 7; ++seat) {
                        const int hand = FirstHandOfSeat(seat);
                        if (t.SeatKinds[static_cast<std::size_t>(hand)] == SeatKind::Computer &&
                            t.Bets(2, hand) > Money())
                            return true;
                    }
                    return false;
                };
                ASSERT_TRUE(j.Until([&] { return computersBet() && !t.HandInProgress && j.Quiet(); }, 90000,
                                    "the computer players' bets between rounds"));
                betUnder(spot);
                // The status box tells it, or the helper standing over the realistic table says it.
                const QLabel* status = frmtableProbe::Controls(j.Window()).statbox;
                const QString refusal = QStringLiteral("Side bet cannot be greater than regular bet");
                const Helper* helper = j.Run().program.TheHelper();
                const auto said = [&] {
                    return helper != nullptr && helper->Figure() != nullptr &&
                           !helper->Figure()->RequestLog().filter(refusal).isEmpty();
                };
                ASSERT_TRUE(j.Until(
                    [&] {
                        return (status->isVisible() &&
                                status->text() == QLatin1Char(' ') + refusal + QLatin1Char(' ')) ||
                               said();
                    },
                    30000, "the deal refused for the side bet"))
                    << "status '" << status->text().toStdString() << "'";
                ASSERT_FALSE(t.HandInProgress) << j.State();
                j.Picture(QStringLiteral("spot-check-under-refused"));
            }
            ASSERT_TRUE(j.BetByMouse(spot)) << j.State();
            if (r.PersonsPace && !r.UnderFirst) betUnder(spot);
        }
    const int errorsBefore = SpotErrorSum(j);
    const std::size_t messagesBefore = j.MessagesShown();
    ASSERT_TRUE(j.StackSpots(r.Cards, 10, 6));
    const std::uint32_t epoch = t.RoundEpoch;
    if (!r.PersonsPace) j.Tap('g');
    ASSERT_TRUE(j.Until([&] { return t.RoundEpoch != epoch && t.HandInProgress; }, 30000, "the deal"));

    std::size_t next[2] = {0, 0};
    int decisions = 0;
    while (true) {
        ASSERT_TRUE(UntilDecisionOrRoundEnd(j));
        if (!t.HandInProgress) break;
        const int spot = SeatOfHand(t.CurrentHand) == SeatOfHand(spots[0]) ? 0 : 1;
        ASSERT_EQ(SeatOfHand(t.CurrentHand), SeatOfHand(spots[spot])) << j.State();
        const std::string& keys = r.Keys[static_cast<std::size_t>(spot)];
        ASSERT_LT(next[spot], keys.size()) << "an extra decision at seat " << spot + 1 << ": " << j.State();
        const char key = keys[next[spot]++];
        if (key == 'h') j.StackNext({7});
        if (r.PersonsPace) {
            const int hand = t.CurrentHand;
            j.Settle(6000);
            // The hand still waits for the person's key.
            ASSERT_TRUE(t.HandInProgress && t.UserToPlay && t.CurrentHand == hand)
                << "hand " << hand << " no longer waits: current hand " << t.CurrentHand << ", " << j.State();
        }
        const auto turn = j.TheGame().WorkingTallies.SessionTotals[0];
        j.Tap(QChar::fromLatin1(key));
        ++decisions;
        ASSERT_TRUE(j.Until([&] { return j.TheGame().WorkingTallies.SessionTotals[0] != turn; }, 10000,
                            "the decision counted"));
        // The table as the person sees it after the check, its accuracy box included.
        const QString test =
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        j.Picture(QStringLiteral("spot-check-%1-%2").arg(test.section('/', -1)).arg(decisions));
    }
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    for (int spot = 0; spot < 2; ++spot)
        EXPECT_EQ(next[spot], r.Keys[static_cast<std::size_t>(spot)].size()) << "seat " << spot + 1;

    const PlayCheckTallies& tallies = j.TheGame().WorkingTallies;
    EXPECT_EQ(tallies.SessionTotals[0], decisions);
    EXPECT_EQ(tallies.SessionTotals[1], 0);
    EXPECT_EQ(j.Run().program.Play().CheckState().LastErrorText, "");
    // No error, so no play-correction tip.
    EXPECT_EQ(j.MessagesShown(), messagesBefore) << j.LastMessage();
    std::map<QString, QString> panel = SpotErrorsPanel(j);
    EXPECT_EQ(panel[QStringLiteral("Play Correct")], QStringLiteral("100%"));
    EXPECT_EQ(panel[QStringLiteral("Play Errors")], QStringLiteral("0"));
    EXPECT_EQ(panel[QStringLiteral("Surrender Errors")], QStringLiteral("0"));
    EXPECT_EQ(panel[QStringLiteral("Hard H/S Errors")], QStringLiteral("0"));
    EXPECT_EQ(SpotErrorSum(j), errorsBefore) << "errs.dat took an error";
    std::optional<LogRow> row;
    ASSERT_TRUE(j.Run().services.Database.LastRowOfUser(static_cast<std::int16_t>(j.TheGame().PlayerNumber()),
                                                        LogStore::RowKind::NotCheckpoint, row));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->LogErrArray[0].value_or(0), 100);
    for (std::size_t category = 1; category <= 6; ++category)
        EXPECT_EQ(row->LogErrArray[category].value_or(0), 0) << "category " << category;
}

INSTANTIATE_TEST_SUITE_P(Journeys, SpotCheckJourneyTest, ::testing::ValuesIn(kSpotRounds), SpotRoundName);

class EarlySurrenderJourneyTest : public test::ProgramTest {};

// A click on the first seat's bet while the insurance question is open surrenders that seat early,
// and the checker judges the surrender on that seat's cards, whatever hand the deal touched last.
TEST_F(EarlySurrenderJourneyTest, ClickOnTheFirstSeatsBetIsJudgedOnItsOwnHand) {
    Journey j(m_data, m_lock, TableFamily::UltraRealFiveSeats);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::EarlySurrender, true);
        // A new player's time to answer the question.
        p.DealerSpeeds[2] = 50;
    }));
    TableModel& t = j.Table();
    const std::int16_t spots[] = {t.UserSpots.First, t.UserSpots.Second};
    ASSERT_GT(spots[1], 0) << "the user has one seat at this table";
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.BetByMouse(0)) << j.State();
    ASSERT_TRUE(j.BetByMouse(1)) << j.State();
    const int errorsBefore = SpotErrorSum(j);
    // Sixteen surrenders early against the ace; nineteen at the other seat never does.
    ASSERT_TRUE(j.StackSpots({{10, 6}, {10, 9}}, 1, 6));

    // The question is open only inside the program's own wait: a timer looks in there, and the
    // person clicks the first seat's chips once the question shows.
    const std::size_t seat = static_cast<std::size_t>(SeatOfHand(spots[0]) - 1);
    bool clicked = false;
    int dealtLast = 0;
    PlayCheckTallies atClick;
    std::optional<PlayCheckTallies> atSurrender;  // before the silence at the question's end is judged
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (clicked) {
            if (!atSurrender && t.SeatSurrendered[seat]) atSurrender = j.TheGame().WorkingTallies;
            return;
        }
        if (!t.InsuranceOfferOpen || j.Window().ViewAdapter().FlyingStack().ChipsMoving ||
            QApplication::activeModalWidget() != nullptr)
            return;
        clicked = true;
        dealtLast = t.CurrentHand;
        atClick = j.TheGame().WorkingTallies;
        j.ClickCanvas(j.Circle(0));
    });
    look.start(1);
    const std::uint32_t epoch = t.RoundEpoch;
    j.Tap('g');
    ASSERT_TRUE(j.Until([&] { return t.RoundEpoch != epoch && t.HandInProgress; }, 30000, "the deal"));
    ASSERT_TRUE(j.Until([&] { return atSurrender.has_value(); }, 30000, "the early surrender")) << j.State();
    look.stop();
    // The surrender is checked as it is made: one decision, and a right one.
    EXPECT_EQ(atSurrender->SessionTotals[0], atClick.SessionTotals[0] + 1);
    EXPECT_EQ(atSurrender->SessionTotals[1], atClick.SessionTotals[1])
        << "judged on hand " << dealtLast << " (" << t.HandCardValues[FirstCardSlotOf(dealtLast)] << ","
        << t.HandCardValues[FirstCardSlotOf(dealtLast) + 1] << "), the surrender was at hand " << spots[0];
    j.Picture(QStringLiteral("early-surrender-first-seat"));

    // Nineteen at the second seat stands.
    ASSERT_TRUE(UntilDecisionOrRoundEnd(j));
    ASSERT_TRUE(t.HandInProgress) << j.State();
    ASSERT_EQ(SeatOfHand(t.CurrentHand), SeatOfHand(spots[1])) << j.State();
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();

    EXPECT_EQ(j.TheGame().WorkingTallies.SessionTotals[1], 0);
    EXPECT_EQ(j.Run().program.Play().CheckState().LastErrorText, "");
    std::map<QString, QString> panel = SpotErrorsPanel(j);
    EXPECT_EQ(panel[QStringLiteral("Play Correct")], QStringLiteral("100%"));
    EXPECT_EQ(panel[QStringLiteral("Play Errors")], QStringLiteral("0"));
    EXPECT_EQ(panel[QStringLiteral("Surrender Errors")], QStringLiteral("0"));
    EXPECT_EQ(SpotErrorSum(j), errorsBefore) << "errs.dat took an error";
    EXPECT_EQ(j.TableShowsModel(), "");
}

}  // namespace
}  // namespace ovanta
