/*
 * Checks the rules behind the keyboard, limits and markers dialogs without opening a window. Key
 * boxes are tested as a round trip between the one-byte key map and the text of the boxes. Custom
 * limits go through a check that normalises both texts and a store that acts only on an accepted
 * pair, while the preset panels are built straight from the player's limit table. The marker tests
 * work on a MarkerBook whose amounts change with each borrow and pay-off.
 */
#include <gtest/gtest.h>

#include "table_input/KeyBoxes.h"
#include "table_input/LimitChoiceModel.h"
#include "table_input/MarkerBook.h"

namespace ovanta {
namespace {

Money WTableDialogModel(std::int64_t whole) {
    return Money::FromWhole(whole);
}

// --- keyboard boxes ---

TEST(KeyBoxes, ListAndRowsCoverEveryEntryOnce) {
    // The 37 items are the space bar, ten digits and 26 letters.
    const auto items = KeyBoxItems();
    ASSERT_EQ(items.size(), 37u);
    EXPECT_EQ(items.front(), "Space");
    EXPECT_EQ(items[1], "0");
    EXPECT_EQ(items.back(), "Z");
    // Counts how often the two row tables name each key entry: a 0 would be a key without a box, a
    // 2 a key with two boxes.
    std::array<int, kTableKeyCount> seen{};
    for (const KeyRow& r : kPlayingKeyRows)
        ++seen[r.Entry];
    for (const KeyRow& r : kBettingKeyRows)
        ++seen[r.Entry];
    for (int n : seen)
        EXPECT_EQ(n, 1);
}

// The text is UTF-8 and the stored key is one Windows-1252 byte. When the text yields no usable
// byte, the previous key is the fallback, so a bad entry cannot wipe a working key.
TEST(KeyBoxes, BoxTextToKey) {
    struct Case {
        const char* text;
        char previous;
        char stored;
    } cases[] = {
        {"J", 'H', 'J'},
        {"Space", 'H', ' '},
        {"", 'H', ' '},              // a cleared box is the space bar
        {"j", 'H', 'J'},             // typed lower case still fires at the table
        {"Hit me", 'H', 'H'},        // first character only
        {"?", 'G', '?'},             // Error Info's default, not in the list
        {"\xc3\xa9", 'H', '\xe9'},   // é has a Windows-1252 byte
        {"\xe4\xb8\xad", 'H', 'H'},  // 中 has none: the previous key stays
        {"\t", 'H', 'H'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyFromBoxText(c.text, c.previous), c.stored) << c.text;
    // The drills compare keys in either case: their boxes keep the case typed.
    EXPECT_EQ(KeyFromBoxText("j", 'H', KeyCase::AsTyped), 'j');
    EXPECT_EQ(KeyFromBoxText("Space", 'H', KeyCase::AsTyped), ' ');
}

// A box takes one key as it is typed: a second character is refused, a start of "Space" may still
// become it.
TEST(KeyBoxes, TypedTextFitsOneKey) {
    // The match with the start of "Space" is case-sensitive: "Sp" may still grow into it, "sp" may
    // not. A lone "S" already counts as a complete key.
    const struct {
        const char* text;
        KeyTextFit fit;
    } cases[] = {
        {"", KeyTextFit::Key},         {"H", KeyTextFit::Key},          {"h", KeyTextFit::Key},
        {"?", KeyTextFit::Key},        {"S", KeyTextFit::Key},          {"Space", KeyTextFit::Key},
        {"\xc3\xa9", KeyTextFit::Key}, {"Sp", KeyTextFit::Partial},     {"Spac", KeyTextFit::Partial},
        {"HJ", KeyTextFit::Refused},   {"Hit me", KeyTextFit::Refused}, {"Spaces", KeyTextFit::Refused},
        {"sp", KeyTextFit::Refused},   {"\t", KeyTextFit::Refused},     {"\xe4\xb8\xad", KeyTextFit::Refused},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitKeyBoxText(c.text), c.fit) << c.text;
}

TEST(KeyBoxes, OpenAndCloseKeepsTheMap) {
    // The map has room for 25 bytes but only the first kTableKeyCount have boxes; the rest must
    // survive a store.
    FixedText<25> map{};
    const char keys[] = "GHSPDR?ZLF123B0 N";
    for (int i = 0; i < kTableKeyCount; ++i)
        map.Set(i, keys[i]);
    map.Set(20, 'Q');  // beyond the seventeen: untouched
    const FixedText<25> before = map;
    const auto texts = KeyBoxTexts(map);
    EXPECT_EQ(texts[15], "Space");
    EXPECT_EQ(texts[6], "?");
    // Storing the texts unchanged must give back the same bytes, including the space, which passes
    // through the word "Space" at entry 15.
    StoreKeyBoxes(map, texts);
    EXPECT_EQ(map, before);
}

// A zero byte is shown as "Space" and is repaired to a real space by the store. Byte 0x81 cannot
// be shown as text, so its box yields no key and the store keeps the old byte.
TEST(KeyBoxes, DamagedEntries) {
    FixedText<25> map{};
    map.Set(0, '\0');
    map.Set(1, '\xe9');
    map.Set(2, '\x81');  // no character in Windows-1252
    auto texts = KeyBoxTexts(map);
    EXPECT_EQ(texts[0], "Space");
    StoreKeyBoxes(map, texts);
    EXPECT_EQ(map.At(0), ' ');
    EXPECT_EQ(map.At(1), '\xe9');
    EXPECT_EQ(map.At(2), '\x81');
}

// --- limits ---

TEST(LimitChoice, CustomPairChecks) {
    struct Case {
        const char* min;
        const char* max;
        bool accepted;
        // -1 when the pair is accepted, 0 for the minimum box, 1 for the maximum box.
        int focus;
        const char* message;
        // The texts come back normalised even on a refusal: "7.5" with "ten" leaves "7" in the
        // first box and "ten" as typed.
        const char* minAfter;
        const char* maxAfter;
    } cases[] = {
        {"0", "0", true, -1, "", "0", "0"},
        {"-15", "100", true, -1, "", "15", "100"},
        {"12.9", "100", true, -1, "", "12", "100"},
        {"  40 ", "100", true, -1, "", "40", "100"},
        {"-12.7", "12", true, -1, "", "12", "12"},  // an equal pair passes
        {"50000", "30000", true, -1, "", "10000", "25000"},
        {"1e99999", "1", false, 0, kLimitNotNumeric, "1e99999", "1"},
        {"300", "200", false, 0, kLimitUpperBelowLower, "300", "200"},
        {" 300.5 ", " -200 ", false, 0, kLimitUpperBelowLower, "300", "200"},
        {"", "5", false, 0, kLimitNotNumeric, "", "5"},
        {"7.5", "ten", false, 1, kLimitNotNumeric, "7", "ten"},
        {"99999999999999999999999", "5", false, 0, kLimitUpperBelowLower, "10000", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.min) + " / " + c.max);
        // Each number loses its sign and fraction and is then capped, the minimum at 10000 and the
        // maximum at 25000, before the two are compared. So 50000 and 30000 pass as 10000 and
        // 25000, although the typed minimum was the larger.
        const CustomLimitCheck check = CheckCustomLimits(c.min, c.max);
        EXPECT_EQ(check.Accepted, c.accepted);
        EXPECT_EQ(check.FocusBox, c.focus);
        EXPECT_EQ(check.Message, c.message);
        EXPECT_EQ(check.Texts[0], c.minAfter);
        EXPECT_EQ(check.Texts[1], c.maxAfter);
    }
}

// A refused pair leaves the choice at 2 and the limits untouched. An accepted one fills slots 10
// and 11 and makes pair 5 the choice.
TEST(LimitChoice, StoresAcceptedPairOnly) {
    PlayerRecord p;
    p.LimitChoice = 2;
    StoreCustomLimits(p, CheckCustomLimits("300", "200"));
    EXPECT_EQ(p.LimitChoice, 2);
    EXPECT_EQ(p.TableLimits[10], 0);
    StoreCustomLimits(p, CheckCustomLimits("50000", "30000"));
    EXPECT_EQ(p.LimitChoice, 5);
    EXPECT_EQ(p.TableLimits[10], 10000);
    EXPECT_EQ(p.TableLimits[11], 25000);
    EXPECT_EQ(CustomLimitTexts(p)[1], "25000");
}

// The minimum alone picks the colours, and the rows sit on both sides of each border: 4 and 5, 20
// and 21, 50 and 51, 100 and 101, 500 and 501.
TEST(LimitChoice, PresetBands) {
    struct Case {
        std::int16_t minimum;
        std::uint32_t back;
        std::uint32_t fore;
    } cases[] = {
        {4, 0xFFFF00, 0},  {5, 0x0000FF, 0},   {20, 0x0000FF, 0},  {21, 0x00FF00, 0},  {50, 0x00FF00, 0},
        {51, 0, 0xFFFFFF}, {100, 0, 0xFFFFFF}, {101, 0xFF00FF, 0}, {500, 0xFF00FF, 0}, {501, 0x00FFFF, 0},
    };
    for (const Case& c : cases) {
        PlayerRecord p;
        // Pair i takes slots 2i and 2i + 1, so preset 2 reads 4 and 5.
        p.TableLimits[4] = c.minimum;
        p.TableLimits[5] = 2000;
        const LimitPresetPanel panel = MakeLimitPresetPanel(p, 2);
        EXPECT_TRUE(panel.Enabled);
        EXPECT_EQ(panel.Caption, "$" + std::to_string(c.minimum) + "-$2000");
        EXPECT_EQ(panel.BackColor, c.back) << c.minimum;
        EXPECT_EQ(panel.ForeColor, c.fore) << c.minimum;
    }
}

// A minimum of zero or below makes a preset empty, even with a usable maximum of 500 beside it. A
// choice outside the pairs falls back to pair 0, while 5, the custom pair, is kept.
TEST(LimitChoice, EmptyPresetsAndStrayChoice) {
    PlayerRecord p;
    p.TableLimits[0] = 0;
    p.TableLimits[2] = -25;  // a damaged record
    p.TableLimits[3] = 500;
    p.LimitChoice = 9;
    for (int i : {0, 1}) {
        const LimitPresetPanel panel = MakeLimitPresetPanel(p, i);
        EXPECT_FALSE(panel.Enabled);
        EXPECT_TRUE(panel.Caption.empty());
        EXPECT_EQ(panel.BackColor, kEmptyPresetColor);
    }
    EXPECT_EQ(InitialLimitPair(p), 0);
    p.LimitChoice = -1;
    EXPECT_EQ(InitialLimitPair(p), 0);
    p.LimitChoice = 5;
    EXPECT_EQ(InitialLimitPair(p), 5);
}

// The refusals have an order: a table that isn't ready comes first, then a hand in progress, then
// tournament modes 0 and 1. Only mode 2 reaches the dialog.
TEST(LimitChoice, ClickRefusals) {
    using O = LimitClickOutcome;
    EXPECT_EQ(DecideLimitClick(false, true, 0), O::NotReady);
    EXPECT_EQ(DecideLimitClick(true, true, 0), O::HandInProgress);  // the hand wins in a tournament
    EXPECT_EQ(DecideLimitClick(true, false, 1), O::Tournament);
    EXPECT_EQ(DecideLimitClick(true, false, 2), O::OpenDialog);
}

// --- markers ---

TEST(MarkerBook, BorrowCeiling) {
    // The fields are bankroll, outstanding debt and starting money, and one loan is the size of
    // the starting money.
    MarkerBook book{WTableDialogModel(14500), WTableDialogModel(0), WTableDialogModel(1000)};
    EXPECT_TRUE(book.CanBorrow());
    EXPECT_FALSE(book.CanPayOff());
    book.Borrow();
    EXPECT_EQ(book.Bankroll, WTableDialogModel(15500));
    EXPECT_FALSE(book.CanBorrow());
    EXPECT_TRUE(book.CanPayOff());
    book.Borrow();  // a disabled button does nothing
    EXPECT_EQ(book.Outstanding, WTableDialogModel(1000));

    // Exactly 15000 still allows a loan, whereas the 15500 above did not.
    MarkerBook atCeiling{WTableDialogModel(15000), WTableDialogModel(0), WTableDialogModel(1000)};
    EXPECT_TRUE(atCeiling.CanBorrow());
}

TEST(MarkerBook, BorrowsAndPayOffsInARow) {
    MarkerBook book{WTableDialogModel(0), WTableDialogModel(0), WTableDialogModel(1000)};
    for (int i = 0; i < 3; ++i)
        book.Borrow();
    EXPECT_EQ(book.Outstanding, WTableDialogModel(3000));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(book.CanPayOff());
        book.PayOff();
    }
    EXPECT_EQ(book.Outstanding, WTableDialogModel(0));
    EXPECT_EQ(book.Bankroll, WTableDialogModel(0));
    EXPECT_FALSE(book.CanPayOff());
}

// One pay-off returns the starting money, but no more than is owed: 2000 against a debt of 1000
// repays 1000. With zero or negative starting money the whole debt is repaid at once.
TEST(MarkerBook, StartingMoneyChangedAfterBorrow) {
    struct Case {
        std::int64_t starting;
        std::int64_t repaid;
    } cases[] = {{500, 500}, {2000, 1000}, {0, 1000}, {-300, 1000}};
    for (const Case& c : cases) {
        MarkerBook book{WTableDialogModel(5000), WTableDialogModel(1000), WTableDialogModel(c.starting)};
        EXPECT_EQ(book.Repayment(), WTableDialogModel(c.repaid)) << c.starting;
        book.PayOff();
        EXPECT_EQ(book.Outstanding, WTableDialogModel(1000 - c.repaid)) << c.starting;
        EXPECT_EQ(book.Bankroll, WTableDialogModel(5000 - c.repaid)) << c.starting;
    }
    MarkerBook none{WTableDialogModel(100), WTableDialogModel(0), WTableDialogModel(0)};
    EXPECT_FALSE(none.CanBorrow());
}

TEST(MarkerBook, PayOffDisabledWhenBankrollShort) {
    // The repayment is 500, so 400 in hand blocks it and the call changes nothing; exactly 500 is
    // enough.
    MarkerBook book{WTableDialogModel(400), WTableDialogModel(1000), WTableDialogModel(500)};
    EXPECT_FALSE(book.CanPayOff());
    book.PayOff();
    EXPECT_EQ(book.Outstanding, WTableDialogModel(1000));
    book.Bankroll = WTableDialogModel(500);
    EXPECT_TRUE(book.CanPayOff());
}

TEST(MarkerBook, AmountText) {
    EXPECT_EQ(MarkerAmountText(WTableDialogModel(2500)), "$2,500");
    EXPECT_EQ(MarkerAmountText(WTableDialogModel(0)), "$0");
    // 12,345.67 is shown rounded to whole dollars, not cut off.
    EXPECT_EQ(MarkerAmountText(Money::FromCents(1234567)), "$12,346");
}

}  // namespace
}  // namespace ovanta
