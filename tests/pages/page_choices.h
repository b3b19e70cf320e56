// The main window's page on the headless screen, driven by the page's own choice functions as a
// person's click or typed value drives them: the widget's bound value written and its change callback
// called, as the view area's events do (gui/view_area_events.cpp), then what the window does after
// every edit (Complete_Page_Edit, the page built, computed and built again, pages/main_window.cpp).
// A choice is found on the page as drawn: an enabled radio button, check box or list bound to the
// value, so that what the page does not offer cannot be chosen. And what the page says of its
// result, read from the texts it drew.
#pragma once

#include <string>
#include <vector>

#include "gui/view_area_item.h"
#include "gui/view_areas.h"
#include "pages/choice_memory.h"
#include "pages/input_parts.h"
#include "pages/main_window.h"
#include "pages/tab_page_builder.h"
#include "platform/host/host_library.h"
#include "sketches/screen_palette.h"

// The main window's screen of 1024 x 768 with its sheet and palette, headless, and its view area
// (src/pages/main_window.cpp): the view area's number.
inline int Open_Main_Window_Page() {
    Release_All_View_Areas();
    Host_Open_Screen(1024, 768);
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 0, 1);
    Init_Screen_Palette();
    return Create_Scrollable_View_Area(9, 55, 1010, 755, 1, 1);
}

// The main window's view area on the 1024 x 768 screen, for as long as the record lives.
struct Headless_Page {
    int area = -1;
    // Whether the page is painted after it is built, as the window shows it (its sketches drawn);
    // a sweep of many edits that reads the page's items alone leaves it out.
    bool paint = true;

    Headless_Page() { area = Open_Main_Window_Page(); }
    ~Headless_Page() {
        Release_All_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
    Headless_Page(const Headless_Page&) = delete;
    Headless_Page& operator=(const Headless_Page&) = delete;

    const std::vector<View_Area_Item>& Items() const { return View_Area_Of(area)->items; }

    // The tab shown and painted, as the window's loop builds it.
    void Show(int tab) {
        Main_Window_Tab = tab;
        Clear_View_Area(area);
        Draw_Main_Window_Page(tab, area, 0, 0, 1023, 767);
        if (paint) Show_View_Area(area);
    }

    // One edit on the tab shown: the widget's change, then the window's steps after every edit.
    template <class Change>
    void Edit(Change change) {
        const Page_Record_State before = Capture_Page_Records(Connection);
        change();
        Complete_Page_Edit(before);
        Show(Main_Window_Tab);
        Refresh_After_Edit();
        Show(Main_Window_Tab);
    }

    static bool Enabled(const View_Area_Item& it) { return !it.enabled || *it.enabled != 0; }

    // The radio button, check box or list row bound to `bound` that sets it to `value`, chosen as a
    // click chooses it; the list of bolt sizes, bound to its own position, by the row of the size
    // (`subject`). False where the page shows no enabled choice of the value.
    bool Choose(const void* bound, int value) {
        for (const View_Area_Item& it : Items()) {
            if (!Enabled(it) || !it.value) continue;
            const bool own = View_Item_Bound(it) == bound;
            const bool sized = it.subject == bound && it.kind == View_Item_Kind::Choice_List;
            if (!own && !sized) continue;
            int chosen = value;
            switch (it.kind) {
                case View_Item_Kind::Radio_Button:
                    if (it.state != value) continue;
                    break;
                case View_Item_Kind::Check_Box:
                    if (value != 0 && value != 1) continue;
                    break;
                case View_Item_Kind::Choice_List:
                case View_Item_Kind::Image_Choice_List:
                    if (sized) {
                        chosen = -1;
                        for (int row = 0; row < it.aux; ++row)
                            if (Map_Bolt_List_To_Size(row) == value) chosen = row;
                    }
                    if (chosen < 0 || chosen >= it.aux) continue;
                    break;
                default: continue;
            }
            int* target = it.value;
            const View_Item_Change_Callback on_change = it.on_change;
            Edit([&] {
                *target = chosen;
                if (on_change) on_change(chosen, nullptr);
            });
            return true;
        }
        return false;
    }

    // The number field bound to `number`, typed as the record's `value` (its editor takes the shown
    // value and writes it back divided by the field's scale, then calls the change callback). False
    // where the page shows no enabled field of it.
    bool Type(const double* number, double value) {
        for (const View_Area_Item& it : Items()) {
            if (it.kind != View_Item_Kind::Float_Field || it.number != number || !Enabled(it)) continue;
            double* target = it.number;
            const View_Item_Change_Callback on_change = it.on_change;
            Edit([&] {
                *target = value;
                if (on_change) on_change(0, target);
            });
            return true;
        }
        return false;
    }

    // The number fields of the page, by the values they are bound to: those enabled, or all (a field
    // greyed in its place is the same value as where it takes a value).
    std::vector<double*> Number_Fields(bool enabled_only = true) const {
        std::vector<double*> fields;
        for (const View_Area_Item& it : Items())
            if (it.kind == View_Item_Kind::Float_Field && it.number && (Enabled(it) || !enabled_only))
                fields.push_back(it.number);
        return fields;
    }
    // The scale of the field bound to `number` (what it shows per unit of the record); 0 for none.
    double Field_Scale(const double* number) const {
        for (const View_Area_Item& it : Items())
            if (it.kind == View_Item_Kind::Float_Field && it.number == number) return it.scale;
        return 0.0;
    }
};

// What the page says of its connection's result (code page 437): the utilisation beside "U_max"
// ("0.289  ≤ 1  ok", "1.175  > 1  nicht ok !!", "XXXXXX  nicht ok !!", "XXXXXX"; empty where the page
// shows none) and the reason it stands open ("offen: ...", its wrapped lines joined; empty for none).
struct Page_Result {
    std::string utilisation;
    std::string open;
};

inline Page_Result Page_Result_Of(const Headless_Page& page) {
    Page_Result r;
    const std::vector<View_Area_Item>& items = page.Items();
    for (std::size_t k = 0; k + 2 < items.size(); ++k)
        if (items[k].kind == View_Item_Kind::Text && items[k].text == "U      =" && items[k + 1].text == "max")
            r.utilisation = items[k + 2].text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (items[k].kind != View_Item_Kind::Text || items[k].text.rfind("offen: ", 0) != 0) continue;
        // The reason's lines: the red texts that follow it at its left edge.
        for (std::size_t j = k; j < items.size() && items[j].kind == View_Item_Kind::Text &&
                                items[j].colour == Screen_Palette.Red && items[j].x1 == items[k].x1;
             ++j)
            r.open += (j == k ? "" : " ") + items[j].text;
        break;
    }
    return r;
}
