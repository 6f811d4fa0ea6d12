#pragma once

#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "round/RoundHost.h"

namespace ovanta {

struct Game;
struct Services;
class frmtable;
class Helper;
class TableCommands;
class TablePlay;
class TableRound;

// The table's answers to the round, in one place: the window's notices and questions, the player's
// files, the layout's dealer and burn places, the commands' turn hand-overs, the helper character,
// and the round's own steps forwarded to the full round. Made before the round (whose context holds
// it); the program attaches the parts made after it before any round is dealt.
class TableRoundHost final : public RoundHost {
  public:
    TableRoundHost(Game& game, Services& services, frmtable& table);

    void Attach(TableRound& round, TablePlay& play);
    void AttachCommands(TableCommands& commands);
    // The helper character speaks the checker's and the bet check's advice while it is on the
    // screen; none: the checker buzzes.
    void AttachHelper(Helper* helper);
    // The last errs.dat write failed: its message, else empty.
    const std::string& LastWriteError() const { return m_writeError; }

    // Tests look in at two steps of the real program: the deal's last look before its cards (after
    // the Over/Under check) and every hand-over of the table to a human seat.
    std::function<void()> AfterOverUnderCheck;
    std::function<void(int seat, const std::string& what)> HandedOver;

    void RunBettingPhase() override;
    void PlayOutRound() override;
    MissedErrorReport TakeMissedDealerError() override;
    bool ExposeHeldCards(int slot, const std::string& marks) override;
    void ShowNotice(const std::string& text) override;
    void SavePlayer() override;
    bool CheckNoInsurance(int hand) override;
    bool Minimised() override;
    bool SideBetResults() override;
    void PlaceDealerCards() override;
    void MoveDealerPlaces(DealerPlaceMove move) override;
    BetCheckEnd CheckBetStrategy() override;
    bool CheckOverUnder() override;
    void RefreshDealChecks() override;
    void HandOverTurn(int seat, const std::string& what) override;
    void ParkHumanBankroll() override;
    void WaitForPlayers(double seconds) override;
    void StepRound() override;
    void ArmBettingTimer() override;
    bool ShuffleForFreshTable() override;
    void DealBackCountCards() override;
    bool HelperAtTable() const override;
    void HelperSpeak(const std::string& text) override;
    bool TournamentRunning() override;
    std::optional<double> LivePlayerDelay() override;
    void NoticeIgnoredEdits() override;
    void PlaceBurnCards(int count) override;
    int PickCard(const PickableCards& left) override;
    void ForgetPlayError() override;
    void FinishHand() override;
    bool SplitHand() override;
    bool SettleSurrender(int hand) override;
    void WaitForBustOut(double seconds) override;
    int DecideComputerPlay(int hand, bool firstDecision) override;
    void RoundEnded() override;
    void NextBetting() override;
    std::optional<LogTimestamp> LogClock() override;
    void FillStageFacts(StageFacts& facts) override;
    void ContinuePlayOut() override;
    bool SettleHandResult(const std::string& result, int hand) override;
    bool SettleSpecialSevens(int hand) override;
    void ArmStepTimer() override;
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
    TableRound* m_round = nullptr;
    TablePlay* m_play = nullptr;
    TableCommands* m_commands = nullptr;
    QPointer<Helper> m_helper;
    bool m_hasHelper = false;
    std::vector<std::int16_t> m_ignoredEdits;
    std::string m_writeError;
};

}  // namespace ovanta
