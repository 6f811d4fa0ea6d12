#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "base/RecordCodec.h"
#include "betting/BetStrategyFiles.h"
#include "engine/PlayerFile.h"
#include "engine/StrategyFiles.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Version k of each record differs at its start and at its end, so that a record half old and
// half new never equals any one version.
PlayerRecord PlayerVersion(int k) {
    PlayerRecord r;
    r.PlayerName.Assign("Saver " + std::to_string(k));
    r.OnlineLogin.Password.Assign("");  // as the player file always writes it
    r.SessionCounter = k;
    r.Reserved6814.bytes.fill(static_cast<std::uint8_t>(k));
    return r;
}

PlayStrategyRecord StrategyVersion(int k) {
    PlayStrategyRecord r;
    r.StrategyName.Assign("Kill " + std::to_string(k));
    r.RecordVersion = 3;
    r.TagValues[1] = static_cast<std::int16_t>(k);
    r.StrategyText.Assign("version " + std::to_string(k));
    return r;
}

BetStrategyRecord BetVersion(int k) {
    BetStrategyRecord r;
    r.BetName.Assign("Kill " + std::to_string(k));
    r.BetText.Assign("version " + std::to_string(k));
    return r;
}

// Which version the bytes are, or -1 when they are none (a torn record).
template <typename Record, typename Make>
int VersionOf(const Record& read, Make make, const std::string& name) {
    const std::string trimmed = name.substr(name.rfind(' ') + 1);
    const int k = std::atoi(trimmed.c_str());
    return EncodeRecord(read) == EncodeRecord(make(k)) ? k : -1;
}

struct Files {
    fs::path Players, Strategy, Bet;
};

// The child: saves all three in a loop as the program does (the player file kept open, the
// strategy files opened for each save) until it is killed; it stops by itself after a while.
[[noreturn]] void SaveLoop(const Files& files, int first) {
    PlayerFile players;
    if (!players.Open(files.Players).Ok) _exit(2);
    const auto stop = Clock::now() + std::chrono::seconds(10);
    std::string error;
    for (int k = first; Clock::now() < stop; ++k) {
        if (!SavePlayer(players, PlayerVersion(k), 2).Ok) _exit(3);
        if (!WritePlayStrategyFile(files.Strategy, StrategyVersion(k), error)) _exit(4);
        if (!WriteBetStrategyFile(files.Bet, BetVersion(k), error)) _exit(5);
    }
    _exit(0);
}

TEST(CrashSafeSaves, EveryRecordReadsWhollyOldOrWhollyNewAfterAKill) {
    testing::TempFolder folder;
    const Files files{folder / "names.dat", folder / "USP5.dat", folder / "dazazu20.ov"};
    {
        PlayerFile players;
        ASSERT_TRUE(players.Open(files.Players).Ok);
        int number = 0;
        ASSERT_TRUE(players.AppendPlayer(PlayerVersion(0), number).Ok);
        ASSERT_EQ(number, 2);
        folder.WriteFile("USP5.dat", {});
        std::string error;
        ASSERT_TRUE(WritePlayStrategyFile(files.Strategy, StrategyVersion(0), error)) << error;
        ASSERT_TRUE(WriteBetStrategyFile(files.Bet, BetVersion(0), error)) << error;
    }

    std::mt19937 random(57);
    std::uniform_int_distribution<int> delayUs(500, 30000);
    int kills = 0;
    int cutMidSave = 0;
    int lastPlayer = 0;
    const auto stop = Clock::now() + std::chrono::seconds(40);
    while (kills < 200 && Clock::now() < stop) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Each child saves higher versions than the last, so a save rolled back would show.
        if (child == 0) SaveLoop(files, (kills + 1) * 1000000);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << WEXITSTATUS(status);
        ++kills;
        for (const fs::path& f : {files.Players, files.Strategy, files.Bet})
            if (fs::exists(RecordFile::PendingPath(f))) ++cutMidSave;

        // Read back through the program's own loaders, which finish or drop a cut-off save.
        PlayerFile players;
        const PlayerFileStatus opened = players.Open(files.Players);
        ASSERT_TRUE(opened.Ok) << opened.Message;
        ASSERT_EQ(players.Warning(), "") << "after kill " << kills;
        PlayerRecord player;
        ASSERT_TRUE(players.ReadPlayer(2, player).Ok);
        const int p = VersionOf(player, PlayerVersion, player.PlayerName.Trimmed());
        ASSERT_GE(p, lastPlayer) << "a torn or lost player record after kill " << kills;
        lastPlayer = p;
        players.Close();

        PlayStrategyRecord strategy;
        std::string error;
        ASSERT_TRUE(ReadPlayStrategyFile(files.Strategy, strategy, error)) << error;
        ASSERT_NE(VersionOf(strategy, StrategyVersion, strategy.StrategyName.Trimmed()), -1)
            << "a torn strategy after kill " << kills;
        BetStrategyRecord bet;
        ASSERT_TRUE(ReadBetStrategyFile(files.Bet, bet, error)) << error;
        ASSERT_NE(VersionOf(bet, BetVersion, bet.BetName.Trimmed()), -1)
            << "a torn betting strategy after kill " << kills;
        for (const fs::path& f : {files.Players, files.Strategy, files.Bet})
            ASSERT_FALSE(fs::exists(RecordFile::PendingPath(f)));
    }
    EXPECT_GE(kills, 50);
    // The kills fell inside saves, not only between them.
    EXPECT_GT(cutMidSave, 0);
    EXPECT_GT(lastPlayer, 0);
    // Nothing was taken for damage.
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace ovanta
