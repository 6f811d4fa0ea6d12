#include "shell/Startup.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <filesystem>
#include <fstream>

#include "base/FileLookup.h"
#include "base/RecordFile.h"
#include "engine/BetStrategyLoad.h"
#include "engine/DecisionTallies.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/SessionStart.h"
#include "engine/ShuffleRecord.h"
#include "engine/StatusTexts.h"
#include "game/Game.h"
#include "graphics/ChipDrawing.h"
#include "graphics/FeltCanvas.h"
#include "platform/SingleInstance.h"
#include "round/TableModelReset.h"
#include "round/TableView.h"
#include "shell/AccuracyPanels.h"
#include "shell/ColorScheme.h"
#include "shell/PeekRefresh.h"
#include "shell/ProgramWhoHost.h"
#include "shell/Services.h"
#include "shell/SizeMenu.h"
#include "shell/StartupDefaults.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableTexts.h"
#include "shell/ToolBands.h"
#include "shell/frmBlack.h"
#include "shell/frmtable.h"

namespace ovanta {

namespace {

constexpr int kStatRowsPerGrid = 51;

LogTimestamp Now(const Clock& clock) {
    const LocalTime now = clock.LocalNow();
    return {now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second};
}

}  // namespace

Startup::Startup(Game& game, Services& services, frmtable& table, frmBlack& backdrop,
                 SingleInstance& instance, Settings settings, StartupHooks hooks)
    : m_game(game),
      m_services(services),
      m_table(table),
      m_backdrop(backdrop),
      m_instance(instance),
      m_settings(std::move(settings)),
      m_hooks(std::move(hooks)),
      m_host(std::make_unique<ProgramWhoHost>(game, services)) {
    connect(&table, &frmtable::OpeningPlay, this, &Startup::OpenPlay);
    m_host->SetIntroducer(m_hooks.IntroduceScreen);
    m_host->SetGreeter(m_hooks.GreetAtSetup);
    connect(&table, &frmtable::MoveHelper, this, [this] {
        if (m_hooks.MoveGenie && !m_game.Startup.StartingUp) m_hooks.MoveGenie();
    });
}

Startup::~Startup() = default;

Startup::Outcome Startup::End(int exitCode) {
    // Every file of the run is closed before the program ends.
    m_services.Database.Close();
    m_services.Players.Close();
    return {false, exitCode};
}

Startup::Outcome Startup::Run() {
    StartupState& startup = m_game.Startup;
    PlayerRecord& player = m_game.Player();
    startup = StartupState{};
    startup.StartingUp = true;

    if (m_instance.Acquire() == SingleInstance::Result::AlreadyRunning) return End(0);

    // No player yet: option 194 reads off, so the backdrop is up unless both switches were given.
    startup.DrillsOnly = m_settings.DrillsOnly;
    startup.JournalOnly = m_settings.JournalOnly;
    m_backdrop.FollowTable(m_table, player);
    if (!(startup.DrillsOnly && startup.JournalOnly)) m_backdrop.ShowFor(PlayerRecord{});

    if (!startup.SetupShown) {
        frmwho::Settings setup = m_settings.Setup;
        setup.DrillsOnly = startup.DrillsOnly;
        setup.JournalOnly = startup.JournalOnly;
        setup.SetupMode = frmwho::Mode::StartUp;
        setup.Time = m_settings.Time;
        m_game.Start.DataFolder = m_services.DataFolder;
        frmwho who(m_game.Start, m_services.Players, m_services.Log, m_services.Notices, *m_host, setup);
        if (m_hooks.SetupShown) m_hooks.SetupShown(who);
        who.exec();
        // Ctrl+T in User Setup: the strategy trees show file names, as after Ctrl+T at the table.
        if (who.ShowFileNames())
            m_services.Tools.Open(QStringLiteral("ShowFileNames"), {m_table, m_game, m_services});
        m_host->ApplyColorScheme(player);
        startup.SetupCancelled = who.SetupCancelled() || !who.PlayerStarted();
        if (startup.SetupCancelled) {
            m_backdrop.hide();
            return End(0);
        }
        m_game.Files = who.StartupFiles();
        // A strategy that could not be loaded (a damaged file kept aside, say) is told at the start.
        if (!m_host->StrategyMessage().empty())
            m_services.Notices.ShowMessage(QString::fromStdString(m_host->StrategyMessage()));
        m_game.CountIn.OverUnder = OverUnderCountRuleOf(m_game.Files.OverUnderStrategy);
        m_backdrop.ShowFor(player);
        startup.SetupShown = true;
    }
    // The money the player brought to the table.
    m_game.Table.Bankroll = m_game.Start.Bankroll;
    for (std::size_t seat = 0; seat < m_game.Start.SeatBankrolls.size(); ++seat)
        m_game.Table.SeatBankrolls[seat] = m_game.Start.SeatBankrolls[seat];
    m_game.Table.MarkersOutstanding = m_game.Start.MarkersOutstanding;

    PrepareTable();
    CompleteStartupDefaults(player);
    startup.AnimSteps = StartupState::AnimStepsOf(player.SizeClass);
    m_services.Balloons.SetOn(!GetOption(player, Opt::BalloonsOff));
    m_game.WorkingTallies = LoadDecisionTallies(player);
    ShowAccuracy();
    ColorPanels();
    m_services.Surfaces.CardsDirty = true;

    m_table.setWindowTitle(QString::fromStdString(TableCaption(
        m_game.Start.Casino.CasinoName, m_game.Strategy.PlayStrategyName, player.BetStrategyName.Trimmed())));
    m_services.Effects.SetVolume(player.Volumes.Effects);
    m_table.SetTableColors(player);

    const SizeMenuState sizes = SizeMenuFor(player.SizeClass, m_game.Start.MaxSizeClass);
    for (std::size_t k = 0; k < kSizeTools.size(); ++k) {
        if (QAction* tool = m_table.Tools().Tool(QStringLiteral("size"), QString::fromUtf8(kSizeTools[k]))) {
            tool->setVisible(sizes.Visible[k]);
            tool->setCheckable(true);
            tool->setChecked(sizes.Checked[k]);
        }
    }
    m_services.Surfaces.SeatBoxes.EmptyAll();

    if (GetOption(player, Opt::LogAllHands)) {
        const LogRow row = StartupCheckpointRow(player, static_cast<std::int16_t>(m_game.PlayerNumber()),
                                                Now(*m_settings.Time));
        if (!m_services.Log.AppendRow(row))
            m_services.Notices.ShowMessage(
                QString::fromStdString("The Log could not be written: " + m_services.Log.LastError()));
    }

    ResetTableModelAtStart(m_game.Table);
    m_game.Random.Seed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(m_settings.Time->WallNow().time_since_epoch())
            .count()));
    m_table.SetTableLoading(-1);
    m_table.SetDrillsOnly(startup.DrillsOnly);
    m_table.SetTableModel(&m_game.Table);

    if (const PlayerFileStatus saved = SavePlayer(m_services.Players, player, m_game.PlayerNumber());
        !saved.Ok)
        m_services.Notices.ShowMessage(QString::fromStdString(saved.Message));
    if (m_hooks.SetupTournamentSeats) m_hooks.SetupTournamentSeats();
    TableView& view = m_table.View();
    view.ShowControl(TableControl::Camouflage, GetOption(player, Opt::CamouflageButton));

    startup.ChipValue = StandardChipValues(GetOption(player, Opt::TwoFiftyChips));
    m_services.Chips.ChipValue = startup.ChipValue;

    ApplyMultipleActionFormat(player);
    std::int16_t format = player.TableFormat;
    TableFormatHooks formatHooks;
    formatHooks.TournamentSetUp = m_hooks.TournamentSetUp;
    if (const std::string error = SwitchTableFormat(format, m_game, m_services, m_table, formatHooks);
        !error.empty()) {
        m_services.Notices.ShowMessage(QString::fromStdString(error));
        return End(1);
    }
    MaximizeSmallScreen(m_game, m_table);

    if (!startup.DrillsOnly && !startup.JournalOnly) {
        m_table.show();
        // Its first activation opens play; ask for it, as no other window of ours holds the focus now.
        m_table.activateWindow();
    }
    m_table.SetTableLoading(0);
    startup.StartingUp = false;
    if (m_hooks.MoveGenie) m_hooks.MoveGenie();
    ClearTableCards(m_game.Table);

    // The play buttons are there only for the player who asked for them; surrender stays hidden
    // while the discard tray is shown.
    const bool playButtons = GetOption(player, Opt::PlayButtons);
    for (ActionButton button :
         {ActionButton::Stand, ActionButton::Hit, ActionButton::Split, ActionButton::Double})
        view.ShowActionButton(button, playButtons);
    const ErrorPanelsShown panels = ErrorPanelsAtStart(
        GetOption(player, Opt::WarningOnStrategyError), GetOption(player, Opt::DisplayErrorRate),
        m_game.Layout.DealerSide, GetOption(player, Opt::HeadOn), GetOption(player, Opt::UltraReal));
    view.ShowControl(TableControl::ErrorPanel, panels.pnlerr);
    view.ShowControl(TableControl::ErrorPanelB, panels.PnlErrB);

    LabelStatGrids();
    ReadCurrentShuffle();
    LoadBetPlan();
    if (!startup.DrillsOnly && !startup.JournalOnly) {
        // The panels read the live table at every showing, not the table as it was here.
        Game& game = m_game;
        m_table.SetPeekData(&m_game.Peek, [&game] { RefreshPeekData(game); });
        view.ShowCountPeek();
    }

    if (startup.DrillsOnly || startup.JournalOnly) {
        const std::function<void()>& screen = startup.DrillsOnly ? m_hooks.RunDrills : m_hooks.RunJournal;
        if (screen) {
            screen();
        } else {
            m_services.Notices.ShowMessage(
                startup.DrillsOnly ? QStringLiteral("The drills come in a later version of the program.")
                                   : QStringLiteral("The session journal comes in a later version of the "
                                                    "program."));
        }
        m_backdrop.hide();
        return End(0);
    }
    if (player.NewSessionOnStart != 0 && m_hooks.StartNewSession) m_hooks.StartNewSession();
    if (m_hooks.TableReady) m_hooks.TableReady();
    return {true, 0};
}

// The toolbar's start captions and the panels' colours.
void Startup::PrepareTable() {
    ToolBands& tools = m_table.Tools();
    for (const char* name : {"cmdsplit", "Foul", "cmdsurrender", "cmddouble", "cmdstand", "cmdinsure"}) {
        if (QAction* tool = tools.Tool(QStringLiteral("Controls"), QString::fromLatin1(name)))
            tool->setText(QStringLiteral(" "));
    }
    if (QAction* deal = tools.Tool(QStringLiteral("Controls"), QStringLiteral("cmdhit")))
        deal->setText(QStringLiteral("&Deal"));
    // Pink captions on a dark wine band, which keeps them readable next to the rail.
    tools.SetBarColors(0x140C30, 0xC0C0FF);
}

// The accuracy panels show the player's record so far; with no decisions they keep their text.
void Startup::ShowAccuracy() {
    const PanelColors colors = m_game.ErrorPanelColors();
    const auto& totals = m_game.WorkingTallies.SessionTotals;
    const auto show = [&](int panel, std::int32_t decisions, std::int32_t errors) {
        const auto text = AccuracyText(decisions, errors);
        m_table.ShowAccuracyPanel(panel, colors.Back, colors.Fore, text ? &*text : nullptr);
    };
    show(0, totals[0], totals[1]);
    show(1, totals[2], totals[3]);
}

// The tournament boards take the window colours of the scheme in force.
void Startup::ColorPanels() {
    const ColorScheme& colors = m_services.Look.Colors;
    const auto color = [](const Rgb& c) { return QColor(c.Red, c.Green, c.Blue); };
    m_table.ColorPanels(color(colors.FormColor), color(colors.PanelColor));
}

// Row labels of the statistics grids, and the rows the player hid.
void Startup::LabelStatGrids() {
    const PlayerRecord& player = m_game.Player();
    m_table.LabelStatGrids([&player](int grid, int row) {
        if (row >= kStatRowsPerGrid) return false;
        return player.HiddenStatRows.at(PlayerRecord::HiddenStatRowIndex(grid, row)) != 0;
    });
}

// Record 1 of the current shuffle file, when the player has one. Reading never creates it.
void Startup::ReadCurrentShuffle() {
    m_game.CurrentShuffle.reset();
    // Like every data file, it may be spelt in any letter case.
    const std::optional<std::filesystem::path> file =
        FindFileNoCase(m_services.DataFolder, "ush" + std::to_string(m_game.Player().ShuffleNumber) + ".dat");
    if (!file) return;
    RecordFile shuffles;
    if (!shuffles.Open(*file, ShuffleRecord::kSize, RecordFile::OpenMode::ReadOnly)) return;
    std::vector<std::uint8_t> record(ShuffleRecord::kSize, 0);
    const std::size_t read = shuffles.ReadAvailable(1, record);
    if (read == 0) return;
    // A file still in the older layout converts; any other short file reads as its bytes followed by
    // zeros, as a record past the end would.
    if (read == ShuffleRecordOld::kSize) record.resize(read);
    m_game.CurrentShuffle = ReadShuffleBytes(record);
}

void Startup::LoadBetPlan() {
    PlayerRecord& player = m_game.Player();
    BetStrategyContext context;
    context.DataFolder = m_services.DataFolder;
    context.CasinoName = m_game.Start.Casino.CasinoName;
    context.PlayStrategyName = m_game.Strategy.PlayStrategyName;
    context.SavePlayer = [this] {
        return SavePlayer(m_services.Players, m_game.Player(), m_game.PlayerNumber()).Ok;
    };
    const BetLoadResult result = LoadBetStrategy(m_game.Plan, player, context);
    if (result.status == BetLoadStatus::Loaded) {
        m_table.setWindowTitle(QString::fromStdString(result.caption));
    } else if (!result.message.empty()) {
        m_services.Notices.ShowMessage(QString::fromStdString(result.message));
    }
}

// The first activation: the bankroll goes on the table, then the round engine takes over.
void Startup::OpenPlay(bool tournament) {
    if (m_game.Startup.StartingUp) return;
    if (!tournament) {
        m_table.View().DrawBankroll(m_game.Table.Bankroll, -1, DrawMode::Show);
        m_table.ShowStatus(QString::fromLatin1(kPlaceYourBets), 0xFFFFFF);
    }
    if (m_hooks.OpeningPlay) m_hooks.OpeningPlay(tournament);
}

}  // namespace ovanta
