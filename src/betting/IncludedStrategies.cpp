/*
 * Reads a strategy line by line into a record plus local lists, and only then builds the tables,
 * because the kind and the full row list must be known first. The parsing helpers share one error
 * text through Parse, and the first reason written there is the one the caller sees. Basic and
 * Simple fill rows by level and derive the bet tables from them; Advanced expands its bets into a
 * grid for each last bet, won and lost. The play rules are checked last, for all kinds, and any
 * failure discards the whole record.
 */
#include "betting/IncludedStrategies.h"

#include <map>
#include <sstream>

#include "base/AsciiCase.h"
#include "base/NumberParse.h"
#include "betting/BetChecks.h"
#include "betting/BetCodes.h"
#include "betting/BetTables.h"
#include "betting/SimpleBetModel.h"

namespace ovanta {
namespace {

// Carriage returns count as blanks too, so lines from a file with Windows line ends parse the
// same. Text of blanks alone gives an empty string.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Collects the failure reason in the caller's string, which must outlive this object.
struct Parse {
    std::string& error;
    // Keeps the first reason and ignores later ones, so a precise message from deep in the parsing
    // survives the general "bad line" added by the main loop. The constant false lets callers fail
    // and return in one expression.
    bool Fail(const std::string& why) {
        if (error.empty()) error = why;
        return false;
    }
    // Parses through 16 bits although the result is an int, so the later casts to the record's
    // 16-bit fields lose nothing. On failure out keeps its old value.
    bool Int(const std::string& text, int& out) {
        const auto v = ParseNumber<std::int16_t>(text);
        if (!v) return Fail("not a number: '" + text + "'");
        out = *v;
        return true;
    }
};

// The index of the matching name is the stored mode, so the order of names is part of the record's
// format. For a start rule "TC>= 3" gives mode 4 and amount 3, while "Shuffle" gives mode 1 and
// amount 0. A stop rule knows the "<=" spellings instead, so "TC>= 3" is unknown there.
bool PlayRule(Parse& p, const std::string& value, bool start, std::int16_t& mode, std::int16_t& amount) {
    const auto words = Words(value);
    if (words.empty()) return p.Fail("empty play rule");
    const char* names[] = {"Off", "Shuffle", "Hand#", start ? "RC>=" : "RC<=", start ? "TC>=" : "TC<="};
    for (int m = 0; m < 5; ++m) {
        if (!EqualsNoCaseAscii(words[0], names[m])) continue;
        mode = static_cast<std::int16_t>(m);
        int v = 0;
        // Modes from 2 up need exactly one number after the name. When that number does not parse,
        // Int has already recorded its reason and the Fail below leaves it in place.
        if (m >= 2 && (words.size() != 2 || !p.Int(words[1], v)))
            return p.Fail("play rule needs a value: " + value);
        amount = static_cast<std::int16_t>(v);
        return true;
    }
    return p.Fail("unknown play rule: " + value);
}

}  // namespace

std::optional<BetStrategyRecord> BetStrategyFromText(const std::vector<std::string>& lines,
                                                     std::string& error) {
    // Fail writes only into an empty string, so text left from an earlier call would hide this
    // call's reason.
    error.clear();
    Parse p{error};
    BetStrategyRecord r;
    std::string kind = "Basic";
    int shuffleHands = 1;
    std::vector<std::array<int, 3>> rows;  // count, units, hands
    int firstLevel = 0, lastLevel = 0;
    bool haveLevels = false;
    std::vector<std::string> every;
    std::map<std::pair<int, bool>, std::vector<std::string>> byLastBet;

    for (const std::string& raw : lines) {
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        // Splits at the first equals sign only. "StartPlay = RC>= 3" therefore gives the key
        // "StartPlay" and the value "RC>= 3", with the second sign intact.
        const auto eq = line.find('=');
        if (eq == std::string::npos) return p.Fail("expected 'Key = value': " + line), std::nullopt;
        const std::string key = Trim(line.substr(0, eq));
        const std::string value = Trim(line.substr(eq + 1));
        const auto keyWords = Words(key);
        bool ok = true;
        // Keys are compared with their exact case. Branches that can fail set ok, and the check
        // after the chain turns that into an empty result.
        if (key == "Name")
            r.BetName.Assign(value);
        else if (key == "ShortName")
            r.BetShortName.Assign(value);
        else if (key == "Text")
            r.BetText.Assign(value);
        else if (key == "Kind")
            kind = value;
        else if (key == "RunningCount")
            r.BetOnRunningCount = EqualsNoCaseAscii(value, "yes") ? -1 : 0;
        else if (key == "ShuffleBet") {
            const auto w = Words(value);
            int units = 0;
            ok = w.size() == 2 && p.Int(w[0], units) && p.Int(w[1], shuffleHands);
            r.ShuffleBetUnits = static_cast<std::int16_t>(units);
            r.ShuffleBetHands = static_cast<std::int16_t>(shuffleHands);
            r.ResetAfterShuffle = -1;
        } else if (key == "Cover") {
            for (const std::string& w : Words(value)) {
                if (w == "NoIncreaseAfterLoss")
                    r.NoIncreaseAfterLoss = -1;
                else if (w == "NoDecreaseAfterWin")
                    r.NoDecreaseAfterWin = -1;
                else if (w == "SameBetAfterPush")
                    r.SameBetAfterPush = -1;
                else if (w == "NoLargeIncreases")
                    r.NoLargeIncreases = -1;
                else if (w == "NoLargeDecreases")
                    r.NoLargeDecreases = -1;
                else
                    ok = p.Fail("unknown cover option " + w);
            }
        } else if (key == "StartPlay")
            ok = PlayRule(p, value, true, r.StartPlayRule, r.StartPlayValue);
        else if (key == "StopPlay")
            ok = PlayRule(p, value, false, r.StopPlayRule, r.StopPlayValue);
        else if (key == "Row") {
            const auto w = Words(value);
            std::array<int, 3> row{};
            ok = w.size() == 3 && p.Int(w[0], row[0]) && p.Int(w[1], row[1]) && p.Int(w[2], row[2]);
            // Each count must be one more than the row before: after 2 only 3 is accepted. This
            // lets the first and last row alone describe the range later, with row i at level i +
            // 1.
            if (ok && !rows.empty() && row[0] != rows.back()[0] + 1)
                ok = p.Fail("rows must follow each other: " + line);
            rows.push_back(row);
        } else if (key == "Levels") {
            const auto w = Words(value);
            ok = w.size() == 2 && p.Int(w[0], firstLevel) && p.Int(w[1], lastLevel);
            haveLevels = true;
        } else if (key == "Every")
            every = Words(value);
        else if (keyWords.size() == 2 && (keyWords[0] == "Won" || keyWords[0] == "Lost")) {
            int b = 0;
            // A bad number still stores an entry under 0, which is harmless because the line then
            // fails as a whole. A repeated key replaces the earlier bets.
            ok = p.Int(keyWords[1], b);
            byLastBet[{b, keyWords[0] == "Won"}] = Words(value);
        } else
            ok = p.Fail("unknown key " + key);
        if (!ok) return p.Fail("bad line: " + line), std::nullopt;
    }

    if (kind == "Basic" || kind == "Simple") {
        if (rows.empty()) return p.Fail("a standard table needs rows"), std::nullopt;
        SetRange(r, rows.front()[0], rows.back()[0]);
        // The range is checked before the loop writes by level, so no write goes beyond the levels
        // the record can hold.
        if (!RangeFits(r)) return p.Fail("the rows span more than 22 levels"), std::nullopt;
        std::vector<std::pair<std::string, std::string>> cells;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            RowUnitsAt(r, static_cast<int>(i) + 1) = static_cast<std::int16_t>(rows[i][1]);
            RowHandsAt(r, static_cast<int>(i) + 1) = static_cast<std::int16_t>(rows[i][2]);
            cells.emplace_back(std::to_string(rows[i][1]), std::to_string(rows[i][2]));
        }
        const TableCheck check = CheckStandardRows(cells);
        if (!check.Ok())
            return p.Fail("row " + std::to_string(check.Row) + ": " + check.Message), std::nullopt;
        // Has to be set before PrepareSimpleRecord, which converts the rows into bet tables only
        // when this flag is nonzero.
        r.StandardTable = -1;
        if (kind == "Simple") {
            ResetSimpleLastHandActivity(r);
            PrepareSimpleRecord(r, r.BetOnRunningCount != 0);
        } else {
            SetLastHandDefaults(r);
            StoreStandard(r, shuffleHands);
        }
    } else if (kind == "Advanced") {
        if (!haveLevels || every.empty())
            return p.Fail("an advanced table needs Levels and Every"), std::nullopt;
        SetRange(r, firstLevel, lastLevel);
        if (!RangeFits(r)) return p.Fail("the levels span more than 22"), std::nullopt;
        r.StandardTable = 0;
        SetLastHandDefaults(r);
        std::vector<AdvancedRowText> grid;
        // Builds two rows for each last bet, won before lost. A last bet without its own line
        // takes the bets of Every, so the grid has no gaps.
        for (int b = 1; b <= kMaxRoundUnits; ++b)
            for (const bool won : {true, false}) {
                const auto it = byLastBet.find({b, won});
                grid.push_back({b, won, it == byLastBet.end() ? every : it->second});
            }
        for (const AdvancedRowText& row : grid) {
            // One bet is needed for each level: with Levels = 1 4, a row of three or five bets is
            // refused. The whole grid passes these checks before StoreAdvanced sees it.
            if (static_cast<int>(row.Texts.size()) != LevelCount(r))
                return p.Fail("a row needs one bet per level"), std::nullopt;
            for (const std::string& text : row.Texts)
                if (const CodeCheck c = CheckAdvancedCell(text); !c.Message.empty())
                    return p.Fail(text + ": " + c.Message), std::nullopt;
        }
        StoreAdvanced(r, grid, shuffleHands);
    } else {
        return p.Fail("unknown kind " + kind), std::nullopt;
    }
    // An empty text from CheckWonging means the start and stop rules may stand together.
    if (const std::string wong =
            CheckWonging(r.StartPlayRule, r.StopPlayRule, r.StartPlayValue, r.StopPlayValue);
        !wong.empty())
        return p.Fail(wong), std::nullopt;
    return r;
}

}  // namespace ovanta
