// Start-up as the host drives it: the built program run in a scratch folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "test_support.h"

namespace {

struct Startup : ::testing::Test {
    Scratch_Dir dir;
    std::string exec = "EXEC=" + dir.file("EXEC");
    void SetUp() override { std::filesystem::create_directories(dir.file("EXEC")); }
};

}  // namespace

// The usage text goes to standard error, as every other diagnostic; standard output stays empty.
TEST_F(Startup, FewerThanFourArgumentsPrintUsage) {
    const Program_Run run = Run_Executable(dir.path, {"B001", "0", "1"}, {exec});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("usage: ") + BASIS_EXECUTABLE + " Bauteilkennung Icon-Id File-Id Pos-Id\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("EXEC")));
}

TEST_F(Startup, WithoutExecEndsWithZeroAndWritesNothing) {
    // Not set, empty, or naming no folder: one line says which, on both roads, and nothing is written.
    Write_File(dir.file("Datei"), "");
    struct Case {
        std::string exec, err;
    };
    const Case cases[] = {
        {"EXEC", "Umgebungsvariable EXEC nicht gesetzt\n"},
        {"EXEC=", "Umgebungsvariable EXEC leer\n"},
        {"EXEC=" + dir.file("fehlt"), "Umgebungsvariable EXEC nennt keinen Ordner: " + dir.file("fehlt") + "\n"},
        {"EXEC=" + dir.file("Datei"), "Umgebungsvariable EXEC nennt keinen Ordner: " + dir.file("Datei") + "\n"},
    };
    for (const Case& c : cases)
        for (const char* road : {"-refresh", "-fenster"}) {
            SCOPED_TRACE(c.exec + " " + road);
            const Program_Run run = Run_Executable(dir.path, {"B001", "0", "1", "1", road}, {c.exec, "VEK_HEADLESS=1"});
            EXPECT_EQ(run.exit_code, 0);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, c.err);
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 2);  // EXEC and Datei
        }
}

TEST_F(Startup, RefreshTakesTheBatchRoad) {
    const Program_Run run = Run_Executable(dir.path, {"B001", "0", "1", "1", "-refresh"}, {exec});
    EXPECT_EQ(run.exit_code, 1);
}

TEST_F(Startup, OtherFifthArgumentsTakeTheWindowRoad) {
    // Headless without a script the window opens and is closed by the host at once, saving nothing.
    const std::string trace = dir.file("trace.txt");
    for (const char* fifth : {"-Refresh", "refresh", "-refreshed"}) {
        std::remove(trace.c_str());
        const Program_Run run =
            Run_Executable(dir.path, {"B001", "0", "1", "1", fifth}, {exec, "VEK_HEADLESS=1", "VEK_SCRIPT", "VEK_TRACE=" + trace});
        EXPECT_EQ(run.exit_code, 0) << fifth;
        EXPECT_NE(Read_File(trace).find("sheet define 1 0,0,1023,767 \"\"\n"), std::string::npos) << fifth;
        EXPECT_FALSE(File_Exists(dir.file("B001_01.INP"))) << fifth;
    }
    const Program_Run padded = Run_Executable(dir.path, {"B001", "0", "1", "1", "-refresh extra"}, {exec});
    EXPECT_EQ(padded.exit_code, 1);
}

TEST_F(Startup, BadFileIdsAreRefusedWithTheUsageText) {
    for (const char* id : {"", "x7", "7x", "-1", "1234567", "99999999999999999999"}) {
        const Program_Run run = Run_Executable(dir.path, {"B001", "0", id, "1", "-refresh"}, {exec});
        EXPECT_EQ(run.exit_code, 0) << id;
        EXPECT_EQ(run.out, "") << id;
        EXPECT_EQ(run.err.rfind("usage: ", 0), 0u) << id;
    }
}

TEST_F(Startup, LongComponentIdEndsTheBatchRunWithPathTooLong) {
    // The input file's name would pass the limit of 260 characters, or a name in it the file system's
    // limit of 255: it cannot be opened, and the message names the whole path, not a cut one.
    struct Case {
        std::string id, err;
    };
    const Case cases[] = {
        {std::string(300, 'B'), "Pfad zu lang (307 Zeichen, höchstens 260): " + std::string(300, 'B') + "_01.INP\n"},
        {std::string(250, 'B'), "Pfad zu lang: " + std::string(250, 'B') + "_01.INP\n"},
    };
    for (const Case& c : cases) {
        const Program_Run run = Run_Executable(dir.path, {c.id, "0", "1", "1", "-refresh"}, {exec});
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_EQ(run.err, c.err);
    }
}
