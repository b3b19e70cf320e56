// A save whose file cannot be placed keeps the old file and says why: the window's save in its box,
// in the box's own characters, the batch road's report on standard error. The faults are the
// writer's (platform/host/replacing_file.h): a full disk, a failing flush, close or rename.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/example_positions.h"
#include "platform/host/host_messages.h"
#include "platform/host/replacing_file.h"
#include "test_support.h"
#include "text/cp437.h"
#include "window_record_fixture.h"

namespace {

struct Fault_Case {
    Write_Step step;
    int error;
    const char* reason;
};
constexpr Fault_Case Fault_Cases[] = {
    {Write_Step::Write, ENOSPC, "kein Platz"},
    {Write_Step::Flush, EIO, "Schreibfehler"},
    {Write_Step::Close, EDQUOT, "kein Platz"},
    {Write_Step::Rename, EACCES, "Ordner nicht beschreibbar"},
};

class Window_Save_Failures : public Window_Record {
  protected:
    const std::string input_path = dir.file("P_01.INP");
    const std::string report_path = dir.file("P_01.OLI");

    // The example opened with an edit, so that a save that went through would change the file.
    void Open_Edited() {
        Open(Example_Input_File(Example_Positions[1]));
        Show_Tab(2);
        Connection.bolted.F_t_Ed = 12345.0;
    }
    // The box the save showed last.
    std::string Last_Box() {
        const std::vector<std::string>& boxes = Host_Message_History();
        return boxes.empty() ? std::string() : boxes.back();
    }
    std::string Save_Failure(const std::string& shown) {
        return "Fehler beim Sichern\nDie Eingabedatei kann nicht geschrieben werden:\n" + shown + "\n" +
               "Die bisherige Eingabedatei bleibt unverändert."_cp;
    }
};

}  // namespace

TEST_F(Window_Save_Failures, TheInputFileStaysAndTheBoxSaysWhy) {
    for (const Fault_Case& c : Fault_Cases) {
        SCOPED_TRACE(c.reason);
        Open_Edited();
        const std::string before = Read_File(input_path);
        Clear_Host_Message_History();
        Set_Write_Fault(c.step, c.error);
        EXPECT_EQ(Save_Input_File(0), 0);
        EXPECT_EQ(Last_Box(), Save_Failure(input_path + " (" + c.reason + ")"));
        EXPECT_EQ(Read_File(input_path), before);
    }
}

TEST_F(Window_Save_Failures, TheBatchReportStaysAndStandardErrorSaysWhy) {
    for (const Fault_Case& c : Fault_Cases) {
        SCOPED_TRACE(c.reason);
        Write_File(input_path, Example_Input_File(Example_Positions[1]));
        Write_File(report_path, "alter Bericht\n");
        Refresh_Mode = 1;
        Load_Input_File();
        Set_Write_Fault(c.step, c.error);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Compute_And_Report(1), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Schreibfehler im Bericht: " + report_path + " (" + c.reason + ")\n");
        Refresh_Mode = 0;
        EXPECT_EQ(Read_File(report_path), "alter Bericht\n");
    }
}

// What another program put in the report's place after the window opened (a link, a second name of
// another file) is no file that a save writes through: the save places the input, and its box says
// what stands in the report's place and what to do, as the batch run does; the thing stays as it was.
TEST_F(Window_Save_Failures, ALinkPutInTheReportsPlaceIsSaidWithWhatToDo) {
    const struct {
        const char* what;
        const char* link;   // ln -s or ln
        const char* said;
    } cases[] = {
        {"a symbolic link", "-s", "ein Link"},
        {"a second name", "", "eine Datei mit zweitem Namen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove(report_path.c_str());
        Open_Edited();
        Write_File(dir.file("Archiv.OLI"), "Bericht im Archiv\n");
        ASSERT_EQ(std::system(("ln " + std::string(c.link) + " '" + dir.file("Archiv.OLI") + "' '" + report_path + "'").c_str()), 0);
        Clear_Host_Message_History();
        EXPECT_EQ(Save_Input_File(0), 1);
        EXPECT_EQ(Last_Box(), "Fehler\nDer Bericht kann nicht geschrieben werden:\n" + report_path + " (" + c.said +
                                  "; bitte umbenennen oder entfernen)\nEr gibt die gesicherte Eingabe nicht wieder.");
        EXPECT_EQ(Read_File(dir.file("Archiv.OLI")), "Bericht im Archiv\n");
        EXPECT_TRUE(Has(Read_File(input_path), "12345")) << "the input is saved";
    }
}

// Another user's window that may not replace the input file says so in its box as the word reads,
// not as the bytes of its UTF-8 form drawn in code page 437.
TEST_F(Window_Save_Failures, TheRefusalReachesTheBoxInItsOwnCharacters) {
    if (geteuid() != 0) GTEST_SKIP() << "a second user needs a test that runs as root";
    Open_Edited();
    ASSERT_EQ(chmod(dir.path.c_str(), 0777), 0);
    const std::string before = Read_File(input_path);
    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        std::string box = "setuid";
        if (setgid(65534) == 0 && setuid(65534) == 0) {
            Clear_Host_Message_History();
            box = Save_Input_File(0) == 0 ? Last_Box() : "gesichert";
        }
        (void)!write(answer[1], box.data(), box.size());
        _exit(0);
    }
    close(answer[1]);
    std::string box;
    char chunk[512];
    for (ssize_t n; (n = read(answer[0], chunk, sizeof chunk)) > 0;) box.append(chunk, static_cast<std::size_t>(n));
    close(answer[0]);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(box, Save_Failure(input_path + " (schreibgeschützt)"_cp));
    EXPECT_EQ(Read_File(input_path), before);
}
