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

#include "common/text_cursor.h"
#include "platform/host/host_messages.h"
#include "text/cp437.h"

namespace fs = std::filesystem;

namespace {

// Temporary names tried after the first is taken (a file left by a stopped writer of the same id).
constexpr int Temporary_Attempts = 100;

void (*Replacing_Hook)(const char* temporary) = nullptr;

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

}  // namespace

int Replace_In_File(const char* path, const char* pattern, const char* replacement) {
    if (!path || !pattern || !replacement || !*pattern) return -1;
    std::string text;
    if (Read_Text_File(path, text) != 0) return -1;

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
