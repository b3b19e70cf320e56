/*
 * Converts between UTF-8 and code page 437 bytes using the header's High_Half table, Aliases and
 * Display_Signs, and escapes control bytes for messages. Encode does the work for both To_Cp437
 * and To_Cp437_Typed, which differ only in what replaces a character without a byte.
 * File_Text_To_Cp437 first decides whether the text is UTF-8 at all and converts only then. The
 * Windows, apostrophe and HTML conversions each write into their own static 512-byte buffer, so a
 * returned pointer holds its text only until the next call of the same function.
 */
#include "text/cp437.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "text/stream_print.h"

namespace {

// The callers here pass only code points from the header's tables, all below U+10000, so no
// four-byte form is needed.
void Append_Utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // For example, U+00E4 (ä) gives 0xC0|0x03 = 0xC3, then 0x80|0x24 = 0xA4.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Bytes below 0x80 are their own code points; a high byte indexes the 128-entry table, so 0x81
// gives High_Half[1], ü.
char32_t Code_Point_Of(unsigned char b) { return b < 0x80 ? b : cp437_detail::High_Half[b - 0x80]; }

// The combining mark of each byte's sign, 0 for none.
constexpr std::array<char32_t, 256> Sign_Marks = [] {
    std::array<char32_t, 256> marks{};
    // Only 0xC5 (λ) carries a mark; every other entry leaves its byte at 0.
    for (const cp437_detail::Sign& s : cp437_detail::Display_Signs) marks[s.byte] = s.mark;
    return marks;
}();

// The CP437 bytes of a UTF-8 text; a character without a byte becomes `missing`, or is left out
// when `missing` is negative.
std::string Encode(std::string_view utf8, int missing) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // A broken sequence decodes to 0xFFFFFFFF, which Byte_Of answers with -1, so it is handled
        // like a character without a byte; Decode_Utf8 always advances i, so the loop ends.
        const int b = cp437_detail::Byte_Of(cp437_detail::Decode_Utf8(utf8, i));
        if (b >= 0) out.push_back(static_cast<char>(b));
        else if (missing >= 0) out.push_back(static_cast<char>(missing));
    }
    return out;
}

}  // namespace

std::string To_Cp437(std::string_view utf8) { return Encode(utf8, '?'); }

std::string Report_User_Text(std::string_view text) {
    // Escape is the CP437 byte of "╬", 0xCE in the header's table, taken at compile time.
    constexpr char Escape = "╬"_cp[0], Plain = '+';
    std::string plain(text);
    std::replace(plain.begin(), plain.end(), Escape, Plain);
    return plain;
}

std::string Quoted_Text(std::string_view text, std::size_t limit) {
    // The cut counts bytes, and the mark adds three: a limit of 3 turns "abcdef" into "abc...".
    if (text.size() <= limit) return std::string(text);
    return std::string(text.substr(0, limit)) + "...";
}

std::string Control_Bytes_Shown(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        // ESC, for example, becomes the four characters \x1B; bytes from 0x80 up pass unchanged.
        if (b < 0x20 || b == 0x7F) shown += Format_Text("\\x%02X", b);
        else shown.push_back(ch);
    }
    return shown;
}

std::string Terminal_Text_Shown(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Only C2 followed by a byte from 0x80 to 0x9F is a C1 control in UTF-8; both bytes are
        // consumed and shown together, e.g. \xC2\x9B.
        const bool c1 = b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80;
        if (c1) {
            shown += Format_Text("\\xC2\\x%02X", static_cast<unsigned char>(text[++i]));
            continue;
        }
        // Every other byte goes through Control_Bytes_Shown alone, so ASCII controls are escaped
        // and lone high bytes stay.
        shown += Control_Bytes_Shown(text.substr(i, 1));
    }
    return shown;
}

std::string To_Cp437_Typed(std::string_view utf8) { return Encode(utf8, -1); }

namespace {

// The code point of the well-formed UTF-8 sequence at text[i] (no overlong form, no surrogate,
// nothing above U+10FFFF), i behind it; -1 and i unchanged for a byte that starts none.
long Well_Formed_Utf8(std::string_view text, std::size_t& i) {
    // A position past the end reads as 0, which fails every continuation check, so a truncated
    // sequence gives -1.
    const auto byte = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    const unsigned b0 = byte(i);
    int extra = 0;
    // Narrowing the second byte's range rejects overlong forms (E0 below A0, F0 below 90),
    // surrogates (ED above 9F) and code points above U+10FFFF (F4 above 8F).
    unsigned lo = 0x80, hi = 0xBF;   // the range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return -1;
    }
    // E2 89 A4 traces as 0x02, then 0x89, then 0x2264, which is ≤.
    long c = static_cast<long>(b0 & (0x3Fu >> extra));
    for (int k = 1; k <= extra; ++k) {
        const unsigned b = byte(i + static_cast<std::size_t>(k));
        if (b < (k == 1 ? lo : 0x80u) || b > (k == 1 ? hi : 0xBFu)) return -1;
        c = (c << 6) | static_cast<long>(b & 0x3F);
    }
    // i moves only on success, so the caller still points at the byte that started no sequence.
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

}  // namespace

bool File_Text_To_Cp437(std::string& text, std::string* missing) {
    std::string out;
    bool utf8 = false;
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            out.push_back(text[i++]);
            continue;
        }
        const std::size_t start = i;
        const long c = Well_Formed_Utf8(text, i);
        // One ill-formed high byte anywhere makes the whole text CP437; out is dropped and text
        // stays untouched.
        if (c < 0) return true;   // not UTF-8: CP437 as it stands
        utf8 = true;
        const int b = cp437_detail::Byte_Of(static_cast<char32_t>(c));
        if (b < 0) {
            // The rest may still show that the text is no UTF-8 at all.
            std::size_t rest = i;
            // A character without a byte fails the call only if the rest of the text is
            // well-formed UTF-8; a later bad byte makes it CP437, and true is returned.
            while (rest < text.size())
                if (static_cast<unsigned char>(text[rest]) < 0x80) ++rest;
                else if (Well_Formed_Utf8(text, rest) < 0) return true;
            // start to i spans the whole sequence of the first character without a byte.
            if (missing) *missing = text.substr(start, i - start);
            return false;
        }
        out.push_back(static_cast<char>(b));
    }
    // An all-ASCII text leaves utf8 false, and the text already equals out.
    if (utf8) text = std::move(out);
    return true;
}

std::string From_Cp437(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    // Two bytes are reserved for each byte, although box-drawing and other three-byte characters
    // may grow the string further.
    for (const char ch : bytes) Append_Utf8(out, Code_Point_Of(static_cast<unsigned char>(ch)));
    return out;
}

std::string From_Cp437_Signs(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        Append_Utf8(out, Cp437_Display_Code_Point(b));
        // The mark follows its base character, so 0xC5 gives λ and then U+0304.
        if (Sign_Marks[b]) Append_Utf8(out, Sign_Marks[b]);
    }
    return out;
}

namespace {

constexpr std::size_t Conversion_Size = 512;
using Conversion_Buffer = std::array<char, Conversion_Size>;

// The German letters: CP437 byte, Windows byte, HTML entity.
struct German_Letter {
    unsigned char cp437, windows;
    const char* html;
};
constexpr German_Letter German_Letters[] = {
    {0x8E, 196, "&Auml;"}, {0x99, 214, "&Ouml;"}, {0x9A, 220, "&Uuml;"}, {0xE1, 223, "&szlig;"},
    {0x84, 228, "&auml;"}, {0x94, 246, "&ouml;"}, {0x81, 252, "&uuml;"},
};

// The byte of the German letter whose `from` byte is b in the other code page; other bytes stay.
unsigned char German_Letter_Byte(unsigned char b, unsigned char German_Letter::*from, unsigned char German_Letter::*to) {
    // Seven entries are searched in order; a byte found in none of them maps to itself.
    for (const German_Letter& g : German_Letters)
        if (g.*from == b) return g.*to;
    return b;
}

// A copy of at most 511 bytes of the text, each byte passed through the map.
template <typename Map>
const char* Convert_Bytes(Conversion_Buffer& out, const char* text, Map map) {
    std::size_t n = 0;
    // Copying stops at the terminator, on a null text or after 511 bytes, so index 511 stays free
    // for the terminator.
    for (; text && text[n] && n + 1 < Conversion_Size; ++n)
        out[n] = static_cast<char>(map(static_cast<unsigned char>(text[n])));
    out[n] = '\0';
    return out.data();
}

}  // namespace

const char* Windows_To_Cp437(const char* text) {
    static Conversion_Buffer out;
    // The member pointers set the direction, Windows to CP437, so 228 becomes 0x84.
    return Convert_Bytes(out, text, [](unsigned char b) { return German_Letter_Byte(b, &German_Letter::windows, &German_Letter::cp437); });
}

const char* Cp437_To_Windows(const char* text) {
    static Conversion_Buffer out;
    return Convert_Bytes(out, text, [](unsigned char b) { return German_Letter_Byte(b, &German_Letter::cp437, &German_Letter::windows); });
}

const char* Replace_Apostrophes(const char* text) {
    static Conversion_Buffer out;
    return Convert_Bytes(out, text, [](unsigned char b) { return b == '\'' ? static_cast<unsigned char>(180) : b; });
}

const char* Cp437_To_Html(const char* text) {
    // 503 characters and one entity of at most 7 fit the buffer with the terminator.
    constexpr std::size_t Limit = 503;
    static_assert(Limit + 7 < Conversion_Size);
    static Conversion_Buffer out;
    std::size_t n = 0;
    // An entity begun at n = 503 ends at 510, so the terminator at index 510 still fits the 512
    // bytes.
    for (const char* p = text; p && *p && n <= Limit; ++p) {
        const char* entity = nullptr;
        for (const German_Letter& g : German_Letters)
            if (g.cp437 == static_cast<unsigned char>(*p)) entity = g.html;
        if (!entity) {
            out[n++] = *p;
            continue;
        }
        const std::size_t len = std::strlen(entity);
        std::memcpy(out.data() + n, entity, len);
        n += len;
    }
    out[n] = '\0';
    return out.data();
}
