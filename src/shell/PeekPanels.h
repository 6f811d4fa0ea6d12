#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <array>

#include "layout/TableLayout.h"
#include "shell/PeekPanelModel.h"

namespace ovanta {

class Waits;

// The count panel pnlpeek with its eight lines, and the peek panels pnlPeekN(0..4): grids
// GN(0..3) with their customise buttons, and the shuffle-tracking options of panel 4.
class PeekPanels {
  public:
    static constexpr int kPanels = 5;
    // The peek panels' design size; ShowPeekPanel gives panels 0..3 this size too.
    static constexpr int kPanelWidth = 200;
    static constexpr int kPanelHeight = 146;

    explicit PeekPanels(QWidget& canvas);

    // Places the panels where the layout put them and prepares grids, buttons and options.
    void Place(const TableLayout& layout);

    // Fills the count lines (and rows 1..8 of GN(3)).
    CountPeek ShowCountPeek(const PeekPanelData& data);
    // The count lines filled and the count panel up over the table; the caller stops the step timer.
    void ShowCountPanel(const PeekPanelData& data);
    // Panel n (0..4) at its own place, or panel n - 10 (10..13) in the centre-left.
    void ShowPeekPanel(int n, const PeekPanelData& data);
    // Hides panels 0..4 and, unless "Always Visible" is checked, the shoe-track pictures.
    void HideAll();
    // The shuffle-tracking options panel slid in at the bottom right, with both shoe-track
    // pictures shown. Events run during the slide.
    void SlideTrackingPanel(Waits& waits);
    // Takes the count panel down: a click on it, the deal and the table's own commands.
    void HideCountPeek();
    // Shoe-track picture 0 or 1 shown over the table until the pointer leaves it for the table.
    void ShowShoeTrackPicture(int index);

    bool PeekShown() const { return m_peekShown; }
    bool CountPeekShown() const { return m_countPeekShown; }

    QFrame* pnlpeek = nullptr;
    std::array<QLabel*, 8> pnlPeekA{};
    std::array<QFrame*, kPanels> pnlPeekN{};
    std::array<QTableWidget*, kPeekGrids> GN{};
    std::array<QPushButton*, kPeekGrids> cmdAlter{};
    QFrame* SSPanel1 = nullptr;
    std::array<QCheckBox*, 8> opts{};
    QSpinBox* SPKeys = nullptr;

  private:
    void FillGrid(int grid, const PeekPanelData& data, const std::vector<PeekGridRow>& rows);
    void FitGrid(int panel);
    void ShowShoeTrackPictures(bool shown);

    QWidget& m_canvas;
    TableLayout m_layout;
    bool m_peekShown = false;
    bool m_countPeekShown = false;
};

}  // namespace ovanta
