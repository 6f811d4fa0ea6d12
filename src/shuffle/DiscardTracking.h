#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace ovanta {

// The eight display switches of the shoe-track pictures (TrackingDisplayFlags 0..7).
struct TrackDisplay {
    bool ShowTens = true;
    bool ShowAces = true;
    bool SameColor = false;
    bool ShowSegments = true;
    bool AlwaysVisible = false;
    bool MagnifierOn = true;
    bool ShowMarked = false;
    bool MarkTheCards = true;
    static TrackDisplay FromFlags(std::span<const std::int16_t> flags);
};

// Tracking value 1..10 of a card code; with mask -1 nines count as tens when ninesAsTens is on,
// with mask 2 never.
int TrackCardValue(int mask, int code, bool ninesAsTens);
// Count tag (tenths) of a card code; code 0 gives tags[0].
int CardCountTag(int code, std::span<const std::int16_t> tagsByValue);

struct DiscardSettings {
    bool MultipleAction = false;  // option 38: nothing is recorded
    bool ShowMarked = false;      // marks are recorded only while it is on
    int KeyCardSpan = 3;
    int BurnCards = 0;
};

// The cards in the order they reached the tray since the shuffle, with the user's marks
// (1 a key card, 2 one of the KeyCardSpan cards discarded just before it).
class DiscardTracker {
  public:
    static constexpr int kMaxDiscards = 416;
    // Records one card. True when earlier rows changed colour (a key card): redraw the whole picture.
    bool TrackDiscard(std::int16_t code, bool slotMarked, const DiscardSettings& settings);
    void Restart(bool clearMarks);  // the table's shuffle

    int Count() const { return m_count; }
    std::int16_t Card(int k) const { return m_order[static_cast<std::size_t>(k)]; }  // k = 1..Count()
    std::int16_t Mark(int k) const { return m_marks[static_cast<std::size_t>(k)]; }
    std::vector<std::int16_t> Cards() const;  // in pick-up order
    std::vector<std::int16_t> Marks() const;

  private:
    int m_count = 0;
    std::array<std::int16_t, kMaxDiscards + 1> m_order{};
    std::array<std::int16_t, kMaxDiscards + 1> m_marks{};
};

struct TrackBox {
    int X0, Y0, X1, Y1;   // filled, corners included
    std::uint32_t Color;  // red + 256 x green + 65536 x blue
    friend bool operator==(const TrackBox&, const TrackBox&) = default;
};

struct ShoeTrackInput {
    int Decks = 6;
    const DiscardTracker* Discards = nullptr;
    bool TrackedShoe = false;
    std::span<const std::int16_t> ShoeCards{};
    std::span<const std::int16_t> ShoeMarks{};
    int CardsDealt = 0;
    TrackDisplay Display{};
    bool NinesAsTens = false;
    bool BurnCardsShown = false;  // option 8
    int BurnCards = 0;
    int SegmentSize = 26;
    std::uint32_t TenColor = 0x008000;
    std::uint32_t AceColor = 0x0000ff;
};

// Colour of one card line.
std::uint32_t TrackCardColor(int code, int mark, const ShoeTrackInput& in);

// The two small pictures (left: discards, right: the tracked shoe), 17 x (n + 16) pixels each, as
// filled boxes in drawing order over a cleared picture.
struct ShoeTrackPictures {
    int Height = 0;
    std::vector<TrackBox> Left, Right;
};
ShoeTrackPictures BuildShoeTrack(const ShoeTrackInput& in);
// The 4x enlargement of one small picture (0 left, 1 right), 68 x 4 x height pixels.
std::vector<TrackBox> BuildMagnified(const ShoeTrackInput& in, int picture);

}  // namespace ovanta
