// The weld part: the input of one weld (EN 1993-1-8 section 4) with its type, the penetration of
// a butt weld, slot and plug dimensions, weld length, throat thickness or the rule that fixes it,
// penetration depth, opening angle and the filler metal for high-strength plates; the post-edit
// clamps of throat and angles; and the weld's silent check. Lengths in mm, angles
// in degrees, f_u,FM in N/mm². The weld keeps its stored units while it is edited.
#include <array>
#include <cmath>
#include <cstring>

#include "checks/weld_forces.h"
#include "checks/weld_input_check.h"
#include "frame/code_edition.h"
#include "frame/field_clamps.h"
#include "gui/view_area_items.h"
#include "pages/input_part_rows.h"
#include "pages/input_parts.h"
#include "sketches/screen_palette.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

std::array<char[8], Filler_Metal_Table.size()> filler_texts{};
std::array<Choice_List_Entry, Filler_Metal_Table.size()> Filler_List{};
bool filler_list_ready = false;

void Build_Filler_List() {
    for (std::size_t k = 0; k < Filler_List.size(); ++k) {
        std::strncpy(filler_texts[k], Get_Filler_Metal_Name(static_cast<int>(k)), sizeof filler_texts[k] - 1);
        Filler_List[k] = {Screen_Palette.Black, filler_texts[k]};
    }
    filler_list_ready = true;
}

// Symbol, value and unit columns of the rows.
struct Weld_Columns {
    int S, V, U;
};

// Opening angles in degrees: below Angle_Zero_Below an angle is 0 (a butt joint in line); a fillet
// weld's other angles are held within its range, a butt weld's beyond its largest become 0.
constexpr double Angle_Zero_Below = 0.1;
constexpr double Fillet_Angle_Min = 60, Fillet_Angle_Max = 120;
constexpr double Butt_Angle_Max = 179;

}  // namespace

void Clamp_Fillet_Weld_Angle(int, double* value) {
    if (!value) return;
    if (*value < Angle_Zero_Below) *value = 0;
    else if (*value < Fillet_Angle_Min) *value = Fillet_Angle_Min;
    else if (*value > Fillet_Angle_Max) *value = Fillet_Angle_Max;
}

void Clamp_Butt_Weld_Angle(int, double* value) {
    if (value && (*value < Angle_Zero_Below || *value > Butt_Angle_Max)) *value = 0;
}

void Clamp_Right_Angle(int, double* value) {
    if (value) *value = *value < 0.1 ? 0 : 90;
}

void Check_Weld_Silently(Weld_Connection* connection) {
    if (!connection) return;
    const Weld_Connection given = *connection;
    Check_Weld_Throat(&connection->weld, 0, 0, 0, 0, nullptr, 0, "", 0, Current_Code_Edition);
    Keep_Given_Weld_Inputs(given, connection);
}

namespace {

// What an option word leaves out of the part (see Weld_Input_Option).
struct Weld_Layout {
    bool compact = false;             // columns moved left, no throat label
    bool reduced = false;             // no slot/plug, penetration depth, full length
    bool fillet_only = false;         // no weld type radios
    bool partial_butt_only = false;   // a butt weld without full penetration
    bool no_length = false;
    bool no_angle = false;
    bool right_angles = false;
    bool filler_block = true;
};

Weld_Layout Layout_Of(int options) {
    Weld_Layout l;
    if (options < 0) {   // the compact variant, otherwise as the reduced one
        l.compact = true;
        options = Weld_Input_Reduced;
    }
    constexpr int Butt_Welds =
        Weld_Input_Butt_Angle | Weld_Input_Butt_No_Length | Weld_Input_Partial_Butt | Weld_Input_Right_Angles;
    l.reduced = options != 0;
    l.fillet_only = l.reduced && !(options & Butt_Welds);
    l.partial_butt_only = (options & Weld_Input_Partial_Butt) != 0;
    l.no_length = (options & (Weld_Input_Reduced | Weld_Input_Butt_No_Length | Weld_Input_Partial_Butt)) != 0;
    l.no_angle = l.reduced && !(options & (Weld_Input_Butt_Angle | Weld_Input_Right_Angles));
    l.right_angles = (options & Weld_Input_Right_Angles) != 0;
    l.filler_block = !l.reduced || (options & Weld_Input_Filler);
    return l;
}

}  // namespace

void Apply_Weld_Input_Options(Weld* weld, int options) {
    if (!weld) return;
    Weld& w = *weld;
    const Weld_Layout l = Layout_Of(options);
    if (l.fillet_only) w.type = Weld_Fillet;
    if (l.partial_butt_only) w.full_penetration = 0;
    if (l.reduced) w.full_length = 1;
    if (l.no_length) w.l_w = 0;
    if (l.no_angle) w.theta = 90;
    if (l.right_angles && !Is_Slot_Or_Plug(w.type)) {
        if (w.type == Weld_Fillet) w.theta = 90;
        else w.theta = std::fabs(w.theta) <= 0.01 ? 0 : 90;
    }
}

void Draw_Weld_Input(Weld* weld, int area, int x, int* y, int row_pitch, int sub_pitch, int width, int editable,
                     int options, const char* subscript) {
    if (!weld || !y) return;
    Weld& w = *weld;
    if (!filler_list_ready) Build_Filler_List();

    const Weld_Layout l = Layout_Of(options);
    // Slot and plug welds share their columns, which leave room for the plug's longer throat label,
    // so that a change between the two moves no field.
    const Weld_Columns c = l.compact ? Weld_Columns{-25, 0, 65}
                           : Is_Slot_Or_Plug(w.type) ? Weld_Columns{165, 190, 255}
                                                     : Weld_Columns{125, 150, 215};
    const bool compact = l.compact, reduced = l.reduced, fillet_only = l.fillet_only;
    const bool partial_butt_only = l.partial_butt_only, no_length = l.no_length, no_angle = l.no_angle;
    const bool right_angles = l.right_angles, filler_block = l.filler_block;
    if (compact) options = Weld_Input_Reduced;

    const Part_Colours colours = Part_Colours_For(editable, Screen_Palette.Black);
    const int font = Screen_Palette.Font_Normal;
    const int y0 = *y;
    const bool butt = w.type == Weld_Butt;

    // Weld type and the penetration of a butt weld.
    if (!fillet_only) {
        int* slot = Take_Part_Slot(editable);
        Add_Radio_Button_to_View_Area(area, x + 20, y0, "Kehlnaht", font, colours.label, Weld_Fillet, &w.type, slot);
        Add_Radio_Button_to_View_Area(area, x + 20, y0 + sub_pitch, "Stumpfnaht", font, colours.label, Weld_Butt, &w.type,
                                      slot);
        if (butt && partial_butt_only) {
            Add_Part_Text(area, x + 86, y0 + sub_pitch, ", nicht durchgeschweißt"_cp, colours.label);
        } else if (!partial_butt_only) {
            // The penetration of a butt weld stands beside it, greyed while another weld is chosen, so
            // that the weld types below keep their places whichever is chosen.
            int* pen = Take_Part_Slot(editable && butt);
            const int pen_colour = Part_Colours_For(editable && butt, Screen_Palette.Black).label;
            Add_Radio_Button_to_View_Area(area, x + 115, y0 + sub_pitch, "durchgeschweißt"_cp, font, pen_colour, 1,
                                          &w.full_penetration, pen);
            Add_Radio_Button_to_View_Area(area, x + 115, y0 + 2 * sub_pitch, "nicht durchgeschweißt"_cp, font,
                                          pen_colour, 0, &w.full_penetration, pen);
        }
        *y = y0 + (partial_butt_only ? 2 : 3) * sub_pitch;
        if (!reduced) {
            int* slot2 = Take_Part_Slot(editable);
            Add_Radio_Button_to_View_Area(area, x + 20, *y, "Schlitznaht", font, colours.label, Weld_Slot, &w.type, slot2);
            Add_Radio_Button_to_View_Area(area, x + 20, *y + sub_pitch, "Lochschweißung"_cp, font, colours.label,
                                          Weld_Plug, &w.type, slot2);
            *y += sub_pitch + row_pitch;
        } else {
            *y += row_pitch - sub_pitch;   // one row below the last radio
        }
    }

    const bool slot_or_plug = Is_Slot_Or_Plug(w.type);
    if (slot_or_plug) {
        int* slot = Take_Part_Slot(editable);
        // The slot's and the hole's dimensions under the words of the report.
        const bool slot_weld = w.type == Weld_Slot;
        Add_Value_Row(area, x, *y, {slot_weld ? "Schlitzdurchmesser" : "Lochdurchmesser", 0, "d", c.S, subscript, c.S + 8, c.V,
                                    "%6.1f", "mm", c.U, Length_Input},
                      &w.d, Clamp_Not_Negative, slot, colours);
        *y += row_pitch;
        Add_Value_Row(area, x, *y, {slot_weld ? "Schlitzlänge"_cp : "Lochlänge"_cp, 0, "l", c.S, subscript, c.S + 4, c.V,
                                    "%6.1f", "mm", c.U, Length_Input},
                      &w.l, Clamp_Not_Negative, slot, colours);
        *y += row_pitch;
    } else if (!no_length) {
        int* slot = Take_Part_Slot(editable);
        Add_Value_Row(area, x, *y, {"Schweißnahtlänge"_cp, 0, "l", c.S, "w", c.S + 4, c.V, "%6.1f", "mm", c.U, Length_Input}, &w.l_w,
                      Clamp_Not_Negative, slot, colours);
        *y += row_pitch;
        if (!reduced) {
            // A butt weld is always executed over its full length: the box stands greyed in its place,
            // so that the rows below it stay where they are when the weld type changes.
            const bool fillet = w.type == Weld_Fillet;
            const int* box = fillet ? slot : Take_Part_Slot(0);
            const int colour = fillet ? colours.label : Part_Colours_For(0, Screen_Palette.Black).label;
            Add_Check_Box_to_View_Area(area, x + 20, *y, "Schweißnaht voll ausgeführt"_cp, font, colour, &w.full_length,
                                       box);
            Add_Formula(area, x + 190, *y, {"(l", "eff", " = l", "w", ")"}, font, colour);
            *y += row_pitch;
        }
    }

    // Throat thickness; the throat of a full-penetration butt weld is the plate's thickness: its field
    // stands greyed in its place with the rule beside it, so that the rows below it stay where they
    // are when the penetration changes.
    int* throat_slot = Take_Part_Slot(editable);
    const Part_Colours held = Part_Colours_For(0, Screen_Palette.Black);
    const char* throat_label = compact ? nullptr : w.type == Weld_Plug ? "Dicke der Lochschweißung"_cp : "wirksame Nahtdicke";
    const bool full_butt = Is_Full_Penetration_Butt(w);
    if (!full_butt || !(options & (Weld_Input_Butt_No_Length | Weld_Input_Right_Angles))) {
        Add_Value_Row(area, x, *y, {throat_label, 0, "a", c.S, subscript, c.S + 8, c.V, "%6.1f", "mm", c.U, Throat_Input},
                      &w.a, Clamp_Not_Negative, full_butt ? Take_Part_Slot(0) : throat_slot, full_butt ? held : colours);
        if (full_butt && !Butt_Weld_In_Line(w))
            Add_Formula(area, x + c.U + 30, *y, {"a = t", "2"}, font, Screen_Palette.Brown);
        else if (full_butt)
            Add_Formula(area, x + c.U + 30, *y, {"a = min(t", "1", ",t", "2", ")"}, font, Screen_Palette.Brown);
        *y += row_pitch;
    }
    if (!slot_or_plug && !reduced) {
        // The penetration depth counts for a fillet weld only; a butt weld keeps the row greyed in its
        // place with the reason beside it.
        const bool fillet = w.type == Weld_Fillet;
        Add_Value_Row(area, x, *y, {"Einbrandtiefe", 0, "e", c.S, subscript, c.S + 8, c.V, "%6.1f", "mm", c.U, Optional_Length_Input},
                      &w.e, Clamp_Not_Negative, fillet ? throat_slot : Take_Part_Slot(0), fillet ? colours : held);
        if (fillet)
            Add_Formula(area, x + c.U + 30, *y, {"≤ e"_cp, "max"}, font, colours.label);
        else
            Add_Part_Note(area, x + c.U + 30, *y, "nur bei Kehlnähten"_cp, Screen_Palette.Brown);
        *y += row_pitch;
    }

    if (!slot_or_plug) {
        if (!no_angle) {
            // 0xDA: the screen font's angle sign.
            int* slot = Take_Part_Slot(editable);
            View_Item_Change_Callback clamp = w.type == Weld_Fillet ? Clamp_Fillet_Weld_Angle : Clamp_Butt_Weld_Angle;
            const int* enabled = slot;
            if (right_angles && w.type == Weld_Fillet) {
                clamp = Clamp_Right_Angle;
                enabled = &Screen_Palette.Inactive;
            }
            Add_Value_Row(area, x, *y,
                          {"Öffnungswinkel"_cp, 0, "θ"_rf, c.S, subscript, c.S + 8, c.V, "%6.0f", "°"_cp, c.U,
                           w.type == Weld_Fillet ? Field_Quantity{.upper = Fillet_Angle_Max, .negative = Negative_Input::Zero,
                                                                  .lower = Fillet_Angle_Min, .zero_allowed = true}
                                                 : Field_Quantity{.upper = Butt_Angle_Max, .negative = Negative_Input::Zero}},
                          &w.theta, clamp, enabled, colours);
            if (w.type == Weld_Butt)
                Add_Part_Note(area, x + c.U + 30, *y, "θ = 0°: geschweißter Stoß"_rf, Screen_Palette.Brown);
            else if (right_angles)
                Add_Part_Note(area, x + c.U + 30, *y, "nur rechtwinklig", Screen_Palette.Brown);
            *y += row_pitch;
        }
        if (filler_block) {
            int* slot = Take_Part_Slot(editable);
            Add_Check_Box_to_View_Area(area, x + 20, *y, "Schweißzusatzwerkstoff bei hochfesten Blechen"_cp, font,
                                       colours.label, &w.high_strength_filler, slot);
            // The filler's list, its own-value box and its own strength stand always, greyed in their
            // places while the box before them leaves them without meaning, so that ticking a box
            // moves no row while a person types ahead.
            const bool filler = editable && w.high_strength_filler;
            const int* chosen = Take_Part_Slot(filler && !w.own_strength);
            const int* own = Take_Part_Slot(filler);
            const Part_Colours own_colours = Part_Colours_For(filler, Screen_Palette.Black);
            Add_Choice_List_to_View_Area(area, x + 320, *y, Filler_List.data(), font, 4,
                                         static_cast<int>(Filler_List.size()), &w.filler_index, chosen);
            Add_Check_Box_to_View_Area(area, x + 410, *y, "Vorgabe", font, own_colours.label, &w.own_strength, own);
            *y += row_pitch;
            const bool own_value = filler && w.own_strength;
            Add_Value_Row(area, x, *y,
                          {"Zugfestigkeit des Schweißzusatzwerkstoffs"_cp, 20, "f", 155 + c.S, "u,FM", 163 + c.S,
                           170 + c.V, "%6.1f", "N/mm²"_cp, 170 + c.U, Strength_Input},
                          &w.f_u_FM, Clamp_Not_Negative, Take_Part_Slot(own_value),
                          Part_Colours_For(own_value, Screen_Palette.Black));
            *y += row_pitch;
        }
    }
    Take_Part_Slot(editable);
}

void Reset_Weld_Part_State() {
    filler_texts = {};
    Filler_List = {};
    filler_list_ready = false;
}
