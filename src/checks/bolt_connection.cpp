// The bolted connection record: initialisation, check preparation, copy and file block.
#include "checks/bolt_connection.h"

#include <climits>
#include <cstdio>

#include "checks/bolt_resistances.h"
#include "checks/record_field_tables.h"
#include "common/text_cursor.h"
#include "frame/code_edition.h"
#include "frame/concrete_grade.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr double Packing_Min_Thickness = 0.1;   // mm; a thinner packing of an old block is none

// Version 0 stored the thickness of both outer plates of a double-shear connection (and of both
// eye bars 2 of a pin) as t2; the connection section has plates of t2/2.
void Halve_Old_Plate_2(Bolt_Connection& C, Read_Notices* notices) {
    const bool pin = C.fastener.type == Fastener_Pin;
    if (!pin && C.shear_planes != 2) return;
    C.plate_2.t *= 0.5;
    if (!notices) return;
    if (pin)
        notices->push_back("*** Bolzenverbindung ***\nÄnderung in der Eingabe der Dicke von Blech 2:\n"
                           "Die Blechdicke im Anschlussschnitt ist maßgebend,\nd.h. das bisherige t2 wird halbiert"_cp);
    else
        notices->push_back("*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***\n"
                           "Änderung in der Eingabe der Dicke von Blech 2:\n"
                           "Im Anschlussschnitt sind zwei Bleche der Dicke t2,\nd.h. das bisherige t2 wird halbiert"_cp);
}

// Tension category: none, D or E.
int Read_Tension_Category(Text_Cursor& c, Bolt_Connection& C, int) {
    const std::size_t at = c.at;
    if (!Read_Int(c, C.Tension_Category, Tension_Category_None, Tension_Category_E)) return 1;
    if (C.Tension_Category == Tension_Category_None || C.Tension_Category >= Tension_Category_D) return 0;
    return Refuse_Field(c, at) ? 0 : 1;
}

int Write_Tension_Category(FILE* file, const Bolt_Connection& C) {
    return Print_To_Stream(file, " %d", C.Tension_Category) < 0 ? 1 : 0;
}

int Read_Fastener_Block(Text_Cursor& c, Bolt_Connection& C, int) { return Read_Fastener(c, &C.fastener); }
int Write_Fastener_Block(FILE* file, const Bolt_Connection& C) { return Write_Fastener(file, &C.fastener); }
int Read_Plate_1_Block(Text_Cursor& c, Bolt_Connection& C, int) { return Read_Plate(c, &C.plate_1); }
int Write_Plate_1_Block(FILE* file, const Bolt_Connection& C) { return Write_Plate(file, &C.plate_1); }

// Plate 2 of an anchor bolt is the concrete, its grade a class of the window's list; its f_ck
// travels in the characteristic strength of its first band.
int Read_Plate_2_Block(Text_Cursor& c, Bolt_Connection& C, int) {
    const bool anchor = C.fastener.type == Fastener_Anchor_Bolt;
    if (Read_Plate(c, &C.plate_2, anchor ? Concrete_Grade_Count : Steel_Grade_Count)) return 1;
    if (anchor) {
        // The material reader derives a steel grade; the concrete takes its stored f_ck back and is
        // derived again as concrete.
        C.plate_2.material.f_y = C.plate_2.material.band[0].f_y;
        Apply_Concrete_Grade(&C.plate_2.material);
    }
    return 0;
}

int Write_Plate_2_Block(FILE* file, const Bolt_Connection& C) {
    Plate plate_2 = C.plate_2;
    if (C.fastener.type == Fastener_Anchor_Bolt) plate_2.material.band[0].f_y = plate_2.material.f_y;
    return Write_Plate(file, &plate_2);
}

// The packing (or grout) thickness travels as the thickness of an otherwise empty plate.
int Read_Packing_Block(Text_Cursor& c, Bolt_Connection& C, int) { return Read_Packing_Plate(c, C.t_p); }

int Write_Packing_Block(FILE* file, const Bolt_Connection& C) { return Write_Packing_Plate(file, C.t_p); }

constexpr int Known_Options = Bolt_Option_Thread_In_Shear_Plane | Bolt_Option_Single_Lap_One_Row |
                              Bolt_Option_Symmetric_Group | Bolt_Option_Plate_2_Unverified |
                              Bolt_Option_Plate_1_Unverified | Bolt_Option_No_Pin_Shear | Bolt_Option_No_Pin_Bearing |
                              Bolt_Option_No_Pin_Bending | Bolt_Option_Pin_As_Bolt;

using B = Bolt_Connection;

// The block in the order of the file: the fastener, the two plates and the packing, the 27 values of
// every version, then the fields each later version added.
constexpr Field_Row<B> Bolt_Block_Fields[] = {
    Custom_Field<B>("fastener", Read_Fastener_Block, Write_Fastener_Block),
    Custom_Field<B>("plate_1", Read_Plate_1_Block, Write_Plate_1_Block),
    Custom_Field<B>("plate_2", Read_Plate_2_Block, Write_Plate_2_Block),
    Custom_Field<B>("t_p", Read_Packing_Block, Write_Packing_Block),
    Int_Field("Shear_Category", &B::Shear_Category, Shear_Category_None, Shear_Category_C),
    Custom_Field<B>("Tension_Category", Read_Tension_Category, Write_Tension_Category),
    Real_Field("F_v_Ed", &B::F_v_Ed),
    Real_Field("F_v_Ed_ser", &B::F_v_Ed_ser),
    Real_Field("Sum_F_v_Ed", &B::Sum_F_v_Ed),
    Real_Field("F_t_Ed", &B::F_t_Ed),
    Real_Field("F_t_Ed_ser", &B::F_t_Ed_ser),
    Real_Field("V_eff_Ed", &B::V_eff_Ed),
    Bits_Field("options", &B::options, Known_Options),
    Real_Field("e_11", &B::e_11),
    Real_Field("e_21", &B::e_21),
    Real_Field("p_1", &B::p_1),
    Real_Field("p_2", &B::p_2),
    Line_End<B>(),
    Place_Field<B>("unused"),
    Real_Field("A_net", &B::A_net),
    Int_Field("shear_planes", &B::shear_planes, 1, 2),
    Int_Field("slip_class", &B::slip_class, 0, Slip_Class_Count - 1),
    Switch_Field("block_tearing_check", &B::block_tearing_check),
    Real_Field("A_nt", &B::A_nt),
    Real_Field("A_nv", &B::A_nv),
    Switch_Field("angle_check", &B::angle_check),
    Int_Field("n", &B::n, 0, INT_MAX),
    Real_Field("N_Ed", &B::N_Ed),
    Real_Field("A_net_L", &B::A_net_L),
    Real_Field("delta_t", &B::delta_t),
    Int_Field("pin_geometry", &B::pin_geometry, 0, 2),
    Switch_Field("punching_check", &B::punching_check),
    Line_End<B>(),
    Switch_Field("spacing_off", &B::spacing_off, 1),
    Switch_Field("shear_check", &B::shear_check, 2, 1),
    Switch_Field("bearing_check", &B::bearing_check, 2, 1),
    Switch_Field("slip_check", &B::slip_check, 2, 1),
    Switch_Field("net_section_check", &B::net_section_check, 2, 1),
    Switch_Field("tension_check", &B::tension_check, 2, 1),
    Switch_Field("packing", &B::packing, 3),
    Real_Field("e_12", &B::e_12, 4),
    Real_Field("L_j", &B::L_j, 5),
    Real_Field("e_22", &B::e_22, 6),
    Switch_Field("bearing_deformation", &B::bearing_deformation, 6),
    Real_Field("A_gv", &B::A_gv, 6),
    Real_Field("alpha_M", &B::alpha_M, 7, 1.0),
    Line_End<B>(),
};

// What older blocks left to be derived from the fields they hold.
void Upgrade_Old_Bolt_Block(Bolt_Connection& C, int version, Read_Notices* notices) {
    if (version < 1) Halve_Old_Plate_2(C, notices);
    if (version < 3) C.packing = C.t_p > Packing_Min_Thickness ? 1 : 0;
    if (version < 4) C.e_12 = C.e_11;
    if (version < 6) C.e_22 = C.e_21;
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

void Prepare_Bolt_Check(Bolt_Connection* connection, const Check_Context& context) {
    if (!connection) return;
    connection->context = context;
    connection->context.spare = 0;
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

std::span<const Field_Row<Bolt_Connection>> Bolt_Block_Field_Table() { return Bolt_Block_Fields; }

int Write_Bolt_Connection(FILE* file, const Bolt_Connection* connection) {
    if (!file || !connection) return 1;
    const bool failed = Print_To_Stream(file, " %d\n", Bolt_Block_Version) < 0 ||
                        Write_Fields<Bolt_Connection>(file, Bolt_Block_Fields, *connection) != 0;
    return failed ? 1 : 0;
}

int Read_Bolt_Connection(Text_Cursor& c, Bolt_Connection* connection, Read_Notices* notices) {
    if (!connection) return 1;
    Bolt_Connection& C = *connection;
    int version = 0;
    if (!Read_Block_Version(c, version, Bolt_Block_Version)) return 1;
    Init_Bolt_Connection(&C);
    if (Read_Fields<Bolt_Connection>(c, Bolt_Block_Fields, C, version)) return 1;
    Upgrade_Old_Bolt_Block(C, version, notices);
    return 0;
}
