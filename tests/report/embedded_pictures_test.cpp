// Graphic head records, embedded pictures with their descriptions, and the escape tools.
#include "report/embedded_pictures.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "report/escape_tools.h"
#include "report/graphic_head_records.h"
#include "report/report_capture.h"
#include "text/cp437.h"
#include "text_source.h"

namespace {

// Bytes 0, 1, 2, ... of the length, written to a file of the folder.
std::string Picture_File(const Scratch_Dir& dir, const std::string& name, int length) {
    // Each byte equals its own index, so a file of n bytes dumps as Hex_Of(0, n); the test lengths
    // stay at or below 65. The full path is returned for passing to the writer.
    std::string bytes;
    for (int k = 0; k < length; ++k) bytes += static_cast<char>(k);
    Write_File(dir.file(name), bytes);
    return dir.file(name);
}

// Writes two lowercase hex digits per value, high digit first, so it is valid for 0 to 255; for
// example 65 gives 65 / 16 = 4 and 65 % 16 = 1, that is "41".
std::string Hex_Of(int from, int to) {
    std::string hex;
    static const char digits[] = "0123456789abcdef";
    for (int k = from; k < to; ++k) {
        hex += digits[k / 16];
        hex += digits[k % 16];
    }
    return hex;
}

// Returns 1 when fprintf wrote at least one character and 0 otherwise; for datum 7 it writes "1 0
// 0\n 7\n", which shows up right after the #SHOWGRAFIC line in the expected output.
int Two_Lines(FILE* stream, std::uintptr_t datum) {
    return std::fprintf(stream, "1 0 0\n %d\n", static_cast<int>(datum)) > 0;
}
// A callback that reports failure by returning 0 and writes nothing.
int Refuse(FILE*, std::uintptr_t) { return 0; }

}  // namespace

TEST(GraphicHeadRecords, DefaultFlagsCallbacksAndKindThree) {
    // With no format the default record is written, and the call returns 0.
    EXPECT_EQ(Report_Of([](FILE* f) { EXPECT_EQ(OLI_Write_Graphic_Head(f, nullptr), 0); }),
              "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");
    Graphic_Head_Format head = Default_Graphic_Head_Format;
    // The flag word is written as 65540, which is 0x4 plus the further-values bit; setting that
    // bit also brings in the "0 0 0 2" line that carries further[3].
    head.flags = Graphic_Head_Further_Values | 0x4;
    head.first_callback = Two_Lines;
    head.user_datum = 7;
    head.kind = 3;
    head.window[1] = 17.5;
    head.kind_3_value = 0.25;
    head.further[3] = 2;
    // Kind 3 adds the 0.25 line after the window line, and window[1] shows up as 17.5 in that
    // line. The text after 0.25 comes from OLI_Write_Zero_Line, which also returns 0.
    EXPECT_EQ(Report_Of([&](FILE* f) {
                  EXPECT_EQ(OLI_Write_Graphic_Head(f, &head), 0);
                  EXPECT_EQ(OLI_Write_Zero_Line(f), 0);
              }),
              "\n\n#SHOWGRAFIC\n1 0 0\n 7\n0 0 0\n-999 65540 3\n0 0 0 2\n0 17.5 0 5\n0.25\n0\n\n");
    // Once the second callback refuses, the head stops after the first callback's text and returns
    // -1.
    head.second_callback = Refuse;
    EXPECT_EQ(Report_Of([&](FILE* f) { EXPECT_EQ(OLI_Write_Graphic_Head(f, &head), -1); }),
              "\n\n#SHOWGRAFIC\n1 0 0\n 7\n");
    // A null stream fails with -1 even when the format is null and the defaults apply.
    EXPECT_EQ(OLI_Write_Graphic_Head(nullptr, nullptr), -1);
}

// The dump puts 64 bytes on each line: 64 bytes end with a line break before the closing brace,
// the 65th byte starts a second line, and an empty file gives "{}".
TEST(EmbeddedPictures, HexDumpsOfZeroSixtyFourAndSixtyFiveBytes) {
    Scratch_Dir dir;
    Picture_Options o = Default_Picture_Options;
    o.flags = Picture_Embedded;
    const struct {
        int length;
        std::string dump;
    } cases[] = {
        {0, "{}\n"},
        {64, "{" + Hex_Of(0, 64) + "\n}\n"},
        {65, "{" + Hex_Of(0, 64) + "\n" + Hex_Of(64, 65) + "}\n"},
    };
    for (const auto& c : cases) {
        const std::string path = Picture_File(dir, "bild" + std::to_string(c.length) + ".bmp", c.length);
        int result = -1;
        // When only the embed flag is set, the header shows flags 4096 and only the file's
        // extension in the guillemets, and the dump follows on the next line. The result starts at
        // -1, so the check below fails if the call never assigned it.
        EXPECT_EQ(Report_Of([&](FILE* f) { result = OLI_Write_Picture(f, 2.5, 1, path.c_str(), &o); }),
                  "75 4096 2.5 1 «.bmp»\n"_cp + c.dump)
            << c.length;
        EXPECT_EQ(result, 0);
    }
}

TEST(EmbeddedPictures, OptionFieldsAndTheWholePathWhenNotEmbedded) {
    // 0x0031 is written as 49. With these flags the 150 and the first two values follow the
    // position, and the unembedded path is written whole, including the dot in its directory.
    Picture_Options o = {0x0031, 150, {1.5, 2, 3, 4}};
    EXPECT_EQ(Report_Of([&](FILE* f) { EXPECT_EQ(OLI_Write_Picture(f, 1, 2, "/daten/bild.v2/pic", &o), 0); }),
              "75 49 1 2 150 1.5 2 «/daten/bild.v2/pic»\n"_cp);
    // Flag 0x0004 writes the third and fourth values instead, and null options give flags 0 and no
    // extra fields.
    o.flags = 0x0004;
    EXPECT_EQ(Report_Of([&](FILE* f) { OLI_Write_Picture(f, 1, 2, "a.png", &o); }), "75 4 1 2 3 4 «a.png»\n"_cp);
    EXPECT_EQ(Report_Of([&](FILE* f) { OLI_Write_Picture(f, 1, 2, "a.png", nullptr); }), "75 0 1 2 «a.png»\n"_cp);
}

TEST(EmbeddedPictures, OnlyARegularFileIsEmbeddedAndBadPathsAreRefused) {
    Scratch_Dir dir;
    std::filesystem::create_directories(dir.file("dir.v2"));
    std::filesystem::create_directories(dir.file("bilder.d"));
    Picture_File(dir, "dir.v2/pic", 3);
    Picture_Options o = Default_Picture_Options;
    o.flags = Picture_Embedded;
    const struct {
        std::string path;
        int result;
        std::string written;
    } cases[] = {
        {dir.file("dir.v2/pic"), 0, "75 4096 0 0 «»\n{000102}\n"_cp},   // the file name has no extension
        {dir.file("bilder.d"), -1, "75 4096 0 0 «.d»\n"_cp},            // a directory is not embedded
        {dir.file("dir.v2/missing"), -1, "75 4096 0 0 «»\n"_cp},
        {dir.file("x»y.bmp"_cp), -1, ""},                                // could not be read back: nothing
        {dir.file("x\ny.bmp"), -1, ""},
    };
    for (const auto& c : cases) {
        // The result starts at 1, which is neither outcome, so a missing assignment is caught.
        int result = 1;
        // A failed read of a directory or missing file still leaves the header line written. A
        // path holding a guillemet or a line feed fails before anything is written.
        EXPECT_EQ(Report_Of([&](FILE* f) { result = OLI_Write_Picture(f, 0, 0, c.path.c_str(), &o); }), c.written)
            << c.path;
        EXPECT_EQ(result, c.result) << c.path;
    }
    // A null stream and a null path both return -1, and a null path writes nothing.
    EXPECT_EQ(OLI_Write_Picture(nullptr, 0, 0, "a.bmp", &o), -1);
    EXPECT_EQ(Report_Of([&](FILE* f) { EXPECT_EQ(OLI_Write_Picture(f, 0, 0, nullptr, &o), -1); }), "");
}

TEST(EmbeddedPictures, PictureInfoRoundTripAndBrokenDescriptions) {
    OLI_GRAPHIC_Picture_Info info = {"foto.jpg", {640, 480, 96}, {16.9333, 12.7}};
    // The writer returns nonzero on success and prints the two values with four decimals, so 12.7
    // reads back as 12.7000.
    const std::string text = Report_Of([&](FILE* f) { EXPECT_NE(OLI_Write_Picture_Info(f, &info), 0); });
    EXPECT_EQ(text, "OLI_GRAPHIC_Picture_Info\n«foto.jpg»\n640 480\n96\n16.9333 12.7000\n"_cp);
    {
        Text_Source in(text);
        OLI_GRAPHIC_Picture_Info back{};
        EXPECT_NE(OLI_Read_Picture_Info(in.cursor, &back), 0);
        EXPECT_STREQ(back.name, "foto.jpg");
        EXPECT_EQ(back.integers[0], 640);
        EXPECT_EQ(back.integers[2], 96);
        EXPECT_DOUBLE_EQ(back.values[1], 12.7);
    }
    EXPECT_EQ(Report_Of([](FILE* f) { OLI_Write_Picture_Info(f, nullptr); }),
              "OLI_GRAPHIC_Picture_Info\n«???»\n0 0\n300\n0.0000 0.0000\n"_cp);

    const struct {
        const char* name;
        std::string text;
        const char* read_name;
        int first;
    } broken[] = {
        {"OverLongWord", std::string(100, 'O') + "LI_GRAPHIC_Picture_Info «a» 1 2 3 4 5", "???", 0},
        {"KeywordWithTail", "OLI_GRAPHIC_Picture_InfoX «a» 1 2 3 4 5", "???", 0},
        {"NoGuillemet", "OLI_GRAPHIC_Picture_Info a 1 2 3 4 5", "???", 0},
        {"ShortNumbers", "OLI_GRAPHIC_Picture_Info «a» 7", "a", 7},
        {"NotANumber", "OLI_GRAPHIC_Picture_Info «a» 7 x 3 4 5", "a", 7},
        {"NameCutTo19", "OLI_GRAPHIC_Picture_Info «" + std::string(30, 'n') + "» 1 2 3 4 5", "nnnnnnnnnnnnnnnnnnn", 1},
        {"Empty", "", "???", 0},
    };
    for (const auto& b : broken) {
        Text_Source in(To_Cp437(b.text));
        OLI_GRAPHIC_Picture_Info back = info;
        const int ok = OLI_Read_Picture_Info(in.cursor, &back);
        // Only the over-long name succeeds, because the name is cut to 19 characters and the five
        // numbers still follow it.
        EXPECT_EQ(ok != 0, std::string(b.name) == "NameCutTo19") << b.name;
        EXPECT_STREQ(back.name, b.read_name) << b.name;
        EXPECT_EQ(back.integers[0], b.first) << b.name;
    }
    OLI_GRAPHIC_Picture_Info bad = {"a»b", {0, 0, 0}, {0, 0}};
    // A name holding byte 175 is refused as a whole: the call returns 0 and nothing at all reaches
    // the stream.
    bad.name[1] = static_cast<char>(175);
    EXPECT_EQ(Report_Of([&](FILE* f) { EXPECT_EQ(OLI_Write_Picture_Info(f, &bad), 0); }), "");
}

TEST(EmbeddedPictures, QueryRunsThePictureToolAndLeavesNoTemporaryFile) {
    Scratch_Dir exec, temp;
    // TEMP points into the second folder, so leftovers() can check that the query removes its
    // temporary file on every path.
    Environment_Value temp_folder("TEMP", temp.path.c_str());
    const std::string tool = exec.file("ncvtinfo.exe");
    // The script exits 2 unless its first argument is an existing file. Otherwise it writes a
    // description in the reader's format to the file named by its second argument.
    Write_File(tool, "#!/bin/sh\n"
                     "[ -f \"$1\" ] || exit 2\n"
                     "printf 'OLI_GRAPHIC_Picture_Info\\n\\256bild\\257\\n800 600\\n72\\n28.2222 21.1667\\n' > \"$2\"\n");
    // owner_all makes the script executable for the query.
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    Write_File(exec.file("bild.bmp"), "BM");
    const auto leftovers = [&] { return std::distance(std::filesystem::directory_iterator(temp.path), {}); };

    OLI_GRAPHIC_Picture_Info info{};
    {
        Environment_Value no_exec("EXEC", nullptr);
        EXPECT_EQ(OLI_Query_Picture_Info(exec.file("bild.bmp").c_str(), &info), 0);
        EXPECT_STREQ(info.name, "???");
        EXPECT_EQ(leftovers(), 0);
    }
    Environment_Value with_exec("EXEC", exec.path.c_str());
    EXPECT_EQ(OLI_Query_Picture_Info(exec.file("bild.bmp").c_str(), &info), 1);
    EXPECT_STREQ(info.name, "bild");
    EXPECT_EQ(info.integers[1], 600);
    EXPECT_DOUBLE_EQ(info.values[0], 28.2222);
    EXPECT_EQ(leftovers(), 0);

    // The tool ends with a nonzero code: nothing read, nothing left.
    EXPECT_EQ(OLI_Query_Picture_Info(exec.file("fehlt.bmp").c_str(), &info), 0);
    EXPECT_STREQ(info.name, "???");
    EXPECT_EQ(leftovers(), 0);
    // The tool is missing.
    std::filesystem::remove(tool);
    EXPECT_EQ(OLI_Query_Picture_Info(exec.file("bild.bmp").c_str(), &info), 0);
    // A null picture path also yields 0.
    EXPECT_EQ(OLI_Query_Picture_Info(nullptr, &info), 0);
    EXPECT_EQ(leftovers(), 0);
}

TEST(EscapeTools, FormatShortFitsNinetyNineCharacters) {
    // 99 characters come back whole, while a 100-character result gives an empty string instead of
    // a cut one.
    EXPECT_EQ(std::string(OLI_Format_Short("%s", std::string(99, 'a').c_str())), std::string(99, 'a'));
    EXPECT_STREQ(OLI_Format_Short("%s", std::string(100, 'a').c_str()), "");
    EXPECT_STREQ(OLI_Format_Short("%d kN", 12), "12 kN");
}

TEST(EscapeTools, StripEscapesKeepsThePlainCharacters) {
    const struct {
        std::string text;
        int strip, convert;
        std::string result;
    } cases[] = {
        {"{╬{C 255 0 0}ok╬{C}} M╬\\Ed╬r"_cp, 1, 0, "{ok} MEd"},
        {"ab╬"_cp, 1, 0, "ab"},                               // a lone escape at the end goes alone
        {"a╬{L 0 1\nb"_cp, 1, 0, "a\nb"},                     // the line feed ends the group and stays
        {"a╬{L 0 1"_cp, 1, 0, "a"},                           // open to the end: the rest goes
        {"Größe ²«»"_cp, 0, 1, "Gr\xF6\xDF" "e \xB2\xAB\xBB"},
        {"╔═╗│░"_cp, 0, 1, "+-+\xA6_"},
        {std::string("\x0F\x14\x15\xFF", 4), 0, 1, "\xA4\xB6\xA7 "},
        {"x╬bä╬r"_cp, 1, 1, "x\xE4"},
        {"╬b"_cp, 0, 0, "╬b"_cp},
    };
    for (const auto& c : cases) {
        std::string buffer = c.text;
        // Works in place. With strip set, ╬ and the one character after it are removed, as in
        // "M╬\\Ed╬r" giving "MEd". ╬{ removes a group up to its matching brace or a line feed.
        // With convert set, each character is replaced by one single byte, as the expected strings
        // spell out.
        OLI_Strip_Escapes(buffer.data(), c.strip, c.convert);
        EXPECT_EQ(std::string(buffer.c_str()), c.result) << c.text;
    }
    // A null buffer is accepted and ignored.
    OLI_Strip_Escapes(nullptr, 1, 1);
}
