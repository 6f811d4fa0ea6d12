#pragma once

#include <cstdint>
#include <string>

namespace ovanta {

class SoundEffects;
struct PlayerRecord;

// The effect code of a sound the round asks for by file name; 0 for the files played as they
// are (the card turn, the dealer's voice).
std::int16_t TableSoundCode(const std::string& file);

// Plays what the table asks for: the effects by their codes under the player's sound switches,
// the card turn at once, the dealer's voice to its end at the voice level.
void PlayTableSound(SoundEffects& effects, const PlayerRecord& player, const std::string& file);

}  // namespace ovanta
