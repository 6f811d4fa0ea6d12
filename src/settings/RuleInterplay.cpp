/*
 * Carries one rule box's change through to the boxes that depend on it. RuleBoxChanged and
 * SetRuleBox start a Run at depth 1; its switch holds the consequences of each box, and a
 * consequence that flips another box starts a nested Run on the same board. Later steps of a case
 * therefore see what the earlier ones and their nested runs left behind, so their order matters.
 * Ticks that a game displaced are not remembered, so leaving the game does not bring them back.
 */
#include "settings/RuleInterplay.h"

#include <algorithm>
#include <initializer_list>

namespace ovanta {
namespace {

class Run {
  public:
    Run(RuleBoard& board, int depth) : b_(board), depth_(depth) {
        b_.DeepestRun = std::max(b_.DeepestRun, depth_);
    }

    void Tick(std::initializer_list<int> ns) { Set(ns, true); }
    void Untick(std::initializer_list<int> ns) { Set(ns, false); }
    void Enable(std::initializer_list<int> ns, bool on) {
        for (int n : ns)
            b_.Enabled[n] = on;
    }
    bool IsTicked(int n) const { return b_.Ticked[n]; }
    // Writes entries 9, 22, 35 and so on up to 412, 32 in all, replacing whatever mark each one
    // held.
    void MarkTens(std::int16_t mark) {
        for (std::size_t p = 9; p < b_.DeckEdits.size(); p += 13)
            b_.DeckEdits[p] = mark;
    }

    void Changed(int n, bool ticked);

  private:
    // The value is written before the nested run, and a box already at that value is skipped;
    // together these end the cascades. Ticking 23 unticks 17 and then 18, and 18's own attempt to
    // untick 17 finds it off and stops there.
    void Set(std::initializer_list<int> ns, bool on) {
        for (int n : ns) {
            if (b_.Ticked[n] == on) continue;
            b_.Ticked[n] = on;
            Run nested(b_, depth_ + 1);
            nested.Changed(n, on);
        }
    }

    RuleBoard& b_;
    int depth_;
};

void Run::Changed(int n, bool t) {
    switch (n) {
        case 1:
            if (t) Untick({78});
            break;
        case 2:
            if (t) Untick({16, 34});
            break;
        case 3:
            // Box 4 needs 3 or 79, and those two exclude each other. Ticking 3 while 79 is on
            // unticks 79, whose rule sees 3 already ticked and so leaves 4 alone.
            if (t)
                Untick({79});
            else if (!IsTicked(79))
                Untick({4});
            break;
        case 4:
            if (t && !IsTicked(79)) Tick({3});
            break;
        case 11:
            if (t) {
                // The ten other specialty games. Each game's case clears the other ten, so ticking
                // one leaves it the only one on.
                Untick({64, 94, 96, 97, 55, 39, 38, 54, 14, 56});
                Enable({76}, true);
                Untick({7});
            } else {
                Enable({76}, false);
            }
            break;
        case 14:
            if (t) {
                Untick({64, 94, 96, 97, 38, 11, 56, 55, 39, 54});
                Tick({9});
                Tick({53});
                // Ticking 53 clears 30 only if 53 was off before; this covers the case where it
                // was already on.
                Untick({30});
                b_.PeekDownCard = false;
                Untick({20, 25});
            } else {
                Untick({9, 53, 30});
            }
            break;
        case 15:
            if (t) Tick({50});
            break;
        case 16:
            if (t) Untick({2, 34});
            break;
        case 17:
            if (t) {
                Tick({18});
                Untick({34});
                Untick({23});
            }
            break;
        case 18:
            // 17 cannot stand without 18, and 23 excludes both.
            if (t)
                Untick({23});
            else
                Untick({17});
            break;
        case 20:
            if (t && IsTicked(14)) Untick({20});
            if (!t) Untick({25});
            break;
        case 22:
        case 24:
        case 36:
            // 33 stands for all three boxes together: ticking it ticks them, losing one of them
            // clears it, and unticking it leaves them as they are.
            if (!t) Untick({33});
            break;
        case 23:
            if (t) Untick({17, 18});
            break;
        case 25:
            if (t) {
                // With 14 on, neither 20 nor 25 can stay: 25 is cleared here, then the tick of 20
                // below is undone by 20's own rule. From RuleBoxChanged that reaches depth 3.
                if (IsTicked(14)) Untick({25});
                Tick({20});
            }
            break;
        case 30:
            if (t) Untick({53});
            break;
        case 31:
            if (t) Untick({32, 43, 55});
            break;
        case 32:
            if (t) Untick({31, 43, 55});
            break;
        case 33:
            if (t) Tick({22, 24, 36});
            break;
        case 34:
            if (t) Untick({2, 16, 17});
            break;
        case 38:
            if (t) {
                Untick({64, 94, 96, 97, 14, 11, 54, 56});
                b_.TournamentChoice = 2;
                Untick({55, 39});
                Enable({65, 66, 67}, true);
            } else {
                Enable({65, 66, 67}, false);
            }
            break;
        case 39:
            if (t) {
                Untick({64, 94, 96, 97, 56, 11, 55, 38, 54, 14});
                Enable({84}, true);
            } else {
                Enable({84}, false);
            }
            break;
        case 43:
            if (t) Untick({32, 31, 55});
            break;
        case 50:
            if (!t) Untick({15});
            break;
        case 53:
            if (t) Untick({30});
            break;
        case 54:
            if (t) Untick({94, 64, 96, 97, 11, 55, 39, 38, 56, 14});
            break;
        case 55:
            if (t) {
                Untick({64, 94, 96, 97, 56, 11, 39, 38, 54, 14});
                Untick({32, 43, 31});
            }
            break;
        case 56:
            if (t) Untick({64, 94, 96, 97, 11, 55, 39, 38, 54, 14});
            break;
        case 64:
            if (t) Untick({39, 55, 94, 96, 38, 97, 14, 11, 54, 56});
            break;
        case 65:
            if (t) Untick({66, 67});
            break;
        case 66:
            if (t) Untick({65, 67});
            break;
        case 67:
            if (t) Untick({65, 66});
            break;
        case 78:
            if (t) Untick({1});
            break;
        case 79:
            if (t)
                Untick({3});
            else if (!IsTicked(3))
                Untick({4});
            break;
        case 94:
            if (t) {
                // Must precede the ticks, because the games being left clear boxes this one needs:
                // unticking 14 clears 53, and unticking 96 clears 89, 4, 15, 92, 13 and 50.
                Untick({39, 55, 64, 96, 38, 97, 14, 11, 54, 56});
                Tick({93, 92, 91, 90, 89, 6, 0, 3});
                Untick({79});
                Tick({4, 13, 15, 61, 22, 24, 36, 1, 2, 53, 50});
                Untick({96});
                b_.Decks = 1;  // the dialog applies the penetration limits after the change
            } else {
                // Boxes 0, 1, 3, 6, 22, 24 and 36 stay ticked, and Decks stays at 1.
                Untick({93, 92, 91, 90, 89, 4, 13, 15, 61, 2, 53, 50});
            }
            break;
        case 96:
            if (t) {
                Untick({39, 55, 64, 94, 38, 97, 14, 11, 54, 56});
                Tick({22, 6, 89, 24, 36, 1, 2, 0, 3});
                Untick({79});
                Tick({4, 92, 15, 95, 13, 50});
                Untick({94});
                MarkTens(-1);
            } else {
                Untick({89, 4, 15, 95, 92, 13, 50});
                MarkTens(0);
            }
            break;
        case 97:
            if (t) Untick({64, 94, 96, 56, 11, 55, 39, 38, 54, 14});
            break;
        default:
            break;
    }
}

}  // namespace

// Ticked[n] must already hold the new value, since nested rules read it back through IsTicked.
void RuleBoxChanged(RuleBoard& board, int n, bool ticked) {
    if (n < 0 || n >= 100) return;
    Run run(board, 1);
    run.Changed(n, ticked);
}

void SetRuleBox(RuleBoard& board, int n, bool ticked) {
    if (n < 0 || n >= 100 || board.Ticked[n] == ticked) return;
    board.Ticked[n] = ticked;
    RuleBoxChanged(board, n, ticked);
}

// Derives the enabled flags from Ticked without running any rule. A new board has every box
// enabled, so ticks filled in directly need this call to grey the sub-options.
void ApplySubOptionStates(RuleBoard& board) {
    for (int n : {65, 66, 67})
        board.Enabled[n] = board.Ticked[38];
    board.Enabled[84] = board.Ticked[39];
    board.Enabled[76] = board.Ticked[11];
}

}  // namespace ovanta
