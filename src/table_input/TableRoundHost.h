#pragma once

#include <QPointer>
#include <string>
#include <vector>

#include "play/TablePlay.h"
#include "round/RoundHost.h"
#include "shell/TableRound.h"
#include "table_input/TableCommands.h"

namespace ovanta {

struct Game;
struct Services;
class frmtable;
class Helper;

// The table's answers to the round, in one place: the window's notices and questions, the player's
// files, the layout's dealer and burn places, the commands' turn hand-overs, the helper character,
// the step timers and the betting between rounds. Whole when made: it makes the table's round (whose
// context holds it), the round's play and the table's commands around itself, in that order, and
// none of them asks it anything while they are made. The round's own steps never come here: the
// full round implements them (RoundSteps).
class TableRoundHost : public RoundHost {
  public:
    // `helper`: the helper character who speaks the checker's and the bet check's advice while she
    // is on the screen; none: the checker buzzes.
    TableRoundHost(Game& game, Services& services, frmtable& table, Helper* helper);
    ~TableRoundHost() override;
    TableRoundHost(const TableRoundHost&) = delete;
    TableRoundHost& operator=(const TableRoundHost&) = delete;

    TableRound& Round() { return m_round; }
    TablePlay& Play() { return m_play; }
    TableCommands& Commands() { return m_commands; }
    // The last errs.dat write failed: its message, else empty.
    const std::string& LastWriteError() const { return m_writeError; }

    void TableOpened() override;
    void BetsOpened() override;
    void BetsClosed() override;
    void HandTaken() override;
    [[nodiscard]] bool HandGivenBack() override;
    void RunBettingPhase() override;
    void ShowNotice(const std::string& text) override;
    void SavePlayer() override;
    bool Minimised() override;
    void PlaceDealerCards() override;
    void MoveDealerPlaces(DealerPlaceMove move) override;
    void BetsAccepted() override;
    void OverUnderChecked() override;
    void RefreshDealChecks() override;
    void HandOverTurn(int seat, const std::string& what) override;
    void ParkHumanBankroll() override;
    void ArmBettingTimer() override;
    bool HelperAtTable() const override;
    void HelperSpeak(const std::string& text) override;
    void HelperIdle() override;
    bool TournamentRunning() override;
    std::optional<double> LivePlayerDelay() override;
    void NoticeIgnoredEdits() override;
    void PlaceBurnCards(int count) override;
    int PickCard(const PickableCards& left) override;
    void NextBetting() override;
    std::optional<LogTimestamp> LogClock() override;
    void FillStageFacts(StageFacts& facts) override;
    bool AskYesNo(const std::string& text, const std::string& title) override;
    void ShowMessage(const std::string& text, const std::string& title, bool critical) override;
    void HelperSay(const std::string& text) override;
    bool HelperShown() const override;
    void PlaySoundEffect(std::int16_t effect) override;
    void ColorAdvicePanel(AdvicePanel look) override;
    void SaveDecisionTallies(const PlayCheckTallies& tallies) override;
    void WriteErrorTables(const ErrorTablesRecord& tables) override;
    void SaveCorrectionTipShown() override;

  private:
    Game& m_game;
    Services& m_services;
    QPointer<frmtable> m_table;
    QPointer<Helper> m_helper;
    bool m_hasHelper = false;
    std::vector<std::int16_t> m_ignoredEdits;
    std::string m_writeError;
    // Made in this order, after everything above.
    TableRound m_round;
    TablePlay m_play;
    TableCommands m_commands;
};

}  // namespace ovanta
