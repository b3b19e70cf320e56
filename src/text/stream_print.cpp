#include "text/stream_print.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

// The report's lines are made of a few plain conversions: texts and pieces of texts ("%s",
// "%-13s", "%.*s"), integers ("%d", the flags' "0x%x"), values in fixed notation ("%lf", "%.2lf",
// "%-5.2lf") and the layout's lengths in general notation ("%.6g"), and its sketches write
// thousands of coordinates as " %lf". These are formatted here with std::to_chars, which gives
// exactly what printf gives in the "C" locale (the program never changes the locale). A format
// with any other conversion, flag or length goes to the C library's vsnprintf or vfprintf whole,
// so the text is byte for byte that of printf in every case.

namespace {

// A formatted line of the plain conversions; a longer text is left to the C library.
struct Plain_Text {
    char text[1024];
    std::size_t size = 0;

    bool Append(std::string_view piece) {
        if (piece.size() > sizeof text - size) return false;
        std::memcpy(text + size, piece.data(), piece.size());
        size += piece.size();
        return true;
    }
    bool Pad(std::size_t n) {
        if (n > sizeof text - size) return false;
        std::memset(text + size, ' ', n);
        size += n;
        return true;
    }
};

// Widths and precisions of plain conversions; larger ones are left to the C library.
constexpr int Largest_Plain_Width = 1000;
constexpr int Largest_Plain_Precision = 40;

// Room for a value in fixed notation: sign, 309 digits of DBL_MAX, point and the decimals.
constexpr std::size_t Fixed_Text_Size = 1 + 309 + 1 + Largest_Plain_Precision;

// Writes the value as "%.<precision>f" writes it at out, which has room for Fixed_Text_Size
// characters; the end of the text. The value times 10^precision is taken in double: the product
// correctly rounded keeps the order, so it lies on the same side of every half as the exact
// product, or on the half itself. There the rounding error of the product, exact by a fused
// multiply-add, tells the side, and an exact half rounds to the even digit as printf rounds it.
// The rounded integer is written as its whole part and its decimals. Products beyond 2^52,
// precisions beyond 9 and values that are not finite are left to std::to_chars, exact as well but
// slower.
char* Put_Fixed(char* out, double v, int precision) {
    constexpr std::uint64_t Scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    char* const end = out + Fixed_Text_Size;
    if (precision < static_cast<int>(std::size(Scales))) {
        const std::uint64_t scale = Scales[precision];
        const double scaled = std::fabs(v) * static_cast<double>(scale);
        if (scaled < 0x1p52) {   // false for infinities and NaN as well
            const double below = std::floor(scaled);
            double above_half = scaled - below - 0.5;   // exact: scaled is below 2^52
            if (above_half == 0) above_half = std::fma(std::fabs(v), static_cast<double>(scale), -scaled);
            auto units = static_cast<std::uint64_t>(below);
            if (above_half > 0 || (above_half == 0 && units % 2 == 1)) ++units;
            char* p = out;
            if (std::signbit(v)) *p++ = '-';
            p = std::to_chars(p, end, units / scale).ptr;
            if (precision == 0) return p;
            // The decimals as the integer 10^precision + decimals, whose leading 1 the point then
            // replaces: so their leading zeros are written as well.
            char* const point = p;
            p = std::to_chars(p, end, scale + units % scale).ptr;
            *point = '.';
            return p;
        }
    }
    return std::to_chars(out, end, v, std::chars_format::fixed, precision).ptr;
}

// The arguments behind the format; a record, so that the list can be passed on by reference.
struct Arguments {
    va_list list;
};

// A conversion of the plain kind: an optional '-' flag, a width, and a precision (a number or '*'
// for one taken from the arguments) for "s", "f" and "g"; the letter 's', 'd', 'x', 'f' or 'g'
// ("lf" and "lg" read as 'f' and 'g').
struct Plain_Conversion {
    bool left = false;
    int width = 0;
    int precision = -1;   // none
    bool precision_argument = false;
    char letter = 0;
};

// Reads the digits of a width or precision at f; false beyond the largest.
bool Read_Count(const char*& f, int& count, int largest) {
    for (; *f >= '0' && *f <= '9'; ++f) {
        count = count * 10 + (*f - '0');
        if (count > largest) return false;
    }
    return true;
}

// Reads the conversion that follows a '%'; false for every form that is not plain.
bool Read_Plain_Conversion(const char*& f, Plain_Conversion& c) {
    if (*f == '-') {
        c.left = true;
        ++f;
    }
    if (*f == '0') return false;   // the zero flag
    if (!Read_Count(f, c.width, Largest_Plain_Width)) return false;
    if (*f == '.') {
        ++f;
        c.precision = 0;
        c.precision_argument = *f == '*';
        if (c.precision_argument) ++f;
        else if (!Read_Count(f, c.precision, Largest_Plain_Precision)) return false;
    }
    const bool long_float = f[0] == 'l' && (f[1] == 'f' || f[1] == 'g');
    if (long_float) ++f;
    c.letter = *f++;
    if (c.letter == 'f' || c.letter == 'g') return true;
    const bool precise = c.precision >= 0;
    return !long_float && (c.letter == 's' || ((c.letter == 'd' || c.letter == 'x') && !precise));
}

// One plain conversion of the next argument; false when the C library must format it (a null text,
// which printf writes as "(null)"; a precision beyond the largest) or when the line grows too long.
bool Append_Plain(Plain_Text& out, Plain_Conversion c, Arguments& args) {
    if (c.precision_argument) {
        const int p = va_arg(args.list, int);
        if ((c.letter == 'f' || c.letter == 'g') && p > Largest_Plain_Precision) return false;
        c.precision = p < 0 ? -1 : p;   // a negative precision counts as none
    }
    char number[Fixed_Text_Size];
    std::string_view body;
    if (c.letter == 's') {
        const char* text = va_arg(args.list, const char*);
        if (!text) return false;
        body = {text, c.precision < 0 ? std::strlen(text) : strnlen(text, static_cast<std::size_t>(c.precision))};
    } else if (c.letter == 'd' || c.letter == 'x') {
        const std::to_chars_result r =
            c.letter == 'd' ? std::to_chars(number, number + sizeof number, va_arg(args.list, int))
                            : std::to_chars(number, number + sizeof number, va_arg(args.list, unsigned), 16);
        body = {number, static_cast<std::size_t>(r.ptr - number)};
    } else if (c.letter == 'f') {
        const char* end = Put_Fixed(number, va_arg(args.list, double), c.precision < 0 ? 6 : c.precision);
        body = {number, static_cast<std::size_t>(end - number)};
    } else {
        const std::to_chars_result r = std::to_chars(number, number + sizeof number, va_arg(args.list, double),
                                                     std::chars_format::general, c.precision < 0 ? 6 : c.precision);
        body = {number, static_cast<std::size_t>(r.ptr - number)};
    }
    const std::size_t pad = static_cast<std::size_t>(c.width) > body.size() ? c.width - body.size() : 0;
    if (c.left) return out.Append(body) && out.Pad(pad);
    return out.Pad(pad) && out.Append(body);
}

// The whole format into out; false when it must go to the C library (out then holds part of it).
bool Format_Plain(Plain_Text& out, const char* format, Arguments& args) {
    for (const char* f = format; *f;) {
        const char* percent = std::strchr(f, '%');
        if (!percent) return out.Append(f);
        if (!out.Append({f, static_cast<std::size_t>(percent - f)})) return false;
        f = percent + 1;
        if (*f == '%') {
            if (!out.Append("%")) return false;
            ++f;
            continue;
        }
        Plain_Conversion c;
        if (!Read_Plain_Conversion(f, c) || !Append_Plain(out, c, args)) return false;
    }
    return true;
}

// Formats the format's plain form into out; false when the C library must take it.
bool Format_Plain_V(Plain_Text& out, const char* format, va_list args) {
    Arguments copy;
    va_copy(copy.list, args);
    const bool done = Format_Plain(out, format, copy);
    va_end(copy.list);
    return done;
}

// Whether the format holds a "%n": the C library would store the count of characters so far
// through the argument taken as a pointer.
bool Stores_Count(const char* f) {
    while ((f = std::strchr(f, '%'))) {
        ++f;
        f += std::strspn(f, "-+ #0'I123456789.*$hlLqjzZt");
        if (*f == 'n') return true;
        if (*f) ++f;
    }
    return false;
}

bool Write_Whole(FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

// Text for a stream gathered in one buffer, which is written when the next piece would not fit and
// at the end: a line of a drawing goes out in one write.
struct Stream_Line {
    FILE* stream;
    char text[4096];   // left uninitialised
    std::size_t size = 0;
    std::size_t written = 0;
    bool failed = false;

    explicit Stream_Line(FILE* s) : stream(s) {}

    // Room for n more characters (at most the whole buffer), made by writing out what it holds.
    char* Room(std::size_t n) {
        if (n > sizeof text - size) Flush();
        return text + size;
    }
    void Put(std::string_view piece) {
        if (piece.size() > sizeof text) {
            Flush();
            Write(piece);
            return;
        }
        std::memcpy(Room(piece.size()), piece.data(), piece.size());
        size += piece.size();
    }
    // The value as " %lf" writes it.
    void Put_Coordinate(double v) {
        char* p = Room(1 + Fixed_Text_Size);
        *p++ = ' ';
        size = static_cast<std::size_t>(Put_Fixed(p, v, 6) - text);
    }
    void Write(std::string_view piece) {
        failed = failed || !Write_Whole(stream, piece);
        written += piece.size();
    }
    void Flush() {
        Write({text, size});
        size = 0;
    }
    // Characters written, negative on failure.
    int Finish() {
        Flush();
        return failed || written > static_cast<std::size_t>(INT_MAX) ? -1 : static_cast<int>(written);
    }
};

}  // namespace

int Print_To_Stream_V(FILE* stream, const char* format, va_list args) {
    if (!stream || !format) return 0;
    Plain_Text out;
    if (!Format_Plain_V(out, format, args)) return Stores_Count(format) ? -1 : std::vfprintf(stream, format, args);
    return Write_Whole(stream, {out.text, out.size}) ? static_cast<int>(out.size) : -1;
}

int Print_To_Stream(FILE* stream, const char* format, ...) {
    if (!stream) return 0;
    va_list args;
    va_start(args, format);
    const int n = Print_To_Stream_V(stream, format, args);
    va_end(args);
    return n;
}

int Print_Coordinates(FILE* stream, std::string_view head, std::span<const double> values, std::string_view tail) {
    if (!stream) return 0;
    Stream_Line line{stream};
    line.Put(head);
    for (double v : values) line.Put_Coordinate(v);
    line.Put(tail);
    return line.Finish();
}

int Format_Into_V(char* buffer, std::size_t size, const char* format, va_list args) {
    Plain_Text out;
    if (!format || !Format_Plain_V(out, format, args)) {
        if (format && !Stores_Count(format)) return std::vsnprintf(buffer, size, format, args);
        if (buffer && size > 0) buffer[0] = '\0';
        return -1;
    }
    if (buffer && size > 0) {
        const std::size_t n = out.size < size ? out.size : size - 1;
        std::memcpy(buffer, out.text, n);
        buffer[n] = '\0';
    }
    return static_cast<int>(out.size);
}

int Format_Into(char* buffer, std::size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = Format_Into_V(buffer, size, format, args);
    va_end(args);
    return n;
}

std::string Format_Text_V(const char* format, va_list args) {
    if (!format) return {};
    Plain_Text out;
    if (Format_Plain_V(out, format, args)) return std::string(out.text, out.size);
    if (Stores_Count(format)) return {};
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, again);
    va_end(again);
    if (n < 0) return {};
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

std::string Format_Text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string s = Format_Text_V(format, args);
    va_end(args);
    return s;
}

std::string Because(const std::string& reason) { return reason.empty() ? std::string() : " (" + reason + ")"; }
