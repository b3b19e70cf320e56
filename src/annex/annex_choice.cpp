#include "annex/annex_choice.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "annex/annex_io.h"
#include "annex/annex_list.h"
#include "annex/annex_record.h"
#include "common/key_lines.h"
#include "common/run_state.h"
#include "common/text_cursor.h"
#include "platform/host/host_library.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

NAD_Missing_Annex_Notice Missing_Annex_Notice = nullptr;
NAD_Parameter_Relevance Parameter_Relevance = nullptr;

// Tells the user that the annex of the input file is gone and which annex replaces it.
void Show_Missing_Annex_Warning(const char* requested, const char* substitute) {
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message("Das mit dem Programm verknüpfte NAD"_cp);
    Fill_Message(requested);
    Fill_Message("kann nicht gefunden werden.");
    Fill_Message("Um die Stabilität des Programms zu"_cp);
    Fill_Message("gewährleisten, wird auf das NAD"_cp);
    Fill_Message(substitute);
    Fill_Message("umgeschaltet. Wenn Sie dies");
    Fill_Message("nicht wünschen, wählen Sie"_cp);
    Fill_Message("bitte ein anderes NAD aus.");
    Draw_Message();
}

// The name the input file asked for while another annex stands in for it.
std::optional<std::string> kept_input_name;

int Activate_Germany() {
    NAD_List_Annexes();
    NAD_Set_Active_Name(NAD_Name_Germany);
    kept_input_name.reset();
    return NAD_Prepare_Active_Annex();
}

// Lines that end with CR alone, as some editors write them: a CR not followed by LF.
bool Has_Lone_CR(std::string_view text) {
    for (std::size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1))
        if (at + 1 == text.size() || text[at + 1] != '\n') return true;
    return false;
}

constexpr char Open_Mark = '\xAE';    // «
constexpr char Close_Mark = '\xAF';   // »

// The next line that holds more than blanks, without its leading and trailing blanks; empty at the
// end of the text.
std::string_view Next_Text_Line(Text_Cursor& c) {
    std::string_view line;
    while (Next_Line(c, line)) {
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string_view::npos) return line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
    }
    return {};
}

// Reads the line after the key: «name» and nothing else, without a control character. Result: empty
// when the name was read, else what is wrong with the line (for a message on standard error).
std::string Read_Name_Line(Text_Cursor& c, std::string& name) {
    const std::string_view line = Next_Text_Line(c);
    if (line.empty()) return Format_Text("kein Name nach %s", NAD_Input_Name_Key);
    const std::string shown = NAD_Message_Text(std::string(line));
    if (line.front() != Open_Mark) return "Name ohne « »: " + shown;
    const std::size_t close = line.find(Close_Mark);
    if (close == std::string_view::npos) return "Name ohne »: " + shown;
    if (close + 1 != line.size()) return "Zeichen nach »: " + shown;
    if (close == 1) return "leerer Name «»";
    // A control character would reach the report (a NUL ends the name unseen, a tab, ESC or DEL
    // stand in its line): refused with its line, as in the remarks and the annex files.
    const std::string_view between = line.substr(1, close - 1);
    const std::size_t control = NAD_Control_Character_At(between);
    if (control != std::string_view::npos)
        return Format_Text("Zeile %d: Steuerzeichen 0x%02X im Namen",
                           Text_Line_Of(c.text, static_cast<std::size_t>(between.data() - c.text.data())),
                           static_cast<unsigned char>(between[control]));
    name = between;
    return std::string();
}

// What stands after the name line, which ends the input file: a second section ("Zeile 251:
// ACTIV_NADNAME doppelt") or other text ("Zeile 251: Text nach dem Namen: xyz"); empty when only
// blank lines follow.
std::string Text_After_Name(Text_Cursor& c) {
    const std::string_view line = Next_Text_Line(c);
    if (line.empty()) return std::string();
    const int number = Text_Line_Of(c.text, static_cast<std::size_t>(line.data() - c.text.data()));
    if (line.starts_with(NAD_Input_Name_Key)) return Format_Text("Zeile %d: %s doppelt", number, NAD_Input_Name_Key);
    return Format_Text("Zeile %d: Text nach dem Namen: %s", number, NAD_Message_Text(std::string(line)).c_str());
}

// The last two lines of the text from the cursor on that hold more than blanks (previous empty when
// there is one only). Result: how many such lines there are.
int Last_Text_Lines(Text_Cursor c, std::string_view& previous, std::string_view& last) {
    previous = last = {};
    int lines = 0;
    for (std::string_view line; !(line = Next_Text_Line(c)).empty(); ++lines) {
        previous = last;
        last = line;
    }
    return lines;
}

// Without the key, a text whose last line is a «name» holds the section with its key word spelt
// otherwise (the line before the name). Result: what is wrong, or empty for a file without the
// section (an old or new position, silently "Deutschland").
std::string Misspelt_Key(const Text_Cursor& c) {
    std::string_view previous, last;
    Last_Text_Lines(Text_Cursor(c.text), previous, last);
    if (last.empty() || last.front() != Open_Mark) return std::string();
    if (previous.empty()) return Format_Text("Kennwort %s fehlt", NAD_Input_Name_Key);
    return Format_Text("Kennwort \"%s\" statt %s", NAD_Message_Text(std::string(previous)).c_str(), NAD_Input_Name_Key);
}

int Count_Used(std::initializer_list<int> ids) {
    int used = 0;
    for (int id : ids) {
        (void)id;
        used += Parameter_Relevance ? Parameter_Relevance() : 1;
    }
    return used;
}

}  // namespace

bool NAD_Is_Misspelt_Name_Section(const Text_Cursor& c) {
    std::string_view previous, last;
    const int lines = Last_Text_Lines(c, previous, last);
    return lines >= 1 && lines <= 2 && last.front() == Open_Mark;
}

void NAD_Set_Missing_Annex_Notice(NAD_Missing_Annex_Notice notice) { Missing_Annex_Notice = notice; }

void NAD_Set_Parameter_Relevance(NAD_Parameter_Relevance relevance) { Parameter_Relevance = relevance; }

int NAD_Set_Annex_By_Name(const char* name) {
    if (!name) {
        const int loaded = Activate_Germany();
        NAD_Tell_Fallback_Remarks();
        return loaded;
    }
    // A copy first: the name may be the active name, which the activation replaces.
    const std::string requested = name;
    NAD_List_Annexes();
    NAD_Set_Active_Name(nullptr);
    const bool local = requested == NAD_Name_Local;
    NAD_Set_Active_Name(local ? NAD_Name_Germany : requested.c_str());
    NAD_Prepare_Active_Annex();
    kept_input_name.reset();
    const std::string used = NAD_Message_Text(NAD_Current_Active_Name());
    if (local) {
        // The values of an old input file that match no annex are not used: said, not asked.
        NAD_Add_Fallback_Remark(Format_Text("nationaler Anhang \"%s\" der Eingabedatei nicht verwendet, \"%s\" verwendet",
                                            NAD_Name_Local, used.c_str()),
                                true);
        NAD_Tell_Fallback_Remarks();
        return 0;
    }
    const bool replaced = requested != NAD_Current_Active_Name();
    const bool listed = NAD_Find_List_Entry(requested.c_str()) >= 0;
    if (replaced) {
        // Another annex stands in for the one asked for; a save writes the name asked for back.
        kept_input_name = requested;
        // A refused file was said where it was refused; a name without a file is said here.
        if (!listed) {
            const std::string shown = NAD_Message_Text(requested);
            const std::string* migration = NAD_Migration_Refusal(requested.c_str());
            NAD_Add_Fallback_Remark(
                migration ? Format_Text("nationaler Anhang \"%s\" nicht verwendet (%s), \"%s\" verwendet", shown.c_str(),
                                        migration->c_str(), used.c_str())
                          : Format_Text("nationaler Anhang \"%s\" nicht gefunden%s, \"%s\" verwendet", shown.c_str(),
                                        Because(NAD_Unread_List_File()).c_str(), used.c_str()),
                true);
        }
    }
    NAD_Tell_Fallback_Remarks();
    // On the window road a name without a file shows the warning at once.
    if (!replaced || listed || Refresh_Mode) return 0;
    NAD_Set_Fallback_Remarks_Told();
    // The name as a line quotes it: the file may hold one of any length.
    const std::string shown = Quoted_Text(requested);
    if (Missing_Annex_Notice) return Missing_Annex_Notice(shown.c_str(), NAD_Current_Active_Name());
    Show_Missing_Annex_Warning(shown.c_str(), NAD_Current_Active_Name());
    return 0;
}

namespace {

int Read_Name_Section(Text_Cursor& c, bool section_written) {
    std::string name;
    const bool key = Find_Key_Line(NAD_Input_Name_Key, c, nullptr);
    std::string defect = key ? Read_Name_Line(c, name) : Misspelt_Key(c);
    // The name ends the file: a second section or text after it is damage, as in the blocks.
    if (defect.empty() && !name.empty()) defect = Text_After_Name(c);
    if (defect.empty() && !name.empty()) return NAD_Set_Annex_By_Name(name.c_str());
    // A file whose writer always writes the section and that lacks it was cut short.
    if (defect.empty() && section_written) defect = Format_Text("%s fehlt", NAD_Input_Name_Key);
    const int result = Activate_Germany();
    // A damaged section is told as a name that is not found is; a file without one stays silent.
    if (!defect.empty())
        NAD_Add_Fallback_Remark(Format_Text("nationaler Anhang unlesbar (%s), \"%s\" verwendet", defect.c_str(),
                                            NAD_Message_Text(NAD_Current_Active_Name()).c_str()),
                                true);
    NAD_Tell_Fallback_Remarks();
    return result;
}

}  // namespace

int NAD_Read_Input_Name(Text_Cursor& c, bool section_written) {
    if (!Has_Lone_CR(c.text)) return Read_Name_Section(c, section_written);
    // Lines that end with CR alone are read as lines all the same.
    std::string text(c.text);
    for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1))
        if (at + 1 == text.size() || text[at + 1] != '\n') text[at] = '\n';
    Text_Cursor lf(text);
    return Read_Name_Section(lf, section_written);
}

const char* NAD_Kept_Input_Name() { return kept_input_name ? kept_input_name->c_str() : nullptr; }

void NAD_Forget_Kept_Input_Name() { kept_input_name.reset(); }

void NAD_Write_Input_Name(FILE* stream) {
    if (!stream) return;
    const char* name = kept_input_name ? kept_input_name->c_str() : NAD_Get_Active_Name();
    Print_To_Stream(stream, "\n\nACTIV_NADNAME\n");
    Write_Guillemet_String(stream, name);
    Print_To_Stream(stream, "\n");
}

int NAD_Count_Used_EC2_Parameters() {
    return Count_Used({41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99});
}

int NAD_Count_Used_EC3_Parameters() { return Count_Used({211, 212, 213, 214}); }

int NAD_Count_Used_EC5_Parameters() { return Count_Used({221, 222, 224, 225}); }

int NAD_Count_Used_EC6_Parameters() { return 0; }

int NAD_Count_Used_EC9_Parameters() { return Count_Used({261, 262}); }

int NAD_Count_Used_Other_Parameters() { return Count_Used({988, 989, 998, 999}); }

void Reset_Annex_Choice_State() {
    Missing_Annex_Notice = nullptr;
    kept_input_name.reset();
}
