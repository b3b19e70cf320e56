#include "annex/version_texts.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "annex/norm_titles.h"
#include "common/file_tools.h"
#include "platform/host/host_library.h"
#include "text/stream_print.h"

namespace {

// Where the sibling cross-section program lies under the host's program directory.
constexpr const char* Cross_Section_Program = "%s/QUERSCHNITT/QUERSCHNITT.EXE";

int last_number = 0;            // the program version last read; kept when the file cannot be read
int cross_section_answer = -1;  // the probe's answer, -1 before the first probe

struct Version_Word {
    int first = 0;
    int second = 0;
    char suffix[4] = {'?', '?', '?', '\0'};
};

std::string Last_Word(const char* text) {
    std::size_t end = std::strlen(text);
    while (end > 0 && text[end - 1] == ' ') --end;
    std::size_t start = end;
    while (start > 0 && text[start - 1] != ' ') --start;
    return std::string(text + start, end - start);
}

Version_Word Read_Version_Word(const char* text) {
    Version_Word w;
    if (!text) return w;
    // A number, a separator character, a number, a separator character and a suffix: "1.02.abc".
    const std::string word = Last_Word(text);
    const char* p = word.data();
    const char* const end = p + word.size();
    const auto number = [&p, end](int& value) {
        const auto [stop, ec] = std::from_chars(p, end, value);
        if (ec != std::errc{}) return false;
        p = stop;
        return true;
    };
    if (!number(w.first)) {
        w.first = 0;
        return w;
    }
    // Each separator is any one character; a missing part leaves its default.
    if (p == end || ++p == end || !number(w.second) || p == end || ++p == end) return w;
    std::memset(w.suffix, 0, sizeof w.suffix);
    std::memcpy(w.suffix, p, std::min<std::size_t>(static_cast<std::size_t>(end - p), 3));
    return w;
}

int Sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

void Parse_Version_Word(const char* text, int* first, int* second, char* suffix) {
    const Version_Word w = Read_Version_Word(text);
    if (first) *first = w.first;
    if (second) *second = w.second;
    if (suffix) std::memcpy(suffix, w.suffix, sizeof w.suffix);
}

int Compare_Version_Texts(const char* a, const char* b) {
    const Version_Word va = Read_Version_Word(a);
    const Version_Word vb = Read_Version_Word(b);
    if (va.second != vb.second) return va.second > vb.second ? 1 : -1;
    if (va.first != vb.first) return va.first > vb.first ? 1 : -1;
    return Sign(std::strcmp(va.suffix, vb.suffix));
}

int Get_Program_Version_Number(const char* program_folder) {
    const char* text = Read_Version_File(program_folder);
    if (!text) return last_number;
    last_number = std::strchr(text, ' ') ? Read_Version_Word(text).second : 0;
    return last_number;
}

int Probe_Cross_Section_Program() {
    if (cross_section_answer < 0) {
        const char* exec = VEKGetEnv("EXEC");
        cross_section_answer = exec && File_Exists(Format_Text(Cross_Section_Program, exec).c_str()) ? 1 : 0;
    }
    return cross_section_answer;
}

void Reset_Version_Text_State() {
    last_number = 0;
    cross_section_answer = -1;
}
