/*
 * Checks that CheckPlayerRecordRanges returns an empty message for an acceptable record and
 * otherwise names the offending field. Each row starts from a fresh valid record, applies one
 * change and looks at the message, so rows do not affect one another.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/PlayerRecordCheck.h"

namespace ovanta {
namespace {

PlayerRecord Sound() {
    PlayerRecord record;
    record.PlayerName.Assign("Ann");
    record.TableFormat = 3;
    record.SizeClass = 2;
    record.Decks = 6;
    record.Players = 5;
    record.LimitChoice = 1;
    record.BurnCards = 2;
    // Entries 2 and 3 hold 10 and 500; the last row of the case table turns them into 10 and 5, a
    // pair the check must refuse.
    record.TableLimits = {0, 0, 10, 500, 25, 1000, 0, 0, 0, 0, 0, 0};
    return record;
}

TEST(PlayerRecordCheck, NamesTheFirstFieldOutOfRange) {
    struct Case {
        const char* field;  // empty: the record is accepted
        std::function<void(PlayerRecord&)> change;
    };
    const Case cases[] = {
        {"", [](PlayerRecord&) {}},
        {"", [](PlayerRecord& r) { r.TableFormat = 6; }},
        {"", [](PlayerRecord& r) { r.TableFormat = 7; }},  // the tournament table User Setup offers
        {"", [](PlayerRecord& r) { r.SizeClass = 0; }},
        {"", [](PlayerRecord& r) { r = PlayerRecord{}; }},  // all zero: a cleared record
        {"TableFormat", [](PlayerRecord& r) { r.TableFormat = 8; }},
        {"TableFormat", [](PlayerRecord& r) { r.TableFormat = -1; }},
        {"SizeClass", [](PlayerRecord& r) { r.SizeClass = 4; }},
        {"Decks", [](PlayerRecord& r) { r.Decks = 9; }},
        {"Players", [](PlayerRecord& r) { r.Players = 8; }},
        {"LimitChoice", [](PlayerRecord& r) { r.LimitChoice = 6; }},
        {"TableLimits(4)", [](PlayerRecord& r) { r.TableLimits[4] = -5; }},
        {"TableLimits(3)", [](PlayerRecord& r) { r.TableLimits[3] = 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        PlayerRecord record = Sound();
        c.change(record);
        const std::string message = CheckPlayerRecordRanges(record);
        if (std::string(c.field).empty()) {
            EXPECT_EQ(message, "");
        } else {
            // The field is searched for with its enclosing parentheses, so the row for Decks looks
            // for (Decks) and the rest of the message is free to change.
            EXPECT_NE(message.find(std::string("(") + c.field + ")"), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace ovanta
