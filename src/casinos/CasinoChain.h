#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "casinos/CasinoFileScan.h"

class QAbstractButton;
class QDialog;
class QWidget;

namespace ovanta {

struct PlayerStartState;
struct PlayerRecord;
struct CasinoState;
struct FormLook;
class BalloonSwitch;
class CasinoApplyFollowUp;
class Notices;
class PlayerFile;

// What the casino windows ask of the rest of the program. Each hook may stay empty.
struct CasinoChainHooks {
    // The Settings dialog, modal, showing the casino buffer's rules while ShowCasinoRules is -1
    // and opening on SettingsFolder. Empty until that dialog exists: Rules then shows nothing.
    std::function<void()> ShowSettings;
    // The online casino-conditions client, modal; it sets RuleSetChosen to -1 when it applied a game.
    std::function<void()> ShowOnlineConditions;
    // The helper's introduction of a screen beside its window.
    std::function<void(QWidget*, int)> IntroduceScreen;
    std::function<void(int)> ShowHelp;
    // Shows a dialog modally and returns when it has closed. Empty: QDialog::exec. Tests drive
    // the dialog here instead.
    std::function<void(QDialog&)> RunModal;
};

// The state and the rule-set choice shared by the chain of casino windows (Casinos dialog, maps,
// table selection, search): one per opening from the table or from User Setup.
class CasinoChain {
  public:
    CasinoChain(PlayerStartState& state, PlayerFile& players, Notices& notices, CasinoApplyFollowUp& followUp,
                std::filesystem::path programFolder, CasinoChainHooks hooks = {});

    PlayerStartState& State() { return m_state; }
    CasinoState& Casino();
    PlayerRecord& Player();
    Notices& Messages() { return m_notices; }
    const std::filesystem::path& ProgramFolder() const { return m_programFolder; }
    const CasinoChainHooks& Hooks() const { return m_hooks; }

    // The common look and the balloon switch of the windows, when the program has them.
    void SetLook(FormLook* look, BalloonSwitch* balloons);
    void Style(QWidget& window);
    void ColorBalloonButton(QAbstractButton& button);
    void ToggleBalloons(QAbstractButton& button);

    // Reads the whole casino file, counting the records in CasinoCursor; a missing or damaged
    // file is told once per chain.
    CasinoFileScan Scan(QWidget* parent);

    // Rules: the rule set shown read-only in the Settings dialog, titled with its casino; the
    // player's CasinoName, rules and CasinoNumber stay as they were.
    void ShowRules(std::int16_t recordNumber, QWidget* parent);
    // Select: the rule set applied to the player and CasinoNumber set. False when the record
    // could not be read (the player is unchanged).
    bool SelectRuleSet(std::int16_t recordNumber, QWidget* parent);
    // Cancel: the player's own rule set back in the buffer, when CasinoNumber names a record.
    void ReadBackPlayersCasino();

    void RunModal(QDialog& dialog);
    void ShowMessage(const QString& text, QWidget* parent);
    // Writes the player record (names.dat), as SavePlayer.
    void SavePlayer(QWidget* parent);
    void Introduce(QWidget* window, int screen) const;
    void Help(int topic) const;

  private:
    bool Read(std::int16_t recordNumber, QWidget* parent);

    PlayerStartState& m_state;
    PlayerFile& m_players;
    Notices& m_notices;
    CasinoApplyFollowUp& m_followUp;
    std::filesystem::path m_programFolder;
    CasinoChainHooks m_hooks;
    FormLook* m_look = nullptr;
    BalloonSwitch* m_balloons = nullptr;
    bool m_fileProblemTold = false;
};

}  // namespace ovanta
