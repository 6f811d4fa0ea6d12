#pragma once

#include <QDialog>
#include <filesystem>

class QTableView;

namespace ovanta {

class CasinoChain;
class CasinoGridTable;

// "Casino Data Base View": every rule set of the casino data base in one grid, sorted; moving a
// column header re-sorts by the new column order. Nothing is edited or saved.
class frmflex1 : public QDialog {
    Q_OBJECT

  public:
    frmflex1(CasinoChain& chain, std::filesystem::path dataFolder, QWidget* parent = nullptr);

    void FillCasinoGrid();
    // The header drag's drop: the column shown at `from` moves to `to`, then the rows are sorted.
    void MoveColumn(int from, int to);
    CasinoGridTable& Table() { return *m_table; }
    QTableView& Grid() { return *m_grid; }

  private:
    void ApplySpans();

    CasinoChain& m_chain;
    std::filesystem::path m_dataFolder;
    CasinoGridTable* m_table = nullptr;
    QTableView* m_grid = nullptr;
};

}  // namespace ovanta
