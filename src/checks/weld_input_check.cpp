#include "checks/weld_input_check.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "checks/load_table.h"
#include "checks/weld_forces.h"
#include "checks/weld_verification.h"
#include "common/input_messages.h"
#include "frame/code_edition.h"
#include "frame/report_marks.h"
#include "report/paragraph_writer.h"
#include "report/relation_signs.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr double Degree = std::numbers::pi / 180.0;

// Smallest plate thickness for welding (EN 1993-1-8 4.1(1)); hollow sections 2.5 / 1.5 mm.
constexpr double T_Min_2010 = 4.0, T_Min_2025 = 3.0;
constexpr double T_Min_Hollow_2010 = 2.5, T_Min_Hollow_2025 = 1.5;

// Fillet-weld angles outside 60° to 120° carry no load as fillet welds (EN 1993-1-8 4.3.2.1(1)).
constexpr double Theta_Min = 60.0, Theta_Max = 120.0;
constexpr double Theta_Tolerance = 0.001;   // degrees
constexpr double Length_Tolerance = 0.001;  // mm; a thickness or length within this of a limit (or of 0) meets it
constexpr double In_Line_Sine = 0.001;      // an angle whose sine is smaller joins the plates in line

constexpr double A_Min = 3.0;               // mm, EN 1993-1-8 4.5.2(2)
constexpr double A_Min_NA_DE_Thick = 5.0;   // mm, NA-DE for t_max ≥ 30 mm
constexpr double L_Eff_Min = 30.0;          // mm, EN 1993-1-8 4.5.1(2): also at least 6a

// The line of one rule: written with a stream when the rule fails or verbose is set.
bool Shown(FILE* stream, bool failed, int verbose) { return stream && (failed || verbose); }

// Penetration depth that still lies inside the throat of a fillet weld with the half opening angle
// `half` (rad): x = a/cos(half) − a·sin(half)/s, s the sine of the full angle. A vanishing sine leaves
// the depth unlimited (result 0).
double Penetration_Limit(double a, double half, double s) {
    if (s == 0.0) return 0.0;
    const double c = std::cos(half);
    const double slope = a * std::sin(half) / s;
    return c == 0.0 ? -slope : a / c - slope;
}

// The penetration depth of a fillet weld limited to the throat geometry and, for a weld on both
// sides, to half the plate thickness outside the root face.
void Limit_Penetration_Depth(Weld_Connection& c) {
    Weld& w = c.weld;
    const double beta = w.theta * Degree;
    double x = Penetration_Limit(w.a, beta / 2.0, std::sin(std::numbers::pi - beta));
    if (x < w.e && x > 0.1) w.e = x;
    if (c.side != Weld_Two_Sided) return;
    const double t_2 = c.plate2.t;
    const double g = t_2 > 15.0 ? 0.2 * t_2 : 3.0;   // root face
    if (t_2 - g > 0.2 && (t_2 - g) / 2.0 < w.e) w.e = (t_2 - g) / 2.0;
    x = Penetration_Limit(w.a, (std::numbers::pi - beta) / 2.0, std::sin(beta));
    if (x > 0.1 && x < w.e) w.e = x;
}

void Normalise_Angle(Weld& w) {
    if (w.type == Weld_Fillet) {
        if (w.theta < 0.1) w.theta = 90.0;
    } else if (Is_Slot_Or_Plug(w.type)) {
        w.theta = 90.0;
    }
}

// A fillet weld between fusion faces at less than 60° is a partial-penetration butt weld, one at
// more than 120° has its resistance found by test (EN 1993-1-8:2005 4.3.2.1): neither can be
// computed as the fillet weld entered, so an angle outside (only a file can hold one; the page keeps
// it within) is an input error, not an angle moved to the limit. Result: 1 when refused.
int Check_Fillet_Angle(const Weld& w, FILE* stream, int messages) {
    if (w.type != Weld_Fillet || w.theta < 0.1) return 0;
    const bool acute = w.theta < Theta_Min - Theta_Tolerance;
    if (!acute && w.theta <= Theta_Max + Theta_Tolerance) return 0;
    const char* line = acute ? "%sKehlnaht mit Öffnungswinkel θ = %.1lf° < 60°: als nicht durchgeschweißte Stumpfnaht"
                               " nachzuweisen (EN 1993-1-8:2005 4.3.2.1) %s\n"_rf
                             : "%sKehlnaht mit Öffnungswinkel θ = %.1lf° > 120°: Tragfähigkeit durch Versuche zu"
                               " bestimmen (EN 1993-1-8:2005 4.3.2.1) %s\n"_rf;
    if (stream) OLI_Printf(stream, line, Report_Line_Prefix, w.theta, Mark_Error());
    if (messages)
        Show_Input_Message(acute ? "Kehlnaht mit Öffnungswinkel %.1lf° < 60°: als nicht durchgeschweißte Stumpfnaht"
                                   " nachzuweisen (EN 1993-1-8:2005 4.3.2.1)"_cp
                                 : "Kehlnaht mit Öffnungswinkel %.1lf° > 120°: Tragfähigkeit durch Versuche zu"
                                   " bestimmen (EN 1993-1-8:2005 4.3.2.1)"_cp,
                           w.theta);
    return 1;
}

void Apply_Table_Filler(Weld& w) {
    if (w.type != Weld_Fillet && w.type != Weld_Butt) return;
    if (!w.own_strength && w.filler_index >= 0 && w.filler_index < static_cast<int>(Filler_Metal_Table.size()))
        w.f_u_FM = Filler_Metal_Table[w.filler_index].f_u;
}

struct Rule_Texts {
    FILE* stream;
    int messages;
    int verbose;
    const char* text;
    int edition;   // the code edition whose rules hold
};

// A line marked "EC 3-Bedingung" asks for the footnote under its connection's verdict. A rule run
// without a report marks nothing: it leaves no footnote to the next report (the window's silent
// checks of an inactive weld ran before a bolted connection's report).
void Note_EC3_Condition(const Rule_Texts& R) {
    if (R.stream) EC3_Condition_Footnote_Flag = 1;
}

int Check_Plate_Thicknesses(const Rule_Texts& R, double t_1, double t_2, int hollow_section) {
    const double t_min = Weld_Min_Plate_Thickness(hollow_section, R.edition);
    const char* hollow = hollow_section ? "Hohlprofil: " : "";
    const double t[2] = {t_1, t_2};
    int error = 0;
    for (int k = 0; k < 2; ++k) {
        if (t[k] <= 0.01) continue;
        const bool thin = t[k] < t_min - Length_Tolerance;
        if (thin) error = 1;
        if (Shown(R.stream, thin, R.verbose))
            OLI_Printf(R.stream, "%s%s%sBlechdicke t╬\\%d╬r = %.1lf mm %s %.1lf mm  %s\n"_cp, Report_Line_Prefix,
                       R.text, hollow, k + 1, t[k], Get_Relation_Sign_GE(t[k], t_min), t_min,
                       thin ? Mark_Not_Ok() : Mark_Note_Ok());
        if (thin && R.messages)
            Show_Input_Message("%sBlechdicke t%d = %.1lf mm < %.1lf mm", R.text, k + 1, t[k], t_min);
    }
    return error;
}

// Throat limits of a fillet weld; none of them refuses the input.
void Check_Fillet_Throat(const Rule_Texts& R, double a, double t_1, double t_2, int hollow_section) {
    const double t_min = Weld_Min_Plate_Thickness(hollow_section, R.edition);
    const double t_max = std::max(t_1, t_2);
    const double t_small = std::min(t_1, t_2);
    const double t_a = t_small < t_min - Length_Tolerance ? t_max : t_small;
    bool thick_plate_short = false;
    if (Is_Weld_NA_DE()) {
        if (t_max >= 30.0 - Length_Tolerance) {
            thick_plate_short = a < A_Min_NA_DE_Thick - Length_Tolerance;
            if (Shown(R.stream, thick_plate_short, R.verbose))
                OLI_Printf(
                    R.stream,
                    "%s%sNA-DE: Blechdicke t╬\\max╬r ≥ 30 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm  %s\n"_cp,
                    Report_Line_Prefix, R.text, a, Get_Relation_Sign_GE(a, A_Min_NA_DE_Thick), A_Min_NA_DE_Thick,
                    thick_plate_short ? Mark_Error() : Mark_Note_Ok());
            if (thick_plate_short && R.messages)
                Show_Input_Message("%sNA-DE: Blechdicke tmax ≥ 30 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm"_cp,
                                   R.text, a, Get_Relation_Sign_GE(a, A_Min_NA_DE_Thick), A_Min_NA_DE_Thick);
        } else if (t_max > 3.0 - Length_Tolerance) {
            const double a_min = std::sqrt(t_max) - 0.5;
            const bool short_throat = a < a_min - Length_Tolerance;
            if (Shown(R.stream, short_throat, R.verbose))
                OLI_Printf(R.stream,
                           "%s%sNA-DE: Blechdicke t╬\\max╬r ≥ 3 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = "
                           "t╬\\max╬r╬/1/2╬r - 0.5 = %.2lf mm  %s\n"_cp,
                           Report_Line_Prefix, R.text, a, Get_Relation_Sign_GE(a, a_min), a_min,
                           short_throat ? Mark_EC3_Condition() : Mark_Note_Ok());
            if (short_throat) {
                Note_EC3_Condition(R);
                if (R.messages)
                    Show_Input_Message("%sNA-DE: Blechdicke tmax ≥ 3 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm"_cp,
                                       R.text, a, Get_Relation_Sign_GE(a, a_min), a_min);
            }
        }
        // Upper limit 0.7·t_min of German welding practice, reported from 0.1 mm beyond it. No current
        // rule carries it: the German annex to EN 1993-1-8 (NCI to 4.5.2) limits the throat from below
        // only, EN 1993-1-8 not at all; it stems from the withdrawn DIN 18800-1. A detailing note, then,
        // that never enters the verdict, and the line says so.
        if (t_a > Length_Tolerance && !hollow_section) {
            const double a_max = 0.7 * t_a;
            if (R.stream && (a > a_max + 0.1 || R.verbose))
                OLI_Printf(R.stream,
                           "%s%sKonstruktionshinweis (kein Nachweis): Nahtdicke a = %.1lf mm %s a╬\\max╬r = 0.7%st╬\\min╬r = "
                           "%.1lf mm nach der zurückgezogenen DIN 18800-1 (EN 1993-1-8 und NA-DE begrenzen a nicht nach "
                           "oben)  %s\n"_cp,
                           Report_Line_Prefix, R.text, a, Get_Relation_Sign_LE(a, a_max), Times_Dot, a_max,
                           a > a_max + Length_Tolerance ? Mark_Warning() : Mark_Note_Ok());
        }
    }
    if (thick_plate_short) return;
    const bool short_throat = a < A_Min - Length_Tolerance;
    if (Shown(R.stream, short_throat, R.verbose))
        OLI_Printf(R.stream, "%s%sNahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm  %s\n"_cp, Report_Line_Prefix, R.text,
                   a, Get_Relation_Sign_GE(a, A_Min), A_Min, short_throat ? Mark_EC3_Condition() : Mark_Note_Ok());
    if (short_throat) {
        Note_EC3_Condition(R);
        if (R.messages)
            Show_Input_Message("%sNahtdicke a = %.1lf mm %s amin = %.0lf mm", R.text, a, Get_Relation_Sign_GE(a, A_Min),
                               A_Min);
    }
}

// The throat of a partial-penetration butt weld must leave the unwelded root face Δt of the plate.
// Result: 1 when the throat is too large.
int Check_Partial_Penetration(const Rule_Texts& R, const Weld& w, double t_1, double t_2, int side,
                              int hollow_section) {
    if (w.a < -Length_Tolerance) return 0;   // no throat: refused by its own line
    if (w.a < 0.1) {
        if (R.stream) OLI_Printf(R.stream, "%s%sNahtdicke a = 0  ⇒  kein Check\n"_rf, Report_Line_Prefix, R.text);
        return 0;
    }
    const double t_min = Weld_Min_Plate_Thickness(hollow_section, R.edition);
    // Thickness of plate 2 across the inclined fusion face, alike from either side; an angle whose
    // sine vanishes is a joint in line.
    const double sin_theta = std::sin(w.theta * Degree);
    const bool in_line = std::fabs(w.theta) < 0.01 || std::fabs(sin_theta) < In_Line_Sine;
    const double t_2_eff = in_line ? std::fabs(t_2) : std::fabs(t_2 / sin_theta);
    const double t_max = std::max(t_1, t_2_eff);
    if (t_max <= t_min - Length_Tolerance) return 0;

    const bool two_sided = side == Weld_Two_Sided;
    auto root_face = [&](double t) { return two_sided && t <= 15.0 ? 3.0 : 0.2 * t; };
    double t = t_max, dt = 0.0;
    bool found = false;
    auto candidate = [&](double t_i) {
        const double dt_i = root_face(t_i);
        if (!found || t_i - dt_i < t - dt) {
            t = t_i;
            dt = dt_i;
            found = true;
        }
    };
    // A joint in line (checked at θ' = 180° − θ, Butt_Weld_Check_Angle) is as thick as the thinner plate.
    if (Butt_Weld_Check_Angle(w.theta) < 0.1 && t_1 > t_min - Length_Tolerance) candidate(t_1);
    if (t_2_eff > t_min - Length_Tolerance) candidate(t_2_eff);
    const double limit = two_sided ? (t - dt) / 2.0 : t - dt;
    const bool too_large = w.a > limit + Length_Tolerance;
    if (Shown(R.stream, too_large, R.verbose))
        OLI_Printf(R.stream,
                   two_sided
                       ? "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s (t-Δt)/2 = %.1lf mm, t = %.1lf mm, "
                         "Δt = %.1lf mm  %s\n"_rf
                       : "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s t-Δt = %.1lf mm, t = %.1lf mm, "
                         "Δt = %.1lf mm  %s\n"_rf,
                   Report_Line_Prefix, R.text, w.a, Get_Relation_Sign_GE(w.a, limit), limit, t, dt,
                   too_large ? Mark_Not_Ok() : Mark_Note_Ok());
    if (too_large && R.messages)
        Show_Input_Message(two_sided ? "nicht durchgeschweißt: Nahtdicke a = %.1lf mm ≥ (t-Δt)/2 = %.1lf mm, "
                                       "t = %.1lf mm, Δt = %.1lf mm"_rf
                                     : "nicht durchgeschweißt: Nahtdicke a = %.1lf mm ≥ t-Δt = %.1lf mm, t = %.1lf mm, "
                                       "Δt = %.1lf mm"_rf,
                           w.a, limit, t, dt);
    return too_large ? 1 : 0;
}

// Slot weld: d ≥ 4t. Plug weld (EN 1993-1-8 4.3.5): d ≥ t + 8 mm and the plug thickness. Result: 1
// when a rule failed.
int Check_Slot_Diameter(const Weld_Connection& c, FILE* stream, int messages, int verbose) {
    const Weld& w = c.weld;
    const Input_Message_Subject subject{&w.d};
    const double t = c.plate1.t;
    const double d_req = 4.0 * t;
    const bool small = w.d < d_req - Length_Tolerance;
    if (Shown(stream, small, verbose))
        OLI_Printf(stream, "%sSchlitzdurchmesser d = %.1lf mm %s 4%st = %.1lf mm  %s\n", Report_Line_Prefix, w.d,
                   Get_Relation_Sign_GE(w.d, d_req), Times_Dot, d_req, small ? Mark_Not_Ok() : Mark_Note_Ok());
    if (small && messages) Show_Input_Message("Schlitzdurchmesser d = %.1lf mm < erf d = %.1lf mm", w.d, d_req);
    return small ? 1 : 0;
}

int Check_Plug_Geometry(const Weld_Connection& c, FILE* stream, int messages, int verbose) {
    const Weld& w = c.weld;
    const Input_Message_Subject subject{&w.d};
    const double t = c.plate1.t;
    const double d_req = t + 8.0;
    const bool small = w.d < d_req - Length_Tolerance;
    if (Shown(stream, small, verbose))
        OLI_Printf(stream, "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm  %s\n", Report_Line_Prefix, w.d,
                   Get_Relation_Sign_GE(w.d, d_req), d_req, small ? Mark_Not_Ok() : Mark_Note_Ok());
    if (small && messages) Show_Input_Message("Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", w.d, d_req);

    bool wrong = false;
    const Input_Message_Subject throat{&w.a};
    if (t <= 16.0) {
        // Up to 16 mm the plug fills the hole.
        wrong = std::fabs(w.a - t) > Length_Tolerance;
        if (Shown(stream, wrong, verbose))
            OLI_Printf(stream, "%sDicke der Lochschweißung für t ≤ 16 mm:  a = %.1lf mm %s t = %.1lf mm  %s\n"_cp,
                       Report_Line_Prefix, w.a, wrong ? "!=" : "=", t, wrong ? Mark_Not_Ok() : Mark_Note_Ok());
        if (wrong && messages)
            Show_Input_Message("Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm"_cp, w.a, t);
    } else {
        // Thicker plates: at least 16 mm and at least half the plate thickness.
        const bool up_to_32 = t <= 32.0;
        const double a_req = up_to_32 ? 16.0 : t / 2.0;
        wrong = w.a < a_req - Length_Tolerance;
        if (Shown(stream, wrong, verbose))
            OLI_Printf(stream,
                       up_to_32 ? "%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm  %s\n"_cp
                                : "%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = %.1lf mm  %s\n"_cp,
                       Report_Line_Prefix, w.a, Get_Relation_Sign_GE(w.a, a_req), a_req,
                       wrong ? Mark_Not_Ok() : Mark_Note_Ok());
        if (wrong && messages)
            Show_Input_Message("Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm"_cp, w.a, a_req);
    }
    return small || wrong ? 1 : 0;
}

// The names of the throats as the report and a message box write them.
struct Throat_Name {
    const char* line;   // takes the prefix, the text before it, the value and Mark_Error
    const char* box;    // takes the text before it and the value
};
constexpr Throat_Name Throat_Names[] = {
    {"%s%sNahtdicke a = %.1lf mm < 0 %s\n"_cp, "%sNahtdicke a = %.1lf mm < 0 !!"},
    {"%s%sDicke der Lochschweißung a = %.1lf mm < 0 %s\n"_cp, "%sDicke der Lochschweißung a = %.1lf mm < 0 !!"_cp},
    {"%s%sSchweißnahtdicke am Trägerzugflansch a╬\\st╬r = %.1lf mm < 0 %s\n"_cp,
     "%sSchweißnahtdicke am Trägerzugflansch a_st = %.1lf mm < 0 !!"_cp},
};

// The line of loads given in a form from which the form shown does not follow (none of the form
// shown is given), each with its value:
//   Belastung der gewählten Form = 0, nur in anderer Form vorhanden: F╬\w,Ed╬r = 75.00 kN/m  ⇒  nicht angesetzt, Ergebnis offen !!
// (the warning's mark). Beside loads given in the form checked (loads given in several forms):
//   Belastung außerdem in anderer Form vorhanden: N╬\Ed╬r = 1000.00 kN  ⇒  nicht angesetzt, Ergebnis offen !!
void Print_Loads_In_Another_Form(const Weld_Connection& c, FILE* stream) {
    if (!stream) return;
    const char* what = Weld_Form_Given(c, Weld_Check_Form(c)) ? "Belastung außerdem in anderer Form vorhanden"_cp
                                                               : "Belastung der gewählten Form = 0, nur in anderer Form vorhanden"_cp;
    OLI_Printf(stream, "%s%s: %s  ⇒  nicht angesetzt, Ergebnis offen %s\n"_rf, Report_Line_Prefix, what,
               Weld_Loads_Given_Text(c).c_str(), Mark_Warning());
}

}   // namespace

int Refuse_Negative_Throat(int of, double a, FILE* stream, int messages, const char* line_text, const char* box_text) {
    if (a >= -Length_Tolerance || of < Throat_Of_Weld || of > Throat_Of_T_Stub_Web_Weld) return 0;
    const Throat_Name& name = Throat_Names[of];
    if (stream) OLI_Printf(stream, name.line, Report_Line_Prefix, line_text ? line_text : "", a, Mark_Error());
    if (messages) Show_Input_Message(name.box, box_text ? box_text : "", a);
    return 1;
}

double Weld_Min_Plate_Thickness(int hollow_section, int edition) {
    const bool edition_2025 = Edition_2025(edition);
    if (hollow_section) return edition_2025 ? T_Min_Hollow_2025 : T_Min_Hollow_2010;
    return edition_2025 ? T_Min_2025 : T_Min_2010;
}

int Check_Weld_Throat(Weld* weld, double t_1, double t_2, int side, int hollow_section, FILE* stream, int messages,
                      const char* text, int verbose, int edition) {
    if (!weld) return 0;
    Weld& w = *weld;
    const Rule_Texts R{stream, messages, verbose, text ? text : "", edition};
    if (hollow_section) side = Weld_One_Sided_Left;   // a hollow section is welded from outside only

    Normalise_Angle(w);
    if (Is_Full_Penetration_Butt(w)) {
        Apply_Table_Filler(w);
        return 0;
    }
    int error = Check_Plate_Thicknesses(R, t_1, t_2, hollow_section);
    Apply_Table_Filler(w);
    const Input_Message_Subject throat{&w.a};
    if (w.type == Weld_Fillet && w.a >= 0.1) Check_Fillet_Throat(R, w.a, t_1, t_2, hollow_section);
    if (w.type == Weld_Butt && Check_Partial_Penetration(R, w, t_1, t_2, side, hollow_section)) error = 1;
    if (w.type == Weld_Slot && w.l < w.d + Length_Tolerance) {
        // A slot no longer than its width has no straight welds (l_eff = 2·(l - d)).
        error = 1;
        const Input_Message_Subject slot{&w.l, &w.d};
        if (stream)
            OLI_Printf(stream, "%s%sSchlitzlänge l = %.1lf mm ≤ Schlitzdurchmesser d = %.1lf mm  %s\n"_cp,
                       Report_Line_Prefix, R.text, w.l, w.d, Mark_Not_Ok());
        if (messages)
            Show_Input_Message("%sSchlitzlänge l = %.1lf mm ≤ Schlitzdurchmesser d = %.1lf mm"_cp, R.text, w.l, w.d);
    }
    if (w.type == Weld_Plug) {
        // A hole without a diameter leaves the length nothing to be measured against: the line says
        // so and is not ok (the hole check below refuses the diameter).
        if (w.d < Length_Tolerance) {
            if (stream)
                OLI_Printf(stream, "%s%sLochlänge l = %.1lf mm, Lochdurchmesser d = %.1lf mm nicht gegeben  %s\n"_cp,
                           Report_Line_Prefix, R.text, w.l, w.d, Mark_Not_Ok());
        } else if (w.l < w.d) {
            if (stream)
                OLI_Printf(stream, "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d = %.1lf mm  ⇒  l = d\n"_rf,
                           Report_Line_Prefix, R.text, w.l, w.d);
            w.l = w.d;
        } else if (stream && verbose) {
            OLI_Printf(stream, "%s%sLochlänge l = %.1lf mm ≥ Lochdurchmesser d = %.1lf mm  %s\n"_cp, Report_Line_Prefix,
                       R.text, w.l, w.d, Mark_Note_Ok());
        }
    }
    return error;
}

double Compute_Weld_Effective_Length(const Weld& w, FILE* stream) {
    if (w.type == Weld_Slot) {
        const double l_eff = 2.0 * (w.l - w.d);
        if (stream)
            OLI_Printf(stream, "%swirksame Nahtlänge l╬\\eff╬r = 2%s(l-d) = %.1lf mm\n"_cp, Report_Line_Prefix,
                       Times_Dot, l_eff);
        return l_eff;
    }
    if (w.type == Weld_Plug) {
        if (stream) OLI_Printf(stream, "%swirksame Nahtlänge l╬\\eff╬r = l = %.1lf mm\n"_cp, Report_Line_Prefix, w.l);
        return w.l;
    }
    if (w.l_w <= Length_Tolerance) return 0.0;
    if (w.type == Weld_Butt || w.full_length) {
        if (stream)
            OLI_Printf(stream, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n"_cp, Report_Line_Prefix, w.l_w);
        return w.l_w;
    }
    // A fillet weld loses a throat thickness at each end crater.
    const double l_eff = w.l_w - 2.0 * w.a;
    if (stream)
        OLI_Printf(stream, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2%sa = %.1lf mm\n"_cp, Report_Line_Prefix,
                   Times_Dot, l_eff);
    return l_eff;
}

int Check_Weld_Effective_Length(int type, int full_penetration, double a, double l_eff, FILE* stream, const char* text,
                                int verbose, int loaded) {
    if (l_eff < Length_Tolerance || Is_Slot_Or_Plug(type) || (type == Weld_Butt && full_penetration)) return 0;
    if (!text) text = "";
    const double six_a = 6.0 * a;
    const bool short_30 = l_eff < L_Eff_Min;
    const bool short_6a = l_eff < six_a;
    if (!stream) return short_30 || short_6a ? 1 : 0;
    // A weld that cannot carry load but is loaded is not verified.
    const char* short_mark = loaded ? Mark_Not_Ok() : Mark_Warning();
    // "⇒ statisch nicht wirksam" after a limit the weld falls short of, else "ok".
    const auto close_line = [&](bool too_short) {
        if (too_short)
            OLI_Printf(stream, "  ⇒  statisch nicht wirksam (EN 1993-1-8 4.5.1(2)) %s\n"_rf, short_mark);
        else
            OLI_Printf(stream, "  %s\n", Mark_Note_Ok());
    };
    if (verbose || short_30) {
        OLI_Printf(stream, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 30 mm"_cp, Report_Line_Prefix, text, l_eff,
                   Get_Relation_Sign_GE(l_eff, L_Eff_Min));
        close_line(short_30);
    }
    if (short_6a || verbose) {
        OLI_Printf(stream, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 6%sa = %.1lf mm"_cp, Report_Line_Prefix,
                   text, l_eff, Get_Relation_Sign_GE(l_eff, six_a), Times_Dot, six_a);
        close_line(short_6a);
    }
    return short_30 || short_6a ? 1 : 0;
}

namespace {

// The loads that no check of the record's choices takes, by their reason: the normal force and the
// moments of a slot or plug weld, which carries shear only (Weld_Left_Out_Loads); every other load
// and those of another weld given beside a form the check takes (loads given in several forms) are
// loads given in another form (Weld_Left_Out_Form).
int Weld_Untaken_Loads(const Weld_Connection& c) {
    const int untaken = Untaken_Loads(c);
    if (Is_Slot_Or_Plug(c.weld.type) || !(untaken & Weld_Left_Out_Loads)) return untaken;
    return (untaken & ~Weld_Left_Out_Loads) | Weld_Left_Out_Form;
}

}  // namespace

std::string Weld_Loads_Given_Text(const Weld_Connection& c) {
    std::string given;
    const bool shear_only = Is_Slot_Or_Plug(c.weld.type);
    for (const Load_Entry<Weld_Connection>& load : Load_Table_Of(c)) {
        if (!Load_Untaken(load, c) || (load.untaken != Weld_Left_Out_Form && shear_only)) continue;
        given += Format_Text("%s%s = %.*lf %s", given.empty() ? "" : ", ", load.symbol, load.unit.decimals,
                             Load_At(load, c, 0) * load.unit.scale, load.unit.unit);
    }
    return given;
}

bool Weld_Loads_In_Another_Form(const Weld_Connection& c) { return (Weld_Untaken_Loads(c) & Weld_Left_Out_Form) != 0; }

bool Weld_Loads_Not_Carried(const Weld_Connection& c) { return (Weld_Untaken_Loads(c) & Weld_Left_Out_Loads) != 0; }

int Is_Weld_Ineffective_Under_Load(const Weld_Connection& c) {
    if (c.weld.type != Weld_Fillet || (c.flags & Weld_Flag_No_Detailing) || !Any_Load_Given(c)) return 0;
    return Check_Weld_Effective_Length(Weld_Fillet, c.weld.full_penetration, c.weld.a, c.l_eff, nullptr, "", 0, 1);
}

void Keep_Given_Weld_Inputs(const Weld_Connection& given, Weld_Connection* connection) {
    if (!connection) return;
    // The load in the form given, whole: the signs of the loads taken as their magnitudes, and a load
    // of the form given that a run in the form shown overwrote; of loads in several forms every form.
    Weld_Connection as_given = given;
    as_given.given_form = connection->given_form;
    as_given.also_given = connection->also_given;
    const bool several = Weld_Loads_In_Several_Forms(as_given);
    for (int form = Weld_Form_First; form <= Weld_Form_Last; ++form)
        if (several || Weld_Form_Given(as_given, form))
            for (double Weld_Connection::*field : Weld_Form_Fields(form)) connection->*field = given.*field;
    // A plug hole shorter than its diameter (0: not given) is round for the check, l = d, which every
    // run says.
    if (connection->weld.type == Weld_Plug) connection->weld.l = given.weld.l;
}

int Check_Weld_Input(Weld_Connection& c, FILE* stream, int messages, int verbose) {
    Weld& w = c.weld;
    if (w.type < Weld_Fillet || w.type > Weld_Plug) {
        // A kind of weld this program does not know (from a damaged or foreign file).
        if (stream) {
            OLI_Printf(stream, "%sNahtart %d nicht definiert  %s\n", Report_Line_Prefix, w.type, Mark_Error());
            Write_Input_Error_Line(stream);
        }
        if (messages) Show_Input_Message("Nahtart %d nicht definiert", w.type);
        return 1;
    }
    // The form the loads were given in, found once from where they stand (the verification derives
    // every other form's fields from it). The loads that no check of the record's choices takes
    // leave the result open, each named with its value.
    Pin_Weld_Given_Forms(c);
    const int untaken = Weld_Untaken_Loads(c);
    c.results.left_out |= untaken;
    if (Is_Slot_Or_Plug(w.type)) {
        // Slot and plug welds carry shear only (EN 1993-1-8:2005 4.3.3 and 4.3.5).
        if ((untaken & Weld_Left_Out_Loads) && stream)
            OLI_Printf(stream,
                       w.type == Weld_Slot
                           ? "%sSchlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen (EN 1993-1-8:2005 4.3.3),"
                             "  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert %s\n"_cp
                           : "%sEine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen (EN 1993-1-8:2005 4.3.5),"
                             "  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert %s\n"_cp,
                       Report_Line_Prefix, Mark_Warning());
        c.side = Weld_One_Sided_Left;
        c.force_mode = Weld_Section_Forces;
    }
    // The loads count only where the verification runs: there a load below zero whose sign means
    // nothing to it is its magnitude.
    if (c.context.verification) Take_Load_Magnitudes(c, stream);
    // Loads given in a form from which the form shown does not follow: none of the form shown is
    // derived, the result stays open under the loads given, named as given.
    if (c.context.verification && (untaken & Weld_Left_Out_Form)) Print_Loads_In_Another_Form(c, stream);
    if (Check_Fillet_Angle(w, stream, messages)) {
        Write_Input_Error_Line(stream);
        return 1;
    }
    // The penetration depth is limited at the angle the weld is verified with: a fillet weld without
    // angle (a file may hold one) is a right-angled one here too.
    Normalise_Angle(w);
    if (w.type == Weld_Fillet && w.e > 0.1 && !c.packing) Limit_Penetration_Depth(c);
    // The throat at the angle the weld is checked at, as its verification takes it: plates at 180°
    // form a joint in line, as those without an angle.
    if (Is_Full_Penetration_Butt(w) && stream && verbose) {
        if (!Butt_Weld_In_Line(w))
            OLI_Printf(stream, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n"_cp, Report_Line_Prefix, c.plate2.t);
        else
            OLI_Printf(stream, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n"_cp, Report_Line_Prefix,
                       std::min(c.plate1.t, c.plate2.t));
    }
    // A negative throat is refused whether the detailing rules are on or not.
    const int throat_error =
        Is_Full_Penetration_Butt(w)
            ? 0
            : Refuse_Negative_Throat(w.type == Weld_Plug ? Throat_Of_Plug_Weld : Throat_Of_Weld, w.a, stream, messages);
    int detailing_error = throat_error;
    if (c.flags & Weld_Flag_No_Detailing) {
        // The detailing rules are switched off (a flag only a file sets): the weld is still normalised
        // and the plates take their strengths; the rules left out are said.
        Normalise_Angle(w);
        Apply_Table_Filler(w);
        c.results.left_out |= Weld_Left_Out_Detailing;
        if (stream)
            OLI_Printf(stream, "%sKonstruktionsregeln der Naht (Blechdicke, Nahtdicke, Nahtlänge) ausgeschaltet:"
                               " nicht überprüft %s\n"_cp,
                       Report_Line_Prefix, Mark_Warning());
        if (Check_Plate(&c.plate1, stream, messages, Plate_Option_Material, "Blech 1: ", c.context.edition)) detailing_error = 1;
        if (Check_Plate(&c.plate2, stream, messages, Plate_Option_Material, "Blech 2: ", c.context.edition)) detailing_error = 1;
    } else {
        detailing_error |=
            Check_Weld_Throat(&w, c.plate1.t, c.plate2.t, Is_Slot_Or_Plug(w.type) ? Weld_One_Sided_Left : c.side, 0,
                              stream, messages, "", verbose, c.context.edition);
        if (Check_Plate(&c.plate1, stream, messages, Plate_Option_Thickness | Plate_Option_Material, "Blech 1: ", c.context.edition))
            detailing_error = 1;
        if (Check_Plate(&c.plate2, stream, messages, Plate_Option_Thickness | Plate_Option_Material, "Blech 2: ", c.context.edition))
            detailing_error = 1;
    }
    // The hole of a slot or plug weld is judged also after a detailing error, so that every missing
    // dimension is named at once.
    int hole_error = 0;
    if (w.type == Weld_Slot) hole_error = Check_Slot_Diameter(c, stream, messages, verbose);
    if (w.type == Weld_Plug) hole_error = Check_Plug_Geometry(c, stream, messages, verbose);
    if (detailing_error) {
        Write_Input_Error_Line(stream);
        return 1;
    }
    c.l_eff = Compute_Weld_Effective_Length(w, verbose ? stream : nullptr);
    if (w.type == Weld_Fillet && !(c.flags & Weld_Flag_No_Detailing))
        Check_Weld_Effective_Length(Weld_Fillet, w.full_penetration, w.a, c.l_eff, stream, "", verbose,
                                    Any_Load_Given(c));
    if (hole_error) Write_Input_Error_Line(stream);
    return hole_error;
}
