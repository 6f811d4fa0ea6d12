#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <thread>

#include "shuffle/SegmentAnalysis.h"
#include "shuffle/ShuffleRecord.h"

class QCheckBox;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace ovanta {

class ShuffleHost;

// "OVShuffle Analyze": 4000 runs of the shuffle tallied into segment maps or ace sequences. The
// runs go on a worker thread with their own copies of the shuffle, piles and random engine, so the
// window shows their progress and can cancel them.
class frmSTAnal : public QDialog {
    Q_OBJECT

  public:
    // The single-run window's deck count, "Post Plug" and band size beside "By SS:".
    frmSTAnal(ShuffleHost& host, const ShuffleRecord& shuffle, int decks, bool postPlug, int bandSize,
              QWidget* parent = nullptr);
    ~frmSTAnal() override;

    // "&Analyze": starts the runs; the grid fills when they end.
    void Analyze();
    void Cancel();
    bool Running() const { return m_running; }
    // The last run made by an analysis, for the single-run window to draw; none before one ran.
    const PileModel* LastRun() const { return m_lastRun.get(); }
    AnalysisKind Kind() const;
    const std::vector<RowHighlight>& Highlights() const { return m_highlight; }
    std::vector<std::vector<std::string>> GridCells() const;

    // Test seam: called on the worker thread at each progress report, before the window hears it.
    std::function<void(int runsMade)> WorkerProgressHook;

  protected:
    void done(int result) override;

  private:
    void BuildControls();
    void ChooseKind(int index);
    void Finished(SegmentAnalysisResult result, std::shared_ptr<PileModel> piles);
    void FillSegmentMaps();
    void FillAceSequences();
    void MarkRows();
    void SizeColumns();
    void Export();
    void StopWorker();

    ShuffleHost& m_host;
    ShuffleRecord m_shuffle;
    int m_decks = 1;
    bool m_running = false;
    AnalysisKind m_lastKind = AnalysisKind::SegmentMaps;
    bool m_haveMap = false;
    SegmentTally m_tally;
    SegmentMapGrid m_grid;
    std::vector<RowHighlight> m_highlight;
    std::unique_ptr<PileModel> m_lastRun;

    std::array<QRadioButton*, 2> optAnal{};
    std::array<QRadioButton*, 3> optP{};
    QCheckBox* OptPost = nullptr;
    QCheckBox* OptA = nullptr;
    std::array<QSpinBox*, 3> SP{};
    std::array<QGroupBox*, 3> SSPanel2{};
    QTableWidget* GA = nullptr;
    QPushButton* DoAn = nullptr;
    QPushButton* m_cancel = nullptr;
    QProgressBar* m_progress = nullptr;
    // Last member: joined first when the window goes.
    std::jthread m_worker;
};

}  // namespace ovanta
