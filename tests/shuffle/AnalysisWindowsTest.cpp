#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <atomic>
#include <cmath>
#include <future>

#include "base/ImmediateWaits.h"
#include "engine/ShuffleFiles.h"
#include "shuffle/FakeShuffleHost.h"
#include "shuffle/ShuffleScript.h"
#include "shuffle/frmSTAnal.h"
#include "shuffle/frmstan.h"
#include "shuffle/frmstrip.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/TempFolder.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

using test::Child;
// Presses a button as a click on its caption would (a wide check box ignores a click beside it).
void Click(QWidget& window, const char* name) {
    if (auto* button = Child<QAbstractButton>(window, name)) button->click();
}
namespace S = SingleRunSetting;

// One deck, half played, one riffle of single cards in "Exact": 27, 1, 28, 2, ..., 52, 26.
constexpr const char* kRiffle = "name Riffle\nstart decks=1 penetration=50 pm=10\nriffle from=1 to=2\n";
constexpr const char* kSixDeck = R"(name Six Deck House
start decks=6 penetration=75 pm=10
top from=1 to=2
stepladder from=2 to=4 pairs=3 split=6 grabpm=4
grab from=4 to=5 percent=50 pm=8
riffle from=5 to=4
)";
constexpr const char* kTwoPiles =
    "name Two Piles\nstart decks=1 penetration=50 pm=10\ngrab from=2 to=3 percent=50\n";

ShuffleRecord Script(const char* text) {
    auto parsed = ParseShuffleScript(text);
    EXPECT_TRUE(parsed.Shuffle) << parsed.Error;
    return parsed.Shuffle.value_or(ShuffleRecord{});
}

// A host whose waits run a test's handler inside them, as a real pause lets events run.
struct PaintHost : FakeShuffleHost {
    using FakeShuffleHost::FakeShuffleHost;
    Waits* EditorWaits() override { return &Pauses; }
    ImmediateWaits Pauses;
};

// Holds the analysis worker at its first progress until Go(); going out of scope lets it go, so
// declared after the window it still lets the worker go before the window joins it.
struct HeldWorker {
    std::promise<void> promise;
    std::shared_future<void> released = promise.get_future().share();
    std::atomic<bool> held = false;
    bool done = false;
    explicit HeldWorker(frmSTAnal& w) {
        w.WorkerProgressHook = [this, gate = released](int) {
            held = true;
            gate.wait();
        };
    }
    void Go() {
        if (!done) promise.set_value();
        done = true;
    }
    ~HeldWorker() { Go(); }
};

struct Fixture {
    Fixture() { host.Record.AnalysisSettings[S::PrecisionMode] = 2; }
    testing::TempFolder folder;
    PaintHost host{folder.Path()};
};

QRgb Pixel(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

// The contrast ratio of two colours as the readability guidelines reckon it (1 to 21).
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every coloured list of the segment map reads: bold text that stands out from its green or red,
// wholly inside its cell with room at both ends.
void ExpectListsReadable(const QTableWidget& grid) {
    for (int r = 1; r < grid.rowCount(); ++r)
        for (int c = 1; c <= 2; ++c) {
            const QTableWidgetItem* item = grid.item(r, c);
            ASSERT_NE(item, nullptr);
            const QColor back = item->background().color();
            EXPECT_TRUE(back == QColor(0, 255, 0) || back == QColor(255, 0, 0)) << r << "," << c;
            EXPECT_GE(Contrast(back, item->foreground().color()), 3.9) << r << "," << c;
            EXPECT_TRUE(item->font().bold());
            const int text = QFontMetrics(item->font()).horizontalAdvance(item->text());
            EXPECT_GE(grid.columnWidth(c), text + 8) << item->text().toStdString();
        }
}

TEST(frmstan, ShuffleAnalOpensItAfterTheChecks) {
    Fixture f;
    ASSERT_TRUE(SaveShuffleFile(ShuffleFilePath(f.folder.Path(), 2001), Script(kRiffle)));
    ASSERT_TRUE(
        SaveShuffleFile(ShuffleFilePath(f.folder.Path(), 2002), Script("start decks=0 penetration=50\n")));
    f.host.Record.ShuffleNumber = 2001;
    f.host.Record.AltShuffleNumber = -1;
    std::vector<QString> opened;
    f.host.RunModal = [&](QDialog& d) {
        opened.push_back(d.objectName());
        if (auto* w = qobject_cast<frmstan*>(&d)) {
            EXPECT_EQ(w->AnalysisDecks(), 1);
        }
    };
    {
        frmstrip strip(f.host);
        strip.RunTool(QStringLiteral("Shuffle Anal"));
    }
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("frmstan")});
    EXPECT_TRUE(f.host.Messages.empty());
    // No decks: the window is not opened.
    f.host.Record.ShuffleNumber = 2002;
    frmstrip strip(f.host);
    strip.RunTool(QStringLiteral("Shuffle Anal"));
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_FALSE(f.host.Messages.empty());
    EXPECT_EQ(f.host.Messages.back(), "The shuffle is invalid. You can try again.");
}

TEST(frmstan, DrawsEachCardFromItsPlaceBeforeToItsPlaceAfter) {
    Fixture f;
    frmstan w(f.host, Script(kRiffle));
    w.showNormal();
    w.resize(1000, 760);
    QApplication::processEvents();
    ASSERT_TRUE(f.host.Messages.empty());
    EXPECT_EQ(w.Piles().Token(2, 1), 27);
    // Quarter-deck bands, segment 1 (cards 1..26): card 1 (band 0, yellow) went to place 2.
    const QImage& pic3 = w.Picture(3);
    const int o = w.Picture(1).height() - 52 - 2;
    const QRgb back = Pixel(pic3, 0, o);
    // Card q leaves pic3's left edge at row o + q and reaches its right edge at place 2q, the
    // last pixel before the edge one row above it; the odd places (cards 27..52) stay empty.
    for (int q = 1; q <= 26; ++q) {
        const QRgb band = q <= 13 ? 0xFFFF00u : 0xFF00FFu;
        EXPECT_EQ(Pixel(pic3, 0, o + q), band) << q;
        EXPECT_EQ(Pixel(pic3, pic3.width() - 1, o + 2 * q - 1), band) << q;
        EXPECT_EQ(Pixel(pic3, pic3.width() - 1, o + 2 * q), back) << q;
    }
    // Extension lines mark card 14 on both stacks.
    EXPECT_EQ(Pixel(w.Picture(1), 100, o + 14), 0xFF00FFu);
    EXPECT_EQ(Pixel(w.Picture(2), 100, o + 28), 0xFF00FFu);
    EXPECT_NE(Pixel(w.Picture(2), 100, o + 1), 0xFF00FFu);  // card 27 is not drawn
    EXPECT_EQ(Child<QLabel>(w, "Panel3D4(0)")->text(), QStringLiteral("Seg. Size"));
    EXPECT_EQ(Child<QSpinBox>(w, "SP(0)")->maximum(), 2);
    test::SaveScreenshot(w, QStringLiteral("shuffle/frmstan"));
}

TEST(frmstan, ListsCopiesAndKeepsItsSettings) {
    Fixture f;
    frmstan w(f.host, Script(kSixDeck));
    w.showNormal();
    w.resize(1100, 800);
    QApplication::processEvents();
    Click(w, "optft(1)");  // "To Stack"
    Click(w, "OptShow");
    auto* left = Child<QTableWidget>(w, "List1(0)");
    auto* right = Child<QTableWidget>(w, "List1(1)");
    ASSERT_TRUE(left->isVisible());
    ASSERT_EQ(right->rowCount(), 26);
    // The right grid walks the places after the shuffle, the left grid is in the order before it.
    for (int r = 0; r < 26; ++r)
        EXPECT_EQ(right->item(r, 0)->text().toInt(), r + 1);
    for (int r = 1; r < 26; ++r)
        EXPECT_LT(left->item(r - 1, 1)->text().toInt(), left->item(r, 1)->text().toInt());
    Click(w, "cmdCopy(1)");
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("1\t") + right->item(0, 1)->text() + QStringLiteral("\t\r")));
    EXPECT_EQ(text.count(QLatin1Char('\r')), 26);
    test::SaveScreenshot(w, QStringLiteral("shuffle/frmstan-lists"));

    // "Show it All": 312 rows; segment size through the timer.
    Click(w, "optseg(2)");
    EXPECT_EQ(left->rowCount(), 312);
    const int drawn = w.Drawings();
    Child<QSpinBox>(w, "SP(1)")->setValue(13);
    EXPECT_EQ(w.Drawings(), drawn);
    QTRY_COMPARE(w.Drawings(), drawn + 1);

    // "as Defined" varies the penetration: a reshuffle makes a new run.
    const auto before = w.Piles().Piles;
    Click(w, "optP(0)");
    EXPECT_EQ(f.host.Record.AnalysisSettings[S::PrecisionMode], 0);
    EXPECT_NE(w.Piles().Piles, before);
    Click(w, "Command3D1");
    Click(w, "cmdcancel");
    EXPECT_EQ(f.host.Record.AnalysisSettings[S::AnalysisShowNumbers], -1);
    EXPECT_EQ(f.host.Record.AnalysisSettings[S::AnalysisLineOrigin], 1);
    EXPECT_EQ(f.host.Record.AnalysisSettings[S::AnalysisSegmentMode], 2);
    EXPECT_EQ(f.host.Record.ShuffleAnalysisSetting, 13);
    EXPECT_TRUE(f.host.Messages.empty());
}

TEST(frmstan, HorizontalAndCompactLayouts) {
    Fixture f;
    f.host.Record.AnalysisSettings[S::AnalysisSegmentMode] = 2;
    frmstan w(f.host, Script(kSixDeck));
    w.showNormal();
    w.resize(1100, 800);
    QApplication::processEvents();
    Click(w, "OptH");
    EXPECT_EQ(w.Picture(1).width(), 312 + 82);
    EXPECT_EQ(w.Picture(1).height(), 203);
    test::SaveScreenshot(w, QStringLiteral("shuffle/frmstan-horizontal"));
    w.resize(1100, 599);
    QApplication::processEvents();
    EXPECT_EQ(w.CompactOffset(), -101);
    EXPECT_EQ(w.Picture(1).height(), 102);
    EXPECT_EQ(Pixel(w.Picture(1), 20, 0), 0x808080u);  // the grey edge, left of the first card
    w.resize(120, 90);                                 // a tiny window draws what fits
    QApplication::processEvents();
    EXPECT_TRUE(f.host.Messages.empty());
}

TEST(frmstan, BadStoredSettingsAndAnOverfullStartStep) {
    Fixture f;
    f.host.Record.ShuffleAnalysisSetting = -7;
    f.host.Record.AnalysisSettings[S::AnalysisColorMode] = 40;
    f.host.Record.AnalysisSettings[S::AnalysisBandSize] = 3;
    f.host.Record.AnalysisSettings[S::PrecisionMode] = 9;
    frmstan w(f.host, Script("start decks=1 penetration=150 pm=0\ntop from=1 to=2\n"));
    w.showNormal();
    w.resize(900, 700);
    QApplication::processEvents();
    EXPECT_TRUE(f.host.Messages.empty());
    EXPECT_EQ(Child<QSpinBox>(w, "SP(1)")->value(), 1);
    EXPECT_EQ(Child<QSpinBox>(w, "SP(4)")->value(), 6);
    EXPECT_TRUE(Child<QRadioButton>(w, "optP(0)")->isChecked());
    // A failed run says so and keeps the window usable.
    frmstan broken(f.host, Script(kTwoPiles));
    ASSERT_EQ(f.host.Messages.size(), 1u);
    EXPECT_EQ(f.host.Messages[0], "Shuffle failed. You can try again.");
}

TEST(frmstan, ANewDrawingOrTheCloseStopsAPaintDrawing) {
    Fixture f;
    frmstan w(f.host, Script(kRiffle));
    w.showNormal();
    w.resize(1000, 760);
    QApplication::processEvents();
    Click(w, "optft(1)");  // "To Stack" pauses in every drawing
    int pauses = 0;
    f.host.Pauses.SetDuringWait([&](const ImmediateWaits::Call&) {
        if (++pauses == 3) Click(w, "optcolor(0)");
    });
    Click(w, "OptStrobe");
    // Three cards of the first drawing, then the whole segment of the new one.
    EXPECT_EQ(pauses, 3 + 26);
    // Only the new drawing's red lines are left.
    const QImage& pic3 = w.Picture(3);
    const QRgb back = Pixel(pic3, 0, 0);
    int red = 0;
    for (int y = 0; y < pic3.height(); ++y)
        for (int x = 0; x < pic3.width(); ++x) {
            const QRgb c = Pixel(pic3, x, y);
            EXPECT_TRUE(c == back || c == 0xFF0000u) << x << "," << y;
            red += c == 0xFF0000u ? 1 : 0;
            if (c != back && c != 0xFF0000u) return;
        }
    EXPECT_GT(red, 26 * 100);
    pauses = 0;
    f.host.Pauses.SetDuringWait([&](const ImmediateWaits::Call&) {
        if (++pauses == 2) w.reject();
    });
    Click(w, "optcolor(2)");
    EXPECT_EQ(pauses, 2);
}

// ---- frmSTAnal ----

TEST(frmSTAnal, AnalysesRecoloursAndExports) {
    Fixture f;
    f.host.Record.AnalysisSetting2 = 0;
    frmSTAnal w(f.host, Script(kRiffle), 1, false, 13);
    w.show();
    EXPECT_EQ(Child<QSpinBox>(w, "SP(0)")->value(), 25);
    EXPECT_EQ(Child<QSpinBox>(w, "SP(2)")->value(), 13);
    Click(w, "DoAn");
    QTRY_VERIFY_WITH_TIMEOUT(!w.Running(), 30000);
    const auto cells = w.GridCells();
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0], (std::vector<std::string>{"Seg", "Where seg. Goes", "Where Seg. Comes From"}));
    EXPECT_EQ(cells[1], (std::vector<std::string>{"1", "46,54,0,0", "46,0,54,0"}));
    EXPECT_EQ(cells[4], (std::vector<std::string>{"4", "0,0,54,46", "0,54,0,46"}));
    ASSERT_EQ(w.Highlights().size(), 4u);
    EXPECT_TRUE(w.Highlights()[0].Goes);
    auto* grid = Child<QTableWidget>(w, "GA");
    EXPECT_EQ(grid->item(1, 1)->background().color(), QColor(0, 255, 0));
    ExpectListsReadable(*grid);
    // A higher threshold recolours at once.
    Child<QSpinBox>(w, "SP(0)")->setValue(60);
    EXPECT_FALSE(w.Highlights()[0].Goes);
    EXPECT_EQ(grid->item(1, 1)->background().color(), QColor(255, 0, 0));
    ExpectListsReadable(*grid);
    // "(Auto)": the highest percentage less one.
    Click(w, "OptA");
    Click(w, "DoAn");
    QTRY_VERIFY_WITH_TIMEOUT(!w.Running(), 30000);
    EXPECT_EQ(Child<QSpinBox>(w, "SP(0)")->value(), 53);
    test::SaveScreenshot(w, QStringLiteral("shuffle/frmSTAnal-maps"));
    Click(w, "cmdExport");
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
        QStringLiteral("Seg\tWhere seg. Goes\tWhere Seg. Comes From\t\r1\t46,54,0,0\t46,0,54,0\t\r")));
    EXPECT_EQ(f.host.Messages.back(), "Data exported to the clipboard.");
    ASSERT_NE(w.LastRun(), nullptr);
    Click(w, "cmdExit");
    EXPECT_EQ(f.host.Record.AnalysisSetting2, 53);
    EXPECT_EQ(f.host.Record.AnalysisSetting3, -1);
}

// The default threshold of 25 over six decks: a list is green exactly when one of its percentages
// is above 25, red otherwise, and both read.
TEST(frmSTAnal, SixDecksAtTheDefaultThreshold) {
    Fixture f;
    f.host.Record.AnalysisSetting2 = 25;
    frmSTAnal w(f.host, Script(kSixDeck), 6, false, 20);
    w.show();
    Click(w, "DoAn");
    QTRY_VERIFY_WITH_TIMEOUT(!w.Running(), 60000);
    auto* grid = Child<QTableWidget>(w, "GA");
    const auto cells = w.GridCells();
    ASSERT_EQ(cells.size(), 17u);
    int green = 0;
    for (std::size_t r = 1; r < cells.size(); ++r)
        for (int c = 1; c <= 2; ++c) {
            bool above = false;
            for (const QString& p :
                 QString::fromStdString(cells[r][static_cast<std::size_t>(c)]).split(QLatin1Char(',')))
                above = above || p.toInt() > 25;
            green += above ? 1 : 0;
            EXPECT_EQ(grid->item(static_cast<int>(r), c)->background().color(),
                      above ? QColor(0, 255, 0) : QColor(255, 0, 0))
                << r << "," << c;
        }
    EXPECT_GT(green, 0);
    EXPECT_LT(green, 32);
    ExpectListsReadable(*grid);
    test::SaveScreenshot(w, QStringLiteral("shuffle/frmSTAnal-six-decks"));
}

TEST(frmSTAnal, AceSequences) {
    Fixture f;
    f.host.Record.AnalysisSetting2 = 500;  // out of range in names.dat
    frmSTAnal w(f.host, Script(kRiffle), 1, false, 4);
    w.show();
    EXPECT_EQ(Child<QSpinBox>(w, "SP(0)")->value(), 99);
    EXPECT_EQ(Child<QSpinBox>(w, "SP(2)")->value(), 6);  // below 6 opens with 6
    Child<QSpinBox>(w, "SP(2)")->setValue(13);
    Click(w, "optAnal(1)");
    Child<QSpinBox>(w, "SP(1)")->setValue(4);
    Click(w, "DoAn");
    QTRY_VERIFY_WITH_TIMEOUT(!w.Running(), 30000);
    const auto cells = w.GridCells();
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0][8], "4-4");
    EXPECT_EQ(cells[2],
              (std::vector<std::string>{"2", "100%", "100%", "100%", "100%", "0%", "100%", "0%", "0%"}));
    test::SaveScreenshot(w, QStringLiteral("shuffle/frmSTAnal-aces"));
    Click(w, "cmdhelp");
    EXPECT_EQ(f.host.HelpShown.back(), 184);
}

TEST(frmSTAnal, CancelStopsAtTheNextRunAndHandsTheRunOver) {
    Fixture f;
    frmSTAnal w(f.host, Script(kRiffle), 1, false, 13);
    w.show();
    HeldWorker release(w);
    Click(w, "DoAn");
    QTRY_VERIFY(release.held.load());
    EXPECT_TRUE(w.Running());
    EXPECT_TRUE(Child<QProgressBar>(w, "Progress")->isVisible());
    test::SaveScreenshot(w, QStringLiteral("shuffle/frmSTAnal-progress"));
    Click(w, "cmdCancel");
    release.Go();
    QTRY_VERIFY_WITH_TIMEOUT(!w.Running(), 30000);
    EXPECT_FALSE(Child<QTableWidget>(w, "GA")->isVisible());
    ASSERT_NE(w.LastRun(), nullptr);
    EXPECT_EQ(w.LastRun()->Token(2, 1), 27);
    EXPECT_TRUE(f.host.Messages.empty());
}

// While the runs go on, the kind stays as they were asked for: a click on the other kind does
// nothing, and the results come under their own headings.
TEST(frmSTAnal, TheKindStaysWhileTheRunsGoOn) {
    Fixture f;
    frmSTAnal w(f.host, Script(kRiffle), 1, false, 13);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    HeldWorker release(w);
    Click(w, "DoAn");
    QTRY_VERIFY(release.held.load());
    auto* aces = Child<QRadioButton>(w, "optAnal(1)");
    test::SystemInput::Click(*aces, aces->rect().center());
    test::SystemInput::Settle(50);
    EXPECT_FALSE(aces->isChecked());
    EXPECT_EQ(w.Kind(), AnalysisKind::SegmentMaps);
    release.Go();
    QTRY_VERIFY_WITH_TIMEOUT(!w.Running(), 30000);
    EXPECT_EQ(w.GridCells()[0],
              (std::vector<std::string>{"Seg", "Where seg. Goes", "Where Seg. Comes From"}));
    EXPECT_EQ(w.GridCells()[1][1], "46,54,0,0");
    EXPECT_TRUE(aces->isEnabled()) << "the kind can be chosen again once the runs are over";
}

TEST(frmSTAnal, AnUnstableShuffleSaysSo) {
    Fixture f;
    frmSTAnal w(f.host, Script(kTwoPiles), 1, false, 13);
    Click(w, "DoAn");
    QTRY_VERIFY_WITH_TIMEOUT(!w.Running(), 30000);
    ASSERT_EQ(f.host.Messages.size(), 1u);
    EXPECT_EQ(f.host.Messages[0], "Shuffle is too unstable.");
    EXPECT_FALSE(Child<QTableWidget>(w, "GA")->isVisible());
}

TEST(frmstan, DrawsTheAnalysisLastRunAndShowsItsPrecision) {
    Fixture f;
    frmstan w(f.host, Script(kRiffle));
    w.showNormal();
    w.resize(1100, 800);
    QApplication::processEvents();
    PileModel last{};
    f.host.RunModal = [&](QDialog& d) {
        auto* a = qobject_cast<frmSTAnal*>(&d);
        ASSERT_NE(a, nullptr);
        Click(*a, "optP(1)");
        a->Analyze();
        QTRY_VERIFY_WITH_TIMEOUT(!a->Running(), 60000);
        ASSERT_NE(a->LastRun(), nullptr);
        last = *a->LastRun();
    };
    Click(w, "DoAn");
    EXPECT_EQ(w.Piles().Piles, last.Piles);
    EXPECT_TRUE(Child<QRadioButton>(w, "optP(1)")->isChecked());
    EXPECT_EQ(f.host.Record.AnalysisSettings[S::PrecisionMode], 1);
}

}  // namespace
}  // namespace ovanta
