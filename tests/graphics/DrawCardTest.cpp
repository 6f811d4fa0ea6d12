#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/ImmediateWaits.h"
#include "graphics/DrawCard.h"
#include "graphics/SpriteBuilder.h"
#include "graphics/SurfaceOps.h"

namespace ovanta {
namespace {

std::filesystem::path AssetFolder() {
    const char* a = std::getenv("OVANTA_ASSETS");
    return a != nullptr ? a : "assets";
}

// The times of the animation waits recorded so far.
std::vector<double> AnimationTimes(const ImmediateWaits& waits) {
    std::vector<double> times;
    for (const ImmediateWaits::Call& call : waits.Calls())
        if (call.Kind == Waits::WaitKind::Animation) times.push_back(call.Seconds);
    return times;
}

// A table with sprites from the generated pictures, the arrays of a round and recorded counts,
// sounds and waits.
struct CardTable {
    TableSurfaces T;
    PictureLoader Pictures{AssetFolder(), nullptr};
    CardFaceLayout Face;
    TableLayout Layout;
    TableModel Cards;
    ImmediateWaits Waits;
    NoCardFrames NoFrames;
    std::vector<std::string> Sounds;
    std::unique_ptr<DrawCardContext> C;

    CardTable(int sizeClass, int width, int height, bool ultraReal, PixelSize card) {
        T.TableWidth = width;
        T.TableHeight = height;
        T.FeltSplit = height / 2;
        QImage felt(width, height, QImage::Format_RGB32);
        felt.fill(QColor(16, 96, 40));
        T.Slots[FeltDC] = felt.copy(0, 0, width, T.FeltSplit);
        T.thetable = felt.copy(0, T.FeltSplit, width, height - T.FeltSplit);
        T.theback = felt;
        T.frmtableX = felt;
        const CardSetInputs in{sizeClass, width, ultraReal, false, false, card};
        Face = FaceLayoutFrom(RebuildCards(T, Pictures, in), sizeClass, ultraReal);
        Layout.SizeClass = sizeClass;
        C = std::make_unique<DrawCardContext>(
            DrawCardContext{T, Face, Layout, Cards, Waits, {}, 0, {}, {}, {}, NoFrames});
        C->Options.UltraReal = ultraReal;
        C->PlaySound = [this](const std::string& file) { Sounds.push_back(file); };
    }
    void Deal(int slot, int card, int x, int y) {
        const auto i = static_cast<std::size_t>(slot);
        Cards.HandCardCodes.at(i) = static_cast<std::int16_t>(card);
        Cards.HandCardValues.at(i) = static_cast<std::int16_t>(std::min((card - 1) % 13 + 1, 10));
        Cards.HandCardSeen.at(i) = 'N';
        Layout.CardPos(slot) = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    }
};

class DrawCardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(AssetFolder() / "set0am.bmp")) GTEST_SKIP() << "no generated assets";
    }
};

TEST_F(DrawCardTest, DrawingLeavesTheModelAsItIs) {
    // The deal step took, turned and counted the card; drawing it face down or up changes nothing.
    CardTable t(0, 640, 440, false, {67, 92});
    t.Deal(70, 5, 100, 100);
    const TableModel before = t.Cards;
    const QImage felt = t.T.theback;
    DrawCard(*t.C, 70, 5, 0);
    DrawCard(*t.C, 70, 5, 1);
    EXPECT_NE(t.T.theback, felt);
    EXPECT_EQ(t.Cards.CardFaceUp, before.CardFaceUp);
    EXPECT_EQ(t.Cards.HandCardSeen, before.HandCardSeen);
    // A free place of no hand is drawn too.
    t.Layout.CardPos(-1) = {300, 100};
    DrawCard(*t.C, -1, 9, 1);
    EXPECT_FALSE(t.T.SeatBoxes.IsEmpty(0));
}

TEST_F(DrawCardTest, EmptySlotsAndBadArgumentsDrawNothing) {
    CardTable t(0, 640, 440, false, {67, 92});
    const QImage before = t.T.theback;
    t.C->CardAnim = 1;
    DrawCard(*t.C, 80, 5, 1);  // no value
    EXPECT_EQ(t.C->CardAnim, 0);
    for (auto [slot, card] : {std::pair{481, 5}, {-2, 5}, {80, 0}, {80, 53}}) {
        t.C->CardAnim = 3;
        DrawCard(*t.C, slot, card, 1);
        EXPECT_EQ(t.C->CardAnim, 0);
    }
    EXPECT_EQ(t.T.theback, before);
}

TEST_F(DrawCardTest, TheLastCardSlotDraws) {
    // Slot 480 is the only card of hand 48: its hand has no fourth card to look at.
    CardTable t(0, 640, 440, false, {67, 92});
    t.Deal(480, 7, 300, 200);
    const QImage before = t.T.theback;
    DrawCard(*t.C, 480, 7, 1);
    EXPECT_NE(t.T.theback, before);
}

TEST_F(DrawCardTest, SeatBoxesAndDoubledThirdCard) {
    CardTable t(0, 640, 440, false, {67, 92});
    t.Deal(45, 3, 200, 50);  // a burn card shown at the dealer's seat
    DrawCard(*t.C, 45, 3, 1);
    EXPECT_TRUE(t.T.SeatBoxes.IsEmpty(0));
    // Seat 1, upright; its hand was doubled, so the third card lies across.
    t.Cards.DoubledHand[6] = 1;
    t.Layout.CardDrift = 5;
    t.Deal(62, 20, 100, 200);
    DrawCard(*t.C, 62, 20, 1);
    const DrawRect box = t.T.SeatBoxes.Box(1);
    EXPECT_EQ(box.W, 92);
    EXPECT_EQ(box.H, 67);
    EXPECT_EQ(box.X, 83);  // round(100 - 12.5) = 88 (halves to even), less the drift
}

TEST_F(DrawCardTest, WarpedCardOverAPeekedDealerCardNowAndThen) {
    const QRgb warpColour = qRgb(255, 0, 255);
    struct Case {
        int slot, card;
        double random;
        bool peekOnAce, peekOnTen, warped;
    };
    const Case cases[] = {
        {1, 10, 0.8, false, true, true},   // a ten with peeking on tens
        {0, 1, 0.9, true, false, true},    // an ace with peeking on aces
        {1, 10, 0.75, true, true, false},  // the random number must be above 0.75
        {1, 1, 0.8, false, true, false},   // an ace without peeking on aces
        {1, 5, 0.8, true, true, false},    // neither ten nor ace
        {2, 10, 0.8, true, true, false},   // not one of the dealer's first two cards
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.slot * 1000 + k.card);
        CardTable t(2, 1024, 704, false, {107, 147});
        t.T.warp = QImage(169, 230, QImage::Format_RGB32);
        t.T.warp.fill(warpColour);
        t.C->Options.WarpedCards = true;
        t.C->Options.PeekOnAce = k.peekOnAce;
        t.C->Options.PeekOnTen = k.peekOnTen;
        t.C->Random = [&k] { return k.random; };
        t.Deal(k.slot, k.card, 300, 100);
        DrawCard(*t.C, k.slot, k.card, 0);
        // The overlay is one column narrower than its picture.
        EXPECT_EQ(t.T.theback.pixel(300 + 167, 100 + 229) == warpColour, k.warped);
        EXPECT_NE(t.T.theback.pixel(300 + 168, 100 + 100), warpColour);
        // Face up never.
        t.T.theback.fill(Qt::black);
        DrawCard(*t.C, k.slot, k.card, 1);
        EXPECT_NE(t.T.theback.pixel(300 + 20, 100 + 20), warpColour);
    }
}

TEST_F(DrawCardTest, TurnPlaysTheFlipSoundOnlyWithCardSounds) {
    CardTable t(0, 640, 440, false, {67, 92});
    t.C->Options.PlayerSpeed = 4;
    t.Deal(0, 40, 300, 40);
    t.C->CardAnim = 1;
    DrawCard(*t.C, 0, 40, 1);
    EXPECT_TRUE(t.Sounds.empty());
    t.C->Options.CardSounds = true;
    t.Cards.HandCardSeen[0] = 'N';
    t.C->CardAnim = 1;
    DrawCard(*t.C, 0, 40, 1);
    EXPECT_EQ(t.Sounds, std::vector<std::string>{"fl4.wav"});
    EXPECT_EQ(t.C->CardAnim, 0);
    // The face ends up on the visible table at its place; the neighbour place is felt again.
    EXPECT_EQ(t.T.frmtableX.copy(300, 40, 67, 92), t.T.theback.copy(300, 40, 67, 92));
    EXPECT_EQ(t.T.frmtableX.copy(367, 40, 67, 92), t.T.theback.copy(367, 40, 67, 92));
}

TEST_F(DrawCardTest, DealFromTheShoeOnlyUnderUltraRealWithAnimation) {
    CardTable t(2, 1024, 704, true, {100, 103});
    t.Deal(70, 8, 400, 400);
    t.C->CardAnim = 45;
    DrawCard(*t.C, 70, 8, 1);
    EXPECT_TRUE(AnimationTimes(t.Waits).empty());  // option 152 off

    for (auto [speed, wait] : {std::pair{4, 0.0}, {16, 0.006}}) {
        t.Waits.ClearCalls();
        t.C->Options.AnimateCards = true;
        t.C->Options.PlayerSpeed = speed;
        t.C->CardAnim = 45;
        DrawCard(*t.C, 70, 8, 1);
        const std::vector<double> times = AnimationTimes(t.Waits);
        ASSERT_FALSE(times.empty());
        EXPECT_DOUBLE_EQ(times.back(), wait);
        EXPECT_EQ(t.C->CardAnim, 0);
    }
    // The flight leaves the visible table clean outside the card.
    EXPECT_EQ(t.T.frmtableX, t.T.theback);
}

TEST_F(DrawCardTest, UltraRealDealerCardsAreSmallerForTheCallOnly) {
    CardTable t(2, 1024, 704, true, {100, 103});
    t.Deal(1, 30, 400, 40);
    DrawCard(*t.C, 1, 30, 0);
    EXPECT_EQ(t.T.SeatBoxes.Box(0).W, 93);
    EXPECT_EQ(t.T.SeatBoxes.Box(0).H, 96);
    EXPECT_EQ(t.Face.CardSize, (PixelSize{100, 103}));
}

TEST_F(DrawCardTest, MovedDealerCardLeavesNoTrail) {
    CardTable t(0, 640, 440, false, {67, 92});
    t.C->Options.PlayerSpeed = 4;
    // Old place to the right of the new one.
    t.Layout.CardPos(12) = {400, 40};
    t.Deal(2, 7, 250, 40);
    t.C->CardAnim = 3;
    DrawCard(*t.C, 2, 7, 1);
    EXPECT_EQ(t.T.frmtableX, t.T.theback);
}

// A dealt round for a person to look at: the dealer's hand with its hole card, an upright seat
// with a doubled third card, and a sideways seat.
TEST_F(DrawCardTest, RendersADealtHandToPng) {
    CardTable t(1, 800, 550, false, {84, 115});
    t.Layout.SeatFan[1] = 1;
    t.Deal(0, 13, 420, 20);
    t.Deal(1, 27, 336, 20);
    DrawCard(*t.C, 0, 13, 1);
    DrawCard(*t.C, 1, 27, 0);
    t.Deal(120, 1, 360, 300);
    t.Deal(121, 35, 380, 290);
    t.Deal(122, 49, 400, 280);
    t.Cards.DoubledHand[12] = 1;
    t.Layout.CardDrift = 6;
    BeginBatchDraw(t.T);
    for (int s = 120; s <= 122; ++s)
        DrawCard(*t.C, s, t.Cards.HandCardCodes.at(static_cast<std::size_t>(s)), 1);
    t.Deal(60, 24, 60, 200);
    t.Deal(61, 50, 60, 230);
    DrawCard(*t.C, 60, 24, 1);
    DrawCard(*t.C, 61, 50, 1);
    EndBatchDraw(t.T);
    const char* out = std::getenv("OVANTA_TEST_OUTPUT");
    const auto folder = std::filesystem::path(out != nullptr ? out : ".") / "graphics";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(t.T.frmtableX.save(QString::fromStdString((folder / "dealt-hand.png").string())));
}

// The classic table of the largest size deals 107 x 147 cards like size class 2; its faces must be
// the class-2 faces, not cut from the Head-On sheets that share the class-3 file names.
TEST_F(DrawCardTest, ClassicLargestTableDrawsTheSameFacesAsItsCardSize) {
    for (int card : {1, 9, 12, 23, 45}) {
        SCOPED_TRACE(card);
        CardTable large(3, 1280, 880, false, {107, 147});
        CardTable reference(2, 1280, 880, false, {107, 147});
        for (CardTable* t : {&large, &reference}) {
            t->Deal(70, card, 200, 300);
            DrawCard(*t->C, 70, card, 1);
        }
        const QRect r(200, 300, 107, 147);
        EXPECT_EQ(large.T.frmtableX.copy(r), reference.T.frmtableX.copy(r));
    }
}

}  // namespace
}  // namespace ovanta
