#include "base/OwnFileNames.h"

#include <algorithm>
#include <string>

#include "base/AsciiCase.h"

namespace ovanta {

namespace {

bool AllDigits(std::string_view text) {
    return !text.empty() && text.size() <= 5 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsOwnDataFileName(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        c = LowerAscii(c);
    const std::string_view n = lower;
    for (const std::string_view fixed : {"names.dat", "bonuses.dat", "errs.dat", "pmask.dat", "ou.dat",
                                         "stuff.dat", "back3b.rle", "skdb.bin"})
        if (n == fixed) return true;
    // "stata." + (player number + 100): the drill statistics.
    if (n.starts_with("stata.")) return AllDigits(n.substr(6));
    // User strategies, count-by-inference strategies, test scripts, shuffles; betting strategies.
    for (const std::string_view prefix : {"usp", "usc", "ust", "ush"})
        if (n.starts_with(prefix) && n.ends_with(".dat") && n.size() > 7)
            return AllDigits(n.substr(3, n.size() - 7));
    if (n.starts_with("dazazu") && n.ends_with(".ov") && n.size() > 9)
        return AllDigits(n.substr(6, n.size() - 9));
    return false;
}

}  // namespace ovanta
