// The window's record on its own: a position's input file in a scratch folder with the host
// folders, the main window's view area on the 1024 x 768 screen, and the steps the window takes on
// the record (open, show a tab, an edit, save) and the batch road's (compute, report), each called
// as the program calls it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/connection_record.h"
#include "app/report_driver.h"
#include "common/base_path.h"
#include "common/host_bridge.h"
#include "common/run_state.h"
#include "frame/safety_factors.h"
#include "gui/view_area_events.h"
#include "gui/view_area_items.h"
#include "gui/view_areas.h"
#include "pages/choice_memory.h"
#include "pages/main_window.h"
#include "pages/page_edit_flags.h"
#include "pages/tab_page_builder.h"
#include "platform/host/host_events.h"
#include "platform/host/host_headless.h"
#include "platform/host/host_library.h"
#include "platform/host/host_sheets.h"
#include "sketches/screen_palette.h"
#include "page_choices.h"
#include "test_support.h"

class Window_Record : public testing::Test {
  protected:
    Scratch_Dir dir;
    int area = -1;

    void SetUp() override {
        std::filesystem::copy(std::string(BASIS_SOURCE_DIR) + "/host", dir.file("host"),
                              std::filesystem::copy_options::recursive);
        for (const char* folder : {"EXEC", "DATA", "DRAM"})
            setenv(folder, dir.file(std::string("host/") + folder).c_str(), 1);
        Set_Base_Path(dir.file("P").c_str());
        // The host library's stdio table, as the program registers it at its start: the report's
        // lines are written through it (without it a report holds its layout and pictures alone).
        Register_Stdio_Table();
        std::snprintf(Input_File_Suffix, sizeof Input_File_Suffix, "_01.INP");
        std::snprintf(Report_File_Suffix, sizeof Report_File_Suffix, "_01.OLI");
        area = Open_Main_Window_Page();
    }
    void TearDown() override {
        Set_Input_Load_Hook(nullptr);
        Refresh_Mode = 0;
        Release_All_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }

    // The batch road on the input: the report as it writes it.
    std::string Batch_Report(const std::string& input) {
        Write_File(dir.file("P_01.INP"), input);
        std::remove(dir.file("P_01.OLI").c_str());
        Refresh_Mode = 1;
        Load_Input_File();
        EXPECT_EQ(Compute_And_Report(1), 0);
        Refresh_Mode = 0;
        return Read_File(dir.file("P_01.OLI"));
    }

    // The record of the input as the batch road computes it: read, derived and normalised by the
    // checks (bands of the steel grades, partial factors of the annex, fastener dimensions, effective
    // lengths), written back as an input file.
    std::string Computed_Record(const std::string& input) {
        Write_File(dir.file("P_01.INP"), input);
        Refresh_Mode = 1;
        Load_Input_File();
        Refresh_Safety_Factors(&Connection.factors);
        Run_Connection_Checks(&Connection, nullptr);
        Refresh_Mode = 0;
        return Capture_Output([](FILE* s) { Write_Input_File(s, &Connection); });
    }

    // The window opened on the input.
    void Open(const std::string& input) {
        Write_File(dir.file("P_01.INP"), input);
        Refresh_Mode = 0;
        Page_Edit_Flags = Page_Edit_Flags_Record{};
        Install_Page_Load_Hook();
        Load_Record_For_Window();
    }
    // A tab shown and painted, as the window's loop builds it.
    void Show_Tab(int tab) {
        Main_Window_Tab = tab;
        Clear_View_Area(area);
        Draw_Main_Window_Page(tab, area, 0, 0, 1023, 767);
        Show_View_Area(area);
    }
    // An edit on the tab shown: the change the user's widget makes, then what the window does after
    // every edit (src/pages/main_window.cpp).
    template <class Change>
    void Edit(Change change) {
        const Page_Record_State before = Capture_Page_Records(Connection);
        change();
        Complete_Page_Edit(before);
        Clear_View_Area(area);
        Draw_Main_Window_Page(Main_Window_Tab, area, 0, 0, 1023, 767);
        Refresh_After_Edit();
        Show_Tab(Main_Window_Tab);
    }
    // "sichern": the input file as saved.
    std::string Save() {
        EXPECT_EQ(Save_Input_File(0), 1);
        return Read_File(dir.file("P_01.INP"));
    }
};

// The window's record driven as a person clicks and types on the page shown: each action a script
// of the host (a click, keys, a typed value) that the view area's own events take, which write the
// bound value and call its change callback as a click does, then what the main window does after
// every edit (Complete_Page_Edit, the page built and computed again).
class Clicked_Window_Record : public Window_Record {
  protected:
    void SetUp() override {
        Window_Record::SetUp();
        // The main window's page: a click into a number selects it, every accepted value ends the
        // event so that the window computes anew, keys go from field to field.
        Set_Prop_Sheet_Edit_Float_Auto_Mode();
        Set_View_Area_Live_Fields(area, 1);
        Set_View_Area_Keyboard(area, 1);
    }

  public:
    // The item of the page bound to the value (a radio button by its own value as well).
    const View_Area_Item* Item(const void* bound, int own = -1) {
        for (const View_Area_Item& it : Scrollable_View_Areas[static_cast<std::size_t>(area)].items) {
            const bool radio = it.kind == View_Item_Kind::Radio_Button;
            if (View_Item_Bound(it) == bound && (!radio || it.state == own)) return &it;
        }
        return nullptr;
    }
    // The item's place on the screen: the area's corner and its scroll origin.
    std::string At(const View_Area_Item& it, int dx, int dy) {
        const Scrollable_View_Area& a = Scrollable_View_Areas[static_cast<std::size_t>(area)];
        int ox = 0, oy = 0;
        Get_View_Area_Scroll_Origin(area, &ox, &oy);
        return std::to_string(a.x1 + it.x1 - ox + dx) + " " + std::to_string(a.y1 + it.y1 - oy + dy);
    }
    // The item scrolled into the area's view, as a person scrolls to it before clicking.
    void Scroll_To(const View_Area_Item& it) {
        Scroll_View_Area_To_Rectangle(area, it.x1 - 30, it.y1 - 20, it.x1 + 60, it.y1 + 20);
        Show_View_Area(area);
    }
    // One action on the page shown, as the main window's loop takes it: each event handled on the
    // page, and after an edit the window's update, the page built on it and computed, until the
    // script's end. The keyboard starts from no field, as after a click elsewhere.
    void Act(const std::string& script) {
        Set_View_Area_Focus(area, nullptr, 0);
        Run_Headless(script, [&] {
            for (int k = 0; k < 20 && getkeymask() == 0; ++k) {
                const Page_Record_State before = Capture_Page_Records(Connection);
                if (!Handle_View_Area_Event(area)) continue;
                Complete_Page_Edit(before);
                Show_Tab(Main_Window_Tab);
                Refresh_After_Edit();
                Show_Tab(Main_Window_Tab);
            }
            return 0;
        });
    }
    // A value typed into the number field bound to `value`, taken with Enter.
    void Type_Into(const double* value, const std::string& typed) {
        const View_Area_Item* field = Item(value);
        ASSERT_NE(field, nullptr) << "no field for " << typed;
        Scroll_To(*field);
        Act("click " + At(*field, 10, -2) + "\ntype \"" + typed + "\"\nkey Enter\n");
    }
    // A click on the box of the check box or radio button bound to `value`.
    void Click_Box(const int* value, int own = -1) {
        const View_Area_Item* box = Item(value, own);
        ASSERT_NE(box, nullptr) << "no box for " << own;
        Scroll_To(*box);
        Act("click " + At(*box, -14, -4) + "\n");
    }
    // The list bound to `value` opened by a click and its row chosen by the arrow keys and Enter.
    void Choose_Row(const int* value, int row) {
        const View_Area_Item* list = Item(value);
        ASSERT_NE(list, nullptr) << "no list for row " << row;
        Scroll_To(*list);
        std::string keys = "key";
        for (int k = *value; k < row; ++k) keys += " Down";
        for (int k = *value; k > row; --k) keys += " Up";
        Act("click " + At(*list, 10, -2) + "\n" + keys + " Enter\n");
    }
};
