/*
 * Decides whether a file name is one of the program's own by trying the fixed names, then the
 * drill statistics prefix, then the numbered prefix and suffix pairs. Letter case is ignored
 * throughout.
 */
#include "base/OwnFileNames.h"

#include <algorithm>
#include <string>

#include "base/AsciiCase.h"

namespace ovanta {

namespace {

bool AllDigits(std::string_view text) {
    // The length is capped at five digits, and an empty text is refused, so a bare prefix does not
    // match.
    return !text.empty() && text.size() <= 5 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool StartsWithNoCase(std::string_view name, std::string_view prefix) {
    return name.size() >= prefix.size() && EqualsNoCaseAscii(name.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view name, std::string_view suffix) {
    return name.size() >= suffix.size() &&
           EqualsNoCaseAscii(name.substr(name.size() - suffix.size()), suffix);
}

}  // namespace

bool IsOwnDataFileName(std::string_view name) {
    for (const std::string_view fixed : OwnFiles::kFixed)
        if (EqualsNoCaseAscii(name, fixed)) return true;
    if (StartsWithNoCase(name, OwnFiles::kDrillStatsPrefix))
        return AllDigits(name.substr(OwnFiles::kDrillStatsPrefix.size()));
    for (const OwnFiles::Numbered& numbered : OwnFiles::kNumbered) {
        const std::size_t fixedLength = numbered.Prefix.size() + numbered.Suffix.size();
        // The length test leaves room for at least one character between prefix and suffix:
        // "USP12.dat" has 9 characters, 7 of them fixed, and "12" is checked.
        if (name.size() > fixedLength && StartsWithNoCase(name, numbered.Prefix) &&
            EndsWithNoCase(name, numbered.Suffix))
            return AllDigits(name.substr(numbered.Prefix.size(), name.size() - fixedLength));
    }
    return false;
}

}  // namespace ovanta
