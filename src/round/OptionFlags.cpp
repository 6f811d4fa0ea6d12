/*
 * Copies options 0 to 300 from the record; later changes leave the record untouched.
 */
#include "round/OptionFlags.h"

#include "engine/Options.h"

namespace ovanta {

OptionFlags OptionFlags::FromRecord(const PlayerRecord& record) {
    OptionFlags flags;
    for (int n = 0; n < kCount; ++n)
        flags.Set(n, GetOption(record, n));
    return flags;
}

}  // namespace ovanta
