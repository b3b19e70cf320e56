/*
 * Runs a stack of property sheets. Define_Prop_Sheet saves the screen under a new sheet and draws
 * its face. The Add_ functions put elements on the topmost sheet, and Activate_Prop_Sheet draws
 * them. Edit_Prop_Sheet then waits for keys, presses, moves, wheel turns and timer wakes until one
 * of them yields a code, and Undefine_Prop_Sheet puts the saved screen back. All state lives in
 * the one file-scope `sheets`: the stack, a handle counter shared by elements and register tabs,
 * the screen base, the call-always function and the tooltip of a register tab. A sheet moved by
 * its title bar keeps a displacement that On_Screen adds to every rectangle given on the sheet as
 * defined.
 */
#include "platform/host/host_sheets.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>

#include "platform/host/host_drawing.h"
#include "platform/host/host_events.h"
#include "platform/host/host_input.h"
#include "platform/host/host_library.h"
#include "platform/host/host_sheet_state.h"
#include "platform/host/host_trace.h"
#include "platform/host/screen_surface.h"

namespace {

// Edit_Prop_Sheet treats this return of Host_Wait as a wake with no event, which is the time to
// run the periodic work.
constexpr int Periodic_Bit = 0x40000000;
// The mask a waiting sheet passes to Host_Wait. The narrower Pointer_Events is used while a press
// on a button, title bar or slider is followed to its release.
constexpr int Sheet_Events = 0x1 | 0x2 | 0x4 | 0x8 | 0x20 | 0x4000 | 0x10000;
constexpr int Pointer_Events = 0x1 | 0x4 | 0x20;
constexpr int Callback_Period = 100;   // ms between calls of the periodic callback while a sheet waits
constexpr int Call_Always_Period = 50; // ms between calls of the call-always function while a sheet waits
constexpr int Frame_Width = 3;         // the frame and the gap to the title bar
constexpr int Title_Height = 22;
// The width of a symbol button and of a help button.
constexpr int Symbol_Width = 30;
constexpr int Button_Height = 22;
// The least width of a text button. A wider text gives 8 px a character plus 16: "Cancel" gives
// max(64, 64) = 64, "Apply changes" gives 8 * 13 + 16 = 120.
constexpr int Text_Button_Least = 64;
constexpr int Button_Font = 0;
constexpr int Ok_Green = 0x008000;
constexpr int Break_Red = 0xC00000;

struct Sheets {
    std::deque<Prop_Sheet> stack;   // a deque: a sheet stays where it is while others come and go
    // Elements and register tabs both draw from this one counter, so no tab shares a handle with
    // an element. Change_Activity_PS relies on this when it looks up an element first and a tab
    // second.
    int next_handle = 1;
    // Set_NoFrameFlag_to_Next_PropSheet sets this, and the next Define_Prop_Sheet uses it and
    // clears it, so it affects one sheet only.
    bool no_frame_next = false;
    // Without a base, drags and Check_Prop_Sheet_Frames keep sheets within the whole screen.
    bool has_base = false;
    Screen_Rect base{0, 0, -1, -1};
    // Keeps the periodic callback from being entered again when it waits on a sheet of its own.
    bool in_callback = false;
    // The call-always function: defined by the program, switched on and off; never re-entered.
    Call_Allways_Function call_always = nullptr;
    bool call_always_on = false;
    bool in_call_always = false;
    // The tooltip of a register's tab: the tab the pointer rests on (0 none) and when its tooltip is
    // due, the tab whose tooltip shows with the screen under it, and the tab clicked last, which shows
    // none until the pointer leaves it.
    int tip_pending = 0;
    // A time on Host_Clock_Ms.
    long long tip_due = 0;
    int tip_shown = 0;
    // The saved block that Remove_Tab_Tip puts back. It is empty while no tooltip shows.
    std::vector<unsigned char> tip_under;
    int tip_clicked = 0;
    int tip_seen_x = -1, tip_seen_y = -1;   // where the pointer was when tooltips last followed it
};

// Reset_Host_Sheet_State replaces this whole, restarting handles at 1. Init_Prop_Sheets clears
// only the stack, the frame flag and the base.
Sheets sheets;

// The area sheets must stay in: the set base cut to the screen, else the whole screen.
Screen_Rect Base() {
    const Screen_Rect screen{0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
    return sheets.has_base ? Intersect(sheets.base, screen) : screen;
}

// The bar lies inside the frame. For a sheet at 100,50..399,249 with no displacement it runs
// 103,53..396,74 (53 + 22 - 1 = 74).
Screen_Rect Title_Bar(const Prop_Sheet& s) {
    const Screen_Rect r = On_Screen(s, s.rect);
    return {r.x1 + Frame_Width, r.y1 + Frame_Width, r.x2 - Frame_Width, r.y1 + Frame_Width + Title_Height - 1};
}

// A small box at the right end of the bar. With the bar above it is 379,56..393,71.
Screen_Rect Close_Box(const Prop_Sheet& s) {
    const Screen_Rect bar = Title_Bar(s);
    return {bar.x2 - 17, bar.y1 + 3, bar.x2 - 3, bar.y2 - 3};
}

// The saved block of pxSvRc begins with its position: x, y, width, height as 32-bit ints.
void Shift_Block(std::vector<unsigned char>& block, int dx, int dy) {
    // A block too short to hold the header is left as it is. Changing the header moves where
    // pxStRc will put the pixels back.
    if (block.size() < 16) return;
    std::int32_t head[4];
    std::memcpy(head, block.data(), sizeof head);
    head[0] += dx;
    head[1] += dy;
    std::memcpy(block.data(), head, sizeof head);
}

// 0 for a block too short to hold the header. Block_Y does the same.
int Block_X(const std::vector<unsigned char>& block) {
    std::int32_t x = 0;
    if (block.size() >= 16) std::memcpy(&x, block.data(), sizeof x);
    return x;
}

int Block_Y(const std::vector<unsigned char>& block) {
    std::int32_t y = 0;
    if (block.size() >= 16) std::memcpy(&y, block.data() + sizeof y, sizeof y);
    return y;
}

std::vector<unsigned char> Save_Pixels(const Screen_Rect& r) {
    // pxQSvR gives the byte count that pxSvRc needs for the rectangle, header included.
    std::vector<unsigned char> block(static_cast<std::size_t>(pxQSvR(r.x1, r.y1, r.x2, r.y2)));
    pxSvRc(r.x1, r.y1, r.x2, r.y2, block.data());
    return block;
}

void Draw_Sheet_Face(const Prop_Sheet& s) {
    const Widget_Drawing plain;
    const Screen_Rect r = On_Screen(s, s.rect);
    Fill_Rect(r, Face_Colour);
    if (s.framed) Frame_3D(r, true, 2);
    if (!s.title_bar) return;
    const Screen_Rect bar = Title_Bar(s);
    Fill_Rect(bar, Title_Colour);
    // Clips the title so that it stops 20 px short of the bar's end when a close box sits there.
    pxView(bar.x1, bar.y1, bar.x2 - (s.close_box ? 20 : 0), bar.y2);
    Draw_Text(bar.x1 + 5, bar.y1 + 15, s.title, s.title_font, Light_Colour);
    // Sets the view back to the whole screen so that later drawing is not clipped to the bar.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    if (!s.close_box) return;
    const Screen_Rect box = Close_Box(s);
    Fill_Rect(box, Face_Colour);
    Frame_3D(box, true, 1);
    Draw_Rows(box.x1 + 4, box.y1 + 3, {0x8200, 0x4400, 0x2800, 0x1000, 0x2800, 0x4400, 0x8200}, Text_Colour);
}

void Draw_Button(const Prop_Sheet& s, const Sheet_Element& e, bool pressed) {
    const Widget_Drawing plain;
    const Screen_Rect r = On_Screen(s, e.rect);
    // A set action state keeps the button looking pressed, whatever the pointer does.
    pressed = pressed || e.action_state != 0;
    if (!e.face.empty()) {   // the look snapped from the screen, put back where the button lies now
        std::vector<unsigned char> face = e.face;
        // Moves the snapped block by the difference between its stored position and where the
        // button lies now. A block saved at x 120 for a button now at r.x1 150 is shifted by +30,
        // so a sheet moved since the snapshot still shows the face in place.
        Shift_Block(face, r.x1 - Block_X(face), r.y1 - Block_Y(face));
        pxStRc(face.data());
        if (pressed) Frame_3D(r, false, 1);
        return;
    }
    Fill_Rect(r, Face_Colour);
    Frame_3D(r, !pressed, 2);
    // A pressed button draws its content 1 px right and down.
    const int shift = pressed ? 1 : 0;
    const bool on = e.activity > 0;
    const int ink = on ? Text_Colour : Grey_Text_Colour;
    const int x = r.x1 + shift, y = r.y1 + shift;
    const int width = r.x2 - r.x1 + 1;
    if (e.kind == Sheet_Element::Help) {
        // Centred for a glyph 8 px wide: on a 30 px button it starts at x + 11.
        Draw_Text(x + (width - 8) / 2, y + 15, "?", Button_Font, ink);
    } else if (e.raster == SYMBOLIC_OK_RASTER) {
        Draw_Rows(x + 9, y + 6, {0x0020, 0x0060, 0x00E0, 0x81C0, 0xC380, 0xE700, 0x7E00, 0x3C00, 0x1800}, on ? Ok_Green : ink);
    } else if (e.raster == SYMBOLIC_BREAK_RASTER) {
        Draw_Rows(x + 10, y + 6, {0xC180, 0xE380, 0x7700, 0x3E00, 0x1C00, 0x3E00, 0x7700, 0xE380, 0xC180}, on ? Break_Red : ink);
    } else if (e.raster == SYMBOLIC_MORE_RASTER) {
        Draw_Rows(x + 7, y + 14, {0xCCC0, 0xCCC0}, ink);
    } else {
        // Centred by measured width. A 48 px text on a 64 px button starts at x + 8.
        Draw_Text(x + (width - Text_Width(e.text, Button_Font)) / 2, y + 15, e.text, Button_Font, ink);
    }
}

// The member's x range over the top tab_height rows of the register, in coordinates on the sheet
// as defined.
Screen_Rect Tab(const Sheet_Element& reg, const Sheet_Element::Member& m) {
    return {m.x1, reg.rect.y1, m.x2, reg.rect.y1 + reg.tab_height - 1};
}

// The greyed look of an inactive tab: every other pixel inside its edges in the shadow colour. Drawn
// with every drawing of the register, so that it stands under the labels the caller writes after.
// (Dots rather than a fill pattern: the caller's last pattern stays as it was.)
void Grey_Tab(const Screen_Rect& t) {
    // The dots stay one pixel inside the tab's edges and within the screen.
    const Screen_Rect inside = Intersect({t.x1 + 1, t.y1 + 1, t.x2 - 1, t.y2 - 1}, {0, 0, NPIXEL_X - 1, NPIXEL_Y - 1});
    pxFgc(Shadow_Colour);
    // The first x of each row is chosen so that x + y is even. On row 10 with inside.x1 5 the dots
    // fall at 6, 8, …, and on row 11 at 5, 7, …. The pattern is fixed to the screen, so
    // neighbouring tabs line up.
    for (int y = inside.y1; y <= inside.y2; ++y)
        for (int x = inside.x1 + ((inside.x1 + y) & 1); x <= inside.x2; x += 2) pxDot(x, y);
}

// Draws only the tab edges and the grey of inactive tabs, never labels or the register's body. The
// chosen tab gets a light top and left edge and a dark right edge. Every other tab gets those
// edges in the face colour, which wipes out an earlier highlight.
void Draw_Register(const Prop_Sheet& s, const Sheet_Element& reg) {
    const Widget_Drawing plain;
    for (std::size_t k = 0; k < reg.members.size(); ++k) {
        const Screen_Rect t = On_Screen(s, Tab(reg, reg.members[k]));
        if (reg.members[k].activity <= 0) Grey_Tab(t);
        const bool chosen = static_cast<int>(k) + 1 == reg.selected;
        pxFgc(chosen ? Light_Colour : Face_Colour);
        pxLine(t.x1, t.y1, t.x2, t.y1);
        pxLine(t.x1, t.y1, t.x1, t.y2);
        pxFgc(chosen ? Dark_Colour : Face_Colour);
        pxLine(t.x2, t.y1, t.x2, t.y2);
    }
}

// Draws one element as it stands. A scroll area is painted only while active, and an escape area
// has no look.
void Draw_Element(const Prop_Sheet& s, const Sheet_Element& e) {
    switch (e.kind) {
        case Sheet_Element::Button:
        case Sheet_Element::Help: Draw_Button(s, e, false); break;
        case Sheet_Element::Register: Draw_Register(s, e); break;
        case Sheet_Element::Slider: Draw_Slider(s, e); break;
        case Sheet_Element::Scroll_Area:
            if (e.activity > 0) Paint_Scroll_Area(s, e);
            break;
        case Sheet_Element::Float_Field: Draw_Float_Field(s, e); break;
        case Sheet_Element::Alternative: Draw_Alternative(s, e); break;
        case Sheet_Element::Escape_Area: break;
    }
}

// Every code by which Edit_Prop_Sheet ends goes through here, so a trace shows each answer of a
// sheet.
int Returned(const Prop_Sheet& s, int code) {
    if (Host_Tracing()) Host_Trace_Line("sheet " + std::to_string(s.depth) + " code " + std::to_string(code));
    return code;
}

// ---- Tooltips of register tabs ----

constexpr int Tip_Delay = 500;        // ms the pointer rests on a tab before its tooltip shows
constexpr int Tip_Font = 0x1000;
constexpr int Tip_Line = 13;          // px a line of the tip's font
constexpr int Tip_Margin = 9;         // px the box keeps from the screen's right and bottom edges

// The tab under the point that has a tooltip, null for none.
const Sheet_Element::Member* Tab_With_Tip_At(const Prop_Sheet& s, int x, int y) {
    // Only active tabs with a tooltip text count, and the first one found in element order wins.
    for (const Sheet_Element& e : s.elements)
        if (e.kind == Sheet_Element::Register)
            for (const Sheet_Element::Member& m : e.members)
                if (m.activity > 0 && !m.comment.empty() && Contains(On_Screen(s, Tab(e, m)), x, y)) return &m;
    return nullptr;
}

void Remove_Tab_Tip() {
    // Cancels a pending tooltip in every case. The screen is put back only when one shows.
    sheets.tip_pending = 0;
    if (!sheets.tip_shown) return;
    sheets.tip_shown = 0;
    pxStRc(sheets.tip_under.data());
    sheets.tip_under.clear();
}

// The pointer moved: the tooltip of the tab it rests on becomes due, another one goes.
void Follow_Pointer_For_Tips(const Prop_Sheet& s, int x, int y) {
    // Remembers the point, so that Edit_Prop_Sheet can tell whether the pointer moved while
    // another wait had it.
    sheets.tip_seen_x = x;
    sheets.tip_seen_y = y;
    const Sheet_Element::Member* m = Tab_With_Tip_At(s, x, y);
    const int tab = m ? m->handle : 0;
    // Leaving the clicked tab forgets the click, so coming back later gives a tooltip again.
    if (tab != sheets.tip_clicked) sheets.tip_clicked = 0;
    // Staying on the same tab keeps the shown tooltip or the running deadline. Without this, each
    // small move would restart the 500 ms delay.
    if (tab && (tab == sheets.tip_shown || tab == sheets.tip_pending)) return;
    Remove_Tab_Tip();
    // The tab just clicked gets no tooltip until the pointer leaves it.
    if (!tab || tab == sheets.tip_clicked) return;
    sheets.tip_pending = tab;
    sheets.tip_due = Host_Clock_Ms() + Tip_Delay;
}

// Shows the due tooltip of the tab the pointer rests on, below the pointer.
void Show_Due_Tab_Tip(const Prop_Sheet& s) {
    // Nothing is due yet, or nothing is pending.
    if (!sheets.tip_pending || Host_Clock_Ms() < sheets.tip_due) return;
    const Sheet_Element::Member* m = Tab_With_Tip_At(s, M_XPOS, M_YPOS);
    // The pointer left the tab without a move being seen here, so the pending tooltip is dropped.
    if (!m || m->handle != sheets.tip_pending) return Remove_Tab_Tip();
    std::vector<std::string> lines;
    // Splits the text at newlines: "a\nb" gives "a" and "b", and a trailing newline gives an empty
    // last line.
    for (std::size_t at = 0, end = 0; end != std::string::npos; at = end + 1) {
        end = m->comment.find('\n', at);
        lines.push_back(m->comment.substr(at, end == std::string::npos ? end : end - at));
    }
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, Text_Width(line, Tip_Font));
    // Two lines with the widest 80 px give a box of 90 × 31 (2 * 13 + 5).
    const int w = width + 10, h = static_cast<int>(lines.size()) * Tip_Line + 5;
    // The box goes 20 px below the pointer, pushed left or up to keep the margin, but never past
    // 0. On a 640 px wide screen, pointer x 600 and w 90 give x1 = min(600, 541) = 541.
    const int x1 = std::max(0, std::min(M_XPOS, NPIXEL_X - Tip_Margin - w)), y1 = std::max(0, std::min(M_YPOS + 20, NPIXEL_Y - Tip_Margin - h));
    const Screen_Rect box{x1, y1, x1 + w - 1, y1 + h - 1};
    // Saved before drawing, so that Remove_Tab_Tip can put back exactly what the box covers.
    sheets.tip_under = Save_Pixels(box);
    sheets.tip_shown = m->handle;
    sheets.tip_pending = 0;
    const Widget_Drawing plain;
    Fill_Rect(box, Field_Colour);
    Frame_Rect(box, Text_Colour);
    for (std::size_t k = 0; k < lines.size(); ++k) Draw_Text(x1 + 5, y1 + 12 + Tip_Line * static_cast<int>(k), lines[k], Tip_Font, Text_Colour);
}

// The code of Enter or Esc: the one set for the window, else that of the sheet's OK or break symbol.
bool Window_Code(const Prop_Sheet& s, bool ok, int& code) {
    // A code set for the window wins over any symbol button on the sheet.
    if (ok ? s.has_ok : s.has_break) {
        code = ok ? s.ok_code : s.break_code;
        return true;
    }
    // Otherwise the first active button that shows the OK or break symbol gives its code.
    for (const Sheet_Element& e : s.elements)
        if (e.kind == Sheet_Element::Button && e.activity > 0 && e.raster == (ok ? SYMBOLIC_OK_RASTER : SYMBOLIC_BREAK_RASTER)) {
            code = e.code;
            return true;
        }
    return false;
}

// Help of the sheet's help button: shows the topic; true with its code when that is not 0.
bool Show_Help(const Sheet_Element& e, int& code) {
    Helpview(e.help_key.c_str());
    code = e.code;
    return e.code != 0;
}

// Esc (27), Enter (13) and F1 (315) are the only keys a sheet answers itself. F1 uses only the
// first active help button and ends the wait only when that button's code is not 0.
bool Sheet_Key(const Prop_Sheet& s, int key, int& code) {
    if (key == 27) return Window_Code(s, false, code);
    if (key == 13) return Window_Code(s, true, code);
    if (key == 315)
        for (const Sheet_Element& e : s.elements)
            if (e.kind == Sheet_Element::Help && e.activity > 0) return Show_Help(e, code);
    return false;
}

// Whether the sheet takes the key itself: Esc and Enter with their codes, F1 with a help button.
bool Own_Key(const Prop_Sheet& s, int key) {
    int code = 0;
    if (key == 27 || key == 13) return Window_Code(s, key == 13, code);
    if (key == 315)
        return std::any_of(s.elements.begin(), s.elements.end(),
                           [](const Sheet_Element& e) { return e.kind == Sheet_Element::Help && e.activity > 0; });
    return false;
}

// The first pending key: the sheet's own is taken and acted on; any other ends the wait with the
// sheet's key code and stays pending when one is set, else it is taken and dropped. True when the
// wait ends, with its code. Enter or Esc that answers the sheet ends the run of keys typed before.
bool Take_Key(const Prop_Sheet& s, int& code) {
    // hitkey only looks at the pending key. With a key return set, a foreign key stays pending for
    // the caller, and the wait ends with the sheet's key code.
    if (s.key_return && !Own_Key(s, hitkey())) {
        code = s.key_return_code;
        return true;
    }
    const int key = getkey();
    const bool answered = Sheet_Key(s, key, code);
    // Only an Enter or Esc that gives a code ends the typing run.
    if (answered && (key == 13 || key == 27)) Host_End_Typing_Run();
    return answered;
}

// A call with the current displacement changes nothing.
void Move_Sheet(Prop_Sheet& s, int dx, int dy) {
    if (dx == s.dx && dy == s.dy) return;
    const Screen_Rect old = On_Screen(s, s.rect);
    // The order matters. The sheet's face is snapped, the old screen under it goes back, and then
    // the screen at the new place is saved. Saving first would capture the sheet itself where old
    // and new places overlap, and undefining it later would leave a copy behind.
    std::vector<unsigned char> face = Save_Pixels(old);
    pxStRc(s.under.data());
    const int shift_x = dx - s.dx, shift_y = dy - s.dy;
    s.dx = dx;
    s.dy = dy;
    const Screen_Rect now = On_Screen(s, s.rect);
    s.under = Save_Pixels(now);
    Shift_Block(face, shift_x, shift_y);
    pxStRc(face.data());
    // Writes to the pointers handed to Prop_Sheet_Displacement, so the caller's variables follow
    // every move.
    if (s.out_dx) *s.out_dx = dx;
    if (s.out_dy) *s.out_dy = dy;
    if (Host_Tracing())
        Host_Trace_Line("sheet " + std::to_string(s.depth) + " moved " + std::to_string(dx) + "," + std::to_string(dy));
}

// Follows the pointer from a press on the title bar until the button is released; the sheet stays
// in the screen base.
void Drag_Sheet(Prop_Sheet& s) {
    // The displacement follows the pointer's travel since the press, starting from the
    // displacement the sheet had then.
    const int px = M_XPOS, py = M_YPOS, dx0 = s.dx, dy0 = s.dy;
    const Screen_Rect base = Base();
    // Ends on release, or when Host_Wait returns 0.
    while (M_LEFT && Host_Wait(Pointer_Events, 0, nullptr) != 0) {
        // Limits that keep the rectangle in the base. For base x 0..639 and rect x 100..399, dx
        // may run from -100 to 240.
        const int lo_x = base.x1 - s.rect.x1, hi_x = base.x2 - s.rect.x2;
        const int lo_y = base.y1 - s.rect.y1, hi_y = base.y2 - s.rect.y2;
        // When the sheet is larger than the base in a direction, it keeps its current displacement
        // in that direction.
        const int dx = lo_x <= hi_x ? std::clamp(dx0 + M_XPOS - px, lo_x, hi_x) : s.dx;
        const int dy = lo_y <= hi_y ? std::clamp(dy0 + M_YPOS - py, lo_y, hi_y) : s.dy;
        Move_Sheet(s, dx, dy);
    }
}

// A pressed button: shown pressed while the pointer stays on it; true when released over it.
bool Press_Button(const Prop_Sheet& s, const Sheet_Element& e) {
    const Screen_Rect r = On_Screen(s, e.rect);
    bool inside = true;
    // Redrawn only when the pointer crosses the button's edge, not on each move.
    Draw_Button(s, e, true);
    while (M_LEFT && Host_Wait(Pointer_Events, 0, nullptr) != 0) {
        const bool now = Contains(r, M_XPOS, M_YPOS);
        if (now != inside) Draw_Button(s, e, now);
        inside = now;
    }
    // Only the pointer's position at release decides whether the button fires.
    inside = Contains(r, M_XPOS, M_YPOS);
    Draw_Button(s, e, false);
    return inside;
}

// A button lying over an escape area takes the pointer there: the area reports neither a press nor
// a move over the button.
bool Button_At(const Prop_Sheet& s, int x, int y) {
    for (const Sheet_Element& e : s.elements)
        if ((e.kind == Sheet_Element::Button || e.kind == Sheet_Element::Help) && e.activity > 0 &&
            Contains(On_Screen(s, e.rect), x, y))
            return true;
    return false;
}

// With `moved` set, only areas switched to move events answer. The first matching area in element
// order gives its code.
bool Escape_Area_At(const Prop_Sheet& s, int x, int y, bool moved, int& code) {
    if (Button_At(s, x, y)) return false;
    for (const Sheet_Element& e : s.elements)
        if (e.kind == Sheet_Element::Escape_Area && e.activity > 0 && (!moved || e.move_events) &&
            Contains(On_Screen(s, e.rect), x, y)) {
            code = e.code;
            return true;
        }
    return false;
}

bool Press(Prop_Sheet& s, int button, int& code) {
    const int x = M_XPOS, y = M_YPOS;
    // A press outside the sheet ends the wait only when Set_ClickOutsideEvent_to_PS was called.
    // Otherwise it is dropped.
    if (!Contains(On_Screen(s, s.rect), x, y)) {
        code = s.click_outside_code;
        return s.click_outside;
    }
    // Only button 0 reaches the title bar and the elements. Other buttons reach only escape areas.
    if (button == 0) {
        // The close box answers like Esc. Without a break code the sheet goes on waiting.
        if (s.close_box && Contains(Close_Box(s), x, y)) return Window_Code(s, false, code);
        if (s.title_bar && Contains(Title_Bar(s), x, y)) {
            Drag_Sheet(s);
            return false;
        }
        // Elements are tried in the order they were added, and the first one that takes the press
        // decides.
        for (Sheet_Element& e : s.elements) {
            if ((e.kind == Sheet_Element::Button || e.kind == Sheet_Element::Help) && e.activity > 0 &&
                Contains(On_Screen(s, e.rect), x, y)) {
                if (!Press_Button(s, e)) return false;
                if (e.kind == Sheet_Element::Help) return Show_Help(e, code);
                code = e.code;
                return true;
            }
            if (e.kind == Sheet_Element::Float_Field && e.activity > 0 && Press_Float_Field(s, e, x, y, code))
                return code != 0;
            if (e.kind == Sheet_Element::Register)
                for (std::size_t k = 0; k < e.members.size(); ++k)
                    if (e.members[k].activity > 0 && Contains(On_Screen(s, Tab(e, e.members[k])), x, y)) {
                        // Members count from 1, matching `selected`.
                        e.selected = static_cast<int>(k) + 1;
                        Draw_Register(s, e);
                        code = e.members[k].code;
                        // The clicked tab shows no tooltip until the pointer leaves it.
                        sheets.tip_clicked = e.members[k].handle;
                        return true;
                    }
            // Press_Alternative is tried without an activity check here.
            if (e.kind == Sheet_Element::Alternative && Press_Alternative(s, e, x, y, code)) return code != 0;
            if (e.kind == Sheet_Element::Slider && e.activity > 0 && !e.hidden) {
                // The strip is taken from the scroll area the slider belongs to.
                const Sheet_Element* area = Find_Element(e.area);
                if (area && Contains(On_Screen(s, Slider_Strip(*area, e.vertical)), x, y)) {
                    Press_Slider(s, e.handle, x, y);
                    return false;
                }
            }
        }
    }
    // A press that no element took falls to the escape areas, and buttons lying over them still
    // shield them.
    return Escape_Area_At(s, x, y, false, code);
}

void Call_Periodic_Callback() {
    const Sheet_Periodic_Callback callback = Host_Periodic_Callback();
    // Never entered again while it runs, so a callback that opens and edits a sheet is not called
    // from that inner wait.
    if (!callback || sheets.in_callback) return;
    sheets.in_callback = true;
    callback();
    sheets.in_callback = false;
}

bool Call_Always_Active() { return sheets.call_always && sheets.call_always_on; }

void Call_Always() {
    // Runs only when defined and switched on, and never inside itself.
    if (!Call_Always_Active() || sheets.in_call_always) return;
    sheets.in_call_always = true;
    sheets.call_always();
    sheets.in_call_always = false;
}

}  // namespace

void Define_Call_Allways_Function(Call_Allways_Function function) { sheets.call_always = function; }

// Discards the sheets without putting the screen under them back.
void Reset_Host_Sheet_State() { sheets = Sheets{}; }

void Activate_Call_Allways_Function(int on) { sheets.call_always_on = on != 0; }

void Redraw_Sheet_Button(const Prop_Sheet& sheet, const Sheet_Element& button) { Draw_Button(sheet, button, false); }

// References into the deque stay valid while other sheets are pushed or popped, but not once this
// sheet is popped.
Prop_Sheet* Top_Sheet() { return sheets.stack.empty() ? nullptr : &sheets.stack.back(); }

// Searches every sheet from the bottom up. Register tab handles are not found here, only elements.
Sheet_Element* Find_Element(int handle, Prop_Sheet** sheet) {
    for (Prop_Sheet& s : sheets.stack)
        for (Sheet_Element& e : s.elements)
            if (e.handle == handle) {
                if (sheet) *sheet = &s;
                return &e;
            }
    return nullptr;
}

int Add_Element(Sheet_Element element) {
    Prop_Sheet* s = Top_Sheet();
    if (!s) return -1;
    // The handle is assigned here, so any handle in the element passed in is overwritten.
    element.handle = sheets.next_handle++;
    s->elements.push_back(std::move(element));
    // Before activation an element is only stored, and Activate_Prop_Sheet draws it with the rest.
    if (s->activated) Draw_Element(*s, s->elements.back());
    return s->elements.back().handle;
}

// Adds the sheet's displacement; a new sheet has none.
Screen_Rect On_Screen(const Prop_Sheet& sheet, const Screen_Rect& r) {
    return {r.x1 + sheet.dx, r.y1 + sheet.dy, r.x2 + sheet.dx, r.y2 + sheet.dy};
}

// Both edges are inside.
bool Contains(const Screen_Rect& r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }

bool Top_Sheet_Float_Auto() { return Top_Sheet() && Top_Sheet()->float_auto; }

// Drops sheets without restoring the screen, and keeps the handle counter, the call-always
// function and the tooltip state.
void Init_Prop_Sheets() {
    sheets.stack.clear();
    sheets.no_frame_next = false;
    sheets.has_base = false;
}

void Exit_Prop_Sheets() {
    while (!sheets.stack.empty()) Undefine_Prop_Sheet();
}

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2) {
    sheets.base = Held_Rect(x1, y1, x2, y2);
    sheets.has_base = true;
}

// Moves the rectangle into the base without resizing, or shrinks it to the base when it is larger.
// With base x 0..639, x 600..799 becomes 440..639. Reversed corners are swapped first. A null
// pointer leaves all four values unchanged.
void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2) {
    if (!x1 || !y1 || !x2 || !y2) return;
    const Screen_Rect base = Base();
    const auto keep = [](int& lo, int& hi, int b1, int b2) {
        if (lo > hi) std::swap(lo, hi);
        const long long size = static_cast<long long>(hi) - lo;
        if (size > static_cast<long long>(b2) - b1) {
            lo = b1;
            hi = b2;
        } else if (lo < b1) {
            hi = static_cast<int>(b1 + size);
            lo = b1;
        } else if (hi > b2) {
            lo = static_cast<int>(b2 - size);
            hi = b2;
        }
    };
    keep(*x1, *x2, base.x1, base.x2);
    keep(*y1, *y2, base.y1, base.y2);
}

// The last argument is ignored. The returned depth counts sheets from 1 at the bottom.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int title_bar, int close_box, const char* title, int title_font,
                      int) {
    Prop_Sheet s;
    s.depth = static_cast<int>(sheets.stack.size()) + 1;
    s.rect = Held_Rect(x1, y1, x2, y2);
    s.framed = !sheets.no_frame_next;
    sheets.no_frame_next = false;
    // A title bar needs a frame, title_bar exactly 1, and y2 - y1 above 2 * 3 + 22 = 28. So a
    // sheet from y 0 to 28 gets none, and one from 0 to 29 gets one.
    s.title_bar = s.framed && title_bar == 1 && s.rect.y2 - s.rect.y1 > 2 * Frame_Width + Title_Height;
    s.close_box = s.title_bar && close_box == 1;
    s.title = title ? title : "";
    s.title_font = title_font;
    // Saved at the defined rectangle, because a new sheet has no displacement yet.
    s.under = Save_Pixels(s.rect);
    sheets.stack.push_back(std::move(s));
    const Prop_Sheet& top = sheets.stack.back();
    if (Host_Tracing())
        Host_Trace_Line("sheet define " + std::to_string(top.depth) + " " + std::to_string(top.rect.x1) + "," +
                        std::to_string(top.rect.y1) + "," + std::to_string(top.rect.x2) + "," +
                        std::to_string(top.rect.y2) + " " + Trace_Text(top.title));
    // Only the face is drawn now. Elements wait for Activate_Prop_Sheet.
    Draw_Sheet_Face(top);
    return top.depth;
}

void Set_NoFrameFlag_to_Next_PropSheet() { sheets.no_frame_next = true; }

void Undefine_Prop_Sheet() {
    Prop_Sheet* s = Top_Sheet();
    if (!s) return;
    // Move_Sheet saves the screen again at each new place, so this puts back the right pixels
    // wherever the sheet lies.
    pxStRc(s->under.data());
    if (Host_Tracing()) Host_Trace_Line("sheet undefine " + std::to_string(s->depth));
    sheets.stack.pop_back();
}

void Activate_Prop_Sheet() {
    Prop_Sheet* s = Top_Sheet();
    if (!s) return;
    s->activated = true;
    // Drawn in the order added, so later elements lie over earlier ones.
    for (std::size_t k = 0; k < s->elements.size(); ++k) Draw_Element(*s, s->elements[k]);
}

int Edit_Prop_Sheet() {
    Prop_Sheet* s = Top_Sheet();
    if (!s) return 0;
    int code = 0;
    // Keys already pending are handled before any wait. A key left pending by a key return ends
    // the loop through its code.
    while (hitkey() >= 0)
        if (Take_Key(*s, code)) return Returned(*s, code);
    // A wheel turn already recorded is handled before waiting, and used up when an area scrolled.
    if (M_SCROLL != 0 && Wheel_Over_Areas(*s, M_XPOS, M_YPOS, M_SCROLL)) M_SCROLL = 0;
    // A tab's tooltip lasts only while the sheet waits.
    struct Tip_Guard {
        ~Tip_Guard() { Remove_Tab_Tip(); }
    } tip_guard;
    // A move that another wait took (a page's hover) may have brought the pointer onto a tab.
    if (M_XPOS != sheets.tip_seen_x || M_YPOS != sheets.tip_seen_y) Follow_Pointer_For_Tips(*s, M_XPOS, M_YPOS);
    // The periodic callback is due every 100 ms of waiting, the call-always function every 50 ms and
    // after every event; the wait wakes at the nearer of the two, and when a tab's tooltip is due.
    long long periodic_due = Host_Clock_Ms() + Callback_Period;
    for (;;) {
        Host_Event e;
        const bool periodic = Host_Periodic_Callback() != nullptr;
        int wake = 0;
        // Stays 0 when nothing needs a timed wake.
        if (Call_Always_Active()) wake = Call_Always_Period;
        const auto wake_at = [&](long long due) {
            // At least 1 ms, so an overdue deadline still gives a short positive wait.
            const int to_due = static_cast<int>(std::max(1LL, due - Host_Clock_Ms()));
            wake = wake > 0 ? std::min(wake, to_due) : to_due;
        };
        if (periodic) wake_at(periodic_due);
        if (sheets.tip_pending) wake_at(sheets.tip_due);
        const int r = Host_Wait(Sheet_Events, wake, &e);
        // A callback run inside the wait may have removed sheets.
        s = Top_Sheet();
        if (!s) return 0;
        // The wait ended without an event, and the sheet answers as if Esc had been pressed: the
        // break code, else 0.
        if (r == 0) return Returned(*s, Window_Code(*s, false, code) ? code : 0);
        if (r == Periodic_Bit) {
            // A timer wake may come for the call-always function or a tooltip, so the periodic
            // callback runs only when its own deadline has passed.
            if (periodic && Host_Clock_Ms() >= periodic_due) {
                periodic_due = Host_Clock_Ms() + Callback_Period;
                // The tooltip goes first. Putting its saved pixels back after the callback had
                // drawn would overwrite the callback's drawing.
                Remove_Tab_Tip();
                Call_Periodic_Callback();
            }
            Call_Always();
            // A tooltip shows only when the same sheet is still on top after the callbacks.
            if (Top_Sheet() == s) Show_Due_Tab_Tip(*s);
            continue;
        }
        if (e.kind == Host_Event::Move) Follow_Pointer_For_Tips(*s, M_XPOS, M_YPOS);
        else Remove_Tab_Tip();
        bool ended = false;
        switch (e.kind) {
            case Host_Event::Key: ended = Take_Key(*s, code); break;
            case Host_Event::Wheel:
                if (Wheel_Over_Areas(*s, M_XPOS, M_YPOS, M_SCROLL)) M_SCROLL = 0;
                break;
            case Host_Event::Move: ended = Escape_Area_At(*s, M_XPOS, M_YPOS, true, code); break;
            case Host_Event::Press: ended = Press(*s, e.button, code); break;
            default: break;
        }
        // Each event restarts the 100 ms, so the periodic callback runs only after a pause in
        // events.
        periodic_due = Host_Clock_Ms() + Callback_Period;
        Call_Always();
        s = Top_Sheet();
        if (!s) return 0;
        if (ended) return Returned(*s, code);
    }
}

// Reports the current displacement and registers the pointers, so that later moves of the top
// sheet write into them.
void Prop_Sheet_Displacement(int* dx, int* dy) {
    Prop_Sheet* s = Top_Sheet();
    if (dx) *dx = s ? s->dx : 0;
    if (dy) *dy = s ? s->dy : 0;
    if (!s) return;
    s->out_dx = dx;
    s->out_dy = dy;
}

// Only reads. Later moves do not write to these pointers.
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
    const Prop_Sheet* s = Top_Sheet();
    if (dx) *dx = s ? s->dx : 0;
    if (dy) *dy = s ? s->dy : 0;
}

int Add_Single_Button_to_PS(int x, int y, int active, int code, const char* text, int raster, const char* comment) {
    Sheet_Element e;
    e.kind = Sheet_Element::Button;
    e.code = code;
    e.activity = active;
    e.raster = raster;
    e.text = text ? text : "";
    e.comment = comment ? comment : "";
    // Any raster other than 0 gives a 30 px symbol button, whatever the text.
    const long long width = raster ? Symbol_Width : std::max<long long>(Text_Button_Least, 8LL * static_cast<long long>(e.text.size()) + 16);
    // The corner is held before the width is added, and the sum is held again, so that the far
    // edge cannot overflow.
    e.rect = Held_Rect(x, y, Held(x) + width - 1, Held(y) + Button_Height - 1);
    return Add_Element(std::move(e));
}

int Add_Single_Button_to_PS(int x, int y, int active, int code, const char* text, const Button_Size* size,
                            const char* comment) {
    // Without a size it becomes a plain text button with raster 0.
    if (!size) return Add_Single_Button_to_PS(x, y, active, code, text, 0, comment);
    Sheet_Element e;
    e.kind = Sheet_Element::Button;
    e.code = code;
    e.activity = active;
    e.text = text ? text : "";
    e.comment = comment ? comment : "";
    // Each size is kept between 1 and a million pixels, so the rectangle is never empty or
    // inverted.
    e.rect = Held_Rect(x, y, Held(x) + std::clamp(size->width, 1, 1000000) - 1LL,
                       Held(y) + std::clamp(size->height, 1, 1000000) - 1LL);
    return Add_Element(std::move(e));
}

void Set_ClickOutsideEvent_to_PS(int code) {
    if (Prop_Sheet* s = Top_Sheet()) {
        s->click_outside = true;
        s->click_outside_code = code;
    }
}

int Add_Help_to_PS(int x, int y, int active, int code, const char* text, const char* help_key) {
    Sheet_Element e;
    e.kind = Sheet_Element::Help;
    e.code = code;
    e.activity = active;
    e.text = text ? text : "";
    e.help_key = help_key ? help_key : "";
    // A help button has the size of a symbol button, 30 × 22.
    e.rect = Held_Rect(x, y, Held(x) + Symbol_Width - 1, Held(y) + Button_Height - 1);
    return Add_Element(std::move(e));
}

void Set_Windows_OK_Button(int code) {
    if (Prop_Sheet* s = Top_Sheet()) {
        s->has_ok = true;
        s->ok_code = code;
    }
}

void Set_Windows_Break_Button(int code) {
    if (Prop_Sheet* s = Top_Sheet()) {
        s->has_break = true;
        s->break_code = code;
    }
}

// Puts the pointer at the button's centre plus the offset. Unknown handles and other kinds of
// elements are ignored.
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy) {
    Prop_Sheet* s = nullptr;
    const Sheet_Element* e = Find_Element(button, &s);
    if (!e || (e->kind != Sheet_Element::Button && e->kind != Sheet_Element::Help)) return;
    const Screen_Rect r = On_Screen(*s, e->rect);
    msStCu((r.x1 + r.x2) / 2 + Held(dx), (r.y1 + r.y2) / 2 + Held(dy));
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode() {
    if (Prop_Sheet* s = Top_Sheet()) s->float_auto = true;
}

void Set_Prop_Sheet_Key_Return(int code) {
    if (Prop_Sheet* s = Top_Sheet()) {
        s->key_return = true;
        s->key_return_code = code;
    }
}

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_height) {
    Sheet_Element e;
    e.kind = Sheet_Element::Register;
    e.rect = Held_Rect(x1, y1, x2, y2);
    // At least one row, so Tab never gives an empty rectangle.
    e.tab_height = std::clamp(tab_height, 1, 1000000);
    return Add_Element(std::move(e));
}

int Add_Member_to_Register(int reg, int x1, int x2, int active, int code) {
    Prop_Sheet* s = nullptr;
    Sheet_Element* e = Find_Element(reg, &s);
    if (!e || e->kind != Sheet_Element::Register) return -1;
    // The tab takes a handle from the shared counter, so Change_Activity_PS can reach it.
    const int handle = sheets.next_handle++;
    // The x order is normalised, and the tooltip starts empty.
    e->members.push_back({Held(std::min(x1, x2)), Held(std::max(x1, x2)), code, handle, active, {}});
    if (s->activated) Draw_Register(*s, *e);
    return handle;
}

void Set_Comment_to_Register_Member(int member, const char* comment) {
    for (Prop_Sheet& s : sheets.stack)
        for (Sheet_Element& e : s.elements)
            if (e.kind == Sheet_Element::Register)
                for (Sheet_Element::Member& m : e.members)
                    if (m.handle == member) {
                        // An unknown handle is ignored.
                        m.comment = comment ? comment : "";
                        if (Host_Tracing()) Host_Trace_Line("tooltip " + std::to_string(member) + " " + Trace_Text(m.comment));
                        return;
                    }
}

void Set_Selected_Register_Member(int reg, int member) {
    Prop_Sheet* s = nullptr;
    Sheet_Element* e = Find_Element(reg, &s);
    if (!e || e->kind != Sheet_Element::Register) return;
    for (std::size_t k = 0; k < e->members.size(); ++k)
        if (e->members[k].handle == member) {
            // Stored from 1. An unknown member leaves the selection as it was.
            e->selected = static_cast<int>(k) + 1;
            if (s->activated) Draw_Register(*s, *e);
            return;
        }
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int active, int code) {
    Sheet_Element e;
    e.kind = Sheet_Element::Escape_Area;
    e.rect = Held_Rect(x1, y1, x2, y2);
    e.activity = active;
    e.code = code;
    return Add_Element(std::move(e));
}

// Only escape areas take the switch; any other handle is ignored.
void Set_Escape_Area_to_MouseMoveEvent(int area, int on) {
    Sheet_Element* e = Find_Element(area);
    if (e && e->kind == Sheet_Element::Escape_Area) e->move_events = on != 0;
}

namespace {

// A register tab by its handle, with its register and sheet; null for none.
Sheet_Element::Member* Find_Member(int handle, Sheet_Element** reg, Prop_Sheet** sheet) {
    for (Prop_Sheet& s : sheets.stack)
        for (Sheet_Element& e : s.elements)
            if (e.kind == Sheet_Element::Register)
                for (Sheet_Element::Member& m : e.members)
                    if (m.handle == handle) {
                        *reg = &e;
                        *sheet = &s;
                        return &m;
                    }
    return nullptr;
}

// A tab that becomes active loses its greyed look: its inside is cleared to the face colour (the
// caller writes its label again).
void Change_Member_Activity(int handle, int activity) {
    Sheet_Element* reg = nullptr;
    Prop_Sheet* s = nullptr;
    Sheet_Element::Member* m = Find_Member(handle, &reg, &s);
    if (!m) return;
    // The face is cleared only when an inactive tab becomes active. Going inactive is handled by
    // Draw_Register's dots.
    const bool cleared = m->activity <= 0 && activity > 0;
    m->activity = activity;
    if (!s->activated) return;
    if (cleared) {
        const Widget_Drawing plain;
        const Screen_Rect t = On_Screen(*s, Tab(*reg, *m));
        // Covers the dots inside the edges. Draw_Register then dots the tabs that are still
        // inactive.
        Fill_Rect({t.x1 + 1, t.y1 + 1, t.x2 - 1, t.y2 - 1}, Face_Colour);
    }
    Draw_Register(*s, *reg);
}

}  // namespace

// Element handles are looked up first and tab handles second. This works because both draw from
// one counter.
void Change_Activity_PS(int handle, int activity) {
    Prop_Sheet* s = nullptr;
    Sheet_Element* e = Find_Element(handle, &s);
    if (!e) {
        Change_Member_Activity(handle, activity);
        return;
    }
    e->activity = activity;
    // A scroll area is painted when it becomes active, even before the sheet is activated. When it
    // is switched off, nothing is drawn.
    if (e->kind == Sheet_Element::Scroll_Area) {
        if (activity > 0) Paint_Scroll_Area(*s, *e);
    } else if (s->activated) {
        Draw_Element(*s, *e);
    }
}

// Style 0 or below draws nothing. Styles 1 and 2 give a 1 px edge and higher styles 2 px. Styles 1
// and 3 give Frame_3D true, the value Draw_Button passes for an unpressed button. The coordinates
// are screen coordinates; no sheet's displacement is added.
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int fill) {
    if (style <= 0) return;
    const Widget_Drawing plain(true);
    const Screen_Rect r = Normalised(x1, y1, x2, y2);
    const int thickness = style <= 2 ? 1 : 2;
    // The fill stays inside the frame's thickness.
    if (fill) Fill_Rect({r.x1 + thickness, r.y1 + thickness, r.x2 - thickness, r.y2 - thickness}, Face_Colour);
    Frame_3D(r, style == 1 || style == 3, thickness);
}
