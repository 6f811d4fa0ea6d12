/*
 * Writes broken files into a temporary folder, loads them through the program's own loaders, and
 * checks that the damage is reported and the bytes survive in a ".damaged-" copy beside the file.
 * A table gives each kind of file its sizes and a Load function that turns that loader's way of
 * reporting into one message, so a single loop can put every kind through every shape of damage.
 * The later tests build records of the right length that are wrong only inside, which a check of
 * the size could not find.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>

#include "casinos/CasinoFileScan.h"
#include "drills/TestScriptRecord.h"
#include "engine/BetStrategyLoad.h"
#include "engine/PlayerCompanionFiles.h"
#include "engine/PlayerFile.h"
#include "engine/ShuffleFiles.h"
#include "engine/StrategyFiles.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// One kind of file of ours: its name, the lengths that fit it, and how the program loads it
// (the message the user would see, empty when it loaded).
struct Kind {
    // Also the start of the kept copy's name, and a text that every damage message must contain.
    const char* Name;
    std::uint64_t Header;    // bytes a file needs before its first record can be told
    std::uint64_t Record;    // one record
    std::uint64_t TooLarge;  // the first size past what the format can hold
    // Takes the folder and not the file, since several loaders make up the file name themselves
    // from a number or a fixed name.
    std::function<std::string(const fs::path& folder)> Load;
};

// Files of numbered records end at 32767 of them, the largest signed 16-bit number, and the ull
// suffix keeps that product in 64 bits. A file that holds a single record is too large one byte
// past it.
const Kind kKinds[] = {
    {"names.dat", NamesHeaderRecord::kSize, PlayerRecord::kSize, 32767ull * PlayerRecord::kSize + 1,
     [](const fs::path& folder) {
         PlayerFile file;
         // No player is read here: opening the file must find the damage by itself.
         return file.Open(folder / "names.dat").Message;
     }},
    {"USP5.dat", PlayStrategyRecord::kSize, PlayStrategyRecord::kSize, PlayStrategyRecord::kSize + 1,
     [](const fs::path& folder) {
         PlayStrategyRecord record;
         std::string error;
         // The result is dropped because the error text alone tells whether the load failed.
         ReadPlayStrategyFile(folder / "USP5.dat", record, error);
         return error;
     }},
    {"dazazu20.ov", BetStrategyRecord::kSize, BetStrategyRecord::kSize, BetStrategyRecord::kSize + 1,
     [](const fs::path& folder) {
         BetPlan plan;
         PlayerRecord player;
         // The loader builds the file name from this number, so it must agree with the 20 in
         // dazazu20.ov.
         player.BetStrategyNumber = 20;
         BetStrategyContext context;
         context.DataFolder = folder;
         return LoadBetStrategy(plan, player, context).message;
     }},
    {"USH3.dat", ShuffleRecordOld::kSize, ShuffleRecordOld::kSize, ShuffleRecord::kSize + 1,
     [](const fs::path& folder) {
         // Two layouts fit this kind of file: the sizes above take the old record as the shortest
         // good length and the newer one as the longest.
         std::string damage;
         LoadShuffleFile(folder / "USH3.dat", &damage);
         return damage;
     }},
    {"bonuses.dat", BonusRecord::kSize, BonusRecord::kSize, 32767ull * BonusRecord::kSize + 1,
     [](const fs::path& folder) {
         BonusRecord record;
         return CompanionFiles::ReadBonuses(folder, 1, record).Message;
     }},
    {"errs.dat", ErrorTablesRecord::kSize, ErrorTablesRecord::kSize, 32767ull * ErrorTablesRecord::kSize + 1,
     [](const fs::path& folder) {
         ErrorTablesRecord record;
         return CompanionFiles::ReadErrorTables(folder, 1, record).Message;
     }},
    {"tourown.dat", TournamentOwnOptionsRecord::kSize, TournamentOwnOptionsRecord::kSize,
     32767ull * TournamentOwnOptionsRecord::kSize + 1,
     [](const fs::path& folder) {
         TournamentOwnOptionsRecord record;
         return CompanionFiles::ReadTournamentOwnOptions(folder, 1, record).Message;
     }},
    {"stata.102", CompanionFiles::kDrillStatsLength, CompanionFiles::kDrillStatsLength,
     CompanionFiles::kDrillStatsRecords* CompanionFiles::kDrillStatsLength + 1,
     [](const fs::path& folder) { return CompanionFiles::PrepareDrillStats(folder, 2).Message; }},
    {"UST4.dat", TestScriptRecord::kSize, TestScriptRecord::kSize, (1u << 20) + 1,
     [](const fs::path& folder) {
         // This kind is bounded by a flat size, 1 << 20 = 1048576 bytes, and not by a number of
         // records.
         TestScriptRecord script;
         return ReadScriptFile(folder / "UST4.dat", script).Message;
     }},
    {"back3b.rle", 0, CasinoRecord::kSize, 32767ull * CasinoRecord::kSize + 1,
     [](const fs::path& folder) {
         CasinoState state;
         // The state decides which casino file is scanned, so the name has to match the one in the
         // table. This kind has a Header of 0, as its records start at the first byte.
         state.CasinoFileName = "back3b.rle";
         return ScanCasinoFile(folder, state).Message;
     }},
};

enum class Shape { Truncated, ShortOfHeader, Random, RandomRecords, Folder, Oversized };

// The standard fixes what mt19937 yields for a seed, so each run writes the same bytes and a
// failure can be repeated. Each draw gives one byte, its lowest eight bits.
Bytes RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random());
    return bytes;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as empty.
Bytes ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Matches by prefix, because the rest of a copy's name changes from run to run. A copy counts only
// when it lies in the same folder as the damaged file.
std::vector<fs::path> KeptCopies(const fs::path& folder, const std::string& name) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(name + ".damaged-")) copies.push_back(entry.path());
    return copies;
}

// Every kind of file in every damaged shape: no crash, a message that names the file and the kept
// copy, the copy the damaged file byte for byte, and nothing else in the folder touched.
TEST(DamagedFiles, AreKeptAsADatedCopyWithAMessageNamingIt) {
    const struct {
        Shape What;
        const char* Text;
    } shapes[] = {{Shape::Truncated, "truncated"}, {Shape::ShortOfHeader, "too short for a header"},
                  {Shape::Random, "random"},       {Shape::RandomRecords, "random whole records"},
                  {Shape::Folder, "a folder"},     {Shape::Oversized, "oversized"}};
    for (const Kind& kind : kKinds) {
        for (const auto& shape : shapes) {
            SCOPED_TRACE(std::string(kind.Name) + ", " + shape.Text);
            if (shape.What == Shape::ShortOfHeader && kind.Header == 0)
                continue;  // any length of whole records fits
            // Each pairing of kind and shape gets a new folder, so a copy kept for one shape is
            // never counted for the next.
            testing::TempFolder folder;
            const fs::path file = folder / kind.Name;
            folder.WriteFile("other.dat", {1, 2, 3});
            Bytes bytes;
            switch (shape.What) {
                case Shape::Truncated:
                    bytes = Bytes(kind.Record * 3 / 4, ' ');  // cut inside its first record
                    break;
                case Shape::ShortOfHeader:
                    // Half of the smaller size lies below both, so the file holds neither a header
                    // nor a record.
                    bytes = Bytes(std::min<std::uint64_t>(kind.Header, kind.Record) / 2, ' ');
                    break;
                case Shape::Random:
                    // The 17 bytes past the first record leave a tail that is no whole record.
                    bytes = RandomBytes(kind.Record + 17, 2);
                    break;
                case Shape::RandomRecords:  // of a length that fits: only its values tell
                    // Where the header and record sizes differ, two records are written:
                    // back3b.rle, with a Header of 0, gets two casinos of random bytes. The other
                    // kinds get exactly one record.
                    bytes = RandomBytes(kind.Record == kind.Header ? kind.Record : 2 * kind.Record, 4);
                    break;
                case Shape::Folder:
                    fs::create_directory(file);
                    break;
                case Shape::Oversized:
                    // Just these 64 bytes are real. The resize below stretches the file to
                    // TooLarge, and the added part reads as zeros.
                    bytes = RandomBytes(64, 3);
                    break;
            }
            if (shape.What != Shape::Folder) folder.WriteFile(kind.Name, bytes);
            // Sparse: past what the format can hold, never read or copied whole.
            if (shape.What == Shape::Oversized) fs::resize_file(file, kind.TooLarge);

            const std::string message = kind.Load(folder.Path());
            EXPECT_NE(message.find(kind.Name), std::string::npos) << message;
            EXPECT_EQ(folder.ReadFile("other.dat"), (Bytes{1, 2, 3}));
            const std::vector<fs::path> copies = KeptCopies(folder.Path(), kind.Name);
            // A folder in the file's place has no bytes to keep, so it must stay where it is
            // without a copy, and the message must say what it is. The checks after this block
            // need a copy and are skipped.
            if (shape.What == Shape::Folder) {
                EXPECT_NE(message.find("folder"), std::string::npos) << message;
                EXPECT_TRUE(fs::is_directory(file));
                EXPECT_TRUE(copies.empty());
                continue;
            }
            // An ASSERT and not an EXPECT, since the lines below use copies[0] and must not run on
            // an empty list.
            ASSERT_EQ(copies.size(), 1U) << message;
            EXPECT_NE(message.find(copies[0].filename().string()), std::string::npos) << message;
            if (shape.What == Shape::Oversized) {
                EXPECT_EQ(fs::file_size(copies[0]), kind.TooLarge);
                // The size and the 64 written bytes are enough to know the copy by, without
                // reading the long run of zeros behind them.
                std::ifstream in(copies[0], std::ios::binary);
                Bytes head(64);
                in.read(reinterpret_cast<char*>(head.data()), 64);
                EXPECT_EQ(head, bytes);
            } else {
                EXPECT_EQ(ReadAll(copies[0]), bytes);
            }
            // Loading again keeps no second copy of the same damage.
            kind.Load(folder.Path());
            EXPECT_EQ(KeptCopies(folder.Path(), kind.Name).size(), 1U);
            // The damaged file may remain beside its copy, but a working file that a loader left
            // behind fails here.
            for (const auto& entry : fs::directory_iterator(folder.Path())) {
                const std::string name = entry.path().filename().string();
                EXPECT_TRUE(name == "other.dat" || name == kind.Name ||
                            name.starts_with(std::string(kind.Name) + ".damaged-"))
                    << name;
            }
        }
    }
}

// A strategy of the right length whose version byte was flipped is not upgraded over: below
// version 2 the upgrade would multiply its count tags by 10, below 3 overwrite its insurance indexes.
TEST(DamagedFiles, AStrategyWithAFlippedVersionIsKeptAndNotRewritten) {
    // The contents belong to version 3: a tag already multiplied by 10, and insurance indexes in
    // the first and last places set here. A lower version number therefore contradicts them.
    PlayStrategyRecord record;
    record.StrategyName.Assign("Good");
    record.RecordVersion = 3;
    record.TagValues[1] = 10;
    record.InsuranceByDecks[0] = 14;
    record.InsuranceByDecks[5] = 30;
    const Bytes good = EncodeRecord(record);
    // Offset of the version's low byte in the encoded record; its high byte follows. Flipping bit
    // 0 of the high byte turns 3 into 3 + 256 = 259. The constant must move with the field if the
    // record's layout changes.
    constexpr std::size_t kVersionAt = 13736;
    // Versions 0, 1 and 2 are known to the loader but do not fit the contents, while 7 and 259 are
    // unknown to it. The two cases have different messages.
    const struct {
        std::size_t Byte;
        std::uint8_t Flip;
        const char* Says;
    } flips[] = {{kVersionAt + 1, 0x01, "unknown"},
                 {kVersionAt, 0x02, "does not match"},  // 3 -> 1
                 {kVersionAt, 0x01, "does not match"},  // 3 -> 2
                 {kVersionAt, 0x03, "does not match"},  // 3 -> 0
                 {kVersionAt, 0x04, "unknown"}};        // 3 -> 7
    for (const auto& flip : flips) {
        SCOPED_TRACE(std::to_string(flip.Byte) + " ^ " + std::to_string(flip.Flip));
        testing::TempFolder folder;
        // Each flip starts from the good bytes, so the flips do not add up.
        Bytes bytes = good;
        bytes[flip.Byte] ^= flip.Flip;
        folder.WriteFile("USP7.dat", bytes);
        PlayStrategyRecord read;
        std::string error;
        EXPECT_FALSE(ReadPlayStrategyFile(folder / "USP7.dat", read, error));
        EXPECT_NE(error.find(flip.Says), std::string::npos) << error;
        // The file itself must still hold the flipped byte: refusing a record must not write an
        // upgraded one over it.
        EXPECT_EQ(folder.ReadFile("USP7.dat"), bytes);
        const std::vector<fs::path> copies = KeptCopies(folder.Path(), "USP7.dat");
        ASSERT_EQ(copies.size(), 1U);
        EXPECT_NE(error.find(copies[0].filename().string()), std::string::npos) << error;
        EXPECT_EQ(ReadAll(copies[0]), bytes);
    }
    // A true version-1 record (no insurance indexes yet) still loads for its upgrade.
    testing::TempFolder folder;
    // Here number and contents agree: the tag is 1, which the upgrade would make 10, and no
    // insurance index is set. This keeps the check above from turning away every low version.
    PlayStrategyRecord old;
    old.StrategyName.Assign("Old");
    old.RecordVersion = 1;
    old.TagValues[1] = 1;
    folder.WriteFile("USP8.dat", EncodeRecord(old));
    PlayStrategyRecord read;
    std::string error;
    EXPECT_TRUE(ReadPlayStrategyFile(folder / "USP8.dat", read, error)) << error;
}

// A record cut off by an older version's save (its first stdio buffers new, the rest what the slot
// held before: here bytes of no record of ours), or a whole record of random bytes. Each loader
// finds it, keeps the file and says so.
TEST(TornRecords, AreFoundOnLoadAndKeptAside) {
    PlayerRecord player;
    player.PlayerName.Assign("Torn");
    player.Decks = 6;
    PlayStrategyRecord strategy;
    strategy.StrategyName.Assign("Torn");
    strategy.RecordVersion = 3;
    BetStrategyRecord bet;
    bet.BetName.Assign("Torn");
    ErrorTablesRecord errors;
    errors.Tables[5] = 3;
    // With a NewPart of 0 the whole record is replaced by random bytes, so Whole then matters only
    // for its length.
    const struct {
        const char* Name;
        Bytes Whole;
        std::size_t NewPart;  // where the save was cut off
        std::size_t At;       // the record's offset in its file
        std::function<std::string(const fs::path&)> Load;
    } cases[] = {
        {"names.dat", EncodeRecord(player), 4096, PlayerRecord::kSize,
         [](const fs::path& folder) {
             PlayerFile file;
             const PlayerFileStatus opened = file.Open(folder / "names.dat");
             std::vector<PlayerListEntry> players;
             file.ListPlayers(players);
             // The message is the one from opening the file. A torn player that still gets listed
             // gives "listed" instead, which names no file and so fails the checks below.
             return players.empty() ? opened.Message : std::string("listed");
         }},
        {"USP5.dat", EncodeRecord(strategy), 8192, 0,
         [](const fs::path& folder) {
             PlayStrategyRecord record;
             std::string error;
             ReadPlayStrategyFile(folder / "USP5.dat", record, error);
             return error;
         }},
        {"dazazu20.ov", EncodeRecord(bet), 4096, 0,
         [](const fs::path& folder) {
             BetPlan plan;
             PlayerRecord p;
             p.BetStrategyNumber = 20;
             BetStrategyContext context;
             context.DataFolder = folder;
             return LoadBetStrategy(plan, p, context).message;
         }},
        {"errs.dat", EncodeRecord(errors), 0, 0,
         [](const fs::path& folder) {
             ErrorTablesRecord record;
             return CompanionFiles::ReadErrorTables(folder, 1, record).Message;
         }},
        {"stata.102", Bytes(CompanionFiles::kDrillStatsLength, 0), 0, 0,
         [](const fs::path& folder) { return CompanionFiles::PrepareDrillStats(folder, 2).Message; }},
        {"bonuses.dat", Bytes(BonusRecord::kSize, 0), 0, 0,
         [](const fs::path& folder) {
             BonusRecord record;
             return CompanionFiles::ReadBonuses(folder, 1, record).Message;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        testing::TempFolder folder;
        // Only names.dat has an At other than 0: its first player starts one player record in. The
        // header is copied to the front of that space and zeros fill what it leaves, so the damage
        // lies in the player and not in the header.
        Bytes bytes(c.At, 0);
        if (c.At != 0) {
            const Bytes header = EncodeRecord(PlayerFile::NewHeader());
            std::copy(header.begin(), header.end(), bytes.begin());
        }
        Bytes record = c.Whole;
        // For a NewPart of 4096, bytes 0 to 4095 stay and everything from 4096 on is replaced.
        // NewPart must not exceed the record's size, or this unsigned subtraction wraps round to a
        // huge length.
        const Bytes old = RandomBytes(record.size() - c.NewPart, 5);
        std::copy(old.begin(), old.end(), record.begin() + static_cast<std::ptrdiff_t>(c.NewPart));
        bytes.insert(bytes.end(), record.begin(), record.end());
        folder.WriteFile(c.Name, bytes);

        const std::string message = c.Load(folder.Path());
        EXPECT_NE(message.find(c.Name), std::string::npos) << message;
        EXPECT_NE(message.find("damaged"), std::string::npos) << message;
        const std::vector<fs::path> copies = KeptCopies(folder.Path(), c.Name);
        ASSERT_EQ(copies.size(), 1U) << message;
        EXPECT_NE(message.find(copies[0].filename().string()), std::string::npos) << message;
        // The copy is compared with the whole file, including the good header before a torn
        // player.
        EXPECT_EQ(ReadAll(copies[0]), bytes);
    }
}

}  // namespace
}  // namespace ovanta
