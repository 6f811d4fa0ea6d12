#include "drills/DrillReportSnapshots.h"

#include <QLCDNumber>
#include <QLabel>
#include <QRadioButton>

#include "drills/frmcount.h"

namespace ovanta {

namespace {

template <std::size_t N>
ReportOptionGroup Group(const std::array<QRadioButton*, N>& buttons) {
    ReportOptionGroup group;
    for (const QRadioButton* b : buttons)
        if (b) group.push_back({QString(b->text()).remove(QLatin1Char('&')).toStdString(), b->isChecked()});
    return group;
}

std::string Text(const QLabel* label) {
    return label ? label->text().toStdString() : std::string();
}

}  // namespace

CountingDrillSnapshot CountingDrillReportSnapshot(const frmcount& w) {
    CountingDrillSnapshot s;
    s.Drill = Group(w.Drills);
    s.Resolution = Group(w.Resolution);
    s.Accuracy = Group(w.Accuracy);
    s.Orientation = Group(w.Orientation);
    s.Placement = Group(w.Placement);
    s.DealUntil = Group(w.DealUntil);
    s.Bias = Group(w.Bias);
    s.DealSpeed = {"Deal Speed", Text(w.DealText)};
    s.SecondSlider = {Text(w.TestLabel), Text(w.TestText)};
    s.Decks = {"Decks", Text(w.DecksText)};
    if (w.TimerMode[0] && w.TimerMode[0]->isChecked())
        s.Timer = ReportTimerMode::Auto;
    else if (w.TimerMode[1] && w.TimerMode[1]->isChecked())
        s.Timer = ReportTimerMode::CountDown;
    else if (w.TimerMode[2] && w.TimerMode[2]->isChecked())
        s.Timer = ReportTimerMode::CountUp;
    if (w.Rounds) s.Displays.Rounds = w.Rounds->value();
    if (w.Seconds) s.Displays.Seconds = w.Seconds->value();
    if (w.AccuracyPanel) s.Displays.AccuracyText = w.AccuracyPanel->text().toStdString();
    if (w.ResultLeds[2]) s.Displays.Rating = w.ResultLeds[2]->value();
    if (w.ResultLeds[3]) s.Displays.Speed = w.ResultLeds[3]->value();
    return s;
}

}  // namespace ovanta
