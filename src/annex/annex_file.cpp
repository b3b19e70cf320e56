#include "annex/annex_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "annex/annex_io.h"
#include "annex/annex_sections.h"
#include "annex/ec2_country_sets.h"
#include "common/file_tools.h"
#include "common/key_lines.h"
#include "common/text_cursor.h"
#include "text/cp437.h"
#include "text/stream_print.h"

std::string NAD_Annex_File_Path(int number, const char* stem) {
    if (number > 0) return NAD_Host_Path("DRAM", "NADS/" + std::to_string(number) + ".NAD");
    return NAD_Host_Path("DATA", std::string("NAD/") + (stem ? stem : "") + ".NAD");
}

void NAD_Set_File_Block_Defaults(NAD_Record* r) {
    if (!r) return;
    NAD_Set_EC0_Defaults(&r->ec0);
    NAD_Set_EC2_Defaults(&r->ec2);
    NAD_Set_EC3_Defaults(&r->ec3);
    NAD_Set_EC5_Defaults(&r->ec5);
    NAD_Set_EC6_Defaults(&r->ec6);
    NAD_Set_EC9_Defaults(&r->ec9);
}

namespace {

constexpr std::string_view File_Mark = "NAD/Version";

// The blocks of an annex file, each behind its key line, in the order the writer writes them.
struct File_Block {
    const char* key;
    const char* standard;
    int (*read)(Text_Cursor& c, NAD_Record& r);   // 0 read, NAD_Read_Ended_By_Version, else failed
    bool (*write)(FILE* s, const NAD_Record& r);  // true when a write failed
};

constexpr File_Block File_Blocks[] = {
    {"#EC0", "EN 1990", [](Text_Cursor& c, NAD_Record& r) { return NAD_Read_EC0(c, &r.ec0, 1); },
     [](FILE* s, const NAD_Record& r) { return NAD_Write_EC0(s, &r.ec0) != 0; }},
    // The EN 1992 reader counts what it read instead of failing; a field it refused is noted.
    {"#EC2", "EN 1992", [](Text_Cursor& c, NAD_Record& r) { return (void)NAD_Read_EC2(c, &r.ec2), 0; },
     [](FILE* s, const NAD_Record& r) { return NAD_Write_EC2(s, &r.ec2) != 0; }},
    {"#EC3", "EN 1993", [](Text_Cursor& c, NAD_Record& r) { return NAD_Read_EC3(c, &r.ec3, 1); },
     [](FILE* s, const NAD_Record& r) { return NAD_Write_EC3(s, &r.ec3) != 0; }},
    {"#EC5", "EN 1995", [](Text_Cursor& c, NAD_Record& r) { return NAD_Read_EC5(c, &r.ec5, 1); },
     [](FILE* s, const NAD_Record& r) { return NAD_Write_EC5(s, &r.ec5) != 0; }},
    {"#EC6", "EN 1996", [](Text_Cursor& c, NAD_Record& r) { return NAD_Read_EC6(c, &r.ec6); },
     [](FILE* s, const NAD_Record& r) { return NAD_Write_EC6(s, &r.ec6) < 0; }},
    {"#EC9", "EN 1999", [](Text_Cursor& c, NAD_Record& r) { return NAD_Read_EC9(c, &r.ec9); },
     [](FILE* s, const NAD_Record& r) { return NAD_Write_EC9(s, &r.ec9) < 0; }},
};

}  // namespace

int NAD_Write_File(FILE* s, const NAD_Record* r, const std::vector<NAD_Missing_Block>& left_out) {
    if (!s || !r) return 1;
    int bad = 0;
    bad |= Print_To_Stream(s, "NAD/Version %d\n\n", NAD_File_Version) < 0;
    bad |= Print_To_Stream(s, " %d ", r->country_type) < 0;
    bad |= Write_Guillemet_String(s, r->name);
    bad |= Print_To_Stream(s, " %d\n", r->variant) < 0;
    for (const File_Block& block : File_Blocks) {
        const auto left = [&](const NAD_Missing_Block& m) { return std::string_view(m.key) == block.key; };
        if (std::any_of(left_out.begin(), left_out.end(), left)) continue;
        bad |= Print_To_Stream(s, "\n\n%s\n", block.key) < 0;
        bad |= block.write(s, *r) ? 1 : 0;
    }
    bad |= std::fflush(s) != 0 || std::ferror(s);
    return bad ? 1 : 0;
}

namespace {

constexpr std::size_t Block_Count = std::size(File_Blocks);
constexpr std::size_t No_Block = std::string_view::npos;

// Where the blocks of a file stand: the start of the line after each key (No_Block for a block the
// file lacks), and the start of every key line, in the order of the file.
struct File_Layout {
    std::array<std::size_t, Block_Count> block{};
    std::vector<std::size_t> key_lines;

    // Where the text of the block that begins at start ends: at the next key line, or the file's end.
    std::size_t End_Of(std::size_t start, std::size_t size) const {
        const auto next = std::upper_bound(key_lines.begin(), key_lines.end(), start);
        return next == key_lines.end() ? size : *next;
    }
};

bool Layout_Defect(Text_Cursor& c, std::size_t at, const std::string& what, std::string& defect) {
    Refuse_Field(c, at);
    defect = Format_Text("Zeile %d: %s", Text_Line_Of(c.text, at), what.c_str());
    return false;
}

// Walks the lines of the file: a line that begins with '#' must be the key of a block not met
// before, and no line but the first may begin a header. False, with the defect noted, otherwise.
bool Find_Blocks(Text_Cursor& c, File_Layout& layout, std::string& defect) {
    const std::string_view text = c.text;
    layout.block.fill(No_Block);
    for (std::size_t at = 0, next = 0; at < text.size(); at = next) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        next = end < text.size() ? end + 1 : end;
        const std::string_view line = text.substr(at, end - at);
        if (at > 0 && line.starts_with(File_Mark)) return Layout_Defect(c, at, "Kopf doppelt", defect);
        if (!line.starts_with('#')) continue;
        const std::string_view key = line.substr(0, line.find_last_not_of(" \t\r\v\f") + 1);
        const auto block = std::find_if(std::begin(File_Blocks), std::end(File_Blocks),
                                        [&](const File_Block& b) { return key == b.key; });
        if (block == std::end(File_Blocks))
            return Layout_Defect(c, at, "Block \"" + NAD_Message_Text(std::string(key)) + "\" unbekannt", defect);
        std::size_t& start = layout.block[static_cast<std::size_t>(block - std::begin(File_Blocks))];
        if (start != No_Block) return Layout_Defect(c, at, std::string(block->key) + " doppelt", defect);
        start = next;
        layout.key_lines.push_back(at);
    }
    return true;
}

// One block behind its key line, and nothing but white space behind its records; false when the
// block is damaged (a field that is not wholly a number, a block cut short) or a value is left over,
// noted in the cursor. The records of the EN 1993 block stand behind header lines, and a value left
// over before such a line is text that the search for the line passed over. A block whose stored
// version 0 ended its read (older annex editors) is taken as read so far; the rest of it is not read.
bool Read_Block(Text_Cursor& c, const File_Layout& layout, std::size_t k, NAD_Record& r, std::string& defect) {
    const std::size_t start = layout.block[k];
    if (start == No_Block) return true;
    c.at = start;
    NAD_Clear_Skipped_Text();
    const int result = File_Blocks[k].read(c, r);
    if (result == NAD_Read_Ended_By_Version && c.refused == std::string_view::npos) return true;
    // A reader that failed without a refused field stopped where its block ends too early.
    if (result != 0 && c.refused == std::string_view::npos) Refuse_Field(c, c.at);
    if (c.refused != std::string_view::npos) return false;
    const std::size_t skipped = NAD_Skipped_Text();
    if (NAD_Only_Space(c, skipped == std::string_view::npos ? c.at : skipped, layout.End_Of(start, c.text.size()),
                       defect))
        return true;
    defect = std::string(File_Blocks[k].key) + ", " + defect;
    return false;
}

}  // namespace

int NAD_Read_File(Text_Cursor& c, NAD_Record* r, std::string* defect) {
    if (!r || !c.text.starts_with(File_Mark)) return 1;
    c.at = File_Mark.size();
    int file_version = 0;
    const std::size_t version_at = c.at;
    if (!Read_Int(c, file_version)) {
        c.refused = std::string_view::npos;
        return 1;
    }
    if (file_version != NAD_File_Version) return Refuse_Field(c, version_at), 0;
    // The header: country type (none below 0), «name», variant.
    std::string name;
    if (!Read_Int(c, r->country_type, 0) || !NAD_Read_Header_Name(c, name)) return 0;
    NAD_Set_Record_Name(r, name.c_str());
    if (!Read_Int(c, r->variant)) return 0;
    std::string found;
    File_Layout layout;
    if (Find_Blocks(c, layout, found) &&
        NAD_Only_Space(c, c.at, layout.key_lines.empty() ? c.text.size() : layout.key_lines.front(), found))
        for (std::size_t k = 0; k < Block_Count; ++k)
            if (!Read_Block(c, layout, k, *r, found)) break;
    if (defect) *defect = found;
    return 0;
}

namespace {

NAD_Refusal last_refusal;

// What a refused file must not change: the header fields and the blocks that the file carries.
struct File_Part {
    int country_type;
    int variant;
    std::string name;
    NAD_EC0_Block ec0;
    NAD_EC2_Block ec2;
    NAD_EC3_Block ec3;
    NAD_EC5_Block ec5;
    NAD_EC6_Block ec6;
    NAD_EC9_Block ec9;

    explicit File_Part(const NAD_Record& r)
        : country_type(r.country_type), variant(r.variant), name(r.name), ec0(r.ec0), ec2(r.ec2), ec3(r.ec3),
          ec5(r.ec5), ec6(r.ec6), ec9(r.ec9) {}
    void Restore(NAD_Record& r) const {
        r.country_type = country_type;
        r.variant = variant;
        NAD_Set_Record_Name(&r, name.c_str());
        r.ec0 = ec0;
        r.ec2 = ec2;
        r.ec3 = ec3;
        r.ec5 = ec5;
        r.ec6 = ec6;
        r.ec9 = ec9;
    }
};

// The block key line ("#EC3") that the position lies behind; empty in the header.
std::string_view Block_Of(std::string_view text, std::size_t at) {
    for (std::size_t line = text.rfind('\n', at == 0 ? 0 : at - 1); line != std::string_view::npos && line > 0;
         line = text.rfind('\n', line - 1)) {
        const std::string_view rest = text.substr(line + 1);
        if (rest.starts_with("#EC")) return rest.substr(0, std::min(rest.find_first_of(" \t\r\n"), rest.size()));
    }
    return {};
}

// Reads the file over the record. Result: empty when the file was taken (the blocks it lacks then
// stand in missing), else why it is refused.
std::string Read_Or_Refuse(const std::string& text, NAD_Record& r, std::vector<NAD_Missing_Block>& missing) {
    Text_Cursor c(text);
    std::string defect;
    if (NAD_Read_File(c, &r, &defect) != 0) return "keine Datei eines nationalen Anhangs";
    if (!defect.empty()) return defect;
    std::string what;
    if (c.refused != std::string_view::npos) {
        what = NAD_Refusal_Text(c);
    } else if (!text.empty() && !Is_Text_Space(text.back())) {
        // The writer ends every line: a last value without its line end may be cut short.
        c.refused = text.find_last_of(" \t\n\v\f\r") + 1;
        what = Format_Text("Zeile %d: Datei endet vorzeitig", Text_Line_Of(text, c.refused));
    }
    if (!what.empty()) {
        const std::string_view block = Block_Of(text, c.refused);
        return block.empty() ? what : std::string(block) + ", " + what;
    }
    missing.clear();
    for (const File_Block& block : File_Blocks) {
        Text_Cursor key(text);
        if (!Find_Key_Line(block.key, key, nullptr)) missing.push_back({block.key, block.standard});
    }
    if (missing.size() == Block_Count) return "unvollständig, kein Block";
    return c.set_aside;   // a factor outside its range
}

// The header a built-in annex's file must carry, so that the file is the annex it stands for: its
// country type, name and variant; null for a stem of no built-in annex.
struct Built_In_Header {
    const char* stem;
    int country_type;
    const char* name;
    int variant;
};
constexpr Built_In_Header Built_In_Headers[] = {
    {"Deutschland", NAD_Country_Germany, NAD_Name_Germany, 1},
    {"Standard", NAD_Country_Standard, NAD_Name_Standard, 0},
};

// Why a built-in annex's file read whole is not the annex it stands for: a header that names another
// annex, country type or variant ("Zeile 3: Kopf 19 «EC-Standardparameter» 0 statt 18 «Deutschland»
// 1"); empty when it names its own.
std::string Built_In_Header_Defect(const char* stem, const NAD_Record& r, const std::string& text) {
    for (const Built_In_Header& h : Built_In_Headers) {
        if (!stem || std::string_view(stem) != h.stem) continue;
        if (r.country_type == h.country_type && r.variant == h.variant && std::string_view(r.name) == h.name) return {};
        Text_Cursor c(text);
        c.at = File_Mark.size();
        int version = 0;
        (void)Read_Int(c, version);
        while (c.at < text.size() && Is_Text_Space(text[c.at])) ++c.at;
        const int line = Text_Line_Of(text, c.at);
        return Format_Text("Zeile %d: Kopf %d «%s» %d statt %d «%s» %d", line, r.country_type,
                           NAD_Message_Text(r.name).c_str(), r.variant, h.country_type, h.name, h.variant);
    }
    return {};
}

// Why the annex file at the path could not be opened (errno of the attempt, and what the reader
// told of it: what stands there, a file beyond its limit).
std::string Missing_File_Reason(int number, const std::string& path, int error, const std::string& told) {
    if (path.empty()) return number > 0 ? "DRAM nicht gesetzt" : "DATA nicht gesetzt";
    if (error == ENOENT) return "Datei fehlt";
    return told.empty() ? "nicht lesbar" : told;
}

}  // namespace

void NAD_Complete_Annex_Record(int number, NAD_Record* r) {
    if (!r) return;
    r->user_flag = number > 0 ? 1 : 0;
    NAD_Load_EC1_Values(number, r->name, &r->ec1);
    NAD_Set_EC1_Kind(&r->ec1, r->variant);
    NAD_Set_EC2_Variant(&r->ec2, r->variant);
    NAD_Set_EC3_Variant(&r->ec3, r->variant);
    NAD_Set_EC5_Variant(&r->ec5, r->variant);
    NAD_Set_EC6_Variant(&r->ec6, r->variant);
    NAD_Set_EC9_Variant(&r->ec9, r->variant);
}

const NAD_Refusal& NAD_Last_Refusal() { return last_refusal; }

int NAD_Load_Annex_File(int number, const char* stem, NAD_Record* r) {
    last_refusal = NAD_Refusal{};
    if (!r) return 1;
    const std::string path = NAD_Annex_File_Path(number, stem);
    std::string text, failure;
    if (const int error = path.empty() ? ENOENT : Read_Text_File(path.c_str(), text, &failure)) {
        last_refusal = {path, Missing_File_Reason(number, path, error, failure), true, {}};
        return 1;
    }
    const File_Part before(*r);
    std::vector<NAD_Missing_Block> missing;
    std::string reason = Read_Or_Refuse(text, *r, missing);
    if (reason.empty() && number <= 0) reason = Built_In_Header_Defect(stem, *r, text);
    if (!reason.empty()) {
        before.Restore(*r);
        last_refusal = {path, reason, false, {}};
        return 1;
    }
    if (!missing.empty()) last_refusal = {path, std::string(), false, missing};
    NAD_Complete_Annex_Record(number, r);
    return 0;
}

bool NAD_Set_Built_In_Annex(const char* stem, NAD_Record* r) {
    if (!r || !stem || std::string_view(stem) != NAD_Name_Germany) return false;
    r->country_type = NAD_Country_Germany;
    r->variant = 1;
    NAD_Set_Record_Name(r, NAD_Name_Germany);
    NAD_Set_File_Block_Defaults(r);
    NAD_Set_EC3_German_Values(&r->ec3);
    NAD_Set_EC2_Country_Defaults(NAD_Country_Germany, &r->ec2);
    NAD_Set_EC6_German_Values(&r->ec6);
    NAD_Set_EC9_German_Values(&r->ec9);
    for (int* variant : {&r->ec2.variant, &r->ec3.variant, &r->ec5.variant, &r->ec6.variant, &r->ec9.variant})
        *variant = r->variant;
    return true;
}

int NAD_Store_User_File(int number, const NAD_Record* record) {
    if (number <= 0) return 1;
    const std::string path = NAD_Annex_File_Path(number, nullptr);
    if (path.empty()) return 1;
    if (!record) return std::remove(path.c_str()) == 0 ? 0 : 1;
    return Write_File_Replacing(path.c_str(), [record](FILE* f) { return NAD_Write_File(f, record); });
}

int NAD_Export_Active_Annex(const char* base_name) {
    NAD_Get_Variant();  // makes sure that an annex is active and its record set
    const std::string path = std::string(base_name ? base_name : "") + "_EC2.NAD";
    return Write_File_Replacing(path.c_str(), [](FILE* f) { return NAD_Write_File(f, NAD_Active_Record()); });
}
