/*
 * Builds and runs the screen that counting and full-table drills share: control pane, answer pad
 * or typed box, counts panel and results page. A derived window creates `m_drill` and calls
 * PadControlPane and MakeAnswerParts before FinishPadScreen, which hides and joins what those two
 * made. User input goes from buttons, keys, pad clicks and the box into the drill or its frame.
 * The answer comes back through the overridden view calls, which show the question, colour the
 * verdict and open or close the counts. Most methods dereference `m_drill` without a test, so it
 * has to exist before the first question, click or key.
 */
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "base/Random.h"
#include "base/Waits.h"
#include "drills/CountingDrill.h"
#include "drills/DrillAnswers.h"
#include "drills/DrillCardImages.h"
#include "drills/DrillControlsFit.h"
#include "drills/DrillFormKit.h"
#include "drills/DrillNumberBox.h"
#include "drills/DrillWindow.h"

namespace ovanta {

// The counting and full-table drill windows: questions answered on the answer pad, by keys or in
// the typed-answer box, and the counts panel that Peek opens. `Drill` is the window's drill,
// `PeekLineCount` the lines of its counts panel.
template <class Drill, std::size_t PeekLineCount>
class PadDrillWindow : public DrillScreenWindow<> {
  public:
    QPushButton* Peek = nullptr;
    QPushButton* Next = nullptr;
    QFrame* PadPanel = nullptr;
    AnswerPadView* Pad = nullptr;
    QLineEdit* AnswerBox = nullptr;
    QFrame* PeekPanel = nullptr;
    // The entries are null until MakeAnswerParts fills them, so PeekChanged must not run before
    // it.
    std::array<QLabel*, PeekLineCount> PeekLines{};
    QLabel* ResultsText = nullptr;
    // The option page's timer modes, test-speed and decks bars with their boxes, side cards.
    std::array<QRadioButton*, 3> TimerMode{};
    std::map<int, QCheckBox*> SideCards;
    QSlider* TestSpeed = nullptr;
    QSlider* Decks = nullptr;
    DrillNumberBox* TestText = nullptr;
    QLabel* TestLabel = nullptr;
    DrillNumberBox* DecksText = nullptr;

  protected:
    // The random engine is seeded from the host here, but the drill is not created; that is left
    // to the derived class.
    PadDrillWindow(DrillsHost& host, const QString& name, const QString& title, QWidget* parent)
        : DrillScreenWindow<>(host, name, title, parent), m_random(host.Seed) {}

    void showEvent(QShowEvent* event) override {
        DrillScreenWindow<>::showEvent(event);
        LayOutAnswerPad();
    }

    void QuestionShown() override {
        ShowAnswerParts();
        this->RunStateChanged();
    }

    // The question is over: the pad or the typed box put away.
    void QuestionHidden(bool typed) override {
        PadPanel->hide();
        if (typed) AnswerBox->hide();
    }

    // The normal look of the typed box. AnswerFeedback swaps it for yellow or red and has to put
    // it back, or the next question would open in the colour of the last verdict.
    static constexpr const char* kGreenBox = "background: rgb(0,255,0); color: blue; font: bold 24pt serif;";

    DrillFrame& RunFrame() override { return m_drill->Frame(); }

    // The control pane with "&Peek", "E&xit", "&Start" and "&Next", print and help.
    QPushButton* PadControlPane(const QColor& back) {
        QVBoxLayout* left = ControlPane(back, 150);
        UseDrillControlsMargins(*left);
        Tape->setMinimumHeight(0);
        Peek = Button(QStringLiteral("&Peek"));
        ExitDrill = Button(QStringLiteral("E&xit"));
        Start = Button(QStringLiteral("&Start"), QStringLiteral("cmdStart0"));
        Next = Button(QStringLiteral("&Next"));
        left->addLayout(ButtonGrid(Peek, ExitDrill, Start, Next));
        auto* bottom = new QHBoxLayout;
        auto* print = Button(QStringLiteral("Print"), QStringLiteral("cmdPrint"));
        m_screenHelp = HelpButton();
        bottom->addStretch();
        bottom->addWidget(print);
        bottom->addWidget(m_screenHelp);
        left->addLayout(bottom);
        // The handlers look up `m_drill` at the time of the click, so they keep working if the
        // window replaces its drill between runs.
        this->connect(Peek, &QPushButton::clicked, this, [this] { m_drill->Frame().PeekClicked(); });
        this->connect(Next, &QPushButton::clicked, this, [this] { m_drill->Frame().NextClicked(); });
        this->connect(ExitDrill, &QPushButton::clicked, this, [this] {
            // Exit goes back to the option page between runs; during a run this handler does
            // nothing.
            if (!m_drill->Frame().Running) ShowOptionPage();
        });
        return print;
    }

    // The answer pad, the typed-answer box and the counts panel over the drill area.
    void MakeAnswerParts(const QColor& panel, int peekHeight) {
        PadPanel = new QFrame(DrillArea);
        PadPanel->setObjectName(QStringLiteral("Panel3D1"));
        PadPanel->setFrameShape(QFrame::Panel);
        PadPanel->setFrameShadow(QFrame::Raised);
        PadPanel->setLineWidth(1);
        FillBackground(PadPanel, panel);
        Pad = new AnswerPadView(PadPanel);
        // The 4 pixel offset pairs with the 8 pixels that LabelAnswerPad adds to the panel's size:
        // 4 on each side of the pad.
        Pad->move(4, 4);
        Pad->Clicked = [this](int x, int y) { m_drill->PadClick(x, y); };
        AnswerBox = new QLineEdit(DrillArea);
        AnswerBox->setObjectName(QStringLiteral("txttestcount"));
        AnswerBox->setAlignment(Qt::AlignCenter);
        AnswerBox->setFixedSize(160, 43);
        AnswerBox->setStyleSheet(QString::fromLatin1(kGreenBox));
        this->connect(AnswerBox, &QLineEdit::returnPressed, this,
                      [this] { m_drill->TypedAnswer(AnswerBox->text().toStdString()); });
        PeekPanel = new QFrame(DrillArea);
        PeekPanel->setObjectName(QStringLiteral("pnlpeek"));
        PeekPanel->setFrameShape(QFrame::Panel);
        PeekPanel->setFrameShadow(QFrame::Raised);
        FillBackground(PeekPanel, this->palette().color(QPalette::Window));
        auto* peekLayout = new QVBoxLayout(PeekPanel);
        // The loop variable is a reference to the pointer, so each new label is stored in
        // `PeekLines` itself. Adding it to the layout makes the panel its parent, which then
        // deletes it.
        for (QLabel*& line : PeekLines) {
            line = new QLabel;
            peekLayout->addWidget(line);
        }
        PeekPanel->setFixedSize(230, peekHeight);
    }

    // The results page, the parts hidden until a run shows them, and the two panes joined.
    void FinishPadScreen(const QColor& back, const std::vector<QWidget*>& hidden,
                         const std::vector<QWidget*>& lockedDuringRun) {
        ResultsText = MakeResults(Screen, back, true)->Text;
        for (QWidget* w : hidden)
            w->hide();
        // The casts give the braced list a single element type; without them the loop could not
        // deduce one from the different widget classes.
        for (QWidget* w : {static_cast<QWidget*>(BigFrame), static_cast<QWidget*>(PadPanel),
                           static_cast<QWidget*>(AnswerBox), static_cast<QWidget*>(PeekPanel)})
            w->hide();
        Screen.Start = Start;
        Screen.Exit = ExitDrill;
        Screen.LockedDuringRun = lockedDuringRun;
        JoinPanes(240);
    }

    // The pad's buttons with their labels; the panel follows the pad's size.
    void LabelAnswerPad() {
        const AnswerPad& pad = m_drill->Pad();
        std::vector<QString> labels;
        // Labels are gathered row by row, so the one for row r and column c sits at r * Columns +
        // c: with 5 columns, row 1 column 2 is entry 7. AnswerFeedback splits a clicked cell's
        // number the same way.
        for (int r = 0; r < pad.Rows; ++r)
            for (int c = 0; c < pad.Columns; ++c)
                labels.push_back(QString::fromStdString(AnswerPadLabel(pad, r, c, m_drill->HalfPointPad())));
        // The pad has to be drawn first, since the panel's size is taken from the width and height
        // it has afterwards.
        Pad->DrawPad(pad.Rows, pad.Columns, std::move(labels));
        PadPanel->setFixedSize(Pad->width() + 8, Pad->height() + 8);
    }

    // "&Next" takes the focus whenever it comes on, so Enter or Space moves the run on.
    void ShowNextButton(bool enabled) {
        Next->setEnabled(enabled);
        // Focus moves only on the change from off to on. Repeated calls with true leave it where
        // the user has put it.
        if (enabled && !m_nextOn) Next->setFocus();
        m_nextOn = enabled;
    }

    bool TypedInput() const {
        return m_drill->Setup().General.InputMode == static_cast<int>(DrillInput::Numeric);
    }

    // Returns false for a key it does not use: when no question is open, when the key stands for
    // no answer, or when the drill declines it.
    bool RunKey(QKeyEvent& event) override {
        if (!m_drill->Frame().QuestionOpen) return false;
        const char key = DrillAnswerKey(event);
        return key != '\0' && m_drill->KeyPressed(key);
    }

    // The question's parts: the box or the pad, with the focus.
    void ShowAnswerParts() {
        const bool typed = TypedInput();
        // Text left from the previous question must not be sent as the answer to this one.
        AnswerBox->clear();
        AnswerBox->setVisible(typed);
        // The pad is laid out in typed mode too, although it is then hidden, because the layout
        // also places the rest of the screen.
        LayOutAnswerPad();
        PadPanel->setVisible(!typed);
        if (typed)
            AnswerBox->setFocus();
        else
            Pad->setFocus();
    }

    // Draws the pad and places the screen around it.
    virtual void LayOutAnswerPad() = 0;

    // Shows the verdict in the input the player used. A right answer returns at once without a
    // wait; a near or wrong one first shows the player's mistake and then the right answer, which
    // stays on the pad but is cleared from the box.
    void AnswerFeedback(AnswerVerdict verdict, bool timedOut) override {
        const PlacedAnswer& a = m_drill->Answer();
        const int columns = m_drill->Pad().Columns;
        // The answer's first position is in pixels, and whole division turns it into a cell: with
        // a cell height of H, any Y from 2H to 3H - 1 gives row 2.
        const int answerRow = a.Y[0] / kPadCellHeight;
        const int answerColumn = a.X[0] / kPadCellWidth;
        const bool typed = TypedInput();
        if (verdict == AnswerVerdict::Right) {
            if (!typed) Pad->SetFace(answerRow, answerColumn, AnswerPadView::RightPressed);
            return;
        }
        if (typed) {
            AnswerBox->setStyleSheet(
                verdict == AnswerVerdict::Near
                    ? QStringLiteral("background: rgb(255,255,0); color: blue; font: bold 24pt serif;")
                    : QStringLiteral("background: rgb(255,0,0); color: blue; font: bold 24pt serif;"));
            // The right answer stands in the coloured box for 0.7 seconds. The box is then
            // emptied, turned green again and given the focus, ready for typing.
            AnswerBox->setText(QString::fromStdString(m_drill->ShownAnswer()));
            m_host.Pauses->Delay(0.7);
            AnswerBox->clear();
            AnswerBox->setStyleSheet(QString::fromLatin1(kGreenBox));
            AnswerBox->setFocus();
            return;
        }
        // The clicked cell counts along the rows: with 5 columns, cell 7 is row 1, column 2. A
        // negative number means there is no cell to mark, and after a time-out the last click is
        // ignored because it did not answer this question.
        const int cell = m_drill->LastClickedCell;
        if (!timedOut && cell >= 0)
            Pad->SetFace(
                cell / columns, cell % columns,
                verdict == AnswerVerdict::Near ? AnswerPadView::NearPressed : AnswerPadView::WrongPressed);
        // The short wait lets the player see the marked cell before the right one appears beside
        // it.
        m_host.Pauses->Delay(0.2);
        Pad->SetFace(answerRow, answerColumn, AnswerPadView::RightShown);
    }

    QString TimeUpWords() override {
        return DrillTimeUpWords(m_drill->Frame(),
                                TypedInput() ? QStringLiteral("Type the right answer to go on.")
                                             : QStringLiteral("Click the answer shown on the pad to go on."));
    }

    void PeekChanged() override {
        const DrillFrame& f = m_drill->Frame();
        Peek->setText(f.Paused ? QStringLiteral("&Continue") : QStringLiteral("&Peek"));
        if (f.Paused) {
            const auto lines = m_drill->PeekLines();
            // Stops at the shorter of the two lists, so a drill may supply fewer or more lines
            // than the panel has labels. Labels beyond the supplied lines keep their old text.
            for (std::size_t i = 0; i < PeekLines.size() && i < lines.size(); ++i) {
                PeekLines[i]->setText(QString::fromStdString(lines[i]));
                // A line that ends in ": " has a caption but no value after it, so it is greyed
                // out.
                PeekLines[i]->setEnabled(!QString::fromStdString(lines[i]).endsWith(QStringLiteral(": ")));
            }
            PeekPanel->show();
            // The panel shares the drill area with the pad and the box, so it is raised to keep
            // them from covering it.
            PeekPanel->raise();
        } else {
            PeekPanel->hide();
        }
        this->RunStateChanged();
        // Continue hands "&Next" the focus outside Automatic, unless the shoe is done.
        if (!f.Paused && f.Running && f.Settings().TimerMode != DrillTimerMode::Automatic && !f.ShoeDone &&
            Next->isEnabled())
            Next->setFocus();
    }

    // Declared before the drill, and so destroyed after it; a drill that holds a reference to this
    // engine can use it to its end.
    RandomEngine m_random;
    std::unique_ptr<Drill> m_drill;
    std::unique_ptr<DrillCardImages> m_cardImages;
    QPushButton* m_screenHelp = nullptr;
    // The state last passed to ShowNextButton, kept to recognise the change from off to on.
    bool m_nextOn = false;
};

}  // namespace ovanta
