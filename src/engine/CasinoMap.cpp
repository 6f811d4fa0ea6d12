#include "engine/CasinoMap.h"

#include <cstdint>

#include "engine/CasinoMapHost.h"
#include "engine/CasinoState.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

namespace {}

void ShowCasinoMap(CasinoState& state, const PlayerRecord& player, CasinoMapHost& host) {
    // The map windows draw their own pictures; the table's sprites are rebuilt afterwards.
    host.FreeSprites();
    host.ShowMapWindow(state.MapType == 2 ? CasinoMapHost::MapKind::City : CasinoMapHost::MapKind::State);
    state.UltraReal = GetOption(player, Opt::UltraReal) ? std::int16_t{-1} : std::int16_t{0};
    host.RebuildCards();
}

}  // namespace ovanta
