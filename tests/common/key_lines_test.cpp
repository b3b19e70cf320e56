#include "common/key_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"
#include "text/cp437.h"
#include "text_source.h"

namespace {

struct File_Closer {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<FILE, File_Closer>;

// Everything the stream holds.
std::string Contents_Of(FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string bytes;
    for (int c; (c = std::getc(f)) != EOF;) bytes += static_cast<char>(c);
    return bytes;
}

const std::string Open(std::string("«"_cp));
const std::string Close(std::string("»"_cp));

}  // namespace

// The National Annex file names its active annex in the line after the key line.
TEST(KeyLines, AnnexNameFollowsItsKeyLine) {
    for (const char* eol : {"\n", "\r\n"}) {
        const std::string e = eol;
        Text_Source f("VERSION 3" + e + "ACTIV_NADNAME" + e + "  " + Open + "Deutschland" + Close + e);
        f.cursor.at = f.bytes.size();  // the search starts from the beginning
        ASSERT_EQ(Find_Key_Line("ACTIV_NADNAME", f.cursor, nullptr), 1) << "line end " << (e.size() == 2 ? "CRLF" : "LF");
        char name[Guillemet_Name_Size];
        EXPECT_EQ(Read_Guillemet_String(f.cursor, name), 11);
        EXPECT_STREQ(name, "Deutschland");
        EXPECT_EQ(f.Rest(), e);
    }
}

TEST(KeyLines, FindKeyLineMatchesLineStartsAndReadsTheNumber) {
    struct Case {
        const char* text;
        const char* key;
        int found;
        int number;  // -7: left unchanged
        const char* rest;
    };
    const Case cases[] = {
        {"A 1\n#EC3 2\nnext\n", "#EC3", 1, 2, "next\n"},
        {"A 1\r\n#EC3 2\r\nnext\r\n", "#EC3", 1, 2, "next\r\n"},
        {"#EC3 -4\n", "#EC3", 1, -4, ""},
        {"#EC3\nx\n", "#EC3", 1, -7, "x\n"},
        {"#EC3\r\nx\r\n", "#EC3", 1, -7, "x\r\n"},
        {"#EC3abc\nx\n", "#EC3", 1, -7, "x\n"},
        {"#EC3 99999999999\n", "#EC3", 1, -7, ""},
        {"a\n#EC3 5", "#EC3", 1, 5, ""},
        {"#EC31 8\n#EC3 9\n", "#EC3", 1, 1, "#EC3 9\n"},
        {"first\nsecond\n", "", 1, -7, "second\n"},
        {"x #EC3 1\n#EC\n", "#EC3", 0, -7, ""},
        {"A\r\nB\r\n", "B\r", 0, -7, ""},
        {"", "A", 0, -7, ""},
    };
    for (const Case& c : cases) {
        Text_Source f(c.text);
        int number = -7;
        EXPECT_EQ(Find_Key_Line(c.key, f.cursor, &number), c.found) << c.text;
        EXPECT_EQ(number, c.number) << c.text;
        EXPECT_EQ(f.Rest(), c.rest) << c.text;
    }
    Text_Source f("#EC3 2\n");
    EXPECT_EQ(Find_Key_Line(nullptr, f.cursor, nullptr), 0);
}

// Lines are tested in pieces of 510 characters; a key line that fits is read with its line end.
TEST(KeyLines, FindKeyLineOnLongLines) {
    const std::string fits(510, 'k');
    for (const char* eol : {"\n", "\r\n"}) {
        Text_Source f("x\n" + fits + eol + "body\n");
        EXPECT_EQ(Find_Key_Line("kkk", f.cursor, nullptr), 1);
        EXPECT_EQ(f.Rest(), "body\n");
    }
    // The second piece of an over-long line begins at its 511th character.
    Text_Source f(std::string(510, 'x') + "#K 3 tail\nbody\n");
    int number = 0;
    EXPECT_EQ(Find_Key_Line("#K", f.cursor, &number), 1);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(f.Rest(), "body\n");

    Text_Source g(std::string(509, 'x') + "#K 3\n");
    EXPECT_EQ(Find_Key_Line("#K", g.cursor, nullptr), 0);

    // After an over-long key line the stream stands behind its first piece.
    Text_Source h("#K" + std::string(520, 'y') + "\nbody\n");
    EXPECT_EQ(Find_Key_Line("#K", h.cursor, nullptr), 1);
    EXPECT_EQ(h.Rest(), std::string(12, 'y') + "\nbody\n");
}

TEST(KeyLines, SeekKeyLineAfterAShorterLine) {
    for (const char* eol : {"\n", "\r\n"}) {
        const std::string e = eol;
        Text_Source f("0123456789" + e + "#DXP_HEADER 1" + e + "body" + e);
        EXPECT_EQ(Seek_Key_Line(f.cursor, "#DXP_HEADER", 1), 1);
        EXPECT_EQ(f.Rest(), "body" + e);
    }
    // A line that holds the key and nothing more.
    Text_Source f("ab\r\n#B\r\nx");
    EXPECT_EQ(Seek_Key_Line(f.cursor, "#B", 1), 1);
    EXPECT_EQ(f.Rest(), "x");
    // A final line shorter than the key.
    Text_Source g("#B");
    EXPECT_EQ(Seek_Key_Line(g.cursor, "#BX", 1), 0);
}

TEST(KeyLines, SeekKeyLineFindsSuccessiveBlocks) {
    Text_Source f("#B 1\na\n#B 2\nb\n#C\n");
    EXPECT_EQ(Seek_Key_Line(f.cursor, "#B", 1), 1);
    char line[16];
    Read_Line_Bounded(f.cursor, line, sizeof line);
    EXPECT_STREQ(line, "a");
    EXPECT_EQ(Seek_Key_Line(f.cursor, "#B", 0), 1);
    EXPECT_EQ(f.Rest(), "b\n#C\n");
    EXPECT_EQ(Seek_Key_Line(f.cursor, "#B", 0), 0);
    EXPECT_EQ(Seek_Key_Line(f.cursor, "#B", 1), 1);
    EXPECT_EQ(f.Rest(), "a\n#B 2\nb\n#C\n");

    EXPECT_EQ(Seek_Key_Line(f.cursor, nullptr, 1), 0);
    EXPECT_EQ(Seek_Key_Line(f.cursor, "", 1), 0);
}

// Only the first 100 characters of a key are compared.
TEST(KeyLines, SeekKeyLineComparesAtMostAHundredCharacters) {
    const std::string head(100, 'k');
    Text_Source f(std::string(99, 'k') + "\n" + head + "OTHER\nbody\n");
    EXPECT_EQ(Seek_Key_Line(f.cursor, (head + "EXTRA").c_str(), 1), 1);
    EXPECT_EQ(f.Rest(), "body\n");
}

TEST(KeyLines, SkipRestOfLineAndSkipBlanks) {
    Text_Source f("abc\r\nnext\nlast");
    EXPECT_EQ(Skip_Rest_Of_Line(f.cursor), '\n');
    EXPECT_EQ(f.Rest(), "next\nlast");
    Text_Source g("\nX");
    EXPECT_EQ(Skip_Rest_Of_Line(g.cursor), '\n');
    EXPECT_EQ(g.Rest(), "X");
    Text_Source h("abc");
    EXPECT_EQ(Skip_Rest_Of_Line(h.cursor), EOF);

    Text_Source b(" \t\r\n  x y");
    EXPECT_EQ(Skip_Blanks(b.cursor), 'x');
    EXPECT_EQ(b.Rest(), " y");
    Text_Source e(" \n\t ");
    EXPECT_EQ(Skip_Blanks(e.cursor), EOF);
}

TEST(GuillemetStrings, ReadName) {
    struct Case {
        std::string text;
        int length;
        std::string name;
        std::string rest;
    };
    const std::string letters(150, 'n');
    const Case cases[] = {
        {"   x" + Open + "abc" + Close, 0, "", Open + "abc" + Close},
        {Open + letters, 99, letters.substr(0, 99), letters.substr(100)},
        {Open + "abc", 3, "abc", ""},
        {"\r\n\t " + Open + "Nationaler Anhang" + Close + " rest", 17, "Nationaler Anhang", " rest"},
        {Open + Close + "x", 0, "", "x"},
        {Open + letters.substr(0, 99) + Close + "x", 99, letters.substr(0, 99), "x"},
        {Open + letters.substr(0, 100) + Close + "x", 99, letters.substr(0, 99), Close + "x"},
        {"", 0, "", ""},
    };
    for (const Case& c : cases) {
        Text_Source f(c.text);
        std::vector<char> name(Guillemet_Name_Size, 'Z');  // exact size: an overrun shows under ASan
        EXPECT_EQ(Read_Guillemet_String(f.cursor, name.data()), c.length) << c.text;
        EXPECT_EQ(std::string(name.data()), c.name) << c.text;
        EXPECT_EQ(f.Rest(), c.rest) << c.text;
    }
    Text_Source empty("");
    EXPECT_EQ(Read_Guillemet_String(empty.cursor, nullptr), 0);
}

TEST(GuillemetStrings, ReadText) {
    const std::string letters(300, 't');
    struct Case {
        std::string text;
        int length;
        std::string result;
        std::string rest;
    };
    const Case cases[] = {
        {Open + letters + Close, 255, letters.substr(0, 255), letters.substr(255) + Close},
        {" \n" + Open + "Zeile 1\nZeile 2" + Close + "\n", 15, "Zeile 1\nZeile 2", "\n"},
        {Open + "offen", 5, "offen", ""},
        {"  x" + Open, -1, "", Open},
        {"", -1, "", ""},
    };
    for (const Case& c : cases) {
        Text_Source f(c.text);
        std::vector<char> text(Guillemet_Text_Size, 'Z');
        EXPECT_EQ(Read_Guillemet_Text(f.cursor, text.data()), c.length) << c.text;
        EXPECT_EQ(std::string(text.data()), c.result) << c.text;
        EXPECT_EQ(f.Rest(), c.rest) << c.text;
    }
    Text_Source empty("");
    EXPECT_EQ(Read_Guillemet_Text(empty.cursor, nullptr), -1);
}

TEST(GuillemetStrings, WriteName) {
    File f(std::tmpfile());
    EXPECT_EQ(Write_Guillemet_String(f.get(), "Deutschland"), 0);
    EXPECT_EQ(Write_Guillemet_String(f.get(), nullptr), 0);
    EXPECT_EQ(Write_Guillemet_String(f.get(), ""), 0);
    EXPECT_EQ(Contents_Of(f.get()), "\xAE" "Deutschland\xAF\xAE\xAF\xAE\xAF");
    EXPECT_EQ(Write_Guillemet_String(nullptr, "x"), 1);

    // A stream that cannot be written.
    const std::string path = testing::TempDir() + "guillemet_read_only.txt";
    File(std::fopen(path.c_str(), "w"));  // creates the file empty
    File r(std::fopen(path.c_str(), "r"));
    ASSERT_TRUE(r);
    EXPECT_EQ(Write_Guillemet_String(r.get(), "x"), 1);
    EXPECT_EQ(Write_Delimited_String(r.get(), "x", '(', ')'), 1);
    std::remove(path.c_str());
}

TEST(DelimitedStrings, Read) {
    struct Case {
        const char* text;
        int size;
        char open, close;
        int result;
        const char* stored;
        const char* rest;
    };
    const Case cases[] = {
        {"  'abcdefgh' rest", 5, '\'', '\'', 4, "abcd", " rest"},
        {"'abc' x", 10, '\'', '\'', 3, "abc", " x"},
        {"\n\t(a b)z", 10, '(', ')', 3, "a b", "z"},
        {"x'abc'", 10, '\'', '\'', 0, "", "'abc'"},
        {"'abc", 10, '\'', '\'', 3, "abc", ""},
        {"'abcdefgh", 5, '\'', '\'', 4, "abcd", ""},
        {"'abc'z", 1, '\'', '\'', 0, "", "z"},
        {"''", 10, '\'', '\'', 0, "", ""},
        {"   ", 10, '\'', '\'', 0, "", ""},
    };
    for (const Case& c : cases) {
        Text_Source f(c.text);
        std::vector<char> buffer(static_cast<std::size_t>(c.size), 'Z');
        EXPECT_EQ(Read_Delimited_String(f.cursor, buffer.data(), c.size, c.open, c.close), c.result) << c.text;
        EXPECT_STREQ(buffer.data(), c.stored) << c.text;
        EXPECT_EQ(f.Rest(), c.rest) << c.text;
    }
    Text_Source f("'a'");
    char buffer[4] = "old";
    EXPECT_EQ(Read_Delimited_String(f.cursor, nullptr, 4, '\'', '\''), -1);
    EXPECT_EQ(Read_Delimited_String(f.cursor, buffer, 0, '\'', '\''), -1);
    EXPECT_STREQ(buffer, "old");
}

TEST(DelimitedStrings, Write) {
    File f(std::tmpfile());
    EXPECT_EQ(Write_Delimited_String(f.get(), "bild.bmp", '"', '"'), 0);
    EXPECT_EQ(Write_Delimited_String(f.get(), nullptr, '(', ')'), 0);
    EXPECT_EQ(Contents_Of(f.get()), "\"bild.bmp\"()");
    EXPECT_EQ(Write_Delimited_String(nullptr, "x", '(', ')'), 1);
}

TEST(BoundedLines, ReadLineBounded) {
    struct Case {
        const char* text;
        int size;
        int result;
        const char* stored;
        const char* rest;
    };
    const Case cases[] = {
        {"abcdef\nnext", 4, 4, "abc", "next"},
        {"abcdef\r\nnext", 4, 4, "abc", "next"},
        {"abc\nnext", 4, 4, "abc", "next"},
        {"abc\r\nnext", 4, 4, "abc", "next"},
        {"abc\r\nnext", 10, 4, "abc", "next"},
        {"a\rb\nnext", 10, 4, "a\rb", "next"},
        {"abcdef", 4, 4, "abc", ""},
        {"abc", 10, 4, "abc", ""},
        {"\nnext", 10, 1, "", "next"},
        {"\r\nnext", 10, 1, "", "next"},
        {"", 10, 1, "", ""},
        {"abc\nnext", 1, 1, "", "next"},
    };
    for (const Case& c : cases) {
        Text_Source f(c.text);
        std::vector<char> buffer(static_cast<std::size_t>(c.size), 'Z');
        EXPECT_EQ(Read_Line_Bounded(f.cursor, buffer.data(), c.size), c.result) << c.text;
        EXPECT_STREQ(buffer.data(), c.stored) << c.text;
        EXPECT_EQ(f.Rest(), c.rest) << c.text;
    }
    Text_Source f("abc");
    char buffer[4] = "old";
    EXPECT_EQ(Read_Line_Bounded(f.cursor, nullptr, 4), -1);
    EXPECT_EQ(Read_Line_Bounded(f.cursor, buffer, 0), -1);
    EXPECT_STREQ(buffer, "old");
}

// Read_Next_Line_Bounded reads a line as Read_Line_Bounded does, and at the end of the file nothing.
TEST(BoundedLines, ReadNextLineBoundedStopsAtTheEnd) {
    struct Case {
        const char* text;
        int size;
        std::vector<std::pair<int, std::string>> reads;  // result and buffer of each read
    };
    const Case cases[] = {
        {"", 8, {{0, ""}}},
        {"\n", 8, {{1, ""}, {0, ""}}},
        {"ab\r\ncd", 8, {{3, "ab"}, {3, "cd"}, {0, ""}}},
        {"abcdef\nx\n", 4, {{4, "abc"}, {2, "x"}, {0, ""}}},
    };
    for (const Case& c : cases) {
        Text_Source in(c.text);
        std::vector<char> buffer(static_cast<std::size_t>(c.size), 'Z');
        for (const auto& [result, text] : c.reads) {
            EXPECT_EQ(Read_Next_Line_Bounded(in.cursor, buffer.data(), c.size), result) << c.text;
            EXPECT_EQ(std::string(buffer.data()), text) << c.text;
        }
        EXPECT_TRUE(in.Rest().empty()) << c.text;
    }
    Text_Source in("x");
    char buffer[4] = "abc";
    EXPECT_EQ(Read_Next_Line_Bounded(in.cursor, buffer, 0), -1);
    EXPECT_STREQ(buffer, "abc");
}

TEST(BoundedLines, ReadLineStrippedLeavesTheRestOfALongLine) {
    struct Case {
        const char* text;
        int size;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one\r\ntwo\n\nlast", 64, {"one", "two", "", "last"}},
        {"abcdefg\nx", 4, {"abc", "def", "g", "x"}},
        {"abc\ndef\n", 4, {"abc", "def"}},
        {"abc\r\ndef\r\n", 4, {"abc", "def"}},
        {"abc\rdef\n", 4, {"abc", "\rde", "f"}},
        {"ab\r", 4, {"ab\r"}},
        {"abc\r", 4, {"abc", "\r"}},
        {"", 4, {}},
    };
    for (const Case& c : cases) {
        Text_Source f(c.text);
        std::vector<char> buffer(static_cast<std::size_t>(c.size), 'Z');
        std::vector<std::string> lines;
        while (const char* line = Read_Line_Stripped(buffer.data(), c.size, f.cursor)) {
            ASSERT_EQ(line, buffer.data());
            lines.emplace_back(line);
            ASSERT_LT(lines.size(), 10u) << c.text;
        }
        EXPECT_EQ(lines, c.lines) << c.text;
    }
    Text_Source f("abc\n");
    char buffer[4];
    EXPECT_EQ(Read_Line_Stripped(nullptr, 4, f.cursor), nullptr);
    EXPECT_EQ(Read_Line_Stripped(buffer, 0, f.cursor), nullptr);
}
