// Writes the starter betting strategy and casino data bases from the readable tables under
// assets/betting/ and assets/casinos/.
//   betcasinodata <assets folder> <output data folder>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/NumberParse.h"
#include "base/RecordCodec.h"
#include "base/Rounding.h"
#include "betting/IncludedStrategies.h"
#include "engine/BetStrategyRecord.h"
#include "engine/CasinoRecord.h"
#include "engine/CasinoState.h"
#include "engine/OverUnderRecord.h"

namespace fs = std::filesystem;
using namespace ovanta;

namespace {

// Turns hand-edited text tables into the binary record files of the output folder. main reads the
// casino table into records, encodes them one after another and writes the same bytes under two
// names, then does one file for each betting strategy number below and one file of seven
// over/under records. The helpers report bad input by throwing and main alone catches, so the
// first fault ends the run with exit code 1; files written before it stay. A number added here
// needs a matching dazazu text file in the betting folder, or the run stops.
constexpr int kBetStrategyNumbers[] = {0, 30000, 30001, 30002, 30003, 30004, 30005, 30006, 30007};

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    // A blank line has no first character to keep, and substr would throw when given npos as its
    // start. Stripping \r also lets files with Windows line ends read the same.
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::int16_t ToInt16(const std::string& text, const std::string& what) {
    const auto value = ParseNumber<std::int16_t>(Trim(text));
    if (!value) throw std::runtime_error("bad number for " + what + ": '" + text + "'");
    return *value;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        line = Trim(line);
        // A line counts as a comment only when # is its first character after trimming; a #
        // further on stays part of the data.
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

void WriteRecordFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One test at the end covers both steps: a stream that failed to open ignores the write and
    // keeps its failed state.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Every betting strategy of the folder, made through the configurator's own model.
void WriteBetStrategies(const fs::path& folder, const fs::path& out) {
    for (const int number : kBetStrategyNumbers) {
        const std::string name = "dazazu" + std::to_string(number);
        std::ifstream in(folder / (name + ".txt"));
        if (!in) throw std::runtime_error("cannot read " + (folder / (name + ".txt")).string());
        std::vector<std::string> lines;
        // Lines go to the parser untouched, blank ones and # lines included, unlike the other
        // tables, which pass through ReadLines.
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        std::string error;
        const auto record = BetStrategyFromText(lines, error);
        if (!record) throw std::runtime_error(name + ".txt: " + error);
        WriteRecordFile(out / (name + ".ov"), EncodeRecord(*record));
    }
}

std::vector<std::string> SplitCsv(const std::string& line) {
    // Starting with one field means even an empty line yields one, and a closing comma yields an
    // empty last field. Quotes are dropped and only switch whether a comma splits: "Hall, North",4
    // gives the two fields [Hall, North] and [4].
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::vector<CasinoRecord> ReadCasinos(const fs::path& path) {
    const auto lines = ReadLines(path);
    if (lines.empty()) throw std::runtime_error(path.string() + " is empty");
    // The first kept line names the columns, so their order is free and extra columns are ignored;
    // a column missing from it makes row.at throw, which main reports like the other faults.
    const auto header = SplitCsv(lines[0]);
    std::vector<CasinoRecord> casinos;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const auto fields = SplitCsv(lines[n]);
        if (fields.size() != header.size()) throw std::runtime_error("wrong field count: " + lines[n]);
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < header.size(); ++i)
            row[Trim(header[i])] = Trim(fields[i]);
        CasinoRecord c;
        c.CasinoTitle.Assign(row.at("Title"));
        c.CasinoCity.Assign(row.at("City"));
        c.PenetrationClass.Assign(row.at("Class"));
        // The region rides in the thousands of MapX; a region too large would wrap it round.
        const auto mapX =
            NarrowTo16(ToInt16(row.at("Region"), "Region") * 1000 + ToInt16(row.at("MapX"), "MapX") / 2);
        // Region 3 with MapX 301 gives 3000 + 150 = 3150, the halving dropping the remainder. The
        // sum is an int, so Region 33 reaches 33000 intact and is refused here.
        if (!mapX) throw std::runtime_error("Region and MapX out of range: " + lines[n]);
        c.MapX = *mapX;
        c.MapY = static_cast<std::int16_t>(ToInt16(row.at("MapY"), "MapY") / 2);
        for (int i = 0; i < CasinoRecord::kRuleFlagCount; ++i)
            c.CasinoRuleFlags.Set(static_cast<std::size_t>(i), 'N');
        // The column lists only the rules that apply, by number. They are laid over the N just set
        // for the flags, so an empty list leaves those at N and a repeated number does no harm.
        for (const std::string& rule : Words(row.at("Rules"))) {
            const int r = ToInt16(rule, "rule");
            if (r < 0 || r > 99) throw std::runtime_error("rule out of range: " + rule);
            c.CasinoRuleFlags.Set(static_cast<std::size_t>(r), 'Y');
        }
        c.LowLimit = ToInt16(row.at("LowLimit"), "LowLimit");
        c.HighLimit = ToInt16(row.at("HighLimit"), "HighLimit");
        c.CasinoDecks = ToInt16(row.at("Decks"), "Decks");
        c.CasinoTables = ToInt16(row.at("Tables"), "Tables");
        casinos.push_back(c);
    }
    return casinos;
}

// ou.dat: record 1 the first strategy of the table (in use from the start), records 2 to 4 the
// table's strategies, records 5 to 7 the empty user presets.
void WriteOverUnder(const fs::path& table, const fs::path& out) {
    std::vector<OverUnderRecord> presets;
    for (const std::string& line : ReadLines(table)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) throw std::runtime_error("no '=' in " + table.string() + ": " + line);
        const std::string key = Trim(line.substr(0, eq));
        const std::string value = Trim(line.substr(eq + 1));
        // Preset opens a new record and the keys after it fill that one, so a key belongs to the
        // nearest Preset above it. Within a preset the order is free and a repeated key
        // overwrites.
        if (key == "Preset") {
            presets.emplace_back();
            presets.back().OverUnderName.Assign(value);
            continue;
        }
        if (presets.empty()) throw std::runtime_error(key + " before the first Preset in " + table.string());
        OverUnderRecord& r = presets.back();
        if (key == "Points") {
            const auto words = Words(value);
            if (words.size() != 10) throw std::runtime_error("Points needs ten values: " + value);
            // The first value lands in slot 1 and the tenth in slot 10; slot 0 keeps its default.
            for (std::size_t i = 0; i < 10; ++i)
                r.OverUnderPoints[i + 1] = ToInt16(words[i], "Points");
        } else if (key == "Over") {
            r.OverThreshold = ToInt16(value, key);
        } else if (key == "Under") {
            r.UnderThreshold = ToInt16(value, key);
        } else if (key == "Start") {
            r.OverUnderStartCount = ToInt16(value, key);
        } else if (key == "Step") {
            r.OverUnderStartStep = ToInt16(value, key);
        } else if (key == "Divisor") {
            r.OverUnderDivisor = ToInt16(value, key);
            if (r.OverUnderDivisor < 0 || r.OverUnderDivisor > 2)
                throw std::runtime_error("Divisor is 0, 1 or 2");
        } else if (key == "Text") {
            r.OverUnderText.Assign(value);
        } else {
            throw std::runtime_error("unknown key " + key + " in " + table.string());
        }
    }
    if (presets.size() != 3) throw std::runtime_error(table.string() + " needs three presets");
    std::vector<std::uint8_t> bytes;
    const auto add = [&bytes](const OverUnderRecord& r) {
        const auto record = EncodeRecord(r);
        bytes.insert(bytes.end(), record.begin(), record.end());
    };
    // The first preset is written twice, giving 1 + 3 + 3 = 7 records back to back. The order of
    // these three steps is the layout of the file.
    add(presets[0]);
    for (const OverUnderRecord& r : presets)
        add(r);
    for (int user = 0; user < 3; ++user)
        add(OverUnderRecord{});
    WriteRecordFile(out, bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: betcasinodata <assets folder> <output data folder>\n";
        return 2;
    }
    try {
        const fs::path assets = argv[1];
        const fs::path out = argv[2];
        // Done before any write, since opening an output stream does not make folders.
        fs::create_directories(out);
        std::vector<std::uint8_t> base;
        for (const CasinoRecord& casino : ReadCasinos(assets / "casinos" / "casinos.csv")) {
            const auto bytes = EncodeRecord(casino);
            base.insert(base.end(), bytes.begin(), bytes.end());
        }
        // Both data base names hold the same starter casinos.
        WriteRecordFile(out / kCasinoFileDefault, base);
        WriteRecordFile(out / kCasinoFileAlternate, base);
        WriteBetStrategies(assets / "betting", out);
        WriteOverUnder(assets / "betting" / "ou.txt", out / "ou.dat");
    } catch (const std::exception& e) {
        std::cerr << "betcasinodata: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
