#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace ovanta {

// Data files were written on a file system that ignored case, so a file may be spelt in any case
// on disk. Finds `name` in `folder`: the exact spelling first, else the entry whose name matches
// ignoring ASCII case (the first in byte order when several do, so the answer does not depend on
// directory order). Directories are not matched. A name with a path separator, "." or ".." is
// refused, so a name read from a file cannot leave the folder. Never throws.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view name);

// The file to open for `name`: the existing one found as above, else folder / name in the
// caller's spelling, which is the one spelling new files get.
std::filesystem::path ResolveFileNoCase(const std::filesystem::path& folder, std::string_view name);

}  // namespace ovanta
