#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "stats/DiyTable.h"

class QCheckBox;
class QLabel;
class QTableView;

namespace ovanta {

struct Game;
struct Services;
class DiyTableModel;

// "Session Summary" (Do It Yourself statistics): the whole log per casino visit, or per human
// seat of a multi-player log, in the columns the player ticks. A heading dragged to a new place
// sorts the rows by the columns in their new order.
class frmsummary : public QDialog {
    Q_OBJECT
  public:
    frmsummary(Game& game, Services& services, QWidget* parent);
    ~frmsummary() override;

    // The check box of column k + 2, as a click.
    void ClickColumn(int choice, bool ticked);
    // Moves the column at grid position `from` to `to` and sorts, as a drop of a dragged heading.
    void DragColumn(int from, int to);
    // The grid position of column number n (37 when none).
    int FindDiyColumn(int n) const;
    bool ColumnShown(int n) const;

    const DiyTableModel& Table() const { return *m_model; }
    QCheckBox* ColumnBox(int choice) const { return optcol[static_cast<std::size_t>(choice)]; }
    QString Instruction() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void SetupDiyGrid();
    void BuildDiyTable();
    void SetColumnShown(int n, bool shown);
    void SortRows();
    std::vector<int> VisualOrder() const;
    std::string CasinoName(std::int16_t casino);

    Game& m_game;
    Services& m_services;
    DiyTableModel* m_model = nullptr;
    bool m_firstActivation = true;
    bool m_sorted = false;
    bool m_tournamentSeen = false;
    bool m_hasTotals = false;
    bool m_moving = false;

    QLabel* Panel3D2 = nullptr;
    std::array<QCheckBox*, kDiyChoices> optcol{};
    QTableView* G1 = nullptr;
};

}  // namespace ovanta
