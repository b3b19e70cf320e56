// The window and the batch road on one position with a step of one of them held from outside
// (strace holds the write, the flush or the rename of a file, or the name of a mark): windows open,
// save and end and batch runs start meanwhile, some in a PID namespace of their own; after every
// step the report beside the input is the input's report, or a save's note marks it as older than
// the input. The built program runs as the host starts it, headless on scripts, in a scratch folder
// with the host folders and the shipped examples.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/connection_record.h"
#include "app/position_mark.h"
#include "common/base_path.h"
#include "common/run_state.h"
#include "held_steps.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text_source.h"
#include "window_scripts.h"

namespace fs = std::filesystem;

namespace {

// Where two texts part: the line of each, in UTF-8.
std::string First_Difference(const std::string& a, const std::string& b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const auto line = [&](const std::string& t) {
        const std::size_t begin = t.rfind('\n', at ? at - 1 : 0) == std::string::npos ? 0 : t.rfind('\n', at ? at - 1 : 0) + 1;
        return From_Cp437(t.substr(begin, t.find('\n', begin) - begin));
    };
    return "\"" + line(a) + "\" where the input's report has \"" + line(b) + "\"";
}

// The held runs of a scenario by name, with what the finished ones said.
class Held_Steps : public ::testing::Test {
  public:
    Scratch_Dir dir;         // the position's folder
    Scratch_Dir reference;   // where a batch run computes the report of an input, as the pair's yardstick
    std::string folder, component;   // the folder's full path; the component id, as the host gives it
    std::map<std::string, std::unique_ptr<Program_Process>> runs;
    std::map<std::string, Program_Run> ended;
    std::map<std::string, std::string> report_of;   // input file → its report
    // Another program changed the input, past every lock: the pair is open until a batch run ends.
    bool changed_outside = false;

    void SetUp() override {
        const std::string unavailable = Held_Calls_Unavailable();
        if (!unavailable.empty()) GTEST_SKIP() << unavailable;
        for (const Scratch_Dir* d : {&dir, &reference}) {
            fs::copy(std::string(BASIS_SOURCE_DIR) + "/host", d->file("host"), fs::copy_options::recursive);
            fs::copy(std::string(BASIS_SOURCE_DIR) + "/examples", d->path, fs::copy_options::recursive);
        }
        fs::create_directories(dir.file("tools"));
        folder = fs::canonical(dir.path).string();
        component = "B001";
        // The test process reads the mark's note as the program does.
        Set_Base_Path((folder + "/B001").c_str());
        std::snprintf(Input_File_Suffix, sizeof Input_File_Suffix, "_01.INP");
        std::snprintf(Report_File_Suffix, sizeof Report_File_Suffix, "_01.OLI");
        ASSERT_EQ(Run_Executable(dir.path, {component, "0", "1", "1", "-refresh"}, Host_Folders(dir)).exit_code, 1);
    }

    static std::vector<std::string> Host_Folders(const Scratch_Dir& d) {
        return {"EXEC=" + d.file("host/EXEC"), "DATA=" + d.file("host/DATA"), "DRAM=" + d.file("host/DRAM")};
    }

    std::string Input() { return File_Exists(dir.file("B001_01.INP")) ? Read_File(dir.file("B001_01.INP")) : std::string(); }
    std::string Report() { return File_Exists(dir.file("B001_01.OLI")) ? Read_File(dir.file("B001_01.OLI")) : std::string(); }
    std::string Trace(const std::string& name) { return Read_File(dir.file("trace-" + name + ".txt")); }

    // The input as it stands now: "input " and its bytes, or "none".
    std::string Input_State() { return File_Exists(dir.file("B001_01.INP")) ? "input " + Input() : std::string("none"); }

    // The report that a batch run writes from an input state (none: of the empty record).
    const std::string& Report_Of(const std::string& input) {
        auto known = report_of.find(input);
        if (known != report_of.end()) return known->second;
        if (input != "none") Write_File(reference.file("B001_01.INP"), input.substr(6));
        else std::remove(reference.file("B001_01.INP").c_str());
        EXPECT_EQ(Run_Executable(reference.path, {"B001", "0", "1", "1", "-refresh"}, Host_Folders(reference)).exit_code, 1);
        return report_of[input] = Read_File(reference.file("B001_01.OLI"));
    }
    const std::string& Report_Of_Input() { return Report_Of(Input_State()); }

    // The report beside the input is the input's, or a save's note (of a window that ended in the
    // middle of its save, or of one that saves right now) says that it is older than the input. The
    // runs of a step may still be at work (a save placing its input, then its report): the pair is
    // judged on readings of the input, the report and the note that stand still from one reading to
    // the next, never on a report read before a save together with an input read after it.
    ::testing::AssertionResult Pair_Holds() {
        std::string input, report, notice;
        for (int reading = 0; reading < 250; ++reading) {
            std::string i = Input_State(), r = Report(), n = Interrupted_Save_Notice(true);
            const bool still = reading > 0 && i == input && r == report && n == notice;
            input = std::move(i), report = std::move(r), notice = std::move(n);
            if (still) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (report == Report_Of(input) || !notice.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the report beside the input is another input's, and nothing says so: "
                                             << First_Difference(report, Report_Of(input));
    }

    // A batch run, or a window on the script (ended by the host's end of input when the script ends).
    Program_Process& Start_Batch(const std::string& name, const Held_Call& held = {}, bool own_namespace = false,
                                 const Held_Call& failing = {}) {
        return *(runs[name] = std::make_unique<Program_Process>(dir.path, std::vector<std::string>{component, "0", "1", "1", "-refresh"},
                                                                Host_Folders(dir), held, own_namespace, failing));
    }
    Program_Process& Start_Window(const std::string& name, const std::string& script, const Held_Call& held = {},
                                  bool own_namespace = false, const Held_Call& failing = {}) {
        Write_File(dir.file("script-" + name + ".txt"), script);
        std::vector<std::string> environment = Host_Folders(dir);
        environment.insert(environment.end(), {"VEK_HEADLESS=1", "VEK_SCRIPT=" + dir.file("script-" + name + ".txt"),
                                               "VEK_TRACE=" + dir.file("trace-" + name + ".txt"), "DISPLAY", "WAYLAND_DISPLAY",
                                               "PATH=" + dir.file("tools")});
        return *(runs[name] = std::make_unique<Program_Process>(dir.path, std::vector<std::string>{component, "0", "1", "1"},
                                                                environment, held, own_namespace, failing));
    }
    const Program_Run& Finish(const std::string& name) { return ended[name] = runs.at(name)->Wait(); }

    // The scenario's steps from the example's pair, the pair checked after each; at the end the input
    // holds F_t,Ed = tension_kN, and a batch run writes the pair anew.
    void Play(const std::vector<std::function<void(Held_Steps&)>>& steps, double tension_kN) {
        std::remove(dir.file("B001_01.INP").c_str());   // a file of its own, whatever a scenario linked to it
        Write_File(dir.file("B001_01.INP"), Read_File(std::string(BASIS_SOURCE_DIR) + "/examples/B001_01.INP"));
        std::remove(dir.file("B001_01.LCK").c_str());
        ASSERT_EQ(Run_Executable(dir.path, {component, "0", "1", "1", "-refresh"}, Host_Folders(dir)).exit_code, 1);
        runs.clear();
        ended.clear();
        changed_outside = false;
        for (const auto& step : steps) {
            step(*this);
            if (!changed_outside) { EXPECT_TRUE(Pair_Holds()); }
        }
        EXPECT_DOUBLE_EQ(Stored_Tension(), tension_kN);
        const Program_Run last = Run_Executable(dir.path, {component, "0", "1", "1", "-refresh"}, Host_Folders(dir));
        EXPECT_EQ(last.exit_code, 1) << last.err;
        EXPECT_TRUE(Report() == Report_Of_Input()) << "a batch run writes the pair anew";
    }

    // The F_t,Ed stored in the input file, in kN.
    double Stored_Tension() {
        Text_Source in(Input());
        static Connection_Record R{};
        EXPECT_EQ(Read_Input_File(in.cursor, &R), 0);
        return R.bolted.F_t_Ed / 1000.0;
    }
};

// A step of a scenario, run on the fixture; the pair is checked after each.
using Step = std::function<void(Held_Steps&)>;

// A scenario: its steps, and F_t,Ed in the input at its end.
struct Scenario {
    std::string what;
    std::vector<Step> steps;
    double tension_kN;
};

// Plays each scenario from the example's pair; one that needs a PID namespace of its own is left out,
// with a line that says why, where none can be made.
void Play_Each(Held_Steps& t, const std::vector<Scenario>& scenarios) {
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.what);
        const std::string ns = Namespaces_Unavailable();
        if (Has(s.what, "namespace") && !ns.empty()) {
            std::printf("left out: %s (%s)\n", s.what.c_str(), ns.c_str());
            continue;
        }
        t.Play(s.steps, s.tension_kN);
    }
}

const Held_Call Report_Write{Write_Calls, "B001_01.OLI~"}, Report_Flush{Flush_Calls, "B001_01.OLI~"},
    Report_Rename{Rename_Calls, "B001_01.OLI~"}, Input_Write{Write_Calls, "B001_01.INP~"}, Input_Flush{Flush_Calls, "B001_01.INP~"},
    Input_Rename{Rename_Calls, "B001_01.INP~"};

// How another program puts its input in the input file's place, past every lock: an editor's new file
// renamed over it, a copy over it (into the file where it stands), a second name of its file linked
// over it (ln -f), a symbolic link to its file (ln -sf).
enum class Replaced { Renamed_Over, Copied_Over, Hard_Linked, Sym_Linked };

// The input's text with F_t,Ed in kN, as another program writes it.
std::string Input_With_Tension(Held_Steps& t, double kN) {
    Text_Source in(t.Input());
    static Connection_Record R{};
    EXPECT_EQ(Read_Input_File(in.cursor, &R), 0);
    R.bolted.F_t_Ed = kN * 1000.0;
    return Capture_Output([&](FILE* f) { Write_Input_File(f, &R); }) + "\n\nACTIV_NADNAME\n" + To_Cp437("«Deutschland»") + "\n";
}

// Another program replaces the input file by one with F_t,Ed in kN, its file edited.INP beside it.
Step Input_Replaced_Outside(double kN, Replaced how = Replaced::Renamed_Over) {
    return [=](Held_Steps& t) {
        const std::string edited = Input_With_Tension(t, kN);
        Write_File(t.dir.file("edited.INP"), edited);
        const std::string in_folder = "cd '" + t.folder + "' && ";
        switch (how) {
            case Replaced::Renamed_Over:
                Write_File(t.dir.file("copy.INP"), edited);
                ASSERT_EQ(std::rename(t.dir.file("copy.INP").c_str(), t.dir.file("B001_01.INP").c_str()), 0);
                break;
            case Replaced::Copied_Over: ASSERT_EQ(std::system((in_folder + "cp edited.INP B001_01.INP").c_str()), 0); break;
            case Replaced::Hard_Linked: ASSERT_EQ(std::system((in_folder + "ln -f edited.INP B001_01.INP").c_str()), 0); break;
            case Replaced::Sym_Linked: ASSERT_EQ(std::system((in_folder + "ln -sf edited.INP B001_01.INP").c_str()), 0); break;
        }
        t.changed_outside = true;
    };
}

// The pair is judged again from here: the run that saw the input changed has said so.
const Step Pair_Judged = [](Held_Steps& t) { t.changed_outside = false; };

// The position without an input file, and its report of the empty record.
const Step No_Input = [](Held_Steps& t) {
    std::remove(t.dir.file("B001_01.INP").c_str());
    ASSERT_EQ(Run_Executable(t.dir.path, {t.component, "0", "1", "1", "-refresh"}, Held_Steps::Host_Folders(t.dir)).exit_code, 1);
};

// The window that edits F_t,Ed to 50 kN and saves; the mark "sichern" in its trace tells that it has
// come to its save. Then it ends without a further save, saved or not.
const std::string Saves_50 = Tension("50") + "mark sichern\n" + Save + End_Without_Save;

Step Batch(const std::string& name, const Held_Call& held = {}, bool own_namespace = false, const Held_Call& failing = {}) {
    return [=](Held_Steps& t) {
        Program_Process& p = t.Start_Batch(name, held, own_namespace, failing);
        if (!held.calls.empty() && !held.error) { ASSERT_TRUE(p.Held()) << name; }
    };
}
Step Window(const std::string& name, const std::string& script, const Held_Call& held = {}, bool own_namespace = false,
            const Held_Call& failing = {}) {
    return [=](Held_Steps& t) {
        Program_Process& p = t.Start_Window(name, script, held, own_namespace, failing);
        if (!held.calls.empty() && !held.error) { ASSERT_TRUE(p.Held()) << name; }
    };
}
// Until the window's trace holds the text (or the window has ended); a window that runs on without
// it past the step deadline fails the step.
Step Until(const std::string& name, const std::string& text) {
    return [=](Held_Steps& t) {
        const auto end = std::chrono::steady_clock::now() + Step_Deadline();
        while (!Has(t.Trace(name), text) && t.runs.at(name)->Running()) {
            ASSERT_TRUE(std::chrono::steady_clock::now() < end)
                << name << " has not come to \"" << text << "\" within " << Step_Deadline().count() << " s";
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // A moment more: the window is in the step after the mark (its save), which waits for a lock.
        std::this_thread::sleep_for(std::chrono::seconds(1));
    };
}
Step Go_On(const std::string& name) {
    return [=](Held_Steps& t) { t.runs.at(name)->Release(); };
}
// A batch run that holds no lock goes on: between its report's rename and its look at the input after
// it nothing holds the other road off, so the pair is judged once the run has ended.
Step Go_On_Unguarded(const std::string& name) {
    return [=](Held_Steps& t) {
        t.runs.at(name)->Release();
        t.changed_outside = true;
    };
}
Step Kill(const std::string& name) {
    return [=](Held_Steps& t) {
        t.runs.at(name)->Kill();
        t.Finish(name);
    };
}
// The run ends with the exit code, and what it wrote to standard error (a batch run) or said in its
// boxes (a window) holds the text, and not the other.
Step Ends(const std::string& name, int exit_code, const std::string& says = "", const std::string& not_says = "") {
    return [=](Held_Steps& t) {
        const Program_Run& r = t.Finish(name);
        const bool window = File_Exists(t.dir.file("trace-" + name + ".txt"));
        const std::string said = window ? Trace_Lines(t.Trace(name), {"message", "note"}) : r.err;
        if (!window) t.changed_outside = false;
        EXPECT_EQ(r.exit_code, exit_code) << name << ": " << r.err << said;
        EXPECT_TRUE(Has(said, says)) << name << " said:\n" << said << "\nnot: " << says;
        if (!not_says.empty()) { EXPECT_FALSE(Has(said, not_says)) << name << " said:\n" << said; }
        // What a batch run says of the report is true.
        for (const char* claim : {"der Bericht der gesicherten Eingabe bleibt", "der Bericht gibt die geänderte Eingabe wieder"})
            if (Has(r.err, claim)) { EXPECT_TRUE(t.Report() == t.Report_Of_Input()) << name << ": " << r.err; }
    };
}

}  // namespace

// Whichever step of a batch run or of a window's save is held, and whatever the other road does
// meanwhile, the report beside the input is the input's report or is said to be older than it; what
// each run says of the pair is true, and the input holds what a window said it saved.
TEST_F(Held_Steps, ThePairHoldsWhicheverStepIsHeld) {
    const std::string waited = "Die Eingabedatei kann nicht geschrieben werden:\" \"B001_01.INP (wird seit 10 s von einem "
                               "Rechenlauf gelesen)\"";
    const std::string saved = "Der aktuelle Datenzustand wurde gesichert.";
    const struct {
        const char* what;
        std::vector<Step> steps;
        double tension_kN;   // F_t,Ed in the input at the end
    } scenarios[] = {
        {"a batch run held at its report's rename; a window opens, its save waits beyond the wait and is refused",
         {Batch("batch", Report_Rename), Window("window", Saves_50), Ends("window", 0, waited), Go_On("batch"), Ends("batch", 1)},
         0.0},
        {"a batch run held at its report's rename; the window open meanwhile ends, the next one saves while the run is let go on",
         {Window("first", "dump " + folder + "/opened.png\n" + End_Without_Save, {Rename_Calls, "opened.png~"}),
          Batch("batch", Report_Rename), Go_On("first"), Ends("first", 0), Window("next", Saves_50), Until("next", "mark sichern"),
          Go_On("batch"), Ends("batch", 1), Ends("next", 1, saved)},
         50.0},
        {"a mark left by a killed window; a batch run held at its report's rename; a window takes the mark and saves meanwhile",
         {[](Held_Steps& t) { Write_File(t.dir.file("B001_01.LCK"), "4711 rechner\n"); }, Batch("batch", Report_Rename),
          Window("window", Saves_50), Until("window", "mark sichern"), Go_On("batch"), Ends("batch", 1),
          Ends("window", 1, saved, "schreibgeschützt"), [](Held_Steps& t) { EXPECT_FALSE(File_Exists(t.dir.file("B001_01.LCK"))); }},
         50.0},
        {"a batch run held at its report's write; a window saves meanwhile and its report is refused (a full disk)",
         {Batch("batch", Report_Write), Window("window", Tension("50") + "mark sichern\n" + Save + Close_Box, {Write_Calls, "B001_01.OLI~", 1, ENOSPC}),
          Until("window", "mark sichern"), Go_On("batch"), Ends("batch", 1), Ends("window", 1, "Der Bericht kann nicht geschrieben werden"),
          Batch("next batch"), Ends("next batch", 1, "er wurde neu geschrieben")},
         50.0},
        {"a batch run held at its report's write; another program replaces the input meanwhile",
         {Batch("batch", Report_Write), Input_Replaced_Outside(50.0), Go_On("batch"),
          Ends("batch", 1, "wurde während des Rechenlaufs geändert, der Bericht gibt die geänderte Eingabe wieder")},
         50.0},
        {"a position without an input file: a batch run held at its report's write; a window's first save meanwhile",
         {No_Input, Batch("batch", Report_Write), Window("window", "mark sichern\n" + Save + End_Without_Save),
          Until("window", "mark sichern"), Go_On("batch"), Ends("batch", 1), Ends("window", 1, saved)},
         0.0},
        {"a batch run held at its report's flush; a window saves meanwhile",
         {Batch("batch", Report_Flush), Window("window", Saves_50), Until("window", "mark sichern"), Go_On("batch"),
          Ends("batch", 1), Ends("window", 1, saved)},
         50.0},
        {"a batch run of a PID namespace of its own held at its report's rename; a window saves meanwhile",
         {Batch("batch", Report_Rename, true), Window("window", Saves_50), Until("window", "mark sichern"), Go_On("batch"),
          Ends("batch", 1), Ends("window", 1, saved)},
         50.0},
        {"a window's save held at its input's write; a batch run meanwhile",
         {Window("window", Tension("50") + End_With_Save, Input_Write), Batch("batch"), Ends("batch", 1), Go_On("window"),
          Ends("window", 1)},
         50.0},
        {"a window's save held at its input's rename; a batch run waits for it",
         {Window("window", Tension("50") + End_With_Save, Input_Rename), Batch("batch"), Go_On("window"), Ends("window", 1),
          Ends("batch", 1)},
         50.0},
        {"a window's save held at its input's flush; a batch run waits beyond the wait",
         {Window("window", Tension("50") + End_With_Save, Input_Flush), Batch("batch"), Ends("batch", 2, "wird seit 10 s gesichert"),
          Go_On("window"), Ends("window", 1)},
         50.0},
        // A process of another PID namespace cannot be asked whether the window runs: its batch run
        // leaves the window's temporary alone, and the save completes.
        {"a window's save held at its input's write; a batch run of a PID namespace of its own meanwhile",
         {Window("window", Tension("50") + End_With_Save, Input_Write), Batch("batch", {}, true), Ends("batch", 1), Go_On("window"),
          Ends("window", 1)},
         50.0},
        {"a window's save held at its input's flush; a batch run of a PID namespace of its own waits beyond the wait",
         {Window("window", Tension("50") + End_With_Save, Input_Flush), Batch("batch", {}, true),
          Ends("batch", 2, "wird seit 10 s gesichert"), Go_On("window"), Ends("window", 1)},
         50.0},
        {"a window's save held at its report's rename; a batch run meanwhile; then the window is killed there",
         {Window("window", Tension("50") + End_With_Save, Report_Rename), Batch("batch"), Ends("batch", 1), Kill("window"),
          Batch("next batch"), Ends("next batch", 1)},
         50.0},
        {"a window's save held at its report's flush; a batch run meanwhile",
         {Window("window", Tension("50") + End_With_Save, Report_Flush), Batch("batch"), Ends("batch", 1), Go_On("window"),
          Ends("window", 1)},
         50.0},
        {"a window held as it places its mark; a batch run meanwhile",
         {Window("window", Saves_50, {"link,linkat", "B001_01.LCK~"}), Batch("batch"), Ends("batch", 1), Go_On("window"),
          Ends("window", 1, saved)},
         50.0},
        {"a window's save held at its report's write and killed there; the next batch run writes the report anew",
         {Window("window", Tension("50") + End_With_Save, Report_Write), Kill("window"), Batch("batch"),
          Ends("batch", 1, "er wurde neu geschrieben")},
         50.0},
    };
    for (const auto& s : scenarios) {
        SCOPED_TRACE(s.what);
        const std::string ns = Namespaces_Unavailable();
        if (Has(s.what, "namespace") && !ns.empty()) {
            std::printf("left out: %s (%s)\n", s.what, ns.c_str());
            continue;
        }
        Play(s.steps, s.tension_kN);
    }
}

// A save whose report did not take its place (its window was killed at the report's rename, or the
// report was refused: a full disk) leaves a note that the report is older than the input; it lasts,
// through windows that open, say it and end without saving, until a report of the input is in place.
TEST_F(Held_Steps, TheNoteOfAnInterruptedSaveLastsUntilThePairHoldsAgain) {
    const std::string older = "message \"Bericht veraltet\"";
    const Held_Call refused{Write_Calls, "B001_01.OLI~", 1, ENOSPC};
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"killed at its report's rename; a window says it and ends; the next says it again",
         {Window("window", Tension("50") + End_With_Save, Report_Rename), Kill("window"), Window("second", End_Without_Save),
          Ends("second", 0, older), Window("third", End_Without_Save), Ends("third", 0, older)}},
        {"its report refused; a window says it and ends; the next says it again",
         {Window("window", Tension("50") + Save + Close_Box, refused), Ends("window", 1, "Der Bericht kann nicht geschrieben werden"),
          Window("second", Close_Box), Ends("second", 0, older), Window("third", End_Without_Save), Ends("third", 0, older)}},
        {"killed at its report's rename; a window's save is refused (a batch run holds the input); the next says it again",
         {Window("window", Tension("50") + End_With_Save, Report_Rename), Kill("window"), Batch("batch", Report_Write),
          Window("second", Tension("60") + Save + Close_Box), Ends("second", 0, "von einem Rechenlauf gelesen"), Kill("batch"),
          Window("third", End_Without_Save), Ends("third", 0, older)}},
        {"its report refused; a window's preview writes it anew; the next window says nothing",
         {Window("window", Tension("50") + Save + Close_Box, refused), Ends("window", 1, "Der Bericht kann nicht geschrieben werden"),
          Window("second", Click(Preview_Icon) + End_Without_Save), Ends("second", 0, older), Window("third", End_Without_Save),
          Ends("third", 0, "", older)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.steps, 50.0);
    }
}

// A window whose mark was removed while it was open (and which another window then took) saves
// nothing and says that it is to be opened anew; its preview shows what it shows, in a report of its
// own, and leaves the position's report to the window that saved.
TEST_F(Held_Steps, AWindowWhoseMarkWasRemovedIsToldToReopenAndPreviewsInAReportOfItsOwn) {
    Play({Window("first", "dump " + folder + "/opened.png\n" + Click(Preview_Icon) + Save + End_Without_Save, {Rename_Calls, "opened.png~"}),
          [](Held_Steps& t) { std::remove(t.dir.file("B001_01.LCK").c_str()); }, Window("second", Saves_50),
          Ends("second", 1, "Der aktuelle Datenzustand wurde gesichert."), Go_On("first"),
          Ends("first", 0, "öffnen Sie die Position neu"), [](Held_Steps& t) {
              EXPECT_TRUE(Has(Trace_Lines(t.Trace("first"), {"message"}), "B001_01.ungesichert-")) << t.Trace("first");
          }},
         50.0);
}

// Batch runs leave no mark behind, however many run at once and also when one is killed at its
// report's rename: no file at the mark's name stands in the way of a window of another user.
TEST_F(Held_Steps, BatchRunsLeaveNoMarkBehind) {
    Play({Batch("held", Report_Rename), Batch("b"), Batch("c"), Batch("d"), Ends("b", 1), Ends("c", 1), Ends("d", 1),
          Kill("held"), [](Held_Steps& t) { EXPECT_FALSE(File_Exists(t.dir.file("B001_01.LCK"))); }},
         0.0);
}

// Where the lock request on the input fails (ENOLCK: a share whose lock service cannot be reached), a
// batch run says so and places its report all the same, looks at the input once more after its
// rename and writes the report anew when a save replaced the input meanwhile; a window's save whose
// mark a lock holds keeps the input and says why. Another program that replaces the input past every
// lock while a road's report rename is held (renamed over, copied over, linked over, a symbolic link)
// is found after the rename: the batch run computes the new input; the window says that the report is
// older and leaves the note, which the next batch run says as it writes the report anew. After each
// step the report beside the input is the input's, or a note says that it is older.
TEST_F(Held_Steps, ThePairHoldsWhenTheLockFailsOrAnotherProgramReplacesTheInput) {
    const Held_Call lock_fails{Lock_Calls, "B001_01.INP", 1, ENOLCK, true};
    const std::string saved = "Der aktuelle Datenzustand wurde gesichert.";
    const std::string unguarded = "Eingabedatei nicht gesperrt: B001_01.INP (Sperren nicht möglich)";
    std::vector<Scenario> scenarios = {
        {"a batch run whose lock request fails, held at its report's rename; a window saves and ends meanwhile",
         {Batch("batch", Report_Rename, false, lock_fails), Window("window", Saves_50), Ends("window", 1, saved),
          Go_On_Unguarded("batch"), Ends("batch", 1, unguarded)},
         50.0},
        {"a batch run of a PID namespace of its own whose lock request fails, held at its report's rename; a window saves meanwhile",
         {Batch("batch", Report_Rename, true, lock_fails), Window("window", Saves_50), Ends("window", 1, saved),
          Go_On_Unguarded("batch"), Ends("batch", 1, unguarded)},
         50.0},
        {"a window whose lock request fails at its save; a batch run held at its report's rename meanwhile",
         {Batch("batch", Report_Rename), Window("window", Saves_50, {}, false, lock_fails),
          Ends("window", 0, "B001_01.INP (Sperren nicht möglich)"), Go_On("batch"),
          Ends("batch", 1)},
         0.0},
    };
    const struct {
        const char* how;
        Replaced replaced;
    } ways[] = {{"renamed over", Replaced::Renamed_Over},
                {"copied over", Replaced::Copied_Over},
                {"linked over", Replaced::Hard_Linked},
                {"a symbolic link", Replaced::Sym_Linked}};
    for (const auto& w : ways) {
        scenarios.push_back({std::string("a batch run held at its report's rename; another program's input ") + w.how + " meanwhile",
                             {Batch("batch", Report_Rename), Input_Replaced_Outside(77.0, w.replaced), Go_On("batch"),
                              Ends("batch", 1, "der Bericht gibt die geänderte Eingabe wieder")},
                             77.0});
        scenarios.push_back({std::string("a window's save held at its report's rename; another program's input ") + w.how + " meanwhile",
                             {Window("window", Tension("50") + End_With_Save, Report_Rename), Input_Replaced_Outside(77.0, w.replaced),
                              Go_On("window"), Ends("window", 1, "message \"Bericht veraltet\""), Pair_Judged, Batch("batch"),
                              Ends("batch", 1, "(sie wurde geändert, während der Bericht geschrieben wurde), er wurde neu geschrieben")},
                             77.0});
    }
    Play_Each(*this, scenarios);
}

namespace {

// The calls of a batch run's load (the read of the input) and of a window's dump, which a scenario
// holds or slows.
const Held_Call Load_Read_Slowed{"read", "B001_01.INP", 1, 0, false, 4000};
const Held_Call Report_Flush_Slowed{Flush_Calls, "B001_01.OLI~", 1, 0, false, 4000};
const Held_Call Dump_Rename{Rename_Calls, "opened.png~"};

// Until the run sits in a held call whose traced line holds the text.
Step Held_At(const std::string& name, const std::string& call) {
    return [=](Held_Steps& t) { ASSERT_TRUE(t.runs.at(name)->Held(call)) << name; };
}
// Until the run sits in such a call, or has ended: a road that never makes the call goes on.
Step Held_At_Or_Ended(const std::string& name, const std::string& call) {
    return [=](Held_Steps& t) {
        Program_Process& p = *t.runs.at(name);
        const ::testing::AssertionResult held = p.Held(call);
        if (!held && p.Running()) ADD_FAILURE() << name << ": " << held.message();
    };
}

// The input's bytes as another program keeps them (a backup made with cp -p), and the input's text
// with F_t,Ed in kN written into the input where it stands, as an editor saves in place.
const Step Backup_Made = [](Held_Steps& t) {
    ASSERT_EQ(std::system(("cd '" + t.folder + "' && cp -p B001_01.INP backup.INP").c_str()), 0);
};
Step Written_In_Place(double kN) {
    return [=](Held_Steps& t) {
        const std::string text = Input_With_Tension(t, kN);
        FILE* f = std::fopen(t.dir.file("B001_01.INP").c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(ftruncate(fileno(f), 0), 0);
        ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), f), text.size());
        ASSERT_EQ(std::fclose(f), 0);
        t.changed_outside = true;
    };
}
// The backup put back where the input stands, with its own time: by cp -p, or written in place and
// its time set with touch -d.
const Step Backup_Copied_Back = [](Held_Steps& t) {
    ASSERT_EQ(std::system(("cd '" + t.folder + "' && cp -p backup.INP B001_01.INP").c_str()), 0);
};
const Step Backup_Written_Back_And_Touched = [](Held_Steps& t) {
    const std::string in_folder = "cd '" + t.folder + "' && ";
    ASSERT_EQ(std::system((in_folder + "cat backup.INP > B001_01.INP && touch -d \"$(stat -c %y backup.INP)\" B001_01.INP").c_str()), 0);
};

// Another program's input (F_t,Ed in kN) renamed over the input while that program holds its whole
// file with a record lock (a lock that names its process), until Lock_Released.
int other_programs_lock = -1;
Step Input_Replaced_And_Locked(double kN) {
    return [=](Held_Steps& t) {
        Write_File(t.dir.file("copy.INP"), Input_With_Tension(t, kN));
        other_programs_lock = open(t.dir.file("copy.INP").c_str(), O_RDWR | O_CLOEXEC);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ASSERT_EQ(fcntl(other_programs_lock, F_SETLK, &lock), 0);
        ASSERT_EQ(std::rename(t.dir.file("copy.INP").c_str(), t.dir.file("B001_01.INP").c_str()), 0);
        t.changed_outside = true;
    };
}
const Step Lock_Released = [](Held_Steps&) {
    close(other_programs_lock);
    other_programs_lock = -1;
};

// No mark, no temporary and no note of a report older than its input stays beside the position.
const Step Nothing_Left = [](Held_Steps& t) {
    EXPECT_FALSE(File_Exists(t.dir.file("B001_01.LCK")));
    EXPECT_EQ(Files_Named(t.dir.path, "~"), std::vector<std::string>{});
    EXPECT_EQ(Files_Named(t.dir.path, ".veraltet"), std::vector<std::string>{});
};

}  // namespace

// A batch run's report is the report of the bytes its load read, or the run says it is not: an editor
// writes its text into the input while the run's load reads it, and puts the old text back with the
// old time (cp -p of a backup, or a write and touch -d) while the report is flushed. The run looks at
// the input after its report's rename against the bytes it computed, not against a read of its own
// before the load: it writes the report anew. A window that loads the input in such a moment keeps
// its preview out of the position's report.
TEST_F(Held_Steps, TheReportIsComparedWithTheBytesItWasComputedFrom) {
    const std::string anew = "der Bericht gibt die geänderte Eingabe wieder";
    Play_Each(*this, {
        {"an editor's text written in place during the batch run's load; the backup copied back with cp -p during its report's flush",
         {Backup_Made, Batch("batch", Load_Read_Slowed, false, Report_Flush), Written_In_Place(66.0), Held_At("batch", "fsync"),
          Backup_Copied_Back, Go_On("batch"), Ends("batch", 1, anew), Nothing_Left},
         0.0},
        {"an editor's text written in place during the batch run's load; the old text written back and its time set by touch -d",
         {Backup_Made, Batch("batch", Load_Read_Slowed, false, Report_Flush), Written_In_Place(66.0), Held_At("batch", "fsync"),
          Backup_Written_Back_And_Touched, Go_On("batch"), Ends("batch", 1, anew), Nothing_Left},
         0.0},
        {"an editor's text written in place during a window's load; the backup copied back with cp -p; the window previews",
         {Backup_Made,
          Window("window", "dump " + folder + "/opened.png\n" + Click(Preview_Icon) + End_Without_Save, Load_Read_Slowed, false, Dump_Rename),
          Written_In_Place(66.0), Held_At("window", "rename"), Backup_Copied_Back, Pair_Judged, Go_On("window"), Ends("window", 0),
          Nothing_Left},
         0.0},
    });
}

// A test of the mark that fails (ENOLCK of a share whose lock service cannot be reached; every test,
// or one of them) finds nothing free: a second window shows the position read only and the first one
// saves; a batch run leaves a window's mark where it stands. A batch run's note that its report is
// older than the input goes into a file of its own, never over the mark that a window placed while the
// run wrote it.
TEST_F(Held_Steps, AFailedTestOfTheMarkNeverFreesIt) {
    const std::string saved = "Der aktuelle Datenzustand wurde gesichert.";
    const std::string read_only = "Position schreibgeschützt";
    const std::string first_script = "dump " + folder + "/opened.png\n" + Tension("60") + "mark sichern\n" + Save + End_Without_Save;
    std::vector<Scenario> scenarios = {
        {"a second window whose every lock call on the mark fails",
         {Window("first", first_script, Dump_Rename), Window("second", Saves_50, {}, false, {Lock_Calls, "B001_01.LCK", 1, ENOLCK, true}),
          Ends("second", 0, "Sperre nicht prüfbar"), Go_On("first"), Ends("first", 1, saved), Nothing_Left},
         60.0},
        {"a window carrying a left save's note; a batch run whose every lock call on the mark fails writes the report",
         {Window("killed", Tension("50") + End_With_Save, Report_Rename), Kill("killed"), Window("window", first_script, Dump_Rename),
          Batch("batch", {}, false, {Lock_Calls, "B001_01.LCK", 1, ENOLCK, true}), Ends("batch", 1), Go_On("window"),
          Ends("window", 1, saved), Nothing_Left},
         60.0},
        {"a left mark; a batch run noting its report older, held at its note's rename; a window takes the mark meanwhile",
         {[](Held_Steps& t) { Write_File(t.dir.file("B001_01.LCK"), "4711 rechner\n"); },
          Batch("batch", {Rename_Calls, "B001_01.LCK~"}, false, Report_Flush_Slowed), Input_Replaced_And_Locked(77.0),
          Held_At_Or_Ended("batch", "rename"), Window("window", first_script, Dump_Rename), Go_On("batch"),
          Ends("batch", 2, "Bericht nicht ersetzt"), Lock_Released, Go_On("window"), Ends("window", 1, saved), Nothing_Left},
         60.0},
    };
    for (int nth = 1; nth <= 4; ++nth)
        scenarios.push_back({"a second window whose lock call " + std::to_string(nth) + " on the mark fails",
                             {Window("first", first_script, Dump_Rename),
                              Window("second", Saves_50, {}, false, {Lock_Calls, "B001_01.LCK", nth, ENOLCK}),
                              Ends("second", 0, read_only), Go_On("first"), Ends("first", 1, saved), Nothing_Left},
                             60.0});
    Play_Each(*this, scenarios);
}

// What a note says is what happened: a save whose report was refused (a full disk) is said so by the
// next window and batch run, not as an interrupted save; a run whose input cannot be read says, after
// its load, that the older report stays.
TEST_F(Held_Steps, TheNoteSaysWhatHappened) {
    const Held_Call refused{Write_Calls, "B001_01.OLI~", 1, ENOSPC};
    const std::string refused_said = "(der Bericht konnte beim Sichern nicht geschrieben werden)";
    const Step folder_in_place = [](Held_Steps& t) {
        ASSERT_EQ(std::rename(t.dir.file("B001_01.INP").c_str(), t.dir.file("kept.INP").c_str()), 0);
        fs::create_directory(t.dir.file("B001_01.INP"));
        t.changed_outside = true;
    };
    const Step input_back = [](Held_Steps& t) {
        fs::remove(t.dir.file("B001_01.INP"));
        ASSERT_EQ(std::rename(t.dir.file("kept.INP").c_str(), t.dir.file("B001_01.INP").c_str()), 0);
        t.changed_outside = true;
    };
    Play({Window("window", Tension("50") + Save + Close_Box, refused), Ends("window", 1, "Der Bericht kann nicht geschrieben werden"),
          Window("second", End_Without_Save), Ends("second", 0, refused_said, "unterbrochen"), Batch("batch"),
          Ends("batch", 1, refused_said + ", er wurde neu geschrieben"), Nothing_Left},
         50.0);
    // A folder in the input's place has no report to compare with: the pair is judged once the input is back.
    const auto ends_unjudged = [](const std::string& name, const std::string& says, const std::string& not_says = "") -> Step {
        return [=](Held_Steps& t) {
            Ends(name, 2, says, not_says)(t);
            t.changed_outside = true;
        };
    };
    Play({Batch("batch", Report_Rename), folder_in_place, Go_On("batch"), ends_unjudged("batch", "Bericht veraltet"), Batch("next"),
          ends_unjudged("next", "Lesefehler: B001_01.INP, ein Ordner\nDer Bericht B001_01.OLI ist älter als die Eingabedatei B001_01.INP",
                        "er wurde neu geschrieben"),
          input_back, Batch("last"), Ends("last", 1), Nothing_Left},
         0.0);
}

namespace {

// The process that traces the process, 0 when none does.
pid_t Tracer_Of(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("TracerPid:", 0) == 0) return std::atoi(line.c_str() + 10);
    return 0;
}

}  // namespace

// A held call goes on when the test lets it go or kills its program, whatever state strace is in:
// here strace answers no signal but SIGKILL (it is stopped), as one that sits in a wait of its own
// until its delay runs out. Let go on, the batch run places the input's report and ends; killed at
// its report's rename, it ends without one.
TEST_F(Held_Steps, AHeldCallGoesOnWhenStraceAnswersNoSignal) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed at its report's rename" : "let go on at its report's rename");
        std::remove(dir.file("B001_01.OLI").c_str());
        Program_Process& batch = Start_Batch("batch", Report_Rename);
        ASSERT_TRUE(batch.Held());
        const pid_t tracer = Tracer_Of(batch.program);
        ASSERT_GT(tracer, 0);
        ASSERT_EQ(kill(tracer, SIGSTOP), 0);
        if (killed) batch.Kill();
        else batch.Release();
        const Program_Run& run = Finish("batch");
        EXPECT_EQ(run.exit_code, killed ? 128 + SIGKILL : 1) << run.err;
        EXPECT_EQ(File_Exists(dir.file("B001_01.OLI")), !killed);
        if (!killed) { EXPECT_TRUE(Report() == Report_Of_Input()); }
    }
}

// A hold lasts the step deadline at the most, so that no held program outlasts its test; one that ran
// out before the test let the call go on is a failure, since the steps after it were written for a
// program that waits there. Here the deadline, and so the hold, is 3 s.
TEST_F(Held_Steps, AHoldThatRanOutBeforeTheTestLetItGoOnFails) {
    ASSERT_EQ(setenv("STEP_SECONDS", "3", 1), 0);
    Program_Process& batch = Start_Batch("batch", Report_Rename);
    ASSERT_EQ(unsetenv("STEP_SECONDS"), 0);
    ASSERT_TRUE(batch.Held());
    const auto end = std::chrono::steady_clock::now() + Step_Deadline();
    while (batch.Running() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_FALSE(batch.Running()) << "the hold of 3 s has not run out";
    ::testing::TestPartResultArray failures;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        batch.Release();
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(Has(failures.GetTestPartResult(0).message(), "the hold ran out after 3 s"))
        << failures.GetTestPartResult(0).message();
    EXPECT_EQ(Finish("batch").exit_code, 1);
}

namespace {

// The run ends with the exit code and says the text, and the pair is not judged after it: the run has
// said that the next window and batch run will not know that the report is older than the input.
Step Ends_Unnoted(const std::string& name, int exit_code, const std::string& says) {
    return [=](Held_Steps& t) {
        Ends(name, exit_code, says)(t);
        t.changed_outside = true;
    };
}

}  // namespace

// A batch run says what became of the report that a note left by an interrupted save calls older than
// the input: written anew once it stands, or, where the new report could not be written (an error at
// its creation, its flush or its rename), not written anew, after the line that says why. A later
// attempt of a run (the input changed during the run) that cannot lock the input says that the report
// beside it is older than the input, also when an earlier attempt's report stands there, and says
// when its note of it could not be left.
TEST_F(Held_Steps, ABatchRunSaysWhatBecameOfTheReport) {
    const std::string interrupted = "Der Bericht B001_01.OLI ist älter als die Eingabedatei B001_01.INP (ein Sichern wurde unterbrochen)";
    const std::string locked = "B001_01.INP wurde während des Rechenlaufs geändert und wird von einem anderen Prozess gesperrt (Prozess ";
    std::vector<Scenario> scenarios = {
        {"a batch run held at its report's rename; another program's input renamed over and locked meanwhile",
         {Batch("batch", Report_Rename), Input_Replaced_And_Locked(77.0), Go_On("batch"),
          Ends("batch", 2, "Bericht veraltet: " + locked, "der alte Bericht bleibt"), Lock_Released},
         77.0},
        // The note's rename fails while strace stays on (a slowed flush goes on by itself).
        {"a batch run slowed at its report's flush, whose note cannot be left; another program's input renamed over and locked meanwhile",
         {Batch("batch", {Rename_Calls, "B001_01.LCK~", 1, EIO, true}, false, Report_Flush_Slowed), Held_At("batch", "fsync"),
          Input_Replaced_And_Locked(77.0),
          Ends_Unnoted("batch", 2,
                       "Bericht nicht ersetzt: " + locked + std::to_string(getpid()) +
                           "), der Bericht B001_01.OLI ist älter als die Eingabedatei; der Vermerk dafür konnte nicht abgelegt werden"),
          Lock_Released},
         77.0},
    };
    const struct {
        const char* step;
        Held_Call failing;
        const char* says;
    } refusals[] = {
        {"creation", {"open,openat", "B001_01.OLI~", 1, EIO}, "Der Bericht kann nicht angelegt werden: B001_01.OLI (Schreibfehler)\n"},
        {"flush", {Flush_Calls, "B001_01.OLI~", 1, EIO}, "Schreibfehler im Bericht: B001_01.OLI (Schreibfehler)\n"},
        {"rename", {Rename_Calls, "B001_01.OLI~", 1, EIO}, "Schreibfehler im Bericht: B001_01.OLI (Schreibfehler)\n"},
        {"rename onto another file system", {Rename_Calls, "B001_01.OLI~", 1, EXDEV},
         "Schreibfehler im Bericht: B001_01.OLI (Ziel auf einem anderen Dateisystem)\n"},
    };
    for (const auto& r : refusals)
        scenarios.push_back({std::string("a save killed at its report's write; the next batch run's report fails at its ") + r.step,
                             {Window("window", Tension("50") + End_With_Save, Report_Write), Kill("window"), Batch("batch", {}, false, r.failing),
                              Ends("batch", 2, r.says + interrupted + ", er wurde nicht neu geschrieben\n", "er wurde neu geschrieben"),
                              Batch("last"), Ends("last", 1, interrupted + ", er wurde neu geschrieben\n"), Nothing_Left},
                             50.0});
    Play_Each(*this, scenarios);
}

// No box and no read-only reason leaves out its cause or gives it in the system's English, whichever
// open of the input or of the mark fails (EIO): the box of a report that a save could not write says
// what became of the input (an open that failed between the input's rename and its report), and a mark
// that cannot be read is said as a read error.
TEST_F(Held_Steps, EveryFailureSaysItsCauseInGerman) {
    const auto judge = [&](const std::string& what, const std::string& said) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(Has(said, "error")) << said;
        // The file that a failure box names, with its cause in brackets.
        const std::string head = "kann nicht geschrieben werden:\" \"";
        for (std::size_t at = said.find(head); at != std::string::npos; at = said.find(head, at + 1)) {
            const std::size_t begin = at + head.size();
            EXPECT_TRUE(Has(said.substr(begin, said.find('"', begin) - begin), " (")) << "a box without its cause: " << said;
        }
    };
    // A save of the input as loaded: F_t,Ed stays the example's 0 however far the window comes.
    const std::string saves = "mark sichern\n" + Save + End_Without_Save;
    const Step left_mark = [](Held_Steps& t) { Write_File(t.dir.file("B001_01.LCK"), "4711 rechner\n"); };
    const Step nothing = [](Held_Steps&) {};
    const struct {
        const char* file;
        int opens;           // its opens by the window, each made to fail in a run of its own
        Step before;
        std::string said;    // what one of those runs says at least
    } sweeps[] = {
        {"B001_01.LCK", 3, left_mark, "(B001_01.LCK: Lesefehler)."},
        {"B001_01.INP", 8, nothing, "\"B001_01.OLI (B001_01.INP: Lesefehler)\" \"Er gibt die gesicherte Eingabe nicht wieder.\""},
    };
    for (const auto& sweep : sweeps) {
        bool said = false;
        for (int nth = 1; nth <= sweep.opens; ++nth)
            Play({sweep.before, Window("window", saves, {}, false, {"open,openat", sweep.file, nth, EIO}),
                  [&](Held_Steps& t) {
                      t.Finish("window");
                      const std::string messages = Trace_Lines(t.Trace("window"), {"message"});
                      judge(std::string(sweep.file) + "'s open " + std::to_string(nth) + " fails", messages);
                      said = said || Has(messages, sweep.said);
                  }},
                 0.0);
        EXPECT_TRUE(said) << sweep.said;
    }
}
