#pragma once

#include <QDialog>
#include <array>

#include "shell/ReportRequest.h"
#include "strategies/StrategyGrid.h"
#include "strategies/StrategyTableRequest.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTableView;

namespace ovanta {

class InsuranceCountsPanel;
class StrategyGridModel;
class StrategyHost;

// The strategy-table window: one decision table of the active strategy (or the tables being
// edited, or the error counts) on a grid of 10 hands by 10 dealer cards, with its tabs.
class frmtabhn : public QDialog {
    Q_OBJECT

  public:
    frmtabhn(StrategyHost& host, const StrategyTableRequest& request, QWidget* parent = nullptr);

    // What the grid shows now.
    const GridView& View() const { return m_view; }
    int TableKindShown() const { return m_request.TableKindShown; }
    std::int16_t WindowMode() const { return m_request.TableWindowMode; }
    int HelpContext() const { return m_helpContext; }
    QTableView* Grid() const { return m_grid; }
    QMenu* Popup() const { return m_pop; }
    QLineEdit* EntryBox() const { return m_blueBox; }
    // A press on grid cell (row, col) with a mouse button, as the grid's mouse handler gets it.
    void PressCell(int row, int col, Qt::MouseButton button);
    // A choice of the cell popup by entry ID.
    void ChoosePopupEntry(int id);
    // The grid refilled for TableKindShown and the view in force.
    void FillTableGrid();
    // The entry box committed (Enter, Esc, loss of focus, Exit, the next press).
    void CommitTypedIndex();
    // The table shown, its cells' texts and colours and the lines under it, for the report.
    StrategyTableSnapshot ReportSnapshotNow() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;  // Esc and the close button take the Exit path
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    void BuildCountsPanel();
    void PaintKeys();
    void FillCountsPanel();
    void BuildPopup();
    void SetTabs(int count);
    void TabChanged(int tab);
    void ApplyView();
    void ShowClicked();
    void ColorKeyClicked(int box);
    void DisplayClicked(int set);
    void ResetRuleClicked(int rule);
    void ResetClicked();
    void OpenEntryBox(int row, int col);
    void HideEntryBox();

    StrategyHost& m_host;
    StrategyTableRequest m_request;
    GridView m_view;
    int m_helpContext = 0;
    bool m_showingTables = false;  // the Show button reads "&Show Errors"

    QLabel* m_header = nullptr;
    QTabBar* m_tabs = nullptr;
    QTableView* m_grid = nullptr;
    StrategyGridModel* m_model = nullptr;
    QLabel* m_dealerLabel = nullptr;
    QLabel* m_handLabel = nullptr;
    QGroupBox* m_colorKey = nullptr;
    std::array<QPushButton*, 4> m_keys{};  // boxt(4), boxt(5), boxt(6), boxt(0)
    QGroupBox* m_specialFrame = nullptr;
    QListWidget* m_list = nullptr;
    QGroupBox* m_resetRules = nullptr;
    QGroupBox* m_display = nullptr;
    std::array<QRadioButton*, 3> m_opta{};
    std::array<QRadioButton*, 3> m_optb{};
    QLabel* m_maskHint = nullptr;
    QLabel* m_popupHint = nullptr;
    QLineEdit* m_blueBox = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_show = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_help = nullptr;
    QPushButton* m_balloons = nullptr;
    InsuranceCountsPanel* m_countsPanel = nullptr;
    QMenu* m_pop = nullptr;
};

}  // namespace ovanta
