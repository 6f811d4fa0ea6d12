/*
 * Carries a casino rule set between its record and the editor's text boxes, and works out which
 * record number a save may use. ShowCasinoRecord fills the boxes; before a save, CheckCasinoBoxes
 * turns the number boxes into corrected values, which go with the boxes into BuildCasinoRecord to
 * overwrite the caller's buffer. No state is kept between calls and no file is touched:
 * RecordNumberForAdd and NamesCasinoRecord work from a file length alone.
 */
#include "casinos/CasinoEditorModel.h"

#include <algorithm>

#include "base/NumberParse.h"
#include "engine/PlayerRecord.h"

namespace ovanta {

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

CasinoEditorBoxes ShowCasinoRecord(const CasinoRecord& casino) {
    CasinoEditorBoxes boxes;
    // A class letter outside the list shows as 'x', so saving these boxes again stores 'x' in its
    // place.
    const char letter = casino.PenetrationClass.At(0);
    boxes.Penetration =
        std::string_view("gbuv1m").find(letter) != std::string_view::npos && letter != '\0' ? letter : 'x';
    boxes.Decks = std::to_string(casino.CasinoDecks);
    boxes.Tables = std::to_string(casino.CasinoTables);
    boxes.LowerLimit = std::to_string(casino.LowLimit);
    boxes.UpperLimit = std::to_string(casino.HighLimit);
    boxes.Name = casino.CasinoTitle.Raw();
    boxes.City = casino.CasinoCity.Raw();
    boxes.Area = EditorAreaOf(casino.MapX);
    return boxes;
}

int EditorAreaOf(std::int16_t mapX) {
    // 1999 gives 0, 2000 gives 2 and 32767 gives 8, so area 1 never comes out; negative positions
    // give 0.
    return mapX < 2000 ? 0 : std::min(mapX / 1000, 8);
}

std::optional<EditorBoxNumbers> CheckCasinoBoxes(CasinoEditorBoxes& boxes, EditorBox* refused) {
    // The order decides which box is reported when several are bad: Decks first, UpperLimit last.
    const std::pair<EditorBox, std::string*> order[] = {{EditorBox::Decks, &boxes.Decks},
                                                        {EditorBox::Tables, &boxes.Tables},
                                                        {EditorBox::LowerLimit, &boxes.LowerLimit},
                                                        {EditorBox::UpperLimit, &boxes.UpperLimit}};
    std::int16_t values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const auto value = ParseNumber<std::int16_t>(*order[i].second);
        // Leaves before any box is rewritten, so the user's typing survives a refusal.
        if (!value) {
            if (refused) *refused = order[i].first;
            return std::nullopt;
        }
        values[i] = *value;
    }
    EditorBoxNumbers n{values[0], values[1], values[2], values[3]};
    // The lower limit is raised first because the upper limit is judged against it: 0 and 0 become
    // 1 and 5.
    if (n.LowerLimit < 1) n.LowerLimit = 1;
    // An upper limit equal to the lower also counts as too low. The product is taken in 32 bits:
    // 10000 and 10000 would give 50000, which is cut to 32767 before the cast.
    if (n.UpperLimit <= n.LowerLimit)
        n.UpperLimit =
            static_cast<std::int16_t>(std::min<std::int32_t>(5 * std::int32_t{n.LowerLimit}, 32767));
    n.Decks = std::clamp<std::int16_t>(n.Decks, 1, 8);
    boxes.Decks = std::to_string(n.Decks);
    boxes.Tables = std::to_string(n.Tables);
    boxes.LowerLimit = std::to_string(n.LowerLimit);
    boxes.UpperLimit = std::to_string(n.UpperLimit);
    return n;
}

std::string EditorBoxMessage(EditorBox box) {
    switch (box) {
        case EditorBox::Decks:
            return "Non-numeric character found in DECKS box";
        case EditorBox::Tables:
            return "Non-numeric character found in TABLES box";
        case EditorBox::LowerLimit:
            return "Non-numeric character found in LOWER LIMIT box";
        case EditorBox::UpperLimit:
            return "Non-numeric character found in UPPER LIMIT box";
    }
    return {};
}

void BuildCasinoRecord(const CasinoEditorBoxes& boxes, const EditorBoxNumbers& numbers,
                       const PlayerRecord& player, bool keepMapPosition, CasinoRecord& buffer) {
    for (std::size_t i = 0; i < CasinoRecord::kRuleFlagCount; ++i)
        buffer.CasinoRuleFlags.Set(i, player.RuleFlags.At(i));
    buffer.PenetrationClass.Assign(std::string(1, boxes.Penetration));
    buffer.CasinoDecks = numbers.Decks;
    buffer.CasinoTables = numbers.Tables;
    buffer.LowLimit = numbers.LowerLimit;
    buffer.HighLimit = numbers.UpperLimit;
    const auto nameStart = boxes.Name.find_first_not_of(' ');
    buffer.CasinoTitle.Assign(nameStart == std::string::npos ? std::string() : boxes.Name.substr(nameStart));
    buffer.CasinoCity.Assign(boxes.City);
    // The buffer must still hold the old record here, as its MapX is compared before being
    // replaced. With MapX 3450, area 3 keeps the position, while area 4 sets 4000 and 0.
    if (!(keepMapPosition && EditorAreaOf(buffer.MapX) == boxes.Area)) {
        buffer.MapX = static_cast<std::int16_t>(boxes.Area * 1000);
        buffer.MapY = 0;
    }
}

bool NameChanged(const std::string& nameBox, const std::string& shownName) {
    return Trim(nameBox) != Trim(shownName);
}

std::optional<std::int16_t> RecordNumberForAdd(std::uint64_t fileLength) {
    // Division drops a partial tail: with 356-byte records, 1000 bytes hold two whole ones, so the
    // new record is number 3.
    const std::uint64_t next = fileLength / CasinoRecord::kSize + 1;
    if (next > 32767) return std::nullopt;
    return static_cast<std::int16_t>(next);
}

bool NamesCasinoRecord(std::int64_t casinoNumber, std::uint64_t fileLength) {
    // The test for 1 comes first, so a negative number never reaches the unsigned cast, where it
    // would turn huge.
    return casinoNumber >= 1 && static_cast<std::uint64_t>(casinoNumber) <= fileLength / CasinoRecord::kSize;
}

}  // namespace ovanta
