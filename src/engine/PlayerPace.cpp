#include "engine/PlayerPace.h"

#include "engine/Options.h"

namespace ovanta {

void RandomizePlayerDelay(const PlayerRecord& record, float dealerDelay, float& playerDelay,
                          RandomEngine& random) {
    constexpr int kRandomizePlayerSpeed = 139;
    if (!GetOption(record, kRandomizePlayerSpeed)) return;
    playerDelay = static_cast<float>(dealerDelay * (0.2 + 3.2 * random.Rnd()));
}

}  // namespace ovanta
