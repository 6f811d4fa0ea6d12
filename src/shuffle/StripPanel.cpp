/*
 * Turns one step of a shuffle record into the fields a detail panel shows, writes the edited
 * values back, and tests a whole shuffle by running it. BuildStepPanel chooses labels, ranges and
 * visibility from the step's type letter; StoreStepPanel builds the same panel again to learn
 * which record fields the entered numbers belong to. The two must therefore agree on what each
 * field index means, and that meaning differs between the plain kinds and '&' or 'L'. Step numbers
 * count from 1. The two checks at the end run the engine first and then judge the last pile it
 * left in the pile model.
 */
#include "shuffle/StripPanel.h"

#include <algorithm>
#include <cstdlib>

#include "base/NumberParse.h"
#include "shuffle/StripPanel.h"

namespace ovanta {

namespace {

using R = ShuffleRecord;

constexpr const char* kDetails = "The below details can be set for the highlighted step at the left.";

// The maximum stretches to a stored value above the usual range, so the panel can show it
// unchanged: a deck count of 12 in a 1 to 8 field gives a maximum of 12. The minimum does not
// stretch.
PanelField Field(std::string label, int min, int max, int value) {
    return {true, std::move(label), min, std::max(max, value), value};
}

// These kinds own a row of four drop values. 'R' belongs here although it shows no number fields.
bool IsRiffleKind(char t) {
    return t == 'R' || t == '&' || t == 'L';
}

}  // namespace

// The record is not const because a riffle step with an empty drop row is filled in here, so
// merely showing a step can change it.
StepPanel BuildStepPanel(ShuffleRecord& r, int n) {
    StepPanel p;
    p.Step = n;
    p.Type = r.Type(n);
    p.Option = R::At(r.ByCards, n) != 0 ? 1 : 0;
    const int amount = R::At(r.Amount, n);
    const int amount2 = R::At(r.Amount2, n);
    const int plusMinus = R::At(r.PlusMinus, n);
    std::string title;
    p.Explanation = kDetails;
    // Setting the pair visible is also what later lets StoreStepPanel write ByCards, so a kind
    // that skips this call keeps its stored ByCards.
    const auto pair = [&](std::string caption, std::string option0, std::string option1) {
        p.PairVisible = true;
        p.PairCaption = std::move(caption);
        p.Option0 = std::move(option0);
        p.Option1 = std::move(option1);
    };
    // Field 0 carries Amount2 here, not Amount as in the other kinds. StoreStepPanel has its own
    // branch for '&' and 'L' that mirrors this layout; change both together.
    const auto riffleFields = [&] {
        // The sign of GrabPairs is a flag and not part of the number, so the panel shows the
        // magnitude.
        p.Fields[4] = Field("Pairs of Grabs", 2, 16, std::abs(R::At(r.GrabPairs, n)));
        p.Fields[3] = Field("Plus or Minus Grabs", 0, 13, R::At(r.GrabPlusMinus, n));
        p.Fields[0] = Field("Plus or Minus Split", 0, 20, amount2);
        p.GridVisible = true;
    };
    switch (p.Type) {
        case 'Z':
            title = "Start Parameters";
            p.Fields[0] = Field("Number of Decks", 1, 8, amount);
            p.Fields[1] = Field("Avg. Penetration %", 1, 90, amount2);
            p.Fields[2] = Field("Plus or Minus", 0, 40, plusMinus);
            break;
        case 'G':
            title = "Grab Parameters";
            pair("Grab From Pile Quantities", "By percentage of pile", "By number of cards");
            p.Fields[0] = p.Option == 0 ? Field("Percentage of pile", 1, 98, amount)
                                        : Field("Number of cards", 1, 500, amount);
            p.Fields[2] = Field("Plus or Minus", 0, 20, plusMinus);
            break;
        case 'R':
            title = "Riffle Parameters";
            p.GridVisible = true;
            break;
        case '&':
            title = "Riffle & Restack";
            riffleFields();
            break;
        case 'L':
            title = "Stepladder";
            riffleFields();
            p.TopFirstVisible = true;
            // A negative GrabPairs means top first: a stored -6 shows as 6 pairs with the flag
            // set.
            p.TopFirst = R::At(r.GrabPairs, n) < 0;
            break;
        case 'T':
            title = "Top Parameters";
            p.Explanation = "There are no Top parameters.";
            break;
        case 'B':
            title = "Bottom Parameters";
            p.Explanation = "There are no Bottom parameters.";
            break;
        case 'P':
            title = "Plug Parameters";
            pair("Plug Position", "By percentage of pile", "By number of cards");
            p.Fields[0] = p.Option == 0 ? Field("Percentage of pile", 1, 99, amount)
                                        : Field("Number of cards", 1, 500, amount);
            p.Fields[2] = Field("Plus or Minus", 0, 104, plusMinus);
            break;
        case 'S':
            title = "Strip Parameters";
            pair("Strip from", "The Top", "The Top and Bottom");
            p.Fields[0] = Field("Cards per top strip", 1, 26, amount);
            p.Fields[1] = Field("Cards per bottom strip", 1, 26, amount2);
            p.Fields[2] = Field("Plus or Minus", 0, 6, plusMinus);
            break;
        case 'M':
            title = "Move Parameters";
            p.Explanation = "There are no Move parameters.";
            break;
        default:
            break;
    }
    p.Title = "Step " + std::to_string(n) + ": " + title;
    if (IsRiffleKind(p.Type)) {
        auto& drops = r.RiffleDrop;
        const auto s = static_cast<std::size_t>(n - 1);
        // The defaults go in only when the whole row is 0; a row with a single nonzero value is
        // left as the user made it. Column 4 stays 0, since the other three already add up to 100.
        if (drops[1][s] == 0 && drops[2][s] == 0 && drops[3][s] == 0 && drops[4][s] == 0) {
            drops[1][s] = 80;
            drops[2][s] = 17;
            drops[3][s] = 3;
        }
        for (int c = 1; c <= 4; ++c)
            p.Drops[static_cast<std::size_t>(c - 1)] = r.Drop(n, c);
    }
    return p;
}

// The numbers are limited to 16 bits but not to the Min and Max of the panel: 40000 is stored as
// 32767, and a value of 0 in a 1 to 8 field is stored as 0. A caller that wants the shown range
// kept must check it first.
void StoreStepPanel(ShuffleRecord& r, int n, const PanelValues& v) {
    // Built before anything is written, so visibility comes from the step's stored type. For a
    // riffle kind this call can also fill in the default drops.
    const StepPanel shown = BuildStepPanel(r, n);
    const auto clamp16 = [](int x) { return static_cast<std::int16_t>(std::clamp(x, -32768, 32767)); };
    if (shown.Type == '&' || shown.Type == 'L') {
        R::At(r.Amount2, n) = clamp16(v.Fields[0]);
        R::At(r.GrabPlusMinus, n) = clamp16(v.Fields[3]);
        const int pairs = std::abs(v.Fields[4]);
        // Puts the flag back into the sign: 6 pairs with TopFirst become -6 for 'L', while '&'
        // stores 6 whatever the flag says. With 0 pairs there is no sign to carry the flag.
        R::At(r.GrabPairs, n) = clamp16(shown.Type == 'L' && v.TopFirst ? -pairs : pairs);
        // Leaving here matters: field 0 is visible for these kinds too, so the plain mapping below
        // would copy the split value into Amount.
        return;
    }
    if (shown.PairVisible) R::At(r.ByCards, n) = static_cast<std::int16_t>(v.Option != 0 ? 1 : 0);
    if (shown.Fields[0].Visible) R::At(r.Amount, n) = clamp16(v.Fields[0]);
    if (shown.Fields[1].Visible) R::At(r.Amount2, n) = clamp16(v.Fields[1]);
    if (shown.Fields[2].Visible) R::At(r.PlusMinus, n) = clamp16(v.Fields[2]);
}

// Works on a copy, so neither the panel nor the record changes.
PanelField RelabelForOption(const StepPanel& panel, int option) {
    PanelField f = panel.Fields[0];
    // A strip keeps its own labels: its pair chooses top or top-and-bottom, not a unit.
    if (panel.Type == 'S') return f;
    f.Label = option == 1 ? "Number of cards" : "Percentage of pile";
    f.Max = option == 1 ? 200 : 98;
    // A number typed for one unit may not fit the other: 150 cards becomes 98 when the user
    // switches to percentage.
    f.Value = std::clamp(f.Value, f.Min, f.Max);
    return f;
}

// An existing first step of any type is left alone, so repeated calls do no harm to a shuffle in
// progress.
void MakeStartStepIfEmpty(ShuffleRecord& r, int decks) {
    if (r.Type(1) != '\0') return;
    r.SetType(1, 'Z');
    R::At(r.Amount, 1) = static_cast<std::int16_t>(std::clamp(decks, 1, 8));
    R::At(r.Amount2, 1) = 70;
    R::At(r.PlusMinus, 1) = 13;
}

// Entry i of the result describes step i + 1, which holds because the loop stops at the first gap
// instead of skipping it.
std::vector<std::string> StepListTexts(const ShuffleRecord& r) {
    std::vector<std::string> texts;
    for (int s = 1; s <= R::kSlots; ++s) {
        std::string text = DescribeStep(r, s);
        if (text.empty()) break;  // steps are contiguous from step 1
        texts.push_back(std::move(text));
    }
    return texts;
}

void ApplyFirstUseDefaults(PlayerRecord& p) {
    auto& d = p.StepDefaults;
    // Entry 3 doubles as the "already set" mark. It becomes 13 below, so a second call returns
    // here and keeps what the player changed since. Entries 2 and 6 are not touched.
    if (d[3] != 0) return;
    d[0] = 1;    // DefaultGrabBy
    d[1] = 6;    // DefaultGrabPlusMinus
    d[3] = 13;   // DefaultTopStrip
    d[4] = 13;   // DefaultBottomStrip
    d[5] = 3;    // DefaultStripPlusMinus
    d[7] = 6;    // DefaultPlugPlusMinus
    d[8] = 1;    // DefaultRifflePlusMinus
    d[9] = 2;    // DefaultCardsPerRiff
    d[10] = -1;  // NeatColumns
}

std::optional<std::int16_t> ParseDropCell(std::string_view text) {
    return ParseNumber<std::int16_t>(text);
}

std::string CheckShuffleForAnalysis(ShuffleRecord& r, ShuffleEngine& engine, PileModel& piles,
                                    const ShuffleSettings& settings) {
    // The deck count is set on a copy, so the caller's settings stay as they were.
    ShuffleSettings s = settings;
    s.DecksInPlay = std::clamp<int>(R::At(r.Amount, 1), 1, 8);
    engine.StartShuffle(r, piles, s);
    const int n = R::At(r.Amount, 1) * 52;
    // The pile number is tested first because Size is then asked about that pile. A six-deck
    // shuffle must end with 312 cards in it; fewer means cards were left elsewhere.
    if (!PileModel::ValidPile(piles.LastPile) || piles.Size(piles.LastPile) != n)
        return "The shuffle is not complete. There can only be one pile at the end of a shuffle.";
    // Tokens count from 1, so there is one extra place and index 0 stays unused.
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
    for (int k = 1; k <= n; ++k) {
        const int t = piles.Token(piles.LastPile, k);
        // The range test must come before the lookup, which would otherwise read outside the
        // vector. When n tokens all lie in 1..n and none repeats, each occurs exactly once, so no
        // separate search for missing cards is needed.
        if (t < 1 || t > n || seen[static_cast<std::size_t>(t)])
            return "The shuffle is invalid. You can try again.";
        seen[static_cast<std::size_t>(t)] = true;
    }
    return {};
}

// Makes the same run as CheckShuffleForAnalysis but compares the pile size alone; it does not look
// for duplicate tokens.
bool ShuffleEndsInOnePile(ShuffleRecord& r, ShuffleEngine& engine, PileModel& piles,
                          const ShuffleSettings& settings) {
    ShuffleSettings s = settings;
    s.DecksInPlay = std::clamp<int>(R::At(r.Amount, 1), 1, 8);
    engine.StartShuffle(r, piles, s);
    return PileModel::ValidPile(piles.LastPile) && piles.Size(piles.LastPile) == R::At(r.Amount, 1) * 52;
}

ShuffleRecord ClearedShuffle(const ShuffleRecord& shuffle) {
    ShuffleRecord cleared{};
    cleared.ShuffleName = shuffle.ShuffleName;
    return cleared;
}

}  // namespace ovanta
