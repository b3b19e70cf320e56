// The course of a connection tab, the utilisation display and the conversion that the frame calls
// around a load of the input file.
#include "pages/tab_page_builder.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "annex/annex_record.h"
#include "annex/ec2_block.h"
#include "app/startup.h"
#include "checks/check_context_support.h"
#include "checks/check_summary.h"
#include "checks/load_table.h"
#include "common/base_path.h"
#include "pages/connection_forms.h"
#include "pages/form_fixture.h"
#include "pages/record_bytes.h"
#include "report/report_capture.h"
#include "test_support.h"
#include "text/cp437.h"

namespace {

TEST(UtilisationDisplay, VerdictByTheRuleOfTheReportLines) {
    Host_Open_Screen(200, 100);
    Init_Screen_Palette();
    const struct {
        double U;
        const char* text;
        int colour;
    } cases[] = {
        {1.0, "1.000  ≤ 1  ok"_cp, Screen_Palette.Green},
        // Just above 1 counts as 1, as in the report; from 1.001 on it fails.
        {1.0004, "1.000  ≤ 1  ok"_cp, Screen_Palette.Green},
        {1.0009, "1.000  ≤ 1  ok"_cp, Screen_Palette.Green},
        {1.001, "1.001  > 1  nicht ok !!", Screen_Palette.Red},
        {1.0011, "1.001  > 1  nicht ok !!", Screen_Palette.Red},
        {0.01, "0.010  ≤ 1  ok"_cp, Screen_Palette.Green},
        {0.5, "0.500  ≤ 1  ok"_cp, Screen_Palette.Green},
        {999.9, "999.900  > 1  nicht ok !!", Screen_Palette.Red},
        // Beyond the display: a failing and a passing verdict all the same.
        {999.95, "> 999.9  > 1  nicht ok !!", Screen_Palette.Red},
        {1134.7, "> 999.9  > 1  nicht ok !!", Screen_Palette.Red},
        {0.0099, "< 0.01  ≤ 1  ok"_cp, Screen_Palette.Green},
        {1e-9, "< 0.01  ≤ 1  ok"_cp, Screen_Palette.Green},
        // Not determinable, and nothing computed.
        {-1.0, "XXXXXX", Screen_Palette.Grey_130},
        {0.0, "XXXXXX", Screen_Palette.Grey_130},
    };
    for (const auto& c : cases) {
        const Utilisation_Text u = Format_Utilisation(c.U);
        EXPECT_STREQ(u.text, c.text) << c.U;
        EXPECT_EQ(u.colour, c.colour) << c.U;
    }
    EXPECT_NE(Screen_Palette.Green, Screen_Palette.Red);
    Exit_Grafik_Mode();
}

// The page and the report say the same of a utilisation: the display's value and verdict are those
// of the report's closing line "maximale Ausnutzung U_max = ...  ≤  1  ok" for the same value, at 1,
// just above it (counted as 1) and from 1.001 on (failed).
TEST(UtilisationDisplay, PageAndReportAgreeAroundOne) {
    Host_Open_Screen(200, 100);
    Init_Screen_Palette();
    for (const double U : {0.5, 1.0, 1.0004, 1.0009, 1.001, 1.0011, 1.2}) {
        SCOPED_TRACE(U);
        const std::string report = Report_Of([&](FILE* s) { Print_Check_Summary(s, 0, U, Decide_Verdict(U, false, "")); });
        const std::size_t at = report.find(" = ");
        ASSERT_NE(at, std::string::npos) << report;
        const std::string shown = report.substr(at + 3, 5);   // "1.000"
        const bool report_fails = report.find("nicht ok") != std::string::npos;
        EXPECT_EQ(report_fails, report.find("Nachweis erbracht") == std::string::npos) << report;
        const Utilisation_Text page = Format_Utilisation(U, Decide_Verdict(U, false, ""));
        EXPECT_EQ(std::string(page.text).substr(0, 5), shown) << page.text << " / " << report;
        EXPECT_EQ(page.colour == Screen_Palette.Red, report_fails) << page.text << " / " << report;
        EXPECT_EQ(std::string(page.text).find("nicht ok") != std::string::npos, report_fails) << page.text;
    }
    Exit_Grafik_Mode();
}

// A connection's U_max shows what its verdict says, as the report's closing block does: verified
// without loads, the 0 of its lines and "ok" where the report says "Nachweis erbracht"; not met,
// "nicht ok" where the report says "nicht gewährleistet", also beside a utilisation that passes or
// none; open or not determinable, "XXXXXX".
TEST(UtilisationDisplay, WithoutAUtilisationTheVerdictDecidesAsInTheReport) {
    Host_Open_Screen(200, 100);
    Init_Screen_Palette();
    const struct {
        double U_max;
        Verdict verdict;
        const char* text;
        int colour;
    } cases[] = {
        {0.0, Verdict::Verified, "0.000  ≤ 1  ok"_cp, Screen_Palette.Green},
        {-0.0005, Verdict::Verified, "0.000  ≤ 1  ok"_cp, Screen_Palette.Green},
        {0.0, Verdict::Not_Verified, "XXXXXX  nicht ok !!", Screen_Palette.Red},
        {0.0, Verdict::Not_Determinable, "XXXXXX", Screen_Palette.Grey_130},
        {-1.0, Verdict::Open, "XXXXXX", Screen_Palette.Grey_130},
        {-1.0, Verdict::Not_Verified, "XXXXXX  nicht ok !!", Screen_Palette.Red},
        // A utilisation that passes beside a verdict not met (an error bit): not "ok", as the report
        // says "nicht gewährleistet"; a failing one as its line says it.
        {0.5, Verdict::Not_Verified, "0.500  nicht ok !!", Screen_Palette.Red},
        {1.2, Verdict::Not_Verified, "1.200  > 1  nicht ok !!", Screen_Palette.Red},
        // Open or not determinable beside a utilisation (a line computed before the open one): no
        // "ok" either.
        {0.5, Verdict::Open, "XXXXXX", Screen_Palette.Grey_130},
        {0.5, Verdict::Not_Determinable, "XXXXXX", Screen_Palette.Grey_130},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.U_max);
        const Utilisation_Text page = Format_Utilisation(c.U_max, c.verdict);
        EXPECT_STREQ(page.text, c.text);
        EXPECT_EQ(page.colour, c.colour);
        const std::string report =
            Report_Of([&](FILE* s) { Print_Check_Summary(s, 0, c.U_max, c.verdict, c.verdict == Verdict::Open ? "Abscheren" : ""); });
        EXPECT_EQ(Has(report, "Nachweis erbracht"), Has(page.text, "ok") && !Has(page.text, "nicht ok")) << report;
        EXPECT_EQ(Has(report, "nicht gewährleistet"_cp), Has(page.text, "nicht ok")) << report;
    }
    Exit_Grafik_Mode();
}

class TabPage : public Form_Area {
  protected:
    Connection_Record R{};
    void SetUp() override {
        Form_Area::SetUp();
        Init_Connection_Record(&R);
        R.verification = 1;
        R.uniform_steel = 1;
    }
};

TEST_F(TabPage, UtilisationDisplayPlacesItsThreeTexts) {
    Draw_Utilisation(area, 742, 752, 802, 300, 1.0011, Verdict::Not_Verified);
    ASSERT_EQ(Items().size(), 3u);
    const View_Area_Item& U = Items()[0];
    const View_Area_Item& max = Items()[1];
    const View_Area_Item& value = Items()[2];
    EXPECT_EQ(U.text, "U      =");
    EXPECT_EQ(U.x1, 742);
    EXPECT_EQ(U.y1, 300);
    EXPECT_EQ(U.font, 0x1000);   // the heading font, its bold style apart
    EXPECT_EQ(U.x2, 1);
    EXPECT_EQ(max.text, "max");
    EXPECT_EQ(max.x1, 752);
    EXPECT_EQ(max.y1, 302);
    EXPECT_EQ(max.font, 4098);
    EXPECT_EQ(value.text, "1.001  > 1  nicht ok !!");
    EXPECT_EQ(value.x1, 802);
    for (const View_Area_Item& item : Items()) EXPECT_EQ(item.colour, Screen_Palette.Red);
}

// The page's check of every connection kind puts back every load of its table of loads as it was
// given, below zero: a load taken as its magnitude, one refused, one whose sign the check reads, one
// that the record's choices rule out, and the loads a slot weld drops; each kind, with a slot weld
// and a pin.
TEST_F(TabPage, EveryLoadOfEveryKindStaysAsGivenAfterThePageCheck) {
    R.bolted_active = R.welded_active = R.tension_active = R.compression_active = 1;
    R.tension.row_count = 3;
    int loads = 0;
    auto negate_each = [&](auto& record, auto set_up) {
        using Record = std::remove_reference_t<decltype(record)>;
        const std::size_t count = Load_Table_Of(record).size();
        for (std::size_t k = 0; k < count; ++k) {
            set_up(record);
            const Load_Entry<Record> load = Load_Table_Of(record)[k];
            SCOPED_TRACE(From_Cp437(load.symbol));
            for (int n = 0; n < Load_Count(load, record); ++n) Load_At(load, record, n) = -4500.0 - n;
            Prepare_Page_Records(&R);
            for (int n = 0; n < Load_Count(load, record); ++n) EXPECT_EQ(Load_At(load, record, n), -4500.0 - n);
            ++loads;
        }
    };
    negate_each(R.bolted, [](Bolt_Connection& B) { B.Shear_Category = Shear_Category_B; });
    negate_each(R.bolted, [](Bolt_Connection& B) {
        B.fastener.type = Fastener_Pin;
        B.fastener.replaceable = 1;
    });
    for (const int type : {Weld_Fillet, Weld_Slot})
        for (const int mode : {Weld_Section_Forces, Weld_Line_Forces, Weld_Stresses})
            negate_each(R.welded, [&](Weld_Connection& W) {
                W.weld.type = type;
                W.force_mode = mode;
            });
    negate_each(R.tension, [](T_Stub_Tension&) {});
    negate_each(R.compression, [](T_Stub_Compression&) {});
    EXPECT_GT(loads, 20);
}

TEST_F(TabPage, InactiveTypeShowsOnlyTheNoticeAndLeavesItsRecordAlone) {
    R.compression_active = 0;
    R.compression.spread_ratio = 0.5;   // the input check would raise it to 1
    R.compression.F_c_Ed = 250000.0;    // N
    Take_Field_Activity_Slot(1);
    Prepare_Page_Records(&R);
    Draw_Connection_Page(&R, Page_T_Stub_Compression, area, 30, 40, 990);
    ASSERT_EQ(Items().size(), 1u);
    const View_Area_Item& notice = Items()[0];
    EXPECT_EQ(notice.text, "Der Nachweis ist inaktiv (siehe erstes Registerblatt)");
    EXPECT_EQ(notice.x1, 340);
    EXPECT_EQ(notice.y1, 40 + 20 + 250);
    EXPECT_EQ(notice.colour, Screen_Palette.Blue);
    EXPECT_EQ(notice.font, 0x1000);
    EXPECT_EQ(notice.x2, 1);
    EXPECT_EQ(Field_Activity_Pool.position, -1);   // the pool was emptied
    EXPECT_EQ(R.compression.spread_ratio, 0.5);
    EXPECT_EQ(R.compression.F_c_Ed, 250000.0);
    EXPECT_EQ(R.compression.context.verification, 0);
}

TEST_F(TabPage, ActiveTypeIsCheckedInItsOwnUnitsAndShownInTheFieldsUnits) {
    R.compression_active = 1;
    R.compression.f_ck = 99.0;
    R.compression.F_c_Ed = 250000.0;   // N, also while the page shows it
    Prepare_Page_Records(&R);
    EXPECT_EQ(R.compression.f_ck, 20.0);   // derived from the concrete class by the input check
    EXPECT_EQ(R.compression.F_c_Ed, 250000.0);
    // The page shows the prepared record and writes nothing into it.
    const Record_Bytes kept(R);
    Draw_Connection_Page(&R, Page_T_Stub_Compression, area, 30, 40, 990);
    EXPECT_EQ(kept.Changed(), "");
    const View_Area_Item* F = Field_Of(&R.compression.F_c_Ed);
    ASSERT_NE(F, nullptr);
    EXPECT_EQ(Float_Field_Text(*F), " 250.0");   // kN
    EXPECT_EQ(R.compression.context.uniform_steel, 1);
    EXPECT_EQ(R.compression.context.verification, 1);
    const View_Area_Item* heading = Find("Nachweis eines T-Stummels unter Druckbeanspruchung:");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x1, 40);
    EXPECT_EQ(heading->y1, 60);
    EXPECT_EQ(heading->colour, Screen_Palette.Black);
    // The form starts one heading step lower, at x + 10.
    const View_Area_Item* painter = nullptr;
    for (const View_Area_Item& item : Items())
        if (item.kind == View_Item_Kind::Painter_Box) painter = &item;
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->x1, 50);
    EXPECT_EQ(painter->y1, 87);
}

// The window's page check takes the position's context, as the computation does: the edition of the
// record and γc of the active annex.
TEST_F(TabPage, EachPageIsCheckedUnderThePositionsContext) {
    for (const int edition : {Code_Edition_2010, Code_Edition_2025}) {
        R.Code_Edition = edition;
        NAD_Get_EC2()->gamma_c[0] = 1.35;
        Prepare_Page_Records(&R);
        const Check_Context position = Position_Check_Context(R);
        EXPECT_EQ(position.edition, edition);
        EXPECT_EQ(Context_Differences(R.bolted.context, position), "") << edition;
        EXPECT_EQ(Context_Differences(R.welded.context, position), "") << edition;
        EXPECT_EQ(Context_Differences(R.tension.check_context, position), "") << edition;
        EXPECT_EQ(Context_Differences(R.compression.context, position), "") << edition;
    }
}

TEST_F(TabPage, BoltedHeadingStandsFirst) {
    R.bolted_active = 1;
    Init_Bolt_Connection(&R.bolted);
    Prepare_Page_Records(&R);
    EXPECT_EQ(R.bolted.context.verification, 1);
    Draw_Connection_Page(&R, Page_Bolted, area, 30, 40, 990);
    ASSERT_FALSE(Items().empty());
    EXPECT_EQ(Items()[0].text, "Schrauben-, Niet- oder Bolzenverbindung:");
    EXPECT_EQ(Items()[0].y1, 60);
}

TEST_F(TabPage, TheCodedFieldsOfAllRecordsGoThroughTheEditingVariablesAndBack) {
    R.bolted.F_v_Ed = 1000.0;
    R.bolted.Tension_Category = Tension_Category_E;
    R.welded.N_Ed = 2000.0;
    R.welded.flags = Weld_Flag_Directional;
    R.tension.row_count = 3;
    R.tension.F_t_Ed[0] = 3000.0;
    R.compression.F_c_Ed = 4000.0;
    Show_Connection_Choices(&R);
    EXPECT_EQ(Page_Edit_Flags.tension_category_row, 2);
    EXPECT_EQ(Page_Edit_Flags.weld_directional_method, 1);
    EXPECT_EQ(Page_Edit_Flags.row_count, 3.0);
    Apply_Connection_Choices(&R);
    // No unit changes: the forces stay in N.
    EXPECT_EQ(R.bolted.F_v_Ed, 1000.0);
    EXPECT_EQ(R.welded.N_Ed, 2000.0);
    EXPECT_EQ(R.tension.F_t_Ed[0], 3000.0);
    EXPECT_EQ(R.compression.F_c_Ed, 4000.0);
    EXPECT_EQ(R.bolted.Tension_Category, Tension_Category_E);
    EXPECT_EQ(R.welded.flags, Weld_Flag_Directional | Weld_Flag_Eccentricity);
    EXPECT_EQ(R.tension.row_count, 3);
}

// "sichern", then "langer Anschluss" unticked, then leaving without saving: the saved file is
// loaded again and the report is written from it. The long joint must be the saved one.
TEST(PageConversion, LongJointFollowsTheFileAfterEveryLoad) {
    Scratch_Dir dir;
    Set_Base_Path(dir.file("B001").c_str());
    std::snprintf(Input_File_Suffix, sizeof Input_File_Suffix, "_01.INP");
    Refresh_Mode = 0;
    Install_Page_Load_Hook();
    Page_Edit_Flags = Page_Edit_Flags_Record{};

    Default_Connection_Record(&Connection);
    Connection.bolted.L_j = 640.0;
    Show_Connection_Choices(&Connection);   // as after the first load
    EXPECT_EQ(Page_Edit_Flags.long_joint_ticked, 1);

    // "sichern": the record written as it is.
    {
        std::FILE* f = std::fopen(dir.file("B001_01.INP").c_str(), "w");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Write_Input_File(f, &Connection), 0);
        std::fclose(f);
    }

    Page_Edit_Flags.long_joint_ticked = 0;   // unticked after the save

    EXPECT_EQ(Load_Input_File(), 0);         // "beenden ohne zu speichern" reloads the saved file
    EXPECT_EQ(Page_Edit_Flags.long_joint_ticked, 1);
    Apply_Bolt_Choices(&Connection.bolted);  // as the next edit of the page writes it back
    EXPECT_EQ(Connection.bolted.L_j, 640.0);

    Set_Input_Load_Hook(nullptr);
}

}  // namespace
