/*
 * Edits one betting strategy record through several pages, and carries the opener's wishes in and
 * the result out in two plain structs. A change in a widget reaches m_record through
 * StoreBetStrategy or through the handler of the edited cell, and ShowBetStrategy then puts the
 * record back into the widgets. Filling the widgets raises the same Qt signals as typing does, so
 * boolean guards tell the two apart. ValidateBetTables checks the table in use together with the
 * back-counting rules.
 */
#pragma once

#include <QDialog>
#include <QString>

#include "betting/BetSpinRules.h"
#include "betting/BetTables.h"
#include "betting/BettingHost.h"
#include "engine/BetStrategyRecord.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QToolBar;
class QTreeWidget;

namespace ovanta {

class PageTransition;

// How the opener shows the configurator.
struct BetConfiguratorRequest {
    int StrategyAttachMode = 0;  // non-zero: attach; -1 also hides the toolbar
    bool DisplayOnly = false;
    int ChosenStrategyNumber = 0;
    bool OpenCurrentStrategy = false;
    bool AttachContext = false;  // list the multi-depth strategies
};

// What the opener reads after the window closed.
struct BetConfiguratorOutcome {
    bool DefineSwitched = false;
    bool AttachCancelled = false;
    bool Attached = false;
    QString AttachedText;  // the tree node's text of the attached strategy
};

// The betting-strategy configurator: attach, create, open, edit, convert, rename and delete
// betting strategies. It works on a record of its own and writes strategy files below 30000.
class FRMSIMBET : public QDialog {
    Q_OBJECT
  public:
    // The values double as indexes into m_pages, as when ValidateBetTables switches to
    // WongingPage, so their order has to match the order of the pages in the stack.
    enum Page { BasicPage, LastHandPage, AdvancedPage, TreePage, StartPage, WongingPage, EmptyPage };

    FRMSIMBET(BettingHost host, BetConfiguratorRequest request, QWidget* parent = nullptr);
    ~FRMSIMBET() override;

    void DoFlip2(const QString& command);
    void UnCheck();
    void LoadSST3();
    void DoTran1();

    // This and Outcome return references into the dialog, so a caller must copy what it needs
    // before the dialog is destroyed.
    const BetStrategyRecord& Record() const { return m_record; }
    const BetConfiguratorOutcome& Outcome() const { return m_outcome; }
    int StrategyNumber() const { return m_strategyNumber; }
    bool StrategyOpen() const { return m_strategyOpen; }
    int CurrentPage() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Frame (FRMSIMBET.cpp).
    void BuildFrame();
    QWidget* BuildTreePage();
    QWidget* BuildStartPage();
    void Activate();
    void SaveOpenStrategy();
    void PrepareTreePage(bool creating);
    void InitClicked();
    void DeleteClicked();
    void RenameClicked();
    void DefineClicked();
    void SaveAndClose();
    // False (with a notice) when the file cannot be read.
    bool OpenStrategyFile(int number);
    void SetStrategyStyle(bool basic);
    void SetLastHandDefaults();
    void ConvertToAdvanced();
    void GoTo(int page);
    void Check(const QString& tool, bool checked);
    void Notice(const std::string& text);
    QString SelectedKey() const;
    bool WriteStrategy();

    // Pages (FRMSIMBETPages.cpp).
    QWidget* BuildBasicPage();
    QWidget* BuildAdvancedPage();
    QWidget* BuildLastHandPage();
    QWidget* BuildWongingPage();
    void ShowBetStrategy();
    void StoreBetStrategy();
    bool ValidateBetTables();
    void ResetAndConvert();
    void DoConv();
    void Dog1();
    void DoFcnt();
    void FillEmptyStandardCells();
    void SpinChanged(BetSpin spin);
    void PlaySpinChanged();
    void WongingComboChanged(bool start);
    void StandardCellEdited(int row, int column);
    void AdvancedCellEdited(int row, int column);
    void ActivityCellEntered(int row, int column);
    void ActivityChosen(int index);
    void ApplyEdit();
    void RunCountClicked(bool advanced);
    void ResetBoxClicked(bool advanced);
    std::vector<AdvancedRowText> AdvancedGridTexts() const;
    void ReopenCell(QTableWidget* grid, int row, int column);
    BetSpins SpinValues() const;
    void SetSpinValues(const BetSpins& values);
    // The shuffle spins of both pages and their captions, usable only under "Reset after shuffle".
    void EnableShuffleSpins(bool on);

    BettingHost m_host;
    BetConfiguratorRequest m_request;
    BetConfiguratorOutcome m_outcome;
    BetStrategyRecord m_record;

    // Frame state.
    int m_strategyNumber = 0;
    bool m_strategyOpen = false;
    QString m_currentCommand;
    QString m_checkedTool;
    int m_targetPage = EmptyPage;
    int m_shownPageOrder = 70;
    int m_screenId = 41;
    bool m_activated = false;
    // While the first flag is set, neither ShowBetStrategy nor StoreBetStrategy does anything. The
    // second stops storing and ApplyEdit, and makes ValidateBetTables return false. Both start out
    // true, so signals raised during construction cannot write widget defaults into the record.
    bool SettingUp[2] = {true, true};
    // Pages' guards.
    bool ShowingStrategy = false;
    // Set while code moves the spins, because QSpinBox reports setValue just like user input.
    bool SpinBusy = false;
    bool RunCountBusy = false;
    // Set while code fills the grids; the cell handlers ignore cellChanged as long as it is true.
    bool m_filling = false;
    // Index into LastHandRules, set when the list opens over a cell and used when a choice comes
    // back.
    int m_activityCell = 0;

    QToolBar* m_bar = nullptr;
    QStackedWidget* m_pages = nullptr;
    PageTransition* m_transition = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_warning = nullptr;
    // Tree page.
    QTreeWidget* m_tree = nullptr;
    QLabel* m_instructions = nullptr;
    QGroupBox* m_nameFrame = nullptr;
    QLineEdit* m_name = nullptr;
    QPushButton* m_init = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_rename = nullptr;
    QPushButton* m_attach = nullptr;
    QPushButton* m_define = nullptr;
    QPushButton* m_cancel = nullptr;
    // Bet pages.
    QTableWidget* m_gb = nullptr;
    QTableWidget* m_g1 = nullptr;
    QTableWidget* m_g2 = nullptr;
    // One list serves the whole activity grid and is moved over the cell being edited.
    QComboBox* m_g2in = nullptr;
    // Sparse array: the bet pages fill slots 0, 2 to 6, 16, 19, 50 and 51. A slot that no builder
    // fills stays null.
    QSpinBox* m_sp[52] = {};
    // Uses the same slots as m_sp, but the back-counting spins 50 and 51 get no entry here.
    QLabel* m_spCaption[52] = {};
    QCheckBox* m_opta = nullptr;
    QCheckBox* m_optb = nullptr;
    QCheckBox* m_opte = nullptr;
    QCheckBox* m_optf = nullptr;
    QCheckBox* m_optf2 = nullptr;
    QCheckBox* m_optr = nullptr;
    QCheckBox* m_optr2 = nullptr;
    QCheckBox* m_optrun = nullptr;
    QCheckBox* m_optrun2 = nullptr;
    QCheckBox* m_optOnce = nullptr;
    QGroupBox* m_coverPanel = nullptr;
    QComboBox* m_comb3 = nullptr;
    QComboBox* m_comb4 = nullptr;
};

}  // namespace ovanta
