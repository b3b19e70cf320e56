// What the four connection forms share beyond the input parts' row pieces (pages/input_part_rows.h):
// the two columns with the grey separator, and the editability that a widget inherits from the part
// drawn before it.
#pragma once

#include <string>

// Offset of the right column from the form's left edge, and of the grey separator between them.
inline constexpr int Right_Column = 492;
inline constexpr int Column_Separator = 472;

// A line in grey 130: the separators of the columns and blocks.
void Add_Grey_Line(int area, int x1, int y1, int x2, int y2);

// The painter box of a form's sketch over x1..y2 with the form's record as its data. Result: the
// height the sketch takes in it, measured now, before it is ever painted, so that the rows below
// it are placed alike on the page's first and every later build.
int Add_Form_Sketch(int area, int x1, int y1, int x2, int y2, void* record,
                    void (*painter)(int x1, int y1, int x2, int y2, void* data));

// Why a row stands greyed in its place where a switch of the general tab or the code edition leaves
// it without use, said beside it: the verification switched off (the short text where the column
// leaves no room for the tab's name), the uniform steel grade, an edition's own row.
inline constexpr const char* Greyed_Without_Verification = "nur mit Nachweis (erstes Registerblatt)";
inline constexpr const char* Greyed_Without_Verification_Short = "nur mit Nachweis";
inline constexpr const char* Greyed_Uniform_Steel = "Stahlsorte einheitlich (erstes Registerblatt)";
inline constexpr const char* Greyed_Edition_2010_Only = "nur EC 3 - Ausgabe 2010";
inline constexpr const char* Greyed_Edition_2025_Only = "nur EC 3 - Ausgabe 2025";

// The value of the pool slot taken last (the trailing slot of the part drawn last): a widget that
// follows inherits that part's editability.
int Current_Slot_Value();
// The slot itself, as the enabled flag of a widget that inherits it (null while the pool is empty).
const int* Current_Slot();

// The thickness row of a packing, grout or backing plate beside its check box in the right column,
// on the box's row y: "mit", t with the subscript "p" and the field at the plate part's value column
// V (Set_Plate_Input_Style), in a new group of its own, editable while the box is ticked. Unticked,
// the row stays greyed in its place, so that the keys typed ahead across the box reach the fields
// they were typed for.
void Add_Packing_Thickness_Row(int area, int x, int y, int V, double* t, int editable, bool ticked);

// Why U_max is not determinable where a verification that carries load was left out: "offen: " and
// the names the verdict gives them (Bolt_Open_Text, Weld_Open_Text; their report escapes dropped, a
// subscript written on the line as the field notes name a value, "Fv,Ed,ser"), in red from x at
// baseline y, broken at blanks into lines of at most `width` px, row_pitch apart. Result: the px the
// lines take, 0 for an empty text.
int Add_Open_Reason(int area, int x, int y, int width, int row_pitch, const std::string& open);
// Why U_max is not determinable where a check met a resistance of 0 (T_Stub_Tension_Zero_Resistance_Text,
// T_Stub_Compression_Zero_Resistance_Text: "F╬\\T,Rd╬r = 0 (f╬\\y╬r = 0.0 N/mm²)") with ": Nachweis wird
// nicht geführt" after it, drawn as Add_Open_Reason draws its names. Result: the px the lines take, 0
// for an empty text.
int Add_Zero_Resistance_Reason(int area, int x, int y, int width, int row_pitch, const std::string& zero);
