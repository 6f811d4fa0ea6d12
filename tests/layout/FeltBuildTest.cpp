/*
 * Builds whole felts and checks the pixels: that the stored pieces restore the composed felt, that
 * rebuilding repeats it, that missing pictures leave a plain felt, and that the Ultra-Real lines
 * follow the rules. InputsOf turns a FeltCase into inputs, and Build fills the layout, the
 * surfaces and then the masks. ComposeFelt needs that filled layout, so it runs after Build and
 * serves as the reference picture. Tests that look at printed lines need the program's pictures
 * and are skipped without them; the others can run on a fixture folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <random>

#include "graphics/FeltBuild.h"
#include "graphics/FeltCanvas.h"
#include "graphics/FeltSteps.h"
#include "graphics/ShoeTrayMasks.h"
#include "graphics/SurfaceOps.h"
#include "layout/FeltTestSupport.h"
#include "layout/LayoutTestSupport.h"

namespace ovanta {

namespace {

namespace O = Opt;

struct FeltCase {
    // Also becomes part of the saved picture's file name, so two cases with one name would
    // overwrite each other.
    const char* Name;
    int TableFormat;
    std::vector<int> Options;
    // Cases that leave this out are not tournaments; the tournament case sets 0.
    std::int16_t TournamentMode = 2;
};

const std::vector<FeltCase>& Cases() {
    static const std::vector<FeltCase> cases = {
        {"top-6", 0, {O::Insurance, O::RoyalMatch}},
        {"top-7", 3, {O::Insurance, O::OverUnder13, O::TippingAllowed}},
        {"left-6", 1, {O::Insurance}},
        {"left-7", 4, {O::Insurance, O::Super7s, O::TippingAllowed}},
        {"right-6", 2, {O::Insurance}},
        {"right-7", 5, {O::BustOut, O::RedBlack}},
        {"multiple-action", 6, {O::Insurance}},
        {"tournament", 3, {O::Insurance}, 0},
        {"head-on", 3, {O::HeadOn, O::Insurance, O::Super7s}},
        {"ultra-real", 3, {O::UltraReal, O::RoyalMatch, O::TippingAllowed}},
        {"half-size-top-7", 3, {O::HalfSizeFelt, O::Insurance, O::Super7s}},
        {"half-size-left-7", 4, {O::HalfSizeFelt, O::Insurance}},
        {"half-size-right-6", 2, {O::HalfSizeFelt, O::Insurance}},
    };
    return cases;
}

// The player count is set for each case, including those whose mode is not a tournament.
LayoutInputs InputsOf(const FeltCase& c, int sizeClass) {
    LayoutInputs in = MakeInputs(c.TableFormat, sizeClass);
    for (int option : c.Options)
        in.SetOption(option, true);
    in.TournamentMode = c.TournamentMode;
    in.TournamentPlayers = 6;
    return in;
}

// Felts are saved for looking at, under OVANTA_TEST_OUTPUT if it is set and the temporary folder
// otherwise.
std::filesystem::path OutputFolder() {
    const QByteArray root = qgetenv("OVANTA_TEST_OUTPUT");
    const QString folder = (root.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(root)) + "/felts";
    QDir().mkpath(folder);
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

// Rectangles that straddle the split, lie wholly on either side, touch the edges, or fall anywhere.
std::vector<QRect> RectanglesOf(const TableLayout& t) {
    const int w = t.TableSize.Width;
    const int h = t.TableSize.Height;
    const int s = t.FeltSplit;
    std::vector<QRect> rects = {QRect(0, 0, w, h)};
    // With the dealer at the top (side 0) the split is a row, otherwise a column. The first
    // rectangle of each list crosses it: rows s - 7 to s + 6, or columns s - 9 to s + 8, so a
    // restore must join both pieces.
    if (t.DealerSide == 0)
        rects.insert(rects.end(), {QRect(10, s - 7, 50, 14), QRect(0, 0, w, s), QRect(3, s, 40, h - s)});
    else
        rects.insert(rects.end(), {QRect(s - 9, 20, 18, 60), QRect(0, 0, s, h), QRect(s, h - 30, w - s, 30)});
    // The fixed seed repeats the same draws on each run, so a failing rectangle can be met again.
    std::mt19937 random(7);
    for (int i = 0; i < 20; ++i) {
        const int x = static_cast<int>(random() % static_cast<unsigned>(w));
        const int y = static_cast<int>(random() % static_cast<unsigned>(h));
        // Since x is below w, w - x is at least 1: the modulus is not zero, and the size, from 1
        // to w - x, keeps the rectangle inside the table.
        rects.emplace_back(x, y, 1 + static_cast<int>(random() % static_cast<unsigned>(w - x)),
                           1 + static_cast<int>(random() % static_cast<unsigned>(h - y)));
    }
    return rects;
}

struct Drawing {
    TableSurfaces Surfaces;
    ShoeTrayMasks Masks;
};

// Masks are loaded for layout.SizeClass, which the build sets, so they come second and only after
// success. On a refusal the error text is returned and the masks stay as they were.
std::string Build(const LayoutInputs& in, TableLayout& layout, PictureLoader& pictures, Drawing& drawing) {
    std::string error = BuildTableWithFelt(in, layout, pictures, drawing.Surfaces);
    if (error.empty()) drawing.Masks = LoadShoeTrayMasks(layout.SizeClass, pictures);
    return error;
}

class FeltOfEveryFormat : public ::testing::TestWithParam<int> {};

TEST_P(FeltOfEveryFormat, StoredRestoredAndRepeatable) {
    const int sizeClass = GetParam();
    const std::filesystem::path pictures = ProgramPictureFolder();
    PictureFixture none;
    // Without the program's pictures the same checks run on the fixture folder, since they compare
    // builds with each other and not with a stored image.
    const std::filesystem::path folder = pictures.empty() ? none.Folder() : pictures;
    for (const FeltCase& c : Cases()) {
        SCOPED_TRACE(std::string(c.Name) + " class " + std::to_string(sizeClass));
        const LayoutInputs in = InputsOf(c, sizeClass);
        // Each pass loads through its own RecordedPictures, so nothing a loader remembers can make
        // two passes agree.
        RecordedPictures first(folder);
        TableLayout layout;
        Drawing drawing;
        ASSERT_EQ(Build(in, layout, first.Pictures, drawing), "");

        RecordedPictures again(folder);
        const QImage felt = ComposeFelt(in, layout, again.Pictures);
        ASSERT_EQ(felt.size(), QSize(layout.FeltSize.Width, layout.FeltSize.Height));
        const std::string file = std::string(c.Name) + "-" + std::to_string(sizeClass) + ".png";
        felt.save(QFile::decodeName((OutputFolder() / file).c_str()), "PNG");

        // A half-size felt is stored whole in one slot and thetable stays null. At full size the
        // felt is split in two, so it is checked through restored rectangles.
        if (layout.FeltFactor != 1) {
            EXPECT_EQ(drawing.Surfaces.Slots[FeltDC], felt);
            EXPECT_TRUE(drawing.Surfaces.thetable.isNull());
        } else {
            // A copy, so that whatever the restore writes stays out of the surfaces compared with
            // the second build below.
            TableSurfaces scratch = drawing.Surfaces;
            for (const QRect& r : RectanglesOf(layout))
                ASSERT_EQ(RestoreFromStore(scratch, r), felt.copy(r)) << r.x() << "," << r.y();
        }

        // A second build from scratch gives the same pixels.
        RecordedPictures second(folder);
        TableLayout layout2;
        Drawing drawing2;
        ASSERT_EQ(Build(in, layout2, second.Pictures, drawing2), "");
        EXPECT_EQ(drawing2.Surfaces.theback, drawing.Surfaces.theback);
        EXPECT_EQ(drawing2.Surfaces.Slots[FeltDC], drawing.Surfaces.Slots[FeltDC]);
        EXPECT_EQ(drawing2.Surfaces.thetable, drawing.Surfaces.thetable);
    }
}

// Range leaves out its end, so the classes run from 0 to kSizeClassCount - 1.
INSTANTIATE_TEST_SUITE_P(SizeClasses, FeltOfEveryFormat, ::testing::Range(0, kSizeClassCount));

TEST(FeltStore, PiecesSitWhereTheRestoreReadsThem) {
    TableLayout t = BuildFresh(2, 1);
    ASSERT_EQ(t.FeltSplit, 113);
    TableSurfaces surfaces;
    surfaces.theback = QImage(t.TableSize.Width, t.TableSize.Height, QImage::Format_RGB32);
    surfaces.theback.fill(Qt::black);
    // The marks sit on both sides of the split: column 113 is the first of the right piece and
    // must turn up there as column 0, while column 112 is the last of the left piece and keeps its
    // number.
    surfaces.theback.setPixel(113, 5, qRgb(9, 9, 9));
    surfaces.theback.setPixel(112, 6, qRgb(8, 8, 8));
    StoreFelt(MakeInputs(2, 1), t, surfaces);
    // With the dealer at the right, the slot takes the 687 columns from the split onwards and
    // thetable the 113 before it.
    EXPECT_EQ(surfaces.Slots[FeltDC].size(), QSize(800 - 113, 550));
    EXPECT_EQ(surfaces.thetable.size(), QSize(113, 550));
    EXPECT_EQ(surfaces.Slots[FeltDC].pixel(0, 5), qRgb(9, 9, 9));
    EXPECT_EQ(surfaces.thetable.pixel(112, 6), qRgb(8, 8, 8));
    EXPECT_EQ(surfaces.DealerSide, 2);
    EXPECT_EQ(surfaces.FeltSplit, 113);

    t.DealerSide = 3;  // no such side: nothing is stored, nothing old is left behind
    StoreFelt(MakeInputs(2, 1), t, surfaces);
    EXPECT_TRUE(surfaces.Slots[FeltDC].isNull());
    EXPECT_TRUE(surfaces.thetable.isNull());
}

// Only the stored felt shrinks: theback keeps the full 1024 x 704, and the felt fills its top left
// quarter. No split is applied, whichever side the dealer is on.
TEST(FeltBuild, HalfSizeFeltFillsTheCornerOfTheFullBackBuffer) {
    PictureFixture none;
    RecordedPictures pictures(none.Folder());
    TableLayout t;
    Drawing drawing;
    ASSERT_EQ(Build(MakeInputs(5, 2, {O::HalfSizeFelt}), t, pictures.Pictures, drawing), "");
    EXPECT_EQ(drawing.Surfaces.theback.size(), QSize(1024, 704));
    // The whole half-size felt from its own origin, with the dealer at the right too.
    EXPECT_EQ(drawing.Surfaces.Slots[FeltDC].size(), QSize(512, 352));
    EXPECT_EQ(drawing.Surfaces.Slots[FeltDC], drawing.Surfaces.theback.copy(0, 0, 512, 352));
}

TEST(FeltBuild, MissingPicturesGiveAPlainFeltAndOneMessage) {
    PictureFixture fixture;
    QFile broken(QFile::decodeName((fixture.Folder() / "OV.BMP").c_str()));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // An unreadable file and a folder that does not exist must end the same way: the build
    // succeeds and each picture is reported once.
    for (const std::filesystem::path& folder : {fixture.Folder(), fixture.Folder() / "no-such-folder"}) {
        RecordedPictures pictures(folder);
        TableLayout t;
        Drawing drawing;
        ASSERT_EQ(Build(MakeInputs(3, 1, {O::Insurance, O::UltraReal}), t, pictures.Pictures, drawing), "");
        // Counts the messages that contain the name, so a repeated report gives 2 and fails.
        const auto told = [&](const std::string& name) {
            return std::count_if(pictures.Messages.begin(), pictures.Messages.end(),
                                 [&](const std::string& m) { return m.find(name) != std::string::npos; });
        };
        EXPECT_EQ(told("ov.bmp"), 1);
        EXPECT_EQ(told("XTshoemask3.bmp"), 1);
        // A second build with the same loader does not say it again.
        const std::size_t before = pictures.Messages.size();
        ASSERT_EQ(Build(MakeInputs(3, 1, {O::Insurance, O::UltraReal}), t, pictures.Pictures, drawing), "");
        EXPECT_EQ(pictures.Messages.size(), before);
        EXPECT_EQ(drawing.Surfaces.theback.pixelColor(400, 300), FromColorRef(t.TableBackColor));
        // Masks that let the felt show and keep none of the photo.
        EXPECT_EQ(drawing.Masks.picDCP2b.size(), QSize(229, 144));
        // And with white leaves the felt as it is, while And with black wipes the photo.
        EXPECT_EQ(drawing.Masks.picDCP2b.pixel(5, 5), qRgb(255, 255, 255));
        EXPECT_EQ(drawing.Masks.PicDCP2dx.size(), QSize(109, 151));
        EXPECT_EQ(drawing.Masks.PicDCP2dx.pixel(5, 5), qRgb(0, 0, 0));
    }
}

// Format 9 is outside the 0 to 6 that the other tests build. The refusal has to come before any
// picture is asked for, hence the empty message list.
TEST(FeltBuild, RefusedInputsDrawNothing) {
    PictureFixture none;
    RecordedPictures pictures(none.Folder());
    TableLayout t;
    Drawing drawing;
    EXPECT_NE(Build(MakeInputs(9, 1), t, pictures.Pictures, drawing), "");
    EXPECT_TRUE(drawing.Surfaces.theback.isNull());
    EXPECT_TRUE(pictures.Messages.empty());
}

// The Ultra-Real felt's rule line is the game's: a dealer who hits soft 17 is not said to stand.
TEST(FeltBuild, UltraRealRuleLineFollowsTheSoft17Rule) {
    const std::filesystem::path folder = ProgramPictureFolder();
    if (folder.empty()) GTEST_SKIP() << "no program pictures";
    const auto felt = [&](bool hitsSoft17) {
        LayoutInputs in = InputsOf({"ultra-real", 3, {O::UltraReal, O::Insurance}}, 3);
        in.SetOption(O::DealerHitsSoft17, hitsSoft17);
        RecordedPictures built(folder);
        TableLayout layout;
        Drawing drawing;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns an
        // image.
        EXPECT_EQ(Build(in, layout, built.Pictures, drawing), "");
        RecordedPictures pictures(folder);
        return ComposeFelt(in, layout, pictures.Pictures);
    };
    const QImage stands = felt(false);
    const QImage hits = felt(true);
    ASSERT_FALSE(stands.isNull());
    ASSERT_EQ(stands.size(), hits.size());
    const int h = 825;
    // Cuts a full-width strip between two fractions of h. 0.44 to 0.48 is about 33 rows from row
    // 363, where the rule line must differ.
    const auto band = [&](const QImage& image, double top, double bottom) {
        return image.copy(0, static_cast<int>(h * top), image.width(), static_cast<int>(h * (bottom - top)));
    };
    EXPECT_NE(band(stands, 0.44, 0.48), band(hits, 0.44, 0.48));
    // This strip ends before row 363, so it shows that the rule changes nothing in the felt above
    // its own line.
    EXPECT_EQ(band(stands, 0.1, 0.438), band(hits, 0.1, 0.438));
    EXPECT_EQ(DealerRuleText(false), QStringLiteral("Dealer must draw to 16 and stand on all 17s"));
    EXPECT_EQ(DealerRuleText(true), QStringLiteral("Dealer must draw to 16 and hit soft 17"));
}

// The payout line says what a blackjack pays at this game; 2 to 1 wins over 6 to 5, as paid.
TEST(FeltBuild, UltraRealPayoutLineFollowsTheBlackjackPayout) {
    const std::filesystem::path folder = ProgramPictureFolder();
    if (folder.empty()) GTEST_SKIP() << "no program pictures";
    const auto payoutBand = [&](bool twoToOne, bool sixToFive) {
        LayoutInputs in = InputsOf({"ultra-real", 3, {O::UltraReal, O::Insurance}}, 3);
        in.SetOption(O::BlackjackPays2To1, twoToOne);
        in.SetOption(O::BlackjackPays6To5, sixToFive);
        RecordedPictures built(folder);
        TableLayout layout;
        Drawing drawing;
        EXPECT_EQ(Build(in, layout, built.Pictures, drawing), "");
        RecordedPictures pictures(folder);
        const QImage felt = ComposeFelt(in, layout, pictures.Pictures);
        EXPECT_FALSE(felt.isNull());
        // About 57 rows from row 330. The strip reaches into the dealer's rule line, but that rule
        // is the same in each call, so a difference comes from the payout.
        return felt.copy(0, static_cast<int>(825 * 0.40), felt.width(), static_cast<int>(825 * 0.07));
    };
    const QImage threeToTwo = payoutBand(false, false);
    const QImage sixToFive = payoutBand(false, true);
    const QImage twoToOne = payoutBand(true, false);
    // The three pictures must differ pairwise, otherwise two payouts could share one text
    // unnoticed.
    EXPECT_NE(threeToTwo, sixToFive);
    EXPECT_NE(threeToTwo, twoToOne);
    EXPECT_NE(sixToFive, twoToOne);
    EXPECT_EQ(payoutBand(true, true), twoToOne);
    EXPECT_EQ(BlackjackPayText(false, false), QStringLiteral("BLACKJACK PAYS 3 TO 2"));
    EXPECT_EQ(BlackjackPayText(false, true), QStringLiteral("BLACKJACK PAYS 6 TO 5"));
    EXPECT_EQ(BlackjackPayText(true, true), QStringLiteral("BLACKJACK PAYS 2 TO 1"));
}

}  // namespace

// The Ultra-Real felt's gold insurance line runs through every seat's insurance place at every
// size: the chips of an insurance bet lie on it, and chips dropped on it land in the place.
TEST(FeltBuild, UltraRealInsuranceLineRunsThroughTheInsurancePlaces) {
    const std::filesystem::path folder = ProgramPictureFolder();
    if (folder.empty()) GTEST_SKIP() << "no program pictures";
    for (int sizeClass = 1; sizeClass <= 3; ++sizeClass) {
        SCOPED_TRACE(sizeClass);
        const LayoutInputs in = InputsOf({"ultra-real", 3, {O::UltraReal, O::Insurance}}, sizeClass);
        RecordedPictures built(folder);
        TableLayout layout;
        Drawing drawing;
        ASSERT_EQ(Build(in, layout, built.Pictures, drawing), "");
        RecordedPictures pictures(folder);
        const QImage felt = ComposeFelt(in, layout, pictures.Pictures);
        ASSERT_FALSE(felt.isNull());
        // Takes strong red and green with little blue as gold: (212, 175, 55) passes, white fails
        // on blue, and a dull (175, 140, 100) fails because red exceeds blue by just 75.
        const auto gold = [&felt](int x, int y) {
            const QColor c = felt.pixelColor(x, y);
            return c.red() > 170 && c.green() > 130 && c.blue() < 110 && c.red() - c.blue() > 90;
        };
        const int w = layout.ChipSize.Width;
        const int h = layout.ChipSize.Height;
        for (int seat = 2; seat <= 6; ++seat) {
            SCOPED_TRACE(seat);
            // The middle of the place's bottom chip, and the place's rows.
            const int x = layout.BetPos(6 * seat).X + w;
            // SeatBetY counts seats from 0, while hand numbers use 6 x seat, hence seat - 1 here
            // and 6 * seat above.
            const int top = layout.SeatBetY[static_cast<std::size_t>(seat - 1)];
            int first = -1, last = -1;
            // Looked for a place's height above and below it, clear of the rail's gold trim.
            for (int y = std::max(0, top - 2 * h); y < std::min(felt.height(), top + 4 * h); ++y)
                if (gold(x, y)) {
                    // first and last end up as the topmost and lowest gold rows of the column;
                    // first stays -1 if there are none.
                    if (first < 0) first = y;
                    last = y;
                }
            // Stops the test here, since the checks below mean nothing with -1.
            ASSERT_GE(first, 0) << "no line at x " << x;
            EXPECT_GT(first, top);
            EXPECT_LT(last, top + 2 * h);
            // The place is two chips high, so its middle is top + h. With top 300 and h 40, gold
            // rows 338 to 342 have their middle at 340, and up to 10 either way is accepted.
            EXPECT_LE(std::abs((first + last) / 2 - (top + h)), h / 4);
        }
    }
}

}  // namespace ovanta
