/*
 * Builds the chip values from the highest down; only the last slot follows the flag, 250 or 50
 * cents.
 */
#include "shell/StartupState.h"

namespace ovanta {

std::array<Money, 7> StartupState::ChipValuesOf(bool twoFiftyChips) {
    return {Money::FromWhole(1000),
            Money::FromWhole(500),
            Money::FromWhole(100),
            Money::FromWhole(25),
            Money::FromWhole(5),
            Money::FromWhole(1),
            Money::FromCents(twoFiftyChips ? 250 : 50)};
}

}  // namespace ovanta
