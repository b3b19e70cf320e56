#include "common/number_scan.h"

#include <cctype>
#include <charconv>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdio.h>
#include <string>
#include <type_traits>

#include "common/file_tools.h"

namespace {

unsigned long non_finite_refusals = 0;
const char* last_non_finite = "";

// One piece of a format: the literal text before a conversion and the conversion itself.
struct Conversion {
    std::string piece;        // literal text and the conversion, as the library scanner takes it
    bool assigns = false;     // takes a pointer and counts in the result
    bool is_count = false;    // "%n"
    bool is_int = false;      // "%d" or "%i" without a length modifier: read as long and checked
    char real = 0;            // a floating-point conversion that assigns: 'f' float, 'l' double,
                              // 'L' long double; read into its own slot and checked to be finite
};

// The slot a floating-point conversion reads into before its value is checked.
union Real_Slot {
    float f;
    double d;
    long double ld;
};

void* Real_Address(Real_Slot& slot, char real) {
    if (real == 'f') return &slot.f;
    if (real == 'l') return &slot.d;
    return &slot.ld;
}

// Counts a value that is not finite among the refusals; false.
bool Refuse(long double value) {
    ++non_finite_refusals;
    last_non_finite = std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
    return false;
}

// Stores a finite value in the target; false for NaN and infinity (also an overflowing "1e999").
bool Store_Finite(const Real_Slot& slot, char real, void* target) {
    switch (real) {
    case 'f':
        if (!std::isfinite(slot.f)) return Refuse(slot.f);
        *static_cast<float*>(target) = slot.f;
        return true;
    case 'l':
        if (!std::isfinite(slot.d)) return Refuse(slot.d);
        *static_cast<double*>(target) = slot.d;
        return true;
    default:
        if (!std::isfinite(slot.ld)) return Refuse(slot.ld);
        *static_cast<long double*>(target) = slot.ld;
        return true;
    }
}

// Splits off the next piece of the format; false when only literal text (or nothing) is left, which
// then stands in piece.
bool Next_Conversion(const char*& f, Conversion& c) {
    c = Conversion{};
    while (*f) {
        if (*f != '%') {
            c.piece += *f++;
            continue;
        }
        if (f[1] == '%') {
            c.piece += "%%";
            f += 2;
            continue;
        }
        const char* start = f++;
        const bool suppressed = *f == '*';
        if (suppressed) ++f;
        while (std::isdigit(static_cast<unsigned char>(*f))) ++f;
        const char* length = f;
        while (*f && std::strchr("hlLqjzt", *f)) ++f;
        const char conversion = *f;
        if (!conversion) {
            c.piece.append(start, f);
            return false;
        }
        if (conversion == '[') {
            ++f;
            if (*f == '^') ++f;
            if (*f == ']') ++f;
            while (*f && *f != ']') ++f;
        }
        if (*f) ++f;
        c.assigns = !suppressed && conversion != 'n';
        c.is_count = !suppressed && conversion == 'n';
        c.is_int = c.assigns && length == f - 1 && (conversion == 'd' || conversion == 'i');
        if (c.assigns && std::strchr("aAeEfFgG", conversion)) {
            const std::string modifier(length, f - 1);
            c.real = modifier.empty() ? 'f' : modifier == "l" ? 'l' : modifier == "L" ? 'L' : 0;
        }
        if (c.is_int) {
            c.piece.append(start, f - 1);
            c.piece += 'l';
            c.piece += conversion;
        } else {
            c.piece.append(start, f);
        }
        return true;
    }
    return false;
}

// The scanner over a stream or a text: one piece at a time, with "%n" appended so that both a match
// and the characters it consumed are known.
struct Source {
    FILE* stream = nullptr;
    const char* text = nullptr;
    int consumed = 0;

    // Result: the library scanner's result; used is -1 when the piece did not match to its end.
    int Scan(const std::string& piece, void* target, int& used) {
        const std::string with_count = piece + "%n";
        used = -1;
        int n;
        if (stream)
            n = target ? std::fscanf(stream, with_count.c_str(), target, &used)
                       : std::fscanf(stream, with_count.c_str(), &used);
        else
            n = target ? std::sscanf(text + consumed, with_count.c_str(), target, &used)
                       : std::sscanf(text + consumed, with_count.c_str(), &used);
        if (used >= 0) consumed += used;
        return n;
    }
};

int Scan_Pieces(Source& source, const char* format, va_list args) {
    int assigned = 0;
    Conversion c;
    for (const char* f = format; Next_Conversion(f, c);) {
        if (c.is_count) {
            int used = -1;
            source.Scan(c.piece.substr(0, c.piece.size() - 2), nullptr, used);
            if (used < 0) return assigned;
            *va_arg(args, int*) = source.consumed;
            continue;
        }
        void* target = c.assigns ? va_arg(args, void*) : nullptr;
        long wide = 0;
        Real_Slot real{};
        int used = -1;
        void* into = c.is_int ? &wide : c.real ? Real_Address(real, c.real) : target;
        const int n = source.Scan(c.piece, into, used);
        if (used < 0) return n == EOF && assigned == 0 ? EOF : assigned;
        if (c.is_int) {
            if (wide < INT_MIN || wide > INT_MAX) return assigned;
            *static_cast<int*>(target) = static_cast<int>(wide);
        }
        if (c.real && !Store_Finite(real, c.real, target)) return assigned;
        if (c.assigns) ++assigned;
    }
    // Literal text after the last conversion (often white space) is matched as the scanner would.
    if (!c.piece.empty()) {
        int used = -1;
        source.Scan(c.piece, nullptr, used);
    }
    return assigned;
}

// The conversions the program's files use are read here directly, character by character, by the
// same rules as the library scanner: the same characters are consumed (one character of push-back,
// so that a reader may go on with fgets or fgetc), a floating-point field is collected as the
// library collects it and converted with correct rounding, so the value is the same. A format with
// any other conversion, flag, length or positional argument goes to the library scanner instead.

bool Is_Space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool Is_Digit(int c) { return c >= '0' && c <= '9'; }

bool Is_Hex_Digit(int c) { return Is_Digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int Lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// One conversion of a format as read directly: "%[*][width][l]" and d, f, s, c or n.
struct Direct_Spec {
    bool suppressed = false;
    int width = -1;  // -1: no field width
    bool is_long = false;
    char conversion = 0;
};

// Reads the conversion at f (behind its '%'); false for one that goes to the library scanner. Built
// into both of its callers, as it runs twice for every conversion of every scan.
[[gnu::always_inline]] inline bool Read_Direct_Spec(const char*& f, Direct_Spec& spec) {
    spec = Direct_Spec{};
    if (*f == '*') {
        spec.suppressed = true;
        ++f;
    }
    if (Is_Digit(*f)) {
        if (*f == '0') return false;
        int width = 0;
        for (int digits = 0; Is_Digit(*f); ++f, ++digits) {
            if (digits == 4) return false;
            width = width * 10 + (*f - '0');
        }
        spec.width = width;
    }
    if (*f == 'l') {
        spec.is_long = true;
        ++f;
    }
    spec.conversion = *f;
    if (!*f) return false;
    ++f;
    switch (spec.conversion) {
    case 'd':
    case 's':
        return !spec.is_long;
    case 'f':
        return spec.width < 0;
    case 'c':
        return !spec.is_long && spec.width < 0;
    case 'n':
        return !spec.is_long && spec.width < 0 && !spec.suppressed;
    default:
        return false;
    }
}

// Whether every piece of the format is read directly: white space, plain ASCII text and the
// conversions of Read_Direct_Spec. "%lf" and "%d", the conversions of nearly every scan, are
// passed without taking the whole conversion apart.
bool Is_Direct_Format(const char* f) {
    Direct_Spec spec;
    for (;;) {
        const unsigned char c = static_cast<unsigned char>(*f++);
        if (c == '%') {
            if (f[0] == 'd') {
                ++f;
            } else if (f[0] == 'l' && f[1] == 'f') {
                f += 2;
            } else if (!Read_Direct_Spec(f, spec)) {
                return false;
            }
        } else if (c == 0) {
            return true;
        } else if (c >= 0x80) {
            return false;
        }
    }
}

struct Stream_Input {
    FILE* stream;
    int Get() { return getc_unlocked(stream); }
    void Unget(int c) { std::ungetc(c, stream); }
};

// The characters of a text in memory up to its end: the text of Scan_Text, or the text that a stream
// holds. Ended tells that a read met the end, as the stream's end-of-file mark does. A zero byte
// stands at end, so that a run of digits or white space ends there without a test of the position.
struct Text_Input {
    const char* at;
    const char* end;
    bool ended = false;
    int Get() {
        if (at == end) {
            ended = true;
            return EOF;
        }
        return static_cast<unsigned char>(*at++);
    }
    void Unget(int) {
        --at;
        ended = false;
    }
};

// The outcome of one piece of a format: matched, a mismatch (conversion failure), or the input
// ended first (input failure).
enum class Step { Matched, Failed, Ended };

// Reads characters with the library scanner's bookkeeping: the last character read, no read after
// the input ended within a piece, and a count of the characters consumed.
template <typename Input>
struct Reader {
    Input input;
    int c = 0;
    int consumed = 0;

    int Next() {
        if (c == EOF) return EOF;
        c = input.Get();
        if (c != EOF) ++consumed;
        return c;
    }
    void Back() {
        if (c == EOF) return;
        --consumed;
        input.Unget(c);
    }
    void Skip_Space() {
        if constexpr (std::is_same_v<Input, Text_Input>) {
            // The same steps over the text itself: the first character that is no white space
            // is read and given back, or the end is met.
            if (c == EOF) return;
            const char* at = input.at;
            while (Is_Space(static_cast<unsigned char>(*at))) ++at;
            consumed += static_cast<int>(at - input.at);
            input.at = at;
            if (at == input.end) {
                input.ended = true;
                c = EOF;
            } else {
                c = static_cast<unsigned char>(*at);
            }
        } else {
            do Next();
            while (Is_Space(c));
            Back();
        }
    }
};

// The characters of a floating-point field: a fixed buffer that holds every ordinary number and
// spills into a string for a longer one, so no digit string is cut.
struct Field_Text {
    static constexpr int Fixed = 64;
    char fixed[Fixed];
    int length = 0;
    std::string spilled;

    void Add(int c) {
        if (length < Fixed - 1)
            fixed[length++] = static_cast<char>(c);
        else
            Spill(c);
    }
    [[gnu::noinline]] void Spill(int c) {
        if (length == Fixed - 1) spilled.assign(fixed, static_cast<std::size_t>(length));
        spilled += static_cast<char>(c);
        ++length;
    }
    char Last() const { return length < Fixed ? fixed[length - 1] : spilled.back(); }
    const char* Text() {
        if (length < Fixed) {
            fixed[length] = '\0';
            return fixed;
        }
        return spilled.c_str();
    }
};

// Whether the field is a plain decimal number (digits, point, exponent) whose value lies in the
// normal range of Real or is an exact zero.
template <class Real>
bool Is_Plain_Decimal(const char* text, const char* stop, Real value) {
    if (*text == '-') ++text;
    if (!(Is_Digit(*text) || *text == '.') || (text[0] == '0' && Lower(text[1]) == 'x')) return false;
    if (std::isnormal(value)) return true;
    if (value != 0) return false;
    for (; text != stop && Lower(*text) != 'e'; ++text)
        if (*text >= '1' && *text <= '9') return false;
    return true;
}

// Exact powers of ten: every one up to 10^22 is a double (5^22 < 2^53), up to 10^10 a float.
constexpr double Exact_Powers_Of_Ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
static_assert(std::numeric_limits<double>::is_iec559 && FLT_EVAL_METHOD == 0,
              "one division of exact operands must round once, to the type's own precision");

// Appends the decimal digits at the start of the text to value; the position behind them. The
// text ends with a byte that is no digit (its terminating zero).
[[gnu::always_inline]] inline const char* Take_Digits(const char* text, unsigned long long& value) {
    unsigned long long v = value;
    for (unsigned d; (d = static_cast<unsigned char>(*text) - static_cast<unsigned>('0')) <= 9; ++text)
        v = v * 10 + d;
    value = v;
    return text;
}

// Reads the plain decimal number at the start of a terminated text (a sign, digits with at most one
// point) and returns the position behind it. When its digits form an integer that Real holds
// exactly, with at most 22 digits behind the point (10 for float), that integer divided by an exact
// power of ten is one correctly rounded operation, so value receives the number that from_chars and
// strtod give. Otherwise the result is null and value is left alone. Built into its callers, as it
// runs for nearly every floating-point value that the program reads.
template <class Real>
[[gnu::always_inline]] inline const char* Read_Exact_Decimal(const char* text, Real& value) {
    constexpr int max_scale = std::is_same_v<Real, float> ? 10 : 22;
    constexpr unsigned long long max_digits = 1ULL << std::numeric_limits<Real>::digits;
    const bool negative = *text == '-';
    if (negative || *text == '+') ++text;
    // The digits before and behind the point; more than 19 of them may overflow the integer, and
    // are left to the full conversion.
    unsigned long long digits = 0;
    const char* const whole = text;
    text = Take_Digits(text, digits);
    long count = text - whole, scale = 0;
    if (*text == '.') {
        const char* const fraction = ++text;
        text = Take_Digits(text, digits);
        scale = text - fraction;
        count += scale;
    }
    if (count == 0 || count > 19 || digits > max_digits || scale > max_scale) return nullptr;
    const Real v = static_cast<Real>(digits) / static_cast<Real>(Exact_Powers_Of_Ten[scale]);
    value = negative ? -v : v;
    return text;
}

// The value of a collected floating-point field; false when it holds no number. A short decimal
// number is divided out exactly (Read_Exact_Decimal); another plain decimal number in the normal
// range is converted by from_chars, which rounds correctly as strtod does and
// so gives the same value; strtod (or strtof) takes every other field: hexadecimal digits, "nan",
// "inf", and values that overflow, underflow or fall below the normal range, for which it also
// sets ERANGE.
template <class Real>
bool Convert_Field(Field_Text& field, Real& value) {
    const char* text = field.Text();
    const char* const stop = text + field.length;
    if (Read_Exact_Decimal(text, value) == stop) return true;
    const char* const first = text + (*text == '+');
    Real v{};
    const std::from_chars_result r = std::from_chars(first, stop, v);
    if (r.ec == std::errc() && r.ptr != first && Is_Plain_Decimal(first, stop, v)) {
        value = v;
        return true;
    }
    char* end = nullptr;
    if constexpr (std::is_same_v<Real, float>)
        value = std::strtof(text, &end);
    else
        value = std::strtod(text, &end);
    return end != text;
}

// The end of the plain decimal field at the start of a terminated text (a sign, digits with at most
// one point), with its value; null for a field that Read_Exact_Decimal does not give whole: one
// with hexadecimal digits ("0x" stops the decimal digits at its "x") or an exponent.
template <class Real>
[[gnu::always_inline]] inline const char* Plain_Decimal_End(const char* start, Real& value) {
    const char* const stop = Read_Exact_Decimal(start, value);
    if (!stop) return nullptr;
    const int next = *stop | 0x20;  // a letter in lower case
    if (next == 'e') return nullptr;
    if (next == 'x' && stop[-1] == '0' && stop - start - (*start == '-' || *start == '+') == 1) return nullptr;
    return stop;
}

// A plain decimal field (a sign, digits with at most one point) read straight from a text in memory:
// the characters that Collect_Real_Field would take, with the value that Convert_Field would give,
// as far as Read_Exact_Decimal gives it. False, with nothing read, for every other field
// (hexadecimal digits, an exponent, a word, a number that needs the full conversion) and for a stream
// read through the system, which is collected character by character.
bool Read_Plain_Decimal(Reader<Stream_Input>&, char, Real_Slot&) { return false; }

bool Read_Plain_Decimal(Reader<Text_Input>& r, char real, Real_Slot& slot) {
    const char* const start = r.input.at;
    const char* const stop = real == 'l' ? Plain_Decimal_End(start, slot.d) : Plain_Decimal_End(start, slot.f);
    if (!stop) return false;
    r.consumed += static_cast<int>(stop - start);
    r.input.at = stop;
    if (stop == r.input.end) r.input.ended = true;  // the collector would have read the end
    return true;
}

// The end of the decimal int field at the start of a terminated text (a sign and at most 9 digits,
// so that the value lies within int), with its value; null for every other field.
[[gnu::always_inline]] inline const char* Short_Int_End(const char* start, int& value) {
    const bool negative = *start == '-';
    const char* const digits = start + (negative || *start == '+');
    unsigned long long magnitude = 0;
    const char* const stop = Take_Digits(digits, magnitude);
    if (stop == digits || stop - digits > 9) return nullptr;
    value = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
    return stop;
}

// A decimal int field of at most width characters (-1: unlimited) into value, as long; a value
// beyond long reads as LONG_MIN or LONG_MAX with errno ERANGE, as strtol gives it.
template <typename Input>
Step Read_Int_Field(Reader<Input>& r, int width, long& value) {
    if (r.Next() == EOF) return Step::Ended;
    bool negative = false;
    if (r.c == '-' || r.c == '+') {
        negative = r.c == '-';
        if (width > 0) --width;
        r.Next();
    }
    unsigned long magnitude = 0;
    bool too_wide = false;
    int digits = 0;
    while (r.c != EOF && width != 0 && Is_Digit(r.c)) {
        const unsigned long digit = static_cast<unsigned long>(r.c - '0');
        if (magnitude > (ULONG_MAX - digit) / 10)
            too_wide = true;
        else
            magnitude = magnitude * 10 + digit;
        ++digits;
        if (width > 0) --width;
        r.Next();
    }
    r.Back();
    if (digits == 0) return Step::Failed;
    const unsigned long limit = negative ? static_cast<unsigned long>(LONG_MAX) + 1 : LONG_MAX;
    if (too_wide || magnitude > limit) {
        errno = ERANGE;
        value = negative ? LONG_MIN : LONG_MAX;
    } else {
        value = negative ? static_cast<long>(0UL - magnitude) : static_cast<long>(magnitude);
    }
    return Step::Matched;
}

// Collects a floating-point field as the library scanner does (sign, "nan", "inf", "infinity",
// hexadecimal digits behind "0x", one decimal point, an exponent with its sign); Failed when the
// collected text cannot begin a number.
template <typename Input>
Step Collect_Real_Field(Reader<Input>& r, Field_Text& field) {
    if (r.Next() == EOF) return Step::Ended;
    bool got_sign = false;
    if (r.c == '-' || r.c == '+') {
        got_sign = true;
        field.Add(r.c);
        if (r.Next() == EOF) return Step::Failed;
    }
    // Each further letter of a word must follow; a wrong or missing one fails the field.
    const auto expect = [&](const char* letters) {
        for (; *letters; ++letters) {
            if (r.Next() == EOF || Lower(r.c) != *letters) return false;
            field.Add(r.c);
        }
        return true;
    };
    if (Lower(r.c) == 'n') {
        field.Add(r.c);
        return expect("an") ? Step::Matched : Step::Failed;
    }
    if (Lower(r.c) == 'i') {
        field.Add(r.c);
        if (!expect("nf")) return Step::Failed;
        if (r.Next() != EOF) {
            if (Lower(r.c) != 'i') {
                r.Back();
                return Step::Matched;
            }
            field.Add(r.c);
            if (!expect("nity")) return Step::Failed;
        }
        return Step::Matched;
    }
    bool got_digit = false, got_dot = false, got_e = false, hexadecimal = false;
    char exponent = 'e';
    if (r.c == '0') {
        field.Add(r.c);
        r.Next();
        if (Lower(r.c) == 'x') {
            field.Add(r.c);
            hexadecimal = true;
            exponent = 'p';
            r.Next();
        } else {
            got_digit = true;
        }
    }
    for (;;) {
        const int c = r.c;
        if (Is_Digit(c) || (!got_e && hexadecimal && Is_Hex_Digit(c))) {
            field.Add(c);
            got_digit = true;
        } else if (got_e && field.Last() == exponent && (c == '-' || c == '+')) {
            field.Add(c);
        } else if (got_digit && !got_e && Lower(c) == exponent) {
            field.Add(exponent);
            got_e = got_dot = true;
        } else if (!got_dot && c == '.') {
            field.Add(c);
            got_dot = true;
        } else {
            r.Back();
            break;
        }
        if (r.Next() == EOF) break;
    }
    const int signs = got_sign ? 1 : 0;
    if (field.length == signs || (hexadecimal && field.length == 2 + signs)) return Step::Failed;
    return Step::Matched;
}

// Matches the plain text and white space of the format up to its next conversion or its end.
template <typename Input>
Step Match_Text(Reader<Input>& r, const char*& f, bool& skip_space) {
    for (; *f && *f != '%'; ++f) {
        if (Is_Space(static_cast<unsigned char>(*f))) {
            skip_space = true;
            continue;
        }
        if (r.Next() == EOF) return Step::Ended;
        if (skip_space) {
            while (Is_Space(r.c))
                if (r.Next() == EOF) return Step::Ended;
            skip_space = false;
        }
        if (r.c != static_cast<unsigned char>(*f)) {
            r.Back();
            return Step::Failed;
        }
    }
    return Step::Matched;
}

// Reads the pieces of white space and "%lf" or "%d" at the start of the format in one pass over the
// text, as long as their fields are plain numbers, and returns how many it assigned; f then stands at
// the first piece left to the other steps: every other piece, and one whose field needs them (the
// end of the text, a word, an exponent, an int of 10 digits or more), which they read from the same
// place. A function of its own, so that its few values stay in registers.
[[gnu::noinline]] int Read_Plain_Pieces(Reader<Text_Input>& r, const char*& f, va_list args) {
    int assigned = 0;
    const char* at = r.input.at;
    for (;;) {
        const char* g = f;
        while (Is_Space(static_cast<unsigned char>(*g))) ++g;
        if (g[0] != '%') break;
        const char* field = at;
        while (Is_Space(static_cast<unsigned char>(*field))) ++field;
        const char* stop;
        if (g[1] == 'd') {
            int value;
            stop = Short_Int_End(field, value);
            if (!stop) break;
            *va_arg(args, int*) = value;
            f = g + 2;
        } else if (g[1] == 'l' && g[2] == 'f') {
            double value;
            stop = Plain_Decimal_End(field, value);
            if (!stop) break;
            *va_arg(args, double*) = value;
            f = g + 3;
        } else {
            break;
        }
        at = stop;
        ++assigned;
    }
    if (assigned == 0) return 0;
    r.consumed += static_cast<int>(at - r.input.at);
    r.input.at = at;
    if (at == r.input.end) r.input.ended = true;  // the last field's reading met the end
    return assigned;
}

// Reads a format of Is_Direct_Format piece by piece with the result rules of Scan_Pieces: a piece
// that fails ends the scan; EOF only when the input ended before the first value.
template <typename Input>
int Scan_Direct(Reader<Input>& r, const char* f, va_list args) {
    int assigned = 0;
    const auto stop = [&](Step step) { return step == Step::Ended && assigned == 0 ? EOF : assigned; };
    for (;;) {
        if constexpr (std::is_same_v<Input, Text_Input>) {
            assigned += Read_Plain_Pieces(r, f, args);
            if (!*f) return assigned;
        }
        // Each piece starts afresh, as one call of the library scanner would.
        r.c = 0;
        bool skip_space = false;
        const Step text = Match_Text(r, f, skip_space);
        while (*f && *f != '%') ++f;  // behind a mismatch, to learn which conversion follows
        if (!*f) {
            if (text == Step::Matched && skip_space) r.Skip_Space();
            return assigned;
        }
        Direct_Spec spec;
        ++f;
        Read_Direct_Spec(f, spec);
        if (text != Step::Matched) return spec.conversion == 'n' ? assigned : stop(text);
        if (skip_space || (spec.conversion != 'c' && spec.conversion != 'n')) r.Skip_Space();
        switch (spec.conversion) {
        case 'n':
            *va_arg(args, int*) = r.consumed;
            continue;
        case 'd': {
            int* target = spec.suppressed ? nullptr : va_arg(args, int*);
            long value = 0;
            const Step step = Read_Int_Field(r, spec.width, value);
            if (step != Step::Matched) return stop(step);
            if (!target) continue;
            if (value < INT_MIN || value > INT_MAX) return assigned;
            *target = static_cast<int>(value);
            break;
        }
        case 'f': {
            void* target = spec.suppressed ? nullptr : va_arg(args, void*);
            Real_Slot real{};
            const char kind = spec.is_long ? 'l' : 'f';
            if (!Read_Plain_Decimal(r, kind, real)) {
                Field_Text field;
                const Step step = Collect_Real_Field(r, field);
                if (step != Step::Matched) return stop(step);
                if (!(spec.is_long ? Convert_Field(field, real.d) : Convert_Field(field, real.f))) return assigned;
            }
            if (!target) continue;
            if (!Store_Finite(real, kind, target)) return assigned;
            break;
        }
        case 's': {
            char* target = spec.suppressed ? nullptr : va_arg(args, char*);
            if (r.Next() == EOF) return stop(Step::Ended);
            int width = spec.width;
            do {
                if (Is_Space(r.c)) {
                    r.Back();
                    break;
                }
                if (target) *target++ = static_cast<char>(r.c);
            } while ((width <= 0 || --width > 0) && r.Next() != EOF);
            if (!target) continue;
            *target = '\0';
            break;
        }
        default: {  // 'c'
            char* target = spec.suppressed ? nullptr : va_arg(args, char*);
            if (r.Next() == EOF) return stop(Step::Ended);
            if (!target) continue;
            *target = static_cast<char>(r.c);
            break;
        }
        }
        ++assigned;
    }
}

}  // namespace

namespace {

// Reads from the stream directly when the format allows it, otherwise by the library scanner.
int Scan_Stream_V(FILE* stream, const char* format, va_list args, bool direct) {
    if (!stream || !format) return EOF;
    Held_Text held;
    if (direct && Take_Held_Text(stream, held)) {
        // The plain pieces at the start of the format are read before the rest of it is looked at,
        // so that a format of plain pieces only, the most common, is gone through once. When the
        // rest is no format of the direct reading, the stream is given back at the place where it
        // stood and the library scanner reads the whole format from the start; the plain pieces
        // have stored the values there that it stores.
        va_list from_start;
        va_copy(from_start, args);
        Reader<Text_Input> reader{Text_Input{held.at, held.end}};
        const char* f = format;
        int n = Read_Plain_Pieces(reader, f, args);
        const bool library = *f && !Is_Direct_Format(f);
        if (library) {
            Return_Held_Text(stream, held, false);
            Source source;
            source.stream = stream;
            n = Scan_Pieces(source, format, from_start);
        } else if (*f) {
            const int rest = Scan_Direct(reader, f, args);
            n = rest == EOF ? (n > 0 ? n : EOF) : n + rest;
        }
        va_end(from_start);
        if (library) return n;
        held.at = reader.input.at;
        Return_Held_Text(stream, held, reader.input.ended);
        return n;
    }
    if (!direct || !Is_Direct_Format(format)) {
        Source source;
        source.stream = stream;
        return Scan_Pieces(source, format, args);
    }
    flockfile(stream);
    Reader<Stream_Input> reader{Stream_Input{stream}};
    const int n = Scan_Direct(reader, format, args);
    funlockfile(stream);
    return n;
}

int Scan_Text_V(const char* text, const char* format, va_list args, bool direct) {
    if (!text || !format) return EOF;
    if (!direct || !Is_Direct_Format(format)) {
        Source source;
        source.text = text;
        return Scan_Pieces(source, format, args);
    }
    Reader<Text_Input> reader{Text_Input{text, text + std::strlen(text)}};
    return Scan_Direct(reader, format, args);
}

}  // namespace

int Scan_Stream(FILE* stream, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = Scan_Stream_V(stream, format, args, true);
    va_end(args);
    return n;
}

int Scan_Text(const char* text, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = Scan_Text_V(text, format, args, true);
    va_end(args);
    return n;
}

int Scan_Stream_By_Library(FILE* stream, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = Scan_Stream_V(stream, format, args, false);
    va_end(args);
    return n;
}

int Scan_Text_By_Library(const char* text, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = Scan_Text_V(text, format, args, false);
    va_end(args);
    return n;
}

unsigned long Non_Finite_Refusals() { return non_finite_refusals; }

const char* Last_Non_Finite_Value() { return last_non_finite; }
