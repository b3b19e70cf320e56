// The reading layer: files read whole, one token per field, wholly a number of the field's type.
#include "common/text_cursor.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "test_support.h"
#include "text_source.h"

namespace {

TEST(Text_Cursor, IntTokensAreWhollyDecimalIntsInRange) {
    struct Case {
        const char* token;
        bool read;
        int value;
    };
    const Case cases[] = {
        {"17", true, 17},
        {"017", true, 17},   // never octal
        {"-0", true, 0},
        {"+5", true, 5},
        {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        // A field that an int would take in part, or only modulo 2^32.
        {"2147483648", false, 0},
        {"4294967297", false, 0},
        {"-2147483649", false, 0},
        {"0.000000", false, 0},
        {"1.5", false, 0},
        {"1e3", false, 0},
        {"0x10", false, 0},
        {"17abc", false, 0},
        {"5,", false, 0},
        {"+-5", false, 0},
        {"--5", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"abc", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        int value = -7;
        EXPECT_EQ(Int_Of(c.token, value), c.read) << c.token;
        EXPECT_EQ(value, c.read ? c.value : -7) << c.token;
    }
}

TEST(Text_Cursor, RealTokensAreWhollyFiniteDecimalNumbers) {
    struct Case {
        const char* token;
        bool read;
        double value;
    };
    const Case cases[] = {
        {"1.5", true, 1.5},
        {"60000.000000", true, 60000.0},
        {"-0.5", true, -0.5},
        {"+2.5", true, 2.5},
        {".5", true, 0.5},
        {"5.", true, 5.0},
        {"17", true, 17.0},
        {"1e3", true, 1000.0},
        {"2.5E-2", true, 0.025},
        {"1.7976931348623157e308", true, 1.7976931348623157e308},
        // Decimal commas, trailing letters, hexadecimal numbers, values that are not finite.
        {"1,5", false, 0},
        {"1.5abc", false, 0},
        {"0x10", false, 0},
        {"0x1.8p0", false, 0},
        {"1.5.2", false, 0},
        {"e5", false, 0},
        {"1e", false, 0},
        {"nan", false, 0},
        {"NAN", false, 0},
        {"-nan", false, 0},
        {"nan(1)", false, 0},
        {"inf", false, 0},
        {"-inf", false, 0},
        {"INFINITY", false, 0},
        {"1e999", false, 0},
        {"-1e999", false, 0},
        {"+", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        double value = -7;
        EXPECT_EQ(Real_Of(c.token, value), c.read) << c.token;
        EXPECT_EQ(value, c.read ? c.value : -7.0) << c.token;
    }
}

TEST(Text_Cursor, RealsAreRoundedAsTheLibraryRoundsThem) {
    // Decimal texts of random doubles, of the points halfway between neighbours (where the rounding
    // decides), with few and with many digits, down to the subnormal values: the value is the
    // library's correctly rounded one, bit for bit.
    std::mt19937_64 random(20261212);
    std::vector<std::string> texts = {"0.1", "-0.0", "2.2250738585072011e-308", "2.2250738585072014e-308",
                                      "4.9406564584124654e-324", "1.7976931348623157e308",
                                      "1.7976931348623158e308", "0.30000000000000004", "80769.230769"};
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
        std::snprintf(text, sizeof text, "%.*f", static_cast<int>(random() % 12), d);
        texts.push_back(text);
    }
    for (const std::string& t : texts) {
        const double expected = std::strtod(t.c_str(), nullptr);
        double value = 0;
        // A value that underflows to a subnormal or zero may be refused as out of range; every
        // value that is read has the library's bits.
        if (!Real_Of(t, value)) {
            EXPECT_LT(std::fabs(expected), 2.3e-308) << t;
            continue;
        }
        EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << t;
        if (::testing::Test::HasFailure()) break;
    }
}

TEST(Text_Cursor, FieldsAreReadOneTokenEachAcrossLines) {
    Text_Source in(" 1\n 0 0.500000\r\n\t~S235~\n 9");
    int a = 0, b = -1, c = 0;
    double x = 0;
    std::string word;
    EXPECT_TRUE(Read_Int(in, a));
    EXPECT_TRUE(Read_Switch(in, b));
    EXPECT_TRUE(Read_Real(in, x));
    EXPECT_TRUE(Read_Word(in, word, 25));
    EXPECT_TRUE(Read_Int(in, c, 0, 9));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(x, 0.5);
    EXPECT_EQ(word, "~S235~");
    EXPECT_EQ(c, 9);
    EXPECT_TRUE(At_Text_End(in.cursor));
    EXPECT_EQ(Next_Token(in.cursor), "");
    EXPECT_EQ(in.cursor.refused, std::string_view::npos);
    EXPECT_EQ(Refusal_Text(in.cursor), "Zeile 4: Datei endet vorzeitig");
}

// A refused field leaves its target and the cursor where they were; the first refusal names the
// line and the token for the reader's message, and a later one does not replace it.
TEST(Text_Cursor, RefusedFieldNamesItsLineAndToken) {
    struct Case {
        const char* name;
        std::string text;
        bool (*read)(Text_Cursor& c);   // reads until a field is refused
        const char* message;
    };
    const Case cases[] = {
        {"real in an int field", " 1\n 4 0.000000 5",
         [](Text_Cursor& c) {
             int v[4] = {};
             return Read_Fields(c, v[0], v[1], v[2], v[3]);
         },
         "Zeile 2: Wert \"0.000000\""},
        {"code outside its table", "\n\n 17\n", [](Text_Cursor& c) { int v = 0; return Read_Int(c, v, 0, 5); },
         "Zeile 3: Wert \"17\""},
        {"switch of 2", " 2", [](Text_Cursor& c) { int v = 0; return Read_Switch(c, v); }, "Zeile 1: Wert \"2\""},
        {"real out of range", " 1e9", [](Text_Cursor& c) { double v = 0; return Read_Real(c, v, 0.0, 10.0); },
         "Zeile 1: Wert \"1e9\""},
        {"end of the text", " 1.5\n",
         [](Text_Cursor& c) { double v[2] = {}; return Read_Real(c, v[0]) && Read_Real(c, v[1]); },
         "Zeile 2: Datei endet vorzeitig"},
        {"word too long", " " + std::string(26, '~'),
         [](Text_Cursor& c) { std::string w; return Read_Word(c, w, 25); },
         "Zeile 1: Wert \"~~~~~~~~~~~~~~~~~~~~~~~~...\""},
        {"key", "ACTIV_NADNAMEN", [](Text_Cursor& c) { return Read_Key(c, "ACTIV_NADNAME"); },
         "Zeile 1: Wert \"ACTIV_NADNAMEN\""},
        {"CR LF lines", "1\r\n2\r\nx",
         [](Text_Cursor& c) { int v[3] = {}; return Read_Fields(c, v[0], v[1], v[2]); }, "Zeile 3: Wert \"x\""},
        // What a terminal would take as its command stands as its codes: a C0 control, a C1 control in
        // UTF-8 (U+009B, CSI); UTF-8 and the bytes of code page 437 as they stand.
        {"controls", " 1\x1B[2J\xC2\x9B" "31m\x07", [](Text_Cursor& c) { int v = 0; return Read_Int(c, v); },
         "Zeile 1: Wert \"1\\x1B[2J\\xC2\\x9B31m\\x07\""},
        {"UTF-8 and code page 437 as they stand", " 12€ü\xC2\xA0\x81\x9B",
         [](Text_Cursor& c) { int v = 0; return Read_Int(c, v); }, "Zeile 1: Wert \"12€ü\xC2\xA0\x81\x9B\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text_Source in(c.text);
        EXPECT_FALSE(c.read(in));
        EXPECT_EQ(Refusal_Text(in.cursor), c.message);
        // The cursor stands before the refused token, which a second read refuses again.
        const std::size_t at = in.cursor.at;
        EXPECT_FALSE(c.read(in));
        EXPECT_EQ(in.cursor.at, at);
        EXPECT_EQ(Refusal_Text(in.cursor), c.message);
    }
    // The target keeps its value; a later refusal does not move the first.
    Text_Source in(" x 5 y");
    int v = -7;
    EXPECT_FALSE(Read_Int(in, v));
    EXPECT_EQ(v, -7);
    EXPECT_EQ(Next_Token(in.cursor), "x");
    EXPECT_TRUE(Read_Int(in, v));
    EXPECT_FALSE(Read_Int(in, v));
    EXPECT_EQ(v, 5);
    EXPECT_EQ(Refusal_Text(in.cursor), "Zeile 1: Wert \"x\"");
}

TEST(Text_Cursor, LinesEndWithLfOrCrLf) {
    Text_Source in("eins\r\nzwei\n\ndrei\rvier\nletzte");
    std::vector<std::string> lines;
    std::string_view line;
    while (Next_Line(in.cursor, line)) lines.emplace_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"eins", "zwei", "", "drei\rvier", "letzte"}));
    EXPECT_FALSE(Next_Line(in.cursor, line));
    EXPECT_EQ(line, "");
    Text_Source skip("a b\nc");
    Next_Token(skip.cursor);
    Skip_Line(skip.cursor);
    EXPECT_EQ(skip.Rest(), "c");
}

TEST(Text_File, ReadWholeOrRefusedWithTheReason) {
    Scratch_Dir dir;
    const std::string path = dir.file("daten.txt");
    std::string bytes("NAD/Version 1\r\n\0\xAE\xAF", 18);
    Write_File(path, bytes);
    std::string text = "alt";
    EXPECT_EQ(Read_Text_File(path.c_str(), text), 0);
    EXPECT_EQ(text, bytes);
    Write_File(path, "");
    EXPECT_EQ(Read_Text_File(path.c_str(), text), 0);
    EXPECT_EQ(text, "");

    // The reason for a message names what stands there, as every reader names it, or the size; a
    // file that is not there needs none.
    std::string failure = "alt";
    EXPECT_EQ(Read_Text_File(dir.file("fehlt.txt").c_str(), text, &failure), ENOENT);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(Read_Text_File(dir.path.c_str(), text, &failure), EISDIR);
    EXPECT_EQ(failure, "ein Ordner");
    // A pipe without a writer in place of the file is refused at once, not waited on.
    const std::string fifo = dir.file("rohr.txt");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(Read_Text_File(fifo.c_str(), text, &failure), EINVAL);
    EXPECT_EQ(failure, "eine Pipe");
    const std::string socket = dir.file("steckdose.txt");
    ASSERT_TRUE(Make_Socket(socket));
    EXPECT_EQ(Read_Text_File(socket.c_str(), text, &failure), ENXIO);
    EXPECT_EQ(failure, "ein Socket");
    EXPECT_EQ(Read_Text_File(nullptr, text), EINVAL);
    // A file one byte above the limit (sparse: it takes no room on the disk).
    const std::string large = dir.file("gross.txt");
    const int fd = open(large.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(Text_File_Limit) + 1), 0);
    close(fd);
    text = "alt";
    EXPECT_EQ(Read_Text_File(large.c_str(), text, &failure), EFBIG);
    EXPECT_EQ(failure, "größer als 16 MB");
    EXPECT_EQ(text, "");
    ASSERT_EQ(truncate(large.c_str(), static_cast<off_t>(Text_File_Limit)), 0);
    EXPECT_EQ(Read_Text_File(large.c_str(), text), 0);
    EXPECT_EQ(text.size(), Text_File_Limit);
}

}  // namespace
