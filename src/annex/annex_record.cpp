#include "annex/annex_record.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "annex/annex_file.h"
#include "annex/annex_io.h"
#include "annex/annex_list.h"
#include "annex/application_table.h"
#include "common/run_state.h"
#include "text/cp437.h"
#include "text/stream_print.h"

int NAD_Trace_Switch = 0;

namespace {

NAD_Record active;
std::optional<std::string> active_name;
int active_type = 0;
bool ec1_definitions_pending = true;

// The active record as a preparation read it from its files, while reuse is on.
struct Read_Annex {
    bool valid = false;
    int number = 0;
    std::string stem;
    NAD_Record record;
};
bool reuse_read_annex = false;
Read_Annex read_annex;

void Forget_Read_Annex() {
    read_annex.valid = false;
    read_annex.record = NAD_Record{};
}

// A whole copy of a record, its EN 1991 tables included.
void Copy_Record(const NAD_Record& from, NAD_Record& to) {
    to.country_type = from.country_type;
    to.user_flag = from.user_flag;
    to.variant = from.variant;
    std::memcpy(to.name, from.name, sizeof to.name);
    to.ec0 = from.ec0;
    NAD_Duplicate_EC1(&to.ec1, &from.ec1);
    to.ec2 = from.ec2;
    to.ec3 = from.ec3;
    to.ec5 = from.ec5;
    to.ec6 = from.ec6;
    to.ec9 = from.ec9;
}

// Every query first reads the application table and makes sure that a name is active.
void Start() {
    NAD_Read_Application_Table();
    if (!active_name) {
        NAD_List_Annexes();
        NAD_Set_Active_Name(NAD_Name_Germany);
        NAD_Prepare_Active_Annex();
    }
}

// Block accessors also make sure that the record holds at least the defaults.
NAD_Record& Started_Record() {
    Start();
    if (active.country_type < 0) NAD_Reset_Record();
    return active;
}

}  // namespace

void NAD_Init_Library(int) {}

const char* NAD_Current_Active_Name() { return active_name ? active_name->c_str() : nullptr; }

void NAD_Set_Active_Name(const char* name) {
    if (name)
        active_name = std::string(name);  // a copy first: the name may be the active one
    else
        active_name.reset();
}

NAD_Record* NAD_Active_Record() { return &active; }

void NAD_Set_Record_Name(NAD_Record* record, const char* name) {
    if (!record) return;
    std::strncpy(record->name, name ? name : "", NAD_Name_Size - 1);
    record->name[NAD_Name_Size - 1] = '\0';
}

void NAD_Reset_Record() {
    if (ec1_definitions_pending) NAD_Load_EC1_Definitions(&active.ec1);
    active.country_type = NAD_Country_Standard;
    active.user_flag = 0;
    active.variant = 0;
    NAD_Set_Record_Name(&active, "EC-Standard");
    NAD_Set_EC1_Defaults(&active.ec1);
    NAD_Set_File_Block_Defaults(&active);
    ec1_definitions_pending = false;
}

namespace {

int Germany_Type() {
    const NAD_List_Entry* germany = NAD_Get_List_Entry(1);
    return germany ? germany->country_type : NAD_Country_Germany;
}

// The lines told so far: an annex is prepared more than once in a run (at the reset of the record and
// for the name of the input file), and each of its files is told of once.
std::set<std::string> told_refusals;

// On the batch road one line on standard error tells which annex file was not taken and why.
void Tell_Refusal(const std::string& name, const NAD_Refusal& refusal, const char* substitute) {
    if (!Refresh_Mode) return;
    const std::string used = substitute ? Format_Text("\"%s\"", substitute) : std::string("die eingebauten Werte");
    const std::string where = refusal.path.empty() ? refusal.reason : refusal.path + ": " + refusal.reason;
    const std::string line = Format_Text("nationaler Anhang \"%s\" nicht verwendet (%s), %s verwendet\n",
                                         NAD_Message_Text(name).c_str(), where.c_str(), used.c_str());
    if (told_refusals.insert(line).second) std::fputs(line.c_str(), stderr);
}

}  // namespace

int NAD_Prepare_Active_Annex() {
    if (NAD_Trace_Switch)
        Print_To_Stream(stdout, "\nSET: Preparing %s ...\n", active_name ? active_name->c_str() : "(null)");
    const int index = active_name ? NAD_Find_List_Entry(active_name->c_str()) : -1;
    int number = 0;
    const char* stem = "Deutschland";
    if (index < 0) {
        // Not in the list: the built-in "Deutschland" (list entry 1) takes its place.
        active_name = NAD_Name_Germany;
        active_type = Germany_Type();
    } else {
        const NAD_List_Entry* entry = NAD_Get_List_Entry(index);
        active_type = entry->country_type;
        number = entry->file_number;
        if (number <= 0) stem = index == 0 ? "Standard" : "Deutschland";
    }
    for (;;) {
        if (reuse_read_annex && read_annex.valid && read_annex.number == number && read_annex.stem == stem) {
            Copy_Record(read_annex.record, active);
            return 1;
        }
        NAD_Reset_Record();
        const int loaded = NAD_Load_Annex_File(number, number > 0 ? nullptr : stem, &active);
        const NAD_Refusal& refusal = NAD_Last_Refusal();
        // A built-in annex without its file keeps its name and the built-in values, and says so.
        if (refusal.missing && number <= 0) Tell_Refusal(active_name ? *active_name : std::string(), refusal, nullptr);
        if (refusal.reason.empty() || (refusal.missing && number <= 0)) {
            if (reuse_read_annex && loaded) {
                read_annex.valid = true;
                read_annex.number = number;
                read_annex.stem = stem;
                Copy_Record(active, read_annex.record);
            }
            return loaded;
        }
        // A refused file leaves the built-in values, and its annex gives way so that the name follows
        // the values: a user annex to "Deutschland", that one to "EC-Standardparameter", whose values
        // are the built-in defaults even when its own file is refused too.
        const bool standard = number <= 0 && std::strcmp(stem, "Standard") == 0;
        const char* substitute = standard ? nullptr : number > 0 ? NAD_Name_Germany : NAD_Name_Standard;
        Tell_Refusal(active_name ? *active_name : std::string(), refusal, substitute);
        if (!substitute) return 0;
        const bool germany = substitute == NAD_Name_Germany;
        active_name = substitute;
        active_type = germany ? Germany_Type() : NAD_Country_Standard;
        number = 0;
        stem = germany ? "Deutschland" : "Standard";
    }
}

void NAD_Reuse_Read_Annex(bool on) {
    reuse_read_annex = on;
    NAD_Keep_Annex_List(on);
    if (!on) Forget_Read_Annex();
}

NAD_EC0_Block* NAD_Get_EC0() { return &Started_Record().ec0; }
NAD_EC1_Block* NAD_Get_EC1() { return &Started_Record().ec1; }
NAD_EC2_Block* NAD_Get_EC2() { return &Started_Record().ec2; }
NAD_EC3_Block* NAD_Get_EC3() { return &Started_Record().ec3; }
NAD_EC5_Block* NAD_Get_EC5() { return &Started_Record().ec5; }
NAD_EC6_Block* NAD_Get_EC6() { return &Started_Record().ec6; }
NAD_EC9_Block* NAD_Get_EC9() { return &Started_Record().ec9; }
int NAD_Get_Variant() { return Started_Record().variant; }

const char* NAD_Get_Active_Name() {
    Start();
    return active_name ? active_name->c_str() : NAD_Name_Germany;
}

int NAD_Get_Active_Type() {
    Start();
    return active_type;
}

const char* NAD_Get_Report_Name() {
    static std::string report_name;
    const char* name = NAD_Get_Active_Name();
    if (std::strcmp(name, NAD_Name_Germany) == 0 || std::strcmp(name, NAD_Name_Standard) == 0) return name;
    report_name = std::string(name) + " (benutzerdefiniert)";
    return report_name.c_str();
}

void NAD_Load_DIN_1055_Values() { NAD_Load_EC1_Values(0, "DIN 1055-(4+5)", NAD_Get_EC1()); }

void Reset_Annex_Record_State() {
    active = NAD_Record{};
    active_name.reset();
    active_type = 0;
    ec1_definitions_pending = true;
    reuse_read_annex = false;
    Forget_Read_Annex();
    told_refusals.clear();
    NAD_Trace_Switch = 0;
}
