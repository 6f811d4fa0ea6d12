#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "drills/DiscardTrayDrill.h"
#include "drills/DrillLayout.h"
#include "drills/DrillScreenView.h"
#include "drills/DrillTrayPicture.h"
#include "drills/DrillWidgets.h"
#include "drills/DrillsHost.h"
#include "shell/ReportRequest.h"

class QFrame;
class QLabel;
class QLCDNumber;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSplitter;
class QStackedWidget;
class QTimer;

namespace ovanta {

class DepthPadView;
class DrillClockDial;
class DrillTape;
class TrayPictureView;
class frmcust;

// "Discard Tray Drills": the option page, then the drill screen with the tray picture, the answer
// pad, the clock and the results. The run is the DiscardTrayDrill; this window shows it.
class frmdepth : public QDialog, public DrillGaugeFields, private DrillScreenView<DiscardTrayView> {
    Q_OBJECT
  public:
    frmdepth(DrillsHost& host, QWidget* parent = nullptr);
    ~frmdepth() override;

    DiscardTrayDrill& Drill() { return *m_drill; }
    const DepthDrillOptions& Options() const { return m_options; }
    void DoResizeF();
    void DoSize();
    const DrillSizeClass& SizeClass() const { return m_size; }
    void done(int result) override;
    DiscardTrayDrillSnapshot TraySnapshot() const;
    // The tray picture as last drawn.
    const QImage& TrayShown() const;

    // Message boxes ("Input Error", "Reset Confirm"); tests answer them.
    std::function<void(const QString& title, const QString& text)> Warn;
    std::function<bool(const QString& title, const QString& text)> Ask;
    // Tests reach into the tray look dialog while it is open.
    std::function<void(frmcust&)> TrayDialogShown;

    // Option page.
    QStackedWidget* Pages = nullptr;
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
    QPushButton* ResetStats = nullptr;
    QPushButton* Launch = nullptr;
    QPushButton* ExitOptions = nullptr;
    // Drill screen.
    QSplitter* Splitter = nullptr;
    QWidget* Controls = nullptr;
    QWidget* DrillArea = nullptr;
    QPushButton* PauseButton = nullptr;
    QPushButton* ExitDrill = nullptr;
    QPushButton* Start = nullptr;
    QPushButton* Stop = nullptr;
    QPushButton* Print = nullptr;
    QFrame* picBox = nullptr;
    TrayPictureView* destpic = nullptr;
    QFrame* PadPanel = nullptr;
    DepthPadView* Pad = nullptr;
    QLabel* pnlCount = nullptr;
    QLCDNumber* StartClock = nullptr;
    QFrame* Results = nullptr;
    std::array<QLCDNumber*, 4> ResultLeds{};  // Rounds, Accuracy, Rating, Speed
    QPushButton* NextDrill = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* BuildOptionPage();
    QWidget* BuildDrillScreen();
    void ShowOptions();
    void LaunchClicked();
    void StartRun();
    void BackToDrillOptions();
    void CustomizeTray();
    void DrawDrillTray(double p);
    void PlaceTray();
    void NoteRunEnd();
    void Store();

    // The drill screen's view
    DrillFrame& ScreenFrame() override { return m_drill->Frame(); }
    void LayOutScreen() override { DoResizeF(); }
    void RunStateShown() override;
    void ResultsShown(const DrillResults& results) override;
    void CloseWindow() override;
    void PeekChanged() override;
    void PadChanged() override;
    void ShowQuestion(const DepthQuestion& question) override;

    DrillsHost& m_host;
    std::unique_ptr<DrillWaiter> m_waiter;
    RandomEngine m_random;
    DepthDrillOptions m_options;
    AceDrillsOffered m_offered;
    std::unique_ptr<DiscardTrayDrill> m_drill;
    DrillTrayPicture m_picture;
    QTimer* m_timer = nullptr;
    QPushButton* m_screenHelp = nullptr;
    DrillSizeClass m_size;
    int m_pictureWidth = 293;
    int m_pictureHeight = 448;
    bool m_drawnShown = true;
    bool m_noPhotos = false;
    double m_position = 0;
    bool m_stored = false;
};

}  // namespace ovanta
