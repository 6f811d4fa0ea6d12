#pragma once

namespace ovanta::test {

class Journey;

// $7.50 on the circle by mouse, a half dollar chip among it, and sixteen surrendered against the
// dealer's 10 and 7: the player keeps half, $3.75. The circle holds chips, so $3.50 stays there and
// the quarter no chip can show goes to the bankroll, which the Log's half dollars cannot hold.
// Needs late surrender after the dealer's peek on ten.
void SurrenderSevenFifty(Journey& j);

}  // namespace ovanta::test
