// The values that the report driver puts into every connection record before a check runs, and
// the rules of the largest utilisation and of a load's zero that all checks share (the rule of a
// line's utilisation stands in report/utilisation_rule.h, which the window's display shares).
#pragma once

#include "frame/code_edition.h"
#include "frame/safety_factors.h"
#include "report/utilisation_rule.h"

// Filled by the driver (or the recomputation after an edit) right before a verification; never
// stored in the input file. The welded connection uses `extra` as its fourth word (kept 0), the
// bolted connection `spare` after the factors (cleared by its prepare step). The checks take the
// code edition, every partial factor and γc from here and from nowhere else, and so whether their
// input errors are said in boxes (the window road) or only in the report (the batch road): a test or
// a second computation can set them without touching what the process holds. Position_Check_Context fills
// them once per run from the position's record and the active annex; the other concrete values of
// the annex's EN 1992 block (α_ct, the strength tables) are read from that annex, active throughout
// the run.
struct Check_Context {
    int uniform_steel = 0;   // copy of the record's uniform-steel switch
    int verification = 0;    // 1: loads are given and utilisations are computed
    int summary = 0;         // 1: the check prints its own "Maximale Ausnutzung" line and verdict
    int extra = 0;
    const Safety_Factors* factors = nullptr;   // the connection record's factors, never owned
    int spare = 0;
    int edition = Code_Edition_2010;   // the position's code edition (Code_Edition_Value)
    double gamma_c = 0.0;              // γc of the concrete, persistent and transient design situation
    int messages = 0;   // 1 on the window road: an input check says its errors in boxes besides the report
};

// The context of a report run: the connection record's uniform-steel and verification switches, its
// partial factors (never owned), the summary switch on, the position's code edition and γc.
inline Check_Context Prepared_Check_Context(int uniform_steel, int verification, const Safety_Factors* factors,
                                            int edition, double gamma_c) {
    Check_Context context;
    context.uniform_steel = uniform_steel;
    context.verification = verification;
    context.summary = 1;
    context.factors = factors;
    context.edition = edition;
    context.gamma_c = gamma_c;
    return context;
}

// A utilisation below this value cannot be determined and makes the overall value undeterminable.
inline constexpr double U_Undeterminable_Limit = -0.001;

// Whether a largest utilisation lets a verification stand: determinable and not failed by the rule of
// the lines (report/utilisation_rule.h). A value that is not a number (from a load or a resistance
// that is none) proves nothing and fails.
inline bool U_Max_Verifies(double U_max) {
    return U_max >= U_Undeterminable_Limit && !Utilisation_Of(U_max).failed;
}

// A partial factor below this value cannot divide a resistance: the resistance is not determinable.
inline constexpr double Gamma_Min = 0.001;

// The partial factor at the index, or 0 when the context holds no factors.
inline double Context_Gamma(const Check_Context& context, int index) {
    return context.factors ? context.factors->gamma_M[index] : 0.0;
}

// A design force, moment or stress at or below this value (N, N·m, N/m, N/mm²) counts as none; one at
// or below its negative is below zero. Every comparison of a load with zero in the checks takes it.
inline constexpr double Load_Zero = 0.001;

// A resistance (N, N·m, N/m, N/mm²) below this value is none: its verification is not made
// ("Nachweis wird nicht geführt"); one below its negative cannot be determined.
inline constexpr double Resistance_Zero = 0.001;

