#pragma once

#include <cstdint>

#include "engine/PlayerRecord.h"

namespace ovanta {

// Numbered options of the current player: 0..99 are table rules (RuleFlags), 100..300 environment
// switches (EnvFlags at n - 100). An option is on exactly when its flag holds "Y".
constexpr int kLastOption = 300;

// Off for numbers outside 0..300.
bool GetOption(const PlayerRecord& record, int n);
// Writes "Y" or "N" in memory only; numbers outside 0..300 are ignored.
void SetOption(PlayerRecord& record, int n, bool on);
// The numeric form callers with a stored value use: only -1 switches on, any other value off.
void SetOptionValue(PlayerRecord& record, int n, int value);

// Drill screens keep their option buttons as bits of one int32 field: the first flag pushed ends in
// the highest bit, so they are popped in reverse order. Words hold at most 29 flags; bits pushed
// beyond 31 fall off the top rather than overflow.
void PushOptionBit(std::int32_t& word, bool flag);
// Returns the lowest bit of optionBits (true when odd), then halves it rounding toward zero.
bool PopOptionBit(std::int32_t& optionBits);

}  // namespace ovanta
