/*
 * Keeps a fixed table of scrollable view areas, each slot tying a host library scrollable area and
 * its sliders to the program's own geometry, scroll origin, display list and page state. Slots are
 * found by number through Area, which rejects numbers out of range and slots with a negative
 * handle, so the public operations ignore a bad or free slot. Creation reads the host's short-key
 * settings and the default background once, takes the lowest free slot and registers
 * Paint_Callback with the slot number, so the library's repaints reach Paint_View_Area for that
 * slot. Show_View_Area hands content size and origin to the library and reads the origin back, and
 * Empty and the scroll helpers also read it back, so the stored origin follows the library's.
 */
#include "gui/view_areas.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <cstdio>

#include "platform/host/host_library.h"
#include "sketches/screen_palette.h"

// Every slot starts with handle -1 from its member initializer, so all 20 are free at process
// start.
std::array<Scrollable_View_Area, View_Area_Slots> Scrollable_View_Areas;
Sheet_Short_Key_Settings_Record Sheet_Short_Key_Settings;

namespace {

// Scroll_View_Area_To_Rectangle moves in this many equal steps with this pause after each, so one
// scroll spends about 300 ms in pauses.
constexpr int Scroll_Steps = 10;
constexpr int Scroll_Step_Pause_Ms = 30;

// Guards Fetch_Process_Settings so the host is asked only once; Reset_View_Area_State sets it back
// to false so the next creation reads the settings again.
bool first_creation_done = false;
int default_background = 0;

// The area of a number, null for a number outside the table or a free slot.
Scrollable_View_Area* Area(int area) {
    // The handle check is what makes a released slot (handle -1) unreachable; a reserved slot
    // (handle 9999) passes it.
    if (area < 0 || area >= View_Area_Slots) return nullptr;
    Scrollable_View_Area& a = Scrollable_View_Areas[static_cast<std::size_t>(area)];
    return a.handle < 0 ? nullptr : &a;
}

// A short-key setting counts when the host has it and it reads as one integer.
int Read_Short_Key(const char* name) {
    // The zeroed buffer keeps the text terminated when the host writes fewer bytes; sscanf with %d
    // skips leading blanks and stops at the first non-digit, so "12x" gives 12 while "x12" gives
    // 0.
    char text[21] = {};
    int value = 0;
    if (VEKGetUserString(name, text, sizeof text) && std::sscanf(text, "%d", &value) == 1) return value;
    return 0;
}

void Fetch_Process_Settings() {
    if (first_creation_done) return;
    first_creation_done = true;
    // Must run before any Fresh_Area, which copies this value into the new slot's background.
    default_background = Nearest_RGB_Color(255, 251, 240);
    Sheet_Short_Key_Settings.break_key = Read_Short_Key("UseSheetBreakShortKey");
    Sheet_Short_Key_Settings.ok_key = Read_Short_Key("UseSheetOkShortKey");
    Sheet_Short_Key_Settings.help_key = Read_Short_Key("UseSheetHelpShortKey");
    Sheet_Short_Key_Settings.jump = Read_Short_Key("UseSheetJumpShortKey");
}

// The first free slot, or -1 with the message.
int Free_Slot() {
    // Linear search, so the lowest free number is always reused first; a reserved slot has a
    // non-negative handle and is skipped.
    for (int k = 0; k < View_Area_Slots; ++k)
        if (Scrollable_View_Areas[static_cast<std::size_t>(k)].handle < 0) return k;
    std::fputs("maximale Anzahl Scrollable_View_Areas erreicht\n", stdout);
    return -1;
}

// A fresh slot: default background, frame, nothing shown, active unless told otherwise.
Scrollable_View_Area Fresh_Area(int handle, int activity) {
    // Every field not set here takes the struct's initializer, so a reused slot carries nothing
    // over from the area that held it before.
    Scrollable_View_Area a;
    a.background = default_background;
    a.handle = handle;
    a.activity = activity;
    return a;
}

// The library passes the slot number back as the user value given at registration; the lookup
// drops repaints for a slot released since, and an inactive area (for example a reserved one with
// activity 0) paints nothing.
void Paint_Callback(int, int origin_x, int origin_y, int x1, int y1, int x2, int y2, int slot) {
    const Scrollable_View_Area* a = Area(slot);
    if (a && a->activity == 1) Paint_View_Area(origin_x, origin_y, x1, y1, x2, y2, slot);
}

// The library area and its sliders over the slot's rectangle.
void Create_Library_Area(int slot, int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider) {
    Scrollable_View_Area a = Fresh_Area(0, 1);
    a.x1 = x1;
    a.y1 = y1;
    // The sliders' strips come off the rectangle: with x2 = 400 and a vertical slider the area
    // ends at 383, leaving 17 px for the slider.
    a.x2 = vertical_slider ? x2 - View_Area_Slider_Strip : x2;
    a.y2 = horizontal_slider ? y2 - View_Area_Slider_Strip : y2;
    a.handle = Add_Scrollable_Area_to_PS(a.x1, a.y1, a.x2, a.y2, 1, 0, 10, 10, Paint_Callback, slot, 1);
    if (vertical_slider) {
        a.vslider = Add_VSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
        Set_VSlider_Speed(a.vslider, 0.1);
    }
    if (horizontal_slider) {
        a.hslider = Add_HSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
        Set_HSlider_Speed(a.hslider, 0.1);
    }
    // Replaces the whole slot, so a slot reserved before loses its reserved handle here.
    Scrollable_View_Areas[static_cast<std::size_t>(slot)] = std::move(a);
}

void Read_Origin_Back(Scrollable_View_Area& a) {
    // Overwrites the stored origin with the one the library holds, which may differ after the
    // person dragged a slider.
    Inquire_Scrollable_Area_PS(a.handle, &a.origin_x, &a.origin_y);
}

void Empty(Scrollable_View_Area& a) {
    // An inactive area skips the read-back and keeps its stored origin.
    if (a.activity != 0) Read_Origin_Back(a);
    a.items.clear();
    // shrink_to_fit releases the list's memory rather than only its elements.
    a.items.shrink_to_fit();
    a.content_width = 0;
    a.content_height = 0;
}

int Width(const Scrollable_View_Area& a) { return a.x2 - a.x1; }
int Height(const Scrollable_View_Area& a) { return a.y2 - a.y1; }
// The scroll range is content less visible size, never negative: content 1000 in a 300 px area
// gives 700, content 200 gives 0.
int Range_X(const Scrollable_View_Area& a) { return std::max(0, a.content_width - Width(a)); }
int Range_Y(const Scrollable_View_Area& a) { return std::max(0, a.content_height - Height(a)); }

// Output parameters may be null; a null target is left alone.
void Put(int* target, int value) {
    if (target) *target = value;
}

// Shows or hides the horizontal slider as the content needs it; the area takes its strip while it is
// hidden.
void Fit_Horizontal_Slider(Scrollable_View_Area& a) {
    // hslider_shown starts true, matching creation where the strip was already taken off the area.
    if (!a.hslider) return;
    const bool wider = a.content_width > Width(a);
    // Nothing to do while the slider's state already matches the content; only y2 changes below,
    // so Width stays the same.
    if (wider == a.hslider_shown) return;
    a.hslider_shown = wider;
    // Hidden before the area grows over its strip, shown after the area gave it back, so that it is
    // never drawn beside the area's new edge.
    if (!wider) Hide_Slider_PS(a.hslider, 1);
    a.y2 += wider ? -View_Area_Slider_Strip : View_Area_Slider_Strip;
    int dx = 0, dy = 0;
    // The area is kept in sheet coordinates but reshaped in screen coordinates, so the sheet's
    // displacement is added, as Reshape_View_Area subtracts it.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Reshape_Scrollable_Area_PS(a.handle, a.x1 + dx, a.y1 + dy, a.x2 + dx, a.y2 + dy, 5, 10, 5, 10);
    if (wider) Hide_Slider_PS(a.hslider, 0);
}

}  // namespace

Scrollable_View_Area* View_Area_Of(int area) { return Area(area); }

const void* View_Item_Bound(const View_Area_Item& it) {
    switch (it.kind) {
        // The pointer returned is the caller's variable, which survives a rebuild of the display
        // list, unlike the item itself.
        case View_Item_Kind::Float_Field: return it.number;
        case View_Item_Kind::Text_Field: return it.buffer;
        case View_Item_Kind::Choice_List:
        case View_Item_Kind::Image_Choice_List:
        case View_Item_Kind::Check_Box:
        case View_Item_Kind::Radio_Button: return it.value;
        default: return nullptr;
    }
}

View_Area_Block View_Area_Block_At(const Scrollable_View_Area& a, int x, int y) {
    // Each side starts open at the limit of int and is narrowed to the nearest rule on that side.
    View_Area_Block b{std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                      std::numeric_limits<int>::max()};
    for (const View_Area_Item& rule : a.items) {
        if (rule.kind != View_Item_Kind::Line) continue;
        const auto [x1, x2] = std::minmax(rule.x1, rule.x2);
        const auto [y1, y2] = std::minmax(rule.y1, rule.y2);
        // Example: vertical rules at x = 10 and x = 100 spanning the row of a point at x = 50 give
        // left 10 and right 100; a rule exactly at the point's x narrows neither side.
        if (x1 == x2 && y1 <= y && y <= y2) {
            if (x1 < x) b.left = std::max(b.left, x1);
            if (x1 > x) b.right = std::min(b.right, x1);
        } else if (y1 == y2 && x1 <= x && x <= x2) {
            if (y1 < y) b.top = std::max(b.top, y1);
            if (y1 > y) b.bottom = std::min(b.bottom, y1);
        }
    }
    return b;
}

bool Has_View_Area_Focus(const Scrollable_View_Area& a, const View_Area_Item& it) {
    // A null focus matches nothing, not even an item whose bound is null; radio buttons sharing
    // one int are told apart by their own value.
    return a.focus && View_Item_Bound(it) == a.focus && (it.kind != View_Item_Kind::Radio_Button || it.state == a.focus_own);
}

bool View_Item_Held_In_Place(const View_Area_Item& it) {
    // Only an item with an enabled flag that is off and a bound variable can qualify.
    if (!it.enabled || *it.enabled != 0 || !View_Item_Bound(it)) return false;
    const auto& slots = Field_Activity_Pool.slots;
    // std::less gives a total order even for pointers into unrelated objects, so testing whether
    // the flag lies inside the pool's storage is well defined.
    const std::less<const int*> before;
    return !before(it.enabled, slots.data()) && before(it.enabled, slots.data() + slots.size());
}

int Create_Scrollable_View_Area(int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider) {
    Fetch_Process_Settings();
    const int slot = Free_Slot();
    // On a full table the -1 from Free_Slot is returned as it is and no library area is made.
    if (slot >= 0) Create_Library_Area(slot, x1, y1, x2, y2, horizontal_slider, vertical_slider);
    return slot;
}

void Show_View_Area(int area) {
    Scrollable_View_Area* a = Area(area);
    if (!a) return;
    // Runs first because showing or hiding the horizontal slider changes y2, which Height below
    // depends on.
    Fit_Horizontal_Slider(*a);
    Resize_Origin_of_Scrollable_Area_PS(a->handle, a->content_width, a->content_height);
    // The origin is set after the size and then read back, so the stored origin is the one the
    // library took.
    Set_Scrollable_Area_PS(a->handle, a->origin_x, a->origin_y);
    Read_Origin_Back(*a);
    // A slider is switched off (-1) while the content fits, e.g. content height 300 in a 383 px
    // area.
    if (a->vslider) Change_Activity_PS(a->vslider, Height(*a) < a->content_height ? 1 : -1);
    // A hidden horizontal slider is left untouched.
    if (a->hslider && a->hslider_shown) Change_Activity_PS(a->hslider, Width(*a) < a->content_width ? 1 : -1);
    Change_Activity_PS(a->handle, 1);
    Note_View_Area_Stops(area);
}

void Clear_View_Area(int area) {
    if (Scrollable_View_Area* a = Area(area)) Empty(*a);
}

void Release_View_Area(int area) {
    Scrollable_View_Area* a = Area(area);
    if (!a) return;
    Empty(*a);
    // Only the keyboard and page state is dropped here; geometry, colours and actions stay until a
    // later creation overwrites the whole slot.
    a->notice_field = nullptr;
    a->notice_own = 0;
    a->notice.clear();
    a->keyboard = 0;
    a->focus = nullptr;
    a->focus_move = 0;
    a->marked_fields.clear();
    a->typed_ahead = {};
    // A negative handle frees the slot for Free_Slot and makes every later operation on this
    // number do nothing.
    a->handle = -1;
}

void Set_View_Area_Activity(int area, int value) {
    Scrollable_View_Area* a = Area(area);
    // Returning early on an unchanged value spares the sliders and library area a repeated call.
    if (!a || a->activity == value) return;
    a->activity = value;
    if (a->vslider) Change_Activity_PS(a->vslider, value);
    if (a->hslider) Change_Activity_PS(a->hslider, value);
    Change_Activity_PS(a->handle, value);
}

void Set_View_Area_Background(int area, int colour) {
    if (Scrollable_View_Area* a = Area(area)) a->background = colour;
}

int Get_View_Area_Background(int area) {
    const Scrollable_View_Area* a = Area(area);
    return a ? a->background : -1;
}

void Set_View_Area_Frame(int area, int flag) {
    Scrollable_View_Area* a = Area(area);
    if (!a) return;
    a->frame = flag;
    Set_Scrollable_Area_PS_Frameflag(a->handle, flag);
}

void Inquire_View_Area_Size(int area, int* width, int* height) {
    const Scrollable_View_Area* a = Area(area);
    Put(width, a ? Width(*a) : 0);
    Put(height, a ? Height(*a) : 0);
}

void Scroll_View_Area_To_Rectangle(int area, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area* a = Area(area);
    if (!a) return;
    const int W = Width(*a), H = Height(*a);
    const int left = std::max(0, x1), top = std::max(0, y1);
    const int right = std::min(x2, a->content_width), bottom = std::min(y2, a->content_height);
    // Nothing happens when the rectangle, cut to the content, is already inside the visible
    // window.
    if (left >= a->origin_x && right <= a->origin_x + W && top >= a->origin_y && bottom <= a->origin_y + H) return;
    // A rectangle left of the window or wider than it aligns its left edge; otherwise its right
    // edge meets the window's: W = 200, origin 0, x 250 to 300 gives 100, showing 100 to 300.
    int target_x = left < a->origin_x || right - left >= W ? left : right - W;
    // Vertically, a rectangle shorter than the window and not above it aligns its bottom;
    // otherwise its top.
    int target_y = bottom - top < H && top >= a->origin_y ? bottom - H : top;
    // Held within the scroll range; a content smaller than the area has the range 0, never a
    // negative origin.
    target_x = std::clamp(target_x, 0, Range_X(*a));
    target_y = std::clamp(target_y, 0, Range_Y(*a));
    // Kept as long long so the step product k * (target - start) cannot overflow int.
    const long long start_x = a->origin_x, start_y = a->origin_y;
    for (int k = 1; k <= Scroll_Steps; ++k) {
        // Integer steps: from 0 to 95 the origin goes 9, 19, 28 and so on, reaching exactly 95 at
        // k = 10.
        a->origin_x = static_cast<int>(start_x + k * (target_x - start_x) / Scroll_Steps);
        a->origin_y = static_cast<int>(start_y + k * (target_y - start_y) / Scroll_Steps);
        // Each step is handed to the library and repainted before the pause.
        Show_View_Area(area);
        VEKSleep(Scroll_Step_Pause_Ms);
    }
}

int Reserve_View_Area_Slot() {
    Fetch_Process_Settings();
    const int slot = Free_Slot();
    // Handle 9999 makes the slot taken for Free_Slot and visible to Area, while activity 0 keeps
    // Paint_Callback and Empty from using it.
    if (slot >= 0) Scrollable_View_Areas[static_cast<std::size_t>(slot)] = Fresh_Area(Reserved_View_Area, 0);
    return slot;
}

int Create_Reserved_View_Area(int slot, int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider) {
    const Scrollable_View_Area* a = Area(slot);
    // Only a slot still holding the reserved handle is turned into a library area.
    if (!a || a->handle != Reserved_View_Area) return 0;
    Create_Library_Area(slot, x1, y1, x2, y2, horizontal_slider, vertical_slider);
    return slot;
}

void Release_All_View_Areas() {
    for (Scrollable_View_Area& a : Scrollable_View_Areas) {
        // Reserved slots have no library area and no items, so only real areas are emptied; every
        // slot, free ones too, ends with handle -1.
        if (a.handle >= 0 && a.handle != Reserved_View_Area) Empty(a);
        a.handle = -1;
    }
}

void Reshape_View_Area(int area, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area* a = Area(area);
    if (!a) return;
    Reshape_Scrollable_Area_PS(a->handle, x1, y1, x2, y2, 5, 10, 5, 10);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // Stored in sheet coordinates: with a displacement of (20, 30), screen x1 = 120 and y1 = 230
    // become 100 and 200.
    a->x1 = x1 - dx;
    a->y1 = y1 - dy;
    a->x2 = x2 - dx;
    a->y2 = y2 - dy;
}

void Set_View_Area_Esc_Action(int area, int value, int* target) {
    if (Scrollable_View_Area* a = Area(area)) a->esc_action = {value, target};
}

void Set_View_Area_Enter_Action(int area, int value, int* target) {
    if (Scrollable_View_Area* a = Area(area)) a->enter_action = {value, target};
}

void Set_View_Area_Help_Action(int area, int value, int* target) {
    if (Scrollable_View_Area* a = Area(area)) a->help_action = {value, target};
}

void Set_View_Area_Key_Return(int area, int flag) {
    if (Scrollable_View_Area* a = Area(area)) a->key_return = flag;
}

void Set_View_Area_Right_Click_Return(int area, int flag) {
    if (Scrollable_View_Area* a = Area(area)) a->right_click_return = flag;
}

void Set_View_Area_Stop_Flag(int area, int* flag) {
    if (Scrollable_View_Area* a = Area(area)) a->stop_flag = flag;
}

void Set_View_Area_Notice(int area, const void* field, const std::string& text, int own) {
    Scrollable_View_Area* a = Area(area);
    if (!a) return;
    // An empty text clears the notice whatever field is passed, leaving field null, own 0 and text
    // empty.
    a->notice_field = text.empty() ? nullptr : field;
    a->notice_own = a->notice_field ? own : 0;
    a->notice = a->notice_field ? text : std::string();
}

void Clear_View_Area_Notice(int area) { Set_View_Area_Notice(area, nullptr, ""); }

void Set_View_Area_Live_Fields(int area, int flag) {
    if (Scrollable_View_Area* a = Area(area)) a->live_fields = flag;
}

void Set_View_Area_Keyboard(int area, int flag) {
    if (Scrollable_View_Area* a = Area(area)) a->keyboard = flag;
}

void Set_View_Area_Marked_Fields(int area, const std::vector<const void*>& fields) {
    if (Scrollable_View_Area* a = Area(area)) a->marked_fields = fields;
}

void Set_View_Area_Focus(int area, const void* bound, int own) {
    Scrollable_View_Area* a = Area(area);
    if (!a) return;
    a->focus = bound;
    a->focus_own = own;
}

void Set_View_Area_Wait_Region(int area, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area* a = Area(area);
    if (!a) return;
    a->wait_region_on = 1;
    a->wait_x1 = x1;
    a->wait_y1 = y1;
    a->wait_x2 = x2;
    a->wait_y2 = y2;
}

void Set_View_Area_Scroll_Fractions(int area, double fx, double fy) {
    Scrollable_View_Area* a = Area(area);
    if (!a) return;
    // Fractions above 1 count as 1 and the product is truncated: 0.5 of a range of 700 gives 350.
    // Only the stored origin changes; the next Show_View_Area hands it to the library.
    if (a->hslider && fx >= 0) a->origin_x = static_cast<int>(std::min(fx, 1.0) * Range_X(*a));
    if (a->vslider && fy >= 0) a->origin_y = static_cast<int>(std::min(fy, 1.0) * Range_Y(*a));
}

void Get_View_Area_Scroll_Fractions(int area, double* fx, double* fy) {
    const Scrollable_View_Area* a = Area(area);
    // An axis without a slider or with a range of 0 reports 0, which also avoids dividing by zero.
    const auto fraction = [](int origin, int range, int slider) { return slider && range > 0 ? static_cast<double>(origin) / range : 0.0; };
    if (fx) *fx = a ? fraction(a->origin_x, Range_X(*a), a->hslider) : 0.0;
    if (fy) *fy = a ? fraction(a->origin_y, Range_Y(*a), a->vslider) : 0.0;
}

void Scroll_View_Area_By(int area, int* dx, int* dy) {
    Scrollable_View_Area* a = Area(area);
    if (!a) return;
    // Reading back first makes the steps count from where the library actually stands.
    Read_Origin_Back(*a);
    const auto move = [](int& origin, int range, int slider, int* step) {
        if (!step) return;
        if (!slider) {
            *step = 0;
            return;
        }
        // Widened so that a large step cannot overflow int before clamping; with origin 650, range
        // 700 and step 100 the origin becomes 700 and the step comes back as 50.
        const long long wanted = static_cast<long long>(origin) + *step;
        const int held = static_cast<int>(std::clamp<long long>(wanted, 0, range));
        *step = held - origin;
        origin = held;
    };
    move(a->origin_x, Range_X(*a), a->hslider, dx);
    move(a->origin_y, Range_Y(*a), a->vslider, dy);
}

void Get_View_Area_Scroll_Origin(int area, int* x, int* y) {
    const Scrollable_View_Area* a = Area(area);
    // Zeros are written first so the outputs hold a value even for a bad or free slot.
    Put(x, 0);
    Put(y, 0);
    if (a) Inquire_Scrollable_Area_PS(a->handle, x, y);
}

void Refresh_View_Area_Scroll_Origin(int area) {
    if (Scrollable_View_Area* a = Area(area)) Read_Origin_Back(*a);
}

void Get_View_Area_Screen_Origin(int area, int* x, int* y) {
    const Scrollable_View_Area* a = Area(area);
    int dx = 0, dy = 0;
    // Without a valid slot the displacement is not asked for and both outputs are 0.
    if (a) Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Put(x, a ? a->x1 + dx : 0);
    Put(y, a ? a->y1 + dy : 0);
}

void Get_View_Area_Content_Size(int area, int* width, int* height) {
    const Scrollable_View_Area* a = Area(area);
    Put(width, a ? a->content_width : 0);
    Put(height, a ? a->content_height : 0);
}

void Reset_View_Area_State() {
    // Default-constructing every slot sets each handle back to -1, freeing all areas and their
    // items together.
    Scrollable_View_Areas = {};
    Sheet_Short_Key_Settings = Sheet_Short_Key_Settings_Record{};
    first_creation_done = false;
    default_background = 0;
}
