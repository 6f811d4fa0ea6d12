// libFuzzer entry: any text as a journal selection clause, parsed into fixed SQL fragments and
// bound values as the journal runs it, and as the simple select's five boxes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "journal/JournalClause.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovanta;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ParseJournalClause(text);
    ParseJournalClause(ReplaceBetNames(text));
    // The same bytes cut into the simple select's boxes at its separators.
    std::string_view parts[5];
    std::string_view rest = text;
    for (auto& part : parts) {
        const std::size_t cut = rest.find('\x1f');
        part = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    const SimpleSelect select = BuildSimpleSelect(parts[0], parts[1], parts[2], parts[3], parts[4]);
    if (select.Error.empty()) ParseJournalClause(select.Clause);
    return 0;
}
