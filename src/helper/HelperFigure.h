#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>

#include "helper/HelperModel.h"

namespace ovanta {

class SpeechVoice;

class HelperBalloon;

// Where a click reaches the dialogs on the screen: the screen boxes of their visible, enabled
// widgets that hold no other widget, and of their title bars.
std::vector<HelperBox> DialogControlBoxes();
// The screen boxes of the shown buttons, tabs, bars, spin and combo boxes, text boxes, lists and trees
// of `window`, and of every dialog on the screen: what she and her words never cover.
std::vector<HelperBox> InputBoxesOf(const QWidget& window);
std::vector<HelperBox> DialogInputBoxes();

// Whether a window with a see-through background shows as one on `platform`. On X only a
// compositing manager blends such windows; without one they stay unpainted and can keep the
// dialogs beside them from painting, so the figure and her balloon are cut by their masks alone.
bool SeeThroughWindowsShow(const QString& platform, bool compositorRunning);
// The same for the platform and screen this program runs on.
bool SeeThroughWindowsShow();

// The helper character on the screen: our own figure from "GENA_<size>.png", a frameless window
// that plays the named gestures and speaks in a balloon (and aloud when a voice is there).
// Requests queue and run in turn, like a character's; Stop drops the queue.
class HelperFigure : public QWidget {
    Q_OBJECT

  public:
    explicit HelperFigure(QWidget* parent = nullptr);
    ~HelperFigure() override;

    // The gestures the program names, in the order of the sheet's rows.
    static const QStringList& Gestures();

    // Loads the figure's sheet; false (and the figure unchanged) when the file is missing or is not
    // a sheet of seven gestures.
    bool Load(const QString& sheetPath);
    int FigureSize() const { return m_size; }

    // Speaks the text, shown in the balloon unless the screen already shows it. Words come only from
    // a figure wholly on the screen: off it they are dropped unsaid. `seen` is called when they are
    // said where the user sees them.
    void Speak(const QString& text, bool balloon = true, std::function<void()> seen = {});
    void Play(const QString& gesture);
    void Stop();
    // Spoken words too, when a speech engine is there; the balloon shows either way.
    void SetVoice(bool on) { m_voice = on; }
    // Where the speech engine comes from; it is not the figure's own. Unset: no spoken words.
    void SetSpeech(std::function<SpeechVoice*()> source) { m_speechSource = std::move(source); }
    // The idle animation (a blink now and then) while nothing is queued.
    void SetIdle(bool on) { m_idle = on; }
    bool Idle() const { return m_idle; }

    // What the figure shows now, and every request it was given with the words dropped unsaid off
    // the screen ("Unsaid ...") (for its tests).
    QString CurrentGesture() const { return m_gesture; }
    QString BalloonText() const;
    bool BalloonShown() const;
    const QStringList& RequestLog() const { return m_requests; }
    HelperBalloon& Balloon() const { return *m_balloon; }
    // The whole figure lies on the screen (the one SetScreenSize gives).
    bool WhollyOnScreen() const;
    // Puts the balloon over the figure clear of every dialog on the screen, or of their controls
    // where the dialogs leave no room; false (and the balloon hidden) when no place is clear or the
    // figure is not wholly on the screen.
    bool PlaceBalloon();
    // The screen the balloon must stay on, as the helper sees it (the window system's when unset).
    void SetScreenSize(std::function<QSize()> size) { m_screenSize = std::move(size); }

  signals:
    // "Explain (repeat)" from the figure's menu.
    void ExplainRequested();
    void OptionsRequested();
    // One of the helper's options switched from the menu: 196 "No Voice explanations", 197 "Do not
    // display Mira during play".
    void OptionToggled(int option, bool on);
    // Options as the menu shows them; asked each time the menu opens.
    void MenuOpening();

  public:
    void SetMenuChecks(bool noVoice, bool hiddenInPlay) {
        m_noVoice = noVoice;
        m_hiddenInPlay = hiddenInPlay;
    }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void Redraw();
    struct Request {
        bool speak = false;
        QString text;
        bool balloon = true;
        std::function<void()> seen;
    };
    QSize ScreenSize() const;
    void Next();
    void Finish();
    QImage Frame(int gesture, int frame) const;

    QImage m_sheet;
    int m_size = 0;
    std::vector<QRegion> m_outlines;  // per gesture and frame, as the sheet lays them out
    int m_outlineShown = -1;
    QString m_gesture = QStringLiteral("RestPose");
    int m_frame = 0;
    std::deque<Request> m_queue;
    bool m_busy = false;
    QStringList m_requests;
    QTimer m_step;     // ends the request in progress
    QTimer m_animate;  // flips the gesture's two frames
    QTimer m_idleTimer;
    bool m_voice = true;
    bool m_idle = true;
    bool m_noVoice = false;
    bool m_hiddenInPlay = false;
    QPoint m_dragFrom;
    HelperBalloon* m_balloon = nullptr;
    std::function<QSize()> m_screenSize;
    std::function<SpeechVoice*()> m_speechSource;
    // Borrowed from the helper, which keeps it longer than any figure.
    SpeechVoice* m_speech = nullptr;
};

}  // namespace ovanta
