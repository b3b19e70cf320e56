// What the window says as it opens about the position's files that it cannot use as they stand: a
// report in whose place a save could write nothing (a link, a second name), and a position file that
// cannot be read. The built program runs as the host starts it, headless on a script in a scratch
// folder with the host folders and the shipped examples; its boxes are read from its trace.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host_demo_sheet.h"
#include "test_support.h"
#include "text/cp437.h"
#include "window_scripts.h"

namespace fs = std::filesystem;

namespace {

class Opening_Notes : public ::testing::Test {
  protected:
    Scratch_Dir dir;

    void SetUp() override {
        Copy_Host_And_Examples(dir);
    }

    std::vector<std::string> Host_Folders() const { return Host_Folders_Of(dir); }

    // The window on B001, headless on the script: its exit code and the boxes it showed.
    std::pair<int, std::string> Window(const std::string& script) {
        Write_File(dir.file("script.txt"), script);
        std::remove(dir.file("trace.txt").c_str());
        std::vector<std::string> environment = Host_Folders();
        environment.insert(environment.end(), {"VEK_HEADLESS=1", "VEK_SCRIPT=" + dir.file("script.txt"),
                                               "VEK_TRACE=" + dir.file("trace.txt"), "DISPLAY", "WAYLAND_DISPLAY"});
        const Program_Run run = Run_Executable(dir.path, {"B001", "0", "1", "1"}, environment);
        return {run.exit_code, Trace_Lines(Read_File(dir.file("trace.txt")), {"message"})};
    }
    Program_Run Batch() { return Run_Executable(dir.path, {"B001", "0", "1", "1", "-refresh"}, Host_Folders()); }
};

}  // namespace

// A report in whose place no save can write (a symbolic link, a second name of another file) opens
// the window read only, with the report's name and what stands there, as an input in that state
// does: a save is refused and keeps the input as it was, where it once saved the input and then
// failed at the report, leaving a pair that no batch run could mend. The batch run says what to do;
// once the name is free, the window edits again and its save writes input and report.
TEST_F(Opening_Notes, AReportThatNoSaveCanReplaceOpensTheWindowReadOnly) {
    const std::string report = dir.file("B001_01.OLI"), input = dir.file("B001_01.INP");
    const std::string example = Read_File(input);
    const struct {
        const char* what;
        std::function<void()> make;
        const char* said;
    } cases[] = {
        {"a symbolic link", [&] { fs::create_symlink("Archiv.OLI", report); }, "ein Link"},
        {"a second name of another file", [&] { fs::create_hard_link(dir.file("Archiv.OLI"), report); }, "eine Datei mit zweitem Namen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(report);
        Write_File(dir.file("Archiv.OLI"), "Bericht im Archiv\n");
        Write_File(input, example);
        c.make();
        const auto [code, boxes] = Window(Tension("50") + Save + End_Without_Save);
        EXPECT_EQ(code, 0) << boxes;
        EXPECT_TRUE(Has(boxes, std::string("message \"Position schreibgeschützt\" \"Die Position kann hier nicht gesichert werden (B001_01.OLI: ") +
                                   c.said + ").\""))
            << boxes;
        EXPECT_TRUE(Has(boxes, "message \"Sichern nicht möglich\"")) << boxes;
        EXPECT_FALSE(Has(boxes, "Der Bericht kann nicht geschrieben werden")) << boxes;
        EXPECT_EQ(Read_File(input), example) << "the input stays as it was";
        EXPECT_EQ(Read_File(dir.file("Archiv.OLI")), "Bericht im Archiv\n");
        const Program_Run batch = Batch();
        EXPECT_EQ(batch.exit_code, 2);
        EXPECT_EQ(batch.err, std::string("Der Bericht kann nicht angelegt werden: B001_01.OLI (") + c.said +
                                 "); bitte umbenennen oder entfernen, bis dahin schreibt kein Rechenlauf den Bericht\n");
    }
    fs::remove(report);
    const auto [code, boxes] = Window(Tension("50") + Save + End_Without_Save);
    EXPECT_EQ(code, 1) << boxes;
    EXPECT_FALSE(Has(boxes, "schreibgeschützt")) << boxes;
    EXPECT_TRUE(Has(From_Cp437(Read_File(report)), "F╬\\t,Ed╬r = 50.0 kN")) << "the save wrote the report beside the input";
}

// A position file (number and title) that cannot be read is said in a box as the window opens, with
// why and what follows from it, as the batch run says it on standard error; a readable or missing one
// is not.
TEST_F(Opening_Notes, AnUnreadablePositionFileIsSaidInTheWindow) {
    const std::string position = dir.file("B001_01.TXT");
    const std::string box = "message \"Positionsdatei\" \"Positionsdatei nicht lesbar: B001_01.TXT, ";
    const std::string follows = "\" \"Nummer und Titel der Position bleiben leer, im Fenster wie im Bericht.\"";
    const std::string shipped = Read_File(position);
    const struct {
        const char* what;
        std::function<void()> make;
        std::string said;   // the reason in the box; empty: no box
    } cases[] = {
        {"a folder in its place", [&] { fs::create_directory(position); }, "ein Ordner."},
        {"a line with a character that code page 437 lacks", [&] { Write_File(position, "\n1\nTräger € an Stütze\n"); },
         "Zeile 3: Zeichen \"?\" nicht darstellbar."},
        {"the shipped file", [&] { Write_File(position, shipped); }, ""},
        {"none", [] {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(position);
        c.make();
        const auto [code, boxes] = Window(End_Without_Save);
        EXPECT_EQ(code, 0);
        if (c.said.empty()) {
            EXPECT_FALSE(Has(boxes, "Positionsdatei")) << boxes;
        } else {
            EXPECT_TRUE(Has(boxes, box + c.said + follows)) << boxes;
        }
    }
}
