#pragma once

#include <array>
#include <map>
#include <memory>

#include "drills/DrillWindow.h"
#include "drills/DrillsHost.h"
#include "drills/FullTableDrill.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace ovanta {

class AnswerPadView;
class DrillCardImages;
class DrillCardsView;
class DrillClockDial;
class DrillTape;

// The full-table drills: the option page, then the drill screen with a whole table of cards,
// the clock, the answer pad and the results. The run itself is the FullTableDrill.
class frmfull : public DrillScreenWindow<> {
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

    // Option page.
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
    // Drill screen.
    QPushButton* Peek = nullptr;
    QPushButton* Next = nullptr;
    DrillCardsView* PicBack = nullptr;
    QFrame* PadPanel = nullptr;
    AnswerPadView* Pad = nullptr;
    QLineEdit* AnswerBox = nullptr;
    QFrame* PeekPanel = nullptr;
    std::array<QLabel*, 8> PeekLines{};
    QLabel* ResultsText = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* BuildOptionPage();
    QWidget* BuildDrillScreen();
    void LaunchClicked();
    void BackToDrillOptions();
    void UpdateBarTexts();
    void DrawAnswerPad();

    // The drill screen's view
    DrillFrame& RunFrame() override { return m_drill->Frame(); }
    void StoreOptions() override;
    bool RunKey(QKeyEvent& event) override;
    void LayOutDrillScreen() override { DoResizeF(); }

    void RunStateShown() override;
    void ResultsShown(const DrillResults& results) override;
    void AnswerFeedback(AnswerVerdict verdict, bool timedOut) override;
    void PeekChanged() override;
    void RoundDealt() override;
    void QuestionShown() override;
    void QuestionHidden(bool typed) override;

    std::unique_ptr<DrillCardImages> m_cardImages;
    RandomEngine m_random;
    std::unique_ptr<FullTableDrill> m_drill;
    QPushButton* m_screenHelp = nullptr;
};

}  // namespace ovanta
