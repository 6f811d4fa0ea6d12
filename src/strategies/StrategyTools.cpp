#include "strategies/StrategyTools.h"

#include <memory>

#include "game/Game.h"
#include "round/Shoe.h"
#include "shell/Services.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableTexts.h"
#include "shell/frmtable.h"
#include "strategies/PlayingSetupHost.h"
#include "strategies/ProgramDefineHost.h"
#include "strategies/ProgramStrategyHost.h"
#include "strategies/WaitCursor.h"
#include "strategies/frmOVSelect.h"
#include "strategies/frmPlayAll.h"
#include "strategies/frmdefine.h"
#include "strategies/frmsystems.h"
#include "strategies/frmtabhn.h"
#include "strategies/frmwarn.h"

namespace ovanta {

namespace {

// What the table compares around the playing-strategies hub.
struct PlayingSetup {
    std::int16_t PlayStrategyNumber = 0;
    std::int16_t Decks = 0;
    std::int32_t InferenceStrategyNumber = 0;
    std::int32_t SideCountStrategyNumber = 0;
    friend bool operator==(const PlayingSetup&, const PlayingSetup&) = default;
};

PlayingSetup SetupOf(const PlayerRecord& p) {
    return {p.PlayStrategyNumber, p.Decks, p.InferenceStrategyNumber, p.SideCountStrategyNumber};
}

void Introduce(ProgramStrategyHost& host, const StrategyToolHooks& hooks, QWidget* table) {
    if (!hooks.Introduce) return;
    host.SetIntroduceScreen([hooks, table](int screen) { hooks.Introduce(table, screen); });
    host.SetWindowIntroducer([hooks](QWidget* window, int screen) { hooks.Introduce(window, screen); });
}

// The definition wizard over `over`; from a set-up window it offers the insurance hand table.
void OpenDefineWizard(const TableToolContext& c, StrategyTableState& state, const StrategyToolHooks& hooks,
                      QWidget* over, DefineOpening opening) {
    if (hooks.Define) return hooks.Define(over);
    ProgramStrategyHost host(c.Run, c.Svc, state, &c.Table);
    Introduce(host, hooks, &c.Table);
    ProgramDefineHost defineHost(c.Run, c.Svc, host, {hooks.Introduce, hooks.HideHelper});
    WaitCursor wait;
    frmdefine wizard(defineHost, opening, over);
    wait.Release();
    wizard.exec();
}

// What the set-up windows' hosts open for Define/Edit Strategy.
void OfferDefine(ProgramStrategyHost& host, const TableToolContext& c, StrategyTableState& state,
                 const StrategyToolHooks& hooks) {
    host.SetDefineOpener([&c, &state, hooks](QWidget* over, bool sideCount) {
        OpenDefineWizard(c, state, hooks, over, DefineOpening{true, sideCount});
    });
}

void OpenPlayingHub(const TableToolContext& c, StrategyTableState& state, const StrategyToolHooks& hooks) {
    const PlayingSetup before = SetupOf(c.Run.Player());
    {
        ProgramStrategyHost host(c.Run, c.Svc, state, &c.Table);
        Introduce(host, hooks, &c.Table);
        OfferDefine(host, c, state, hooks);
        ProgramPlayingSetupHost setup(c.Run, c.Svc, [&c, &state, hooks](QWidget* over) {
            OpenDefineWizard(c, state, hooks, over, DefineOpening{true, false});
        });
        frmPlayAll hub(host, setup, &c.Table);
        hub.exec();
    }
    PlayerRecord& player = c.Run.Player();
    c.Table.setWindowTitle(QString::fromStdString(TableCaption(
        c.Run.Start.Casino.CasinoName, c.Run.Strategy.PlayStrategyName, player.BetStrategyName.Trimmed())));
    if (SetupOf(player) == before) return;
    // The hand on the table is played out from its shoe: the new one waits for the hand's end.
    if (c.Run.Table.HandInProgress) {
        c.Run.Table.NewShoeAfterHand = true;
        return;
    }
    // A new strategy or deck count starts from a fresh shoe on a rebuilt table. A change of decks
    // is rebuilt by the table commands that wrap this tool, with the rules' other follow-ups.
    c.Run.Table.ShoeState.CardsDealt = Shoe::kForceShuffle;
    if (player.Decks != before.Decks) return;
    if (auto* table = qobject_cast<frmtable*>(&c.Table)) {
        std::int16_t format = player.TableFormat;
        const std::string error = SwitchTableFormat(format, c.Run, c.Svc, *table);
        if (!error.empty()) c.Svc.Notices.ShowMessage(QString::fromStdString(error), &c.Table);
        player.TableFormat = format;
    }
}

}  // namespace

std::shared_ptr<StrategyTableState> RegisterStrategyTools(TableTools& tools, StrategyToolHooks hooks) {
    auto state = std::make_shared<StrategyTableState>();
    tools.Register(QStringLiteral("playing strategy"), [state, hooks](const TableToolContext& c) {
        ProgramStrategyHost host(c.Run, c.Svc, *state, &c.Table);
        Introduce(host, hooks, &c.Table);
        OfferDefine(host, c, *state, hooks);
        const PlayingSetup before = SetupOf(c.Run.Player());
        {
            frmsystems dialog(host, AttachRequest{}, &c.Table);
            dialog.exec();
        }
        // A new strategy or deck count: a shuffle is due (the table commands rebuild for decks);
        // during a hand, once the hand is over.
        if (SetupOf(c.Run.Player()) == before) return;
        if (c.Run.Table.HandInProgress)
            c.Run.Table.NewShoeAfterHand = true;
        else
            c.Run.Table.ShoeState.CardsDealt = Shoe::kForceShuffle;
    });
    tools.Register(QStringLiteral("define playing strategy"), [state, hooks](const TableToolContext& c) {
        OpenDefineWizard(c, *state, hooks, &c.Table, DefineOpening{});
    });
    tools.Register(QStringLiteral("ShowFileNames"),
                   [state](const TableToolContext&) { state->ShowFileNames = true; });
    tools.Register(QStringLiteral("error tables"), [state](const TableToolContext& c) {
        ProgramStrategyHost host(c.Run, c.Svc, *state, &c.Table);
        StrategyTableRequest request;
        const std::int16_t set = c.Run.Player().ErrorSetChoice;
        request.TableWindowMode = static_cast<std::int16_t>((set >= 0 && set <= 2 ? set : 0) + 2);
        request.ErrorTablesShown = true;
        frmtabhn window(host, request, &c.Table);
        window.exec();
    });
    tools.Register(QStringLiteral("playing strategies (complex)"),
                   [state, hooks](const TableToolContext& c) { OpenPlayingHub(c, *state, hooks); });
    tools.Register(QStringLiteral("ovselect"), [state, hooks](const TableToolContext& c) {
        ProgramStrategyHost host(c.Run, c.Svc, *state, &c.Table);
        // The tool shows its balloons whatever option 165 says; the option keeps its value.
        c.Svc.Balloons.SetOn(true);
        frmOVSelect tool(host, hooks.HideHelper, &c.Table);
        tool.exec();
    });
    return state;
}

void OpenStrategyWarning(const TableToolContext& context, StrategyTableState& tableState,
                         const WarningInputs& inputs) {
    if (inputs.SuggestedAction.empty()) return;
    ProgramStrategyHost host(context.Run, context.Svc, tableState, &context.Table);
    frmwarn dialog(host, inputs, &context.Run.Table.BustOutOffered, &context.Table);
    dialog.exec();
}

}  // namespace ovanta
