/*
 * Builds the wizard's pages for counts, insurance, type, groups and side-count cards, and moves
 * their values between the widgets and the strategy record. Data travels in a DefinePageValues:
 * FillPages makes one from the record and ShowPageValues puts it into the widgets, while SavePages
 * collects one through PageValues, stores it in the record and writes the user strategy to disk.
 * Typed cells go through CellEdited, which m_fillingCells keeps quiet while code writes. The table
 * codes in m_status follow the Affecting Options boxes. All five pages must be built before values
 * are shown or collected, because both steps touch widgets on each page.
 */
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "strategies/DefineFiles.h"
#include "strategies/DefineHost.h"
#include "strategies/StrategyHost.h"
#include "strategies/frmdefine.h"

namespace ovanta {

namespace {

QString Qs(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* PageText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("WizTxt"));
    label->setWordWrap(true);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMargin(6);
    return label;
}

// A grid with a merged title row over `titleFrom`..last column; only value cells take typing.
// The grid as high as its rows, so that none is cut off.
void FitRows(QTableWidget* grid) {
    // The header length is the sum of the row heights, and the frame takes its width at the top
    // and again at the bottom. This must run again when the number of rows changes, as in
    // SetColourRows, because the scroll bars are off and a row below the edge could not be
    // reached.
    grid->setFixedHeight(grid->verticalHeader()->length() + 2 * grid->frameWidth());
}

// Gives each cell an item at once, so that MarkLabel and SetCell can use grid->item() without a
// null check. Callers connect itemChanged after their labels are in place, so building a page runs
// no cell check.
QTableWidget* Grid(const char* name, int rows, int columns, const QString& title, int titleFrom,
                   QWidget* parent) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->verticalHeader()->setDefaultSectionSize(24);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            grid->setItem(r, c, item);
        }
    // Only row 0 is merged. With 11 columns and titleFrom 1 the title covers columns 1 to 10 and
    // leaves column 0 to the row labels.
    grid->setSpan(0, titleFrom, 1, columns - titleFrom);
    grid->item(0, titleFrom)->setText(title);
    FitRows(grid);
    return grid;
}

void MarkLabel(QTableWidget* grid, int row, int column, const QString& text) {
    QTableWidgetItem* item = grid->item(row, column);
    item->setText(text);
    // Enabled alone means neither editable nor selectable. CellEdited tests the editable flag to
    // tell labels from values, so a label has to pass through here.
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(grid->palette().button());
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
}

void MarkLabelRow(QTableWidget* grid, int row) {
    // The text is read back and set again, so the title that Grid wrote stays while the row takes
    // the label look.
    for (int c = 0; c < grid->columnCount(); ++c)
        MarkLabel(grid, row, c, grid->item(row, c)->text());
}

}  // namespace

QWidget* frmdefine::BuildCountsPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        PageText(QStringLiteral(
                     "Most counts start at zero. Use the grid below to enter starting counts for unbalanced "
                     "strategies. The bottom grid is used for the point count values. Click on Half point "
                     "support if there are fractional count values."),
                 page));
    // Row 0 is the title, row 1 the deck numbers and row 2 the values, so column c belongs to c +
    // 1 decks. PageValues and ShowPageValues count on the values being in row 2.
    m_startCounts = Grid("G11", 3, 8, QStringLiteral("Starting Count by Decks"), 0, page);
    MarkLabelRow(m_startCounts, 0);
    for (int c = 0; c < 8; ++c)
        MarkLabel(m_startCounts, 1, c, QString::number(c + 1));
    layout->addWidget(m_startCounts);

    // Column 0 holds the row labels, so a card in column c is element c - 1 of the page values:
    // the ace is column 1 and element 0, the ten is column 10 and element 9. Row 2 holds the red
    // or common values, row 3 the black ones.
    m_tags = Grid("G10", 4, 11, QStringLiteral("Card Point Values"), 1, page);
    MarkLabelRow(m_tags, 0);
    for (int c = 1; c <= 10; ++c)
        MarkLabel(m_tags, 1, c, c == 1 ? QStringLiteral("A") : QString::number(c));
    MarkLabel(m_tags, 1, 0, QString());
    MarkLabel(m_tags, 2, 0, QString());
    MarkLabel(m_tags, 3, 0, QStringLiteral("Black"));
    // The other columns keep the stretch mode from Grid, so the cards share whatever width the
    // label column leaves.
    m_tags->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(m_tags);

    auto* row = new QHBoxLayout;
    auto* divisor = new QGroupBox(QStringLiteral("True Count Divisor"), page);
    auto* divisorLayout = new QVBoxLayout(divisor);
    // Listed in display order, but each number is the stored divisor value and the place in
    // m_divisor. "Quarter decks remaining" is third on the page yet sits in m_divisor[3], so
    // choosing it makes PageValues return Divisor 3.
    const std::pair<int, const char*> divisors[] = {{1, "Full decks remaining"},
                                                    {0, "Half decks remaining"},
                                                    {3, "Quarter decks remaining"},
                                                    {2, "No Adjustment"}};
    for (const auto& [index, caption] : divisors) {
        auto* option = new QRadioButton(QString::fromLatin1(caption), divisor);
        option->setObjectName(QStringLiteral("optd(%1)").arg(index));
        m_divisor[static_cast<std::size_t>(index)] = option;
        divisorLayout->addWidget(option);
    }
    row->addWidget(divisor);
    auto* options = new QGroupBox(QStringLiteral("Options"), page);
    auto* optionsLayout = new QVBoxLayout(options);
    m_halves = new QCheckBox(QStringLiteral("Half point support"), options);
    m_halves->setObjectName(QStringLiteral("optHalves"));
    m_colours = new QCheckBox(QStringLiteral("Separate Red/Black Values"), options);
    m_colours->setObjectName(QStringLiteral("optRB"));
    optionsLayout->addWidget(m_halves);
    optionsLayout->addWidget(m_colours);
    optionsLayout->addStretch();
    row->addWidget(options);
    layout->addLayout(row);
    layout->addStretch();

    // The toggled signal also fires when code changes a box, not only on a user's click. That is
    // why ShowPageValues blocks this one while it fills the page.
    connect(m_halves, &QCheckBox::toggled, this, &frmdefine::HalvesClicked);
    connect(m_colours, &QCheckBox::toggled, this, &frmdefine::SetColourRows);
    // Connected last, after the labels above are written, so those writes never reach CellEdited.
    for (QTableWidget* grid : {m_startCounts, m_tags})
        connect(grid, &QTableWidget::itemChanged, this,
                [this, grid](QTableWidgetItem* item) { CellEdited(grid, item); });
    return page;
}

QWidget* frmdefine::BuildInsurePage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(PageText(
        QStringLiteral(
            "Normally, your insurance count value will be set according to the number of decks. Enter "
            "the values in the grid below. For complex insurance cover, you can use the bottom grid "
            "to vary the insurance count according to your hand."),
        page));
    m_insureDecks = Grid("G12", 3, 8, QStringLiteral("Insurance Decks Table"), 0, page);
    MarkLabelRow(m_insureDecks, 0);
    for (int c = 0; c < 8; ++c)
        MarkLabel(m_insureDecks, 1, c, QString::number(c + 1));
    layout->addWidget(m_insureDecks);
    // Column 0 stands for hands below 13 and column 9 for BJ. Between them the caption is c + 12,
    // so columns 1 to 8 read 13 to 20.
    m_insureHands = Grid("G13", 3, 10, QStringLiteral("Insurance Hands Table"), 0, page);
    MarkLabelRow(m_insureHands, 0);
    for (int c = 0; c < 10; ++c)
        MarkLabel(m_insureHands, 1, c,
                  c == 0   ? QStringLiteral("<13")
                  : c == 9 ? QStringLiteral("BJ")
                           : QString::number(c + 12));
    layout->addWidget(m_insureHands);
    auto* rule = new QGroupBox(QStringLiteral("Insurance Rule"), page);
    auto* ruleLayout = new QVBoxLayout(rule);
    // The order is the numbering of InsuranceChoice: PageValues casts the button's index straight
    // to that type, and InsuranceRuleClicked counts on 2 and 3 being the two table rules.
    const char* captions[] = {"Never Insure", "Red Seven Rule", "Use Insurance Decks Table",
                              "Use Insurance Hand Table"};
    for (std::size_t i = 0; i < 4; ++i) {
        m_insureRule[i] = new QRadioButton(QString::fromLatin1(captions[i]), rule);
        m_insureRule[i]->setObjectName(QStringLiteral("opti(%1)").arg(i));
        ruleLayout->addWidget(m_insureRule[i]);
        // A change of rule fires this twice, once for the button going off and once for the one
        // coming on. The handler only reads the current state, so the second call leaves the right
        // grid enabled.
        connect(m_insureRule[i], &QRadioButton::toggled, this, &frmdefine::InsuranceRuleClicked);
    }
    layout->addWidget(rule);
    layout->addStretch();
    for (QTableWidget* grid : {m_insureDecks, m_insureHands})
        connect(grid, &QTableWidget::itemChanged, this,
                [this, grid](QTableWidgetItem* item) { CellEdited(grid, item); });
    return page;
}

QWidget* frmdefine::BuildTypePage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        PageText(QStringLiteral(
                     "A Single Strategy has one set of index tables. A simulation only requires one set of "
                     "tables. However, if you wish to run different sims with different rules, you may want "
                     "to add tables for the different rules. In this case, select Advanced and click on the "
                     "options that require extra tables."),
                 page));
    auto* row = new QHBoxLayout;
    auto* type = new QVBoxLayout;
    m_single = new QRadioButton(QStringLiteral("&Single"), page);
    m_single->setObjectName(QStringLiteral("optcc(1)"));
    m_advanced = new QRadioButton(QStringLiteral("&Advanced"), page);
    m_advanced->setObjectName(QStringLiteral("optcc(0)"));
    type->addWidget(m_single);
    type->addWidget(m_advanced);
    type->addStretch();
    row->addLayout(type);
    auto* affecting = new QGroupBox(QStringLiteral("Affecting Options"), page);
    auto* affectingLayout = new QVBoxLayout(affecting);
    // The position in this list, not the number in the object name, decides what a box means.
    // ShowPageValues, PageValues and RebuildTableStatus all take 0 to 3 as double after split,
    // multiple deck, hit soft 17 and no hole card.
    const std::pair<const char*, const char*> boxes[] = {{"optx(0)", "Double down after split"},
                                                         {"optx(200)", "Multiple deck"},
                                                         {"optx(6)", "Dealer hits soft 17"},
                                                         {"optx(23)", "European no hole card"}};
    for (std::size_t i = 0; i < 4; ++i) {
        m_affecting[i] = new QCheckBox(QString::fromLatin1(boxes[i].second), affecting);
        m_affecting[i]->setObjectName(QString::fromLatin1(boxes[i].first));
        affectingLayout->addWidget(m_affecting[i]);
        connect(m_affecting[i], &QCheckBox::toggled, this, &frmdefine::RebuildTableStatus);
    }
    row->addWidget(affecting, 1);
    layout->addLayout(row);
    layout->addStretch();
    // These use clicked, which setChecked does not emit, so SetStrategyType can set both buttons
    // without calling itself again.
    connect(m_single, &QRadioButton::clicked, this, [this] { SetStrategyType(false); });
    connect(m_advanced, &QRadioButton::clicked, this, [this] { SetStrategyType(true); });
    return page;
}

QWidget* frmdefine::BuildGroupsPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(PageText(
        QStringLiteral(
            "Group Indexes are an alternate method of specifying indexes useful for simplified, "
            "unbalanced strategies. You can specify up to five groups. For each group, you can specify "
            "an index for each number of decks. When you specify indexes on the Tables page, just "
            "indicate which group the hand is in."),
        page));
    // Two heading rows come before the five groups, so group g, counted from 0, is in row g + 2.
    // Column 0 names the group and columns 1 to 8 are the deck numbers themselves.
    m_groups = Grid("GG", 7, 9, QStringLiteral("Number of Decks"), 1, page);
    MarkLabelRow(m_groups, 0);
    MarkLabel(m_groups, 1, 0, QStringLiteral("Group"));
    for (int d = 1; d <= 8; ++d)
        MarkLabel(m_groups, 1, d, QString::number(d));
    const char* groups[] = {"I", "II", "III", "IV", "V"};
    for (int g = 0; g < 5; ++g)
        MarkLabel(m_groups, g + 2, 0, QString::fromLatin1(groups[g]));
    layout->addWidget(m_groups);
    layout->addStretch();
    connect(m_groups, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { CellEdited(m_groups, item); });
    return page;
}

QWidget* frmdefine::BuildSideCountPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(PageText(QStringLiteral("Select the cards to be side-counted. One side count is kept "
                                              "combining all of the selected cards."),
                               page));
    auto* cards = new QGroupBox(QStringLiteral("Cards"), page);
    auto* grid = new QGridLayout(cards);
    const char* captions[] = {"Ace's", "Two's",   "Three's", "Four's", "Five's",
                              "Six's", "Seven's", "Eights'", "Nine's", "Ten's"};
    for (int i = 0; i < 10; ++i) {
        auto& box = m_sideCards[static_cast<std::size_t>(i)];
        box = new QCheckBox(QString::fromLatin1(captions[i]), cards);
        box->setObjectName(QStringLiteral("OptSC(%1)").arg(i));
        // Fills two columns of five from the top down: box 7, the eights, lands in row 2 of column
        // 1.
        grid->addWidget(box, i % 5, i / 5);
    }
    layout->addWidget(cards);
    layout->addStretch();
    return page;
}

// A cell without an item reads as empty text. Surrounding spaces are dropped, so a cell of blanks
// counts as empty too.
QString frmdefine::CellText(const QTableWidget* grid, int row, int column) const {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text().trimmed() : QString();
}

// Writes a cell from code without setting off CellEdited. The earlier flag value is put back
// rather than cleared, because SetColourRows calls this with the flag already set and needs it to
// stay set for its later writes. The cell must already have an item.
void frmdefine::SetCell(QTableWidget* grid, int row, int column, const QString& text) {
    const bool filling = m_fillingCells;
    m_fillingCells = true;
    grid->item(row, column)->setText(text);
    m_fillingCells = filling;
}

void frmdefine::CellEdited(QTableWidget* grid, QTableWidgetItem* item) {
    // Titles and labels take no typing; their changes come from code.
    if (m_fillingCells || !(item->flags() & Qt::ItemIsEditable)) return;
    const std::string text = item->text().trimmed().toStdString();
    // The grid decides the check. Tags also depend on whether half points are allowed at this
    // moment, both insurance grids share one check, and the last branch serves the starting counts
    // and the group indexes alike.
    CellCheck check;
    if (grid == m_tags)
        check = CheckTagCell(text, m_halves->isChecked());
    else if (grid == m_insureDecks || grid == m_insureHands)
        check = CheckInsuranceCell(text);
    else
        check = CheckStartCountCell(text);
    if (check.Accepted) {
        // The check may hand back a tidied form of the text. It is compared with the untrimmed
        // cell, so stray spaces are also replaced, and it goes in through SetCell so that the new
        // text is not checked again.
        if (Qs(check.Text) != item->text()) SetCell(grid, item->row(), item->column(), Qs(check.Text));
        return;
    }
    // A refused text stays in the cell as typed; only the message and the focus ask the user to
    // change it.
    Notice(Qs(check.Message));
    // The grid keeps the focus on the cell until it is corrected.
    grid->setCurrentItem(item);
    grid->setFocus();
}

// Reads the widgets of all the pages into one value and changes nothing. Where no radio button of
// a set is checked, the field keeps the default it has in DefinePageValues.
DefinePageValues frmdefine::PageValues() const {
    DefinePageValues pages;
    for (int i = 0; i < 8; ++i) {
        const auto n = static_cast<std::size_t>(i);
        pages.StartCounts[n] = CellText(m_startCounts, 2, i).toStdString();
        pages.InsuranceDecks[n] = CellText(m_insureDecks, 2, i).toStdString();
    }
    pages.SeparateColours = m_colours->isChecked();
    for (int c = 1; c <= 10; ++c) {
        const auto n = static_cast<std::size_t>(c - 1);
        pages.RedTags[n] = CellText(m_tags, 2, c).toStdString();
        // Row 3 exists only while the colours are separate, since SetColourRows removes it
        // otherwise; the black values then stay at their defaults.
        if (pages.SeparateColours) pages.BlackTags[n] = CellText(m_tags, 3, c).toStdString();
        pages.InsuranceHands[n] = CellText(m_insureHands, 2, c - 1).toStdString();
    }
    for (int i = 0; i < 4; ++i)
        if (m_divisor[static_cast<std::size_t>(i)]->isChecked()) pages.Divisor = i;
    pages.HalfPoints = m_halves->isChecked();
    for (int i = 0; i < 4; ++i)
        if (m_insureRule[static_cast<std::size_t>(i)]->isChecked())
            pages.Insurance = static_cast<InsuranceChoice>(i);
    pages.Affecting = {m_affecting[0]->isChecked(), m_affecting[1]->isChecked(), m_affecting[2]->isChecked(),
                       m_affecting[3]->isChecked()};
    // The groups lie in one flat array with eight deck values each. Group III (g = 2) at 4 decks
    // is element 2 * 8 + 4 - 1 = 19.
    for (int g = 0; g < 5; ++g)
        for (int d = 1; d <= 8; ++d)
            pages.Groups[static_cast<std::size_t>(g * 8 + d - 1)] =
                CellText(m_groups, g + 2, d).toStdString();
    for (std::size_t i = 0; i < 10; ++i)
        pages.SideCards[i] = m_sideCards[i]->isChecked();
    return pages;
}

// Checks the button whose index equals the chosen number and clears the others. With four buttons
// and a chosen value of 7 no index matches, and all four end up clear.
template <typename Button, std::size_t N>
static void ChooseOne(const std::array<Button*, N>& buttons, int chosen) {
    // No choice at all is possible: a stored value outside the list.
    for (std::size_t i = 0; i < N; ++i) {
        // Qt refuses to uncheck the checked button of an exclusive set, so exclusivity is lifted
        // while the state is set and restored for the user's clicks.
        buttons[i]->setAutoExclusive(false);
        buttons[i]->setChecked(static_cast<int>(i) == chosen);
        buttons[i]->setAutoExclusive(true);
    }
}

// Puts a full set of values into the widgets. Cells are written through SetCell and so are not
// checked, but the boxes and radio buttons still send their signals, except where one is blocked.
void frmdefine::ShowPageValues(const DefinePageValues& pages) {
    ChooseOne(m_divisor, pages.Divisor);
    m_colours->setChecked(pages.SeparateColours);  // its click sets the rows
    // The box sends toggled only when its state changes, so this call covers a box that already
    // stood right. The rows must be settled before the loop below, which writes black values into
    // row 3.
    SetColourRows(pages.SeparateColours);
    for (int c = 1; c <= 10; ++c) {
        const auto n = static_cast<std::size_t>(c - 1);
        SetCell(m_tags, 2, c, Qs(pages.RedTags[n]));
        // Where the red value is "*", the black cell keeps what SetColourRows has just taken from
        // the record.
        if (pages.SeparateColours && pages.RedTags[n] != "*") SetCell(m_tags, 3, c, Qs(pages.BlackTags[n]));
        SetCell(m_insureHands, 2, c - 1, Qs(pages.InsuranceHands[n]));
    }
    ChooseOne(m_insureRule, static_cast<int>(pages.Insurance));
    // Called outright because toggled stays silent when the rule is the one already shown, and the
    // grids must match the rule in that case too.
    InsuranceRuleClicked();
    for (int i = 0; i < 8; ++i) {
        const auto n = static_cast<std::size_t>(i);
        SetCell(m_insureDecks, 2, i, Qs(pages.InsuranceDecks[n]));
        SetCell(m_startCounts, 2, i, Qs(pages.StartCounts[n]));
    }
    // A box that changes here calls RebuildTableStatus at once, while those after it still hold
    // their old state. The last one to change passes the complete set.
    m_affecting[0]->setChecked(pages.Affecting.DoubleAfterSplit);
    m_affecting[1]->setChecked(pages.Affecting.MultipleDeck);
    m_affecting[2]->setChecked(pages.Affecting.HitSoft17);
    m_affecting[3]->setChecked(pages.Affecting.NoHoleCard);
    for (std::size_t i = 0; i < 10; ++i)
        m_sideCards[i]->setChecked(pages.SideCards[i]);
    {
        // Filling the pages does not drop fractions: only the user's unchecking does.
        const QSignalBlocker blocker(m_halves);
        m_halves->setChecked(pages.HalfPoints);
    }
    for (int g = 0; g < 5; ++g)
        for (int d = 1; d <= 8; ++d)
            SetCell(m_groups, g + 2, d, Qs(pages.Groups[static_cast<std::size_t>(g * 8 + d - 1)]));
}

// Shows the open record on the pages. The strategy counts as advanced when at least one affecting
// option is set; there is no separate flag for it in the page values.
void frmdefine::FillPages() {
    const DefinePageValues pages = FillPageValues(m_record, m_status);
    ShowPageValues(pages);
    const bool advanced = pages.Affecting.Any();
    m_single->setChecked(!advanced);
    m_advanced->setChecked(advanced);
    for (QCheckBox* box : m_affecting)
        box->setEnabled(advanced);
    SetStrategyType(advanced);
}

// Switches between one set of tables and several. Going to single clears the affecting options,
// and going back to advanced enables the boxes but does not bring the old ticks back.
void frmdefine::SetStrategyType(bool advanced) {
    // Unchecking the button that is currently checked is refused by Qt, but checking the other one
    // then clears it, so the pair comes out right in both directions.
    m_single->setChecked(!advanced);
    m_advanced->setChecked(advanced);
    const QString chosen = QStringLiteral("color: rgb(0, 0, 255);");
    const QString other = QStringLiteral("color: black;");
    m_advanced->setStyleSheet(advanced ? chosen : other);
    m_single->setStyleSheet(advanced ? other : chosen);
    for (QCheckBox* box : m_affecting) {
        box->setEnabled(advanced);
        if (!advanced) box->setChecked(false);  // each clearing rebuilds the table codes
    }
}

// Recomputes the table codes from the four boxes. Only m_status changes here; SavePages passes it
// on to the record.
void frmdefine::RebuildTableStatus() {
    const AffectingOptions options{m_affecting[0]->isChecked(), m_affecting[1]->isChecked(),
                                   m_affecting[2]->isChecked(), m_affecting[3]->isChecked()};
    // The qualifier is needed because the member function of the same name hides the free one.
    ovanta::RebuildTableStatus(options, m_status);
}

// Adds or removes the black row. The flag stays set for the whole change because new items and
// relabelled cells would otherwise reach CellEdited.
void frmdefine::SetColourRows(bool separate) {
    const bool filling = m_fillingCells;
    m_fillingCells = true;
    if (separate) {
        // A row added by setRowCount has no items, and shrinking the grid deleted the earlier
        // ones, so they are created again below before anything is written to them.
        m_tags->setRowCount(4);
        for (int c = 0; c <= 10; ++c)
            if (m_tags->item(3, c) == nullptr) {
                auto* item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                m_tags->setItem(3, c, item);
            }
        m_tags->item(2, 0)->setText(QStringLiteral("Red"));
        MarkLabel(m_tags, 3, 0, QStringLiteral("Black"));
        // SecondTagValues is indexed by the column itself, 1 to 10, unlike the page arrays, which
        // start at 0. A row shown again takes the record's values, not what was typed before it
        // was hidden.
        for (int c = 1; c <= 10; ++c)
            SetCell(m_tags, 3, c, Qs(FormatTenths(m_record.SecondTagValues[static_cast<std::size_t>(c)])));
    } else {
        m_tags->item(2, 0)->setText(QString());
        m_tags->setRowCount(3);
    }
    FitRows(m_tags);
    m_fillingCells = filling;
}

// Each grid takes input only under the rule that uses it; with the first two rules both are
// disabled. Disabled grids keep their text, and PageValues still reads it.
void frmdefine::InsuranceRuleClicked() {
    m_insureDecks->setEnabled(m_insureRule[2]->isChecked());
    m_insureHands->setEnabled(m_insureRule[3]->isChecked());
}

// Ticking the box changes no cell. Unticking takes the current values, drops the fractions in that
// copy and writes the tags back to the grid; the record is untouched until the pages are saved.
void frmdefine::HalvesClicked(bool checked) {
    if (checked) return;
    DefinePageValues pages = PageValues();
    DropFractions(pages);
    for (int c = 1; c <= 10; ++c) {
        const auto n = static_cast<std::size_t>(c - 1);
        SetCell(m_tags, 2, c, Qs(pages.RedTags[n]));
        if (pages.SeparateColours) SetCell(m_tags, 3, c, Qs(pages.BlackTags[n]));
    }
}

// Does nothing until a strategy is open, so blank pages cannot overwrite the record. Otherwise it
// takes the pages into the record first and then writes that record under the strategy number the
// host gives.
void frmdefine::SavePages() {
    if (!m_strategyOpen) return;
    DefinePageValues pages = PageValues();
    SavePageValues(pages, m_status, m_record);
    // Shows the red tags as they stand after SavePageValues, which works on the same pages object.
    for (int c = 1; c <= 10; ++c)
        SetCell(m_tags, 2, c, Qs(pages.RedTags[static_cast<std::size_t>(c - 1)]));
    std::string error;
    // A failed write is reported and nothing is rolled back, so the values remain in memory and
    // the next save tries again.
    if (!SaveUserStrategy(m_host.Strategies().DataFolder(), m_host.DefineStrategyNumber(), m_record, error))
        Notice(Qs(error));
}

}  // namespace ovanta
