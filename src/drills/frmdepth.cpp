/*
 * Runs the discard tray drills in a two-page window: an option page that edits m_options, and a
 * drill screen that shows the run kept by the DiscardTrayDrill. An option handler writes its
 * choice into m_options at once, and ShowOptions copies the settings back to the radio buttons and
 * bars, because one choice can move another. LaunchClicked checks the rounds, switches pages and
 * lets StartRun hand the options to the drill. From there the drill calls back through the view
 * overrides: ShowQuestion draws and places the tray, PadChanged sizes the answer pad, and
 * ResultsShown or CloseWindow clears the picture. The tray style lives in the host's session and
 * the deck count also in the player's record, so both have to be kept in step with this window.
 */
#include "drills/frmdepth.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "base/Format.h"
#include "base/Rounding.h"
#include "drills/DepthPadView.h"
#include "drills/DepthScreen.h"
#include "drills/DrillControlsFit.h"
#include "drills/DrillFormKit.h"
#include "drills/DrillScriptBanner.h"
#include "drills/DrillWidgets.h"
#include "drills/TrayLook.h"
#include "drills/TrayPictureView.h"
#include "drills/frmcust.h"

namespace ovanta {

namespace {

const QColor kPanel(192, 192, 192);
const QColor kDrillBack(128, 0, 0);
const QString kSwitching = QStringLiteral("Too many cards for selected tray style. Switching styles.");

// Drops each '&' from the text, so that a keyboard mnemonic mark does not reach the report:
// "&Pause" would give "Pause".
QString Caption(const QRadioButton* b) {
    return b->text().remove(QLatin1Char('&'));
}

}  // namespace

frmdepth::frmdepth(DrillsHost& host, QWidget* parent)
    : DrillScreenWindow(host, QStringLiteral("frmdepth"), QStringLiteral("Discard Tray Drills"), parent),
      m_random(host.Seed),
      m_picture(host.DataFolder, host.ProgramFolder, host.Notify) {
    Warn = [this](const QString& title, const QString& text) { QMessageBox::warning(this, title, text); };

    const PlayerRecord& record = *m_host.Player;
    const auto& tags = m_host.Strategy.CountTags;
    // The tags at 1 and 10 decide which ace drills can be offered. This comes before the options
    // are read, because LoadDepthOptions takes the result along with the record.
    m_offered = OfferedAceDrills(tags[1], tags[10]);
    m_options = LoadDepthOptions(record, m_offered);
    // The session's style is the player's; a stored style outside the list reads as A.
    m_host.Session.TrayStyle = ValidTrayStyle(m_host.Session.TrayStyle);
    DiscardTrayDrillSetup setup;
    setup.Options = m_options;
    const GeneralDrillOptions general = LoadGeneralDrillOptions(record);
    setup.Countdown = general.Countdown;
    setup.RatingBalance = general.RatingBalance;
    // The load runs the decks bar's change: the player's decks are the drill's.
    setup.TenTag = SetPlayerDecks(m_options.Decks).CountTags[10];
    DiscardTrayView& view = *this;
    // The drill has to exist before the pages: the pad view is constructed with *m_drill, and the
    // option handlers reach it through DecksChanged.
    m_drill = std::make_unique<DiscardTrayDrill>(setup, m_random, *m_host.Pauses, *m_waiter, view);
    FileRuns(m_drill->Frame());

    // A statement of its own, not an argument of MakePages: C++ leaves the order of argument
    // evaluation open, and BuildDrillScreen puts OptC[3] to OptC[5] into a list, so those buttons
    // must already be there.
    QWidget* options = BuildOptionPage();
    MakePages(options, BuildDrillScreen(), kDrillBack);

    m_timer = MakeClockTimer();
    ShowOptions();
    // The box is filled here and not in ShowOptions, so a refresh of the page cannot overwrite
    // what the user is typing. setText does not emit textEdited, so the box's handler stays quiet.
    TxtSet2->setText(QString::number(m_options.AutoRounds));
    if (m_host.Style) m_host.Style(*this);
    if (m_host.Introduce) m_host.Introduce(this, 159);
}

frmdepth::~frmdepth() = default;

// Creates the option widgets and connects them. A handler first changes m_options, then calls
// DecksChanged if the deck count may have moved, then ShowOptions if other widgets may need to
// follow. The first fill is left to the constructor's ShowOptions call.
QWidget* frmdepth::BuildOptionPage() {
    QWidget* page = OptionPage();
    // The page keeps its own size in the middle of the window (DoSize).
    auto* outer = new QGridLayout(page);
    auto* inner = new QWidget;
    outer->addWidget(inner, 0, 0, Qt::AlignCenter);
    auto* grid = new QGridLayout(inner);
    ImageNot = new QLabel;
    ImageNot->setObjectName(QStringLiteral("ImageNot"));
    ImageNot->setStyleSheet(
        QStringLiteral("background: #000080; color: white; font-weight: bold; padding: 6px;"));
    // Running wins when both flags are set. Step counts from zero, so step 0 reads "Step 1".
    if (m_host.Script && (m_host.Script->Running || m_host.Script->Editing)) {
        ImageNot->setText(
            m_host.Script->Running
                ? QStringLiteral("Step %1: Click Launch when ready.").arg(m_host.Script->Step + 1)
                : QStringLiteral("Set OVTest options and then click Exit"));
    } else {
        ImageNot->hide();
    }
    grid->addWidget(ImageNot, 0, 0, 1, 4);

    auto* drills = new QGroupBox(QStringLiteral("Drills"));
    auto* drillsLayout = new QVBoxLayout(drills);
    const char* captions[kDepthDrillCount] = {"Decks Left",       "Half Decks Left",  "Aces Left Norm",
                                              "Aces Dealt Norm",  "Ace Play Delta",   "Ace Bet Delta",
                                              "Ace Insure Delta", "Ace Insure Delta", "Quarter Decks Left"};
    // The list is in display order: index 8, the quarter decks, stands next to the half decks. The
    // index itself is what SubDrill stores and what NoteRunEnd builds its code from, so move
    // entries here rather than renumbering them.
    for (int i : {0, 1, 8, 2, 3, 4, 5, 6, 7}) {
        auto* b = OptB[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromLatin1(captions[i]));
        b->setObjectName(QStringLiteral("OptB%1").arg(i));
        drillsLayout->addWidget(b);
        // toggled fires for the button going off as well as for the one going on; only the latter
        // carries the new choice.
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) m_options.SubDrill = i;
        });
    }
    // Button 7 is hidden but still has to be created, because StoreOptions dereferences every
    // entry of OptB.
    OptB[7]->hide();
    OptB[4]->setEnabled(m_offered.Play);
    OptB[5]->setEnabled(m_offered.Bet);
    OptB[6]->setEnabled(m_offered.Insure);
    grid->addWidget(drills, 1, 0, 2, 1);

    // Radio buttons exclude one another only among siblings, so the box a button is put into
    // decides which choice it belongs to. That is how OptA holds both Accuracy (0 to 2) and Show
    // Aces (3 and 4), and OptC both Resolution (0 to 2) and Timer Mode (3 to 5).
    auto group = [&](const QString& title, std::initializer_list<QRadioButton*> buttons) {
        auto* box = new QGroupBox(title);
        auto* l = new QVBoxLayout(box);
        for (QRadioButton* b : buttons)
            l->addWidget(b);
        return box;
    };
    // The literals are split after the sign's two UTF-8 bytes because a hex escape takes in every
    // hex digit that follows; written together, the digit 1 or 2 would become part of the escape.
    // The bytes also require fromUtf8 below, not fromLatin1.
    const char* aCaptions[5] = {"Exact",
                                "\xC2\xB1"
                                "1",
                                "\xC2\xB1"
                                "2",
                                "Dealt", "Remaining"};
    for (int i = 0; i < 5; ++i) {
        OptA[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(aCaptions[i]));
        OptA[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("OptA%1").arg(i));
        // Indexes 3 and 4 become ShowAces 0 and 1. DecksChanged has to run before the refresh,
        // since the accuracy chosen may have changed the decks.
        connect(OptA[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            if (i < 3)
                ChooseAccuracy(m_options, i);
            else
                m_options.ShowAces = i - 3;
            DecksChanged();
            ShowOptions();
        });
    }
    const char* cCaptions[6] = {"Full Deck", "Half Deck", "Quarter", "Auto", "Count Down", "Count Up"};
    for (int i = 0; i < 6; ++i) {
        OptC[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromLatin1(cCaptions[i]));
        OptC[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("OptC%1").arg(i));
        // Indexes 3 to 5 become timer modes 0 to 2, so Auto is mode 0 and Count Up, button 5, is
        // mode 2. A new mode also changes the range of the speed bar, which ShowOptions sets.
        connect(OptC[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            if (i < 3)
                ChooseResolution(m_options, i);
            else
                ChooseTimerMode(m_options, i - 3);
            DecksChanged();
            ShowOptions();
        });
    }
    for (int i = 0; i < 2; ++i) {
        optP[static_cast<std::size_t>(i)] =
            new QRadioButton(i == 0 ? QStringLiteral("Frozen") : QStringLiteral("Random"));
        optP[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optP%1").arg(i));
        connect(optP[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) m_options.Position = i;
        });
    }
    auto* column1 = new QVBoxLayout;
    column1->addWidget(group(QStringLiteral("Accuracy"), {OptA[0], OptA[1], OptA[2]}));
    column1->addWidget(group(QStringLiteral("Resolution"), {OptC[0], OptC[1], OptC[2]}));
    column1->addWidget(group(QStringLiteral("Show Aces"), {OptA[3], OptA[4]}));
    column1->addStretch();
    grid->addLayout(column1, 1, 1);
    auto* timer = group(QStringLiteral("Timer Mode"), {OptC[3], OptC[4], OptC[5]});
    TxtSet2 = new QLineEdit;
    TxtSet2->setObjectName(QStringLiteral("TxtSet2"));
    TxtSet2->setMaximumWidth(60);
    timer->layout()->addWidget(TxtSet2);
    // Text that is blank or not a number is ignored while typing, and the last good count stays.
    // The complaint waits until LaunchClicked reads the box again.
    connect(TxtSet2, &QLineEdit::textEdited, this, [this](const QString& text) {
        const AutoBoxReading r = ReadAutoBox(text.toStdString());
        if (r.Numeric && !text.trimmed().isEmpty()) m_options.AutoRounds = r.Rounds;
    });
    auto* column2 = new QVBoxLayout;
    column2->addWidget(timer);
    column2->addWidget(group(QStringLiteral("Tray Position"), {optP[0], optP[1]}));
    column2->addStretch();
    grid->addLayout(column2, 1, 2);

    auto* bars = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        auto* bar = VScroll1[static_cast<std::size_t>(i)] = new QScrollBar(Qt::Vertical);
        bar->setObjectName(QStringLiteral("VScroll1_%1").arg(i));
        bar->setMinimumHeight(140);
        // A vertical scroll bar has its minimum at the top; inverted, the value grows upwards.
        bar->setInvertedAppearance(true);
        // The ranges are set before the handler listens: setting them moves the value.
        if (i == 0)
            bar->setRange(SpeedMinimum(m_options.TimerMode), SpeedMaximum(m_options.TimerMode));
        else
            bar->setRange(1, 8);
        bars->addWidget(bar, 1, i, Qt::AlignHCenter);
        // Bar 0 is the speed or alarm, bar 1 the decks. ShowOptions blocks the bars' signals while
        // it sets them, so this handler does not call itself.
        connect(bar, &QScrollBar::valueChanged, this, [this, i](int value) {
            if (i == 0) {
                m_options.Speed = value;
            } else {
                SetDepthDecks(m_options, value);
                DecksChanged();
            }
            ShowOptions();
        });
    }
    SpeedLabel = new QLabel(QStringLiteral("Speed"));
    bars->addWidget(SpeedLabel, 0, 0, Qt::AlignHCenter);
    bars->addWidget(new QLabel(QStringLiteral("Decks")), 0, 1, Qt::AlignHCenter);
    bars->addWidget(Txt1 = NumberBox(), 2, 0);
    bars->addWidget(Txt2 = NumberBox(), 2, 1);
    grid->addLayout(bars, 1, 3);

    cmdCustTray = Button(QStringLiteral("Customize Tray Style"), QStringLiteral("cmdCustTray"));
    grid->addLayout(OptionButtons(DrillKind::DiscardTray, QStringLiteral("Depth Drills"), {cmdCustTray}), 2,
                    1, 1, 3);
    connect(cmdCustTray, &QPushButton::clicked, this, &frmdepth::CustomizeTray);
    connect(Launch, &QPushButton::clicked, this, &frmdepth::LaunchClicked);
    return page;
}

// Builds the control pane and the drill area. The tray frame, picture, pad panel and count label
// are direct children of the area without a layout; PlaceTray gives them their places, and they
// stay hidden until the run shows them.
QWidget* frmdepth::BuildDrillScreen() {
    QVBoxLayout* left = ControlPane(kPanel, 150);
    UseDrillControlsMargins(*left);
    Tape->setMinimumHeight(0);
    Pause = Button(QStringLiteral("&Pause"), QStringLiteral("cmdPause"));
    ExitDrill = Button(QStringLiteral("E&xit"), QStringLiteral("cmdExit"));
    Start = Button(QStringLiteral("&Start"), QStringLiteral("cmdStart0"));
    Stop = Button(QStringLiteral("S&top"), QStringLiteral("Command1"));
    left->addLayout(ButtonGrid(Pause, ExitDrill, Start, Stop));
    auto* bottom = new QHBoxLayout;
    Print = Button(QStringLiteral("Print"), QStringLiteral("cmdPrint0"));
    m_screenHelp = HelpButton();
    bottom->addStretch();
    bottom->addWidget(Print);
    bottom->addWidget(m_screenHelp);
    left->addLayout(bottom);
    // The report gets a function and not a finished snapshot, so the values are those on view when
    // it is called. It captures this window, which must still exist by then.
    connect(Print, &QPushButton::clicked, this, [this] {
        if (m_host.Reports)
            m_host.Reports(this, {ReportType::ReportDiscardTrayDrills,
                                  [this] { return ReportSnapshot{TraySnapshot()}; }});
    });
    connect(Pause, &QPushButton::clicked, this, [this] { m_drill->PauseOrContinue(); });
    connect(Start, &QPushButton::clicked, this, &frmdepth::StartRun);
    connect(Stop, &QPushButton::clicked, this, [this] { m_drill->Stop(); });
    connect(ExitDrill, &QPushButton::clicked, this, &frmdepth::BackToDrillOptions);

    MakeDrillArea(kDrillBack, false);
    picBox = new QFrame(DrillArea);
    picBox->setObjectName(QStringLiteral("picBox"));
    picBox->setFrameShape(QFrame::Panel);
    picBox->setFrameShadow(QFrame::Raised);
    FillBackground(picBox, kPanel);
    destpic = new TrayPictureView(DrillArea);
    destpic->setObjectName(QStringLiteral("destpic"));
    PadPanel = new QFrame(DrillArea);
    PadPanel->setObjectName(QStringLiteral("Panel3D1"));
    PadPanel->setFrameShape(QFrame::Panel);
    PadPanel->setFrameShadow(QFrame::Raised);
    PadPanel->setLineWidth(1);
    FillBackground(PadPanel, kPanel);
    Pad = new DepthPadView(*m_drill, PadPanel);
    Pad->move(4, 4);
    Pad->Clicked = [this](int x, int y) { m_drill->PadClick(x, y); };
    pnlCount = new QLabel(DrillArea);
    pnlCount->setObjectName(QStringLiteral("pnlCount"));
    pnlCount->setAlignment(Qt::AlignCenter);
    pnlCount->setFixedSize(90, 26);
    pnlCount->setStyleSheet(QStringLiteral("background: black; color: yellow; font-weight: bold;"));
    MakeResults(Screen, kDrillBack, false);
    for (QWidget* w : std::initializer_list<QWidget*>{picBox, destpic, PadPanel, pnlCount})
        w->hide();
    Screen.Start = Start;
    Screen.Stop = Stop;
    Screen.LockedDuringRun = {OptC[3], OptC[4], OptC[5]};
    Screen.SpeedGapAfter = true;
    JoinPanes(240);
    return Splitter;
}

// Call this after m_options.Decks may have changed. The player's record serves as the mark of the
// last count applied, so a choice that leaves the decks alone ends at the first test.
void frmdepth::DecksChanged() {
    // "Exact" and "Full Deck" move the Decks bar as a click on it would.
    if (m_host.Player->Decks == m_options.Decks) return;
    // The ace pads' labels read the tens' tag of the strategy for these decks.
    m_drill->SetTenTag(SetPlayerDecks(m_options.Decks).CountTags[10]);
}

// Copies m_options to the page without setting off the handlers. Only the button being checked is
// blocked; its sibling going off still emits toggled(false), which the handlers ignore.
void frmdepth::ShowOptions() {
    if (!Txt2) return;  // the page is still being built
    const DepthDrillOptions& o = m_options;
    auto check = [](QRadioButton* b) {
        const QSignalBlocker block(b);
        b->setChecked(true);
    };
    // The clamps here protect the array index only and do not correct m_options: a SubDrill of -1
    // would check button 0 and remain -1. The second half of a shared array starts at 3, so
    // ShowAces 1 checks OptA[4].
    check(OptB[static_cast<std::size_t>(std::clamp(o.SubDrill, 0, kDepthDrillCount - 1))]);
    check(OptA[static_cast<std::size_t>(std::clamp(o.Accuracy, 0, 2))]);
    check(OptA[static_cast<std::size_t>(3 + std::clamp(o.ShowAces, 0, 1))]);
    check(OptC[static_cast<std::size_t>(std::clamp(o.Resolution, 0, 2))]);
    check(OptC[static_cast<std::size_t>(3 + std::clamp(o.TimerMode, 0, 2))]);
    check(optP[static_cast<std::size_t>(std::clamp(o.Position, 0, 1))]);
    {
        const QSignalBlocker block(VScroll1[0]);
        // The range goes first, because setValue cuts the value to the range in force and the
        // range depends on the timer mode. With signals blocked, a value clipped by setRange does
        // not overwrite m_options.Speed.
        VScroll1[0]->setRange(SpeedMinimum(o.TimerMode), SpeedMaximum(o.TimerMode));
        VScroll1[0]->setValue(o.Speed);
    }
    {
        const QSignalBlocker block(VScroll1[1]);
        VScroll1[1]->setValue(o.Decks);
    }
    // In Auto mode the stored speed is in tenths, so 25 reads 2.5. In the two counting modes the
    // same field is the alarm and is shown as a whole number.
    const bool automatic = o.TimerMode == 0;
    SpeedLabel->setText(automatic ? QStringLiteral("Speed") : QStringLiteral("Alarm"));
    Txt1->setText(automatic ? QString::fromStdString(FormatNumber(o.Speed / 10.0, "#0.0"))
                            : QString::number(o.Speed));
    Txt2->setText(QString::number(o.Decks));
}

void frmdepth::LaunchClicked() {
    // The Auto box is read before the drill screen shows, so the box can take the focus.
    const std::optional<int> rounds = ReadAutoRounds(*TxtSet2, Warn);
    // Without a usable count the option page stays up and nothing is started.
    if (!rounds) return;
    m_options.AutoRounds = *rounds;
    ShowDrillScreen();
    // Must come before StartRun, which passes the size class found here on to the drill.
    DoResizeF();
    StartRun();
}

// Starts a run for both Launch and the Start button; a call during a run does nothing. The old
// results and tray are hidden and the displays zeroed first, and the first question brings the
// tray back.
void frmdepth::StartRun() {
    DrillFrame& f = m_drill->Frame();
    if (f.Running) return;
    m_drill->SetOptions(m_options);
    m_drill->SetSmallArea(m_size.Class == 0);
    Results->hide();
    picBox->hide();
    destpic->hide();
    pnlCount->hide();
    Rounds->display(0);
    Seconds->display(0);
    Clock->SetSeconds(0);
    // The timer starts before the drill. If Start reports through RunStateShown that nothing is
    // running, the timer can then still be stopped; started afterwards, it would tick on.
    m_timer->start();
    m_drill->Start();
}

void frmdepth::BackToDrillOptions() {
    DrillFrame& f = m_drill->Frame();
    if (f.Running) {
        // Left this way the run stores nothing.
        f.StatsWritten = true;
        // StatsWritten has to be set by now, because Stop takes the run through its end.
        m_drill->Stop();
    }
    ShowOptionPage();
    DoSize();
}

void frmdepth::CustomizeTray() {
    // The drill's look buttons come from TrayLookBits at every layout; the next picture shows them.
    CustomizeDrillTray(m_options.Decks);
}

const QImage& frmdepth::TrayShown() const {
    return destpic->Image();
}

// Draws the tray for one question, p being its empty percentage. One of three branches fills the
// picture and sets its size: drawn, style A without photos, or photo. The common part below then
// picks the position, places the widgets and shows them.
void frmdepth::DrawDrillTray(double p) {
    PlayerRecord& player = *m_host.Player;
    int style = ValidTrayStyle(m_host.Session.TrayStyle);
    DrillTrayInputs in;
    in.LookBits = player.TrayLookBits;
    in.CountDecks = m_options.Decks;
    // The geometry takes the player's thickness as it stands; only the dialog's slider limits it.
    in.Thickness = player.TrayThickness;
    in.TrayStyle = style;
    in.CardEdgeColor = static_cast<std::uint32_t>(player.RedColor);
    const DrillTrayLayout layout = SetDrillTrayLayout(in);
    // A drawn tray above six decks is 1 thick, and the player's setting with it.
    if (layout.ThicknessReset) player.TrayThickness = 1.0F;
    if (style == kDrawnTrayStyle) {
        m_picture.DrawDrawn(layout, p, 0, false);
        m_pictureWidth = 293;
        // The drawn picture reaches from layout.Top down to 448, so a Top of 48 leaves a height of
        // 400.
        m_pictureHeight = 448 - layout.Top;
    } else if (m_noPhotos && style == 0) {
        // Style A's photos are missing: no picture, and the message came once.
        m_picture.backpic = QImage();
        // The size of style A is kept even without an image, so the layout still reserves its
        // usual space.
        m_pictureWidth = PhotoStyleOf(0).Width;
        m_pictureHeight = PhotoStyleOf(0).Height;
    } else {
        const TrayPhotoChoice c = m_picture.DrawPhoto(style, p, TrayPhotoRule::DiscardTray);
        // Remembered between questions: while it is set, style 0 takes the branch above and does
        // not call DrawPhoto again. Another style still comes here and sets the flag anew.
        m_noPhotos = !c.Number;
        if (c.Message) {
            // Style A until the drills screen opens again; the player's own style stays.
            style = m_host.Session.TrayStyle = c.Style;
            if (m_host.SavePlayer) m_host.SavePlayer();
            if (m_host.Notify) m_host.Notify(kSwitching);
        }
        // Looked up after the possible switch, so that the size belongs to the style now in force
        // and not to the one first asked for.
        const TrayPhotoStyle s = PhotoStyleOf(style);
        m_pictureWidth = s.Width;
        // A thickness other than 1 stretches the height, with halves going to the even number: a
        // height of 301 at 1.5 gives 451.5 and so 452, while 303 gives 454.5 and so 454.
        m_pictureHeight =
            layout.Thickness == 1.0F
                ? s.Height
                : static_cast<int>(RoundHalfEven(s.Height * static_cast<double>(layout.Thickness)));
    }
    m_drawnShown = style == kDrawnTrayStyle;
    // The random position is drawn once per question and kept, so a resize places the tray again
    // without making it jump. A frozen tray takes no number from the generator.
    m_position = m_options.Position == 1 ? m_random.Rnd() : 0;
    destpic->SetImage(m_picture.backpic);
    PlaceTray();
    picBox->show();
    destpic->show();
    // The picture overlaps its frame and must lie above it; the count label is raised after it for
    // the same reason.
    destpic->raise();
    if (IsAceDelta(m_options.SubDrill)) {
        pnlCount->show();
        pnlCount->raise();
    }
}

// Works only from the stored picture size, the stored position and the current widget sizes. It
// can therefore run after a new picture as well as after a resize, without drawing anything again.
void frmdepth::PlaceTray() {
    DepthScreenInputs in;
    in.AreaWidth = DrillArea->width();
    in.AreaHeight = DrillArea->height();
    in.PadWidth = PadPanel->width();
    in.PadHeight = PadPanel->height();
    in.PictureWidth = m_pictureWidth;
    in.PictureHeight = m_pictureHeight;
    in.SizeClass = m_host.SavedSizeClass;
    in.Drawn = m_drawnShown;
    in.RandomPosition = m_options.Position == 1;
    in.R = m_position;
    in.CountWidth = pnlCount->width();
    in.ScreenWidth = screen() ? screen()->geometry().width() : 0;
    const DepthScreenPlaces p = PlaceDepthScreen(in);
    picBox->setGeometry(p.picBox.Left, p.picBox.Top, p.picBox.Width, p.picBox.Height);
    destpic->setGeometry(p.destpic.Left, p.destpic.Top, p.destpic.Width, p.destpic.Height);
    pnlCount->move(p.CountLeft, p.CountTop);
    // The panel is only moved here; PadChanged sets its size from the pad.
    PadPanel->move(p.PadLeft, p.PadTop);
}

void frmdepth::DoSize() {}

// Does nothing before the drill area exists, and leaves the places as they are when
// FitDrillControls returns false.
void frmdepth::DoResizeF() {
    if (!DrillArea) return;
    if (!FitDrillControls(*Controls, *Clock, *Rounds, *m_screenHelp, DrillArea->width())) return;
    const int areaW = DrillArea->width();
    const int areaH = DrillArea->height();
    m_size = ChooseDrillSizeClass(areaW, areaH);
    PlaceTray();
    // The panel takes its natural size before it is centred, as the sum uses that size: 300 wide
    // in an area of 800 puts its left edge at 250.
    Results->adjustSize();
    Results->move((areaW - Results->width()) / 2, (areaH - Results->height()) / 2);
    StartClock->move((areaW - StartClock->width()) / 2, (areaH - StartClock->height()) / 2);
}

// Collects the report's data from the widgets themselves, so both pages must have been built. The
// drills follow the order of the option page, and the hidden button 7 is left out.
DiscardTrayDrillSnapshot frmdepth::TraySnapshot() const {
    DiscardTrayDrillSnapshot s;
    for (int i : {0, 1, 8, 2, 3, 4, 5, 6})
        s.Drill.push_back({Caption(OptB[static_cast<std::size_t>(i)]).toStdString(),
                           OptB[static_cast<std::size_t>(i)]->isChecked()});
    for (int i : {3, 4})
        s.ShowAces.push_back({Caption(OptA[static_cast<std::size_t>(i)]).toStdString(),
                              OptA[static_cast<std::size_t>(i)]->isChecked()});
    for (int i : {0, 1, 2}) {
        s.Resolution.push_back({Caption(OptC[static_cast<std::size_t>(i)]).toStdString(),
                                OptC[static_cast<std::size_t>(i)]->isChecked()});
        s.Accuracy.push_back({Caption(OptA[static_cast<std::size_t>(i)]).toStdString(),
                              OptA[static_cast<std::size_t>(i)]->isChecked()});
    }
    const ReportTimerMode modes[3] = {ReportTimerMode::Auto, ReportTimerMode::CountDown,
                                      ReportTimerMode::CountUp};
    s.Timer = modes[std::clamp(m_options.TimerMode, 0, 2)];
    s.AutoRounds = TxtSet2->text().toStdString();
    s.Displays.Rounds = Rounds->value();
    s.Displays.Seconds = Seconds->value();
    s.Displays.AccuracyText = AccuracyPanel->text().toStdString();
    // The LEDs are read by position: entry 2 is the rating and entry 3 the speed.
    s.Displays.Rating = ResultLeds[2]->value();
    s.Displays.Speed = ResultLeds[3]->value();
    return s;
}

void frmdepth::RunStateShown() {
    const DrillFrame& f = m_drill->Frame();
    Pause->setEnabled(f.Running);
    // A run can end while paused, with the button reading "Continue"; the caption is put back for
    // the next run.
    if (!f.Running) {
        m_timer->stop();
        Pause->setText(QStringLiteral("&Pause"));
    }
}

// Shared by both ways a run can end on this screen. The player's last drill code changes only if
// the results were appended, and it uses the run's own settings rather than m_options: sub-drill 8
// gives 48.
void frmdepth::NoteRunEnd() {
    const DrillFrame& f = m_drill->Frame();
    if (f.Results().Appended)
        m_host.Player->LastDrillCode = static_cast<std::int16_t>(40 + f.Settings().SubDrill);
    picBox->hide();
    destpic->hide();
    pnlCount->hide();
    PadPanel->hide();
}

void frmdepth::ResultsShown(const DrillResults&) {
    NoteRunEnd();
    NextDrill->setVisible(NextDrillWanted());
}

// The run's end is noted before the base class closes the window, since this path does not depend
// on ResultsShown.
void frmdepth::CloseWindow() {
    NoteRunEnd();
    DrillScreenView::CloseWindow();
}

// Pausing stops the clock timer and continuing starts it again, so no ticks arrive during a pause.
void frmdepth::PeekChanged() {
    const bool paused = m_drill->Paused();
    Pause->setText(paused ? QStringLiteral("&Continue") : QStringLiteral("&Pause"));
    if (paused)
        m_timer->stop();
    else
        m_timer->start();
    Pad->update();
}

void frmdepth::PadChanged() {
    // The drill is created before the pad, so a call may come while there is no pad yet.
    if (!Pad) return;
    Pad->Refresh();
    // Refresh comes first because the panel is sized from the pad. The extra 8 pixels are the 4 on
    // each side that match the pad's offset of (4, 4).
    PadPanel->setFixedSize(Pad->width() + 8, Pad->height() + 8);
    PadPanel->setVisible(m_drill->Frame().Running);
    // repaint draws at once, where update would wait for the event loop.
    Pad->repaint();
}

// The count text is set for every question, but DrawDrillTray shows its label only in the ace
// delta drills.
void frmdepth::ShowQuestion(const DepthQuestion& question) {
    pnlCount->setText(QString::fromStdString(question.CountText));
    DrawDrillTray(question.EmptyPercent);
}

void frmdepth::StoreOptions() {
    StoreDepthOptions(m_options, *m_host.Player);
    // A step being set up takes the caption of the checked drill button; none checked keeps its text.
    const auto checked =
        std::find_if(OptB.begin(), OptB.end(), [](QRadioButton* b) { return b->isChecked(); });
    if (checked != OptB.end()) HandBackStepText(m_host.Script, *checked);
    // Saving comes last, after StoreDepthOptions has put the options into the player's record.
    SaveDrillPlayer(m_host);
}

}  // namespace ovanta
