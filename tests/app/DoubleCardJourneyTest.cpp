#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QTimer>
#include <string>
#include <vector>

#include "Journey.h"
#include "TableDeals.h"
#include "base/ImmediateWaits.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "graphics/CardPlacement.h"
#include "graphics/DrawCard.h"
#include "platform/MessageBox.h"
#include "support/SystemInput.h"

namespace ovanta {
namespace {

using test::InputWay;
using test::Journey;
using test::TableAction;
using test::TableFamily;

// Which face the table shows at `slot`: the visible pixels around it are compared with the card
// drawn there face down and face up on a copy of the table. 1 up, 0 down.
int DoubleCardFaceShown(Journey& j, int slot) {
    const TableModel& t = j.Table();
    DrawCardContext& real = *j.Run().services.CardDrawing;
    ImmediateWaits waits;
    NoCardFrames frames;
    const auto drawn = [&](int face) {
        TableSurfaces scratch = real.Surfaces;
        scratch.BatchDepth = 0;
        CardFaceLayout layout = real.Face;
        DrawCardContext alone{scratch, layout, real.Layout,     real.Table, waits, real.Options,
                              0,       {},     real.FaceInputs, {},         frames};
        DrawCard(alone, slot, t.HandCardCodes[static_cast<std::size_t>(slot)], face);
        return scratch.frmtableX;
    };
    const QImage down = drawn(0);
    const QImage up = drawn(1);
    const QImage& visible = real.Surfaces.frmtableX;
    const Point16 at = j.TheGame().Layout.CardPos(slot);
    const int h = j.TheGame().Layout.CardSize.Height;
    // A sideways card reaches past its upright place.
    const QRect near = QRect(at.X - h, at.Y - h, 3 * h, 3 * h) & visible.rect();
    int likeDown = 0;
    int likeUp = 0;
    for (int y = near.top(); y <= near.bottom(); ++y)
        for (int x = near.left(); x <= near.right(); ++x) {
            if (down.pixel(x, y) == up.pixel(x, y)) continue;
            likeDown += visible.pixel(x, y) == down.pixel(x, y) ? 1 : 0;
            likeUp += visible.pixel(x, y) == up.pixel(x, y) ? 1 : 0;
        }
    return likeUp > likeDown ? 1 : 0;
}

// NeighbourSplit: the computer player on the seat below splits its eights before the user plays.
enum class DoubleLead { Nothing, OddPlay, Split, NeighbourSplit };

struct DoubleCardCase {
    const char* Sentence;
    InputWay Way;
    DoubleLead Lead;
    bool DealtFaceUp;  // "Double Down dealt face up"
    bool ExpectUp;
};

class DoubleCardJourneyTest : public test::ProgramTest,
                              public ::testing::WithParamInterface<DoubleCardCase> {};

// The double card lies as "Double Down dealt face up" says, whatever way the user doubled: in the
// model and on the table while the dealer plays. A doubled split hand takes its card face up.
TEST_P(DoubleCardJourneyTest, LiesAsTheOptionSays) {
    const DoubleCardCase& c = GetParam();
    Journey j(m_data, m_lock, TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([&c](PlayerRecord& p) {
        SetOption(p, Opt::DoubleOnAnyHard, true);
        SetOption(p, Opt::DoubleDownAfterSplit, true);
        SetOption(p, Opt::DoubleDownDealtFaceUp, c.DealtFaceUp);
        SetOption(p, Opt::PeekAtDoubleDownCard, false);
        SetOption(p, Opt::DealerMakesObviousPlays, false);
        // The computer players keep their seats: one sits on the seat below the user's.
        SetOption(p, Opt::PlayersComeAndGo, false);
    }));
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    // Against the dealer's 9 and 9 the double makes 20.
    const std::vector<int> cards = c.Lead == DoubleLead::OddPlay ? std::vector<int>{10, 2}
                                   : c.Lead == DoubleLead::Split ? std::vector<int>{8, 8}
                                                                 : std::vector<int>{5, 6};
    ASSERT_TRUE(j.StackDeal(cards, 9, 9));
    // Its eights take a 10 each and stand on 18.
    if (c.Lead == DoubleLead::NeighbourSplit) j.StackComputer({8, 8}, {10, 10});
    j.Tap('g');
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    const int hand = t.UserSpots.First;
    const int slot = hand * 10 + 2;
    if (c.Lead == DoubleLead::NeighbourSplit) {
        ASSERT_EQ(j.ComputerHand(), hand - 6) << "no computer player on the seat below the user's";
        ASSERT_GT(t.SeatSplitCount[static_cast<std::size_t>(SeatOfHand(hand) - 1)], 0)
            << "the computer player below did not split";
    }
    if (c.Lead == DoubleLead::Split) {
        // The first hand draws a 3 and doubles to 20; the second draws a 10 and stands.
        j.StackNext({3, 9, 10});
        ASSERT_TRUE(j.Do(TableAction::Split, InputWay::Key));
        // The split's own waits run before its hand waits again: the D pressed inside them is lost.
        ASSERT_TRUE(j.Until([&] { return j.UserHands() == 2 && j.UserCards() == 3; }, 10000, "the split"));
        ASSERT_TRUE(j.UntilDecision()) << j.State();
        ASSERT_EQ(t.CurrentHand, hand);
    } else {
        j.StackNext({c.Lead == DoubleLead::OddPlay ? 8 : 9});
    }
    if (c.Lead == DoubleLead::OddPlay) j.Run().services.Messages.SetNextAnswer(MessageBox::Answer::Yes);

    // Looked at once the dealer's turn begins, inside the program's own waits.
    int modelFace = -1;
    int shownFace = -1;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (modelFace >= 0 || t.Phase != RoundPhase::Dealer || t.HandCardValues[slot] == 0) return;
        modelFace = t.CardFaceUp[slot];
        shownFace = DoubleCardFaceShown(j, slot);
        j.Picture(
            QStringLiteral("double-card-%1").arg(QString::fromStdString(test::SentenceTestName(c.Sentence))));
    });
    look.start(1);
    ASSERT_TRUE(j.Do(TableAction::Double, c.Way)) << "no way to double";
    if (c.Lead == DoubleLead::Split) {
        ASSERT_TRUE(j.Until([&] { return t.CurrentHand == hand + 1; }, 10000, "the split hand's turn"));
        ASSERT_TRUE(j.UntilDecision()) << j.State();
        ASSERT_TRUE(j.Do(TableAction::Stand, InputWay::Key));
    }
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    look.stop();
    ASSERT_GE(modelFace, 0) << "the dealer's turn never came with the double card on the table";
    EXPECT_EQ(t.DoubledHand[static_cast<std::size_t>(hand)], 1) << "the hand is not marked doubled";
    EXPECT_EQ(modelFace, c.ExpectUp ? 1 : 0) << "the model holds the double card the other way";
    EXPECT_EQ(shownFace, c.ExpectUp ? 1 : 0) << "the table shows the double card the other way";
}

const DoubleCardCase kDoubleCardCases[] = {
    {"D doubles", InputWay::Key, DoubleLead::Nothing, false, false},
    {"the bottom bar doubles", InputWay::BarButton, DoubleLead::Nothing, false, false},
    {"the right-click menu doubles", InputWay::RightMenu, DoubleLead::Nothing, false, false},
    {"chips carried onto the hand double", InputWay::ChipDrag, DoubleLead::Nothing, false, false},
    {"D doubles after Yes to the odd-play question", InputWay::Key, DoubleLead::OddPlay, false, false},
    {"chips double after Yes to the odd-play question", InputWay::ChipDrag, DoubleLead::OddPlay, false,
     false},
    {"D doubles a split hand", InputWay::Key, DoubleLead::Split, false, true},
    {"chips double beside the split of the computer player below", InputWay::ChipDrag,
     DoubleLead::NeighbourSplit, false, false},
    {"D doubles with the card dealt face up", InputWay::Key, DoubleLead::Nothing, true, true},
    {"the right-click menu doubles with the card dealt face up", InputWay::RightMenu, DoubleLead::Nothing,
     true, true},
};

std::string DoubleCardCaseName(const ::testing::TestParamInfo<DoubleCardCase>& info) {
    return test::SentenceTestName(info.param.Sentence);
}
INSTANTIATE_TEST_SUITE_P(Ways, DoubleCardJourneyTest, ::testing::ValuesIn(kDoubleCardCases),
                         DoubleCardCaseName);

// Where the card of `slot` lies: the seat's own way, or across it as a doubled hand's third card.
QRect PlaceOf(Journey& j, int slot, bool crosswise) {
    CardPlaceInputs pin = PlaceInputs(*j.Run().services.CardDrawing, slot);
    pin.HandDoubled = crosswise;
    pin.FourthCardValue = 0;
    const CardPlace place = PlaceCard(pin);
    return QRect(place.Rect.X, place.Rect.Y, place.Rect.W, place.Rect.H);
}

// Share of `area`'s pixels where `visible` differs from the clean felt.
double OffFelt(const QImage& visible, const QImage& felt, const QRegion& area) {
    int off = 0;
    int all = 0;
    for (const QRect& r : area)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                if (!visible.rect().contains(x, y)) continue;
                ++all;
                off += visible.pixel(x, y) != felt.pixel(x, y) ? 1 : 0;
            }
    return all == 0 ? 0.0 : static_cast<double>(off) / all;
}

struct SweepCase {
    const char* Sentence;
    TableFamily Family;
    bool Computer;  // the first computer player doubles its 11; the user stands on 18
};

class DoubledHandSweepJourneyTest : public test::ProgramTest,
                                    public ::testing::WithParamInterface<SweepCase> {};

// A doubled hand's third card lies across the seat's own way, and when the hand leaves the table
// nothing of that card stays behind.
TEST_P(DoubledHandSweepJourneyTest, TheCrosswiseCardLeavesWithTheHand) {
    const SweepCase& c = GetParam();
    Journey j(m_data, m_lock, c.Family);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::DoubleOnAnyHard, true);
        SetOption(p, Opt::PeekAtDoubleDownCard, false);
        SetOption(p, Opt::DealerMakesObviousPlays, false);
        SetOption(p, Opt::PlayersComeAndGo, false);
    }));
    TableModel& t = j.Table();
    if (c.Computer)
        for (auto& may : j.TheGame().Layout.SeatMayDouble)
            may = -1;
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    // Against the dealer's 9 and 9 the double makes 20.
    ASSERT_TRUE(j.StackDeal(c.Computer ? std::vector<int>{10, 8} : std::vector<int>{5, 6}, 9, 9));
    if (c.Computer) j.StackComputer({5, 6}, {9});
    j.Tap('g');
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    const int hand = c.Computer ? j.ComputerHand() : t.UserSpots.First;
    ASSERT_GT(hand, 0) << "no computer player took the stacked cards";
    const int first = FirstCardSlotOf(hand);
    const int slot = first + 2;
    const QImage felt = test::CleanFelt(j.Run().services.Surfaces);
    // The part of the crosswise card that the hand's cards lying the seat's own way do not cover.
    QRegion cards;
    for (int k = 0; k < 3; ++k)
        cards += PlaceOf(j, first + k, false);
    const QRegion beyond = QRegion(PlaceOf(j, slot, true)) - cards;
    ASSERT_FALSE(beyond.isEmpty());

    double shown = -1;
    int marked = -1;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (shown >= 0 || t.Phase != RoundPhase::Dealer || t.HandCardValues[slot] == 0) return;
        shown = OffFelt(j.Run().services.Surfaces.frmtableX, felt, beyond);
        marked = t.DoubledHand[static_cast<std::size_t>(hand)];
        j.Picture(QStringLiteral("doubled-hand-%1")
                      .arg(QString::fromStdString(test::SentenceTestName(c.Sentence))));
    });
    look.start(1);
    if (c.Computer) {
        ASSERT_TRUE(j.Do(TableAction::Stand, InputWay::Key));
    } else {
        j.StackNext({9});
        ASSERT_TRUE(j.Do(TableAction::Double, InputWay::Key));
    }
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    look.stop();
    ASSERT_GE(shown, 0) << "the dealer's turn never came with the double card on the table";
    EXPECT_EQ(marked, 1) << "the hand is not marked doubled";
    EXPECT_GT(shown, 0.9) << "the third card does not lie crosswise";
    ASSERT_EQ(t.HandCardValues[static_cast<std::size_t>(first)], 0) << "the hand is still on the table";
    j.Picture(QStringLiteral("doubled-hand-swept-%1")
                  .arg(QString::fromStdString(test::SentenceTestName(c.Sentence))));
    EXPECT_LT(OffFelt(j.Run().services.Surfaces.frmtableX, felt, beyond), 0.02)
        << "the hand left part of its crosswise card behind";
}

const SweepCase kSweepCases[] = {
    {"the user doubles with the dealer at the top", TableFamily::DealerAtTop, false},
    {"the user doubles with the dealer at the side", TableFamily::DealerAtSide, false},
    {"a computer player doubles with the dealer at the top", TableFamily::DealerAtTop, true},
};

std::string SweepCaseName(const ::testing::TestParamInfo<SweepCase>& info) {
    return test::SentenceTestName(info.param.Sentence);
}
INSTANTIATE_TEST_SUITE_P(Families, DoubledHandSweepJourneyTest, ::testing::ValuesIn(kSweepCases),
                         SweepCaseName);

class FourthCardJourneyTest : public test::ProgramTest {};

// Under "Hit after Double Down" the doubled hand takes a fourth card: the third card no longer lies
// crosswise from then on, on the table as in the drawing's rule, and nothing of its crosswise picture
// stays beside the hand.
TEST_F(FourthCardJourneyTest, TheThirdCardTakesTheSeatsWayAtOnce) {
    Journey j(m_data, m_lock, TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::DoubleOnAnyHard, true);
        SetOption(p, Opt::SurrenderAfterDouble, true);
        SetOption(p, Opt::HitAfterDoubleDown, true);
        SetOption(p, Opt::DoubleDownDealtFaceUp, true);
        SetOption(p, Opt::PeekAtDoubleDownCard, false);
        SetOption(p, Opt::DealerMakesObviousPlays, false);
        SetOption(p, Opt::PlayersComeAndGo, false);
    }));
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.DealToDecision({2, 3}, 9, 9)) << j.State();
    const int hand = t.UserSpots.First;
    const int first = FirstCardSlotOf(hand);
    const QImage felt = test::CleanFelt(j.Run().services.Surfaces);
    // 5 doubled draws a 2 and stays open; the hit draws a 10.
    j.StackNext({2, 10});
    ASSERT_TRUE(j.Do(TableAction::Double, InputWay::Key));
    ASSERT_TRUE(j.Until([&] { return t.HandCardValues[static_cast<std::size_t>(first + 2)] > 0; }, 10000,
                        "the double card"));
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    ASSERT_EQ(t.HandCardValues[static_cast<std::size_t>(first + 2)], 2) << j.State();
    QRegion upright;
    for (int k = 0; k < 4; ++k)
        upright += PlaceOf(j, first + k, false);
    const QRegion beyond = QRegion(PlaceOf(j, first + 2, true)) - upright;
    ASSERT_FALSE(beyond.isEmpty());
    ASSERT_GT(OffFelt(j.Run().services.Surfaces.frmtableX, felt, beyond), 0.9)
        << "the double card lies upright";
    ASSERT_TRUE(j.Do(TableAction::Hit, InputWay::Key));
    ASSERT_TRUE(j.Until([&] { return t.HandCardValues[static_cast<std::size_t>(first + 3)] > 0; }, 10000,
                        "the fourth card"));
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    ASSERT_EQ(t.HandCardValues[static_cast<std::size_t>(first + 3)], 10) << j.State();
    j.Picture(QStringLiteral("doubled-hand-fourth-card"));
    EXPECT_LT(OffFelt(j.Run().services.Surfaces.frmtableX, felt, beyond), 0.02)
        << "the third card still lies crosswise";
    EXPECT_EQ(j.TableShowsModel(), "");
}

class DoubleCardPeekJourneyTest : public test::ProgramTest {};

// "Peek under mouse" shows the face-down double card of the user's first seat for a moment while
// the second seat decides; it lies face down again in the model as on the table, so the dealer's
// turn still finds it down.
TEST_F(DoubleCardPeekJourneyTest, APeekUnderTheMouseLeavesTheDoubleCardDown) {
    constexpr int kPeekUnderMouse = 198;
    Journey j(m_data, m_lock, TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::DoubleOnAnyHard, true);
        SetOption(p, Opt::DoubleDownDealtFaceUp, false);
        SetOption(p, Opt::PeekAtDoubleDownCard, false);
        SetOption(p, Opt::DealerMakesObviousPlays, false);
        SetOption(p, kPeekUnderMouse, true);
    }));
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.BetByMouse(0)) << j.State();
    ASSERT_TRUE(j.BetByMouse(1)) << j.State();
    ASSERT_TRUE(j.StackSpots({{5, 6}, {10, 7}}, 9, 9));
    j.Tap('g');
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    const int first = t.UserSpots.First;
    const int second = t.UserSpots.Second;
    ASSERT_GT(second, 0);
    ASSERT_EQ(t.CurrentHand, first);
    const int slot = first * 10 + 2;
    j.StackNext({9});
    ASSERT_TRUE(j.Do(TableAction::Double, InputWay::Key));
    ASSERT_TRUE(j.Until([&] { return t.CurrentHand == second; }, 10000, "the second seat's turn"));
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    ASSERT_EQ(t.CardFaceUp[slot], 0) << "the double card came face up";

    bool peeked = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] { peeked = peeked || t.CardFaceUp[slot] == 1; });
    look.start(1);
    const Point16 at = j.TheGame().Layout.CardPos(slot);
    const Size16& size = j.TheGame().Layout.CardSize;
    test::SystemInput::MouseMove(j.Canvas(), QPoint(at.X + size.Width / 2, at.Y + size.Height / 2));
    j.Settle(1500);
    look.stop();
    ASSERT_TRUE(peeked) << "the peek never showed the card";
    EXPECT_EQ(t.CardFaceUp[slot], 0) << "the model keeps the peeked double card face up";
    EXPECT_EQ(DoubleCardFaceShown(j, slot), 0) << "the table shows the peeked double card face up";

    int dealerTurnFace = -1;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (dealerTurnFace < 0 && t.Phase == RoundPhase::Dealer) dealerTurnFace = t.CardFaceUp[slot];
    });
    look.start(1);
    ASSERT_TRUE(j.Do(TableAction::Stand, InputWay::Key));
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    look.stop();
    EXPECT_EQ(dealerTurnFace, 0) << "the dealer's turn found the double card face up";
}

}  // namespace
}  // namespace ovanta
