/*
 * Shows the counting drills: first an option page, then a drill screen with the cards, discard
 * tray, answer pad and results. LaunchClicked() leads from one to the other by reading the widgets
 * into the drill's options, laying out the screen and starting the run. After that m_drill holds
 * the state of the run, and the overridden view methods bring the widgets in line with it as cards
 * are dealt and questions open and close. DoResizeF() picks the size class that ShowGroup() needs
 * to place the cards, so the layout has to come before the first group is shown.
 */
#include "drills/frmcount.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "base/Format.h"
#include "drills/DrillCardImages.h"
#include "drills/DrillControlsFit.h"
#include "drills/DrillFormKit.h"
#include "drills/DrillReportSnapshots.h"
#include "drills/DrillScriptBanner.h"
#include "drills/DrillWidgets.h"
#include "drills/frmcust.h"

namespace ovanta {

namespace {

const QColor kPanel(192, 192, 192);
const QColor kDrillBack(128, 0, 0);

}  // namespace

frmcount::frmcount(DrillsHost& host, QWidget* parent)
    : PadDrillWindow(host, QStringLiteral("frmcount"), QStringLiteral("Counting Drills"), parent) {
    m_host.Session.FullTableActive = false;
    m_cardImages = std::make_unique<DrillCardImages>(m_host.ProgramFolder, m_host.Player);

    const PlayerRecord& record = *m_host.Player;
    CountingDrillSetup setup;
    setup.Options = LoadCountOptions(record);
    // The load runs the Decks bar's rule: the player's decks are the drill's.
    SetPlayerDecks(setup.Options.Decks);
    TableDrillSetup(setup);
    DrillFrameView& view = *this;
    // The setup is moved into the drill, so later code reads it back through Setup(). The drill
    // has to exist before ShowOptions() runs, which takes the ace tag of the count from it.
    m_drill = std::make_unique<CountingDrill>(std::move(setup), m_random, *m_host.Pauses, *m_waiter, view);
    FileRuns(m_drill->Frame());

    // The option page first: the drill screen locks its timer buttons during a run.
    QWidget* options = WithScriptBanner(BuildOptionPage(), m_host.Script);
    MakePages(options, BuildDrillScreen(), kDrillBack);

    m_timer = MakeClockTimer();

    ShowOptions(m_drill->Setup().Options);
    // Connected after ShowOptions() so that putting the loaded deck number on the bar does not
    // apply the player's decks a second time. From here on, moving the bar changes the player's
    // decks and the drill's strategy together.
    connect(Decks, &QSlider::valueChanged, this,
            [this](int decks) { m_drill->SetStrategy(SetPlayerDecks(decks)); });
    if (m_host.Style) m_host.Style(*this);
    if (m_host.Introduce) m_host.Introduce(this, 156);
}

frmcount::~frmcount() = default;

QWidget* frmcount::BuildOptionPage() {
    QWidget* page = OptionPage();
    auto* grid = new QGridLayout(page);

    // The "Drills" group lists its buttons in the page's order; the index is the sub-drill.
    auto* drills = new QGroupBox(QStringLiteral("Drills"));
    auto* drillsLayout = new QVBoxLayout(drills);
    const char* captions[] = {"Quick Count",    "Aces Left",      "Aces Dealt",       "Running Count",
                              "True Count",     "Ace Bet Count",  "Ace Play Count",   "Ace Insure Delta",
                              "Ten Side Count", "Other SC Dealt", "Over/Under Count", "Other SC Delta"};
    // The buttons are created by sub-drill number and laid out afterwards in another order. The
    // second button on the page is therefore Drills[3], "Running Count", and its object name
    // carries the 3 as well.
    for (int i = 0; i < 12; ++i)
        Drills[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromLatin1(captions[i]));
    for (int i : {0, 3, 4, 1, 2, 5, 6, 7, 8, 10, 9, 11}) {
        Drills[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optdrills%1").arg(i));
        drillsLayout->addWidget(Drills[static_cast<std::size_t>(i)]);
        // A change of drill fires this twice, for the button going off and the one going on.
        // ApplyEnabling() works from the current state of the buttons, so the later call settles
        // the result.
        connect(Drills[static_cast<std::size_t>(i)], &QRadioButton::toggled, this,
                [this] { ApplyEnabling(); });
    }
    TwoCounts = new QCheckBox(QStringLiteral("Two Counts"));
    drillsLayout->addWidget(TwoCounts);
    auto* sides = new QGroupBox(QStringLiteral("Other Side Cards"));
    // In rows of three, as narrow as the drills above them: the page must fit an 800-wide screen.
    auto* sidesLayout = new QGridLayout(sides);
    int place = 0;
    // The key is the card rank, with 1 for the ace, and ReadOptions() uses it as the index into
    // SideCards. The ace comes last: at place 4 it lands in row 1, column 1.
    for (int rank : {2, 7, 8, 9, 1}) {
        SideCards[rank] = new QCheckBox(rank == 1 ? QStringLiteral("A's") : QStringLiteral("%1's").arg(rank));
        sidesLayout->addWidget(SideCards[rank], place / 3, place % 3);
        ++place;
    }
    auto* column0 = new QVBoxLayout;
    column0->addWidget(drills);
    column0->addWidget(sides);
    column0->addStretch();
    grid->addLayout(column0, 0, 0);

    auto* column1 = new QVBoxLayout;
    column1->addWidget(OptionGroup<5>(QStringLiteral("# Cards"), CardsMode,
                                      {"Single", "Double", "Triple", "Mixed 1-2", "Mixed 1-3"},
                                      QStringLiteral("optcc")));
    column1->addWidget(OptionGroup<3>(QStringLiteral("Orientation"), Orientation,
                                      {"Vertical", "Horizontal", "Mixed"}, QStringLiteral("OptA")));
    column1->addWidget(OptionGroup<4>(QStringLiteral("Placement"), Placement,
                                      {"Vertical", "Horizontal", "Diagonal", "Mixed"},
                                      QStringLiteral("optb")));
    column1->addStretch();
    grid->addLayout(column1, 0, 1);

    auto* column2 = new QVBoxLayout;
    // The two escaped bytes are the UTF-8 form of the plus-minus sign. The literal is broken after
    // them because a hex escape takes in every hex digit that follows, so an adjoining "50%" would
    // be read as part of the escape.
    column2->addWidget(OptionGroup<4>(QStringLiteral("Resolution"), Resolution,
                                      {"Card",
                                       "8 Cards \xC2\xB1"
                                       "50%",
                                       "16 Cards \xC2\xB1"
                                       "50%",
                                       "36 Cards \xC2\xB1"
                                       "50%"},
                                      QStringLiteral("resolution")));
    column2->addWidget(OptionGroup<3>(QStringLiteral("Accuracy"), Accuracy,
                                      {"Exact",
                                       "\xC2\xB1"
                                       "1",
                                       "\xC2\xB1"
                                       "2"},
                                      QStringLiteral("accuracy")));
    column2->addWidget(OptionGroup<3>(QStringLiteral("Bias"), Bias, {"None", "Negative", "Positive"},
                                      QStringLiteral("bias")));
    // Under Bias, not under Placement: the page must fit a 600-high screen with a window frame.
    column2->addWidget(OptionGroup<3>(QStringLiteral("Deal Until"), DealUntil, {"End", "1 Card", "2 Cards"},
                                      QStringLiteral("optdd")));
    column2->addStretch();
    grid->addLayout(column2, 0, 2);

    auto* controls = new QGroupBox(QStringLiteral("Controls"));
    auto* controlsLayout = new QGridLayout(controls);
    Bar(*controlsLayout, 0, QStringLiteral("Deal Speed"), 4, 200, DealSpeed, DealText);
    TestLabel = Bar(*controlsLayout, 1, QStringLiteral("Test Speed"), 5, 400, TestSpeed, TestText);
    Bar(*controlsLayout, 2, QStringLiteral("Decks"), 1, 8, Decks, DecksText);
    for (QSlider* s : {DealSpeed, TestSpeed, Decks})
        connect(s, &QSlider::valueChanged, this, [this] { UpdateBarTexts(); });
    const auto texts = [this] { UpdateBarTexts(); };
    DealText->Follow(
        DealSpeed, [] { return DrillBarUnit::DealInterval; }, texts);
    // The unit is asked for through a function because the timer mode changes what this bar means.
    // With the slider at 25 the box reads 2.5 in Automatic mode and 25 in the other two.
    TestText->Follow(
        TestSpeed, [this] { return TimerMode[0]->isChecked() ? DrillBarUnit::Tenths : DrillBarUnit::Whole; },
        texts);
    DecksText->Follow(
        Decks, [] { return DrillBarUnit::Whole; }, texts);
    auto* column3 = new QVBoxLayout;
    column3->addWidget(controls);
    column3->addWidget(OptionGroup<3>(QStringLiteral("Timer Mode"), TimerMode,
                                      {"Automatic", "Count Down", "Count Up"}, QStringLiteral("OptC")));
    // The mode decides which bars are usable and also the caption and unit of the test bar, so
    // both updates are needed.
    for (QRadioButton* b : TimerMode)
        connect(b, &QRadioButton::toggled, this, [this] {
            ApplyEnabling();
            UpdateBarTexts();
        });
    column3->addStretch();
    grid->addLayout(column3, 0, 3);

    auto* tray = CustomizeTray =
        Button(QStringLiteral("Customize Tray Style"), QStringLiteral("cmdCustTray"));
    grid->addLayout(OptionButtons(DrillKind::Counting, QStringLiteral("Counting Drills"), {tray}), 1, 0, 1,
                    4);
    // The deck number is read at the click, so the tray dialog gets the bar's present value and
    // not the one the page opened with.
    connect(tray, &QPushButton::clicked, this, [this] { CustomizeDrillTray(Decks->value()); });
    connect(Launch, &QPushButton::clicked, this, &frmcount::LaunchClicked);
    return page;
}

QWidget* frmcount::BuildDrillScreen() {
    QPushButton* print = PadControlPane(kPanel);
    connect(print, &QPushButton::clicked, this, [this] {
        // The drill is not paused: the preview reads the displays as they stand at each build.
        if (m_host.Reports)
            m_host.Reports(this, {ReportType::ReportCountingDrills,
                                  [this] { return ReportSnapshot{CountingDrillReportSnapshot(*this)}; }});
    });
    connect(Start, &QPushButton::clicked, this, &frmcount::StartRun);

    MakeDrillArea(kDrillBack);
    // Cards and tray are children of the drill area without a layout, so DoResizeF() has to size
    // and place them by hand.
    Cards = new DrillCardsView(DrillArea);
    Cards->SetImages(m_cardImages.get(), "frmcount");
    MakeAnswerParts(kPanel, 230);
    Tray = new DrillTrayPanel(m_host, DrillArea);
    FinishPadScreen(kDrillBack, {Cards}, {TimerMode.begin(), TimerMode.end()});
    return Splitter;
}

// The reverse of ShowOptions(). Ranks without a check box, such as 3 to 6, keep the default of
// CountDrillOptions, and the three numbers come from the sliders and not from the text boxes.
CountDrillOptions frmcount::ReadOptions() const {
    CountDrillOptions o;
    o.Drill = ChosenOption(Drills);
    o.TwoCounts = TwoCounts->isChecked();
    o.Resolution = ChosenOption(Resolution);
    o.Accuracy = ChosenOption(Accuracy);
    o.Bias = ChosenOption(Bias);
    o.DealUntil = ChosenOption(DealUntil);
    o.Placement = ChosenOption(Placement);
    o.Orientation = ChosenOption(Orientation);
    o.CardsMode = ChosenOption(CardsMode);
    o.TimerMode = ChosenOption(TimerMode);
    for (const auto& [rank, box] : SideCards)
        o.SideCards[static_cast<std::size_t>(rank)] = box->isChecked();
    o.DealSpeed = DealSpeed->value();
    o.Decks = Decks->value();
    o.TestSpeed = TestSpeed->value();
    return o;
}

// Clamping makes a stored choice outside the range select the nearest button instead of indexing
// past the array: a TimerMode of 7 selects button 2. The bars need no clamp because QSlider limits
// its own value. Setting the widgets fires their signals along the way, but only where something
// changes, which is why both update methods are called again at the end.
void frmcount::ShowOptions(const CountDrillOptions& o) {
    Drills[static_cast<std::size_t>(std::clamp(o.Drill, 0, 11))]->setChecked(true);
    TwoCounts->setChecked(o.TwoCounts);
    Resolution[static_cast<std::size_t>(std::clamp(o.Resolution, 0, 3))]->setChecked(true);
    Accuracy[static_cast<std::size_t>(std::clamp(o.Accuracy, 0, 2))]->setChecked(true);
    Bias[static_cast<std::size_t>(std::clamp(o.Bias, 0, 2))]->setChecked(true);
    DealUntil[static_cast<std::size_t>(std::clamp(o.DealUntil, 0, 2))]->setChecked(true);
    Placement[static_cast<std::size_t>(std::clamp(o.Placement, 0, 3))]->setChecked(true);
    Orientation[static_cast<std::size_t>(std::clamp(o.Orientation, 0, 2))]->setChecked(true);
    CardsMode[static_cast<std::size_t>(std::clamp(o.CardsMode, 0, 4))]->setChecked(true);
    TimerMode[static_cast<std::size_t>(std::clamp(o.TimerMode, 0, 2))]->setChecked(true);
    for (const auto& [rank, box] : SideCards)
        box->setChecked(o.SideCards[static_cast<std::size_t>(rank)]);
    DealSpeed->setValue(o.DealSpeed);
    Decks->setValue(o.Decks);
    TestSpeed->setValue(o.TestSpeed);
    // The ace-dependent drills follow the count's ace tag.
    const bool aceNeutral = m_drill->Setup().Strategy.CountTags[1] == 0;
    // With an ace tag of 0, "Ace Bet Count" is on offer while "Ace Play Count" and "Ace Insure
    // Delta" are greyed. With a tag of -1 it is the other way round. ApplyEnabling() leaves these
    // three alone.
    Drills[5]->setEnabled(aceNeutral);
    Drills[6]->setEnabled(!aceNeutral);
    Drills[7]->setEnabled(!aceNeutral);
    ApplyEnabling();
    UpdateBarTexts();
}

void frmcount::ApplyEnabling() {
    // The drill buttons are connected before the Controls group is built, so a toggle that early
    // has to be ignored.
    if (!TestSpeed) return;
    const bool quick = Drills[0]->isChecked();
    for (QRadioButton* b : Resolution)
        b->setEnabled(!quick);
    for (QRadioButton* b : Accuracy)
        b->setEnabled(!quick);
    const bool automatic = TimerMode[0]->isChecked();
    DealSpeed->setEnabled(automatic);
    DealText->setEnabled(automatic);
    // The test bar is greyed in one case out of four, Quick Count with the Automatic timer. In the
    // other two timer modes it sets the alarm time and stays usable for Quick Count too.
    TestSpeed->setEnabled(!automatic || !quick);
    TestText->setEnabled(!automatic || !quick);
}

void frmcount::UpdateBarTexts() {
    // Both checks are needed. DecksText belongs to the last bar, and the timer buttons are created
    // after it, so an update during building can find either one still null.
    if (!DecksText || !TimerMode[0]) return;
    const bool automatic = TimerMode[0]->isChecked();
    // The box shows the interval in seconds worked out from the slider's position, not the
    // position itself.
    DealText->setText(QString::fromStdString(FormatNumber(DealIntervalSeconds(DealSpeed->value()), "#0.00")));
    TestLabel->setText(automatic ? QStringLiteral("Test Speed") : QStringLiteral("Alarm Time"));
    TestText->setText(automatic ? QString::fromStdString(FormatNumber(TestSpeed->value() / 10.0, "#0.0"))
                                : QString::number(TestSpeed->value()));
    DecksText->setText(QString::number(Decks->value()));
}

void frmcount::LaunchClicked() {
    // ReadOptions() takes its numbers from the sliders, so a number still being typed has to be
    // committed before the options are read.
    for (DrillNumberBox* box : {DealText, TestText, DecksText})
        box->Commit();
    m_drill->SetOptions(ReadOptions());
    // The run takes the screen: the option page's size leaves too narrow a drill area for the
    // tray, the cards and the answer pad side by side.
    MaximiseForRun();
    ShowDrillScreen();
    // The layout measures the drill area, so it comes after the window has grown and the drill
    // screen is showing. It also comes before StartRun(), whose tray context uses the same
    // measurements.
    DoResizeF();
    m_timer->start();
    StartRun();
}

void frmcount::StartRun() {
    // The same button starts and stops. When a run is on, StartOrStop() ends it and the tray is
    // not redrawn here.
    if (!m_drill->Frame().Running) {
        // The tray is drawn empty while hidden; a question shows it.
        const DrillTrayContext c = TrayContext();
        Tray->SetDrillTrayLayout(c);
        Tray->Picture().State.FillLevel = -1;
        Tray->HideTray();
        double empty = 100;
        Tray->DrawDrillTray(empty, c);
    }
    m_drill->StartOrStop();
}

// A snapshot of the moment: the widths come from the widgets and the shoe figures from the drill.
// Take a new one after a deal or a change of size, as RoundDealt() and DoResizeF() do, because a
// kept copy would still hold the old number of cards left.
DrillTrayContext frmcount::TrayContext() const {
    DrillTrayContext c;
    c.DrillAreaWidth = DrillArea->width();
    c.DrillAreaHeight = DrillArea->height();
    c.PictureWidth = Cards->width();
    c.InnerHeight = DrillArea->height();
    c.SizeClass = m_host.SavedSizeClass;
    c.CountDecks = m_drill->Setup().Options.Decks;
    c.ShoeDecks = m_drill->ShoeDecks();
    c.CardsLeft = m_drill->CardsLeft();
    return c;
}

void frmcount::DoSize() {}

void frmcount::DoResizeF() {
    // A layout can be asked for before the drill screen has been built.
    if (!DrillArea) return;
    // A control panel too narrow for its buttons leaves the drill screen, size class and all, as it was.
    if (!FitDrillControls(*Controls, *Clock, *Rounds, *m_screenHelp, DrillArea->width())) return;
    const int areaW = DrillArea->width();
    const int areaH = DrillArea->height();
    m_size = ChooseDrillSizeClass(areaW, areaH);
    const CountDrillOptions& o = m_drill->Setup().Options;
    const DrillPictureLayout pic = SizeDrillPicture(o, m_size);
    // Sized before TrayContext() is called, because the context takes its picture width from this
    // widget.
    Cards->setFixedSize(pic.Width, pic.Height);
    // The tray takes the left of the area; the rest sits two thirds across what it leaves.
    const DrillTrayContext tray = TrayContext();
    Tray->SetDrillTrayLayout(tray);
    const int free = std::max(0, Tray->Layout().destpic.Left + Tray->Layout().destpic.Width);
    // A drill area too narrow for both keeps the cards whole and lets them lie over the tray's room.
    const auto inside = [areaW](int x, int width) { return std::max(4, std::min(x, areaW - width - 4)); };
    // In an area 1000 wide, with the tray ending at 200 and a picture of 300, 500 remain and the
    // cards start at 200 + 333 = 533. In an area 500 wide nothing remains, and the limit of 500 -
    // 300 - 4 puts them at 196, slightly over the tray's room.
    const int left = inside(free + (areaW - free - pic.Width) * 2 / 3, pic.Width);
    const bool quick = o.Drill == 0;
    const int padH = PadPanel->height();
    // The height left over is split into three equal gaps above, between and below the cards and
    // the pad. With an area of 700, a picture of 300 and a pad of 160, g is 240, so the cards
    // start at 80 and the pad at 300 + 160 = 460. Quick Count instead puts the cards about 27% of
    // the way down.
    const int g = areaH - pic.Height - padH;
    const int top = quick ? static_cast<int>(0.27 * areaH) : std::max(4, g / 3);
    Cards->move(left, top);
    BigFrame->setGeometry(Cards->geometry().adjusted(-4, -4, 4, 4));
    PadPanel->move(inside(free + (areaW - free - PadPanel->width()) * 2 / 3, PadPanel->width()),
                   pic.Height + 2 * g / 3);
    AnswerBox->move(inside(free + (areaW - free - AnswerBox->width()) * 2 / 3, AnswerBox->width()),
                    pic.Height + 2 * (areaH - pic.Height - AnswerBox->height()) / 3);
    PeekPanel->move((areaW - PeekPanel->width()) / 2, BigFrame->geometry().bottom() + 6);
    // Large cards leave no room below the picture: the counts go beside it instead.
    if (PeekPanel->geometry().bottom() > areaH && BigFrame->x() > PeekPanel->width() + 12)
        PeekPanel->move(BigFrame->x() - PeekPanel->width() - 12, BigFrame->y());
    // The text differs from run to run, so the panel takes its new size before it is centred.
    Results->adjustSize();
    Results->move((areaW - Results->width()) / 2, (areaH - Results->height()) / 2);
    StartClock->move((areaW - StartClock->width()) / 2, (areaH - StartClock->height()) / 2);
    // The card positions and images depend on m_size, so the group is set again whenever the size
    // class may have changed.
    ShowGroup();
    if (m_drill->Frame().Running) {
        // Noted before the redraw, so that a tray left on show by a typed answer comes back even
        // though no question is open.
        const bool trayShown = !Tray->isHidden();
        Tray->Picture().State.FillLevel = -99;
        Tray->DrawForShoe(tray);
        if (m_drill->Frame().QuestionOpen || trayShown) Tray->ShowTray();
    }
}

void frmcount::LayOutAnswerPad() {
    // The labels go on first because DoResizeF() places the pad by its current width and height.
    LabelAnswerPad();
    DoResizeF();
}

void frmcount::ShowGroup() {
    std::vector<DrillTableCard> shown;
    const CountingDrill& d = *m_drill;
    // The positions follow from the size class and from the placement the drill chose for this
    // group, so laying out again in mid-round keeps the same arrangement.
    const auto positions = DoPos(d.Setup().Options, m_size, d.PlacementChoice);
    // The group lies in card slots 10, 11 and 12.
    for (int i = 0; i < d.GroupSize; ++i) {
        const auto at = static_cast<std::size_t>(i);
        shown.push_back({10 + i, d.Group[at].Code, positions[at].X, positions[at].Y, d.Sideways});
    }
    m_cardImages->SetSizeClass(m_size.Class);
    Cards->SetCards(std::move(shown), m_size.CardWidth, m_size.CardHeight);
}

void frmcount::StoreOptions() {
    // Read from the page and not from the drill, so choices made since the last launch are stored
    // as well.
    const CountDrillOptions options = ReadOptions();
    StoreCountOptions(options, *m_host.Player);
    HandBackStepText(m_host.Script, Drills[static_cast<std::size_t>(std::clamp(options.Drill, 0, 11))]);
    SaveDrillPlayer(m_host);
}

void frmcount::RunStateShown() {
    const DrillFrame& f = m_drill->Frame();
    ShowNextButton(f.Running && f.NextEnabled);
    // Peeking is off while a question is open, so the counts cannot be looked up for the answer.
    Peek->setEnabled(f.Running && f.PeekEnabled && !f.QuestionOpen);
    if (f.Running) {
        // Just the cards and their frame come on with a run. The pad, the answer box and the tray
        // wait for a question, but a stopped run hides them along with the rest.
        BigFrame->show();
        Cards->show();
    } else {
        BigFrame->hide();
        Cards->hide();
        PadPanel->hide();
        AnswerBox->hide();
        PeekPanel->hide();
        Tray->HideTray();
    }
}

void frmcount::ResultsShown(const DrillResults& r) {
    ResultsText->setText(r.Appended ? QStringLiteral("Run rated and kept in your drill statistics.")
                                    : QStringLiteral("Run stopped before the end of the shoe: not kept."));
    NextDrill->setVisible(NextDrillWanted());
}

void frmcount::RoundDealt() {
    ShowGroup();
    // Paints the new group at once instead of waiting for the event loop, so the cards are on
    // screen before the tray is drawn.
    Cards->repaint();
    Tray->DrawForShoe(TrayContext());
    // Left on show by a typed answer, the tray follows the deal.
    if (!Tray->isHidden()) Tray->ShowTray();
}

void frmcount::QuestionShown() {
    ShowAnswerParts();
    // RoundDealt() has already drawn the tray for the present shoe, even while it was hidden, so
    // here it just has to appear.
    Tray->ShowTray();
    RunStateChanged();
}

void frmcount::QuestionHidden(bool typed) {
    PadDrillWindow::QuestionHidden(typed);
    // A typed answer leaves the tray on show; a pad or key answer puts it away.
    if (!typed) Tray->HideTray();
    // After a typed answer the layout finds the tray still showing, and during a run it redraws it
    // and shows it again.
    LayOutAnswerPad();
}

}  // namespace ovanta
