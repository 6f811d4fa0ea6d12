// Builds playing-strategy files (USP<n>.dat) from readable tables.
//
//   strategydata OUTPUT.dat CAPTION SOURCE.txt [MORE.txt ...]
//
// CAPTION is the strategy's name from the catalogue (assets/strategies/catalogue.txt). Sources are
// read in order; later ones override header values and table cells. See
// assets/strategies/README.md for the format. Any fault in a source stops the build with the
// file and line.

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/NumberParse.h"
#include "base/RecordCodec.h"
#include "base/Rounding.h"
#include "engine/IndexCodes.h"
#include "engine/PlayStrategyRecord.h"

namespace {

using ovanta::PlayStrategyRecord;

// Builds one strategy record in memory and writes it out at the very end. main starts from
// EmptyRecord and lets ReadSource apply the sources in turn; there, "key:" lines go to SetHeader,
// section lines choose a table kind and the variants it applies to, and the other rows go through
// ColumnOf and ParseCell into the cells of those variants. Sections also mark their variants in
// used, from which main sets the presence flags that SetEditState needs. Fail ends the program at
// once, so a bad source leaves an existing output file as it was.
const std::map<std::string, int> kVariantNames = {
    {"base", ovanta::kBaseRules},
    {"shoe", ovanta::kShoeRules},
    {"h17", ovanta::kSoft17Rules},
    {"shoe-h17", ovanta::kShoeSoft17Rules},
    {"das", ovanta::kDoubleAfterSplitOverlay},
    {"das-shoe", ovanta::kDoubleAfterSplitShoeOverlay},
    {"nhc", ovanta::kNoHoleCardOverlay},
};

// kind is the number the parsing code uses; kStoredKindOf turns it into the record's own kind
// before a cell is touched. act is the letter that, besides Y, means always act in that kind's
// rows.
struct KindInfo {
    int kind;
    char act;
};
const std::map<std::string, KindInfo> kKindNames = {
    {"hard-stand", {ovanta::kHardStandKind, 'S'}},   {"hard-double", {ovanta::kHardDoubleKind, 'D'}},
    {"soft-double", {ovanta::kSoftDoubleKind, 'D'}}, {"split", {ovanta::kSplitKind, 'P'}},
    {"soft-stand", {ovanta::kSoftStandKind, 'S'}},   {"surrender", {ovanta::kSurrenderKind, 'R'}},
};

// Column of a hand label in a table kind, or -1.
int ColumnOf(int kind, const std::string& label) {
    auto pairValue = [](char c) { return c == 'A' ? 1 : (c == 'T' ? 10 : c - '0'); };
    const bool isNumber = !label.empty() && std::isdigit(static_cast<unsigned char>(label[0])) &&
                          label.find_first_not_of("0123456789") == std::string::npos;
    const int total = isNumber ? ovanta::ParseNumber<std::int32_t>(label).value_or(-1) : -1;
    const bool soft = label.size() == 2 && label[0] == 'A';
    const bool pair = label.size() == 2 && label[0] == label[1];
    switch (kind) {
        case ovanta::kHardStandKind:
            // Totals count down from 17 in column 0 to 8 in column 9; a 12 gives 17 - 12 = 5.
            return total >= 8 && total <= 17 ? 17 - total : -1;
        case ovanta::kHardDoubleKind:
            return total >= 5 && total <= 11 ? 11 - total : -1;
        case ovanta::kSoftDoubleKind:
            return soft && label[1] >= '2' && label[1] <= '9' ? 9 - (label[1] - '0') : -1;
        case ovanta::kSoftStandKind:
            if (label == "AA") return 8;
            return soft && label[1] >= '2' && label[1] <= '9' ? 9 - (label[1] - '0') : -1;
        case ovanta::kSplitKind:
            if (!pair) return -1;
            // Aces come first, then tens at 11 - 10 = 1, down to twos at 11 - 2 = 9.
            return pairValue(label[0]) == 1 ? 0 : 11 - pairValue(label[0]);
        case ovanta::kSurrenderKind:
            // Hard totals take columns 5 to 0. The pairs are told by label: 88 reads as a total of
            // 88, misses this range and reaches its own test.
            if (total >= 12 && total <= 17) return 17 - total;
            if (label == "99") return 6;
            if (label == "88") return 7;
            if (label == "77") return 8;
            if (label == "A7") return 9;
            return -1;
        default:
            return -1;
    }
}

// Turns one token into a stored cell. current is the cell's value so far, needed only for ~, which
// lets a later source change a few cells of a row and keep the others. On false, out is left
// untouched. The token must not be empty, since its first character is read; Split on blanks
// guarantees that.
bool ParseCell(const std::string& token, char act, std::int16_t current, std::int16_t& out) {
    if (token.size() == 1 && (token[0] == act || token[0] == 'Y')) {
        out = ovanta::kAlwaysAct;
    } else if (token == "-") {
        out = ovanta::kNeverAct;
    } else if (token == ".") {
        out = ovanta::kNoEntry;
    } else if (token == "~") {
        out = current;
    } else if (token[0] == '*') {
        // A footnote mark has to equal the part of a list entry before " - " and is stored as 1001
        // plus its position: the first is 1001, the third 1003. The order of the list therefore
        // decides the code.
        for (std::size_t k = 0; k < ovanta::IndexFootnotes.size(); ++k) {
            const std::string_view text = ovanta::IndexFootnotes[k];
            if (text.substr(0, text.find(" - ")) == token) {
                out = static_cast<std::int16_t>(1001 + k);
                return true;
            }
        }
        return false;
    } else if (token[0] == 'r') {
        // The number after r is stored with kReversedBias taken off. The subtraction runs in 64
        // bits, so it cannot wrap before the range check.
        const auto index = ovanta::ParseNumber<std::int32_t>(token.substr(1));
        const auto stored =
            index ? ovanta::NarrowTo16(std::int64_t{*index} - ovanta::kReversedBias) : std::nullopt;
        if (!stored) return false;
        out = *stored;
    } else {
        const auto value = ovanta::ParseNumber<std::int16_t>(token);
        if (!value) return false;
        out = *value;
    }
    return true;
}

// With the default separator, runs of blanks, tabs and carriage returns count as one gap and no
// part is empty. With a comma, two in a row do give an empty part, which the variant lookup then
// refuses.
std::vector<std::string> Split(const std::string& line, char separator = ' ') {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    if (separator == ' ') {
        while (in >> part)
            parts.push_back(part);
    } else {
        while (std::getline(in, part, separator))
            parts.push_back(part);
    }
    return parts;
}

[[noreturn]] void Fail(const std::string& where, const std::string& message) {
    std::cerr << where << ": " << message << "\n";
    std::exit(1);
}

std::int16_t Whole(const std::string& token, const std::string& where) {
    const auto value = ovanta::ParseNumber<std::int16_t>(token);
    if (!value) Fail(where, "bad number " + token);
    return *value;
}

// Whole points stored in tenths (insurance indexes, as the definition pages keep them).
std::int16_t WholeTenths(const std::string& token, const std::string& where) {
    const auto value = ovanta::ParseNumber<std::int16_t>(token);
    const auto tenths = value ? ovanta::NarrowTo16(std::int64_t{*value} * 10) : std::nullopt;
    if (!tenths) Fail(where, "bad whole number " + token);
    return *tenths;
}

std::int16_t Tenths(const std::string& token, const std::string& where) {
    // A decimal times ten may miss the whole number by a hair in binary, so it is rounded: 0.5
    // becomes 5, -1 becomes -10.
    const auto value = ovanta::ParseNumber<double>(token);
    const auto tenths = value ? ovanta::RoundTo16(*value * 10.0) : std::nullopt;
    if (!tenths) Fail(where, "bad number " + token);
    return *tenths;
}

// Every variant starts as "never act"; the overlays and the pairs' surrender cells as "no entry".
PlayStrategyRecord EmptyRecord() {
    PlayStrategyRecord record;
    for (int variant = 0; variant < PlayStrategyRecord::kVariants; ++variant)
        for (int kind = 0; kind < ovanta::kTableKinds; ++kind)
            for (int row = 0; row < 10; ++row)
                for (int column = 0; column < 10; ++column) {
                    std::int16_t v =
                        variant >= ovanta::kDoubleAfterSplitOverlay ? ovanta::kNoEntry : ovanta::kNeverAct;
                    // Columns 6 to 8 are 99, 88 and 77, as ColumnOf places them; the two must
                    // change together.
                    if (kind == ovanta::kSurrenderKind && column >= 6 && column <= 8) v = ovanta::kNoEntry;
                    record.SetVariantCell(variant, ovanta::kStoredKindOf[kind], column, row, v);
                }
    record.RecordVersion = 3;
    record.InsuranceRule = ovanta::kNeverInsure;
    record.ConversionUnit = 1;
    record.StartCountsFilled = 1;
    record.StrategyName.Assign("");
    record.StrategyText.Assign("");
    record.DepthStartCards.fill(9999);
    // SetEditState later rewrites only variants 0 to 6 in rows 0 to 6, so this 4 is what the
    // remaining slots keep.
    record.VariantEditState.fill(4);
    return record;
}

bool YesNo(const std::string& token, const std::string& where) {
    if (token == "yes") return true;
    if (token == "no") return false;
    Fail(where, "yes or no expected, not " + token);
}

// Card ranks by name: A, 2..9, T.
int RankOf(const std::string& token) {
    if (token == "A") return 1;
    if (token == "T") return 10;
    if (token.size() == 1 && token[0] >= '2' && token[0] <= '9') return token[0] - '0';
    return 0;
}

void ReadTags(std::array<std::int16_t, 11>& tags, const std::vector<std::string>& values,
              const std::string& where) {
    // Callers must have checked for ten values. Slot 0 is skipped so that the index is the rank,
    // from 1 for the ace to 10 for the ten. A * is stored as a code of its own, not as points,
    // which main's half-point check has to let through.
    for (std::size_t i = 0; i < 10; ++i)
        tags[i + 1] = values[i] == "*" ? ovanta::kColourRuleTag : Tenths(values[i], where);
}

// Applies one header line: values holds its words, and rest the same text with its inner spacing
// kept, which only the text key uses. Branches check the number of values before indexing them. A
// key given again overwrites the earlier value, except side-count, which only adds ranks.
void SetHeader(PlayStrategyRecord& record, const std::string& key, const std::vector<std::string>& values,
               const std::string& rest, const std::string& where) {
    auto need = [&](std::size_t n) {
        if (values.size() != n) Fail(where, key + " needs " + std::to_string(n) + " values");
    };
    if (key == "text") {
        record.StrategyText.Assign(rest);
    } else if (key == "conversion") {
        need(1);
        record.ConversionUnit = Whole(values[0], where);
    } else if (key == "variant-deck-split") {
        need(1);
        record.VariantDeckSplit = Whole(values[0], where);
    } else if (key == "tags") {  // points for A, 2..9, T; * = the colour rule (red cards +1)
        need(10);
        ReadTags(record.TagValues, values, where);
    } else if (key == "second-tags") {  // points for the black cards when they differ
        need(10);
        ReadTags(record.SecondTagValues, values, where);
        record.SeparateColourTags = -1;
    } else if (key == "half-points") {
        need(1);
        record.HalfPointSupport = YesNo(values[0], where) ? -1 : 0;
    } else if (key == "insurance-hands") {  // whole points for totals below 13, 13..20, blackjack
        need(10);
        for (std::size_t i = 0; i < 10; ++i)
            record.InsuranceByHand[i] = WholeTenths(values[i], where);
    } else if (key == "start-count") {  // one deck, and the step per further deck
        need(2);
        record.StartCountOneDeck = Whole(values[0], where);
        record.StartCountStep = Whole(values[1], where);
        // The step is added once per further deck: -4 with step -4 gives -4, -8 and so on to -4 +
        // 7 * -4 = -32 for eight decks.
        for (std::size_t d = 0; d < 8; ++d) {
            const auto v = ovanta::NarrowTo16(std::int64_t{record.StartCountOneDeck} +
                                              static_cast<std::int64_t>(d) * record.StartCountStep);
            if (!v) Fail(where, "start counts out of range");
            record.StartCounts[d] = *v;
        }
    } else if (key == "group") {  // group I..V (1..5), then its index for 1..8 decks
        need(9);
        // Five groups of eight entries lie in a row: group 2 for three decks, with d = 2, goes to
        // slot 2 + 8 * 1 = 10.
        const int group = Whole(values[0], where);
        if (group < 1 || group > 5) Fail(where, "group must be 1 to 5");
        for (std::size_t d = 0; d < 8; ++d)
            record.GroupIndexTable[d + 8 * static_cast<std::size_t>(group - 1)] = Whole(values[d + 1], where);
    } else if (key == "side-count") {  // the ranks of the one side count
        if (values.empty()) Fail(where, "side-count needs ranks");
        for (const std::string& v : values) {
            const int rank = RankOf(v);
            if (rank == 0) Fail(where, "unknown rank " + v);
            record.SideCountCards[static_cast<std::size_t>(rank - 1)] = -1;
        }
    } else if (key == "insurance") {
        // Only this key picks the rule. insurance-decks and insurance-hands fill in their numbers
        // but leave the rule as it was, which is never to insure from EmptyRecord on.
        need(1);
        if (values[0] == "never")
            record.InsuranceRule = ovanta::kNeverInsure;
        else if (values[0] == "red-seven")
            record.InsuranceRule = ovanta::kRedSevenRule;
        else if (values[0] == "hand")
            record.InsuranceRule = ovanta::kInsuranceByHandRule;
        else if (values[0] == "decks")
            record.InsuranceRule = 0;
        else
            Fail(where, "unknown insurance rule " + values[0]);
    } else if (key == "insurance-decks") {  // whole points for 1..8 decks
        need(8);
        for (std::size_t i = 0; i < 8; ++i)
            record.InsuranceByDecks[i] = WholeTenths(values[i], where);
    } else if (key == "start-counts") {  // 1..8 decks
        need(8);
        for (std::size_t i = 0; i < 8; ++i)
            record.StartCounts[i] = Whole(values[i], where);
        // The one-deck count and the step come from the first two values, so both ways of giving
        // start counts fill the same fields and the later key wins. Counts of 0 and -4 give a step
        // of -4.
        record.StartCountOneDeck = record.StartCounts[0];
        const auto step = ovanta::NarrowTo16(std::int64_t{record.StartCounts[1]} - record.StartCounts[0]);
        if (!step) Fail(where, "start counts out of range");
        record.StartCountStep = *step;
    } else {
        Fail(where, "unknown key " + key);
    }
}

void ReadSource(PlayStrategyRecord& record, std::array<bool, 8>& used, const std::string& path) {
    std::ifstream in(path);
    if (!in) Fail(path, "cannot open");
    std::string line;
    int lineNumber = 0;
    // kind and variants are local, so no section is open at the start of a source: each one has to
    // name its own before its first table row.
    KindInfo kind{-1, '?'};
    std::vector<int> variants;
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::string where = path + ":" + std::to_string(lineNumber);
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::vector<std::string> tokens = Split(line);
        if (tokens.empty()) continue;
        if (tokens[0][0] == '[') {  // [kind variant,variant... < from]
            // [hard-stand shoe,h17 < base] gives four parts, the second being the whole list
            // shoe,h17. Blanks separate parts, so the variant list may not contain any.
            const std::string inner = line.substr(line.find('[') + 1, line.find(']') - line.find('[') - 1);
            const std::vector<std::string> parts = Split(inner);
            if (parts.size() != 2 && parts.size() != 4) Fail(where, "section needs a kind and variants");
            const auto k = kKindNames.find(parts[0]);
            if (k == kKindNames.end()) Fail(where, "unknown table " + parts[0]);
            kind = k->second;
            variants.clear();
            for (const std::string& name : Split(parts[1], ',')) {
                const auto v = kVariantNames.find(name);
                if (v == kVariantNames.end()) Fail(where, "unknown variant " + name);
                variants.push_back(v->second);
                used[static_cast<std::size_t>(v->second)] = true;
            }
            // The copy is taken at this point, over whatever the target held, and the rows that
            // follow change it; later edits to the copied variant do not carry over. Being copied
            // from does not mark a variant as used.
            if (parts.size() == 4) {  // copy another variant's table first
                const auto from = kVariantNames.find(parts[3]);
                if (parts[2] != "<" || from == kVariantNames.end()) Fail(where, "bad '< variant'");
                const int stored = ovanta::kStoredKindOf[kind.kind];
                for (int variant : variants)
                    for (int row = 0; row < 10; ++row)
                        for (int column = 0; column < 10; ++column)
                            record.SetVariantCell(variant, stored, column, row,
                                                  record.VariantCell(from->second, stored, column, row));
            }
            continue;
        }
        // The colon must touch the key, as the first word decides between header and table row. A
        // header inside a section does not close it.
        if (tokens[0].back() == ':') {
            const std::string key = tokens[0].substr(0, tokens[0].size() - 1);
            std::string rest = line.substr(line.find(':') + 1);
            rest.erase(0, rest.find_first_not_of(' '));
            rest.erase(rest.find_last_not_of(" \r") + 1);
            SetHeader(record, key, std::vector<std::string>(tokens.begin() + 1, tokens.end()), rest, where);
            continue;
        }
        if (kind.kind < 0) Fail(where, "table row outside a section");
        const int column = ColumnOf(kind.kind, tokens[0]);
        if (column < 0) Fail(where, "no such hand in this table: " + tokens[0]);
        if (tokens.size() != 11) Fail(where, "a row needs the hand and ten up cards (2..9, T, A)");
        const int stored = ovanta::kStoredKindOf[kind.kind];
        for (int variant : variants)
            for (int row = 0; row < 10; ++row) {
                std::int16_t value = 0;
                // Read per variant, because ~ may stand for a different value in each. Row 0 is up
                // card 2, row 8 the ten and row 9 the ace, and the token index is one higher
                // because the hand label comes first.
                const std::int16_t current = record.VariantCell(variant, stored, column, row);
                if (!ParseCell(tokens[static_cast<std::size_t>(row + 1)], kind.act, current, value))
                    Fail(where, "bad cell " + tokens[static_cast<std::size_t>(row + 1)]);
                record.SetVariantCell(variant, stored, column, row, value);
            }
    }
}

// The definition pages' status of each rule variant's tables (rows: hard hit/stand, soft
// hit/stand, hard double, soft double, split, surrender, the variant as a whole); 2 = the table
// exists, 3 = the variant can be filled whole, 4 = no such table.
void SetEditState(PlayStrategyRecord& record) {
    const bool das = record.VariantPresent[0] != 0;
    const bool shoe = record.VariantPresent[1] != 0;
    const bool h17 = record.VariantPresent[2] != 0;
    const bool nhc = record.VariantPresent[3] != 0;
    auto set = [&](int variant, int row, std::int16_t code) {
        record.VariantEditState[static_cast<std::size_t>(variant + 8 * row)] = code;
    };
    auto tables = [&](int variant, bool whole) {
        for (int row = 0; row <= 5; ++row)
            set(variant, row, 2);
        if (whole) set(variant, 6, 3);
    };
    // Everything starts as "no such table" and the tests after this only turn entries on, so this
    // has to come first.
    for (int variant = 0; variant <= 6; ++variant)
        for (int row = 0; row <= 6; ++row)
            set(variant, row, 4);
    // The double-after-split overlay has only a split table, row 4; its shoe form counts only when
    // the shoe rules are present too.
    if (das) set(4, 4, 2);
    if (das && shoe) set(5, 4, 2);
    tables(0, false);
    if (shoe) tables(1, true);
    if (h17) tables(2, true);
    if (shoe && h17) tables(3, true);
    if (nhc) tables(6, false);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: strategydata OUTPUT.dat CAPTION SOURCE.txt...\n";
        return 2;
    }
    PlayStrategyRecord record = EmptyRecord();
    if (std::string(argv[2]).size() > 30) Fail(argv[2], "the caption is longer than 30 characters");
    record.StrategyName.Assign(argv[2]);
    std::array<bool, 8> used{};
    for (int i = 3; i < argc; ++i)
        ReadSource(record, used, argv[i]);
    // Checked after all the sources, since the tags and the half-points key may stand in different
    // ones. Tags are in tenths: 10 divides evenly, while 5 for half a point leaves a remainder.
    if (record.HalfPointSupport == 0)
        for (int rank = 1; rank <= 10; ++rank)
            for (const auto* tags : {&record.TagValues, &record.SecondTagValues})
                if ((*tags)[static_cast<std::size_t>(rank)] % 10 != 0 &&
                    (*tags)[static_cast<std::size_t>(rank)] != ovanta::kColourRuleTag)
                    Fail(argv[argc - 1], "half-point tags need 'half-points: yes'");
    // Variant flags: [0] double after split, [1] shoe, [2] soft 17, [3] no hole card.
    record.VariantPresent[0] = (used[4] || used[5]) ? -1 : 0;
    // used is indexed by the variant numbers from kVariantNames, so these literals must stay in
    // step with those constants.
    record.VariantPresent[1] = used[1] ? -1 : 0;
    record.VariantPresent[2] = used[2] ? -1 : 0;
    record.VariantPresent[3] = used[6] ? -1 : 0;
    SetEditState(record);
    const std::vector<std::uint8_t> bytes = ovanta::EncodeRecord(record);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail(argv[1], "cannot write");
    return 0;
}
