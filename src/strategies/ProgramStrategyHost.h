/*
 * Declares the strategy windows' host, which forwards to the game and its services and takes its
 * optional abilities as callbacks after construction. Until a callback is set, the call that
 * depends on it does nothing, or falls back where there is another.
 */
#pragma once

#include <QPointer>
#include <functional>

#include "strategies/StrategyHost.h"

namespace ovanta {

struct Game;
struct Services;

// The strategy windows' host in the running program: the run state, its services and the table
// window (for the accuracy panels and the count lines).
class ProgramStrategyHost : public StrategyHost {
  public:
    ProgramStrategyHost(Game& game, Services& services, StrategyTableState& tableState, QWidget* table);

    PlayerRecord& Player() override;
    StrategyState& Strategy() override;
    StrategyMaskRecord& IndexMask() override;
    StrategyMaskRecord& DrillCellMask() override;
    ErrorTablesRecord& ErrorTables() override;
    StrategyTableState& TableState() override { return m_tableState; }
    std::filesystem::path DataFolder() override;
    std::filesystem::path GeneratorFolder() override;

    bool ReloadStrategy(QWidget* over) override;
    bool SavePlayer(QWidget* over) override;
    bool WriteMasks(QWidget* over) override;
    bool ResetErrorTables(QWidget* over) override;

    void ShowMessage(const QString& text, QWidget* over) override;
    void OpenReport(QWidget* over, const ReportRequest& request) override;
    void StyleForm(QWidget& window) override;
    void ShowHelp(int context) override;
    void ToggleBalloons(QAbstractButton& button, QWidget* over) override;
    bool BalloonsOn() override;
    void IntroduceScreen(int screen) override;
    CountPeek CountPeekLines() override;
    bool CanOpenTrueCountCalculator() override;
    void OpenTrueCountCalculator(QWidget* over) override;

    bool CanDefine() override { return static_cast<bool>(m_define); }
    // Does nothing without an opener, so a caller may leave out the CanDefine test; that test
    // serves to show whether the wizard is offered.
    void OpenDefine(QWidget* over, bool sideCountAttach) override {
        if (m_define) m_define(over, sideCountAttach);
    }
    void SetDefineOpener(std::function<void(QWidget*, bool)> define) { m_define = std::move(define); }

    void IntroduceScreenFor(QWidget* window, int screen) override;

    // The helper character, once it exists: by the table, or by the window introduced.
    void SetIntroduceScreen(std::function<void(int)> introduce) { m_introduce = std::move(introduce); }
    void SetWindowIntroducer(std::function<void(QWidget*, int)> introduce) {
        m_introduceFor = std::move(introduce);
    }

  private:
    // The game, services and table state are borrowed and must outlive this host.
    Game& m_game;
    Services& m_services;
    StrategyTableState& m_tableState;
    // A guarded pointer: it turns null when the table window is destroyed, so the host may outlive
    // the window and must test it before each use.
    QPointer<QWidget> m_table;
    std::function<void(int)> m_introduce;
    // Takes precedence over m_introduce in IntroduceScreenFor; IntroduceScreen uses m_introduce
    // alone.
    std::function<void(QWidget*, int)> m_introduceFor;
    std::function<void(QWidget*, bool)> m_define;
};

}  // namespace ovanta
