#include "platform/host/replacing_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/host/file_kind.h"

namespace fs = std::filesystem;

namespace {

// Temporary names tried after the first is taken (a file left by a stopped writer of the same id).
constexpr int Temporary_Attempts = 100;
// A new file's mode before the umask: read and write for everyone the umask lets in.
constexpr mode_t New_File_Mode = 0666;

void (*Replacing_Hook)(const char* temporary) = nullptr;

// The step that the next placement fails at, and its error (Set_Write_Fault).
struct Write_Fault {
    Write_Step step = Write_Step::None;
    int error = 0;
};
Write_Fault write_fault;

// True, with errno set to the fault's error, when the armed fault is at the step; it is then spent.
bool Fault_At(Write_Step step) {
    if (write_fault.step != step) return false;
    errno = write_fault.error;
    write_fault = Write_Fault{};
    return true;
}

// The temporaries this process writes now, as full paths: none of them is a stopped writer's.
std::set<std::string> live_temporaries;

std::string Full_Path(const std::string& path) {
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

// The folder that holds the path ("." for a bare name).
std::string Folder_Of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Why the new file could not be written to the end or flushed to the disk: a full disk or a quota is
// said, any other cause (a failing disk, a lost network folder) is a write error.
std::string Write_Failure(int error) {
    if (error == ENOSPC || error == EDQUOT) return Creation_Refusal(error);
    return error == EFBIG ? "zu groß" : "Schreibfehler";
}

// The inode number of the machine's first PID namespace, the same on every Linux machine.
constexpr unsigned long Initial_Pid_Namespace = 0xEFFFFFFCul;

// The PID namespace of this process: 0 for the machine's first one, or when it cannot be learnt
// (no /proc). Asked anew each time: a process may enter another one after its start.
unsigned long Own_Pid_Namespace() {
    struct stat st {};
    if (stat("/proc/self/ns/pid", &st) != 0 || st.st_ino == Initial_Pid_Namespace) return 0;
    return static_cast<unsigned long>(st.st_ino);
}

// This host's name as a writer's name carries it: every character but a letter, a digit, '-', '_'
// and '.' becomes '_', so that it is a part of a file name on every share and holds no separator of
// the writer's name. Empty when the host has no name.
std::string Own_Host_Part() {
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0) return {};
    std::string part(host);
    for (char& c : part) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.';
        if (!plain) c = '_';
    }
    return part;
}

// A writer as a name gives it: "<process id>[.<PID namespace>][@<host>]", maybe followed by "~" and
// the number of a further attempt. Names of earlier program versions, "<process id>" and
// "<process id>-<attempt>", name no host.
struct Named_Writer {
    pid_t pid = 0;
    unsigned long pid_namespace = 0;
    bool host_named = false;
    std::string host;
};

// Reads the writer's part of a name; false for a text that is no writer's name.
bool Read_Writer(std::string_view text, Named_Writer& writer) {
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    std::from_chars_result read = std::from_chars(at, end, writer.pid);
    if (read.ec != std::errc{} || writer.pid <= 0) return false;
    at = read.ptr;
    const auto number_after = [&](char mark, auto& value) {
        if (at == end || *at != mark) return true;
        read = std::from_chars(at + 1, end, value);
        at = read.ptr;
        return read.ec == std::errc{};
    };
    int attempt = 0;
    if (!number_after('.', writer.pid_namespace) || !number_after('-', attempt)) return false;
    if (at != end && *at == '@') {
        const char* host_end = std::find(at + 1, end, '~');
        writer.host_named = true;
        writer.host.assign(at + 1, host_end);
        at = host_end;
    }
    return number_after('~', attempt) && at == end;
}

// How long a temporary of a writer that this process cannot see (another host, another PID
// namespace, a name without a host) stays after its last change (Stale_Temporary_Hours).
constexpr std::time_t Stale_Seconds = std::time_t{Stale_Temporary_Hours} * 3600;

// The flag of the kernel's process flags (/proc/<id>/stat, ninth field) that a process bears from the
// moment it begins to exit, before its parent has collected it.
constexpr unsigned long Process_Exiting = 0x4;

// The time at which the process of the id (of this PID namespace) started, on the clock that gives
// files their times: its start after boot (/proc/<id>/stat, in clock ticks) moved by the time the
// system booted; and whether it has ended, as a process killed or ended whose parent has not yet
// collected it has (a zombie, or one still exiting): it writes nothing any more. False when no such
// process runs or its start cannot be read.
bool Process_Start(pid_t pid, struct timespec& start, bool& ended) {
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char text[1024];
    ssize_t n;
    do n = read(fd, text, sizeof text - 1);
    while (n < 0 && errno == EINTR);
    close(fd);
    if (n <= 0) return false;
    text[n] = '\0';
    // The fields after the program's name, which may hold blanks and brackets: the state is the
    // third field of the line, the start the twenty-second.
    const char* at = std::strrchr(text, ')');
    if (!at || at[1] != ' ' || !at[2]) return false;
    const char state = at[2];
    unsigned long flags = 0;
    for (int field = 2; at && field < 22; ++field) {
        at = std::strchr(at + 1, ' ');
        if (at && field == 8) flags = std::strtoul(at + 1, nullptr, 10);
    }
    if (!at) return false;
    ended = state == 'Z' || state == 'X' || state == 'x' || (flags & Process_Exiting) != 0;
    char* end = nullptr;
    const unsigned long long ticks = std::strtoull(at + 1, &end, 10);
    const long per_second = sysconf(_SC_CLK_TCK);
    struct timespec now {}, since_boot {};
    if (end == at + 1 || per_second <= 0 || clock_gettime(CLOCK_REALTIME, &now) != 0 ||
        clock_gettime(CLOCK_BOOTTIME, &since_boot) != 0)
        return false;
    const long long boot_ns = (now.tv_sec - since_boot.tv_sec) * 1000000000LL + (now.tv_nsec - since_boot.tv_nsec);
    const long long start_ns = boot_ns + static_cast<long long>(ticks / per_second) * 1000000000LL +
                               static_cast<long long>(ticks % per_second) * (1000000000LL / per_second);
    start.tv_sec = static_cast<std::time_t>(start_ns / 1000000000LL);
    start.tv_nsec = static_cast<long>(start_ns % 1000000000LL);
    return true;
}

// How far a process's start may seem to lie after a change it made: the start is known to a clock
// tick and the boot time as the clock gives it now, which a correction of the clock moves.
constexpr long long Start_Margin_Ns = 2000000000LL;

// The writer that a name gives, of this host and PID namespace, as the process of its id tells.
Writer_State Look_Here(pid_t pid, const struct stat& file, const std::string& full_path) {
    if (pid == getpid()) return live_temporaries.count(full_path) ? Writer_State::Runs : Writer_State::Gone;
    if (kill(pid, 0) != 0 && errno == ESRCH) return Writer_State::Gone;
    struct timespec start {};
    bool ended = false;
    if (!Process_Start(pid, start, ended)) return Writer_State::Runs;   // it runs, and nothing tells it from the writer
    if (ended) return Writer_State::Gone;
    const long long start_ns = start.tv_sec * 1000000000LL + start.tv_nsec;
    const long long changed_ns = file.st_mtim.tv_sec * 1000000000LL + file.st_mtim.tv_nsec;
    return start_ns > changed_ns + Start_Margin_Ns ? Writer_State::Gone : Writer_State::Runs;
}

// The writer that a name gives. One of this host and PID namespace is asked for by its process id
// (Look_Here); any other runs where this process cannot look.
Writer_State Look_For(const Named_Writer& writer, const struct stat& file, const std::string& full_path) {
    const std::string host = Own_Host_Part();
    if (writer.host_named && !host.empty() && writer.host == host && writer.pid_namespace == Own_Pid_Namespace())
        return Look_Here(writer.pid, file, full_path);
    return Writer_State::Elsewhere;
}

// True when the writer of the file that a name gives is known to be gone (Look_For). A writer that
// runs where this process cannot look leaves a file that is taken as left behind only when it has not
// changed for Stale_Temporary_Hours.
bool Writer_Gone(const Named_Writer& writer, const struct stat& file, const std::string& full_path) {
    const Writer_State state = Look_For(writer, file, full_path);
    if (state == Writer_State::Elsewhere) return std::time(nullptr) - file.st_mtime > Stale_Seconds;
    return state == Writer_State::Gone;
}

}  // namespace

bool Foreign_In_Sticky_Folder(const std::string& path, const struct stat& file) {
    struct stat folder {};
    const uid_t me = geteuid();
    return stat(Folder_Of(path).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) && me != 0 && file.st_uid != me &&
           folder.st_uid != me;
}

void Flush_Folder(const std::string& path) {
    const int fd = open(Folder_Of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)fsync(fd);
    close(fd);
}

std::string Creation_Refusal(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return "Ordner fehlt";
        case EACCES:
        case EPERM:
        case EROFS:
            return "Ordner nicht beschreibbar";
        case ENOSPC:
        case EDQUOT:
            return "kein Platz";
        case ENAMETOOLONG:
            return "Name zu lang";
        case EIO:
            return "Schreibfehler";
        default:
            return System_Error_Text(error);
    }
}

std::string Read_Refusal(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "nicht lesbar";
        case EIO:
            return "Lesefehler";
        default:
            return System_Error_Text(error);
    }
}

std::string System_Error_Text(int error) {
    switch (error) {
        case EMFILE:
        case ENFILE:
            return "zu viele offene Dateien";
        case ENOMEM:
            return "kein Speicher";
        case ENOLCK:
            return "Sperren nicht möglich";
        case ESTALE:
            return "Netzordner nicht mehr erreichbar";
        // A share whose server or network went away under the open file.
        case ETIMEDOUT:
        case EHOSTDOWN:
        case EHOSTUNREACH:
        case ENETDOWN:
        case ENETUNREACH:
        case ENETRESET:
        case ECONNABORTED:
        case ECONNRESET:
        case ECONNREFUSED:
        case ENOTCONN:
        case EREMOTEIO:
            return "Netzordner nicht erreichbar";
        // A name that leads onto another file system than its folder's (a file mounted over it): no
        // rename or link crosses there.
        case EXDEV:
            return "Ziel auf einem anderen Dateisystem";
        case EBUSY:
        case ETXTBSY:
            return "in Benutzung";
        case EEXIST:
            return "Name schon vergeben";
        case EISDIR:
            return "ein Ordner";
        case ENOTEMPTY:
            return "Ordner nicht leer";
        case ELOOP:
            return "ein Link";
        case EMLINK:
            return "zu viele Namen";
        case EFBIG:
        case EOVERFLOW:
            return "zu groß";
        case ENXIO:
        case ENODEV:
            return "Gerät nicht verfügbar";
        case ENOSYS:
        case EOPNOTSUPP:
            return "vom Dateisystem nicht unterstützt";
        case EAGAIN:
            return "vorübergehend nicht möglich";
        case EINTR:
            return "unterbrochen";
        default:
            return "Systemfehler " + std::to_string(error);
    }
}

// The new file's stream writes through here, so that the cause of the first write that fails (a
// full disk) is kept for the message, whatever the program calls between that write and the close.
struct Write_Sink {
    int fd = -1;
    int error = 0;
};

namespace {

ssize_t Sink_Write(void* cookie, const char* buffer, std::size_t size) {
    auto* sink = static_cast<Write_Sink*>(cookie);
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = Fault_At(Write_Step::Write) ? -1 : write(sink->fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (sink->error == 0) sink->error = n < 0 ? errno : EIO;
            errno = sink->error;
            return 0;   // the stream's error flag is set
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(size);
}

ssize_t Sink_Read(void* cookie, char* buffer, std::size_t size) {
    ssize_t n;
    do n = read(static_cast<Write_Sink*>(cookie)->fd, buffer, size);
    while (n < 0 && errno == EINTR);
    return n;
}

int Sink_Seek(void* cookie, off64_t* offset, int whence) {
    const off_t at = lseek(static_cast<Write_Sink*>(cookie)->fd, *offset, whence);
    if (at < 0) return -1;
    *offset = at;
    return 0;
}

int Sink_Close(void* cookie) {
    std::unique_ptr<Write_Sink> sink(static_cast<Write_Sink*>(cookie));
    return close(sink->fd);
}

// The stream of the descriptor, writing through a sink; null (the descriptor closed) when none can
// be made.
FILE* Sink_Stream(Replacing_File& file, int fd, bool readable) {
    auto sink = std::make_unique<Write_Sink>();
    sink->fd = fd;
    FILE* stream = fopencookie(sink.get(), readable ? "w+" : "w", {Sink_Read, Sink_Write, Sink_Seek, Sink_Close});
    if (!stream) {
        const int error = errno;
        close(fd);
        errno = error;
        return nullptr;
    }
    file.fd = fd;
    file.sink = sink.release();
    return stream;
}

// Why the new file could not be written whole: the cause of the first write that failed, else that
// of the failure just now (errno).
std::string Stream_Failure(const Replacing_File& file) {
    return Write_Failure(file.sink && file.sink->error ? file.sink->error : errno);
}

// Why the new file could not take the target's place (errno of the rename or link): a new file that
// another process removed meanwhile is said as such, not as a folder that is missing.
std::string Placing_Failure(const std::string& temporary) {
    const int error = errno;
    struct stat st {};
    if (error == ENOENT && lstat(temporary.c_str(), &st) != 0 && errno == ENOENT &&
        stat(Folder_Of(temporary).c_str(), &st) == 0)
        return "neue Datei von einem anderen Prozess entfernt";
    return Creation_Refusal(error);
}

// The bytes of the old file at the start of the new one (a stream opened to append).
bool Copy_Old_Bytes(const std::string& path, FILE* to) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT;
    struct stat info {};
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char chunk[65536];
    for (ssize_t n; ok && (n = read(fd, chunk, sizeof chunk)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0 && std::fwrite(chunk, 1, static_cast<std::size_t>(n), to) == static_cast<std::size_t>(n);
    }
    close(fd);
    return ok;
}

// The stream of Open_Replacing_Stream: the caller's reads, writes and seeks go to the new file, its
// fclose ends the write.
struct Replacing_Cookie {
    Replacing_File file;
};

ssize_t Cookie_Read(void* cookie, char* buffer, std::size_t size) {
    FILE* s = static_cast<Replacing_Cookie*>(cookie)->file.stream;
    const std::size_t n = std::fread(buffer, 1, size, s);
    return n == 0 && std::ferror(s) ? -1 : static_cast<ssize_t>(n);
}

ssize_t Cookie_Write(void* cookie, const char* buffer, std::size_t size) {
    FILE* s = static_cast<Replacing_Cookie*>(cookie)->file.stream;
    const std::size_t n = std::fwrite(buffer, 1, size, s);
    return n == size ? static_cast<ssize_t>(n) : -1;
}

int Cookie_Seek(void* cookie, off64_t* offset, int whence) {
    FILE* s = static_cast<Replacing_Cookie*>(cookie)->file.stream;
    if (fseeko(s, *offset, whence) != 0) return -1;
    const off_t at = ftello(s);
    if (at < 0) return -1;
    *offset = at;
    return 0;
}

int Cookie_Close(void* cookie) {
    std::unique_ptr<Replacing_Cookie> c(static_cast<Replacing_Cookie*>(cookie));
    const bool written = !std::ferror(c->file.stream);
    return Close_Replacing_File(c->file, written) == 0 ? 0 : EOF;
}

}  // namespace

std::string Write_Path_Refusal(const char* path, bool* device) {
    if (device) *device = false;
    struct stat st {};
    if (!path || !*path) return "kein Name";
    if (lstat(path, &st) != 0) return errno == ENOENT ? std::string() : Creation_Refusal(errno);
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
        if (device) *device = true;
        return std::string();
    }
    if (!S_ISREG(st.st_mode)) return File_Kind_Text(st.st_mode);
    if (st.st_nlink > 1) return "eine Datei mit zweitem Namen";
    // Another user's file in a folder where only owners may replace files: that rule is the reason,
    // whatever the file's own permissions say.
    if (Foreign_In_Sticky_Folder(path, st)) return Foreign_File_Refusal;
    if (access(path, W_OK) != 0) return Write_Protected_Refusal;
    return std::string();
}

Writer_State Writer_Of_File(const std::string& writer_name, const struct stat& file) {
    Named_Writer writer;
    if (!Read_Writer(writer_name, writer)) return Writer_State::Elsewhere;
    return Look_For(writer, file, std::string());
}

std::string Writer_Name() {
    const unsigned long pid_namespace = Own_Pid_Namespace();
    return std::to_string(getpid()) + (pid_namespace ? "." + std::to_string(pid_namespace) : std::string()) + "@" +
           Own_Host_Part();
}

int Create_Temporary_Beside(const std::string& target, std::string& temporary, mode_t mode) {
    const std::string stem = target + "~" + Writer_Name();
    for (int k = 0; k < Temporary_Attempts; ++k) {
        temporary = k == 0 ? stem : stem + "~" + std::to_string(k);
        // Created anew or not at all: no other writer's file, and nothing a link leads to, is taken.
        const int fd = open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            live_temporaries.insert(Full_Path(temporary));
            return fd;
        }
        if (errno != EEXIST) break;
    }
    const int error = errno;
    temporary.clear();
    errno = error;
    return -1;
}

void End_Temporary(const std::string& temporary) {
    unlink(temporary.c_str());
    live_temporaries.erase(Full_Path(temporary));
}

std::vector<File_Not_Removed> Remove_Files_Of_Gone_Writers(const std::string& prefix, const std::string& suffix,
                                                           const std::string& own, bool folders) {
    std::vector<File_Not_Removed> kept;
    const fs::path path(prefix);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string head = path.filename().string();
    const std::string own_name = fs::path(own).filename().string();
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= head.size() + suffix.size() || !name.starts_with(head) || !name.ends_with(suffix) ||
            name == own_name)
            continue;
        Named_Writer writer;
        const std::string_view part = std::string_view(name).substr(head.size(), name.size() - head.size() - suffix.size());
        const std::string full = Full_Path(entry.path().string());
        struct stat st {};
        if (!Read_Writer(part, writer) || live_temporaries.count(full) || lstat(entry.path().c_str(), &st) != 0 ||
            !(folders ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) || !Writer_Gone(writer, st, full))
            continue;
        std::error_code removal;
        fs::remove_all(entry.path(), removal);
        // Named as the prefix names its folder ("B001_01.OLI~4711@rechner" beside a relative one).
        if (removal) kept.push_back({(path.has_parent_path() ? path.parent_path() / name : fs::path(name)).string(), removal.value()});
    }
    return kept;
}

std::vector<File_Not_Removed> Remove_Stale_Temporaries(const std::string& target, const std::string& own, bool folders) {
    return Remove_Files_Of_Gone_Writers(target + "~", std::string(), own, folders);
}

bool Open_Replacing_File(Replacing_File& file, const char* path, bool readable) {
    Replacing_File kept;
    kept.keep_existing = file.keep_existing;
    kept.readable_for = file.readable_for & 0444;
    file = std::move(kept);
    bool device = false;
    file.refusal = Write_Path_Refusal(path, &device);
    if (!file.refusal.empty()) return false;
    file.target = path;
    if (device) {
        // A device is no file to replace: it is written as it is, never through a link.
        const int fd = open(path, O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        file.stream = fd >= 0 ? Sink_Stream(file, fd, false) : nullptr;
        if (!file.stream) file.refusal = Creation_Refusal(errno);
        return file.stream != nullptr;
    }
    struct stat old {};
    const bool replaces = lstat(path, &old) == 0;
    const int fd = Create_Temporary_Beside(file.target, file.temporary, New_File_Mode);
    if (fd < 0) {
        file.refusal = Creation_Refusal(errno);
        return false;
    }
    // The new file keeps the old one's permissions, so that a file the group may write stays so; its
    // set-user-ID, set-group-ID and sticky bits never pass to a file of the writer's own user. Those
    // who may read what the file belongs to keep reading it, whatever bits stood at its place.
    if (replaces) (void)fchmod(fd, (old.st_mode & 0777) | file.readable_for);
    file.stream = Sink_Stream(file, fd, readable);
    if (!file.stream) {
        file.refusal = Creation_Refusal(errno);
        unlink(file.temporary.c_str());
        live_temporaries.erase(Full_Path(file.temporary));
        file.temporary.clear();
        return false;
    }
    Remove_Stale_Temporaries(file.target, file.temporary);
    return true;
}

int Close_Replacing_File(Replacing_File& file, bool written) {
    if (!file.stream) return 1;
    // A write that failed on the stream, in the caller's writes or in this last flush, left its cause
    // in errno; the stream keeps only that it failed. A caller that failed on its own (written false
    // on a sound stream) says why itself.
    if (std::fflush(file.stream) != 0 || std::ferror(file.stream) || (written && Fault_At(Write_Step::Write))) {
        file.refusal = Stream_Failure(file);
        written = false;
    }
    // The bytes on the disk before the name: a power cut after the rename finds the new file whole.
    if (written && !file.temporary.empty() && (fsync(file.fd) != 0 || Fault_At(Write_Step::Flush))) {
        file.refusal = Write_Failure(errno);
        written = false;
    }
    bool closed = std::fclose(file.stream) == 0;
    if (written && closed && Fault_At(Write_Step::Close)) closed = false;
    if (written && !closed) file.refusal = Write_Failure(errno);
    file.stream = nullptr;
    file.sink = nullptr;
    file.fd = -1;
    if (file.temporary.empty()) return written && closed ? 0 : 1;
    if (written && closed && Replacing_Hook) Replacing_Hook(file.temporary.c_str());
    bool placed = false;
    if (written && closed && (!file.may_place || file.may_place())) {
        // A free name only: link() takes no name that stands by then.
        placed = !Fault_At(Write_Step::Rename) &&
                 (file.keep_existing ? link(file.temporary.c_str(), file.target.c_str()) == 0
                                     : std::rename(file.temporary.c_str(), file.target.c_str()) == 0);
        if (!placed && errno != EEXIST) file.refusal = Placing_Failure(file.temporary);
        if (placed) Flush_Folder(file.target);
    }
    if (!placed || file.keep_existing) unlink(file.temporary.c_str());
    live_temporaries.erase(Full_Path(file.temporary));
    file.temporary.clear();
    return placed ? 0 : 1;
}

bool Place_Replacing_File_Now(Replacing_File& file) {
    if (!file.stream || file.temporary.empty()) return file.stream != nullptr;
    if (std::fflush(file.stream) != 0) {
        file.refusal = Stream_Failure(file);
        return false;
    }
    if (std::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
        file.refusal = Placing_Failure(file.temporary);
        return false;
    }
    live_temporaries.erase(Full_Path(file.temporary));
    file.temporary.clear();
    return true;
}

void Set_Replacing_Hook(void (*hook)(const char* temporary)) { Replacing_Hook = hook; }

void Set_Write_Fault(Write_Step step, int error) { write_fault = {step, error}; }

void Reset_Replacing_File_State() {
    Replacing_Hook = nullptr;
    write_fault = Write_Fault{};
}

int Write_File_Replacing(const char* path, const std::function<int(FILE*)>& writer, std::string* refusal) {
    if (!path || !writer) return 1;
    Replacing_File file;
    if (!Open_Replacing_File(file, path)) {
        if (refusal) *refusal = file.refusal;
        return 1;
    }
    const bool written = writer(file.stream) == 0;
    const int failed = Close_Replacing_File(file, written);
    if (refusal) *refusal = file.refusal;
    return failed;
}

FILE* Open_Replacing_Stream(const char* path, const char* mode, std::string* refusal) {
    if (refusal) refusal->clear();
    if (!path || !mode || (mode[0] != 'w' && mode[0] != 'a')) return nullptr;
    const bool readable = std::strchr(mode, '+') != nullptr;
    auto cookie = std::make_unique<Replacing_Cookie>();
    if (!Open_Replacing_File(cookie->file, path, readable)) {
        if (refusal) *refusal = cookie->file.refusal;
        return nullptr;
    }
    // The caller's stream buffers; the new file's own stream passes each write on at once, so that a
    // flush of the caller's stream reaches the file.
    std::setvbuf(cookie->file.stream, nullptr, _IONBF, 0);
    if (mode[0] == 'a' && !cookie->file.temporary.empty() && !Copy_Old_Bytes(path, cookie->file.stream)) {
        Close_Replacing_File(cookie->file, false);
        if (refusal) *refusal = "nicht lesbar";
        return nullptr;
    }
    // A stream that is read back while it is written is a working file (an error list): it is in
    // its place at once, as a new file of its own.
    if (readable && !Place_Replacing_File_Now(cookie->file)) {
        Close_Replacing_File(cookie->file, false);
        return nullptr;
    }
    FILE* stream = fopencookie(cookie.get(), readable ? "w+" : "w", {Cookie_Read, Cookie_Write, Cookie_Seek, Cookie_Close});
    if (!stream) {
        Close_Replacing_File(cookie->file, false);
        return nullptr;
    }
    cookie.release();
    return stream;
}
