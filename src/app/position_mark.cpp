#include "app/position_mark.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/base_path.h"
#include "common/run_state.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

// The two bytes of the mark file that are locked: the window's mark, and the write of the input.
constexpr off_t Mark_Byte = 0;
constexpr off_t Write_Byte = 1;
// Attempts to take a mark file that an ending window removes meanwhile.
constexpr int Take_Attempts = 5;
// The holder's text that is read: a process id and a host name.
constexpr std::size_t Holder_Limit = 200;

struct Mark_State {
    int fd = -1;            // the mark's file while this process holds the mark
    std::string path;       // its name
    bool read_only = false;
    std::string holder;     // the other holder, as read
};
Mark_State mark;

// The mark file beside the input file: "_01.INP" gives "_01.LCK".
std::string Mark_Suffix() {
    const std::string input = Input_File_Suffix;
    const std::size_t dot = input.rfind('.');
    return (dot == std::string::npos ? input : input.substr(0, dot)) + ".LCK";
}

// Locks (F_WRLCK) or unlocks (F_UNLCK) one byte of the file for this open file, so that a second
// open of it in the same process or the descriptor that a started program inherits changes nothing.
// With `wait` it waits for a holder to let go; without, it fails at once (errno EAGAIN or EACCES
// when another process holds the byte).
bool Set_Byte_Lock(int fd, off_t byte, short type, bool wait) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    int r = 0;
    do r = fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock);
    while (r < 0 && errno == EINTR);
    return r == 0;
}

// Opens the mark file, never through a link and never waiting (a pipe in its place); only a
// regular file counts. -1 when there is none or it cannot be opened.
int Open_Mark_File(const std::string& path, bool create) {
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (create ? O_CREAT : 0), 0644);
    struct stat st {};
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(fd);
        return -1;
    }
    return fd;
}

// True while the name still leads to the open file (an ending window removes it before it closes).
bool Still_Named(int fd, const std::string& path) {
    struct stat open_file {}, named {};
    return fstat(fd, &open_file) == 0 && stat(path.c_str(), &named) == 0 && open_file.st_dev == named.st_dev &&
           open_file.st_ino == named.st_ino;
}

// "4711 rechner": this process and its host.
std::string Own_Holder_Text() {
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
    return Format_Text("%ld %s\n", static_cast<long>(getpid()), host);
}

void Write_Holder(int fd) {
    const std::string text = Own_Holder_Text();
    if (ftruncate(fd, 0) == 0) (void)!pwrite(fd, text.data(), text.size(), 0);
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

}  // namespace

bool Take_Position_Mark() {
    if (mark.fd >= 0) return true;
    if (mark.read_only) return false;
    const char* name = Get_Base_File_Name(Mark_Suffix().c_str());
    if (!name) return true;
    mark.path = name;
    for (int attempt = 0; attempt < Take_Attempts; ++attempt) {
        const int fd = Open_Mark_File(mark.path, true);
        if (fd < 0) return true;
        if (!Set_Byte_Lock(fd, Mark_Byte, F_WRLCK, false)) {
            const bool held = errno == EAGAIN || errno == EACCES;
            if (held) mark.holder = Read_Holder(fd);
            close(fd);
            mark.read_only = held;
            return !held;   // a file system without locks: no mark, as without write permission
        }
        if (Still_Named(fd, mark.path)) {
            Write_Holder(fd);
            mark.fd = fd;
            static const bool registered = std::atexit(Release_Position_Mark) == 0;   // once per process
            (void)registered;
            return true;
        }
        close(fd);   // removed by the window that held it: the next attempt makes the file anew
    }
    return true;
}

void Release_Position_Mark() {
    if (mark.fd < 0) return;
    if (Still_Named(mark.fd, mark.path)) unlink(mark.path.c_str());
    close(mark.fd);
    mark.fd = -1;
}

bool Position_Read_Only() { return mark.read_only; }

std::string Position_Open_Elsewhere() {
    const std::string text = "Die Position ist bereits in einem anderen Fenster geöffnet"_cp;
    return mark.holder.empty() ? text + "." : text + " (" + mark.holder + ").";
}

Position_Write_Lock::Position_Write_Lock() {
    if (mark.fd >= 0) {
        fd = mark.fd;
    } else {
        const char* name = Get_Base_File_Name(Mark_Suffix().c_str());
        fd = name ? Open_Mark_File(name, false) : -1;
        own = fd >= 0;
    }
    if (fd >= 0 && !Set_Byte_Lock(fd, Write_Byte, F_WRLCK, true)) {
        if (own) close(fd);
        fd = -1;
        own = false;
    }
}

Position_Write_Lock::~Position_Write_Lock() {
    if (fd < 0) return;
    if (own) close(fd);   // the lock goes with the file's last descriptor
    else Set_Byte_Lock(fd, Write_Byte, F_UNLCK, false);
}

void Reset_Position_Mark_State() {
    Release_Position_Mark();
    mark = Mark_State{};
}
