/*
 * Runs the chip drill's window: an option page and a drill screen around one ChipDrill, which
 * holds the run and its questions while this form acts as its view. A launch reads the controls
 * into the drill's options, lets the drill refuse them, then shows the screen, sizes the picture
 * and starts the clock and the drill. The view overrides at the end paint the chips, colour the
 * answer box and show or hide the screen's parts as the run changes. Typed number boxes also go
 * straight to the player's record.
 */
#include "drills/frmChipsD.h"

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
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "base/Format.h"
#include "base/NumberParse.h"
#include "drills/DrillCardImages.h"
#include "drills/DrillFormKit.h"
#include "drills/DrillReportSnapshots.h"
#include "drills/DrillWidgets.h"
#include "drills/FlashChipPictures.h"
#include "drills/frmflash.h"

namespace ovanta {

namespace {

const QColor kPanel(192, 192, 192);
const QColor kDrillBack(128, 0, 0);
// The answer box's states: green while a question is open, red for a wrong answer, yellow for one
// within the tolerance.
const char* const kGreenBox = "background: rgb(0,255,0); color: blue; font: bold 24pt serif;";
const char* const kRedBox = "background: rgb(255,0,0); color: white; font: bold 24pt serif;";
const char* const kYellowBox = "background: rgb(255,255,0); color: blue; font: bold 24pt serif;";
constexpr int kChipWidth = 66;
constexpr int kChipHeight = 50;
// In numbers, 3 x 2.5 is 7.5, less 1 is 6.5, and the half goes to the even 6.
constexpr int kChipStep = 6;  // 3 x the layout scale 25/10, less 1, rounded

}  // namespace

// The order of construction matters. The chip images and the drill come first, because the drill
// screen takes the image pointer and its sizing code calls the drill. ShowOptions follows the
// pages, since it fills their controls. Styling and the introduction come last, when the window is
// complete.
frmChipsD::frmChipsD(DrillsHost& host, QWidget* parent)
    : DrillScreenWindow(host, QStringLiteral("frmChipsD"), QStringLiteral("Chip Drills"), parent),
      m_random(host.Seed) {
    // The chips of the largest size class, which are the drill's chip size.
    m_chipImages = std::make_unique<DrillCardImages>(m_host.ProgramFolder);
    m_chipImages->SetSizeClass(3);
    const PlayerRecord& record = *m_host.Player;
    DrillFrameView& view = *this;
    m_drill = std::make_unique<ChipDrill>(LoadChipOptions(record), LoadGeneralDrillOptions(record), m_random,
                                          *m_host.Pauses, *m_waiter, view);
    FileRuns(m_drill->Frame(), false);
    m_drill->Message = [this](const std::string& text) { Say(QString::fromStdString(text)); };
    Warn = [this](const QString& title, const QString& text) { QMessageBox::warning(this, title, text); };
    m_drill->PausedWarning = [this](const std::string& text) {
        // Warn is a public hook that can be replaced or emptied, so it is tested at each call
        // instead of being captured once.
        if (Warn) Warn(QStringLiteral("Warning"), QString::fromStdString(text));
    };
    // Lets the drill fetch the box's present text by itself, apart from the text that Enter passes
    // to Answer.
    m_drill->BoxText = [this] { return AnswerBox->text().toStdString(); };

    QWidget* options = BuildOptionPage();
    MakePages(options, BuildDrillScreen(), kDrillBack);

    m_timer = MakeClockTimer();
    ShowOptions(m_drill->Options());
    if (m_host.Style) m_host.Style(*this);
    if (m_host.Introduce) m_host.Introduce(this, 158);
}

frmChipsD::~frmChipsD() = default;

QWidget* frmChipsD::BuildOptionPage() {
    QWidget* page = OptionPage();
    auto* grid = new QGridLayout(page);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    auto* sizes = new QGroupBox(QStringLiteral("Chip Sizes"));
    auto* sizesLayout = new QVBoxLayout(sizes);
    // Index 0 is a filler, so that a caption, its check box and its option slot share one index
    // from 1 to 6: optb3 is the $25 chip.
    static const std::array<const char*, 7> kCaptions = {"", "$1", "$5", "$25", "$100", "$500", "$1,000"};
    for (std::size_t i = 1; i <= 6; ++i) {
        Sizes[i] = new QCheckBox(QString::fromLatin1(kCaptions[i]));
        Sizes[i]->setObjectName(QStringLiteral("optb%1").arg(i));
        sizesLayout->addWidget(Sizes[i]);
    }
    grid->addWidget(sizes, 0, 0);

    auto* extra = new QGroupBox;
    auto* extraLayout = new QGridLayout(extra);
    Mixed = new QCheckBox(QStringLiteral("Mixed Chips"));
    Mixed->setObjectName(QStringLiteral("optz0"));
    extraLayout->addWidget(Mixed, 0, 0, 1, 2);
    extraLayout->addWidget(new QLabel(QStringLiteral("Accuracy:")), 1, 0);
    Tolerance = new QLineEdit;
    Tolerance->setObjectName(QStringLiteral("txtset4"));
    Tolerance->setMaximumWidth(60);
    extraLayout->addWidget(Tolerance, 1, 1);
    extraLayout->addWidget(new QLabel(QStringLiteral("Max Height:")), 2, 0);
    MaxHeight = new QSpinBox;
    MaxHeight->setObjectName(QStringLiteral("optCards2"));
    MaxHeight->setRange(1, kChipMaxHeightLimit);
    extraLayout->addWidget(MaxHeight, 2, 1);
    TopEnd = new QLineEdit;
    TopEnd->setObjectName(QStringLiteral("txtset3"));
    TopEnd->hide();
    extraLayout->addWidget(TopEnd, 3, 1);
    grid->addWidget(extra, 1, 0);

    // The boxes write through to the record at every change that reads as a number.
    auto writeThrough = [this](QLineEdit* box, auto store) {
        // textEdited comes from the user's editing and not from setText, so filling the boxes in
        // ShowOptions or with defaults in LaunchClicked writes nothing to the record. Text that
        // does not parse leaves the record's field as it was.
        connect(box, &QLineEdit::textEdited, this, [this, store](const QString& text) {
            store(text.toStdString());
            if (m_host.SavePlayer) m_host.SavePlayer();
        });
    };
    writeThrough(Tolerance, [this](const std::string& t) {
        if (const auto v = TypedSetting32(t)) m_host.Player->DrillSettings.Chips4 = *v;
    });
    writeThrough(TopEnd, [this](const std::string& t) {
        if (const auto v = TypedSetting32(t)) m_host.Player->DrillSettings.Chips3 = *v;
    });

    auto* testing =
        OptionGroup<3>(QStringLiteral("Testing Mode"), Testing,
                       {"Warn on Error", "Errors at end", "No tests (quick drill)"}, QStringLiteral("optt"));
    grid->addWidget(testing, 0, 1);
    auto* timer = OptionGroup<3>(QStringLiteral("Timer Mode"), TimerMode, {"Auto", "Count Down", "Count Up"},
                                 QStringLiteral("OptC"), 3);
    TestCountBox = new QLineEdit;
    TestCountBox->setObjectName(QStringLiteral("TxtSet2"));
    TestCountBox->setMaximumWidth(50);
    auto* autoRow = new QHBoxLayout;
    // The Auto button leaves the group's column for a row of its own, so that its count box can
    // stand beside it; inserting that row at index 0 keeps Auto on top. The cast is unchecked and
    // relies on OptionGroup using a QVBoxLayout.
    static_cast<QVBoxLayout*>(timer->layout())->removeWidget(TimerMode[0]);
    static_cast<QVBoxLayout*>(timer->layout())->insertLayout(0, autoRow);
    autoRow->addWidget(TimerMode[0]);
    autoRow->addWidget(TestCountBox);
    writeThrough(TestCountBox, [this](const std::string& t) {
        if (const auto v = TypedSetting16(t)) m_host.Player->DrillSettings.Chips1 = *v;
    });
    // clicked answers the user only, not setChecked, so ShowOptions can choose a button without
    // changing the bar's range and decides that for itself.
    for (QRadioButton* b : TimerMode)
        connect(b, &QRadioButton::clicked, this, [this] { UpdateBarTexts(true); });
    grid->addWidget(timer, 1, 1);

    auto* bar = new QGroupBox;
    auto* barLayout = new QVBoxLayout(bar);
    SpeedLabel = new QLabel(QStringLiteral("Speed"));
    SpeedLabel->setAlignment(Qt::AlignCenter);
    Speed = new QSlider(Qt::Vertical);
    Speed->setObjectName(QStringLiteral("VScroll1_0"));
    Speed->setRange(1, 200);
    // A vertical slider has its smallest value at the bottom; inverted, it has it at the top.
    Speed->setInvertedAppearance(true);
    Speed->setMinimumHeight(110);
    SpeedText = new QLabel;
    SpeedText->setAlignment(Qt::AlignCenter);
    SpeedText->setFrameShape(QFrame::Panel);
    SpeedText->setFrameShadow(QFrame::Sunken);
    barLayout->addWidget(SpeedLabel);
    barLayout->addWidget(Speed, 0, Qt::AlignHCenter);
    barLayout->addWidget(SpeedText);
    // The range is left alone here, because setting it can move the value and raise this same
    // signal again.
    connect(Speed, &QSlider::valueChanged, this, [this] { UpdateBarTexts(false); });
    grid->addWidget(bar, 0, 2, 2, 1);

    grid->addLayout(OptionButtons(DrillKind::Chips, QStringLiteral("Chip Drills")), 2, 0, 1, 3);
    connect(Launch, &QPushButton::clicked, this, [this] { LaunchClicked(true); });
    return Centred(page);
}

QWidget* frmChipsD::BuildDrillScreen() {
    QVBoxLayout* left = ControlPane(kPanel, 140);
    left->insertWidget(0, TitlePanel(QStringLiteral(" Chip Drills")));
    left->addLayout(PausingButtons());
    auto* corner = new QHBoxLayout;
    Print = Button(QStringLiteral("Print"), QStringLiteral("cmdPrint"));
    corner->addStretch();
    corner->addWidget(Print);
    corner->addWidget(HelpButton());
    left->addLayout(corner);
    // The chip drill has no report of its own: its print command asks for the flash card drill
    // report, of the flash drill as the player left it and with an empty log of wrong answers.
    // The button stays hidden, as the chip drill's screen has it.
    Print->hide();
    // The click calls Reports without testing it, so the button may only be enabled when the host
    // supplies that function.
    Print->setEnabled(static_cast<bool>(m_host.Reports));
    connect(Print, &QPushButton::clicked, this, [this] {
        m_host.Reports(this, {ReportType::ReportFlashCardDrills, [this] {
                                  // The flash form is built only to take its snapshot, so it gets
                                  // a copy of the host without the introduction and style hooks.
                                  // The copy is declared before the form and therefore outlives
                                  // it.
                                  DrillsHost quiet = m_host;
                                  quiet.Introduce = nullptr;
                                  quiet.Style = nullptr;
                                  const frmflash flash(quiet);
                                  return ReportSnapshot{FlashCardDrillReportSnapshot(flash)};
                              }});
    });
    connect(Stop, &QPushButton::clicked, this, [this] { m_drill->Frame().EndDrill(); });
    connect(Start, &QPushButton::clicked, this, [this] { LaunchClicked(false); });
    connect(Pause, &QPushButton::clicked, this, [this] { m_drill->PauseOrContinue(); });
    connect(ExitDrill, &QPushButton::clicked, this, &frmChipsD::BackToDrillOptions);

    MakeDrillArea(kDrillBack);
    Picture = new ChipsPicture(DrillArea);
    // The form owns the images and lends the picture a bare pointer, which is why they must exist
    // before this screen is built.
    Picture->SetImages(m_chipImages.get());
    Picture->setObjectName(QStringLiteral("piccards1"));
    Strip = new QFrame(DrillArea);
    Strip->setObjectName(QStringLiteral("pnlDrillsc"));
    FillBackground(Strip, kDrillBack);
    auto* stripLayout = new QHBoxLayout(Strip);
    AnswerBox = new QLineEdit;
    AnswerBox->setObjectName(QStringLiteral("txttestcount"));
    AnswerBox->setAlignment(Qt::AlignCenter);
    AnswerBox->setFixedSize(200, 43);
    AnswerBox->setStyleSheet(QString::fromLatin1(kGreenBox));
    stripLayout->addWidget(AnswerBox);
    connect(AnswerBox, &QLineEdit::returnPressed, this,
            [this] { m_drill->Answer(AnswerBox->text().toStdString()); });
    Strip->setFixedSize(224, 60);

    MakeResults(Screen, kDrillBack, false);
    // These stay hidden until RunStateShown finds a run going.
    for (QWidget* w : std::initializer_list<QWidget*>{BigFrame, Picture, Strip})
        w->hide();
    Screen.Start = Start;
    Screen.Stop = Stop;
    // The control pane's Exit stays on during a run: it leaves the run, which stores nothing.
    Screen.LockedDuringRun.assign(TimerMode.begin(), TimerMode.end());
    JoinPanes(200);
    return Splitter;
}

// Starts from the drill's present options, so a number box that is empty or does not parse keeps
// the value last set, and any option without a control here passes through unchanged.
// LaunchClicked calls it again after filling empty boxes, to pick up the defaults.
ChipDrillOptions frmChipsD::ReadOptions() const {
    ChipDrillOptions o = m_drill->Options();
    for (std::size_t i = 1; i <= 6; ++i)
        o.Sizes[i] = Sizes[i]->isChecked();
    o.Mixed = Mixed->isChecked();
    o.Testing = ChosenOption(Testing);
    o.TimerMode = ChosenOption(TimerMode);
    if (const auto v = TypedSetting16(TestCountBox->text().toStdString())) o.TestCount = *v;
    if (const auto v = TypedSetting32(Tolerance->text().toStdString())) o.Tolerance = *v;
    if (const auto v = TypedSetting32(TopEnd->text().toStdString())) o.TopEnd = *v;
    o.MaxHeight = MaxHeight->value();
    o.Speed = Speed->value();
    return o;
}

// The timer button is chosen before the range, and the range is set before the speed, because
// QSlider forces a value into its present limits. A count down of 600 survives since the range has
// become 10 to 1000 by then; against the first range of 1 to 200 it would end at 200.
void frmChipsD::ShowOptions(const ChipDrillOptions& o) {
    for (std::size_t i = 1; i <= 6; ++i)
        Sizes[i]->setChecked(o.Sizes[i]);
    Mixed->setChecked(o.Mixed);
    // The clamp keeps a stored number from indexing outside the three buttons: 7 picks the last
    // one, -1 the first.
    Testing[static_cast<std::size_t>(std::clamp(o.Testing, 0, 2))]->setChecked(true);
    TimerMode[static_cast<std::size_t>(std::clamp(o.TimerMode, 0, 2))]->setChecked(true);
    // "Auto" chosen from the start keeps the bar's first range until a timer button is clicked.
    UpdateBarTexts(o.TimerMode != 0);
    Speed->setValue(o.Speed);
    TestCountBox->setText(QString::number(o.TestCount));
    Tolerance->setText(QString::number(o.Tolerance));
    TopEnd->setText(QString::number(o.TopEnd));
    MaxHeight->setValue(std::clamp(o.MaxHeight, 1, kChipMaxHeightLimit));
    UpdateBarTexts(false);
}

// Auto reads the bar in tenths, so 35 shows as 3.5 and its range of 5 to 200 means 0.5 to 20.0;
// the other modes show the whole value, from 10 to 1000. Setting the range also pulls the value
// inside it: clicking Auto with the bar at 600 leaves it at 200.
void frmChipsD::UpdateBarTexts(bool setRange) {
    // SpeedLabel needs no test of its own, as it is created before Speed.
    if (!Speed || !SpeedText || !TimerMode[0]) return;
    const bool automatic = TimerMode[0]->isChecked();
    if (setRange) {
        Speed->setMaximum(automatic ? 200 : 1000);
        Speed->setMinimum(automatic ? 5 : 10);
    }
    SpeedLabel->setText(automatic ? QStringLiteral("Speed") : QStringLiteral("Alarm"));
    SpeedText->setText(automatic ? QString::fromStdString(FormatNumber(Speed->value() / 10.0, "#0.0"))
                                 : QString::number(Speed->value()));
}

// Serves both the option page's launch button and the drill screen's Start. The options reach the
// drill twice: first for Prepare to judge, then again once empty boxes have their defaults and the
// text has passed the numeric checks. Each refusal returns before the screen changes, and a launch
// during a run is ignored.
void frmChipsD::LaunchClicked(bool fromPage) {
    if (m_drill->Frame().Running) return;
    ChipDrillOptions o = ReadOptions();
    m_drill->SetOptions(o);
    if (const std::string refused = m_drill->Prepare(); !refused.empty()) {
        Say(QString::fromStdString(refused));
        return;
    }
    // Empty boxes take their defaults; the numeric checks come before the drill screen shows.
    if (TestCountBox->text().trimmed().isEmpty()) TestCountBox->setText(QStringLiteral("50"));
    if (TopEnd->text().trimmed().isEmpty()) TopEnd->setText(QStringLiteral("5000"));
    if (Tolerance->text().trimmed().isEmpty()) Tolerance->setText(QStringLiteral("0"));
    // The first box that fails ends the launch and takes the focus, so the user sees one message
    // at a time.
    for (const auto& [box, message] :
         {std::pair<QLineEdit*, const char*>{TestCountBox, "Non-numeric character found in Auto box"},
          {TopEnd, "Non-numeric character"},
          {Tolerance, "Non-numeric character"}}) {
        if (!IsNumeric(box->text().toStdString())) {
            Say(QString::fromLatin1(message));
            box->setFocus();
            return;
        }
    }
    o = ReadOptions();
    // A count of 0 or less goes to the drill as 1, while the box still shows what was typed.
    o.TestCount = std::max(1, o.TestCount);
    m_drill->SetOptions(o);
    if (fromPage) MaximiseForRun();
    ShowDrillScreen();
    ClearDisplays();
    // Only the mode that warns on errors shows its accuracy during the run; the other two get the
    // panel with the results, from ResultsShown.
    AccuracyPanel->setVisible(o.Testing == 0);
    Picture->Clear();
    // DoResizeF tells the drill how large the picture is, so it runs after the screen is shown and
    // before the drill starts.
    DoResizeF();
    m_timer->start();
    m_drill->Start();
}

void frmChipsD::BackToDrillOptions() {
    DrillFrame& f = m_drill->Frame();
    if (f.Running) {
        // Left this way the run is neither rated nor stored.
        f.StatsWritten = true;
        f.EndDrill();
    }
    ShowOptionPage();
}

// Centres the picture frame and the answer strip below it as one block, with a gap of 8. In an
// area of 1000 x 600 the frame is 900 x 510 at left 50; the 22 rows left over put its top at 11,
// and the 60-row strip starts at 529. In a low area the top is held at 0.
void frmChipsD::DoResizeF() {
    if (!DrillArea) return;
    const int w = DrillArea->width();
    const int h = DrillArea->height();
    const int frameH = static_cast<int>(0.85 * h);
    const int frameW = static_cast<int>(0.9 * w);
    const int frameTop = std::max(0, (h - frameH - 8 - Strip->height()) / 2);
    const int frameLeft = (w - frameW) / 2;
    BigFrame->setGeometry(frameLeft, frameTop, frameW, frameH);
    // The picture sits 4 pixels inside the frame on each side; the lower limit of 1 keeps a tiny
    // window from giving it a zero or negative size.
    Picture->setGeometry(frameLeft + 4, frameTop + 4, std::max(1, frameW - 8), std::max(1, frameH - 8));
    m_drill->SetPicture({Picture->width(), Picture->height(), kChipWidth, kChipHeight, kChipStep});
    Strip->move((w - Strip->width()) / 2, frameTop + frameH + 8);
    // Testing mode 2 asks for no answers, so its runs have no strip.
    Strip->setVisible(m_drill->Frame().Running && m_drill->Options().Testing != 2);
    Results->adjustSize();
    Results->move((w - Results->width()) / 2, (h - Results->height()) / 2);
    StartClock->move((w - StartClock->width()) / 2, (h - StartClock->height()) / 2);
    // A resize during a run draws the current question again at the new size.
    if (m_drill->HasQuestion() && m_drill->Frame().Running)
        Picture->Draw(m_drill->Question().Chips, kChipWidth, kChipHeight);
}

// For a box that does not read as a number, ReadOptions returns the drill's last options, which
// can be older than what write-through has stored. The record's own figure is put back instead:
// paste 12 into a box, then delete it all at once, and 12 is what stays stored.
void frmChipsD::StoreOptions() {
    PlayerRecord& record = *m_host.Player;
    ChipDrillOptions o = ReadOptions();
    if (!IsNumeric(TestCountBox->text().toStdString())) o.TestCount = record.DrillSettings.Chips1;
    if (!IsNumeric(Tolerance->text().toStdString())) o.Tolerance = record.DrillSettings.Chips4;
    if (!IsNumeric(TopEnd->text().toStdString())) o.TopEnd = record.DrillSettings.Chips3;
    StoreChipOptions(o, record);
    SaveDrillPlayer(m_host);
}

void frmChipsD::RunStateShown() {
    const DrillFrame& f = m_drill->Frame();
    Pause->setEnabled(f.Running);
    // Puts the caption back once no pause is on, so that Continue does not linger on the button
    // after a run that ended while paused.
    if (!f.Paused) Pause->setText(QStringLiteral("Pause"));
    if (f.Running) {
        BigFrame->show();
        Picture->show();
        Strip->setVisible(m_drill->Options().Testing != 2);
    } else {
        Strip->hide();
        BigFrame->hide();
        Picture->hide();
        Picture->Clear();
        // The timer is created after the drill screen, so the test covers a call that comes before
        // it exists.
        if (m_timer) m_timer->stop();
    }
}

QString frmChipsD::TimeUpWords() {
    if (m_drill->Options().Testing == 2) return {};
    return DrillTimeUpWords(m_drill->Frame(), {});
}

void frmChipsD::ResultsShown(const DrillResults&) {
    AccuracyPanel->show();
    NextDrill->setVisible(NextDrillWanted());
}

// Only the mode that warns on errors marks an answer, and a right one needs no mark. The colour
// and the total stay until QuestionShown clears the box for the next question.
void frmChipsD::AnswerFeedback(AnswerVerdict verdict, bool) {
    if (verdict == AnswerVerdict::Right || m_drill->Options().Testing != 0) return;
    // The true total, on red, or on yellow when the tolerance saved the answer.
    AnswerBox->setStyleSheet(QString::fromLatin1(verdict == AnswerVerdict::Near ? kYellowBox : kRedBox));
    AnswerBox->setText(QString::number(m_drill->Question().Total));
    // repaint draws at once instead of waiting for the event loop, so the mark shows even if the
    // caller goes on without returning there.
    AnswerBox->repaint();
}

// The clock timer and the chips stop being available together, so a pause gives no extra time to
// count them. Continuing draws nothing here: the chips come back through a later Draw, in
// QuestionShown or DoResizeF.
void frmChipsD::PeekChanged() {
    const DrillFrame& f = m_drill->Frame();
    Pause->setText(f.Paused ? QStringLiteral("&Continue") : QStringLiteral("Pause"));
    if (f.Paused) {
        m_timer->stop();
        Picture->Clear();
        Picture->hide();
    } else {
        m_timer->start();
        Picture->show();
    }
}

void frmChipsD::QuestionShown() {
    AnswerBox->clear();
    AnswerBox->setStyleSheet(QString::fromLatin1(kGreenBox));
    Picture->Draw(m_drill->Question().Chips, kChipWidth, kChipHeight);
    Picture->repaint();
    // In a run without tests the strip around the box is hidden, which makes the box invisible
    // too, and the focus stays where it is.
    if (AnswerBox->isVisible()) AnswerBox->setFocus();
}

}  // namespace ovanta
