#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "strategies/StrategySelection.h"

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QScrollArea;
class QScrollBar;

namespace ovanta {

class StrategyHost;

// "OVSELECT": scores the 18 counting systems against the player's skills and circumstances and
// shows one bar each, the best one full. The inputs live in STUFF.DAT in the data folder.
class frmOVSelect : public QDialog {
    Q_OBJECT

  public:
    frmOVSelect(StrategyHost& host, std::function<void()> hideHelper = {}, QWidget* parent = nullptr);

    // Scores the systems for the inputs shown, saves them and draws the bars; an unknown list
    // text shows its message and changes nothing.
    void EvaluateSystems();
    // A bar's width in pixels.
    int BarWidth(int system) const;
    const SelectionScores& Scores() const { return m_scores; }

  private:
    void BuildControls();
    // Sizes the window to show the names and their whole bars as far as the screen has room.
    void FitToRoom();
    // Each input's caption above its control instead of beside it, the inputs' header wrapped.
    void StackCaptions();
    void LayOutRows();

    StrategyHost& m_host;
    bool m_loading = true;
    bool m_writeFailureShown = false;
    SelectionInputs m_inputs;
    SelectionScores m_scores;
    std::array<QScrollBar*, kSelectionSkills> m_skills{};
    std::array<QComboBox*, 2> m_lists{};
    std::array<QLabel*, kSelectionSkills + 2> m_captions{};
    QGridLayout* m_skillGrid = nullptr;
    QGridLayout* m_listGrid = nullptr;
    std::array<QLabel*, kSelectionSystems> m_names{};
    std::array<QFrame*, kSelectionSystems> m_bars{};
    QLabel* m_inputsHeader = nullptr;
    QFrame* m_rows = nullptr;
    QScrollArea* m_rowsArea = nullptr;
    int m_barLeft = 0;
};

}  // namespace ovanta
