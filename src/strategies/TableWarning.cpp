/*
 * Connects the table's error panel and the "ErrorInfo" tool to one shared action that explains the
 * last playing error. The action turns the request down while the checker is paused, when play
 * correction is not allowed or when there was no error; otherwise it copies the checker's state
 * and opens the window. It keeps references to the table, game and services and a pointer into the
 * play object, so all of these must outlive the panel and the registered tool.
 */
#include "strategies/TableWarning.h"

#include <QEvent>
#include <QObject>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "play/PlayCheck.h"
#include "play/TablePlay.h"
#include "shell/Services.h"
#include "shell/frmtable.h"
#include "strategies/StrategyTools.h"

namespace ovanta {
namespace {

// Clicks on the error-info panel, a label on the table.
class ErrorInfoClicks : public QObject {
  public:
    ErrorInfoClicks(QObject* parent, std::function<void()> open) : QObject(parent), m_open(std::move(open)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Reacts to the release of any mouse button, then lets the base class answer, so the panel
        // still receives the event.
        if (event->type() == QEvent::MouseButtonRelease) m_open();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> m_open;
};

}  // namespace

WarningInputs WarningInputsOf(const PlayCheckState& check, const TableModel& table,
                              const std::string& strategyName) {
    WarningInputs in;
    in.SuggestedAction = check.LastErrorText;
    in.LastPlayAction = check.LastCheckedAction;
    in.ErrorBustOutOffer = check.LastErrorBustOut;
    in.DecisionStep = check.DecidedStep;
    in.PlayerTotal = check.CheckedTotal;
    in.PlayerHardTotal = check.CheckedHardTotal;
    in.CheckedFirstCard = check.DecisionInputs[0];
    in.CheckedSecondCard = check.DecisionInputs[1];
    // The third card lies two slots after the hand's first. Without one, or with a slot out of
    // range, ThirdCard stays 0, which MakeWarningTexts reads as a two-card hand.
    const int third = FirstCardSlotOf(table.CurrentHand) + 2;
    if (check.CheckedCardCount >= 3 && third >= 0 && third < kCardSlots)
        in.ThirdCard = table.HandCardValues[static_cast<std::size_t>(third)];
    in.DealerUpCard = check.CheckedUpCard;
    in.PlayStrategyName = strategyName;
    return in;
}

void ConnectStrategyWarning(frmtable& table, TablePlay& play, Game& game, Services& services,
                            std::shared_ptr<StrategyTableState> tableState) {
    // The checker's state is read at the click, so the window explains the latest error.
    const PlayCheckState* check = &play.CheckState();
    const auto open = [&table, &game, &services, check, tableState] {
        // Not while the checker shows an error: the play it belongs to is still running.
        if (check->CheckerPause) return;
        if (!GetOption(game.Player(), Opt::AllowPlayCorrection)) {
            services.Notices.ShowMessage(QString::fromLatin1(kPlayCorrectionTip), &table);
            return;
        }
        const WarningInputs inputs = WarningInputsOf(*check, game.Table, game.Strategy.PlayStrategyName);
        // An empty suggestion is how the checker's state says that the last play was right.
        if (inputs.SuggestedAction.empty()) {
            services.Notices.ShowMessage(QStringLiteral("There was no Error"), &table);
            return;
        }
        OpenStrategyWarning(TableToolContext{table, game, services}, *tableState, inputs);
        table.View().FocusDealControl();
    };
    // The Error Info key runs the panel's click.
    services.Tools.Register(QStringLiteral("ErrorInfo"), [open](const TableToolContext&) { open(); });
    // The filter is a child of the panel, so Qt deletes both together. Without a panel the tool
    // still works.
    if (auto* panel = table.findChild<QWidget*>(QStringLiteral("cmdq")))
        panel->installEventFilter(new ErrorInfoClicks(panel, open));
}

}  // namespace ovanta
