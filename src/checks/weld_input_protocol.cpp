/*
 * Writes the input part of a weld report: the weld's description, the plates joined and, when the
 * verification is switched on, the method and the loads in the form the check takes.
 * Print_Weld_Input is the entry; it prints nothing without a stream, and it stops after the plates
 * unless context.verification is set. Past that point, Weld_Check_Form picks one of three
 * printers: section forces, forces on the throat, or stresses. Each printer leaves out loads
 * within Load_Zero of zero. Slot and plug welds take their own layout: one plate, forces in plate
 * 1, and the normal force and moments only when the weld cannot carry them.
 */
#include "checks/weld_input_protocol.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "checks/report_indent.h"
#include "checks/weld_description.h"
#include "checks/weld_forces.h"
#include "checks/weld_input_check.h"
#include "checks/protocol_texts.h"
#include "frame/report_marks.h"
#include "report/paragraph_writer.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

// The directions of the three components, named alike for the forces and the stresses.
const char* const Direction_Of_Sigma_Perp = "senkrecht zur Schweißnahtebene"_cp;
const char* const Direction_Of_Tau_Perp = "senkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r"_cp;
const char* const Direction_Of_Tau_Par = "parallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r"_cp;

constexpr const char* S_ = Weld_Perpendicular;
constexpr const char* P_ = Weld_Parallel;

// The comparison is strict and on the magnitude: a value of exactly Load_Zero counts as not given,
// and -5 counts as given as well as 5.
bool Given(double value) { return std::fabs(value) > Load_Zero; }

// With uniform steel, each plate prints only its thickness, and material and β_w follow once after
// the plates. Otherwise each plate prints its own material and β_w.
void Print_Plates(const Weld_Connection& c, FILE* stream, int extra) {
    const bool uniform = c.context.uniform_steel;
    const int options =
        uniform ? Plate_Option_Thickness : Plate_Option_Thickness | Plate_Option_Beta_W | Plate_Option_Material;
    // A slot or plug weld joins only plate 1, so plate 2 and the packing line are not printed.
    if (Is_Slot_Or_Plug(c.weld.type)) {
        OLI_Printf(stream, "%s╬HAnschlussblech\n"_cp, Report_Line_Prefix);
        Report_Block_Indent block(stream);
        OLI_Printf(stream, "%sBlech 1 mit ", Report_Line_Prefix);
        Print_Plate(&c.plate1, stream, options, extra, "", c.context.edition);
        if (uniform) Print_Plate_Material(&c.plate1.material, stream, Plate_Option_Beta_W, extra, "", c.context.edition);
        return;
    }
    OLI_Printf(stream, Connected_Plates_Heading, Report_Line_Prefix);
    Report_Block_Indent block(stream);
    OLI_Printf(stream, "%sBlech 1 mit ", Report_Line_Prefix);
    Print_Plate(&c.plate1, stream, options, extra, "1", c.context.edition);
    OLI_Printf(stream, "%sBlech 2 mit ", Report_Line_Prefix);
    Print_Plate(&c.plate2, stream, options, extra, "2", c.context.edition);
    // The packing line is printed only for a fillet weld with the packing switch set.
    if (c.weld.type == Weld_Fillet && c.packing)
        OLI_Printf(stream, Packing_Plate_Line, Report_Line_Prefix, c.t_p);
    if (uniform) Print_Plate_Material(&c.plate1.material, stream, Plate_Option_Beta_W, extra, "", c.context.edition);
}

void Print_Section_Forces(const Weld_Connection& c, FILE* stream) {
    auto shear = [&](const char* format) {
        // The loads are scaled by 0.001 to the printed kN or kNm.
        if (Given(c.V_par_Ed)) OLI_Printf(stream, format, Report_Line_Prefix, "parallel", P_, c.V_par_Ed * 0.001);
        if (Given(c.V_perp_Ed)) OLI_Printf(stream, format, Report_Line_Prefix, "senkrecht", S_, c.V_perp_Ed * 0.001);
    };
    // The normal force and the moments, each ended by the note (before the line end).
    auto normal_and_moments = [&](const char* note) {
        if (Given(c.N_Ed))
            OLI_Printf(stream, "%sNormalkraft  N╬\\Ed╬r = %.2lf kN%s\n"_cp, Report_Line_Prefix, c.N_Ed * 0.001, note);
        if (Given(c.M_par_Ed))
            OLI_Printf(stream, "%sBiegemoment parallel zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm%s\n"_cp, Report_Line_Prefix,
                       P_, c.M_par_Ed * 0.001, note);
        if (Given(c.M_perp_Ed))
            OLI_Printf(stream, "%sBiegemoment senkrecht zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm%s\n"_cp, Report_Line_Prefix,
                       S_, c.M_perp_Ed * 0.001, note);
    };
    // For slot and plug welds the shear comes first and is measured against the longitudinal axis.
    // For other welds the normal force and the moments come first.
    if (Is_Slot_Or_Plug(c.weld.type)) {
        OLI_Printf(stream, "%sBemessungsschnittgrößen im Anschlussblech 1\n"_cp, Report_Line_Prefix);
        shear("%sQuerkraft %s zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp);
        // What the weld cannot carry, as given: it leaves the result open.
        if (Weld_Loads_Not_Carried(c)) normal_and_moments("  (nicht übertragbar, kein Nachweis)"_cp);
        return;
    }
    OLI_Printf(stream, "%sBemessungsschnittgrößen im Anschlussblech 2\n"_cp, Report_Line_Prefix);
    normal_and_moments("");
    shear("%sQuerkraft %s zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp);
    // The eccentricity note of a one-sided weld appears only when N_Ed or M_par_Ed is given,
    // because only those two produce the added stresses it names.
    if (c.side != Weld_Two_Sided && (Given(c.N_Ed) || Given(c.M_par_Ed)))
        OLI_Printf(
            stream,
            "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer Belastung werden berücksichtigt\n"_cp,
            Report_Line_Prefix, c.side == Weld_One_Sided_Left ? "links" : "rechts");
}

// Forces per unit length as given, the three on the throat or (`resultant`) their resultant; with a
// weld length their totals over the weld (kN).
void Print_Line_Forces(const Weld_Connection& c, FILE* stream, bool resultant) {
    const Weld& w = c.weld;
    const char* each = c.side == Weld_Two_Sided ? " (je Naht)" : "";
    // Totals over the weld are printed only for fillet and butt welds whose l_w is above 0.1 mm;
    // otherwise the forces stay per metre.
    const bool with_length = w.l_w > 0.1 && (w.type == Weld_Fillet || w.type == Weld_Butt);
    // A fillet weld that does not run the full length loses 2a at its ends: l_w = 130 and a = 4
    // give L = 122 mm.
    const double L = w.type == Weld_Fillet && !w.full_length ? w.l_w - 2.0 * w.a : w.l_w;
    auto force = [&](const char* unit_kN, const char* unit_kN_m, double F) {
        if (with_length)
            OLI_Printf(stream, unit_kN, L * F * 1e-6);
        else
            OLI_Printf(stream, unit_kN_m, F * 0.001);
    };
    if (resultant) {
        // The heading and the line end are printed even when F_w_Ed is not given, so the line can
        // stand without a value.
        OLI_Printf(stream, "%sBemessungskraft in der Schweißnaht%s"_cp, Report_Line_Prefix, each);
        if (Given(c.F_w_Ed)) force("  F╬\\w,Ed╬r = %.2lf kN"_cp, "  F╬\\w,Ed╬r = %.2lf kN/m"_cp, c.F_w_Ed);
        OLI_Printf(stream, "\n");
        return;
    }
    OLI_Printf(stream, "%sBemessungskräfte in der Schweißnaht%s\n"_cp, Report_Line_Prefix, each);
    auto line = [&](const char* text, const char* symbol, const char* sub, double F) {
        if (!Given(F)) return;
        OLI_Printf(stream, "%s%s  F╬\\Ed╬r(%s╬\\%s╬r) = "_cp, Report_Line_Prefix, text, symbol, sub);
        force("%.2lf kN\n", "%.2lf kN/m\n", F);
    };
    line(Direction_Of_Sigma_Perp, "σ"_rf, S_, c.F_sigma_perp);
    line(Direction_Of_Tau_Perp, "τ"_rf, S_, c.F_tau_perp);
    line(Direction_Of_Tau_Par, "τ"_rf, P_, c.F_tau_par);
    // The totals over the length follow from the forces per metre that the record holds: those stand
    // beside them as given, the last of three on a line of its own.
    if (!with_length) return;
    std::string per_metre;
    int items = 0;
    auto item = [&](const char* symbol, const char* sub, double F) {
        if (!Given(F)) return;
        // The counter is raised before the test. The first item gets no separator, the second gets
        // ", ", and the third (items now 3) starts a new prefixed line.
        if (items++ > 0) per_metre += items == 3 ? std::string(",\n") + Report_Line_Prefix : std::string(", ");
        per_metre += Format_Text("F╬\\Ed╬r(%s╬\\%s╬r) = %.2lf kN/m"_cp, symbol, sub, F * 0.001);
    };
    item("σ"_rf, S_, c.F_sigma_perp);
    item("τ"_rf, S_, c.F_tau_perp);
    item("τ"_rf, P_, c.F_tau_par);
    // The line of forces per metre appears only when at least one component was given.
    if (items > 0)
        OLI_Printf(stream, "%sbezogene Nahtkräfte, l╬\\eff╬r = %.1lf mm:  %s\n"_cp, Report_Line_Prefix, L,
                   per_metre.c_str());
}

// The stresses given, the three on the throat or (`resultant`) their resultant.
void Print_Stresses(const Weld_Connection& c, FILE* stream, bool resultant) {
    if (resultant) {
        if (c.sigma_w_Ed > Load_Zero)
            OLI_Printf(stream, "%sBemessungsspannung in der Schweißnaht  σ╬\\w,Ed╬r = %.1lf N/mm²\n"_rf,
                       Report_Line_Prefix, c.sigma_w_Ed);
        return;
    }
    // The heading is printed even when none of the three stresses is given.
    OLI_Printf(stream, "%sBemessungsspannungen in der Schweißnaht\n"_cp, Report_Line_Prefix);
    auto line = [&](const char* text, const char* symbol, const char* sub, double value) {
        if (Given(value))
            OLI_Printf(stream, "%s%s  %s╬\\%s,Ed╬r = %.1lf N/mm²\n"_cp, Report_Line_Prefix, text, symbol, sub, value);
    };
    line(Direction_Of_Sigma_Perp, "σ"_rf, S_, c.sigma_perp);
    line(Direction_Of_Tau_Perp, "τ"_rf, S_, c.tau_perp);
    line(Direction_Of_Tau_Par, "τ"_rf, P_, c.tau_par);
}

}   // namespace

void Print_Weld_Input(const Weld_Connection& c, FILE* stream, int extra) {
    // The larger yield strength of the two plates decides whether the weld description treats the
    // plates as high-strength.
    const int high_strength_plates = Is_High_Strength_Steel(std::max(c.plate1.material.f_y, c.plate2.material.f_y));
    if (!stream) return;
    OLI_Printf(stream, Fasteners_Heading, Report_Line_Prefix);
    {
        Report_Block_Indent block(stream);
        Print_Weld_Description(c.weld, c.side, c.packing, high_strength_plates, stream, extra, 0);
    }
    Print_Plates(c, stream, extra);
    if (!c.context.verification) return;

    OLI_Printf(stream, "%s╬HNachweise\n"_cp, Report_Line_Prefix);
    Report_Block_Indent block(stream);
    // A plug weld prints no method line, since neither method is named for it.
    if (c.weld.type != Weld_Plug)
        OLI_Printf(
            stream,
            c.flags & Weld_Flag_Directional ? "%srichtungsbezogenes Verfahren\n"_cp : "%svereinfachtes Verfahren\n"_cp,
            Report_Line_Prefix);
    // The loads in the form the check takes: as given, or those of the form shown where it does not
    // follow from the form given (the input check's line names those given).
    switch (Weld_Check_Form(c)) {
        case Weld_Form_Section:
            Print_Section_Forces(c, stream);
            break;
        case Weld_Form_Throat_Forces:
        case Weld_Form_Resultant_Force:
            // The form is asked for again only to tell the resultant from the three components.
            // Both cases share one printer.
            Print_Line_Forces(c, stream, Weld_Check_Form(c) == Weld_Form_Resultant_Force);
            break;
        case Weld_Form_Throat_Stresses:
        case Weld_Form_Resultant_Stress:
            Print_Stresses(c, stream, Weld_Check_Form(c) == Weld_Form_Resultant_Stress);
            break;
        // Any other form prints no load lines here.
        default:
            break;
    }
}
