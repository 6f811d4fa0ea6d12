#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/Money.h"
#include "platform/LogScopeStatement.h"

class QWidget;

namespace ovanta {

// What a screen hands the Charts window when it opens it. The openers live below the charts in
// the folder order, so they call the one ChartsOpener the composition root fills.
struct ChartsRequest {
    enum class Origin : std::uint8_t { Table, Drills, Journal, TestManager, LogWindow };
    Origin From = Origin::Table;

    // The log window: the selected nodes of its tree as values, and whether the root "Logs" is
    // among them. Exactly one selection opens the window.
    std::vector<LogRowCondition> SelectedNodes;
    bool RootSelected = false;

    // The journal: its shown rows in grid order.
    struct JournalRow {
        std::int64_t idn = 0;
        std::optional<Money> won, expenses, totalbet;
    };
    std::vector<JournalRow> JournalRows;

    // The test manager: the selected script's runs, indexed step x 100 + run slot.
    struct ScriptRuns {
        std::int16_t StepCount = 0;
        std::int16_t RunCounter = 0;
        std::vector<std::int16_t> Speed, Accuracy, Rating;
    };
    ScriptRuns Script;
};

// Opens the Charts window modally over parent and returns when it is closed. Empty until the
// composition root fills it.
using ChartsOpener = std::function<void(QWidget* parent, const ChartsRequest& request)>;

}  // namespace ovanta
