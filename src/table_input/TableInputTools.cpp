// The tools of the table's pop-up menus, run by name.
#include <QString>
#include <algorithm>
#include <cctype>

#include "game/Game.h"
#include "play/FullRound.h"
#include "round/StepTimers.h"
#include "shell/Services.h"
#include "shell/TableRound.h"
#include "shell/frmtable.h"
#include "table_input/TableInput.h"

namespace ovanta {

// Matches a lower-cased copy of the name, so its case does not matter here. The result tells
// whether the name was taken, not whether anything happened: mark with no marked slot still
// returns true. A bet entry out of range gives false, and an unknown name gives the dispatcher's
// own answer.
bool TableInput::RunTool(const std::string& toolName) {
    std::string name = toolName;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    TableModel& t = m_game.Table;
    const std::array<char, 17> keys = TableKeysOf(m_game.Player().KeyMap);
    const auto key = [&keys](TableKey k) {
        return static_cast<unsigned char>(keys[static_cast<std::size_t>(k)]);
    };
    // Both parts count: with no hand in progress but the Hit button open, Hit and Stand keep their
    // playing meaning instead of turning into Deal and Rebet.
    const bool dealBetween = !t.HandInProgress && !Open(ActionButton::Hit);
    if (name == "cmdhit") {
        // Between rounds the Hit tool reads "&Deal".
        if (dealBetween)
            Deal();
        else
            m_table.RunAction(ActionButton::Hit);
    } else if (name == "cmdstand") {
        if (dealBetween)
            RunTool("Rebet");
        else
            m_table.RunAction(ActionButton::Stand);
    } else if (name == "cmddouble") {
        m_table.RunAction(ActionButton::Double);
    } else if (name == "cmdsplit") {
        m_table.RunAction(ActionButton::Split);
    } else if (name == "cmdsurrender") {
        m_table.RunAction(ActionButton::Surrender);
    } else if (name == "suggest") {
        if (m_play) m_play->Play().CheckPlay(-1, 0);
    } else if (name == "play for me") {
        if (Tournament())
            m_services.Notices.ShowMessage(QStringLiteral("This feature is not valid in tournament play."));
        else
            PlayForMe();
    } else if (name == "cmdinsure") {
        KeyPress(key(TableKey::Insure));
    } else if (name == "pass") {
        KeyPress(key(TableKey::Pass));
    } else if (name == "mark") {
        if (m_markedSlot >= 0) t.SlotMarks[static_cast<std::size_t>(m_markedSlot)] = 1;
    } else if (name == "marked" || name == "keycard") {
        // Information only.
    } else if (name == "deal") {
        Deal();
    } else if (name == "rebet") {
        const bool humansTournament = Tournament() && t.HumanPlayers >= 2;
        if (RunRebet(m_round.Context(), humansTournament)) Deal();
    } else if (name.starts_with("bet") && name.size() <= 5 && name.size() >= 4) {
        // The length test leaves one or two characters after the prefix, so bet7 gives 7 and bet15
        // gives 15. Text that is no number reads as 0 and fails the range check, which also keeps
        // the index for BetFromMenu, where it is not checked again, within 0 to 14.
        const int entry = std::atoi(name.c_str() + 3);
        if (entry < 1 || entry > 15) return false;
        BetFromMenu(entry - 1);
    } else {
        // The table's commands (Pause, limits, Foul, error info...) belong to the dispatcher.
        return m_services.Tools.Open(QString::fromStdString(toolName),
                                     TableToolContext{m_table, m_game, m_services});
    }
    return true;
}

void TableInput::BetFromMenu(int entry) {
    TableModel& t = m_game.Table;
    const std::int16_t code = m_betCodes[static_cast<std::size_t>(entry)];
    if (code < 1) return;
    // The last three digits count betting units and the thousands add seats. With a unit of 10,
    // code 5 puts 50 on the first seat, 1005 also on the second and 2005 on all three, as far as
    // those seats are taken.
    const Money amount = Money::FromWhole(static_cast<std::int64_t>(code % 1000) * m_game.Player().BetUnit);
    const std::int16_t spots[] = {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third};
    for (const int s : spots) {
        if (s <= 0) continue;
        ReturnSeatBets(s);
        // A seat the entry leaves empty must not keep its old label.
        for (int h = s; h < s + 6 && h < kHandSlots; ++h)
            RedrawHand(h);
    }
    if (spots[0] > 0) PlaceMainBet(spots[0], amount);
    // The second and third seats bet too when the code is for two or three hands; their Multiple
    // Action places are not the table's.
    for (int u = 1; u < 3; ++u) {
        if (spots[u] <= 0 || code < 1000 * u) continue;
        t.Bets(2, spots[u]) += amount;
        // The bet is written straight into the table here, so the bankroll must drop by the same
        // amount.
        t.Bankroll -= amount;
        RedrawHand(spots[u]);
    }
    RedrawBankroll(-1);
    Deal();
}

}  // namespace ovanta
