/*
 * Builds the option page and the drill screen of the full-table drills and carries data between
 * their widgets and the FullTableDrill that runs them. The constructor makes the drill from the
 * stored options before it builds a page, since filling the page already reads the drill's setup.
 * A launch reads the page back into the drill, lays out the drill screen and starts the run. The
 * drill then reports through RunStateShown, RoundDealt and ResultsShown. DoResizeF gives the drill
 * the size of the picture, and ReShow draws the cards at the positions the drill works out from
 * it, so layout has to come before drawing.
 */
#include "drills/frmfull.h"

#include "drills/DrillControlsFit.h"
#include "drills/DrillReportSnapshots.h"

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
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "base/Format.h"
#include "drills/CountingDrill.h"
#include "drills/DrillCardImages.h"
#include "drills/DrillFormKit.h"
#include "drills/DrillScreenView.h"
#include "drills/DrillScriptBanner.h"
#include "drills/DrillWidgets.h"
#include "shell/WindowFit.h"

namespace ovanta {

namespace {

const QColor kPanel(192, 192, 192);
const QColor kDrillBack(128, 0, 0);

}  // namespace

// The order of the steps matters: the drill comes first, then the pages, then ShowOptions, which
// uses both, and last the Decks connection, whose handler calls the drill.
frmfull::frmfull(DrillsHost& host, QWidget* parent)
    : PadDrillWindow(host, QStringLiteral("frmfull"), QStringLiteral("Full Table Drills"), parent) {
    m_host.Session.FullTableActive = true;
    m_cardImages = std::make_unique<DrillCardImages>(m_host.ProgramFolder, m_host.Player);

    const PlayerRecord& record = *m_host.Player;
    FullTableDrillSetup setup;
    setup.Options = LoadFullOptions(record);
    // The load runs the Decks bar's rule: the player's decks are the drill's.
    SetPlayerDecks(setup.Options.Decks);
    TableDrillSetup(setup);
    DrillFrameView& view = *this;
    // `setup` is moved into the drill here, so each change to it has to be made above. Later code
    // reads the options through m_drill->Setup().
    m_drill = std::make_unique<FullTableDrill>(std::move(setup), m_random, *m_host.Pauses, *m_waiter, view);
    FileRuns(m_drill->Frame());

    // After a run the results stand beside the option page, ready for the next Launch.
    auto* optionSide = new QWidget;
    auto* optionRow = new QHBoxLayout(optionSide);
    optionRow->setContentsMargins(0, 0, 0, 0);
    // The option page has to be built before the drill screen, because BuildDrillScreen passes the
    // TimerMode buttons made here on to FinishPadScreen.
    optionRow->addWidget(WithScriptBanner(BuildOptionPage(), m_host.Script), 1);
    MakePages(optionSide, BuildDrillScreen(), kDrillBack);
    static_cast<DrillResultsPage*>(Results)->MakeCompact();
    // A screen too narrow for both side by side takes them in the free room under "Hands".
    const int besideWidth =
        optionSide->minimumSizeHint().width() + optionRow->spacing() + Results->minimumSizeHint().width();
    // Minimum widths are compared, so the results go beside the page whenever both can be squeezed
    // in. Otherwise they go into the "Hands" column: its last item is the stretch, and inserting
    // at count() - 1 (3 of the 4 items there) puts them between "Hands" and that stretch.
    if (besideWidth <= ScreenRoom(*this).width())
        optionRow->addWidget(Results, 0, Qt::AlignVCenter);
    else
        m_handsColumn->insertWidget(m_handsColumn->count() - 1, Results);

    m_timer = MakeClockTimer();

    ShowOptions(m_drill->Setup().Options);
    // Connected only after ShowOptions, so that setting the bar to the stored deck count does not
    // load the strategy again. From here on a move of the bar sets the player's decks and gives
    // the drill the strategy that belongs to them.
    connect(Decks, &QSlider::valueChanged, this,
            [this](int decks) { m_drill->SetStrategy(SetPlayerDecks(decks)); });
    if (m_host.Style) m_host.Style(*this);
    if (m_host.Introduce) m_host.Introduce(this, 157);
}

frmfull::~frmfull() = default;

// Lays the page out as a grid, with three columns of groups in the first row and the buttons
// across all three in the second. It also sets the widget pointers that ReadOptions, ShowOptions
// and UpdateBarTexts work on, so it must run before them.
QWidget* frmfull::BuildOptionPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("PanelD1"));
    FillBackground(page, palette().color(QPalette::Window));
    auto* grid = new QGridLayout(page);

    auto* drills = new QGroupBox(QStringLiteral("Drills"));
    auto* drillsLayout = new QVBoxLayout(drills);
    // The keys are the sub-drill numbers kept in the options. Each number in kFullDrillButtons
    // needs an entry, since at() throws for a missing one. The order on the page comes from
    // kFullDrillButtons, not from this map.
    const std::map<int, const char*> captions = {
        {1, "Aces Left"},      {2, "Aces Dealt"},     {3, "Running Count"},     {7, "Ace Insure Delta"},
        {8, "Ten Side Count"}, {9, "Other SC Dealt"}, {10, "Over/Under Count"}, {11, "Two Tables"}};
    for (int i : kFullDrillButtons) {
        auto* b = new QRadioButton(QString::fromLatin1(captions.at(i)));
        b->setObjectName(QStringLiteral("optdrills%1").arg(i));
        Drills[i] = b;
        drillsLayout->addWidget(b);
    }
    TwoCounts = new QCheckBox(QStringLiteral("Two Counts"));
    TwoCounts->setObjectName(QStringLiteral("OptQ2"));
    drillsLayout->addWidget(TwoCounts);
    auto* column0 = new QVBoxLayout;
    column0->addWidget(drills);
    // The captions are split before the digit because a hex escape takes in all the hex digits
    // that follow it: written in one piece, the "1" or "2" would become part of the escape.
    column0->addWidget(OptionGroup<3>(QStringLiteral("Accuracy"), Accuracy,
                                      {"Exact",
                                       "\xC2\xB1"
                                       "1",
                                       "\xC2\xB1"
                                       "2"},
                                      QStringLiteral("OptA"), 3));
    column0->addWidget(OptionGroup<3>(QStringLiteral("Bias"), Bias, {"None", "Negative", "Positive"},
                                      QStringLiteral("optdd")));
    column0->addStretch();
    grid->addLayout(column0, 0, 0);

    auto* sides = new QGroupBox(QStringLiteral("Other Side Cards"));
    auto* sidesLayout = new QHBoxLayout(sides);
    // The key is the card's rank with 1 for the ace, which is only listed last. ReadOptions and
    // ShowOptions use the same key as the index into the options' SideCards.
    for (int rank : {2, 7, 8, 9, 1}) {
        SideCards[rank] = new QCheckBox(rank == 1 ? QStringLiteral("A's") : QStringLiteral("%1's").arg(rank));
        sidesLayout->addWidget(SideCards[rank]);
    }
    auto* hands = OptionGroup<3>(QStringLiteral("Hands"), Hands,
                                 {"Full Hands", "Starting Hands", "Scattered"}, QStringLiteral("opth"));
    Scatter = new QSpinBox;
    Scatter->setObjectName(QStringLiteral("optScatter"));
    Scatter->setRange(5, 20);
    auto* scatterRow = new QHBoxLayout;
    // Adding the "Scattered" button to this row puts it next to the spin box that holds its number
    // of cards.
    scatterRow->addWidget(Hands[2]);
    scatterRow->addWidget(Scatter);
    // The cast is unchecked and relies on OptionGroup giving its box a QVBoxLayout.
    static_cast<QVBoxLayout*>(hands->layout())->addLayout(scatterRow);
    auto* column1 = new QVBoxLayout;
    column1->addWidget(sides);
    column1->addWidget(OptionGroup<3>(QStringLiteral("Deal Until"), DealUntil, {"End", "1 Card", "2 Cards"},
                                      QStringLiteral("optdd"), 3));
    column1->addWidget(hands);
    column1->addStretch();
    // Kept for the constructor, which may insert the results just above the stretch added last.
    // Anything added after that stretch would shift the place.
    m_handsColumn = column1;
    grid->addLayout(column1, 0, 1);

    auto* bars = new QWidget;
    auto* barsLayout = new QGridLayout(bars);
    // The flash bar counts in tenths: its range of 1 to 400 reads as 0.1 to 40.0.
    Bar(*barsLayout, 0, QStringLiteral(" Flash Speed"), 1, 400, FlashSpeed, FlashText);
    TestLabel = Bar(*barsLayout, 1, QStringLiteral("Test Speed"), 5, 400, TestSpeed, TestText);
    Bar(*barsLayout, 2, QStringLiteral("Decks"), 1, 8, Decks, DecksText);
    // Named by their index on the original page.
    const std::pair<QSlider*, int> named[] = {{FlashSpeed, 0}, {TestSpeed, 2}, {Decks, 1}};
    for (const auto& [slider, index] : named) {
        slider->setObjectName(QStringLiteral("VScroll1_%1").arg(index));
        connect(slider, &QSlider::valueChanged, this, [this] { UpdateBarTexts(); });
    }
    const auto texts = [this] { UpdateBarTexts(); };
    FlashText->Follow(
        FlashSpeed, [] { return DrillBarUnit::Tenths; }, texts);
    // The unit is asked for through a function because it depends on the timer mode chosen at that
    // moment: tenths in "Auto", whole numbers in the other two modes.
    TestText->Follow(
        TestSpeed, [this] { return TimerMode[0]->isChecked() ? DrillBarUnit::Tenths : DrillBarUnit::Whole; },
        texts);
    DecksText->Follow(
        Decks, [] { return DrillBarUnit::Whole; }, texts);
    auto* column2 = new QVBoxLayout;
    column2->addWidget(bars);
    column2->addWidget(OptionGroup<3>(QStringLiteral("Timer Mode"), TimerMode,
                                      {"Auto", "Count Down", "Count Up"}, QStringLiteral("OptC"), 3));
    // The test bar's caption and number depend on the mode, so they are rewritten on a change of
    // mode as well as on a move of the bar.
    for (QRadioButton* b : TimerMode)
        connect(b, &QRadioButton::toggled, this, [this] { UpdateBarTexts(); });
    column2->addStretch();
    grid->addLayout(column2, 0, 2);

    grid->addLayout(OptionButtons(DrillKind::FullTable, QStringLiteral("Full Table Drills")), 1, 0, 1, 3);
    connect(Launch, &QPushButton::clicked, this, &frmfull::LaunchClicked);
    return page;
}

QWidget* frmfull::BuildDrillScreen() {
    QPushButton* print = PadControlPane(kPanel);
    m_screenHelp->setObjectName(QStringLiteral("cmdhelp(0)"));
    connect(print, &QPushButton::clicked, this, [this] {
        // The drill is not paused: the preview reads the displays as they stand at each build.
        if (m_host.Reports)
            m_host.Reports(this, {ReportType::ReportFullTableDrills,
                                  [this] { return ReportSnapshot{FullTableDrillReportSnapshot(*this)}; }});
    });
    print->setEnabled(static_cast<bool>(m_host.Reports));
    connect(Start, &QPushButton::clicked, this, [this] { m_drill->StartOrStop(); });

    // The drill area has to exist before PicBack, which is created as its child.
    MakeDrillArea(kDrillBack);
    PicBack = new DrillCardsView(DrillArea);
    PicBack->SetImages(m_cardImages.get(), "frmfull ");
    PicBack->setObjectName(QStringLiteral("PicBack"));
    MakeAnswerParts(kPanel, 210);
    FinishPadScreen(kDrillBack, {PicBack}, {TimerMode.begin(), TimerMode.end()});
    return Splitter;
}

// The sub-drill is the key of the checked button. The bars are stored as raw positions, so a flash
// speed shown as 2.5 is kept as 25.
FullDrillOptions frmfull::ReadOptions() const {
    FullDrillOptions o;
    for (const auto& [index, button] : Drills)
        if (button->isChecked()) o.Drill = index;
    o.TwoCounts = TwoCounts->isChecked();
    o.Accuracy = ChosenOption(Accuracy);
    o.Bias = ChosenOption(Bias);
    o.DealUntil = ChosenOption(DealUntil);
    o.Hands = ChosenOption(Hands);
    o.TimerMode = ChosenOption(TimerMode);
    for (const auto& [rank, box] : SideCards)
        o.SideCards[static_cast<std::size_t>(rank)] = box->isChecked();
    o.FlashSpeed = FlashSpeed->value();
    o.Decks = Decks->value();
    o.TestSpeed = TestSpeed->value();
    o.ScatterCount = Scatter->value();
    return o;
}

// Accepts stored values that fit no button: an unknown sub-drill falls back to Aces Left, and the
// group choices are clamped, so 5 picks the last button and -1 the first. The bars and the spin
// box keep to their own ranges, so a scatter count of 3 becomes 5.
void frmfull::ShowOptions(const FullDrillOptions& o) {
    const auto drill = Drills.find(o.Drill);
    (drill != Drills.end() ? drill->second : Drills.at(kFullAcesLeft))->setChecked(true);
    TwoCounts->setChecked(o.TwoCounts);
    Accuracy[static_cast<std::size_t>(std::clamp(o.Accuracy, 0, 2))]->setChecked(true);
    Bias[static_cast<std::size_t>(std::clamp(o.Bias, 0, 2))]->setChecked(true);
    DealUntil[static_cast<std::size_t>(std::clamp(o.DealUntil, 0, 2))]->setChecked(true);
    Hands[static_cast<std::size_t>(std::clamp(o.Hands, 0, 2))]->setChecked(true);
    TimerMode[static_cast<std::size_t>(std::clamp(o.TimerMode, 0, 2))]->setChecked(true);
    for (const auto& [rank, box] : SideCards)
        box->setChecked(o.SideCards[static_cast<std::size_t>(rank)]);
    FlashSpeed->setValue(o.FlashSpeed);
    Decks->setValue(o.Decks);
    TestSpeed->setValue(o.TestSpeed);
    Scatter->setValue(o.ScatterCount);
    // An ace-neutral count has no ace adjustment to ask.
    Drills.at(kFullAceInsureDelta)->setEnabled(m_drill->Setup().Strategy.CountTags[1] != 0);
    // Called directly because a bar set to the value it already has sends no signal, which would
    // leave its text unwritten.
    UpdateBarTexts();
}

void frmfull::UpdateBarTexts() {
    // Signals can arrive while the page is still being built. DecksText is the last of the bar
    // texts to be made and TimerMode comes after it, so these two checks cover the other widgets
    // used below.
    if (!DecksText || !TimerMode[0]) return;
    const bool automatic = TimerMode[0]->isChecked();
    FlashText->setText(QString::fromStdString(FormatNumber(FlashSpeed->value() / 10.0, "#0.0")));
    TestLabel->setText(automatic ? QStringLiteral("Test Speed") : QStringLiteral("Alarm Time"));
    // A bar at 25 reads "2.5" under "Test Speed" in Auto, and "25" under "Alarm Time" otherwise.
    TestText->setText(automatic ? QString::fromStdString(FormatNumber(TestSpeed->value() / 10.0, "#0.0"))
                                : QString::number(TestSpeed->value()));
    DecksText->setText(QString::number(Decks->value()));
}

void frmfull::LaunchClicked() {
    // ReadOptions takes its numbers from the bars, so numbers typed into the boxes are committed
    // first.
    for (DrillNumberBox* box : {FlashText, TestText, DecksText})
        box->Commit();
    m_drill->SetOptions(ReadOptions());
    MaximiseForRun();
    ShowDrillScreen();
    // The drill needs the picture's size and its card positions before the first deal, so the
    // layout is done ahead of StartOrStop.
    DoResizeF();
    m_timer->start();
    m_drill->StartOrStop();
}

void frmfull::DoResizeF() {
    // A resize can come before BuildDrillScreen has made the drill area.
    if (!DrillArea) return;
    // A control panel too narrow for its buttons leaves the drill screen as it was.
    if (!FitDrillControls(*Tape->parentWidget(), *Clock, *Rounds, *m_screenHelp, DrillArea->width())) return;
    const int areaW = DrillArea->width();
    const int areaH = DrillArea->height();
    const FullTablePicture pic = PlaceFullTable(areaW, areaH);
    PicBack->setGeometry(pic.Left, pic.Top, pic.Width, pic.Height);
    BigFrame->setGeometry(PicBack->geometry().adjusted(-2, -2, 2, 2));
    // The size class follows the picture; the slots are laid out anew.
    m_drill->SetPicture(pic.Width, pic.Height);
    const int below = pic.Top + pic.Height;
    // Centres the pad in the room below the picture. With the area 700 high, the picture ending at
    // 500 and a pad of 100, its top is at 500 + (200 - 100) / 2 = 550.
    PadPanel->move((areaW - PadPanel->width()) / 2, below + (areaH - below - PadPanel->height()) / 2);
    AnswerBox->move((areaW - AnswerBox->width()) / 2,
                    (areaH - pic.Height - AnswerBox->height()) * 2 / 3 + pic.Height);
    // The counts share the free height below the picture with the pad.
    PeekPanel->move((areaW - PeekPanel->width()) / 2,
                    std::max(below + 2, below + (areaH - below - PeekPanel->height()) / 2));
    StartClock->move(pic.Left + (pic.Width - StartClock->width()) / 2,
                     pic.Top + (pic.Height - StartClock->height()) / 2);
    ReShow();
}

void frmfull::ReShow() {
    std::vector<DrillTableCard> shown;
    const FullTableDrill& d = *m_drill;
    // The slot is an unchecked index into Positions(), so the cards on show and the positions must
    // come from the same layout of the drill.
    for (const ShownCard& c : d.OnShow) {
        const DrillPoint& at = d.Positions()[static_cast<std::size_t>(c.Slot)];
        shown.push_back({c.Slot, c.Code, at.X, at.Y, c.Sideways});
    }
    PicBack->SetBackground(d.Background == FullBackground::Blue ? QColor(0, 0, 255) : QColor(0, 255, 0));
    // The images get their size class before the cards are passed on, so that pictures and card
    // sizes match when the view paints.
    m_cardImages->SetSizeClass(d.SizeClass().Class);
    PicBack->SetCards(std::move(shown), d.SizeClass().CardWidth, d.SizeClass().CardHeight);
}

// Labels first: DoResizeF centres the pad by its width and height, which the new labels may
// change.
void frmfull::LayOutAnswerPad() {
    LabelAnswerPad();
    DoResizeF();
}

// The options go into the player record before SaveDrillPlayer is called, so that the saved player
// holds them.
void frmfull::StoreOptions() {
    const FullDrillOptions options = ReadOptions();
    StoreFullOptions(options, *m_host.Player);
    const auto chosen = Drills.find(options.Drill);
    HandBackStepText(m_host.Script, chosen == Drills.end() ? nullptr : chosen->second);
    SaveDrillPlayer(m_host);
}

void frmfull::RunStateShown() {
    const DrillFrame& f = m_drill->Frame();
    ShowNextButton(f.Running && f.NextEnabled);
    Peek->setEnabled(f.Running && f.PeekEnabled && !f.QuestionOpen);
    if (f.Running) {
        BigFrame->show();
        PicBack->show();
        // The frame reaches 2 pixels beyond the picture on each side and lies in the same place,
        // so the picture is raised to keep the cards on top.
        PicBack->raise();
    } else {
        // Only the parts for answers and counts go; the table and its frame are left as they are.
        PadPanel->hide();
        AnswerBox->hide();
        PeekPanel->hide();
    }
}

// The clock timer is stopped here and not in RunStateShown. Page 0 is the option side, which holds
// the results in either of their two places.
void frmfull::ResultsShown(const DrillResults& r) {
    ResultsText->setText(r.Appended ? QStringLiteral("Run rated and kept in your drill statistics.")
                                    : QString());
    NextDrill->setVisible(NextDrillWanted());
    m_timer->stop();
    Pages->setCurrentIndex(0);
}

void frmfull::RoundDealt() {
    ReShow();
    // repaint draws at once instead of waiting for the event loop, so the cards are visible before
    // the drill goes on.
    PicBack->repaint();
}

}  // namespace ovanta
