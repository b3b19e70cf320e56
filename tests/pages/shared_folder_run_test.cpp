// A position folder shared with writers that this process cannot see: a window's save or a batch
// run's report held in the middle of its write (between the new file written whole and its rename)
// in another PID namespace of this machine (a container), or in another host (a UTS namespace with a
// host name of its own and a PID namespace of its own, as a colleague's workstation on the share),
// while a run of this namespace starts on the same position and cleans up what stopped writers left.
// The held writer's process id names no process here; its temporary must stay all the same, and the
// held write completes. Namespaces need root: without, the test is skipped.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/position_mark.h"
#include "app/startup.h"
#include "app/window_road.h"
#include "platform/host/replacing_file.h"
#include "forked_program.h"
#include "test_support.h"
#include "text/cp437.h"

namespace fs = std::filesystem;

namespace {

// The exit code of a writer whose namespace could not be made (no root).
constexpr int No_Namespace = 77;

// The writer held before its rename: it tells the test through `held` and goes on when the test
// writes to `go`. Only the temporary whose name begins so is held.
int held[2] = {-1, -1}, go[2] = {-1, -1};
std::string held_at;
void Hold_Before_The_Rename(const char* temporary) {
    if (fs::path(temporary).filename().string().rfind(held_at, 0) != 0) return;
    (void)!write(held[1], "1", 1);
    char c;
    (void)!read(go[0], &c, 1);
}

// A window that opens and ends at once: its start cleans up the position's temporaries.
int Open_And_End() { return 0; }

// A process id that no process of this namespace has, so that asking for it here finds nothing.
pid_t Unused_Process_Id() {
    for (pid_t p = 2000; p < 30000; p += 7)
        if (kill(p, 0) != 0 && errno == ESRCH) return p;
    return 0;
}

// Forks the writer into a new PID namespace (with a host of its own: a UTS namespace named
// "kollege"), in which it runs as process `pid`: the first process of the namespace mounts the
// namespace's /proc and sets the id that the next process takes. Result: the process of this
// namespace that ends with the writer's exit code (No_Namespace when none could be made).
pid_t Start_In_Namespace(bool other_host, pid_t pid, const std::string& folder, const std::vector<std::string>& environment,
                         Window_Road window) {
    const pid_t outer = fork();
    if (outer != 0) return outer;
    if (unshare(CLONE_NEWPID | CLONE_NEWNS | (other_host ? CLONE_NEWUTS : 0)) != 0) _exit(No_Namespace);
    if (other_host && sethostname("kollege", 7) != 0) _exit(No_Namespace);
    const pid_t first = fork();
    if (first != 0) {
        int status = 0;
        waitpid(first, &status, 0);
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 98);
    }
    // The first process of the namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 || mount("proc", "/proc", "proc", 0, nullptr) != 0)
        _exit(No_Namespace);
    const std::string before = std::to_string(pid - 1);
    const int last = open("/proc/sys/kernel/ns_last_pid", O_WRONLY);
    if (last < 0 || write(last, before.data(), before.size()) != static_cast<ssize_t>(before.size())) _exit(No_Namespace);
    close(last);
    const pid_t writer = fork();
    if (writer == 0) _exit(Run_Program_Here(folder, environment, window, Hold_Before_The_Rename, "err-gehalten.txt"));
    int status = 0;
    waitpid(writer, &status, 0);
    _exit(writer == pid && WIFEXITED(status) ? WEXITSTATUS(status) : 97);
}

struct Shared_Folder : ::testing::Test {
    Scratch_Dir dir;

    void SetUp() override {
        Copy_Host_And_Examples(dir);
    }
    std::vector<std::string> Host_Folders() const { return Host_Folders_Of(dir); }
    std::string Report() { return From_Cp437(Read_File(dir.file("B001_01.OLI"))); }
    std::vector<std::string> Temporaries() {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(dir.path))
            if (e.path().filename().string().find('~') != std::string::npos) names.push_back(e.path().filename().string());
        return names;
    }
};

// Waits at most a minute for one byte on the descriptor; false when none came (the writer ended).
bool Byte_Within_A_Minute(int fd) {
    pollfd p{fd, POLLIN, 0};
    char c = 0;
    return poll(&p, 1, 60000) == 1 && read(fd, &c, 1) == 1;
}

}  // namespace

TEST_F(Shared_Folder, AWriteHeldInAnotherNamespaceOrHostKeepsItsTemporary) {
    const struct {
        const char* name;
        bool other_host;
        bool held_is_window;   // a window's save (of the input), else a batch run (of its report)
    } cases[] = {
        {"a batch run's report in another PID namespace", false, false},
        {"a batch run's report on another host", true, false},
        {"a window's save in another PID namespace", false, true},
        {"a window's save on another host", true, true},
    };
    const std::string tension = "F╬\\t,Ed╬r = 50.0 kN";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::copy_file(std::string(BASIS_SOURCE_DIR) + "/examples/B001_01.INP", dir.file("B001_01.INP"),
                      fs::copy_options::overwrite_existing);
        std::remove(dir.file("B001_01.OLI").c_str());
        held_at = c.held_is_window ? "B001_01.INP~" : "B001_01.OLI~";
        const pid_t pid = Unused_Process_Id();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(pipe(held), 0);
        ASSERT_EQ(pipe(go), 0);
        const pid_t writer = Start_In_Namespace(c.other_host, pid, dir.path, Host_Folders(),
                                                c.held_is_window ? Save_Tension_50 : nullptr);
        close(held[1]);
        const bool reached = Byte_Within_A_Minute(held[0]);
        int other_exit = -1;
        if (reached) {
            // The run of this namespace while the other's write is held: a window that opens, or a
            // batch run of the same position, each cleaning up at its start.
            if (c.held_is_window) {
                const pid_t window = fork();
                if (window == 0) _exit(Run_Program_Here(dir.path, Host_Folders(), Open_And_End, nullptr, "err-hier.txt"));
                int status = 0;
                waitpid(window, &status, 0);
                other_exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            } else {
                other_exit = Run_Executable(dir.path, {"B001", "0", "1", "1", "-refresh"}, Host_Folders()).exit_code;
            }
        }
        (void)!write(go[1], "1", 1);
        int status = -1;
        waitpid(writer, &status, 0);
        for (int fd : {held[0], go[0], go[1]}) close(fd);
        const int writer_exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (writer_exit == No_Namespace) GTEST_SKIP() << "no namespace can be made here (not root)";
        ASSERT_TRUE(reached) << "the held writer reached its rename: " << Read_File(dir.file("err-gehalten.txt"));
        EXPECT_EQ(other_exit, c.held_is_window ? 0 : 1);
        // The held write completes: the save writes the input and its report, the batch run its report.
        EXPECT_EQ(writer_exit, 1) << Read_File(dir.file("err-gehalten.txt"));
        EXPECT_EQ(Read_File(dir.file("err-gehalten.txt")), "");
        EXPECT_EQ(Has(Report(), tension), c.held_is_window) << "the report is the input's";
        EXPECT_TRUE(Has(Report(), "#CONTENTS\n POS. 1: Anschluss Träger an Stütze\n"));
        EXPECT_EQ(Temporaries(), std::vector<std::string>{});
    }
}

namespace {

// The owner's window in a folder where only owners may replace files, on a colleague's left mark that
// it takes as it stands: while its report is placed another program renames its input over the
// position's ("anderes.INP"), or the window is killed there.
bool killed_at_the_report = false;
void Other_Input_At_The_Reports_Rename(const char* temporary) {
    if (fs::path(temporary).filename().string().rfind("B001_01.OLI~", 0) != 0) return;
    if (killed_at_the_report) raise(SIGKILL);
    (void)std::rename("anderes.INP", "B001_01.INP");
}

// A window that opens, says what a note beside the mark tells of the report (a box, on standard error
// without a screen) and ends.
int Open_Say_And_End() {
    Take_Position_Mark();
    Say_Interrupted_Save();
    Release_Position_Mark();
    return 0;
}

constexpr uid_t Nobody = 65534;

// Runs the function as the user nobody in a process of its own: its wait status.
int As_Nobody(const std::function<int()>& run) {
    const pid_t child = fork();
    if (child == 0) _exit(setgid(Nobody) == 0 && setuid(Nobody) == 0 ? run() : 98);
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

}  // namespace

// A window of the position's owner that took a colleague's left mark as it stands (it may not replace
// it) has no mark to write its notes into: it keeps them in a note of its own beside the mark. A report
// that another program made older than the input while it was placed is said at once ("Bericht
// veraltet"), and the next window and batch run say it too; so they do of a save killed between the
// input and its report. The batch run writes the report anew and the note goes; the colleague's mark
// stays as it was.
TEST_F(Shared_Folder, AWindowOnAColleaguesLeftMarkLeavesItsNotesForTheNextRun) {
    if (geteuid() != 0) GTEST_SKIP() << "a second user needs a test that runs as root";
    ASSERT_EQ(chmod(dir.path.c_str(), 01777), 0);
    const std::string left_mark = "4711 kollege\nsichert 1 0000000000000000 | 1 0000000000000000\n";
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "the window killed at its report's rename" : "another program's input renamed over meanwhile");
        const std::string said =
            killed ? "(ein Sichern wurde unterbrochen)" : "(sie wurde geändert, während der Bericht geschrieben wurde)";
        const std::string examples = std::string(BASIS_SOURCE_DIR) + "/examples/";
        fs::copy_file(examples + "B001_01.INP", dir.file("B001_01.INP"), fs::copy_options::overwrite_existing);
        fs::copy_file(examples + "B002_01.INP", dir.file("anderes.INP"), fs::copy_options::overwrite_existing);
        ASSERT_EQ(Run_Executable(dir.path, {"B001", "0", "1", "1", "-refresh"}, Host_Folders()).exit_code, 1);
        for (const char* name : {"B001_01.INP", "B001_01.OLI", "B001_01.TXT", "anderes.INP"})
            ASSERT_EQ(chown(dir.file(name).c_str(), Nobody, Nobody), 0) << name;
        Write_File(dir.file("B001_01.LCK"), left_mark);
        killed_at_the_report = killed;
        const int window = As_Nobody([&] {
            return Run_Program_Here(dir.path, Host_Folders(), Save_Tension_50, Other_Input_At_The_Reports_Rename, "err-fenster.txt");
        });
        const std::string window_said = Read_File(dir.file("err-fenster.txt"));
        if (killed) {
            EXPECT_TRUE(WIFSIGNALED(window)) << window_said;
        } else {
            EXPECT_EQ(WIFEXITED(window) ? WEXITSTATUS(window) : -1, 1) << window_said;
            EXPECT_TRUE(Has(window_said, "Bericht veraltet\nDer Bericht B001_01.OLI ist älter als die Eingabedatei B001_01.INP " + said))
                << window_said;
        }
        EXPECT_EQ(As_Nobody([&] { return Run_Program_Here(dir.path, Host_Folders(), Open_Say_And_End, nullptr, "err-naechstes.txt"); }), 0);
        EXPECT_TRUE(Has(Read_File(dir.file("err-naechstes.txt")), said)) << "the next window says it";
        const int batch = As_Nobody([&] { return Run_Program_Here(dir.path, Host_Folders(), nullptr, nullptr, "err-lauf.txt"); });
        const std::string batch_said = Read_File(dir.file("err-lauf.txt"));
        EXPECT_EQ(WIFEXITED(batch) ? WEXITSTATUS(batch) : -1, 1) << batch_said;
        EXPECT_TRUE(Has(batch_said, said + ", er wurde neu geschrieben")) << batch_said;
        EXPECT_EQ(Read_File(dir.file("B001_01.LCK")), left_mark) << "the colleague's mark stays as it was";
        EXPECT_EQ(Temporaries(), std::vector<std::string>{});
        for (const fs::directory_entry& e : fs::directory_iterator(dir.path))
            EXPECT_FALSE(Has(e.path().filename().string(), "veraltet")) << "a note whose report was written anew goes";
    }
}

namespace {

// A colleague without a name on this system: the texts name it by its number.
constexpr uid_t Colleague = 4242;

// Runs the function as the user (and the group of its number) in a process of its own: its wait status.
int As_User(uid_t user, const std::function<int()>& run) {
    const pid_t child = fork();
    if (child == 0) _exit(setgid(user) == 0 && setuid(user) == 0 ? run() : 98);
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

int Exit_Code(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// A window that opens the position and is killed before any save: its mark stays, without a note and
// without a lock.
int Marked_And_Killed() {
    Take_Position_Mark();
    raise(SIGKILL);
    return 0;
}

}  // namespace

// In a colleague's folder where only owners may replace files, the colleague's window on a position of
// the files' owner is killed before any save: its mark stays, the colleague's, with no note and no
// lock. It locks nobody out: the owner's window takes it as it stands and saves, the owner's batch runs
// write the report, and root's window replaces it and saves; nothing is written into another user's
// mark. A PDF of the colleague beside the owner's new report, which the owner may not remove, is said
// by the batch run.
TEST_F(Shared_Folder, AColleaguesWindowKilledBeforeAnySaveLocksNobodyOut) {
    if (geteuid() != 0) GTEST_SKIP() << "a second user needs a test that runs as root";
    const std::string mark = dir.file("B001_01.LCK"), pdf = dir.file("B001_01.pdf");
    const std::string tension = "F╬\\t,Ed╬r = 50.0 kN";
    // The host's annex folder made once, by root, as the set-up of a workstation does.
    ASSERT_EQ(Run_Executable(dir.path, {"B001", "0", "1", "1", "-refresh"}, Host_Folders()).exit_code, 1);
    std::remove(dir.file("B001_01.OLI").c_str());
    ASSERT_EQ(chown(dir.path.c_str(), Colleague, Colleague), 0);
    ASSERT_EQ(chmod(dir.path.c_str(), 01777), 0);
    const auto owners = [&](const char* name) {
        ASSERT_EQ(chown(dir.file(name).c_str(), Nobody, Nobody), 0) << name;
        ASSERT_EQ(chmod(dir.file(name).c_str(), 0666), 0) << name;   // the colleague may write them
    };
    for (const char* name : {"B001_01.INP", "B001_01.TXT"}) owners(name);
    const auto owners_run = [&](Window_Road window, const char* err) {
        return As_User(Nobody, [&] { return Run_Program_Here(dir.path, Host_Folders(), window, nullptr, err); });
    };
    Write_File(pdf, "%PDF alt\n");
    ASSERT_EQ(chown(pdf.c_str(), Colleague, Colleague), 0);
    EXPECT_EQ(Exit_Code(owners_run(nullptr, "err-lauf-1.txt")), 1);
    EXPECT_EQ(Read_File(dir.file("err-lauf-1.txt")),
              "PDF des alten Berichts nicht entfernt: B001_01.pdf (Datei des Benutzers Nr. 4242, die in diesem Ordner nur Nr. 4242 "
              "oder der Besitzer des Ordners löschen darf), es gibt den neuen Bericht nicht wieder\n");
    EXPECT_EQ(Read_File(pdf), "%PDF alt\n");
    std::remove(pdf.c_str());
    owners("B001_01.OLI");

    const int killed = As_User(Colleague, [&] { return Run_Program_Here(dir.path, Host_Folders(), Marked_And_Killed, nullptr, "err-kollege.txt"); });
    ASSERT_TRUE(WIFSIGNALED(killed)) << Read_File(dir.file("err-kollege.txt"));
    const std::string left = Read_File(mark);
    struct stat st {};
    ASSERT_EQ(stat(mark.c_str(), &st), 0);
    ASSERT_EQ(st.st_uid, Colleague);
    ASSERT_FALSE(Has(left, "sichert")) << left;

    EXPECT_EQ(Exit_Code(owners_run(Save_Tension_50, "err-fenster-1.txt")), 1) << Read_File(dir.file("err-fenster-1.txt"));
    EXPECT_TRUE(Has(Report(), tension)) << "the owner's window saved the input and its report";
    EXPECT_EQ(Read_File(mark), left) << "nothing is written into the colleague's mark";
    EXPECT_EQ(Exit_Code(owners_run(nullptr, "err-lauf-2.txt")), 1);
    EXPECT_EQ(Read_File(dir.file("err-lauf-2.txt")), "");

    const pid_t root_window = fork();
    if (root_window == 0) _exit(Run_Program_Here(dir.path, Host_Folders(), Save_Tension_50, nullptr, "err-root.txt"));
    int status = -1;
    waitpid(root_window, &status, 0);
    EXPECT_EQ(Exit_Code(status), 1) << Read_File(dir.file("err-root.txt"));
    ASSERT_EQ(stat(mark.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u) << "root's window replaced the mark, and left its own";
    EXPECT_TRUE(Has(Report(), tension));
    EXPECT_EQ(Temporaries(), std::vector<std::string>{});
}

// In a colleague's folder where only owners may remove files, what the colleague left that the
// owner's batch run may not remove stays, and the run says each with whose it is and who may remove
// it: a temporary of a write whose writer is gone, the report of unsaved edits of a read-only window
// that was killed (and its PDF), a second name at the mark's name, which no window takes as its mark
// (every window shows the position read only until it is gone), and a link in the report's place,
// which no run writes through. Each file stays as it was; once the colleague removed them, the run
// says nothing and writes the report.
TEST_F(Shared_Folder, WhatAColleagueLeftAndTheRunMayNotRemoveIsSaid) {
    if (geteuid() != 0) GTEST_SKIP() << "a second user needs a test that runs as root";
    // The host's annex folder made once, by root, as the set-up of a workstation does.
    ASSERT_EQ(Run_Executable(dir.path, {"B001", "0", "1", "1", "-refresh"}, Host_Folders()).exit_code, 1);
    ASSERT_EQ(chown(dir.path.c_str(), Colleague, Colleague), 0);
    ASSERT_EQ(chmod(dir.path.c_str(), 01777), 0);
    for (const char* name : {"B001_01.INP", "B001_01.TXT", "B001_01.OLI"}) ASSERT_EQ(chown(dir.file(name).c_str(), Nobody, Nobody), 0) << name;
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string here = Writer_Name();
    const std::string writer = std::to_string(gone) + here.substr(here.find_first_not_of("0123456789"));
    const std::string temporary = "B001_01.OLI~" + writer, unsaved = "B001_01.ungesichert-" + writer + ".OLI",
                      unsaved_pdf = "B001_01.ungesichert-" + writer + ".pdf";
    const auto colleagues = [&](const std::string& name, const std::string& text) {
        Write_File(dir.file(name), text);
        ASSERT_EQ(lchown(dir.file(name).c_str(), Colleague, Colleague), 0) << name;
    };
    colleagues(temporary, "halb geschrieben\n");
    colleagues(unsaved, "Bericht ungesichert\n");
    colleagues(unsaved_pdf, "%PDF ungesichert\n");
    colleagues("kollege.txt", "Notiz\n");
    ASSERT_EQ(link(dir.file("kollege.txt").c_str(), dir.file("B001_01.LCK").c_str()), 0);
    const std::string foreign = "Datei des Benutzers Nr. 4242, die in diesem Ordner nur Nr. 4242 oder der Besitzer des Ordners löschen darf";
    const std::string left =
        "Unvollständige Datei eines beendeten Prozesses nicht entfernt: " + temporary + " (" + foreign + ")\n" +
        "Bericht ungesicherter Eingabe eines beendeten Fensters nicht entfernt: " + unsaved + " (" + foreign + ")\n" +
        "Bericht ungesicherter Eingabe eines beendeten Fensters nicht entfernt: " + unsaved_pdf + " (" + foreign + ")\n" +
        "Position nicht markierbar: B001_01.LCK (eine Datei mit zweitem Namen des Benutzers Nr. 4242; Nr. 4242 oder der Besitzer "
        "des Ordners kann sie löschen); bis dahin zeigt jedes Fenster die Position schreibgeschützt\n";
    const auto owners_run = [&](const char* err) {
        const int status = As_User(Nobody, [&] { return Run_Program_Here(dir.path, Host_Folders(), nullptr, nullptr, err); });
        return Program_Run{Exit_Code(status), std::string(), Read_File(dir.file(err))};
    };
    Program_Run run = owners_run("err-lauf-1.txt");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, left);
    // The report's place taken by the colleague's link as well.
    ASSERT_EQ(rename(dir.file("B001_01.OLI").c_str(), dir.file("alt.OLI").c_str()), 0);
    ASSERT_EQ(symlink("alt.OLI", dir.file("B001_01.OLI").c_str()), 0);
    ASSERT_EQ(lchown(dir.file("B001_01.OLI").c_str(), Colleague, Colleague), 0);
    run = owners_run("err-lauf-2.txt");
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, left + "Der Bericht kann nicht angelegt werden: B001_01.OLI (ein Link des Benutzers Nr. 4242; Nr. 4242 oder der "
                           "Besitzer des Ordners kann ihn löschen); bis dahin schreibt kein Rechenlauf den Bericht\n");
    EXPECT_TRUE(fs::is_symlink(dir.file("B001_01.OLI")));
    for (const std::string& name : {temporary, unsaved, unsaved_pdf}) EXPECT_TRUE(File_Exists(dir.file(name))) << name;
    EXPECT_EQ(Read_File(dir.file("B001_01.LCK")), "Notiz\n");
    // The colleague clears them: the run says nothing and writes the report.
    const int cleared = As_User(Colleague, [&] {
        for (const std::string& name : {temporary, unsaved, unsaved_pdf, std::string("B001_01.LCK"), std::string("B001_01.OLI")})
            if (unlink(dir.file(name).c_str()) != 0) return 1;
        return 0;
    });
    ASSERT_EQ(Exit_Code(cleared), 0);
    run = owners_run("err-lauf-3.txt");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(Has(Report(), "#CONTENTS\n POS. 1: Anschluss Träger an Stütze\n"));
}
