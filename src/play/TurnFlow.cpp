/*
 * Runs the turn hand-over rules on the round's table and then draws what they changed. The model
 * is changed first, so the drawn bankroll is the new one. While SkipDrawing is set the money still
 * moves but is not drawn.
 */
#include "play/TurnFlow.h"

#include "round/TableView.h"

namespace ovanta {

HandOverResult HandOverTurnAtTable(RoundContext& c, TurnState& turn, int seat, const std::string& text,
                                   const std::string& seatName) {
    HandOverResult result = HandOverTurn(c.Table, turn, seat, text, seatName, c.Options);
    if (!result.HandedOver) return result;
    if (!c.SkipDrawing) c.View.DrawBankroll(c.Table.Bankroll, -1, DrawMode::Show);
    c.View.FocusDealControl();
    return result;
}

bool ParkHumanBankrollAtTable(RoundContext& c, TurnState& turn) {
    const bool moved = ParkHumanBankroll(c.Table, turn);
    if (moved && !c.SkipDrawing) c.View.DrawBankroll(c.Table.Bankroll, -1, DrawMode::Show);
    return moved;
}

Money ReturnUserBetsAtTable(RoundContext& c) {
    const Money returned = ReturnUserBets(c.Table);
    if (!c.SkipDrawing) {
        c.View.DrawBankroll(c.Table.Bankroll, -1, DrawMode::Show);
        // A spot of 0 or less stands for no hand and has no money to redraw.
        for (const int hand : {c.Table.UserSpots.First, c.Table.UserSpots.Second, c.Table.UserSpots.Third})
            if (hand > 0) c.View.DrawHandMoney(c.Table.Bets, hand, 1);
    }
    return returned;
}

}  // namespace ovanta
