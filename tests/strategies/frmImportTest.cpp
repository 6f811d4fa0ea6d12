/*
 * Drives the import dialog on a folder of older strategy files and checks the new file, the number
 * counter and the messages. WriteOlder makes its files from strategy 35, with one cell that the
 * import has to convert. One test follows a successful import through the button; the other calls
 * Import directly for an absent file, a short one and an unwritable target.
 */
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>

#include "DefineWizardFixture.h"
#include "strategies/frmImport.h"
#include "support/Screenshot.h"

namespace ovanta::test {
namespace {

class frmImportTest : public DefineWizardTest {
  protected:
    // An older version's strategy file in a folder of its own.
    void WriteOlder(const std::string& name, bool whole = true) {
        PlayStrategyRecord record = ReadStrategy(35);
        record.StrategyName.Assign("Older Count");
        record.SetVariantCell(2, kStoredSplit, 7, 7, 31204);  // older reversed index, threshold 4
        auto bytes = EncodeRecord(record);
        // Cuts the record so that it no longer holds a whole strategy, which the short-file
        // message depends on.
        if (!whole) bytes.resize(5000);
        m_source.WriteFile(name, bytes);
    }

    testing::TempFolder m_source;
};

TEST_F(frmImportTest, ImportWritesTheNextFreeNumberAndConverts) {
    WriteOlder("us12.BIN");  // found whatever its case
    // Makes 1501 the first number to try. The copy placed there pushes the import on to 1502, and
    // the saved counter has to follow to 1502 as well.
    m_game.Start.NamesHeader.LastUserStrategyNumber = 1500;
    CopyStrategy(35, 1501, "Taken");
    frmImport dialog(*m_define);
    EXPECT_EQ(Child<QLineEdit>(dialog, "Text1")->text(), QDir::homePath());
    // The blanks around the path must be dropped, or the folder would not be found.
    dialog.SetFolderText(QStringLiteral("  ") + QString::fromStdString(m_source.Path().string()) +
                         QStringLiteral(" "));
    dialog.SetStrategy(5);
    SaveScreenshot(dialog, QStringLiteral("strategies/import"));
    Click(dialog, "cmdImport");
    EXPECT_EQ(Messages().back(), QStringLiteral("Done"));
    EXPECT_EQ(dialog.ImportedNumber(), 1502);
    EXPECT_EQ(SavedCounter(), 1502);
    const PlayStrategyRecord imported = ReadStrategy(1502);
    EXPECT_EQ(imported.StrategyName.Trimmed(), "Older Count");
    // Gives -31796. A cell still holding 31204 would mean that the record was copied without being
    // converted.
    EXPECT_EQ(imported.VariantCell(2, kStoredSplit, 7, 7), 31204 - 63000);
    EXPECT_EQ(ReadStrategy(1501).StrategyName.Trimmed(), "Taken");
}

TEST_F(frmImportTest, MissingShortAndUnwritableImportsWriteNothing) {
    WriteOlder("US8.bin", false);
    WriteOlder("US9.bin");
    frmImport dialog(*m_define);
    dialog.SetFolderText(QString::fromStdString(m_source.Path().string()));
    // Choice 10 looks for US17.bin, which was not written; 1 then meets the short US8.bin and 2
    // the whole US9.bin.
    dialog.SetStrategy(10);
    dialog.Import();
    EXPECT_EQ(Messages().back(), QStringLiteral("Not found"));
    dialog.SetStrategy(1);
    dialog.Import();
    EXPECT_EQ(Messages().back(),
              QStringLiteral("The file US8.bin holds no whole strategy, so it cannot be imported."));
    // The new file's place is taken by a folder: the write fails and the counter stays.
    std::filesystem::create_directory(m_data / "USP1000.dat");
    dialog.SetStrategy(2);
    dialog.Import();
    EXPECT_TRUE(Messages().back().contains(QStringLiteral("cannot be written")));
    EXPECT_EQ(dialog.ImportedNumber(), 0);
    // An unchanged counter means the failed import has used up no number.
    EXPECT_EQ(m_game.Start.NamesHeader.LastUserStrategyNumber, 0);
}

}  // namespace
}  // namespace ovanta::test
