/*
 * Drives three casino dialogs as a person would: the data base search, the limits window and the
 * city maps. Each test composes the program, starts a table, queues its steps on an ExitDriver,
 * starts the driver and only then emits the tool signal that opens the dialog. The steps find
 * controls through InModal in whichever modal window is active at that moment, and collect what
 * they see in locals of the test. Once the emit returns, the test checks that the driver is done
 * without a fault and compares those locals with the expected data.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "ExitDriver.h"
#include "ProgramRun.h"
#include "casinos/CasinoFileScan.h"
#include "casinos/frmmaps.h"
#include "casinos/frmsearch.h"
#include "casinos/frmselect.h"
#include "engine/CasinoRules.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "table_input/TableDialogs.h"

namespace ovanta {
namespace {

namespace Input = test::SystemInput;
using test::ExitDriver;

// The control of that name in the active modal window.
template <class T = QWidget>
ExitDriver::Find InModal(const char* name) {
    // The lookup happens when the finder is called, not when it is made, so a step can be queued
    // before its window exists. The lambda keeps the bare pointer, so the name must outlive the
    // finder: literals do, a temporary buffer only within the same expression.
    return [name]() -> QWidget* {
        QWidget* modal = QApplication::activeModalWidget();
        return modal ? modal->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    };
}

// A click on the row of `list` whose text starts with `text`; false while there is none.
bool ClickRow(QWidget* found, const QString& text) {
    // The cast gives null both for a null widget and for one that is not a list, so a control not
    // found yet counts as "no such row".
    auto* list = qobject_cast<QListWidget*>(found);
    if (list == nullptr) return false;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->text().startsWith(text)) continue;
        // Scroll first: the row's rectangle is taken afterwards, and for a row scrolled out of
        // sight it would lie outside the viewport, where a click misses it.
        list->scrollToItem(list->item(i));
        // Item rectangles are in the viewport's coordinates, not the list's own, so the click goes
        // to the viewport.
        Input::Click(*list->viewport(), list->visualItemRect(list->item(i)).center());
        return true;
    }
    return false;
}

// The rows' texts up to the first " @ ", so "Name @ Place" gives "Name"; a text without the
// separator is kept whole. A null widget or one that is no list gives an empty result, which a
// waiting step reads as "nothing yet".
QStringList Rows(QWidget* found) {
    QStringList rows;
    if (auto* list = qobject_cast<QListWidget*>(found))
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text().section(QStringLiteral(" @ "), 0, 0);
    return rows;
}

using CasinoWindowsRun = test::ProgramTest;

// Search Casino Data Base from the menu: the region "Colorado" finds both of the starter data's
// Colorado casinos; Exit leaves it.
TEST_F(CasinoWindowsRun, SearchByColoradoFindsBothColoradoCasinos) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Casino Searcher"));
    ASSERT_TRUE(run.StartTable());
    QStringList found;
    ExitDriver driver;
    driver.Await("Search", [] { return qobject_cast<frmsearch*>(QApplication::activeModalWidget()); })
        .Until("a click on Colorado",
               [] { return ClickRow(InModal("Combo1")(), QStringLiteral("Colorado")); })
        .Click("Search", InModal("cmdSearch"))
        .Until("results", [] { return !Rows(InModal("Combo2")()).isEmpty(); })
        .Then("the picture",
              [&found] {
                  // The rows must be copied while the search window is still the active modal one;
                  // after Exit, InModal would no longer find the list.
                  found = Rows(InModal("Combo2")());
                  test::SaveScreenshot(*QApplication::activeModalWidget(),
                                       QStringLiteral("casinos/search-colorado"));
              })
        .Click("Exit", InModal("cmdExit"));
    // The driver has to run before the signal is emitted: the checks directly after the emit
    // expect the steps finished and the dialog gone.
    driver.Start();
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"),
                                         QStringLiteral("search casino data base"));
    EXPECT_EQ(driver.Fault(), "");
    EXPECT_TRUE(driver.Done());
    // The comparison covers the order of the rows as well as their names.
    EXPECT_EQ(found, (QStringList{QStringLiteral("Lucky Pine Lodge"), QStringLiteral("Gold Vein Hall")}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Marina Gateway's limits (10 to 3000) leave some of the five presets empty: the Limits window
// shows them disabled, not as buttons that do nothing; a preset with limits is chosen by a click.
TEST_F(CasinoWindowsRun, EmptyLimitPresetsAreDisabled) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Limit Setter"));
    ASSERT_TRUE(run.StartTable());
    PlayerRecord& player = run.game.Player();
    // The limits are fitted before the window opens, and player is a reference into the running
    // game, so the window and the checks below see the same presets.
    FitTableLimits(10, 3000, player);
    int empty = 0, shown = 0, chosen = -1;
    ExitDriver driver;
    driver
        .Await("Set Table Limits", [] { return qobject_cast<frmlimits*>(QApplication::activeModalWidget()); })
        .Then("the presets",
              [&] {
                  // An ASSERT in this lambda ends only the lambda, not the test; the steps after
                  // it belong to the driver.
                  for (int i = 0; i < 5; ++i) {
                      QWidget* preset =
                          InModal(QStringLiteral("optlimits(%1)").arg(i).toLatin1().constData())();
                      ASSERT_NE(preset, nullptr);
                      // Preset i is judged by entry 2 * i of the limits, so preset 3 looks at
                      // entry 6; zero or less there means the preset is empty.
                      const bool blank = player.TableLimits[2 * i] <= 0;
                      empty += blank ? 1 : 0;
                      shown += preset->isVisible() ? 1 : 0;
                      EXPECT_EQ(preset->isEnabled(), !blank) << i;
                      // Later presets overwrite earlier ones, so this ends as the highest index
                      // with limits. If presets 0 to 2 had limits and 3 and 4 were empty, it would
                      // be 2.
                      if (!blank) chosen = i;
                  }
                  test::SaveScreenshot(*QApplication::activeModalWidget(),
                                       QStringLiteral("casinos/limits-marina"));
              })
        .Click("the last preset with limits", [&]() -> QWidget* {
            // The control is looked up when the step runs, because chosen is still -1 while the
            // steps are queued. The finder is called in the same expression that builds its name,
            // as the Latin-1 buffer is gone once the expression ends.
            return chosen < 0 ? nullptr
                              : InModal(QStringLiteral("optlimits(%1)").arg(chosen).toLatin1().constData())();
        });
    driver.Start();
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("limits"));
    EXPECT_EQ(driver.Fault(), "");
    EXPECT_TRUE(driver.Done());
    // Without at least one empty preset the check for disabled buttons would prove nothing.
    EXPECT_GT(empty, 0);
    // Empty presets are disabled but stay visible, so all five count as shown.
    EXPECT_EQ(shown, 5);
    // The click stores the preset's zero-based index, the same number as in the control's name.
    EXPECT_EQ(player.LimitChoice, chosen);
}

// City Maps from the menu: Harvest Moon Casino on the Strip map has a namesake in Tunica; OK offers
// both in the table selection, whose Exit leaves the map, and Cancel the table.
TEST_F(CasinoWindowsRun, TheStripMapOffersANamesakeInAnotherRegion) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Map Reader"));
    ASSERT_TRUE(run.StartTable());
    // Kept for the end: leaving both windows without a choice must not move the player to another
    // casino.
    const std::int16_t casinoBefore = run.game.Player().CasinoNumber;
    std::vector<std::int16_t> listed;
    ExitDriver driver;
    driver.Await("City Maps", [] { return qobject_cast<frmmaps*>(QApplication::activeModalWidget()); })
        .Until("a click on Harvest Moon",
               [] { return ClickRow(InModal("combo2")(), QStringLiteral("Harvest Moon Casino")); })
        .Click("OK", InModal("cmdOK"))
        .Await("Select Table", [] { return qobject_cast<frmselect*>(QApplication::activeModalWidget()); })
        .Then("the rows",
              [&listed] {
                  // Only the record numbers are kept, since the window is closed by the next step;
                  // the cities are looked up from the casino file afterwards.
                  auto* select = qobject_cast<frmselect*>(QApplication::activeModalWidget());
                  for (const SelectRow& row : select->Rows())
                      listed.push_back(row.RecordNumber);
                  test::SaveScreenshot(*select, QStringLiteral("casinos/select-harvest-moon"));
              })
        .Click("Exit", InModal("cmdExit"))
        .Await("City Maps again", [] { return qobject_cast<frmmaps*>(QApplication::activeModalWidget()); })
        .Click("Cancel", InModal("Command1"));
    driver.Start();
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("city maps"));
    EXPECT_EQ(driver.Fault(), "");
    EXPECT_TRUE(driver.Done());
    const std::vector<CasinoRecord> records = ScanCasinoFile(m_data, run.game.Start.Casino).Records;
    // Record numbers count from 1 and the vector from 0, so record 1 is element 0. With at(), a
    // number of 0 or one past the end throws and fails the test instead of reading a wrong
    // element.
    std::vector<std::string> places;
    for (const std::int16_t n : listed)
        places.push_back(records.at(static_cast<std::size_t>(n - 1)).CasinoCity.Trimmed());
    EXPECT_EQ(places, (std::vector<std::string>{"Las Vegas, Nevada", "Tunica, Mississippi"}));
    EXPECT_EQ(run.game.Player().CasinoNumber, casinoBefore);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace ovanta
