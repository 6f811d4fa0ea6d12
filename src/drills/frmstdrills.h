#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "drills/DrillScreenView.h"
#include "drills/DrillWidgets.h"
#include "drills/DrillsHost.h"
#include "drills/ShuffleTrackingDrill.h"

class QFrame;
class QLabel;
class QLCDNumber;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QScrollBar;
class QSlider;
class QSpinBox;
class QSplitter;
class QStackedWidget;
class QTimer;

namespace ovanta {

class DrillClockDial;
class DrillTape;
class StackDrillPicture;
class StackPictureView;

// "Shuffle Tracking Drills": cut practice, the other player's cut and card nicknames. The option
// page, then the drill screen with the stack (or card), the prompt strip, the clock and the
// results. The run is the ShuffleTrackingDrill; this window shows it.
class frmstdrills : public QDialog, public DrillGaugeFields, private DrillScreenView<StackDrillView> {
    Q_OBJECT
  public:
    frmstdrills(DrillsHost& host, QWidget* parent = nullptr);
    ~frmstdrills() override;

    ShuffleTrackingDrill& Drill() { return *m_drill; }
    const StackDrillOptions& Options() const { return m_options; }
    const QImage& Picture() const;
    void DoResizeF();
    void done(int result) override;

    // Message boxes ("Input Error", "Reset Confirm", "Warning"); tests answer them.
    std::function<void(const QString& title, const QString& text)> Warn;
    std::function<bool(const QString& title, const QString& text)> Ask;

    // Option page.
    QStackedWidget* Pages = nullptr;
    std::array<QRadioButton*, 3> opth{};  // "Cut Practice", "Other Player Cut", "Nicknames"
    std::array<QRadioButton*, 2> opta{};  // "by Card", "by Segment"
    QSpinBox* spnSeg = nullptr;
    QCheckBox* RandomLocations = nullptr;
    QCheckBox* FromBottom = nullptr;
    QCheckBox* AddOne = nullptr;
    QCheckBox* NoAnimation = nullptr;
    std::array<QRadioButton*, 4>
        optL{};  // by control index: Flat Verticle, Flat Horizontal, Random, Standing
    QSpinBox* spnAcc = nullptr;
    QSlider* spnThick = nullptr;
    std::array<QRadioButton*, 3> OptC{};  // Auto, Count Down, Count Up
    QLineEdit* TxtSet2 = nullptr;
    std::array<QScrollBar*, 2> VScroll1{};
    QLabel* label1 = nullptr;
    QLabel* Txt1 = nullptr;
    QLabel* Txt2 = nullptr;
    QPushButton* Launch = nullptr;
    QPushButton* ExitOptions = nullptr;
    QPushButton* ResetStats = nullptr;
    QPushButton* cmdNick = nullptr;
    // Drill screen.
    QSplitter* Splitter = nullptr;
    QWidget* Controls = nullptr;
    QWidget* DrillArea = nullptr;
    QPushButton* cmdReset = nullptr;  // "S&top"
    QPushButton* cmdExit = nullptr;
    QPushButton* Start = nullptr;
    QPushButton* cmdStop = nullptr;  // "&Pause" / "&Continue"
    QFrame* BigFrame = nullptr;
    StackPictureView* piccards1 = nullptr;
    QFrame* pnlDrillsc = nullptr;
    QLabel* Text1 = nullptr;
    QLineEdit* txttestcount = nullptr;
    QLabel* txttestcount3 = nullptr;
    QLCDNumber* StartClock = nullptr;
    QFrame* Results = nullptr;
    std::array<QLCDNumber*, 4> ResultLeds{};  // Rounds, Accuracy, Rating, Speed
    QPushButton* NextDrill = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* BuildOptionPage();
    QWidget* BuildDrillScreen();
    void ShowOptions();
    void ApplyEnabling();
    void LaunchClicked();
    void StartRun();
    void BackToDrillOptions();
    void ResetDrillStats();
    void PlacePicture(const StackRound& round);
    void SetPromptColor(QWidget* w, VerdictColor color);
    void SaveDrillOptions();

    // The drill screen's view
    DrillFrame& ScreenFrame() override { return m_drill->Frame(); }
    void LayOutScreen() override { DoResizeF(); }
    void RunStateShown() override;
    void ResultsShown(const DrillResults& results) override;
    void AccuracyChanged() override;
    void PeekChanged() override;
    void ShowRound(const StackRound& round) override;
    void DrawCutFrame(const StackRound& round, int n, bool last) override;
    void ShowVerdict(const StackRound& round) override;
    void PausedWarning() override;

    DrillsHost& m_host;
    std::unique_ptr<DrillWaiter> m_waiter;
    RandomEngine m_random;
    StackDrillOptions m_options;
    std::unique_ptr<ShuffleTrackingDrill> m_drill;
    std::unique_ptr<StackDrillPicture> m_picture;
    QTimer* m_timer = nullptr;
    bool m_saved = false;
};

}  // namespace ovanta
