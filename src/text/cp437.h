// Code page 437: the one conversion point between the readable UTF-8 literals of the source and the
// CP437 bytes of every file, report line and message the program writes.
//
// Source literals are written with the characters that the files hold, e.g. "Größe", "≤", "«", and
// the print-list escape byte 0xCE as "╬"; "§" is CP437's glyph of byte 0x15. The report font and the
// screen fonts draw some positions as technical signs and Greek letters instead of CP437's glyph
// (0xC0 is their γ, 0xBA their α, 0x88 their ⇒; the sign map below). A formula text spells those
// signs as themselves and is written "…"_rf: it converts as "…"_cp does, except that each sign
// becomes the font's byte, and a character that the font draws as another sign stops the build
// ("║" in an "…"_rf text is an error, "α" is meant). Texts built at run time take "γ" as 0xC0 and
// "θ" as 0xDA too (a message that names cot θ).
//
//   OLI_Printf(report, "%sBreite b = %.1lf mm ≤ %.1lf mm\n"_cp, ...);   // converted at compile time
//   OLI_Printf(report, "%sγ╬\\M2╬r = %.2lf\n"_rf, ...);                   // γ is the font's 0xC0
//   std::string s = To_Cp437(utf8_text);                                 // converted at run time
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cp437_detail {

// Unicode code points of the bytes 0x80 to 0xFF.
inline constexpr char32_t High_Half[128] = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

// Code points that share a byte with a glyph of the table.
struct Alias { char32_t code; unsigned char byte; };
inline constexpr Alias Aliases[] = {
    {U'γ', 0xC0},   // report font's gamma
    {U'θ', 0xDA},   // report font's theta, the byte of the formulas
    {U'β', 0xE1},   // CP437 draws ß and β alike
    {U'μ', 0xE6},   // Greek mu and micro sign
    {U'Ω', 0xEA},   // ohm sign
    {U'∅', 0xED},   // empty set drawn as phi
    {U'§', 0x15},   // section sign: CP437's own glyph of the control position 0x15
};

// Decodes one UTF-8 sequence at text[i]; advances i. Returns 0xFFFFFFFF for a broken sequence.
constexpr char32_t Decode_Utf8(std::string_view text, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i++]);
    if (b0 < 0x80) return b0;
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFFFFFF;
    char32_t c = b0 & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size()) return 0xFFFFFFFF;
        const auto b = static_cast<unsigned char>(text[i++]);
        if ((b & 0xC0) != 0x80) return 0xFFFFFFFF;
        c = (c << 6) | (b & 0x3F);
    }
    return c;
}

// The CP437 byte of a code point; -1 when CP437 has none.
constexpr int Byte_Of(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    for (int k = 0; k < 128; ++k)
        if (High_Half[k] == c) return 0x80 + k;
    for (const Alias& a : Aliases)
        if (a.code == c) return a.byte;
    return -1;
}

constexpr std::size_t Encoded_Length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) Decode_Utf8(text, i);
    return n;
}

// Positions that the screen fonts and the print-list viewer draw as technical signs instead of
// CP437's own glyph: the parallel and transverse signs of the weld stresses, the implication arrow,
// per mille, the diameter sign and the Greek letters of the formulas (those of the annex tables
// among them). The mark is a combining sign drawn over the letter where the viewer shows it: the
// bar of the relative slenderness λ̄. A second position of a sign is drawn alike but never written
// by "…"_rf: θ stands at 0xDA in the formulas, at 0xB0 only in the EN 1992 annex rows
// (Annex_Theta below).
struct Sign {
    unsigned char byte;
    char32_t code;
    char32_t mark = 0;
    bool second = false;
};
inline constexpr Sign Display_Signs[] = {
    {0x86, U'∥'}, {0x87, U'⊥'}, {0x88, U'⇒'}, {0x89, U'‰'}, {0x8C, U'⌀'}, {0xA3, U'Δ'},
    {0xB0, U'θ', 0, true}, {0xB2, U'Σ'}, {0xB8, U'ψ'}, {0xBA, U'α'}, {0xBB, U'β'}, {0xBC, U'χ'},
    {0xBE, U'ε'}, {0xC0, U'γ'}, {0xC1, U'η'}, {0xC5, U'λ', U'\u0304'}, {0xC6, U'μ'}, {0xC7, U'ν'},
    {0xC9, U'π'}, {0xCB, U'ρ'}, {0xCC, U'σ'}, {0xD6, U'τ'}, {0xDA, U'θ'}, {0xFA, U'³'},
};

// The byte of a code point in the report and screen fonts: the position of its sign (of θ the
// formulas' 0xDA), else its CP437 byte unless the fonts draw another sign there; -1 when the fonts
// have none. CP437's own letters outside the sign map keep their bytes (δ, φ, Ω, ∞, ß); those the
// sign map holds take its position (α 0xBA, not CP437's 0xE0).
constexpr int Report_Font_Byte_Of(char32_t c) {
    for (const Sign& s : Display_Signs)
        if (s.code == c && !s.second) return s.byte;
    const int b = Byte_Of(c);
    for (const Sign& s : Display_Signs)
        if (s.byte == b) return -1;
    return b;
}

// Compile-time literal, its bytes by Byte (CP437's or the report font's): a character without a
// byte is a compile error (the throw is not constant).
template <std::size_t N>
struct Utf8_Literal {
    char text[N]{};
    constexpr Utf8_Literal(const char (&s)[N]) {
        for (std::size_t k = 0; k < N; ++k) text[k] = s[k];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

template <Utf8_Literal S, int (*Byte)(char32_t)>
struct Encoded_Literal {
    static constexpr std::size_t Length = Encoded_Length(S.view());
    static constexpr std::array<char, Length + 1> Bytes = [] {
        std::array<char, Length + 1> out{};
        std::string_view in = S.view();
        std::size_t o = 0;
        for (std::size_t i = 0; i < in.size();) {
            const int b = Byte(Decode_Utf8(in, i));
            if (b < 0) throw "character has no byte in code page 437 or the report font";
            out[o++] = static_cast<char>(b);
        }
        return out;
    }();
};

}  // namespace cp437_detail

// The character that a screen or the print-list viewer shows for a CP437 byte: the technical sign
// of the display sign map where there is one, otherwise CP437's own character (umlauts, ß, ≤, ≥, ²).
// Bytes below 0x80 are ASCII.
constexpr char32_t Cp437_Display_Code_Point(unsigned char byte) {
    for (const cp437_detail::Sign& s : cp437_detail::Display_Signs)
        if (s.byte == byte) return s.code;
    return byte < 0x80 ? byte : cp437_detail::High_Half[byte - 0x80];
}

// "text"_cp: the CP437 bytes of a UTF-8 literal, converted at compile time, zero-terminated.
template <cp437_detail::Utf8_Literal S>
constexpr const char* operator""_cp() {
    return cp437_detail::Encoded_Literal<S, cp437_detail::Byte_Of>::Bytes.data();
}

// "text"_rf: a formula text, its signs written as themselves ("γ╬\\M2╬r", "U = 0.73 ⇒ ok"), as the
// bytes of the report font; every other character as in "…"_cp.
template <cp437_detail::Utf8_Literal S>
constexpr const char* operator""_rf() {
    return cp437_detail::Encoded_Literal<S, cp437_detail::Report_Font_Byte_Of>::Bytes.data();
}

// The letters of the EN 1992 annex rows that stand at another byte than in the formulas: θ at the
// report font's second θ 0xB0 and α at CP437's own 0xE0 (both drawn as those letters), where
// "…"_rf writes 0xDA and 0xBA. The rows take them through "%s".
inline constexpr char Annex_Theta[] = "\xB0";
inline constexpr char Annex_Alpha[] = "\xE0";
static_assert(Cp437_Display_Code_Point(0xB0) == U'θ' && cp437_detail::Report_Font_Byte_Of(U'θ') == 0xDA);
static_assert(Cp437_Display_Code_Point(0xE0) == U'α' && cp437_detail::Report_Font_Byte_Of(U'α') == 0xBA);

// Every text a user wrote on its way into the report (the position's number and title, the
// preliminary remarks, a plate's own designation, an annex name from an annex file or from the
// input): as it stands, but for the print list's escape byte 0xCE ("╬"), which would begin markup
// (red, bold, white on white, a subscript) and is written as the plain character that the report's
// conversion makes of it ("+"). Control characters never get this far: their readers refuse them.
std::string Report_User_Text(std::string_view text);

// A text read from a file or from the user as a line quotes it (a name, a token or a line in a
// message on standard error or in a box, an annex name in the report): the whole text up to `limit`
// characters, a longer one cut there and marked "...", so that a damaged file of megabytes in one line
// never comes whole into a message, and no line grows beyond what its writer takes (a report line
// holds 999 characters). The limit keeps every name a person gives whole, and the report line of an
// annex with its words around it. Counted in bytes (code page 437 has one a character).
inline constexpr std::size_t Quoted_Text_Limit = 400;
std::string Quoted_Text(std::string_view text, std::size_t limit = Quoted_Text_Limit);

// A text read from a file as a message shows it on a terminal or in a box: each control byte (below
// 0x20, and 0x7F: an ESC that would begin a terminal's command, a BEL, a CR that would return to the
// line's start, a NUL that would end the message) as its code, "\x1B"; every other byte as it stands.
std::string Control_Bytes_Shown(std::string_view text);

// The same for a text that may be UTF-8: a C1 control in UTF-8 as well (U+0080 to U+009F, bytes C2 80
// to C2 9F; a terminal that reads UTF-8 takes U+009B as the start of its command, as ESC [), "\xC2\x9B".
// A lone byte above 0x7F stands as it is: code page 437, or no UTF-8 that a terminal would obey.
std::string Terminal_Text_Shown(std::string_view text);

// Run-time conversions. A character that CP437 lacks becomes '?'; every byte converts back.
std::string To_Cp437(std::string_view utf8);
std::string From_Cp437(std::string_view bytes);

// Typed or pasted text: a character that CP437 lacks is left out, never replaced, so that no
// stand-in byte reaches a text or a file.
std::string To_Cp437_Typed(std::string_view utf8);

// A text read from a file that a person may have written in UTF-8 instead of code page 437 (a
// position title, preliminary remarks, a version line). When its bytes above 0x7F are all parts of
// well-formed UTF-8 sequences, and there is at least one, it is UTF-8: each character becomes its
// CP437 byte. Otherwise its bytes are CP437 as they stand (a CP437 text such as "Größe" is no UTF-8).
// Result: false when a UTF-8 character has no CP437 byte; the text then stays as it was, and
// missing (when given) receives that character in UTF-8.
bool File_Text_To_Cp437(std::string& text, std::string* missing = nullptr);

// UTF-8 of CP437 bytes as the screen and the print-list viewer show them: each byte's display
// character with the mark of its sign.
std::string From_Cp437_Signs(std::string_view bytes);

// The Windows character set (code page 1252) and HTML. Each returns a static text of at most 511
// bytes, overwritten by the next call of the same conversion; a null text gives "".
// Windows_To_Cp437 and Cp437_To_Windows map the German letters Ä Ö Ü ß ä ö ü between the two code
// pages and keep every other byte; Replace_Apostrophes turns every "'" into the Windows acute accent
// (byte 180).
const char* Windows_To_Cp437(const char* text);
const char* Cp437_To_Windows(const char* text);
const char* Replace_Apostrophes(const char* text);
// The CP437 letters ä ö ü Ä Ö Ü ß as the HTML entities "&auml;" … "&szlig;"; copying stops once the
// output is longer than 503 characters.
const char* Cp437_To_Html(const char* text);
