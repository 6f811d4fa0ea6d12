#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "shuffle/CutWindowInput.h"

class QDialog;
class QWidget;

namespace ovanta {

struct Game;
struct Services;
struct RoundContext;
class frmtable;
class ShoeTrackView;
class TableShuffleTracker;
class TableTools;
struct ShuffleRecord;

// What the table's shuffle tracking needs from windows built elsewhere.
struct ShuffleTableHooks {
    // The strategies' rename dialog for a shuffle number; empty: Rename is disabled.
    std::function<void(int number, QWidget* over)> RenameShuffle;
    // The table's "rebuild and new round" after a table dialog (code 100 for tracking changes).
    std::function<void(int code)> ApplyTableDialog;
    std::function<void()> HideHelper;
    // The user's mark on the card of a slot.
    std::function<bool(int slot)> SlotMarked;
    // Ctrl+T was pressed at the table: the library shows file names.
    std::function<bool()> ShowFileNames;
    // Shows the shuffle windows modally (the real cut's window among them); tests answer them.
    std::function<void(QDialog& window)> RunModal;
};

// The table's side of shuffle tracking: the tracker in the round's context, the two shoe-track
// pictures with the magnifier, and the switches of the peek panel "OVShuffle PopUp Options".
class TableShuffleTracking {
  public:
    TableShuffleTracking(Game& game, Services& services, frmtable& table, RoundContext& round,
                         ShuffleTableHooks hooks);
    ~TableShuffleTracking();

    TableShuffleTracker& Tracker() { return *m_tracker; }
    ShoeTrackView& View() { return *m_view; }
    const ShuffleTableHooks& Hooks() const { return m_hooks; }
    void DrawShoeTrack();
    // The tool "ovshuffle": the shuffle-tracking window, then the table's reaction.
    void OpenShuffleWindow(QWidget& over);

    // The table's real cut of a tracked shoe: the cut window over the shoe, written back at its close.
    void RealCut(const ShuffleRecord& shuffle, std::vector<std::int16_t>& cards,
                 std::vector<std::int16_t>& marks, QWidget& over);
    // The cut analysis of the shuffle window: the table's shoe and marks (copies) and strategy.
    CutWindowInput CutAnalysisInput();

  private:
    void ConnectPeekPanel(frmtable& table);
    // The peek panels' segment rows follow the discards and the last tracked shoe.
    void UpdatePeekData();

    Game& m_game;
    Services& m_services;
    ShuffleTableHooks m_hooks;
    RoundContext& m_round;
    std::unique_ptr<TableShuffleTracker> m_tracker;
    std::vector<std::int16_t> m_analysisCards, m_analysisMarks;
    ShoeTrackView* m_view = nullptr;
    // The table outlives this object; its peek refresh asks whether this one is still there.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Registers "ovshuffle".
void RegisterShuffleTools(TableTools& tools, TableShuffleTracking& tracking);

}  // namespace ovanta
