/*
 * Sets up what the casino window tests share: a temporary folder with a player file and a casino
 * file, a game state with one stored player, and a chain of dialogs that runs without a user. A
 * test may replace the casino file, queue one step per expected dialog, and ask for the chain.
 * Afterwards it looks at the dialogs opened, the settings shown, the saved player and the last
 * message.
 */
#include "casinos/CasinoWindowFixture.h"

namespace ovanta::test {

CasinoWindowFixture::CasinoWindowFixture() {
    m_messages.InstallTestAnswers();
    EXPECT_TRUE(m_players.Open(m_folder.Path() / "names.dat").Ok);
    m_state.DataFolder = m_folder.Path();
    PlayerRecord& player = m_state.Player;
    player.PlayerName.Assign("Tester");
    player.CasinoNumber = 9999;
    player.NewPlayerFlags.Assign("YYYY");
    player.RuleFlags.bytes.fill('N');
    player.EnvFlags.bytes.fill('N');
    player.Decks = 6;
    int number = 0;
    // The player must be stored before the state gets a number, since AppendPlayer hands it out;
    // SavedPlayer later reads by that number.
    EXPECT_TRUE(m_players.AppendPlayer(player, number).Ok);
    m_state.PlayerNumber = number;
    WriteCasinos(Records());
}

std::vector<CasinoRecord> CasinoWindowFixture::Records() {
    // Tests refer to these records by position, so new ones belong at the end. "Lone Pine" stands
    // in two states to force a choice, while "Gold Dust" has two rule sets in one place.
    return {
        Casino("Desert Star", "Las Vegas, Nevada", 'g', 1150, 100, 6, {1, 3, 22, 24}, 4),  // 1
        Casino("Desert Star", "Las Vegas, Nevada", 'b', 1150, 100, 2, {1, 3, 22, 24}, 2),  // 2
        Casino("River Queen", "Reno, Nevada", 'm', 5000),                                  // 3
        Casino("Lone Pine", "Las Vegas, Nevada", 'u', 1300, 50),                           // 4
        Casino("Lone Pine", "Joliet, Illinois", 'u', 3200, 150),                           // 5
        Casino("Gold Dust", "Joliet, Illinois", 'g', 3250, 160),                           // 6
        Casino("Gold Dust", "Joliet, Illinois", 'b', 3250, 160),                           // 7
        Casino("Quiet Hollow", "Ely, Nevada", 'x', 3000, 0),                               // 8
    };
}

void CasinoWindowFixture::WriteCasinos(const std::vector<CasinoRecord>& records) {
    WriteCasinoFile(m_folder.Path() / "back3b.rle", records);
}

CasinoChain& CasinoWindowFixture::Chain(const std::filesystem::path& programFolder) {
    CasinoChainHooks hooks;
    // Copies the casino's name and rule switch at the moment of the call, so later changes to the
    // state don't alter what was noted.
    hooks.ShowSettings = [this] {
        m_settingsShown.emplace_back(m_state.Casino.CasinoName, m_state.Casino.ShowCasinoRules);
    };
    hooks.RunModal = [this](QDialog& dialog) {
        m_opened.push_back(dialog.objectName());
        // A dialog without a queued step is noted and closes untouched.
        if (m_steps.empty()) return;
        // The step leaves the queue before it runs, because it may open another dialog, which
        // enters this hook again and must find the next step in front.
        auto step = std::move(m_steps.front());
        m_steps.pop_front();
        step(dialog);
    };
    // Each call replaces the previous chain, so a reference from an earlier call is no longer
    // valid. Without a program folder the data folder serves as both.
    m_chain = std::make_unique<CasinoChain>(m_state, m_players, m_notices, m_followUp,
                                            programFolder.empty() ? m_folder.Path() : programFolder, hooks);
    return *m_chain;
}

// Reads the record back from the player file, so a test sees what was saved even when the state in
// memory differs.
PlayerRecord CasinoWindowFixture::SavedPlayer() {
    PlayerRecord record;
    EXPECT_TRUE(m_players.ReadPlayer(m_state.PlayerNumber, record).Ok);
    return record;
}

QString CasinoWindowFixture::LastNotice() const {
    // back() on an empty list is undefined, so no message yet gives an empty text.
    return m_messages.ShownBoxes().empty() ? QString() : m_messages.ShownBoxes().back().text;
}

}  // namespace ovanta::test
