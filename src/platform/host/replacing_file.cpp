#include "platform/host/replacing_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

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

// In a folder with the sticky bit only the file's owner, the folder's owner and root may replace a
// file: the rename would fail at the end of the write.
bool Foreign_In_Sticky_Folder(const std::string& path, const struct stat& file) {
    struct stat folder {};
    const uid_t me = geteuid();
    return stat(Folder_Of(path).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) && me != 0 && file.st_uid != me &&
           folder.st_uid != me;
}

// Why the temporary beside the target could not be created.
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
            return std::strerror(error);
    }
}

// Why the new file could not be written to the end or flushed to the disk: a full disk or a quota is
// said, any other cause (a failing disk, a lost network folder) is a write error.
std::string Write_Failure(int error) {
    if (error == ENOSPC || error == EDQUOT) return Creation_Refusal(error);
    return error == EFBIG ? "zu groß" : "Schreibfehler";
}

// Flushes the folder's entries to the disk, so that a rename into it survives a power cut. A file
// system that cannot flush a folder has nothing to flush there; a failure cannot take the new file
// back out of its place, and is not told.
void Flush_Folder(const std::string& path) {
    const int fd = open(Folder_Of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)fsync(fd);
    close(fd);
}

// A temporary of the target: its name, "~", the writer's process id and maybe "-" and a number.
// Result: the process id, 0 for any other name.
pid_t Temporary_Owner(const std::string& name, const std::string& target_name) {
    const std::string prefix = target_name + "~";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    pid_t pid = 0;
    std::from_chars_result read = std::from_chars(first, last, pid);
    if (read.ec != std::errc{} || pid <= 0) return 0;
    int attempt = 0;
    if (read.ptr != last && *read.ptr == '-') read = std::from_chars(read.ptr + 1, last, attempt);
    return read.ec == std::errc{} && read.ptr == last ? pid : 0;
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
    if (S_ISLNK(st.st_mode)) return "ein Link";
    if (S_ISDIR(st.st_mode)) return "ein Ordner";
    if (S_ISFIFO(st.st_mode)) return "eine Pipe";
    if (S_ISSOCK(st.st_mode)) return "ein Socket";
    if (!S_ISREG(st.st_mode)) {
        if (device) *device = true;
        return std::string();
    }
    if (st.st_nlink > 1) return "eine Datei mit zweitem Namen";
    if (access(path, W_OK) != 0) return "schreibgeschützt";
    if (Foreign_In_Sticky_Folder(path, st)) return "Datei eines anderen Benutzers";
    return std::string();
}

int Create_Temporary_Beside(const std::string& target, std::string& temporary, mode_t mode) {
    const std::string stem = target + "~" + std::to_string(getpid());
    for (int k = 0; k < Temporary_Attempts; ++k) {
        temporary = k == 0 ? stem : stem + "-" + std::to_string(k);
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

void Remove_Stale_Temporaries(const std::string& target, const std::string& own, bool folders) {
    const fs::path path(target);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string target_name = path.filename().string();
    const std::string own_name = fs::path(own).filename().string();
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const pid_t pid = Temporary_Owner(name, target_name);
        const fs::file_status status = entry.symlink_status(ec);
        if (pid == 0 || name == own_name || live_temporaries.count(Full_Path(entry.path().string())) ||
            !(folders ? fs::is_directory(status) : fs::is_regular_file(status)))
            continue;
        if (pid != getpid() && (kill(pid, 0) == 0 || errno != ESRCH)) continue;
        fs::remove_all(entry.path(), ec);
    }
}

bool Open_Replacing_File(Replacing_File& file, const char* path, bool readable) {
    Replacing_File kept;
    kept.keep_existing = file.keep_existing;
    file = std::move(kept);
    bool device = false;
    file.refusal = Write_Path_Refusal(path, &device);
    if (!file.refusal.empty()) return false;
    file.target = path;
    if (device) {
        // A device is no file to replace: it is written as it is, never through a link.
        const int fd = open(path, O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        file.stream = fd >= 0 ? fdopen(fd, "wb") : nullptr;
        if (!file.stream && fd >= 0) close(fd);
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
    // set-user-ID, set-group-ID and sticky bits never pass to a file of the writer's own user.
    if (replaces) (void)fchmod(fd, old.st_mode & 0777);
    file.stream = fdopen(fd, readable ? "w+b" : "wb");
    if (!file.stream) {
        file.refusal = Creation_Refusal(errno);
        close(fd);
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
        file.refusal = Write_Failure(errno);
        written = false;
    }
    // The bytes on the disk before the name: a power cut after the rename finds the new file whole.
    if (written && !file.temporary.empty() && (fsync(fileno(file.stream)) != 0 || Fault_At(Write_Step::Flush))) {
        file.refusal = Write_Failure(errno);
        written = false;
    }
    bool closed = std::fclose(file.stream) == 0;
    if (written && closed && Fault_At(Write_Step::Close)) closed = false;
    if (written && !closed) file.refusal = Write_Failure(errno);
    file.stream = nullptr;
    if (file.temporary.empty()) return written && closed ? 0 : 1;
    if (written && closed && Replacing_Hook) Replacing_Hook(file.temporary.c_str());
    bool placed = false;
    if (written && closed && (!file.may_place || file.may_place())) {
        // A free name only: link() takes no name that stands by then.
        placed = !Fault_At(Write_Step::Rename) &&
                 (file.keep_existing ? link(file.temporary.c_str(), file.target.c_str()) == 0
                                     : std::rename(file.temporary.c_str(), file.target.c_str()) == 0);
        if (!placed && errno != EEXIST) file.refusal = Creation_Refusal(errno);
        if (placed) Flush_Folder(file.target);
    }
    if (!placed || file.keep_existing) unlink(file.temporary.c_str());
    live_temporaries.erase(Full_Path(file.temporary));
    file.temporary.clear();
    return placed ? 0 : 1;
}

bool Place_Replacing_File_Now(Replacing_File& file) {
    if (!file.stream || file.temporary.empty()) return file.stream != nullptr;
    if (std::fflush(file.stream) != 0 || std::rename(file.temporary.c_str(), file.target.c_str()) != 0) return false;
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
