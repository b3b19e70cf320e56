// Painting of a view area: frame, background, then every item of the display list in adding order,
// shifted by the scroll origin and clipped to the area, all drawn buffered so that the area shows
// at once.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "gui/text_editor.h"
#include "gui/text_width.h"
#include "gui/view_areas.h"
#include "platform/host/host_library.h"
#include "platform/printlist/tree_view_images.h"

namespace {

constexpr Mask_Rows Box_Clear = {0xFFF8, 0xFFF8, 0xC018, 0xC018, 0xC018, 0xC018, 0xC018,
                                 0xC018, 0xC018, 0xC018, 0xC018, 0xFFF8, 0xFFF8};
constexpr Mask_Rows Box_Set = {0xFFF8, 0xFFF8, 0xC018, 0xC058, 0xC0D8, 0xD1D8, 0xDB98,
                               0xDF18, 0xCE18, 0xC418, 0xC018, 0xFFF8, 0xFFF8};
constexpr Mask_Rows Circle_Set = {0x0F00, 0x3FC0, 0x70E0, 0x6060, 0xC630, 0xCF30, 0xCF30,
                                  0xC630, 0x6060, 0x70E0, 0x3FC0, 0x0F00, 0};   // 12 rows
constexpr Mask_Rows Circle_Clear = {0x0F00, 0x3FC0, 0x70E0, 0x6060, 0xC030, 0xC030, 0xC030,
                                    0xC030, 0x6060, 0x70E0, 0x3FC0, 0x0F00, 0};   // 12 rows

constexpr std::uint32_t Dotted = 0xAAAAAAAA;
constexpr int Disabled_Text_Font = 0x1000;
// A text still shows when its baseline lies this far below the area (its upper part does).
constexpr int Text_Baseline_Reach = 12;

struct Colours {
    int grey, black, white;
};

const Colours& Fixed_Colours() {
    static const Colours c{Nearest_Color_Index(190, 190, 190), Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(255, 255, 255)};
    return c;
}

bool Enabled(const View_Area_Item& it) { return !it.enabled || *it.enabled != 0; }

// A text in the current font, twice (1 px to the right) when bold.
void Text_At(int x, int y, const std::string& text, bool bold) {
    const int n = static_cast<int>(std::min<std::size_t>(text.size(), 100000));
    pxText(x, y, text.c_str(), n);
    if (bold) pxText(x + 1, y, text.c_str(), n);
}

int Even(int w) { return w + (w & 1); }

// The shadow of a text: each component cut from the blend of background and text colour.
int Blend(int background, int text, double weight_background) {
    int br, bg, bb, tr, tg, tb;
    pxQCR(background, &br, &bg, &bb);
    pxQCR(text, &tr, &tg, &tb);
    const auto mix = [&](int b, int t) { return static_cast<int>(weight_background * b + (1 - weight_background) * t); };
    return Nearest_RGB_Color(mix(br, tr), mix(bg, tg), mix(bb, tb));
}

bool Outside(int x1, int y1, int x2, int y2, const int area[4]) {
    return std::min(x1, x2) > area[2] || std::min(y1, y2) > area[3] || std::max(x1, x2) < area[0] || std::max(y1, y2) < area[1];
}

void Paint_Text(const View_Area_Item& it, int X, int Y, int background) {
    Pop_RFont(it.font);
    if (it.x2 == 2 || it.x2 == 3) {
        pxFgc(Blend(background, it.colour, it.x2 == 2 ? 0.65 : 0.9));
        Text_At(X + 1, Y, it.text, false);
    }
    pxFgc(it.colour);
    Text_At(X, Y, it.text, it.x2 == 1);
    Push_RFont();
}

void Paint_Box(const View_Area_Item& it, int X, int Y) {
    const Colours& c = Fixed_Colours();
    const int colour = Enabled(it) ? it.colour : c.grey;
    pxFgc(colour);
    if (it.has_text) {
        Pop_RFont(it.font);
        Text_At(X, Y, it.text, it.x2 == 1);
        Push_RFont();
    }
    pxFgc(colour);
    const bool set = it.kind == View_Item_Kind::Check_Box ? it.value && *it.value != 0 : it.value && *it.value == it.state;
    if (it.image || it.clear_image)
        Draw_TreeViewImage(set ? it.image : it.clear_image, X - 13, Y - 3);
    else if (it.kind == View_Item_Kind::Check_Box)
        Draw_Mask(X - 20, Y - 10, X - 8, Y + 2, set ? Box_Set : Box_Clear);
    else
        Draw_Mask(X - 20, Y - 10, X - 9, Y + 1, set ? Circle_Set : Circle_Clear);
}

// An exponent form without the exponent's sign and leading zeros: "1.0e+09" becomes "1.0e9".
std::string Short_Exponent(std::string m) {
    const std::size_t at = m.find('e');
    if (at == std::string::npos) return m;
    std::string exponent = m.substr(at + 1);
    const bool negative = exponent[0] == '-';
    exponent.erase(0, exponent.find_first_not_of("+-0"));
    return m.substr(0, at + 1) + (negative ? "-" : "") + (exponent.empty() ? "0" : exponent);
}

// A number as short as it reads back: the zeros ending its fraction and a bare point dropped, else
// the exponent form with the fewest fraction digits that gives the same double ("1.0e9"), else the
// shortest exponent form that does ("1e9"). Empty when no such form is shorter than the width.
std::string Compact_Number(const std::string& text, std::size_t width) {
    const std::size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    std::string t = text.substr(a);
    const double v = std::strtod(t.c_str(), nullptr);
    if (t.find('.') != std::string::npos && t.find_first_of("eE") == std::string::npos) {
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.') t.pop_back();
        if (t.size() <= width) return t;
    }
    for (int digits = 1; digits <= 16; ++digits) {
        char e[64];
        std::snprintf(e, sizeof e, "%.*e", digits, v);
        const std::string m = Short_Exponent(e);
        if (std::strtod(m.c_str(), nullptr) != v) continue;
        if (m.size() <= width) return m;
        break;   // more digits only make it longer
    }
    char e[64];
    char* const end = std::to_chars(e, e + sizeof e, v, std::chars_format::scientific).ptr;
    const std::string m = Short_Exponent(std::string(e, end));
    return m.size() <= width ? m : std::string();
}

// The text a float or text field shows: a text field's visible part of its buffer.
std::string Field_Text(const View_Area_Item& it) {
    if (it.kind == View_Item_Kind::Float_Field) return Float_Field_Text(it);
    if (!it.buffer) return {};
    return std::string(it.buffer, strnlen(it.buffer, static_cast<std::size_t>(std::max(0, it.y2))));
}

// Float and text fields: the value as Float_Field_Text shows it (a text field cut to its width in
// characters), a white box while enabled and a dotted frame, black while enabled, grey while
// disabled.
void Paint_Field(const View_Area_Item& it, int X, int Y) {
    const Colours& c = Fixed_Colours();
    const bool enabled = Enabled(it);
    std::string text = Field_Text(it);
    Pop_RFont(it.font);
    const int w = Even(Get_Text_Width(text.c_str()));
    if (enabled) {
        pxFgc(c.white);
        pxRect(X - 6, Y - 13, X + w + 6, Y + 5);
    } else if (!it.second_text.empty()) {
        text = it.second_text;
        Set_RFont(Disabled_Text_Font);
    }
    pxFgc(it.colour);
    Text_At(X, Y, text, it.x2 == 1);
    Push_RFont();
    Dotted_Frame(X - 7, Y - 13, Field_Frame_Right(X, w), Y + 5, enabled ? c.black : c.grey);
}

// A drop-down field: the selected entry's text, cut at the field's edge, and the arrow box. An
// empty list, or a selection outside it, shows no text.
void Paint_Choice_List(const View_Area_Item& it, int X, int Y, const int area[4]) {
    const Colours& c = Fixed_Colours();
    const bool enabled = Enabled(it);
    const int w = Even(it.state);
    if (enabled) {
        pxFgc(c.white);
        pxRect(X - 6, Y - 13, X + w + 24, Y + 5);
    }
    const int selected = it.value ? *it.value : 0;
    if (it.entries && selected >= 0 && selected < it.aux && it.entries[selected].text) {
        const Choice_List_Entry& e = it.entries[selected];
        if (X + w + 6 < area[2]) pxView(area[0], area[1], X + w + 6, area[3]);
        Pop_RFont(it.font);
        pxFgc(e.colour);
        Text_At(X, Y, e.text, it.x2 == 1);
        Push_RFont();
        pxView(area[0], area[1], area[2], area[3]);
    }
    const int frame = enabled ? c.black : c.grey;
    Dotted_Frame(X - 7, Y - 13, X + w + 25, Y + 5, frame);
    pxFgc(frame);
    Draw_Mask(X + w + 10, Y - 10, X + w + 22, Y + 2, Drop_Down_Arrow);
}

// A drop-down list of pictures: the white box (while enabled) of row width + 20 by row height + 5,
// the dotted frame one pixel outside it, the arrow box at its right end and the selected row.
void Paint_Image_Choice_List(const View_Area_Item& it, int X, int Y) {
    const Colours& c = Fixed_Colours();
    const bool enabled = Enabled(it);
    const int right = X + it.x2 + 20, bottom = Y + it.y2 + 5;
    if (enabled) {
        pxFgc(c.white);
        pxRect(X, Y, right, bottom);
    }
    Draw_Image_Choice_Row(it, it.value ? *it.value : 0, X + 3, Y + 3);
    const int frame = enabled ? c.black : c.grey;
    Dotted_Frame(X - 1, Y - 1, right + 1, bottom + 1, frame);
    pxFgc(frame);
    const int arrow_top = Y + (it.y2 + 5 - 12) / 2;
    Draw_Mask(right - 15, arrow_top, right - 3, arrow_top + 12, Drop_Down_Arrow);
}

void Paint_Item(const View_Area_Item& it, int ox, int oy, const int area[4], int background) {
    const int X = area[0] + it.x1 - ox, Y = area[1] + it.y1 - oy;
    const int X2 = area[0] + it.x2 - ox, Y2 = area[1] + it.y2 - oy;
    switch (it.kind) {
        case View_Item_Kind::Text:
            if (Y >= area[1] && Y <= area[3] + Text_Baseline_Reach && X <= area[2]) Paint_Text(it, X, Y, background);
            break;
        case View_Item_Kind::Line:
            if (Outside(X, Y, X2, Y2, area)) break;
            pxFgc(it.colour);
            pxLine(X, Y, X2, Y2);
            break;
        case View_Item_Kind::Filled_Rectangle:
            if (Outside(X, Y, X2, Y2, area)) break;
            pxFgc(it.colour);
            pxRect(X, Y, X2, Y2);
            break;
        case View_Item_Kind::Bitmap: {
            int r = -1, g = -1, b = -1;
            if (!it.state) pxQCR(it.colour, &r, &g, &b);
            pxDrawTransparentDIB(it.text.c_str(), X, Y, X2, Y2, 201, -1, r, g, b);
            break;
        }
        case View_Item_Kind::Painter_Box:
            if (it.painter) it.painter(X, Y, X2, Y2, it.data);
            break;
        case View_Item_Kind::Check_Box:
        case View_Item_Kind::Radio_Button: Paint_Box(it, X, Y); break;
        case View_Item_Kind::Float_Field:
        case View_Item_Kind::Text_Field: Paint_Field(it, X, Y); break;
        case View_Item_Kind::Choice_List: Paint_Choice_List(it, X, Y, area); break;
        case View_Item_Kind::Picture_Button: Draw_Picture_Button_Frame(it, X, Y, Enabled(it) ? 1 : 0); break;
        case View_Item_Kind::Multi_Line_Text:
            if (it.state) Dotted_Frame(X, Y, X2, Y2, Enabled(it) ? Fixed_Colours().black : Fixed_Colours().grey);
            Render_Text_Editor(it, X, Y, X2, Y2);
            break;
        case View_Item_Kind::Picture_Object:
            if (!it.picture || Outside(X, Y, X2, Y2, area)) break;
            pxFgc(it.colour);
            pxMask(X, Y, X2, Y2, it.picture->rows, it.picture->bytes_per_row);
            break;
        case View_Item_Kind::DIB_Image:
            if (Outside(X, Y, X2, Y2, area)) break;
            Draw_TreeViewImage(it.image, X + (X2 - X) / 2, Y + (Y2 - Y) / 2);
            break;
        case View_Item_Kind::Image_Choice_List: Paint_Image_Choice_List(it, X, Y); break;
        case View_Item_Kind::Choice_Text: {
            Pop_RFont(it.font);
            if (it.target && *it.target == it.own_value) {
                pxFgc(it.aux);
                pxRect(X - 2, Y - 10, X + Get_Text_Width(it.text.c_str()) + 4, Y + 2);
            }
            pxFgc(it.colour);
            Text_At(X, Y, it.text, it.x2 == 1);
            Push_RFont();
            break;
        }
        case View_Item_Kind::Rotated_Text: {
            const int n = static_cast<int>(std::min<std::size_t>(it.text.size(), 100000));
            Pop_RFont(it.font);
            pxFgc(it.colour);
            pxBTxt(X, Y, X, Y, it.text.c_str(), n, 0x11 | it.y2);
            if (it.x2 == 1) {
                const int dx = it.y2 == 512 ? -1 : it.y2 == 1024 || it.y2 == 256 ? 0 : 1;
                const int dy = it.y2 == 1024 ? 1 : it.y2 == 256 ? -1 : 0;
                pxBTxt(X + dx, Y + dy, X + dx, Y + dy, it.text.c_str(), n, 0x11 | it.y2);
            }
            Push_RFont();
            break;
        }
        default: break;   // hot spots, marks and bare nodes are not drawn
    }
}

// The float field bound to the caller's double, or the text field bound to the caller's buffer.
const View_Area_Item* Field_Of(const Scrollable_View_Area& a, const void* field) {
    const auto it = std::find_if(a.items.begin(), a.items.end(), [&](const View_Area_Item& i) {
        return (i.kind == View_Item_Kind::Float_Field && i.number == field) ||
               (i.kind == View_Item_Kind::Text_Field && i.buffer == field);
    });
    return it == a.items.end() ? nullptr : &*it;
}

// A note said at an item of the area: the area's notice, or the note of keys refused across a
// re-layout.
struct Area_Note {
    const void* field;
    int own;
    const std::string& text;
};
Area_Note Notice_Of(const Scrollable_View_Area& a) { return {a.notice_field, a.notice_own, a.notice}; }
Area_Note Refusal_Of(const Scrollable_View_Area& a) { return {a.typed_ahead.note_field, a.typed_ahead.note_own, a.typed_ahead.note}; }

// The item a note stands at: a field, or the list, check box or radio button (the one of its own
// value) that refused what was typed on it; null when the page does not show it.
const View_Area_Item* Noted_Item(const Scrollable_View_Area& a, const Area_Note& n) {
    if (!n.field || n.text.empty()) return nullptr;
    if (const View_Area_Item* field = Field_Of(a, n.field)) return field;
    const auto it = std::find_if(a.items.begin(), a.items.end(), [&](const View_Area_Item& i) {
        return View_Item_Bound(i) == n.field && (i.kind != View_Item_Kind::Radio_Button || i.state == n.own);
    });
    return it == a.items.end() ? nullptr : &*it;
}

// The box of the notice said at the field: pale, framed, its text broken at blanks into lines of
// 16 px. It never stands over the field, and never over another item of the page (a label, a field, a
// radio or check box with its label, a unit, a trailing text, a rule, a sketch or the error display
// it draws) where free room is left for it. Its places, in the order taken, the first free one
// winning:
//   1. right of the field, its unit and trailing text, the first line on the field's own row, as wide
//      as the column leaves room (fewest lines), narrower where an item stands to the right;
//   2. under the field, then over it, from the field's left edge;
//   3. under or over the field's row, moved sideways along it (the nearest first);
//   4. further down or up, within five rows of the field, below or above the items in between (the
//      nearest first), from the field's left edge, then moved along the row.
// Each place lies within the field's column (between the vertical rules left and right of the field
// on its row, else the area's edges) and within the area shown. Where none is free, the place that
// covers the fewest items is taken, never one over the field itself or over its own label, and none
// over another item's value (a field, a list, a box or radio button) where a place covers none: the
// value is what the person reads the note for.
struct Notice_Box {
    int x1, y1, x2, y2;
    std::vector<std::string> lines;
};
constexpr int Unit_Reach = 24;   // px right of a field's frame within which its unit starts
constexpr int Note_Line = 16;
constexpr int Note_Clearance = 4;   // px kept free between a note and every other item
constexpr int Note_Reach = 120;     // px from the field within which a note is moved past other rows

// The text broken at blanks into lines of at most `columns` characters; a word longer than a line
// is cut.
std::vector<std::string> Note_Lines(const std::string& text, std::size_t columns) {
    std::vector<std::string> lines;
    std::string rest = text;
    columns = std::max<std::size_t>(columns, 1);
    while (rest.size() > columns) {
        std::size_t cut = rest.rfind(' ', columns);
        if (cut == std::string::npos || cut == 0) cut = columns;
        std::string line = rest.substr(0, cut);
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
        rest.erase(0, cut);
        rest.erase(0, rest.find_first_not_of(' ') == std::string::npos ? rest.size() : rest.find_first_not_of(' '));
    }
    if (!rest.empty() || lines.empty()) lines.push_back(rest);
    return lines;
}

struct Screen_Rect {
    int x1, y1, x2, y2;
};
bool Meet(const Screen_Rect& a, const Screen_Rect& b, int clearance) {
    return a.x1 - clearance <= b.x2 && b.x1 <= a.x2 + clearance && a.y1 - clearance <= b.y2 && b.y1 <= a.y2 + clearance;
}
bool Holds(const Screen_Rect& outer, const Screen_Rect& inner) {
    return outer.x1 <= inner.x1 && outer.y1 <= inner.y1 && outer.x2 >= inner.x2 && outer.y2 >= inner.y2;
}

// The extent of a text drawn with its baseline starting at (X, Y) in the font.
Screen_Rect Text_Rect(const std::string& text, int font, int X, int Y) {
    Text_Extent e{};
    Pop_RFont(font);
    pxQTxX(text.c_str(), static_cast<int>(std::min<std::size_t>(text.size(), 100000)), X, Y, &e);
    Push_RFont();
    return {std::min(e.left, e.right), std::min(e.top, e.bottom), std::max(e.left, e.right), std::max(e.top, e.bottom)};
}

// The screen rectangle an item shows at its place (X, Y) and far corner (X2, Y2): a text's extent, a
// field's dotted frame, a list with its arrow box, a check box or radio button with its label, a
// rule's span, a picture's or sketch's rectangle. None for fills (a background behind other items)
// and for what is not drawn (hot spots, marks).
std::optional<Screen_Rect> Shown_Rect(const View_Area_Item& it, int X, int Y, int X2, int Y2) {
    const Screen_Rect span{std::min(X, X2), std::min(Y, Y2), std::max(X, X2), std::max(Y, Y2)};
    switch (it.kind) {
        case View_Item_Kind::Text: return Text_Rect(it.text, it.font, X, Y);
        case View_Item_Kind::Rotated_Text: {
            const int w = Get_Text_Width_In_Font(it.text.c_str(), it.font);
            return Screen_Rect{X - w, Y - w, X + w, Y + w};
        }
        case View_Item_Kind::Choice_Text:
            return Screen_Rect{X - 2, Y - 10, X + Get_Text_Width_In_Font(it.text.c_str(), it.font) + 4, Y + 2};
        case View_Item_Kind::Check_Box:
        case View_Item_Kind::Radio_Button: {
            const int label = it.has_text ? Get_Text_Width_In_Font(it.text.c_str(), it.font) : -8;
            return Screen_Rect{X - 20, Y - 10, X + label, Y + 2};
        }
        case View_Item_Kind::Float_Field:
        case View_Item_Kind::Text_Field:
            return Screen_Rect{X - 7, Y - 13, Field_Frame_Right(X, Get_Text_Width_In_Font(Field_Text(it).c_str(), it.font)), Y + 5};
        case View_Item_Kind::Choice_List: return Screen_Rect{X - 7, Y - 13, X + Even(it.state) + 25, Y + 5};
        case View_Item_Kind::Image_Choice_List: return Screen_Rect{X - 1, Y - 1, X + it.x2 + 21, Y + it.y2 + 6};
        case View_Item_Kind::Line:
        case View_Item_Kind::Bitmap:
        case View_Item_Kind::Painter_Box:
        case View_Item_Kind::Picture_Object:
        case View_Item_Kind::DIB_Image:
        case View_Item_Kind::Picture_Button:
        case View_Item_Kind::Multi_Line_Text: return span;
        default: return std::nullopt;
    }
}

// What a noted item shows: a field's dotted frame, a list with its arrow box, a box or radio button
// with its label.
Screen_Rect Noted_Rect(const View_Area_Item& it, int X, int Y) {
    if (it.kind == View_Item_Kind::Float_Field || it.kind == View_Item_Kind::Text_Field)
        return {X - 7, Y - 13, Field_Frame_Right(X, Get_Text_Width_In_Font(Field_Text(it).c_str(), it.font)), Y + 5};
    return Shown_Rect(it, X, Y, X + it.x2 - it.x1, Y + it.y2 - it.y1).value_or(Screen_Rect{X, Y - 10, X, Y + 2});
}

// An item that shows a value: a field, a list, a check box or radio button.
bool Shows_Value(const View_Area_Item& it) {
    switch (it.kind) {
        case View_Item_Kind::Float_Field:
        case View_Item_Kind::Text_Field:
        case View_Item_Kind::Choice_List:
        case View_Item_Kind::Image_Choice_List:
        case View_Item_Kind::Check_Box:
        case View_Item_Kind::Radio_Button: return true;
        default: return false;
    }
}

// The place of a note of the text at the field; `placed` are the boxes of notes placed before, which
// it keeps clear of as of the items.
Notice_Box Notice_Place(const Scrollable_View_Area& a, const View_Area_Item& field, const std::string& text, int ox, int oy,
                        const int area[4], const std::vector<Notice_Box>& placed = {}) {
    const int cell = std::max(1, Get_Text_Width_In_Font("X", field.font));
    const int X = area[0] + field.x1 - ox, Y = area[1] + field.y1 - oy;
    const Screen_Rect own = Noted_Rect(field, X, Y);
    // The note stays within the field's block: between the rules around it, clear of them by the
    // limits below, so that they are no items it must keep clear of.
    const View_Area_Block block = View_Area_Block_At(a, field.x1, field.y1);
    const auto bounds_block = [&](const View_Area_Item& it) {
        return it.kind == View_Item_Kind::Line &&
               ((it.x1 == it.x2 && (it.x1 == block.left || it.x1 == block.right)) ||
                (it.y1 == it.y2 && (it.y1 == block.top || it.y1 == block.bottom)));
    };
    // The other items of the page as they are shown, and those the note never covers: the field's
    // own label (a text on the field's row left of it).
    std::vector<Screen_Rect> others, never, values;
    int right = own.x2 - area[0] + ox;   // the end of the field, its unit and trailing text, in content
    for (const Notice_Box& b : placed) others.push_back({b.x1, b.y1, b.x2, b.y2});
    for (const View_Area_Item& it : a.items) {
        if (&it == &field || bounds_block(it)) continue;
        const std::optional<Screen_Rect> r =
            Shown_Rect(it, area[0] + it.x1 - ox, area[1] + it.y1 - oy, area[0] + it.x2 - ox, area[1] + it.y2 - oy);
        if (!r || Holds(*r, own)) continue;   // a sketch or panel behind the field is its background
        others.push_back(*r);
        if (Shows_Value(it)) values.push_back(*r);
        if (it.kind == View_Item_Kind::Text && it.y1 == field.y1 && r->x2 <= own.x1) never.push_back(*r);
        if (it.kind == View_Item_Kind::Text && it.y1 == field.y1 && it.x1 >= right && it.x1 <= right + Unit_Reach)
            right = std::max(right, it.x1 + Get_Text_Width_In_Font(it.text.c_str(), it.font));
    }
    never.push_back(own);
    constexpr int open_end = std::numeric_limits<int>::max(), open_start = std::numeric_limits<int>::min();
    const int limit = block.right == open_end ? area[2] - 2 : std::min(area[2] - 2, area[0] + block.right - ox - Note_Clearance);
    const int first = block.left == open_start ? area[0] + 2 : std::max(area[0] + 2, area[0] + block.left - ox + Note_Clearance);
    const int lowest = block.bottom == open_end ? area[3] - 1 : std::min(area[3] - 1, area[1] + block.bottom - oy - Note_Clearance);
    const int highest = block.top == open_start ? area[1] + 1 : std::max(area[1] + 1, area[1] + block.top - oy + Note_Clearance);
    std::size_t longest = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        longest = std::max(longest, end - at);
        at = end + 1;
    }
    // The lines at a number of characters a line, and the width of the widest, measured once each.
    std::vector<std::pair<std::vector<std::string>, int>> broken(static_cast<std::size_t>(std::max(1, (limit - first) / cell)) + 2);
    const auto lines_at = [&](int columns) -> const std::pair<std::vector<std::string>, int>& {
        auto& b = broken[static_cast<std::size_t>(std::clamp(columns, 1, static_cast<int>(broken.size()) - 1))];
        if (b.first.empty()) {
            b.first = Note_Lines(text, static_cast<std::size_t>(columns));
            for (const std::string& line : b.first) b.second = std::max(b.second, Get_Text_Width_In_Font(line.c_str(), field.font));
        }
        return b;
    };
    const auto within_page = [&](const Notice_Box& b) {
        return b.x1 >= first && b.x2 <= limit && b.y1 >= highest && b.y2 <= lowest;
    };
    const auto free = [&](const Notice_Box& b) {
        const Screen_Rect r{b.x1, b.y1, b.x2, b.y2};
        return std::none_of(others.begin(), others.end(), [&](const Screen_Rect& o) { return Meet(r, o, Note_Clearance); });
    };
    std::vector<Notice_Box> tried;   // every place tried within the page, in the order of preference
    // The boxes from the left edge x at every width that breaks the text anew, widest first; `top`
    // places a box of n lines (its upper edge).
    const auto try_at = [&](int x, const auto& top) -> bool {
        const int most = (limit - x - 8) / cell;
        std::size_t last_count = 0;
        int last_width = -1;
        for (int columns = most; columns >= static_cast<int>(longest) && columns >= 1; --columns) {
            const auto& [lines, widest] = lines_at(columns);
            if (lines.size() == last_count && widest == last_width) continue;
            last_count = lines.size();
            last_width = widest;
            const int height = Note_Line * static_cast<int>(lines.size());
            const int y1 = top(height);
            Notice_Box b{x, y1, x + widest + 8, y1 + height, lines};
            if (!within_page(b)) continue;
            if (free(b)) {
                tried.push_back(b);
                return true;
            }
            tried.push_back(std::move(b));
        }
        return false;
    };
    const auto on_row = [&](int) { return Y - 12; };
    const auto under = [&](int) { return own.y2 + Note_Clearance + 1; };
    const auto over = [&](int height) { return own.y1 - Note_Clearance - 1 - height; };
    const int aligned = std::max(first, own.x1);
    // Left edges along the row: just right of each item's right edge, nearest to the field first.
    std::vector<int> slides{first};
    for (const Screen_Rect& o : others)
        if (o.x2 + Note_Clearance + 1 >= first && o.x2 + Note_Clearance + 1 < limit) slides.push_back(o.x2 + Note_Clearance + 1);
    std::sort(slides.begin(), slides.end(), [&](int p, int q) { return std::abs(p - aligned) < std::abs(q - aligned) || (std::abs(p - aligned) == std::abs(q - aligned) && p > q); });
    slides.erase(std::unique(slides.begin(), slides.end()), slides.end());
    const auto found = [&]() -> Notice_Box {
        if (try_at(area[0] + right - ox + 8, on_row)) return tried.back();
        if (try_at(aligned, under) || try_at(aligned, over)) return tried.back();
        for (int x : slides)
            if (x != aligned && (try_at(x, under) || try_at(x, over))) return tried.back();
        // Further from the field's row, within a few rows: below the bottom or above the top of each
        // item in between, the nearest first, from the field's left edge, then moved along the row.
        std::vector<std::pair<int, bool>> levels;   // a box's upper edge (under) or lower edge (over)
        for (const Screen_Rect& o : others) {
            if (o.y2 > own.y2 && o.y2 - own.y2 <= Note_Reach) levels.push_back({o.y2 + Note_Clearance + 1, true});
            if (o.y1 < own.y1 && own.y1 - o.y1 <= Note_Reach) levels.push_back({o.y1 - Note_Clearance - 1, false});
        }
        const auto distance = [&](const std::pair<int, bool>& l) { return l.second ? l.first - own.y2 : own.y1 - l.first; };
        std::sort(levels.begin(), levels.end(), [&](const auto& p, const auto& q) { return distance(p) < distance(q); });
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
        const auto at_level = [&](int x, const std::pair<int, bool>& l) {
            return try_at(x, [&](int height) { return l.second ? l.first : l.first - height; });
        };
        for (const auto& l : levels)
            if (at_level(aligned, l)) return tried.back();
        for (const auto& l : levels)
            for (int x : slides)
                if (x != aligned && at_level(x, l)) return tried.back();
        return {0, 0, -1, -1, {}};
    };
    Notice_Box b = found();
    if (b.x2 >= b.x1) return b;
    // No place is free: the one covering the fewest items, never the field nor its label, and one over
    // another item's value only where every place covers one.
    const int over_value = static_cast<int>(others.size()) + 1;
    const auto covered = [&](const Notice_Box& t) {
        const Screen_Rect r{t.x1, t.y1, t.x2, t.y2};
        const auto meets = [&](const Screen_Rect& o) { return Meet(r, o, 0); };
        if (std::any_of(never.begin(), never.end(), meets)) return std::numeric_limits<int>::max();
        const int n = static_cast<int>(std::count_if(others.begin(), others.end(), meets));
        return std::any_of(values.begin(), values.end(), meets) ? n + over_value : n;
    };
    int fewest = std::numeric_limits<int>::max();
    for (const Notice_Box& t : tried) {
        const int n = covered(t);
        if (n < fewest) {
            fewest = n;
            b = t;
        }
    }
    if (b.x2 >= b.x1) return b;
    // Too narrow a column for the longest word: under the field, the words cut, moved up into the
    // area where it would reach below it.
    b = {aligned, own.y2 + 1, aligned, own.y2 + 1, Note_Lines(text, static_cast<std::size_t>(std::max(1, (limit - aligned - 8) / cell)))};
    int widest = 0;
    for (const std::string& line : b.lines) widest = std::max(widest, Get_Text_Width_In_Font(line.c_str(), field.font));
    b.x2 = b.x1 + widest + 8;
    b.y2 = b.y1 + Note_Line * static_cast<int>(b.lines.size());
    if (b.y2 > area[3] - 1) {
        const int up = std::min(b.y2 - (area[3] - 1), b.y1 - area[1]);
        b.y1 -= up;
        b.y2 -= up;
    }
    return b;
}

// The places of the notes the page shows: the note of keys refused across a re-layout first, then the
// notice of the last editing clear of it; an empty box (x2 < x1) for a note not shown.
struct Note_Places {
    Notice_Box refusal{0, 0, -1, -1, {}}, notice{0, 0, -1, -1, {}};
};
Note_Places Place_Notes(const Scrollable_View_Area& a, int ox, int oy, const int area[4]) {
    Note_Places p;
    std::vector<Notice_Box> placed;
    if (const View_Area_Item* it = Noted_Item(a, Refusal_Of(a))) {
        p.refusal = Notice_Place(a, *it, a.typed_ahead.note, ox, oy, area);
        placed.push_back(p.refusal);
    }
    if (const View_Area_Item* it = Noted_Item(a, Notice_Of(a))) p.notice = Notice_Place(a, *it, a.notice, ox, oy, area, placed);
    return p;
}

// A note beside its item: red text on a pale yellow box framed in black.
void Paint_Note(const Notice_Box& b, int font) {
    if (b.x2 < b.x1) return;
    Pop_RFont(font);
    pxFgc(Nearest_RGB_Color(255, 255, 225));
    pxRect(b.x1, b.y1, b.x2, b.y2);
    pxFgc(Fixed_Colours().black);
    const int xs[5] = {b.x1, b.x2, b.x2, b.x1, b.x1}, ys[5] = {b.y1, b.y1, b.y2, b.y2, b.y1};
    for (int k = 0; k < 4; ++k) pxLine(xs[k], ys[k], xs[k + 1], ys[k + 1]);
    pxFgc(Nearest_RGB_Color(192, 0, 0));
    for (std::size_t k = 0; k < b.lines.size(); ++k) Text_At(b.x1 + 4, b.y1 + 12 + Note_Line * static_cast<int>(k), b.lines[k], false);
    Push_RFont();
}

// The notes of the page, each beside its item.
void Paint_Notice(const Scrollable_View_Area& a, int ox, int oy, const int area[4]) {
    const Note_Places p = Place_Notes(a, ox, oy, area);
    if (const View_Area_Item* it = Noted_Item(a, Refusal_Of(a))) Paint_Note(p.refusal, it->font);
    if (const View_Area_Item* it = Noted_Item(a, Notice_Of(a))) Paint_Note(p.notice, it->font);
}

// The rectangle 2 px outside what an item shows (a field's dotted frame, a list with its arrow box, a
// check box or radio button with its label): where the keyboard's frame and a mark stand.
struct Ring {
    int x1, y1, x2, y2;
};
Ring Ring_Of(const View_Area_Item& it, int X, int Y) {
    switch (it.kind) {
        case View_Item_Kind::Float_Field:
        case View_Item_Kind::Text_Field:
            return {X - 9, Y - 15, Field_Frame_Right(X, Get_Text_Width_In_Font(Field_Text(it).c_str(), it.font)) + 2, Y + 7};
        case View_Item_Kind::Choice_List: return {X - 9, Y - 15, X + Even(it.state) + 27, Y + 7};
        case View_Item_Kind::Image_Choice_List: return {X - 3, Y - 3, X + it.x2 + 23, Y + it.y2 + 8};
        default: {
            const int label = it.has_text ? Get_Text_Width_In_Font(it.text.c_str(), it.font) : -8;
            return {X - 22, Y - 12, X + label + 2, Y + 4};
        }
    }
}

// A frame of two pixels in the colour along the inside of the ring.
void Paint_Ring(const Ring& r, int colour) {
    pxFgc(colour);
    for (int k = 0; k < 2; ++k) {
        pxLine(r.x1 + k, r.y1 + k, r.x2 - k, r.y1 + k);
        pxLine(r.x1 + k, r.y2 - k, r.x2 - k, r.y2 - k);
        pxLine(r.x1 + k, r.y1 + k, r.x1 + k, r.y2 - k);
        pxLine(r.x2 - k, r.y1 + k, r.x2 - k, r.y2 - k);
    }
}

// The keyboard's frame in blue around the item that has it, also around one held in its place while
// inactive, which refuses what is typed there.
void Paint_Focus(const Scrollable_View_Area& a, int ox, int oy, const int area[4]) {
    if (!a.focus) return;
    for (const View_Area_Item& it : a.items)
        if (Has_View_Area_Focus(a, it) && (Enabled(it) || View_Item_Held_In_Place(it))) {
            Paint_Ring(Ring_Of(it, area[0] + it.x1 - ox, area[1] + it.y1 - oy), Nearest_RGB_Color(0, 90, 210));
            return;
        }
}

// The items that an input error names, framed in red: a field, list or check box bound to a value
// named, and of radio buttons bound to it the one chosen.
void Paint_Marks(const Scrollable_View_Area& a, int ox, int oy, const int area[4]) {
    for (const void* field : a.marked_fields)
        for (const View_Area_Item& it : a.items) {
            if (!field || (View_Item_Bound(it) != field && it.subject != field)) continue;
            if (it.kind == View_Item_Kind::Radio_Button && !(it.value && *it.value == it.state)) continue;
            Paint_Ring(Ring_Of(it, area[0] + it.x1 - ox, area[1] + it.y1 - oy), Nearest_RGB_Color(220, 0, 0));
        }
}

}  // namespace

std::string Float_Field_Text(const View_Area_Item& it) {
    const double value = it.number ? *it.number * it.scale : 0.0;
    const std::string text = Format_Float_Text(it.text.c_str(), value);
    if (!it.low_text.empty() && !(value >= it.low_bound)) return it.low_text;
    const std::size_t width = static_cast<std::size_t>(std::max(0, it.state));
    if (text.size() <= width) return text;
    const std::string compact = Compact_Number(text, width);
    return compact.empty() ? text : std::string(width - compact.size(), ' ') + compact;
}

int Field_Frame_Right(int x, int text_width) { return x + Even(text_width) + 7; }

bool View_Area_Field_Box(int area, const void* field, int box[4]) {
    const Scrollable_View_Area* a = View_Area_Of(area);
    const View_Area_Item* it = a && field ? Field_Of(*a, field) : nullptr;
    if (!it) return false;
    int dx = 0, dy = 0, ox = 0, oy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Inquire_Scrollable_Area_PS(a->handle, &ox, &oy);
    const int screen_area[4] = {a->x1 + dx, a->y1 + dy, a->x2 + dx, a->y2 + dy};
    // The field's dotted frame, as Paint_Field draws it.
    const int X = screen_area[0] + it->x1 - ox, Y = screen_area[1] + it->y1 - oy;
    box[0] = X - 7;
    box[1] = Y - 13;
    box[2] = Field_Frame_Right(X, Get_Text_Width_In_Font(Field_Text(*it).c_str(), it->font));
    box[3] = Y + 5;
    const Note_Places p = Place_Notes(*a, ox, oy, screen_area);
    for (const auto& [noted, b] : {std::pair{a->notice_field, &p.notice}, std::pair{a->typed_ahead.note_field, &p.refusal}}) {
        if (noted != field || b->x2 < b->x1) continue;
        box[0] = std::min(box[0], b->x1);
        box[1] = std::min(box[1], b->y1);
        box[2] = std::max(box[2], b->x2);
        box[3] = std::max(box[3], b->y2);
    }
    return true;
}

void Dotted_Frame(int x1, int y1, int x2, int y2, int colour) {
    pxFgc(colour);
    const int sides[4][4] = {{x1, y1, x2, y1}, {x1, y2, x2, y2}, {x1, y1, x1, y2}, {x2, y1, x2, y2}};
    for (const auto& s : sides) {
        pxSULn(Dotted);
        pxLine(s[0], s[1], s[2], s[3]);
        pxSLn(0);
    }
}

void Draw_Mask(int x1, int y1, int x2, int y2, const Mask_Rows& rows) {
    std::array<unsigned char, 2 * std::tuple_size_v<Mask_Rows>> bits{};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        bits[2 * r] = static_cast<unsigned char>(rows[r] >> 8);
        bits[2 * r + 1] = static_cast<unsigned char>(rows[r] & 0xFF);
    }
    pxMask(x1, y1, x2, y2, bits.data(), 2);
}

void Draw_Picture_Button_Frame(const View_Area_Item& it, int X, int Y, int frame) {
    const int w = it.x2 - it.x1, h = it.y2 - it.y1;
    int r, g, b;
    pxQCR(it.aux, &r, &g, &b);
    pxDrawPartialTransparentDIB(it.text.c_str(), frame * w, it.state, frame * w + w - 1, it.state + h - 1, X, Y, X + w - 1, Y + h - 1,
                                201, -1, r, g, b);
}

void Draw_Image_Choice_Row(const View_Area_Item& it, int row, int x, int y) {
    if (row < 0 || row >= it.aux || it.x2 <= 0 || it.y2 <= 0) return;
    const long long top = static_cast<long long>(row) * it.y2;
    if (top + it.y2 > 1000000) return;
    pxDrawPartialTransparentDIB(it.text.c_str(), 0, static_cast<int>(top), it.x2 - 1, static_cast<int>(top) + it.y2 - 1, x, y,
                                x + it.x2 - 1, y + it.y2 - 1, 201, -1, 255, 255, 255);
}

void Paint_View_Area(int origin_x, int origin_y, int x1, int y1, int x2, int y2, int area) {
    const Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    Fixed_Colours();
    const int colour = pxQFgc();
    int v1 = 0, w1 = 0, v2 = 0, w2 = 0;
    pxQVwp(&v1, &w1, &v2, &w2);
    if (a->frame) Draw_Funny_Area_to_PS(4, x1 - 2, y1 - 2, x2 + 2, y2 + 2, 0);
    pxView(x1, y1, x2, y2);
    const int buffered = pxBuff(-1);
    pxFgc(a->background);
    pxRect(x1, y1, x2, y2);
    const int screen_area[4] = {x1, y1, x2, y2};
    for (const View_Area_Item& it : a->items) Paint_Item(it, origin_x, origin_y, screen_area, a->background);
    Paint_Marks(*a, origin_x, origin_y, screen_area);
    Paint_Notice(*a, origin_x, origin_y, screen_area);
    Paint_Focus(*a, origin_x, origin_y, screen_area);
    pxBuff(buffered);
    pxFgc(colour);
    pxView(v1, w1, v2, w2);
}
