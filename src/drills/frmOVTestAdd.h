#pragma once

#include <QDialog>
#include <array>

#include "drills/DrillsHost.h"
#include "drills/ScriptStepKinds.h"
#include "drills/TestScriptRecord.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace ovanta {

// "OVTest Add User Test": edits a script's name and steps. Each step is set up on its drill's own
// option page, opened in editing mode. Closing writes the script as number.
class frmOVTestAdd : public QDialog {
    Q_OBJECT
  public:
    frmOVTestAdd(DrillsHost& host, const ScriptStepKinds& kinds, TestScriptRecord& script, int number,
                 QWidget* parent = nullptr);

    // Refills the step list from the script.
    void DoList();
    void AddStep(ScriptStepKind kind);
    void EditStep();
    void RemoveStep();

    void done(int result) override;

    QLineEdit* Text1 = nullptr;
    QListWidget* List1 = nullptr;
    // Add Flashcard, Add Discard Tray, Add Counting, Add Full Table, Remove.
    std::array<QPushButton*, 5> Command1{};
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdExit2 = nullptr;
    QPushButton* cmdhelp = nullptr;

  private:
    // Sets up step with its drill in editing mode and takes the drill's settings into it.
    void SetUpStep(ScriptStepKind kind, int step, bool fromStep);

    DrillsHost& m_host;
    const ScriptStepKinds& m_kinds;
    TestScriptRecord& m_script;
    int m_number = 0;
    bool m_closed = false;
};

}  // namespace ovanta
