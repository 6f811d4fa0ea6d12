/*
 * Builds and drives the peek panels laid over a table canvas: the count panel, four grid panels
 * and a last panel with the tracking options. The constructor creates them hidden, Place gives
 * them their geometry and must run before a panel is shown, and ShowPeekPanel fills one and brings
 * it to the front. m_peekShown tells ShowPeekPanel whether to hide earlier panels first, while
 * m_countPeekShown follows the count panel alone. Grid texts come from the PeekGridRows model, and
 * FillGrid writes them into the cells.
 */
#include "shell/PeekPanels.h"

#include <QHeaderView>
#include <QPointer>
#include <QSignalBlocker>
#include <algorithm>

#include "base/Rounding.h"
#include "shell/PeekSlide.h"
#include "shell/TableControls.h"

namespace ovanta {

namespace {

// cmdAlter's design place inside its panel: 195, 1800, 2490 x 390 twips at 15 twips a pixel.
constexpr QRect kAlterDesign{13, 120, 166, 26};

// Index of the "Always Visible" box in opts, which HideAll reads.
constexpr std::size_t kAlwaysVisible = 4;
constexpr double kGridPointSize = 8;  // of the tracking options

const char* const kTrackingCaptions[8] = {"Show Tens (nines)", "Show Aces",      "Same Color",
                                          "Show Segments",     "Always Visible", "Magnifier On",
                                          "Show Marked",       "Mark the Cards"};

}  // namespace

// Each widget is created under the canvas or under one of its panels, so Qt deletes them with the
// canvas.
PeekPanels::PeekPanels(QWidget& canvas) : m_canvas(canvas) {
    pnlpeek = new QFrame(&canvas);
    pnlpeek->setObjectName(QStringLiteral("pnlpeek"));
    pnlpeek->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlpeek->setAutoFillBackground(true);
    pnlpeek->setVisible(false);
    for (int i = 0; i < 8; ++i) {
        QLabel* line = new QLabel(pnlpeek);
        line->setObjectName(IndexedName("pnlPeekA", i));
        pnlPeekA[static_cast<std::size_t>(i)] = line;
    }
    for (int n = 0; n < kPanels; ++n) {
        QFrame* panel = new QFrame(&canvas);
        panel->setObjectName(IndexedName("pnlPeekN", n));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAutoFillBackground(true);
        panel->setFocusPolicy(Qt::StrongFocus);
        panel->setVisible(false);
        pnlPeekN[static_cast<std::size_t>(n)] = panel;
        // The last panel has no grid and no button; it takes the tracking options below.
        if (n == kPanels - 1) break;
        QTableWidget* grid = new QTableWidget(0, 2, panel);
        grid->setObjectName(IndexedName("GN", n));
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionMode(QAbstractItemView::NoSelection);
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 2);
        GN[static_cast<std::size_t>(n)] = grid;
        const std::vector<std::string> labels = PeekRowLabels(n);
        // The labels go in at once with blank values, so a grid has its rows before the first data
        // arrives.
        FillGrid(n, {}, [&] {
            std::vector<PeekGridRow> rows;
            for (const std::string& label : labels)
                rows.push_back({label, ""});
            return rows;
        }());
        QPushButton* alter = new QPushButton(QStringLiteral("Customize"), panel);
        alter->setObjectName(IndexedName("cmdAlter", n));
        cmdAlter[static_cast<std::size_t>(n)] = alter;
    }
    SSPanel1 = new QFrame(pnlPeekN[4]);
    SSPanel1->setObjectName(IndexedName("SSPanel1", 1));
    SSPanel1->setAutoFillBackground(true);
    for (int i = 0; i < 8; ++i) {
        QCheckBox* box = new QCheckBox(QString::fromLatin1(kTrackingCaptions[i]), SSPanel1);
        box->setObjectName(IndexedName("opts", i));
        // The boxes stand 14 pixels apart: box 3 starts at 2 + 14 * 3 = 44.
        box->setGeometry(4, 2 + 14 * i, 150, 14);
        opts[static_cast<std::size_t>(i)] = box;
    }
    SPKeys = new QSpinBox(SSPanel1);
    SPKeys->setObjectName(IndexedName("SPKeys", 1));
    SPKeys->setRange(0, 99);
    SPKeys->setGeometry(154, 2, 40, 20);
}

// Lays the panels out for a table size and starts afresh, with everything hidden and both shown
// flags off. The saved layout is what ShowPeekPanel later uses to put a panel back in its own
// place.
void PeekPanels::Place(const TableLayout& layout) {
    m_layout = layout;
    const ControlLayout& c = layout.Controls;
    const double s = layout.LayoutScale(1);
    pnlpeek->setGeometry(ScreenRect(c.pnlpeek));
    pnlpeek->setVisible(false);
    for (int i = 0; i < 8; ++i) {
        QLabel* line = pnlPeekA[static_cast<std::size_t>(i)];
        line->setGeometry(4, RoundToInt((130.0 * i / 7.6 + 5) * s), RoundToInt(171 * s - 8),
                          RoundToInt(130.0 / 7.6 * s));
        SetFontSize(line, c.TableFont);
    }
    for (std::size_t n = 0; n < kPanels; ++n) {
        pnlPeekN[n]->setGeometry(ScreenRect(c.pnlPeekN[n]));
        pnlPeekN[n]->setVisible(false);
    }
    for (int n = 0; n < kPeekGrids; ++n) {
        // The grids keep the small font of their buttons at every size: the table's font cuts
        // their labels in the fixed columns.
        QTableWidget* grid = GN[static_cast<std::size_t>(n)];
        SetFontSize(grid, kGridPointSize);
        // Taken after the font is set, because the row height follows from its metrics.
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 2);
        SetFontSize(cmdAlter[static_cast<std::size_t>(n)], 8);
        cmdAlter[static_cast<std::size_t>(n)]->setGeometry(kAlterDesign);
        // Reads the sizes of the panel and its button, so both must be set before this call.
        FitGrid(n);
    }
    SSPanel1->setGeometry(1, 1, pnlPeekN[4]->width() - 2, pnlPeekN[4]->height() - 2);
    SetFontSize(SSPanel1, 8);
    for (std::size_t i = 0; i < 8; ++i) {
        // Signals are blocked so that connected slots do not take the loading of stored options
        // for a click by the player.
        const QSignalBlocker blocker(opts[i]);
        opts[i]->setChecked(c.TrackingOptions[i]);
    }
    const QSignalBlocker blocker(SPKeys);
    SPKeys->setValue(c.KeyCardSpan);
    m_peekShown = false;
    m_countPeekShown = false;
}

// Fits the grid and its button into the panel's present size, the button centred at the bottom
// edge. In a panel 203 wide the grid gets 201 and its columns 121 and 56, which leaves 24 pixels
// free.
void PeekPanels::FitGrid(int panel) {
    const auto p = static_cast<std::size_t>(panel);
    QFrame* frame = pnlPeekN[p];
    QPushButton* alter = cmdAlter[p];
    QTableWidget* grid = GN[p];
    grid->setGeometry(1, 1, frame->width() - 2, frame->height() - alter->height() - 1);
    alter->move((frame->width() - alter->width()) / 2, frame->height() - alter->height());
    const int width = grid->width();
    grid->setColumnWidth(0, RoundToInt(3.0 / 5.0 * width));
    grid->setColumnWidth(1, RoundToInt(2.0 / 5.0 * width - 24));
}

void PeekPanels::FillGrid(int grid, const PeekPanelData& data, const std::vector<PeekGridRow>& rows) {
    QTableWidget* table = GN[static_cast<std::size_t>(grid)];
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < table->rowCount(); ++r) {
        const PeekGridRow& row = rows[static_cast<std::size_t>(r)];
        const QString cells[2] = {QString::fromStdString(row.Label), QString::fromStdString(row.Value)};
        for (int column = 0; column < 2; ++column) {
            // Existing items are reused and new ones made only for empty cells. setItem hands an
            // item to the table, which deletes it.
            QTableWidgetItem* item = table->item(r, column);
            if (!item) {
                item = new QTableWidgetItem;
                table->setItem(r, column, item);
            }
            item->setText(cells[column]);
        }
        // Rows come and go with the segment counts: every filling hides again what the player hid.
        const int statRow = r + 1;
        // Stat rows count from 1, and the hidden marks are looked up only as far as row 50; later
        // rows stay visible. The call is made for unmarked rows too, which brings back a row whose
        // mark was cleared.
        table->setRowHidden(
            r, statRow <= 50 && data.HiddenStatRows[PlayerRecord::HiddenStatRowIndex(grid, statRow)] != 0);
    }
}

// Refreshes the eight count lines in both places, the labels of pnlpeek and the top of grid 3. The
// rank and segment rows below keep the values of the last full filling.
CountPeek PeekPanels::ShowCountPeek(const PeekPanelData& data) {
    const CountPeek peek = MakeCountPeek(data);
    for (std::size_t i = 0; i < 8; ++i) {
        pnlPeekA[i]->setText(QString::fromStdString(peek.Lines[i]));
        pnlPeekA[i]->setEnabled(peek.Enabled[i]);
    }
    std::vector<PeekGridRow> rows;
    // The present rows are read back because FillGrid cuts the table to the rows it is given;
    // passing just the eight new ones would drop the rest.
    for (int r = 0; r < GN[3]->rowCount(); ++r) {
        const QTableWidgetItem* label = GN[3]->item(r, 0);
        const QTableWidgetItem* value = GN[3]->item(r, 1);
        rows.push_back({label ? label->text().toStdString() : std::string(),
                        value ? value->text().toStdString() : std::string()});
    }
    const std::vector<PeekGridRow> counts = PeekGridRows(3, data);
    for (std::size_t r = 0; r < 8 && r < counts.size(); ++r) {
        if (rows.size() <= r) rows.resize(r + 1);
        rows[r] = counts[r];
    }
    FillGrid(3, data, rows);
    return peek;
}

void PeekPanels::ShowCountPanel(const PeekPanelData& data) {
    ShowCountPeek(data);
    pnlpeek->setVisible(true);
    pnlpeek->raise();
    m_countPeekShown = true;
}

// Hides the numbered panels but not pnlpeek, which HideCountPeek handles. The tracking pictures
// stay while "Always Visible" is ticked.
void PeekPanels::HideAll() {
    for (QFrame* panel : pnlPeekN)
        panel->setVisible(false);
    m_peekShown = false;
    if (!opts[kAlwaysVisible]->isChecked()) ShowShoeTrackPictures(false);
}

void PeekPanels::SlideTrackingPanel(Waits& waits) {
    m_peekShown = true;
    // The canvas may be destroyed while the slide waits. The QPointer is then null, and the return
    // keeps m_canvas from being used.
    const QPointer<QWidget> canvas(&m_canvas);
    SlidePeekPanel(*pnlPeekN[kPanels - 1], waits);
    if (canvas.isNull()) return;
    ShowShoeTrackPictures(true);
}

// The pictures belong to shuffle tracking, which names them; the panels only show and hide them.
void PeekPanels::ShowShoeTrackPictures(bool shown) {
    // The pictures are looked up by name on each call, so one that does not exist is skipped.
    // Raising puts a shown picture above the panels.
    for (int i = 0; i < 2; ++i)
        if (auto* picture = m_canvas.findChild<QWidget*>(QStringLiteral("PicST(%1)").arg(i),
                                                         Qt::FindDirectChildrenOnly)) {
            picture->setVisible(shown);
            if (shown) picture->raise();
        }
}

void PeekPanels::ShowShoeTrackPicture(int index) {
    if (auto* picture = m_canvas.findChild<QWidget*>(QStringLiteral("PicST(%1)").arg(index),
                                                     Qt::FindDirectChildrenOnly)) {
        picture->setVisible(true);
        picture->raise();
    }
    // Set even if no picture was found, so the next ShowPeekPanel goes through HideAll first.
    m_peekShown = true;
}

void PeekPanels::HideCountPeek() {
    pnlpeek->setVisible(false);
    // Asks for a repaint of the part of the canvas that the panel covered.
    m_canvas.update(pnlpeek->geometry());
    m_countPeekShown = false;
}

// From 10 up, n means panel n - 10 at the centre left instead of its own place: 12 is panel 2.
// Numbers without a panel are ignored.
void PeekPanels::ShowPeekPanel(int n, const PeekPanelData& data) {
    const bool centreLeft = n >= 10;
    const int p = centreLeft ? n - 10 : n;
    if (p < 0 || p >= kPanels) return;
    QFrame* panel = pnlPeekN[static_cast<std::size_t>(p)];
    if (centreLeft) {
        static constexpr int kLeft[4] = {73, 100, 126, 176};
        const int h = m_canvas.height();
        // The panel takes the lower half of the canvas: with a height of 600 it starts at 300 and
        // is 300 high.
        panel->setGeometry(kLeft[std::clamp(m_layout.SizeClass, 0, 3)], h / 2, 203, h / 2);
    } else {
        // Back to its own place, which an earlier centre-left showing may have taken it from.
        const ControlRect& own = m_layout.Controls.pnlPeekN[static_cast<std::size_t>(p)];
        panel->setGeometry(ScreenRect(own));
    }
    // Either branch may have changed the panel's size, so the grid is fitted again.
    if (p < kPeekGrids) FitGrid(p);
    if (m_peekShown) HideAll();
    // Must follow HideAll, which clears the flag.
    m_peekShown = true;
    if (p == 3) ShowCountPeek(data);
    // For panel 3 this full filling also renews the lower rows, which ShowCountPeek leaves as they
    // were.
    if (p < kPeekGrids) FillGrid(p, data, PeekGridRows(p, data));
    panel->setVisible(true);
    panel->raise();
    panel->setFocus();
}

}  // namespace ovanta
