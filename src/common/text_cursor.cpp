#include "common/text_cursor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "platform/host/file_kind.h"
#include "text/cp437.h"
#include "text/stream_print.h"

int Read_Text_File(const char* path, std::string& text, std::string* failure) {
    text.clear();
    if (failure) failure->clear();
    if (!path) return EINVAL;
    // Without waiting: a pipe or device in place of a file is refused, never waited on for a writer.
    const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    if (fd < 0) {
        // A socket (or a device without its driver) does not open at all: what it is, is looked up.
        const int error = errno;
        if (error == ENXIO && failure && stat(path, &info) == 0) *failure = File_Kind_Text(info.st_mode);
        return error;
    }
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool known = info.st_mode != 0;
        const int error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        if (known && failure) *failure = File_Kind_Text(info.st_mode);
        close(fd);
        return error;
    }
    // The size is a hint: a file that grows or shrinks meanwhile is read to its end all the same,
    // and one byte beyond the limit tells that the file is too large.
    const std::size_t expected = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    text.resize(std::min(expected > 0 ? expected + 1 : 4096, Text_File_Limit + 1));
    std::size_t length = 0;
    int error = 0;
    while (length <= Text_File_Limit) {
        if (length == text.size()) text.resize(std::min(2 * length, Text_File_Limit + 1));
        const ssize_t n = read(fd, text.data() + length, text.size() - length);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            break;
        }
        if (n == 0) break;
        length += static_cast<std::size_t>(n);
    }
    close(fd);
    text.resize(std::min(length, Text_File_Limit + 1));
    if (!error && text.size() > Text_File_Limit) {
        static_assert(Text_File_Limit % (std::size_t{1} << 20) == 0);
        error = EFBIG;
        if (failure) *failure = Format_Text("größer als %zu MB", Text_File_Limit >> 20);
    }
    if (error) text.clear();
    return error;
}

bool Take_Line_In_Cp437(std::string& line, int number, std::string& reason) {
    std::string missing;
    if (File_Text_To_Cp437(line, &missing)) return true;
    reason = Format_Text("Zeile %d: Zeichen \"%s\" nicht darstellbar", number, Terminal_Text_Shown(missing).c_str());
    return false;
}

namespace {

std::size_t Skip_Space(std::string_view text, std::size_t at) {
    while (at < text.size() && Is_Text_Space(text[at])) ++at;
    return at;
}

std::size_t Token_End(std::string_view text, std::size_t at) {
    while (at < text.size() && !Is_Text_Space(text[at])) ++at;
    return at;
}

// The characters of a number: a '+' before a digit or a point is taken as std::from_chars takes a
// '-' (the C library's scanners took it too); any other '+' stays and is refused.
const char* Number_Start(std::string_view token) {
    const char* first = token.data();
    if (token.size() > 1 && token[0] == '+' && (std::isdigit(static_cast<unsigned char>(token[1])) || token[1] == '.'))
        ++first;
    return first;
}

}  // namespace

std::string_view Next_Token(Text_Cursor& c) {
    const std::size_t start = Skip_Space(c.text, c.at);
    c.at = Token_End(c.text, start);
    return c.text.substr(start, c.at - start);
}

std::string_view Peek_Token(const Text_Cursor& c) {
    Text_Cursor copy = c;
    return Next_Token(copy);
}

bool At_Text_End(const Text_Cursor& c) { return Skip_Space(c.text, c.at) == c.text.size(); }

bool Int_Of(std::string_view token, int& value) {
    const char* first = Number_Start(token);
    const char* last = token.data() + token.size();
    int v = 0;
    const auto [end, ec] = std::from_chars(first, last, v);
    if (first == last || ec != std::errc{} || end != last) return false;
    value = v;
    return true;
}

bool Real_Of(std::string_view token, double& value) {
    const char* first = Number_Start(token);
    const char* last = token.data() + token.size();
    double v = 0.0;
    const auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
    if (first == last || ec != std::errc{} || end != last || !std::isfinite(v)) return false;
    value = v;
    return true;
}

namespace {

// The next token as a number of its type within [lo, hi]; otherwise the field is refused and the
// cursor stays before it.
template <class T>
bool Read_Number(Text_Cursor& c, T& value, T lo, T hi, bool (*number_of)(std::string_view, T&)) {
    const std::size_t before = c.at;
    T v{};
    if (!number_of(Next_Token(c), v) || v < lo || v > hi) {
        c.at = before;
        return Refuse_Field(c, before);
    }
    value = v;
    return true;
}

}  // namespace

bool Read_Int(Text_Cursor& c, int& value, int lo, int hi) { return Read_Number(c, value, lo, hi, Int_Of); }

bool Read_Real(Text_Cursor& c, double& value, double lo, double hi) {
    return Read_Number(c, value, lo, hi, Real_Of);
}

bool Read_Word(Text_Cursor& c, std::string& word, std::size_t limit) {
    const std::size_t before = c.at;
    const std::string_view token = Next_Token(c);
    if (token.empty() || token.size() > limit) {
        c.at = before;
        return Refuse_Field(c, before);
    }
    word.assign(token);
    return true;
}

bool Read_Key(Text_Cursor& c, std::string_view key) {
    const std::size_t before = c.at;
    if (Next_Token(c) == key) return true;
    c.at = before;
    return Refuse_Field(c, before);
}

void Set_Aside_Value(Text_Cursor& c, const char* name, double value) {
    // The fewest significant digits (as "%g" writes them, 0.0001 not 1e-04) that read back as the value.
    std::string digits;
    for (int precision = 6; precision <= 17; ++precision) {
        digits = Format_Text("%.*g", precision, value);
        if (std::strtod(digits.c_str(), nullptr) == value) break;
    }
    Set_Aside_Field(c, std::string(name ? name : "") + " = " + digits);
}

bool Refuse_Field(Text_Cursor& c, std::size_t at) {
    if (c.refused == std::string_view::npos) c.refused = Skip_Space(c.text, std::min(at, c.text.size()));
    return false;
}

int Text_Line_Of(std::string_view text, std::size_t at) {
    const std::string_view before = text.substr(0, std::min(at, text.size()));
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

std::string Refusal_Text(const Text_Cursor& c) {
    const std::size_t at = c.refused == std::string_view::npos ? c.at : c.refused;
    const int line = Text_Line_Of(c.text, at);
    const std::size_t end = Token_End(c.text, at);
    if (end == at) return Format_Text("Zeile %d: Datei endet vorzeitig", line);
    // A long token is cut: the line names its place, the start shows what it is, a control character
    // (a NUL above all, which would end the message) and a byte outside UTF-8 as its code.
    const std::string token = Terminal_Text_Shown(Quoted_Text(c.text.substr(at, end - at), Refused_Token_Shown));
    return Format_Text("Zeile %d: Wert \"%s\"", line, token.c_str());
}

bool Next_Line(Text_Cursor& c, std::string_view& line) {
    line = {};
    if (c.at >= c.text.size()) return false;
    const std::size_t end = c.text.find('\n', c.at);
    const std::size_t stop = end == std::string_view::npos ? c.text.size() : end;
    line = c.text.substr(c.at, stop - c.at);
    if (!line.empty() && line.back() == '\r' && end != std::string_view::npos) line.remove_suffix(1);
    c.at = end == std::string_view::npos ? c.text.size() : end + 1;
    return true;
}

void Skip_Line(Text_Cursor& c) {
    std::string_view line;
    Next_Line(c, line);
}
