#include "common/number_scan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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
