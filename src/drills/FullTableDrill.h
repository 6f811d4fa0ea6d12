#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "drills/DrillAnswers.h"
#include "drills/DrillCounts.h"
#include "drills/DrillFrame.h"
#include "drills/DrillOptions.h"
#include "drills/DrillPeek.h"
#include "drills/DrillShoe.h"
#include "drills/FullDrillOptions.h"
#include "drills/FullTableLayout.h"
#include "engine/CountState.h"
#include "engine/PlayerRecord.h"
#include "engine/StrategyState.h"

namespace ovanta {

// What a full-table drill works on: copies, so the table's own state is never touched.
struct FullTableDrillSetup {
    FullDrillOptions Options;
    GeneralDrillOptions General;
    std::string CustomKeys;
    StrategyState Strategy;
    PlayerRecord Player;
    CountInputs Table;
    bool SevenAndHalf = false;
};

// The frame's settings and differences for the full-table drills.
DrillPolicy FullTablePolicy();

// One card slot of a table.
struct FullSlot {
    std::int16_t Code = 0;
    std::int16_t Value = 0;
    bool Seen = false;
};

// A card on show in the picture.
struct ShownCard {
    int Slot = 0;
    int Code = 0;
    bool Sideways = false;
};

enum class FullBackground { Green, Blue };

// The full-table drills: whole tables dealt from the drill shoe with their own stop rule, counted,
// then one question per table. Nothing is settled or logged.
class FullTableDrill {
  public:
    FullTableDrill(FullTableDrillSetup setup, RandomEngine& random, Waits& waits, DrillWaiter& waiter,
                   DrillFrameView& view);

    DrillFrame& Frame() { return m_frame; }
    const DrillFrame& Frame() const { return m_frame; }
    const FullTableDrillSetup& Setup() const { return m_setup; }

    void StartOrStop();
    void SetOptions(const FullDrillOptions& options);
    // The player's strategy loaded again for new decks (the Decks bar), between runs.
    void SetStrategy(const StrategyState& strategy);
    // The picture's size in pixels: chooses the size class and lays the slots out.
    void SetPicture(int width, int height);

    void TypedAnswer(std::string_view text);
    void PadClick(int x, int y);
    bool KeyPressed(char key);
    std::vector<std::string> PeekLines();
    std::string ShownAnswer() const;

    const CountState& Count() const { return m_count; }
    int CardsLeft() const { return m_shoe.CardsLeft(); }
    int SecondCardsLeft() const { return m_second.CardsLeft(); }
    int ShoeDecks() const { return m_shoe.Decks(); }
    const AnswerPad& Pad() const { return m_pad; }
    const PlacedAnswer& Answer() const { return m_answer; }
    bool HalfPointPad() const;
    int SecondCountAsked() const { return m_secondCountAsked; }
    int TwoTablePhase() const { return m_phase; }
    double ShownTableCount() const { return m_shownTableCount; }
    const DrillSizeClass& SizeClass() const { return m_size; }
    int PictureWidth() const { return m_width; }
    int PictureHeight() const { return m_height; }
    const FullSlotPositions& Positions() const { return m_positions; }
    const std::array<FullSlot, kFullSlotCount>& Table1() const { return m_slots; }
    const std::array<FullSlot, kFullSlotCount>& Table2() const { return m_secondSlots; }

    // What the picture shows; cleared when a table is dealt and when its flash time is over.
    std::vector<ShownCard> OnShow;
    FullBackground Background = FullBackground::Green;
    // Cards placed over a neighbour by the last scattered table.
    int ScatterOverlaps = 0;
    int LastClickedCell = -1;  // the pad cell of the last missed click

  private:
    void NewDrillShoe();
    void NextDrillRound();
    bool DealTableCards();
    bool DealCard(int slot, bool sideways);
    void TwoTableCycle();
    bool DealHiddenTable(DrillShoe& shoe, std::array<FullSlot, kFullSlotCount>& slots, int floor);
    void ShowTable(std::array<FullSlot, kFullSlotCount>& slots, int shownHands, bool complete);
    void AskDrillQuestion();
    bool SecondQuestion();
    void LayOut();
    DrillCountInputs ShoeInputs() const;
    DrillPeekInputs PeekInputs() const;
    bool FinalStopDue() const;
    int Kind() const { return m_setup.Options.Drill; }
    FullHands Hands() const { return static_cast<FullHands>(std::clamp(m_setup.Options.Hands, 0, 2)); }

    FullTableDrillSetup m_setup;
    RandomEngine& m_random;
    DrillFrameView& m_view;
    DrillFrame m_frame;
    DrillShoe m_shoe;
    DrillShoe m_second;
    bool m_usedUp = false;
    CountState m_count;
    std::array<FullSlot, kFullSlotCount> m_slots{};
    std::array<FullSlot, kFullSlotCount> m_secondSlots{};
    FullSlotPositions m_positions{};
    DrillSizeClass m_size;
    int m_width = 640;
    int m_height = 300;
    AnswerPad m_pad;
    PlacedAnswer m_answer;
    bool m_halfPointTags = false;
    int m_secondCountAsked = 0;
    int m_phase = 0;
    // Running counts of the two tables, unrounded.
    double m_firstTableCount = 0;
    double m_secondTableCount = 0;
    double m_shownTableCount = 0;
};

}  // namespace ovanta
