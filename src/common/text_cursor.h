// Reading the program's text files: a file is read whole into memory and walked by a cursor.
//
// The blocks of the input file and of the annex files are runs of fields separated by white space.
// One call reads one field: the next token (a run of characters that are not white space) must be
// wholly a value of the field's type and lie in the field's range, so that a deleted, doubled or
// merged field cannot pass unseen as the neighbouring field split in two:
//   - an int is an optional sign and decimal digits within the range of int: "017" reads as 17
//     (never octal), "0.000000", "1.5", "0x10" and "4294967297" are refused;
//   - a real is a decimal number (digits with one point, an exponent) whose value is finite,
//     correctly rounded: "1,5", "1.5abc", "0x10", "0x1.8p0", "nan", "inf" and "1e999" are refused.
// A refused field leaves its target and the cursor where they were, and the cursor notes where the
// first refused field stands, so that the reader's caller can name the line of the file.
#pragma once

#include <cfloat>
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// Largest text file that a reader takes: far above any file the program writes or reads (a few
// kilobytes), so that a huge file is refused instead of filling the memory.
inline constexpr std::size_t Text_File_Limit = std::size_t{16} << 20;

// Reads the regular file at path whole into text. Result: 0, or the errno of the failure (ENOENT for
// a file that is not there, EFBIG for one above Text_File_Limit, EISDIR for a folder, EINVAL for a
// pipe or device in its place, which is never waited on, ENXIO for a socket). failure, when given,
// receives the reason that the file's name does not tell, for a message: what stands there when it
// is no regular file ("eine Pipe", "ein Ordner", "ein Socket", "ein Gerät", as every reader and
// writer names it: File_Kind_Text), or "größer als 16 MB"; it is empty for every other failure.
int Read_Text_File(const char* path, std::string& text, std::string* failure = nullptr);
// A line of a text file that a person may have written in UTF-8, taken in code page 437
// (File_Text_To_Cp437). False, the line unchanged, with the reason for a message ("Zeile 3: Zeichen
// \"→\" nicht darstellbar") when it holds a character that code page 437 lacks.
bool Take_Line_In_Cp437(std::string& line, int number, std::string& reason);

struct Text_Cursor {
    std::string_view text;
    std::size_t at = 0;                                  // the next character to read
    std::size_t refused = std::string_view::npos;        // where the first refused field stands
    // The first value that was read whole but set aside for its field's fallback, because it lies
    // outside the field's physical range, named for a message ("EN 1993 γM2 = 0"); empty when none.
    std::string set_aside;

    Text_Cursor() = default;
    explicit Text_Cursor(std::string_view t) : text(t) {}
    explicit Text_Cursor(const char* t) : text(t) {}
    // The cursor only looks at the text: a temporary one would be gone before it is read.
    explicit Text_Cursor(std::string&&) = delete;
};

// White space between tokens: blank, tab, line feed, vertical tab, form feed, carriage return.
constexpr bool Is_Text_Space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Tokens -------------------------------------------------------------------------------------------

// The next token; the cursor stands behind it. Empty at the end of the text.
std::string_view Next_Token(Text_Cursor& c);
// The next token without moving the cursor.
std::string_view Peek_Token(const Text_Cursor& c);
// True when nothing but white space is left.
bool At_Text_End(const Text_Cursor& c);

// The whole token as an int or a finite real by the rules above; false leaves value alone.
bool Int_Of(std::string_view token, int& value);
bool Real_Of(std::string_view token, double& value);

// One field: the next token, which must be an int within [lo, hi] or a real within [lo, hi].
bool Read_Int(Text_Cursor& c, int& value, int lo = INT_MIN, int hi = INT_MAX);
bool Read_Real(Text_Cursor& c, double& value, double lo = -DBL_MAX, double hi = DBL_MAX);
// A switch: 0 or 1.
inline bool Read_Switch(Text_Cursor& c, int& value) { return Read_Int(c, value, 0, 1); }
// One field by its type (an int of any value, a real), and several in the order of the file: false
// at the first refused one.
inline bool Read_Field(Text_Cursor& c, int& value) { return Read_Int(c, value); }
inline bool Read_Field(Text_Cursor& c, double& value) { return Read_Real(c, value); }
template <typename... Fields>
bool Read_Fields(Text_Cursor& c, Fields&... fields) {
    return (... && Read_Field(c, fields));
}
// A word of at most limit characters (a stored text with '~' for its blanks).
bool Read_Word(Text_Cursor& c, std::string& word, std::size_t limit);
// The next token must be the key.
bool Read_Key(Text_Cursor& c, std::string_view key);

// Refusals ----------------------------------------------------------------------------------------

// Notes that the field that begins at position at (or after the white space there) is refused; the
// first refusal stays noted. Result: false, so that a reader may return it. A reader that finds a
// field wrong in the light of others keeps the cursor's position from before the field for this.
bool Refuse_Field(Text_Cursor& c, std::size_t at);
// Notes a value set aside (see Text_Cursor::set_aside); the first one stays noted.
inline void Set_Aside_Field(Text_Cursor& c, std::string what) {
    if (c.set_aside.empty()) c.set_aside = std::move(what);
}
// Notes a number set aside by its name with every digit that tells it from its bound
// ("EN 1992 max cot θ = 3.000001", never "= 3"): the shortest text that reads back as the value.
void Set_Aside_Value(Text_Cursor& c, const char* name, double value);
// The line (from 1) of a position of the text.
int Text_Line_Of(std::string_view text, std::size_t at);
// What was refused, for a message: "Zeile 36: Wert \"0.000000\"" (the first Refused_Token_Shown
// characters of the token, Quoted_Text, a control byte as "\x00"), or "Zeile 40: Datei endet
// vorzeitig" when the text ended before the field; "Zeile N" of the cursor when nothing was noted.
inline constexpr std::size_t Refused_Token_Shown = 24;
std::string Refusal_Text(const Text_Cursor& c);

// Lines -------------------------------------------------------------------------------------------

// The rest of the current line without its line end (LF, or CR LF); the cursor then stands at the
// start of the next line. False, with an empty line, when the text has ended.
bool Next_Line(Text_Cursor& c, std::string_view& line);
// Skips the rest of the current line and its line end.
void Skip_Line(Text_Cursor& c);
