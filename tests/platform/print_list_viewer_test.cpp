// The host's viewer and printer of print lists: the PDF beside the report, xdg-open and lp.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "platform/host/host_input.h"
#include "platform/host/host_library.h"
#include "test_support.h"
#include "text/cp437.h"

namespace {

// A stand-in for a tool on PATH that writes its argument into the file "<tool>.called", then runs
// the further shell lines (an exit code, a pause). The trace is written under another name and moved
// into place, so that a test that sees the file never reads it half written.
void Write_Tool(const Scratch_Dir& dir, const std::string& tool, const std::string& then = "") {
    const std::string trace = dir.file(tool + ".called");
    Write_File(dir.file(tool),
               "#!/bin/sh\nprintf '%s' \"$1\" > '" + trace + ".part' && mv '" + trace + ".part' '" + trace + "'\n" + then);
    chmod(dir.file(tool).c_str(), 0755);
}

// The tool runs in the background: wait for its trace (up to ten seconds).
std::string Tool_Argument(const Scratch_Dir& dir, const std::string& tool) {
    for (int k = 0; k < 500 && !File_Exists(dir.file(tool + ".called")); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return File_Exists(dir.file(tool + ".called")) ? Read_File(dir.file(tool + ".called")) : "(not called)";
}

const std::string Report = "#CONTENTS\n POS. 1\n\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n";

}  // namespace

// No display, or a display without xdg-open: the PDF is written and a message gives its full path,
// also for a report named relative to the working folder.
TEST(Quick_OLI_View, WithoutAViewerSaysWhereThePdfIs) {
    const struct {
        const char* display;
        bool tool;
        bool relative;
    } cases[] = {{nullptr, true, false}, {":7", false, false}, {nullptr, false, true}};
    for (const auto& c : cases) {
        Scratch_Dir dir;
        if (c.tool) Write_Tool(dir, "xdg-open");
        const Environment_Value path("PATH", dir.path.c_str());   // no viewer of the system
        const Environment_Value display("DISPLAY", c.display);
        const Environment_Value wayland("WAYLAND_DISPLAY", nullptr);
        Write_File(dir.file("B001_01.OLI"), Report);
        const std::filesystem::path here = std::filesystem::current_path();
        std::filesystem::current_path(dir.path);
        const std::string pdf = (std::filesystem::current_path() / "B001_01.pdf").string();
        Clear_Host_Message_History();
        EXPECT_EQ(Quick_OLI_View("B001", c.relative ? "B001_01.OLI" : dir.file("B001_01.OLI").c_str()), 0);
        std::filesystem::current_path(here);
        EXPECT_TRUE(File_Exists(dir.file("B001_01.pdf")));
        ASSERT_EQ(Host_Message_History().size(), 1u);
        EXPECT_EQ(Host_Message_History()[0], "Kein Anzeigeprogramm gefunden. Die Druckliste steht als PDF in " + pdf);
        EXPECT_FALSE(File_Exists(dir.file("xdg-open.called")));
    }
}

TEST(Quick_OLI_View, WithDisplayOpensThePdf) {
    Scratch_Dir dir;
    Write_Tool(dir, "xdg-open");
    const Environment_Value path("PATH", (dir.path + ":/usr/bin:/bin").c_str());
    const Environment_Value display("DISPLAY", ":7");
    Write_File(dir.file("B001_01.OLI"), Report);
    EXPECT_EQ(Quick_OLI_View("B001", dir.file("B001_01.OLI").c_str()), 0);
    EXPECT_EQ(Tool_Argument(dir, "xdg-open"), dir.file("B001_01.pdf"));
}

TEST(Quick_OLI_View, UnreadableReportSaysSo) {
    Scratch_Dir dir;
    const Environment_Value display("DISPLAY", nullptr);
    Clear_Host_Message_History();
    EXPECT_EQ(Quick_OLI_View("B001", dir.file("B001_01.OLI").c_str()), -1);
    ASSERT_EQ(Host_Message_History().size(), 1u);
    EXPECT_EQ(Host_Message_History()[0], "Die Druckliste " + dir.file("B001_01.OLI") + " kann nicht gelesen werden.");
    EXPECT_FALSE(File_Exists(dir.file("B001_01.pdf")));
}

TEST(Quick_OLI_Print, HandsThePdfToLp) {
    Scratch_Dir dir;
    Write_Tool(dir, "lp");
    const Environment_Value path("PATH", (dir.path + ":/usr/bin:/bin").c_str());
    Write_File(dir.file("B001_01.OLI"), Report);
    Clear_Host_Message_History();
    EXPECT_EQ(Quick_OLI_Print("B001", dir.file("B001_01.OLI").c_str()), 0);
    EXPECT_EQ(Tool_Argument(dir, "lp"), dir.file("B001_01.pdf"));
    EXPECT_TRUE(Host_Message_History().empty());
}

TEST(Quick_OLI_Print, WithoutLpSaysWhereThePdfIs) {
    Scratch_Dir dir;
    const Environment_Value path("PATH", dir.path.c_str());   // a folder without lp
    Write_File(dir.file("B001_01.OLI"), Report);
    Clear_Host_Message_History();
    EXPECT_EQ(Quick_OLI_Print("B001", dir.file("B001_01.OLI").c_str()), 0);
    EXPECT_TRUE(File_Exists(dir.file("B001_01.pdf")));
    ASSERT_EQ(Host_Message_History().size(), 1u);
    EXPECT_EQ(Host_Message_History()[0],
              "Kein Drucker eingerichtet. Die Druckliste steht als PDF in "_cp + dir.file("B001_01.pdf"));
}

namespace {

// The launchers run in the background; their end is told from the waits for input. Looks until
// nothing is watched any more (up to ten seconds).
void Look_Until_Told() {
    for (int k = 0; k < 500 && Host_Watching_Processes(); ++k) {
        Host_Check_Watched_Processes();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace

// Neither call waits for its launcher: a launcher that is held until the test lets it go has not
// been waited on when the call returns. When it then fails (xdg-open without a program for PDFs, lp
// without a printer) the message comes with the PDF's full path, also for a report named relative to
// the working folder; one that ends well (a viewer closed by the user) says nothing. A launcher that
// is not there is said at once.
TEST(Quick_OLI_View, NeitherWaitsForItsLauncherAndSaysItsFailureWhenItComes) {
    const struct {
        bool print;
        const char* tool;      // nullptr: none on PATH
        const char* exit;      // the launcher's exit code once it is let go
        const char* message;   // before the path; nullptr: none
    } cases[] = {
        {false, "xdg-open", "3", "Kein Anzeigeprogramm gefunden. Die Druckliste steht als PDF in "},
        {false, "xdg-open", "0", nullptr},
        {true, "lp", "1", "Kein Drucker eingerichtet. Die Druckliste steht als PDF in "},
        {true, "lp", "0", nullptr},
        {true, nullptr, "", "Kein Drucker eingerichtet. Die Druckliste steht als PDF in "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.print ? "lp " : "xdg-open ") + c.exit);
        Scratch_Dir dir;
        const std::string go = dir.file("go");
        if (c.tool) Write_Tool(dir, c.tool, "while [ ! -e '" + go + "' ]; do sleep 0.01; done\nexit " + c.exit + "\n");
        const Environment_Value path("PATH", (dir.path + ":/usr/bin:/bin").c_str());
        const Environment_Value display("DISPLAY", ":7");
        Write_File(dir.file("B001_01.OLI"), Report);
        const std::filesystem::path here = std::filesystem::current_path();
        std::filesystem::current_path(dir.path);
        const std::string pdf = (std::filesystem::current_path() / "B001_01.pdf").string();
        Clear_Host_Message_History();
        EXPECT_EQ(c.print ? Quick_OLI_Print("B001", "B001_01.OLI") : Quick_OLI_View("B001", "B001_01.OLI"), 0);
        std::filesystem::current_path(here);
        if (c.tool) {
            EXPECT_EQ(Tool_Argument(dir, c.tool), "B001_01.pdf");
            EXPECT_TRUE(Host_Watching_Processes()) << "the call waited for its launcher";
            EXPECT_TRUE(Host_Message_History().empty());
            Write_File(go, "");
            Look_Until_Told();
            EXPECT_FALSE(Host_Watching_Processes());
        }
        if (!c.message) {
            EXPECT_TRUE(Host_Message_History().empty());
            continue;
        }
        ASSERT_EQ(Host_Message_History().size(), 1u);
        EXPECT_EQ(Host_Message_History()[0], To_Cp437(c.message) + pdf);
    }
}

// The caller's note stands below the message about the PDF, in the message said at once and in the
// one said when the launcher fails; it serves the next call only.
TEST(Quick_OLI_View, TheCallersNoteStandsBelowTheMessageOfTheNextCall) {
    Scratch_Dir dir;
    Write_Tool(dir, "xdg-open", "exit 4\n");
    const Environment_Value path("PATH", dir.path.c_str());
    const Environment_Value display("DISPLAY", ":7");
    Write_File(dir.file("B001_01.OLI"), Report);
    const std::string where = "Die Druckliste steht als PDF in " + dir.file("B001_01.pdf");
    Clear_Host_Message_History();
    Set_Report_Path_Note("Sie ist vorläufig.\nZweite Zeile."_cp);
    EXPECT_EQ(Quick_OLI_Print("B001", dir.file("B001_01.OLI").c_str()), 0);
    Set_Report_Path_Note("Sie ist vorläufig."_cp);
    EXPECT_EQ(Quick_OLI_View("B001", dir.file("B001_01.OLI").c_str()), 0);
    Look_Until_Told();
    EXPECT_EQ(Quick_OLI_View("B001", dir.file("B001_01.OLI").c_str()), 0);
    Look_Until_Told();
    ASSERT_EQ(Host_Message_History().size(), 3u);
    EXPECT_EQ(Host_Message_History()[0], "Kein Drucker eingerichtet. " + where + "\nSie ist vorläufig.\nZweite Zeile."_cp);
    EXPECT_EQ(Host_Message_History()[1], "Kein Anzeigeprogramm gefunden. " + where + "\nSie ist vorläufig."_cp);
    EXPECT_EQ(Host_Message_History()[2], "Kein Anzeigeprogramm gefunden. " + where);
}
