#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "ProgramRun.h"
#include "journal/frmJAdd.h"
#include "journal/frmJournal.h"
#include "platform/JournalDatabase.h"
#include "shell/TableTools.h"
#include "support/SystemInput.h"

namespace ovanta {
namespace {

namespace SI = test::SystemInput;
using JournalEntryRun = test::ProgramTest;

// The journal's entry dialog opened from the table, the casino typed into its cell and Enter
// pressed to end the typing, then Enter again with no cell being edited: nothing is stored by
// Enter; the Add button's click stores the session once.
TEST_F(JournalEntryRun, EnterStoresNothingAndAddStoresOnce) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Jo"));
    ASSERT_TRUE(run.StartTable());
    int storedByEnter = -1;
    int storedByAdd = -1;
    frmJournal* journal = nullptr;
    const auto rows = [&journal] {
        std::vector<JournalRow> all;
        EXPECT_TRUE(journal->Database().AllRows(all));
        return static_cast<int>(all.size());
    };
    // Each window acted on once it is the active modal one, between events, as a person acts.
    QTimer poll;
    poll.setInterval(50);
    bool addOpened = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* add = qobject_cast<frmJAdd*>(modal); add != nullptr && add->isVisible()) {
            poll.stop();
            auto* grid = add->findChild<QTableWidget*>(QStringLiteral("G1"));
            ASSERT_NE(grid, nullptr);
            // Casino is field 3, its row the fourth.
            SI::Click(*grid->viewport(), grid->visualRect(grid->model()->index(3, 1)).center());
            SI::Type(QStringLiteral("Main St"));
            SI::Tap('\r');
            SI::Settle(200);
            // The first Enter ended the typing: the cell holds the casino.
            EXPECT_EQ(add->Value(3), QStringLiteral("Main St"));
            SI::Tap('\r');
            SI::Settle(300);
            storedByEnter = rows();
            auto* button = add->findChild<QPushButton*>(QStringLiteral("cmdAdd"));
            SI::Click(*button, button->rect().center());
            SI::Settle(300);
            storedByAdd = rows();
            add->reject();
            poll.start();
            return;
        }
        auto* shown = qobject_cast<frmJournal*>(modal);
        if (shown == nullptr || !shown->isVisible()) return;
        journal = shown;
        if (storedByAdd >= 0 || addOpened) {
            if (storedByAdd >= 0) journal->reject();
            return;
        }
        addOpened = true;
        auto* band = journal->findChild<QToolBar*>(QStringLiteral("Band1"));
        ASSERT_NE(band, nullptr);
        QWidget* tool = band->widgetForAction(band->findChild<QAction*>(QStringLiteral("Add")));
        ASSERT_NE(tool, nullptr);
        SI::Click(*tool, tool->rect().center());
    });
    poll.start();
    run.services.Tools.Open(QStringLiteral("ovjournal"), TableToolContext{run.table, run.game, run.services});
    poll.stop();
    EXPECT_EQ(storedByEnter, 0) << "Enter stored the session";
    EXPECT_EQ(storedByAdd, 1);
}

}  // namespace
}  // namespace ovanta
