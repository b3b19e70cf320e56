#include "platform/host/host_library.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/host/file_kind.h"
#include "platform/host/host_input.h"
#include "platform/host/replacing_file.h"
#include "platform/host/host_trace.h"

const Stdio_Functions* VEK_STDIO_FCT = nullptr;

namespace {

constexpr int Application_Number = 150;

std::string frame_title;
Sheet_Periodic_Callback periodic_callback = nullptr;

}  // namespace

int VEKSetStdioFctPtr(const Stdio_Functions* table) {
    VEK_STDIO_FCT = table;
    return 1;
}

int Set_MouseWheel_Activity(int) { return 1; }

void VEKSetFrameTitle(const char* title) {
    frame_title = title ? title : "";
    if (Host_Tracing()) Host_Trace_Line("title " + Trace_Text(frame_title));
    Host_Set_Title(frame_title);
}

const std::string& Host_Frame_Title() { return frame_title; }

void VEKSetMinMaxSize(int min_width, int min_height, int max_width, int max_height) {
    if (Host_Tracing())
        Host_Trace_Line("window size " + std::to_string(min_width) + "," + std::to_string(min_height) + " " +
                        std::to_string(max_width) + "," + std::to_string(max_height));
}

int CurOb_Application_Number() {
    const char* text = std::getenv("VEK_APPLICATION_NUMBER");
    if (!text || !*text) return Application_Number;
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    if (*end != '\0' || errno != 0 || number < INT_MIN || number > INT_MAX) return Application_Number;
    return static_cast<int>(number);
}

int CurOb_Object_Id() {
    const char* text = std::getenv("VEK_CUROB_OBJECT_ID");
    if (!text || !*text) return 0;
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    if (*end != '\0' || errno != 0 || number < INT_MIN || number > INT_MAX) return 0;
    return static_cast<int>(number);
}

const char* CurOb_Filername() { return std::getenv("VEK_CUROB_FILERNAME"); }
const char* CurOb_Basicname() { return std::getenv("VEK_CUROB_BASICNAME"); }
const char* CurOb_Suffixname() { return std::getenv("VEK_CUROB_SUFFIXNAME"); }
const char* CurOb_Programname() { return std::getenv("VEK_CUROB_PROGRAMNAME"); }
const char* CurOb_Programstring() { return std::getenv("VEK_CUROB_PROGRAMSTRING"); }
const char* CurOb_Versionstring() { return std::getenv("VEK_CUROB_VERSIONSTRING"); }

const char* VEKGetEnv(const char* name) { return name ? std::getenv(name) : nullptr; }

int VEKCopyFile(const char* from, const char* to, int overwrite) {
    if (!from || !to) return 0;
    std::string bytes;
    if (!Host_Read_File(from, bytes)) return 0;
    if (Same_File(from, to)) return overwrite ? 1 : 0;
    // Written as every file is; without overwrite the copy takes a free name only.
    Replacing_File copy;
    copy.keep_existing = overwrite == 0;
    if (!Open_Replacing_File(copy, to)) return 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), copy.stream) == bytes.size();
    return Close_Replacing_File(copy, written) == 0 ? 1 : 0;
}

int VEKRemoveFile(const char* path) { return path && std::remove(path) == 0 ? 1 : 0; }

bool Host_Read_File(const std::string& path, std::string& bytes, std::string* reason) {
    bytes.clear();
    if (reason) reason->clear();
    const auto refuse = [&](const std::string& why) {
        bytes.clear();
        if (reason) *reason = why;
        return false;
    };
    // Without waiting: a pipe in place of a file opens at once and is refused, never waited on for a
    // writer; a device (an endless one such as /dev/zero) is refused before it is read.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return refuse(errno == ENXIO ? "ein Socket" : "");
    struct stat st {};
    const bool known = fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        // A file whose kind cannot be learnt is refused without naming a kind it may not be.
        const std::string kind = known ? File_Kind_Text(st.st_mode) : std::string();
        close(fd);
        return refuse(kind);
    }
    const std::string too_large = "größer als " + std::to_string(Host_File_Limit >> 20) + " MB";
    if (static_cast<std::uintmax_t>(st.st_size) > Host_File_Limit) {
        close(fd);
        return refuse(too_large);
    }
    // The size is a hint: a file that grows meanwhile is read to the limit and one byte beyond.
    bool read_whole = true;
    char buffer[65536];
    while (bytes.size() <= Host_File_Limit) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            read_whole = n == 0;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    if (!read_whole) return refuse("");
    if (bytes.size() > Host_File_Limit) return refuse(too_large);
    return true;
}

namespace {

struct Find_State {
    std::vector<std::string> names;
    std::size_t next = 0;
};

int Find_First(const char* pattern, DOS_Find_Record* record, bool directories) {
    if (!record) return 1;
    record->name = nullptr;
    record->search = nullptr;
    if (!pattern) return 1;
    const std::string p = pattern;
    const std::size_t cut = p.find_last_of("/\\");
    const std::string dir = cut == std::string::npos ? "." : (cut == 0 ? "/" : p.substr(0, cut));
    std::string mask = cut == std::string::npos ? p : p.substr(cut + 1);
    if (mask == "*.*") mask = "*";  // every name, with or without an extension
    auto* state = new Find_State;
    if (DIR* folder = opendir(dir.c_str())) {
        while (const dirent* entry = readdir(folder)) {
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
            // Names match without regard to case, as on the host's file system.
            if (fnmatch(mask.c_str(), name, FNM_PERIOD | FNM_CASEFOLD) != 0) continue;
            // A link counts as what it leads to; an entry whose kind cannot be learnt is left out.
            bool is_dir = entry->d_type == DT_DIR;
            if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
                struct stat info;
                if (stat((dir + "/" + name).c_str(), &info) != 0) continue;
                is_dir = S_ISDIR(info.st_mode);
            }
            if (is_dir == directories) state->names.emplace_back(name);
        }
        closedir(folder);
    }
    std::sort(state->names.begin(), state->names.end());
    record->search = state;
    return DOSFindNext(record);
}

}  // namespace

int DOSFindFirstFile(const char* pattern, DOS_Find_Record* record) { return Find_First(pattern, record, false); }

int DOSFindFirstDirectory(const char* pattern, DOS_Find_Record* record) {
    return Find_First(pattern, record, true);
}

int DOSFindNext(DOS_Find_Record* record) {
    if (!record || !record->search) return 1;
    auto* state = static_cast<Find_State*>(record->search);
    if (state->next >= state->names.size()) {
        record->name = nullptr;
        return 1;
    }
    record->name = state->names[state->next++].c_str();
    return 0;
}

int DOSFindClose(DOS_Find_Record* record) {
    if (!record) return 1;
    delete static_cast<Find_State*>(record->search);
    record->search = nullptr;
    record->name = nullptr;
    return 0;
}

void Set_CallSometimesFunc_to_PS(Sheet_Periodic_Callback callback) { periodic_callback = callback; }

Sheet_Periodic_Callback Host_Periodic_Callback() { return periodic_callback; }

void Reset_Host_Library_State() {
    VEK_STDIO_FCT = nullptr;
    frame_title.clear();
    periodic_callback = nullptr;
}
