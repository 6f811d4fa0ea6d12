/*
 * Checks that the table window shows what it is handed: a computed layout, a picture, drawing
 * surfaces, peek data and a table model. Most tests make LayoutInputs with MakeInputs, turn them
 * into a TableLayout with Build, give both to ApplyLayout and then read the widgets back.
 * Controls, peek panels and timers that the window keeps to itself are reached through
 * frmtableProbe, and its signals are counted with QSignalSpy. The tests share no changeable state,
 * since each makes its own windows, so they can run in any order.
 */
#include "shell/frmtable.h"
#include "support/frmtableProbe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "graphics/TableSurfaces.h"
#include "layout/LayoutBuild.h"
#include "layout/LayoutTestSupport.h"
#include "shell/PeekPanels.h"
#include "shell/TableCanvas.h"
#include "shell/TableControls.h"
#include "shell/ToolBands.h"

namespace ovanta {
namespace {

// Takes the design from the window class, so no test carries its own copy of the measurements.
TableLayout Build(const LayoutInputs& in) {
    return BuildFresh(in, frmtable::TableDesign());
}

// The window puts every edge within half a pixel of the unrounded place the layout computed.
void ExpectPlacedAt(const QWidget& control, const ControlRect& place) {
    const QRect g = control.geometry();
    const QString name = control.objectName();
    EXPECT_LE(std::abs(g.left() - place.Left), 0.5f) << name.toStdString();
    EXPECT_LE(std::abs(g.top() - place.Top), 0.5f) << name.toStdString();
    // Uses left plus width because QRect::right() is one less than that. Edges are compared, not
    // sizes, so a width may differ from the layout's by up to a pixel: a left of 10.4 and a width
    // of 20.4 give edges 10.4 and 30.8, which a control from 10 to 31, 21 wide, satisfies.
    EXPECT_LE(std::abs(g.left() + g.width() - (place.Left + place.Width)), 0.5f) << name.toStdString();
    EXPECT_LE(std::abs(g.top() + g.height() - (place.Top + place.Height)), 0.5f) << name.toStdString();
}

QImage PlainFelt(Size16 size) {
    // A new QImage holds uninitialised pixels, so the fill is needed before anything reads them.
    QImage felt(size.Width, size.Height, QImage::Format_RGB32);
    felt.fill(QColor(0, 128, 0));
    return felt;
}

QString Cell(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    // A cell that was given no item yields null here; as an empty string it fails the comparison
    // in the test and does not crash it.
    return item ? item->text() : QString();
}

TEST(frmtable, PlacesEveryControlWhereTheLayoutPutsIt) {
    for (int format = 0; format <= 6; ++format) {
        for (int sizeClass = 0; sizeClass < kSizeClassCount; ++sizeClass) {
            SCOPED_TRACE(::testing::Message() << "format " << format << " class " << sizeClass);
            const LayoutInputs in = MakeInputs(format, sizeClass, {Opt::DiscardTrayShown});
            const TableLayout layout = Build(in);
            // Each pair of format and size class gets its own window, so a place left over from an
            // earlier layout cannot pass for a correct one.
            frmtable table;
            table.ApplyLayout(layout, in);
            EXPECT_EQ(table.frmtableX().size(), QSize(layout.TableSize.Width, layout.TableSize.Height));
            const TableControls& controls = frmtableProbe::Controls(table);
            for (const auto& [control, place] : controls.Placements(layout.Controls)) {
                ExpectPlacedAt(*control, *place);
                const bool playButton = control == controls.cmdstand || control == controls.cmdhit ||
                                        control == controls.cmdSplit || control == controls.cmddouble;
                if (playButton || control == controls.statbox) {
                    // Start-up shows the buttons under the player's option and a status text shows
                    // the box; a layout never does.
                    EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
                } else if (control != controls.cardarea) {
                    // Asks for the control's own hidden flag. The window is not shown in this
                    // test, so isVisible() would be false whatever the layout said. cardarea is
                    // checked for its place only.
                    EXPECT_EQ(!control->isHidden(), place->Visible) << control->objectName().toStdString();
                }
            }
            const PeekPanels& peeks = frmtableProbe::Peeks(table);
            ExpectPlacedAt(*peeks.pnlpeek, layout.Controls.pnlpeek);
            for (std::size_t n = 0; n < PeekPanels::kPanels; ++n)
                ExpectPlacedAt(*peeks.pnlPeekN[n], layout.Controls.pnlPeekN[n]);
            EXPECT_FALSE(peeks.pnlpeek->isVisibleTo(&table.frmtableX()));
        }
    }
}

TEST(frmtable, ATournamentShowsItsBoardsAndAReLayoutHidesThemAgain) {
    LayoutInputs in = MakeInputs(0, 1, {Opt::SuppressChipCount});
    // Zero selects a tournament here and is not the absence of one; the ordinary inputs further
    // down leave this field as MakeInputs set it.
    in.TournamentMode = 0;
    in.TournamentPlayers = 6;
    frmtable table;
    table.ApplyLayout(Build(in), in);
    const TableControls& c = frmtableProbe::Controls(table);
    EXPECT_TRUE(c.pnlt1[0]->isVisibleTo(&table));
    EXPECT_EQ(c.pnlt1[2]->geometry(), c.pnlt1[0]->geometry());  // the cover hides the chip counts
    EXPECT_EQ(c.cmdGo->geometry(), QRect(QPoint(0, 0), c.cmdGoP->size()));
    // A tool is a QAction, whose visible flag can be read without showing the window, unlike a
    // widget's.
    EXPECT_FALSE(table.Tools().Tool("Menu", "File")->isVisible());
    EXPECT_TRUE(table.Tools().Tool("Menu", "Help")->isVisible());

    const LayoutInputs ordinary = MakeInputs(0, 1);
    // The second layout goes to the same window on purpose: a new one would not show that boards
    // already up are taken down again.
    table.ApplyLayout(Build(ordinary), ordinary);
    for (QWidget* board : {static_cast<QWidget*>(c.pnlt1[0]), static_cast<QWidget*>(c.pnlt1[2]),
                           static_cast<QWidget*>(c.pnltour[3]), static_cast<QWidget*>(c.cmdGoP)})
        EXPECT_FALSE(board->isVisibleTo(&table)) << board->objectName().toStdString();
    for (const char* menu : {"File", "Options", "Casino DB", "Strategies", "History", "Tools", "Web"})
        EXPECT_TRUE(table.Tools().Tool("Menu", menu)->isVisible()) << menu;
    EXPECT_EQ(table.Tools().Tool("Controls", "Menu")->text(), "&Menu");
}

TEST(frmtable, ToolWidthsFollowTheSizeClass) {
    // What each size class should give: widths in pixels, then which tools show. Hit also stands
    // for cmdinsure and Spacers for both Dummy and Dummy3. Only class 0 has the narrow widths, and
    // Dummy2 first appears at class 2.
    struct Case {
        int SizeClass;
        int Menu, Hit, Surrender;
        bool Spacers, Dummy2, Cards;
    } const cases[] = {
        {0, 55, 39, 46, false, false, false},
        {1, 69, 49, 51, true, false, true},
        {2, 69, 49, 51, true, true, true},
        {3, 69, 49, 51, true, true, true},
    };
    frmtable table;
    table.show();
    ToolBands& tools = table.Tools();
    // From the largest to the smallest and back: a spacer hidden at one size shows at the next.
    for (int pass = 0; pass < 2; ++pass) {
        // Within a pass the classes only rise; the one step down, from 3 to 0, falls between the
        // passes. Without the second pass no tool would be hidden after an earlier class had shown
        // it.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.SizeClass);
            const LayoutInputs in = MakeInputs(0, c.SizeClass);
            table.ApplyLayout(Build(in), in);
            EXPECT_EQ(tools.ToolWidth("Menu"), c.Menu);
            EXPECT_EQ(tools.ToolWidth("cmdhit"), c.Hit);
            EXPECT_EQ(tools.ToolWidth("cmdinsure"), c.Hit);
            EXPECT_EQ(tools.ToolWidth("cmdsurrender"), c.Surrender);
            EXPECT_EQ(tools.Tool("Controls", "Dummy")->isVisible(), c.Spacers);
            EXPECT_EQ(tools.Tool("Controls", "Dummy3")->isVisible(), c.Spacers);
            EXPECT_EQ(tools.Tool("Controls", "Dummy2")->isVisible(), c.Dummy2);
            EXPECT_EQ(tools.Tool("Controls", "Cards")->isVisible(), c.Cards);
        }
    }
    const LayoutInputs large = MakeInputs(0, 3);
    table.ApplyLayout(Build(large), large);
    EXPECT_EQ(tools.ToolWidth("Dummy3"), 198);
}

TEST(frmtable, WithoutDealerErrorsTheFoulToolIsBlankAndDisabledInBothBands) {
    frmtable table;
    const LayoutInputs in = MakeInputs(1, 1);
    table.ApplyLayout(Build(in), in);
    QAction* foul = table.Tools().Tool("Controls", "Foul");
    // The tool stays in its band with a single space for a caption. It is still found as Foul
    // because the lookup goes by name and not by the text shown.
    EXPECT_EQ(foul->text(), " ");
    EXPECT_FALSE(foul->isEnabled());
    EXPECT_FALSE(table.Tools().Tool("PopB", "Foul")->isEnabled());

    frmtable errors;
    const LayoutInputs on = MakeInputs(1, 1, {Opt::DealerErrors});
    errors.ApplyLayout(Build(on), on);
    EXPECT_EQ(errors.Tools().Tool("Controls", "Foul")->text(), "&Foul");
    EXPECT_TRUE(errors.Tools().Tool("Controls", "Foul")->isEnabled());
}

TEST(frmtable, ToolsReachTheDispatcherByBandAndName) {
    frmtable table;
    QSignalSpy triggered(&table.Tools(), &ToolBands::ToolTriggered);
    table.Tools().Tool("Controls", "cmdhit")->trigger();
    // Ends the test if nothing was emitted, since the next two lines index the first emission.
    ASSERT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered[0][0].toString(), "Controls");
    EXPECT_EQ(triggered[0][1].toString(), "cmdhit");
    // An unknown name gives null, so the chained calls on Tool elsewhere in these tests depend on
    // the band and name being spelled exactly.
    EXPECT_EQ(table.Tools().Tool("Controls", "nothing"), nullptr);
}

TEST(frmtable, PaintsTheGivenPictureOneToOne) {
    const Size16 size = TableSizeOf(LayoutScaleOf(1));
    QImage picture(size.Width, size.Height, QImage::Format_RGB32);
    // Colours change from pixel to pixel in both directions, so a picture moved by a pixel or
    // scaled no longer matches. At (300, 10) the value is (44, 10, 82), as 300 * 7 + 10 * 3 is
    // 2130 and leaves 82 after division by 256.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
    TableCanvas canvas;
    canvas.resize(picture.size());
    canvas.SetPicture(picture);
    // QImages of different formats do not compare equal, and a grabbed pixmap may come back in
    // another one, hence the conversion.
    EXPECT_EQ(canvas.grab().toImage().convertToFormat(QImage::Format_RGB32), picture);

    // On the table window the picture shows wherever no control covers it.
    frmtable table;
    const LayoutInputs in = MakeInputs(0, 1);
    table.ApplyLayout(Build(in), in);
    table.SetTablePicture(picture);
    const QImage shown = table.frmtableX().grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), picture.size());
    int compared = 0;
    for (int y = 0; y < shown.height(); y += 7) {
        for (int x = 0; x < shown.width(); x += 11) {
            // childAt passes over hidden children, so null means that the picture itself is what
            // shows at this point.
            if (table.frmtableX().childAt(x, y)) continue;
            // An ASSERT stops at the first wrong pixel; an EXPECT could report thousands.
            ASSERT_EQ(shown.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
            ++compared;
        }
    }
    // Guards against an empty success: if controls covered the whole table, the loop would skip
    // every point and compare nothing.
    EXPECT_GT(compared, 1000);
}

TEST(frmtable, ShowsTheDrawingLayersVisibleTableAsItIsNow) {
    frmtable table;
    const LayoutInputs in = MakeInputs(0, 0);
    table.ApplyLayout(Build(in), in);
    TableSurfaces surfaces;
    surfaces.frmtableX = PlainFelt({640, 440});
    table.ShowSurfaces(surfaces);
    // QImage shares its pixels until one holder writes. Had the window kept its own copy of the
    // image, this write would split the two and the grab below would still show green, so the
    // window has to read the caller's surfaces when it paints.
    surfaces.frmtableX.setPixel(320, 100, qRgb(255, 0, 0));  // drawn after it was handed over
    table.TableChanged(QRect(320, 100, 1, 1));
    // A control over this point would put its own colour in the grab and make the last check
    // meaningless.
    ASSERT_EQ(table.frmtableX().childAt(320, 100), nullptr);
    EXPECT_EQ(table.frmtableX().grab().toImage().pixel(320, 100), qRgb(255, 0, 0));
}

TEST(frmtable, TheFirstActivationOpensPlayOnce) {
    frmtable table;
    TableModel model;
    table.SetTableModel(&model);
    const LayoutInputs in = MakeInputs(0, 1, {Opt::DealerErrors});
    table.ApplyLayout(Build(in), in);
    QSignalSpy opening(&table, &frmtable::OpeningPlay);
    QSignalSpy helper(&table, &frmtable::MoveHelper);
    // Two activations separate what happens once from what happens each time: play opens on the
    // first only, while the helper is moved on both.
    table.Activate();
    table.Activate();
    EXPECT_EQ(opening.count(), 1);
    EXPECT_FALSE(opening[0][0].toBool());
    EXPECT_EQ(helper.count(), 2);
    EXPECT_TRUE(model.GameStarted);
    EXPECT_TRUE(frmtableProbe::Controls(table).cmderror->isVisibleTo(&table));
    EXPECT_EQ(frmtableProbe::Peeks(table).pnlpeek->height(), 183);  // 146 x 1.25, rounded

    frmtable drills;
    TableModel idle;
    drills.SetTableModel(&idle);
    QSignalSpy none(&drills, &frmtable::OpeningPlay);
    // Has to come before Activate, because the first activation is the one that would open play
    // and mark the model as started.
    drills.SetDrillsOnly(true);
    drills.Activate();
    EXPECT_EQ(none.count(), 0);
    EXPECT_FALSE(idle.GameStarted);
}

TEST(frmtable, AWindowClosedForGoodWhilePlayOpensIsLeftAlone) {
    // Made with new because the slot below deletes it; a window on the stack would be destroyed a
    // second time at the end of the test.
    auto* table = new frmtable;
    QPointer<frmtable> watch(table);
    // The slot runs inside the emit, so the window is already gone when control returns to
    // Activate. Activate must therefore touch no member after emitting OpeningPlay unless it has
    // checked that the window still exists.
    QObject::connect(table, &frmtable::OpeningPlay, [table] { delete table; });
    table->Activate();
    EXPECT_TRUE(watch.isNull());
}

TEST(frmtable, TheFirstActivationOfATournamentOpensPlayAsATournament) {
    LayoutInputs in = MakeInputs(0, 1);
    in.TournamentMode = 0;
    in.TournamentPlayers = 4;
    frmtable table;
    table.ApplyLayout(Build(in), in);
    QSignalSpy opening(&table, &frmtable::OpeningPlay);
    table.Activate();
    ASSERT_EQ(opening.count(), 1);
    // The signal's argument tells a tournament from ordinary play; the earlier activation test
    // expects false.
    EXPECT_TRUE(opening[0][0].toBool());
    EXPECT_FALSE(frmtableProbe::Controls(table).cmderror->isVisibleTo(&table));
}

TEST(frmtable, HoveringTheAccuracyPanelShowsTheAccuracyGridAlone) {
    frmtable table;
    const LayoutInputs in = MakeInputs(0, 1);
    table.ApplyLayout(Build(in), in);
    table.show();
    PeekPanelData data;
    data.Tallies.SessionTotals = {30, 2, 0, 0};
    // The 5 here and the 2 among the totals are unlike on purpose: they turn up in rows 7 and 3 of
    // the grid, so a mix-up of rows would show.
    data.Tallies.SessionTallies[3][1] = 5;
    table.SetPeekData(&data);
    PeekPanels& peeks = frmtableProbe::Peeks(table);
    // Another panel is put up first, so the hover has something to take down.
    peeks.ShowPeekPanel(0, data);

    // The event is made by hand and delivered with sendEvent, which returns only after it is
    // handled. The real mouse pointer plays no part and no waiting is needed.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(frmtableProbe::Controls(table).pnlerr, &move);
    EXPECT_TRUE(peeks.pnlPeekN[2]->isVisible());
    EXPECT_FALSE(peeks.pnlPeekN[0]->isVisible());
    EXPECT_EQ(Cell(*peeks.GN[2], 0, 0), "Play Correct");
    EXPECT_EQ(Cell(*peeks.GN[2], 0, 1), "93%");
    EXPECT_EQ(Cell(*peeks.GN[2], 3, 1), "2");
    EXPECT_EQ(Cell(*peeks.GN[2], 7, 1), "5");  // soft double-down errors

    // Without this the grid from the first hover would still be up and the final check would fail.
    peeks.HideAll();
    // The window was given a pointer to data, so this change counts at the next hover without a
    // second SetPeekData. The data has to live as long as the window may read it.
    data.ErrorGridOff = true;
    QApplication::sendEvent(frmtableProbe::Controls(table).pnlerr, &move);
    EXPECT_FALSE(peeks.pnlPeekN[2]->isVisible());
}

TEST(frmtable, PeekPanelsCarryTheirRowLabelsFromTheStart) {
    frmtable table;
    const PeekPanels& peeks = frmtableProbe::Peeks(table);
    for (int grid = 0; grid < kPeekGrids; ++grid) {
        const std::vector<std::string> labels = PeekRowLabels(grid);
        const QTableWidget& g = *peeks.GN[static_cast<std::size_t>(grid)];
        // Must hold before the loop below, which uses the grid's row numbers to index labels.
        ASSERT_EQ(g.rowCount(), static_cast<int>(labels.size()));
        EXPECT_EQ(g.columnCount(), 2);
        for (int r = 0; r < g.rowCount(); ++r)
            EXPECT_EQ(Cell(g, r, 0).toStdString(), labels[static_cast<std::size_t>(r)]);
    }
    EXPECT_EQ(Cell(*peeks.GN[1], 8, 0), "Bankroll Average");
}

TEST(frmtable, APeekPanelInTheCentreLeftGoesBackToItsOwnPlace) {
    frmtable table;
    const LayoutInputs in = MakeInputs(0, 0);
    const TableLayout layout = Build(in);
    table.ApplyLayout(layout, in);
    table.show();
    PeekPanelData data;
    data.ShoeCards = {1, 2, 3};
    PeekPanels& peeks = frmtableProbe::Peeks(table);
    // 10 is not a panel of its own: it shows panel 0 at a special place, while a plain 0 shows the
    // same panel where the layout put it.
    peeks.ShowPeekPanel(10, data);
    // The panel ends at 220 + 220 = 440, the bottom of the 640 x 440 table of size class 0.
    EXPECT_EQ(peeks.pnlPeekN[0]->geometry(), QRect(73, 220, 203, 220));
    EXPECT_EQ(Cell(*peeks.GN[0], 14, 1), "3");
    EXPECT_TRUE(peeks.PeekShown());

    peeks.ShowPeekPanel(1, data);
    EXPECT_FALSE(peeks.pnlPeekN[0]->isVisible());
    peeks.ShowPeekPanel(0, data);
    ExpectPlacedAt(*peeks.pnlPeekN[0], layout.Controls.pnlPeekN[0]);
    EXPECT_FALSE(peeks.pnlPeekN[1]->isVisible());

    // The grid fills its panel above the customise button, in three fifths and the rest.
    const QTableWidget& grid = *peeks.GN[0];
    EXPECT_EQ(grid.width(), PeekPanels::kPanelWidth - 2);
    EXPECT_EQ(grid.columnWidth(0), 119);
    EXPECT_EQ(grid.columnWidth(1), 55);
}

TEST(frmtable, TheCountPanelShowsTheCountLinesAndAClickHidesIt) {
    frmtable table;
    const LayoutInputs in = MakeInputs(0, 1);
    table.ApplyLayout(Build(in), in);
    table.show();
    PeekPanelData data;
    data.Count.RunningCount = 2.5f;
    data.CountConversion = 2;
    PeekPanels& peeks = frmtableProbe::Peeks(table);
    peeks.ShowCountPanel(data);
    EXPECT_TRUE(peeks.pnlpeek->isVisible());
    EXPECT_EQ(peeks.pnlPeekA[1]->text(), "Running Count: 2.5");
    EXPECT_FALSE(peeks.pnlPeekA[2]->isEnabled());
    EXPECT_EQ(Cell(*peeks.GN[3], 1, 0), "Running Count");
    // The leading space is part of the grid's text, so the comparison does not trim it.
    EXPECT_EQ(Cell(*peeks.GN[3], 1, 1), " 2.5");
    EXPECT_TRUE(peeks.CountPeekShown());
    QTest::mouseClick(peeks.pnlpeek, Qt::LeftButton);
    EXPECT_FALSE(peeks.pnlpeek->isVisible());
}

TEST(frmtable, TrackingOptionsComeFromThePlayersSwitches) {
    LayoutInputs in = MakeInputs(2, 1);
    // A switch that is on is held as -1. opts[0], whose flag is left alone, shows the unchecked
    // case.
    in.TrackingDisplayFlags[4] = -1;
    // A span of 0 is not shown as it is: SPKeys comes up with 3.
    in.KeyCardSpan = 0;
    frmtable table;
    table.ApplyLayout(Build(in), in);
    const PeekPanels& peeks = frmtableProbe::Peeks(table);
    EXPECT_TRUE(peeks.opts[4]->isChecked());
    EXPECT_EQ(peeks.opts[4]->text(), "Always Visible");
    EXPECT_FALSE(peeks.opts[0]->isChecked());
    EXPECT_EQ(peeks.SPKeys->value(), 3);
}

TEST(frmtable, RedrawHandAndUnloadReachTheirOwners) {
    frmtable table;
    // Starts at a value that differs from the slot asked for, so a hook that did not run is
    // noticed.
    std::int16_t asked = -1;
    table.SetRedrawHandHook([&](std::int16_t& slot) { asked = slot; });
    std::int16_t slot = 12;
    table.RedrawHand(slot);
    EXPECT_EQ(asked, 12);

    QSignalSpy unloading(&table, &frmtable::Unloading);
    table.show();
    // Started by hand so that the last check means something; an idle timer would be inactive
    // whether or not closing stopped it.
    frmtableProbe::Timer2(table).start();
    table.close();
    EXPECT_EQ(unloading.count(), 1);
    EXPECT_FALSE(frmtableProbe::Timer2(table).isActive());
}

TEST(frmtable, MinimisingStopsTheStepTimer) {
    frmtable table;
    table.show();
    QSignalSpy minimised(&table, &frmtable::Minimised);
    QSignalSpy restored(&table, &frmtable::Restored);
    // A hundred seconds is far longer than the test runs, so the timer stays active until
    // something stops it.
    frmtableProbe::Timer1(table).start(100000);
    table.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(minimised.count(), 1);
    EXPECT_FALSE(frmtableProbe::Timer1(table).isActive());
    table.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(restored.count(), 1);
    EXPECT_FALSE(frmtableProbe::Timer1(table).isActive());  // the round engine arms it at its next step

    // While the table's own mouse handling moves the window, state changes are not acted on.
    table.SetMovingWindow(true);
    // Armed again because the restore left it stopped. This time it must go on running, and the
    // count of minimised signals must stay at the 1 from before.
    frmtableProbe::Timer1(table).start(100000);
    table.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(minimised.count(), 1);
    EXPECT_TRUE(frmtableProbe::Timer1(table).isActive());
}

TEST(frmtable, ScreenshotsForEachDealerSideAndSize) {
    const QString folder = qEnvironmentVariable("OVANTA_TEST_OUTPUT");
    if (folder.isEmpty()) GTEST_SKIP() << "OVANTA_TEST_OUTPUT is not set";
    const QString out = QDir(folder).filePath(QStringLiteral("table"));
    QDir().mkpath(out);
    static const char* const kSides[] = {"top", "left", "right"};
    // The side number is also the format given to MakeInputs, so the order of kSides has to follow
    // formats 0, 1 and 2.
    for (int side = 0; side < 3; ++side) {
        for (int sizeClass = 0; sizeClass < kSizeClassCount; ++sizeClass) {
            const LayoutInputs in = MakeInputs(side, sizeClass, {Opt::DiscardTrayShown});
            const TableLayout layout = Build(in);
            frmtable table;
            table.ApplyLayout(layout, in);
            table.SetTablePicture(PlainFelt(layout.TableSize));
            table.show();
            // Waits for the window system to expose the window before it is grabbed, and ends the
            // test if that does not happen in time.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
            // Side 1 with size class 2, for example, gives left-class2.png.
            const QString name =
                QStringLiteral("%1-class%2.png").arg(QLatin1String(kSides[side])).arg(sizeClass);
            EXPECT_TRUE(table.grab().save(QDir(out).filePath(name), "PNG")) << name.toStdString();
        }
    }
}

}  // namespace
}  // namespace ovanta
