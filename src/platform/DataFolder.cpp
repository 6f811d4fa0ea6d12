/*
 * Finds or makes the folder for the user's files and copies starter files into it, each under a
 * temporary name that is then renamed. Prepare settles m_path, which Seed then works on, so
 * Prepare has to succeed first; Open runs both in that order. Seed tells a file the user deleted
 * from one that is new by a list of relative names kept in the folder itself. Failures come back
 * as false with the message in m_lastError, which Prepare clears and Seed does not.
 */
#include "platform/DataFolder.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <system_error>

#include "base/AsciiCase.h"
#include "base/RecordFile.h"

namespace fs = std::filesystem;

namespace ovanta {

namespace {

// Users copy files in from other systems, so a file counts as present whatever its letter case.
bool ExistsIgnoringCase(const fs::path& folder, const fs::path& relative) {
    // The exact name is tried first; the walk below is needed just when the spelling differs.
    std::error_code ec;
    if (fs::exists(folder / relative, ec)) return true;
    fs::path current = folder;
    // Goes down one path part at a time, continuing from the name found on disk: "Sub/a.txt" is
    // found as "SUB/A.TXT". A folder that cannot be listed counts as having no match.
    for (const fs::path& part : relative) {
        bool found = false;
        for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
            if (EqualsNoCaseAscii(it->path().filename().string(), part.string())) {
                current = it->path();
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

// A missing or unreadable list gives an empty set, so Seed then considers each starter file anew.
std::set<std::string> ReadSeedList(const fs::path& file) {
    std::set<std::string> names;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) names.insert(line);
    }
    return names;
}

// Written to a side file first, so a crash never leaves a half-written list. Empty, or what went wrong.
std::string WriteSeedList(const fs::path& file, const std::set<std::string>& names) {
    fs::path partial = file;
    partial += ".new";
    std::error_code ec;
    if (fs::is_directory(file, ec)) return "it is a folder, not a file";
    {
        std::ofstream out(partial, std::ios::trunc);
        if (!out) return "its new copy " + partial.filename().string() + " cannot be made";
        for (const std::string& name : names)
            out << name << '\n';
        // Buffered output may fail as late as the flush, so the stream is tested after it and
        // before the old list is replaced.
        out.flush();
        if (!out) return "its new copy " + partial.filename().string() + " cannot be written";
    }
    fs::rename(partial, file, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        return ec.message();
    }
    return {};
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Qt builds the place from $XDG_DATA_HOME or $HOME decoded as UTF-8; a folder named in another
    // encoding would come back as another folder's name, so its own bytes are put back.
    for (const char* variable : {"XDG_DATA_HOME", "HOME"}) {
        const char* raw = std::getenv(variable);
        // A relative or unset variable is passed over, as only an absolute one can be the start of
        // the location.
        if (raw == nullptr || raw[0] != '/') continue;
        const QString decoded = QFile::decodeName(raw);
        // The slash test keeps "/home/al" from matching "/home/alex/data". With "/home/al" and
        // "/home/al/.local/share/App", the raw bytes are kept and ".local/share/App" is appended
        // to them.
        if (location.startsWith(decoded) && location.size() > decoded.size() &&
            location[decoded.size()] == QLatin1Char('/')) {
            return fs::path(raw) / QFile::encodeName(location.mid(decoded.size() + 1)).toStdString();
        }
    }
    return fs::path(location.toStdU16String());
}

// Returns false so that callers can report and leave in one statement.
bool DataFolder::Fail(const std::string& message) {
    m_lastError = message;
    return false;
}

bool DataFolder::Open(const fs::path& requested, const fs::path& starterData) {
    return Prepare(requested) && Seed(starterData);
}

bool DataFolder::Prepare(const fs::path& requested) {
    m_lastError.clear();
    std::error_code ec;
    fs::path folder = requested.empty() ? DefaultPath() : requested;
    if (folder.empty()) return Fail("No folder for the user's data could be found.");
    folder = fs::absolute(folder, ec).lexically_normal();
    // Normalizing "dir/." leaves "dir/", whose last part is empty; the parent is "dir". The root
    // "/" has no relative part and stays as it is.
    if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();  // "dir/."
    if (ec) return Fail("The data folder " + folder.string() + " cannot be used: " + ec.message());
    m_path = folder;

    if (fs::exists(folder, ec)) {
        if (!fs::is_directory(folder, ec))
            return Fail("The data folder " + folder.string() + " is not a folder.");
    } else {
        fs::create_directories(folder, ec);
        if (ec) return Fail("The data folder " + folder.string() + " cannot be created: " + ec.message());
    }
    return true;
}

void DataFolder::ClearLeftovers() const {
    // Only the names the program makes: the folder may be any the user named.
    RecordFile::FinishCutOffSaves(m_path);
}

bool DataFolder::Seed(const fs::path& starterData) {
    std::error_code ec;
    ClearLeftovers();
    // Having no starter data is a success, and the leftovers have been cleared by then.
    if (starterData.empty() || !fs::is_directory(starterData, ec)) return true;

    const fs::path listFile = m_path / kSeedListName;
    std::set<std::string> seeded = ReadSeedList(listFile);
    const std::size_t seededBefore = seeded.size();
    std::string failure;

    fs::recursive_directory_iterator it(starterData, ec);
    if (ec) return Fail("The starter data in " + starterData.string() + " cannot be read: " + ec.message());
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file(ec)) continue;
        const fs::path relative = it->path().lexically_relative(starterData);
        const std::string key = relative.generic_string();
        // Listed names are skipped before the disk is looked at, which is what keeps a deleted
        // file deleted.
        if (seeded.contains(key)) continue;
        if (!ExistsIgnoringCase(m_path, relative)) {
            const fs::path target = m_path / relative;
            fs::path partial = target;
            partial += ".new";
            fs::create_directories(target.parent_path(), ec);
            if (!ec) fs::copy_file(it->path(), partial, fs::copy_options::overwrite_existing, ec);
            if (!ec) fs::rename(partial, target, ec);
            if (ec) {
                // Left out of the list, so the next start tries again; the other files still come.
                if (failure.empty()) {
                    failure = "The starter file " + key + " cannot be copied to " + m_path.string() + ": " +
                              ec.message();
                }
                fs::remove(partial, ec);
                // Cleared because a set ec after the loop would be taken for a failure to read the
                // starter data.
                ec.clear();
                continue;
            }
        }
        // A file the user already had counts as handed over: it stays theirs.
        seeded.insert(key);
    }
    if (failure.empty() && ec) {
        failure = "The starter data in " + starterData.string() + " cannot be read: " + ec.message();
    }
    // Names are only added here, so an unchanged size means an unchanged list and nothing to
    // write. After a partial failure the files that did arrive are still recorded.
    if (seeded.size() != seededBefore) {
        if (const std::string cause = WriteSeedList(listFile, seeded); !cause.empty() && failure.empty())
            failure = "The list of starter files " + listFile.string() + " cannot be written: " + cause + ".";
    }
    return failure.empty() ? true : Fail(failure);
}

}  // namespace ovanta
