// The fastener part: the input of one fastener of a bolted connection or a T-stub (EN 1993-1-8
// section 3) with its kind, size, strength class or material, own dimensions and strengths, width
// across flats and preload, fitted and slip-resistant bolts, the hole and its slots, countersinking,
// tapped holes and the anchor data; and the conversion between stored and editing units.
//
// Which rows appear follows the fastener's own state, the code edition and the caller's options.
// Drawing never changes the record: what a choice rules out is cleared when the user makes the
// choice (pages/choice_memory.h), and a size chosen in the list is written to the record when the
// edit ends (Apply_Fastener_List_Choices). Lengths in mm, stresses in N/mm², areas in mm² and the
// preload F_p,C in N; the fields show the areas in cm² and F_p,C in kN.
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "annex/annex_record.h"
#include "frame/code_edition.h"
#include "frame/field_clamps.h"
#include "gui/text_width.h"
#include "gui/view_area_items.h"
#include "pages/form_rows.h"
#include "pages/input_part_rows.h"
#include "pages/input_parts.h"
#include "sketches/screen_palette.h"
#include "text/cp437.h"

namespace {

constexpr int Kind_Rows = 5;
constexpr int Kind_Rows_2010 = 4;   // no anchor bolts
constexpr int Class_Rows_Without_Stainless = 7;
// From a note's baseline to the baseline of a row below it: the note's cell reaches 1 px below its
// baseline, the row's label 10 px above its own, 2 px apart.
constexpr int Below_Note = 13;

// A list of the part: its entries and the texts they point to.
template <std::size_t N, std::size_t W>
struct Part_List {
    std::array<char[W], N> texts{};
    std::array<Choice_List_Entry, N> rows{};
    void Set(std::size_t k, const char* text, int colour) {
        // A text longer than the entry is cut to it.
        const std::string_view t = text ? text : "";
        texts[k][t.copy(texts[k], W - 1)] = '\0';
        rows[k] = {colour, texts[k]};
    }
};

struct Fastener_Part_State {
    std::array<Selection_Slot, Fastener_Cache_Slots> cache{};
    bool cache_ready = false;
    int instance = 0;
    Part_List<Kind_Rows, 20> kinds;
    Part_List<Bolt_Size_Count, 8> sizes;
    Part_List<Bolt_Class_Count, 8> classes;
    Part_List<3, 12> rivet_materials;
    Part_List<3, 24> pin_materials;
    Part_List<4, 20> anchor_materials;
};
Fastener_Part_State F_State;

bool Has_German_Rules() { return NAD_Has_German_EC3_Rules(); }

int Class_Colour(const Fastener& f, int options, int k) {
    const int black = Screen_Palette.Black, grey = Screen_Palette.Grey_130;
    const bool preloadable = k == Bolt_Class_8_8 || k == Bolt_Class_10_9;
    if (options & Fastener_Input_Preloaded) return preloadable ? black : grey;
    if (f.type == Fastener_Anchor_Bolt) return k <= Bolt_Class_8_8 ? black : grey;
    if (f.type == Fastener_Injection_Bolt) return preloadable ? black : grey;
    if (Is_Stainless_Bolt_Class(k)) return Screen_Palette.Brown_2;
    const bool german_exception = k == Bolt_Class_4_8 || k == Bolt_Class_5_8 || k == Bolt_Class_6_8;
    return german_exception && Has_German_Rules() ? grey : black;
}

void Build_Lists(const Fastener& f, int editable, int options) {
    const int read_only = Screen_Palette.Grey_192;
    const int black = editable ? Screen_Palette.Black : read_only;
    constexpr const char* kind_names[Kind_Rows] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen", "Ankerschraube"};
    for (std::size_t k = 0; k < Kind_Rows; ++k) F_State.kinds.Set(k, kind_names[k], black);
    for (int p = 0; p < Bolt_Size_Count; ++p) {
        const int size = Map_Bolt_List_To_Size(p);
        const bool odd_size = size == Bolt_Size_M14 || size == 13 || size == 7;   // M14, M18, M22
        F_State.sizes.Set(static_cast<std::size_t>(p), Get_Bolt_Size_Name(size),
                          !editable ? read_only : odd_size ? Screen_Palette.Grey_130 : Screen_Palette.Black);
    }
    for (int k = 0; k < Bolt_Class_Count; ++k)
        F_State.classes.Set(static_cast<std::size_t>(k), Get_Bolt_Class_Name(k),
                            editable ? Class_Colour(f, options, k) : read_only);
    for (int k = 0; k < 2; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        F_State.rivet_materials.Set(i, Get_Rivet_Steel_Name(k), black);
        F_State.pin_materials.Set(i, Get_Pin_Material_Name(k), black);
        F_State.anchor_materials.Set(i, Get_Anchor_Rebar_Name(k), black);
    }
    F_State.rivet_materials.Set(2, "Stahlsorte", black);
    F_State.pin_materials.Set(2, "Stahlsorte", black);
    F_State.anchor_materials.Set(2, "Stahlsorte", black);
    F_State.anchor_materials.Set(3, "Schraubenfestigkeit", black);
}

// The drawing context of one call.
struct Fastener_Draw {
    Fastener& f;
    int area;
    int x;
    int* y;
    int row_pitch;
    int sub_pitch;
    int editable;
    int options;
    Part_Colours colours;
    int font;
    int note_colour;         // blue notes on an editable part
    const int* first_slot;   // the part's first slot: heading, kind and material lists

    void Text(int dx, int dy, const char* text) const { Add_Part_Text(area, x + dx, *y + dy, text, colours.label); }
    void Note(int dx, int dy, const char* text, int colour) const { Add_Part_Note(area, x + dx, *y + dy, text, colour); }
    void Row(const Value_Row& row, double* value, View_Item_Change_Callback clamp, const int* enabled) const {
        Add_Value_Row(area, x, *y, row, value, clamp, enabled, colours);
    }
    void Check_Box(int dx, const char* label, int* bound, const int* enabled) const {
        Add_Check_Box_to_View_Area(area, x + dx, *y, label, font, colours.label, bound, enabled);
    }
    void Radio(int dx, int dy, const char* label, int own, int* bound, const int* enabled) const {
        Add_Radio_Button_to_View_Area(area, x + dx, *y + dy, label, font, colours.label, own, bound, enabled);
    }
    template <std::size_t N, std::size_t W>
    void List(int dx, const Part_List<N, W>& list, int width, int count, int* selected, const int* enabled) const {
        Add_Choice_List_to_View_Area(area, x + dx, *y, list.rows.data(), font, width, count, selected, enabled);
    }
    // The same part greyed: rows kept in their places for a choice or a kind of fastener that does
    // not use them, so that the rows after them stay where they are while a person types ahead.
    Fastener_Draw Greyed() const {
        Fastener_Draw g = *this;
        g.editable = 0;
        g.colours = Part_Colours_For(0, Screen_Palette.Black);
        g.note_colour = Screen_Palette.Grey_192;
        return g;
    }
    // This part where the condition holds, else the part greyed.
    Fastener_Draw Where(bool condition) const { return condition ? *this : Greyed(); }
    // The fastener's own steel, editable as the flag says.
    void Material_Part(int flag) const {
        Draw_Plate_Material_Input(&f.material, area, x + 135, y, row_pitch, sub_pitch, 0, flag, Screen_Palette.Black, 0);
    }
};

// Rivets and pins: material and hole rows; the part ends after them.
// The material list of a rivet or pin, the note on the table materials and, for "Stahlsorte", the
// material part; returns the slot of the hole rows that follow. The table materials hold the German
// annex's strengths: under another annex the note says what they become (other_note).
template <std::size_t N, std::size_t W>
const int* Draw_Material_Choice(const Fastener_Draw& D, const char* label, const Part_List<N, W>& list, int width,
                                int note_x, const char* other_note) {
    Fastener& f = D.f;
    D.Text(0, 0, label);
    D.List(135, list, width, static_cast<int>(N), &f.material_index, D.first_slot);
    if (f.material_index < Fastener_Material_Steel_Grade) D.Text(note_x, 0, Has_German_Rules() ? "s. NA-DE" : other_note);
    *D.y += D.row_pitch;
    if (f.material_index == Fastener_Material_Steel_Grade) D.Material_Part(*Take_Part_Slot(D.editable));
    return Take_Part_Slot(D.editable);
}

void Draw_Rivet(const Fastener_Draw& D) {
    Fastener& f = D.f;
    const int* slot = Draw_Material_Choice(D, "Nietwerkstoff", F_State.rivet_materials, 7, 225, "nur NA-DE");
    D.Row({"Nietlochdurchmesser", 0, "d", 155, "0", 163, 215, "%6.1f", "mm", 280, Length_Input}, &f.d_0, Clamp_Not_Negative, slot);
    *D.y += D.row_pitch;
    // Countersunk rivets are a rule of the edition 2025; under 2010 the row keeps its place, greyed,
    // and so does the countersink depth of a plain rivet.
    const bool edition_2025 = Current_Code_Edition == Code_Edition_2025;
    const Fastener_Draw C = D.Where(edition_2025);
    C.Check_Box(20, "Senkniet", &f.countersunk, edition_2025 ? slot : Take_Part_Slot(0));
    const bool sunk = edition_2025 && f.countersunk;
    C.Where(sunk).Row({nullptr, -1, "t", 155, "k,s", 161, 215, "%5.1f", "mm", 270, Thickness_Input}, &f.t_ks, Clamp_Not_Negative,
                      Take_Part_Slot(D.editable && sunk));
    if (edition_2025) C.Note(155, 14, "Senkung der Köpfe"_cp, sunk ? Screen_Palette.Brown : Screen_Palette.Grey_192);
    else C.Note(155, 14, Greyed_Edition_2025_Only, Screen_Palette.Brown);
    *D.y += D.row_pitch;
}

void Draw_Pin(const Fastener_Draw& D) {
    Fastener& f = D.f;
    const int* slot = Draw_Material_Choice(D, "Bolzenwerkstoff", F_State.pin_materials, 22, 355, "EN-Werte");
    D.Row({"Bolzendurchmesser", 0, "d", 155, "", 163, 215, "%6.1f", "mm", 280, Length_Input}, &f.d_pin, Clamp_Not_Negative, slot);
    *D.y += D.row_pitch;
    D.Row({"Bolzenlochdurchmesser", 0, "d", 155, "0", 163, 215, "%6.1f", "mm", 280, Length_Input}, &f.d_0, Clamp_Not_Negative, slot);
    *D.y += D.row_pitch;
    D.Check_Box(20, "Bolzen austauschbar", &f.replaceable, slot);
    *D.y += D.row_pitch;
}

void Draw_Anchorage(const Fastener_Draw& D) {
    Fastener& f = D.f;
    const int* slot = Take_Part_Slot(D.editable);
    D.Text(0, 0, "Verankerung mit");
    // The rows of each anchorage stand for both, greyed for the one not chosen.
    const bool rod = f.anchorage == Anchorage_Threaded_Rod, plate = f.anchorage == Anchorage_Anchor_Plate;
    D.Radio(135, 0, "Gewindestange/Rippenstahl", Anchorage_Threaded_Rod, &f.anchorage, slot);
    D.Where(rod).Check_Box(335, "mit Eignungsprüfungen"_cp, &f.suitability_tests, rod ? slot : Take_Part_Slot(0));
    *D.y += D.sub_pitch;
    D.Radio(135, 0, "Ankerplatte/Kopfbolzen", Anchorage_Anchor_Plate, &f.anchorage, slot);
    const Fastener_Draw P = D.Where(plate);
    const int* head = plate ? slot : Take_Part_Slot(0);
    P.Row({"Durchmesser", 285, "d", 365, "h", 373, 390, "%6.1f", "mm", 455, Length_Input}, &f.d_h, Clamp_Not_Negative, head);
    *D.y += D.row_pitch;
    P.Row({"Dicke", 285, "t", 365, "h", 371, 390, "%6.1f", "mm", 455, Thickness_Input}, &f.t_h, Clamp_Not_Negative, head);
    *D.y += D.row_pitch + 5;
}

// Size list, "Vorgabe" and the own dimensions.
void Draw_Size(const Fastener_Draw& D) {
    Fastener& f = D.f;
    const bool anchor = f.type == Fastener_Anchor_Bolt;
    D.Text(0, 0, "Schraubengröße"_cp);
    const int* list_slot = Take_Part_Slot(D.editable && !f.non_standard_size);
    if (Selection_Slot* s = Take_Selection_Slot(F_State.cache, F_State.cache_ready, F_State.instance, &f,
                                                std::max(0, Map_Bolt_Size_To_List(f.size_index)))) {
        D.List(135, F_State.sizes, 3, Bolt_Size_Count, &s->position, list_slot);
        s->shown = s->position;
    } else {
        // No cache slot: the stored size, read-only.
        D.List(135, F_State.sizes, 3, Bolt_Size_Count, Hold_Overflow_Position(std::max(0, Map_Bolt_Size_To_List(f.size_index))),
               &Screen_Palette.Inactive);
    }
    // The list shows the size in its own order: a refused size frames it.
    Set_Choice_List_Subject(D.area, &f.size_index);
    const int* slot = Take_Part_Slot(D.editable);
    D.Check_Box(225, "Vorgabe", &f.non_standard_size, slot);
    if (!f.non_standard_size) {
        // The 2 mm clearance of a standard M12 or M14 bolt in a normal hole (edition 2025): its box
        // stands beside every bolt's size, greyed where it does not apply.
        if (f.type == Fastener_Bolt || f.type == Fastener_Injection_Bolt) {
            const bool applies = Current_Code_Edition == Code_Edition_2025 && f.type == Fastener_Bolt && !f.fitted &&
                                 !f.tapped_hole && f.hole_type == Hole_Normal &&
                                 (f.size_index == Bolt_Size_M12 || f.size_index == Bolt_Size_M14);
            D.Where(applies).Check_Box(305, "Lochspiel 2 mm", &f.clearance_2mm, applies ? slot : Take_Part_Slot(0));
        }
    } else {
        const int* dims = Take_Part_Slot(D.editable);
        struct Dimension_Row {
            const char* label;
            const char* symbol;
            const char* subscript;
            double* value;
            const char* format;
            const char* unit;
            const Field_Quantity& quantity;
            double scale = 1.0;
        };
        const Dimension_Row rows[] = {
            {"Schaftdurchmesser", "d", nullptr, &f.d, "%6.1f", "mm", Length_Input},
            {"Nennlochspiel", "Δd"_rf, nullptr, &f.delta_d, "%6.1f", "mm", Length_Input},   // 0xA3: the screen font's Δ
            {"Bruttofläche (Schaft)"_cp, "A", nullptr, &f.A, "%6.3f", "cm²"_cp, Area_Input, Shown_In_cm2},
            {"Spannungsfläche"_cp, "A", "s", &f.A_s, "%6.3f", "cm²"_cp, Area_Input, Shown_In_cm2},
            {anchor ? "Schraubenmutter-Schlüsselweite"_cp : "Schraubenkopf-Schlüsselweite"_cp, "d", "s", &f.d_s, "%6.2f",
             "mm", Length_Input},
            {anchor ? "Schraubenmutter-Eckenmaß"_cp : "Schraubenkopf-Eckenmaß"_cp, "d", "e", &f.d_e, "%6.2f", "mm",
             Length_Input},
            {anchor ? nullptr : "Schraubenkopfhöhe"_cp, "t", "k", &f.t_k, "%6.1f", "mm", Thickness_Input},
            {"Höhe der Mutter"_cp, "t", "m", &f.t_m, "%6.1f", "mm", Thickness_Input},
            {"Unterlegscheibe-Durchmesser", "d", "p", &f.d_p, "%6.1f", "mm", Length_Input},
            {"Unterlegscheibe-Blechdicke", "t", "p", &f.t_p, "%6.1f", "mm", Thickness_Input},
        };
        for (const Dimension_Row& r : rows) {
            if (!r.label) continue;
            *D.y += D.row_pitch;
            const int sub_x = std::strcmp(r.symbol, "t") == 0 ? 211 : 213;
            const int* enabled = r.value == &f.delta_d && f.hole_type == Hole_Oversize ? &Screen_Palette.Inactive : dims;
            D.Row({r.label, 20, r.symbol, 205, r.subscript, sub_x, 240, r.format, r.unit, 305, r.quantity, nullptr, r.scale},
                  r.value, Clamp_Not_Negative, enabled);
        }
        if (!anchor) {
            *D.y += D.row_pitch;
            D.Text(20, 0, "Unterlegscheibe");
            D.Radio(190, 0, "einseitig", 1, &f.washer_sides, dims);
            D.Radio(270, 0, "beidseitig", 2, &f.washer_sides, dims);
        }
    }
    *D.y += D.row_pitch;
}

// The strength class row and, with own strengths, f_yb, f_ub and the elongation.
void Draw_Class(const Fastener_Draw& D) {
    Fastener& f = D.f;
    D.Text(0, 0, "Festigkeitsklasse");
    const int rows = D.options & Fastener_Input_No_Stainless ? Class_Rows_Without_Stainless : Bolt_Class_Count;
    D.List(135, F_State.classes, 3, rows, &f.class_index, Take_Part_Slot(D.editable && !f.own_strengths));
    const int* slot = Take_Part_Slot(D.editable);
    D.Check_Box(225, "Vorgabe", &f.own_strengths, slot);
    if (Is_Stainless_Bolt_Class(f.class_index)) D.Note(295, 0, "Edelstahl", Screen_Palette.Brown);
    *D.y += D.row_pitch;
    if (!f.own_strengths) return;
    const int* own = Take_Part_Slot(D.editable);
    D.Row({"char. Streckgrenze", 20, "f", 145, "yb", 151, 180, "%6.1f", "N/mm²"_cp, 245, Bolt_Strength_Input}, &f.f_yb, Clamp_To_Absolute, own);
    *D.y += D.row_pitch;
    D.Row({"char. Zugfestigkeit", 20, "f", 145, "ub", 151, 180, "%6.1f", "N/mm²"_cp, 245, Bolt_Strength_Input}, &f.f_ub, Clamp_To_Absolute, own);
    *D.y += D.row_pitch;
    if (f.type == Fastener_Bolt && (D.options & Fastener_Input_Elongation)) {
        // 0xBE: the screen font's ε.
        D.Row({"Bruchdehnung", 20, "ε"_rf, 145, "ub", 151, 180, "%6.1f", "%", 245, Percent_Input}, &f.elongation, Clamp_Not_Negative, own);
        *D.y += D.row_pitch;
    }
}

bool Is_Preload_Capable(const Fastener& f) {
    if (f.own_strengths) return f.f_ub > 700.1;
    return f.class_index == Bolt_Class_8_8 || f.class_index == Bolt_Class_10_9 ||
           f.class_index == Bolt_Class_Stainless_80;
}

// The "HV-Schraube" note of a preload-capable set at (dx, dy); returns nothing.
void Preload_Note(const Fastener_Draw& D, int dx, int dy, int colour) {
    const Fastener& f = D.f;
    if (f.own_strengths) {
        // The index "ub" right after the note's "f", 2 px lower.
        D.Note(dx, dy, "f     > 700 N/mm²: HV-Schraube"_cp, colour);
        D.Note(dx + Get_Text_Width_In_Font("f", Screen_Palette.Font_Subscript), dy + 2, "ub", colour);
    } else if (f.class_index == Bolt_Class_Stainless_80) {
        D.Note(dx, dy, "Edelstahl A80: HV-Schraube", colour);
    } else {
        D.Note(dx, dy, "FK 8.8 oder 10.9: HV-Schraube", colour);
    }
}

// Width across flats, preload notes, "Passschraube" and "gleitfeste Verbindung" of bolts.
void Draw_Width_And_Preload(const Fastener_Draw& D, const int* slot, int full_layout) {
    Fastener& f = D.f;
    const int w = D.options & (Fastener_Input_Bolt_Only | Fastener_Input_Bolt_No_Countersink) ? 190 : 225;
    const bool capable = Is_Preload_Capable(f);
    if (!full_layout) {
        if (capable) Preload_Note(D, f.own_strengths ? 175 : 130, -(D.row_pitch - D.sub_pitch), D.note_colour);
        return;
    }
    const int y_radios = *D.y;
    int lowest_note = y_radios;   // the first baseline below every note of the rows
    const bool width_row = !(D.options & Fastener_Input_No_Width);
    const bool preloadable_set = f.size_index > 3;   // M5 to M10: no preloadable set
    int note_dy = 14;   // below the radios; on their line with 0x08
    if (width_row && (D.options & Fastener_Input_Preloaded)) {
        note_dy = 0;
    } else if (width_row) {
        // The radios stand for every size, greyed for a size without a preloadable set.
        const Fastener_Draw R = D.Where(preloadable_set);
        const int* radios = preloadable_set ? slot : Take_Part_Slot(0);
        R.Radio(20, 0, "normale Schlüsselweite"_cp, 0, &f.large_width, radios);
        R.Radio(w, 0, "große Schlüsselweite"_cp, 1, &f.large_width, radios);
    }
    if (width_row && preloadable_set) {
        if (!f.large_width) {
            // Under the first radio: the next row starts below the note.
            D.Note(20, 14, "nicht vorgespannt", D.note_colour);
            lowest_note = y_radios + 14 + Below_Note;
        } else if (capable) {
            Preload_Note(D, w - 20, note_dy, D.note_colour);
            lowest_note = y_radios + note_dy + Below_Note;
            if (f.hole_type == Hole_Normal && !f.countersunk) {
                const bool controlled = f.slip_resistant && !(D.options & Fastener_Input_No_Slip);
                D.Note(w - 20, note_dy + 12, controlled ? "kontrolliert voll vorgespannt" : "planmäßig vorgespannt"_cp,
                       D.note_colour);
                lowest_note = y_radios + note_dy + 12 + Below_Note;
            }
        } else if (!(D.options & Fastener_Input_Preloaded)) {
            // The large width across flats does not make a class below 8.8 preloadable.
            D.Note(w, 14, "nicht vorgespannt", D.note_colour);
            lowest_note = y_radios + 14 + Below_Note;
        }
    }
    if (width_row) {
        // The next row starts below the note under the first radio and the rows end below the two
        // lines of notes beside them, whichever the choice, so that the rows below keep their places.
        const int below_radios = D.options & Fastener_Input_Preloaded ? D.row_pitch : 14 + Below_Note;
        *D.y = std::max(*D.y, y_radios + below_radios);
        lowest_note = std::max(lowest_note, y_radios + note_dy + 12 + Below_Note);
    }

    // A fitted bolt of a stainless class has no table: the box stays, greyed.
    const bool stainless_table = Is_Stainless_Bolt_Class(f.class_index) && !f.own_strengths;
    if (!(D.options & Fastener_Input_No_Fitted) && !f.non_standard_size) {
        D.Where(!stainless_table).Check_Box(20, "Passschraube", &f.fitted, stainless_table ? Take_Part_Slot(0) : slot);
        *D.y += D.row_pitch;
    }

    // The slip-resistant connection and its preload stand for every bolt, greyed where the width
    // across flats or the class rules them out, and the preload while the box is clear.
    const bool slip_class = f.own_strengths ? f.f_ub > 700.1
                                            : f.class_index == Bolt_Class_8_8 || f.class_index == Bolt_Class_10_9;
    if (!(D.options & Fastener_Input_No_Slip)) {
        const bool slip = f.large_width && slip_class;
        const Fastener_Draw S = D.Where(slip);
        S.Check_Box(20, "gleitfeste Verbindung", &f.slip_resistant, slip ? slot : Take_Part_Slot(0));
        const bool preload = slip && f.slip_resistant;
        const bool wide = (D.options & Fastener_Input_No_Fitted) || f.non_standard_size;
        *D.y += wide ? D.row_pitch : D.sub_pitch;
        const Fastener_Draw P = D.Where(preload);
        P.Row({"Vorspannkraft je Schraube", 20, "F", 190, "p,C", 198, 225, "%6.1f", "kN", 290,
               {.upper = Force_Input.upper, .negative = Negative_Input::Zero, .zero_allowed = true}, nullptr, Shown_In_kN},
              &f.F_pC_given, Clamp_Not_Negative, preload ? slot : Take_Part_Slot(0));
        P.Note(205, 14, "= 0: volle Vorspannung", P.note_colour);
        lowest_note = std::max(lowest_note, *D.y + 14 + Below_Note);
        *D.y += D.row_pitch;
    }
    *D.y = std::max(*D.y, lowest_note);
}

// Hole clearance and slots.
void Draw_Hole_Block(const Fastener_Draw& D) {
    Fastener& f = D.f;
    const bool bolt = f.type == Fastener_Bolt;
    const int* slot = Take_Part_Slot(D.editable);
    D.Radio(20, 0, "normales Lochspiel", Hole_Normal, &f.hole_type, slot);
    D.Radio(f.type == Fastener_Anchor_Bolt ? 240 : 225, 0, "übergroßes Loch"_cp, Hole_Oversize, &f.hole_type, slot);
    // Slotted holes are for bolts; under the edition 2010 without slip resistance one kind of slot
    // each way. Both rows stand for every bolt and injection bolt, greyed where they do not apply.
    if (f.type != Fastener_Anchor_Bolt) {
        const int* slots = bolt ? slot : Take_Part_Slot(0);
        const Fastener_Draw S = D.Where(bolt);
        *D.y += D.sub_pitch;
        const bool plain_2010 = Current_Code_Edition == Code_Edition_2010 && !f.slip_resistant;
        if (plain_2010) {
            S.Radio(20, 0, "Langloch horizontal", Hole_Short_Slot_Transverse, &f.hole_type, slots);
            S.Radio(225, 0, "Langloch vertikal", Hole_Short_Slot_Parallel, &f.hole_type, slots);
        } else {
            // 0x87 and 0x86: the screen font's signs for transverse and parallel to the force.
            S.Radio(20, 0, "kurzes Langloch ⊥ Kraftrichtg."_rf, Hole_Short_Slot_Transverse, &f.hole_type, slots);
            S.Radio(225, 0, "kurzes Langloch ∥ Kraftrichtg."_rf, Hole_Short_Slot_Parallel, &f.hole_type, slots);
        }
        *D.y += D.sub_pitch;
        const bool long_slots = bolt && !plain_2010;
        const Fastener_Draw L = D.Where(long_slots);
        const int* long_slot = long_slots ? slot : Take_Part_Slot(0);
        L.Radio(20, 0, "großes Langloch ⊥ Kraftrichtg."_rf, Hole_Long_Slot_Transverse, &f.hole_type, long_slot);
        L.Radio(225, 0, "großes Langloch ∥ Kraftrichtg."_rf, Hole_Long_Slot_Parallel, &f.hole_type, long_slot);
    }
    *D.y += D.row_pitch;
    // The hole's own dimension: the slot's length, else the enlargement of the oversize hole, greyed
    // in its place for a normal hole.
    const bool normal = f.hole_type == Hole_Normal;
    const int* value_slot =
        Take_Part_Slot(D.editable && !normal && !(Current_Code_Edition == Code_Edition_2025 && !f.non_standard_size));
    if (f.hole_type > Hole_Oversize) {
        D.Row({"Lochlänge"_cp, 20, "d", 129, "lang", 137, 180, "%6.1f", "mm", 245, Length_Input}, &f.slot_length, Clamp_Not_Negative,
              value_slot);
    } else {
        D.Where(!normal).Row({"großes Lochspiel"_cp, 20, "Δd"_rf, 129, "groß"_cp, 145, 180, "%6.1f", "mm", 245, Length_Input},
                             &f.hole_enlargement, Clamp_Not_Negative, value_slot);
    }
    *D.y += D.row_pitch + 5;
}

// Countersinking and tapped holes of bolts; the embedment depth of anchor bolts.
// Bolts keep both rows in place, each depth greyed beside its box while the box is clear or the
// class, the width across flats or the other box rules it out.
void Draw_Countersink_And_Tapped(const Fastener_Draw& D) {
    Fastener& f = D.f;
    const bool edition_2025 = Current_Code_Edition == Code_Edition_2025;
    const bool stainless = Is_Stainless_Bolt_Class(f.class_index);
    const bool anchor = f.type == Fastener_Anchor_Bolt;
    const auto note_colour = [](bool on) { return on ? Screen_Palette.Brown : Screen_Palette.Grey_192; };
    if (!anchor && !(D.options & Fastener_Input_Bolt_No_Countersink)) {
        const bool box = !stainless && !f.large_width;
        const bool sunk = box && f.countersunk;
        D.Where(box).Check_Box(20, "Senkschraube", &f.countersunk, Take_Part_Slot(D.editable && box));
        const Fastener_Draw S = D.Where(sunk);
        const int* depth = Take_Part_Slot(D.editable && sunk);
        // Head and nut side by side in every edition, so that the edition moves no field.
        const int c = -35;
        S.Row({nullptr, -1, "t", c + 145, "k,s", c + 151, c + 180, "%5.1f", "mm", c + 235, Thickness_Input}, &f.t_ks,
              Clamp_Not_Negative, depth);
        S.Note(c + 145, 14, "Senkung des Kopfes", note_colour(S.editable));
        if (!(D.options & Fastener_Input_Bolt_Only)) {
            // The nut's countersink is a rule of the edition 2010; a nut needs none in a tapped hole.
            const bool nut = sunk && !edition_2025 && !f.tapped_hole;
            const Fastener_Draw N = D.Where(nut);
            N.Row({nullptr, -1, "t", c + 265, "m,s", c + 271, c + 300, "%5.1f", "mm", c + 355, Thickness_Input}, &f.t_ms,
                  Clamp_Not_Negative, Take_Part_Slot(D.editable && nut));
            if (edition_2025) N.Note(c + 265, 14, Greyed_Edition_2010_Only, Screen_Palette.Brown);
            else N.Note(c + 265, 14, "Senkung der Mutter", note_colour(N.editable));
        }
        *D.y += 14 + D.row_pitch;
    }
    if (D.options & (Fastener_Input_Bolt_Only | Fastener_Input_Bolt_No_Countersink)) return;
    if (anchor) {
        if (f.class_index > Bolt_Class_10_9) return;
        const int* slot = Take_Part_Slot(D.editable && !f.fitted);
        D.Text(0, 0, "Einbindetiefe");
        // The embedment depth h_ef of an anchor, whose hole is always a tapped one.
        if (f.tapped_hole)
            D.Row({nullptr, -1, "h", 130, "ef", 136, 165, "%6.1f", "mm", 230, Length_Input}, &f.l_e, Clamp_Not_Negative, slot);
        *D.y += D.row_pitch;
        return;
    }
    // A fitted bolt and the stainless classes have no tapped hole.
    const bool box = !f.fitted && f.class_index <= Bolt_Class_10_9;
    const bool tapped = box && f.tapped_hole;
    D.Where(box).Check_Box(20, "Bohrloch mit Gewinde", &f.tapped_hole, Take_Part_Slot(D.editable && box));
    // The thread engagement Δe (0xA3: the screen font's Δ).
    const Fastener_Draw T = D.Where(tapped);
    T.Row({nullptr, -1, "Δe"_rf, 155, "", 161, 190, "%6.1f", "mm", 255, Length_Input}, &f.l_e, Clamp_Not_Negative,
          Take_Part_Slot(D.editable && tapped));
    T.Note(155, 14, "Einschraubtiefe", note_colour(T.editable));
    *D.y += D.row_pitch;
}

}  // namespace

int Map_Bolt_Size_To_List(int size_index) {
    if (size_index >= 0 && size_index <= 4) return size_index;
    if (size_index == 12) return 5;   // M14
    if (size_index == 5) return 6;    // M16
    if (size_index == 13) return 7;   // M18
    if (size_index >= 6 && size_index <= 11) return size_index + 2;
    return -1;
}

int Map_Bolt_List_To_Size(int position) {
    if (position >= 0 && position <= 4) return position;
    if (position == 5) return 12;
    if (position == 6) return 5;
    if (position == 7) return 13;
    if (position >= 8 && position <= 13) return position - 2;
    return -1;
}

void Reset_Fastener_Input_Count(int n) { F_State.instance = n; }

void Apply_Fastener_List_Choices() {
    Apply_Chosen_Positions(F_State.cache, F_State.cache_ready, [](void* owner, int position) {
        const int size = Map_Bolt_List_To_Size(position);
        if (size >= 0) static_cast<Fastener*>(owner)->size_index = size;
    });
}

void Clear_Fastener_Input_Cache() { F_State.cache_ready = false; }

void Draw_Fastener_Input(Fastener* fastener, int area, int x, int* y, int row_pitch, int sub_pitch, int width,
                         int editable, int options, int full_layout) {
    if (!fastener || !y) return;
    Fastener& f = *fastener;
    const int y_call = *y;
    Build_Lists(f, editable, options);
    const int* first_slot = Take_Part_Slot(editable);
    const Fastener_Draw D{f, area, x, y, row_pitch, sub_pitch, editable, options, Part_Colours_For(editable, Screen_Palette.Black),
                          Screen_Palette.Font_Normal, editable ? Screen_Palette.Blue : Screen_Palette.Grey_192,
                          first_slot};

    bool to_size = true;
    if (!(options & (Fastener_Input_Bolt_Only | Fastener_Input_Bolt_No_Countersink))) {
        Add_Part_Heading(area, x, *y, "Verbindungsmittel", D.colours.label);
        // The edition 2010 has no anchor bolts; an anchor bolt stored with it stays one and is shown.
        const int kinds = Current_Code_Edition == Code_Edition_2010 && f.type != Fastener_Anchor_Bolt ? Kind_Rows_2010 : Kind_Rows;
        D.List(135, F_State.kinds, 14, kinds, &f.type, first_slot);
        *y += row_pitch;
        switch (f.type) {
        case Fastener_Rivet: Draw_Rivet(D); to_size = false; break;
        case Fastener_Pin: Draw_Pin(D); to_size = false; break;
        case Fastener_Anchor_Bolt: Draw_Anchorage(D); break;
        case Fastener_Bolt:
        case Fastener_Injection_Bolt: break;
        default: to_size = false; break;
        }
    }
    if (to_size) {
        if (!(options & Fastener_Input_No_Size)) Draw_Size(D);

        bool to_width = true;
        const int* material_slot = Take_Part_Slot(editable);
        if (f.type == Fastener_Anchor_Bolt) {
            D.Text(0, 0, "Ankerwerkstoff");
            D.List(135, F_State.anchor_materials, 14, 4, &f.material_index, material_slot);
            *y += row_pitch;
            if (f.material_index == Fastener_Material_Steel_Grade) D.Material_Part(*material_slot);
            else if (f.material_index == Fastener_Material_Bolt_Class) Draw_Class(D);
        } else {
            Draw_Class(D);
        }
        // A bolt and an injection bolt share their rows, each greyed for the kind that has no use for
        // it, so that a change between the two moves no row: the resin's strength, the width across
        // flats, preload and fitted bolt, the countersink and the tapped hole.
        const bool bolt = f.type == Fastener_Bolt, injection = f.type == Fastener_Injection_Bolt;
        const bool kind_list = !(options & (Fastener_Input_Bolt_Only | Fastener_Input_Bolt_No_Countersink));
        if (injection || (bolt && kind_list)) {
            D.Where(injection).Row({"Festigkeit des Injektionsharzes", 0, "f", 205, "b,resin", 211, 260, "%6.1f", "N/mm²"_cp, 325,
                                    Bolt_Strength_Input},
                                   &f.f_b_resin, Clamp_To_Absolute, Take_Part_Slot(editable && injection));
            *y += row_pitch;
        }
        if (f.size_index >= Bolt_Size_Count || f.size_index < 0) to_width = false;
        if (to_width) {
            const int* slot = Take_Part_Slot(editable && bolt);
            if (bolt || injection) Draw_Width_And_Preload(D.Where(bolt), slot, full_layout);

            // The hole block of a fitted, countersunk or tapped bolt stays in place, greyed; an anchor
            // bolt's hole is always tapped.
            const bool bolt_only_options = (options & (Fastener_Input_Bolt_Only | Fastener_Input_Bolt_No_Countersink)) &&
                                           !(options & Fastener_Input_Hole_Block);
            const bool own_hole = !(f.fitted || f.countersunk || f.tapped_hole);
            if (!bolt_only_options && (own_hole || !(f.type == Fastener_Anchor_Bolt))) Draw_Hole_Block(D.Where(own_hole));

            // The stainless classes of the edition 2010 know neither countersink nor tapped hole.
            const bool stainless_2010 = Is_Stainless_Bolt_Class(f.class_index) && Current_Code_Edition == Code_Edition_2010;
            if (bolt || injection) Draw_Countersink_And_Tapped(D.Where(bolt && !stainless_2010));
            else if (f.type == Fastener_Anchor_Bolt && !stainless_2010) Draw_Countersink_And_Tapped(D);
        }
    }
    *y = std::max(*y, y_call);
    Take_Part_Slot(editable);
    ++F_State.instance;
}

void Apply_Fastener_Input_Options(Fastener* fastener, int options) {
    if (!fastener || !(options & Fastener_Input_Preloaded)) return;
    Fastener& f = *fastener;
    if (f.own_strengths) {   // bolt level of the preloadable classes
        if (f.f_yb < 540.1) f.f_yb = 640;
        if (f.f_ub < 700.1) f.f_ub = 800;
    } else {
        f.class_index = std::clamp(f.class_index, static_cast<int>(Bolt_Class_8_8), static_cast<int>(Bolt_Class_10_9));
    }
    // A bolt of a size with a preloadable set (M12 on) takes its large width across flats.
    if (f.type == Fastener_Bolt && f.size_index > 3 && f.size_index < Bolt_Size_Count && !(options & Fastener_Input_No_Width))
        f.large_width = 1;
}

void Show_Fastener_Choices(Fastener* fastener) {
    if (!fastener) return;
    Fastener& f = *fastener;
    if (f.non_standard_size) f.size_index = f.effective_size_index;
    if (f.own_strengths) f.class_index = f.effective_class_index;
    f.slot_length = f.hole_enlargement + f.d;
}

void Apply_Fastener_Choices(Fastener* fastener) {
    if (!fastener) return;
    Fastener& f = *fastener;
    if (f.hole_type > Hole_Oversize) f.hole_enlargement = f.slot_length - f.d;
    Derive_Fastener_Data(fastener, nullptr, 0, Current_Code_Edition);
}

void Reset_Fastener_Part_State() { F_State = Fastener_Part_State{}; }
