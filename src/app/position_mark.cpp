#include "app/position_mark.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "common/base_path.h"
#include "common/run_state.h"
#include "platform/host/file_kind.h"
#include "platform/host/replacing_file.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

// The two bytes of the mark file that are locked: the window's mark, and the write of the input.
constexpr off_t Mark_Byte = 0;
constexpr off_t Write_Byte = 1;
// Attempts to take a mark file that an ending window removes, or another window takes, meanwhile.
constexpr int Take_Attempts = 5;
// The holder's text that is read: a process id and a host name.
constexpr std::size_t Holder_Limit = 200;
// The pause between two attempts at a held write byte.
constexpr int Poll_Ms = 20;
// The mark file's mode before the umask: every user who may write the position's files reads it.
constexpr mode_t Mark_Mode = 0666;

struct Mark_State {
    int fd = -1;                   // the mark's file while this process holds the mark
    std::string path;              // its name
    bool read_only = false;
    bool held_elsewhere = false;   // read only because another window holds the mark
    std::string holder;            // the other holder, as read
    std::string refusal;           // why no mark could be taken
    std::string interrupted;       // the note of an interrupted save found before the mark was taken
};
Mark_State mark;

// The mark file beside the input file: "_01.INP" gives "_01.LCK".
std::string Mark_Suffix() {
    const std::string input = Input_File_Suffix;
    const std::size_t dot = input.rfind('.');
    return (dot == std::string::npos ? input : input.substr(0, dot)) + ".LCK";
}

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

// The lock that another open file holds on the byte (l_type F_UNLCK when none); a test only, through
// a descriptor that may be opened for reading alone.
struct flock Lock_Elsewhere(int fd, off_t byte) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    if (fcntl(fd, F_OFD_GETLK, &lock) != 0) lock.l_type = F_UNLCK;
    return lock;
}

// True when another open file holds a lock on the byte.
bool Locked_Elsewhere(int fd, off_t byte) { return Lock_Elsewhere(fd, byte).l_type != F_UNLCK; }

// A write lock on the write byte that is no window's save: a lock of the classic kind (the program
// locks open files, whose locks name no process) names its process, and a save locks the write byte
// only of a mark its window holds. Then "wird von einem anderen Prozess gesperrt (Markierung
// B001_01.LCK, Prozess 4711)", else empty. A window's own mark: every write lock on its write byte
// is another process's, since only this window saves the position.
std::string Foreign_Write_Lock(int fd, const std::string& path, bool own_mark) {
    const struct flock held = Lock_Elsewhere(fd, Write_Byte);
    if (held.l_type != F_WRLCK) return {};
    if (!own_mark && held.l_pid <= 0 && Locked_Elsewhere(fd, Mark_Byte)) return {};
    const std::string process = held.l_pid > 0 ? Format_Text(", Prozess %ld", static_cast<long>(held.l_pid)) : std::string();
    return "wird von einem anderen Prozess gesperrt (Markierung " + path + process + ")";
}

enum class Wait_Result { Locked, Timed_Out, No_Locks, Foreign };

// Takes the lock, waiting at most wait_ms while another process holds the byte; without waiting
// when the holder of the write byte is no save (Foreign_Write_Lock, its text in foreign).
Wait_Result Wait_Byte_Lock(int fd, off_t byte, short type, int wait_ms, const std::string& path = {},
                           bool own_mark = false, std::string* foreign = nullptr) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    for (;;) {
        if (Set_Byte_Lock(fd, byte, type)) return Wait_Result::Locked;
        if (errno != EAGAIN && errno != EACCES) return Wait_Result::No_Locks;
        if (foreign && !(*foreign = Foreign_Write_Lock(fd, path, own_mark)).empty()) return Wait_Result::Foreign;
        if (std::chrono::steady_clock::now() >= end) return Wait_Result::Timed_Out;
        std::this_thread::sleep_for(std::chrono::milliseconds(Poll_Ms));
    }
}

// True while the name still leads to the open file (an ending window removes it before it closes).
bool Still_Named(int fd, const std::string& path) {
    struct stat open_file {}, named {};
    return fstat(fd, &open_file) == 0 && lstat(path.c_str(), &named) == 0 && Same_File(open_file, named);
}

// "4711 rechner": this process and its host.
std::string Own_Holder_Text() {
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
    return Format_Text("%ld %s\n", static_cast<long>(getpid()), host);
}

// The holder written in the mark file, as the message names it: "Prozess 4711 auf rechner"; empty
// when the file holds no process id yet. Only printable ASCII of the host name is kept.
std::string Read_Holder(int fd) {
    char text[Holder_Limit + 1] = {};
    const ssize_t n = pread(fd, text, Holder_Limit, 0);
    if (n <= 0) return {};
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    if (end == text || pid <= 0) return {};
    std::string host;
    for (const char* c = end; c < text + n && *c != '\n'; ++c)
        if (*c > ' ' && *c < 0x7F) host += *c;
    return host.empty() ? Format_Text("Prozess %ld", pid) : Format_Text("Prozess %ld auf %s", pid, host.c_str());
}

// A batch run's read lock on the write byte of the mark file open at fd, waiting at most wait_ms for
// a save; refusal says why it was not taken: "wird seit 10 s gesichert (Prozess 4711 auf rechner)"
// with the window that the mark names, or a lock that is no save's (Foreign_Write_Lock).
Wait_Result Wait_For_Reading(int fd, const std::string& path, int wait_ms, std::string& refusal) {
    std::string foreign;
    const Wait_Result waited = Wait_Byte_Lock(fd, Write_Byte, F_RDLCK, wait_ms, path, false, &foreign);
    if (waited == Wait_Result::Foreign) refusal = foreign;
    if (waited == Wait_Result::Timed_Out) {
        const std::string holder = Read_Holder(fd);
        refusal = Format_Text("wird seit %g s gesichert", wait_ms / 1000.0) + (holder.empty() ? "" : " (" + holder + ")");
    }
    return waited;
}

// Opens the file at the mark's name for a batch run's read lock: -1 when none stands there or it is
// no regular file (errno ENOENT only for none).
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

// A mark that no window holds may be read-locked by batch runs that place their reports: they are
// let finish (at most the wait for a save) before the mark is replaced.
void Wait_For_Batch_Runs(int fd) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(Position_Write_Wait_Ms);
    while (Lock_Elsewhere(fd, Write_Byte).l_type == F_RDLCK && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(Poll_Ms));
}

// A file as a note compares it: device, file number, size and last change; "-" when none stands
// at the name. The input placed by a save is named by its device and number alone (whole = false).
std::string File_Identity(const struct stat& st, bool whole = true) {
    std::string text = Format_Text("%ju %ju", static_cast<uintmax_t>(st.st_dev), static_cast<uintmax_t>(st.st_ino));
    if (whole)
        text += Format_Text(" %jd %jd.%09ld", static_cast<intmax_t>(st.st_size), static_cast<intmax_t>(st.st_mtim.tv_sec),
                            st.st_mtim.tv_nsec);
    return text;
}

std::string File_Identity(const char* path, bool whole = true) {
    struct stat st {};
    return path && lstat(path, &st) == 0 ? File_Identity(st, whole) : std::string("-");
}

// The note of a save in the window's mark, after the holder's line.
constexpr const char* Save_Note = "sichert ";
constexpr const char* Note_Separator = " | ";

// What stands at the mark's name in the way of a mark, from the failed open of it for reading or
// from what it is.
std::string Open_Refusal(int error) {
    switch (error) {
        case ELOOP:
            return "ein Link";
        case EACCES:
            return "nicht lesbar";
        case ENXIO:
            return "ein Socket";
        default:
            return std::strerror(error);
    }
}

std::string Kind_Refusal(const struct stat& st) { return File_Kind_Text(st.st_mode); }

// The outcome of one attempt at the mark.
enum class Attempt { Held_Here, Held_Elsewhere, Refused, Again };

// The new mark file, locked and named for the holder, takes the mark's name. A name that stands
// there is examined: a mark of another window makes this one read only; a mark that no process locks
// (its window was killed) is replaced by the new one; anything else is refused with what it is.
Attempt Place_Mark(int fd, const std::string& temporary) {
    if (link(temporary.c_str(), mark.path.c_str()) == 0) {
        End_Temporary(temporary);
        return Still_Named(fd, mark.path) ? Attempt::Held_Here : Attempt::Again;
    }
    const int link_error = errno;
    struct stat named {};
    if (link_error != EEXIST && lstat(mark.path.c_str(), &named) != 0 && errno == ENOENT) {
        // A file system without hard links: the name is taken by a rename.
        if (std::rename(temporary.c_str(), mark.path.c_str()) != 0) return Attempt::Again;
        return Still_Named(fd, mark.path) ? Attempt::Held_Here : Attempt::Again;
    }
    const int other = open(mark.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (other < 0) {
        if (errno == ENOENT) return Attempt::Again;
        mark.refusal = Open_Refusal(errno);
        return Attempt::Refused;
    }
    struct stat st {};
    const std::string kind = fstat(other, &st) == 0 ? Kind_Refusal(st) : std::string(std::strerror(errno));
    Attempt result = Attempt::Again;
    if (!kind.empty()) {
        mark.refusal = kind;
        result = Attempt::Refused;
    } else if (Locked_Elsewhere(other, Mark_Byte)) {
        mark.holder = Read_Holder(other);
        result = Still_Named(other, mark.path) ? Attempt::Held_Elsewhere : Attempt::Again;
    } else if (st.st_nlink > 1) {
        // A second name of another file (linked to the input file, say) is no mark of a window.
        mark.refusal = "eine Datei mit zweitem Namen";
        result = Attempt::Refused;
    } else if (Wait_For_Batch_Runs(other), Still_Named(other, mark.path)) {
        // Left by a killed window or a batch run: replaced, never written into.
        if (std::rename(temporary.c_str(), mark.path.c_str()) == 0)
            result = Still_Named(fd, mark.path) ? Attempt::Held_Here : Attempt::Again;
        else if (errno == EPERM || errno == EACCES) {
            mark.refusal = "Datei eines anderen Benutzers, nicht ersetzbar";
            result = Attempt::Refused;
        }
    }
    close(other);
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

}  // namespace

bool Take_Position_Mark() {
    if (mark.fd >= 0) return true;
    if (mark.read_only) return false;
    const char* name = Get_Base_File_Name(Mark_Suffix().c_str());
    if (!name) return true;   // a name beyond the limit: no file of the position can be written
    mark.path = name;
    Remove_Stale_Temporaries(mark.path, std::string());
    // The note of an interrupted save goes with the mark that this window replaces.
    mark.interrupted = Interrupted_Save_Notice();
    for (int attempt = 0; attempt < Take_Attempts; ++attempt) {
        std::string temporary;
        const int fd = Create_Temporary_Beside(mark.path, temporary, Mark_Mode);
        if (fd < 0) return true;   // no file can be made here: no save could write either
        const std::string holder = Own_Holder_Text();
        if (!Set_Byte_Lock(fd, Mark_Byte, F_WRLCK)) {
            close(fd);
            End_Temporary(temporary);
            mark.refusal = "Sperren nicht möglich";
            return Read_Only(false);
        }
        (void)!pwrite(fd, holder.data(), holder.size(), 0);
        const Attempt result = Place_Mark(fd, temporary);
        End_Temporary(temporary);   // placed under the mark's name by now, or given up
        if (result == Attempt::Held_Here) {
            Hold(fd);
            return true;
        }
        close(fd);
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
    if (Still_Named(mark.fd, mark.path)) unlink(mark.path.c_str());
    close(mark.fd);
    mark.fd = -1;
}

bool Position_Read_Only() { return mark.read_only; }

bool Position_Held_Elsewhere() { return mark.held_elsewhere; }

std::string Position_Read_Only_Reason() {
    if (!mark.held_elsewhere)
        return To_Cp437("Die Position kann nicht markiert werden (" + mark.path + ": " + mark.refusal + ").");
    const std::string text = "Die Position ist bereits in einem anderen Fenster geöffnet"_cp;
    return mark.holder.empty() ? text + "." : text + " (" + mark.holder + ").";
}

Position_Write_Lock::Position_Write_Lock(int wait_ms) {
    short type = F_WRLCK;
    if (mark.fd >= 0) {
        // A window writes only while its mark stands at the mark's name.
        if (!Still_Named(mark.fd, mark.path)) {
            refusal = "Markierung " + mark.path + " verloren";
            return;
        }
        fd = mark.fd;
    } else {
        const char* name = Get_Base_File_Name(Mark_Suffix().c_str());
        fd = name ? Open_Mark_For_Reading(name) : -1;
        own = fd >= 0;
        type = F_RDLCK;   // batch runs read the input side by side
    }
    if (fd < 0) return;
    std::string foreign;
    const Wait_Result waited = own ? Wait_For_Reading(fd, Get_Base_File_Name(Mark_Suffix().c_str()), wait_ms, refusal)
                                   : Wait_Byte_Lock(fd, Write_Byte, type, wait_ms, mark.path, true, &foreign);
    if (waited == Wait_Result::Locked) return;
    if (!own && waited == Wait_Result::Foreign) refusal = foreign;
    if (!own && waited == Wait_Result::Timed_Out)
        refusal = Format_Text("wird seit %g s von einem Rechenlauf gelesen", wait_ms / 1000.0);
    if (own) close(fd);   // a file system without locks: nothing is held, as without a mark file
    fd = -1;
    own = false;
}

Position_Write_Lock::~Position_Write_Lock() {
    if (fd < 0) return;
    if (own) close(fd);   // the lock goes with the file's last descriptor
    else Set_Byte_Lock(fd, Write_Byte, F_UNLCK);
}

Input_Read_Hold::Input_Read_Hold() : read(File_Identity(Get_Base_File_Name(Input_File_Suffix))) {}

Input_Read_Hold::Result Input_Read_Hold::Placing(int wait_ms) {
    const char* name = Get_Base_File_Name(Mark_Suffix().c_str());
    const std::string path = name ? name : "";
    for (int attempt = 0; name && fd < 0 && attempt < Take_Attempts; ++attempt) {
        int open_mark = Open_Mark_For_Reading(path);
        if (open_mark < 0 && errno == ENOENT) {
            // No window has the position open: a mark of this run's own, read-locked before it takes
            // its name, keeps a window that opens now from saving until the report is in place.
            std::string temporary;
            open_mark = Create_Temporary_Beside(path, temporary, Mark_Mode);
            if (open_mark < 0) break;   // no file can be made here, nor can a save write here
            const bool locked = Set_Byte_Lock(open_mark, Write_Byte, F_RDLCK);
            const bool named = locked && link(temporary.c_str(), path.c_str()) == 0;
            const int link_error = errno;
            End_Temporary(temporary);
            if (named && Still_Named(open_mark, path)) {
                fd = open_mark;
                made = true;
                break;
            }
            close(open_mark);
            if (!locked || (!named && link_error != EEXIST)) break;   // no locks, or no second names here
            continue;
        }
        if (open_mark < 0) break;   // a link, a folder, ...: nothing can be held, as at the start
        const Wait_Result waited = Wait_For_Reading(open_mark, path, wait_ms, refusal);
        if (waited == Wait_Result::Locked && Still_Named(open_mark, path)) {
            fd = open_mark;
            break;
        }
        close(open_mark);
        if (waited == Wait_Result::Timed_Out || waited == Wait_Result::Foreign) return Result::Refused;
        if (waited == Wait_Result::No_Locks) break;
    }
    return File_Identity(Get_Base_File_Name(Input_File_Suffix)) == read ? Result::Unchanged : Result::Changed;
}

Input_Read_Hold::~Input_Read_Hold() {
    if (fd < 0) return;
    const char* name = Get_Base_File_Name(Mark_Suffix().c_str());
    // The mark this run made goes unless a window or another batch run uses it by now.
    if (made && name && Still_Named(fd, name) && !Locked_Elsewhere(fd, Write_Byte) && !Locked_Elsewhere(fd, Mark_Byte))
        unlink(name);
    close(fd);
}

void Note_Save_Begins(int new_input_fd) {
    struct stat input {};
    if (mark.fd < 0 || fstat(new_input_fd, &input) != 0) return;
    const std::string note = Own_Holder_Text() + Save_Note + File_Identity(input, false) + Note_Separator +
                             File_Identity(Get_Base_File_Name(Report_File_Suffix)) + "\n";
    if (pwrite(mark.fd, note.data(), note.size(), 0) == static_cast<ssize_t>(note.size()))
        (void)!ftruncate(mark.fd, static_cast<off_t>(note.size()));
}

void Note_Save_Ends() {
    if (mark.fd >= 0) (void)!ftruncate(mark.fd, static_cast<off_t>(Own_Holder_Text().size()));
}

std::string Interrupted_Save_Notice() {
    const char* name = Get_Base_File_Name(Mark_Suffix().c_str());
    const int fd = name ? Open_Mark_For_Reading(name) : -1;
    if (fd < 0) return {};
    char text[2 * Holder_Limit + 1] = {};
    // A window that holds its mark may be saving right now: only a mark left without a window counts.
    const ssize_t n = Locked_Elsewhere(fd, Mark_Byte) ? 0 : pread(fd, text, sizeof text - 1, 0);
    close(fd);
    if (n <= 0) return {};
    const std::string note(text, static_cast<std::size_t>(n));
    const std::size_t begin = note.find(std::string("\n") + Save_Note);
    const std::size_t separator = note.find(Note_Separator, begin);
    const std::size_t end = note.find('\n', separator);
    if (begin == std::string::npos || separator == std::string::npos || end == std::string::npos) return {};
    const std::size_t input_at = begin + 1 + std::strlen(Save_Note);
    const std::string input = note.substr(input_at, separator - input_at);
    const std::size_t report_at = separator + std::strlen(Note_Separator);
    const std::string report = note.substr(report_at, end - report_at);
    const char* input_path = Get_Base_File_Name(Input_File_Suffix);
    const std::string input_name = input_path ? input_path : "";
    const char* report_path = Get_Base_File_Name(Report_File_Suffix);
    // The saved input stands at its name and the report beside it is still the one the save replaced.
    if (report == "-" || File_Identity(input_name.c_str(), false) != input || File_Identity(report_path) != report)
        return {};
    return Format_Text("Der Bericht %s ist älter als die Eingabedatei %s (ein Sichern wurde unterbrochen)", report_path,
                       input_name.c_str());
}

const std::string& Interrupted_Save_Seen() { return mark.interrupted; }

void Reset_Position_Mark_State() {
    Release_Position_Mark();
    mark = Mark_State{};
}
