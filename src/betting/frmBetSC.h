#pragma once

#include <QDialog>

#include "betting/BettingHost.h"

class QTableWidget;
class QTableWidgetItem;

namespace ovanta {

// The betting side count: a point value per rank, added to the running count for betting.
// The values reach the player record when the dialog closes.
class frmBetSC : public QDialog {
    Q_OBJECT
  public:
    explicit frmBetSC(BettingHost host, QWidget* parent = nullptr);

    QTableWidget& Grid() const { return *m_grid; }

  protected:
    void done(int result) override;

  private:
    void CellEdited(QTableWidgetItem* item);

    BettingHost m_host;
    QTableWidget* m_grid = nullptr;
    bool m_checking = false;
};

}  // namespace ovanta
