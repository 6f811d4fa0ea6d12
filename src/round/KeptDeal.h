#pragma once

#include <optional>

namespace ovanta {

// Who asked for the next deal.
enum class DealAsker {
    Person,  // a key, a click on the deal control or the bar, a menu's Deal, Rebet
    Dealer,  // his own timer when he does not wait for bets
};

// What the owner of the table's stage answers a deal asked for.
enum class DealAnswer {
    DealNow,        // the deal step runs now
    WhenBetsClose,  // kept: the betting phase deals it as it closes the bets
    Drop,           // nothing deals it: the table was closed
};

// Which deal kept for the bets' close is forgotten.
enum class DealDrop {
    DealersOwn,  // his timer starts again: what it asked before is void, a person's deal stays
    Any,         // a deal starts, the table pauses, a human takes the turn
};

// A deal that waits for the bets' close and who asked for it; a person's outranks the dealer's.
class KeptDeal {
  public:
    void Keep(DealAsker who) {
        if (m_who != DealAsker::Person) m_who = who;
    }
    bool Kept() const { return m_who.has_value(); }
    void Drop(DealDrop which) {
        if (which == DealDrop::Any || m_who == DealAsker::Dealer) m_who.reset();
    }

  private:
    std::optional<DealAsker> m_who;
};

}  // namespace ovanta
