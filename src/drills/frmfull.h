#pragma once

#include <array>
#include <map>
#include <memory>

#include "drills/DrillsHost.h"
#include "drills/FullTableDrill.h"
#include "drills/PadDrillWindow.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

namespace ovanta {

class DrillCardsView;

// The full-table drills: the option page, then the drill screen with a whole table of cards,
// the clock, the answer pad and the results. The run itself is the FullTableDrill.
class frmfull : public PadDrillWindow<FullTableDrill, 8> {
    Q_OBJECT
  public:
    frmfull(DrillsHost& host, QWidget* parent = nullptr);
    ~frmfull() override;

    FullTableDrill& Drill() { return *m_drill; }
    FullDrillOptions ReadOptions() const;
    void ShowOptions(const FullDrillOptions& options);
    void DoResizeF() override;
    // Redraws the cards on show; nothing is counted.
    void ReShow();

    // Option page.
    std::map<int, QRadioButton*> Drills;  // by sub-drill
    QCheckBox* TwoCounts = nullptr;
    std::array<QRadioButton*, 3> Accuracy{};
    std::array<QRadioButton*, 3> Bias{};
    std::array<QRadioButton*, 3> DealUntil{};
    std::array<QRadioButton*, 3> Hands{};
    QSpinBox* Scatter = nullptr;
    QSlider* FlashSpeed = nullptr;
    DrillNumberBox* FlashText = nullptr;
    // Drill screen.
    DrillCardsView* PicBack = nullptr;

  private:
    QWidget* BuildOptionPage();
    QWidget* BuildDrillScreen();
    void LaunchClicked();
    void UpdateBarTexts();

    // The drill screen's view
    void StoreOptions() override;
    void LayOutAnswerPad() override;

    void RunStateShown() override;
    void ResultsShown(const DrillResults& results) override;
    void RoundDealt() override;

    // The option page's column that ends with "Hands".
    QVBoxLayout* m_handsColumn = nullptr;
};

}  // namespace ovanta
