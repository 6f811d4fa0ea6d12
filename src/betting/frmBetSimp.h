/*
 * Declares a dialog that edits one betting strategy record through a grid, spin boxes and check
 * boxes. The host and the record are members held by value, and the control pointers start null,
 * so they can be used only once the controls exist.
 */
#pragma once

#include <QDialog>

#include "betting/BettingHost.h"
#include "engine/BetStrategyRecord.h"

class QCheckBox;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace ovanta {

// The Simple Betting dialog: one standard bet table stored as strategy 0 ("dazazu0.ov") and
// attached as "Simple", with the unit size and three betting options.
class frmBetSimp : public QDialog {
    Q_OBJECT
  public:
    explicit frmBetSimp(BettingHost host, QWidget* parent = nullptr);

    // Refers to the dialog's own member, so copy the record if it must outlive the dialog.
    const BetStrategyRecord& Record() const { return m_record; }
    void DoFcnt();
    void Dog1();
    void DoConv();

  protected:
    // Qt's accept() and reject() both end here, so closing work placed in it covers either way
    // out.
    void done(int result) override;

  private:
    void BuildControls();
    void ShowSimpleRange();
    void RefreshSimpleTables();
    bool ValidateSimpleTable();
    void SpinChanged(bool startChanged);
    void CellEdited(int row, int column);
    void RunCountClicked();
    void Ok();
    void FillEmptyCells();
    void SetCell(int row, int column, const QString& text);

    BettingHost m_host;
    BetStrategyRecord m_record;
    QTableWidget* m_grid = nullptr;
    QSpinBox* m_start = nullptr;
    QSpinBox* m_end = nullptr;
    QSpinBox* m_unit = nullptr;
    QCheckBox* m_runningCount = nullptr;
    QCheckBox* m_warning = nullptr;
    QCheckBox* m_correction = nullptr;
    QCheckBox* m_camouflage = nullptr;
    QPushButton* m_balloons = nullptr;

    bool SimpleLoaded = false;
    bool SpinBusy = false;
    bool RangeRefreshing = false;
    bool RunCountBusy = false;
    bool m_filling = false;
    bool m_closed = false;
};

}  // namespace ovanta
