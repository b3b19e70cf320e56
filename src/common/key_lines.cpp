#include "common/key_lines.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "common/text_cursor.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

// The marks around a name: « and » of code page 437.
constexpr char Open_Mark = "«"_cp[0];
constexpr char Close_Mark = "»"_cp[0];

enum class Piece_End {
    More,         // the piece is full and the line goes on
    Line_End,     // LF or CR LF was taken
    End_Of_Text,  // the text ended
};

// The next piece of a line: its characters up to LF or CR LF, at most max of them; a line end right
// behind them is taken along, so that a line that just fits is read whole. A lone carriage return is
// a character of the line.
Piece_End Next_Piece(Text_Cursor& c, int max, std::string_view& piece) {
    const std::string_view rest = c.text.substr(std::min(c.at, c.text.size()));
    // The line end is looked for among the next max + 2 characters only (the piece and CR LF).
    const std::size_t window = std::min(rest.size(), static_cast<std::size_t>(max) + 2);
    const std::size_t line_end = rest.substr(0, window).find('\n');
    std::size_t stop = line_end == std::string_view::npos ? window : line_end;
    if (line_end != std::string_view::npos && line_end > 0 && rest[line_end - 1] == '\r') --stop;
    if (stop > static_cast<std::size_t>(max)) {
        piece = rest.substr(0, static_cast<std::size_t>(max));
        c.at += piece.size();
        return Piece_End::More;
    }
    piece = rest.substr(0, stop);
    if (line_end != std::string_view::npos) {
        c.at += line_end + 1;
        return Piece_End::Line_End;
    }
    c.at += rest.size();
    return Piece_End::End_Of_Text;
}

// Copies the piece into buffer (max + 1 bytes) and terminates it.
int Store_Piece(std::string_view piece, char* buffer) {
    std::memcpy(buffer, piece.data(), piece.size());
    buffer[piece.size()] = '\0';
    return static_cast<int>(piece.size());
}

// Stores the int that the text begins with (after white space), when it holds one in range.
void Store_Number(std::string_view text, int* number) {
    const std::string copy(text);
    char* stop = nullptr;
    errno = 0;
    const long v = std::strtol(copy.c_str(), &stop, 10);
    if (stop != copy.c_str() && errno == 0 && v >= INT_MIN && v <= INT_MAX) *number = static_cast<int>(v);
}

// Takes the next character; EOF at the end of the text.
int Take(Text_Cursor& c) {
    if (c.at >= c.text.size()) return EOF;
    return static_cast<unsigned char>(c.text[c.at++]);
}

// Reads the text of a «» string behind its opening mark into buffer, at most max characters; the
// closing mark or the end of the text ends it (the mark is taken). Closed tells whether it ended.
int Read_To_Close_Mark(Text_Cursor& c, char* buffer, int max, bool& closed) {
    int n = 0;
    closed = false;
    while (n < max) {
        const int ch = Take(c);
        if (ch == EOF || ch == static_cast<unsigned char>(Close_Mark)) {
            closed = true;
            break;
        }
        buffer[n++] = static_cast<char>(ch);
    }
    buffer[n] = '\0';
    return n;
}

}  // namespace

int Find_Key_Line(const char* key, Text_Cursor& c, int* number) {
    if (!key) return 0;
    const std::string_view k(key);
    c.at = 0;
    for (;;) {
        std::string_view piece;
        const Piece_End end = Next_Piece(c, Key_Line_Piece, piece);
        if (end == Piece_End::End_Of_Text && piece.empty()) return 0;
        // A key longer than the piece does not match.
        if (piece.substr(0, k.size()) == k && piece.size() >= k.size()) {
            if (number) Store_Number(piece.substr(k.size()), number);
            return 1;
        }
    }
}

int Seek_Key_Line(Text_Cursor& c, const char* key, int rewind) {
    if (!key || !*key) return 0;
    if (rewind) c.at = 0;
    const std::string_view k(key, std::min<std::size_t>(std::strlen(key), Seek_Key_Limit));
    for (;;) {
        std::string_view head;
        const Piece_End end = Next_Piece(c, static_cast<int>(k.size()), head);
        if (head.size() < k.size()) {  // a shorter line cannot hold the key
            if (end == Piece_End::End_Of_Text) return 0;
            continue;
        }
        if (end == Piece_End::More) Skip_Rest_Of_Line(c);
        if (head == k) return 1;
    }
}

int Skip_Rest_Of_Line(Text_Cursor& c) {
    const std::size_t line_end = c.text.find('\n', c.at);
    if (line_end == std::string_view::npos) {
        c.at = c.text.size();
        return EOF;
    }
    c.at = line_end + 1;
    return '\n';
}

int Skip_Blanks(Text_Cursor& c) {
    int ch;
    while ((ch = Take(c)) == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
    }
    return ch;
}

int Read_Guillemet_String(Text_Cursor& c, char* name) {
    if (!name) return 0;
    name[0] = '\0';
    if (Skip_Blanks(c) != static_cast<unsigned char>(Open_Mark)) return 0;
    bool closed = false;
    const int n = Read_To_Close_Mark(c, name, Guillemet_Name_Size - 1, closed);
    // The hundredth character of a name is read and dropped, whatever it is.
    if (!closed) Take(c);
    return n;
}

int Read_Guillemet_Text(Text_Cursor& c, char* text) {
    if (!text) return -1;
    text[0] = '\0';
    if (Skip_Blanks(c) != static_cast<unsigned char>(Open_Mark)) return -1;
    bool closed = false;
    return Read_To_Close_Mark(c, text, Guillemet_Text_Size - 1, closed);
}

int Read_Guillemet_Whole(Text_Cursor& c, std::string& text) {
    text.clear();
    if (Skip_Blanks(c) != static_cast<unsigned char>(Open_Mark)) return -1;
    const std::size_t close = c.text.find(Close_Mark, c.at);
    const std::size_t stop = close == std::string_view::npos ? c.text.size() : close;
    text.assign(c.text.substr(c.at, stop - c.at));
    c.at = close == std::string_view::npos ? stop : stop + 1;
    return static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
}

int Write_Guillemet_String(FILE* stream, const char* text) {
    return Print_To_Stream(stream, "«%s»"_cp, text ? text : "") > 0 ? 0 : 1;
}

int Read_Delimited_String(Text_Cursor& c, char* buffer, int size, char open, char close) {
    if (!buffer || size < 1) return -1;
    buffer[0] = '\0';
    int ch;
    while ((ch = Take(c)) != EOF && std::isspace(ch)) {
    }
    if (ch != static_cast<unsigned char>(open)) return 0;
    int n = 0;
    while ((ch = Take(c)) != EOF && ch != static_cast<unsigned char>(close))
        if (n < size - 1) buffer[n++] = static_cast<char>(ch);
    buffer[n] = '\0';
    return n;
}

int Write_Delimited_String(FILE* stream, const char* text, char open, char close) {
    return Print_To_Stream(stream, "%c%s%c", open, text ? text : "", close) > 0 ? 0 : 1;
}

int Read_Line_Bounded(Text_Cursor& c, char* buffer, int size) {
    if (!buffer || size < 1) return -1;
    std::string_view piece;
    if (Next_Piece(c, size - 1, piece) == Piece_End::More) Skip_Rest_Of_Line(c);
    return Store_Piece(piece, buffer) + 1;
}

int Read_Next_Line_Bounded(Text_Cursor& c, char* buffer, int size) {
    if (!buffer || size < 1) return -1;
    buffer[0] = '\0';
    if (c.at >= c.text.size()) return 0;
    return Read_Line_Bounded(c, buffer, size);
}

char* Read_Line_Stripped(char* buffer, int size, Text_Cursor& c) {
    if (!buffer || size < 1) return nullptr;
    std::string_view piece;
    const Piece_End end = Next_Piece(c, size - 1, piece);
    Store_Piece(piece, buffer);
    if (end == Piece_End::End_Of_Text && piece.empty()) return nullptr;
    return buffer;
}
