/*
 * Holds the shared helpers of the bolt resistance checks: report lines for values that cannot be
 * determined and for 2005 clause citations, and the anchor-steel partial factors.
 * Anchor_Steel_Tension_Resistance feeds Anchor_Lever_Arm_Without_Moment. The grout thickness
 * decides the lever-arm case, and that case decides the shear path.
 */
#include "checks/bolt_lines.h"

#include <algorithm>

#include "frame/report_marks.h"
#include "report/paragraph_writer.h"
#include "text/cp437.h"

namespace {

constexpr double Strength_Tolerance = 0.001;   // N/mm²
constexpr double Max_Concrete_Fck = 60.0;      // N/mm², the largest f_ck of EN 1992-4
constexpr double Grout_Min = 0.01;             // mm; a thinner grout layer counts as none
constexpr double Length_Tolerance = 0.001;     // mm

}  // namespace

void Print_Not_Determinable(FILE* stream, const char* symbol) {
    if (stream) OLI_Printf(stream, "%s%s nicht ermittelbar %s\n", Report_Line_Prefix, symbol, Mark_Error());
}

std::string Clause_Of_2005(const char* clause, bool edition_2025) {
    std::string text = std::string("EN 1993-1-8:2005 ") + clause;
    if (edition_2025) text += ", da EN 1993-1-8:2024 keine andere Regel enthält"_cp;
    return text;
}

// A missing strength gives 0. Example: f_ub = 400, f_yb = 240 gives a ratio of 0.6 and max(1.667,
// 1.25) = 1.667.
double Anchor_Gamma_Ms(double f_ub, double f_yb) {
    if (f_ub < Strength_Tolerance || f_yb < Strength_Tolerance) return 0.0;
    if (f_ub >= 800.0 + Strength_Tolerance || f_yb / f_ub >= 0.8 + Strength_Tolerance) return 1.5;
    return std::max(f_ub / f_yb, 1.25);
}

void Print_Anchor_Gamma_Ms(FILE* stream, double f_ub, double f_yb, double gamma_Ms) {
    if (!stream) return;
    // This repeats the branch test of Anchor_Gamma_Ms, so the printed rule matches the value
    // chosen there; the two must change together.
    if (f_ub >= 800.0 + Strength_Tolerance || f_yb / f_ub >= 0.8 + Strength_Tolerance)
        OLI_Printf(stream, "γ╬\\Ms╬r = %.2lf  für  f╬\\uk╬r > 800 N/mm² oder f╬\\yk╬r/f╬\\uk╬r > 0.8"_rf, gamma_Ms);
    else
        OLI_Printf(stream,
                   "γ╬\\Ms╬r = max(f╬\\uk╬r/f╬\\yk╬r,1.25) = %.2lf  für  f╬\\uk╬r ≤ 800 N/mm² und f╬\\yk╬r/f╬\\uk╬r ≤ 0.8"_rf,
                   gamma_Ms);
}

// Example: f_ub = 800, f_yb = 640 gives 1.2·1.25 = 1.5, which is above 1.4.
double Anchor_Gamma_Ms_Tension(double f_ub, double f_yb) {
    if (f_ub < Strength_Tolerance || f_yb < Strength_Tolerance) return 0.0;
    return std::max(1.2 * f_ub / f_yb, 1.4);
}

double Anchor_Steel_Tension_Resistance(const Fastener& F) {
    const double gamma_Ms_N = Anchor_Gamma_Ms_Tension(F.f_ub, F.f_yb);
    // A zero factor, from a missing strength, is stored as Not_Determinable rather than divided
    // by.
    return gamma_Ms_N > 0.0 ? F.A_s * F.f_ub / gamma_Ms_N : Not_Determinable;
}

void Print_Anchor_Gamma_Ms_Tension(FILE* stream, double gamma_Ms) {
    if (stream) OLI_Printf(stream, "max(1.2%sf╬\\uk╬r/f╬\\yk╬r,1.4) = %.2lf"_cp, Times_Dot, gamma_Ms);
}

// The concrete's f_ck is read from plate 2's material f_y.
double Anchor_Concrete_Fck(const Bolt_Connection& C) { return std::min(C.plate_2.material.f_y, Max_Concrete_Fck); }

double Anchor_Grout_Thickness(const Bolt_Connection& C) { return C.packing && C.t_p > Grout_Min ? C.t_p : 0.0; }

bool Anchor_Shear_With_Lever_Arm(const Bolt_Connection& C) {
    // Example: d = 20 needs a grout layer of more than 10.001 mm.
    return Anchor_Grout_Thickness(C) > C.fastener.d / 2.0 + Length_Tolerance;
}

bool Anchor_Shear_From_Steel_Failure(const Bolt_Connection& C) {
    const Fastener& F = C.fastener;
    return F.type == Fastener_Anchor_Bolt && (F.anchorage != Anchorage_Threaded_Rod || Anchor_Shear_With_Lever_Arm(C));
}

bool Anchor_Lever_Arm_Without_Moment(const Bolt_Connection& C) {
    const Fastener& F = C.fastener;
    if (F.type != Fastener_Anchor_Bolt || !Anchor_Shear_With_Lever_Arm(C)) return false;
    const double N_Rd_s = Anchor_Steel_Tension_Resistance(F);
    // The N_Rd_s > 0 test keeps Not_Determinable (-1) from counting as exceeded.
    return N_Rd_s > 0.0 && C.F_t_Ed >= N_Rd_s;
}
