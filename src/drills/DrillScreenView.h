#pragma once

#include <QDialog>
#include <QFrame>
#include <QPointF>
#include <QRectF>
#include <array>
#include <functional>
#include <vector>

#include "drills/DrillFrame.h"
#include "drills/DrillResultsCountUp.h"
#include "drills/DrillWidgets.h"

class QLabel;
class QLCDNumber;
class QPushButton;
class QTimer;

namespace ovanta {

struct DrillsHost;
class Waits;

// A half dial of the results page: the needle from 0 to the maximum.
class DrillGauge : public QWidget {
  public:
    DrillGauge(const QString& caption, QWidget* parent = nullptr);
    void SetMaximum(double maximum);
    void SetValue(double value);
    double Value() const { return m_value; }
    double Maximum() const { return m_maximum; }
    // The scale ends and the caption lie under the dial, on the page: they take the page's text
    // colour.
    void SetTextColor(const QColor& color);
    // Where the dial and the boxes of its texts (the scale's ends and the caption) lie.
    struct Places {
        QPointF Centre;
        double Radius = 0;
        QRectF Low, High, Caption;
    };
    Places TextPlaces() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_caption;
    QColor m_text = Qt::black;
    double m_maximum = 100;
    double m_value = 0;
};

// The results page every drill screen shows after a run: an optional line of text, the four
// counters (Rounds, Accuracy, Rating, Speed), the accuracy and speed gauges and "&Next Drill".
class DrillResultsPage : public QFrame {
  public:
    DrillResultsPage(const QColor& back, bool withText, QWidget* parent = nullptr);

    QLabel* Text = nullptr;  // none unless asked for
    std::array<QLCDNumber*, 4> Leds{};
    DrillGauge* AccuracyGauge = nullptr;
    DrillGauge* SpeedGauge = nullptr;
    QPushButton* NextDrill = nullptr;

    // Smaller displays and gauges and a wrapped text line, for a page beside an option page.
    void MakeCompact();
    void ShowFrame(const ResultsCountUpFrame& frame);
    // Counts the page up to the run's figures with a short pause after each step; stops early
    // (leaving the final figures) when `stop` says so after a pause.
    void CountUp(const DrillResults& results, Waits& waits, const std::function<bool()>& stop);
};

// The countdown display over the drill area (red digits on black).
QLCDNumber* MakeDrillStartClock(QWidget* area);

// The drill screen's widgets that the frame's calls update, filled by the window as it builds.
struct DrillScreenParts {
    QDialog* Window = nullptr;
    DrillsHost* Host = nullptr;
    QLCDNumber* StartClock = nullptr;
    DrillGauges Gauges;
    DrillResultsPage* Results = nullptr;
    // One Start button reads "&Stop" during a run, unless the screen has a Stop button of its own.
    QPushButton* Start = nullptr;
    QPushButton* Stop = nullptr;
    QPushButton* Exit = nullptr;
    // Disabled while a run is on (the timer modes, bars that rebuild the shoe).
    std::vector<QWidget*> LockedDuringRun;
    // The speed panel's two spaces go after the number instead of before it.
    bool SpeedGapAfter = false;
    // Whether the screen last showed a run going on.
    bool RunShown = false;
    // The note over the drill area on a question whose time ran out.
    QLabel* TimeUpLabel = nullptr;
};

void ShowDrillCountdown(const DrillScreenParts& s, int value);
// The shared part of a run-state change. A run that starts moves the helper character aside and
// marks the tape with the time of day.
void ShowDrillRunState(DrillScreenParts& s, const DrillFrame& frame);
void ShowDrillClock(const DrillScreenParts& s, const DrillFrame& frame);
void ShowDrillAccuracy(const DrillScreenParts& s, const DrillFrame& frame);
// The results page over the drill area: laid out, shown, then counted up.
void ShowDrillResults(const DrillScreenParts& s, DrillFrame& frame, const std::function<void()>& layOut);
// The note on a timed-out question: `words` across the top of the drill area, or hidden when
// there are none.
void ShowDrillTimeUp(const DrillScreenParts& s, const QString& words);
// What the note says by default: the round counted wrong (or not), and what the run waits for.
QString DrillTimeUpWords(const DrillFrame& frame, const QString& waitsFor);
void CloseDrillWindowSoon(const DrillScreenParts& s);
void PlayDrillSound(const DrillScreenParts& s, int effect);
void TellDrillAppendFailed(const DrillScreenParts& s, const PlayerFileStatus& status);
// "&Reset Stats" of every drill window: the "Reset Confirm" question about `drills` (as "Counting
// Drills"), then the kind's record cleared; without an answer nothing changes.
void ResetDrillStatsAsked(DrillsHost& host, DrillKind kind, const QString& drills);

// The once-a-second timer of a run: the clock and the tape.
QTimer* MakeDrillClockTimer(QObject& owner, std::function<DrillFrame&()> frame, DrillTape* tape);

// The frame's window side that every drill screen shares. View is DrillFrameView or a drill's
// own extension of it; the window fills Screen and adds its own parts through the two hooks.
template <class View = DrillFrameView>
class DrillScreenView : public View {
  protected:
    DrillScreenParts Screen;

    virtual DrillFrame& ScreenFrame() = 0;
    // Places the drill screen's widgets (the results page included).
    virtual void LayOutScreen() = 0;
    // The window's own part of a run-state change, after the shared part.
    virtual void RunStateShown() {}
    // The window's own part of the results (texts, buttons), before the page shows.
    virtual void ResultsShown(const DrillResults& /*results*/) {}
    // The note on a timed-out question; empty where the window says it otherwise.
    virtual QString TimeUpWords() {
        return DrillTimeUpWords(ScreenFrame(), QStringLiteral("Click the answer shown to go on."));
    }

    QTimer* MakeClockTimer() {
        return MakeDrillClockTimer(
            *Screen.Window, [this]() -> DrillFrame& { return ScreenFrame(); }, Screen.Gauges.Tape);
    }

    void ShowCountdown(int value) override { ShowDrillCountdown(Screen, value); }
    void HideCountdown() override { ShowDrillCountdown(Screen, -1); }
    void RunStateChanged() override {
        ShowDrillRunState(Screen, ScreenFrame());
        RunStateShown();
    }
    void ClockChanged() override { ShowDrillClock(Screen, ScreenFrame()); }
    void AccuracyChanged() override { ShowDrillAccuracy(Screen, ScreenFrame()); }
    void ShowResults() override {
        ResultsShown(ScreenFrame().Results());
        ShowDrillResults(Screen, ScreenFrame(), [this] { LayOutScreen(); });
    }
    void CloseWindow() override { CloseDrillWindowSoon(Screen); }
    void PlaySound(int effect) override { PlayDrillSound(Screen, effect); }
    void AppendFailed(const PlayerFileStatus& status) override { TellDrillAppendFailed(Screen, status); }
    void TimeUpChanged() override { ShowDrillTimeUp(Screen, TimeUpWords()); }
};

}  // namespace ovanta
