#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/PlayerFile.h"

namespace ovanta {

// The record number in the drill statistics file, one per drill window.
enum class DrillKind : int {
    Counting = 1,
    Flashcard = 2,
    DiscardTray = 3,
    FullTable = 4,
    Chips = 5,
    ShuffleTracking = 6,
};

// The K of the rating: how a drill's speed scales to the common figure.
int DrillFactor(DrillKind kind);

// One record of stata.1NN: a ring of the last 100 runs for each of 13 sub-drills.
struct DrillStatsRecord {
    static constexpr int kSubDrills = 13;
    static constexpr int kSlots = 100;
    static constexpr std::size_t kWords = 13 + 4 * 13 * 100;
    static constexpr std::size_t kSize = kWords * 2;

    using Runs = std::array<std::array<std::int16_t, kSlots>, kSubDrills>;

    std::array<std::int16_t, kSubDrills> NextSlot{};
    Runs SpeedX10{};
    Runs TotalSecondsX10{};
    Runs AccuracyPercent{};
    Runs RunRating{};

    bool operator==(const DrillStatsRecord&) const = default;
};

std::vector<std::uint8_t> EncodeDrillStats(const DrillStatsRecord& record);
// A short buffer reads as if padded with zeros.
DrillStatsRecord DecodeDrillStats(std::span<const std::uint8_t> bytes);

// The rating of one run, 0..9999. speed is the figure shown on the speed panel (none while it
// is blank); balance is clamped to 0..4.
std::int32_t DrillRating(std::optional<double> speed, int errors, int rounds, int factor, int balance);

// One finished run as the frame hands it over.
struct DrillRun {
    DrillKind Kind = DrillKind::Counting;
    int SubDrill = 0;
    std::optional<double> Speed;  // rounds per minute shown, one decimal
    int Rounds = 0;
    int Errors = 0;
    double ElapsedSeconds = 0;
    int Decks = 0;
    int CardsPerDeck = 52;
    std::int32_t Rating = 0;
};

// The three figures a run leaves in a test script step.
struct DrillRunFigures {
    std::int16_t SpeedX10 = 0;
    std::int16_t AccuracyPercent = 0;
    std::int16_t Rating = 0;
};

DrillRunFigures FiguresOfRun(const DrillRun& run);

// Writes the run into its sub-drill's next slot and moves the ring on. False (record
// untouched) for a sub-drill outside 0..12 or a stored NextSlot outside 0..99.
bool AppendDrillRun(DrillStatsRecord& record, const DrillRun& run);

// File steps over the player's stata file. Failures name the file.
PlayerFileStatus AppendDrillRunToFile(const std::filesystem::path& dataFolder, int playerNumber,
                                      const DrillRun& run);
PlayerFileStatus ResetDrillStats(const std::filesystem::path& dataFolder, int playerNumber, DrillKind kind);
PlayerFileStatus ReadDrillStats(const std::filesystem::path& dataFolder, int playerNumber, DrillKind kind,
                                DrillStatsRecord& record);

}  // namespace ovanta
