// Effective lengths of a row with two bolts: column flange after EN 1993-1-8 Table 6.4 (unstiffened
// and stiffened), end plate and its extension after Table 6.6. A row considered individually takes
// the circular and non-circular patterns of a single row; a row as part of a group the group
// patterns, which share the spacing p with their neighbours. An end row whose distance e₁ to the
// free end is at most 0.1 mm has no free end (e₁ = ∞).
#include <algorithm>
#include <numbers>

#include "checks/report_indent.h"
#include "checks/tstub_row_lengths.h"
#include "frame/code_edition.h"
#include "frame/report_marks.h"
#include "report/paragraph_writer.h"
#include "text/cp437.h"

namespace {

constexpr double Pi = std::numbers::pi;
// Compute_Stiffened_Row_Alpha reports failure as −1 (or 0 for m₂ ≤ 0.001 under 2025). Any α below
// this bound stops the pattern, so its slot keeps the zeros from Clear_Results.
constexpr double Min_Alpha = 0.001;  // a smaller α is no α
// If w_extension is at most 0.1 mm, the extension uses w = b_p − 2e instead; for b_p = 200 and e =
// 40 that gives w = 120 mm.
constexpr double Min_W = 0.1;        // mm; a smaller extension spacing is derived from b_p

// The formulas of the patterns; each names its value and its report line.
enum class Formula {
    None,
    Two_Pi_M,           // 2πm
    End_Cp,             // min(2πm, πm + 2e₁)
    Pi_M_P,             // πm + p
    Two_P,              // 2p
    Group_End_Cp,       // min(πm + p, 2e₁ + p)
    Alpha_M,            // αm
    Four_M,             // 4m + 1.25e
    End_Nc,             // min(4m + 1.25e, 2m + 0.625e + e₁)
    Stiff_End_Nc_Min,   // min(αm, e₁ + αm − (2m + 0.625e))
    Stiff_End_Nc,       // e₁ + αm − (2m + 0.625e)
    Stiff_Group_Nc,     // 0.5p + αm − (2m + 0.625e)
    P,                  // p
    Group_End_Nc,       // min(2m + 0.625e + 0.5p, e₁ + 0.5p)
    Group_End_Inf_Nc,   // 2m + 0.625e + 0.5p
    Not_Relevant,       // the end row next to a stiffener in a group
};

// One entry of the pattern tables. The cp and nc formulas are evaluated and printed independently
// and written into the Row_Lengths member that slot points to. A formula of None yields 0 and
// prints no line.
struct Row_Pattern {
    // Handed to out.begin, which opens the report block of the pattern.
    const char* description;         // "%s" takes the line prefix
    Row_Lengths Row_Length_Record::*slot;
    const char* slot_name;
    // When set, α is computed and stored in R.alpha before any formula runs. Only Alpha_M and the
    // Stiff_* formulas read it; every other pattern gets α = 0.
    bool stiffened;                  // α from (m, e, m₂) first
    Formula cp;
    Formula nc;
};

// Evaluates one formula from m, e, e_1 and p of the record. For example, with m = 30, e = 50 and
// e_1 = 60, End_Cp = min(188.5, 94.2 + 120) = 188.5 and End_Nc = min(182.5, 60 + 31.25 + 60) =
// 151.25 mm.
double Value(Formula f, const Row_Length_Record& R, double alpha) {
    const double m = R.m, e = R.e, e1 = R.e_1, p = R.p;
    switch (f) {
    case Formula::Two_Pi_M: return 2.0 * Pi * m;
    case Formula::End_Cp: return std::min(2.0 * Pi * m, Pi * m + 2.0 * e1);
    case Formula::Pi_M_P: return Pi * m + p;
    case Formula::Two_P: return 2.0 * p;
    case Formula::Group_End_Cp: return std::min(Pi * m + p, 2.0 * e1 + p);
    case Formula::Alpha_M: return alpha * m;
    case Formula::Four_M: return 4.0 * m + 1.25 * e;
    case Formula::End_Nc: return std::min(4.0 * m + 1.25 * e, 2.0 * m + 0.625 * e + e1);
    // With α = 6, m = 30, e = 50 and e_1 = 60, αm = 180 and 60 + 180 − 91.25 = 148.75, so the
    // result is 148.75 mm.
    case Formula::Stiff_End_Nc_Min: return std::min(alpha * m, e1 + alpha * m - (2.0 * m + 0.625 * e));
    case Formula::Stiff_End_Nc: return e1 + alpha * m - (2.0 * m + 0.625 * e);
    case Formula::Stiff_Group_Nc: return 0.5 * p + alpha * m - (2.0 * m + 0.625 * e);
    case Formula::P: return p;
    case Formula::Group_End_Nc: return std::min(2.0 * m + 0.625 * e + 0.5 * p, e1 + 0.5 * p);
    case Formula::Group_End_Inf_Nc: return 2.0 * m + 0.625 * e + 0.5 * p;
    case Formula::None:
    case Formula::Not_Relevant: return 0.0;
    }
    // Reached only for a value outside the enumerators.
    return 0.0;
}

// The line of a formula; suffix is "  (e₁ = ∞)" or "".
void Print(FILE* s, Formula f, const char* slot, double v, const char* suffix) {
    // Prints one formula line naming the slot and the value, with the suffix appended. None prints
    // nothing, so a pattern whose nc is None yields a single line.
    const char* P = Report_Line_Prefix;
    const char* D = Times_Dot;
    switch (f) {
    case Formula::Two_Pi_M:
        OLI_Printf(s, "%sl╬\\eff,cp,%s╬r = 2%sπ%sm = %.1lf mm%s\n"_rf, P, slot, D, D, v, suffix);
        break;
    case Formula::End_Cp:
        OLI_Printf(s, "%sl╬\\eff,cp,%s╬r = min(2%sπ%sm, π%sm+2%se╬\\1╬r) = %.1lf mm%s\n"_rf, P, slot, D, D, D, D, v,
                   suffix);
        break;
    case Formula::Pi_M_P: OLI_Printf(s, "%sl╬\\eff,cp,%s╬r = π%sm+p = %.1lf mm%s\n"_rf, P, slot, D, v, suffix); break;
    case Formula::Two_P: OLI_Printf(s, "%sl╬\\eff,cp,%s╬r = 2%sp = %.1lf mm%s\n"_cp, P, slot, D, v, suffix); break;
    case Formula::Group_End_Cp:
        OLI_Printf(s, "%sl╬\\eff,cp,%s╬r = min(π%sm+p, 2%se╬\\1╬r+p) = %.1lf mm%s\n"_rf, P, slot, D, D, v, suffix);
        break;
    case Formula::Alpha_M: OLI_Printf(s, "%sl╬\\eff,nc,%s╬r = α%sm = %.1lf mm%s\n"_rf, P, slot, D, v, suffix); break;
    case Formula::Four_M:
        OLI_Printf(s, "%sl╬\\eff,nc,%s╬r = 4%sm+1.25%se = %.1lf mm%s\n"_cp, P, slot, D, D, v, suffix);
        break;
    case Formula::End_Nc:
        OLI_Printf(s, "%sl╬\\eff,nc,%s╬r = min(4%sm+1.25%se, 2%sm+0.625%se+e╬\\1╬r) = %.1lf mm%s\n"_cp, P, slot, D, D,
                   D, D, v, suffix);
        break;
    case Formula::Stiff_End_Nc_Min:
        OLI_Printf(s, "%sl╬\\eff,nc,%s╬r = min(α%sm, e╬\\1╬r+α%sm-(2%sm+0.625%se)) = %.1lf mm%s\n"_rf, P, slot, D, D,
                   D, D, v, suffix);
        break;
    case Formula::Stiff_End_Nc:
        OLI_Printf(s, "%sl╬\\eff,nc,%s╬r = e╬\\1╬r+α%sm-(2%sm+0.625%se) = %.1lf mm%s\n"_rf, P, slot, D, D, D, v,
                   suffix);
        break;
    case Formula::Stiff_Group_Nc:
        OLI_Printf(s, "%sl╬\\eff,nc,%s╬r = 0.5%sp+α%sm-(2%sm+0.625%se) = %.1lf mm%s\n"_rf, P, slot, D, D, D, D, v,
                   suffix);
        break;
    case Formula::P: OLI_Printf(s, "%sl╬\\eff,nc,%s╬r = p = %.1lf mm%s\n"_cp, P, slot, v, suffix); break;
    case Formula::Group_End_Nc:
        OLI_Printf(s, "%sl╬\\eff,nc,%s╬r = min(2%sm+0.625%se+0.5%sp, e╬\\1╬r+0.5%sp) = %.1lf mm%s\n"_cp, P, slot, D, D,
                   D, D, v, suffix);
        break;
    case Formula::Group_End_Inf_Nc:
        OLI_Printf(s, "%sl╬\\eff,nc,%s╬r = 2%sm+0.625%se+0.5%sp = %.1lf mm%s\n"_cp, P, slot, D, D, D, v, suffix);
        break;
    case Formula::Not_Relevant:
        // Not_Relevant is paired with None in the tables, so this one line stands for both lengths
        // of the slot, and both stay 0.
        OLI_Printf(s, "%sl╬\\eff,cp,%s╬r, l╬\\eff,nc,%s╬r nicht relevant\n"_cp, P, slot, slot);
        break;
    case Formula::None: break;
    }
}

// Zeroes α and all four slots, so only the slot of the selected pattern carries values afterwards.
// Patterns that stop early for a small α leave everything at zero.
void Clear_Results(Row_Length_Record& R) {
    R.alpha = 0.0;
    R.i = R.si = R.a = R.sa = Row_Lengths{0.0, 0.0};
}

// Fills the pattern's slot; a stiffened pattern whose α is below 0.001 keeps its zeros.
void Run_Pattern(Row_Length_Record& R, const Row_Pattern& pattern, const char* suffix, FILE* stream, int detail) {
    // Every exit of the function passes through out.end(), including the early return below.
    const Report_Block out{stream, detail};
    out.begin(pattern.description);
    double alpha = 0.0;
    if (pattern.stiffened) {
        // α is stored in the record even when it fails the bound, so R.alpha then shows the −1 or
        // 0 that was returned.
        alpha = R.alpha = Compute_Stiffened_Row_Alpha(stream, detail, R.m, R.e, R.m_2, R.edition);
        if (alpha < Min_Alpha) return out.end();
    }
    // The pointer to member picks the target slot; single_si, for instance, writes into R.si.
    Row_Lengths& L = R.*pattern.slot;
    L.cp = Value(pattern.cp, R, alpha);
    L.nc = Value(pattern.nc, R, alpha);
    // The lengths are computed whether or not the block prints; only the formula lines depend on
    // out.on().
    if (out.on()) {
        Print(stream, pattern.cp, pattern.slot_name, L.cp, suffix);
        Print(stream, pattern.nc, pattern.slot_name, L.nc, suffix);
    }
    out.end();
}

using F = Formula;
// Member pointers that let the tables name the target slot briefly.
constexpr auto I = &Row_Length_Record::i;
constexpr auto SI = &Row_Length_Record::si;
constexpr auto A = &Row_Length_Record::a;
constexpr auto SA = &Row_Length_Record::sa;

// The names of the bolt rows of the tables below, each written once.
constexpr const char* Outer_Row_Next_To_Transverse_Stiffener = "%säußere Schraubenreihe neben einer Quersteife\n"_cp;
constexpr const char* Column_End_Row_Next_To_Transverse_Stiffener =
    "%sSchraubenreihe am Ende der Stütze neben einer Quersteife\n"_cp;
constexpr const char* Outer_Or_Inner_Row = "%s(äußere oder) innere Schraubenreihe\n"_cp;
constexpr const char* Column_End_Row = "%sSchraubenreihe am Ende der Stütze\n"_cp;
constexpr const char* Outer_Row_Or_Inner = "%säußere (oder innere) Schraubenreihe\n"_cp;
constexpr const char* Outer_Row_Next_To_Stiffener = "%säußere Schraubenreihe neben einer Steife\n"_cp;
constexpr const char* Inner_Row = "%sinnere Schraubenreihe\n";
constexpr const char* Outer_Row = "%säußere Schraubenreihe\n"_cp;
constexpr const char* Inner_Row_Next_To_Stiffener = "%sinnere Schraubenreihe neben einer Steife\n";
constexpr const char* Other_Inner_Row = "%s(andere) innere Schraubenreihe\n";
constexpr const char* Other_Outer_Row = "%s(andere) äußere Schraubenreihe\n"_cp;
constexpr const char* Outer_Row_Between_Beam_Flanges = "%säußere Schraubenreihe zwischen den Trägerflanschen\n"_cp;
constexpr const char* Inner_Row_Between_Beam_Flanges = "%sinnere Schraubenreihe zwischen den Trägerflanschen\n"_cp;
constexpr const char* Row_At_Free_Edge = "%sSchraubenreihe am freien Rand\n";
constexpr const char* Outer_Row_Next_To_Tension_Flange = "%säußere Schraubenreihe neben dem Trägerzugflansch\n"_cp;
constexpr const char* Inner_Row_Next_To_Tension_Flange = "%sinnere Schraubenreihe neben dem Trägerzugflansch\n"_cp;

// Column flange (Table 6.4), by edition (2025, 2010).
struct Column_Patterns {
    // single_* patterns serve a row considered individually and group_* patterns a row of a group.
    // The *_inf variants are taken when Free_End_Given(e_1) is false. The field order must match
    // the aggregate initialisers below.
    Row_Pattern single_si, single_sa, single_sa_inf, single_i, single_a, single_a_inf;
    Row_Pattern group_si, group_sa, group_i, group_a, group_a_inf;
};
// Without a free end, the individual end row takes the inner-row formulas 2πm and 4m + 1.25e. In a
// group it takes πm + p and 2m + 0.625e + 0.5p.
constexpr Column_Patterns Column_2025 = {
    {Outer_Row_Next_To_Transverse_Stiffener, SI, "si", true, F::Two_Pi_M, F::Alpha_M},
    {Column_End_Row_Next_To_Transverse_Stiffener, SA, "sa", true, F::End_Cp, F::Stiff_End_Nc_Min},
    {Outer_Row_Next_To_Transverse_Stiffener, SA, "sa", true, F::Two_Pi_M, F::Alpha_M},
    {Outer_Or_Inner_Row, I, "i", false, F::Two_Pi_M, F::Four_M},
    {Column_End_Row, A, "a", false, F::End_Cp, F::End_Nc},
    {Outer_Row_Or_Inner, A, "a", false, F::Two_Pi_M, F::Four_M},
    {Outer_Row_Next_To_Transverse_Stiffener, SI, "si", true, F::Pi_M_P, F::Stiff_Group_Nc},
    {Outer_Row_Next_To_Stiffener, SA, "sa", true, F::Not_Relevant, F::None},
    {Inner_Row, I, "i", false, F::Two_P, F::P},
    {Column_End_Row, A, "a", false, F::Group_End_Cp, F::Group_End_Nc},
    {Outer_Row, A, "a", false, F::Pi_M_P, F::Group_End_Inf_Nc},
};
// Apart from the descriptions, this table differs from 2025 only in single_sa. Its nc is e₁ + αm −
// (2m + 0.625e), without the minimum against αm.
constexpr Column_Patterns Column_2010 = {
    {Inner_Row_Next_To_Stiffener, SI, "si", true, F::Two_Pi_M, F::Alpha_M},
    {Outer_Row_Next_To_Stiffener, SA, "sa", true, F::End_Cp, F::Stiff_End_Nc},
    {Outer_Row_Next_To_Stiffener, SA, "sa", true, F::Two_Pi_M, F::Alpha_M},
    {Other_Inner_Row, I, "i", false, F::Two_Pi_M, F::Four_M},
    {Other_Outer_Row, A, "a", false, F::End_Cp, F::End_Nc},
    {Other_Outer_Row, A, "a", false, F::Two_Pi_M, F::Four_M},
    {Inner_Row_Next_To_Stiffener, SI, "si", true, F::Pi_M_P, F::Stiff_Group_Nc},
    {Outer_Row_Next_To_Stiffener, SA, "sa", true, F::Not_Relevant, F::None},
    {Other_Inner_Row, I, "i", false, F::Two_P, F::P},
    {Outer_Row, A, "a", false, F::Group_End_Cp, F::Group_End_Nc},
    {Other_Outer_Row, A, "a", false, F::Pi_M_P, F::Group_End_Inf_Nc},
};

// End plate between the beam flanges (Table 6.6), by edition; the extension row has its own routine.
struct End_Plate_Patterns {
    // There is no single_sa here, because the individual end row next to the beam tension flange
    // is the extension row and Compute_End_Plate_Row_Lengths diverts it before any table is read.
    Row_Pattern single_si, single_i, single_a, single_a_inf;
    Row_Pattern group_si, group_sa, group_i, group_a, group_a_inf;
};
// Here group_a_inf takes 2p and p like an inner row, whereas the 2010 table takes πm + p and 2m +
// 0.625e + 0.5p.
constexpr End_Plate_Patterns End_Plate_2025 = {
    {Outer_Row_Between_Beam_Flanges, SI, "si", true, F::Two_Pi_M, F::Alpha_M},
    {Inner_Row_Between_Beam_Flanges, I, "i", false, F::Two_Pi_M, F::Four_M},
    {Row_At_Free_Edge, A, "a", false, F::End_Cp, F::End_Nc},
    {Inner_Row_Between_Beam_Flanges, A, "a", false, F::Two_Pi_M, F::Four_M},
    {Outer_Row_Between_Beam_Flanges, SI, "si", true, F::Pi_M_P, F::Stiff_Group_Nc},
    {Outer_Row_Next_To_Tension_Flange, SA, "sa", true, F::Not_Relevant, F::None},
    {Inner_Row, I, "i", false, F::Two_P, F::P},
    {Row_At_Free_Edge, A, "a", false, F::Group_End_Cp, F::Group_End_Nc},
    {Inner_Row, A, "a", false, F::Two_P, F::P},
};
constexpr End_Plate_Patterns End_Plate_2010 = {
    {Inner_Row_Next_To_Tension_Flange, SI, "si", true, F::Two_Pi_M, F::Alpha_M},
    {Other_Inner_Row, I, "i", false, F::Two_Pi_M, F::Four_M},
    {Row_At_Free_Edge, A, "a", false, F::End_Cp, F::End_Nc},
    {Other_Outer_Row, A, "a", false, F::Two_Pi_M, F::Four_M},
    {Inner_Row_Next_To_Tension_Flange, SI, "si", true, F::Pi_M_P, F::Stiff_Group_Nc},
    {Outer_Row_Next_To_Tension_Flange, SA, "sa", true, F::Not_Relevant, F::None},
    {Other_Inner_Row, I, "i", false, F::Two_P, F::P},
    {Row_At_Free_Edge, A, "a", false, F::Group_End_Cp, F::Group_End_Nc},
    {Other_Outer_Row, A, "a", false, F::Pi_M_P, F::Group_End_Inf_Nc},
};

// The end-plate extension: one end row next to the beam tension flange, m_x = m₁ from the flange,
// e_x = e₁ from the free end; with an extension stiffener the rib acts as a web.
void Compute_Extension_Row_Lengths(Row_Length_Record& R, FILE* stream, int detail) {
    // Results always go into R.sa. There are three branches: the unstiffened extension with w and
    // b_p terms, the stiffened one under 2010 without them, and the stiffened one under 2025 as a
    // stiffened T-stub on the rib.
    const char* P = Report_Line_Prefix;
    const char* D = Times_Dot;
    const bool edition_2025 = Edition_2025(R.edition);
    const bool stiffened = R.extension_stiffener != 0;
    const double e = R.e, m = R.m, b_p = R.b_p;
    const double e_x = R.e_1, m_x = R.m_1;
    // A w_extension above 0.1 mm is used as given; otherwise w is derived from the plate width.
    const bool w_given = R.w_extension > Min_W;
    const double w = w_given ? R.w_extension : b_p - 2.0 * e;
    const Report_Block out{stream, detail};

    // This parameter line depends on the stream and on detail ≥ 2 only, not on out.on().
    if (stream && detail >= 2) {
        OLI_Printf(stream, "%s╬Se╬\\x╬r╬S = e╬\\1╬r╬S = %.1lf mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = %.1lf mm"_cp, P, e_x, m_x);
        if (stiffened) {
            OLI_Printf(stream, ",  ausgesteift,  e = %.1lf mm,  m = %.1lf mm", e, m);
        } else {
            if (w_given)
                OLI_Printf(stream, ",  w = %.1lf mm,  ", w);
            else
                OLI_Printf(stream, ",  w = b╬\\p╬r╬S-2%s╬Se = %.1lf mm  mit  "_cp, D, w);
            OLI_Printf(stream, "b╬\\p╬r╬S = %.1lf mm,  e = %.1lf mm"_cp, b_p, e);
        }
        OLI_Printf(stream, "\n");
    }
    // The description is printed here by hand, which is why out.begin below receives nullptr.
    if (out.on()) {
        OLI_Printf(stream, "%säußere Schraubenreihe neben dem Trägerzugflansch"_cp, P);
        OLI_Printf(stream, ", %s Stirnblechsteife", stiffened ? "mit" : "ohne");
        // EN 1993-1-8:2005 gives no pattern for a stiffened extension.
        if (stiffened && !edition_2025) OLI_Printf(stream, " (nicht genormt)");
        OLI_Printf(stream, "\n");
    }
    out.begin(nullptr);
    Row_Lengths& L = R.sa;
    if (!stiffened) {
        // Example: m_x = 25, w = 120, e = 40, e_x = 60, b_p = 200. Then cp = min(157.1, 198.5,
        // 158.5) = 157.1 mm, and nc = min(175, 127.5, 100, 147.5) = 100 mm, governed by 0.5·b_p.
        L.cp = std::min({2.0 * Pi * m_x, Pi * m_x + w, Pi * m_x + 2.0 * e});
        L.nc = std::min({4.0 * m_x + 1.25 * e_x, e + 2.0 * m_x + 0.625 * e_x, 0.5 * b_p, 0.5 * w + 2.0 * m_x + 0.625 * e_x});
        if (out.on()) {
            OLI_Printf(stream, "%sl╬\\eff,cp,sa╬r = min(2%sπ%sm╬\\x╬r, π%sm╬\\x╬r+w, π%sm╬\\x╬r+2%se) = %.1lf mm\n"_rf, P,
                       D, D, D, D, D, L.cp);
            OLI_Printf(stream,
                       "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r, 0.5%sb╬\\p╬r, "
                       "0.5%sw+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n"_cp,
                       P, D, D, D, D, D, D, D, D, L.nc);
        }
    } else if (!edition_2025) {
        // The same minima without the terms in w and b_p.
        L.cp = std::min(2.0 * Pi * m_x, Pi * m_x + 2.0 * e);
        L.nc = std::min(4.0 * m_x + 1.25 * e_x, e + 2.0 * m_x + 0.625 * e_x);
        if (out.on()) {
            OLI_Printf(stream, "%sl╬\\eff,cp,sa╬r = min(2%sπ%sm╬\\x╬r, π%sm╬\\x╬r+2%se) = %.1lf mm\n"_rf, P, D, D, D, D,
                       L.cp);
            OLI_Printf(stream, "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n"_cp,
                       P, D, D, D, D, L.nc);
        }
    } else {
        // The rib is the web of a stiffened T-stub: α from the flange distance m₁ as m₂.
        const double alpha = R.alpha = Compute_Stiffened_Row_Alpha(stream, detail, m, e, m_x, R.edition);
        // If α fails, sa stays zero while R.alpha keeps the returned value.
        if (alpha < Min_Alpha) return out.end();
        L.cp = std::min(2.0 * Pi * m, Pi * m + 2.0 * e_x);
        // With α = 6, m = 30, e = 50 and e_x = 60, nc = min(180 − 91.25 + 60, 180) = 148.75 mm.
        L.nc = std::min(alpha * m - (2.0 * m + 0.625 * e) + e_x, alpha * m);
        if (out.on()) {
            OLI_Printf(stream, "%sl╬\\eff,cp,sa╬r = min(2%sπ%sm, π%sm+2%se╬\\x╬r) = %.1lf mm\n"_rf, P, D, D, D, D, L.cp);
            OLI_Printf(stream, "%sl╬\\eff,nc,sa╬r = min(α%sm-(2%sm+0.625%se)+e╬\\x╬r, α%sm) = %.1lf mm\n"_rf, P, D, D, D,
                       D, L.nc);
        }
    }
    out.end();
}

}  // namespace

// Does nothing for a null record. Otherwise it clears the results and picks one pattern from three
// switches (individual, inner_row, next_to_stiffener), plus e_1 for end rows. For example, an
// individual end row away from a stiffener with e_1 = 0 takes single_a_inf and prints the e₁ = ∞
// suffix.
void Compute_Column_Flange_Row_Lengths(Row_Length_Record* row, FILE* stream, int detail) {
    if (!row) return;
    Row_Length_Record& R = *row;
    Clear_Results(R);
    // Any edition for which Edition_2025 is false takes the 2010 table.
    const Column_Patterns& C = Edition_2025(R.edition) ? Column_2025 : Column_2010;
    const bool e1_given = Free_End_Given(R.e_1);
    // The suffix marks lines computed without a free end.
    const char* suffix = e1_given ? "" : "  (e╬\\1╬r = ∞)"_cp;
    const Row_Pattern* pattern;
    if (R.individual) {
        if (R.inner_row)
            pattern = R.next_to_stiffener ? &C.single_si : &C.single_i;
        else if (R.next_to_stiffener)
            pattern = e1_given ? &C.single_sa : &C.single_sa_inf;
        else
            pattern = e1_given ? &C.single_a : &C.single_a_inf;
    } else {
        // In a group, an end row next to a stiffener has one pattern whatever e_1 is; it prints
        // only the "nicht relevant" line.
        if (R.inner_row)
            pattern = R.next_to_stiffener ? &C.group_si : &C.group_i;
        else if (R.next_to_stiffener)
            pattern = &C.group_sa;
        else
            pattern = e1_given ? &C.group_a : &C.group_a_inf;
    }
    // Only end rows depend on e₁; theirs carry the note of a missing free end.
    Run_Pattern(R, *pattern, R.inner_row ? "" : suffix, stream, detail);
}

// Does nothing for a null record. Otherwise it clears the results and diverts the extension row
// before any table is read; free_edge and extension_stiffener play no part in the table choice.
void Compute_End_Plate_Row_Lengths(Row_Length_Record* row, FILE* stream, int detail) {
    if (!row) return;
    Row_Length_Record& R = *row;
    Clear_Results(R);
    // An individual end row next to the beam tension flange is always the extension, whether or
    // not it has a stiffener.
    if (R.individual && !R.inner_row && R.next_to_stiffener) return Compute_Extension_Row_Lengths(R, stream, detail);
    const End_Plate_Patterns& E = Edition_2025(R.edition) ? End_Plate_2025 : End_Plate_2010;
    const bool e1_given = Free_End_Given(R.e_1);
    const Row_Pattern* pattern;
    // Individual end rows next to the flange have already left above, so only single_a and
    // single_a_inf remain for end rows.
    if (R.individual) {
        if (R.inner_row)
            pattern = R.next_to_stiffener ? &E.single_si : &E.single_i;
        else
            pattern = e1_given ? &E.single_a : &E.single_a_inf;
    } else {
        if (R.inner_row)
            pattern = R.next_to_stiffener ? &E.group_si : &E.group_i;
        else if (R.next_to_stiffener)
            pattern = &E.group_sa;
        else
            pattern = e1_given ? &E.group_a : &E.group_a_inf;
    }
    // End-plate rows never carry the e₁ = ∞ suffix, even when an *_inf pattern was chosen.
    Run_Pattern(R, *pattern, "", stream, detail);
}
