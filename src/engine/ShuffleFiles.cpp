/*
 * Reads shuffle files into ShuffleRecord values, writes them back, and brings a folder of older
 * files to the current layout. Loading checks the length first, lets ReadShuffleBytes decode or
 * convert the bytes in memory, then checks that the texts are readable. Converting a folder is
 * therefore a load followed by a save over the same path. A damaged file yields a message in
 * `damage`, while a missing or unreadable one leaves it untouched, and the conversion sorts its
 * results by that difference.
 */
#include "engine/ShuffleFiles.h"

#include <fstream>
#include <system_error>

#include "base/AsciiCase.h"
#include "base/DamagedFile.h"
#include "base/FileLookup.h"
#include "base/OwnFileNames.h"
#include "base/RecordFile.h"

namespace ovanta {

namespace fs = std::filesystem;

fs::path ShuffleFilePath(const fs::path& folder, int number) {
    return ResolveFileNoCase(folder, OwnFiles::kShuffles.NameOf(number));
}

std::optional<ShuffleRecord> LoadShuffleFile(const fs::path& file, std::string* damage) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    // Anything but a regular file, such as a folder of that name, counts as size 0 and so ends in
    // the damage branch below.
    const auto size = fs::is_regular_file(file, ec) ? fs::file_size(file, ec) : 0;
    if (ec || (size != ShuffleRecord::kSize && size != ShuffleRecordOld::kSize)) {
        FileDamage what = SizeDamage(file, ShuffleRecordOld::kSize, ShuffleRecord::kSize);
        if (what.empty()) what = {FileDamage::Kind::TooShort, "its length fits no shuffle record"};
        const std::string message =
            KeepDamagedFile(file, "The shuffle file " + file.filename().string(), what, "it was not loaded.");
        if (damage != nullptr) *damage = message;
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    std::optional<ShuffleRecord> record = ReadShuffleBytes(bytes);
    // Texts no save of ours writes: random bytes, never to be converted or saved over.
    if (record && (!record->ShuffleName.HoldsText() || !record->LegacyText.HoldsText() ||
                   !record->StepType.HoldsText())) {
        // Lets go of the file before KeepDamagedFile deals with it, since Windows can refuse to
        // rename a file that is still open.
        in.close();
        const std::string message = KeepDamagedFile(file, "The shuffle file " + file.filename().string(),
                                                    "its name or steps cannot be read", "it was not loaded.");
        if (damage != nullptr) *damage = message;
        return std::nullopt;
    }
    return record;
}

bool SaveShuffleFile(const fs::path& file, const ShuffleRecord& shuffle) {
    std::string error;
    return RecordFile::ReplaceWhole(file, EncodeRecord(shuffle), error);
}

ShuffleConversion ConvertOldShuffleFiles(const fs::path& folder) {
    ShuffleConversion result;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        std::string lower = name;
        for (char& c : lower)
            c = LowerAscii(c);
        // 8 is the shortest fit: "ush", one character and ".dat". The length test also keeps
        // substr from starting before the text, as it would for a file named just "ush".
        if (lower.size() < 8 || lower.rfind("ush", 0) != 0 || lower.substr(lower.size() - 4) != ".dat")
            continue;
        std::error_code sizeError;
        // The length alone marks an old file, so one already rewritten to 6080 bytes is passed
        // over if it is met again.
        if (!entry.is_regular_file(sizeError) || entry.file_size(sizeError) != ShuffleRecordOld::kSize ||
            sizeError)
            continue;
        std::string damage;
        const auto shuffle = LoadShuffleFile(entry.path(), &damage);
        if (shuffle && SaveShuffleFile(entry.path(), *shuffle))
            ++result.Converted;
        else if (!shuffle && !damage.empty())
            result.Damaged.push_back(
                damage);  // never converted, so asking again each start would only repeat it
        else
            result.Failed.push_back(name);
    }
    // The folder could not be opened and the loop ran zero times; listing it here keeps the caller
    // from marking the conversion done.
    if (ec) result.Failed.push_back(folder.string());
    return result;
}

}  // namespace ovanta
