#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <map>

#include "engine/PlayStrategyRecord.h"
#include "strategies/DefinePages.h"
#include "strategies/DefineTree.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class QToolBar;
class QTreeWidget;

namespace ovanta {

class DefineHost;
class PageTransition;

struct DefineOpening {
    bool OpenedFromSetup = false;  // from the attach dialog or the playing-strategies hub
    bool SideCountAttach = false;  // the attach dialog is choosing a side-count strategy
};

// The playing-strategy definition wizard: creates user strategies from included, user or
// generator strategies, edits their counts, insurance, type, groups and side-count cards page by
// page, and opens, renames, deletes and imports them. It works on a record of its own; the
// engine's strategy changes only when it next loads.
class frmdefine : public QDialog {
    Q_OBJECT

  public:
    enum Page {
        TreePage = 2,
        CountsPage = 3,
        InsurePage = 4,
        TypePage = 5,
        GroupsPage = 6,
        SideCountPage = 11,
        StartPage = 14
    };

    frmdefine(DefineHost& host, DefineOpening opening, QWidget* parent = nullptr);
    ~frmdefine() override;

    void DoFlip(const QString& command);
    void DoTran1(int page);
    void UnCheck();
    void LoadSST();

    // cmdinit (also a double click on a node), CmdDel, cmdRename.
    void InitClicked();
    void DeleteClicked();
    void RenameClicked();
    // Selects the tree node with `key`; false when there is none.
    bool SelectKey(const QString& key);

    int TargetPage() const { return m_targetPage; }
    bool StrategyOpen() const { return m_strategyOpen; }
    int HelpContext() const { return m_helpContext; }
    int ScreenId() const { return m_screenId; }
    QString CheckedTool() const { return m_checkedTool; }
    const StrategyTree& Tree() const { return m_treeNodes; }
    const PlayStrategyRecord& Record() const { return m_record; }
    const TableStatus& Status() const { return m_status; }
    QAction* Tool(const QString& name) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;  // Escape and the close box: as Exit

  private:
    // Frame (frmdefine.cpp).
    void BuildFrame();
    QWidget* BuildStartPage();
    QWidget* BuildTreePage();
    void PrepareTreePage(TreePageMode mode);
    void Notice(const QString& text);
    void CheckTool(const QString& name);
    void ChangePageCommand(const QString& command);
    void OpenModifyTables();
    void OpenImport();
    void SetStrategyCaption();
    void ReadStartingRecord();
    std::optional<int> DrawNewNumber();
    void InitInference(int number, TreePageMode mode);
    void InitPlayStrategy(const DefineSelection& selection, TreePageMode mode);

    // Pages (frmdefinePages.cpp).
    QWidget* BuildCountsPage();
    QWidget* BuildInsurePage();
    QWidget* BuildTypePage();
    QWidget* BuildGroupsPage();
    QWidget* BuildSideCountPage();
    void FillPages();
    void SavePages();
    void RebuildTableStatus();
    DefinePageValues PageValues() const;
    void ShowPageValues(const DefinePageValues& pages);
    void SetStrategyType(bool advanced);
    void SetColourRows(bool separate);
    void InsuranceRuleClicked();
    void HalvesClicked(bool checked);
    void CellEdited(QTableWidget* grid, QTableWidgetItem* item);
    void SetCell(QTableWidget* grid, int row, int column, const QString& text);
    QString CellText(const QTableWidget* grid, int row, int column) const;

    DefineHost& m_host;
    DefineOpening m_opening;
    PlayStrategyRecord m_record;
    TableStatus m_status{};

    // Frame state.
    QString m_currentCommand;
    QString m_checkedTool;
    TreePageMode m_treeMode = TreePageMode::New;
    int m_baseStrategyNumber = -1;
    bool m_strategyOpen = false;
    int m_targetPage = StartPage;
    int m_pageOrder = 0;
    int m_shownPageOrder = 0;
    int m_screenId = 53;
    int m_helpContext = 40;
    bool m_firstTransition = true;
    bool m_fillingCells = false;  // cells set from code run no check

    QToolBar* m_bar = nullptr;
    QLabel* m_title = nullptr;
    QStackedWidget* m_pages = nullptr;
    PageTransition* m_transition = nullptr;
    std::map<int, int> m_pageIndex;  // page number -> stack index

    QLabel* m_instructions = nullptr;
    QGroupBox* m_nameFrame = nullptr;
    QLineEdit* m_name = nullptr;
    QTreeWidget* m_tree = nullptr;
    StrategyTree m_treeNodes;
    QPushButton* m_init = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_rename = nullptr;

    QTableWidget* m_startCounts = nullptr;  // G11
    QTableWidget* m_tags = nullptr;         // G10
    std::array<QRadioButton*, 4> m_divisor{};
    QCheckBox* m_halves = nullptr;
    QCheckBox* m_colours = nullptr;
    QTableWidget* m_insureDecks = nullptr;  // G12
    QTableWidget* m_insureHands = nullptr;  // G13
    std::array<QRadioButton*, 4> m_insureRule{};
    QRadioButton* m_single = nullptr;    // optcc(1)
    QRadioButton* m_advanced = nullptr;  // optcc(0)
    std::array<QCheckBox*, 4> m_affecting{};
    QTableWidget* m_groups = nullptr;  // GG
    std::array<QCheckBox*, 10> m_sideCards{};
};

}  // namespace ovanta
