/*
 * Shows a strategy's count tags, starting counts and insurance settings in four read-only grids
 * and a row of radio buttons. The constructor builds the widgets empty and fixes the grid sizes;
 * Fill then takes the strings from MakeInsuranceCounts and writes them cell by cell. In each grid
 * row 0 is the title, row 1 the headings, and the values start at row 2. Qt's parent ownership
 * deletes the widgets, so the member arrays are plain pointers.
 */
#include "strategies/InsuranceCountsPanel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "strategies/InsuranceCounts.h"

namespace ovanta {

namespace {

QString Qs(const std::string& text) {
    return QString::fromStdString(text);
}

QTableWidget* CountGrid(const QString& name, int rows, int columns, const QString& title, QWidget* parent) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setSpan(0, 0, 1, columns);
    grid->setItem(0, 0, new QTableWidgetItem(title));
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->verticalHeader()->setDefaultSectionSize(20);
    // Three rows give 64 pixels and four give 84; the 20 must match the section size set above.
    grid->setFixedHeight(rows * 20 + 4);
    return grid;
}

void SetCountCell(QTableWidget* grid, int row, int column, const std::string& text) {
    // The grid takes ownership of the item and deletes the one it replaces, so a cell can be
    // filled repeatedly.
    auto* item = new QTableWidgetItem(Qs(text));
    item->setTextAlignment(Qt::AlignCenter);
    grid->setItem(row, column, item);
}

}  // namespace

InsuranceCountsPanel::InsuranceCountsPanel(bool twoTagTables, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Panel3D1"));
    auto* panel = new QVBoxLayout(this);
    // Title, ranks and tags take three rows, the second tag table a fourth. Column 0 is kept for
    // the "Red" and "Black" labels, hence 11 columns for ten ranks.
    const int tagRows = twoTagTables ? 4 : 3;
    m_countGrids[0] =
        CountGrid(QStringLiteral("G10"), tagRows, 11, QStringLiteral("Card Point Values"), this);
    m_countGrids[1] = CountGrid(QStringLiteral("G11"), 3, 8, QStringLiteral("Starting Count by Decks"), this);
    m_countGrids[2] = CountGrid(QStringLiteral("G12"), 3, 8, QStringLiteral("Insurance Decks Table"), this);
    m_countGrids[3] = CountGrid(QStringLiteral("G13"), 3, 10, QStringLiteral("Insurance Hands Table"), this);
    for (QTableWidget* grid : m_countGrids)
        panel->addWidget(grid);
    auto* rule = new QGroupBox(QStringLiteral("Insurance Rule"), this);
    auto* rules = new QHBoxLayout(rule);
    const QStringList captions = {QStringLiteral("Never Insure"), QStringLiteral("Red Seven Rule"),
                                  QStringLiteral("Use Insurance Decks Table"),
                                  QStringLiteral("Use Insurance Hand Table")};
    for (int i = 0; i < 4; ++i) {
        m_opti[static_cast<std::size_t>(i)] = new QRadioButton(captions[i], rule);
        m_opti[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("opti(%1)").arg(i));
        rules->addWidget(m_opti[static_cast<std::size_t>(i)]);
    }
    panel->addWidget(rule);
}

void InsuranceCountsPanel::Fill(PlayStrategyRecord& record) {
    FillStartCounts(record);
    const InsuranceCountsView v = MakeInsuranceCounts(record);
    QTableWidget* tags = m_countGrids[0];
    for (int i = 0; i < 10; ++i) {
        SetCountCell(tags, 1, i + 1, v.Ranks[static_cast<std::size_t>(i)]);
        SetCountCell(tags, 2, i + 1, v.Tags[static_cast<std::size_t>(i)]);
        // Row 3 exists only if the panel was built with twoTagTables, so that argument has to
        // match the record's SeparateColourTags.
        if (v.TwoTagTables) SetCountCell(tags, 3, i + 1, v.SecondTags[static_cast<std::size_t>(i)]);
    }
    if (v.TwoTagTables) {
        SetCountCell(tags, 2, 0, "Red");
        SetCountCell(tags, 3, 0, "Black");
    }
    for (int d = 0; d < 8; ++d) {
        SetCountCell(m_countGrids[1], 1, d, std::to_string(d + 1));
        SetCountCell(m_countGrids[1], 2, d, v.StartCounts[static_cast<std::size_t>(d)]);
        SetCountCell(m_countGrids[2], 1, d, std::to_string(d + 1));
        SetCountCell(m_countGrids[2], 2, d, v.InsuranceByDecks[static_cast<std::size_t>(d)]);
    }
    for (int h = 0; h < 10; ++h) {
        // Entries 1 to 8 are headed 13 to 20, as 12 + h; the first and last have their own
        // captions.
        SetCountCell(m_countGrids[3], 1, h, h == 0 ? "<13" : h == 9 ? "BJ" : std::to_string(12 + h));
        SetCountCell(m_countGrids[3], 2, h, v.InsuranceByHand[static_cast<std::size_t>(h)]);
    }
    for (int i = 0; i < 4; ++i) {
        // Only the rule in force stays enabled, so the user cannot pick another. Qt ignores
        // unchecking the checked button of an exclusive group, but checking the new one unchecks
        // it, so the loop ends right in either direction.
        m_opti[static_cast<std::size_t>(i)]->setEnabled(i == v.InsuranceRuleOption);
        m_opti[static_cast<std::size_t>(i)]->setChecked(i == v.InsuranceRuleOption);
    }
}

}  // namespace ovanta
