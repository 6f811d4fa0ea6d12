#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

class QWidget;

namespace ovanta {

// The reports the print preview builds, by their stored numbers.
enum class ReportType : std::int16_t {
    ReportSessionStats = 1,
    ReportDiyStats = 2,
    ReportFlashCardDrills = 3,
    ReportCountingDrills = 4,
    ReportDiscardTrayDrills = 5,
    ReportFullTableDrills = 6,
    ReportLogSpreadSheet = 7,
    ReportStrategyTables = 10,
    ReportShuffleSteps = 11,
    ReportShuffleVideo = 20,  // requested by the video editor; no builder yet
};

// Plain copies of what a requesting window shows at the moment of a build. The windows sit below
// the reports in the folder order, so the copies are declared here and filled beside each window.
using ReportGrid = std::vector<std::vector<std::string>>;  // row 0 the headings

// One option button: its caption and whether it is on.
struct ReportOption {
    std::string Caption;
    bool Value = false;
};
using ReportOptionGroup = std::vector<ReportOption>;

// A slider's label and the text of its value box.
struct ReportSlider {
    std::string Label;
    std::string Text;
};

// The common drill frame's displays with their labels.
struct DrillDisplaysSnapshot {
    std::string RoundsLabel = "Rounds:";
    double Rounds = 0;
    std::string SecondsLabel = "Seconds:";
    double Seconds = 0;
    std::string AccuracyLabel = "Accuracy:";
    std::string AccuracyText = "0%";
    std::string RatingLabel = "Rating";
    double Rating = 0;
    std::string SpeedLabel = "Speed";
    double Speed = 0;
};

// The timer-mode group of the drill windows; None when no button is on.
enum class ReportTimerMode : std::uint8_t { None, Auto, CountDown, CountUp };

struct SessionStatsSnapshot {
    std::string ViewTitle;  // pnlTable
    ReportGrid Cells;       // G1
};

struct DiyStatsSnapshot {
    std::vector<int> ColumnWidths;  // twips, 0 for a hidden column
    ReportGrid Cells;
    std::int32_t SessionCounter = 0;
};

struct LogSheetSnapshot {
    ReportGrid Cells;  // GSH, 15 columns
};

struct CountingDrillSnapshot {
    ReportOptionGroup Drill, Resolution, Accuracy, Orientation, Placement, DealUntil, Bias;
    ReportSlider DealSpeed, SecondSlider, Decks;
    ReportTimerMode Timer = ReportTimerMode::None;
    DrillDisplaysSnapshot Displays;
};

struct FullTableDrillSnapshot {
    ReportOptionGroup Drill, Accuracy, Bias, DealUntil;
    ReportSlider FlashSpeed, SecondSlider, Decks;
    ReportTimerMode Timer = ReportTimerMode::None;
    DrillDisplaysSnapshot Displays;
};

struct FlashCardDrillSnapshot {
    int CountChoice = -1;  // opta(0..3), -1 none
    std::string SetTo;     // txtset
    int SituationSet = 0;  // opth(0..6), -1 none
    bool Checks[6] = {};   // optb(0..5)
    ReportSlider FirstSlider, Decks;
    ReportTimerMode Timer = ReportTimerMode::None;
    std::string AutoRounds;  // TxtSet2
    DrillDisplaysSnapshot Displays;
    // The error log in slot order: situation code and the count shown with it.
    struct Miss {
        std::int16_t Situation = 0;
        std::int16_t ShownCount = 0;
    };
    std::vector<Miss> Log;
};

struct DiscardTrayDrillSnapshot {
    ReportOptionGroup Drill, ShowAces, Resolution, Accuracy;
    ReportTimerMode Timer = ReportTimerMode::None;
    std::string AutoRounds;
    DrillDisplaysSnapshot Displays;
};

struct ShuffleStepsSnapshot {
    std::string Name;                // SSPanel2(0), blank padded
    std::vector<std::string> Lines;  // List1
};

struct StrategyTableSnapshot {
    int Tab = 0;                        // vtab2
    std::int16_t ModifyTableShown = 0;  // 1 + the table the Modify Tables dialog shows, else 0
    enum class Colour : std::uint8_t { Other, Red, Green };
    struct Cell {
        std::string Text;
        Colour Background = Colour::Other;
    };
    std::vector<std::vector<Cell>> Cells;  // G1, row 0 the headings
    std::vector<std::string> Footnotes;    // List1
};

using ReportSnapshot = std::variant<std::monostate, SessionStatsSnapshot, DiyStatsSnapshot, LogSheetSnapshot,
                                    CountingDrillSnapshot, FullTableDrillSnapshot, FlashCardDrillSnapshot,
                                    DiscardTrayDrillSnapshot, ShuffleStepsSnapshot, StrategyTableSnapshot>;

// A request: the report and the way to read the requesting window afresh at every build.
struct ReportRequest {
    ReportType Type = ReportType::ReportSessionStats;
    std::function<ReportSnapshot()> Snapshot;
};

// Opens the print preview modally over parent; empty until the composition root fills it.
using ReportOpener = std::function<void(QWidget* parent, const ReportRequest& request)>;

}  // namespace ovanta
