#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Journey.h"
#include "ProgramRun.h"
#include "SetupWalk.h"
#include "TableDeals.h"
#include "engine/ErrorTablesRecord.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerCompanionFiles.h"
#include "engine/PlayerFile.h"
#include "engine/TableSettings.h"
#include "play/PlayCheck.h"
#include "play/TablePlay.h"
#include "shell/ToolBands.h"
#include "shell/frmtableView.h"
#include "strategies/frmwarn.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

namespace input = test::SystemInput;

enum class Way { Key, Mouse };

// One journey: a hand dealt from a stacked shoe, played by key or by mouse, and what the play
// checker must have counted for it. Cards in dealing order: the user's first, the dealer's up
// card, the user's second, the hole card, then the cards drawn. Each step is typed (or clicked)
// at once, a person's 60 ms apart; '?' is always the key.
struct Journey {
    const char* Sentence;
    bool Correction;  // "Allow play correction"
    bool Rate;        // "Display error rate"
    std::vector<int> Cards;
    Way By;
    std::vector<std::string> Steps;
    int Decisions;
    int Errors;
    int ErrorTable;             // the errs.dat table (0..5) that takes the errors, -1 none
    const char* Lit = nullptr;  // the table button the explanation lights up, when one opens
    bool Picture = false;       // the table after the play is kept as a picture
    // While the checker's error display holds the play, the tool bar's Hit and Menu are clicked.
    bool ToolsInDisplay = false;
};

const Journey kJourneys[] = {
    {"A right stand by key counts one right decision",
     false,
     false,
     {10, 7, 9, 23},
     Way::Key,
     {"S"},
     1,
     0,
     -1},
    {"A wrong stand by mouse counts one error in the hard hit/stand table",
     false,
     false,
     {10, 7, 6, 23},
     Way::Mouse,
     {"S"},
     1,
     1,
     0},
    {"A wrong hit by key where Split was right counts one error in the split table",
     false,
     false,
     {8, 6, 21, 23, 5},
     Way::Key,
     {"H"},
     1,
     1,
     3},
    {"With the error rate shown a wrong stand by key takes the box below 100 %",
     false,
     true,
     {10, 7, 6, 23},
     Way::Key,
     {"S"},
     1,
     1,
     0,
     nullptr,
     true},
    {"A right stand by mouse with correction on counts two right decisions",
     true,
     false,
     {10, 7, 9, 23},
     Way::Mouse,
     {"S"},
     2,
     0,
     -1},
    {"A wrong stand by key held and corrected by a hit counts two decisions and one error",
     true,
     false,
     {10, 7, 6, 23, 5},
     Way::Key,
     {"S", "H"},
     2,
     1,
     0},
    {"A wrong stand by mouse held and confirmed counts two decisions and two errors",
     true,
     false,
     {10, 7, 6, 23},
     Way::Mouse,
     {"S", "S"},
     2,
     2,
     0},
    {"With the error rate shown a wrong stand by mouse held and corrected shows 50 %",
     true,
     true,
     {10, 7, 6, 23, 5},
     Way::Mouse,
     {"S", "H"},
     2,
     1,
     0},
    {"A held wrong hit where Split was right is explained on the split table and stays held",
     true,
     false,
     {8, 6, 21, 23, 5},
     Way::Key,
     {"H", "?", "H"},
     2,
     2,
     3,
     "cmdt(3)"},
    {"Hit and Menu clicked on the tool bar while a wrong stand's error shows neither hit nor open a menu",
     false,
     false,
     {10, 7, 6, 23, 5},
     Way::Mouse,
     {"S"},
     1,
     1,
     0,
     nullptr,
     false,
     true},
    {"A '?' typed while a confirmed wrong stand is checked opens nothing inside the play",
     true,
     false,
     {6, 7, 5, 23},
     Way::Key,
     {"S", "S?"},
     2,
     2,
     1},
};

// The program of a new player on the Ultra-Real table with the fastest speeds and no computer
// players, so that a stacked shoe reaches the user's hand; every input through the window system.
class AccuracyRun {
  public:
    AccuracyRun(const std::filesystem::path& data, const std::filesystem::path& lock)
        : m_run(data, lock, [](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Accuracy")); }) {}

    bool Start(const Journey& j) {
        if (!m_run.Start()) return false;
        PlayerRecord& p = Player();
        p.DealerSpeeds = {100, 100, 100, 100};
        p.PlayerSpeed = 2;
        // The run deals by its own key, after the stacked shoe: a dealer dealing by himself at the
        // end of the fastest betting time would race it on a slow machine.
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        p.Players = 0;
        p.BurnCards = 0;
        SetOption(p, Opt::BurnCardBeforeEachRound, false);
        SetOption(p, Opt::AllowPlayCorrection, j.Correction);
        SetOption(p, Opt::DisplayErrorRate, j.Rate);
        ApplyTableSettings(p, m_run.game.Start.Run);
        std::int16_t format = p.TableFormat;
        if (!SwitchTableFormat(format, m_run.game, m_run.services, m_run.table).empty()) return false;
        // Explanations are looked at and left by their Exit; each opening is noted.
        auto* watch = new QTimer(&m_run.table);
        QObject::connect(watch, &QTimer::timeout, watch, [this, tools = j.ToolsInDisplay] {
            AnswerExplanation();
            if (tools) ToolsInDisplay();
        });
        watch->start(5);
        m_run.Activate();
        return QTest::qWaitFor([this] { return Idle() && Table().Phase == RoundPhase::Betting; }, 20000);
    }

    // A bet of the minimum by its key, the shoe stacked, the deal by its key; true once the user
    // is to play.
    bool Deal(const std::vector<int>& cards) {
        TableModel& t = Table();
        // The person's keys go to the table, the window in front.
        m_run.table.activateWindow();
        if (!QTest::qWaitForWindowActive(&m_run.table))
            ADD_FAILURE() << "the table is not active: " << State();
        input::Type(QStringLiteral("B"));
        if (!QTest::qWaitFor([&] { return t.Bets(2, t.UserSpots.First) > Money(); }, 5000)) {
            ADD_FAILURE() << "no bet: " << State();
            return false;
        }
        test::StackNext(t, cards);
        input::Type(QStringLiteral("G"));
        if (QTest::qWaitFor([&] { return Idle() && t.UserToPlay && t.HandInProgress; }, 20000)) return true;
        ADD_FAILURE() << "no hand to play: " << State();
        return false;
    }

    std::string State() {
        const TableModel& t = Table();
        QWindow* focus = QGuiApplication::focusWindow();
        QWidget* modal = QApplication::activeModalWidget();
        return "phase " + std::to_string(static_cast<int>(t.Phase)) + ", in progress " +
               std::to_string(t.HandInProgress) + ", user to play " + std::to_string(t.UserToPlay) +
               ", waits " + std::to_string(m_run.services.TableWaits->Depth()) + ", focus " +
               (focus ? focus->objectName().toStdString() + "/" + focus->title().toStdString() : "none") +
               ", modal " + (modal ? modal->objectName().toStdString() : "none") + ", user hand " +
               std::to_string(t.UserSpots.First) + ", bet " +
               std::to_string(t.Bets(2, t.UserSpots.First).RoundedWhole()) + ", boxes shown " +
               std::to_string(m_run.services.Messages.ShownBoxes().size());
    }

    // One step: its first key pressed and held a person's 120 ms while the others are tapped (a
    // key after the first comes while the table still works on the first), or its buttons
    // clicked. A quick tap of one key is the key-repeat guard's matter, not this one's.
    void Play(const std::string& keys, Way way) {
        const std::uint32_t epoch = Table().RoundEpoch;
        if (way == Way::Key || keys == "?") {
            // Keys go to the window in front: the table again once a dialog has closed, as a window
            // manager gives it back.
            m_run.table.activateWindow();
            if (!QTest::qWaitForWindowActive(&m_run.table)) ADD_FAILURE() << "the table is not active";
            const input::Stroke first = input::StrokeOf(QChar(keys.front()));
            input::Press(first.Key, first.Modifiers, first.Text);
            for (std::size_t i = 1; i < keys.size(); ++i)
                input::Tap(QChar(keys[i]));
            input::Settle(120);
            input::Release(first.Key, first.Modifiers, first.Text);
        } else {
            for (const char key : keys) {
                const char* tool = key == 'H' ? "cmdhit" : key == 'S' ? "cmdstand" : "cmdsplit";
                QToolBar* bar = m_run.table.Tools().ControlsBar();
                QWidget* button = bar->widgetForAction(m_run.table.Tools().Tool("Controls", tool));
                ASSERT_NE(button, nullptr) << tool;
                input::Click(*button, button->rect().center());
            }
        }
        input::Settle(60);
        // The checker's display and the hand's cards run in the program's waits.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return Idle() && m_explanationClosed &&
                       ((Table().UserToPlay && Table().HandInProgress) || Table().RoundEpoch != epoch ||
                        Table().Phase == RoundPhase::Betting);
            },
            20000))
            << "after " << keys << ": " << State();
    }

    // Waits for the round to end and the next bets to be taken.
    bool RoundOver() {
        return QTest::qWaitFor([this] { return Idle() && Table().Phase == RoundPhase::Betting; }, 30000);
    }

    PlayerRecord& Player() { return m_run.game.Player(); }
    TableModel& Table() { return m_run.game.Table; }
    const PlayCheckTallies& Tallies() const { return m_run.game.WorkingTallies; }
    const PlayCheckState& Check() { return m_run.program.Play().CheckState(); }
    test::WholeProgram& Run() { return m_run; }

    int Explanations() const { return m_explanations; }
    bool ToolsClickedInDisplay() const { return m_toolsClicked; }
    bool MenuOpenedInDisplay() const { return m_menuInDisplay; }
    bool ExplainedInsideAPlay() const { return m_insideAPlay; }
    const std::vector<std::string>& ExplanationLines() const { return m_lines; }
    const std::string& LitButton() const { return m_lit; }

    // What the play-accuracy box and the Errors panel show.
    QString Box(int panel = 0) const {
        const TableControls& c = frmtableProbe::Controls(m_run.table);
        return (panel == 0 ? c.pnlerr : c.PnlErrB)->text();
    }
    // The Errors panel of the bottom bar, as resting the pointer on "Errors" shows it: each row's
    // figure by its label.
    std::map<QString, QString> ErrorsPanel() {
        m_run.table.View().ShowPeekPanel(2);
        QTableWidget* grid = frmtableProbe::Peeks(m_run.table).GN[2];
        std::map<QString, QString> rows;
        for (int row = 0; row < grid->rowCount(); ++row) {
            const QTableWidgetItem* label = grid->item(row, 0);
            const QTableWidgetItem* value = grid->item(row, 1);
            if (label != nullptr && value != nullptr) rows[label->text().trimmed()] = value->text().trimmed();
        }
        frmtableProbe::Peeks(m_run.table).HideAll();
        return rows;
    }

    ErrorTablesRecord SavedErrorTables() {
        ErrorTablesRecord saved;
        EXPECT_TRUE(
            CompanionFiles::ReadErrorTables(m_run.services.DataFolder, m_run.game.PlayerNumber(), saved).Ok);
        return saved;
    }
    PlayerRecord SavedPlayer() {
        PlayerRecord saved;
        EXPECT_TRUE(m_run.services.Players.ReadPlayer(m_run.game.PlayerNumber(), saved).Ok);
        return saved;
    }
    std::optional<LogRow> LastLogRow() {
        std::optional<LogRow> row;
        EXPECT_TRUE(m_run.services.Database.LastRowOfUser(
            static_cast<std::int16_t>(m_run.game.PlayerNumber()), LogStore::RowKind::NotCheckpoint, row));
        return row;
    }

  private:
    bool Idle() {
        return m_run.services.TableWaits->Depth() == 0 && QApplication::activeModalWidget() == nullptr &&
               !m_run.table.ViewAdapter().FlyingStack().ChipsMoving;
    }

    void AnswerExplanation() {
        auto* warn = qobject_cast<frmwarn*>(QApplication::activeModalWidget());
        if (warn == nullptr || !warn->isVisible() || warn == m_lastWarn) return;
        m_lastWarn = warn;
        ++m_explanations;
        m_insideAPlay = m_insideAPlay || m_run.services.TableWaits->Depth() > 0;
        m_lines.clear();
        for (const char* name : {"Act2", "act1"})
            if (auto* line = warn->findChild<QLabel*>(QString::fromLatin1(name)))
                m_lines.push_back(line->text().toStdString());
        for (int kind = 0; kind < 7; ++kind) {
            auto* button = warn->findChild<QPushButton*>(QStringLiteral("cmdt(%1)").arg(kind));
            if (button != nullptr && button->styleSheet().contains(QStringLiteral("red")))
                m_lit = button->objectName().toStdString();
        }
        test::SaveScreenshot(*warn, QStringLiteral("journeys/accuracy-explanation"));
        m_explanationClosed = false;
        QTimer::singleShot(50, warn, [this, warn] {
            if (auto* exit = warn->findChild<QPushButton*>(QStringLiteral("cmdExit")))
                input::Click(*exit, exit->rect().center());
            m_explanationClosed = true;
        });
    }

    // Once the checker's error display is up, the tool bar's Hit and Menu clicked, Alt+M typed and
    // the pointer taken to the table's top edge, as a person does. The display ignores them: a menu
    // or the pop-in menu band up after them (they may be handled as the display ends) is noted.
    void ToolsInDisplay() {
        ToolBands& tools = m_run.table.Tools();
        if (m_toolsClicked) {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                m_menuInDisplay = true;
                popup->close();
            }
            if (tools.PopInBand()->isVisible()) {
                m_menuInDisplay = true;
                tools.ShowMenuBand(false);
            }
        }
        if (!Check().CheckerPause || m_toolsClicked) return;
        m_toolsClicked = true;
        for (const char* name : {"cmdhit", "Menu"}) {
            QWidget* button = tools.ControlsBar()->widgetForAction(tools.Tool("Controls", name));
            if (button == nullptr || !button->isVisible()) {
                ADD_FAILURE() << "no " << name << " on the tool bar";
                continue;
            }
            input::Click(*button, button->rect().center());
        }
        input::TapKey(Qt::Key_M, Qt::AltModifier);
        QWidget& canvas = m_run.table.frmtableX();
        input::MouseMove(canvas, QPoint(canvas.width() / 2, 40));
        input::MouseMove(canvas, QPoint(canvas.width() / 2, 1));
    }

    test::WholeProgram m_run;
    bool m_toolsClicked = false;
    bool m_menuInDisplay = false;
    QPointer<frmwarn> m_lastWarn;
    int m_explanations = 0;
    bool m_insideAPlay = false;
    bool m_explanationClosed = true;
    std::vector<std::string> m_lines;
    std::string m_lit;
};

int TableSum(const ErrorTablesRecord& tables, int table) {
    const auto first = tables.Tables.begin() + table * 100;
    return std::accumulate(first, first + 100, 0);
}

void PrintTo(const Journey& j, std::ostream* os) {
    *os << j.Sentence;
}

class AccuracyJourneyTest : public test::ProgramTest, public ::testing::WithParamInterface<Journey> {};

// "100%" before the first decision, as the boxes and the Errors panel show it.
QString PercentText(std::int32_t decisions, std::int32_t errors) {
    const std::optional<std::int16_t> percent = PlayAccuracyPercent(decisions, errors);
    return percent ? QStringLiteral("%1%").arg(*percent) : QStringLiteral("100%");
}

TEST_P(AccuracyJourneyTest, TheBoxesTheErrorsPanelTheLogAndTheErrorTablesAgree) {
    const Journey& j = GetParam();
    AccuracyRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start(j));
    ASSERT_TRUE(run.Deal(j.Cards));
    const TableModel& t = run.Table();
    const int user = t.UserSpots.First;
    ASSERT_EQ(t.HandCardValues[static_cast<std::size_t>(10 * user)], std::min(j.Cards[0], 10));
    ASSERT_EQ(t.HandCardValues[0], std::min(j.Cards[1], 10));
    const ErrorTablesRecord before = run.SavedErrorTables();
    // A stand below twelve is an odd play: the person confirms it when the stand is carried out.
    const bool oddStand = std::min(j.Cards[0], 10) + std::min(j.Cards[2], 10) < 12;

    for (const std::string& step : j.Steps) {
        if (oddStand && &step == &j.Steps.back())
            run.Run().services.Messages.SetNextAnswer(MessageBox::Answer::Yes);
        run.Play(step, j.By);
        // After every decision the figures agree: the boxes show the model's (with the rate off
        // the play box is emptied after an error, never left at a figure of its own), the Errors
        // panel shows them, and the player's record holds them for the next start.
        const PlayCheckTallies& tallies = run.Tallies();
        const auto& totals = tallies.SessionTotals;
        const QString play = PercentText(totals[0], totals[1]);
        const QString bet = PercentText(totals[2], totals[3]);
        for (const auto& [box, model] : {std::pair{run.Box(0), play}, std::pair{run.Box(1), bet}}) {
            if (j.Rate)
                EXPECT_EQ(box, model) << "after " << step;
            else
                EXPECT_TRUE(box.isEmpty() || box == model) << box.toStdString() << " after " << step;
        }
        std::map<QString, QString> panel = run.ErrorsPanel();
        EXPECT_EQ(panel[QStringLiteral("Play Correct")], play) << "after " << step;
        EXPECT_EQ(panel[QStringLiteral("Play Errors")], QString::number(totals[1])) << "after " << step;
        const char* categories[] = {"Surrender Errors", "Split Errors",    "Soft DD Errors",
                                    "Hard DD Errors",   "Soft H/S Errors", "Hard H/S Errors"};
        for (std::size_t category = 1; category <= 6; ++category)
            EXPECT_EQ(panel[QString::fromLatin1(categories[category - 1])],
                      QString::number(tallies.SessionTallies[category][1]))
                << categories[category - 1] << " after " << step;
        const PlayerRecord saved = run.SavedPlayer();
        EXPECT_EQ(saved.DecisionTallies.Totals, totals) << "after " << step;
        if (j.Picture) {
            test::SaveScreenshot(run.Run().table, QStringLiteral("journeys/accuracy-after-error"));
        }
    }
    if (j.ToolsInDisplay) {
        EXPECT_TRUE(run.ToolsClickedInDisplay());
        EXPECT_FALSE(run.MenuOpenedInDisplay());
        EXPECT_EQ(t.HandCardValues[static_cast<std::size_t>(10 * user + 2)], 0)
            << "the tool bar's Hit drew a card";
    }
    EXPECT_EQ(run.Explanations(), j.Lit != nullptr ? 1 : 0);
    if (j.Lit != nullptr) {
        EXPECT_EQ(run.LitButton(), j.Lit);
        ASSERT_FALSE(run.ExplanationLines().empty());
        EXPECT_EQ(run.ExplanationLines().front(), "Your Action: Hit");
    }
    EXPECT_FALSE(run.ExplainedInsideAPlay());
    ASSERT_TRUE(run.RoundOver()) << run.State();

    // The checker's counts for the hand, its errors in the error table the Errors panel names,
    // and the Log row of the hand with the accuracy the box shows.
    const PlayCheckTallies& tallies = run.Tallies();
    EXPECT_EQ(tallies.SessionTotals[0], j.Decisions);
    EXPECT_EQ(tallies.SessionTotals[1], j.Errors);
    const ErrorTablesRecord after = run.SavedErrorTables();
    for (int table = 0; table < 6; ++table)
        EXPECT_EQ(TableSum(after, table) - TableSum(before, table), table == j.ErrorTable ? j.Errors : 0)
            << "errs.dat table " << table;
    const std::optional<LogRow> row = run.LastLogRow();
    ASSERT_TRUE(row.has_value());
    const std::int16_t percent =
        PlayAccuracyPercent(tallies.SessionTotals[0], tallies.SessionTotals[1]).value_or(100);
    EXPECT_EQ(row->LogErrArray[0].value_or(0), static_cast<char>(percent));
    for (std::size_t category = 1; category <= 6; ++category) {
        const auto& tally = tallies.SessionTallies[category];
        const int share = tally[0] == 0 ? 0 : (tally[1] * 100 + tally[0] / 2) / tally[0];
        EXPECT_EQ(static_cast<unsigned char>(row->LogErrArray[category].value_or(0)), share)
            << "category " << category;
    }
}

std::string JourneyName(const ::testing::TestParamInfo<Journey>& param) {
    return test::SentenceTestName(param.param.Sentence);
}

INSTANTIATE_TEST_SUITE_P(Journeys, AccuracyJourneyTest, ::testing::ValuesIn(kJourneys), JourneyName);

}  // namespace
}  // namespace ovanta
