/*
 * Sets up a test with a strategy file in the data folder and drives the wizard through its own
 * controls. SetUp builds on the playing set-up fixture, then adds the wizard's host. CreateFrom
 * and OpenStrategy flip to a page, pick a tree node and start it; Type and Cell then work on the
 * grids, and ReadStrategy and SavedCounter read back what reached the disk.
 */
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QTableWidget>

#include "PlayingSetupFixture.h"
#include "engine/NamesHeaderRecord.h"
#include "strategies/ProgramDefineHost.h"
#include "strategies/frmdefine.h"
#include "support/StarterData.h"

namespace ovanta::test {

// The strategy windows' fixture with Complete High-Low (31) and the wizard's host.
class DefineWizardTest : public PlayingSetupTest {
  protected:
    void SetUp() override {
        // The base must run first, because the data folder, game and services used below come from
        // it.
        PlayingSetupTest::SetUp();
        std::filesystem::copy_file(test::StarterDataFolder() / "USP31.dat", m_data / "USP31.dat");
        m_game.Player().TransitionsOff = -1;  // pages change at once
        m_define = std::make_unique<ProgramDefineHost>(m_game, *m_services, *m_host);
    }

    PlayStrategyRecord ReadStrategy(int number) {
        PlayStrategyRecord record;
        std::string error;
        EXPECT_TRUE(ReadPlayStrategy(m_data.Path(), number, record, error)) << error;
        return record;
    }
    std::int32_t SavedCounter() {
        NamesHeaderRecord header;
        EXPECT_TRUE(m_services->Players.ReadHeader(header).Ok);
        return header.LastUserStrategyNumber;
    }
    // New strategy `name` based on the tree node `key`.
    static void CreateFrom(frmdefine& wizard, const char* key, const QString& name) {
        // The page is flipped before the key is selected. A failed ASSERT leaves this helper but
        // not the calling test.
        wizard.DoFlip(QStringLiteral("new"));
        ASSERT_TRUE(wizard.SelectKey(QString::fromLatin1(key))) << key;
        Child<QLineEdit>(wizard, "optname")->setText(name);
        wizard.InitClicked();
    }
    static void OpenStrategy(frmdefine& wizard, const char* key) {
        wizard.DoFlip(QStringLiteral("open"));
        ASSERT_TRUE(wizard.SelectKey(QString::fromLatin1(key))) << key;
        wizard.InitClicked();
    }
    // Types into a grid cell as the user does: the cell's check runs.
    static void Type(frmdefine& wizard, const char* grid, int row, int column, const QString& text) {
        auto* table = Child<QTableWidget>(wizard, grid);
        table->item(row, column)->setText(text);
    }
    static QString Cell(frmdefine& wizard, const char* grid, int row, int column) {
        return Child<QTableWidget>(wizard, grid)->item(row, column)->text();
    }

    // Declared in the derived class, so it is destroyed before the base members it was built from.
    std::unique_ptr<ProgramDefineHost> m_define;
};

}  // namespace ovanta::test
