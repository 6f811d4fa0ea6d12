/*
 * Declares a dialog that holds ten card counts and two dealer options as widgets, copies them into
 * one DealerGridState to calculate, and shows the resulting texts in a table model.
 */
#pragma once

#include <QDialog>
#include <array>

#include "calculators/DealerGrid.h"

class QCheckBox;
class QLineEdit;
class QStandardItemModel;
class QTableView;

namespace ovanta {

struct Game;
struct Services;

// "Dealer Probabilities": the dealer's final totals per up card for the cards left, exact.
class frmprob : public QDialog {
    Q_OBJECT
  public:
    frmprob(Game& game, Services& services, QWidget* parent = nullptr);

    const DealerGridState& State() const { return m_state; }
    // Takes the card value, 1 for the ace to 10 for the tens, not the array index: Count(5) is
    // m_boxes[4].
    QLineEdit& Count(int value) { return *m_boxes[value - 1]; }
    QCheckBox& HitSoft17() { return *m_hitSoft17; }
    QCheckBox& RemoveUpcard() { return *m_removeUp; }
    QString Cell(int row, int column) const;
    void Calculate();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowGrid();

    Services& m_services;
    DealerGridState m_state;
    std::array<QLineEdit*, 10> m_boxes{};
    QCheckBox* m_hitSoft17 = nullptr;
    QCheckBox* m_removeUp = nullptr;
    QTableView* m_grid = nullptr;
    QStandardItemModel* m_model = nullptr;
};

}  // namespace ovanta
