/*
 * Keeps the EN 1993 block of the annex: two records with built-in defaults and German values, and
 * field tables that drive reading, writing and comparing. A read starts from the defaults, takes
 * the stored version and fills only the fields the table and that version give. Three stored
 * layouts are accepted: the current pair of sections, an older one with a variant line ahead of
 * them, and the oldest, which holds only the connection factors of EN 1993-1-8. A record whose
 * version is too low to hold the compared fields counts as equal to any other.
 */
#include "annex/ec3_block.h"

#include <cmath>

#include "annex/annex_field_tables.h"
#include "annex/annex_io.h"
#include "annex/annex_sections.h"
#include "common/text_cursor.h"
#include "text/stream_print.h"

namespace {

// Written ahead of every record, and the highest stored version that Read_Record accepts.
constexpr int Written_Version = NAD_EC3_Record_Version;

// Values that every read starts from, and that NAD_Set_EC3_Defaults and the German setup copy as a
// whole.
constexpr NAD_EC3_1_Record EC3_1_Defaults{
    .version = 5,
    .gamma_M0 = 1.0, .gamma_M1 = 1.0, .gamma_M2 = 1.25,
    .gamma_M0_acc = 1.0, .gamma_M1_acc = 1.0, .gamma_M2_acc = 1.25,
    .apply_f_to_chi_LT = 0,
    .gamma_M_fi = 1.0,
    .lambda_LT0 = 0.4, .beta = 0.75,
    .f_given = 0, .f = 1.0,
    .kc_from_table = 1, .kc = 1.0,
    .e0_elastic = {350, 300, 250, 200, 150},
    .e0_plastic = {300, 250, 200, 150, 100},
};

constexpr NAD_EC3_8_Record EC3_8_Defaults{
    .version = 5,
    .gamma_M3 = 1.25, .gamma_M4 = 1.0, .gamma_M5 = 1.0, .gamma_M6_ser = 1.0, .gamma_M7 = 1.1,
    .gamma_M3_ser = 1.1,
    .shear_lag_note = 3,
    .eta = 1.2,
    .gamma_Mf = {1.0, 1.15, 1.15, 1.35},
    .gamma_M_ser = 1.0,
    .gamma_Mu = 1.1,
};

// German annex: bow imperfections L/e0 of Table NA.1 for elastic and plastic analysis alike.
constexpr double German_e0[5] = {600, 550, 350, 250, 150};

using R1 = NAD_EC3_1_Record;
using R8 = NAD_EC3_8_Record;
// Short names, so each field row can give its default as D1.x or D8.x.
constexpr const R1& D1 = EC3_1_Defaults;
constexpr const R8& D8 = EC3_8_Defaults;

// EN 1993-1-1 and 1-2 in the order of the file, the fields each version added behind those of the
// older ones; a field that an older record lacks holds its built-in value.
constexpr Field_Row<R1> EC3_1_Fields[] = {
    NAD_Factor_Field("EN 1993 γM0", &R1::gamma_M0, D1.gamma_M0),
    NAD_Factor_Field("EN 1993 γM1", &R1::gamma_M1, D1.gamma_M1),
    NAD_Factor_Field("EN 1993 γM2", &R1::gamma_M2, D1.gamma_M2),
    NAD_Factor_Field("EN 1993 γM0 (außergewöhnlich)", &R1::gamma_M0_acc, D1.gamma_M0_acc, 1),
    NAD_Factor_Field("EN 1993 γM1 (außergewöhnlich)", &R1::gamma_M1_acc, D1.gamma_M1_acc, 1),
    NAD_Factor_Field("EN 1993 γM2 (außergewöhnlich)", &R1::gamma_M2_acc, D1.gamma_M2_acc, 1),
    Count_Field("apply_f_to_chi_LT", &R1::apply_f_to_chi_LT, 2, D1.apply_f_to_chi_LT),
    NAD_Factor_Field("EN 1993 γM,fi", &R1::gamma_M_fi, D1.gamma_M_fi, 3),
    Line_End<R1>(),
    Real_Field("lambda_LT0", &R1::lambda_LT0, 4, D1.lambda_LT0),
    Real_Field("beta", &R1::beta, 4, D1.beta),
    Count_Field("f_given", &R1::f_given, 4, D1.f_given),
    Real_Field("f", &R1::f, 4, D1.f),
    Count_Field("kc_from_table", &R1::kc_from_table, 4, D1.kc_from_table),
    Real_Field("kc", &R1::kc, 4, D1.kc),
    Line_End<R1>(),
    Real_Array_Field<&R1::e0_elastic>("e0_elastic", 5),
    Real_Array_Field<&R1::e0_plastic>("e0_plastic", 5),
    Line_End<R1>(),
};

// EN 1993-1-8, 1-5, 1-9 and 1-6; the first six rows are the connection factors of EN 1993-1-8, which
// the oldest form of the old annex file holds alone.
constexpr Field_Row<R8> EC3_8_Fields[] = {
    NAD_Factor_Field("EN 1993 γM3", &R8::gamma_M3, D8.gamma_M3),
    NAD_Factor_Field("EN 1993 γM4", &R8::gamma_M4, D8.gamma_M4),
    NAD_Factor_Field("EN 1993 γM5", &R8::gamma_M5, D8.gamma_M5),
    NAD_Factor_Field("EN 1993 γM6,ser", &R8::gamma_M6_ser, D8.gamma_M6_ser),
    NAD_Factor_Field("EN 1993 γM7", &R8::gamma_M7, D8.gamma_M7),
    NAD_Factor_Field("EN 1993 γM3,ser", &R8::gamma_M3_ser, D8.gamma_M3_ser),
    Line_End<R8>(),
    Count_Field("shear_lag_note", &R8::shear_lag_note, 2, D8.shear_lag_note),
    Real_Field("eta", &R8::eta, 2, D8.eta),
    Line_End<R8>(),
    NAD_Factor_Array_Field<&R8::gamma_Mf>("EN 1993 γMf", 3),
    Line_End<R8>(),
    NAD_Factor_Field("EN 1993 γM,ser", &R8::gamma_M_ser, D8.gamma_M_ser, 4),
    NAD_Factor_Field("EN 1993 γMu", &R8::gamma_Mu, D8.gamma_Mu, 5),
    Line_End<R8>(),
};
// Count of the leading rows of EC3_8_Fields that the oldest form holds, from gamma_M3 through
// gamma_M3_ser.
constexpr std::size_t Connection_Factor_Rows = 6;

// Reads a record of any stored version over its defaults: the version, then the values it holds;
// partial factors out of their range keep their defaults. The record takes the stored version once
// the read succeeded. Result: 0 read, 1 when a required value did not convert.
template <typename Record>
int Read_Record(Text_Cursor& s, Record* r, const Record& defaults, std::span<const Field_Row<Record>> fields) {
    // A null record fails before anything is taken from the cursor.
    if (!r) return 1;
    *r = defaults;
    // Version stays 0 until the read succeeds, so a failed read leaves version 0, which the
    // compare functions treat as matching any record.
    r->version = 0;
    int version = 0;
    // A stored version above Written_Version, or below 0, fails here with the record still at its
    // defaults.
    if (!Read_Int(s, version, 0, Written_Version)) return 1;
    // Read_Fields gets the stored version so that it can tell which rows this record holds.
    const int result = Read_Fields(s, fields, *r, version);
    if (result == 0) r->version = version;
    return result;
}

template <typename Record>
int Write_Record(FILE* s, const Record* r, std::span<const Field_Row<Record>> fields) {
    // Null stream or record writes nothing and still reports 0, as a success would.
    if (!s || !r) return 0;
    // Result 1 when the version print fails or any field fails to write.
    return Print_To_Stream(s, " %d", Written_Version) < 0 || Write_Fields(s, fields, *r) != 0 ? 1 : 0;
}

// Current form: " EC3-1 Parameter" with its record, then " EC3-8 Parameter" with its record.
int Read_Current_Form(Text_Cursor& s, NAD_EC3_Block& b) {
    // Any result other than 1 from the section search fails the whole read.
    if (NAD_Find_Section(s, " EC3-1 Parameter", "#NAD", nullptr) != 1) return 1;
    if (NAD_Read_EC3_1(s, &b.ec3_1) != 0) return 1;
    if (NAD_Find_Section(s, " EC3-8 Parameter", "#NAD", nullptr) != 1) return 1;
    return NAD_Read_EC3_8(s, &b.ec3_8);
}

}  // namespace

// A null record is ignored.
void NAD_Set_EC3_1_Defaults(NAD_EC3_1_Record* record) {
    if (record) *record = EC3_1_Defaults;
}

void NAD_Set_EC3_8_Defaults(NAD_EC3_8_Record* record) {
    if (record) *record = EC3_8_Defaults;
}

// Variant 0 goes with the defaults, and variant 1 with the German values below.
void NAD_Set_EC3_Defaults(NAD_EC3_Block* block) {
    if (!block) return;
    block->variant = 0;
    NAD_Set_EC3_1_Defaults(&block->ec3_1);
    NAD_Set_EC3_8_Defaults(&block->ec3_8);
}

// Starts from the full defaults and changes only gamma_M1, gamma_M2_acc, apply_f_to_chi_LT and
// both e0 tables.
void NAD_Set_EC3_1_German_Values(NAD_EC3_1_Record* record) {
    if (!record) return;
    *record = EC3_1_Defaults;
    record->gamma_M1 = 1.1;
    record->gamma_M2_acc = 1.15;
    record->apply_f_to_chi_LT = 1;
    // Elastic and plastic entries both get German_e0, e.g. entry 0 becomes 600 in each, against
    // defaults of 350 and 300.
    for (int k = 0; k < 5; ++k) record->e0_elastic[k] = record->e0_plastic[k] = German_e0[k];
}

// The German EN 1993-1-8 values are the defaults unchanged.
void NAD_Set_EC3_8_German_Values(NAD_EC3_8_Record* record) { NAD_Set_EC3_8_Defaults(record); }

void NAD_Set_EC3_German_Values(NAD_EC3_Block* block) {
    if (!block) return;
    block->variant = 1;
    NAD_Set_EC3_1_German_Values(&block->ec3_1);
    NAD_Set_EC3_8_German_Values(&block->ec3_8);
}

// Changes only the variant; both records keep their values.
void NAD_Set_EC3_Variant(NAD_EC3_Block* block, int variant) {
    if (block) block->variant = variant;
}

// The span views a static table, so it stays valid for the whole run.
std::span<const Field_Row<NAD_EC3_1_Record>> NAD_EC3_1_Field_Table() { return EC3_1_Fields; }

std::span<const Field_Row<NAD_EC3_8_Record>> NAD_EC3_8_Field_Table() { return EC3_8_Fields; }

int NAD_Write_EC3_1(FILE* s, const NAD_EC3_1_Record* r) { return Write_Record<R1>(s, r, EC3_1_Fields); }

int NAD_Write_EC3_8(FILE* s, const NAD_EC3_8_Record* r) { return Write_Record<R8>(s, r, EC3_8_Fields); }

// Failures are ORed so every header and record is still written after an earlier failure; the
// result is 1 if any step failed.
int NAD_Write_EC3(FILE* s, const NAD_EC3_Block* b) {
    if (!s || !b) return 0;
    int bad = 0;
    bad |= Print_To_Stream(s, " EC3-1 Parameter\n") < 0;
    bad |= NAD_Write_EC3_1(s, &b->ec3_1);
    bad |= Print_To_Stream(s, " EC3-8 Parameter\n") < 0;
    bad |= NAD_Write_EC3_8(s, &b->ec3_8);
    return bad;
}

int NAD_Read_EC3_1(Text_Cursor& s, NAD_EC3_1_Record* r) { return Read_Record<R1>(s, r, D1, EC3_1_Fields); }

int NAD_Read_EC3_8(Text_Cursor& s, NAD_EC3_8_Record* r) { return Read_Record<R8>(s, r, D8, EC3_8_Fields); }

// Versions are zeroed after the defaults, so whichever form is found, a record that is not read to
// the end keeps version 0.
int NAD_Read_EC3(Text_Cursor& s, NAD_EC3_Block* b, int current_form) {
    if (!b) return 1;
    NAD_Set_EC3_Defaults(b);
    b->ec3_1.version = 0;
    b->ec3_8.version = 0;
    // With current_form set, only the current layout is tried and the older headers are not
    // searched.
    if (current_form) return Read_Current_Form(s, *b);

    // Old form with its own variant line, then the two records as in the current form.
    if (NAD_Find_Section(s, " EC3 Parameter", "#NAD", nullptr) == 1) {
        // The variant is taken without a range check, unlike a record's version.
        if (!Read_Int(s, b->variant)) return 1;
        return Read_Current_Form(s, *b);
    }
    // Oldest form: the variant, an EC3_1 record and the six connection factors of EN 1993-1-8.
    if (NAD_Find_Section(s, " EC3-8 Parameter", "#NAD", nullptr) == 1) {
        // The section header of this form is " EC3-8 Parameter", so it is tried only after " EC3
        // Parameter" was not found.
        if (!Read_Int(s, b->variant)) return 1;
        if (NAD_Read_EC3_1(s, &b->ec3_1) != 0) return 1;
        // Read_Fields is called directly with version 0, so ec3_8 keeps version 0 and its rows
        // from shear_lag_note on keep their defaults.
        return Read_Fields(s, std::span(EC3_8_Fields).first(Connection_Factor_Rows), b->ec3_8, 0);
    }
    // None of the known headers was found.
    return 1;
}

int NAD_Compare_EC3_1(const NAD_EC3_1_Record* a, const NAD_EC3_1_Record* b) {
    if (!a || !b) return 1;
    // Either version below 2 makes the records equal; e.g. version 1 against version 5 returns 0
    // even if gamma_M0 differs.
    if (a->version < 2 || b->version < 2) return 0;
    // Integer switches must match exactly; the real values go through NAD_Differ.
    if (a->apply_f_to_chi_LT != b->apply_f_to_chi_LT || a->f_given != b->f_given ||
        a->kc_from_table != b->kc_from_table)
        return 1;
    const double pairs[][2] = {
        {a->gamma_M0, b->gamma_M0},         {a->gamma_M1, b->gamma_M1},
        {a->gamma_M2, b->gamma_M2},         {a->gamma_M0_acc, b->gamma_M0_acc},
        {a->gamma_M1_acc, b->gamma_M1_acc}, {a->gamma_M2_acc, b->gamma_M2_acc},
        {a->gamma_M_fi, b->gamma_M_fi},     {a->lambda_LT0, b->lambda_LT0},
        {a->beta, b->beta},                 {a->f, b->f},
        {a->kc, b->kc},
    };
    for (const auto& p : pairs)
        if (NAD_Differ(p[0], p[1])) return 1;
    // Both bow-imperfection tables are compared entry by entry over all five entries.
    for (int k = 0; k < 5; ++k)
        if (NAD_Differ(a->e0_elastic[k], b->e0_elastic[k]) || NAD_Differ(a->e0_plastic[k], b->e0_plastic[k])) return 1;
    return 0;
}

int NAD_Compare_EC3_8(const NAD_EC3_8_Record* a, const NAD_EC3_8_Record* b) {
    if (!a || !b) return 1;
    // Here a version of at least 1 on both sides is enough for the values to be compared.
    if (a->version < 1 || b->version < 1) return 0;
    if (a->shear_lag_note != b->shear_lag_note) return 1;
    const double pairs[][2] = {
        {a->gamma_M3, b->gamma_M3}, {a->gamma_M4, b->gamma_M4},         {a->gamma_M5, b->gamma_M5},
        {a->gamma_M6_ser, b->gamma_M6_ser}, {a->gamma_M7, b->gamma_M7}, {a->gamma_M3_ser, b->gamma_M3_ser},
        {a->eta, b->eta},           {a->gamma_M_ser, b->gamma_M_ser},   {a->gamma_Mu, b->gamma_Mu},
    };
    for (const auto& p : pairs)
        if (NAD_Differ(p[0], p[1])) return 1;
    // All four gamma_Mf entries are compared.
    for (int k = 0; k < 4; ++k)
        if (NAD_Differ(a->gamma_Mf[k], b->gamma_Mf[k])) return 1;
    return 0;
}

int NAD_Compare_EC3(const NAD_EC3_Block* a, const NAD_EC3_Block* b) {
    if (!a || !b) return 1;
    // Different variants differ, whatever the records hold.
    if (a->variant != b->variant) return 1;
    return NAD_Compare_EC3_1(&a->ec3_1, &b->ec3_1) || NAD_Compare_EC3_8(&a->ec3_8, &b->ec3_8) ? 1 : 0;
}

void NAD_Copy_EC3_1(NAD_EC3_1_Record* target, const NAD_EC3_1_Record* source) { NAD_Copy_Except_Version(target, source); }

void NAD_Copy_EC3_8(NAD_EC3_8_Record* target, const NAD_EC3_8_Record* source) { NAD_Copy_Except_Version(target, source); }

// Only the two records are copied; target->variant keeps its own value.
void NAD_Copy_EC3(NAD_EC3_Block* target, const NAD_EC3_Block* source) {
    if (!target || !source) return;
    NAD_Copy_EC3_1(&target->ec3_1, &source->ec3_1);
    NAD_Copy_EC3_8(&target->ec3_8, &source->ec3_8);
}
