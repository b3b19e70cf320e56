// The generated positions of the whole-report tests, built from the shipped examples.
#include "report_positions.h"

#include "app/report_driver.h"
#include "example_positions.h"
#include "frame/code_edition.h"
#include "frame/concrete_grade.h"
#include "report/headings.h"
#include "report/report_capture.h"

std::string Report_Of(Connection_Record& R, int graphics) {
    R.print.graphics = graphics;
    R.print.input_parameters = 1;
    OLI_End_Paragraph(nullptr);   // a fresh writer, as a report file begins
    OLI_Reset_Chapters(0, 0, 1);
    Report_Capture report;
    Run_Connection_Checks(&R, report.stream);
    return report.text();
}

void Set_Fastener_Kind(Bolt_Connection& B, int type) {
    Fastener& f = B.fastener;
    f.type = type;
    if (type == Fastener_Pin) {
        f.d_pin = 30.0;
        f.d_0 = 31.0;
        B.shear_planes = 2;
    } else if (type == Fastener_Rivet) {
        f.d_0 = 21.0;
    } else if (type == Fastener_Injection_Bolt) {
        f.f_b_resin = 150.0;
    } else if (type == Fastener_Anchor_Bolt) {
        f.tapped_hole = 1;
        f.l_e = 200.0;
        f.d_h = 60.0;
        f.t_h = 15.0;
        B.plate_2.t = 300.0;
        B.plate_2.material.grade = 7;   // C20/25
        Apply_Concrete_Grade(&B.plate_2.material);
    }
}

// M20 anchor bolts with anchor plates 60 × 15 mm, 200 mm deep in a 300 mm concrete member, under
// shear and tension.
void Anchor_Position(Connection_Record& R) {
    Example_Positions[1].setup(R);
    Fastener& F = R.bolted.fastener;
    F.type = Fastener_Anchor_Bolt;
    F.anchorage = Anchorage_Anchor_Plate;
    F.l_e = 200.0;
    F.d_h = 60.0;
    F.t_h = 15.0;
    R.bolted.plate_2.t = 300.0;
    R.bolted.F_v_Ed = 30000.0;
    R.bolted.F_t_Ed = 40000.0;
}

// A 5 mm fillet weld of 160 mm, not over its full length, under a normal force, a shear along the
// weld and a moment.
void Weld_Position(Connection_Record& R) {
    Example_Positions[2].setup(R);
    R.welded.weld.a = 5.0;
    R.welded.weld.l_w = 160.0;
    R.welded.weld.full_length = 0;
    R.welded.N_Ed = 120000.0;
    R.welded.V_par_Ed = 80000.0;
    R.welded.M_par_Ed = 2000.0;
}

// A pin of 30 mm between eye bars of 20 and 2 × 12 mm with gaps of 1 mm, geometry option A, under
// the editions of 2025 (four load situations) and of 2010.
void Pin_Position(Connection_Record& R) {
    Example_Positions[1].setup(R);
    Bolt_Connection& C = R.bolted;
    C.fastener.type = Fastener_Pin;
    C.fastener.material_index = Fastener_Material_Table_0;
    C.fastener.d_pin = 30.0;
    C.fastener.d_0 = 31.0;
    C.plate_1.t = 20.0;
    C.plate_2.t = 12.0;
    C.shear_planes = 2;
    C.delta_t = 1.0;
    C.e_11 = 60.0;
    C.e_21 = 40.0;
    C.pin_geometry = 1;
    C.F_v_Ed = 160000.0;
    C.F_v_Ed_ser = 100000.0;
    C.F_t_Ed = 0.0;
}
void Pin_Position_2010(Connection_Record& R) {
    Pin_Position(R);
    R.Code_Edition = Code_Edition_2010;
}

namespace {

// A slot or plug weld of the hole d × l and thickness a in a 10 mm plate under the shears: a plug
// weld of 22 mm under 20 kN, and a slot weld of 40 × 100 mm under 40 and 10 kN.
void Shear_Weld(Connection_Record& R, int type, double d, double l, double a, double V_par, double V_perp) {
    Example_Positions[2].setup(R);
    Weld_Connection& W = R.welded;
    W.weld.type = type;
    W.weld.d = d;
    W.weld.l = l;
    W.weld.a = a;
    W.plate1.t = 10.0;
    W.N_Ed = 0.0;
    W.V_par_Ed = V_par;
    W.V_perp_Ed = V_perp;
}

}  // namespace

void Plug_Weld_Position(Connection_Record& R) { Shear_Weld(R, Weld_Plug, 22.0, 22.0, 10.0, 20000.0, 0.0); }
void Slot_Weld_Position(Connection_Record& R) { Shear_Weld(R, Weld_Slot, 40.0, 100.0, 5.0, 40000.0, 10000.0); }

// An inner row of four bolts next to the beam flange of an end plate (design handbook model), and
// a group of three rows of two bolts.
void Four_Bolt_Position(Connection_Record& R) {
    Example_Positions[3].setup(R);
    T_Stub_Tension& T = R.tension;
    T.bolts_per_row = 4;
    T.four_bolt_method = Four_Bolt_Handbook;
    T.location = T_Stub_End_Plate;
    T.inner_row = T.row_next_to_stiffener = 1;
    T.w = 60.0;
    T.e = T.m = T.m_2 = 40.0;
    T.flange.l = 300.0;
    T.F_t_Ed[0] = 50000.0;
}
void Row_Group_Position(Connection_Record& R) {
    Example_Positions[3].setup(R);
    T_Stub_Tension& T = R.tension;
    T.location = T_Stub_End_Plate;
    T.row_count = 3;
    T.single_row = 0;
    T.inner_row = 1;
    T.p = 80.0;
    T.F_t_Ed[1] = T.F_t_Ed[0];
    T.F_t_Ed[2] = 40000.0;
}
