#pragma once

#include <array>
#include <memory>

#include "drills/DrillWindow.h"
#include "drills/DrillsHost.h"
#include "drills/FlashDrill.h"
#include "drills/FlashLayout.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace ovanta {

class DrillCardImages;
class DrillClockDial;
class DrillTape;
class FlashCardsPicture;

// The flash card drills: the option page, then the drill screen with the cards of a situation,
// the count shown and the answer buttons. The run itself is the FlashDrill.
class frmflash : public DrillScreenWindow<> {
    Q_OBJECT
  public:
    frmflash(DrillsHost& host, QWidget* parent = nullptr);
    ~frmflash() override;

    FlashDrill& Drill() { return *m_drill; }
    const FlashDrill& Drill() const { return *m_drill; }
    FlashDrillOptions ReadOptions() const;
    void ShowOptions(const FlashDrillOptions& options);
    void DoResizeF() override;
    const FlashSizeClass& SizeClass() const { return m_size; }
    // "&Launch" (fromPage) or "&Start".
    void LaunchClicked(bool fromPage);
    // Message boxes with a title ("Input Error", "Warning"); tests answer them.
    std::function<void(const QString& title, const QString& text)> Warn;

    // Option page.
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
    QLabel* Banner = nullptr;
    // Drill screen.
    QPushButton* Print = nullptr;
    FlashCardsPicture* Picture = nullptr;
    QFrame* CountPanel = nullptr;
    QLabel* CountText = nullptr;
    QFrame* Strip = nullptr;
    std::array<QPushButton*, 7> AnswerButtons{};  // 0..4 and 6 "Wait"
    QLineEdit* TestCount = nullptr;
    QLabel* Hint = nullptr;
    // What a missed situation waits for: its right play, marked in blue ("Warn on Error").
    QLabel* WaitNote = nullptr;

  private:
    QWidget* BuildOptionPage();
    QWidget* BuildDrillScreen();
    void BackToDrillOptions();
    void UpdateBarTexts();
    void ShowAnswerButtons();
    void DrawFlashSituation();
    void PaintMarks();
    bool HintWanted() const;
    void Answer(int answer);
    void CountChosen();
    void SituationClicked(int box);
    void OpenStrategyTable(bool errors);
    void OpenSystems();
    // The bar moved: the player's decks take its count and the strategy loaded for them judges
    // (`reload`: also when the count is the same).
    void DecksChanged(bool reload);

    DrillFrame& RunFrame() override { return m_drill->Frame(); }
    void StoreOptions() override;
    bool RunKey(QKeyEvent& event) override;
    // The drill screen's view
    void RunStateShown() override;
    void ResultsShown(const DrillResults& results) override;
    // A situation that waits for its play says so in the strip; a run without tests asks nothing.
    QString TimeUpWords() override;
    void AnswerFeedback(AnswerVerdict verdict, bool timedOut) override;
    void PeekChanged() override;
    void QuestionShown() override;

    std::unique_ptr<DrillCardImages> m_cardImages;
    RandomEngine m_random;
    std::unique_ptr<FlashDrill> m_drill;
    FlashSizeClass m_size;
    std::int16_t m_savedIndexSet = 0;
    // The deck count the drill's strategy was loaded for.
    int m_strategyDecks = 0;
    bool m_errorsWriteFailed = false;
    bool m_clickBusy = false;
    // The last miss was a situation left past its time.
    bool m_timedOut = false;
};

}  // namespace ovanta
