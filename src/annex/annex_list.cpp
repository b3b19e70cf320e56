#include "annex/annex_list.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "annex/annex_file.h"
#include "annex/annex_io.h"
#include "annex/annex_record.h"
#include "annex/annex_sections.h"
#include "common/file_tools.h"
#include "common/key_lines.h"
#include "common/text_cursor.h"
#include "text/cp437.h"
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

// The user annex file at which the last listing ended because it is there but cannot be read, with
// why ("…/NADS/1.NAD: eine Pipe"); empty when the listing ended at a number without a file.
std::string unread_file;

bool Is_Present(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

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

// The old file's sections: each from the line after its "#NAD" line to the next such line.
struct Old_Section {
    std::size_t start;
    std::size_t end;
};

std::vector<Old_Section> Old_Sections(std::string_view text) {
    std::vector<Old_Section> sections;
    for (std::size_t at = 0, next = 0; at < text.size(); at = next) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        next = end < text.size() ? end + 1 : end;
        if (!text.substr(at, end - at).starts_with("#NAD")) continue;
        if (!sections.empty()) sections.back().end = at;
        sections.push_back({next, text.size()});
    }
    return sections;
}

// A part of an old section that its reader could not take: the refused field, or, where the reader
// noted none, the part cut short by the section's end or without a record behind its header (the
// cursor sees the file up to the section's end; the last section ends with the file).
std::string Part_Refusal(Text_Cursor& c, const char* part, bool last) {
    if (c.refused == std::string_view::npos) {
        std::size_t at = c.at;
        while (at < c.text.size() && Is_Text_Space(c.text[at])) ++at;
        if (at < c.text.size()) return std::string(part) + " unvollständig";
        Refuse_Field(c, c.text.size());
    }
    if (!last && c.refused >= c.text.size())
        return Format_Text("%s, Zeile %d: Abschnitt endet vorzeitig", part, Text_Line_Of(c.text, c.refused));
    return std::string(part) + ", " + NAD_Refusal_Text(c);
}

// The parts of an old section behind its head, in their order, each with the block of the annex file
// it becomes. EN 1992 comes first and has no header line; the others are found by theirs before the
// next section, and a reader that finds none leaves the cursor where it was.
struct Old_Part {
    const char* name;   // in the messages
    NAD_Missing_Block block;
    int (*read)(Text_Cursor& c, NAD_Record& r);   // 0 read
};
constexpr Old_Part EN_1992_Part = {"EN 1992", {"#EC2", "EN 1992"}, nullptr};
constexpr Old_Part Headed_Parts[] = {
    {"EN 1993", {"#EC3", "EN 1993"}, [](Text_Cursor& c, NAD_Record& r) { return NAD_Read_EC3(c, &r.ec3, 0); }},
    {"EN 1995", {"#EC5", "EN 1995"}, [](Text_Cursor& c, NAD_Record& r) { return NAD_Read_EC5(c, &r.ec5, 0); }},
    {"Lastfaktoren", {"#EC0", "EN 1990"}, [](Text_Cursor& c, NAD_Record& r) { return NAD_Read_EC0(c, &r.ec0, 0); }},
};
// The header lines of the parts after EN 1992 (EN 1993 in its two old forms).
constexpr const char* Part_Headers[] = {" EC3 Parameter", " EC3-1 Parameter", " EC3-8 Parameter", " EC5 Parameter",
                                        " Lastfaktoren"};

// Whether the section lacks its EN 1992 part: it ends behind its head, or goes on with the header
// line of a later part.
bool Lacks_EN_1992(const Text_Cursor& c) {
    std::size_t at = c.at;
    while (at < c.text.size() && Is_Text_Space(c.text[at])) ++at;
    if (at == c.text.size()) return true;
    const std::size_t line = c.text.rfind('\n', at == 0 ? 0 : at - 1);
    const std::string_view rest = c.text.substr(line == std::string_view::npos ? 0 : line + 1);
    return std::any_of(std::begin(Part_Headers), std::end(Part_Headers),
                       [&](const char* header) { return rest.starts_with(header); });
}

// Reads one section of the old file whole into the scratch record, with the rules of the annex files:
// every value wholly a number of its field's type, every factor within its range, nothing but white
// space left over, and a section at the end of the file ending with its line end. A part that the
// section lacks (no header line of it before the next section) keeps its built-in values and is
// named in missing, as a block that an annex file lacks; a section without any part is refused, as
// an annex file without any block. Result: empty when it was read, else why not.
std::string Read_Old_Section(std::string_view text, const Old_Section& section, NAD_Record& scratch,
                             std::vector<const Old_Part*>& missing) {
    // The readers see the file up to the section's end, so that none reads into the next section.
    Text_Cursor c(text.substr(0, section.end));
    c.at = section.start;
    NAD_Set_File_Block_Defaults(&scratch);
    scratch.country_type = 0;
    scratch.variant = 0;
    NAD_Clear_Skipped_Text();
    missing.clear();
    const bool last = section.end == text.size();
    std::string name;
    if (!Read_Int(c, scratch.country_type, 0) || !NAD_Read_Header_Name(c, name)) return Part_Refusal(c, "Kopf", last);
    NAD_Set_Record_Name(&scratch, name.c_str());
    if (Lacks_EN_1992(c)) {
        missing.push_back(&EN_1992_Part);
    } else {
        (void)NAD_Read_EC2(c, &scratch.ec2);
        if (c.refused != std::string_view::npos) return Part_Refusal(c, EN_1992_Part.name, last);
    }
    for (const Old_Part& part : Headed_Parts) {
        const std::size_t before = c.at;
        if (part.read(c, scratch) == 0) continue;
        if (c.refused != std::string_view::npos || c.at != before) return Part_Refusal(c, part.name, last);
        missing.push_back(&part);
    }
    if (missing.size() == 1 + std::size(Headed_Parts)) return "unvollständig, kein Teil";
    std::string defect;
    const std::size_t skipped = NAD_Skipped_Text();
    if (!NAD_Only_Space(c, skipped == std::string_view::npos ? c.at : skipped, section.end, defect)) return defect;
    if (last && !Is_Text_Space(text.back()))
        return Format_Text("Zeile %d: Datei endet vorzeitig", Text_Line_Of(text, text.size()));
    return c.set_aside;   // a factor outside its range
}

// The line of a section taken without some of its parts: which are missing, and that the built-in
// values of their standards stand ("EN 1995 fehlt), für EN 1995 die eingebauten Werte verwendet").
void Tell_Missing_Parts(const std::string& path, int section, const std::string& name,
                        const std::vector<const Old_Part*>& missing) {
    std::string parts, standards;
    for (const Old_Part* part : missing) {
        parts += (parts.empty() ? "" : ", ") + std::string(part->name);
        standards += (standards.empty() ? "" : ", ") + std::string(part->block.standard);
    }
    const bool plural = missing.size() > 1 || missing.front() == &Headed_Parts[std::size(Headed_Parts) - 1];
    std::fprintf(stderr,
                 "alter nationaler Anhang \"%s\" unvollständig übernommen (%s, Abschnitt %d: %s %s), für %s die "
                 "eingebauten Werte verwendet\n",
                 NAD_Message_Text(name).c_str(), path.c_str(), section, parts.c_str(), plural ? "fehlen" : "fehlt",
                 standards.c_str());
}

// The migration's refusals of this process, by the name of the section's annex, so that an input
// naming that annex can say why it is not there.
std::map<std::string, std::string> migration_refusals;

void Tell_Migration_Refusal(const std::string& path, int section, const std::string& name, const std::string& reason) {
    const std::string where = Format_Text("%s, Abschnitt %d", path.c_str(), section);
    const std::string shown = name.empty() ? std::string() : " \"" + NAD_Message_Text(name) + "\"";
    std::fprintf(stderr, "alter nationaler Anhang%s nicht übernommen (%s: %s)\n", shown.c_str(), where.c_str(),
                 reason.c_str());
    if (!name.empty()) migration_refusals.emplace(name, where + ": " + reason);
}

// Migrates the sections of the old file that read whole into the folder, numbered from 1 without
// gaps, so that the list, which stops at the first missing number, finds every one of them. A refused
// section is told once and written nowhere. An old file that cannot be read is told with the way to
// migrate it again once it is mended: the folder it leaves is empty.
void Migrate_Old_File(const std::string& path, const std::string& into, const std::string& folder) {
    std::string text;
    if (!NAD_Read_Text(path, text)) {
        std::fprintf(stderr,
                     "alte Datei der nationalen Anhänge nicht lesbar: %s; zum erneuten Übernehmen den leeren Ordner %s "
                     "löschen\n",
                     path.c_str(), folder.c_str());
        return;
    }
    int k = 1;
    int n = 0;
    for (const Old_Section& section : Old_Sections(text)) {
        ++n;
        NAD_Record scratch;
        std::vector<const Old_Part*> missing;
        const std::string reason = Read_Old_Section(text, section, scratch, missing);
        if (!reason.empty()) {
            // The name, when the section's head holds one.
            Text_Cursor c(std::string_view(text).substr(0, section.end));
            c.at = section.start;
            int country = 0;
            std::string name;
            if (!(Read_Int(c, country) && NAD_Read_Header_Name(c, name))) name.clear();
            Tell_Migration_Refusal(path, n, name, reason);
            continue;
        }
        // The file goes without the blocks of the missing parts: every run that uses the annex says
        // that their built-in values stand.
        std::vector<NAD_Missing_Block> left_out;
        for (const Old_Part* part : missing) left_out.push_back(part->block);
        const std::string target = into + "/" + std::to_string(k) + ".NAD";
        if (Write_File_Replacing(target.c_str(), [&](FILE* f) { return NAD_Write_File(f, &scratch, left_out); }) != 0) {
            std::fprintf(stderr, "alter nationaler Anhang \"%s\" nicht übernommen (%s nicht schreibbar)\n",
                         NAD_Message_Text(scratch.name).c_str(), target.c_str());
            continue;
        }
        if (!missing.empty()) Tell_Missing_Parts(path, n, scratch.name, missing);
        ++k;
    }
}

}  // namespace

bool Safeguard_Proper_Version() {
    const std::string folder = NAD_Host_Path("DRAM", "NADS");
    if (folder.empty()) {
        Report_Migration_Error(1);
        return false;
    }
    if (Is_Directory(folder)) return true;
    if (Is_Present(folder)) {   // a file, or a link that leads nowhere, in the folder's place
        Report_Migration_Error(2);
        return false;
    }
    // The folder is filled under a name of this process and takes its place complete: a run beside
    // this one finds no folder (and migrates for itself) or the whole one, never a part of it.
    Remove_Stale_Temporaries(folder, std::string(), true);
    const std::string temporary = folder + "~" + Writer_Name();
    std::error_code ec;
    std::filesystem::remove_all(temporary, ec);
    if (mkdir(temporary.c_str(), 0777) != 0) {
        Report_Migration_Error(2);
        return false;
    }
    const std::string old_file = NAD_Host_Path("DRAM", "NADs-EC2.DEF");
    if (Is_Present(old_file)) Migrate_Old_File(old_file, temporary, folder);
    // A run that came first has put its folder in place, with the same annexes: this one goes.
    const bool placed = std::rename(temporary.c_str(), folder.c_str()) == 0;
    if (!placed) std::filesystem::remove_all(temporary, ec);
    if (!Is_Directory(folder)) {
        Report_Migration_Error(3);
        return false;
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
    unread_file.clear();
    if (NAD_Host_Path("DRAM", "NADS").empty()) return nullptr;

    std::string text, failure;
    while (entries.size() < static_cast<std::size_t>(NAD_List_Limit)) {
        const int n = static_cast<int>(entries.size()) - 1;   // user annex files 1.NAD, 2.NAD, ...
        const std::string path = NAD_Annex_File_Path(n, nullptr);
        // The list ends at the first number without a file, and at a file there that cannot be read,
        // whose annex's name is not known then: an input that names it is told what stands there.
        if (const int error = Read_Text_File(path.c_str(), text, &failure)) {
            if (error != ENOENT) unread_file = path + ": " + (failure.empty() ? "nicht lesbar" : failure);
            break;
        }
        Text_Cursor file(text);
        NAD_List_Entry& entry = entries.emplace_back();
        Skip_Line(file);   // "NAD/Version 1"
        entry.country_type = 0;
        (void)Read_Int(file, entry.country_type);
        // The name whole, as the loader reads it, so that an input naming it finds it: a name cut
        // here answered to another annex's name or to none. A damaged name lists the file nameless,
        // and its loader refuses it.
        if (!NAD_Read_Header_Name(file, entry.name)) entry.name.clear();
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

int NAD_Find_List_Entry(const char* name, int from) {
    if (!name) return -1;
    for (int i = std::max(from, 0); i < NAD_Get_List_Count(); ++i)
        if (entries[static_cast<std::size_t>(i)].name == name) return i;
    return -1;
}

void Reset_Annex_List_State() {
    std::vector<NAD_List_Entry>().swap(entries);
    keep_listing = false;
    listing_kept = false;
    told_migration_errors = 0;
    migration_refusals.clear();
    unread_file.clear();
}

const std::string& NAD_Unread_List_File() { return unread_file; }

const std::string* NAD_Migration_Refusal(const char* name) {
    const auto found = name ? migration_refusals.find(name) : migration_refusals.end();
    return found == migration_refusals.end() ? nullptr : &found->second;
}
