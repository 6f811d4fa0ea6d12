#pragma once

namespace ovanta {

struct Game;
struct Services;

// Fills services.Reports: the print preview every requesting window opens.
void RegisterReportTools(Game& game, Services& services);

}  // namespace ovanta
