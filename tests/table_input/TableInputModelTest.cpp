/*
 * Feeds mouse strokes, popup states, key presses, typed bets and hover positions to the table's
 * input functions and compares the answers that come back. The popup and key functions return a
 * plan, a list of tools or steps, so a test can compare contents and order at once. InsureAllSpots
 * differs: it changes the TableModel it is given, so later checks in an insurance test rest on
 * earlier calls. The key press test likewise alters its key map and states as it goes, and its
 * lines can't be reordered freely.
 */
#include <gtest/gtest.h>

#include "table_input/Gestures.h"
#include "table_input/HoverPeek.h"
#include "table_input/PopupMenus.h"
#include "table_input/TableKeyInput.h"

namespace ovanta {
namespace {

Money WTableInputModel(std::int64_t whole) {
    return Money::FromWhole(whole);
}

// Width plus height decides whether a box is a stroke at all: 6 + 4 = 10 is too little, 6 + 5 = 11
// is enough. After that the longer side decides, so 6 x 5 stands and 5 x 6 hits.
TEST(GestureTest, StrokesAreJudgedByTheirBox) {
    struct Case {
        int Width, Height;
        GestureState State;
        GestureAnswer Expected;
    };
    // The flags are filled by position, so reordering the members of GestureState would silently
    // change what the rows test. With these flags the shape picks Hit or Stand; with the last flag
    // alone set, an upright stroke insures and a sideways one passes.
    const GestureState play{false, true, true, false};
    const Case cases[] = {
        {6, 4, play, GestureAnswer::NotAGesture},  // ten pixels in all is not yet a stroke
        {6, 5, play, GestureAnswer::Stand},
        {5, 6, play, GestureAnswer::Hit},
        {6, 6, play, GestureAnswer::Hit},  // equal counts as vertical
        {2, 30, {false, false, true, false}, GestureAnswer::Ignored},
        {30, 2, {false, false, false, false}, GestureAnswer::NotAGesture},
        {2, 30, {true, true, true, false}, GestureAnswer::NotAGesture},
        {2, 30, {false, false, false, true}, GestureAnswer::Insure},
        {30, 2, {false, false, false, true}, GestureAnswer::Pass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Width << "x" << c.Height);
        // The box is left, right, top, bottom, not two corner points. It starts at 100 and 50
        // because a box that starts at zero is taken as no stroke, as the check after the loop
        // shows. The casts are needed because braces refuse to narrow an int sum to 16 bits.
        const std::array<std::int16_t, 4> box = {100, static_cast<std::int16_t>(100 + c.Width), 50,
                                                 static_cast<std::int16_t>(50 + c.Height)};
        EXPECT_EQ(JudgeGesture(box, c.State), c.Expected);
    }
    EXPECT_EQ(JudgeGesture({0, 40, 0, 40}, play), GestureAnswer::NotAGesture) << "no stroke was started";
}

TEST(GestureTest, TheBoxGrowsOnlyWhileAStrokeIsRecorded) {
    std::array<std::int16_t, 4> box = {100, 100, 50, 50};
    // The first point moves left to 90 and bottom to 70. The second moves just the top, to 40,
    // since 95 already lies between 90 and 100.
    WidenGestureBox(box, 90, 70);
    WidenGestureBox(box, 95, 40);
    EXPECT_EQ(box, (std::array<std::int16_t, 4>{90, 100, 40, 70}));
    // The all-zero box doubles as the mark for no recording, so a recording has to begin by
    // setting the box to its first point.
    std::array<std::int16_t, 4> idle{};
    WidenGestureBox(idle, 90, 70);
    EXPECT_EQ(idle, (std::array<std::int16_t, 4>{}));
}

// A bet code packs two numbers: the thousands plus one are the count, and the last three digits
// times the second argument are the stake. Code 2003 with 5 gives 2 + 1 = 3 bets of 3 x 5 = 15. A
// count of one is not shown.
TEST(PopupTest, ConvBetCaptions) {
    EXPECT_EQ(ConvBet(5, 5), "$25");
    EXPECT_EQ(ConvBet(1010, 5), "2x$50");
    EXPECT_EQ(ConvBet(2003, 5), "3x$15");
    // 32767 splits into 32 and 767, giving 33 bets of 767 x 32767 = 25132289. The product is far
    // beyond 16 bits although both inputs fit in them.
    EXPECT_EQ(ConvBet(32767, 32767), "33x$25132289");
    EXPECT_EQ(ConvBet(-3, 5), "$-15");
}

// Rows are read in order, and zeros and repeats are dropped: the first row leaves 5 and 10, the
// second adds 1010, the third brings nothing new. Places left over stay zero.
TEST(PopupTest, BetMenuCollectsDistinctCodesInTableOrder) {
    const std::vector<std::int16_t> row1 = {5, 0, 10, 5};
    const std::vector<std::int16_t> row2 = {1010, 10};
    const std::vector<std::vector<BetCodeRow>> tables = {{row1, row2}, {row2}};
    const auto codes = CollectBetMenuCodes(5, tables);
    EXPECT_EQ(codes[0], 5);
    EXPECT_EQ(codes[1], 10);
    EXPECT_EQ(codes[2], 1010);
    EXPECT_EQ(codes[3], 0);

    // Twenty distinct codes meet fifteen places, so 16 to 20 find no room and the earliest codes
    // win.
    std::vector<std::int16_t> many;
    for (std::int16_t c = 1; c <= 20; ++c)
        many.push_back(c);
    const auto first15 = CollectBetMenuCodes(0, {{many}});
    EXPECT_EQ(first15[0], 1);
    EXPECT_EQ(first15[14], 15);
    // A default state leads to the betting menu. The last argument is the multiplier for the
    // captions, so code 10 reads $50 and code 1010 reads 2x$50, while the zero places add no tool.
    const PopupPlan plan = PlanPopup({}, CollectBetMenuCodes(5, tables), 5);
    ASSERT_EQ(plan.Band, PopupBand::PopB);
    std::vector<std::string> captions;
    for (const PopupTool& t : plan.Tools)
        captions.push_back(t.Caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"&Deal", "$25", "$50", "2x$50"}));
}

// Reduces a plan to its tool names in menu order, so that a missing, extra or misplaced tool fails
// the same comparison.
std::vector<std::string> Names(const PopupPlan& plan) {
    std::vector<std::string> names;
    for (const PopupTool& t : plan.Tools)
        names.push_back(t.Name);
    return names;
}

TEST(PopupTest, TheMenuFollowsWhatTheTableWaitsFor) {
    PopupState play;
    play.HitAwaited = true;
    play.StandShown = true;
    play.SplitShown = true;
    EXPECT_EQ(Names(PlanPopup(play, {}, 5)),
              (std::vector<std::string>{"cmdhit", "cmdstand", "cmdsplit", "Suggest", "Play for me"}));

    // An open insurance decision selects PopI, and the card under the pointer adds its two tools
    // after Insure and Pass. The tools depend on the card: rank 2 with mark 2 ends in keycard,
    // rank 1 with mark 1 further down ends in marked.
    PopupState insurance;
    insurance.DecisionOpen = true;
    insurance.MarkedSlot = 61;
    insurance.CardRank = 2;
    insurance.ShoeMark = 2;
    const PopupPlan popI = PlanPopup(insurance, {}, 5);
    EXPECT_EQ(popI.Band, PopupBand::PopI);
    EXPECT_EQ(Names(popI), (std::vector<std::string>{"cmdinsure", "Pass", "mark", "keycard"}));
    EXPECT_EQ(popI.Tools[2].Caption, "Mark Deuce");
    EXPECT_EQ(popI.Tools[3].Caption, "This is a Key Card");

    PopupState dealing;
    dealing.HandInProgress = true;
    EXPECT_EQ(PlanPopup(dealing, {}, 5).Band, PopupBand::None) << "no card under the pointer: no menu";
    // The hand is still in progress as in the check above; the card data alone turns no menu into
    // PopM.
    dealing.MarkedSlot = 10;
    dealing.CardRank = 1;
    dealing.ShoeMark = 1;
    const PopupPlan popM = PlanPopup(dealing, {}, 5);
    EXPECT_EQ(popM.Band, PopupBand::PopM);
    EXPECT_EQ(Names(popM), (std::vector<std::string>{"mark", "marked"}));

    PopupState between;
    between.FoulShown = true;
    // The remaining places are zero and show nothing. Tool names count places from one, so code 4
    // at index 1 becomes bet2 even though no bet1 appears before it.
    std::array<std::int16_t, 15> codes{};
    codes[0] = -1;  // takes a place but shows nothing
    codes[1] = 4;
    EXPECT_EQ(Names(PlanPopup(between, codes, 5)), (std::vector<std::string>{"Deal", "Foul", "bet2"}));
}

// The key map is 17 characters in a field of 25, and a key's place in it decides its meaning. An
// unset field yields the whole default string, while a filled one is taken over with its own
// letters.
TEST(TableKeysTest, DefaultsFillAMapThatWasNeverSet) {
    FixedText<25> never{};
    const auto keys = TableKeysOf(never);
    EXPECT_EQ(std::string(keys.begin(), keys.end()), "GHSPDR?ZLF123B0YN");
    FixedText<25> own{};
    own.Assign("XHSPDR?ZLF123B0YN");
    EXPECT_EQ(TableKeysOf(own)[0], 'X');
}

// PlanKeyPress only names the steps for a key; nothing is carried out here. The places of the map
// that matter below are 1 for Hit, 2 for Stand, 7 for Pause, 9 for Foul and 10 for the first seat.
TEST(TableKeysTest, KeyPressesRunTheirStepsInOrder) {
    std::array<char, 17> keys = TableKeysOf(FixedText<25>{});
    KeyPressState play;
    play.GameStarted = true;
    play.HandInProgress = true;
    play.HitEnabled = play.StandEnabled = true;
    using S = std::vector<KeyStep>;
    EXPECT_EQ(PlanKeyPress('h', keys, play), S{KeyStep::Hit}) << "lower case acts like upper case";
    EXPECT_EQ(PlanKeyPress(13, keys, play), S{KeyStep::Deal});
    // A copy of play, so Hit stays enabled and the open bet box is the sole reason why H gives no
    // step.
    KeyPressState box = play;
    box.BetBoxOpen = true;
    EXPECT_EQ(PlanKeyPress(13, keys, box), S{KeyStep::CommitBetBox});
    EXPECT_EQ(PlanKeyPress('H', keys, box), S{}) << "only Enter counts while the bet box shows";
    // Blocking stops plays but lets commands through, so code 20 and pause still work. Opening the
    // bet box on top of that silences pause as well.
    KeyPressState blocked = play;
    blocked.InputBlocked = true;
    EXPECT_EQ(PlanKeyPress(20, keys, blocked), S{KeyStep::ShowFileNames});
    EXPECT_EQ(PlanKeyPress('H', keys, blocked), S{});
    EXPECT_EQ(PlanKeyPress('z', keys, blocked), S{KeyStep::Pause}) << "pause is a command, not a play";
    blocked.BetBoxOpen = true;
    EXPECT_EQ(PlanKeyPress('z', keys, blocked), S{});

    keys[2] = 'H';  // Hit and Stand on one key: both, in the table's order
    EXPECT_EQ(PlanKeyPress('H', keys, play), (S{KeyStep::Hit, KeyStep::Stand}));
    // Steps on a shared key add up in map order, places 1, 2 and 7. The changed map stays in use
    // for the rest of the test.
    keys[7] = 'H';
    EXPECT_EQ(PlanKeyPress('H', keys, play), (S{KeyStep::Hit, KeyStep::Stand, KeyStep::Pause}));

    KeyPressState betting;
    betting.GameStarted = true;
    betting.KeypadBetting = true;
    EXPECT_EQ(PlanKeyPress('+', keys, betting), S{KeyStep::OpenBetBox});
    betting.MultipleAction = true;
    EXPECT_EQ(PlanKeyPress('+', keys, betting), S{});
    betting.MultipleAction = false;
    keys[9] = '1';  // Foul disabled goes on to the seat key
    EXPECT_EQ(PlanKeyPress('1', keys, betting), S{KeyStep::FirstSeat});
    // An enabled Foul ends the search, so the seat step on the same key is not added. This differs
    // from Hit, Stand and Pause above, which pile up on one key.
    betting.FoulEnabled = true;
    EXPECT_EQ(PlanKeyPress('1', keys, betting), S{KeyStep::Foul});

    // KeypadBetting is off here, yet + opens the bet box in its partial form, because an insurance
    // decision with partial insurance is open.
    KeyPressState decision;
    decision.GameStarted = true;
    decision.HandInProgress = true;
    decision.DecisionOpen = true;
    decision.PartialInsurance = true;
    EXPECT_EQ(PlanKeyPress('+', keys, decision), S{KeyStep::OpenBetBoxPartial});
    EXPECT_EQ(PlanKeyPress('y', keys, decision), S{KeyStep::InsureKey});
    EXPECT_EQ(PlanKeyPress('B', keys, decision), S{}) << "no minimum bet during a hand";
}

TEST(TableKeysTest, BetBoxDigitsFromEveryKeyboardRow) {
    // These are Windows virtual key codes, not characters. 48 to 57 are the top row and 96 to 105
    // the keypad; 45, 35, 12, 33 and 38 are Insert, End, Clear, Page Up and Up, which the keypad
    // sends with Num Lock off. The letter A (65), the keypad's decimal key (110) and Delete (46)
    // give no digit.
    const std::pair<int, std::optional<char>> cases[] = {
        {48, '0'}, {57, '9'}, {96, '0'}, {105, '9'},         {45, '0'},           {35, '1'},
        {12, '5'}, {33, '9'}, {38, '8'}, {65, std::nullopt}, {110, std::nullopt}, {46, std::nullopt},
    };
    for (const auto& [vk, digit] : cases)
        EXPECT_EQ(BetBoxDigit(vk), digit) << vk;
}

TEST(TableKeysTest, BetBoxEntriesAreCheckedInOrder) {
    // In order: money left 100, original bet 10, table minimum 5, table limit 50. The gaps keep
    // the causes apart: 60 is within the money but over the limit.
    const BetBoxLimits limits{WTableInputModel(100), WTableInputModel(10), WTableInputModel(5),
                              WTableInputModel(50)};
    struct Case {
        const char* Text;
        BetBoxUse Use;
        const char* Error;
    };
    // The order of the checks picks the message: 999999999 breaks both the money and the limit,
    // and money is reported. Ten digits are refused as non-numeric, nine are still read. Partial
    // entries have their own ceilings, half of 10 for insurance and the full 10 for a double, and
    // zero gets its own message instead of the table minimum's.
    const Case cases[] = {
        {"", BetBoxUse::MainBet, "Non-numeric character in bet box. Please try again"},
        {"1234567890", BetBoxUse::MainBet, "Non-numeric character in bet box. Please try again"},
        {"999999999", BetBoxUse::MainBet, "You do not have that much money."},
        {"60", BetBoxUse::MainBet,
         "You have bet higher than the table limit. You can raise the limit by clicking on the limit sign."},
        {"4", BetBoxUse::MainBet, "You have bet below the table minimum."},
        {"25", BetBoxUse::MainBet, ""},
        {"5", BetBoxUse::PartialInsurance, ""},
        {"6", BetBoxUse::PartialInsurance, "You have bet higher than half your original bet."},
        {"0", BetBoxUse::PartialInsurance, "You must bet something."},
        {"11", BetBoxUse::PartialDouble, "You have bet higher than your original bet."},
        {"0", BetBoxUse::PartialDouble, "You must bet something."},
        {"7", BetBoxUse::PartialDouble, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const BetBoxVerdict v = CheckBetBox(c.Text, c.Use, limits);
        EXPECT_EQ(v.Error, c.Error);
        // The amount is compared for accepted entries alone, because std::stoll throws on the
        // empty text of the first row.
        if (v.Error.empty()) {
            EXPECT_EQ(v.Amount, WTableInputModel(std::stoll(c.Text)));
        }
    }
}

// The stake is half the bet cut down to a multiple of fifty cents: 4.50 gives 2.25 and then 2.00,
// 7.50 gives 3.75 and then 3.50. With the flag set, the full bet is staked.
TEST(TableKeysTest, InsuranceStakesDropALeftoverQuarter) {
    const std::tuple<Money, bool, Money> cases[] = {
        {WTableInputModel(10), false, WTableInputModel(5)},
        {Money::FromCents(450), false, WTableInputModel(2)},
        {Money::FromCents(750), false, Money::FromCents(350)},
        {Money::FromCents(750), true, Money::FromCents(750)},
        {Money::FromCents(250), false, WTableInputModel(1)},
        {Money::FromCents(550), false, Money::FromCents(250)},  // 2.75 becomes 2.50
    };
    for (const auto& [bet, bustOut, stake] : cases)
        EXPECT_EQ(InsuranceStake(bet, bustOut), stake) << bet.ToDouble();
}

// Two human spots, 12 and 18, wait for an insurance answer; the 0 in UserSpots is an unused third
// place. Googletest builds the fixture anew for each test, so one test's stakes don't reach the
// next.
class InsureAllTest : public ::testing::Test {
  protected:
    InsureAllTest() {
        t.UserSpots = {12, 18, 0};
        t.InsuranceOfferOpen = true;
        t.Bankroll = WTableInputModel(100);
        for (int s : {12, 18}) {
            t.SeatKinds[static_cast<std::size_t>(s)] = SeatKind::Human;
            // A spot's card value is stored at ten times the spot number, here at 120 and 180.
            t.HandCardValues[static_cast<std::size_t>(10 * s)] = 9;
        }
        t.Bets(2, 12) = Money::FromCents(750);
        t.Bets(BetsTable::kActionBetKinds[0] + 2, 12) = WTableInputModel(2);
        t.Bets(2, 18) = WTableInputModel(10);
    }
    TableModel t;
};

TEST_F(InsureAllTest, EveryWaitingSpotIsStaked) {
    // Spot 12 has 7.50 + 2.00 = 9.50 at risk, so its stake is 4.50; spot 18 stakes 5.00. The total
    // of 9.50 leaves 90.50 in the bankroll. Stakes land in bet row 5 and, in the order of
    // UserSpots, in the result.
    const InsureAllResult r = InsureAllSpots(t, false, false);
    EXPECT_TRUE(r.Staked);
    EXPECT_EQ(t.Bets(5, 12), Money::FromCents(450))
        << "half of 9.50 with the second action bet, less the quarter";
    EXPECT_EQ(t.Bets(5, 18), WTableInputModel(5));
    EXPECT_EQ(r.Stakes, (std::array<Money, 3>{Money::FromCents(450), WTableInputModel(5), Money()}));
    EXPECT_EQ(t.Bankroll + r.Total, WTableInputModel(100));
    EXPECT_EQ(t.DragState, DragStates::Answered);
    EXPECT_EQ(t.CurrentHand, 18);
    // This runs on the table the first call changed, and it guards against staking the same spots
    // twice.
    EXPECT_FALSE(InsureAllSpots(t, false, false).Staked) << "nobody waits any more";
}

TEST_F(InsureAllTest, ATournamentNeedsTheMoneyForTheFirstSpot) {
    t.Bankroll = WTableInputModel(4);
    EXPECT_TRUE(InsureAllSpots(t, false, true).Error.empty()) << "4 covers half of the first spot's 7.50";
    // Emptying row 5 makes both spots wait again. Without it the next call would find nobody to
    // insure and never get to the money check.
    t.Bets(5, 12) = t.Bets(5, 18) = Money();
    t.Bankroll = WTableInputModel(3);
    const InsureAllResult r = InsureAllSpots(t, false, true);
    EXPECT_EQ(r.Error, "Not enough money left.");
    EXPECT_FALSE(r.Staked);
    // A refusal takes no money, yet the offer still counts as answered.
    EXPECT_EQ(t.Bankroll, WTableInputModel(3));
    EXPECT_EQ(t.DragState, DragStates::Answered);
}

// The second flag stands for a tournament and blocks action 4. Action 2 needs the first flag, and
// action 5 gives Rebet while the last flag is clear but nothing once it is set.
TEST(MouseButtonsTest, ActionMapAndDoubleOrSplit) {
    EXPECT_EQ(MouseButtonAction(1, false, true, true), MouseAction::CountPanel);
    EXPECT_EQ(MouseButtonAction(2, false, false, true), MouseAction::None);
    EXPECT_EQ(MouseButtonAction(2, true, false, true), MouseAction::Suggest);
    EXPECT_EQ(MouseButtonAction(3, false, false, false), MouseAction::Deal);
    EXPECT_EQ(MouseButtonAction(4, true, true, true), MouseAction::None) << "not in a tournament";
    EXPECT_EQ(MouseButtonAction(4, true, false, true), MouseAction::PlayForMe);
    EXPECT_EQ(MouseButtonAction(5, false, false, true), MouseAction::None);
    EXPECT_EQ(MouseButtonAction(5, false, false, false), MouseAction::Rebet);
    EXPECT_EQ(MouseButtonAction(6, false, false, true), MouseAction::Continue);
    EXPECT_EQ(MouseButtonAction(7, true, false, false), MouseAction::None);

    // When both moves are allowed, two fives ask, two eights split and the unequal 6 and 5 double.
    // Fives that can't be split double without asking.
    EXPECT_EQ(ChooseDoubleOrSplit(true, true, 5, 5), DoubleOrSplit::Ask);
    EXPECT_EQ(ChooseDoubleOrSplit(true, false, 5, 5), DoubleOrSplit::Double);
    EXPECT_EQ(ChooseDoubleOrSplit(true, true, 8, 8), DoubleOrSplit::Split);
    EXPECT_EQ(ChooseDoubleOrSplit(true, true, 6, 5), DoubleOrSplit::Double);
}

// The hover peek over the hot spots: zones 0 (shoe) and 3 (tray) at 100..200 x 300..400.
TEST(HoverPeekTest, OnlyTheShoeAndTrayOpenOnTheUltraRealTable) {
    // Rect16 is filled as left, right, top, bottom. The zones start out stacked on one another, so
    // getting 0 also shows that the first match wins; zone 3 moves to x 300 to 400 to be reachable
    // at all.
    std::array<Rect16, 8> zones{};
    for (Rect16& z : zones)
        z = {100, 200, 300, 400};
    zones[3] = {300, 400, 300, 400};
    const std::array<std::int16_t, 7> shown{};
    std::array<std::int16_t, 7> shoeOff{};
    shoeOff[0] = -1;
    // The bottom margin grows with the size class: the limit is 400 - 3 = 397 in class 0, 400 - 49
    // = 351 in class 2 and 400 - 54 = 346 in class 3. The limit itself is already outside.
    const struct {
        const char* name;
        double x, y;
        std::array<std::int16_t, 7> grids;
        int sizeClass;
        bool ultraReal;
        int zone;
        bool open;
    } cases[] = {
        {"shoe", 150, 350, shown, 0, true, 0, true},
        {"tray", 350, 350, shown, 0, true, 3, true},
        {"shoe off the Ultra-Real table: hit, nothing opens", 150, 350, shown, 0, false, 0, false},
        {"edges are outside", 100, 350, shown, 0, true, -1, false},
        {"bottom margin of class 0", 150, 397, shown, 0, true, -1, false},
        {"just above it", 150, 396.5, shown, 0, true, 0, true},
        {"class 2 gives up 49 pixels", 150, 352, shown, 2, true, -1, false},
        {"class 3 gives up 54 pixels", 150, 345, shown, 3, true, 0, true},
        {"class 3, 54 pixels", 150, 346, shown, 3, true, -1, false},
        // Zones 1, 2 and 4 lie under the shoe here too; they never open, so the search ends empty.
        {"shoe switched off", 150, 350, shoeOff, 0, true, -1, false},
        {"nowhere", 10, 10, shown, 0, true, -1, false},
    };
    for (const auto& c : cases) {
        const HoverPeek got = HoverPeekAt(c.x, c.y, zones, c.grids, c.sizeClass, c.ultraReal);
        EXPECT_EQ(got.Zone, c.zone) << c.name;
        EXPECT_EQ(got.Open, c.open) << c.name;
    }
}

// The shoe-track pictures' places: zone 6 at the left edge, zone 7 at the right, 17 x 224.
TEST(HoverPeekTest, TheShoeTrackPicturesOpenOverTheirPlaces) {
    std::array<Rect16, 8> zones{};
    zones[6] = {0, 17, 100, 324};
    zones[7] = {783, 800, 100, 324};
    // The picture number is the zone minus 6, or -1 for none. The margins match those of the hover
    // peek: 324 - 3 = 321 and 324 - 54 = 270 are the first heights that miss.
    const struct {
        const char* name;
        double x, y;
        int sizeClass;
        bool tracking, onHover;
        int picture;
    } cases[] = {
        {"left picture", 8, 200, 0, true, true, 0},
        {"right picture", 790, 200, 0, true, true, 1},
        {"tracking off", 8, 200, 0, false, true, -1},
        {"not on hover", 8, 200, 0, true, false, -1},
        {"left edge is outside", 0, 200, 0, true, true, -1},
        {"top edge is outside", 8, 100, 0, true, true, -1},
        {"bottom margin of class 0", 8, 321, 0, true, true, -1},
        {"just above it", 8, 320.5, 0, true, true, 0},
        {"class 3 gives up 54 pixels", 8, 270, 3, true, true, -1},
        {"between the pictures", 400, 200, 0, true, true, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HoverTrackPictureAt(c.x, c.y, zones, c.sizeClass, c.tracking, c.onHover), c.picture)
            << c.name;
}

}  // namespace
}  // namespace ovanta
