/*
 * Plays a recorded shuffle on numbered piles of card tokens and checks that the outcome is a
 * complete stack. StartShuffle fills the two start piles and calls RunShuffle, which sends the
 * record's steps in order through Run::Step. The step routines move tokens between the rows of the
 * PileModel, keep the sizes in line, and return false to end the run when a pile or size is out of
 * range. LastPile follows the target of the latest step, and the final check and Result read that
 * pile. A scratch slot in the record carries the inner steps of an expansion.
 */
#include "shuffle/ShuffleEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Rounding.h"

namespace ovanta {

namespace {
constexpr int kMaxCards = PileModel::kPositions - 1;
using R = ShuffleRecord;
}  // namespace

// Token k lands at index k, since index 0 of a row is not used. Whatever lies beyond the new size
// stays in the row but no longer counts.
bool PileModel::SetPile(int p, std::span<const std::int16_t> tokens) {
    if (!ValidPile(p) || tokens.size() > static_cast<std::size_t>(kMaxCards)) return false;
    auto& row = Piles[static_cast<std::size_t>(p + 1)];
    std::copy(tokens.begin(), tokens.end(), row.begin() + 1);
    PileSize[static_cast<std::size_t>(p + 1)] = static_cast<std::int16_t>(tokens.size());
    return true;
}

// The discards get the highest numbers: n = 52 with 20 played puts 1..32 in the unplayed pile and
// 33..52 in the played one.
bool PileModel::FillStartPiles(int n, int played) {
    if (n < 0 || n > kMaxCards || played < 0 || played > n) return false;
    auto& unplayed = Piles[static_cast<std::size_t>(kUnplayedPile + 1)];
    auto& discards = Piles[static_cast<std::size_t>(kPlayedPile + 1)];
    for (int k = 1; k <= n - played; ++k)
        unplayed[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
    for (int k = 1; k <= played; ++k)
        discards[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(n - played + k);
    PileSize[static_cast<std::size_t>(kUnplayedPile + 1)] = static_cast<std::int16_t>(n - played);
    PileSize[static_cast<std::size_t>(kPlayedPile + 1)] = static_cast<std::int16_t>(played);
    return true;
}

// The span starts at index 1, so its element 0 is position 1. It points into the pile itself and
// changes with the next run.
std::span<const std::int16_t> PileModel::Result() const {
    if (!ValidPile(LastPile)) return {};
    const auto& row = Piles[static_cast<std::size_t>(LastPile + 1)];
    return std::span<const std::int16_t>(row.data() + 1,
                                         static_cast<std::size_t>(std::clamp(Size(LastPile), 0, kMaxCards)));
}

int ShufflePrecision(const ShuffleSettings& settings) {
    if (settings.TableShuffleActive) return 0;
    return settings.PrecisionMode >= 0 && settings.PrecisionMode <= 2 ? settings.PrecisionMode : 0;
}

// Shifting a 64-bit value by 40 leaves 24 bits, which a float holds exactly. The result is
// therefore at least 0 and never rounds up to 1.
float ShuffleEngine::Rnd() {
    return static_cast<float>(m_random.Next() >> 40) * 0x1.0p-24f;
}

// Mode 2 takes the nominal amount and draws no random number. For nominal 26 and pm 3, mode 0
// gives 23 + 0..6, so 23 to 29, and mode 1 gives 23 + 0..12, so 23 to 35. Mode 1 with pm 0 adds 0
// to 2. The varied result is at least 1.
int ShuffleEngine::VaryAmount(float nominal, float pm, const ShuffleSettings& settings) {
    const int precision = ShufflePrecision(settings);
    if (precision == 2) return nominal == 0 ? 1 : RoundToInt(nominal);
    float v = 0;
    if (precision == 1 && pm == 0)
        v = nominal + static_cast<float>(RoundToInt(Rnd() * 2.0f));
    else
        v = nominal - pm + static_cast<float>(RoundToInt(pm * Rnd() * (precision == 1 ? 4.0f : 2.0f)));
    return v < 1 ? 1 : RoundToInt(v);
}

// One run: the routines return false on any out-of-range pile or size, which ends the run.
struct ShuffleEngine::Run {
    ShuffleEngine& e;
    ShuffleRecord& sh;
    PileModel& pm;
    ShuffleSettings& st;
    std::array<std::int16_t, PileModel::kPositions> second{};  // work copy of a riffle's target

    // Pile p is stored in row p + 1. Nothing is checked here, so a routine must test Valid(p)
    // first.
    std::int16_t* Row(int p) { return pm.Piles[static_cast<std::size_t>(p + 1)].data(); }
    int Size(int p) const { return pm.Size(p); }
    bool SetSize(int p, int n) {
        if (n < 0 || n > kMaxCards) return false;
        pm.PileSize[static_cast<std::size_t>(p + 1)] = static_cast<std::int16_t>(n);
        return true;
    }
    static bool Valid(int p) { return PileModel::ValidPile(p); }

    // Blank steps and steps with target 0 leave LastPile alone. Scratch steps have type 'X', so
    // the inner steps of an expansion move it too.
    void SetLast(int x) {
        const char t = sh.Type(x);
        if (R::At(sh.ToPile, x) != 0 && t != ' ' && t != '\0') pm.LastPile = R::At(sh.ToPile, x);
    }
    // Riffle, Top, Bottom and Plug take the hand when the stored step before kept its grab.
    int SourceOf(int x) const {
        // The scratch step is left out because the slot numbered before it is not the step that
        // ran before it.
        if (x != R::kScratchStep && x > 1 && R::At(sh.KeepGrab, x - 1) != 0) return PileModel::kHandPile;
        return R::At(sh.FromPile, x);
    }
    int Vary(double nominal, int plusMinus) {
        return e.VaryAmount(static_cast<float>(nominal), static_cast<float>(plusMinus), st);
    }
    // The grab and plug limit: past the pile's size it stops four short; never more than the pile.
    static int Limit(int a, int size) {
        // With 52 cards, a request for 60 becomes 48. With 3 cards, a request for 10 becomes -1,
        // then 1. An empty pile ends at 0 through the last min.
        if (a > size) a = size - 4;
        if (a < 0) a = 1;
        return std::min(a, size);
    }
    void CopyOut(int p, int count) { std::copy_n(Row(p) + 1, count, e.m_buffer.begin() + 1); }

    // Moves the top cards of one pile to another. The grabbed cards replace what the target held;
    // they are not added to it.
    bool Grab(int x) {
        SetLast(x);
        const int from = R::At(sh.FromPile, x);
        // A kept grab goes to the hand pile, where SourceOf lets the next step find it.
        const int to = R::At(sh.KeepGrab, x) != 0 ? PileModel::kHandPile : R::At(sh.ToPile, x);
        if (!Valid(from) || !Valid(to)) return false;
        const int size = Size(from);
        double nominal = R::At(sh.Amount, x);
        // Without ByCards the amount is a percentage of the pile: 50 of 52 cards is 26.
        if (R::At(sh.ByCards, x) == 0) nominal = RoundToInt(nominal * size / 100.0);
        const int a = Limit(Vary(nominal, R::At(sh.PlusMinus, x)), size);
        pm.StepAmounts[static_cast<std::size_t>(x)] = static_cast<std::int16_t>(a);
        CopyOut(from, a);
        std::int16_t* f = Row(from);
        // Closes the gap on top. A forward copy works on these overlapping ranges because the
        // cards move to lower indexes.
        std::copy(f + 1 + a, f + 1 + size, f + 1);
        if (!SetSize(from, size - a)) return false;
        std::copy_n(e.m_buffer.begin() + 1, a, Row(to) + 1);
        return SetSize(to, a);
    }

    // Picks how many cards fall at once. With 80, 17 and 3 and a weight of 1 in mode 0, a draw
    // below 80 drops 1 card, below 97 drops 2, and below 100 drops 3. Mode 1 doubles the range to
    // 200, so about half the draws drop 4. A weight above 1 also stretches the range, which makes
    // larger drops likelier.
    int DropCount(float w, const std::array<int, 3>& p) {
        const int precision = ShufflePrecision(st);
        if (precision == 2) return 1;
        const float r = e.Rnd() * w * (precision == 1 ? 200.0f : 100.0f);
        if (r < static_cast<float>(p[0])) return 1;
        if (r < static_cast<float>(p[0] + p[1])) return 2;
        if (r < static_cast<float>(p[0] + p[1] + p[2])) return 3;
        return 4;
    }

    // Merges the source into the target by dropping from both in turn, and leaves the source
    // empty. dropStep is separate from x because an expansion riffles through the scratch slot but
    // uses the drop percentages of its own step.
    bool Riffle(int x, int dropStep) {
        SetLast(x);
        const int from = SourceOf(x);
        const int to = R::At(sh.ToPile, x);
        if (!Valid(from) || !Valid(to)) return false;
        int a = Size(from);
        int b = Size(to);
        if (a + b > kMaxCards) return false;
        std::array<int, 3> p{sh.Drop(dropStep, 1), sh.Drop(dropStep, 2), sh.Drop(dropStep, 3)};
        if (p[0] == 0 && p[1] == 0 && p[2] == 0 && sh.Drop(dropStep, 4) == 0) p = {80, 17, 3};
        float wA = 1, wB = 1;
        if (st.MatchUnevenGrabs) {
            // The larger packet gets the larger weight so that both run out closer together: 32
            // cards against 16 give about 1.41.
            if (a > b && b > 0) wA = std::sqrt(static_cast<float>(a) / static_cast<float>(b));
            if (b > a && a > 0) wB = std::sqrt(static_cast<float>(b) / static_cast<float>(a));
        }
        const int total = a + b;
        // Both packets are copied away first, because the merged cards are written over the
        // target's row.
        CopyOut(from, a);
        std::copy_n(Row(to) + 1, b, second.begin() + 1);
        std::int16_t* out = Row(to);
        int w = 1, ia = 1, ib = 1;
        bool firstRound = true;
        // When the target packet is larger, the source misses the first round, so the target's
        // cards come out on top. With equal packets the source starts.
        const bool largerSecond = b > a;
        while (a + b >= 1) {
            if (a >= 1 && !(firstRound && largerSecond)) {
                // The last drop of a packet takes no more than is left in it.
                const int n = std::min(DropCount(wA, p), a);
                for (int i = 0; i < n; ++i)
                    out[w++] = e.m_buffer[static_cast<std::size_t>(ia++)];
                a -= n;
            }
            firstRound = false;
            if (b >= 1) {
                const int n = std::min(DropCount(wB, p), b);
                for (int i = 0; i < n; ++i)
                    out[w++] = second[static_cast<std::size_t>(ib++)];
                b -= n;
            }
        }
        return SetSize(to, total) && SetSize(from, 0);
    }

    bool PostPlug(int p) {
        // Once the full stack is back in one pile, its tokens are renumbered 1..n in their present
        // order, so what follows is measured from here. The flag belongs to the caller's settings
        // and is cleared, which makes this happen once. The result is true in either case so the
        // call can end a chain of size updates.
        if (st.PostPlugFlag && Size(p) == R::At(sh.Amount, 1) * 52) {
            st.PostPlugFlag = false;
            std::int16_t* row = Row(p);
            for (int k = 1; k <= Size(p); ++k)
                row[k] = static_cast<std::int16_t>(k);
        }
        return true;
    }

    bool Top(int x) {
        SetLast(x);
        const int from = SourceOf(x);
        const int to = R::At(sh.ToPile, x);
        if (!Valid(from) || !Valid(to)) return false;
        const int m = std::max(Size(from), 0);
        const int size = Size(to);
        if (size + m > kMaxCards) return false;
        CopyOut(from, m);
        std::int16_t* t = Row(to);
        // Copied from the back, because the target's cards move to higher indexes within the same
        // row and a forward copy could overwrite cards not yet moved.
        std::copy_backward(t + 1, t + 1 + size, t + 1 + size + m);
        std::copy_n(e.m_buffer.begin() + 1, m, t + 1);
        // Size(from) is read again after the target's size is set. For two different piles the
        // difference is 0.
        return SetSize(to, size + m) && SetSize(from, Size(from) - m) && PostPlug(to);
    }

    bool Bottom(int x) {
        SetLast(x);
        const int from = SourceOf(x);
        const int to = R::At(sh.ToPile, x);
        if (!Valid(from) || !Valid(to)) return false;
        const int m = Size(from);
        const int size = Size(to);
        if (size + m > kMaxCards) return false;
        CopyOut(from, m);
        std::copy_n(e.m_buffer.begin() + 1, m, Row(to) + 1 + size);
        return SetSize(to, size + m) && SetSize(from, 0) && PostPlug(to);
    }

    // Inserts the whole source below the top cards of the target. With 100 cards and an unvaried
    // 50 per cent, positions 1..50 stay and the plugged cards begin at 51.
    bool Plug(int x) {
        SetLast(x);
        const int from = SourceOf(x);
        const int to = R::At(sh.ToPile, x);
        if (!Valid(from) || !Valid(to)) return false;
        const int size = Size(to);
        const int m = Size(from);
        if (size + m > kMaxCards) return false;
        double nominal = R::At(sh.Amount, x);
        if (R::At(sh.ByCards, x) == 0) nominal = RoundToInt(nominal * size / 100.0);
        const int depth = Limit(Vary(nominal, R::At(sh.PlusMinus, x)), size);
        pm.StepAmounts[static_cast<std::size_t>(x)] = static_cast<std::int16_t>(depth);
        CopyOut(from, m);
        std::int16_t* t = Row(to);
        std::copy_backward(t + 1 + depth, t + 1 + size, t + 1 + size + m);
        std::copy_n(e.m_buffer.begin() + 1, m, t + 1 + depth);
        return SetSize(to, size + m) && SetSize(from, 0) && PostPlug(to);
    }

    // Lays the pile out again within its own row, packet by packet, keeping the order inside a
    // packet. Ten cards in unvaried packets of 3 end as 10, 7 8 9, 4 5 6, 1 2 3.
    bool Strip(int x) {
        SetLast(x);
        const int from = R::At(sh.FromPile, x);
        if (!Valid(from)) return false;
        const int n = Size(from);
        CopyOut(from, n);
        std::int16_t* out = Row(from);
        // Packets are laid one on another, so the first ends at the bottom.
        int lo = 1, hi = n, pos = n;
        const auto packet = [&](int amount) {
            // At least one card, so the loop advances, and at most the cards still between lo and
            // hi.
            return std::min(std::max(Vary(amount, R::At(sh.PlusMinus, x)), 1), hi - lo + 1);
        };
        const auto lay = [&](int first, int count) {
            std::copy_n(e.m_buffer.begin() + first, count, out + pos - count + 1);
            pos -= count;
        };
        // For a strip, ByCards does not mean a unit: nonzero takes packets from top and bottom in
        // turn, sized by Amount and Amount2.
        const bool topAndBottom = R::At(sh.ByCards, x) != 0;
        while (lo <= hi) {
            const int m = packet(R::At(sh.Amount, x));
            lay(lo, m);
            lo += m;
            if (topAndBottom && lo <= hi) {
                const int m2 = packet(R::At(sh.Amount2, x));
                lay(hi - m2 + 1, m2);
                hi -= m2;
            }
        }
        return true;
    }

    // Slot 78 holds each inner step of an expansion.
    void Inner(int from, int to) {
        constexpr int x = R::kScratchStep;
        sh.SetType(x, 'X');
        // KeepGrab is cleared so that an inner grab goes to its target and not to the hand pile.
        R::At(sh.KeepGrab, x) = 0;
        R::At(sh.FromPile, x) = static_cast<std::int16_t>(from);
        R::At(sh.ToPile, x) = static_cast<std::int16_t>(to);
    }
    bool InnerGrab(int from, int byCards, int amount, int to, int plusMinus) {
        Inner(from, to);
        constexpr int x = R::kScratchStep;
        R::At(sh.ByCards, x) = static_cast<std::int16_t>(byCards);
        R::At(sh.Amount, x) = static_cast<std::int16_t>(std::clamp(amount, -32768, 32767));
        R::At(sh.PlusMinus, x) = static_cast<std::int16_t>(plusMinus);
        return Grab(x);
    }

    // Breaks the source pile a into two halves, riffles grabs from them in pairs, and gathers the
    // results on the pile of the first round. The second half goes to pile ToPile - 1, and grabs
    // use new piles from ToPile upward, so those piles must be free. For '&', the last round
    // riffles the rest of b into the rest of a. For 'L', each round after the first riffles cards
    // from the growing result with cards from one half.
    bool Expand(int s) {
        const bool ladder = sh.Type(s) == 'L';
        const int a = R::At(sh.FromPile, s);
        const int b = R::At(sh.ToPile, s) - 1;
        int next = R::At(sh.ToPile, s);
        const int pairs = std::abs(R::At(sh.GrabPairs, s));
        // Zero pairs would make the grab sizes below divide by zero.
        if (pairs == 0) return false;
        const int topFirst = R::At(sh.GrabPairs, s) <= 0 ? 1 : 0;
        // In a ladder, round 1 uses a grab from each half; the other pairs - 1 grabs of each half
        // need a round apiece, which makes 2 * pairs - 1.
        const int rounds = ladder ? 2 * pairs - 1 : pairs;
        constexpr int x = R::kScratchStep;

        if (!InnerGrab(a, 0, 50, b, R::At(sh.Amount2, s))) return false;
        // For example, halves of 26 with 3 pairs give grabs of 9, and the last one is left with 8.
        int remA = Size(a), grabA = RoundToInt(static_cast<double>(remA) / pairs);
        int remB = Size(b), grabB = RoundToInt(static_cast<double>(remB) / pairs);
        int result = 0;
        for (int c = 1; c <= rounds; ++c) {
            int p1 = 0;
            if (ladder || c < rounds) {
                if (!InnerGrab(ladder && c > 1 ? result : a, 1, grabA, next, R::At(sh.GrabPlusMinus, s)))
                    return false;
                p1 = next++;
                // The sign of GrabPairs decides which half feeds the even ladder rounds: a when
                // positive, otherwise b. The odd rounds after the first use the other half.
                const int q = ladder && c > 1 && c % 2 == topFirst ? a : b;
                // The last two ladder rounds riffle in the whole remaining pile, so no cards stay
                // behind through rounding or variation.
                if (ladder && c >= rounds - 1) {
                    Inner(q, p1);
                } else {
                    if (!InnerGrab(q, 1, grabB, next, R::At(sh.GrabPlusMinus, s))) return false;
                    Inner(next++, p1);
                    R::At(sh.Amount, x) = R::At(sh.Amount, s);
                    R::At(sh.PlusMinus, x) = R::At(sh.PlusMinus, s);
                }
                if (!Riffle(x, s)) return false;
            } else {
                Inner(b, a);
                if (!Riffle(x, s)) return false;
                p1 = a;
            }
            if (c == 1) {
                result = p1;
            } else {
                // Later rounds are laid on top of the first round's pile, which collects the whole
                // result.
                Inner(p1, result);
                if (!Top(x)) return false;
            }
            if (ladder && c > 1) {
                if (c % 2 == 1) {
                    if (c >= rounds - 2)
                        grabA = remA - grabA;
                    else
                        remA -= grabA;
                } else {
                    if (c >= rounds - 2)
                        grabB = remB - grabB;
                    else
                        remB -= grabB;
                }
            } else if (c == rounds - 1) {
                grabB = remB - grabB;
                grabA = remA - grabA;
            } else {
                remB -= grabB;
                remA -= grabA;
            }
        }
        return true;
    }

    bool Step(int s) {
        // An expansion first marks its own target here; its inner steps then move LastPile on to
        // where the cards really end.
        SetLast(s);
        switch (sh.Type(s)) {
            case 'G':
                return Grab(s);
            case 'R':
                return Riffle(s, s);
            case 'T':
                return Top(s);
            case 'B':
                return Bottom(s);
            case 'P':
                return Plug(s);
            case 'S':
                return Strip(s);
            case '&':
            case 'L':
                return Expand(s);
            // Other types, blank slots among them, succeed without touching the piles.
            default:
                return true;
        }
    }
};

// Needs piles that are already filled. A failed run leaves the piles, the scratch slot and the
// settings as the steps so far made them.
bool ShuffleEngine::RunShuffle(ShuffleRecord& shuffle, PileModel& piles, ShuffleSettings& settings) {
    if (settings.DecksInPlay < 1 || settings.DecksInPlay > 8) return false;
    Run run{*this, shuffle, piles, settings};
    for (int s = R::kFirstStep; s <= R::kLastStep; ++s)
        if (!run.Step(s)) return false;
    // The final pile must hold exactly the n tokens, each once.
    const int n = settings.DecksInPlay * 52;
    if (!PileModel::ValidPile(piles.LastPile) || piles.Size(piles.LastPile) != n) return false;
    std::fill_n(m_seen.begin(), n + 1, false);
    for (int k = 1; k <= n; ++k) {
        const int t = piles.Token(piles.LastPile, k);
        // n tokens, each within 1..n and none repeated, can leave no card out, so missing cards
        // need no separate test.
        if (t < 1 || t > n || m_seen[static_cast<std::size_t>(t)]) return false;
        m_seen[static_cast<std::size_t>(t)] = true;
    }
    return true;
}

// Step 1 holds the number of decks in Amount and the percentage already played in Amount2: 2 decks
// at 25 give 104 cards, 26 of them played. RunShuffle checks the result against DecksInPlay, so
// that setting has to name the same number of decks.
bool ShuffleEngine::StartShuffle(ShuffleRecord& shuffle, PileModel& piles, ShuffleSettings& settings) {
    const int decks = R::At(shuffle.Amount, 1);
    if (decks < 1 || decks > 8) return false;
    const int n = decks * 52;
    const int played = RoundToInt(R::At(shuffle.Amount2, 1) * static_cast<double>(n) / 100.0);
    // FillStartPiles sets two sizes only, so the others are cleared first, or cards of an earlier
    // run would still count.
    piles.ClearSizes();
    if (!piles.FillStartPiles(n, played)) return false;
    return RunShuffle(shuffle, piles, settings);
}

}  // namespace ovanta
