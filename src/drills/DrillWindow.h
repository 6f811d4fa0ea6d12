#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include "drills/DrillFrame.h"
#include "drills/DrillOptions.h"
#include "drills/DrillScreenView.h"
#include "drills/DrillStats.h"
#include "drills/DrillWidgets.h"
#include "drills/DrillsHost.h"

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QLabel;
class QLCDNumber;
class QPushButton;
class QSlider;
class QSplitter;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace ovanta {

class DrillResultsPage;
class DrillNumberBox;
struct DrillScreenParts;
struct DrillsHost;
class frmcust;

// The window every drill runs in: the option page's common buttons (the reset question among
// them), the drill screen's splitter with the control pane and its gauges, the drill area with
// the countdown and the results page, going back to the options, closing (open loops end first,
// the options are stored once), keys (Esc as the Exit on show, never during a run) and the
// minimise note.
class DrillWindow : public QDialog, public DrillGaugeFields {
  public:
    ~DrillWindow() override;

    void done(int result) override;
    // Lays the drill screen out (the splitter moved, the window resized on the drill screen).
    virtual void DoResizeF() {}

    QStackedWidget* Pages = nullptr;
    QPushButton* Launch = nullptr;
    QPushButton* ExitOptions = nullptr;
    QPushButton* ResetStats = nullptr;
    QSplitter* Splitter = nullptr;
    QWidget* Controls = nullptr;
    QWidget* DrillArea = nullptr;
    QFrame* BigFrame = nullptr;
    QFrame* Results = nullptr;
    std::array<QLCDNumber*, 4> ResultLeds{};  // Rounds, Accuracy, Rating, Speed
    QPushButton* NextDrill = nullptr;
    QLCDNumber* StartClock = nullptr;
    // The drill screen's run buttons; Stop and Pause only where the drill has them.
    QPushButton* Start = nullptr;
    QPushButton* ExitDrill = nullptr;
    QPushButton* Stop = nullptr;
    QPushButton* Pause = nullptr;
    // Tests reach into the tray look dialog while it is open.
    std::function<void(frmcust&)> TrayDialogShown;

  protected:
    DrillWindow(DrillsHost& host, const QString& name, const QString& title, QWidget* parent);

    virtual DrillFrame& RunFrame() = 0;
    // Writes the option page into the player's record; called once, as the window closes.
    virtual void StoreOptions() = 0;
    // Ends the run of a window that closes.
    virtual void CloseRun() { RunFrame().Close(); }
    // The topic of the help buttons; the run's help context unless the window says otherwise.
    virtual int HelpTopic() { return RunFrame().HelpContext(); }
    // A key of the run (an answer); true when it was taken.
    virtual bool RunKey(QKeyEvent& /*event*/) { return false; }

    // Files the frame's finished runs in the player's drill statistics; with `script` the frame
    // also reports to the test script that runs the window.
    void FileRuns(DrillFrame& frame, bool script = true);
    // What the counting and full-table drills take from the player and the table.
    template <class Setup>
    void TableDrillSetup(Setup& setup) const;

    // An empty option page in the window's colour.
    QWidget* OptionPage();
    // Shows the drill screen with the results put away.
    void ShowDrillScreen();
    // The window takes the screen's free area for a run, also where no window manager maximises
    // it (headless runs keep their size).
    void MaximiseForRun();
    // The counters at 0, the seconds in white, the speed blank.
    void ClearDisplays();
    // The number box under a bar of the option page.
    static QLabel* NumberBox();
    // The Customize Discard Tray dialog on the drills' tray for `decks` decks.
    void CustomizeDrillTray(int decks);
    // A drill's Decks bar is the player's: the player's Decks take its value and the playing
    // strategy is loaded again for them. Run by the window's load and by every change of the bar;
    // the player's decks from before come back when the drills close.
    const StrategyState& SetPlayerDecks(int decks);
    // The rounds typed in an Auto box (empty reads as 50); none, with the "Input Error" said and
    // the focus in the box, when it is not a number.
    std::optional<int> ReadAutoRounds(QLineEdit& box,
                                      const std::function<void(const QString&, const QString&)>& warn);

    // The option page with the window's background, and its pages stack over the whole window.
    void MakePages(QWidget* optionPage, QWidget* drillScreen, const QColor& back);
    // "&Reset Stats", "&Launch", "E&xit" and help after the window's own buttons `first`.
    QHBoxLayout* OptionButtons(DrillKind kind, const QString& drills,
                               std::initializer_list<QPushButton*> first = {});
    // A page shown at its own size in the middle of the window.
    static QWidget* Centred(QWidget* page);
    // The splitter and its control pane with the gauges; the pane's column comes back.
    QVBoxLayout* ControlPane(const QColor& back, int clockSize);
    static QPushButton* Button(const QString& caption, const QString& name = {});
    // The caption panel over a pane.
    static QLabel* TitlePanel(const QString& caption);
    // Two rows of two buttons.
    static QGridLayout* ButtonGrid(QPushButton* a, QPushButton* b, QPushButton* c, QPushButton* d);
    // "S&top", "E&xit", "&Start" and "&Pause" in two rows.
    QGridLayout* PausingButtons();
    // The help button of a page: the run's help context.
    QPushButton* HelpButton();
    // The drill area with its background and, unless told otherwise, the picture's frame.
    void MakeDrillArea(const QColor& back, bool withFrame = true);
    // The results page and the countdown over the drill area, and the screen's shared parts.
    DrillResultsPage* MakeResults(DrillScreenParts& screen, const QColor& back, bool withText);
    // Both panes into the splitter, the control pane `controlsWidth` wide; a move lays out.
    void JoinPanes(int controlsWidth);
    // Back to the option page: the clock off, the counters cleared, the results hidden.
    void ShowOptionPage();
    // A vertical bar of the option page with its caption above and its number box below.
    static QLabel* Bar(QGridLayout& layout, int column, const QString& caption, int lo, int hi,
                       QSlider*& slider, DrillNumberBox*& box);

    // "&Next Drill" shows on the results page whenever the player asks for intermediate
    // results, in a script step or not.
    bool NextDrillWanted() const;
    // A notice through the program's notice box.
    void Say(const QString& text);

    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    DrillsHost& m_host;
    std::unique_ptr<DrillWaiter> m_waiter;
    QTimer* m_timer = nullptr;

  private:
    DrillGauges m_gauges;
    bool m_stored = false;
    // The program's waits already open when the drill opened (the table's, when the drills were
    // entered during one): they unwind only after the drill has closed.
    int m_waitsBelow = 0;
};

template <class Setup>
void DrillWindow::TableDrillSetup(Setup& setup) const {
    const PlayerRecord& record = *m_host.Player;
    setup.General = LoadGeneralDrillOptions(record);
    for (std::size_t k = 5; k <= 10; ++k)
        setup.CustomKeys.push_back(record.DrillKeys.At(k));
    setup.Strategy = m_host.Strategy;
    setup.Player = record;
    setup.Table = m_host.CountIn;
    setup.SevenAndHalf = m_host.SevenAndHalf;
}

// A drill window showing the frame's calls through the drill's view (`View`, the frame's view or
// a drill's extension of it).
template <class View = DrillFrameView>
class DrillScreenWindow : public DrillWindow, protected DrillScreenView<View> {
  protected:
    using DrillWindow::DrillWindow;
    DrillFrame& ScreenFrame() override { return RunFrame(); }
    void LayOutScreen() override { DoResizeF(); }
};

}  // namespace ovanta
