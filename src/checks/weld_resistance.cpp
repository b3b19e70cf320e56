#include "checks/weld_resistance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "checks/weld_forces.h"
#include "frame/code_edition.h"
#include "frame/report_marks.h"
#include "frame/steel_grades.h"
#include "report/paragraph_writer.h"
#include "report/relation_signs.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr double Sqrt_3 = std::numbers::sqrt3;
constexpr const char* S_ = Weld_Perpendicular;
constexpr const char* P_ = Weld_Parallel;

// A correlation factor below this is not given; the weld then takes a stand-in (Beta_W_Stand_In).
constexpr double Beta_W_Min = 0.001;

constexpr double Input_Zero = 0.001;         // mm, N/mm²; an input at or below this is none
constexpr double Length_Tolerance = 0.001;   // mm; a throat this close to the plate goes through it
constexpr double In_kN = 0.001;              // N/m to kN/m as the line prints it

// Characteristic thickness band of the German annex: a plate above 40 mm takes the f_u of the band
// up to 40 mm for its welds (DIN EN 1993-1-8/NA).
constexpr double NA_DE_Band_Limit = 40.001;

// The plate whose strength governs a weld, and the strength the weld formulas use.
struct Weld_Basis {
    int edition = Code_Edition_2010;   // the code edition whose rules hold
    int plate = 1;                // 1 or 2
    double f_u = 0.0;             // f_u of the governing plate (annex rule applied)
    double f_y = 0.0;             // design f_y of the governing plate
    double beta_w = 0.0;          // of the plate, or of the filler metal for high-strength steel
    bool high_strength = false;   // f_u replaced by f_u,mod
    double f_u_used = 0.0;        // f_u or f_u,mod
    double f_u_FM = 0.0;
    bool annex_f_u = false;       // f_u of the band up to 40 mm for a thicker plate (NA-DE)
    bool annex_beta_w = false;    // β_w of the German annex (NA-DE)
    // The plate gives no β_w: the stand-in is taken, and the line that prints β_w says why.
    const char* plate_name = "";  // "Blech 1" or the T-stub's part
    bool beta_w_stand_in = false;
    // The edition of 2005 sets the filler's rule against the plate's for each strength: the filler
    // may lower a strength, never raise it.
    bool compared = false;
    double f_u_mod = 0.0;         // 0.25·f_u + 0.75·f_u,FM
    double beta_w_FM = 0.0;       // the filler's β_w
};

double Annex_F_u(const Plate& p, bool na_de) {
    return na_de && p.t > NA_DE_Band_Limit ? p.material.band[0].f_u : p.material.f_u;
}

// Whether plate 2 is the weaker part joined (EN 1993-1-8 4.5.3.2(6)), whose f_u and β_w the weld
// takes: by the f_u the weld takes of each plate (after the annex rule, also where the table gives a
// thick plate none of its own), between equal ones by the larger β_w of the two (the smaller
// strength f_u/β_w), and where these are equal too the tie decides.
bool Plate_2_Weaker(const Plate& p1, const Plate& p2, bool na_de, bool tie) {
    const double f_u_1 = Annex_F_u(p1, na_de), f_u_2 = Annex_F_u(p2, na_de);
    if (std::fabs(f_u_2 - f_u_1) > 0.0001) return f_u_2 < f_u_1;
    const double beta_1 = p1.material.beta_w, beta_2 = p2.material.beta_w;
    if (beta_1 < Beta_W_Min || beta_2 < Beta_W_Min || std::fabs(beta_2 - beta_1) <= 0.0001) return tie;
    return beta_2 > beta_1;
}

Weld_Basis Governing_Plate(const Plate& p1, const Plate& p2, int plate, bool na_de,
                           const std::array<const char*, 2>& names, int edition) {
    const Plate& p = plate == 2 ? p2 : p1;
    Weld_Basis B;
    B.edition = edition;
    B.plate = plate;
    B.plate_name = names[plate == 2 ? 1 : 0];
    B.f_u = B.f_u_used = Annex_F_u(p, na_de);
    B.annex_f_u = std::fabs(B.f_u - p.material.f_u) > 0.0001;
    B.annex_beta_w = Is_Beta_W_From_German_Annex(p.material, edition);
    B.f_y = p.material.f_y;
    // Grades without a correlation factor (flat products under the later edition, own values
    // without one) take a stand-in on the safe side, which the β_w line names.
    B.beta_w_stand_in = p.material.beta_w < Beta_W_Min;
    B.beta_w = B.beta_w_stand_in ? Beta_W_Stand_In(B.f_u, edition) : p.material.beta_w;
    return B;
}

// The German annex named beside a value it gave: ", NA-DE" inside the plate's parentheses, or
// " (NA-DE)" after the value.
const char* Annex_Mark(bool annex) { return annex ? ", NA-DE" : ""; }
const char* Annex_Note(bool annex) { return annex ? " (NA-DE)" : ""; }

// A high-strength plate welded with a filler metal of its own strength: f_u,mod = 0.25·f_u +
// 0.75·f_u,FM with the filler's β_w. EN 1993-1-8:2024 takes it in place of the plate's f_u. Under
// the edition of 2005 the plate's f_u and its β_w of Table 4.1 (4.5.3.2(6)) stay the rule, and a
// filler named for the weld counts only where it gives less: each strength takes the smaller of
// the two rules, and its line says which governs.
void Apply_Filler(Weld_Basis& B, double f_u_FM, double beta_w_FM) {
    if (!Is_High_Strength_Steel(B.f_y)) return;
    B.f_u_FM = f_u_FM;
    if (Edition_2025(B.edition)) {
        B.high_strength = true;
        B.f_u_used = 0.25 * B.f_u + 0.75 * f_u_FM;
        B.beta_w = beta_w_FM;
        B.annex_beta_w = false;
        B.beta_w_stand_in = false;
    } else {
        B.compared = true;
        B.f_u_mod = 0.25 * B.f_u + 0.75 * f_u_FM;
        B.beta_w_FM = beta_w_FM;
    }
}

// The connection's welds: the weaker plate governs (between plates of equal strength for the weld,
// the one with the smaller design f_u), then the annex rule and the filler metal of high-strength
// steels. The filler counts for the welds whose input and protocol name it (fillet and butt welds);
// a slot or plug weld keeps the plate's rule, whatever switch the record kept from another kind of
// weld.
Weld_Basis Connection_Basis(const Weld_Connection& c) {
    const bool na_de = Is_Weld_NA_DE();
    const bool second = Plate_2_Weaker(c.plate1, c.plate2, na_de, c.plate2.material.f_u < c.plate1.material.f_u);
    Weld_Basis B = Governing_Plate(c.plate1, c.plate2, second ? 2 : 1, na_de, {"Blech 1", "Blech 2"}, c.context.edition);
    const Weld& w = c.weld;
    if (w.high_strength_filler && (w.type == Weld_Fillet || w.type == Weld_Butt)) {
        const double f_u_FM = Get_Filler_Metal_Strength(w.own_strength, w.filler_index, w.f_u_FM);
        Apply_Filler(B, f_u_FM, Get_Filler_Metal_Beta_W(w.own_strength, w.filler_index, f_u_FM));
    }
    return B;
}

// The T-stub web weld: the weaker plate (between plates of equal strength for the weld, plate 2 when
// its design f_u lies below plate 1's after the annex rule); a given filler strength counts for
// high-strength steel.
Weld_Basis T_Stub_Basis(const Plate& p1, const Plate& p2, double f_u_FM, int edition) {
    const bool na_de = Is_Weld_NA_DE();
    const bool second = Plate_2_Weaker(p1, p2, na_de, p2.material.f_u < Annex_F_u(p1, na_de));
    Weld_Basis B = Governing_Plate(p1, p2, second ? 2 : 1, na_de, {"T-Stummelflansch", "Zugsteife"}, edition);
    if (f_u_FM > 0.01) Apply_Filler(B, f_u_FM, Get_Filler_Metal_Beta_W(1, -1, f_u_FM));
    return B;
}

// The f_u and β_w that a strength takes: the basis's own, or under the comparison of the edition of
// 2005 the filler's where they give the smaller strength (f_u/β_w for condition 1 and the shear
// strength, f_u alone for condition 2).
struct Strength_Rule {
    double f_u;
    double beta_w;
    bool filler;
};

Strength_Rule Quotient_Rule(const Weld_Basis& B) {
    if (B.compared && B.f_u_mod / B.beta_w_FM < B.f_u_used / B.beta_w) return {B.f_u_mod, B.beta_w_FM, true};
    return {B.f_u_used, B.beta_w, false};
}

Strength_Rule Tensile_Rule(const Weld_Basis& B) {
    if (B.compared && B.f_u_mod < B.f_u_used) return {B.f_u_mod, B.beta_w_FM, true};
    return {B.f_u_used, B.beta_w, false};
}

// A strength divided by γM; below the smallest factor the strength is not determinable (−1).
double Divide_By_Gamma(double value, double gamma) { return gamma < Gamma_Min ? -1.0 : value / gamma; }

// A full-penetration butt weld is never stronger than the weaker plate it joins (EN 1993-1-8
// 4.7.1 with EN 1993-1-1 6.2.3): per plate f_sw = min(f_y/γM0, 0.9·f_u/γM2), the smaller governs,
// with each plate's own f_u for its thickness (the German annex's band rule is one of fillet welds).
// For high-strength steel a filler strength f_u,FM > 0.01 may replace 0.9·f_u by
// 0.85·(0.9·f_u)+0.15·f_u,FM, but an overmatching filler never raises it.
struct Butt_Strength {
    int plate = 1;               // the weaker plate, 1 or 2 (1 when equal)
    double f_y = 0.0;            // its design f_y
    double f_u = 0.0;            // its f_u for its thickness: the weld is as strong as the plate
    double f_u_mod = 0.0;        // > 0: the filler rule lowers 0.9·f_u to this value
    double f_u_FM = 0.0;
    bool yield_governs = false;  // f_y/γM0 below the f_u term
    double f_sw = 0.0;           // N/mm²; −1 when a partial factor cannot divide
};

Butt_Strength Plate_Butt_Strength(const Plate& p, int plate, double f_u_FM, double gamma_M0,
                                  double gamma_M2) {
    Butt_Strength S;
    S.plate = plate;
    S.f_y = p.material.f_y;
    S.f_u = p.material.f_u;
    double f_u_term = 0.9 * S.f_u;
    if (f_u_FM > 0.01 && Is_High_Strength_Steel(S.f_y)) {
        const double f_u_mod = 0.765 * S.f_u + 0.15 * f_u_FM;
        if (f_u_mod < f_u_term) {
            S.f_u_mod = f_u_term = f_u_mod;
            S.f_u_FM = f_u_FM;
        }
    }
    if (gamma_M0 < Gamma_Min || gamma_M2 < Gamma_Min) {
        S.f_sw = -1.0;
        return S;
    }
    S.yield_governs = S.f_y / gamma_M0 < f_u_term / gamma_M2;
    S.f_sw = S.yield_governs ? S.f_y / gamma_M0 : f_u_term / gamma_M2;
    return S;
}

Butt_Strength Weaker_Plate_Butt_Strength(const Plate& p1, const Plate& p2, double f_u_FM,
                                         double gamma_M0, double gamma_M2) {
    const Butt_Strength S1 = Plate_Butt_Strength(p1, 1, f_u_FM, gamma_M0, gamma_M2);
    const Butt_Strength S2 = Plate_Butt_Strength(p2, 2, f_u_FM, gamma_M0, gamma_M2);
    return S2.f_sw < S1.f_sw ? S2 : S1;
}

double Gamma_M2_Of(const Weld_Connection& c) { return Context_Gamma(c.context, Gamma_M2); }

// "f_sw,d = min(f_y/γM0, 0.9·f_u/γM2) = …": the strength of a butt weld is the smaller of the
// yield and the fracture term of the weaker plate (EN 1993-1-8 4.7.1), both shown.
void Print_Butt_Weld_Strength(FILE* stream, const Butt_Strength& S) {
    OLI_Printf(stream, "f╬\\sw,d╬r = min(f╬\\y╬r/γ╬\\M0╬r, "_rf);
    if (S.f_u_mod > 0.0)
        OLI_Printf(stream, "f╬\\u,mod╬r/γ╬\\M2╬r)"_rf);
    else
        OLI_Printf(stream, "0.9%sf╬\\u╬r/γ╬\\M2╬r)"_rf, Times_Dot);
    OLI_Printf(stream, " = %.2lf N/mm²"_cp, S.f_sw);
}

// "\n  f_u,mod = 0.25·f_u+0.75·f_u,FM = … (rule and clause),  f_u = … (Blech n),  f_u,FM = …": the
// modified strength named as such, beside the plate's own.
void Print_F_u_Mod(FILE* stream, const Weld_Basis& B) {
    OLI_Printf(stream,
               "\n%s  f╬\\u,mod╬r = 0.25%sf╬\\u╬r+0.75%sf╬\\u,FM╬r = %.1lf N/mm²"
               " (modifizierte Zugfestigkeit, EN 1993-1-8:2024),"_cp,
               Report_Line_Prefix, Times_Dot, Times_Dot, B.f_u_used);
    OLI_Printf(stream, "\n%s  f╬\\u╬r = %.1lf N/mm² (Blech %d%s),  f╬\\u,FM╬r = %.1lf N/mm²"_cp, Report_Line_Prefix, B.f_u,
               B.plate, Annex_Mark(B.annex_f_u), B.f_u_FM);
}

// "\n  f_u,mod = 0.25·f_u+0.75·f_u,FM = …,  f_u,FM = …,  β_w,FM = … (Schweißzusatz)": the filler's
// rule that the edition of 2005 sets against the plate's.
void Print_Compared_Filler(FILE* stream, const Weld_Basis& B) {
    if (!B.compared) return;
    OLI_Printf(stream,
               "\n%s  f╬\\u,mod╬r = 0.25%sf╬\\u╬r+0.75%sf╬\\u,FM╬r = %.1lf N/mm²,  f╬\\u,FM╬r = %.1lf N/mm²,"
               "  β╬\\w,FM╬r = %.2lf (Schweißzusatz)"_rf,
               Report_Line_Prefix, Times_Dot, Times_Dot, B.f_u_mod, B.f_u_FM, B.beta_w_FM);
}

// " (Blech 1 ohne Korrelationsbeiwert  ⇒  größter Wert …)": why a plate without β_w takes the value
// before it. 1.0 is the largest factor of EN 1993-1-8:2005 Table 4.1; a larger stand-in is the
// largest of the grades of the revised table up to the plate's f_u.
void Print_Beta_W_Stand_In(FILE* stream, const Weld_Basis& B) {
    OLI_Printf(stream, " (%s ohne Korrelationsbeiwert  ⇒  "_rf, B.plate_name);
    if (B.beta_w > Largest_Beta_W_Of_Table_4_1 + 0.0001)
        OLI_Printf(stream, "größter Wert der Stahlsorten mit f╬\\u╬r ≤ %.1lf N/mm² nach EN 1993-1-8:2024"_rf, B.f_u);
    else
        OLI_Printf(stream, "größter Wert der EN 1993-1-8:2005 Tabelle 4.1"_cp);
    OLI_Printf(stream, ", auf der sicheren Seite)");
}

// ",  β_w = … (Blech 1 ohne Korrelationsbeiwert  ⇒  …)" where the plate gives no β_w: the lines of
// level 1, which name no factor otherwise, say the stand-in too.
void Print_Beta_W_If_Stand_In(FILE* stream, const Weld_Basis& B) {
    if (!B.beta_w_stand_in) return;
    OLI_Printf(stream, ",  β╬\\w╬r = %.2lf"_rf, B.beta_w);
    Print_Beta_W_Stand_In(stream, B);
}

// β_w of the plate, or of the filler metal under the filler rule.
void Print_Beta_W(FILE* stream, const Weld_Basis& B) {
    if (B.high_strength) {
        OLI_Printf(stream, ",  β╬\\w╬r = %.2lf (Schweißzusatz)"_rf, B.beta_w);
    } else if (B.beta_w_stand_in) {
        OLI_Printf(stream, ",  β╬\\w╬r = %.2lf"_rf, B.beta_w);
        Print_Beta_W_Stand_In(stream, B);
    } else {
        OLI_Printf(stream, ",  β╬\\w╬r = %.2lf (Blech %d%s)"_rf, B.beta_w, B.plate, Annex_Mark(B.annex_beta_w));
    }
}

// ",  f_u = … (Blech n)": the governing plate's strength, ", NA-DE" beside the plate where the
// German annex gave it.
void Print_Plate_F_u(FILE* stream, const Weld_Basis& B) {
    OLI_Printf(stream, ",  f╬\\u╬r = %.1lf N/mm² (Blech %d%s)"_cp, B.f_u, B.plate, Annex_Mark(B.annex_f_u));
}

const char* Mod_Subscript(const Weld_Basis& B) { return B.high_strength ? ",mod" : ""; }

// " (Blech maßgebend)" or " (Schweißzusatz maßgebend)" where the two rules were compared.
void Print_Governing_Rule(FILE* stream, const Weld_Basis& B, const Strength_Rule& rule) {
    if (B.compared) OLI_Printf(stream, rule.filler ? " (Schweißzusatz maßgebend)"_cp : " (Blech maßgebend)"_cp);
}

// The formula lines of the three strengths, the same for the connection's weld and the T-stub's web
// weld; each caller adds the values it lists.
// "Tragfähigkeit einer Kehlnaht (Bed.1):  f_1w,d = f_u / (β_w·γM2) = …" (f_u,mod under the filler
// rule, the smaller of both rules where they are compared).
void Print_Condition_1_Formula(FILE* stream, const Weld_Basis& B, double f_1w_d) {
    OLI_Printf(stream, "%sTragfähigkeit einer Kehlnaht (Bed.1):  "_cp, Report_Line_Prefix);
    if (B.compared)
        OLI_Printf(stream, "f╬\\1w,d╬r = min(f╬\\u╬r/β╬\\w╬r, f╬\\u,mod╬r/β╬\\w,FM╬r) / γ╬\\M2╬r = %.1lf N/mm²"_rf, f_1w_d);
    else
        OLI_Printf(stream, "f╬\\1w,d╬r = f╬\\u%s╬r / (β╬\\w╬r%sγ╬\\M2╬r) = %.1lf N/mm²"_rf, Mod_Subscript(B), Times_Dot,
                   f_1w_d);
    Print_Governing_Rule(stream, B, Quotient_Rule(B));
}

void Print_Condition_2_Formula(FILE* stream, const Weld_Basis& B, double f_2w_d) {
    OLI_Printf(stream, "%sTragfähigkeit einer Kehlnaht (Bed.2):  "_cp, Report_Line_Prefix);
    if (B.compared)
        OLI_Printf(stream, "f╬\\2w,d╬r = 0.9%smin(f╬\\u╬r, f╬\\u,mod╬r) / γ╬\\M2╬r = %.1lf N/mm²"_rf, Times_Dot, f_2w_d);
    else
        OLI_Printf(stream, "f╬\\2w,d╬r = 0.9%sf╬\\u%s╬r / γ╬\\M2╬r = %.1lf N/mm²"_rf, Times_Dot, Mod_Subscript(B), f_2w_d);
    Print_Governing_Rule(stream, B, Tensile_Rule(B));
}

void Print_Shear_Strength_Formula(FILE* stream, const Weld_Basis& B, double f_vw_d) {
    OLI_Printf(stream, "%sScherfestigkeit:  "_cp, Report_Line_Prefix);
    if (B.compared)
        OLI_Printf(stream, "f╬\\vw,d╬r = min(f╬\\u╬r/β╬\\w╬r, f╬\\u,mod╬r/β╬\\w,FM╬r) / (3╬/1/2╬r%sγ╬\\M2╬r) = %.1lf N/mm²"_rf,
                   Times_Dot, f_vw_d);
    else
        OLI_Printf(stream, "f╬\\vw,d╬r = (f╬\\u%s╬r/3╬/1/2╬r) / (β╬\\w╬r%sγ╬\\M2╬r) = %.1lf N/mm²"_rf, Mod_Subscript(B),
                   Times_Dot, f_vw_d);
    Print_Governing_Rule(stream, B, Quotient_Rule(B));
}

// ",  f_u = …,  β_w = …" of the T-stub's web weld, or the modified strength with the filler's β_w.
void Print_T_Stub_Weld_Strength(FILE* stream, const Weld_Basis& B) {
    if (!B.high_strength) {
        OLI_Printf(stream, ",  f╬\\u╬r = %.1lf N/mm²%s,  β╬\\w╬r = %.2lf%s"_rf, B.f_u_used, Annex_Note(B.annex_f_u),
                   B.beta_w, Annex_Note(B.annex_beta_w));
        if (B.beta_w_stand_in) Print_Beta_W_Stand_In(stream, B);
        Print_Compared_Filler(stream, B);
        return;
    }
    Print_F_u_Mod(stream, B);
    Print_Beta_W(stream, B);
}

void Print_Condition_1_Strength(FILE* stream, int detail, const Weld_Basis& B, double f_1w_d) {
    Print_Condition_1_Formula(stream, B, f_1w_d);
    if (detail >= 2) {
        if (B.high_strength)
            Print_F_u_Mod(stream, B);
        else
            OLI_Printf(stream, ",  f╬\\u╬r = %.1lf N/mm²%s"_cp, B.f_u_used, Annex_Note(B.annex_f_u));
        Print_Beta_W(stream, B);
        Print_Compared_Filler(stream, B);
    } else {
        Print_Beta_W_If_Stand_In(stream, B);
    }
    OLI_Printf(stream, "\n");
}

void Print_Condition_2_Strength(FILE* stream, int detail, const Weld_Basis& B, double f_2w_d) {
    Print_Condition_2_Formula(stream, B, f_2w_d);
    if (detail >= 2) {
        if (B.high_strength) {
            OLI_Printf(stream, ",  f╬\\u,mod╬r = %.1lf N/mm²"_cp, B.f_u_used);
        } else {
            Print_Plate_F_u(stream, B);
            if (B.compared) OLI_Printf(stream, ",  f╬\\u,mod╬r = %.1lf N/mm²"_cp, B.f_u_mod);
        }
    }
    OLI_Printf(stream, "\n");
}

// "Bedingung 1:" or "Bedingung 2:" over the lines of a condition of the directional method.
void Print_Condition_Heading(FILE* stream, int detail, int condition) {
    if (detail >= 2) OLI_Printf(stream, "%sBedingung %d:\n", Report_Line_Prefix, condition);
}

const Weld_Check_Texts Condition_1_Check = {
    "%s╬HFehler╬r: f╬\\1w,d╬r < 0 %s\n"_cp,
    "%sf╬\\1w,d╬r = 0 (%s)  ⇒  Nachweis wird nicht geführt %s\n"_rf,
    "%sσ╬\\1,w,Ed╬r = %.1lf N/mm²  %s  f╬\\1w,d╬r = %.1lf N/mm²"_rf,
    1.0,
};

const Weld_Check_Texts Condition_2_Check = {
    "%s╬HFehler╬r: f╬\\2w,d╬r < 0 %s\n"_cp,
    "%sf╬\\2w,d╬r = 0 (%s)  ⇒  Nachweis wird nicht geführt %s\n"_rf,
    "%sσ╬\\2,w,Ed╬r = %.1lf N/mm²  %s  f╬\\2w,d╬r = %.1lf N/mm²"_rf,
    1.0,
};

int Verify_Fillet_Weld_Simplified(Weld_Connection& c, FILE* stream, int detail, const char* subscript) {
    const bool verification = c.context.verification;
    if (verification && Compute_Weld_Resultant_Force(c, stream, detail)) {
        c.U_max = 1000.0;
        return 1;
    }
    const int err = Compute_Simplified_Weld_Resistance(c, stream, detail);
    if (!verification) {
        if (stream && detail == 0)
            OLI_Printf(stream, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/m\n"_cp, Report_Line_Prefix,
                       c.results.F_w_Rd * 0.001);
        return err;
    }
    if (c.results.F_w_Ed < -Load_Zero) {
        if (stream) OLI_Printf(stream, "%s╬HFehler╬r: F╬\\w,Ed╬r < 0 %s\n"_cp, Report_Line_Prefix, Mark_Error());
        return 1;
    }
    return Verify_Weld_Value(c, stream, subscript, Weld_Force_Check, c.results.F_w_Ed, c.results.F_w_Rd);
}

// Directional method (EN 1993-1-8 4.5.3.2): condition 1 on the equivalent stress, condition 2 on σ⊥.
int Verify_Fillet_Weld_Directional(Weld_Connection& c, FILE* stream, int detail, const char* subscript) {
    const bool verification = c.context.verification;
    const Weld_Basis B = Connection_Basis(c);
    Weld_Results& r = c.results;
    if (verification) {
        // f_2w,d/f_1w,d = 0.9·β_w rates the two signs of V⊥ by the larger of both conditions.
        const Weld_Sign_Rating rating{true, 0.9 * B.beta_w};
        if (Compute_Weld_Stresses(c, stream, detail, rating)) {
            r.sigma_1_w_Ed = 0.0;
            c.U_max = 1000.0;
            return 1;
        }
        r.sigma_1_w_Ed =
            std::sqrt(c.sigma_perp * c.sigma_perp + 3.0 * (c.tau_perp * c.tau_perp + c.tau_par * c.tau_par));
    }
    const double gamma = Gamma_M2_Of(c);
    const Strength_Rule q = Quotient_Rule(B), t = Tensile_Rule(B);
    r.f_1w_d = Divide_By_Gamma(q.f_u / q.beta_w, gamma);
    r.f_2w_d = Divide_By_Gamma(0.9 * t.f_u, gamma);

    if (!verification) {
        if (!stream) return 0;
        if (detail >= 1) {
            Print_Condition_Heading(stream, detail, 1);
            Print_Condition_1_Strength(stream, detail, B, r.f_1w_d);
            Print_Condition_Heading(stream, detail, 2);
            Print_Condition_2_Strength(stream, detail, B, r.f_2w_d);
        } else {
            OLI_Printf(stream,
                       "%sTragfähigkeiten einer Schweißnaht:  f╬\\1w,d╬r = %.1lf N/mm², f╬\\2w,d╬r = %.1lf N/mm²\n"_cp,
                       Report_Line_Prefix, r.f_1w_d, r.f_2w_d);
        }
        return 0;
    }
    if (stream) {
        Print_Condition_Heading(stream, detail, 1);
        if (detail >= 1) {
            OLI_Printf(stream, "%sσ╬\\1,w,Ed╬r = (σ╬\\%s╬r² + 3%s(τ╬\\%s╬r² + τ╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²\n"_rf,
                       Report_Line_Prefix, S_, Times_Dot, S_, P_, r.sigma_1_w_Ed);
            Print_Condition_1_Strength(stream, detail, B, r.f_1w_d);
        }
    }
    int err = Verify_Weld_Value(c, stream, subscript, Condition_1_Check, r.sigma_1_w_Ed, r.f_1w_d);
    if (std::fabs(c.sigma_perp) > Load_Zero) {
        r.sigma_2_w_Ed = std::fabs(c.sigma_perp);
        if (stream) {
            Print_Condition_Heading(stream, detail, 2);
            if (detail >= 1) {
                OLI_Printf(stream, "%sσ╬\\2,w,Ed╬r = |σ╬\\%s╬r| = %.1lf N/mm²\n"_rf, Report_Line_Prefix, S_,
                           r.sigma_2_w_Ed);
                Print_Condition_2_Strength(stream, detail, B, r.f_2w_d);
            }
        }
        err |= Verify_Weld_Value(c, stream, subscript, Condition_2_Check, r.sigma_2_w_Ed, r.f_2w_d);
    }
    return err;
}

// "Belastung F_w,Ed = σ·a" of a butt weld, a the plate thickness.
void Print_Butt_Weld_Load(FILE* stream, int detail, double F_w_Ed) {
    if (stream && detail >= 1)
        OLI_Printf(stream, "%sBelastung F╬\\w,Ed╬r = σ%sa = %.2lf kN/m\n"_rf, Report_Line_Prefix, Times_Dot,
                   F_w_Ed * 0.001);
}

// A full-penetration butt weld whose throat a has been set to the plate thickness t.
int Verify_Full_Butt_Weld(Weld_Connection& c, FILE* stream, int detail, const char* subscript) {
    const double t = c.weld.a;
    Weld_Results& r = c.results;
    const int form = Weld_Check_Form(c);
    if (c.context.verification) {
        if (c.flags & Weld_Flag_Directional) {
            // One check on the equivalent stress: the sign of V⊥ that raises it governs.
            const Weld_Sign_Rating rating{true, 0.0};
            if (Compute_Weld_Stresses(c, stream, detail, rating)) {
                r.F_w_Ed = 0.0;
                c.U_max = 1000.0;
                return 1;
            }
            // Equivalent stress of the plate section (EN 1993-1-8 4.7.1: the plate's resistance).
            const double sigma =
                std::sqrt(c.sigma_perp * c.sigma_perp + 3.0 * (c.tau_perp * c.tau_perp + c.tau_par * c.tau_par));
            if (stream && detail >= 1) {
                OLI_Printf(stream, "%sσ = (σ╬\\%s╬r² + 3%s(τ╬\\%s╬r² + τ╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²"_rf,
                           Report_Line_Prefix, S_, Times_Dot, S_, P_, sigma);
                const double given[3] = {c.sigma_perp, c.tau_perp, c.tau_par};
                if (detail >= 2 && form == Weld_Form_Throat_Stresses &&
                    std::any_of(given, given + 3, [](double s) { return s > Load_Zero; })) {
                    const char* symbols[3] = {"σ"_rf, "τ"_rf, "τ"_rf};
                    const char* subs[3] = {S_, S_, P_};
                    const char* separator = "  mit ";
                    for (int k = 0; k < 3; ++k) {
                        if (given[k] <= Load_Zero) continue;
                        OLI_Printf(stream, "%s%s╬\\%s╬r = %.1lf N/mm²"_cp, separator, symbols[k], subs[k], given[k]);
                        separator = ", ";
                    }
                }
                OLI_Printf(stream, "\n");
            }
            r.F_w_Ed = 1000.0 * sigma * t;
            Print_Butt_Weld_Load(stream, detail, r.F_w_Ed);
        } else if (Compute_Weld_Resultant_Force(c, stream, detail)) {
            // The resultant of the simplified method on the throat a = t, from any form given.
            c.U_max = 1000.0;
            return 1;
        }
    }
    const int err = Compute_Butt_Weld_Resistance(c, stream, detail);
    if (c.context.verification && r.F_w_Ed > Load_Zero)
        Verify_Weld_Value(c, stream, subscript, Weld_Force_Check, r.F_w_Ed, r.F_w_Rd);
    return err;
}

}   // namespace

const Weld_Check_Texts Weld_Force_Check = {
    "%s╬HFehler╬r: F╬\\w,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\w,Rd╬r = 0 (%s)  ⇒  Nachweis wird nicht geführt %s\n"_rf,
    "%sF╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m"_cp,
    In_kN,
};


namespace {

// What makes a weld resistance 0, named by its inputs: the f_u of the governing plate, the throat
// (of a full-penetration butt weld the plate), the hole of a plug weld.
std::string Zero_Resistance_Cause(const Weld_Connection& c) {
    const Weld_Basis B = Connection_Basis(c);
    const Weld& w = c.weld;
    std::string cause;
    auto zero = [&](const std::string& text, double value) {
        if (value <= Input_Zero) cause += (cause.empty() ? "" : ", ") + text;
    };
    zero(Format_Text("f╬\\u╬r = %.1lf N/mm² (Blech %d)"_cp, B.f_u_used, B.plate), B.f_u_used);
    if (w.type == Weld_Plug)
        zero(Format_Text("Lochdurchmesser d = %.1lf mm", w.d), w.d);
    else if (Is_Full_Penetration_Butt(w))
        zero(Format_Text("t╬\\2╬r = %.1lf mm"_cp, c.plate2.t), c.plate2.t);
    else
        zero(Format_Text("Nahtdicke a = %.1lf mm", w.a), w.a);
    return cause.empty() ? std::string("Beiwerte der Tragfähigkeit = 0"_cp) : cause;
}

}   // namespace

int Verify_Weld_Value(Weld_Connection& c, FILE* stream, const char* subscript, const Weld_Check_Texts& texts, double E,
                      double R) {
    if (R < -Resistance_Zero) {
        if (stream) OLI_Printf(stream, texts.error, Report_Line_Prefix, Mark_Error());
        return 1;
    }
    if (R < Resistance_Zero) {
        c.results.left_out |= Weld_Left_Out_Resistance;
        if (stream) OLI_Printf(stream, texts.zero, Report_Line_Prefix, Zero_Resistance_Cause(c).c_str(), Mark_Warning());
        // A load that meets no resistance is not verified; where a plate's strength is not given,
        // the verification stays open under it (Weld_Plate_Strength_Missing).
        if (E > Load_Zero && !Weld_Plate_Strength_Missing(c)) c.check_error_flags |= 1;
        return 0;
    }
    const Line_Utilisation line = Utilisation_Of(E, R);
    const double U = line.U;
    if (std::isnan(U)) {
        // A utilisation that is not a number cannot be determined and fails the weld.
        c.U_max = -1.0;
        c.check_error_flags |= 1;
    } else if (c.U_max >= U_Undeterminable_Limit) {
        c.U_max = std::max(c.U_max, U);
    }
    if (!stream) return 0;
    OLI_Printf(stream, texts.line, Report_Line_Prefix, E * texts.scale, Get_Verification_Sign(E, R), R * texts.scale);
    OLI_Printf(stream, "  ⇒  U╬\\%s╬r = %.3lf  %s  1"_rf, subscript ? subscript : "", U, Get_Relation_Sign_LE(U, 1.0));
    if (!(c.flags & Weld_Flag_No_Marks)) OLI_Printf(stream, "  %s", Utilisation_Mark(line));
    OLI_Printf(stream, "\n");
    return 0;
}

bool Weld_Plate_Strength_Missing(const Weld_Connection& c) { return Connection_Basis(c).f_u_used <= Input_Zero; }

void Compute_Weld_Design_Shear_Strength(Weld_Connection& c, FILE* stream) {
    const Weld_Basis B = Connection_Basis(c);
    const Strength_Rule q = Quotient_Rule(B);
    // EN 1993-1-8 (4.4): f_vw,d = f_u/√3 / (β_w·γM2).
    c.results.f_vw_d = Divide_By_Gamma(q.f_u / (Sqrt_3 * q.beta_w), Gamma_M2_Of(c));
    if (!stream) return;
    Print_Shear_Strength_Formula(stream, B, c.results.f_vw_d);
    OLI_Printf(stream, ",  β╬\\w╬r = %.2lf"_rf, B.beta_w);
    if (B.high_strength) {
        OLI_Printf(stream, " (Schweißzusatz)"_cp);
        Print_F_u_Mod(stream, B);
    } else {
        if (B.beta_w_stand_in) Print_Beta_W_Stand_In(stream, B);
        OLI_Printf(stream, "%s", Annex_Note(B.annex_beta_w));
        Print_Plate_F_u(stream, B);
        Print_Compared_Filler(stream, B);
    }
    OLI_Printf(stream, "\n");
}

void Print_Weld_Beta_W_If_Stand_In(const Weld_Connection& c, FILE* stream) {
    if (stream) Print_Beta_W_If_Stand_In(stream, Connection_Basis(c));
}

int Compute_Simplified_Weld_Resistance(Weld_Connection& c, FILE* stream, int detail) {
    Compute_Weld_Design_Shear_Strength(c, detail >= 2 ? stream : nullptr);
    Weld_Results& r = c.results;
    // EN 1993-1-8 (4.3): F_w,Rd = f_vw,d·a, per metre of weld.
    r.F_w_Rd = 1000.0 * r.f_vw_d * c.weld.a;
    if (stream && detail >= 1) {
        OLI_Printf(stream, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sa = %.2lf kN/m"_cp,
                   Report_Line_Prefix, Times_Dot, r.F_w_Rd * 0.001);
        if (detail == 1) {
            OLI_Printf(stream, ",  f╬\\vw,d╬r = %.1lf N/mm²,  a = %.1lf mm"_cp, r.f_vw_d, c.weld.a);
            Print_Weld_Beta_W_If_Stand_In(c, stream);
        }
        OLI_Printf(stream, "\n");
    }
    return r.F_w_Rd < -Resistance_Zero ? 1 : 0;
}

int Verify_Fillet_Weld(Weld_Connection& c, FILE* stream, int detail, const char* subscript) {
    if (c.flags & Weld_Flag_Directional) return Verify_Fillet_Weld_Directional(c, stream, detail, subscript);
    return Verify_Fillet_Weld_Simplified(c, stream, detail, subscript);
}

int Verify_Butt_Weld(Weld_Connection& c, FILE* stream, int detail, const char* subscript) {
    Weld& w = c.weld;
    // Effective thickness: the connected plate, or the thinner plate of a joint in line.
    const double t = Butt_Weld_Effective_Thickness(c);
    if (!w.full_penetration) {
        const double through_t = c.side != Weld_Two_Sided ? t : t / 2.0;
        const bool through = std::fabs(w.a - through_t) < Length_Tolerance;
        if (!through) return Verify_Fillet_Weld(c, stream, detail, subscript);
        if (stream && detail >= 2)
            OLI_Printf(stream, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n"_cp, Report_Line_Prefix, w.a);
    }
    // A weld through the whole plate is a full-penetration weld, its loads included; the stored
    // throat and switch come back afterwards.
    const double a = w.a;
    const int full_penetration = w.full_penetration;
    w.a = t;
    w.full_penetration = 1;
    const int err = Verify_Full_Butt_Weld(c, stream, detail, subscript);
    w.a = a;
    w.full_penetration = full_penetration;
    return err;
}

int Compute_Butt_Weld_Resistance(Weld_Connection& c, FILE* stream, int detail) {
    const Weld& w = c.weld;
    // The weaker plate's strength (EN 1993-1-8 4.7.1); a high-strength filler may lower the f_u
    // term to 0.85·(0.9·f_u) + 0.15·f_u,FM but never raise it.
    const double f_u_FM =
        w.high_strength_filler ? Get_Filler_Metal_Strength(w.own_strength, w.filler_index, w.f_u_FM) : 0.0;
    const Butt_Strength S = Weaker_Plate_Butt_Strength(c.plate1, c.plate2, f_u_FM,
                                                       Context_Gamma(c.context, Gamma_M0), Gamma_M2_Of(c));
    // The simplified method compares a resultant, which the weld carries as a shear: f_sw/√3.
    const bool shear = !(c.flags & Weld_Flag_Directional);
    double& F_w_Rd = c.results.F_w_Rd;
    F_w_Rd = S.f_sw < 0.0 ? 1000.0 * S.f_sw : 1000.0 * S.f_sw * w.a / (shear ? Sqrt_3 : 1.0);
    if (stream && detail >= 1) {
        OLI_Printf(stream, "%sTragfähigkeit einer durchgeschweißten Stumpfnaht:  F╬\\w,Rd╬r = f╬\\sw,d╬r%sa"_cp,
                   Report_Line_Prefix, Times_Dot);
        if (shear) OLI_Printf(stream, "/3╬/1/2╬r"_cp);
        OLI_Printf(stream, " = %.2lf kN/m,  ", F_w_Rd * 0.001);
        Print_Butt_Weld_Strength(stream, S);
        if (detail >= 2) {
            OLI_Printf(stream, ",  f╬\\y╬r = %.1lf N/mm²"_cp, S.f_y);
            if (S.f_u_mod > 0.0)
                OLI_Printf(stream, "  (Blech %d)\n%s  f╬\\u,mod╬r = 0.85%s(0.9%sf╬\\u╬r)+0.15%sf╬\\u,FM╬r = %.1lf N/mm²"_cp,
                           S.plate, Report_Line_Prefix, Times_Dot, Times_Dot, Times_Dot, S.f_u_mod);
            else
                OLI_Printf(stream, ",  f╬\\u╬r = %.1lf N/mm²  (Blech %d)"_cp, S.f_u, S.plate);
        }
        OLI_Printf(stream, "\n");
    }
    return F_w_Rd < -Resistance_Zero ? 1 : 0;
}

void Compute_Weld_Resistance_Per_Length(Weld_Connection& c, FILE* stream, int detail) {
    c.check_error_flags = 0;
    c.results = Weld_Results{};
    if (c.weld.type == Weld_Fillet || (c.weld.type == Weld_Butt && !c.weld.full_penetration))
        Compute_Simplified_Weld_Resistance(c, stream, detail);
    else if (c.weld.type == Weld_Butt)
        Compute_Butt_Weld_Resistance(c, stream, detail);
}

double Compute_Fillet_Weld_Strength(const Plate& plate1, const Plate& plate2, double f_u_FM, double gamma_M2,
                                    FILE* stream, int detail, int edition) {
    if (gamma_M2 < 0.01) return 0.0;
    const Weld_Basis B = T_Stub_Basis(plate1, plate2, f_u_FM, edition);
    const Strength_Rule q = Quotient_Rule(B);
    const double f_1w_d = q.f_u / (q.beta_w * gamma_M2);
    if (stream && detail >= 1) {
        Print_Condition_1_Formula(stream, B, f_1w_d);
        if (detail >= 2)
            Print_T_Stub_Weld_Strength(stream, B);
        else
            Print_Beta_W_If_Stand_In(stream, B);
        OLI_Printf(stream, "\n");
    }
    return f_1w_d;
}

double Compute_Weld_Shear_Strength(const Plate& plate1, const Plate& plate2, double f_u_FM, double gamma_M2,
                                   FILE* stream, int detail, int edition) {
    const Weld_Basis B = T_Stub_Basis(plate1, plate2, f_u_FM, edition);
    const Strength_Rule q = Quotient_Rule(B);
    const double f_vw_d = Divide_By_Gamma(q.f_u / (Sqrt_3 * q.beta_w), gamma_M2);
    if (stream) {
        Print_Shear_Strength_Formula(stream, B, f_vw_d);
        if (detail >= 2)
            Print_T_Stub_Weld_Strength(stream, B);
        else
            Print_Beta_W_If_Stand_In(stream, B);
        OLI_Printf(stream, "\n");
    }
    return f_vw_d;
}

double Compute_Butt_Weld_Strength(const Plate& plate1, const Plate& plate2, double, double gamma_M0, double gamma_M2,
                                  FILE* stream, int detail) {
    const Butt_Strength S = Weaker_Plate_Butt_Strength(plate1, plate2, 0.0, gamma_M0, gamma_M2);
    if (stream) {
        OLI_Printf(stream, "%sFestigkeit einer durchgeschweißten Stumpfnaht:  "_cp, Report_Line_Prefix);
        Print_Butt_Weld_Strength(stream, S);
        if (detail >= 2) OLI_Printf(stream, ",  f╬\\y╬r = %.1lf N/mm²,  f╬\\u╬r = %.1lf N/mm²"_cp, S.f_y, S.f_u);
        OLI_Printf(stream, "\n");
    }
    return S.f_sw;
}
