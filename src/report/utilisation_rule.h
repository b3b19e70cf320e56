// The rule of every utilisation that a verification line shows, in the report and on the window's
// pages: its value as shown and whether the line fails. The report's relation sign between action
// effect and resistance, the marks of the lines ("ok", "nicht ok !!", frame/report_marks.h), the
// verdict's largest utilisation and the window's utilisation display all decide by it, so that a
// line never reads otherwise on the page than in the report.
#pragma once

// A utilisation above 1 and below 1 + U_Tolerance counts as 1: the rounding of the input must not
// fail a verification. From 1 + U_Tolerance on it fails.
inline constexpr double U_Tolerance = 0.001;

// The utilisation of one check line and whether it fails: above 1 after the tolerance, or not a
// number (a load or a resistance that is none proves nothing).
struct Line_Utilisation {
    double U;
    bool failed;
};

inline Line_Utilisation Utilisation_Of(double U) {
    const double u = U > 1.0 && U < 1.0 + U_Tolerance ? 1.0 : U;
    return {u, !(u <= 1.0)};
}

// The line of an action effect E against a resistance R: U = E/R by the rule above.
inline Line_Utilisation Utilisation_Of(double E, double R) { return Utilisation_Of(E / R); }

// The report prints a largest utilisation as a number above U_Shown_Min and below U_Shown_Max; at or
// below the first nothing was computed, at or above the second it is "nicht ermittelbar".
inline constexpr double U_Shown_Min = 0.001;
inline constexpr double U_Shown_Max = 999.999;
