#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "helper/HelperModel.h"

class QEvent;
class QWidget;

namespace ovanta {

struct PlayerRecord;
class HelperFigure;
class SpeechVoice;
class Waits;

// The helper character's operations for the whole program: the one-time introduction of each
// screen, speech, hiding and the place above realistic tables. Every operation does nothing
// while the character is missing, so the program runs the same without it.
class Helper : public QObject {
    Q_OBJECT

  public:
    struct Settings {
        // Where "GENA_<size>.png" is found.
        std::filesystem::path ProgramFolder;
        // Writes the player record (an introduction marks the screen as heard).
        std::function<void()> SavePlayer;
        // The screen's size in pixels; unset: the primary screen's.
        std::function<QSize()> ScreenSize;
        // Spoken words besides the balloon, when a voice is there.
        bool Voice = true;
        // Makes the run's one voice when she first speaks; unset: the system's synthesiser.
        std::function<std::unique_ptr<SpeechVoice>()> MakeVoice;
        // MoveGenie with the table's place, for a change of her options from her menu.
        std::function<void()> PlaceAtTable;
    };

    Helper(PlayerRecord& player, Waits& waits, Settings settings);
    ~Helper() override;

    // Loads the figure of this size and shows it; false sets HelperMissing.
    bool Load(int size);
    // Start-up's first load (212) with the "Explain (repeat)" command.
    bool LoadAtStartUp() { return Load(212); }

    void IntroduceScreen(QWidget* window, int id);
    // User Setup's first activation at start-up: the character stands left of the window and,
    // when no player exists yet, gives its introductory speeches. True when it spoke them.
    bool GreetBeside(QWidget& window, bool firstUse);
    void HelperSay(const std::string& text);
    void HideHelper();
    // Above the table window's frame on realistic tables, off screen otherwise.
    void MoveGenie(const QRect& tableFrame, int sizeClass, bool startingUp);
    // MoveGenie with the table's place (set once the table is known).
    void SetPlaceAtTable(std::function<void()> place) { m_settings.PlaceAtTable = std::move(place); }
    // A caller that has just shown the character (User Setup, the strategy wizards).
    void MarkJustShown() { m_state.State[0] = -1; }
    // The table window was resized: "Explain (repeat)" has nothing to repeat.
    void ForgetLastScreen() { m_state.State[1] = 0; }
    // Gestures and speech as the Quick Start Wizard gives them; nothing while missing.
    void Play(const char* gesture);
    void Speak(const std::string& text);
    // The text is on the screen already (the Quick Start Wizard's panel): spoken, no balloon.
    void SpeakShownText(const std::string& text);
    void Stop();
    void SetIdle(bool on);
    // Raised over a window just raised over her, where no window manager keeps her on top.
    void StayOnTop();
    // The Quick Start Wizard at `wizard` (its frame, on the screen) is "just below" her: brought on the
    // screen above it when she stands off the screen.
    void StandOver(const QRect& wizard);

    // For windows that take an introducer: IntroduceScreen with that window.
    std::function<void(int)> IntroducerFor(QWidget* window);

    bool Missing() const { return m_state.Missing; }
    // Wholly on the screen: where the user sees her and her words.
    bool OnScreen() const;
    const HelperState& State() const { return m_state; }
    HelperFigure* Figure() const { return m_figure.get(); }
    // The one voice of the run, made on first use.
    SpeechVoice* Speech();

  signals:
    // "Explain (repeat)" was picked from the character's menu.
    void ExplainRequested();
    // "Options" was picked: the Settings dialog on the helper's folder.
    void OptionsRequested();

  protected:
    // Dialogs shown, moved or resized: the figure steps out of their way.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QSize ScreenSize() const;
    // Moves the figure clear of every dialog on the screen, `first` (or the active modal) the one it
    // stands beside; off screen when no place is clear.
    void KeepClear(const QWidget* first = nullptr);
    void PlaceBeside(const QWidget& window);
    // The figure at (x, y), or the nearest place that keeps it whole on the screen, over the windows.
    void MoveOnScreen(int x, int y);
    // The figure belongs to the modal dialog in front, so that the dialog does not block her.
    void FollowModal();
    // The screen's introduction spoken about `about` (none: no window of its own); it counts as heard
    // once said where the user sees her.
    void SpeakIntroduction(const IntroductionPlan& plan, QWidget* about);

    PlayerRecord& m_player;
    Waits& m_waits;
    Settings m_settings;
    HelperState m_state;
    // Before the figure: the figure borrows it, and goes first.
    std::unique_ptr<SpeechVoice> m_speech;
    std::unique_ptr<HelperFigure> m_figure;
    QPointer<QWidget> m_lastWindow;
    // The window her words now are about: they stop when it goes.
    QPointer<QWidget> m_wordsAbout;
    bool m_clearPending = false;
    bool m_balloonPending = false;
    // An introduction waiting for its dialog to show: that dialog, or (none yet) the next to show.
    struct PendingIntroduction {
        bool Waiting = false;
        QPointer<QWidget> Window;
        IntroductionPlan Plan;
    };
    PendingIntroduction m_pending;
    int m_pendingSerial = 0;
};

}  // namespace ovanta
