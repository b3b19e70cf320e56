#include "annex/annex_choice.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "annex/annex_io.h"
#include "annex/annex_list.h"
#include "annex/annex_record.h"
#include "common/key_lines.h"
#include "common/run_state.h"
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

int Activate_Germany() {
    NAD_List_Annexes();
    NAD_Set_Active_Name(NAD_Name_Germany);
    return NAD_Prepare_Active_Annex();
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

// Reads the line after the key: «name» and nothing else. Result: empty when the name was read,
// else what is wrong with the line (for a message on standard error).
std::string Read_Name_Line(Text_Cursor& c, std::string& name) {
    const std::string_view line = Next_Text_Line(c);
    if (line.empty()) return Format_Text("kein Name nach %s", NAD_Input_Name_Key);
    const std::string shown = NAD_Message_Text(std::string(line));
    if (line.front() != Open_Mark) return "Name ohne « »: " + shown;
    const std::size_t close = line.find(Close_Mark);
    if (close == std::string_view::npos) return "Name ohne »: " + shown;
    if (close + 1 != line.size()) return "Zeichen nach »: " + shown;
    if (close == 1) return "leerer Name «»";
    name = line.substr(1, close - 1);
    return std::string();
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
    if (!name) return Activate_Germany();
    // A copy first: the name may be the active name, which the activation replaces.
    const std::string requested = name;
    NAD_List_Annexes();
    NAD_Set_Active_Name(nullptr);
    const bool local = requested == NAD_Name_Local;
    NAD_Set_Active_Name(local ? NAD_Name_Germany : requested.c_str());
    NAD_Prepare_Active_Annex();
    if (local || requested == NAD_Current_Active_Name()) return 0;
    if (Refresh_Mode) {
        // A refused file was told where it was refused; a name without a file is told here.
        if (NAD_Find_List_Entry(requested.c_str()) < 0)
            std::fprintf(stderr, "nationaler Anhang \"%s\" nicht gefunden, \"%s\" verwendet\n",
                         NAD_Message_Text(requested).c_str(), NAD_Message_Text(NAD_Current_Active_Name()).c_str());
        return 0;
    }
    if (Missing_Annex_Notice) return Missing_Annex_Notice(requested.c_str(), NAD_Current_Active_Name());
    Show_Missing_Annex_Warning(requested.c_str(), NAD_Current_Active_Name());
    return 0;
}

int NAD_Read_Input_Name(Text_Cursor& c) {
    std::string name;
    const std::string defect = Find_Key_Line(NAD_Input_Name_Key, c, nullptr) ? Read_Name_Line(c, name) : Misspelt_Key(c);
    if (defect.empty() && !name.empty()) return NAD_Set_Annex_By_Name(name.c_str());
    const int result = Activate_Germany();
    // A damaged section is told as a name that is not found is; a file without one stays silent.
    if (!defect.empty() && Refresh_Mode)
        std::fprintf(stderr, "nationaler Anhang unlesbar (%s), \"%s\" verwendet\n", defect.c_str(),
                     NAD_Message_Text(NAD_Current_Active_Name()).c_str());
    return result;
}

void NAD_Write_Input_Name(FILE* stream) {
    if (!stream) return;
    const char* name = NAD_Get_Active_Name();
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

void Reset_Annex_Choice_State() { Missing_Annex_Notice = nullptr; }
