#pragma once

#include <QDialog>
#include <filesystem>

class QLabel;
class QProgressBar;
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
    // True once the first fill is done and the wait panel is gone.
    bool Filled() const { return m_filled; }

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ApplySpans();
    void PlaceWaitPanel();

    CasinoChain& m_chain;
    std::filesystem::path m_dataFolder;
    CasinoGridTable* m_table = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_waitPanel = nullptr;  // Panel3D1, over the whole window until the first fill
    QProgressBar* m_flood = nullptr;
    bool m_filled = false;
    bool m_fillStarted = false;
};

}  // namespace ovanta
