#pragma once

#include <array>
#include <functional>
#include <memory>

#include "drills/DiscardTrayDrill.h"
#include "drills/DrillLayout.h"
#include "drills/DrillTrayPicture.h"
#include "drills/DrillWindow.h"
#include "drills/DrillsHost.h"
#include "shell/ReportRequest.h"

class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace ovanta {

class DepthPadView;
class DrillClockDial;
class DrillTape;
class TrayPictureView;
class frmcust;

// "Discard Tray Drills": the option page, then the drill screen with the tray picture, the answer
// pad, the clock and the results. The run is the DiscardTrayDrill; this window shows it.
class frmdepth : public DrillScreenWindow<DiscardTrayView> {
    Q_OBJECT
  public:
    frmdepth(DrillsHost& host, QWidget* parent = nullptr);
    ~frmdepth() override;

    DiscardTrayDrill& Drill() { return *m_drill; }
    const DepthDrillOptions& Options() const { return m_options; }
    void DoResizeF() override;
    void DoSize();
    const DrillSizeClass& SizeClass() const { return m_size; }
    DiscardTrayDrillSnapshot TraySnapshot() const;
    // The tray picture as last drawn.
    const QImage& TrayShown() const;

    // The "Input Error" box; tests answer it.
    std::function<void(const QString& title, const QString& text)> Warn;

    // Option page.
    QLabel* ImageNot = nullptr;
    std::array<QRadioButton*, kDepthDrillCount> OptB{};
    std::array<QRadioButton*, 5> OptA{};  // Exact, ±1, ±2, Dealt, Remaining
    std::array<QRadioButton*, 6> OptC{};  // Full Deck, Half Deck, Quarter, Auto, Count Down, Count Up
    std::array<QRadioButton*, 2> optP{};
    std::array<QScrollBar*, 2> VScroll1{};
    QLabel* SpeedLabel = nullptr;
    QLabel* Txt1 = nullptr;
    QLabel* Txt2 = nullptr;
    QLineEdit* TxtSet2 = nullptr;
    QPushButton* cmdCustTray = nullptr;
    // Drill screen.
    QPushButton* Print = nullptr;
    QFrame* picBox = nullptr;
    TrayPictureView* destpic = nullptr;
    QFrame* PadPanel = nullptr;
    DepthPadView* Pad = nullptr;
    QLabel* pnlCount = nullptr;

  private:
    QWidget* BuildOptionPage();
    QWidget* BuildDrillScreen();
    void ShowOptions();
    // The player's decks follow the drill's (the Decks bar's rule).
    void DecksChanged();
    void LaunchClicked();
    void StartRun();
    void BackToDrillOptions();
    void CustomizeTray();
    void DrawDrillTray(double p);
    void PlaceTray();
    void NoteRunEnd();

    DrillFrame& RunFrame() override { return m_drill->Frame(); }
    void StoreOptions() override;
    void CloseRun() override { m_drill->Close(); }
    // The drill screen's view
    void RunStateShown() override;
    void ResultsShown(const DrillResults& results) override;
    QString TimeUpWords() override {
        return DrillTimeUpWords(m_drill->Frame(),
                                QStringLiteral("Click the answer shown on the pad to go on."));
    }
    void CloseWindow() override;
    void PeekChanged() override;
    void PadChanged() override;
    void ShowQuestion(const DepthQuestion& question) override;

    RandomEngine m_random;
    DepthDrillOptions m_options;
    AceDrillsOffered m_offered;
    std::unique_ptr<DiscardTrayDrill> m_drill;
    DrillTrayPicture m_picture;
    QPushButton* m_screenHelp = nullptr;
    DrillSizeClass m_size;
    int m_pictureWidth = 293;
    int m_pictureHeight = 448;
    bool m_drawnShown = true;
    bool m_noPhotos = false;
    double m_position = 0;
};

}  // namespace ovanta
