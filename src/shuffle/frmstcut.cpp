/*
 * Shows a shoe as a strip with count graphs, lets the user cut it by clicking and redraws the
 * result. The constructor builds the controls, loads the shoe, sizes the picture from it and puts
 * the stored options into the controls. Later changes of an option or a cut lead to
 * DrawCutAnalysis, which computes the graph from the controls and the shoe and paints it into
 * m_picBack. m_redrawBlocked holds that back while code fills the controls. On closing, done hands
 * the cut shoe back for a real cut and stores the options in the player record.
 */
#include "shuffle/frmstcut.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/Random.h"
#include "shell/WindowFit.h"
#include "shuffle/CutPicture.h"
#include "shuffle/PlayZoneFrame.h"
#include "shuffle/ShuffleHost.h"
#include "shuffle/frmstcus.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 195;
// Lies below 0 and 1, so PointerMoved finds no label left to hide and PointerReleased makes no
// cut.
constexpr int kOffStrip = -5;
// optcc as the frame lists them.
constexpr std::array<int, 7> kCountOrder{kTrueCount,   kRunningCount,  kTenCount,     kAceCount,
                                         kAceTenCount, kCustomCountRC, kCustomCountTC};
// Indexed by count method, while kCountOrder sets only the order on screen. The button at index i
// hands i to CountMethodChosen.
constexpr std::array<const char*, 7> kCountCaptions{"True Count", "Running Count", "Custom Count TC",
                                                    "Ten Count",  "Ace/Ten Count", "Custom Count RC",
                                                    "Ace Count"};

// The host can supply its own way to run a modal window; exec serves when it has none.
void RunModal(ShuffleHost& host, QDialog& window) {
    if (host.RunModal)
        host.RunModal(window);
    else
        window.exec();
}

}  // namespace

// The picture picdeck: shows the back buffer 1:1 and reports the pointer in pixels.
class CutPictureWidget : public QWidget {
  public:
    CutPictureWidget(frmstcut& owner, QWidget* parent) : QWidget(parent), m_owner(owner) {
        setObjectName(QStringLiteral("picdeck"));
        // Moves must arrive with no button held, or the cut point would follow the pointer only
        // during a drag.
        setMouseTracking(true);
    }
    void Show(const QImage& image) {
        // Only the size is taken from the image. Painting reads the owner's picture each time, so
        // a later redraw into m_picBack needs just an update().
        setFixedSize(image.size());
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, m_owner.PicBack());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        m_owner.PointerMoved(e->position().toPoint().x(), e->position().toPoint().y());
    }
    // Leaving brings no move event of its own, so a position outside the picture goes to
    // PointerMoved in its place.
    void leaveEvent(QEvent*) override { m_owner.PointerMoved(-1, -1); }
    void mouseReleaseEvent(QMouseEvent*) override { m_owner.PointerReleased(); }

  private:
    frmstcut& m_owner;
};

frmstcut::frmstcut(ShuffleHost& host, CutWindowInput input, QWidget* parent)
    : QDialog(parent), m_host(host), m_in(std::move(input)) {
    setObjectName(QStringLiteral("frmstcut"));
    setWindowTitle(QStringLiteral("OVShuffle Cut Analysis"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Filling the controls fires their signals. With the block set they draw nothing while the
    // shoe and the picture are not there yet.
    m_redrawBlocked = true;
    const CutSettings stored = CutSettingsFrom(m_host.Player());
    BuildControls();
    m_host.StyleForm(*this);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    if (!m_in.RealCut) m_instructions->setText(QStringLiteral("Click on the deck to cut."));

    // Null lists become empty ones, so a caller without a shoe can still open the window.
    static const std::vector<std::int16_t> none;
    m_shoe = LoadCutShoe(m_in.ShoeCards != nullptr ? *m_in.ShoeCards : none,
                         m_in.ShoeMarks != nullptr ? *m_in.ShoeMarks : none, m_in.DecksInPlay);
    // The picture is as wide as the shoe it shows.
    m_picBack = MakeCutPicture(m_shoe.Size);
    m_stripTop = CutStripTopFor(m_picBack.height());
    picdeck->Show(m_picBack);
    if (!m_in.RealCut) {
        RandomizeCutShoe(m_shoe, m_in.SevenAndAHalf, m_host.Random());
        m_host.ShowMessage(
            QStringLiteral("Since you are not entering this screen during a real Cut, the deck "
                           "has been randomized."),
            this);
    }
    m_shoe.CutDone = false;
    // Stored options go into the controls at once, hidden or not, so a close keeps them.
    LoadOptions(stored);
    // From here on changes redraw. A real cut starts with the options folded away behind the
    // Examine button; otherwise Examine opens them at once and does the first drawing itself.
    m_redrawBlocked = false;
    if (m_in.RealCut) {
        DrawCutAnalysis();
    } else {
        Examine();
        cmdOther->hide();
    }
    m_zone->Load(m_host.Player());
    if (m_in.RealCut) m_host.HideHelper();
    // The picture and the options whole, as far as the screen has room (the plain first size takes
    // no more than two thirds of the screen, and both would scroll).
    resize(sizeHint().boundedTo(ScreenRoom(*this)));
}

QWidget* frmstcut::Picture() const {
    return picdeck;
}

// Puts the option column on the left, the picture beside it and the play zone, message and buttons
// below. It must run before LoadOptions, Examine or picdeck's Show, which use the pointers set
// here.
void frmstcut::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    m_instructions = new QLabel(
        QStringLiteral("Click on the deck to cut and then hit Exit. Click on Examine for details."), this);
    m_instructions->setObjectName(QStringLiteral("Panel3D1(4)"));
    layout->addWidget(m_instructions);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    SSExamine = new QPushButton(QStringLiteral("&Examine"), this);
    SSExamine->setObjectName(QStringLiteral("SSExamine"));
    connect(SSExamine, &QPushButton::clicked, this, &frmstcut::Examine);
    left->addWidget(SSExamine);
    // The option frames scroll on a screen too short for them; the deck's picture stays whole.
    m_framesScroll = ScrollDownWhereNoRoom(BuildOptionFrames(), this);
    left->addWidget(m_framesScroll);
    left->addStretch();
    middle->addLayout(left);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Panel3D1(1)"));
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setAutoFillBackground(true);
    QPalette blue = frame->palette();
    blue.setColor(QPalette::Window, kCutBackColor);
    blue.setColor(QPalette::WindowText, Qt::white);
    frame->setPalette(blue);
    auto* inside = new QHBoxLayout(frame);
    auto* halves = new QVBoxLayout;
    for (const char* caption : {"Before Cut", "After Cut"}) {
        auto* label = new QLabel(QString::fromLatin1(caption), frame);
        label->setObjectName(caption[0] == 'B' ? QStringLiteral("Panel3D1(2)")
                                               : QStringLiteral("Panel3D1(3)"));
        halves->addWidget(label);
    }
    inside->addLayout(halves);
    picdeck = new CutPictureWidget(*this, frame);
    inside->addWidget(picdeck);
    // The deck's picture keeps its size; on a screen too small for it and the options it scrolls.
    middle->addWidget(ScrollWhereNoRoom(frame, this), 1);
    layout->addLayout(middle, 1);

    // Range labels in the picture's left margin, beside the top and bottom of each graph.
    QFont ten = font();
    ten.setPointSize(10);
    // Two pairs of top and bottom: labels 0 and 1 belong to the upper graph, 2 and 3 to the lower,
    // the order in which DrawCutAnalysis fills them. The second pair lies 313 pixels below the
    // first.
    const std::array<int, 4> rows{2, 90, 315, 403};
    for (std::size_t i = 0; i < 4; ++i) {
        pnlRR[i] = new QLabel(picdeck);
        pnlRR[i]->setObjectName(QStringLiteral("pnlRR(%1)").arg(i));
        pnlRR[i]->setFont(ten);
        pnlRR[i]->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
        pnlRR[i]->setGeometry(4, rows[i], CutStripLeft - 8, 16);
    }
    // As a child of the picture it floats over the painted image and is placed in picture pixels.
    // It stays hidden until PointerMoved finds a cut point.
    pnlNum = new QLabel(QStringLiteral("Click on the deck to Cut"), picdeck);
    pnlNum->setObjectName(QStringLiteral("pnlNum"));
    pnlNum->setAlignment(Qt::AlignCenter);
    pnlNum->setStyleSheet(QStringLiteral("background:#c0c0c0;color:black;"));
    pnlNum->hide();

    auto* bottom = new QHBoxLayout;
    m_zone = new PlayZoneFrame([this] { m_host.ShowMessage(QStringLiteral("Non-numeric character"), this); },
                               this);
    bottom->addWidget(m_zone);
    m_cutMessage = new QLabel(this);
    m_cutMessage->setObjectName(QStringLiteral("Panel3D1(0)"));
    m_cutMessage->setMinimumWidth(200);
    m_cutMessage->setFrameShape(QFrame::Panel);
    m_cutMessage->setFrameShadow(QFrame::Sunken);
    bottom->addWidget(m_cutMessage, 1);
    cmdOther = new QPushButton(QStringLiteral("&Other Player Cuts"), this);
    cmdOther->setObjectName(QStringLiteral("cmdOther"));
    connect(cmdOther, &QPushButton::clicked, this, &frmstcut::OtherPlayerCuts);
    bottom->addWidget(cmdOther);
    auto* exit = new QPushButton(QStringLiteral("E&xit"), this);
    exit->setObjectName(QStringLiteral("cmdExit"));
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(exit);
    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    connect(help, &QPushButton::clicked, this, [this] {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_host.ShowHelp(kHelpContext);
        QGuiApplication::restoreOverrideCursor();
    });
    bottom->addWidget(help);
    layout->addLayout(bottom);
}

// Leaves the three groups hidden until Examine shows them. Radio buttons exclude their siblings,
// so graph types and count methods need a box each, or choosing one would clear the other.
QWidget* frmstcut::BuildOptionFrames() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* graph = new QGroupBox(QStringLiteral("Graph Type"), column);
    graph->setObjectName(QStringLiteral("SSPanel1(0)"));
    auto* g = new QVBoxLayout(graph);
    const std::array<const char*, 3> types{"Running Total", "By Segment", "Moving Average"};
    const std::array<const char*, 2> spins{"Seg. Size", "Cards"};
    for (std::size_t i = 0; i < 3; ++i) {
        optseg[i] = new QRadioButton(QString::fromLatin1(types[i]), graph);
        optseg[i]->setObjectName(QStringLiteral("optseg(%1)").arg(i));
        // A switch toggles two buttons, one off and one on. Reacting only to the one turned on
        // gives a single redraw.
        connect(optseg[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) DrawCutAnalysis();
        });
        g->addWidget(optseg[i]);
        // Running Total takes no size, so only types 1 and 2 get a spin box, at SP[0] and SP[1].
        if (i == 0) continue;
        auto* row = new QHBoxLayout;
        row->addSpacing(18);
        row->addWidget(new QLabel(QString::fromLatin1(spins[i - 1]), graph));
        QSpinBox*& spin = SP[i - 1];
        spin = new QSpinBox(graph);
        spin->setObjectName(QStringLiteral("SP(%1)").arg(i - 1));
        // Set before the connect, so moving the value up to the minimum of 1 sends no signal to
        // the redraw.
        spin->setRange(1, i == 1 ? 52 : 26);
        connect(spin, &QSpinBox::valueChanged, this, [this] { DrawCutAnalysis(); });
        row->addWidget(spin);
        g->addLayout(row);
    }
    OptIn = new QCheckBox(QStringLiteral("Invert Graph"), graph);
    OptIn->setObjectName(QStringLiteral("OptIn"));
    connect(OptIn, &QCheckBox::toggled, this, [this] { DrawCutAnalysis(); });
    g->addWidget(OptIn);
    layout->addWidget(graph);

    auto* cards = new QGroupBox(QStringLiteral("Cards"), column);
    cards->setObjectName(QStringLiteral("SSPanel1(1)"));
    auto* c = new QVBoxLayout(cards);
    const std::array<const char*, 4> shows{"Show Tens (nines)", "Show Aces", "Same Color", "Show Marked"};
    for (std::size_t i = 0; i < 4; ++i) {
        opts[i] = new QCheckBox(QString::fromLatin1(shows[i]), cards);
        opts[i]->setObjectName(QStringLiteral("opts(%1)").arg(i));
        connect(opts[i], &QCheckBox::toggled, this,
                [this, i](bool on) { CardOptionChanged(static_cast<int>(i), on); });
    }
    // Show Marked comes first on screen but keeps index 3, which CardOptionChanged tests for.
    for (std::size_t i : {3U, 0U, 1U, 2U})
        c->addWidget(opts[i]);
    layout->addWidget(cards);

    auto* count = new QGroupBox(QStringLiteral("Count Calculation"), column);
    count->setObjectName(QStringLiteral("SSPanel1(3)"));
    auto* k = new QVBoxLayout(count);
    for (std::size_t i = 0; i < 7; ++i) {
        optcc[i] = new QRadioButton(QString::fromLatin1(kCountCaptions[i]), count);
        optcc[i]->setObjectName(QStringLiteral("optcc(%1)").arg(i));
        connect(optcc[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) CountMethodChosen(static_cast<int>(i));
        });
    }
    for (int method : kCountOrder)
        k->addWidget(optcc[static_cast<std::size_t>(method)]);
    // LoadOptions and OptionsShown leave this box out: DrawCutAnalysis reads it directly, and it
    // starts unchecked in each new window.
    OptForce = new QCheckBox(QStringLiteral("Force Balanced"), count);
    OptForce->setObjectName(QStringLiteral("OptForce"));
    connect(OptForce, &QCheckBox::toggled, this, [this] { DrawCutAnalysis(); });
    k->addWidget(OptForce);
    layout->addWidget(count);

    m_frames = {graph, cards, count};
    for (QGroupBox* f : m_frames)
        f->hide();
    return column;
}

void frmstcut::LoadOptions(const CutSettings& s) {
    // The earlier state is put back at the end rather than plain false, so a caller that has
    // blocked redraws itself, as Examine does, stays blocked.
    const bool was = m_redrawBlocked;
    m_redrawBlocked = true;
    // These two are used as indexes without a check: GraphType must be 0 to 2 and CountMethod 0 to
    // 6.
    optseg[static_cast<std::size_t>(s.GraphType)]->setChecked(true);
    optcc[static_cast<std::size_t>(s.CountMethod)]->setChecked(true);
    // CardOptionChanged still runs while redraws are blocked, so the order counts: Show Marked is
    // set last and, when stored as on, clears Tens and Aces.
    opts[0]->setChecked(s.ShowTens);
    opts[1]->setChecked(s.ShowAces);
    opts[2]->setChecked(s.SameColor);
    opts[3]->setChecked(s.ShowMarked);
    OptIn->setChecked(s.InvertGraph);
    // A spin box clamps to its range: a stored segment size of 60 shows as 52, and done then
    // passes on 52.
    SP[0]->setValue(s.SegmentSize);
    SP[1]->setValue(s.AverageCards);
    m_redrawBlocked = was;
}

// Hidden controls keep their state, so before Examine this returns what LoadOptions put into them.
CutSettings frmstcut::OptionsShown() const {
    CutSettings s = CutSettingsFrom(m_host.Player());  // a group with nothing chosen keeps its value
    for (std::size_t i = 0; i < optseg.size(); ++i)
        if (optseg[i]->isChecked()) s.GraphType = static_cast<int>(i);
    for (std::size_t i = 0; i < optcc.size(); ++i)
        if (optcc[i]->isChecked()) s.CountMethod = static_cast<int>(i);
    s.ShowTens = opts[0]->isChecked();
    s.ShowAces = opts[1]->isChecked();
    s.SameColor = opts[2]->isChecked();
    s.ShowMarked = opts[3]->isChecked();
    s.InvertGraph = OptIn->isChecked();
    s.SegmentSize = SP[0]->value();
    s.AverageCards = SP[1]->value();
    return s;
}

// Reloads the stored options under one block, so their many signals end in the single redraw
// below. When the constructor calls this the window is not visible yet and the resize is skipped;
// the constructor sizes the window itself.
void frmstcut::Examine() {
    m_redrawBlocked = true;
    for (QGroupBox* f : m_frames)
        f->show();
    LoadOptions(CutSettingsFrom(m_host.Player()));
    SSExamine->hide();
    m_redrawBlocked = false;
    DrawCutAnalysis();
    // The frames shown on an open window: it grows to show them, as far as the screen allows.
    m_framesScroll->updateGeometry();
    if (isVisible()) {
        resize(sizeHint());
        FitToScreen(*this);
    }
}

void frmstcut::CountMethodChosen(int method) {
    // LoadOptions also checks these buttons, but with m_redrawBlocked set, so only a choice made
    // by the user opens the custom count window. Exit there has stored the values before RunModal
    // returns, and the redraw below then uses them.
    if ((method == kCustomCountTC || method == kCustomCountRC) && !m_redrawBlocked) {
        frmstcus custom(m_host, this);
        RunModal(m_host, custom);
    }
    DrawCutAnalysis();
}

// Show Marked excludes Tens and Aces, and each of those excludes Marked. A setChecked that changes
// a box enters this method again with on false, which unchecks nothing more, so the calls end.
// Same Color goes with all of them.
void frmstcut::CardOptionChanged(int index, bool on) {
    if (on && index == 3) {
        opts[0]->setChecked(false);
        opts[1]->setChecked(false);
    }
    if (on && (index == 0 || index == 1)) opts[3]->setChecked(false);
    DrawCutAnalysis();
}

void frmstcut::PointerMoved(int x, int y) {
    const std::optional<int> point = PointerCutPoint(x, y, m_stripTop, m_shoe.Size);
    if (point) {
        if (*point != m_shoe.CutPoint) {
            m_shoe.CutPoint = *point;
            pnlNum->setText(QString::number(*point));
        }
        // The label takes the size of its text before the move, because its place is worked out
        // from that size: 60 pixels wide on a picture of 700, it goes to x = 320.
        pnlNum->adjustSize();
        pnlNum->move((picdeck->width() - pnlNum->width()) / 2, m_stripTop - pnlNum->height() - 2);
        pnlNum->show();
        return;
    }
    // Hides once, on the step off the strip; later moves find -5 and leave the label alone.
    if (m_shoe.CutPoint >= 0) pnlNum->hide();
    m_shoe.CutPoint = kOffStrip;
}

void frmstcut::PointerReleased() {
    // Neither 0 nor the off-strip mark makes a cut.
    if (m_shoe.CutPoint >= 1) Cut(m_shoe.CutPoint);
}

void frmstcut::Cut(int c) {
    // When CutTheShoe returns false, the message and the graphs stay as they were.
    if (!CutTheShoe(m_shoe, c)) return;
    m_cutMessage->setText(QString::fromStdString(CutMessage(c)));
    DrawCutAnalysis();
}

void frmstcut::OtherPlayerCuts() {
    // The host's random number is turned into a point that depends on the shoe's size, and from
    // there the cut takes the same path as a click.
    const int c = OtherPlayerCut(m_shoe.Size, m_host.Random().Rnd());
    m_shoe.CutPoint = c;
    Cut(c);
}

void frmstcut::DrawCutAnalysis() {
    if (m_redrawBlocked) return;
    // Override cursors stack up, so this one needs the restore at the end; an early return in
    // between would leave the wait cursor on.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const PlayerRecord& p = m_host.Player();
    CutGraphInput in;
    in.Shoe = &m_shoe;
    in.Settings = OptionsShown();
    // OptionsShown falls back to the stored type when no button is checked. Here that case is
    // passed on as -1 instead.
    in.Settings.GraphType = -1;
    for (std::size_t i = 0; i < optseg.size(); ++i)
        if (optseg[i]->isChecked()) in.Settings.GraphType = static_cast<int>(i);
    in.ForceBalanced = OptForce->isChecked();
    in.CountTags = m_in.CountTags;
    // Copied from the record at each drawing, so values just stored by frmstcus take effect.
    std::copy(p.CustomCountValues.begin(), p.CustomCountValues.end(), in.CustomCountValues.begin());
    in.ShoeImbalance = m_in.ShoeImbalance;
    in.ShuffleDecks = m_in.ShuffleDecks;
    in.Penetration = m_in.Penetration;
    in.NinesAsTens = p.NinesAsTens != 0;
    m_graph = BuildCutGraph(in);
    // Inside the class the plain name means this method and hides the free function, so the
    // namespace must be given.
    ovanta::DrawCutAnalysis(m_picBack, m_graph, m_shoe.Size);
    if (m_graph.HasGraphs) {
        const std::array<const CutGraphHalf*, 2> halves{&m_graph.Upper, &m_graph.Lower};
        for (std::size_t h = 0; h < 2; ++h) {
            pnlRR[2 * h]->setText(QString::fromStdString(halves[h]->TopLabel));
            pnlRR[2 * h + 1]->setText(QString::fromStdString(halves[h]->BottomLabel));
        }
    }
    picdeck->update();
    QGuiApplication::restoreOverrideCursor();
}

// Exit, Escape and the title bar's close button arrive here through accept or reject, so each of
// them stores the options. A randomized shoe is not written back.
void frmstcut::done(int result) {
    PlayerRecord& p = m_host.Player();
    if (m_in.RealCut) {
        // Only the shoe's own positions are written.
        const auto write = [this](std::vector<std::int16_t>* into, const std::vector<std::int16_t>& from) {
            if (into == nullptr) return;
            // With 300 positions in the caller's list and 312 in the shoe, 300 are copied; the
            // list keeps its length.
            const std::size_t n = std::min(into->size(), from.size());
            std::copy_n(from.begin(), n, into->begin());
        };
        write(m_in.ShoeCards, m_shoe.After);
        write(m_in.ShoeMarks, m_shoe.MarksAfter);
    }
    StoreCutSettings(p, OptionsShown());
    m_zone->Store(p);
    // A failed save is reported by the host; the cut shoe is dealt all the same.
    m_host.SavePlayer(this);
    QDialog::done(result);
}

}  // namespace ovanta
