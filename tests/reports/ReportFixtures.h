/*
 * Supplies the report tests with a ready context, option groups and a filled counting drill.
 * Expected texts in the tests spell out these values, so a change here has to be matched there.
 */
#pragma once

#include "reports/ReportBuilders.h"

namespace ovanta::test {

// Mode -1 builds for the screen preview and 0 for the printer.
inline ReportContext SampleContext(std::int16_t mode = -1) {
    ReportContext c;
    c.PlayerName = "  Ann Lee                     ";
    c.DateLine = "Monday, December 14, 2026, 1:05 AM";
    c.ReportPreviewMode = mode;
    // A pixel counts as 15 units on the page, so 100 by 60 gives the 1500 by 900 picture in the
    // expected dumps, from 9870 14070 to 11370 14970.
    c.LogoWidthPixels = 100;
    c.LogoHeightPixels = 60;
    return c;
}

// A group of captions with the one at index chosen on (-1: none).
inline ReportOptionGroup Group(std::initializer_list<const char*> captions, int chosen) {
    ReportOptionGroup group;
    int i = 0;
    for (const char* caption : captions)
        group.push_back({caption, i++ == chosen});
    return group;
}

inline CountingDrillSnapshot SampleCountingDrill() {
    CountingDrillSnapshot s;
    s.Drill = Group({"Quick Count", "Aces Left", "Aces Dealt", "Running Count"}, 3);
    s.Resolution = Group({"Card", "8 Cards \u00B150%", "16 Cards \u00B150%", "36 Cards \u00B150%"}, 1);
    s.Accuracy = Group({"Exact", "\u00B11", "\u00B12"}, 1);
    s.Orientation = Group({"Vertical", "Horizontal", "Mixed"}, 2);
    s.Placement = Group({"Vertical", "Horizontal", "Diagonal", "Mixed"}, 0);
    s.DealUntil = Group({"End", "1 Card", "2 Cards"}, 0);
    // With nothing chosen, this group covers the row whose second cell is empty.
    s.Bias = Group({"None", "Negative", "Positive"}, -1);
    s.DealSpeed = {"Deal Speed", "0.50"};
    s.SecondSlider = {"Alarm Time", "30"};
    s.Decks = {"Decks", "6"};
    s.Timer = ReportTimerMode::CountDown;
    s.Displays.Rounds = 12;
    s.Displays.Seconds = 75;
    s.Displays.AccuracyText = "92%";
    s.Displays.Rating = 87.5;
    s.Displays.Speed = 9.6;
    return s;
}

}  // namespace ovanta::test
