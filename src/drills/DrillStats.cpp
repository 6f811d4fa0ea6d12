/*
 * Turns finished drill runs into rounded 16-bit figures and keeps them in a player's statistics
 * file, one fixed-size record per drill kind. Appending a run reads and decodes that kind's
 * record, puts the run in its sub-drill's ring, then encodes and writes the whole record back. One
 * walk over the record's words serves both encoding and decoding, so the two directions share a
 * layout. The rating is not worked out while storing: it must already be in the run.
 */
#include "drills/DrillStats.h"

#include <algorithm>
#include <cmath>

#include "base/FileLookup.h"
#include "base/RecordFile.h"
#include "base/Rounding.h"
#include "engine/PlayerCompanionFiles.h"

namespace ovanta {

// The record is 13 + 4 * 13 * 100 = 5213 words, or 10426 bytes; a change to either size stops the
// build.
static_assert(DrillStatsRecord::kSize == CompanionFiles::kDrillStatsLength);

int DrillFactor(DrillKind kind) {
    switch (kind) {
        case DrillKind::Counting:
            return 100;
        case DrillKind::Flashcard:
            return 10;
        case DrillKind::DiscardTray:
            return 100;
        case DrillKind::FullTable:
            return 20;
        case DrillKind::Chips:
            return 400;
        case DrillKind::ShuffleTracking:
            return 10;
    }
    return 0;
}

namespace {

// Word order of the file: NextSlot, then the four run arrays, sub-drill by sub-drill.
template <typename Record, typename Visit>
void VisitWords(Record& r, Visit visit) {
    for (auto& w : r.NextSlot)
        visit(w);
    // SpeedX10[2][5] is word 13 + 2 * 100 + 5 = 218, at byte 436. Reordering these arrays would
    // make existing files decode into the wrong fields.
    for (auto* runs : {&r.SpeedX10, &r.TotalSecondsX10, &r.AccuracyPercent, &r.RunRating})
        for (auto& row : *runs)
            for (auto& w : row)
                visit(w);
}

std::int16_t AccuracyOf(const DrillRun& run) {
    // Avoids dividing by zero; otherwise 3 errors in 20 rounds give 85.
    if (run.Rounds <= 0) return 0;
    return ClampTo16(RoundHalfEven((1.0 - static_cast<double>(run.Errors) / run.Rounds) * 100.0));
}

std::int16_t SpeedCell(const DrillRun& run) {
    // A run without rounds stores tenths of a second per card instead of a speed: 156 seconds over
    // 2 decks of 52 is 1.5, stored as 15.
    if (run.Rounds == 0) {
        const double cards = static_cast<double>(run.Decks) * run.CardsPerDeck;
        if (cards <= 0) return 0;
        return ClampTo16(RoundHalfEven(run.ElapsedSeconds / cards * 10.0));
    }
    if (!run.Speed) return 0;
    return ClampTo16(RoundHalfEven(*run.Speed * 10.0));
}

PlayerFileStatus Failed(const RecordFile& file, const std::filesystem::path& path, const char* what) {
    return {false, "The drill statistics file " + path.string() + " could not be " + what + " (" +
                       file.LastError() + ")."};
}

std::filesystem::path StatsPath(const std::filesystem::path& dataFolder, int playerNumber) {
    return ResolveFileNoCase(dataFolder, CompanionFiles::DrillStatsName(playerNumber));
}

}  // namespace

std::vector<std::uint8_t> EncodeDrillStats(const DrillStatsRecord& record) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(DrillStatsRecord::kSize);
    VisitWords(record, [&](std::int16_t w) {
        // Going through unsigned keeps the bit pattern of negative words; the low byte goes first,
        // so 300 is written as 2C 01.
        const auto u = static_cast<std::uint16_t>(w);
        bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(u >> 8));
    });
    return bytes;
}

DrillStatsRecord DecodeDrillStats(std::span<const std::uint8_t> bytes) {
    DrillStatsRecord record;
    std::size_t at = 0;
    VisitWords(record, [&](std::int16_t& w) {
        const std::uint8_t lo = at < bytes.size() ? bytes[at] : 0;
        const std::uint8_t hi = at + 1 < bytes.size() ? bytes[at + 1] : 0;
        w = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
        at += 2;
    });
    return record;
}

std::int32_t DrillRating(std::optional<double> speed, int errors, int rounds, int factor, int balance) {
    if (rounds == 0 || !speed || !std::isfinite(*speed)) return 0;
    const double s = static_cast<float>(*speed);
    const double e = static_cast<float>(errors);
    const double r = static_cast<float>(rounds);
    // The power runs from 1 to 5, so a higher balance makes errors cost more. Speed 30, factor
    // 100, 2 errors in 20 rounds and balance 1 give 30 * 100 * 0.9^2 = 2430.
    const int power = std::clamp(balance, 0, 4) + 1;
    const double rating = s * factor * std::pow(1.0 - e / r, power);
    if (!std::isfinite(rating)) return 0;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(RoundHalfEven(rating), 0, 9999));
}

DrillRunFigures FiguresOfRun(const DrillRun& run) {
    DrillRunFigures f;
    // Unlike the stored speed cell, this stays 0 for a run with no speed, even when seconds per
    // card could be worked out.
    f.SpeedX10 = run.Speed ? ClampTo16(RoundHalfEven(*run.Speed * 10.0)) : 0;
    f.AccuracyPercent = AccuracyOf(run);
    f.Rating = ClampTo16(std::clamp(run.Rating, 0, 9999));
    return f;
}

bool AppendDrillRun(DrillStatsRecord& record, const DrillRun& run) {
    if (run.SubDrill < 0 || run.SubDrill >= DrillStatsRecord::kSubDrills) return false;
    const int s = run.SubDrill;
    const int n = record.NextSlot[s];
    // NextSlot comes from the file, so it is checked before it indexes the arrays; nothing has
    // been changed yet at this point.
    if (n < 0 || n >= DrillStatsRecord::kSlots) return false;
    record.SpeedX10[s][n] = SpeedCell(run);
    // The largest 16-bit value, 32767, stands for 3276.7 seconds, about 54 minutes.
    record.TotalSecondsX10[s][n] = ClampTo16(RoundHalfEven(run.ElapsedSeconds * 10.0));
    record.AccuracyPercent[s][n] = AccuracyOf(run);
    record.RunRating[s][n] = ClampTo16(std::clamp(run.Rating, 0, 9999));
    // After slot 99 the ring returns to 0, so the 101st run replaces the oldest.
    record.NextSlot[s] = static_cast<std::int16_t>((n + 1) % DrillStatsRecord::kSlots);
    return true;
}

PlayerFileStatus ReadDrillStats(const std::filesystem::path& dataFolder, int playerNumber, DrillKind kind,
                                DrillStatsRecord& record) {
    // Cleared first, so a failed open leaves the caller with an empty record rather than old
    // figures.
    record = DrillStatsRecord{};
    const std::filesystem::path path = StatsPath(dataFolder, playerNumber);
    RecordFile file;
    if (!file.Open(path, DrillStatsRecord::kSize, RecordFile::OpenMode::ReadOnly))
        return Failed(file, path, "opened");
    std::vector<std::uint8_t> bytes(DrillStatsRecord::kSize);
    file.ReadAvailable(static_cast<int>(kind), bytes);
    record = DecodeDrillStats(bytes);
    return {};
}

PlayerFileStatus AppendDrillRunToFile(const std::filesystem::path& dataFolder, int playerNumber,
                                      const DrillRun& run) {
    const std::filesystem::path path = StatsPath(dataFolder, playerNumber);
    RecordFile file;
    // The file is prepared with the player; one that went missing since is made afresh.
    if (!file.Open(path, DrillStatsRecord::kSize, RecordFile::OpenMode::CreateIfMissing))
        return Failed(file, path, "opened");
    std::vector<std::uint8_t> bytes(DrillStatsRecord::kSize);
    // The buffer starts zeroed, so bytes the read does not fill decode as 0, and a record not yet
    // written starts its rings at slot 0.
    file.ReadAvailable(static_cast<int>(run.Kind), bytes);
    DrillStatsRecord record = DecodeDrillStats(bytes);
    // A run the record refuses is dropped without writing, and the caller gets the same status as
    // after a successful write.
    if (!AppendDrillRun(record, run)) return {};
    if (!file.Write(static_cast<int>(run.Kind), EncodeDrillStats(record)))
        return Failed(file, path, "written");
    return {};
}

PlayerFileStatus ResetDrillStats(const std::filesystem::path& dataFolder, int playerNumber, DrillKind kind) {
    const std::filesystem::path path = StatsPath(dataFolder, playerNumber);
    RecordFile file;
    if (!file.Open(path, DrillStatsRecord::kSize, RecordFile::OpenMode::CreateIfMissing))
        return Failed(file, path, "opened");
    // Writes zeros over this kind's record only, which also returns its 13 rings to slot 0; the
    // other drills' records are not written.
    if (!file.Write(static_cast<int>(kind), EncodeDrillStats(DrillStatsRecord{})))
        return Failed(file, path, "written");
    return {};
}

}  // namespace ovanta
