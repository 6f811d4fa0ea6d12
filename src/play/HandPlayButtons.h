#pragma once

#include <QPointer>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "game/StartupState.h"
#include "play/HandPlay.h"

namespace ovanta {

class frmtable;
class MessageBox;

// The table window's answers to the hand's play: the odd-play question and the error boxes through
// the message box, the advice panel's colours, errs.dat through the player's companion file.
class TableHandPlayHost : public HandPlayHost {
  public:
    struct Services {
        MessageBox& Boxes;
        std::filesystem::path DataFolder;
        int PlayerNumber = 1;
        // The accuracy panel's own colours, asked at each use: the table's layout chooses them,
        // after the host is made.
        std::function<PanelColors()> NormalColors;
        std::function<void(std::int16_t)> PlaySoundEffect;
        std::function<void(const std::string&)> HelperSay;  // unset: no helper, the checker buzzes
        std::function<void(const PlayCheckTallies&)> SaveTallies;
        std::function<void()> SaveCorrectionTipShown;
        // The player whose errs.dat is written, asked at each write: the table is made before a
        // player is chosen. Unset: PlayerNumber.
        std::function<int()> CurrentPlayer;
    };
    TableHandPlayHost(frmtable& table, Services services);

    bool AskYesNo(const std::string& text, const std::string& title) override;
    void ShowMessage(const std::string& text, const std::string& title, bool critical) override;
    void HelperSay(const std::string& text) override;
    bool HelperShown() const override {
        return static_cast<bool>(m_services.HelperSay) && (!m_helperOnScreen || m_helperOnScreen());
    }
    // The helper character joins after the host is made; onScreen unset: it is always shown.
    void SetHelper(std::function<void(const std::string&)> say, std::function<bool()> onScreen) {
        m_services.HelperSay = std::move(say);
        m_helperOnScreen = std::move(onScreen);
    }
    void PlaySoundEffect(std::int16_t effect) override;
    void ColorAdvicePanel(AdvicePanel look) override;
    void SaveDecisionTallies(const PlayCheckTallies& tallies) override;
    void WriteErrorTables(const ErrorTablesRecord& tables) override;
    void SaveCorrectionTipShown() override;

    // The last errs.dat write failed: its message, else empty.
    const std::string& LastWriteError() const { return m_writeError; }

  private:
    QPointer<frmtable> m_table;
    Services m_services;
    std::function<bool()> m_helperOnScreen;
    std::string m_writeError;
};

// The control bar's Hit, Stand, Double, Split and Surrender buttons drive the hand's play.
void ConnectHandPlayButtons(frmtable& table, HandPlay& play);

}  // namespace ovanta
