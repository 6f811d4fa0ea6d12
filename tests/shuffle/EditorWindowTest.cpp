/*
 * Runs the shuffle editor's window and its dialogs through simulated mouse, key and button input.
 * EditorFixture writes a shuffle file into a temporary folder and supplies a host whose waits can
 * call back into the test and whose modal dialogs are answered by code, so no test stops for a
 * user. Drags on the canvas become steps that go to the file as they are made, and the tests read
 * the file back to check them. For replays and table runs the wait callback has to be set before
 * the animation starts; there a test closes the window, presses a key or changes a setting in
 * mid-run.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "base/ImmediateWaits.h"
#include "engine/ShuffleFiles.h"
#include "shuffle/EditorDialogs.h"
#include "shuffle/FakeShuffleHost.h"
#include "shuffle/ShuffleScript.h"
#include "shuffle/StackCanvas.h"
#include "shuffle/VcrPictures.h"
#include "shuffle/frmstdef.h"
#include "shuffle/frmstrip.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;
using R = ShuffleRecord;

// The editor's host: immediate waits that can act inside a wait, a counted shuffle sound, and the
// modal dialogs answered by the test.
struct EditorHost : FakeShuffleHost {
    using FakeShuffleHost::FakeShuffleHost;
    // The editor gets a pointer to a member of the host, so the host has to outlive it. The tests
    // ensure this by declaring the fixture before the window.
    Waits* EditorWaits() override { return &Pace; }
    void PlayShuffleSound() override { ++Sounds; }
    ImmediateWaits Pace;
    int Sounds = 0;
};

struct EditorFixture {
    // The default script has only the start step, which puts 52 cards in each of two piles.
    explicit EditorFixture(const char* script = "name Built By Hand\nstart decks=2 penetration=50\n") {
        const auto parsed = ParseShuffleScript(script);
        EXPECT_TRUE(parsed.Shuffle) << parsed.Error;
        // The file is stored under number 5, the number the record names next, so the editor opens
        // this shuffle and File() reads the same one back.
        SaveShuffleFile(ShuffleFilePath(folder.Path(), 5), *parsed.Shuffle);
        host.Record.ShuffleNumber = 5;
        host.Record.Decks = 2;
        // Dialogs: the Plug dialog's OK at once, the Details dialog's OK at once.
        host.RunModal = [this](QDialog& d) {
            ++dialogs;
            if (auto* plug = dynamic_cast<frmPlug*>(&d)) {
                if (answerPlug) answerPlug(*plug);
                // ClickOk goes through the dialog's own checks, so a bad plan from an answer would
                // bring a message and leave the dialog open.
                plug->ClickOk();
            } else if (auto* details = dynamic_cast<frmSTRR*>(&d)) {
                if (answerDetails) answerDetails(*details);
                details->accept();
            } else if (answerOther) {
                answerOther(d);
            }
        };
    }
    // Reads the disk at each call, so it shows what has been written and not what the window
    // holds. A file that cannot be loaded gives a default record.
    R File() { return LoadShuffleFile(ShuffleFilePath(folder.Path(), 5)).value_or(R{}); }

    // The folder is declared before the host because the host is built with its path.
    testing::TempFolder folder;
    EditorHost host{folder.Path()};
    int dialogs = 0;
    std::function<void(frmPlug&)> answerPlug;
    std::function<void(frmSTRR&)> answerDetails;
    std::function<void(QDialog&)> answerOther;
};

// The move before the press is needed because hovering decides how many cards are lifted. The stop
// halfway gives the canvas a drag position that is not yet the drop point.
void Drag(QWidget* canvas, QPoint from, QPoint to) {
    QTest::mouseMove(canvas, from);
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas, (from + to) / 2);
    QTest::mouseMove(canvas, to);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
}

QStringList Lines(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

TEST(frmstdef, BuildsAShuffleByDragsAndCommandsWritingEachStepAtOnce) {
    EditorFixture f;
    frmstdef editor(f.host);
    editor.show();
    QWidget* canvas = &editor.Canvas();
    EXPECT_EQ(Lines(editor.List()), QStringList{QStringLiteral("START ")});
    EXPECT_EQ(editor.List()->currentRow(), 0);
    test::SaveScreenshot(editor, QStringLiteral("shuffle/editor-start"));

    // Hover shows the amount over the stack's face.
    QTest::mouseMove(canvas, QPoint(600, 345));
    EXPECT_TRUE(editor.AmountLabel()->isVisible());
    EXPECT_EQ(editor.AmountLabel()->text(), QStringLiteral("19%"));
    Drag(canvas, {600, 345}, {100, 200});
    EXPECT_EQ(editor.List()->count(), 2);
    EXPECT_EQ(editor.List()->item(1)->text(), QStringLiteral("GRAB 19% from pile 2 to 3"));
    // The step is in the file while the window is still open, without a button or an exit to save
    // it.
    EXPECT_EQ(f.File().Type(2), 'G');

    // A grab hanging from the pointer over pile 1 with its plug label, then a three-way plug.
    QTest::mouseMove(canvas, QPoint(600, 360));
    // Pile 2 has 42 cards left, with edges from y 346, so y 360 lifts 15.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(600, 360));
    QTest::mouseMove(canvas, QPoint(300, 434));
    // Pile 1's edges start at y 414, so y 434 is card 21 of 52, or 40%.
    EXPECT_EQ(editor.AmountLabel()->text(), QStringLiteral("Plug 40%"));
    test::SaveScreenshot(editor, QStringLiteral("shuffle/editor-drag"));
    // Row 0 keeps the dialog's proposal for the 15 lifted cards and row 1 grabs 50%. Row 2 gets
    // only a position, as the last of several plugs takes whatever is left of the 42.
    f.answerPlug = [](frmPlug& plug) {
        plug.PlugCount()->setValue(3);
        plug.Grid()->item(1, 1)->setText(QStringLiteral("50"));
        plug.Grid()->item(1, 2)->setText(QStringLiteral("20"));
        plug.Grid()->item(2, 2)->setText(QStringLiteral("75%"));
        plug.show();
        test::SaveScreenshot(plug, QStringLiteral("shuffle/frmPlug"));
    };
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(300, 434));
    const R file = f.File();
    std::string types;
    for (int s = 3; s <= 7; ++s)
        types += file.Type(s);
    // The first two plugs each need a kept grab. The last uses up pile 2 and needs none, so three
    // plugs make five steps.
    EXPECT_EQ(types, "GPGPP");
    EXPECT_EQ(editor.List()->count(), 7);
    // Pile 1 and the grabbed pile 3 remain.
    EXPECT_EQ(editor.State().Stacks.StackCount(), 2);

    // The pop-up band on the stack under the pointer.
    QTest::mouseMove(canvas, QPoint(150, 195));
    // Pile 3 lies at (37, 110) with edges from y 190 to 199, so the pointer is on it. The command
    // below needs a stack under the pointer.
    ASSERT_TRUE(editor.AmountLabel()->isVisible());
    QTest::mousePress(canvas, Qt::RightButton, {}, QPoint(150, 195));
    editor.StripMenu()->actions().at(2)->trigger();  // "Strip Top"
    // Triggering an action from code does not close its menu, so the test hides it.
    editor.StripMenu()->hide();
    EXPECT_EQ(editor.List()->count(), 8);
    EXPECT_EQ(f.File().Type(8), 'S');
    EXPECT_EQ(editor.State().CurrentStep, 9);
}

// The eight buttons are pictures drawn in code, each its own; the name stays for accessibility.
TEST(frmstdef, TheButtonsArePictures) {
    EditorFixture f;
    frmstdef editor(f.host);
    std::vector<QImage> pictures;
    for (const char* face : {"Exit", "Erase", "Play", "Help", "<<", "<", ">", ">>"}) {
        const QString name = QString::fromLatin1(face);
        QPushButton* button = editor.Button(name);
        ASSERT_NE(button, nullptr) << face;
        EXPECT_TRUE(button->text().isEmpty()) << face;
        EXPECT_FALSE(button->icon().isNull()) << face;
        EXPECT_EQ(button->accessibleName(), name);
        // Draws the picture again apart from the button to count its ink. More than 20 pixels have
        // to be over half opaque, so an empty or nearly empty face fails.
        const QImage picture = VcrPicture(name, 40, 22);
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 128) ++inked;
        EXPECT_GT(inked, 20) << face;
        // Comparing with the earlier pictures is enough to compare each pair once.
        for (const QImage& other : pictures)
            EXPECT_NE(picture, other) << face;
        pictures.push_back(picture);
    }
    // A name that has no picture gives a null image.
    EXPECT_TRUE(VcrPicture(QStringLiteral("Stop"), 40, 22).isNull());
}

TEST(frmstdef, VcrButtonsAndEraseMoveThroughTheShuffle) {
    EditorFixture f;
    frmstdef editor(f.host);
    editor.show();
    QWidget* canvas = &editor.Canvas();
    Drag(canvas, {600, 345}, {100, 200});  // 2: grab
    Drag(canvas, {600, 355}, {300, 388});  // 3, 4: kept grab and top
    ASSERT_EQ(editor.List()->count(), 4);
    QTest::mouseClick(editor.Button(QStringLiteral("<")), Qt::LeftButton);
    EXPECT_EQ(editor.State().CurrentStep, 3);
    EXPECT_EQ(editor.List()->currentRow(), 1);
    // Not at the end: presses and erasing are refused.
    QTest::mouseMove(canvas, QPoint(300, 420));
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(300, 420));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(300, 420));
    QTest::mouseClick(editor.Button(QStringLiteral("Erase")), Qt::LeftButton);
    // There are two messages: the press and the erase are each refused, and the release after the
    // refused press adds none.
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{
                                   "You can only add steps to the end.",
                                   "You can only erase the last step. Fast forward to the last step and try "
                                   "again."}));
    QTest::mouseClick(editor.Button(QStringLiteral(">")), Qt::LeftButton);
    EXPECT_EQ(editor.State().CurrentStep, 5);  // the kept grab with its step
    QTest::mouseClick(editor.Button(QStringLiteral("<<")), Qt::LeftButton);
    // The start step stays played even at the first position, so the lowest CurrentStep is 2.
    EXPECT_EQ(editor.State().CurrentStep, 2);
    EXPECT_EQ(editor.List()->currentRow(), 0);
    QTest::mouseClick(editor.Button(QStringLiteral(">>")), Qt::LeftButton);
    EXPECT_EQ(editor.List()->currentRow(), 3);
    QTest::mouseClick(editor.Button(QStringLiteral("Erase")), Qt::LeftButton);
    // One erase takes two of the four lines, the top and the kept grab that feeds it.
    EXPECT_EQ(editor.List()->count(), 2);
    EXPECT_EQ(f.File().Type(3), ' ');
    EXPECT_EQ(f.File().Type(4), ' ');
    // A list click rebuilds that step's picture.
    QTest::mouseClick(editor.List()->viewport(), Qt::LeftButton, {},
                      editor.List()->visualItemRect(editor.List()->item(0)).center());
    EXPECT_EQ(editor.State().CurrentStep, 2);
    QTest::mouseClick(editor.Button(QStringLiteral("Play")), Qt::LeftButton);
    // Play goes on from the picture that the list click left. Only the grab in step 2 follows the
    // start, so it ends at 3.
    EXPECT_EQ(editor.State().CurrentStep, 3);
    QTest::mouseClick(editor.Button(QStringLiteral("Help")), Qt::LeftButton);
    EXPECT_EQ(f.host.HelpShown.size(), 1u);
    QTest::mouseClick(editor.Button(QStringLiteral("Exit")), Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    // This is the host's own count and not that of the shuffle file: two drags and an erase wrote
    // the file, yet it stands at 1 after Exit.
    EXPECT_EQ(f.host.Saves, 1);
}

TEST(frmstdef, RiffleAndRestackPlaysItsExpansion) {
    EditorFixture f;
    frmstdef editor(f.host);
    editor.show();
    int waits = 0;
    f.host.Pace.SetDuringWait([&](const ImmediateWaits::Call&) {
        // Wait 120 falls in the middle of the animation. The later check that there were more than
        // 120 waits also shows that this line was reached.
        if (++waits == 120) test::SaveScreenshot(editor, QStringLiteral("shuffle/editor-riffle-restack"));
    });
    f.answerDetails = [](frmSTRR& d) {
        // The dialog is not on screen here, so isVisible would be false in either case.
        // isVisibleTo tells whether the box would appear together with the dialog.
        EXPECT_FALSE(d.TopFirst()->isVisibleTo(&d));
        d.Pairs()->setValue(3);
    };
    QTest::mouseMove(&editor.Canvas(), QPoint(600, 345));
    // No right click is needed, because the hover has already chosen pile 2.
    editor.StripMenu()->actions().at(0)->trigger();
    EXPECT_EQ(f.File().Type(2), '&');
    EXPECT_EQ(R::At(f.File().GrabPairs, 2), 3);
    EXPECT_EQ(R::At(f.File().ToPile, 2), 4);
    EXPECT_GT(waits, 120);
    EXPECT_GT(f.host.Sounds, 0);
    EXPECT_EQ(editor.State().Stacks.StackCount(), 2);
    EXPECT_EQ(editor.State().CurrentStep, 3);
}

TEST(frmstdef, ClosingDuringAReplayStopsItAndClosesAfterwards) {
    EditorFixture f(
        "name Long\nstart decks=2 penetration=50\ngrab from=2 to=3 cards=10\ntop from=3 to=1\n"
        "riffle from=2 to=1\n");
    frmstdef editor(f.host);
    editor.show();
    int waits = 0;
    f.host.Pace.SetDuringWait([&](const ImmediateWaits::Call&) {
        // Acts at the third wait alone, so the window is asked to close once and the other waits
        // pass through.
        if (++waits != 3) return;
        editor.close();                                                          // the close box
        QTest::mouseClick(editor.Button(QStringLiteral("<<")), Qt::LeftButton);  // ignored meanwhile
        // The replay is still running underneath this callback, so the window stays until it has
        // stopped; only then is the close carried out.
        EXPECT_TRUE(editor.isVisible());
    });
    QTest::mouseClick(editor.Button(QStringLiteral("Play")), Qt::LeftButton);
    // The click on Play returns after the replay has ended, so the window is already closed and no
    // event loop has to run first.
    EXPECT_FALSE(editor.isVisible());
    // The script has four steps, and a full replay would end at 5.
    EXPECT_LT(editor.State().CurrentStep, 5);
    EXPECT_EQ(f.host.Saves, 1);
}

constexpr const char* kTableShuffle =
    "name Table\nstart decks=2 penetration=50\ngrab from=2 to=3 percent=50\n"
    "riffle from=3 to=1\nplug from=2 to=1 percent=40\n";

// A table run brings its own shuffle and card counts: 40 played and 64 unplayed make the 104 cards
// of two decks. StepAmounts is indexed by step number; the grab is step 2 and the plug step 4.
EditorTableRun TableRun() {
    EditorTableRun run;
    run.Shuffle = *ParseShuffleScript(kTableShuffle).Shuffle;
    run.StepAmounts[2] = 31;
    run.StepAmounts[4] = 20;
    run.PlayedCards = 40;
    run.UnplayedCards = 64;
    return run;
}

TEST(frmstdef, TheTableRunPlaysEveryStepAndClosesItself) {
    EditorFixture f;
    f.host.Record.AnimationMode = 1;
    frmstdef editor(f.host, TableRun());
    // A table run starts by itself, so it offers no Play button.
    EXPECT_FALSE(editor.Button(QStringLiteral("Play"))->isVisibleTo(&editor));
    EXPECT_TRUE(editor.AnimationChoice(1)->isChecked());
    int waits = 0;
    f.host.Pace.SetDuringWait([&](const ImmediateWaits::Call&) {
        if (++waits == 30) {
            test::SaveScreenshot(editor, QStringLiteral("shuffle/editor-table-run"));
            // Changes the animation mode from 1 to 2 in mid-run. The record has to hold 2 at the
            // end, so the choice is kept for later.
            editor.AnimationChoice(2)->setChecked(true);
        }
    });
    editor.show();
    // Lets events run until the window has closed itself; the test fails if that does not happen
    // within the macro's time limit.
    QTRY_VERIFY(!editor.isVisible());
    // All four steps were played. The last plugs what is left of pile 2 into pile 1, so one stack
    // remains.
    EXPECT_EQ(editor.State().CurrentStep, 5);
    EXPECT_EQ(editor.State().Stacks.StackCount(), 1);
    EXPECT_EQ(f.host.Pace.Calls().front().Seconds, 1.0);
    EXPECT_EQ(f.host.Record.AnimationMode, 2);
    // The table's shuffle is not written to the editor's file.
    EXPECT_NE(f.File().Type(2), 'G');
}

TEST(frmstdef, CtrlZEndsTheTableRun) {
    EditorFixture f;
    frmstdef editor(f.host, TableRun());
    int waits = 0;
    f.host.Pace.SetDuringWait([&](const ImmediateWaits::Call&) {
        // The key arrives inside the second wait, while the run is still under way.
        if (++waits == 2) QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    });
    editor.show();
    QTRY_VERIFY(!editor.isVisible());
    // A value below 5 means that at least one of the four steps was not played.
    EXPECT_LT(editor.State().CurrentStep, 5);
}

// Exit during the table's animation or a replay stops it before its next step and closes.
TEST(frmstdef, ExitEndsTheAnimationAndCloses) {
    // Both modes play shuffles of four steps, so the limit of 5 serves both. The table run uses
    // TableRun's shuffle and not the one in the fixture's file.
    for (const bool tableRun : {true, false}) {
        SCOPED_TRACE(tableRun);
        EditorFixture f(
            "name Long\nstart decks=2 penetration=50\ngrab from=2 to=3 cards=10\ntop from=3 to=1\n"
            "riffle from=2 to=1\n");
        std::unique_ptr<frmstdef> editor =
            tableRun ? std::make_unique<frmstdef>(f.host, TableRun()) : std::make_unique<frmstdef>(f.host);
        int waits = 0;
        // Set before the window is shown, so that the first waits of a table run are counted too.
        // At the third wait there are still steps to play.
        f.host.Pace.SetDuringWait([&](const ImmediateWaits::Call&) {
            if (++waits == 3) QTest::mouseClick(editor->Button(QStringLiteral("Exit")), Qt::LeftButton);
        });
        editor->show();
        // A table run needs no click, while a replay starts with Play and is already over when the
        // click returns.
        if (!tableRun) QTest::mouseClick(editor->Button(QStringLiteral("Play")), Qt::LeftButton);
        QTRY_VERIFY(!editor->isVisible());
        EXPECT_LT(editor->State().CurrentStep, 5);
        EXPECT_EQ(f.host.Saves, 1);
    }
}

TEST(frmstdef, DetailsDialogWithTopFirst) {
    EditorFixture f;
    frmSTRR details(f.host, true);
    details.show();
    EXPECT_EQ(details.Value(), 4);
    details.Pairs()->setValue(3);
    details.TopFirst()->setChecked(true);
    test::SaveScreenshot(details, QStringLiteral("shuffle/frmSTRR"));
    // The sign carries the choice of top first: 3 pairs become -3.
    EXPECT_EQ(details.Value(), -3);
    // Escape does not close it.
    QTest::keyClick(&details, Qt::Key_Escape);
    EXPECT_TRUE(details.isVisible());
    frmSTRR restack(f.host, false);
    restack.TopFirst()->setChecked(true);
    // A dialog built without the top-first choice ignores the box even when it is checked, so the
    // value stays positive.
    EXPECT_EQ(restack.Value(), 4);
}

TEST(frmstdef, PlugDialogRefusesBadCellsAndBadPlans) {
    EditorFixture f;
    // 10 cards lifted and 20 left make 30, so the first row proposes a grab of 33% with the plug
    // at 40.
    frmPlug plug(f.host, 10, 20, 40, nullptr);
    plug.show();
    EXPECT_EQ(plug.Grid()->item(0, 1)->text(), QStringLiteral("33"));
    EXPECT_EQ(plug.Grid()->item(0, 2)->text(), QStringLiteral("40"));
    plug.Grid()->item(0, 2)->setText(QStringLiteral("-7.9"));
    // A cell is checked as soon as its text changes, before OK: the sign and the fraction are
    // dropped here, and letters bring a message.
    EXPECT_EQ(plug.Grid()->item(0, 2)->text(), QStringLiteral("7"));
    plug.Grid()->item(0, 2)->setText(QStringLiteral("abc"));
    EXPECT_EQ(f.host.Messages.back(), "Non-numeric character");
    plug.Grid()->item(0, 2)->setText(QStringLiteral("140"));
    plug.ClickOk();
    EXPECT_EQ(f.host.Messages.back(), "You cannot have a number greater than 100%");
    // A refused plan leaves the dialog open, so the cells can be corrected and OK pressed again.
    EXPECT_TRUE(plug.isVisible());
    plug.PlugCount()->setValue(2);
    plug.Grid()->item(0, 2)->setText(QStringLiteral("40"));
    plug.ClickOk();
    // Messages count plugs from 1, so this is grid row 1, which was added by the new plug count
    // and has no position yet.
    EXPECT_EQ(f.host.Messages.back(), "Plug 2 has no plug position.");
    plug.Grid()->item(1, 2)->setText(QStringLiteral("60"));
    plug.ClickOk();
    EXPECT_FALSE(plug.isVisible());
    ASSERT_EQ(plug.Plugs().size(), 2u);
    // The last plug takes what the first one left, so it is 100% of the remaining cards and not a
    // share of the starting 30.
    EXPECT_EQ(plug.Plugs()[1].GrabPercent, 100);
}

TEST(frmstdef, OpenedFromTheShuffleWindowsEditorTool) {
    EditorFixture f;
    // The tool opens the editor as a modal dialog. It is neither of the two kinds the fixture
    // answers itself, so it arrives here.
    f.answerOther = [](QDialog& d) {
        if (auto* editor = dynamic_cast<frmstdef*>(&d)) {
            // The canvas has to be visible before it is given mouse input.
            editor->show();
            Drag(&editor->Canvas(), {600, 345}, {100, 200});
            editor->done(QDialog::Accepted);
        }
    };
    frmstrip window(f.host);
    ASSERT_TRUE(window.ToolEnabled(QStringLiteral("Editor")));
    window.RunTool(QStringLiteral("Editor"));
    // The shuffle window has to take over the new step as well as the file, or it would go on with
    // the shuffle it held before.
    EXPECT_EQ(window.CurrentShuffle().Type(2), 'G');
    EXPECT_EQ(f.File().Type(2), 'G');
}

}  // namespace
}  // namespace ovanta
