/*
 * Opens the journal window for a running game, either directly or from a table tool. A host object
 * on the stack carries the player, the notices and the callbacks for saving, help, file picking
 * and charts. The window is modal and runs inside that call, so callbacks may hold references to
 * the game and services.
 */
#include "journal/JournalTools.h"

#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "journal/frmJournal.h"
#include "shell/ChartsRequest.h"
#include "shell/Services.h"
#include "shell/TableTools.h"

namespace ovanta {

void RunJournal(Game& game, Services& services, QWidget* parent,
                std::function<void(QWidget*, int)> introduce) {
    JournalHost host(game.Player(), services.Notices, services.DataFolder);
    host.SavePlayer = [&game, &services] {
        const PlayerFileStatus saved = SavePlayer(services.Players, game.Player(), game.PlayerNumber());
        // An empty string means the record was written; frmFields shows any other text as a
        // notice.
        return saved.Ok ? QString() : QString::fromStdString(saved.Message);
    };
    host.Look = &services.Look;
    // Left unset when there is nothing to call, because frmFields tests IntroduceScreen before
    // using it. A wrapper around an empty function would pass that test and then throw.
    if (introduce)
        host.IntroduceScreen = [introduce](QWidget& window, int screen) { introduce(&window, screen); };
    host.ShowHelp = [&services](int topic) { services.Help.ShowHelp(topic); };
    const std::filesystem::path folder = services.DataFolder;
    host.PickFile = [folder](QWidget* owner, const QString& title, bool save) {
        return PickJournalFile(owner, title, save, folder);
    };
    host.OpenCharts = [&services](QWidget* owner, const std::vector<JournalChartRow>& rows) {
        if (!services.Charts) return;
        ChartsRequest request;
        request.From = ChartsRequest::Origin::Journal;
        for (const JournalChartRow& row : rows)
            request.JournalRows.push_back({row.idn, row.won, row.expenses, row.totalbet});
        services.Charts(owner, request);
    };
    frmJournal::Run(host, parent);
}

void RegisterJournalTools(TableTools& tools, std::function<void(QWidget*, int)> introduce) {
    tools.Register(QStringLiteral("ovjournal"), [introduce](const TableToolContext& context) {
        RunJournal(context.Run, context.Svc, &context.Table, introduce);
    });
}

}  // namespace ovanta
