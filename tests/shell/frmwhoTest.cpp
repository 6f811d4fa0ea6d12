/*
 * Drives the User Setup window through its pages, which are 1 for the players, 2 for the table
 * format, 3 for the expertise and 4 for the casino, and checks what reaches the player file, the
 * log and the shared state. The window and the fixture work on the same m_state, m_players and
 * m_log, so a test clicks in the window and then reads those back. EndRun closes the files and
 * clears the state, so that the next Open behaves like a new start of the program on the same
 * folder. Answers to message boxes have to be set before the click that raises them, except in the
 * two tests that put up real boxes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <fstream>

#include "engine/CasinoRecord.h"
#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/SessionStart.h"
#include "layout/LayoutScale.h"
#include "platform/MessageBox.h"
#include "platform/Notices.h"
#include "shell/ShellTestFixture.h"
#include "shell/frmwho.h"
#include "shell/frmwhoHost.h"
#include "support/Screenshot.h"

namespace ovanta::testing {
namespace {

// Keeps the helper's introductions and the map windows asked for.
class RecordingHost : public frmwhoHost {
  public:
    // The numbers are kept in order of arrival; the first-start test expects exactly one, 102,
    // once the format page is reached.
    void IntroduceScreen(int screen) override { introduced.push_back(screen); }
    // Leaves the player state untouched, which to the window is a player who closed the maps
    // without choosing a casino.
    void ShowCasinoMaps(int, PlayerStartState&) override { ++mapsShown; }

    std::vector<int> introduced;
    int mapsShown = 0;
};

using test::SaveScreenshot;

// Finds a descendant by type and object name. It uses EXPECT because ASSERT can only be used in
// functions that return void, so a missing widget is reported and null is still returned; Click
// checks for that itself.
template <typename T>
T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class frmwhoTest : public PlayerFolderTest {
  protected:
    // Runs anew for each test, as GoogleTest makes a fresh fixture every time. A test may
    // therefore change m_settings or damage files without affecting the others, but must change
    // the settings before it makes the window.
    frmwhoTest() {
        m_settings.Timing.Factor = 0;
        m_settings.ScreenHeight = 800;  // size class 2: a 1024 x 704 table
        m_settings.FullColor = true;
        m_settings.ProgramFolder = m_folder.Path();
        // From here on boxes raised through m_messages are answered with what SetNextAnswer
        // supplied and are recorded, which is what LastBox reads.
        m_messages.InstallTestAnswers();
        WriteCasinos();
    }

    // Returns void so that ASSERT can be used; a failure leaves this function only, and the
    // constructor carries on.
    void WriteCasinos() {
        RecordFile file;
        ASSERT_TRUE(
            file.Open(m_folder / "back3b.rle", CasinoRecord::kSize, RecordFile::OpenMode::CreateIfMissing));
        // The record number n serves as the casino number: choosing the Double Deck game, record 2
        // with 2 decks, must later store CasinoNumber 2 and Decks 2.
        const auto add = [&](int n, const char* title, const char* city, std::int16_t decks) {
            CasinoRecord casino;
            casino.CasinoTitle.Assign(title);
            casino.CasinoCity.Assign(city);
            casino.CasinoRuleFlags.bytes.fill('N');
            casino.CasinoDecks = decks;
            casino.LowLimit = 10;
            casino.HighLimit = 500;
            ASSERT_TRUE(file.Write(n, EncodeRecord(casino)));
        };
        add(1, "Silver Spur $5 Shoe", "Reno", 6);
        add(2, "Silver Spur Double Deck", "Reno", 2);
        add(3, "Harbor Club", "Atlantic Shore", 8);
    }

    std::unique_ptr<frmwho> Open(frmwho::Mode mode = frmwho::Mode::StartUp) {
        // Set before the window is made, because the mode decides which page it opens on.
        m_settings.SetupMode = mode;
        auto who = std::make_unique<frmwho>(m_state, m_players, m_log, m_notices, m_host, m_settings);
        who->show();
        if (mode == frmwho::Mode::StartUp) {
            // At start-up page 1 comes only once events are processed, so this waits for it. The
            // Expertise mode opens on page 3, and a wait for page 1 would run out.
            EXPECT_TRUE(QTest::qWaitFor([&] { return who->CurrentPage() == 1; }));
        }
        return who;
    }
    void TypeName(frmwho& who, const QString& name) {
        auto* names = Child<QLineEdit>(who, "optNames");
        // Selects the text already there so that typing replaces it and does not add to it.
        names->selectAll();
        QTest::keyClicks(names, name);
        // Makes sure the window has not altered the name during typing, before a button acts on
        // it.
        EXPECT_EQ(names->text(), name);
    }
    void Click(frmwho& who, const char* name) {
        QAbstractButton* button = Child<QAbstractButton>(who, name);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void SelectCasino(frmwho& who, const QString& title) {
        auto* tree = Child<QTreeWidget>(who, "SST4");
        // The games sit below other entries, hence the recursive search. The exact match keeps
        // apart titles that begin alike, such as the two Silver Spur games.
        const auto found = tree->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        tree->expandAll();
        tree->setCurrentItem(found.front());
    }
    // Closes the data base and the player file as the end of a run does.
    void EndRun() {
        m_database.Close();
        m_players.Close();
        // Drops everything known about the current player, so what the next window shows has to
        // come from the files. The folder goes with it and is put back on the next line. m_log is
        // not touched here.
        m_state = PlayerStartState{};
        m_state.DataFolder = m_folder.Path();
    }

    // The last box's text, with the title unless it is the notice box.
    std::string LastBox() const {
        const auto& shown = m_messages.ShownBoxes();
        // back() on an empty list is undefined; an empty string fails the caller's comparison
        // instead.
        if (shown.empty()) return {};
        const MessageBox::Shown& box = shown.back();
        // The notice box gives its bare text, such as "Select a casino game from the tree.", while
        // another gives "Confirm Remove: Are you sure you want to remove this name?".
        if (box.title == QStringLiteral("Message")) return box.text.toStdString();
        return box.title.toStdString() + ": " + box.text.toStdString();
    }

    // Has to stay above m_notices, which is built from it; members are initialised in the order
    // they are declared.
    MessageBox m_messages;
    Notices m_notices{m_messages};
    RecordingHost m_host;
    frmwho::Settings m_settings;
};

// The balloon buttons flip the program's one switch, all of them together, and save nothing.
TEST_F(frmwhoTest, BalloonButtonFlipsTheSharedSwitchWithoutSaving) {
    auto who = Open();
    // The parentheses are part of the object names and are escaped for that reason; the anchors
    // keep out names that merely contain this one.
    const QList<QToolButton*> balls =
        who->findChildren<QToolButton*>(QRegularExpression(QStringLiteral("^cmdball\\(\\d\\)$")));
    ASSERT_EQ(balls.size(), 4);  // one in each page footer
    const auto colours = [&](const QColor& expected) {
        for (QToolButton* ball : balls)
            EXPECT_EQ(ball->palette().color(QPalette::Button), expected);
    };
    colours(QColor(0, 0, 255));
    // Adding a player record would move this number on, so finding it unchanged at the end shows
    // that the clicks added none.
    const int written = m_players.NextPlayerNumber();

    // Only the first button is clicked, yet all four are checked, including those on pages not in
    // front.
    QTest::mouseClick(balls.front(), Qt::LeftButton);
    EXPECT_FALSE(m_host.Balloons().IsOn());
    // The stored option is the reverse of the switch: it is set while the balloons are off.
    EXPECT_TRUE(GetOption(m_state.Player, Opt::BalloonsOff));
    colours(QColor(192, 192, 192));

    QTest::mouseClick(balls.front(), Qt::LeftButton);
    EXPECT_TRUE(m_host.Balloons().IsOn());
    EXPECT_FALSE(GetOption(m_state.Player, Opt::BalloonsOff));
    colours(QColor(0, 0, 255));
    EXPECT_EQ(m_players.NextPlayerNumber(), written);
}

TEST_F(frmwhoTest, FirstStartNewUserWalksTheSetUpPagesAndASecondStartResumesTheMoney) {
    auto who = Open();
    EXPECT_EQ(Child<QLineEdit>(*who, "optNames")->text(), "Type Name Here");
    EXPECT_FALSE(Child<QPushButton>(*who, "cmdPlay")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(*who, "cmdRemove")->isEnabled());
    EXPECT_NE(Child<QLabel>(*who, "text1_3")->text().indexOf("first time"), -1);
    SaveScreenshot(*who, QStringLiteral("frmwho-1-first-use"));

    TypeName(*who, QStringLiteral("Alice"));
    Click(*who, "cmdNew");
    ASSERT_EQ(who->CurrentPage(), 2);
    // The first player gets number 2, not 1. The ReadPlayer(2, ...) calls here and in the remove
    // test rely on that.
    EXPECT_EQ(m_state.PlayerNumber, 2);
    EXPECT_EQ(m_host.introduced, (std::vector<int>{102}));
    auto* formats = Child<QTabWidget>(*who, "VTabN");
    for (int tab = 0; tab < formats->count(); ++tab) {
        formats->setCurrentIndex(tab);
        SaveScreenshot(*who, QStringLiteral("frmwho-2-format-tab%1").arg(tab));
    }
    // The loop above leaves the last tab in front, and the picture clicked next belongs to the
    // first.
    formats->setCurrentIndex(0);
    Click(*who, "tab1pic(9)");
    ASSERT_EQ(who->CurrentPage(), 3);
    // Positions count from zero. Choosing a format turns this one to N, a reset puts positions 0
    // and 1 back to Y, and the finished walk leaves NNYY.
    EXPECT_EQ(m_state.Player.NewPlayerFlags.At(1), 'N');
    SaveScreenshot(*who, QStringLiteral("frmwho-3-expertise"));

    Click(*who, "Command3D1_3");
    ASSERT_EQ(who->CurrentPage(), 4);
    PlayerRecord stored;
    // Read from the file and not from m_state, to show that the choices are saved on leaving the
    // expertise page, before a casino is known.
    ASSERT_TRUE(m_players.ReadPlayer(2, stored).Ok);
    EXPECT_EQ(stored.Expertise, 3);
    // The number in a picture's name is not the format it selects: tab1pic(9) gives 0 here, and
    // tab1pic(1) gives 4 in the test of small tables.
    EXPECT_EQ(stored.TableFormat, 0);
    Child<QTreeWidget>(*who, "SST4")->expandAll();
    SaveScreenshot(*who, QStringLiteral("frmwho-4-casino"));

    // Select without a game, then a map left without a choice: the page stays.
    Click(*who, "Command1");
    EXPECT_EQ(LastBox(), "Select a casino game from the tree.");
    Click(*who, "cmdMap(1)");
    EXPECT_EQ(m_host.mapsShown, 1);
    // 9999 means that no casino has been chosen yet; the selection below replaces it with 2.
    EXPECT_EQ(m_state.Player.CasinoNumber, 9999);
    ASSERT_TRUE(who->isVisible());

    SelectCasino(*who, QStringLiteral("Silver Spur Double Deck"));
    Click(*who, "Command1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !who->isVisible(); }));
    EXPECT_TRUE(who->PlayerStarted());
    EXPECT_FALSE(who->SetupCancelled());

    ASSERT_TRUE(m_players.ReadPlayer(2, stored).Ok);
    EXPECT_EQ(stored.CasinoNumber, 2);
    EXPECT_EQ(stored.Decks, 2);
    EXPECT_EQ(stored.NewPlayerFlags.Raw(), "NNYY");
    EXPECT_TRUE(GetOption(stored, 184));
    EXPECT_EQ(stored.SessionCounter, 1);
    EXPECT_EQ(m_state.Casino.CasinoName, "Silver Spur Double Deck");
    EXPECT_EQ(TableSizeOf(LayoutScaleOf(m_state.Player.SizeClass)).Width, 1024);
    EXPECT_EQ(LogCount("loguser = 2 AND logbj = 'N' AND currentmoney = 2000"), 1);

    // The program start then opens the session with its checkpoint row.
    ASSERT_TRUE(StartSessionLog(m_state.Player, m_state.PlayerNumber, {2026, 3, 14, 0, 0, 0}, m_log).Ok);
    EXPECT_EQ(LogCount("loguser = 2 AND logbj = 'C'"), 1);
    // Saves the player as the end of a session would, so that the session counter is still there
    // after EndRun clears the state.
    ASSERT_TRUE(SavePlayer(m_players, m_state.Player, m_state.PlayerNumber).Ok);
    LogRow hand;
    hand.loguser = 2;
    hand.logbj = 'N';
    // The row belongs to the session just opened and is the last one written for this player, so
    // the next start has to take its money from here.
    hand.logsession = m_state.Player.SessionCounter;
    // Money goes into the log doubled: 1375 is stored as 2750 and must come back as 1375 in the
    // second start.
    hand.currentmoney = DoubledMoney(Money::FromWhole(1375));
    ASSERT_TRUE(m_log.AppendRow(hand));
    EndRun();

    who = Open();
    EXPECT_EQ(Child<QLineEdit>(*who, "optNames")->text(), "Alice");
    EXPECT_TRUE(Child<QPushButton>(*who, "cmdPlay")->isEnabled());
    SaveScreenshot(*who, QStringLiteral("frmwho-1-players"));
    Click(*who, "cmdPlay");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !who->isVisible(); }));
    EXPECT_TRUE(who->PlayerStarted());
    EXPECT_EQ(m_state.Bankroll, Money::FromWhole(1375));
    EXPECT_EQ(m_state.Player.SessionCounter, 2);
    // The three rows are the opening one from set-up, the checkpoint and the hand added above.
    // Playing again must not have added another by this point.
    EXPECT_EQ(LogCount(), 3);
}

TEST_F(frmwhoTest, RemoveAsksResetReturnsToTheSetUpPagesAndWrongNamesAreRefused) {
    for (const char* name : {"Alice", "Bob"}) {
        FinishSetup(NewPlayer(name));
    }
    EndRun();
    auto who = Open();
    EXPECT_EQ(Child<QListWidget>(*who, "optNamesList")->count(), 2);

    TypeName(*who, QStringLiteral("Bob"));
    // Supplied before the click because the question is asked and answered while the click is
    // being handled.
    m_messages.SetNextAnswer(MessageBox::Answer::No);
    Click(*who, "cmdRemove");
    EXPECT_EQ(LastBox(), "Confirm Remove: Are you sure you want to remove this name?");
    EXPECT_EQ(m_messages.ShownBoxes().back().buttons, MessageBox::Buttons::YesNo);
    EXPECT_EQ(Child<QListWidget>(*who, "optNamesList")->count(), 2);
    m_messages.SetNextAnswer(MessageBox::Answer::Yes);
    Click(*who, "cmdRemove");
    EXPECT_EQ(Child<QListWidget>(*who, "optNamesList")->count(), 1);
    EXPECT_FALSE(m_players.FindPlayer("Bob"));

    // The removed name is typed in again, since the box accepts text that is not in the list; Play
    // then has to refuse it.
    TypeName(*who, QStringLiteral("Bob"));
    Click(*who, "cmdPlay");
    EXPECT_EQ(LastBox(), kNoPlayerMessage);
    EXPECT_TRUE(who->isVisible());
    TypeName(*who, QStringLiteral("Alice"));
    Click(*who, "cmdNew");
    EXPECT_EQ(LastBox(), "Please enter a new name");

    // Acts on Alice, whose name is still in the box after the refused attempt to add her again.
    Click(*who, "cmdReset");
    EXPECT_EQ(who->CurrentPage(), 2);
    PlayerRecord stored;
    // Alice was made first and so has number 2. The reset must reopen the set-up steps in her
    // record but keep her name.
    ASSERT_TRUE(m_players.ReadPlayer(2, stored).Ok);
    EXPECT_EQ(stored.NewPlayerFlags.At(0), 'Y');
    EXPECT_EQ(stored.NewPlayerFlags.At(1), 'Y');
    EXPECT_EQ(stored.PlayerName.Trimmed(), "Alice");

    // The title bar's close ends the program.
    who->close();
    EXPECT_TRUE(who->SetupCancelled());
    EXPECT_FALSE(who->PlayerStarted());
}

// Enter in Remove's question keeps the player: No is the answer it offers first.
TEST_F(frmwhoTest, EnterInTheRemoveQuestionKeepsThePlayer) {
    for (const char* name : {"Alice", "Bob"})
        FinishSetup(NewPlayer(name));
    EndRun();
    // A message box without test answers, so a real QMessageBox appears and its default button
    // decides the outcome. The window is made by hand because Open would pass it m_notices.
    MessageBox realBoxes;
    Notices notices{realBoxes};
    m_settings.SetupMode = frmwho::Mode::StartUp;
    frmwho who(m_state, m_players, m_log, notices, m_host, m_settings);
    who.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return who.CurrentPage() == 1; }));
    TypeName(who, QStringLiteral("Bob"));
    QString asked;
    QTimer answer;
    // The question runs its own event loop, and this timer fires inside it. It does nothing until
    // the box is on screen, and the filled title keeps it from pressing Enter twice.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || !asked.isEmpty()) return;
        asked = box->windowTitle();
        QWidget* focus = QApplication::focusWidget();
        // Sends Enter where a keyboard would, to the control in the box that has the focus, or to
        // the box itself if none has it.
        QTest::keyClick(focus != nullptr && box->isAncestorOf(focus) ? focus : box, Qt::Key_Return);
    });
    answer.start(20);
    // Click does not return until the question is answered, so it is queued to run from within the
    // wait below.
    QTimer::singleShot(0, &who, [&] { Click(who, "cmdRemove"); });
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !asked.isEmpty() && QApplication::activeModalWidget() == nullptr; }));
    answer.stop();
    EXPECT_EQ(asked, QStringLiteral("Confirm Remove"));
    EXPECT_EQ(Child<QListWidget>(who, "optNamesList")->count(), 2);
    EXPECT_TRUE(m_players.FindPlayer("Bob"));
}

// "Click Play or just hit Enter": Enter plays the chosen player whichever control has the focus.
TEST_F(frmwhoTest, EnterPlaysWhereverTheFocusIs) {
    for (const char* name : {"Alice", "Bob"})
        FinishSetup(NewPlayer(name));
    EndRun();
    for (const char* focus : {"optNames", "optNamesList", "cmdNew", "cmdRemove"}) {
        SCOPED_TRACE(focus);
        auto who = Open();
        TypeName(*who, QStringLiteral("Bob"));
        QWidget* control = Child<QWidget>(*who, focus);
        ASSERT_NE(control, nullptr);
        control->setFocus();
        // Enter on a focused button could press that button. The checks below show that Bob was
        // played instead, and the unchanged count of 2 that nobody was added or removed.
        QTest::keyClick(control, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return who->PlayerStarted(); })) << LastBox();
        EXPECT_EQ(m_state.Player.PlayerName.Trimmed(), "Bob");
        EXPECT_EQ(Child<QListWidget>(*who, "optNamesList")->count(), 2);
        // The next round needs a clean start, as this one has made Bob the current player.
        EndRun();
    }
}

TEST_F(frmwhoTest, TheFormatPageRefusesWhatTheTableSizeCannotShow) {
    m_settings.ScreenHeight = 480;  // 640 x 440 only
    auto who = Open();
    TypeName(*who, QStringLiteral("Carol"));
    Click(*who, "cmdNew");
    ASSERT_EQ(who->CurrentPage(), 2);
    Click(*who, "tab1pic(9)");
    // rfind with position 0 can only match at the very beginning, so this tests the start of the
    // message and leaves the rest open.
    EXPECT_EQ(LastBox().rfind("Ultra-Real modes are not valid", 0), 0U);
    Click(*who, "tab1pic(8)");
    EXPECT_EQ(LastBox().rfind("Error: Head-On mode is not valid", 0), 0U);
    EXPECT_EQ(who->CurrentPage(), 2);
    Click(*who, "tab1pic(1)");
    EXPECT_EQ(who->CurrentPage(), 3);
    EXPECT_EQ(m_state.Player.TableFormat, 4);
}

// A new player on a computer that can play sounds gets the sound effects switched on.
TEST_F(frmwhoTest, ANewPlayerHearsTheEffectsWhereTheComputerHasASoundDevice) {
    m_settings.SoundDevice = true;
    auto who = Open();
    TypeName(*who, QStringLiteral("Dora"));
    Click(*who, "cmdNew");
    ASSERT_EQ(who->CurrentPage(), 2);
    EXPECT_TRUE(GetOption(m_state.Player, Opt::SoundDevice));
    EXPECT_TRUE(GetOption(m_state.Player, Opt::SoundOn));
}

TEST_F(frmwhoTest, FromTheMenuOnlyTheExpertiseIsChosen) {
    const int alice = NewPlayer("Alice");
    FinishSetup(alice);
    // Coming from the menu supposes a running game, so Alice is made the current player first,
    // without User Setup.
    ASSERT_EQ(Start(PlayerStartMode::Play, "Alice").Outcome, PlayerStartOutcome::Ready);
    auto who = Open(frmwho::Mode::Expertise);
    EXPECT_EQ(who->CurrentPage(), 3);
    Click(*who, "Command3D1_1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !who->isVisible(); }));
    PlayerRecord stored;
    // The choice has to be in the file already, as no casino page follows in this mode to save it.
    ASSERT_TRUE(m_players.ReadPlayer(alice, stored).Ok);
    EXPECT_EQ(stored.Expertise, 1);
    EXPECT_TRUE(GetOption(stored, 172));
}

TEST_F(frmwhoTest, ADrillsOnlyFirstStartStops) {
    m_settings.DrillsOnly = true;
    m_settings.SetupMode = frmwho::Mode::StartUp;
    // Open would not do here: it waits for page 1, and this start ends before the player can
    // choose anything. exec() has to return by itself, with the window closed as rejected.
    frmwho who(m_state, m_players, m_log, m_notices, m_host, m_settings);
    EXPECT_EQ(who.exec(), QDialog::Rejected);
    EXPECT_TRUE(who.SetupCancelled());
    EXPECT_EQ(LastBox(), "You must initialize OV by entering OVBJ before you can use the drills.");
}

// A damaged player file from which no player could be read: nobody to play, reset or remove.
TEST_F(frmwhoTest, AnEmptyListAfterADamagedPlayerFileLeavesNothingToPlayResetOrRemove) {
    FinishSetup(NewPlayer("Alice"));
    // The player file must be closed before its bytes are replaced; the window then has to open
    // and read it afresh.
    EndRun();
    std::vector<std::uint8_t> garbage(2 * PlayerFile::kRecordLength);
    // A fixed seed gives the same garbage in every run, so a failure can be repeated. Only the top
    // byte of each step is used, as the low bits of such a generator repeat quickly, and unsigned
    // overflow simply wraps.
    std::uint32_t x = 91;
    for (auto& b : garbage)
        b = static_cast<std::uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
    m_folder.WriteFile("names.dat", garbage);
    m_messages.SetNextAnswer(MessageBox::Answer::Ok);
    auto who = Open();
    ASSERT_EQ(Child<QListWidget>(*who, "optNamesList")->count(), 0);
    for (const char* command : {"cmdPlay", "cmdReset", "cmdRemove"})
        EXPECT_FALSE(Child<QAbstractButton>(*who, command)->isEnabled()) << command;
    EXPECT_TRUE(Child<QAbstractButton>(*who, "cmdNew")->isEnabled());
}

// A log data base that is no data base: the player chooses a new log (the damaged file kept aside)
// or a session without logging, and reaches the table either way; or goes back to User Setup.
TEST_F(frmwhoTest, ADamagedLogOffersANewLogOrPlayWithoutLogging) {
    FinishSetup(NewPlayer("Alice"));
    EndRun();
    const std::vector<std::uint8_t> damaged = [] {
        std::vector<std::uint8_t> bytes(4096);
        std::uint32_t x = 57;
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
        return bytes;
    }();
    // SQLite keeps recent writes and its index to them in the -wal and -shm files. Left over from
    // the sound data base, they would no longer belong to the new contents, so they go first;
    // removing one that does not exist is not an error.
    const auto damage = [&] {
        for (const char* side : {"logo.mdb-wal", "logo.mdb-shm"})
            std::filesystem::remove(m_folder / side);
        m_folder.WriteFile("logo.mdb", damaged);
    };
    // Lists the logs set aside, by the start of their names. The -wal and -shm companions are left
    // out so that one damaged log counts once.
    const auto kept = [&] {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
            if (entry.path().filename().string().starts_with("logo.mdb.damaged-") &&
                !entry.path().filename().string().ends_with("-wal") &&
                !entry.path().filename().string().ends_with("-shm"))
                found.push_back(entry.path());
        return found;
    };

    // Back to User Setup: nothing changes.
    damage();
    // Two questions come one after the other, a new log and then play without logging; No to both
    // leads back to User Setup.
    m_messages.SetNextAnswer(MessageBox::Answer::No);
    m_messages.SetNextAnswer(MessageBox::Answer::No);
    auto who = Open();
    Click(*who, "cmdPlay");
    EXPECT_TRUE(who->isVisible());
    EXPECT_FALSE(who->PlayerStarted());
    EXPECT_NE(LastBox().find("The log data base could not be opened"), std::string::npos) << LastBox();
    EXPECT_EQ(m_folder.ReadFile("logo.mdb"), damaged);
    EXPECT_TRUE(kept().empty());
    // The window is destroyed before EndRun closes the files and replaces the state it works on.
    who.reset();
    EndRun();

    // Without logging: the table, and the damaged file left as it is.
    m_messages.SetNextAnswer(MessageBox::Answer::No);
    m_messages.SetNextAnswer(MessageBox::Answer::Yes);
    who = Open();
    Click(*who, "cmdPlay");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !who->isVisible(); }));
    EXPECT_TRUE(who->PlayerStarted());
    EXPECT_TRUE(m_log.IsOpen());
    // Without logging the log still reports itself open and accepts rows, so the rest of the
    // program needs no special case. The next check shows that nothing was written to the damaged
    // file.
    EXPECT_TRUE(m_log.AppendRow(LogRow{}));
    EXPECT_EQ(m_folder.ReadFile("logo.mdb"), damaged);
    EXPECT_TRUE(kept().empty());
    who.reset();
    EndRun();
    // EndRun leaves m_log as it is, still in its state without logging, so it has to be opened
    // again for the question to return.
    m_log.Open(m_folder.Path());  // a new run asks again

    // A new log: the damaged file is kept aside byte for byte and named; the new log takes rows.
    m_database.Close();
    // One answer is enough, since accepting a new log makes the second question unnecessary.
    m_messages.SetNextAnswer(MessageBox::Answer::Yes);
    who = Open();
    Click(*who, "cmdPlay");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !who->isVisible(); }));
    EXPECT_TRUE(who->PlayerStarted());
    const auto copies = kept();
    ASSERT_EQ(copies.size(), 1U);
    // Binary mode keeps line-end bytes from being translated on Windows, which would spoil the
    // byte-for-byte comparison.
    std::ifstream in(copies[0], std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}), damaged);
    EXPECT_NE(LastBox().find(copies[0].filename().string()), std::string::npos) << LastBox();
    // The count is valid only if the new file is a working data base that has a Log table.
    EXPECT_TRUE(Scalar("SELECT COUNT(*) FROM Log").isValid());
}

// The question as the player sees it, over User Setup.
TEST_F(frmwhoTest, ADamagedLogPicture) {
    FinishSetup(NewPlayer("Alice"));
    EndRun();
    m_folder.WriteFile("logo.mdb", std::vector<std::uint8_t>(4096, 0x5A));
    MessageBox realBoxes;
    Notices notices{realBoxes};
    m_settings.SetupMode = frmwho::Mode::StartUp;
    frmwho who(m_state, m_players, m_log, notices, m_host, m_settings);
    who.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return who.CurrentPage() == 1; }));
    int boxes = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        // Only the first box, the question, is pictured. It is a window of its own and so is
        // missing from the grab of User Setup, which is why it is painted onto the middle of that
        // picture.
        if (boxes++ == 0) {
            QImage picture = who.grab().toImage();
            QPainter painter(&picture);
            const QPixmap shown = box->grab();
            painter.drawPixmap((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2,
                               shown);
            painter.end();
            test::SaveImage(picture, QStringLiteral("shell/log-damaged"));
        }
        // Yes to the question, OK to the note that follows.
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::YesRole ||
                box->buttonRole(button) == QMessageBox::AcceptRole) {
                // Clicking closes the box, so the function returns at once and does not go on
                // through its buttons.
                button->click();
                return;
            }
    });
    answer.start(50);
    QTimer::singleShot(0, &who, [&] { Click(who, "cmdPlay"); });
    // Waits for both boxes as well as for the start of play, so the test also fails if the note
    // after the question does not appear. The limit is 30 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return who.PlayerStarted() && boxes >= 2; }, 30000));
    answer.stop();
}

}  // namespace
}  // namespace ovanta::testing
