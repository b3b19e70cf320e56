#include "annex/annex_record.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
// The record has been set (reset to the defaults, or read from a file over them): never reset again
// by a query, whatever country type a file gave it.
bool active_set = false;
std::optional<std::string> active_name;
int active_type = 0;
bool ec1_definitions_pending = true;

// The active record as a preparation read it from its files, while reuse is on.
struct Read_Annex {
    bool valid = false;
    int number = 0;
    std::string stem;
    NAD_Record record;
    std::vector<std::string> remarks;   // the fallback remarks of that preparation
};
bool reuse_read_annex = false;
Read_Annex read_annex;

void Forget_Read_Annex() {
    read_annex.valid = false;
    read_annex.record = NAD_Record{};
    read_annex.remarks.clear();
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
    if (!active_set) NAD_Reset_Record();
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
    active_set = true;
}

namespace {

int Germany_Type() {
    const NAD_List_Entry* germany = NAD_Get_List_Entry(1);
    return germany ? germany->country_type : NAD_Country_Germany;
}

// The fallback remarks of the last activation, and whether the window has shown them.
std::vector<std::string> fallback_remarks;
bool fallback_told = false;

// The lines told so far: an annex is prepared more than once in a run (at the reset of the record and
// for the name of the input file), and each of its files is told of once.
std::set<std::string> told_remarks;

// "…/1.NAD: EN 1993 γM2 = 0", or the reason alone where there is no path (a variable not set).
std::string Where(const NAD_Refusal& refusal, const std::string& reason) {
    return refusal.path.empty() ? reason : refusal.path + ": " + reason;
}

// The blocks a file taken without them lacks: "#EC9 fehlt", "#EC6, #EC9 fehlen"; the standards
// they stand for: "EN 1996, EN 1999".
void Missing_Blocks_Text(const NAD_Refusal& refusal, std::string& keys, std::string& standards) {
    for (const NAD_Missing_Block& block : refusal.missing_blocks) {
        keys += (keys.empty() ? "" : ", ") + std::string(block.key);
        standards += (standards.empty() ? "" : ", ") + std::string(block.standard);
    }
    keys += refusal.missing_blocks.size() > 1 ? " fehlen" : " fehlt";
}

// The remarks of one load of an annex file, for the annex of the name: a user annex refused (which
// gives way to "Deutschland"), a built-in file not taken (whose built-in values then stand), a file
// taken without some of its blocks.
void Note_Load(const std::string& name, const NAD_Refusal& refusal, bool built_in) {
    const std::string shown = NAD_Message_Text(name);
    if (!refusal.missing_blocks.empty()) {
        std::string keys, standards;
        Missing_Blocks_Text(refusal, keys, standards);
        NAD_Add_Fallback_Remark(Format_Text("nationaler Anhang \"%s\" unvollständig (%s), für %s die eingebauten Werte "
                                            "verwendet",
                                            shown.c_str(), Where(refusal, keys).c_str(), standards.c_str()),
                                false);
    } else if (built_in) {
        NAD_Add_Fallback_Remark(Format_Text("Datei des nationalen Anhangs \"%s\" nicht verwendet (%s), die eingebauten "
                                            "Werte von \"%s\" verwendet",
                                            shown.c_str(), Where(refusal, refusal.reason).c_str(), shown.c_str()),
                                false);
    } else {
        NAD_Add_Fallback_Remark(Format_Text("nationaler Anhang \"%s\" nicht verwendet (%s), \"%s\" verwendet",
                                            shown.c_str(), Where(refusal, refusal.reason).c_str(), NAD_Name_Germany),
                                false);
    }
}

}  // namespace

const std::vector<std::string>& NAD_Fallback_Remarks() { return fallback_remarks; }

bool NAD_Fallback_Remarks_Told() { return fallback_told; }

void NAD_Set_Fallback_Remarks_Told() { fallback_told = true; }

void NAD_Add_Fallback_Remark(const std::string& sentence, bool before) {
    fallback_remarks.insert(before ? fallback_remarks.begin() : fallback_remarks.end(), sentence);
}

void NAD_Tell_Fallback_Remarks() {
    if (!Refresh_Mode) return;
    for (const std::string& sentence : fallback_remarks)
        if (told_remarks.insert(sentence).second) std::fprintf(stderr, "%s\n", sentence.c_str());
}

int NAD_Prepare_Active_Annex() {
    if (NAD_Trace_Switch)
        Print_To_Stream(stdout, "\nSET: Preparing %s ...\n", active_name ? active_name->c_str() : "(null)");
    fallback_remarks.clear();
    fallback_told = false;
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
        // A user annex that bears a built-in annex's name is never the one that name finds: said,
        // so that it is not shadowed silently.
        for (int user = NAD_Find_List_Entry(entry->name.c_str(), 2); number <= 0 && user >= 0;
             user = NAD_Find_List_Entry(entry->name.c_str(), user + 1)) {
            const std::string shown = NAD_Message_Text(entry->name);
            NAD_Add_Fallback_Remark(
                Format_Text("nationaler Anhang \"%s\" aus %s nicht verwendet (Name eines eingebauten Anhangs), der "
                            "eingebaute \"%s\" verwendet",
                            shown.c_str(), NAD_Annex_File_Path(NAD_Get_List_Entry(user)->file_number, nullptr).c_str(),
                            shown.c_str()),
                false);
        }
        // Two user annexes of one name: which values the name stands for is not known, and neither
        // is used.
        const NAD_List_Entry* twin = number > 0 ? NAD_Get_List_Entry(NAD_Find_List_Entry(entry->name.c_str(), index + 1)) : nullptr;
        if (twin) {
            NAD_Add_Fallback_Remark(
                Format_Text("nationaler Anhang \"%s\" nicht verwendet (%s und %s tragen denselben Namen), \"%s\" verwendet",
                            NAD_Message_Text(entry->name).c_str(), NAD_Annex_File_Path(number, nullptr).c_str(),
                            NAD_Annex_File_Path(twin->file_number, nullptr).c_str(), NAD_Name_Germany),
                false);
            active_name = NAD_Name_Germany;
            active_type = Germany_Type();
            number = 0;
            stem = "Deutschland";
        }
    }
    for (;;) {
        if (reuse_read_annex && read_annex.valid && read_annex.number == number && read_annex.stem == stem) {
            Copy_Record(read_annex.record, active);
            active_set = true;
            // The remarks of that preparation, but for those this one has made already.
            for (const std::string& remark : read_annex.remarks)
                if (std::find(fallback_remarks.begin(), fallback_remarks.end(), remark) == fallback_remarks.end())
                    NAD_Add_Fallback_Remark(remark, false);
            return 1;
        }
        NAD_Reset_Record();
        // A built-in annex is read over the values the program holds for it, which stand for its file
        // when the file cannot be taken and for a block the file lacks.
        const bool built_in = number <= 0;
        const bool held = built_in && NAD_Set_Built_In_Annex(stem, &active);
        const std::string name = active_name ? *active_name : std::string();
        const bool loaded = NAD_Load_Annex_File(number, built_in ? stem : nullptr, &active) == 0;
        const NAD_Refusal& refusal = NAD_Last_Refusal();
        if (!refusal.reason.empty() || !refusal.missing_blocks.empty()) Note_Load(name, refusal, built_in);
        if (!loaded && held) NAD_Complete_Annex_Record(0, &active);
        if (loaded || built_in) {
            if (reuse_read_annex && loaded) {
                read_annex.valid = true;
                read_annex.number = number;
                read_annex.stem = stem;
                read_annex.remarks = fallback_remarks;
                Copy_Record(active, read_annex.record);
            }
            return loaded ? 1 : 0;
        }
        // A refused user annex leaves the built-in values, and its annex gives way to "Deutschland",
        // so that the name follows the values.
        active_name = NAD_Name_Germany;
        active_type = Germany_Type();
        number = 0;
        stem = "Deutschland";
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

bool NAD_Has_German_EC3_Rules() { return Started_Record().ec3.variant != 0; }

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
    report_name = Report_User_Text(Quoted_Text(name)) + " (benutzerdefiniert)";
    return report_name.c_str();
}

std::string NAD_Report_Active_Name() { return Report_User_Text(Quoted_Text(NAD_Get_Active_Name())); }

void NAD_Load_DIN_1055_Values() { NAD_Load_EC1_Values(0, "DIN 1055-(4+5)", NAD_Get_EC1()); }

void Reset_Annex_Record_State() {
    active = NAD_Record{};
    active_set = false;
    active_name.reset();
    active_type = 0;
    ec1_definitions_pending = true;
    reuse_read_annex = false;
    Forget_Read_Annex();
    fallback_remarks.clear();
    fallback_told = false;
    told_remarks.clear();
    NAD_Trace_Switch = 0;
}
