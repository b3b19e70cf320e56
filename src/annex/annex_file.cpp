#include "annex/annex_file.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

#include "annex/annex_io.h"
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

int NAD_Write_File(FILE* s, const NAD_Record* r) {
    if (!s || !r) return 1;
    int bad = 0;
    bad |= Print_To_Stream(s, "NAD/Version 1\n\n") < 0;
    bad |= Print_To_Stream(s, " %d ", r->country_type) < 0;
    bad |= Write_Guillemet_String(s, r->name);
    bad |= Print_To_Stream(s, " %d\n", r->variant) < 0;
    bad |= Print_To_Stream(s, "\n\n#EC0\n") < 0;
    bad |= NAD_Write_EC0(s, &r->ec0);
    bad |= Print_To_Stream(s, "\n\n#EC2\n") < 0;
    bad |= NAD_Write_EC2(s, &r->ec2);
    bad |= Print_To_Stream(s, "\n\n#EC3\n") < 0;
    bad |= NAD_Write_EC3(s, &r->ec3);
    bad |= Print_To_Stream(s, "\n\n#EC5\n") < 0;
    bad |= NAD_Write_EC5(s, &r->ec5);
    bad |= Print_To_Stream(s, "\n\n#EC6\n") < 0;
    bad |= NAD_Write_EC6(s, &r->ec6) < 0;
    bad |= Print_To_Stream(s, "\n\n#EC9\n") < 0;
    bad |= NAD_Write_EC9(s, &r->ec9) < 0;
    bad |= std::fflush(s) != 0 || std::ferror(s);
    return bad ? 1 : 0;
}

namespace {

constexpr std::string_view File_Mark = "NAD/Version";

// The blocks of an annex file, each behind its key line, in the order the writer writes them.
struct File_Block {
    const char* key;
    int (*read)(Text_Cursor& c, NAD_Record& r);   // 0 read
};

constexpr File_Block File_Blocks[] = {
    {"#EC0", [](Text_Cursor& c, NAD_Record& r) { return NAD_Read_EC0(c, &r.ec0, 1); }},
    // The EN 1992 reader counts what it read instead of failing; a field it refused is noted.
    {"#EC2", [](Text_Cursor& c, NAD_Record& r) { return (void)NAD_Read_EC2(c, &r.ec2), 0; }},
    {"#EC3", [](Text_Cursor& c, NAD_Record& r) { return NAD_Read_EC3(c, &r.ec3, 1); }},
    {"#EC5", [](Text_Cursor& c, NAD_Record& r) { return NAD_Read_EC5(c, &r.ec5, 1); }},
    {"#EC6", [](Text_Cursor& c, NAD_Record& r) { return NAD_Read_EC6(c, &r.ec6); }},
    {"#EC9", [](Text_Cursor& c, NAD_Record& r) { return NAD_Read_EC9(c, &r.ec9); }},
};

// One block behind its key line; false when the file holds the key and the block is damaged (a field
// that is not wholly a number, a block cut short), noted in the cursor.
bool Read_Block(Text_Cursor& c, const File_Block& block, NAD_Record& r) {
    if (!Find_Key_Line(block.key, c, nullptr)) return true;
    const std::size_t start = c.at;
    if (block.read(c, r) != 0 && c.refused == std::string_view::npos) Refuse_Field(c, start);
    return c.refused == std::string_view::npos;
}

}  // namespace

int NAD_Read_File(Text_Cursor& c, NAD_Record* r) {
    if (!r || !c.text.starts_with(File_Mark)) return 0;
    c.at = File_Mark.size();
    int file_version = 0;
    if (!Read_Int(c, file_version)) {
        c.refused = std::string_view::npos;
        return 0;
    }
    // The header: country type, «name», variant.
    if (!Read_Int(c, r->country_type)) return 1;
    const std::size_t name_at = c.at;
    if (Peek_Token(c).substr(0, 1) != "«"_cp) {
        Refuse_Field(c, name_at);
        return 1;
    }
    char name[Guillemet_Name_Size];
    Read_Guillemet_String(c, name);
    NAD_Set_Record_Name(r, name);
    if (!Read_Int(c, r->variant)) return 1;
    for (const File_Block& block : File_Blocks)
        if (!Read_Block(c, block, *r)) break;
    return 1;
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

// Reads the file over the record. Result: empty when the file was taken, else why it is refused.
std::string Read_Or_Refuse(const std::string& text, NAD_Record& r) {
    NAD_Clear_Refused_Value();
    Text_Cursor c(text);
    if (!NAD_Read_File(c, &r)) return "keine Datei eines nationalen Anhangs";
    if (c.refused != std::string_view::npos) {
        const std::string_view block = Block_Of(text, c.refused);
        return block.empty() ? Refusal_Text(c) : std::string(block) + ", " + Refusal_Text(c);
    }
    // The writer writes every block: a file that lacks one was cut short at its key.
    for (const File_Block& block : File_Blocks)
        if (!Find_Key_Line(block.key, c, nullptr)) return Format_Text("unvollständig, %s fehlt", block.key);
    return NAD_Refused_Value();
}

// Why the annex file at the path could not be opened (errno of the attempt).
std::string Missing_File_Reason(int number, const std::string& path, int error) {
    if (path.empty()) return number > 0 ? "DRAM nicht gesetzt" : "DATA nicht gesetzt";
    return error == ENOENT ? "Datei fehlt" : "nicht lesbar";
}

}  // namespace

const NAD_Refusal& NAD_Last_Refusal() { return last_refusal; }

int NAD_Load_Annex_File(int number, const char* stem, NAD_Record* r) {
    last_refusal = NAD_Refusal{};
    if (!r) return 0;
    const std::string path = NAD_Annex_File_Path(number, stem);
    std::string text;
    if (const int error = path.empty() ? ENOENT : Read_Text_File(path.c_str(), text)) {
        last_refusal = {path, Missing_File_Reason(number, path, error), true};
        return 0;
    }
    const File_Part before(*r);
    const std::string reason = Read_Or_Refuse(text, *r);
    if (!reason.empty()) {
        before.Restore(*r);
        last_refusal = {path, reason};
        return 0;
    }
    r->user_flag = number > 0 ? 1 : 0;
    NAD_Load_EC1_Values(number, r->name, &r->ec1);
    NAD_Set_EC1_Kind(&r->ec1, r->variant);
    NAD_Set_EC2_Variant(&r->ec2, r->variant);
    NAD_Set_EC3_Variant(&r->ec3, r->variant);
    NAD_Set_EC5_Variant(&r->ec5, r->variant);
    NAD_Set_EC6_Variant(&r->ec6, r->variant);
    NAD_Set_EC9_Variant(&r->ec9, r->variant);
    return 1;
}

int NAD_Store_User_File(int number, const NAD_Record* record) {
    if (number <= 0) return 0;
    const std::string path = NAD_Annex_File_Path(number, nullptr);
    if (path.empty()) return 0;
    if (!record) return std::remove(path.c_str()) == 0 ? 1 : 0;
    const NAD_File file = NAD_Open(path, "w");
    return file && NAD_Write_File(file.get(), record) == 0 ? 1 : 0;
}

int NAD_Export_Active_Annex(const char* base_name) {
    NAD_Get_Variant();  // makes sure that an annex is active and its record set
    const NAD_File file = NAD_Open(std::string(base_name ? base_name : "") + "_EC2.NAD", "w");
    if (!file) return 0;
    NAD_Write_File(file.get(), NAD_Active_Record());
    return 1;
}
