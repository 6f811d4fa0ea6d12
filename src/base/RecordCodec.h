#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Bool16.h"
#include "base/FixedText.h"
#include "base/Money.h"

namespace ovanta {

// Bytes a record keeps but nothing interprets; they are written back as read.
template <std::size_t N>
struct Reserved {
    std::array<std::uint8_t, N> bytes{};
    friend bool operator==(const Reserved&, const Reserved&) = default;
};

// Each record type lists its fields once, as (offset, member) pairs, in a static
//   template <typename Self, typename Visitor> static void VisitFields(Self& record, Visitor&& v);
// The same list then decodes, encodes and checks the layout, so offsets cannot drift apart.
// Field types: int16_t, int32_t, float, Money, Bool16, FixedText<N>, Reserved<N>, std::array of those.
// Integers are little-endian on every host; Money is the 64-bit amount times 10000.

namespace codec {

template <typename T>
struct EncodedSizeOf;
template <>
struct EncodedSizeOf<std::int16_t> : std::integral_constant<std::size_t, 2> {};
template <>
struct EncodedSizeOf<std::int32_t> : std::integral_constant<std::size_t, 4> {};
template <>
struct EncodedSizeOf<float> : std::integral_constant<std::size_t, 4> {};
template <>
struct EncodedSizeOf<Money> : std::integral_constant<std::size_t, 8> {};
template <>
struct EncodedSizeOf<Bool16> : std::integral_constant<std::size_t, 2> {};
template <std::size_t N>
struct EncodedSizeOf<FixedText<N>> : std::integral_constant<std::size_t, N> {};
template <std::size_t N>
struct EncodedSizeOf<Reserved<N>> : std::integral_constant<std::size_t, N> {};
template <typename T, std::size_t N>
struct EncodedSizeOf<std::array<T, N>> : std::integral_constant<std::size_t, N * EncodedSizeOf<T>::value> {};

inline std::uint64_t LoadLE(const std::uint8_t* p, std::size_t n) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i)
        v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return v;
}

inline void StoreLE(std::uint8_t* p, std::uint64_t v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline void Load(const std::uint8_t* p, std::int16_t& out) {
    out = static_cast<std::int16_t>(static_cast<std::uint16_t>(LoadLE(p, 2)));
}
inline void Load(const std::uint8_t* p, std::int32_t& out) {
    out = static_cast<std::int32_t>(static_cast<std::uint32_t>(LoadLE(p, 4)));
}
inline void Load(const std::uint8_t* p, float& out) {
    const auto bits = static_cast<std::uint32_t>(LoadLE(p, 4));
    std::memcpy(&out, &bits, sizeof out);
}
inline void Load(const std::uint8_t* p, Money& out) {
    out = Money::FromRaw(static_cast<std::int64_t>(LoadLE(p, 8)));
}
inline void Load(const std::uint8_t* p, Bool16& out) {
    Load(p, out.raw);
}
template <std::size_t N>
void Load(const std::uint8_t* p, FixedText<N>& out) {
    std::memcpy(out.bytes.data(), p, N);
}
template <std::size_t N>
void Load(const std::uint8_t* p, Reserved<N>& out) {
    std::memcpy(out.bytes.data(), p, N);
}
template <typename T, std::size_t N>
void Load(const std::uint8_t* p, std::array<T, N>& out) {
    for (std::size_t i = 0; i < N; ++i)
        Load(p + i * EncodedSizeOf<T>::value, out[i]);
}

inline void Store(std::uint8_t* p, std::int16_t v) {
    StoreLE(p, static_cast<std::uint16_t>(v), 2);
}
inline void Store(std::uint8_t* p, std::int32_t v) {
    StoreLE(p, static_cast<std::uint32_t>(v), 4);
}
inline void Store(std::uint8_t* p, float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    StoreLE(p, bits, 4);
}
inline void Store(std::uint8_t* p, Money v) {
    StoreLE(p, static_cast<std::uint64_t>(v.Raw()), 8);
}
inline void Store(std::uint8_t* p, Bool16 v) {
    Store(p, v.raw);
}
template <std::size_t N>
void Store(std::uint8_t* p, const FixedText<N>& v) {
    std::memcpy(p, v.bytes.data(), N);
}
template <std::size_t N>
void Store(std::uint8_t* p, const Reserved<N>& v) {
    std::memcpy(p, v.bytes.data(), N);
}
template <typename T, std::size_t N>
void Store(std::uint8_t* p, const std::array<T, N>& v) {
    for (std::size_t i = 0; i < N; ++i)
        Store(p + i * EncodedSizeOf<T>::value, v[i]);
}

struct Reader {
    const std::uint8_t* base;
    template <typename T>
    void operator()(std::size_t offset, T& field) const {
        Load(base + offset, field);
    }
};

struct Writer {
    std::uint8_t* base;
    template <typename T>
    void operator()(std::size_t offset, const T& field) const {
        Store(base + offset, field);
    }
};

// Checks that the fields tile the record: each starts where the previous ended.
struct LayoutChecker {
    std::size_t next = 0;
    std::size_t fields = 0;
    std::string error;
    template <typename T>
    void operator()(std::size_t offset, const T&) {
        if (error.empty() && offset != next)
            error = "field " + std::to_string(fields) + " at " + std::to_string(offset) + ", expected " +
                    std::to_string(next);
        next = offset + EncodedSizeOf<T>::value;
        ++fields;
    }
};

}  // namespace codec

// Decodes a record from exactly Record::kSize bytes.
template <typename Record>
Record DecodeRecord(std::span<const std::uint8_t> bytes) {
    Record record{};
    if (bytes.size() < Record::kSize) return record;
    Record::VisitFields(record, codec::Reader{bytes.data()});
    return record;
}

template <typename Record>
void EncodeRecord(const Record& record, std::span<std::uint8_t> out) {
    if (out.size() < Record::kSize) return;
    Record::VisitFields(record, codec::Writer{out.data()});
}

template <typename Record>
std::vector<std::uint8_t> EncodeRecord(const Record& record) {
    std::vector<std::uint8_t> out(Record::kSize);
    EncodeRecord(record, std::span<std::uint8_t>(out));
    return out;
}

// Empty when the fields cover 0..kSize exactly, else a description of the first gap or overlap.
template <typename Record>
std::string CheckRecordLayout() {
    Record record{};
    codec::LayoutChecker checker;
    Record::VisitFields(record, checker);
    if (!checker.error.empty()) return checker.error;
    if (checker.next != Record::kSize)
        return "fields end at " + std::to_string(checker.next) + ", record is " +
               std::to_string(Record::kSize);
    return {};
}

}  // namespace ovanta
