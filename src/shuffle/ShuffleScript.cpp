/*
 * Turns a line-based text into a shuffle record. Each line's first word selects a step kind from a
 * table, which gives the type letter to store and the keys allowed; the remaining key=value words
 * are then written into that step's slot. The start line belongs to slot 1 and other steps take
 * the following slots in the order written. Parsing stops at the first error, and the record is
 * handed out only when the whole text has been accepted.
 */
#include "shuffle/ShuffleScript.h"

#include <charconv>
#include <map>
#include <sstream>
#include <vector>

namespace ovanta {

namespace {

using R = ShuffleRecord;

struct StepKind {
    char Type;
    std::vector<std::string_view> Keys;
};

// A new key has to be listed here and also handled in FillStep; a key that is only listed is
// accepted but stores nothing.
const std::map<std::string_view, StepKind>& Kinds() {
    static const std::map<std::string_view, StepKind> kinds = {
        {"start", {'Z', {"decks", "penetration", "pm"}}},
        {"grab", {'G', {"from", "to", "percent", "cards", "pm", "keep"}}},
        {"riffle", {'R', {"from", "to", "drops"}}},
        {"riffle-restack", {'&', {"from", "to", "pairs", "split", "grabpm", "drops"}}},
        {"stepladder", {'L', {"from", "to", "pairs", "split", "grabpm", "drops"}}},
        {"top", {'T', {"from", "to"}}},
        {"bottom", {'B', {"from", "to"}}},
        {"plug", {'P', {"from", "to", "percent", "cards", "pm"}}},
        {"strip", {'S', {"from", "top", "bottom", "pm"}}},
    };
    return kinds;
}

// Parses into an int first so that the 16-bit limits can be checked before narrowing: 40000 fails
// instead of wrapping. Empty text, a leading '+' and trailing characters fail too, and `out` is
// then left unchanged.
bool ParseInt16(std::string_view text, std::int16_t& out) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < -32768 || v > 32767) return false;
    out = static_cast<std::int16_t>(v);
    return true;
}

std::string Trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

// One step's words into the slot; an error text or empty.
std::string FillStep(R& r, int slot, const StepKind& kind, std::istringstream& words) {
    r.SetType(slot, kind.Type);
    std::string word;
    while (words >> word) {
        const auto eq = word.find('=');
        const std::string key = word.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : word.substr(eq + 1);
        bool known = false;
        for (std::string_view k : kind.Keys)
            known = known || k == key;
        if (!known) return "unknown key \"" + key + "\"";
        // A bare word, so it is handled before the number parsing, which would reject its empty
        // value.
        if (key == "keep") {
            R::At(r.KeepGrab, slot) = -1;
            continue;
        }
        if (key == "drops") {
            std::istringstream parts(value);
            std::string part;
            for (int c = 1; c <= 4; ++c) {
                std::int16_t v = 0;
                if (!std::getline(parts, part, '/') || !ParseInt16(part, v))
                    return "bad drops \"" + value + "\"";
                // The first index is the drop size place 1..4, while the slot is 1-based and needs
                // the - 1. For drops=80/17/3/0, place 1 gets 80 and place 4 gets 0.
                r.RiffleDrop[static_cast<std::size_t>(c)][static_cast<std::size_t>(slot - 1)] = v;
            }
            continue;
        }
        std::int16_t v = 0;
        if (!ParseInt16(value, v)) return "bad number for \"" + key + "\"";
        // The start step reuses the general fields: decks go into Amount and penetration into
        // Amount2. It must leave the loop turn here, before the keys of the other steps.
        if (kind.Type == 'Z') {
            if (key == "decks") R::At(r.Amount, slot) = v;
            if (key == "penetration") R::At(r.Amount2, slot) = v;
            if (key == "pm") R::At(r.PlusMinus, slot) = v;
            continue;
        }
        if (key == "from") R::At(r.FromPile, slot) = v;
        if (key == "to") R::At(r.ToPile, slot) = v;
        if (key == "percent") R::At(r.Amount, slot) = v;
        // Percent and cards share Amount, and ByCards tells them apart: cards=26 stores 26 with
        // the flag at 1, percent=50 stores 50 without setting it.
        if (key == "cards") {
            R::At(r.Amount, slot) = v;
            R::At(r.ByCards, slot) = 1;
        }
        if (key == "pm") R::At(r.PlusMinus, slot) = v;
        if (key == "pairs") R::At(r.GrabPairs, slot) = v;
        if (key == "split") R::At(r.Amount2, slot) = v;
        if (key == "grabpm") R::At(r.GrabPlusMinus, slot) = v;
        if (key == "top") R::At(r.Amount, slot) = v;
        // For a strip, ByCards marks that a bottom amount was given. With top=13 bottom=13, Amount
        // and Amount2 are both 13 and the flag is 1; with top=13 alone the flag is not set.
        if (key == "bottom") {
            R::At(r.Amount2, slot) = v;
            R::At(r.ByCards, slot) = 1;
        }
    }
    return {};
}

}  // namespace

ShuffleScriptResult ParseShuffleScript(std::string_view text) {
    ShuffleScriptResult result;
    R r{};
    int slot = 1;
    int lineNumber = 0;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Returns the result with Shuffle still empty, because that is assigned only at the very end.
    const auto fail = [&](const std::string& why) {
        result.Error = "line " + std::to_string(lineNumber) + ": " + why;
        return result;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        std::istringstream words(trimmed);
        std::string first;
        words >> first;
        if (first == "name") {
            std::string rest;
            std::getline(words, rest);
            r.ShuffleName.Assign(Trim(rest));
            continue;
        }
        const auto kind = Kinds().find(first);
        if (kind == Kinds().end()) return fail("unknown step \"" + first + "\"");
        // A start line writes slot 1 wherever it stands in the text and uses up no step. The first
        // other step moves `slot` from 1 to 2, and the 76th lands in 77.
        int target = 1;
        if (kind->second.Type != 'Z') {
            if (slot >= R::kLastStep) return fail("more than 76 steps");
            target = ++slot;
        }
        const std::string error = FillStep(r, target, kind->second, words);
        if (!error.empty()) return fail(error);
    }
    // A template without steps is fine; steps need a start.
    if (r.Type(1) != 'Z' && slot > 1) return fail("no start line");
    result.Shuffle = r;
    return result;
}

}  // namespace ovanta
