#include "shell/UserSetupModel.h"

#include "base/FileLookup.h"
#include "engine/PlayerCompanionFiles.h"
#include "shell/NewPlayer.h"

namespace ovanta {

PlayerFileStatus UserSetupModel::LoadPlayerList(PlayerFile& players, const std::filesystem::path& dataFolder,
                                                const BonusRecord& bonuses) {
    m_names.clear();
    m_selected = kTypeNameHere;
    m_firstUse = false;
    // Damage found by an open made here is told here; an open made before told it already.
    std::string openedMessage;
    if (!players.IsOpen()) {
        const PlayerFileStatus opened = players.Open(ResolveFileNoCase(dataFolder, PlayerFile::kFileName));
        if (!opened.Ok) return opened;
        openedMessage = opened.Message;
    }
    const auto withOpened = [&openedMessage](PlayerFileStatus status) {
        if (status.Ok && status.Message.empty()) status.Message = openedMessage;
        return status;
    };
    const bool headerRead = players.ReadHeader(m_header).Ok;
    // A file just found damaged and kept (or moved) aside is no first use, even when no player could
    // be kept: its players are in the copy, and the first-use work would write over what is left.
    const bool keptDamaged = !players.Warning().empty();
    if (!headerRead || (players.NextPlayerNumber() == PlayerFile::kFirstPlayer && !keptDamaged)) {
        m_firstUse = true;
        if (!headerRead) {
            m_header = PlayerFile::NewHeader();
            if (PlayerFileStatus written = players.WriteHeader(m_header); !written.Ok) return written;
        }
        return withOpened(CompanionFiles::WriteBonuses(dataFolder, 1, bonuses));
    }

    std::vector<PlayerListEntry> listed;
    PlayerFileStatus status = players.ListPlayers(listed);
    if (!status.Ok) return status;
    PlayerRecord record;
    for (const PlayerListEntry& entry : listed) {
        m_names.push_back(entry.Name);
        // The last player is recognised by the whole stored name, padding included.
        if (players.ReadPlayer(entry.PlayerNumber, record).Ok && record.PlayerName == m_header.LastPlayerName)
            m_selected = entry.Name;
    }
    return withOpened(status);
}

PlayerFileStatus UserSetupModel::RemovePlayer(PlayerFile& players, const std::filesystem::path& dataFolder,
                                              std::string_view name) {
    if (const std::optional<int> number = players.FindPlayer(name)) {
        const PlayerFileStatus removed = players.RemovePlayer(*number);
        if (!removed.Ok) return removed;
    }
    // The header keeps naming the removed player; the list simply no longer shows it.
    return LoadPlayerList(players, dataFolder, BonusRecord{});
}

std::string UserSetupModel::FirstUseRefusal(bool drillsOnly, bool journalOnly) const {
    if (!m_firstUse) return {};
    if (drillsOnly) return "You must initialize OV by entering OVBJ before you can use the drills.";
    if (journalOnly) return "You must initialize OV by entering OVBJ before you can use the journal.";
    return {};
}

int UserSetupModel::MaxSizeClassFor(int screenHeight) {
    if (screenHeight >= 600 && screenHeight <= 767) return 1;
    if (screenHeight >= 768 && screenHeight <= 1023) return 2;
    if (screenHeight >= 1024 && screenHeight <= 9000) return 3;
    return 0;
}

UserSetupModel::Transition UserSetupModel::SwitchTo(int page) {
    m_currentPage = page;
    Transition transition = Transition::Forward;
    if (m_previousPage == 0)
        transition = Transition::First;
    else if (page < m_previousPage)
        transition = Transition::Back;
    m_previousPage = page;
    return transition;
}

}  // namespace ovanta
