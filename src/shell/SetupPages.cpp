/*
 * Holds the decisions of User Setup apart from its windows: plain values and a player record go
 * in, and an answer with a message to show comes out. A table format is checked against table
 * width and colour depth first and only then written to the record. The casino page gets a tree
 * whose nodes have text keys, and the selected key is later turned back into a record number, so
 * both functions must agree on the form of the keys.
 */
#include "shell/SetupPages.h"

#include <algorithm>
#include <map>

#include "base/FileLookup.h"
#include "base/NumberParse.h"
#include "base/RecordFile.h"
#include "engine/CasinoRecord.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta::SetupPages {

const std::vector<FormatPicture>& FormatPictures() {
    static const std::vector<FormatPicture> pictures = {
        // The seats as a player counts those the table shows, from the dealer's left.
        {9, 0, 0,
         "Click here for a four seat realistic looking table. You sit at seats two and three. This is a good "
         "place to start."},
        {10, 0, 3, "Click here for a five seat realistic looking table. You sit at seats two and three."},
        {0, 1, 0,
         "Click here for a six seat table with the dealer at the top. You sit at seats three and four."},
        {3, 1, 3,
         "Click here for a seven seat table with the dealer at the top. You sit at seats three and four."},
        {1, 2, 4,
         "Click here for a seven seat table with the dealer at the left. You sit at seats six and seven."},
        {2, 2, 1,
         "Click here for a six seat table with the dealer at the left. You sit at seats five and six."},
        {4, 3, 2,
         "Click here for a six seat table with the dealer at the right. You sit at seats one and two."},
        {5, 3, 5,
         "Click here for a seven seat table with the dealer at the right. You sit at seats one and two."},
        {8, 4, 0,
         "Click here for one on one play against the dealer. This format is only supported on 800x600 or "
         "higher screen resolution."},
        {6, 4, 6, "Click here to play Multi-Action Blackjack. You can play up to three hands."},
        {7, 4, 7, "Click here to play in a Tournament. Tournament play is quite different."},
    };
    return pictures;
}

// The pointer goes into a static table and stays valid to the end of the program. An unknown
// picture gives null.
const FormatPicture* FindFormatPicture(int picture) {
    for (const FormatPicture& p : FormatPictures())
        if (p.Picture == picture) return &p;
    return nullptr;
}

bool IsUltraReal(int picture) {
    return picture == 9 || picture == 10;
}

// Widths from 800 to 1024 allow every listed picture if the colours suffice. Picture 9 at 640 is
// refused, and so is picture 0 at 1280. An unlisted picture is refused with an empty message.
FormatChoice CheckTableFormat(int picture, int tableWidth, bool fullColor) {
    if (FindFormatPicture(picture) == nullptr) return {};
    const bool ultraReal = IsUltraReal(picture);
    if (ultraReal && tableWidth < 800)
        return {false,
                "Ultra-Real modes are not valid unless your video driver supports 800x600 resolution and the "
                "table size is set to 800x600 or higher. (See OPTIONS - TABLE SIZE on the main menu or click "
                "on Help.)"};
    if (!ultraReal && tableWidth > 1024)
        return {false, "Only Ultra-Real modes are valid at 1280x1024 resolution."};
    if (ultraReal && !fullColor)
        return {false,
                "The Ultra-Real modes require that your Windows video driver be set to at least 16bit color "
                "depth. Click on the Help button for more information."};
    if (picture == kHeadOnPicture && tableWidth < 800)
        return {
            false,
            "Head-On mode is not valid unless your video driver supports 800x600 resolution and the table "
            "size is set to 800x600 or higher. (See OPTIONS - TABLE SIZE on the main menu.)",
            true};
    return {true, {}};
}

FormatChoice ChooseTableFormat(PlayerRecord& player, int picture, int tableWidth, bool fullColor) {
    FormatChoice check = CheckTableFormat(picture, tableWidth, fullColor);
    if (!check.Accepted) return check;
    // Never null here, since CheckTableFormat accepts listed pictures only. Pictures 0, 8 and 9
    // all store table format 0; the UltraReal and HeadOn options tell them apart.
    const FormatPicture* chosen = FindFormatPicture(picture);
    SetOption(player, Opt::UltraReal, IsUltraReal(picture));
    player.TableFormat = chosen->TableFormat;
    if (picture == kHeadOnPicture) {
        SetOption(player, Opt::HeadOn, true);
        SetOption(player, Opt::DealerErrors, false);
        SetOption(player, Opt::MultipleAction, false);
        SetOption(player, Opt::DealerCardsLeftToRight, true);
        SetOption(player, Opt::PlayersComeAndGo, false);
        SetOption(player, Opt::PlayButtons, false);
        player.TournamentMode = 2;
    } else {
        SetOption(player, Opt::HeadOn, false);
    }
    player.NewPlayerFlags.Set(1, 'N');
    player.SeatSelectionUsed = 0;
    return {true, {}};
}

void ChooseExpertise(PlayerRecord& player, int expertise) {
    // Any other number leaves the record as it is.
    if (expertise < 1 || expertise > 3) return;
    player.Expertise = static_cast<std::int16_t>(expertise);
    // Novices hear their totals; the others lose the result signs.
    SetOption(player, expertise == 1 ? Opt::VoiceHandTotals : Opt::SuppressResultSigns, true);
}

std::vector<CasinoNode> LoadCasinoTree(const std::filesystem::path& dataFolder, const std::string& fileName) {
    std::vector<CasinoNode> tree;
    RecordFile file;
    if (!file.Open(ResolveFileNoCase(dataFolder, fileName), CasinoRecord::kSize,
                   RecordFile::OpenMode::ReadOnly))
        return tree;
    // Holds positions rather than pointers, because the tree moves its nodes in memory as it
    // grows. They are good until the sort.
    std::map<std::string, std::size_t> folderOf;
    // CheckCasinoSelection reads the number back as 16 bits signed, so later records could not be
    // chosen.
    const std::int64_t count = std::min<std::int64_t>(file.RecordCount(), 32767);
    std::vector<std::uint8_t> bytes(CasinoRecord::kSize);
    for (std::int64_t n = 1; n <= count; ++n) {
        if (!file.Read(n, bytes)) break;
        const auto casino = DecodeRecord<CasinoRecord>(bytes);
        std::string title = casino.CasinoTitle.Trimmed();
        // Records without a title are left out but still counted in n, so a key remains the true
        // place in the file.
        if (title.empty()) continue;
        std::string city = casino.CasinoCity.Trimmed();
        if (city.empty()) city = "Other";
        auto [it, added] = folderOf.try_emplace(city, tree.size());
        // The prefix keeps a city whose name is a number from passing for a game's key.
        if (added) tree.push_back({"folder:" + city, city, {}});
        tree[it->second].Children.push_back({std::to_string(n), title, {}});
    }
    // Records 1 Reno, 2 Las Vegas and 3 Reno give Reno with 1 and 3, then Las Vegas with 2; the
    // sort puts Las Vegas first. Only the folders are sorted, each taking its games along.
    std::sort(tree.begin(), tree.end(),
              [](const CasinoNode& a, const CasinoNode& b) { return a.Text < b.Text; });
    return tree;
}

CasinoPick CheckCasinoSelection(const std::optional<std::string>& selectedKey) {
    if (!selectedKey) return {std::nullopt, "Select a casino game from the tree."};
    const std::optional<std::int16_t> number = ParseNumber<std::int16_t>(*selectedKey);
    // A folder key such as folder:Reno is no number and ends here, as does a number below 1.
    if (!number || *number < 1)
        return {std::nullopt, "You have selected a folder. Open the folder and select a game."};
    return {*number, {}};
}

}  // namespace ovanta::SetupPages
