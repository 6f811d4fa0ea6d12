// libFuzzer entry: a record file and its write-ahead copy as a kill may leave them, replayed as the
// next open replays them; the file then reads as a record file. The input's first bytes say how
// to cut it: the record length, how much is the file, and whether the pending copy is sealed as a
// whole one (so that the replay itself is reached, not only the torn-copy path).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/RecordFile.h"
#include "fuzz/FuzzFolder.h"

namespace {

void PutU64(std::uint8_t* at, std::uint64_t value) {
    for (int i = 0; i < 8; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The write-ahead copy's own checksum, so that sealed inputs read as whole copies.
std::uint64_t Fnv1a(std::span<const std::uint8_t> bytes, std::uint64_t hash = 14695981039346656037ull) {
    for (const std::uint8_t b : bytes)
        hash = (hash ^ b) * 1099511628211ull;
    return hash;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovanta;
    constexpr std::size_t kHead = 3 + 8;
    if (size < kHead) return 0;
    const std::size_t recordLength = std::size_t{data[0]} + 1;
    const bool sealed = (data[2] & 1) != 0;
    std::uint64_t offset = 0;
    for (int i = 7; i >= 0; --i)
        offset = (offset << 8) | data[3 + i];
    const std::span rest(data + kHead, size - kHead);
    const std::size_t fileBytes = std::min<std::size_t>(rest.size(), std::size_t{data[1]} * 4);
    const std::span body = rest.subspan(fileBytes);

    const auto& folder = fuzz::Scratch().Fresh();
    const auto path = folder / "records.dat";
    fuzz::WriteBytes(path, rest.first(fileBytes));
    if (sealed) {
        // Offsets past a few records would only make sparse files: keep them near the file.
        offset %= 8u * recordLength + 1;
        std::vector<std::uint8_t> pending(32 + body.size());
        std::copy_n("OVPEND1", 8, pending.begin());
        PutU64(pending.data() + 8, offset);
        PutU64(pending.data() + 16, body.size());
        std::copy(body.begin(), body.end(), pending.begin() + 32);
        PutU64(pending.data() + 24, Fnv1a(body, Fnv1a(std::span(pending.data() + 8, 16))));
        fuzz::WriteBytes(RecordFile::PendingPath(path), pending);
    } else {
        fuzz::WriteBytes(RecordFile::PendingPath(path), body);
    }
    std::string error;
    RecordFile::RecoverPending(path, error);
    RecordFile file;
    if (!file.Open(path, recordLength, RecordFile::OpenMode::ExistingOnly)) return 0;
    std::vector<std::uint8_t> record(recordLength);
    const std::int64_t count = std::min<std::int64_t>(file.RecordCount() + 1, 16);
    for (std::int64_t n = 1; n <= count; ++n) {
        file.Read(n, record);
        file.ReadAvailable(n, record);
    }
    return 0;
}
