#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "drills/DrillScreenView.h"
#include "drills/DrillWidgets.h"
#include "drills/DrillsHost.h"
#include "drills/FlashDrill.h"
#include "drills/FlashLayout.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLCDNumber;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSplitter;
class QStackedWidget;
class QTimer;

namespace ovanta {

class DrillCardImages;
class DrillClockDial;
class DrillTape;
class FlashCardsPicture;

// The flash card drills: the option page, then the drill screen with the cards of a situation,
// the count shown and the answer buttons. The run itself is the FlashDrill.
class frmflash : public QDialog, public DrillGaugeFields, private DrillScreenView<> {
    Q_OBJECT
  public:
    frmflash(DrillsHost& host, QWidget* parent = nullptr);
    ~frmflash() override;

    FlashDrill& Drill() { return *m_drill; }
    const FlashDrill& Drill() const { return *m_drill; }
    FlashDrillOptions ReadOptions() const;
    void ShowOptions(const FlashDrillOptions& options);
    void DoResizeF();
    const FlashSizeClass& SizeClass() const { return m_size; }
    // "&Launch" (fromPage) or "&Start".
    void LaunchClicked(bool fromPage);
    void done(int result) override;

    // Option page.
    QStackedWidget* Pages = nullptr;
    std::array<QRadioButton*, 7> Hands{};
    std::array<QCheckBox*, 6> Situations{};
    std::array<QRadioButton*, 4> Count{};
    QLineEdit* SetTo = nullptr;
    std::array<QRadioButton*, 4> Cards{};
    std::array<QRadioButton*, 3> Testing{};
    std::array<QRadioButton*, 3> TimerMode{};
    QLineEdit* RoundsBox = nullptr;
    QSlider* Speed = nullptr;
    QLabel* SpeedLabel = nullptr;
    QLabel* SpeedText = nullptr;
    QSlider* Decks = nullptr;
    QLabel* DecksText = nullptr;
    QCheckBox* Gorilla = nullptr;
    QPushButton* SetMask = nullptr;
    QPushButton* Errors = nullptr;
    QPushButton* Systems = nullptr;
    QPushButton* Launch = nullptr;
    QPushButton* ExitOptions = nullptr;
    QPushButton* ResetStats = nullptr;
    QLabel* Banner = nullptr;
    // Drill screen.
    QSplitter* Splitter = nullptr;
    QWidget* DrillArea = nullptr;
    QPushButton* Stop = nullptr;
    QPushButton* Start = nullptr;
    QPushButton* ExitDrill = nullptr;
    QPushButton* Pause = nullptr;
    QPushButton* Print = nullptr;
    QFrame* BigFrame = nullptr;
    FlashCardsPicture* Picture = nullptr;
    QFrame* CountPanel = nullptr;
    QLabel* CountText = nullptr;
    QFrame* Strip = nullptr;
    std::array<QPushButton*, 7> AnswerButtons{};  // 0..4 and 6 "Wait"
    QLineEdit* TestCount = nullptr;
    QLabel* Hint = nullptr;
    QFrame* Results = nullptr;
    std::array<QLCDNumber*, 4> ResultLeds{};  // Rounds, Accuracy, Rating, Speed
    QPushButton* NextDrill = nullptr;
    QLCDNumber* StartClock = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* BuildOptionPage();
    QWidget* BuildDrillScreen();
    void BackToDrillOptions();
    void UpdateBarTexts();
    void ShowAnswerButtons();
    void DrawFlashSituation();
    void PaintMarks();
    void Answer(int answer);
    void CountChosen();
    void SituationClicked(int box);
    void OpenStrategyTable(bool errors);
    void OpenSystems();
    void DecksChanged();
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
    std::unique_ptr<DrillCardImages> m_cardImages;
    RandomEngine m_random;
    std::unique_ptr<FlashDrill> m_drill;
    QTimer* m_timer = nullptr;
    FlashSizeClass m_size;
    std::int16_t m_savedIndexSet = 0;
    bool m_errorsWriteFailed = false;
    bool m_clickBusy = false;
    bool m_stored = false;
};

}  // namespace ovanta
