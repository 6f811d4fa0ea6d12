#pragma once

#include <cstdint>
#include <vector>

namespace ovanta {

// An open-addressing table from 64-bit keys to values for the analysis' memos. The values sit
// densely in insertion order and the slots hold only key and index, so a pass touches little
// fresh memory; cleared without being freed, a warm table allocates nothing.
// The all-ones key marks an empty slot; the analysis' keys never reach it.
template <typename Value>
class KeyMemo {
  public:
    // The value stored under `key`, or nullptr (valid until the next Insert).
    const Value* Find(std::uint64_t key) const {
        if (m_slots.empty()) return nullptr;
        for (std::size_t i = Home(key);; i = (i + 1) & (m_slots.size() - 1)) {
            if (m_slots[i].Key == key) return &m_values[m_slots[i].Index];
            if (m_slots[i].Key == kEmpty) return nullptr;
        }
    }

    // Stores `value` under a key not yet present.
    void Insert(std::uint64_t key, const Value& value) {
        if (2 * (m_values.size() + 1) > m_slots.size()) Grow();
        Place(key, static_cast<std::uint32_t>(m_values.size()));
        m_values.push_back(value);
    }

    void Clear() {
        for (Slot& s : m_slots)
            s.Key = kEmpty;
        m_values.clear();
    }

  private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    static constexpr int kFirstBits = 12;
    struct Slot {
        std::uint64_t Key = kEmpty;
        std::uint32_t Index = 0;
    };

    std::size_t Home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - m_bits));
    }

    void Place(std::uint64_t key, std::uint32_t index) {
        std::size_t i = Home(key);
        while (m_slots[i].Key != kEmpty)
            i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = Slot{key, index};
    }

    void Grow() {
        const std::vector<Slot> old = std::move(m_slots);
        m_bits = old.empty() ? kFirstBits : m_bits + 1;
        m_slots.assign(std::size_t{1} << m_bits, Slot{});
        m_values.reserve(m_slots.size() / 2);
        for (const Slot& s : old)
            if (s.Key != kEmpty) Place(s.Key, s.Index);
    }

    std::vector<Slot> m_slots;
    std::vector<Value> m_values;
    int m_bits = 0;
};

}  // namespace ovanta
