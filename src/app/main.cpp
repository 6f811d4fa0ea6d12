#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "base/FileLookup.h"
#include "betting/RegisterBettingTools.h"
#include "calculators/RegisterCalculatorTools.h"
#include "calculators/TrueCountTool.h"
#include "casinos/CasinoTools.h"
#include "charts/ChartsTools.h"
#include "drills/DrillsTools.h"
#include "drills/TrayTableTools.h"
#include "game/Game.h"
#include "helper/Helper.h"
#include "helper/HelperTools.h"
#include "journal/JournalTools.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/EventLoopWaits.h"
#include "platform/ProgramFolder.h"
#include "platform/QtPath.h"
#include "platform/QtSoundOutput.h"
#include "platform/SingleInstance.h"
#include "play/TablePlay.h"
#include "play/frmBonus.h"
#include "reports/ReportTools.h"
#include "round/HandMoney.h"
#include "settings/BalloonService.h"
#include "settings/SettingsTools.h"
#include "shell/Services.h"
#include "shell/Startup.h"
#include "shell/StartupProbe.h"
#include "shell/StyleForm.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/WindowFit.h"
#include "shell/frmBlack.h"
#include "shell/frmtable.h"
#include "shell/frmtableView.h"
#include "shuffle/ShuffleRename.h"
#include "shuffle/ShuffleTableWiring.h"
#include "stats/StatsTools.h"
#include "strategies/StrategyTools.h"
#include "strategies/TableWarning.h"
#include "table_input/HelperAtTable.h"
#include "table_input/TableCommands.h"
#include "table_input/TableDialogTools.h"
#include "table_input/TableInput.h"

namespace {

// Start-up failures go to the terminal as well, for runs without anyone watching the screen.
int Refuse(ovanta::MessageBox& messages, const std::string& text, int exitCode) {
    std::fprintf(stderr, "ovanta: %s\n", text.c_str());
    messages.Ask(QStringLiteral("Error"), QString::fromStdString(text), ovanta::MessageBox::Buttons::Ok,
                 ovanta::MessageBox::Icon::Critical);
    return exitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Read before any window system is needed: --help and --version work without a display and
    // touch no folder.
    const QStringList arguments = ovanta::CommandLine::FromMain(argc, argv);
    const ovanta::CommandLine commandLine = ovanta::CommandLine::Parse(arguments);
    const QString programName = arguments.isEmpty() ? QString() : arguments.front();
    switch (commandLine.RequestedAction()) {
        case ovanta::CommandLine::Action::Help:
            std::fputs(ovanta::CommandLine::Usage(programName).toLocal8Bit().constData(), stdout);
            return 0;
        case ovanta::CommandLine::Action::Version:
            std::fputs(
                ovanta::CommandLine::VersionText(QStringLiteral(OVANTA_VERSION)).toLocal8Bit().constData(),
                stdout);
            return 0;
        case ovanta::CommandLine::Action::Error:
            std::fprintf(stderr, "ovanta: %s\n\n%s", commandLine.Error().c_str(),
                         ovanta::CommandLine::Usage(programName).toLocal8Bit().constData());
            return 2;
        case ovanta::CommandLine::Action::Run:
            break;
    }

    ovanta::StartupProbe probe;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Casino Ovanta"));
    QApplication::setApplicationVersion(QStringLiteral(OVANTA_VERSION));
    ovanta::MessageBox earlyMessages;

    ovanta::DataFolder dataFolder;
    const std::filesystem::path programFolder = ovanta::ProgramFolder::Locate();
    if (!dataFolder.Prepare(commandLine.DataFolder()))
        return Refuse(earlyMessages, dataFolder.LastError(), 1);

    // One program per data folder: a second start hands over to the running one before it
    // copies or opens anything there.
    ovanta::SingleInstance instance(ovanta::QtPath(dataFolder.Path()));
    if (instance.Acquire() == ovanta::SingleInstance::Result::AlreadyRunning) {
        if (!instance.HandOver())
            std::fprintf(stderr, "ovanta: Casino Ovanta is already running on %s.\n",
                         dataFolder.Path().string().c_str());
        return 0;
    }
    if (!dataFolder.Seed(ovanta::ProgramFolder::StarterData(programFolder)))
        return Refuse(earlyMessages, dataFolder.LastError(), 1);

    ovanta::Game game;
    // The one scale of every wait of the run.
    ovanta::Speeds speeds;
    ovanta::Services services(game,
                              {dataFolder.Path(), programFolder, std::make_unique<ovanta::QtSoundOutput>(),
                               std::make_unique<ovanta::EventLoopWaits>(speeds)});

    // The player file stays open for the whole run.
    const ovanta::PlayerFileStatus opened =
        services.Players.Open(ovanta::ResolveFileNoCase(dataFolder.Path(), ovanta::PlayerFile::kFileName));
    if (!opened.Ok) return Refuse(services.Messages, opened.Message, 1);
    if (!opened.Message.empty()) services.Notices.ShowMessage(QString::fromStdString(opened.Message));

    ovanta::frmtable table;
    services.Messages.SetOwner(&table);
    ovanta::frmBlack backdrop(&table);
    QApplication::instance()->installEventFilter(&services.Balloons);
    // Every dialog opens on the screen at a size that shows its content.
    ovanta::WindowFit windowFit;
    QApplication::instance()->installEventFilter(&windowFit);
    const ovanta::BalloonService balloonTexts(services.Balloons, game);
    QObject::connect(&table, &ovanta::frmtable::Unloading, &app, &QApplication::quit);

    instance.Listen();
    QObject::connect(&instance, &ovanta::SingleInstance::StartHandedOver, &table,
                     [&table] { ovanta::SingleInstance::BringToFront(&table); });
    ovanta::Startup::Settings settings;
    settings.DrillsOnly = commandLine.DrillsOnly();
    settings.JournalOnly = commandLine.JournalOnly();
    settings.Setup.ProgramFolder = programFolder;
    settings.Setup.Timing = speeds;
    ovanta::StartupHooks hooks = probe.Hooks(table);
    const std::unique_ptr<ovanta::Helper> helper = ovanta::CreateHelper(game, services, table, hooks);
    hooks.RunJournal = [&game, &services, &table, &helper] {
        ovanta::RunJournal(game, services, &table, ovanta::IntroducerOf(helper.get()));
    };
    hooks.RunDrills = [&game, &services, &table, &helper] {
        ovanta::RunDrills(game, services, &table, true, helper.get());
    };
    ovanta::ConnectQuickStart(hooks, game, services, table, helper.get());
    ovanta::TableCommands* startCommands = nullptr;
    ovanta::ConnectStartCommands(hooks, game, startCommands);
    ovanta::Startup startup(game, services, table, backdrop, instance, settings, hooks);
    ovanta::TableRound round(game, services, table);
    ovanta::TablePlay play(game, services, table, round);
    ovanta::TableInput input(game, services, table, round, &play.Round());
    ovanta::RegisterShellTools(services.Tools);
    // The helper's introductions for the windows the tools open.
    const auto introduce = ovanta::IntroducerOf(helper.get());
    ovanta::RegisterBettingTools(services.Tools, introduce);
    ovanta::ConnectTableTools(table, game, services);
    ovanta::RegisterHelperTools(services.Tools, helper.get());
    ovanta::ConnectHelperOptions(helper.get(), game, services, table);
    ovanta::RegisterBonusTools(services.Tools);
    ovanta::StrategyToolHooks strategyHooks;
    if (helper) {
        strategyHooks.Introduce = [&helper](QWidget* window, int screen) {
            helper->IntroducerFor(window)(screen);
        };
        strategyHooks.HideHelper = [&helper] { helper->HideHelper(); };
    }
    const auto strategyTableState = ovanta::RegisterStrategyTools(services.Tools, strategyHooks);
    ovanta::ConnectStrategyWarning(table, play, game, services, strategyTableState);
    ovanta::RegisterSettingsTools(services.Tools, introduce);
    ovanta::CasinoToolHooks casinoHooks;
    casinoHooks.ShowSettings = [&game, &services, &table, introduce] {
        ovanta::RunSettings(game, services, &table, introduce);
    };
    if (helper)
        casinoHooks.IntroduceScreen = [&helper](int screen) { helper->IntroduceScreen(nullptr, screen); };
    ovanta::RegisterCasinoTools(services.Tools, casinoHooks);
    ovanta::ConnectCasinoSetup(services, casinoHooks);
    const auto statsTools = ovanta::RegisterStatsTools(services.Tools);
    statsTools->Introduce = introduce;
    ovanta::RegisterJournalTools(services.Tools, introduce);
    ovanta::RegisterCalculatorTools(services.Tools, introduce);
    ovanta::RegisterTrueCountTool(services.Tools, &play.CheckState(), [&helper] {
        if (helper) helper->HideHelper();
    });
    ovanta::RegisterChartsTools(game, services, [&helper] {
        if (helper) helper->HideHelper();
    });
    ovanta::DrillsTableHooks drillsHooks;
    drillsHooks.DrawHandMoney = [&round](int hand, int mode) {
        ovanta::DrawHandMoney(round.Context(), hand, mode);
    };
    drillsHooks.StrategyTable = strategyTableState;
    ovanta::RegisterDrillsTools(services.Tools, helper.get(), drillsHooks);
    ovanta::RegisterTrayTools(services.Tools);
    ovanta::RegisterReportTools(game, services);
    const auto tableDialogHooks = ovanta::RegisterTableDialogTools(services.Tools);
    // Last: the table commands wrap the dialogs registered above.
    ovanta::TableCommandHooks commandHooks;
    commandHooks.ChooseNewTrip = ovanta::NewTripQuestion(game, services, table, statsTools);
    commandHooks.Introduce = introduce;
    ovanta::TableCommands commands(game, services, table, round, commandHooks);
    startCommands = &commands;
    commands.Register(services.Tools);
    commands.FillDialogHooks(*tableDialogHooks);
    input.SetDealOrContinue([&commands] { commands.DealOrContinue(); });
    statsTools->NewLog2 = [&commands] { commands.NewLog2(); };
    ovanta::ShuffleTableHooks shuffleHooks;
    shuffleHooks.ApplyTableDialog = [&commands](int code) { commands.ApplyTableDialog(code, {}); };
    shuffleHooks.SlotMarked = [&input](int slot) {
        return slot >= 0 && slot < ovanta::kCardSlots &&
               input.SlotMarks()[static_cast<std::size_t>(slot)] == 1;
    };
    shuffleHooks.ShowFileNames = [strategyTableState] { return strategyTableState->ShowFileNames; };
    if (helper) shuffleHooks.HideHelper = [&helper] { helper->HideHelper(); };
    shuffleHooks.RenameShuffle = ovanta::ShuffleRenamer(
        {services.DataFolder,
         [&services](const QString& text, QWidget* over) { services.Notices.ShowMessage(text, over); },
         [&game, &services](QWidget& window) { ovanta::StyleForm(window, services.Look, game.Player()); }});
    ovanta::TableShuffleTracking shuffleTracking(game, services, table, round.Context(), shuffleHooks);
    ovanta::RegisterShuffleTools(services.Tools, shuffleTracking);
    // A chip flight yields to events between its steps: the table takes no input meanwhile.
    input.SetInputBlockedBy([&commands, &table] {
        return commands.InputPaused() || table.ViewAdapter().FlyingStack().ChipsMoving;
    });
    ovanta::ConnectHelperAtTable(helper.get(), round, play);
    if (helper)
        table.ViewAdapter().SetHelperShown([&helper] { return !helper->Missing() && helper->OnScreen(); });
    if (helper) {
        tableDialogHooks->Introduce = [&helper](QWidget* window, int screen) {
            helper->IntroducerFor(window)(screen);
        };
        tableDialogHooks->HideHelper = [&helper] { helper->HideHelper(); };
    }
    const ovanta::Startup::Outcome outcome = startup.Run();
    if (!outcome.Continue) return outcome.ExitCode;
    return QApplication::exec();
}
