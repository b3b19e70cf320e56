#include "annex/annex_io.h"

#include <cctype>
#include <cmath>

#include "common/file_tools.h"
#include "common/text_cursor.h"
#include "platform/host/host_library.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

void Keep_In_Range(Text_Cursor& c, double& factor, double fallback, const char* name, bool in_range) {
    if (in_range) return;
    Set_Aside_Value(c, name, factor);
    factor = fallback;
}

}  // namespace

void NAD_Keep_Valid_Factor(Text_Cursor& c, double& factor, double fallback, const char* name) {
    Keep_In_Range(c, factor, fallback, name,
                  std::isfinite(factor) && factor >= NAD_Min_Partial_Factor && factor <= NAD_Max_Partial_Factor);
}

void NAD_Keep_Valid_Reduction(Text_Cursor& c, double& factor, double fallback, const char* name) {
    Keep_In_Range(c, factor, fallback, name, std::isfinite(factor) && factor > 0.0 && factor <= 1.0);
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

std::string NAD_Message_Text(const std::string& cp437, std::size_t limit) {
    std::size_t n = 0;
    while (n < cp437.size() && static_cast<unsigned char>(cp437[n]) >= 0x20) ++n;
    return From_Cp437(Quoted_Text(std::string_view(cp437).substr(0, n), limit));
}

std::size_t NAD_Control_Character_At(std::string_view name) {
    for (std::size_t k = 0; k < name.size(); ++k) {
        const auto b = static_cast<unsigned char>(name[k]);
        if (b < 0x20 || b == 0x7F) return k;
    }
    return std::string_view::npos;
}

bool NAD_Read_Header_Name(Text_Cursor& c, std::string& name) {
    constexpr char Open_Mark = "«"_cp[0], Close_Mark = "»"_cp[0];
    const std::string_view text = c.text;
    std::size_t at = c.at;
    while (at < text.size() && Is_Text_Space(text[at])) ++at;
    if (at >= text.size() || text[at] != Open_Mark) return Refuse_Field(c, c.at);
    const std::size_t line_end = text.find('\n', at);
    const std::size_t close = text.find(Close_Mark, at + 1);
    if (close == std::string_view::npos || close > line_end) return Refuse_Field(c, at);
    const std::string_view between = text.substr(at + 1, close - at - 1);
    // A control character (a NUL that would end the name unseen, a tab, ESC, DEL) is no part of a name
    // that the report and the input file carry.
    const std::size_t control = NAD_Control_Character_At(between);
    if (control != std::string_view::npos) return Refuse_Field(c, at + 1 + control);
    name.assign(between);
    c.at = close + 1;
    return true;
}

bool NAD_Only_Space(Text_Cursor& c, std::size_t at, std::size_t end, std::string& defect) {
    const std::string_view text = c.text.substr(0, std::min(end, c.text.size()));
    while (at < text.size() && Is_Text_Space(text[at])) ++at;
    if (at >= text.size()) return true;
    Refuse_Field(c, at);
    Text_Cursor t(text);
    t.at = at;
    const std::string_view token = Next_Token(t);
    // A long text is cut as a refused value is: the line names its place.
    defect = Format_Text("Zeile %d: überzähliger Text \"%s\"", Text_Line_Of(text, at),
                         NAD_Message_Text(std::string(token), Refused_Token_Shown).c_str());
    return false;
}

std::string NAD_Refusal_Text(const Text_Cursor& c) { return From_Cp437(Refusal_Text(c)); }
