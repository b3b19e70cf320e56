// Opening a position in the window and saving it without an edit keeps it as it was: the saved
// file reads back to the same record, and the batch road writes the same report from it, byte for
// byte. Checked on the shipped examples and on generated positions of every connection type.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/base_path.h"
#include "common/cp437.h"
#include "common/run_state.h"
#include "frame/connection_record.h"
#include "frame/example_positions.h"
#include "frame/report_driver.h"
#include "frame/safety_factors.h"
#include "gui/view_areas.h"
#include "pages/main_window.h"
#include "pages/page_edit_flags.h"
#include "pages/tab_page_protocol.h"
#include "platform/host/host_library.h"
#include "sketches/screen_palette.h"
#include "generated_positions.h"
#include "annex/annex_choice.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

class Window_Open_Save : public testing::Test {
  protected:
    Scratch_Dir dir;
    int area = -1;

    void SetUp() override {
        fs::copy(std::string(BASIS_SOURCE_DIR) + "/host", dir.file("host"), fs::copy_options::recursive);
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
        Set_Connection_Conversion(nullptr, nullptr);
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

    // The window road on the input: opened, every tab shown and painted, saved without an edit.
    std::string Open_And_Save(const std::string& input) {
        Write_File(dir.file("P_01.INP"), input);
        Refresh_Mode = 0;
        Page_Edit_Flags = Page_Edit_Flags_Record{};
        Install_Page_Conversion();
        Load_Record_For_Window();
        for (int tab : {2, 3, 4, 5, 1, 2}) {
            Clear_View_Area(area);
            Draw_Main_Window_Page(tab, area, 0, 0, 1023, 767);
            Show_View_Area(area);
        }
        EXPECT_EQ(Save_Input_File(0), 1);
        return Read_File(dir.file("P_01.INP"));
    }
};

TEST_F(Window_Open_Save, TheExamplesKeepEveryValue) {
    for (const Example_Position& example : Example_Positions) {
        SCOPED_TRACE(example.id);
        const std::string input = Example_Input_File(example);
        const std::string report = Batch_Report(input);
        const std::string record = Computed_Record(input);
        const std::string saved = Open_And_Save(input);
        EXPECT_EQ(Computed_Record(saved), record);
        EXPECT_EQ(Batch_Report(saved), report);
    }
}

// How many valid positions of each kind are checked.
struct Generated_Case {
    Generated_Kind kind;
    const char* name;
    int count;
};
constexpr Generated_Case Generated_Cases[] = {
    {Generated_Kind::Bolt, "Schrauben", 60},
    {Generated_Kind::Rivet, "Niete", 20},
    {Generated_Kind::Injection_Bolt, "Injektionsschrauben", 20},
    {Generated_Kind::Pin, "Bolzen", 25},
    {Generated_Kind::Anchor_Bolt, "Ankerschrauben", 30},
    {Generated_Kind::Fillet_Weld, "Kehlnaehte", 25},
    {Generated_Kind::Slot_Weld, "Schlitznaehte", 15},
    {Generated_Kind::Butt_Weld, "Stumpfnaehte", 25},
    {Generated_Kind::Plug_Weld, "Lochschweissungen", 15},
    {Generated_Kind::T_Stub_Tension, "T_Stummel_Zug", 60},
    {Generated_Kind::T_Stub_Compression, "T_Stummel_Druck", 25},
};

class Window_Open_Save_Generated : public Window_Open_Save, public testing::WithParamInterface<Generated_Case> {};

bool Input_Error(const Connection_Record& R) {
    return (R.bolted_active && (R.bolted.Check_Error_Flags & 1)) || (R.welded_active && (R.welded.check_error_flags & 1)) ||
           (R.tension_active && R.tension.Check_Error_Flags) || (R.compression_active && R.compression.Check_Error_Flags);
}

TEST_P(Window_Open_Save_Generated, KeepEveryValue) {
    const Generated_Case& c = GetParam();
    int valid = 0, drawn = 0;
    for (unsigned seed = 1; valid < c.count && drawn < 10 * c.count; ++seed, ++drawn) {
        SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
        Connection_Record R = Generate_Position(c.kind, seed);
        NAD_Set_Annex_By_Name("Deutschland");
        const std::string annex = Capture_Output([](FILE* s) { NAD_Write_Input_Name(s); });
        const std::string drawn_input = Capture_Output([&](FILE* s) { Write_Input_File(s, &R); }) + annex;
        // A valid position: the batch road reads it and its input checks pass. It is taken as the
        // batch road leaves it, so that its derived values stand as computed.
        const std::string input = Computed_Record(drawn_input) + annex;
        if (Input_Error(Connection)) continue;
        ++valid;
        const std::string report = Batch_Report(input);
        const std::string record = Computed_Record(input);
        const std::string saved = Open_And_Save(input);
        ASSERT_EQ(Computed_Record(saved), record);
        ASSERT_EQ(Batch_Report(saved), report);
    }
    std::printf("%s: %d valid positions of %d drawn\n", c.name, valid, drawn);
    EXPECT_EQ(valid, c.count) << "too few of the drawn positions are valid";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Window_Open_Save_Generated, testing::ValuesIn(Generated_Cases),
                         [](const testing::TestParamInfo<Generated_Case>& info) { return info.param.name; });

}  // namespace
