#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shuffle/ShuffleRecord.h"
#include "shuffle/StackSlots.h"

namespace ovanta {

// The editor window's measures that the picture and the replay use.
struct StackGeometry {
    int InnerWidth = 752;
    int InnerHeight = 508;
    int ButtonPanelHeight = 74;  // the VCR button panel at the bottom left

    // x of the left, centre and right columns.
    int Column(int c) const;
};

// The state the editor and its replay share: the stacks, the step position, the step list and the
// guards. Lines mirror the step list; SelectedLine -1 selects none.
struct StackEditorState {
    StackTable Stacks;
    int CurrentStep = 1;  // the step after the last one shown
    int StepCount = 0;
    int NextPileNumber = 3;
    int SourceSlot = kNoSlot;  // follows its stack through every sort
    int AnimStep = 0;
    bool Quiet = false;  // drawing suppressed: no frame, wait, sound or list move
    bool EditorBusy = false;
    bool UnderTarget = false;
    bool StopRequested = false;
    bool ReplayRunning = false;  // events run between steps
    std::vector<std::string> Lines;
    int SelectedLine = -1;
    int TopLine = 0;
};

// What a movement draws besides the mover: stacks that stay in front of it while it passes
// behind a target, and whether the clean strips beside the target are painted (Plug, Bottom).
struct StackMove {
    int Cards = 0;
    int FromX = 0, FromY = 0, ToX = 0, ToY = 0;
    bool Under = false;
    std::optional<StackSlot> FrontBefore;
    std::optional<StackSlot> FrontAfter;
    bool Strips = false;
};

// The drawing side of a replay. A quiet replay calls only RunPendingEvents.
class StackView {
  public:
    virtual ~StackView() = default;
    // Sorted stacks to the back buffer, and to the window unless backOnly.
    virtual void Redraw(const StackTable& stacks, bool backOnly) = 0;
    virtual void Move(const StackMove& move, bool tableShuffle) = 0;
    // The background beside a target, kept for the strips of a slide.
    virtual void SaveBeside(int x, int y, int width, int height) = 0;
    virtual void PlayShuffleSound() = 0;
    virtual void Pause(double seconds) = 0;
    virtual void RunPendingEvents() = 0;
    virtual void HideLabel() = 0;
    // The list's selection or top line changed.
    virtual void ListMoved() = 0;
};

// Replays steps of a shuffle on the stacks: a count-only picture, the card order is the engine's.
class StackReplay {
  public:
    StackReplay(StackEditorState& state, ShuffleRecord& shuffle, StackView& view, StackGeometry geometry);

    // At the table: Grab and Plug amounts come from the engine's run.
    void SetTableRun(std::span<const std::int16_t> stepAmounts);
    bool TableShuffle() const { return m_table; }
    const StackGeometry& Geometry() const { return m_geometry; }
    void SetGeometry(StackGeometry g) { m_geometry = g; }

    // Shows steps fromStep + 1 .. toStep (a grab kept in hand takes its next step along);
    // fromStep 0 first rebuilds the start picture.
    void ReplaySteps(int fromStep, int toStep);
    // A strip step, shown packet by packet.
    void StripAnimated(int step);
    // The table run: start stacks from the real piles, a pause, then every step.
    void TableRun(int playedCards, int unplayedCards);
    // Slots cleared and the two start stacks set up.
    void StartPicture(int playedCards, int unplayedCards);
    // Sort the slots and draw them (SourceSlot follows its stack).
    void Redraw(bool backOnly = false);

  private:
    void PerformStep(int k);
    int Amount(int k, int stackCards, bool ownStep) const;
    void Grab(int k, bool ownStep);
    void MoveStep(int k);
    void Top(int k);
    void Riffle(int k);
    void Bottom(int k);
    void Plug(int k);
    void Expand(int k);
    void Hide(int slot);
    void Animate(int cards, int x1, int y1, int x2, int y2);
    void SlideInto(int cards, int x, int y, int destX, int destY, bool sound);
    std::optional<StackSlot> StackOf(int pile) const;

    StackEditorState& m_state;
    ShuffleRecord& m_shuffle;
    StackView& m_view;
    StackGeometry m_geometry;
    bool m_table = false;
    std::array<std::int16_t, 81> m_amounts{};
};

}  // namespace ovanta
