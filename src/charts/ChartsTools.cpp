/*
 * Takes a request for charts to an open modal window, or to a message that says why none opens.
 * PrepareChartsOpening decides first and gives its answer in two places, the returned
 * ChartsOpening and the player's CurrentLogScope, so it has to run before OpenCharts builds the
 * window. RegisterChartsTools stores OpenCharts behind services.Charts; the table tool and
 * OpenScriptCharts both go through that opener and need it set first.
 */
#include "charts/ChartsTools.h"

#include "charts/frmgraphs.h"
#include "drills/TestScriptRecord.h"
#include "drills/TestScriptServices.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/TableTools.h"
#include "shell/frmtable.h"

namespace ovanta {

// Each refusal returns the default opening with Open still false, and does so before
// CurrentLogScope is touched, so a refused request leaves the player's scope as it was.
ChartsOpening PrepareChartsOpening(Game& game, Services& services, QWidget* parent,
                                   const ChartsRequest& request) {
    PlayerRecord& p = game.Player();
    ChartsOpening opening;
    switch (request.From) {
        case ChartsRequest::Origin::Table:
            if (!GetOption(p, Opt::LogAllHands)) {
                services.Messages.Ask(QStringLiteral("Disabled"), QStringLiteral("Logging is disabled."),
                                      MessageBox::Buttons::Ok, MessageBox::Icon::Critical, parent);
                return opening;
            }
            // A parent that is not a frmtable makes the cast null, which only skips the stop; the
            // charts still open.
            if (auto* table = dynamic_cast<frmtable*>(parent)) table->View().StopStepTimer();
            break;
        case ChartsRequest::Origin::LogWindow: {
            // The root counts as one more selection, so the root together with one session gives 2
            // and is refused as too many.
            const std::size_t selected = request.SelectedNodes.size() + (request.RootSelected ? 1 : 0);
            if (selected == 0) {
                services.Notices.ShowMessage(
                    QStringLiteral("Select one session, trip or user in the list using the "
                                   "mouse before pressing the GRAPHS button."),
                    parent);
                return opening;
            }
            if (selected > 1) {
                services.Notices.ShowMessage(
                    QStringLiteral("You can only select one trip, user or session or all "
                                   "logs when using graphs."),
                    parent);
                return opening;
            }
            // Exactly one thing is selected here, so without the root SelectedNodes holds one
            // entry and front() is valid. Scope 4 reads the whole log, 100 the rows of that node.
            if (request.RootSelected) {
                p.CurrentLogScope = 4;
            } else {
                p.CurrentLogScope = 100;
                opening.Node = request.SelectedNodes.front();
            }
            break;
        }
        // These origins keep the player's scope, but a 100 left by an earlier log window opening
        // falls back to 0 below, since they give no node.
        case ChartsRequest::Origin::Drills:
        case ChartsRequest::Origin::Journal:
        case ChartsRequest::Origin::TestManager:
            break;
    }
    // Without a node of the log tree the custom scope reads the current session.
    if (p.CurrentLogScope == 100 && !opening.Node) p.CurrentLogScope = 0;
    opening.Open = true;
    return opening;
}

void OpenCharts(Game& game, Services& services, QWidget* parent, const ChartsRequest& request,
                const std::function<void()>& hideHelper) {
    const ChartsOpening opening = PrepareChartsOpening(game, services, parent, request);
    if (!opening.Open) return;
    frmgraphs::Options options;
    options.Node = opening.Node;
    options.HideHelper = hideHelper;
    frmgraphs window(game, services, request, parent, std::move(options));
    // exec returns only when the window is closed, which lets the window live on the stack.
    window.exec();
}

void OpenScriptCharts(Services& services, QWidget* parent, std::optional<int> scriptNumber) {
    if (!scriptNumber) {
        services.Notices.ShowMessage(QStringLiteral("You must select one of the tests."), parent);
        return;
    }
    TestScriptRecord script;
    const ScriptFileStatus read = ReadScript(services.DataFolder, *scriptNumber, script);
    if (!read.Ok) {
        services.Notices.ShowMessage(QString::fromStdString(read.Message), parent);
        return;
    }
    const ChartsRequest request = ScriptChartsRequest(script);
    // Until RegisterChartsTools has set the opener, nothing opens here and no message shows.
    if (services.Charts) services.Charts(parent, request);
}

void RegisterChartsTools(Game& game, Services& services, std::function<void()> hideHelper) {
    // The opener keeps references to game and services, so both must outlive it; hideHelper is
    // copied into it.
    services.Charts = [&game, &services, hideHelper](QWidget* parent, const ChartsRequest& request) {
        OpenCharts(game, services, parent, request, hideHelper);
    };
    services.Tools.Register(QStringLiteral("graphs"),
                            [](const TableToolContext& c) { c.Svc.Charts(&c.Table, ChartsRequest{}); });
}

}  // namespace ovanta
