#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "casinos/CasinoChain.h"
#include "casinos/CasinoFixtures.h"
#include "engine/CasinoApplyFollowUp.h"
#include "engine/PlayerFile.h"
#include "game/PlayerStartState.h"
#include "platform/MessageBox.h"
#include "platform/Notices.h"
#include "support/TempFolder.h"

namespace ovanta::test {

class CountingFollowUp final : public CasinoApplyFollowUp {
  public:
    void ApplyTableSettings() override { ++Applied; }
    void ReloadStrategy() override { ++Reloaded; }
    int Applied = 0;
    int Reloaded = 0;
};

// A player in a scratch data folder with a small casino file, and a chain whose modal windows run
// the steps a test queues instead of waiting for a person.
class CasinoWindowFixture : public ::testing::Test {
  public:
    // The rule sets most tests use (record numbers in the comments of the .cpp).
    static std::vector<CasinoRecord> Records();

  protected:
    CasinoWindowFixture();

    void WriteCasinos(const std::vector<CasinoRecord>& records);
    // The chain, made anew with the program folder given (state maps are looked for there).
    CasinoChain& Chain(const std::filesystem::path& programFolder = {});
    // The next modal window runs this step (with the window) instead of waiting.
    void Then(std::function<void(QDialog&)> step) { m_steps.push_back(std::move(step)); }
    PlayerRecord SavedPlayer();
    QString LastNotice() const;

    ovanta::testing::TempFolder m_folder;
    MessageBox m_messages;
    Notices m_notices{m_messages};
    PlayerFile m_players;
    PlayerStartState m_state;
    CountingFollowUp m_followUp;
    std::vector<QString> m_opened;
    // The casino name and ShowCasinoRules each time the Settings dialog was asked for.
    std::vector<std::pair<std::string, int>> m_settingsShown;
    std::deque<std::function<void(QDialog&)>> m_steps;
    std::unique_ptr<CasinoChain> m_chain;
};

}  // namespace ovanta::test
