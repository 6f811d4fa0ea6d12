#include "engine/ShuffleFiles.h"

#include <fstream>
#include <system_error>

#include "base/AsciiCase.h"
#include "base/FileLookup.h"

namespace ovanta {

namespace fs = std::filesystem;

fs::path ShuffleFilePath(const fs::path& folder, int number) {
    return ResolveFileNoCase(folder, "USH" + std::to_string(number) + ".dat");
}

std::optional<ShuffleRecord> LoadShuffleFile(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || (size != ShuffleRecord::kSize && size != ShuffleRecordOld::kSize)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    return ReadShuffleBytes(bytes);
}

bool SaveShuffleFile(const fs::path& file, const ShuffleRecord& shuffle) {
    const auto bytes = EncodeRecord(shuffle);
    fs::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) fs::remove(temp, ec);
    return !ec;
}

ShuffleConversion ConvertOldShuffleFiles(const fs::path& folder) {
    ShuffleConversion result;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        std::string lower = name;
        for (char& c : lower)
            c = LowerAscii(c);
        if (lower.size() < 8 || lower.rfind("ush", 0) != 0 || lower.substr(lower.size() - 4) != ".dat")
            continue;
        std::error_code sizeError;
        if (!entry.is_regular_file(sizeError) || entry.file_size(sizeError) != ShuffleRecordOld::kSize ||
            sizeError)
            continue;
        const auto shuffle = LoadShuffleFile(entry.path());
        if (shuffle && SaveShuffleFile(entry.path(), *shuffle))
            ++result.Converted;
        else
            result.Failed.push_back(name);
    }
    if (ec) result.Failed.push_back(folder.string());
    return result;
}

}  // namespace ovanta
