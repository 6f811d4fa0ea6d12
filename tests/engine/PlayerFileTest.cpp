/*
 * Checks PlayerFile, which keeps a header and then fixed-size player records in one file,
 * addressed by record number. Tests build a file as bytes, open it, go through the class, and
 * compare the bytes on disk afterwards. The header is record 1 and players start at 2, so record n
 * begins at (n - 1) * kLen. Open is also where damage is found: the file as found is first copied
 * aside, then mended, and the status message reports it. The later tests put many kinds of damage
 * through that path and check that sound files leave no copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "BetCasinoTestFiles.h"
#include "engine/PlayerFile.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t kLen = PlayerRecord::kSize;
// Start of the 20-byte password inside a player record. The tests need it because those bytes are
// written blank whatever the record in memory holds.
constexpr std::size_t kPasswordOffset = 4643;

class PlayerFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = m_scratch.Path();
        m_path = m_dir / "names.dat";
    }

    // Reads through a stream of its own, often while a PlayerFile still has the file open, so a
    // test that uses it also needs the class to have pushed its writes out.
    Bytes FileBytes() const {
        std::ifstream in(m_path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    void WriteFile(const Bytes& bytes) const { testing::WriteBytes(m_path, bytes); }

    // Decks is set to 6 as a mark, so a test can see that the rest of the record survives when the
    // name is blanked.
    static PlayerRecord Named(const std::string& name) {
        PlayerRecord r;
        r.PlayerName.Assign(name);
        r.Decks = 6;
        return r;
    }

    // Header slot plus the given players, as the original program leaves a file.
    Bytes FileWith(const std::vector<PlayerRecord>& players) const {
        // The encoded header is shorter than a player record, so it is padded with zeros to a full
        // slot. Without the padding player 2 would not begin at kLen and every later record would
        // be shifted.
        Bytes bytes = EncodeRecord(PlayerFile::NewHeader());
        bytes.resize(kLen, 0);
        for (const PlayerRecord& p : players) {
            const Bytes rec = EncodeRecord(p);
            bytes.insert(bytes.end(), rec.begin(), rec.end());
        }
        return bytes;
    }

    // The header of `bytes` naming `name` as the player started last.
    static Bytes LastPlayer(Bytes bytes, const std::string& name) {
        // Starts from a new header, so other header fields in the given bytes go back to their
        // defaults. Only the header's own length is overwritten; the player records stay as they
        // are.
        NamesHeaderRecord header = PlayerFile::NewHeader();
        header.LastPlayerName.Assign(name);
        const Bytes encoded = EncodeRecord(header);
        std::copy(encoded.begin(), encoded.end(), bytes.begin());
        return bytes;
    }

    ovanta::testing::TempFolder m_scratch;
    fs::path m_dir;
    fs::path m_path;
};

TEST_F(PlayerFileTest, NewFileGetsItsHeader) {
    PlayerFile file;
    const PlayerFileStatus status = file.Open(m_path);
    ASSERT_TRUE(status.Ok) << status.Message;
    EXPECT_EQ(status.Message, "");

    // 148 blanks, two zero bytes, then 300 stored low byte first: 0x2C is 44, plus 1 * 256. A new
    // file ends right after the header; the zero padding of its slot comes only with the first
    // player.
    Bytes expected(NamesHeaderRecord::kSize, 0);
    std::fill_n(expected.begin(), 148, ' ');  // blank name and the 118 blanks after it
    expected[150] = 0x2C;                     // 300
    expected[151] = 0x01;
    EXPECT_EQ(FileBytes(), expected);

    NamesHeaderRecord header;
    EXPECT_TRUE(file.ReadHeader(header).Ok);
    EXPECT_EQ(header.LastPlayerName.Trimmed(), "");
    std::vector<PlayerListEntry> players;
    EXPECT_TRUE(file.ListPlayers(players).Ok);
    EXPECT_TRUE(players.empty());
    // The first player is 2 although the file is still shorter than one slot.
    EXPECT_EQ(file.NextPlayerNumber(), 2);
}

TEST_F(PlayerFileTest, AppendNumbersAfterTheLastRecordAndKeepsTheHeader) {
    PlayerFile file;
    ASSERT_TRUE(file.Open(m_path).Ok);
    NamesHeaderRecord header = PlayerFile::NewHeader();
    header.LastPlayerName.Assign("Ann");
    header.LastShuffleNumber = 2005;
    ASSERT_TRUE(file.WriteHeader(header).Ok);

    int first = 0;
    int second = 0;
    ASSERT_TRUE(file.AppendPlayer(Named("Ann"), first).Ok);
    ASSERT_TRUE(file.AppendPlayer(Named("Bob"), second).Ok);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);

    const Bytes bytes = FileBytes();
    // One slot for the header and one for each player. The first append had to fill the gap behind
    // the header with zeros, which is checked below.
    ASSERT_EQ(bytes.size(), 3 * kLen);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + NamesHeaderRecord::kSize), EncodeRecord(header));
    EXPECT_TRUE(std::all_of(bytes.begin() + NamesHeaderRecord::kSize, bytes.begin() + kLen,
                            [](std::uint8_t b) { return b == 0; }));
    // As given, but for the password, which is always written blank.
    Bytes bob = EncodeRecord(Named("Bob"));
    std::fill_n(bob.begin() + kPasswordOffset, 20, ' ');
    EXPECT_EQ(Bytes(bytes.begin() + 2 * kLen, bytes.end()), bob);

    // Rewriting the header leaves the players alone.
    header.LastPlayerName.Assign("Bob");
    ASSERT_TRUE(file.WriteHeader(header).Ok);
    const Bytes after = FileBytes();
    // Everything from the end of the header on must be unchanged, so a header write may not touch
    // its padding or the records behind it.
    EXPECT_TRUE(std::equal(after.begin() + NamesHeaderRecord::kSize, after.end(),
                           bytes.begin() + NamesHeaderRecord::kSize));
    NamesHeaderRecord reread;
    ASSERT_TRUE(file.ReadHeader(reread).Ok);
    EXPECT_EQ(reread, header);
}

TEST_F(PlayerFileTest, SavePlayerWritesTheWholeRecordByteForByteButNotThePassword) {
    // Every byte distinct from its neighbours, reserved ones included.
    Bytes fixture(kLen);
    // i * 31 alone repeats every 256 bytes; the i / 251 term shifts the pattern along, so data
    // written at a wrong offset is less likely to match by chance.
    for (std::size_t i = 0; i < kLen; ++i)
        fixture[i] = static_cast<std::uint8_t>(i * 31 + i / 251 + 1);
    // No control bytes (in a text field they would make the record unreadable); a name of letters.
    for (std::uint8_t& b : fixture)
        if (b < 0x20 || b == 0x7F) b = static_cast<std::uint8_t>(b ^ 0x40);
    for (std::size_t i = 0; i < 30; ++i)
        fixture[i] = static_cast<std::uint8_t>('A' + i);
    // Ann becomes record 2 and the fixture record 3, so its bytes begin at 2 * kLen.
    Bytes bytes = FileWith({Named("Ann")});
    bytes.insert(bytes.end(), fixture.begin(), fixture.end());
    WriteFile(bytes);

    PlayerFile file;
    ASSERT_TRUE(file.Open(m_path).Ok);
    PlayerRecord r;
    ASSERT_TRUE(file.ReadPlayer(3, r).Ok);
    // Read and saved without a change, the record must come back byte for byte, reserved areas
    // included. Only the password differs.
    ASSERT_TRUE(SavePlayer(file, r, 3).Ok);

    Bytes expected = bytes;
    std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(2 * kLen + kPasswordOffset), 20, ' ');
    EXPECT_EQ(FileBytes(), expected);
    // The memory copy keeps the password.
    EXPECT_EQ(r.OnlineLogin.Password.bytes[0], fixture[kPasswordOffset]);

    // A shorter name must blank the rest of its 30 bytes, or the end of the old name would show
    // behind it.
    r.PlayerName.Assign("Cy");
    r.OnlineLogin.Password.Assign("hunter2");
    ASSERT_TRUE(SavePlayer(file, r, 3).Ok);
    const Bytes saved = FileBytes();
    EXPECT_EQ(std::string(saved.begin() + 2 * kLen, saved.begin() + 2 * kLen + 30),
              "Cy" + std::string(28, ' '));
    EXPECT_EQ(std::string(saved.begin() + 2 * kLen + kPasswordOffset,
                          saved.begin() + 2 * kLen + kPasswordOffset + 20),
              std::string(20, ' '));
    PlayerRecord back;
    ASSERT_TRUE(file.ReadPlayer(3, back).Ok);
    EXPECT_TRUE(back.OnlineLogin.Password.IsBlank());
}

// The padded "  Bob  " is record 3 and the plain "Bob" record 4. Names match with outer blanks
// ignored but with case respected, and an empty name finds nobody.
TEST_F(PlayerFileTest, SameNamesFindTheLowestLivePlayerAndRemovalKeepsNumbers) {
    WriteFile(FileWith({Named("Ann"), Named("  Bob  "), Named("Bob"), Named("Cy")}));
    PlayerFile file;
    ASSERT_TRUE(file.Open(m_path).Ok);
    EXPECT_EQ(file.FindPlayer("Bob"), 3);
    EXPECT_EQ(file.FindPlayer(" Bob "), 3);
    EXPECT_EQ(file.FindPlayer("bob"), std::nullopt);
    EXPECT_EQ(file.FindPlayer("Dee"), std::nullopt);
    EXPECT_EQ(file.FindPlayer(""), std::nullopt);

    // Removal blanks the name and sets the mark but leaves the slot and the other fields in place,
    // so later players keep their numbers. The search then moves on to the Bob at 4.
    ASSERT_TRUE(file.RemovePlayer(3).Ok);
    EXPECT_EQ(file.FindPlayer("Bob"), 4);
    PlayerRecord removed;
    ASSERT_TRUE(file.ReadPlayer(3, removed).Ok);
    EXPECT_EQ(removed.PlayerName.Raw(), std::string(30, ' '));
    EXPECT_EQ(removed.PlayerRemoved, -1);
    EXPECT_EQ(removed.Decks, 6);

    std::vector<PlayerListEntry> players;
    ASSERT_TRUE(file.ListPlayers(players).Ok);
    ASSERT_EQ(players.size(), 3U);
    EXPECT_EQ(players[0].PlayerNumber, 2);
    EXPECT_EQ(players[0].Name, "Ann");
    EXPECT_EQ(players[1].PlayerNumber, 4);
    EXPECT_EQ(players[2].PlayerNumber, 5);
    EXPECT_EQ(players[2].Name, "Cy");

    int number = 0;
    ASSERT_TRUE(file.AppendPlayer(Named("Bob"), number).Ok);
    EXPECT_EQ(number, 6);  // the removed number is not given again
}

TEST_F(PlayerFileTest, AnIncompleteLastRecordIsKeptAsideThenCutOff) {
    Bytes bytes = FileWith({Named("Ann"), Named("Bob")});
    const Bytes cy = EncodeRecord(Named("Cy"));
    // Two whole players and the first 100 bytes of a third, as if writing had stopped part way.
    bytes.insert(bytes.end(), cy.begin(), cy.begin() + 100);
    WriteFile(bytes);

    PlayerFile file;
    const PlayerFileStatus status = file.Open(m_path);
    ASSERT_TRUE(status.Ok);
    EXPECT_NE(status.Message.find("last record is incomplete"), std::string::npos) << status.Message;
    EXPECT_EQ(file.Warning(), status.Message);
    // The copy must hold the file with its fragment, taken before the cut.
    std::ifstream in(file.DamagedCopy(), std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), bytes);

    std::vector<PlayerListEntry> players;
    EXPECT_TRUE(file.ListPlayers(players).Ok);
    EXPECT_EQ(players.size(), 2U);
    EXPECT_EQ(file.FindPlayer("Cy"), std::nullopt);
    const Bytes after = FileBytes();
    // The file ends at a record boundary again. Otherwise the next append would not start where
    // its number says.
    ASSERT_EQ(after.size(), 3 * kLen);
    EXPECT_TRUE(std::equal(after.begin(), after.end(), bytes.begin()));
    int number = 0;
    ASSERT_TRUE(file.AppendPlayer(Named("Dee"), number).Ok);
    // The fragment never counted as a player, so its place, record 4, goes to the next one. This
    // differs from a removed player, whose number stays taken.
    EXPECT_EQ(number, 4);
    EXPECT_EQ(file.FindPlayer("Dee"), 4);
}

TEST_F(PlayerFileTest, AShortHeaderIsKeptAsideThenMadeNew) {
    // 100 bytes do not even fill the header, so none of it can be kept and Open starts over with a
    // new header and no players.
    const Bytes bytes(100, 'x');
    WriteFile(bytes);
    PlayerFile file;
    const PlayerFileStatus status = file.Open(m_path);
    ASSERT_TRUE(status.Ok);
    EXPECT_NE(status.Message.find("first record is incomplete"), std::string::npos) << status.Message;
    std::ifstream in(file.DamagedCopy(), std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), bytes);
    NamesHeaderRecord header;
    EXPECT_TRUE(file.ReadHeader(header).Ok);
    EXPECT_EQ(header, PlayerFile::NewHeader());
    std::vector<PlayerListEntry> players;
    EXPECT_TRUE(file.ListPlayers(players).Ok);
    EXPECT_TRUE(players.empty());
    EXPECT_EQ(file.NextPlayerNumber(), 2);
}

TEST_F(PlayerFileTest, BadNumbersAndClosedFilesFailWithAMessage) {
    WriteFile(FileWith({Named("Ann")}));
    PlayerFile file;
    ASSERT_TRUE(file.Open(m_path).Ok);
    const Bytes before = FileBytes();
    PlayerRecord r;
    // Only record 2 holds a player. 1 is the header, 3 is where the next record would go, and the
    // others lie outside the file; reading any of them must fail with a message.
    for (const int n : {-1, 0, 1, 3, 4, 40000}) {
        const PlayerFileStatus read = file.ReadPlayer(n, r);
        EXPECT_FALSE(read.Ok) << n;
        EXPECT_NE(read.Message, "") << n;
    }
    // Record 1 is the header; 4 would leave a gap.
    for (const int n : {-1, 0, 1, 4, 40000})
        EXPECT_FALSE(SavePlayer(file, Named("X"), n).Ok) << n;
    EXPECT_FALSE(file.RemovePlayer(1).Ok);
    // The refused calls must not have written anything, not even padding.
    EXPECT_EQ(FileBytes(), before);
    EXPECT_TRUE(SavePlayer(file, Named("Bob"), 3).Ok);  // the next new record is allowed

    file.Close();
    // After Close the calls report failure instead of working on stale state, and FindPlayer
    // answers as if the name were unknown.
    EXPECT_FALSE(file.ReadPlayer(2, r).Ok);
    EXPECT_FALSE(SavePlayer(file, r, 2).Ok);
    int number = 0;
    EXPECT_FALSE(file.AppendPlayer(r, number).Ok);
    EXPECT_EQ(file.FindPlayer("Ann"), std::nullopt);
}

TEST_F(PlayerFileTest, UnopenableFileFailsWithAMessage) {
    PlayerFile file;
    // A folder in place of a file, and a file in a folder that does not exist: Open must neither
    // succeed nor create the missing folder.
    for (const fs::path& p : {m_dir, m_dir / "missing" / "names.dat"}) {
        const PlayerFileStatus status = file.Open(p);
        EXPECT_FALSE(status.Ok) << p;
        EXPECT_NE(status.Message, "") << p;
        EXPECT_FALSE(file.IsOpen());
    }
}

// Random and mangled files: the file must open or refuse, never crash, and keep its players'
// numbers within the file.
TEST_F(PlayerFileTest, DamagedFilesNeverCrash) {
    // A fixed seed makes every run use the same files, so a failing round can be repeated.
    std::mt19937 rng(20240611);
    for (int round = 0; round < 150; ++round) {
        Bytes bytes;
        // Even rounds are pure random bytes of up to four records and a bit. Odd rounds take a
        // sound file, overwrite 40 random places and cut it at a random length, which gets past
        // the header checks more often.
        if (round % 2 == 0) {
            bytes.resize(std::uniform_int_distribution<std::size_t>(0, 4 * kLen + 500)(rng));
            for (auto& b : bytes)
                b = static_cast<std::uint8_t>(rng());
        } else {
            bytes = FileWith({Named("Ann"), Named("Bob"), Named("Ann")});
            for (int flips = 0; flips < 40; ++flips)
                bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(rng)] =
                    static_cast<std::uint8_t>(rng());
            bytes.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size())(rng));
        }
        WriteFile(bytes);

        PlayerFile file;
        const PlayerFileStatus status = file.Open(m_path);
        ASSERT_TRUE(status.Ok) << round << ": " << status.Message;
        NamesHeaderRecord header;
        file.ReadHeader(header);
        std::vector<PlayerListEntry> players;
        file.ListPlayers(players);
        for (const PlayerListEntry& p : players) {
            ASSERT_GE(p.PlayerNumber, 2);
            // Record n ends at n * kLen, so this says that each listed player lay wholly inside
            // the file as it was found.
            ASSERT_LE(static_cast<std::size_t>(p.PlayerNumber) * kLen, bytes.size());
        }
        const auto found = file.FindPlayer("Ann");
        if (found) {
            PlayerRecord r;
            // Whatever FindPlayer returns must also be readable, savable and removable.
            ASSERT_TRUE(file.ReadPlayer(*found, r).Ok);
            ASSERT_TRUE(SavePlayer(file, r, *found).Ok);
            ASSERT_TRUE(file.RemovePlayer(*found).Ok);
        }
        // Asked after the mending and the removal, so the append must agree with the number
        // announced just before it.
        const int expectedNext = file.NextPlayerNumber();
        int number = 0;
        ASSERT_TRUE(file.AppendPlayer(Named("Zed"), number).Ok);
        ASSERT_EQ(number, expectedNext) << round;
        if (!file.DamagedCopy().empty()) {
            // A damaged file is kept as it was found before anything wrote to it.
            std::ifstream in(file.DamagedCopy(), std::ios::binary);
            ASSERT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), bytes) << round;
            // Deleted so that copies do not pile up in the folder over the rounds.
            fs::remove(file.DamagedCopy());
        } else if (!found && bytes.size() >= NamesHeaderRecord::kSize) {
            // What was there before stays, apart from records the steps above rewrote.
            const Bytes after = FileBytes();
            ASSERT_GE(after.size(), bytes.size());
            ASSERT_TRUE(std::equal(bytes.begin(), bytes.end(), after.begin())) << round;
        }
    }
}

// Damage found at open: the file as found is kept beside it under a dated name before anything
// is written, and the message names that copy.
TEST_F(PlayerFileTest, ADamagedFileIsKeptAsADatedCopyBeforeAnythingIsWritten) {
    const Bytes sound = FileWith({Named("Ann"), Named("Bob")});
    Bytes truncated = sound;
    truncated.resize(sound.size() - 100);
    Bytes random(3 * kLen + 77);
    std::mt19937 rng(7);
    for (auto& b : random)
        b = static_cast<std::uint8_t>(rng());
    Bytes badHeader = sound;
    // Byte 3 lies in the header's name and kLen + 2 in Ann's. A bad header is replaced and both
    // players stay, while a bad player name costs that one record its place in the list.
    badHeader[3] = 0x07;  // a control byte inside the last player's name
    Bytes badName = sound;
    badName[kLen + 2] = 0x01;
    struct Case {
        const char* what;
        Bytes bytes;
        std::size_t players;  // listed after the open
    };
    Bytes shorterThanARecord = sound;
    shorterThanARecord.resize(1000);  // header sound, the first player cut off
    // Cut at a record's end: only the header's last player tells that Bob's record is gone.
    const Bytes bobLast = LastPlayer(sound, "Bob");
    // These cuts fall on clean boundaries, so the size alone looks right. The header still names
    // Bob and no record holds him, which is the only sign of loss.
    const Bytes cutAfterAnn(bobLast.begin(), bobLast.begin() + 2 * kLen);
    const Bytes cutAfterHeader(bobLast.begin(), bobLast.begin() + kLen);
    const Bytes headerAlone(bobLast.begin(), bobLast.begin() + NamesHeaderRecord::kSize);
    const Case cases[] = {
        {"truncated", truncated, 1},
        {"random", random, 0},
        {"shorter than one record", shorterThanARecord, 0},
        {"short header", Bytes(100, 'x'), 0},
        {"header does not parse", badHeader, 2},
        {"unreadable name", badName, 1},
        {"cut after the first player", cutAfterAnn, 1},
        {"cut after the header's slot", cutAfterHeader, 0},
        {"cut after the header", headerAlone, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is emptied first, so a copy found afterwards belongs to this case.
        for (const auto& entry : fs::directory_iterator(m_dir))
            fs::remove(entry.path());
        WriteFile(c.bytes);
        PlayerFile file;
        const PlayerFileStatus status = file.Open(m_path);
        ASSERT_TRUE(status.Ok) << status.Message;
        const fs::path copy = file.DamagedCopy();
        ASSERT_FALSE(copy.empty());
        EXPECT_EQ(copy.parent_path(), m_dir);
        EXPECT_TRUE(copy.filename().string().starts_with("names.dat.damaged-")) << copy;
        EXPECT_NE(status.Message.find(copy.filename().string()), std::string::npos) << status.Message;
        std::ifstream in(copy, std::ios::binary);
        // The copy must equal the file as found, which shows it was made before any mending.
        EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), c.bytes);
        std::vector<PlayerListEntry> players;
        EXPECT_TRUE(file.ListPlayers(players).Ok);
        EXPECT_EQ(players.size(), c.players);
        NamesHeaderRecord header;
        EXPECT_TRUE(file.ReadHeader(header).Ok);
        // Opened again on the same object: the mended file must pass as sound, and the earlier
        // DamagedCopy path must be gone.
        file.Close();
        // Mended once, the next open finds nothing more to keep.
        EXPECT_TRUE(file.Open(m_path).Ok);
        EXPECT_TRUE(file.DamagedCopy().empty()) << file.Warning();
    }

    // A sound file makes no copy: also one whose last player was removed since, or that names a
    // player it holds.
    PlayerRecord removed = Named("");
    removed.PlayerRemoved = -1;
    for (const Bytes& bytes : {sound, LastPlayer(FileWith({Named("Ann"), removed}), "Bob"), bobLast}) {
        for (const auto& entry : fs::directory_iterator(m_dir))
            fs::remove(entry.path());
        WriteFile(bytes);
        PlayerFile file;
        EXPECT_EQ(file.Open(m_path).Message, "");
        EXPECT_TRUE(file.DamagedCopy().empty());
    }
}

// A file past the last player number is kept aside whole and unread; the records that hold players
// (and a removed one, whose number stays taken) go on in a new file.
TEST_F(PlayerFileTest, AFileTooLargeKeepsItsPlayers) {
    // Ann, Bob and a removed record fill slots 2 to 4, and everything after them will be the empty
    // tail added below.
    PlayerRecord removed = Named("");
    removed.PlayerRemoved = -1;
    const Bytes sound = LastPlayer(FileWith({Named("Ann"), Named("Bob"), removed}), "Bob");
    WriteFile(sound);
    // Grows the file to 2 GiB, far past the last record number that may be used.
    fs::resize_file(m_path, std::uint64_t{2} << 30);  // sparse: nothing more is written
    PlayerFile file;
    const PlayerFileStatus status = file.Open(m_path);
    ASSERT_TRUE(status.Ok) << status.Message;
    const fs::path copy = file.DamagedCopy();
    ASSERT_FALSE(copy.empty());
    EXPECT_NE(status.Message.find(copy.filename().string()), std::string::npos) << status.Message;
    EXPECT_NE(status.Message.find("too large"), std::string::npos) << status.Message;
    EXPECT_EQ(fs::file_size(copy), std::uint64_t{2} << 30);
    // The new file is exactly the part that held records: the tail is gone, but the removed slot
    // is kept so that no number shifts.
    EXPECT_EQ(FileBytes(), sound);
    std::vector<PlayerListEntry> players;
    ASSERT_TRUE(file.ListPlayers(players).Ok);
    ASSERT_EQ(players.size(), 2U);
    EXPECT_EQ(players[1].Name, "Bob");
    // The removed record still occupies 4, so the next player is 5 although only two are listed.
    EXPECT_EQ(file.NextPlayerNumber(), 5);
    // No temporary file may be left once the new file is in place.
    EXPECT_FALSE(fs::exists(m_dir / "names.dat.tmp"));
}

TEST_F(PlayerFileTest, AnAllZeroRecordIsNoPlayer) {
    Bytes bytes = FileWith({Named("Ann")});
    // A whole slot of zeros, so the size is right and no record is cut short; the slot must still
    // not be listed as a player with an empty name.
    bytes.resize(bytes.size() + kLen, 0);
    WriteFile(bytes);
    PlayerFile file;
    ASSERT_TRUE(file.Open(m_path).Ok);
    std::vector<PlayerListEntry> players;
    ASSERT_TRUE(file.ListPlayers(players).Ok);
    ASSERT_EQ(players.size(), 1U);
    EXPECT_EQ(players[0].Name, "Ann");
}

TEST_F(PlayerFileTest, ADamagedCopyNeverReplacesAnEarlierOne) {
    WriteFile(Bytes(10, 'a'));
    // Both calls get the same time, so a name made from the time alone would be the same twice.
    // The second copy must take another name, and the sizes of 10 and 20 bytes show that each kept
    // its own content.
    const auto when = std::chrono::system_clock::now();
    std::string error;
    const fs::path first = KeepDamagedCopy(m_path, when, error);
    WriteFile(Bytes(20, 'b'));
    const fs::path second = KeepDamagedCopy(m_path, when, error);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(fs::file_size(first), 10u);
    EXPECT_EQ(fs::file_size(second), 20u);
}

}  // namespace
}  // namespace ovanta
