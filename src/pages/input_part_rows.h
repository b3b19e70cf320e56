// The small drawing steps that every input part repeats: taking a pool slot, the colours of an
// editable or read-only group, texts in the palette's fonts and one value row (label, symbol,
// subscript, float field, unit).
#pragma once

#include <initializer_list>
#include <span>

#include "gui/view_area_item.h"
#include "text/cp437.h"

// Takes the next pool slot holding Active when the flag is nonzero, else Inactive.
int* Take_Part_Slot(int flag);

// Label and unit colours of a group: the caller's colour and grey 160 when editable, both grey 192
// when read-only.
struct Part_Colours {
    int label;
    int unit;
};
Part_Colours Part_Colours_For(int editable, int colour);

// A text in the normal, subscript (2 px below the baseline) or heading font; alignment 1 ends it at x.
void Add_Part_Text(int area, int x, int y, const char* text, int colour, int alignment = 0);
void Add_Part_Subscript(int area, int x, int y, const char* text, int colour);
void Add_Part_Note(int area, int x, int y, const char* text, int colour);   // subscript font on y itself
void Add_Part_Heading(int area, int x, int y, const char* text, int colour);
// A formula on one baseline: its pieces alternate between the font and indices in the subscript font
// 2 px lower, starting with the font, each where the one before ends as measured ("(l", "eff",
// " = l", "w", ")"). Result: the x where it ends.
int Add_Formula(int area, int x, int y, std::initializer_list<const char*> pieces, int font, int colour);
// The number of pixels a row with `notes` lines of small notes below it (12 px apart, the first 12 px
// under its baseline) takes: the row pitch, or more where the notes reach the next row.
int Noted_Row_Pitch(int row_pitch, int notes);

// What an input field takes (Field_Quantity): the largest value an engineer enters for a basic
// connection, what a negative value becomes and, for a field whose change callback holds it in a
// range, that range as its correction says it. The view area refuses a value above the bound and says
// every correction at the field (Float_Field_Limit).
inline const Field_Quantity Force_Input{1e6, Negative_Input::Absolute, "Kraft als Betrag übernommen"_cp};   // kN
inline const Field_Quantity Load_Input{1e6, Negative_Input::Accepted};       // kN, signed: its direction
inline const Field_Quantity Moment_Input{1e6, Negative_Input::Accepted};     // kNm, signed
// kNm: a moment whose sense means nothing to the check (about the axis perpendicular to a weld).
inline const Field_Quantity Moment_Magnitude_Input{1e6, Negative_Input::Absolute, "Moment als Betrag übernommen"_cp};
inline const Field_Quantity Length_Input{10000, Negative_Input::Zero};       // mm: distances, widths, lengths
inline const Field_Quantity Thickness_Input{1000, Negative_Input::Zero};     // mm: plates, welds
// mm: a length whose 0 has a meaning of its own (no deep penetration, no free end, computed by the
// check): an option that opens the field with 0 leaves a value there, not one still wanted.
inline const Field_Quantity Optional_Length_Input{.upper = 10000, .negative = Negative_Input::Zero, .zero_allowed = true};
// mm: the throat of every weld (fillet, slot, plug, partial-penetration butt weld, the T-stub's web
// weld): a negative one is refused at its field, as the input check refuses it in the report.
inline const Field_Quantity Throat_Input{1000, Negative_Input::Zero};
inline const Field_Quantity Strength_Input{5000, Negative_Input::Zero};      // N/mm²
inline const Field_Quantity Bolt_Strength_Input{5000, Negative_Input::Absolute, "Festigkeit als Betrag übernommen"_cp};
inline const Field_Quantity Modulus_Input{1e6, Negative_Input::Zero};        // N/mm²
inline const Field_Quantity Factor_Input{10, Negative_Input::Zero};
inline const Field_Quantity Partial_Factor_Input{10, Negative_Input::Refused};   // divides: above 0
inline const Field_Quantity Area_Input{10000, Negative_Input::Zero};         // cm²
inline const Field_Quantity Percent_Input{100, Negative_Input::Zero};

// The factors from a record's unit to the unit a field shows it in: the records hold forces in N,
// moments in N·m (not N·mm) and areas in mm², the forms show kN, kNm and cm².
inline constexpr double Shown_In_kN = 1e-3;     // N to kN, and N·m to kNm
inline constexpr double Shown_In_cm2 = 1e-2;    // mm² to cm²

// One value row at baseline y, every position an offset from x; a null text or a negative position
// leaves its piece out. The field takes the label colour unless a field colour (not negative) is given.
// The subscript stands at subscript_x, or right after the symbol where the symbol is wider; the unit
// at unit_x, or after the field where a long value widens it. The field's notes name it by symbol and
// subscript, or by `name` where that is given. The field shows the record's value times `scale`, in
// the row's unit, and writes a typed value back divided by it; a row whose value stands for nothing
// (`blank`: a greyed row of a form that no load gives) shows blanks in its place.
struct Value_Row {
    const char* label;
    int label_x;
    const char* symbol;
    int symbol_x;
    const char* subscript;
    int subscript_x;
    int field_x;
    const char* format;
    const char* unit;
    int unit_x;
    Field_Quantity quantity;
    const char* name = nullptr;
    double scale = 1.0;
    bool blank = false;
};
void Add_Value_Row(int area, int x, int y, const Value_Row& row, double* value, View_Item_Change_Callback clamp,
                   const int* enabled, Part_Colours colours, int field_colour = -1);

// The rule of a text field whose text the input file stores with '~' for each blank (Encode_Blanks):
// a typed '~' would come back as a blank after saving, so the field leaves it out and says why, in
// the name of `name`; the field's maximum length is said once it is reached.
Text_Field_Rule Stored_Word_Rule(const char* name);
// Why a stored text cannot hold a '~'.
inline constexpr const char* Stored_Blank_Reason = "steht in der Datei für ein Leerzeichen"_cp;

// One list-selection slot of a part instance: the list position, whether it was taken from a
// record, the record it serves, and the position the list showed when the page was built (a list
// position other than that is the user's choice, written to the record when the edit ends).
struct Selection_Slot {
    int position = 0;
    int taken = 0;
    void* owner = nullptr;
    int shown = -1;
};
// The instance's slot of the cache, taken afresh from the record's stored position when it is free
// or served another record; null beyond the cache. A cache not ready is cleared first.
Selection_Slot* Take_Selection_Slot(std::span<Selection_Slot> cache, bool& ready, int instance, void* owner,
                                    int stored_position);
// Each position the user chose in a cache's lists since they were shown, with the record its slot
// serves; the slot then counts as shown. Nothing for a cache not ready.
void Apply_Chosen_Positions(std::span<Selection_Slot> cache, bool ready, void (*apply)(void* owner, int position));
// The list position of a part beyond its cache, held in a pool slot of its own for the page's life.
int* Hold_Overflow_Position(int position);
