// Shear and bearing resistances of one fastener (EN 1993-1-8 Tables 3.4 and 3.10; the anchor shear
// in steel failure after EN 1992-4), with the reductions for hole clearance, slots, packing plates,
// countersinking, single-lap joints and long joints.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "checks/bolt_lines.h"
#include "checks/bolt_resistances.h"
#include "common/rounding.h"
#include "frame/code_edition.h"
#include "frame/report_marks.h"
#include "report/paragraph_writer.h"
#include "report/relation_signs.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr double Length_Tolerance = 0.001;      // mm; lengths this close count as equal (to 0 or a limit)
constexpr double Strength_Tolerance = 0.001;    // N/mm²; strengths this close count as equal
constexpr double Hole_Tolerance = 0.01;         // mm; an enlargement this close to Δd is no larger clearance
constexpr double Packing_Min = 0.01;            // mm; a thinner packing plate counts as none
constexpr double Distance_Given = 0.1;          // mm; e_1, p_1 and the limits of k count from here on
constexpr double M12_Shear_Factor = 0.85;       // EN 1993-1-8 3.6.1(5)
constexpr double Anchor_Without_Tests = 0.85;   // anchors of round steel without suitability tests
constexpr double Same_Force = 1.0;              // N; two resistances this close show no relation

// The mark of a rule of the revised edition that differs from EN 1993-1-8:2005.
constexpr const char* Rule_2024 = " (EN 1993-1-8:2024)";

bool Slot_In_Force_Direction(int hole_type) {
    return hole_type == Hole_Short_Slot_Parallel || hole_type == Hole_Long_Slot_Parallel;
}
bool Slot_Transverse(int hole_type) {
    return hole_type == Hole_Short_Slot_Transverse || hole_type == Hole_Long_Slot_Transverse;
}

// α_v of the thread in the shear plane: 0.6 for 4.6, 5.6 and 8.8, else 0.5 (EN 1993-1-8 Table 3.4).
double Thread_Alpha_V(const Fastener& F) {
    const int k = F.effective_class_index;
    return k == Bolt_Class_4_6 || k == Bolt_Class_5_6 || k == Bolt_Class_8_8 ? 0.6 : 0.5;
}

// The diameter that the packing plate and the long joint compare with: the shank, the rivet hole or
// the pin.
double Fastener_Diameter(const Fastener& F) {
    if (F.type == Fastener_Rivet) return F.d_0;
    if (F.type == Fastener_Pin) return F.d_pin;
    return F.d;
}

// β_p of a packing plate thicker than d/3 (EN 1993-1-8 3.6.1(12)); 1 without reduction.
double Packing_Factor(const Bolt_Connection& C, double d) {
    if (!C.packing || C.t_p <= Packing_Min || C.t_p <= d / 3.0 + Length_Tolerance) return 1.0;
    return std::min(9.0 * d / (8.0 * d + 3.0 * C.t_p), 1.0);
}

bool Has_Packing(const Bolt_Connection& C) { return C.packing && C.t_p > Packing_Min; }

// A plate of a stainless grade of the steel table (rows 26 to 30), also with own values of such a
// grade.
bool Is_Stainless_Plate(const Plate_Material& M) {
    const int grade = M.own_values ? M.reference_grade : M.grade;
    return M.kind == Material_Steel && Is_Stainless_Steel_Grade(grade);
}

// ---------------------------------------------------------------------------------------------
// Shear

// Bolts and injection bolts in the thread or the shank, and anchors of threaded rod or ribbed bar.
// Result: F_v,Rd, or 0 for a hole that needs a separate verification.
double Bolt_Shear(const Bolt_Connection& C, FILE* out, int level, double gamma_M2) {
    const Fastener& F = C.fastener;
    const bool anchor = F.type == Fastener_Anchor_Bolt;
    double alpha, A;
    if (C.options & Bolt_Option_Thread_In_Shear_Plane) {
        A = F.A_s;
        if (anchor) {
            const double f_yb = std::clamp(F.f_yb, 235.0, 640.0);
            alpha = 0.44 - 0.0003 * f_yb;
            if (out && level >= 2)
                OLI_Printf(out,
                           "%sAnkerschraube:  α╬\\v╬r = 0.44-0.0003%sf╬\\yb╬r = %.3lf,  f╬\\yb╬r = %.1lf N/mm²,  A = %.2lf cm²\n"_rf,
                           Report_Line_Prefix, Times_Dot, alpha, f_yb, A * 0.01);
        } else {
            alpha = Thread_Alpha_V(F);
            if (out && level >= 2) {
                OLI_Printf(out, "%sGewinde in der Scherfuge: α╬\\v╬r = %.1lf"_rf, Report_Line_Prefix, alpha);
                if (!F.own_strengths) OLI_Printf(out, " für FK %s"_cp, Get_Bolt_Class_Name(F.effective_class_index));
                OLI_Printf(out, ",  A = %.2lf cm²\n"_cp, A * 0.01);
            }
        }
    } else {
        alpha = 0.6;
        A = F.A;
        if (out && level >= 2)
            OLI_Printf(out, "%sSchaft in der Scherfuge:  α╬\\v╬r = %.1lf,  A = %.2lf cm²\n"_rf, Report_Line_Prefix, alpha,
                       A * 0.01);
    }
    double F_v = alpha * F.f_ub * A / gamma_M2;
    if (out) {
        OLI_Printf(out, "%sAbschertragfähigkeit%s%s F╬\\v,Rd╬r = "_cp, Report_Line_Prefix,
                   C.shear_planes == 2 ? " je Scherfuge" : "", Label_Separator(level));
        OLI_Printf(out, "α╬\\v╬r%sf╬\\ub╬r%sA / γ╬\\M2╬r = %.2lf kN"_rf, Times_Dot, Times_Dot, F_v * 0.001);
        if (level == 1)
            OLI_Printf(out, ",  α╬\\v╬r = %.2lf"_rf, alpha);
        else
            OLI_Printf(out, ",  f╬\\ub╬r = %.1lf N/mm²"_cp, F.f_ub);
        OLI_Printf(out, "\n");
    }
    if (anchor && !F.suitability_tests) {
        F_v *= Anchor_Without_Tests;
        if (out)
            OLI_Printf(out, "%sAnkerschraube aus Rundstahl ohne Eignungsprüfungen:  F╬\\v,Rd╬r%s0.85 = %.2lf kN\n"_cp,
                       Report_Line_Prefix, Times_Dot, F_v * 0.001);
    }
    return F_v;
}

double Rivet_Shear(const Bolt_Connection& C, FILE* out, int level, double gamma_M2) {
    const Fastener& F = C.fastener;
    const double A_0 = std::numbers::pi * F.d_0 * F.d_0 / 4.0;
    const double f_ur = F.material.f_u;
    const double F_v = 0.6 * f_ur * A_0 / gamma_M2;
    if (out) {
        if (level >= 2)
            OLI_Printf(out, "%sQuerschnittsfläche des Nietlochs:  A╬\\0╬r = π%sd╬\\0╬r²/4 = %.2lf cm²\n"_rf,
                       Report_Line_Prefix, Times_Dot, A_0 * 0.01);
        OLI_Printf(out,
                   "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (0.6%sf╬\\ur╬r%sA╬\\0╬r) / γ╬\\M2╬r = %.2lf kN"_rf,
                   Report_Line_Prefix, Label_Separator(level), Times_Dot, Times_Dot, F_v * 0.001);
        if (level >= 2) OLI_Printf(out, ",  f╬\\ur╬r = %.1lf N/mm²"_cp, f_ur);
        OLI_Printf(out, "\n");
    }
    return F_v;
}

double Pin_Shear(const Bolt_Connection& C, FILE* out, int level, double gamma_M2) {
    const Fastener& F = C.fastener;
    const double A = std::numbers::pi * F.d_pin * F.d_pin / 4.0;
    const bool as_bolt = C.options & Bolt_Option_Pin_As_Bolt;
    const double alpha = as_bolt ? Thread_Alpha_V(F) : 0.6;
    const double f_up = F.material.f_u;
    const double F_v = alpha * f_up * A / gamma_M2;
    if (out) {
        if (level >= 2)
            OLI_Printf(out, "%sQuerschnittsfläche %s:  A = π%sd²/4 = %.2lf cm²\n"_rf, Report_Line_Prefix,
                       as_bolt ? "der Schraube" : "des Bolzens", Times_Dot, A * 0.01);
        OLI_Printf(out, "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (%.1lf%sf╬\\up╬r%sA) / γ╬\\M2╬r = %.2lf kN"_rf,
                   Report_Line_Prefix, Label_Separator(level), alpha, Times_Dot, Times_Dot, F_v * 0.001);
        if (level >= 2) OLI_Printf(out, ",  f╬\\up╬r = %.1lf N/mm²"_cp, f_up);
        OLI_Printf(out, "\n");
    }
    return F_v;
}

// Whether the shear of an anchor acts with a lever arm (EN 1992-4 6.2.2.3), said for every anchor
// kind: a plate on the concrete, or on a levelling mortar of at least 30 N/mm² no thicker than d/2,
// takes it without one. The mortar's strength is not an input: the line says that it is assumed.
void Print_Lever_Arm_Decision(const Bolt_Connection& C, FILE* out) {
    if (!out) return;
    const double t_m = Anchor_Grout_Thickness(C), d = C.fastener.d;
    const bool lever_arm = Anchor_Shear_With_Lever_Arm(C);
    if (t_m <= 0.0)
        OLI_Printf(out, "%sStahlplatte direkt auf dem Beton  ⇒  ohne Hebelarm (EN 1992-4 6.2.2.3)\n"_rf, Report_Line_Prefix);
    else
        OLI_Printf(out, "%st╬\\m╬r = %.1lf mm %s d/2 = %.1lf mm  ⇒  %s Hebelarm (EN 1992-4 6.2.2.3)%s\n"_rf,
                   Report_Line_Prefix, t_m, lever_arm ? ">" : "≤"_cp, d / 2.0, lever_arm ? "mit" : "ohne",
                   lever_arm ? "" : ",  vorausgesetzt: Ausgleichsmörtel mit f╬\\c╬r ≥ 30 N/mm²"_cp);
}

// A moment in kNm with three significant digits at least (two decimals at least): a small anchor's
// moment of some hundredths of a kNm can be recomputed from its line.
void Print_Moment(FILE* out, double M_Nmm) {
    const double M = M_Nmm * 1e-6;
    OLI_Printf(out, "%.*lf kNm", Decimals_For_Significant_Digits(M, 3, 2), M);
}

// M_Rk,s of an anchor with lever arm; 0 with its cause where the tension takes the whole section.
void Print_Lever_Arm_Moment(FILE* out, double M_Nmm) {
    if (M_Nmm > 0.0)
        Print_Moment(out, M_Nmm);
    else
        OLI_Printf(out, "0 (N╬\\Ed╬r ≥ N╬\\Rd,s╬r)"_rf);
}

// Steel failure of an anchor in shear (EN 1992-4 7.2.2.3), without lever arm (7.2.2.3.1) or with one
// (7.2.2.3.2, 6.2.2.3), for every anchor kind. V_Rd,s takes the partial factor of steel in shear; the
// tension N_Ed that reduces the bending resistance is set against N_Rd,s = A_s·f_uk/γ_Ms with the
// factor of steel in tension (Table 4.1). An anchor with anchor plate or headed stud, and every
// anchor with a lever arm, takes V_Rd,s as its F_v,Rd: the lever arm decision before, the F_v,Rd line
// after. A ribbed bar or threaded rod without lever arm (limit) sets V_Rd,s against its F_v,Rd of
// EN 1993-1-8, whose lines stand before: only the lines of V_Rk,s and V_Rd,s. Result: V_Rd,s, or 0
// when V_Rk,s is not positive; Not_Determinable without strengths.
double Anchor_Steel_Failure_Shear(const Bolt_Connection& C, FILE* stream, FILE* out, int level, bool limit = false) {
    const Fastener& F = C.fastener;
    const double d = F.d, f_ub = F.f_ub, f_yb = F.f_yb;
    const double gamma_Ms = Anchor_Gamma_Ms(f_ub, f_yb);
    if (gamma_Ms <= 0.0) {
        Print_Not_Determinable(out, limit ? "V╬\\Rd,s╬r"_cp : "F╬\\v,Rd╬r"_cp);
        return Not_Determinable;
    }
    const double t_m = Anchor_Grout_Thickness(C);
    const double f_c = Anchor_Concrete_Fck(C);
    const bool lever_arm = Anchor_Shear_With_Lever_Arm(C);
    if (!limit) Print_Lever_Arm_Decision(C, out);

    double V_Rk, V_0 = 0.0, c = 1.0, k_6 = 0.0, l_a = 0.0, a_3 = 0.0, e_1 = 0.0, M_Rk = 0.0, M_0 = 0.0, W_el = 0.0,
                 d_s = 0.0, N_Rk = 0.0, N_Rd = 0.0, N_Ed = 0.0, gamma_Ms_N = 0.0;
    if (!lever_arm) {
        constexpr double k_7 = 1.0;
        k_6 = f_ub < 500.0 + Strength_Tolerance ? 0.6 : 0.5;
        c = F.l_e >= 5.0 * d || f_c >= 20.0 - Strength_Tolerance ? 1.0 : 0.8;
        V_0 = c * k_6 * F.A_s * f_ub;
        V_Rk = k_7 * V_0;
    } else {
        // l_a = a_3 + e_1 (EN 1992-4 6.2.2.3(2)): a_3 = 0.5 d, e_1 from the shear load in the middle
        // of the steel plate to the concrete surface.
        a_3 = 0.5 * d;
        e_1 = C.plate_1.t / 2.0 + t_m;
        l_a = a_3 + e_1;
        N_Rk = F.A_s * f_ub;
        gamma_Ms_N = Anchor_Gamma_Ms_Tension(f_ub, f_yb);
        N_Rd = Anchor_Steel_Tension_Resistance(F);
        N_Ed = std::max(C.F_t_Ed, 0.0);
        // M⁰_Rk,s = 1.2 W_el f_uk of the stressed section, d_s from A_s (EN 1992-4 7.2.2.3.2).
        d_s = std::sqrt(4.0 * F.A_s / std::numbers::pi);
        W_el = std::numbers::pi * d_s * d_s * d_s / 32.0;
        M_0 = 1.2 * W_el * f_ub;
        // A tension at or above N_Rd,s leaves the anchor no bending resistance: it carries no shear
        // with this lever arm (M_Rk,s = 0, never below).
        M_Rk = N_Rd > 0.0 ? std::max(M_0 * (1.0 - N_Ed / N_Rd), 0.0) : 0.0;
        V_Rk = C.alpha_M * M_Rk / l_a;
    }
    const double V_Rd = V_Rk / gamma_Ms;

    if (stream && level == 0 && !limit) OLI_Printf(stream, "V╬\\Rk,s╬r = %.2lf kN"_cp, V_Rk * 0.001);
    if (out) {
        OLI_Printf(out, "%sWiderstand gegen Stahlbruch%s V╬\\Rk,s╬r"_cp, Report_Line_Prefix, Label_Separator(level));
        if (!lever_arm) {
            OLI_Printf(out, " = k╬\\7╬r%sV╬\\Rk,s╬/0╬r = %.2lf kN,  k╬\\7╬r = %.1lf"_cp, Times_Dot, V_Rk * 0.001, 1.0);
            if (level >= 2) {
                OLI_Printf(out, "\n%s  V╬\\Rk,s╬/0╬r = "_cp, Report_Line_Prefix);
                if (c < 0.999) OLI_Printf(out, "%.1lf%s", c, Times_Dot);
                OLI_Printf(out, "k╬\\6╬r%sA╬\\s╬r%sf╬\\uk╬r = %.2lf kN,  k╬\\6╬r = %.1lf,  f╬\\uk╬r = %.1lf N/mm²"_cp,
                           Times_Dot, Times_Dot, V_0 * 0.001, k_6, f_ub);
            } else {
                OLI_Printf(out, ",  V╬\\Rk,s╬/0╬r = %.2lf kN"_cp, V_Rk * 0.001);
            }
        } else {
            OLI_Printf(out, " = (α╬\\M╬r%sM╬\\Rk,s╬r)/l╬\\a╬r = %.2lf kN,  α╬\\M╬r = %.1lf,  l╬\\a╬r = %.1lf mm"_rf, Times_Dot,
                       V_Rk * 0.001, C.alpha_M, l_a);
            if (level >= 2) {
                OLI_Printf(out, "\n%s  l╬\\a╬r = a╬\\3╬r+e╬\\1╬r = %.1lf mm,  a╬\\3╬r = 0.5%sd = %.1lf mm,"
                                "  e╬\\1╬r = t╬\\p╬r/2+t╬\\m╬r = %.1lf mm"_cp,
                           Report_Line_Prefix, l_a, Times_Dot, a_3, e_1);
                OLI_Printf(out, "\n%s  M╬\\Rk,s╬r = M╬\\Rk,s╬/0╬r%s(1-N╬\\Ed╬r/N╬\\Rd,s╬r) = "_cp, Report_Line_Prefix,
                           Times_Dot);
                Print_Lever_Arm_Moment(out, M_Rk);
                OLI_Printf(out, ",  M╬\\Rk,s╬/0╬r = 1.2%sW╬\\el╬r%sf╬\\uk╬r = "_cp, Times_Dot, Times_Dot);
                Print_Moment(out, M_0);
                OLI_Printf(out, " (EN 1992-4 7.2.2.3)");
                OLI_Printf(out, "\n%s    W╬\\el╬r = π%sd╬\\s╬r³/32 = %.3lf cm³,  d╬\\s╬r = (4%sA╬\\s╬r/π)╬/1/2╬r = %.2lf mm,"
                                "  f╬\\uk╬r = %.1lf N/mm²"_rf,
                           Report_Line_Prefix, Times_Dot, W_el * 0.001, Times_Dot, d_s, f_ub);
                OLI_Printf(out, "\n%s    N╬\\Rk,s╬r = A╬\\s╬r%sf╬\\uk╬r = %.2lf kN"_cp, Report_Line_Prefix, Times_Dot,
                           N_Rk * 0.001);
                OLI_Printf(out, "\n%s    N╬\\Ed╬r = %.1lf kN,  N╬\\Rd,s╬r = N╬\\Rk,s╬r/γ╬\\Ms,N╬r = %.2lf kN,  γ╬\\Ms,N╬r = "_rf,
                           Report_Line_Prefix, N_Ed * 0.001, N_Rd * 0.001);
                Print_Anchor_Gamma_Ms_Tension(out, gamma_Ms_N);
                OLI_Printf(out, "\n");
            } else {
                OLI_Printf(out, ",  M╬\\Rk,s╬r = "_cp);
                Print_Lever_Arm_Moment(out, M_Rk);
            }
        }
        if (!(lever_arm && level >= 2)) OLI_Printf(out, "\n");
        OLI_Printf(out, "%s%sV╬\\Rd,s╬r = V╬\\Rk,s╬r/γ╬\\Ms╬r = %.2lf kN,  "_rf, Report_Line_Prefix,
                   level >= 2 ? "Stahlversagen:  " : "", V_Rd * 0.001);
        Print_Anchor_Gamma_Ms(out, f_ub, f_yb, gamma_Ms);
        OLI_Printf(out, "\n");
        if (!limit)
            OLI_Printf(out, "%sAbschertragfähigkeit einer Ankerschraube F╬\\v,Rd╬r = V╬\\Rd,s╬r = %.2lf kN\n"_cp,
                       Report_Line_Prefix, V_Rd * 0.001);
    }
    return V_Rk > Resistance_Zero ? V_Rd : 0.0;
}

// The shear resistance of a ribbed bar or threaded rod without lever arm: the smaller of its F_v,Rd
// after EN 1993-1-8 and the steel failure V_Rd,s of EN 1992-4 7.2.2.3.1, the line naming V_Rd,s by
// its relation to F_v,Rd (none where both agree to the newton).
double Limit_Anchor_Shear(FILE* out, double F_v, double V_Rd_s) {
    if (F_v <= Resistance_Zero || V_Rd_s <= Resistance_Zero) return F_v;
    if (out) {
        OLI_Printf(out, "%sAbschertragfähigkeit einer Ankerschraube "_cp, Report_Line_Prefix);
        if (std::fabs(V_Rd_s - F_v) > Same_Force)
            OLI_Printf(out, "für V╬\\Rd,s╬r %s F╬\\v,Rd╬r: "_cp, Get_Relation_Sign_LE(V_Rd_s, F_v));
    }
    F_v = std::min(F_v, V_Rd_s);
    if (out) OLI_Printf(out, "F╬\\v,Rd╬r = %.2lf kN (EN 1992-4 7.2.2.3.1)\n"_cp, F_v * 0.001);
    return F_v;
}

// β_p of a packing plate on the shear resistance; the label is "Trennschicht" for a pin marked as a
// bolt.
double Reduce_Shear_By_Packing(const Bolt_Connection& C, FILE* out, int level, double d, double F_v) {
    if (!Has_Packing(C)) return F_v;
    const char* label = C.fastener.type == Fastener_Pin ? "%sTrennschicht" : "%sFutterblech";
    const double beta_p = Packing_Factor(C, d);
    if (C.t_p > d / 3.0 + Length_Tolerance) {
        const double before = F_v;
        F_v *= beta_p;
        if (out) {
            OLI_Printf(out, label, Report_Line_Prefix);
            OLI_Printf(out, " mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  β╬\\p╬r"_rf, C.t_p, d / 3.0);
            if (level >= 2) OLI_Printf(out, " = 9%sd/(8%sd+3%st╬\\p╬r)"_cp, Times_Dot, Times_Dot, Times_Dot);
            OLI_Printf(out, " = %.3lf  ⇒  F╬\\v,Rd╬r = β╬\\p╬r%s%.2lf = %.2lf kN\n"_rf, beta_p, Times_Dot, before * 0.001,
                       F_v * 0.001);
        }
    } else if (out && level >= 2) {
        OLI_Printf(out, label, Report_Line_Prefix);
        OLI_Printf(out, " mit t╬\\p╬r ≤ d/3 = %.1lf mm  ⇒  keine Abminderung\n"_rf, d / 3.0);
    }
    return F_v;
}

// ---------------------------------------------------------------------------------------------
// Bearing

// The distances of one plate as bearing takes them. A distance that was entered limits α_b and k
// even where a slot shortens it to 0 or below: the given flags keep the entered values' meaning.
struct Bearing_Plate {
    double e_1, e_2, p_1, p_2, t, f_y, f_u;
    bool e_1_given, e_2_given, p_1_given, p_2_given;
    bool k_limited;   // p_2 or e_2 counts for k_1 (Code_Edition 0); else k_1 = 2.5
    // What a slot takes off each distance ("-ΔL", "-2·ΔL"; "" for a distance taken whole), so that
    // a formula names the value it takes (Take_Slot_Distances).
    std::string e_1_less, e_2_less, p_1_less, p_2_less;
};

// A distance as the bearing formulas name it: "p_1", or "(p_1-2·ΔL)" where a slot shortens it.
std::string Distance_Term(const char* symbol, const std::string& less) {
    return less.empty() ? std::string(symbol) : "(" + std::string(symbol) + less + ")";
}

Bearing_Plate Plate_Data(const Bolt_Connection& C, int plate) {
    const Plate& P = plate == 1 ? C.plate_1 : C.plate_2;
    const double e_1 = plate == 1 ? C.e_11 : C.e_12;
    const double e_2 = plate == 1 ? C.e_21 : C.e_22;
    Bearing_Plate B{e_1,
                    e_2,
                    C.p_1,
                    C.p_2,
                    P.t,
                    P.material.f_y,
                    P.material.f_u,
                    e_1 > Distance_Given,
                    e_2 > Length_Tolerance,
                    C.p_1 > Distance_Given,
                    C.p_2 > Length_Tolerance,
                    C.p_2 > Distance_Given || e_2 > Distance_Given,
                    {}, {}, {}, {}};
    // A bolt screwed into plate 2 bears over its thread engagement.
    if (plate == 2 && C.fastener.type == Fastener_Bolt && C.fastener.tapped_hole) B.t = C.fastener.l_e;
    return B;
}

double Pin_Bearing(const Bolt_Connection& C, FILE* out, int level, const Bearing_Plate& P) {
    const Fastener& F = C.fastener;
    const double gamma_M0 = Context_Gamma(C.context, Gamma_M0);
    if (gamma_M0 < Gamma_Min) {
        Print_Not_Determinable(out, "F╬\\b,Rd╬r"_cp);
        return Not_Determinable;
    }
    const double f_y_min = std::min(P.f_y, F.material.f_y);
    const double F_b = 1.5 * P.t * F.d_pin * f_y_min / gamma_M0;
    if (out) {
        OLI_Printf(out,
                   "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (1.5%sf╬\\y,min╬r%sd%st) / γ╬\\M0╬r = %.2lf kN"_rf,
                   Report_Line_Prefix, Label_Separator(level), Times_Dot, Times_Dot, Times_Dot, F_b * 0.001);
        if (level >= 2) OLI_Printf(out, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm"_cp, f_y_min, P.t);
        OLI_Printf(out, "\n");
    }
    return F_b;
}

// The factors of the bearing resistance: α_b and k_1 of EN 1993-1-8 Table 3.4 (Code_Edition 0), or
// α_b, the material factor k_m and the slot factor k_b of the revised rules (Code_Edition 1).
struct Bearing_Factors {
    double alpha_b = 0.0;
    double k = 0.0;           // k_1 (Code_Edition 0) or k_m (Code_Edition 1)
    double k_b = 1.0;         // Code_Edition 1
    bool slot_factor = false; // k_b of a transverse slot stands in the formula
};

// The symbols of the k factors in the bearing formula: "k_1", "k_m" or "k_m·k_b".
std::string K_Symbols(bool edition_2025, const Bearing_Factors& B) {
    if (!edition_2025) return "k╬\\1╬r"_cp;
    return B.slot_factor ? Format_Text("k╬\\m╬r%sk╬\\b╬r"_cp, Times_Dot) : std::string("k╬\\m╬r"_cp);
}

// The tensile strength of the fastener as Table 3.4 names it: f_ur of a rivet, f_ub of a bolt.
const char* Fastener_Tensile_Symbol(const Fastener& F) { return F.type == Fastener_Rivet ? "f╬\\ur╬r"_cp : "f╬\\ub╬r"_cp; }

// α_b and k_1 of EN 1993-1-8 Table 3.4 (Code_Edition 0). The level-2 lines name the fastener.
Bearing_Factors Factors_2010(const Bolt_Connection& C, FILE* out, int level, const Bearing_Plate& P, double d_0,
                             double f_ub, double f_u) {
    const char* who = C.fastener.type == Fastener_Rivet ? "r Niet" : " Schraube";
    const bool lines = out && level >= 2;
    Bearing_Factors B;
    double& alpha_b = B.alpha_b;
    alpha_b = std::min(f_ub / f_u, 1.0);
    if (P.p_1_given) {
        const double alpha_i = P.p_1 / (3.0 * d_0) - 0.25;
        alpha_b = std::min(alpha_b, alpha_i);
        if (lines)
            OLI_Printf(out, "%sin Kraftrichtung wirkend:  α╬\\d,i╬r = %s/(3%sd╬\\0╬r)-1/4 = %.2lf  (innen liegende%s)\n"_rf,
                       Report_Line_Prefix, Distance_Term("p╬\\1╬r"_cp, P.p_1_less).c_str(), Times_Dot, alpha_i, who);
    }
    if (P.e_1_given) {
        const double alpha_a = P.e_1 / (3.0 * d_0);
        alpha_b = std::min(alpha_b, alpha_a);
        if (lines)
            OLI_Printf(out, "%sin Kraftrichtung wirkend:  α╬\\d,a╬r = %s/(3%sd╬\\0╬r) = %.2lf  (am Rand liegende%s)\n"_rf,
                       Report_Line_Prefix, Distance_Term("e╬\\1╬r"_cp, P.e_1_less).c_str(), Times_Dot, alpha_a, who);
    }
    if (lines)
        OLI_Printf(out, "%s  ⇒  α╬\\b╬r = %.2lf  (der kleinste Wert von  α╬\\d╬r  oder  %s/f╬\\u╬r = %.2lf  oder  1.0)\n"_rf,
                   Report_Line_Prefix, alpha_b, Fastener_Tensile_Symbol(C.fastener), f_ub / f_u);

    double& k = B.k;
    k = 2.5;
    const bool p_2_given = P.p_2_given, e_2_given = P.e_2_given;
    if (!P.k_limited) {
        if (lines) OLI_Printf(out, "%squer zur Kraftrichtung wirkend:  k╬\\1╬r = %.2lf\n"_cp, Report_Line_Prefix, k);
        return B;
    }
    const double k_i = 1.4 * P.p_2 / d_0 - 1.7;
    const std::string inner = Format_Text("1.4%s%s/d╬\\0╬r-1.7"_cp, Times_Dot, Distance_Term("p╬\\2╬r"_cp, P.p_2_less).c_str());
    if (p_2_given) {
        k = std::min(k, k_i);
        if (lines)
            OLI_Printf(out, "%squer zur Kraftrichtung wirkend:  k╬\\1,i╬r = %s = %.2lf  (innen liegende%s)\n"_cp,
                       Report_Line_Prefix, inner.c_str(), k_i, who);
    }
    if (e_2_given) {
        const double k_edge = 2.8 * P.e_2 / d_0 - 1.7;
        const double k_a = p_2_given ? std::min(k_edge, k_i) : k_edge;
        k = std::min(k, k_a);
        if (lines) {
            // The edge bolt takes the inner rule too when there is a second row (p_2 given).
            const std::string edge =
                Format_Text("2.8%s%s/d╬\\0╬r-1.7"_cp, Times_Dot, Distance_Term("e╬\\2╬r"_cp, P.e_2_less).c_str());
            const std::string terms = p_2_given ? Format_Text("min(%s, %s)", edge.c_str(), inner.c_str()) : edge;
            OLI_Printf(out, "%squer zur Kraftrichtung wirkend:  k╬\\1,a╬r = %s = %.2lf  (am Rand liegende%s)\n"_cp,
                       Report_Line_Prefix, terms.c_str(), k_a, who);
        }
    }
    if (lines) {
        const std::string candidates = std::string(p_2_given ? "k╬\\1,i╬r"_cp : "") + (p_2_given && e_2_given ? ", " : "") +
                                       (e_2_given ? "k╬\\1,a╬r"_cp : "");
        OLI_Printf(out, "%s  ⇒  k╬\\1╬r = %.2lf  (der kleinste Wert von  %s  oder  2.5)\n"_rf, Report_Line_Prefix, k,
                   candidates.c_str());
    }
    return B;
}

// α_b, k_m and k_b of the revised rules (Code_Edition 1).
Bearing_Factors Factors_2025(const Bolt_Connection& C, FILE* out, int level, const Bearing_Plate& P, double d_0,
                             double f_ub, double f_u) {
    const Fastener& F = C.fastener;
    const char* who = F.type == Fastener_Rivet ? "r Niet" : " Schraube";
    const bool lines = out && level >= 2;
    Bearing_Factors B;
    double& alpha_b = B.alpha_b;
    if (lines && F.type == Fastener_Bolt && Slot_Transverse(F.hole_type))
        OLI_Printf(out, "%sSchraube mit Langloch quer zur Kraftrichtung: Lochdurchmesser d╬\\0╬r = %.1lf mm\n"_cp,
                   Report_Line_Prefix, d_0);
    // The revised rules keep the bearing resistance of an oversize hole whole (EN 1993-1-8:2005
    // Table 3.4 took 0.8 of it): the line says so at every level that shows the formula.
    if (out && level >= 1 && F.type != Fastener_Rivet && F.hole_type == Hole_Oversize)
        OLI_Printf(out,
                   "%sSchraube mit übergroßem Loch: Lochdurchmesser d╬\\0╬r = %.1lf mm,  F╬\\b,Rd╬r ohne Abminderung"
                   " (EN 1993-1-8:2024)\n"_cp,
                   Report_Line_Prefix, d_0);
    alpha_b = std::min(3.0 * f_ub / f_u, 3.0);
    if (P.p_1_given) {
        const double alpha_i = P.p_1 / d_0 - 0.5;
        alpha_b = std::min(alpha_b, alpha_i);
        if (lines)
            OLI_Printf(out, "%sinnen liegende%s:  α╬\\d,i╬r = %s/d╬\\0╬r-1/2 = %.2lf\n"_rf, Report_Line_Prefix, who,
                       Distance_Term("p╬\\1╬r"_cp, P.p_1_less).c_str(), alpha_i);
    }
    if (P.e_1_given) {
        const double alpha_a = P.e_1 / d_0;
        alpha_b = std::min(alpha_b, alpha_a);
        if (lines)
            OLI_Printf(out, "%sam Rand liegende%s:  α╬\\d,a╬r = %s/d╬\\0╬r = %.2lf\n"_rf, Report_Line_Prefix, who,
                       Distance_Term("e╬\\1╬r"_cp, P.e_1_less).c_str(), alpha_a);
    }
    if (lines && !P.p_1_given && !P.e_1_given)
        OLI_Printf(out, "%sα╬\\b╬r = %.1lf\n"_rf, Report_Line_Prefix, 3.0);
    if (lines)
        OLI_Printf(out,
                   "%s  ⇒  α╬\\b╬r = %.2lf  (der kleinste Wert von  α╬\\d,i╬r, α╬\\d,a╬r  oder  3%s%s/f╬\\u╬r = %.2lf  oder  3.0)\n"_rf,
                   Report_Line_Prefix, alpha_b, Times_Dot, Fastener_Tensile_Symbol(F), 3.0 * f_ub / f_u);

    const bool high_strength = Is_High_Strength_Steel(P.f_y);
    if (C.bearing_deformation) {
        if (!high_strength) alpha_b *= 0.8;
        alpha_b = std::min(alpha_b, 2.0);
        if (lines) OLI_Printf(out, "%sBegrenzung der Lochleibungsverformung: α╬\\b╬r = %.1lf\n"_rf, Report_Line_Prefix, alpha_b);
    }
    B.k = high_strength ? 0.9 : 1.0;
    if (lines)
        OLI_Printf(out, high_strength                ? "%shochfestes Material  ⇒  k╬\\m╬r = %.1lf\n"_rf
                        : F.type == Fastener_Rivet ? "%snormaler Niet k╬\\m╬r = %.1lf\n"_cp
                                                   : "%snormale Schraube k╬\\m╬r = %.1lf\n"_cp,
                   Report_Line_Prefix, B.k);
    if (F.hole_type == Hole_Short_Slot_Transverse) {
        B.k_b = 0.9;
        if (lines) OLI_Printf(out, "%skurzes Langloch  ⇒  k╬\\b╬r = %.1lf%s\n"_rf, Report_Line_Prefix, B.k_b, Rule_2024);
    } else if (F.hole_type == Hole_Long_Slot_Transverse) {
        const double k_b_slot = 0.375 * alpha_b + 0.15;
        const bool within = static_cast<float>(alpha_b) <= 2.0f;
        B.k_b = within ? k_b_slot : 0.9;
        if (lines) {
            OLI_Printf(out, "%slanges Langloch  ⇒  k╬\\b╬r = 0.375%sα╬\\b╬r+0.15 = %.3lf"_rf, Report_Line_Prefix, Times_Dot,
                       k_b_slot);
            if (within)
                OLI_Printf(out, " ≤ 0.9%s\n"_cp, Rule_2024);
            else
                OLI_Printf(out, " > 0.9  ⇒  k╬\\b╬r = %.1lf%s\n"_rf, B.k_b, Rule_2024);
        }
    }
    B.slot_factor = Slot_Transverse(F.hole_type);
    return B;
}

// The reductions of Code_Edition 0 for transverse slots and oversize holes (EN 1993-1-8 Table 3.4):
// every bolt in an oversize hole takes 0.8 of the bearing resistance, unless it stands in a 2 mm
// hole under the M12/M14 rule.
double Reduce_For_Hole_2010(const Fastener& F, FILE* out, double F_b) {
    if (F.type == Fastener_Rivet) return F_b;
    if (Slot_Transverse(F.hole_type)) {
        F_b *= 0.6;
        if (out)
            OLI_Printf(out,
                       "%sLangloch quer zur Kraftrichtung  ⇒  Lochleibungstragfähigkeit wird mit 0.6 abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_rf,
                       Report_Line_Prefix, F_b * 0.001);
    }
    if (F.hole_type == Hole_Oversize && !Get_Shear_Reduction_Factor(&F, nullptr)) {
        F_b *= 0.8;
        if (out)
            OLI_Printf(out,
                       "%sGroßes Lochspiel  ⇒  Lochleibungstragfähigkeit wird mit 0.8 abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_rf,
                       Report_Line_Prefix, F_b * 0.001);
    }
    return F_b;
}

// Tearing out of an edge bolt or rivet transverse to the force (Code_Edition 1): F_b,Rd at most
// N_u,Rd = 2 (e_2 - d_0/2) t f_u / γM2. A hole that reaches the edge (N_u,Rd not positive) carries
// nothing: the bearing resistance is not determinable. edge names the fastener ("Randschraube");
// e_2_less what a slot takes off e_2 ("-ΔL"), as the formula names it.
double Limit_Edge_Bolt(FILE* out, int level, const char* edge, double e_2, const std::string& e_2_less, double d_0,
                       double t, double f_u, double gamma_M2, double F_b) {
    const double N_u = 2.0 * (e_2 - d_0 / 2.0) * t * f_u / gamma_M2;
    // A limit that governs stands at every level: the verification compares with the limited value.
    if (out && (level >= 2 || N_u < F_b)) {
        OLI_Printf(out,
                   "%s%s quer zur Kraftrichtung:  N╬\\u,Rd╬r = 2%s(e╬\\2╬r%s-d╬\\0╬r/2)%st%sf╬\\u╬r/γ╬\\M2╬r = %.2lf kN"_rf,
                   Report_Line_Prefix, edge, Times_Dot, e_2_less.c_str(), Times_Dot, Times_Dot, N_u * 0.001);
        OLI_Printf(out, " %s F╬\\b,Rd╬r"_cp, Get_Relation_Sign_GE(N_u, F_b));
        if (F_b <= N_u)
            OLI_Printf(out, "  %s", Mark_Note_Ok());
        else
            OLI_Printf(out, "  ⇒  F╬\\b,Rd╬r = %.2lf kN"_rf, N_u * 0.001);
        OLI_Printf(out, "\n");
    }
    if (N_u <= 0.0) {
        Print_Not_Determinable(out, "F╬\\b,Rd╬r"_cp);
        return Not_Determinable;
    }
    return std::min(F_b, N_u);
}

// The distances of a bolt in a slot as bearing takes them. The bolt may bear at either end of its
// slot, and the distances of a slot count from the centre of its end radius (EN 1993-1-8:2005
// Fig. 3.1), ΔL = (d_L − d_0)/2 from the slot's middle for the slot length d_L = d + enlargement, as
// the distance rules take it (their line shows ΔL). A slot along the force shortens the end distance
// to e_1 − ΔL and the pitch to p_1 − 2·ΔL: the material before an inner bolt reaches to the end of
// the next slot, as the spacing rule p_1 ≥ 2.2·d_0 + 2·ΔL says. A slot across the force shortens the
// edge distance to e_2 − ΔL (k_1 of Code_Edition 0, the edge limit N_u,Rd of Code_Edition 1) and
// the pitch across to p_2 − 2·ΔL (k_1 of Code_Edition 0; Code_Edition 1 takes no p_2). Each
// distance taken stands on its own line, and the formulas after it name what they take ("(p_1-2·ΔL)").
// Code_Edition 1 keeps the figure of 2005 and says why.
void Take_Slot_Distances(const Fastener& F, FILE* out, int plate, double d_0, bool edition_2025, Bearing_Plate& P) {
    const bool along = Slot_In_Force_Direction(F.hole_type), across = Slot_Transverse(F.hole_type);
    if (F.type != Fastener_Bolt || !(along || across)) return;
    const double delta_L = std::max((F.d + F.hole_enlargement - d_0) / 2.0, 0.0);
    const char* slot = along ? "Langloch in Kraftrichtung" : "Langloch quer zur Kraftrichtung";
    const std::string figure = Clause_Of_2005("Bild 3.1", edition_2025);
    auto to_end = [&](double& e, std::string& less, const char* index) {
        const double e_end = e - delta_L;
        if (out)
            OLI_Printf(out, "%s%s:  e╬\\%s╬r bis zum Langlochende = e╬\\%s,%d╬r-ΔL = %.1lf-%.1lf = %.1lf mm (%s)\n"_rf,
                       Report_Line_Prefix, slot, index, index, plate, e, delta_L, e_end, figure.c_str());
        e = e_end;
        less = "-ΔL"_rf;
    };
    auto to_next_end = [&](double& p, std::string& less, const char* index) {
        const double p_end = p - 2.0 * delta_L;
        if (out)
            OLI_Printf(out,
                       "%s%s:  p╬\\%s╬r bis zum nächsten Langlochende = p╬\\%s╬r-2%sΔL = %.1lf-%.1lf = %.1lf mm (%s)\n"_rf,
                       Report_Line_Prefix, slot, index, index, Times_Dot, p, 2.0 * delta_L, p_end, figure.c_str());
        p = p_end;
        less = Format_Text("-2%sΔL"_rf, Times_Dot);
    };
    if (along) {
        if (P.e_1_given) to_end(P.e_1, P.e_1_less, "1");
        if (P.p_1_given) to_next_end(P.p_1, P.p_1_less, "1");
    } else {
        if (P.e_2_given) to_end(P.e_2, P.e_2_less, "2");
        if (P.p_2_given && !edition_2025) to_next_end(P.p_2, P.p_2_less, "2");
    }
}

// Bearing of a bolt, rivet, injection bolt or anchor bolt on one plate.
double Fastener_Bearing(const Bolt_Connection& C, FILE* out, int level, int plate, Bearing_Plate P) {
    const Fastener& F = C.fastener;
    const bool rivet = F.type == Fastener_Rivet;
    const bool edition_2025 = Edition_2025(C.context.edition);
    const double gamma_M2 = Context_Gamma(C.context, Gamma_M2);
    const double d = rivet ? F.d_0 : F.d;
    const double d_0 = rivet ? F.d_0 : d + (F.hole_type == Hole_Oversize ? F.hole_enlargement : F.delta_d);
    const double f_ub = rivet ? F.material.f_u : F.f_ub;

    if (gamma_M2 < Gamma_Min || d_0 < Length_Tolerance) {
        Print_Not_Determinable(out, "F╬\\b,Rd╬r"_cp);
        return Not_Determinable;
    }
    // A plate without tensile strength (a table grade beyond the thickness its table covers) bears
    // nothing: the resistance is 0, and its verification line names the strength.
    if (P.f_u < Strength_Tolerance) return 0.0;
    // Bearing strength of a stainless plate, or of a plate joined by stainless bolts (EN 1993-1-4
    // 6.2.3).
    const bool stainless = Is_Stainless_Plate(plate == 1 ? C.plate_1.material : C.plate_2.material) ||
                           (!rivet && Is_Stainless_Bolt_Class(F.effective_class_index));
    if (stainless) P.f_u = std::min(0.5 * P.f_y + 0.6 * P.f_u, P.f_u);

    // A slot does not waive bearing (EN 1993-1-8:2005 Table 3.2, categories A to C): the bolt may
    // bear at the end of its slot, so the distances along the slot count to its end.
    Take_Slot_Distances(F, out, plate, d_0, edition_2025, P);

    // A countersink takes half its depth from the bearing thickness.
    bool countersink = false;
    if (F.countersunk && F.type != Fastener_Pin && (!rivet || edition_2025)) {
        const double c = plate == 1 ? F.t_ks : F.t_ms;
        if (C.shear_planes != 2) {
            P.t -= c / 2.0;
            countersink = c > Length_Tolerance;
        } else if (plate == 2 && c > Length_Tolerance) {
            P.t -= std::max(F.t_ks, F.t_ms) / 2.0;
            countersink = true;
        }
    }

    const Bearing_Factors B = edition_2025 ? Factors_2025(C, out, level, P, d_0, f_ub, P.f_u)
                                           : Factors_2010(C, out, level, P, d_0, f_ub, P.f_u);
    if (stainless && out && level >= 2)
        OLI_Printf(out, "%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² ≤ f╬\\u╬r  (Edelstahl)\n"_cp,
                   Report_Line_Prefix, Times_Dot, Times_Dot, P.f_u);

    // The k factors and α_b as the formula names them: "k_1·α_b", "k_m·α_b" or "k_m·k_b·α_b".
    const std::string k_alpha_symbol = K_Symbols(edition_2025, B) + Format_Text("%sα╬\\b╬r"_rf, Times_Dot);
    double k_alpha = B.k * B.k_b * B.alpha_b;
    // Single lap joint with one bolt row, EN 1993-1-8 3.6.1(10).
    const bool single_lap = (F.type == Fastener_Bolt || F.type == Fastener_Injection_Bolt) &&
                            (C.options & Bolt_Option_Single_Lap_One_Row) && C.shear_planes == 1 && C.p_1 < Length_Tolerance;
    if (single_lap) {
        if (out && level >= 2)
            OLI_Printf(out, "%s1-schnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung:  %s = %.2lf %s 1.5"_cp,
                       Report_Line_Prefix, k_alpha_symbol.c_str(), k_alpha, Get_Relation_Sign_LE(k_alpha, 1.5));
        if (k_alpha > 1.5) {
            k_alpha = 1.5;
            if (out && level >= 2) OLI_Printf(out, "  ⇒  %s = %.2lf"_rf, k_alpha_symbol.c_str(), k_alpha);
        }
        if (out && level >= 2) OLI_Printf(out, "\n");
    }

    double F_b = k_alpha * P.f_u * d * P.t / gamma_M2;
    if (out) {
        OLI_Printf(out, "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (%s%sf╬\\u╬r%sd%st) / γ╬\\M2╬r = %.2lf kN"_rf,
                   Report_Line_Prefix, Label_Separator(level), k_alpha_symbol.c_str(), Times_Dot, Times_Dot, Times_Dot,
                   F_b * 0.001);
        if (level == 1) {
            if (single_lap) {
                OLI_Printf(out, ",  %s = %.2lf", k_alpha_symbol.c_str(), k_alpha);
            } else {
                const std::string k_symbol = edition_2025 ? "k╬\\m╬r"_cp : "k╬\\1╬r"_cp;
                OLI_Printf(out, ",  %s = %.2lf", k_symbol.c_str(), B.k);
                if (B.slot_factor) OLI_Printf(out, ",  k╬\\b╬r = %.2lf%s"_cp, B.k_b, Rule_2024);
                OLI_Printf(out, ",  α╬\\b╬r = %.2lf"_rf, B.alpha_b);
            }
        } else {
            OLI_Printf(out, ",  f╬\\u╬r = %.1lf N/mm²%s,  t = %.1lf mm"_cp, P.f_u, stainless ? " (s.o.)" : "", P.t);
            if (countersink)
                OLI_Printf(out, " (Senkschraube)");
            else
                OLI_Printf(out, ",  d = %.1lf mm", d);
        }
        OLI_Printf(out, "\n");
    }

    if (!edition_2025)
        F_b = Reduce_For_Hole_2010(F, out, F_b);
    else if (P.e_2_given)
        F_b = Limit_Edge_Bolt(out, level, rivet ? "Randniet" : "Randschraube", P.e_2, P.e_2_less, d_0, P.t, P.f_u,
                              gamma_M2, F_b);
    // Packing plates (EN 1993-1-8 3.6.1(12)) and long joints (3.8(1)) reduce the shear resistance
    // only; the bearing resistance keeps its value.
    return F_b;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

int Is_M12_Or_M14_In_2mm_Hole(const Fastener* fastener) {
    if (!fastener) return 0;
    const Fastener& F = *fastener;
    const double c = F.hole_type == Hole_Oversize ? F.hole_enlargement : F.delta_d;
    const bool own_size = F.type == Fastener_Bolt && F.non_standard_size &&
                          (F.effective_size_index == Bolt_Size_M12 || F.effective_size_index == Bolt_Size_M14) &&
                          c > 1.0 + Length_Tolerance && c < 2.0 + Length_Tolerance;
    return F.clearance_2mm || own_size ? 1 : 0;
}

int Get_Shear_Reduction_Factor(const Fastener* fastener, double* factor) {
    int applies = 0;
    if (fastener) {
        const int k = fastener->effective_class_index;
        const bool classes = k == Bolt_Class_4_8 || k == Bolt_Class_5_8 || k == Bolt_Class_6_8 || k == Bolt_Class_8_8 ||
                             k == Bolt_Class_10_9;
        applies = classes && Is_M12_Or_M14_In_2mm_Hole(fastener) ? 1 : 0;
    }
    if (factor) *factor = applies ? M12_Shear_Factor : 1.0;
    return applies;
}

double Apply_Long_Joint_Reduction(const char* symbol, FILE* stream, int level, double p_1, double L_j, double d,
                                  double F) {
    if (!(p_1 > Distance_Given && L_j > p_1 + Length_Tolerance) || d <= 0.0) return F;
    const double beta = 1.0 - (L_j - 15.0 * d) / (200.0 * d);
    const bool limited = beta < 0.75;
    const bool unchanged = beta >= 0.999;
    const double beta_Lf = limited ? 0.75 : beta;
    const double before = F;
    if (!unchanged) F *= beta_Lf;
    FILE* out = Formula_Stream(stream, level);
    if (out) {
        OLI_Printf(out, "%slanger Anschluss in Kraftrichtung:  β╬\\Lf╬r"_rf, Report_Line_Prefix);
        if (level >= 2) OLI_Printf(out, " = 1-(L╬\\j╬r-15%sd)/(200%sd)"_cp, Times_Dot, Times_Dot);
        OLI_Printf(out, " = %.3lf", level == 1 && limited ? 0.75 : beta);
        if (level >= 2 && limited) OLI_Printf(out, " < 0.75 = β╬\\Lf╬r"_rf);
        if (unchanged) {
            if (level >= 2) OLI_Printf(out, " ≥ 1"_cp);
            OLI_Printf(out, "  ⇒  keine Abminderung\n"_rf);
        } else {
            OLI_Printf(out, "  ⇒  F╬\\%s,Rd╬r = β╬\\Lf╬r%s%.2lf = %.2lf kN\n"_rf, symbol, Times_Dot, before * 0.001,
                       F * 0.001);
        }
    }
    return F;
}

int Is_Oversize_Beyond_Table(const Fastener* fastener) {
    if (!fastener) return 0;
    const Fastener& F = *fastener;
    const bool bolt = F.type == Fastener_Bolt || F.type == Fastener_Injection_Bolt;
    return bolt && F.hole_type == Hole_Oversize && F.hole_enlargement > F.delta_d + Hole_Tolerance &&
                   !Get_Shear_Reduction_Factor(&F, nullptr)
               ? 1
               : 0;
}

// Δd is the normal clearance wherever a line names it (k_s = 1 − 0.1·(Δd_groß − Δd) of the resin);
// the table's clearance of an oversize hole, which the derived delta_d holds, is named in words.
void Write_Oversize_Beyond_Table_Note(FILE* stream, const Fastener& F) {
    if (!stream) return;
    const std::string note = Format_Text(
        "Übergroßes Loch mit Δd╬\\groß╬r = %.1lf mm außerhalb der Tabelle (Tabellenwert %.1lf mm): F╬\\v,Rd╬r hängt vom Loch nicht ab"_rf,
        F.hole_enlargement, F.delta_d);
    Write_Note_Line(stream, note.c_str());
}

int Compute_Shear_Resistance(Bolt_Connection* connection, FILE* stream, int level) {
    if (!connection) return 0;
    Bolt_Connection& C = *connection;
    const Fastener& F = C.fastener;
    FILE* out = Formula_Stream(stream, level);
    const double gamma_M2 = Context_Gamma(C.context, Gamma_M2);
    const bool steel_failure = Anchor_Shear_From_Steel_Failure(C);
    if (F.type < Fastener_Bolt || F.type > Fastener_Anchor_Bolt) return Store_Resistance(C.results.F_v_Rd, 0.0);

    if (F.type == Fastener_Bolt || F.type == Fastener_Injection_Bolt) {
        // The shear resistance of the bolt does not depend on the hole, also not on one beyond the
        // table.
        if (Is_Oversize_Beyond_Table(&F)) Write_Oversize_Beyond_Table_Note(out, F);
        if (F.type == Fastener_Bolt && Slot_In_Force_Direction(F.hole_type) && out && level >= 2)
            OLI_Printf(out, "%sLangloch in Kraftrichtung: Abschernachweis\n", Report_Line_Prefix);
    }
    if (steel_failure) {
        const double V_Rd = Anchor_Steel_Failure_Shear(C, stream, out, level);
        if (V_Rd == 0.0) return C.results.F_v_Rd < Negative_Resistance ? 1 : 0;   // keeps its cleared value
        return Store_Resistance(C.results.F_v_Rd, V_Rd);
    }
    if (gamma_M2 < Gamma_Min) {
        Print_Not_Determinable(out, "F╬\\v,Rd╬r"_cp);
        return Store_Resistance(C.results.F_v_Rd, Not_Determinable);
    }

    double F_v;
    switch (F.type) {
    case Fastener_Rivet:
        F_v = Rivet_Shear(C, out, level, gamma_M2);
        break;
    case Fastener_Pin:
        F_v = Pin_Shear(C, out, level, gamma_M2);
        break;
    default:
        // An anchor of ribbed bar or threaded rod without lever arm: its shear after EN 1993-1-8,
        // set against V_Rd,s below.
        if (F.type == Fastener_Anchor_Bolt) Print_Lever_Arm_Decision(C, out);
        F_v = Bolt_Shear(C, out, level, gamma_M2);
        break;
    }
    if (F.type == Fastener_Anchor_Bolt) {
        // Steel failure after EN 1992-4 as for every anchor kind; the smaller of both governs.
        const double V_Rd_s = Anchor_Steel_Failure_Shear(C, stream, out, level, true);
        if (V_Rd_s == Not_Determinable) return Store_Resistance(C.results.F_v_Rd, Not_Determinable);
        return Store_Resistance(C.results.F_v_Rd, Limit_Anchor_Shear(out, F_v, V_Rd_s));
    }
    if (F.type == Fastener_Pin && !(C.options & Bolt_Option_Pin_As_Bolt)) return Store_Resistance(C.results.F_v_Rd, F_v);

    const double d = Fastener_Diameter(F);
    F_v = Reduce_Shear_By_Packing(C, out, level, d, F_v);
    if (F.type != Fastener_Pin) {
        if (Get_Shear_Reduction_Factor(&F, nullptr)) {
            const double before = F_v;
            F_v *= M12_Shear_Factor;
            if (out)
                OLI_Printf(out, "%s%s:  F╬\\v,Rd╬r = %.1lf%s%.2lf = %.2lf kN\n"_cp, Report_Line_Prefix, M12_Oversize_Name,
                           before * 0.001, Times_Dot, M12_Shear_Factor, F_v * 0.001);
        }
        F_v = Apply_Long_Joint_Reduction("v", stream, level, C.p_1, C.L_j, d, F_v);
    }
    return Store_Resistance(C.results.F_v_Rd, F_v);
}

int Compute_Bearing_Resistance(Bolt_Connection* connection, FILE* stream, int level, int plate) {
    if (!connection || (plate != 1 && plate != 2)) return 0;
    Bolt_Connection& C = *connection;
    const Fastener& F = C.fastener;
    if (F.type < Fastener_Bolt || F.type > Fastener_Anchor_Bolt) return 0;
    FILE* out = Formula_Stream(stream, level);
    const Bearing_Plate P = Plate_Data(C, plate);
    const double F_b = F.type == Fastener_Pin ? Pin_Bearing(C, out, level, P) : Fastener_Bearing(C, out, level, plate, P);
    return Store_Resistance(plate == 1 ? C.results.F_b_Rd_1 : C.results.F_b_Rd_2, F_b);
}
