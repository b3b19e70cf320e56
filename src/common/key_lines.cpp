#include "common/key_lines.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <stdio.h>
#include <string_view>

#include "common/cp437.h"
#include "common/file_tools.h"
#include "common/stream_print.h"

namespace {

// The marks around a name: « and » of code page 437.
constexpr int Open_Mark = static_cast<unsigned char>("«"_cp[0]);
constexpr int Close_Mark = static_cast<unsigned char>("»"_cp[0]);

enum class Piece_End {
    More,         // the buffer is full and the line goes on
    Line_End,     // LF or CR LF was read
    End_Of_File,  // the stream ended
};

// Puts back the character that did not fit into a full buffer. After a lone carriage return the
// character behind it has been read as well, so the stream steps back over both (a stream that
// cannot seek keeps the second and loses the carriage return).
void Put_Back(FILE* s, int c, bool lone_cr, int next) {
    if (!lone_cr) {
        std::ungetc(c, s);
    } else if (next == EOF) {
        std::ungetc(c, s);
    } else if (std::fseek(s, -2, SEEK_CUR) != 0) {
        std::ungetc(next, s);
    }
}

// Reads the text of one line into buffer, at most max characters, and terminates it (buffer holds
// max + 1 bytes). A line end directly after the last stored character is consumed as well, so a
// line that just fits is read whole. Length receives the number of characters stored. The caller
// holds the stream's lock.
Piece_End Read_Line_Piece(FILE* s, char* buffer, int max, int& length) {
    length = 0;
    Piece_End end;
    for (;;) {
        const int c = getc_unlocked(s);
        // Above the carriage return a character is neither a line end nor the end of the file.
        if (c > '\r' && length < max) {
            buffer[length++] = static_cast<char>(c);
            continue;
        }
        if (c == EOF) {
            end = Piece_End::End_Of_File;
            break;
        }
        if (c == '\n') {
            end = Piece_End::Line_End;
            break;
        }
        int next = EOF;
        const bool lone_cr = c == '\r';
        if (lone_cr) {
            next = getc_unlocked(s);
            if (next == '\n') {
                end = Piece_End::Line_End;
                break;
            }
        }
        if (length == max) {
            Put_Back(s, c, lone_cr, next);
            end = Piece_End::More;
            break;
        }
        buffer[length++] = static_cast<char>(c);
        if (lone_cr && next != EOF) std::ungetc(next, s);
    }
    buffer[length] = '\0';
    return end;
}

// The piece of a line that Read_Line_Piece reads, cut from a held text: the line's characters up to
// LF or CR LF, at most max of them (a line end right behind them is taken along), left in the text
// at start. The line end is looked for among the next max + 2 characters only, so that long lines
// cost no more than short ones.
Piece_End Cut_Line_Piece(Held_Text& text, int max, const char*& start, int& length, bool& ended) {
    start = text.at;
    const std::size_t window = std::min(static_cast<std::size_t>(text.end - start), static_cast<std::size_t>(max) + 2);
    const char* const line_end = static_cast<const char*>(std::memchr(start, '\n', window));
    const char* stop = line_end ? line_end : start + window;
    if (line_end && line_end > start && line_end[-1] == '\r') --stop;
    Piece_End end;
    if (stop - start > max) {
        stop = start + max;
        text.at = stop;
        end = Piece_End::More;
    } else if (line_end) {
        text.at = line_end + 1;
        end = Piece_End::Line_End;
    } else {
        text.at = text.end;
        ended = true;
        end = Piece_End::End_Of_File;
    }
    length = static_cast<int>(stop - start);
    return end;
}

// Reads the pieces of a stream's lines: from the text that the stream holds when it holds one, else
// character by character under the stream's lock, which is held until the reader is done.
struct Line_Reader {
    FILE* stream;
    Held_Text held;
    bool in_memory;
    bool ended = false;  // the end of the held text was read

    explicit Line_Reader(FILE* s) : stream(s), in_memory(Take_Held_Text(s, held)) {
        if (!in_memory) flockfile(stream);
    }
    ~Line_Reader() {
        if (in_memory)
            Return_Held_Text(stream, held, ended);
        else
            funlockfile(stream);
    }
    Line_Reader(const Line_Reader&) = delete;
    Line_Reader& operator=(const Line_Reader&) = delete;

    // The next piece: its characters at text, which is buffer or, for a held text, the piece in the
    // text itself (not terminated there).
    Piece_End Next(char* buffer, int max, const char*& text, int& length) {
        text = buffer;
        if (in_memory) return Cut_Line_Piece(held, max, text, length, ended);
        return Read_Line_Piece(stream, buffer, max, length);
    }
    // The next piece in buffer (max + 1 bytes), terminated.
    Piece_End Piece(char* buffer, int max, int& length) {
        const char* text = buffer;
        const Piece_End end = Next(buffer, max, text, length);
        if (text != buffer) {
            std::memcpy(buffer, text, static_cast<std::size_t>(length));
            buffer[length] = '\0';
        }
        return end;
    }
    // Skips the rest of the line and its line end.
    void Skip_Rest() {
        if (!in_memory) {
            Skip_Rest_Of_Line(stream);
            return;
        }
        const std::size_t left = static_cast<std::size_t>(held.end - held.at);
        const auto* line_end = static_cast<const char*>(std::memchr(held.at, '\n', left));
        held.at = line_end ? line_end + 1 : held.end;
        if (!line_end) ended = true;
    }
};

// The first place in the held text, from its reading position on, where a piece of a line as
// Cut_Line_Piece cuts them begins with the key; null when there is none. The key is not empty, at
// most max characters long and holds no line end, so that a line holding it at a multiple of max
// characters from its start is cut there (the line goes on behind each earlier piece).
const char* Find_Key_Piece(const Held_Text& text, std::string_view key, int max) {
    const std::string_view rest(text.at, static_cast<std::size_t>(text.end - text.at));
    for (std::size_t hit = rest.find(key); hit != std::string_view::npos; hit = rest.find(key, hit + 1)) {
        const std::size_t line_end = hit == 0 ? std::string_view::npos : rest.rfind('\n', hit - 1);
        const std::size_t line = line_end == std::string_view::npos ? 0 : line_end + 1;
        if ((hit - line) % static_cast<std::size_t>(max) == 0) return text.at + hit;
    }
    return nullptr;
}

// Stores the int that the text begins with (after white space), when it holds one in range.
void Store_Number(const char* text, int* number) {
    char* stop = nullptr;
    errno = 0;
    const long v = std::strtol(text, &stop, 10);
    if (stop != text && errno == 0 && v >= INT_MIN && v <= INT_MAX) *number = static_cast<int>(v);
}

// Reads the text of a «» string behind its opening mark into buffer, at most max characters; the
// closing mark or end of file ends it and is consumed. Closed tells whether the text ended.
int Read_To_Close_Mark(FILE* s, char* buffer, int max, bool& closed) {
    int n = 0;
    closed = false;
    while (n < max) {
        const int c = std::getc(s);
        if (c == EOF || c == Close_Mark) {
            closed = true;
            break;
        }
        buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = '\0';
    return n;
}

}  // namespace

int Find_Key_Line(const char* key, FILE* stream, int* number) {
    if (!key || !stream) return 0;
    std::rewind(stream);
    const std::size_t key_length = std::strlen(key);
    char piece[Key_Line_Piece + 1];
    Line_Reader lines(stream);
    // In a held text the key is looked for at once; the line reading then starts at the piece that
    // holds it, or has met the end of the text.
    if (lines.in_memory && key_length > 0 && key_length <= Key_Line_Piece && !std::strpbrk(key, "\r\n")) {
        const char* const start = Find_Key_Piece(lines.held, std::string_view(key, key_length), Key_Line_Piece);
        lines.held.at = start ? start : lines.held.end;
        if (!start) {
            lines.ended = true;
            return 0;
        }
    }
    for (;;) {
        int n = 0;
        const char* text = piece;
        const Piece_End end = lines.Next(piece, Key_Line_Piece, text, n);
        if (end == Piece_End::End_Of_File && n == 0) return 0;
        // A key longer than the piece does not match.
        if (static_cast<std::size_t>(n) >= key_length && std::memcmp(text, key, key_length) == 0) {
            if (number) {
                std::memmove(piece, text, static_cast<std::size_t>(n));
                piece[n] = '\0';
                Store_Number(piece + key_length, number);
            }
            return 1;
        }
    }
}

int Seek_Key_Line(FILE* stream, const char* key, int rewind) {
    if (!stream || !key || !*key) return 0;
    if (rewind) std::rewind(stream);
    const int length = static_cast<int>(std::min<std::size_t>(std::strlen(key), Seek_Key_Limit));
    char head[Seek_Key_Limit + 1];
    Line_Reader lines(stream);
    for (;;) {
        int n = 0;
        const char* text = head;
        const Piece_End end = lines.Next(head, length, text, n);
        if (n < length) {  // a shorter line cannot hold the key
            if (end == Piece_End::End_Of_File) return 0;
            continue;
        }
        if (end == Piece_End::More) lines.Skip_Rest();
        if (std::memcmp(text, key, static_cast<std::size_t>(length)) == 0) return 1;
    }
}

int Skip_Rest_Of_Line(FILE* stream) {
    if (!stream) return EOF;
    int c;
    while ((c = std::getc(stream)) != EOF && c != '\n') {
    }
    return c;
}

int Skip_Blanks(FILE* stream) {
    if (!stream) return EOF;
    int c;
    while ((c = std::getc(stream)) == ' ' || c == '\t' || c == '\n' || c == '\r') {
    }
    return c;
}

int Read_Guillemet_String(FILE* stream, char* name) {
    if (!name) return 0;
    name[0] = '\0';
    if (!stream || Skip_Blanks(stream) != Open_Mark) return 0;
    bool closed = false;
    const int n = Read_To_Close_Mark(stream, name, Guillemet_Name_Size - 1, closed);
    // The hundredth character of a name is read and dropped, whatever it is.
    if (!closed) std::getc(stream);
    return n;
}

int Read_Guillemet_Text(FILE* stream, char* text) {
    if (!text) return -1;
    text[0] = '\0';
    if (!stream || Skip_Blanks(stream) != Open_Mark) return -1;
    bool closed = false;
    return Read_To_Close_Mark(stream, text, Guillemet_Text_Size - 1, closed);
}

int Read_Guillemet_Whole(FILE* stream, std::string& text) {
    text.clear();
    if (!stream || Skip_Blanks(stream) != Open_Mark) return -1;
    for (int c; (c = std::getc(stream)) != EOF && c != Close_Mark;) text += static_cast<char>(c);
    return static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
}

int Write_Guillemet_String(FILE* stream, const char* text) {
    return Print_To_Stream(stream, "«%s»"_cp, text ? text : "") > 0 ? 0 : 1;
}

long long Stream_Bytes_Left(FILE* stream) {
    if (!stream) return -1;
    const long here = std::ftell(stream);
    if (here < 0 || std::fseek(stream, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(stream);
    if (std::fseek(stream, here, SEEK_SET) != 0 || end < here) return -1;
    return static_cast<long long>(end) - here;
}

int Read_Delimited_String(FILE* stream, char* buffer, int size, char open, char close) {
    if (!buffer || size < 1) return -1;
    buffer[0] = '\0';
    if (!stream) return -1;
    int c;
    while ((c = std::getc(stream)) != EOF && std::isspace(c)) {
    }
    if (c != static_cast<unsigned char>(open)) return 0;
    int n = 0;
    while ((c = std::getc(stream)) != EOF && c != static_cast<unsigned char>(close))
        if (n < size - 1) buffer[n++] = static_cast<char>(c);
    buffer[n] = '\0';
    return n;
}

int Write_Delimited_String(FILE* stream, const char* text, char open, char close) {
    return Print_To_Stream(stream, "%c%s%c", open, text ? text : "", close) > 0 ? 0 : 1;
}

namespace {

// The line from the reader's place into buffer (size bytes), the rest of a longer line skipped;
// the characters stored plus one.
int Read_Bounded_Piece(Line_Reader& lines, char* buffer, int size) {
    int n = 0;
    if (lines.Piece(buffer, size - 1, n) == Piece_End::More) lines.Skip_Rest();
    return n + 1;
}

}  // namespace

int Read_Line_Bounded(FILE* stream, char* buffer, int size) {
    if (!buffer || size < 1) return -1;
    buffer[0] = '\0';
    if (!stream) return 1;
    Line_Reader lines(stream);
    return Read_Bounded_Piece(lines, buffer, size);
}

int Read_Next_Line_Bounded(FILE* stream, char* buffer, int size) {
    if (!buffer || size < 1) return -1;
    buffer[0] = '\0';
    if (!stream) return 0;
    Line_Reader lines(stream);
    if (lines.in_memory) {
        if (lines.held.at == lines.held.end) {
            lines.ended = true;
            return 0;
        }
    } else {
        const int c = getc_unlocked(stream);
        if (c == EOF) return 0;
        std::ungetc(c, stream);
    }
    return Read_Bounded_Piece(lines, buffer, size);
}

char* Read_Line_Stripped(char* buffer, int size, FILE* stream) {
    if (!buffer || size < 1 || !stream) return nullptr;
    int n = 0;
    Line_Reader lines(stream);
    const Piece_End end = lines.Piece(buffer, size - 1, n);
    if (end == Piece_End::End_Of_File && n == 0) return nullptr;
    return buffer;
}
