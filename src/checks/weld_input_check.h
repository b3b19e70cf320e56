// Input check of a welded connection: the detailing rules of EN 1993-1-8 section 4 (plate
// thickness, throat, effective length, slot and plug geometry, partial penetration) and the throat
// rules of the German National Annex. The check normalises the record for the force and resistance
// routines: θ, the penetration depth e, the filler strength of a table filler, the hole length of a
// plug weld, the side and the force mode of slot and plug welds, the form the loads were given in
// (Weld_Given_Form) and l_eff; the loads that no check of the record's choices takes (the table of
// loads) leave the result open.
//
// Switches of the callers: stream S (null: compute only), messages M (message boxes), verbose V
// (also the rules that are met, marked "ok"). Lengths in mm.
#pragma once

#include <cstdio>
#include <string>

#include "checks/weld_record.h"

// With the verification switch, a load below zero whose sign means nothing to the verification is
// taken as its magnitude with a line that says so; the normal force and the moment about the weld
// axis keep their signs. Result: 0 accepted, 1 input error.
int Check_Weld_Input(Weld_Connection& connection, FILE* stream, int messages, int verbose);

// Puts back what the check replaced for its model and says on every run: the load in the form it
// was given in, whole (the loads below zero that the check took as their magnitudes, a load that a
// run in the form shown overwrote), and the length of a plug hole shorter than its diameter, taken
// as d. The record keeps them as the user gave them: each recomputation replaces them and
// says so again, a save writes what was given, and a change of the weld kind computes with them.
// The fields of the other forms keep what the run derived; loads in several forms keep every field
// (Weld_Loads_In_Several_Forms). `given` is the record as it stood before the check (or before
// Check_Weld_Throat).
void Keep_Given_Weld_Inputs(const Weld_Connection& given, Weld_Connection* connection);
// Whether a slot or plug weld is given, beside its shear forces, a normal force or a moment, which
// it cannot carry (EN 1993-1-8:2005 4.3.3, 4.3.5; the table of loads: no check takes them): the
// result stays open (Weld_Left_Out_Loads) and the input protocol states them as given.
bool Weld_Loads_Not_Carried(const Weld_Connection& connection);

// Angle, plate thickness, filler, throat and slot/plug-length rules of one weld under the code
// edition; the text stands before each line and box. Result: 0, or 1 on an error (0 for a null weld).
int Check_Weld_Throat(Weld* weld, double t_1, double t_2, int side, int hollow_section, FILE* stream, int messages,
                      const char* text, int verbose, int edition);

// The throat of every weld that has one as input: a fillet, slot or partial-penetration butt weld
// (a), a plug weld (its thickness a) and the web weld of a T-stub (a_st); a full-penetration butt
// weld takes the plate's thickness. A throat below zero is no throat: an input error with its line
// ("Nahtdicke a = -3.0 mm < 0", before it `line_text`) and its message box (`box_text` before it),
// whether the detailing rules are on or not. 0 means no weld and is no error. Result: 1 when refused.
enum Weld_Throat_Of : int { Throat_Of_Weld = 0, Throat_Of_Plug_Weld = 1, Throat_Of_T_Stub_Web_Weld = 2 };
int Refuse_Negative_Throat(int of, double a, FILE* stream, int messages, const char* line_text = "",
                           const char* box_text = "");

// l_eff in mm; its line when a stream is given.
double Compute_Weld_Effective_Length(const Weld& weld, FILE* stream);

// 1 when a fillet weld is too short to carry load (l_eff below 30 mm or 6a); report lines only,
// marked as a warning, or as not ok when the weld is loaded.
int Check_Weld_Effective_Length(int type, int full_penetration, double a, double l_eff, FILE* stream, const char* text,
                                int verbose, int loaded = 0);

// Loads given (Weld_Given_Form) in a form from which the form shown does not follow
// (Weld_Form_Follows): forces or stresses on the throat under the section forces or a slot or plug
// weld, a resultant under the directional method, several forms side by side; untaken in the table
// of loads by Weld_Left_Out_Form. None of the form shown is derived from them: the verification
// leaves the result open, and the input check's line names each with its value, so that a load
// given is never verified as 0.
bool Weld_Loads_In_Another_Form(const Weld_Connection& connection);
// Those loads, each with its value in the report's unit ("F╬\w,Ed╬r = 75.00 kN/m, ..."): the input
// check's line of loads in another form, and the reason the welded tab gives for its open result.
std::string Weld_Loads_Given_Text(const Weld_Connection& connection);

// 1 when a loaded fillet weld is too short to carry load (EN 1993-1-8 4.5.1(2)): it is not
// verified. 0 with the detailing rules switched off.
int Is_Weld_Ineffective_Under_Load(const Weld_Connection& connection);

// The smallest plate thickness for welding in the code edition (hollow sections apart).
double Weld_Min_Plate_Thickness(int hollow_section, int edition);
