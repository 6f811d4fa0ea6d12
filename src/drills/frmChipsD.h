#pragma once

#include <array>
#include <memory>

#include "drills/ChipDrill.h"
#include "drills/DrillWindow.h"
#include "drills/DrillsHost.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace ovanta {

class ChipsPicture;
class DrillCardImages;
class DrillClockDial;
class DrillTape;

// The chip drills: random chip stacks whose total the user types.
class frmChipsD : public DrillScreenWindow<> {
    Q_OBJECT
  public:
    frmChipsD(DrillsHost& host, QWidget* parent = nullptr);
    ~frmChipsD() override;

    ChipDrill& Drill() { return *m_drill; }
    ChipDrillOptions ReadOptions() const;
    void ShowOptions(const ChipDrillOptions& options);
    void DoResizeF() override;
    void LaunchClicked(bool fromPage);
    // Message boxes with a title ("Input Error", "Warning"); tests answer them.
    std::function<void(const QString& title, const QString& text)> Warn;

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

    ChipsPicture* Picture = nullptr;
    QFrame* Strip = nullptr;
    QLineEdit* AnswerBox = nullptr;
    QPushButton* Print = nullptr;

  private:
    QWidget* BuildOptionPage();
    QWidget* BuildDrillScreen();
    void BackToDrillOptions();
    void UpdateBarTexts(bool setRange);

    DrillFrame& RunFrame() override { return m_drill->Frame(); }
    void StoreOptions() override;
    // The drill screen's view
    void RunStateShown() override;
    void ResultsShown(const DrillResults& results) override;
    // A run without tests asks nothing, so nothing runs out of time.
    QString TimeUpWords() override;
    void AnswerFeedback(AnswerVerdict verdict, bool timedOut) override;
    void PeekChanged() override;
    void QuestionShown() override;

    std::unique_ptr<DrillCardImages> m_chipImages;
    RandomEngine m_random;
    std::unique_ptr<ChipDrill> m_drill;
};

}  // namespace ovanta
