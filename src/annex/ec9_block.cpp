#include "annex/ec9_block.h"

#include "annex/annex_field_tables.h"
#include "annex/annex_io.h"
#include "common/text_cursor.h"
#include "text/stream_print.h"

namespace {

constexpr int Written_Version = NAD_EC9_Block_Version;

constexpr NAD_EC9_Block EC9_Defaults{
    .variant = 0, .version = 5,
    .gamma_M0 = 1.1, .gamma_M1 = 1.1, .gamma_M2 = 1.25,
    .gamma_Mp = 1.25, .gamma_Mw = 1.25, .gamma_Ms_ser = 1.1, .gamma_Ms_ult = 1.25,
    .gamma_Ma = 3.0, .gamma_Mp_ser = 1.0,
    .C = 1.2,
};

using B9 = NAD_EC9_Block;
constexpr const B9& D = EC9_Defaults;

// The factors behind version and variant in the order of the file. Version 1 ends after γMp,
// version 2 after the five further connection factors; γM1 has a place of its own in version 4
// (second) and from version 5 (last), which the other keeps.
constexpr Field_Row<B9> EC9_Fields[] = {
    NAD_Factor_Field("EN 1999 γM0", &B9::gamma_M0, D.gamma_M0),
    Kept_When_Absent(Until(NAD_Factor_Field("EN 1999 γM1", &B9::gamma_M1, D.gamma_M1, 4), 4)),
    NAD_Factor_Field("EN 1999 γM2", &B9::gamma_M2, D.gamma_M2),
    NAD_Factor_Field("EN 1999 γMp", &B9::gamma_Mp, D.gamma_Mp),
    NAD_Factor_Field("EN 1999 γMw", &B9::gamma_Mw, D.gamma_Mw, 2),
    NAD_Factor_Field("EN 1999 γMs,ser", &B9::gamma_Ms_ser, D.gamma_Ms_ser, 2),
    NAD_Factor_Field("EN 1999 γMs,ult", &B9::gamma_Ms_ult, D.gamma_Ms_ult, 2),
    NAD_Factor_Field("EN 1999 γMa", &B9::gamma_Ma, D.gamma_Ma, 2),
    NAD_Factor_Field("EN 1999 γMp,ser", &B9::gamma_Mp_ser, D.gamma_Mp_ser, 2),
    Real_Field("C", &B9::C, 3, D.C),
    Kept_When_Absent(NAD_Factor_Field("EN 1999 γM1", &B9::gamma_M1, D.gamma_M1, 5)),
    Line_End<B9>(),
};

// A block without the field of γM1 (before version 4), or cut short before it, takes γM0.
void Upgrade_Old_EC9_Block(B9& b, int version, int result) {
    if (version != 4 && (version < 5 || result != 0)) b.gamma_M1 = b.gamma_M0;
}

}  // namespace

void NAD_Set_EC9_Defaults(NAD_EC9_Block* block) {
    if (block) *block = EC9_Defaults;
}

void NAD_Set_EC9_Variant(NAD_EC9_Block* block, int variant) {
    if (block) block->variant = variant;
}

std::span<const Field_Row<NAD_EC9_Block>> NAD_EC9_Field_Table() { return EC9_Fields; }

int NAD_Write_EC9(FILE* s, const NAD_EC9_Block* b) {
    if (!s || !b) return 0;
    const bool failed = Print_To_Stream(s, " %d\n %d\n", Written_Version, b->variant) < 0 ||
                        Write_Fields<B9>(s, EC9_Fields, *b) != 0;
    return failed ? -1 : 0;
}

int NAD_Read_EC9(Text_Cursor& s, NAD_EC9_Block* b) {
    if (!b) return 1;
    *b = EC9_Defaults;
    int version = 0;
    if (!(Read_Int(s, version, 0, Written_Version) && Read_Int(s, b->variant))) return 1;
    b->version = version;
    // Version 0 of older annex editors ends the read here: every factor keeps its default.
    if (version == 0) return NAD_Read_Ended_By_Version;
    const int result = Read_Fields<B9>(s, EC9_Fields, *b, version);
    Upgrade_Old_EC9_Block(*b, version, result);
    return result;
}

void NAD_Set_EC9_German_Values(NAD_EC9_Block* block) {
    if (!block) return;
    *block = EC9_Defaults;
    block->variant = 1;
}

int NAD_Equal_EC9(const NAD_EC9_Block* a, const NAD_EC9_Block* b) {
    if (!a || !b || a->variant != b->variant) return 0;
    const double pairs[][2] = {
        {a->gamma_M0, b->gamma_M0},         {a->gamma_M1, b->gamma_M1},         {a->gamma_M2, b->gamma_M2},
        {a->gamma_Mp, b->gamma_Mp},         {a->gamma_Mw, b->gamma_Mw},         {a->gamma_Ms_ser, b->gamma_Ms_ser},
        {a->gamma_Ms_ult, b->gamma_Ms_ult}, {a->gamma_Ma, b->gamma_Ma},         {a->gamma_Mp_ser, b->gamma_Mp_ser},
        {a->C, b->C},
    };
    for (const auto& p : pairs)
        if (NAD_Differ(p[0], p[1])) return 0;
    return 1;
}

void NAD_Copy_EC9(NAD_EC9_Block* target, const NAD_EC9_Block* source) { NAD_Copy_Except_Version(target, source); }
