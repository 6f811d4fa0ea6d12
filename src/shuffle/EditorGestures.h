#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/PlayerRecord.h"
#include "shuffle/PlugPlan.h"
#include "shuffle/StackReplay.h"

namespace ovanta {

// The defaults that new steps take.
struct EditorDefaults {
    int GrabBy = 0;  // 1 cards, 0 percent
    int GrabPlusMinus = 0;
    int TopStrip = 1;
    int BottomStrip = 1;
    int StripPlusMinus = 0;
    int PlugBy = 0;
    int PlugPlusMinus = 0;
    int RifflePlusMinus = 0;
    int CardsPerRiff = 1;
    bool NeatColumns = false;
    std::array<std::int16_t, 4> Riffle{80, 17, 3, 0};
};
EditorDefaults EditorDefaultsOf(const PlayerRecord& player);

inline constexpr int kLabelWidth = 81;
inline constexpr int kLabelHeight = 31;

// The floating label: an amount over a hovered stack, or a drop label during a drag.
struct StackLabel {
    bool Shown = false;
    std::string Text;
    int X = 0;
    int Y = 0;
};

// What a drag shows: the drop found and where the grab hangs.
struct DragPicture {
    char DropKind = ' ';  // 'T', 'B', 'R', 'P' or blank
    int DropSlot = kNoSlot;
    int GrabLeft = 0;
    int GrabTop = 0;
    int GrabCards = 0;
};

namespace EditorText {
inline constexpr const char* NotAtEnd = "You can only add steps to the end.";
inline constexpr const char* NoStack = "You did not click a stack.";
inline constexpr const char* AtStart = "Already at the start.";
inline constexpr const char* EraseNotLast =
    "You can only erase the last step. Fast forward to the last step and try again.";
inline constexpr const char* EraseStart = "You cannot erase the START step.";
inline constexpr const char* NoSteps = "No steps to erase.";
inline constexpr const char* Full = "The shuffle is full: no step can be added after step 77.";
inline constexpr const char* NoRoom = "There is no room for another stack on the table.";
}  // namespace EditorText

// The editor's gestures and navigation on the stacks, without a display: hover amounts, press and
// lift, the drop tests, the steps a release writes, the pop-up commands, the VCR moves and Erase.
// Every change of the steps is handed to Save at once.
class EditorGestures {
  public:
    struct Hooks {
        std::function<void()> Save;
        // The Plug dialog: first row in, the plugs out; it cannot be cancelled.
        std::function<std::vector<PlugStep>(int cardsLifted, int cardsLeft, int plugPosition)> AskPlugs;
        // The Details dialog: -1 stepladder or 0 riffle & restack in, pairs out (negative: top first).
        std::function<int(int kind)> AskPairs;
        std::function<void()> ShuffleSound;
    };

    EditorGestures(StackEditorState& state, ShuffleRecord& shuffle, StackReplay& replay,
                   EditorDefaults defaults, Hooks hooks);

    // The step list from the shuffle's slots.
    void LoadLines();

    // Pointer moves with no drag: the amount label over a stack's edges, or nothing.
    const StackLabel& Hover(int x, int y);
    void LeaveStacks();
    const StackLabel& Label() const { return m_label; }
    // A left press: lifts the hovered amount. The message when refused for not being at the end.
    std::optional<std::string> Press();
    bool Dragging() const { return m_dragging; }
    const DragPicture& Drag(int x, int y);
    // Ends a drag; a message when the steps were refused.
    std::optional<std::string> Release(int x, int y);
    // "Riffle & Restack", "Stepladder", "Strip Top", "Strip Top and Bottom".
    std::optional<std::string> Command(const std::string& name);

    // The VCR buttons and the list.
    void Play();
    void Forward();
    void ToEnd();
    void ToStart();
    std::optional<std::string> Back();
    std::optional<std::string> Erase();
    void ListClick(int line);

    bool AtLastLine() const;
    int GrabCards() const { return m_grabCards; }
    int GrabPercent() const { return m_grabPercent; }

  private:
    void AppendStepLine(int s);
    bool Room(int steps) const;
    void RebuildQuietly(int t);
    void UndoLift();
    void DropOnStack(int target, char kind, int grabCards, int grabPercent, int position, bool last);
    void WriteDrop(int s, char kind, int fromPile, int toPile, int position);

    StackEditorState& m_s;
    ShuffleRecord& m_shuffle;
    StackReplay& m_replay;
    EditorDefaults m_defaults;
    Hooks m_hooks;
    StackLabel m_label;
    DragPicture m_drag;
    bool m_dragging = false;
    bool m_targetSeen = false;
    int m_dragStartX = 0;
    int m_dropSlot = kNoSlot;
    int m_grabCards = 0;
    int m_grabPercent = 0;
    int m_plugPosition = 0;
};

}  // namespace ovanta
