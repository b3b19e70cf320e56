#include "checks/verification_table.h"

#include "checks/weld_forces.h"
#include "checks/weld_resistance.h"
#include "text/cp437.h"

namespace {

using B = Bolt_Connection;
using W = Weld_Connection;
using TS = T_Stub_Tension;
using enum Left_Out_Rule;

bool Pin(const B& C) { return C.fastener.type == Fastener_Pin; }
bool Anchor(const B& C) { return C.fastener.type == Fastener_Anchor_Bolt; }
bool Injection_Bolt(const B& C) { return C.fastener.type == Fastener_Injection_Bolt; }
// A pin whose force at the ultimate limit state is missing; a pin given its F_Ed misses another one
// (the tension beside a tension in service), which the verdict names as any fastener's.
bool Pin_Without_F_Ed(const B& C) { return Pin(C) && !(std::fabs(C.F_v_Ed) > Load_Zero); }
// The kinds whose verification has no block tearing and no angle connected by one leg.
bool Without_Group_Checks(const B& C) {
    return C.fastener.type == Fastener_Rivet || C.fastener.type == Fastener_Injection_Bolt || Pin(C);
}

bool Plate_Strength_Missing(const W& c) { return Weld_Plate_Strength_Missing(c); }
// Whether the form the weld's check takes holds a load given (loads in several forms).
bool Checked_Form_Given(const W& c) { return Weld_Form_Given(c, Weld_Check_Form(c)); }

constexpr Check_Switch<B> Option_Off(int bit) { return Off_When_Set(&B::options, bit); }

// EN 1993-1-8 Table 3.2 asks for shear, bearing, slip and the net section by shear category and
// for tension and punching by tension category (bolt_verification.cpp notes which the input leaves
// out); pins follow Tables 3.9 and 3.10, anchor bolts EN 1992-4.
constexpr Verification_Row<B> Bolt_Rows[] = {
    // Pins: eye bars instead of plates, their own switches (options that only a file sets). The
    // bearing and bending blocks of a replaceable pin hold its checks in service as well (bearing and
    // contact stress, M_Rd,ser), which take F_Ed,ser (checks/load_table.cpp).
    {Left_Out_Shear, "Abscheren", Open_Under_Load, {Option_Off(Bolt_Option_No_Pin_Shear)}, Pin},
    {Left_Out_Bearing_1, "Lochleibung Augenstab 1", Open_Under_Load,
     {Option_Off(Bolt_Option_No_Pin_Bearing), Option_Off(Bolt_Option_Plate_1_Unverified)}, Pin},
    {Left_Out_Bearing_2, "Lochleibung Augenstab 2", Open_Under_Load,
     {Option_Off(Bolt_Option_No_Pin_Bearing), Option_Off(Bolt_Option_Plate_2_Unverified)}, Pin},
    {Left_Out_Tension, "Zug", Open_Under_Load, {}, Pin},
    // Block tearing and the angle connected by one leg of the kinds that have neither: a force given
    // for them stands open, whatever the switch (the table of loads' untaken bits).
    {Left_Out_Block_Tearing, "Blockversagen", Open, {}, Without_Group_Checks},
    {Left_Out_Angle, "Winkel unter Zugbeanspruchung", Open, {}, Without_Group_Checks},
    // Anchor bolts: bearing of the steel plate; plate 2 is the concrete.
    {Left_Out_Bearing_1, "Lochleibung der Stahlplatte", Open_Under_Load, {Off_At_Zero(&B::bearing_check)},
     Anchor},
    // Every fastener.
    {Left_Out_Shear, "Abscheren", Open_Under_Load, {Off_At_Zero(&B::shear_check)}},
    {Left_Out_Bearing_1, "Lochleibung Blech 1", Open_Under_Load, {Off_At_Zero(&B::bearing_check)}},
    {Left_Out_Bearing_2, "Lochleibung Blech 2", Open_Under_Load,
     {Off_At_Zero(&B::bearing_check), Option_Off(Bolt_Option_Plate_2_Unverified)}},
    {Left_Out_Slip, "Gleiten", Open_Under_Load, {Off_At_Zero(&B::slip_check)}},
    {Left_Out_Net_Section, "Querschnittsversagen", Open_Under_Load, {Off_At_Zero(&B::net_section_check)}},
    {Left_Out_Tension, "Zugversagen", Open_Under_Load, {Off_At_Zero(&B::tension_check)}},
    {Left_Out_Punching, "Durchstanzen", Open_Under_Load, {Off_At_Zero(&B::punching_check)}},
    {Left_Out_Pry_Out, "Betonausbruch auf der lastabgewandten Seite", Open_Under_Load},
    {Left_Out_Cone, "kegelförmiger Betonausbruch"_cp, Open_Under_Load},
    {Left_Out_Resin, "Lochleibung des Injektionsharzes", Open_Under_Load, {Off_At_Zero(&B::bearing_check)}},
    // Block tearing and the angle connected by one leg: switched off (by a file) under the force
    // stored for them, the result stays open.
    {Left_Out_Block_Tearing, "Blockversagen", Open_Under_Load, {Off_At_Zero(&B::block_tearing_check)}},
    {Left_Out_Angle, "Winkel unter Zugbeanspruchung", Open_Under_Load, {Off_At_Zero(&B::angle_check)}},
    {Left_Out_Spacing, "Rand-/Lochabstände"_cp, Without_Load, {Off_When_Set(&B::spacing_off, 1)}},
    {Left_Out_Bending, "Biegung", Open_Under_Load, {Option_Off(Bolt_Option_No_Pin_Bending)}},
    // The requirements of EN 1993-1-8 Table 3.9 take F_Ed (option A: a and c, option B: t).
    {Left_Out_Pin_Geometry, "Geometrie der Augenstäbe"_cp, Open_Under_Load, {Off_At_Zero(&B::pin_geometry)}},
    {Left_Out_Serviceability, "Nachweise im GZG", Open_Under_Load},
    // Category B verifies slip in service (EN 1993-1-8 Table 3.2), a replaceable pin its bearing,
    // contact stress and bending in service (Table 3.10): an SLS force of 0 beside its ULS force
    // would pass them by the zero. Set only under the ULS force and where the check in service has a
    // load to check (the loads' zero bits, Zero_Service_Loads in checks/load_table.h).
    {Left_Out_Service_Shear, "F╬\\Ed,ser╬r = 0"_cp, Open, {}, Pin},
    {Left_Out_Service_Shear, "F╬\\v,Ed,ser╬r = 0"_cp, Open},
    {Left_Out_Service_Tension, "F╬\\t,Ed,ser╬r = 0"_cp, Open},
    // A force in service given beside its force at the ultimate limit state of 0: the force at the
    // ultimate limit state is missing (it is never below the force in service), and the checks at the
    // ultimate limit state that met 0 prove nothing, whatever the checks in service verified
    // (Bolt_Missing_Ultimate_Forces).
    {Left_Out_Ultimate_Force, "F╬\\Ed╬r = 0"_cp, Open, {}, Pin_Without_F_Ed},
    {Left_Out_Ultimate_Force, "Bemessungskraft im GZT = 0", Open},
    // A category "none" verifies no force of its kind (EN 1993-1-8 Table 3.2 asks for the
    // verifications by category); an injection bolt carries shear only (EN 1993-1-8 3.6.2), so its
    // tension is verified nowhere either. Set only under one of the loads: a force given there
    // leaves the result open. The slip checks of categories B and C take the tension whatever its
    // category (EN 1993-1-8 3.9.2).
    {Left_Out_Shear_Category, "Scherverbindung ohne Kategorie", Open, {Off_At_Zero(&B::Shear_Category)}},
    {Left_Out_Tension_Category, Injection_Bolt_Without_Tension, Open, {}, Injection_Bolt},
    {Left_Out_Tension_Category, "Zugverbindung ohne Kategorie", Open, {Off_At_Zero(&B::Tension_Category)}},
    // The net section's sum given where no check of the record's choices takes it (outside category
    // C, whose net section alone takes it, and of a pin), without the shear per fastener beside it
    // that the checks take (the table of loads' untaken bits). A force in service without a check
    // stands beside its force at the ultimate limit state, whose 0 Left_Out_Ultimate_Force names.
    {Left_Out_Untaken_Sum, "ΣF╬\\v,Ed╬r ohne Nachweis"_rf, Open},
    // EN 1992-4 7.2.2.5 (edge failure, under the shear) and 7.2.1.7 (splitting, under the tension):
    // no input gives the edge distance; the report says that both are to be verified separately.
    {Left_Out_Concrete_Edge, "Betonkantenbruch, Spalten", Separate},
};
static_assert(Every_Bit_Has_A_Row(Bolt_Rows, Left_Out_End));

constexpr Verification_Row<W> Weld_Rows[] = {
    // The force that each check sets against the resistance of the weld; a load that meets a
    // resistance of 0 fails the weld (Verify_Weld_Value), but where the resistance is 0 for want of a
    // plate's strength (a grade without table values at its thickness): the loaded weld stays open, as
    // the bolts' verifications on that plate.
    {Weld_Left_Out_Resistance, "Tragfähigkeit der Naht"_cp, Open_Under_Load, {}, Plate_Strength_Missing},
    {Weld_Left_Out_Resistance, "Tragfähigkeit der Naht"_cp, Not_Met_Under_Load},
    // Throat, thickness and length rules: switched off by a flag that only a file sets.
    {Weld_Left_Out_Detailing, "Konstruktionsregeln der Naht", Without_Load,
     {Off_When_Set(&W::flags, Weld_Flag_No_Detailing)}},
    // A slot or plug weld takes shear only: the normal force and the moments given stay as given,
    // untaken by any check (Untaken_Loads), and mark the bit.
    {Weld_Left_Out_Loads, "N╬\\Ed╬r und M╬\\Ed╬r"_cp, Open},
    // Loads given in a form from which the form shown does not follow (forces or stresses on the
    // throat under the section forces or a slot or plug weld, a resultant under the directional
    // method): none of the form shown is derived, so none may verify as 0 (Weld_Loads_In_Another_Form).
    // Beside a load of the form checked (loads in several forms) they stand as the input check's
    // line says them.
    {Weld_Left_Out_Form, "Belastung außerdem in anderer Form vorhanden"_cp, Open, {}, Checked_Form_Given},
    {Weld_Left_Out_Form, "Belastung nur in anderer Form gegeben", Open},
};
static_assert(Every_Bit_Has_A_Row(Weld_Rows, Weld_Left_Out_End));

constexpr Verification_Row<TS> T_Stub_Tension_Rows[] = {
    // A group of rows is verified as a group; EN 1993-1-8 6.2.7.2(6) asks for each row alone as well
    // under its F_t,Ed, which the report leaves to a verification of its own.
    {T_Stub_Left_Out_Single_Rows, "Schraubenreihen einzeln", Separate},
    // The rows of a group considered individually are verified each alone under its F_t,Ed; the
    // group as a whole (6.2.7.2(7)) is left to a verification of its own.
    {T_Stub_Left_Out_Group, "Schraubenreihen als Gruppe", Separate},
};
static_assert(Every_Bit_Has_A_Row(T_Stub_Tension_Rows, T_Stub_Left_Out_End));

}  // namespace

std::span<const Verification_Row<Bolt_Connection>> Bolt_Verifications() { return Bolt_Rows; }
std::span<const Verification_Row<Weld_Connection>> Weld_Verifications() { return Weld_Rows; }
std::span<const Verification_Row<T_Stub_Tension>> T_Stub_Tension_Verifications() { return T_Stub_Tension_Rows; }

bool Bolt_Switched_Off(const Bolt_Connection& C, int bit) {
    const Verification_Row<B>* row = Row_Of(Bolt_Verifications(), bit, C);
    return row && Switched_Off(*row, C);
}

bool Bolt_Loaded(const Bolt_Connection& C, int bit) {
    const Verification_Row<B>* row = Row_Of(Bolt_Verifications(), bit, C);
    return row && Row_Loaded(*row, C);
}

bool Bolt_Verified_Nothing(const Bolt_Connection& C) {
    if (!C.context.verification || C.results.verifications > 0) return false;
    return Any_Load_Given(C);
}

int Bolt_Missing_Ultimate_Forces(const Bolt_Connection& C) {
    if (!C.context.verification) return 0;
    for (const Load_Entry<B>& load : Load_Table_Of(C))
        if (load.state == Limit_State::Service && Load_Value_Given(load, C) && std::fabs(C.*load.ultimate) <= Load_Zero)
            return Left_Out_Ultimate_Force;
    return 0;
}

std::string Bolt_Left_Out_Text(const Bolt_Connection& C) {
    return C.context.verification ? Left_Out_Names(Bolt_Verifications(), C, C.results.left_out, false) : "";
}

std::string Bolt_Open_Text(const Bolt_Connection& C) {
    return C.context.verification ? Left_Out_Names(Bolt_Verifications(), C, C.results.left_out, true) : "";
}

std::string Weld_Left_Out_Text(const Weld_Connection& c) {
    return c.context.verification ? Left_Out_Names(Weld_Verifications(), c, c.results.left_out, false) : "";
}

std::string Weld_Open_Text(const Weld_Connection& c) {
    return c.context.verification ? Left_Out_Names(Weld_Verifications(), c, c.results.left_out, true) : "";
}

std::string T_Stub_Tension_Left_Out_Text(const T_Stub_Tension& T) {
    return T.check_context.verification ? Left_Out_Names(T_Stub_Tension_Verifications(), T, T.left_out, false) : "";
}

std::string T_Stub_Tension_Open_Text(const T_Stub_Tension& T) {
    return T.check_context.verification ? Left_Out_Names(T_Stub_Tension_Verifications(), T, T.left_out, true) : "";
}
