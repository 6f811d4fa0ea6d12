/*
 * Plays one round of the flash card drill, from a listed situation to the judging of the answer.
 * ComposeSituation deals cards that fit the situation, AskFlashIndex finds the index that matters
 * for them, and FlashCountShown derives the count to display. FlashCorrectPlay then asks the
 * decision engine at that count. The engine's trace is the shared state: each question goes
 * through it, and ChargeFlashError needs a trace that holds both the user's step and the engine's.
 * Key and drag input is translated into the same answer numbers.
 */
#include "drills/FlashRound.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/NumberParse.h"
#include "base/Rounding.h"

namespace ovanta {

namespace {

// Markers that can appear in TraceIndex in place of a real index. All three lie outside -50 to 50,
// so any that is left over is caught by the range check in AskFlashIndex.
constexpr std::int16_t kNever = 32000;
constexpr std::int16_t kAlways = -32000;
constexpr std::int16_t kPartialMet = 1234;
// A composition that fails this often is given up (every listed situation composes long before).
constexpr int kComposeLimit = 10000;

// With Rnd() in 0 up to but not including 1, Int(n * Rnd()) gives 0 to n - 1.
int Int(double x) {
    return static_cast<int>(std::floor(x));
}

// Again means another draw with the same first card may work; Failed makes ComposeFlashCards give
// up, so that its caller can pick a new first card.
enum class Try { Again, Done, Failed };

// Adds cards to the first one until the sum, aces as 1, meets total. CardCount is the index of the
// card being drawn, so on success it is also the number of player cards. With total 16 and two
// cards, a first 9 forces a 7 and is done; a first 4 forces a 12, which is no card, and fails.
Try OneTry(FlashHand& hand, int total, int maxCards, RandomEngine& random) {
    int s = hand.Values[1];
    hand.CardCount = 2;
    while (hand.CardCount <= maxCards) {
        int card = 0;
        // The last card allowed is not drawn but set to whatever is still needed.
        if (hand.CardCount == maxCards) {
            card = total - s;
        } else if (maxCards == 5) {
            // Draws 0 to 12 and folds 11 and 12 onto 2 and 3, which makes those two twice as
            // likely and favours longer hands. A 0 is rejected below.
            card = Int(13 * random.Rnd());
            if (card == 11) card = 2;
            if (card == 12) card = 3;
        } else {
            card = Int(10 * random.Rnd());
        }
        hand.Values[static_cast<std::size_t>(hand.CardCount)] = card;
        s += card;
        if (s == 21) return Try::Again;
        // An ace with a ten is a blackjack, which leaves nothing to decide.
        if ((hand.Values[1] == 1 || hand.Values[2] == 1) && s == 11 && hand.CardCount == 2) return Try::Again;
        if (card < 1 || s > total) return Try::Again;
        if (s == total) break;
        ++hand.CardCount;
    }
    const int last = hand.Values[static_cast<std::size_t>(std::min(hand.CardCount, 5))];
    return last <= 10 && s == total ? Try::Done : Try::Failed;
}

PlayQuestion BaseQuestion(const FlashHand& hand) {
    PlayQuestion q;
    q.Total = static_cast<std::int16_t>(hand.Total);
    q.HardTotal = static_cast<std::int16_t>(hand.HardTotal);
    q.UpCard = static_cast<std::int16_t>(hand.Values[0]);
    q.Card1 = static_cast<std::int16_t>(hand.Values[1]);
    q.Card2 = static_cast<std::int16_t>(hand.Values[2]);
    q.CardCount = static_cast<std::int16_t>(hand.CardCount);
    q.PairCardNumbers = {static_cast<std::int16_t>(hand.Numbers[1]),
                         static_cast<std::int16_t>(hand.Numbers[2])};
    return q;
}

// The question is taken by value, so a caller can change a few fields and ask again. Besides the
// returned play, callers depend on what the call leaves in e.Trace.
int Ask(PlayQuestion q, FlashEngine& e) {
    return DecidePlay(q, e.Strategy, e.Count, e.Table, e.Player, e.Trace);
}

// The insurance index is held in tenths: 30 becomes 3, and 25 becomes 2 because halves go to the
// even number.
int InsuranceAsIndex(const FlashEngine& e) {
    return static_cast<int>(RoundHalfEven(e.Strategy.InsuranceIndex / 10.0));
}

}  // namespace

// Values[1] must already be set and is kept across the tries. After a false return the hand holds
// a failed try and must not be used.
bool ComposeFlashCards(FlashHand& hand, int total, int maxCards, RandomEngine& random) {
    maxCards = std::clamp(maxCards, 2, 5);
    for (int tries = 0; tries < 300; ++tries) {
        std::fill(hand.Values.begin() + 2, hand.Values.end(), 0);
        const Try t = OneTry(hand, total, maxCards, random);
        if (t == Try::Done) return true;
        if (t == Try::Failed) return false;
    }
    return false;
}

// Works on a copy in which aces count 11, so Values keeps them as 1. The dealer's card at index 0
// gets a number but is left out of the totals.
void NumberFlashCards(FlashHand& hand, RandomEngine& random) {
    std::array<int, 6> held = hand.Values;
    hand.Total = 0;
    for (int i = 0; i <= hand.CardCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        hand.Numbers[k] = Int(4 * random.Rnd()) * 13 + hand.Values[k];
        if (held[k] == 1) held[k] = 11;
        // Faces only in the first suit: its ten may be a ten, jack, queen or king.
        if (hand.Numbers[k] == 10) hand.Numbers[k] = 10 + Int(4 * random.Rnd());
        if (i >= 1) hand.Total += held[k];
    }
    // Two cards with the same number would be one physical card, so the first moves to the next
    // suit: 21 and 21 become 34 and 21. Below 40 the result stays within 52.
    if (hand.Numbers[1] == hand.Numbers[2] && hand.Numbers[1] < 40) hand.Numbers[1] += 13;
    hand.HardTotal = hand.Total;
    // Each ace may take 10 off either total. Ace and 7 end as 18 and 8, a soft hand; ace, 5 and 10
    // end as 16 and 16, a hard one. Two aces give 12 and 2.
    for (int i = 1; i <= hand.CardCount; ++i) {
        if (held[static_cast<std::size_t>(i)] != 11) continue;
        if (hand.Total > 21) hand.Total -= 10;
        if (hand.HardTotal > 11) hand.HardTotal -= 10;
    }
    for (int i = hand.CardCount + 1; i < 6; ++i)
        hand.Numbers[static_cast<std::size_t>(i)] = 0;
}

std::optional<FlashHand> ComposeSituation(const FlashSituation& situation, const FlashDrillOptions& o,
                                          RandomEngine& random) {
    // Indexed by FlashKind, since the list numbers its situations differently from the boxes.
    static constexpr std::array<int, 6> kBoxOfKind = {kBoxHardHitStand, kBoxSplits,     kBoxSoftHitStand,
                                                      kBoxHardDouble,   kBoxSoftDouble, kBoxSurrender};
    const int kind = std::clamp<int>(situation.Kind, 0, 5);
    if (!o.Situations[static_cast<std::size_t>(kBoxOfKind[static_cast<std::size_t>(kind)])])
        return std::nullopt;
    const int row = std::clamp(situation.Code / 256, 0, 9);
    const int h = situation.Code % 256;
    const int maxCards = std::clamp(o.Cards, 0, 3) + 2;
    FlashHand hand;
    hand.Situation = situation;
    // Undoes the row numbering of the list: row 9 is the ace, row 8 a ten.
    hand.Values[0] = row == 9 ? 1 : row + 2;
    bool composed = false;
    // Each attempt starts from a new first card, because some first cards can never reach the
    // total. A 10 cannot begin a hard 9, for example.
    for (int attempt = 0; attempt < kComposeLimit && !composed; ++attempt) {
        std::fill(hand.Values.begin() + 1, hand.Values.end(), 0);
        hand.CardCount = 2;
        switch (kind) {
            case kFlashHardHitStand:
                hand.Values[1] = Int(9 * random.Rnd()) + 2;
                composed = ComposeFlashCards(hand, h, maxCards, random);
                break;
            case kFlashHardDouble:
            case kFlashSurrender:
                hand.Values[1] = Int(9 * random.Rnd()) + 2;
                // An ace would make the hand soft: 9 and ace add up to 10 here but play as 20.
                composed =
                    ComposeFlashCards(hand, h, 2, random) && hand.Values[1] != 1 && hand.Values[2] != 1;
                break;
            case kFlashSplit:
                // Hand code 11 stands for a pair of aces, whose value is 1.
                hand.Values[1] = hand.Values[2] = h == 11 ? 1 : h;
                composed = true;
                break;
            default: {
                hand.Values[1] = 1;
                // The code is what lies beside the ace, so 7 asks for a total of 8 with the ace as
                // 1, a soft 18. Soft doubles are held to two cards.
                composed = ComposeFlashCards(hand, h + 1, kind == kFlashSoftDouble ? 2 : maxCards, random);
                // Keeps the ace from being the first card every time.
                if (composed && random.Rnd() > 0.5) std::swap(hand.Values[1], hand.Values[2]);
                break;
            }
        }
    }
    // Running out of attempts looks the same to the caller as a box that is not checked.
    if (!composed) return std::nullopt;
    NumberFlashCards(hand, random);
    return hand;
}

FlashAllowed AllowedActions(const FlashDrillOptions& o) {
    return {o.Situations[kBoxHardDouble], o.Situations[kBoxSoftDouble], o.Situations[kBoxSplits],
            o.Situations[kBoxSurrender]};
}

// Asks the engine once and, when the trace holds a marker instead of an index, asks again with
// surrender switched off. What is still a marker may be replaced by the insurance index.
std::optional<FlashIndex> AskFlashIndex(const FlashHand& hand, const FlashDrillOptions& o,
                                        const FlashAllowed& a, int countShown, FlashEngine& e) {
    PlayQuestion q = BaseQuestion(hand);
    q.HardDoubleAllowed = a.HardDouble;
    q.SoftDoubleAllowed = a.SoftDouble;
    q.SplitAllowed = a.Split;
    q.SurrenderAllowed = a.Surrender && hand.CardCount <= 2;
    q.QuestionKind = static_cast<std::int16_t>(o.Situations[kBoxHardHitStand] ? 2 : 3);
    q.Count = static_cast<std::int16_t>(std::clamp(countShown, -32768, 32767));
    Ask(q, e);
    FlashIndex result;
    int index = e.Trace.TraceIndex;
    if (o.Gorilla) {
        // Gorilla mode repeats the question at a count of 99, and only a real index found by
        // either question sets GorillaPending.
        if (index == kNever || index == kPartialMet) {
            q.SurrenderAllowed = false;
            q.QuestionKind = 0;
            q.Count = 99;
            Ask(q, e);
            index = e.Trace.TraceIndex;
        }
        if (index == kAlways || index == kNever || index == kPartialMet) {
            index = InsuranceAsIndex(e);
        } else {
            result.GorillaPending = true;
        }
    } else {
        if (index == kPartialMet || index == kAlways) {
            q.SurrenderAllowed = false;
            q.QuestionKind = 2;
            Ask(q, e);
            index = e.Trace.TraceIndex;
        }
        // kPartialMet is not replaced here; at 1234 it falls to the range check below and becomes
        // 0.
        if (o.Count == kCountRandom && (index == kAlways || index == kNever)) index = InsuranceAsIndex(e);
    }
    // Exactly 50 and -50 still pass. An index of 32000 makes the index test draw another
    // situation, while the other Count choices go on with 0.
    if (index > 50 || index < -50) {
        if (o.Count == kCountIndexTest) return std::nullopt;
        index = 0;
    }
    result.Index = index;
    return result;
}

int FlashCountShown(const FlashDrillOptions& o, int index, int previous, RandomEngine& random) {
    switch (o.Count) {
        case kCountZero:
            return 0;
        case kCountSetTo:
            return std::clamp(o.SetCount, -kFlashSetLimit, kFlashSetLimit);
        case kCountRandom: {
            // Puts the count close to the index, where the decision turns. The distance is 0 to 3,
            // is redrawn as 0 to 4 about one time in five, and is negated about half the time:
            // index 3 with distance 2 shows 5 or 1.
            auto offset = static_cast<int>(RoundHalfEven(3 * random.Rnd()));
            if (random.Rnd() > 0.8) offset = static_cast<int>(RoundHalfEven(4 * random.Rnd()));
            if (random.Rnd() > 0.5) offset = -offset;
            return index + offset;
        }
        default:
            return previous;
    }
}

int FlashCorrectPlay(const FlashHand& hand, int answer, const FlashAllowed& a, int count, bool doubleAnyCards,
                     FlashEngine& e) {
    // Hit and stand share one step because they are decided in the same table. An answer outside 0
    // to 4 leaves step at -1 and the trace's earlier user step untouched.
    int step = -1;
    switch (answer) {
        case 0:
        case 1:
            step = kStepHardStand;
            break;
        case 2:
            step = kStepHardDouble;
            break;
        case 3:
            step = kStepSplit;
            break;
        case 4:
            step = kStepSurrender;
            break;
        default:
            break;
    }
    if (step >= 0 && hand.Soft()) {
        if (step == kStepHardStand) step = kStepSoftStand;
        if (step == kStepHardDouble) step = kStepSoftDouble;
    }
    // Must be set before Ask, so that the trace handed to the engine already names the user's
    // step; ChargeFlashError compares the two steps afterwards.
    if (step >= 0) e.Trace.TraceUserStep = static_cast<std::int16_t>(step);
    PlayQuestion q = BaseQuestion(hand);
    q.QuestionKind = 0;
    q.Count = static_cast<std::int16_t>(std::clamp(count, -32768, 32767));
    if (hand.CardCount <= 2) {
        q.HardDoubleAllowed = a.HardDouble;
        q.SoftDoubleAllowed = a.SoftDouble;
        q.SplitAllowed = a.Split;
        q.SurrenderAllowed = a.Surrender;
    } else {
        // A longer soft hand is described as an ace and the rest: ace, 3 and 4 total 18 and are
        // passed as 1 and 7. Split and surrender are not granted beyond two cards.
        q.Card1 = static_cast<std::int16_t>(hand.Soft() ? 1 : 0);
        q.Card2 = static_cast<std::int16_t>(hand.Soft() ? hand.Total - 11 : 0);
        q.HardDoubleAllowed = doubleAnyCards && a.HardDouble;
        q.SoftDoubleAllowed = doubleAnyCards && a.SoftDouble;
    }
    return Ask(q, e);
}

void FlashMissLog::Add(const FlashHand& hand, int count) {
    // Entries use 1 to 1000, so Position 0 means an empty log and index 0 is never written. After
    // 1000 the next entry goes to 1, while Used stays at 1000.
    if (Position >= kSize) Position = 0;
    ++Position;
    Used = std::max(Used, Position);
    const auto p = static_cast<std::size_t>(Position);
    // Packs three values in base 13: up card 10 with 9 and 7 gives 1690 + 117 + 7 = 1814. Further
    // player cards are not recorded.
    Situation[p] = static_cast<std::int16_t>(hand.Values[0] * 169 + hand.Values[1] * 13 + hand.Values[2]);
    Count[p] = static_cast<std::int16_t>(std::clamp(count, -32768, 32767));
}

int FlashTableOfStep(int step) {
    switch (step) {
        case kStepHardStand:
            return 0;
        case kStepHardDouble:
            return 1;
        case kStepSoftDouble:
            return 2;
        case kStepSplit:
            return 3;
        case kStepSoftStand:
            return 4;
        case kStepSurrender:
            return 5;
        default:
            return -1;
    }
}

bool ChargeFlashError(ErrorTablesRecord& tables, DecisionTrace trace, int answer, bool indexTest,
                      const std::array<bool, 6>& situations) {
    int step = trace.TraceStep;
    int column = trace.TraceColumn;
    if (!indexTest) {
        // When the user's step comes before the engine's, the error belongs to the table where the
        // user went wrong, not to the one the engine ended in.
        if (trace.TraceUserStep < step && answer != 10) {
            step = trace.TraceUserStep;
            column = trace.TraceUserColumn;
        }
    } else {
        static constexpr std::array<std::pair<int, int>, 6> kBoxSteps = {{{kBoxHardDouble, kStepHardDouble},
                                                                          {kBoxSoftDouble, kStepSoftDouble},
                                                                          {kBoxSplits, kStepSplit},
                                                                          {kBoxHardHitStand, kStepHardStand},
                                                                          {kBoxSoftHitStand, kStepSoftStand},
                                                                          {kBoxSurrender, kStepSurrender}}};
        // With several boxes checked, the last match in this order decides the table; the column
        // is still the engine's.
        for (const auto& [box, boxStep] : kBoxSteps)
            if (situations[static_cast<std::size_t>(box)]) step = boxStep;
    }
    const int table = FlashTableOfStep(step);
    if (column < 0 || column > 9 || table < 0 || trace.TraceRow < 0 || trace.TraceRow > 9) return false;
    // Drill errors start at table 6, the half that BuildFlashList reads for them. A split in row
    // 8, column 3 is charged to 600 + 300 + 80 + 3 = 983.
    auto& cell = tables.Tables[static_cast<std::size_t>((6 + table) * 100 + trace.TraceRow * 10 + column)];
    // The counter stops at 32000, and a full cell still counts as charged.
    if (cell < 32000) ++cell;
    return true;
}

// Text that is not a number, or a number that does not fit 32 bits once rounded, counts as a wrong
// answer.
bool TypedIndexRight(std::string_view text, int index) {
    const std::optional<double> value = ParseNumber<double>(text);
    if (!value) return false;
    const std::optional<std::int32_t> rounded = RoundTo32(*value);
    return rounded && *rounded == index;
}

// Returns a list because one key may be assigned to several actions. If slots 4 and 2 hold the
// same letter, the result is 2 and then 3, double before split.
std::vector<int> FlashKeyAnswers(char key, std::string_view keys) {
    // The cast matters because toupper is undefined for negative char values other than EOF.
    const auto up = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    const char k = up(key);
    std::vector<int> answers;
    // Hit, Stand, Double Down, Surrender, Split: the drill keys 0, 1, 4, 3, 2.
    static constexpr std::array<std::pair<std::size_t, int>, 5> kOrder = {
        {{0, 0}, {1, 1}, {4, 2}, {3, 4}, {2, 3}}};
    // A slot past the end of keys, or one holding a null character, matches no key.
    for (const auto& [slot, answer] : kOrder)
        if (slot < keys.size() && keys[slot] != '\0' && up(keys[slot]) == k) answers.push_back(answer);
    if (k == 'W') answers.push_back(6);
    return answers;
}

// Starts the bounding box of the drag at the press point. m_minX doubles as the tracking flag, so
// a press at x 0 or less does not start a drag.
void CardGesture::Press(int x, int y) {
    m_pressX = x;
    m_pressY = y;
    m_minX = m_maxX = x;
    m_minY = m_maxY = y;
}

void CardGesture::Move(int x, int y) {
    // Ignores moves without a press. A drag that reaches x 0 or less also ends tracking, since it
    // pulls m_minX down with it.
    if (m_minX <= 0) return;
    m_minX = std::min(m_minX, x);
    m_maxX = std::max(m_maxX, x);
    m_minY = std::min(m_minY, y);
    m_maxY = std::max(m_maxY, y);
}

std::optional<int> CardGesture::Release(int x, int y) {
    std::optional<int> answer;
    // The release must lie at least 5 pixels from the press on one axis, and the box must span
    // more than 10 in width plus height, so a shaky click gives no answer. From 100,50 to 130,54
    // the box is 30 by 4 and answers 1; equal sides answer 0.
    const bool away = x <= m_pressX - 5 || x >= m_pressX + 5 || y <= m_pressY - 5 || y >= m_pressY + 5;
    const int across = m_maxX - m_minX;
    const int upDown = m_maxY - m_minY;
    if (away && across + upDown > 10 && m_minX > 0) answer = upDown < across ? 1 : 0;
    m_minX = 0;
    return answer;
}

}  // namespace ovanta
