/*
 * Declares the host through which the shuffle windows reach the player, files, messages and sound
 * of the running program. It keeps references to the game and the services without owning them,
 * next to two optional callbacks supplied from outside.
 */
#pragma once

#include <functional>

#include "shuffle/ShuffleHost.h"

namespace ovanta {

// Forward declarations are enough because this header only refers to both types by reference.
struct Game;
struct Services;

// The shuffle windows' host over the run's Game and Services.
class ProgramShuffleHost : public ShuffleHost {
  public:
    ProgramShuffleHost(Game& game, Services& services, std::function<void()> hideHelper = {});

    PlayerRecord& Player() override;
    RandomEngine& Random() override;
    std::filesystem::path DataFolder() override;
    bool SavePlayer(QWidget* over) override;
    std::int32_t LastShuffleNumber() override;
    bool WriteLastShuffleNumber(std::int32_t number, QWidget* over) override;
    void ShowMessage(const QString& text, QWidget* over) override;
    bool AskYesNo(const QString& title, const QString& text, QWidget* over) override;
    void Alert(const QString& text, QWidget* over) override;
    std::optional<std::filesystem::path> PickFile(const QString& title, bool save, QWidget* over) override;
    void StyleForm(QWidget& window) override;
    void ShowHelp(int context) override;
    void ToggleBalloons(QAbstractButton& button, QWidget* over) override;
    bool BalloonsOn() override;
    // Tests the callback before calling it, since an empty std::function throws when called.
    bool ShowFileNames() override { return FileNamesShown && FileNamesShown(); }
    void HideHelper() override;
    QString VersionText() override;
    Waits* EditorWaits() override;
    void PlayShuffleSound() override;

    // Ctrl+T at the table: the library's nodes carry their file names. Unset: never.
    std::function<bool()> FileNamesShown;

  private:
    // The game and the services must outlive this host.
    Game& m_game;
    Services& m_services;
    std::function<void()> m_hideHelper;
};

}  // namespace ovanta
