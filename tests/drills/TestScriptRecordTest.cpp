/*
 * Checks the fixed 12852-byte layout of a test script and the functions that read and write it as
 * a numbered file. Fixture builds the raw bytes from plain offsets, without using the record's own
 * field list, and the tests compare decoded fields with the same offset formulas. The ScriptFiles
 * tests then work in a temporary folder and cover missing, short, long and unwritable files, as
 * well as counters outside the arrays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "drills/TestScriptRecord.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;

// A sentinel made from each element's own offset, so a field read from the wrong place shows.
std::int16_t S16(std::size_t p) {
    // The last 16-bit word of the record lies at offset 10890 and gives 32671, so no value wraps
    // and no two offsets share one.
    return static_cast<std::int16_t>(p * 3 + 1);
}
std::int32_t S32(std::size_t p) {
    // Puts the offset in both halves of the word: offset 4 gives 0x00040009. Half a word read from
    // the wrong place is therefore noticed.
    return static_cast<std::int32_t>(p * 65537 + 5);
}
std::uint8_t S8(std::size_t p) {
    // Stays between 33 and 122, so it is never a space or a zero that padding could hide. Values
    // repeat after 90 bytes.
    return static_cast<std::uint8_t>('!' + p % 90);
}

// Writes the low byte first whatever the machine's own order: 385 in two bytes becomes 0x81, 0x01.
void Put(std::vector<std::uint8_t>& b, std::size_t p, std::uint32_t v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        b[p + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The blocks follow one another without a gap: 128, 224, 608, 610, 1290, 10892 and the end at
// 12852. A change of layout has to be made here by hand as well as in the record.
std::vector<std::uint8_t> Fixture() {
    std::vector<std::uint8_t> b(TestScriptRecord::kSize, 0);
    auto words32 = [&b](std::size_t from, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            Put(b, from + 4 * i, static_cast<std::uint32_t>(S32(from + 4 * i)), 4);
    };
    auto words16 = [&b](std::size_t from, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            Put(b, from + 2 * i, static_cast<std::uint16_t>(S16(from + 2 * i)), 2);
    };
    auto bytes = [&b](std::size_t from, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            b[from + i] = S8(from + i);
    };
    words32(0, 32);
    // Three settings of sixteen steps each.
    words16(128, 48);
    // The 64 reserved bytes, then sixteen kind texts of 20 bytes.
    bytes(224, 64 + 320);
    words16(608, 1);
    // The script's name of 40 bytes, then sixteen step texts of 40 bytes.
    bytes(610, 40 + 640);
    // The run counter, then three result grids of 16 steps by 100 slots.
    words16(1290, 1 + 3 * 1600);
    bytes(10892, 1960);
    return b;
}

TEST(TestScriptRecord, FieldsTileTheRecord) {
    EXPECT_EQ(CheckRecordLayout<TestScriptRecord>(), "");
}

// Looks at the first byte of some text fields and the last byte of others, so a wrong start or a
// wrong length both show. Encoding must give back the same bytes, the reserved areas included.
TEST(TestScriptRecord, EveryFieldReadsFromItsOffsetAndRoundTrips) {
    const auto bytes = Fixture();
    const auto r = DecodeRecord<TestScriptRecord>(bytes);
    for (std::size_t s = 0; s < 16; ++s) {
        EXPECT_EQ(r.OptionWord1[s], S32(4 * s));
        EXPECT_EQ(r.OptionWord2[s], S32(64 + 4 * s));
        EXPECT_EQ(r.Setting1[s], S16(128 + 2 * s));
        EXPECT_EQ(r.Setting2[s], S16(160 + 2 * s));
        EXPECT_EQ(r.Setting3[s], S16(192 + 2 * s));
        EXPECT_EQ(static_cast<std::uint8_t>(r.StepKind[s].bytes[0]), S8(288 + 20 * s));
        EXPECT_EQ(static_cast<std::uint8_t>(r.StepText[s].bytes[39]), S8(650 + 40 * s + 39));
    }
    EXPECT_EQ(r.ScriptReservedBytes.bytes[63], S8(287));
    EXPECT_EQ(r.StepCount, S16(608));
    EXPECT_EQ(static_cast<std::uint8_t>(r.ScriptName.bytes[0]), S8(610));
    EXPECT_EQ(r.RunCounter, S16(1290));
    // Run slot fastest: step s, slot r at offset + (s * 100 + r) * 2.
    for (std::size_t s : {0u, 1u, 15u})
        for (std::size_t slot : {0u, 1u, 99u}) {
            // For step 1 and slot 99 this is 199 * 2 = 398, so that speed lies at byte 1690. With
            // the indexes swapped it would be read from elsewhere.
            const std::size_t cell = (s * 100 + slot) * 2;
            EXPECT_EQ(r.ResultSpeed[s][slot], S16(1292 + cell));
            EXPECT_EQ(r.ResultAccuracy[s][slot], S16(4492 + cell));
            EXPECT_EQ(r.ResultRating[s][slot], S16(7692 + cell));
        }
    EXPECT_EQ(r.ScriptReservedText.bytes[1959], S8(12851));
    EXPECT_EQ(EncodeRecord(r), bytes);
}

// Spaces around the text are ignored but letter case is not, so counting is no kind. The second
// loop shows that each kind's own text parses back to it.
TEST(TestScriptRecord, StepKindsAreExactTextsAfterTrimming) {
    struct Case {
        const char* text;
        std::optional<ScriptStepKind> kind;
    };
    const Case cases[] = {
        {"Flashcard", ScriptStepKind::Flashcard},
        {"Depth   ", ScriptStepKind::Depth},
        {"  Counting", ScriptStepKind::Counting},
        {"Full Table", ScriptStepKind::FullTable},
        {"counting", std::nullopt},
        {"Chips", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseScriptStepKind(c.text), c.kind) << c.text;
    for (ScriptStepKind k : {ScriptStepKind::Flashcard, ScriptStepKind::Depth, ScriptStepKind::Counting,
                             ScriptStepKind::FullTable})
        EXPECT_EQ(ParseScriptStepKind(ScriptStepKindText(k)), k);

    // A step outside the sixteen slots gives no kind, so a caller need not check the index first.
    TestScriptRecord script;
    script.StepKind[3].Assign("Full Table");
    EXPECT_EQ(StepKindOf(script, 3), ScriptStepKind::FullTable);
    EXPECT_EQ(StepKindOf(script, 16), std::nullopt);
    EXPECT_EQ(StepKindOf(script, -1), std::nullopt);
}

// Gives each test a folder that carries the test's name, so tests run side by side do not share
// files. It is emptied before the test as well as after, in case an earlier run was cut off.
class ScriptFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("ovanta-scripts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Writes bytes directly instead of through WriteScript, which lets a test make files of any
    // length and spelling.
    void WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(m_dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::uint8_t> Bytes(const std::string& name) {
        std::ifstream in(m_dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path m_dir;
};

// A file already there under another spelling is the one used. Without this, a folder on a
// case-sensitive system could end up with two files for number 7.
TEST_F(ScriptFiles, PathIsBuiltFromTheNumberAndFindsAnyCase) {
    EXPECT_EQ(ScriptFilePath(m_dir, 1001), m_dir / "UST1001.dat");
    WriteBytes("ust7.DAT", {});
    EXPECT_EQ(ScriptFilePath(m_dir, 7), m_dir / "ust7.DAT");
}

TEST_F(ScriptFiles, WriteThenReadKeepsEveryByte) {
    const auto fixture = Fixture();
    auto script = DecodeRecord<TestScriptRecord>(fixture);
    // The fixture's own counters are 1825 and 3871, which reading would bring into range, and the
    // comparison below would then fail.
    script.StepCount = 3;
    script.RunCounter = 42;
    ASSERT_TRUE(WriteScript(m_dir, 1001, script).Ok);
    EXPECT_EQ(Bytes("UST1001.dat"), EncodeRecord(script));
    TestScriptRecord back;
    ASSERT_TRUE(ReadScript(m_dir, 1001, back).Ok);
    EXPECT_EQ(back, script);
    // The temporary file used for writing must be gone once the script is in place.
    EXPECT_FALSE(fs::exists(m_dir / "UST1001.dat.tmp"));
}

// The output record is filled only on success, so the caller's StepCount of 4 survives. The
// message names the file, and looking for it does not create it.
TEST_F(ScriptFiles, MissingFileIsReportedAndNotCreated) {
    TestScriptRecord script;
    script.StepCount = 4;
    const ScriptFileStatus status = ReadScript(m_dir, 1005, script);
    EXPECT_FALSE(status.Ok);
    EXPECT_NE(status.Message.find("UST1005.dat"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_dir / "UST1005.dat"));
    EXPECT_EQ(script.StepCount, 4);  // untouched on failure
}

// A file shorter than the record is refused, while a longer one is read from its first 12852
// bytes. Writing the long script again keeps the remaining 7148 bytes, so data after the record is
// not lost.
TEST_F(ScriptFiles, ShortAndLongFilesReadSafelyAndKeepTheirTail) {
    auto bytes = Fixture();
    bytes.resize(100);
    WriteBytes("UST1.dat", bytes);
    TestScriptRecord script;
    // Too short to be a script: kept as a dated copy, named in the message, not loaded.
    const ScriptFileStatus shortStatus = ReadScript(m_dir, 1, script);
    EXPECT_FALSE(shortStatus.Ok);
    EXPECT_NE(shortStatus.Message.find("UST1.dat.damaged-"), std::string::npos) << shortStatus.Message;
    EXPECT_EQ(Bytes("UST1.dat"), bytes);

    std::vector<std::uint8_t> longer = Fixture();
    longer.resize(20000, 0x5A);
    WriteBytes("UST2.dat", longer);
    ASSERT_TRUE(ReadScript(m_dir, 2, script).Ok);
    EXPECT_EQ(script.ResultSpeed[0][0], S16(1292));
    ASSERT_TRUE(WriteScript(m_dir, 2, script).Ok);
    const auto written = Bytes("UST2.dat");
    ASSERT_EQ(written.size(), 20000u);
    EXPECT_TRUE(std::equal(written.begin() + TestScriptRecord::kSize, written.end(),
                           longer.begin() + TestScriptRecord::kSize));
}

// A step count is brought to the nearest limit of 0 to 15, but a run counter outside 0 to 99
// becomes 0. So 16 steps turn into 15, while 100 runs start the ring again at slot 0.
TEST_F(ScriptFiles, CountersOutOfRangeAreKeptInsideTheArrays) {
    struct Case {
        std::int16_t steps, runs;
        std::int16_t wantSteps, wantRuns;
    };
    const Case cases[] = {
        {200, -5, 15, 0}, {-3, 100, 0, 0}, {15, 99, 15, 99}, {0, 0, 0, 0}, {16, 50, 15, 50}};
    for (const Case& c : cases) {
        TestScriptRecord script;
        script.StepCount = c.steps;
        script.RunCounter = c.runs;
        ASSERT_TRUE(WriteScript(m_dir, 3, script).Ok);
        TestScriptRecord back;
        ASSERT_TRUE(ReadScript(m_dir, 3, back).Ok);
        EXPECT_EQ(back.StepCount, c.wantSteps) << c.steps;
        EXPECT_EQ(back.RunCounter, c.wantRuns) << c.runs;
    }
}

// A folder under the temporary name makes the write fail before the real file is touched, so the
// earlier name can still be read.
TEST_F(ScriptFiles, FailedWriteLeavesTheOldFile) {
    TestScriptRecord script;
    script.ScriptName.Assign("Kept");
    ASSERT_TRUE(WriteScript(m_dir, 4, script).Ok);
    fs::create_directory(m_dir / "UST4.dat.tmp");  // the temporary file cannot be made
    script.ScriptName.Assign("Lost");
    EXPECT_FALSE(WriteScript(m_dir, 4, script).Ok);
    TestScriptRecord back;
    ASSERT_TRUE(ReadScript(m_dir, 4, back).Ok);
    EXPECT_EQ(back.ScriptName.Trimmed(), "Kept");
}

// The fixture fills the three grids with nonzero values, so a cell missed by the clearing would
// show. Options, texts, name and reserved text must come through unchanged.
TEST(TestScriptRecord, ClearResultsKeepsStepsAndName) {
    auto script = DecodeRecord<TestScriptRecord>(Fixture());
    const auto before = script;
    ClearScriptResults(script);
    EXPECT_EQ(script.RunCounter, 0);
    EXPECT_EQ(script.ResultSpeed, TestScriptRecord::Results{});
    EXPECT_EQ(script.ResultAccuracy, TestScriptRecord::Results{});
    EXPECT_EQ(script.ResultRating, TestScriptRecord::Results{});
    EXPECT_EQ(script.OptionWord1, before.OptionWord1);
    EXPECT_EQ(script.StepText, before.StepText);
    EXPECT_EQ(script.ScriptName, before.ScriptName);
    EXPECT_EQ(script.ScriptReservedText, before.ScriptReservedText);
}

}  // namespace
}  // namespace ovanta
