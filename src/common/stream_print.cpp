#include "common/stream_print.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

// The report's sketches write tens of thousands of coordinates with "%lf"; the C library's printf
// formats each one with multi-precision arithmetic. This engine formats the common conversions
// itself: fixed notation of ordinary values exactly in integer arithmetic (below), every other
// floating-point form with std::to_chars, which is specified to give exactly what printf gives in
// the "C" locale (the program never changes the locale), and integers, texts and characters by
// the rules of printf. Every conversion or flag it does not know is handed to the C library one
// conversion at a time; a format it cannot take apart (positional arguments, "%m", the grouping
// flag) goes to the C library whole. So the text is byte for byte that of printf in every case.

namespace {

// The formatted text: a local buffer for the usual short lines, a string once it grows beyond.
struct Format_Output {
    char local[512];
    std::size_t size = 0;
    std::string spill;
    bool spilled = false;

    // Room for n more characters at the end; they count as written.
    char* Extend(std::size_t n) {
        if (!spilled && size + n > sizeof local) {
            spill.assign(local, size);
            spilled = true;
        }
        const std::size_t at = size;
        size += n;
        if (spilled) {
            spill.resize(size);
            return spill.data() + at;
        }
        return local + at;
    }
    void Append(const char* text, std::size_t n) {
        if (n == 0) return;
        if (!spilled && size + n <= sizeof local) {
            std::memcpy(local + size, text, n);
            size += n;
        } else {
            std::memcpy(Extend(n), text, n);
        }
    }
    // Gives back the last n characters of an Extend that were not written.
    void Shrink(std::size_t n) {
        size -= n;
        if (spilled) spill.resize(size);
    }
    void Repeat(char c, std::size_t n) {
        if (n) std::memset(Extend(n), c, n);
    }
    const char* Data() const { return spilled ? spill.data() : local; }
};

// Writes n characters to the stream; false when it takes fewer. A piece that fits the room left
// in the stream's buffer is copied there the way the C library's putc_unlocked puts a character
// (the put pointers of its public FILE record): no lock and no generic write path for each of the
// report's thousands of short pieces, and the buffer fills and is written exactly as fwrite would
// fill it. The library keeps no such room in line-buffered, unbuffered and reading streams, so
// they take fwrite, as does every piece that does not fit.
bool Write_Piece(FILE* stream, const char* text, std::size_t n) {
#ifdef __GLIBC__
    const std::ptrdiff_t room = stream->_IO_write_end - stream->_IO_write_ptr;
    if (room > 0 && n <= static_cast<std::size_t>(room)) {
        std::memcpy(stream->_IO_write_ptr, text, n);
        stream->_IO_write_ptr += n;
        return true;
    }
#endif
    return std::fwrite(text, 1, n, stream) == n;
}

// The arguments behind the format; a record, so that the list can be passed by reference.
struct Arguments {
    va_list list;
};

enum class Length { None, hh, h, l, ll, L, j, z, t };

struct Conversion_Spec {
    bool left = false, plus = false, space = false, alternate = false, zero = false;
    int width = 0;
    int precision = -1;   // none
    Length length = Length::None;
    char conversion = 0;
};

// Widths and precisions beyond this are left to the C library with the whole format.
constexpr int Largest_Field = 1 << 20;
// Precisions of floating-point conversions formatted here; beyond it the C library takes the one
// conversion. The largest fixed text is then 309 digits, the point and this many decimals.
constexpr int Largest_Float_Precision = 350;

// The field: sign or prefix, then the body, padded to the width with blanks (left or right) or,
// for numbers, with zeros between sign and body.
void Append_Field(Format_Output& out, const Conversion_Spec& s, const char* sign, std::size_t sign_size,
                  const char* body, std::size_t body_size, bool zero_pad) {
    if (s.width == 0) {
        out.Append(sign, sign_size);
        out.Append(body, body_size);
        return;
    }
    const std::size_t used = sign_size + body_size;
    const std::size_t pad = static_cast<std::size_t>(s.width) > used ? s.width - used : 0;
    if (s.left) {
        out.Append(sign, sign_size);
        out.Append(body, body_size);
        out.Repeat(' ', pad);
    } else if (zero_pad) {
        out.Append(sign, sign_size);
        out.Repeat('0', pad);
        out.Append(body, body_size);
    } else {
        out.Repeat(' ', pad);
        out.Append(sign, sign_size);
        out.Append(body, body_size);
    }
}

// The sign of a signed conversion: '-', or '+' or ' ' by the flags; none for 0 characters.
std::size_t Sign_Of(const Conversion_Spec& s, bool negative, char* sign) {
    if (negative) sign[0] = '-';
    else if (s.plus) sign[0] = '+';
    else if (s.space) sign[0] = ' ';
    else return 0;
    return 1;
}

// Decimal ("d", "i", "u") and hexadecimal ("x", "X") integers; only "d" and "i" carry a sign.
void Append_Integer(Format_Output& out, const Conversion_Spec& s, bool negative, unsigned long long magnitude) {
    const bool hex = s.conversion == 'x' || s.conversion == 'X';
    char digits[24];
    std::size_t n = 0;
    // Precision 0 prints no digit for the value 0.
    if (!(s.precision == 0 && magnitude == 0))
        n = std::to_chars(digits, digits + sizeof digits, magnitude, hex ? 16 : 10).ptr - digits;
    if (s.conversion == 'X')
        for (std::size_t i = 0; i < n; ++i)
            if (digits[i] >= 'a') digits[i] = static_cast<char>(digits[i] - 'a' + 'A');
    char sign[1];
    const std::size_t sign_size = s.conversion == 'd' || s.conversion == 'i' ? Sign_Of(s, negative, sign) : 0;
    if (s.precision > static_cast<int>(n)) {
        // Leading zeros up to the precision belong to the body; the zero flag is then ignored.
        const std::size_t zeros = s.precision - n;
        const std::size_t used = sign_size + zeros + n;
        const std::size_t pad = static_cast<std::size_t>(s.width) > used ? s.width - used : 0;
        if (!s.left) out.Repeat(' ', pad);
        out.Append(sign, sign_size);
        out.Repeat('0', zeros);
        out.Append(digits, n);
        if (s.left) out.Repeat(' ', pad);
        return;
    }
    Append_Field(out, s, sign, sign_size, digits, n, s.zero && !s.left && s.precision < 0);
}

constexpr std::uint64_t Powers_Of_Ten[] = {1,
                                         10,
                                         100,
                                         1000,
                                         10000,
                                         100000,
                                         1000000,
                                         10000000,
                                         100000000,
                                         1000000000,
                                         10000000000,
                                         100000000000,
                                         1000000000000,
                                         10000000000000,
                                         100000000000000,
                                         1000000000000000,
                                         10000000000000000,
                                         100000000000000000};
constexpr int Largest_Exact_Precision = 17;

// The count of decimal digits of v below 10^18 (1 for 0).
int Digit_Count(std::uint64_t v) {
    if (v < 10) return 1;
    if (v < 100) return 2;
    int n = 3;
    while (n < static_cast<int>(std::size(Powers_Of_Ten)) && v >= Powers_Of_Ten[n]) ++n;
    return n;
}

// The decimal digits of 0 to 99, two by two.
constexpr char Digit_Pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The last count decimal digits of v, with leading zeros, at out; the end of them.
template <class Unsigned>
char* Write_Digits_Of(char* out, Unsigned v, int count) {
    char* p = out + count;
    while (p - out >= 2) {
        const unsigned pair = static_cast<unsigned>(v % 100) * 2;
        v /= 100;
        p -= 2;
        std::memcpy(p, Digit_Pairs + pair, 2);
    }
    if (p != out) *--p = static_cast<char>('0' + v % 10);
    return out + count;
}

// The same; one or two digits (the whole centimetres of a coordinate) and six digits (the decimals
// of "%f") are written straight, other values that fit 32 bits take the shorter arithmetic.
[[gnu::always_inline]] inline char* Write_Digits(char* out, std::uint64_t v, int count) {
    if (count == 1 && v < 10) {
        *out = static_cast<char>('0' + v);
        return out + 1;
    }
    if (count == 2 && v < 100) {
        std::memcpy(out, Digit_Pairs + 2 * v, 2);
        return out + 2;
    }
    if (count == 6 && v < 1000000) {
        const unsigned low = static_cast<unsigned>(v % 10000);
        std::memcpy(out, Digit_Pairs + 2 * static_cast<unsigned>(v / 10000), 2);
        std::memcpy(out + 2, Digit_Pairs + 2 * (low / 100), 2);
        std::memcpy(out + 4, Digit_Pairs + 2 * (low % 100), 2);
        return out + 6;
    }
    if (v <= UINT32_MAX) return Write_Digits_Of(out, static_cast<std::uint32_t>(v), count);
    return Write_Digits_Of(out, v, count);
}

// Fixed notation of the units (value times 10^precision, rounded) at out; the end of it.
[[gnu::always_inline]] inline char* Write_Fixed_Units(char* out, std::uint64_t units, int precision) {
    // Six decimals, the form of every coordinate, divide by a constant.
    const std::uint64_t scale = Powers_Of_Ten[precision];
    const std::uint64_t whole = precision == 6 ? units / 1000000 : units / scale;
    out = Write_Digits(out, whole, Digit_Count(whole));
    if (precision == 0) return out;
    *out++ = '.';
    return Write_Digits(out, units - whole * scale, precision);
}

// Exact_Fixed_Notation in 128-bit arithmetic: ties, near-ties and decimals beyond 52 bits.
[[gnu::noinline]] char* Exact_Fixed_By_Bits(char* out, double a, int precision) {
    const std::uint64_t scale = Powers_Of_Ten[precision];
    std::uint64_t whole = static_cast<std::uint64_t>(a);
    const double fraction = a - static_cast<double>(whole);   // exact: both lie in the same binade or below
    std::uint64_t decimals = 0;
    if (fraction != 0) {
        std::uint64_t bits;
        std::memcpy(&bits, &fraction, sizeof bits);
        const int exponent = static_cast<int>(bits >> 52);
        const std::uint64_t m = (bits & ((1ULL << 52) - 1)) | (exponent ? 1ULL << 52 : 0);
        const int k = exponent ? 1075 - exponent : 1074;   // fraction = m / 2^k, k >= 53
        // From k = 128 on, m * 10^p < 2^110 stays below half a unit: the decimals are all zero.
        if (k < 128) {
            using U128 = unsigned __int128;
            const U128 n = static_cast<U128>(m) * scale;
            // The decimals and one bit more (the half unit): below 2 * 10^17, within 64 bits.
            const std::uint64_t halves = static_cast<std::uint64_t>(n >> (k - 1));
            decimals = halves >> 1;
            const bool beyond_half = (static_cast<U128>(halves) << (k - 1)) != n;
            const std::uint64_t last = precision ? decimals : whole;
            if ((halves & 1) && (beyond_half || (last & 1))) ++decimals;
            if (decimals == scale) {
                ++whole;
                decimals = 0;
            }
        }
    }
    out = Write_Digits(out, whole, Digit_Count(whole));
    if (precision == 0) return out;
    *out++ = '.';
    return Write_Digits(out, decimals, precision);
}

// Fixed notation of a non-negative finite value below 2^53 with at most 17 decimals, written at
// out; null for other values. A double is a binary fraction m / 2^k exactly, so its decimals
// m * 10^p / 2^k are an integer quotient and a remainder in 128-bit arithmetic (m < 2^53,
// 10^17 < 2^57). The remainder against half a unit decides the rounding; an exact half rounds to
// the even last digit, as printf does in the default rounding mode.
[[gnu::always_inline]] inline char* Exact_Fixed_Notation(char* out, double a, int precision) {
    static_assert(sizeof(double) == sizeof(std::uint64_t) && std::numeric_limits<double>::is_iec559);
    if (!(a < 0x1p53) || precision > Largest_Exact_Precision) return nullptr;
    // The common case, a value whose decimals fit 52 bits: a * 10^p in double lies within half a
    // unit in its last place of the exact product, so unless it falls within four such bounds of
    // a half it rounds as the exact product does. Ties and near-ties take the exact arithmetic.
    const double scaled = a * static_cast<double>(Powers_Of_Ten[precision]);
    if (scaled < 0x1p52) {
        const auto below = static_cast<std::int64_t>(scaled);   // the floor: scaled is not negative
        // Exact: scaled, its floor and the half are whole multiples of scaled's last place.
        const double above_half = scaled - static_cast<double>(below) - 0.5;
        if (std::fabs(above_half) > scaled * 0x1p-51)
            return Write_Fixed_Units(out, static_cast<std::uint64_t>(below) + (above_half > 0 ? 1 : 0), precision);
    }
    return Exact_Fixed_By_Bits(out, a, precision);
}

// Powers of ten 10^-4 to 10^14 as doubles: from 10^0 on exact, below it the next double above the
// power, so that a double is at least the power exactly when it is at least this value.
constexpr double Decimal_Powers[] = {1e-4, 1e-3, 1e-2, 1e-1, 1,    1e1,  1e2,  1e3,  1e4,  1e5,
                                     1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14};
constexpr int Largest_General_Precision = 14;

// General notation ("%g") with P significant digits of a non-negative finite value in its fixed
// form, written at out: the decimal exponent X of the value rounded to P digits lies from -4 to
// below P, and the value is written in fixed notation with P - 1 - X decimals, trailing zeros and
// a trailing point dropped, as printf does. Null for the exponential form and for P beyond 14 (the
// C library's way then). X is first that of the value itself, from the powers of ten; when the
// rounding carries up to the next power (a digit more), X grows by one.
char* Exact_General_Notation(char* out, double a, int precision) {
    const int P = precision == 0 ? 1 : precision;
    if (P > Largest_General_Precision) return nullptr;
    if (a == 0) {
        *out = '0';
        return out + 1;
    }
    if (!(a >= Decimal_Powers[0]) || !(a < Decimal_Powers[P + 4])) return nullptr;
    int X = -4;
    while (X + 1 < P && a >= Decimal_Powers[X + 5]) ++X;
    char* end = Exact_Fixed_Notation(out, a, P - 1 - X);
    // The significant digits run from the first that is not a leading zero to the end, less the
    // point when it stands among them: when there are decimals and a whole part that is not 0.
    const char* first = out;
    while (first != end && (*first == '0' || *first == '.')) ++first;
    const long digits = end - first - (out[0] != '0' && P - 1 - X > 0 ? 1 : 0);
    if (digits > P) {
        if (++X >= P) return nullptr;
        end = Exact_Fixed_Notation(out, a, P - 1 - X);
    }
    if (std::memchr(out, '.', end - out)) {
        while (end[-1] == '0') --end;
        if (end[-1] == '.') --end;
    }
    return end;
}

// " %lf" of v at out, at most Short_Coordinate_Size characters, and the end of them; null for a
// magnitude of 2^53 or more and for a value that is not finite (the text at out is then no use).
constexpr std::size_t Short_Coordinate_Size = 25;   // blank, sign, 16 digits, point, 6 decimals
char* Write_Short_Coordinate(char* out, double v) {
    *out++ = ' ';
    if (std::signbit(v)) *out++ = '-';
    return Exact_Fixed_Notation(out, std::fabs(v), 6);
}

// Fixed, exponential and general notation of a double; false when the C library must take it.
bool Append_Double(Format_Output& out, const Conversion_Spec& s, double v) {
    const char c = s.conversion;
    const bool upper = c == 'F' || c == 'E' || c == 'G';
    char sign[1];
    const std::size_t sign_size = Sign_Of(s, std::signbit(v), sign);
    if (!std::isfinite(v)) {
        // printf pads "inf" and "nan" with blanks even with the zero flag.
        const char* body = std::isnan(v) ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
        Append_Field(out, s, sign, sign_size, body, 3, false);
        return true;
    }
    const int precision = s.precision < 0 ? 6 : s.precision;
    if (precision > Largest_Float_Precision || ((c == 'g' || c == 'G') && s.alternate)) return false;
    char body[Largest_Float_Precision + 340];
    char* const end = body + sizeof body - 1;   // one place kept for the point of the alternate form
    const double a = std::fabs(v);
    const bool fixed = c == 'f' || c == 'F';
    char* stop = fixed ? Exact_Fixed_Notation(body, a, precision) : nullptr;
    if (c == 'g' || c == 'G') stop = Exact_General_Notation(body, a, precision);
    if (!stop) {
        std::to_chars_result r{};
        if (fixed) r = std::to_chars(body, end, a, std::chars_format::fixed, precision);
        else if (c == 'e' || c == 'E') r = std::to_chars(body, end, a, std::chars_format::scientific, precision);
        else r = std::to_chars(body, end, a, std::chars_format::general, precision);
        if (r.ec != std::errc()) return false;
        stop = r.ptr;
    }
    // The alternate form always shows the decimal point.
    if (s.alternate && precision == 0) {
        char* at = fixed ? stop : static_cast<char*>(std::memchr(body, 'e', stop - body));
        if (!at) return false;
        std::memmove(at + 1, at, stop - at);
        *at = '.';
        ++stop;
    }
    if (upper)
        for (char* p = body; p != stop; ++p)
            if (*p == 'e') *p = 'E';
    Append_Field(out, s, sign, sign_size, body, stop - body, s.zero && !s.left);
    return true;
}

// Fixed notation with six decimals and no flags, width or precision ("%lf", "%f"): the form of
// every coordinate of the sketches; blank_before puts the blank that parts coordinates in front.
void Append_Plain_Fixed(Format_Output& out, double v, bool blank_before = false) {
    // Blank, sign, at most 16 digits before the point (below 2^53), the point and 6 decimals.
    constexpr std::size_t Room = 32;
    char* const text = out.Extend(Room);
    char* p = text;
    if (blank_before) *p++ = ' ';
    if (std::signbit(v)) *p++ = '-';
    if (char* const stop = Exact_Fixed_Notation(p, std::fabs(v), 6)) {
        out.Shrink(Room - static_cast<std::size_t>(stop - text));
        return;
    }
    out.Shrink(Room);
    if (blank_before) out.Append(" ", 1);
    Conversion_Spec s;
    s.conversion = 'f';
    Append_Double(out, s, v);
}

// "%d" with no flags, width or precision: the numbers of the graphic commands and the layout lines.
void Append_Plain_Decimal(Format_Output& out, int v) {
    constexpr std::size_t Room = 12;   // sign and 10 digits
    char* const text = out.Extend(Room);
    char* p = text;
    if (v < 0) *p++ = '-';
    const unsigned magnitude = v < 0 ? 0U - static_cast<unsigned>(v) : static_cast<unsigned>(v);
    char* const stop = std::to_chars(p, text + Room, magnitude).ptr;
    out.Shrink(Room - static_cast<std::size_t>(stop - text));
}

// One conversion formatted by the C library: its specification written out again with the width
// and precision as numbers, and the one value. False when the library fails on it.
template <class T>
bool Append_By_Library(Format_Output& out, const Conversion_Spec& s, const char* length, T value) {
    char format[48];
    char* f = format;
    *f++ = '%';
    if (s.left) *f++ = '-';
    if (s.plus) *f++ = '+';
    if (s.space) *f++ = ' ';
    if (s.alternate) *f++ = '#';
    if (s.zero) *f++ = '0';
    if (s.width > 0) f = std::to_chars(f, format + 20, s.width).ptr;
    if (s.precision >= 0) {
        *f++ = '.';
        f = std::to_chars(f, format + 40, s.precision).ptr;
    }
    while (*length) *f++ = *length++;
    *f++ = s.conversion;
    *f = 0;
    char text[256];
    const int n = std::snprintf(text, sizeof text, format, value);
    if (n < 0) return false;
    if (static_cast<std::size_t>(n) < sizeof text) {
        out.Append(text, static_cast<std::size_t>(n));
        return true;
    }
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    if (std::snprintf(big.data(), big.size(), format, value) != n) return false;
    out.Append(big.data(), static_cast<std::size_t>(n));
    return true;
}

// Reads flags, width, precision and length of a conversion after its '%'; false for what this
// engine does not take apart.
bool Parse_Spec(const char*& f, Arguments& args, Conversion_Spec& s) {
    for (;; ++f) {
        if (*f == '-') s.left = true;
        else if (*f == '+') s.plus = true;
        else if (*f == ' ') s.space = true;
        else if (*f == '#') s.alternate = true;
        else if (*f == '0') s.zero = true;
        else break;
    }
    // Positional arguments ("%1$d", "%*2$d") are not taken apart here.
    if (*f == '*') {
        ++f;
        if (*f >= '0' && *f <= '9') return false;
        const int w = va_arg(args.list, int);
        if (w < -Largest_Field || w > Largest_Field) return false;
        if (w < 0) s.left = true;
        s.width = w < 0 ? -w : w;
    } else {
        for (; *f >= '0' && *f <= '9'; ++f) {
            s.width = s.width * 10 + (*f - '0');
            if (s.width > Largest_Field) return false;
        }
        if (*f == '$') return false;
    }
    if (*f == '.') {
        ++f;
        s.precision = 0;
        if (*f == '*') {
            ++f;
            if (*f >= '0' && *f <= '9') return false;
            const int p = va_arg(args.list, int);
            if (p > Largest_Field) return false;
            s.precision = p < 0 ? -1 : p;
        } else {
            for (; *f >= '0' && *f <= '9'; ++f) {
                s.precision = s.precision * 10 + (*f - '0');
                if (s.precision > Largest_Field) return false;
            }
        }
    }
    switch (*f) {
    case 'h':
        ++f;
        s.length = *f == 'h' ? (++f, Length::hh) : Length::h;
        break;
    case 'l':
        ++f;
        s.length = *f == 'l' ? (++f, Length::ll) : Length::l;
        break;
    case 'L': ++f, s.length = Length::L; break;
    case 'j': ++f, s.length = Length::j; break;
    case 'z': ++f, s.length = Length::z; break;
    case 't': ++f, s.length = Length::t; break;
    default: break;
    }
    s.conversion = *f;
    if (s.conversion) ++f;
    return true;
}

using Signed_Size = std::make_signed_t<std::size_t>;
using Unsigned_Difference = std::make_unsigned_t<std::ptrdiff_t>;

long long Signed_Argument(Arguments& args, Length length) {
    switch (length) {
    case Length::hh: return static_cast<signed char>(va_arg(args.list, int));
    case Length::h: return static_cast<short>(va_arg(args.list, int));
    case Length::l: return va_arg(args.list, long);
    case Length::ll: return va_arg(args.list, long long);
    case Length::j: return va_arg(args.list, std::intmax_t);
    case Length::z: return va_arg(args.list, Signed_Size);
    case Length::t: return va_arg(args.list, std::ptrdiff_t);
    default: return va_arg(args.list, int);
    }
}

unsigned long long Unsigned_Argument(Arguments& args, Length length) {
    switch (length) {
    case Length::hh: return static_cast<unsigned char>(va_arg(args.list, unsigned));
    case Length::h: return static_cast<unsigned short>(va_arg(args.list, unsigned));
    case Length::l: return va_arg(args.list, unsigned long);
    case Length::ll: return va_arg(args.list, unsigned long long);
    case Length::j: return va_arg(args.list, std::uintmax_t);
    case Length::z: return va_arg(args.list, std::size_t);
    case Length::t: return va_arg(args.list, Unsigned_Difference);
    default: return va_arg(args.list, unsigned);
    }
}

// Stores the count of characters written so far where "%n" points.
void Store_Count(Arguments& args, Length length, std::size_t count) {
    const long long n = static_cast<long long>(count);
    switch (length) {
    case Length::hh: *va_arg(args.list, signed char*) = static_cast<signed char>(n); break;
    case Length::h: *va_arg(args.list, short*) = static_cast<short>(n); break;
    case Length::l: *va_arg(args.list, long*) = n; break;
    case Length::ll: *va_arg(args.list, long long*) = n; break;
    case Length::j: *va_arg(args.list, std::intmax_t*) = n; break;
    case Length::z: *va_arg(args.list, Signed_Size*) = n; break;
    case Length::t: *va_arg(args.list, std::ptrdiff_t*) = n; break;
    default: *va_arg(args.list, int*) = static_cast<int>(n); break;
    }
}

// One conversion; false when the whole format must go to the C library.
bool Format_Conversion(Format_Output& out, const Conversion_Spec& s, Arguments& args) {
    switch (s.conversion) {
    case 'd':
    case 'i': {
        if (s.length == Length::L) return false;
        const long long v = Signed_Argument(args, s.length);
        const unsigned long long magnitude = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : v;
        Append_Integer(out, s, v < 0, magnitude);
        return true;
    }
    case 'u':
    case 'x':
    case 'X':
        if (s.length == Length::L) return false;
        // The alternate form "0x" is left to the library.
        if (s.alternate) return Append_By_Library(out, s, "ll", Unsigned_Argument(args, s.length));
        Append_Integer(out, s, false, Unsigned_Argument(args, s.length));
        return true;
    case 'o':
        if (s.length == Length::L) return false;
        return Append_By_Library(out, s, "ll", Unsigned_Argument(args, s.length));
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A': {
        if (s.length == Length::L) return Append_By_Library(out, s, "L", va_arg(args.list, long double));
        if (s.length != Length::None && s.length != Length::l) return false;
        const double v = va_arg(args.list, double);
        if (s.conversion != 'a' && s.conversion != 'A' && Append_Double(out, s, v)) return true;
        return Append_By_Library(out, s, "", v);
    }
    case 'c':
        if (s.length == Length::l) return Append_By_Library(out, s, "l", va_arg(args.list, wint_t));
        if (s.length != Length::None) return false;
        {
            const char c = static_cast<char>(va_arg(args.list, int));
            Append_Field(out, s, nullptr, 0, &c, 1, false);
        }
        return true;
    case 's': {
        if (s.length == Length::l) return Append_By_Library(out, s, "l", va_arg(args.list, const wchar_t*));
        if (s.length != Length::None) return false;
        const char* text = va_arg(args.list, const char*);
        if (!text) return Append_By_Library(out, s, "", text);
        const std::size_t n = s.precision < 0 ? std::strlen(text) : strnlen(text, s.precision);
        Append_Field(out, s, nullptr, 0, text, n, false);
        return true;
    }
    case 'p': return Append_By_Library(out, s, "", va_arg(args.list, void*));
    case 'n': Store_Count(args, s.length, out.size); return true;
    default: return false;
    }
}

// The first '%' or the terminator from f. Most runs of text between conversions are a few
// characters ("\n", " ", "0x"): they are looked through here, longer ones by the library's
// vectorised search.
[[gnu::always_inline]] inline const char* Next_Conversion(const char* f) {
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k, ++f)
        if (*f == '%' || *f == '\0') return f;
    return strchrnul(f, '%');
}

// The whole format into out; false when it must go to the C library whole (out then holds part).
bool Format_Pieces(Format_Output& out, const char* format, Arguments& args) {
    for (const char* f = format; *f;) {
        const char* const percent = Next_Conversion(f);
        out.Append(f, percent - f);
        if (!*percent) break;
        f = percent + 1;
        if (*f == '%') {
            out.Append("%", 1);
            ++f;
            continue;
        }
        if (f[0] == 'f' || (f[0] == 'l' && f[1] == 'f')) {
            f += f[0] == 'l' ? 2 : 1;
            Append_Plain_Fixed(out, va_arg(args.list, double));
            continue;
        }
        if (f[0] == 'd') {
            ++f;
            Append_Plain_Decimal(out, va_arg(args.list, int));
            continue;
        }
        // "%s" and "%.*s" (a piece of a text), without flags or width.
        const bool piece = f[0] == '.' && f[1] == '*' && f[2] == 's';
        if (f[0] == 's' || piece) {
            f += piece ? 3 : 1;
            Conversion_Spec s;
            s.conversion = 's';
            if (piece) {
                const int p = va_arg(args.list, int);
                if (p > Largest_Field) return false;
                s.precision = p < 0 ? -1 : p;
            }
            const char* text = va_arg(args.list, const char*);
            if (text) {
                out.Append(text, s.precision < 0 ? std::strlen(text) : strnlen(text, s.precision));
                continue;
            }
            if (!Append_By_Library(out, s, "", text)) return false;
            continue;
        }
        if (f[0] == 'x') {
            ++f;
            Conversion_Spec s;
            s.conversion = 'x';
            Append_Integer(out, s, false, va_arg(args.list, unsigned));
            continue;
        }
        Conversion_Spec s;
        if (!Parse_Spec(f, args, s) || !Format_Conversion(out, s, args)) return false;
    }
    return true;
}

}  // namespace

int Print_To_Stream_V(FILE* stream, const char* format, va_list args) {
    if (!stream || !format) return 0;
    Format_Output out;
    Arguments copy;
    va_copy(copy.list, args);
    const bool done = Format_Pieces(out, format, copy);
    va_end(copy.list);
    if (!done) return std::vfprintf(stream, format, args);
    if (out.size > static_cast<std::size_t>(INT_MAX)) return -1;
    if (!Write_Piece(stream, out.Data(), out.size)) return -1;
    return static_cast<int>(out.size);
}

int Print_To_Stream(FILE* stream, const char* format, ...) {
    if (!stream) return 0;
    va_list args;
    va_start(args, format);
    const int n = Print_To_Stream_V(stream, format, args);
    va_end(args);
    return n;
}

void Batch_Long_Text(Stream_Batch& batch, std::string_view piece) {
    if (batch.size + piece.size() > sizeof batch.text) {
        Flush_Batch(batch);
        if (piece.size() > sizeof batch.text) {
            if (batch.stream && !Write_Piece(batch.stream, piece.data(), piece.size()))
                batch.failed = true;
            batch.written += piece.size();
            return;
        }
    }
    Batch_Text(batch, piece);
}

void Batch_Coordinate(Stream_Batch& batch, double v) {
    if (batch.size + Short_Coordinate_Size > sizeof batch.text) Flush_Batch(batch);
    if (char* const end = Write_Short_Coordinate(batch.text + batch.size, v)) {
        batch.size = static_cast<std::size_t>(end - batch.text);
        return;
    }
    Format_Output out;
    Append_Plain_Fixed(out, v, true);
    Batch_Text(batch, {out.Data(), out.size});
}

int Flush_Batch(Stream_Batch& batch) {
    if (batch.stream && batch.size && !Write_Piece(batch.stream, batch.text, batch.size))
        batch.failed = true;
    batch.written += batch.size;
    batch.size = 0;
    if (!batch.stream) return 0;
    if (batch.failed || batch.written > static_cast<std::size_t>(INT_MAX)) return -1;
    return static_cast<int>(batch.written);
}

int Print_Coordinates(FILE* stream, std::string_view head, std::span<const double> values, std::string_view tail) {
    if (!stream) return 0;
    Stream_Batch batch;
    batch.stream = stream;
    Batch_Text(batch, head);
    for (double v : values) Batch_Coordinate(batch, v);
    Batch_Text(batch, tail);
    return Flush_Batch(batch);
}

void Format_Point(Point_Text& point, double x, double y) {
    static_assert(sizeof point.text == 2 * Short_Coordinate_Size);
    point.x = x;
    point.y = y;
    char* end = Write_Short_Coordinate(point.text, x);
    if (end) end = Write_Short_Coordinate(end, y);
    point.size = end ? static_cast<std::size_t>(end - point.text) : 0;
}

void Batch_Long_Point(Stream_Batch& batch, const Point_Text& point) {
    if (point.size) return Batch_Text(batch, {point.text, point.size});
    Batch_Coordinate(batch, point.x);
    Batch_Coordinate(batch, point.y);
}

int Format_Into_V(char* buffer, std::size_t size, const char* format, va_list args) {
    if (!format) return -1;
    Format_Output out;
    Arguments copy;
    va_copy(copy.list, args);
    const bool done = Format_Pieces(out, format, copy);
    va_end(copy.list);
    if (!done) return std::vsnprintf(buffer, size, format, args);
    if (out.size > static_cast<std::size_t>(INT_MAX)) return -1;
    if (buffer && size > 0) {
        const std::size_t n = out.size < size ? out.size : size - 1;
        std::memcpy(buffer, out.Data(), n);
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
    Format_Output out;
    Arguments copy;
    va_copy(copy.list, args);
    const bool done = Format_Pieces(out, format, copy);
    va_end(copy.list);
    if (done) return std::string(out.Data(), out.size);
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
