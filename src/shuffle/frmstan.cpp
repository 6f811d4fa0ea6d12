/*
 * Draws one run of a shuffle as two card stacks joined by a line per card, in a maximized dialog
 * that can run it again. The constructor builds the controls, fills them from the player's
 * settings and makes the first run; the first resize event then sizes the pictures and draws.
 * Changes to the view lead to DrawSingleRun, which reads the controls back into m_state and paints
 * the last run held in m_piles. Reshuffle, Post Plug and the precision buttons make a new run
 * first. Drawing can pause between cards and be entered again meanwhile, so m_drawEpoch tells an
 * older drawing to stop, while m_loading and m_resizePass hold back drawings and layouts that come
 * too early. Closing stores the settings in the player record.
 */
#include "shuffle/frmstan.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "base/Waits.h"
#include "graphics/CardStackPicture.h"
#include "shuffle/ShuffleHost.h"
#include "shuffle/frmSTAnal.h"

namespace ovanta {

// A picture box: shows one of the window's pictures 1:1.
class RunImageBox : public QWidget {
  public:
    RunImageBox(const QImage& image, const QString& name, QWidget* parent) : QWidget(parent), m_image(image) {
        setObjectName(name);
        // The box promises to paint all its pixels, so Qt does not erase the background first.
        // That holds because SizePictures gives each image the size of its box.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }

  private:
    // A reference to the window's picture, not a copy: SizePictures assigns a new image to the
    // same member, and the next paint shows it without the box being told.
    const QImage& m_image;
};

namespace {

constexpr int kHelpContext = 194;
constexpr int kGridPanelHeight = 300;
constexpr int kGridPanelWidth = 112;
constexpr double kPaintPause = 0.015;

// QChar takes the code as a Unicode value, which agrees with Windows-1252 except for 128 to 159.
// Code 189 thus gives the one-half sign and 188 the one-quarter sign.
QString Cp1252(unsigned char code, const char* rest) {
    return QString(QChar(code)) + QString::fromLatin1(rest);
}

QSpinBox* Spin(int index, int min, int max, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QStringLiteral("SP(%1)").arg(index));
    box->setRange(min, max);
    return box;
}

// Radio buttons with the same parent switch each other off, so each group of options needs a frame
// of its own as parent. Two groups in one frame would act as a single choice.
QRadioButton* Option(const QString& name, int index, const QString& caption, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
    return button;
}

QCheckBox* Check(const char* name, const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QGroupBox* Frame(const QString& title, const QString& name, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

frmstan::frmstan(ShuffleHost& host, const ShuffleRecord& shuffle, QWidget* parent)
    : QDialog(parent),
      m_host(host),
      m_shuffle(shuffle),
      m_piles(std::make_unique<PileModel>()),
      m_engine(host.Random()) {
    setObjectName(QStringLiteral("frmstan"));
    setWindowTitle(QStringLiteral("OVShuffle Shuffle Analysis"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    setModal(true);
    // While this is set DrawSingleRun returns at once, so nothing is drawn from controls that are
    // only half built or restored.
    m_loading = true;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("canvasScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Made without a parent because setWidget below hands it to the scroll area. The area is not
    // told to resize its widget, so SizeCanvas has to set the canvas size itself.
    m_canvas = new QWidget;
    m_canvas->setObjectName(QStringLiteral("canvas"));
    m_scroll->setWidget(m_canvas);
    layout->addWidget(m_scroll);
    BuildControls();
    m_host.StyleForm(*this);
    // A shuffle outside 1..8 decks never reaches here through the opener; analyse one deck then.
    m_state = LoadSingleRunSettings(m_host.Player(), std::max(AnalysisDecksOf(m_shuffle), 1));
    RestoreControls();
    m_loading = false;
    // The ovanta:: prefix picks the free function; without it the member AnalysisRun would be
    // found. The controls must be restored by now, since the post plug flag is read from its check
    // box. A failed run only gives the message, and the window still opens for another try.
    const bool ok = ovanta::AnalysisRun(m_engine, m_shuffle, *m_piles,
                                        {.DecksInPlay = m_state.Decks,
                                         .PrecisionMode = m_state.Precision,
                                         .PostPlugFlag = OptPost->isChecked(),
                                         .MatchUnevenGrabs = m_host.Player().MatchUnevenGrabs != 0},
                                        false);
    if (!ok) m_host.ShowMessage(QStringLiteral("Shuffle failed. You can try again."), this);
    // Nothing is drawn here, as the pictures are still null. The resize event that comes with
    // showing the window does the first layout, creates the images and draws the run.
    setWindowState(Qt::WindowMaximized);
}

frmstan::~frmstan() = default;

void frmstan::BuildControls() {
    // The order of creation is the stacking order. Upright, pic3 starts at column 204 and covers
    // the last 18 of pic1's 222 columns; pic2, made last, lies above both.
    pic1 = new RunImageBox(m_pictures.Pic1, QStringLiteral("pic1"), m_canvas);
    pic3 = new RunImageBox(m_pictures.Pic3, QStringLiteral("pic3"), m_canvas);
    pic2 = new RunImageBox(m_pictures.Pic2, QStringLiteral("pic2"), m_canvas);
    // Upright, its last 18 columns lie beyond the window's edge, as designed.
    pic2->setProperty("overhangs", true);

    // Bottom centre: precision and the run buttons.
    Panel3d1_4 = Frame(QStringLiteral("Precision"), QStringLiteral("Panel3d1(4)"), m_canvas);
    auto* centre = new QGridLayout(Panel3d1_4);
    optP[2] = Option(QStringLiteral("optP"), 2, QStringLiteral("Exact"), Panel3d1_4);
    optP[0] = Option(QStringLiteral("optP"), 0, QStringLiteral("as Defined"), Panel3d1_4);
    optP[1] = Option(QStringLiteral("optP"), 1, QStringLiteral("Sloppy"), Panel3d1_4);
    int column = 0;
    // The buttons stand in the order Exact, as Defined, Sloppy, but the index i is what
    // PrecisionClicked stores. Moving a button must not change its index, or saved settings would
    // select another precision.
    for (const int i : {2, 0, 1}) {
        centre->addWidget(optP[static_cast<std::size_t>(i)], 0, column++);
        connect(optP[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { PrecisionClicked(i); });
    }
    auto* reshuffle = new QPushButton(QStringLiteral("&Reshuffle"), Panel3d1_4);
    reshuffle->setObjectName(QStringLiteral("Command3D1"));
    connect(reshuffle, &QPushButton::clicked, this, [this] { AnalysisRun(); });
    auto* analyze = new QPushButton(QStringLiteral("&Analyze"), Panel3d1_4);
    analyze->setObjectName(QStringLiteral("DoAn"));
    connect(analyze, &QPushButton::clicked, this, &frmstan::OpenAnalysis);
    // Two rows keep the panel narrow enough to sit between the grids.
    auto* runButtons = new QHBoxLayout;
    runButtons->addWidget(reshuffle);
    runButtons->addWidget(analyze);
    centre->addLayout(runButtons, 1, 0, 1, 3);

    // Bottom left: visual options and the segment definition.
    Panel3d1_1 = Frame(QString(), QStringLiteral("Panel3d1(1)"), m_canvas);
    auto* left = new QHBoxLayout(Panel3d1_1);
    auto* visual = Frame(QStringLiteral("Visual Options"), QStringLiteral("SSPanel1(3)"), Panel3d1_1);
    auto* visualLayout = new QVBoxLayout(visual);
    OptExt = Check("OptExt", QStringLiteral("Extend Lines"), visual);
    OptStrobe = Check("OptStrobe", QStringLiteral("Paint"), visual);
    OptShow = Check("OptShow", QStringLiteral("Show Numbers"), visual);
    OptPost = Check("OptPost", QStringLiteral("Post Plug"), visual);
    OptH = Check("OptH", QStringLiteral("Horizontal"), visual);
    for (QCheckBox* box : {OptExt, OptStrobe, OptShow, OptPost, OptH})
        visualLayout->addWidget(box);
    left->addWidget(visual);
    auto* segments = Frame(QStringLiteral("Segment Definition"), QStringLiteral("SSPanel1(1)"), Panel3d1_1);
    auto* segLayout = new QVBoxLayout(segments);
    const char* segCaptions[] = {"Seg Size && Num", "From && To Card", "Show it All"};
    for (int i = 0; i < 3; ++i) {
        // A doubled ampersand shows as one.
        optseg[static_cast<std::size_t>(i)] =
            Option(QStringLiteral("optseg"), i, QString::fromLatin1(segCaptions[i]), segments);
        segLayout->addWidget(optseg[static_cast<std::size_t>(i)]);
        connect(optseg[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, &frmstan::DrawSingleRun);
    }
    // The limit of 26 only serves until RestoreControls sets the maxima that fit the number of
    // cards.
    SP[0] = Spin(0, 1, 26, segments);
    SP[1] = Spin(1, 1, 26, segments);
    SP[2] = Spin(2, 1, 26, segments);
    SP[3] = Spin(3, 1, 26, segments);
    const auto row = [&](int label, const QString& caption, QSpinBox* a, QSpinBox* b) {
        auto* line = new QHBoxLayout;
        m_rowLabels[static_cast<std::size_t>(label)] = new QLabel(caption, segments);
        m_rowLabels[static_cast<std::size_t>(label)]->setObjectName(
            label == 0 ? QStringLiteral("Panel3D4(0)") : QStringLiteral("Panel3D4(6)"));
        line->addWidget(m_rowLabels[static_cast<std::size_t>(label)], 1);
        line->addWidget(a);
        line->addWidget(b);
        segLayout->addLayout(line);
    };
    // Each row holds the boxes of two modes: size or first card above, segment number or last card
    // below. ShowSegmentControls shows one box of each pair and changes the label to match.
    row(0, QStringLiteral("Seg. Size"), SP[1], SP[2]);
    row(1, QStringLiteral("Segment"), SP[0], SP[3]);
    left->addWidget(segments);

    // Bottom right: line origin, colours, help and exit.
    Panel3d1_0 = Frame(QString(), QStringLiteral("Panel3d1(0)"), m_canvas);
    auto* right = new QHBoxLayout(Panel3d1_0);
    auto* origin = Frame(QStringLiteral("Line Origin"), QStringLiteral("SSPanel1(2)"), Panel3d1_0);
    auto* originLayout = new QVBoxLayout(origin);
    optft[0] = Option(QStringLiteral("optft"), 0, QStringLiteral("From Stack"), origin);
    optft[1] = Option(QStringLiteral("optft"), 1, QStringLiteral("To Stack"), origin);
    for (QRadioButton* b : optft) {
        originLayout->addWidget(b);
        connect(b, &QRadioButton::clicked, this, &frmstan::DrawSingleRun);
    }
    auto* help = new QPushButton(QStringLiteral("Help"), Panel3d1_0);
    help->setObjectName(QStringLiteral("cmdhelp"));
    connect(help, &QPushButton::clicked, this, [this] { m_host.ShowHelp(kHelpContext); });
    auto* exit = new QPushButton(QStringLiteral("E&xit"), Panel3d1_0);
    exit->setObjectName(QStringLiteral("cmdcancel"));
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    originLayout->addStretch();
    originLayout->addWidget(help);
    originLayout->addWidget(exit);
    right->addWidget(origin);
    auto* colors = Frame(QStringLiteral("Colors"), QStringLiteral("SSPanel1(0)"), Panel3d1_0);
    auto* colorLayout = new QVBoxLayout(colors);
    optcolor[0] = Option(QStringLiteral("optcolor"), 0, QStringLiteral("All Red"), colors);
    optcolor[5] = Option(QStringLiteral("optcolor"), 5, QStringLiteral("One Deck Bands"), colors);
    optcolor[4] = Option(QStringLiteral("optcolor"), 4, Cp1252(189, " Deck Bands"), colors);
    optcolor[1] = Option(QStringLiteral("optcolor"), 1, Cp1252(188, " Deck Bands"), colors);
    optcolor[2] = Option(QStringLiteral("optcolor"), 2, QStringLiteral("By Card"), colors);
    optcolor[3] = Option(QStringLiteral("optcolor"), 3, QStringLiteral("By SS:"), colors);
    // This is the order on screen; the index stays the BandMode value that ReadControls casts it
    // to. Button 3 is left out because it shares a line with its size box below.
    for (const int i : {0, 5, 4, 1, 2}) {
        colorLayout->addWidget(optcolor[static_cast<std::size_t>(i)]);
    }
    SP[4] = Spin(4, kBandSizeMin, kBandSizeMax, colors);
    auto* bySize = new QHBoxLayout;
    bySize->addWidget(optcolor[3]);
    bySize->addWidget(SP[4]);
    colorLayout->addLayout(bySize);
    for (QRadioButton* b : optcolor)
        connect(b, &QRadioButton::clicked, this, &frmstan::DrawSingleRun);
    right->addWidget(colors);

    // The grids, hidden until "Show Numbers".
    for (int i = 0; i < 2; ++i) {
        auto* panel = Frame(QString(), QStringLiteral("Panel3d1(%1)").arg(i + 2), m_canvas);
        auto* layout = new QVBoxLayout(panel);
        auto* grid = new QTableWidget(0, 2, panel);
        grid->setObjectName(QStringLiteral("List1(%1)").arg(i));
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->setColumnWidth(0, 38);
        grid->setColumnWidth(1, 38);
        grid->verticalHeader()->setDefaultSectionSize(18);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        auto* copy = new QPushButton(QStringLiteral("Copy"), panel);
        copy->setObjectName(QStringLiteral("cmdCopy(%1)").arg(i));
        connect(copy, &QPushButton::clicked, this, [this, i] { CopyGrid(i); });
        layout->addWidget(grid);
        layout->addWidget(copy);
        panel->hide();
        m_gridPanels[static_cast<std::size_t>(i)] = panel;
        List1[static_cast<std::size_t>(i)] = grid;
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(40);
    connect(Timer1, &QTimer::timeout, this, &frmstan::DrawSingleRun);
    // Each change starts the 40 ms wait again, so a burst of steps ends in one drawing. With steps
    // 20 ms apart, nothing is drawn until 40 ms after the last one.
    const auto spun = [this] {
        Timer1->stop();
        Timer1->start();
    };
    connect(SP[0], &QSpinBox::valueChanged, this, &frmstan::DrawSingleRun);
    connect(SP[1], &QSpinBox::valueChanged, this, spun);
    connect(SP[4], &QSpinBox::valueChanged, this, spun);
    // The first and last card limit each other: a new first card becomes the minimum of the last,
    // and a new last card the maximum of the first. With the last card at 20, the first cannot be
    // stepped past 20, so the range never turns round.
    connect(SP[2], &QSpinBox::valueChanged, this, [this, spun](int v) {
        SP[3]->setMinimum(v);
        spun();
    });
    connect(SP[3], &QSpinBox::valueChanged, this, [this, spun](int v) {
        SP[2]->setMaximum(v);
        spun();
    });
    connect(OptStrobe, &QCheckBox::clicked, this, &frmstan::DrawSingleRun);
    connect(OptExt, &QCheckBox::clicked, this, &frmstan::DrawSingleRun);
    connect(OptShow, &QCheckBox::clicked, this, [this](bool on) {
        for (QGroupBox* panel : m_gridPanels)
            panel->setVisible(on);
        DrawSingleRun();
    });
    // Post Plug is an input of the run and not of the drawing, so a change needs a new shuffle.
    // The signal is clicked, which setChecked does not send; restoring the box therefore starts no
    // run.
    connect(OptPost, &QCheckBox::clicked, this, [this] { AnalysisRun(); });
    // The direction changes the shape of all three picture boxes, so a new layout is needed and
    // not just a drawing. The canvas keeps its size, hence no SizeCanvas.
    connect(OptH, &QCheckBox::clicked, this, &frmstan::LayoutWindow);
}

// Puts m_state into the controls. The enum values serve as button indexes here and are cast back
// in ReadControls, so the two must stay in step. Paint and Horizontal are not part of this and
// start switched off.
void frmstan::RestoreControls() {
    const int n = m_state.Cards();
    // Signals of all child objects stay blocked until the method returns. Otherwise the value
    // handlers would start the timer and set the limits of the two card boxes while only one of
    // them has its value.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QObject* o : findChildren<QObject*>())
        blockers.push_back(std::make_unique<QSignalBlocker>(o));
    // Each maximum comes before its value because a spin box clamps what it is given. With the
    // limit of 26 from BuildControls, a stored size of 40 would turn into 26.
    SP[1]->setMaximum(n);
    SP[1]->setValue(m_state.SegmentSize);
    SP[0]->setMaximum(m_state.SegmentNumberMax);
    SP[2]->setMaximum(n);
    SP[3]->setMaximum(n);
    optP[static_cast<std::size_t>(m_state.Precision)]->setChecked(true);
    optft[static_cast<std::size_t>(m_state.Origin)]->setChecked(true);
    optcolor[static_cast<std::size_t>(m_state.Colors)]->setChecked(true);
    optseg[static_cast<std::size_t>(m_state.Segments)]->setChecked(true);
    OptExt->setChecked(m_state.ExtendLines);
    OptShow->setChecked(m_state.ShowNumbers);
    OptPost->setChecked(m_state.PostPlug);
    for (QGroupBox* panel : m_gridPanels)
        panel->setVisible(m_state.ShowNumbers);
    SP[0]->setValue(m_state.SegmentNumber);
    SP[2]->setValue(m_state.FromCard);
    SP[3]->setValue(m_state.ToCard);
    // The handlers that tie the two card boxes together are blocked, so their limits are set by
    // hand, after both values. A stored pair of 30 and 20 comes out as 30 and 30: the minimum
    // lifts the last card, and that value then limits the first.
    SP[3]->setMinimum(SP[2]->value());
    SP[2]->setMaximum(SP[3]->value());
    SP[4]->setValue(m_state.BandSize);
}

bool frmstan::Horizontal() const {
    return OptH->isChecked();
}

// Built afresh for each use from the Horizontal box and the offset that LayoutWindow chose, so the
// layout has to run before a drawing when either changes.
RunPictureGeometry frmstan::Geometry() const {
    return {.Horizontal = Horizontal(), .CompactOffset = m_compactOffset, .Cards = m_state.Cards()};
}

// Index 1 and 2 give the two stacks; any other value gives the picture with the lines.
const QImage& frmstan::Picture(int index) const {
    return index == 1 ? m_pictures.Pic1 : index == 2 ? m_pictures.Pic2 : m_pictures.Pic3;
}

void frmstan::SizeCanvas() {
    // The three bottom panels side by side: wider than the screen's room, the canvas scrolls sideways.
    // The upright layout makes the side panels equally wide.
    const int least = 2 * std::max(Panel3d1_1->sizeHint().width(), Panel3d1_0->sizeHint().width()) +
                      Panel3d1_4->sizeHint().width();
    // This is the viewport's size as if no scroll bars were shown, so the result does not depend
    // on whether one is visible now.
    const QSize room = m_scroll->maximumViewportSize();
    QSize canvas = room;
    // With side panels of 300 and 280 and a centre panel of 250, 2 * 300 + 250 = 850 columns are
    // needed. In a room of 800 the canvas becomes 850 wide and loses the height of the horizontal
    // bar, which would otherwise bring up a vertical one too.
    if (least > room.width()) {
        canvas.setWidth(least);
        canvas.rheight() -= m_scroll->horizontalScrollBar()->sizeHint().height();
    }
    m_canvas->resize(canvas);
}

// Places the panels and pictures on the canvas, whose size must be set before, then fits the
// images to their boxes and draws the run again.
void frmstan::LayoutWindow() {
    m_redraw = true;
    const int W = m_canvas->width();
    const int H = m_canvas->height();
    const int n = m_state.Cards();
    // The drawing gets this offset through Geometry, so it must match the stack depth h chosen
    // next: a canvas 599 high uses -101 and 102, one 600 high uses 0 and the full depth.
    m_compactOffset = H >= 600 ? 0 : -101;
    const int h = m_compactOffset == 0 ? StackImageDepth : 102;

    const QSize leftSize = Panel3d1_1->sizeHint();
    const QSize rightSize = Panel3d1_0->sizeHint();
    const int sideHeight = std::max(leftSize.height(), rightSize.height());
    const int sideTop = H - sideHeight;
    // Rows added to the card count for the height of the upright pictures. They shrink where many
    // decks meet a low canvas: with six decks and H = 600, the height is n + 28 and not n + 82,
    // which saves 54 rows.
    int m = 82;
    if (H <= 710 && m_state.Decks >= 7) m = 40;
    if (H > 570 && H < 610 && m_state.Decks == 6) m = 28;
    const int picHeight = n + m;

    int picTop = 0;
    // Horizontal pictures, or upright ones too tall to stand above the right panel, keep the side
    // panels at their own width and put the number grids on top of them. Otherwise there is room
    // below the pictures, so the grids stand beside the panels.
    if (Horizontal() || rightSize.height() + picHeight > H) {
        Panel3d1_1->setGeometry(0, sideTop, leftSize.width(), sideHeight);
        Panel3d1_0->setGeometry(W - rightSize.width(), sideTop, rightSize.width(), sideHeight);
        m_gridPanels[0]->setGeometry(0, sideTop - kGridPanelHeight, kGridPanelWidth, kGridPanelHeight);
        m_gridPanels[1]->setGeometry(W - kGridPanelWidth, sideTop - kGridPanelHeight, kGridPanelWidth,
                                     kGridPanelHeight);
    } else {
        const int side = std::max(leftSize.width(), rightSize.width());
        Panel3d1_1->setGeometry(0, sideTop, side, sideHeight);
        Panel3d1_0->setGeometry(W - side, sideTop, side, sideHeight);
        m_gridPanels[0]->setGeometry(side, sideTop, kGridPanelWidth, sideHeight);
        m_gridPanels[1]->setGeometry(W - side - kGridPanelWidth, sideTop, kGridPanelWidth, sideHeight);
        // Centres the pictures above the panels: with sideTop 700 and a height of 394, they start
        // at (700 - 394) / 2 = 153. The test above used only the right panel's height, so a taller
        // left panel could make this negative; the max keeps it at 0.
        picTop = std::max(0, (sideTop - picHeight) / 2);
    }
    // The clamp below needs a lower limit that is not above its upper one, which the inner max
    // ensures when the side panels leave too little room. Example: W = 900, width 250, left panel
    // ending at 350, right one starting at 620. Centred would be 325, the limits are 350 and 370,
    // so the panel goes to 350.
    const QSize centre = Panel3d1_4->sizeHint();
    // Centred, unless that puts it under a side panel: then in the room between them.
    const int centreX =
        std::clamp((W - centre.width()) / 2, Panel3d1_1->geometry().right() + 1,
                   std::max(Panel3d1_1->geometry().right() + 1, Panel3d1_0->x() - centre.width()));
    Panel3d1_4->setGeometry(centreX, H - centre.height(), centre.width(), centre.height());

    if (Horizontal()) {
        const int wide = n + 82;
        const int x = (W - wide) / 2;
        // The second stack ends one row above the centre panel, but starts at least one row below
        // the first. With h = 102 and the panel at 500, top2 is 397 and the lines get 295 rows;
        // with the panel at 150, top2 is 103 and one row is left for them.
        const int top2 = std::max(h + 1, Panel3d1_4->y() - 1 - h);
        pic1->setGeometry(x, 0, wide, h);
        pic2->setGeometry(x, top2, wide, h);
        pic3->setGeometry(x, h, wide, std::max(1, top2 - h));
    } else {
        pic1->setGeometry(0, picTop, 222, picHeight);
        pic2->setGeometry(W - 204, picTop, 222, picHeight);
        // Runs from column 204 to the left edge of pic2 at W - 204; for W = 1024 that is 616
        // columns. The width never falls below 1, so the box keeps a valid size on a narrow
        // canvas.
        pic3->setGeometry(204, picTop, std::max(1, W - 408), picHeight);
    }
    // The images must fit the new boxes before pending events are handled, since Timer1 may fire
    // there and draw into them.
    SizePictures();
    // While the count is above zero, resizeEvent and showEvent skip their own work, so events
    // handled here cannot start a layout inside this one.
    ++m_resizePass;
    QCoreApplication::processEvents();
    --m_resizePass;
    DrawSingleRun();
    m_redraw = false;
}

void frmstan::SizePictures() {
    const auto size = [](QImage& image, const QWidget* box) {
        // The image is replaced only when the size differs. A new QImage has undefined pixels, so
        // a drawing has to follow, as it does in LayoutWindow.
        if (image.size() != box->size())
            image = QImage(box->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    };
    size(m_pictures.Pic1, pic1);
    size(m_pictures.Pic2, pic2);
    size(m_pictures.Pic3, pic3);
}

void frmstan::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (m_resizePass != 0) return;
    // The scroll area takes its new size from the layout first.
    layout()->activate();
    // LayoutWindow takes its width and height from the canvas, so the canvas is sized first.
    SizeCanvas();
    LayoutWindow();
}

void frmstan::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_resizePass != 0) return;
    m_redraw = true;
    DrawSingleRun();
    m_redraw = false;
}

// Takes the view's settings from the controls. Precision is missing because PrecisionClicked
// writes it straight to the player record. If no button of a group is on, the earlier value stays.
void frmstan::ReadControls() {
    m_state.SegmentSize = SP[1]->value();
    m_state.SegmentNumber = SP[0]->value();
    m_state.FromCard = SP[2]->value();
    m_state.ToCard = SP[3]->value();
    m_state.BandSize = SP[4]->value();
    for (int i = 0; i < 2; ++i)
        if (optft[static_cast<std::size_t>(i)]->isChecked()) m_state.Origin = static_cast<LineOrigin>(i);
    for (int i = 0; i < 6; ++i)
        if (optcolor[static_cast<std::size_t>(i)]->isChecked()) m_state.Colors = static_cast<BandMode>(i);
    for (int i = 0; i < 3; ++i)
        if (optseg[static_cast<std::size_t>(i)]->isChecked()) m_state.Segments = static_cast<SegmentMode>(i);
    m_state.ExtendLines = OptExt->isChecked();
    m_state.ShowNumbers = OptShow->isChecked();
    m_state.PostPlug = OptPost->isChecked();
}

void frmstan::ShowSegmentControls(int n) {
    const bool bySegment = optseg[0]->isChecked();
    m_rowLabels[0]->setText(bySegment ? QStringLiteral("Seg. Size") : QStringLiteral("From Card"));
    m_rowLabels[1]->setText(bySegment ? QStringLiteral("Segment") : QStringLiteral("To Card"));
    SP[1]->setVisible(bySegment);
    SP[0]->setVisible(bySegment);
    SP[2]->setVisible(!bySegment);
    SP[3]->setVisible(!bySegment);
    // A lower maximum brings the segment number into range without a drawing of its own.
    const QSignalBlocker block(SP[0]);
    // The number of segments depends on their size, so this limit is renewed before each drawing,
    // and before ReadControls, which must see the clamped number. In the other two modes the
    // hidden box only has to stay within the n cards.
    SP[0]->setMaximum(bySegment ? std::max(1, SegmentCount(n, SP[1]->value())) : n);
}

// Paints the last run as the controls stand. It does nothing during construction or before the
// first layout has made the pictures.
void frmstan::DrawSingleRun() {
    if (m_loading || m_pictures.Pic1.isNull()) return;
    // Marks this drawing as the newest. An older one waiting in its pause finds the number changed
    // and returns without touching the pictures again.
    const unsigned epoch = ++m_drawEpoch;
    ++m_drawings;
    const int n = m_state.Cards();
    const RunPictureGeometry geometry = Geometry();
    CopyRunStacks(m_pictures, geometry, palette().color(QPalette::Window));
    // The limits are set before the controls are read, so the range below is computed from a
    // segment number that exists for the chosen size.
    ShowSegmentControls(n);
    ReadControls();
    m_host.Player().ShuffleAnalysisSetting = static_cast<std::int16_t>(m_state.SegmentSize);
    const DrawRange range = SingleRunRange(m_state.Segments, n, m_state.SegmentSize, m_state.SegmentNumber,
                                           m_state.FromCard, m_state.ToCard);
    static const std::array<std::int16_t, PileModel::kPositions> kEmpty{};
    // Pile p is kept in row p + 1, so LastPile 0 reads Piles[1]. Without a valid last pile, an
    // all-zero row takes its place and no index out of range is used.
    const auto& row = PileModel::ValidPile(m_piles->LastPile)
                          ? m_piles->Piles[static_cast<std::size_t>(m_piles->LastPile + 1)]
                          : kEmpty;
    const LineOrigin origin = m_state.Origin;
    const auto lines = SingleRunLines(row, range, origin, m_state.Colors, m_state.BandSize);
    Waits* waits = m_host.EditorWaits();
    // Card by card only with Paint switched on and a Waits object at hand. Redraws caused by
    // layout, showing or the return from the analysis window skip the pauses when the origin is
    // From Stack; with To Stack they still pause.
    const bool pauses =
        OptStrobe->isChecked() && waits != nullptr && !(origin == LineOrigin::FromStack && m_redraw);
    if (pauses) {
        // Card by card; a new drawing or the window's close ends this one.
        QPointer<frmstan> self(this);
        for (const RunLine& line : lines) {
            DrawRunLines(m_pictures, geometry, std::span(&line, 1), OptExt->isChecked());
            for (QWidget* box :
                 {static_cast<QWidget*>(pic1), static_cast<QWidget*>(pic2), static_cast<QWidget*>(pic3)})
                box->update();
            waits->Delay(kPaintPause);
            // The window may be gone after the wait, so self is tested first; reading m_drawEpoch
            // of a deleted window would be invalid.
            if (!self || epoch != m_drawEpoch) return;
        }
    } else {
        DrawRunLines(m_pictures, geometry, lines, m_state.ExtendLines);
    }
    pic1->update();
    pic2->update();
    pic3->update();
    // Comes last, so a drawing that was cut short leaves the grids as they were.
    if (OptShow->isChecked()) FillGrids(lines, origin, range);
}

void frmstan::FillGrids(const std::vector<RunLine>& lines, LineOrigin origin, DrawRange range) {
    // The same lines that were drawn fill the grids, so the numbers and band colours agree with
    // the picture.
    const RunGrids grids = SingleRunGrids(lines, origin);
    for (int i = 0; i < 2; ++i) {
        QTableWidget* grid = List1[static_cast<std::size_t>(i)];
        const auto& rows = i == 0 ? grids.Left : grids.Right;
        grid->setUpdatesEnabled(false);
        // Deletes the old items; the table owns those set below. A row that gets no line keeps
        // empty cells without an item, which GridCells turns into empty strings.
        grid->clearContents();
        grid->setRowCount(range.Count());
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const RunGridRow& row = rows[static_cast<std::size_t>(r)];
            const QColor back = QColor::fromRgb(xQBColor(row.Band));
            const QColor text = QColor::fromRgb(BandTextColor(row.Band));
            for (int c = 0; c < 2; ++c) {
                auto* item = new QTableWidgetItem(QString::number(c == 0 ? row.Column0 : row.Column1));
                item->setTextAlignment(Qt::AlignCenter);
                item->setBackground(back);
                item->setForeground(text);
                grid->setItem(r, c, item);
            }
        }
        grid->setUpdatesEnabled(true);
    }
}

std::vector<std::vector<std::string>> frmstan::GridCells(int index) const {
    const QTableWidget* grid = List1[static_cast<std::size_t>(index)];
    std::vector<std::vector<std::string>> cells;
    for (int r = 0; r < grid->rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < grid->columnCount(); ++c)
            row.push_back(grid->item(r, c) ? grid->item(r, c)->text().toStdString() : std::string());
        cells.push_back(std::move(row));
    }
    return cells;
}

void frmstan::CopyGrid(int index) {
    QApplication::clipboard()->setText(QString::fromStdString(GridClipboardText(GridCells(index))));
}

// Shuffles again with the precision from the player record, where PrecisionClicked and the
// analysis window leave it, and not with the one in m_state. After a failure nothing is redrawn,
// so the screen keeps its last picture.
bool frmstan::AnalysisRun() {
    const AnalysisRunArgs args{
        .DecksInPlay = m_state.Decks,
        .PrecisionMode = m_host.Player().AnalysisSettings[SingleRunSetting::PrecisionMode],
        .PostPlugFlag = OptPost->isChecked(),
        .MatchUnevenGrabs = m_host.Player().MatchUnevenGrabs != 0};
    if (!ovanta::AnalysisRun(m_engine, m_shuffle, *m_piles, args, true)) {
        m_host.ShowMessage(QStringLiteral("Shuffle failed. You can try again."), this);
        return false;
    }
    DrawSingleRun();
    return true;
}

// The choice is stored before the run because AnalysisRun reads it from the player record. A click
// on the button that is already on also arrives here and makes another run.
void frmstan::PrecisionClicked(int index) {
    m_host.Player().AnalysisSettings[SingleRunSetting::PrecisionMode] = static_cast<std::int16_t>(index);
    AnalysisRun();
}

void frmstan::OpenAnalysis() {
    frmSTAnal analysis(m_host, m_shuffle, m_state.Decks, OptPost->isChecked(), SP[4]->value(), this);
    if (m_host.RunModal)
        m_host.RunModal(analysis);
    else
        analysis.exec();
    // Copied, because the analysis window and the run it points to end with this method. A null
    // result keeps the run this window had.
    if (const PileModel* last = analysis.LastRun()) *m_piles = *last;
    // The precision chosen there is shown here without a run, so its last run stays drawn.
    const int precision =
        std::clamp<int>(m_host.Player().AnalysisSettings[SingleRunSetting::PrecisionMode], 0, 2);
    {
        const QSignalBlocker block(optP[static_cast<std::size_t>(precision)]);
        optP[static_cast<std::size_t>(precision)]->setChecked(true);
    }
    m_redraw = true;
    DrawSingleRun();
    m_redraw = false;
}

// Exit, Escape and the close button all end here, so the settings are saved whichever way the
// window closes.
void frmstan::done(int result) {
    ++m_drawEpoch;  // a running card-by-card drawing stops at its next pause
    // Read once more, since a spin box changed within the last 40 ms may still be waiting for
    // Timer1 and not yet be in m_state.
    ReadControls();
    StoreSingleRunSettings(m_state, m_host.Player());
    QDialog::done(result);
}

}  // namespace ovanta
