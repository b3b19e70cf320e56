// The four connection forms of the main window's tabs, the coded fields of their records that the
// forms edit through Page_Edit_Flags, and the post-edit clamps of their own fields.
//
// A record keeps its own units while it is edited (N, N·m, mm², N/m): a field shows its value in the
// unit of the form (kN, kNm, cm², kN/m or kN over the effective weld length) and writes what the user
// types back in the record's unit (Value_Row::scale). What Page_Edit_Flags holds instead of the
// record's coded fields (bits of the option and flag words, list rows, counts as floats) is shown from
// a record by Show_..._Choices, when its page is prepared and after every load, and written back by
// Apply_..._Choices after every edit of the page and after every load, so that the checks, the report
// and the input-file writer always find the record as the page shows it.
//
// A form never changes its record while it draws it: the widgets bind to the record's fields and
// write only what the user enters; what a choice rules out is cleared, and given back, when the user
// switches the choice (pages/choice_memory.h). So a position opened and saved without an edit keeps
// every value, and the window computes what the batch road computes from the same file.
//
// A form takes (record, view area, x, &y, row pitch, sub-row pitch, width, editable): x is its left
// edge, y the baseline of its first row on entry and the baseline below it on return, width its right
// limit as an x coordinate of the area (separators and sketch boxes end at width - 10); editable 0
// makes every widget read-only and leaves the utilisation display out.
#pragma once

#include "checks/bolt_connection.h"
#include "checks/tstub_compression.h"
#include "checks/tstub_tension.h"
#include "checks/weld_record.h"

// The options of a pin that only its file sets: checks left out and the bolt rules. The form has no
// fields for them; they are kept through the page and shown on it, so that the window computes what
// the file asks, as the batch road does (a bolt has none; the pin chosen again has them back,
// pages/choice_memory.cpp).
inline constexpr int Pin_File_Options =
    Bolt_Option_No_Pin_Shear | Bolt_Option_No_Pin_Bearing | Bolt_Option_No_Pin_Bending | Bolt_Option_Pin_As_Bolt;

// Bolted connection: tension category 4/5 ↔ list row 1/2, the option word's bits 3, 4, 6, 11 and 16
// (16 for pins only) ↔ Page_Edit_Flags, L_j cleared when "langer Anschluss" is unticked, the pin
// geometry option, the bolts per row of the angle; then the fastener (Show_Fastener_Choices). Apply
// rebuilds the option word from those five bits alone. The design forces (N) show in kN, A_net (mm²)
// in cm².
void Show_Bolt_Choices(Bolt_Connection* connection);
void Apply_Bolt_Choices(Bolt_Connection* connection);
// Post-edit clamp of the anchor fixity α_M: held within 1 to 2.
void Clamp_Bolt_Fixity(int value, double* edited);
void Draw_Bolt_Connection_Form(Bolt_Connection* connection, int area, int x, int* y, int row_pitch, int sub_pitch,
                               int width, int editable);

// Welded connection: the flag word's bits 3 and 5 ↔ Page_Edit_Flags, and the weld length that the
// line forces are shown over. Apply rebuilds the flag word from those two bits, keeps the totals of
// the line forces where that length changed since they were shown (the force per metre follows the
// new length) and brings the weld's derived fields up to date. Plate forces (N) show in kN, moments
// (N·m) in kNm.
void Show_Weld_Choices(const Weld_Connection* connection);
void Apply_Weld_Choices(Weld_Connection* connection);
// For drawing: a copy of the record with the page's choices taken in as Apply_Weld_Choices takes
// them, the editing variables only read. The length that the line forces were shown over stays the
// page's until its own update, so the update after an edit still finds a changed geometry.
Weld_Connection Weld_As_Page_Shows(const Weld_Connection& connection);
// The weld length in mm over which the line forces are given as totals; 0 when they are per metre.
double Weld_Force_Length(const Weld_Connection& connection);
// The scale of a line-force field: from N/m to kN in total over the effective weld length (fillet
// and butt welds longer than 0.1 mm), or to kN/m (all others).
double Weld_Line_Force_Scale(const Weld_Connection& connection);
void Draw_Weld_Connection_Form(Weld_Connection* connection, int area, int x, int* y, int row_pitch, int sub_pitch,
                               int width, int editable);

// T-stub in tension: the row count and the bolts per row ↔ Page_Edit_Flags, and the fastener. The row
// forces (N) show in kN.
void Show_T_Stub_Tension_Choices(T_Stub_Tension* tstub);
void Apply_T_Stub_Tension_Choices(T_Stub_Tension* tstub);
// Post-edit clamp of the row count: held within 1 to 20.
void Clamp_Bolt_Row_Count(int value, double* edited);
void Draw_T_Stub_Tension_Form(T_Stub_Tension* tstub, int area, int x, int* y, int row_pitch, int sub_pitch, int width,
                              int editable);
// Five lines on the four-bolt extension of the T-stub model in the normal font and the colour.
void Draw_T_Stub_Four_Bolt_Note(int area, int x, int* y, int row_pitch, int colour);

// T-stub in compression: no coded fields; F_c,Ed (N) shows in kN.
// Post-edit clamp of the joint coefficient β_j: a value below 0.01 becomes 2/3.
void Clamp_Joint_Coefficient(int value, double* edited);
void Draw_T_Stub_Compression_Form(T_Stub_Compression* tstub, int area, int x, int* y, int row_pitch, int sub_pitch,
                                  int width, int editable);
