#include "common/base_path.h"
#include "common/text_cursor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "test_support.h"
#include "text_source.h"

TEST(Base_Path, KeepsAtMost260CharactersAndFindsTheDirectory) {
    const std::string id261(261, 'a');
    EXPECT_EQ(std::string(Set_Base_Path(id261.c_str())), std::string(260, 'a'));

    struct Case { const char* id; const char* directory; };
    const Case cases[] = {
        {"D:abc", "D:"},
        {"D:\\pos\\B1", "D:\\pos"},
        {"/work/pos/B1", "/work/pos"},
        {"pos/sub\\B1", "pos/sub"},
    };
    for (const Case& c : cases) {
        Set_Base_Path(c.id);
        EXPECT_STREQ(Get_Base_Directory(), c.directory) << c.id;
    }
    Set_Base_Path("B1");
    EXPECT_EQ(std::string(Get_Base_Directory()), std::filesystem::current_path().string());
    EXPECT_STREQ(Set_Base_Path(nullptr), "");
}

TEST(Base_Path, JoinedNamesOver260AreRefused) {
    const std::string base(255, 'b');
    Set_Base_Path(base.c_str());
    EXPECT_EQ(Get_Base_File_Name("_01.INP"), nullptr);        // 262 characters
    ASSERT_NE(Get_Base_File_Name("_01.I"), nullptr);          // exactly 260
    EXPECT_EQ(std::string(Get_Base_File_Name("_01.I")), base + "_01.I");
    EXPECT_EQ(Open_Base_File("_01.INP", "r"), nullptr);
    EXPECT_EQ(Base_File_Exists("_01.INP"), 0);
    EXPECT_EQ(Remove_Base_File("_01.INP"), 1);
    EXPECT_EQ(Rename_Base_File("_01.I", "_01.INP"), 0);
    EXPECT_EQ(Copy_Base_File("_01.I", "_01.INP", 1), 0);
    EXPECT_EQ(Remove_Base_Files_Matching("_0*.INPX"), -1);
}

TEST(Base_Path, BuildIntoCallersBufferNeverOverruns) {
    Set_Base_Path("abcdefg");
    char buffer[10];
    EXPECT_EQ(Build_Base_File_Name(buffer, "xyz", sizeof buffer), nullptr);  // 10 characters
    EXPECT_STREQ(buffer, "abcdefgxy");
    EXPECT_EQ(Build_Base_File_Name(buffer, "xy", sizeof buffer), buffer);    // 9 characters
    EXPECT_STREQ(buffer, "abcdefgxy");
    EXPECT_EQ(Build_Base_File_Name(nullptr, "x", 10), nullptr);
}

TEST(Base_Path, FileOperationsOnJoinedNames) {
    Scratch_Dir dir;
    Set_Base_Path(dir.file("B001").c_str());
    FILE* f = Open_Base_File("_01.INP", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("1\n", f);
    std::fclose(f);
    EXPECT_EQ(Base_File_Exists("_01.INP"), 1);
    EXPECT_EQ(Copy_Base_File("_01.INP", "_02.INP", 1), 1);
    EXPECT_EQ(Rename_Base_File("_02.INP", "_03.INP"), 1);
    EXPECT_EQ(Read_File(dir.file("B001_03.INP")), "1\n");
    Write_File(dir.file("B001_01.BAK"), "x");
    EXPECT_EQ(Remove_Base_Files_Matching("_0?.INP"), 2);
    EXPECT_EQ(Base_File_Exists("_01.INP"), 0);
    EXPECT_EQ(Base_File_Exists("_01.BAK"), 1);
    EXPECT_EQ(Remove_Base_File("_01.BAK"), 0);
    EXPECT_EQ(Remove_Base_File("_01.BAK"), 1);
    EXPECT_EQ(Remove_Base_Files_Matching("_*.XYZ"), 0);
}

TEST(Position_File, ThreeLineAndOneLineForms) {
    Scratch_Dir dir;
    struct Case { const char* content; int result; const char* number; const char* title; };
    const std::string long_title(60, 'T');
    const std::string with_long = "7\n12a\n" + long_title + "\n";
    const std::string cut_title = long_title.substr(0, 50);
    const Case cases[] = {
        {"7\n12a\nHalle Nord\n", 0, "12a", "Halle Nord"},
        {"7\r\n12a\r\nHalle Nord\r\n", 0, "12a", "Halle Nord"},
        {"12a:Halle Nord\n", 0, "12a", "Halle Nord"},
        {"12a:Halle Nord", 0, "12a", "Halle Nord"},
        {"7\n1234567890\nHalle Nord\n", 0, "123456", "Halle Nord"},
        {with_long.c_str(), 0, "12a", cut_title.c_str()},
        {"7\n12a\n", 1, "12a", ""},
        {"12a\n", 0, "12a", ""},
        {"1234567:Titel", 0, "123456", "Titel"},
        {"", 1, "", ""},
    };
    for (const Case& c : cases) {
        Write_File(dir.file("B001_01.TXT"), c.content);
        EXPECT_EQ(Read_Position_Info(dir.file("B001_01.TXT").c_str()), c.result) << c.content;
        EXPECT_STREQ(Position_Info.number, c.number) << c.content;
        EXPECT_STREQ(Position_Info.title, c.title) << c.content;
    }
    EXPECT_EQ(Read_Position_Info(dir.file("missing.TXT").c_str()), 1);
    EXPECT_STREQ(Position_Info.number, "");
}

// A number or title that the host wrote in UTF-8 is taken in code page 437 (and cut to its length
// there); a line with a character that CP437 lacks refuses the file with that line, and the position
// stays empty. A file beyond the size limit is refused with the reason.
TEST(Position_File, Utf8LinesTakenOrRefusedWithTheirLine) {
    Scratch_Dir dir;
    const std::string path = dir.file("B001_01.TXT");
    struct Case {
        std::string content;
        int result;
        std::string number, title, refusal;
    };
    std::string long_title;   // 60 × "ü": 120 bytes in UTF-8, 50 characters once cut
    for (int k = 0; k < 60; ++k) long_title += "ü";
    const Case cases[] = {
        {"7\n12ä\nStütze Achse 3\n", 0, "12\x84", "St\x81tze Achse 3", ""},
        {"12ä:Stütze\n", 0, "12\x84", "St\x81tze", ""},
        {"7\n12a\n" + long_title + "\n", 0, "12a", std::string(50, '\x81'), ""},
        // CP437 as the host writes it stays as it is.
        {"7\n12a\nSt\x81tze\n", 0, "12a", "St\x81tze", ""},
        {"7\n12a\nTräger → Stütze\n", 2, "", "", "Zeile 3: Zeichen \"→\" nicht darstellbar"},
        {"7\n12€\nStütze\n", 2, "", "", "Zeile 2: Zeichen \"€\" nicht darstellbar"},
        {"12:Kosten in €\n", 2, "", "", "Zeile 1: Zeichen \"€\" nicht darstellbar"},
        // A C1 control (U+009B, a terminal's CSI) is named by its bytes, never written as it is.
        {"7\n12\xC2\x9B" "2J\nStütze\n", 2, "", "", "Zeile 2: Zeichen \"\\xC2\\x9B\" nicht darstellbar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        Write_File(path, c.content);
        std::string refusal = "vorher";
        EXPECT_EQ(Read_Position_Info(path.c_str(), &refusal), c.result);
        EXPECT_STREQ(Position_Info.number, c.number.c_str());
        EXPECT_STREQ(Position_Info.title, c.title.c_str());
        EXPECT_EQ(refusal, c.refusal);
    }
    std::string large = "12a:Halle\n";
    large.resize(Text_File_Limit + 1, ' ');
    Write_File(path, large);
    std::string refusal;
    EXPECT_EQ(Read_Position_Info(path.c_str(), &refusal), 2);
    EXPECT_EQ(refusal, "größer als 16 MB");
    EXPECT_STREQ(Position_Info.number, "");
}

TEST(Position_File, ThereButNoRegularFileIsUnreadable) {
    // What stands at a path to be read: only a missing file (and no link to one) is a new position's.
    // A folder, a pipe or a device is named as every reader names it.
    Scratch_Dir dir;
    const std::string path = dir.file("B001_01.TXT");
    struct Case {
        const char* name;
        void (*make)(const std::string& path, const Scratch_Dir& dir);
        Read_Path_State state;
        int result;   // of Read_Position_Info
        const char* kind;
    };
    const Case cases[] = {
        {"missing", [](const std::string&, const Scratch_Dir&) {}, Path_Missing, 1, ""},
        {"regular file", [](const std::string& p, const Scratch_Dir&) { Write_File(p, "12a:Halle\n"); },
         Path_Regular_File, 0, ""},
        {"link to a file", [](const std::string& p, const Scratch_Dir& d) {
             Write_File(d.file("Ziel.TXT"), "12a:Halle\n");
             std::filesystem::create_symlink(d.file("Ziel.TXT"), p);
         }, Path_Regular_File, 0, ""},
        {"link that leads nowhere", [](const std::string& p, const Scratch_Dir& d) {
             std::filesystem::create_symlink(d.file("Netz/B001_01.TXT"), p);
         }, Path_Unreadable, 2, ""},
        {"loop of links", [](const std::string& p, const Scratch_Dir&) { std::filesystem::create_symlink(p, p); },
         Path_Unreadable, 2, ""},
        {"folder", [](const std::string& p, const Scratch_Dir&) { std::filesystem::create_directory(p); },
         Path_Unreadable, 2, "ein Ordner"},
        {"pipe", [](const std::string& p, const Scratch_Dir&) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
         Path_Unreadable, 2, "eine Pipe"},
        {"device", [](const std::string& p, const Scratch_Dir&) { std::filesystem::create_symlink("/dev/zero", p); },
         Path_Unreadable, 2, "ein Gerät"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(path);
        std::filesystem::remove(dir.file("Ziel.TXT"));
        c.make(path, dir);
        std::string kind = "alt", refusal = "alt";
        EXPECT_EQ(Examine_Read_Path(path.c_str(), &kind), c.state);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(Read_Position_Info(path.c_str(), &refusal), c.result);
        EXPECT_EQ(refusal, c.kind);
        EXPECT_STREQ(Position_Info.number, c.result == 0 ? "12a" : "");
    }
}

TEST(Temp_Files, FiveSlotsAtMost) {
    Scratch_Dir dir;
    setenv("TEMP", dir.path.c_str(), 1);
    FILE* open[5];
    for (FILE*& f : open) {
        f = Open_Temp_File("w+");
        ASSERT_NE(f, nullptr);
    }
    EXPECT_EQ(Open_Temp_File("w+"), nullptr);
    FILE* other = std::tmpfile();
    EXPECT_EQ(Close_Temp_File(other), 0);
    std::fclose(other);
    for (FILE* f : open) EXPECT_EQ(Close_Temp_File(f), 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path));
    char name[261];
    ASSERT_EQ(Make_Temp_File_Name(name), name);
    EXPECT_EQ(std::string(name).rfind(dir.path + "/VEK", 0), 0u);
}

TEST(Number_Lists, OneLineAndAcrossLines) {
    {
        Text_Source in("3 x 5\n0x1F 017 9\n");
        int v[3] = {9, 9, 9};
        EXPECT_EQ(Read_Int_Line(in.cursor, v, 3), 1);
        EXPECT_EQ(v[0], 3);
        EXPECT_EQ(v[1], 0);
        EXPECT_EQ(v[2], 0);
        EXPECT_EQ(Read_Int_Line(in.cursor, v, 3), 1);
        EXPECT_EQ(v[0], 31);
        EXPECT_EQ(v[1], 15);
        EXPECT_EQ(v[2], 9);
        EXPECT_EQ(Read_Int_Line(in.cursor, v, 3), 0);
        EXPECT_EQ(v[0], 0);
    }
    {
        Text_Source in("1.5kN 2e3\r\n");
        double v[3];
        EXPECT_EQ(Read_Double_Line(in.cursor, v, 3), 1);
        EXPECT_DOUBLE_EQ(v[0], 1.5);
        EXPECT_DOUBLE_EQ(v[1], 2000.0);
        EXPECT_DOUBLE_EQ(v[2], 0.0);
    }
    {
        Text_Source in("1 2\n3\nx 4");
        double v[5];
        EXPECT_EQ(Read_Double_Values(in.cursor, v, 5), 3);
        EXPECT_DOUBLE_EQ(v[2], 3.0);
        EXPECT_DOUBLE_EQ(v[3], 0.0);
        EXPECT_EQ(Read_Int_Values(in.cursor, nullptr, 2), 0);
    }
}

TEST(Number_Lists, WordsThatAreNotFiniteNumbersEndTheList) {
    for (const char* word : {"nan", "inf", "-inf", "1e999"}) {
        SCOPED_TRACE(word);
        Text_Source line(std::string("1.5 ") + word + " 3\n");
        double v[3] = {9, 9, 9};
        EXPECT_EQ(Read_Double_Line(line.cursor, v, 3), 1);
        EXPECT_DOUBLE_EQ(v[0], 1.5);
        EXPECT_DOUBLE_EQ(v[1], 0.0);
        EXPECT_DOUBLE_EQ(v[2], 0.0);

        Text_Source lines(std::string("1.5\n") + word + "\n3");
        EXPECT_EQ(Read_Double_Values(lines.cursor, v, 3), 1);
        EXPECT_DOUBLE_EQ(v[1], 0.0);
    }
}
