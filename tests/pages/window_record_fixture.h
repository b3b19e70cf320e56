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
#include "common/run_state.h"
#include "frame/safety_factors.h"
#include "gui/view_areas.h"
#include "pages/main_window.h"
#include "pages/page_edit_flags.h"
#include "pages/tab_page_builder.h"
#include "platform/host/host_library.h"
#include "sketches/screen_palette.h"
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
        std::snprintf(Input_File_Suffix, sizeof Input_File_Suffix, "_01.INP");
        std::snprintf(Report_File_Suffix, sizeof Report_File_Suffix, "_01.OLI");
        Release_All_View_Areas();
        Host_Open_Screen(1024, 768);
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 0, 1);
        Init_Screen_Palette();
        // The main window's view area (src/pages/main_window.cpp).
        area = Create_Scrollable_View_Area(9, 55, 1010, 755, 1, 1);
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
