/*
 * Shows a strategy's index tables as a grid of coloured buttons, one row per kind of table and one
 * column per rule variant, and opens or copies the one clicked. A mouse release goes from
 * TableButtonBox through ReleaseAt to OpenVariantTable, which lets the table window edit a
 * temporary StrategyState behind EditingStrategyHost and then stores the result. The record and
 * the status codes belong to the caller and are changed in place. After each action the buttons
 * are redrawn and the strategy is saved, so closing the dialog has nothing left to commit.
 */
#include "strategies/frmmodify.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "strategies/DefineFiles.h"
#include "strategies/DefineHost.h"
#include "strategies/ModifyTablesModel.h"
#include "strategies/StrategyHost.h"
#include "strategies/WaitCursor.h"
#include "strategies/frmtabhn.h"

namespace ovanta {

namespace {

constexpr int kModifyHelp = 23;
constexpr int kScreenId = 54;
// The captions' width; the button box reaches out to x 911, the end of the last column's row
// zone, wherever the screen leaves room for it.
constexpr int kBoxWidth = 470;
// A width of 912 covers pixels 0 to 911, so this is one more than the last x of the row zone.
constexpr int kRowZoneEnd = 912;
constexpr int kBoxHeight = 30 * kModifyRows;

// Indexed by row number, so the order must match the table rows, with the copy row at kCopyRow.
// The constructor reads one caption for each of the kModifyRows rows.
const char* const kRowCaptions[] = {" Hard Hit/Stand", " Soft Hit/Stand", " Hard Double", " Soft Double",
                                    " Split",          " Surrender",      " Copy"};

// Green is edited, yellow copied, red present and blue a variant that can be copied. Other codes
// come out grey; negative ones do not get this far, because paintEvent skips them.
QColor CodeColor(int code) {
    switch (code) {
        case kTableEdited:
            return QColor(0, 176, 0);
        case kTableCopied:
            return QColor(255, 224, 0);
        case kTablePresent:
            return QColor(208, 0, 0);
        case kVariantCopyable:
            return QColor(0, 64, 224);
        default:
            return QColor(160, 160, 160);
    }
}

// The strategy-table window edits the dialog's tables: everything else goes to the program.
class EditingStrategyHost : public StrategyHost {
  public:
    // Keeps references only, so the program's host and the editing state must both outlive this
    // object.
    EditingStrategyHost(StrategyHost& base, StrategyState& editing) : m_base(base), m_editing(editing) {}
    PlayerRecord& Player() override { return m_base.Player(); }
    // The one accessor that is redirected: the window reads and changes the temporary state while
    // it believes it has the strategy in play.
    StrategyState& Strategy() override { return m_editing; }
    StrategyMaskRecord& IndexMask() override { return m_base.IndexMask(); }
    StrategyMaskRecord& DrillCellMask() override { return m_base.DrillCellMask(); }
    ErrorTablesRecord& ErrorTables() override { return m_base.ErrorTables(); }
    StrategyTableState& TableState() override { return m_base.TableState(); }
    std::filesystem::path DataFolder() override { return m_base.DataFolder(); }
    std::filesystem::path GeneratorFolder() override { return m_base.GeneratorFolder(); }
    bool ReloadStrategy(QWidget*) override { return true; }  // the tables edited are not in play
    bool SavePlayer(QWidget* over) override { return m_base.SavePlayer(over); }
    bool WriteMasks(QWidget* over) override { return m_base.WriteMasks(over); }
    bool ResetErrorTables(QWidget* over) override { return m_base.ResetErrorTables(over); }
    void ShowMessage(const QString& text, QWidget* over) override { m_base.ShowMessage(text, over); }
    void StyleForm(QWidget& window) override { m_base.StyleForm(window); }
    void ShowHelp(int context) override { m_base.ShowHelp(context); }
    void ToggleBalloons(QAbstractButton& button, QWidget* over) override {
        m_base.ToggleBalloons(button, over);
    }
    bool BalloonsOn() override { return m_base.BalloonsOn(); }
    void IntroduceScreen(int screen) override { m_base.IntroduceScreen(screen); }
    void IntroduceScreenFor(QWidget* window, int screen) override {
        m_base.IntroduceScreenFor(window, screen);
    }
    CountPeek CountPeekLines() override { return m_base.CountPeekLines(); }
    void OpenReport(QWidget* over, const ReportRequest& request) override {
        m_base.OpenReport(over, request);
    }

  private:
    StrategyHost& m_base;
    StrategyState& m_editing;
};

}  // namespace

// The box of status buttons, drawn at the fixed pixel places the hit test uses.
class TableButtonBox : public QWidget {
  public:
    // Holds a reference to the dialog's status codes, so a repaint shows their current values. A
    // change in them does not repaint by itself; DrawTableButtons asks for that.
    TableButtonBox(const TableStatus& status, QWidget* parent) : QWidget(parent), m_status(status) {
        setObjectName(QStringLiteral("bigbox"));
        setMinimumSize(kBoxWidth, kBoxHeight);
        setMaximumSize(kRowZoneEnd, kBoxHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {kRowZoneEnd, kBoxHeight}; }
    std::function<void(int, int)> Released;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int c = 0; c < kModifyColumns; ++c)
            for (int r = 0; r < kModifyRows; ++r) {
                const int code = m_status[TableStatusIndex(c, r)];
                // A negative code means there is no button at this place, and the spot stays
                // blank.
                if (code < 0) continue;
                const QRect cell(TableButtonX(c), TableButtonY(r), kTableButtonSize, kTableButtonSize);
                painter.fillRect(cell, CodeColor(code));
                painter.setPen(code == kTableAbsent ? QColor(120, 120, 120) : QColor(40, 40, 40));
                // Qt draws a rectangle's outline one pixel beyond its width and height with a thin
                // pen, so it is shrunk by one to stay inside the filled cell.
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
                // Half-transparent white along the top and left edges gives the button a raised
                // look over any of the colours.
                painter.setPen(QColor(255, 255, 255, 150));
                painter.drawLine(cell.topLeft() + QPoint(1, 1), cell.topRight() + QPoint(-2, 1));
                painter.drawLine(cell.topLeft() + QPoint(1, 1), cell.bottomLeft() + QPoint(1, -2));
            }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Calling an empty std::function throws, hence the test. Qt sends the release to the
        // widget that was pressed, so the point may lie outside the box, and the hit test has to
        // cope with that.
        if (Released) Released(event->position().toPoint().x(), event->position().toPoint().y());
    }

  private:
    const TableStatus& m_status;
};

// The record and status are the caller's own objects, not copies, and must outlive the dialog. The
// window hints leave a title bar without a close box.
frmmodify::frmmodify(DefineHost& host, PlayStrategyRecord& record, TableStatus& status, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_host(host),
      m_record(record),
      m_status(status) {
    setObjectName(QStringLiteral("frmmodify"));
    setWindowTitle(QStringLiteral("Modify Tables"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* strip = new QLabel(QStringLiteral("     Index Table Selection"), this);
    strip->setObjectName(QStringLiteral("WebBar"));
    strip->setFrameShape(QFrame::Panel);
    QFont stripFont = strip->font();
    stripFont.setBold(true);
    strip->setFont(stripFont);
    layout->addWidget(strip);
    layout->addWidget(new QLabel(QStringLiteral("Select a table for modification"), this));

    // Captions above the buttons sit at the buttons' own pixel places.
    auto* heads = new QWidget(this);
    heads->setFixedSize(kBoxWidth, 66);
    // Takes left and right edges rather than a width, so that captions can be given directly in
    // terms of TableButtonX.
    const auto place = [heads](const QString& text, int left, int right, int top) {
        auto* label = new QLabel(text, heads);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(left, top, right - left, 20);
        return label;
    };
    place(QStringLiteral("Full Tables"), 0, TableButtonX(3) + 31, 0)->setFrameShape(QFrame::Box);
    place(QStringLiteral("Modification Tables"), TableButtonX(4) - 6, kBoxWidth, 0)
        ->setFrameShape(QFrame::Box);
    // Each rule covers two neighbouring columns, 2g and 2g + 1: "Hit Soft 17" (g = 1) stands over
    // columns 2 and 3. Column 6 is alone under its own caption below.
    const char* groups[] = {"Stand Soft 17", "Hit Soft 17", "DD after Split"};
    for (int g = 0; g < 3; ++g)
        place(QString::fromLatin1(groups[g]), TableButtonX(2 * g) - 6, TableButtonX(2 * g + 1) + 31, 22);
    place(QStringLiteral("No Hole Card"), TableButtonX(6) - 28, kBoxWidth, 22);
    // Only the six paired columns carry a deck caption. The texts stay empty here until
    // ChooseDeckSplit fills them in.
    for (int c = 0; c < 6; ++c) {
        m_deckCaptions[static_cast<std::size_t>(c)] =
            place(QString(), TableButtonX(c) - 12, TableButtonX(c) + 37, 44);
        m_deckCaptions[static_cast<std::size_t>(c)]->setObjectName(QStringLiteral("lblDeck(%1)").arg(c));
    }

    auto* grid = new QGridLayout;
    auto* decks = new QLabel(QStringLiteral("Decks:"), this);
    decks->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    grid->addWidget(decks, 0, 0);
    grid->addWidget(heads, 0, 1, Qt::AlignLeft);
    auto* rows = new QWidget(this);
    // The same height as the button box, with labels at the same TableButtonY, keeps each caption
    // level with its row of buttons.
    rows->setFixedHeight(kBoxHeight);
    for (int r = 0; r < kModifyRows; ++r) {
        auto* label = new QLabel(QString::fromLatin1(kRowCaptions[r]), rows);
        label->setGeometry(0, TableButtonY(r), 120, kTableButtonSize);
    }
    rows->setFixedWidth(120);
    grid->addWidget(rows, 1, 0);
    m_box = new TableButtonBox(m_status, this);
    m_box->Released = [this](int x, int y) { ReleaseAt(x, y); };
    grid->addWidget(m_box, 1, 1);
    layout->addLayout(grid);

    m_singleNote = new QLabel(
        QStringLiteral(
            "You have specified a Single Strategy. Only one set of tables is to be used for all "
            "rules/decks. Therefore, you need only fill in one set of tables using the buttons at the "
            "left."),
        this);
    m_singleNote->setObjectName(QStringLiteral("SSPanel1"));
    m_singleNote->setWordWrap(true);
    m_singleNote->setFrameShape(QFrame::Panel);
    m_singleNote->setFrameShadow(QFrame::Sunken);
    m_singleNote->setMargin(4);
    layout->addWidget(m_singleNote);

    auto* options = new QGroupBox(this);
    auto* optionsLayout = new QVBoxLayout(options);
    // The doubled ampersand shows as a single one; alone it would mark a shortcut key. The index
    // of each button is the split number kept in the record.
    m_split[0] = new QRadioButton(QStringLiteral("Columns 1, 3  && 5 indicate single deck"), options);
    m_split[1] = new QRadioButton(QStringLiteral("Columns 1, 3  && 5 indicate 1 or 2 decks"), options);
    for (int i = 0; i < 2; ++i) {
        m_split[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("opts(%1)").arg(i));
        optionsLayout->addWidget(m_split[static_cast<std::size_t>(i)]);
        connect(m_split[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { ChooseDeckSplit(i); });
    }
    layout->addWidget(options);

    m_loading = new QLabel(QStringLiteral("Loading"), this);
    m_loading->setObjectName(QStringLiteral("statbox"));
    m_loading->hide();
    layout->addWidget(m_loading);

    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    help->setFixedSize(34, 36);
    connect(help, &QPushButton::clicked, this, [this] { m_host.Strategies().ShowHelp(kModifyHelp); });
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdcancel"));
    // Close and Escape lead to the same result, since each table action has already been saved by
    // then.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    buttons->addStretch(1);
    buttons->addWidget(help);
    layout->addLayout(buttons);

    m_host.Strategies().StyleForm(*this);
    // After the styling: the deck captions are sized to their text in the window's font.
    ChooseDeckSplit(m_record.VariantDeckSplit == 1 ? 1 : 0);
    // Sets the single-strategy note before the size is taken from sizeHint below, so the layout
    // allows for it when it is shown.
    DrawTableButtons();
    // Its own width, with the whole row zone, rather than a share of the screen; the window fit
    // narrows it on a small screen.
    resize(sizeHint());
    m_host.Strategies().IntroduceScreenFor(this, kScreenId);
}

frmmodify::~frmmodify() = default;

// Accepts 0 or 1, which index m_split. The constructor passes 1 for a stored 1 and 0 for anything
// else, so opening the dialog also brings the record's value into that range. Nothing is written
// to disk here; the record carries the split until the next save.
void frmmodify::ChooseDeckSplit(int split) {
    m_split[static_cast<std::size_t>(split)]->setChecked(true);
    m_record.VariantDeckSplit = static_cast<std::int16_t>(split);
    for (int c = 0; c < 6; ++c) {
        QLabel* caption = m_deckCaptions[static_cast<std::size_t>(c)];
        caption->setText(QString::fromStdString(DeckCaption(c, split)));
        // Centred over its button, as wide as its text needs, and never past the captions' left edge.
        const int width = std::max(49, caption->fontMetrics().horizontalAdvance(caption->text()) + 6);
        // With a button centre at x 20 and a caption 61 wide, the left edge would be 20 - 30 =
        // -10, so it is held at 0 and the text is not cut off.
        const int left = std::max(0, TableButtonX(c) + kTableButtonSize / 2 - width / 2);
        caption->setGeometry(left, caption->y(), width, caption->height());
    }
}

// A column outside 0 to 5, such as the no-hole-card column 6, gives an empty string.
QString frmmodify::DeckCaptionText(int column) const {
    return column >= 0 && column < 6 ? m_deckCaptions[static_cast<std::size_t>(column)]->text() : QString();
}

// Asks isHidden because isVisible is also false while the dialog itself is not yet on screen.
bool frmmodify::SingleStrategyNoteShown() const {
    return !m_singleNote->isHidden();
}

// Call this after each change to m_status: the box is only scheduled for repainting, and the note
// appears or goes with the codes.
void frmmodify::DrawTableButtons() {
    m_box->update();
    m_singleNote->setVisible(IsSingleStrategy(m_status));
}

// A point on no button gives no result and is ignored.
void frmmodify::ReleaseAt(int x, int y) {
    if (const auto button = HitTableButton(m_status, x, y)) OpenVariantTable(button->Row, button->Column);
}

// The copy row fills the column from the base tables with no window. Any other row opens the table
// window on a copy of that column's tables. Both ways end in a redraw and a save.
void frmmodify::OpenVariantTable(int row, int column) {
    if (row == kCopyRow) {
        CopyBaseTables(m_record, m_status, column);
    } else {
        // Marked before the window opens, so the table counts as edited even if the user closes it
        // without a change.
        m_status[TableStatusIndex(column, row)] = kTableEdited;
        // Only the tables, the record copy and the name are filled in; the window works on this
        // state and the dialog's own record stays as it was until the tables are stored back.
        StrategyState editing;
        editing.IndexTables = VariantIndexTables(m_record, column);
        editing.StrategyBuffer = m_record;
        editing.PlayStrategyName = m_record.StrategyName.Trimmed();
        StrategyTableRequest request;
        request.TableWindowMode = -1;
        request.TableKindShown = static_cast<std::int16_t>(TableKindOfRow(row));
        request.EditedRuleVariant = static_cast<std::int16_t>(column);
        m_loading->show();
        m_loading->repaint();  // painted now; running the event loop here would take clicks mid-open
        // Counted from 1, so row 0 gives 1 and the 0 set after the window closes stays distinct
        // from every row.
        m_host.Strategies().TableState().ModifyTableTab = static_cast<std::int16_t>(row + 1);
        {
            WaitCursor wait;
            // Declared before the window and therefore destroyed after it, so the window has its
            // host for its whole life.
            EditingStrategyHost host(m_host.Strategies(), editing);
            frmtabhn window(host, request, this);
            // The wait cursor covers only the building of the window; it must go before exec, or
            // the user would work under it.
            wait.Release();
            window.exec();
        }
        m_host.Strategies().TableState().ModifyTableTab = 0;
        m_loading->hide();
        // The result of exec is not looked at: whatever the tables hold when the window closes
        // goes into the record.
        StoreVariantIndexTables(m_record, column, editing.IndexTables);
    }
    DrawTableButtons();
    SaveVariantTables();
}

// The codes go into the record first, because the file is written from the record alone. On
// failure the error is shown and false returned, while the record keeps the changes;
// OpenVariantTable ignores the result and the next action saves again.
bool frmmodify::SaveVariantTables() {
    StoreTableStatus(m_status, m_record);
    std::string error;
    if (SaveUserStrategy(m_host.Strategies().DataFolder(), m_host.DefineStrategyNumber(), m_record, error))
        return true;
    m_host.Strategies().ShowMessage(QString::fromStdString(error), this);
    return false;
}

}  // namespace ovanta
