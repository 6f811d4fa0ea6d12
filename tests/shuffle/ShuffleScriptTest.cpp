/*
 * Checks that ParseShuffleScript turns script lines into record slots and refuses bad input with
 * the number of the line. Accepted text is compared field by field and through DescribeStep;
 * refused text must give no shuffle.
 */
#include <gtest/gtest.h>

#include "shuffle/ShuffleScript.h"

namespace ovanta {
namespace {

using R = ShuffleRecord;

TEST(ShuffleScript, WritesEachStepsFieldsIntoItsSlot) {
    const auto parsed = ParseShuffleScript(R"(# six decks
name  Six-deck house shuffle
start decks=6 penetration=75 pm=13
grab from=2 to=3 cards=26 pm=4 keep
stepladder from=2 to=4 pairs=-3 split=6 grabpm=4 drops=70/20/10/0
strip from=4 top=13 bottom=9 pm=3
plug from=3 to=4 percent=40 pm=6
)");
    ASSERT_TRUE(parsed.Shuffle) << parsed.Error;
    const R& r = *parsed.Shuffle;
    EXPECT_EQ(r.ShuffleName.Trimmed(), "Six-deck house shuffle");
    // The comment and the name line take no slot: start is step 1, and the four lines after it are
    // steps 2 to 5.
    EXPECT_EQ(r.Type(1), 'Z');
    EXPECT_EQ(R::At(r.Amount, 1), 6);
    EXPECT_EQ(R::At(r.Amount2, 1), 75);
    EXPECT_EQ(R::At(r.PlusMinus, 1), 13);
    EXPECT_EQ(DescribeStep(r, 2), "GRAB 26 cards from pile 2");
    EXPECT_EQ(R::At(r.KeepGrab, 2), -1);
    EXPECT_EQ(r.Type(3), 'L');
    EXPECT_EQ(R::At(r.GrabPairs, 3), -3);
    EXPECT_EQ(R::At(r.Amount2, 3), 6);
    EXPECT_EQ(R::At(r.GrabPlusMinus, 3), 4);
    EXPECT_EQ(r.Drop(3, 1), 70);
    EXPECT_EQ(r.Drop(3, 3), 10);
    // A strip counts in cards without a cards= key; its bottom value goes to Amount2.
    EXPECT_EQ(R::At(r.ByCards, 4), 1);
    EXPECT_EQ(R::At(r.Amount2, 4), 9);
    EXPECT_EQ(DescribeStep(r, 5), "PLUG pile 3 40% into 4");
    EXPECT_EQ(r.Type(6), '\0');
}

TEST(ShuffleScript, RefusesWhatItCannotRead) {
    const char* const bad[] = {
        "start decks=6\nshuffle from=1 to=2\n",  // unknown step
        "start decks=6\ntop from=1 into=2\n",    // unknown key
        "start decks=6\ngrab from=2 to=3 percent=40000\n",
        "start decks=6\nriffle from=2 to=3 drops=80/20\n",
        "top from=1 to=2\n",  // no start
    };
    for (const char* text : bad) {
        const auto parsed = ParseShuffleScript(text);
        EXPECT_FALSE(parsed.Shuffle) << text;
        // Finding "line " at position 0 means the message begins with it.
        EXPECT_EQ(parsed.Error.rfind("line ", 0), 0u) << parsed.Error;
    }
    std::string many = "start decks=1\n";
    for (int i = 0; i < 77; ++i)
        many += "top from=1 to=2\n";
    EXPECT_EQ(ParseShuffleScript(many).Error, "line 78: more than 76 steps");
}

}  // namespace
}  // namespace ovanta
