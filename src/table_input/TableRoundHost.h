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
// the step timers and the betting between rounds. Made before the round (whose context holds it);
// the program attaches the table's parts made after it before any round is dealt. The round's own
// steps never come here: the full round implements them (RoundSteps).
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
    TableRound* m_round = nullptr;
    TablePlay* m_play = nullptr;
    TableCommands* m_commands = nullptr;
    QPointer<Helper> m_helper;
    bool m_hasHelper = false;
    std::vector<std::int16_t> m_ignoredEdits;
    std::string m_writeError;
};

}  // namespace ovanta
