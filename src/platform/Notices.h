#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "base/Clock.h"
#include "platform/MessageBox.h"
#include "platform/SoundEffects.h"

namespace ovanta {

// The program's notices: ShowMessage (also called Inform) shows a text in the notice box of the
// MessageBox facade and drops an immediate repeat of the same text, so that one user action that
// reaches the same report twice shows it once.
class Notices {
  public:
    // A repeat of the last text is dropped when it comes sooner than this after that box closed.
    static constexpr std::chrono::milliseconds kRepeatWindow{400};

    explicit Notices(MessageBox& boxes, const Clock& clock = SystemClock())
        : m_boxes(boxes), m_clock(clock) {}

    // The drip played as a box opens (under option 100 only). Unset: silent.
    void SetSounds(SoundEffects* sounds) { m_sounds = sounds; }

    // Returns when the box was closed, or at once when the text is dropped as a repeat or a box is
    // already open (a notice asked for from inside an open box is not shown).
    // The box is centred over `parent` when given (see MessageBox).
    void ShowMessage(const QString& text, QWidget* parent = nullptr);
    void Inform(const QString& text, QWidget* parent = nullptr) { ShowMessage(text, parent); }

    // The system message box, for questions and titled input errors.
    MessageBox& Boxes() const { return m_boxes; }

    const QString& MessageText() const { return m_messageText; }
    bool BoxOpen() const { return m_boxOpen; }

  private:
    MessageBox& m_boxes;
    const Clock& m_clock;
    SoundEffects* m_sounds = nullptr;
    QString m_messageText;
    std::optional<Clock::SteadyPoint> m_messageClosedAt;
    bool m_boxOpen = false;
};

}  // namespace ovanta
