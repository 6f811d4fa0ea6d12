/*
 * Converts text between Windows-1252 and UTF-8 in both directions around one table, which covers
 * the bytes where the code page departs from Latin-1. Decoding cannot fail: every byte yields a
 * code point, so decoding and encoding again returns the same bytes. Encoding can lose text, since
 * whatever has no byte of its own becomes a question mark.
 */
#include "base/Cp1252.h"

#include <array>
#include <cstdint>

namespace ovanta {

namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five bytes that have none.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one code point in its shortest UTF-8 form, one to four bytes. U+00E9, for example, gives
// 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The caller handles U+0080 to U+009F itself; here they would fall through to the table search and
// end as a question mark.
char EncodeOne(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    // Zero entries are skipped so that an unused slot never matches. U+20AC is found at index 0
    // and gives byte 0x80.
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] != 0 && kHigh[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        if (b < 0x80) {
            out.push_back(c);
        } else if (b < 0xA0) {
            const char32_t cp = kHigh[b - 0x80];
            AppendUtf8(out, cp != 0 ? cp : char32_t{b});  // undefined bytes map to C1 controls
        } else {
            AppendUtf8(out, b);
        }
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
        }
        // A lead byte that fits no pattern leaves length at 0, and a sequence cut off by the end
        // of the text fails the second test, so the loop below never reads past the end.
        bool valid = length != 0 && i + length <= utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto cont = static_cast<std::uint8_t>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (cont & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (cp < kMinimum[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF))
            valid = false;
        // Only one byte is skipped, so decoding picks up again at the next one: C3 41 gives "?A",
        // and a lone E2 82 at the end gives two question marks.
        if (!valid) {
            out.push_back('?');
            ++i;
            continue;
        }
        if (cp >= 0x80 && cp < 0xA0) {
            // C1 controls stand for the bytes that have no character of their own.
            const std::size_t idx = cp - 0x80;
            // U+0081 goes back to byte 0x81, undoing what decoding did, while U+0080 becomes a
            // question mark because byte 0x80 already means U+20AC.
            out.push_back(kHigh[idx] == 0 ? static_cast<char>(cp) : '?');
        } else {
            out.push_back(EncodeOne(cp));
        }
        i += length;
    }
    return out;
}

}  // namespace ovanta
