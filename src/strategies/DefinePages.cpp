/*
 * Moves a strategy between its stored record and the texts and choices of the wizard's pages.
 * FillPageValues loads the pages, the Check functions judge a cell as it is left, and
 * SavePageValues writes everything back; RebuildTableStatus works out which tables the chosen
 * options call for. Card values and insurance indexes are stored in tenths, starting counts and
 * group indexes as whole numbers. Typed text passes through exact Money values and is rounded half
 * to even, and what does not fit 16 bits is not stored.
 */
#include "strategies/DefinePages.h"

#include "base/Money.h"
#include "base/NumberParse.h"
#include "base/Rounding.h"

namespace ovanta {
namespace {

// Typed numbers are read exactly (four decimals), so 0.35 is 3.5 tenths, not a hair below.
std::optional<Money> ReadNumber(std::string_view text) {
    return ParseNumber<Money>(text);
}

// The value times scale (1 or 10) rounded half to even, when it fits 16 bits.
std::optional<std::int16_t> Stored(std::string_view text, std::int64_t scale) {
    const auto value = ReadNumber(text);
    if (!value) return std::nullopt;
    // With scale 10, "0.35" gives exactly 3.5 tenths and is stored as 4, while "0.25" gives 2.5
    // and is stored as 2.
    return NarrowTo16(DivideRoundHalfEven(value->Raw() * scale, Money::kScale));
}

// Leaves the field at its old value when the text is no number or does not fit, so one bad cell
// never spoils the rest of a save.
void StoreIfFits(std::string_view text, std::int64_t scale, std::int16_t& field) {
    if (const auto v = Stored(text, scale)) field = *v;
}

std::string WholeText(std::int64_t v) {
    return std::to_string(v);
}

std::string TruncatedText(std::string_view text) {
    const auto value = ReadNumber(text);
    if (!value) return std::string(text);
    return WholeText(value->TruncatedWhole());
}

}  // namespace

std::string FormatTenths(std::int16_t tenths) {
    // The sign is written apart from the digits because -5 / 10 is 0 and would lose it: -5 must
    // read "-0.5". Working in int also lets -32768 be negated.
    const int magnitude = tenths < 0 ? -tenths : tenths;
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) text += "." + std::to_string(magnitude % 10);
    return text;
}

// Not a pure read: it may fill StartCounts and set StartCountsFilled in the record. A
// ConversionUnit outside 0..3 shows as no choice, and SavePageValues then leaves the stored one
// alone.
DefinePageValues FillPageValues(PlayStrategyRecord& record, TableStatus& status) {
    DefinePageValues pages;
    pages.Divisor = record.ConversionUnit >= 0 && record.ConversionUnit <= 3 ? record.ConversionUnit : -1;
    pages.SeparateColours = record.SeparateColourTags != 0;
    for (int c = 1; c <= 10; ++c) {
        const auto tag = record.TagValues[static_cast<std::size_t>(c)];
        if (tag == kColourTag) {
            pages.RedTags[c - 1] = "*";
        } else {
            pages.RedTags[c - 1] = FormatTenths(tag);
            if (pages.SeparateColours)
                pages.BlackTags[c - 1] = FormatTenths(record.SecondTagValues[static_cast<std::size_t>(c)]);
        }
    }
    for (std::size_t i = 0; i < 10; ++i)
        pages.InsuranceHands[i] = WholeText(DivideRoundHalfEven(record.InsuranceByHand[i], 10));

    // The order of these tests matters: kRedSevenInsure is negative, so it would pass the last
    // comparison and show as the decks table if it were not caught earlier. A rule that matches no
    // branch leaves the choice at None, and a save keeps that rule.
    const auto rule = record.InsuranceRule;
    if (rule == kNeverInsure)
        pages.Insurance = InsuranceChoice::Never;
    else if (rule == kRedSevenInsure)
        pages.Insurance = InsuranceChoice::RedSeven;
    else if (rule == kInsureByHand)
        pages.Insurance = InsuranceChoice::HandTable;
    else if (rule < kInsureByHand)
        pages.Insurance = InsuranceChoice::DecksTable;
    const bool showsDecks = rule < kNeverInsure && rule != kRedSevenInsure;
    // Tenths are shown as whole numbers, so 25 reads "2" and 35 reads "4". Where the deck table
    // does not apply the cells show "0", and a save writes those zeros back.
    for (std::size_t d = 0; d < 8; ++d)
        pages.InsuranceDecks[d] =
            showsDecks ? WholeText(DivideRoundHalfEven(record.InsuranceByDecks[d], 10)) : "0";

    // Done once per record, so counts typed deck by deck later are not overwritten. A base of 0
    // and a step of -4 give 0, -4, -8 and so on to -28 for eight decks; the sum is formed in 64
    // bits and then clamped.
    if (record.StartCountsFilled == 0) {
        record.StartCountsFilled = 1;
        for (std::size_t i = 0; i < 8; ++i)
            record.StartCounts[i] =
                ClampTo16(record.StartCountOneDeck + static_cast<std::int64_t>(i) * record.StartCountStep);
    }
    for (std::size_t i = 0; i < 8; ++i)
        pages.StartCounts[i] = WholeText(record.StartCounts[i]);

    pages.Affecting = {record.VariantPresent[0] != 0, record.VariantPresent[1] != 0,
                       record.VariantPresent[2] != 0, record.VariantPresent[3] != 0};
    for (std::size_t i = 0; i < 10; ++i)
        pages.SideCards[i] = record.SideCountCards[i] != 0;
    pages.HalfPoints = record.HalfPointSupport != 0;
    for (int v = 0; v <= 6; ++v)
        for (int r = 0; r <= 6; ++r)
            status[TableStatusIndex(v, r)] = record.VariantEditState[TableStatusIndex(v, r)];
    for (std::size_t i = 0; i < 40; ++i)
        pages.Groups[i] = WholeText(record.GroupIndexTable[i]);
    return pages;
}

// Changes the pages too: a corrected red value is put back as text, so the page shows what was
// stored.
void SavePageValues(DefinePageValues& pages, const TableStatus& status, PlayStrategyRecord& record) {
    for (std::size_t d = 0; d < 8; ++d)
        StoreIfFits(pages.InsuranceDecks[d], 10, record.InsuranceByDecks[d]);
    for (std::size_t c = 1; c <= 10; ++c) {
        std::string& red = pages.RedTags[c - 1];
        if (red == "*") {
            record.TagValues[c] = kColourTag;
            // The black value is skipped as well, so the record keeps its old SecondTagValues
            // element for this rank.
            continue;
        }
        // The limit is compared before rounding, so "67.4" becomes "67" and is stored as 670.
        // Black values are not limited this way; they only have to fit.
        const auto value = ReadNumber(red);
        if (!value)
            red = "0";
        else if (*value > Money::FromWhole(kTagLimit))
            red = WholeText(kTagLimit);
        else if (*value < Money::FromWhole(-kTagLimit))
            red = WholeText(-kTagLimit);
        StoreIfFits(red, 10, record.TagValues[c]);
        if (pages.SeparateColours) StoreIfFits(pages.BlackTags[c - 1], 10, record.SecondTagValues[c]);
    }
    for (std::size_t i = 0; i < 10; ++i)
        StoreIfFits(pages.InsuranceHands[i], 10, record.InsuranceByHand[i]);
    record.SeparateColourTags = pages.SeparateColours ? -1 : 0;
    switch (pages.Insurance) {
        case InsuranceChoice::Never:
            record.InsuranceRule = kNeverInsure;
            break;
        case InsuranceChoice::RedSeven:
            record.InsuranceRule = kRedSevenInsure;
            break;
        case InsuranceChoice::HandTable:
            record.InsuranceRule = kInsureByHand;
            break;
        case InsuranceChoice::DecksTable:
            // Any value below kInsureByHand other than kRedSevenInsure loads as the decks table; 0
            // is the one written.
            record.InsuranceRule = 0;
            break;
        case InsuranceChoice::None:
            break;
    }
    if (pages.Divisor >= 0) record.ConversionUnit = static_cast<std::int16_t>(pages.Divisor);
    const auto flag = [](bool b) -> std::int16_t { return b ? -1 : 0; };
    record.VariantPresent[0] = flag(pages.Affecting.DoubleAfterSplit);
    record.VariantPresent[1] = flag(pages.Affecting.MultipleDeck);
    record.VariantPresent[2] = flag(pages.Affecting.HitSoft17);
    record.VariantPresent[3] = flag(pages.Affecting.NoHoleCard);
    StoreIfFits(pages.StartCounts[0], 1, record.StartCountOneDeck);
    for (std::size_t i = 0; i < 10; ++i)
        record.SideCountCards[i] = flag(pages.SideCards[i]);
    // The step comes from the first two cells only, rounded after the subtraction: "1.5" and "3"
    // give 1.5, stored as 2. Uneven counts survive because all eight are also stored one by one
    // below.
    const auto one = ReadNumber(pages.StartCounts[0]);
    const auto two = ReadNumber(pages.StartCounts[1]);
    if (one && two) {
        if (const auto step = NarrowTo16(DivideRoundHalfEven(two->Raw() - one->Raw(), Money::kScale)))
            record.StartCountStep = *step;
    }
    for (int v = 0; v <= 6; ++v)
        for (int r = 0; r <= 6; ++r)
            record.VariantEditState[TableStatusIndex(v, r)] = status[TableStatusIndex(v, r)];
    for (std::size_t i = 0; i < 8; ++i)
        StoreIfFits(pages.StartCounts[i], 1, record.StartCounts[i]);
    for (std::size_t i = 0; i < 40; ++i)
        StoreIfFits(pages.Groups[i], 1, record.GroupIndexTable[i]);
    record.HalfPointSupport = flag(pages.HalfPoints);
}

// Clears variants 0..6 first, so codes that marked tables as edited or copied are lost; call it
// when the options change, not merely to refresh.
void RebuildTableStatus(const AffectingOptions& options, TableStatus& status) {
    for (int v = 0; v <= 6; ++v)
        for (int r = 0; r <= 6; ++r)
            status[TableStatusIndex(v, r)] = kTableAbsent;
    const auto fill = [&](int variant, bool copyable) {
        for (int r = 0; r <= 5; ++r)
            status[TableStatusIndex(variant, r)] = kTablePresent;
        if (copyable) status[TableStatusIndex(variant, 6)] = kVariantCopyable;
    };
    // Double after split needs one table of its own, row 4, in variant 4, and in variant 5 as well
    // with multiple decks. The other rows of both variants stay absent.
    if (options.DoubleAfterSplit) {
        status[TableStatusIndex(4, 4)] = kTablePresent;
        if (options.MultipleDeck) status[TableStatusIndex(5, 4)] = kTablePresent;
    }
    fill(0, false);
    if (options.MultipleDeck) fill(1, true);
    if (options.HitSoft17) fill(2, true);
    if (options.MultipleDeck && options.HitSoft17) fill(3, true);
    if (options.NoHoleCard) fill(6, false);
}

CellCheck CheckTagCell(std::string_view text, bool halfPoints) {
    if (text == "*" || text.empty()) return {true, std::string(text), {}};
    if (!ReadNumber(text)) return {false, std::string(text), std::string(kNonNumericText)};
    // Without half points "1.9" becomes "1" and "-1.9" becomes "-1". The range test is made on
    // that text and only asks whether the tenths fit 16 bits: 3276 passes, 3277 does not. The
    // tighter kTagLimit is applied in SavePageValues.
    std::string shown = halfPoints ? std::string(text) : TruncatedText(text);
    if (!Stored(shown, 10)) return {false, std::string(text), std::string(kOutOfRangeText)};
    return {true, shown, {}};
}

CellCheck CheckStartCountCell(std::string_view text) {
    if (text.empty()) return {true, {}, {}};
    if (!ReadNumber(text)) return {false, std::string(text), std::string(kNonNumericText)};
    if (!Stored(text, 1)) return {false, std::string(text), std::string(kOutOfRangeText)};
    return {true, std::string(text), {}};
}

CellCheck CheckInsuranceCell(std::string_view text) {
    if (text.empty()) return {true, {}, {}};
    const auto whole = Stored(text, 1);
    // An empty whole can mean either fault, so the text is parsed again to choose the message.
    if (!ReadNumber(text)) return {false, std::string(text), std::string(kNonNumericText)};
    // The rounded number must still fit once SavePageValues turns it into tenths: 3276 gives
    // 32760, but 3277 gives 32770 and is refused.
    if (!whole || !NarrowTo16(static_cast<std::int64_t>(*whole) * 10))
        return {false, std::string(text), std::string(kOutOfRangeText)};
    return {true, WholeText(*whole), {}};
}

// "*" has no number to cut and stays. Text that is no number also comes back unchanged from
// TruncatedText.
void DropFractions(DefinePageValues& pages) {
    for (auto& cell : pages.RedTags)
        if (cell != "*") cell = TruncatedText(cell);
    if (pages.SeparateColours)
        for (auto& cell : pages.BlackTags)
            cell = TruncatedText(cell);
}

}  // namespace ovanta
