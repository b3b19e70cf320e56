// Design tension resistance of the equivalent T-stub, EN 1993-1-8, 6.2.4 and Table 6.2:
//   M_pl,i,Rd = 0.25·Σl_eff,i·t_f²·f_y/γM0 for modes 1 and 2, ΣF_t,Rd = n_b·n_sr·F_t,Rd;
//   prying forces may develop when L_b ≤ L_b* = 8.8·m³·A_s·n_b/(Σl_eff,1·t_f³), always with a
//   preloaded bolt or four bolts per row; without them F_T,Rd = min(2·M_pl,1,Rd/m, ΣF_t,Rd), with
//   them the smallest of the three failure modes (tstub_tension_modes.cpp);
// then the beam flange and the web weld, the verification against n_sr·ΣF_t,Ed and the verdict.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "checks/bolt_lines.h"
#include "checks/bolt_resistances.h"
#include "checks/check_summary.h"
#include "checks/report_indent.h"
#include "checks/tstub_tension_resistance.h"
#include "checks/verification_table.h"
#include "frame/report_marks.h"
#include "report/paragraph_writer.h"
#include "report/relation_signs.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr int Failed = 1;                    // bit 0 of Check_Error_Flags
constexpr double Min_Value = 0.001;          // mm, N; smaller lengths and forces count as missing
constexpr double Common_Length = 0.1;        // mm; closer mode lengths share one plastic-moment line
constexpr double Connected_Plate_Min = 0.1;  // mm; a thinner connected plate t_2 is not given
constexpr double Prying_Margin = 0.001;      // mm; L_b up to L_b* + this lets prying forces develop
constexpr double kN = 0.001;
constexpr double kNm = 1.0e-6;

void Mark_Undeterminable(T_Stub_Tension& T) {
    T.Check_Error_Flags |= Failed;
    T.U_max = -1.0;
}

// n and its four-bolt variants, printed at level 2.
void Compute_Lever_Arms(T_Stub_Run& R) {
    const T_Stub_Tension& T = R.T;
    FILE* out = R.at(2);
    const char* P = Report_Line_Prefix;
    if (!R.four || R.extension) {
        R.n = std::min(R.e_min, 1.25 * R.m);
        if (out)
            OLI_Printf(out, "%sn = min(e╬\\min╬r,1.25%sm) = %.1lf mm,  e╬\\min╬r = %.1lf mm,  m = %.1lf mm\n"_cp, P,
                       Times_Dot, R.n, R.e_min, R.m);
    } else if (R.dissertation) {
        R.n = 1.25 * R.m;
        if (out) OLI_Printf(out, "%sn = 1.25%sm = %.1lf mm,  m = %.1lf mm\n", P, Times_Dot, R.n, R.m);
        if (T.m_2 > Min_Value) {
            R.m_s = T.m_2;
            R.n_s = 1.25 * R.m_s;
            if (out)
                OLI_Printf(out, "%sn╬\\s╬r = 1.25%sm╬\\s╬r = %.1lf mm,  m╬\\s╬r = m╬\\2╬r = %.1lf mm\n"_cp, P, Times_Dot,
                           R.n_s, R.m_s);
        }
    } else {
        R.n_1 = T.w;
        R.n = std::min(T.w + R.e_min, 1.25 * R.m);
        R.n_2 = std::min(R.e_min, 1.25 * R.m + R.n_1);
        if (out) {
            OLI_Printf(out, "%sm = %.1lf mm,  n = min(w+e╬\\min╬r,1.25%sm) = %.1lf mm\n"_cp, P, R.m, Times_Dot, R.n);
            OLI_Printf(out, "%sn╬\\1╬r = w = %.1lf mm,  n╬\\2╬r = min(e╬\\min╬r,1.25%sm+n╬\\1╬r) = %.1lf mm,  e╬\\min╬r = %.1lf mm\n"_cp,
                       P, R.n_1, Times_Dot, R.n_2, R.e_min);
        }
    }
}

// One plastic moment M = 0.25·l·t²·f_y/γM0.
double Plastic_Moment(double l, double t, double f_y, double gamma_M0) { return 0.25 * l * t * t * f_y / gamma_M0; }

// The lines of a pair of plastic moments: one common line when the lengths of the modes agree
// within 0.1 mm. sub is "" for the flange or "st," for the web plate, t and f the symbols of the
// thickness and the strength.
void Print_Plastic_Moments(const T_Stub_Run& R, const char* sub, const char* t, const char* f, double M_1, double M_2,
                           double thickness, double f_y) {
    FILE* out = R.at(1);
    if (!out) return;
    const char* P = Report_Line_Prefix;
    const char* X = Times_Dot;
    if (std::fabs(R.T.sum_l_eff_1 - R.T.sum_l_eff_2) < Common_Length) {
        OLI_Printf(out, "%sfür Modus 1+2:  M╬\\pl,%sRd╬r = (0.25%sΣl╬\\eff╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / γ╬\\M0╬r = %.2lf kNm"_rf,
                   P, sub, X, X, t, X, f, M_1 * kNm);
    } else {
        OLI_Printf(out, "%sfür Modus 1:  M╬\\pl,%s1,Rd╬r = (0.25%sΣl╬\\eff,1╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / γ╬\\M0╬r = %.2lf kNm"_rf,
                   P, sub, X, X, t, X, f, M_1 * kNm);
    }
    if (R.detail >= 2)
        OLI_Printf(out, ",  t╬\\%s╬r = %.1lf mm,  f╬\\%s╬r = %.1lf N/mm²,  γ╬\\M0╬r = %.2lf"_rf, t, thickness, f, f_y,
                   R.gamma_M0);
    OLI_Printf(out, "\n");
    if (std::fabs(R.T.sum_l_eff_1 - R.T.sum_l_eff_2) >= Common_Length)
        OLI_Printf(out, "%sfür Modus 2:  M╬\\pl,%s2,Rd╬r = (0.25%sΣl╬\\eff,2╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / γ╬\\M0╬r = %.2lf kNm\n"_rf,
                   P, sub, X, X, t, X, f, M_2 * kNm);
}

// Plastic moments of the flange, of the web plate (IH2 connection of the dissertation model) and of
// a backing plate on a column flange with two bolts per row.
void Compute_Plastic_Moments(T_Stub_Run& R) {
    const T_Stub_Tension& T = R.T;
    FILE* out2 = R.at(2);
    if (out2) OLI_Printf(out2, "%saufnehmbare plastische Momente:\n", Report_Line_Prefix);
    if (out2) Raise_Report_Indent();
    R.M_pl_1 = Plastic_Moment(T.sum_l_eff_1, R.t_f, R.f_y, R.gamma_M0);
    R.M_pl_2 = Plastic_Moment(T.sum_l_eff_2, R.t_f, R.f_y, R.gamma_M0);
    Print_Plastic_Moments(R, "", "f", "y", R.M_pl_1, R.M_pl_2, R.t_f, R.f_y);

    if (R.dissertation && T.inner_row && T.row_next_to_stiffener && T.ih2_connection) {
        const double t_st = T.web.t, f_y_st = T.web.material.f_y;
        R.M_st_1 = Plastic_Moment(T.sum_l_eff_1, t_st, f_y_st, R.gamma_M0);
        R.M_st_2 = Plastic_Moment(T.sum_l_eff_2, t_st, f_y_st, R.gamma_M0);
        Print_Plastic_Moments(R, "st,", "st", "y,st", R.M_st_1, R.M_st_2, t_st, f_y_st);
    }

    if (T_Stub_Backing_Plate_Taken(T)) {
        R.M_bp = Plastic_Moment(T.sum_l_eff_1, T.t_bp, R.f_y, R.gamma_M0);
        if (FILE* out = R.at(1)) {
            OLI_Printf(out,
                       "%sFlanschverstärkung:  M╬\\bp,Rd╬r = (0.25%sΣl╬\\eff,1╬r%st╬\\bp╬r╬/2╬r%sf╬\\y╬r) / γ╬\\M0╬r = %.2lf kNm"_rf,
                       Report_Line_Prefix, Times_Dot, Times_Dot, Times_Dot, R.M_bp * kNm);
            if (R.detail >= 2) OLI_Printf(out, ",  f╬\\y╬r = %.1lf N/mm²,  γ╬\\M0╬r = %.2lf"_rf, R.f_y, R.gamma_M0);
            OLI_Printf(out, "\n");
        }
    }
    if (out2) Lower_Report_Indent();
}

// F_t,Rd of one bolt and ΣF_t,Rd of all bolts. Result: false when F_t,Rd cannot be determined.
bool Compute_Bolt_Resistances(T_Stub_Run& R) {
    const T_Stub_Tension& T = R.T;
    FILE* out1 = R.at(1);
    FILE* out2 = R.at(2);
    if (out2) {
        OLI_Printf(out2, "%sBemessungswert der Zugtragfähigkeit:\n"_cp, Report_Line_Prefix);
        Raise_Report_Indent();
        OLI_Printf(out2, "%sZugtragfähigkeit einer Schraube:  "_cp, Report_Line_Prefix);
    }
    const double gamma_M7 = Context_Gamma(T.check_context, Gamma_M7);
    R.F_t_Rd = Compute_Fastener_Tension_Resistance(&T.fastener, T.k2_full, R.gamma_M2, gamma_M7, out1, R.detail,
                                                   T.check_context.edition);
    if (out1) OLI_Printf(out1, "\n");
    R.sum_F_t_Rd = R.n_b * R.n_sr * R.F_t_Rd;
    const bool determinable = R.F_t_Rd >= Negative_Resistance;
    if (out1 && determinable) {
        OLI_Printf(out1, "%sfür Modus 3:  ΣF╬\\t,Rd╬r = %d%sn╬\\b╬r%sF╬\\t,Rd╬r = %.2lf kN"_rf, Report_Line_Prefix, R.n_sr,
                   Times_Dot, Times_Dot, R.sum_F_t_Rd * kN);
        if (R.detail >= 2) OLI_Printf(out1, ",  n╬\\b╬r = %d"_cp, R.n_b);
        OLI_Printf(out1, "\n");
    }
    if (out2) Lower_Report_Indent();
    return determinable;
}

// Whether prying forces develop, with the lines of the decision. L_b* is handed back for the lines
// of the resistance without prying.
bool Prying_Forces(const T_Stub_Run& R, double clamping, double& L_b, double& L_b_star) {
    const T_Stub_Tension& T = R.T;
    const char* P = Report_Line_Prefix;
    L_b = L_b_star = 0.0;
    if (T_Stub_Prying_By_Elongation(T)) {
        L_b = Compute_Bolt_Elongation_Length(&T.fastener, clamping, nullptr, std::max(R.detail - 1, 0));
        const double denominator = T.sum_l_eff_1 * R.t_f * R.t_f * R.t_f;
        L_b_star = 8.8 * R.m * R.m * R.m * T.fastener.A_s * R.n_b / denominator;
        if (FILE* out = R.at(2)) {
            Compute_Bolt_Elongation_Length(&T.fastener, clamping, out, 2);
            OLI_Printf(out,
                       "%sGrenzdehnlänge L╬\\b╬r╬/*╬r = (8.8%sm╬/3╬r%sA╬\\s╬r%sn╬\\b╬r) / (Σl╬\\eff,1╬r%st╬\\f╬r╬/3╬r) = %.1lf mm"_rf,
                       P, Times_Dot, Times_Dot, Times_Dot, Times_Dot, L_b_star);
            OLI_Printf(out, ",  n╬\\b╬r = %d"_cp, R.n_b);
            OLI_Printf(out, "\n");
        }
        if (L_b >= L_b_star + Prying_Margin) return false;
        if (L_b > Min_Value) {
            if (FILE* out = R.at(1))
                OLI_Printf(out, "%sL╬\\b╬r = %.1lf mm ≤ %.1lf mm = L╬\\b╬r╬/*╬r  ⇒  Abstützkräfte können auftreten !\n"_rf, P,
                           L_b, L_b_star);
            return true;
        }
    }
    if (FILE* out = R.at(2)) {
        if (!R.four && T.fastener.preloaded)
            OLI_Printf(out, "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n"_cp, P);
        else
            OLI_Printf(out, "%sAbstützkräfte treten immer auf !\n"_cp, P);
        OLI_Printf(out, "%sBerechnung mit dem %sVerfahren\n", P, T.procedure == 1 ? "alternativen " : "Standard-");
    }
    return true;
}

// Without prying forces modes 1 and 2 coincide: F_T,Rd = min(2·M_pl,1,Rd/m, ΣF_t,Rd).
double Resistance_Without_Prying(const T_Stub_Run& R, double L_b, double L_b_star) {
    T_Stub_Tension& T = R.T;
    const char* P = Report_Line_Prefix;
    const double F_12 = 2.0 * R.M_pl_1 / R.m;
    const double F_3 = R.sum_F_t_Rd;
    double F_T_Rd = std::min(F_12, F_3);
    if (R.l_stub) F_T_Rd *= 0.5;
    T.l_eff_used = T.sum_l_eff_1;
    T.psi_F = 0.0;
    if (FILE* out = R.at(1)) {
        if (L_b_star > Min_Value) {
            OLI_Printf(out, "%s", P);
            OLI_Printf(out, "L╬\\b╬r = %.1lf mm > %.1lf mm = L╬\\b╬r╬/*╬r  ⇒  "_rf, L_b, L_b_star);
            OLI_Printf(out, "keine Abstützkräfte !\n"_cp);
        }
        OLI_Printf(out, "%sModus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. gleichzeitig mit Schraubenversagen\n"_cp, P);
        if (R.detail >= 2) Raise_Report_Indent();
        OLI_Printf(out, "%sF╬\\T,1-2,Rd╬r = (2%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n"_cp, P, Times_Dot, F_12 * kN);
        if (R.detail >= 2) Lower_Report_Indent();
        OLI_Printf(out, Mode_3_Heading, P);
        if (R.detail >= 2) Raise_Report_Indent();
        OLI_Printf(out, "%sF╬\\T,3,Rd╬r = ΣF╬\\t,Rd╬r = %.2lf kN\n"_rf, P, F_3 * kN);
        if (R.detail >= 2) Lower_Report_Indent();
        if (R.l_stub) OLI_Printf(out, L_Stub_Halved_Line, P);
    }
    if (R.stream) {
        OLI_Printf(R.stream, "%s%s", P, T_Stub_Resistance_Name);
        if (R.detail >= 1) OLI_Printf(R.stream, " = min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r)"_cp);
        OLI_Printf(R.stream, " = %.2lf kN\n", F_T_Rd * kN);
    }
    return F_T_Rd;
}

// The resistance block under its heading; F_t_Rd receives the tension resistance of one bolt.
// Result: false when the resistance cannot be determined (the record is marked so).
bool Compute_Resistance(T_Stub_Tension& T, FILE* stream, int detail, double* F_t_Rd = nullptr) {
    const bool four = T.bolts_per_row == 4;
    T_Stub_Run R{T,
                 stream,
                 detail,
                 Context_Gamma(T.check_context, Gamma_M0),
                 Context_Gamma(T.check_context, Gamma_M2),
                 four,
                 four && T.four_bolt_method == Four_Bolt_Dissertation,
                 T.location == T_Stub_Extension,
                 Is_L_Stub(T),
                 T.bolts_per_row,
                 T.row_count,
                 T.flange.t,
                 T.flange.material.f_y,
                 T.m_check,
                 T.e_min};
    if (T.sum_l_eff_1 < Min_Value || T.sum_l_eff_2 < Min_Value || T.e_min < Min_Value || T.m_check < Min_Value) {
        // The effective-length step has reported the cause.
        Mark_Undeterminable(T);
        return false;
    }
    if (R.gamma_M0 < Gamma_Min) {
        Print_Not_Determinable(stream, T_Stub_Resistance_Name);
        T.F_T_Rd = Not_Determinable;
        Mark_Undeterminable(T);
        return false;
    }
    const double clamping = (T.t_2 > Connected_Plate_Min ? R.t_f + T.t_2 : 2.0 * R.t_f) +
                            (T_Stub_Backing_Plate_Taken(T) ? T.t_bp : 0.0);

    Compute_Lever_Arms(R);
    Compute_Plastic_Moments(R);
    if (!Compute_Bolt_Resistances(R)) {
        Print_Not_Determinable(stream, T_Stub_Resistance_Name);
        T.F_T_Rd = Not_Determinable;
        Mark_Undeterminable(T);
        return false;
    }
    if (F_t_Rd) *F_t_Rd = R.F_t_Rd;
    double L_b = 0.0, L_b_star = 0.0;
    double F_T_Rd = Prying_Forces(R, clamping, L_b, L_b_star) ? Compute_T_Stub_Prying_Modes(R)
                                                              : Resistance_Without_Prying(R, L_b, L_b_star);
    T.F_T_Rd = Apply_T_Stub_Flange_And_Weld(R, F_T_Rd);
    return true;
}

// The utilisation of a verification line into the record: U_max takes it and a failure sets the error
// bit; a utilisation that is not a number cannot be determined.
Line_Utilisation Take_Utilisation(T_Stub_Tension& T, double E, double R) {
    const Line_Utilisation line = Utilisation_Of(E, R);
    if (std::isnan(line.U)) {
        Mark_Undeterminable(T);
    } else {
        T.U_max = std::max(T.U_max, line.U);
        if (line.failed) T.Check_Error_Flags |= Failed;
    }
    return line;
}

// The end of a verification line from the resistance on: " = R kN  ⇒  Ausnutzung U = ...  ok".
void Print_Line_End(FILE* stream, double R, const Line_Utilisation& line) {
    OLI_Printf(stream, " = %.2lf kN  ⇒  Ausnutzung U = %.3lf  %s  1"_rf, R * kN, line.U, Get_Relation_Sign_LE(line.U, 1.0));
    OLI_Printf(stream, "  %s\n", Utilisation_Mark(line));
}

// F_T,Rd = 0 and its cause: the inputs of the failure modes at 0, or the modes themselves.
std::string Zero_Resistance_Text(const T_Stub_Tension& T) {
    std::string cause;
    auto zero = [&](const char* format, double value) {
        if (value <= Min_Value) cause += (cause.empty() ? "" : ", ") + Format_Text(format, value);
    };
    zero("t╬\\f╬r = %.1lf mm"_cp, T.flange.t);
    zero("f╬\\y╬r = %.1lf N/mm²"_cp, T.flange.material.f_y);
    zero("Σl╬\\eff,1╬r = %.1lf mm"_rf, T.sum_l_eff_1);
    // The web plate's strengths where they enter: through its weld where the weld carries nothing,
    // and through the beam flange of the dissertation model.
    if (T_Stub_Web_Weld_Checked(T) && T.F_T_w_Rd < Min_Value) zero("f╬\\u,st╬r = %.1lf N/mm²"_cp, T.web.material.f_u);
    if (T.bolts_per_row == 4 && T.four_bolt_method == Four_Bolt_Dissertation)
        zero("f╬\\y,st╬r = %.1lf N/mm²"_cp, T.web.material.f_y);
    if (cause.empty()) cause = "min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r) = 0"_cp;
    return Format_Text("F╬\\T,Rd╬r = 0 (%s)"_cp, cause.c_str());
}

// One verification line: F_T,Ed against F_T,Rd, its utilisation into U_max and the failed bit. head
// starts the line after the prefix (the row of a group whose rows are verified alone, or ""); the
// formula names loaded_bolts·F_t,Ed, summed over the rows with sum, and F_T,Rd/n_sr for one bolt in
// the extension. Result: U, or −1 where no utilisation stands.
double Verify_Line(T_Stub_Tension& T, FILE* stream, int detail, const std::string& head, int loaded_bolts, bool sum,
                 double F_T_Ed, double F_T_Rd, int one_bolt_of) {
    const char* P = Report_Line_Prefix;
    FILE* out1 = detail >= 1 ? stream : nullptr;
    double U = -1.0;
    if (F_T_Rd < Negative_Resistance) {
        if (stream) OLI_Printf(stream, "%s%s╬HFehler╬r: F╬\\T,Rd╬r < 0 %s\n"_cp, P, head.c_str(), Mark_Error());
        // A negative resistance is never verified.
        Mark_Undeterminable(T);
    } else if (F_T_Rd < Min_Value) {
        // A T-stub without resistance carries nothing: never verified. The line names the inputs of
        // the failure modes at 0, or the modes themselves; the page says the same under U_max.
        if (stream)
            OLI_Printf(stream, "%s%s%s  ⇒  Nachweis wird nicht geführt %s\n"_rf, P, head.c_str(),
                       Zero_Resistance_Text(T).c_str(), Mark_Error());
        Mark_Undeterminable(T);
        T.Check_Error_Flags |= T_Stub_Tension_Zero_Resistance;
    } else {
        const Line_Utilisation line = Take_Utilisation(T, F_T_Ed, F_T_Rd);
        U = line.U;
        if (stream) {
            OLI_Printf(stream, "%s%sF╬\\T,Ed╬r = "_cp, P, head.c_str());
            if (out1) OLI_Printf(stream, "%d%s%sF╬\\t,Ed╬r = "_cp, loaded_bolts, Times_Dot, sum ? "Σ"_rf : "");
            OLI_Printf(stream, "%.1lf kN", F_T_Ed * kN);
            OLI_Printf(stream, "  %s  F╬\\T,Rd╬r"_cp, Get_Verification_Sign(F_T_Ed, F_T_Rd));
            if (one_bolt_of && out1) OLI_Printf(stream, "/%d", one_bolt_of);
            Print_Line_End(stream, F_T_Rd, line);
        }
    }
    return U;
}

// The bolts whose force a row carries: a row of four bolts taken as two (the column flange) keeps
// the force of its four bolts, on the resistance of two.
int Loaded_Bolts(const T_Stub_Tension& T) { return T.four_bolts_replaced ? 4 : T.bolts_per_row; }

// The heading of the verification lines; the indent is raised with it.
void Open_Verification(FILE* stream, int detail, const char* tail) {
    if (!stream || detail < 1) return;
    OLI_Printf(stream, "%s╬HNachweis"_cp, Report_Line_Prefix);
    if (tail[0]) OLI_Printf(stream, "%s", tail);
    OLI_Printf(stream, "\n");
    Raise_Report_Indent();
}

// The bolts of each row against their own tension resistance, where the rows are verified together (a
// group of rows, or given lengths of several rows): the T-stub's mode 3 sums the bolts of every row,
// which would let one row's bolts carry what another row's hold in reserve. One line a row: the force
// of its bolts against n_sr·F_t,Rd (EN 1993-1-8, 6.2.4 and Table 3.4). A row verified alone as a T-stub
// of its own has this in its own mode 3; a bolt without resistance has made the T-stub's mode 3 and
// its line 0 already.
void Verify_Row_Bolts(T_Stub_Tension& T, FILE* stream, int detail, double F_t_Rd) {
    const int rows = std::clamp(T.row_count, 1, T_Stub_Max_Rows);
    if (rows < 2 || F_t_Rd < Min_Value) return;
    const char* P = Report_Line_Prefix;
    const int loaded_bolts = Loaded_Bolts(T);
    const double R = T.bolts_per_row * F_t_Rd;
    if (stream && detail >= 1)
        OLI_Printf(stream, "%sZugtragfähigkeit der Schrauben jeder Schraubenreihe (EN 1993-1-8, 6.2.4 und Tabelle 3.4):\n"_cp,
                   P);
    for (int row = 0; row < rows; ++row) {
        const double E = loaded_bolts * T.F_t_Ed[static_cast<std::size_t>(row)];
        const Line_Utilisation line = Take_Utilisation(T, E, R);
        if (!stream) continue;
        OLI_Printf(stream, "%sReihe %d, Schrauben:  %d%sF╬\\t,Ed╬r = %.1lf kN"_cp, P, row + 1, loaded_bolts, Times_Dot,
                   E * kN);
        OLI_Printf(stream, "  %s  %d%sF╬\\t,Rd╬r"_cp, Get_Verification_Sign(E, R), T.bolts_per_row, Times_Dot);
        Print_Line_End(stream, R, line);
    }
}

// F_T,Ed = n_sr·ΣF_t,Ed against F_T,Rd (both halved for one bolt in the extension), then the bolts of
// each row against F_t,Rd, the resistance of one bolt. A T-stub without load shows its line with
// F_T,Ed = 0 and U = 0, as every other check does, so that the verdict stands on a utilisation; the
// input check has refused a negative force.
void Verify_Load(T_Stub_Tension& T, FILE* stream, int detail, double F_t_Rd) {
    const int n_sr = T.bolts_per_row;
    const int loaded_bolts = Loaded_Bolts(T);
    const int rows = std::clamp(T.row_count, 1, T_Stub_Max_Rows);
    double F_T_Ed = 0.0;
    for (int row = 0; row < rows; ++row) F_T_Ed += T.F_t_Ed[row];
    F_T_Ed *= loaded_bolts;
    double F_T_Rd = T.F_T_Rd;
    const bool one_bolt = T.location == T_Stub_Extension && n_sr == 2 && T.one_bolt_in_extension;
    if (one_bolt) {
        F_T_Ed *= 0.5;
        F_T_Rd *= 0.5;
    }
    Open_Verification(stream, detail, one_bolt ? One_Bolt_In_Extension : "");
    Verify_Line(T, stream, detail, "", loaded_bolts, rows >= 2, F_T_Ed, F_T_Rd, one_bolt ? n_sr : 0);
    Verify_Row_Bolts(T, stream, detail, F_t_Rd);
    if (stream && detail >= 1) Lower_Report_Indent();
}

// The resistance of one row's run as the record's: F_T,Rd, the length behind it, ψ_F and the web weld.
void Take_Row_Results(T_Stub_Tension& T, const T_Stub_Tension& run) {
    T.F_T_Rd = run.F_T_Rd;
    T.l_eff_used = run.l_eff_used;
    T.psi_F = run.psi_F;
    T.F_T_w_Rd = run.F_T_w_Rd;
}

// The resistance of each row kind of a group whose rows are verified alone: the row as a T-stub of
// its own (n_b = 1) with the lengths of its kind, under the rows it stands for. Each run's record
// goes to runs. Result: false when one cannot be determined (the record is marked so).
bool Compute_Row_Resistances(T_Stub_Tension& T, FILE* stream, int detail,
                             std::array<T_Stub_Tension, T_Stub_Row_Kinds>& runs) {
    for (int kind = 0; kind < T_Stub_Row_Kinds; ++kind) {
        const std::string rows = T_Stub_Rows_Of_Kind(T, kind);
        if (rows.empty()) continue;
        T_Stub_Tension& row = runs[static_cast<std::size_t>(kind)];
        row = T;
        row.row_count = 1;
        row.inner_row = kind != T_Stub_End_Row;
        row.row_next_to_stiffener = kind == T_Stub_Stiffened_Row;
        row.sum_l_eff_1 = T.row_lengths[static_cast<std::size_t>(kind)].l_eff_1;
        row.sum_l_eff_2 = T.row_lengths[static_cast<std::size_t>(kind)].l_eff_2;
        if (stream) OLI_Printf(stream, "%s%s als eigener T-Stummel:\n", Report_Line_Prefix, rows.c_str());
        if (stream && detail >= 1) Raise_Report_Indent();
        const bool determinable = Compute_Resistance(row, stream, detail);
        if (stream && detail >= 1) Lower_Report_Indent();
        if (!determinable) {
            Mark_Undeterminable(T);
            return false;
        }
    }
    Take_Row_Results(T, runs[static_cast<std::size_t>(T_Stub_Row_Kind_Of(T, 0))]);
    return true;
}

// Each row alone: n_sr·F_t,Ed of the row against the resistance of its kind (EN 1993-1-8
// 6.2.7.2(6)), one line a row; U_max takes the largest. The record keeps the resistance of the row
// whose utilisation governs (of the first row when none is loaded).
void Verify_Rows_Alone(T_Stub_Tension& T, FILE* stream, int detail,
                       const std::array<T_Stub_Tension, T_Stub_Row_Kinds>& runs) {
    const int loaded_bolts = Loaded_Bolts(T);
    const int rows = std::clamp(T.row_count, 1, T_Stub_Max_Rows);
    Open_Verification(stream, detail, "");
    int governing = 0;
    double U_governing = -1.0;
    for (int row = 0; row < rows; ++row) {
        const int kind = T_Stub_Row_Kind_Of(T, row);
        const double F_T_Rd = runs[static_cast<std::size_t>(kind)].F_T_Rd;
        const double F_T_Ed = loaded_bolts * T.F_t_Ed[row];
        const std::string head = Format_Text("Reihe %d:  ", row + 1);
        const double U = Verify_Line(T, stream, detail, head, loaded_bolts, false, F_T_Ed, F_T_Rd, 0);
        if (U > U_governing) {
            U_governing = U;
            governing = kind;
        }
    }
    if (stream && detail >= 1) Lower_Report_Indent();
    Take_Row_Results(T, runs[static_cast<std::size_t>(governing)]);
}

// A group of bolt rows is verified as a group here, and so are several rows with given effective
// lengths (the lengths of the T-stub as a whole, which hold no row's own); EN 1993-1-8 6.2.7.2(6)
// asks for each row alone as well, which this check does not do: the report says so under the
// resistance, and the verdict names it as left out. The rows of a group considered individually are
// verified each alone; the group as a whole (6.2.7.2(7)) is said and named the same way.
void Print_Row_Group_Note(T_Stub_Tension& T, FILE* stream) {
    if (T.row_count < 2) return;
    const bool rows_alone = T_Stub_Rows_Alone(T);
    if (T.check_context.verification) T.left_out |= rows_alone ? T_Stub_Left_Out_Group : T_Stub_Left_Out_Single_Rows;
    if (!stream) return;
    if (rows_alone)
        OLI_Printf(stream,
                   "%sHinweis: Die Schraubenreihen sind zusätzlich als Gruppe nachzuweisen (EN 1993-1-8, 6.2.7.2(7)). %s\n"_cp,
                   Report_Line_Prefix, Mark_Warning());
    else
        OLI_Printf(stream,
                   "%sHinweis: Jede Schraubenreihe ist zusätzlich einzeln als eigener T-Stummel nachzuweisen (EN 1993-1-8, 6.2.7.2(6)). %s\n"_cp,
                   Report_Line_Prefix, Mark_Warning());
}

}  // namespace

std::string T_Stub_Tension_Zero_Resistance_Text(const T_Stub_Tension& T) {
    return (T.Check_Error_Flags & T_Stub_Tension_Zero_Resistance) ? Zero_Resistance_Text(T) : std::string();
}

Verdict T_Stub_Tension_Verdict(const T_Stub_Tension& T) {
    return Decide_Verdict(T.U_max, T.Check_Error_Flags & Failed, T_Stub_Tension_Open_Text(T));
}

int Verify_T_Stub_Tension(T_Stub_Tension* tstub, FILE* stream, int detail, int) {
    if (!tstub) return 0;
    T_Stub_Tension& T = *tstub;
    T.Check_Error_Flags = 0;
    T.F_T_Rd = T.l_eff_used = T.psi_F = T.F_T_w_Rd = T.U_max = 0.0;
    T.left_out = 0;

    if (Check_T_Stub_Tension_Input(&T, stream, T.check_context.messages, 1)) {
        // A refused input ends in the input-error line, as the other connections' checks end.
        Write_Input_Error_Line(stream);
        Mark_Undeterminable(T);
    } else {
        const double indent = stream ? OLI_Get_Indent() : 0.0;
        if (stream && detail >= 1) {
            OLI_Printf(stream, "%s", Report_Line_Prefix);
            if (detail == 1)
                OLI_Printf(stream, "Grenzzugkraft des T-Stummelflanschs:");
            else
                OLI_Printf(stream, "╬HGrenzzugkraft des T-Stummelflanschs"_cp);
            OLI_Printf(stream, "\n");
            Raise_Report_Indent();
        }
        // Each row of a group considered individually is a T-stub of its own.
        const bool rows_alone = T_Stub_Rows_Alone(T);
        std::array<T_Stub_Tension, T_Stub_Row_Kinds> runs{};
        double F_t_Rd = 0.0;
        const bool determinable = rows_alone ? Compute_Row_Resistances(T, stream, detail, runs)
                                             : Compute_Resistance(T, stream, detail, &F_t_Rd);
        if (determinable) Print_Row_Group_Note(T, stream);
        if (stream) OLI_Set_Indent(indent);
        if (determinable && T.check_context.verification) {
            if (rows_alone)
                Verify_Rows_Alone(T, stream, detail, runs);
            else
                Verify_Load(T, stream, detail, F_t_Rd);
        }
    }
    if (T.check_context.verification && T.check_context.summary)
        Print_Check_Summary(stream, detail, T.U_max, T_Stub_Tension_Verdict(T), T_Stub_Tension_Open_Text(T),
                            T_Stub_Tension_Left_Out_Text(T));
    return T.Check_Error_Flags & Failed;
}
