#include "app/position_mark.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "common/base_path.h"
#include "common/run_state.h"
#include "platform/host/file_kind.h"
#include "platform/host/replacing_file.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

// The byte of the mark file that the window locks.
constexpr off_t Mark_Byte = 0;
// The byte of the input file that batch runs and saves lock: beyond the end of every input (an input
// is at most 16 MB), so that the lock never stands in the way of a program that reads the file's bytes
// where locks are mandatory.
constexpr off_t Input_Lock_Byte = off_t{1} << 30;
// Attempts to take a mark file that an ending window removes, or another window takes, meanwhile; and
// to lock an input file that a save replaces meanwhile.
constexpr int Take_Attempts = 5;
// The holder's text that is read: a process id and a host name.
constexpr std::size_t Holder_Limit = 200;
// The pause between two attempts at a held lock.
constexpr int Poll_Ms = 20;
// The mark file's mode before the umask: every user who may write the position's files reads it.
constexpr mode_t Mark_Mode = 0666;

struct Mark_State {
    int fd = -1;                   // the mark's file while this process holds the mark
    std::string path;              // its name
    bool read_only = false;
    bool held_elsewhere = false;   // read only because another window holds the mark
    bool lost = false;             // this window's mark no longer stands at its name
    std::string holder;            // the other holder, as read
    std::string refusal;           // why no mark could be taken
    std::string interrupted;       // the note of an interrupted save found before the mark was taken
    std::string carried;           // that note's line, carried on in this window's mark
    std::string loaded_input = "-";   // the input that the last load read
    std::string record_input;      // the input that the window's record holds
    bool adopted = false;          // the mark is a left one of another user, held by a lock for reading
    std::string unsaveable;        // a file of the position that a save could not replace, and whose it is
    // This process's note of its own beside the mark (Place_Own_Note): its name while it stands, the
    // file placed there, and a window's descriptor of it, which holds it locked while the window lives.
    std::string note_path;
    struct stat note_file {};
    int note_fd = -1;
};
Mark_State mark;

// The input file's suffix without its extension: "_01.INP" gives "_01".
std::string Suffix_Stem() {
    const std::string input = Input_File_Suffix;
    return input.substr(0, input.rfind('.'));
}

// The mark file beside the input file: "_01.LCK".
std::string Mark_Suffix() { return Suffix_Stem() + ".LCK"; }

// The notes of their own beside the mark, each named for its writer (Writer_Name):
// "_01.veraltet-4711@rechner".
std::string Note_Suffix() { return Suffix_Stem() + ".veraltet-"; }

// Locks (F_WRLCK, F_RDLCK) or unlocks (F_UNLCK) one byte of the file for this open file, so that a
// second open of it in the same process or the descriptor that a started program inherits changes
// nothing; without waiting (errno EAGAIN or EACCES when another process holds the byte).
bool Set_Byte_Lock(int fd, off_t byte, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    int r = 0;
    do r = fcntl(fd, F_OFD_SETLK, &lock);
    while (r < 0 && errno == EINTR);
    return r == 0;
}

// What a test of the byte finds: no lock of another open file, one (in `found`), or nothing known,
// where the test itself fails (ENOLCK: a share whose lock service cannot be reached). A test only,
// through a descriptor that may be opened for reading alone.
enum class Lock_Seen { Free, Held, Unknown };

Lock_Seen Test_Byte_Lock(int fd, off_t byte, struct flock* found = nullptr) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    if (fcntl(fd, F_OFD_GETLK, &lock) != 0) return Lock_Seen::Unknown;
    if (found) *found = lock;
    return lock.l_type == F_UNLCK ? Lock_Seen::Free : Lock_Seen::Held;
}

// True unless the test found the byte free: a test that failed frees nothing, and a note that may be
// a live save's is not taken for an interrupted one.
bool Locked_Elsewhere(int fd, off_t byte) { return Test_Byte_Lock(fd, byte) != Lock_Seen::Free; }

// Why a mark or note cannot be taken over where the test of its lock failed.
constexpr const char* Untestable = "Sperre nicht prüfbar";

enum class Wait_Result { Locked, Timed_Out, No_Locks, Foreign };

using Clock = std::chrono::steady_clock;

// A wait that lasts longer than this is shown (Set_Lock_Wait_Notice): a batch run holds the input
// for some milliseconds, and a box that flashed for them would only disturb.
constexpr int Wait_Shown_After_Ms = 300;
Lock_Wait_Begins wait_begins = nullptr;
Lock_Wait_Ends wait_ends = nullptr;

// Shows the wait while it lasts, from Wait_Shown_After_Ms on.
struct Wait_Notice {
    Clock::time_point due = Clock::now() + std::chrono::milliseconds(Wait_Shown_After_Ms);
    const std::function<std::string()>& what;
    bool shown = false;
    void Waiting() {
        if (shown || !wait_begins || Clock::now() < due) return;
        shown = true;
        wait_begins(what());
    }
    ~Wait_Notice() {
        if (shown && wait_ends) wait_ends();
    }
};

// Tries take() until it succeeds or the end has come; without waiting when foreign() names a holder
// that is not waited for. take() fails with errno EAGAIN, EACCES or EWOULDBLOCK while another process
// holds the lock; any other errno is a file system without locks.
Wait_Result Wait_For(const std::function<bool()>& take, Clock::time_point end, const std::function<std::string()>& foreign,
                     std::string& said, const std::function<std::string()>& waiting_for) {
    Wait_Notice notice{.what = waiting_for};
    for (;;) {
        if (take()) return Wait_Result::Locked;
        if (errno != EAGAIN && errno != EACCES && errno != EWOULDBLOCK) return Wait_Result::No_Locks;
        if (!(said = foreign()).empty()) return Wait_Result::Foreign;
        if (Clock::now() >= end) return Wait_Result::Timed_Out;
        notice.Waiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(Poll_Ms));
    }
}

// True while the name still leads to the open file (an ending window removes it before it closes).
bool Still_Named(int fd, const std::string& path) {
    struct stat open_file {}, named {};
    return fstat(fd, &open_file) == 0 && lstat(path.c_str(), &named) == 0 && Same_File(open_file, named);
}

// This host's name as the system gives it.
std::string Own_Host() {
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
    return host;
}

// "4711 rechner": this process and its host; in a PID namespace other than the machine's first one
// the process id with the namespace, as the writer's name gives them ("12.4026532198 rechner").
std::string Own_Holder_Text() {
    const std::string writer = Writer_Name();
    return writer.substr(0, writer.find('@')) + " " + Own_Host() + "\n";
}

// The holder as the mark file names it: its process id, the PID namespace's part of the writer's
// name (".4026532198", or empty) and its host, of printable ASCII only; pid 0 when the file holds no
// process id yet.
struct Mark_Holder_Text {
    long pid = 0;
    std::string pid_namespace, host;
};

Mark_Holder_Text Read_Holder_Text(int fd) {
    char text[Holder_Limit + 1] = {};
    const ssize_t n = pread(fd, text, Holder_Limit, 0);
    Mark_Holder_Text holder;
    if (n <= 0) return holder;
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    if (end == text || pid <= 0) return holder;
    holder.pid = pid;
    const char* c = end;
    if (*c == '.')
        for (holder.pid_namespace = "."; *++c >= '0' && *c <= '9';) holder.pid_namespace += *c;
    for (; c < text + n && *c != '\n'; ++c)
        if (*c > ' ' && *c < 0x7F) holder.host += *c;
    return holder;
}

// The holder written in the mark file, as the message names it: "Prozess 4711 auf rechner"; empty
// when the file holds no process id yet.
std::string Read_Holder(int fd) {
    const Mark_Holder_Text holder = Read_Holder_Text(fd);
    if (holder.pid <= 0) return {};
    return holder.host.empty() ? Format_Text("Prozess %ld", holder.pid) : Format_Text("Prozess %ld auf %s", holder.pid, holder.host.c_str());
}

// The window that wrote a mark that no process locks (Writer_Of_File): one of this host and PID
// namespace whose process may still run (its lock lost, as on a share whose lock service was
// restarted) is told from a process that took its id over since the mark's last change; any other
// cannot be asked for here.
Writer_State Mark_Writer(int fd, const struct stat& st) {
    const Mark_Holder_Text holder = Read_Holder_Text(fd);
    if (holder.pid <= 0 || holder.host != Own_Host()) return Writer_State::Elsewhere;
    const std::string own = Writer_Name();
    return Writer_Of_File(std::to_string(holder.pid) + holder.pid_namespace + own.substr(own.find('@')), st);
}

// Opens the file at the mark's name for reading: -1 when none stands there or it is no regular file
// (errno ENOENT only for none).
int Open_Mark_For_Reading(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// The window that holds the mark open as fd, as the mark names it; none for a window that holds a
// left mark of another user by a lock for reading (Adopt_Left_Mark), whose file names the window that
// left it.
std::string Window_Holder(int fd) {
    struct flock found {};
    return Test_Byte_Lock(fd, Mark_Byte, &found) == Lock_Seen::Held && found.l_type == F_WRLCK ? Read_Holder(fd) : std::string();
}

// The window that holds the position's mark, as its mark names it ("Prozess 4711 auf rechner"), or
// empty; seen tells whether a window holds it at all (Unknown where the test of its lock failed).
std::string Mark_Holder(Lock_Seen* seen = nullptr) {
    const char* name = Get_Base_File_Name(Mark_Suffix().c_str());
    const int fd = name ? Open_Mark_For_Reading(name) : -1;
    const Lock_Seen lock = fd >= 0 ? Test_Byte_Lock(fd, Mark_Byte) : Lock_Seen::Free;
    const std::string holder = lock == Lock_Seen::Held ? Window_Holder(fd) : std::string();
    if (fd >= 0) close(fd);
    if (seen) *seen = lock;
    return holder;
}

// Who saves the input that a read waits for: "gesichert (Prozess 4711 auf rechner)", the window that
// the position's mark names. Where the mark at the name is this window's own, another process saves
// without the mark (a window whose lock was lost, and whose mark this one replaced as left): it is
// not named, and never as this window: "von einem anderen Prozess gesichert".
std::string Saved_By() {
    if (mark.fd >= 0 && Still_Named(mark.fd, mark.path)) return "von einem anderen Prozess gesichert";
    return "gesichert" + Because(Mark_Holder());
}

// The key of a file as every client of a shared folder sees it alike: a 64-bit FNV-1a hash of its
// bytes with their count, and for a report its last change as well (Timed): a report written anew
// with the same bytes is no longer the one a note names. An input is named by its bytes alone
// (Content): its report is the report of those bytes, whenever and however they were written, and a
// run compares the bytes it computed with those at the input's name (Input_Read_Key). Device and file
// number are left out: they differ from one client of a share to the next, and a copy over the file
// keeps its number. What is no regular file is named by its kind, size and last change, its bytes
// unread (a pipe would wait), and so is a file that cannot be read.
enum class Key_Kind { Content, Timed };

std::string Stat_Key(const struct stat& st) {
    return Format_Text("%jd %jd.%09ld", static_cast<intmax_t>(st.st_size), static_cast<intmax_t>(st.st_mtim.tv_sec), st.st_mtim.tv_nsec);
}

std::string Unread_Key(const struct stat& st) { return Format_Text("%o ", static_cast<unsigned>(st.st_mode & S_IFMT)) + Stat_Key(st); }

// The hash of bytes that follow those already hashed.
constexpr std::uint64_t Hash_Start = 14695981039346656037ull;
std::uint64_t Hash_On(std::uint64_t hash, std::string_view bytes) {
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

std::string Bytes_Key(std::uint64_t count, std::uint64_t hash) { return Format_Text("%" PRIu64 " %016" PRIx64, count, hash); }

// The key of the regular file open for reading at fd.
std::string Key_Of_Open_File(int fd, Key_Kind kind) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return "?";
    if (!S_ISREG(st.st_mode)) return Unread_Key(st);
    std::uint64_t hash = Hash_Start;
    char block[65536];
    off_t at = 0;
    for (;;) {
        const ssize_t n = pread(fd, block, sizeof block, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Unread_Key(st);
        if (n == 0) break;
        hash = Hash_On(hash, std::string_view(block, static_cast<std::size_t>(n)));
        at += n;
    }
    if (kind == Key_Kind::Timed) return Stat_Key(st) + Format_Text(" %016" PRIx64, hash);
    return Bytes_Key(static_cast<std::uint64_t>(at), hash);
}

// The key of the file at the name; "-" when none stands there. A symbolic link is named as one, with
// the key of the file it leads to, which a reader of the name reads.
std::string File_Key(const char* path, Key_Kind kind) {
    struct stat st {};
    if (!path || lstat(path, &st) != 0) return "-";
    const bool link = S_ISLNK(st.st_mode);
    if (!link && !S_ISREG(st.st_mode)) return Unread_Key(st);
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | (link ? 0 : O_NOFOLLOW));
    const std::string key = fd >= 0 ? Key_Of_Open_File(fd, kind) : errno == ENOENT && !link ? std::string("-") : std::string("?");
    if (fd >= 0) close(fd);
    return link ? Unread_Key(st) + " -> " + key : key;
}

std::string Report_Key() { return File_Key(Get_Base_File_Name(Report_File_Suffix), Key_Kind::Timed); }

// A lock on the input's byte that is no batch run's and no save's, said at once instead of waited
// for: the program's locks belong to open files and name no process, so a lock that names its
// process is another program's; a write lock is a save's only while a window holds the position's
// mark, and never for the save itself (only its window saves the position). Then "wird von einem
// anderen Prozess gesperrt (Prozess 4711)", else empty.
std::string Foreign_Lock(int fd, Input_File_Lock::Use use) {
    struct flock held {};
    if (Test_Byte_Lock(fd, Input_Lock_Byte, &held) != Lock_Seen::Held) return {};   // none known: waited for
    if (held.l_pid <= 0) {
        if (held.l_type == F_RDLCK) return {};   // batch runs read
        Lock_Seen window = Lock_Seen::Free;
        if (use == Input_File_Lock::Use::Read) Mark_Holder(&window);
        if (window != Lock_Seen::Free) return {};   // the window saves (or may: its mark's lock untestable)
    }
    const std::string process = held.l_pid > 0 ? Format_Text(" (Prozess %ld)", static_cast<long>(held.l_pid)) : std::string();
    return "wird von einem anderen Prozess gesperrt" + process;
}

// The note in a mark, after the holder's line, by what happened: a save's (its window placed the
// input and was to replace the report; left so, the save was interrupted), a save's whose report was
// refused (a full disk), or a run's that found the input changed after its report was placed (the
// report is of the input it read). Each names the input and the report by their keys.
enum class Note_Kind { Save, Refused, Changed };
struct Note_Kind_Row {
    Note_Kind kind;
    const char* word;    // the note's first word in the mark
    const char* cause;   // what the next window and run say of the report ("... (cause)")
};
constexpr Note_Kind_Row Note_Kinds[] = {
    {Note_Kind::Save, "sichert ", "ein Sichern wurde unterbrochen"},
    {Note_Kind::Refused, "verweigert ", "der Bericht konnte beim Sichern nicht geschrieben werden"},
    {Note_Kind::Changed, "geaendert ", "sie wurde geändert, während der Bericht geschrieben wurde"},
};
constexpr const char* Note_Separator = " | ";

const Note_Kind_Row& Row_Of(Note_Kind kind) {
    for (const Note_Kind_Row& row : Note_Kinds)
        if (row.kind == kind) return row;
    return Note_Kinds[0];
}

// A note as read from a mark: the input and the report it names, by their keys (Note_Holds); empty
// fields when the mark bears none.
struct Save_Note_Read {
    std::string input, report;
    Note_Kind kind = Note_Kind::Save;
    bool empty() const { return input.empty(); }
};

// The note in a mark's text: after the holder's line, or a note's line alone.
Save_Note_Read Parse_Save_Note(const std::string& note) {
    for (const Note_Kind_Row& row : Note_Kinds) {
        const std::size_t begin = note.find(std::string("\n") + row.word);
        const std::size_t separator = note.find(Note_Separator, begin);
        const std::size_t end = note.find('\n', separator);
        if (begin == std::string::npos || separator == std::string::npos || end == std::string::npos) continue;
        const std::size_t input_at = begin + 1 + std::strlen(row.word);
        const std::size_t report_at = separator + std::strlen(Note_Separator);
        return {note.substr(input_at, separator - input_at), note.substr(report_at, end - report_at), row.kind};
    }
    return {};
}

Save_Note_Read Read_Save_Note(int fd) {
    char text[2 * Holder_Limit + 1] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    return n > 0 ? Parse_Save_Note(std::string(text, static_cast<std::size_t>(n))) : Save_Note_Read{};
}

Save_Note_Read Read_Save_Note_Line(const std::string& line) { return Parse_Save_Note("\n" + line); }

// The note's line as the mark holds it.
std::string Note_Line(const Save_Note_Read& note) { return Row_Of(note.kind).word + note.input + Note_Separator + note.report + "\n"; }

// The input that the note names stands at its name and the report beside it is still the one the note
// names (the one the save replaced, or the run placed).
bool Note_Holds(const Save_Note_Read& note) {
    return !note.empty() && note.report != "-" && Input_File_Key() == note.input && Report_Key() == note.report;
}

// What stands at the mark's name in the way of a mark, from the failed open of it for reading.
std::string Open_Refusal(int error) {
    switch (error) {
        case ELOOP:
            return "ein Link";
        case ENXIO:
            return "ein Socket";
        default:
            return Read_Refusal(error);
    }
}

// The user's name, or "Nr. 1001" where the system names none.
std::string User_Name(uid_t uid) {
    struct passwd entry {}, *found = nullptr;
    char buffer[1024];
    if (getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found) return found->pw_name;
    return "Nr. " + std::to_string(uid);
}

}  // namespace

std::string Foreign_File_Text(uid_t owner, const char* verb) {
    const std::string user = User_Name(owner);
    return "Datei des Benutzers " + user + ", die in diesem Ordner nur " + user + " oder der Besitzer des Ordners " + verb + " darf";
}

std::string Removal_Refusal(const char* path, int error) {
    struct stat st {};
    if (path && lstat(path, &st) == 0 && Foreign_In_Sticky_Folder(path, st)) return Foreign_File_Text(st.st_uid, "löschen");
    return Creation_Refusal(error);
}

namespace {

// Who may remove a file of the user that this user may not remove (in a folder where only owners
// may remove files), with the pronoun of what it is: "anna oder der Besitzer des Ordners kann sie
// löschen".
std::string Who_May_Remove(uid_t owner, const char* pronoun = "sie") {
    return User_Name(owner) + " oder der Besitzer des Ordners kann " + pronoun + " löschen";
}

// A mark that no process holds and that this user may not replace (in a folder where only owners
// may replace files), and that is not taken as it stands (Adopt_Left_Mark): what it is, why, whose it
// is and who can remove it. "übrig gebliebene Markierung (Prozess 4711 auf rechner) des Benutzers
// anna, von keinem Prozess gehalten und hier nicht ersetzbar; anna oder der Besitzer des Ordners kann
// sie löschen", or for a mark whose window may still run (its process runs and has run since before
// the mark's last change) "…, von keinem Prozess gesperrt, doch ihr Prozess läuft noch; …".
std::string Left_Mark_Refusal(int fd, const struct stat& st, bool process_runs) {
    const std::string holder = Read_Holder(fd);
    return "übrig gebliebene Markierung" + Because(holder) + " des Benutzers " + User_Name(st.st_uid) +
           (process_runs ? ", von keinem Prozess gesperrt, doch ihr Prozess läuft noch; "
                         : ", von keinem Prozess gehalten und hier nicht ersetzbar; ") +
           Who_May_Remove(st.st_uid);
}

// What stands at a position's file's name in the way of the program ("ein Link", "eine Datei mit
// zweitem Namen", "nicht lesbar", ...), with whose it is and who may remove it where this user may
// not (another user's, in a folder where only owners may remove files): "eine Datei mit zweitem Namen
// des Benutzers anna; anna oder der Besitzer des Ordners kann sie löschen", "nicht lesbar, eine Datei
// des Benutzers anna; …". foreign tells whether it is such a file.
std::string In_The_Way_Refusal(const std::string& path, const std::string& what, bool* foreign = nullptr) {
    struct stat st {};
    const bool others = lstat(path.c_str(), &st) == 0 && Foreign_In_Sticky_Folder(path, st);
    if (foreign) *foreign = others;
    if (!others) return what;
    const bool named = what.starts_with("ein ") || what.starts_with("eine ");
    const std::string thing = named ? what : what + ", eine Datei";
    const char* pronoun = named && !what.starts_with("eine ") ? (what == "ein Gerät" ? "es" : "ihn") : "sie";
    return thing + " des Benutzers " + User_Name(st.st_uid) + "; " + Who_May_Remove(st.st_uid, pronoun);
}

// What stands at the mark's name and is no mark, as In_The_Way_Refusal says it.
std::string No_Mark_Refusal(const std::string& what) { return In_The_Way_Refusal(mark.path, what); }

// The outcome of one attempt at the mark.
enum class Attempt { Held_Here, Held_Elsewhere, Refused, Again, Adopted };

// A mark or note that no process holds is claimed before it is replaced, taken as it stands or
// removed: by a lock for reading on its byte through fd (open for reading), then a test for any other
// lock there. Two processes that claim one file at once see each other, and a live window's lock
// refuses the claim: so no two replace, take or remove one file, and none a live window's mark. Free:
// claimed by this process alone (the lock stays with fd); Held: another process holds or claims it;
// Unknown: the lock or its test failed (no lock service), nothing claimed, and nothing is taken as free.
Lock_Seen Claim_Unheld(int fd) {
    if (!Set_Byte_Lock(fd, Mark_Byte, F_RDLCK)) return errno == EAGAIN || errno == EACCES ? Lock_Seen::Held : Lock_Seen::Unknown;
    const Lock_Seen seen = Test_Byte_Lock(fd, Mark_Byte);
    if (seen != Lock_Seen::Free) Set_Byte_Lock(fd, Mark_Byte, F_UNLCK);
    return seen;
}

// A left mark, claimed, that this user may not replace (a folder where only owners may replace
// files): where it bears no note that holds (none at all: its window was killed before any save; or
// one that no longer holds: a run or a window has written the report of the saved input since) it
// keeps nobody out, and the window holds it as its mark by the claim's lock for reading, which every
// other window's test sees as held, and writes nothing into it. It is refused, with whose it is and
// who may remove it, while its note holds (the next batch run says it and writes the report anew),
// and where the window that wrote it may still run without its lock (a process of its id, of this
// host and PID namespace, that has run since before the mark's last change): that window would go on
// saving into a mark that this one holds.
Attempt Adopt_Left_Mark(int other, const struct stat& st) {
    const bool process_runs = Mark_Writer(other, st) == Writer_State::Runs;
    if (!Note_Holds(Read_Save_Note(other)) && !process_runs) return Attempt::Adopted;
    mark.refusal = Left_Mark_Refusal(other, st, process_runs);
    return Attempt::Refused;
}

// Gives the temporary the name where none stands, and never replaces one that stands by then; a file
// system that cannot tell (no exclusive rename) takes it by a plain rename.
bool Rename_To_Free_Name(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    return (errno == EINVAL || errno == ENOSYS) && std::rename(from.c_str(), to.c_str()) == 0;
}

// The new mark file, locked and named for the holder, takes the mark's name. A name that stands
// there is examined: a mark of another window makes this one read only; a mark that no process locks
// (its window was killed) is claimed and replaced by the new one, or, where this user may not replace
// it and its note no longer holds, taken as it stands (Adopt_Left_Mark: its descriptor in adopted); a
// mark whose lock cannot be tested is left as it is and the window is read only ("Sperre nicht
// prüfbar"); anything else is refused with what it is.
Attempt Place_Mark(int fd, const std::string& temporary, int& adopted) {
    if (link(temporary.c_str(), mark.path.c_str()) == 0) {
        End_Temporary(temporary);
        return Still_Named(fd, mark.path) ? Attempt::Held_Here : Attempt::Again;
    }
    const int link_error = errno;
    struct stat named {};
    if (link_error != EEXIST && lstat(mark.path.c_str(), &named) != 0 && errno == ENOENT) {
        // A file system without hard links: the name is taken by a rename.
        if (!Rename_To_Free_Name(temporary, mark.path)) return Attempt::Again;
        return Still_Named(fd, mark.path) ? Attempt::Held_Here : Attempt::Again;
    }
    int other = open(mark.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (other < 0) {
        if (errno == ENOENT) return Attempt::Again;
        mark.refusal = No_Mark_Refusal(Open_Refusal(errno));
        return Attempt::Refused;
    }
    struct stat st {};
    const std::string kind = fstat(other, &st) == 0 ? std::string(File_Kind_Text(st.st_mode)) : Read_Refusal(errno);
    Attempt result = Attempt::Again;
    if (!kind.empty()) {
        mark.refusal = No_Mark_Refusal(kind);
        result = Attempt::Refused;
    } else if (st.st_nlink > 1) {
        // A second name of another file (linked to the input file, say) is no mark of a window.
        mark.refusal = No_Mark_Refusal("eine Datei mit zweitem Namen");
        result = Attempt::Refused;
    } else if (const Lock_Seen seen = Claim_Unheld(other); seen == Lock_Seen::Unknown) {
        mark.refusal = Untestable;
        result = Attempt::Refused;
    } else if (seen == Lock_Seen::Held) {
        mark.holder = Window_Holder(other);
        result = Still_Named(other, mark.path) ? Attempt::Held_Elsewhere : Attempt::Again;
    } else if (Still_Named(other, mark.path)) {
        // Left by a killed window, and claimed: replaced, never written into.
        if (std::rename(temporary.c_str(), mark.path.c_str()) == 0)
            result = Still_Named(fd, mark.path) ? Attempt::Held_Here : Attempt::Again;
        else if (errno == EPERM || errno == EACCES) {
            result = Adopt_Left_Mark(other, st);
            if (result == Attempt::Adopted) adopted = std::exchange(other, -1);
        }
    }
    if (other >= 0) close(other);
    return result;
}

void Hold(int fd) {
    mark.fd = fd;
    static const bool registered = std::atexit(Release_Position_Mark) == 0;   // once per process
    (void)registered;
}

bool Read_Only(bool elsewhere) {
    mark.read_only = true;
    mark.held_elsewhere = elsewhere;
    return false;
}

// The note of the mark or note file open for reading at fd (closed here), when it still holds: a file
// that a live process holds bears the note of its save in progress, which counts only with
// in_progress_too (and so does one whose lock cannot be tested).
Save_Note_Read Holding_Note(int fd, bool in_progress_too) {
    if (fd < 0) return {};
    const Save_Note_Read note = in_progress_too || !Locked_Elsewhere(fd, Mark_Byte) ? Read_Save_Note(fd) : Save_Note_Read{};
    close(fd);
    return Note_Holds(note) ? note : Save_Note_Read{};
}

// The note in the mark at the name, when it still holds.
Save_Note_Read Mark_Note(bool in_progress_too) {
    const char* name = Get_Base_File_Name(Mark_Suffix().c_str());
    return Holding_Note(name ? Open_Mark_For_Reading(name) : -1, in_progress_too);
}

// The notes of their own beside the mark (Place_Own_Note), by their paths; temporaries are none.
std::vector<std::string> Note_Files() {
    std::vector<std::string> files;
    const char* prefix = Get_Base_File_Name(Note_Suffix().c_str());
    if (!prefix) return files;
    const std::filesystem::path path(prefix);
    const std::string head = path.filename().string();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path.has_parent_path() ? path.parent_path() : ".", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > head.size() && name.starts_with(head) && name.find('~') == std::string::npos)
            files.push_back(entry.path().string());
    }
    return files;
}

// The note of an interrupted save, or of a report older than its input, that still holds: in the mark
// at the name, or in a note of its own beside it.
Save_Note_Read Interrupted_Save_Note(bool in_progress_too) {
    if (Save_Note_Read note = Mark_Note(in_progress_too); !note.empty()) return note;
    for (const std::string& file : Note_Files())
        if (Save_Note_Read note = Holding_Note(Open_Mark_For_Reading(file), in_progress_too); !note.empty()) return note;
    return {};
}

// This process's note of its own beside the mark, "<id>_01.veraltet-<writer>", where it has no mark
// of its own to write it into (a batch run, a window that holds another user's left mark as it
// stands): written whole under a temporary name beside the mark and renamed to its own name, which no
// other process writes, so that it never takes the place of a mark or of another's note. A window
// holds it locked while it lives (hold), so that the note of its save in progress is not taken for an
// interrupted one; a batch run's note is final when written. False when it could not be placed.
bool Place_Own_Note(const std::string& text, bool hold) {
    const char* mark_name = Get_Base_File_Name(Mark_Suffix().c_str());
    if (!mark_name) return false;
    const std::string mark_path = mark_name;
    const char* prefix = Get_Base_File_Name(Note_Suffix().c_str());
    if (!prefix) return false;
    const std::string path = prefix + Writer_Name();
    Remove_Stale_Temporaries(mark_path, std::string());
    std::string temporary;
    const int fd = Create_Temporary_Beside(mark_path, temporary, Mark_Mode);
    if (fd < 0) return false;
    if (hold) (void)Set_Byte_Lock(fd, Mark_Byte, F_WRLCK);
    const bool placed = pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0 &&
                        std::rename(temporary.c_str(), path.c_str()) == 0;
    End_Temporary(temporary);
    if (!placed) {
        close(fd);
        return false;
    }
    Flush_Folder(path);
    if (mark.note_fd >= 0) close(mark.note_fd);
    mark.note_path = path;
    (void)fstat(fd, &mark.note_file);
    mark.note_fd = hold ? fd : -1;
    if (!hold) close(fd);
    return true;
}

// Removes this process's note of its own, where it still stands as placed.
void Drop_Own_Note() {
    struct stat named {};
    if (!mark.note_path.empty() && lstat(mark.note_path.c_str(), &named) == 0 && Same_File(named, mark.note_file))
        unlink(mark.note_path.c_str());
    if (mark.note_fd >= 0) close(mark.note_fd);
    mark.note_fd = -1;
    mark.note_path.clear();
}

// Ends this process's note of its own: it stays while it holds (its window's descriptor closed),
// else it goes.
void End_Own_Note() {
    if (mark.note_path.empty()) return;
    const int fd = Open_Mark_For_Reading(mark.note_path);
    const bool holds = fd >= 0 && Note_Holds(Read_Save_Note(fd));
    if (fd >= 0) close(fd);
    if (!holds) return Drop_Own_Note();
    if (mark.note_fd >= 0) close(mark.note_fd);
    mark.note_fd = -1;
    mark.note_path.clear();
}

// Writes the note into this window's own mark, or, where the window holds another user's left mark as
// it stands, into its note of its own. False when it could not be written.
bool Write_Window_Note(const std::string& text) {
    if (mark.adopted) return Place_Own_Note(text, true);
    if (pwrite(mark.fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) return false;
    return ftruncate(mark.fd, static_cast<off_t>(text.size())) == 0;
}

// The folder that holds the path.
std::string Folder_Of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool Take_Position_Mark() {
    if (mark.fd >= 0) return true;
    if (mark.read_only) return false;
    const char* name = Get_Base_File_Name(Mark_Suffix().c_str());
    if (!name) return true;   // a name beyond the limit: no file of the position can be written
    mark.path = name;
    // A note that holds is said whether or not this window may write the position.
    mark.interrupted = Interrupted_Save_Notice();
    // A file of the position that this user's save could not replace is said as the window opens, not
    // first at a save: a file that another user saved last (without write permission for this user, or
    // in a folder where only owners may replace files), and an input or report that a save never writes
    // through (a link, a second name, a folder, ...), which would leave every later report unwritten.
    // The user's own write-protected input or report is refused at the save.
    for (const char* suffix : {Input_File_Suffix, Report_File_Suffix}) {
        const char* file = Get_Base_File_Name(suffix);
        struct stat st {};
        if (!file || lstat(file, &st) != 0) continue;
        const std::string refusal = Write_Path_Refusal(file);
        if (st.st_uid != geteuid()) {
            if (refusal == Foreign_File_Refusal)
                mark.unsaveable = file + (": " + Foreign_File_Text(st.st_uid, "ersetzen"));
            else if (refusal == Write_Protected_Refusal)
                mark.unsaveable = file + (": Datei des Benutzers " + User_Name(st.st_uid) + ", " + refusal);
        }
        if (mark.unsaveable.empty() && !refusal.empty() && refusal != Write_Protected_Refusal)
            mark.unsaveable = file + (": " + In_The_Way_Refusal(file, refusal));
        if (!mark.unsaveable.empty()) return Read_Only(false);
    }
    Remove_Stale_Temporaries(mark.path, std::string());
    // The note of an interrupted save goes on in the mark that replaces the one that bears it; a note
    // of its own beside the mark stays where it is.
    const Save_Note_Read carried = Mark_Note(false);
    mark.carried = carried.empty() ? std::string() : Note_Line(carried);
    for (int attempt = 0; attempt < Take_Attempts; ++attempt) {
        std::string temporary;
        const int fd = Create_Temporary_Beside(mark.path, temporary, Mark_Mode);
        if (fd < 0) {
            // No file can be made where the position's files are: no save could write either, which
            // the window says as it opens, not first at a save.
            mark.refusal = Creation_Refusal(errno);
            return Read_Only(false);
        }
        const std::string text = Own_Holder_Text() + mark.carried;
        if (!Set_Byte_Lock(fd, Mark_Byte, F_WRLCK)) {
            close(fd);
            End_Temporary(temporary);
            mark.refusal = "Sperren nicht möglich";
            return Read_Only(false);
        }
        (void)!pwrite(fd, text.data(), text.size(), 0);
        int adopted = -1;
        const Attempt result = Place_Mark(fd, temporary, adopted);
        End_Temporary(temporary);   // placed under the mark's name by now, or given up
        if (result == Attempt::Held_Here) {
            Hold(fd);
            return true;
        }
        close(fd);
        if (result == Attempt::Adopted) {
            mark.adopted = true;
            Hold(adopted);
            return true;
        }
        if (result == Attempt::Held_Elsewhere) return Read_Only(true);
        if (result == Attempt::Refused) return Read_Only(false);
        mark.holder.clear();
    }
    // The name changed under every attempt: the mark cannot be told apart from another window's.
    mark.refusal = "wechselt ständig";
    return Read_Only(false);
}

void Release_Position_Mark() {
    if (mark.fd < 0) return;
    // The note of a save whose report is still the old one stays for the next window or batch run: in
    // the window's own mark, or in its note of its own beside a mark it took as it stands (which it
    // never removes).
    if (mark.adopted) End_Own_Note();
    else if (Still_Named(mark.fd, mark.path) && !Note_Holds(Read_Save_Note(mark.fd))) unlink(mark.path.c_str());
    close(mark.fd);
    mark.fd = -1;
}

bool Position_Read_Only() { return mark.read_only; }

bool Position_Held_Elsewhere() { return mark.held_elsewhere; }

bool Position_Mark_Lost() {
    if (mark.lost) return true;
    if (mark.fd < 0 || Still_Named(mark.fd, mark.path)) return false;
    mark.lost = true;
    // Another window is named only where its lock is seen; a test that failed tells nothing.
    Lock_Seen window = Lock_Seen::Free;
    mark.holder = Mark_Holder(&window);
    Read_Only(window == Lock_Seen::Held);
    return true;
}

std::string Position_Read_Only_Reason() {
    if (mark.lost)
        return To_Cp437("Die Markierung dieses Fensters (" + mark.path + ") wurde entfernt" +
                        (mark.held_elsewhere ? "; die Position ist jetzt in einem anderen Fenster geöffnet" + Because(mark.holder) : "") + ".");
    if (!mark.unsaveable.empty()) return To_Cp437("Die Position kann hier nicht gesichert werden (" + mark.unsaveable + ").");
    if (!mark.held_elsewhere)
        return To_Cp437("Die Position kann nicht markiert werden (" + mark.path + ": " + mark.refusal + ").");
    const std::string text = "Die Position ist bereits in einem anderen Fenster geöffnet"_cp;
    return text + Because(mark.holder) + ".";
}

Input_File_Lock::Input_File_Lock(Use use, int wait_ms) {
    const char* base_name = Get_Base_File_Name(Input_File_Suffix);
    identity = "-";
    if (!base_name) return;   // a name beyond the limit: the input is neither read nor written
    const std::string path = base_name;
    const char* name = path.c_str();
    // A window writes only while its mark stands at the mark's name.
    if (use == Use::Replace && Position_Mark_Lost()) {
        refusal = "Markierung " + mark.path + " verloren";
        return;
    }
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(wait_ms);
    const auto timed_out = [&] {
        if (use == Use::Replace) return Format_Text("wird seit %g s von einem Rechenlauf gelesen", wait_ms / 1000.0);
        return Format_Text("wird seit %g s ", wait_ms / 1000.0) + Saved_By();
    };
    // What a wait that is shown waits for, in the words of the window's boxes (code page 437).
    const std::function<std::string()> waiting_for = [&] {
        const std::string file = std::filesystem::path(path).filename().string();
        const std::string state = use == Use::Replace ? "wird von einem Rechenlauf gelesen" : "wird gerade " + Saved_By();
        const std::string line = Format_Text("Die Eingabedatei %s %s.", file.c_str(), state.c_str());
        return To_Cp437(line + Format_Text("\nBitte warten: höchstens %g s ...", wait_ms / 1000.0));
    };
    for (int attempt = 0; attempt < Take_Attempts; ++attempt) {
        const int file = open(name, (use == Use::Replace ? O_RDWR : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st {};
        Wait_Result waited = Wait_Result::No_Locks;
        std::string foreign;
        if (file < 0 && errno == ENOENT) {
            // No input file: the folder's lock stands in for it (flock, which a descriptor opened for
            // reading takes), shared by batch runs, exclusive for the save that makes the input file.
            fd = open(Folder_Of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd >= 0) {
                const int how = (use == Use::Read ? LOCK_SH : LOCK_EX) | LOCK_NB;
                waited = Wait_For([&] { return flock(fd, how) == 0; }, end, [] { return std::string(); }, foreign, waiting_for);
            }
            if (waited == Wait_Result::Timed_Out) refusal = timed_out();
            if (waited == Wait_Result::No_Locks) Not_Guarded(use);
            if (waited != Wait_Result::Locked || lstat(name, &st) != 0) return;   // none still, or no lock to be had
            close(fd);   // the input file was made meanwhile: it is locked instead
            fd = -1;
            continue;
        }
        if (file < 0 || fstat(file, &st) != 0 || !S_ISREG(st.st_mode)) {
            // Something that is no input file stands there, or it does not open: nothing to hold; the
            // load or the save says what it is.
            if (file < 0) open_error = errno;
            else close(file);
            Name_Input(name);
            return;
        }
        waited = Wait_For([&] { return Set_Byte_Lock(file, Input_Lock_Byte, use == Use::Read ? F_RDLCK : F_WRLCK); }, end,
                          [&] { return Foreign_Lock(file, use); }, foreign, waiting_for);
        if (waited == Wait_Result::Locked && !Still_Named(file, path)) {
            close(file);   // replaced meanwhile: the file that stands now is locked
            continue;
        }
        if (waited == Wait_Result::Locked) fd = file;
        else close(file);   // a lock request that fails holds nothing, as without an input file
        if (waited == Wait_Result::No_Locks) Not_Guarded(use);
        if (waited == Wait_Result::Timed_Out) refusal = timed_out();
        if (waited == Wait_Result::Foreign) refusal = foreign;
        Name_Input(name);
        return;
    }
    refusal = "wird ständig ersetzt";
}

void Input_File_Lock::Name_Input(const char* name) {
    identity = File_Key(name, Key_Kind::Content);
    if (identity == "?" && open_error == 0) open_error = errno;   // the input's open or read failed
}

void Input_File_Lock::Not_Guarded(Use use) {
    unguarded = "Sperren nicht möglich";
    // A window whose mark a lock holds may count on locks here: its save does not replace the input
    // past a batch run's read lock that its own request could not see.
    if (use == Use::Replace && mark.fd >= 0) refusal = "Sperren nicht möglich";
}

Input_File_Lock::~Input_File_Lock() {
    if (fd >= 0) close(fd);   // the lock goes with the file's last descriptor
}

bool Input_File_Lock::Unchanged() const { return Input_Unchanged_Since(identity); }

std::string Input_File_Key() { return File_Key(Get_Base_File_Name(Input_File_Suffix), Key_Kind::Content); }

std::string Input_Read_Key(std::string_view bytes) {
    const std::string key = Bytes_Key(bytes.size(), Hash_On(Hash_Start, bytes));
    const char* input = Get_Base_File_Name(Input_File_Suffix);
    struct stat st {};
    // Read through a symbolic link: named as the link, as Input_File_Key names it.
    if (input && lstat(input, &st) == 0 && S_ISLNK(st.st_mode)) return Unread_Key(st) + " -> " + key;
    return key;
}

bool Input_Unchanged_Since(const std::string& key) { return Input_File_Key() == key; }

void Note_Input_Loaded(const std::string& key) { mark.loaded_input = key; }

const std::string& Loaded_Input_Key() { return mark.loaded_input; }

void Note_Record_Input(const std::string& identity) { mark.record_input = identity; }

bool Record_Is_Input(const Input_File_Lock& lock) { return lock.held() && lock.identity == mark.record_input; }

std::string Record_Input_Refusal(const Input_File_Lock& lock) {
    if (!lock.held()) return lock.refusal;
    if (lock.open_error != 0) return Read_Refusal(lock.open_error);
    if (lock.identity == "-") return "fehlt";
    const char* name = Get_Base_File_Name(Input_File_Suffix);
    struct stat st {};
    if (name && lstat(name, &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return File_Kind_Text(st.st_mode);
    return "von einem anderen Programm geändert";
}

std::string Note_Save_Begins(int new_input_fd) {
    const std::string input = Key_Of_Open_File(new_input_fd, Key_Kind::Content);
    if (mark.fd >= 0) (void)Write_Window_Note(Own_Holder_Text() + Note_Line({input, Report_Key()}));
    return input;
}

void Note_Save_Ends() {
    if (mark.fd < 0) return;
    // A note carried over from an interrupted save stays while it holds (this save placed no input).
    const bool carried = Note_Holds(Read_Save_Note_Line(mark.carried));
    if (mark.adopted && !carried) return Drop_Own_Note();
    (void)Write_Window_Note(Own_Holder_Text() + (carried ? mark.carried : std::string()));
}

void Note_Save_Report_Refused() {
    const int fd = mark.adopted ? mark.note_fd : mark.fd;
    if (fd < 0) return;
    Save_Note_Read note = Read_Save_Note(fd);
    if (note.empty() || note.kind != Note_Kind::Save) return;
    note.kind = Note_Kind::Refused;
    (void)Write_Window_Note(Own_Holder_Text() + Note_Line(note));
}

namespace {

// "Der Bericht B001_01.OLI ist älter als die Eingabedatei B001_01.INP (cause)" (UTF-8).
std::string Report_Older_Text(Note_Kind kind) {
    const char* input = Get_Base_File_Name(Input_File_Suffix);
    const std::string input_name = input ? input : "";
    return Format_Text("Der Bericht %s ist älter als die Eingabedatei %s (%s)", Get_Base_File_Name(Report_File_Suffix), input_name.c_str(),
                       Row_Of(kind).cause);
}

}  // namespace

std::string Interrupted_Save_Notice(bool in_progress_too) {
    const Save_Note_Read note = Interrupted_Save_Note(in_progress_too);
    return note.empty() ? std::string() : Report_Older_Text(note.kind);
}

std::string Report_Changed_Notice() { return Report_Older_Text(Note_Kind::Changed); }

bool Note_Report_Older() {
    const std::string line = Note_Line({Input_File_Key(), Report_Key(), Note_Kind::Changed});
    const std::string text = Own_Holder_Text() + line;
    if (mark.fd >= 0) {
        // The window's note stays, through later saves, while it holds.
        mark.carried = line;
        return Write_Window_Note(text);
    }
    // A batch run's note is a file of its own beside the mark, whatever stands at the mark's name.
    return Place_Own_Note(text, false);
}

void Drop_Report_Older_Note() {
    if (mark.fd < 0) End_Own_Note();
}

const std::string& Interrupted_Save_Seen() { return mark.interrupted; }

void Drop_Mended_Mark() {
    const char* base_name = Get_Base_File_Name(Mark_Suffix().c_str());
    if (!base_name) return;
    const std::string name = base_name;   // the next name formed takes the same buffer
    // A mark or note is removed only once claimed (Claim_Unheld): a window that takes the dead mark
    // meanwhile, or holds it, keeps it.
    const auto drop_if_mended = [](const std::string& file, bool noted_only) {
        const int fd = Open_Mark_For_Reading(file);
        if (fd < 0) return;
        const Save_Note_Read note = Read_Save_Note(fd);
        if ((!noted_only || !note.empty()) && !Note_Holds(note) && Claim_Unheld(fd) == Lock_Seen::Free && Still_Named(fd, file))
            unlink(file.c_str());
        close(fd);
    };
    drop_if_mended(name, true);
    for (const std::string& file : Note_Files()) drop_if_mended(file, false);
}

void Set_Lock_Wait_Notice(Lock_Wait_Begins begins, Lock_Wait_Ends ends) {
    wait_begins = begins;
    wait_ends = ends;
}

void Reset_Position_Mark_State() {
    Release_Position_Mark();
    if (mark.note_fd >= 0) close(mark.note_fd);
    mark = Mark_State{};
    wait_begins = nullptr;
    wait_ends = nullptr;
}

Blocking_File File_In_The_Way(const char* path, bool device_too) {
    struct stat st {};
    if (!path || lstat(path, &st) != 0) return {};
    const bool device = S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode);
    const std::string kind = S_ISREG(st.st_mode) ? (st.st_nlink > 1 ? "eine Datei mit zweitem Namen" : "") : File_Kind_Text(st.st_mode);
    if (kind.empty() || (device && !device_too)) return {};
    bool foreign = false;
    Blocking_File way{path, In_The_Way_Refusal(path, kind, &foreign), std::string()};
    if (!foreign) way.remedy = "bitte umbenennen oder entfernen";
    return way;
}

Blocking_File Mark_In_The_Way() { return File_In_The_Way(Get_Base_File_Name(Mark_Suffix().c_str()), true); }
