#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <memory>

#include "ProgramRun.h"
#include "TableDeals.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "layout/ShoeTrackPlaces.h"
#include "settings/frmenvopt.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableCanvas.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shuffle/ShuffleTableWiring.h"
#include "shuffle/TableShuffleTracker.h"
#include "shuffle/frmSTSel.h"
#include "shuffle/frmstrip.h"
#include "strategies/StrategyTools.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/frmtableProbe.h"
#include "table_input/TableInput.h"

namespace ovanta {
namespace {

constexpr std::size_t kAlwaysVisible = 4;

// The program as main() composes it, at the table; the shuffle windows it shows modally (other
// than OVShuffle's own, which the tests work) are answered by `Answer` and closed.
struct ShuffleRun : test::ComposedRun {
    ShuffleRun(const std::filesystem::path& data, const std::filesystem::path& lock)
        : ComposedRun(data, lock, QStringLiteral("Track Test")), tracking(&whole.program.ShuffleTracking()) {
        modals.setInterval(5);
        QObject::connect(&modals, &QTimer::timeout, [this] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (window == nullptr || !window->isVisible() || qobject_cast<frmstrip*>(window) != nullptr)
                return;
            if (Answer) Answer(*window);
            if (window->isVisible()) window->reject();
        });
    }
    bool Start() {
        if (!StartTable()) return false;
        modals.start();
        SetOption(game.Player(), Opt::AnimateCards, false);
        return true;
    }
    QWidget* Picture(int index) {
        return table.frmtableX().findChild<QWidget*>(QStringLiteral("PicST(%1)").arg(index));
    }
    // The shuffle window opened by its tool, with the library opened from it once.
    QStringList LibraryNodes() {
        QStringList texts;
        Answer = [&texts](QDialog& window) {
            auto* library = qobject_cast<frmSTSel*>(&window);
            if (library == nullptr) return;
            auto* tree = library->findChild<QTreeWidget*>(QStringLiteral("SST"));
            // Shuffle nodes are the ones keyed by a number.
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                bool number = false;
                (*it)->data(0, Qt::UserRole).toString().toInt(&number);
                if (number) texts << (*it)->text(0);
            }
        };
        // The tool lets events run before the window is up: wait for it.
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, &table, [&poll] {
            auto* window = qobject_cast<frmstrip*>(QApplication::activeModalWidget());
            if (window == nullptr) return;
            poll.stop();
            window->RunTool(QStringLiteral("open"));
            window->RunTool(QStringLiteral("Exit"));
        });
        poll.start();
        emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("ovshuffle"));
        Answer = {};
        return texts;
    }

    TableShuffleTracking* tracking;
    QTimer modals;
    std::function<void(QDialog&)> Answer;
};

using TableShuffleTest = test::ProgramTest;

// Every table format places the two shoe-track pictures at the window's edges, centred, as tall
// as the shoe, with the pointer zones over them; "Always Visible" shows them.
TEST_F(TableShuffleTest, EveryTableFormatPlacesTheShoeTrackPictures) {
    ShuffleRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    for (std::int16_t format = 0; format <= 5; ++format) {
        player.TrackingDisplayFlags[kAlwaysVisible] = format % 2 == 0 ? -1 : 0;
        std::int16_t asked = format;
        ASSERT_EQ(SwitchTableFormat(asked, run.game, run.services, run.table), "");
        const QWidget& canvas = run.table.frmtableX();
        const auto places = ShoeTrackPlaces(canvas.width(), canvas.height(), run.game.Table.DecksInPlay);
        for (int i = 0; i < 2; ++i) {
            const Rect16& r = places[static_cast<std::size_t>(i)];
            QWidget* picture = run.Picture(i);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->geometry(), QRect(r.Left, r.Top, 17, run.game.Table.DecksInPlay * 52 + 16))
                << "format " << format;
            EXPECT_EQ(run.game.Layout.PeekZones[static_cast<std::size_t>(6 + i)], r) << "format " << format;
            EXPECT_EQ(!picture->isHidden(), format % 2 == 0) << "format " << format;
        }
        EXPECT_EQ(run.Picture(1)->x() + 17, canvas.width());
    }
}

// The pointer on the bar's Cards tool slides the tracking options into the bottom-right corner and
// shows both shoe-track pictures, the bar's captions white; the pointer back on the table gives
// the bar its colour and takes panel and pictures away, the pictures only without "Always Visible".
TEST_F(TableShuffleTest, TheCardsToolShowsTheTrackingOptionsOnHover) {
    ShuffleRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.table.show();
    QWidget& canvas = run.table.frmtableX();
    QWidget* options = canvas.findChild<QWidget*>(QStringLiteral("pnlPeekN(4)"));
    auto* alwaysVisible = canvas.findChild<QCheckBox*>(QStringLiteral("opts(4)"));
    ASSERT_NE(options, nullptr);
    ASSERT_NE(alwaysVisible, nullptr);
    ToolBands& tools = run.table.Tools();
    const auto hover = [&tools](const char* name) {
        tools.Tool(QStringLiteral("Controls"), QString::fromLatin1(name))->hover();
    };
    const auto moveOnTable = [&run] {
        QMouseEvent move(QEvent::MouseMove, QPointF(420, 300), QPointF(420, 300), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        run.input->TableMouseMove(move);
    };
    const auto picturesShown = [&run] { return run.Picture(0)->isVisible() && run.Picture(1)->isVisible(); };
    const auto captionsWhite = [&tools] {
        return tools.ControlsBar()->styleSheet().contains(QStringLiteral("color: #ffffff"));
    };
    for (const bool always : {false, true}) {
        SCOPED_TRACE(always ? "Always Visible" : "hidden when left");
        alwaysVisible->setChecked(always);
        EXPECT_EQ(run.game.Player().TrackingDisplayFlags[kAlwaysVisible], always ? -1 : 0);
        EXPECT_EQ(picturesShown(), always);

        hover("Cards");
        EXPECT_TRUE(options->isVisible());
        EXPECT_EQ(options->geometry().bottomRight(), canvas.rect().bottomRight());
        EXPECT_TRUE(picturesShown());
        EXPECT_TRUE(tools.Highlighted());
        EXPECT_TRUE(captionsWhite());
        // A display switch clicked in the panel leaves the pictures on show: the change is seen.
        auto* tens = canvas.findChild<QCheckBox*>(QStringLiteral("opts(0)"));
        ASSERT_NE(tens, nullptr);
        const bool tensBefore = tens->isChecked();
        test::SystemInput::Click(*tens, QPoint(8, tens->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return tens->isChecked() != tensBefore; }, 10000));
        EXPECT_TRUE(options->isVisible());
        EXPECT_TRUE(picturesShown());

        moveOnTable();
        EXPECT_FALSE(tools.Highlighted());
        EXPECT_FALSE(captionsWhite());
        EXPECT_FALSE(options->isVisible());
        EXPECT_EQ(picturesShown(), always);

        // Another tool closes them as the table does.
        hover("Cards");
        hover("Help");
        EXPECT_FALSE(options->isVisible());
        EXPECT_EQ(picturesShown(), always);
        moveOnTable();
    }
    hover("Cards");
    test::SaveScreenshot(run.table, QStringLiteral("app/table-cards-hover"));
}

// The tracking options shown by the Cards tool take the colour scheme as the table's other panels
// do: the form's colour round the panel of their boxes, the panel's colour behind the boxes.
TEST_F(TableShuffleTest, TheTrackingOptionsTakeTheColourScheme) {
    ShuffleRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.table.show();
    QWidget& canvas = run.table.frmtableX();
    auto* options = canvas.findChild<QWidget*>(QStringLiteral("pnlPeekN(4)"));
    auto* boxes = canvas.findChild<QWidget*>(QStringLiteral("SSPanel1(1)"));
    ASSERT_NE(options, nullptr);
    ASSERT_NE(boxes, nullptr);
    run.table.Tools().Tool(QStringLiteral("Controls"), QStringLiteral("Cards"))->hover();
    ASSERT_TRUE(options->isVisible());
    const ColorScheme& scheme = run.services.Look.Colors;
    const auto colour = [](const Rgb& c) { return QColor(c.Red, c.Green, c.Blue); };
    EXPECT_EQ(options->palette().color(QPalette::Window), colour(scheme.FormColor));
    // What a person sees: the panel's corner below the spin box, clear of every box.
    const QImage shown = options->grab().toImage();
    const QPoint corner = boxes->geometry().bottomRight() - QPoint(3, 3);
    EXPECT_EQ(QColor(shown.pixel(corner)), colour(scheme.PanelColor));
    for (auto* box : boxes->findChildren<QCheckBox*>())
        EXPECT_EQ(box->palette().color(QPalette::Window), colour(scheme.PanelColor))
            << box->objectName().toStdString();
}

// Ctrl+T at the table: the shuffle library's nodes carry their file names from then on.
TEST_F(TableShuffleTest, CtrlTShowsFileNamesInTheShuffleLibrary) {
    ShuffleRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    const QStringList before = run.LibraryNodes();
    ASSERT_FALSE(before.isEmpty());
    for (const QString& text : before)
        EXPECT_FALSE(text.endsWith(QLatin1Char(']'))) << text.toStdString();

    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("ShowFileNames"));
    const QStringList after = run.LibraryNodes();
    ASSERT_EQ(after.size(), before.size());
    for (const QString& text : after)
        EXPECT_TRUE(text.contains(QStringLiteral(" [")) &&
                    text.endsWith(QStringLiteral(".dat]"), Qt::CaseInsensitive))
            << text.toStdString();
}

// Leaving OVShuffle with tracking on and a shuffle for another deck count asks before the game's
// decks change; No keeps the game's decks and turns tracking off with a word saying why.
// Gives the game the other deck count than the current tracked shuffle's, tracking on, and opens
// and leaves OVShuffle with `answer` to its deck question. Returns the shuffle's deck count.
int LeaveOVShuffleForOtherDecks(ShuffleRun& run, MessageBox::Answer answer) {
    PlayerRecord& player = run.game.Player();
    const int shuffleDecks = ShuffleRecord::At(run.game.CurrentShuffle->Amount, 1);
    const std::int16_t gameDecks = shuffleDecks == 2 ? 6 : 2;
    player.Decks = gameDecks;
    run.game.Table.DecksInPlay = gameDecks;
    player.TrackingOn = -1;
    run.services.Messages.SetNextAnswer(answer);
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, &run.table, [&poll] {
        auto* window = qobject_cast<frmstrip*>(QApplication::activeModalWidget());
        if (window == nullptr) return;
        poll.stop();
        window->RunTool(QStringLiteral("Exit"));
    });
    poll.start();
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("ovshuffle"));
    return shuffleDecks;
}

void LeaveOVShuffleWithOtherDecks(const std::filesystem::path& data, const std::filesystem::path& lock,
                                  bool yes) {
    {
        ShuffleRun run(data, lock);
        ASSERT_TRUE(run.Start());
        ASSERT_TRUE(run.game.CurrentShuffle.has_value());
        PlayerRecord& player = run.game.Player();
        const int shuffleDecks =
            LeaveOVShuffleForOtherDecks(run, yes ? MessageBox::Answer::Yes : MessageBox::Answer::No);
        const std::int16_t gameDecks = shuffleDecks == 2 ? 6 : 2;
        EXPECT_EQ(run.services.Messages.PendingAnswers(), 0u);
        const QString said = run.services.Notices.MessageText();
        if (yes) {
            EXPECT_EQ(player.Decks, shuffleDecks);
            EXPECT_NE(player.TrackingOn, 0);
            // The table's new shoe for the new decks may say its own word after it.
            const auto& boxes = run.services.Messages.ShownBoxes();
            EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const auto& box) {
                return box.text == QStringLiteral("Number of decks changed. Cards randomized.");
            })) << said.toStdString();
        } else {
            EXPECT_EQ(player.Decks, gameDecks);
            EXPECT_EQ(player.TrackingOn, 0);
            EXPECT_TRUE(said.contains(QStringLiteral("Shuffle tracking is off"))) << said.toStdString();
        }
    }
}

TEST_F(TableShuffleTest, AShuffleForOtherDecksKeepsTheGameOnNo) {
    LeaveOVShuffleWithOtherDecks(m_data, m_lock, false);
}

TEST_F(TableShuffleTest, AShuffleForOtherDecksChangesTheGameOnYes) {
    LeaveOVShuffleWithOtherDecks(m_data, m_lock, true);
}

// A 2-deck game, OVShuffle left with its 6-deck shuffle and Yes to its question,
// rounds, Settings > OK, more rounds and a shuffle: the shoe is tracked from the 6 decks' discards
// and no shuffle fails its check.
TEST_F(TableShuffleTest, AfterTheDeckQuestionSettingsAndShufflesKeepTheShoeWhole) {
    ShuffleRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(test::PlainTopTable(run.game, run.services, run.table));
    ASSERT_TRUE(run.game.CurrentShuffle.has_value());
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::DealerPointsOutStupidPlays, false);
    TableModel& t = run.game.Table;
    const int shuffleDecks = LeaveOVShuffleForOtherDecks(run, MessageBox::Answer::Yes);
    ASSERT_EQ(player.Decks, shuffleDecks);

    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    const auto rounds = [&](int count, bool shuffleFirst) {
        for (int r = 0; r < count; ++r) {
            if (shuffleFirst && r == 0) t.ShoeState.CardsDealt = Shoe::kForceShuffle;
            test::StakeUser(t, user, Money::FromWhole(10));
            run.round->DealRequested();
            if (t.UserToPlay) QTest::mouseClick(frmtableProbe::Controls(run.table).cmdstand, Qt::LeftButton);
            ASSERT_FALSE(t.HandInProgress) << r;
        }
    };
    rounds(8, true);
    EXPECT_EQ(static_cast<int>(t.ShoeState.ShoeCards.size()), shuffleDecks * 52);

    bool settingsSeen = false;
    run.Answer = [&settingsSeen](QDialog& window) {
        if (auto* settings = qobject_cast<frmenvopt*>(&window)) {
            settingsSeen = true;
            test::Click(*settings, "cmdOptOK");
        }
    };
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("settings"));
    EXPECT_TRUE(settingsSeen);
    run.Answer = {};
    EXPECT_EQ(player.Decks, shuffleDecks);
    rounds(8, false);
    rounds(1, true);
    EXPECT_TRUE(run.tracking->Tracker().IsTrackedShoe());
    EXPECT_EQ(static_cast<int>(t.ShoeState.ShoeCards.size()), shuffleDecks * 52);
    for (const auto& box : run.services.Messages.ShownBoxes())
        EXPECT_NE(box.text.toStdString(), "Shuffle integrity check failed. Cards randomized.");
}

// A tracked shuffle at the table: the run's shuffle becomes the current one, the discards feed
// the count grid's segments, and the new shoe's segment counts follow the cards-left grid's total.
TEST_F(TableShuffleTest, ATrackedShuffleShowsTheNewShoesSegmentCounts) {
    ShuffleRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.game.CurrentShuffle.has_value());
    PlayerRecord& player = run.game.Player();
    const int decks = ShuffleRecord::At(run.game.CurrentShuffle->Amount, 1);
    player.Decks = static_cast<std::int16_t>(decks);
    run.game.Table.DecksInPlay = static_cast<std::int16_t>(decks);
    player.TrackingOn = -1;
    player.AnimationMode = 2;
    player.TrackingDisplayFlags[kAlwaysVisible] = -1;
    std::int16_t format = 3;
    ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
    const int n = decks * 52;

    TableShuffleTracker& tracker = run.tracking->Tracker();
    std::vector<std::int16_t> shoe = tracker.NewShoe({.Decks = decks}).ShoeCards;  // first: random
    ASSERT_EQ(static_cast<int>(shoe.size()), n);
    run.game.Table.ShoeState.ShoeCards = shoe;
    constexpr int kPlayed = 60;
    for (int k = 0; k < kPlayed; ++k) {
        run.game.Table.HandCardCodes[6] = shoe[static_cast<std::size_t>(k)];
        tracker.TrackDiscard(6);
        run.game.Table.HandCardCodes[6] = 0;
    }
    EXPECT_EQ(run.game.Peek.DiscardTagTenths.size(), static_cast<std::size_t>(kPlayed));
    EXPECT_FALSE(run.game.Peek.ShoeSegmentTenths.has_value());

    run.game.CurrentShuffle.reset();
    const TrackedShoe tracked = tracker.NewShoe({.Decks = decks, .OldShoe = shoe, .CardsDealt = kPlayed});
    tracker.ShuffleEnded();
    ASSERT_TRUE(tracker.IsTrackedShoe());
    run.game.Table.ShoeState.ShoeCards = tracked.ShoeCards;
    run.game.Table.ShoeState.CardsDealt = 0;
    EXPECT_TRUE(run.game.CurrentShuffle.has_value());
    ASSERT_TRUE(run.game.Peek.ShoeSegmentTenths.has_value());
    const std::vector<std::int32_t>& tenths = *run.game.Peek.ShoeSegmentTenths;
    ASSERT_EQ(tenths.size(), static_cast<std::size_t>((n + 25) / 26));
    const std::vector<double>& counts = tracker.SegmentCountsOfShoe();
    for (std::size_t k = 0; k < tenths.size(); ++k)
        EXPECT_DOUBLE_EQ(tenths[k] / 10.0, counts[k]);
    EXPECT_TRUE(run.game.Peek.DiscardTagTenths.empty());  // the tray is empty again

    run.table.SetPeekData(&run.game.Peek);
    run.game.Peek.ShoeCards = tracked.ShoeCards;
    run.table.View().ShowPeekPanel(0);
    auto* grid = run.table.findChild<QTableWidget*>(QStringLiteral("GN(0)"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 15 + static_cast<int>(tenths.size()));
    EXPECT_EQ(grid->item(15, 0)->text(), QStringLiteral("Segment Counts"));
    EXPECT_EQ(grid->item(16, 1)->text().toDouble(), counts[1]);
    grid->scrollToBottom();
    test::SaveScreenshot(run.table, QStringLiteral("app/table-segment-counts"));

    // A hidden "Segment Counts" row shows its label alone at the next tracked shuffle.
    player.HiddenStatRows.at(PlayerRecord::HiddenStatRowIndex(0, 16)) = -1;
    run.tracking->DrawShoeTrack();
    EXPECT_TRUE(run.game.Peek.ShoeSegmentTenths->empty());
}

// Opens OVShuffle from the table's tool and leaves it with "ShuffleTracking On" ticked or clear,
// as the user switches tracking; the game takes the shuffle's decks when they differ.
void LeaveOVShuffleTracking(ShuffleRun& run, bool on) {
    ASSERT_TRUE(run.game.CurrentShuffle.has_value());
    if (ShuffleRecord::At(run.game.CurrentShuffle->Amount, 1) != run.game.Table.DecksInPlay)
        run.services.Messages.SetNextAnswer(MessageBox::Answer::Yes);
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, &run.table, [&poll, on] {
        auto* window = qobject_cast<frmstrip*>(QApplication::activeModalWidget());
        if (window == nullptr) return;
        poll.stop();
        window->findChild<QCheckBox*>(QStringLiteral("optOVSTOn"))->setChecked(on);
        window->RunTool(QStringLiteral("Exit"));
    });
    poll.start();
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("ovshuffle"));
    ASSERT_EQ(run.game.Player().TrackingOn != 0, on);
}

// With shuffle tracking on, the pointer resting on a shoe-track picture's place at the table's
// edge opens that picture, and moving on over the table takes it away again; with tracking off,
// or the player's open-on-hover setting off, the places open nothing.
TEST_F(TableShuffleTest, TheShoeTrackPicturesOpenOnHoverWithTrackingOn) {
    ShuffleRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.table.show();
    QWidget& canvas = run.table.frmtableX();
    PlayerRecord& player = run.game.Player();
    ASSERT_NE(player.TrackingDisplayFlags[PlayerRecord::kTrackPicsOnHover], 0);  // a new player's
    ASSERT_EQ(player.TrackingDisplayFlags[PlayerRecord::kTrackPicsAlwaysShown], 0);
    const auto moveTo = [&canvas](QPoint at) {
        test::SystemInput::MouseMove(canvas, at);
        test::SystemInput::Settle(30);
    };
    const auto place = [&run](int picture) {
        const Rect16& r = run.game.Layout.PeekZones[static_cast<std::size_t>(6 + picture)];
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
    const QPoint onTable(canvas.width() / 2, canvas.height() / 2);
    // Which pictures show after the pointer comes from the table to `picture`'s place.
    const auto hovered = [&](int picture) {
        moveTo(onTable);
        moveTo(place(picture));
        return std::make_pair(run.Picture(0)->isVisible(), run.Picture(1)->isVisible());
    };
    using Shown = std::pair<bool, bool>;

    EXPECT_EQ(hovered(0), Shown(false, false)) << "tracking off";

    LeaveOVShuffleTracking(run, true);
    EXPECT_EQ(hovered(0), Shown(true, false));
    // The pointer goes on over the picture it opened, then back onto the table.
    moveTo(place(0) + QPoint(0, 10));
    EXPECT_TRUE(run.Picture(0)->isVisible());
    moveTo(onTable);
    EXPECT_EQ(Shown(run.Picture(0)->isVisible(), run.Picture(1)->isVisible()), Shown(false, false));
    EXPECT_EQ(hovered(1), Shown(false, true));
    test::SaveScreenshot(run.table, QStringLiteral("app/table-track-picture-hover"));

    player.TrackingDisplayFlags[PlayerRecord::kTrackPicsOnHover] = 0;
    EXPECT_EQ(hovered(0), Shown(false, false)) << "not on hover";
    EXPECT_EQ(hovered(1), Shown(false, false)) << "not on hover";

    player.TrackingDisplayFlags[PlayerRecord::kTrackPicsOnHover] = -1;
    LeaveOVShuffleTracking(run, false);
    EXPECT_EQ(hovered(0), Shown(false, false)) << "tracking switched off";
    EXPECT_EQ(hovered(1), Shown(false, false)) << "tracking switched off";
}

}  // namespace
}  // namespace ovanta
