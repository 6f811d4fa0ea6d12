/*
 * Keeps the discards in tray order and turns them, or the undealt part of a tracked shoe, into
 * coloured boxes for the shoe-track pictures. TrackDiscard fills one-based arrays of codes and
 * marks, and TrackCardColor later picks a colour for each entry from the display switches.
 * ForEachLine supplies the card rows to both BuildShoeTrack and BuildMagnified, so the small
 * picture and its enlargement agree. Boxes are painted in list order, so a later box covers an
 * earlier one.
 */
#include "shuffle/DiscardTracking.h"

#include <algorithm>

#include "base/ColorRef.h"
#include "base/Rounding.h"
#include "shuffle/TrackedShuffle.h"

namespace ovanta {

namespace {
constexpr std::uint32_t kWhite = ColorRef(255, 255, 255);
constexpr std::uint32_t kYellow = ColorRef(255, 255, 0);
constexpr std::uint32_t kOrange = ColorRef(255, 128, 0);
constexpr std::uint32_t kCyan = ColorRef(0, 255, 255);
constexpr std::uint32_t kBlack = ColorRef(0, 0, 0);

// Codes run in blocks of 13 ranks and ranks above 10 fold into 10: code 24 gives (23 mod 13) + 1 =
// 11, so 10. Zero and negative codes give 0.
int RankOf(int code) {
    if (code <= 0) return 0;
    const int rank = (code - 1) % 13 + 1;
    return std::min(rank, 10);
}
}  // namespace

// A flag missing from a short span reads as off, not as the default in the struct.
TrackDisplay TrackDisplay::FromFlags(std::span<const std::int16_t> f) {
    const auto on = [&](std::size_t i) { return i < f.size() && f[i] != 0; };
    return {on(0), on(1), on(2), on(3), on(4), on(5), on(6), on(7)};
}

// Only masks other than 0 and 2 let a nine become 10, and only while ninesAsTens is on. Every
// other value passes through unchanged.
int TrackCardValue(int mask, int code, bool ninesAsTens) {
    const int v = RankOf(code);
    if (v == 9 && mask != 2 && (mask & (ninesAsTens ? -1 : 0)) != 0) return 10;
    return v;
}

int CardCountTag(int code, std::span<const std::int16_t> tags) {
    const auto i = static_cast<std::size_t>(RankOf(code));
    return i < tags.size() ? tags[i] : 0;
}

// The count goes up before the write, so slots 1..416 are used and slot 0 stays empty. False can
// also mean that the card was recorded without a key mark.
bool DiscardTracker::TrackDiscard(std::int16_t code, bool slotMarked, const DiscardSettings& s) {
    if (s.MultipleAction || m_count >= kMaxDiscards) return false;
    ++m_count;
    m_order[static_cast<std::size_t>(m_count)] = code;
    if (!s.ShowMarked || !slotMarked) return false;
    m_marks[static_cast<std::size_t>(m_count)] = 1;
    // Burn cards and earlier key cards keep their marks; the span stops at the first discard.
    for (int i = 1; i <= s.KeyCardSpan; ++i) {
        const int q = m_count - i;
        if (q < 1) break;
        // With one burn card, a span of 3 and a key card at position 3, position 2 gets mark 2,
        // position 1 is a burn card and is skipped, and position 0 ends the loop.
        if (q - s.BurnCards > 0 && m_marks[static_cast<std::size_t>(q)] != 1)
            m_marks[static_cast<std::size_t>(q)] = 2;
    }
    return true;
}

// Old codes stay in m_order but lie beyond Count() until new discards overwrite them.
void DiscardTracker::Restart(bool clearMarks) {
    m_count = 0;
    if (clearMarks) m_marks.fill(0);
}

std::vector<std::int16_t> DiscardTracker::Cards() const {
    return {m_order.begin() + 1, m_order.begin() + 1 + m_count};
}
std::vector<std::int16_t> DiscardTracker::Marks() const {
    return {m_marks.begin() + 1, m_marks.begin() + 1 + m_count};
}

// ShowMarked replaces the colouring by value altogether: a ten without a mark is then white.
std::uint32_t TrackCardColor(int code, int mark, const ShoeTrackInput& in) {
    const TrackDisplay& d = in.Display;
    if (d.ShowMarked) return mark == 1 ? in.AceColor : mark == 2 ? in.TenColor : kWhite;
    const int v = TrackCardValue(-1, code, in.NinesAsTens);
    if (v == 10 && d.ShowTens) return in.TenColor;
    if (v == 1 && d.ShowAces) return d.SameColor ? in.TenColor : in.AceColor;
    return kWhite;
}

namespace {

std::uint32_t DiscardColor(const ShoeTrackInput& in, int k) {
    if (k <= in.BurnCards && !in.BurnCardsShown) return kYellow;
    return TrackCardColor(in.Discards->Card(k), in.Discards->Mark(k), in);
}

// Each line of a picture as (row, colour), the row counted in small-picture pixels.
template <typename Emit>
void ForEachLine(const ShoeTrackInput& in, int picture, int h, int n, Emit&& emit) {
    if (picture == 0 && in.Discards != nullptr) {
        // The first discard lies at row h - 2, just above the bottom border, and later ones stack
        // upward.
        for (int k = 1; k <= in.Discards->Count(); ++k)
            emit(h - k - 1, DiscardColor(in, k));
    }
    if (picture == 1 && in.TrackedShoe) {
        for (int i = std::max(in.CardsDealt, 0) + 1; i <= n && i <= static_cast<int>(in.ShoeCards.size());
             ++i) {
            const auto at = static_cast<std::size_t>(i - 1);
            const int mark = at < in.ShoeMarks.size() ? in.ShoeMarks[at] : 0;
            // As h - n is 16, card 1 lands on row 15 and card n on row h - 2. Dealt cards emit
            // nothing, so their rows stay blank.
            emit(RoundToInt(h - n + i - 2.0), TrackCardColor(in.ShoeCards[at], mark, in));
        }
    }
}

}  // namespace

ShoeTrackPictures BuildShoeTrack(const ShoeTrackInput& in) {
    ShoeTrackPictures out;
    const int n = std::clamp(in.Decks, 1, 8) * 52;
    const int h = n + 16;
    out.Height = h;
    ForEachLine(in, 0, h, n, [&](int y, std::uint32_t c) { out.Left.push_back({0, y, 16, y, c}); });
    ForEachLine(in, 1, h, n, [&](int y, std::uint32_t c) { out.Right.push_back({0, y, 16, y, c}); });
    if (in.Display.ShowSegments) {
        const int d = EffectiveSegmentSize(in.SegmentSize);
        // One pass draws two segments, hence n / 2d passes: 6 decks with d = 26 give 6. The loop
        // runs once more because the right picture starts half a pair early.
        const int count = RoundToInt(std::clamp(in.Decks, 1, 8) * 26.0 / d);
        for (int i = 0; i <= count; ++i) {
            const int e = 2 * d * i;
            out.Left.push_back({0, h - e - d - 1, 1, h - e - 2, kOrange});
            out.Left.push_back({0, h - e - 2 * d - 1, 1, h - e - d - 2, kCyan});
            out.Right.push_back({15, e - d + 15, 16, e + 14, kOrange});
            out.Right.push_back({15, e + 15, 16, e + d + 14, kCyan});
        }
        // The black borders come last to cover segment stripes that run into the margins.
        for (auto* pic : {&out.Left, &out.Right}) {
            pic->push_back({0, 0, 16, h - n - 2, kBlack});
            pic->push_back({0, h - 1, 16, h - 1, kBlack});
        }
    }
    return out;
}

std::vector<TrackBox> BuildMagnified(const ShoeTrackInput& in, int picture) {
    std::vector<TrackBox> out;
    const int n = std::clamp(in.Decks, 1, 8) * 52;
    const int h = n + 16;
    ForEachLine(in, picture, h, n, [&](int y, std::uint32_t c) {
        // Each card fills three of its four rows; row 4y stays free as a gap between cards.
        out.push_back({0, 4 * y + 1, 67, 4 * y + 3, c});
    });
    if (in.Display.ShowSegments) {
        const int d = EffectiveSegmentSize(in.SegmentSize);
        const int count = RoundToInt(std::clamp(in.Decks, 1, 8) * 26.0 / d);
        for (int i = 0; i <= count; ++i) {
            const int e = 2 * d * i;
            if (picture == 0) {
                out.push_back({0, 4 * (h - e - d) - 3, 7, 4 * (h - e - 1), kOrange});
                out.push_back({0, 4 * (h - e - 2 * d) - 3, 7, 4 * (h - e - d - 1), kCyan});
            } else {
                out.push_back({60, 4 * (e + 16 - d) - 3, 67, 4 * (e + 15), kOrange});
                out.push_back({60, 4 * (e + 16) - 3, 67, 4 * (e + d + 15), kCyan});
            }
        }
        out.push_back({0, 0, 67, 4 * (h - n - 1), kBlack});
        out.push_back({0, 4 * h - 4, 67, 4 * h - 1, kBlack});
    }
    return out;
}

}  // namespace ovanta
