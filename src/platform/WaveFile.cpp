/*
 * Works out a wave file's playing time by walking its RIFF chunks as far as the data chunk. The
 * overload taking a path reads the first bytes and the real file size, then hands both to the one
 * that parses.
 */
#include "platform/WaveFile.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace ovanta {

namespace {

// The data chunk stands within the first few chunks of every file we play.
constexpr std::size_t kHeaderBytes = 4096;

// Least significant byte first: 10 27 00 00 in hex gives 10000. The caller makes sure that four
// bytes stand at the offset.
std::uint32_t Le32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}

}  // namespace

std::optional<std::chrono::milliseconds> WaveDuration(std::string_view bytes, std::uintmax_t fileSize) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = Le32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size()) return std::nullopt;
            byteRate = Le32(bytes, body + 8);
        } else if (id == "data") {
            // The format chunk must come before the data; this also keeps the division below from
            // dividing by zero.
            if (byteRate == 0) return std::nullopt;
            const std::uintmax_t there = fileSize > body ? fileSize - body : 0;
            const std::uintmax_t data = std::min<std::uintmax_t>(size, there);
            // 88200 bytes at 44100 bytes a second give 2000 ms.
            return std::chrono::milliseconds(data * 1000 / byteRate);
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1U);
    }
    return std::nullopt;
}

std::optional<std::chrono::milliseconds> WaveDuration(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string header(kHeaderBytes, '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    // A file shorter than the buffer leaves zeros behind its last byte; cutting them off keeps
    // them from being walked as chunks.
    header.resize(static_cast<std::size_t>(in.gcount()));
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    return WaveDuration(header, size);
}

}  // namespace ovanta
