// The T-stub in tension record: initialisation, defaults, copy, check preparation and file block.
#include <cstdio>

#include "checks/record_field_tables.h"
#include "checks/tstub_tension.h"
#include "common/text_cursor.h"
#include "frame/code_edition.h"
#include "text/stream_print.h"

namespace {

constexpr double Backing_Plate_Min = 0.1;   // mm; a thinner backing plate of an old block is none

// The settings of a new record for the fields up to sum_l_eff_2.
void Reset_Parameters(T_Stub_Tension& T) {
    T.bolts_per_row = 0;
    T.row_count = 1;
    T.single_row = T.inner_row = T.row_next_to_stiffener = T.row_at_free_edge = T.extension_stiffener = 0;
    T.e = T.p = T.m = T.m_2 = T.e_1 = T.m_1 = T.w_extension = T.b_p = T.w = T.b_st = T.a_st = 0.0;
    T.four_bolt_method = Four_Bolt_Handbook;
    T.lengths_given = 0;
    T.edge_check_mode = Edge_Check_Enforced;
    T.sum_l_eff_1 = T.sum_l_eff_2 = 0.0;
}

// Bolts per row: 2 or 4, or 0 in a record whose count was never set.
int Read_Bolts_Per_Row(Text_Cursor& c, T_Stub_Tension& T, int) {
    const std::size_t at = c.at;
    if (!Read_Int(c, T.bolts_per_row, 0, 4)) return 1;
    return T.bolts_per_row % 2 == 0 ? 0 : (Refuse_Field(c, at) ? 0 : 1);
}

int Write_Bolts_Per_Row(FILE* stream, const T_Stub_Tension& T) {
    return Print_To_Stream(stream, " %d", T.bolts_per_row) < 0 ? 1 : 0;
}

// The row forces beyond row 1 that a block of this row count holds.
int Further_Rows(int row_count) { return row_count > T_Stub_Max_Rows ? T_Stub_Max_Rows - 1 : row_count - 1; }

// A row count of 0 (none entered) reads as 1; the record holds 20 row forces and the form never
// writes more. A larger count is written as 20, so that the block stays readable.
int Read_Row_Count(Text_Cursor& c, T_Stub_Tension& T, int) {
    if (!Read_Int(c, T.row_count, 0, T_Stub_Max_Rows)) return 1;
    if (T.row_count < 1) T.row_count = 1;
    return 0;
}

int Write_Row_Count(FILE* stream, const T_Stub_Tension& T) {
    const int rows = T.row_count > T_Stub_Max_Rows ? T_Stub_Max_Rows : T.row_count;
    return Print_To_Stream(stream, " %d", rows) < 0 ? 1 : 0;
}

using TS = T_Stub_Tension;

// The parameter sub-block, with a version of its own: the lengths and the bolt pattern. A block
// older than a field gives it the value of Reset_Parameters.
constexpr Field_Row<TS> T_Stub_Parameter_Fields[] = {
    Switch_Field("lengths_given", &TS::lengths_given),
    Switch_Field("inner_row", &TS::inner_row),
    Switch_Field("row_next_to_stiffener", &TS::row_next_to_stiffener),
    Line_End<TS>(),
    Real_Field("sum_l_eff_1", &TS::sum_l_eff_1),
    Real_Field("sum_l_eff_2", &TS::sum_l_eff_2),
    Real_Field("e", &TS::e),
    Real_Field("e_1", &TS::e_1),
    Custom_Field<TS>("row_count", Read_Row_Count, Write_Row_Count),
    Real_Field("p", &TS::p),
    Real_Field("m", &TS::m),
    Real_Field("b_p", &TS::b_p),
    Real_Field("m_2", &TS::m_2),
    Real_Field("m_1", &TS::m_1),
    Line_End<TS>(),
    Switch_Field("single_row", &TS::single_row, 1),
    Custom_Field<TS>("bolts_per_row", Read_Bolts_Per_Row, Write_Bolts_Per_Row, 2),
    Real_Field("w", &TS::w, 2),
    Real_Field("b_st", &TS::b_st, 2),
    Real_Field("a_st", &TS::a_st, 2),
    Int_Field("four_bolt_method", &TS::four_bolt_method, Four_Bolt_Research_Report, Four_Bolt_Handbook, 3,
              Four_Bolt_Handbook),
    Real_Field("w_extension", &TS::w_extension, 4),
    Switch_Field("extension_stiffener", &TS::extension_stiffener, 5),
    Switch_Field("row_at_free_edge", &TS::row_at_free_edge, 6),
    Line_End<TS>(),
};

int Read_Parameter_Block(Text_Cursor& c, TS& T, int) {
    Reset_Parameters(T);
    int v = 0;
    if (!Read_Block_Version(c, v, T_Stub_Parameter_Version)) return 1;
    return Read_Fields<TS>(c, T_Stub_Parameter_Fields, T, v);
}

int Write_Parameter_Block(FILE* stream, const TS& T) {
    if (Print_To_Stream(stream, " %d\n", T_Stub_Parameter_Version) < 0) return 1;
    return Write_Fields<TS>(stream, T_Stub_Parameter_Fields, T);
}

int Read_Flange_Block(Text_Cursor& c, TS& T, int) { return Read_Plate(c, &T.flange); }
int Write_Flange_Block(FILE* stream, const TS& T) { return Write_Plate(stream, &T.flange); }
int Read_Web_Block(Text_Cursor& c, TS& T, int) { return Read_Plate(c, &T.web); }
int Write_Web_Block(FILE* stream, const TS& T) { return Write_Plate(stream, &T.web); }
int Read_Fastener_Block(Text_Cursor& c, TS& T, int) { return Read_Fastener(c, &T.fastener); }
int Write_Fastener_Block(FILE* stream, const TS& T) { return Write_Fastener(stream, &T.fastener); }

// The backing plate's thickness travels as the thickness of an otherwise empty plate.
int Read_Backing_Block(Text_Cursor& c, TS& T, int) {
    Plate backing;
    Init_Plate(&backing);
    if (Read_Plate(c, &backing)) return 1;
    T.t_bp = backing.t;
    return 0;
}

int Write_Backing_Block(FILE* stream, const TS& T) {
    Plate backing;
    Init_Plate(&backing);
    backing.t = T.t_bp;
    return Write_Plate(stream, &backing);
}

// The force of row 1, then those of the further rows; blocks of version 0 hold row 1's only.
int Read_Row_Forces(Text_Cursor& c, TS& T, int version) {
    if (!Read_Real(c, T.F_t_Ed[0])) return 1;
    if (version >= 1)
        for (int row = 1; row <= Further_Rows(T.row_count); ++row)
            if (!Read_Real(c, T.F_t_Ed[row])) return 1;
    return 0;
}

int Write_Row_Forces(FILE* stream, const TS& T) {
    if (Print_To_Stream(stream, " %lf", T.F_t_Ed[0]) < 0) return 1;
    for (int row = 1; row <= Further_Rows(T.row_count); ++row)
        if (Print_To_Stream(stream, " %lf", T.F_t_Ed[row]) < 0) return 1;
    return 0;
}

// The block in the order of the file: the parameters, the flange, the backing plate, the bolt, the
// location and the row forces, then the fields of later versions.
constexpr Field_Row<TS> T_Stub_Tension_Block_Fields[] = {
    Custom_Field<TS>("parameters", Read_Parameter_Block, Write_Parameter_Block),
    Custom_Field<TS>("flange", Read_Flange_Block, Write_Flange_Block),
    Custom_Field<TS>("t_bp", Read_Backing_Block, Write_Backing_Block),
    Custom_Field<TS>("fastener", Read_Fastener_Block, Write_Fastener_Block),
    Int_Field("location", &TS::location, T_Stub_Column_Flange, T_Stub_Extension),
    Switch_Field("procedure", &TS::procedure),
    Custom_Field<TS>("F_t_Ed", Read_Row_Forces, Write_Row_Forces),
    Line_End<TS>(),
    Switch_Field("backing_plate", &TS::backing_plate, 3),
    Real_Field("t_2", &TS::t_2, 4),
    Line_End<TS>(),
    Custom_Field<TS>("web", Read_Web_Block, Write_Web_Block, 5),
    Kept_When_Absent(Real_Field("t_w", &TS::t_w, 5)),
    Switch_Field("ih2_connection", &TS::ih2_connection, 5),
    Kept_When_Absent(Switch_Field("skip_weld_check", &TS::skip_weld_check, 6)),
    Kept_When_Absent(Switch_Field("l_stub", &TS::l_stub, 7)),
    Kept_When_Absent(Switch_Field("one_bolt_in_extension", &TS::one_bolt_in_extension, 8)),
    Line_End<TS>(),
};

// What older blocks left to be derived from the fields they hold.
void Upgrade_Old_T_Stub_Tension_Block(TS& T, int version) {
    if (version <= 1) {
        // The flange length stood in the width field.
        T.flange.l = T.flange.b;
        T.flange.b = 0.0;
    }
    if (version < 3) T.backing_plate = T.t_bp > Backing_Plate_Min ? 1 : 0;
    if (version < 5) {
        Init_Plate(&T.web);
        T.web.l = T.b_st;
    }
}

}  // namespace

void Init_T_Stub_Tension_Parameters(T_Stub_Tension* tstub) {
    if (tstub) Reset_Parameters(*tstub);
}

void Init_T_Stub_Tension(T_Stub_Tension* tstub) {
    if (!tstub) return;
    T_Stub_Tension& T = *tstub;
    Reset_Parameters(T);
    Init_Plate(&T.flange);
    Init_Plate(&T.web);
    T.backing_plate = 0;
    T.t_bp = 0.0;
    Init_Fastener(&T.fastener);
    T.location = T.procedure = 0;
    T.t_2 = T.t_w = 0.0;
    T.ih2_connection = T.skip_weld_check = T.l_stub = T.one_bolt_in_extension = 0;
    T.F_t_Ed.fill(0.0);
    T.check_context = Check_Context{};
    T.e_min = T.m_check = 0.0;
    T.k2_full = 0;
    T.fillet_by_shear = 1;
    T.weld_argument = 0.0;
    T.four_bolts_replaced = 0;
    T.end_plate_taken_for = 0;
    T.left_out = 0;
    T.row_lengths = {};
}

void Default_T_Stub_Tension(T_Stub_Tension* tstub, int edition) {
    if (!tstub) return;
    T_Stub_Tension& T = *tstub;
    Init_T_Stub_Tension(&T);
    T.single_row = 1;
    T.inner_row = 0;
    T.e = 50.0;
    T.e_1 = 60.0;
    T.m = 30.0;
    T.m_1 = 25.0;
    T.flange.t = 20.0;
    T.flange.l = 140.0;
    Default_Fastener(&T.fastener, edition);
}

void Copy_T_Stub_Tension(const T_Stub_Tension* source, T_Stub_Tension* target) {
    if (!target) return;
    if (!source) {
        Init_T_Stub_Tension(target);
        return;
    }
    // The whole record, so that every input and run field travels (the context and the run fields
    // too); the target keeps the results of its own last run, Check_Error_Flags to U_max.
    T_Stub_Tension copy = *source;
    copy.Check_Error_Flags = target->Check_Error_Flags;
    copy.F_T_Rd = target->F_T_Rd;
    copy.l_eff_used = target->l_eff_used;
    copy.psi_F = target->psi_F;
    copy.F_T_w_Rd = target->F_T_w_Rd;
    copy.U_max = target->U_max;
    *target = copy;
}

void Keep_Given_T_Stub_Inputs(const T_Stub_Tension& given, T_Stub_Tension* tstub) {
    if (!tstub) return;
    tstub->location = given.location;
    if (given.bolts_per_row == 4) tstub->bolts_per_row = 4;
}

int T_Stub_Model_Location(const T_Stub_Tension& T) {
    if (!T.lengths_given) return T.location;
    return T.bolts_per_row == 4 ? T_Stub_End_Plate : T_Stub_Column_Flange;
}

bool T_Stub_Model_Takes_Four(const T_Stub_Tension& T) {
    return T.lengths_given || T.location != T_Stub_Column_Flange;
}

void Prepare_T_Stub_Tension_Check(T_Stub_Tension* tstub, const Check_Context& context) {
    if (!tstub) return;
    T_Stub_Tension& T = *tstub;
    T.check_context = context;
    // The bolt as the run takes it, derived before anything measures against its washer (the
    // effective lengths stand before the input check in the report), whatever the file holds.
    Take_T_Stub_Bolt(T.fastener);
    Derive_Fastener_Data(&T.fastener, nullptr, 0, context.edition);
    T.k2_full = 0;
    T.fillet_by_shear = 1;
    T.weld_argument = 0.0;
    T.four_bolts_replaced = 0;
    T.end_plate_taken_for = 0;
    if (T.lengths_given && T.bolts_per_row == 4 && T.location != T_Stub_End_Plate) {
        T.end_plate_taken_for = T.location + 1;
        T.location = T_Stub_End_Plate;
    }
    if (T.location == T_Stub_Column_Flange && !T.lengths_given && T.bolts_per_row == 4) {
        T.bolts_per_row = 2;
        T.four_bolts_replaced = 1;
    }
}

void Take_T_Stub_Bolt(Fastener& f) {
    f.type = Fastener_Bolt;
    f.hole_type = Hole_Normal;
    f.countersunk = 0;
}

bool Is_L_Stub(const T_Stub_Tension& T) {
    return T.l_stub && (T.lengths_given || T.location == T_Stub_Extension);
}

bool T_Stub_Prying_By_Elongation(const T_Stub_Tension& T) { return T.bolts_per_row != 4 && !T.fastener.preloaded; }

int T_Stub_Distance_Location(const T_Stub_Tension& T) {
    const bool stiffened_extension = T.location == T_Stub_Extension && T.extension_stiffener &&
                                     T.bolts_per_row != 4 && Edition_2025(T.check_context.edition);
    return stiffened_extension ? T_Stub_End_Plate : T.location;
}

std::span<const Field_Row<T_Stub_Tension>> T_Stub_Parameter_Field_Table() { return T_Stub_Parameter_Fields; }
std::span<const Field_Row<T_Stub_Tension>> T_Stub_Tension_Block_Field_Table() { return T_Stub_Tension_Block_Fields; }

int Write_T_Stub_Tension(FILE* stream, const T_Stub_Tension* tstub) {
    if (!stream || !tstub) return 1;
    if (Print_To_Stream(stream, " %d\n", T_Stub_Tension_Block_Version) < 0) return 1;
    return Write_Fields<T_Stub_Tension>(stream, T_Stub_Tension_Block_Fields, *tstub);
}

int Read_T_Stub_Tension(Text_Cursor& c, T_Stub_Tension* tstub, int edition) {
    if (!tstub) return 1;
    T_Stub_Tension& T = *tstub;
    int version = 0;
    if (!Read_Block_Version(c, version, T_Stub_Tension_Block_Version)) return 1;
    if (Read_Fields<T_Stub_Tension>(c, T_Stub_Tension_Block_Fields, T, version)) return 1;
    Upgrade_Old_T_Stub_Tension_Block(T, version);
    // The stored switch is kept in the file for its layout but never suppresses the web-weld check
    // of a saved position: a read record checks its weld as a new one does.
    T.skip_weld_check = 0;
    if (Edition_2025(edition)) T.one_bolt_in_extension = 0;
    return 0;
}
