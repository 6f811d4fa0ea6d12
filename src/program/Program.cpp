/*
 * Builds the program's parts in the order they depend on each other and ties them together with
 * callbacks. The constructor opens the player file, then makes the helper, the start-up and the
 * round host, and only then registers the tools and wires the table. RegisterTools has to run
 * before WireTable, which uses the strategy and stats state it leaves behind. Start merely runs
 * the start-up prepared here, and the destructor cuts callbacks before the objects they point to
 * are freed.
 */
#include "program/Program.h"

#include <QApplication>

#include "base/FileLookup.h"
#include "betting/RegisterBettingTools.h"
#include "calculators/RegisterCalculatorTools.h"
#include "calculators/TrueCountTool.h"
#include "casinos/CasinoTools.h"
#include "charts/ChartsTools.h"
#include "drills/DrillsTools.h"
#include "drills/TrayTableTools.h"
#include "helper/Helper.h"
#include "helper/HelperTools.h"
#include "journal/JournalTools.h"
#include "platform/EventLoopWaits.h"
#include "platform/QtSoundOutput.h"
#include "play/TablePlay.h"
#include "play/frmBonus.h"
#include "reports/ReportTools.h"
#include "round/HandMoney.h"
#include "round/HandSlots.h"
#include "settings/BalloonService.h"
#include "settings/SettingsTools.h"
#include "shell/PlayerStart.h"
#include "shell/StyleForm.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmtableView.h"
#include "shuffle/ShuffleRename.h"
#include "shuffle/ShuffleTableWiring.h"
#include "shuffle/TableShuffleTracker.h"
#include "stats/StatsTools.h"
#include "strategies/StrategyTools.h"
#include "strategies/TableWarning.h"
#include "table_input/HelperAtTable.h"
#include "table_input/TableCommands.h"
#include "table_input/TableDialogTools.h"
#include "table_input/TableInput.h"
#include "table_input/TableRoundHost.h"

namespace ovanta {

namespace {

// Fills in the real sound and waits where none were given, then moves both out of choices. The
// folders are only copied, so the constructor can still read DataFolder afterwards.
Services::Choices ServiceChoices(ProgramChoices& choices, const Speeds& speeds) {
    if (!choices.Sound) choices.Sound = std::make_unique<QtSoundOutput>();
    if (!choices.TableWaits) choices.TableWaits = std::make_unique<EventLoopWaits>(speeds);
    return {choices.DataFolder, choices.ProgramFolder, std::move(choices.Sound),
            std::move(choices.TableWaits)};
}

}  // namespace

// Members are made in the order the class declares them. m_game and m_speeds stand before
// m_services and must stay there, because building the services uses both.
Program::Program(ProgramChoices choices, SingleInstance& instance)
    : m_services(m_game, ServiceChoices(choices, m_speeds)), m_backdrop(&m_table) {
    // Done before anything else in the body, so that the answers are in place for the steps that
    // follow.
    if (choices.AnsweredMessages) m_services.Messages.InstallTestAnswers();
    // The player file stays open for the whole run.
    m_opened = m_services.Players.Open(ResolveFileNoCase(choices.DataFolder, PlayerFile::kFileName));
    // Only the message of a successful opening is shown here. A failure does not stop the
    // construction; the caller learns of it from PlayersOpened.
    if (m_opened.Ok && !m_opened.Message.empty())
        m_services.Notices.ShowMessage(QString::fromStdString(m_opened.Message));

    m_services.Messages.SetOwner(&m_table);
    QApplication::instance()->installEventFilter(&m_services.Balloons);
    // Every dialog opens on the screen at a size that shows its content.
    QApplication::instance()->installEventFilter(&m_windowFit);
    // Qt asks the filter installed last first, so this one sees an event before the window
    // fitting, and the balloons see it last.
    QApplication::instance()->installEventFilter(&m_keysBack);
    m_balloonTexts = std::make_unique<BalloonService>(m_services.Balloons, m_game);

    // The scripted run fills the hooks first, so a RunJournal or RunDrills it sets is replaced by
    // the assignments below.
    if (choices.StartHooks) choices.StartHooks(m_hooks, m_table);
    m_helper = CreateHelper(m_game, m_services, m_table, m_hooks);
    m_hooks.RunJournal = [this] { RunJournal(m_game, m_services, &m_table, IntroducerOf(m_helper.get())); };
    m_hooks.RunDrills = [this] { RunDrills(m_game, m_services, &m_table, true, m_helper.get()); };
    ConnectQuickStart(m_hooks, m_game, m_services, m_table, m_helper.get());
    ConnectStartCommands(m_hooks, m_game, m_startCommands);
    m_startup =
        std::make_unique<Startup>(m_game, m_services, m_table, m_backdrop, instance, choices.Start, m_hooks);
    // A factory passed in must not return null, since the lines below use the host at once.
    m_roundHost = choices.RoundHost
                      ? choices.RoundHost(m_game, m_services, m_table, m_helper.get())
                      : std::make_unique<TableRoundHost>(m_game, m_services, m_table, m_helper.get());
    // Stays null until now because the commands belong to the round host, which is made after the
    // start hooks are connected.
    m_startCommands = &Commands();
    // Takes the round and the play from the host, so it cannot be made earlier.
    m_input = std::make_unique<TableInput>(m_game, m_services, m_table, Round(), &Play().Round());
    RegisterTools();
    WireTable();
}

// This body runs before any member is freed. Members then go in reverse order, the shuffle
// tracking first and the helper before the table and the services, so lambdas that hold pointers
// to the first two are dropped here.
Program::~Program() {
    // The table and its card faces outlive the helper and the shuffle tracking they call.
    m_services.ShoeMarkAt = {};
    m_table.SetStatusSpeaker({});
    m_services.Effects.SetHelperShown({});
    if (m_input) m_input->SetTurnSeat({});
}

// Usable only once the constructor has made the round host. A start hook that runs during
// construction comes too early for it, and the same holds for Play and Commands.
TableRound& Program::Round() {
    return m_roundHost->Round();
}

TablePlay& Program::Play() {
    return m_roundHost->Play();
}

TableCommands& Program::Commands() {
    return m_roundHost->Commands();
}

Startup::Outcome Program::Start() {
    return m_startup->Run();
}

void Program::RegisterTools() {
    // These references name members of the program, so lambdas that capture them stay valid after
    // this method has returned.
    Game& game = m_game;
    Services& services = m_services;
    frmtable& table = m_table;
    // May be null, as the test further down allows for. The pointer is not owned here.
    Helper* helper = m_helper.get();
    RegisterShellTools(services.Tools);
    // The helper's introductions for the windows the tools open.
    const auto introduce = IntroducerOf(helper);
    const auto hideHelper = HiderOf(helper);
    RegisterBettingTools(services.Tools, introduce, hideHelper);
    ConnectTableTools(table, game, services);
    RegisterHelperTools(services.Tools, helper);
    ConnectHelperOptions(helper, game, services, table);
    RegisterBonusTools(services.Tools);
    StrategyToolHooks strategyHooks;
    // Without a helper the Introduce hook stays empty.
    if (helper) {
        strategyHooks.Introduce = [helper](QWidget* window, int screen) {
            helper->IntroducerFor(window)(screen);
        };
    }
    strategyHooks.HideHelper = hideHelper;
    // The returned state is shared: the strategy warning, the drills and the shuffle hooks below
    // work with this same object.
    m_strategyTable = RegisterStrategyTools(services.Tools, strategyHooks);
    ConnectStrategyWarning(table, Play(), game, services, m_strategyTable);
    RegisterSettingsTools(services.Tools, introduce, hideHelper);
    CasinoToolHooks casinoHooks;
    casinoHooks.ShowSettings = [&game, &services, &table, introduce] {
        RunSettings(game, services, &table, introduce);
    };
    casinoHooks.IntroduceScreen = introduce;
    RegisterCasinoTools(services.Tools, casinoHooks);
    // Uses the same hooks as the casino tools above, so they must be complete before either call.
    ConnectCasinoSetup(services, casinoHooks);
    m_statsTools = RegisterStatsTools(services.Tools);
    // The stats state gets its hooks after registration: this one here, and NewLog2 in WireTable
    // once the commands are at hand.
    m_statsTools->Introduce = introduce;
    RegisterJournalTools(services.Tools, introduce);
    RegisterCalculatorTools(services.Tools, introduce, hideHelper);
    RegisterTrueCountTool(services.Tools, &Play().CheckState(), hideHelper);
    RegisterChartsTools(game, services, hideHelper);
    DrillsTableHooks drillsHooks;
    // Asks for the round's context at each drawing instead of keeping a reference to it.
    drillsHooks.DrawHandMoney = [this](int hand, int mode) { DrawHandMoney(Round().Context(), hand, mode); };
    drillsHooks.StrategyTable = m_strategyTable;
    RegisterDrillsTools(services.Tools, helper, drillsHooks);
    RegisterTrayTools(services.Tools, introduce);
    RegisterReportTools(game, services);
}

// Joins the table, its commands, the input and the shuffle tracking. It relies on the state
// RegisterTools has stored, so it cannot run first.
void Program::WireTable() {
    Game& game = m_game;
    Services& services = m_services;
    frmtable& table = m_table;
    Helper* helper = m_helper.get();
    // Last: the table commands wrap the dialogs registered before.
    TableCommandHooks commandHooks;
    commandHooks.ChooseNewTrip = NewTripQuestion(game, services, table, m_statsTools);
    commandHooks.Introduce = IntroducerOf(helper);
    commandHooks.HideHelper = HiderOf(helper);
    // Looks up the player at each call, so the backdrop follows the player of that moment.
    commandHooks.FollowBackdrop = [this] { m_backdrop.ShowFor(m_game.Player()); };
    TableCommands& commands = Commands();
    commands.Hooks() = std::move(commandHooks);
    // The table's dialogs act on the round through the commands, which then wrap them.
    m_tableDialogHooks = RegisterTableDialogTools(services.Tools, commands);
    commands.Register(services.Tools);
    commands.FillDialogHooks(*m_tableDialogHooks);
    m_input->SetDealOrContinue([&commands] { commands.DealOrContinue(); });
    m_input->SetTurnSeat([&commands] { return commands.TurnSeat(); });
    m_statsTools->NewLog2 = [&commands] { commands.NewLog2(); };
    ShuffleTableHooks shuffleHooks;
    shuffleHooks.ApplyTableDialog = [&commands](int code) { commands.ApplyTableDialog(code, {}); };
    TableInput& input = *m_input;
    shuffleHooks.SlotMarked = [&table = game.Table](int slot) {
        // A slot outside 0 to kCardSlots - 1 counts as unmarked instead of being read past the
        // array. Only the value 1 is a mark.
        return slot >= 0 && slot < kCardSlots && table.SlotMarks[static_cast<std::size_t>(slot)] == 1;
    };
    // The lambda holds its own share of the state, which keeps it alive, and reads the flag at
    // each call, so a later switch is seen.
    shuffleHooks.ShowFileNames = [state = m_strategyTable] { return state->ShowFileNames; };
    shuffleHooks.HideHelper = HiderOf(helper);
    shuffleHooks.RenameShuffle = ShuffleRenamer(
        {services.DataFolder,
         [&services](const QString& text, QWidget* over) { services.Notices.ShowMessage(text, over); },
         [&game, &services](QWidget& window) { StyleForm(window, services.Look, game.Player()); }});
    // Made only after the shuffle hooks are complete, and before the shuffle tools and the mark
    // lookup that refer to it.
    m_shuffleTracking =
        std::make_unique<TableShuffleTracking>(game, services, table, Round().Context(), shuffleHooks);
    RegisterShuffleTools(services.Tools, *m_shuffleTracking);
    // The pop-up menus and the card faces read the marks the last tracked shuffle left.
    services.ShoeMarkAt = [&tracking = *m_shuffleTracking](int position) -> int {
        // The marks are fetched anew at each call, so a new shuffle is seen without wiring again.
        // A position beyond them gives 0: with three marks, 0 to 2 are read and 3 gives 0.
        const std::vector<std::int16_t>& marks = tracking.Tracker().ShoeMarks();
        return position >= 0 && position < static_cast<int>(marks.size())
                   ? marks[static_cast<std::size_t>(position)]
                   : 0;
    };
    input.SetShoeMarkAt(services.ShoeMarkAt);
    // A chip flight yields to events between its steps: the table takes no input meanwhile.
    // So does the play checker's error display.
    input.SetInputBlockedBy([&commands, &table, checks = &Play().CheckState()] {
        // One of the three conditions is enough to block input, and they are tested afresh at each
        // call.
        return commands.InputPaused() || table.ViewAdapter().FlyingStack().ChipsMoving ||
               checks->CheckerPause;
    });
    // The display holds the menus and the tool bar too.
    table.Tools().SetHeldBy([checks = &Play().CheckState()] { return checks->CheckerPause; });
    // The table is also the context object, so the connection ends with it. The game and the
    // services are declared before the table and outlive it. A failed save is reported but does
    // not stop the unloading.
    QObject::connect(&table, &frmtable::Unloading, &table, [&game, &services] {
        const PlayerFileStatus kept = KeepSettledBankroll(game, services.Players, services.Log);
        if (!kept.Ok) services.Notices.ShowMessage(QString::fromStdString(kept.Message));
    });
    if (helper) {
        // Tested at each call, because the helper can be missing or off the screen at one moment
        // and back at another.
        const auto shown = [helper] { return !helper->Missing() && helper->OnScreen(); };
        table.ViewAdapter().SetHelperShown(shown);
        // The dealer's groan at an odd play is for a table without her: she asks it herself.
        services.Effects.SetHelperShown(shown);
        table.SetStatusSpeaker([helper](const QString& text) {
            // False means the text was not spoken; true is returned only after the helper has been
            // given it.
            if (helper->Missing() || !helper->OnScreen()) return false;
            helper->HelperSay(text.toStdString());
            return true;
        });
        m_tableDialogHooks->Introduce = [helper](QWidget* window, int screen) {
            helper->IntroducerFor(window)(screen);
        };
    }
    // Set with or without a helper, unlike the Introduce hook above, which needs one.
    m_tableDialogHooks->HideHelper = HiderOf(helper);
}

}  // namespace ovanta
