#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ProgramRun.h"
#include "base/Money.h"

class QPushButton;
class QTimer;
class QToolButton;

namespace ovanta::test {

// The share of the pixels of `box` drawn over the clean `felt` in either image where the visible
// table differs from what `expected` shows; a box with nothing drawn in either has no share.
double MismatchShare(const QImage& visible, const QImage& expected, const QImage& felt, QRect box);

// Where a person aims at the gold insurance line the clean `felt` paints in the column of `place`:
// the middle of the band nearest `place` (two lines up to `gap` pixels apart are one band);
// `place` itself when the column shows none.
QPoint GoldLineNear(const QImage& felt, QPoint place, int gap);

// A test name made of a row's sentence: its words run together, each capitalised.
std::string SentenceTestName(const char* sentence);

// The table families a new player can choose in User Setup, each on the screen it is offered on.
// UltraRealFiveSeats: the Ultra-Real table where the user has two seats, chosen by a Novice on a
// 1280x1024 screen.
enum class TableFamily {
    UltraReal,
    DealerAtTop,
    DealerAtSide,
    MultipleAction,
    Tournament,
    UltraRealFiveSeats
};
const char* FamilyName(TableFamily family);

// The ways a person gives the table an action.
enum class InputWay {
    Key,          // the table key, tapped (press and release back to back)
    BarButton,    // the tool of the bottom bar, clicked
    TableButton,  // the action button on the felt, or the deal control, clicked
    Stroke,       // a stroke with the left button over the felt
    RightMenu,    // the right-click menu's entry
    ChipDrag,     // chips carried with the mouse to the place (or a click on the bet)
};
const char* WayName(InputWay way);

enum class TableAction {
    Deal,
    Hit,
    Stand,
    Double,
    Split,
    Surrender,
    Insure,
    Pass,
    Rebet,
    ClearBets,
    Foul,
    ErrorInfo,
};
const char* ActionName(TableAction action);

// A new player's whole program on one table family, played through the window system's queue as a
// person plays: User Setup walked, the new player's options (animations on, real waits; only the
// speed bars at their fastest, and a dealer who waits for the journey's own deal), and the table's
// points, input ways, waits and checks.
class Journey {
  public:
    // `screen`: the family's own screen when empty.
    Journey(const std::filesystem::path& data, const std::filesystem::path& lock, TableFamily family,
            const WholeProgram::Choose& choose = {}, QSize screen = {});
    ~Journey();

    // User Setup walked and the table's first activation; a tournament is started. `choose` changes
    // the new player's options and speeds before the table opens.
    bool Start(const std::function<void(PlayerRecord&)>& choose = {});

    WholeProgram& Run() { return m_run; }
    Game& TheGame() { return m_run.game; }
    TableModel& Table();
    PlayerRecord& Player();
    frmtable& Window() { return m_run.table; }
    QWidget& Canvas();
    TableFamily Family() const { return m_family; }

    // --- Points of the table picture (canvas coordinates) ---
    // The smallest rack stack whose chip covers the minimum, and a press on its top chip.
    int BetStack() const;
    Money ChipOfStack(int stack) const;
    QPoint RackTop(int stack) const;
    // Where carried chips drop onto the circle (main bet) of the user's spot `spot` (0 the first seat,
    // 1 the second, 2 the third).
    QPoint Circle(int spot = 0) const;
    // A press on the user's first main bet's top chip (it lifts the bet, or a click surrenders).
    QPoint BetTop() const;
    // The insurance place of the user's first hand; on Ultra-Real, where its felt paints the line.
    QPoint InsuranceLine() const;
    // Felt away from the rack and the controls, for strokes and the right button.
    QPoint OpenFelt() const;
    // The bottom bar's button of tool `name` ("cmdhit", "Foul"...), nullptr when it has none shown.
    QToolButton* BarButton(const QString& name) const;
    QPushButton* TableButton(TableAction action) const;

    // --- Input through the window system's queue ---
    // The table in front again once a dialog of its own has closed.
    void Front();
    // The table was rebuilt (another size or format): its clean felt is taken again.
    void NewFelt();
    void Tap(QChar key);
    void Hold(QChar key, int ms);
    void ClickCanvas(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void Drag(QPoint from, QPoint to);
    // How fast Drag carries chips: `steps` moves `stepMs` apart (a quick hand by default).
    void DragPace(int steps, int stepMs) {
        m_dragSteps = steps;
        m_dragStepMs = stepMs;
    }
    void StrokeDown();
    void StrokeSideways();
    // How fast a stroke goes: `steps` moves `stepMs` apart (a quick hand by default).
    void StrokePace(int steps, int stepMs) {
        m_strokeSteps = steps;
        m_strokeStepMs = stepMs;
    }
    // Clicks the tool's button on the bottom bar; false when it is not shown and enabled.
    bool ClickBar(const QString& name);
    // Opens the right-click menu over the felt and clicks its entry `name` ("cmdhit", "pass"...);
    // false when the menu or the entry is not there.
    bool ChooseFromMenu(const QString& name);
    // The action by the way; false when the way has no such action on this table.
    bool Do(TableAction action, InputWay way);

    // --- Bets and the shoe ---
    // The bet stack's chip carried to the circle of the user's spot `spot` by mouse (every Multiple
    // Action place too).
    bool BetByMouse(int spot = 0);
    // The next round's first cards (values 1..10): the user's first hand, the dealer's up card and
    // hole card (none at a Multiple Action table), the rest of the shoe as it lies. Stacked when the
    // deal starts, its bets final; false when the shoe is due for a shuffle.
    bool StackDeal(std::vector<int> userCards, int dealerUp, int dealerHole);
    // A bet by mouse on the first spot, those cards stacked, G, and the wait for the user's decision.
    bool DealToDecision(std::vector<int> userCards, int dealerUp, int dealerHole);
    // The same with the first cards of each of the user's spots in turn (first seat, second...); a
    // spot without a bet takes none.
    bool StackSpots(std::vector<std::vector<int>> spotCards, int dealerUp, int dealerHole);
    // With StackDeal or StackSpots: the first cards of the first computer player's hand in dealing
    // order, and the cards drawn right after the deal (`after`). The hand they went to is
    // ComputerHand() once the deal started.
    void StackComputer(std::vector<int> cards, std::vector<int> after = {});
    int ComputerHand() const { return m_computerHand; }
    // The next cards out of the shoe (values 1..10) in the order drawn.
    void StackNext(const std::vector<int>& values);

    // --- Waits (false after `ms` without it; the fault is kept for Fault()) ---
    // The betting phase, nothing moving, the computer players' bets down.
    bool UntilBet(int ms = 30000);
    // The user's hand waits for an action.
    bool UntilDecision(int ms = 30000);
    // " Insurance? " waits for the user's answer.
    bool UntilInsurance(int ms = 30000);
    // Answers " Insurance? " by `action` (Insure or Pass) and `way` once the table asks it. The
    // question waits inside the program's own wait, where a person's answer reaches it and only a
    // timer's step sees it open (the watch of Watch(), started by the deal): a wait at this level
    // would find it closed again. The answer comes `afterMs` after the question shows, as a person
    // who thinks it over gives it.
    void AnswerInsurance(TableAction action, InputWay way, int afterMs = 0);
    // The answer was given: 0 not yet, 1 given, -1 the way has no such answer.
    int InsuranceAnswer() const { return m_answerGiven; }
    // Milliseconds from the answer to the question's close, -1 while it is open or unanswered.
    qint64 InsuranceClosedAfter() const { return m_closedAfter; }
    // The round is over and the next betting phase waits.
    bool UntilRoundOver(int ms = 60000);
    // Lets the table run for `ms` (events delivered, waits running).
    void Settle(int ms);
    // Waits until `ready`; false after `ms` (a failure is added, naming `what`).
    bool Until(const std::function<bool()>& ready, int ms, const char* what);

    // --- Checks ---
    // What the model holds is what the window shows; empty when it does, else the first fault.
    std::string TableShowsModel();
    // The bankroll, every place of the user's seats and the chips in hand.
    Money MoneyOfUser() const;
    // Cards in all of the user's hands.
    int UserCards() const;
    int UserHands() const;
    // The most the user held since the last Watch(), looked at every millisecond, also inside the
    // program's waits (cards and hands leave the table at the round's end).
    void Watch();
    int MostUserCards() const { return m_mostCards; }
    int MostUserHands() const { return m_mostHands; }
    Money MostInsurance() const { return m_mostInsurance; }
    // The message boxes shown so far.
    std::size_t MessagesShown() const;
    std::string LastMessage() const;
    // The round, money and places, as one line for failure messages.
    std::string State();
    // A picture of the table under journeys/<name>.png in the tests' output.
    void Picture(const QString& name);

    // A person ends the journey: the table takes a bet by mouse and deals a round to the user's
    // decision (or to its end). Empty when it did, else what went wrong.
    std::string TakesABetAndDeals();

    // Nothing moving and no wait of the program running.
    bool Quiet() const;
    // Runs at every deal's last look before its cards (after the Over/Under check and any shuffle).
    void AtTheDeal(std::function<void()> look) { m_atTheDeal = std::move(look); }

  private:
    void Look();
    void StackWishedDeal();
    struct DealWish {
        std::vector<std::vector<int>> Spots;
        int Up = 0;
        int Hole = 0;
        std::vector<int> Computer;
        std::vector<int> After;
    };
    int m_computerHand = 0;
    std::optional<DealWish> m_dealWish;
    std::function<void()> m_atTheDeal;
    std::optional<std::pair<TableAction, InputWay>> m_answer;
    bool m_answering = false;
    int m_answerAfter = 0;
    QElapsedTimer m_askedClock;
    int m_dragSteps = 8;
    int m_dragStepMs = 15;
    int m_strokeSteps = 6;
    int m_strokeStepMs = 15;
    int m_answerGiven = 0;
    QElapsedTimer m_answerClock;
    qint64 m_closedAfter = -1;

    TableFamily m_family;
    QSize m_screen;
    WholeProgram m_run;
    QImage m_felt;
    QTimer* m_watch = nullptr;
    int m_mostCards = 0;
    int m_mostHands = 0;
    Money m_mostInsurance;
};

// Every human seat's label shows its money on the table and the bankroll panel the model's
// bankroll, drawn for comparison on `scratch` with `chips`; empty when they do.
std::string LabelsAndBankrollShowModel(const TableModel& t, const TableLayout& l, const QImage& visible,
                                       const QImage& felt, TableSurfaces& scratch, ChipTable& chips);

// What the model holds is what the table shows: every card of a hand, the dealer and the burn places
// drawn at its place, every human circle's label, the bankroll and its rack's stacks as the model has
// them. `felt` is the clean felt (CleanFelt). Empty when it does, else the first fault.
std::string TableShowsModel(const Game& game, const Services& services, const QImage& felt);

}  // namespace ovanta::test
