// The input check of the T-stub in tension: normalises the record for the chosen model (a plain bolt
// in a normal hole, the procedure that a four-bolt model prescribes, the lengths b_st and b_p) and
// collects every rule that the input breaks, without stopping at the first.
#include "checks/tstub_tension.h"
#include "checks/load_table.h"
#include "checks/weld_input_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/input_messages.h"
#include "frame/report_marks.h"
#include "report/paragraph_writer.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr double Min_Thickness = 0.001;   // mm; a thinner flange cannot be computed
constexpr double Min_Length = 0.1;        // mm; web-plate length and throat of the four-bolt dissertation model
constexpr double Tolerance = 0.001;       // mm; the flange length may fall short of the bolts by this
constexpr double Zero_Distance = 0.001;   // mm; a distance this close to 0 is 0

// Where the messages of the check go: report lines with their prefix, boxes with theirs.
struct Input_Messages {
    FILE* stream;
    int show;
    const char* box_prefix;
    const char* line_prefix;

    void flange_dimensions() const {
        if (show) Show_Input_Message("%sFehler in den Abmessungen des T-Stummelflanschs", box_prefix);
        if (stream) OLI_Printf(stream, "%s%sFehler in den Abmessungen des T-Stummelflanschs\n", Report_Line_Prefix, line_prefix);
    }
    // e_1 below zero: no distance at all, refused rather than read as no free end (which 0 means).
    void negative_e_1(double e_1) const {
        if (show) Show_Input_Message("%sAbstand der Schraubenachse zum freien Rand e1 = %.1lf mm < 0", box_prefix, e_1);
        if (stream)
            OLI_Printf(stream, "%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < 0\n"_cp,
                       Report_Line_Prefix, line_prefix, e_1);
    }
    // A column flange with four bolts per row: the models of four bolts per row that the check offers
    // are those of end plates, so the column flange is computed with its two bolts beside the web,
    // which carry the force of all four: the outer bolts' resistance is left out, on the safe side.
    void two_bolts_taken() const {
        if (show)
            Show_Input_Message("%sStützenflansch: 4 Schrauben je Schraubenreihe nur am Stirnblech berechenbar"
                               " -> gerechnet mit 2 Schrauben je Schraubenreihe unter der Zugkraft der 4"_cp,
                               box_prefix);
        if (stream)
            OLI_Printf(stream,
                       "%s%sStützenflansch: 4 Schrauben je Schraubenreihe nur am Stirnblech berechenbar"
                       "  ⇒  gerechnet mit 2 Schrauben je Schraubenreihe unter der Zugkraft der 4"
                       " (auf der sicheren Seite) %s\n"_rf,
                       Report_Line_Prefix, line_prefix, Mark_Warning());
    }
    // Given effective lengths with four bolts per row: the location is no input then (the form shows
    // none), the check takes the model of four bolts for the end plate between the beam flanges, and
    // a record that names the column flange or the extension is computed so, which the line says.
    void end_plate_taken(int location) const {
        const char* instead = location == T_Stub_Extension ? "als überstehender Teil"_cp : "als Stützenflansch"_cp;
        if (show)
            Show_Input_Message("%sVorgabe der wirksamen Längen mit 4 Schrauben je Schraubenreihe nur für das Stirnblech"
                               " zwischen den Trägerflanschen -> gerechnet als Stirnblech zwischen den Trägerflanschen"
                               " statt %s"_cp,
                               box_prefix, instead);
        if (stream)
            OLI_Printf(stream,
                       "%s%sVorgabe der wirksamen Längen mit 4 Schrauben je Schraubenreihe nur für das Stirnblech"
                       " zwischen den Trägerflanschen  ⇒  gerechnet als Stirnblech zwischen den Trägerflanschen"
                       " statt %s %s\n"_rf,
                       Report_Line_Prefix, line_prefix, instead, Mark_Warning());
    }
    // A backing plate strengthens a column flange with two bolts per row (EN 1993-1-8, 6.2.4.3); on
    // an end plate, its extension or a row of four bolts it is not taken, which the report says. The
    // page offers it on the column flange only, so no box is shown.
    void backing_plate_left_out() const {
        if (stream)
            OLI_Printf(stream,
                       "%s%sVerstärkungsblech nur am Stützenflansch mit 2 Schrauben je Schraubenreihe ansetzbar"
                       " (EN 1993-1-8, 6.2.4.3)  ⇒  nicht angesetzt %s\n"_rf,
                       Report_Line_Prefix, line_prefix, Mark_Warning());
    }
    // A design force per bolt below zero; row 0 for a single row, which the line does not number.
    void negative_force(double F, int row) const {
        const std::string in_row = row > 0 ? Format_Text("in Reihe %d ", row) : std::string();
        if (show)
            Show_Input_Message("%sBemessungswert der Zugkraft je Schraube %sFt,Ed = %.1lf kN < 0", box_prefix,
                               in_row.c_str(), F * 0.001);
        if (stream)
            OLI_Printf(stream, "%s%sBemessungswert der Zugkraft je Schraube %sF╬\\t,Ed╬r = %.1lf kN < 0\n"_cp,
                       Report_Line_Prefix, line_prefix, in_row.c_str(), F * 0.001);
    }
    // The dissertation model shares the flange's moment between its inner region, the width w_1 + w_2
    // between the outer bolts' edge strips, and its outer region by ρ_Fi = (w_1 + w_2)/b_st: a
    // stiffener narrower than the inner region leaves the outer region a negative share and the flange
    // part a negative resistance, outside the model.
    void stiffener_narrower(double b_st, double inner) const {
        if (show)
            Show_Input_Message("%sZugsteife: bst = %.1lf mm < w1+w2 = %.1lf mm (innerer Bereich breiter als die Steife)"
                               " -> Verfahren nicht anwendbar"_cp,
                               box_prefix, b_st, inner);
        if (stream)
            OLI_Printf(stream,
                       "%s%sZugsteife: b╬\\st╬r = %.1lf mm < w╬\\1╬r+w╬\\2╬r = %.1lf mm (innerer Bereich breiter als die Steife)"
                       "  ⇒  Verfahren nicht anwendbar %s\n"_rf,
                       Report_Line_Prefix, line_prefix, b_st, inner, Mark_Not_Ok());
    }
    // A thickness that the check needs and that is not entered; the texts name the part.
    void missing_thickness(const char* line, const char* box, double t) const {
        if (show) Show_Input_Message(box, box_prefix, t, Min_Length);
        if (stream) OLI_Printf(stream, line, Report_Line_Prefix, line_prefix, t, Min_Length, Mark_Not_Ok());
    }
};

// Bolts in the extension: 2e + d_p (two bolts per row) or 2(e + w) + d_p (four) at most l_f.
bool Extension_Takes_Bolts(const T_Stub_Tension& T, double d_p, const Input_Messages& out) {
    const bool four = T.bolts_per_row == 4;
    const double needed = four ? 2.0 * (T.e + T.w) + d_p : 2.0 * T.e + d_p;
    const double l_f = T.flange.l;
    if (needed <= l_f + Tolerance) return true;
    const Input_Message_Subject subject{&T.e, &T.flange.l};
    if (out.show) {
        if (four)
            Show_Input_Message("%sAbstand 2*(e+w)+dp = %.1lf mm ≥ Flanschlänge lf = %.1lf mm"_cp, out.box_prefix, needed,
                               l_f);
        else
            Show_Input_Message("%sAbstand 2*e+dp = %.1lf mm ≥ Flanschlänge lf = %.1lf mm"_cp, out.box_prefix, needed,
                               l_f);
    }
    if (out.stream)
        OLI_Printf(out.stream,
                   four ? "%s%sAbstand 2%s(e+w)+d╬\\p╬r = %.1lf mm ≥ Flanschlänge l╬\\f╬r = %.1lf mm\n"_cp
                        : "%s%sAbstand 2%se+d╬\\p╬r = %.1lf mm ≥ Flanschlänge l╬\\f╬r = %.1lf mm\n"_cp,
                   Report_Line_Prefix, out.line_prefix, Times_Dot, needed, l_f);
    return false;
}

}  // namespace

int Check_T_Stub_Tension_Input(T_Stub_Tension* tstub, FILE* stream, int show_messages, int in_verification) {
    if (!tstub) return 0;
    T_Stub_Tension& T = *tstub;
    const Input_Messages out{stream, show_messages, in_verification ? "Äquivalenter T-Stummel (Zug)\n"_cp : "",
                             in_verification ? "Äquivalenter T-Stummel (Zug): "_cp : ""};
    int error = 0;

    T.flange.b = 0.0;
    T.web.b = 0.0;
    Take_T_Stub_Bolt(T.fastener);
    // The distances are measured against the washer as this run derives the bolt (its derivation and
    // its lines follow below), not as a file or an earlier run left d_p.
    Fastener derived = T.fastener;
    Derive_Fastener_Data(&derived, nullptr, 0, T.check_context.edition);
    const double d_p = derived.d_p;

    const bool four = T.bolts_per_row == 4;
    if (!four) {
        if (T.lengths_given) T.location = T_Stub_Column_Flange;
    } else {
        if (T.four_bolt_method == Four_Bolt_Research_Report) T.procedure = 1;
        if (T.four_bolt_method == Four_Bolt_Handbook) T.procedure = 0;
        if (T.lengths_given)
            T.location = T_Stub_End_Plate;
        else if (T.location == T_Stub_Column_Flange)
            Copy_Plate_Material(&T.flange.material, &T.web.material);
    }
    const bool dissertation = four && T.four_bolt_method == Four_Bolt_Dissertation;
    T.b_st = T.flange.l;
    if (dissertation) {
        T.b_st = T.web.l;
        T.b_p = T.flange.l;
    }

    if (T.e_1 < -Zero_Distance) {
        error = 1;
        const Input_Message_Subject subject{&T.e_1};
        out.negative_e_1(T.e_1);
    }
    // A load whose sign means nothing to the check is taken as its magnitude, as the table of loads
    // declares it (Keep_Given_T_Stub_Inputs puts the given sign back after the run). The page takes a
    // force as its absolute value; a negative one read from a file is refused, as a negative distance
    // is, rather than left unverified.
    if (in_verification && T.check_context.verification) {
        Take_Load_Magnitudes(T, stream);
        const int rows = std::clamp(T.row_count, 1, T_Stub_Max_Rows);
        for (int row = 0; row < rows; ++row) {
            if (T.F_t_Ed[row] >= -Load_Zero) continue;
            error = 1;
            out.negative_force(T.F_t_Ed[row], rows > 1 ? row + 1 : 0);
        }
    }
    // The web weld's throat by the rule of every weld: below zero it is refused.
    if (Refuse_Negative_Throat(Throat_Of_T_Stub_Web_Weld, T.a_st, stream, show_messages, out.line_prefix,
                               out.box_prefix))
        error = 1;
    if (Check_T_Stub_Edge_Distances(&T, T.location, d_p, stream, show_messages)) error = 1;
    // A replacement is said at the values it concerns: the given lengths that take the end plate's
    // model, the forces per bolt that the two bolts carry for four.
    if (T.end_plate_taken_for > 0) {
        const Input_Message_Subject subject{&T.sum_l_eff_1, &T.sum_l_eff_2};
        out.end_plate_taken(T.end_plate_taken_for - 1);
    }
    if (T.four_bolts_replaced) {
        std::vector<const void*> forces;
        for (int row = 0; row < std::clamp(T.row_count, 1, T_Stub_Max_Rows); ++row) forces.push_back(&T.F_t_Ed[row]);
        const Input_Message_Subject subject{std::move(forces)};
        out.two_bolts_taken();
    }

    // The edge check may have turned four bolts into two.
    const bool four_now = T.bolts_per_row == 4;
    const bool dissertation_now = four_now && T.four_bolt_method == Four_Bolt_Dissertation;
    const bool extension = T.location == T_Stub_Extension;
    if (dissertation_now) {
        if (T.web.l < Min_Length) {
            error = 1;
            const Input_Message_Subject subject{&T.web.l};
            out.flange_dimensions();
        }
        const double inner = T.b_p - 2.0 * (T.w + T.e) + T.w;
        if (!extension && T.web.l >= Min_Length && T.w >= Min_Length && inner > T.w && inner > T.b_st + Tolerance) {
            error = 1;
            const Input_Message_Subject subject{&T.web.l};
            out.stiffener_narrower(T.b_st, inner);
        }
        if (extension && T.a_st < Min_Length && T.a_st >= -Zero_Distance) {   // a negative one is refused above
            error = 1;
            const Input_Message_Subject subject{&T.a_st};
            out.flange_dimensions();
        }
        // The tension capacity of the beam flange takes the section of the tension stiffener and,
        // beside the beam flange, of the T-stub web.
        if (T.web.t < Min_Length) {
            error = 1;
            const Input_Message_Subject subject{&T.web.t};
            out.missing_thickness("%s%sDicke der Zugsteife t╬\\st╬r = %.1lf mm < %.1lf mm  %s\n"_cp,
                                  "%sDicke der Zugsteife t_st = %.1lf mm < %.1lf mm", T.web.t);
        }
        if (!extension && T.row_next_to_stiffener && T.t_w < Min_Length) {
            error = 1;
            const Input_Message_Subject subject{&T.t_w};
            out.missing_thickness("%s%sDicke des T-Stummelstegs t╬\\w╬r = %.1lf mm < %.1lf mm  %s\n"_cp,
                                  "%sDicke des T-Stummelstegs t_w = %.1lf mm < %.1lf mm", T.t_w);
        }
    }
    // A backing plate that is switched on enters mode 1 and the clamping length with its thickness.
    if (T_Stub_Backing_Plate_Taken(T) && T.t_bp < Min_Length) {
        error = 1;
        const Input_Message_Subject subject{&T.t_bp};
        out.missing_thickness("%s%sDicke des Verstärkungsblechs t╬\\bp╬r = %.1lf mm < %.1lf mm  %s\n"_cp,
                              "%sDicke des Verstärkungsblechs t_bp = %.1lf mm < %.1lf mm"_cp, T.t_bp);
    }
    if (T.backing_plate && !T_Stub_Backing_Plate_Taken(T)) out.backing_plate_left_out();
    if (T.flange.t < Min_Thickness) {
        error = 1;
        const Input_Message_Subject subject{&T.flange.t};
        out.flange_dimensions();
    }
    if (extension && T.flange.l < Min_Thickness) {
        error = 1;
        const Input_Message_Subject subject{&T.flange.l};
        out.flange_dimensions();
    }
    if (extension && !Extension_Takes_Bolts(T, d_p, out)) error = 1;

    const int thickness_material = Plate_Option_Thickness | Plate_Option_Material;
    if (Check_Plate(&T.flange, stream, show_messages, thickness_material, out.line_prefix, T.check_context.edition)) error = 1;
    // The web plate of a row of four bolts, and of every T-stub whose web weld is checked: its
    // strengths enter the weld resistance.
    const bool weld_checked = !T.skip_weld_check && T.a_st > Min_Length;
    if ((four_now || weld_checked) && T.web.t > Min_Length) {
        const int options = dissertation_now ? thickness_material | Plate_Option_Length : thickness_material;
        if (Check_Plate(&T.web, stream, show_messages, options, out.line_prefix, T.check_context.edition)) error = 1;
    }
    if (Derive_Fastener_Data(&T.fastener, stream, show_messages, T.check_context.edition)) error = 1;

    if (!in_verification && error) Write_Input_Error_Line(stream);
    return error;
}
