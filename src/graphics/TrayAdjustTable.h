#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace ovanta {

// Which photo set and object an alignment list belongs to: "st" (1024 and 1280) or "xt" (800).
enum class PhotoSet { St, Xt };
enum class PhotoObject { Tray, Shoe };

// Pixel shifts that line the Ultra-Real photos up ("adjfile.bbb", 728 int16 in one record): eight
// lists indexed by picture number - 484.
struct TrayAdjustTable {
    static constexpr std::size_t kEntries = 728;
    static constexpr std::size_t kSize = kEntries * 2;
    // A shift larger than a photo is damage, not alignment: such entries read as 0.
    static constexpr int kMaxShift = 64;

    std::array<std::int16_t, kEntries> Entries{};

    template <typename Self, typename Visitor>
    static void VisitFields(Self& r, Visitor&& v) {
        v(0, r.Entries);
    }

    // The horizontal and vertical entry of a photo; 0 for a number outside its list.
    int Horizontal(PhotoSet set, PhotoObject object, int picture) const;
    int Vertical(PhotoSet set, PhotoObject object, int picture) const;

  private:
    int Entry(std::size_t start, std::size_t count, int picture) const;
};

// Reads "adjfile.bbb" from the program's folder; a missing or short file gives all zeros and a
// message in error.
TrayAdjustTable LoadTrayAdjustTable(const std::filesystem::path& programFolder, std::string* error = nullptr);

}  // namespace ovanta
