#include "base/RecordFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "base/DiskSync.h"
#include "base/OwnFileNames.h"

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
        m_creating = std::exchange(other.m_creating, false);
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

    // A save cut off by a kill or power cut is finished (or dropped) before anyone reads the file.
    std::string pendingError;
    if (exists && !RecoverPending(path, pendingError) && mode != OpenMode::ReadOnly)
        return Fail(pendingError);

    if (!exists) {
        // An empty file on disk would read as a damaged one if the first save were cut off. A
        // write-ahead copy of a file that is gone would be replayed into the new one.
        std::filesystem::remove(PendingPath(path), ec);
        m_path = path;
        m_recordLength = recordLength;
        m_readOnly = false;
        m_creating = true;
        return true;
    }
    const char* fopenMode = mode == OpenMode::ReadOnly ? "rb" : "r+b";
    m_file = std::fopen(path.c_str(), fopenMode);
    if (m_file == nullptr) return Fail("cannot open " + path.string() + ": " + std::strerror(errno));
    m_path = path;
    m_recordLength = recordLength;
    m_readOnly = mode == OpenMode::ReadOnly;
    return true;
}

void RecordFile::Close() {
    m_creating = false;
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
    if (m_creating) return Fail("record beyond the end of the file");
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
    if (m_creating) return 0;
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

namespace {

constexpr char kPendingMagic[8] = {'O', 'V', 'P', 'E', 'N', 'D', '1', '\0'};
constexpr std::size_t kPendingHeader = 32;
// Far above any record of ours; a larger pending file is not one of ours.
constexpr std::uint64_t kPendingMaxRecord = 16u << 20;

void PutU64(std::uint8_t* at, std::uint64_t value) {
    for (int i = 0; i < 8; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t GetU64(const std::uint8_t* at) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

// FNV-1a: enough to tell a whole pending copy from a torn one.
std::uint64_t Checksum(std::span<const std::uint8_t> bytes, std::uint64_t hash = 14695981039346656037ull) {
    for (const std::uint8_t b : bytes)
        hash = (hash ^ b) * 1099511628211ull;
    return hash;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, std::uint64_t offset) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

}  // namespace

std::filesystem::path RecordFile::PendingPath(const std::filesystem::path& file) {
    std::filesystem::path pending = file;
    pending += ".pending";
    return pending;
}

bool RecordFile::RecoverPending(const std::filesystem::path& file, std::string& error) {
    const std::filesystem::path pending = PendingPath(file);
    std::error_code ec;
    // The file or the old one is whole beside it; the temporary copy is only what a kill left.
    std::filesystem::path temp = file;
    temp += ".tmp";
    if (std::filesystem::is_regular_file(temp, ec)) std::filesystem::remove(temp, ec);
    if (!std::filesystem::is_regular_file(pending, ec)) return true;
    const std::uint64_t size = std::filesystem::file_size(pending, ec);
    std::vector<std::uint8_t> bytes;
    if (!ec && size >= kPendingHeader && size <= kPendingHeader + kPendingMaxRecord) {
        bytes.resize(static_cast<std::size_t>(size));
        std::FILE* in = std::fopen(pending.c_str(), "rb");
        if (in == nullptr || std::fread(bytes.data(), 1, bytes.size(), in) != bytes.size()) bytes.clear();
        if (in != nullptr) std::fclose(in);
    }
    bool whole = bytes.size() >= kPendingHeader && std::memcmp(bytes.data(), kPendingMagic, 8) == 0;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    if (whole) {
        offset = GetU64(bytes.data() + 8);
        length = GetU64(bytes.data() + 16);
        const std::span<const std::uint8_t> body(bytes.data() + 8, bytes.size() - 8);
        whole = length == bytes.size() - kPendingHeader &&
                offset <= static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) - length &&
                GetU64(bytes.data() + 24) ==
                    Checksum(std::span(bytes.data() + kPendingHeader, length), Checksum(body.first(16)));
    }
    if (whole) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0 || !WriteAll(fd, bytes.data() + kPendingHeader, length, offset) || ::fdatasync(fd) != 0) {
            error = "the last save of " + file.filename().string() + " could not be finished: " + ErrnoText();
            if (fd >= 0) ::close(fd);
            return false;
        }
        ::close(fd);
    }
    // A torn pending copy means the in-place write never began: the record is still the old one.
    std::filesystem::remove(pending, ec);
    return true;
}

void RecordFile::FinishCutOffSaves(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> found;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        // The folder may be any the user named: only the copies of our own files are ours.
        if (const auto ext = it->path().extension();
            (ext == ".pending" || ext == ".tmp") && IsOwnDataFileName(it->path().stem().string()))
            found.push_back(it->path());
    for (const std::filesystem::path& leftover : found) {
        std::error_code fileError;
        if (!std::filesystem::is_regular_file(leftover, fileError)) continue;
        const std::filesystem::path file = std::filesystem::path(leftover).replace_extension();
        if (leftover.extension() == ".pending" && std::filesystem::is_regular_file(file, fileError)) {
            std::string error;
            RecoverPending(file, error);
        } else {
            std::filesystem::remove(leftover, fileError);
        }
    }
}

bool RecordFile::ReplaceWhole(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                              std::string& error) {
    // A save of the old file left unfinished belongs to it: replayed later, it would land on the new
    // one. Finished first, so that the old file stays whole until the rename.
    std::string pendingError;
    RecoverPending(file, pendingError);
    std::filesystem::path temp = file;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrnoText();
        return false;
    }
    const bool written = WriteAll(fd, bytes.data(), bytes.size(), 0) && ::fsync(fd) == 0;
    error = written ? std::string() : ErrnoText();
    ::close(fd);
    std::error_code ec;
    if (written) {
        // One that could not be finished goes before the rename, not after: left beside the new
        // file, it would be replayed onto it.
        if (std::filesystem::remove(PendingPath(file), ec)) SyncFolderOf(file);
        std::filesystem::rename(temp, file, ec);
    }
    if (!written || ec) {
        if (ec) error = ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    SyncFolderOf(file);
    return true;
}

bool RecordFile::Create(std::uint64_t offset, std::span<const std::uint8_t> in) {
    // Made whole beside its place and renamed there; records before the first one written read as
    // zero, as a gap in an existing file does.
    std::filesystem::path temp = m_path;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail("cannot write " + temp.filename().string() + ": " + ErrnoText());
    const bool written = ::ftruncate(fd, static_cast<off_t>(offset)) == 0 &&
                         WriteAll(fd, in.data(), in.size(), offset) && ::fsync(fd) == 0;
    const std::string writeError = ErrnoText();
    ::close(fd);
    std::error_code ec;
    if (written) std::filesystem::rename(temp, m_path, ec);
    if (!written || ec) {
        const std::string error = written ? ec.message() : writeError;
        std::filesystem::remove(temp, ec);
        return Fail("cannot write " + m_path.filename().string() + ": " + error);
    }
    SyncFolderOf(m_path);
    // The file is on disk from here: a later write goes into it, never makes it anew.
    m_creating = false;
    m_file = std::fopen(m_path.c_str(), "r+b");
    if (m_file == nullptr) return Fail("cannot open " + m_path.string() + ": " + ErrnoText());
    return true;
}

bool RecordFile::Write(std::int64_t recordNumber, std::span<const std::uint8_t> in) {
    if (m_file == nullptr && !m_creating) return Fail("file is not open");
    if (m_readOnly) return Fail("file is read-only");
    std::uint64_t offset = 0;
    if (!RecordOffset(recordNumber, m_recordLength, offset) || in.size() != m_recordLength)
        return Fail("bad record number or size");
    if (m_creating) return Create(offset, in);
    // A save that failed midway is finished first, so its record is not left torn.
    std::string pendingError;
    if (std::fflush(m_file) != 0) return Fail("flush failed");
    if (!RecoverPending(m_path, pendingError)) return Fail(pendingError);

    // 1. The whole record goes to the pending copy, synced, before the file is touched.
    std::vector<std::uint8_t> pending(kPendingHeader + in.size());
    std::memcpy(pending.data(), kPendingMagic, 8);
    PutU64(pending.data() + 8, offset);
    PutU64(pending.data() + 16, in.size());
    std::memcpy(pending.data() + kPendingHeader, in.data(), in.size());
    PutU64(pending.data() + 24, Checksum(in, Checksum(std::span(pending.data() + 8, 16))));
    const std::filesystem::path pendingPath = PendingPath(m_path);
    const int fd = ::open(pendingPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail("cannot write " + pendingPath.filename().string() + ": " + ErrnoText());
    const bool pendingWritten = WriteAll(fd, pending.data(), pending.size(), 0) && ::fdatasync(fd) == 0;
    const std::string pendingWriteError = ErrnoText();
    ::close(fd);
    std::error_code ec;
    if (!pendingWritten) {
        std::filesystem::remove(pendingPath, ec);
        return Fail("cannot write " + pendingPath.filename().string() + ": " + pendingWriteError);
    }
    SyncFolderOf(pendingPath);

    // 2. The record in place; a gap before it is filled so that it lands at its own offset.
    std::uint64_t length = ByteLength();
    if (offset > length) {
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
    if (std::fflush(m_file) != 0 || ::fdatasync(::fileno(m_file)) != 0) return Fail("flush failed");

    // 3. Done: the pending copy is no longer needed.
    std::filesystem::remove(pendingPath, ec);
    return true;
}

}  // namespace ovanta
