#pragma once

#include <bitset>
#include <cstddef>

namespace ovanta {

struct PlayerRecord;

// The options in force for a round: the player's flags with the run-time overlay applied by the
// caller. Round decisions read this rather than the record, so an option the engine switches for
// the run never has to be written into the saved record.
class OptionFlags {
  public:
    static constexpr int kCount = 301;

    bool On(int n) const { return n >= 0 && n < kCount && m_bits.test(static_cast<std::size_t>(n)); }
    OptionFlags& Set(int n, bool on = true) {
        if (n >= 0 && n < kCount) m_bits.set(static_cast<std::size_t>(n), on);
        return *this;
    }

    static OptionFlags FromRecord(const PlayerRecord& record);

  private:
    std::bitset<kCount> m_bits;
};

}  // namespace ovanta
