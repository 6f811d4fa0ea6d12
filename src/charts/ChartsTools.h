#pragma once

#include <functional>
#include <optional>

#include "shell/ChartsRequest.h"

class QWidget;

namespace ovanta {

struct Game;
struct Services;
class frmgraphs;

// What an opening asks before the window shows: a refusal shows its message and opens nothing;
// otherwise the log scope is set as the opener wants it and the custom scope's node is given.
struct ChartsOpening {
    bool Open = false;
    std::optional<LogRowCondition> Node;
};
ChartsOpening PrepareChartsOpening(Game& game, Services& services, QWidget* parent,
                                   const ChartsRequest& request);

// Opens the Charts window modally over parent (after PrepareChartsOpening) and returns when it is
// closed. hideHelper moves the helper character aside when the window loads.
void OpenCharts(Game& game, Services& services, QWidget* parent, const ChartsRequest& request,
                const std::function<void()>& hideHelper = {});

// The test manager's "charts" tool: with no script selected (scriptNumber empty) the message
// "You must select one of the tests."; else reads script n from the data folder and opens the
// window on its runs. A script that cannot be read is reported and opens nothing.
void OpenScriptCharts(Services& services, QWidget* parent, std::optional<int> scriptNumber);

// The table's "graphs" tool, and the opener every other screen reaches through services.Charts.
void RegisterChartsTools(Game& game, Services& services, std::function<void()> hideHelper = {});

}  // namespace ovanta
