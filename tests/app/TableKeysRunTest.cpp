#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QToolTip>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "shell/Services.h"
#include "support/SystemInput.h"
#include "table_input/TableInput.h"

namespace ovanta {
namespace {

namespace in = test::SystemInput;

class TableKeysRun : public test::ProgramTest {};

// A key held with Alt or Ctrl is another key: Alt+F4 (a window's close where a window manager
// takes it) and Ctrl+F4 do not rebet, also when Alt is let go before F4; plain F4 still rebets.
// The table is between rounds with a last bet to place again.
TEST_F(TableKeysRun, ModifiedKeysAreNotTheirPlainKeys) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, false); }));
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.BetByMouse());
    // The user's blackjack against a nine: the round ends by itself.
    ASSERT_TRUE(j.StackDeal({1, 10}, 9, 7));
    ASSERT_TRUE(j.Do(test::TableAction::Deal, test::InputWay::Key));
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    j.Settle(1500);
    const int spot = j.Table().UserSpots.First;
    const Money bet = j.Table().Bets(2, spot);
    const Money bankroll = j.Table().Bankroll;
    // Counted by every deal that takes the bets.
    const auto rounds = [&j] { return j.Table().ShoeState.ShoeRound; };
    const auto before = rounds();

    struct KeyCase {
        const char* Name;
        Qt::Key Modifier;
        Qt::KeyboardModifier Held;
        Qt::Key Key;
        bool ModifierLetGoFirst;
    };
    const KeyCase cases[] = {
        {"Alt+F4", Qt::Key_Alt, Qt::AltModifier, Qt::Key_F4, false},
        {"Alt+F4, Alt let go first", Qt::Key_Alt, Qt::AltModifier, Qt::Key_F4, true},
        {"Ctrl+F4", Qt::Key_Control, Qt::ControlModifier, Qt::Key_F4, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        j.Front();
        in::Press(c.Modifier, c.Held);
        in::Press(c.Key, c.Held);
        if (c.ModifierLetGoFirst) {
            in::Release(c.Modifier, {});
            in::Release(c.Key, {});
        } else {
            in::Release(c.Key, c.Held);
            in::Release(c.Modifier, {});
        }
        // A rebet would take the last bet from the bankroll at once and deal after it.
        j.Settle(1500);
        EXPECT_EQ(rounds(), before) << j.State();
        EXPECT_EQ(j.Table().Bankroll, bankroll) << j.State();
        EXPECT_EQ(j.Table().Bets(2, spot), bet) << j.State();
        EXPECT_EQ(j.TableShowsModel(), "");
    }

    ASSERT_TRUE(j.StackDeal({1, 10}, 9, 7));
    ASSERT_TRUE(j.Do(test::TableAction::Rebet, test::InputWay::Key));
    ASSERT_TRUE(j.Until([&] { return rounds() != before; }, 10000, "the rebet's deal")) << j.State();
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
}

// Esc with the bet box open closes the box and nothing else; the next Esc minimises the table.
// Press and release come back to back through the window system, as a person's tap does.
TEST_F(TableKeysRun, EscClosesTheOpenBetBoxOnly) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::KeypadBetting, true); }));
    ASSERT_TRUE(j.UntilBet());
    const QLabel* box = j.Run().program.Input().BetBox();
    j.Tap('+');
    ASSERT_TRUE(j.Until([box] { return box->isVisible(); }, 5000, "the bet box"));
    in::TapKey(Qt::Key_Escape);
    j.Settle(300);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(j.Window().isMinimized()) << "the Esc that closed the box minimised the table";
    j.Front();
    in::TapKey(Qt::Key_Escape);
    EXPECT_TRUE(j.Until([&j] { return j.Window().isMinimized(); }, 5000, "the table minimised"));
    j.Window().showNormal();
    j.Settle(200);
}

// Without a window manager nothing takes the table off the screen after Esc: the person goes on
// playing it. The first key or click it gets brings it back from "minimised", and the deal the
// person asks for deals (it used to be dropped for a minimised table, and every later one too).
TEST_F(TableKeysRun, ATableEscLeftOnTheScreenDealsWhenAskedAgain) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, false); }));
    const std::pair<const char*, test::InputWay> ways[] = {{"G", test::InputWay::Key},
                                                           {"the bar's Deal", test::InputWay::TableButton}};
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(j.UntilBet()) << j.State();
        if (j.Table().Bets(2, j.Table().UserSpots.First) == Money()) ASSERT_TRUE(j.BetByMouse()) << j.State();
        j.Front();
        in::TapKey(Qt::Key_Escape);
        ASSERT_TRUE(j.Until([&j] { return j.Window().isMinimized(); }, 5000, "the table minimised"));
        j.Settle(300);
        ASSERT_TRUE(j.Window().isVisible());
        const auto before = j.Table().ShoeState.ShoeRound;
        ASSERT_TRUE(j.StackDeal({10, 7}, 9, 8));
        ASSERT_TRUE(j.Do(test::TableAction::Deal, way)) << j.State();
        ASSERT_TRUE(
            j.Until([&j, before] { return j.Table().ShoeState.ShoeRound != before; }, 10000, "the deal"))
            << j.State();
        EXPECT_FALSE(j.Window().isMinimized());
        EXPECT_EQ(j.TableShowsModel(), "");
        ASSERT_TRUE(j.UntilDecision()) << j.State();
        j.Tap('s');
        ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    }
}

// The bet box holds whole dollars. A "." typed on the top row, as in 7.5, is refused where the
// person sees it, and the amount stays what was typed before it; the numeric pad's point deletes
// the last digit as before.
TEST_F(TableKeysRun, TheBetBoxSaysWhatItRefuses) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::KeypadBetting, true); }));
    ASSERT_TRUE(j.UntilBet());
    const QLabel* box = j.Run().program.Input().BetBox();
    const QString refusal = QStringLiteral("Whole dollars: type digits only");
    const auto refused = [&refusal] { return QToolTip::isVisible() && QToolTip::text() == refusal; };
    j.Tap('+');
    ASSERT_TRUE(j.Until([box] { return box->isVisible(); }, 5000, "the bet box"));
    EXPECT_FALSE(refused()) << "the + that opened the box was refused";
    j.Tap('7');
    ASSERT_TRUE(j.Until([box] { return box->text() == QStringLiteral("7"); }, 5000, "the 7 typed"));
    EXPECT_FALSE(refused()) << "a digit was refused";
    j.Tap('.');
    EXPECT_TRUE(j.Until(refused, 5000, "the point refused"));
    EXPECT_EQ(box->text(), QStringLiteral("7"));
    EXPECT_TRUE(box->isVisible());
    in::TapKey(Qt::Key_Period, Qt::KeypadModifier, QStringLiteral("."));
    EXPECT_TRUE(j.Until([box] { return box->text().isEmpty(); }, 5000, "the pad's point deleting"));
    in::TapKey(Qt::Key_Escape);
    EXPECT_TRUE(j.Until([box] { return !box->isVisible(); }, 5000, "the box closed"));
}

// A dialog opened over the table and closed with Esc hands the keys back to the table: the next key
// acts there, without a click on the table first (no window manager activates it here).
TEST_F(TableKeysRun, KeysReachTheTableOnceADialogCloses) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.UntilBet());
    const int spot = j.Table().UserSpots.First;
    const Money bet = j.Table().Bets(2, spot);
    bool up = false;
    test::WhenShown<QDialog>(
        [](QDialog&) {
            test::SystemInput::Settle(200);
            in::TapKey(Qt::Key_Escape);
        },
        &up);
    j.Front();
    j.Run().services.Tools.Open(QStringLiteral("advantage calculator"),
                                {j.Window(), j.TheGame(), j.Run().services});
    ASSERT_TRUE(up);
    ASSERT_TRUE(
        j.Until([] { return QApplication::activeModalWidget() == nullptr; }, 5000, "the dialog closed"));
    j.Settle(300);
    // "Bet one min bet", tapped as a person taps it, with no Front() before it.
    in::Tap('b');
    EXPECT_TRUE(j.Until([&] { return j.Table().Bets(2, spot) == bet + j.Table().TableMinimum; }, 5000,
                        "the key's bet"))
        << j.State();
}

struct SeatKeyCase {
    const char* Name;
    const char* Keys;  // the 17 table keys
    char Key;
    bool Clears;
};

class SharedSeatKeyRun : public test::ProgramTest, public ::testing::WithParamInterface<SeatKeyCase> {};

// A key given both to a seat entry and to "Bet one min bet" or "Clear all bets" acts on the seat
// that was the betting seat before the key: the seat entry chooses the seat for the next key.
TEST_P(SharedSeatKeyRun, ActsOnTheEarlierSeat) {
    const SeatKeyCase& c = GetParam();
    test::Journey j(m_data, m_lock, test::TableFamily::UltraRealFiveSeats);
    ASSERT_TRUE(j.Start([&c](PlayerRecord& p) { p.KeyMap.Assign(c.Keys); }));
    ASSERT_TRUE(j.UntilBet());
    TableModel& t = j.Table();
    const int first = t.UserSpots.First;
    const int second = t.UserSpots.Second;
    ASSERT_GT(second, 0) << "the table gives the user one seat";
    const Money min = t.TableMinimum;
    if (c.Clears) {
        ASSERT_TRUE(j.BetByMouse(0));
        ASSERT_TRUE(j.BetByMouse(1));
    }
    const Money firstBet = t.Bets(2, first);
    const Money secondBet = t.Bets(2, second);
    j.Tap(QChar::fromLatin1(c.Key));
    j.Settle(300);
    EXPECT_EQ(t.Bets(2, first), c.Clears ? Money() : firstBet + min) << j.State();
    EXPECT_EQ(t.Bets(2, second), secondBet) << j.State();
    // The seat entry made the second seat the betting seat.
    j.Tap(QChar::fromLatin1(c.Key));
    j.Settle(300);
    EXPECT_EQ(t.Bets(2, second), c.Clears ? Money() : secondBet + min) << j.State();
    EXPECT_EQ(j.TableShowsModel(), "");
}

// The defaults "GHSPDR?ZLF123B0YN" with the second seat's entry changed.
const SeatKeyCase kSeatKeyCases[] = {
    {"SecondSeatAndOneMinBet", "GHSPDR?ZLF1B3B0YN", 'b', false},
    {"SecondSeatAndClearAllBets", "GHSPDR?ZLF103B0YN", '0', true},
};
INSTANTIATE_TEST_SUITE_P(Keys, SharedSeatKeyRun, ::testing::ValuesIn(kSeatKeyCases),
                         [](const ::testing::TestParamInfo<SeatKeyCase>& p) { return p.param.Name; });

}  // namespace
}  // namespace ovanta
