/*
 * Builds small WAVE headers in memory and checks the play length that WaveDuration derives from
 * them: data bytes divided by byte rate, in milliseconds. The data size is the smaller of what the
 * header claims and what the file size leaves after the header. Bytes that cannot be read as a
 * WAVE header give no value, which differs from a length of 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/WaveFile.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// Appends the low byte first, as RIFF stores its numbers: 44100 (0xAC44) becomes 44 AC 00 00.
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A header of PCM at the byte rate, with an optional chunk before the data, claiming `claimed`
// data bytes.
std::string Header(std::uint32_t byteRate, std::uint32_t claimed, const std::string& extraChunk = {}) {
    std::string s = "RIFF";
    Put32(s, 0);
    s += "WAVEfmt ";
    Put32(s, 16);
    // The explicit length keeps the zero bytes; without it the string would end at the first one.
    s += std::string("\x01\x00\x01\x00", 4);  // PCM, one channel
    Put32(s, byteRate / 2);                   // sample rate
    Put32(s, byteRate);
    s += std::string("\x02\x00\x10\x00", 4);  // block align, 16 bits
    s += extraChunk;
    s += "data";
    Put32(s, claimed);
    return s;
}

TEST(WaveFileTest, LengthFromTheHeader) {
    // The chunk claims 3 bytes but takes 4, since RIFF pads odd chunks to an even length. With its
    // 8-byte head it adds 12 bytes; a reader that ignores the pad looks for the data chunk one
    // byte early.
    const std::string list = std::string("LIST") + std::string("\x03\x00\x00\x00", 4) + "abc" + '\0';
    // The plain header is 44 bytes. In the third case 22050 bytes remain after it, and 22050 /
    // 44100 is 500 ms.
    const struct {
        const char* Name;
        std::string Bytes;
        std::uintmax_t FileSize;
        long long Ms;
    } cases[] = {
        {"whole", Header(44100, 44100 * 2), 44 + 44100 * 2, 2000},
        {"an odd chunk before the data is padded", Header(44100, 4410, list), 44 + 12 + 4410, 100},
        // A writer that never went back to fix its header: only the bytes there count.
        {"claims more than the file holds", Header(44100, 0x7FFFFFFF), 44 + 22050, 500},
        {"cut inside the header", Header(44100, 100), 30, 0},
    };
    for (const auto& c : cases) {
        const auto length = WaveDuration(c.Bytes, c.FileSize);
        ASSERT_TRUE(length.has_value()) << c.Name;
        EXPECT_EQ(length->count(), c.Ms) << c.Name;
    }
}

TEST(WaveFileTest, NotAWaveHasNoLength) {
    // A byte rate of 0 must be refused, as the length is a division by it.
    for (const std::string& bytes :
         {std::string(), std::string("RIFF"), std::string("RIFF\0\0\0\0AVI fmt ", 16), Header(0, 100),
          Header(44100, 100).substr(0, 20)})
        EXPECT_FALSE(WaveDuration(bytes, bytes.size() + 100).has_value()) << bytes.size();
}

TEST(WaveFileTest, ReadFromAFile) {
    ovanta::testing::TempFolder folder;
    std::string bytes = Header(8000, 4000) + std::string(4000, '\0');
    folder.WriteFile("a.wav", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    const auto length = WaveDuration(folder.Path() / "a.wav");
    ASSERT_TRUE(length.has_value());
    EXPECT_EQ(length->count(), 500);
    EXPECT_FALSE(WaveDuration(folder.Path() / "none.wav").has_value());
}

}  // namespace
}  // namespace ovanta
