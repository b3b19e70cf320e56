// The welded connection (EN 1993-1-8 section 4): one weld with its geometry and filler metal, the
// two plates it joins, the loads in one of three forms, and the results of its verification; with
// the filler-metal table and the record operations (init, defaults, copy, compare, file block).
//
// Units of the stored values: lengths mm, forces N, moments N·m (not N·mm), forces per unit weld
// length N/m, stresses N/mm², angles in degrees.
#pragma once

#include <array>
#include <cstdio>
#include <span>
#include <string_view>

#include "checks/check_context.h"
#include "common/read_notices.h"
#include "frame/plate.h"

struct Text_Cursor;

// Kind of weld. Fillet and butt welds join plate 2 to plate 1; slot and plug welds hold plate 1.
enum Weld_Type : int { Weld_Fillet = 0, Weld_Slot = 1, Weld_Butt = 2, Weld_Plug = 3 };

// Welds on both sides of the connected plate, or on one side (left or right).
enum Weld_Side : int { Weld_Two_Sided = 0, Weld_One_Sided_Left = 1, Weld_One_Sided_Right = 2 };

// How the loads are given: section forces of the connected plate, forces per unit length on the
// throat plane (the resultant for the simplified method), or stresses on the throat.
enum Weld_Force_Mode : int { Weld_Section_Forces = 0, Weld_Line_Forces = 1, Weld_Stresses = 2 };

// The forms in which a weld's loads are given: the section forces of the connected plate (N, M∥,
// M⊥, V∥, V⊥; of a slot or plug weld its two shear forces), the forces per unit length on the
// throat (the directional method's three, F(σ⊥), F(τ⊥), F(τ∥), or the simplified method's resultant
// F_w,Ed) and the stresses on the throat (σ⊥, τ⊥, τ∥, or the resultant σ_w,Ed). The record keeps its
// load in the form given; a switch of the weld kind, the method or the force mode changes the form
// shown and checked, which the check derives from the form given (checks/weld_forces.h), never the
// load given.
enum Weld_Load_Form : int {
    Weld_Form_Unknown = 0,      // not known yet (a record just read or built): found from where the
                                // loads stand (Weld_Given_Form)
    Weld_Form_Section = 1,
    Weld_Form_Throat_Forces = 2,
    Weld_Form_Resultant_Force = 3,
    Weld_Form_Throat_Stresses = 4,
    Weld_Form_Resultant_Stress = 5,
    Weld_Form_Several = 6,      // loads given in more than one form (a file): `given_form` and the
                                // forms of `also_given`
};
inline constexpr int Weld_Form_First = Weld_Form_Section, Weld_Form_Last = Weld_Form_Resultant_Stress;

// Bits of the flag word.
enum Weld_Flags : int {
    Weld_Flag_No_Detailing = 4,    // throat, thickness and length rules are not applied
    Weld_Flag_Directional = 8,     // directional method; clear: simplified method
    Weld_Flag_Skip_Checks = 16,    // kept from older files; the verification does not follow it
    Weld_Flag_Eccentricity = 32,   // eccentricity moment of one-sided welds (always set)
    Weld_Flag_No_Marks = 64,       // verification lines without "ok" / "nicht ok !!"
};

struct Weld {
    int type;                   // Weld_Type
    double a;                   // throat thickness; thickness of a plug weld
    double e;                   // penetration depth of a fillet weld, 0 none
    double l_w;                 // weld length, 0 not given
    double theta;               // opening angle, 90 right angle; a butt weld below 0.1 is in line
    double d;                   // slot or hole diameter
    double l;                   // slot or hole length
    int full_penetration;       // butt weld "durchgeschweißt"
    int full_length;            // fillet weld over its full length: l_eff = l_w
    int high_strength_filler;   // filler metal of high-strength plates
    int filler_index;           // row of Filler_Metal_Table
    int own_strength;           // f_u_FM given by the user
    double f_u_FM;              // tensile strength of the filler metal
};

// Results of one verification run.
struct Weld_Results {
    double sigma_1_w_Ed;   // condition 1 of the directional method, N/mm²
    double sigma_2_w_Ed;   // condition 2, N/mm²
    double f_1w_d;         // N/mm²
    double f_2w_d;         // N/mm²
    double F_w_Ed;         // N/m
    double F_w_Rd;         // N/m
    double f_vw_d;         // N/mm²
    double A_w;            // mm², plug welds
    double a_erf;          // mm, welds with packing plates
    int left_out;          // Weld_Left_Out bits
};

// What a verification run left out (`Weld_Results::left_out`), named by the verdict: a resistance of
// 0 under no load (under a load it fails the weld), the detailing rules switched off, the normal
// force and the moments of a slot or plug weld, which carries shear only, and loads given in a form
// from which the form that the kind, the method and the force mode show does not follow
// (Weld_Loads_In_Another_Form).
enum Weld_Left_Out : int {
    Weld_Left_Out_Resistance = 0x1,
    Weld_Left_Out_Detailing = 0x2,
    Weld_Left_Out_Loads = 0x4,
    Weld_Left_Out_Form = 0x8,
    Weld_Left_Out_End = 0x10,   // above the last bit (checks/verification_table.cpp holds a row for each)
};

struct Weld_Connection {
    Weld weld;
    int side;              // Weld_Side
    Plate plate1;          // plate welded to; the plate with the slot or hole
    Plate plate2;          // connected plate; t_2 is the lever arm of the eccentricity
    int packing;           // packing plate (fillet welds)
    double t_p;            // packing-plate thickness
    int flags;             // Weld_Flags
    int force_mode;        // Weld_Force_Mode
    double N_Ed;           // N
    double M_par_Ed;       // N·m, about an axis parallel to the weld
    double M_perp_Ed;      // N·m, about an axis perpendicular to the weld
    double V_par_Ed;       // N
    double V_perp_Ed;      // N
    double F_sigma_perp;   // N/m on the throat plane: F_Ed(σ⊥), F_Ed(τ⊥), F_Ed(τ∥)
    double F_tau_perp;
    double F_tau_par;
    double sigma_perp;   // N/mm² on the throat: σ⊥,Ed, τ⊥,Ed, τ∥,Ed
    double tau_perp;
    double tau_par;
    double F_w_Ed;       // N/m, resultant of the simplified method (given in mode 1)
    double sigma_w_Ed;   // N/mm², resultant stress of the simplified method (given in mode 2)
    int reserved_int;    // kept in the file, used by no computation
    double reserved_double;
    int given_form;          // Weld_Load_Form of the loads as given; not in the file, where the loads
                             // stand in their fields (Weld_Given_Form finds the form again)
    int also_given;          // bit 1 << form of each form whose loads are given beside `given_form`
                             // (a file whose fields of another form hold other values than the check
                             // derives): Weld_Given_Form is then Weld_Form_Several
    Check_Context context;   // `extra` stays 0
    double l_eff;            // effective weld length, set by the input check
    int check_error_flags;   // bit 0 error, bit 1 check error
    Weld_Results results;
    double U_max;   // largest utilisation; -1 not determinable
};

struct Filler_Metal {
    std::string_view name;
    double f_u;   // N/mm²
    double beta_w;
};

// Filler metals for high-strength steels (the filler rule of EN 1993-1-8:2024; the edition of 2005
// takes it only where it gives less than the plate's strength): designation, tensile strength f_u,FM
// and the correlation factor β_w of welds made with them.
inline constexpr std::array<Filler_Metal, 4> Filler_Metal_Table = {{
    {"G42", 500.0, 0.89},
    {"G46", 530.0, 0.85},
    {"G69", 770.0, 1.09},
    {"G89", 940.0, 1.19},
}};

// Block versions of the file: the connection block and the weld sub-block.
inline constexpr int Weld_Connection_Block_Version = 7;
inline constexpr int Weld_Block_Version = 3;

// Every field 0 except θ = 90. Result: the weld (null stays null).
Weld* Init_Weld(Weld* weld);
// The preset weld of a new position: fillet weld, a = 4 mm, l_w = 130 mm, θ = 90°, full length,
// filler G42.
void Default_Weld(Weld* weld);
// Resets the target, then copies the source when one is given. Nothing for a null target.
void Copy_Weld(const Weld* source, Weld* target);
// 1 when both are given and equal (lengths, angle and strength within 0.01), else 0.
int Compare_Weld(const Weld* a, const Weld* b);
// The weld sub-block (version 3); the reader takes versions 0 to 3, every value one token of its
// type (weld kind 0 to 3, filler row 0 to 3, switches 0 or 1). Result: 0, or 1 on a null argument, a
// failed write, a newer version or a refused field (noted in the cursor).
int Write_Weld(FILE* stream, const Weld* weld);
int Read_Weld(Text_Cursor& c, Weld* weld);

// The name of a filler row; empty for another index.
const char* Get_Filler_Metal_Name(int index);
// The own value when own_strength is set or the index is outside the table, else the table value.
double Get_Filler_Metal_Strength(int own_strength, int index, double own_value);
// β_w of a filler metal: the table row's value, or for an own strength the row whose strength it
// does not exceed (above 770 N/mm² 1.19).
double Get_Filler_Metal_Beta_W(int own_strength, int index, double f_u_FM);

// Input fields, context and l_eff cleared, plates by Init_Plate, θ 90; the results stay.
void Init_Weld_Connection(Weld_Connection* connection);
// A new position's welded connection: the preset weld, welds on both sides, the directional method,
// section forces, plate 1 10 mm and plate 2 16 mm thick, no loads.
void Default_Weld_Connection(Weld_Connection* connection);
// Copies the input fields; context and l_eff start cleared, the target keeps its own results. A null
// source resets the target's input fields; nothing for a null target.
void Copy_Weld_Connection(const Weld_Connection* source, Weld_Connection* target);

// The connection block (version 7). The reader is handed a record just reset by
// Init_Weld_Connection and takes block versions 0 to 7, every value one token of its type and every
// code in its table (the flag bits, the force mode, the weld side). The line forces of a two-sided
// weld in force mode 1 in a block up to version 4 are doubled, and the stresses derived from them
// with them, with a notice added to notices when given (the caller shows it on the window road).
// Result: 0, or 1 on failure; the fields read before a refused field stay. The loads are written as
// given: beside the form shown, the fields of the forms derived from it; beside another form shown,
// which the form given does not follow from or whose fields hold what the check derived, the form
// given alone, the other forms' fields written as 0; loads in several forms as they stand. The
// reader finds the form given from the loads as a whole (Pin_Weld_Given_Forms).
int Write_Weld_Connection(FILE* stream, const Weld_Connection* connection);
int Read_Weld_Connection(Text_Cursor& c, Weld_Connection* connection, Read_Notices* notices = nullptr);

// The fields of a load form, in the order of the table of loads.
std::span<double Weld_Connection::* const> Weld_Form_Fields(int form);
// The form of the loads that the record's choices show and check: the section forces for a slot or
// plug weld and under the force mode 0; the forces on the throat under mode 1 and the stresses under
// mode 2, three of them with the directional method, the resultant with the simplified one.
int Weld_Shown_Form(const Weld_Connection& connection);
// Whether a field of the form holds a load (above Load_Zero in magnitude).
bool Weld_Form_Loaded(const Weld_Connection& connection, int form);
// The form the loads were given in: `given_form` once found (Pin_Weld_Given_Forms, from the loads
// as a whole), or Weld_Form_Several where `also_given` names forms given beside it. Before, a guess
// from where they stand: the form shown when it holds a load; else, of the forms that hold one, the
// form of the other method in the same mode (shown before the method was switched), the section
// forces, then the other mode's forms; with the section forces shown and more than one other form
// loaded, Weld_Form_Several; without any load, the form shown.
int Weld_Given_Form(const Weld_Connection& connection);
// Every form in the order in which a record's loads are looked for: the form shown, then the others
// nearest first (as above).
std::array<int, 5> Weld_Source_Order(const Weld_Connection& connection);
// Whether the loads of the form count as given: the form given or one of `also_given`; before they
// are found, one of several loaded forms.
bool Weld_Form_Given(const Weld_Connection& connection, int form);
// Whether the record's given forms were found (Pin_Weld_Given_Forms).
inline bool Weld_Given_Forms_Known(const Weld_Connection& connection) {
    return connection.given_form >= Weld_Form_First && connection.given_form <= Weld_Form_Last;
}
// Whether the record's loads were found given in several forms that no single form's derivation
// reproduces: the record keeps every load field as read (no check clears or derives one), so that a
// save writes the file's loads as they stand and each check finds the same forms in them again.
inline bool Weld_Loads_In_Several_Forms(const Weld_Connection& connection) {
    return Weld_Given_Forms_Known(connection) && connection.also_given != 0;
}
// Sets the fields of every form not given to 0.
void Clear_Weld_Forms_Not_Given(Weld_Connection& connection);

// Shared by the weld checks.
inline bool Is_Slot_Or_Plug(int type) { return type == Weld_Slot || type == Weld_Plug; }
inline bool Is_Full_Penetration_Butt(const Weld& w) { return w.type == Weld_Butt && w.full_penetration; }
// The rules of the German National Annex (NA-DE) apply.
bool Is_Weld_NA_DE();
