// Verification of a bolted connection to EN 1993-1-8 (anchor bolts in concrete with EN 1992-4): the
// single verifications in their fixed order, each comparing a design force with its resistance, the
// largest utilisation, the error families and the closing lines with the verdict.
//
// Order: input check; a pin goes to the pin check; shear category A, B or C; by fastener kind the
// M12/M14 rule, the pry-out of anchors or the bearing of the resin of injection bolts (which end
// there); tension category D or E; concrete cone; interaction of shear and tension in steel and in
// concrete (rivets end there); block tearing; angle; without loads the run ends there; thread
// engagement in tapped holes; the closing block.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "checks/bolt_connection.h"
#include "checks/bolt_lines.h"
#include "checks/bolt_resistances.h"
#include "checks/check_summary.h"
#include "checks/pin_connection.h"
#include "checks/report_indent.h"
#include "checks/verification_table.h"
#include "frame/code_edition.h"
#include "frame/report_marks.h"
#include "report/paragraph_writer.h"
#include "report/relation_signs.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr double Input_Zero = 0.001;        // mm, mm², N/mm², N; an input at or below this is none
constexpr double Same_Value = 0.001;        // mm, N/mm²; two plates' values this close are the same
constexpr double Length_Tolerance = 0.001;  // mm; a length exceeds a limit by more than this
constexpr double Net_Area_Min = 0.1;       // mm²; a smaller net area gives no net section check
constexpr double Result_Space = 0.3;       // cm before "Maximale Ausnutzung" and the verdict
constexpr double U_Kept_Negative = -0.1;   // U_max at or below this stays -1 for the rest of the run


// One input of a resistance as its zero line names it: a format that takes the value.
struct Input_Value {
    const char* format;
    double value;
};

// The inputs at 0 or below, "f_ub = 0.0 N/mm², A_s = 0.00 cm²"; "" when none is.
std::string Inputs_At_Zero(std::initializer_list<Input_Value> inputs) {
    std::string text;
    for (const Input_Value& input : inputs)
        if (!(input.value > Input_Zero)) text += (text.empty() ? "" : ", ") + Format_Text(input.format, input.value);
    return text;
}

// β^1.5 with the sign of β, so that a negative ratio reaches the error path instead of NaN.
double Power_1_5(double beta) { return std::copysign(std::pow(std::fabs(beta), 1.5), beta); }

// One run of the verification over the connection.
struct Bolt_Run {
    Bolt_Connection& C;
    FILE* stream;
    int detail;
    bool verification;

    const Fastener& F() const { return C.fastener; }
    int planes() const { return C.shear_planes == 2 ? 2 : 1; }
    bool two_planes() const { return C.shear_planes == 2; }
    // The resistance operations print their formula lines from level 1 on; at level 0 the
    // verification line alone carries the resistance.
    FILE* formula_stream() const { return detail >= 1 ? stream : nullptr; }
    FILE* nest_stream() const { return detail >= 2 ? stream : nullptr; }
    double gamma(int index) const { return Context_Gamma(C.context, index); }

    // A category heading with its own nesting at level 2.
    FILE* Heading(const char* format) const {
        if (!stream || detail < 2) return nullptr;
        OLI_Printf(stream, format, Report_Line_Prefix);
        return stream;
    }

    // Opens a verification: at level 0 the label and ": " begin the result line; at levels 1 and 2
    // the label stands underlined (highlighted at level 2 where asked) on a line of its own, followed
    // by suffix. Result: the stream of the nested lines (level 2), else null. No label: nothing.
    FILE* Open(const char* label, bool highlight = false, const char* suffix = "") const {
        if (!stream || !label) return nullptr;
        if (detail <= 0) {
            OLI_Printf(stream, "%s%s: ", Report_Line_Prefix, label);
            return nullptr;
        }
        OLI_Printf(stream, "%s%s%s╬r%s\n"_cp, Report_Line_Prefix, highlight && detail >= 2 ? "╬H"_cp : "╬_"_cp, label,
                   suffix);
        return nest_stream();
    }

    void Raise_U_Max(const Line_Utilisation& line) {
        const double U = line.U;
        ++C.results.verifications;
        // A utilisation that is not a number cannot be determined, for the rest of the run.
        if (std::isnan(U)) {
            C.U_max = -1.0;
            C.Check_Error_Flags |= Bolt_Error_Any;
            return;
        }
        if (U > C.U_max && C.U_max > U_Kept_Negative) C.U_max = U;
    }

    // A resistance that cannot be determined: the family's bits; with loads the error line and U_max
    // -1. Without loads there is no error line: the resistance stands alone, as not determinable,
    // which at level 0 also ends the line of its label.
    void Fail(const char* symbol, int bits) {
        C.Check_Error_Flags |= bits;
        if (!verification) {
            if (stream && detail <= 0) OLI_Printf(stream, "%s%s nicht ermittelbar\n", Report_Line_Prefix, symbol);
            return;
        }
        if (stream) OLI_Printf(stream, "%s╬HFehler╬r: %s < 0 %s\n"_cp, Report_Line_Prefix, symbol, Mark_Error());
        C.U_max = -1.0;
    }

    // The verification line of a design force E (its symbol followed by half, "/2" or "") against a
    // resistance R. failed: the resistance operation reported an error. A resistance of 0 leaves the
    // verification out (left_out, its Bolt_Left_Out bit) with a line that names the input behind it.
    // error_symbol names the error line where it differs from the resistance's symbol. Result: the
    // utilisation formed, 0 when none was (no loads, no resistance), -1 when the resistance cannot
    // be determined.
    double Verify_Value(const char* E_symbol, const char* half, double E, const char* R_symbol, double R, int failed,
                        int bits, int left_out, const char* error_symbol = nullptr) {
        if (failed || R < Negative_Resistance) {
            Fail(verification && error_symbol ? error_symbol : R_symbol, bits);
            return -1.0;
        }
        if (!verification) {
            if (stream && detail <= 0) OLI_Printf(stream, "%s%s = %.2lf kN\n", Report_Line_Prefix, R_symbol, R * 0.001);
            return 0.0;
        }
        if (R < Resistance_Zero) {
            Leave_Out(R_symbol, left_out, Zero_Cause(left_out));
            return 0.0;
        }
        const Line_Utilisation line = Utilisation_Of(E, R);
        if (stream)
            OLI_Printf(stream, "%s%s%s = %.1lf kN  %s  %s = %.2lf kN  ⇒  U = %.3lf  %s  1  %s\n"_rf, Report_Line_Prefix,
                       E_symbol, half, E * 0.001, Get_Verification_Sign(E, R), R_symbol, R * 0.001, line.U,
                       Get_Relation_Sign_LE(line.U, 1.0), Utilisation_Mark(line));
        Raise_U_Max(line);
        return line.U;
    }

    // A verification left out for a resistance of 0: its line with the cause, and its bit for the
    // verdict.
    void Leave_Out(const char* R_symbol, int left_out, const std::string& cause) {
        C.results.left_out |= left_out;
        if (stream)
            OLI_Printf(stream, "%s%s = 0 (%s)  ⇒  Nachweis wird nicht geführt %s\n"_rf, Report_Line_Prefix, R_symbol,
                       cause.c_str(), Mark_Warning());
    }

    // What makes a resistance 0, named by its inputs: the rule that gives none, or the inputs of its
    // product that are 0; where none is, the inputs whose combination gives 0.
    std::string Zero_Cause(int left_out) const {
        const Fastener& B = F();
        const bool rivet = B.type == Fastener_Rivet;
        const char* f_ub = rivet ? "f╬\\ur╬r = %.1lf N/mm²"_cp : "f╬\\ub╬r = %.1lf N/mm²"_cp;
        const double strength = rivet ? B.material.f_u : B.f_ub;
        const bool thread = C.options & Bolt_Option_Thread_In_Shear_Plane;
        std::string cause;
        switch (left_out) {
        case Left_Out_Shear:
            cause = rivet ? Inputs_At_Zero({{f_ub, strength}, {"d╬\\0╬r = %.1lf mm"_cp, B.d_0}})
                          : Inputs_At_Zero({{f_ub, strength},
                                            {thread ? "A╬\\s╬r = %.2lf cm²"_cp : "A = %.2lf cm²"_cp,
                                             0.01 * (thread ? B.A_s : B.A)}});
            if (cause.empty() && B.type == Fastener_Anchor_Bolt && Anchor_Shear_With_Lever_Arm(C))
                cause = "M╬\\Rk,s╬r ≤ 0 mit Hebelarm: F╬\\t,Ed╬r ≥ N╬\\Rd,s╬r"_rf;
            break;
        case Left_Out_Bearing_1:
        case Left_Out_Bearing_2: {
            const bool first = left_out == Left_Out_Bearing_1;
            const bool engaged = !first && B.type == Fastener_Bolt && B.tapped_hole;
            const double t = engaged ? B.l_e : first ? C.plate_1.t : C.plate_2.t;
            const double countersink = B.countersunk ? (first ? B.t_ks : B.t_ms) / 2.0 : 0.0;
            cause = Inputs_At_Zero({{engaged ? "Einschraubtiefe l╬\\e╬r = %.1lf mm"_cp
                                     : countersink > Input_Zero ? "t - t╬\\k,s╬r/2 = %.1lf mm"_cp
                                                          : "t = %.1lf mm",
                                     t - countersink},
                                    {rivet ? "d╬\\0╬r = %.1lf mm"_cp : "d = %.1lf mm", rivet ? B.d_0 : B.d},
                                    {f_ub, strength}});
            if (cause.empty())
                cause = Format_Text("α╬\\b╬r oder k aus e╬\\1╬r = %.1lf mm, p╬\\1╬r = %.1lf mm, e╬\\2╬r = %.1lf mm,"
                                    " p╬\\2╬r = %.1lf mm"_rf,
                                    first ? C.e_11 : C.e_12, C.p_1, first ? C.e_21 : C.e_22, C.p_2);
            break;
        }
        case Left_Out_Slip:
            if (rivet) return "Niet: kein Gleitwiderstand";
            cause = B.F_pC_given > Input_Zero ? Inputs_At_Zero({{"F╬\\p,C╬r = %.1lf kN"_cp, 0.001 * B.F_pC_given}})
                                        : Inputs_At_Zero({{f_ub, strength}, {"A╬\\s╬r = %.2lf cm²"_cp, 0.01 * B.A_s}});
            if (cause.empty()) cause = "F╬\\t,Ed╬r = F╬\\p,C╬r/0.8"_cp;
            break;
        case Left_Out_Tension:
            cause = rivet ? Inputs_At_Zero({{f_ub, strength}, {"d╬\\0╬r = %.1lf mm"_cp, B.d_0}})
                          : Inputs_At_Zero({{f_ub, strength}, {"A╬\\s╬r = %.2lf cm²"_cp, 0.01 * B.A_s}});
            if (cause.empty()) cause = "Verbund oder Herausziehen im Beton";
            break;
        case Left_Out_Punching:
            cause = Inputs_At_Zero({{"t╬\\1╬r = %.1lf mm"_cp, C.plate_1.t}, {"t╬\\2╬r = %.1lf mm"_cp, C.plate_2.t},
                                    {"d╬\\m╬r = %.1lf mm"_cp, B.countersunk ? B.d_m : 0.5 * (B.d_s + B.d_e)}});
            break;
        case Left_Out_Resin:
            cause = Inputs_At_Zero({{"f╬\\b,resin╬r = %.1lf N/mm²"_cp, B.f_b_resin}, {"d = %.1lf mm", B.d},
                                    {"t╬\\1╬r = %.1lf mm"_cp, C.plate_1.t}, {"t╬\\2╬r = %.1lf mm"_cp, C.plate_2.t}});
            if (cause.empty() && B.hole_type == Hole_Oversize)
                cause = Format_Text("übergroßes Loch Δd╬\\groß╬r = %.1lf mm: k╬\\s╬r = 0"_rf, B.hole_enlargement);
            break;
        case Left_Out_Block_Tearing:
            cause = Inputs_At_Zero({{"A╬\\nt╬r = %.1lf mm²"_cp, C.A_nt}, {"A╬\\nv╬r = %.1lf mm²"_cp, C.A_nv}});
            if (!cause.empty()) cause += " nicht eingegeben";
            break;
        case Left_Out_Angle:
            cause = C.n <= 1 ? Inputs_At_Zero({{"t╬\\1╬r = %.1lf mm"_cp, C.plate_1.t}, {"e╬\\2╬r = %.1lf mm"_cp, C.e_21}})
                             : Inputs_At_Zero({{"A╬\\net,L╬r = %.1lf mm²"_cp, C.A_net_L}});
            if (!cause.empty()) cause += " nicht eingegeben";
            break;
        default:
            break;
        }
        // A resistance of 0 from inputs that are each above 0 (a factor of the formula at 0).
        return cause.empty() ? std::string("Beiwerte der Tragfähigkeit = 0"_cp) : cause;
    }

    // The line of a utilisation formed here (interactions): the formula line is open; it gets the
    // relation to 1 and the mark.
    void Close_Utilisation_Line(const Line_Utilisation& line) {
        if (stream) OLI_Printf(stream, "  %s  1  %s\n", Get_Relation_Sign_LE(line.U, 1.0), Utilisation_Mark(line));
        Raise_U_Max(line);
    }

    // γ_Mc of anchors in concrete: γ_c of the check context (the active annex's EN 1992 block).
    double Gamma_Mc() const { return C.context.gamma_c; }
    // The design value of a concrete resistance, "  R_d = R_k/γ_Mc = ... kN" with γ_Mc, or its
    // line of not determinable.
    void Print_Concrete_Design_Value(FILE* out, const char* design, const char* characteristic, double R) const {
        if (R == Not_Determinable) {
            Print_Not_Determinable(out, design);
            return;
        }
        OLI_Printf(out, "%s  %s = %s/γ╬\\Mc╬r = %.2lf kN"_rf, Report_Line_Prefix, design, characteristic, R * 0.001);
        if (detail >= 2)
            OLI_Printf(out, ",  γ╬\\Mc╬r = γ╬\\c╬r = %.2lf\n"_rf, Gamma_Mc());
        else
            OLI_Printf(out, ",  γ╬\\Mc╬r = %.2lf\n"_rf, Gamma_Mc());
    }

    // -----------------------------------------------------------------------------------------
    // Shear categories

    void Shear() {
        const bool half = two_planes() && verification;
        Report_Block_Indent nest(Open(Shear_Check_Name, false, half ? "  ╬S(mit F╬\\v,Ed╬r╬S/2)"_cp : ""));
        const int err = Compute_Shear_Resistance(&C, formula_stream(), detail);
        if (!err && Shear_Not_Carried()) return;
        Verify_Value("F╬\\v,Ed╬r"_cp, two_planes() ? "/2" : "", C.F_v_Ed / planes(), "F╬\\v,Rd╬r"_cp,
                     C.results.F_v_Rd, err, Bolt_Error_Shear, Left_Out_Shear);
        // The one line of level 0 has no formula lines before it: the note follows it.
        if (detail <= 0 && Is_Oversize_Beyond_Table(&F())) Write_Oversize_Beyond_Table_Note(stream, F());
    }

    // An anchor whose tension takes its whole section has no bending resistance left for the shear
    // with its lever arm (EN 1992-4 7.2.2.3: M_Rk,s = M⁰_Rk,s (1 − N_Ed/N_Rd,s) ≤ 0): a shear load
    // against it is not met, and no utilisation can be given. Result: whether this was the case.
    bool Shear_Not_Carried() {
        const double E = C.F_v_Ed / planes();
        if (!verification || !Anchor_Lever_Arm_Without_Moment(C) || E <= Load_Zero || C.results.F_v_Rd >= Resistance_Zero) return false;
        ++C.results.verifications;
        C.Check_Error_Flags |= Bolt_Error_Shear;
        C.U_max = -1.0;
        if (stream)
            OLI_Printf(stream,
                       "%sF╬\\v,Ed╬r%s = %.1lf kN  >  F╬\\v,Rd╬r = 0 (M╬\\Rk,s╬r = 0 mit Hebelarm: F╬\\t,Ed╬r ≥ N╬\\Rd,s╬r,"
                       " EN 1992-4 7.2.2.3)  ⇒  keine Querlast aufnehmbar  %s\n"_rf,
                       Report_Line_Prefix, two_planes() ? "/2" : "", E * 0.001, Mark_Not_Ok());
        return true;
    }

    // Bearing of plate 1 (the steel plate of anchors) and, unless plate 2 stays unverified or the
    // fastener is an anchor, of plate 2, which carries half the force in double shear. Each line
    // names its plate, also the one line of level 0.
    // rule: the clause that asks for the verification, after the label of plate 1 ("" for none).
    void Bearing(const char* plate_1, const char* who_1, const char* who_2, const char* rule = "") {
        const bool plate_2_unverified = C.options & Bolt_Option_Plate_2_Unverified;
        const std::string label = detail <= 0 ? Format_Text("Lochleibung %s%s", plate_1, rule)
                                              : Format_Text("Lochleibung von %s und %s", plate_1, who_1);
        {
            Report_Block_Indent nest(Open(label.c_str(), false, rule));
            const int err = Compute_Bearing_Resistance(&C, formula_stream(), detail, 1);
            Verify_Value("F╬\\v,Ed╬r"_cp, "", C.F_v_Ed, "F╬\\b,Rd╬r"_cp, C.results.F_b_Rd_1, err, Bolt_Error_Bearing,
                         Left_Out_Bearing_1);
        }
        if (plate_2_unverified || F().type == Fastener_Anchor_Bolt) return;
        FILE* nested = nullptr;
        if (stream && detail >= 1) {
            OLI_Printf(stream, "%s╬_Lochleibung von Blech 2 und %s╬r%s\n"_cp, Report_Line_Prefix, who_2,
                       two_planes() && verification ? "  ╬S(mit F╬\\v,Ed╬r╬S/2)"_cp : "");
            nested = nest_stream();
        } else if (stream) {
            // The one line of level 0 names its plate: the line before it is plate 1's.
            OLI_Printf(stream, "%sLochleibung Blech 2: ", Report_Line_Prefix);
        }
        Report_Block_Indent nest(nested);
        const int err = Compute_Bearing_Resistance(&C, formula_stream(), detail, 2);
        Verify_Value("F╬\\v,Ed╬r"_cp, two_planes() ? "/2" : "", C.F_v_Ed / planes(), "F╬\\b,Rd╬r"_cp,
                     C.results.F_b_Rd_2, err, Bolt_Error_Bearing, Left_Out_Bearing_2);
    }

    void Slip_Serviceability() {
        Report_Block_Indent nest(Open(Slip_Check_Name));
        const int err = Compute_Slip_Resistance_SLS(&C, formula_stream(), detail);
        Verify_Value("F╬\\v,Ed,ser╬r"_cp, "", C.F_v_Ed_ser, "F╬\\s,Rd,ser╬r"_cp, C.results.F_s_Rd_ser, err,
                     Bolt_Error_Shear, Left_Out_Slip, "F╬\\v,Ed,ser╬r"_cp);
    }

    void Slip_Ultimate() {
        Report_Block_Indent nest(Open(Slip_Check_Name));
        const int err = Compute_Slip_Resistance_ULS(&C, formula_stream(), detail);
        Verify_Value("F╬\\v,Ed╬r"_cp, "", C.F_v_Ed, "F╬\\s,Rd╬r"_cp, C.results.F_s_Rd, err, Bolt_Error_Shear,
                     Left_Out_Slip);
    }

    // Net section along the critical fracture line, category C: N_net,Rd = A_net f_y / γM0 with the
    // design f_y of plate 1 (EN 1993-1-8 Table 3.2).
    void Net_Section() {
        Report_Block_Indent nest(Open(Net_Section_Check_Name));
        if (C.A_net <= Net_Area_Min) {
            Leave_Out("N╬\\net,Rd╬r"_cp, Left_Out_Net_Section, "Nettofläche A╬\\net╬r nicht eingegeben"_cp);
            return;
        }
        const double gamma_M0 = gamma(Gamma_M0);
        const double f_y = C.plate_1.material.f_y;
        FILE* out = formula_stream();
        if (gamma_M0 < Gamma_Min) {
            Print_Not_Determinable(out, "N╬\\net,Rd╬r"_cp);
            C.results.N_net_Rd = Not_Determinable;
            Fail("N╬\\net,Rd╬r"_cp, Bolt_Error_Interaction);
            return;
        }
        const double N = C.A_net * f_y / gamma_M0;
        C.results.N_net_Rd = N;
        if (out) {
            if (detail >= 2)
                OLI_Printf(out, "%sBemessungswert des plastischen Widerstands des Nettoquerschnitts längs der kritischen Risslinie:\n"_cp,
                           Report_Line_Prefix);
            OLI_Printf(out, "%splastischer Zugwiderstand N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / γ╬\\M0╬r = %.2lf kN"_rf,
                       Report_Line_Prefix, Times_Dot, N * 0.001);
            if (detail >= 2) OLI_Printf(out, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y);
            OLI_Printf(out, "\n");
        }
        Verify_Value("ΣF╬\\v,Ed╬r"_rf, "", C.Sum_F_v_Ed, "N╬\\net,Rd╬r"_cp, N, 0, Bolt_Error_Interaction,
                     Left_Out_Net_Section);
    }

    void Shear_Category() {
        const bool anchor = F().type == Fastener_Anchor_Bolt;
        const char* who = F().type == Fastener_Rivet ? "Niet" : "Schraube";
        switch (C.Shear_Category) {
        case Shear_Category_A: {
            Report_Block_Indent nest(Heading(anchor ? "%s╬HScher-/Lochleibungsverbindung\n"_cp
                                                    : "%s╬HScherverbindung Kategorie A:  Scher-/Lochleibungsverbindung\n"_cp));
            if (C.shear_check) Shear();
            if (C.bearing_check) Bearing(anchor ? "Stahlplatte" : "Blech 1", who, who);
            break;
        }
        case Shear_Category_B: {
            Report_Block_Indent nest(Heading("%s╬HScherverbindung Kategorie B:  Gleitfeste Verbindung im GZG\n"_cp));
            if (C.shear_check) Shear();
            if (C.bearing_check) Bearing("Blech 1", who, "Schraube");
            if (C.slip_check) Slip_Serviceability();
            break;
        }
        case Shear_Category_C: {
            Report_Block_Indent nest(Heading("%s╬HScherverbindung Kategorie C:  Gleitfeste Verbindung im GZT\n"_cp));
            if (C.slip_check) Slip_Ultimate();
            // Slip resistance at the ultimate limit state does not replace bearing: EN 1993-1-8:2005
            // Table 3.2 asks for F_v,Ed ≤ F_b,Rd in category C, and no clause of the revised edition
            // waives it. Both editions verify it and name the table; the revised edition says that
            // it takes the rule of 2005 for want of one of its own.
            if (C.bearing_check) {
                const std::string rule =
                    " (Kategorie C: " + Clause_Of_2005("Tabelle 3.2", !Edition_2010(C.context.edition)) + ")";
                Bearing("Blech 1", who, "Schraube", rule.c_str());
            }
            if (C.net_section_check) Net_Section();
            break;
        }
        default:
            break;
        }
    }

    // -----------------------------------------------------------------------------------------
    // Checks by fastener kind

    // EN 1993-1-8 3.6.1(5): an M12 or M14 in a hole with 2 mm clearance only when its shear
    // resistance (with the 0.85 of classes 4.8 to 10.9) is not less than its bearing resistance.
    // F_b is the smaller of plate 1 and, when it was verified, n times plate 2; F_v counts n planes.
    void M12_Rule() {
        if (!Is_M12_Or_M14_In_2mm_Hole(&F())) return;
        const double F_v = C.results.F_v_Rd, F_b_1 = C.results.F_b_Rd_1, F_b_2 = C.results.F_b_Rd_2;
        if (F_v <= Resistance_Zero || F_b_1 <= Resistance_Zero) return;
        const int n = planes();
        const double F_b = F_b_2 > Resistance_Zero ? std::min(F_b_1, n * F_b_2) : F_b_1;
        const bool ok = F_b <= n * F_v;
        Report_Block_Indent nest(Open(M12_Oversize_Name));
        if (!ok) C.Check_Error_Flags |= Bolt_Error_Shear;
        if (!stream) return;
        const std::string planes_factor = n == 2 ? Format_Text("2%s", Times_Dot) : std::string();
        OLI_Printf(stream, "%sF╬\\b,Rd╬r = %.2lf kN %s %.2lf kN = %sF╬\\v,Rd╬r  %s\n"_cp, Report_Line_Prefix,
                   F_b * 0.001, ok ? "≤"_cp : ">", n * F_v * 0.001, planes_factor.c_str(),
                   ok ? Mark_Ok() : Mark_Not_Ok());
    }

    // Pry-out of anchor bolts (EN 1992-4 7.2.2.4): V_Rk,cp = k_8 N_Rk,c with k_8 = 1.0, the smallest
    // value, which holds without a product specification of the anchor. A bonded anchor (threaded
    // rod or ribbed bar) takes k_8 min(N_Rk,c; N_Rk,p), N_Rk,p its characteristic bond resistance
    // γ_c F_bd (EN 1992-1-1 8.4.2, F_bd with f_ctd = α_ct f_ctk,0.05/γ_c).
    void Pry_Out() {
        const double N_Rk_c = Compute_Concrete_Cone_Resistance(&C, 0, nullptr, 0);
        if (N_Rk_c <= Resistance_Zero) return;
        const bool bonded = F().anchorage == Anchorage_Threaded_Rod;
        const double gamma_Mc = Gamma_Mc();
        const bool determinable = gamma_Mc >= Gamma_Min;
        const double F_bd = bonded && determinable ? Compute_Anchor_Bond_Resistance(&C, nullptr, 0) : 0.0;
        const double N_Rk_p = F_bd > 0.0 ? gamma_Mc * F_bd : 0.0;
        const double N_Rk = bonded && determinable ? std::min(N_Rk_c, N_Rk_p) : N_Rk_c;
        constexpr double k_8 = 1.0;
        const double V_Rk = k_8 * N_Rk;
        const double V_Rd = determinable ? V_Rk / gamma_Mc : Not_Determinable;
        C.results.V_Rd_cp = V_Rd;
        Report_Block_Indent nest(Open("Betonausbruch auf der lastabgewandten Seite", true));
        if (stream && detail <= 0) {
            // The characteristic value stands before the result on the one line of level 0.
            OLI_Printf(stream, "V╬\\Rk,cp╬r = %.2lf kN,  "_cp, V_Rk * 0.001);
        } else if (stream) {
            OLI_Printf(stream, "%sWiderstand gegen Betonausbruch%s V╬\\Rk,cp╬r = k╬\\8╬r%s%s = %.2lf kN"_cp,
                       Report_Line_Prefix, Label_Separator(detail), Times_Dot,
                       bonded && determinable ? "min(N╬\\Rk,c╬r; N╬\\Rk,p╬r)"_cp : "N╬\\Rk,c╬r"_cp, V_Rk * 0.001);
            OLI_Printf(stream, ",  k╬\\8╬r = %.1lf (Mindestwert ohne ETA%s)"_cp, k_8,
                       bonded && determinable ? ", EN 1992-4 7.2.2.4" : "");
            if (detail == 1) {
                OLI_Printf(stream, ",  N╬\\Rk,c╬r = %.2lf kN"_cp, N_Rk_c * 0.001);
                if (bonded && determinable)
                    OLI_Printf(stream, ",  N╬\\Rk,p╬r = γ╬\\c╬r%sF╬\\bd╬r = %.2lf kN"_rf, Times_Dot, N_Rk_p * 0.001);
                OLI_Printf(stream, "\n");
            } else {
                OLI_Printf(stream, "\n%s  ", Report_Line_Prefix);
                Compute_Concrete_Cone_Resistance(&C, 0, stream, detail - 1);
                if (bonded && determinable) {
                    OLI_Printf(stream, "%s  ", Report_Line_Prefix);
                    Compute_Anchor_Bond_Resistance(&C, stream, detail - 1);
                    OLI_Printf(stream,
                               "%s  N╬\\Rk,p╬r = γ╬\\c╬r%sF╬\\bd╬r = %.2lf kN  (Verbund: kombiniertes Herausziehen und Betonversagen)\n"_rf,
                               Report_Line_Prefix, Times_Dot, N_Rk_p * 0.001);
                }
            }
            Print_Concrete_Design_Value(stream, "V╬\\Rd,cp╬r"_cp, "V╬\\Rk,cp╬r"_cp, V_Rd);
        }
        Verify_Value("F╬\\v,Ed╬r"_cp, "", C.F_v_Ed, "V╬\\Rd,cp╬r"_cp, V_Rd, 0, Bolt_Error_Any, Left_Out_Pry_Out);
    }

    // Bearing of the resin of injection bolts (EN 1993-1-8 3.6.2.2):
    // F_b,Rd,resin = k_t k_s d t_b,resin β f_b,resin / γM4, with k_t = 1.2 at the ultimate limit
    // state under F_v,Ed and, in category B, k_t = 1.0 in service under F_v,Ed,ser as well.
    void Resin_Bearing() {
        const Fastener& B = F();
        constexpr const char* Label = "Lochleibung des Injektionsharzes";
        const bool in_service = C.Shear_Category == Shear_Category_B;
        // At level 0 each limit state has a line of its own, each named.
        Report_Block_Indent nest(Open(in_service && detail <= 0 ? "Lochleibung des Injektionsharzes (GZG)" : Label));
        FILE* out = formula_stream();
        const bool lines = out && detail >= 2;

        // k_s = 1 - 0.1 m for an oversize hole, m the excess of its clearance over the nominal
        // clearance of the size (EN 1993-1-8 3.6.2.2; M20: 24 - 22 mm, k_s = 0.8). The derived Δd of
        // an oversize hole is its own clearance and would give k_s = 1.
        double k_s = 1.0;
        if (B.hole_type == Hole_Oversize) {
            const double normal = Is_Bolt_Size_Index(B.effective_size_index)
                                      ? Bolt_Size_Table[B.effective_size_index].delta_d
                                      : B.delta_d;
            k_s = 1.0 - 0.1 * (B.hole_enlargement - normal);
            if (lines)
                OLI_Printf(out,
                           "%sübergroßes Loch  ⇒  Beiwert k╬\\s╬r = 1-0.1%s(Δd╬\\groß╬r-Δd) = 1-0.1%s(%.1lf-%.1lf) = %.3lf"_rf,
                           Report_Line_Prefix, Times_Dot, Times_Dot, B.hole_enlargement, normal, k_s);
            if (k_s < 0.0) {
                if (lines) OLI_Printf(out, " < 0  ⇒  ks = 0"_rf);
                k_s = 0.0;
            }
            if (lines) OLI_Printf(out, "\n");
        } else if (lines) {
            OLI_Printf(out, "%snormales Lochspiel  ⇒  Beiwert k╬\\s╬r = %.1lf\n"_rf, Report_Line_Prefix, k_s);
        }

        const double d = B.d, t_1 = C.plate_1.t, t_2 = C.plate_2.t;
        const double r = t_2 > 0.0 ? t_1 / t_2 : 2.0;
        double t_b, beta;
        if (r < 2.0) {
            t_b = std::min(t_1, 1.5 * d);
            beta = r <= 1.0 ? 4.0 / 3.0 : 5.0 / 3.0 - r / 3.0;
        } else {
            t_b = std::min(2.0 * t_2, 1.5 * d);
            beta = 1.0;
        }
        if (lines)
            OLI_Printf(out, "%sBeiwerte für t╬\\1╬r/t╬\\2╬r = %.2lf:  β = %.3lf,  t╬\\b,resin╬r = %.1lf mm\n"_rf,
                       Report_Line_Prefix, r, beta, t_b);
        if (!Edition_2010(C.context.edition)) {
            const double L_b = Compute_Bolt_Elongation_Length(&B, t_1 + planes() * t_2, nullptr, 0);
            if (L_b > 3.0 * d + Length_Tolerance && t_b > 3.0 * d) {
                t_b = 3.0 * d;
                if (lines)
                    OLI_Printf(out,
                               "%slange Injektionsschraube mit L╬\\b╬r = %.1lf mm > 3%sd = %.1lf mm  ⇒  t╬\\b,resin╬r = %.1lf mm\n"_rf,
                               Report_Line_Prefix, L_b, Times_Dot, 3.0 * d, t_b);
            }
        }

        const double gamma_M4 = gamma(Gamma_M4);
        auto verify = [&](bool serviceability) {
            const double k_t = serviceability ? 1.0 : 1.2;
            const char* R_symbol = serviceability ? "F╬\\b,Rd,resin,ser╬r"_cp : "F╬\\b,Rd,resin╬r"_cp;
            const char* state = !in_service ? "" : serviceability ? " im GZG" : " im GZT";
            double F_b = Not_Determinable;
            if (gamma_M4 < Gamma_Min) {
                Print_Not_Determinable(out, R_symbol);
            } else {
                F_b = k_t * k_s * d * t_b * beta * B.f_b_resin / gamma_M4;
                if (out) {
                    OLI_Printf(out,
                               "%sLochleibungstragfähigkeit%s%s %s = (k╬\\t╬r%sk╬\\s╬r%sd%st╬\\b,resin╬r%sβ%sf╬\\b,resin╬r) / γ╬\\M4╬r = %.2lf kN"_rf,
                               Report_Line_Prefix, state, Label_Separator(detail), R_symbol, Times_Dot, Times_Dot,
                               Times_Dot, Times_Dot, Times_Dot, F_b * 0.001);
                    if (detail == 1) OLI_Printf(out, ",  k╬\\t╬r = %.2lf,  k╬\\s╬r = %.2lf"_cp, k_t, k_s);
                    OLI_Printf(out, "\n");
                    if (detail >= 2)
                        OLI_Printf(out, "%s  mit k╬\\t╬r = %.1lf  (%s)\n"_cp, Report_Line_Prefix, k_t,
                                   serviceability ? "GZG" : "GZT");
                }
            }
            Verify_Value(serviceability ? "F╬\\v,Ed,ser╬r"_cp : "F╬\\v,Ed╬r"_cp, "", serviceability ? C.F_v_Ed_ser : C.F_v_Ed,
                         R_symbol, F_b, 0, Bolt_Error_Bearing, Left_Out_Resin);
            return F_b;
        };
        if (in_service) {
            C.results.F_b_Rd_resin_ser = verify(true);
            if (stream && detail <= 0) OLI_Printf(stream, "%s%s (GZT): ", Report_Line_Prefix, Label);
        }
        C.results.F_b_Rd_resin = verify(false);
    }

    // -----------------------------------------------------------------------------------------
    // Tension categories, concrete cone and interactions

    void Tension_Category() {
        const bool anchor = F().type == Fastener_Anchor_Bolt, rivet = F().type == Fastener_Rivet;
        const char* heading = nullptr;
        if (C.Tension_Category == Tension_Category_D) {
            // Category D is not preloaded: no preload caps the tension resistance.
            C.fastener.preloaded = 0;
            heading = anchor ? "%s╬HZugverbindung\n"_cp : "%s╬HZugverbindung Kategorie D:  Nicht vorgespannt\n"_cp;
        } else if (C.Tension_Category == Tension_Category_E) {
            heading = "%s╬HZugverbindung Kategorie E:  Vorgespannt\n"_cp;
        } else {
            return;
        }
        Report_Block_Indent category(Heading(heading));
        if (C.tension_check) {
            Report_Block_Indent nest(Open(rivet ? nullptr : "Zugversagen"));
            const int err = Compute_Tension_Resistance(&C, formula_stream(), detail);
            Verify_Value("F╬\\t,Ed╬r"_cp, "", C.F_t_Ed, "F╬\\t,Rd╬r"_cp, C.results.F_t_Rd, err, Bolt_Error_Tension,
                         Left_Out_Tension);
        }
        // Rivets are verified in punching under the revised rules only, and only a countersunk head.
        if (C.punching_check && !Rivet_Without_Punching(F(), C.context.edition)) {
            Report_Block_Indent nest(Open("Durchstanzen"));
            const int err = Compute_Punching_Resistance(&C, formula_stream(), detail);
            Verify_Value("F╬\\t,Ed╬r"_cp, "", C.F_t_Ed, "B╬\\p,Rd╬r"_cp, C.results.B_p_Rd, err, Bolt_Error_Punching,
                         Left_Out_Punching);
        }
    }

    // Concrete cone of anchors in tension (EN 1992-4 7.2.1.4): N_Rd,c = N_Rk,c / γ_Mc.
    void Concrete_Cone() {
        const double N_Rk = Compute_Concrete_Cone_Resistance(&C, 0, nullptr, 0);
        if (N_Rk <= Resistance_Zero) return;
        const double gamma_Mc = Gamma_Mc();
        const double N_Rd = gamma_Mc < Gamma_Min ? Not_Determinable : N_Rk / gamma_Mc;
        C.results.N_Rd_c = N_Rd;
        Report_Block_Indent nest(Open("kegelförmiger Betonausbruch"_cp, true));
        if (FILE* out = formula_stream()) {
            Compute_Concrete_Cone_Resistance(&C, 0, out, detail);
            Print_Concrete_Design_Value(out, "N╬\\Rd,c╬r"_cp, "N╬\\Rk,c╬r"_cp, N_Rd);
        }
        Verify_Value("F╬\\t,Ed╬r"_cp, "", C.F_t_Ed, "N╬\\Rd,c╬r"_cp, N_Rd, 0, Bolt_Error_Any, Left_Out_Cone);
    }

    // Shear and tension together in steel. Bolts and rivets: F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd)
    // (EN 1993-1-8 Table 3.4). Anchors of every kind: (F_v,Ed/V_Rd,s)² + (F_t,Ed/N_Rd,s)² (EN 1992-4
    // 7.2.3.1, Table 7.3), with the steel resistances alone: V_Rd,s is the anchor's shear resistance
    // F_v,Rd, N_Rd,s its steel failure in tension, never the bond or pull-out that may limit F_t,Rd.
    // With a lever arm M_Rk,s already takes N_Ed, but no clause waives the interaction: it is verified.
    void Steel_Interaction() {
        const bool anchor = F().type == Fastener_Anchor_Bolt;
        const double F_v = C.results.F_v_Rd, F_t = anchor ? C.results.N_Rd_s : C.results.F_t_Rd;
        if (F_v <= Resistance_Zero || F_t <= Resistance_Zero) return;
        const double beta_V = C.F_v_Ed / planes() / F_v, beta_N = C.F_t_Ed / F_t;
        const char* shear = two_planes() ? "(F╬\\v,Ed╬r/2)"_cp : "F╬\\v,Ed╬r"_cp;
        const char* label = anchor ? "Kombination von Querlast mit Zug (Stahlbruch, EN 1992-4 Tabelle 7.3)"
                                   : "Kombination von Abscheren und Zug";
        const Line_Utilisation line = Utilisation_Of(anchor ? beta_V * beta_V + beta_N * beta_N : beta_V + beta_N / 1.4);
        const double U = line.U;
        C.results.U_interaction = U;
        // Without shear and tension there is nothing to combine: no heading without its line.
        if (!(U < U_Undeterminable_Limit || U > U_Shown_Min)) return;
        Report_Block_Indent nest(Open(label, true));
        if (U < U_Undeterminable_Limit) {
            Fail("Ausnutzung U"_cp, Bolt_Error_Interaction);
            return;
        }
        if (stream) {
            if (anchor)
                OLI_Printf(stream, "%s(%s/F╬\\v,Rd╬r)² + (F╬\\t,Ed╬r/N╬\\Rd,s╬r)² = %.3lf"_cp, Report_Line_Prefix, shear, U);
            else
                OLI_Printf(stream, "%s%s/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = %.3lf"_cp, Report_Line_Prefix, shear,
                           Times_Dot, U);
        }
        Close_Utilisation_Line(line);
    }

    // Shear and tension together in concrete (EN 1992-4 7.2.3.1, Table 7.3): β_N the largest ratio of
    // the concrete modes in tension (cone, and the bond of a rod or bar or the pull-out of an anchor
    // plate), β_V that of pry-out; the smaller of β_V^1.5 + β_N^1.5 and (β_V + β_N)/1.2.
    void Concrete_Interaction() {
        // Bond or pull-out also where the tension resistance was not verified.
        const double V = C.results.V_Rd_cp, N_c = C.results.N_Rd_c, N_p = Compute_Anchor_Concrete_Tension_Resistance(&C);
        if (V <= Resistance_Zero || N_c <= Resistance_Zero) return;
        const bool by_bond = F().anchorage == Anchorage_Threaded_Rod;
        const char* p_symbol = by_bond ? "F╬\\bd╬r"_cp : "N╬\\Rd,p╬r"_cp;
        // The concrete resistance in tension that governs β_N: the cone, or bond or pull-out below it.
        const bool p_governs = N_p > Resistance_Zero && N_p < N_c;
        const double N = p_governs ? N_p : N_c;
        const char* N_symbol = p_governs ? p_symbol : "N╬\\Rd,c╬r"_cp;
        const double beta_V = C.F_v_Ed / planes() / V, beta_N = C.F_t_Ed / N;
        const char* shear = two_planes() ? "(F╬\\v,Ed╬r/2)"_cp : "F╬\\v,Ed╬r"_cp;
        Report_Block_Indent nest(Open("Kombination von Querlast mit Zug (Betonbruch, EN 1992-4 Tabelle 7.3)", true));
        if (stream && detail >= 1 && N_p > Resistance_Zero)
            OLI_Printf(stream, "%sβ╬\\N╬r mit min(N╬\\Rd,c╬r; %s) = min(%.2lf; %.2lf) kN = %s (%s)\n"_rf, Report_Line_Prefix,
                       p_symbol, N_c * 0.001, N_p * 0.001, N_symbol,
                       !p_governs ? "kegelförmiger Betonausbruch"_cp : by_bond ? "Verbund" : "Herausziehen");
        const double U_1 = Utilisation_Of(Power_1_5(beta_V) + Power_1_5(beta_N)).U;
        const double U_2 = Utilisation_Of((beta_V + beta_N) / 1.2).U;
        const bool first = U_1 > U_Shown_Min, second = U_2 > U_Shown_Min;
        if (stream) {
            if (first)
                OLI_Printf(stream, "%s(%s/V╬\\Rd,cp╬r)╬/1.5╬r + (F╬\\t,Ed╬r/%s)╬/1.5╬r = %.3lf"_cp, Report_Line_Prefix, shear,
                           N_symbol, U_1);
            if (second)
                OLI_Printf(stream, "%s  oder  (%s/V╬\\Rd,cp╬r + F╬\\t,Ed╬r/%s)/1.2 = %.3lf\n"_cp,
                           first ? "" : Report_Line_Prefix, shear, N_symbol, U_2);
            else if (first)
                OLI_Printf(stream, "\n");
        }
        // The smaller of two lines of the rule stands under the rule as it is.
        const double U = first && second ? std::min(U_1, U_2) : first ? U_1 : second ? U_2 : std::min(U_1, U_2);
        if (U < U_Undeterminable_Limit) {
            Fail("Ausnutzung U"_cp, Bolt_Error_Interaction);
            return;
        }
        const double shown = first || second ? U : 0.0;
        if (stream) OLI_Printf(stream, "%s ⇒  Ausnutzung U = %.3lf"_rf, Report_Line_Prefix, shown);
        Close_Utilisation_Line(Utilisation_Of(shown));
    }

    // Concrete edge failure and splitting (EN 1992-4 7.2.2.5, 7.2.1.7) are not verified here, and no
    // edge distance lets them go unchecked: the report says that both are to be verified separately,
    // and the verdict names them as left out. The cone and pry-out above take c ≥ c_cr,N = 1.5 h_ef
    // (ψ_s,N = 1).
    void Concrete_Assumption_Note() {
        if (verification) C.results.left_out |= Left_Out_Concrete_Edge;
        if (!stream || detail < 1) return;
        OLI_Printf(stream,
                   "%sHinweis: Betonkantenbruch (EN 1992-4 7.2.2.5) und Spalten (EN 1992-4 7.2.1.7) sind gesondert"
                   " nachzuweisen; die Nachweise des Betonausbruchs oben setzen Randabstände ≥ 1.5%sh╬\\ef╬r voraus. %s\n"_cp,
                   Report_Line_Prefix, Times_Dot, Mark_Warning());
    }

    // -----------------------------------------------------------------------------------------
    // Group checks and tapped holes

    // Block tearing (EN 1993-1-8 3.10.2) of each verified plate with its own areas and strengths. The
    // areas entered belong to plate 1; plate 2 has the same hole pattern, so its areas are A·t_2/t_1,
    // and in double shear it stands on both sides and takes half the group's force V_eff,Ed. An
    // anchor group tears out of its steel plate only: plate 2 is the concrete. Two plates of equal
    // thickness and strengths in single shear are one verification.
    void Block_Tearing() {
        const int symmetric = (C.options & Bolt_Option_Symmetric_Group) ? 1 : 0;
        auto resistance = [&](const Plate& P, double area_factor, FILE* out) {
            return Compute_Block_Tearing_Resistance(symmetric, area_factor, C.A_nt, C.A_nv, C.A_gv, P.material.f_y,
                                                    P.material.f_u, gamma(Gamma_M0), gamma(Gamma_M2), out, detail,
                                                    C.context.edition);
        };
        const bool anchor = F().type == Fastener_Anchor_Bolt;
        const bool both = !anchor && !(C.options & Bolt_Option_Plate_2_Unverified);
        const Plate &P_1 = C.plate_1, &P_2 = C.plate_2;
        const double area_factor = P_1.t > Input_Zero ? P_2.t / P_1.t : 1.0;
        auto equal = [](double a, double b) { return std::fabs(a - b) <= Same_Value; };
        const bool same = both && !two_planes() && equal(P_1.t, P_2.t) && equal(P_1.material.f_u, P_2.material.f_u) &&
                          equal(P_1.material.f_y, P_2.material.f_y);
        const bool separate = both && !same;
        const char* plates = anchor ? "der Stahlplatte" : both ? "von Blech 1 und Blech 2" : "von Blech 1";

        // The plates one by one: at level 0 a line each, named; at levels 1 and 2 one label, and a
        // line that names each plate before its formula when there are two.
        auto verify_plate = [&](int plate) {
            const bool second = plate == 2;
            const std::string name = anchor ? std::string("Stahlplatte") : same ? std::string("Blech 1 und Blech 2")
                                                                                 : Format_Text("Blech %d", plate);
            if (stream && detail <= 0)
                OLI_Printf(stream, "%s%s (%s): ", Report_Line_Prefix, Block_Tearing_Check_Name, name.c_str());
            if (stream && detail >= 1 && separate) {
                if (second)
                    OLI_Printf(stream,
                               "%sBlech 2 mit t╬\\2╬r = %.1lf mm:  Flächen von Blech 1 mal t╬\\2╬r/t╬\\1╬r = %.3lf"
                               " (gleiches Lochbild)%s\n"_cp,
                               Report_Line_Prefix, P_2.t, area_factor,
                               two_planes() ? ",  je Seite V╬\\eff,Ed╬r/2"_cp : "");
                else
                    OLI_Printf(stream, "%sBlech 1 mit t╬\\1╬r = %.1lf mm:  Flächen wie eingegeben\n"_cp, Report_Line_Prefix,
                               P_1.t);
            }
            Report_Block_Indent nest(detail >= 1 && separate ? stream : nullptr);
            const double V = resistance(second ? P_2 : P_1, second ? area_factor : 1.0, formula_stream());
            const bool half = second && two_planes();
            const double U = Verify_Value("V╬\\eff,Ed╬r"_cp, half ? "/2" : "", C.V_eff_Ed / (half ? 2.0 : 1.0),
                                          "V╬\\eff,Rd╬r"_cp, V, 0, Bolt_Error_Any, Left_Out_Block_Tearing);
            // The group's utilisation: the largest of its plates', not determinable when one is not.
            double& U_group = C.results.U_block_tearing;
            U_group = U < 0.0 || U_group < 0.0 ? std::min(U, U_group) : std::max(U, U_group);
            if (separate) {
                (second ? C.results.V_eff_Rd_2 : C.results.V_eff_Rd_1) = V;
                (second ? C.results.U_block_tearing_2 : C.results.U_block_tearing_1) = U;
            }
            return V;
        };

        Report_Block_Indent nest(detail >= 1 ? Open(Block_Tearing_Check_Name, true) : nullptr);
        if (stream && detail >= 1) {
            OLI_Printf(stream, "%s╬SSchubversagen in Kombination mit Zugversagen %s%s\n"_cp, Report_Line_Prefix, plates,
                       same ? " (gleiche Dicken und Festigkeiten)" : "");
            if (detail >= 2)
                OLI_Printf(stream, "%sBemessungswert für den Widerstand gegen Blockversagen:\n"_cp, Report_Line_Prefix);
        }
        const double V_1 = verify_plate(1);
        const double V_2 = separate ? verify_plate(2) : V_1;
        // The group's resistance: the smaller of plate 1 and, in double shear, twice plate 2.
        const double V_group = V_1 < Resistance_Zero || V_2 < Resistance_Zero ? std::min(V_1, V_2) : std::min(V_1, planes() * V_2);
        C.results.V_eff_Rd = separate ? V_group : V_1;
        C.results.block_tearing_per_plate = separate ? 1 : 0;
    }

    void Angle() {
        Report_Block_Indent nest(Open("Einseitig angeschlossene Winkel unter Zugbeanspruchung", true));
        if (stream && detail >= 1) {
            OLI_Printf(stream, "%s╬Sund andere unsymmetrisch angeschlossene Bauteile\n"_cp, Report_Line_Prefix);
            if (detail >= 2) {
                OLI_Printf(stream, "%sTragfähigkeit eines einseitig mit einer Schraubenreihe angeschlossenen Winkels:\n"_cp,
                           Report_Line_Prefix);
                OLI_Printf(stream, "%sAnschluss mit %d Schraube%s:\n", Report_Line_Prefix, C.n, C.n > 1 ? "n" : "");
            }
        }
        const Fastener& B = F();
        const double d_0 = B.d + (B.hole_type == Hole_Oversize ? B.hole_enlargement : B.delta_d);
        const Plate_Material& M = C.plate_1.material;
        const double N = Compute_Angle_Net_Section_Resistance(C.n, C.e_11, C.p_1, C.e_21, d_0, C.plate_1.t, C.A_net_L,
                                                              M.f_y, M.f_u, gamma(Gamma_M2), C.block_tearing_check,
                                                              formula_stream(), detail, C.context.edition);
        C.results.N_u_Rd = N;
        C.results.U_angle = Verify_Value("N╬\\Ed╬r"_cp, "", C.N_Ed, "N╬\\u,Rd╬r"_cp, N, 0, Bolt_Error_Any, Left_Out_Angle);
    }

    void Thread_Engagement() {
        Report_Block_Indent nest(Open("Einschraubtiefe bei Bohrlöchern mit Gewinde"_cp, true));
        if (Check_Tapped_Hole(&C.plate_2, &C, stream, detail)) C.Check_Error_Flags |= Bolt_Error_Thread_Engagement;
    }

    // -----------------------------------------------------------------------------------------

    // The verifications that the input switches off (checks/verification_table.cpp) although the
    // category asks for them (EN 1993-1-8 Table 3.2: A shear and bearing, B also slip in service, C
    // slip, bearing and the net section; D and E tension and punching where the fastener has it),
    // with the bearing of a plate 2 marked "ohne Nachweis", block tearing and the angle under their
    // forces, and the spacing rules. Only with loads: without them no verdict stands.
    void Note_Left_Out_By_Input() {
        const Fastener& B = F();
        const bool anchor = B.type == Fastener_Anchor_Bolt, injection = B.type == Fastener_Injection_Bolt;
        int& left_out = C.results.left_out;
        auto note = [&](bool asked, int bit) {
            if (asked && Bolt_Switched_Off(C, bit)) left_out |= bit;
        };
        const int category = C.Shear_Category;
        if (category >= Shear_Category_A && category <= Shear_Category_C) {
            note(category != Shear_Category_C, Left_Out_Shear);
            note(true, Left_Out_Bearing_1);
            note(!anchor, Left_Out_Bearing_2);
            note(injection, Left_Out_Resin);
            note(category != Shear_Category_A, Left_Out_Slip);
            note(category == Shear_Category_C, Left_Out_Net_Section);
        }
        const bool tension = C.Tension_Category == Tension_Category_D || C.Tension_Category == Tension_Category_E;
        note(tension && !injection, Left_Out_Tension);
        note(tension && !injection && !anchor && !Rivet_Without_Punching(B, C.context.edition), Left_Out_Punching);
        // Block tearing and the angle connected by one leg are asked for by their switches alone: a
        // switch off under the force stored for its check leaves that force unverified, and so does
        // a plate 2 marked "ohne Nachweis" its block tearing.
        const bool tearing = Loaded_For(C, Left_Out_Block_Tearing);
        note(tearing, Left_Out_Block_Tearing);
        if (tearing && C.block_tearing_check && !anchor && (C.options & Bolt_Option_Plate_2_Unverified))
            left_out |= Left_Out_Block_Tearing;
        note(Loaded_For(C, Left_Out_Angle), Left_Out_Angle);
        note(true, Left_Out_Spacing);
        // A category "none" under a force of its kind, an injection bolt under tension, and an SLS
        // force of 0 beside its ULS force in category B where slip in service has a shear to verify
        // leave the result open.
        auto note_loaded = [&](bool asked, int bit) {
            if (asked && Bolt_Loaded(C, bit)) left_out |= bit;
        };
        note_loaded(Bolt_Switched_Off(C, Left_Out_Shear_Category), Left_Out_Shear_Category);
        note_loaded(injection || Bolt_Switched_Off(C, Left_Out_Tension_Category), Left_Out_Tension_Category);
        left_out |= Zero_Service_Loads(C);
    }

    void Run_Checks() {
        const int type = F().type;
        if (verification) Note_Left_Out_By_Input();
        Shear_Category();
        if (type == Fastener_Bolt) M12_Rule();
        if (type == Fastener_Anchor_Bolt) Pry_Out();
        if (type == Fastener_Injection_Bolt) {
            if (C.bearing_check) Resin_Bearing();
            return;
        }
        Tension_Category();
        if (type == Fastener_Anchor_Bolt) Concrete_Cone();
        if (verification) Steel_Interaction();
        if (type == Fastener_Anchor_Bolt && verification) Concrete_Interaction();
        if (type == Fastener_Anchor_Bolt) Concrete_Assumption_Note();
        if (type == Fastener_Rivet) return;
        if (C.block_tearing_check) Block_Tearing();
        if (C.angle_check) Angle();
        if (!verification) return;
        if (type != Fastener_Anchor_Bolt && F().tapped_hole) Thread_Engagement();
    }
};

// "Maximale Ausnutzung" with the largest utilisation, the failed conditions and the verdict; only
// with loads, the connection's own summary and a stream.
void Print_Closing_Block(const Bolt_Connection& C, int governing, FILE* stream, int detail) {
    if (!stream || !C.context.verification || !C.context.summary) return;
    const bool error = C.Check_Error_Flags & Bolt_Error_Any;
    const std::string open = Bolt_Open_Text(C);
    if (C.U_max > U_Shown_Min || error || !open.empty()) {
        OLI_Add_Paragraph_Space(Result_Space);
        OLI_Printf(stream, detail >= 2 ? "%s╬HMaximale Ausnutzung╬r"_cp : "%sMaximale Ausnutzung", Report_Line_Prefix);
        if (C.U_max > U_Shown_Min && C.U_max < U_Shown_Max) {
            if (C.fastener.type == Fastener_Pin && !Edition_2010(C.context.edition) && governing >= 0)
                OLI_Printf(stream, " (Situation %d)", governing + 1);
            const Line_Utilisation line = Utilisation_Of(C.U_max);
            OLI_Printf(stream, " U╬\\max╬r = %.3lf  %s  1  %s\n"_cp, line.U, Get_Relation_Sign_LE(line.U, 1.0),
                       Utilisation_Mark(line));
            if (C.Check_Error_Flags & Bolt_Error_Pin_Geometry)
                Write_Error_Text_Line(stream, "Voraussetzungen nicht erfüllt (Geometrie)"_cp);
            if (C.Check_Error_Flags & Bolt_Error_Thread_Engagement_Bit)
                Write_Error_Text_Line(stream, "Voraussetzungen nicht erfüllt (Einschraubtiefe)"_cp);
        } else {
            // Also for a utilisation too large to show, so that the line always ends.
            OLI_Printf(stream, " nicht ermittelbar\n");
        }
    }
    // The verdict stands at every detail level; a verified one names what was left out without load.
    const Verdict verdict = Decide_Verdict(C.U_max, error, open);
    const bool nothing = verdict == Verdict::Verified && Bolt_Verified_Nothing(C);
    const char* phrase = nothing ? Verdict_Not_Determinable() : Verdict_Phrase(verdict, open, Bolt_Left_Out_Text(C));
    Print_Verdict_Line(stream, phrase);
}

}  // namespace

int Verify_Bolt_Connection(Bolt_Connection* connection, FILE* stream, int detail) {
    if (!connection) return 0;
    Bolt_Connection& C = *connection;
    C.Check_Error_Flags = 0;
    C.results = Bolt_Results{};
    C.U_max = 0.0;
    int governing = -1;
    // The window gathers the input messages into its box; the batch road's report holds them.
    if (Check_Bolt_Input(&C, stream, C.context.messages)) {
        C.Check_Error_Flags |= Bolt_Error_Any;
        C.U_max = -1.0;
    } else if (C.fastener.type == Fastener_Pin) {
        Verify_Pin_Connection(&C, &governing, stream, detail);
    } else {
        Bolt_Run run{C, stream, detail, C.context.verification != 0};
        run.Run_Checks();
    }
    // A force in service given beside its force at the ultimate limit state of 0: that one is missing,
    // whichever check takes the force in service. A force that no check of the record's choices
    // takes stands open under its own name.
    C.results.left_out |= Bolt_Missing_Ultimate_Forces(C);
    if (C.context.verification) C.results.left_out |= Untaken_Loads(C);
    // A load that meets no resistance has no utilisation: the connection's is not determinable.
    C.U_max = U_Max_With_Open(C.U_max, Bolt_Open_Text(C));
    Print_Closing_Block(C, governing, stream, detail);
    return C.Check_Error_Flags & Bolt_Error_Any;
}
