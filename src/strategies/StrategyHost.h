#pragma once

#include <QString>
#include <filesystem>
#include <functional>

#include "engine/ErrorTablesRecord.h"
#include "engine/PlayerRecord.h"
#include "engine/StrategyLoader.h"
#include "engine/StrategyMaskRecord.h"
#include "engine/StrategyState.h"
#include "shell/PeekPanelModel.h"
#include "shell/ReportRequest.h"
#include "strategies/StrategyTableRequest.h"

class QAbstractButton;
class QWidget;

namespace ovanta {

// What the strategy windows ask of the rest of the program.
class StrategyHost {
  public:
    virtual ~StrategyHost() = default;

    virtual PlayerRecord& Player() = 0;
    virtual StrategyState& Strategy() = 0;
    virtual StrategyMaskRecord& IndexMask() = 0;
    virtual StrategyMaskRecord& DrillCellMask() = 0;
    virtual ErrorTablesRecord& ErrorTables() = 0;
    // What the strategy-table window keeps from one opening to the next.
    virtual StrategyTableState& TableState() = 0;
    virtual std::filesystem::path DataFolder() = 0;
    virtual std::filesystem::path GeneratorFolder() = 0;

    // ReloadStrategy for the current player; a failure is shown to the user and leaves the
    // previous strategy in force.
    virtual bool ReloadStrategy(QWidget* over) = 0;
    // Writes the player's record; a failure is shown. Memory keeps the change either way.
    virtual bool SavePlayer(QWidget* over) = 0;
    // Writes both masks to PMask.dat; a failure is shown.
    virtual bool WriteMasks(QWidget* over) = 0;
    // Clears every error table and decision tally, writes the record and errs.dat, and shows
    // "100%" on the table's accuracy panels. False when a write failed (shown).
    virtual bool ResetErrorTables(QWidget* over) = 0;

    virtual void ShowMessage(const QString& text, QWidget* over) = 0;
    virtual void StyleForm(QWidget& window) = 0;
    virtual void ShowHelp(int context) = 0;
    virtual void ToggleBalloons(QAbstractButton& button, QWidget* over) = 0;
    virtual bool BalloonsOn() = 0;
    // The helper character's introduction of a screen (empty until the helper exists).
    virtual void IntroduceScreen(int screen) = 0;
    // The same, with the helper placed by `window`, the window being introduced.
    virtual void IntroduceScreenFor(QWidget* window, int screen) {
        (void)window;
        IntroduceScreen(screen);
    }
    // The table's count lines, refreshed (the step timer stops meanwhile).
    virtual CountPeek CountPeekLines() = 0;
    // The print preview of the strategy table (nothing where there is none).
    virtual void OpenReport(QWidget* over, const ReportRequest& request) {
        (void)over;
        (void)request;
    }

    // The true count calculator over the table's last checked decision; none by default.
    virtual bool CanOpenTrueCountCalculator() { return false; }
    virtual void OpenTrueCountCalculator(QWidget* over) { (void)over; }

    // The playing-strategy definition wizard, opened from a set-up window; none by default.
    virtual bool CanDefine() { return false; }
    virtual void OpenDefine(QWidget* over, bool sideCountAttach) {
        (void)over;
        (void)sideCountAttach;
    }
};

}  // namespace ovanta
