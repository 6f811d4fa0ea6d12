#include "drills/frmstdrills.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "base/Format.h"
#include "base/Rounding.h"
#include "drills/DepthOptions.h"
#include "drills/DrillFormKit.h"
#include "drills/DrillOptions.h"
#include "drills/DrillWidgets.h"
#include "drills/StackDrillPicture.h"

namespace ovanta {

namespace {

const QColor kPanel(192, 192, 192);
const QColor kDrillBack(128, 0, 0);
constexpr int kPromptHeight = 52;

QString ColorSheet(VerdictColor c) {
    switch (c) {
        case VerdictColor::Green:
            return QStringLiteral("background: rgb(0,255,0); color: black;");
        case VerdictColor::Yellow:
            return QStringLiteral("background: rgb(255,255,0); color: black;");
        case VerdictColor::Red:
            break;
    }
    return QStringLiteral("background: rgb(255,0,0); color: black;");
}

}  // namespace

frmstdrills::frmstdrills(DrillsHost& host, QWidget* parent)
    : QDialog(parent),
      m_host(host),
      m_random(host.Seed),
      m_picture(std::make_unique<StackDrillPicture>(host.ProgramFolder, *host.Pauses)) {
    setObjectName(QStringLiteral("frmstdrills"));
    setWindowTitle(QStringLiteral("Shuffle Tracking Drills"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    m_waiter = m_host.MakeWaiter ? m_host.MakeWaiter() : MakeEventLoopDrillWaiter(m_host.Pauses->Time());
    Warn = [this](const QString& title, const QString& text) { QMessageBox::warning(this, title, text); };
    Ask = [this](const QString& title, const QString& text) {
        return QMessageBox::question(this, title, text) == QMessageBox::Yes;
    };

    const PlayerRecord& record = *m_host.Player;
    m_options = LoadStackDrillOptions(record);
    const GeneralDrillOptions general = LoadGeneralDrillOptions(record);
    ShuffleTrackingSetup setup;
    setup.Options = m_options;
    setup.Countdown = general.Countdown;
    setup.RatingBalance = general.RatingBalance;
    PlayerRecord* player = m_host.Player;
    setup.Nickname = [player](int card) {
        const int suit = (card - 1) / 13;
        const int rank = (card - 1) % 13;
        return player->Nicknames.at(PlayerRecord::NicknameIndex(suit, rank)).Trimmed();
    };
    StackDrillView& view = *this;
    m_drill = std::make_unique<ShuffleTrackingDrill>(setup, m_random, *m_host.Pauses, *m_waiter, view);
    m_drill->Frame().SetAppend([this](const DrillRun& run) {
        return AppendDrillRunToFile(m_host.DataFolder, m_host.PlayerNumber, run);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Pages = new QStackedWidget;
    Pages->addWidget(BuildOptionPage());
    Pages->addWidget(BuildDrillScreen());
    layout->addWidget(Pages);
    FillBackground(this, kDrillBack);

    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_drill->Frame().TickDrillClock();
        m_drill->Frame().SampleTape();
        Tape->SetTraces(m_drill->Frame().AccuracyTape, m_drill->Frame().SpeedTape);
    });
    ShowOptions();
    TxtSet2->setText(QString::number(m_options.Rounds));
    if (m_host.Style) m_host.Style(*this);
}

frmstdrills::~frmstdrills() = default;

const QImage& frmstdrills::Picture() const {
    return m_picture->piccards1;
}

QWidget* frmstdrills::BuildOptionPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("PanelD1"));
    FillBackground(page, palette().color(QPalette::Window));
    auto* outer = new QGridLayout(page);
    auto* inner = new QWidget;
    outer->addWidget(inner, 0, 0, Qt::AlignCenter);
    auto* grid = new QGridLayout(inner);

    auto* drills = OptionGroup<3>(QStringLiteral("Drills"), opth,
                                  {"Cut Practice", "Other Player Cut", "Nicknames"}, QStringLiteral("opth"));
    for (int i = 0; i < 3; ++i)
        opth[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("opth%1").arg(i * 3));
    auto* note = new QLabel(QStringLiteral("Also see the Discard Tray Drills."));
    note->setWordWrap(true);
    drills->layout()->addWidget(note);
    grid->addWidget(drills, 0, 0);

    auto* resolution =
        OptionGroup<2>(QStringLiteral("Resolution"), opta, {"by Card", "by Segment"}, QStringLiteral("opta"));
    opta[1]->setObjectName(QStringLiteral("opta2"));
    spnSeg = new QSpinBox;
    spnSeg->setObjectName(QStringLiteral("spnSeg"));
    spnSeg->setRange(6, 52);
    auto* segLabel = new QLabel(QStringLiteral("Segment Size"));
    segLabel->setObjectName(QStringLiteral("SegmentLabel"));
    resolution->layout()->addWidget(segLabel);
    resolution->layout()->addWidget(spnSeg);
    grid->addWidget(resolution, 1, 0);

    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* optionsLayout = new QVBoxLayout(options);
    RandomLocations = new QCheckBox(QStringLiteral("Random Locations"));
    FromBottom = new QCheckBox(QStringLiteral("from Bottom"));
    AddOne = new QCheckBox(QStringLiteral("Add 1"));
    NoAnimation = new QCheckBox(QStringLiteral("No Animation"));
    const char* boxNames[] = {"optb0", "optb5", "optb1", "optb2"};
    int n = 0;
    for (QCheckBox* b : {RandomLocations, FromBottom, AddOne, NoAnimation}) {
        b->setObjectName(QString::fromLatin1(boxNames[n++]));
        optionsLayout->addWidget(b);
    }
    grid->addWidget(options, 0, 1);

    std::array<QRadioButton*, 4> shown{};
    auto* position =
        OptionGroup<4>(QStringLiteral("Stack Position"), shown,
                       {"Standing", "Flat Verticle", "Flat Horizontal", "Random"}, QStringLiteral("optL"));
    // Shown top to bottom as the page has them; kept by control index.
    optL = {shown[1], shown[2], shown[3], shown[0]};
    for (int i = 0; i < 4; ++i)
        optL[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optL%1").arg(i));
    grid->addWidget(position, 1, 1);

    auto* accuracy = new QGroupBox(QStringLiteral("Accuracy"));
    auto* accuracyLayout = new QVBoxLayout(accuracy);
    auto* accText = new QLabel(QStringLiteral(
        "You will not be marked in error if your answer is plus or minus the below number of cards."));
    accText->setWordWrap(true);
    spnAcc = new QSpinBox;
    spnAcc->setObjectName(QStringLiteral("spnAcc"));
    spnAcc->setRange(0, 10);
    accuracyLayout->addWidget(accText);
    accuracyLayout->addWidget(spnAcc);
    grid->addWidget(accuracy, 0, 2);

    auto* thickness = new QGroupBox(QStringLiteral("Card Thickness"));
    auto* thickLayout = new QVBoxLayout(thickness);
    auto* thickText = new QLabel(QStringLiteral("Move the slider to the right to increase card thickness."));
    thickText->setWordWrap(true);
    spnThick = new QSlider(Qt::Horizontal);
    spnThick->setObjectName(QStringLiteral("spnThick"));
    spnThick->setRange(1, 25);
    thickLayout->addWidget(thickText);
    thickLayout->addWidget(spnThick);
    grid->addWidget(thickness, 1, 2);

    auto* timer = OptionGroup<3>(QStringLiteral("Timer Mode"), OptC, {"Auto", "Count Down", "Count Up"},
                                 QStringLiteral("OptC"), 3);
    TxtSet2 = new QLineEdit;
    TxtSet2->setObjectName(QStringLiteral("TxtSet2"));
    TxtSet2->setMaximumWidth(60);
    timer->layout()->addWidget(TxtSet2);
    grid->addWidget(timer, 0, 3);

    auto* bars = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        auto* bar = VScroll1[static_cast<std::size_t>(i)] = new QScrollBar(Qt::Vertical);
        bar->setObjectName(QStringLiteral("VScroll1_%1").arg(i));
        bar->setMinimumHeight(120);
        bar->setInvertedAppearance(true);
        if (i == 1) bar->setRange(1, 8);
        bars->addWidget(bar, 1, i, Qt::AlignHCenter);
    }
    label1 = new QLabel(QStringLiteral("Speed"));
    label1->setObjectName(QStringLiteral("label1_0"));
    bars->addWidget(label1, 0, 0, Qt::AlignHCenter);
    bars->addWidget(new QLabel(QStringLiteral("Decks")), 0, 1, Qt::AlignHCenter);
    Txt1 = new QLabel;
    Txt2 = new QLabel;
    for (QLabel* t : {Txt1, Txt2}) {
        t->setFrameShape(QFrame::Panel);
        t->setFrameShadow(QFrame::Sunken);
        t->setAlignment(Qt::AlignCenter);
    }
    bars->addWidget(Txt1, 2, 0);
    bars->addWidget(Txt2, 2, 1);
    grid->addLayout(bars, 1, 3);

    auto* buttons = new QHBoxLayout;
    Launch = new QPushButton(QStringLiteral("&Launch"));
    Launch->setObjectName(QStringLiteral("cmdStart1"));
    ExitOptions = new QPushButton(QStringLiteral("E&xit"));
    ExitOptions->setObjectName(QStringLiteral("cmdExit2"));
    ResetStats = new QPushButton(QStringLiteral("&Reset Stats"));
    ResetStats->setObjectName(QStringLiteral("cmdRStats3"));
    cmdNick = new QPushButton(QStringLiteral("&Nicknames"));
    cmdNick->setObjectName(QStringLiteral("cmdNick0"));
    cmdNick->setEnabled(static_cast<bool>(m_host.OpenNicknames));
    auto* help = new QPushButton(QStringLiteral("&Help"));
    for (QPushButton* b : {Launch, ExitOptions, ResetStats, cmdNick, help})
        buttons->addWidget(b);
    grid->addLayout(buttons, 2, 0, 1, 4);

    // Every control writes its value into the options; the page is redrawn from them.
    for (int i = 0; i < 3; ++i)
        connect(opth[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            m_options.Drill = static_cast<StackDrillKind>(i);
            ShowOptions();
        });
    for (int i = 0; i < 2; ++i)
        connect(opta[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) m_options.BySegment = i == 1;
        });
    for (int i = 0; i < 4; ++i)
        connect(optL[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) m_options.Layout = static_cast<StackLayoutChoice>(i);
        });
    for (int i = 0; i < 3; ++i)
        connect(OptC[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            m_options.TimerMode = i;
            m_options.Speed = std::clamp(m_options.Speed, StackSpeedMinimum(i), StackSpeedMaximum(i));
            ShowOptions();
        });
    connect(RandomLocations, &QCheckBox::toggled, this, [this](bool on) { m_options.RandomLocations = on; });
    connect(FromBottom, &QCheckBox::toggled, this, [this](bool on) { m_options.FromBottom = on; });
    connect(AddOne, &QCheckBox::toggled, this, [this](bool on) { m_options.AddOne = on; });
    connect(NoAnimation, &QCheckBox::toggled, this, [this](bool on) { m_options.NoAnimation = on; });
    connect(spnSeg, &QSpinBox::valueChanged, this, [this](int v) { m_options.SegmentSize = v; });
    connect(spnAcc, &QSpinBox::valueChanged, this, [this](int v) { m_options.Tolerance = v; });
    connect(spnThick, &QSlider::valueChanged, this, [this](int v) {
        m_options.Thickness = v;
        m_host.Player->DrillSettings.Track6 = static_cast<std::int16_t>(v);
    });
    connect(VScroll1[0], &QScrollBar::valueChanged, this, [this](int v) {
        m_options.Speed = v;
        ShowOptions();
    });
    connect(VScroll1[1], &QScrollBar::valueChanged, this, [this](int v) {
        m_options.Decks = v;
        m_host.Player->DrillSettings.Track1 = static_cast<std::int16_t>(v);
        ShowOptions();
    });
    connect(TxtSet2, &QLineEdit::textEdited, this, [this](const QString& text) {
        const AutoBoxReading r = ReadAutoBox(text.toStdString());
        if (r.Numeric && !text.trimmed().isEmpty()) {
            m_options.Rounds = r.Rounds;
            m_host.Player->DrillSettings.Track5 = static_cast<std::int16_t>(r.Rounds);
        }
        SaveDrillPlayer(m_host);
    });
    connect(Launch, &QPushButton::clicked, this, &frmstdrills::LaunchClicked);
    connect(ExitOptions, &QPushButton::clicked, this, &QDialog::accept);
    connect(ResetStats, &QPushButton::clicked, this, &frmstdrills::ResetDrillStats);
    connect(cmdNick, &QPushButton::clicked, this, [this] {
        if (m_host.OpenNicknames) m_host.OpenNicknames(this);
    });
    connect(help, &QPushButton::clicked, this, [this] {
        // 211 on the option page, 219 from a run's start until the way back to it.
        if (m_host.ShowHelp) m_host.ShowHelp(Pages->currentIndex() == 0 ? 211 : 219);
    });
    return page;
}

QWidget* frmstdrills::BuildDrillScreen() {
    Splitter = new QSplitter(Qt::Horizontal);
    Splitter->setObjectName(QStringLiteral("SSSplitterF"));
    Controls = new QWidget;
    Controls->setObjectName(QStringLiteral("pnlControls"));
    FillBackground(Controls, kPanel);
    auto* left = new QVBoxLayout(Controls);
    const DrillGauges gauges = AddDrillGauges(*left, 150);
    Clock = gauges.Clock;
    Tape = gauges.Tape;
    Rounds = gauges.Rounds;
    Seconds = gauges.Seconds;
    AccuracyPanel = gauges.Accuracy;
    SpeedPanel = gauges.Speed;
    auto* buttons = new QGridLayout;
    cmdReset = new QPushButton(QStringLiteral("S&top"));
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"));
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    Start = new QPushButton(QStringLiteral("&Start"));
    Start->setObjectName(QStringLiteral("cmdStart0"));
    cmdStop = new QPushButton(QStringLiteral("&Pause"));
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    buttons->addWidget(cmdReset, 0, 0);
    buttons->addWidget(cmdExit, 0, 1);
    buttons->addWidget(Start, 1, 0);
    buttons->addWidget(cmdStop, 1, 1);
    left->addLayout(buttons);
    auto* help = new QPushButton(QStringLiteral("&Help"));
    left->addWidget(help, 0, Qt::AlignRight);
    connect(help, &QPushButton::clicked, this, [this] {
        // 211 on the option page, 219 from a run's start until the way back to it.
        if (m_host.ShowHelp) m_host.ShowHelp(Pages->currentIndex() == 0 ? 211 : 219);
    });
    connect(cmdStop, &QPushButton::clicked, this, [this] { m_drill->PauseDrill(); });
    connect(Start, &QPushButton::clicked, this, &frmstdrills::StartRun);
    connect(cmdReset, &QPushButton::clicked, this, [this] { m_drill->EndDrill(); });
    connect(cmdExit, &QPushButton::clicked, this, &frmstdrills::BackToDrillOptions);

    DrillArea = new QWidget;
    DrillArea->setObjectName(QStringLiteral("pnlDrill"));
    FillBackground(DrillArea, kDrillBack);
    BigFrame = new QFrame(DrillArea);
    BigFrame->setObjectName(QStringLiteral("BigFrame"));
    BigFrame->setFrameShape(QFrame::Panel);
    BigFrame->setFrameShadow(QFrame::Raised);
    FillBackground(BigFrame, kPanel);
    piccards1 = new StackPictureView(BigFrame);
    piccards1->setObjectName(QStringLiteral("piccards1"));
    piccards1->move(4, 4);
    piccards1->SetImage(&m_picture->piccards1);
    piccards1->Clicked = [this](int x, int y) {
        m_drill->JudgeAnswer(StackAnswer{false, x, y, true, txttestcount->text().toStdString()});
    };
    pnlDrillsc = new QFrame(DrillArea);
    pnlDrillsc->setObjectName(QStringLiteral("pnlDrillsc"));
    FillBackground(pnlDrillsc, kDrillBack);
    auto* strip = new QHBoxLayout(pnlDrillsc);
    strip->setContentsMargins(4, 2, 4, 2);
    Text1 = new QLabel;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    txttestcount = new QLineEdit;
    txttestcount->setObjectName(QStringLiteral("txttestcount"));
    txttestcount3 = new QLabel;
    txttestcount3->setObjectName(QStringLiteral("txttestcount3"));
    txttestcount3->setAlignment(Qt::AlignCenter);
    txttestcount3->setFocusPolicy(Qt::StrongFocus);
    QFont big = font();
    big.setPointSize(24);
    txttestcount->setFont(big);
    txttestcount3->setFont(big);
    txttestcount3->setFixedSize(73, 44);
    strip->addWidget(Text1);
    strip->addWidget(txttestcount);
    strip->addWidget(txttestcount3);
    pnlDrillsc->setFixedHeight(kPromptHeight);
    connect(txttestcount, &QLineEdit::returnPressed, this, [this] {
        m_drill->JudgeAnswer(StackAnswer{false, 0, 0, false, txttestcount->text().toStdString()});
    });

    Results = new QFrame(DrillArea);
    Results->setObjectName(QStringLiteral("pnlStat"));
    Results->setStyleSheet(
        QStringLiteral("QFrame#pnlStat { background: rgb(128,0,0); border: 3px ridge gray; } "
                       "QLabel { color: white; font-weight: bold; }"));
    auto* resultsLayout = new QGridLayout(Results);
    const char* captions[] = {"Rounds", "Accuracy", "Rating", "Speed"};
    for (int i = 0; i < 4; ++i) {
        resultsLayout->addWidget(new QLabel(QString::fromLatin1(captions[i])), 0, i, Qt::AlignHCenter);
        auto* led = ResultLeds[static_cast<std::size_t>(i)] = DrillOdometer(6);
        led->setStyleSheet(QStringLiteral("background: black; color: lime;"));
        led->setMinimumSize(90, 40);
        resultsLayout->addWidget(led, 1, i);
    }
    NextDrill = new QPushButton(QStringLiteral("&Next Drill"));
    resultsLayout->addWidget(NextDrill, 2, 3);
    connect(NextDrill, &QPushButton::clicked, this, &QDialog::accept);
    StartClock = new QLCDNumber(1, DrillArea);
    StartClock->setObjectName(QStringLiteral("StartClock"));
    StartClock->setSegmentStyle(QLCDNumber::Filled);
    StartClock->setStyleSheet(QStringLiteral("background: black; color: red;"));
    StartClock->setFixedSize(90, 120);
    for (QWidget* w : std::initializer_list<QWidget*>{BigFrame, pnlDrillsc, Results, StartClock})
        w->hide();

    Splitter->addWidget(Controls);
    Splitter->addWidget(DrillArea);
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({240, 900});
    connect(Splitter, &QSplitter::splitterMoved, this, [this] { DoResizeF(); });
    return Splitter;
}

void frmstdrills::ShowOptions() {
    if (!Txt2) return;  // the page is still being built
    const StackDrillOptions& o = m_options;
    auto check = [](QAbstractButton* b, bool on = true) {
        const QSignalBlocker block(b);
        b->setChecked(on);
    };
    check(opth[static_cast<std::size_t>(o.Drill)]);
    check(opta[o.BySegment ? 1 : 0]);
    check(optL[static_cast<std::size_t>(o.Layout)]);
    check(OptC[static_cast<std::size_t>(std::clamp(o.TimerMode, 0, 2))]);
    check(RandomLocations, o.RandomLocations);
    check(FromBottom, o.FromBottom);
    check(AddOne, o.AddOne);
    check(NoAnimation, o.NoAnimation);
    for (auto [box, value] : {std::pair{spnSeg, o.SegmentSize}, std::pair{spnAcc, o.Tolerance}}) {
        const QSignalBlocker block(box);
        box->setValue(value);
    }
    {
        const QSignalBlocker block(spnThick);
        spnThick->setValue(o.Thickness);
    }
    {
        const QSignalBlocker block(VScroll1[0]);
        VScroll1[0]->setRange(StackSpeedMinimum(o.TimerMode), StackSpeedMaximum(o.TimerMode));
        VScroll1[0]->setValue(o.Speed);
    }
    {
        const QSignalBlocker block(VScroll1[1]);
        VScroll1[1]->setValue(o.Decks);
    }
    const bool automatic = o.TimerMode == 0;
    label1->setText(automatic ? QStringLiteral("Speed") : QStringLiteral("Alarm"));
    Txt1->setText(automatic ? QString::fromStdString(FormatNumber(o.Speed / 10.0, "#0.0"))
                            : QString::number(o.Speed));
    Txt2->setText(QString::number(o.Decks));
    ApplyEnabling();
}

void frmstdrills::ApplyEnabling() {
    const StackDrillEnabling e = EnablingFor(m_options.Drill);
    opta[1]->setEnabled(e.BySegment);
    spnSeg->setEnabled(e.BySegment);
    for (QWidget* w : std::initializer_list<QWidget*>{RandomLocations, FromBottom, AddOne, spnAcc})
        w->setEnabled(e.CutOptions);
    for (QRadioButton* b : optL)
        b->setEnabled(e.CutOptions);
    NoAnimation->setEnabled(e.NoAnimation);
}

void frmstdrills::LaunchClicked() {
    // The rounds box is checked before anything changes.
    if (TxtSet2->text().trimmed().isEmpty()) TxtSet2->setText(QStringLiteral("50"));
    const AutoBoxReading box = ReadAutoBox(TxtSet2->text().toStdString());
    if (!box.Numeric) {
        Warn(QStringLiteral("Input Error"), QStringLiteral("Non-numeric character found in Auto box"));
        TxtSet2->setFocus();
        return;
    }
    m_options.Rounds = box.Rounds;
    Pages->setCurrentIndex(1);
    Results->hide();
    StartRun();
}

void frmstdrills::StartRun() {
    DrillFrame& f = m_drill->Frame();
    if (f.Running) return;
    m_drill->SetOptions(m_options);
    Results->hide();
    BigFrame->hide();
    pnlDrillsc->hide();
    Rounds->display(0);
    Seconds->display(0);
    Seconds->setStyleSheet(QStringLiteral("background: black; color: white;"));
    Clock->SetSeconds(0);
    DoResizeF();
    m_timer->start();
    m_drill->StartDrill();
}

void frmstdrills::BackToDrillOptions() {
    if (m_drill->Frame().Running) return;  // "E&xit" is off during a run
    m_timer->stop();
    Rounds->display(0);
    Seconds->display(0);
    Results->hide();
    Pages->setCurrentIndex(0);
}

void frmstdrills::ResetDrillStats() {
    if (!Ask(
            QStringLiteral("Reset Confirm"),
            QStringLiteral("Are you sure you want to reset all statistics for the Shuffle Tracking Drills?")))
        return;
    const PlayerFileStatus reset =
        ovanta::ResetDrillStats(m_host.DataFolder, m_host.PlayerNumber, DrillKind::ShuffleTracking);
    if (!reset.Ok && m_host.Notify) m_host.Notify(QString::fromStdString(reset.Message));
}

void frmstdrills::DoResizeF() {
    if (!DrillArea) return;
    m_drill->SetCutGap(CutGapFor(m_options.Drill, m_options.Decks, DrillArea->height()));
    Results->adjustSize();
    Results->move((DrillArea->width() - Results->width()) / 2, (DrillArea->height() - Results->height()) / 2);
    StartClock->move((DrillArea->width() - StartClock->width()) / 2,
                     (DrillArea->height() - StartClock->height()) / 2);
    if (m_drill->Round()) {
        PlacePicture(*m_drill->Round());
        m_drill->Redraw();
    }
}

void frmstdrills::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (Pages && Pages->currentIndex() == 1) DoResizeF();
}

void frmstdrills::PlacePicture(const StackRound& r) {
    const StackPictureSize size = StackPictureSizeFor(r.Drill, r.Layout, r.Cards, r.CutGap);
    piccards1->setFixedSize(size.Width, size.Height);
    BigFrame->setFixedSize(size.Width + 8, size.Height + 8);
    const int areaW = DrillArea->width();
    const int areaH = DrillArea->height();
    const int stripW = std::min(areaW, std::max(BigFrame->width(), 620));
    pnlDrillsc->setFixedWidth(stripW);
    const int fw = BigFrame->width();
    const int fh = BigFrame->height();
    if (r.RandomPlace) {
        const int left = static_cast<int>((areaW - fw) * r.PlaceX);
        const int top = static_cast<int>((areaH - fh - 8 - kPromptHeight) * r.PlaceY);
        BigFrame->move(std::max(0, left), std::max(0, top));
        pnlDrillsc->move((areaW - stripW) / 2, areaH - kPromptHeight);
    } else {
        const int top = std::max(0, (areaH - fh - 8 - kPromptHeight) / 2);
        BigFrame->move((areaW - fw) / 2, top);
        pnlDrillsc->move((areaW - stripW) / 2, top + fh + 8);
    }
    txttestcount->setFixedWidth(r.Drill == StackDrillKind::Nicknames ? 200 : 73);
}

void frmstdrills::SetPromptColor(QWidget* w, VerdictColor color) {
    w->setStyleSheet(ColorSheet(color));
    w->repaint();
}

void frmstdrills::ShowRound(const StackRound& r) {
    PlacePicture(r);
    const StackPictureSize size = StackPictureSizeFor(r.Drill, r.Layout, r.Cards, r.CutGap);
    m_picture->Clear({size.Width, size.Height});
    switch (r.Drill) {
        case StackDrillKind::CutPractice:
            txttestcount->hide();
            txttestcount3->show();
            txttestcount3->setText(QString::number(r.Shown));
            SetPromptColor(txttestcount3, VerdictColor::Green);
            Text1->setText(QStringLiteral("Click on the shoe to cut"));
            m_picture->DrawWhole(r);
            break;
        case StackDrillKind::OtherCut:
            txttestcount3->hide();
            txttestcount->show();
            txttestcount->clear();
            SetPromptColor(txttestcount, VerdictColor::Green);
            Text1->setText(QStringLiteral("Enter the Cut location and hit ENTER."));
            break;
        case StackDrillKind::Nicknames:
            txttestcount3->hide();
            txttestcount->show();
            txttestcount->clear();
            SetPromptColor(txttestcount, VerdictColor::Green);
            Text1->setText(QStringLiteral("Type in the nickname and hit ENTER."));
            m_picture->DrawNicknameCard(r.Target);
            break;
    }
    BigFrame->show();
    pnlDrillsc->show();
    piccards1->update();
    if (r.Drill != StackDrillKind::CutPractice) txttestcount->setFocus();
}

void frmstdrills::DrawCutFrame(const StackRound& r, int n, bool last) {
    m_picture->DrawCutFrame(r, n, last);
    piccards1->repaint();
}

void frmstdrills::ShowVerdict(const StackRound& r) {
    const StackVerdict& v = *r.Verdict;
    const QString shown = QString::fromStdString(v.Shown);
    if (r.Drill == StackDrillKind::CutPractice) {
        txttestcount3->setText(shown);
        SetPromptColor(txttestcount3, v.Color);
        m_picture->DrawVerdictMarks(r);
        piccards1->repaint();
        return;
    }
    txttestcount->setText(shown);
    SetPromptColor(txttestcount, v.Color);
}

void frmstdrills::PausedWarning() {
    Warn(QStringLiteral("Warning"), QStringLiteral("You are Paused. Hit the Continue button"));
}

void frmstdrills::ShowCountdown(int value) {
    StartClock->display(value);
    StartClock->show();
    StartClock->raise();
}

void frmstdrills::HideCountdown() {
    StartClock->hide();
}

void frmstdrills::RunStateChanged() {
    const DrillFrame& f = m_drill->Frame();
    Start->setEnabled(!f.Running);
    cmdReset->setEnabled(f.Running);
    cmdStop->setEnabled(f.Running);
    cmdExit->setEnabled(!f.Running);
    if (!f.Running) {
        m_timer->stop();
        cmdStop->setText(QStringLiteral("&Pause"));
        BigFrame->hide();
        pnlDrillsc->hide();
    }
}

void frmstdrills::ClockChanged() {
    const DrillFrame& f = m_drill->Frame();
    Seconds->display(std::abs(f.ClockSeconds));
    Seconds->setStyleSheet(f.ClockSeconds < 0 ? QStringLiteral("background: black; color: red;")
                                              : QStringLiteral("background: black; color: white;"));
    Clock->SetSeconds(f.ClockSeconds);
    SpeedPanel->setText(f.SpeedShown ? QString::fromStdString(FormatNumber(*f.SpeedShown, "###0.0")) +
                                           QStringLiteral("  ")
                                     : QStringLiteral(" "));
}

void frmstdrills::AccuracyChanged() {
    const DrillFrame& f = m_drill->Frame();
    Rounds->display(f.DrillRounds);
    AccuracyPanel->setText(QString::fromStdString(StackAccuracyText(f.DrillRounds, f.DrillErrors)));
}

void frmstdrills::ShowResults() {
    BigFrame->hide();
    pnlDrillsc->hide();
    NextDrill->setVisible(m_host.Player->ShowIntermediateResults != 0);
    DoResizeF();
    Results->show();
    Results->raise();
    CountUpResults();
}

void frmstdrills::CountUpResults() {
    const DrillResults r = m_drill->Frame().Results();
    const QPointer<frmstdrills> self(this);
    for (int i = 1; i <= 30; ++i) {
        const double share = i / 30.0;
        ResultLeds[0]->display(RoundToInt(r.Rounds * share));
        ResultLeds[1]->display(RoundToInt(r.Accuracy.value_or(0) * share));
        ResultLeds[2]->display(RoundToInt(r.Rating * share));
        ResultLeds[3]->display(
            QString::fromStdString(FormatNumber(r.Speed.value_or(0.0) * share, "#####0.0")));
        m_host.Pauses->Delay(0.04);
        if (!self || m_drill->Frame().Running || m_drill->Frame().DrillClosing) return;
    }
}

void frmstdrills::CloseWindow() {
    QTimer::singleShot(0, this, &QDialog::accept);
}

void frmstdrills::PlaySound(int effect) {
    if (m_host.PlaySound) m_host.PlaySound(effect);
}

void frmstdrills::PeekChanged() {
    const bool paused = m_drill->Paused();
    cmdStop->setText(paused ? QStringLiteral("&Continue") : QStringLiteral("&Pause"));
    BigFrame->setVisible(!paused);
    pnlDrillsc->setVisible(!paused);
    if (paused) {
        m_timer->stop();
        txttestcount->clear();
        SetPromptColor(txttestcount, VerdictColor::Green);
    } else {
        m_timer->start();
    }
}

void frmstdrills::AppendFailed(const PlayerFileStatus& status) {
    if (m_host.Notify) m_host.Notify(QString::fromStdString(status.Message));
}

void frmstdrills::SaveDrillOptions() {
    if (m_saved) return;
    m_saved = true;
    // A rounds box that holds no number keeps the last one.
    const AutoBoxReading box = ReadAutoBox(TxtSet2->text().toStdString());
    if (box.Numeric && !TxtSet2->text().trimmed().isEmpty()) m_options.Rounds = box.Rounds;
    StoreStackDrillOptions(m_options, *m_host.Player);
    SaveDrillPlayer(m_host);
}

void frmstdrills::done(int result) {
    // A run under way stores nothing; loops and waits below this call unwind first.
    if (EndRunBeforeClosing(*this, m_drill->Frame(), *m_host.Pauses, result, [this] { m_drill->Close(); }))
        return;
    m_timer->stop();
    SaveDrillOptions();
    QDialog::done(result);
}

}  // namespace ovanta
