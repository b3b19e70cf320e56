#include "checks/weld_verification.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

#include "checks/check_summary.h"
#include "checks/load_table.h"
#include "checks/report_indent.h"
#include "checks/verification_table.h"
#include "checks/weld_forces.h"
#include "checks/weld_input_check.h"
#include "checks/weld_resistance.h"
#include "frame/report_marks.h"
#include "report/paragraph_writer.h"
#include "report/relation_signs.h"
#include "text/cp437.h"

namespace {

constexpr double Degree = std::numbers::pi / 180.0;
constexpr double Packing_A_Min = 3.0;   // mm, smallest throat of a packing-plate weld
constexpr double Length_Tolerance = 0.001;       // mm; a length, throat or thickness this close to a limit meets it
constexpr double Angle_Tolerance = 0.001;        // degrees; an angle this close to 90° is a right angle
constexpr double Right_Angle_Tolerance = 0.001;  // rad; the same of an angle in radians
constexpr double U_Not_Determinable = -1.0;

// Welds on both sides of a plate inclined at θ meet it at θ and at 180° − θ.
bool Is_Inclined(double theta) { return theta > 0.1 && std::fabs(theta - 90.0) > Angle_Tolerance; }

void Print_Angle_Line(FILE* stream, int detail, double theta) {
    if (stream)
        OLI_Printf(stream, "%s%sSchweißnahtwinkel θ = %.1lf°:\n"_rf, Report_Line_Prefix, detail >= 2 ? "╬H"_cp : "",
                   theta);
}

int Verify_Fillet_Sides(Weld_Connection& c, FILE* stream, int detail, const char* subscript) {
    Weld& w = c.weld;
    const double theta = w.theta;
    if (c.side != Weld_Two_Sided || !Is_Inclined(theta)) return Verify_Fillet_Weld(c, stream, detail, subscript);
    Print_Angle_Line(stream, detail, theta);
    int err = Verify_Fillet_Weld(c, stream, detail, subscript);
    w.theta = 180.0 - theta;
    Print_Angle_Line(stream, detail, w.theta);
    err |= Verify_Fillet_Weld(c, stream, detail, subscript);
    w.theta = theta;
    return err;
}

// A butt weld is checked at the angle θ' = 180° − θ of its throat plane; a two-sided partial-
// penetration weld on an inclined plate also at θ.
int Verify_Butt_Sides(Weld_Connection& c, FILE* stream, int detail, const char* subscript) {
    Weld& w = c.weld;
    const double theta = w.theta;
    const double theta_check = Butt_Weld_Check_Angle(theta);
    const bool both = c.side == Weld_Two_Sided && !w.full_penetration && Is_Inclined(theta_check);
    w.theta = theta_check;
    if (both) Print_Angle_Line(stream, detail, theta_check);
    int err = Verify_Butt_Weld(c, stream, detail, subscript);
    w.theta = theta;
    if (both && Is_Inclined(theta)) {
        Print_Angle_Line(stream, detail, theta);
        err |= Verify_Butt_Weld(c, stream, detail, subscript);
    }
    return err;
}

// Plug weld (EN 1993-1-8 4.3.5): the shear over the hole's area A_w, F_w,Rd = f_vw,d·A_w. The
// force comes per length of the effective length l_eff = l, so the resistance is taken per the same
// length: F_w,Rd/l_eff against F_w,Ed/l_eff is F_w,Rd against F_w,Ed.
int Verify_Plug_Weld(Weld_Connection& c, FILE* stream, int detail, const char* subscript) {
    const Weld& w = c.weld;
    Weld_Results& r = c.results;
    const bool verification = c.context.verification;
    // A force that cannot be determined leaves the weld unverified, as for the other welds.
    if (verification && Compute_Weld_Resultant_Force(c, stream, detail)) {
        c.U_max = 1000.0;
        return 1;
    }
    const double m = std::max(w.l - w.d, 0.0);
    r.A_w = w.d * (std::numbers::pi * w.d / 4.0 + m);
    if (stream && detail >= 1)
        OLI_Printf(stream, "%swirksame Schweißnahtfläche:  A╬\\w╬r = π%sd²/4 + (l-d)%sd = %.2lf cm²\n"_rf,
                   Report_Line_Prefix, Times_Dot, Times_Dot, r.A_w * 0.01);
    Compute_Weld_Design_Shear_Strength(c, detail >= 2 ? stream : nullptr);
    r.F_w_Rd = c.l_eff > Length_Tolerance ? 1000.0 * r.f_vw_d * r.A_w / c.l_eff : 0.0;
    if (stream && detail >= 1) {
        OLI_Printf(stream, "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sA╬\\w╬r/l╬\\eff╬r = %.2lf kN/m"_rf,
                   Report_Line_Prefix, Times_Dot, r.F_w_Rd * 0.001);
        if (detail == 1) {
            OLI_Printf(stream, ",  f╬\\vw,d╬r = %.1lf N/mm²,  l╬\\eff╬r = %.1lf mm"_cp, r.f_vw_d, c.l_eff);
            Print_Weld_Beta_W_If_Stand_In(c, stream);
        }
        OLI_Printf(stream, "\n");
    }
    const int err = r.F_w_Rd < -Resistance_Zero ? 1 : 0;
    if (verification && r.F_w_Ed > Load_Zero) Verify_Weld_Value(c, stream, subscript, Weld_Force_Check, r.F_w_Ed, r.F_w_Rd);
    return err;
}

// Fillet welds with a packing plate (EN 1993-1-8 4.3.2.1): the weld either bridges the packing
// (throat over leg plus packing) or the parts are joined to the packing by separate welds. A weld
// that is too thin makes the verdict negative without entering U_max.
void Verify_Packing_Plate(Weld_Connection& c, FILE* stream, int detail) {
    const Weld& w = c.weld;
    Weld_Results& r = c.results;
    if (stream) OLI_Printf(stream, "%s╬HSchweißen mit Futterblechen\n"_cp, Report_Line_Prefix);
    Report_Block_Indent block(stream);
    r.a_erf = 0.0;
    const bool full = stream && detail >= 2;

    double beta = w.theta * Degree;
    if (c.side == Weld_Two_Sided) {
        if (w.theta > 90.0) beta = std::numbers::pi - beta;
        if (full && std::fabs(beta - std::numbers::pi / 2.0) > Right_Angle_Tolerance)
            OLI_Printf(stream, "%sminimaler Neigungswinkel θ = %.0lf°\n"_rf, Report_Line_Prefix, beta / Degree);
    }
    const double cos_half = std::cos(beta / 2.0);

    double a_erf = w.a;
    if (c.U_max >= U_Shown_Min) {
        a_erf = c.U_max * w.a;
        if (full)
            OLI_Printf(stream,
                       "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  U╬\\max╬r = %.3lf\n"_cp,
                       Report_Line_Prefix, Times_Dot, a_erf, c.U_max);
    } else if (full) {
        OLI_Printf(stream, "%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n"_cp, Report_Line_Prefix, a_erf);
    }
    if (a_erf < Packing_A_Min - Length_Tolerance) {
        if (full)
            OLI_Printf(stream, "%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  ⇒  a╬\\erf╬r = %.1lf mm\n"_rf,
                       Report_Line_Prefix, a_erf, Packing_A_Min, Packing_A_Min);
        a_erf = Packing_A_Min;
    }
    const double a_1 = cos_half == 0.0 ? 0.0 : a_erf / cos_half;   // leg length
    if (full)
        OLI_Printf(
            stream,
            "%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(θ/2) = %.1lf mm,  cos(θ/2) = %.3lf\n"_rf,
            Report_Line_Prefix, a_1, cos_half);

    const bool bridged = c.t_p < a_1 - Length_Tolerance;
    const double a_req = bridged ? (a_1 + c.t_p) * cos_half : a_erf;
    if (stream && detail >= 1) {
        if (bridged) {
            if (full)
                OLI_Printf(stream, "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  ⇒  \n"_rf,
                           Report_Line_Prefix);
            OLI_Printf(
                stream,
                "%s%serforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(θ/2) = %.1lf mm,  a╬\\1╬r = %.1lf mm\n"_rf,
                Report_Line_Prefix, full ? "  " : "", Times_Dot, a_req, a_1);
        } else {
            if (full)
                OLI_Printf(stream, "%sFutterblechdicke ≥ erforderliche Schenkellänge der Schweißnaht  ⇒  \n"_rf,
                           Report_Line_Prefix);
            OLI_Printf(stream,
                       "%s%sVerbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke 2 x "
                       "a╬\\erf╬r = 2 x %.1lf mm.\n"_cp,
                       Report_Line_Prefix, full ? "  " : "", a_req);
        }
    }
    r.a_erf = a_req;

    if (c.context.verification) {
        const Line_Utilisation U_p = w.a <= Length_Tolerance ? Utilisation_Of(1000.0) : Utilisation_Of(a_req, w.a);
        if (stream) {
            // The throat is to be at least a_erf: a throat short of it by less than the rounding of U_p
            // stands about equal.
            const char* about = Get_Verification_Sign(a_req, w.a);
            const char* sign = static_cast<unsigned char>(*about) == Relation_About ? about : Get_Relation_Sign_LE(w.a, a_req);
            OLI_Printf(stream, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm"_cp, Report_Line_Prefix, w.a, sign,
                       a_req);
            if (!(c.flags & Weld_Flag_No_Marks)) OLI_Printf(stream, "  %s", Utilisation_Mark(U_p));
            OLI_Printf(stream, "\n");
        }
        if (U_p.failed) c.check_error_flags = 1;
    } else if (stream && detail == 0) {
        if (bridged)
            OLI_Printf(stream, "%sa╬\\erf╬r = %.1lf mm\n"_cp, Report_Line_Prefix, a_req);
        else
            OLI_Printf(stream, "%s2 x a╬\\erf╬r = 2 x %.1lf mm\n"_cp, Report_Line_Prefix, a_req);
    }
}

// Largest utilisation and verdict, with loads and the connection's own summary only (an input error,
// forces that cannot be determined or a load without resistance show U_max as not determinable).
void Print_Result_Block(const Weld_Connection& c, FILE* stream, int detail) {
    if (!c.context.verification || !c.context.summary) return;
    Print_Check_Summary(stream, detail, c.U_max, Weld_Connection_Verdict(c), Weld_Open_Text(c), Weld_Left_Out_Text(c));
}

const char* Kind_Heading(const Weld& w) {
    switch (w.type) {
        case Weld_Fillet:
            return "%s╬HTragfähigkeit einer Kehlnaht\n"_cp;
        case Weld_Slot:
            return "%s╬HTragfähigkeit einer Schlitznaht\n"_cp;
        case Weld_Butt:
            return w.full_penetration ? "%s╬HTragfähigkeit einer durchgeschweißten Stumpfnaht\n"_cp
                                      : "%s╬HTragfähigkeit einer nicht durchgeschweißten Stumpfnaht\n"_cp;
        case Weld_Plug:
            return "%s╬HTragfähigkeit von Lochschweißungen\n"_cp;
        default:
            return nullptr;
    }
}

}   // namespace

Verdict Weld_Connection_Verdict(const Weld_Connection& c) {
    return Decide_Verdict(c.U_max, c.check_error_flags & 1, Weld_Open_Text(c));
}

namespace {

int Verify_Weld_Checks(Weld_Connection& c, FILE* stream, int detail, const char* subscript);

// The forms of a record derived from one of its forms as the source, as the checks derive them: the
// run of the directional method (the forces and stresses on the throat, with the pair of σ⊥ and τ⊥
// that its rating keeps of the two senses of V⊥), the run of the simplified method (the resultant
// force and stress; from the section forces also the forces on the throat of the first pair), and
// the stresses of that first pair. V⊥ is rated by its magnitude, so that both pairs are the one load
// given: a file holds the first where the simplified method or a program without the rating derived
// it. A derivation that cannot be made (an input refused, a length or throat of 0) leaves its forms
// at 0.
using Weld_Derivations = std::array<Weld_Connection, 3>;

Weld_Derivations Derivations_From(const Weld_Connection& c, int source) {
    const auto run = [](const Weld_Connection& from, int form, bool directional, int mode) {
        Weld_Connection r = from;
        r.given_form = form;
        r.also_given = 0;
        r.context.verification = 1;
        r.context.messages = 0;
        r.flags = directional ? r.flags | Weld_Flag_Directional : r.flags & ~Weld_Flag_Directional;
        r.force_mode = mode;
        Verify_Weld_Checks(r, nullptr, 0, "");
        return r;
    };
    const Weld_Connection rated = run(c, source, true, Weld_Stresses);
    const Weld_Connection simplified = run(c, source, false, Weld_Line_Forces);
    if (source != Weld_Form_Section) return {rated, simplified, rated};
    return {rated, simplified, run(simplified, Weld_Form_Throat_Forces, true, Weld_Stresses)};
}

// Whether the values of a form agree with those of one derivation: each within one unit of the last
// digit the input protocol prints of it (Load_Print_Unit), a load taken as its magnitude by its
// magnitude, so that a file rounded to its own
// decimals or to the printed digits holds the one load, and a second load of a per cent does not.
bool Form_Agrees(const Weld_Connection& read, const Weld_Derivations& derived, int form) {
    const auto agrees = [&](const Weld_Connection& d) {
        for (const Load_Entry<Weld_Connection>& load : Load_Table_Of(read)) {
            const auto fields = Weld_Form_Fields(form);
            if (std::find(fields.begin(), fields.end(), load.field) == fields.end()) continue;
            // A load the check takes as its magnitude is the same load of either sign: a resultant
            // stress derived as F_w,Ed/a keeps the sign of the force it was derived from.
            const bool magnitude = load.sign == Sign_Rule::Magnitude;
            const double x = magnitude ? std::fabs(read.*load.field) : read.*load.field;
            const double y = magnitude ? std::fabs(d.*load.field) : d.*load.field;
            if (!(std::fabs(x - y) < Load_Print_Unit(load.unit))) return false;
        }
        return true;
    };
    return std::any_of(derived.begin(), derived.end(), agrees);
}

// The bits of the loaded forms that no derivation from the source reproduces.
int Forms_Not_Derived(const Weld_Connection& c, int source) {
    const Weld_Derivations derived = Derivations_From(c, source);
    int bits = 0;
    for (int form = Weld_Form_First; form <= Weld_Form_Last; ++form)
        if (form != source && Weld_Form_Loaded(c, form) && !Form_Agrees(c, derived, form)) bits |= 1 << form;
    return bits;
}

}  // namespace

void Pin_Weld_Given_Forms(Weld_Connection& c) {
    if (Weld_Given_Forms_Known(c) && !c.also_given) return;
    // The loads as a whole: the first loaded form, the form shown first, from which every other
    // loaded form is derived is the one load given. The section forces follow from no other form, so
    // that where they hold a load no other form can be the source. Where none is, the loads stand in
    // several forms: the source whose derivation leaves the fewest forms over, and those.
    int source = Weld_Form_Unknown, beside = 0, fewest = Weld_Form_Last + 1;
    for (const int form : Weld_Source_Order(c)) {
        if (!Weld_Form_Loaded(c, form)) continue;
        const int bits = Forms_Not_Derived(c, form);
        const int count = std::popcount(static_cast<unsigned>(bits));
        if (count >= fewest) continue;
        source = form;
        beside = bits;
        fewest = count;
        if (count == 0) break;
    }
    c.given_form = source == Weld_Form_Unknown ? Weld_Shown_Form(c) : source;
    c.also_given = beside;
}

// Every check leaves the loads given as they are, but for the form it computes from (whose signs
// and fields the page keeps itself: Keep_Given_Weld_Inputs); of loads in several forms every form.
int Verify_Weld_Connection(Weld_Connection& c, FILE* stream, int detail, const char* subscript) {
    Pin_Weld_Given_Forms(c);
    const Weld_Connection given = c;
    const int result = Verify_Weld_Checks(c, stream, detail, subscript);
    const int checked = Weld_Check_Form(c);
    const bool several = Weld_Loads_In_Several_Forms(c);
    for (int form = Weld_Form_First; form <= Weld_Form_Last; ++form)
        if (form != checked && (several || Weld_Form_Given(c, form)))
            for (double Weld_Connection::*field : Weld_Form_Fields(form)) c.*field = given.*field;
    return result;
}

namespace {

int Verify_Weld_Checks(Weld_Connection& c, FILE* stream, int detail, const char* subscript) {
    c.check_error_flags = 0;
    c.results = Weld_Results{};
    c.U_max = 0.0;
    if (!subscript) subscript = "";
    const int input_error = Check_Weld_Input(c, stream, c.context.messages, detail >= 2);
    // The fields of the forms not given hold what this run derives from the form given, or 0.
    Clear_Weld_Forms_Not_Given(c);
    if (input_error) {
        c.check_error_flags |= 1;
        c.U_max = U_Not_Determinable;
        Print_Result_Block(c, stream, detail);
        return 1;
    }
    // A loaded weld too short to carry load is not verified (EN 1993-1-8 4.5.1(2)); its
    // utilisations are still shown. The skip bit of older files is not followed: nothing is
    // declared verified without its checks.
    if (Is_Weld_Ineffective_Under_Load(c)) c.check_error_flags |= 1;
    const char* heading = Kind_Heading(c.weld);
    FILE* block_stream = stream && detail >= 2 && heading ? stream : nullptr;
    if (block_stream) OLI_Printf(block_stream, heading, Report_Line_Prefix);
    Report_Block_Indent block(block_stream);
    int err = 0;
    switch (c.weld.type) {
        case Weld_Fillet:
            err = Verify_Fillet_Sides(c, stream, detail, subscript);
            break;
        case Weld_Slot:
            err = Verify_Fillet_Weld(c, stream, detail, subscript);
            break;
        case Weld_Butt:
            err = Verify_Butt_Sides(c, stream, detail, subscript);
            break;
        case Weld_Plug:
            err = Verify_Plug_Weld(c, stream, detail, subscript);
            break;
        default:
            break;
    }
    block.close();
    if (err) {
        // The utilisation of a side checked before the failing one still shows in the result block.
        c.check_error_flags |= 3;
        Print_Result_Block(c, stream, detail);
        c.U_max = U_Not_Determinable;
        return 1;
    }
    if (c.weld.type == Weld_Fillet && c.packing) Verify_Packing_Plate(c, stream, detail);
    // A load that no verification took has no utilisation: the connection's is not determinable.
    c.U_max = U_Max_With_Open(c.U_max, Weld_Open_Text(c));
    Print_Result_Block(c, stream, detail);
    return 0;
}

}  // namespace

void Derive_Weld_Loads(Weld_Connection& c) {
    Weld_Connection run = c;
    run.context.verification = 1;
    run.context.messages = 0;
    Verify_Weld_Connection(run, nullptr, 0, "");
    c.given_form = run.given_form;
    c.also_given = run.also_given;
    if (Weld_Loads_In_Several_Forms(run)) return;
    for (int form = Weld_Form_First; form <= Weld_Form_Last; ++form)
        if (!Weld_Form_Given(run, form))
            for (double Weld_Connection::*field : Weld_Form_Fields(form)) c.*field = run.*field;
}
