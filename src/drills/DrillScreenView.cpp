/*
 * Draws and updates the widgets that the drill screens share: dial gauges, the results page, the
 * start clock, the run buttons and the time-up note. The free functions read a DrillFrame and
 * write to the widgets in DrillScreenParts, so the state of a run lives in the frame. After a run,
 * ShowDrillResults hands the figures to the results page, whose CountUp shows one step after
 * another with pauses between them. Those pauses let other things happen, so the code after them
 * must allow for a new run or a window that has gone.
 */
#include "drills/DrillScreenView.h"

#include <QDialog>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Waits.h"
#include "drills/DrillFormKit.h"
#include "drills/DrillsHost.h"
#include "shell/StyleForm.h"

namespace ovanta {

DrillGauge::DrillGauge(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption) {
    setMinimumSize(150, 90);
}

// Zero, negative and NaN maxima become 1, because paintEvent divides by this value.
void DrillGauge::SetMaximum(double maximum) {
    m_maximum = maximum > 0 ? maximum : 1;
    update();
}

// NaN and infinity become 0; a NaN would pass through the clamp in paintEvent and give the needle
// no usable angle.
void DrillGauge::SetValue(double value) {
    m_value = std::isfinite(value) ? value : 0;
    update();
}

void DrillGauge::SetTextColor(const QColor& color) {
    m_text = color;
    update();
}

namespace {

// Used both for measuring in TextPlaces and for painting, so the measured widths match the drawn
// text.
QFont GaugeFont(QFont f) {
    f.setPixelSize(10);
    f.setBold(true);
    return f;
}

}  // namespace

// Finds the dial's radius and centre and the text boxes, all from the current size. At 150 by 90
// the radius is min(69, 52) = 52, the centre lies at y = 58, and the text lines start at 60 and
// 74, ending inside the widget at 88.
DrillGauge::Places DrillGauge::TextPlaces() const {
    const QFontMetricsF metrics(GaugeFont(font()));
    const double line = 14;
    Places at;
    // The caption takes its own line under the scale's ends: on a narrow dial they would run together.
    at.Radius = std::max(10, std::min(width() / 2 - 6, height() - 24 - static_cast<int>(line)));
    at.Centre = QPointF(width() / 2.0, at.Radius + 6.0);
    const double top = at.Centre.y() + 2;
    const double low = metrics.horizontalAdvance(QStringLiteral("0"));
    const double high = metrics.horizontalAdvance(QString::number(m_maximum, 'g', 4));
    const double caption = std::min<double>(metrics.horizontalAdvance(m_caption), width());
    at.Low = QRectF(at.Centre.x() - at.Radius, top, low, line);
    at.High = QRectF(at.Centre.x() + at.Radius - high, top, high, line);
    at.Caption = QRectF((width() - caption) / 2.0, top + line, caption, line);
    return at;
}

void DrillGauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Places at = TextPlaces();
    const double radius = at.Radius;
    const QPointF centre = at.Centre;
    const QRectF dial(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(250, 250, 235));
    // Qt counts pie angles in sixteenths of a degree, so this is the upper half circle.
    p.drawPie(dial, 0, 180 * 16);
    // Ticks at every tenth of the scale, the scale's ends labelled.
    for (int t = 0; t <= 10; ++t) {
        // The scale runs from pi at the left end to 0 at the right. The sine is subtracted below
        // because y grows downward on the screen.
        const double a = M_PI * (1.0 - t / 10.0);
        const QPointF out(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a));
        // The two ends and the middle get longer ticks.
        const double inner = t % 5 == 0 ? 0.8 : 0.88;
        p.drawLine(
            QPointF(centre.x() + inner * radius * std::cos(a), centre.y() - inner * radius * std::sin(a)),
            out);
    }
    p.setFont(GaugeFont(p.font()));
    p.setPen(m_text);
    p.drawText(at.Low, Qt::AlignLeft, QStringLiteral("0"));
    p.drawText(at.High, Qt::AlignRight, QString::number(m_maximum, 'g', 4));
    p.drawText(at.Caption, Qt::AlignHCenter, m_caption);
    // Values beyond the scale leave the needle at the nearer end instead of turning it past the
    // dial.
    const double share = std::clamp(m_value / m_maximum, 0.0, 1.0);
    const double a = M_PI * (1.0 - share);
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawLine(centre,
               QPointF(centre.x() + 0.9 * radius * std::cos(a), centre.y() - 0.9 * radius * std::sin(a)));
}

// Lays out a grid of four columns: an optional text row, captions above their counters, the two
// gauges at two columns each, and the Next Drill button. The object name set first is what the
// style sheet's selector matches; it keeps the border and background off the labels and counters,
// which are frames too.
DrillResultsPage::DrillResultsPage(const QColor& back, bool withText, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("pnlStat"));
    // White captions read on a dark page only; a light page (the pale peach) takes black ones.
    const bool light = back.lightness() > 150;
    const QString text = light ? QStringLiteral("black") : QStringLiteral("white");
    setStyleSheet(QStringLiteral("QFrame#pnlStat { background: %1; border: 3px ridge gray; } "
                                 "QLabel { color: %2; font-weight: bold; }")
                      .arg(back.name(), text));
    auto* layout = new QGridLayout(this);
    int row = 0;
    // The captions lie on the page's own colour: the window's look must not give them panels.
    const auto caption = [](const QString& words) {
        auto* label = new QLabel(words);
        SetControlKind(*label, ControlKind::Other);
        return label;
    };
    if (withText) {
        Text = caption(QString());
        layout->addWidget(Text, row++, 0, 1, 4);
    }
    const char* captions[] = {"Rounds", "Accuracy", "Rating", "Speed"};
    for (int i = 0; i < 4; ++i) {
        layout->addWidget(caption(QString::fromLatin1(captions[i])), row, i, Qt::AlignHCenter);
        // A reference to the array slot, so the assignment below fills Leds itself.
        auto*& led = Leds[static_cast<std::size_t>(i)];
        led = DrillOdometer(6);
        led->setStyleSheet(QStringLiteral("background: black; color: lime;"));
        led->setMinimumSize(90, 40);
        layout->addWidget(led, row + 1, i);
    }
    row += 2;
    AccuracyGauge = new DrillGauge(QStringLiteral("Accuracy"));
    AccuracyGauge->setObjectName(QStringLiteral("AGauge1_1"));
    AccuracyGauge->SetMaximum(100);
    SpeedGauge = new DrillGauge(QStringLiteral("Rounds/Minute"));
    SpeedGauge->setObjectName(QStringLiteral("AGauge1_0"));
    for (DrillGauge* gauge : {AccuracyGauge, SpeedGauge})
        gauge->SetTextColor(light ? Qt::black : Qt::white);
    layout->addWidget(AccuracyGauge, row, 0, 1, 2);
    layout->addWidget(SpeedGauge, row, 2, 1, 2);
    ++row;
    NextDrill = new QPushButton(QStringLiteral("&Next Drill"));
    NextDrill->setObjectName(QStringLiteral("cmdNextTest"));
    layout->addWidget(NextDrill, row, 3);
    adjustSize();
}

// Lowers the minimum sizes set by the constructor and lets the text wrap, then shrinks the page to
// fit; without the last call it would keep its old size.
void DrillResultsPage::MakeCompact() {
    for (QLCDNumber* led : Leds)
        led->setMinimumSize(60, 34);
    for (DrillGauge* gauge : {AccuracyGauge, SpeedGauge})
        gauge->setMinimumSize(125, 80);
    if (Text) Text->setWordWrap(true);
    adjustSize();
}

void DrillResultsPage::ShowFrame(const ResultsCountUpFrame& f) {
    Leds[0]->display(f.Rounds);
    Leds[1]->display(f.Accuracy);
    Leds[2]->display(f.Rating);
    // Sent as text so that a whole speed keeps its decimal, as in 12.0.
    Leds[3]->display(QString::fromStdString(FormatNumber(f.Speed, "#####0.0")));
    SpeedGauge->SetValue(f.SpeedGauge);
    // Without a gauge value the needle stays where it was, which is why CountUp sets it to 0
    // beforehand.
    if (f.AccuracyGauge) AccuracyGauge->SetValue(*f.AccuracyGauge);
}

// Runs the whole count-up before returning, about 1.2 seconds for 30 steps of 0.04 seconds. An
// empty stop function means that it cannot be cut short.
void DrillResultsPage::CountUp(const DrillResults& results, Waits& waits, const std::function<bool()>& stop) {
    SpeedGauge->SetMaximum(results.GaugeMaximum);
    SpeedGauge->SetValue(0);
    AccuracyGauge->SetValue(0);
    // The page may be destroyed during a pause. The pointer then turns null, and the function must
    // return without touching a member or calling stop.
    QPointer<DrillResultsPage> alive(this);
    for (int step = 1; step <= kResultsCountUpSteps; ++step) {
        ShowFrame(ResultsCountUpAt(results, step));
        // Paints at once instead of waiting for the event loop to get to it.
        repaint();
        waits.Delay(kResultsCountUpPause);
        if (!alive) return;
        if (stop && stop()) break;
    }
    // Reached after a stop as well, so an interrupted count-up still ends on the full figures.
    ShowFrame(ResultsCountUpAt(results, kResultsCountUpSteps));
}

// The clock belongs to the area, which deletes it. It has a single digit, enough for a countdown
// of 0 to 5, and stays hidden until ShowDrillCountdown gets a value.
QLCDNumber* MakeDrillStartClock(QWidget* area) {
    auto* clock = new QLCDNumber(1, area);
    clock->setObjectName(QStringLiteral("StartClock"));
    clock->setSegmentStyle(QLCDNumber::Filled);
    clock->setStyleSheet(QStringLiteral("background: black; color: red;"));
    clock->setFixedSize(90, 120);
    clock->hide();
    return clock;
}

// A negative value takes the clock away; 0 is still shown.
void ShowDrillCountdown(const DrillScreenParts& s, int value) {
    if (!s.StartClock) return;
    if (value < 0) {
        s.StartClock->hide();
        return;
    }
    s.StartClock->display(value);
    s.StartClock->show();
    s.StartClock->raise();
}

void ShowDrillRunState(DrillScreenParts& s, const DrillFrame& f) {
    // RunShown holds the state from the previous call, so this block runs once as a run begins and
    // not on later refreshes. It must come before RunShown is updated below.
    if (f.Running && !s.RunShown) {
        if (s.Host && s.Host->HideHelper) s.Host->HideHelper();
        // The tape starts afresh, marked with the time of day.
        if (s.Gauges.Tape && s.Host && s.Host->Pauses) {
            // Hours, minutes and seconds are padded to two digits, so 9:05:03 is marked 09:05:03.
            const LocalTime now = s.Host->Pauses->Time().LocalNow();
            s.Gauges.Tape->SetTraces({}, {});
            s.Gauges.Tape->SetStartMark(QStringLiteral("%1:%2:%3")
                                            .arg(now.Hour, 2, 10, QLatin1Char('0'))
                                            .arg(now.Minute, 2, 10, QLatin1Char('0'))
                                            .arg(now.Second, 2, 10, QLatin1Char('0')));
        }
    }
    s.RunShown = f.Running;
    // Screens with a Stop button enable one button or the other; those without use Start for both
    // and change its caption.
    if (s.Stop) {
        if (s.Start) s.Start->setEnabled(!f.Running);
        s.Stop->setEnabled(f.Running);
    } else if (s.Start) {
        s.Start->setText(f.Running ? QStringLiteral("&Stop") : QStringLiteral("&Start"));
    }
    if (s.Exit) s.Exit->setEnabled(!f.Running);
    for (QWidget* w : s.LockedDuringRun)
        w->setEnabled(!f.Running);
    // A run clears away the old results, and the end of a run clears a countdown that may still be
    // showing.
    if (f.Running) {
        if (s.Results) s.Results->hide();
    } else if (s.StartClock) {
        s.StartClock->hide();
    }
}

// The Clock, Seconds and Speed gauges must be set. Negative seconds are shown on the counter
// without their sign, in red instead of white.
void ShowDrillClock(const DrillScreenParts& s, const DrillFrame& f) {
    const DrillGauges& g = s.Gauges;
    g.Clock->SetSeconds(f.ClockSeconds);
    g.Seconds->display(std::abs(f.ClockSeconds));
    g.Seconds->setStyleSheet(f.ClockSeconds < 0 ? QStringLiteral("background: black; color: red;")
                                                : QStringLiteral("background: black; color: white;"));
    // With no speed to show, a single space replaces the old figure.
    if (!f.SpeedShown) {
        g.Speed->setText(QStringLiteral(" "));
        return;
    }
    const QString speed = QString::fromStdString(FormatNumber(*f.SpeedShown, "###0.0"));
    g.Speed->setText(s.SpeedGapAfter ? speed + QStringLiteral("  ") : QStringLiteral("  ") + speed);
}

void ShowDrillAccuracy(const DrillScreenParts& s, const DrillFrame& f) {
    s.Gauges.Rounds->display(f.DrillRounds);
    s.Gauges.Accuracy->setText(QString::fromStdString(f.AccuracyText()));
}

void ShowDrillResults(const DrillScreenParts& s, DrillFrame& frame, const std::function<void()>& layOut) {
    if (!s.Results) return;
    // Taken before the count-up starts, so a run begun during a pause cannot change the figures
    // being shown.
    const DrillResults results = frame.Results();
    // Zeroes the counters first, so the page does not appear with the last run's figures. The size
    // is then settled before layOut places the page.
    s.Results->ShowFrame({});
    s.Results->adjustSize();
    if (layOut) layOut();
    s.Results->show();
    s.Results->raise();
    // A new run or the window's close ends the count-up; its figures are shown at once then.
    s.Results->CountUp(results, *s.Host->Pauses, [&frame] { return frame.DrillClosing || frame.Running; });
}

// The empty string for None is what makes ShowDrillTimeUp hide its note.
QString DrillTimeUpWords(const DrillFrame& f, const QString& waitsFor) {
    switch (f.TimeUp) {
        case TimeUpNote::None:
            return {};
        case TimeUpNote::AnswerAwaited:
            return QStringLiteral("Time is up: this round counts as wrong. ") + waitsFor;
        case TimeUpNote::MovedOn:
            return f.TimeUpWrong
                       ? QStringLiteral("Time is up: the last round counted as wrong.")
                       : QStringLiteral("Time is up: the last round was judged on what the box held.");
    }
    return {};
}

void ShowDrillTimeUp(const DrillScreenParts& s, const QString& words) {
    QLabel* note = s.TimeUpLabel;
    if (!note) return;
    if (words.isEmpty()) {
        note->hide();
        return;
    }
    QWidget* area = note->parentWidget();
    note->setText(words);
    // Leaves 8 pixels on each side, within 120 to 560: an area 400 wide gives a note of 384 placed
    // at x = 8.
    const int width = std::max(120, std::min(area->width() - 16, 560));
    note->setFixedWidth(width);
    // Needs the new text and width already in place, since the height follows from both.
    note->setFixedHeight(note->heightForWidth(width));
    note->move((area->width() - width) / 2, 6);
    note->show();
    note->raise();
    note->repaint();
}

// The zero timer puts off the closing until control is back in the event loop, so the calling code
// can finish first. The window is also the timer's context: if it is destroyed before then, the
// call is dropped. The pointer is copied because the parts may no longer exist by that time.
void CloseDrillWindowSoon(const DrillScreenParts& s) {
    QDialog* window = s.Window;
    QTimer::singleShot(0, window, [window] { window->accept(); });
}

// The host must be set, but its sound callback is optional; without one the drill stays silent.
void PlayDrillSound(const DrillScreenParts& s, int effect) {
    if (s.Host->PlaySound) s.Host->PlaySound(effect);
}

void TellDrillAppendFailed(const DrillScreenParts& s, const PlayerFileStatus& status) {
    if (s.Host->Notify) s.Host->Notify(QString::fromStdString(status.Message));
}

// Returns a stopped timer owned by the given object; the caller starts it. The frame is fetched
// anew on each tick. A tape, if given, must live as long as the timer can fire.
QTimer* MakeDrillClockTimer(QObject& owner, std::function<DrillFrame&()> frame, DrillTape* tape) {
    auto* timer = new QTimer(&owner);
    timer->setInterval(1000);
    QObject::connect(timer, &QTimer::timeout, &owner, [frame = std::move(frame), tape] {
        DrillFrame& f = frame();
        // The clock moves on before the tape is sampled, and the traces are drawn last so that
        // they include the new sample.
        f.TickDrillClock();
        f.SampleTape();
        if (tape) tape->SetTraces(f.AccuracyTape, f.SpeedTape);
    });
    return timer;
}

}  // namespace ovanta

namespace ovanta {

// Without a way to ask, or without a yes, nothing is reset. A failed reset is reported through
// Notify, while a successful one gives no message.
void ResetDrillStatsAsked(DrillsHost& host, DrillKind kind, const QString& drills) {
    const QString question =
        QStringLiteral("Are you sure you want to reset all statistics for the %1?").arg(drills);
    if (!host.Confirm || !host.Confirm(QStringLiteral("Reset Confirm"), question)) return;
    const PlayerFileStatus reset = ResetDrillStats(host.DataFolder, host.PlayerNumber, kind);
    if (!reset.Ok && host.Notify) host.Notify(QString::fromStdString(reset.Message));
}

}  // namespace ovanta
