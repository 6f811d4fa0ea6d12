/*
 * Builds the query strings for the online conditions service and turns its text replies into
 * casinos, games and grid cells; it does no transfer itself. A reply is first limited by CutReply,
 * then Split into views, and the announced count in its first field bounds how many entries are
 * read. BuildGameGrid lays the parsed games out as text cells, and the remaining functions supply
 * the wording around them. The parsers copy what they keep into strings, so a result does not
 * depend on the reply's buffer.
 */
#include "casinos/OnlineConditions.h"

#include <algorithm>

#include "base/AsciiCase.h"
#include "base/NumberParse.h"

namespace ovanta {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Returns a view into the caller's buffer; nothing is copied, so that buffer must outlive the
// result.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return out;
}

// Percent-encodes all but the unreserved characters; an apostrophe becomes "&apost;".
std::string EncodeValue(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // The shift and mask below need the unsigned value: a negative char would index outside
        // kHex. A slash, 0x2F, becomes "%2F", and a character of several UTF-8 bytes becomes one
        // escape per byte.
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '\'') {
            out += "&apost;";
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || ch == '-' ||
                   ch == '.' || ch == '_' || ch == '~') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Returns at least one part, even for an empty text, which is why the parsers may read element 0
// unchecked. The parts are views into `text`; two adjacent separators give an empty part, so
// positions stay countable.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Replaces every `from` (ASCII case ignored) by `to`.
std::string ReplaceNoCase(const std::string& text, std::string_view from, std::string_view to) {
    // Lowering changes no lengths, so positions found in the copy are valid in `text`, whose own
    // case is kept in the result. `from` must be lower case itself, or it can't match, and must
    // not be empty, or the loop would not advance.
    const std::string lower = Lower(text);
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = lower.find(from, start);
        if (at == std::string::npos) break;
        out.append(text, start, at - start);
        out += to;
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

// A reply cut at kMaxReplyBytes keeps only what lies before its last separator.
std::string_view CutReply(std::string_view body, char separator) {
    if (body.size() <= kMaxReplyBytes) return body;
    body = body.substr(0, kMaxReplyBytes);
    const std::size_t last = body.rfind(separator);
    // What follows the last separator may be half an entry, so it is dropped; with no separator at
    // all nothing is known to be whole.
    return last == std::string_view::npos ? std::string_view{} : body.substr(0, last);
}

// The announced count: a whole number, else nothing arrives.
std::size_t AnnouncedCount(std::string_view field) {
    const auto n = ParseNumber<std::int32_t>(field);
    // The search for a point or comma refuses texts such as "12.5" or "1,000", whatever number the
    // parser makes of them. A negative count is refused before the cast, which would turn it into
    // a huge one.
    if (!n || *n < 0 || Trim(field).find_first_of(".,") != std::string_view::npos) return 0;
    return static_cast<std::size_t>(*n);
}

}  // namespace

std::string OnlineRequestQuery(OnlineRequestMode mode, std::string_view text) {
    std::string query = "program=ov&version=22&mode=";
    switch (mode) {
        case OnlineRequestMode::SearchCasinos: {
            std::string_view search = Trim(text);
            // Trimming comes first, so a search of blanks alone is also replaced by the fixed
            // text. A search for " a b " sends "a%20b".
            if (search.empty()) search = kEmptySearchText;
            query += "search_casinos&casino_subtext=" + EncodeValue(search);
            break;
        }
        case OnlineRequestMode::ListMyConditions:
            query += "list_myconditions";
            break;
        case OnlineRequestMode::ListGames:
            query += "list_games&casino_id=" + EncodeValue(text);
            break;
    }
    return query;
}

std::string OnlineDecodeQuery(std::int32_t gameId) {
    return "game_id=" + std::to_string(gameId);
}

CasinoListReply ParseCasinoList(std::string_view body) {
    CasinoListReply reply;
    // Cut at '|' while the line breaks are still in place, so a name broken off by the limit is
    // dropped together with the rest of its piece.
    body = CutReply(body, '|');
    std::string text(body);
    // The phrase is looked for anywhere in the reply and in any case. The caller must check
    // AuthorizationFailed, since the list is then empty just as after a search without hits.
    if (Lower(text).find("401 authorization required") != std::string::npos) {
        reply.AuthorizationFailed = true;
        return reply;
    }
    // Line breaks become separators and the key names vanish, leaving one flat row of fields.
    // "1\nx|casino_id=7|casino=Foo" turns into "1|x|7|Foo".
    std::replace(text.begin(), text.end(), '\n', '|');
    text = ReplaceNoCase(text, "casino=", "");
    text = ReplaceNoCase(text, "casino_id=", "");
    text = ReplaceNoCase(text, "+|", "|");
    // The fields are views into `text`, so it must not be changed from here on.
    const auto fields = Split(text, '|');
    const std::size_t announced = std::min(AnnouncedCount(fields[0]), kMaxOnlineCasinos);
    // Field 0 is the count and each casino takes three fields, of which the first is skipped.
    // Casino 1 has its id in field 2 and its name in field 3, casino 2 in fields 5 and 6. Testing
    // 3k against the size covers both reads.
    for (std::size_t k = 1; k <= announced && 3 * k < fields.size(); ++k)
        reply.Casinos.push_back({std::string(fields[3 * k - 1]), std::string(fields[3 * k])});
    return reply;
}

std::vector<OnlineGame> ParseGameList(std::string_view body) {
    std::vector<OnlineGame> games;
    const auto lines = Split(CutReply(body, '\n'), '\n');
    const std::size_t announced = std::min(AnnouncedCount(lines[0]), kMaxOnlineGames);
    for (std::size_t g = 1; g <= announced && 2 * g - 1 < lines.size(); ++g) {
        OnlineGame game;
        const auto fields = Split(lines[2 * g - 1], '|');
        // Starts at 1, so whatever precedes the first '|' is ignored.
        for (std::size_t f = 1; f < fields.size(); ++f) {
            const std::size_t equals = fields[f].find('=');
            if (equals == std::string_view::npos) continue;
            const std::string key = Lower(fields[f].substr(0, equals));
            std::string_view value = fields[f].substr(equals + 1);
            // Drops a second '=' and what follows; without one, find gives npos and the value
            // stays whole.
            value = value.substr(0, value.find('='));
            // These keys are passed over by name, because the last branch below would otherwise
            // take their values for rule codes.
            if (key == "penetration" || key == "pen_base" || key == "pen_qual" || key == "pen_var") continue;
            if (key == "pen_min") {
                game.PenMin = value;
            } else if (key == "pen_max") {
                game.PenMax = value;
            } else if (key == "min") {
                game.MinBet = value;
            } else if (key == "max") {
                game.MaxBet = value;
            } else if (key == "game_id") {
                game.GameId = ParseNumber<std::int32_t>(value);
            } else if (!value.empty()) {
                game.Codes.emplace_back(value);
            }
        }
        games.push_back(std::move(game));
    }
    return games;
}

GameGrid BuildGameGrid(const std::vector<OnlineGame>& games) {
    GameGrid grid;
    // The widest game must be known before the first row is sized, hence a pass of its own; it
    // also guarantees that the copy of the codes below fits.
    for (const OnlineGame& game : games)
        grid.CodeColumns = std::max(grid.CodeColumns, static_cast<int>(game.Codes.size()));
    for (std::size_t r = 0; r < games.size(); ++r) {
        const OnlineGame& game = games[r];
        std::vector<std::string> row(static_cast<std::size_t>(grid.ColumnCount()));
        row[0] = std::to_string(r + 1);
        std::copy(game.Codes.begin(), game.Codes.end(), row.begin() + 1);
        // Three cells follow the code area. With three code columns a row has seven cells: number
        // 0, codes 1 to 3, penetration 4, limits 5 and the question mark 6. Games with fewer codes
        // leave blanks between.
        const std::size_t pen = row.size() - 3;
        row[pen] = EqualsNoCaseAscii(game.PenMin, game.PenMax) ? game.PenMin + "%"
                                                               : game.PenMin + "%-" + game.PenMax + "%";
        row[pen + 1] = "$" + game.MinBet + "-$" + game.MaxBet;
        row[pen + 2] = " ? ";
        grid.Rows.push_back(std::move(row));
    }
    return grid;
}

ReplyTexts CasinoListTexts(std::size_t casinos) {
    if (casinos == 0) return {"     Tabscout search Results: No casinos found.", "Try another search."};
    return {"     Tabscout search Results: " + std::to_string(casinos) + " casinos found.",
            "Click on the desired casino below or try another search."};
}

ReplyTexts GameListTexts(std::string_view casinoName, std::size_t games) {
    if (games == 0)
        return {"     Tabscout search Results: No games found.",
                "There are no games in the database for the selected casino. Try another casino or search."};
    return {"     " + std::string(casinoName) + " : " + std::to_string(games) + " games found.",
            "To load a rule set below, click on the desired row."};
}

std::string OfflineStatusText(std::string_view reason) {
    return "The online casino-conditions service could not be reached: " + std::string(reason);
}

}  // namespace ovanta
