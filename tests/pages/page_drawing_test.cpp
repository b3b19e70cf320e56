// Showing a page never changes what is saved or computed: each tab of a position opened in the window
// is built and painted, and every byte of the connection record and of the page's editing variables,
// the edition the checks follow and whether the window holds unsaved edits stand as before. The record
// is prepared where the choices are made (the load, every edit); the pages, their parts and their
// sketches only read it and the editing variables. Checked on the shipped examples, with and without
// utilisations, and on generated positions of every connection type as an engineer enters them,
// before any check has brought them into form; and on each page as the window paints it between a
// widget's write and the window's update after the edit, where the record and the editing variables
// differ from what the page was built on.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/example_positions.h"
#include "checks/tstub_compression.h"
#include "frame/code_edition.h"
#include "generated_positions.h"
#include "gui/view_area_items.h"
#include "pages/record_bytes.h"
#include "window_record_fixture.h"

namespace {

// What a drawing could change that an edit, a computation or a save reads: the connection record,
// the page's editing variables, the process's code edition and the window's unsaved state.
class Drawn_State {
  public:
    Drawn_State() : record(Connection), flags(Page_Edit_Flags), edition(Current_Code_Edition), unsaved(Has_Unsaved_Edits()) {}
    // Empty when all stands as before; else what changed.
    std::string Changed() const {
        std::string changed;
        if (const std::string r = record.Changed(); !r.empty()) changed += "record: " + r + "; ";
        if (const std::string f = flags.Changed(); !f.empty()) changed += "editing variables: " + f + "; ";
        if (Current_Code_Edition != edition) changed += "code edition; ";
        if (Has_Unsaved_Edits() != unsaved) changed += "unsaved state; ";
        return changed;
    }

  private:
    Record_Bytes<Connection_Record> record;
    Record_Bytes<Page_Edit_Flags_Record> flags;
    int edition;
    bool unsaved;
};

class Page_Drawing : public Window_Record {
  protected:
    // The window opened on the input and each tab shown in turn, twice, as the user clicks through
    // them: no tab writes into the record.
    void Show_Every_Tab(const std::string& input) {
        Open(input);
        for (int pass = 0; pass < 2; ++pass)
            for (int tab = 1; tab <= 5; ++tab) {
                SCOPED_TRACE("tab " + std::to_string(tab));
                const Drawn_State kept;
                Show_Tab(tab);
                EXPECT_EQ(kept.Changed(), "");
            }
    }

    // Each connection tab of the position opened in the window, and on it each widget bound to the
    // record or the editing variables given another value as the widget writes it (a number field,
    // a check box, a radio button, a list), the page then painted as the view area paints it before
    // the window's update after the edit: the paint, sketch included, writes nothing.
    void Paint_After_Every_Widget(const std::string& input) {
        Open(input);
        for (int tab = 2; tab <= 5; ++tab) {
            Show_Tab(tab);
            const Connection_Record shown_record = Connection;
            const Page_Edit_Flags_Record shown_flags = Page_Edit_Flags;
            // By index: a paint keeps the page's items as they were built.
            const std::vector<View_Area_Item>& items = Scrollable_View_Areas[static_cast<std::size_t>(area)].items;
            for (std::size_t k = 0; k < items.size(); ++k) {
                const View_Area_Item& it = items[k];
                if (!Written_Like_A_Widget(it)) continue;
                SCOPED_TRACE("tab " + std::to_string(tab) + ", item at " + std::to_string(it.x1) + "," + std::to_string(it.y1) +
                             " \"" + it.text + "\"");
                const Drawn_State written;
                Show_View_Area(area);
                EXPECT_EQ(written.Changed(), "");
                Connection = shown_record;
                Page_Edit_Flags = shown_flags;
                ++widgets;
            }
        }
    }
    int widgets = 0;

  private:
    // The widget's write into its value: true when the item is an editable widget bound to a value.
    static bool Written_Like_A_Widget(const View_Area_Item& it) {
        if (it.enabled && !*it.enabled) return false;
        switch (it.kind) {
            case View_Item_Kind::Float_Field:
                if (!it.number) return false;
                *it.number = *it.number * 0.5 + 7.0 / (it.scale > 0 ? it.scale : 1.0);
                return true;
            case View_Item_Kind::Check_Box:
                if (!it.value) return false;
                *it.value = !*it.value;
                return true;
            case View_Item_Kind::Radio_Button:
                if (!it.value || *it.value == it.state) return false;
                *it.value = it.state;
                return true;
            case View_Item_Kind::Choice_List:
                if (!it.value || it.aux < 2) return false;
                *it.value = (*it.value + 1) % it.aux;
                return true;
            default: return false;
        }
    }
};

TEST_F(Page_Drawing, EachTabOfTheExamplesLeavesTheRecordAsItWas) {
    for (const Example_Position& example : Example_Positions)
        for (int verification : {1, 0}) {
            SCOPED_TRACE(std::string(example.id) + (verification ? " with" : " without") + " utilisations");
            Connection_Record R{};
            example.setup(R);
            R.verification = verification;
            Show_Every_Tab(Input_File_Of(R));
        }
}

// A T-stub in compression of each generated position both as a base plate and as a T-stub flange
// (c2 given), whose plate length the form greys and keeps.
std::vector<std::pair<std::string, Connection_Record>> Generated_Positions(unsigned seeds) {
    std::vector<std::pair<std::string, Connection_Record>> positions;
    for (const Generated_Kind kind : All_Generated_Kinds)
        for (unsigned seed = 1; seed <= seeds; ++seed) {
            const std::string name = "kind " + std::to_string(static_cast<int>(kind)) + ", seed " + std::to_string(seed);
            Connection_Record R = Generate_Position(kind, seed);
            if (kind != Generated_Kind::T_Stub_Compression) {
                positions.emplace_back(name, R);
                continue;
            }
            for (const double c2 : {0.0, 35.0}) {
                R.compression.c2 = c2;
                positions.emplace_back(name + (c2 > 0.0 ? ", T-stub flange" : ", base plate"), R);
            }
        }
    return positions;
}

TEST_F(Page_Drawing, EachTabOfGeneratedPositionsLeavesTheRecordAsItWas) {
    int flanges = 0, count = 0;
    for (auto& [name, R] : Generated_Positions(6)) {
        SCOPED_TRACE(name);
        // Every other position without utilisations, so that no computation has brought the record
        // into form before its page is shown.
        R.verification = ++count % 2;
        Show_Every_Tab(Input_File_Of(R));
        flanges += R.compression_active && Is_T_Stub_Flange(R.compression) ? 1 : 0;
    }
    EXPECT_EQ(flanges, 6);
}

// The paint that matters most here: the weld's sketch shows the page's choices on its own copy of
// the record after l_w or a was changed, and the length that the line forces were shown over stays
// for the window's update, which keeps the typed totals over the new length.
TEST_F(Page_Drawing, APagePaintedBetweenAWidgetsWriteAndTheWindowsUpdateWritesNothing) {
    for (const Example_Position& example : Example_Positions) {
        SCOPED_TRACE(example.id);
        Connection_Record R{};
        example.setup(R);
        Paint_After_Every_Widget(Input_File_Of(R));
    }
    for (const auto& [name, R] : Generated_Positions(3)) {
        SCOPED_TRACE(name);
        Paint_After_Every_Widget(Input_File_Of(R));
    }
    EXPECT_GT(widgets, 500);
}

}  // namespace
