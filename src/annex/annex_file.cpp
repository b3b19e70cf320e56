#include "annex/annex_file.h"

#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "annex/annex_io.h"
#include "common/key_lines.h"
#include "common/number_scan.h"
#include "common/stream_print.h"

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

int NAD_Read_File(FILE* s, NAD_Record* r) {
    if (!s || !r) return 0;
    std::rewind(s);
    int file_version = 0;
    if (Scan_Stream(s, "NAD/Version %d", &file_version) != 1) return 0;
    (void)Scan_Stream(s, "%d", &r->country_type);
    char name[Guillemet_Name_Size];
    Read_Guillemet_String(s, name);
    NAD_Set_Record_Name(r, name);
    (void)Scan_Stream(s, "%d", &r->variant);
    if (Find_Key_Line("#EC0", s, nullptr)) NAD_Read_EC0(s, &r->ec0, 1);
    if (Find_Key_Line("#EC2", s, nullptr)) NAD_Read_EC2(s, &r->ec2);
    if (Find_Key_Line("#EC3", s, nullptr)) NAD_Read_EC3(s, &r->ec3, 1);
    if (Find_Key_Line("#EC5", s, nullptr)) NAD_Read_EC5(s, &r->ec5, 1);
    if (Find_Key_Line("#EC6", s, nullptr)) NAD_Read_EC6(s, &r->ec6);
    if (Find_Key_Line("#EC9", s, nullptr)) NAD_Read_EC9(s, &r->ec9);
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

// Reads the file over the record. Result: empty when the file was taken, else why it is refused.
std::string Read_Or_Refuse(FILE* file, NAD_Record& r) {
    const unsigned long refusals_before = Non_Finite_Refusals();
    NAD_Clear_Refused_Value();
    if (!NAD_Read_File(file, &r)) return "keine Datei eines nationalen Anhangs";
    if (Non_Finite_Refusals() != refusals_before) return Format_Text("Wert %s", Last_Non_Finite_Value());
    return NAD_Refused_Value();
}

// The first block key that the file lacks; null when it holds all six.
const char* First_Missing_Block(FILE* file) {
    for (const char* key : {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"})
        if (!Find_Key_Line(key, file, nullptr)) return key;
    return nullptr;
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
    errno = 0;
    const NAD_File file = NAD_Open(path, "r");
    if (!file) {
        last_refusal = {path, Missing_File_Reason(number, path, errno), true};
        return 0;
    }
    const File_Part before(*r);
    std::string reason = Read_Or_Refuse(file.get(), *r);
    const char* lacking = reason.empty() && number <= 0 ? First_Missing_Block(file.get()) : nullptr;
    if (lacking) reason = Format_Text("unvollständig, %s fehlt", lacking);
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
