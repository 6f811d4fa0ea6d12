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

// The table's "graphs" tool, and the opener every other screen reaches through services.Charts.
void RegisterChartsTools(Game& game, Services& services, std::function<void()> hideHelper = {});

}  // namespace ovanta
