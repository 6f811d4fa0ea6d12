#include "table_input/TableCommands.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QEventLoop>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "base/Clock.h"
#include "engine/CardNicknames.h"
#include "engine/DecisionTallies.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerCompanionFiles.h"
#include "engine/PlayerFile.h"
#include "engine/SessionStart.h"
#include "engine/StatusTexts.h"
#include "game/Game.h"
#include "graphics/ChipDrawing.h"
#include "play/TurnFlow.h"
#include "round/HandMoney.h"
#include "round/ShoeShuffle.h"
#include "round/StepTimers.h"
#include "round/TableModelReset.h"
#include "round/TableView.h"
#include "shell/ProgramWhoHost.h"
#include "shell/Services.h"
#include "shell/SizeMenu.h"
#include "shell/Startup.h"
#include "shell/StyleForm.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableRound.h"
#include "shell/TableTexts.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "shell/frmtableView.h"
#include "shell/frmwho.h"
#include "table_input/DealingStyle.h"
#include "table_input/NewSessionPlan.h"
#include "table_input/TableDialogTools.h"
#include "table_input/TournamentStop.h"
#include "table_input/TournamentTable.h"
#include "table_input/frmchips.h"
#include "table_input/frmpause.h"

namespace ovanta {

namespace {

constexpr int kOrdinaryPlay = 2;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0x00FFFF;

LogTimestamp Now() {
    const LocalTime now = SystemClock().LocalNow();
    return LogTimestamp{now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second};
}

// The places the last hand's cards are redrawn from: the seats' first five hands, then the dealer's.
bool LastHandRecorded(const TableModel& t) {
    const auto held = [&t](int slot) { return t.HandCardCopy.at(static_cast<std::size_t>(slot)) != 0; };
    for (int seat = 1; seat <= 7; ++seat)
        for (int slot = 60 * seat; slot <= 60 * seat + 49 && slot < kCardSlots; ++slot)
            if (held(slot)) return true;
    for (int slot = 0; slot <= 9; ++slot)
        if (held(slot)) return true;
    return false;
}

}  // namespace

TableCommands::TableCommands(Game& game, Services& services, frmtable& table, TableRound& round,
                             BetweenRounds& between, TableCommandHooks hooks)
    : QObject(&table),
      m_game(game),
      m_services(services),
      m_table(table),
      m_round(round),
      m_between(between),
      m_hooks(std::move(hooks)) {
    round.SetDealClick([this] { DealOrContinue(1); });
    connect(&table.KeepAliveTimer(), &QTimer::timeout, this, &TableCommands::KeepTableInView);
    if (QPushButton* chips = table.ChipStandingsButton())
        connect(chips, &QPushButton::clicked, this, &TableCommands::ShowBankrolls);
    if (QPushButton* go = table.GoButton()) connect(go, &QPushButton::clicked, this, &TableCommands::ClickGo);
    const std::array<QPushButton*, 6> seats = table.SeatChipButtons();
    for (std::size_t k = 0; k < seats.size(); ++k) {
        if (seats[k] == nullptr) continue;
        const int seat = static_cast<int>(k) + 1;
        connect(seats[k], &QPushButton::pressed, this, [this, seat] { PressSeatChips(seat); });
        connect(seats[k], &QPushButton::released, this, &TableCommands::ReleaseSeatChips);
    }
    connect(&table, &frmtable::SignClicked, this, &TableCommands::ClickSign);
    connect(&table, &frmtable::TournamentMinute, this, &TableCommands::CountMinute);
    connect(&table, &frmtable::CustomizeStatsClicked, this, [this] {
        m_table.View().StopStepTimer();
        OpenTool("customize popup stats");
    });
}

TableCommands::~TableCommands() = default;

void TableCommands::VaryDealingStyle() {
    PlayerRecord& p = m_game.Player();
    if (ovanta::VaryDealingStyle(p, [this] { return m_game.Random.Rnd(); }))
        LayDealerCardPlaces(m_game.Layout, GetOption(p, Opt::DealerCardsLeftToRight));
    m_round.Options() = OptionFlags::FromRecord(p);
}

void TableCommands::HandOverTurn(int seat, const std::string& what) {
    const auto& names = m_game.Player().SeatPlayers.Name;
    const std::string name = seat >= 1 && seat <= static_cast<int>(names.size())
                                 ? names[static_cast<std::size_t>(seat - 1)].Trimmed()
                                 : std::string();
    // With several humans the rack's text names whose chips it shows.
    ChipTable& chips = m_services.Chips;
    chips.HumanPlayers = m_game.Table.HumanPlayers;
    chips.ActiveHuman = seat;
    chips.HumanTurnOver = false;
    for (std::size_t i = 0; i < names.size() && i + 1 < chips.SeatPlayers.size(); ++i)
        chips.SeatPlayers[i + 1] = names[i].Trimmed();
    ShowTurnSign(HandOverTurnAtTable(m_round.Context(), m_turn, seat, what, name));
}

void TableCommands::ParkHumanBankroll() {
    m_services.Chips.HumanTurnOver = true;
    if (ParkHumanBankrollAtTable(m_round.Context(), m_turn)) HideTurnSign();
}

bool TableCommands::RefuseDuringHand(const char* what) {
    if (!m_game.Table.HandInProgress) return false;
    // The round's cards and stakes are on the table: the command would lose them.
    m_services.Messages.Ask(
        QStringLiteral("Error"),
        QStringLiteral("You cannot %1 while a hand is in progress.").arg(QLatin1String(what)),
        MessageBox::Buttons::Ok, MessageBox::Icon::Critical, &m_table);
    return true;
}

void TableCommands::Save() {
    const PlayerFileStatus saved = SavePlayer(m_services.Players, m_game.Player(), m_game.PlayerNumber());
    if (!saved.Ok) m_services.Notices.ShowMessage(QString::fromStdString(saved.Message), &m_table);
}

void TableCommands::SetCaption() {
    const CasinoState& casino = m_game.Start.Casino;
    m_table.setWindowTitle(QString::fromStdString(TableCaption(
        casino.CasinoName, m_game.Strategy.PlayStrategyName, m_game.Player().BetStrategyName.Trimmed())));
}

bool TableCommands::ShuffleShoeNow() {
    m_game.Table.ShoeState.CardsDealt = Shoe::kForceShuffle;
    // A table closed inside the shuffle's waits keeps its old shoe and opens no betting.
    return ShuffleShoe(m_round.Context(), m_round.Context().Shoe);
}

std::string TableCommands::GoCaption() const {
    // The button's caption is the tournament's state: the round's end writes "Next" there too.
    return m_table.GoCaption();
}

void TableCommands::StartBettingPhase() {
    // A tournament's set-up changed the player's options: the first hand-over reads them.
    m_round.Options() = OptionFlags::FromRecord(m_game.Player());
    m_between.OpenBetting();
}

void TableCommands::ResumeBetting() {
    m_between.ResumeBetting();
}

void TableCommands::DealOrContinue(int button) {
    ClickDealControl(button);
}

DealClickPlan TableCommands::ClickDealControl(int button) {
    TableModel& t = m_game.Table;
    const PlayerRecord& p = m_game.Player();
    DealClickState state;
    state.InputPaused = InputPaused();
    state.Tournament = p.TournamentMode != kOrdinaryPlay;
    state.GoReadsPause = GoCaption() == "Pause";
    state.GameStarted = t.GameStarted;
    state.HandInProgress = t.HandInProgress;
    state.TableReady = m_state.TableReady;
    state.StepAllowed = t.StepAllowed;
    state.TurnTaking = t.TurnTaking;
    const DealClickPlan plan = DecideDealClick(button, state);
    // The person's deal ends a pause, also one the betting phase runs for him when it is done.
    if (plan.RunStep || plan.SetContinueRequested) t.GamePaused = false;
    if (plan.ClearStatus) m_table.View().ShowStatus({}, kWhite);
    if (plan.SetContinueRequested) t.ContinueRequested = true;
    if (plan.SetTableReady) m_state.TableReady = true;
    if (plan.RunStep) m_round.DealRequested();
    return plan;
}

bool TableCommands::InputPaused() const {
    const TableModel& t = m_game.Table;
    // A bet advice on show waits its two seconds out: a deal now would skip the correction.
    // So does the cut card while it is laid out.
    return t.TableAway || m_state.InputPaused || t.BetCheck.AdvicePause || t.CutCardShowing;
}

bool TableCommands::OpenTool(const char* name) {
    return m_services.Tools.Open(QString::fromLatin1(name), {m_table, m_game, m_services});
}

void TableCommands::ClickSign(TableControl sign) {
    switch (sign) {
        case TableControl::LimitSign:
            OpenTool("limits");
            break;
        case TableControl::Marker:
            OpenTool("markers");
            break;
        case TableControl::Camouflage: {
            // The deal takes the flag; a click that neither deals nor queues a deal drops it, so
            // no later round is counted as a camouflage bet.
            m_game.Table.BetCheck.CamouflageBet = true;
            const DealClickPlan plan = ClickDealControl(1);
            if (!plan.RunStep && !plan.SetContinueRequested) m_game.Table.BetCheck.CamouflageBet = false;
            break;
        }
        default:
            break;
    }
}

void TableCommands::ApplyTableDialog(int code, const std::function<void()>& showDialog) {
    PlayerRecord& p = m_game.Player();
    TableModel& t = m_game.Table;
    TableView& view = m_table.View();
    if (!GetOption(p, Opt::HeadOn)) {
        view.ShowControl(TableControl::HideCustomize, false);
        view.ShowControl(TableControl::Customize, false);
    }
    view.StopStepTimer();
    const TableSnapshot before = TakeTableSnapshot(p, code);
    if (GetOption(p, Opt::MultipleAction)) ApplyMultipleActionRestrictions(p);
    m_game.Start.Casino.ShowCasinoRules = 0;
    if (showDialog) showDialog();
    // The tournament ends by the dialog's switch or by a Head-On table, which plays none.
    if (before.TournamentMode != kOrdinaryPlay &&
        (p.TournamentMode == kOrdinaryPlay || GetOption(p, Opt::HeadOn)))
        EndTournamentMode();
    // The backdrop follows the Settings at once, not at the next minimise or start.
    if (code == TableDialogCode::Settings && m_hooks.FollowBackdrop) m_hooks.FollowBackdrop();

    TableDialogFacts facts;
    facts.Code = code;
    facts.TablePictureWidth = m_game.Layout.TableSize.Width;
    facts.SizeClass = m_game.Layout.SizeClass;
    const TableDialogPlan plan = PlanTableDialog(p, before, facts);
    if (plan.DecksReducedForHeadOn) {
        m_game.Start.Run.DecksInPlay = 6;
        m_services.Messages.Ask(
            QString(),
            QStringLiteral(
                "Eight decks not supported in Heads-Up mode with 800x600 table size. Reduced to six decks."),
            MessageBox::Buttons::Ok, MessageBox::Icon::None, &m_table);
    }
    if (plan.CheckpointRow) {
        const LogRow row = StartupCheckpointRow(p, static_cast<std::int16_t>(m_game.PlayerNumber()), Now());
        if (!m_services.Log.AppendRow(row))
            m_services.Notices.ShowMessage(QString::fromStdString(m_services.Log.LastError()), &m_table);
    }
    ShowLimitSign(p.LimitChoice, m_game, m_table);
    t.ShoePenetration = p.DealPercent;
    // The next shoe is made of the decks chosen, also where a playing strategy's rules chose them.
    if (plan.ShuffleDue) m_game.Start.Run.DecksInPlay = std::clamp<std::int16_t>(p.Decks, 1, 8);
    m_services.Chips.ChipValue = StandardChipValues(GetOption(p, Opt::TwoFiftyChips));
    {
        ProgramWhoHost host(m_game, m_services);
        host.ReloadStrategy();
        if (!host.StrategyMessage().empty())
            m_services.Notices.ShowMessage(QString::fromStdString(host.StrategyMessage()), &m_table);
    }
    CasinoState& casino = m_game.Start.Casino;
    if (p.CasinoNumber != -1 && !casino.CasinoBuffer.CasinoTitle.Trimmed().empty())
        casino.CasinoName = casino.CasinoBuffer.CasinoTitle.Trimmed();
    if (plan.HeadOnTray) RelayEmptyHeadOnTray(m_game, m_services, m_table);
    SetCaption();

    // The seats' chips, the table's shape, the shoe and team play's fresh table: recorded for the
    // owner of the time between rounds, which has them done and the betting opened.
    TableChange change;
    change.SmallerTableSize = plan.SmallerTableSize;
    change.SetupTournament = plan.SetupTournament;
    change.Rebuild = plan.Rebuild;
    change.ResetFormat = plan.Rebuild && plan.ResetFormat;
    change.ShuffleDue = plan.ShuffleDue;
    change.KeepShoe = plan.KeepShoe;
    // The drills give the table back as it was: a bet on the circle stays there.
    change.KeepUserStakes = code == TableDialogCode::Drills;
    change.TeamPlayOn = plan.TeamPlayOn;
    if (plan.SetupTournament) {
        m_between.Record(change, *this);
        return;
    }
    if (plan.StartSessionLog) {
        const SessionStartResult started =
            StartSessionLog(p, m_game.PlayerNumber(), Now(), m_services.Log, UserMoney(t));
        if (!started.Ok) m_services.Notices.ShowMessage(QString::fromStdString(started.Message), &m_table);
        m_services.SessionStarted(started.CheckpointWritten);
    }
    for (const ActionButton b :
         {ActionButton::Stand, ActionButton::Hit, ActionButton::Split, ActionButton::Double})
        view.ShowActionButton(b, plan.ShowPlayButtons);
    view.ShowControl(TableControl::DealerError, plan.FoulShown);
    view.EnableControl(TableControl::DealerError, false);
    if (QAction* foul = m_table.Tools().Tool(QStringLiteral("Controls"), QStringLiteral("Foul"))) {
        foul->setText(QStringLiteral(" "));
        foul->setEnabled(false);
    }
    if (QAction* foul = m_table.Tools().Tool(QStringLiteral("PopB"), QStringLiteral("Foul")))
        foul->setEnabled(false);
    if (!GetOption(p, Opt::WarningOnStrategyError) && !GetOption(p, Opt::DisplayErrorRate)) {
        view.ShowControl(TableControl::ErrorPanel, false);
        view.ShowControl(TableControl::Question, false);
        view.ShowControl(TableControl::ErrorPanelB, false);
    } else if (code == TableDialogCode::Settings) {
        // Turned on in the Settings: the panel and its "?" are there at once, in their own colours.
        const PanelColors colors = m_game.ErrorPanelColors();
        view.ShowControl(TableControl::ErrorPanel, true);
        view.ShowControl(TableControl::Question, true);
        view.ColorControl(TableControl::ErrorPanel, colors.Back, colors.Fore);
    }
    view.ShowActionButton(ActionButton::Surrender, plan.SurrenderShown);
    ShowLimitSign(p.LimitChoice, m_game, m_table);
    m_services.Chips.Options = ChipOptionsOf(p);
    m_services.Chips.BankChipsShown.fill(-1);
    view.DrawBankroll(t.Bankroll, -1, DrawMode::Show);
    m_between.Record(change, *this);
    // Carried out, the change saved the record; held for the hand, the dialog's options are kept now.
    if (m_between.ChangeHeld()) Save();
}

void TableCommands::ClearComputerStakes() {
    TableModel& t = m_game.Table;
    for (int seat = 1; seat <= 7; ++seat) {
        const int hand = FirstHandOfSeat(seat);
        if (t.SeatKinds.at(static_cast<std::size_t>(hand)) <= 2) continue;
        t.Bets(2, hand) = Money();
        for (const std::int16_t kind : t.ActionBetKinds)
            t.Bets(kind + 2, hand) = Money();
    }
}

bool TableCommands::ApplyTableChange(const TableChange& change) {
    TableModel& t = m_game.Table;
    PlayerRecord& p = m_game.Player();
    // The round reads its rules and shoe afresh at the next deal.
    m_round.RefreshSettings();
    SeatTournament();
    if (change.SmallerTableSize) SetTableSize(kSmallerTableSize);
    if (change.SetupTournament) {
        SetupTournament();
        return true;
    }
    if (change.TeamPlayOn) {
        m_state.TeamPlayOn = *change.TeamPlayOn;
        t.TeamPlayActive = *change.TeamPlayOn;
    }
    ClearComputerStakes();
    if (change.Rebuild) {
        if (change.ResetFormat) p.TableFormat = 0;
        // A deal made inside the new shoe's shuffle took the table: no betting over its round.
        if (!ResetTableAfterChange(!change.KeepShoe, change.KeepUserStakes)) {
            Save();
            return true;
        }
    }
    // The next deal makes a shoe of the decks chosen.
    if (change.ShuffleDue) {
        t.ShoeState.CardsDealt = Shoe::kForceShuffle;
        t.CutCardPending = false;
    }
    if (change.NewLog) SessionSteps(PlanNewLog2().ResetMoney, false, false);
    Save();
    // Team play moves to a fresh table, and so does a session begun anew; the betting follows.
    if ((change.TeamPlayOn.value_or(false) || change.NewLog) && !ShuffleShoeNow()) return true;
    if (change.NewLog) m_table.View().ShowStatus(kPlaceYourBets, kWhite);
    return false;
}

bool TableCommands::ResetTableAfterChange(bool newShoe, bool keepUserStakes) {
    PlayerRecord& p = m_game.Player();
    TableModel& t = m_game.Table;
    TableView& view = m_table.View();
    std::int16_t format = GetOption(p, Opt::MultipleAction) ? std::int16_t{6} : p.TableFormat;
    TableFormatHooks formatHooks;
    // The tournament's seats first: who is human, and whether the humans take turns.
    formatHooks.TournamentSetUp = [this] {
        SeatTournament();
        SetupTournament();
    };
    formatHooks.KeepUserStakes = keepUserStakes;
    // The layout build gives the stakes on the user's seats back to the bankroll, unless kept.
    const std::string error = SwitchTableFormat(format, m_game, m_services, m_table, formatHooks);
    if (!error.empty()) m_services.Notices.ShowMessage(QString::fromStdString(error), &m_table);
    p.TableFormat = format;
    m_state.TableRebuilt = true;
    if (p.TournamentMode == kOrdinaryPlay) {
        view.DrawBankroll(t.Bankroll, -1, DrawMode::Show);
        for (const int hand : {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third})
            if (hand > 0) view.DrawHandMoney(t.Bets, hand, 1);
        m_table.update();
    }
    if (!m_state.TableReady) {
        m_state.TableReady = true;
        return !t.TableClosed;
    }
    if (!GetOption(p, Opt::TeamPlay) && !GetOption(p, Opt::TeamPlayShowsCount)) {
        if (newShoe && !ShuffleShoeNow()) return false;
        if (p.TournamentMode == kOrdinaryPlay) view.ShowStatus(kPlaceYourBets, kWhite);
        // A key typed while the table is handed back waits for it, instead of meeting the away
        // flag that drops table input.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    t.ReseatRequested = true;
    t.StepAllowed = true;
    // A betting phase running further up ends at its next check: the rebuilt table's bets are closed.
    m_between.BetsClosed();
    DrawTableTray(m_round.Context(), DrawMode::Show);
    return !t.TableClosed;
}

void TableCommands::ShowTurnSign(const HandOverResult& handOver) {
    if (!handOver.HandedOver) return;
    if (!handOver.ShowSign) {
        HideTurnSign();
        return;
    }
    if (!m_turnSign) m_turnSign = new frmpause(&m_table);
    m_turnSign->SetPrompt(QString::fromStdString(handOver.Caption), true);
    m_turnSign->ShowOnTop();
}

bool TableCommands::RefuseSeatSelection() {
    const PlayerRecord& p = m_game.Player();
    const char* refusal = nullptr;
    if ((p.TableFormat != 0 && p.TableFormat != 3) || GetOption(p, Opt::MultipleAction))
        refusal = "Only allowed with table formats with the dealer in the center.";
    else if (GetOption(p, Opt::HeadOn))
        refusal = "Only one seat with Heads-Up mode.";
    if (refusal == nullptr) return false;
    m_services.Notices.ShowMessage(QString::fromLatin1(refusal), &m_table);
    return true;
}

void TableCommands::KeepTableInView() {
    QTimer& timer = m_table.KeepAliveTimer();
    const QScreen* screen = m_table.screen();
    const QRect frame = m_table.frameGeometry();
    if (screen != nullptr && !m_table.isMinimized() &&
        frame.top() + frame.height() > screen->geometry().height()) {
        CenterForm(m_table);
        emit m_table.MoveHelper();
    }
    // The turn marker starts it at four seconds; from now on it ticks every second.
    timer.setInterval(1000);
    if (m_game.Table.TurnTaking && m_turnSign) m_turnSign->BlinkPrompt();
}

frmpause* TableCommands::TurnSign() const {
    return m_turnSign;
}

void TableCommands::HideTurnSign() {
    if (m_turnSign) m_turnSign->hide();
}

void TableCommands::ChangeExpertise() {
    ProgramWhoHost host(m_game, m_services);
    if (m_hooks.Introduce)
        host.SetIntroducer(
            [introduce = m_hooks.Introduce, table = &m_table](int screen) { introduce(table, screen); });
    frmwho::Settings settings;
    settings.SetupMode = frmwho::Mode::Expertise;
    settings.ProgramFolder = m_services.ProgramFolder;
    frmwho who(m_game.Start, m_services.Players, m_services.Log, m_services.Notices, host, settings,
               &m_table);
    if (m_hooks.RunSetup)
        m_hooks.RunSetup(who);
    else
        who.exec();
    if (who.ShowFileNames())
        m_services.Tools.Open(QStringLiteral("ShowFileNames"), {m_table, m_game, m_services});
}

void TableCommands::EnterDrills(const std::function<void()>& showDrills) {
    PlayerRecord& p = m_game.Player();
    TableModel& t = m_game.Table;
    if (GetOption(p, Opt::SevenAndAHalf)) {
        m_services.Messages.Ask(QStringLiteral("Warning"),
                                QStringLiteral("Drills are not supported when playing Seven and 1/2."),
                                MessageBox::Buttons::Ok, MessageBox::Icon::Critical, &m_table);
        return;
    }
    // The drills take the table away and hand it back rebuilt: the hand in play would be lost.
    if (RefuseDuringHand("start the drills")) return;
    const bool paused = t.GamePaused;
    ++m_drillsDepth;
    // A betting phase or wait further up ends at its next check; no shoe is made meanwhile. The
    // table's change is carried out while it is still away, so that it opens no betting yet.
    t.TableAway = true;
    ApplyTableDialog(TableDialogCode::Drills, showDrills);
    // The explanation of the last wrong play ends with the drills, as the next card would end it.
    m_table.View().ShowControl(TableControl::Question, false);
    m_table.update();
    if (m_drillsDepth == 1) {
        t.TableAway = false;
        // Handed back: the betting the change owes, or the one the drills cut short, opens once.
        m_between.ReturnToTable();
        // A table paused before the drills comes back paused.
        if (paused) PauseGame();
    }
    --m_drillsDepth;
}

void TableCommands::OpenTableFormat(const std::function<bool()>& showDialog, bool sizeChosen) {
    // The new format is a new table: the hand's cards would go and its stakes back to the bankroll.
    if (RefuseDuringHand("change the table format")) return;
    PlayerRecord& p = m_game.Player();
    m_table.View().StopStepTimer();
    const std::int16_t modeBefore = p.TournamentMode;
    const PlayerRecord before = p;
    const bool formatChosen = showDialog && showDialog();
    Save();
    if (!sizeChosen && !formatChosen) {
        // Left without a choice: the table, its players and the shoe stay; betting goes on.
        ArmTimer();
        return;
    }
    // The Head-On table plays no tournament.
    if (modeBefore != kOrdinaryPlay && p.TournamentMode == kOrdinaryPlay) EndTournamentMode();
    constexpr int kTournamentFormat = 7;
    if (p.TableFormat == kTournamentFormat && modeBefore == kOrdinaryPlay && m_showSettings) {
        // A tournament's own settings first, unless one is under way; the rebuild below then sets the
        // tournament table up.
        CasinoState& casino = m_game.Start.Casino;
        casino.TournamentSetupRequest = -1;
        m_showSettings();
        casino.TournamentSetupRequest = 0;
        if (p.TournamentMode == kOrdinaryPlay) {
            // Left without OK: no tournament was chosen, so the table format's choice goes too.
            p = before;
            Save();
            if (!sizeChosen) {
                ArmTimer();
                return;
            }
        }
        Save();
    }
    // The player's own game and habits are kept before the tournament switches them, Multiple
    // Action first, just below.
    if (p.TableFormat == kTournamentFormat && p.TournamentMode != kOrdinaryPlay) KeepOwnOptionsOnce();
    constexpr int kMultiAction = 6;
    // The rebuild takes Multiple Action for format 6; any other format switches it off.
    if (p.TableFormat != kMultiAction) SetOption(p, Opt::MultipleAction, false);
    if (GetOption(p, Opt::HeadOn) && m_game.Layout.TableSize.Width < 1024 && p.Decks > 6) {
        p.Decks = 6;
        m_game.Start.Run.DecksInPlay = 6;
        m_services.Messages.Ask(
            QString(),
            QStringLiteral(
                "Eight decks not supported in Heads-Up mode with 800x600 table size. Reduced to six decks."),
            MessageBox::Buttons::Ok, MessageBox::Icon::None, &m_table);
    }
    if (!ResetTableAfterChange()) {
        Save();  // a round dealt inside the new shoe's shuffle goes on by itself
        return;
    }
    Save();
}

void TableCommands::SetTableSize(int code) {
    // 20: the 1024x768 table for a dialog's restrictions, without the table format dialog.
    const bool fromDialog = code == kSmallerTableSize;
    const int sizeClass = fromDialog ? 2 : code;
    if (sizeClass < 0 || sizeClass > 3 || (!fromDialog && RefuseDuringHand("change the table size"))) return;
    PlayerRecord& p = m_game.Player();
    p.SizeClass = static_cast<std::int16_t>(sizeClass);
    if (sizeClass == 0) SetOption(p, Opt::UltraReal, false);
    m_table.setWindowState(Qt::WindowNoState);
    for (std::size_t k = 0; k < kSizeTools.size(); ++k)
        if (QAction* tool = m_table.Tools().Tool(QStringLiteral("size"), QString::fromUtf8(kSizeTools[k]))) {
            tool->setCheckable(true);
            tool->setChecked(static_cast<int>(k) == sizeClass);
        }
    if (!fromDialog) OpenTableFormat(m_showTableFormat, true);
    MaximizeSmallScreen(m_game, m_table);
}

void TableCommands::ShuffleNow() {
    const PlayerRecord& p = m_game.Player();
    if (p.TournamentMode != kOrdinaryPlay) return;
    // A new shoe under the hand's cards, and a betting phase inside the hand.
    if (RefuseDuringHand("shuffle")) return;
    TableModel& t = m_game.Table;
    // A betting phase further up ends at its next check; no shoe is made meanwhile.
    t.TableAway = true;
    QApplication::processEvents();
    t.TableAway = false;
    if (GetOption(p, Opt::TeamPlay) || GetOption(p, Opt::TeamPlayShowsCount)) m_state.TeamPlayOn = true;
    if (!ShuffleShoeNow()) return;
    StartBettingPhase();
}

void TableCommands::PauseGame() {
    TableModel& t = m_game.Table;
    t.GamePaused = true;
    // A deal the timer or an earlier click queued for the end of the betting waits too: the table
    // waits for the person's own deal.
    t.ContinueRequested = false;
    m_table.View().StopStepTimer();
    m_table.View().ShowStatus(kGamePaused, kYellow);
}

void TableCommands::ShowCardNumbers() {
    m_table.View().StopStepTimer();
    TableModel& t = m_game.Table;
    TableView& view = m_table.View();
    view.HideCountPeek();
    view.ShowStatus({}, kWhite);
    PlayerRecord& p = m_game.Player();
    if (!GetOption(p, Opt::NoNumbersOnCards) || !t.StepAllowed || !t.HandInProgress) return;
    // The card drawing reads the option at every card: off only for this redraw.
    SetOption(p, Opt::NoNumbersOnCards, false);
    for (int seat = 7; seat >= 1; --seat) {
        for (int slot = 60 * seat; slot <= 60 * seat + 49 && slot < kCardSlots; ++slot) {
            const auto i = static_cast<std::size_t>(slot);
            if (t.HandCardValues[i] > 0 && t.HandCardCopy[i] > 0)
                view.DrawCard(slot, t.HandCardCopy[i], true, CardAnimation::None);
        }
    }
    SetOption(p, Opt::NoNumbersOnCards, true);
}

void TableCommands::ShowLastHand() {
    // The cards kept are the hand's in play, the dealer's hole card among them.
    if (RefuseDuringHand("show the last hand")) return;
    TableModel& t = m_game.Table;
    TableView& view = m_table.View();
    view.HideCountPeek();
    view.ShowStatus({}, kWhite);
    int drawn = 0;
    const auto draw = [&](int slot) {
        const std::int16_t card = t.HandCardCopy.at(static_cast<std::size_t>(slot));
        if (card == 0) return;
        // Only drawn: the hand is over and its places stay as the model holds them.
        m_table.ViewAdapter().DrawPastCard(slot, card);
        ++drawn;
    };
    for (int seat = 7; seat >= 1; --seat)
        for (int slot = 60 * seat; slot <= 60 * seat + 49 && slot < kCardSlots; ++slot)
            draw(slot);
    // The dealer's first two cards: the one drawn last lies on top as the dealer's side wants.
    const TableLayout& layout = m_game.Layout;
    const auto& c0 = layout.CardPos(0);
    const auto& c1 = layout.CardPos(1);
    const bool inOrder = GetOption(m_game.Player(), Opt::DealerCardsLeftToRight) ||
                         (layout.DealerSide == 0 && c1.X < c0.X) || (layout.DealerSide == 2 && c1.Y < c0.Y) ||
                         (layout.DealerSide == 1 && c0.Y < c1.Y);
    draw(inOrder ? 0 : 1);
    draw(inOrder ? 1 : 0);
    for (int slot = 2; slot <= 9; ++slot)
        draw(slot);
    if (drawn == 0) return;

    t.TableAway = true;
    // Only the bar's button shows over the last round: the helper above a realistic table would
    // cover the dealer's cards. She comes back to her place when the table is given back.
    if (m_hooks.HideHelper) m_hooks.HideHelper();
    {
        frmpause bar(&m_table);
        bar.SetPrompt({}, false);
        if (m_hooks.RunPauseBar)
            m_hooks.RunPauseBar(bar);
        else
            bar.ShowModal();
    }
    view.RestoreDirtyAreas();
    emit m_table.MoveHelper();
    t.TableAway = false;
    t.ContinueRequested = false;
    // Back to the phase the table was in, once: a new betting phase on top of one that waits for
    // the deal (or runs further up) left the table dealing nothing.
    m_between.ReturnToTable();
}

void TableCommands::StartNewSession() {
    NewSession(true);
}

void TableCommands::StartSessionAtEntry() {
    m_state.NewTripChoice = NewTripChoices::AtStart;
    NewSession(false);
}

void TableCommands::NewSession(bool startBetting) {
    PlayerRecord& p = m_game.Player();
    const bool tournament = p.TournamentMode != kOrdinaryPlay;
    // The money reset would take the stakes of the hand in play, and its shoe would go.
    if (RefuseDuringHand("start a new session")) return;
    const NewSessionOpening opening = OpenNewSession(m_state.NewTripChoice, tournament);
    m_state.NewTripChoice = opening.Choice;
    if (opening.ClearStatus) m_table.View().ShowStatus({}, kWhite);
    if (opening.RaiseSessionCounter) ++p.SessionCounter;
    if (opening.ShowDialog) {
        if (!m_hooks.ChooseNewTrip) return;
        m_state.NewTripChoice = m_hooks.ChooseNewTrip();
    }
    const NewSessionPlan plan = PlanNewSession(m_state.NewTripChoice, p.KeepBankrollFlags.Trip != 0,
                                               p.KeepBankrollFlags.Session != 0, tournament);
    if (!plan.Proceed) return;
    SessionSteps(plan.ResetMoney, true, startBetting);
}

void TableCommands::NewLog2() {
    // The money and statistics start afresh once no hand is in play.
    TableChange change;
    change.NewLog = true;
    m_between.Record(change, *this);
}

void TableCommands::SessionSteps(bool resetMoney, bool writeLog, bool startBetting) {
    PlayerRecord& p = m_game.Player();
    TableModel& t = m_game.Table;
    TableView& view = m_table.View();
    if (resetMoney) {
        p.StartingMoneyWhole = WholeStartingMoney(p.StartingMoney);
        // Every hand slot of the user's seats: chips left anywhere would carry into the new session.
        StartSessionMoney(t, p.StartingMoney);
        t.MarkersOutstanding = Money();
        view.ShowControl(TableControl::Marker, false);
        for (const int first : {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third}) {
            if (first <= 0) continue;
            for (int hand = first; hand < first + 5; ++hand)
                view.DrawHandMoney(t.Bets, hand, 0);
        }
        view.DrawBankroll(t.Bankroll, -1, DrawMode::Show);
    }
    Save();
    if (writeLog) {
        const SessionStartResult started =
            StartSessionLog(p, m_game.PlayerNumber(), Now(), m_services.Log, UserMoney(t));
        if (!started.Ok) m_services.Notices.ShowMessage(QString::fromStdString(started.Message), &m_table);
        m_services.SessionStarted(started.CheckpointWritten);
    }
    m_game.Start.ErrorTables.Clear();
    const PlayerFileStatus written = CompanionFiles::WriteErrorTables(
        m_services.DataFolder, m_game.PlayerNumber(), m_game.Start.ErrorTables);
    if (!written.Ok) m_services.Notices.ShowMessage(QString::fromStdString(written.Message), &m_table);
    m_game.WorkingTallies = PlayCheckTallies{};
    m_game.Start.SessionTallies = PlayCheckTallies{};
    // The session's bankroll figures start from the money of the last hand completed.
    t.LastNetMoney = t.LastHandLogRecord.currentmoney;
    const PanelColors colors = m_game.ErrorPanelColors();
    const std::string full = "100%";
    m_table.ShowAccuracyPanel(0, colors.Back, colors.Fore, &full);
    m_table.ShowAccuracyPanel(1, colors.Back, colors.Fore, &full);
    const PlayerFileStatus saved =
        SaveDecisionTallies(m_game.WorkingTallies, p, m_services.Players, m_game.PlayerNumber());
    if (!saved.Ok) m_services.Notices.ShowMessage(QString::fromStdString(saved.Message), &m_table);
    if (!startBetting) return;  // the tournament's round start goes on with its own
    if (!ShuffleShoeNow()) return;
    view.ShowStatus(kPlaceYourBets, kWhite);
    StartBettingPhase();
}

void TableCommands::ShowBankrolls() {
    TableModel& t = m_game.Table;
    const PlayerRecord& p = m_game.Player();
    // The standings pause a running tournament as its Pause button does, and give it back running
    // when they close; a tournament paused before stays paused, its minutes uncounted.
    const bool pausedHere = p.TournamentMode != kOrdinaryPlay && GoCaption() == "Pause";
    const bool keyPaused = t.GamePaused;
    if (pausedHere) ClickGo();
    std::array<SeatStanding, 6> seats;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        seats[i].Name = QString::fromStdString(p.SeatPlayers.Name[i].Trimmed());
        seats[i].Chips = t.SeatBankrolls[i].RoundedWhole();
    }
    // The rack shows the user's chips; its seat's standing is what the rack holds.
    seats[3].Chips = t.Bankroll.RoundedWhole() > 0 ? t.Bankroll.RoundedWhole() : seats[3].Chips;
    auto* window = new frmchips(&m_table);
    m_chips = window;
    window->Fill(seats, m_services.Chips, m_services.Surfaces, m_game.Layout.LayoutScale(1.0));
    if (m_hooks.RunChipStandings)
        m_hooks.RunChipStandings(*window);
    else
        window->exec();
    if (m_chips) m_chips->deleteLater();
    m_services.Chips.BankChipsShown.fill(-1);
    m_table.View().DrawBankroll(t.Bankroll, -1, DrawMode::Show);
    if (pausedHere && GoCaption() == "Continue") {
        ClickGo();
        // The pause key's pause outlasts the look at the standings.
        if (keyPaused) PauseGame();
    }
    m_table.View().FocusDealControl();
}

void TableCommands::Register(TableTools& tools) {
    const auto command = [this](void (TableCommands::*run)()) {
        return [this, run](const TableToolContext&) { (this->*run)(); };
    };
    tools.Register(QStringLiteral("shuffle"), command(&TableCommands::ShuffleNow));
    tools.Register(QStringLiteral("pause"), command(&TableCommands::PauseGame));
    tools.Register(QStringLiteral("last hand"), command(&TableCommands::ShowLastHand));
    // Right after a start or a new shoe there is no last hand to show.
    tools.SetCanAct(QStringLiteral("last hand"), [this] { return LastHandRecorded(m_game.Table); });
    tools.Register(QStringLiteral("show numbers"), command(&TableCommands::ShowCardNumbers));
    tools.Register(QStringLiteral("printsetup"), [this](const TableToolContext&) {
        if (!m_printer) m_printer = std::make_unique<QPrinter>();
        QPageSetupDialog dialog(m_printer.get(), &m_table);
        dialog.exec();
    });
    if (m_hooks.ChooseNewTrip) {
        tools.Register(QStringLiteral("new session"), command(&TableCommands::StartNewSession));
        tools.Register(QStringLiteral("reset stats"), command(&TableCommands::StartNewSession));
    }
    tools.Register(QStringLiteral("expertise"), command(&TableCommands::ChangeExpertise));
    if (TableToolOpener drills = tools.Opener(QStringLiteral("drills"))) {
        tools.Register(QStringLiteral("drills"), [this, drills](const TableToolContext& c) {
            EnterDrills([&drills, &c] { drills(c); });
        });
    }
    // The table dialogs that can change rules, decks, casino or seats go through the comparison.
    const std::pair<const char*, int> wrapped[] = {
        {"settings", TableDialogCode::Settings},
        {"select casino", TableDialogCode::Casinos},
        {"city maps", TableDialogCode::Maps},
        {"state maps", TableDialogCode::Maps},
        {"search casino data base", TableDialogCode::Search},
        {"seat selection", TableDialogCode::Seats},
        {"edit casino", TableDialogCode::EditCasino},
        {"tabscout load rules", TableDialogCode::OnlineRules},
        // A playing strategy's rule boxes can change the decks and the rules.
        {"playing strategy", TableDialogCode::Settings},
        {"playing strategies (complex)", TableDialogCode::Settings},
    };
    for (const auto& [name, code] : wrapped) {
        const QString tool = QString::fromLatin1(name);
        TableToolOpener inner = tools.Opener(tool);
        if (!inner) continue;
        if (tool == QLatin1String("settings"))
            m_showSettings = [this, inner] { inner({m_table, m_game, m_services}); };
        tools.Register(tool, [this, inner, code](const TableToolContext& c) {
            if (code == TableDialogCode::Seats && RefuseSeatSelection()) return;
            ApplyTableDialog(code, [&inner, &c] { inner(c); });
        });
    }
    if (TableToolOpener format = tools.Opener(QStringLiteral("table format"))) {
        m_showTableFormat = [this, format] {
            bool chosen = false;
            format({m_table, m_game, m_services, &chosen});
            return chosen;
        };
        tools.Register(QStringLiteral("table format"),
                       [this](const TableToolContext&) { OpenTableFormat(m_showTableFormat); });
        for (std::size_t k = 0; k < kSizeTools.size(); ++k)
            tools.Register(QString::fromUtf8(kSizeTools[k]),
                           [this, k](const TableToolContext&) { SetTableSize(static_cast<int>(k)); });
    }
}

void TableCommands::ResumeStepTimer() {
    ArmStepTimer(m_round.Context(), true,
                 m_game.Start.Run.BetInsureTime > 0 ? m_game.Start.Run.BetInsureTime : 10);
}

void TableCommands::CloseChipStandings() {
    if (m_chips) m_chips->close();
}

void TableCommands::FillDialogHooks(TableDialogHooks& hooks) {
    if (QPushButton* stop = m_table.StopButton()) {
        connect(stop, &QPushButton::clicked, this, [this, &hooks] {
            HideTurnSign();
            StopTournament(TableDialogPlace{m_table, m_table.View(), m_game, m_services, hooks, *this});
        });
    }
    if (m_services.Tools.Has(QStringLiteral("settings"))) {
        hooks.OpenSettings = [this](StopTable& stop) {
            m_state.TableRebuilt = false;
            // The registered tool runs the dialog through the comparison.
            m_services.Tools.Open(QStringLiteral("settings"), {m_table, m_game, m_services});
            stop.TournamentMode = m_game.Player().TournamentMode;
            stop.TableRebuilt = m_state.TableRebuilt;
        };
    }
}

void ConnectStartCommands(StartupHooks& hooks, Game& game, TableCommands* const& commands) {
    hooks.SetupTournamentSeats = [&game, &commands] {
        SetupTournamentSeats(game.Player(), game.Table);
        if (commands != nullptr && game.Player().TournamentMode != kOrdinaryPlay)
            commands->TournamentUnderWayAtStart();
    };
    hooks.TournamentSetUp = [&commands] {
        if (commands != nullptr) commands->SetupTournament();
    };
    hooks.StartNewSession = [&commands] {
        if (commands != nullptr) commands->StartSessionAtEntry();
    };
}

}  // namespace ovanta
