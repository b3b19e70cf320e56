#include "common/file_tools.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "common/cp437.h"
#include "platform/host/host_messages.h"

namespace fs = std::filesystem;

namespace {

// Temporary names tried after the first is taken (a file left by a stopped writer of the same id).
constexpr int Temporary_Attempts = 100;

void (*Replacing_Hook)(const char* temporary) = nullptr;

// A file descriptor that closes itself, keeping errno as it was.
struct Descriptor {
    int fd;
    explicit Descriptor(int d) : fd(d) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd < 0) return;
        const int error = errno;
        close(fd);
        errno = error;
    }
};

// Reads the open file into text, at most limit + 1 bytes: a text longer than limit tells that the
// file is larger. The expected size is a hint only: a file that grows or shrinks meanwhile is read
// to its end all the same. A read that gives less than it was asked for and ends at the expected
// size has met the end of the file (the one byte asked for beyond it was not there), so no further
// read asks again. False on a read error (errno tells it).
bool Read_To_End(const Descriptor& file, std::string& text, std::size_t expected, std::size_t limit) {
    text.resize(std::min(expected > 0 ? expected : 4095, limit) + 1);
    std::size_t length = 0;
    while (length <= limit) {
        if (length == text.size()) text.resize(std::min(2 * length, limit + 1));
        const std::size_t asked = text.size() - length;
        const ssize_t n = read(file.fd, text.data() + length, asked);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        length += static_cast<std::size_t>(n);
        if (expected > 0 && length == expected && static_cast<std::size_t>(n) < asked) break;
    }
    text.resize(length);
    return true;
}

bool Read_Whole_File(const char* path, std::string& text) {
    const Descriptor file(open(path, O_RDONLY | O_CLOEXEC));
    if (file.fd < 0) return false;
    const std::size_t limit = text.max_size() - 1;
    return Read_To_End(file, text, 0, limit) && text.size() <= limit;
}

// Replaces within one line (without its line feed); the replaced text is not searched again.
int Replace_In_Line(std::string& line, const std::string& pattern, const char* replacement) {
    const std::size_t replacement_length = std::strlen(replacement);
    int count = 0;
    for (std::size_t at = line.find(pattern); at != std::string::npos;
         at = line.find(pattern, at + replacement_length)) {
        line.replace(at, pattern.size(), replacement);
        ++count;
    }
    return count;
}

// The text of a file opened by Open_For_Reading and the reading position in it.
struct Memory_File {
    std::string bytes;
    std::size_t at = 0;
    bool read_ahead = false;  // the stream's buffer may hold bytes read from before at
    FILE* stream = nullptr;
    Memory_File* next = nullptr;
    // The stream's buffer: a small window onto the text, which lies in memory already, in place of
    // the library's own buffer of a few pages.
    char window[512];
};

// The memory files open at present, so that a stream leads to its text.
Memory_File* open_memory_files = nullptr;

Memory_File* Memory_File_Of(FILE* stream) {
    for (Memory_File* m = open_memory_files; m; m = m->next)
        if (m->stream == stream) return m;
    return nullptr;
}

ssize_t Read_Memory(void* cookie, char* buffer, std::size_t size) {
    Memory_File& m = *static_cast<Memory_File*>(cookie);
    const std::size_t n = m.at < m.bytes.size() ? std::min(size, m.bytes.size() - m.at) : 0;
    std::memcpy(buffer, m.bytes.data() + m.at, n);
    m.at += n;
    if (n > 0) m.read_ahead = true;
    return static_cast<ssize_t>(n);
}

int Seek_Memory(void* cookie, off64_t* offset, int whence) {
    Memory_File& m = *static_cast<Memory_File*>(cookie);
    off64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<off64_t>(m.at);
    else if (whence == SEEK_END) base = static_cast<off64_t>(m.bytes.size());
    // As in a file, a position beyond the end is taken and reads nothing there.
    if ((whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) || *offset < -base ||
        *offset > Memory_Read_Limit) {
        errno = EINVAL;
        return -1;
    }
    *offset += base;
    m.at = static_cast<std::size_t>(*offset);
    // A stream that moves to a set position drops its buffer (a rewind, a seek).
    if (whence == SEEK_SET) m.read_ahead = false;
    return 0;
}

int Close_Memory(void* cookie) {
    auto* file = static_cast<Memory_File*>(cookie);
    for (Memory_File** link = &open_memory_files; *link; link = &(*link)->next)
        if (*link == file) {
            *link = file->next;
            break;
        }
    delete file;
    return 0;
}

// True for the fopen modes that only read: "r" followed by nothing but "b".
bool Reading_Mode(const char* mode) {
    if (!mode || mode[0] != 'r') return false;
    for (const char* m = mode + 1; *m; ++m)
        if (*m != 'b') return false;
    return true;
}

}  // namespace

FILE* Open_For_Reading(const char* path, const char* mode) {
    if (!path || !mode) {
        errno = EINVAL;
        return nullptr;
    }
    if (!Reading_Mode(mode)) return std::fopen(path, mode);
    const Descriptor d(open(path, O_RDONLY | O_CLOEXEC));
    if (d.fd < 0) return nullptr;
    struct stat info;
    if (fstat(d.fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::fopen(path, mode);
    auto file = std::make_unique<Memory_File>();
    constexpr auto limit = static_cast<std::size_t>(Memory_Read_Limit);
    if (!Read_To_End(d, file->bytes, static_cast<std::size_t>(info.st_size), limit)) return nullptr;
    if (file->bytes.size() > limit) return std::fopen(path, mode);
    const cookie_io_functions_t functions = {Read_Memory, nullptr, Seek_Memory, Close_Memory};
    FILE* stream = fopencookie(file.get(), mode, functions);
    if (!stream) return nullptr;
    std::setvbuf(stream, file->window, _IOFBF, sizeof file->window);
    file->stream = stream;
    file->next = open_memory_files;
    open_memory_files = file.release();
    return stream;
}

bool Take_Held_Text(FILE* stream, Held_Text& text) {
    Memory_File* m = stream ? Memory_File_Of(stream) : nullptr;
    if (!m) return false;
    // A seek by nothing drops the bytes read ahead: the file's position becomes the stream's.
    if (m->read_ahead && std::fseek(stream, 0, SEEK_CUR) != 0) return false;
    m->read_ahead = false;
    text.begin = m->bytes.data();
    text.end = text.begin + m->bytes.size();
    text.at = text.begin + std::min(m->at, m->bytes.size());
    return true;
}

void Return_Held_Text(FILE* stream, const Held_Text& text, bool ended) {
    Memory_File* m = stream ? Memory_File_Of(stream) : nullptr;
    if (!m) return;
    // A position beyond the end stays where it was: nothing was read there.
    if (m->at < m->bytes.size()) m->at = static_cast<std::size_t>(text.at - text.begin);
    // The stream itself meets the end, so that it reports it as after its own read.
    if (ended) (void)std::getc(stream);
}

int Replace_In_File(const char* path, const char* pattern, const char* replacement) {
    if (!path || !pattern || !replacement || !*pattern) return -1;
    std::string text;
    if (!Read_Whole_File(path, text)) return -1;

    std::string out;
    out.reserve(text.size());
    const std::string wanted(pattern);
    int count = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        std::string line = text.substr(start, stop - start);
        count += Replace_In_Line(line, wanted, replacement);
        out += line;
        if (end != std::string::npos) out += '\n';
        start = stop + 1;
    }

    const auto write = [&out](FILE* f) { return std::fwrite(out.data(), 1, out.size(), f) == out.size() ? 0 : 1; };
    if (Write_File_Replacing(path, write) != 0) return -1;
    return count;
}

bool Open_Replacing_File(Replacing_File& file, const char* path) {
    file = Replacing_File{};
    if (!path || !*path) return false;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A pipe or a socket would hold the writer until a reader comes; a link that leads nowhere (a share
    // that is not mounted) is no place for the file either.
    const bool dangling = !fs::exists(status) && fs::is_symlink(fs::symlink_status(path, ec));
    if (fs::is_fifo(status) || fs::is_socket(status) || dangling) return false;
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        file.target = path;
        file.stream = std::fopen(path, "wb");
        return file.stream != nullptr;
    }
    if (fs::exists(status) && access(path, W_OK) != 0) return false;
    const fs::path linked = fs::is_symlink(fs::symlink_status(path, ec)) ? fs::canonical(path, ec) : fs::path();
    file.target = linked.empty() || ec ? std::string(path) : linked.string();
    // "x": created anew or not at all, so that no other writer's file is taken over.
    const std::string stem = file.target + "~" + std::to_string(getpid());
    for (int k = 0; k < Temporary_Attempts && !file.stream; ++k) {
        file.temporary = k == 0 ? stem : stem + "-" + std::to_string(k);
        file.stream = std::fopen(file.temporary.c_str(), "wbx");
        if (!file.stream && errno != EEXIST) break;
    }
    if (!file.stream) file.temporary.clear();
    return file.stream != nullptr;
}

int Close_Replacing_File(Replacing_File& file, bool written) {
    if (!file.stream) return 1;
    written = written && std::fflush(file.stream) == 0 && !std::ferror(file.stream);
    const bool closed = std::fclose(file.stream) == 0;
    file.stream = nullptr;
    if (file.temporary.empty()) return written && closed ? 0 : 1;
    if (written && closed && Replacing_Hook) Replacing_Hook(file.temporary.c_str());
    if (!written || !closed || std::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
        std::remove(file.temporary.c_str());
        return 1;
    }
    return 0;
}

void Set_Replacing_Hook(void (*hook)(const char* temporary)) { Replacing_Hook = hook; }

int Write_File_Replacing(const char* path, const std::function<int(FILE*)>& writer) {
    if (!path || !writer) return 1;
    Replacing_File file;
    if (!Open_Replacing_File(file, path)) return 1;
    const bool written = writer(file.stream) == 0;
    return Close_Replacing_File(file, written);
}

int Copy_File(const char* target, const char* source) {
    if (!target || !source) return 1;
    File_Handle from(std::fopen(source, "rb"));
    if (!from) return 1;
    struct stat a, b;
    if (stat(source, &a) == 0 && stat(target, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino) return 0;
    return Write_File_Replacing(target, [&from](FILE* to) {
        char chunk[4096];
        std::size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, from.get())) > 0)
            if (std::fwrite(chunk, 1, n, to) != n) return 1;
        return std::ferror(from.get()) ? 1 : 0;
    });
}

std::time_t Get_File_Time(const char* path) {
    struct stat info;
    if (!path || stat(path, &info) != 0) return -1;
    return info.st_mtime;
}

int File_Exists(const char* path) {
    struct stat info;
    return path && stat(path, &info) == 0 ? 1 : 0;
}

int Check_File_Name(const char* name, int message) {
    if (!name) return 0;
    const char* reason = nullptr;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        reason = "Eine Datei darf weder '.' noch '..' heißen!"_cp;
    else if (std::strpbrk(name, "\\/:*?\"<>|"))
        reason = "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"_cp;
    if (!reason) return 1;
    if (message) {
        Init_Message();
        Fill_Message(reason);
        Draw_Message();
    }
    return 0;
}
