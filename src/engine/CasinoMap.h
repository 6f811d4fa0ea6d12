#pragma once

namespace ovanta {

struct CasinoState;
struct PlayerRecord;
class CasinoMapHost;

// Opens the city or the state map chosen by MapType and refreshes the table's sprites afterwards.
void ShowCasinoMap(CasinoState& state, const PlayerRecord& player, CasinoMapHost& host);

}  // namespace ovanta
