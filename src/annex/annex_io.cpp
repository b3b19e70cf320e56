#include "annex/annex_io.h"

#include <cctype>
#include <cmath>

#include "common/file_tools.h"
#include "platform/host/host_library.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

std::string refused_value;

void Keep_In_Range(double& factor, double fallback, const char* name, bool in_range) {
    if (in_range) return;
    if (refused_value.empty()) refused_value = Format_Text("%s = %g", name ? name : "", factor);
    factor = fallback;
}

}  // namespace

void NAD_Keep_Valid_Factor(double& factor, double fallback, const char* name) {
    Keep_In_Range(factor, fallback, name,
                  std::isfinite(factor) && factor >= NAD_Min_Partial_Factor && factor <= NAD_Max_Partial_Factor);
}

void NAD_Keep_Valid_Reduction(double& factor, double fallback, const char* name) {
    Keep_In_Range(factor, fallback, name, std::isfinite(factor) && factor > 0.0 && factor <= 1.0);
}

void NAD_Clear_Refused_Value() { refused_value.clear(); }

const std::string& NAD_Refused_Value() { return refused_value; }

NAD_File NAD_Open(const std::string& path, const char* mode) {
    if (path.empty() || !mode) return NAD_File();
    return NAD_File(std::fopen(path.c_str(), mode));
}

bool NAD_Read_Text(const std::string& path, std::string& text) {
    text.clear();
    return !path.empty() && Read_Text_File(path.c_str(), text) == 0;
}

std::string NAD_Host_Path(const char* variable, const std::string& relative) {
    const char* folder = VEKGetEnv(variable);
    if (!folder || !*folder) return std::string();
    return std::string(folder) + "/" + relative;
}

int NAD_Read_Word(Text_Cursor& c, std::string& word, std::size_t limit) {
    word.assign(Next_Token(c).substr(0, limit));
    return word.empty() ? 0 : 1;
}

std::string NAD_Message_Text(const std::string& cp437) {
    std::size_t n = 0;
    while (n < cp437.size() && static_cast<unsigned char>(cp437[n]) >= 0x20) ++n;
    return From_Cp437(std::string_view(cp437).substr(0, n));
}
