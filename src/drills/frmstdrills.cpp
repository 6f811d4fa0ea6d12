/*
 * Shows the shuffle tracking drills on screen and passes the player's clicks and typed answers to
 * the ShuffleTrackingDrill, which sets and judges the rounds. StackDrillPicture draws into an
 * image that the piccards1 view displays, so each drawing step is followed by an update or repaint
 * of that view. StartRun hands over the options, clears the displays and lays out the screen
 * before it starts the drill. The drill then calls back with ShowRound, DrawCutFrame and
 * ShowVerdict for a round, and with PeekChanged and RunStateShown for pauses and the end of a run.
 */
#include "drills/frmstdrills.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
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
#include "drills/DepthOptions.h"
#include "drills/DrillFormKit.h"
#include "drills/DrillOptions.h"
#include "drills/DrillWidgets.h"
#include "drills/StackDrillPicture.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {

const QColor kPanel(192, 192, 192);
const QColor kDrillBack(128, 0, 0);
// Height of the prompt strip. PlacePicture also takes it off the room left for the stack.
constexpr int kPromptHeight = 52;

QString ColorSheet(VerdictColor c) {
    switch (c) {
        case VerdictColor::Green:
            return QStringLiteral("background: rgb(0,255,0); color: black;");
        case VerdictColor::Yellow:
            return QStringLiteral("background: rgb(255,255,0); color: black;");
        case VerdictColor::Red:
            // Leaves the switch for the final return, so the function has a result on each path
            // and red is the fallback.
            break;
    }
    return QStringLiteral("background: rgb(255,0,0); color: black;");
}

}  // namespace

frmstdrills::frmstdrills(DrillsHost& host, QWidget* parent)
    : DrillScreenWindow(host, QStringLiteral("frmstdrills"), QStringLiteral("Shuffle Tracking Drills"),
                        parent),
      m_random(host.Seed),
      m_picture(std::make_unique<StackDrillPicture>(host.ProgramFolder, *host.Pauses)) {
    Warn = [this](const QString& title, const QString& text) { QMessageBox::warning(this, title, text); };

    const PlayerRecord& record = *m_host.Player;
    m_options = LoadStackDrillOptions(record);
    const GeneralDrillOptions general = LoadGeneralDrillOptions(record);
    ShuffleTrackingSetup setup;
    setup.Options = m_options;
    setup.Countdown = general.Countdown;
    setup.RatingBalance = general.RatingBalance;
    PlayerRecord* player = m_host.Player;
    // Card numbers start at 1 and run through 13 ranks a suit, hence the card - 1: card 13 gives
    // suit 0, rank 12, and card 14 gives suit 1, rank 0. The name is looked up at each call
    // through the captured pointer, so the player record must outlive the drill.
    setup.Nickname = [player](int card) {
        const int suit = (card - 1) / 13;
        const int rank = (card - 1) % 13;
        return player->Nicknames.at(PlayerRecord::NicknameIndex(suit, rank)).Trimmed();
    };
    StackDrillView& view = *this;
    // Made before the pages, because DoResizeF checks only for the drill area and then uses
    // m_drill.
    m_drill = std::make_unique<ShuffleTrackingDrill>(setup, m_random, *m_host.Pauses, *m_waiter, view);
    FileRuns(m_drill->Frame(), false);

    QWidget* options = BuildOptionPage();
    MakePages(options, BuildDrillScreen(), kDrillBack);

    m_timer = MakeClockTimer();
    ShowOptions();
    TxtSet2->setText(QString::number(m_options.Rounds));
    if (m_host.Style) m_host.Style(*this);
}

frmstdrills::~frmstdrills() = default;

// Page 0 is the option page, the first one given to MakePages.
int frmstdrills::HelpTopic() {
    return Pages->currentIndex() == 0 ? 211 : 219;
}

const QImage& frmstdrills::Picture() const {
    return m_picture->piccards1;
}

QWidget* frmstdrills::BuildDrillScreen() {
    QVBoxLayout* left = ControlPane(kPanel, 150);
    left->addLayout(PausingButtons());
    // These three are second names for the window's shared buttons, not new ones, so they can be
    // set only once PausingButtons has run. Enabling or relabelling cmdStop changes Pause itself.
    cmdReset = Stop;
    cmdExit = ExitDrill;
    cmdStop = Pause;
    left->addWidget(HelpButton(), 0, Qt::AlignRight);
    connect(cmdStop, &QPushButton::clicked, this, [this] { m_drill->PauseDrill(); });
    connect(Start, &QPushButton::clicked, this, &frmstdrills::StartRun);
    connect(cmdReset, &QPushButton::clicked, this, [this] { m_drill->EndDrill(); });
    connect(cmdExit, &QPushButton::clicked, this, &frmstdrills::BackToDrillOptions);

    MakeDrillArea(kDrillBack);
    // An inherited style sheet would take precedence over the frame shape and shadow set next, so
    // it is cleared first.
    BigFrame->setStyleSheet({});
    BigFrame->setFrameShape(QFrame::Panel);
    BigFrame->setFrameShadow(QFrame::Raised);
    FillBackground(BigFrame, kPanel);
    piccards1 = new StackPictureView(BigFrame);
    piccards1->setObjectName(QStringLiteral("piccards1"));
    // Leaves a border of 4 pixels; PlacePicture makes the frame 8 pixels wider and higher than the
    // picture to match.
    piccards1->move(4, 4);
    // The view gets the address of the image, so m_picture must stay alive as long as the view
    // paints from it.
    piccards1->SetImage(&m_picture->piccards1);
    // A click sends its position with the fourth field true, while the Enter key below sends 0, 0
    // and false. Both pass along the text in the answer box.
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
    // As wide as the answer box, wider for a miss that needs it ("-141" in the big figures).
    txttestcount3->setFixedHeight(44);
    txttestcount3->setMinimumWidth(73);
    txttestcount3->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The prompt keeps the drill area's colour under the window's look: its white words must read.
    SetControlKind(*pnlDrillsc, ControlKind::Other);
    SetControlKind(*Text1, ControlKind::Other);
    strip->addWidget(Text1);
    strip->addWidget(txttestcount);
    strip->addWidget(txttestcount3);
    pnlDrillsc->setFixedHeight(kPromptHeight);
    connect(txttestcount, &QLineEdit::returnPressed, this, [this] {
        m_drill->JudgeAnswer(StackAnswer{false, 0, 0, false, txttestcount->text().toStdString()});
    });

    MakeResults(Screen, kDrillBack, false);
    // The stack and the prompt stay hidden until ShowRound has something to put in them.
    BigFrame->hide();
    pnlDrillsc->hide();
    Screen.Start = Start;
    Screen.Stop = cmdReset;
    Screen.Exit = cmdExit;
    Screen.SpeedGapAfter = true;
    JoinPanes(240);
    return Splitter;
}

void frmstdrills::StartRun() {
    DrillFrame& f = m_drill->Frame();
    // A second start during a run would reset the displays and options under it, so it is ignored.
    if (f.Running) return;
    m_drill->SetOptions(m_options);
    Results->hide();
    BigFrame->hide();
    pnlDrillsc->hide();
    Rounds->display(0);
    Seconds->display(0);
    Seconds->setStyleSheet(QStringLiteral("background: black; color: white;"));
    Clock->SetSeconds(0);
    // Sets the cut gap for the present height of the drill area before the drill starts.
    // StartDrill stays last, as its callbacks need the screen laid out.
    DoResizeF();
    m_timer->start();
    m_drill->StartDrill();
}

void frmstdrills::BackToDrillOptions() {
    if (!m_drill->Frame().Running) ShowOptionPage();  // "E&xit" is off during a run
}

void frmstdrills::DoResizeF() {
    if (!DrillArea) return;
    m_drill->SetCutGap(CutGapFor(m_options.Drill, m_options.Decks, DrillArea->height()));
    Results->adjustSize();
    Results->move((DrillArea->width() - Results->width()) / 2, (DrillArea->height() - Results->height()) / 2);
    StartClock->move((DrillArea->width() - StartClock->width()) / 2,
                     (DrillArea->height() - StartClock->height()) / 2);
    // Before the first round there is nothing to place. With a round on show the view is resized
    // first and the drill then redraws into the new size.
    if (m_drill->Round()) {
        PlacePicture(*m_drill->Round());
        m_drill->Redraw();
    }
}

// Sizes the view, its frame and the prompt strip for a round and places them. For a 300 by 400
// picture in a 900 by 600 area the frame is 308 by 408 and the strip 620 wide. Centred, the
// frame's top is (600 - 408 - 8 - 52) / 2 = 66, and the strip follows at 66 + 408 + 8 = 482.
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
        // PlaceX and PlaceY are shares of the free room: 0.5 of 900 - 308 puts the left edge at
        // 296. The room is negative when the frame is larger than the area, which the max with 0
        // catches. The strip stays at the bottom, wherever the stack lands.
        const int left = static_cast<int>((areaW - fw) * r.PlaceX);
        const int top = static_cast<int>((areaH - fh - 8 - kPromptHeight) * r.PlaceY);
        BigFrame->move(std::max(0, left), std::max(0, top));
        pnlDrillsc->move((areaW - stripW) / 2, areaH - kPromptHeight);
    } else {
        const int top = std::max(0, (areaH - fh - 8 - kPromptHeight) / 2);
        BigFrame->move((areaW - fw) / 2, top);
        // A drill area shorter than the stack keeps the prompt on it, over the stack's foot.
        pnlDrillsc->move((areaW - stripW) / 2, std::min(top + fh + 8, areaH - kPromptHeight));
    }
    // Nicknames are typed as words and need a wider box than a number.
    txttestcount->setFixedWidth(r.Drill == StackDrillKind::Nicknames ? 200 : 73);
}

void frmstdrills::SetPromptColor(QWidget* w, VerdictColor color) {
    w->setStyleSheet(ColorSheet(color));
    // Painted at once, so the colour is visible even if the drill goes on without returning to the
    // event loop.
    w->repaint();
}

// The view and the cleared image take their size from the same call, so clicks and drawing share
// one set of coordinates. Cut practice shows its number in a label and is answered by a click; the
// other two drills use the text box, emptied for each round.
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
        // Draws nothing itself: the cleared picture gets its content from the DrawCutFrame calls.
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
    // Lets the player type straight away; cut practice has its text box hidden.
    if (r.Drill != StackDrillKind::CutPractice) txttestcount->setFocus();
}

void frmstdrills::DrawCutFrame(const StackRound& r, int n, bool last) {
    m_picture->DrawCutFrame(r, n, last);
    // Must be repaint: Qt may merge several update calls into one, and frames in between would not
    // be seen.
    piccards1->repaint();
}

// The round must already hold its verdict, which is dereferenced unchecked. The result replaces
// the text in the widget the round used, so a typed answer is overwritten; only cut practice also
// gets marks on the picture.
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

void frmstdrills::RunStateShown() {
    const DrillFrame& f = m_drill->Frame();
    cmdStop->setEnabled(f.Running);
    if (!f.Running) {
        m_timer->stop();
        // A run can end while paused, so the caption is put back from "&Continue" for the next
        // one.
        cmdStop->setText(QStringLiteral("&Pause"));
        BigFrame->hide();
        pnlDrillsc->hide();
    }
}

// The rounds count the round on show too; the accuracy only the rounds judged, so that an open
// round is no right answer.
void frmstdrills::AccuracyChanged() {
    const DrillFrame& f = m_drill->Frame();
    Rounds->display(f.DrillRounds);
    // With the fifth round still open after one miss, the rounds display shows 5 while this text
    // is worked out from 4 rounds and 1 error.
    AccuracyPanel->setText(QString::fromStdString(StackAccuracyText(f.AnsweredRounds(), f.DrillErrors)));
}

void frmstdrills::ResultsShown(const DrillResults&) {
    // The results are centred in the same area, so the stack and the prompt make way for them.
    BigFrame->hide();
    pnlDrillsc->hide();
    NextDrill->setVisible(NextDrillWanted());
}

// Called when the pause state changes. A pause stops the clock timer, hides the stack and the
// prompt, and drops a half-typed answer; continuing brings back the same widgets with an empty
// green box.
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

}  // namespace ovanta
