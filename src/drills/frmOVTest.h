#pragma once

#include <QDialog>
#include <map>
#include <set>
#include <string>

#include "drills/DrillsHost.h"
#include "drills/ScriptStepKinds.h"
#include "drills/TestScriptRecord.h"

class QAction;
class QCheckBox;
class QLabel;
class QSlider;
class QStandardItemModel;
class QTableView;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace ovanta {

// "OVTest": the test-script manager. Lists the scripts, runs one step by step through the drill
// windows, shows its last five runs, and creates, edits, deletes, resets, exports and imports.
class frmOVTest : public QDialog {
    Q_OBJECT
  public:
    frmOVTest(DrillsHost& host, const ScriptStepKinds& kinds, QWidget* parent = nullptr);

    // Rebuilds the script tree from the data folder.
    void DoSST7();
    // Runs a toolbar tool by its name in lower case ("launch", "new test", ...).
    void RunTool(const QString& name);
    // Selects the script node of a number as a click would; false when it is not listed.
    bool SelectScript(int number);

    int SelectedScript() const { return m_selected; }
    // The script last read, run or written.
    const TestScriptRecord& CurrentScript() const { return m_current; }
    QAction* Tool(const QString& name) const;

    void done(int result) override;

    QTreeWidget* SST = nullptr;
    QToolBar* BBar = nullptr;
    QSlider* scrScore = nullptr;
    QCheckBox* OptShow = nullptr;
    QLabel* ResultsText = nullptr;
    QTableView* G1 = nullptr;

  private:
    void LaunchScript();
    void NewScript();
    void EditScript();
    void DeleteScript();
    void ResetStats();
    void ShowCharts();
    void ExportScript();
    void ImportScript();
    // Opens the editor over the script of number; the editor writes it when it closes.
    void RunEditor(int number);
    void ShowLastRuns();
    void ShowResults(bool visible);
    void Notify(const QString& text);
    bool NeedsSelection(const QString& text);
    QString SelectedText() const;

    DrillsHost& m_host;
    const ScriptStepKinds& m_kinds;
    TestScriptRecord m_current;
    int m_selected = 0;
    std::set<std::string> m_toldDamage;  // messages about damaged scripts already shown
    std::map<QString, QAction*> m_tools;
    QStandardItemModel* m_runs = nullptr;
};

}  // namespace ovanta
