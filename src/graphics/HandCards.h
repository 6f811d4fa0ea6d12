#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ovanta {

// The per-card arrays of the cards on the table, by CardSlot -1..480, and the doubled flag of
// each hand slot 0..48. The round fills them before a card is drawn.
struct HandCards {
    static constexpr int kFirstSlot = -1;
    static constexpr int kLastSlot = 480;
    static constexpr std::size_t kSlots = kLastSlot - kFirstSlot + 1;

    std::array<std::int16_t, kSlots> HandCardCodes{};    // card number 1..52
    std::array<std::int16_t, kSlots> HandCardValues{};   // point value 1..10, 0 = no card
    std::array<char, kSlots> HandCardSeen{};             // 'Y' once shown face up, else 'N'
    std::array<std::int16_t, kSlots> HandCardShoePos{};  // the card's place in the shoe
    std::array<std::int16_t, kSlots> CardFaceUp{};       // 1 face up, 0 face down
    std::array<std::int16_t, 49> HandDoubled{};          // by hand slot: 1 = doubled

    HandCards() { HandCardSeen.fill('N'); }

    static std::size_t Index(int slot) { return static_cast<std::size_t>(slot - kFirstSlot); }
    std::int16_t& Code(int slot) { return HandCardCodes.at(Index(slot)); }
    std::int16_t& Value(int slot) { return HandCardValues.at(Index(slot)); }
    char& Seen(int slot) { return HandCardSeen.at(Index(slot)); }
    std::int16_t& ShoePos(int slot) { return HandCardShoePos.at(Index(slot)); }
    std::int16_t& FaceUp(int slot) { return CardFaceUp.at(Index(slot)); }
};

}  // namespace ovanta
