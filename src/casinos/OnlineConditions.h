#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovanta {

// The three requests of the online casino-conditions service.
enum class OnlineRequestMode { SearchCasinos, ListMyConditions, ListGames };

// How the next completed reply is read (ReplyKind): 0 a casino list, 1 a game list.
enum class ReplyKind : std::int16_t { CasinoList = 0, GameList = 1 };

inline constexpr std::string_view kOnlineRequestPath = "/conditions/ovlink.cgi";
inline constexpr std::string_view kOnlineDecodePath = "/conditions/decode.shtml";
// Sent in place of an empty search text.
inline constexpr std::string_view kEmptySearchText = "plokmijnuhbyg";
inline constexpr std::size_t kMaxOnlineCasinos = 100;
inline constexpr std::size_t kMaxOnlineGames = 51;
// Longer replies are cut here and read as far as they are whole.
inline constexpr std::size_t kMaxReplyBytes = 1024 * 1024;

// The query of a request, already encoded: every value is percent-encoded except that an
// apostrophe goes out as "&apost;", as the service reads it. `text` is the search text for
// SearchCasinos (trimmed; empty sends kEmptySearchText) and the casino id for ListGames.
std::string OnlineRequestQuery(OnlineRequestMode mode, std::string_view text = {});

// The query of the explanation page of one game.
std::string OnlineDecodeQuery(std::int32_t gameId);

struct OnlineCasino {
    std::string Id;
    std::string Name;
};

struct CasinoListReply {
    bool AuthorizationFailed = false;
    // The casinos that arrived whole, at most kMaxOnlineCasinos.
    std::vector<OnlineCasino> Casinos;
};

CasinoListReply ParseCasinoList(std::string_view body);

struct OnlineGame {
    std::vector<std::string> Codes;
    std::string PenMin;
    std::string PenMax;
    std::string MinBet;
    std::string MaxBet;
    std::optional<std::int32_t> GameId;
};

// The games that arrived whole, at most kMaxOnlineGames.
std::vector<OnlineGame> ParseGameList(std::string_view body);

// The cells of the game grid: column 0 the game's number, then the code area (as wide as the
// game with most codes, at least one column), the penetration, the limits and " ? ".
struct GameGrid {
    int CodeColumns = 1;
    std::vector<std::vector<std::string>> Rows;
    int ColumnCount() const { return CodeColumns + 4; }
};

GameGrid BuildGameGrid(const std::vector<OnlineGame>& games);

// The texts the dialog shows for a reply.
struct ReplyTexts {
    std::string Heading;
    std::string Instruction;
};

ReplyTexts CasinoListTexts(std::size_t casinos);
ReplyTexts GameListTexts(std::string_view casinoName, std::size_t games);

// What the status line shows for a transfer that did not complete.
std::string OfflineStatusText(std::string_view reason);
inline constexpr std::string_view kInvalidLoginText = "Invalid userid or password";

}  // namespace ovanta
