#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/PlayerRecord.h"
#include "shell/ReportRequest.h"
#include "shuffle/CutWindowInput.h"

class QAbstractButton;
class QDialog;
class QWidget;

namespace ovanta {

class RandomEngine;
class Waits;

// What the shuffle windows ask of the rest of the program.
class ShuffleHost {
  public:
    virtual ~ShuffleHost() = default;

    virtual PlayerRecord& Player() = 0;
    // The run's one seeded engine.
    virtual RandomEngine& Random() = 0;
    virtual std::filesystem::path DataFolder() = 0;
    // Writes the player's record; a failure is shown. Memory keeps the change either way.
    virtual bool SavePlayer(QWidget* over) = 0;
    // LastShuffleNumber of the player file's header, read and written at once.
    virtual std::int32_t LastShuffleNumber() = 0;
    virtual bool WriteLastShuffleNumber(std::int32_t number, QWidget* over) = 0;

    virtual void ShowMessage(const QString& text, QWidget* over) = 0;
    // A system message box; title, Yes and No, question icon.
    virtual bool AskYesNo(const QString& title, const QString& text, QWidget* over) = 0;
    // A system message box with OK.
    virtual void Alert(const QString& text, QWidget* over) = 0;
    // The file dialogs: nothing when cancelled.
    virtual std::optional<std::filesystem::path> PickFile(const QString& title, bool save, QWidget* over) = 0;

    virtual void StyleForm(QWidget& window) = 0;
    virtual void ShowHelp(int context) = 0;
    virtual void ToggleBalloons(QAbstractButton& button, QWidget* over) = 0;
    virtual bool BalloonsOn() = 0;
    virtual bool ShowFileNames() = 0;
    virtual void HideHelper() = 0;
    virtual QString VersionText() = 0;  // "OVShuffle V2." + minor + "." + revision
    // The video editor's frame waits and pauses; none: the animation runs at once.
    virtual Waits* EditorWaits() { return nullptr; }
    // Sound effect 6, the shuffle.
    virtual void PlayShuffleSound() {}
    // The rename dialog of the strategies, for a shuffle number; empty: Rename is disabled.
    std::function<void(int number, QWidget* over)> RenameShuffle;
    // The print preview; empty: Print is disabled.
    ReportOpener Reports;
    // The table's shoe and strategy for the cut analysis; empty: a shoe of the player's decks.
    std::function<CutWindowInput()> CutAnalysisInput;
    // Shows a window modally; tests answer it instead.
    std::function<void(QDialog& window)> RunModal;
};

}  // namespace ovanta
