/*
 * Checks the text exchanged with an online casino database, using literal strings and no network.
 * The queries come first, then the two reply parsers, then the grid and captions built for
 * display. A reply may be broken, oversized or empty, and the parsers must then return a shorter
 * list rather than fail.
 */
#include <gtest/gtest.h>

#include "casinos/OnlineConditions.h"

namespace ovanta {
namespace {

TEST(OnlineConditions, RequestQueries) {
    // Blank search text is replaced by a fixed word, and other text is trimmed before it is
    // encoded. Reserved characters need percent-encoding: a raw & in "12&mode=x" would end
    // casino_id and add a second mode.
    const struct {
        OnlineRequestMode Mode;
        std::string Text;
        std::string Query;
    } cases[] = {
        {OnlineRequestMode::SearchCasinos, "",
         "program=ov&version=22&mode=search_casinos&casino_subtext=plokmijnuhbyg"},
        {OnlineRequestMode::SearchCasinos, "   ",
         "program=ov&version=22&mode=search_casinos&casino_subtext=plokmijnuhbyg"},
        {OnlineRequestMode::SearchCasinos, " O'Shea ",
         "program=ov&version=22&mode=search_casinos&casino_subtext=O&apost;Shea"},
        {OnlineRequestMode::SearchCasinos, "Bally's & Co",
         "program=ov&version=22&mode=search_casinos&casino_subtext=Bally&apost;s%20%26%20Co"},
        {OnlineRequestMode::SearchCasinos, "a=b#c?d+é",
         "program=ov&version=22&mode=search_casinos&casino_subtext=a%3Db%23c%3Fd%2B%C3%A9"},
        {OnlineRequestMode::ListMyConditions, "ignored", "program=ov&version=22&mode=list_myconditions"},
        {OnlineRequestMode::ListGames, "12&mode=x",
         "program=ov&version=22&mode=list_games&casino_id=12%26mode%3Dx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OnlineRequestQuery(c.Mode, c.Text), c.Query) << c.Text;
    EXPECT_EQ(OnlineDecodeQuery(-7), "game_id=-7");
}

TEST(OnlineConditions, CasinoListReplies) {
    // After the count, a casino takes three fields: one that is skipped, the ID and the name. Keys
    // such as CASINO_ID= are optional and match in either case. The + and line break after Golden
    // Nugget are not part of the name.
    const CasinoListReply two =
        ParseCasinoList("2|x|CASINO_ID=17|casino=Golden Nugget+\nx|23|Casino=Bally's");
    ASSERT_EQ(two.Casinos.size(), 2U);
    EXPECT_EQ(two.Casinos[0].Id, "17");
    EXPECT_EQ(two.Casinos[0].Name, "Golden Nugget");
    EXPECT_EQ(two.Casinos[1].Id, "23");
    EXPECT_EQ(two.Casinos[1].Name, "Bally's");
    EXPECT_FALSE(two.AuthorizationFailed);

    EXPECT_TRUE(ParseCasinoList("<h1>401 AUTHORIZATION Required</h1>").AuthorizationFailed);
    // A count that is not a positive whole number gives an empty list. A count larger than the
    // data stops at the last complete triple: "3|a|1|A|b|2" lacks the second name, so one casino
    // is left.
    const struct {
        std::string Body;
        std::size_t Casinos;
    } broken[] = {
        {"0", 0},
        {"", 0},
        {"two|a|1|A", 0},
        {"1.5|a|1|A", 0},
        {"-1|a|1|A", 0},
        {"3|a|1|A|b|2", 1},
        {"3|a|1|A|b|2|B|c|3", 2},
    };
    for (const auto& c : broken)
        EXPECT_EQ(ParseCasinoList(c.Body).Casinos.size(), c.Casinos) << c.Body;

    std::string many = "150";
    for (int k = 1; k <= 150; ++k)
        many += "|x|" + std::to_string(k) + "|C" + std::to_string(k);
    EXPECT_EQ(ParseCasinoList(many).Casinos.size(), kMaxOnlineCasinos);
}

TEST(OnlineConditions, GameListReplies) {
    // Games stand on every second line after the count, so the zz=1 line is passed over. Values
    // become codes in their order, but x=, noequals and penetration=75 add none, and max=500=9
    // ends at its second equals sign.
    const auto games = ParseGameList(
        "3\nanything|decks=6D|dealer=h17|x=|double=DAS|PEN_MIN=70|pen_max=70|min=5|max=500=9|game_id=41|"
        "penetration=75|noequals\n"
        "never read|zz=1\n"
        "g|sur=ls|pen_min=60|pen_max=75|game_id=abc\n\n"
        "g");
    ASSERT_EQ(games.size(), 3U);
    EXPECT_EQ(games[0].Codes, (std::vector<std::string>{"6D", "h17", "DAS"}));
    EXPECT_EQ(games[0].PenMin, "70");
    EXPECT_EQ(games[0].MaxBet, "500");
    EXPECT_EQ(games[0].GameId, 41);
    EXPECT_EQ(games[1].Codes, (std::vector<std::string>{"ls"}));
    EXPECT_FALSE(games[1].GameId.has_value());
    EXPECT_TRUE(games[2].Codes.empty());

    EXPECT_TRUE(ParseGameList("").empty());
    EXPECT_TRUE(ParseGameList("x\na|b=c").empty());
    // The count promises five games, but the text ends after two.
    EXPECT_EQ(ParseGameList("5\na|b=c\n\na|d=e").size(), 2U);

    std::string many = "80";
    for (int g = 1; g <= 80; ++g)
        many += "\ng|s17\n";
    EXPECT_EQ(ParseGameList(many).size(), kMaxOnlineGames);

    // A body over the limit is read up to its last whole line.
    std::string huge = "2\ng|s17|game_id=1\n\ng|" + std::string(kMaxReplyBytes, 'a');
    EXPECT_EQ(ParseGameList(huge).size(), 1U);
}

TEST(OnlineConditions, GameGridCells) {
    std::vector<OnlineGame> games(3);
    games[0].Codes = {"6d", "h17"};
    games[0].PenMin = games[0].PenMax = "70";
    games[0].MinBet = "5";
    games[0].MaxBet = "500";
    games[1].Codes = {"1d", "s17", "das", "ls"};
    games[1].PenMin = "60";
    games[1].PenMax = "75";
    // The widest game has four codes, so shorter rows get blank cells that keep penetration at
    // index 5. Equal ends print once, as 70%.
    const GameGrid grid = BuildGameGrid(games);
    EXPECT_EQ(grid.CodeColumns, 4);
    ASSERT_EQ(grid.Rows.size(), 3U);
    EXPECT_EQ(grid.Rows[0], (std::vector<std::string>{"1", "6d", "h17", "", "", "70%", "$5-$500", " ? "}));
    EXPECT_EQ(grid.Rows[1][5], "60%-75%");
    EXPECT_EQ(grid.Rows[1][6], "$-$");
    EXPECT_EQ(grid.Rows[2], (std::vector<std::string>{"3", "", "", "", "", "%", "$-$", " ? "}));
    EXPECT_EQ(BuildGameGrid({OnlineGame{}}).ColumnCount(), 5);
}

TEST(OnlineConditions, ReplyTexts) {
    EXPECT_EQ(CasinoListTexts(0).Heading, "     Tabscout search Results: No casinos found.");
    EXPECT_EQ(CasinoListTexts(3).Heading, "     Tabscout search Results: 3 casinos found.");
    EXPECT_EQ(GameListTexts("Bally's", 2).Heading, "     Bally's : 2 games found.");
    EXPECT_EQ(GameListTexts("x", 0).Instruction,
              "There are no games in the database for the selected casino. Try another casino or search.");
}

}  // namespace
}  // namespace ovanta
