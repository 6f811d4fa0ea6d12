#pragma once

#include <string>

#include "engine/PlayerRecord.h"

namespace ovanta {

// The fields that index tables or size the table, checked before a stored player is started: a
// record damaged on disk must not reach them. Empty when all are in range; otherwise a message
// for the user naming the first field out of range.
std::string CheckPlayerRecordRanges(const PlayerRecord& record);

}  // namespace ovanta
