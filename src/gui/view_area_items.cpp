/*
 * Builds the items of a view area's display list and appends them. Each public adder looks up the
 * area with View_Area_Of and returns when there is none. It then builds the item through Item,
 * Text_Item or Field, grows the area's content size to reach past the item, and appends it.
 * Bitmap, painter, picture object and DIB adders append through Add_Rectangle_Item and then fill
 * their own fields through Last. The setters also use Last, so they reach only the item appended
 * most recently and only when its kind matches. Failed allocations while copying or appending go
 * to Abort_Out_Of_Memory.
 */
#include "gui/view_area_items.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "common/tracked_alloc.h"
#include "gui/text_editor.h"
#include "gui/text_width.h"
#include "gui/view_areas.h"
#include "platform/host/host_library.h"

namespace {

// Added to an item's far x and y when the content size is grown, so the scrollable content ends
// this many pixels past the item.
constexpr int Margin = 10;   // px of content beyond an item
// Style bits callers may put in a font argument; Style_Of turns them into the style code that
// text-like items and fields keep in x2.
constexpr int Bold_Bit = 0x10000, Strong_Shadow_Bit = 0x20000, Faint_Shadow_Bit = 0x40000;
constexpr int Style_Bits = Bold_Bit | Strong_Shadow_Bit | Faint_Shadow_Bit;
// Field clears this bit together with the style bits; Add_Choice_List_to_View_Area recomputes its
// font afterwards and clears only the style bits, so a choice list keeps it.
constexpr int Field_Font_Bit = 0x1000;   // also removed from the fonts of fields

// The style code of a font: a shadow replaces bold, the strong one wins.
int Style_Of(int font, bool shadows) {
    // Shadows are checked before bold, and strong before faint. With shadows, 0x30000 (bold and
    // strong) gives 2 and 0x50000 gives 3; without shadows, both give 1.
    if (shadows && (font & Strong_Shadow_Bit)) return 2;
    if (shadows && (font & Faint_Shadow_Bit)) return 3;
    return font & Bold_Bit ? 1 : 0;
}

// Narrows sums made in long long, such as x + width, to ±1,000,000, so that a huge width cannot
// wrap to a negative int.
int Clamped(long long v) { return static_cast<int>(std::clamp<long long>(v, -1000000, 1000000)); }

// Only ever enlarges the content size. A negative coordinate counts as 0 and a value over
// 1,000,000 is held there, so the area never shrinks when items are added.
void Grow(Scrollable_View_Area& a, long long x, long long y) {
    const auto held = [](long long v) { return static_cast<int>(std::clamp<long long>(v, 0, 1000000)); };
    a.content_width = std::max(a.content_width, held(x));
    a.content_height = std::max(a.content_height, held(y));
}

// Appends the item; memory running out ends the program as every allocation does.
View_Area_Item& Append(Scrollable_View_Area& a, View_Area_Item&& item) {
    // The returned reference is to the stored item, so callers such as
    // Add_Radio_Button_to_View_Area can still set fields after the move.
    try {
        a.items.push_back(std::move(item));
    } catch (const std::bad_alloc&) {
        Abort_Out_Of_Memory();
    }
    return a.items.back();
}

// A null text gives an empty string; callers set has_text themselves to tell a null text apart
// from an empty one.
std::string Copy(const char* text) {
    try {
        return text ? std::string(text) : std::string();
    } catch (const std::bad_alloc&) {
        Abort_Out_Of_Memory();
    }
}

// Sets only the position, kind and colour; every other field keeps the default given in
// View_Area_Item.
View_Area_Item Item(View_Item_Kind kind, int x1, int y1, int x2, int y2, int colour) {
    View_Area_Item it;
    it.kind = kind;
    it.x1 = x1;
    it.y1 = y1;
    it.x2 = x2;
    it.y2 = y2;
    it.colour = colour;
    return it;
}

// A text-like item: the font without style bits, the text copied, placed to end at x with
// alignment 1; its width in pixels.
View_Area_Item Text_Item(View_Item_Kind kind, int x, int y, const char* text, int font, int colour, int alignment, bool shadows,
                         int& width) {
    // x2 gets the style code and y2 stays 0. The width is measured in the font without style bits,
    // so bold or a shadow does not widen the measured text.
    View_Area_Item it = Item(kind, x, y, Style_Of(font, shadows), 0, colour);
    it.font = font & ~Style_Bits;
    it.text = Copy(text);
    it.has_text = text != nullptr;
    width = Get_Text_Width_In_Font(text, it.font);
    // Right alignment moves the start left by the width: x 200 with a width of 60 gives x1 140, so
    // the text ends at 200.
    if (alignment == 1) it.x1 = x - width;
    return it;
}

// A labelled box: check box and radio button.
View_Area_Item& Add_Box(Scrollable_View_Area& a, View_Item_Kind kind, int x, int y, const char* label, int font, int colour,
                        int* bound, const int* enabled) {
    int w = 0;
    // Boxes pass shadows as false, so only bold turns into a style code; a label is always placed
    // to start at x.
    View_Area_Item it = Text_Item(kind, x, y, label, font, colour, 0, false, w);
    it.value = bound;
    it.enabled = enabled;
    // Only the label's extent from x is counted; the box drawn left of x adds nothing to the
    // content size.
    Grow(a, static_cast<long long>(x) + w + Margin, static_cast<long long>(y) + Margin);
    return Append(a, std::move(it));
}

// A field's item: style code in x2, font without style bits and the field bit.
View_Area_Item Field(View_Item_Kind kind, int x, int y, int font, int colour, const int* enabled) {
    View_Area_Item it = Item(kind, x, y, Style_Of(font, false), 0, colour);
    it.font = font & ~(Style_Bits | Field_Font_Bit);
    it.enabled = enabled;
    return it;
}

// The last item of the area when it has one of the kinds.
View_Area_Item* Last(int area, std::initializer_list<View_Item_Kind> kinds) {
    // Gives null for a bad area, an empty list or a last item of another kind; that is why each
    // setter does nothing in those cases.
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a || a->items.empty()) return nullptr;
    View_Area_Item& it = a->items.back();
    return std::find(kinds.begin(), kinds.end(), it.kind) != kinds.end() ? &it : nullptr;
}

void Add_Rectangle_Item(int area, View_Item_Kind kind, int x1, int y1, int x2, int y2, int colour) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    // The larger of each coordinate pair is used, so a rectangle given with its corners swapped
    // still fits.
    Grow(*a, static_cast<long long>(std::max(x1, x2)) + Margin, static_cast<long long>(std::max(y1, y2)) + Margin);
    Append(*a, Item(kind, x1, y1, x2, y2, colour));
}

}  // namespace

void Add_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int alignment) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    int w = 0;
    View_Area_Item it = Text_Item(View_Item_Kind::Text, x, y, text, font, colour, alignment, true, w);
    // Grown from x1 rather than x, so a right-aligned text is counted up to x: x1 + w equals x.
    Grow(*a, static_cast<long long>(it.x1) + w + Margin, static_cast<long long>(y) + Margin);
    Append(*a, std::move(it));
}

void Add_Line_to_View_Area(int area, int x1, int y1, int x2, int y2, int colour) {
    Add_Rectangle_Item(area, View_Item_Kind::Line, x1, y1, x2, y2, colour);
}

void Add_Bitmap_to_View_Area(int area, const char* file, int x1, int y1, int x2, int y2, int transparent_colour) {
    Add_Rectangle_Item(area, View_Item_Kind::Bitmap, x1, y1, x2, y2, transparent_colour);
    // After Add_Rectangle_Item found no area, Last also finds none, so the file name is only set
    // on the item just added.
    if (View_Area_Item* it = Last(area, {View_Item_Kind::Bitmap})) {
        it->text = Copy(file);
        it->has_text = file != nullptr;
    }
}

void Add_Painter_to_View_Area(int area, int x1, int y1, int x2, int y2, void* data, View_Area_Painter painter) {
    Add_Rectangle_Item(area, View_Item_Kind::Painter_Box, x1, y1, x2, y2, 0);
    if (View_Area_Item* it = Last(area, {View_Item_Kind::Painter_Box})) {
        it->data = data;
        it->painter = painter;
    }
}

void Add_Owning_Painter_to_View_Area(int area, int x1, int y1, int x2, int y2, void* data, View_Area_Painter painter,
                                     View_Area_Data_Release release) {
    // The area is checked first because, with no item to own the data, the release has to happen
    // now or it would never happen.
    if (!View_Area_Of(area)) {
        if (release) release(data);
        return;
    }
    Add_Painter_to_View_Area(area, x1, y1, x2, y2, data, painter);
    // data stays in the painter's data field as well; owned_data only makes sure release runs when
    // the item is freed, for example by Remove_View_Area_Items_From_Mark.
    if (View_Area_Item* it = Last(area, {View_Item_Kind::Painter_Box}))
        it->owned_data = std::unique_ptr<void, View_Area_Owned_Data_Deleter>(data, View_Area_Owned_Data_Deleter{release});
}

void Add_Check_Box_to_View_Area(int area, int x, int y, const char* label, int font, int colour, int* bound, const int* enabled) {
    if (Scrollable_View_Area* a = View_Area_Of(area)) Add_Box(*a, View_Item_Kind::Check_Box, x, y, label, font, colour, bound, enabled);
}

void Add_Radio_Button_to_View_Area(int area, int x, int y, const char* label, int font, int colour, int own_value, int* bound,
                                   const int* enabled) {
    // A radio button keeps its own value in state, and a click compares it with the bound int.
    if (Scrollable_View_Area* a = View_Area_Of(area))
        Add_Box(*a, View_Item_Kind::Radio_Button, x, y, label, font, colour, bound, enabled).state = own_value;
}

void Add_Hot_Spot_to_View_Area(int area, int x1, int y1, int x2, int y2, int own_value, int* target) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    View_Area_Item it = Item(View_Item_Kind::Hot_Spot, x1, y1, x2, y2, 0);
    it.own_value = own_value;
    it.target = target;
    // Grows from x2 and y2 as given, without taking the larger of each pair.
    Grow(*a, static_cast<long long>(x2) + Margin, static_cast<long long>(y2) + Margin);
    Append(*a, std::move(it));
}

void Add_Float_Field_to_View_Area(int area, int x, int y, double* value, const char* format, int font, int colour, const int* enabled) {
    Add_Scaled_Float_Field_to_View_Area(area, x, y, value, 1.0, format, font, colour, enabled);
}

void Add_Scaled_Float_Field_to_View_Area(int area, int x, int y, double* value, double scale, const char* format, int font,
                                         int colour, const int* enabled) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    View_Area_Item it = Field(View_Item_Kind::Float_Field, x, y, font, colour, enabled);
    it.number = value;
    it.scale = scale;
    it.text = Copy(format);
    it.has_text = format != nullptr;
    // The length of the text the format gives for 0.0 becomes the display width in characters.
    it.state = static_cast<int>(Format_Float_Text(format, 0.0).size());
    // Grown by the width of the text the field would show now (Float_Field_Text), which depends on
    // the caller's value, the scale and the low text.
    Grow(*a, static_cast<long long>(x) + Get_Text_Width_In_Font(Float_Field_Text(it).c_str(), it.font) + Margin,
         static_cast<long long>(y) + Margin);
    Append(*a, std::move(it));
}

void Add_Text_Field_to_View_Area(int area, int x, int y, char* buffer, int font, int colour, const int* enabled) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    View_Area_Item it = Field(View_Item_Kind::Text_Field, x, y, font, colour, enabled);
    it.buffer = buffer;
    // The buffer's current length is both the maximum length and the first visible width. A
    // 6-character buffer gives state 6 and y2 6; Set_Text_Field_Width(area, 4) then makes y2 4,
    // and a request of 10 stays at 6.
    it.state = buffer ? static_cast<int>(std::min<std::size_t>(std::strlen(buffer), 1000000)) : 0;
    it.y2 = it.state;
    Grow(*a, static_cast<long long>(x) + Get_Text_Width_In_Font(buffer, it.font) + Margin, static_cast<long long>(y) + Margin);
    Append(*a, std::move(it));
}

void Add_Choice_List_to_View_Area(int area, int x, int y, const Choice_List_Entry* entries, int font, int width_chars, int count,
                                  int* selected, const int* enabled) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    View_Area_Item it = Field(View_Item_Kind::Choice_List, x, y, font, 0, enabled);
    it.font = font & ~Style_Bits;
    // The width in characters goes into colour; Field was given colour 0 only so that this field
    // could be overwritten.
    it.colour = width_chars;
    Pop_RFont(0);
    // Pixel width is width_chars × (RFONT_SPACE + RFONT_WIDTH), read between Pop_RFont(0) and
    // Push_RFont. It is clamped to 0..1,000,000, so a negative width_chars gives 0.
    it.state = static_cast<int>(std::clamp<long long>(static_cast<long long>(width_chars) * (RFONT_SPACE + RFONT_WIDTH), 0, 1000000));
    Push_RFont();
    // A negative count is stored as 0 entries.
    it.aux = std::max(0, count);
    it.entries = entries;
    it.value = selected;
    // With count 0 every index is outside the list, so the selection is set to 0 even though no
    // entry exists.
    if (selected && (*selected < 0 || *selected >= count)) *selected = 0;
    Grow(*a, static_cast<long long>(x) + it.state + Margin, static_cast<long long>(y) + Margin);
    Append(*a, std::move(it));
}

void Add_Filled_Rectangle_to_View_Area(int area, int x1, int y1, int x2, int y2, int colour) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    // Unlike Add_Rectangle_Item, no Margin is added beyond a filled rectangle.
    Grow(*a, std::max(x1, x2), std::max(y1, y2));
    Append(*a, Item(View_Item_Kind::Filled_Rectangle, x1, y1, x2, y2, colour));
}

void Add_Picture_Button_to_View_Area(int area, int x, int y, int width, int height, const char* file, int top_row,
                                     int transparent_colour, int cursor, const char* tooltip, int own_value, int* bound,
                                     const int* enabled) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    // Summed in long long and then Clamped, so a large width or height cannot overflow x2 or y2.
    const long long x2 = static_cast<long long>(x) + width, y2 = static_cast<long long>(y) + height;
    // The fields are reused for this kind: colour holds the hover cursor, font the own value,
    // state the top row, aux the transparent colour and second_text the tooltip.
    View_Area_Item it = Item(View_Item_Kind::Picture_Button, x, y, Clamped(x2), Clamped(y2), cursor);
    it.font = own_value;
    it.state = top_row;
    it.aux = transparent_colour;
    it.text = Copy(file);
    it.has_text = file != nullptr;
    it.second_text = Copy(tooltip);
    it.value = bound;
    it.enabled = enabled;
    Grow(*a, std::max<long long>(x, x2), std::max<long long>(y, y2));
    Append(*a, std::move(it));
}

void Add_Multi_Line_Text_to_View_Area(int area, int x1, int y1, int x2, int y2, char* buffer, int max_length, int text_colour,
                                      int background, int frame, const int* enabled) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    View_Area_Item it = Item(View_Item_Kind::Multi_Line_Text, x1, y1, x2, y2, text_colour);
    it.state = frame;
    it.aux = background;
    it.buffer = buffer;
    it.enabled = enabled;
    // The editor state is built over the caller's buffer and is freed with the item through
    // Text_Editor_State_Deleter.
    it.editor.reset(Create_Text_Editor_State(buffer, max_length, text_colour, background));
    // Only 4 pixels are added past the box here, not Margin.
    Grow(*a, static_cast<long long>(x2) + 4, static_cast<long long>(y2) + 4);
    Append(*a, std::move(it));
}

void Set_Hot_Spot_Cursor(int area, int shape) {
    if (View_Area_Item* it = Last(area, {View_Item_Kind::Hot_Spot})) it->state = shape;
}

void Set_Hot_Spot_Tooltip(int area, const char* text, int font, int colour, int flag) {
    View_Area_Item* it = Last(area, {View_Item_Kind::Hot_Spot});
    if (!it) return;
    it->text = Copy(text);
    it->has_text = text != nullptr;
    it->font = font & ~Style_Bits;
    it->colour = colour;
    // Bold becomes bit 0x1 and flag 1 becomes bit 0x10. For example, font 0x10003 with flag 1
    // gives aux 0x11 and font 3.
    it->aux = (font & Bold_Bit ? 0x1 : 0) | (flag == 1 ? 0x10 : 0);
}

void Set_Text_Field_Width(int area, int characters) {
    // Clamped between 0 and the maximum length in state, so the visible width can only narrow.
    if (View_Area_Item* it = Last(area, {View_Item_Kind::Text_Field})) it->y2 = std::clamp(characters, 0, it->state);
}

void Set_View_Item_Change_Callback(int area, View_Item_Change_Callback callback) {
    // Only kinds that change a bound value take a callback; for any other last item the call does
    // nothing.
    if (View_Area_Item* it = Last(area, {View_Item_Kind::Check_Box, View_Item_Kind::Radio_Button, View_Item_Kind::Float_Field,
                                         View_Item_Kind::Choice_List, View_Item_Kind::Image_Choice_List}))
        it->on_change = callback;
}

void Set_Choice_List_Subject(int area, const void* value) {
    if (View_Area_Item* it = Last(area, {View_Item_Kind::Choice_List})) it->subject = value;
}

void Set_Float_Field_Limit(int area, const Float_Field_Limit& limit) {
    if (View_Area_Item* it = Last(area, {View_Item_Kind::Float_Field})) {
        try {
            // Copying the limit copies its strings, which may throw bad_alloc; that ends the
            // program as every other allocation here does.
            it->limit = limit;
        } catch (const std::bad_alloc&) {
            Abort_Out_Of_Memory();
        }
    }
}

void Set_Text_Field_Rule(int area, const Text_Field_Rule& rule) {
    if (View_Area_Item* it = Last(area, {View_Item_Kind::Text_Field})) {
        try {
            it->text_rule = rule;
        } catch (const std::bad_alloc&) {
            Abort_Out_Of_Memory();
        }
    }
}

int Last_Float_Field_Right(int area) {
    const View_Area_Item* it = Last(area, {View_Item_Kind::Float_Field});
    if (!it) return 0;
    // The frame edge is worked out from x1 and the width of the text shown now, so the result
    // changes with the caller's value.
    return Field_Frame_Right(it->x1, Get_Text_Width_In_Font(Float_Field_Text(*it).c_str(), it->font));
}

void Set_Float_Field_Low_Text(int area, const char* text, double bound) {
    Scrollable_View_Area* a = View_Area_Of(area);
    View_Area_Item* it = Last(area, {View_Item_Kind::Float_Field});
    if (!a || !it) return;
    it->low_text = Copy(text);
    it->low_bound = bound;
    // Grown again because the low text may be wider than the value the field was first measured
    // with.
    Grow(*a, static_cast<long long>(it->x1) + Get_Text_Width_In_Font(Float_Field_Text(*it).c_str(), it->font) + Margin,
         static_cast<long long>(it->y1) + Margin);
}

void Add_Rotated_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int angle) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    int w = 0;
    View_Area_Item it = Text_Item(View_Item_Kind::Rotated_Text, x, y, text, font, colour, 0, false, w);
    // The angle is stored as a direction code: 90 gives 256, 180 gives 512, 270 gives 1024, and
    // any other angle gives 0.
    it.y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    // The text's width extends the content in x only for angle 0 and in y only for 270; other
    // angles add just the margin.
    Grow(*a, static_cast<long long>(x) + (angle == 0 ? w : 0) + Margin, static_cast<long long>(y) + (angle == 270 ? w : 0) + Margin);
    Append(*a, std::move(it));
}

void Add_Choice_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int alignment,
                                  int highlight_colour, int own_value, int* target) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    int w = 0;
    // Honours alignment like plain text but ignores shadows; aux holds the highlight colour.
    View_Area_Item it = Text_Item(View_Item_Kind::Choice_Text, x, y, text, font, colour, alignment, false, w);
    it.aux = highlight_colour;
    it.own_value = own_value;
    it.target = target;
    Grow(*a, static_cast<long long>(it.x1) + w + Margin, static_cast<long long>(y) + Margin);
    Append(*a, std::move(it));
}

void Add_Mark_to_View_Area(int area, int number) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    // A mark has no position and does not grow the content; it only divides the list for
    // Remove_View_Area_Items_From_Mark.
    View_Area_Item it = Item(View_Item_Kind::Mark, 0, 0, 0, 0, 0);
    it.state = number;
    Append(*a, std::move(it));
}

void Remove_View_Area_Items_From_Mark(int area, int number) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    // Finds the first mark with the number; when there is none, the iterator is end and the erase
    // removes nothing.
    const auto mark = std::find_if(a->items.begin(), a->items.end(),
                                   [&](const View_Area_Item& it) { return it.kind == View_Item_Kind::Mark && it.state == number; });
    // Freeing the items runs their deleters, which release owned painter data and editor states;
    // the content size is not reduced.
    a->items.erase(mark, a->items.end());
}

void Set_Bitmap_Opaque(int area) {
    if (View_Area_Item* it = Last(area, {View_Item_Kind::Bitmap})) it->state = 1;
}

void Set_Multi_Line_Text_Font(int area, int font) {
    // The font is set only when the item has an editor state.
    if (View_Area_Item* it = Last(area, {View_Item_Kind::Multi_Line_Text}); it && it->editor) it->editor->font = font;
}

void Set_Field_Disabled_Text(int area, const char* text) {
    if (View_Area_Item* it = Last(area, {View_Item_Kind::Float_Field, View_Item_Kind::Text_Field})) it->second_text = Copy(text);
}

void Add_Picture_Object_to_View_Area(int area, int x, int y, const Picture_Object* picture, int colour) {
    // A null picture or a negative size counts as 0. Because x2 is x + w - 1, a width of 0 gives
    // x2 = x - 1.
    const int w = picture ? std::max(0, picture->width) : 0, h = picture ? std::max(0, picture->height) : 0;
    Add_Rectangle_Item(area, View_Item_Kind::Picture_Object, x, y, Clamped(static_cast<long long>(x) + w - 1),
                       Clamped(static_cast<long long>(y) + h - 1), colour);
    if (View_Area_Item* it = Last(area, {View_Item_Kind::Picture_Object})) it->picture = picture;
}

void Add_DIB_Image_to_View_Area(int area, const Tree_View_Image* image, int x1, int y1, int x2, int y2, int colour) {
    Add_Rectangle_Item(area, View_Item_Kind::DIB_Image, x1, y1, x2, y2, colour);
    if (View_Area_Item* it = Last(area, {View_Item_Kind::DIB_Image})) it->image = image;
}

void Add_Image_Choice_List_to_View_Area(int area, int x, int y, const char* file, int row_width, int row_height, int count,
                                        int state, int* selected, const int* enabled) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    // x2 and y2 hold the row width and height rather than a far corner, each at least 0.
    View_Area_Item it = Item(View_Item_Kind::Image_Choice_List, x, y, std::max(0, row_width), std::max(0, row_height), 0);
    it.state = state;
    it.aux = std::max(0, count);
    it.text = Copy(file);
    it.has_text = file != nullptr;
    it.value = selected;
    it.enabled = enabled;
    if (selected && (*selected < 0 || *selected >= count)) *selected = 0;
    // Room is left for 31 pixels beyond the row width and 16 beyond the row height.
    Grow(*a, static_cast<long long>(x) + it.x2 + 31, static_cast<long long>(y) + it.y2 + 16);
    Append(*a, std::move(it));
}

void Set_Check_Images(int area, const Tree_View_Image* set_image, const Tree_View_Image* clear_image) {
    if (View_Area_Item* it = Last(area, {View_Item_Kind::Check_Box, View_Item_Kind::Radio_Button})) {
        it->image = set_image;
        it->clear_image = clear_image;
    }
}

View_Area_Item* Append_View_Area_Node(int area) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return nullptr;
    View_Area_Item it;
    it.kind = View_Item_Kind::Bare_Node;
    // The node keeps every default field and does not grow the content size.
    return &Append(*a, std::move(it));
}

char* Copy_Text_Bounded(const char* text, int n) {
    // A negative n is taken as 0, which gives a 1-byte buffer holding only the terminator.
    const std::size_t size = static_cast<std::size_t>(std::max(0, n));
    char* copy = static_cast<char*>(std::calloc(size + 1, 1));
    if (!copy) return nullptr;
    const char* from = text ? text : "\n";
    // calloc has zeroed the buffer, so the copy is always terminated. For example, "hello" with n
    // 3 gives "hel", and a null text with n 0 gives an empty string.
    std::memcpy(copy, from, std::min(size, std::strlen(from)));
    return copy;
}
