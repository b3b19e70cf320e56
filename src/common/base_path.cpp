#include "common/base_path.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/file_tools.h"
#include "common/key_lines.h"
#include "common/run_state.h"
#include "common/text_cursor.h"
#include "platform/host/file_kind.h"
#include "platform/host/host_library.h"
#include "text/stream_print.h"

Position_Info_Record Position_Info = {};

namespace {

struct Base_Path_Record {
    char path[Base_Path_Limit + 1] = {};
    unsigned length = 0;
    char directory[Base_Path_Limit + 1] = {};
    char joined[Base_Path_Limit + 1] = {};
    std::string write_refusal;   // why the last Open_Base_File for writing opened nothing
};
Base_Path_Record base;

// The joined name, or an empty optional-like result: false when it exceeds the limit.
bool Join(const char* suffix, std::string& name) {
    name = base.path;
    if (suffix) name += suffix;
    return name.size() <= Base_Path_Limit;
}

void Copy_Cut(char* field, std::size_t field_size, const std::string& text) {
    const std::size_t n = std::min(text.size(), field_size - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

}  // namespace

const char* Set_Base_Path(const char* id) {
    base = Base_Path_Record{};
    if (!id) return base.path;
    const std::string kept(id, strnlen(id, Base_Path_Limit));
    Copy_Cut(base.path, sizeof base.path, kept);
    base.length = static_cast<unsigned>(kept.size());

    const std::size_t slash = kept.find_last_of("/\\");
    const std::size_t colon = kept.find_last_of(':');
    if (slash != std::string::npos) {
        Copy_Cut(base.directory, sizeof base.directory, kept.substr(0, slash));
    } else if (colon != std::string::npos) {
        Copy_Cut(base.directory, sizeof base.directory, kept.substr(0, colon + 1));
    } else {
        std::array<char, 4096> cwd{};
        if (getcwd(cwd.data(), cwd.size())) Copy_Cut(base.directory, sizeof base.directory, cwd.data());
    }
    return base.path;
}

const char* Get_Base_Path() { return base.path; }

const char* Get_Base_Directory() { return base.directory; }

char* Build_Base_File_Name(char* buffer, const char* suffix, std::size_t size) {
    if (!buffer || size < 1) return nullptr;
    std::string name;
    Join(suffix, name);
    Copy_Cut(buffer, size, name);
    return name.size() < size ? buffer : nullptr;
}

const char* Get_Base_File_Name(const char* suffix) {
    std::string name;
    const bool fits = Join(suffix, name);
    Copy_Cut(base.joined, sizeof base.joined, name);
    return fits ? base.joined : nullptr;
}

FILE* Open_Base_File(const char* suffix, const char* mode) {
    std::string name;
    if (!Join(suffix, name) || !mode) return nullptr;
    // A file that is written is made anew beside the old one and takes its place at the close.
    if (mode[0] == 'w' || mode[0] == 'a') return Open_Replacing_Stream(name.c_str(), mode, &base.write_refusal);
    return std::fopen(name.c_str(), mode);
}

const std::string& Base_File_Write_Refusal() { return base.write_refusal; }

int Read_Base_File(const char* suffix, std::string& text, std::string* failure) {
    text.clear();
    if (failure) failure->clear();
    std::string name;
    if (!Join(suffix, name)) return ENAMETOOLONG;
    return Read_Text_File(name.c_str(), text, failure);
}

int Base_File_Exists(const char* suffix) {
    std::string name;
    if (!Join(suffix, name)) return 0;
    return access(name.c_str(), F_OK) == 0 ? 1 : 0;
}

int Remove_Base_File(const char* suffix) {
    std::string name;
    if (!Join(suffix, name)) return 1;
    return std::remove(name.c_str()) == 0 ? 0 : 1;
}

int Copy_Base_File(const char* from_suffix, const char* to_suffix, int flag) {
    std::string from, to;
    if (!Join(from_suffix, from) || !Join(to_suffix, to)) return 0;
    return VEKCopyFile(from.c_str(), to.c_str(), flag) ? 1 : 0;
}

int Rename_Base_File(const char* from_suffix, const char* to_suffix) {
    std::string from, to;
    if (!Join(from_suffix, from) || !Join(to_suffix, to)) return 0;
    // Only a free name or a file that may be replaced takes the moved file.
    if (!Write_Path_Refusal(to.c_str()).empty()) return 0;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 1 : 0;
}

int Remove_Base_Files_Matching(const char* pattern_suffix) {
    std::string pattern;
    if (!Join(pattern_suffix, pattern)) return -1;
    std::size_t name_start = pattern.find_last_of("/\\");
    if (name_start != std::string::npos) {
        ++name_start;
    } else {
        const std::size_t colon = pattern.find(':');
        name_start = colon == std::string::npos ? 0 : colon + 1;
    }
    int count = 0;
    DOS_Find_Record found{};
    for (int r = DOSFindFirstFile(pattern.c_str(), &found); r == 0; r = DOSFindNext(&found)) {
        const std::string path = pattern.substr(0, name_start) + found.name;
        std::error_code ec;
        const std::filesystem::path full = std::filesystem::absolute(path, ec);
        if (ec || full.string().size() > Base_Path_Limit) continue;
        std::remove(full.c_str());
        ++count;
    }
    DOSFindClose(&found);
    return count;
}

namespace {

// A new file of this process alone in the host's TEMP folder (the system's temporary folder when
// TEMP is not set), made by mkstemp: exclusive, mode 0600, never through a link. Its descriptor, or
// -1; the name goes into the buffer.
int Make_Temp_File(char* buffer) {
    const char* folders[] = {VEKGetEnv("TEMP"), std::getenv("TMPDIR"), "/tmp"};
    for (const char* folder : folders) {
        if (!folder || !*folder) continue;
        std::string name = std::string(folder) + "/VEKXXXXXX";
        if (name.size() > Base_Path_Limit) continue;
        const int fd = mkstemp(name.data());
        if (fd < 0) continue;
        std::memcpy(buffer, name.c_str(), name.size() + 1);
        return fd;
    }
    return -1;
}

}  // namespace

// A unique name in the host's TEMP folder: the file is made empty and stays, so that nobody else can
// take the name before the caller (or a tool it starts) writes it; the caller removes it.
char* Make_Temp_File_Name(char* buffer) {
    if (!buffer) return nullptr;
    const int fd = Make_Temp_File(buffer);
    if (fd < 0) return nullptr;
    close(fd);
    return buffer;
}

namespace {

struct Temp_File_Slot {
    FILE* stream = nullptr;
    char path[Base_Path_Limit + 1] = {};
};
std::array<Temp_File_Slot, 5> temp_slots;

}  // namespace

FILE* Open_Temp_File(const char* mode) {
    for (Temp_File_Slot& slot : temp_slots) {
        if (slot.stream) continue;
        const int fd = mode ? Make_Temp_File(slot.path) : -1;
        if (fd < 0) return nullptr;
        slot.stream = fdopen(fd, mode);
        if (!slot.stream) {
            close(fd);
            unlink(slot.path);
            slot.path[0] = '\0';
        }
        return slot.stream;
    }
    return nullptr;
}

int Close_Temp_File(FILE* stream) {
    if (!stream) return 0;
    for (Temp_File_Slot& slot : temp_slots) {
        if (slot.stream != stream) continue;
        const bool closed = std::fclose(stream) == 0;
        slot.stream = nullptr;
        std::remove(slot.path);
        slot.path[0] = '\0';
        return closed ? 1 : 0;
    }
    return 0;
}

void Reset_Base_Path_State() {
    for (Temp_File_Slot& slot : temp_slots) Close_Temp_File(slot.stream);
    base = Base_Path_Record{};
    Position_Info = {};
}

namespace {

// Walks one line of at most 199 characters (the rest of a longer line is left for the next read):
// skip white space, convert, skip the rest of the token; stops at the first failure. The values not
// read are 0.
template <typename T, typename Convert>
int Parse_Line(Text_Cursor& c, T* values, int n, Convert convert) {
    char line[200];
    if (!Read_Line_Stripped(line, sizeof line, c)) {
        for (int k = 0; values && k < n; ++k) values[k] = 0;
        return 0;
    }
    if (n <= 0 || !values) return 1;
    const char* p = line;
    int k = 0;
    while (k < n) {
        while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
        char* end = nullptr;
        const T v = convert(p, &end);
        if (!*p || end == p) break;
        values[k++] = v;
        p = end;
        while (*p && !std::isspace(static_cast<unsigned char>(*p))) ++p;
    }
    for (; k < n; ++k) values[k] = 0;
    return 1;
}

// An int as "%i" reads it: a leading 0x reads hexadecimal, a leading 0 octal. A number beyond the
// range of int is no number, instead of being taken modulo 2^32.
int Int_In_Any_Base(const char* p, char** end) {
    errno = 0;
    const long v = std::strtol(p, end, 0);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) {
        *end = const_cast<char*>(p);
        return 0;
    }
    return static_cast<int>(v);
}

// A word that reads as NaN or infinity (also "1e999") is no number.
double Finite_Real(const char* p, char** end) {
    const double v = std::strtod(p, end);
    if (std::isfinite(v)) return v;
    *end = const_cast<char*>(p);
    return 0.0;
}

// Reads whole tokens across lines until n values are read or a token is not wholly a number.
template <typename T, typename Convert>
int Parse_Tokens(Text_Cursor& c, T* values, int n, Convert convert) {
    if (!values || n <= 0) return 0;
    int k = 0;
    for (; k < n; ++k) {
        const std::string token(Peek_Token(c));
        char* end = nullptr;
        const T v = convert(token.c_str(), &end);
        if (token.empty() || end != token.c_str() + token.size()) break;
        values[k] = v;
        Next_Token(c);
    }
    for (int j = k; j < n; ++j) values[j] = 0;
    return k;
}

}  // namespace

int Read_Double_Line(Text_Cursor& c, double* values, int n) { return Parse_Line(c, values, n, Finite_Real); }

int Read_Int_Line(Text_Cursor& c, int* values, int n) { return Parse_Line(c, values, n, Int_In_Any_Base); }

int Read_Double_Values(Text_Cursor& c, double* values, int n) { return Parse_Tokens(c, values, n, Finite_Real); }

int Read_Int_Values(Text_Cursor& c, int* values, int n) { return Parse_Tokens(c, values, n, Int_In_Any_Base); }

Read_Path_State Examine_Read_Path(const char* path, std::string* kind) {
    struct stat info;
    if (kind) kind->clear();
    if (!path) return Path_Missing;
    if (stat(path, &info) == 0) {
        if (S_ISREG(info.st_mode)) return Path_Regular_File;
        if (kind) *kind = File_Kind_Text(info.st_mode);
        return Path_Unreadable;
    }
    if (errno != ENOENT) return Path_Unreadable;
    return lstat(path, &info) == 0 ? Path_Unreadable : Path_Missing;
}

int Read_Position_Info(const char* path, std::string* refusal) {
    Position_Info = {};
    if (refusal) refusal->clear();
    if (!path) return 1;
    const Read_Path_State state = Examine_Read_Path(path, refusal);
    if (state != Path_Regular_File) return state == Path_Missing ? 1 : 2;
    std::string text;
    if (const int error = Read_Text_File(path, text, refusal)) return error == ENOENT ? 1 : 2;
    Text_Cursor c(text);
    std::string_view line1, line2, line3;
    // A carriage return that ends a line belongs to its line end, also at the end of the file.
    const auto next = [&c](std::string_view& line) {
        const bool read = Next_Line(c, line);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return read;
    };
    // A line that the host wrote in UTF-8 is taken in code page 437 where it has the characters;
    // one with a character that CP437 lacks is refused with its line, and the position stays empty.
    bool refused = false;
    std::string reason;
    // A control character (a NUL byte that would cut the title, the bytes of a binary file) is no
    // part of a number or title: refused with its line as well.
    const auto take = [&](std::string_view line, int number) {
        std::string taken(line);
        if (!refused && !Take_Line_In_Cp437(taken, number, reason)) {
            refused = true;
            if (refusal) *refusal = reason;
        }
        const auto control = std::find_if(taken.begin(), taken.end(), [](char ch) {
            const auto b = static_cast<unsigned char>(ch);
            return b < 0x20 || b == 0x7F;
        });
        if (!refused && control != taken.end()) {
            refused = true;
            if (refusal) *refusal = Format_Text("Zeile %d: Steuerzeichen 0x%02X", number, static_cast<unsigned char>(*control));
        }
        return taken;
    };
    if (!next(line1)) return 1;
    if (next(line2)) {
        // Three-line form: a first line the host keeps for itself, the number, the title.
        const std::string number = take(line2, 2);
        const bool has_title = next(line3);
        const std::string title = has_title ? take(line3, 3) : std::string();
        if (refused) return 2;
        Copy_Cut(Position_Info.number, sizeof Position_Info.number, number);
        Copy_Cut(Position_Info.title, sizeof Position_Info.title, title);
        return has_title ? 0 : 1;
    }
    // One-line form: number, a colon, title.
    const std::string line = take(line1, 1);
    if (refused) return 2;
    const std::size_t colon = line.find(':');
    Copy_Cut(Position_Info.number, sizeof Position_Info.number, line.substr(0, colon));
    if (colon != std::string::npos) Copy_Cut(Position_Info.title, sizeof Position_Info.title, line.substr(colon + 1));
    return 0;
}

std::string Position_File_Name(const char* id) {
    return id ? std::string(id, strnlen(id, 4)) + Position_File_Suffix : std::string();
}

int Read_Position_File(const char* id, std::string* refusal) {
    if (refusal) refusal->clear();
    if (!id) return 1;
    return Read_Position_Info(Position_File_Name(id).c_str(), refusal);
}
