/*
 * Works out which seat buttons a table offers and moves the selection between the player record
 * and the dialog. LayOutSeatScreen comes first, because LoadChoices and StoreChoices both check
 * the seats against the screen it returns. Panels keep their seat index even when captions are
 * renumbered, so choices and stored values are indexed by panel, not by the number shown.
 */
#include "settings/SeatChoices.h"

namespace ovanta::SeatChoices {

namespace {

void Caption(SeatScreen& s, int firstPanel, int lastPanel) {
    for (int p = firstPanel; p <= lastPanel; ++p)
        s.Panels[static_cast<std::size_t>(p)].Caption = "Seat " + std::to_string(p - firstPanel + 1);
}

// All three flags count: a visible but disabled human button is not an offer.
bool HumanOffered(const SeatPanel& panel) {
    return panel.Shown && panel.HumanShown && panel.HumanEnabled;
}

}  // namespace

// Starts with every panel shown and captioned by its index, then takes away what the format and
// Ultra-Real exclude. Panels 3 and 4 keep their human button in every layout, so the default
// humans always have a place.
SeatScreen LayOutSeatScreen(int tableFormat, bool ultraReal) {
    SeatScreen s;
    for (int seat = 1; seat <= kSeats; ++seat)
        s.Panels[static_cast<std::size_t>(seat)].Caption = std::to_string(seat);
    // Seats 1 and 7 are never the user's.
    s.Panels[1].HumanShown = false;
    s.Panels[7].HumanShown = false;
    if (ultraReal) {
        s.Panels[1].Shown = false;
        s.Panels[7].Shown = false;
    }
    if (tableFormat == 0) {
        s.SixSeatsAtTop = true;
        s.Panels[5].HumanEnabled = false;
    }
    if (tableFormat == 0 && ultraReal) {
        // Four seats: panels 2 to 5; seat 6 is no seat of this table.
        s.Panels[6].Shown = false;
        // Panels 2 to 5 read "Seat 1" to "Seat 4".
        Caption(s, 2, 5);
    } else if (tableFormat == 3 && ultraReal) {
        Caption(s, 2, 6);
    } else if (tableFormat == 0) {
        // Six seats: seat 6 sits where seat 7 would, so seat 7 is not shown.
        Caption(s, 1, 6);
        s.Panels[6].HumanShown = false;
        s.Panels[7].Shown = false;
    } else if (tableFormat == 3) {
        Caption(s, 1, 7);
    }
    return s;
}

Choices DefaultChoices() {
    Choices c;
    c.fill(kNoPlayer);
    c[3] = kHuman;
    c[4] = kHuman;
    return c;
}

Choices LoadChoices(const PlayerRecord& player, const SeatScreen& screen) {
    // Starting from the defaults means a skipped seat keeps its default: a bad value at seat 3
    // leaves it human, at seat 5 empty.
    Choices c = DefaultChoices();
    if (player.SeatSelectionUsed == 0) return c;
    for (int seat = 1; seat <= kSeats; ++seat) {
        const auto at = static_cast<std::size_t>(seat);
        const int stored = player.SeatSelection[at];
        if (stored < kHuman || stored > kComputer) continue;
        if (stored == kHuman && !HumanOffered(screen.Panels[at])) continue;
        c[at] = stored;
    }
    return c;
}

StoreResult StoreChoices(PlayerRecord& player, const Choices& choices, const SeatScreen& screen) {
    // Humans are counted before anything is written, so a refusal leaves the record untouched.
    int humans = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
        const auto at = static_cast<std::size_t>(seat);
        if (screen.Panels[at].Shown && choices[at] == kHuman) ++humans;
    }
    if (humans > 3) return {false, "Maximum of three human players allowed."};
    if (humans == 0) return {false, "Must have at least one human player."};

    player.SeatSelectionCount = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
        const auto at = static_cast<std::size_t>(seat);
        int choice = choices[at];
        if (choice < kHuman || choice > kComputer || !screen.Panels[at].Shown) choice = kNoPlayer;
        player.SeatSelection[at] = static_cast<std::int16_t>(choice);
        if (choice == kComputer) ++player.SeatSelectionCount;
    }
    // Any nonzero value makes LoadChoices use the stored seats.
    player.SeatSelectionUsed = -1;
    return {true, {}};
}

}  // namespace ovanta::SeatChoices
