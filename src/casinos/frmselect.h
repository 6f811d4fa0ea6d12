#pragma once

#include <QDialog>
#include <vector>

#include "casinos/TableSelection.h"

class QLabel;
class QTableWidget;

namespace ovanta {

class CasinoChain;

// "Select Table": the rule sets of one casino in a grid; Rules shows one, Select applies it.
class frmselect : public QDialog {
    Q_OBJECT

  public:
    frmselect(CasinoChain& chain, std::vector<SelectRow> rows, const std::string& casinoName,
              QWidget* parent = nullptr);

    // Shows the table selection for the casino whose first rule set is `first`, listing every
    // rule set of its name from there on; true when one was applied (RuleSetChosen is then -1).
    // CasinoName is the player's again afterwards unless a rule set was applied.
    static bool Choose(CasinoChain& chain, const std::vector<CasinoRecord>& records, std::int16_t first,
                       QWidget* parent);

    // 1-based row, 0 = none; a click on the header or below the rows selects none.
    void ClickRow(int row);
    int SelectedRow() const { return m_selected; }
    const std::vector<SelectRow>& Rows() const { return m_rows; }

  private:
    void Paint(int row, bool highlighted);
    void cmdRules_Click();
    void cmdOK_Click();

    CasinoChain& m_chain;
    std::vector<SelectRow> m_rows;
    int m_selected = 0;
    QLabel* m_text1 = nullptr;
    QTableWidget* m_g1 = nullptr;
};

}  // namespace ovanta
