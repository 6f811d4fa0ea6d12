#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QTableWidget;

namespace ovanta {

struct Game;
struct Services;

// What the dialog reads of the table's statistics grids GN(0..3) and how it changes them.
class StatGridsHost {
  public:
    virtual ~StatGridsHost() = default;
    virtual int RowCount(int grid) const = 0;
    virtual QString Text(int grid, int row) const = 0;  // the first cell; row 0 is the header
    virtual void SetRowHidden(int grid, int row, bool hidden) = 0;
};

// The table's own grids. They show no heading row: statistic row r (from 1) is the grid's row
// r - 1, and the heading is the grid's name. A row the table lacks yet (the segment counts before a
// tracked shuffle) takes its label from the table's list.
class TableStatGrids final : public StatGridsHost {
  public:
    explicit TableStatGrids(std::array<QTableWidget*, 4> grids) : m_grids(grids) {}
    int RowCount(int grid) const override;
    QString Text(int grid, int row) const override;
    void SetRowHidden(int grid, int row, bool hidden) override;

  private:
    std::array<QTableWidget*, 4> m_grids;
};

// "Customize Stats": hides single rows of the table's statistics grids and turns off the
// hot spots of the shoe and the tray. Every change goes to the table and is saved at once.
class frmCustStat : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kGrids = 4;
    frmCustStat(Game& game, Services& services, StatGridsHost& table, QWidget* parent,
                std::function<void(int)> introduceScreen = {});

    // A click on row r of grid i, and on the Show box of grid i.
    void ClickRow(int grid, int row);
    void ClickShow(int grid, bool ticked);
    QTableWidget* Grid(int grid) const { return GN[static_cast<std::size_t>(grid)]; }
    QCheckBox* ShowBox(int grid) const { return optShow[static_cast<std::size_t>(grid)]; }

  private:
    void ColorRow(int grid, int row);
    void Save();

    Game& m_game;
    Services& m_services;
    StatGridsHost& m_table;
    QLabel* text1 = nullptr;
    std::array<QCheckBox*, kGrids> optShow{};
    std::array<QTableWidget*, kGrids> GN{};
};

}  // namespace ovanta
