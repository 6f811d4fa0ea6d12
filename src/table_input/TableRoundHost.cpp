#include "table_input/TableRoundHost.h"

#include <algorithm>

#include "base/Clock.h"
#include "engine/DecisionTallies.h"
#include "engine/OptionNumbers.h"
#include "engine/PlayerCompanionFiles.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "helper/Helper.h"
#include "layout/CardPlaces.h"
#include "platform/MessageBox.h"
#include "play/PlayCheck.h"
#include "play/TablePlay.h"
#include "round/HandLog.h"
#include "round/RoundGuards.h"
#include "shell/Services.h"
#include "shell/TableRound.h"
#include "shell/frmtable.h"
#include "table_input/TableCommands.h"

namespace ovanta {

namespace {
constexpr std::uint32_t kRed = 0x0000FF;  // 0xBBGGRR
constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr std::uint32_t kBlack = 0x000000;

void ReportSave(Services& services, const PlayerFileStatus& saved) {
    if (!saved.Ok) services.Notices.ShowMessage(QString::fromStdString(saved.Message));
}
}  // namespace

TableRoundHost::TableRoundHost(Game& game, Services& services, frmtable& table, Helper* helper)
    : m_game(game),
      m_services(services),
      m_table(&table),
      m_helper(helper),
      m_hasHelper(helper != nullptr),
      m_round(game, services, table, *this),
      m_play(game, services, table, m_round),
      m_commands(game, services, table, m_round, m_play.Between()) {}

TableRoundHost::~TableRoundHost() = default;

void TableRoundHost::TableOpened() {
    m_play.Between().TableOpened();
}

void TableRoundHost::BetsOpened() {
    m_play.Between().BetsOpened();
}

void TableRoundHost::BetsClosed() {
    m_play.Between().BetsClosed();
}

void TableRoundHost::HandTaken() {
    m_play.Between().HandTaken();
}

bool TableRoundHost::HandGivenBack() {
    const TableModel& t = m_game.Table;
    // A held change carried out here may shuffle and open the betting: the deal that gave the hand
    // back is over then.
    const RoundEpochCheck epoch(t);
    m_play.Between().HandGivenBack(m_commands);
    return !t.TableClosed && !epoch.MovedOn();
}

void TableRoundHost::RunBettingPhase() {
    m_round.RunBetting();
}

void TableRoundHost::ShowNotice(const std::string& text) {
    m_services.Notices.ShowMessage(QString::fromStdString(text));
}

void TableRoundHost::SavePlayer() {
    // The deal's bookkeeping saves the session figures it counted into the player's record.
    if (m_game.PlayerNumber() <= 0) return;
    ReportSave(m_services, ovanta::SavePlayer(m_services.Players, m_game.Player(), m_game.PlayerNumber()));
}

bool TableRoundHost::Minimised() {
    return m_table && m_table->isMinimized();
}

void TableRoundHost::PlaceDealerCards() {
    // Counter's Nightmare draws the dealing habits anew before the dealer's places are set.
    m_commands.VaryDealingStyle();
    // The dealer's cards go to the template places unless they are laid left to right; under
    // Double Exposure at the top the first two take the wide places.
    TableLayout& layout = m_game.Layout;
    const OptionFlags& options = m_round.Options();
    if (options.On(Opt::DealerCardsLeftToRight)) return;
    for (int k = 0; k < 5; ++k)
        layout.CardPos(k) = layout.CardPos(30 + k);
    if (options.On(Opt::DoubleExposure) && layout.DealerSide == 0) {
        layout.CardPos(1) = layout.CardPos(10);
        layout.CardPos(0) = layout.CardPos(11);
    }
}

void TableRoundHost::MoveDealerPlaces(DealerPlaceMove move) {
    MoveDealerCardPlaces(move, m_game.Layout, m_services.CardFace.DealerCardShift);
}

void TableRoundHost::BetsAccepted() {
    // The helper character rests, without idling.
    if (Helper* h = m_helper.data(); h != nullptr && !h->Missing()) {
        h->Play("RestPose");
        h->SetIdle(false);
    }
}

void TableRoundHost::OverUnderChecked() {
    // The table has nothing more to do before the deal's cards.
}

void TableRoundHost::RefreshDealChecks() {
    m_play.RefreshDealChecks();
}

void TableRoundHost::HandOverTurn(int seat, const std::string& what) {
    m_commands.HandOverTurn(seat, what);
}

void TableRoundHost::ParkHumanBankroll() {
    m_commands.ParkHumanBankroll();
}

void TableRoundHost::ArmBettingTimer() {
    m_round.ArmBettingTimer();
}

bool TableRoundHost::HelperAtTable() const {
    return m_hasHelper;
}

void TableRoundHost::HelperSpeak(const std::string& text) {
    Helper* h = m_helper.data();
    if (h != nullptr && !h->Missing()) h->Speak(text);
}

void TableRoundHost::HelperIdle() {
    if (Helper* h = m_helper.data(); h != nullptr && !h->Missing()) h->SetIdle(true);
}

bool TableRoundHost::TournamentRunning() {
    return m_round.TournamentRunning();
}

std::optional<double> TableRoundHost::LivePlayerDelay() {
    // The Settings may change the pace while the computer players bet.
    return m_game.Start.Run.PlayerDelay;
}

void TableRoundHost::NoticeIgnoredEdits() {
    // Said once for the same marks.
    const auto& edits = m_game.Player().DeckEdits;
    if (std::equal(edits.begin(), edits.end(), m_ignoredEdits.begin(), m_ignoredEdits.end())) return;
    m_ignoredEdits.assign(edits.begin(), edits.end());
    const auto decks = static_cast<std::ptrdiff_t>(std::clamp<int>(m_game.Table.DecksInPlay, 1, 8));
    const auto out =
        std::count_if(edits.begin(), edits.begin() + decks * 52, [](std::int16_t m) { return m != 0; });
    m_services.Notices.ShowMessage(
        QStringLiteral("The %1 cards taken out in the deck editor would leave less than "
                       "half of the shoe, so this shoe is dealt with all of its cards.")
            .arg(out),
        m_table);
}

void TableRoundHost::PlaceBurnCards(int count) {
    ovanta::PlaceBurnCards(count, m_round.Options().On(Opt::HeadOn), m_game.Layout);
}

int TableRoundHost::PickCard(const PickableCards& left) {
    return m_play.PickCard(left);
}

void TableRoundHost::NextBetting() {
    // The time between rounds has one owner; the commands carry out the change it held.
    m_play.Between().RoundEnded(m_commands);
}

std::optional<LogTimestamp> TableRoundHost::LogClock() {
    const LocalTime now = SystemClock().LocalNow();
    return LogTimestamp{now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second};
}

// The hand's Log row carries the checker's figures and the counts at the deal.
void TableRoundHost::FillStageFacts(StageFacts& facts) {
    const PlayCheckTallies& tallies = m_game.WorkingTallies;
    for (std::size_t i = 0; i < facts.WorkingTallies.size(); ++i)
        facts.WorkingTallies[i] = {tallies.SessionTallies[i][0], tallies.SessionTallies[i][1]};
    // What the error-rate panel shows: 100% until a decision was counted.
    facts.PlayAccuracy =
        PlayAccuracyPercent(tallies.SessionTotals[0], tallies.SessionTotals[1]).value_or(100);
    facts.DealRunningCount = m_game.Table.DealRunningCount;
    facts.DealTrueCount = m_game.Table.DealTrueCount;
}

bool TableRoundHost::AskYesNo(const std::string& text, const std::string& title) {
    // No is the default: an Enter pressed on the way to the next key never takes the odd play.
    return m_services.Messages.Ask(QString::fromStdString(title), QString::fromStdString(text),
                                   MessageBox::Buttons::YesNo, MessageBox::Icon::Question, m_table,
                                   MessageBox::Answer::No) == MessageBox::Answer::Yes;
}

void TableRoundHost::ShowMessage(const std::string& text, const std::string& title, bool critical) {
    if (title.empty() && !critical) {
        m_services.Messages.NoticeBox(QString::fromStdString(text), m_table);
        return;
    }
    m_services.Messages.Ask(QString::fromStdString(title), QString::fromStdString(text),
                            MessageBox::Buttons::Ok,
                            critical ? MessageBox::Icon::Critical : MessageBox::Icon::None, m_table);
}

void TableRoundHost::HelperSay(const std::string& text) {
    if (Helper* h = m_helper.data()) h->HelperSay(text);
}

bool TableRoundHost::HelperShown() const {
    if (!m_hasHelper) return false;
    const Helper* h = m_helper.data();  // read the guard once
    return h != nullptr && !h->Missing() && h->OnScreen();
}

void TableRoundHost::PlaySoundEffect(std::int16_t effect) {
    // The checker's buzz and the odd play's groan.
    m_services.Effects.PlaySoundEffect(effect);
}

void TableRoundHost::ColorAdvicePanel(AdvicePanel look) {
    if (!m_table) return;
    switch (look) {
        case AdvicePanel::Unchanged:
            return;
        case AdvicePanel::Normal: {
            // The accuracy panel's own colours: the table's layout chooses them.
            const PanelColors own = m_game.ErrorPanelColors();
            m_table->ShowAccuracyPanel(0, own.Back, own.Fore, nullptr);
            return;
        }
        case AdvicePanel::Error:
            m_table->ShowAccuracyPanel(0, kRed, kBlack, nullptr);
            return;
        case AdvicePanel::CloseCall:
            m_table->ShowAccuracyPanel(0, kYellow, kBlack, nullptr);
            return;
    }
}

void TableRoundHost::SaveDecisionTallies(const PlayCheckTallies& tallies) {
    // Every counted decision goes into the player's record at once, so a restart reads the figures
    // the table showed.
    m_game.WorkingTallies = tallies;
    if (m_game.PlayerNumber() <= 0) return;
    ReportSave(m_services, ovanta::SaveDecisionTallies(tallies, m_game.Player(), m_services.Players,
                                                       m_game.PlayerNumber()));
}

void TableRoundHost::WriteErrorTables(const ErrorTablesRecord& tables) {
    // The player whose errs.dat is written is asked at each write: the table is made before a
    // player is chosen.
    const PlayerFileStatus status =
        CompanionFiles::WriteErrorTables(m_services.DataFolder, m_game.PlayerNumber(), tables);
    // A failure is told once, not at every checked play; again only after a write went through. A
    // damaged file kept aside before the write is told as well.
    const bool toldBefore = !m_writeError.empty();
    m_writeError = status.Ok ? std::string() : status.Message;
    if (!status.Message.empty() && (status.Ok || !toldBefore))
        m_services.Notices.ShowMessage(QString::fromStdString(status.Message));
}

void TableRoundHost::SaveCorrectionTipShown() {
    // The play-correction tip is shown once per player.
    m_game.Player().CorrectionHintShown.Assign("Y");
    ReportSave(m_services, ovanta::SavePlayer(m_services.Players, m_game.Player(), m_game.PlayerNumber()));
}

}  // namespace ovanta
