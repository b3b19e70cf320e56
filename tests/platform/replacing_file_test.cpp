// The one writer of the program's files: a new file beside the target under a name of this process,
// created exclusively and never through a link, in the target's place only when complete; whatever
// the program did not make at the target's place is refused and stays as it was.
#include "platform/host/replacing_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "test_support.h"

namespace fs = std::filesystem;

namespace {

class Replacing : public ::testing::Test {
  protected:
    void Write(const std::string& text) { Write_File(path, text); }
    std::string Read() { return Read_File(path); }
    Scratch_Dir dir;
    const std::string folder = dir.path;
    const std::string path = dir.file("daten.txt");
};

// The names in the folder besides the file itself: what a writer left behind.
std::vector<std::string> Other_Files(const std::string& folder, const std::string& keep) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != keep) names.push_back(entry.path().filename().string());
    return names;
}

struct Umask {
    mode_t before;
    explicit Umask(mode_t mask) : before(umask(mask)) {}
    ~Umask() { umask(before); }
};

}  // namespace

TEST_F(Replacing, TheNewFileTakesThePlaceOnlyWhenComplete) {
    Write("alt\n");
    Replacing_File first, second;
    ASSERT_TRUE(Open_Replacing_File(first, path.c_str()));
    // A second writer of the same file at once (another run of the same position) gets its own file.
    ASSERT_TRUE(Open_Replacing_File(second, path.c_str()));
    EXPECT_NE(first.temporary, second.temporary);
    EXPECT_EQ(first.temporary, path + "~" + Writer_Name());
    EXPECT_EQ(second.temporary, path + "~" + Writer_Name() + "~1");
    std::fputs("erster Bericht\n", first.stream);
    std::fputs("zweiter Bericht\n", second.stream);
    std::fflush(first.stream);
    EXPECT_EQ(Read(), "alt\n");   // nothing reaches the file while it is written
    EXPECT_EQ(Close_Replacing_File(second, true), 0);
    EXPECT_EQ(Read(), "zweiter Bericht\n");
    EXPECT_EQ(Close_Replacing_File(first, true), 0);
    EXPECT_EQ(Read(), "erster Bericht\n");
    EXPECT_EQ(Other_Files(folder, "daten.txt"), std::vector<std::string>{});

    // A writer that failed leaves the old file and no trace.
    ASSERT_TRUE(Open_Replacing_File(first, path.c_str()));
    std::fputs("halb", first.stream);
    EXPECT_EQ(Close_Replacing_File(first, false), 1);
    EXPECT_EQ(Read(), "erster Bericht\n");
    EXPECT_EQ(Other_Files(folder, "daten.txt"), std::vector<std::string>{});
}

// What the program did not make at the target's place is refused with what it is, and stays as it
// was: nothing is written through a link, into a second name of another file, a folder, a pipe or
// a socket. A device is written as it is, and its failure is told.
TEST_F(Replacing, WhatStandsAtTheTargetIsRefusedAndStaysAsItWas) {
    const std::string outside = folder + "/aussen.txt";
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* refusal;
    };
    const Case cases[] = {
        {"link to a file", [&] { fs::create_symlink(outside, path); }, "ein Link"},
        {"link that leads nowhere", [&] { fs::create_symlink(folder + "/Netz/daten.txt", path); }, "ein Link"},
        {"link to a device", [&] { fs::create_symlink("/dev/null", path); }, "ein Link"},
        {"second name of a file", [&] { fs::create_hard_link(outside, path); }, "eine Datei mit zweitem Namen"},
        {"folder", [&] { fs::create_directory(path); }, "ein Ordner"},
        {"pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "eine Pipe"},
        {"socket", [&] { ASSERT_TRUE(Make_Socket(path)); }, "ein Socket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(path);
        Write_File(outside, "fremd\n");
        c.make();
        const fs::file_type before = fs::symlink_status(path).type();
        Replacing_File file;
        EXPECT_FALSE(Open_Replacing_File(file, path.c_str()));
        EXPECT_EQ(file.refusal, c.refusal);
        EXPECT_EQ(file.stream, nullptr);
        EXPECT_EQ(Write_Path_Refusal(path.c_str()), c.refusal);
        std::string refusal;
        EXPECT_EQ(Write_File_Replacing(path.c_str(), [](FILE* f) { return std::fputs("neu\n", f) < 0; }, &refusal), 1);
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(Open_Replacing_Stream(path.c_str(), "w", &refusal), nullptr);
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(fs::symlink_status(path).type(), before);
        EXPECT_EQ(Read_File(outside), "fremd\n");
        EXPECT_EQ(Other_Files(folder, "daten.txt"), std::vector<std::string>{"aussen.txt"});
    }
    fs::remove_all(path);

    Replacing_File file;
    ASSERT_TRUE(Open_Replacing_File(file, "/dev/null"));
    EXPECT_TRUE(file.temporary.empty());
    std::fputs("weg\n", file.stream);
    EXPECT_EQ(Close_Replacing_File(file, true), 0);
    if (fs::exists("/dev/full")) {
        ASSERT_TRUE(Open_Replacing_File(file, "/dev/full"));
        std::fputs("voll\n", file.stream);
        EXPECT_EQ(Close_Replacing_File(file, true), 1);
        EXPECT_EQ(file.refusal, "kein Platz");
    }
    EXPECT_FALSE(Open_Replacing_File(file, (folder + "/fehlt/neu.txt").c_str()));
    EXPECT_EQ(file.refusal, "Ordner fehlt");
    // A file without write permission is the user's read-only file (root may write any).
    if (geteuid() != 0) {
        Write("alt\n");
        ASSERT_EQ(chmod(path.c_str(), 0444), 0);
        EXPECT_FALSE(Open_Replacing_File(file, path.c_str()));
        EXPECT_EQ(file.refusal, "schreibgeschützt");
        EXPECT_EQ(Read(), "alt\n");
    }
}

// A link planted at the writer's own temporary name is passed by: the writer takes the next name,
// and nothing reaches the link's target.
TEST_F(Replacing, ALinkAtTheTemporaryNameIsPassedBy) {
    Write("alt\n");
    const std::string outside = folder + "/aussen.txt";
    Write_File(outside, "fremd\n");
    const std::string planted = path + "~" + Writer_Name();
    fs::create_symlink(outside, planted);
    Replacing_File file;
    ASSERT_TRUE(Open_Replacing_File(file, path.c_str()));
    EXPECT_EQ(file.temporary, planted + "~1");
    std::fputs("neu\n", file.stream);
    EXPECT_EQ(Close_Replacing_File(file, true), 0);
    EXPECT_EQ(Read(), "neu\n");
    EXPECT_EQ(Read_File(outside), "fremd\n");
    EXPECT_TRUE(fs::is_symlink(planted));
}

// The new file keeps the permission bits of the file it replaces, so that a file the group may
// write stays so; a new file gets those the umask allows.
TEST_F(Replacing, TheNewFileKeepsThePermissionsOfTheOldOne) {
    const Umask mask(022);
    const auto mode_of = [](const std::string& p) {
        struct stat st {};
        stat(p.c_str(), &st);
        return st.st_mode & 07777;
    };
    EXPECT_EQ(Write_File_Replacing(path.c_str(), [](FILE* f) { return std::fputs("neu\n", f) < 0; }), 0);
    EXPECT_EQ(mode_of(path), 0644u);
    ASSERT_EQ(chmod(path.c_str(), 0664), 0);
    EXPECT_EQ(Write_File_Replacing(path.c_str(), [](FILE* f) { return std::fputs("zweiter\n", f) < 0; }), 0);
    EXPECT_EQ(mode_of(path), 0664u);
    EXPECT_EQ(Read(), "zweiter\n");
}

// The set-user-ID, set-group-ID and sticky bits of the file replaced never pass to the new file,
// which belongs to the writer's user: a root run over another user's planted set-user-ID file would
// leave a program that runs as root. Its read, write and execute bits stay.
TEST_F(Replacing, TheNewFileTakesNoSpecialBitsOfTheOldOne) {
    const Umask mask(022);
    const std::pair<mode_t, mode_t> cases[] = {{06777, 0777}, {04755, 0755}, {02775, 0775}, {01666, 0666}, {0640, 0640}};
    for (const auto& [old_mode, new_mode] : cases) {
        SCOPED_TRACE(old_mode);
        Write("alt\n");
        ASSERT_EQ(chmod(path.c_str(), old_mode), 0);
        EXPECT_EQ(Write_File_Replacing(path.c_str(), [](FILE* f) { return std::fputs("neu\n", f) < 0; }), 0);
        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, new_mode);
        EXPECT_EQ(Read(), "neu\n");
        fs::remove(path);
    }
}

// Each step of placing the new file may fail: its writes (a full disk), its flush to the disk, its
// close, its rename. Every failure keeps the old file and no temporary, and says why; the fault is
// spent with the one file, and the next write succeeds.
TEST_F(Replacing, AFailedWriteFlushCloseOrRenameKeepsTheOldFileAndSaysWhy) {
    struct Case {
        Write_Step step;
        int error;
        const char* refusal;
    };
    const Case cases[] = {
        {Write_Step::Write, ENOSPC, "kein Platz"},    {Write_Step::Write, EDQUOT, "kein Platz"},
        {Write_Step::Write, EFBIG, "zu groß"},        {Write_Step::Flush, EIO, "Schreibfehler"},
        {Write_Step::Flush, ENOSPC, "kein Platz"},    {Write_Step::Close, EIO, "Schreibfehler"},
        {Write_Step::Close, EDQUOT, "kein Platz"},    {Write_Step::Rename, EACCES, "Ordner nicht beschreibbar"},
        {Write_Step::Rename, EIO, "Schreibfehler"},   {Write_Step::Rename, ENOSPC, "kein Platz"},
        {Write_Step::Rename, EXDEV, "Ziel auf einem anderen Dateisystem"},
        {Write_Step::Rename, EBUSY, "in Benutzung"},
    };
    const auto write_new = [](FILE* f) { return std::fputs("neu\n", f) < 0; };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        SCOPED_TRACE(c.error);
        Write("alt\n");
        Set_Write_Fault(c.step, c.error);
        std::string refusal;
        EXPECT_EQ(Write_File_Replacing(path.c_str(), write_new, &refusal), 1);
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(Read(), "alt\n");
        EXPECT_EQ(Other_Files(folder, "daten.txt"), std::vector<std::string>{});

        // The stream that its caller ends with fclose fails there in the same way.
        Set_Write_Fault(c.step, c.error);
        FILE* stream = Open_Replacing_Stream(path.c_str(), "w");
        ASSERT_NE(stream, nullptr);
        std::fputs("neu\n", stream);
        EXPECT_EQ(std::fclose(stream), EOF);
        EXPECT_EQ(Read(), "alt\n");
        EXPECT_EQ(Other_Files(folder, "daten.txt"), std::vector<std::string>{});

        EXPECT_EQ(Write_File_Replacing(path.c_str(), write_new, &refusal), 0);
        EXPECT_EQ(refusal, "");
        EXPECT_EQ(Read(), "neu\n");
    }
    // A failure of the caller's own is no fault of the file: nothing to say beyond the caller's line.
    std::string refusal = "alt";
    EXPECT_EQ(Write_File_Replacing(path.c_str(), [](FILE*) { return 1; }, &refusal), 1);
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(Read(), "neu\n");
}

// A system error that no step names more closely is said in German by its common cause, from a
// file system, a share or the system's limits; an errno without one by its number, never in the
// system's English.
TEST(System_Error_Texts, CommonCausesAreSaidInGerman) {
    const struct {
        int error;
        const char* said;
    } cases[] = {
        {EXDEV, "Ziel auf einem anderen Dateisystem"},
        {EBUSY, "in Benutzung"},
        {ETXTBSY, "in Benutzung"},
        {EEXIST, "Name schon vergeben"},
        {EISDIR, "ein Ordner"},
        {ENOTEMPTY, "Ordner nicht leer"},
        {ELOOP, "ein Link"},
        {EMLINK, "zu viele Namen"},
        {EFBIG, "zu groß"},
        {EOVERFLOW, "zu groß"},
        {ENXIO, "Gerät nicht verfügbar"},
        {ENODEV, "Gerät nicht verfügbar"},
        {EOPNOTSUPP, "vom Dateisystem nicht unterstützt"},
        {ENOSYS, "vom Dateisystem nicht unterstützt"},
        {EAGAIN, "vorübergehend nicht möglich"},
        {EINTR, "unterbrochen"},
        {ESTALE, "Netzordner nicht mehr erreichbar"},
        {ETIMEDOUT, "Netzordner nicht erreichbar"},
        {ECONNRESET, "Netzordner nicht erreichbar"},
        {EHOSTDOWN, "Netzordner nicht erreichbar"},
        {ENETUNREACH, "Netzordner nicht erreichbar"},
        {ENOTCONN, "Netzordner nicht erreichbar"},
        {EMFILE, "zu viele offene Dateien"},
        {ENOMEM, "kein Speicher"},
        {ENOLCK, "Sperren nicht möglich"},
        {EDOM, "Systemfehler 33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(System_Error_Text(c.error), c.said);
    }
    // The steps' own words come first: a folder's causes at a creation, a read's at a read.
    EXPECT_EQ(Creation_Refusal(EXDEV), "Ziel auf einem anderen Dateisystem");
    EXPECT_EQ(Creation_Refusal(EACCES), "Ordner nicht beschreibbar");
    EXPECT_EQ(Read_Refusal(ETIMEDOUT), "Netzordner nicht erreichbar");
    EXPECT_EQ(Read_Refusal(EACCES), "nicht lesbar");
}

// keep_existing: the new file takes a free name only; one that stands there by the close stays.
TEST_F(Replacing, AFileThatKeepsAnExistingOneTakesAFreeNameOnly) {
    Replacing_File file;
    file.keep_existing = true;
    ASSERT_TRUE(Open_Replacing_File(file, path.c_str()));
    EXPECT_TRUE(file.keep_existing);
    std::fputs("neu\n", file.stream);
    Write("zuerst da\n");
    EXPECT_EQ(Close_Replacing_File(file, true), 1);
    EXPECT_EQ(Read(), "zuerst da\n");
    fs::remove(path);
    ASSERT_TRUE(Open_Replacing_File(file, path.c_str()));
    std::fputs("neu\n", file.stream);
    EXPECT_EQ(Close_Replacing_File(file, true), 0);
    EXPECT_EQ(Read(), "neu\n");
    EXPECT_EQ(Other_Files(folder, "daten.txt"), std::vector<std::string>{});
}

// The stream for callers that end with fclose: "w" replaces at the close, "a" begins with the old
// bytes, "w+" reads back what it wrote and stands in its place at once.
TEST_F(Replacing, StreamsReplaceTheFileAtTheirClose) {
    Write("alt\n");
    FILE* w = Open_Replacing_Stream(path.c_str(), "w");
    ASSERT_NE(w, nullptr);
    std::fputs("neu\n", w);
    std::fflush(w);
    EXPECT_EQ(Read(), "alt\n");
    EXPECT_EQ(std::fclose(w), 0);
    EXPECT_EQ(Read(), "neu\n");

    FILE* a = Open_Replacing_Stream(path.c_str(), "a");
    ASSERT_NE(a, nullptr);
    std::fputs("dazu\n", a);
    EXPECT_EQ(std::fclose(a), 0);
    EXPECT_EQ(Read(), "neu\ndazu\n");

    // A working file that is read back while it is written stands in its place at once.
    FILE* both = Open_Replacing_Stream(path.c_str(), "w+");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(Read(), "");
    std::fputs("#SHOWTABLE\n Zeile\n", both);
    std::rewind(both);
    char line[32] = {};
    ASSERT_NE(std::fgets(line, sizeof line, both), nullptr);
    EXPECT_STREQ(line, "#SHOWTABLE\n");
    std::fseek(both, 0, SEEK_END);
    EXPECT_EQ(std::ftell(both), 18);
    EXPECT_EQ(std::fclose(both), 0);
    EXPECT_EQ(Read(), "#SHOWTABLE\n Zeile\n");
    EXPECT_EQ(Other_Files(folder, "daten.txt"), std::vector<std::string>{});
    EXPECT_EQ(Open_Replacing_Stream(path.c_str(), "r"), nullptr);
}

// A log that is read while it grows is in its place at once, and goes on growing there.
TEST_F(Replacing, ALogTakesItsPlaceAtOnce) {
    Write("alte Spur\n");
    Replacing_File log;
    ASSERT_TRUE(Open_Replacing_File(log, path.c_str()));
    ASSERT_TRUE(Place_Replacing_File_Now(log));
    EXPECT_EQ(Read(), "");
    std::fputs("erste Zeile\n", log.stream);
    std::fflush(log.stream);
    EXPECT_EQ(Read(), "erste Zeile\n");
    EXPECT_EQ(Close_Replacing_File(log, true), 0);
    EXPECT_EQ(Other_Files(folder, "daten.txt"), std::vector<std::string>{});
}

// The writer's name: this process's id and its host as gethostname gives it, a character that no
// share takes in a file name as '_', and between them the PID namespace when it is not the machine's
// first (whose number is the same on every machine).
TEST(Writer_Names, NameTheProcessAndItsHost) {
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    struct stat ns {};
    ASSERT_EQ(stat("/proc/self/ns/pid", &ns), 0);
    const std::string namespace_part = ns.st_ino == 0xEFFFFFFCul ? "" : "." + std::to_string(ns.st_ino);
    EXPECT_EQ(Writer_Name(), std::to_string(getpid()) + namespace_part + "@" + host);
    // In a host of its own (a UTS namespace, root only), a name with characters of every kind.
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0) {
        const char odd[] = "Büro/PC 7~a:b";
        std::string name = unshare(CLONE_NEWUTS) == 0 && sethostname(odd, sizeof odd - 1) == 0 ? Writer_Name() : "-";
        (void)!write(report[1], name.data(), name.size());
        _exit(0);
    }
    close(report[1]);
    char text[512] = {};
    const ssize_t n = read(report[0], text, sizeof text - 1);
    close(report[0]);
    waitpid(child, nullptr, 0);
    const std::string named(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    if (named == "-") GTEST_SKIP() << "no host of its own here (not root)";
    EXPECT_EQ(named.substr(named.find('@')), "@B__ro_PC_7_a_b");
}

// Only the files of writers known to be gone are removed. A writer of this host and PID namespace is
// asked for by its process id: gone when no process of that id runs, when the one of that id has ended
// and waits only to be collected by its parent, or when the one that runs started after the file's
// last change (it took the id over from the writer); any other (a workstation on the
// shared folder, another PID namespace, a name of an earlier version without a host) runs where no
// process can be asked for: its file goes only when it has not changed for a day. A name that is no
// writer's, a folder, another target's temporary and this process's own live temporary stay.
TEST_F(Replacing, OnlyTemporariesOfWritersKnownToBeGoneAreRemoved) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    const std::string here = Writer_Name();
    const std::string at_this_host = here.substr(here.find_first_not_of("0123456789"));   // "@host", ".ns@host"
    const std::string host = here.substr(here.find('@'));
    // A writer that runs: a process started now, before the files are written.
    const pid_t running = fork();
    if (running == 0) {
        pause();
        _exit(0);
    }
    ASSERT_GT(running, 0);
    struct Ended_With_The_Test {
        pid_t pid;
        ~Ended_With_The_Test() {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } const ends{running};
    // A writer killed whose parent has not yet collected it (a zombie): it writes nothing any more.
    const pid_t killed = fork();
    if (killed == 0) {
        pause();
        _exit(0);
    }
    ASSERT_GT(killed, 0);
    const Ended_With_The_Test collected{killed};
    ASSERT_EQ(kill(killed, SIGKILL), 0);
    siginfo_t ended {};
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(killed), &ended, WEXITED | WNOWAIT), 0);   // left uncollected
    const std::string dead = std::to_string(gone), alive = std::to_string(running), zombie = std::to_string(killed);
    // Another PID namespace than this process's: one number off its own, or any for the first one.
    const std::string other_namespace = at_this_host[0] == '.' ? "." + std::to_string(std::stoul(at_this_host.substr(1)) + 1)
                                                               : ".4026532000";
    const struct {
        std::string name;
        int hours_unchanged;
        bool removed;
    } cases[] = {
        {"daten.txt~" + dead + at_this_host, 0, true},
        {"daten.txt~" + dead + at_this_host + "~2", 0, true},
        {"daten.txt~" + alive + at_this_host, 0, false},
        {"daten.txt~" + alive + at_this_host, 30, true},   // its id taken over since
        {"daten.txt~" + zombie + at_this_host, 0, true},
        {"daten.txt~" + std::to_string(getpid()) + at_this_host + "~5", 0, true},   // an earlier process of this id
        {"daten.txt~" + dead + "@anderer-rechner", 0, false},
        {"daten.txt~" + dead + "@anderer-rechner", 23, false},
        {"daten.txt~" + dead + "@anderer-rechner", 25, true},
        {"daten.txt~" + dead + other_namespace + host, 0, false},
        {"daten.txt~" + dead + other_namespace + host, 25, true},
        {"daten.txt~" + dead, 0, false},
        {"daten.txt~" + dead + "-2", 1, false},
        {"daten.txt~" + dead, 25, true},
        {"daten.txt~" + dead + "x", 48, false},
        {"daten.txt~alt", 48, false},
        {"andere.txt~" + dead + at_this_host, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + ", unchanged for " + std::to_string(c.hours_unchanged) + " h");
        Write("alt\n");
        Replacing_File live;
        ASSERT_TRUE(Open_Replacing_File(live, path.c_str()));
        const std::string planted = folder + "/" + c.name;
        Write_File(planted, "Rest\n");
        const std::string planted_folder = folder + "/daten.txt~" + dead + "@anderer-rechner~9";
        fs::create_directory(planted_folder);
        const std::time_t then = std::time(nullptr) - c.hours_unchanged * 3600;
        for (const std::string& p : {planted, planted_folder}) {
            const struct timeval times[2] = {{then, 0}, {then, 0}};
            ASSERT_EQ(utimes(p.c_str(), times), 0);
        }
        Remove_Stale_Temporaries(path, std::string());
        EXPECT_EQ(fs::exists(planted), !c.removed);
        EXPECT_TRUE(fs::exists(live.temporary)) << "the writer's own live temporary";
        EXPECT_TRUE(fs::exists(planted_folder)) << "a folder is no file's temporary";
        EXPECT_EQ(Close_Replacing_File(live, true), 0);
        fs::remove_all(planted);
        fs::remove_all(planted_folder);
    }
    // A folder that is filled before it takes its place (the user annexes' folder) is such a
    // temporary with its contents.
    const std::string stopped = folder + "/NADS~" + dead + at_this_host, foreign = folder + "/NADS~" + dead + "@anderer-rechner";
    Write_File(stopped + "/1.NAD", "Rest\n");
    fs::create_directory(foreign);
    Remove_Stale_Temporaries(folder + "/NADS", std::string(), true);
    EXPECT_FALSE(fs::exists(stopped));
    EXPECT_TRUE(fs::exists(foreign));
}

// A new file that another process removed before its rename (a clean-up that took its writer for
// gone) is said so, never as a missing folder; the old file stays.
TEST_F(Replacing, ANewFileRemovedByAnotherProcessIsSaidSo) {
    Write("alt\n");
    Replacing_File file;
    ASSERT_TRUE(Open_Replacing_File(file, path.c_str()));
    std::fputs("neu\n", file.stream);
    ASSERT_EQ(unlink(file.temporary.c_str()), 0);
    EXPECT_EQ(Close_Replacing_File(file, true), 1);
    EXPECT_EQ(file.refusal, "neue Datei von einem anderen Prozess entfernt");
    EXPECT_EQ(Read(), "alt\n");
}

// Two processes (two windows, two runs) writing one file at once write two temporaries of their own
// and leave one whole file; each waits in front of its rename until both have written.
TEST_F(Replacing, TwoProcessesWritingOneFileAtOnceShareNoTemporary) {
    Write("alt\n");
    const auto temporaries = [&] {
        int n = 0;
        for (const std::string& name : Other_Files(folder, "daten.txt")) n += name.rfind("daten.txt~", 0) == 0;
        return n;
    };
    int names[2];
    ASSERT_EQ(pipe(names), 0);
    pid_t children[2];
    for (int k = 0; k < 2; ++k) {
        children[k] = fork();
        if (children[k] == 0) {
            Replacing_File file;
            if (!Open_Replacing_File(file, path.c_str())) _exit(2);
            const std::string text = "Fenster " + std::to_string(k) + "\n" + std::string(100000, 'a' + k) + "\n";
            std::fputs(text.c_str(), file.stream);
            const std::string line = file.temporary + "\n";
            (void)!write(names[1], line.data(), line.size());
            for (int wait = 0; wait < 500 && temporaries() < 2; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            _exit(Close_Replacing_File(file, true));
        }
    }
    close(names[1]);
    std::string written;
    char chunk[512];
    for (ssize_t n; (n = read(names[0], chunk, sizeof chunk)) > 0;) written.append(chunk, static_cast<std::size_t>(n));
    close(names[0]);
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string first = written.substr(0, written.find('\n'));
    const std::string second = written.substr(written.find('\n') + 1, written.size() - written.find('\n') - 2);
    EXPECT_NE(first, second);
    EXPECT_NE(first.find("daten.txt~"), std::string::npos);
    const std::string result = Read();
    EXPECT_TRUE(result == "Fenster 0\n" + std::string(100000, 'a') + "\n" || result == "Fenster 1\n" + std::string(100000, 'b') + "\n")
        << result.substr(0, 20);
    EXPECT_EQ(Other_Files(folder, "daten.txt"), std::vector<std::string>{});
}
