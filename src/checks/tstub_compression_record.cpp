// The T-stub in compression record: initialisation, copy, check preparation and file block.
#include "checks/tstub_compression.h"

#include <cstdio>

#include "checks/record_field_tables.h"
#include "common/text_cursor.h"
#include "frame/code_edition.h"
#include "frame/concrete_grade.h"
#include "text/stream_print.h"

namespace {

// Concrete of a block written before the concrete had a class: the stored strength is kept as the
// concrete's own f_ck, so that no stored value is replaced by the default class.
void Keep_Stored_Strength(T_Stub_Compression& T) {
    T.concrete.own_values = 1;
    T.concrete.f_y = T.concrete.band[0].f_y = T.f_ck;
    Apply_Concrete_Grade(&T.concrete);
}

}  // namespace

void Init_T_Stub_Compression(T_Stub_Compression* tstub) {
    if (!tstub) return;
    T_Stub_Compression& T = *tstub;
    T = T_Stub_Compression{};
    Init_Plate(&T.plate);
    T.beta_j = 2.0 / 3.0;
    T.spread_ratio = 0.0;
    Init_Plate_Material(&T.concrete);
    Set_Default_Concrete_Grade(&T.concrete);
    T.f_ck = T.concrete.f_y;
}

void Copy_T_Stub_Compression(const T_Stub_Compression* source, T_Stub_Compression* target) {
    if (!target) return;
    if (!source) {
        Init_T_Stub_Compression(target);
        return;
    }
    // The whole record, so that every input field travels; then what belongs to a run starts as in
    // a new record: the context, the effective area, the error word and the results.
    *target = *source;
    target->context = Check_Context{};
    target->l_eff = target->b_eff = 0.0;
    target->Check_Error_Flags = 0;
    target->F_c_Rd = target->c_max = target->U_max = 0.0;
}

void Prepare_T_Stub_Compression_Check(T_Stub_Compression* tstub, const Check_Context& context) {
    if (!tstub) return;
    T_Stub_Compression& T = *tstub;
    T.context = context;
    if (Is_T_Stub_Flange(T)) {
        T.l_eff = T.plate.b;
        T.b_eff = T.c1 + T.t_s + T.c2;
    } else {
        T.l_eff = T.b_eff = 0.0;
    }
}

namespace {

using TC = T_Stub_Compression;

int Read_Plate_Block(Text_Cursor& c, TC& T, int) { return Read_Plate(c, &T.plate); }
int Write_Plate_Block(FILE* stream, const TC& T) { return Write_Plate(stream, &T.plate); }

// The concrete or grout: a class of the window's list; its strength travels in the first band's f_y.
int Read_Concrete_Block(Text_Cursor& c, TC& T, int) {
    if (Read_Plate_Material(c, &T.concrete, Concrete_Grade_Count)) return 1;
    // The material reader derives the record as a steel grade; the class values are derived again.
    T.concrete.f_y = T.concrete.band[0].f_y;
    Apply_Concrete_Grade(&T.concrete);
    return 0;
}

int Write_Concrete_Block(FILE* stream, const TC& T) {
    Plate_Material concrete = T.concrete;
    concrete.band[0].f_y = concrete.f_y;
    return Write_Plate_Material(stream, &concrete);
}

constexpr Field_Row<TC> T_Stub_Compression_Block_Fields[] = {
    Custom_Field<TC>("plate", Read_Plate_Block, Write_Plate_Block),
    Real_Field("beta_j", &TC::beta_j),
    Real_Field("spread_ratio", &TC::spread_ratio),
    Real_Field("f_ck", &TC::f_ck),
    Real_Field("F_c_Ed", &TC::F_c_Ed),
    Real_Field("c1", &TC::c1),
    Real_Field("c2", &TC::c2),
    Real_Field("t_s", &TC::t_s),
    Real_Field("b_s", &TC::b_s, 1),
    Line_End<TC>(),
    Custom_Field<TC>("concrete", Read_Concrete_Block, Write_Concrete_Block, 2),
};

// What older blocks left to be derived from the fields they hold.
void Upgrade_Old_T_Stub_Compression_Block(TC& T, int version) {
    if (version < 1) {
        // The column plate was as wide as the base plate, and the base plate as long as the spread.
        T.b_s = T.plate.b;
        T.plate.l = T.t_s + T.c1 + T.c2;
    }
    if (version < 2) Keep_Stored_Strength(T);
}

}  // namespace

std::span<const Field_Row<T_Stub_Compression>> T_Stub_Compression_Block_Field_Table() {
    return T_Stub_Compression_Block_Fields;
}

int Write_T_Stub_Compression(FILE* stream, const T_Stub_Compression* tstub) {
    if (!stream || !tstub) return 1;
    if (Print_To_Stream(stream, " %d\n", T_Stub_Compression_Block_Version) < 0) return 1;
    return Write_Fields<T_Stub_Compression>(stream, T_Stub_Compression_Block_Fields, *tstub);
}

int Read_T_Stub_Compression(Text_Cursor& c, T_Stub_Compression* tstub) {
    if (!tstub) return 1;
    int version = 0;
    if (!Read_Block_Version(c, version, T_Stub_Compression_Block_Version) ||
        Read_Fields<T_Stub_Compression>(c, T_Stub_Compression_Block_Fields, *tstub, version))
        return 1;
    Upgrade_Old_T_Stub_Compression_Block(*tstub, version);
    return 0;
}
