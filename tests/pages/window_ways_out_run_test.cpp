// How the window ends and what it leaves on disk: the exit code of every way out, the PDF whose
// path a message gives, a second window on a position that one window edits, and the viewer started
// without waiting for it. The built program runs as the host starts it, headless on a script in a
// scratch folder with the host folders and the shipped examples; where real time or a second
// process matters, in a window of its own on a virtual X display (Xvfb).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/connection_record.h"
#include "app/position_mark.h"
#include "app/startup.h"
#include "forked_program.h"
#include "pages/main_window.h"
#include "platform/host/replacing_file.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text_source.h"
#include "window_scripts.h"

namespace fs = std::filesystem;

namespace {

struct Window_Run {
    Program_Run run;
    std::string trace;
};

class Window_Ways_Out : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    std::string example;

    void SetUp() override {
        Copy_Host_And_Examples(dir);
        example = Input();
    }

    std::vector<std::string> Host_Folders() const { return Host_Folders_Of(dir); }

    // The window on B001, headless on the script, without a display or a printer.
    Window_Run Run(const std::string& script) {
        Write_File(dir.file("script.txt"), script);
        std::remove(dir.file("trace.txt").c_str());
        fs::create_directories(dir.file("tools"));
        std::vector<std::string> environment = Host_Folders();
        environment.insert(environment.end(), {"VEK_HEADLESS=1", "VEK_SCRIPT=" + dir.file("script.txt"),
                                               "VEK_TRACE=" + dir.file("trace.txt"), "DISPLAY", "WAYLAND_DISPLAY",
                                               "PATH=" + dir.file("tools")});
        Window_Run w;
        w.run = Run_Executable(dir.path, {"B001", "0", "1", "1"}, environment);
        w.trace = Read_File(dir.file("trace.txt"));
        return w;
    }
    Program_Run Batch() {
        return Run_Executable(dir.path, {"B001", "0", "1", "1", "-refresh"}, Host_Folders());
    }

    std::string Input() { return Read_File(dir.file("B001_01.INP")); }
    std::string Report() {
        const std::string path = dir.file("B001_01.OLI");
        return File_Exists(path) ? From_Cp437(Read_File(path)) : std::string();
    }
    // F_t,Ed stored in the input file, in N.
    double Stored_Tension() {
        Text_Source in(Input());
        static Connection_Record R{};
        EXPECT_EQ(Read_Input_File(in.cursor, &R), 0);
        return R.bolted.F_t_Ed;
    }
};

}  // namespace

// Every way out of the window ends with the code of the state it leaves: 1 when the input file holds
// data saved in this window (the host then takes them), 0 when nothing was saved; the close box and
// "Ende" agree. The report on disk follows the saved input; edits after the last save are dropped.
TEST_F(Window_Ways_Out, EveryWayOutEndsWithTheCodeOfTheStateItLeaves) {
    const struct {
        const char* what;
        std::string script;
        int exit_code;
        const char* saved_kN;   // F_t,Ed in the input file and the report; nullptr: the example as shipped, no report
        bool by_host;           // the host's close ended the process (its own trace line)
    } cases[] = {
        {"the close box without a save", Tension("50") + Close_Box, 0, nullptr, true},
        {"the close box after a save", Tension("50") + Save + Close_Box, 1, "50.0", true},
        {"the close box after a save and a later edit", Tension("50") + Save + Tension("70") + Close_Box, 1, "50.0", true},
        {"the end of the host's input after a save", Tension("50") + Save, 1, "50.0", true},
        {"the close box refused, then ended without saving", Tension("50") + "answer no\nclose\n" + End_Without_Save, 0, nullptr, false},
        {"Ende broken off, then the close box after a save", Tension("50") + Save + Click(End_Icon) + Click(End_Break) + Close_Box, 1,
         "50.0", true},
        {"speichern und beenden", Tension("50") + End_With_Save, 1, "50.0", false},
        {"speichern und beenden after a save and a later edit", Tension("50") + Save + Tension("70") + End_With_Save, 1, "70.0", false},
        {"beenden ohne zu speichern", Tension("50") + End_Without_Save, 0, nullptr, false},
        {"beenden ohne zu speichern after a save and a later edit", Tension("50") + Save + Tension("70") + End_Without_Save, 1,
         "50.0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(dir.file("B001_01.INP"), example);
        std::remove(dir.file("B001_01.OLI").c_str());
        const Window_Run w = Run(c.script);
        EXPECT_EQ(w.run.exit_code, c.exit_code) << w.run.err;
        EXPECT_EQ(Has(w.trace, "process end " + std::to_string(c.exit_code) + "\n"), c.by_host) << Trace_Lines(w.trace, {"close", "process"});
        if (!c.saved_kN) {
            EXPECT_EQ(Input(), example);
            EXPECT_FALSE(File_Exists(dir.file("B001_01.OLI")));
            continue;
        }
        EXPECT_DOUBLE_EQ(Stored_Tension(), std::stod(c.saved_kN) * 1000.0);
        EXPECT_TRUE(Has(Report(), Tension_Line(c.saved_kN))) << "the report follows the saved input";
    }
}

// The PDF of a report of unsaved edits is removed when the window ends: a message that gives its
// path says so, and how a lasting one is made. The PDF of the saved input, whose path the message
// gives without that note, is still there after the window ended, as long as the saved input is
// what it shows.
TEST_F(Window_Ways_Out, APdfThatAMessageNamesIsThereAfterwardsOrSaidToBeTemporary) {
    const std::string folder = fs::canonical(dir.path).string();
    const std::string temporary = "\" \"Sie ist eine vorläufige Druckliste der ungesicherten Eingabe und wird beim Beenden gelöscht.\" "
                                  "\"Für eine bleibende Druckliste erst \"sichern\", dann \"";
    const Window_Run w = Run(Tension("50") + Click(Preview_Icon) + Click(Print_Icon) + Save + Click(Print_Icon) + End_With_Save);
    EXPECT_EQ(w.run.exit_code, 1) << w.run.err;
    EXPECT_EQ(Trace_Lines(w.trace, {"message", "note"}),
              "message \"Hinweis\" \"Kein Anzeigeprogramm gefunden. Die Druckliste steht als PDF in " + folder + "/B001_01.ungesichert.pdf" +
                  temporary + "Vorschau\".\"\n"
                  "message \"Hinweis\" \"Kein Drucker eingerichtet. Die Druckliste steht als PDF in " + folder + "/B001_01.ungesichert.pdf" +
                  temporary + "drucken\".\"\n"
                  "note \"Der aktuelle Datenzustand wurde gesichert.\"\n"
                  "message \"Hinweis\" \"Kein Drucker eingerichtet. Die Druckliste steht als PDF in " + folder + "/B001_01.pdf\"\n");
    EXPECT_TRUE(Files_Named(dir.path, "ungesichert").empty());
    EXPECT_TRUE(File_Exists(dir.file("B001_01.pdf"))) << "the PDF of the saved input lasts";
    EXPECT_TRUE(Has(Report(), Tension_Line("50.0")));

    // The same with the close box; and a save of other data removes the PDF, which would contradict
    // the saved input.
    Write_File(dir.file("B001_01.INP"), example);
    for (const char* f : {"B001_01.OLI", "B001_01.pdf"}) std::remove(dir.file(f).c_str());
    EXPECT_EQ(Run(Tension("50") + Save + Click(Print_Icon) + Close_Box).run.exit_code, 1);
    EXPECT_TRUE(File_Exists(dir.file("B001_01.pdf")));
    EXPECT_EQ(Run(Tension("60") + End_With_Save).run.exit_code, 1);
    EXPECT_FALSE(File_Exists(dir.file("B001_01.pdf")));
    EXPECT_TRUE(Has(Report(), Tension_Line("60.0")));
}

// While another process holds the position's mark, the window says so, with that process and its
// host, and shows the position read only: no save writes the input file ("sichern" and "speichern
// und beenden" say why), a preview goes to a report of its own that the window removes, and every
// way out ends with 0. The batch road is not held up by the open window.
TEST_F(Window_Ways_Out, ASecondWindowOnThePositionShowsItReadOnly) {
    const std::string folder = fs::canonical(dir.path).string();
    const Held_Mark mark(dir.file("B001_01.LCK"), "4711 rechner\n");
    const Window_Run w = Run(Tension("50") + Save + Click(Preview_Icon) + Click(End_Icon) + Click(End_Saving) + Click(End_Ok) +
                             End_Without_Save);
    EXPECT_EQ(w.run.exit_code, 0) << w.run.err;
    EXPECT_TRUE(Has(w.trace, "title \"Position 1: Anschluss Träger an Stütze (schreibgeschützt)\"\n")) << Trace_Lines(w.trace, {"title"});
    // The page says it too, in red under the annex's name beside the annex button.
    EXPECT_TRUE(Has(w.trace, " 540 45 4096 255,0,0 \"schreibgeschützt\"\n")) << Trace_Lines(w.trace, {"text"});
    const std::string refused = "message \"Sichern nicht möglich\" \"Die Position ist bereits in einem anderen Fenster geöffnet (Prozess "
                                "4711 auf rechner).\" \"Dieses Fenster zeigt sie nur zum Ansehen; die Eingabedatei bleibt unverändert.\"\n";
    const std::string messages = Trace_Lines(w.trace, {"message"});
    const std::size_t preview = messages.find("Die Druckliste steht als PDF in " + folder + "/B001_01.ungesichert-");
    ASSERT_NE(preview, std::string::npos) << messages;
    const std::size_t preview_end = messages.find('\n', preview) + 1;
    EXPECT_EQ(messages.substr(0, messages.rfind('\n', preview) + 1),
              "message \"Position schreibgeschützt\" \"Die Position ist bereits in einem anderen Fenster geöffnet (Prozess 4711 auf "
              "rechner).\" \"Sie wird hier nur zum Ansehen gezeigt: Änderungen können nicht gesichert werden.\"\n" + refused);
    EXPECT_TRUE(Has(messages.substr(preview, preview_end - preview),
                    ".pdf\" \"Sie ist eine vorläufige Druckliste der ungesicherten Eingabe und wird beim Beenden gelöscht.\" \"Die "
                    "bleibende Druckliste schreibt das Fenster, in dem die Position bearbeitet wird.\"\n"))
        << messages;
    EXPECT_EQ(messages.substr(preview_end), refused);
    EXPECT_EQ(Input(), example);
    EXPECT_FALSE(File_Exists(dir.file("B001_01.OLI")));
    EXPECT_TRUE(Files_Named(dir.path, "ungesichert").empty());
    EXPECT_EQ(Read_File(dir.file("B001_01.LCK")), "4711 rechner\n") << "the other window's mark stays as it is";

    const Program_Run batch = Batch();
    EXPECT_EQ(batch.exit_code, 1) << batch.err;
    EXPECT_TRUE(Has(Report(), "Bemessungswert der einwirkenden Zugkraft je Schraube"));
}

// A window that cannot save offers ending without saving in its end dialog: Enter there ends the work
// with 0, and no box answers that nothing can be saved.
TEST_F(Window_Ways_Out, AReadOnlyWindowsEndDialogOffersEndingWithoutSaving) {
    const Held_Mark mark(dir.file("B001_01.LCK"), "4711 rechner\n");
    const Window_Run w = Run(Tension("50") + "key Ctrl+Q\nkey Enter\nmark beendet\n");
    EXPECT_EQ(w.run.exit_code, 0) << w.run.err;
    EXPECT_FALSE(Has(w.trace, "Sichern nicht möglich")) << Trace_Lines(w.trace, {"message"});
    EXPECT_FALSE(Has(w.trace, "mark beendet")) << "the window stayed open";
    EXPECT_EQ(Input(), example);
}

// A mark that no process holds (its window was killed) does not lock the position: the next window
// edits and saves, and removes the mark when it ends.
TEST_F(Window_Ways_Out, AMarkLeftByAKilledWindowDoesNotLockThePosition) {
    Write_File(dir.file("B001_01.LCK"), "4711 rechner\n");
    const Window_Run w = Run(Tension("50") + End_With_Save);
    EXPECT_EQ(w.run.exit_code, 1) << w.run.err;
    EXPECT_FALSE(Has(w.trace, "schreibgeschützt"));
    EXPECT_DOUBLE_EQ(Stored_Tension(), 50000.0);
    EXPECT_FALSE(File_Exists(dir.file("B001_01.LCK")));
}

namespace {

// Two windows on one position as two real processes: the first in a real window on the virtual
// display, waiting for a person; the second, headless, on script2.txt while the first is open; a
// batch run beside them; then the first killed, and a third window on script4.txt. Exit codes go to
// exitN.txt, the first window's process id to pid1.txt, what its mark file held to mark1.txt.
constexpr const char* Two_Windows_Driver = R"SH(#!/bin/bash
set -uf
VEK_TRACE=trace1.txt "$PROGRAM" B001 0 1 1 >out1.txt 2>err1.txt </dev/null &
pid=$!
echo $pid > pid1.txt
# Wall-clock time that a loaded two-core machine meets.
end=$((SECONDS + ${STEP_SECONDS:-240}))
until grep -q "^sheet define 1 " trace1.txt 2>/dev/null; do
  kill -0 $pid 2>/dev/null || { echo "the first window ended before its sheet was defined" > driver.txt; exit 1; }
  [ "$SECONDS" -lt "$end" ] || { echo "the first window's sheet not defined within ${STEP_SECONDS:-240} s" > driver.txt; kill -9 $pid; exit 1; }
  sleep 0.05
done
VEK_HEADLESS=1 VEK_SCRIPT=script2.txt VEK_TRACE=trace2.txt "$PROGRAM" B001 0 1 1 >out2.txt 2>err2.txt </dev/null
echo $? > exit2.txt
"$PROGRAM" B001 0 1 1 -refresh >out3.txt 2>err3.txt </dev/null
echo $? > exit3.txt
cp B001_01.LCK mark1.txt
kill -9 $pid
wait $pid
VEK_HEADLESS=1 VEK_SCRIPT=script4.txt VEK_TRACE=trace4.txt "$PROGRAM" B001 0 1 1 >out4.txt 2>err4.txt </dev/null
echo $? > exit4.txt
)SH";

}  // namespace

// The first window holds the position; a second one started meanwhile names the first one's process
// and host and saves nothing, a batch run completes beside them, and once the first window was
// killed the next one edits and saves.
TEST_F(Window_Ways_Out, TwoRealWindowsOnOnePositionAndAKilledOneUnderXvfb) {
    const Virtual_Display display("1280x1024x24");
    if (!display.started()) GTEST_SKIP() << display.failure;
    Write_File(dir.file("driver.sh"), Two_Windows_Driver);
    Write_File(dir.file("script2.txt"), Tension("50") + Save + End_Without_Save);
    Write_File(dir.file("script4.txt"), Tension("50") + End_With_Save);
    std::vector<std::string> environment = Host_Folders();
    environment.insert(environment.end(), {"PROGRAM=" + std::string(BASIS_EXECUTABLE), "VEK_HEADLESS", "VEK_SCRIPT",
                                           "SDL_VIDEODRIVER=x11", "ASAN_OPTIONS=detect_leaks=0"});
    for (const std::string& e : display.Environment()) environment.push_back(e);
    const Program_Run run = Run_Program_File("bash", dir.path, {"driver.sh"}, environment);
    ASSERT_FALSE(File_Exists(dir.file("driver.txt"))) << Read_File(dir.file("driver.txt")) << Read_File(dir.file("err1.txt"));

    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    const std::string pid = std::to_string(std::stol(Read_File(dir.file("pid1.txt"))));
    EXPECT_EQ(Read_File(dir.file("mark1.txt")), pid + " " + host + "\n");

    const std::string second = Read_File(dir.file("trace2.txt"));
    EXPECT_EQ(Read_File(dir.file("exit2.txt")), "0\n") << Read_File(dir.file("err2.txt"));
    EXPECT_TRUE(Has(second, "message \"Position schreibgeschützt\" \"Die Position ist bereits in einem anderen Fenster geöffnet (Prozess " +
                                pid + " auf " + host + ").\""))
        << Trace_Lines(second, {"message"});
    EXPECT_TRUE(Has(second, "message \"Sichern nicht möglich\"")) << Trace_Lines(second, {"message"});
    EXPECT_EQ(Read_File(dir.file("exit3.txt")), "1\n") << Read_File(dir.file("err3.txt"));

    EXPECT_EQ(Read_File(dir.file("exit4.txt")), "1\n") << Read_File(dir.file("err4.txt"));
    EXPECT_FALSE(Has(Read_File(dir.file("trace4.txt")), "schreibgeschützt"));
    EXPECT_DOUBLE_EQ(Stored_Tension(), 50000.0);
    EXPECT_TRUE(Has(Report(), Tension_Line("50.0")));
    EXPECT_FALSE(File_Exists(dir.file("B001_01.LCK")));
}

// "Vorschau" starts the viewer without waiting for it: the viewer here is held until the window has
// gone on (its screen dumped after the click), then fails; its failure is said while the window waits
// for the next input, in real time.
TEST_F(Window_Ways_Out, ThePreviewDoesNotWaitForTheViewerAndSaysItsFailureWhenItComesUnderXvfb) {
    const Virtual_Display display("1280x1024x24");
    if (!display.started()) GTEST_SKIP() << display.failure;
    const std::string shown = dir.file("shown.png");
    Write_File(dir.file("tools/xdg-open"), "#!/bin/sh\nwhile [ ! -e '" + shown + "' ]; do sleep 0.02; done\nexit 4\n");
    chmod(dir.file("tools/xdg-open").c_str(), 0755);
    // The window waits long enough for a loaded two-core machine to start and end the viewer.
    Write_File(dir.file("script.txt"), Click(Preview_Icon) + "dump " + shown + "\nwait 20000\nmark nachher\n" + End_Without_Save);
    std::vector<std::string> environment = Host_Folders();
    environment.insert(environment.end(), {"VEK_SCRIPT=" + dir.file("script.txt"), "VEK_TRACE=" + dir.file("trace.txt"),
                                           "VEK_HEADLESS", "SDL_VIDEODRIVER=x11", "ASAN_OPTIONS=detect_leaks=0",
                                           "PATH=" + dir.file("tools") + ":/usr/bin:/bin"});
    for (const std::string& e : display.Environment()) environment.push_back(e);
    const Program_Run run = Run_Executable(dir.path, {"B001", "0", "1", "1"}, environment);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(Trace_Lines(Read_File(dir.file("trace.txt")), {"dump", "message", "mark"}),
              "dump \"" + shown + "\"\n"
              "message \"Hinweis\" \"Kein Anzeigeprogramm gefunden. Die Druckliste steht als PDF in " + fs::canonical(dir.path).string() +
                  "/B001_01.pdf\"\n"
                  "mark nachher\n")
        << "the viewer's failure was to be said within the 20 s the window waited after it went on";
}

namespace {

// The program run in a process forked from this test, in the scratch folder with the host folders:
// the batch road, or the window road with `window` standing for the main window; what it writes to
// standard error goes to err.txt. The writer's hook is set first. Result: the wait status.
int Forked_Run(const std::string& folder, const std::vector<std::string>& environment, Window_Road window,
               void (*hook)(const char*)) {
    const pid_t child = fork();
    if (child == 0) _exit(Run_Program_Here(folder, environment, window, hook));
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}


// The rename at which the window below is ended: its input's ("B001_01.INP~"), its report's
// ("B001_01.OLI~"), or none.
std::string end_at_rename;
void End_At_Rename(const char* temporary) {
    if (!end_at_rename.empty() && Has(temporary, end_at_rename)) raise(SIGKILL);
}

}  // namespace

// A window ended at any moment of its save: before the input's rename the input and the report stay
// the old pair; between the input's rename and the report's the new input stands beside the old
// report, which the next window says when it opens and the next batch run says as it writes the report
// anew; after both the new pair stands. The next run of either kind removes the temporaries that the
// ended window left.
TEST_F(Window_Ways_Out, AWindowEndedAtAnyMomentOfItsSaveLeavesThePairOrTheNextRunSaysTheReportIsOlder) {
    const std::string older = "Der Bericht B001_01.OLI ist älter als die Eingabedatei B001_01.INP (ein Sichern wurde unterbrochen)";
    const struct {
        const char* moment;
        const char* end_at;
        bool input_saved, report_saved, said;
    } cases[] = {
        {"at the input's rename", "B001_01.INP~", false, false, false},
        {"at the report's rename", "B001_01.OLI~", true, false, true},
        {"after the save", "", true, true, false},
    };
    for (const auto& c : cases)
        for (const bool next_is_window : {true, false}) {
            SCOPED_TRACE(std::string(c.moment) + (next_is_window ? ", then a window" : ", then a batch run"));
            Write_File(dir.file("B001_01.INP"), example);
            std::remove(dir.file("B001_01.LCK").c_str());
            ASSERT_EQ(Batch().exit_code, 1);
            const std::string old_report = Report();
            end_at_rename = c.end_at;
            const int status = Forked_Run(dir.path, Host_Folders(), Save_Tension_50, End_At_Rename);
            EXPECT_EQ(WIFSIGNALED(status), *c.end_at != '\0');
            if (!*c.end_at) {
                EXPECT_EQ(WEXITSTATUS(status), 1) << Read_File(dir.file("err.txt"));
            }
            EXPECT_EQ(Input() == example, !c.input_saved);
            EXPECT_EQ(Report() == old_report, !c.report_saved);
            EXPECT_EQ(Files_Named(dir.path, "~").empty(), !*c.end_at) << "the ended window's temporary";
            if (next_is_window) {
                const Window_Run w = Run(End_Without_Save);
                EXPECT_EQ(w.run.exit_code, 0) << w.run.err;
                EXPECT_EQ(Trace_Lines(w.trace, {"message"}),
                          c.said ? "message \"Bericht veraltet\" \"" + older +
                                       ".\" \"Er gibt die Eingabe nicht wieder; \"sichern\", \"Vorschau\" oder \"drucken\" schreibt ihn neu.\"\n"
                                 : std::string());
            } else {
                const Program_Run b = Batch();
                EXPECT_EQ(b.exit_code, 1);
                EXPECT_EQ(b.err, c.said ? older + ", er wurde neu geschrieben\n" : std::string());
                EXPECT_EQ(Has(Report(), Tension_Line("50.0")), c.input_saved) << "the report follows the input";
            }
            EXPECT_TRUE(Files_Named(dir.path, "~").empty()) << "no temporary of the ended window stays";
        }
}
