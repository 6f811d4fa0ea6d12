/*
 * Derives seat count and dealer side from the table format, rejects unusable inputs and reduces a
 * copy of the rest to a combination the table can show. BuildTableLayout runs the check before the
 * adjustment, while AssignSeats adjusts without checking. Both must see the same adjusted options,
 * or the seats would not match the geometry.
 */
#include "layout/LayoutInputs.h"

#include "layout/LayoutScale.h"

namespace ovanta {

int SeatCountOf(int tableFormat) {
    return tableFormat <= 2 ? 6 : 7;
}

// Formats 0, 3 and 6 reach the default, as would a number out of range.
int DealerSideOf(int tableFormat) {
    switch (tableFormat) {
        case 1:
        case 4:
            return 1;
        case 2:
        case 5:
            return 2;
        default:
            return 0;
    }
}

std::string CheckLayoutInputs(const LayoutInputs& inputs) {
    if (!IsValidSizeClass(inputs.SizeClass)) return "The table size class must be 0 to 3.";
    if (inputs.TableFormat < 0 || inputs.TableFormat > 6) return "The table format must be 0 to 6.";
    if (inputs.ScreenScaleQuarters != 4 && inputs.ScreenScaleQuarters != 5)
        return "The screen scale must be 1 or 1.25.";
    // A seat's first hand is six times its number, so 6 to 42 in steps of 6 stand for seats 1 to
    // 7; 0 means no user.
    const int first = inputs.Seats.UserSpots.First;
    if (first < 6 || first > 42 || first % 6 != 0) return "The user has no seat at the table.";
    return {};
}

LayoutInputs MakeConsistent(const LayoutInputs& inputs) {
    namespace O = Opt;
    LayoutInputs r = inputs;
    const bool multipleActionTable = r.TableFormat == 6;
    // Set before the Head-On block, which may clear it again: format 6 with Head-On ends up
    // without Multiple Action and skips the last block.
    r.SetOption(O::MultipleAction, multipleActionTable);
    const int seatCount = SeatCountOf(r.TableFormat);

    if (r.Option(O::HeadOn)) {
        for (int n : {O::DealerErrors, O::MultipleAction, O::DealerCardsLeftToRight, O::PlayersComeAndGo,
                      O::PlayButtons, O::TippingAllowed, O::TippingOnDoubleAndSplit})
            r.SetOption(n, false);
        r.TournamentMode = 2;
    }
    const bool oneHuman = r.Option(O::OneHumanPlayer);
    // The caps run from loose to tight. With seven seats and two human spots, 6 players become 5,
    // and Ultra-Real then lowers them to 3; with one human spot the same 6 stay 6, then become 4.
    if (!oneHuman && r.Players > seatCount - 3) r.Players = static_cast<std::int16_t>(seatCount - 2);
    if (oneHuman && r.Players > seatCount - 2) r.Players = static_cast<std::int16_t>(seatCount - 1);
    if (r.Option(O::UltraReal) && !oneHuman && r.Players > seatCount - 5)
        r.Players = static_cast<std::int16_t>(seatCount - 4);
    if (r.Option(O::UltraReal) && oneHuman && r.Players > seatCount - 4)
        r.Players = static_cast<std::int16_t>(seatCount - 3);
    if (r.Option(O::MultipleAction)) {
        for (int n : {O::TippingAllowed, O::DealerErrors, O::CardsDealtFaceDown, O::DealerPeeksOn10,
                      O::DealerPeeksOnAce, O::TippingOnDoubleAndSplit, O::DoubleExposure, O::OverUnder13,
                      O::RoyalMatch, O::TwentyOneMadness, O::Super7s, O::RedBlack})
            r.SetOption(n, false);
        if (r.Players > 4) r.Players = 4;
    }
    return r;
}

}  // namespace ovanta
