/*
 * Copies what the three drill windows currently show into plain snapshot structs for their
 * reports. Each public function reads its window's option groups, slider texts and displays
 * through the shared helpers, then hands the timer group and displays to ReadTimerAndDisplays.
 * Values come from the widgets, not from the stored options, so a snapshot reflects the screen at
 * the moment of the call. Nothing in the windows is changed.
 */
#include "drills/DrillReportSnapshots.h"

#include <QCheckBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <map>

#include "drills/frmcount.h"
#include "drills/frmflash.h"
#include "drills/frmfull.h"

namespace ovanta {

namespace {

// The two overloads let Group walk both plain arrays of buttons and maps from a number to a
// button.
const QRadioButton* ButtonOf(const QRadioButton* b) {
    return b;
}
const QRadioButton* ButtonOf(const std::pair<const int, QRadioButton*>& entry) {
    return entry.second;
}

// The buttons' captions without their access marks, in index order, and which are on.
template <typename Buttons>
ReportOptionGroup Group(const Buttons& buttons) {
    // Null entries are skipped, so the positions in the result close up and may differ from the
    // button indexes. The caption is copied first because remove edits the string in place.
    ReportOptionGroup group;
    for (const auto& entry : buttons)
        if (const QRadioButton* b = ButtonOf(entry))
            group.push_back({QString(b->text()).remove(QLatin1Char('&')).toStdString(), b->isChecked()});
    return group;
}

// A widget the window does not have yields an empty text, so callers need no test of their own.
std::string Text(const QLabel* label) {
    return label ? label->text().toStdString() : std::string();
}

std::string Text(const QLineEdit* box) {
    return box ? box->text().toStdString() : std::string();
}

// The timer group and the frame's displays, which both drill windows show alike.
template <typename Window>
void ReadTimerAndDisplays(const Window& w, ReportTimerMode& timer, DrillDisplaysSnapshot& d) {
    // The first checked button decides; with none checked the caller's timer value is left as it
    // was.
    if (w.TimerMode[0] && w.TimerMode[0]->isChecked())
        timer = ReportTimerMode::Auto;
    else if (w.TimerMode[1] && w.TimerMode[1]->isChecked())
        timer = ReportTimerMode::CountDown;
    else if (w.TimerMode[2] && w.TimerMode[2]->isChecked())
        timer = ReportTimerMode::CountUp;
    // A missing display leaves its snapshot field at the default. Result displays 2 and 3 are the
    // rating and the speed.
    if (w.Rounds) d.Rounds = w.Rounds->value();
    if (w.Seconds) d.Seconds = w.Seconds->value();
    if (w.AccuracyPanel) d.AccuracyText = w.AccuracyPanel->text().toStdString();
    if (w.ResultLeds[2]) d.Rating = w.ResultLeds[2]->value();
    if (w.ResultLeds[3]) d.Speed = w.ResultLeds[3]->value();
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
    // This slider's caption is read from its label, while the deal speed and decks captions are
    // fixed words.
    s.SecondSlider = {Text(w.TestLabel), Text(w.TestText)};
    s.Decks = {"Decks", Text(w.DecksText)};
    ReadTimerAndDisplays(w, s.Timer, s.Displays);
    return s;
}

FullTableDrillSnapshot FullTableDrillReportSnapshot(const frmfull& w) {
    FullTableDrillSnapshot s;
    s.Drill = Group(w.Drills);
    s.Accuracy = Group(w.Accuracy);
    s.Bias = Group(w.Bias);
    s.DealUntil = Group(w.DealUntil);
    // The leading space is part of the caption that goes into the snapshot.
    s.FlashSpeed = {" Flash Speed", Text(w.FlashText)};
    s.SecondSlider = {Text(w.TestLabel), Text(w.TestText)};
    s.Decks = {"Decks", Text(w.DecksText)};
    ReadTimerAndDisplays(w, s.Timer, s.Displays);
    return s;
}

FlashCardDrillSnapshot FlashCardDrillReportSnapshot(const frmflash& w) {
    FlashCardDrillSnapshot s;
    // Returns the index of the first checked button, or -1 when none is, so 0 still means the
    // first choice.
    const auto checked = [](const auto& buttons) {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] && buttons[i]->isChecked()) return static_cast<int>(i);
        return -1;
    };
    s.CountChoice = checked(w.Count);
    s.SetTo = w.SetTo ? w.SetTo->text().toStdString() : std::string();
    s.SituationSet = checked(w.Hands);
    // Keeps the index of each situation box, with a missing box reading as unchecked; Checks must
    // have room for as many entries as Situations.
    for (std::size_t i = 0; i < w.Situations.size(); ++i)
        s.Checks[i] = w.Situations[i] && w.Situations[i]->isChecked();
    s.FirstSlider = {Text(w.SpeedLabel), Text(w.SpeedText)};
    s.Decks = {"Decks", Text(w.DecksText)};
    s.AutoRounds = w.RoundsBox ? w.RoundsBox->text().toStdString() : std::string();
    ReadTimerAndDisplays(w, s.Timer, s.Displays);
    const FlashMissLog& log = w.Drill().MissLog();
    // The log's entries start at 1 and Used is the last filled one, so the bound is inclusive and
    // an empty log adds nothing.
    for (int p = 1; p <= log.Used; ++p)
        s.Log.push_back({log.Situation[static_cast<std::size_t>(p)], log.Count[static_cast<std::size_t>(p)]});
    return s;
}

}  // namespace ovanta
