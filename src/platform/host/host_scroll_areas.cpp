// Scrollable areas of the property sheets and their sliders.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/host/host_drawing.h"
#include "platform/host/host_events.h"
#include "platform/host/host_input.h"
#include "platform/host/host_sheet_state.h"
#include "platform/host/host_sheets.h"
#include "platform/host/screen_surface.h"

namespace {

// Host_Wait results equal to exactly this value make Repeat_While_Held take one more step; any
// other nonzero result only loops back to re-check the button.
constexpr int Periodic_Bit = 0x40000000;
// Event mask handed to Host_Wait by both held-button loops, in Repeat_While_Held and in the thumb
// drag.
constexpr int Pointer_Events = 0x1 | 0x4 | 0x20;
constexpr int Strip = 17;            // the slider's strip and the arrow boxes, pixels
// Floor on the thumb's length in pixels; a track shorter than this gets a thumb as long as the
// whole track.
constexpr int Least_Thumb = 10;
constexpr int Repeat_Period = 100;   // ms between the steps of a held arrow or track
constexpr int Track_Colour = 0xECE9D8;

// Visible size and scroll range of an area along one axis.
int Visible(const Sheet_Element& a, bool vertical) { return vertical ? a.rect.y2 - a.rect.y1 : a.rect.x2 - a.rect.x1; }

// Content that lies beyond the visible part, never negative; for example, content 1000 and visible
// 200 give 800. Content that fits gives 0, which pins the origin at 0.
int Range(const Sheet_Element& a, bool vertical) {
    return std::max(0, (vertical ? a.content_height : a.content_width) - Visible(a, vertical));
}

// Callers store a raw origin and then call this. Range is never negative, so std::clamp always
// gets lo <= hi.
void Clamp_Origin(Sheet_Element& a) {
    a.origin_x = std::clamp(a.origin_x, 0, Range(a, false));
    a.origin_y = std::clamp(a.origin_y, 0, Range(a, true));
}

// Null for unknown handles and for elements of any other kind, so callers may pass any handle
// unchecked.
Sheet_Element* Area(int handle, Prop_Sheet** sheet = nullptr) {
    Sheet_Element* e = Find_Element(handle, sheet);
    return e && e->kind == Sheet_Element::Scroll_Area ? e : nullptr;
}

Sheet_Element* Slider(int handle) {
    Sheet_Element* e = Find_Element(handle);
    return e && e->kind == Sheet_Element::Slider ? e : nullptr;
}

// The track of a slider (between its arrow boxes) along its axis, in screen pixels, and its thumb.
struct Slider_Parts {
    Screen_Rect strip, before_box, after_box;
    int track1, track2;   // along the axis
    int thumb1, thumb2;   // along the axis; thumb1 > thumb2 without a thumb
};

// Example for a vertical strip from y 0 to 216: the boxes span 0..16 and 200..216 and the track
// 17..199 (length 183). With content 1000 and visible 200, the thumb is 183*200/1000 = 36 pixels.
// Origin 400 of range 800 then gives thumb1 = 17 + 147*400/800 = 90 and thumb2 = 125.
Slider_Parts Parts(const Prop_Sheet& s, const Sheet_Element& area, const Sheet_Element& slider) {
    Slider_Parts p{};
    p.strip = On_Screen(s, Slider_Strip(area, slider.vertical));
    const Screen_Rect& r = p.strip;
    if (slider.vertical) {
        p.before_box = {r.x1, r.y1, r.x2, r.y1 + Strip - 1};
        p.after_box = {r.x1, r.y2 - Strip + 1, r.x2, r.y2};
        p.track1 = r.y1 + Strip;
        p.track2 = r.y2 - Strip;
    } else {
        p.before_box = {r.x1, r.y1, r.x1 + Strip - 1, r.y2};
        p.after_box = {r.x2 - Strip + 1, r.y1, r.x2, r.y2};
        p.track1 = r.x1 + Strip;
        p.track2 = r.x2 - Strip;
    }
    const int length = p.track2 - p.track1 + 1;
    const int content = slider.vertical ? area.content_height : area.content_width;
    const int visible = Visible(area, slider.vertical);
    const int range = Range(area, slider.vertical);
    // Set so that thumb1 > thumb2, which Draw_Slider and Press_Slider read as "no thumb".
    p.thumb1 = 1;
    p.thumb2 = 0;
    if (slider.activity <= 0 || range <= 0 || length <= 0 || content <= 0) return p;
    // The products are taken in long long so that they cannot overflow. The lower bound is
    // min(Least_Thumb, length) so that it never exceeds the upper bound on short tracks.
    const int thumb = std::clamp(static_cast<int>(static_cast<long long>(length) * visible / content), std::min(Least_Thumb, length), length);
    const int origin = slider.vertical ? area.origin_y : area.origin_x;
    // The thumb start moves linearly over the track less the thumb, so origin == range puts thumb2
    // exactly on track2.
    p.thumb1 = p.track1 + static_cast<int>(static_cast<long long>(length - thumb) * origin / range);
    p.thumb2 = p.thumb1 + thumb - 1;
    return p;
}

// `on` only picks the ink; `vertical` and `before` pick the row pattern and its offset inside the
// box.
void Arrow_Box(const Screen_Rect& r, bool vertical, bool before, bool on) {
    Fill_Rect(r, Face_Colour);
    Frame_3D(r, true, 2);
    const int ink = on ? Text_Colour : Grey_Text_Colour;
    if (vertical && before) Draw_Rows(r.x1 + 5, r.y1 + 6, {0x1000, 0x3800, 0x7C00, 0xFE00}, ink);
    else if (vertical) Draw_Rows(r.x1 + 5, r.y1 + 7, {0xFE00, 0x7C00, 0x3800, 0x1000}, ink);
    else if (before) Draw_Rows(r.x1 + 6, r.y1 + 5, {0x1000, 0x3000, 0x7000, 0xF000, 0x7000, 0x3000, 0x1000}, ink);
    else Draw_Rows(r.x1 + 7, r.y1 + 5, {0x8000, 0xC000, 0xE000, 0xF000, 0xE000, 0xC000, 0x8000}, ink);
}

// Scrolls the area to the origin (held in its range); paints it when the origin changed.
void Scroll_To(int handle, int origin_x, int origin_y) {
    Prop_Sheet* s = nullptr;
    Sheet_Element* a = Area(handle, &s);
    if (!a) return;
    // The old origin is kept so that a step clamped to no change, such as an up arrow at origin 0,
    // repaints nothing.
    const int ox = a->origin_x, oy = a->origin_y;
    a->origin_x = origin_x;
    a->origin_y = origin_y;
    Clamp_Origin(*a);
    if ((a->origin_x != ox || a->origin_y != oy) && a->activity > 0) Paint_Scroll_Area(*s, *a);
}

// Adds the step to one axis only. Scroll_To clamps the result, so over-long steps just stop at the
// range's ends.
void Scroll_By(int handle, bool vertical, int step) {
    const Sheet_Element* a = Area(handle);
    if (!a) return;
    Scroll_To(handle, a->origin_x + (vertical ? 0 : step), a->origin_y + (vertical ? step : 0));
}

// Repeats a step every 100 ms of the clock while the button stays down.
void Repeat_While_Held(int handle, bool vertical, int step) {
    // The first step happens at once on the press; later steps wait for the button to stay down.
    Scroll_By(handle, vertical, step);
    while (M_LEFT) {
        const int r = Host_Wait(Pointer_Events, Repeat_Period, nullptr);
        // A zero result ends the hold even while the button is still down.
        if (r == 0) break;
        if (r == Periodic_Bit) Scroll_By(handle, vertical, step);
    }
}

}  // namespace

// The strip lies Strip pixels outside the area's rect, to its right when vertical and below it
// otherwise. It is in the area's coordinates, and Parts maps it with On_Screen.
Screen_Rect Slider_Strip(const Sheet_Element& area, bool vertical) {
    const Screen_Rect& r = area.rect;
    return vertical ? Screen_Rect{r.x2 + 1, r.y1, r.x2 + Strip, r.y2} : Screen_Rect{r.x1, r.y2 + 1, r.x2, r.y2 + Strip};
}

// Sliders that are hidden or whose area is gone draw nothing. The arrows are greyed while the
// slider is inactive or there is nothing to scroll.
void Draw_Slider(const Prop_Sheet& s, const Sheet_Element& slider) {
    const Sheet_Element* area = Find_Element(slider.area);
    if (!area || slider.hidden) return;
    const Slider_Parts p = Parts(s, *area, slider);
    const Widget_Drawing plain;
    Fill_Rect(p.strip, Track_Colour);
    const bool on = slider.activity > 0 && Range(*area, slider.vertical) > 0;
    Arrow_Box(p.before_box, slider.vertical, true, on);
    Arrow_Box(p.after_box, slider.vertical, false, on);
    if (p.thumb1 > p.thumb2) return;
    const Screen_Rect thumb = slider.vertical ? Screen_Rect{p.strip.x1, p.thumb1, p.strip.x2, p.thumb2}
                                              : Screen_Rect{p.thumb1, p.strip.y1, p.thumb2, p.strip.y2};
    Fill_Rect(thumb, Face_Colour);
    Frame_3D(thumb, true, 2);
}

void Paint_Scroll_Area(const Prop_Sheet& s, const Sheet_Element& area) {
    const Screen_Rect r = On_Screen(s, area.rect);
    // Every field the callback or the frame needs is copied before the callback runs, so `area` is
    // never read after it.
    const int handle = area.handle, user = area.user, ox = area.origin_x, oy = area.origin_y;
    const Scrollable_Area_Painter paint = area.paint;
    const bool clip = area.clip;
    if (area.frame) {
        const Widget_Drawing plain;
        Frame_Rect({r.x1 - 1, r.y1 - 1, r.x2 + 1, r.y2 + 1}, Shadow_Colour);
    }
    if (paint) {
        int c1 = 0, c2 = 0, c3 = 0, c4 = 0;
        // The current view's four values are saved and put back after the callback, so a clip set
        // for this area does not outlast it.
        pxQVwp(&c1, &c2, &c3, &c4);
        if (clip) pxView(r.x1, r.y1, r.x2, r.y2);
        paint(handle, ox, oy, r.x1, r.y1, r.x2, r.y2, user);
        pxView(c1, c2, c3, c4);
    }
    // The callback may have changed the sheet's elements: look the sliders up afresh.
    Prop_Sheet* owner = nullptr;
    const Sheet_Element* a = Area(handle, &owner);
    if (!a) return;
    for (const int h : {a->vslider, a->hslider})
        if (const Sheet_Element* slider = Slider(h)) Draw_Slider(*owner, *slider);
}

// Only the first active area under the pointer that has an active vertical slider takes the wheel.
// Example: speed 0.25 and visible 200 give a step of 50, and 2 notches move origin_y by -100, so
// positive notches scroll towards the top. The clamps keep the cast to int defined.
bool Wheel_Over_Areas(Prop_Sheet& s, int x, int y, int notches) {
    for (const Sheet_Element& a : s.elements) {
        if (a.kind != Sheet_Element::Scroll_Area || a.activity <= 0 || !Contains(On_Screen(s, a.rect), x, y)) continue;
        const Sheet_Element* slider = Slider(a.vslider);
        if (!slider || slider->activity <= 0) continue;
        const double step = std::max(1.0, std::round(slider->speed * Visible(a, true)));
        const double target = a.origin_y - std::clamp(static_cast<double>(notches), -1e6, 1e6) * step;
        Scroll_To(a.handle, a.origin_x, static_cast<int>(std::clamp(target, -1e9, 1e9)));
        return true;
    }
    return false;
}

void Press_Slider(Prop_Sheet& s, int slider_handle, int x, int y) {
    const Sheet_Element* slider = Slider(slider_handle);
    const Sheet_Element* area = slider ? Area(slider->area) : nullptr;
    // Sliders with nothing to scroll ignore presses entirely.
    if (!area || Range(*area, slider->vertical) <= 0) return;
    const int handle = area->handle;
    const bool vertical = slider->vertical;
    const Slider_Parts p = Parts(s, *area, *slider);
    const int at = vertical ? y : x;
    const int step = std::max(1, vertical ? area->step_y : area->step_x);
    // A page keeps one step of the old view in sight: visible 200 and step 20 give 180.
    const int page = std::max(step, Visible(*area, vertical) - step);
    if (Contains(p.before_box, x, y)) return Repeat_While_Held(handle, vertical, -step);
    if (Contains(p.after_box, x, y)) return Repeat_While_Held(handle, vertical, step);
    // With no thumb, a press between the arrow boxes does nothing.
    if (p.thumb1 > p.thumb2) return;
    if (at < p.thumb1) return Repeat_While_Held(handle, vertical, -page);
    if (at > p.thumb2) return Repeat_While_Held(handle, vertical, page);
    // The thumb follows the pointer: a pixel of track is range / (track less thumb) of content.
    const int free_track = std::max(1, (p.track2 - p.track1) - (p.thumb2 - p.thumb1));
    const int range = Range(*area, vertical);
    const int start = vertical ? area->origin_y : area->origin_x;
    // Each pass computes from the press point and the starting origin, not from the last pass, so
    // rounding never accumulates. The area is looked up again on each pass, and the drag ends if
    // it has gone.
    while (M_LEFT && Host_Wait(Pointer_Events, 0, nullptr) != 0) {
        const long long moved = static_cast<long long>((vertical ? M_YPOS : M_XPOS) - at) * range / free_track;
        const int origin = static_cast<int>(std::clamp(start + moved, -1000000000LL, 1000000000LL));
        const Sheet_Element* a = Area(handle);
        if (!a) return;
        // Only the dragged axis changes; the other keeps the area's current origin.
        Scroll_To(handle, vertical ? a->origin_x : origin, vertical ? origin : a->origin_y);
    }
}

// Steps are held to 1..1000000 so that Press_Slider's step and page stay positive. The frame is
// drawn only for exactly 1.
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int active, int frame, int step_x, int step_y,
                              Scrollable_Area_Painter paint, int user, int clip) {
    Sheet_Element e;
    e.kind = Sheet_Element::Scroll_Area;
    e.rect = Held_Rect(x1, y1, x2, y2);
    e.activity = active;
    e.frame = frame == 1;
    e.step_x = std::clamp(step_x, 1, 1000000);
    e.step_y = std::clamp(step_y, 1, 1000000);
    e.paint = paint;
    e.user = user;
    e.clip = clip != 0;
    return Add_Element(std::move(e));
}

namespace {

// Returns -1 when `area` is not a scroll area. The area is fetched afresh after Add_Element. A
// second slider on the same axis replaces the area's link to the first.
int Add_Slider(int area, bool vertical) {
    if (!Area(area)) return -1;
    Sheet_Element e;
    e.kind = Sheet_Element::Slider;
    e.area = area;
    e.vertical = vertical;
    const int handle = Add_Element(std::move(e));
    if (Sheet_Element* a = Area(area)) (vertical ? a->vslider : a->hslider) = handle;
    return handle;
}

// Speeds that are non-finite or not positive leave the old speed. Speeds above 1 become 1, so a
// wheel notch scrolls at most one visible height.
void Set_Speed(int slider, double speed) {
    if (Sheet_Element* e = Slider(slider); e && std::isfinite(speed) && speed > 0) e->speed = std::min(speed, 1.0);
}

}  // namespace

// The four position arguments are ignored; the strip always follows the area's rect through
// Slider_Strip.
int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, true); }

int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, false); }

void Set_VSlider_Speed(int slider, double speed) { Set_Speed(slider, speed); }

void Set_HSlider_Speed(int slider, double speed) { Set_Speed(slider, speed); }

// Hiding only sets the flag. Showing redraws the slider at once, but only while its sheet is
// activated.
void Hide_Slider_PS(int slider, int hidden) {
    Prop_Sheet* s = nullptr;
    Sheet_Element* e = Find_Element(slider, &s);
    if (!e || e->kind != Sheet_Element::Slider) return;
    e->hidden = hidden != 0;
    if (!e->hidden && s->activated) Draw_Slider(*s, *e);
}

// Unlike Scroll_To, this repaints an active area even when the clamped origin did not change.
void Set_Scrollable_Area_PS(int area, int origin_x, int origin_y) {
    Prop_Sheet* s = nullptr;
    Sheet_Element* a = Area(area, &s);
    if (!a) return;
    a->origin_x = origin_x;
    a->origin_y = origin_y;
    Clamp_Origin(*a);
    if (a->activity > 0) Paint_Scroll_Area(*s, *a);
}

// Sizes are held to 0..100000000. The origin is re-clamped to the new range, but nothing is
// repainted.
void Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height) {
    Sheet_Element* a = Area(area);
    if (!a) return;
    a->content_width = std::clamp(content_width, 0, 100000000);
    a->content_height = std::clamp(content_height, 0, 100000000);
    Clamp_Origin(*a);
}

// Unknown handles report 0 for both axes, and null pointers are skipped.
void Inquire_Scrollable_Area_PS(int area, int* origin_x, int* origin_y) {
    const Sheet_Element* a = Area(area);
    if (origin_x) *origin_x = a ? a->origin_x : 0;
    if (origin_y) *origin_y = a ? a->origin_y : 0;
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
    // Takes effect at the next Paint_Scroll_Area; nothing is redrawn here.
    if (Sheet_Element* a = Area(area)) a->frame = flag == 1;
}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int, int, int, int) {
    Prop_Sheet* s = nullptr;
    Sheet_Element* a = Area(area, &s);
    if (!a) return;
    // The sheet's dx and dy are subtracted in long long so that extreme inputs cannot overflow
    // before Held_Rect takes them. The last four arguments are ignored.
    a->rect = Held_Rect(static_cast<long long>(x1) - s->dx, static_cast<long long>(y1) - s->dy,
                        static_cast<long long>(x2) - s->dx, static_cast<long long>(y2) - s->dy);
    Clamp_Origin(*a);
    if (a->activity > 0) Paint_Scroll_Area(*s, *a);
}
