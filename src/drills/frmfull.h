#pragma once

#include <QDialog>
#include <array>
#include <map>
#include <memory>

#include "drills/DrillScreenView.h"
#include "drills/DrillWidgets.h"
#include "drills/DrillsHost.h"
#include "drills/FullTableDrill.h"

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

class AnswerPadView;
class DrillCardImages;
class DrillCardsView;
class DrillClockDial;
class DrillTape;

// The full-table drills: the option page, then the drill screen with a whole table of cards,
// the clock, the answer pad and the results. The run itself is the FullTableDrill.
class frmfull : public QDialog, public DrillGaugeFields, private DrillScreenView<> {
    Q_OBJECT
  public:
    frmfull(DrillsHost& host, QWidget* parent = nullptr);
    ~frmfull() override;

    FullTableDrill& Drill() { return *m_drill; }
    FullDrillOptions ReadOptions() const;
    void ShowOptions(const FullDrillOptions& options);
    void DoResizeF();
    // Redraws the cards on show; nothing is counted.
    void ReShow();

    void done(int result) override;

    // Option page.
    QStackedWidget* Pages = nullptr;
    std::map<int, QRadioButton*> Drills;  // by sub-drill
    QCheckBox* TwoCounts = nullptr;
    std::array<QRadioButton*, 3> Accuracy{};
    std::array<QRadioButton*, 3> Bias{};
    std::array<QRadioButton*, 3> DealUntil{};
    std::array<QRadioButton*, 3> Hands{};
    std::array<QRadioButton*, 3> TimerMode{};
    QSpinBox* Scatter = nullptr;
    std::map<int, QCheckBox*> SideCards;
    QSlider* FlashSpeed = nullptr;
    QSlider* TestSpeed = nullptr;
    QSlider* Decks = nullptr;
    QLabel* FlashText = nullptr;
    QLabel* TestText = nullptr;
    QLabel* TestLabel = nullptr;
    QLabel* DecksText = nullptr;
    QPushButton* Launch = nullptr;
    QPushButton* ExitOptions = nullptr;
    QPushButton* ResetStats = nullptr;
    // Drill screen.
    QSplitter* Splitter = nullptr;
    QWidget* DrillArea = nullptr;
    QPushButton* Peek = nullptr;
    QPushButton* ExitDrill = nullptr;
    QPushButton* Start = nullptr;
    QPushButton* Next = nullptr;
    QFrame* BigFrame = nullptr;
    DrillCardsView* PicBack = nullptr;
    QFrame* PadPanel = nullptr;
    AnswerPadView* Pad = nullptr;
    QLineEdit* AnswerBox = nullptr;
    QFrame* PeekPanel = nullptr;
    std::array<QLabel*, 8> PeekLines{};
    QFrame* Results = nullptr;
    std::array<QLCDNumber*, 4> ResultLeds{};  // Rounds, Accuracy, Rating, Speed
    QLabel* ResultsText = nullptr;
    QPushButton* NextDrill = nullptr;
    QLCDNumber* StartClock = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* BuildOptionPage();
    QWidget* BuildDrillScreen();
    void LaunchClicked();
    void BackToDrillOptions();
    void UpdateBarTexts();
    void DrawAnswerPad();
    void Store();

    // The drill screen's view
    DrillFrame& ScreenFrame() override { return m_drill->Frame(); }
    void LayOutScreen() override { DoResizeF(); }
    void RunStateShown() override;
    void ResultsShown(const DrillResults& results) override;
    void AnswerFeedback(AnswerVerdict verdict, bool timedOut) override;
    void PeekChanged() override;
    void RoundDealt() override;
    void QuestionShown() override;
    void QuestionHidden(bool typed) override;

    DrillsHost& m_host;
    std::unique_ptr<DrillWaiter> m_waiter;
    std::unique_ptr<DrillCardImages> m_cardImages;
    RandomEngine m_random;
    std::unique_ptr<FullTableDrill> m_drill;
    QTimer* m_timer = nullptr;
    QPushButton* m_screenHelp = nullptr;
    bool m_stored = false;
};

}  // namespace ovanta
