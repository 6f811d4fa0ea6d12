/*
 * Plays the sounds the table asks for by file name. TableSoundCode turns a known name into an
 * effect code, and PlayTableSound plays that code or, when there is none, the file itself.
 */
#include "shell/TableSounds.h"

#include <array>
#include <utility>

#include "base/AsciiCase.h"
#include "engine/PlayerRecord.h"
#include "platform/SoundEffects.h"

namespace ovanta {

std::int16_t TableSoundCode(const std::string& file) {
    // The table's shuffle waits for its riffle (code 2); the editor's code 6 does not.
    static constexpr std::array<std::pair<const char*, std::int16_t>, 8> kCodes{{
        {"cl1.wav", SoundEffects::kClick},
        {"shuf.wav", SoundEffects::kShuffleWait},
        {"chips2.wav", SoundEffects::kChips},
        {"drip2.wav", SoundEffects::kDrip},
        {"buzz.wav", SoundEffects::kBuzz},
        {"push2.wav", SoundEffects::kPush},
        {"chipin2.wav", SoundEffects::kChipIn},
        {"stupid2.wav", SoundEffects::kStupid},
    }};
    for (const auto& [name, code] : kCodes)
        if (EqualsNoCaseAscii(file, name)) return code;
    // Zero reads as false in PlayTableSound, which then plays the name as a file.
    return 0;
}

void PlayTableSound(SoundEffects& effects, const PlayerRecord& player, const std::string& file) {
    if (const std::int16_t code = TableSoundCode(file)) {
        effects.PlaySoundEffect(code);
    } else if (EqualsNoCaseAscii(file, "fl4.wav")) {
        effects.PlayDeviceFile(file, false);
    } else {
        // The voice level holds for this one file; afterwards the level becomes the player's
        // effects level, not whatever it was before.
        effects.SetVolume(player.Volumes.Voice);
        effects.PlayDeviceFile(file, true);
        effects.SetVolume(player.Volumes.Effects);
    }
}

}  // namespace ovanta
