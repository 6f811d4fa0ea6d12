#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/Cp1252.h"

namespace ovanta {

// A fixed-width Windows-1252 text field of a record, kept as its raw bytes so that a record
// round-trips byte for byte (a never-assigned field holds zero bytes, an assigned one blanks).
template <std::size_t N>
struct FixedText {
    static constexpr std::size_t kSize = N;
    std::array<char, N> bytes{};

    // The whole field as UTF-8, padding included.
    std::string Raw() const { return Cp1252ToUtf8(std::string_view(bytes.data(), N)); }

    // The text without trailing blanks or zero bytes and without leading blanks.
    std::string Trimmed() const {
        std::string_view v(bytes.data(), N);
        while (!v.empty() && (v.back() == ' ' || v.back() == '\0'))
            v.remove_suffix(1);
        while (!v.empty() && v.front() == ' ')
            v.remove_prefix(1);
        return Cp1252ToUtf8(v);
    }

    // Stores UTF-8 text left-aligned, cut to N characters and padded with blanks.
    void Assign(std::string_view utf8) {
        const std::string encoded = Utf8ToCp1252(utf8);
        const std::size_t n = std::min(encoded.size(), N);
        std::copy_n(encoded.begin(), n, bytes.begin());
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(n), bytes.end(), ' ');
    }

    // For one-character flags ("Y"/"N"). Indexes often come from files: one past the field reads
    // as a zero byte and is not written.
    char At(std::size_t i) const { return i < N ? bytes[i] : '\0'; }
    void Set(std::size_t i, char c) {
        if (i < N) bytes[i] = c;
    }

    bool IsBlank() const {
        return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' ' || c == '\0'; });
    }

    // Stored text is padded with blanks or zero bytes; control bytes mean the bytes were never
    // text of ours (a damaged or torn record).
    bool HoldsText() const {
        return std::none_of(bytes.begin(), bytes.end(), [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return (b >= 0x01 && b < 0x20) || b == 0x7F;
        });
    }

    friend bool operator==(const FixedText&, const FixedText&) = default;
};

}  // namespace ovanta
