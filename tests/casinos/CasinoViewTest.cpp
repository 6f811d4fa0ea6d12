/*
 * Checks the casino data base window with a real grid, from the file on disk to the cells on
 * screen. The fixture writes the file, the window is built on its folder and shown, and the rows
 * arrive only later from the event loop, so a test must wait for Filled before it reads the table.
 * The tests cover the wait panel and its progress, sorting and spans, moving columns, a file of
 * 5000 records, and the flag icons.
 */
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTableView>
#include <QTest>

#include "casinos/CasinoFlags.h"
#include "casinos/CasinoGridTable.h"
#include "casinos/CasinoWindowFixture.h"
#include "casinos/frmflex1.h"
#include "platform/ProgramFolder.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

using test::Casino;

class CasinoView : public test::CasinoWindowFixture {
  protected:
    // Reads the texts through the model, from top to bottom, so the result shows the current sort
    // order and the current place of the columns.
    QStringList Column(frmflex1& view, int column) {
        QStringList texts;
        for (int r = 0; r < view.Table().rowCount(); ++r)
            texts << view.Table().index(r, column).data().toString();
        return texts;
    }
    // Shown as the tool shows it: the grid fills once the window is up.
    static void Open(frmflex1& view) {
        view.show();
        EXPECT_TRUE(QTest::qWaitFor([&view] { return view.Filled(); }));
    }
};

TEST_F(CasinoView, StarterFileFillsSortedWithFlagsAndSpans) {
    // The fixture's constructor has already written a small back3b.rle here, so the copy must be
    // allowed to overwrite it.
    std::filesystem::copy_file(ProgramFolder::StarterData(ProgramFolder::Locate()) / "back3b.rle",
                               m_folder.Path() / "back3b.rle",
                               std::filesystem::copy_options::overwrite_existing);
    const CasinoFileScan scan = ScanCasinoFile(m_folder.Path(), m_state.Casino);
    // Counts the records whose title starts with neither a blank nor a zero byte. The others are
    // deleted or empty and get no row, so this is the row count expected further down.
    int named = 0;
    for (const CasinoRecord& r : scan.Records)
        named += r.CasinoTitle.At(0) != ' ' && r.CasinoTitle.At(0) != '\0' ? 1 : 0;
    frmflex1 view(Chain(), m_folder.Path());
    view.resize(1200, 700);
    // Until the first fill the wait panel covers the window, its bar counting the rows.
    auto* wait = view.findChild<QLabel*>(QStringLiteral("Panel3D1"));
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->text(), QStringLiteral("Please wait for Casino Data Base to be loaded and formatted"));
    std::vector<int> steps;
    // Connected before the window is shown, so that the very first step of the bar is caught.
    QObject::connect(view.findChild<QProgressBar*>(QStringLiteral("flood1")), &QProgressBar::valueChanged,
                     [&steps](int value) { steps.push_back(value); });
    view.show();
    EXPECT_TRUE(wait->isVisible());
    EXPECT_EQ(wait->geometry(), view.rect());
    // show() returns with the table still empty. The panel checks above depend on this: once
    // events are processed, the fill may hide it.
    EXPECT_EQ(view.Table().rowCount(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&view] { return view.Filled(); }));
    EXPECT_FALSE(wait->isVisible());
    // Every tenth row: 10 rows is 1 %, 20 rows 2 %.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0], 1);
    EXPECT_EQ(steps[1], 2);
    EXPECT_EQ(view.windowTitle(), "Casino Ovanta - Casino Data Base View");
    // Every rule set the starter data holds has its row; none is lost to the first size.
    EXPECT_EQ(view.Table().rowCount(), named);
    const QStringList places = Column(view, 0);
    QStringList sorted = places;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(places, sorted);
    EXPECT_FALSE(view.Table().index(0, 0).data(Qt::DecorationRole).isNull());
    // Neighbouring rows with the same place are merged into one cell in the first column, so the
    // first cell covers several rows.
    EXPECT_GT(view.Grid().rowSpan(0, 0), 1);
    test::SaveScreenshot(view, "casinos/db-view");
}

TEST_F(CasinoView, HeaderDragMovesTheColumnAndSorts) {
    WriteCasinos({Casino("Zeta", "Reno, NV", 'g', 5000), Casino("Alpha", "Paris, France", 'x', 7000),
                  Casino(" Deleted", "Elko, NV")});
    frmflex1 view(Chain(), m_folder.Path());
    Open(view);
    ASSERT_EQ(view.Table().rowCount(), 2);
    EXPECT_EQ(Column(view, 0), (QStringList{"France", "NV"}));
    EXPECT_EQ(view.Table().index(0, 7).data().toString(), "No info");
    // Class 'x' has no colour, and the model then gives no background at all rather than a white
    // one.
    EXPECT_FALSE(view.Table().index(0, 7).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(view.Table().index(1, 7).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 255, 0));

    QHeaderView* header = view.Grid().horizontalHeader();
    header->moveSection(6, 0);  // as a drag of "Tables" onto the first column
    EXPECT_EQ(view.Table().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Tables");
    // The window answers a drag by reordering the table's own columns and putting the header
    // section back, so a section's visual and logical positions stay the same.
    EXPECT_EQ(header->visualIndex(6), 6);
    // "Name" started as column 2; moving "Tables" to the front pushed it to 3.
    view.MoveColumn(3, 0);  // "Name" first
    EXPECT_EQ(view.Table().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Name");
    EXPECT_EQ(Column(view, 0), (QStringList{"Alpha", "Zeta"}));
}

TEST_F(CasinoView, FiveThousandRecords) {
    std::vector<CasinoRecord> records;
    // Every third record lies in the USA and the others in NV, so NV must fill the top of the
    // sorted grid and USA the end. The 97 names repeat, yet each record keeps its own row.
    for (int k = 0; k < 5000; ++k)
        records.push_back(Casino("Casino " + std::to_string(k % 97),
                                 k % 3 == 0 ? "Joliet, IL, USA" : "Reno, NV", "gbuvx1m"[k % 7],
                                 static_cast<std::int16_t>((k % 9) * 1000)));
    WriteCasinos(records);
    frmflex1 view(Chain(), m_folder.Path());
    Open(view);
    EXPECT_EQ(view.Table().rowCount(), 5000);
    EXPECT_EQ(view.Table().index(0, 0).data().toString(), "NV");
    EXPECT_EQ(view.Table().index(4999, 0).data().toString(), "USA");
}

TEST(CasinoFlagIcons, EveryFlagIsDrawn) {
    for (int flag = 1; flag <= 23; ++flag) {
        const QImage image = CasinoFlagIcon(flag).toImage();
        ASSERT_EQ(image.size(), QSize(32, 32)) << flag;
        // A pixel of 0 is fully transparent, so this asks that something was painted in the middle
        // of the icon.
        EXPECT_NE(image.pixel(16, 16), 0U) << flag;
    }
    // Flag 0, which CasinoFlag gives for an unknown place, has no icon, and neither has a number
    // past the last flag.
    EXPECT_TRUE(CasinoFlagIcon(0).isNull());
    EXPECT_TRUE(CasinoFlagIcon(24).isNull());
}

}  // namespace
}  // namespace ovanta
