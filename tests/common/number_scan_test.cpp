#include "common/number_scan.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/file_tools.h"
#include "test_support.h"

namespace {

// What the rest of the stream holds after a scan.
std::string Rest(FILE* f) {
    std::string rest;
    for (int c; (c = std::fgetc(f)) != EOF;) rest += static_cast<char>(c);
    return rest;
}

TEST(Scan_Stream, IntsBeyondTheirRangeAreRefusedNotWrapped) {
    struct Case {
        const char* text;
        int result;
        int a, b;          // the values after the scan (a and b start at -7)
        const char* rest;
    };
    const Case cases[] = {
        {"12 34\nx", 2, 12, 34, "\nx"},
        {"2147483647 -2147483648", 2, 2147483647, -2147483648, ""},
        // 2^32 + 1 would read as 1 with the library's "%d".
        {"4294967297 5", 0, -7, -7, " 5"},
        {"3 2147483648 9", 1, 3, -7, " 9"},
        {"3 -2147483649", 1, 3, -7, ""},
        {"3 99999999999999999999999999 9", 1, 3, -7, " 9"},
        {"3 x", 1, 3, -7, "x"},
        {"", EOF, -7, -7, ""},
        {"  \n", EOF, -7, -7, ""},
    };
    for (const Case& c : cases) {
        Text_Stream in(c.text);
        int a = -7, b = -7;
        EXPECT_EQ(Scan_Stream(in.stream, "%d%d", &a, &b), c.result) << c.text;
        EXPECT_EQ(a, c.a) << c.text;
        EXPECT_EQ(b, c.b) << c.text;
        EXPECT_EQ(Rest(in.stream), c.rest) << c.text;
    }
}

TEST(Scan_Stream, MixedFormatsReadAsTheLibraryReadsThem) {
    Text_Stream in("NAD/Version 12 «x» 1.5e2 abcdefgh 0x1F 7\n");
    int version = 0, hex = 0, last = 0;
    double value = 0;
    char word[5] = {};
    char skipped[8] = {};
    EXPECT_EQ(Scan_Stream(in.stream, "NAD/Version %d%*s%lf%4s%3s", &version, &value, word, skipped), 4);
    EXPECT_EQ(version, 12);
    EXPECT_DOUBLE_EQ(value, 150.0);
    EXPECT_STREQ(word, "abcd");
    EXPECT_STREQ(skipped, "efg");
    EXPECT_EQ(Scan_Stream(in.stream, "%*s %i %d ", &hex, &last), 2);
    EXPECT_EQ(hex, 31);
    EXPECT_EQ(last, 7);
    EXPECT_EQ(Rest(in.stream), "");

    Text_Stream other("NAD/Versio 1");
    version = -1;
    EXPECT_EQ(Scan_Stream(other.stream, "NAD/Version %d", &version), 0);
    EXPECT_EQ(version, -1);
}

TEST(Scan_Text, CountsConsumedCharactersAndRefusesWideInts) {
    int a = 0, b = 0, used = -1;
    EXPECT_EQ(Scan_Text(" 17 -4 rest", "%d%d%n", &a, &b, &used), 2);
    EXPECT_EQ(a, 17);
    EXPECT_EQ(b, -4);
    EXPECT_EQ(used, 6);

    a = b = 0;
    used = -1;
    EXPECT_EQ(Scan_Text("5 8589934597", "%d%d%n", &a, &b, &used), 1);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(used, -1);
    EXPECT_EQ(Scan_Text("", "%d", &a), EOF);
}

TEST(Scan_Stream, NumbersThatAreNotFiniteAreRefused) {
    // Every spelling the library reads as NaN or infinity, and a number too large for a double.
    struct Case {
        const char* word;
        const char* counted_as;
    };
    const Case cases[] = {{"nan", "nan"},  {"NAN", "nan"},       {"-nan", "nan"},  {"inf", "inf"},
                          {"-inf", "-inf"}, {"INFINITY", "inf"}, {"1e999", "inf"}, {"-1e999", "-inf"}};
    for (const auto& [word, counted_as] : cases) {
        SCOPED_TRACE(word);
        Text_Stream in(std::string("2.5 ") + word + " 7\n");
        double a = -7, b = -7;
        int after = -7;
        const unsigned long refusals = Non_Finite_Refusals();
        EXPECT_EQ(Scan_Stream(in.stream, "%lf%lf%d", &a, &b, &after), 1);
        // Counted, so that a reader that lets a failed field pass can tell.
        EXPECT_EQ(Non_Finite_Refusals(), refusals + 1);
        EXPECT_STREQ(Last_Non_Finite_Value(), counted_as);
        EXPECT_EQ(a, 2.5);
        EXPECT_EQ(b, -7);
        EXPECT_EQ(after, -7);
        EXPECT_EQ(Rest(in.stream), " 7\n");

        float f = -7;
        EXPECT_EQ(Scan_Text(word, "%f", &f), 0);
        EXPECT_EQ(f, -7);
    }
    for (const char* word : {"nan", "-inf", "1e99999"}) {
        long double ld = -7;
        EXPECT_EQ(Scan_Text(word, "%Lg", &ld), 0) << word;
        EXPECT_EQ(ld, -7) << word;
    }
    // A float overflows sooner than a double; a value that underflows is a finite 0.
    float f = -7;
    EXPECT_EQ(Scan_Text("1e39", "%f", &f), 0);
    double d = -7;
    EXPECT_EQ(Scan_Text("1e39", "%lf", &d), 1);
    EXPECT_EQ(d, 1e39);
    EXPECT_EQ(Scan_Text("1e-999", "%le", &d), 1);
    EXPECT_EQ(d, 0.0);
    // A suppressed conversion stores nothing and may skip such a word.
    int n = -7;
    EXPECT_EQ(Scan_Text("nan 4", "%*f%d", &n), 1);
    EXPECT_EQ(n, 4);
}

}  // namespace

namespace {

// The direct reading against the library scanner: the same result, the same values (every byte of
// every target), the same refusals and the same characters left in the input.
constexpr int Slot_Bytes = 40;  // room for the widest string field ("%26s") and its terminator
constexpr int Slots = 8;

struct Scan_Outcome {
    int result = 0;
    alignas(16) unsigned char slots[Slots][Slot_Bytes];
    unsigned long refusals = 0;
    std::string last_refused;
    std::string rest;
    bool at_end = false;
    int error = 0;  // errno after the scan (cleared before it): ERANGE from a number beyond its type
};

using Stream_Scanner = int (*)(FILE*, const char*, ...);
using Text_Scanner = int (*)(const char*, const char*, ...);

void Clear_Slots(Scan_Outcome& o) {
    for (auto& slot : o.slots) std::memset(slot, 0xA5, sizeof slot);
}

// Runs a scan over the eight slots of o with errno cleared before it: its result, errno and the
// non-finite values it refused.
template <class Scan>
void Record_Scan(Scan_Outcome& o, Scan&& scan) {
    const unsigned long before = Non_Finite_Refusals();
    auto& s = o.slots;
    errno = 0;
    o.result = scan(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
    o.error = errno;
    o.refusals = Non_Finite_Refusals() - before;
    o.last_refused = Last_Non_Finite_Value();
}

Scan_Outcome Scan_From_Stream(Stream_Scanner scan, const std::string& input, const char* format) {
    Scan_Outcome o;
    Clear_Slots(o);
    std::string bytes = input;
    FILE* f = bytes.empty() ? std::tmpfile() : fmemopen(bytes.data(), bytes.size(), "r");
    EXPECT_NE(f, nullptr);
    if (!f) return o;
    Record_Scan(o, [&](auto... slots) { return scan(f, format, slots...); });
    o.at_end = std::feof(f) != 0;
    o.rest = Rest(f);
    std::fclose(f);
    return o;
}

// The direct reading from a stream that holds its text in memory, which reads the text itself.
Scan_Outcome Scan_From_Held(const std::string& input, const char* format) {
    static const Scratch_Dir dir;  // one file for every case: the cases are many
    const std::string path = dir.file("held.txt");
    {
        const File_Handle out(std::fopen(path.c_str(), "wb"));
        EXPECT_TRUE(out && std::fwrite(input.data(), 1, input.size(), out.get()) == input.size());
    }
    Scan_Outcome o;
    Clear_Slots(o);
    const File_Handle held(Open_For_Reading(path.c_str(), "rb"));
    EXPECT_NE(held, nullptr);
    if (!held) return o;
    Record_Scan(o, [&](auto... slots) { return Scan_Stream(held.get(), format, slots...); });
    o.at_end = std::feof(held.get()) != 0;
    o.rest = Rest(held.get());
    return o;
}

Scan_Outcome Scan_From_Text(Text_Scanner scan, const std::string& input, const char* format) {
    Scan_Outcome o;
    Clear_Slots(o);
    Record_Scan(o, [&](auto... slots) { return scan(input.c_str(), format, slots...); });
    return o;
}

void Expect_Same(const Scan_Outcome& direct, const Scan_Outcome& library, const std::string& input,
                 const char* format, const char* way) {
    const std::string where = std::string(way) + " \"" + format + "\" on \"" + input + "\"";
    EXPECT_EQ(direct.result, library.result) << where;
    EXPECT_EQ(std::memcmp(direct.slots, library.slots, sizeof direct.slots), 0) << where;
    EXPECT_EQ(direct.refusals, library.refusals) << where;
    if (library.refusals) {
        EXPECT_EQ(direct.last_refused, library.last_refused) << where;
    }
    EXPECT_EQ(direct.rest, library.rest) << where;
    EXPECT_EQ(direct.at_end, library.at_end) << where;
}

// The formats of the program's readers, and the others read directly.
const char* const Direct_Formats[] = {
    "%d", " %d", "%lf", " %lf", "%f", " %f", "%d%d", "%lf%lf%lf", "%d%lf", " %d %lf %lf %lf",
    "%lf %d %lf", " %d %f", "%4d", "%2d%3d", "%4s", "%26s", "%*s", "%*s%*s", "%s%d", "%d%c",
    "%d%c%d%c%4s", "%c", " %c%c", "%*c%d", "NAD/Version %d", "XB%d", " V:%d", " %d Info",
    " %d %d", "%d%n", "%lf%n", "%d %n", "%n%d%n", " %lf ", "%lf ", "%*d%d", "%*lf%lf", "%*f",
    "x%n", "%d;%lf", " ; %d", "%d%d%lf%n",
};

// Formats that begin like those read directly but hold a conversion that the library scanner
// reads: the whole format goes to it.
const char* const Library_Formats[] = {"%lf%x", "%d%ld", "%lf%5lf", "%d%5[0-9]", "%lf%lf%lu", "%l", "%d%"};

// With held set, the direct reading from a stream that holds its text is compared as well (each
// such case writes and opens a file, so the random texts take it for a sample only).
void Compare_Both_Ways(const std::string& input, bool held = true) {
    std::vector<const char*> formats(std::begin(Direct_Formats), std::end(Direct_Formats));
    formats.insert(formats.end(), std::begin(Library_Formats), std::end(Library_Formats));
    for (const char* format : formats) {
        const Scan_Outcome library = Scan_From_Stream(Scan_Stream_By_Library, input, format);
        const Scan_Outcome stream = Scan_From_Stream(Scan_Stream, input, format);
        Expect_Same(stream, library, input, format, "stream");
        // The library scanner leaves errno alone where the direct reading's conversion sets ERANGE
        // (a suppressed field, a failed piece after it); the text in memory, read in one pass
        // where it can, sets it as the stream read character by character does.
        const Scan_Outcome text = Scan_From_Text(Scan_Text, input, format);
        Expect_Same(text, Scan_From_Text(Scan_Text_By_Library, input, format), input, format, "text");
        if (input.find('\0') == std::string::npos) {
            EXPECT_EQ(text.error, stream.error) << format << " on " << input;
        }
        if (!held) continue;
        const Scan_Outcome in_memory = Scan_From_Held(input, format);
        Expect_Same(in_memory, library, input, format, "held");
        EXPECT_EQ(in_memory.error, stream.error) << format << " on " << input;
    }
}

TEST(Scan_Direct, ReadsDamagedFieldsAsTheLibraryDoes) {
    const char* const inputs[] = {
        "", " ", "\n", " \t\r\n ", "7", "-7", "+7", "-", "+", "+-1", "--1", "- 1", "+.", "-.", ".",
        ".5", "5.", "-.5e-3", "1e", "1e+", "1e-", "1E+5x", "1e5.5", "1e5e5", "1.2.3", "0x", "0x1p3",
        "0X1P-3", "0xg", "0x.8p1", "0x1e+5", "0xp3", "00012", "0012.50", "-0", "nan", "NaN", "nan(12)",
        "nan()", "-nan", "na", "nax", "n", "inf", "-INF", "infinity", "INFINITY!", "infin", "infinit",
        "infx", "in", "i", "1e999", "-1e999", "1e-999", "4.9e-324", "1e39", "3.4028235e38",
        "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967297", "9223372036854775807",
        "9223372036854775808", "-9223372036854775809", "99999999999999999999999999999",
        "1234567890123456789012345678901234567890123456789012345678901234567890.5e-40",
        "0.000000000000000000000000000000000000000000000000000000000000000000000000000001",
        "12 34\nx", "12\r\n34", " 12 ;  3.5\n", "abc", "abcdefghijklmnopqrstuvwxyz0123456789",
        "ab cd", "NAD/Version 3", "NAD/Versio 3", "NAD/Version x", "XB12", "XB", "XC12", " V:4",
        "V:4", " V4", " 3 Info", " 3 Inf", " 3 I", "12345", "-1234", "1 2 3 4 5 6 7 8",
        "3 x 4.5 y", "1,5", "1;2.5", " ; 9", ";9", "x", "x7", "\v\f5",
        // Around the limits of the plain numbers read in one pass: 9 and 10 digits of an int, 19
        // and 20 digits and 2^53 + 1 of a decimal number, 22 and 23 digits behind the point.
        "123456789", "-999999999", "1234567890", "+0123456789 7", "0.1234567890123456789",
        "12345678901234567890.5", "9007199254740993", "9007199254740992.0", "0.0000000000000000000001",
        "0.00000000000000000000001", "210000.000000 80769.230769\n", " 1.35 1.00\r\n 0.70\r\n", "10x5",
        "-0x5", "0.x", "5e", "2.5E-1 3", "1.5\r", "7\r\n",
    };
    for (const char* input : inputs) Compare_Both_Ways(input);
    // A zero byte within the text is a character like any other that no number holds (the text
    // scanners end there).
    Compare_Both_Ways(std::string("12\0 3", 5));
    Compare_Both_Ways(std::string("1.5\0", 4));
}

TEST(Scan_Direct, ReadsRandomTextsAsTheLibraryDoes) {
    // Texts from the characters that make or break a number, with a fixed seed so that a failure
    // can be repeated.
    const char alphabet[] = "0123456789000111+-+-..eeEExXpPnNaAiIfFtTyY()_ \n\t\r;:VXBIno";
    unsigned state = 20261212;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7fff;
    };
    for (int k = 0; k < 3000; ++k) {
        std::string input;
        const int length = static_cast<int>(next() % 24);
        for (int i = 0; i < length; ++i) input += alphabet[next() % (sizeof alphabet - 1)];
        Compare_Both_Ways(input, k % 10 == 0);
        if (::testing::Test::HasFailure()) break;
    }
}

TEST(Scan_Direct, ReadsOnAfterAFieldLikeTheLibrary) {
    // A reader that takes the rest of the line with fgets after a number finds the same text.
    for (const char* format : {"%d", "%lf", " %d %lf", "%4s"}) for (const bool held : {false, true}) {
        Text_Stream direct("12 0.5e+ tail\n3\n", "rb", held), library("12 0.5e+ tail\n3\n");
        alignas(16) char a[Slot_Bytes] = {}, b[Slot_Bytes] = {}, c[Slot_Bytes] = {}, d[Slot_Bytes] = {};
        EXPECT_EQ(Scan_Stream(direct.stream, format, a, c), Scan_Stream_By_Library(library.stream, format, b, d));
        char line_direct[64] = {}, line_library[64] = {};
        ASSERT_NE(std::fgets(line_direct, sizeof line_direct, direct.stream), nullptr);
        ASSERT_NE(std::fgets(line_library, sizeof line_library, library.stream), nullptr);
        EXPECT_STREQ(line_direct, line_library) << format;
        int number = 0;
        EXPECT_EQ(Scan_Stream(direct.stream, "%d", &number), 1);
        EXPECT_EQ(number, 3);
        EXPECT_EQ(std::fgetc(direct.stream), '\n');
        EXPECT_EQ(std::fgetc(direct.stream), EOF);
    }
}

TEST(Scan_Direct, RoundsDecimalNumbersAsTheLibraryDoes) {
    // Decimal texts of random doubles and floats, of the points halfway between neighbours (where
    // the rounding decides), with few and with many digits, in the whole range down to the
    // subnormal values, so that each way of converting a field is met.
    std::mt19937_64 random(20261212);
    std::vector<std::string> texts = {"0.1", "-0.0", "0e999", "1e-400", "2.2250738585072011e-308",
                                      "2.2250738585072014e-308", "4.9406564584124654e-324",
                                      "2.4703282292062327e-324", "2.4703282292062328e-324",
                                      "1.7976931348623157e308", "1.7976931348623158e308",
                                      "1.7976931348623159e308", "1.4e-45", "7e-46", "3.4028236e38"};
    char text[128];
    for (int k = 0; k < 4000; ++k) {
        std::uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (!std::isfinite(d)) continue;
        if (k % 3 == 1) d = std::ldexp(d, -std::ilogb(d == 0 ? 1 : d));   // near 1, the usual size
        const long double halfway = (static_cast<long double>(d) + std::nextafter(d, HUGE_VAL)) / 2;
        std::snprintf(text, sizeof text, "%.17g", d);
        texts.push_back(text);
        std::snprintf(text, sizeof text, "%.40Le", halfway);
        texts.push_back(text);
        const float f = static_cast<float>(d);
        if (std::isfinite(f)) {
            std::snprintf(text, sizeof text, "%.30e", (static_cast<double>(f) + std::nextafter(f, HUGE_VALF)) / 2);
            texts.push_back(text);
        }
        std::snprintf(text, sizeof text, "%.*f", static_cast<int>(random() % 12), d);
        texts.push_back(text);
    }
    for (const std::string& t : texts) {
        for (const char* format : {"%lf", "%f"}) {
            errno = 0;
            const Scan_Outcome direct = Scan_From_Text(Scan_Text, t, format);
            const int direct_errno = errno;
            errno = 0;
            const Scan_Outcome library = Scan_From_Text(Scan_Text_By_Library, t, format);
            Expect_Same(direct, library, t, format, "text");
            EXPECT_EQ(direct_errno, errno) << t << ' ' << format;
        }
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
