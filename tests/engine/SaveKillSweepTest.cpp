#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include "betting/BetStrategyFiles.h"
#include "drills/DrillStats.h"
#include "engine/PlayerCompanionFiles.h"
#include "engine/PlayerFile.h"
#include "engine/StrategyFiles.h"
#include "strategies/DefineFiles.h"
#include "strategies/StrategyTree.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;

enum class Cut { Killed, Finished, TraceFailed, NoTracing };

// Runs `save` in a traced child and kills it as it enters its n-th system call (1-based), so
// that the calls before it took effect and none after. No clock is involved: a sweep over n cuts
// the save at every call in turn.
Cut KillAtSystemCall(int n, const std::function<bool()>& save) {
    const pid_t child = fork();
    if (child < 0) return Cut::TraceFailed;
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(90);
        raise(SIGSTOP);
        _exit(save() ? 0 : 91);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return Cut::TraceFailed;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 90) return Cut::NoTracing;
    if (!WIFSTOPPED(status)) return Cut::TraceFailed;
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int entered = 0;
    bool inCall = false;
    int signal = 0;
    for (;;) {
        if (ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0) return Cut::TraceFailed;
        signal = 0;
        if (waitpid(child, &status, 0) != child) return Cut::TraceFailed;
        if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? Cut::Finished : Cut::TraceFailed;
        if (WIFSIGNALED(status)) return Cut::TraceFailed;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status);  // the child's own signal goes on to it
            continue;
        }
        inCall = !inCall;
        if (inCall && ++entered == n) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return Cut::Killed;
        }
    }
}

// The child marks the stretch of its work that a test watches by calling getppid before and after.
void MarkWatched() {
    syscall(SYS_getppid);
}

// The system calls that reach files: opens, reads, writes, syncs, truncations, links and renames.
bool FileCall(long number) {
    switch (number) {
        case SYS_read:
        case SYS_write:
        case SYS_open:
        case SYS_lseek:
        case SYS_pread64:
        case SYS_pwrite64:
        case SYS_writev:
        case SYS_sendfile:
        case SYS_fsync:
        case SYS_fdatasync:
        case SYS_truncate:
        case SYS_ftruncate:
        case SYS_rename:
        case SYS_creat:
        case SYS_link:
        case SYS_unlink:
        case SYS_openat:
        case SYS_unlinkat:
        case SYS_renameat:
        case SYS_linkat:
        case SYS_renameat2:
        case SYS_copy_file_range:
            return true;
        default:
            return false;
    }
}

enum class Traced { Held, Broken, Unwatched, TraceFailed, NoTracing };

// Runs `work` in a traced child. Within the stretch the child marks, the file calls are listed in
// `calls`, and the failAt-th of them (1-based; 0 for none) fails with EIO without reaching the
// kernel. Held when `work` answers true, Broken when false; Unwatched when the stretch made fewer
// than failAt file calls.
Traced TraceFileCalls(int failAt, const std::function<bool()>& work, std::vector<long>* calls = nullptr) {
#if defined(__x86_64__)
    const pid_t child = fork();
    if (child < 0) return Traced::TraceFailed;
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(90);
        raise(SIGSTOP);
        _exit(work() ? 0 : 91);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return Traced::TraceFailed;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 90) return Traced::NoTracing;
    if (!WIFSTOPPED(status)) return Traced::TraceFailed;
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    bool inCall = false;
    bool watching = false;
    bool failing = false;
    int seen = 0;
    int signal = 0;
    for (;;) {
        if (ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0) return Traced::TraceFailed;
        signal = 0;
        if (waitpid(child, &status, 0) != child) return Traced::TraceFailed;
        if (WIFEXITED(status)) {
            if (seen < failAt) return Traced::Unwatched;
            return WEXITSTATUS(status) == 0 ? Traced::Held : Traced::Broken;
        }
        if (WIFSIGNALED(status)) return Traced::TraceFailed;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status);
            continue;
        }
        inCall = !inCall;
        user_regs_struct regs{};
        if (ptrace(PTRACE_GETREGS, child, nullptr, &regs) != 0) return Traced::TraceFailed;
        if (!inCall) {
            if (failing) {
                regs.rax = static_cast<unsigned long long>(-EIO);
                ptrace(PTRACE_SETREGS, child, nullptr, &regs);
                failing = false;
            }
            continue;
        }
        const auto number = static_cast<long>(regs.orig_rax);
        if (number == SYS_getppid) watching = !watching;
        if (!watching || !FileCall(number)) continue;
        if (calls != nullptr) calls->push_back(number);
        if (++seen == failAt) {
            regs.orig_rax = static_cast<unsigned long long>(-1);  // no such call: the kernel skips it
            ptrace(PTRACE_SETREGS, child, nullptr, &regs);
            failing = true;
        }
    }
#else
    (void)failAt, (void)work, (void)calls;
    return Traced::NoTracing;
#endif
}

std::vector<std::uint8_t> BytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What is in the folder beside the files themselves: write-ahead copies, temporary files, copies
// kept for damage.
std::vector<std::string> Leftovers(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".pending") || name.ends_with(".tmp") ||
            name.find(".damaged-") != std::string::npos)
            found.push_back(name);
    }
    return found;
}

PlayStrategyRecord NewStrategy() {
    PlayStrategyRecord r;
    r.StrategyName.Assign("Swept strategy");
    r.RecordVersion = 3;
    r.StrategyText.Assign("the new one");
    return r;
}

std::optional<std::string> ListedCaption(const fs::path& folder, const std::string& key) {
    StrategyTreeInputs inputs;
    inputs.DataFolder = folder;
    const StrategyTree tree = BuildStrategyTree(inputs);
    const auto node = tree.FindKey(key);
    if (!node) return std::nullopt;
    return tree.Nodes[static_cast<std::size_t>(*node)].Caption;
}

struct FirstSave {
    const char* Name;
    std::function<bool(const fs::path&)> Save;
    // The next start's reading: "" when the file is missing (never saved) or reads as the new
    // version, otherwise what went wrong.
    std::function<std::string(const fs::path&)> ReadBack;
};

std::vector<FirstSave> FirstSaves() {
    BonusRecord bonuses;
    bonuses.Bytes.bytes.fill(0);
    bonuses.Bytes.bytes[0] = 7;
    DrillRun run;
    run.Kind = DrillKind::Counting;
    run.Rounds = 10;
    run.Errors = 1;
    run.ElapsedSeconds = 60;
    return {
        {"new strategy",
         [](const fs::path& folder) {
             std::string error;
             return SaveUserStrategy(folder, 1000, NewStrategy(), error);
         },
         [](const fs::path& folder) -> std::string {
             // The list is read first at a start, as the Attach dialog does.
             const auto caption = ListedCaption(folder, "1000");
             if (!fs::exists(folder / "USP1000.dat")) return caption ? "listed without a file" : "";
             if (caption != "Swept strategy") return "not listed as the new strategy";
             PlayStrategyRecord read;
             std::string error;
             if (!ReadPlayStrategyFile(folder / "USP1000.dat", read, error)) return error;
             return read == NewStrategy() ? "" : "another record";
         }},
        {"new betting strategy",
         [](const fs::path& folder) {
             BetStrategyRecord bet;
             bet.BetName.Assign("Swept bet");
             std::string error;
             return WriteBetStrategyFile(folder / "dazazu21.ov", bet, error);
         },
         [](const fs::path& folder) -> std::string {
             if (!fs::exists(folder / "dazazu21.ov")) return "";
             BetStrategyRecord read;
             std::string error;
             if (!ReadBetStrategyFile(folder / "dazazu21.ov", read, error)) return error;
             return read.BetName.Trimmed() == "Swept bet" ? "" : "another record";
         }},
        {"new bonuses",
         [bonuses](const fs::path& folder) { return CompanionFiles::WriteBonuses(folder, 3, bonuses).Ok; },
         [bonuses](const fs::path& folder) -> std::string {
             BonusRecord read;
             const PlayerFileStatus status = CompanionFiles::ReadBonuses(folder, 3, read);
             if (!status.Ok || !status.Message.empty()) return status.Message;
             if (!fs::exists(folder / "bonuses.dat")) return "";
             return read == bonuses ? "" : "another record";
         }},
        {"new drill statistics",
         [run](const fs::path& folder) { return AppendDrillRunToFile(folder, 2, run).Message.empty(); },
         [](const fs::path& folder) -> std::string {
             const PlayerFileStatus prepared = CompanionFiles::PrepareDrillStats(folder, 2);
             if (!prepared.Ok || !prepared.Message.empty()) return prepared.Message;
             DrillStatsRecord read;
             const PlayerFileStatus status = ReadDrillStats(folder, 2, DrillKind::Counting, read);
             return status.Message;
         }},
    };
}

TEST(SaveKillSweep, AKillAtAnySystemCallOfAFirstSaveLeavesNoFileOrTheWholeNewOne) {
    for (const FirstSave& save : FirstSaves()) {
        int n = 1;
        for (;; ++n) {
            testing::TempFolder folder;
            const Cut cut = KillAtSystemCall(n, [&] { return save.Save(folder.Path()); });
            if (cut == Cut::NoTracing) GTEST_SKIP() << "this machine does not let a test trace its child";
            ASSERT_NE(cut, Cut::TraceFailed) << save.Name << " at call " << n;
            RecordFile::FinishCutOffSaves(folder.Path());  // as the next start does first
            EXPECT_EQ(save.ReadBack(folder.Path()), "") << save.Name << " killed at call " << n;
            EXPECT_EQ(Leftovers(folder.Path()), std::vector<std::string>{})
                << save.Name << " killed at call " << n;
            if (cut == Cut::Finished) break;
        }
        EXPECT_GT(n, 3) << save.Name << " made hardly any system calls";
    }
}

// A kill in an older build's first save left an empty file with a whole write-ahead copy beside
// it: the next start finishes that save before the strategy list is read.
TEST(SaveKillSweep, AnEmptyStrategyFileWithItsWholeSaveBesideItIsListedAsTheSavedStrategy) {
    int whole = 0;
    for (int n = 1;; ++n) {
        testing::TempFolder folder;
        folder.WriteFile("USP1000.dat", {});
        const fs::path file = folder / "USP1000.dat";
        const Cut cut = KillAtSystemCall(n, [&] {
            std::string error;
            return WritePlayStrategyFile(file, NewStrategy(), error);
        });
        if (cut == Cut::NoTracing) GTEST_SKIP() << "this machine does not let a test trace its child";
        ASSERT_NE(cut, Cut::TraceFailed) << "at call " << n;
        std::error_code ec;
        const bool wholeCopy =
            fs::file_size(RecordFile::PendingPath(file), ec) == 32 + PlayStrategyRecord::kSize && !ec;
        if (wholeCopy || cut == Cut::Finished) {
            ++whole;
            EXPECT_EQ(ListedCaption(folder.Path(), "1000"), "Swept strategy") << "killed at call " << n;
        } else {
            ListedCaption(folder.Path(), "1000");
        }
        EXPECT_FALSE(fs::exists(RecordFile::PendingPath(file))) << "killed at call " << n;
        if (cut == Cut::Finished) break;
    }
    EXPECT_GT(whole, 1);
}

// A first save that fails at any file call, then a second save: a record that reached the disk
// stays there, and one reported saved is on disk.
TEST(SaveKillSweep, AFailedFileCallInAFirstSaveLosesNoRecordThatReachedTheDisk) {
    const std::vector<std::uint8_t> first(4, 1);
    const std::vector<std::uint8_t> second(4, 2);
    int n = 1;
    for (;; ++n) {
        testing::TempFolder folder;
        const fs::path path = folder / "errs.dat";
        const auto holdsFirst = [&] {
            const std::vector<std::uint8_t> bytes = BytesOf(path);
            return bytes.size() >= 4 && std::equal(first.begin(), first.end(), bytes.begin());
        };
        const Traced traced = TraceFileCalls(n, [&] {
            RecordFile file;
            MarkWatched();
            const bool saved =
                file.Open(path, 4, RecordFile::OpenMode::CreateIfMissing) && file.Write(1, first);
            MarkWatched();
            const bool landed = holdsFirst();
            if (saved && !landed) return false;
            file.Write(2, second);
            return !landed || holdsFirst();
        });
        if (traced == Traced::NoTracing) GTEST_SKIP() << "this machine does not let a test trace its child";
        if (traced == Traced::Unwatched) break;
        EXPECT_EQ(traced, Traced::Held) << "the first save failed at file call " << n;
    }
    EXPECT_GT(n, 4) << "the first save made hardly any file calls";
}

// The copy kept of a damaged file reaches the disk before the file is cut, so that a power cut
// between the two cannot take the only whole version.
TEST(SaveKillSweep, TheCopyOfADamagedFileIsOnTheDiskBeforeTheFileIsCut) {
    testing::TempFolder folder;
    const fs::path path = folder / PlayerFile::kFileName;
    {
        PlayerFile players;
        ASSERT_TRUE(players.Open(path).Ok);
        PlayerRecord alice;
        alice.PlayerName.Assign("Alice");
        int number = 0;
        ASSERT_TRUE(players.AppendPlayer(alice, number).Ok);
    }
    fs::resize_file(path, fs::file_size(path) + 100);  // a torn append
    std::vector<long> calls;
    const Traced traced = TraceFileCalls(
        0,
        [&] {
            PlayerFile players;
            MarkWatched();
            const bool opened = players.Open(path).Ok;
            MarkWatched();
            return opened && !players.DamagedCopy().empty();
        },
        &calls);
    if (traced == Traced::NoTracing) GTEST_SKIP() << "this machine does not let a test trace its child";
    ASSERT_EQ(traced, Traced::Held);
    const auto cut = std::find_if(calls.begin(), calls.end(),
                                  [](long call) { return call == SYS_truncate || call == SYS_ftruncate; });
    ASSERT_NE(cut, calls.end());
    EXPECT_NE(std::find_if(calls.begin(), cut,
                           [](long call) { return call == SYS_fsync || call == SYS_fdatasync; }),
              cut);
    EXPECT_EQ(fs::file_size(path), 2 * PlayerRecord::kSize);
}

}  // namespace
}  // namespace ovanta
