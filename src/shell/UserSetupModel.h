#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BonusRecord.h"
#include "engine/NamesHeaderRecord.h"
#include "engine/PlayerFile.h"

namespace ovanta {

// The player list of the User Setup window and the page bookkeeping of its transitions.
class UserSetupModel {
  public:
    // How a page switch is animated: the first switch, to the same or a later page, or back.
    enum class Transition { First, Forward, Back };

    static constexpr const char* kFirstUseText =
        "This is the first time that this program has been used. "
        "Type your name and press New User.  Your options and statistics will be keyed to this name.";
    static constexpr const char* kInstructions =
        "Click Play or just hit Enter to select the last Player. Or, you can enter a new user name and "
        "select New User. Reset will set all of your hundreds of options back to the defaults. As "
        "always, click on the blue ? for Help.";

    // Reads the listed players and the last player of the header. A file without players is
    // first use: a sound header is written, and bonuses.dat record 1 gets `bonuses`.
    PlayerFileStatus LoadPlayerList(PlayerFile& players, const std::filesystem::path& dataFolder,
                                    const BonusRecord& bonuses);
    // Marks the first listed player of that name removed (its record keeps its number) and
    // reads the list again. A name no listed player has changes nothing.
    PlayerFileStatus RemovePlayer(PlayerFile& players, const std::filesystem::path& dataFolder,
                                  std::string_view name);

    const std::vector<std::string>& Names() const { return m_names; }
    // The header's last player when listed, else the prompt "Type Name Here".
    const std::string& SelectedName() const { return m_selected; }
    bool FirstUse() const { return m_firstUse; }
    const NamesHeaderRecord& Header() const { return m_header; }
    // The message that ends a drills-only or journal-only start on first use; empty otherwise.
    std::string FirstUseRefusal(bool drillsOnly, bool journalOnly) const;

    // The largest size class a screen of this height allows.
    static int MaxSizeClassFor(int screenHeight);

    // Records a switch to `page` and says how to animate it.
    Transition SwitchTo(int page);
    int CurrentPage() const { return m_currentPage; }

  private:
    std::vector<std::string> m_names;
    std::string m_selected;
    bool m_firstUse = false;
    NamesHeaderRecord m_header;
    int m_currentPage = 0;
    int m_previousPage = 0;
};

}  // namespace ovanta
