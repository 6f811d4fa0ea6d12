#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "drills/CountingDrill.h"
#include "drills/DrillLayout.h"
#include "drills/DrillTrayPanel.h"
#include "drills/DrillsHost.h"
#include "drills/PadDrillWindow.h"

class QCheckBox;
class QRadioButton;

namespace ovanta {

class frmcust;
class DrillCardsView;

// The counting drills: the option page, then the drill screen with its clock, cards, pad and
// results. The run itself is the CountingDrill; this window shows it and forwards input.
class frmcount : public PadDrillWindow<CountingDrill, 9> {
    Q_OBJECT
  public:
    frmcount(DrillsHost& host, QWidget* parent = nullptr);
    ~frmcount() override;

    CountingDrill& Drill() { return *m_drill; }
    CountDrillOptions ReadOptions() const;
    void ShowOptions(const CountDrillOptions& options);
    // Lays the drill screen out for the room of the drill area.
    void DoResizeF() override;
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
    QSlider* DealSpeed = nullptr;
    DrillNumberBox* DealText = nullptr;
    // Drill screen.
    DrillCardsView* Cards = nullptr;
    DrillTrayPanel* Tray = nullptr;
    QPushButton* CustomizeTray = nullptr;

  private:
    QWidget* BuildOptionPage();
    QWidget* BuildDrillScreen();
    void LaunchClicked();
    void ApplyEnabling();
    void UpdateBarTexts();
    void ShowGroup();
    void StartRun();
    DrillTrayContext TrayContext() const;

    void StoreOptions() override;
    void LayOutAnswerPad() override;

    // The drill screen's view
    void RunStateShown() override;
    void ResultsShown(const DrillResults& results) override;
    void RoundDealt() override;
    void QuestionShown() override;
    void QuestionHidden(bool typed) override;

    DrillSizeClass m_size;
};

}  // namespace ovanta
