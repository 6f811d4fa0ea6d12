#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace ovanta {

class StrategyHost;

// What the definition wizard and its dialogs ask of the program beyond the strategy windows' host.
class DefineHost {
  public:
    virtual ~DefineHost() = default;

    virtual StrategyHost& Strategies() = 0;
    // The strategy the wizard edited last in this run (8 at start).
    virtual std::int16_t& DefineStrategyNumber() = 0;
    // Ctrl+T at the table: user strategies in the tree carry their file names.
    virtual bool ShowFileNames() = 0;
    // The number of the last user strategy handed out (names.dat).
    virtual std::int32_t& UserStrategyCounter() = 0;
    // Writes names.dat's header after the counter was raised; a failure is shown.
    virtual bool WriteNamesHeader(QWidget* over) = 0;
    virtual bool Confirm(const QString& title, const QString& text, QWidget* over) = 0;
    // "fl4.wav" as a page turns, under "Sound On".
    virtual void PlayPageSound() = 0;
    virtual int TransitionTime() = 0;
    // The helper speaks a screen's introduction again, even when it was heard before.
    virtual void ReplayIntroduction(QWidget* window, int screen) = 0;
    virtual void HideHelper() = 0;
};

}  // namespace ovanta
