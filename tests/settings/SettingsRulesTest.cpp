/*
 * Checks the limits placed on values typed or dragged in the settings: penetration, the number of
 * other players, the two money boxes and the tournament boxes. Out-of-range numbers are moved to
 * the nearest limit, while text that is no number is refused. For the tournament,
 * CheckTournamentTexts rewrites the texts it was given and returns either the values or the first
 * failure with its box, message and folder.
 */
#include <gtest/gtest.h>

#include "settings/SettingsRules.h"

namespace ovanta {
namespace {

TEST(SettingsRules, PenetrationLimits) {
    struct Case {
        int bar;
        // Filled by position in the rows below. For a bar at 95, {true, false, 6, 5} stops it at
        // 80, and turning the second flag on lets it through. For a bar at 70, {true, false, 1, 3}
        // stops it at 60, while a last value of 2 instead of 3 leaves it at 70. The lower limit of
        // 25 holds in both rows that test it.
        PenetrationContext c;
        int expected;
    };
    const Case cases[] = {
        {10, {true, false, 6, 5}, 25}, {95, {true, false, 6, 5}, 80},  {95, {true, true, 6, 5}, 95},
        {70, {true, false, 1, 3}, 60}, {70, {true, false, 1, 2}, 70},  {70, {true, true, 1, 3}, 70},
        {10, {true, true, 1, 3}, 25},  {95, {false, false, 1, 3}, 95},  // while loading only the lower limit
                                                                        // holds
    };
    for (const auto& c : cases)
        EXPECT_EQ(LimitPenetration(c.bar, c.c), c.expected) << c.bar;
}

TEST(SettingsRules, OtherPlayersRoom) {
    // Two of the seven seats are held back, leaving 5. The last flag gives one of them back, and
    // the middle flag sets the room to 3 and wins when both are on.
    EXPECT_EQ(OtherPlayersMaximum(7, false, false), 5);
    EXPECT_EQ(OtherPlayersMaximum(7, false, true), 6);
    EXPECT_EQ(OtherPlayersMaximum(7, true, false), 3);
    EXPECT_EQ(OtherPlayersMaximum(6, false, false), 4);
    EXPECT_EQ(OtherPlayersMaximum(0, false, false), 4);  // no table yet counts six seats
    EXPECT_EQ(OtherPlayersMaximum(6, true, true), 3);
}

TEST(SettingsRules, MoneyBoxes) {
    struct Case {
        const char* text;
        std::optional<std::string> shown;
    };
    // Amounts are held between 10 and 10,000 and lose their fraction; blanks around the number and
    // a thousands comma are accepted. 1e400 is refused because it is too large for a double, while
    // 99999999999 still parses and is limited like any other large amount.
    const Case start[] = {{"5", "10"},
                          {"25000", "10,000"},
                          {" 1,234.9 ", "1,234"},
                          {"abc", std::nullopt},
                          {"1e400", std::nullopt},
                          {"99999999999", "10,000"},
                          {"-99999999999999999", "10"}};
    for (const auto& c : start) {
        auto v = NormaliseStartingMoney(c.text);
        // Stops the test on a mismatch, because the shown text is read from the optional only when
        // a value came back.
        ASSERT_EQ(v.has_value(), c.shown.has_value()) << c.text;
        if (v) {
            EXPECT_EQ(FormatStartingMoney(*v), *c.shown) << c.text;
        }
    }
    // Charges are cut towards zero to a multiple of 0.50, so 2.75 becomes 2.50, -2.75 becomes
    // -2.50 and 0.49 becomes 0.00. The upper limit is 100.00.
    const Case charge[] = {{"2.75", "2.50"}, {"250", "100.00"},    {"-2.75", "-2.50"},
                           {"0.49", "0.00"}, {"x1", std::nullopt}, {"99999999999999999", "100.00"}};
    for (const auto& c : charge) {
        auto v = NormaliseHandCharge(c.text);
        ASSERT_EQ(v.has_value(), c.shown.has_value()) << c.text;
        if (v) {
            EXPECT_EQ(FormatHandCharge(*v), *c.shown) << c.text;
        }
    }
}

// A set of texts that passes each check. The tests below change one box at a time, so the outcome
// can be put down to that box.
TournamentTexts Valid() {
    return {"5", "500", "3", "1000", "500", "20", "2"};
}

TEST(SettingsRules, TournamentClamps) {
    struct Case {
        // A pointer to member, so each row can name the box it types into and one loop serves them
        // all.
        std::string TournamentTexts::*box;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {&TournamentTexts::MinBet, "0", "1"},
        {&TournamentTexts::MinBet, "-20", "20"},
        {&TournamentTexts::MinBet, "0.5", "1"},
        {&TournamentTexts::MinBet, "2500", "1000"},
        {&TournamentTexts::MaxBet, "9000", "5000"},
        {&TournamentTexts::BuyIn, "50", "100"},
        {&TournamentTexts::Hands, "2", "4"},
        {&TournamentTexts::Wong, "20", "15"},
        {&TournamentTexts::Rounds, "0", "1"},
        {&TournamentTexts::Rounds, "99999999999", "32767"},
        {&TournamentTexts::Increment, "20000", "10000"},
    };
    for (const auto& c : cases) {
        TournamentTexts t = Valid();
        // The lower limit may rise to 1000, which is above the 500 in Valid(). Without a higher
        // upper limit, the 2500 row would fail for crossed limits before its clamp could be seen.
        if (c.box == &TournamentTexts::MinBet) t.MaxBet = "5000";
        t.*c.box = c.typed;
        auto r = CheckTournamentTexts(t);
        EXPECT_EQ(r.Failed, TournamentBox::None) << c.typed;
        // The limited number is written back into the text itself, so the box shows what will be
        // used. A minus sign is dropped first for the lower limit: -20 becomes 20, not 1.
        EXPECT_EQ(t.*c.box, c.shown) << c.typed;
    }
}

TEST(SettingsRules, TournamentFailuresNameTheirBox) {
    struct Case {
        std::string TournamentTexts::*box;
        const char* typed;
        TournamentBox failed;
        const char* message;
        int folder;
    };
    const Case cases[] = {
        {&TournamentTexts::MinBet, "abc", TournamentBox::MinBet, "Non-numeric character found in limit box",
         8},
        {&TournamentTexts::MaxBet, "1e400", TournamentBox::MaxBet, "Non-numeric character found in limit box",
         8},
        {&TournamentTexts::Rounds, "x", TournamentBox::Rounds, "Non-numeric character found in rounds box",
         8},
        {&TournamentTexts::BuyIn, "", TournamentBox::BuyIn, "Non-numeric character found in Buy In box", 8},
        {&TournamentTexts::Increment, "1 2", TournamentBox::Increment,
         "Non-numeric character found in Bankroll Increment box", 8},
        {&TournamentTexts::Hands, "h", TournamentBox::Hands, "Non-numeric character found in Hands box", 8},
        {&TournamentTexts::Wong, "w", TournamentBox::Wong, "Non-numeric character found in Wonging box", 7},
        {&TournamentTexts::MinBet, "300", TournamentBox::MinBet, "Upper limit lower than lower limit", 8},
    };
    for (const auto& c : cases) {
        TournamentTexts t = Valid();
        // With an upper limit of 200, a lower limit of 300 crosses it and gives the last row its
        // failure. Rows for other boxes go back to 500 so that they fail only for their own text.
        t.MaxBet = "200";
        if (c.box != &TournamentTexts::MinBet) t.MaxBet = "500";
        if (c.box == &TournamentTexts::MaxBet)
            t.MaxBet = c.typed;
        else
            t.*c.box = c.typed;
        auto r = CheckTournamentTexts(t);
        EXPECT_EQ(r.Failed, c.failed) << c.typed;
        EXPECT_EQ(r.Message, c.message);
        // The folder tells where the failing box stands: the Wonging box is in folder 7, the
        // others here in folder 8.
        EXPECT_EQ(r.Folder, c.folder);
    }
}

TEST(SettingsRules, ValidTournamentGivesValues) {
    TournamentTexts t = Valid();
    auto r = CheckTournamentTexts(t);
    // The values are looked at only once the check has passed.
    ASSERT_EQ(r.Failed, TournamentBox::None);
    EXPECT_EQ(r.Values.MinBet, 5);
    EXPECT_EQ(r.Values.MaxBet, 500);
    EXPECT_EQ(r.Values.BuyIn, 1000);
    EXPECT_EQ(r.Values.Hands, 20);
}

}  // namespace
}  // namespace ovanta
