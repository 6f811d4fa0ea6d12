#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "base/RecordCodec.h"
#include "betting/BetStrategyFiles.h"
#include "engine/PlayerCompanionFiles.h"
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

// A byte from a child says it has reached its saves, so that a loaded machine's slow start never
// leaves every kill before them.
class ReadyPipe {
  public:
    ReadyPipe() {
        if (pipe(m_fds) != 0) m_fds[0] = m_fds[1] = -1;
    }
    ~ReadyPipe() {
        for (const int fd : m_fds)
            if (fd >= 0) close(fd);
    }
    ReadyPipe(const ReadyPipe&) = delete;
    ReadyPipe& operator=(const ReadyPipe&) = delete;
    bool Open() const { return m_fds[0] >= 0; }
    // In the child.
    void Signal() {
        if (write(m_fds[1], "r", 1) != 1) _exit(7);
    }
    // In the parent: false when the child ended without a word.
    bool Wait() {
        close(m_fds[1]);
        m_fds[1] = -1;
        char byte = 0;
        return read(m_fds[0], &byte, 1) == 1;
    }

  private:
    int m_fds[2];
};

// The child: saves all three in a loop as the program does (the player file kept open, the
// strategy files opened for each save) until it is killed; it stops by itself after a while. It
// signals once its first round of saves is done.
[[noreturn]] void SaveLoop(const Files& files, int first, ReadyPipe& ready) {
    PlayerFile players;
    if (!players.Open(files.Players).Ok) _exit(2);
    const auto stop = Clock::now() + std::chrono::seconds(30);
    std::string error;
    for (int k = first; Clock::now() < stop; ++k) {
        if (!SavePlayer(players, PlayerVersion(k), 2).Ok) _exit(3);
        if (!WritePlayStrategyFile(files.Strategy, StrategyVersion(k), error)) _exit(4);
        if (!WriteBetStrategyFile(files.Bet, BetVersion(k), error)) _exit(5);
        if (k == first) ready.Signal();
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
    std::uniform_real_distribution<double> share(0.0, 2.0);
    int kills = 0;
    int cutMidSave = 0;
    int lastPlayer = 0;
    // A loaded machine stretches the saves: kills go on until one fell inside a save, and past the
    // minute until twenty were made (a far bound only ends a hang).
    const auto stop = Clock::now() + std::chrono::seconds(60);
    const auto hang = Clock::now() + std::chrono::seconds(600);
    while ((kills < 200 || cutMidSave == 0) && (Clock::now() < stop || (kills < 20 && Clock::now() < hang))) {
        ReadyPipe ready;
        ASSERT_TRUE(ready.Open());
        const auto forked = Clock::now();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Each child saves higher versions than the last, so a save rolled back would show.
        if (child == 0) SaveLoop(files, (kills + 1) * 1000000, ready);
        ASSERT_TRUE(ready.Wait()) << "the child ended before its first save";
        // The kill falls anywhere in the next two rounds of saves, as long as the first one took.
        const auto firstRound = Clock::now() - forked;
        std::this_thread::sleep_for(std::chrono::duration_cast<Clock::duration>(firstRound * share(random)));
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
    // A loaded machine stretches every save: the kills are fewer then, never too few to matter.
    EXPECT_GE(kills, 20);
    // The kills fell inside saves, not only between them.
    EXPECT_GT(cutMidSave, 0);
    EXPECT_GT(lastPlayer, 0);
    // Nothing was taken for damage.
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
}

// A new file's first save, cut off at a random instant: an empty file with a whole write-ahead
// copy beside it is a save to finish, never a damaged file.
TEST(CrashSafeSaves, AKillDuringANewFilesFirstSaveNeverReadsAsDamage) {
    testing::TempFolder folder;
    const Files files{{}, folder / "USP1000.dat", folder / "dazazu21.ov"};
    BonusRecord bonuses;
    bonuses.Bytes.bytes.fill(0);
    bonuses.Bytes.bytes[0] = 7;
    // Kills spread over the time a whole first save takes here, counted from the child's word.
    long spanUs = 0;
    {
        ReadyPipe ready;
        ASSERT_TRUE(ready.Open());
        if (const pid_t child = fork(); child == 0) {
            ready.Signal();
            std::string error;
            folder.WriteFile("USP1000.dat", {});
            _exit(WritePlayStrategyFile(files.Strategy, StrategyVersion(1), error) ? 0 : 4);
        } else {
            ASSERT_TRUE(ready.Wait());
            const auto timed = Clock::now();
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            spanUs = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - timed).count();
        }
    }
    std::mt19937 random(65);
    std::uniform_int_distribution<long> delayUs(0, 3 * spanUs);
    int finished = 0;
    // A loaded machine stretches the saves: kills go on until one fell inside a save.
    const auto stop = Clock::now() + std::chrono::seconds(60);
    for (int kills = 0; (kills < 150 || finished == 0) && Clock::now() < stop; ++kills) {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        ReadyPipe ready;
        ASSERT_TRUE(ready.Open());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ready.Signal();
            // As the program makes a new strategy: the empty file first, then its one record.
            std::string error;
            folder.WriteFile("USP1000.dat", {});
            if (!WritePlayStrategyFile(files.Strategy, StrategyVersion(1), error)) _exit(4);
            folder.WriteFile("dazazu21.ov", {});
            if (!WriteBetStrategyFile(files.Bet, BetVersion(1), error)) _exit(5);
            if (!CompanionFiles::WriteBonuses(folder.Path(), 3, bonuses).Ok) _exit(6);
            _exit(0);
        }
        ASSERT_TRUE(ready.Wait());
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        // A kill cuts a write-ahead copy short but never garbles what reached the file: one of
        // full length (its 32-byte header and the record) is whole.
        const auto whole = [](const fs::path& file, std::size_t size) {
            std::error_code ec;
            return fs::file_size(RecordFile::PendingPath(file), ec) == 32 + size && !ec;
        };
        std::string error;
        if (whole(files.Strategy, PlayStrategyRecord::kSize)) {
            ++finished;
            PlayStrategyRecord strategy;
            ASSERT_TRUE(ReadPlayStrategyFile(files.Strategy, strategy, error)) << error;
            EXPECT_EQ(strategy.StrategyName.Trimmed(), "Kill 1");
        }
        if (whole(files.Bet, BetStrategyRecord::kSize)) {
            ++finished;
            BetStrategyRecord bet;
            ASSERT_TRUE(ReadBetStrategyFile(files.Bet, bet, error)) << error;
            EXPECT_EQ(bet.BetName.Trimmed(), "Kill 1");
        }
        BonusRecord read;
        const PlayerFileStatus bonusRead = CompanionFiles::ReadBonuses(folder.Path(), 3, read);
        EXPECT_TRUE(bonusRead.Ok) << bonusRead.Message << " after kill " << kills;
    }
    // Some kills fell between the write-ahead copy and the write in place.
    EXPECT_GT(finished, 0);
}

}  // namespace
}  // namespace ovanta
