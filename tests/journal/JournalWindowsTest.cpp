/*
 * Drives the journal window and its add, edit, find and fields dialogs against a real jrn.mdb and
 * names.dat in a temporary folder. The fixture fills a JournalHost with a settable clock, recorded
 * message boxes and a queue of file picks; tests seed sessions, call OnTool, and check the grid,
 * the last message and the files. A tool that opens a dialog blocks until the dialog closes, so
 * WhenShown has to be called first with what is to be done there. Positions of sessions count from
 * 0 and leave out the totals row.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "engine/NewPlayerDefaults.h"
#include "engine/PlayerFile.h"
#include "journal/FrmFind.h"
#include "journal/frmFields.h"
#include "journal/frmJAdd.h"
#include "journal/frmJournal.h"
#include "platform/Notices.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

using test::Child;
using test::Click;

// Acts on the modal dialog of type W once it is up; the call that opens it returns after.
template <typename W>
void WhenShown(std::function<void(W&)> act) {
    // act is copied into the callback, which runs after this function has returned, inside the
    // dialog's own event loop.
    QTimer::singleShot(0, [act] {
        W* window = nullptr;
        (void)QTest::qWaitFor([&] {
            // The cast gives null for a modal window of another type, so the wait goes on until a
            // W is up or the time runs out.
            window = qobject_cast<W*>(QApplication::activeModalWidget());
            return window != nullptr;
        });
        if (window == nullptr) {
            ADD_FAILURE() << "the dialog did not open";
            return;
        }
        act(*window);
        // Closes what act left open; otherwise the call that opened the dialog would not return
        // and the test would hang.
        if (window->isVisible()) window->close();
    });
}

// Each session gets expenses of 1 and, unless told otherwise, a total bet of 100; the chart and
// selection tests count on both values. Fields not set here stay empty.
JournalRow Session(const char* date, const char* casino, std::int64_t won, std::int64_t totalbet = 100) {
    JournalRow row;
    row.Date = date;
    row.casino = casino;
    row.won = Money::FromWhole(won);
    row.totalbet = Money::FromWhole(totalbet);
    row.expenses = Money::FromWhole(1);
    row.Notes = " ";
    return row;
}

class JournalWindowTest : public ::testing::Test {
  protected:
    // Runs anew for each test, which therefore starts with a fresh folder, the new player Ann and
    // no journal file. Her record is appended to names.dat first, because SavePlayer and Saved
    // reach it through m_number.
    JournalWindowTest()
        : m_clock(std::chrono::system_clock::time_point{std::chrono::hours(24 * 20000 + 12)}),
          m_notices(m_boxes, m_clock),
          m_host(m_player, m_notices, m_data.Path()) {
        m_boxes.InstallTestAnswers();
        ApplyNewPlayerDefaults(m_player, "Ann", 3, false);
        EXPECT_TRUE(m_players.Open(m_data / "names.dat").Ok);
        EXPECT_TRUE(m_players.AppendPlayer(m_player, m_number).Ok);
        m_host.Time = &m_clock;
        // An empty text tells the window that the save worked; anything else is the player file's
        // message.
        m_host.SavePlayer = [this] {
            const PlayerFileStatus saved = SavePlayer(m_players, m_player, m_number);
            return saved.Ok ? QString() : QString::fromStdString(saved.Message);
        };
        // Takes the place of the file dialog: it hands out m_picks from the front, and an empty
        // queue counts as Cancel. The title is noted in either case.
        m_host.PickFile = [this](QWidget*, const QString& title,
                                 bool save) -> std::optional<std::filesystem::path> {
            m_pickTitles.push_back(title + (save ? QStringLiteral(" (save)") : QString()));
            if (m_picks.empty()) return std::nullopt;
            const auto file = m_picks.front();
            m_picks.pop_front();
            return file;
        };
    }

    // Creates jrn.mdb and lets go of it at the end, before a window opens it. In a new journal the
    // sessions are numbered from 1 in the order given, which the checks of idn rely on. A failed
    // ASSERT leaves this function but not the test that called it.
    void Seed(const std::vector<JournalRow>& rows) {
        JournalDatabase db;
        ASSERT_TRUE(db.Open(m_data / "jrn.mdb", true)) << db.LastError();
        for (const JournalRow& row : rows)
            ASSERT_TRUE(db.Insert(row));
    }

    QString LastText() const {
        return m_boxes.ShownBoxes().empty() ? QString() : m_boxes.ShownBoxes().back().text;
    }
    bool Shown(const QString& text) const {
        for (const auto& box : m_boxes.ShownBoxes())
            if (box.text == text) return true;
        return false;
    }
    // Goes by header text, where the grid tests use field numbers. With sessions present, a header
    // that is not shown makes at throw.
    std::vector<std::string> Column(const frmJournal& window, const std::string& header) const {
        const JournalGrid& grid = window.Grid();
        const auto at = static_cast<std::size_t>(std::find(grid.Headers.begin(), grid.Headers.end(), header) -
                                                 grid.Headers.begin());
        std::vector<std::string> out;
        for (const auto& row : grid.Rows)
            out.push_back(row.Cells.at(at).Text);
        return out;
    }
    // The player's record as names.dat holds it.
    PlayerRecord Saved() {
        // Read from the file on each call, so a test can tell what was saved from what has changed
        // in m_player alone.
        PlayerRecord record;
        EXPECT_TRUE(m_players.ReadPlayer(m_number, record).Ok);
        return record;
    }

    // The folder comes first so that it exists before the members that use it and outlasts them.
    // m_notices is built from m_boxes and m_clock, and m_host from m_player and m_notices, so each
    // of these must stay below what it takes.
    testing::TempFolder m_data;
    ManualClock m_clock;
    MessageBox m_boxes;
    Notices m_notices;
    PlayerRecord m_player;
    PlayerFile m_players;
    int m_number = 0;
    JournalHost m_host;
    std::deque<std::filesystem::path> m_picks;
    std::vector<QString> m_pickTitles;
};

TEST_F(JournalWindowTest, ANewJournalShowsTheNewPlayersColumns) {
    Seed({Session("2005-01-02", "Main St", 100)});
    frmJournal window(m_host);
    ASSERT_TRUE(window.OpenJournal());
    window.show();
    EXPECT_EQ(window.Grid().Headers, (std::vector<std::string>{"Date", "Casino", "Decks", "Rules", "Minutes",
                                                               "Total Bet", "Won", "Cum. Win", "Notes"}));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("OVJournal"));
    auto* band = Child<QWidget>(window, "Band1");
    QStringList tools;
    for (QAction* action : band->actions())
        tools << action->objectName();
    EXPECT_EQ(tools.join(QLatin1Char(' ')).toStdString(),
              "Fields Add Edit Delete Select Copy Charts Print open Export Exit2 Help");
    // The host has no OpenCharts here, so the tool is off; the charts test sets one and finds the
    // tool on.
    EXPECT_FALSE(band->findChild<QAction*>(QStringLiteral("Charts"))->isEnabled());
    // Printing the journal is not there yet: its tool is shown, and does nothing.
    const QAction* print = band->findChild<QAction*>(QStringLiteral("Print"));
    ASSERT_NE(print, nullptr);
    EXPECT_FALSE(print->isEnabled());
    EXPECT_EQ(print->toolTip(), QStringLiteral("Print this table"));
    test::SaveScreenshot(window, QStringLiteral("journal/frmJournal"));
}

// The instructions stay whole when the window is not maximised: the panel grows with the lines.
TEST_F(JournalWindowTest, InstructionsFitAtEveryWidth) {
    frmJournal window(m_host);
    ASSERT_TRUE(window.OpenJournal());
    window.show();
    auto* instruction = Child<QLabel>(window, "Panel3D3");
    for (const int width : {713, 560, 1024}) {
        SCOPED_TRACE(width);
        // A maximised window would not take the new size, so that state is cleared first. The
        // events must then be run for the layout to follow before the label is measured.
        window.setWindowState(Qt::WindowNoState);
        window.resize(width, 392);
        QApplication::processEvents();
        // heightForWidth is the height that the wrapped text needs at the label's present width; a
        // shortfall of 2 pixels is allowed.
        EXPECT_GE(instruction->height() + 2, instruction->heightForWidth(instruction->width()));
    }
    window.resize(713, 392);
    QApplication::processEvents();
    test::SaveScreenshot(window, QStringLiteral("journal/instructions-713"));
}

TEST_F(JournalWindowTest, AddTwoSessionsThenEditOne) {
    // Min Bet is not kept: an edit must leave its stored value, decimals and all.
    JournalRow stored = Session("2004-12-01 21:30:00", "Old Place", 5);
    // 25001 is 2.5001, which has more decimals than a currency text shows, so writing back a
    // displayed value would change it.
    stored.minbet = Money::FromRaw(25001);
    Seed({stored});
    frmJournal window(m_host);
    ASSERT_TRUE(window.OpenJournal());
    window.show();
    WhenShown<frmJAdd>([this](frmJAdd& add) {
        // Field 9 is Min Bet, which is not kept and so has no row in the dialog; field 12 is Won.
        EXPECT_FALSE(add.RowShown(9));
        EXPECT_TRUE(add.RowShown(12));
        EXPECT_EQ(add.KnownValues(3), QStringList{"Old Place"});
        add.SetValue(0, QStringLiteral("TODAY"));
        add.SetValue(3, QStringLiteral("Main St"));
        add.SetValue(5, QStringLiteral("six"));
        // The refused entry must store nothing: the grid further down has just the two sessions
        // added after it.
        Click(add, "cmdAdd");
        EXPECT_EQ(LastText(), QStringLiteral("Decks is not numeric."));
        add.SetValue(5, QStringLiteral("6"));
        add.SetValue(12, QStringLiteral("$1,250.50"));
        add.SetNotes(QStringLiteral("first line\nsecond"));
        // Ctrl-T puts today's date at the cursor, through the clipboard.
        auto* notes = Child<QPlainTextEdit>(add, "Text1");
        notes->moveCursor(QTextCursor::End);
        QTest::keyClick(notes, Qt::Key_T, Qt::ControlModifier);
        const QString today = QString::fromStdString(JournalShortDate(JournalToday(m_clock.LocalNow())));
        EXPECT_EQ(add.Notes(), QStringLiteral("first line\nsecond") + today);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), today);
        add.SetNotes(QStringLiteral("first line\nsecond"));
        test::SaveScreenshot(add, QStringLiteral("journal/frmJAdd-add"));
        Click(add, "cmdAdd");
        EXPECT_EQ(LastText(), QStringLiteral("Added. You may add another or exit."));
        // The dialog stays open with its values after an add, so this second click stores the same
        // session once more.
        Click(add, "cmdAdd");
    });
    window.OnTool(QStringLiteral("add"));
    const std::string today = JournalShortDate(JournalToday(m_clock.LocalNow()));
    // TODAY was entered as a word and is stored as the clock's date. In the next check the amount
    // typed as $1,250.50 comes out as 1250.5, without dollar sign, comma or trailing zero.
    EXPECT_EQ(Column(window, "Date"), (std::vector<std::string>{"12/1/2004 21:30:00", today, today}));
    EXPECT_EQ(Column(window, "Won"), (std::vector<std::string>{"5", "1250.5", "1250.5"}));
    // The one line break typed shows as two spaces, as a carriage return and line feed pair does
    // in the grid.
    EXPECT_EQ(Column(window, "Notes")[1], "first line  second");

    window.SelectSessions({0});
    WhenShown<frmJAdd>([](frmJAdd& edit) {
        EXPECT_EQ(edit.Value(12), QStringLiteral("5"));
        EXPECT_EQ(edit.Value(0), QStringLiteral("12/1/2004 21:30:00"));
        edit.SetValue(12, QStringLiteral("-40"));
        test::SaveScreenshot(edit, QStringLiteral("journal/frmJAdd-edit"));
        // Unlike an add, a stored edit closes the dialog by itself.
        Click(edit, "cmdAdd");
        EXPECT_FALSE(edit.isVisible());
    });
    window.OnTool(QStringLiteral("edit"));
    std::optional<JournalRow> edited;
    // Read from the data base and not from the grid, to see what the edit must leave alone. The
    // date keeps its stored form, year first, although the dialog showed it month first.
    ASSERT_TRUE(window.Database().Find(1, edited));
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->won, Money::FromWhole(-40));
    EXPECT_EQ(edited->minbet, Money::FromRaw(25001));
    EXPECT_EQ(edited->Date, "2004-12-01 21:30:00");

    // A session removed since it was shown is never written.
    window.SelectSessions({1});
    // Deleted without telling the window, whose grid still holds the session at position 1; the
    // edit has to look it up again to notice.
    ASSERT_TRUE(window.Database().Delete({2}));
    window.OnTool(QStringLiteral("edit"));
    EXPECT_EQ(LastText(), QStringLiteral("This session no longer exists."));

    window.SelectSessions({0, 1});
    window.OnTool(QStringLiteral("edit"));
    EXPECT_EQ(LastText(), QStringLiteral("You an only edit one session at a time."));
    window.SelectSessions({});
    window.OnTool(QStringLiteral("edit"));
    EXPECT_EQ(LastText(), QStringLiteral("No sessions selected. Click on a row to select one."));
}

TEST_F(JournalWindowTest, SelectByDatesFieldAndTypedClause) {
    // The first and last sessions lie one day outside 2005 and both won more than 50, so only the
    // date bounds can drop them. Within the year the amount drops the session that won 20.
    Seed({Session("2004-12-31", "Main St", 100), Session("2005-03-01", "Main St", 20),
          Session("2005-06-01", "Harbor", 300), Session("2006-01-01", "Main St", 400)});
    frmJournal window(m_host);
    ASSERT_TRUE(window.OpenJournal());
    window.show();
    WhenShown<FrmFind>([](FrmFind& find) {
        Child<QLineEdit>(find, "Text3(0)")->setText(QStringLiteral("1/1/2005"));
        Child<QLineEdit>(find, "Text3(1)")->setText(QStringLiteral("12/31/2005"));
        Child<QComboBox>(find, "Combo1(0)")->setEditText(QStringLiteral("Won"));
        Child<QComboBox>(find, "Combo1(1)")->setEditText(QStringLiteral(">"));
        Child<QLineEdit>(find, "Text1")->setText(QStringLiteral("50"));
        test::SaveScreenshot(find, QStringLiteral("journal/FrmFind"));
        Click(find, "cmdinit(0)");
    });
    window.OnTool(QStringLiteral("select"));
    // The two dates and the field condition are joined with AND, and the same text is stored with
    // the player and shown in the panel.
    const std::string dates = "date >= #1/1/2005# and date <= #12/31/2005# AND Won>50";
    EXPECT_EQ(m_player.JournalSelectionClause.Trimmed(), dates);
    EXPECT_EQ(Child<QLabel>(window, "SSPanel2")->text().toStdString(), dates);
    EXPECT_EQ(Column(window, "Won"), std::vector<std::string>{"300"});
    test::SaveScreenshot(window, QStringLiteral("journal/frmJournal-selected"));

    // A garbage clause and a clause over 300 characters keep the stored one.
    WhenShown<FrmFind>([this](FrmFind& find) {
        // A refused clause leaves the dialog open, so one dialog serves all four attempts.
        auto* typed = Child<QLineEdit>(find, "Text2");
        typed->setText(QStringLiteral("won >> 5"));
        Click(find, "cmdinit(1)");
        EXPECT_EQ(LastText(), QStringLiteral("Invalid search terms."));
        typed->setText(QStringLiteral("Decks = \"abc\""));
        Click(find, "cmdinit(1)");
        EXPECT_EQ(LastText(), QStringLiteral("Invalid search terms. decks needs a number."));
        QString longClause = QStringLiteral("won > 5");
        // The clause starts at 7 characters and grows by 11: 26 rounds give 293 and the 27th gives
        // 304, the first length over the limit.
        while (longClause.size() <= 300)
            longClause += QStringLiteral(" or won > 5");
        typed->setText(longClause);
        m_clock.Advance(std::chrono::seconds(1));
        Click(find, "cmdinit(1)");
        EXPECT_EQ(LastText(), QStringLiteral("A selection may be at most 300 characters long."));
        Child<QLineEdit>(find, "Text3(1)")->setText(QStringLiteral("soon"));
        Click(find, "cmdinit(0)");
        EXPECT_EQ(LastText(), QStringLiteral("End date is not a date."));
    });
    window.OnTool(QStringLiteral("select"));
    EXPECT_EQ(m_player.JournalSelectionClause.Trimmed(), dates);

    // A clause of exactly 300 characters fits and is kept as typed.
    const QString fits = QStringLiteral("won > ") + QString(293, QLatin1Char(' ')) + QStringLiteral("5");
    WhenShown<FrmFind>([fits](FrmFind& find) {
        Child<QLineEdit>(find, "Text2")->setText(fits);
        Click(find, "cmdinit(1)");
    });
    window.OnTool(QStringLiteral("select"));
    EXPECT_EQ(m_player.JournalSelectionClause.Raw(), fits.toStdString());

    WhenShown<FrmFind>([](FrmFind& find) {
        // The caption Total Bet must become the column name totalbet. All four sessions bet 100;
        // Harbor matches h* without regard to case, and the session that won 20 meets the other
        // condition. The typed clause replaces the earlier date range and does not narrow it.
        Child<QLineEdit>(find, "Text2")
            ->setText(QStringLiteral("Total Bet = 100 and (casino like 'h*' or Won <= 20)"));
        Click(find, "cmdinit(1)");
    });
    window.OnTool(QStringLiteral("select"));
    EXPECT_EQ(m_player.JournalSelectionClause.Trimmed(),
              "totalbet = 100 and (casino like 'h*' or Won <= 20)");
    EXPECT_EQ(Column(window, "Won"), (std::vector<std::string>{"20", "300"}));
    window.close();
    // Compared after closing, by which time the clause must have reached names.dat.
    EXPECT_EQ(Saved().JournalSelectionClause, m_player.JournalSelectionClause);

    // A stored clause that no longer reads is cleared, and every session shows.
    m_player.JournalSelectionClause.Assign("won > 'x' and");
    frmJournal again(m_host);
    ASSERT_TRUE(again.OpenJournal());
    EXPECT_TRUE(LastText().startsWith(QStringLiteral("The stored selection")));
    EXPECT_TRUE(m_player.JournalSelectionClause.IsBlank());
    EXPECT_EQ(again.Grid().Rows.size(), 4u);
}

TEST_F(JournalWindowTest, FieldsStoreVersionAndFlags) {
    Seed({});
    m_player.JournalFieldFlags.Keep[2] = 1;  // written by something else: still on
    m_player.JournalFieldFlags.Display[2] = 7;
    {
        // In a scope of its own so that this connection is gone before the window opens the file.
        JournalDatabase db;
        ASSERT_TRUE(db.Open(m_data / "jrn.mdb", false));
        JournalVersionRow version;
        // A single space is how an unnamed custom field is stored. SCL has no text for the total
        // type 7 set below, so the dialog must show an empty total for it.
        version.Names.fill(" ");
        version.Names[0] = "Comps";
        version.Types[0] = 7;
        ASSERT_TRUE(db.WriteVersion(version));
    }
    frmJournal window(m_host);
    ASSERT_TRUE(window.OpenJournal());
    WhenShown<frmFields>([this](frmFields& fields) {
        auto* standard = Child<QTableWidget>(fields, "G1");
        // Rows are field numbers here and column 1 is Keep, green for on and red for off. Field 2
        // is green although its flag is 1 and not -1.
        EXPECT_EQ(standard->item(2, 1)->background().color(), QColor(0, 255, 0));
        EXPECT_EQ(standard->item(4, 1)->background().color(), QColor(255, 0, 0));
        EXPECT_EQ(fields.CustomTotal(1), QString());
        fields.ClickStandard(3, 1);
        fields.ClickStandard(3, 1);  // twice: as it was
        // Takes the flag of field 2 from 1 to 0. The next click switches on Display for field 4,
        // and a flag switched on is written as -1.
        fields.ClickStandard(2, 1);
        fields.ClickStandard(4, 2);
        // ClickCustom counts rows from 0, so row 1 is field 31. The calls for names and totals
        // count from 1 and reach that same field with 2.
        fields.ClickCustom(1, 1);
        fields.ClickCustom(1, 2);
        EXPECT_EQ(m_player.JournalFieldFlags.Keep[31], -1);
        EXPECT_EQ(Saved().JournalFieldFlags.Keep[31], 0) << "nothing reaches the file before closing";
        fields.SetCustomName(1, QString());
        fields.SetCustomName(2, QStringLiteral("Tips"));
        fields.SetCustomTotal(2, QStringLiteral("Average"));
        // The check boxes count from field 50, so box 1 is field 51 and box 0, switched off next,
        // is the cumulative win.
        fields.SetCalculated(1, true);  // Advantage, third from the top
        fields.SetCalculated(0, false);
        test::SaveScreenshot(fields, QStringLiteral("journal/frmFields"));
    });
    window.OnTool(QStringLiteral("fields"));
    const PlayerRecord saved = Saved();
    EXPECT_EQ(saved.JournalFieldFlags.Keep[3], -1);
    EXPECT_EQ(saved.JournalFieldFlags.Keep[2], 0);
    EXPECT_EQ(saved.JournalFieldFlags.Display[4], -1);
    EXPECT_EQ(saved.JournalFieldFlags.Keep[31], -1);
    EXPECT_EQ(saved.JournalFieldFlags.Display[31], -1);
    EXPECT_EQ(saved.JournalFieldFlags.Display[50], 0);
    EXPECT_EQ(saved.JournalFieldFlags.Display[51], -1);
    EXPECT_EQ(saved.JournalFieldFlags.Display[52], 0);
    // The bytes of the record in names.dat: Keep flag 2 at offset 4740 + 4, Display 51 at 4860 + 102.
    const auto bytes = m_data.ReadFile("names.dat");
    // Records have a fixed length and are numbered from 1, so the first one starts at byte 0.
    const std::size_t record = static_cast<std::size_t>(m_number - 1) * PlayerFile::kRecordLength;
    ASSERT_GT(bytes.size(), record + 4962);
    EXPECT_EQ(bytes[record + 4744], 0);
    EXPECT_EQ(bytes[record + 4745], 0);
    // A flag of -1 fills both of its bytes with 0xFF.
    EXPECT_EQ(bytes[record + 4962], 0xFF);
    EXPECT_EQ(bytes[record + 4963], 0xFF);

    JournalVersionRow version;
    ASSERT_TRUE(window.Database().ReadVersion(version));
    // The cleared name is stored as one space and not as an empty text. The total type 7 has
    // become 0, and Average is code 3.
    EXPECT_EQ(version.Names[0], " ");
    EXPECT_EQ(version.Names[1], "Tips");
    EXPECT_EQ(version.Types[0], 0);
    EXPECT_EQ(version.Types[1], 3);
}

TEST_F(JournalWindowTest, FieldsShowEveryRowWithCaptionColumnsOfOneWidth) {
    Seed({});
    frmJournal window(m_host);
    ASSERT_TRUE(window.OpenJournal());
    WhenShown<frmFields>([](frmFields& fields) {
        auto* standard = Child<QTableWidget>(fields, "G1");
        auto* custom = Child<QTableWidget>(fields, "G2");
        for (QTableWidget* grid : {standard, custom}) {
            SCOPED_TRACE(grid->objectName().toStdString());
            // Every field row in view, nothing to scroll, the cells filling the grid's width.
            const QRect inside = grid->viewport()->rect();
            for (int row = 0; row < grid->rowCount(); ++row)
                EXPECT_TRUE(inside.contains(grid->visualItemRect(grid->item(row, 1))))
                    << "row " << row << " of " << grid->rowCount();
            EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
            int cells = 0;
            for (int column = 0; column < grid->columnCount(); ++column)
                cells += grid->columnWidth(column);
            EXPECT_EQ(cells, inside.width());
            // The caption column is 35 % of the standard grid's width in both grids.
            EXPECT_EQ(grid->columnWidth(0), qRound(0.35 * standard->width()));
        }
        EXPECT_EQ(standard->columnWidth(1), standard->columnWidth(2));
        EXPECT_EQ(custom->columnWidth(1), custom->columnWidth(2));
        // Keep and Display headings centred; none over the standard captions.
        EXPECT_EQ(standard->horizontalHeaderItem(0)->text(), QString());
        for (QTableWidget* grid : {standard, custom})
            for (int column : {1, 2})
                EXPECT_EQ(grid->horizontalHeaderItem(column)->textAlignment(), Qt::AlignCenter);
        for (int column : {0, 3})
            EXPECT_EQ(custom->horizontalHeaderItem(column)->textAlignment() & Qt::AlignHorizontal_Mask,
                      Qt::AlignLeft);
        // The check boxes stand under the custom grid, in their screen order.
        const auto top = [&](int i) {
            return Child<QCheckBox>(fields, QStringLiteral("CFS(%1)").arg(i).toUtf8().constData())
                ->mapTo(&fields, QPoint(0, 0))
                .y();
        };
        EXPECT_GT(top(0), custom->mapTo(&fields, QPoint(0, custom->height())).y());
        // From the top the boxes run 0, 3, 1, 2, which is not the order of their numbers.
        EXPECT_LT(top(0), top(3));
        EXPECT_LT(top(3), top(1));
        EXPECT_LT(top(1), top(2));
        test::SaveScreenshot(fields, QStringLiteral("journal/frmFields-layout"));
    });
    window.OnTool(QStringLiteral("fields"));
}

TEST_F(JournalWindowTest, DeleteThreeRowsAfterAsking) {
    Seed({Session("2005-01-01", "A", 1), Session("2005-01-02", "B", 2), Session("2005-01-03", "C", 3),
          Session("2005-01-04", "D", 4), Session("2005-01-05", "E", 5)});
    frmJournal window(m_host);
    ASSERT_TRUE(window.OpenJournal());
    // Positions, not session numbers: these are A, C and D. The answer has to be set before
    // OnTool, which asks its question before it returns.
    window.SelectSessions({0, 2, 3});
    m_boxes.SetNextAnswer(MessageBox::Answer::No);
    window.OnTool(QStringLiteral("delete"));
    EXPECT_EQ(window.Grid().Rows.size(), 5u);
    // Selected again so that the test does not depend on whether a refusal keeps the selection.
    window.SelectSessions({0, 2, 3});
    m_boxes.SetNextAnswer(MessageBox::Answer::Yes);
    window.OnTool(QStringLiteral("delete"));
    EXPECT_EQ(m_boxes.ShownBoxes().back().title, QStringLiteral("Delete Confirm"));
    EXPECT_EQ(LastText(), QStringLiteral("Are you sure you want to delete 3 rows?"));
    EXPECT_EQ(Column(window, "Casino"), (std::vector<std::string>{"B", "E"}));
    // Position 6 among the nine columns is Won; B and E are left, and 2 + 5 = 7.
    EXPECT_EQ(window.Grid().Totals[6], "$7.00");

    window.SelectSessions({1});
    m_boxes.SetNextAnswer(MessageBox::Answer::Yes);
    window.OnTool(QStringLiteral("delete"));
    EXPECT_EQ(LastText(), QStringLiteral("Are you sure you want to delete the selected row?"));
    window.SelectSessions({0});
    m_boxes.SetNextAnswer(MessageBox::Answer::Yes);
    window.OnTool(QStringLiteral("delete"));
    // The last session gone: the headers stay over an empty totals row.
    EXPECT_TRUE(window.Grid().Rows.empty());
    // BuildJournalGrid gives no fields when there are no sessions, so a window that took its
    // result alone would lose these nine headers.
    EXPECT_EQ(window.Grid().Headers.size(), 9u);
    window.OnTool(QStringLiteral("delete"));
    EXPECT_TRUE(LastText().startsWith(QStringLiteral("No sessions selected. Click on rows")));
}

TEST_F(JournalWindowTest, CopyAndChartRowsFollowTheGrid) {
    Seed({Session("2005-01-02", "B", 5, 10), Session("2004-12-01", "A", -20, 30),
          Session("2005-01-10", "C", 100, 40)});
    // Of the new player's nine columns this leaves Date and Won.
    for (int i : {3, 5, 6, 7, 11, 17, 50})
        m_player.JournalFieldFlags.Display[static_cast<std::size_t>(i)] = 0;
    frmJournal window(m_host);
    ASSERT_TRUE(window.OpenJournal());
    window.OnTool(QStringLiteral("copy"));
    // Sessions are copied in the order of the grid, which before any sorting is that of entry and
    // not of date. The total is 5 - 20 + 100 = 85.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Date\tWon\t\r\t$85.00\t\r1/2/2005\t5\t\r12/1/2004\t-20\t\r1/10/2005\t100\t\r"));
    auto* header = Child<QTableView>(window, "G1")->horizontalHeader();
    // The first click on a header sorts upwards; the second one, further down, sorts downwards.
    emit header->sectionClicked(0);
    EXPECT_EQ(Column(window, "Date"), (std::vector<std::string>{"12/1/2004", "1/2/2005", "1/10/2005"}));
    const Money one = Money::FromWhole(1);
    // Expenses and total bet reach the chart rows although this grid shows neither.
    EXPECT_EQ(window.ChartRows(),
              (std::vector<JournalChartRow>{{2, Money::FromWhole(-20), one, Money::FromWhole(30)},
                                            {1, Money::FromWhole(5), one, Money::FromWhole(10)},
                                            {3, Money::FromWhole(100), one, Money::FromWhole(40)}}));
    emit header->sectionClicked(0);
    EXPECT_EQ(window.ChartRows().front().idn, 3);
    // The totals row stays on top and cannot be picked as a session.
    auto* view = Child<QTableView>(window, "G1");
    // Row 0 of the view is the totals row, so the first session, position 0 for SelectSessions,
    // stands in row 1 of the view.
    EXPECT_EQ(view->model()->index(0, 1).data().toString(), QStringLiteral("$85.00"));
    view->selectRow(0);
    EXPECT_TRUE(window.SelectedSessions().empty());
}

TEST_F(JournalWindowTest, ChartsToolHandsTheShownSessionsInGridOrder) {
    Seed({Session("2005-01-02", "B", 5, 10), Session("2004-12-01", "A", -20, 30)});
    std::vector<JournalChartRow> handed;
    int opened = 0;
    // Set before the window is made, since the Charts tool is off without it. The rows are copied
    // so that they can be compared after the call.
    m_host.OpenCharts = [&](QWidget*, const std::vector<JournalChartRow>& rows) {
        handed = rows;
        ++opened;
    };
    frmJournal window(m_host);
    ASSERT_TRUE(window.OpenJournal());
    emit Child<QTableView>(window, "G1")->horizontalHeader()->sectionClicked(0);
    auto* charts = window.findChild<QAction*>(QStringLiteral("Charts"));
    ASSERT_TRUE(charts->isEnabled());
    charts->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(handed, window.ChartRows());
    ASSERT_EQ(handed.size(), 2u);
    // Session 2 has the earlier date, so the sort by date puts it first.
    EXPECT_EQ(handed.front().idn, 2);
}

TEST_F(JournalWindowTest, ExportAndOpenCopies) {
    Seed({Session("2005-01-02", "Main St", 100)});
    const auto journal = m_data / "jrn.mdb";
    frmJournal window(m_host);
    ASSERT_TRUE(window.OpenJournal());
    // No file is queued, so the pick comes back as Cancel.
    window.OnTool(QStringLiteral("export"));
    EXPECT_EQ(LastText(), QStringLiteral("Canceled"));
    // Source and target would be one file, so the export must refuse.
    m_picks.push_back(journal);
    window.OnTool(QStringLiteral("export"));
    EXPECT_TRUE(LastText().contains(QStringLiteral("jrn.mdb itself")));

    m_picks.push_back(m_data / "copy.jrn");
    window.OnTool(QStringLiteral("export"));
    EXPECT_EQ(m_pickTitles.back(), QStringLiteral("Save Journal data base as (save)"));
    EXPECT_EQ(window.Database().Path(), journal);
    // The bytes are kept to show at the end that work on the copies did not touch jrn.mdb.
    const auto original = m_data.ReadFile("jrn.mdb");

    m_picks.push_back(m_data / "copy.jrn");
    window.OnTool(QStringLiteral("open"));
    EXPECT_EQ(m_pickTitles.back(), QStringLiteral("Specify Journal data base"));
    EXPECT_EQ(window.Database().Path(), m_data / "copy.jrn");
    // Goes straight into the open copy, past the window, so the grid has to be read again with
    // DoRead.
    ASSERT_TRUE(window.Database().Insert(Session("2005-02-02", "Harbor", 7)));
    window.DoRead();
    EXPECT_EQ(window.Grid().Rows.size(), 2u);

    // Export while a copy is open copies jrn.mdb and returns to it.
    m_picks.push_back(m_data / "second.jrn");
    window.OnTool(QStringLiteral("export"));
    EXPECT_EQ(window.Database().Path(), journal);
    // One session, as in jrn.mdb, against two in the copy that was open before.
    EXPECT_EQ(window.Grid().Rows.size(), 1u);
    window.close();
    EXPECT_EQ(m_data.ReadFile("jrn.mdb"), original);
    EXPECT_EQ(m_data.ReadFile("second.jrn"), original);

    const std::string text = "just some notes\n";
    m_data.WriteFile("notes.jrn", std::vector<std::uint8_t>(text.begin(), text.end()));
    frmJournal again(m_host);
    ASSERT_TRUE(again.OpenJournal());
    m_picks.push_back(m_data / "notes.jrn");
    // A file that is no data base must leave the window on the journal it had, and must itself
    // stay unchanged.
    again.OnTool(QStringLiteral("open"));
    EXPECT_EQ(LastText(), QStringLiteral("Invalid data base."));
    EXPECT_EQ(again.Database().Path(), journal);
    EXPECT_EQ(again.Grid().Rows.size(), 1u);
    EXPECT_EQ(m_data.ReadFile("notes.jrn"), std::vector<std::uint8_t>(text.begin(), text.end()));
}

TEST_F(JournalWindowTest, AFileThatIsNoJournalKeepsTheWindowShut) {
    const std::string text = "not a data base";
    m_data.WriteFile("jrn.mdb", std::vector<std::uint8_t>(text.begin(), text.end()));
    // No answer is set for this window, so the file must stay as it is and OpenJournal must report
    // failure.
    frmJournal window(m_host);
    EXPECT_FALSE(window.OpenJournal());
    EXPECT_TRUE(LastText().contains(QStringLiteral("is no journal")));
    EXPECT_EQ(m_data.ReadFile("jrn.mdb"), std::vector<std::uint8_t>(text.begin(), text.end()));

    // Asked again, the player keeps the file aside and starts a new journal.
    m_boxes.SetNextAnswer(MessageBox::Answer::Yes);
    frmJournal again(m_host);
    ASSERT_TRUE(again.OpenJournal()) << LastText().toStdString();
    // Only the start of the new name is fixed, so the folder is searched for it. Exactly one such
    // file may appear, and the last message must give its name.
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(m_data.Path()))
        if (entry.path().filename().string().starts_with("jrn.mdb.damaged-")) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(m_data.ReadFile(kept[0].filename().string()),
              std::vector<std::uint8_t>(text.begin(), text.end()));
    EXPECT_TRUE(LastText().contains(QString::fromStdString(kept[0].filename().string())))
        << LastText().toStdString();
    // Opened with false, where Seed passes true for a new file, so success shows that the window
    // has put a real journal in the old file's place.
    JournalDatabase fresh;
    EXPECT_TRUE(fresh.Open(m_data / "jrn.mdb", false)) << fresh.LastError();
}

}  // namespace
}  // namespace ovanta
