#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "drills/CountingDrill.h"
#include "drills/DrillLayout.h"
#include "drills/DrillScreenView.h"
#include "drills/DrillTrayPanel.h"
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
class QSplitter;
class QStackedWidget;
class QTimer;

namespace ovanta {

class AnswerPadView;
class frmcust;
class DrillCardImages;
class DrillCardsView;
class DrillClockDial;
class DrillTape;

// The counting drills: the option page, then the drill screen with its clock, cards, pad and
// results. The run itself is the CountingDrill; this window shows it and forwards input.
class frmcount : public QDialog, public DrillGaugeFields, private DrillScreenView<> {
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

    void done(int result) override;

    // Option page.
    QStackedWidget* Pages = nullptr;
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
    QPushButton* Launch = nullptr;
    QPushButton* ExitOptions = nullptr;
    QPushButton* ResetStats = nullptr;
    // Drill screen.
    QSplitter* Splitter = nullptr;
    QWidget* Controls = nullptr;
    QWidget* DrillArea = nullptr;
    QPushButton* Peek = nullptr;
    QPushButton* ExitDrill = nullptr;
    QPushButton* Start = nullptr;
    QPushButton* Next = nullptr;
    QFrame* BigFrame = nullptr;
    DrillCardsView* Cards = nullptr;
    QFrame* PadPanel = nullptr;
    AnswerPadView* Pad = nullptr;
    QLineEdit* AnswerBox = nullptr;
    QFrame* PeekPanel = nullptr;
    std::array<QLabel*, 9> PeekLines{};
    QFrame* Results = nullptr;
    std::array<QLCDNumber*, 4> ResultLeds{};  // Rounds, Accuracy, Rating, Speed
    QLabel* ResultsText = nullptr;
    QPushButton* NextDrill = nullptr;
    QLCDNumber* StartClock = nullptr;
    DrillTrayPanel* Tray = nullptr;
    QPushButton* CustomizeTray = nullptr;
    // Tests reach into the tray look dialog while it is open.
    std::function<void(frmcust&)> TrayDialogShown;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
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
    void Store();
    void StartRun();
    DrillTrayContext TrayContext() const;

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
    std::unique_ptr<CountingDrill> m_drill;
    QTimer* m_timer = nullptr;
    QPushButton* m_screenHelp = nullptr;
    DrillSizeClass m_size;
    bool m_stored = false;
};

}  // namespace ovanta
