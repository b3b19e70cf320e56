// The mark of the window that edits a position: taken, held elsewhere, left behind by a killed
// window, refused where something else stands at its name, seen by a second user; and the lock on the
// input file that keeps batch runs and a window's save apart.
#include "app/position_mark.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "common/base_path.h"
#include "common/run_state.h"
#include "platform/host/replacing_file.h"
#include "test_support.h"
#include "text/cp437.h"

namespace fs = std::filesystem;

namespace {

// Position B001 with file id 1 in a scratch folder.
struct Position_Mark : ::testing::Test {
    Scratch_Dir dir;
    std::string mark_file;
    void SetUp() override {
        Set_Base_Path(dir.file("B001").c_str());
        std::snprintf(Input_File_Suffix, sizeof Input_File_Suffix, "_01.INP");
        mark_file = dir.file("B001_01.LCK");
    }
};

// Another open of the mark file, as another window's or a batch run's: locks one byte of it.
struct Other_Open {
    int fd;
    explicit Other_Open(const std::string& path) : fd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {}
    ~Other_Open() { close(fd); }
    bool Lock(off_t byte, short type = F_WRLCK) {
        struct flock lock {};
        lock.l_type = type;
        lock.l_whence = SEEK_SET;
        lock.l_start = byte;
        lock.l_len = 1;
        return fcntl(fd, F_OFD_SETLK, &lock) == 0;
    }
};

std::string Host_Name() {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return host;
}

// The mark's text of this process: its id as its writer's name gives it (with the PID namespace where
// it runs in another than the machine's first one) and its host.
std::string Own_Mark_Text() {
    const std::string writer = Writer_Name();
    return writer.substr(0, writer.find('@')) + " " + Host_Name() + "\n";
}

// The umask for a scope.
struct Umask {
    mode_t before;
    explicit Umask(mode_t mask) : before(umask(mask)) {}
    ~Umask() { umask(before); }
};

// A process of its own that reads what the other end writes, whole.
std::string Read_All(int fd) {
    std::string text;
    char chunk[512];
    for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(n));
    return text;
}

// What a second window sees, run as another user (nobody) in a process of its own, where the tests
// run as root: its result ("edits" or the read-only reason) comes back through a pipe.
std::string Second_User_Window(const std::string& base) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return "pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_fds[0]);
        std::string answer = "setuid";
        if (setgid(65534) == 0 && setuid(65534) == 0) {
            Set_Base_Path(base.c_str());
            answer = Take_Position_Mark() ? "edits" : Position_Read_Only_Reason();
            Release_Position_Mark();
        }
        (void)!write(pipe_fds[1], answer.data(), answer.size());
        _exit(0);
    }
    close(pipe_fds[1]);
    const std::string answer = Read_All(pipe_fds[0]);
    close(pipe_fds[0]);
    waitpid(child, nullptr, 0);
    return answer;
}

// A process of its own that takes something (a mark, a lock) and holds it until the object ends,
// then lets it go with `end`. Its process id is `pid`.
struct Held_In_Process {
    pid_t pid = -1;
    int hold = -1;
    Held_In_Process(const std::function<bool()>& take, const std::function<void()>& end) {
        int ready[2], until[2];
        if (pipe(ready) != 0 || pipe(until) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(ready[0]);
            close(until[1]);
            const char taken = take() ? '1' : '0';
            (void)!write(ready[1], &taken, 1);
            close(ready[1]);
            char c;
            (void)!read(until[0], &c, 1);   // until the test closes its end
            end();
            _exit(0);
        }
        close(ready[1]);
        close(until[0]);
        hold = until[1];
        EXPECT_EQ(Read_All(ready[0]), "1");
        close(ready[0]);
    }
    Held_In_Process(const Held_In_Process&) = delete;
    Held_In_Process& operator=(const Held_In_Process&) = delete;
    ~Held_In_Process() {
        close(hold);
        if (pid > 0) waitpid(pid, nullptr, 0);
    }
};

// A window of the position in a process of its own that saves "neu" over the input and is killed
// between the input's rename and its report's, leaving its mark with the save's note; with
// report_placed its report is placed (and its note cleared) before the kill. False when it did not
// come so far.
bool Window_Killed_In_Its_Save(const std::string& input, const std::string& report, bool report_placed) {
    int ended[2];
    if (pipe(ended) != 0) return false;
    const pid_t window = fork();
    if (window == 0) {
        close(ended[0]);
        if (!Take_Position_Mark()) _exit(1);
        std::string temporary;
        const int fd = Create_Temporary_Beside(input, temporary, 0644);
        (void)!write(fd, "neu\n", 4);
        Note_Save_Begins(fd);
        (void)!write(ended[1], "1", 1);
        close(ended[1]);
        if (std::rename(temporary.c_str(), input.c_str()) != 0) _exit(1);
        if (report_placed) {
            Write_File(report, "Bericht neu\n");
            Note_Save_Ends();
        }
        raise(SIGKILL);   // ended before it releases its mark
    }
    close(ended[1]);
    const bool noted = Read_All(ended[0]) == "1";
    close(ended[0]);
    int status = 0;
    waitpid(window, &status, 0);
    return noted && WIFSIGNALED(status);
}

// The report written anew beside the input, as a batch run places it.
void Report_Written_Anew(const std::string& report) {
    Write_File(report + "~1", "Bericht neu\n");
    ASSERT_EQ(std::rename((report + "~1").c_str(), report.c_str()), 0);
}

// The first user's window, with the umask: it takes the mark and holds it until the object ends.
Held_In_Process First_Window(const std::string& base, mode_t mask) {
    return Held_In_Process(
        [&] {
            umask(mask);
            Set_Base_Path(base.c_str());
            return Take_Position_Mark();
        },
        [] { Release_Position_Mark(); });
}

}  // namespace

// The mark names this process, is readable and writable for everyone the umask lets in, and goes
// with the release.
TEST_F(Position_Mark, TheMarkNamesThisProcessAndGoesWithTheRelease) {
    const Umask mask(002);
    EXPECT_TRUE(Take_Position_Mark());
    EXPECT_FALSE(Position_Read_Only());
    EXPECT_EQ(Read_File(mark_file), Own_Mark_Text());
    struct stat st {};
    ASSERT_EQ(stat(mark_file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u);
    EXPECT_EQ(st.st_nlink, 1u);
    Other_Open other(mark_file);
    EXPECT_FALSE(other.Lock(0)) << "a second window finds the mark held";
    EXPECT_FALSE(other.Lock(0, F_RDLCK)) << "also through a descriptor for reading";
    Release_Position_Mark();
    EXPECT_FALSE(File_Exists(mark_file));
    EXPECT_EQ(fs::directory_iterator(dir.path), fs::directory_iterator()) << "no temporary stays behind";
}

// The holder's text as the read-only window's messages name it; a holder that has not written its
// name yet, or a damaged text, is not named. Only printable ASCII of the host name is kept.
TEST_F(Position_Mark, AMarkHeldElsewhereMakesTheWindowReadOnlyAndNamesItsHolder) {
    const std::string open_elsewhere = "Die Position ist bereits in einem anderen Fenster geöffnet"_cp;
    const struct {
        std::string text;
        std::string named;
    } cases[] = {
        {"4711 rechner\n", " (Prozess 4711 auf rechner)."},
        {"4711\n", " (Prozess 4711)."},
        {"4711 rech\tner\x01\n", " (Prozess 4711 auf rechner)."},
        {"12.4026532198 rechner\n", " (Prozess 12 auf rechner)."},
        {"", "."},
        {"rechner 4711\n", "."},
        {"-5 rechner\n", "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Reset_Position_Mark_State();
        std::remove(mark_file.c_str());
        Other_Open window(mark_file);
        ASSERT_TRUE(window.Lock(0));
        ASSERT_EQ(write(window.fd, c.text.data(), c.text.size()), static_cast<ssize_t>(c.text.size()));
        EXPECT_FALSE(Take_Position_Mark());
        EXPECT_TRUE(Position_Read_Only());
        EXPECT_TRUE(Position_Held_Elsewhere());
        EXPECT_EQ(Position_Read_Only_Reason(), open_elsewhere + c.named);
        Release_Position_Mark();
        EXPECT_EQ(Read_File(mark_file), c.text) << "the holder's mark stays as it is";
    }
}

// A mark file that no process locks (its window was killed) is replaced by a new one; the old file
// is never written into.
TEST_F(Position_Mark, AFileThatNoProcessLocksIsReplaced) {
    Write_File(mark_file, "4711 rechner\n");
    const int old = open(mark_file.c_str(), O_RDONLY);
    EXPECT_TRUE(Take_Position_Mark());
    EXPECT_FALSE(Position_Read_Only());
    EXPECT_EQ(Read_File(mark_file), Own_Mark_Text());
    char kept[32] = {};
    EXPECT_EQ(pread(old, kept, sizeof kept - 1, 0), 13);
    EXPECT_STREQ(kept, "4711 rechner\n");
    close(old);
}

// Whatever else stands at the mark's name while a save could write the position's files: the window
// shows the position read only and says why, and the thing at the name stays as it was. A second name
// of another file is never cut to "pid host" (one of the input file opens the window read only as an
// input with a second name).
TEST_F(Position_Mark, WhatStandsAtTheMarksNameMakesTheWindowReadOnlyAndStaysAsItWas) {
    const std::string input = dir.file("B001_01.INP");
    const std::string input_text(4262, 'x');
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* why;
    };
    const Case cases[] = {
        {"link to another file", [&] { fs::create_symlink(input, mark_file); }, "ein Link"},
        {"link that leads nowhere", [&] { fs::create_symlink(dir.file("Netz/B001_01.LCK"), mark_file); }, "ein Link"},
        {"second name of another file", [&] { fs::create_hard_link(dir.file("anderes.txt"), mark_file); },
         "eine Datei mit zweitem Namen"},
        {"folder", [&] { fs::create_directory(mark_file); }, "ein Ordner"},
        {"pipe", [&] { ASSERT_EQ(mkfifo(mark_file.c_str(), 0644), 0); }, "eine Pipe"},
        {"socket", [&] { ASSERT_TRUE(Make_Socket(mark_file)); }, "ein Socket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Position_Mark_State();
        Set_Base_Path(dir.file("B001").c_str());
        fs::remove_all(mark_file);
        Write_File(input, input_text);
        Write_File(dir.file("anderes.txt"), input_text);
        c.make();
        const fs::file_type before = fs::symlink_status(mark_file).type();
        EXPECT_FALSE(Take_Position_Mark());
        EXPECT_TRUE(Position_Read_Only());
        EXPECT_FALSE(Position_Held_Elsewhere());
        EXPECT_EQ(Position_Read_Only_Reason(),
                  "Die Position kann nicht markiert werden (" + mark_file + ": " + c.why + ").");
        EXPECT_EQ(Read_File(dir.file("anderes.txt")), input_text);
        EXPECT_EQ(Read_File(input), input_text);
        EXPECT_EQ(fs::symlink_status(mark_file).type(), before);
        EXPECT_FALSE(fs::exists(dir.file("Netz")));
    }
}

// Where no file can be made beside the input (a folder that is not there, one that this user may not
// write), no save could write either: the window shows the position read only as it opens and says
// why, as for a mark that cannot be made, instead of failing first at its save.
TEST_F(Position_Mark, AFolderThatTakesNoFileOpensTheWindowReadOnly) {
    Set_Base_Path(dir.file("fehlt/B001").c_str());
    EXPECT_FALSE(Take_Position_Mark());
    EXPECT_TRUE(Position_Read_Only());
    EXPECT_FALSE(Position_Held_Elsewhere());
    EXPECT_EQ(Position_Read_Only_Reason(), "Die Position kann nicht markiert werden (" + dir.file("fehlt/B001_01.LCK") + ": Ordner fehlt).");
    EXPECT_FALSE(fs::exists(dir.file("fehlt")));
    if (geteuid() != 0) GTEST_SKIP() << "a folder that the user may not write needs a second user, a test that runs as root";
    ASSERT_EQ(chmod(dir.path.c_str(), 0755), 0);
    Reset_Position_Mark_State();
    EXPECT_EQ(Second_User_Window(dir.file("B001")),
              "Die Position kann nicht markiert werden (" + mark_file + ": Ordner nicht beschreibbar).");
}

// The reason reaches the window's boxes in their own characters (code page 437), also where it
// holds more than ASCII: a device at the mark's name.
TEST_F(Position_Mark, TheReasonIsInTheBoxesCharacters) {
    if (mknod(mark_file.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "no device can be made here";
    EXPECT_FALSE(Take_Position_Mark());
    EXPECT_EQ(Position_Read_Only_Reason(), "Die Position kann nicht markiert werden (" + mark_file + ": ein Gerät)."_cp);
    EXPECT_TRUE(fs::is_character_file(mark_file));
}

// A second user who may write the position's files sees the first user's mark, whatever the umask
// gave it: a readable mark shows the holder, an unreadable one makes the window read only all the
// same, and a mark that no process holds is replaced.
TEST_F(Position_Mark, ASecondUserSeesTheMarkOfTheFirst) {
    if (geteuid() != 0) GTEST_SKIP() << "a second user needs a test that runs as root";
    ASSERT_EQ(chmod(dir.path.c_str(), 0777), 0);
    const std::string base = dir.file("B001");
    const std::string open_elsewhere = "Die Position ist bereits in einem anderen Fenster geöffnet (Prozess "_cp;
    {
        const Held_In_Process first = First_Window(base, 022);
        EXPECT_EQ(Second_User_Window(base), open_elsewhere + std::to_string(first.pid) + " auf " + Host_Name() + ").");
    }
    {
        const Held_In_Process first = First_Window(base, 077);
        EXPECT_EQ(Second_User_Window(base), "Die Position kann nicht markiert werden (" + mark_file + ": nicht lesbar).");
    }
    EXPECT_FALSE(File_Exists(mark_file));
    Write_File(mark_file, "4711 rechner\n");   // left by the first user's killed window
    EXPECT_EQ(Second_User_Window(base), "edits");
    EXPECT_FALSE(File_Exists(mark_file)) << "replaced, and gone with the second window";
}

namespace {

// A process of its own that has run since before it wrote a mark in its own name, without a lock on
// it (as a window whose lock a share's lock service lost), until the object ends.
std::unique_ptr<Held_In_Process> Mark_Writer_Running(const std::string& mark_file) {
    return std::make_unique<Held_In_Process>([&] { return (Write_File(mark_file, Own_Mark_Text()), true); }, [] {});
}

// The mark's last change put back by an hour.
void Mark_Changed_An_Hour_Ago(const std::string& mark_file) {
    const struct timeval then[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(utimes(mark_file.c_str(), then), 0);
}

}  // namespace

// Where the folder lets only owners replace files, another user's left mark that no process holds
// keeps nobody out: the owner of the position's files takes it as it stands (nothing written into it)
// where it bears no note that holds, whether its window was killed before any save or after its report
// was written anew. It is refused, with what it is, whose it is and who may remove it, while its note
// holds (the report still the one the interrupted save replaced), where its window's process still
// runs (it may save into the mark yet), and where it is no mark (a second name, a link, a file this
// user cannot read). A process that took the window's id over after the mark's last change is no
// window of the mark.
TEST_F(Position_Mark, AnotherUsersLeftMarkInAFolderWhereOnlyOwnersReplaceFiles) {
    if (geteuid() != 0) GTEST_SKIP() << "a second user needs a test that runs as root";
    const std::string input = dir.file("B001_01.INP"), report = dir.file("B001_01.OLI"), base = dir.file("B001");
    std::snprintf(Report_File_Suffix, sizeof Report_File_Suffix, "_01.OLI");
    ASSERT_EQ(chmod(dir.path.c_str(), 01777), 0);
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string whose = " des Benutzers root; root oder der Besitzer des Ordners kann ";
    const auto no_mark = [&](const std::string& why) {
        return To_Cp437("Die Position kann nicht markiert werden (" + mark_file + ": " + why + ").");
    };
    const auto left_mark = [&](const std::string& holder, const std::string& why) {
        return no_mark("übrig gebliebene Markierung (Prozess " + holder + ") des Benutzers root, " + why + "; root oder der Besitzer des "
                       "Ordners kann sie löschen");
    };
    std::unique_ptr<Held_In_Process> running;
    std::string holder;
    const struct {
        const char* what;
        std::function<void()> left;
        std::function<std::string()> seen;   // the window's answer: "edits" or its read-only reason
    } cases[] = {
        {"left by a window of another host", [&] { Write_File(mark_file, "4711 rechner\n"); }, [] { return std::string("edits"); }},
        {"left by a window of this host killed before any save",
         [&] { Write_File(mark_file, std::to_string(gone) + " " + Host_Name() + "\n"); }, [] { return std::string("edits"); }},
        {"its window's process runs without its lock",
         [&] {
             running = Mark_Writer_Running(mark_file);
             holder = std::to_string(running->pid) + " auf " + Host_Name();
         },
         [&] { return left_mark(holder, "von keinem Prozess gesperrt, doch ihr Prozess läuft noch"); }},
        {"its process id taken over since the mark's last change",
         [&] {
             running = Mark_Writer_Running(mark_file);
             Mark_Changed_An_Hour_Ago(mark_file);
         },
         [] { return std::string("edits"); }},
        {"a save's note that still holds",
         [&] {
             ASSERT_TRUE(Window_Killed_In_Its_Save(input, report, false));
             const std::string text = Read_File(mark_file);
             holder = text.substr(0, text.find_first_of(" .")) + " auf " + Host_Name();
         },
         [&] { return left_mark(holder, "von keinem Prozess gehalten und hier nicht ersetzbar"); }},
        {"a second name of another file", [&] { fs::create_hard_link(dir.file("anderes.txt"), mark_file); },
         [&] { return no_mark("eine Datei mit zweitem Namen" + whose + "sie löschen"); }},
        {"a link", [&] { fs::create_symlink(dir.file("anderes.txt"), mark_file); },
         [&] { return no_mark("ein Link" + whose + "ihn löschen"); }},
        {"a mark that this user cannot read",
         [&] {
             Write_File(mark_file, "4711 rechner\n");
             ASSERT_EQ(chmod(mark_file.c_str(), 0600), 0);
         },
         [&] { return no_mark("nicht lesbar, eine Datei" + whose + "sie löschen"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Position_Mark_State();
        for (const std::string& file : {mark_file, input, report}) std::remove(file.c_str());
        Write_File(dir.file("anderes.txt"), "anders\n");
        Write_File(input, "alt\n");
        Write_File(report, "Bericht alt\n");
        running.reset();
        c.left();
        for (const std::string& file : {input, report}) ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);   // the owner's
        const fs::file_type type = fs::symlink_status(mark_file).type();
        const std::string before = type == fs::file_type::regular ? Read_File(mark_file) : std::string();
        EXPECT_EQ(Second_User_Window(base), c.seen());
        EXPECT_EQ(fs::symlink_status(mark_file).type(), type);
        if (type == fs::file_type::regular) { EXPECT_EQ(Read_File(mark_file), before) << "nothing is written into another user's mark"; }
    }
    running.reset();
}

// The input's lock: batch runs read side by side, and an open window (its mark held elsewhere) holds
// none of them up; a save waits for them, and they for a save, for as long as the lock lives. Without
// an input file the folder's lock stands in, alike; nothing is made beside the position's files.
TEST_F(Position_Mark, BatchRunsReadSideBySideAndASaveWaitsForThem) {
    const std::string input = dir.file("B001_01.INP");
    Other_Open window(mark_file);
    ASSERT_TRUE(window.Lock(0));
    for (const bool input_stands : {true, false}) {
        SCOPED_TRACE(input_stands ? "an input file" : "no input file yet");
        if (input_stands) Write_File(input, "alt\n");
        else std::remove(input.c_str());
        {
            const Input_File_Lock batch(Input_File_Lock::Use::Read, 0);
            EXPECT_TRUE(batch.held());
            EXPECT_EQ(batch.identity == "-", !input_stands);
            const Input_File_Lock second_batch(Input_File_Lock::Use::Read, 0);
            EXPECT_TRUE(second_batch.held()) << "batch runs read side by side";
            const Input_File_Lock save(Input_File_Lock::Use::Replace, 0);
            EXPECT_FALSE(save.held()) << "a save waits for the batch runs";
        }
        {
            const Input_File_Lock save(Input_File_Lock::Use::Replace, 0);
            EXPECT_TRUE(save.held());
            const Input_File_Lock batch(Input_File_Lock::Use::Read, 0);
            EXPECT_FALSE(batch.held()) << "a batch run waits for the save";
        }
    }
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"B001_01.LCK"});
}

namespace {

// A window in a process of its own that takes the mark and holds the input for its save until the
// object ends, as a window stopped in the middle of its save.
Held_In_Process Window_Stopped_In_Its_Save(const std::string& base) {
    return Held_In_Process(
        [&] {
            Set_Base_Path(base.c_str());
            static std::unique_ptr<Input_File_Lock> save;
            if (!Take_Position_Mark()) return false;
            save = std::make_unique<Input_File_Lock>(Input_File_Lock::Use::Replace, 0);
            return save->held();
        },
        [] { Release_Position_Mark(); });
}

}  // namespace

// Neither side waits without end: a save held beyond the wait ends the batch run's wait, naming the
// window that saves, and a batch run beyond it the save's, each saying so; a window whose mark file
// was removed or replaced saves nothing.
TEST_F(Position_Mark, TheWaitForTheInputIsBounded) {
    Write_File(dir.file("B001_01.INP"), "alt\n");
    {
        const Held_In_Process window = Window_Stopped_In_Its_Save(dir.file("B001"));
        const auto start = std::chrono::steady_clock::now();
        const Input_File_Lock batch(Input_File_Lock::Use::Read, 300);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
        EXPECT_FALSE(batch.held());
        EXPECT_EQ(batch.refusal, "wird seit 0.3 s gesichert (Prozess " + std::to_string(window.pid) + " auf " + Host_Name() + ")");
    }
    ASSERT_TRUE(Take_Position_Mark());
    {
        const Input_File_Lock batch(Input_File_Lock::Use::Read);   // a batch run stopped while it reads
        const Input_File_Lock save(Input_File_Lock::Use::Replace, 200);
        EXPECT_FALSE(save.held());
        EXPECT_EQ(save.refusal, "wird seit 0.2 s von einem Rechenlauf gelesen");
    }
    std::remove(mark_file.c_str());
    Write_File(mark_file, "4711 rechner\n");
    const Input_File_Lock save(Input_File_Lock::Use::Replace, 0);
    EXPECT_FALSE(save.held());
    EXPECT_EQ(save.refusal, "Markierung " + mark_file + " verloren");
}

namespace {

// What the window's box shows while a lock waits for its holder (Set_Lock_Wait_Notice).
std::string lock_wait_shown;
void Note_Lock_Wait_Shown(const std::string& lines) { lock_wait_shown = lines; }
void Note_Lock_Wait_Ended() {}

}  // namespace

// The window that a read of the input waits for is the one that the position's mark names, and never
// the window that waits: a window whose lock was lost goes on with its save while another window has
// replaced its mark as a left one; that window's wait (its load, its report) says that another process
// saves, in its box and when the wait runs out, not "Prozess <its own id>".
TEST_F(Position_Mark, AWaitForASaveNeverNamesTheWindowThatWaits) {
    const std::string input = dir.file("B001_01.INP");
    Write_File(input, "alt\n");
    const std::string file = "Die Eingabedatei B001_01.INP wird gerade ";
    const std::string wait = ".\nBitte warten: höchstens 0.5 s ...";
    const struct {
        const char* what;
        bool own_mark;         // this window holds the mark; else another window, as its mark names it
        std::string refusal;   // when the wait runs out
        std::string shown;     // the box while it waits
    } cases[] = {
        {"this window holds the mark, another process saves", true, "wird seit 0.5 s von einem anderen Prozess gesichert",
         file + "von einem anderen Prozess gesichert" + wait},
        {"the window that holds the mark saves", false, "wird seit 0.5 s gesichert (Prozess 4711 auf rechner)",
         file + "gesichert (Prozess 4711 auf rechner)" + wait},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Position_Mark_State();
        Set_Lock_Wait_Notice(Note_Lock_Wait_Shown, Note_Lock_Wait_Ended);
        lock_wait_shown.clear();
        std::remove(mark_file.c_str());
        // The mark of the window whose lock was lost, which this window replaces as left; or the mark
        // of a live window.
        Write_File(mark_file, "4711 rechner\n");
        Other_Open other_window(mark_file);
        if (c.own_mark) {
            ASSERT_TRUE(Take_Position_Mark());
        } else {
            ASSERT_TRUE(other_window.Lock(0));
        }
        Other_Open saving(input);   // the save's write lock, on the byte 1 GiB into the input
        ASSERT_TRUE(saving.Lock(off_t{1} << 30));
        const Input_File_Lock read(Input_File_Lock::Use::Read, 500);
        EXPECT_FALSE(read.held());
        EXPECT_EQ(read.refusal, c.refusal);
        EXPECT_EQ(lock_wait_shown, To_Cp437(c.shown));
        EXPECT_FALSE(Has(read.refusal + lock_wait_shown, "Prozess " + std::to_string(getpid())));
    }
}

namespace {

// A classic record lock of the whole file, as a program that is no window of this system takes it,
// held by a process of its own until the object ends.
Held_In_Process Classic_Lock_Holder(const std::string& path, short type) {
    return Held_In_Process(
        [=] {
            const int fd = open(path.c_str(), O_RDWR | O_CREAT, 0644);
            struct flock lock {};
            lock.l_type = type;
            lock.l_whence = SEEK_SET;
            return fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0;
        },
        [] {});
}

}  // namespace

// Who holds the input: a save of the window that holds the mark is waited for; a lock that is no
// save's nor a batch run's (a classic record lock, which names its process, or a write lock while no
// window holds the mark) is said at once, by the batch run and by the save, and nobody waits for it.
TEST_F(Position_Mark, ALockOfAnotherProgramIsSaidAtOnce) {
    const std::string input = dir.file("B001_01.INP");
    Write_File(input, "alt\n");
    for (const short type : {F_WRLCK, F_RDLCK}) {
        const Held_In_Process stranger = Classic_Lock_Holder(input, type);
        const std::string said = "wird von einem anderen Prozess gesperrt (Prozess " + std::to_string(stranger.pid) + ")";
        const Input_File_Lock save(Input_File_Lock::Use::Replace, 60000);
        EXPECT_EQ(save.refusal, said);
        if (type == F_WRLCK) {
            const Input_File_Lock batch(Input_File_Lock::Use::Read, 60000);
            EXPECT_EQ(batch.refusal, said);
        }
    }
    {
        // A write lock of an open file while no window holds the position is no save.
        const Input_File_Lock stranger(Input_File_Lock::Use::Replace, 0);
        ASSERT_TRUE(stranger.held());
        const Input_File_Lock batch(Input_File_Lock::Use::Read, 60000);
        EXPECT_EQ(batch.refusal, "wird von einem anderen Prozess gesperrt");
    }
    ASSERT_TRUE(Take_Position_Mark());
    const Input_File_Lock stranger(Input_File_Lock::Use::Replace, 0);
    ASSERT_TRUE(stranger.held());
    const Input_File_Lock save(Input_File_Lock::Use::Replace, 60000);
    EXPECT_EQ(save.refusal, "wird von einem anderen Prozess gesperrt") << "only this window saves the position";
}

// A batch run places its report only while the input is still the file it read: replaced or changed
// where it stands by another program, or removed, it is not; replaced by a save, it cannot be while
// the run holds it.
TEST_F(Position_Mark, AReportIsPlacedOnlyWhileTheInputIsTheFileRead) {
    const std::string input = dir.file("B001_01.INP");
    // Bytes written into the input where it stands, its time put back after.
    const auto rewrite_keeping_time = [&](const char* text) {
        struct stat st {};
        ASSERT_EQ(stat(input.c_str(), &st), 0);
        Write_File(input, text);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, input.c_str(), times, 0), 0);
    };
    const struct {
        const char* what;
        std::function<void()> meanwhile;
        bool unchanged;
    } cases[] = {
        {"nothing", [] {}, true},
        {"another program's rename",
         [&] {
             Write_File(input + "~1", "neu\n");
             ASSERT_EQ(std::rename((input + "~1").c_str(), input.c_str()), 0);
         },
         false},
        {"a change where it stands", [&] { Write_File(input, "alt, geändert\n"); }, false},
        // A copy over it of as many bytes, its time put back (a file system whose times are coarse):
        // only its bytes tell.
        {"bytes changed, size and time kept", [&] { rewrite_keeping_time("neu\n"); }, false},
        {"the same bytes written anew, the time put back", [&] { rewrite_keeping_time("alt\n"); }, true},
        {"another file linked over it",
         [&] {
             Write_File(dir.file("edited.INP"), "neu\n");
             ASSERT_EQ(std::rename((input).c_str(), dir.file("old.INP").c_str()), 0);
             ASSERT_EQ(link(dir.file("edited.INP").c_str(), input.c_str()), 0);
         },
         false},
        {"a symbolic link to a file of the same bytes",
         [&] {
             Write_File(dir.file("same.INP"), "alt\n");
             ASSERT_EQ(std::remove(input.c_str()), 0);
             ASSERT_EQ(symlink("same.INP", input.c_str()), 0);
         },
         false},
        {"removed", [&] { std::remove(input.c_str()); }, false},
        {"made where none stood", [&] { Write_File(input, "neu\n"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove(input.c_str());
        if (std::string(c.what) != "made where none stood") Write_File(input, "alt\n");
        const Input_File_Lock batch(Input_File_Lock::Use::Read);
        c.meanwhile();
        EXPECT_EQ(batch.Unchanged(), c.unchanged);
        EXPECT_FALSE(File_Exists(mark_file)) << "a batch run marks nothing";
    }
}

// A window that opens while a batch run holds the input takes the mark at once; its record's input is
// the one the run holds, and its save waits for the run.
TEST_F(Position_Mark, AWindowOpensAtOnceWhileABatchRunHoldsTheInput) {
    Write_File(dir.file("B001_01.INP"), "alt\n");
    const Input_File_Lock batch(Input_File_Lock::Use::Read);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Take_Position_Mark());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(Position_Write_Wait_Ms / 2));
    {
        const Input_File_Lock load(Input_File_Lock::Use::Read);
        Note_Record_Input(load.identity);
        EXPECT_TRUE(Record_Is_Input(load));
    }
    const Input_File_Lock save(Input_File_Lock::Use::Replace, 0);
    EXPECT_FALSE(save.held());
}

// A save notes in its mark which input it placed and which report it replaces, until its report is
// in place. A window ended in between leaves the note: the next one finds the old report beside the
// new input and says so, unless the report was written anew since, and carries the note on in its own
// mark, which it leaves behind when it ends while the old report still stands. A note of a window that
// still holds its mark is its save in progress, and no note at all says nothing.
TEST_F(Position_Mark, AnInterruptedSaveIsFoundByTheNextOneWhileTheOldReportStands) {
    const std::string input = dir.file("B001_01.INP"), report = dir.file("B001_01.OLI");
    std::snprintf(Report_File_Suffix, sizeof Report_File_Suffix, "_01.OLI");
    const std::string notice = "Der Bericht " + report + " ist älter als die Eingabedatei " + input + " (ein Sichern wurde unterbrochen)";
    const struct {
        const char* what;
        bool ended;           // the save's note was cleared
        bool report_anew;     // a batch run wrote the report afterwards
        const char* said;
    } cases[] = {
        {"ended between the input and the report", false, false, "said"},
        {"ended, the report written anew since", false, true, ""},
        {"the save completed", true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Position_Mark_State();
        std::remove(mark_file.c_str());
        Write_File(input, "alt\n");
        Write_File(report, "Bericht alt\n");
        ASSERT_TRUE(Window_Killed_In_Its_Save(input, report, c.ended));
        if (c.report_anew) Report_Written_Anew(report);
        EXPECT_EQ(Interrupted_Save_Notice(), *c.said ? notice : "");
        EXPECT_TRUE(Take_Position_Mark());
        EXPECT_EQ(Interrupted_Save_Seen(), *c.said ? notice : "");
        EXPECT_EQ(Interrupted_Save_Notice(), "") << "a note in a mark that a window holds is its own";
        EXPECT_EQ(Interrupted_Save_Notice(true), *c.said ? notice : "") << "the window carries the note on";
        // A window that ends while the old report still stands leaves the note for the next one.
        Release_Position_Mark();
        EXPECT_EQ(File_Exists(mark_file), *c.said != '\0');
        EXPECT_EQ(Interrupted_Save_Notice(), *c.said ? notice : "");
        if (!*c.said) continue;
        // Once a report of the saved input is in place, the note is gone with the mark.
        Reset_Position_Mark_State();
        ASSERT_TRUE(Take_Position_Mark());
        Report_Written_Anew(report);
        Release_Position_Mark();
        EXPECT_FALSE(File_Exists(mark_file));
    }
}

// A left mark whose note no longer holds keeps nobody out. The run that mends the pair removes it
// (the note goes with it) unless a window holds it; one whose note still holds stays for the next to
// say it. In a folder where only owners may replace files, another user's such mark stays; that
// user's next window takes it as it stands, writes nothing into it, and every further window, this
// user's or another's, finds the position held.
TEST_F(Position_Mark, ALeftMarkWhoseNoteNoLongerHoldsKeepsNobodyOut) {
    const std::string input = dir.file("B001_01.INP"), report = dir.file("B001_01.OLI");
    std::snprintf(Report_File_Suffix, sizeof Report_File_Suffix, "_01.OLI");
    Write_File(input, "alt\n");
    Write_File(report, "Bericht alt\n");
    ASSERT_TRUE(Window_Killed_In_Its_Save(input, report, false));
    const std::string left = Read_File(mark_file);
    ASSERT_TRUE(Has(left, "\nsichert ")) << left;
    Drop_Mended_Mark();
    EXPECT_EQ(Read_File(mark_file), left) << "the note holds: the report is still the old one";
    {
        // A window carries the note on in its own mark; the report written anew meanwhile ends it.
        const Held_In_Process window([&] { return Take_Position_Mark(); }, [] { Release_Position_Mark(); });
        Report_Written_Anew(report);
        Drop_Mended_Mark();
        EXPECT_TRUE(Has(Read_File(mark_file), "\nsichert ")) << "a window holds it";
    }
    EXPECT_FALSE(File_Exists(mark_file)) << "the window does not keep a mark whose note no longer holds";
    Write_File(mark_file, left);   // left by a window killed before the report was written anew
    Drop_Mended_Mark();
    EXPECT_FALSE(File_Exists(mark_file));

    if (geteuid() != 0) GTEST_SKIP() << "a second user needs a test that runs as root";
    ASSERT_EQ(chmod(dir.path.c_str(), 01777), 0);
    for (const std::string& file : {input, report}) ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);   // the owner's
    const std::string base = dir.file("B001");
    Write_File(mark_file, left);   // root's, as the colleague's mark
    const std::string held = "Die Position ist bereits in einem anderen Fenster geöffnet."_cp;
    {
        const Held_In_Process owner(
            [&] { return setgid(65534) == 0 && setuid(65534) == 0 && (Set_Base_Path(base.c_str()), Take_Position_Mark()); },
            [] { Release_Position_Mark(); });
        EXPECT_EQ(Second_User_Window(base), held);
        Reset_Position_Mark_State();
        EXPECT_FALSE(Take_Position_Mark());
        EXPECT_EQ(Position_Read_Only_Reason(), held);
    }
    EXPECT_EQ(Read_File(mark_file), left) << "nothing is written into another user's mark";
    Reset_Position_Mark_State();
    EXPECT_EQ(Second_User_Window(base), "edits") << "the mark is free again once its window has ended";
}

// A run whose report took its place while the input changed notes the report as older than the input
// in a note of its own beside the mark, whatever stands at the mark's name (nothing, a mark left by an
// ended window, a window's live mark), and writes nothing at the mark's name. The next window and batch
// run find the note while the report and the input are the ones it names; the run removes its note
// once its report of the input is in place.
TEST_F(Position_Mark, AReportPlacedWhileTheInputChangedIsNotedAsOlder) {
    const std::string input = dir.file("B001_01.INP"), report = dir.file("B001_01.OLI");
    std::snprintf(Report_File_Suffix, sizeof Report_File_Suffix, "_01.OLI");
    const std::string notice =
        "Der Bericht " + report + " ist älter als die Eingabedatei " + input + " (sie wurde geändert, während der Bericht geschrieben wurde)";
    const auto notes = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path))
            if (e.path().filename().string().starts_with("B001_01.veraltet-")) names.push_back(e.path().string());
        return names;
    };
    const struct {
        const char* what;
        const char* mark;   // what stands at the mark's name before: nothing, a mark left by an ended window
        bool held;          // a window holds that mark
    } cases[] = {
        {"no mark", nullptr, false},
        {"a mark left by an ended window", "4711 rechner\n", false},
        {"a mark that a window holds", "4711 rechner\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Position_Mark_State();
        std::remove(mark_file.c_str());
        for (const std::string& note : notes()) std::remove(note.c_str());
        Write_File(input, "neu\n");
        Write_File(report, "Bericht alt\n");
        if (c.mark) Write_File(mark_file, c.mark);
        struct stat mark_before {};
        if (c.mark) { ASSERT_EQ(lstat(mark_file.c_str(), &mark_before), 0); }
        Other_Open window(c.held ? mark_file : dir.file("unused"));
        if (c.held) { ASSERT_TRUE(window.Lock(0)); }
        EXPECT_TRUE(Note_Report_Older());
        EXPECT_EQ(Interrupted_Save_Notice(), notice);
        EXPECT_EQ(notes().size(), 1u);
        if (c.mark) {
            struct stat mark_after {};
            ASSERT_EQ(lstat(mark_file.c_str(), &mark_after), 0);
            EXPECT_TRUE(mark_after.st_ino == mark_before.st_ino && Read_File(mark_file) == c.mark)
                << "nothing is written at the mark's name";
        } else {
            EXPECT_FALSE(File_Exists(mark_file));
        }
        if (c.held) continue;
        // A window that opens now says it; the note stays after it, and a batch run's report of the
        // input ends it.
        ASSERT_TRUE(Take_Position_Mark());
        EXPECT_EQ(Interrupted_Save_Seen(), notice);
        Release_Position_Mark();
        EXPECT_EQ(Interrupted_Save_Notice(), notice) << "the window ended while the old report stood";
        Write_File(report + "~1", "Bericht neu\n");
        ASSERT_EQ(std::rename((report + "~1").c_str(), report.c_str()), 0);
        EXPECT_EQ(Interrupted_Save_Notice(), "");
    }
    // The batch run's own note goes once its report of the input is in place.
    Reset_Position_Mark_State();
    std::remove(mark_file.c_str());
    for (const std::string& note : notes()) std::remove(note.c_str());
    Write_File(report, "Bericht alt\n");
    ASSERT_TRUE(Note_Report_Older());
    Drop_Report_Older_Note();
    EXPECT_EQ(notes().size(), 1u) << "the note still holds";
    ASSERT_TRUE(Note_Report_Older());
    Write_File(report + "~1", "Bericht neu\n");
    ASSERT_EQ(std::rename((report + "~1").c_str(), report.c_str()), 0);
    Drop_Report_Older_Note();
    EXPECT_EQ(notes(), std::vector<std::string>{});
    EXPECT_FALSE(File_Exists(mark_file));
}

// A file of the position that another user saved last and that this user's save could not replace
// (in a folder where only owners may replace files, or without write permission for this user): the
// window shows the position read only from the start and says whose file stands in the way and why,
// instead of refusing first at the save. The owner of the files edits.
TEST_F(Position_Mark, AWindowWhoseSaveCouldNotReplaceTheFilesOpensReadOnly) {
    if (geteuid() != 0) GTEST_SKIP() << "a second user needs a test that runs as root";
    const std::string input = dir.file("B001_01.INP"), report = dir.file("B001_01.OLI");
    std::snprintf(Report_File_Suffix, sizeof Report_File_Suffix, "_01.OLI");
    ASSERT_EQ(chmod(dir.path.c_str(), 01777), 0);
    Write_File(input, "alt\n");   // root's, as a colleague saved them for everyone to write
    Write_File(report, "Bericht alt\n");
    for (const std::string& file : {input, report}) ASSERT_EQ(chmod(file.c_str(), 0666), 0);
    const std::string base = dir.file("B001");
    const std::string sticky = ": Datei des Benutzers root, die in diesem Ordner nur root oder der Besitzer des Ordners ersetzen darf";
    const auto refused = [](const std::string& file, const std::string& why) {
        return To_Cp437("Die Position kann hier nicht gesichert werden (" + file + why + ").");
    };
    EXPECT_EQ(Second_User_Window(base), refused(input, sticky));
    // Saved with the usual permissions, the file is write-protected for this user as well: the folder's
    // rule is the reason that stands in the way.
    ASSERT_EQ(chmod(input.c_str(), 0644), 0);
    EXPECT_EQ(Second_User_Window(base), refused(input, sticky));
    ASSERT_EQ(chown(input.c_str(), 65534, 65534), 0);
    EXPECT_EQ(Second_User_Window(base), refused(report, sticky));
    ASSERT_EQ(chmod(dir.path.c_str(), 0777), 0);
    EXPECT_EQ(Second_User_Window(base), "edits") << "another user's file that this user may write and replace";
    ASSERT_EQ(chmod(report.c_str(), 0644), 0);
    EXPECT_EQ(Second_User_Window(base), refused(report, ": Datei des Benutzers root, schreibgeschützt"));
    ASSERT_EQ(chown(report.c_str(), 65534, 65534), 0);
    EXPECT_EQ(Second_User_Window(base), "edits");
    EXPECT_FALSE(File_Exists(mark_file));
    // A second name of root's file at the report's name, which only root or the folder's owner may
    // remove here: said with whose it is and who may.
    ASSERT_EQ(chmod(dir.path.c_str(), 01777), 0);
    std::remove(report.c_str());
    Write_File(dir.file("anderes.OLI"), "Bericht alt\n");
    ASSERT_EQ(link(dir.file("anderes.OLI").c_str(), report.c_str()), 0);
    EXPECT_EQ(Second_User_Window(base), refused(report, ": eine Datei mit zweitem Namen des Benutzers root; root oder der Besitzer "
                                                       "des Ordners kann sie löschen"));
    EXPECT_EQ(Read_File(report), "Bericht alt\n");
}

// An input or a report that a save never writes through (a symbolic link, a file with a second name,
// a folder) opens the window read only, with which file it is and what stands there, instead of
// saving the input and then failing at the report, which no batch run could write either; the user's
// own write-protected input or report is refused at the save: the window edits.
TEST_F(Position_Mark, AnInputOrReportThatASaveWouldNotWriteThroughOpensTheWindowReadOnly) {
    const std::string input = dir.file("B001_01.INP"), report = dir.file("B001_01.OLI"), other = dir.file("anderes.INP");
    std::snprintf(Report_File_Suffix, sizeof Report_File_Suffix, "_01.OLI");
    const struct {
        const char* what;
        std::function<void()> make;
        std::string why;   // the file and what stands there; empty: the window edits
    } cases[] = {
        {"an input that is a symbolic link", [&] { fs::create_symlink(other, input); }, input + ": ein Link"},
        {"an input with a second name", [&] { fs::create_hard_link(other, input); }, input + ": eine Datei mit zweitem Namen"},
        {"the user's own write-protected input",
         [&] {
             Write_File(input, "alt\n");
             ASSERT_EQ(chmod(input.c_str(), 0444), 0);
         },
         ""},
        {"a report that is a symbolic link",
         [&] {
             Write_File(input, "alt\n");
             fs::create_symlink(other, report);
         },
         report + ": ein Link"},
        {"a report with a second name",
         [&] {
             Write_File(input, "alt\n");
             fs::create_hard_link(other, report);
         },
         report + ": eine Datei mit zweitem Namen"},
        {"a report that is a folder",
         [&] {
             Write_File(input, "alt\n");
             fs::create_directory(report);
         },
         report + ": ein Ordner"},
        {"the user's own write-protected report",
         [&] {
             Write_File(input, "alt\n");
             Write_File(report, "Bericht alt\n");
             ASSERT_EQ(chmod(report.c_str(), 0444), 0);
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Position_Mark_State();
        for (const std::string& file : {input, report, other}) fs::remove_all(file);
        Write_File(other, "alt\n");
        c.make();
        EXPECT_EQ(Take_Position_Mark(), c.why.empty());
        if (!c.why.empty()) { EXPECT_EQ(Position_Read_Only_Reason(), "Die Position kann hier nicht gesichert werden (" + c.why + ")."); }
        Release_Position_Mark();
        EXPECT_FALSE(File_Exists(mark_file));
        EXPECT_EQ(Read_File(other), "alt\n");
    }
}

// A run compares the input with the bytes it computed from: the key of the bytes a load read is the
// input's key while the input holds those bytes, whatever time they were given, and differs once it
// holds others, also of the same size with the old time put back (cp -p); bytes read through a
// symbolic link are named with the link, as the input's key names it.
TEST_F(Position_Mark, TheKeyOfTheBytesReadIsTheInputsKeyWhileItHoldsThem) {
    const std::string input = dir.file("B001_01.INP");
    Write_File(input, "alt\n");
    struct stat st {};
    ASSERT_EQ(stat(input.c_str(), &st), 0);
    const std::string read = Input_Read_Key("alt\n");
    EXPECT_TRUE(Input_Unchanged_Since(read));
    const auto time_set = [&](std::time_t shift) {
        const struct timespec times[2] = {{st.st_atim.tv_sec + shift, st.st_atim.tv_nsec}, {st.st_mtim.tv_sec + shift, st.st_mtim.tv_nsec}};
        ASSERT_EQ(utimensat(AT_FDCWD, input.c_str(), times, 0), 0);
    };
    Write_File(input, "alt\n");
    time_set(3600);
    EXPECT_TRUE(Input_Unchanged_Since(read)) << "the same bytes written anew at another time";
    Write_File(input, "neu\n");
    time_set(0);
    EXPECT_FALSE(Input_Unchanged_Since(read)) << "other bytes of the same size, the old time put back";
    std::remove(input.c_str());
    Write_File(dir.file("same.INP"), "alt\n");
    ASSERT_EQ(symlink("same.INP", input.c_str()), 0);
    EXPECT_FALSE(Input_Unchanged_Since(read)) << "a symbolic link in the input's place";
    EXPECT_TRUE(Input_Unchanged_Since(Input_Read_Key("alt\n"))) << "the bytes read through the link";
}
