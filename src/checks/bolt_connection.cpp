// The bolted connection record: initialisation, check preparation, copy and file block.
#include "checks/bolt_connection.h"

#include <climits>
#include <cstdio>

#include "checks/bolt_resistances.h"
#include "common/run_state.h"
#include "common/text_cursor.h"
#include "frame/code_edition.h"
#include "frame/concrete_grade.h"
#include "platform/host/host_library.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr int Block_Version = 7;
constexpr double Packing_Min_Thickness = 0.1;   // mm; a thinner packing of an old block is none

// Version 0 stored the thickness of both outer plates of a double-shear connection (and of both
// eye bars 2 of a pin) as t2; the connection section has plates of t2/2.
void Halve_Old_Plate_2(Bolt_Connection& C, int show_notices) {
    const bool pin = C.fastener.type == Fastener_Pin;
    if (!pin && C.shear_planes != 2) return;
    C.plate_2.t *= 0.5;
    if (!show_notices || Refresh_Mode) return;
    if (pin)
        PrintMessage("%s", "*** Bolzenverbindung ***\nÄnderung in der Eingabe der Dicke von Blech 2:\n"
                           "Die Blechdicke im Anschlussschnitt ist maßgebend,\nd.h. das bisherige t2 wird halbiert"_cp);
    else
        PrintMessage("%s", "*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***\n"
                           "Änderung in der Eingabe der Dicke von Blech 2:\n"
                           "Im Anschlussschnitt sind zwei Bleche der Dicke t2,\nd.h. das bisherige t2 wird halbiert"_cp);
}

// Tension category: none, D or E.
bool Read_Tension_Category(Text_Cursor& c, Bolt_Connection& C) {
    const std::size_t at = c.at;
    if (!Read_Int(c, C.Tension_Category, Tension_Category_None, Tension_Category_E)) return false;
    if (C.Tension_Category == Tension_Category_None || C.Tension_Category >= Tension_Category_D) return true;
    return Refuse_Field(c, at);
}

// The option word: any of its known bits.
bool Read_Options(Text_Cursor& c, int& options) {
    constexpr int Known = Bolt_Option_Thread_In_Shear_Plane | Bolt_Option_Single_Lap_One_Row |
                          Bolt_Option_Symmetric_Group | Bolt_Option_Plate_2_Unverified | Bolt_Option_Plate_1_Unverified |
                          Bolt_Option_No_Pin_Shear | Bolt_Option_No_Pin_Bearing | Bolt_Option_No_Pin_Bending |
                          Bolt_Option_Pin_As_Bolt;
    const std::size_t at = c.at;
    if (!Read_Int(c, options, 0, Known)) return false;
    return (options & ~Known) == 0 ? true : Refuse_Field(c, at);
}

}  // namespace

void Init_Bolt_Connection(Bolt_Connection* connection) {
    if (!connection) return;
    Bolt_Connection& C = *connection;
    C = Bolt_Connection{};
    Init_Fastener(&C.fastener);
    Init_Plate(&C.plate_1);
    Init_Plate(&C.plate_2);
    C.Shear_Category = Shear_Category_A;
    C.Tension_Category = Tension_Category_D;
    C.shear_planes = 1;
    C.punching_check = C.shear_check = C.bearing_check = 1;
    C.slip_check = C.net_section_check = C.tension_check = 1;
    C.alpha_M = 1.0;
}

void Prepare_Bolt_Check(Bolt_Connection* connection, int uniform_steel, int verification,
                        const Safety_Factors* factors) {
    if (!connection) return;
    Check_Context& context = connection->context;
    context = Check_Context{};
    context.uniform_steel = uniform_steel;
    context.verification = verification;
    context.summary = 1;
    context.factors = factors;
    context.spare = 0;
}

void Copy_Bolt_Connection(const Bolt_Connection* source, Bolt_Connection* target) {
    if (!target) return;
    if (!source) {
        Init_Bolt_Connection(target);
        return;
    }
    // The whole record, so that every input field travels; then what belongs to a run starts as in
    // a new record: the context (its factors point into the source's connection record), the error
    // word, the results and U_max.
    *target = *source;
    target->context = Check_Context{};
    target->Check_Error_Flags = 0;
    target->results = Bolt_Results{};
    target->U_max = 0.0;
}

int Write_Bolt_Connection(FILE* file, const Bolt_Connection* connection) {
    if (!file || !connection) return 1;
    const Bolt_Connection& C = *connection;
    // The concrete's f_ck travels in the characteristic strength of its first band.
    Plate plate_2 = C.plate_2;
    if (C.fastener.type == Fastener_Anchor_Bolt) plate_2.material.band[0].f_y = plate_2.material.f_y;
    // The packing (or grout) thickness travels as the thickness of an otherwise empty plate.
    Plate packing;
    Init_Plate(&packing);
    packing.t = C.t_p;
    const bool failed =
        Print_To_Stream(file, " %d\n", Block_Version) < 0 || Write_Fastener(file, &C.fastener) != 0 ||
        Write_Plate(file, &C.plate_1) != 0 || Write_Plate(file, &plate_2) != 0 || Write_Plate(file, &packing) != 0 ||
        Print_To_Stream(file, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf %lf\n", C.Shear_Category,
                        C.Tension_Category, C.F_v_Ed, C.F_v_Ed_ser, C.Sum_F_v_Ed, C.F_t_Ed, C.F_t_Ed_ser, C.V_eff_Ed,
                        C.options, C.e_11, C.e_21, C.p_1, C.p_2) < 0 ||
        // The 14th value has no field; it is always 0.
        Print_To_Stream(file, " %d %lf %d %d %d %lf %lf %d %d %lf %lf %lf %d %d\n", 0, C.A_net, C.shear_planes,
                        C.slip_class, C.block_tearing_check, C.A_nt, C.A_nv, C.angle_check, C.n, C.N_Ed, C.A_net_L,
                        C.delta_t, C.pin_geometry, C.punching_check) < 0 ||
        Print_To_Stream(file, " %d", C.spacing_off) < 0 ||
        Print_To_Stream(file, " %d %d %d %d %d %d", C.shear_check, C.bearing_check, C.slip_check,
                        C.net_section_check, C.tension_check, C.packing) < 0 ||
        Print_To_Stream(file, " %lf %lf", C.e_12, C.L_j) < 0 ||
        Print_To_Stream(file, " %lf %d %lf %lf", C.e_22, C.bearing_deformation, C.A_gv, C.alpha_M) < 0 ||
        Print_To_Stream(file, "\n") < 0;
    return failed ? 1 : 0;
}

int Read_Bolt_Connection(Text_Cursor& c, Bolt_Connection* connection, int show_notices) {
    if (!connection) return 1;
    Bolt_Connection& C = *connection;
    int version = 0;
    if (!Read_Block_Version(c, version, Block_Version)) return 1;
    Init_Bolt_Connection(&C);
    if (Read_Fastener(c, &C.fastener) || Read_Plate(c, &C.plate_1)) return 1;
    // Plate 2 of an anchor bolt is the concrete, its grade a class of the window's list.
    const bool anchor = C.fastener.type == Fastener_Anchor_Bolt;
    if (Read_Plate(c, &C.plate_2, anchor ? Concrete_Grade_Count : Steel_Grade_Count)) return 1;
    if (anchor) {
        // The material reader derives a steel grade; the concrete takes its stored f_ck back and is
        // derived again as concrete.
        C.plate_2.material.f_y = C.plate_2.material.band[0].f_y;
        Apply_Concrete_Grade(&C.plate_2.material);
    }
    Plate packing;
    Init_Plate(&packing);
    if (Read_Plate(c, &packing)) return 1;
    C.t_p = packing.t;

    // The 27 values of every version; the 14th has no field (written as 0, any int is dropped).
    int unused = 0;
    if (!(Read_Int(c, C.Shear_Category, Shear_Category_None, Shear_Category_C) && Read_Tension_Category(c, C) &&
          Read_Real(c, C.F_v_Ed) && Read_Real(c, C.F_v_Ed_ser) && Read_Real(c, C.Sum_F_v_Ed) &&
          Read_Real(c, C.F_t_Ed) && Read_Real(c, C.F_t_Ed_ser) && Read_Real(c, C.V_eff_Ed) &&
          Read_Options(c, C.options) && Read_Real(c, C.e_11) && Read_Real(c, C.e_21) && Read_Real(c, C.p_1) &&
          Read_Real(c, C.p_2) && Read_Int(c, unused) && Read_Real(c, C.A_net) &&
          Read_Int(c, C.shear_planes, 1, 2) && Read_Int(c, C.slip_class, 0, Slip_Class_Count - 1) &&
          Read_Switch(c, C.block_tearing_check) && Read_Real(c, C.A_nt) && Read_Real(c, C.A_nv) &&
          Read_Switch(c, C.angle_check) && Read_Int(c, C.n, 0, INT_MAX) && Read_Real(c, C.N_Ed) &&
          Read_Real(c, C.A_net_L) && Read_Real(c, C.delta_t) && Read_Int(c, C.pin_geometry, 0, 2) &&
          Read_Switch(c, C.punching_check)))
        return 1;
    if (version >= 1) {
        if (!Read_Switch(c, C.spacing_off)) return 1;
    } else {
        Halve_Old_Plate_2(C, show_notices);
        C.spacing_off = 0;
    }
    if (version >= 2 && !(Read_Switch(c, C.shear_check) && Read_Switch(c, C.bearing_check) &&
                          Read_Switch(c, C.slip_check) && Read_Switch(c, C.net_section_check) &&
                          Read_Switch(c, C.tension_check)))
        return 1;
    if (version >= 3) {
        if (!Read_Switch(c, C.packing)) return 1;
    } else {
        C.packing = C.t_p > Packing_Min_Thickness ? 1 : 0;
    }
    if (version >= 4) {
        if (!Read_Real(c, C.e_12)) return 1;
    } else {
        C.e_12 = C.e_11;
    }
    if (version >= 5 && !Read_Real(c, C.L_j)) return 1;
    if (version >= 6) {
        if (!(Read_Real(c, C.e_22) && Read_Switch(c, C.bearing_deformation) && Read_Real(c, C.A_gv))) return 1;
    } else {
        C.e_22 = C.e_21;
    }
    if (version >= 7 && !Read_Real(c, C.alpha_M)) return 1;
    return 0;
}
