#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>
#include <string>

#include "Journey.h"
#include "ProgramRun.h"
#include "SetupWalk.h"
#include "TableDeals.h"
#include "base/Format.h"
#include "base/Random.h"
#include "engine/LogEncoding.h"
#include "engine/LogStore.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/TableSettings.h"
#include "graphics/ChipDrawing.h"
#include "graphics/HandMoneyDrawing.h"
#include "graphics/ResultLabel.h"
#include "round/DealOrder.h"
#include "round/HandMoney.h"
#include "settings/frmSeats.h"
#include "shell/TableControls.h"
#include "shell/ToolBands.h"
#include "shell/frmtableView.h"
#include "stats/frmNewTrip.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/frmtableProbe.h"
#include "table_input/TableCommands.h"
#include "table_input/TableDialogs.h"

namespace ovanta {
namespace {

namespace in = test::SystemInput;

const QSize kTableScreen1024(1024, 768);
constexpr int kMultipleActionPicture = 6;
constexpr int kSevenSeatPicture = 3;
constexpr int kUltraRealPicture = 9;

// Runs `act` once on the modal window of type Dialog when it is up, from the event loop, so that
// a test waiting in its own loop can answer a dialog that holds the program in exec().
template <class Dialog>
void AnswerWhenShown(QObject& context, std::function<void(Dialog&)> act, bool* answered = nullptr) {
    auto* poll = new QTimer(&context);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, answered] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        if (answered != nullptr) *answered = true;
        act(*dialog);
    });
    poll->start();
}

// Money as the checks print it.
std::string Dollars(Money amount) {
    return FormatNumber(amount, "$##,##0.00");
}

void ClickWidget(QWidget& widget) {
    in::Click(widget, widget.rect().center());
}

// A new player's program, played through the window system's queued input with real waits at
// the fastest speeds.
class Journey {
  public:
    Journey(const std::filesystem::path& data, const std::filesystem::path& lock, int picture, QSize screen)
        : m_run(data, lock,
                [picture](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Journey"), picture); },
                nullptr, {}, {screen}) {}
    // The player of an earlier run, started again from User Setup's Play.
    Journey(const std::filesystem::path& data, const std::filesystem::path& lock, QSize screen)
        : m_run(data, lock, [](frmwho& who) { test::Click(who, "cmdPlay"); }, nullptr, {}, {screen}) {}

    bool Start() {
        if (!m_run.Start()) return false;
        PlayerRecord& p = Player();
        p.DealerSpeeds = {100, 100, 100, 100};
        p.PlayerSpeed = 2;
        // The journey deals by its own key: a dealer dealing by himself at the end of the fastest
        // betting time would race its bets on a slow machine.
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        ApplyTableSettings(p, m_run.game.Start.Run);
        m_run.Activate();
        // No insurance question between the deal and the user's decisions.
        SetOptions({{Opt::Insurance, false}});
        m_felt = test::CleanFelt(m_run.services.Surfaces);
        return T().GameStarted && WaitFor([this] { return AtBetting(); });
    }
    // Options the journey needs besides a new player's, in force from the next card.
    void SetOptions(std::initializer_list<std::pair<int, bool>> options) {
        // Plays are made at once: a wrong one is not held for correction here.
        SetOption(Player(), Opt::AllowPlayCorrection, false);
        for (const auto& [n, on] : options)
            SetOption(Player(), n, on);
        m_run.program.Round().RefreshSettings();
    }

    TableModel& T() { return m_run.game.Table; }
    PlayerRecord& Player() { return m_run.game.Player(); }
    const TableLayout& L() const { return m_run.game.Layout; }
    frmtable& Window() { return m_run.table; }
    QWidget& Canvas() { return m_run.table.frmtableX(); }
    TableCommands& Commands() { return m_run.program.Commands(); }
    int User() { return T().UserSpots.First; }

    // Processes events until `ready` holds; false after `ms`.
    static bool WaitFor(const std::function<bool()>& ready, int ms = 60000) {
        QElapsedTimer clock;
        clock.start();
        while (!ready()) {
            if (clock.elapsed() > ms) return false;
            in::Settle(5);
        }
        return true;
    }
    bool Quiet() {
        return !m_run.table.ViewAdapter().FlyingStack().ChipsMoving && T().DragState == DragStates::Idle &&
               m_run.services.TableWaits->Depth() == 0 && QApplication::activeModalWidget() == nullptr;
    }
    bool AtBetting() {
        return Quiet() && T().Phase == RoundPhase::Betting && !T().HandInProgress && !T().ComputerBetWait;
    }
    bool AtDecision() { return Quiet() && T().UserToPlay && T().HandInProgress; }
    // The round asked for has been dealt and has come back to a decision or to the next bets.
    bool AfterDeal(std::uint32_t epoch) { return T().RoundEpoch != epoch && (AtDecision() || AtBetting()); }

    // The user's money: the bankroll and everything on the user's places.
    Money Money_() { return T().Bankroll + SeatMoneyOnTable(T(), SeatOfHand(User())); }

    // Rack stack k holds the chips of the k-th smallest value.
    Money ChipOfStack(int k) const { return m_run.services.Chips.ChipValue[static_cast<std::size_t>(6 - k)]; }
    int StackOf(Money chip) const {
        for (int k = 0; k < 7; ++k)
            if (ChipOfStack(k) == chip &&
                m_run.services.Chips.BankChipCounts[static_cast<std::size_t>(k)] > 0)
                return k;
        return -1;
    }
    // One chip of `chip` carried from the rack to `to` by the mouse.
    bool DragChip(Money chip, QPoint to) {
        const int k = StackOf(chip);
        if (k < 0) return false;
        const Point16 rack = L().BankPos[static_cast<std::size_t>(k)];
        const int count = m_run.services.Chips.BankChipCounts[static_cast<std::size_t>(k)];
        const QPoint top(rack.X + L().ChipSize.Width / 2, rack.Y - (count - 1) * L().ChipStep + 2);
        in::Drag(Canvas(), top, to);
        // The release is queued behind the moves: the chips land once it is handled.
        in::Settle(150);
        return WaitFor([this] { return AtBetting(); });
    }
    // The middle of the user's main circle, and of its Multiple Action boxes (row 1 and 2).
    QPoint MainPlace() {
        const Point16 bet = L().BetPos(User());
        return {bet.X + L().ChipSize.Width * 3 / 2, bet.Y + L().ChipSize.Height / 2};
    }
    QPoint BoxPlace(int row) {
        const auto& action = L().ActionBetPos[static_cast<std::size_t>(SeatOfHand(User()))];
        return {action[0], action[static_cast<std::size_t>(row)]};
    }
    // The box of a Multiple Action place (row 0 the main bet's) as the felt draws it.
    QRect BoxRect(int row) {
        const int h = static_cast<int>(0.75 * L().RingRadius + 0.5);
        const QPoint centre = row == 0 ? MainPlace() : BoxPlace(row);
        return QRect(BoxPlace(1).x() - h, centre.y() - h, 2 * h, 2 * h);
    }

    // The table window has the keyboard, as after a person's click on it: a closed dialog leaves
    // no window active under the offscreen platform.
    void Focus() {
        if (QApplication::activeModalWidget() != nullptr || QApplication::activeWindow() == &m_run.table)
            return;
        m_run.table.activateWindow();
        WaitFor([this] { return QApplication::activeWindow() == &m_run.table; }, 2000);
    }
    // A key as a person taps it, and a tool of the table's bottom bar.
    void Tap(QChar key) {
        Focus();
        // Held a moment: a tap's release handled inside the action's wait repeats it, a fault of
        // the key input of its own.
        in::Hold(key, 150);
        in::Settle(30);
    }
    void ClickTool(const char* name) {
        ToolBands& tools = m_run.table.Tools();
        QAction* tool = tools.Tool(QStringLiteral("Controls"), QString::fromLatin1(name));
        if (tool == nullptr) return;
        if (QWidget* button = tools.ControlsBar()->widgetForAction(tool)) ClickWidget(*button);
    }
    // The deal key, and the round's wait until it has dealt.
    bool Deal(const std::vector<int>& cards = {}) {
        const std::uint32_t epoch = T().RoundEpoch;
        if (!cards.empty()) test::StackNext(T(), cards);
        Tap('g');
        if (WaitFor([this, epoch] { return AfterDeal(epoch); })) return true;
        ADD_FAILURE() << State();
        return false;
    }
    // The next round's cards in the table's own dealing order: `user` to the user's first hand,
    // `up` to the dealer, eighteen to every other hand, then `after` for what is drawn next.
    std::vector<int> RoundCards(std::array<int, 2> user, int up, const std::vector<int>& after) {
        const TableModel& t = T();
        const PlayerRecord& player = Player();
        const OptionFlags options = OptionFlags::FromRecord(player);
        DealPlanInputs plan;
        plan.SeatCount = t.SeatCount;
        plan.DealerAtTop = L().DealerSide == 0;
        plan.RotateDeal = player.RotateDeal != 0;
        plan.DealRotation = t.DealRotation;
        RandomEngine random(1);
        std::vector<int> cards;
        if (BurnBeforeRound(options, t.ShoeState.CardsDealt, player.BurnCards)) cards.push_back(2);
        for (const DealStep& step : PlanInitialDeal(t, options, plan, {}, random).Steps) {
            const int place = step.Slot % 10;
            if (step.Slot == 0)
                cards.push_back(up);
            else if (step.Slot / 10 == User())
                cards.push_back(user[static_cast<std::size_t>(std::min(place, 1))]);
            else
                cards.push_back(place == 0 ? 23 : 21);  // a ten and an eight
        }
        cards.insert(cards.end(), after.begin(), after.end());
        return cards;
    }
    // Stands on every hand the user still holds, until the next bets.
    bool FinishRound() {
        for (int guard = 0; guard < 12; ++guard) {
            if (!WaitFor([this] { return AtDecision() || AtBetting(); })) {
                ADD_FAILURE() << State();
                Shot(QStringLiteral("stuck"));
                return false;
            }
            if (AtBetting()) return true;
            // A stand below 12 asks whether it is meant: a person hits there.
            Tap(HandTotal(T().CurrentHand) < 12 ? 'h' : 's');
            in::Settle(100);
        }
        if (WaitFor([this] { return AtBetting(); })) return true;
        ADD_FAILURE() << State();
        return false;
    }
    int HandTotal(int hand) {
        int total = 0;
        bool ace = false;
        for (int i = 0; i < 10; ++i) {
            const int value = T().HandCardValues[static_cast<std::size_t>(10 * hand + i)];
            total += value;
            ace = ace || value == 1;
        }
        return ace && total + 10 <= 21 ? total + 10 : total;
    }
    // Where the round is, for a failure's message.
    std::string State() {
        const TableModel& t = T();
        QWidget* modal = QApplication::activeModalWidget();
        return "phase " + std::to_string(static_cast<int>(t.Phase)) + ", hand in progress " +
               std::to_string(t.HandInProgress) + ", user to play " + std::to_string(t.UserToPlay) +
               ", waits " + std::to_string(m_run.services.TableWaits->Depth()) + ", drag " +
               std::to_string(t.DragState) + ", computer bet wait " + std::to_string(t.ComputerBetWait) +
               ", chips flying " + std::to_string(m_run.table.ViewAdapter().FlyingStack().ChipsMoving) +
               ", modal " +
               (modal ? modal->objectName().toStdString() + " " + modal->windowTitle().toStdString()
                      : std::string("none")) +
               ", bankroll " + Dollars(t.Bankroll) + ", on the table " +
               Dollars(SeatMoneyOnTable(t, SeatOfHand(User())));
    }

    // What the model holds is what the window shows: every human seat's label is its money on the
    // table, the bankroll and its rack as the model has them. Empty when it does.
    std::string CheckScreen() {
        const TableModel& t = T();
        const TableSurfaces& surfaces = m_run.services.Surfaces;
        TableSurfaces scratch = surfaces;
        ChipTable chips = m_run.services.Chips;
        return test::LabelsAndBankrollShowModel(t, L(), surfaces.frmtableX, m_felt, scratch, chips);
    }
    // Between rounds: each Multiple Action box shows chips where the model has a bet, and none
    // where it has none.
    std::string CheckBoxes() {
        const int rows = GetOption(Player(), Opt::MultipleAction1Or2Bets) ? 2 : 3;
        for (int row = 0; row < rows; ++row) {
            const int kind = row == 0 ? 2 : BetsTable::kActionBetKinds[static_cast<std::size_t>(row - 1)] + 2;
            const Money bet = T().Bets(kind, User());
            const double covered =
                test::ShareOffFelt(m_run.services.Surfaces.frmtableX, m_felt, BoxRect(row));
            // A chip is a small part of its box; the seat's label lies in the first box.
            if (bet > Money() && covered < 0.06)
                return "box " + std::to_string(row + 1) + " shows no chips for " + FormatNumber(bet, "$0.00");
            // Until the next deal gathers them, a split hand's stakes lie at its own place, which
            // may reach into the column's box.
            Money seatHolds;
            std::string held;
            for (int hand = User(); hand < User() + 6; ++hand) {
                seatHolds += T().Bets(kind, hand);
                held += " " + Dollars(T().Bets(kind, hand));
            }
            if (seatHolds == Money() && row > 0 && covered > 0.02) {
                Shot(QStringLiteral("multiple-action-box-fault"));
                return "box " + std::to_string(row + 1) +
                       " shows chips the model does not have (the seat's hands hold" + held + ")";
            }
        }
        return {};
    }

    void Shot(const QString& name) { test::SaveScreenshot(m_run.table, QStringLiteral("journeys/") + name); }

    test::WholeProgram m_run;
    QImage m_felt;
};

class TableFamiliesJourneyTest : public test::ProgramTest {
  protected:
    std::unique_ptr<Journey> Open(int picture, QSize screen = kTableScreen1024) {
        auto journey = std::make_unique<Journey>(m_data, m_lock, picture, screen);
        EXPECT_TRUE(journey->Start());
        return journey;
    }
};

// ---------------------------------------------------------------- Multiple Action

// Three $5 chips dragged to the user's three boxes, each checked as it lands.
void BetThreeBoxes(Journey& j) {
    const Money five = Money::FromWhole(5);
    const Money before = j.Money_();
    for (int row = 0; row < 3; ++row) {
        ASSERT_TRUE(j.DragChip(five, row == 0 ? j.MainPlace() : j.BoxPlace(row))) << "row " << row;
        EXPECT_EQ(Dollars(j.Money_()), Dollars(before));
    }
}

// Three chips dragged onto the three boxes of the user's column lie in those boxes, in the model
// and on the screen.
void MultipleActionBoxes(Journey& j) {
    j.SetOptions({{Opt::Insurance, false}});
    const int user = j.User();
    BetThreeBoxes(j);
    EXPECT_EQ(Dollars(j.T().Bets(2, user)), Dollars(Money::FromWhole(5)));
    EXPECT_EQ(Dollars(j.T().Bets(12, user)), Dollars(Money::FromWhole(5)));
    EXPECT_EQ(Dollars(j.T().Bets(16, user)), Dollars(Money::FromWhole(5)));
    j.Shot(QStringLiteral("multiple-action-boxes"));
    EXPECT_EQ(j.CheckBoxes(), "");
    EXPECT_EQ(j.CheckScreen(), "");
}

// A split and a resplit by key take every box's stake from the bankroll.
void MultipleActionSplit(Journey& j) {
    j.SetOptions({{Opt::Insurance, false}, {Opt::ResplitToFourHands, true}});
    BetThreeBoxes(j);
    std::vector<int> eights;
    for (int i = 0; i < 6; ++i)
        eights.insert(eights.end(), {8, 21, 34, 47});
    ASSERT_TRUE(j.Deal(eights));
    ASSERT_TRUE(j.AtDecision());
    int splits = 0;
    while (j.AtDecision() && splits < 2 && j.Window().ActionEnabled(ActionButton::Split)) {
        const Money money = j.Money_();
        const Money bankroll = j.T().Bankroll;
        j.Tap('p');
        ASSERT_TRUE(Journey::WaitFor([&j] { return j.AtDecision() || j.AtBetting(); }));
        ++splits;
        EXPECT_EQ(Dollars(j.Money_()), Dollars(money)) << "split " << splits;
        EXPECT_EQ(Dollars(bankroll - j.T().Bankroll), Dollars(Money::FromWhole(15))) << "split " << splits;
        EXPECT_EQ(j.CheckScreen(), "") << "split " << splits;
        if (splits == 1) j.Shot(QStringLiteral("multiple-action-split"));
    }
    EXPECT_GT(splits, 0);
    EXPECT_TRUE(j.FinishRound());
    EXPECT_EQ(j.CheckScreen(), "");
    EXPECT_EQ(j.CheckBoxes(), "");
}

// A surrender by key shows its sign at once, and after the round the boxes, their label and the
// bankroll agree with the model, also once the bets are cleared by key.
void MultipleActionSurrender(Journey& j) {
    j.SetOptions({{Opt::Insurance, false}, {Opt::LateSurrender, true}, {Opt::SuppressResultSigns, false}});
    BetThreeBoxes(j);
    const Money moneyBefore = j.Money_();
    // Sixteen against the dealer's seven; each of his three hands makes seventeen.
    ASSERT_TRUE(j.Deal(j.RoundCards({10, 19}, 7, {24, 25, 26})));
    ASSERT_TRUE(j.AtDecision());
    ASSERT_EQ(j.HandTotal(j.User()), 16);
    const QImage before = j.m_run.services.Surfaces.frmtableX.copy();
    // Where a result sign of the user's hand lies.
    const Size16 card = j.L().CardSize;
    const int w = std::max(24, static_cast<int>(card.Width * 0.9 + 0.5));
    const int h = std::max(12, static_cast<int>(card.Height / 4.5 + 0.5));
    const ResultLabelSpot spot = ResultLabelPlace(j.L(), j.T(), j.User(), w, h, false, false);
    const QRect sign(spot.X, spot.Y, spot.Sideways ? h : w, spot.Sideways ? w : h);
    // The round plays on inside the surrender's waits: looked at from there, while the surrendered
    // hand still lies on the table.
    const int first = FirstCardSlotOf(j.User());
    const std::size_t seat = static_cast<std::size_t>(SeatOfHand(j.User()) - 1);
    double shown = 0;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!j.T().SeatSurrendered[seat] || j.T().HandCardValues[static_cast<std::size_t>(first)] == 0)
            return;
        const double share = test::ShareOffFelt(j.m_run.services.Surfaces.frmtableX, before, sign);
        if (share > shown) {
            shown = share;
            j.Shot(QStringLiteral("multiple-action-surrender"));
        }
    });
    look.start();
    j.Tap('r');
    ASSERT_TRUE(Journey::WaitFor([&j] { return !j.AtDecision(); }));
    ASSERT_TRUE(Journey::WaitFor([&j] { return j.AtBetting(); }));
    look.stop();
    EXPECT_GT(shown, 0.3) << "nothing showed that the hand surrendered";
    // Every box keeps half its stake; the other halves are lost.
    for (const int kind : {2, 12, 16})
        EXPECT_EQ(Dollars(j.T().Bets(kind, j.User())), Dollars(Money::FromCents(250))) << "kind " << kind;
    EXPECT_EQ(Dollars(j.Money_()), Dollars(moneyBefore - Money::FromCents(750)));
    EXPECT_EQ(j.CheckScreen(), "");
    EXPECT_EQ(j.CheckBoxes(), "");
    const Money money = j.Money_();
    j.Tap('0');
    ASSERT_TRUE(Journey::WaitFor([&j] { return j.AtBetting(); }));
    EXPECT_EQ(Dollars(SeatMoneyOnTable(j.T(), SeatOfHand(j.User()))), Dollars(Money()));
    EXPECT_EQ(Dollars(j.Money_()), Dollars(money));
    EXPECT_EQ(j.CheckScreen(), "");
    EXPECT_EQ(j.CheckBoxes(), "");
}

// ---------------------------------------------------------------- Tournament

// A fixed-hands tournament of ten hands, its first round started by a click on Start.
void StartFixedHandsTournament(Journey& j, std::int32_t buyIn = 600) {
    PlayerRecord& p = j.Player();
    p.TournamentMode = 1;
    p.TournamentSettings.BuyIn = buyIn;
    p.RoundLength = 10;
    SetOption(p, Opt::LogAllHands, true);
    ApplyTableSettings(p, j.m_run.game.Start.Run);
    j.m_run.program.Round().RefreshSettings();
    j.Commands().SeatTournament();
    j.Commands().SetupTournament();
    // The tournament's dealer deals when the bet time is up, bet or no bet; these rows deal by
    // their own keys, and on a busy machine even the slowest bet time ran out under the journey's
    // screen checks and dealt a round of its own.
    SetOption(p, Opt::DealerDoesntWaitForBet, false);
    j.m_run.program.Round().RefreshSettings();
    j.m_felt = test::CleanFelt(j.m_run.services.Surfaces);
    ClickWidget(*j.Window().GoButton());
    ASSERT_TRUE(Journey::WaitFor([&j] { return j.AtBetting(); }));
}

QString Board(Journey& j, int index) {
    return frmtableProbe::Controls(j.Window()).pnltour[static_cast<std::size_t>(index)]->text();
}

// The chips panel shows every seat's chips and the hand counter the hand to come, after each hand.
std::string CheckBoard(Journey& j) {
    const TableModel& t = j.T();
    for (int seat = 1; seat <= 6; ++seat) {
        const auto k = static_cast<std::size_t>(seat - 1);
        Money chips = seat == SeatOfHand(j.User()) ? t.Bankroll : t.SeatBankrolls[k];
        const int first = FirstHandOfSeat(seat);
        for (int hand = first; hand <= first + 4; ++hand)
            for (int kind = 0; kind <= 4; ++kind)
                chips += t.Bets(kind, hand);
        const QString shown = Board(j, seat - 1);
        if (shown != QString::number(chips.TruncatedWhole()))
            return "seat " + std::to_string(seat) + " shows " + shown.toStdString() + " for " +
                   FormatNumber(chips, "0.00");
    }
    if (Board(j, 7) != QString::number(j.Player().MinutesPlayed))
        return "the hand counter shows " + Board(j, 7).toStdString() + " for " +
               std::to_string(j.Player().MinutesPlayed);
    return {};
}

// Two hands played by mouse and keys: after each the chips panel and the hand counter follow,
// and Rebet on the bottom bar places the last bet again.
void TournamentBoardAndRebet(Journey& j) {
    StartFixedHandsTournament(j);
    const Money bet = Money::FromWhole(25);
    ASSERT_TRUE(j.DragChip(bet, j.MainPlace()));
    ASSERT_TRUE(j.Deal());
    ASSERT_TRUE(j.FinishRound());
    j.Shot(QStringLiteral("tournament-board"));
    EXPECT_EQ(j.Player().MinutesPlayed, 2);
    EXPECT_EQ(CheckBoard(j), "");
    EXPECT_EQ(j.CheckScreen(), "");

    const Money money = j.Money_();
    const std::uint32_t epoch = j.T().RoundEpoch;
    // Sixteen against a seven: the rebet round comes to the user's decision.
    test::StackNext(j.T(), j.RoundCards({10, 19}, 7, {24, 25, 26}));
    // A tournament's bar shows no Deal or Rebet: F4 rebets.
    EXPECT_FALSE(
        j.Window().Tools().Tool(QStringLiteral("Controls"), QStringLiteral("cmdstand"))->isEnabled());
    j.Focus();
    in::TapKey(Qt::Key_F4);
    ASSERT_TRUE(Journey::WaitFor([&j, epoch] { return j.AfterDeal(epoch); }));
    ASSERT_TRUE(j.AtDecision()) << j.State();
    EXPECT_EQ(Dollars(j.T().Bets(2, j.User())), Dollars(bet));
    EXPECT_EQ(Dollars(j.Money_()), Dollars(money));
    EXPECT_EQ(Dollars(j.T().LastBets[0]), Dollars(bet));
    EXPECT_EQ(j.CheckScreen(), "");
    ASSERT_TRUE(j.FinishRound());
    EXPECT_EQ(j.Player().MinutesPlayed, 3);
    EXPECT_EQ(CheckBoard(j), "");
}

// The tournament's first hand, begun from ordinary play, already doubles by the tournament's rules:
// a double worth more than the chips left takes what is left.
void TournamentFirstHandDoublesForWhatIsLeft(Journey& j) {
    StartFixedHandsTournament(j, 300);
    const Money chip = Money::FromWhole(100);
    ASSERT_TRUE(j.DragChip(chip, j.MainPlace()));
    ASSERT_TRUE(j.DragChip(chip, j.MainPlace()));
    ASSERT_EQ(Dollars(j.T().Bankroll), Dollars(chip));
    // Eleven against a six.
    ASSERT_TRUE(j.Deal(j.RoundCards({5, 6}, 19, {24, 25, 26})));
    ASSERT_TRUE(j.AtDecision()) << j.State();
    j.Tap('d');
    ASSERT_TRUE(Journey::WaitFor([&j] { return j.T().Bets(0, j.User()) > Money(); })) << j.State();
    EXPECT_EQ(Dollars(j.T().Bets(0, j.User())), Dollars(chip));
    EXPECT_EQ(Dollars(j.T().Bankroll), Dollars(Money()));
    EXPECT_EQ(j.CheckScreen(), "");
    ASSERT_TRUE(j.FinishRound());
}

// The half of a surrendered bet left on the circle rides into the next hand dealt by key.
void TournamentSurrenderRides(Journey& j) {
    j.SetOptions({{Opt::Insurance, false}, {Opt::LateSurrender, true}});
    StartFixedHandsTournament(j);
    j.SetOptions({{Opt::LateSurrender, true}});
    ASSERT_TRUE(j.DragChip(Money::FromWhole(25), j.MainPlace()));
    const Money before = j.Money_();
    // Sixteen against a ten and a ten: a dealer's blackjack would take the whole bet when he has
    // not looked at his hole card.
    ASSERT_TRUE(j.Deal(j.RoundCards({10, 19}, 23, {24, 25, 26})));
    ASSERT_TRUE(j.AtDecision()) << j.State();
    ASSERT_TRUE(j.Window().ActionEnabled(ActionButton::Surrender));
    j.Tap('r');
    ASSERT_TRUE(j.FinishRound());
    const Money half = j.T().Bets(2, j.User());
    EXPECT_EQ(Dollars(half), Dollars(Money::FromCents(1250)));
    EXPECT_EQ(Dollars(j.Money_()), Dollars(before - Money::FromCents(1250)));
    EXPECT_EQ(j.CheckScreen(), "");
    // Sixteen against a seven: the next round comes to the user's decision.
    ASSERT_TRUE(j.Deal(j.RoundCards({10, 19}, 7, {24, 25, 26})));
    ASSERT_TRUE(j.AtDecision()) << j.State();
    EXPECT_EQ(Dollars(j.T().Bets(2, j.User())), Dollars(half));
    EXPECT_EQ(Dollars(j.Money_()), Dollars(before - Money::FromCents(1250)));
    EXPECT_EQ(j.CheckScreen(), "");
}

// ---------------------------------------------------------------- Seat Selection

// Options > Seat Selection through the bottom bar's Menu, by mouse.
void OpenSeatSelection(Journey& j) {
    ToolBands& tools = j.Window().Tools();
    QMenu* popup = tools.MenuPopup();
    auto* poll = new QTimer(&j.Window());
    poll->setInterval(30);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, popup] {
        const auto click = [](QMenu* menu, const QString& caption) {
            for (QAction* action : menu->actions())
                if (action->text().remove(QLatin1Char('&')) == caption) {
                    in::Click(*menu, menu->actionGeometry(action).center());
                    return action;
                }
            return static_cast<QAction*>(nullptr);
        };
        if (popup == nullptr || !popup->isVisible()) return;
        QAction* options = click(popup, QStringLiteral("Options"));
        if (options == nullptr || options->menu() == nullptr) return;
        QMenu* sub = options->menu();
        if (!Journey::WaitFor([sub] { return sub->isVisible(); }, 2000)) return;
        poll->stop();
        poll->deleteLater();
        click(sub, QStringLiteral("Seat Selection"));
    });
    poll->start();
    j.ClickTool("Menu");
}

SeatChoices::Choices TableSeating(Journey& j) {
    SeatChoices::Choices seats{};
    for (int seat = 1; seat <= 7; ++seat) {
        const std::int16_t kind = j.T().SeatKinds[static_cast<std::size_t>(FirstHandOfSeat(seat))];
        seats[static_cast<std::size_t>(seat)] = kind == SeatKind::Human      ? SeatChoices::kHuman
                                                : kind == SeatKind::Computer ? SeatChoices::kComputer
                                                                             : SeatChoices::kNoPlayer;
    }
    return seats;
}

// The user's money: the bankroll and everything on the seats the user plays.
Money UserMoney(Journey& j) {
    Money money = j.T().Bankroll;
    for (int seat = 1; seat <= 7; ++seat)
        if (j.T().SeatKinds[static_cast<std::size_t>(FirstHandOfSeat(seat))] == SeatKind::Human)
            money += SeatMoneyOnTable(j.T(), seat);
    return money;
}

// Seat Selection with no choice of the player's own shows its defaults whoever sits now: seats 3
// and 4 the user's, every other seat empty. OK seats the table so and gives the stake on the
// circle back; the table then takes a bet and deals.
void SeatSelectionShowsDefaultsAndOkSeats(Journey& j) {
    const SeatChoices::Choices seated = TableSeating(j);
    int computers = 0;
    for (int seat = 1; seat <= 7; ++seat)
        computers += seated[static_cast<std::size_t>(seat)] == SeatChoices::kComputer ? 1 : 0;
    ASSERT_GT(computers, 0) << "a new player's table seats computer players";
    ASSERT_TRUE(j.DragChip(Money::FromWhole(5), j.MainPlace()));
    const Money money = UserMoney(j);
    SeatChoices::Choices defaults{};
    for (int seat = 1; seat <= 7; ++seat)
        defaults[static_cast<std::size_t>(seat)] =
            seat == 3 || seat == 4 ? SeatChoices::kHuman : SeatChoices::kNoPlayer;
    std::string shown;
    bool answered = false;
    AnswerWhenShown<frmSeats>(
        j.Window(),
        [&shown, &defaults](frmSeats& dialog) {
            test::SaveScreenshot(dialog, QStringLiteral("journeys/seat-selection"));
            for (int seat = 1; seat <= 7; ++seat) {
                if (!dialog.Panel(seat)->isVisible()) continue;
                const int want = defaults[static_cast<std::size_t>(seat)];
                if (!dialog.Button(3 * seat - 3 + want)->isChecked())
                    shown += " seat " + std::to_string(seat) + " does not show " + std::to_string(want) + ";";
            }
            ClickWidget(*dialog.findChild<QPushButton*>(QStringLiteral("cmdOptOK")));
        },
        &answered);
    OpenSeatSelection(j);
    ASSERT_TRUE(Journey::WaitFor([&j, &answered] { return answered && j.AtBetting(); }));
    EXPECT_EQ(shown, "");
    EXPECT_EQ(TableSeating(j), defaults);
    EXPECT_EQ(Dollars(UserMoney(j)), Dollars(money)) << "the stake on the circle was lost";
    EXPECT_EQ(j.CheckScreen(), "");
    ASSERT_TRUE(j.DragChip(Money::FromWhole(5), j.MainPlace()));
    ASSERT_TRUE(j.Deal());
    ASSERT_TRUE(j.FinishRound());
    EXPECT_EQ(j.CheckScreen(), "");
}

// ---------------------------------------------------------------- the rows

struct Row {
    const char* Name;
    int Picture;
    QSize Screen;
    void (*Run)(Journey&);
};

// One sentence a row; each names the table family and the input way.
const Row kRows[] = {
    // Multiple Action: three chips dragged to the three boxes lie and show in their own boxes.
    {"MultipleActionChipsLandInTheirBoxes", kMultipleActionPicture, kTableScreen1024, MultipleActionBoxes},
    // Multiple Action: a split and a resplit by key take all three boxes' stakes from the bankroll.
    {"MultipleActionSplitTakesEveryStake", kMultipleActionPicture, kTableScreen1024, MultipleActionSplit},
    // Multiple Action: a surrender by key shows at once; its boxes, label and bankroll agree after
    // the round and after the bets are cleared by key.
    {"MultipleActionSurrenderShowsAndClears", kMultipleActionPicture, kTableScreen1024,
     MultipleActionSurrender},
    // Tournament: after each hand the chips panel and hand counter follow; F4 bets again.
    {"TournamentBoardFollowsAndRebetBets", kSevenSeatPicture, kTableScreen1024, TournamentBoardAndRebet},
    // Tournament: its first hand's double by key takes only the chips left.
    {"TournamentFirstHandDoublesForWhatIsLeft", kSevenSeatPicture, kTableScreen1024,
     TournamentFirstHandDoublesForWhatIsLeft},
    // Tournament: a surrender's half left on the circle rides into the next hand dealt by key.
    {"TournamentSurrenderHalfRides", kSevenSeatPicture, kTableScreen1024, TournamentSurrenderRides},
    // Ultra-Real: Seat Selection from the bottom bar's menu shows its defaults; OK seats them.
    {"SeatSelectionShowsDefaultsAndOkSeatsThem", kUltraRealPicture, test::kTestScreen,
     SeatSelectionShowsDefaultsAndOkSeats},
};

class TableFamilyRows : public TableFamiliesJourneyTest, public ::testing::WithParamInterface<Row> {};

TEST_P(TableFamilyRows, Journey) {
    const Row& row = GetParam();
    Journey j(m_data, m_lock, row.Picture, row.Screen);
    ASSERT_TRUE(j.Start());
    row.Run(j);
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Rows, TableFamilyRows, ::testing::ValuesIn(kRows), RowName);

// Tournament: Stop, Exit Tournament Mode and Keep Bankroll give back the player's own money, and
// the program started again shows it.
TEST_F(TableFamiliesJourneyTest, TournamentExitWithKeepBankrollKeepsTheOwnMoney) {
    Money own;
    {
        Journey j(m_data, m_lock, kSevenSeatPicture, kTableScreen1024);
        ASSERT_TRUE(j.Start());
        j.SetOptions({{Opt::LogAllHands, true}});
        ASSERT_TRUE(j.DragChip(Money::FromWhole(5), j.MainPlace()));
        ASSERT_TRUE(j.Deal());
        ASSERT_TRUE(j.FinishRound());
        own = j.Money_();
        StartFixedHandsTournament(j);
        ASSERT_TRUE(j.DragChip(Money::FromWhole(25), j.MainPlace()));
        ASSERT_TRUE(j.Deal());
        ASSERT_TRUE(j.FinishRound());

        AnswerWhenShown<frmstop>(j.Window(), [](frmstop& stop) { ClickWidget(*stop.Answer(0)); });
        bool kept = false;
        AnswerWhenShown<frmNewTrip>(
            j.Window(),
            [](frmNewTrip& trip) {
                if (!trip.KeepBox(1)->isChecked()) ClickWidget(*trip.KeepBox(1));
                in::Settle(50);
                ClickWidget(*trip.findChild<QPushButton*>(QStringLiteral("cmdNew1")));
            },
            &kept);
        ClickWidget(*j.Window().StopButton());
        ASSERT_TRUE(Journey::WaitFor([&j, &kept] { return kept && j.AtBetting(); }));
        j.m_felt = test::CleanFelt(j.m_run.services.Surfaces);
        EXPECT_EQ(j.Player().TournamentMode, 2);
        EXPECT_EQ(Dollars(j.Money_()), Dollars(own));
        EXPECT_EQ(j.CheckScreen(), "");
        j.Shot(QStringLiteral("tournament-exit-kept"));
    }
    Journey again(m_data, m_lock, kTableScreen1024);
    ASSERT_TRUE(again.Start());
    EXPECT_EQ(Dollars(again.Money_()), Dollars(own));
    EXPECT_EQ(again.CheckScreen(), "");
}

// The window closed in a hand after a settled round: the program started again shows the money of
// the Log's last row, the bet of the open hand given back, and the Log agrees.
TEST_F(TableFamiliesJourneyTest, ClosingTheWindowInAHandKeepsTheSettledMoney) {
    Money settled;
    {
        Journey j(m_data, m_lock, kSevenSeatPicture, kTableScreen1024);
        ASSERT_TRUE(j.Start());
        j.SetOptions({{Opt::LogAllHands, true}});
        ASSERT_TRUE(j.DragChip(Money::FromWhole(5), j.MainPlace()));
        ASSERT_TRUE(j.Deal(j.RoundCards({23, 19}, 23, {})));  // 16 against a ten: a decision
        ASSERT_TRUE(j.FinishRound());
        test::SystemInput::CloseRequest(j.Window());
        ASSERT_TRUE(Journey::WaitFor([&j] { return !j.Window().isVisible(); }));
    }
    // The player's next run: a settled round, then the window closed in the next hand.
    {
        Journey j(m_data, m_lock, kTableScreen1024);
        ASSERT_TRUE(j.Start());
        ASSERT_TRUE(j.DragChip(Money::FromWhole(5), j.MainPlace()));
        ASSERT_TRUE(j.Deal(j.RoundCards({23, 19}, 23, {})));
        ASSERT_TRUE(j.FinishRound());
        // On a loaded machine a computer player's late bet can move the stacked cards and end the
        // round at once: deal again until the user has a decision to make.
        for (int tries = 0;; ++tries) {
            ASSERT_LT(tries, 4) << "no round waited for the user's decision";
            settled = j.Money_();
            ASSERT_TRUE(j.DragChip(Money::FromWhole(5), j.MainPlace()));
            ASSERT_TRUE(j.Deal(j.RoundCards({23, 19}, 23, {})));
            if (j.T().HandInProgress) break;
            ASSERT_TRUE(j.FinishRound());
        }
        test::SystemInput::CloseRequest(j.Window());
        ASSERT_TRUE(Journey::WaitFor([&j] { return !j.Window().isVisible(); }));
    }
    Journey again(m_data, m_lock, kTableScreen1024);
    ASSERT_TRUE(again.Start());
    EXPECT_EQ(Dollars(again.Money_()), Dollars(settled));
    std::optional<LogRow> last;
    ASSERT_TRUE(again.m_run.services.Log.LastRowOfUser(
        static_cast<std::int16_t>(again.m_run.game.PlayerNumber()), LogStore::RowKind::OwnMoney, last));
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(Dollars(FromDoubledMoney(last->currentmoney)), Dollars(settled));
    EXPECT_EQ(again.CheckScreen(), "");
}

}  // namespace
}  // namespace ovanta
