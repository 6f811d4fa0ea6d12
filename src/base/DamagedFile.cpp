/*
 * Judges whether a file can be one of the program's own by its kind and size, and keeps a damaged
 * one under a dated name before anything replaces it. The ways of keeping it are a synced copy, a
 * rename, or a second link with a shortened file put in its place; all take their new name from
 * one search for a free name. An empty path means failure throughout, with the reason in the error
 * string, and the message builder turns either result into a sentence for the user. Callers should
 * change the file only after a path has come back.
 */
#include "base/DamagedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "base/DiskSync.h"
#include "base/RecordFile.h"

namespace ovanta {

namespace fs = std::filesystem;

namespace {

std::string Stamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

// Compares two files in blocks of 64 KB, so neither is held in memory whole. A file that cannot be
// opened counts as different, which leads to a fresh copy rather than reliance on an old one.
bool SameBytes(const fs::path& a, const fs::path& b) {
    std::ifstream left(a, std::ios::binary);
    std::ifstream right(b, std::ios::binary);
    if (!left || !right) return false;
    std::vector<char> x(65536);
    std::vector<char> y(65536);
    while (true) {
        left.read(x.data(), static_cast<std::streamsize>(x.size()));
        right.read(y.data(), static_cast<std::streamsize>(y.size()));
        if (left.gcount() != right.gcount()) return false;
        if (!std::equal(x.begin(), x.begin() + left.gcount(), y.begin())) return false;
        // A short or empty read means the left file has ended; the two are equal only if the right
        // one has ended as well.
        if (left.gcount() == 0 || !left) return !right || right.peek() == EOF;
    }
}

// A copy kept on an earlier start that still matches, so that each start does not add one more.
fs::path EarlierCopy(const fs::path& file) {
    std::error_code ec;
    const std::uint64_t size = fs::file_size(file, ec);
    if (ec) return {};
    const std::string prefix = file.filename().string() + ".damaged-";
    // A bare file name has no parent path, so the current folder is searched. If the folder cannot
    // be opened the loop has nothing to visit and the result is empty, as when no copy matches.
    for (const auto& entry :
         fs::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        std::error_code sizeError;
        // The cheap tests on name, kind and size come first, so the contents are read only for a
        // likely match.
        if (name.rfind(prefix, 0) == 0 && entry.is_regular_file(sizeError) &&
            entry.file_size(sizeError) == size && !sizeError && SameBytes(file, entry.path()))
            return entry.path();
    }
    return {};
}

// Tries the dated name, then the same name with -2 up to -100, and hands each free one to `keep`,
// which does the actual copy, link or rename and returns true on success.
template <typename Keep>
fs::path ToFreeName(const fs::path& file, std::chrono::system_clock::time_point when, std::string& error,
                    Keep keep) {
    const std::string base = file.filename().string() + ".damaged-" + Stamp(when);
    std::error_code ec;
    // Two damaged starts in one second each keep their own copy.
    for (int n = 1; n <= 100; ++n) {
        fs::path copy = file.parent_path() / (n == 1 ? base : base + "-" + std::to_string(n));
        if (fs::exists(copy, ec)) continue;
        if (keep(copy, ec)) return copy;
        // A name taken between the check and the attempt only moves the search on to the next
        // number; any other error would recur, so it ends the search.
        if (ec && ec != std::errc::file_exists) break;
    }
    error = ec ? ec.message() : "no free name";
    return {};
}

}  // namespace

FileDamage SizeDamage(const fs::path& file, std::uint64_t minSize, std::uint64_t maxSize,
                      std::uint64_t recordLength) {
    using Kind = FileDamage::Kind;
    std::error_code ec;
    // A save cut off after its write-ahead copy was synced is finished first: the file's size
    // before that (a new file is still empty) says nothing of damage. A copy that cannot be
    // applied here (a read-only file) is left for the open that writes.
    if (fs::is_regular_file(file, ec)) {
        std::string pendingError;
        RecordFile::RecoverPending(file, pendingError);
    }
    // A missing file is not a plain file either, so it also comes out as Unreadable.
    const fs::file_status status = fs::status(file, ec);
    if (ec) return {Kind::Unreadable, "it cannot be read (" + ec.message() + ")"};
    if (fs::is_directory(status)) return {Kind::Folder, "it is a folder, not a file"};
    if (!fs::is_regular_file(status)) return {Kind::Unreadable, "it is not a plain file"};
    const std::uint64_t size = fs::file_size(file, ec);
    if (ec) return {Kind::Unreadable, "it cannot be read (" + ec.message() + ")"};
    if (size > maxSize)
        return {Kind::TooLarge, "it is too large for its format (" + std::to_string(size) + " bytes)"};
    if (size < minSize)
        return {Kind::TooShort,
                size == 0 ? "it is empty" : "it is too short (" + std::to_string(size) + " bytes)"};
    // With records of 100 bytes, a file of 250 leaves 50 over and is reported. An empty file would
    // pass this test, so it is caught only by a minSize above 0.
    if (recordLength != 0 && size % recordLength != 0)
        return {Kind::PartialRecord, "its last record is incomplete"};
    return {};
}

fs::path KeepDamagedCopy(const fs::path& file, std::chrono::system_clock::time_point when,
                         std::string& error) {
    fs::path copy = EarlierCopy(file);
    if (copy.empty())
        copy = ToFreeName(file, when, error, [&file](const fs::path& to, std::error_code& ec) {
            return fs::copy_file(file, to, fs::copy_options::none, ec);
        });
    // The file is cut or rewritten next: the copy must be on the disk before, or a power cut
    // between the two could leave neither whole.
    if (!copy.empty() && !SyncToDisk(copy)) {
        error = "the copy " + copy.filename().string() + " could not be written to the disk";
        return {};
    }
    return copy;
}

fs::path KeepHeadOfTooLargeFile(const fs::path& file, std::uint64_t keepBytes,
                                std::chrono::system_clock::time_point when, std::string& error) {
    // The head goes to a synced temporary file first; the file itself is never read further.
    fs::path temp = file;
    temp += ".tmp";
    const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = in < 0 ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Offsets are passed as off_t below, so a keepBytes beyond its range is refused before
    // anything is copied.
    bool copied = out >= 0 && keepBytes <= static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
    std::vector<char> buffer(65536);
    for (std::uint64_t done = 0; copied && done < keepBytes;) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), keepBytes - done));
        const ssize_t got = ::pread(in, buffer.data(), want, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        // A read of 0 bytes means the file ends before keepBytes, and that counts as failure, as
        // does a short write. For 150000 bytes the loop copies 65536, 65536 and 18928.
        copied = got > 0 &&
                 ::pwrite(out, buffer.data(), static_cast<std::size_t>(got), static_cast<off_t>(done)) == got;
        done += got > 0 ? static_cast<std::uint64_t>(got) : 0;
    }
    // The data must be on the disk before the rename gives it the file's name, or a power cut
    // could leave that name on incomplete contents.
    copied = copied && ::fsync(out) == 0;
    if (!copied) error = std::strerror(errno);
    if (out >= 0) ::close(out);
    if (in >= 0) ::close(in);
    std::error_code ec;
    if (!copied) {
        fs::remove(temp, ec);
        return {};
    }
    // Kept under its dated name by a second link, so that the file's own name always holds the
    // old file or the new one; a file system without links has it renamed instead.
    fs::path kept = ToFreeName(file, when, error, [&file](const fs::path& copy, std::error_code& linkError) {
        fs::create_hard_link(file, copy, linkError);
        if (linkError && linkError != std::errc::file_exists) fs::rename(file, copy, linkError);
        return !linkError;
    });
    // The rename replaces the old name in one step. The old contents live on under the kept name,
    // so this must not run unless that name was made.
    if (!kept.empty()) fs::rename(temp, file, ec);
    if (kept.empty() || ec) {
        if (ec) {
            error = ec.message();
            // Nothing changed after all: the second name goes, or the renamed file comes back.
            if (fs::exists(file, ec))
                fs::remove(kept, ec);
            else
                fs::rename(kept, file, ec);
        }
        fs::remove(temp, ec);
        return {};
    }
    // Syncing the folder makes the new names themselves last through a power cut; the earlier
    // fsync covered only the contents.
    SyncFolderOf(file);
    return kept;
}

fs::path MoveDamagedAside(const fs::path& file, std::chrono::system_clock::time_point when,
                          std::string& error) {
    return ToFreeName(file, when, error, [&file](const fs::path& copy, std::error_code& ec) {
        fs::rename(file, copy, ec);
        return !ec;
    });
}

std::string KeepDamagedFile(const fs::path& file, const std::string& what, const FileDamage& damage,
                            const std::string& outcome) {
    // These two kinds return before any attempt to copy or rename.
    if (damage.What == FileDamage::Kind::Folder || damage.What == FileDamage::Kind::Unreadable)
        return what + " is damaged: " + damage.Text + ". Nothing was changed.";
    std::string error;
    const bool move = damage.What == FileDamage::Kind::TooLarge;
    const auto now = std::chrono::system_clock::now();
    const fs::path copy = move ? MoveDamagedAside(file, now, error) : KeepDamagedCopy(file, now, error);
    if (copy.empty())
        return what + " is damaged: " + damage.Text + ", and a copy of it could not be kept (" + error +
               "). Nothing was changed.";
    return what + " is damaged: " + damage.Text + ". The file as it was is " + (move ? "moved" : "kept") +
           " as " + copy.filename().string() + " beside it; " + outcome;
}

std::string KeepDamagedFile(const fs::path& file, const std::string& what, const std::string& damage,
                            const std::string& outcome) {
    std::error_code ec;
    const bool folder = fs::is_directory(file, ec);
    // The caller's text is the message; the kind only picks the path taken. TooShort stands for
    // any damage that is to be copied rather than moved, while a folder is still left alone.
    return KeepDamagedFile(file, what,
                           FileDamage{folder ? FileDamage::Kind::Folder : FileDamage::Kind::TooShort, damage},
                           outcome);
}

std::filesystem::path MoveDamagedDataBaseAside(const std::filesystem::path& file,
                                               std::chrono::system_clock::time_point when,
                                               std::string& error) {
    // The main file goes first: if it cannot be moved, the side files stay with it and the data
    // base remains complete under its old name.
    const std::filesystem::path kept = MoveDamagedAside(file, when, error);
    if (kept.empty()) return kept;
    std::error_code ec;
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path from = file;
        from += side;
        std::filesystem::path to = kept;
        to += side;
        // SQLite finds side files by adding the suffix to the data base's name, so they take the
        // new name plus the same suffix and still belong to the moved file. Those that do not
        // exist are passed over.
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
    }
    return kept;
}

}  // namespace ovanta
