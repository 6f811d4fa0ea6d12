/*
 * Drives the seat, table format and deck editor windows by clicks and direct calls, then checks
 * what each leaves in the player record and in names.dat. The bench keeps a game and its services
 * over a temporary folder with one player already appended, so a window edits the record in memory
 * and the test reads the stored copy back. Message texts are collected to check refusals. The last
 * test opens the same windows through the registered table tools.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "base/ImmediateWaits.h"
#include "engine/Options.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "layout/PlayerLayoutInputs.h"
#include "layout/SeatModel.h"
#include "platform/ProgramFolder.h"
#include "settings/SettingsTools.h"
#include "settings/frmSeats.h"
#include "settings/frmdeck.h"
#include "settings/frmtabf3.h"
#include "shell/Services.h"
#include "shell/TableTools.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

// Member order matters: Svc is built from Run and the path of Data, and members are destroyed in
// reverse, so the services go before the game and the folder.
struct Bench {
    testing::TempFolder Data;
    Game Run;
    Services Svc;
    Bench()
        : Svc(Run, {Data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                    std::make_unique<ImmediateWaits>()}) {
        Svc.Messages.InstallTestAnswers();
        EXPECT_TRUE(Svc.Players.Open(Data.Path() / "names.dat").Ok);
        Run.Player().PlayerName.Assign("Tester");
        Run.Player().TransitionsOff = -1;
        // AppendPlayer fills in the new player's number, by which Saved() later finds the record.
        // The fields above are set first so that the stored copy has them too.
        EXPECT_TRUE(Svc.Players.AppendPlayer(Run.Player(), Run.Start.PlayerNumber).Ok);
    }
    // The player as names.dat holds it now.
    PlayerRecord Saved() {
        PlayerRecord saved;
        EXPECT_TRUE(Svc.Players.ReadPlayer(Run.PlayerNumber(), saved).Ok);
        return saved;
    }
    std::vector<QString> Notices() const {
        std::vector<QString> texts;
        for (const auto& box : Svc.Messages.ShownBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

// Buttons run in threes per seat, kind 0 for the user, 2 for a computer player and 1 for neither:
// seat 4 with kind 1 is button 3 * 4 - 3 + 1 = 10. A failed ASSERT leaves this helper but not the
// calling test.
void Pick(frmSeats& dialog, int seat, int kind) {
    QRadioButton* b = dialog.Button(3 * seat - 3 + kind);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << "seat " << seat << " kind " << kind;
    // The click lands near the left edge, on the indicator; the middle of a wide button can lie
    // beyond its caption, where a click does not count.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
}

// Each case takes a fresh bench, so the count of 1 comes from its single OK. In the first case
// seat 2 is the user's and seat 4 a computer's, so the stored record must give 6 * 2 = 12 as the
// user's first spot and kind 3 at spot 6 * 4 = 24.
TEST(SeatSelectionWindow, OkSeatsTheUserWhereChosenOnEveryTable) {
    struct Case {
        const char* picture;
        int format;
        bool ultra;
        int human;     // seat chosen as the user's besides the defaults cleared
        int computer;  // seat chosen as a computer player
        std::vector<int> shown;
    } cases[] = {
        {"seats-six", 0, false, 2, 4, {1, 2, 3, 4, 5, 6}},
        {"seats-seven", 3, false, 6, 1, {1, 2, 3, 4, 5, 6, 7}},
        {"seats-ultra4", 0, true, 2, 5, {2, 3, 4, 5}},
        {"seats-ultra5", 3, true, 5, 2, {2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        Bench b;
        PlayerRecord& p = b.Run.Player();
        p.TableFormat = static_cast<std::int16_t>(c.format);
        p.SizeClass = 2;
        SetOption(p, 184, c.ultra);
        frmSeats dialog(b.Run, b.Svc);
        dialog.show();
        for (int seat = 1; seat <= 7; ++seat) {
            const bool shown = std::find(c.shown.begin(), c.shown.end(), seat) != c.shown.end();
            EXPECT_EQ(dialog.Panel(seat)->isVisible(), shown) << c.picture << " seat " << seat;
        }
        EXPECT_TRUE(dialog.Button(6)->isChecked());  // seats 3 and 4 start human
        EXPECT_TRUE(dialog.Button(9)->isChecked());
        // Both seats that start human are cleared first; left as they were, they would add user
        // seats and the second spot would not be 0.
        Pick(dialog, 3, 1);
        Pick(dialog, 4, 1);
        Pick(dialog, c.human, 0);
        Pick(dialog, c.computer, 2);
        test::SaveScreenshot(dialog, QStringLiteral("table-options/") + QString::fromLatin1(c.picture));
        test::Click(dialog, "cmdOptOK");
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.picture;
        EXPECT_TRUE(b.Notices().empty()) << c.picture;

        const PlayerRecord saved = b.Saved();
        EXPECT_EQ(saved.SeatSelectionUsed, -1);
        EXPECT_EQ(saved.SeatSelectionCount, 1) << c.picture;
        const SeatAssignment seats =
            AssignSeats(LayoutInputsFromPlayer(saved, saved.SizeClass, saved.TableFormat));
        EXPECT_EQ(seats.UserSpots.First, 6 * c.human) << c.picture;
        EXPECT_EQ(seats.UserSpots.Second, 0) << c.picture;
        EXPECT_EQ(seats.SeatKinds[static_cast<std::size_t>(6 * c.computer)], 3) << c.picture;

        frmSeats again(b.Run, b.Svc);  // the stored choice comes back
        // This window is never shown, so the checked buttons prove that building it loads the
        // choice.
        EXPECT_TRUE(again.Button(3 * c.human - 3)->isChecked()) << c.picture;
        EXPECT_TRUE(again.Button(3 * c.computer - 1)->isChecked()) << c.picture;
    }
}

TEST(SeatSelectionWindow, RefusalsKeepTheDialogAndClosingStoresOnlyOption105) {
    Bench b;
    PlayerRecord& p = b.Run.Player();
    p.TableFormat = 3;
    p.SeatSelection = {0, 2, 9, -4, 0, 1, 1, 0};  // out of range values and a human at seat 7
    p.SeatSelectionUsed = -1;
    p.SeatSelectionCount = 4;
    const auto before = p.SeatSelection;
    frmSeats dialog(b.Run, b.Svc);
    dialog.show();
    for (int seat = 1; seat <= 7; ++seat) {
        int checked = 0;
        for (int kind = 0; kind < 3; ++kind)
            checked += dialog.Button(3 * seat - 3 + kind)->isChecked();
        EXPECT_EQ(checked, 1) << seat;
    }
    Pick(dialog, 2, 0);
    Pick(dialog, 3, 0);
    Pick(dialog, 5, 0);  // with seat 4 four humans
    test::Click(dialog, "cmdOptOK");
    EXPECT_FALSE(dialog.ApplyOk());
    ASSERT_FALSE(b.Notices().empty());
    EXPECT_EQ(b.Notices().front(), "Maximum of three human players allowed.");
    EXPECT_TRUE(dialog.isVisible());
    // Clearing seats 2 to 5 leaves no human at all, which shows that the human stored for seat 7
    // did not count.
    for (int seat : {2, 3, 4, 5})
        Pick(dialog, seat, 1);
    EXPECT_FALSE(dialog.ApplyOk());
    EXPECT_EQ(b.Notices().back(), "Must have at least one human player.");
    EXPECT_EQ(p.SeatSelection, before);

    // The click turns the box over from whatever state it opened in, so the new state is read and
    // not assumed. Closing stores it without touching the seat choice or its count.
    dialog.ComeAndGo()->click();
    const bool comeAndGo = dialog.ComeAndGo()->isChecked();
    dialog.close();
    const PlayerRecord saved = b.Saved();
    EXPECT_EQ(GetOption(saved, 105), comeAndGo);
    EXPECT_EQ(saved.SeatSelection, before);
    EXPECT_EQ(saved.SeatSelectionCount, 4);
    EXPECT_EQ(saved.SeatSelectionUsed, -1);
}

TEST(TableFormatWindow, EveryPictureClickedAndTheCloseBoxWritesTheFlag) {
    // The picture number is not the format number: picture 1 stands for format 4 and picture 4 for
    // format 2. Pictures 9, 0 and 8 share format 0 and differ in options 184 and 150.
    struct Expect {
        int picture;
        int format;
        bool ultra;
        bool headOn;
    } pictures[] = {{9, 0, true, false},  {10, 3, true, false}, {0, 0, false, false}, {3, 3, false, false},
                    {1, 4, false, false}, {2, 1, false, false}, {4, 2, false, false}, {5, 5, false, false},
                    {8, 0, false, true},  {6, 6, false, false}, {7, 7, false, false}};
    for (const Expect& e : pictures) {
        Bench b;
        // These start opposite to what is expected later: At(1) has to become N, and
        // SeatSelectionUsed goes from -1 to 0 because choosing a format drops the earlier seat
        // choice.
        b.Run.Player().NewPlayerFlags.Assign("YYYY");
        b.Run.Player().SeatSelectionUsed = -1;
        frmtabf3 dialog(b.Run, b.Svc, nullptr, TableFormatScreen{1024, true});
        dialog.show();
        EXPECT_EQ(dialog.Tabs()->currentIndex(), 0);
        EXPECT_TRUE(dialog.Instruction()->text().startsWith("New players need to select a table format."));
        QToolButton* picture = dialog.Picture(e.picture);
        ASSERT_NE(picture, nullptr);
        // A picture on a hidden page cannot take the click, so its page, two parents up, is
        // brought forward first.
        dialog.Tabs()->setCurrentWidget(picture->parentWidget()->parentWidget());
        QTest::mouseClick(picture, Qt::LeftButton);
        EXPECT_TRUE(dialog.FormatChosen()) << e.picture;
        EXPECT_FALSE(dialog.isVisible());
        const PlayerRecord saved = b.Saved();
        EXPECT_EQ(saved.TableFormat, e.format) << e.picture;
        EXPECT_EQ(GetOption(saved, 184), e.ultra) << e.picture;
        EXPECT_EQ(GetOption(saved, 150), e.headOn) << e.picture;
        EXPECT_EQ(saved.SeatSelectionUsed, 0);
        EXPECT_EQ(saved.NewPlayerFlags.At(1), 'N');
    }

    Bench b;
    b.Run.Player().NewPlayerFlags.Assign("YYYY");
    b.Run.Player().TableFormat = 12;  // out of range: the dialog opens all the same
    frmtabf3 dialog(b.Run, b.Svc, nullptr, TableFormatScreen{1024, true});
    dialog.show();
    // Centred, with a close box as its only way out besides a picture.
    const QPoint offCentre = dialog.geometry().center() - dialog.screen()->availableGeometry().center();
    EXPECT_LE(std::abs(offCentre.x()), 2);
    EXPECT_LE(std::abs(offCentre.y()), 2);
    EXPECT_TRUE(dialog.windowFlags().testFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint));
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    for (int tab = 0; tab < dialog.Tabs()->count(); ++tab) {
        dialog.Tabs()->setCurrentIndex(tab);
        test::SaveScreenshot(dialog, QStringLiteral("table-options/table-format-tab%1").arg(tab));
    }
    // Closing still writes At(1) as N, but leaves the out of range format 12 as it is.
    dialog.close();
    EXPECT_FALSE(dialog.FormatChosen());
    const PlayerRecord saved = b.Saved();
    EXPECT_EQ(saved.NewPlayerFlags.At(1), 'N');
    EXPECT_EQ(saved.TableFormat, 12);
}

// With 640 in place of 1024, picture 9, an ultra format, and picture 8, the head-on one, are both
// turned down, and format 2 stands.
TEST(TableFormatWindow, RefusedPictureShowsItsMessageAndStaysOpen) {
    Bench b;
    b.Run.Player().TableFormat = 2;
    frmtabf3 dialog(b.Run, b.Svc, nullptr, TableFormatScreen{640, true});
    dialog.show();
    EXPECT_EQ(dialog.Instruction()->text().toStdString().rfind("There are eleven major table formats.", 0),
              0u);
    dialog.ChoosePicture(9);
    dialog.ChoosePicture(8);
    ASSERT_EQ(b.Svc.Messages.ShownBoxes().size(), 2u);
    EXPECT_TRUE(b.Notices()[0].startsWith("Ultra-Real modes are not valid"));
    EXPECT_EQ(b.Svc.Messages.ShownBoxes()[1].title, "Error");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(b.Run.Player().TableFormat, 2);
}

// A mark's index is deck * 52 + (row - 1) * 13 + column - 1, with the deck counted from 0. Row 1,
// column 5 on the first deck is mark 4; row 4, column 1 on the third is 2 * 52 + 39 = 143. A mark
// of 0 means the card is in, while -1 and the stray 3 both show as out.
TEST(DeckEditorWindow, ClicksTabsAndResetReachNamesDat) {
    Bench b;
    PlayerRecord& p = b.Run.Player();
    p.DeckEdits[2 * 52 + 9] = -1;  // deck 3's ten of the first suit, as option 96 leaves it
    p.DeckEdits[416] = 7;          // never shown, cleared by Reset
    p.DeckEdits[13] = 3;           // a stray mark: out of the shoe all the same
    auto dialog = std::make_unique<frmdeck>(b.Run, b.Svc);
    dialog->show();
    QTableWidget* grid = dialog->Grid();
    EXPECT_EQ(grid->item(2, 1)->background().color(), QColor(255, 0, 0));  // the stray mark
    EXPECT_EQ(dialog->Advantage()->text(), "-.61%");
    dialog->ClickCell(2, 1);  // back in
    // The ten missing from the third deck does not count here: the figure is for the shown deck
    // alone.
    EXPECT_EQ(dialog->Advantage()->text(), ".00%");
    dialog->ClickCell(1, 5);  // the five of the first suit out
    EXPECT_EQ(grid->item(1, 5)->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(dialog->Advantage()->text(), ".69%");
    dialog->ClickCell(0, 5);  // heading row
    dialog->ClickCell(3, 0);  // suit column
    EXPECT_EQ(dialog->Advantage()->text(), ".69%");
    dialog->Decks()->setCurrentIndex(2);
    EXPECT_EQ(grid->item(1, 10)->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(grid->item(1, 5)->background().color(), QColor(0, 255, 0));
    EXPECT_EQ(dialog->Advantage()->text(), "-.51%");
    for (const int rank : {1, 7, 13})
        dialog->ClickCell(4, rank);
    test::SaveScreenshot(*dialog, QStringLiteral("table-options/deck-editor"));
    test::Click(*dialog, "cmdExit");
    PlayerRecord saved = b.Saved();
    EXPECT_EQ(saved.DeckEdits[4], -1);
    EXPECT_EQ(saved.DeckEdits[13], 0);
    EXPECT_EQ(saved.DeckEdits[2 * 52 + 39], -1);

    // The assignment destroys the first window, and grid pointed into it, so grid may not be used
    // from here on.
    dialog = std::make_unique<frmdeck>(b.Run, b.Svc);
    dialog->show();
    test::Click(*dialog, "cmdReset");
    EXPECT_EQ(dialog->Advantage()->text(), ".00%");
    dialog->close();
    saved = b.Saved();
    // The loop covers the whole array, so mark 416, just past eight decks of 52, has to be cleared
    // too.
    for (const std::int16_t mark : saved.DeckEdits)
        ASSERT_EQ(mark, 0);
}

TEST(TableOptionsTools, TheTableToolsOpenTheWindowsModally) {
    Bench b;
    TableTools tools;
    RegisterSettingsTools(tools);
    QWidget table;
    for (const char* name : {"seat selection", "table format", "deck edit"}) {
        QString opened;
        // Open() does not return while its window is up. The timer is therefore queued first and
        // fires inside the window's event loop, where it notes the name and closes the window;
        // without it Open() would wait for a user.
        QTimer::singleShot(0, &table, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        EXPECT_TRUE(tools.Open(QString::fromLatin1(name), {table, b.Run, b.Svc})) << name;
        EXPECT_FALSE(opened.isEmpty()) << name;
    }
    // Every close wrote the record: the last one the deck editor's.
    EXPECT_EQ(b.Saved().NewPlayerFlags.At(1), 'N');
}

}  // namespace
}  // namespace ovanta
