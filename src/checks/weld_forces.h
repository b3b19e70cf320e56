// Loads of a weld on its effective throat area (EN 1993-1-8 4.5.3): the forces per unit length on
// the throat plane from the section forces of the connected plate (with the eccentricity moment of
// one-sided welds), the stresses σ⊥, τ⊥, τ∥ of the directional method and the resultant force of
// the simplified method. Each routine prints its formula lines with a stream at the detail level
// that asks for them; without a stream it computes the same.
//
// Forces per unit length are stored in N/m and printed in kN/m; moments are stored in N·m.
#pragma once

#include <cstdio>

#include "checks/weld_record.h"
#include "text/cp437.h"

// Subscripts of a weld's forces and stresses, the symbols of EN 1993-1-8 4.5.3.2 (σ⊥, τ⊥, τ∥):
// perpendicular and parallel to the weld axis.
inline constexpr const char* Weld_Perpendicular = "⊥"_rf;
inline constexpr const char* Weld_Parallel = "∥"_rf;

// A butt weld whose angle is below this (degrees) is a butt joint in line.
inline constexpr double Butt_In_Line_Angle = 0.001;

// Effective thickness of a full-penetration butt weld at its check angle: t_2, or the thinner plate
// of a joint in line.
double Butt_Weld_Effective_Thickness(const Weld_Connection& connection);
// The angle at which a butt weld is checked: θ' = 180° − θ of its throat plane; a joint in line (θ
// below 0.1°) stays at its angle. A butt weld at 180° is checked as a joint in line.
double Butt_Weld_Check_Angle(double theta);
// Whether a weld is a butt joint in line as the check computes it (its check angle below
// Butt_In_Line_Angle: at 0° and at 180°), whose throat is the thinner plate: the input check's line of
// the throat and the sketches on both roads say so.
bool Butt_Weld_In_Line(const Weld& weld);

// Whether the loads of the form `shown` follow from those of the form `given`: every form from the
// section forces and from itself; the forces and the stresses on the throat one from the other (F =
// σ·a); a resultant (force or stress) from any form. No section force follows from a load on the
// throat, nor three components from a resultant, nor anything from several forms side by side.
bool Weld_Form_Follows(int given, int shown);
// The form the check computes from: the form given where the form shown follows from it, else the
// form shown, whose loads are then 0 and leave the result open under the load given
// (Weld_Left_Out_Form). Of loads given in several forms, the source found where the form shown
// follows from it, else the form shown or one from which it follows; the loads of the other forms
// given leave the result open. A slot or plug weld shows the section forces.
int Weld_Check_Form(const Weld_Connection& connection);

// V⊥ on the throat plane presses one weld and lifts the other, so that it adds to σ⊥ on one and to
// τ⊥ on the other. The line forces take the pair that this rating finds larger: with `directional`
// the larger utilisation of the directional method's two conditions (f_2_per_f_1 = f_2w,d/f_1w,d;
// 0 rates the equivalent stress alone), otherwise the resultant, which is alike for both pairs.
struct Weld_Sign_Rating {
    bool directional = false;
    double f_2_per_f_1 = 0.0;
};

// Mode 0: F_Ed(σ⊥), F_Ed(τ⊥), F_Ed(τ∥) from N_Ed, M_Ed and V_Ed over l_eff; of the two signs of V⊥
// the governing pair by the rating. Result: 0, or 1 when they cannot be determined (l_eff, a lever
// arm or, for the eccentricity moment, the throat is 0; forces 0).
int Compute_Weld_Line_Forces(Weld_Connection& connection, FILE* stream, int detail,
                             const Weld_Sign_Rating& rating = {});

// The stresses σ⊥,Ed, τ⊥,Ed, τ∥,Ed of the directional method from the check's form (Weld_Check_Form):
// from the line forces, computed first from the section forces with the rating; given as stresses,
// they stay and the line forces follow from them (F = σ·a, which the form shows), without a line.
// Result: 0, or 1 when they cannot be determined (stresses 0).
int Compute_Weld_Stresses(Weld_Connection& connection, FILE* stream, int detail, const Weld_Sign_Rating& rating = {});

// The resultant force per unit length of the simplified method into results.F_w_Ed from the check's
// form: from the section forces through the line forces, from the three forces or the three
// stresses on the throat as their resultant, or the resultant given (F_w,Ed, or σ_w,Ed·a); F_w_Ed and
// σ_w,Ed of the input that were not given follow. Result: 0, or 1 when it cannot be determined
// (result 0).
int Compute_Weld_Resultant_Force(Weld_Connection& connection, FILE* stream, int detail);
