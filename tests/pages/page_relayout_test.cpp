// The rows of a tab page keep their places through the edits made on the page: a choice that leaves a
// row without meaning greys it where it stands, so that the keys a person types ahead across the
// choice reach the fields they were typed for in the order shown before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/connection_record.h"
#include "app/example_positions.h"
#include "frame/code_edition.h"
#include "pages/connection_forms.h"
#include "pages/form_fixture.h"
#include "pages/main_window.h"
#include "pages/tab_page_builder.h"
#include "text/stream_print.h"

namespace {

// An input item of the page where it stands: the value it edits (a radio button also by its own
// value) and its place. Items bound to the read-only flag (stored values and results) are no input.
using Input_Place = std::tuple<const void*, int, int, int>;

// The view area `area` and `Items()` come from Form_Area. Each call to Shown clears that one area
// and builds it again, so Input_Places always reads whatever the latest build left there.
class Page_Relayout : public Form_Area {
  protected:
    // Collects the input items in the order the page built them. The order matters because the
    // test compares positions index by index, as keys typed ahead would reach them.
    std::vector<Input_Place> Input_Places() {
        std::vector<Input_Place> places;
        for (const View_Area_Item& it : Items()) {
            // Items with no bound value, such as texts and frames, return null here and take no
            // input.
            const void* bound = View_Item_Bound(it);
            // Only the palette's Inactive flag marks an item as never taking input. An item whose
            // enabled pointer is any other flag stays in the list even while greyed. A row greyed
            // by a choice therefore still counts and must keep its place.
            if (!bound || it.enabled == &Screen_Palette.Inactive) continue;
            // A radio button keeps its own state, so two buttons of one value are two places.
            // Every other kind carries 0. Tuple equality then compares address, state, x and y
            // together.
            places.emplace_back(bound, it.kind == View_Item_Kind::Radio_Button ? it.state : 0, it.x1, it.y1);
        }
        // The result is empty when the page shows no bound input item at all. The test treats that
        // as a failed setup.
        return places;
    }
    // The page as the window shows it after a load or an edit: the choices shown, the record prepared,
    // the page built anew.
    // The general tab (Page_General) shows the window's own record, which takes the case's record.
    std::vector<Input_Place> Shown(Connection_Record& R, int page) {
        // The choices are applied and the records prepared before the build, as the window does.
        // The page is therefore drawn from the record in the form it would show. These calls may
        // change R, and the edit step then works on that prepared record.
        Apply_Connection_Choices(&R);
        Prepare_Page_Records(&R);
        // The edition in force follows the record, so a case that changes R.Code_Edition gets a
        // page built under the new edition.
        Set_Code_Edition(R.Code_Edition);
        // Without this clear, the new build's items would stand after the old ones, and every
        // place count would be wrong.
        Clear_View_Area(area);
        // Page_General is routed to Draw_Page_General. Every other number is cast to a
        // Connection_Page.
        if (page == Page_General) {
            // Draw_Page_General reads the global Connection rather than a pointer. R is copied in
            // first, and the bound addresses then point into Connection.
            Connection = R;
            Draw_Page_General(area, 0, 0, 1000, 560);
        } else {
            // The connection pages are built from R itself, so their bound addresses point into
            // this record.
            Draw_Connection_Page(&R, static_cast<Connection_Page>(page), area, 0, 0, 1000);
        }
        // The places are read at once. The next Shown clears the area and its items.
        return Input_Places();
    }
    // A page number that only Shown interprets, sending it to Draw_Page_General instead of
    // Draw_Connection_Page.
    static constexpr int Page_General = -1;
    // The places as a line of text, for a failure's message.
    static std::string Text_Of(const std::vector<Input_Place>& places) {
        // Only the places are printed, for example "12,40 130,40 ". The bound address and the
        // radio state are left out of the message.
        std::string t;
        for (const auto& [bound, own, x, y] : places) t += Format_Text("%d,%d ", x, y);
        return t;
    }
};

// The code edition of the position as the first tab sets it: the record's and the one in force.
void Use_Edition(Connection_Record& R, int edition) {
    // Both are set so the edition in force matches the record until Shown sets it again from
    // R.Code_Edition.
    R.Code_Edition = edition;
    Set_Code_Edition(edition);
}

// Each edit on a page that leaves rows without meaning or gives it back, from the example that shows
// the page: the input items stand in the same places, in the same order, before and after it.
TEST_F(Page_Relayout, AnEditOnThePageMovesNoInputItem) {
    using Edit = std::function<void(Connection_Record&)>;
    // Each case starts from its example, runs `before` to reach the starting state, and takes the
    // page's places. It then runs `edit` and takes the places again.
    const struct {
        const char* what;
        int example;   // Example_Positions: 0 B001 ... 4 B005
        int page;      // a Connection_Page, or Page_General
        Edit before, edit;
        // Items the edit adds (or, below 0, takes away) at the end of the page's order, after every
        // other item: the T-stub's force of each bolt row, whose count goes up to 20.
        int added_at_end = 0;
    } cases[] = {
        {"T-stub in compression: c2 given makes the base plate a T-stub flange", 4, Page_T_Stub_Compression,
         [](Connection_Record& R) { R.compression.c2 = 0.0; }, [](Connection_Record& R) { R.compression.c2 = 30.0; }},
        {"bolted: packing plate ticked", 0, Page_Bolted, [](Connection_Record& R) { R.bolted.packing = 0; },
         [](Connection_Record& R) { R.bolted.packing = 1; }},
        {"bolted: long joint ticked", 0, Page_Bolted, [](Connection_Record&) { Page_Edit_Flags.long_joint_ticked = 0; },
         [](Connection_Record&) { Page_Edit_Flags.long_joint_ticked = 1; }},
        {"pin: geometric requirements of the eye bars ticked", 0, Page_Bolted,
         [](Connection_Record& R) {
             // The fastener is made a pin first, so the pin's geometry tick box is on the page
             // with its flag cleared before the edit ticks it.
             R.bolted.fastener.type = Fastener_Pin;
             Page_Edit_Flags.pin_geometry_checked = 0;
         },
         [](Connection_Record&) { Page_Edit_Flags.pin_geometry_checked = 1; }},
        {"anchor bolt: grout layer ticked", 0, Page_Bolted,
         [](Connection_Record& R) {
             // With an anchor bolt the packing tick stands for the grout layer. It is cleared
             // first so that the edit turns it on.
             R.bolted.fastener.type = Fastener_Anchor_Bolt;
             R.bolted.packing = 0;
         },
         [](Connection_Record& R) { R.bolted.packing = 1; }},
        {"welded: packing plate of a fillet weld ticked", 2, Page_Welded,
         [](Connection_Record& R) {
             // Starting from a fillet weld with no packing plate, so that the edit's tick is a
             // change the page must show.
             R.welded.weld.type = Weld_Fillet;
             R.welded.packing = 0;
         },
         [](Connection_Record& R) { R.welded.packing = 1; }},
        // The welded tab (B003: two-sided fillet weld, l_w = 200 mm, directional method, section forces).
        {"welded: simplified method under section forces", 2, Page_Welded, [](Connection_Record&) {},
         [](Connection_Record&) { Page_Edit_Flags.weld_directional_method = 0; }},
        {"welded: simplified method under line forces", 2, Page_Welded,
         [](Connection_Record& R) { R.welded.force_mode = Weld_Line_Forces; },
         [](Connection_Record&) { Page_Edit_Flags.weld_directional_method = 0; }},
        {"welded: directional method under line forces", 2, Page_Welded,
         [](Connection_Record& R) {
             // Line forces with the simplified method is the starting state. The edit then
             // switches the directional method back on.
             R.welded.force_mode = Weld_Line_Forces;
             Page_Edit_Flags.weld_directional_method = 0;
         },
         [](Connection_Record&) { Page_Edit_Flags.weld_directional_method = 1; }},
        {"welded: weld length 0 under section forces", 2, Page_Welded, [](Connection_Record&) {},
         [](Connection_Record& R) { R.welded.weld.l_w = 0.0; }},
        {"welded: weld length 0 under the resultant force", 2, Page_Welded,
         [](Connection_Record& R) {
             R.welded.force_mode = Weld_Line_Forces;
             Page_Edit_Flags.weld_directional_method = 0;
         },
         [](Connection_Record& R) { R.welded.weld.l_w = 0.0; }},
        {"welded: weld length given under stresses", 2, Page_Welded,
         [](Connection_Record& R) {
             // Under stresses, starting with l_w at 0, so the edit gives the length a value.
             R.welded.force_mode = Weld_Stresses;
             R.welded.weld.l_w = 0.0;
         },
         [](Connection_Record& R) { R.welded.weld.l_w = 150.0; }},
        {"welded: fillet weld becomes a butt weld", 2, Page_Welded, [](Connection_Record&) {},
         [](Connection_Record& R) { R.welded.weld.type = Weld_Butt; }},
        {"welded: butt weld fully penetrated", 2, Page_Welded,
         [](Connection_Record& R) {
             R.welded.weld.type = Weld_Butt;
             R.welded.weld.full_penetration = 0;
         },
         [](Connection_Record& R) { R.welded.weld.full_penetration = 1; }},
        {"welded: filler for high-strength plates ticked", 2, Page_Welded, [](Connection_Record&) {},
         [](Connection_Record& R) { R.welded.weld.high_strength_filler = 1; }},
        {"welded: own strength of the filler ticked", 2, Page_Welded,
         [](Connection_Record& R) { R.welded.weld.high_strength_filler = 1; },
         [](Connection_Record& R) { R.welded.weld.own_strength = 1; }},
        {"welded: slot weld becomes a plug weld", 2, Page_Welded,
         [](Connection_Record& R) { R.welded.weld.type = Weld_Slot; },
         [](Connection_Record& R) { R.welded.weld.type = Weld_Plug; }},
        {"welded: verification switched off", 2, Page_Welded, [](Connection_Record&) {},
         [](Connection_Record& R) { R.verification = 0; }},
        {"welded: uniform steel grade on", 2, Page_Welded, [](Connection_Record&) {},
         [](Connection_Record& R) { R.uniform_steel = 1; }},
        {"welded: verification switched off under line forces", 2, Page_Welded,
         [](Connection_Record& R) { R.welded.force_mode = Weld_Line_Forces; },
         [](Connection_Record& R) { R.verification = 0; }},
        {"T-stub in tension: backing plate of a column flange ticked", 3, Page_T_Stub_Tension,
         [](Connection_Record& R) {
             // The column flange is where a backing plate can be chosen. It starts unticked.
             R.tension.location = T_Stub_Column_Flange;
             R.tension.backing_plate = 0;
         },
         [](Connection_Record& R) { R.tension.backing_plate = 1; }},
        // The material parts: "Vorgabe" shows the own values in the rows where the grade's values
        // stood greyed; the concrete's class list keeps its stop beside it.
        {"anchor bolt: own f_ck of the concrete", 0, Page_Bolted,
         [](Connection_Record& R) { R.bolted.fastener.type = Fastener_Anchor_Bolt; },
         [](Connection_Record& R) { R.bolted.plate_2.material.own_values = 1; }},
        {"T-stub in tension: own strengths of the flange", 3, Page_T_Stub_Tension, [](Connection_Record&) {},
         [](Connection_Record& R) { R.tension.flange.material.own_values = 1; }},
        {"T-stub in compression: own strengths of the plate", 4, Page_T_Stub_Compression, [](Connection_Record&) {},
         [](Connection_Record& R) { R.compression.plate.material.own_values = 1; }},
        {"T-stub in compression: own f_ck of the concrete", 4, Page_T_Stub_Compression, [](Connection_Record&) {},
         [](Connection_Record& R) { R.compression.concrete.own_values = 1; }},
        {"general: own strengths of the uniform grade", 0, Page_General,
         [](Connection_Record& R) { R.uniform_steel = 1; },
         [](Connection_Record& R) { R.uniform_material.own_values = 1; }},
        {"general: the uniform grade with own strengths made stainless (one pair for all thicknesses)", 0,
         Page_General,
         [](Connection_Record& R) {
             // Uniform grade with own strengths as the start. The edit then changes only the grade
             // to the first stainless one.
             R.uniform_steel = 1;
             R.uniform_material.own_values = 1;
         },
         [](Connection_Record& R) { R.uniform_material.grade = Stainless_Steel_First; }},
        // The switches of the general tab on the T-stub tabs.
        {"T-stub in tension: verification off", 3, Page_T_Stub_Tension, [](Connection_Record&) {},
         [](Connection_Record& R) { R.verification = 0; }},
        {"T-stub in tension: uniform steel grade", 3, Page_T_Stub_Tension, [](Connection_Record&) {},
         [](Connection_Record& R) { R.uniform_steel = 1; }},
        {"T-stub in tension: edition 2025 on the extension", 3, Page_T_Stub_Tension,
         [](Connection_Record& R) {
             // Starts under edition 2010 on the extension, so the edit alone brings in the 2025
             // edition.
             R.Code_Edition = Code_Edition_2010;
             R.tension.location = T_Stub_Extension;
         },
         [](Connection_Record& R) { R.Code_Edition = Code_Edition_2025; }},
        {"T-stub in tension: edition 2025 between the flanges", 3, Page_T_Stub_Tension,
         [](Connection_Record& R) {
             R.Code_Edition = Code_Edition_2010;
             R.tension.location = T_Stub_End_Plate;
         },
         [](Connection_Record& R) { R.Code_Edition = Code_Edition_2025; }},
        {"T-stub in compression: verification off", 4, Page_T_Stub_Compression, [](Connection_Record&) {},
         [](Connection_Record& R) { R.verification = 0; }},
        {"T-stub in compression: uniform steel grade", 4, Page_T_Stub_Compression, [](Connection_Record&) {},
         [](Connection_Record& R) { R.uniform_steel = 1; }},
        // The T-stub in tension's rows within one location.
        {"T-stub in tension: a second bolt row on the column flange", 3, Page_T_Stub_Tension, [](Connection_Record&) {},
         [](Connection_Record&) { Page_Edit_Flags.row_count = 2; }, 1},
        {"T-stub in tension: three bolt rows between the flanges", 3, Page_T_Stub_Tension,
         [](Connection_Record& R) { R.tension.location = T_Stub_End_Plate; },
         [](Connection_Record&) { Page_Edit_Flags.row_count = 3; }, 2},
        {"T-stub in tension: the extension's count set to its one row", 3, Page_T_Stub_Tension,
         [](Connection_Record& R) {
             // Two rows are set on the extension first. Going back to 1 removes one row force,
             // which is why this case adds -1: N places before, N-1 after, and the N-1 kept must
             // match.
             R.tension.location = T_Stub_Extension;
             Page_Edit_Flags.row_count = 2;
         },
         [](Connection_Record&) { Page_Edit_Flags.row_count = 1; }, -1},
        {"T-stub in tension: four bolts per row between the flanges", 3, Page_T_Stub_Tension,
         [](Connection_Record& R) { R.tension.location = T_Stub_End_Plate; },
         [](Connection_Record&) { Page_Edit_Flags.four_bolts_per_row = 1; }},
        {"T-stub in tension: four bolts per row on the extension", 3, Page_T_Stub_Tension,
         [](Connection_Record& R) { R.tension.location = T_Stub_Extension; },
         [](Connection_Record&) { Page_Edit_Flags.four_bolts_per_row = 1; }},
        {"T-stub in tension: four bolts by the method that gives both plates their length", 3, Page_T_Stub_Tension,
         [](Connection_Record& R) {
             // Four bolts per row between the flanges as the start. The edit changes only the
             // method.
             R.tension.location = T_Stub_End_Plate;
             Page_Edit_Flags.four_bolts_per_row = 1;
         },
         [](Connection_Record& R) { R.tension.four_bolt_method = Four_Bolt_Dissertation; }},
        {"T-stub in tension: the single row between the flanges made an inner row", 3, Page_T_Stub_Tension,
         [](Connection_Record& R) {
             // The single row between the flanges starts as an outer row.
             R.tension.location = T_Stub_End_Plate;
             R.tension.inner_row = 0;
         },
         [](Connection_Record& R) { R.tension.inner_row = 1; }},
        {"T-stub in tension: an inner row of four bolts next to the beam flange", 3, Page_T_Stub_Tension,
         [](Connection_Record& R) {
             // An inner row of four bolts between the flanges, not yet next to the stiffener. Each
             // of these settings is needed for the edit's tick to reach the page.
             R.tension.location = T_Stub_End_Plate;
             R.tension.inner_row = 1;
             R.tension.row_next_to_stiffener = 0;
             Page_Edit_Flags.four_bolts_per_row = 1;
         },
         [](Connection_Record& R) { R.tension.row_next_to_stiffener = 1; }},
        {"T-stub in tension: the row on the column flange next to a stiffener", 3, Page_T_Stub_Tension,
         [](Connection_Record&) {}, [](Connection_Record& R) { R.tension.row_next_to_stiffener = 1; }},
        {"T-stub in tension: an outer row at the free edge (edition 2025)", 3, Page_T_Stub_Tension,
         [](Connection_Record& R) {
             // Edition 2025 is set on the record only. Shown then puts it in force before the
             // build.
             R.Code_Edition = Code_Edition_2025;
             R.tension.location = T_Stub_End_Plate;
             R.tension.inner_row = 0;
             R.tension.row_at_free_edge = 0;
         },
         [](Connection_Record& R) { R.tension.row_at_free_edge = 1; }},
        {"bolted: tapped hole ticked", 0, Page_Bolted, [](Connection_Record& R) { R.bolted.fastener.tapped_hole = 0; },
         [](Connection_Record& R) { R.bolted.fastener.tapped_hole = 1; }},
        {"bolted: fitted bolt ticked", 0, Page_Bolted, [](Connection_Record& R) { R.bolted.fastener.fitted = 0; },
         [](Connection_Record& R) { R.bolted.fastener.fitted = 1; }},
        {"bolted: countersunk bolt ticked", 0, Page_Bolted,
         [](Connection_Record& R) {
             // The large width is cleared together with countersunk, so neither is set when the
             // edit ticks countersunk.
             R.bolted.fastener.large_width = 0;
             R.bolted.fastener.countersunk = 0;
         },
         [](Connection_Record& R) { R.bolted.fastener.countersunk = 1; }},
        {"bolted: large width across flats chosen", 0, Page_Bolted, [](Connection_Record& R) { R.bolted.fastener.large_width = 0; },
         [](Connection_Record& R) { R.bolted.fastener.large_width = 1; }},
        {"bolted: slip-resistant connection ticked", 0, Page_Bolted,
         [](Connection_Record& R) { R.bolted.fastener.slip_resistant = 0; },
         [](Connection_Record& R) { R.bolted.fastener.slip_resistant = 1; }},
        {"bolted: M20 -> M10, a size without a preloadable set", 0, Page_Bolted, [](Connection_Record&) {},
         [](Connection_Record& R) { R.bolted.fastener.size_index = 3; }},
        {"bolted: stainless class A70 chosen", 0, Page_Bolted, [](Connection_Record&) {},
         [](Connection_Record& R) { R.bolted.fastener.class_index = Bolt_Class_Stainless_70; }},
        {"bolted: oversize hole chosen", 0, Page_Bolted, [](Connection_Record&) {},
         [](Connection_Record& R) { R.bolted.fastener.hole_type = Hole_Oversize; }},
        {"bolted: bolt -> injection bolt", 0, Page_Bolted, [](Connection_Record&) {},
         [](Connection_Record& R) { R.bolted.fastener.type = Fastener_Injection_Bolt; }},
        {"bolted: injection bolt -> bolt", 0, Page_Bolted,
         [](Connection_Record& R) { R.bolted.fastener.type = Fastener_Injection_Bolt; },
         [](Connection_Record& R) { R.bolted.fastener.type = Fastener_Bolt; }},
        {"bolted: verification off", 0, Page_Bolted, [](Connection_Record&) {},
         [](Connection_Record& R) { R.verification = 0; }},
        {"bolted: uniform steel grade on", 0, Page_Bolted, [](Connection_Record&) {},
         [](Connection_Record& R) { R.uniform_steel = 1; }},
        {"bolted: edition 2025 -> 2010", 0, Page_Bolted,
         [](Connection_Record& R) { Use_Edition(R, Code_Edition_2025); },
         [](Connection_Record& R) { Use_Edition(R, Code_Edition_2010); }},
        {"bolted, edition 2010: slip-resistant connection ticked (long slots)", 0, Page_Bolted,
         [](Connection_Record& R) {
             // The edition is changed after the tick is cleared. Both belong to the starting state
             // that Shown builds.
             R.bolted.fastener.slip_resistant = 0;
             Use_Edition(R, Code_Edition_2010);
         },
         [](Connection_Record& R) { R.bolted.fastener.slip_resistant = 1; }},
        {"bolted, edition 2010: countersunk bolt ticked", 0, Page_Bolted,
         [](Connection_Record& R) {
             // Same start as the countersunk case above, but under edition 2010.
             R.bolted.fastener.large_width = 0;
             R.bolted.fastener.countersunk = 0;
             Use_Edition(R, Code_Edition_2010);
         },
         [](Connection_Record& R) { R.bolted.fastener.countersunk = 1; }},
        {"bolted, edition 2025: M20 -> M12 (2 mm clearance)", 0, Page_Bolted,
         [](Connection_Record& R) { Use_Edition(R, Code_Edition_2025); },
         [](Connection_Record& R) { R.bolted.fastener.size_index = Bolt_Size_M12; }},
        {"rivet, edition 2025: countersunk rivet ticked", 0, Page_Bolted,
         [](Connection_Record& R) {
             // A rivet under edition 2025, not countersunk, as the start.
             R.bolted.fastener.type = Fastener_Rivet;
             R.bolted.fastener.countersunk = 0;
             Use_Edition(R, Code_Edition_2025);
         },
         [](Connection_Record& R) { R.bolted.fastener.countersunk = 1; }},
        {"rivet: edition 2025 -> 2010", 0, Page_Bolted,
         [](Connection_Record& R) {
             R.bolted.fastener.type = Fastener_Rivet;
             Use_Edition(R, Code_Edition_2025);
         },
         [](Connection_Record& R) { Use_Edition(R, Code_Edition_2010); }},
        {"anchor bolt: anchor plate chosen instead of a threaded rod", 0, Page_Bolted,
         [](Connection_Record& R) {
             // The anchor bolt starts with a threaded rod, so the edit changes only the anchorage.
             R.bolted.fastener.type = Fastener_Anchor_Bolt;
             R.bolted.fastener.anchorage = Anchorage_Threaded_Rod;
         },
         [](Connection_Record& R) { R.bolted.fastener.anchorage = Anchorage_Anchor_Plate; }},
        {"pin: verification off", 0, Page_Bolted, [](Connection_Record& R) { R.bolted.fastener.type = Fastener_Pin; },
         [](Connection_Record& R) { R.verification = 0; }},
    };
    // Every case builds its page twice from one example's record.
    for (const auto& c : cases) {
        // The bound addresses are part of each place. Before and after must therefore be built on
        // this one object, and a static keeps it at the same address for every case.
        static Connection_Record R{};
        // The example's setup is run on the record again for each case before that case's own
        // steps.
        Example_Positions[c.example].setup(R);
        // The editing variables are reset, so a row count or tick from an earlier case does not
        // carry into this one.
        Page_Edit_Flags = Page_Edit_Flags_Record{};
        // This runs before c.before, so the case's starting changes are made on top of what it
        // sets.
        Show_Connection_Choices(&R);
        c.before(R);
        // Shown also applies the choices and prepares R, so `edit` changes the record in the form
        // it was shown.
        const std::vector<Input_Place> before = Shown(R, c.page);
        // ASSERT stops the whole test here. A page with no input means the example and page of the
        // case do not match.
        ASSERT_FALSE(before.empty()) << c.what;
        c.edit(R);
        // This rebuild is the same path the window takes after an edit.
        std::vector<Input_Place> after = Shown(R, c.page);
        // The count must change by exactly added_at_end. For example, three rows between the
        // flanges give N places before and N+2 after.
        EXPECT_EQ(static_cast<int>(after.size()), static_cast<int>(before.size()) + c.added_at_end)
            << c.what << "\nbefore: " << Text_Of(before) << "\nafter:  " << Text_Of(after);
        // The items that both orders hold stand alike, in the same order.
        const std::size_t common = std::min(before.size(), after.size());
        // The shorter list is compared with the same length taken from the longer one: address,
        // radio state, x and y, in order. Items added or removed at the end are the only
        // difference allowed.
        EXPECT_EQ(std::vector(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(common)),
                  std::vector(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(common)))
            << c.what << "\nbefore: " << Text_Of(before) << "\nafter:  " << Text_Of(after);
    }
}

}  // namespace
