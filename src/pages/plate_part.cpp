// The plate part: thickness, width and length of a plate (or the diameter of a round bar) in mm,
// with the plate's material part below them; and the label style that the forms share with it.
#include "frame/field_clamps.h"
#include "gui/view_area_items.h"
#include "pages/input_part_rows.h"
#include "pages/input_parts.h"
#include "sketches/screen_palette.h"
#include "text/cp437.h"

namespace {

// Labels of t, b and l by style (style 2 has none) and the value column V of each style.
struct Plate_Label_Style {
    const char* thickness;
    const char* width;
    const char* length;
    int value_column;
};
constexpr Plate_Label_Style Plate_Label_Styles[3] = {
    {"Blechdicke", "Blechbreite", "Blechlänge"_cp, 110},
    {"Dicke", "Breite", "Länge"_cp, 80},
    {nullptr, nullptr, nullptr, 30},
};

int plate_style = 0;

int last_page = -1;

}  // namespace

int Set_Plate_Input_Style(int style) {
    plate_style = style >= 0 && style <= 2 ? style : 0;
    return Plate_Label_Styles[plate_style].value_column;
}

int Draw_Plate_Input(Plate* plate, int area, int x, int* y, int row_pitch, int sub_pitch, int width, int editable,
                     int colour, int options, const char* subscript) {
    if (options == 0 || !plate || !y) return y ? *y : 0;
    const int* slot = Take_Part_Slot(editable);
    const Part_Colours colours = Part_Colours_For(editable, colour);
    const Plate_Label_Style& style = Plate_Label_Styles[plate_style];
    const int V = style.value_column;
    const int S = V - 30;   // symbol column

    // One row: label, symbol, the caller's subscript dx right of the symbol, the field on the value.
    auto row = [&](const char* label, const char* symbol, int dx, double* value, const Field_Quantity& quantity) {
        const Value_Row r{label, 0, symbol, S, subscript, S + dx, V, "%6.1f", "mm", V + 65, quantity};
        Add_Value_Row(area, x, *y, r, value, Clamp_Not_Negative, slot, colours);
        *y += row_pitch;
    };

    if (options & Plate_Input_Thickness) row(style.thickness, "t", 6, &plate->t, Thickness_Input);
    if (options & Plate_Input_Diameter) {
        if (options & (Plate_Input_Width | Plate_Input_Length)) {
            row("Durchmesser", "⌀"_rf, 8, &plate->b, Length_Input);   // 0x8C, the screen font's diameter sign
        }
    } else {
        if (options & Plate_Input_Width) row(style.width, "b", 8, &plate->b, Length_Input);
        if (options & Plate_Input_Length) row(style.length, "l", 4, &plate->l, Length_Input);
        // A length that a choice leaves unused keeps its row, greyed in a group of its own, so that
        // the rows after it stay where they are while a person types ahead; its value is kept.
        if ((options & Plate_Input_Length_Held) && !(options & Plate_Input_Length)) {
            const int* held = Take_Part_Slot(0);
            const Value_Row r{style.length, 0, "l", S, subscript, S + 4, V, "%6.1f", "mm", V + 65, Length_Input};
            Add_Value_Row(area, x, *y, r, &plate->l, Clamp_Not_Negative, held, Part_Colours_For(0, colour));
            *y += row_pitch;
        }
    }
    if (options & Plate_Input_Material) {
        Draw_Plate_Material_Input(&plate->material, area, x, y, row_pitch, sub_pitch, width, editable, colour, options);
    } else if (options & Plate_Input_Material_Held) {
        // The "Kennung" row is the second of the material part.
        const int y_designation = *y + row_pitch;
        Draw_Plate_Material_Input(&plate->material, area, x, y, row_pitch, sub_pitch, width, 0, colour, options);
        Add_Part_Note(area, x + 300, y_designation, "einheitliche Stahlsorte gilt", Screen_Palette.Brown);
    }
    Take_Part_Slot(editable);
    return *y;
}

int Plate_Input_Height(const Plate* plate, int row_pitch, int sub_pitch, int options) {
    if (options == 0 || !plate) return 0;
    int rows = options & Plate_Input_Thickness ? 1 : 0;
    if (options & Plate_Input_Diameter) {
        if (options & (Plate_Input_Width | Plate_Input_Length)) ++rows;
    } else {
        if (options & Plate_Input_Width) ++rows;
        if (options & (Plate_Input_Length | Plate_Input_Length_Held)) ++rows;
    }
    const int material = options & (Plate_Input_Material | Plate_Input_Material_Held)
                             ? Plate_Material_Input_Height(&plate->material, row_pitch, sub_pitch, options)
                             : 0;
    return rows * row_pitch + material;
}

void Apply_Plate_Input_Options(Plate* plate, int options) {
    // A round bar's length mirrors its diameter.
    if (plate && (options & Plate_Input_Diameter) && (options & (Plate_Input_Width | Plate_Input_Length)))
        plate->l = plate->b;
}

void Begin_Input_Part_Page(int page) {
    Reset_Plate_Material_Input_Count(0);
    Reset_Fastener_Input_Count(0);
    if (page != last_page) {
        Clear_Plate_Material_Input_Cache();
        Clear_Fastener_Input_Cache();
        last_page = page;
    }
}

void Reset_Plate_Part_State() {
    plate_style = 0;
    last_page = -1;
}
