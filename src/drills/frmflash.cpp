/*
 * Runs the flash card drill window: an option page and a drill screen that work on one FlashDrill
 * object. That object holds the working options, the situation on show and the run's state, while
 * the window only reads widgets into it and paints from it. A launch checks the typed boxes, turns
 * the page into FlashDrillOptions, lets the drill prepare, and only then changes screens and
 * starts. Buttons, card gestures and keys pass answers to the drill, and the methods at the end
 * bring the widgets in line with its state. The player record supplies the settings at the start
 * and takes them back in StoreOptions.
 */
#include "drills/frmflash.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "base/Format.h"
#include "base/NumberParse.h"
#include "drills/ChipQuestion.h"
#include "drills/DrillCardImages.h"
#include "drills/DrillFormKit.h"
#include "drills/DrillReportSnapshots.h"
#include "drills/DrillWidgets.h"
#include "drills/FlashChipPictures.h"
#include "engine/PlayerCompanionFiles.h"

namespace ovanta {

namespace {

const QColor kPanel(192, 192, 192);
const QColor kDrillBack(0, 0, 128);
// Green is the index entry's normal look. AnswerFeedback switches it to red when it writes the
// index into the box, and QuestionShown and PeekChanged put green back.
const char* const kGreenBox = "background: rgb(0,255,0); color: blue; font: bold 24pt serif;";
const char* const kRedBox = "background: rgb(255,0,0); color: white; font: bold 24pt serif;";
constexpr int kStripHeight = 48;
constexpr int kHintWidth = 220;
// DoResizeF never narrows the hint or the wait note below this width, even if the strip then stays
// wider than the drill area.
constexpr int kHintLeastWidth = 120;

// "Hands" and "Situations" as the page lists them, top to bottom.
constexpr std::array<int, 7> kHandsShown = {0, 3, 6, 4, 1, 5, 2};
// The entries are indexes into Situations, not positions: the top box is number 3, "Hard
// Hit/Stand". The same index picks the caption, the object name and the option slot, so the page
// can be reordered here without touching stored settings.
constexpr std::array<int, 6> kBoxesShown = {3, 5, 0, 1, 2, 4};

}  // namespace

// The order matters: the options come from the player record, the drill is built from them, the
// pages follow because their handlers use the drill, and the values are shown last. The host must
// supply Player and Pauses, as both are dereferenced without a test.
frmflash::frmflash(DrillsHost& host, QWidget* parent)
    : DrillScreenWindow(host, QStringLiteral("frmflash"), QString(), parent), m_random(host.Seed) {
    // Made before the pages, since BuildDrillScreen hands the picture a plain pointer to it. It
    // has to live as long as the picture may draw.
    m_cardImages = std::make_unique<DrillCardImages>(m_host.ProgramFolder, m_host.Player);
    PlayerRecord& record = *m_host.Player;
    // Kept because the systems window can change the index set; StoreOptions puts this value back
    // before the record is saved.
    m_savedIndexSet = record.IndexSet;

    FlashDrillSetup setup;
    setup.Options = LoadFlashOptions(record);
    setup.General = LoadGeneralDrillOptions(record);
    for (std::size_t k = 0; k < 5; ++k)
        setup.DrillKeys.push_back(record.DrillKeys.At(k));
    // The load runs the decks bar's change: the player's decks are the drill's.
    setup.Engine.Strategy = SetPlayerDecks(setup.Options.Decks);
    setup.Engine.Table = m_host.CountIn;
    setup.Engine.Player = record;
    setup.DoubleAnyCards = m_host.DoubleAnyCards;
    // The host's tables win when it has them; otherwise the player's tables are read from the data
    // folder. Either way the drill works on the tables in its own setup.
    if (m_host.ErrorTables) {
        setup.Errors = *m_host.ErrorTables;
    } else {
        CompanionFiles::ReadErrorTables(m_host.DataFolder, m_host.PlayerNumber, setup.Errors);
    }
    if (m_host.DrillCellMask) setup.DrillCells = *m_host.DrillCellMask;
    DrillFrameView& view = *this;
    // Noted before the setup is moved into the drill. With 6 stored decks, ShowOptions later moves
    // the bar to 6, DecksChanged finds the same number here and does not load the strategy a
    // second time.
    m_strategyDecks = setup.Options.Decks;
    m_drill = std::make_unique<FlashDrill>(std::move(setup), m_random, *m_host.Pauses, *m_waiter, view);
    FileRuns(m_drill->Frame());
    m_drill->Message = [this](const std::string& text) { Say(QString::fromStdString(text)); };
    Warn = [this](const QString& title, const QString& text) { QMessageBox::warning(this, title, text); };
    // Warn is looked up at the time of the call, so a handler put in its place after construction
    // is the one that gets the text.
    m_drill->PausedWarning = [this](const std::string& text) {
        if (Warn) Warn(QStringLiteral("Warning"), QString::fromStdString(text));
    };
    // The host's tables are updated before the file is written, so they hold the new errors even
    // when the write fails.
    m_drill->ErrorsChanged = [this](const ErrorTablesRecord& tables) {
        if (m_host.ErrorTables) *m_host.ErrorTables = tables;
        const PlayerFileStatus written =
            CompanionFiles::WriteErrorTables(m_host.DataFolder, m_host.PlayerNumber, tables);
        // Said once: a read-only file would otherwise interrupt every wrong answer.
        if (!written.Ok && !m_errorsWriteFailed) {
            m_errorsWriteFailed = true;
            Say(QString::fromStdString(written.Message));
        }
    };

    QWidget* options = BuildOptionPage();
    MakePages(options, BuildDrillScreen(), kDrillBack);
    setWindowTitle(QStringLiteral("Flash Card Drills: ") +
                   QString::fromStdString(m_drill->Setup().Engine.Strategy.PlayStrategyName));

    // Comes after the drill and the pages, which is why RunStateShown tests the pointer before it
    // stops the clock.
    m_timer = MakeClockTimer();

    // Needs both pages: it moves the bars and checks the buttons, and their handlers reach the
    // drill and the bar texts. Checking a button from code sends no clicked signal, so CountChosen
    // and SituationClicked do not run here.
    ShowOptions(m_drill->Setup().Options);
    if (m_host.Style) m_host.Style(*this);
    if (m_host.Introduce) m_host.Introduce(this, 158);
}

frmflash::~frmflash() = default;

// Builds the widgets and their connections only; the values come from ShowOptions. The groups fill
// a grid of four columns below the banner, with "Hands" spanning both group rows.
QWidget* frmflash::BuildOptionPage() {
    QWidget* page = OptionPage();
    auto* grid = new QGridLayout(page);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    Banner = new QLabel(QStringLiteral("Set OVTest options and then click Exit"));
    Banner->setObjectName(QStringLiteral("ImageNot"));
    // Seen only while a script runs or is being edited. A running script replaces the text with
    // its step, counted from 0 inside and from 1 on screen: Step 0 reads "Step1".
    Banner->setVisible(m_host.Script && (m_host.Script->Running || m_host.Script->Editing));
    if (m_host.Script && m_host.Script->Running)
        Banner->setText(QStringLiteral("Step%1: Click Launch when ready.").arg(m_host.Script->Step + 1));
    grid->addWidget(Banner, 0, 0, 1, 4);

    // Listed by option index, not in page order. kHandsShown ends with index 2, so "Mask (click
    // below)" stands right above the Set Mask button. The doubled ampersand shows as a single one
    // instead of marking a shortcut letter.
    static const std::array<const char*, 7> kHandCaptions = {
        "Default Hands", "Play Errors",          "Mask (click below)", "Illustrious 18",
        "Drill Errors",  "Drill && Play Errors", "Hands with Indexes"};
    auto* hands = new QGroupBox(QStringLiteral("Hands"));
    auto* handsLayout = new QVBoxLayout(hands);
    for (int i : kHandsShown) {
        // A reference to the array slot, so the assignment below fills the member itself and not a
        // local copy of the pointer.
        auto*& b = Hands[static_cast<std::size_t>(i)];
        b = new QRadioButton(QString::fromLatin1(kHandCaptions[static_cast<std::size_t>(i)]));
        b->setObjectName(QStringLiteral("opth%1").arg(i));
        handsLayout->addWidget(b);
    }
    SetMask = new QPushButton(QStringLiteral("Set &Mask"));
    SetMask->setObjectName(QStringLiteral("cmdCustom2"));
    handsLayout->addWidget(SetMask);
    connect(SetMask, &QPushButton::clicked, this, [this] { OpenStrategyTable(false); });
    grid->addWidget(hands, 1, 0, 2, 1);

    static const std::array<const char*, 6> kBoxCaptions = {"Hard DD",        "Soft DD",   "Splits",
                                                            "Hard Hit/Stand", "Surrender", "Soft Hit/Stand"};
    auto* boxes = new QGroupBox(QStringLiteral("Situations"));
    auto* boxesLayout = new QVBoxLayout(boxes);
    for (int i : kBoxesShown) {
        auto*& b = Situations[static_cast<std::size_t>(i)];
        b = new QCheckBox(QString::fromLatin1(kBoxCaptions[static_cast<std::size_t>(i)]));
        b->setObjectName(QStringLiteral("optb%1").arg(i));
        boxesLayout->addWidget(b);
        // Uses clicked, not toggled: boxes unchecked from code do not send it, so clearing the
        // others for the index test does not count as clicks on them.
        connect(b, &QCheckBox::clicked, this, [this, i] { SituationClicked(i); });
    }
    grid->addWidget(boxes, 1, 1);

    auto* count = OptionGroup<4>(QStringLiteral("Count"), Count, {"Zero", "Random", "Set to:", "Index Test"},
                                 QStringLiteral("OptA"));
    SetTo = new QLineEdit;
    SetTo->setObjectName(QStringLiteral("txtset"));
    SetTo->setMaximumWidth(50);
    auto* setRow = new QHBoxLayout;
    // Takes the "Set to:" button out of the group's column and puts it back at position 2 inside a
    // row of its own, with the edit box beside it. The cast relies on OptionGroup giving the box a
    // QVBoxLayout.
    static_cast<QVBoxLayout*>(count->layout())->removeWidget(Count[2]);
    static_cast<QVBoxLayout*>(count->layout())->insertLayout(2, setRow);
    setRow->addWidget(Count[2]);
    setRow->addWidget(SetTo);
    for (QRadioButton* b : Count)
        connect(b, &QRadioButton::clicked, this, [this] { CountChosen(); });
    grid->addWidget(count, 2, 1);

    auto* cards =
        OptionGroup<4>(QStringLiteral("Cards"), Cards, {"Two", "Two or Three", "Two to Four", "Two to Five"},
                       QStringLiteral("optdd"));
    grid->addWidget(cards, 1, 2);
    auto* testing =
        OptionGroup<3>(QStringLiteral("Testing Mode"), Testing,
                       {"Warn on Error", "Errors at end", "No tests (quick drill)"}, QStringLiteral("optt"));
    grid->addWidget(testing, 2, 2);

    auto* timer = OptionGroup<3>(QStringLiteral("Timer Mode"), TimerMode, {"Auto", "Count Down", "Count Up"},
                                 QStringLiteral("OptC"), 3);
    RoundsBox = new QLineEdit;
    RoundsBox->setObjectName(QStringLiteral("TxtSet2"));
    RoundsBox->setMaximumWidth(50);
    auto* autoRow = new QHBoxLayout;
    // Same regrouping as for "Set to:", here at position 0: the rounds box belongs to "Auto", the
    // first timer mode.
    static_cast<QVBoxLayout*>(timer->layout())->removeWidget(TimerMode[0]);
    static_cast<QVBoxLayout*>(timer->layout())->insertLayout(0, autoRow);
    autoRow->addWidget(TimerMode[0]);
    autoRow->addWidget(RoundsBox);
    for (QRadioButton* b : TimerMode)
        connect(b, &QRadioButton::toggled, this, [this] { UpdateBarTexts(); });
    // textEdited reports typing only, so filling the box from ShowOptions or LaunchClicked stores
    // nothing. Text without a usable number leaves Flash2 as it was, and StoreOptions can fall
    // back on that value.
    connect(RoundsBox, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (const auto typed = TypedSetting16(text.toStdString()))
            m_host.Player->DrillSettings.Flash2 = *typed;
        if (m_host.SavePlayer) m_host.SavePlayer();
    });
    grid->addWidget(timer, 1, 3);

    auto* bars = new QWidget;
    auto* barsLayout = new QGridLayout(bars);
    // Builds one bar: heading, slider and value text in a column of their own. The reference
    // parameters fill the caller's pointers. The range is set before the connection, so setting it
    // does not call UpdateBarTexts.
    auto bar = [&](int column, QSlider*& slider, QLabel*& label, QLabel*& text, int lo, int hi, int index) {
        label = new QLabel;
        label->setAlignment(Qt::AlignCenter);
        slider = new QSlider(Qt::Vertical);
        slider->setObjectName(QStringLiteral("VScroll1_%1").arg(index));
        slider->setRange(lo, hi);
        // A vertical slider has its minimum at the bottom by default; inverted, the low values are
        // at the top.
        slider->setInvertedAppearance(true);
        slider->setMinimumHeight(110);
        text = new QLabel;
        text->setAlignment(Qt::AlignCenter);
        text->setFrameShape(QFrame::Panel);
        text->setFrameShadow(QFrame::Sunken);
        barsLayout->addWidget(label, 0, column, Qt::AlignHCenter);
        barsLayout->addWidget(slider, 1, column, Qt::AlignHCenter);
        barsLayout->addWidget(text, 2, column);
        connect(slider, &QSlider::valueChanged, this, [this] { UpdateBarTexts(); });
    };
    // Starts with the range of "Auto"; UpdateBarTexts swaps in the alarm range for the two other
    // timer modes.
    bar(0, Speed, SpeedLabel, SpeedText, kFlashSpeedAutoLow, kFlashSpeedAutoHigh, 0);
    // In "Auto" the bar stays enabled during a run and sets the pace at once.
    connect(Speed, &QSlider::valueChanged, this, [this](int value) { m_drill->Frame().SetTestSpeed(value); });
    // Needs no member: this heading stays "Decks", while the speed bar's heading changes with the
    // timer mode.
    QLabel* decksLabel = nullptr;
    bar(1, Decks, decksLabel, DecksText, 1, 8, 1);
    decksLabel->setText(QStringLiteral("Decks"));
    // Every change of the bar (a drag, the wheel, the keys, a click on its track) judges by the
    // strategy of its own deck count.
    connect(Decks, &QSlider::valueChanged, this, [this] { DecksChanged(false); });
    Gorilla = new QCheckBox(QStringLiteral("Gorilla Mode"));
    Gorilla->setObjectName(QStringLiteral("optG6"));
    barsLayout->addWidget(Gorilla, 3, 0, 1, 2);
    grid->addWidget(bars, 2, 3);

    Errors = Button(QStringLiteral("&Errors"));
    Systems = Button(QStringLiteral("&Systems"));
    grid->addLayout(OptionButtons(DrillKind::Flashcard, QStringLiteral("Flash Drills"), {Errors, Systems}), 3,
                    0, 1, 4);
    connect(Errors, &QPushButton::clicked, this, [this] { OpenStrategyTable(true); });
    connect(Systems, &QPushButton::clicked, this, &frmflash::OpenSystems);
    // The flag tells a launch from the page, which maximises the window, from the Start button of
    // the drill screen, which leaves its size alone.
    connect(Launch, &QPushButton::clicked, this, [this] { LaunchClicked(true); });
    return Centred(page);
}

// Puts the controls in the left pane and the cards, count, answers and results in the drill area.
// The picture, the count panel and the strip are in no layout there: DoResizeF gives them their
// places.
QWidget* frmflash::BuildDrillScreen() {
    QVBoxLayout* left = ControlPane(kPanel, 140);
    left->insertWidget(0, TitlePanel(QStringLiteral(" Flash Cards")));
    left->addLayout(PausingButtons());
    auto* corner = new QHBoxLayout;
    Print = Button(QStringLiteral("Print"), QStringLiteral("cmdPrint0"));
    connect(Print, &QPushButton::clicked, this, [this] {
        // The preview reads the displays and the log of wrong answers as they stand at each build.
        if (m_host.Reports)
            m_host.Reports(this, {ReportType::ReportFlashCardDrills,
                                  [this] { return ReportSnapshot{FlashCardDrillReportSnapshot(*this)}; }});
    });
    corner->addStretch();
    corner->addWidget(Print);
    corner->addWidget(HelpButton());
    left->addLayout(corner);
    connect(Stop, &QPushButton::clicked, this, [this] { m_drill->Frame().EndDrill(); });
    connect(Start, &QPushButton::clicked, this, [this] { LaunchClicked(false); });
    connect(Pause, &QPushButton::clicked, this, [this] { m_drill->PauseOrContinue(); });
    connect(ExitDrill, &QPushButton::clicked, this, &frmflash::BackToDrillOptions);

    MakeDrillArea(kDrillBack);
    Picture = new FlashCardsPicture(DrillArea);
    Picture->SetImages(m_cardImages.get());
    Picture->setObjectName(QStringLiteral("piccards1"));
    // The first card gesture during a run shows that the player knows scratching: slot 0 becomes
    // 'Y' and is saved at once, and HintWanted returns false from then on.
    Picture->Gesture = [this](int answer) {
        if (!m_drill->Frame().Running) return;
        m_host.Player->ScratchHintShown.Set(0, 'Y');
        if (m_host.SavePlayer) m_host.SavePlayer();
        Hint->hide();
        Answer(answer);
    };
    CountPanel = new QFrame(DrillArea);
    CountPanel->setObjectName(QStringLiteral("Frame3b"));
    CountPanel->setStyleSheet(
        QStringLiteral("QFrame#Frame3b { background: rgb(192,192,192); border: 2px ridge gray; }"));
    auto* countLayout = new QHBoxLayout(CountPanel);
    countLayout->addWidget(new QLabel(QStringLiteral("Count:")));
    CountText = new QLabel(QStringLiteral("0"));
    CountText->setObjectName(QStringLiteral("pnlCount"));
    CountText->setStyleSheet(QStringLiteral("font: bold 18pt; color: blue;"));
    countLayout->addWidget(CountText);
    // A fixed size, because DoResizeF and DrawFlashSituation pass the panel's height on when they
    // work out the places of the picture and the cards.
    CountPanel->setFixedSize(130, 44);

    Strip = new QFrame(DrillArea);
    Strip->setObjectName(QStringLiteral("pnlDrillsc"));
    FillBackground(Strip, kPanel);
    auto* stripLayout = new QHBoxLayout(Strip);
    static const std::array<const char*, 7> kAnswers = {"Hit",       "Stand", "DD",  "Split",
                                                        "Surrender", "",      "Wait"};
    // The index is the answer number given to the drill. Number 5 has no caption and gets no
    // button, so its slot is never filled and each loop over the buttons has to skip it.
    for (int i : {0, 1, 2, 3, 4, 6}) {
        auto*& b = AnswerButtons[static_cast<std::size_t>(i)];
        b = new QPushButton(QString::fromLatin1(kAnswers[static_cast<std::size_t>(i)]));
        b->setObjectName(QStringLiteral("cmdHit%1").arg(i));
        // No focus: the space bar never presses an answer.
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumWidth(80);
        stripLayout->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { Answer(i); });
    }
    TestCount = new QLineEdit;
    TestCount->setObjectName(QStringLiteral("txttestcount"));
    TestCount->setAlignment(Qt::AlignCenter);
    TestCount->setFixedSize(120, 43);
    TestCount->setStyleSheet(QString::fromLatin1(kGreenBox));
    stripLayout->addWidget(TestCount);
    // Enter in the index entry sends answer 0; the typed number travels beside it, as Answer
    // passes the box's text along with every answer.
    connect(TestCount, &QLineEdit::returnPressed, this, [this] { Answer(0); });
    Hint = new QLabel(
        QStringLiteral("You can hit or stand by scratching your cards vertically or horizontally."));
    Hint->setObjectName(QStringLiteral("Text1"));
    Hint->setWordWrap(true);
    Hint->setFixedWidth(kHintWidth);
    stripLayout->addWidget(Hint);
    // In the hint's place while shown: without it a run waiting for the marked play looks stuck.
    WaitNote = new QLabel;
    WaitNote->setObjectName(QStringLiteral("lblWaitNote"));
    WaitNote->setWordWrap(true);
    WaitNote->setFixedWidth(kHintWidth);
    WaitNote->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    WaitNote->hide();
    stripLayout->addWidget(WaitNote);
    Strip->setFixedHeight(kStripHeight + 12);

    MakeResults(Screen, kDrillBack, false);
    // Hidden until a run: RunStateShown shows the frame, the picture and the strip once the drill
    // is running.
    for (QWidget* w : std::initializer_list<QWidget*>{BigFrame, Picture, CountPanel, Strip})
        w->hide();
    Screen.Start = Start;
    Screen.Stop = Stop;
    Screen.Exit = ExitDrill;
    // Speed is left out of this list on purpose of its own rule: RunStateShown keeps it enabled in
    // an automatic run.
    Screen.LockedDuringRun.assign(TimerMode.begin(), TimerMode.end());
    Screen.LockedDuringRun.push_back(Decks);
    JoinPanes(200);
    return Splitter;
}

// Starts from the drill's current options, so a number box whose text gives no value keeps the
// setting already in use. A typed set count beyond the limit is pulled to the nearer end of the
// range.
FlashDrillOptions frmflash::ReadOptions() const {
    FlashDrillOptions o = m_drill->Setup().Options;
    o.Gorilla = Gorilla->isChecked();
    o.Hands = ChosenOption(Hands);
    o.Count = ChosenOption(Count);
    for (std::size_t i = 0; i < Situations.size(); ++i)
        o.Situations[i] = Situations[i]->isChecked();
    o.TimerMode = ChosenOption(TimerMode);
    o.Cards = ChosenOption(Cards);
    o.Testing = ChosenOption(Testing);
    if (const auto set = TypedSetting16(SetTo->text().toStdString()))
        o.SetCount = std::clamp<int>(*set, -kFlashSetLimit, kFlashSetLimit);
    if (const auto rounds = TypedSetting16(RoundsBox->text().toStdString())) o.Rounds = *rounds;
    o.Speed = Speed->value();
    o.Decks = Decks->value();
    return o;
}

// Stored choices are clamped before they serve as array indexes: a Hands value of 9 would check
// button 6. The drill's own options are not changed by this.
void frmflash::ShowOptions(const FlashDrillOptions& o) {
    Gorilla->setChecked(o.Gorilla);
    // The box shows itself only if the mode was stored as on; otherwise Ctrl+G brings it up, see
    // RunKey.
    Gorilla->setVisible(o.Gorilla);
    Hands[static_cast<std::size_t>(std::clamp(o.Hands, 0, 6))]->setChecked(true);
    Count[static_cast<std::size_t>(std::clamp(o.Count, 0, 3))]->setChecked(true);
    for (std::size_t i = 0; i < Situations.size(); ++i)
        Situations[i]->setChecked(o.Situations[i]);
    Cards[static_cast<std::size_t>(std::clamp(o.Cards, 0, 3))]->setChecked(true);
    Testing[static_cast<std::size_t>(std::clamp(o.Testing, 0, 2))]->setChecked(true);
    TimerMode[static_cast<std::size_t>(std::clamp(o.TimerMode, 0, 2))]->setChecked(true);
    SetTo->setText(QString::number(o.SetCount));
    RoundsBox->setText(QString::number(o.Rounds));
    // Sets the speed bar's range for the timer mode before its value is set. With the old range
    // still in force, the slider would cut a valid value down to it.
    UpdateBarTexts();
    Speed->setValue(FlashSpeedInRange(o.Speed, o.TimerMode));
    Decks->setValue(std::clamp(o.Decks, 1, 8));
    // Repeated because a slider that already has the value sends no signal, and the texts would
    // then not be refreshed.
    UpdateBarTexts();
}

void frmflash::UpdateBarTexts() {
    // Button and slider signals may arrive while the page is only partly built; the decks text is
    // the last of these widgets to be made.
    if (!DecksText || !TimerMode[0] || !Speed) return;
    const bool automatic = TimerMode[0]->isChecked();
    // Maximum first, then minimum; the bar pulls its value into the new range.
    if (automatic) {
        Speed->setMaximum(kFlashSpeedAutoHigh);
        Speed->setMinimum(kFlashSpeedAutoLow);
    } else {
        Speed->setMaximum(kFlashAlarmHigh);
        Speed->setMinimum(kFlashAlarmLow);
    }
    SpeedLabel->setText(automatic ? QStringLiteral("Speed") : QStringLiteral("Alarm"));
    // The automatic speed is held in tenths, so a bar value of 25 reads 2.5. The alarm is shown as
    // the plain bar value.
    SpeedText->setText(automatic ? QString::fromStdString(FormatNumber(Speed->value() / 10.0, "#0.0"))
                                 : QString::number(Speed->value()));
    DecksText->setText(QString::number(Decks->value()));
}

// Replaces only the strategy, directly in the drill's setup. A reload is for a strategy that may
// differ although the deck count is the same, as after the systems window; otherwise an unchanged
// count ends here.
void frmflash::DecksChanged(bool reload) {
    const int decks = Decks->value();
    if (!reload && decks == m_strategyDecks) return;
    m_strategyDecks = decks;
    m_drill->Setup().Engine.Strategy = SetPlayerDecks(decks);
}

void frmflash::CountChosen() {
    const bool indexTest = Count[kCountIndexTest]->isChecked();
    if (indexTest) {
        // "Index Test" asks one table at a time: only the first checked box stays.
        bool kept = false;
        // "First" goes by index, not by place on the page: with boxes 0 and 3 checked, 0 stays
        // although 3 is listed above it.
        for (QCheckBox* b : Situations) {
            if (b->isChecked() && kept) b->setChecked(false);
            kept = kept || b->isChecked();
        }
        Hint->hide();
    }
    ShowAnswerButtons();
}

// In the index test the box clicked last wins and the others are cleared. Unchecking the only
// checked box is allowed and leaves none. The busy flag turns away a click handled while another
// is still being worked on.
void frmflash::SituationClicked(int box) {
    if (m_clickBusy) return;
    m_clickBusy = true;
    if (Count[kCountIndexTest]->isChecked() && Situations[static_cast<std::size_t>(box)]->isChecked())
        for (std::size_t i = 0; i < Situations.size(); ++i)
            if (static_cast<int>(i) != box) Situations[i]->setChecked(false);
    m_clickBusy = false;
    ShowAnswerButtons();
}

// Goes by the page's widgets, not by the options of the last launch, so the buttons follow a click
// before the drill knows of it. Button 6 is not touched: LaunchClicked shows it for Gorilla Mode.
void frmflash::ShowAnswerButtons() {
    const FlashDrillOptions o = ReadOptions();
    const bool indexTest = o.Count == kCountIndexTest;
    TestCount->setVisible(indexTest);
    CountPanel->setVisible(!indexTest && !o.Gorilla && m_drill->HasSituation());
    // The index test is answered with a typed number, so the entry stands in for the five play
    // buttons.
    if (indexTest) {
        for (int i = 0; i <= 4; ++i)
            AnswerButtons[static_cast<std::size_t>(i)]->hide();
        return;
    }
    // These sets of hands are not tied to the checked situations, so every play is offered.
    // Otherwise Hit and Stand are joined by what the boxes call for: with only "Splits" checked
    // the strip has Hit, Stand and Split.
    const bool all = o.Hands == kHandsIllustrious || o.ErrorSet();
    AnswerButtons[0]->show();
    AnswerButtons[1]->show();
    AnswerButtons[2]->setVisible(all || o.Situations[kBoxHardDouble] || o.Situations[kBoxSoftDouble]);
    AnswerButtons[3]->setVisible(all || o.Situations[kBoxSplits]);
    AnswerButtons[4]->setVisible(all || o.Situations[kBoxSurrender]);
}

// Checks and corrects the boxes, hands the options to the drill and lets it prepare; a failure on
// the way returns before the screen changes. Does nothing during a run.
void frmflash::LaunchClicked(bool fromPage) {
    if (m_drill->Frame().Running) return;
    // The boxes are checked before the drill screen shows: a failure keeps the page.
    if (!IsNumeric(SetTo->text().toStdString())) {
        Warn(QStringLiteral("Input Error"), QStringLiteral("Non-numeric character found in Set to box"));
        SetTo->setFocus();
        return;
    }
    if (RoundsBox->text().trimmed().isEmpty()) RoundsBox->setText(QStringLiteral("50"));
    if (!IsNumeric(RoundsBox->text().toStdString())) {
        Warn(QStringLiteral("Input Error"), QStringLiteral("Non-numeric character found in Auto box"));
        RoundsBox->setFocus();
        return;
    }
    // The correction is written into the box, so the player sees the count that is used: 250 with
    // a limit of 100 turns into 100. The two texts are literals and have to be kept in step with
    // kFlashSetLimit.
    const double set = ParseNumber<double>(SetTo->text().toStdString()).value_or(0);
    if (set > kFlashSetLimit) SetTo->setText(QStringLiteral("100"));
    if (set < -kFlashSetLimit) SetTo->setText(QStringLiteral("-100"));
    FlashDrillOptions o = ReadOptions();
    o.Rounds = std::max(1, o.Rounds);
    m_drill->SetOptions(o);
    // An empty string means the drill is ready. Any other text is the reason for the refusal and
    // is shown to the player.
    const std::string refused = m_drill->Prepare();
    if (!refused.empty()) {
        Say(QString::fromStdString(refused));
        return;
    }
    if (fromPage) MaximiseForRun();
    ShowDrillScreen();
    ClearDisplays();
    // Only "Warn on Error" shows accuracy during the run; for the other testing modes ResultsShown
    // brings the panel back at the end.
    AccuracyPanel->setVisible(o.Testing == 0);
    AnswerButtons[6]->setVisible(o.Gorilla);
    WaitNote->hide();
    Hint->setVisible(HintWanted());
    Picture->Clear();
    // The strip is sized to the answer buttons it shows.
    ShowAnswerButtons();
    // Comes after the buttons and the hint are set, since the strip is measured by what it shows.
    // No run is on yet, so the strip itself stays hidden until RunStateShown.
    DoResizeF();
    m_timer->start();
    m_drill->Start();
}

void frmflash::Answer(int answer) {
    m_drill->Answer(answer, TestCount->text().toStdString());
}

void frmflash::BackToDrillOptions() {
    if (!m_drill->Frame().Running) ShowOptionPage();
}

// Opens the strategy table either to show the error tables or to edit the mask of drill cells.
// Asking for the mask also selects the "Mask" hands on the page.
void frmflash::OpenStrategyTable(bool errors) {
    if (!m_host.OpenStrategyTable) return;
    StrategyTableRequest request;
    if (errors) {
        request.TableWindowMode = 2;
        request.ErrorTablesShown = true;
    } else {
        Hands[kHandsMask]->setChecked(true);
        request.DrillCellEditing = true;
    }
    // The table window shares its data through the host: the drill's errors go out before it
    // opens, and mask and errors are read back right after. Edits made after the call has returned
    // would not reach the drill.
    if (m_host.ErrorTables) *m_host.ErrorTables = m_drill->Setup().Errors;
    m_host.OpenStrategyTable(this, request);
    if (m_host.DrillCellMask) m_drill->Setup().DrillCells = *m_host.DrillCellMask;
    if (m_host.ErrorTables) m_drill->Setup().Errors = *m_host.ErrorTables;
}

void frmflash::OpenSystems() {
    if (!m_host.OpenSystems) return;
    m_host.OpenSystems(this);
    // The deck count has not moved, so without the forced reload the drill would go on judging by
    // the strategy loaded before.
    DecksChanged(true);
    setWindowTitle(QStringLiteral("Flash Card Drills: ") +
                   QString::fromStdString(m_drill->Setup().Engine.Strategy.PlayStrategyName));
}

// Lays out the drill area from its present size. The strip comes first, because its final height
// is needed to place the picture; the count panel is then centred on the picture.
void frmflash::DoResizeF() {
    if (!DrillArea) return;
    const int w = DrillArea->width();
    const int h = DrillArea->height();
    m_size = ChooseFlashSizeClass(w, h);
    // The scratching hint, or the note in its place, gives up width to a narrow drill area (an
    // 800-wide screen), wrapping to more lines, so that the strip keeps within the area. The strip
    // is measured afresh: its layout may still hold the last call's sizes.
    QLabel* note = WaitNote->isVisibleTo(Strip) ? WaitNote : Hint;
    Hint->setFixedWidth(kHintWidth);
    WaitNote->setFixedWidth(kHintWidth);
    Strip->layout()->invalidate();
    // If the strip is 60 pixels too wide, the label goes from 220 to 160; at 150 too wide it stops
    // at 120.
    if (const int over = Strip->sizeHint().width() - w; over > 0) {
        note->setFixedWidth(std::max(kHintLeastWidth, kHintWidth - over));
        Strip->layout()->invalidate();
    }
    // The text wraps in its width: the strip is as high as its lines.
    const QMargins margins = Strip->layout()->contentsMargins();
    // isVisibleTo asks whether the label would show along with the strip, so the measure is right
    // even while the strip is hidden. A text needing 70 pixels with margins of 9 and 9 gives 88;
    // short texts keep the least height of 60.
    Strip->setFixedHeight(std::max(
        kStripHeight + 12, note->isVisibleTo(Strip)
                               ? note->heightForWidth(note->width()) + margins.top() + margins.bottom()
                               : 0));
    const FlashPicture place = PlaceFlashPicture(m_size, w, h, CountPanel->height(), Strip->height());
    BigFrame->setGeometry(place.FrameLeft, place.FrameTop, place.FrameWidth, place.FrameHeight);
    // The picture lies 4 pixels inside the frame on each side, hence 8 less in width and height.
    Picture->setGeometry(place.FrameLeft + 4, place.FrameTop + 4, place.FrameWidth - 8,
                         place.FrameHeight - 8);
    CountPanel->move(Picture->x() + (Picture->width() - CountPanel->width()) / 2,
                     Picture->y() + (Picture->height() - CountPanel->height()) / 2);
    Strip->adjustSize();
    Strip->move((w - Strip->width()) / 2, place.StripTop);
    // Without tests there is nothing to answer, so the strip stays away even during a run.
    Strip->setVisible(m_drill->Frame().Running && m_drill->Setup().Options.Testing != 2);
    Results->adjustSize();
    Results->move((w - Results->width()) / 2, (h - Results->height()) / 2);
    StartClock->move((w - StartClock->width()) / 2, (h - StartClock->height()) / 2);
    DrawFlashSituation();
}

void frmflash::DrawFlashSituation() {
    if (!m_drill->HasSituation() || !m_drill->Frame().Running) {
        Picture->Clear();
        return;
    }
    const FlashHand& hand = m_drill->Hand();
    // The slots must number at least CardCount + 2: one for the picture drawn first and one for
    // each of the hand's numbers.
    const auto places = FlashCardSlots(m_size, Picture->width(), CountPanel->height(), hand.CardCount);
    std::vector<FlashCardsPicture::Card> cards;
    cards.push_back({0, places[0].X, places[0].Y});
    // CardCount is the index of the last number, not how many there are. With CardCount 2,
    // Numbers[0] to Numbers[2] go to slots 1 to 3, and slot 0 already holds picture 0.
    for (int i = 0; i <= hand.CardCount; ++i)
        cards.push_back({hand.Numbers[static_cast<std::size_t>(i)], places[static_cast<std::size_t>(i + 1)].X,
                         places[static_cast<std::size_t>(i + 1)].Y});
    m_cardImages->SetSizeClass(m_size.Class);
    Picture->Draw(cards, m_size.CardWidth, m_size.CardHeight);
}

// Colours the marked play and, while the run waits for it, shows the wait note in the hint's
// place. No marked play is a negative number, which matches no button and so clears the old
// colours.
void frmflash::PaintMarks() {
    const int marked = m_drill->MarkedButton();
    for (int i : {0, 1, 2, 3, 4, 6}) {
        QPushButton* b = AnswerButtons[static_cast<std::size_t>(i)];
        b->setStyleSheet(i == marked ? QStringLiteral("color: blue; font-weight: bold;") : QString());
    }
    AnswerButtons[6]->setText(QString::fromStdString(m_drill->WaitCaption()));
    // A marked play keeps the situation on show until it is given, with no time limit.
    const DrillFrame& f = m_drill->Frame();
    const bool waiting = f.Running && f.QuestionOpen && marked >= 0;
    if (waiting)
        WaitNote->setText(m_timedOut ? QStringLiteral("Time is up. Click the play marked in blue to go on.")
                                     : QStringLiteral("Click the play marked in blue to go on."));
    // Goes on only when the note has to appear or vanish, so the layout is not worked out again
    // for every answer.
    if (waiting == WaitNote->isVisibleTo(Strip)) return;
    WaitNote->setVisible(waiting);
    Hint->setVisible(!waiting && f.Running && HintWanted());
    if (f.Running) DoResizeF();
}

// The hint is for players who have not yet used a card gesture, and it has no place in the index
// test, where answers are typed.
bool frmflash::HintWanted() const {
    return m_host.Player->ScratchHintShown.At(0) != 'Y' && m_drill->Setup().Options.Count != kCountIndexTest;
}

void frmflash::StoreOptions() {
    PlayerRecord& record = *m_host.Player;
    FlashDrillOptions o = ReadOptions();
    // A box that is not a number leaves its setting as it was.
    if (!IsNumeric(SetTo->text().toStdString())) o.SetCount = record.DrillSettings.Flash1;
    // ReadOptions would fall back on the drill's options here, but what gets saved must be the
    // record's own earlier value.
    if (!IsNumeric(RoundsBox->text().toStdString())) o.Rounds = record.DrillSettings.Flash2;
    StoreFlashOptions(o, record);
    // An index set chosen through "Systems" does not outlast the window.
    record.IndexSet = m_savedIndexSet;
    // Saved only now, after the options and the index set are both back in the record.
    SaveDrillPlayer(m_host);
    // While a script is being edited, the page describes a step, and its text is made from the
    // chosen hands.
    if (m_host.Script && m_host.Script->Editing) m_host.Script->StepText = FlashStepText(o.Hands);
}

// Returns true for a key it has used. Ctrl+G is tested first, so it turns on Gorilla Mode outside
// a run too.
bool frmflash::RunKey(QKeyEvent& event) {
    if ((event.modifiers() & Qt::ControlModifier) && event.key() == Qt::Key_G) {
        Gorilla->setVisible(true);
        Gorilla->setChecked(true);
        return true;
    }
    // While the index entry has the keyboard, keys are left to it; otherwise typed characters
    // could also be taken as answers.
    if (!m_drill->Frame().Running || TestCount->hasFocus()) return false;
    const QString text = event.text();
    // Keys without text, such as the arrows, are not offered to the drill.
    return !text.isEmpty() && m_drill->Key(text.at(0).toLatin1());
}

// Brings the screen in line with the start or end of a run. The speed bar is free between runs and
// in automatic ones; in the alarm modes it is locked while the run lasts.
void frmflash::RunStateShown() {
    const DrillFrame& f = m_drill->Frame();
    Speed->setEnabled(!f.Running || f.Settings().TimerMode == DrillTimerMode::Automatic);
    Pause->setEnabled(f.Running);
    if (!f.Paused) Pause->setText(QStringLiteral("Pause"));
    if (f.Running) {
        BigFrame->show();
        Picture->show();
        Strip->setVisible(m_drill->Setup().Options.Testing != 2);
    } else {
        // The cards and answers go; the results page takes their place.
        Strip->hide();
        CountPanel->hide();
        BigFrame->hide();
        Picture->hide();
        Picture->Clear();
        // With the run over, this clears the colour of a marked play and takes the wait note away.
        PaintMarks();
        if (m_timer) m_timer->stop();
    }
}

QString frmflash::TimeUpWords() {
    const DrillFrame& f = m_drill->Frame();
    // No words in these two cases: a run without tests awaits no answer, and for an awaited one
    // PaintMarks has its own "Time is up" note.
    if (f.TimeUp == TimeUpNote::AnswerAwaited || m_drill->Setup().Options.Testing == 2) return {};
    return DrillTimeUpWords(f, {});
}

void frmflash::ResultsShown(const DrillResults&) {
    AccuracyPanel->show();
    NextDrill->setVisible(NextDrillWanted());
}

void frmflash::AnswerFeedback(AnswerVerdict verdict, bool timedOut) {
    // Stored before PaintMarks, which chooses the wording of the wait note by it.
    m_timedOut = timedOut;
    PaintMarks();
    // Only an index test that warns on errors shows the index in place of the wrong entry, in red.
    // QuestionShown empties the box again for the next question.
    if (verdict != AnswerVerdict::Right && m_drill->Setup().Options.Count == kCountIndexTest &&
        m_drill->Setup().Options.Testing == 0) {
        TestCount->setText(QString::number(m_drill->IndexUsed()));
        TestCount->setStyleSheet(QString::fromLatin1(kRedBox));
        // Draws at once instead of waiting for the event loop, so the number is visible even if
        // the drill moves on quickly.
        TestCount->repaint();
    }
}

// A pause hides cards, count and play buttons, so the situation cannot be studied while the clock
// stands still. A half-typed index is dropped. Going on restarts the clock and shows the buttons
// again.
void frmflash::PeekChanged() {
    const DrillFrame& f = m_drill->Frame();
    Pause->setText(f.Paused ? QStringLiteral("&Continue") : QStringLiteral("Pause"));
    if (f.Paused) {
        m_timer->stop();
        Picture->Clear();
        CountPanel->hide();
        for (int i = 0; i <= 4; ++i)
            AnswerButtons[static_cast<std::size_t>(i)]->hide();
        TestCount->clear();
        TestCount->setStyleSheet(QString::fromLatin1(kGreenBox));
    } else {
        m_timer->start();
        ShowAnswerButtons();
    }
}

// Resets the display for a new situation: count, marks, entry and cards.
void frmflash::QuestionShown() {
    const FlashDrillOptions& o = m_drill->Setup().Options;
    CountText->setText(QString::number(m_drill->CountShown()));
    CountPanel->setVisible(!o.Gorilla && o.Count != kCountIndexTest);
    // The panel lies over the middle of the picture, so it has to be on top to be seen.
    CountPanel->raise();
    // Runs before the cards are drawn, because it may swap note and hint and so change the layout.
    PaintMarks();
    TestCount->clear();
    TestCount->setStyleSheet(QString::fromLatin1(kGreenBox));
    DrawFlashSituation();
    Picture->repaint();
    // The player can type the index without clicking first; RunKey leaves the keys alone while the
    // box has the focus.
    if (o.Count == kCountIndexTest) TestCount->setFocus();
}

}  // namespace ovanta
