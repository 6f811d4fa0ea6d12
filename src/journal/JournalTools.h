#pragma once

#include <QWidget>
#include <functional>

namespace ovanta {

struct Game;
struct Services;
class TableTools;

// The journal window over the run's player and services, modal; returns when it closes.
// `introduce` is the helper's introduction of a screen over a window; empty: none.
void RunJournal(Game& game, Services& services, QWidget* parent,
                std::function<void(QWidget*, int)> introduce = {});
// The table's "ovjournal" tool.
void RegisterJournalTools(TableTools& tools, std::function<void(QWidget*, int)> introduce = {});

}  // namespace ovanta
