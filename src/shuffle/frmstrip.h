#pragma once

#include <QDialog>
#include <QLine>
#include <array>
#include <optional>

#include "shell/ReportRequest.h"
#include "shuffle/ShuffleRecord.h"
#include "shuffle/StripPanel.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QToolBar;

namespace ovanta {

class ShuffleHost;

// "OVShuffle": tracking on or off, the current and alternate shuffle, the steps of the current
// shuffle and one step's parameters. Every edit is written to the shuffle's file at once; closing
// stores TrackingOn (off again for a shuffle that does not end in one pile) and saves the player.
class frmstrip : public QDialog {
    Q_OBJECT

  public:
    explicit frmstrip(ShuffleHost& host, QWidget* parent = nullptr);

    const ShuffleRecord& CurrentShuffle() const { return m_shuffle; }
    // The shuffle's name and its step lines as the report prints them.
    ShuffleStepsSnapshot StepsSnapshot() const;
    // A tool of the band by its name ("open", "Defaults", "clear", "Help", "Exit" ...).
    void RunTool(const QString& name);
    bool ToolEnabled(const QString& name) const;
    void SelectStep(int step);
    int ShownStep() const { return m_shownStep; }
    // The checks of the tool "Shuffle Anal": true when the shuffle passes and may be analysed.
    bool RunAnalysisChecks();
    // The two blue lines from the selected step's row to the detail panel (Line1(0), Line1(1)), in
    // window coordinates; none while that row is scrolled out of sight.
    std::optional<std::array<QLine, 2>> ConnectorLines() const;

  protected:
    void done(int result) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void BuildControls();
    void ReloadShuffle();
    void SaveShuffle();
    void FillList();
    void FillPanel();
    void StoreStepDetails();
    void OptionClicked(int option);
    void GridEdited(int row, int column);
    void ClearShuffle();
    void EditShuffle();
    void OpenCutAnalysis();
    void ShowNames();

    ShuffleHost& m_host;
    ShuffleRecord m_shuffle{};
    StepPanel m_panel;
    bool m_loading = true;
    bool m_filling = false;
    int m_shownStep = 1;

    QCheckBox* optOVSTOn = nullptr;
    QListWidget* List1 = nullptr;
    QGroupBox* Panel3D1 = nullptr;
    QLabel* m_explanation = nullptr;
    QGroupBox* Frame3D1 = nullptr;
    std::array<QRadioButton*, 2> optFrom{};
    std::array<QSpinBox*, 5> optCards{};
    std::array<QLabel*, 5> m_fieldLabels{};
    QCheckBox* OptTop = nullptr;
    QTableWidget* GRF = nullptr;
    QLabel* m_current = nullptr;
    QLabel* m_alternate = nullptr;
    QToolBar* BetBar = nullptr;
};

}  // namespace ovanta
