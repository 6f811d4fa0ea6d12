#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

namespace ovanta {

// A random-access file of fixed-length records, numbered from 1 like the original's files.
// Each write is crash-safe: the record is first written and synced to "<name>.pending" beside the
// file, then written in place and synced, then the pending copy is removed. Open replays a whole
// pending copy left by a kill or power cut and discards a torn one (its in-place write never began),
// so every record reads back wholly old or wholly new. A file that does not exist yet is made by its
// first write, whole, through a synced temporary file and a rename: a kill leaves no file or the new one.
class RecordFile {
  public:
    enum class OpenMode { ExistingOnly, CreateIfMissing, ReadOnly };

    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;

    // False with a message in LastError() when the file cannot be opened (or is missing and
    // mode is not CreateIfMissing). recordLength must be positive.
    bool Open(const std::filesystem::path& path, std::size_t recordLength, OpenMode mode);
    void Close();

    bool IsOpen() const { return m_file != nullptr || m_creating; }
    const std::filesystem::path& Path() const { return m_path; }
    std::size_t RecordLength() const { return m_recordLength; }
    const std::string& LastError() const { return m_lastError; }

    std::uint64_t ByteLength() const;
    // Complete records only; a partial last record is not counted.
    std::int64_t RecordCount() const;
    bool HasPartialRecord() const;

    // Reads record n (1-based) into out, which must be RecordLength() bytes. False when the
    // record lies wholly or partly beyond the end of the file: out is then zero-filled.
    bool Read(std::int64_t recordNumber, std::span<std::uint8_t> out);
    // Reads what the file holds of record n, as a short last record may be read: the bytes
    // present, then zeros. Returns the number of bytes read (0 beyond the end or on failure).
    std::size_t ReadAvailable(std::int64_t recordNumber, std::span<std::uint8_t> out);
    // Writes record n (1-based); a gap before it is filled with zero bytes. Synced to disk.
    bool Write(std::int64_t recordNumber, std::span<const std::uint8_t> in);

    // Rewrites a small file whole: "<name>.tmp" is written and synced, then renamed over `file`, so
    // that a kill or power cut leaves the old file or the new one; a write-ahead copy of the old
    // file is finished first and never left beside the new one. False with `error` set.
    static bool ReplaceWhole(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                             std::string& error);

    // The write-ahead copy beside `file`.
    static std::filesystem::path PendingPath(const std::filesystem::path& file);
    // Finishes or discards a save of `file` that was cut off, and removes the temporary file of a
    // whole-file write that was cut off. False with `error` set only when a whole pending record
    // could not be written in place (it is then left for the next open).
    static bool RecoverPending(const std::filesystem::path& file, std::string& error);

    // What a kill left in `folder`, for the program's own files only (the folder may hold the
    // user's): each write-ahead copy is finished or dropped as an open would, one without its file
    // and every temporary copy of a whole-file write are removed.
    static void FinishCutOffSaves(const std::filesystem::path& folder);

  private:
    bool Fail(const std::string& message);
    bool Create(std::uint64_t offset, std::span<const std::uint8_t> in);

    std::FILE* m_file = nullptr;
    std::filesystem::path m_path;
    std::size_t m_recordLength = 0;
    bool m_readOnly = false;
    bool m_creating = false;  // opened to be made: nothing is on disk before the first write
    std::string m_lastError;
};

}  // namespace ovanta
