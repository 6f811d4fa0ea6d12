/*
 * Plays blackjack rounds on the real program through simulated input and compares the resulting
 * cards, hands and money with arithmetic done beforehand. A scene bets by mouse, stacks the shoe
 * so that the outcome is known, starts the watch, deals, acts, and then checks both the model and
 * the picture. Two parameterised suites share the helpers: one varies how long H is pressed, the
 * other runs a table of action, input way and table family through PlayRow. Faults travel as
 * strings, and an empty string means success. Stacking and watching must come before the deal,
 * because the cards and the peak counts depend on it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <string>

#include "Journey.h"
#include "base/Format.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/TableSettings.h"
#include "helper/Helper.h"
#include "helper/HelperFigure.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "strategies/frmwarn.h"
#include "support/SystemInput.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

using test::InputWay;
using test::Journey;
using test::TableAction;
using test::TableFamily;

// Common fixture of both suites; through ProgramTest it supplies the m_data and m_lock paths that
// each test hands to its Journey.
class Journeys : public test::ProgramTest {};

// A journey's start: a new player at the table, a bet by mouse, the round dealt by key with the user
// holding `cards` against the dealer's `up` and `hole`.
::testing::AssertionResult Dealt(Journey& j, std::vector<int> cards, int up, int hole) {
    // Returning from here proves only that the deal key was sent. A caller still has to wait for
    // what it expects next, which may be a decision, the insurance question or the round's end.
    if (!j.UntilBet()) return ::testing::AssertionFailure() << "no betting phase";
    if (!j.BetByMouse()) return ::testing::AssertionFailure() << "no bet by mouse: " << j.State();
    // A shoe due for a shuffle would lose the stacked order, so the scene stops here instead of
    // playing on with unknown cards.
    if (!j.StackDeal(std::move(cards), up, hole)) return ::testing::AssertionFailure() << "the shoe is due";
    // Watching starts before the key so that the peak counts cover the whole round, and because
    // the same watch gives an armed insurance answer during the deal.
    j.Watch();
    j.Tap('g');
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult AtDecision(Journey& j, std::vector<int> cards, int up, int hole) {
    // The failed result is passed on unchanged, so the message still names the step of the deal
    // that went wrong.
    if (auto dealt = Dealt(j, std::move(cards), up, hole); !dealt) return dealt;
    if (!j.UntilDecision()) return ::testing::AssertionFailure() << "no decision";
    // Checking the picture before the action under test keeps a drawing fault of the deal from
    // being blamed on that action.
    if (std::string fault = j.TableShowsModel(); !fault.empty())
        return ::testing::AssertionFailure() << fault << " at the decision";
    return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------------------------------------
// One key press, one action.

struct KeyTiming {
    // Only printed with a failure; unlike a Row's sentence it names no test and selects nothing.
    const char* Sentence;
    int HoldMs;   // 0: press and release back to back
    // Above zero this takes precedence and HoldMs is not read, which is why the repeating row can
    // leave HoldMs at 0.
    int Repeats;  // the keyboard's auto-repeats while held
};

class OneKeyOneCard : public Journeys, public ::testing::WithParamInterface<KeyTiming> {};

// One press of H is one hit card, however soon its release follows: the hit's own waits deliver
// the release, and the press must not reach the table a second time through a parent.
TEST_P(OneKeyOneCard, HitGivesOneCard) {
    Journey j(m_data, m_lock, TableFamily::UltraReal);
    ASSERT_TRUE(j.Start());
    // A hand of 5 with only twos to come cannot bust: one hit makes 7, and even three make 11. A
    // surplus hit therefore leaves the hand open, where the card count exposes it, instead of
    // ending the round.
    ASSERT_TRUE(AtDecision(j, {2, 3}, 10, 8));
    const int cards = j.UserCards();
    const Money money = j.MoneyOfUser();
    j.StackNext({2, 2, 2});
    if (GetParam().Repeats > 0)
        test::SystemInput::HoldRepeating('h', GetParam().Repeats);
    else if (GetParam().HoldMs == 0)
        j.Tap('h');
    else
        j.Hold('h', GetParam().HoldMs);
    // Gives the hit time to begin. Without this pause the wait below could be satisfied by the
    // decision that was already open before the key went down.
    j.Settle(300);
    ASSERT_TRUE(j.UntilDecision()) << GetParam().Sentence;
    // A second hit caused by the same press would come late, so the table runs on a little before
    // the cards are counted.
    j.Settle(300);
    EXPECT_EQ(j.UserCards(), cards + 1) << GetParam().Sentence;
    EXPECT_EQ(j.MoneyOfUser(), money);
    EXPECT_EQ(j.TableShowsModel(), "");
}

// The position of a row is its test's name, since the instantiation below passes no name generator
// and the tests are numbered from 0. Inserting a row renumbers those after it.
const KeyTiming kTimings[] = {
    {"a quick tap of H (press and release back to back) hits once", 0, 0},
    {"H held for 120 ms hits once", 120, 0},
    {"H held until the keyboard repeats it hits once", 0, 4},
};
INSTANTIATE_TEST_SUITE_P(Taps, OneKeyOneCard, ::testing::ValuesIn(kTimings));

// ---------------------------------------------------------------------------------------------
// Every playing action by every input way on every table family.

struct Row {
    // Becomes the test's name, so it must differ from every other row's. It also steers the scene:
    // PlayRow looks for the words "even money" in it to choose the user's cards.
    const char* Sentence;
    TableFamily Family;
    InputWay Way;
    TableAction Action;
    // Why the row is off for now (its name then starts with DISABLED_); empty: it runs.
    const char* Disabled = "";
};

// For messages only; the checks compare the Money values themselves, so rounding to two decimals
// cannot hide a difference.
std::string Money2(Money m) {
    return FormatNumber(m, "0.00");
}

// The round's end: the user's money moved by `delta` (the dealer's take or pay for the row's cards).
// A Multiple Action round plays three dealer hands whose cards the row does not choose: there the
// money is only checked while it stays on the table.
std::string EndsWith(Journey& j, Money before, Money delta) {
    // The sum covers bankroll, places and chips in hand, so chips moving between them do not
    // count. With 100 in all, 10 of it bet, a win must end at 110 and a loss at 90, wherever the
    // chips lie by then.
    if (!j.UntilRoundOver()) return "the round did not end";
    if (j.Family() != TableFamily::MultipleAction && j.MoneyOfUser() != before + delta)
        return "the user's money is " + Money2(j.MoneyOfUser()) + ", not " + Money2(before) + " + " +
               Money2(delta);
    return j.TableShowsModel();
}

// Plays the row's scene: the hand its action needs, the action by the row's way, and the checks.
std::string PlayRow(Journey& j, const Row& row) {
    TableModel& t = j.Table();
    const InputWay way = row.Way;
    // Appends the round's state to the text, which also means that a fault is never an empty
    // string and so cannot be mistaken for success, even when the text given is empty.
    const auto fault = [&j](const std::string& what) { return what + " (" + j.State() + ")"; };
    // The user's first spot, the one BetByMouse bets on by default, so the Bets read below are
    // those the scene placed.
    const int user = t.UserSpots.First;
    switch (row.Action) {
        case TableAction::Deal: {
            // Dealt is not used here, because it deals with the G key and the deal itself is what
            // this row tests by its own way.
            if (!j.UntilBet() || !j.BetByMouse()) return fault("no bet");
            // Taken after the bet is down and before the deal. Dealing may move no money, so the
            // same figure serves for the check after the deal and for the round's end.
            const Money before = j.MoneyOfUser();
            const Money bet = t.Bets(2, user);
            j.StackDeal({10, 8}, 10, 7);
            j.Watch();
            if (!j.Do(TableAction::Deal, way)) return fault("no way to deal");
            j.Settle(300);
            if (!j.UntilDecision()) return fault("no decision after the deal");
            if (j.UserCards() != 2)
                return fault("the deal gave the user " + std::to_string(j.UserCards()) + " cards");
            if (j.MoneyOfUser() != before) return fault("the deal moved money");
            if (std::string shown = j.TableShowsModel(); !shown.empty()) return shown;
            // 18 stands against the dealer's 10 and 7, so the round wins exactly one bet.
            j.Tap('s');
            return EndsWith(j, before, bet);
        }
        case TableAction::Hit: {
            // 12 against a ten hits, 17 stands: both right plays, so no play correction holds them.
            if (!AtDecision(j, {10, 2}, 10, 8)) return fault("no decision");
            const Money before = j.MoneyOfUser();
            const Money bet = t.Bets(2, user);
            // Makes the hit's result known: 12 and 5 are 17, which loses to the dealer's 18 after
            // the stand, hence the minus one bet at the end.
            j.StackNext({5});
            const int cards = j.UserCards();
            if (!j.Do(TableAction::Hit, way)) return fault("no way to hit");
            j.Settle(300);
            if (!j.UntilDecision()) return fault("no decision after the hit");
            j.Settle(300);
            if (j.UserCards() != cards + 1)
                return fault("the hit gave " + std::to_string(j.UserCards() - cards) + " cards");
            if (j.MoneyOfUser() != before) return fault("the hit moved money");
            if (std::string shown = j.TableShowsModel(); !shown.empty()) return shown;
            j.Tap('s');
            return EndsWith(j, before, -bet);
        }
        case TableAction::Stand: {
            if (!AtDecision(j, {10, 8}, 10, 7)) return fault("no decision");
            const Money before = j.MoneyOfUser();
            const Money bet = t.Bets(2, user);
            if (!j.Do(TableAction::Stand, way)) return fault("no way to stand");
            if (std::string end = EndsWith(j, before, bet); !end.empty()) return end;
            // The peak is asked, not the present count, because the cards have already left the
            // table when the round is over.
            return j.MostUserCards() == 2 ? "" : fault("the stand drew a card");
        }
        case TableAction::Double: {
            if (!AtDecision(j, {5, 6}, 10, 7)) return fault("no decision");
            const Money before = j.MoneyOfUser();
            const Money bet = t.Bets(2, user);
            // 5 and 6 with this ten make 21 against 17. The bet was read before doubling, so the
            // win is twice that figure.
            j.StackNext({10});
            if (!j.Do(TableAction::Double, way)) return fault("no way to double");
            if (std::string end = EndsWith(j, before, bet * 2); !end.empty()) return end;
            return j.MostUserCards() == 3
                       ? ""
                       : fault("the double gave " + std::to_string(j.MostUserCards()) + " cards");
        }
        case TableAction::Split: {
            if (!AtDecision(j, {8, 8}, 10, 7)) return fault("no decision");
            const Money before = j.MoneyOfUser();
            const Money bet = t.Bets(2, user);
            // One ten for each eight gives two hands of 18 against 17. Both win, which makes the
            // round's gain two of the original bets.
            j.StackNext({10, 10});
            if (!j.Do(TableAction::Split, way)) return fault("no way to split");
            j.Settle(300);
            if (!j.UntilDecision()) return fault("no decision after the split");
            if (j.UserHands() != 2)
                return fault("the split made " + std::to_string(j.UserHands()) + " hands");
            // The second hand's bet comes out of the bankroll onto the table, so the total must be
            // the same as before the split.
            if (j.MoneyOfUser() != before) return fault("the split did not conserve money");
            if (std::string shown = j.TableShowsModel(); !shown.empty()) return shown;
            j.Tap('s');
            j.Settle(300);
            // The first stand must lead to the second hand and not to the dealer, so another
            // decision has to open before the second S is sent.
            if (!j.UntilDecision()) return fault("no decision on the second hand");
            j.Tap('s');
            return EndsWith(j, before, bet * 2);
        }
        case TableAction::Surrender: {
            if (!AtDecision(j, {10, 6}, 10, 7)) return fault("no decision");
            // Asked separately so that a table not offering surrender is told apart from an input
            // way that cannot give it.
            if (!j.Window().ActionEnabled(ActionButton::Surrender)) return fault("surrender is not offered");
            const Money before = j.MoneyOfUser();
            const Money bet = t.Bets(2, user);
            if (!j.Do(TableAction::Surrender, way)) return fault("no way to surrender");
            // Half the bet is lost whatever the dealer holds: a bet of 10 costs 5.
            return EndsWith(j, before, -bet.MulDiv(1, 2));
        }
        case TableAction::Insure:
        case TableAction::Pass: {
            // The row's wording picks the cards: "even money" gives the user an ace and a ten, any
            // other sentence gives 18. Rewording a row can thus change both its scene and its
            // expected money.
            const bool blackjack = std::string(row.Sentence).find("even money") != std::string::npos;
            const bool insure = row.Action == TableAction::Insure;
            // The new player's time to answer, so that an answer is told from the question's end.
            j.Player().DealerSpeeds[2] = 50;
            // The changed speed takes effect on the running table only through this call, so it
            // has to come before the answering time is read in the next line.
            ApplyTableSettings(j.Player(), j.TheGame().Start.Run);
            const qint64 window = static_cast<qint64>(j.TheGame().Start.Run.BetInsureTime * 1000);
            // Armed before the deal, since the question opens inside the deal's own waits, where
            // code at this level gets no turn.
            j.AnswerInsurance(row.Action, way);
            if (!Dealt(j, blackjack ? std::vector<int>{1, 10} : std::vector<int>{10, 8}, 1, 10))
                return fault("no deal");
            const Money before = j.MoneyOfUser();
            const Money bet = t.Bets(2, user);
            if (!j.Until([&j] { return j.InsuranceAnswer() != 0; }, 30000, "insurance question"))
                return fault("no insurance question");
            if (j.InsuranceAnswer() < 0) return fault("no way to answer");
            // The dealer's peek ends the round at once; a dealer who does not peek shows his
            // blackjack at the end, and twenty stands.
            if (!j.Until(
                    [&] {
                        // Accepts either way the round can go on, with the user to play or already
                        // back at betting, but only once the question is closed and nothing moves.
                        return j.Quiet() && !t.InsuranceOfferOpen &&
                               (t.UserToPlay || (t.Phase == RoundPhase::Betting && !t.HandInProgress));
                    },
                    30000, "decision or the round's end after the answer"))
                return fault("the round stopped after the answer");
            // Needed only when the round still runs; after a peek it is already over and there is
            // no hand to stand on.
            if (t.HandInProgress) j.Tap('s');
            // Against the dealer's blackjack: insured, the stake's 2:1 pays the bet, and even money
            // pays it; passed, the bet is lost, and a blackjack pushes.
            const Money delta = blackjack ? (insure ? bet : Money()) : (insure ? Money() : -bet);
            if (std::string end = EndsWith(j, before, delta); !end.empty()) return end;
            // The question must close in under half its time. Had the answer been ignored, the
            // question would have run out its whole window, and for a Pass the money alone could
            // not show the difference.
            if (j.InsuranceClosedAfter() < 0 || j.InsuranceClosedAfter() > window / 2)
                return fault("the answer did not close the question (" +
                             std::to_string(j.InsuranceClosedAfter()) + " ms of " + std::to_string(window) +
                             ")");
            if (j.MostUserCards() != 2)
                return fault("the user held " + std::to_string(j.MostUserCards()) + " cards");
            // With a bet of 10 the stake is 5, and at 2:1 it returns a gain of 10, the amount the
            // losing bet costs. On a blackjack the bet pushes and that 10 is the even money.
            const Money stake = insure ? bet.MulDiv(1, 2) : Money();
            return j.MostInsurance() == stake ? ""
                                              : fault("the insurance stake was " + Money2(j.MostInsurance()));
        }
        case TableAction::Rebet: {
            // A lost round empties the circle; Rebet sets the last bet again and deals.
            if (!AtDecision(j, {10, 7}, 10, 8)) return fault("no decision");
            // Remembered now, because the circle is empty by the time the rebet has to be compared
            // with it.
            const Money bet = t.Bets(2, user);
            j.Tap('s');
            if (!j.UntilRoundOver()) return fault("the round did not end");
            if (t.Bets(2, user) != Money()) return fault("the lost bet stayed");
            const Money before = j.MoneyOfUser();
            // The number of the finished round. Waiting for a different one makes sure that the
            // hand in progress is the new deal.
            const std::uint32_t epoch = t.RoundEpoch;
            // Rebet deals by itself, so the cards must be stacked and the watch restarted before
            // it; the restart also drops the lost round's counts.
            if (!j.StackDeal({10, 8}, 10, 7)) return fault("the shoe is due");
            j.Watch();
            if (!j.Do(TableAction::Rebet, way)) return fault("no way to rebet");
            if (!j.Until([&] { return t.RoundEpoch != epoch && t.HandInProgress; }, 20000,
                         "deal after the rebet"))
                return fault("the rebet did not deal");
            if (!j.UntilDecision()) return fault("no decision after the rebet");
            j.Settle(200);
            if (t.Bets(2, user) != bet) return fault("the rebet put " + Money2(t.Bets(2, user)));
            if (j.MoneyOfUser() != before) return fault("the rebet did not conserve money");
            if (j.MostUserCards() != 2)
                return fault("the rebet's deal gave the user " + std::to_string(j.MostUserCards()) +
                             " cards");
            if (std::string shown = j.TableShowsModel(); !shown.empty()) return shown;
            j.Tap('s');
            return EndsWith(j, before, bet);
        }
        case TableAction::ClearBets: {
            if (!j.UntilBet()) return fault("no betting phase");
            // Read before the bet, unlike the total below: clearing must bring the bankroll itself
            // back to this value, while the total stays the same throughout.
            const Money bankroll = t.Bankroll;
            if (!j.BetByMouse()) return fault("no bet");
            const Money before = j.MoneyOfUser();
            if (!j.Do(TableAction::ClearBets, way)) return fault("no way to clear the bets");
            if (!j.Until([&] { return t.Bankroll == bankroll && j.Quiet(); }, 5000, "bets back"))
                return fault("");
            j.Settle(200);
            if (t.Bets(2, user) != Money()) return fault("the bet stayed");
            if (j.MoneyOfUser() != before) return fault("clearing did not conserve money");
            return j.TableShowsModel();
        }
        case TableAction::Foul: {
            // Simulated insurance payoff errors on: the round's end opens the claim. No insurance
            // was offered, so nothing is pending and the claim says so. The round is lost, so no
            // bet rides into a round the table would deal by itself.
            SetOption(j.Player(), Opt::InsurancePayoffErrors, true);
            if (!AtDecision(j, {10, 7}, 10, 8)) return fault("no decision");
            j.Tap('s');
            if (!j.UntilRoundOver()) return fault("the round did not end");
            QAction* tool = j.Window().Tools().Tool(QStringLiteral("Controls"), QStringLiteral("Foul"));
            QPushButton* button = j.TableButton(TableAction::Foul);
            // The toolbar entry and the button on the felt must both open, since rows use either
            // and the later check expects them to close together.
            if (!j.Until([&] { return tool->isEnabled() && button->isEnabled(); }, 5000, "the claim"))
                return fault("the round's end opened no Foul claim");
            const Money before = j.MoneyOfUser();
            // With no bet the table may deal a computer-only round by itself; its end opens a new claim.
            const auto dealt = t.ShoeState.ShoeRound;
            // The answer shows inside the claim's own wait: a timer looks in there. On the
            // realistic table the helper standing over it says it in place of the status box.
            const QLabel* status = frmtableProbe::Controls(j.Window()).statbox;
            const Helper* helper = j.Run().program.TheHelper();
            // Counts matching lines in the helper's log, or 0 at a table with no helper or figure.
            // The log is cumulative, so only the growth since saidBefore counts as an answer.
            const auto said = [helper] {
                if (helper == nullptr || helper->Figure() == nullptr) return qsizetype{0};
                return helper->Figure()->RequestLog().filter(QStringLiteral("No dealer errors")).size();
            };
            const qsizetype saidBefore = said();
            int answers = 0;
            bool showing = false;
            // Declared after the variables its handler refers to, so that on any return the timer
            // is destroyed first and cannot fire into dead ones.
            QTimer look;
            QObject::connect(&look, &QTimer::timeout, [&] {
                const bool now =
                    status->isVisible() && status->text().contains(QStringLiteral("No dealer errors"));
                // Counts only the change from hidden to shown. A message standing for 300 looks of
                // the timer is one answer, and one that vanishes and returns is two.
                if (now && !showing) ++answers;
                showing = now;
            });
            look.start(1);
            if (!j.Do(TableAction::Foul, way)) return fault("no way to claim");
            const auto answered = [&] { return answers + static_cast<int>(said() - saidBefore); };
            // Also waits for the message to go away, so that the count below would include a
            // second appearance.
            if (!j.Until([&] { return answered() > 0 && !showing && j.Quiet(); }, 10000,
                         "the claim's answer"))
                return fault("the claim said nothing");
            j.Settle(300);
            if (answered() != 1) return fault("the claim answered " + std::to_string(answered()) + " times");
            // One claim a round: every way to it is closed until the next round ends.
            if ((tool->isEnabled() || button->isEnabled()) && t.ShoeState.ShoeRound == dealt)
                return fault("the claim stayed open");
            if (j.MoneyOfUser() != before) return fault("the claim moved money");
            return j.TableShowsModel();
        }
        case TableAction::ErrorInfo: {
            // With play correction on, a stand on 12 against a ten is held as wrong; "?" explains it
            // once, its Exit leads back, and the right play then goes on.
            SetOption(j.Player(), Opt::AllowPlayCorrection, true);
            if (!AtDecision(j, {10, 2}, 10, 7)) return fault("no decision");
            const Money before = j.MoneyOfUser();
            j.StackNext({5});
            j.Tap('s');
            const QLabel* question = frmtableProbe::Controls(j.Window()).cmdq;
            if (!j.Until([&] { return question->isVisible() && j.Quiet(); }, 10000, "the held play"))
                return fault("the wrong stand was not held");
            // The checker's display holds the table for two seconds.
            j.Settle(2500);
            int opened = 0;
            std::string action;
            // Remembers the dialog already counted, so later ticks skip it. It turns null when
            // that dialog is destroyed, so a new one is counted even if it has the same address.
            QPointer<frmwarn> last;
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                auto* warn = qobject_cast<frmwarn*>(QApplication::activeModalWidget());
                if (warn == nullptr || !warn->isVisible() || warn == last) return;
                last = warn;
                ++opened;
                // Read while the dialog is open, as it may be gone after Exit. If the label is
                // missing, the text stays empty and the comparison below fails.
                if (auto* line = warn->findChild<QLabel*>(QStringLiteral("Act2")))
                    action = line->text().toStdString();
                // The dialog is the timer's context object, so the click is dropped if the dialog
                // is destroyed within those 300 ms.
                QTimer::singleShot(300, warn, [warn] {
                    if (auto* exit = warn->findChild<QPushButton*>(QStringLiteral("cmdExit")))
                        test::SystemInput::Click(*exit, exit->rect().center());
                });
            });
            // Started before the question is asked, because closing the modal explanation depends
            // on this timer; nothing else in the scene clicks its Exit.
            watch.start(10);
            if (!j.Do(TableAction::ErrorInfo, way)) return fault("no way to ask");
            if (!j.Until([&] { return opened > 0 && QApplication::activeModalWidget() == nullptr; }, 10000,
                         "the explanation and its Exit"))
                return fault("no explanation came and went");
            j.Settle(500);
            if (opened != 1) return fault("the explanation opened " + std::to_string(opened) + " times");
            if (action != "Your Action: Stand") return fault("the explanation was of \"" + action + "\"");
            if (std::string shown = j.TableShowsModel(); !shown.empty()) return shown;
            // The hit draws the stacked 5 and makes 17, a hand that may then stand against a ten
            // without being held again.
            j.Tap('h');
            j.Settle(300);
            if (!j.UntilDecision()) return fault("no decision after the hit");
            j.Tap('s');
            return EndsWith(j, before, Money());  // 17 pushes 17
        }
    }
    // Every action's case returns by itself, so only a value outside the enumeration gets here. An
    // action added without a case would count as passed.
    return {};
}

class PlayingActions : public Journeys, public ::testing::WithParamInterface<Row> {};

// The second expectation runs even when the row's own check fails, and shows whether the action
// left a table that can still take a bet and deal.
TEST_P(PlayingActions, TakeEffectOnce) {
    const Row& row = GetParam();
    SCOPED_TRACE(row.Sentence);
    Journey j(m_data, m_lock, row.Family);
    ASSERT_TRUE(j.Start());
    EXPECT_EQ(PlayRow(j, row), "");
    EXPECT_EQ(j.TakesABetAndDeals(), "");
}

using F = TableFamily;
using W = InputWay;
using A = TableAction;

// Not a full grid: a row stands only for a way its table is expected to offer, since Do returning
// false is a fault in PlayRow.
const Row kRows[] = {
    {"on Ultra-Real, G deals", F::UltraReal, W::Key, A::Deal},
    {"on Ultra-Real, the deal corner deals", F::UltraReal, W::TableButton, A::Deal},
    {"on Ultra-Real, the bottom bar's Deal deals", F::UltraReal, W::BarButton, A::Deal},
    {"on Ultra-Real, the right-click menu's Deal deals", F::UltraReal, W::RightMenu, A::Deal},
    {"on Ultra-Real, H hits", F::UltraReal, W::Key, A::Hit},
    {"on Ultra-Real, the bottom bar's Hit hits", F::UltraReal, W::BarButton, A::Hit},
    {"on Ultra-Real, a stroke down hits", F::UltraReal, W::Stroke, A::Hit},
    {"on Ultra-Real, the right-click menu's Hit hits", F::UltraReal, W::RightMenu, A::Hit},
    {"on Ultra-Real, S stands", F::UltraReal, W::Key, A::Stand},
    {"on Ultra-Real, a stroke sideways stands", F::UltraReal, W::Stroke, A::Stand},
    {"on Ultra-Real, D doubles", F::UltraReal, W::Key, A::Double},
    {"on Ultra-Real, chips carried onto the hand double", F::UltraReal, W::ChipDrag, A::Double},
    {"on Ultra-Real, P splits", F::UltraReal, W::Key, A::Split},
    {"on Ultra-Real, chips carried onto the pair split", F::UltraReal, W::ChipDrag, A::Split},
    {"on Ultra-Real, R surrenders", F::UltraReal, W::Key, A::Surrender},
    {"on Ultra-Real, N passes the insurance", F::UltraReal, W::Key, A::Pass},
    {"on Ultra-Real, Y insures", F::UltraReal, W::Key, A::Insure},
    {"on Ultra-Real, the right-click menu's Insure insures", F::UltraReal, W::RightMenu, A::Insure},
    {"on Ultra-Real, the right-click menu's Pass passes the insurance", F::UltraReal, W::RightMenu, A::Pass},
    {"on Ultra-Real, a chip carried onto the insurance line insures", F::UltraReal, W::ChipDrag, A::Insure},
    {"on Ultra-Real, Y on a blackjack takes even money", F::UltraReal, W::Key, A::Insure},
    {"on Ultra-Real, N on a blackjack declines even money", F::UltraReal, W::Key, A::Pass},
    {"on Ultra-Real, a stroke down on a blackjack takes even money", F::UltraReal, W::Stroke, A::Insure},
    {"on Ultra-Real, the bottom bar's Insure on a blackjack takes even money", F::UltraReal, W::BarButton,
     A::Insure},
    {"on Ultra-Real, the right-click menu's Insure on a blackjack takes even money", F::UltraReal,
     W::RightMenu, A::Insure},
    {"on Ultra-Real, a chip carried onto the insurance line of a blackjack takes even money", F::UltraReal,
     W::ChipDrag, A::Insure},
    {"on Ultra-Real, F4 rebets and deals", F::UltraReal, W::Key, A::Rebet},
    {"on Ultra-Real, the bet carried home clears it", F::UltraReal, W::ChipDrag, A::ClearBets},
    {"on Ultra-Real, 0 clears the bets", F::UltraReal, W::Key, A::ClearBets},
    {"at the top table, H hits", F::DealerAtTop, W::Key, A::Hit},
    {"at the top table, the Hit button hits", F::DealerAtTop, W::TableButton, A::Hit,
     "the table's own Hit button is not shown for a new player"},
    {"at the top table, Y insures", F::DealerAtTop, W::Key, A::Insure},
    {"at the top table, N passes the insurance", F::DealerAtTop, W::Key, A::Pass},
    {"at the side table, H hits", F::DealerAtSide, W::Key, A::Hit},
    {"at the side table, S stands", F::DealerAtSide, W::Key, A::Stand},
    {"at the side table, chips carried onto the hand double", F::DealerAtSide, W::ChipDrag, A::Double},
    {"at the Multiple Action table, H hits", F::MultipleAction, W::Key, A::Hit},
    {"in a tournament, H hits", F::Tournament, W::Key, A::Hit},
    {"on Ultra-Real, F claims a dealer error", F::UltraReal, W::Key, A::Foul},
    {"on Ultra-Real, the Foul button claims a dealer error", F::UltraReal, W::TableButton, A::Foul},
    {"on Ultra-Real, the bottom bar's Foul claims a dealer error", F::UltraReal, W::BarButton, A::Foul},
    {"on Ultra-Real, the right-click menu's Foul claims a dealer error", F::UltraReal, W::RightMenu, A::Foul},
    {"on Ultra-Real, ? explains the last wrong play", F::UltraReal, W::Key, A::ErrorInfo},
    {"on Ultra-Real, the ? beside the accuracy box explains the last wrong play", F::UltraReal,
     W::TableButton, A::ErrorInfo},
};

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    const std::string name = test::SentenceTestName(info.param.Sentence);
    // GoogleTest skips a parameterised test whose name part after the slash starts with DISABLED_
    // but still reports it as disabled, so a row switched off stays visible in the run.
    return *info.param.Disabled != 0 ? "DISABLED_" + name : name;
}

INSTANTIATE_TEST_SUITE_P(Rows, PlayingActions, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace ovanta
