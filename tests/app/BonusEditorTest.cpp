/*
 * Edits bonus rows through the real dialog's widgets, leaves it by its exit button, then reads the
 * player's bonuses back from a temporary folder. The dialog works on the caller's BonusRecord, so
 * the test compares that record with the stored copy as well as checking single cells. A second,
 * smaller test looks at the tool names under which the table finds the dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "engine/PlayerCompanionFiles.h"
#include "play/frmBonus.h"
#include "round/CustomBonus.h"
#include "shell/TableTools.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// A row edited as a user would and saved by E&xit: the record's set and bonuses.dat hold the rows;
// a "Pays" text that is no number keeps its old amount; the other set is left alone.
TEST(BonusEditor, EditsARowAndSavesItOnExit) {
    testing::TempFolder folder;
    BonusRecord record;
    // The set comes first and the row last: this is set 0, row 1, and the next line marks row 0 of
    // set 1, which the dialog is not given to edit.
    SetBonusAmount(record, 0, BonusColumn::Pays, 1, 4);
    SetBonusFlag(record, 1, BonusColumn::On, 0, true);
    frmBonus::Settings settings;
    settings.DataFolder = folder.Path();
    settings.PlayerNumber = 3;
    settings.BonusSet = 0;
    // The callback writes here by reference, so the string is declared before the dialog and
    // outlives it.
    std::string writeError;
    settings.ReportWriteError = [&](const std::string& m) { writeError = m; };
    frmBonus dialog(record, settings);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.Pays(1)->text(), QStringLiteral("4"));

    QTest::mouseClick(dialog.Flag(0, BonusColumn::On), Qt::LeftButton);
    dialog.Selection(0, BonusColumn::Cards)->setCurrentText(QStringLiteral(">2"));
    dialog.Selection(0, BonusColumn::Exact1)->setCurrentText(QStringLiteral("X"));
    dialog.Selection(0, BonusColumn::Dealer)->setCurrentText(QStringLiteral("A"));
    QTest::mouseClick(dialog.Flag(0, BonusColumn::Win), Qt::LeftButton);
    // The field is emptied first because typed keys are added to the text already there.
    dialog.Pays(0)->setText(QString());
    QTest::keyClicks(dialog.Pays(0), QStringLiteral("3"));
    dialog.Dollars(0)->setText(QString());
    QTest::keyClicks(dialog.Dollars(0), QStringLiteral("5"));
    // Row 1 started with 4, and that 4 is what must come back from the file.
    dialog.Pays(1)->setText(QStringLiteral("lots"));
    QApplication::processEvents();
    test::SaveScreenshot(dialog, QStringLiteral("round/frmbonus"));
    QTest::mouseClick(dialog.ExitButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(writeError, "");

    BonusRecord stored;
    // The player number has to be the 3 given in the settings, or other rows would be read.
    ASSERT_TRUE(CompanionFiles::ReadBonuses(folder.Path(), 3, stored).Ok);
    EXPECT_EQ(stored, record);
    EXPECT_TRUE(BonusFlag(stored, 0, BonusColumn::On, 0));
    EXPECT_TRUE(BonusFlag(stored, 0, BonusColumn::Win, 0));
    // Split was never clicked, so it shows that the clicks on On and Win did not spill into
    // another column.
    EXPECT_FALSE(BonusFlag(stored, 0, BonusColumn::Split, 0));
    // Choices are stored as numbers, not as their text: here ">2" is 7, "X" is 14 and "A" is 1.
    EXPECT_EQ(BonusSelection(stored, 0, BonusColumn::Cards, 0), 7);  // ">2"
    EXPECT_EQ(BonusSelection(stored, 0, BonusColumn::Exact1, 0), 14);
    EXPECT_EQ(BonusSelection(stored, 0, BonusColumn::Dealer, 0), 1);
    EXPECT_EQ(BonusAmount(stored, 0, BonusColumn::Pays, 0), 3);
    EXPECT_EQ(BonusAmount(stored, 0, BonusColumn::Dollars, 0), 5);
    EXPECT_EQ(BonusAmount(stored, 0, BonusColumn::Pays, 1), 4);
    EXPECT_TRUE(BonusFlag(stored, 1, BonusColumn::On, 0));
}

// One call has to enter both names into an empty TableTools; only their presence is checked, and
// no dialog opens.
TEST(BonusEditor, TheTableOpensItUnderBothToolNames) {
    TableTools tools;
    RegisterBonusTools(tools);
    EXPECT_TRUE(tools.Has(QStringLiteral("normal bonuses")));
    EXPECT_TRUE(tools.Has(QStringLiteral("spanish 21 bonuses")));
}

}  // namespace
}  // namespace ovanta
