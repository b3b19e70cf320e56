#include "annex/annex_list.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "annex/annex_file.h"
#include "annex/annex_io.h"
#include "annex/annex_record.h"
#include "common/key_lines.h"
#include "common/text_cursor.h"
#include "text/stream_print.h"

namespace {

// The two built-in annexes, then the user annexes of the last listing. Room for the whole list is
// taken at the first listing, so that an entry stays where it is while the list is read anew, and
// only the entries in use are ever written.
std::vector<NAD_List_Entry> entries;

// While kept is set (the reading of one input file), a listing that found the folder of the user
// annexes stands for the later ones: the files it read do not change meanwhile. A listing that
// found no folder is made anew each time, with its message.
bool keep_listing = false;
bool listing_kept = false;

bool Is_Directory(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// The migration errors told so far (bit n for error n): every listing runs the migration again, and
// each error is told once a run, on standard error with the program's other diagnostics.
unsigned told_migration_errors = 0;

void Report_Migration_Error(int code) {
    const unsigned bit = 1u << code;
    if (told_migration_errors & bit) return;
    told_migration_errors |= bit;
    std::fprintf(stderr, "Safeguard_Proper_Version: ERROR %d\n", code);
}

// Reads one section of the old file into a scratch record and writes it as annex file k.
void Migrate_Section(Text_Cursor& old_file, int k) {
    NAD_Record scratch;
    NAD_Set_File_Block_Defaults(&scratch);
    scratch.country_type = 0;
    (void)Read_Int(old_file, scratch.country_type);
    char name[Guillemet_Name_Size];
    Read_Guillemet_String(old_file, name);
    NAD_Set_Record_Name(&scratch, name);
    NAD_Read_EC2(old_file, &scratch.ec2);
    NAD_Read_EC3(old_file, &scratch.ec3, 0);
    NAD_Read_EC5(old_file, &scratch.ec5, 0);
    NAD_Read_EC0(old_file, &scratch.ec0, 0);
    scratch.variant = 0;
    const NAD_File file = NAD_Open(NAD_Annex_File_Path(k, nullptr), "w");
    if (file) NAD_Write_File(file.get(), &scratch);
}

}  // namespace

bool Safeguard_Proper_Version() {
    const std::string folder = NAD_Host_Path("DRAM", "NADS");
    if (folder.empty()) {
        Report_Migration_Error(1);
        return false;
    }
    if (Is_Directory(folder)) return true;
    std::error_code ec;
    if (!std::filesystem::create_directory(folder, ec) || ec) {
        Report_Migration_Error(2);
        return false;
    }
    if (!Is_Directory(folder)) {
        Report_Migration_Error(3);
        return false;
    }
    std::string text;
    if (!NAD_Read_Text(NAD_Host_Path("DRAM", "NADs-EC2.DEF"), text)) return true;
    Text_Cursor old_file(text);
    char line[300];
    int k = 1;
    while (Read_Line_Stripped(line, sizeof line, old_file)) {
        if (std::strncmp(line, "#NAD", 4) != 0) continue;
        Migrate_Section(old_file, k);
        ++k;
    }
    return true;
}

const char* NAD_List_Annexes() {
    if (keep_listing && listing_kept) {
        if (!NAD_Current_Active_Name()) NAD_Set_Active_Name(NAD_Name_Germany);
        return NAD_Current_Active_Name();
    }
    const bool folder = Safeguard_Proper_Version();
    if (entries.empty()) {
        entries.reserve(NAD_List_Limit);
        entries.push_back({0, NAD_Country_Standard, NAD_Name_Standard});
        entries.push_back({0, NAD_Country_Germany, NAD_Name_Germany});
    }
    entries.resize(2);
    if (NAD_Host_Path("DRAM", "NADS").empty()) return nullptr;

    char line[200];
    char name[Guillemet_Name_Size];
    std::string text;
    while (entries.size() < static_cast<std::size_t>(NAD_List_Limit)) {
        const int n = static_cast<int>(entries.size()) - 1;   // user annex files 1.NAD, 2.NAD, ...
        if (!NAD_Read_Text(NAD_Annex_File_Path(n, nullptr), text)) break;
        Text_Cursor file(text);
        NAD_List_Entry& entry = entries.emplace_back();
        Read_Line_Bounded(file, line, sizeof line);
        entry.country_type = 0;
        (void)Read_Int(file, entry.country_type);
        Read_Guillemet_String(file, name);
        entry.name = name;
        entry.file_number = n;
    }
    listing_kept = keep_listing && folder;
    if (!NAD_Current_Active_Name()) NAD_Set_Active_Name(NAD_Name_Germany);
    return NAD_Current_Active_Name();
}

void NAD_Keep_Annex_List(bool on) {
    keep_listing = on;
    listing_kept = false;
}

int NAD_Get_List_Count() { return static_cast<int>(entries.size()); }

const NAD_List_Entry* NAD_Get_List_Entry(int index) {
    return index >= 0 && index < NAD_Get_List_Count() ? &entries[static_cast<std::size_t>(index)] : nullptr;
}

int NAD_Find_List_Entry(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < NAD_Get_List_Count(); ++i)
        if (entries[static_cast<std::size_t>(i)].name == name) return i;
    return -1;
}

void Reset_Annex_List_State() {
    std::vector<NAD_List_Entry>().swap(entries);
    keep_listing = false;
    listing_kept = false;
    told_migration_errors = 0;
}
