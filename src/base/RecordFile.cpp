#include "base/RecordFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

namespace ovanta {

RecordFile::~RecordFile() {
    Close();
}

RecordFile::RecordFile(RecordFile&& other) noexcept {
    *this = std::move(other);
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        Close();
        m_file = std::exchange(other.m_file, nullptr);
        m_path = std::move(other.m_path);
        m_recordLength = other.m_recordLength;
        m_readOnly = other.m_readOnly;
        m_lastError = std::move(other.m_lastError);
    }
    return *this;
}

bool RecordFile::Fail(const std::string& message) {
    m_lastError = message;
    return false;
}

bool RecordFile::Open(const std::filesystem::path& path, std::size_t recordLength, OpenMode mode) {
    Close();
    m_lastError.clear();
    if (recordLength == 0) return Fail("record length must be positive");
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    if (!exists && mode != OpenMode::CreateIfMissing) return Fail("file not found: " + path.string());
    if (exists && std::filesystem::is_directory(path, ec)) return Fail("not a file: " + path.string());

    const char* fopenMode = mode == OpenMode::ReadOnly ? "rb" : (exists ? "r+b" : "w+b");
    m_file = std::fopen(path.c_str(), fopenMode);
    if (m_file == nullptr) return Fail("cannot open " + path.string() + ": " + std::strerror(errno));
    m_path = path;
    m_recordLength = recordLength;
    m_readOnly = mode == OpenMode::ReadOnly;
    return true;
}

void RecordFile::Close() {
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

std::uint64_t RecordFile::ByteLength() const {
    if (m_file == nullptr) return 0;
    if (std::fseek(m_file, 0, SEEK_END) != 0) return 0;
    const long length = std::ftell(m_file);
    return length < 0 ? 0 : static_cast<std::uint64_t>(length);
}

std::int64_t RecordFile::RecordCount() const {
    if (m_recordLength == 0) return 0;
    return static_cast<std::int64_t>(ByteLength() / m_recordLength);
}

bool RecordFile::HasPartialRecord() const {
    return m_recordLength != 0 && ByteLength() % m_recordLength != 0;
}

namespace {

// Offsets must fit in the long that fseek takes; record numbers may come from damaged files.
bool RecordOffset(std::int64_t recordNumber, std::size_t recordLength, std::uint64_t& offset) {
    constexpr auto kMaxOffset = static_cast<std::uint64_t>(std::numeric_limits<long>::max());
    if (recordNumber < 1 || recordLength == 0) return false;
    const auto index = static_cast<std::uint64_t>(recordNumber - 1);
    if (index > (kMaxOffset - recordLength) / recordLength) return false;
    offset = index * recordLength;
    return true;
}

}  // namespace

bool RecordFile::Read(std::int64_t recordNumber, std::span<std::uint8_t> out) {
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    if (m_file == nullptr) return Fail("file is not open");
    std::uint64_t offset = 0;
    if (!RecordOffset(recordNumber, m_recordLength, offset) || out.size() != m_recordLength)
        return Fail("bad record number or size");
    if (offset + m_recordLength > ByteLength()) return Fail("record beyond the end of the file");
    if (std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0) return Fail("seek failed");
    if (std::fread(out.data(), 1, out.size(), m_file) != out.size()) {
        std::fill(out.begin(), out.end(), std::uint8_t{0});
        return Fail("read failed");
    }
    return true;
}

std::size_t RecordFile::ReadAvailable(std::int64_t recordNumber, std::span<std::uint8_t> out) {
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    if (m_file == nullptr) {
        Fail("file is not open");
        return 0;
    }
    std::uint64_t offset = 0;
    if (!RecordOffset(recordNumber, m_recordLength, offset) || out.size() != m_recordLength) {
        Fail("bad record number or size");
        return 0;
    }
    const std::uint64_t length = ByteLength();
    if (offset >= length) return 0;
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(m_recordLength, length - offset));
    if (std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0) {
        Fail("seek failed");
        return 0;
    }
    const std::size_t got = std::fread(out.data(), 1, wanted, m_file);
    if (got != wanted) {
        std::fill(out.begin(), out.end(), std::uint8_t{0});
        {
            Fail("read failed");
            return 0;
        }
    }
    return got;
}

bool RecordFile::Write(std::int64_t recordNumber, std::span<const std::uint8_t> in) {
    if (m_file == nullptr) return Fail("file is not open");
    if (m_readOnly) return Fail("file is read-only");
    std::uint64_t offset = 0;
    if (!RecordOffset(recordNumber, m_recordLength, offset) || in.size() != m_recordLength)
        return Fail("bad record number or size");
    std::uint64_t length = ByteLength();
    if (offset > length) {
        // Fill the gap so that the new record lands at its own offset.
        if (std::fseek(m_file, 0, SEEK_END) != 0) return Fail("seek failed");
        const std::vector<std::uint8_t> zeros(std::min<std::uint64_t>(offset - length, 65536), 0);
        while (length < offset) {
            const auto chunk =
                static_cast<std::size_t>(std::min<std::uint64_t>(offset - length, zeros.size()));
            if (std::fwrite(zeros.data(), 1, chunk, m_file) != chunk) return Fail("write failed");
            length += chunk;
        }
    }
    if (std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0) return Fail("seek failed");
    if (std::fwrite(in.data(), 1, in.size(), m_file) != in.size()) return Fail("write failed");
    if (std::fflush(m_file) != 0) return Fail("flush failed");
    return true;
}

}  // namespace ovanta
