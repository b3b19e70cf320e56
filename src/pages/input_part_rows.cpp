/*
 * Holds the shared drawing steps of the input parts. Each group takes a pool slot whose value is a
 * palette flag. Texts are laid out in the palette's fonts, and value rows place their pieces by
 * measured widths so that a wide symbol or value pushes later pieces right. Selection slots cache
 * list positions per part instance. Take_Selection_Slot fills a slot from the record, the list
 * edits it, and Apply_Chosen_Positions writes the changed positions back once each.
 */
#include "pages/input_part_rows.h"

#include <algorithm>
#include <cfloat>
#include <string>

#include "gui/text_width.h"
#include "gui/view_area_items.h"
#include "platform/host/host_editors.h"
#include "sketches/screen_palette.h"

int* Take_Part_Slot(int flag) {
    // A nonzero flag stores Screen_Palette.Active in the new slot, and zero stores Inactive.
    return Take_Field_Activity_Slot(flag ? Screen_Palette.Active : Screen_Palette.Inactive);
}

Part_Colours Part_Colours_For(int editable, int colour) {
    if (editable) return {colour, Screen_Palette.Grey_160};
    return {Screen_Palette.Grey_192, Screen_Palette.Grey_192};
}

void Add_Part_Text(int area, int x, int y, const char* text, int colour, int alignment) {
    Add_Text_to_View_Area(area, x, y, text, Screen_Palette.Font_Normal, colour, alignment);
}

void Add_Part_Subscript(int area, int x, int y, const char* text, int colour) {
    // A subscript sits 2 px below the baseline, while a note uses the same small font on y itself.
    Add_Text_to_View_Area(area, x, y + 2, text, Screen_Palette.Font_Subscript, colour, 0);
}

void Add_Part_Note(int area, int x, int y, const char* text, int colour) {
    Add_Text_to_View_Area(area, x, y, text, Screen_Palette.Font_Subscript, colour, 0);
}

void Add_Part_Heading(int area, int x, int y, const char* text, int colour) {
    Add_Text_to_View_Area(area, x, y, text, Screen_Palette.Font_Heading, colour, 0);
}

int Add_Formula(int area, int x, int y, std::initializer_list<const char*> pieces, int font, int colour) {
    bool index = false;
    for (const char* piece : pieces) {
        const int piece_font = index ? Screen_Palette.Font_Subscript : font;
        Add_Text_to_View_Area(area, x, index ? y + 2 : y, piece, piece_font, colour, 0);
        // Each piece advances x by its width in its own font, so the next piece starts where it
        // ends. For ("(l", "eff", " = l", "w", ")"), "eff" and "w" are the lowered indices.
        x += Get_Text_Width_In_Font(piece, piece_font);
        index = !index;
    }
    return x;
}

// A null name becomes an empty name rather than a null pointer.
Text_Field_Rule Stored_Word_Rule(const char* name) { return {name ? name : "", "~", Stored_Blank_Reason}; }

int Noted_Row_Pitch(int row_pitch, int notes) {
    // A note's cell reaches 1 px below its baseline, the next row's label 10 px above its own.
    constexpr int Note_Step = 12, Label_Ascent = 10, Gap = 2;
    // With notes = 2: 2·12 + 1 + 10 + 2 = 37, which beats a pitch of 22. With notes = 0 the notes
    // need 13, so 22 stays.
    return std::max(row_pitch, notes * Note_Step + 1 + Label_Ascent + Gap);
}

namespace {

// The field's name in its notes: symbol and subscript without blanks ("Ft,Ed", "γM2").
std::string Field_Name(const Value_Row& row) {
    // An explicit name wins. Otherwise symbol "t" with subscript "p" gives "tp", and any blanks
    // are erased.
    if (row.name) return row.name;
    std::string name = std::string(row.symbol ? row.symbol : "") + (row.subscript ? row.subscript : "");
    std::erase(name, ' ');
    return name;
}

}  // namespace

void Add_Value_Row(int area, int x, int y, const Value_Row& row, double* value, View_Item_Change_Callback clamp,
                   const int* enabled, Part_Colours colours, int field_colour) {
    const Screen_Palette_Record& S = Screen_Palette;
    if (row.label && row.label_x >= 0) Add_Part_Text(area, x + row.label_x, y, row.label, colours.label);
    int symbol_end = 0;
    if (row.symbol && row.symbol_x >= 0) {
        Add_Part_Text(area, x + row.symbol_x, y, row.symbol, colours.label);
        // symbol_end is an offset from x, comparable with subscript_x, so a wide symbol pushes its
        // subscript right.
        symbol_end = row.symbol_x + Get_Text_Width_In_Font(row.symbol, S.Font_Normal);
    }
    if (row.subscript && row.subscript_x >= 0)
        Add_Part_Subscript(area, x + std::max(row.subscript_x, symbol_end), y, row.subscript, colours.label);
    int field_end = 0;
    if (value && row.field_x >= 0) {
        Add_Scaled_Float_Field_to_View_Area(area, x + row.field_x, y, value, row.scale, row.format, S.Font_Normal,
                                            field_colour >= 0 ? field_colour : colours.label, enabled);
        // These calls take only the area, so they come right after the field is added and before
        // any further item.
        if (clamp) Set_View_Item_Change_Callback(area, clamp);
        Set_Float_Field_Limit(area, {Field_Name(row), row.unit ? row.unit : "", row.quantity});
        // Blanks as wide as the value the format writes, below any bound.
        if (row.blank) Set_Float_Field_Low_Text(area, std::string(Format_Float_Text(row.format, 0.0).size(), ' ').c_str(), DBL_MAX);
        // The field's right edge plus a 4 px gap, as an offset from x, so a widened value pushes
        // the unit right.
        field_end = Last_Float_Field_Right(area) - x + 4;
    }
    if (row.unit && row.unit_x >= 0) Add_Part_Text(area, x + std::max(row.unit_x, field_end), y, row.unit, colours.unit);
}

Selection_Slot* Take_Selection_Slot(std::span<Selection_Slot> cache, bool& ready, int instance, void* owner,
                                    int stored_position) {
    if (!ready) {
        for (Selection_Slot& s : cache) s = Selection_Slot{};
        ready = true;
    }
    // An instance past the cache gets null. The caller then handles the part without a cached
    // slot.
    if (instance < 0 || static_cast<std::size_t>(instance) >= cache.size()) return nullptr;
    Selection_Slot& s = cache[static_cast<std::size_t>(instance)];
    if (!s.taken || s.owner != owner) {
        s.position = stored_position;
        s.taken = 1;
        s.owner = owner;
        // Setting shown to -1 makes the stored position count as unshown, so the next apply writes
        // it back once unless it is -1.
        s.shown = -1;
    }
    return &s;
}

void Apply_Chosen_Positions(std::span<Selection_Slot> cache, bool ready, void (*apply)(void* owner, int position)) {
    if (!ready || !apply) return;
    for (Selection_Slot& s : cache) {
        // Slots that are untaken, ownerless or unchanged since shown are skipped. Setting shown
        // afterwards keeps a choice from being applied twice.
        if (!s.taken || !s.owner || s.position == s.shown) continue;
        apply(s.owner, s.position);
        s.shown = s.position;
    }
}

int* Hold_Overflow_Position(int position) { return Take_Field_Activity_Slot(position); }
