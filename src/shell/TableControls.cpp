/*
 * Creates the controls that lie on the table picture once, then moves, sizes, shows and colours
 * them whenever a layout is applied. The constructor builds the widgets with their names, captions
 * and starting state; Placements pairs them with rectangles of the layout, and Place walks those
 * pairs and then sets what depends on the finished sizes. Each widget is deleted by its Qt parent,
 * so the pointers kept here are valid just as long as the canvas lives.
 */
#include "shell/TableControls.h"

#include <algorithm>

#include "base/Rounding.h"
#include "graphics/FeltCanvas.h"

namespace ovanta {

namespace {

// The parent goes last because the Qt constructors used here take it after the text; the parent
// then owns the control.
template <typename T, typename... Args>
T* Make(QWidget* parent, const QString& name, Args&&... args) {
    T* control = new T(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    return control;
}

QLabel* Panel(QWidget* parent, const QString& name, const QString& caption = {}) {
    QLabel* panel = Make<QLabel>(parent, name, caption);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    return panel;
}

void SetColours(QWidget* control, std::uint32_t back, std::uint32_t fore) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, FromColorRef(back));
    palette.setColor(QPalette::WindowText, FromColorRef(fore));
    control->setPalette(palette);
}

}  // namespace

void ColorAccuracyPanel(QLabel* panel, std::uint32_t back, std::uint32_t fore) {
    panel->setStyleSheet(QStringLiteral("background: %1; color: %2;")
                             .arg(FromColorRef(back).name(), FromColorRef(fore).name()));
}

QString IndexedName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

void SetFontSize(QWidget* control, double points) {
    QFont font = control->font();
    font.setPointSizeF(points);
    control->setFont(font);
}

QRect ScreenRect(const ControlRect& r) {
    const int left = RoundToInt(r.Left);
    const int top = RoundToInt(r.Top);
    return {left, top, RoundToInt(r.Left + r.Width) - left, RoundToInt(r.Top + r.Height) - top};
}

// Creation order is also stacking order: a later sibling lies above an earlier one, so cmdlimit
// stands on cmdlimitback. Reordering these lines can hide a control behind another.
TableControls::TableControls(QWidget& canvas) : m_canvas(canvas) {
    QWidget* c = &canvas;
    cardarea = Make<QLabel>(c, QStringLiteral("cardarea"));
    cardarea->setVisible(false);  // a work picture, never seen
    statbox = Panel(c, QStringLiteral("statbox"));
    pnlerr = Panel(c, QStringLiteral("PnlErr"), QStringLiteral("100%"));
    PnlErrB = Panel(c, QStringLiteral("PnlErrB"), QStringLiteral("100%"));
    cmdq = Panel(c, QStringLiteral("cmdq"), QStringLiteral("?"));
    cmdCam = Panel(c, QStringLiteral("cmdCam"), QStringLiteral("C"));
    cmdCam->setToolTip(QStringLiteral("Click here to indicate that your bet is a camouflage bet."));
    cmdcont = Make<TableCanvas>(c, QStringLiteral("cmdcont"));
    cmdcont->setFocusPolicy(Qt::StrongFocus);  // the deal control keeps the keyboard focus
    cmdlimitback = Make<QFrame>(c, QStringLiteral("cmdlimitback"));
    cmdlimitback->setFrameStyle(QFrame::Box | QFrame::Plain);
    cmdlimitback->setAutoFillBackground(true);
    cmdlimit = Panel(c, QStringLiteral("cmdlimit"));
    cmdlimit->setWordWrap(true);
    cmdmarker = Panel(c, QStringLiteral("cmdmarker"), QStringLiteral("Markers"));
    cmderror = Make<QPushButton>(c, QStringLiteral("cmderror"), QStringLiteral("Foul"));
    cmdTray = Panel(c, QStringLiteral("cmdTray"), QStringLiteral("Tray"));
    cmdhide = Make<QPushButton>(c, QStringLiteral("cmdhide"), QStringLiteral("Hide"));
    cmdcust = Make<QPushButton>(c, QStringLiteral("cmdcust"), QStringLiteral("Customize"));
    cmdsurrender = Make<QPushButton>(c, QStringLiteral("cmdsurrender"), QStringLiteral("Su&rrender"));
    cmdSplit = Make<QPushButton>(c, QStringLiteral("cmdSplit"), QStringLiteral("S&plit"));
    cmddouble = Make<QPushButton>(c, QStringLiteral("cmddouble"), QStringLiteral("&Double"));
    cmdhit = Make<QPushButton>(c, QStringLiteral("cmdhit"), QStringLiteral("&Hit"));
    cmdstand = Make<QPushButton>(c, QStringLiteral("cmdstand"), QStringLiteral("&Stand"));
    // A child that is not hidden explicitly appears together with its parent. Place later sets
    // cmdsurrender from the layout but leaves the visibility of the others in this list alone, so
    // they stay hidden until something else shows them.
    for (QWidget* hidden :
         {static_cast<QWidget*>(cmdsurrender), static_cast<QWidget*>(cmdSplit),
          static_cast<QWidget*>(cmddouble), static_cast<QWidget*>(cmdhit), static_cast<QWidget*>(cmdstand),
          static_cast<QWidget*>(cmdmarker), static_cast<QWidget*>(statbox), static_cast<QWidget*>(PnlErrB)})
        hidden->setVisible(false);
    // Nothing awaits an action until the play-out reaches a user's hand.
    for (QPushButton* action : {cmdsurrender, cmdSplit, cmddouble, cmdhit, cmdstand})
        action->setEnabled(false);
    cmdSBet = Panel(c, QStringLiteral("cmdSBet"), QStringLiteral("Secret Bet"));
    cmdSBet->setFocusPolicy(Qt::StrongFocus);

    for (int k = 0; k < 3; ++k) {
        pnlt1[static_cast<std::size_t>(k)] = Make<QFrame>(c, IndexedName("pnlt1", k));
        pnlt1[static_cast<std::size_t>(k)]->setFrameStyle(QFrame::Panel | QFrame::Raised);
        pnlt1[static_cast<std::size_t>(k)]->setAutoFillBackground(true);
    }
    pnlt1[2]->setFocusPolicy(Qt::StrongFocus);
    static const char* const kBoardLabels[] = {"1", "2", "3", "4", "5", "6", "Round", "Minutes"};
    for (int k = 0; k < 8; ++k) {
        pnltour[static_cast<std::size_t>(k)] = Panel(c, IndexedName("pnltour", k), QStringLiteral("0"));
        Panel3D1[static_cast<std::size_t>(k)] =
            Panel(c, IndexedName("Panel3D1", k), QString::fromLatin1(kBoardLabels[k]));
    }
    // Entry 8 stays null, so code that walks the whole array must skip it, as Placements does.
    Panel3D1[9] = Panel(c, IndexedName("Panel3D1", 9), QStringLiteral("Tournament"));
    cmdGoP = Make<QFrame>(c, QStringLiteral("cmdGoP"));
    cmdGoP->setAutoFillBackground(true);
    // The button is a child of its panel, so it shows, hides and moves with it and has no entry in
    // Placements.
    cmdGo = Make<QPushButton>(cmdGoP, QStringLiteral("cmdGo"), QStringLiteral("Start"));
    cmdStopP = Make<QFrame>(c, QStringLiteral("cmdStopP"));
    cmdStopP->setAutoFillBackground(true);
    cmdStopP->setFocusPolicy(Qt::StrongFocus);
    cmdStop = Make<QPushButton>(cmdStopP, QStringLiteral("cmdStop"), QStringLiteral("Sto&p"));
    // Being inside pnlt1[2], the strip is placed from that panel's corner and cannot be seen while
    // the panel is hidden.
    cmdChips = Make<QFrame>(pnlt1[2], QStringLiteral("cmdChips"));
    cmdChips->setAutoFillBackground(true);
    cmdChips->setToolTip(QStringLiteral("Show the other players bankrolls"));
    for (int k = 0; k < 6; ++k)
        cmdChips2[static_cast<std::size_t>(k)] =
            Make<QPushButton>(cmdChips, IndexedName("cmdChips2", k), QString::number(k + 1));
    cmdChipsx = Make<QPushButton>(cmdChips, QStringLiteral("cmdChipsx"), QStringLiteral("Click for all"));
    picBox = Make<QFrame>(c, QStringLiteral("picBox"));
    picBox->setFrameStyle(QFrame::Panel | QFrame::Raised);
    picBox->setAutoFillBackground(true);
    SetColours(picBox, 0xC0C0C0, 0);
    picBox->setVisible(false);
    // The picture is a sibling of picBox, not its child: created later, it lies above it, and each
    // must be placed and shown separately.
    destpic = Make<TableCanvas>(c, QStringLiteral("destpic"));
    destpic->setVisible(false);
    // The panel's buttons stand over it.
    cmdhide->raise();
    cmdcust->raise();
}

// The pairs point into the layout passed in, so it must outlive the returned list. Buttons inside
// cmdGoP, cmdStopP and cmdChips are left out, because Place derives them from their panels' sizes.
std::vector<std::pair<QWidget*, const ControlRect*>> TableControls::Placements(const ControlLayout& l) const {
    std::vector<std::pair<QWidget*, const ControlRect*>> all = {
        {statbox, &l.statbox},
        {pnlerr, &l.pnlerr},
        {PnlErrB, &l.PnlErrB},
        {cmdq, &l.cmdq},
        {cmdCam, &l.cmdCam},
        {cmdcont, &l.cmdcont},
        {cmdlimitback, &l.cmdlimitback},
        {cmdlimit, &l.cmdlimit},
        {cmdmarker, &l.cmdmarker},
        {cmderror, &l.cmderror},
        {cmdTray, &l.cmdTray},
        {cmdhide, &l.cmdhide},
        {cmdcust, &l.cmdcust},
        {cmdsurrender, &l.cmdsurrender},
        {cmdSplit, &l.cmdSplit},
        {cmddouble, &l.cmddouble},
        {cmdhit, &l.cmdhit},
        {cmdstand, &l.cmdstand},
        {cmdSBet, &l.cmdSBet},
        {cmdGoP, &l.cmdGoP},
        {cmdStopP, &l.cmdStopP},
        {cmdChips, &l.cmdChips},
        {cardarea, &l.cardarea},
    };
    for (std::size_t k = 0; k < 3; ++k)
        all.emplace_back(pnlt1[k], &l.pnlt1[k]);
    for (std::size_t k = 0; k < 8; ++k) {
        all.emplace_back(pnltour[k], &l.pnltour[k]);
        all.emplace_back(Panel3D1[k], &l.Panel3D1[k]);
    }
    all.emplace_back(Panel3D1[9], &l.Panel3D1[9]);
    return all;
}

void TableControls::Place(const ControlLayout& l, bool tournament) {
    // Every panel and button takes the table font first; the rules below change some.
    for (QWidget* control : m_canvas.findChildren<QWidget*>()) {
        // The search goes down through nested panels, so cmdGo and the strip's buttons are reached
        // too. The canvases derive straight from QWidget and are passed over.
        if (qobject_cast<QLabel*>(control) || qobject_cast<QPushButton*>(control) ||
            qobject_cast<QFrame*>(control))
            SetFontSize(control, l.TableFont);
    }
    // Start-up shows the play buttons by the player's option, the betting phase the markers sign
    // and the status texts the status box, start-up and the drills' hand-over the bet accuracy
    // panel; a rebuild leaves them as they are.
    const std::array<QWidget*, 8> ownedElsewhere = {cardarea,  cmdstand,  cmdhit,  cmdSplit,
                                                    cmddouble, cmdmarker, statbox, PnlErrB};
    for (const auto& [control, place] : Placements(l)) {
        control->setGeometry(ScreenRect(*place));
        if (std::find(ownedElsewhere.begin(), ownedElsewhere.end(), control) == ownedElsewhere.end())
            control->setVisible(place->Visible);
    }
    // This must follow the loop, which gives the panels their new size; a child counts from its
    // parent's corner.
    cmdGo->setGeometry(0, 0, cmdGoP->width(), cmdGoP->height());
    cmdStop->setGeometry(0, 0, cmdStopP->width(), cmdStopP->height());

    // These sizes have to follow the general font pass above, which would otherwise overwrite
    // them.
    SetFontSize(cmdq, l.BetPanelFont);
    SetFontSize(cmdlimit, l.LimitFontSize);
    SetFontSize(cmdhide, 8.25);
    SetFontSize(cmdcust, 8.25);
    if (tournament) SetFontSize(cmdSBet, 10);
    // The strip's seat buttons in one row over "Click for all".
    const int seatWidth = cmdChips->width() / 6;
    const int rowHeight = cmdChips->height() / 2;
    for (int k = 0; k < 6; ++k) {
        QPushButton* seat = cmdChips2[static_cast<std::size_t>(k)];
        // Whole-number division can leave pixels over, and the last seat takes them: a strip 100
        // wide gives five buttons of 16 and a sixth of 100 - 80 = 20.
        seat->setGeometry(k * seatWidth, 0, k == 5 ? cmdChips->width() - 5 * seatWidth : seatWidth,
                          rowHeight);
        SetFontSize(seat, 10);
    }
    // The lower row takes the odd pixel: a height of 25 splits into 12 above and 13 below.
    cmdChipsx->setGeometry(0, rowHeight, cmdChips->width(), cmdChips->height() - rowHeight);
    SetFontSize(cmdChipsx, 10);
    for (QLabel* panel : {pnlerr, PnlErrB})
        ColorAccuracyPanel(panel, l.ErrorPanelBackColor, l.ErrorPanelForeColor);
    if (!tournament) return;
    // Among visible controls in the active window a later focus request displaces an earlier one,
    // so cmdSBet ends with the focus when it is shown.
    cmdStopP->setFocus();
    // isVisible also depends on the ancestors, so while the window itself is not shown this block
    // is skipped.
    if (pnlt1[2]->isVisible()) {
        // It covers the chip counts, whose panels lie on the table beside it.
        pnlt1[2]->raise();
        pnlt1[2]->setFocus();
    }
    cmdSBet->setFocus();
}

}  // namespace ovanta
