#include <gtest/gtest.h>

#include <QAction>
#include <QTimer>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "shell/ToolBands.h"

namespace ovanta {
namespace {

class SatOutRound : public test::ProgramTest {};

// The dealer deals on while the user sits out: the Bankroll panel's bankroll figures take the bankroll
// the user holds, never a bankroll of 0.
TEST_F(SatOutRound, KeepsTheBankrollFiguresAtTheUsersBankroll) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, true); }));
    const auto& figures = j.Player().SessionExtremes;
    ASSERT_TRUE(j.Until([&] { return figures.Rounds >= 1; }, 60000, "a round dealt without the user"));
    ASSERT_TRUE(j.UntilBet());
    const Money bankroll = j.Table().Bankroll;
    EXPECT_EQ(figures.BankrollLow, bankroll);
    EXPECT_EQ(figures.BankrollHigh, bankroll);
    EXPECT_EQ(figures.BankrollSum, bankroll * figures.Rounds);
}

// A round the user sits out asks the user nothing: with the dealer's ace up, " Insurance? " and the
// Insure tool are for a table where the user holds a hand. Looked at every millisecond, also inside
// the round's waits.
TEST_F(SatOutRound, OffersNoInsuranceToAUserWithoutAHand) {
    test::Journey j(m_data, m_lock, test::TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::Insurance, true);
        SetOption(p, Opt::DealerDoesntWaitForBet, true);
        p.Players = 3;
    }));
    ASSERT_TRUE(j.UntilBet());
    TableModel& t = j.Table();
    ASSERT_TRUE(j.StackDeal({}, 1, 7));
    bool aceUp = false;
    bool offered = false;
    bool insureTool = false;
    QAction* insure = j.Window().Tools().Tool(QStringLiteral("Controls"), QStringLiteral("cmdinsure"));
    ASSERT_NE(insure, nullptr);
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        aceUp = aceUp || (t.HandInProgress && t.HandCardValues[0] == 1);
        offered = offered || t.InsuranceOfferOpen;
        insureTool = insureTool || (insure->isEnabled() && insure->text() == QStringLiteral("&Insure"));
    });
    look.start(1);
    ASSERT_TRUE(j.Until([&] { return aceUp && !t.HandInProgress; }, 60000,
                        "a round dealt without the user, the dealer's ace up"));
    look.stop();
    EXPECT_FALSE(offered);
    EXPECT_FALSE(insureTool);
    EXPECT_EQ(t.Bets(5, t.UserSpots.First), Money());
}

}  // namespace
}  // namespace ovanta
