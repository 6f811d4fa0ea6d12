#pragma once

#include <array>
#include <functional>
#include <memory>

#include "drills/DrillWindow.h"
#include "drills/DrillsHost.h"
#include "drills/ShuffleTrackingDrill.h"

class QLineEdit;
class QRadioButton;
class QCheckBox;
class QScrollBar;
class QSpinBox;

namespace ovanta {

class DrillClockDial;
class DrillTape;
class StackDrillPicture;
class StackPictureView;

// "Shuffle Tracking Drills": cut practice, the other player's cut and card nicknames. The option
// page, then the drill screen with the stack (or card), the prompt strip, the clock and the
// results. The run is the ShuffleTrackingDrill; this window shows it.
class frmstdrills : public DrillScreenWindow<StackDrillView> {
    Q_OBJECT
  public:
    frmstdrills(DrillsHost& host, QWidget* parent = nullptr);
    ~frmstdrills() override;

    ShuffleTrackingDrill& Drill() { return *m_drill; }
    const StackDrillOptions& Options() const { return m_options; }
    const QImage& Picture() const;
    void DoResizeF() override;

    // Message boxes ("Input Error", "Warning"); tests answer them.
    std::function<void(const QString& title, const QString& text)> Warn;

    // Option page.
    std::array<QRadioButton*, 3> opth{};  // "Cut Practice", "Other Player Cut", "Nicknames"
    std::array<QRadioButton*, 2> opta{};  // "by Card", "by Segment"
    QSpinBox* spnSeg = nullptr;
    QCheckBox* RandomLocations = nullptr;
    QCheckBox* FromBottom = nullptr;
    QCheckBox* AddOne = nullptr;
    QCheckBox* NoAnimation = nullptr;
    std::array<QRadioButton*, 4>
        optL{};  // by control index: Flat Vertical, Flat Horizontal, Random, Standing
    QSpinBox* spnAcc = nullptr;
    QSlider* spnThick = nullptr;
    std::array<QRadioButton*, 3> OptC{};  // Auto, Count Down, Count Up
    QLineEdit* TxtSet2 = nullptr;
    std::array<QScrollBar*, 2> VScroll1{};
    QLabel* label1 = nullptr;
    QLabel* Txt1 = nullptr;
    QLabel* Txt2 = nullptr;
    QPushButton* cmdNick = nullptr;
    // Drill screen.
    QPushButton* cmdReset = nullptr;  // "S&top"
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdStop = nullptr;  // "&Pause" / "&Continue"
    StackPictureView* piccards1 = nullptr;
    QFrame* pnlDrillsc = nullptr;
    QLabel* Text1 = nullptr;
    QLineEdit* txttestcount = nullptr;
    QLabel* txttestcount3 = nullptr;

  private:
    QWidget* BuildOptionPage();
    QWidget* BuildDrillScreen();
    void ShowOptions();
    void ApplyEnabling();
    void LaunchClicked();
    void StartRun();
    void BackToDrillOptions();
    void PlacePicture(const StackRound& round);
    void SetPromptColor(QWidget* w, VerdictColor color);

    DrillFrame& RunFrame() override { return m_drill->Frame(); }
    void StoreOptions() override;
    void CloseRun() override { m_drill->Close(); }
    // 211 on the option page, 219 from a run's start until the way back to it.
    int HelpTopic() override;
    // The drill screen's view
    void RunStateShown() override;
    void ResultsShown(const DrillResults& results) override;
    void AccuracyChanged() override;
    void PeekChanged() override;
    void ShowRound(const StackRound& round) override;
    void DrawCutFrame(const StackRound& round, int n, bool last) override;
    void ShowVerdict(const StackRound& round) override;
    void PausedWarning() override;

    RandomEngine m_random;
    StackDrillOptions m_options;
    std::unique_ptr<ShuffleTrackingDrill> m_drill;
    std::unique_ptr<StackDrillPicture> m_picture;
};

}  // namespace ovanta
