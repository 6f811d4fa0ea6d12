#pragma once

#include <QWidget>

namespace ovanta {

struct Game;
struct Services;
class TableTools;

// The journal window over the run's player and services, modal; returns when it closes.
void RunJournal(Game& game, Services& services, QWidget* parent);
// The table's "ovjournal" tool.
void RegisterJournalTools(TableTools& tools);

}  // namespace ovanta
