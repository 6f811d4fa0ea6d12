/*
 * Draws the computer players' pause as a random multiple of the dealer's; with the option off no
 * random number is used.
 */
#include "engine/PlayerPace.h"

#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

void RandomizePlayerDelay(const PlayerRecord& record, float dealerDelay, float& playerDelay,
                          RandomEngine& random) {
    if (!GetOption(record, Opt::RandomizePlayerSpeed)) return;
    playerDelay = static_cast<float>(dealerDelay * (0.2 + 3.2 * random.Rnd()));
}

}  // namespace ovanta
