#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "drills/ChipDrill.h"
#include "drills/DrillScreenView.h"
#include "drills/DrillWidgets.h"
#include "drills/DrillsHost.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLCDNumber;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QSplitter;
class QStackedWidget;
class QTimer;

namespace ovanta {

class ChipsPicture;
class DrillCardImages;
class DrillClockDial;
class DrillTape;

// The chip drills: random chip stacks whose total the user types.
class frmChipsD : public QDialog, public DrillGaugeFields, private DrillScreenView<> {
    Q_OBJECT
  public:
    frmChipsD(DrillsHost& host, QWidget* parent = nullptr);
    ~frmChipsD() override;

    ChipDrill& Drill() { return *m_drill; }
    ChipDrillOptions ReadOptions() const;
    void ShowOptions(const ChipDrillOptions& options);
    void DoResizeF();
    void LaunchClicked(bool fromPage);
    void done(int result) override;

    QStackedWidget* Pages = nullptr;
    std::array<QCheckBox*, 7> Sizes{};  // [1..6]
    QCheckBox* Mixed = nullptr;
    QLineEdit* Tolerance = nullptr;  // txtset4, "Accuracy:"
    QSpinBox* MaxHeight = nullptr;
    QLineEdit* TopEnd = nullptr;  // txtset3, hidden
    std::array<QRadioButton*, 3> Testing{};
    std::array<QRadioButton*, 3> TimerMode{};
    QLineEdit* TestCountBox = nullptr;  // TxtSet2
    QSlider* Speed = nullptr;
    QLabel* SpeedLabel = nullptr;
    QLabel* SpeedText = nullptr;
    QPushButton* Launch = nullptr;
    QPushButton* ExitOptions = nullptr;
    QPushButton* ResetStats = nullptr;

    QSplitter* Splitter = nullptr;
    QWidget* DrillArea = nullptr;
    QPushButton* Stop = nullptr;
    QPushButton* Start = nullptr;
    QPushButton* ExitDrill = nullptr;
    QPushButton* Pause = nullptr;
    QFrame* BigFrame = nullptr;
    ChipsPicture* Picture = nullptr;
    QFrame* Strip = nullptr;
    QLineEdit* AnswerBox = nullptr;
    QFrame* Results = nullptr;
    std::array<QLCDNumber*, 4> ResultLeds{};
    QPushButton* NextDrill = nullptr;
    QLCDNumber* StartClock = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* BuildOptionPage();
    QWidget* BuildDrillScreen();
    void BackToDrillOptions();
    void UpdateBarTexts(bool setRange);
    void Store();
    void Say(const QString& text);

    // The drill screen's view
    DrillFrame& ScreenFrame() override { return m_drill->Frame(); }
    void LayOutScreen() override { DoResizeF(); }
    void RunStateShown() override;
    void ResultsShown(const DrillResults& results) override;
    void AnswerFeedback(AnswerVerdict verdict, bool timedOut) override;
    void PeekChanged() override;
    void QuestionShown() override;

    DrillsHost& m_host;
    std::unique_ptr<DrillWaiter> m_waiter;
    std::unique_ptr<DrillCardImages> m_chipImages;
    RandomEngine m_random;
    std::unique_ptr<ChipDrill> m_drill;
    QTimer* m_timer = nullptr;
    bool m_stored = false;
};

}  // namespace ovanta
