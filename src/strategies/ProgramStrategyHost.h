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

    // The helper character, once it exists.
    void SetIntroduceScreen(std::function<void(int)> introduce) { m_introduce = std::move(introduce); }

  private:
    Game& m_game;
    Services& m_services;
    StrategyTableState& m_tableState;
    QPointer<QWidget> m_table;
    std::function<void(int)> m_introduce;
};

}  // namespace ovanta
