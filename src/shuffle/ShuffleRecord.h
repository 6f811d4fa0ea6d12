#pragma once

// The shuffle record lives with the other player-file records, so that the run state can hold the
// decoded current shuffle.
#include "engine/ShuffleRecord.h"
