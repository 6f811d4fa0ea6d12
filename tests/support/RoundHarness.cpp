/*
 * Sets up a table in memory that tests can seat, bet on and deal from with a known shoe. The
 * constructor ties the context to the harness's own parts, hands it to the engine and fills in
 * limits, bankroll and peek options. A test then seats players and stacks the shoe, and afterwards
 * the card and money sums show whether anything was lost on the way. The log store keeps its rows
 * in memory and applies dealer error corrections to them.
 */
#include "support/RoundHarness.h"

#include <algorithm>

#include "engine/OptionNumbers.h"
#include "round/BetAmounts.h"
#include "round/DealStep.h"
#include "round/RoundGuards.h"
#include "round/ShoeRules.h"

namespace ovanta {

namespace {

StrategyState HiLo() {
    StrategyState s;
    for (int v = 1; v <= 10; ++v) {
        // Tags are ten times the Hi-Lo values: 2 to 6 give 10, 7 to 9 give 0, aces and tens give
        // -10. A 52-card deck balances: 20 low cards make 200, 4 aces and 16 tens make -200.
        const std::int16_t tag = (v >= 2 && v <= 6) ? 10 : (v == 1 || v == 10 ? -10 : 0);
        s.CountTags[static_cast<std::size_t>(v)] = s.SecondCountTags[static_cast<std::size_t>(v)] = tag;
    }
    s.CountConversion = 1;
    return s;
}

RoundSettings HarnessSettings() {
    RoundSettings s;
    s.BetInsureTime = 10;
    return s;
}

}  // namespace

bool MemoryLogStore::AppendRow(const LogRow& row, std::int64_t* idnl) {
    if (KeepOnlyLast) m_rows.clear();
    m_rows.push_back(row);
    // The store numbers rows itself, over whatever the caller put in. The counter runs on when
    // KeepOnlyLast drops older rows, so no number comes twice.
    m_rows.back().IDNL = m_next++;
    if (idnl) *idnl = m_rows.back().IDNL;
    return true;
}

// Returns null for an unknown or dropped row. The pointer leads into m_rows, which AppendRow
// changes, so don't keep it across an append.
LogRow* MemoryLogStore::Find(std::int64_t idnl) {
    for (LogRow& row : m_rows)
        if (row.IDNL == idnl) return &row;
    return nullptr;
}

bool MemoryLogStore::CorrectDealerError(std::int64_t idnl, std::int64_t increase) {
    LogRow* first = Find(idnl);
    if (first == nullptr) return false;
    first->logerror = 'C';
    first->logstat = 'W';
    const LogRow corrected = *first;
    // The running money is raised from the corrected row onwards, within the same user, trip and
    // session. With 100, 110 and 90 in rows 5 to 7, an increase of 10 on row 6 gives 100, 120 and
    // 100. Checkpoint rows keep their amount.
    for (LogRow& row : m_rows) {
        const bool checkpoint = row.logbj == 'C' || row.logbj == 'X';
        if (row.IDNL >= idnl && row.loguser == corrected.loguser && row.trip == corrected.trip &&
            row.logsession == corrected.logsession && !checkpoint)
            row.currentmoney += increase;
    }
    return true;
}

bool MemoryLogStore::MarkMissedDealerError(std::int64_t idnl) {
    LogRow* row = Find(idnl);
    if (row == nullptr) return false;
    row->logerror = 'M';
    return true;
}

RoundHarness::RoundHarness(std::uint64_t seed, int decks)
    : Strategy(HiLo()),
      Random(seed),
      Context{Table, {Count, Inputs, Strategy, Player}, Layout, View, Waits, Random, Log, Options, Host,
              &Steps},
      Engine(Context, HarnessSettings()) {
    Context.Shoe.Decks = decks;
    Context.Shoe.DealPercent = 75;
    Table.TableMinimum = Money::FromWhole(5);
    Table.TableMaximum = Money::FromWhole(500);
    Table.Bankroll = Money::FromWhole(1000);
    Table.DecksInPlay = static_cast<std::int16_t>(decks);
    // Every hand has room for ten cards, as on a real table's layout.
    Layout.HandRoom.fill(10);
    Options.Set(Opt::Insurance).Set(Opt::DealerPeeksOnAce).Set(Opt::DealerPeeksOn10);
    // The hook looks up m_during at each wait, so a test can set or change it after construction.
    Waits.SetDuringWait([this](const ImmediateWaits::Call& call) {
        if (m_during) m_during(call);
    });
}

void RoundHarness::SeatUser(int seat, Money bet) {
    const int hand = FirstHandOfSeat(seat);
    Table.SeatKinds[static_cast<std::size_t>(hand)] = SeatKind::Human;
    UserSeats& u = Table.UserSpots;
    // A spot of 0 is free, so seats fill First, Second and Third in the order of the calls.
    std::int16_t& spot = u.First == 0 ? u.First : (u.Second == 0 ? u.Second : u.Third);
    spot = static_cast<std::int16_t>(hand);
    SetUserBet(seat, bet);
}

void RoundHarness::SeatComputer(int seat, Money bet) {
    const int hand = FirstHandOfSeat(seat);
    Table.SeatKinds[static_cast<std::size_t>(hand)] = SeatKind::Computer;
    // Seats count from 1, their stacks from 0.
    Money& stack = Table.SeatBankrolls[static_cast<std::size_t>(seat - 1)];
    stack = Money::FromWhole(1000);
    stack -= SetBet(Table.Bets, 2, hand, bet);
}

void RoundHarness::SetUserBet(int seat, Money bet) {
    const int hand = FirstHandOfSeat(seat);
    // The old bet returns before the new one is taken, so changing a bet never charges twice.
    Table.Bankroll += Table.Bets(2, hand);
    Table.Bankroll -= SetBet(Table.Bets, 2, hand, bet);
}

void RoundHarness::StackShoe(const std::vector<int>& cardsFirst) {
    const auto seven = Options.On(Opt::SevenAndAHalf);
    FilledShoe filled = FillShoeCards(Context.Shoe.Decks, seven);
    std::vector<std::int16_t> rest = filled.ShoeCards;
    std::vector<std::int16_t> order;
    for (int card : cardsFirst) {
        auto it = std::find(rest.begin(), rest.end(), static_cast<std::int16_t>(card));
        // A card asked for more often than the shoe holds it is skipped, and the later ones move
        // up.
        if (it == rest.end()) continue;
        order.push_back(*it);
        *it = 0;
    }
    // Zero marks the places already taken; they must go before the shuffle, or gaps would be mixed
    // into the shoe.
    std::erase(rest, std::int16_t{0});
    ShuffleCards(rest, Random);
    order.insert(order.end(), rest.begin(), rest.end());
    order.resize(filled.ShoeCards.size(), 0);
    Table.ShoeState.ShoeCards = order;
    Table.ShoeState.CardsDealt = 0;
    Table.ShoeState.CardsPerDeck = static_cast<std::int16_t>(seven ? 40 : 52);
    Table.CutCardPending = true;
    Table.CutCardOut = false;
    Table.ShuffleRequested = false;
    Table.RoundsSinceShuffle = 0;
    // The count's inputs repeat the shoe's state and must restart together with it.
    Inputs.CardsDealt = 0;
    Inputs.CardsPerDeck = Table.ShoeState.CardsPerDeck;
    Inputs.DecksInPlay = Table.DecksInPlay;
}

void RoundHarness::SweepTableToTray() {
    for (std::size_t slot = 0; slot < Table.HandCardValues.size(); ++slot) {
        if (Table.HandCardValues[slot] == 0) continue;
        Table.HandCardValues[slot] = 0;
        Table.HandCardCodes[slot] = 0;
        // The tray holds a number, not the cards: one for each filled slot. Bets are left where
        // they lie.
        ++Table.TrayCards;
    }
    ClearSlotCards(Inputs);
    Table.HandInProgress = false;
    Table.InsuranceOfferOpen = false;
    MoveRoundTo(Table, RoundPhase::Betting);
}

int RoundHarness::CardsInShoe() const {
    // Counts filled places, whatever CardsDealt says.
    const auto& cards = Table.ShoeState.ShoeCards;
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [](std::int16_t c) { return c != 0; }));
}

int RoundHarness::CardsOnTable() const {
    const auto& values = Table.HandCardValues;
    return static_cast<int>(
        std::count_if(values.begin(), values.end(), [](std::int16_t v) { return v != 0; }));
}

int RoundHarness::CardsExpected() const {
    // Six decks make 312 cards, or 240 with 40 to a deck.
    return Context.Shoe.Decks * Table.ShoeState.CardsPerDeck;
}

Money RoundHarness::MoneyInPlay() const {
    // Placing a bet moves money between these parts, so the total stays the same until a hand is
    // paid or lost.
    Money total = Table.Bankroll + Table.Bets.Total();
    for (Money stack : Table.SeatBankrolls)
        total += stack;
    return total;
}

}  // namespace ovanta
