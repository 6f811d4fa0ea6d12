#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "DefineWizardFixture.h"
#include "reports/ReportBuilders.h"
#include "strategies/ModifyTablesModel.h"
#include "strategies/frmmodify.h"
#include "strategies/frmtabhn.h"
#include "support/Screenshot.h"

namespace ovanta::test {
namespace {

class frmmodifyTest : public DefineWizardTest {
  protected:
    // A wizard with a new advanced strategy (multiple deck, hits soft 17) made from High-Low.
    void MakeAdvanced(frmdefine& wizard) {
        CreateFrom(wizard, "31", QStringLiteral("Tables"));
        Child<QRadioButton>(wizard, "optcc(0)")->click();
        Child<QCheckBox>(wizard, "optx(200)")->setChecked(true);
        Child<QCheckBox>(wizard, "optx(6)")->setChecked(true);
    }
    static QPoint Centre(int row, int column) { return {TableButtonX(column) + 12, TableButtonY(row) + 12}; }
};

TEST_F(frmmodifyTest, ATableOpensTheEditViewTurnsGreenAndIsSaved) {
    frmdefine wizard(*m_define, DefineOpening{});
    wizard.show();
    MakeAdvanced(wizard);
    const IndexTableSet engineTables = m_game.Strategy.IndexTables;
    int windowMode = 0;
    int kindShown = -1;
    Answer<frmmodify>([&](frmmodify& dialog) {
        EXPECT_FALSE(dialog.SingleStrategyNoteShown());
        SaveScreenshot(dialog, QStringLiteral("strategies/modify-tables"));
        Answer<frmtabhn>([&](frmtabhn& window) {
            windowMode = window.WindowMode();
            kindShown = window.TableKindShown();
            window.PressCell(3, 2, Qt::LeftButton);  // the green action (hit) right after opening
            Click(window, "cmdexit");
        });
        const QPoint at = Centre(1, 3);  // soft hit/stand of multiple decks, soft 17 hit
        dialog.ReleaseAt(at.x(), at.y());
        Click(dialog, "cmdcancel");
    });
    wizard.DoFlip(QStringLiteral("Tables"));
    EXPECT_EQ(windowMode, -1);
    EXPECT_EQ(kindShown, kSoftStandKind);
    EXPECT_EQ(wizard.Status()[TableStatusIndex(3, 1)], kTableEdited);
    const PlayStrategyRecord saved = ReadStrategy(1000);
    EXPECT_EQ(saved.VariantEditState[TableStatusIndex(3, 1)], kTableEdited);
    EXPECT_EQ(saved.VariantCell(3, kStoredSoftStand, 2, 1), kNeverAct);  // green in a stand table: hit
    // The engine plays on with the tables it loaded.
    EXPECT_EQ(m_game.Strategy.IndexTables, engineTables);
    EXPECT_EQ(m_state.ModifyTableTab, 0);
}

// The table opened from Modify Tables prints under its own title.
TEST_F(frmmodifyTest, PrintFromTheOpenedTableNamesThatTable) {
    std::vector<ReportRequest> requests;
    m_services->Reports = [&requests](QWidget*, const ReportRequest& r) { requests.push_back(r); };
    frmdefine wizard(*m_define, DefineOpening{});
    MakeAdvanced(wizard);
    std::string title;
    Answer<frmmodify>([&](frmmodify& dialog) {
        Answer<frmtabhn>([&](frmtabhn& window) {
            Click(window, "cmdPrint");
            ASSERT_EQ(requests.size(), 1u);
            const ReportDocument doc = BuildReport(requests[0].Type, requests[0].Snapshot(), ReportContext{});
            for (const std::string& line : doc.Dump())
                if (line == "Paragraph Soft Hit/Stand" || line == "Paragraph Split") title = line;
            Click(window, "cmdexit");
        });
        const QPoint at = Centre(1, 3);  // soft hit/stand
        dialog.ReleaseAt(at.x(), at.y());
        Click(dialog, "cmdcancel");
    });
    wizard.DoFlip(QStringLiteral("Tables"));
    EXPECT_EQ(title, "Paragraph Soft Hit/Stand");
}

TEST_F(frmmodifyTest, CopyDeckSplitAndDeadButtons) {
    frmdefine wizard(*m_define, DefineOpening{});
    MakeAdvanced(wizard);
    wizard.DoFlip(QStringLiteral("Rules"));  // saves
    PlayStrategyRecord record = ReadStrategy(1000);
    record.SetVariantCell(1, kStoredSplit, 2, 2, 1234);  // tell the sources apart
    record.VariantDeckSplit = 0;
    TableStatus status = wizard.Status();
    frmmodify dialog(*m_define, record, status);
    EXPECT_EQ(dialog.DeckCaptionText(1), QStringLiteral("Mult."));
    // Every deck caption shows whole, "Single" over the first column too.
    dialog.show();
    for (int c = 0; c < 6; ++c) {
        const auto* caption =
            Child<QLabel>(dialog, QStringLiteral("lblDeck(%1)").arg(c).toLatin1().constData());
        EXPECT_GE(caption->x(), 0) << c;
        EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()) + 4) << c;
    }
    test::SaveScreenshot(dialog, QStringLiteral("strategies/modify-tables-captions"));

    // Copy into column 3 takes column 1; into column 2 the base tables.
    const QPoint copy3 = Centre(kCopyRow, 3);
    dialog.ReleaseAt(copy3.x(), copy3.y());
    EXPECT_EQ(record.VariantCell(3, kStoredSplit, 2, 2), 1234);
    const QPoint copy2 = Centre(kCopyRow, 2);
    dialog.ReleaseAt(copy2.x(), copy2.y());
    EXPECT_EQ(record.VariantCell(2, kStoredSplit, 2, 2), record.VariantCell(0, kStoredSplit, 2, 2));
    for (int r = 0; r <= 5; ++r)
        EXPECT_EQ(status[TableStatusIndex(3, r)], kTableCopied);

    // A dead button (no double after split) and the gap between buttons do nothing.
    const auto before = status;
    dialog.ReleaseAt(Centre(0, 4).x(), Centre(0, 4).y());
    dialog.ReleaseAt(TableButtonX(1) - 3, 12);
    EXPECT_EQ(status, before);

    Child<QRadioButton>(dialog, "opts(1)")->click();
    EXPECT_EQ(dialog.DeckCaptionText(0), QStringLiteral("1-2"));
    EXPECT_EQ(dialog.DeckCaptionText(5), QStringLiteral("4-8"));
    EXPECT_TRUE(dialog.SaveVariantTables());
    const PlayStrategyRecord saved = ReadStrategy(1000);
    EXPECT_EQ(saved.VariantDeckSplit, 1);
    EXPECT_EQ(saved.VariantCell(3, kStoredSplit, 2, 2), 1234);
    EXPECT_EQ(saved.VariantEditState[TableStatusIndex(3, 0)], kTableCopied);
}

// The last column's buttons answer along the whole row zone, out to x 911 of the box, when the
// dialog has its own width.
TEST_F(frmmodifyTest, TheLastColumnAnswersAlongItsRowZone) {
    frmdefine wizard(*m_define, DefineOpening{});
    MakeAdvanced(wizard);
    wizard.DoFlip(QStringLiteral("Rules"));  // saves
    PlayStrategyRecord record = ReadStrategy(1000);
    TableStatus status = wizard.Status();
    status[TableStatusIndex(6, kCopyRow)] = kVariantCopyable;
    frmmodify dialog(*m_define, record, status);
    dialog.show();
    auto* box = Child<QWidget>(dialog, "bigbox");
    ASSERT_EQ(box->width(), 912);
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(905, TableButtonY(kCopyRow) + 12));
    for (int r = 0; r <= 5; ++r)
        EXPECT_EQ(status[TableStatusIndex(6, r)], kTableCopied) << r;
}

TEST_F(frmmodifyTest, SingleStrategyNoteAndAFailedSave) {
    frmdefine wizard(*m_define, DefineOpening{});
    CreateFrom(wizard, "31", QStringLiteral("Single"));
    Child<QRadioButton>(wizard, "optcc(1)")->click();
    PlayStrategyRecord record = wizard.Record();
    TableStatus status = wizard.Status();
    frmmodify dialog(*m_define, record, status);
    EXPECT_TRUE(dialog.SingleStrategyNoteShown());
    // The file's place is taken by a folder: the save fails with a notice, the codes stay.
    std::filesystem::create_directory(m_data / "USP1000.dat");
    const QPoint copy = Centre(kCopyRow, 0);
    dialog.ReleaseAt(copy.x(), copy.y());  // Copy is dead in column 0
    EXPECT_FALSE(dialog.SaveVariantTables());
    EXPECT_TRUE(Messages().back().contains(QStringLiteral("USP1000.dat")));
}

}  // namespace
}  // namespace ovanta::test
