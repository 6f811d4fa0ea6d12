#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <memory>

#include "shuffle/ShuffleEngine.h"
#include "shuffle/ShuffleRecord.h"
#include "shuffle/SingleRunAnalysis.h"
#include "shuffle/SingleRunDrawing.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace ovanta {

class ShuffleHost;
class RunImageBox;

// "OVShuffle Shuffle Analysis": one run of the shuffle over a numbered stack, the stack before it
// (pic1) and after it (pic2) with one line per card between them (pic3). Reshuffles at a varied
// penetration, lists the drawn cards and opens the 4000-run analysis.
class frmstan : public QDialog {
    Q_OBJECT

  public:
    frmstan(ShuffleHost& host, const ShuffleRecord& shuffle, QWidget* parent = nullptr);
    ~frmstan() override;

    // The "&Reshuffle" button's run; false (and the message) when it failed.
    bool AnalysisRun();
    // Draws the last run as the controls say.
    void DrawSingleRun();
    const PileModel& Piles() const { return *m_piles; }
    int AnalysisDecks() const { return m_state.Decks; }
    const QImage& Picture(int index) const;
    RunPictureGeometry Geometry() const;
    int Drawings() const { return m_drawings; }
    int CompactOffset() const { return m_compactOffset; }
    // The grids' cells, for the copy.
    std::vector<std::vector<std::string>> GridCells(int index) const;

  protected:
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    void RestoreControls();
    void LayoutWindow();
    // The canvas the controls stand on: the window's inside, or wider, and scrolled, where the
    // bottom panels need more room than the window has.
    void SizeCanvas();
    void SizePictures();
    void ReadControls();
    void ShowSegmentControls(int n);
    void FillGrids(const std::vector<RunLine>& lines, LineOrigin origin, DrawRange range);
    void CopyGrid(int index);
    void OpenAnalysis();
    void PrecisionClicked(int index);
    bool Horizontal() const;

    ShuffleHost& m_host;
    ShuffleRecord m_shuffle;
    std::unique_ptr<PileModel> m_piles;
    SingleRunPictures m_pictures;
    ShuffleEngine m_engine;
    SingleRunState m_state;
    bool m_loading = true;
    bool m_redraw = false;
    int m_resizePass = 0;
    int m_compactOffset = 0;
    int m_drawings = 0;
    unsigned m_drawEpoch = 0;

    QScrollArea* m_scroll = nullptr;
    QWidget* m_canvas = nullptr;
    RunImageBox* pic1 = nullptr;
    RunImageBox* pic2 = nullptr;
    RunImageBox* pic3 = nullptr;
    QGroupBox* Panel3d1_0 = nullptr;
    QGroupBox* Panel3d1_1 = nullptr;
    QGroupBox* Panel3d1_4 = nullptr;
    std::array<QGroupBox*, 2> m_gridPanels{};
    std::array<QTableWidget*, 2> List1{};
    std::array<QRadioButton*, 3> optP{};
    std::array<QRadioButton*, 2> optft{};
    std::array<QRadioButton*, 3> optseg{};
    std::array<QRadioButton*, 6> optcolor{};
    std::array<QSpinBox*, 5> SP{};
    std::array<QLabel*, 2> m_rowLabels{};
    QCheckBox* OptExt = nullptr;
    QCheckBox* OptStrobe = nullptr;
    QCheckBox* OptShow = nullptr;
    QCheckBox* OptPost = nullptr;
    QCheckBox* OptH = nullptr;
    QTimer* Timer1 = nullptr;
};

}  // namespace ovanta
