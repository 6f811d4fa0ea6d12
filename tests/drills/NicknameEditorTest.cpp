/*
 * Drives the card nickname editor over a player record in memory and checks both the grid and the
 * record that is stored. A harness supplies the editor's host: its modal hook shows the window and
 * runs the test's callback on it, and its save hook counts the calls and copies the record. A test
 * therefore acts on the window inside Open and looks at the saved copy afterwards. The last test
 * goes through the drills' host instead and answers the window from the event loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "drills/DrillsHost.h"
#include "drills/frmSTNick.h"
#include "engine/CardNicknames.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

// The editor over a player in memory; every save keeps a copy of the record.
struct Editor {
    // The host points at this object's own record and its callbacks capture this, so an Editor
    // must not be copied or moved once built.
    Editor() {
        host.Player = &player;
        host.SavePlayer = [this](QWidget*) {
            ++saves;
            saved = player;
        };
        host.ShowHelp = [this](int context) { help.push_back(context); };
    }
    // Opens the editor and runs `answer` on it while it is up.
    void Open(const std::function<void(frmSTNick&)>& answer) {
        // Stands in for the modal loop and returns as soon as answer does, so the callback has to
        // close the window itself for a save to be seen.
        host.RunModal = [answer](QDialog& window) {
            window.show();
            answer(static_cast<frmSTNick&>(window));
        };
        OpenNicknameEditor(host, nullptr);
    }
    PlayerRecord player{};
    PlayerRecord saved{};
    int saves = 0;
    std::vector<int> help;
    NicknameEditorHost host;
};

// Types into a grid cell through its in-place editor, as a user does, and leaves the editor open.
void TypeInto(QTableWidget& grid, int row, int column, const QString& text) {
    grid.setCurrentCell(row, column);  // the grid edits a cell as soon as it is current
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // With the old word selected, the typed keys replace it instead of adding to it. A failed
    // ASSERT above leaves this helper but not the test that called it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

// Row 0 and column 0 hold the headings, so suit s and rank r, both from 0, stand at row r + 1,
// column s + 1. Cell (13, 1) is thus suit 0, rank 12.
TEST(frmSTNick, AFirstOpeningShowsTheDefaultsAndExitStoresEveryChange) {
    Editor e;
    e.Open([&](frmSTNick& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("OVShuffle Nicknames"));
        ASSERT_EQ(w.GNN->rowCount(), 14);
        ASSERT_EQ(w.GNN->columnCount(), 5);
        EXPECT_EQ(w.GNN->item(0, 1)->text(), QStringLiteral("Spades"));
        EXPECT_EQ(w.GNN->item(0, 4)->text(), QStringLiteral("Diamonds"));
        EXPECT_EQ(w.GNN->item(10, 0)->text(), QStringLiteral("Ten"));
        EXPECT_EQ(w.GNN->item(13, 1)->text(), QStringLiteral("kiss"));
        EXPECT_EQ(w.GNN->item(5, 4)->text(), QStringLiteral("fidel"));
        EXPECT_FALSE(w.GNN->item(0, 1)->flags().testFlag(Qt::ItemIsEditable));
        EXPECT_TRUE(w.GNN->item(1, 1)->flags().testFlag(Qt::ItemIsEditable));
        EXPECT_FALSE(w.NickOn->isChecked());
        QTest::mouseClick(w.cmdhelp, Qt::LeftButton);

        w.GNN->item(1, 3)->setText(QStringLiteral("Big Red"));
        w.GNN->item(13, 1)->setText(QString());
        TypeInto(*w.GNN, 2, 2, QStringLiteral("fifteen letters"));  // still being edited at Exit
        w.NickOn->setChecked(true);
        w.OptNoFace->setChecked(true);
        w.opte182->setChecked(true);
        test::SaveScreenshot(w, QStringLiteral("drills/frmSTNick"));
        QTest::mouseClick(w.cmdcancel, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(e.help, std::vector<int>{199});
    EXPECT_EQ(e.saves, 1);
    const PlayerRecord& p = e.saved;
    EXPECT_EQ(p.NicknamesFilled, -1);
    // Card numbers run from 1 through the suits in order: cell (1, 3) is suit 2, rank 0, which is
    // 2 * 13 + 0 + 1 = 27.
    EXPECT_EQ(NicknameOfCard(p, 27), "Big Red");  // Ace of Hearts
    EXPECT_EQ(p.Nicknames[PlayerRecord::NicknameIndex(0, 12)].Raw(), std::string(12, ' '));
    // The 15 typed letters are cut to the field's 12, and they arrive although the cell was still
    // open when Exit was clicked.
    EXPECT_EQ(NicknameOf(p, 1, 1), "fifteen lett");
    EXPECT_EQ(NicknameOf(p, 3, 12), "kid");
    EXPECT_EQ(p.BrandCardsWithNames, -1);
    EXPECT_EQ(p.BlankCards, -1);
    EXPECT_TRUE(GetOption(p, Opt::NoNumbersOnCards));
}

TEST(frmSTNick, TheUsersWordsStayAndTheCloseButtonSavesToo) {
    Editor e;
    e.player.NicknamesFilled = -1;  // opened before: the record's words, even empty ones
    StoreNickname(e.player, 0, 12, "");
    // The outer spaces are dropped on the way to the grid, and the saved field is the 7 letters
    // padded on the right to 12 bytes.
    StoreNickname(e.player, 2, 0, "  Big Red ");
    e.player.BrandCardsWithNames = -1;
    e.player.BlankCards = 1;  // only -1 ticks the box
    SetOption(e.player, Opt::NoNumbersOnCards, true);
    e.Open([](frmSTNick& w) {
        EXPECT_EQ(w.GNN->item(13, 1)->text(), QString());
        EXPECT_EQ(w.GNN->item(1, 3)->text(), QStringLiteral("Big Red"));
        EXPECT_EQ(w.GNN->item(2, 1)->text(), QString());  // never filled
        EXPECT_TRUE(w.NickOn->isChecked());
        EXPECT_FALSE(w.OptNoFace->isChecked());
        EXPECT_TRUE(w.opte182->isChecked());
        w.opte182->setChecked(false);
        w.close();  // the window manager's close
    });
    EXPECT_EQ(e.saves, 1);
    EXPECT_FALSE(GetOption(e.saved, Opt::NoNumbersOnCards));
    // The save writes what the box shows, not the old number: 1 was shown unticked, so it becomes
    // 0.
    EXPECT_EQ(e.saved.BlankCards, 0);
    EXPECT_EQ(NicknameOf(e.saved, 0, 12), "");
    EXPECT_EQ(e.saved.Nicknames[PlayerRecord::NicknameIndex(2, 0)].Raw(), "Big Red     ");
}

TEST(frmSTNick, DamagedNicknameBytesOpenAndCloseSafely) {
    Editor e;
    e.player.NicknamesFilled = -1;
    // A zero byte ends the word, so the b behind it is neither shown nor kept. In the second word
    // the byte E9 reads as one character, U+00E9, which NicknameOf returns as the two UTF-8 bytes
    // C3 A9.
    auto& zero = e.player.Nicknames[PlayerRecord::NicknameIndex(0, 0)].bytes;
    zero.fill('\0');
    zero[0] = 'a';
    zero[2] = 'b';
    auto& high = e.player.Nicknames[PlayerRecord::NicknameIndex(1, 0)].bytes;
    high.fill('\x81');
    high[0] = '\xE9';
    e.Open([](frmSTNick& w) {
        EXPECT_EQ(w.GNN->item(1, 1)->text(), QStringLiteral("a"));
        EXPECT_EQ(w.GNN->item(1, 2)->text().left(1), QString(QChar(0xE9)));
        w.close();
    });
    EXPECT_EQ(e.saves, 1);
    EXPECT_EQ(NicknameOf(e.saved, 0, 0), "a");
    EXPECT_EQ(NicknameOf(e.saved, 1, 0).substr(0, 2), "\xC3\xA9");
}

TEST(frmSTNick, TheDrillsOpenerSavesThroughTheirHostAndReportsAFailure) {
    PlayerRecord player{};
    DrillsHost host;
    host.Player = &player;
    int saves = 0;
    host.SavePlayer = [&saves] {
        ++saves;
        return QStringLiteral("names.dat could not be written");
    };
    std::vector<QString> notes;
    host.Notify = [&notes](const QString& text) { notes.push_back(text); };
    // No test answer in the drills' host: the window is closed from the event loop.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<frmSTNick*>(w))
                QTest::mouseClick(editor->cmdcancel, Qt::LeftButton);
    });
    // This call blocks until the window is closed, so the timer has to be queued before it.
    OpenNicknameEditor(host, nullptr);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(notes, std::vector<QString>{QStringLiteral("names.dat could not be written")});
    // The failed save does not undo the record in memory, which keeps the filled defaults.
    EXPECT_EQ(NicknameOfCard(player, 13), "kiss");
}

}  // namespace
}  // namespace ovanta
