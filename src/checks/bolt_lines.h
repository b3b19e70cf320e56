// Pieces that the single resistances of the bolted connection share: the level rules of their
// formula lines, the result convention and the partial factors γ_Ms of anchor steel (EN 1992-4).
#pragma once

#include <cstdio>
#include <string>

#include "checks/bolt_connection.h"

// A resistance below this value (N) is reported as negative by the operation's result.
inline constexpr double Negative_Resistance = -Resistance_Zero;
// The value stored for a resistance that cannot be determined.
inline constexpr double Not_Determinable = -1.0;

// The separator after a label: "" at level 1, ": " at level 2.
inline const char* Label_Separator(int level) { return level >= 2 ? ": " : ""; }
// The stream for formula lines: only from level 1 on.
inline FILE* Formula_Stream(FILE* stream, int level) { return level >= 1 ? stream : nullptr; }

// Stores the resistance; the result of the operation (1 for a negative value).
inline int Store_Resistance(double& field, double value) {
    field = value;
    return value < Negative_Resistance ? 1 : 0;
}

// The line of a resistance that cannot be determined ("F_v,Rd nicht ermittelbar !!"); nothing
// without a stream.
void Print_Not_Determinable(FILE* stream, const char* symbol);

// A clause of EN 1993-1-8:2005 that both editions take, as a line cites it: "EN 1993-1-8:2005
// Bild 3.1"; under the revised edition with ", da EN 1993-1-8:2024 keine andere Regel enthält", so
// that a report on the rules of 2024 says why it cites the edition of 2005.
std::string Clause_Of_2005(const char* clause, bool edition_2025);

// γ_Ms of anchor steel: 1.5 for f_uk ≥ 800 N/mm² or f_yk/f_uk ≥ 0.8, else max(f_uk/f_yk, 1.25);
// 0 when a strength is missing.
double Anchor_Gamma_Ms(double f_ub, double f_yb);
// The γ_Ms text of a resistance line: "γ_Ms = ...  für ...".
void Print_Anchor_Gamma_Ms(FILE* stream, double f_ub, double f_yb, double gamma_Ms);
// γ_Ms of anchor steel in tension: 1.2·f_uk/f_yk, at least 1.4 (EN 1992-4 Table 4.1); 0 when a
// strength is missing.
double Anchor_Gamma_Ms_Tension(double f_ub, double f_yb);
// Steel failure of an anchor in tension, EN 1992-4 7.2.1.3: N_Rd,s = N_Rk,s/γ_Ms,N = A_s·f_uk/γ_Ms,N
// with γ_Ms,N of Table 4.1 (Anchor_Gamma_Ms_Tension); Not_Determinable without strengths.
double Anchor_Steel_Tension_Resistance(const Fastener& fastener);
// The rule of that factor after "γ_Ms = " (or its subscripted variant): "max(1.2·f_uk/f_yk,1.4) = ...".
void Print_Anchor_Gamma_Ms_Tension(FILE* stream, double gamma_Ms);

// f_ck of the concrete section of an anchor bolt, at most 60 N/mm² (EN 1992-4).
double Anchor_Concrete_Fck(const Bolt_Connection& C);

// The grout (levelling mortar) under the steel plate of an anchor bolt in mm: t_p of the packing,
// 0 without one.
double Anchor_Grout_Thickness(const Bolt_Connection& C);
// Shear on an anchor with a lever arm (EN 1992-4 6.2.2.3): a grout layer thicker than d/2. A plate
// on the concrete or on a thinner layer (of mortar with at least 30 N/mm², which is assumed) takes
// the shear without one.
bool Anchor_Shear_With_Lever_Arm(const Bolt_Connection& C);
// The anchor's shear resistance is its steel failure V_Rd,s of EN 1992-4 7.2.2.3 alone: an anchor
// with anchor plate or headed stud, and every other anchor kind (ribbed bar, threaded rod) whose
// shear acts with a lever arm. A ribbed bar or threaded rod without lever arm (false here) takes the
// smaller of V_Rd,s (7.2.2.3.1) and the shear resistance of anchor bolts of EN 1993-1-8; its
// interaction with tension is that of EN 1992-4 as for all.
bool Anchor_Shear_From_Steel_Failure(const Bolt_Connection& C);
// With a lever arm, a tension F_t,Ed at or above N_Rd,s = A_s·f_uk/γ_Ms,N of the anchor steel leaves
// no bending resistance (EN 1992-4 7.2.2.3: M_Rk,s = M⁰_Rk,s (1 − N_Ed/N_Rd,s) ≤ 0): the anchor
// carries no shear with its lever arm.
bool Anchor_Lever_Arm_Without_Moment(const Bolt_Connection& C);
