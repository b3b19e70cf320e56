#include "checks/load_table.h"

#include <algorithm>
#include <array>

#include "checks/weld_forces.h"
#include "frame/report_marks.h"
#include "report/paragraph_writer.h"
#include "text/cp437.h"

void Print_Load_Magnitude_Taken(FILE* stream, const char* symbol, const Load_Unit& unit, double value) {
    if (!stream) return;
    OLI_Printf(stream, "%s%s = %.*lf %s < 0  ⇒  %s als Betrag übernommen: %s = %.*lf %s %s\n"_rf, Report_Line_Prefix,
               symbol, unit.decimals, value, unit.unit, unit.what, symbol, unit.decimals, -value, unit.unit,
               Mark_Warning());
}

namespace {

using B = Bolt_Connection;
using W = Weld_Connection;
using TS = T_Stub_Tension;
using TC = T_Stub_Compression;
using enum Limit_State;
using enum Sign_Rule;

constexpr Load_Unit Fastener_Force{"Kraft", "kN", 0.001, 1};
constexpr Load_Unit Weld_Force{"Kraft", "kN", 0.001, 2};
constexpr Load_Unit Weld_Moment{"Moment", "kNm", 0.001, 2};
constexpr Load_Unit Line_Force{"Kraft", "kN/m", 0.001, 2};
constexpr Load_Unit Throat_Stress{"Spannung", "N/mm²"_cp, 1.0, 1};

// ---------------------------------------------------------------------------------------------
// The bolted connection. Bolts, rivets, injection bolts and anchor bolts: the shear force per
// fastener at both limit states, the sum through the critical net section, the tension at both
// limit states, the shear of block tearing and the force of an angle connected by one leg, none of
// whose signs means anything to their verifications. Which verification takes which force follows
// EN 1993-1-8 Table 3.2 (and EN 1992-4 for anchors); the categories and the fastener decide which
// check takes a force. Two kinds of force stand where none does. A force whose check the standard
// asks only under another setting (the forces in service outside category B, the sum outside
// category C) names the force beside it that the checks take (`beside`): it stands in the protocol
// with its value and why, and leaves the result open only without that force. A force whose check
// the standard asks under the setting but no check of the fastener makes (block tearing of rivets)
// leaves the result open under its untaken bit.

bool Category_B(const B& C) { return C.Shear_Category == Shear_Category_B; }
bool Category_C(const B& C) { return C.Shear_Category == Shear_Category_C; }
// A force under the category "none" (0) is a load as well: it leaves the result open.
bool No_Shear_Category(const B& C) { return C.Shear_Category == 0; }
bool Category_B_Or_None(const B& C) { return Category_B(C) || No_Shear_Category(C); }
bool Category_C_Or_None(const B& C) { return Category_C(C) || No_Shear_Category(C); }
// Block tearing and the angle are verified for bolts and anchor bolts; the verification of rivets
// and injection bolts ends before them, and a pin has its own.
bool Group_Checks(const B& C) {
    return C.fastener.type == Fastener_Bolt || C.fastener.type == Fastener_Anchor_Bolt;
}
bool Never(const B&) { return false; }
bool Always(const B&) { return true; }

constexpr int Shear_Takers = Left_Out_Shear | Left_Out_Bearing_1 | Left_Out_Bearing_2 | Left_Out_Slip | Left_Out_Resin |
                             Left_Out_Pry_Out | Left_Out_Concrete_Edge | Left_Out_Shear_Category;
constexpr int Tension_Takers = Left_Out_Tension | Left_Out_Punching | Left_Out_Cone | Left_Out_Concrete_Edge |
                               Left_Out_Tension_Category;

constexpr Load_Entry<B> Fastener_Loads[] = {
    {.field = &B::F_v_Ed, .symbol = "F╬\\v,Ed╬r"_cp, .takes = Shear_Takers, .unit = Fastener_Force},
    // Category B verifies slip in service (EN 1993-1-8 3.4.1(1)b), an injection bolt of category B its
    // resin in service (3.6.2.2). Categories A and C ask no check in service (Table 3.2), nor do
    // rivets and anchor bolts, which know category A only: there F_v,Ed stands beside it. Under the
    // category "none" the check it asks is not known, and the force stands open.
    {.field = &B::F_v_Ed_ser, .symbol = "F╬\\v,Ed,ser╬r"_cp, .state = Service,
     .takes = Left_Out_Slip | Left_Out_Resin | Left_Out_Shear_Category, .in_force = Category_B_Or_None,
     .beside = &B::F_v_Ed, .unit = Fastener_Force, .ultimate = &B::F_v_Ed, .service_required = Category_B,
     .zero_bit = Left_Out_Service_Shear},
    // The net section's N_net,Rd of category C (EN 1993-1-8 3.4.1(1)c, Table 3.2); categories A and
    // B leave the net section to the member's check (EN 1993-1-1 6.2.3) and ask none of the sum: the
    // shear per fastener stands beside it.
    {.field = &B::Sum_F_v_Ed, .symbol = "ΣF╬\\v,Ed╬r"_rf, .takes = Left_Out_Net_Section | Left_Out_Shear_Category,
     .in_force = Category_C_Or_None, .untaken = Left_Out_Untaken_Sum, .beside = &B::F_v_Ed, .unit = Fastener_Force},
    // An injection bolt carries shear only: a tension given to it is verified nowhere and leaves the
    // result open (Left_Out_Tension_Category).
    {.field = &B::F_t_Ed, .symbol = "F╬\\t,Ed╬r"_cp, .takes = Tension_Takers, .unit = Fastener_Force},
    // The tension in service lowers the slip resistance of category B (EN 1993-1-8 3.9.2), whatever
    // the tension category; a 0 beside F_t,Ed would overrate the slip resistance in service where a
    // shear in service is set against it. No other check takes a tension in service (Table 3.2 asks
    // categories D and E at the ultimate limit state): outside category B, F_t,Ed stands beside it.
    {.field = &B::F_t_Ed_ser, .symbol = "F╬\\t,Ed,ser╬r"_cp, .state = Service, .takes = Left_Out_Slip,
     .in_force = Category_B, .beside = &B::F_t_Ed, .unit = Fastener_Force, .ultimate = &B::F_t_Ed,
     .service_required = Category_B, .zero_bit = Left_Out_Service_Tension},
    // Block tearing (EN 1993-1-8 3.10.2) and the angle connected by one leg (3.10.3) are asked of a
    // group of rivets as of bolts; the verification of rivets and injection bolts makes neither, and a
    // force given for them stands open.
    {.field = &B::V_eff_Ed, .symbol = "V╬\\eff,Ed╬r"_cp, .takes = Left_Out_Block_Tearing, .in_force = Group_Checks,
     .untaken = Left_Out_Block_Tearing, .unit = Fastener_Force},
    {.field = &B::N_Ed, .symbol = "N╬\\Ed╬r"_cp, .takes = Left_Out_Angle, .in_force = Group_Checks,
     .untaken = Left_Out_Angle, .unit = Fastener_Force},
};

// Pins (EN 1993-1-8 3.13): the force in the eye bars at both limit states and a tension along the
// pin, which no pin carries (of either sign: its verification leaves the result open). A replaceable
// pin verifies bearing, contact stress and bending in service (3.13.2(2), Table 3.10); a pin that is
// not replaceable asks no check in service, and F_Ed stands beside its force in service. The sum
// through a net section (a check of category C) and the tension in service (the slip of category
// B) ask no check of a pin either: F_Ed and F_t,Ed stand beside them. Block tearing and the angle
// connected by one leg, which a force given for them asks of the connected member whatever fastener
// it has, no pin check makes: they stand open.
constexpr int Pin_Takers = Left_Out_Shear | Left_Out_Bearing_1 | Left_Out_Bearing_2 | Left_Out_Bending |
                           Left_Out_Pin_Geometry;
constexpr int Replaceable_Pin_Service_Takers =
    Left_Out_Serviceability | Left_Out_Bearing_1 | Left_Out_Bearing_2 | Left_Out_Bending;

// The pin's loads; a replaceable pin's force in service is taken by its checks in service and required.
constexpr std::array<Load_Entry<B>, 7> Pin_Loads_With(bool replaceable) {
    return {{
        {.field = &B::F_v_Ed, .symbol = "F╬\\Ed╬r"_cp, .takes = Pin_Takers, .unit = Fastener_Force},
        {.field = &B::F_v_Ed_ser, .symbol = "F╬\\Ed,ser╬r"_cp, .state = Service,
         .takes = replaceable ? Replaceable_Pin_Service_Takers : 0, .in_force = replaceable ? Always : Never,
         .beside = &B::F_v_Ed, .unit = Fastener_Force, .ultimate = &B::F_v_Ed,
         .service_required = replaceable ? Always : nullptr, .zero_bit = replaceable ? Left_Out_Service_Shear : 0},
        {.field = &B::F_t_Ed, .symbol = "F╬\\t,Ed╬r"_cp, .takes = Left_Out_Tension, .unit = Fastener_Force},
        {.field = &B::Sum_F_v_Ed, .symbol = "ΣF╬\\v,Ed╬r"_rf, .in_force = Never, .untaken = Left_Out_Untaken_Sum,
         .beside = &B::F_v_Ed, .unit = Fastener_Force},
        {.field = &B::F_t_Ed_ser, .symbol = "F╬\\t,Ed,ser╬r"_cp, .state = Service, .in_force = Never,
         .beside = &B::F_t_Ed, .unit = Fastener_Force, .ultimate = &B::F_t_Ed},
        {.field = &B::V_eff_Ed, .symbol = "V╬\\eff,Ed╬r"_cp, .in_force = Never, .untaken = Left_Out_Block_Tearing,
         .unit = Fastener_Force},
        {.field = &B::N_Ed, .symbol = "N╬\\Ed╬r"_cp, .in_force = Never, .untaken = Left_Out_Angle,
         .unit = Fastener_Force},
    }};
}
constexpr auto Pin_Loads = Pin_Loads_With(false);
constexpr auto Replaceable_Pin_Loads = Pin_Loads_With(true);

// ---------------------------------------------------------------------------------------------
// The welded connection: the loads of the form they were given in (section forces, line forces on
// the throat or stresses on it; three components or their resultant), whatever form the kind, the
// method and the force mode show. The check takes them where the form shown follows from them
// (checks/weld_forces.h: it derives the form shown); where it does not (a load on the throat under
// the section forces or a slot or plug weld, a resultant under the directional method, loads in
// several forms, every form given but the one checked) they are untaken and leave the result open
// (Weld_Left_Out_Form). A slot
// or plug weld takes shear only: a normal force or moment given to it leaves the result open
// (Weld_Left_Out_Loads). The fields of the forms not given hold what the check derived from the load
// given (or 0): neither taken nor untaken. The normal force and the moment about the weld axis keep
// their signs; every other load is rated by its magnitude (the bending stress of M⊥ stands at either
// end alike, both senses of a shear are rated, the directional method takes the throat values squared
// and |σ⊥|, the simplified method their resultant).

template <int Form>
bool Taken(const W& c) {
    return Weld_Form_Given(c, Form) && Weld_Check_Form(c) == Form;
}
template <int Form>
bool Derived(const W& c) {
    return !Weld_Form_Given(c, Form);
}
// The normal force and the moments given as section forces: not by a slot or plug weld.
bool Bending_Taken(const W& c) { return Taken<Weld_Form_Section>(c) && !Is_Slot_Or_Plug(c.weld.type); }

constexpr auto Shear_Taken = Taken<Weld_Form_Section>;
constexpr auto Section_Derived = Derived<Weld_Form_Section>;
constexpr auto Throat_Forces = Taken<Weld_Form_Throat_Forces>;
constexpr auto Throat_Forces_Derived = Derived<Weld_Form_Throat_Forces>;
constexpr auto Resultant_Force = Taken<Weld_Form_Resultant_Force>;
constexpr auto Resultant_Force_Derived = Derived<Weld_Form_Resultant_Force>;
constexpr auto Throat_Stresses = Taken<Weld_Form_Throat_Stresses>;
constexpr auto Throat_Stresses_Derived = Derived<Weld_Form_Throat_Stresses>;
constexpr auto Resultant_Stress = Taken<Weld_Form_Resultant_Stress>;
constexpr auto Resultant_Stress_Derived = Derived<Weld_Form_Resultant_Stress>;

// Every load of a weld, given in a form from which the form shown does not follow, leaves the result
// open there (Weld_Left_Out_Form).
constexpr int Weld_Takers = Weld_Left_Out_Resistance | Weld_Left_Out_Form;
constexpr int Weld_Bending_Takers = Weld_Takers | Weld_Left_Out_Loads;
constexpr int In_Another_Form = Weld_Left_Out_Form;

constexpr Load_Entry<W> Weld_Loads[] = {
    {.field = &W::N_Ed, .symbol = "N╬\\Ed╬r"_cp, .sign = Direction, .takes = Weld_Bending_Takers,
     .in_force = Bending_Taken, .untaken = Weld_Left_Out_Loads, .derived = Section_Derived, .unit = Weld_Force},
    {.field = &W::M_par_Ed, .symbol = "M╬\\∥,Ed╬r"_rf, .sign = Direction, .takes = Weld_Bending_Takers,
     .in_force = Bending_Taken, .untaken = Weld_Left_Out_Loads, .derived = Section_Derived, .unit = Weld_Moment},
    {.field = &W::M_perp_Ed, .symbol = "M╬\\⊥,Ed╬r"_rf, .takes = Weld_Bending_Takers, .in_force = Bending_Taken,
     .untaken = Weld_Left_Out_Loads, .derived = Section_Derived, .unit = Weld_Moment},
    {.field = &W::V_par_Ed, .symbol = "V╬\\∥,Ed╬r"_rf, .takes = Weld_Takers, .in_force = Shear_Taken, .untaken = In_Another_Form,
     .derived = Section_Derived, .unit = Weld_Force},
    {.field = &W::V_perp_Ed, .symbol = "V╬\\⊥,Ed╬r"_rf, .takes = Weld_Takers, .in_force = Shear_Taken, .untaken = In_Another_Form,
     .derived = Section_Derived, .unit = Weld_Force},
    {.field = &W::F_sigma_perp, .symbol = "F╬\\Ed╬r(σ╬\\⊥╬r)"_rf, .takes = Weld_Takers, .in_force = Throat_Forces,
     .untaken = In_Another_Form, .derived = Throat_Forces_Derived, .unit = Line_Force},
    {.field = &W::F_tau_perp, .symbol = "F╬\\Ed╬r(τ╬\\⊥╬r)"_rf, .takes = Weld_Takers, .in_force = Throat_Forces,
     .untaken = In_Another_Form, .derived = Throat_Forces_Derived, .unit = Line_Force},
    {.field = &W::F_tau_par, .symbol = "F╬\\Ed╬r(τ╬\\∥╬r)"_rf, .takes = Weld_Takers, .in_force = Throat_Forces,
     .untaken = In_Another_Form, .derived = Throat_Forces_Derived, .unit = Line_Force},
    {.field = &W::F_w_Ed, .symbol = "F╬\\w,Ed╬r"_cp, .takes = Weld_Takers, .in_force = Resultant_Force, .untaken = In_Another_Form,
     .derived = Resultant_Force_Derived, .unit = Line_Force},
    {.field = &W::sigma_perp, .symbol = "σ╬\\⊥,Ed╬r"_rf, .takes = Weld_Takers, .in_force = Throat_Stresses,
     .untaken = In_Another_Form, .derived = Throat_Stresses_Derived, .unit = Throat_Stress},
    {.field = &W::tau_perp, .symbol = "τ╬\\⊥,Ed╬r"_rf, .takes = Weld_Takers, .in_force = Throat_Stresses,
     .untaken = In_Another_Form, .derived = Throat_Stresses_Derived, .unit = Throat_Stress},
    {.field = &W::tau_par, .symbol = "τ╬\\∥,Ed╬r"_rf, .takes = Weld_Takers, .in_force = Throat_Stresses,
     .untaken = In_Another_Form, .derived = Throat_Stresses_Derived, .unit = Throat_Stress},
    {.field = &W::sigma_w_Ed, .symbol = "σ╬\\w,Ed╬r"_rf, .takes = Weld_Takers, .in_force = Resultant_Stress,
     .untaken = In_Another_Form, .derived = Resultant_Stress_Derived, .unit = Throat_Stress},
};

// ---------------------------------------------------------------------------------------------
// The T-stubs. In tension: the design tension per bolt of each row the record gives, refused below
// zero (a flange in compression is the T-stub in compression); a group of rows verified as a group
// leaves its rows alone to a verification of their own (T_Stub_Left_Out_Single_Rows), rows considered
// individually leave the group as a whole to one (T_Stub_Left_Out_Group). In
// compression: F_c,Ed, refused below zero, taken by its one verification, which is never left out.

double* Row_Forces(TS& T) { return T.F_t_Ed.data(); }
int Rows_Given(const TS& T) { return std::clamp(T.row_count, 1, T_Stub_Max_Rows); }

constexpr Load_Entry<TS> T_Stub_Tension_Loads[] = {
    {.rows = Row_Forces, .row_count = Rows_Given, .symbol = "F╬\\t,Ed╬r"_cp, .sign = Refused,
     .takes = T_Stub_Left_Out_Single_Rows | T_Stub_Left_Out_Group, .unit = Fastener_Force},
};

constexpr Load_Entry<TC> T_Stub_Compression_Loads[] = {
    {.field = &TC::F_c_Ed, .symbol = "F╬\\c,Ed╬r"_cp, .sign = Refused, .takes = T_Stub_Compression_Resistance,
     .unit = Fastener_Force},
};

}  // namespace

std::span<const Load_Entry<Bolt_Connection>> Load_Table_Of(const Bolt_Connection& C) {
    if (C.fastener.type != Fastener_Pin) return Fastener_Loads;
    return C.fastener.replaceable ? std::span<const Load_Entry<B>>(Replaceable_Pin_Loads) : std::span<const Load_Entry<B>>(Pin_Loads);
}
std::span<const Load_Entry<Weld_Connection>> Load_Table_Of(const Weld_Connection&) { return Weld_Loads; }
std::span<const Load_Entry<T_Stub_Tension>> Load_Table_Of(const T_Stub_Tension&) { return T_Stub_Tension_Loads; }
std::span<const Load_Entry<T_Stub_Compression>> Load_Table_Of(const T_Stub_Compression&) {
    return T_Stub_Compression_Loads;
}
