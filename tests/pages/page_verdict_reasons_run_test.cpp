// What a tab shows under U_max is what the batch report of the same file ends with, on the window
// road as the host drives it (the built program headless on a script, in a scratch folder with the
// host folders and the shipped examples): a force that the bolted connection's setting asks no
// check of leaves the tab as the file without it, and a T-stub whose resistance is 0 says why on its
// tab, as its report's line does.
#include <gtest/gtest.h>

#include <string>

#include "frame/code_edition.h"
#include "frame/steel_grades.h"
#include "pages/headless_window_fixture.h"
#include "pages/window_scripts.h"
#include "text/cp437.h"

namespace {

// The register's T-stub tabs on the 1024 x 768 screen of the headless host.
constexpr Screen_Point T_Stub_Tension_Tab{252, 30}, T_Stub_Compression_Tab{323, 30};

class Page_Verdict_Reasons : public Headless_Window {
  protected:
    // The window on the position, its tab clicked: the trace of the tab as it shows.
    std::string Tab_Shown(Screen_Point tab, const std::string& id) {
        return Before(Run(Click(tab) + "mark shown\n", id), "shown");
    }
};

// The report's line that holds the text, from the text on (UTF-8).
std::string Report_Line_From(const std::string& report, const std::string& text) {
    const std::size_t at = report.find(text);
    return at == std::string::npos ? std::string() : report.substr(at, report.find('\n', at) - at);
}

// The plate 50 mm thick of 1.4401, whose table ends at 40 mm in the edition 2025: f_y = f_u = 0.
void Stainless_Beyond_Table(Plate& p) {
    p.t = 50.0;
    Init_Plate_Material(&p.material);
    p.material.grade = Stainless_Steel_First + 1;
    Check_Plate_Material(&p.material, 1.0, nullptr, 0, "", Code_Edition_2025);
}

}  // namespace

// B002 (category A, F_v,Ed = 60 kN, F_t,Ed = 40 kN per bolt) saved with F_v,Ed,ser = 30 kN, as the
// bolted form keeps it after a switch from category B: the tab shows the example's U_max, verified,
// with no reason under it, and F_v,Ed,ser greyed with its value, as category A takes no force in
// service; the batch report verifies at the example's U_max with the force's line and why. With
// F_v,Ed = 0 beside it, the force at the ultimate limit state is missing: the tab and the report
// stand open and say so.
TEST_F(Page_Verdict_Reasons, AForceInServiceOfCategoryALeavesTheBoltedTabAndReportAsTheFileWithoutIt) {
    // U_max on B002's tab (baseline 581, from x 821), and F_v,Ed,ser greyed (far down its tab).
    const std::string utilisation = " 821 581 4096 0,128,0 \"0.560  ≤ 1  ok\"";
    const std::string service_field = " 329 889 0 130,130,130 ";
    Connection_Record R{};
    Example_Positions[1].setup(R);
    Write_Position("B002", R);
    const std::string example_tab = Tab_Shown(Bolted_Tab, "B002");
    const std::string example_report = From_Cp437(Batch("B002"));
    ASSERT_TRUE(Has(example_report, "Nachweis erbracht")) << example_report;
    EXPECT_TRUE(Has(example_tab, utilisation)) << example_tab;
    EXPECT_TRUE(Has(example_tab, service_field + "\"   0.0\"")) << example_tab;

    R.bolted.F_v_Ed_ser = 30000.0;
    Write_Position("B002", R);
    const std::string tab = Tab_Shown(Bolted_Tab, "B002");
    EXPECT_TRUE(Has(tab, utilisation)) << tab;
    EXPECT_FALSE(Has(tab, "offen: ")) << tab;
    EXPECT_TRUE(Has(tab, service_field + "\"  30.0\"")) << tab;
    const std::string report = From_Cp437(Batch("B002"));
    EXPECT_TRUE(Has(report, "Schraube F╬\\v,Ed,ser╬r = 30.0 kN (kein Nachweis: nur in Kategorie B)\n")) << report;
    EXPECT_TRUE(Has(report, "Nachweis erbracht")) << report;
    EXPECT_EQ(Report_Line_From(report, "Maximale Ausnutzung"), Report_Line_From(example_report, "Maximale Ausnutzung"));

    R.bolted.F_v_Ed = 0.0;
    Write_Position("B002", R);
    const std::string alone = Tab_Shown(Bolted_Tab, "B002");
    EXPECT_TRUE(Has(alone, "\"XXXXXX\"")) << alone;
    EXPECT_TRUE(Has(alone, " 511 603 4096 255,0,0 \"offen: Bemessungskraft im GZT = 0\"")) << alone;
    EXPECT_TRUE(Has(From_Cp437(Batch("B002")), "Tragfähigkeit nicht nachgewiesen (offen: Bemessungskraft im GZT = 0)"));
}

// B004 and B005 with their flange or base plate of 1.4401, 50 mm thick, in the edition 2025: the
// report fails for a resistance of 0 and names the yield strength behind it; each tab shows U_max as
// not determinable and under it, in red on the next row from the right column's edge, the same
// reason. As shipped, neither tab has such a line.
TEST_F(Page_Verdict_Reasons, ATStubWithoutResistanceSaysWhyOnItsTab) {
    struct Case {
        int example;
        Screen_Point tab;
        const char* report_line;   // UTF-8, up to the arrow
        const char* shown;         // the reason on the tab
    };
    const Case cases[] = {
        {3, T_Stub_Tension_Tab, " F╬\\T,Rd╬r = 0 (f╬\\y╬r = 0.0 N/mm²)  ",
         " 511 515 4096 255,0,0 \"FT,Rd = 0 (fy = 0.0 N/mm²): Nachweis wird nicht geführt\""},
        {4, T_Stub_Compression_Tab, " F╬\\c,Rd╬r = 0 (f╬\\y╬r = 0)  ",
         " 511 384 4096 255,0,0 \"Fc,Rd = 0 (fy = 0): Nachweis wird nicht geführt\""},
    };
    for (const Case& c : cases) {
        const std::string id = Example_Positions[c.example].id;
        SCOPED_TRACE(id);
        EXPECT_FALSE(Has(Tab_Shown(c.tab, id), "Nachweis wird nicht geführt"));
        Connection_Record R{};
        Example_Positions[c.example].setup(R);
        R.Code_Edition = Code_Edition_2025;
        Stainless_Beyond_Table(c.example == 3 ? R.tension.flange : R.compression.plate);
        Write_Position(id, R);
        const std::string report = From_Cp437(Batch(id));
        EXPECT_TRUE(Has(report, c.report_line)) << report;
        EXPECT_TRUE(Has(report, "Tragfähigkeit nicht gewährleistet")) << report;
        const std::string shown = Tab_Shown(c.tab, id);
        // No utilisation, and the verdict the report ends with: not met.
        EXPECT_TRUE(Has(shown, "\"XXXXXX  nicht ok !!\"")) << shown;
        EXPECT_TRUE(Has(shown, c.shown)) << shown;
    }
}
