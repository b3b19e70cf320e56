// The T-stub in compression's tab: the clamp of the joint coefficient and the form, whose sketch
// stands at the top of the left column.
#include "pages/connection_forms.h"

#include <algorithm>

#include "frame/field_clamps.h"
#include "gui/view_area_items.h"
#include "pages/form_rows.h"
#include "pages/input_parts.h"
#include "pages/screen_sketches.h"
#include "pages/tab_page_builder.h"
#include "sketches/screen_palette.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

// A joint coefficient below this is taken as not given.
constexpr double Joint_Coefficient_Given_Min = 0.01;

}  // namespace

// β_j = 2/3 of EN 1993-1-8, 6.2.5(7) for a grout layer of usual thickness, where none is given.
void Clamp_Joint_Coefficient(int, double* edited) {
    if (edited && *edited < Joint_Coefficient_Given_Min) *edited = 2.0 / 3.0;
}

void Draw_T_Stub_Compression_Form(T_Stub_Compression* tstub, int area, int x, int* y, int row_pitch, int sub_pitch,
                                  int width, int editable) {
    if (!tstub || !y) return;
    T_Stub_Compression& C = *tstub;
    const Screen_Palette_Record& S = Screen_Palette;
    const int R = x + Right_Column;
    const int y0 = *y;
    const int rp = row_pitch;
    const bool flange = Is_T_Stub_Flange(C);

    // One group for every row but the loads.
    const int* slot = Take_Group_Slot(editable, true);
    const Part_Colours c = Colours_Of_Group(slot);

    // The sketch at the top of the left column; the rows below start under its whole box, whatever
    // height the drawing takes in it (a base plate draws flat, a T-stub flange tall), so that no row
    // moves when c2 makes the plate a flange.
    constexpr int Sketch_Box_Height = 160;
    Add_Form_Sketch(area, x + 10, y0, x + 462, y0 + Sketch_Box_Height, &C, Draw_T_Stub_Compression_Sketch);
    const int left_bottom = y0 + Sketch_Box_Height + rp;

    // The plate in the right column: a base plate with its length, or a T-stub flange (c2 given),
    // whose check takes c2 in place of the length: the length keeps its row, greyed with its reason,
    // so that no field moves while a person types ahead across c2.
    int yr = y0;
    Add_Part_Heading(area, R, yr, flange ? "T-Stummelflansch" : "Fußplatte"_cp, S.Black);
    yr += rp;
    // The plate's material: greyed in its place under the uniform grade, its own values' rows held.
    const int material = (C.context.uniform_steel ? Plate_Input_Material_Held : Plate_Input_Material) |
                         Plate_Input_Own_Values_Held;
    const int rows = Plate_Input_Thickness | Plate_Input_Width | (flange ? Plate_Input_Length_Held : Plate_Input_Length);
    const int V = Set_Plate_Input_Style(0);
    const int y_length = yr + 2 * rp;
    Draw_Plate_Input(&C.plate, area, R, &yr, rp, sub_pitch, width, Current_Slot_Value(), S.Black, rows | material,
                     flange ? "f" : "p");
    if (flange)
        Add_Formula(area, R + V + 95, y_length, {"nur für Fußplatte (c"_cp, "2", " < 0.1 mm)"}, S.Font_Normal,
                    S.Brown);

    int yl = std::max({y0, left_bottom, yr + 5});
    Add_Grey_Line(area, x + Column_Separator, y0 - rp, x + Column_Separator, yl - rp);
    Add_Grey_Line(area, x, yl, width - 10, yl);
    yl += rp;
    const int yH = yl;
    Add_Part_Heading(area, x, yl, "Nachweisparameter", c.label);
    yl += rp;

    // Lower block: label 0, symbol 210, subscript 218, field 240, unit 305.
    const Value_Row beta_j{"Anschlussbeiwert", 0, "β"_rf, 210, "j", 218, 240, "%6.4f", "", 305,
                           {10, Negative_Input::Zero, "", Format_Text("unter %g: 2/3", Joint_Coefficient_Given_Min)}};
    Add_Value_Row(area, x, yl, beta_j, &C.beta_j, Clamp_Joint_Coefficient, slot, c);
    yl += rp;
    // 0 lets the check determine A_c1/A_c0; a given ratio lies from 1 (A_c1 ≥ A_c0) to its largest.
    const Value_Row ratio{"Lastausbreitungsfaktor", 0, nullptr, 0, nullptr, 0, 240, "%6.3f", "", 305,
                          {.upper = T_Stub_Max_Spread_Ratio, .negative = Negative_Input::Zero, .lower = 1, .zero_allowed = true},
                          "Ac1/Ac0"};
    Add_Value_Row(area, x, yl, ratio, &C.spread_ratio, Clamp_Not_Negative, slot, c);
    Add_Formula(area, x + 175, yl, {"A", "c1", "/A", "c0"}, S.Font_Normal, c.label);
    Add_Part_Note(area, x + 335, yl, "= 0: wird berechnet", S.Brown);
    yl += rp;

    Draw_Concrete_Input(&C.concrete, area, x, &yl, 240, rp, 0, 0, *slot);

    const Value_Row c1{"zusätzliches Ausbreitungsmaß"_cp, 0, "c", 210, "1", 218, 240, "%6.1f", "mm", 305, Optional_Length_Input};
    Add_Value_Row(area, x, yl, c1, &C.c1, Clamp_Not_Negative, slot, c);
    yl += rp;
    const Value_Row c2{nullptr, 0, "c", 210, "2", 218, 240, "%6.1f", "mm", 305, Optional_Length_Input};
    Add_Value_Row(area, x, yl, c2, &C.c2, Clamp_Not_Negative, slot, c);
    Add_Part_Note(area, x + 335, yl, "= 0: wird berechnet", S.Brown);
    yl += rp;

    const Value_Row t_s{"Dicke des Stützenblechs"_cp, 0, "t", 210, "s", 216, 240, "%6.1f", "mm", 305, Thickness_Input};
    Add_Value_Row(area, x, yl, t_s, &C.t_s, Clamp_Not_Negative, slot, c);
    Add_Part_Note(area, x, yl + 12, "= Stegdicke des T-Stummels", c.label);
    yl += Noted_Row_Pitch(rp, 1);
    // b_s bounds the effective length b_s + 2c3 of the base plate and of the T-stub flange alike.
    const Value_Row b_s{"Breite des Stützenblechs"_cp, 0, "b", 210, "s", 216, 240, "%6.1f", "mm", 305, Length_Input};
    Add_Value_Row(area, x, yl, b_s, &C.b_s, Clamp_Not_Negative, slot, c);
    yl += rp;
    yl = std::max(yl, left_bottom);

    // The load and the utilisation in the right column. Without a verification the load keeps its
    // row, greyed with its reason, so that switching the verification moves no field.
    yr = yH;
    {
        const bool verification = C.context.verification != 0;
        const int* load = Take_Group_Slot(editable, verification);
        const Part_Colours lc = Colours_Of_Group(load);
        Add_Part_Heading(area, R, yr, "Belastung", lc.label);
        if (!verification) Add_Part_Note(area, R + 100, yr, Greyed_Without_Verification, S.Brown);
        yr += rp;
        const Value_Row F{"Bemessungswert der Druckkraft", Right_Column, "F", 692, "c,Ed", 700, 742, "%6.1f", "kN", 807,
                            Force_Input, nullptr, Shown_In_kN};
        Add_Value_Row(area, x, yr, F, &C.F_c_Ed, Clamp_To_Absolute, load, lc);
        const int y_force = yr;
        yr += rp;
        if (verification && editable) {
            Add_Line_to_View_Area(area, x + 692, y_force + 17, x + 827, y_force + 17, lc.label);
            yr = y_force + rp + 12;
            Add_Part_Heading(area, R, yr, "maximale Ausnutzung", S.Black);
            Draw_Utilisation(area, x + 692, x + 702, x + 742, yr, C.U_max, T_Stub_Compression_Verdict(C));
            yr += rp;
            // A resistance of 0 says why, as the report's line does.
            yr += Add_Zero_Resistance_Reason(area, R, yr, width - 10 - R, rp, T_Stub_Compression_Zero_Resistance_Text(C));
        }
        yr += 5;
        Add_Grey_Line(area, R, yr, width - 10, yr);
        yr += rp;
    }

    Take_Group_Slot(editable, true);
    // The notes on the model's uses need a computed utilisation.
    if (C.context.verification && C.U_max > 0.01) {
        Add_Part_Note(area, R, yr, "Das Modell des äquivalenten T-Stummels mit Druckbeanspruchung dient zur Bemessung"_cp,
                      S.Blue);
        Add_Part_Note(area, R, yr + 14, "- einer Fußplatte mit Biegung aufgrund der Lagerpressung"_cp, S.Blue);
        Add_Part_Note(area, R, yr + 26, "- von Beton und/oder Mörtelfüllung unterhalb eines Lagers"_cp, S.Blue);
        yr += 26 + rp;
    }

    const int y_end = std::max(yr, yl);
    Add_Grey_Line(area, x + Column_Separator, yH, x + Column_Separator, y_end - rp);
    Take_Group_Slot(editable, true);
    *y = y_end;
}
