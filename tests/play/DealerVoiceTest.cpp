/*
 * Checks which sound files HandTotalFiles names for a hand's total. Hand lays cards into a fresh
 * TableModel, and the tests pass that table, the hand's first slot, the option flags and a fixed
 * draw to the function, so the choice among recordings is repeatable. An empty list means the
 * dealer says nothing.
 */
#include "play/DealerVoice.h"

#include <gtest/gtest.h>

#include "engine/OptionNumbers.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

// Cards at slot (values; codes of the first suit), face up unless said.
TableModel Hand(int slot, std::vector<int> values, bool lastFaceDown = false) {
    TableModel t;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Cards take consecutive slots: slot 180 with 5, 6, 10 fills 180, 181 and 182.
        const auto s = static_cast<std::size_t>(slot) + i;
        t.HandCardValues[s] = static_cast<std::int16_t>(values[i]);
        t.HandCardCodes[s] = static_cast<std::int16_t>(values[i]);
        t.CardFaceUp[s] = 1;
    }
    // The last card lies at slot + size - 1, which is 182 for 5, 6, 10 at 180. `values` must not
    // be empty here, or the index falls before the hand.
    if (lastFaceDown) t.CardFaceUp[static_cast<std::size_t>(slot) + values.size() - 1] = 0;
    return t;
}

TEST(DealerVoice, FilesByTotal) {
    const struct {
        const char* name;
        int slot;
        std::vector<int> values;
        double draw;  // every uniform draw
        int splits;
        bool faceDownGame, lastFaceDown;
        std::vector<std::string> files;
    } cases[] = {
        {"player soft 17", 180, {1, 6}, 0.1, 0, false, false, {"17.wav", "or.wav", "7.wav"}},
        {"second recording", 180, {1, 6}, 0.9, 0, false, false, {"17b.wav", "or.wav", "7.wav"}},
        {"dealer soft 17", 0, {1, 6}, 0.1, 0, false, false, {"17.wav"}},
        {"that's twenty", 0, {10, 10}, 0.9, 0, false, false, {"thats.wav", "20b.wav"}},
        {"soft 21 alone", 180, {1, 10}, 0.1, 0, false, false, {"21.wav"}},
        {"split ace", 180, {1, 6}, 0.1, 1, false, false, {"17.wav"}},
        {"bust", 180, {10, 6, 9}, 0.2, 0, false, false, {"bust.wav"}},
        {"over", 180, {10, 6, 9}, 0.5, 0, false, false, {"over.wav"}},
        {"too much", 180, {10, 6, 9}, 0.9, 0, false, false, {"toomuch.wav"}},
        {"one card", 180, {10}, 0.1, 0, false, false, {}},
        {"face-down double card", 180, {5, 6, 10}, 0.1, 0, false, true, {}},
        {"face-down game player", 180, {10, 7}, 0.1, 0, true, false, {}},
        {"face-down game dealer", 0, {10, 7}, 0.1, 0, true, false, {"17.wav"}},
    };
    for (const auto& c : cases) {
        TableModel t = Hand(c.slot, c.values, c.lastFaceDown);
        t.CurrentSplitCount = static_cast<std::int16_t>(c.splits);
        OptionFlags options;
        options.Set(Opt::VoiceHandTotals).Set(Opt::SoundDevice).Set(Opt::CardsDealtFaceDown, c.faceDownGame);
        // The lambda answers every draw of the call with the row's one number, so 0.9 on the
        // dealer's 10, 10 expects "thats.wav" together with "20b.wav".
        EXPECT_EQ(HandTotalFiles(t, c.slot, options, [&] { return c.draw; }), c.files) << c.name;
    }
}

TEST(DealerVoice, SilentWithoutTheVoiceOrUnderSevenAndAHalf) {
    const TableModel t = Hand(180, {10, 7});
    OptionFlags options;
    EXPECT_TRUE(HandTotalFiles(t, 180, options, [] { return 0.1; }).empty());
    // Voice and sound go on here so that the silence comes from SevenAndAHalf and not from the
    // options missing in the check above.
    options.Set(Opt::VoiceHandTotals).Set(Opt::SoundDevice).Set(Opt::SevenAndAHalf);
    EXPECT_TRUE(HandTotalFiles(t, 180, options, [] { return 0.1; }).empty());
}

}  // namespace
}  // namespace ovanta
