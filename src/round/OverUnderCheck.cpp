/*
 * Checks the over/under bets of the human seats against the count, tallies the outcome and shows
 * it on the error panel. RunOverUnderCheck drives it: find the first error, save the tallies,
 * pause on the error, save again, then show the accuracy if that option is on. The tallies and the
 * pause flag belong to the caller. Each wait or save may end the round, which is reported through
 * StillOn.
 */
#include "round/OverUnderCheck.h"

#include "base/Rounding.h"
#include "round/RoundContext.h"
#include "round/RoundGuards.h"
#include "round/TableView.h"

namespace ovanta {
namespace {

constexpr int kOverUnder13 = 11;
constexpr int kWarningOnOverUnderError = 75;
constexpr int kDisplayErrorRate = 119;
// Colours keep red in the lowest byte, so 0x0000FF is red and not blue.
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlack = 0x000000;

int TallyRow(OverUnderError error) {
    switch (error) {
        case OverUnderError::Over:
            return 10;
        case OverUnderError::Under:
            return 11;
        default:
            return 12;
    }
}

}  // namespace

// Both thresholds are inclusive. With Over 3 and Under -4, a count of 3 calls for the over bet and
// -4 for the under bet, while at -3 to 2 having either bet is the error. A missing over bet is
// reported first.
OverUnderError CheckSeatOverUnder(bool overBet, bool underBet, std::int16_t count,
                                  const OverUnderThresholds& t) {
    if (!overBet && count >= t.Over) return OverUnderError::Over;
    if (!underBet && count <= t.Under) return OverUnderError::Under;
    if ((overBet || underBet) && t.Under < count && count < t.Over) return OverUnderError::NoOverUnder;
    return OverUnderError::None;
}

OverUnderFinding FindOverUnderError(const TableModel& table, std::int16_t count,
                                    const OverUnderThresholds& t) {
    // Steps through the first hand of seats 1..7 and stops at the first error, so at most one is
    // reported per check.
    for (int hand = 6; hand <= 42; hand += 6) {
        if (table.SeatKinds[static_cast<std::size_t>(hand)] != SeatKind::Human) continue;
        // A main bet that rounds to nothing (0.50) is no bet here.
        if (table.Bets(2, hand).RoundedWhole() == 0) continue;
        const OverUnderError error =
            CheckSeatOverUnder(table.Bets(8, hand) != Money(), table.Bets(9, hand) != Money(), count, t);
        if (error != OverUnderError::None) return {error, hand};
    }
    return {};
}

OverUnderThresholds OverUnderThresholdsOf(const OverUnderRecord& record) {
    return {record.OverThreshold, record.UnderThreshold};
}

std::string OverUnderErrorText(OverUnderError error) {
    switch (error) {
        case OverUnderError::Over:
            return "Over";
        case OverUnderError::Under:
            return "Under";
        case OverUnderError::NoOverUnder:
            return "No O/U";
        case OverUnderError::None:
            break;
    }
    return "";
}

OverUnderResult RunOverUnderCheck(RoundContext& round, PlayCheckTallies& tallies, bool& advicePause,
                                  const OverUnderSettings& settings) {
    OverUnderResult result;
    TableView& view = round.View;
    auto& rows = tallies.SessionTallies;
    if (round.Options.On(kOverUnder13) && round.Options.On(kWarningOnOverUnderError)) {
        // One decision is counted per check however many seats play. Row 10 takes the decision for
        // all three kinds of error; the error itself goes to the row of its kind.
        ++tallies.SessionTotals[0];
        ++rows[10][0];
        result.Finding =
            FindOverUnderError(round.Table, round.Counting.Count.OverUnderTrueCount, settings.Thresholds);
        if (result.Finding.Error != OverUnderError::None) {
            view.SetCaption(TableControl::ErrorPanel, OverUnderErrorText(result.Finding.Error));
            ++rows[static_cast<std::size_t>(TallyRow(result.Finding.Error))][1];
        }
    }
    // Runs even when the check is off. If the round does not go on after it, the view is not
    // touched again.
    if (!AskOn(round, [&] { round.Host.SaveDecisionTallies(tallies); })) {
        result.StillOn = false;
        return result;
    }

    const bool showRate = round.Options.On(kDisplayErrorRate);
    if (result.Finding.Error != OverUnderError::None) {
        view.PlaySound("drip2.wav");
        view.ColorControl(TableControl::ErrorPanel, kRed, kBlack);
        view.ShowControl(TableControl::ErrorPanel, true);
        // Raised only for the length of the wait, and lowered on both ways out so that the caller
        // is not left paused.
        advicePause = true;
        if (!WaitOn(round, 1.0)) {
            advicePause = false;
            result.StillOn = false;
            return result;
        }
        // With the rate shown, the panel is not cleared here because the code below recolours it
        // and keeps it visible.
        if (!showRate) {
            for (const TableControl p : {TableControl::ErrorPanel, TableControl::ErrorPanelB}) {
                view.SetCaption(p, "");
                view.ColorControl(p, settings.PanelBack, settings.PanelFore);
            }
        }
        advicePause = false;
        // The error joins the session total only after the pause, hence the second save.
        ++tallies.SessionTotals[1];
        if (!AskOn(round, [&] { round.Host.SaveDecisionTallies(tallies); })) {
            result.StillOn = false;
            return result;
        }
    }
    if (showRate) {
        view.ColorControl(TableControl::ErrorPanel, settings.PanelBack, settings.PanelFore);
        view.ShowControl(TableControl::ErrorPanel, true);
        view.ShowControl(TableControl::Question, true);
        const std::int32_t decisions = tallies.SessionTotals[0];
        // Guards the division; without decisions the caption stays as it is. With 40 decisions and
        // 3 errors, 3700 / 40 = 92.5 rounds to the even 92.
        if (decisions > 0) {
            result.PlayAccuracy = static_cast<std::int16_t>(
                DivideRoundHalfEven(std::int64_t{decisions - tallies.SessionTotals[1]} * 100, decisions));
            view.SetCaption(TableControl::ErrorPanel, std::to_string(result.PlayAccuracy) + "%");
        }
    }
    return result;
}

}  // namespace ovanta
