#pragma once

#include <QDialog>
#include <array>

#include "strategies/StrategyWarning.h"

class QLabel;
class QPushButton;

namespace ovanta {

class StrategyHost;

// "Strategy Warning Detail": explains the last playing error and opens the table that decided it.
class frmwarn : public QDialog {
    Q_OBJECT

  public:
    // bustOutOffer (may be null): the run's Bust Out offer flag, set to the checked decision's for
    // as long as the dialog is open and put back when it closes.
    frmwarn(StrategyHost& host, const WarningInputs& inputs, bool* bustOutOffer, QWidget* parent = nullptr);
    ~frmwarn() override;

    const WarningTexts& Texts() const { return m_texts; }
    // Opens the strategy-table window on the table of kind k, as the table buttons do.
    void ShowTable(int kind);
    // Highlight and count lines, as each activation refreshes them.
    void Refresh();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    StrategyHost& m_host;
    WarningTexts m_texts;
    bool* m_bustOutOffer = nullptr;
    bool m_bustOutAtOpening = false;
    std::array<QPushButton*, 7> m_tableButtons{};  // by TableKind
    std::array<QLabel*, 8> m_countLines{};
    QLabel* m_loading = nullptr;
};

}  // namespace ovanta
