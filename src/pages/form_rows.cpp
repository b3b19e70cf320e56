/*
 * Builds the rows and notes that the connection forms add beside the input parts. The grey
 * separator line and the sketch box register their items in a view area. The sketch box also
 * returns the height its painter measures. The slot readers look at the last taken slot of
 * Field_Activity_Pool, so a widget built next can share that slot as its enabled flag. The reason
 * texts are drawn in red and return the pixels they take, so a caller can move its next row down
 * by that amount.
 */
#include "pages/form_rows.h"

#include <string>
#include <vector>

#include "frame/field_clamps.h"
#include "gui/user_comment_editor.h"
#include "gui/view_area_items.h"
#include "pages/input_part_rows.h"
#include "pages/tab_page_builder.h"
#include "report/escape_tools.h"
#include "sketches/screen_palette.h"
#include "sketches/screen_sketch_frame.h"
#include "text/cp437.h"

void Add_Grey_Line(int area, int x1, int y1, int x2, int y2) {
    Add_Line_to_View_Area(area, x1, y1, x2, y2, Screen_Palette.Grey_130);
}

int Add_Form_Sketch(int area, int x1, int y1, int x2, int y2, void* record,
                    void (*painter)(int x1, int y1, int x2, int y2, void* data)) {
    Add_Painter_to_View_Area(area, x1, y1, x2, y2, record, painter);
    // The painter is registered first and then measured with the same box and record, so the
    // height comes back at once rather than after a paint.
    return Measure_Sketch_Height(painter, x1, y1, x2, y2, record);
}

int Current_Slot_Value() {
    const Field_Activity_Pool_Record& pool = Field_Activity_Pool;
    // A negative position means no slot has been taken yet: the value is then 0 and the pointer
    // below is null.
    return pool.position < 0 ? 0 : pool.slots[static_cast<std::size_t>(pool.position)];
}

const int* Current_Slot() {
    const Field_Activity_Pool_Record& pool = Field_Activity_Pool;
    return pool.position < 0 ? nullptr : &pool.slots[static_cast<std::size_t>(pool.position)];
}

void Add_Packing_Thickness_Row(int area, int x, int y, int V, double* t, int editable, bool ticked) {
    const int* g = Take_Group_Slot(editable, ticked);
    const Part_Colours c = Colours_Of_Group(g);
    Add_Part_Text(area, x + 587, y, "mit", c.label);
    // With V = 110, the symbol "t" stands at x + 632, its "p" at 638, the field at 662 and "mm" at
    // 727. The label is null, so only "mit" at x + 587 leads the row.
    const Value_Row t_p{nullptr, 0, "t", Right_Column + V + 30, "p", Right_Column + V + 36, Right_Column + V + 60,
                        "%6.1f", "mm", Right_Column + V + 125, Thickness_Input};
    Add_Value_Row(area, x, y, t_p, t, Clamp_Not_Negative, g, c);
}

namespace {

// The text without its report escapes, in red from x at baseline y, broken into lines of `width` px.
int Add_Reason_Text(int area, int x, int y, int width, int row_pitch, const std::string& text) {
    // The escapes are stripped in place, so the text is copied into a writable buffer that ends in
    // a NUL.
    std::vector<char> plain(text.begin(), text.end());
    plain.push_back('\0');
    OLI_Strip_Escapes(plain.data(), 1, 0);
    // Draw_Wrapped_Text moves bottom down as it wraps, so bottom - y is the height of the lines
    // drawn.
    int bottom = y;
    Draw_Wrapped_Text(area, x, width, &bottom, plain.data(), Screen_Palette.Font_Normal, Screen_Palette.Red, row_pitch);
    return bottom - y;
}

}  // namespace

int Add_Open_Reason(int area, int x, int y, int width, int row_pitch, const std::string& open) {
    // Both reasons skip drawing on an empty text and add 0 to the caller's y.
    return open.empty() ? 0 : Add_Reason_Text(area, x, y, width, row_pitch, "offen: " + open);
}

int Add_Zero_Resistance_Reason(int area, int x, int y, int width, int row_pitch, const std::string& zero) {
    return zero.empty() ? 0 : Add_Reason_Text(area, x, y, width, row_pitch, zero + ": Nachweis wird nicht geführt"_cp);
}
