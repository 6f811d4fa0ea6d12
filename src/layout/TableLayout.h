#pragma once

#include <array>
#include <cstdint>

#include "layout/ControlLayout.h"
#include "layout/LayoutScale.h"
#include "round/HandSlots.h"

namespace ovanta {

struct Point16 {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    friend bool operator==(const Point16&, const Point16&) = default;
};

struct Rect16 {
    std::int16_t Left = 0;
    std::int16_t Right = 0;
    std::int16_t Top = 0;
    std::int16_t Bottom = 0;
    friend bool operator==(const Rect16&, const Rect16&) = default;
};

constexpr int kFirstCardSlot = -1;
constexpr int kLastCardSlot = 480;
constexpr int kFirstBetSlot = -2;

// The two side-bet rings beside one of the user's main rings: x full size, y at the felt's drawing
// scale, as the main ring's centre.
struct SideBetRing {
    std::int16_t RingY = 0;     // centre of both rings
    std::int16_t FirstX = 0;    // the ring left of the main ring: bet kind 9 (Under, Red, one-ring games)
    std::int16_t SecondX = 0;   // the ring right of it: bet kind 8 (Over, Black)
    std::int16_t SeatHand = 0;  // first hand of the user's seat the rings belong to; 0 = none
    friend bool operator==(const SideBetRing&, const SideBetRing&) = default;
};

// The shoe gauge on the deal control bar, in pixels.
struct ShoeGaugeBox {
    std::int16_t Margin = 0;
    std::int16_t Border = 0;
    std::int16_t RightEnd = 0;
    std::int16_t Length = 0;
    std::int16_t Height = 0;
};

// Every place of the table for the format and size in force. Built in place: a build writes the
// slots its format uses and leaves the others as they were.
struct TableLayout {
    // Card places by CardSlot (10 x hand slot + card index), -1..480.
    std::array<Point16, kLastCardSlot - kFirstCardSlot + 1> CardPosTable{};
    // Bet places by hand slot, -2..48.
    std::array<Point16, kHandSlots + 2> BetPosTable{};

    Point16& CardPos(int slot) { return CardPosTable.at(static_cast<std::size_t>(slot - kFirstCardSlot)); }
    const Point16& CardPos(int slot) const {
        return CardPosTable.at(static_cast<std::size_t>(slot - kFirstCardSlot));
    }
    Point16& BetPos(int hand) { return BetPosTable.at(static_cast<std::size_t>(hand - kFirstBetSlot)); }
    const Point16& BetPos(int hand) const {
        return BetPosTable.at(static_cast<std::size_t>(hand - kFirstBetSlot));
    }

    std::int16_t CardDrift = 0;
    std::array<Point16, 8> RoomEndPos{};
    std::array<std::int16_t, 7> SeatBetY{};  // index seat - 1

    // Seat model.
    std::array<std::int16_t, 8> SeatFan{};
    std::array<std::int16_t, 8> SeatMayDouble{};
    std::array<std::int16_t, 8> SeatMaySplit{};
    std::array<bool, 8> SplitBetPlaces{};  // seats whose split hands get bet places
    std::array<std::int16_t, kHandSlots> HandRoom{};

    // Rings and extra bets: x full size, y at the felt's drawing scale.
    std::array<Point16, 3> HumanCircle{};
    // The user's two rings as the felt step drew them, before the chosen seats move HumanCircle.
    std::array<Point16, 2> FeltHumanCircle{};
    // Side-bet rings of the user's first, second and third seat; kept as they were in a tournament
    // and under Multiple Action, where none are drawn.
    std::array<SideBetRing, 3> SideBetPos{};
    // Multiple Action boxes by seat 1..7: centre x, second-bet y, third-bet y (full size).
    std::array<std::array<std::int16_t, 3>, 8> ActionBetPos{};

    // Bankroll stacks 0..6 (0 the smallest chip) and the amount text.
    std::array<Point16, 7> BankPos{};
    Point16 BankTextPos;

    std::int16_t RingRadius = 0;  // at the felt's drawing scale
    std::uint32_t RingColor = 0;
    std::uint32_t FeltColor = 0;
    std::uint32_t RedColor = 0;
    std::uint32_t TableBackColor = 0;
    std::uint32_t TableForeColor = 0;
    std::uint32_t BackForeColor = 0;
    std::int16_t FeltSplit = 0;
    // The plate behind the bankroll text, at the felt's drawing scale (left, top, right, bottom).
    std::array<float, 4> BankPlate{};
    std::array<Rect16, 8> PeekZones{};

    // Sizes of the build.
    int SizeClass = 0;
    int SeatCount = 7;
    int DealerSide = 0;
    bool UltraReal = false;
    ScaleFraction LayoutScale;
    Size16 TableSize;
    // The felt is composed at this scale and size; half of the above under the half-size felt.
    ScaleFraction FeltScale;
    Size16 FeltSize;
    int FeltFactor = 1;
    Size16 CardSize;
    Size16 ChipSize;
    std::int16_t ChipStep = 0;
    std::int16_t SpreadTerm = 0;
    ShoeGaugeBox ShoeGauge;
    float NumberPanelSize = 0;  // the chip-count panel's width and height
    std::int16_t SaveAreaWidth = 0;
    Size16 WindowInnerSize;  // the table window's inner area; the back buffer fits it

    ControlLayout Controls;
};

}  // namespace ovanta
