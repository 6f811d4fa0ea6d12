/*
 * Finds a file by name without regard to ASCII case. The exact spelling is tried first, which
 * spares a folder scan; ResolveFileNoCase falls back to the caller's spelling when the search
 * finds nothing.
 */
#include "base/FileLookup.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "base/AsciiCase.h"

namespace ovanta {

namespace {

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool IsFileEntry(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // Status follows symbolic links, so a link to a file matches, while a dangling one counts as
    // absent.
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace

std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view name) {
    if (!IsPlainName(name)) return std::nullopt;
    const std::filesystem::path exact = folder / std::string(name);
    if (IsFileEntry(exact)) return exact;

    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return std::nullopt;
    std::optional<std::filesystem::path> best;
    std::string bestName;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const std::string entryName = it->path().filename().string();
        if (!EqualsNoCaseAscii(entryName, name) || !IsFileEntry(it->path())) continue;
        // With "NAMES.DAT" and "Names.dat" both matching "names.dat", the first wins, since 'A'
        // sorts before 'a'. The whole folder is read because a later entry may still sort lower.
        if (!best || entryName < bestName) {
            best = it->path();
            bestName = entryName;
        }
    }
    return best;
}

std::filesystem::path ResolveFileNoCase(const std::filesystem::path& folder, std::string_view name) {
    if (auto found = FindFileNoCase(folder, name)) return *found;
    return folder / std::string(name);
}

}  // namespace ovanta
