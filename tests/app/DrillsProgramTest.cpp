#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "DrillsRun.h"
#include "ProgramRun.h"
#include "drills/DrillAnswers.h"
#include "drills/DrillsTools.h"
#include "drills/FlashChipPictures.h"
#include "drills/frmChipsD.h"
#include "drills/frmGenOpt.h"
#include "drills/frmcount.h"
#include "drills/frmdepth.h"
#include "drills/frmdrills.h"
#include "drills/frmflash.h"
#include "drills/frmfull.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/StrategyLoader.h"
#include "graphics/TableSurfaces.h"
#include "helper/HelperIntroductions.h"
#include "layout/PhotoPlaces.h"
#include "platform/GeneratorFolder.h"
#include "reports/ReportPages.h"
#include "reports/ppv.h"
#include "round/BetAmounts.h"
#include "round/HandMoney.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "strategies/StrategyTableRequest.h"
#include "support/ChipLooks.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/frmtableProbe.h"
#include "table_input/TableCommands.h"

namespace ovanta {
namespace {

using DrillsProgram = test::ProgramTest;

using test::DrillsFromTheTable;
using test::DrillsRun;

// "/DR": User Setup starts the listed player by itself, the drills screen comes up alone, the
// table is never shown, the player's decks stay as they were and the program ends with the drills
// screen. A first use under "/DR" is refused, so the player is made by an ordinary run first.
TEST_F(DrillsProgram, TheDrillsScreenAloneThenTheProgramEnds) {
    {
        DrillsRun first(m_data, m_lock);
        ASSERT_TRUE(first.whole.Start());
    }
    DrillsRun run(m_data, m_lock, [](ProgramChoices& choices) { choices.Start.DrillsOnly = true; });
    bool shown = false;
    bool tableShown = true;
    std::int16_t decksBefore = -1;
    // Looked for between events: nothing answers User Setup, which starts the player while it loads.
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* screen = qobject_cast<frmdrills*>(QApplication::activeModalWidget());
        if (screen == nullptr || shown) return;
        shown = true;
        decksBefore = run.game.Player().Decks;
        tableShown = run.table.isVisible();
        EXPECT_FALSE(screen->ExitProgram->isVisible());
        screen->Exit->click();
    });
    watch.start();
    const Startup::Outcome outcome = run.whole.Start([](frmwho&) {});
    watch.stop();
    EXPECT_TRUE(run.whole.setupShown);
    EXPECT_EQ(run.game.Player().PlayerName.Trimmed(), "Drill Walker");
    EXPECT_TRUE(shown);
    EXPECT_FALSE(tableShown);
    EXPECT_FALSE(run.table.isVisible());
    EXPECT_FALSE(outcome.Continue);
    EXPECT_EQ(run.game.Player().Decks, decksBefore);
}

// The point sizes of the bottom bar's tools, by name.
std::map<QString, qreal> BarFonts(frmtable& table) {
    std::map<QString, qreal> fonts;
    auto* bar = table.findChild<QToolBar*>(QStringLiteral("BBar.Controls"));
    if (bar == nullptr) return fonts;
    for (QAction* tool : bar->actions())
        if (QWidget* button = bar->widgetForAction(tool))
            fonts[tool->objectName()] = button->font().pointSizeF();
    return fonts;
}

// The drills screen and the helper's introduction of it name as many drill buttons as the screen
// offers a person.
TEST_F(DrillsProgram, TheDrillsIntroductionCountsTheScreensButtons) {
    DrillsRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    int offered = 0;
    QString screenText;
    DrillsFromTheTable(run, [&](frmdrills& screen) {
        for (QPushButton* button : screen.DrillButtons)
            offered += button != nullptr && button->isVisible() && button->isEnabled() ? 1 : 0;
        for (QLabel* label : screen.findChildren<QLabel*>())
            if (label->text().contains(QStringLiteral("Drills buttons"))) screenText = label->text();
    });
    const char* const words[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight"};
    ASSERT_GT(offered, 0);
    ASSERT_LT(offered, 9);
    const std::string named = std::string("one of the ") + words[offered] + " Drills buttons";
    EXPECT_NE(screenText.toStdString().find(named), std::string::npos) << screenText.toStdString();
    const std::vector<std::string> intro = IntroductionTexts(165);
    ASSERT_EQ(intro.size(), 1u);
    EXPECT_NE(intro[0].find(named), std::string::npos) << intro[0];
}

// From the table between rounds: the table is hidden with its signs while the drills are up, and
// comes back with the limit sign and the accuracy panels the options ask for, and its bottom bar's
// captions in the sizes they had, also after the pointer lit the bar up.
TEST_F(DrillsProgram, TheTableHandsTheScreenOverAndTakesItBack) {
    DrillsRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    run.table.Tools().Highlight();
    run.table.Tools().EndHighlight();
    const std::map<QString, qreal> barFonts = BarFonts(run.table);
    ASSERT_FALSE(barFonts.empty());
    TableControls& controls = frmtableProbe::Controls(run.table);
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::WarningOnStrategyError, true);
    const std::int16_t decks = player.Decks;
    // The error info shows only while the checker holds an error: as it was before.
    const bool questionShown = !controls.cmdq->isHidden();
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* screen = qobject_cast<frmdrills*>(QApplication::activeModalWidget());
        ASSERT_NE(screen, nullptr);
        shown = true;
        EXPECT_FALSE(run.table.isVisible());
        EXPECT_TRUE(controls.cmdlimit->isHidden());
        EXPECT_TRUE(controls.pnlerr->isHidden());
        screen->Exit->click();
    });
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("drills"));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(run.table.isVisible());
    EXPECT_FALSE(controls.cmdlimit->isHidden());
    EXPECT_FALSE(controls.pnlerr->isHidden());
    EXPECT_EQ(!controls.cmdq->isHidden(), questionShown);
    EXPECT_EQ(player.Decks, decks);
    EXPECT_EQ(BarFonts(run.table), barFonts);
}

// What the drills must leave as it was at the table.
struct TableFacts {
    explicit TableFacts(const Game& g)
        : Decks(g.Player().Decks),
          CardPos(g.Layout.CardPosTable),
          BankPos(g.Layout.BankPos),
          SeatFan(g.Layout.SeatFan),
          ScaleNumerator(g.Layout.LayoutScale.Numerator),
          ScaleDenominator(g.Layout.LayoutScale.Denominator),
          SizeClass(g.Layout.SizeClass),
          CardWidth(g.Layout.CardSize.Width),
          RunningCount(g.Count.RunningCount),
          TrueCount(g.Count.TrueCount),
          Tallies(g.Count.RankTallies),
          StrategyName(g.Strategy.PlayStrategyName) {}
    std::int16_t Decks;
    decltype(TableLayout::CardPosTable) CardPos;
    decltype(TableLayout::BankPos) BankPos;
    decltype(TableLayout::SeatFan) SeatFan;
    std::int32_t ScaleNumerator, ScaleDenominator;
    int SizeClass;
    std::int16_t CardWidth;
    float RunningCount;
    std::int16_t TrueCount;
    decltype(CountState::RankTallies) Tallies;
    std::string StrategyName;
};

// The player's strategy as the program loads it for a deck count.
StrategyState StrategyFor(test::ComposedRun& run, int decks) {
    PlayerRecord copy = run.game.Player();
    copy.Decks = static_cast<std::int16_t>(decks);
    StrategyState state;
    ReloadStrategy(state, copy, run.game.Files.IndexMask.Blocks,
                   StrategyFolders{run.services.DataFolder, ReadGeneratorFolder(run.services.DataFolder)});
    return state;
}

bool SameStrategy(const StrategyState& a, const StrategyState& b) {
    return a.IndexTables == b.IndexTables && a.InsuranceIndex == b.InsuranceIndex &&
           a.StartCounts == b.StartCounts && a.CountTags == b.CountTags;
}

int PixelsOf(const QImage& picture, QRgb colour) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += picture.pixel(x, y) == colour ? 1 : 0;
    return n;
}

// From the table between rounds, twice: the general options set the answers typed, then given on
// the pad; a counting run goes to its results each time and the table comes back as it was, its
// money drawn afresh. The drill's Decks bar sets the player's decks while the drills are up; the
// table gets its own back, with the strategy for them. With option 159 off the felt and sprites go while the
// drills are up; with it on they stay.
TEST_F(DrillsProgram, ACountingRunFromTheTableAndBack) {
    DrillsRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    ASSERT_FALSE(run.game.Table.HandInProgress);
    PlayerRecord& player = run.game.Player();
    player.DrillCountdown = 0;
    SetOption(player, Opt::WarningOnStrategyError, true);
    // Five hands of each seat the user plays.
    std::vector<int> userHands;
    for (const int first :
         {run.game.Table.UserSpots.First, run.game.Table.UserSpots.Second, run.game.Table.UserSpots.Third})
        for (int hand = first; first > 0 && hand <= first + 4; ++hand)
            userHands.push_back(hand);
    ASSERT_FALSE(userHands.empty());
    const int chipW = run.services.Chips.ChipSize.Width;
    const int chipH = run.services.Chips.ChipSize.Height;
    const auto moneyArea = [&](int hand) {
        const Point16 bet = run.game.Layout.BetPos(hand);
        return QRect(bet.X, bet.Y - 2 * chipH, 3 * chipW, 3 * chipH);
    };
    TableControls& controls = frmtableProbe::Controls(run.table);
    const QRgb paint = qRgb(255, 0, 255);
    for (const bool typed : {true, false}) {
        const bool keep = !typed;
        SCOPED_TRACE(typed ? "typed, graphics released" : "pad, graphics kept");
        SetOption(player, Opt::KeepGraphicsInDrills, keep);
        run.game.Count.RunningCount = 4;  // a count in the middle of the shoe
        const TableFacts before(run.game);
        ASSERT_NE(before.Decks, 1);  // the drill's
        int decksInDrill = 0;
        bool optionsSet = false;
        bool feltWhileAway = false;
        bool facesWhileAway = false;
        int rounds = 0;
        struct {
            float RunningCount = -99;
            std::int16_t TrueCount = -99;
            decltype(CountState::RankTallies) Tallies{};
        } countAfterRun;
        int errors = -1;
        bool results = false;
        DrillsFromTheTable(run, [&](frmdrills& drills) {
            frmdrills* screen = &drills;
            EXPECT_FALSE(run.table.isVisible());
            EXPECT_TRUE(controls.cmdlimit->isHidden());
            TableSurfaces& surfaces = run.services.Surfaces;
            feltWhileAway = !surfaces.Slots[FeltDC].isNull();
            facesWhileAway = !surfaces.Slots[FaceDC].isNull();
            // Whatever the table showed is gone from its pictures: the way back must draw it again.
            surfaces.frmtableX.fill(paint);
            surfaces.theback.fill(paint);
            screen->DialogShown = [&](QDialog& dialog) {
                if (auto* options = qobject_cast<frmGenOpt*>(&dialog)) {
                    options->InputModes[typed ? 3 : 0]->setChecked(true);
                    optionsSet = true;
                    options->close();
                    return;
                }
                auto* count = qobject_cast<frmcount*>(&dialog);
                ASSERT_NE(count, nullptr);
                count->Drills[3]->setChecked(true);  // Running Count
                count->Decks->setValue(1);
                decksInDrill = player.Decks;
                count->TimerMode[2]->setChecked(true);  // Count Up: the run waits for Next
                count->Launch->click();
                DrillFrame& f = count->Drill().Frame();
                for (int guard = 0; guard < 2000 && f.Running; ++guard) {
                    if (f.QuestionOpen && typed) {
                        count->AnswerBox->setText(QString::fromStdString(count->Drill().ShownAnswer()));
                        QTest::keyClick(count->AnswerBox, Qt::Key_Return);
                    } else if (f.QuestionOpen) {
                        const PlacedAnswer& a = count->Drill().Answer();
                        QTest::mouseClick(count->Pad, Qt::LeftButton, {}, QPoint(a.X[0] + 20, a.Y[0] + 17));
                    } else {
                        count->Next->click();
                    }
                }
                EXPECT_FALSE(f.Running);
                rounds = f.DrillRounds;
                countAfterRun.RunningCount = run.game.Count.RunningCount;
                countAfterRun.TrueCount = run.game.Count.TrueCount;
                countAfterRun.Tallies = run.game.Count.RankTallies;
                errors = f.DrillErrors;
                results = count->Results->isVisible() && f.Results().Appended;
                count->ExitDrill->click();
                count->ExitOptions->click();
            };
            screen->Options->click();
            screen->DrillButtons[2]->click();
        });
        EXPECT_TRUE(optionsSet);
        EXPECT_EQ(player.DrillInputMode, typed ? 3 : 0);
        EXPECT_GT(rounds, 3);
        EXPECT_EQ(errors, 0);
        EXPECT_TRUE(results);
        EXPECT_EQ(feltWhileAway, keep);
        EXPECT_EQ(facesWhileAway, keep);
        // Back at the table, between rounds, as it was.
        EXPECT_TRUE(run.table.isVisible());
        EXPECT_FALSE(controls.cmdlimit->isHidden());
        EXPECT_FALSE(controls.pnlerr->isHidden());
        const TableFacts after(run.game);
        EXPECT_EQ(decksInDrill, 1);
        EXPECT_EQ(after.Decks, before.Decks);
        EXPECT_EQ(run.round->Context().Shoe.Decks, before.Decks);
        EXPECT_TRUE(after.CardPos == before.CardPos);
        EXPECT_TRUE(after.BankPos == before.BankPos);
        EXPECT_EQ(after.SeatFan, before.SeatFan);
        EXPECT_EQ(after.ScaleNumerator, before.ScaleNumerator);
        EXPECT_EQ(after.ScaleDenominator, before.ScaleDenominator);
        EXPECT_EQ(after.SizeClass, before.SizeClass);
        EXPECT_EQ(after.CardWidth, before.CardWidth);
        // The count was the table's own all through the run; the way back rebuilds the table,
        // whose new shoe then starts the count afresh.
        EXPECT_EQ(countAfterRun.RunningCount, before.RunningCount);
        EXPECT_EQ(countAfterRun.TrueCount, before.TrueCount);
        EXPECT_EQ(countAfterRun.Tallies, before.Tallies);
        EXPECT_EQ(after.StrategyName, before.StrategyName);
        EXPECT_TRUE(SameStrategy(run.game.Strategy, StrategyFor(run, before.Decks)));
        const TableSurfaces& surfaces = run.services.Surfaces;
        // Every hand the user plays shows the money it holds (none between rounds) over the felt.
        for (const int hand : userHands) {
            EXPECT_EQ(run.game.Table.Bets(2, hand), Money()) << hand;
            EXPECT_EQ(surfaces.frmtableX.copy(moneyArea(hand)), surfaces.theback.copy(moneyArea(hand)))
                << hand;
        }
        EXPECT_FALSE(surfaces.Slots[FeltDC].isNull());
        EXPECT_FALSE(surfaces.Slots[FaceDC].isNull());
        for (const Point16& stack : run.game.Layout.BankPos)
            EXPECT_NE(surfaces.frmtableX.pixel(stack.X, stack.Y), paint) << stack.X << "," << stack.Y;
        EXPECT_EQ(PixelsOf(surfaces.frmtableX, paint), 0);
    }
}

// With only "$1" ticked the chip drill shows $1 chips, drawn as the table's rack draws them.
TEST_F(DrillsProgram, TheChipDrillShowsTheChipsOfTheSizeTicked) {
    namespace input = test::SystemInput;
    DrillsRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    run.game.Player().DrillCountdown = 0;
    bool drawn = false;
    int chips = 0;
    int shown = -1;
    DrillsFromTheTable(run, [&](frmdrills& screen) {
        screen.DialogShown = [&](QDialog& dialog) {
            auto* drill = qobject_cast<frmChipsD*>(&dialog);
            ASSERT_NE(drill, nullptr);
            // A check box takes a click on its box or its caption.
            const auto box = [](QWidget* w) { return QPoint(8, w->height() / 2); };
            for (std::size_t i = 1; i <= 6; ++i)
                if (drill->Sizes[i]->isChecked() != (i == 1))
                    input::Click(*drill->Sizes[i], box(drill->Sizes[i]));
            input::Click(*drill->TimerMode[2], box(drill->TimerMode[2]));  // Count Up
            input::Settle(50);
            for (std::size_t i = 1; i <= 6; ++i)
                EXPECT_EQ(drill->Sizes[i]->isChecked(), i == 1) << i;
            input::Click(*drill->Launch, drill->Launch->rect().center());
            ChipDrill& d = drill->Drill();
            ASSERT_TRUE(QTest::qWaitFor([&] { return d.Frame().QuestionOpen && drill->Picture->isVisible(); },
                                        20000));
            const QImage& picture = drill->Picture->Image();
            test::SaveImage(picture, QStringLiteral("drills/chip-drill-one-dollar"));
            const QRgb felt = picture.pixel(0, 0);
            chips = static_cast<int>(d.Question().Chips.size());
            drawn = true;
            shown = test::ChipValueShown(picture, picture.rect(), felt);
            for (const ChipPlacement& c : d.Question().Chips) {
                EXPECT_EQ(c.Face, 1);
                if (c.Layer == 0) {
                    EXPECT_EQ(test::ChipValueShown(picture, QRect(c.X, c.Y, 66, 50), felt), 1);
                }
            }
            input::Type(QString::number(d.Question().Total) + QChar('\r'));
            ASSERT_TRUE(QTest::qWaitFor([&] { return d.Frame().QuestionsPut >= 2; }, 20000));
            input::Click(*drill->Stop, drill->Stop->rect().center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return !d.Frame().Running; }, 20000));
            input::Click(*drill->ExitDrill, drill->ExitDrill->rect().center());
            input::Click(*drill->ExitOptions, drill->ExitOptions->rect().center());
        };
        input::Click(*screen.DrillButtons[4], screen.DrillButtons[4]->rect().center());
        // The release is queued: the drill opens and is left inside this wait.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return drawn && QApplication::activeModalWidget() == &screen; }, 60000));
    });
    ASSERT_TRUE(drawn);
    EXPECT_GE(chips, 10);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(run.table.isVisible());
}

// The table's discard tray photo is back on the table as soon as the drills screen is left: the
// tray's place shows the photo, not the bare felt.
TEST_F(DrillsProgram, TheTablesTrayIsBackAfterTheDrills) {
    DrillsRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    ASSERT_TRUE(run.services.Shoe.Options.UltraReal);
    const PhotoPlace tray = TrayPhotoPlace(run.services.Shoe.SizeClass);
    const QRect place(tray.X, tray.Y, tray.W, tray.H);
    // The felt is green; the tray photo is grey.
    const auto feltShare = [&] {
        const QImage shown = run.services.Surfaces.frmtableX.copy(place);
        int felt = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                felt += qGreen(p) > qRed(p) + 30 && qGreen(p) > qBlue(p) + 30 ? 1 : 0;
            }
        return static_cast<double>(felt) / (place.width() * place.height());
    };
    EXPECT_LT(feltShare(), 0.5);
    DrillsFromTheTable(run, [](frmdrills&) {});
    test::SaveImage(run.services.Surfaces.frmtableX.copy(place),
                    QStringLiteral("drills/table-tray-after-drills"));
    EXPECT_LT(feltShare(), 0.5);
}

// The chip drill's Print opens the program's print preview over the flash card drill report.
TEST_F(DrillsProgram, TheChipDrillPrintsTheFlashCardReport) {
    DrillsRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    std::vector<std::string> report;
    int pages = 0;
    bool chipShown = false;
    DrillsFromTheTable(run, [&](frmdrills& screen) {
        screen.DialogShown = [&](QDialog& dialog) {
            auto* chips = qobject_cast<frmChipsD*>(&dialog);
            ASSERT_NE(chips, nullptr);
            chipShown = true;
            QTimer::singleShot(0, [&] {
                ppv* preview = nullptr;
                EXPECT_TRUE(QTest::qWaitFor([&] {
                    preview = qobject_cast<ppv*>(QApplication::activeModalWidget());
                    return preview != nullptr && preview->BuildCount() > 0;
                }));
                if (preview == nullptr) return;
                report = preview->Document().Dump();
                pages = preview->Pages().PageCount();
                preview->reject();
            });
            chips->Print->click();
            chips->ExitOptions->click();
        };
        screen.DrillButtons[4]->click();
    });
    EXPECT_TRUE(chipShown);
    EXPECT_GE(pages, 1);
    const auto has = [&report](const std::string& text) {
        for (const std::string& line : report)
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("Flash Card Drills"));
    EXPECT_TRUE(has("Error List"));
    EXPECT_TRUE(run.table.isVisible());
}

// Each drill's Decks bar is the player's decks: its window's load sets them to the drill's own
// decks, a move of the bar sets them again, and the playing strategy is loaded for them each time.
// A save while the drills are up writes the table's decks. Back at the table the player's decks
// are those from before, with their strategy, and the shoe is the table's own.
TEST_F(DrillsProgram, EachDrillsDecksBarSetsThePlayersDecks) {
    DrillsRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    PlayerRecord& player = run.game.Player();
    ASSERT_EQ(player.Decks, 6);  // the casino game's
    // One deck plays apart from the others in the player's strategy: the loads show in it.
    player.DrillSettings.Count3 = 1;  // the counting drills' decks
    player.DrillSettings.Full2 = 5;   // the full-table drills'
    player.DrillSettings.Flash3 = 1;  // the flash card drill's
    player.DrillSettings.Depth1 = 7;  // the discard tray drill's
    const auto strategyFor = [&run](int decks) { return StrategyFor(run, decks); };
    const auto same = SameStrategy;
    struct Case {
        int Button;  // on the drills screen
        int Stored;  // the drill's own decks
    };
    const Case cases[] = {{2, 1}, {3, 5}, {0, 1}, {1, 7}};
    int last = 0;
    int opened = 0;
    DrillsFromTheTable(run, [&](frmdrills& screen) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Button);
            screen.DialogShown = [&](QDialog& dialog) {
                ++opened;
                QAbstractSlider* bar = nullptr;
                if (auto* count = qobject_cast<frmcount*>(&dialog)) bar = count->Decks;
                if (auto* full = qobject_cast<frmfull*>(&dialog)) bar = full->Decks;
                if (auto* flash = qobject_cast<frmflash*>(&dialog)) bar = flash->Decks;
                if (auto* depth = qobject_cast<frmdepth*>(&dialog)) bar = depth->VScroll1[1];
                ASSERT_NE(bar, nullptr);
                ASSERT_EQ(bar->value(), c.Stored);
                EXPECT_EQ(player.Decks, c.Stored);
                EXPECT_TRUE(same(run.game.Strategy, strategyFor(c.Stored)));
                bar->setFocus();
                QTest::keyClick(bar, Qt::Key_Up);
                QTest::keyClick(bar, Qt::Key_Up);
                ASSERT_NE(bar->value(), c.Stored);
                last = bar->value();
                EXPECT_EQ(player.Decks, last);
                EXPECT_TRUE(same(run.game.Strategy, strategyFor(last)));
                if (auto* count = qobject_cast<frmcount*>(&dialog)) {
                    EXPECT_TRUE(same(count->Drill().Setup().Strategy, strategyFor(last)));
                } else if (auto* full = qobject_cast<frmfull*>(&dialog)) {
                    EXPECT_TRUE(same(full->Drill().Setup().Strategy, strategyFor(last)));
                } else if (auto* flash = qobject_cast<frmflash*>(&dialog)) {
                    EXPECT_TRUE(same(flash->Drill().Setup().Engine.Strategy, strategyFor(last)));
                }
                dialog.close();
                // The window's close saved the player while the drills are up: the file keeps
                // the table's decks, which a kill now would leave as the player's.
                PlayerRecord saved;
                ASSERT_TRUE(run.services.Players.ReadPlayer(run.game.PlayerNumber(), saved).Ok);
                EXPECT_EQ(saved.Decks, 6) << "the drill's decks were saved";
            };
            screen.DrillButtons[static_cast<std::size_t>(c.Button)]->click();
        }
    });
    EXPECT_EQ(opened, 4);
    ASSERT_NE(last, 6);
    EXPECT_EQ(player.Decks, 6);
    EXPECT_EQ(run.game.Start.Run.DecksInPlay, 6);
    EXPECT_EQ(run.round->Context().Shoe.Decks, 6);
    EXPECT_TRUE(same(run.game.Strategy, strategyFor(6)));
}

}  // namespace
}  // namespace ovanta
