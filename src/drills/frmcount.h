#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "drills/CountingDrill.h"
#include "drills/DrillLayout.h"
#include "drills/DrillTrayPanel.h"
#include "drills/DrillWindow.h"
#include "drills/DrillsHost.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace ovanta {

class AnswerPadView;
class frmcust;
class DrillCardImages;
class DrillCardsView;
class DrillClockDial;
class DrillTape;

// The counting drills: the option page, then the drill screen with its clock, cards, pad and
// results. The run itself is the CountingDrill; this window shows it and forwards input.
class frmcount : public DrillScreenWindow<> {
    Q_OBJECT
  public:
    frmcount(DrillsHost& host, QWidget* parent = nullptr);
    ~frmcount() override;

    CountingDrill& Drill() { return *m_drill; }
    CountDrillOptions ReadOptions() const;
    void ShowOptions(const CountDrillOptions& options);
    // Lays the drill screen out for the room of the drill area.
    void DoResizeF();
    void DoSize();
    const DrillSizeClass& SizeClass() const { return m_size; }

    // Option page.
    std::array<QRadioButton*, 12> Drills{};
    QCheckBox* TwoCounts = nullptr;
    std::array<QRadioButton*, 4> Resolution{};
    std::array<QRadioButton*, 3> Accuracy{};
    std::array<QRadioButton*, 3> Bias{};
    std::array<QRadioButton*, 3> DealUntil{};
    std::array<QRadioButton*, 4> Placement{};
    std::array<QRadioButton*, 3> Orientation{};
    std::array<QRadioButton*, 5> CardsMode{};
    std::array<QRadioButton*, 3> TimerMode{};
    std::map<int, QCheckBox*> SideCards;
    QSlider* DealSpeed = nullptr;
    QSlider* TestSpeed = nullptr;
    QSlider* Decks = nullptr;
    QLabel* DealText = nullptr;
    QLabel* TestText = nullptr;
    QLabel* TestLabel = nullptr;
    QLabel* DecksText = nullptr;
    // Drill screen.
    QPushButton* Peek = nullptr;
    QPushButton* Next = nullptr;
    DrillCardsView* Cards = nullptr;
    QFrame* PadPanel = nullptr;
    AnswerPadView* Pad = nullptr;
    QLineEdit* AnswerBox = nullptr;
    QFrame* PeekPanel = nullptr;
    std::array<QLabel*, 9> PeekLines{};
    QLabel* ResultsText = nullptr;
    DrillTrayPanel* Tray = nullptr;
    QPushButton* CustomizeTray = nullptr;
    // Tests reach into the tray look dialog while it is open.
    std::function<void(frmcust&)> TrayDialogShown;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* BuildOptionPage();
    QWidget* BuildDrillScreen();
    void LaunchClicked();
    void BackToDrillOptions();
    void ApplyEnabling();
    void UpdateBarTexts();
    void DrawAnswerPad();
    void ShowGroup();
    void StartRun();
    DrillTrayContext TrayContext() const;

    DrillFrame& RunFrame() override { return m_drill->Frame(); }
    void StoreOptions() override;
    bool RunKey(QKeyEvent& event) override;
    void LayOutDrillScreen() override { DoResizeF(); }

    // The drill screen's view
    void RunStateShown() override;
    void ResultsShown(const DrillResults& results) override;
    void AnswerFeedback(AnswerVerdict verdict, bool timedOut) override;
    void PeekChanged() override;
    void RoundDealt() override;
    void QuestionShown() override;
    void QuestionHidden(bool typed) override;

    std::unique_ptr<DrillCardImages> m_cardImages;
    RandomEngine m_random;
    std::unique_ptr<CountingDrill> m_drill;
    QPushButton* m_screenHelp = nullptr;
    DrillSizeClass m_size;
};

}  // namespace ovanta
