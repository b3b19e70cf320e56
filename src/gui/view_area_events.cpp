#include "gui/view_area_events.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gui/choice_popups.h"
#include "gui/text_editor.h"
#include "gui/text_width.h"
#include "gui/tooltip_box.h"
#include "gui/view_areas.h"
#include "platform/host/host_library.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr int Area_Events = 0x94022;   // window shown, keys, wheel, moves, left presses
constexpr int Key_Bit = 0x10000;
constexpr int Right_Press_Bit = 0x8;
constexpr int Periodic_Bit = 0x40000000;
constexpr int Stop_Poll_Ms = 100;      // how often the wait looks at the stop flag
constexpr int Key_Esc = 27, Key_Enter = 13, Key_F1 = 315, Key_Space = 32;
constexpr int Key_Tab = 9, Key_Shift_Tab = 271, Key_Page_Up = 329, Key_Page_Down = 337;
constexpr int Key_Up = 328, Key_Down = 336, Key_Backspace = 8, Key_Delete = 339;
// Page Up and Page Down scroll by the visible height less this overlap, so that a row stays in view.
constexpr int Page_Overlap = 30;
// The host's text editor works in a buffer of 512 bytes: a text field edits 511 characters at most.
constexpr int Edit_Buffer_Size = 512;
constexpr int Max_Edit_Length = Edit_Buffer_Size - 1;
// A field whose baseline lies this close below the scroll origin is cut off at the area's top and
// opens no editor.
constexpr int Field_Top_Reach = 11;

struct Screen_Box {
    int x1, y1, x2, y2;
};

bool Contains(const Screen_Box& b, int x, int y) { return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2; }

// The area's rectangle on the screen (moved with its sheet) and the scroll origin as the library
// reports it.
struct Area_View {
    Screen_Box box;
    int ox, oy;
    int X(int x) const { return box.x1 + x - ox; }
    int Y(int y) const { return box.y1 + y - oy; }
};

Area_View View_Of(const Scrollable_View_Area& a) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Area_View v{{a.x1 + dx, a.y1 + dy, a.x2 + dx, a.y2 + dy}, 0, 0};
    Inquire_Scrollable_Area_PS(a.handle, &v.ox, &v.oy);
    return v;
}

Screen_Box Item_Box(const Area_View& v, const View_Area_Item& it) { return {v.X(it.x1), v.Y(it.y1), v.X(it.x2), v.Y(it.y2)}; }

bool Enabled(const View_Area_Item& it) { return !it.enabled || *it.enabled != 0; }

// Short keys: a host setting that is on lets its key end the wait, so that the sheet receives it.
bool Any_Short_Key_Setting() {
    const Sheet_Short_Key_Settings_Record& s = Sheet_Short_Key_Settings;
    return s.break_key || s.ok_key || s.help_key || s.jump;
}

// The area's action for a pending short key whose setting is on; null for any other key.
View_Area_Key_Action* Short_Key_Action(Scrollable_View_Area& a, int key) {
    const Sheet_Short_Key_Settings_Record& s = Sheet_Short_Key_Settings;
    if (key == Key_Esc && s.break_key) return &a.esc_action;
    if (key == Key_Enter && s.ok_key) return &a.enter_action;
    if (key == Key_F1 && s.help_key) return &a.help_action;
    return nullptr;
}

bool Stopped(const Scrollable_View_Area& a) { return a.stop_flag && *a.stop_flag != 0; }

// What ends the area's wait wherever the mouse stands.
bool Wait_Ends(Scrollable_View_Area& a) {
    if (M_LEFT || M_SCROLL || getkeymask() == 1) return true;
    if (a.right_click_return && M_RIGHT) return true;
    const int key = hitkey();
    return key >= 0 && (a.key_return || a.keyboard || Short_Key_Action(a, key));
}

// The width that a field's hit rectangle and its scrolling into view reckon with.
int Field_Width(const View_Area_Item& it) {
    switch (it.kind) {
        case View_Item_Kind::Float_Field: return Get_Text_Width_In_Font(Float_Field_Text(it).c_str(), it.font);
        case View_Item_Kind::Text_Field: return it.y2 * (Get_Text_Width_In_Font("X", it.font) + 1);
        case View_Item_Kind::Choice_List: return it.state + 18;
        case View_Item_Kind::Image_Choice_List: return it.x2 + 20;
        default: return 0;
    }
}

bool Is_Field(const View_Area_Item& it) {
    return it.kind == View_Item_Kind::Float_Field || it.kind == View_Item_Kind::Text_Field ||
           it.kind == View_Item_Kind::Choice_List || it.kind == View_Item_Kind::Image_Choice_List;
}

// A field that a click or Enter opens: enabled, with something to edit. A list without entries opens
// nothing and counts as not editable.
bool Editable(const View_Area_Item& it) {
    if (!Is_Field(it) || !Enabled(it)) return false;
    switch (it.kind) {
        case View_Item_Kind::Float_Field: return it.number != nullptr;
        case View_Item_Kind::Text_Field: return it.buffer != nullptr;
        case View_Item_Kind::Choice_List: return it.value && it.entries && it.aux > 0;
        default: return it.value && it.aux > 0;
    }
}

// A picture button's frame drawn within the area, the clip restored afterwards.
void Draw_Button_Frame(const View_Area_Item& it, const Area_View& v, int frame) {
    int c1, c2, c3, c4;
    pxQVwp(&c1, &c2, &c3, &c4);
    pxView(v.box.x1, v.box.y1, v.box.x2, v.box.y2);
    Draw_Picture_Button_Frame(it, v.X(it.x1), v.Y(it.y1), frame);
    pxView(c1, c2, c3, c4);
}

void Wait_For_Release() {
    while (M_LEFT && Get_Mouse_Event() != 0) {
    }
}

void Repaint(int area) {
    const Scrollable_View_Area* a = View_Area_Of(area);
    if (!a || a->activity != 1) return;
    const Area_View v = View_Of(*a);
    Paint_View_Area(v.ox, v.oy, v.box.x1, v.box.y1, v.box.x2, v.box.y2, area);
}

// Hovering over the picture buttons and hot spots under the mouse, in list order: the hover frame,
// the cursor shape and the tooltip while the mouse stays. True when the wait must end: a wheel
// turn, the end of the input, or a press (so that the click that ended the hover applies at once).
bool Hover(Scrollable_View_Area& a, const Area_View& v, int mask, VEK_Message_Record& record) {
    for (std::size_t k = 0; k < a.items.size(); ++k) {
        const View_Area_Item& it = a.items[k];
        const bool button = it.kind == View_Item_Kind::Picture_Button && Enabled(it);
        const bool spot = it.kind == View_Item_Kind::Hot_Spot && (it.state != 0 || it.has_text);
        if (!button && !spot) continue;
        const Screen_Box r = Item_Box(v, it);
        if (!Contains(r, M_XPOS, M_YPOS)) continue;
        const char* tooltip = button ? (it.second_text.empty() ? nullptr : it.second_text.c_str()) : it.has_text ? it.text.c_str() : nullptr;
        const int shape = button ? it.colour : it.state;
        if (button) Draw_Button_Frame(it, v, 2);
        if (shape) setMouseCursor(shape);
        if (tooltip) Show_Tooltip_Box(tooltip, 1);
        while (!Stopped(a) && GetVEKMessage(mask, &record) != 0 && Contains(r, M_XPOS, M_YPOS) && Contains(v.box, M_XPOS, M_YPOS) &&
               !Wait_Ends(a)) {
        }
        if (button) {
            Show_Tooltip_Box(tooltip, 0);
            Draw_Button_Frame(it, v, 1);
            setMouseCursor(0);
        } else {
            setMouseCursor(0);
            Show_Tooltip_Box(tooltip, 0);
        }
        if (M_SCROLL || getkeymask() == 1 || M_LEFT) return true;
    }
    return false;
}

std::string Bound_Text(double bound) {
    return Format_Text(bound == std::floor(bound) && std::fabs(bound) < 1e15 ? "%.0f" : "%g", bound);
}

// The values a field takes, as its refusal says them: "von 0 bis 1000 mm", "ganzzahlig von 1 bis 20",
// "0 oder von 60 bis 120°", "über 0 bis 10", "höchstens 1000000 kN".
std::string Range_Text(const Float_Field_Limit& l) {
    const Field_Quantity& q = l.quantity;
    // Degrees follow the number without a blank, every other unit after one.
    const std::string unit = l.unit.empty() ? "" : l.unit == "°"_cp ? l.unit : " " + l.unit;
    const std::string upper = q.upper > 0 ? Bound_Text(q.upper) : "";
    switch (q.negative) {
        case Negative_Input::Accepted:
            return upper.empty() ? std::string() : "von -" + upper + " bis " + upper + unit;
        case Negative_Input::Absolute: return upper.empty() ? std::string() : "höchstens "_cp + upper + unit;
        case Negative_Input::Refused: return upper.empty() ? "über 0"_cp : "über 0 bis "_cp + upper + unit;
        case Negative_Input::Zero: break;
    }
    std::string range = (q.whole ? "ganzzahlig " : "") + std::string(q.zero_allowed && q.lower > 0 ? "0 oder " : "");
    range += upper.empty() ? "ab " + Bound_Text(q.lower) : "von " + Bound_Text(q.lower) + " bis " + upper;
    return range + unit;
}

// Whether the field takes the value: within its range, and whole where it counts.
bool In_Range(const Field_Quantity& q, double v) {
    if (q.upper > 0 && std::fabs(v) > q.upper) return false;
    switch (q.negative) {
        case Negative_Input::Accepted:
        case Negative_Input::Absolute: return true;
        case Negative_Input::Refused: return v > 0;
        case Negative_Input::Zero: break;
    }
    if (q.whole && v != std::floor(v)) return false;
    return v >= q.lower || (q.zero_allowed && v == 0);
}

// The value typed into a field with a limit, taken by the field's one rule: a negative force as its
// absolute value, any value outside the range refused (the value before is put back). The note that
// says what was done and why; empty when the value was taken as typed.
std::string Take_By_Limit(const Float_Field_Limit& l, double before, double* value) {
    const Field_Quantity& q = l.quantity;
    std::string note;
    if (*value < 0 && q.negative == Negative_Input::Absolute) {
        *value = -*value;
        note = q.negative_note.empty() ? l.name + " als Betrag übernommen"_cp : q.negative_note;
    }
    if (In_Range(q, *value)) return note;
    *value = before;
    return l.name + " " + Range_Text(l) + ", Eingabe verworfen";
}

// A unit as typed: blanks around it dropped, "2" and "3" standing for the signs ² and ³.
std::string Typed_Unit(std::string unit) {
    unit.erase(0, unit.find_first_not_of(' '));
    unit.erase(unit.find_last_not_of(' ') + 1);
    for (char& c : unit) {
        if (c == '2') c = static_cast<char>(0xFD);   // CP437 ²
        if (c == '3') c = static_cast<char>(0xFC);   // CP437 ³
    }
    return unit;
}

bool Same_Unit(const std::string& typed, const std::string& unit) {
    return typed.size() == unit.size() && std::equal(typed.begin(), typed.end(), unit.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// A text that is no plain number, read as engineers type them: the number followed by the field's
// unit ("5 kN", "5kN"), or on a drawing scale "1:20" (taken as 20). The value and an empty note, or
// the note that refuses it: another unit than the field's, or no number at all.
std::string Read_Typed_Value(const Float_Field_Limit* l, const std::string& text, double& value) {
    const std::string refused = "keine Zahl, Eingabe verworfen";
    if (!l) return refused;
    if (l->scale) {
        const std::size_t colon = text.find(':');
        double one = 0;
        if (colon != std::string::npos && Read_Float_Text(text.substr(0, colon), one) && one == 1 &&
            Read_Float_Text(text.substr(colon + 1), value))
            return {};
        return refused;
    }
    // The longest start that reads as a number; what follows is the unit.
    for (std::size_t n = text.size(); n > 0; --n) {
        if (!Read_Float_Text(text.substr(0, n), value)) continue;
        const std::string unit = Typed_Unit(text.substr(n));
        if (!l->unit.empty() && Same_Unit(unit, l->unit)) return {};
        return l->unit.empty() ? refused : l->name + " in " + l->unit + ", Eingabe verworfen";
    }
    return refused;
}

// The item that the note of keys refused across a re-layout stands at has been typed anew after the
// run (or chosen on): the person has acted on the note, which goes with its keys.
void Refused_Item_Acted_On(int area, const void* bound, int own);

// Edits a float field: the editor in the field's own font over the value in the field's unit, then
// the field's rule and the change callback (after every opening, changed or not). A refusal or
// correction is said at the field. The caller's value is written only when the shown one changed.
int Edit_Float_Field(int area, const View_Area_Item& it, int X, int Y) {
    // Copies: the change callback may change the display list.
    double* number = it.number;
    const double scale = it.scale;
    const double before = *number * scale;
    double value = before;
    const View_Item_Change_Callback on_change = it.on_change;
    const std::optional<Float_Field_Limit> limit = it.limit;
    const std::string format = it.text;
    Set_Short_Edit_Font(it.font);
    const int result = Short_Edit_Float(X - 8, Y - 14, format.c_str(), &value);
    std::string note;
    if (LAST_SHEET_EDIT_NOT_A_NUMBER) {
        double typed = 0;
        note = Read_Typed_Value(limit ? &*limit : nullptr, Short_Edit_Float_Text(), typed);
        if (note.empty()) value = typed;
    }
    // Only a new value is input to take; one left as it was (Esc) stays as the record holds it.
    if (note.empty() && limit && value != before) note = Take_By_Limit(*limit, before, &value);
    if (value != before) *number = value / scale;
    const double taken = *number;
    if (on_change) on_change(0, number);
    // The callback's own correction is the last word on the value.
    if (limit && *number != taken) {
        std::string shown = Format_Float_Text(format.c_str(), *number * scale);
        shown.erase(0, shown.find_first_not_of(' '));
        const std::string& range = limit->quantity.range;
        note = limit->name + " = " + shown + " übernommen"_cp + Because(range);
    }
    Set_View_Area_Notice(area, number, note);
    return result;
}

// Takes a text field's edit by its rule: the refused characters are left out, and a text that
// reached the field's maximum length is said to have reached it. Result: the note to say at the
// field, empty when there is nothing to say.
std::string Take_By_Rule(const Text_Field_Rule& rule, const std::string& before, std::string& text, std::size_t max_length) {
    std::string left_out;
    for (const char c : rule.refused)
        if (text.find(c) != std::string::npos) {
            left_out += c;
            std::erase(text, c);
        }
    if (!left_out.empty())
        return Format_Text("%s: \"%s\" %s, weggelassen", rule.name.c_str(), left_out.c_str(), rule.reason.c_str());
    const std::size_t used = text.find_last_not_of(' ') + 1;   // npos + 1 == 0 for a blank text
    if (text != before && used >= max_length)
        return Format_Text("%s: höchstens %zu Zeichen"_cp, rule.name.c_str(), max_length);
    return {};
}

bool Text_Like(const View_Area_Item& it);

// Opens the field's editor at (X - 8, Y - 14) over its text, calls its change callback (after every
// opening, changed or not) and leaves the mouse variables on the field. A field reached by keyboard
// opens with its whole text selected, a number as a name: what is typed replaces it. The editor's
// result: nonzero when the user moved on with Enter.
int Open_Field(int area, const View_Area_Item& it, const Area_View& v, bool by_keyboard) {
    const int X = v.X(it.x1), Y = v.Y(it.y1);
    const View_Item_Change_Callback on_change = it.on_change;
    const void* bound = View_Item_Bound(it);
    const long long keys_before = Host_Keys_Taken();
    int result = 0;
    if (by_keyboard && Text_Like(it)) Set_Short_Edit_Selected();
    switch (it.kind) {
        case View_Item_Kind::Float_Field:
            result = Edit_Float_Field(area, it, X, Y);
            break;
        case View_Item_Kind::Text_Field: {
            // The caller's text is copied into the edit buffer cut at its maximum length, and at
            // most 511 characters of it, so that neither buffer can be overrun.
            std::array<char, Edit_Buffer_Size> edit{};
            const int max_length = std::clamp(it.state, 0, Max_Edit_Length);
            std::memcpy(edit.data(), it.buffer, strnlen(it.buffer, static_cast<std::size_t>(max_length)));
            const int visible = std::clamp(it.y2, 0, max_length);
            if (visible < max_length) Set_Short_Edit_Text_Scrollmode(max_length);
            Set_Short_Edit_Font(it.font);
            const std::string before(it.buffer, strnlen(it.buffer, static_cast<std::size_t>(max_length)));
            result = Short_Edit_Text(X - 8, Y - 14, edit.data(), visible, 0);
            std::string text(edit.data(), strnlen(edit.data(), static_cast<std::size_t>(max_length)));
            if (it.text_rule) {
                const std::string note = Take_By_Rule(*it.text_rule, before, text, static_cast<std::size_t>(max_length));
                // What was left out keeps the field's length: the text is padded as the editor pads it.
                if (text.size() < before.size()) text.resize(before.size(), ' ');
                Set_View_Area_Notice(area, it.buffer, note);
            }
            std::memcpy(it.buffer, text.data(), text.size());
            it.buffer[text.size()] = '\0';
            break;
        }
        case View_Item_Kind::Choice_List:
        case View_Item_Kind::Image_Choice_List: {
            int* selected = it.value;
            result = it.kind == View_Item_Kind::Choice_List ? Run_Choice_List_Popup(X, Y, it)
                                                            : Run_Image_Choice_Popup(v.box.y1, v.box.y2, X, Y, it);
            if (on_change) on_change(*selected, nullptr);
            break;
        }
        default: break;
    }
    // Typed anew: a field's editor took a key besides the one that left it (a field passed by Tab or
    // Enter takes that one only; a key of the sheet and a click stay for the caller), and was not left
    // with Esc; a list opened is a choice made on it.
    const int ending = LAST_SHEET_EDIT_KEY;
    const bool ending_taken = ending == Key_Enter || ending == Key_Esc || ending == Key_Up || ending == Key_Down ||
                              ending == Key_Tab || ending == Key_Shift_Tab;
    const long long typed = Host_Keys_Taken() - keys_before - (ending_taken ? 1 : 0);
    const bool text_like = it.kind == View_Item_Kind::Float_Field || it.kind == View_Item_Kind::Text_Field;
    if (!text_like || (typed > 0 && ending != Key_Esc)) Refused_Item_Acted_On(area, bound, 0);
    M_XPOS = X;
    M_YPOS = Y - 8;
    return result;
}

// The part of an item that scrolling into view and the focus frame reckon with: from x1 + left, w px
// wide (a check box and a radio button stand left of their label's start).
struct Item_Span {
    int left, w;
};
Item_Span Span_Of(const View_Area_Item& it) {
    switch (it.kind) {
        case View_Item_Kind::Float_Field: {
            const int w = Field_Width(it);
            return {0, w + 2 + ((w + 2) & 1)};
        }
        case View_Item_Kind::Check_Box:
        case View_Item_Kind::Radio_Button:
            return {-20, 20 + (it.has_text ? Get_Text_Width_In_Font(it.text.c_str(), it.font) : -9)};
        default: return {0, Field_Width(it)};
    }
}

// Scrolls the area so that the item shows with a margin around it.
void Scroll_Field_Into_View(int area, const View_Area_Item& it) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    const Area_View v = View_Of(*a);
    const Item_Span span = Span_Of(it);
    const int x = it.x1 + span.left, y = it.y1, w = span.w;
    int nx = x - v.ox < 9 ? x - 9 : v.ox;
    int ny = y - v.oy < 13 ? y - 13 : v.oy;
    if (v.box.x1 + x - nx + w + 5 >= v.box.x2) nx = v.box.x1 + x + w + 6 - v.box.x2;
    if (v.box.y1 + y - ny + 4 >= v.box.y2) ny = v.box.y1 + y + 5 - v.box.y2;
    nx = std::max(0, nx);
    ny = std::max(0, ny);
    if (nx == v.ox && ny == v.oy) return;
    a->origin_x = nx;
    a->origin_y = ny;
    Show_View_Area(area);   // hands the origin to the library and sets the sliders' activity
}

// ---- The keyboard: which item has it, and the moves by Tab and Shift+Tab ----

bool Is_Box(const View_Area_Item& it) { return it.kind == View_Item_Kind::Check_Box || it.kind == View_Item_Kind::Radio_Button; }

// An item that Tab stops at: an editable field or list, or, on a page with keyboard navigation, an
// enabled check box or radio button; elsewhere Tab goes from field to field as Enter does.
bool Text_Like(const View_Area_Item& it) { return it.kind == View_Item_Kind::Float_Field || it.kind == View_Item_Kind::Text_Field; }

bool Takes_Tab(const Scrollable_View_Area& a, const View_Area_Item& it) {
    if (!a.keyboard) return Editable(it) && Text_Like(it);
    return Editable(it) || (Is_Box(it) && it.value && Enabled(it)) || View_Item_Held_In_Place(it);
}
// A field that Enter, Down and Up stop at: one that takes typed values, or one held in its place
// while a choice leaves it inactive, which refuses them.
bool Takes_Values(const View_Area_Item& it) { return Text_Like(it) && (Editable(it) || View_Item_Held_In_Place(it)); }

// The item that has the keyboard, or npos.
std::size_t Focus_Index(const Scrollable_View_Area& a) {
    for (std::size_t k = 0; k < a.items.size(); ++k)
        if (Has_View_Area_Focus(a, a.items[k]) && Takes_Tab(a, a.items[k])) return k;
    return std::string::npos;
}

void Give_Focus(Scrollable_View_Area& a, const View_Area_Item& it) {
    if (!a.keyboard) return;
    a.focus = View_Item_Bound(it);
    a.focus_own = it.kind == View_Item_Kind::Radio_Button ? it.state : 0;
}

// The items that take the keyboard in reading order: the order of the display list, except that
// items which follow one another on one row (one baseline) go from left to right, as a check box
// added before the field that stands left of it on its row.
std::vector<std::size_t> Tab_Order(const Scrollable_View_Area& a) {
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < a.items.size(); ++k)
        if (Takes_Tab(a, a.items[k])) order.push_back(k);
    for (auto row = order.begin(); row != order.end();) {
        const int y = a.items[*row].y1;
        const auto end = std::find_if(row, order.end(), [&](std::size_t k) { return a.items[k].y1 != y; });
        std::stable_sort(row, end, [&](std::size_t p, std::size_t q) { return a.items[p].x1 < a.items[q].x1; });
        row = end;
    }
    return order;
}

// One step from index `at` of a list (npos: none) through `order`, the indices the step stops at in
// keyboard order, round it: from an index in it the next or previous one; from an index that the
// step passes over the next or previous one after it in the list; from none the first or the last.
// npos when the order is empty.
std::size_t Step_In_Order(const std::vector<std::size_t>& order, std::size_t at, std::size_t list_size, int step) {
    if (order.empty()) return std::string::npos;
    const std::size_t n = order.size();
    const auto found = std::find(order.begin(), order.end(), at);
    if (found != order.end()) {
        const std::size_t i = static_cast<std::size_t>(found - order.begin());
        return order[step > 0 ? (i + 1) % n : (i + n - 1) % n];
    }
    if (at >= list_size) return step > 0 ? order.front() : order.back();
    if (step > 0) {
        const auto next = std::find_if(order.begin(), order.end(), [&](std::size_t j) { return j > at; });
        return next != order.end() ? *next : order.front();
    }
    const auto previous = std::find_if(order.rbegin(), order.rend(), [&](std::size_t j) { return j < at; });
    return previous != order.rend() ? *previous : order.back();
}

// The item Tab (step 1) or Shift+Tab (step -1) leads to from item k in reading order, round the
// page; with step 2 or -2 (Enter, Down, Up) the next or previous field that takes typed values,
// passing lists, boxes and radio buttons over. From an item that takes no keyboard the next or
// previous in the list, from none the first or the last. npos when no item takes the keyboard.
std::size_t Tab_Target(const Scrollable_View_Area& a, std::size_t k, int step) {
    std::vector<std::size_t> order = Tab_Order(a);
    if (step == 2 || step == -2)
        std::erase_if(order, [&](std::size_t j) { return !Takes_Values(a.items[j]); });
    return Step_In_Order(order, k, a.items.size(), step);
}

// ---- Keys typed ahead across a re-layout (View_Area_Typed_Ahead) ----

int Own_Value(const View_Area_Item& it) { return it.kind == View_Item_Kind::Radio_Button ? it.state : 0; }

std::vector<View_Area_Stop> Stops_Of(const Scrollable_View_Area& a) {
    std::vector<View_Area_Stop> stops;
    for (const std::size_t k : Tab_Order(a)) stops.push_back({View_Item_Bound(a.items[k]), Own_Value(a.items[k]), Takes_Values(a.items[k])});
    return stops;
}

// The person has acted on the note of the keys refused: it goes with them.
void Forget_Refused(View_Area_Typed_Ahead& t) {
    t.refused.clear();
    t.keys_refused = 0;
    t.note_field = nullptr;
    t.note_own = 0;
    t.note.clear();
}

// The run ends: the page as it now stands is the one the person has. The note of what it refused
// stays until the person acts on it.
void End_Typed_Ahead(Scrollable_View_Area& a) {
    View_Area_Typed_Ahead& t = a.typed_ahead;
    t.running = false;
    t.cursor = std::string::npos;
    t.seen[t.page] = t.shown;
}

// Whether the keys still follow the page shown before: a key taken since the run began (by the page
// or by a field's editor) that began a run of its own (after a pause, or the first after a click or
// a box's answer) ends it, since the person has looked at the page as it now stands.
bool Typed_Ahead_Running(Scrollable_View_Area& a) {
    View_Area_Typed_Ahead& t = a.typed_ahead;
    if (t.running && Host_Run_Began_At() > t.keys_at_start) End_Typed_Ahead(a);
    return t.running;
}

// The stop of the page shown before that the keys typed ahead have reached; null outside a run or
// at none.
const View_Area_Stop* Typed_Ahead_Stop(Scrollable_View_Area& a) {
    const View_Area_Typed_Ahead& t = a.typed_ahead;
    if (!Typed_Ahead_Running(a)) return nullptr;
    const auto seen = t.seen.find(t.page);
    return seen != t.seen.end() && t.cursor < seen->second.size() ? &seen->second[t.cursor] : nullptr;
}

// Whether a key that edits may act on the item that has the keyboard: outside a run always, in a run
// only where the keys typed ahead are at the same stop of the page shown before.
bool Typed_Ahead_Agrees(Scrollable_View_Area& a, const View_Area_Item& it) {
    if (!Typed_Ahead_Running(a)) return true;
    const View_Area_Stop* s = Typed_Ahead_Stop(a);
    return s && s->bound == View_Item_Bound(it) && s->own == Own_Value(it);
}

// The keys typed ahead move through the page shown before as Tab_Target moves on the page.
void Step_Typed_Ahead(Scrollable_View_Area& a, int step) {
    View_Area_Typed_Ahead& t = a.typed_ahead;
    if (!Typed_Ahead_Running(a)) return;
    const std::vector<View_Area_Stop>& stops = t.seen[t.page];
    std::vector<std::size_t> order;
    for (std::size_t j = 0; j < stops.size(); ++j)
        if ((step != 2 && step != -2) || stops[j].values) order.push_back(j);
    t.cursor = Step_In_Order(order, t.cursor, stops.size(), step);
}

// A character typed on a list or box of the page shown before went on to the next number field after
// it there (never round the page).
void Forward_Typed_Ahead_To_Field(Scrollable_View_Area& a) {
    View_Area_Typed_Ahead& t = a.typed_ahead;
    const std::vector<View_Area_Stop>& stops = t.seen[t.page];
    std::size_t j = t.cursor < stops.size() ? t.cursor + 1 : stops.size();
    while (j < stops.size() && !stops[j].values) ++j;
    t.cursor = j < stops.size() ? j : std::string::npos;
}

// A key of the area arrives: one that begins a run of its own (after a pause, the first one, the
// first after a click or a box's answer) ends a run typed ahead, as does a key taken meanwhile that
// began one.
void Typed_Ahead_Key_Arrives(Scrollable_View_Area& a) {
    if (Typed_Ahead_Running(a) && hitkey() >= 0 && !Host_Key_Continues_Typing()) End_Typed_Ahead(a);
}

// The move that the key which ended an editor asks for: 1 Tab, -1 Shift+Tab, 0 none. On a page with
// keyboard navigation Enter and Down move on to the next field, Up back to the one before (2, -2):
// its values stand one under another, and a box or list between them is not ticked or opened by the
// next Enter.
int Tab_Step(int key) { return key == Key_Tab ? 1 : key == Key_Shift_Tab ? -1 : 0; }
int Move_Step(const Scrollable_View_Area& a, int key) {
    if (a.keyboard && (key == Key_Enter || key == Key_Down)) return 2;
    if (a.keyboard && key == Key_Up) return -2;
    return Tab_Step(key);
}

// Edits from item k on, following the keys that end each editor: Tab and Shift+Tab move to the next
// or previous item and open it when it is a field (a list, check box or radio button only takes the
// keyboard); on a page with keyboard navigation Enter and Down, Up move to the next or previous
// field and open it; elsewhere Enter opens the
// next editable field in list order until the list ends, except on a live page, where it ends the
// editing at the field. On a live page every move waits for the caller, who computes the page anew
// first (focus_move); the next Handle_View_Area_Event carries it out. `clicked`: the first field was
// opened by a click (every later one is reached by keyboard).
int Edit_From(int area, std::size_t k, bool clicked = false) {
    for (bool by_keyboard = !clicked, edited = false;; by_keyboard = edited = true) {
        Scrollable_View_Area* a = View_Area_Of(area);
        if (!a || k >= a->items.size()) return 1;
        // Keys typed ahead for another stop of the page shown before: the item takes the keyboard,
        // its editor stays shut.
        if (by_keyboard && !Typed_Ahead_Agrees(*a, a->items[k])) {
            Give_Focus(*a, a->items[k]);
            Repaint(area);
            return edited ? 1 : 0;
        }
        // One keyboard mark at a time: the frame leaves the item left before the editor opens.
        const void* had = a->focus;
        const int had_own = a->focus_own;
        Give_Focus(*a, a->items[k]);
        if (a->keyboard && (a->focus != had || a->focus_own != had_own)) {
            Repaint(area);
            a = View_Area_Of(area);
            if (!a || k >= a->items.size()) return 1;
        }
        LAST_SHEET_EDIT_KEY = 0;
        const bool text_like = Text_Like(a->items[k]);
        const int result = Open_Field(area, a->items[k], View_Of(*a), by_keyboard);
        // Indices, not references: a change callback may have changed the display list.
        a = View_Area_Of(area);
        if (!a) return 1;
        const int step = text_like ? Move_Step(*a, LAST_SHEET_EDIT_KEY) : 0;
        std::size_t next = std::string::npos;
        if (step != 0) {
            if (a->live_fields) {
                a->focus_move = step;
                Repaint(area);
                return 1;
            }
            Step_Typed_Ahead(*a, step);
            next = Tab_Target(*a, k, step);
        } else if (result != 0 && !a->live_fields) {
            for (std::size_t j = k + 1; j < a->items.size() && next == std::string::npos; ++j)
                if (Editable(a->items[j])) next = j;
        }
        if (next == std::string::npos || next >= a->items.size()) {
            Repaint(area);
            return 1;
        }
        Repaint(area);
        Give_Focus(*a, a->items[next]);
        Scroll_Field_Into_View(area, a->items[next]);
        Repaint(area);
        a = View_Area_Of(area);
        if (!a || next >= a->items.size() || (step != 0 && !Editable(a->items[next]))) return 1;
        // Tab opens the fields it reaches; a list it reaches only takes the keyboard.
        if (step != 0 && !Text_Like(a->items[next])) return 1;
        k = next;
    }
}

// A click on a field: its editor, then the moves its ending key asks for (Edit_From).
int Edit_Fields(int area, std::size_t k) {
    Wait_For_Release();
    while (hitkey() >= 0) getkey();
    return Edit_From(area, k, true);
}

// The keyboard moved to item `next`, shown in view; a field opens its editor. 1 when a value may
// have changed.
int Move_Focus_To(int area, std::size_t next) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a || next >= a->items.size()) return 0;
    Give_Focus(*a, a->items[next]);
    Scroll_Field_Into_View(area, a->items[next]);
    Repaint(area);
    a = View_Area_Of(area);
    if (!a || next >= a->items.size() || !Editable(a->items[next]) || !Text_Like(a->items[next])) return 0;
    return Edit_From(area, next);
}

// Tab or Shift+Tab (step 1, -1), Enter, Down or Up (2, -2, from field to field) from the item that
// has the keyboard: the next or previous item takes it, shown in view, and a field opens its editor.
// 1 when a value may have changed.
int Move_Focus(int area, int step) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return 0;
    Step_Typed_Ahead(*a, step);
    return Move_Focus_To(area, Tab_Target(*a, Focus_Index(*a), step));
}

// The number field that a character typed on a list, check box or radio button (item k) goes to:
// the next one in reading order that takes typed values, within the item's block; never a text field
// (a name), never round the page's end. A number field held in its place while inactive is the one
// too: it refuses the character rather than let it pass to a field after it. npos where there is none.
std::size_t Field_For_Typed_Character(const Scrollable_View_Area& a, std::size_t k) {
    const std::vector<std::size_t> order = Tab_Order(a);
    const View_Area_Block block = View_Area_Block_At(a, a.items[k].x1, a.items[k].y1);
    for (auto at = std::find(order.begin(), order.end(), k); at != order.end(); ++at) {
        const View_Area_Item& it = a.items[*at];
        if (it.kind == View_Item_Kind::Float_Field && Takes_Values(it) && block.Holds(it.x1, it.y1)) return *at;
    }
    return std::string::npos;
}

// The reasons of a refused character: no number field after a list, check box or radio button in its
// block; an item held in its place while a choice leaves it inactive; keys typed ahead for another
// stop of the page shown before a re-layout (Refuse_Typed_Ahead_Key, which names keys without a sign
// as well).
const char* const No_Field_Follows = "\" verworfen: kein Zahlenfeld folgt in diesem Abschnitt";
const char* const Item_Inactive = "\" verworfen: Eingabe hier zurzeit ohne Bedeutung";
const std::string Page_Rearranged = "Seite umgestellt, Feld bitte neu wählen"_cp;

// The values refused in a run named in its note: the last this many, each by its last characters.
constexpr std::size_t Refused_Values_Shown = 12;
constexpr std::size_t Refused_Shown = 8;

// The keys that the runs typed ahead have refused and whose note stands, every value named in the
// order typed: "\"40\", \"25\" und \"35\"", "Taste" for a key without a sign alone, the note
// "… verworfen: Seite umgestellt, Feld bitte neu wählen".
std::string Refused_Keys_Text(const View_Area_Typed_Ahead& t) {
    std::vector<std::string> items;
    const std::size_t first = t.refused.size() > Refused_Values_Shown ? t.refused.size() - Refused_Values_Shown : 0;
    if (first > 0) items.push_back("...");
    for (std::size_t k = first; k < t.refused.size(); ++k) items.push_back("\"" + t.refused[k] + "\"");
    if (t.keys_refused == 1) items.push_back(t.refused.empty() ? "Taste" : "eine Taste");
    if (t.keys_refused > 1) items.push_back(std::to_string(t.keys_refused) + " Tasten");
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) text += (k == 0 ? "" : k + 1 == items.size() ? " und " : ", ") + items[k];
    return text;
}

bool Typed_Character(int key);

// A key typed ahead for another stop of the page shown before, refused beside the item that has the
// keyboard: one note names it with every key the run refused before it, so that a refusal beside the
// next item does not hide the one before. The characters of a value typed one after another are one
// value.
void Refuse_Typed_Ahead_Key(int area, const View_Area_Item& it, int key) {
    Scrollable_View_Area* a = View_Area_Of(area);
    View_Area_Typed_Ahead& t = a->typed_ahead;
    const long long taken = Host_Keys_Taken();
    if (Typed_Character(key) || key == Key_Space) {
        if (t.refused.empty() || t.refused_at != taken - 1) t.refused.emplace_back();
        std::string& value = t.refused.back();
        value += static_cast<char>(key);
        if (value.size() > Refused_Shown) value.erase(0, value.size() - Refused_Shown);
        t.refused_at = taken;
    } else {
        ++t.keys_refused;
    }
    t.note_field = View_Item_Bound(it);
    t.note_own = Own_Value(it);
    t.note = Refused_Keys_Text(t) + " verworfen: " + Page_Rearranged;
    Repaint(area);
}

void Refused_Item_Acted_On(int area, const void* bound, int own) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a || !bound) return;
    View_Area_Typed_Ahead& t = a->typed_ahead;
    if (t.note_field != bound || t.note_own != own || Typed_Ahead_Running(*a)) return;
    Forget_Refused(t);
    Repaint(area);
}

// A character refused on the item, said beside it with the reason, with the last characters refused
// there one after another (a key held down keeps the note to one short line).
void Refuse_Typed_Character(int area, const View_Area_Item& it, int key, const std::string& reason) {
    Scrollable_View_Area* a = View_Area_Of(area);
    const int own = Own_Value(it);
    std::string refused;
    const std::size_t said = a->notice.rfind(reason);
    if (a->notice_field == View_Item_Bound(it) && a->notice_own == own && said != std::string::npos && a->notice[0] == '"')
        refused = a->notice.substr(1, said - 1);
    refused += static_cast<char>(key);
    if (refused.size() > Refused_Shown) refused.erase(0, refused.size() - Refused_Shown);
    Set_View_Area_Notice(area, View_Item_Bound(it), "\"" + refused + reason, own);
    Repaint(area);
}

enum class Hit_Action { None, Changed, Field, Text_Editor };

// Whether the click at (mx, my) hits the item, and when it does, what it did to the bound values.
Hit_Action Try_Hit(View_Area_Item& it, const Area_View& v, int mx, int my) {
    const int X = v.X(it.x1), Y = v.Y(it.y1);
    switch (it.kind) {
        case View_Item_Kind::Check_Box:
        case View_Item_Kind::Radio_Button: {
            if (!Enabled(it)) return Hit_Action::None;
            const int w = it.has_text ? Get_Text_Width_In_Font(it.text.c_str(), it.font) : -9;
            if (mx < X - 20 || mx > X + w || my < Y - 10 || my > Y + 2) return Hit_Action::None;
            int value = it.kind == View_Item_Kind::Radio_Button ? it.state : it.value && *it.value == 0 ? 1 : 0;
            if (it.value) *it.value = value;
            if (it.on_change) it.on_change(value, nullptr);
            return Hit_Action::Changed;
        }
        case View_Item_Kind::Choice_Text: {
            const int w = Get_Text_Width_In_Font(it.text.c_str(), it.font);
            if (mx < X - 2 || mx > X + w + 2 || my < Y - 9 || my > Y + 2) return Hit_Action::None;
            if (it.target) *it.target = it.own_value;
            return Hit_Action::Changed;
        }
        case View_Item_Kind::Float_Field:
        case View_Item_Kind::Text_Field:
        case View_Item_Kind::Choice_List: {
            if (!Editable(it) || it.y1 - v.oy <= Field_Top_Reach || Y + 2 >= v.box.y2) return Hit_Action::None;
            const int w = Field_Width(it);
            return mx >= X - 6 && mx <= X + w + 6 && my >= Y - 13 && my <= Y + 5 ? Hit_Action::Field : Hit_Action::None;
        }
        case View_Item_Kind::Image_Choice_List:
            if (!Editable(it)) return Hit_Action::None;
            return mx >= X && mx <= X + it.x2 + 20 && my >= Y && my <= Y + it.y2 + 5 ? Hit_Action::Field : Hit_Action::None;
        case View_Item_Kind::Hot_Spot:
            if (!Contains(Item_Box(v, it), mx, my)) return Hit_Action::None;
            if (it.target) *it.target = it.own_value;
            return Hit_Action::Changed;
        case View_Item_Kind::Picture_Button:
            if (!Enabled(it) || !Contains(Item_Box(v, it), mx, my)) return Hit_Action::None;
            Draw_Button_Frame(it, v, 3);
            Wait_For_Release();
            Draw_Button_Frame(it, v, 1);
            if (it.value) *it.value = it.font;
            return Hit_Action::Changed;
        case View_Item_Kind::Multi_Line_Text:
            // Enabled like every other item: a disabled text is not edited.
            return Enabled(it) && Contains(Item_Box(v, it), mx, my) ? Hit_Action::Text_Editor : Hit_Action::None;
        default: return Hit_Action::None;
    }
}

int Handle_Click(int area) {
    Scrollable_View_Area* a = View_Area_Of(area);
    const Area_View v = View_Of(*a);
    // A click is made looking at the page: keys typed ahead for the page shown before end here.
    a->typed_ahead.keys_at_click = Host_Keys_Taken();
    if (a->typed_ahead.running) End_Typed_Ahead(*a);
    // The notice of the last editing has been read once the user clicks again.
    const bool noticed = a->notice_field != nullptr;
    Clear_View_Area_Notice(area);
    // Choice texts are radio-like marks that a click sets anew.
    bool reset = false;
    for (View_Area_Item& it : a->items)
        if (it.kind == View_Item_Kind::Choice_Text && it.target && *it.target != 0) {
            *it.target = 0;
            reset = true;
        }
    const int mx = M_XPOS, my = M_YPOS;
    for (std::size_t k = 0; k < a->items.size(); ++k) {
        View_Area_Item& it = a->items[k];
        switch (Try_Hit(it, v, mx, my)) {
            case Hit_Action::None: continue;
            case Hit_Action::Changed:
                if (Is_Box(it)) Give_Focus(*a, it);
                else a->focus = nullptr;
                if (Is_Box(it)) Refused_Item_Acted_On(area, View_Item_Bound(it), Own_Value(it));
                Repaint(area);
                Wait_For_Release();
                return 1;
            case Hit_Action::Field: return Edit_Fields(area, k);
            case Hit_Action::Text_Editor: {
                const Screen_Box b = Item_Box(v, it);
                const int result = Edit_Multi_Line_Text(it, v.box.x1, v.box.y1, v.box.x2, v.box.y2, b.x1, b.y1, b.x2, b.y2);
                // The click that ended the editing, its button still down, acts at once on what it
                // hit in the area ("bestätigen" beside the text): the sheet's wait in between would
                // never see that press again.
                if (M_LEFT && getkeymask() == 0 && Contains(v.box, M_XPOS, M_YPOS) && !Contains(b, M_XPOS, M_YPOS))
                    return Handle_Click(area);
                return result;
            }
        }
    }
    // A click beside every item takes the keyboard from the page.
    const bool had_focus = a->focus != nullptr;
    a->focus = nullptr;
    if (reset || noticed || had_focus) Repaint(area);
    Wait_For_Release();
    return reset ? 1 : 0;
}

// A character typed on the item that has the keyboard: a field's editor takes it; a list, check box
// or radio button takes none, so the character goes on to the next number field of its block, as
// the values typed after it would, none landing one field early (Field_For_Typed_Character).
bool Typed_Character(int key) { return key > Key_Space && key <= 255; }
// Backspace and Delete on a field that has the keyboard open its editor, whose text they empty.
bool Erasing_Key(int key) { return key == Key_Backspace || key == Key_Delete; }

// Keys that keyboard navigation takes over the area: Tab, Shift+Tab, Page Up, Page Down, Esc while
// an item has the keyboard or the note of keys refused across a re-layout stands, Space and Enter on
// the item, characters typed on it and Backspace and Delete on a field that has it.
bool Navigation_Key(const Scrollable_View_Area& a, int key) {
    if (key == Key_Tab || key == Key_Shift_Tab || key == Key_Page_Down || key == Key_Page_Up) return true;
    if (key == Key_Esc && !a.typed_ahead.note.empty()) return true;
    const std::size_t k = Focus_Index(a);
    if (k == std::string::npos) return false;
    return key == Key_Esc || key == Key_Space || key == Key_Enter || key == Key_Up || key == Key_Down || Typed_Character(key) ||
           (Erasing_Key(key) && Text_Like(a.items[k]));
}

// Space or Enter on the item that has the keyboard: a check box ticks or clears, a radio button is
// chosen, a list opens, a field opens its editor. 1 when a value may have changed.
int Act_On_Focus(int area) {
    Scrollable_View_Area* a = View_Area_Of(area);
    const std::size_t k = Focus_Index(*a);
    if (k == std::string::npos) return 0;
    // The person has moved on, as with a click: the note said before goes with the choice (an input
    // error of the weld kind left).
    Set_View_Area_Notice(area, nullptr, "");
    View_Area_Item& it = a->items[k];
    if (!Is_Box(it)) return Edit_From(area, k);
    Refused_Item_Acted_On(area, View_Item_Bound(it), Own_Value(it));
    const int value = it.kind == View_Item_Kind::Radio_Button ? it.state : *it.value == 0 ? 1 : 0;
    *it.value = value;
    if (it.on_change) it.on_change(value, nullptr);
    Repaint(area);
    return 1;
}

// Page Down (1) or Page Up (-1): the area scrolls by its visible height less a row.
void Scroll_Page(int area, int direction) {
    Scrollable_View_Area* a = View_Area_Of(area);
    int dy = direction * std::max(1, a->y2 - a->y1 - Page_Overlap);
    Scroll_View_Area_By(area, nullptr, &dy);
    if (dy != 0) Show_View_Area(area);
}

// A key of a run of keys typed ahead, before the page acts on it (item k has the keyboard, npos for
// none). Enter in a field of the page shown before moves on as its editor would have; a key that edits
// (a character, Backspace, Delete, Space, Enter on a box or list) acts only where the keys typed ahead
// and the keyboard are at the same stop, else it is refused beside the item that has the keyboard.
// -1 when the page takes the key as always; else what Handle_View_Area_Key returns.
int Typed_Ahead_Key(int area, int key, std::size_t k) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!Typed_Ahead_Running(*a)) return -1;
    const View_Area_Stop* s = Typed_Ahead_Stop(*a);
    const bool in_field = s && s->values;   // its editor stood open: what was typed went into it
    if (key == Key_Enter && in_field) {
        getkey();
        return Move_Focus(area, 2);
    }
    if (!Typed_Character(key) && !Erasing_Key(key) && key != Key_Space && key != Key_Enter) return -1;
    if (k != std::string::npos && Typed_Ahead_Agrees(*a, a->items[k])) {
        if (Typed_Character(key) && !in_field) Forward_Typed_Ahead_To_Field(*a);
        return -1;
    }
    getkey();
    if (k == std::string::npos) return 0;
    Refuse_Typed_Ahead_Key(area, a->items[k], key);
    return 0;
}

}  // namespace

std::string View_Area_Refused_Keys(int area) {
    const Scrollable_View_Area* a = View_Area_Of(area);
    return a && !a->typed_ahead.note.empty() ? Refused_Keys_Text(a->typed_ahead) : std::string();
}

void Set_View_Area_Page(int area, int page) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a || a->typed_ahead.page == page) return;
    if (a->typed_ahead.running) End_Typed_Ahead(*a);
    a->typed_ahead.page = page;
}

void Note_View_Area_Stops(int area) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    View_Area_Typed_Ahead& t = a->typed_ahead;
    // A run that a key taken meanwhile ended leaves the page shown before this one as the person's.
    Typed_Ahead_Running(*a);
    t.shown = Stops_Of(*a);
    const auto seen = t.seen.find(t.page);
    if (seen != t.seen.end() && seen->second == t.shown) {
        t.running = false;
        t.cursor = std::string::npos;
        return;
    }
    if (t.running) return;
    if (seen == t.seen.end() || Host_Keys_Taken() == t.keys_at_click) {
        t.seen[t.page] = t.shown;
        return;
    }
    // Re-laid after a key: the keys that follow are typed for the page shown before, from the stop
    // that had the keyboard there.
    t.running = true;
    t.keys_at_start = Host_Keys_Taken();
    const std::vector<View_Area_Stop>& before = seen->second;
    const auto at = std::find_if(before.begin(), before.end(), [&](const View_Area_Stop& stop) {
        return a->focus && stop.bound == a->focus && stop.own == a->focus_own;
    });
    t.cursor = at != before.end() ? static_cast<std::size_t>(at - before.begin()) : std::string::npos;
}

int View_Area_Wait_Mask(int area) {
    const Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return 0;
    int mask = Any_Short_Key_Setting() || a->key_return || a->keyboard ? Area_Events : Area_Events & ~Key_Bit;
    if (a->right_click_return) mask |= Right_Press_Bit;
    if (a->stop_flag) mask |= Periodic_Bit;
    return mask;
}

void Wait_For_View_Area_Event(int area) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return;
    VEK_Message_Record record;
    InitVEKMessage(&record);
    if (a->stop_flag) record.wait = Stop_Poll_Ms;
    const Area_View v = View_Of(*a);
    const Screen_Box limits =
        a->wait_region_on ? Screen_Box{v.X(a->wait_x1), v.Y(a->wait_y1), v.X(a->wait_x2), v.Y(a->wait_y2)} : v.box;
    const int mask = View_Area_Wait_Mask(area);
    for (;;) {
        if (Stopped(*a)) return;
        if (GetVEKMessage(mask, &record) == 0) return;   // the input ended
        if (!Contains(limits, M_XPOS, M_YPOS) || Wait_Ends(*a)) return;
        if (Hover(*a, v, mask, record) || Stopped(*a) || !Contains(limits, M_XPOS, M_YPOS)) return;
    }
}

void Wait_On_View_Area(int area) { Wait_For_View_Area_Event(area); }

bool View_Area_Focus_Pending(int area) {
    const Scrollable_View_Area* a = View_Area_Of(area);
    return a && a->focus_move != 0;
}

int Handle_View_Area_Key(int area) {
    Scrollable_View_Area* a = View_Area_Of(area);
    const int key = hitkey();
    if (key < 0) return 0;
    // A character typed on a field that has the keyboard opens its editor, which takes it, as do
    // Backspace and Delete; one typed on a list or box goes on to the next number field of its block,
    // pending for it, or is refused beside it where there is none.
    const std::size_t k = a && a->keyboard ? Focus_Index(*a) : std::string::npos;
    if (a && a->keyboard) {
        Typed_Ahead_Key_Arrives(*a);
        if (const int taken = Typed_Ahead_Key(area, key, k); taken >= 0) return taken;
    }
    // An item held in its place while inactive takes nothing: Enter and Down go on from its field as
    // its editor would have; a character or Space is refused beside it, Enter on a list or box and
    // Backspace or Delete are said there.
    if (k != std::string::npos && View_Item_Held_In_Place(a->items[k])) {
        const View_Area_Item& it = a->items[k];
        if (Text_Like(it) && (key == Key_Enter || key == Key_Down)) {
            getkey();
            return Move_Focus(area, 2);
        }
        if (Typed_Character(key) || key == Key_Space) {
            getkey();
            Refuse_Typed_Character(area, it, key, Item_Inactive);
            return 0;
        }
        if (key == Key_Enter || Erasing_Key(key)) {
            getkey();
            Set_View_Area_Notice(area, View_Item_Bound(it), "Eingabe hier zurzeit ohne Bedeutung", Own_Value(it));
            Repaint(area);
            return 0;
        }
    }
    if (k != std::string::npos && Text_Like(a->items[k]) && (Typed_Character(key) || Erasing_Key(key))) return Edit_From(area, k);
    if (k != std::string::npos && Typed_Character(key)) {
        const std::size_t field = Field_For_Typed_Character(*a, k);
        if (field != std::string::npos) return Move_Focus_To(area, field);
        getkey();
        Refuse_Typed_Character(area, a->items[k], key, No_Field_Follows);
        return 0;
    }
    getkey();
    if (!a || !a->keyboard) return 0;
    switch (key) {
        case Key_Tab:
        case Key_Shift_Tab: return Move_Focus(area, Tab_Step(key));
        case Key_Down:
        case Key_Up: return Focus_Index(*a) == std::string::npos ? 0 : Move_Focus(area, key == Key_Down ? 2 : -2);
        case Key_Page_Down:
        case Key_Page_Up: Scroll_Page(area, key == Key_Page_Down ? 1 : -1); return 0;
        case Key_Esc:
            // The person leaves the page's items: the note said beside one goes with the keyboard, so
            // that it covers nothing it stood over, and so does the note of keys refused across a
            // re-layout, which the person has acted on.
            if (a->focus || !a->typed_ahead.note.empty()) {
                a->focus = nullptr;
                Clear_View_Area_Notice(area);
                Forget_Refused(a->typed_ahead);
                Repaint(area);
            }
            return 0;
        case Key_Space:
        case Key_Enter: return Act_On_Focus(area);
        default: return 0;
    }
}

int Handle_View_Area_Event(int area) {
    Scrollable_View_Area* a = View_Area_Of(area);
    if (!a) return 0;
    // A move by Tab that waited for the page to be computed anew.
    if (const int step = std::exchange(a->focus_move, 0)) return Move_Focus(area, step);
    if (!M_LEFT) Wait_For_View_Area_Event(area);
    if (getkeymask() == 1) return 0;
    if (M_LEFT) return Handle_Click(area);
    // The keys of keyboard navigation are the area's; the others (Ctrl+S, F1) stay for the sheet.
    if (a->keyboard && hitkey() >= 0 && Navigation_Key(*a, hitkey())) return Handle_View_Area_Key(area);
    // No click: a short key whose setting is on stores the area's action for it. Without an action,
    // or for any other key, the key stays pending for the sheet; a wheel turn is the library's.
    const Sheet_Short_Key_Settings_Record& s = Sheet_Short_Key_Settings;
    if (!s.break_key && !s.ok_key && !s.help_key) return 0;
    const int key = hitkey();
    View_Area_Key_Action* action = key >= 0 ? Short_Key_Action(*a, key) : nullptr;
    if (!action || !action->target) return 0;
    *action->target = action->value;
    getkey();
    return 1;
}
