#pragma once

#include <QObject>
#include <QPointer>
#include <QPrinter>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Money.h"
#include "play/BetweenRounds.h"
#include "play/TurnHandOver.h"
#include "round/TableView.h"
#include "table_input/DealControl.h"
#include "table_input/TableDialogPlan.h"
#include "table_input/TableDialogTools.h"
#include "table_input/frmchips.h"

class QWidget;

namespace ovanta {

struct Game;
struct Services;
class frmtable;
class frmpause;
class frmwho;
class TableRound;
class TableTools;
struct StartupHooks;

// What the table commands ask of windows that other parts of the program own; unset hooks
// leave their commands disabled.
struct TableCommandHooks {
    // The New Trip/Session dialog: "" left with Exit, "0" a new trip, "1" a new session. It may
    // change the starting money and the keep-bankroll boxes of the player.
    std::function<std::string()> ChooseNewTrip;
    // Shows a modal window of these commands; empty: its own exec. Tests drive the windows here.
    std::function<void(frmpause&)> RunPauseBar;
    std::function<void(frmchips&)> RunChipStandings;
    // User Setup at its expertise page; empty: its own exec.
    std::function<void(frmwho&)> RunSetup;
    // The helper character's introduction of a screen beside a window; empty: none.
    std::function<void(QWidget*, int)> Introduce;
    // The helper character moved off the screen; empty: none.
    std::function<void()> HideHelper;
    // The black backdrop shown or taken away as option 194 now says; empty: none.
    std::function<void()> FollowBackdrop;
};

// The table's flags these commands own.
struct TableCommandState {
    bool TableReady = true;
    bool MenuBandShown = false;
    bool TableRebuilt = false;  // a rebuild ran since the flag was last cleared
    bool TeamPlayOn = false;
    // Mouse, keys and the deal control are idle (a paused tournament).
    bool InputPaused = false;
    std::string NewTripChoice;
    // The timed tournament round's milliseconds counted by the minute timer.
    std::int32_t TournamentElapsedMs = 0;
};

// The table's commands: the deal control, the menu commands that act on the table, the
// re-configuration after a table dialog, new sessions, the last hand in the pause bar and the
// chip standings. The table's dialogs act on the round through them (TableDialogRound).
class TableCommands : public QObject, public TableDialogRound, public TableChangeSink {
    Q_OBJECT

  public:
    // `between`: the owner of the time between rounds, where the table's dialogs record changes.
    TableCommands(Game& game, Services& services, frmtable& table, TableRound& round, BetweenRounds& between,
                  TableCommandHooks hooks = {});
    ~TableCommands() override;

    TableCommandState& State() { return m_state; }
    TableCommandHooks& Hooks() { return m_hooks; }
    // The seat whose turn it is while two or more humans take turns.
    int TurnSeat() const { return m_turn.TurnSeat; }
    // Counter's Nightmare draws the dealing habits anew before the dealer's places are set.
    void VaryDealingStyle();
    // Humans taking turns at one screen: each bettor, insurer and hand gets the table with its
    // own bankroll, and gives it back.
    void HandOverTurn(int seat, const std::string& what);
    void ParkHumanBankroll();

    // A click on the deal control, and every other way of dealing.
    void DealOrContinue(int button = 1);
    // Shows a table dialog between a snapshot and the comparison. The dialog's settings take effect
    // at once; what the hand in play cannot take (a rebuild, a new shoe, a tournament's set-up, team
    // play's fresh table) is recorded with the owner of the time between rounds, which has it done
    // at once between rounds and at the hand's end during one, then opens the betting.
    void ApplyTableDialog(int code, const std::function<void()>& showDialog);
    // A recorded change carried out, in the order the dialog takes: true when it opened the next
    // round itself (a tournament set up, waiting for Start) or the table went away meanwhile.
    [[nodiscard]] bool ApplyTableChange(const TableChange& change) override;
    // The table rebuilt after a rules, strategy or casino change, the user's stakes back in the
    // bankroll, and once it is ready a new shoe unless `newShoe` is false (nothing the shoe is made
    // of changed). False when the table was closed, or the round moved on inside the shuffle's waits
    // (a deal made there holds the table).
    [[nodiscard]] bool ResetTableAfterChange(bool newShoe = true, bool keepUserStakes = false);
    // The table format dialog, then the record written, the table rebuilt for the stored format
    // (format 7 goes to the tournament set-up) and a new shoe. Left without a format chosen (the
    // dialog's answer), the table stays as it was, unless a size was chosen before (`sizeChosen`).
    void OpenTableFormat(const std::function<bool()>& showDialog, bool sizeChosen = false);
    // A size of the "size" band (0 640x480 .. 3 1280x1024), then the table format dialog; or
    // kSmallerTableSize: 1024x768 after a dialog's restrictions, no dialog.
    void SetTableSize(int code);
    static constexpr int kSmallerTableSize = 20;
    void ShuffleNow();
    // User Setup at its expertise page only.
    void ChangeExpertise();
    // The drills screen takes the table over through the table-dialog comparison; the outermost
    // of nested calls starts the next betting phase when it returns.
    void EnterDrills(const std::function<void()>& showDrills);
    void PauseGame();
    void ShowLastHand();
    // Help's "show numbers": the players' cards of the hand in play once more with their corner
    // numbers, while option 182 hides them.
    void ShowCardNumbers();
    void StartNewSession();
    // "Always start new session on program entry": no question; the first activation that follows
    // makes the shoe and opens the betting.
    void StartSessionAtEntry();
    // After log rows were deleted: money reset, statistics cleared, no Log row, no question.
    void NewLog2();
    // "Show Bankrolls" of the tournament's seats.
    void ShowBankrolls();
    // A seat's chip button held down while a round runs: the rack shows that seat's chips; let
    // go, the rack shows the bankroll again.
    void PressSeatChips(int seat);
    void ReleaseSeatChips();
    // The tournament's Start/Pause/Continue/Restart/Next button.
    void ClickGo() override;
    // The turn hand-over's sign: the seat's caption on the pause bar, on top of every window and
    // not waiting, when the hand-over asks for it; hidden again when the table is taken back.
    void ShowTurnSign(const HandOverResult& handOver);
    void HideTurnSign();
    frmpause* TurnSign() const;
    // Seats are chosen only at a dealer-top table without Multiple Action or Head-On: says why not.
    bool RefuseSeatSelection();
    // Timer3's tick: the window back on the screen, the turn-taking prompt blinking.
    void KeepTableInView();
    // A minute of a timed round went by: the minutes played and the board's panel follow.
    void CountMinute();
    // The tournament's table: seven seats, the dealer at the top, tournament chips, "Start".
    void SetupTournament();
    // The player's own values of the options the tournament switches, kept before it does; once
    // it has, the file must hold them, and what it lost is told and mended.
    void KeepOwnOptionsOnce();
    // The program starts in a tournament: its options are in force, the player's own in the file.
    void TournamentUnderWayAtStart();
    // Ordinary play again: the options the tournament switched for itself go back to the player's,
    // in names.dat too, and tourown.dat holds them no longer.
    void EndTournamentMode() override;
    // After leaving a tournament: a fresh shoe, a new session and the betting of ordinary play.
    void ResumeOrdinaryPlay() override;
    // Seats the tournament's players and deals out their chips.
    void SeatTournament();
    // A betting phase by hand (a new shoe or session, a tournament's round): from the owner of the
    // time between rounds.
    void StartBettingPhase();
    void ResumeBetting() override;
    bool TableReady() const override { return m_state.TableReady; }
    // The round's step timer at the insurance window's length.
    void ResumeStepTimer() override;
    void CloseChipStandings() override;
    // A click on the limit sign, the marker sign or the camouflage button.
    void ClickSign(TableControl sign);
    // Mouse, keys and the deal control wait (a paused tournament, the table away, a bet advice).
    bool InputPaused() const;

    // The command tools, and the table dialogs' tools wrapped in ApplyTableDialog; call after the
    // other subsystems registered theirs.
    void Register(TableTools& tools);
    // The Settings dialog the Stop dialog offers, and the Stop button's handler on these hooks.
    void FillDialogHooks(TableDialogHooks& hooks);

    frmchips* ChipStandings() const { return m_chips; }

  private:
    void NewSession(bool startBetting);
    // The system's error box "You cannot <what> while a hand is in progress." during a hand.
    bool RefuseDuringHand(const char* what);
    // The computer players' stakes leave the table for the next betting to seat them afresh.
    void ClearComputerStakes();
    bool OpenTool(const char* name);
    DealClickPlan ClickDealControl(int button);
    std::string GoCaption() const;
    void SessionSteps(bool resetMoney, bool writeLog, bool startBetting = true);
    void StartTournamentRound(bool firstRound);
    void ShowTournamentBoard();
    void ArmTimer();
    void Save();
    // False when the table was closed or the round moved on inside the shuffle's waits.
    [[nodiscard]] bool ShuffleShoeNow();
    void SetCaption();

    Game& m_game;
    Services& m_services;
    frmtable& m_table;
    TableRound& m_round;
    BetweenRounds& m_between;
    TableCommandHooks m_hooks;
    TableCommandState m_state;
    QPointer<frmchips> m_chips;
    QPointer<frmpause> m_turnSign;
    TurnState m_turn;  // who holds the table while humans take turns
    // A tournament of this run kept the player's own options in tourown.dat, not yet given back.
    bool m_ownOptionsKept = false;
    // The player's options are the tournament's: set up in this run or in the one before a start.
    bool m_tournamentOptionsInForce = false;
    std::array<Money, 6> m_roundStartBankrolls{};
    int m_drillsDepth = 0;
    // Paused by the user; the next step of the round (or a deal) ends the pause.
    bool m_otherSeatShown = false;  // a seat's chip button is held down
    // The printer set up by "Print Setup...", kept for the run.
    std::unique_ptr<QPrinter> m_printer;
    std::function<bool()> m_showTableFormat;
    // The bare Settings dialog, for the tournament's settings inside the format change.
    std::function<void()> m_showSettings;
};

// Start-up's steps that the table's commands answer: the tournament's seats and the new session
// on program entry. The commands are made after start-up; `commands` points at them by then.
void ConnectStartCommands(StartupHooks& hooks, Game& game, TableCommands* const& commands);

}  // namespace ovanta
