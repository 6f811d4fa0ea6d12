/*
 * Keeps user strategies and count inference data on disk, one record per numbered file, and reads
 * older strategies for import. Every read and write goes through ReadRecord1 or WriteRecord1,
 * which move raw bytes and turn failures into a message for the user; the public functions add the
 * file name and the record coding. Lookups ignore letter case, so a number stays tied to its file
 * however the name is spelled.
 */
#include "strategies/DefineFiles.h"

#include <cstdint>
#include <span>
#include <vector>

#include "base/FileLookup.h"
#include "base/RecordCodec.h"
#include "base/RecordFile.h"
#include "strategies/UserStrategyFiles.h"

namespace ovanta {

namespace {

std::string Numbered(const char* prefix, int number) {
    return prefix + std::to_string(number) + ".dat";
}

// The record length is the size of the encoded bytes, so the caller must pass one whole encoded
// record. The error text is touched only on failure.
bool WriteRecord1(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                  std::string& error) {
    RecordFile file;
    if (!file.Open(path, bytes.size(), RecordFile::OpenMode::CreateIfMissing) || !file.Write(1, bytes)) {
        error = "The file " + path.filename().string() + " cannot be written: " + file.LastError();
        return false;
    }
    return true;
}

// The caller sizes bytes to the record length beforehand; that size is both the length the file is
// opened with and the amount read.
bool ReadRecord1(const std::filesystem::path& folder, const std::string& name,
                 std::vector<std::uint8_t>& bytes, std::string& error) {
    const auto path = FindFileNoCase(folder, name);
    if (!path) {
        error = "The file " + name + " cannot be found.";
        return false;
    }
    RecordFile file;
    if (!file.Open(*path, bytes.size(), RecordFile::OpenMode::ReadOnly)) {
        error = "The file " + name + " cannot be read: " + file.LastError();
        return false;
    }
    if (!file.Read(1, bytes)) {
        error = "The file " + name + " is damaged: it holds no whole record.";
        return false;
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Text of blanks only yields an empty view, which also keeps the substr below from starting at
    // npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool UserStrategyNumberTaken(const std::filesystem::path& dataFolder, int number) {
    return FindFileNoCase(dataFolder, Numbered("USP", number)).has_value() ||
           FindFileNoCase(dataFolder, Numbered("USC", number)).has_value();
}

bool SaveUserStrategy(const std::filesystem::path& dataFolder, int number, const PlayStrategyRecord& record,
                      std::string& error) {
    return WriteRecord1(ResolveFileNoCase(dataFolder, Numbered("USP", number)), EncodeRecord(record), error);
}

bool ReadInferenceFile(const std::filesystem::path& dataFolder, int number, CountInferenceRecord& out,
                       std::string& error) {
    std::vector<std::uint8_t> bytes(CountInferenceRecord::kSize);
    if (!ReadRecord1(dataFolder, Numbered("USC", number), bytes, error)) return false;
    out = DecodeRecord<CountInferenceRecord>(bytes);
    return true;
}

bool SaveInferenceFile(const std::filesystem::path& dataFolder, int number,
                       const CountInferenceRecord& record, std::string& error) {
    return WriteRecord1(ResolveFileNoCase(dataFolder, Numbered("USC", number)), EncodeRecord(record), error);
}

std::optional<PlayStrategyRecord> ReadImportSource(std::string_view folderText, int spinValue,
                                                   std::string& error) {
    const std::string name = ImportFileName(spinValue);
    const std::filesystem::path folder{std::string(Trimmed(folderText))};
    // An empty folder text is refused before any lookup and reads as "Not found", like a missing
    // file.
    if (folder.empty() || !FindFileNoCase(folder, name)) {
        error = std::string(kImportNotFound);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(PlayStrategyRecord::kSize);
    if (!ReadRecord1(folder, name, bytes, error)) {
        // Replaces the message from ReadRecord1, so a failed open and a short record read the same
        // to the user.
        error = "The file " + name + " holds no whole strategy, so it cannot be imported.";
        return std::nullopt;
    }
    auto record = DecodeRecord<PlayStrategyRecord>(bytes);
    // Must run once, on the freshly decoded record; the source file keeps the older coding.
    ConvertImportedRecord(record);
    return record;
}

}  // namespace ovanta
