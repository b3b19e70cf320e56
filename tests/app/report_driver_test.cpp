#include "app/report_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "annex/annex_record.h"
#include "annex/ec2_block.h"
#include "checks/check_context_support.h"
#include "example_positions.h"
#include "pages/generated_positions.h"
#include "platform/printlist/print_list_renderer.h"
#include "report/headings.h"
#include "report/report_capture.h"
#include "report/utilisation_rule.h"
#include "report_positions.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text/stream_print.h"
#include "text_source.h"

namespace {

}  // namespace

TEST(Report_Driver, OverallUtilisationRule) {
    struct Case {
        double overall, check, expected;
    };
    const Case cases[] = {
        {0.0, 0.5, 0.5},     {0.5, 0.3, 0.5},      {0.5, 0.8, 0.8},   {0.8, -1.0, -1.0},
        {-1.0, 0.8, -1.0},   // once not determinable, later checks leave it so
        {-1.0, -1.0, -1.0},  {0.2, -0.0005, 0.2},  // a value just below 0 is still determinable
        {0.0, 0.0, 0.0},     {1.2, 1.0, 1.2},
        // A utilisation that is not a number is not determinable, whichever side holds it.
        {0.5, NAN, -1.0},    {NAN, 0.5, -1.0},     {-1.0, NAN, -1.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Combine_U_Max(c.overall, c.check), c.expected) << c.overall << " then " << c.check;
    // The sequence of the driver: a welded check not determinable, then a T-stub at 0.8.
    double U = 0.0;
    for (double check : {0.3, -1.0, 0.8}) U = Combine_U_Max(U, check);
    EXPECT_EQ(U, -1.0);
    U = 0.0;
    for (double check : {0.3, std::nan(""), 0.8}) U = Combine_U_Max(U, check);
    EXPECT_EQ(U, -1.0);
}

TEST(Report_Driver, LoadThatIsNotANumberIsNeverVerified) {
    // Values that no reader lets through, put into the record directly: each check must count its
    // utilisation as not determinable and the overall value with it.
    struct Case {
        const char* name;
        int example;
        void (*spoil)(Connection_Record& R);
    };
    const Case cases[] = {
        {"bolt shear", 1, [](Connection_Record& R) { R.bolted.F_v_Ed = NAN; }},
        {"bolt tension", 1, [](Connection_Record& R) { R.bolted.F_t_Ed = NAN; }},
        {"bolt plate", 1, [](Connection_Record& R) { R.bolted.plate_1.t = NAN; }},
        {"weld force", 2, [](Connection_Record& R) { R.welded.N_Ed = NAN; }},
        {"weld throat", 2, [](Connection_Record& R) { R.welded.weld.a = NAN; }},
        {"T-stub tension", 3, [](Connection_Record& R) { R.tension.F_t_Ed[0] = NAN; }},
        {"T-stub compression", 4, [](Connection_Record& R) { R.compression.F_c_Ed = NAN; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        static Connection_Record R{};
        Example_Positions[c.example].setup(R);
        c.spoil(R);
        Report_Capture report;
        Run_Connection_Checks(&R, report.stream);
        const std::string text = From_Cp437(report.text());
        EXPECT_EQ(R.U_max, -1.0);
        EXPECT_FALSE(Has(text, "Nachweis erbracht"));
        EXPECT_TRUE(Has(text, "Tragfähigkeit nicht gewährleistet !!")) << text;
    }
}

// The batch run, the previews and the recomputation after an edit check every connection under the
// position's context: its edition and γc of the active annex, whatever the records held before.
TEST(Report_Driver, EveryConnectionIsCheckedUnderThePositionsContext) {
    static Connection_Record R{};
    for (const int edition : {Code_Edition_2010, Code_Edition_2025}) {
        for (const bool report : {false, true}) {
            SCOPED_TRACE(Format_Text("edition %d, report %d", edition, report));
            Example_Positions[0].setup(R);   // all four connection types
            R.Code_Edition = edition;
            NAD_Get_EC2()->gamma_c[0] = 1.35;
            const Check_Context stale = Prepared_Check_Context(0, 0, nullptr, 1 - edition, 0.0);
            R.bolted.context = R.welded.context = R.tension.check_context = R.compression.context = stale;
            Report_Capture capture;
            Run_Connection_Checks(&R, report ? capture.stream : nullptr);
            const Check_Context position = Position_Check_Context(R);
            EXPECT_EQ(position.edition, edition);
            EXPECT_EQ(position.gamma_c, 1.35);
            EXPECT_EQ(Context_Differences(R.bolted.context, position), "");
            EXPECT_EQ(Context_Differences(R.welded.context, position), "");
            EXPECT_EQ(Context_Differences(R.tension.check_context, position), "");
            EXPECT_EQ(Context_Differences(R.compression.context, position), "");
        }
    }
}

TEST(Report_Driver, SafetyFactorMasksByFastener) {
    struct Case {
        int type, shear, tension, preloaded, slip_resistant, mask;
    };
    const Case cases[] = {
        {Fastener_Bolt, Shear_Category_A, Tension_Category_D, 0, 0, 0x001},
        {Fastener_Bolt, Shear_Category_B, Tension_Category_D, 0, 0, 0x081},
        {Fastener_Bolt, Shear_Category_C, Tension_Category_E, 1, 1, 0x301},
        {Fastener_Bolt, Shear_Category_A, Tension_Category_E, 1, 0, 0x001},   // preload not controlled
        {Fastener_Bolt, Shear_Category_A, Tension_Category_E, 0, 1, 0x001},
        {Fastener_Rivet, Shear_Category_B, Tension_Category_D, 0, 0, 0x011},
        {Fastener_Injection_Bolt, Shear_Category_A, Tension_Category_D, 0, 0, 0x021},
        {Fastener_Injection_Bolt, Shear_Category_C, Tension_Category_E, 1, 1, 0x121},
        {Fastener_Pin, Shear_Category_A, Tension_Category_D, 0, 0, 0x041},
        {Fastener_Anchor_Bolt, Shear_Category_C, Tension_Category_E, 1, 1, 0x001},
    };
    for (const Case& c : cases) {
        static Bolt_Connection B{};
        Init_Bolt_Connection(&B);
        B.fastener.type = c.type;
        B.Shear_Category = c.shear;
        B.Tension_Category = c.tension;
        B.fastener.preloaded = c.preloaded;
        B.fastener.slip_resistant = c.slip_resistant;
        EXPECT_EQ(Bolt_Safety_Factor_Mask(B), c.mask) << "type " << c.type << " shear " << c.shear;
    }
}

TEST(Report_Driver, WeldedChapterPrintsTheFactorsOfBothWeldStrengths) {
    static Connection_Record R{};
    Example_Positions[2].setup(R);
    Report_Capture report;
    Run_Connection_Checks(&R, report.stream);
    EXPECT_TRUE(Has(report.text(), "Beanspruchbarkeit von Querschnitten γ╬\\M0╬r = 1.00"_rf));
    EXPECT_TRUE(Has(report.text(), "Blechen auf Lochleibung γ╬\\M2╬r = 1.25"_rf));
}

// The T-stub in tension lists γM2 under its partial factors beside γM0: F_t,Rd of its bolts and the
// web weld take it. The T-stub in compression lists γM0 alone.
TEST(Report_Driver, TStubChaptersListTheFactorsTheirResistancesTake) {
    const std::string M0 = " Beanspruchbarkeit von Querschnitten γ╬\\M0╬r = 1.00\n"_rf;
    const std::string M2 = " Beanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung γ╬\\M2╬r = 1.25\n"_rf;
    const struct {
        int example;
        std::string factors;
    } cases[] = {{3, M0 + M2}, {4, M0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        static Connection_Record R{};
        Example_Positions[c.example].setup(R);
        Report_Capture report;
        Run_Connection_Checks(&R, report.stream);
        const std::string text = report.text();
        // The factor lines stand in a format of their own, indented under the heading.
        const std::size_t heading = text.find(" ╬HMaterialsicherheitsbeiwerte\n"_cp);
        ASSERT_NE(heading, std::string::npos);
        const std::size_t first = text.find("\n-1\n", heading) + 4;
        EXPECT_EQ(text.substr(first, c.factors.size() + 1), c.factors + "#") << text.substr(heading, 400);
    }
}

TEST(Report_Driver, UniformSteelReachesEveryPlateButTheConcreteOfAnAnchor) {
    constexpr int S355 = 2;
    Connection_Record& R = Connection;
    Default_Connection_Record(&R);
    R.welded_active = 0;   // inactive types receive it as well
    R.uniform_steel = 1;
    R.uniform_material.grade = S355;
    R.bolted.fastener.type = Fastener_Anchor_Bolt;
    R.bolted.plate_1.t = 10.0;
    R.bolted.plate_2.t = 50.0;
    R.welded.plate1.t = 50.0;
    R.welded.plate2.t = 10.0;
    R.tension.flange.t = 20.0;
    R.compression.plate.t = 50.0;
    Apply_Uniform_Steel_Grade();
    // S355 under the example's edition 2025: f_y 355 N/mm² up to 40 mm, 325 N/mm² above.
    EXPECT_EQ(R.bolted.plate_1.material.grade, S355);
    EXPECT_EQ(R.bolted.plate_1.material.f_y, 355.0);
    EXPECT_EQ(R.bolted.plate_2.material.grade, 0);
    EXPECT_EQ(R.welded.plate1.material.f_y, 325.0);
    EXPECT_EQ(R.welded.plate2.material.f_y, 355.0);
    EXPECT_EQ(R.tension.flange.material.f_y, 355.0);
    EXPECT_EQ(R.compression.plate.material.grade, S355);
    EXPECT_EQ(R.compression.plate.material.f_y, 325.0);

    R.bolted.fastener.type = Fastener_Bolt;
    Apply_Uniform_Steel_Grade();
    EXPECT_EQ(R.bolted.plate_2.material.grade, S355);
    EXPECT_EQ(R.bolted.plate_2.material.f_y, 325.0);
}

TEST(Report_Driver, ComputeOnlyGivesTheValueOfTheReportRun) {
    static Connection_Record R{};
    Example_Positions[2].setup(R);   // the welded example: σ_1,w,Ed / f_1w,d = 132.6 / 360 = 0.368
    R.compression_active = 1;
    R.compression.F_c_Ed = 20000.0;   // below 0.1: the weld governs
    Run_Connection_Checks(&R, nullptr);
    const double computed = R.U_max;
    EXPECT_NEAR(computed, 150000.0 / (800.0 * std::sqrt(2.0) * 360.0), 1e-9);
    Report_Capture report;
    Run_Connection_Checks(&R, report.stream);
    EXPECT_EQ(R.U_max, computed);
    EXPECT_TRUE(Has(report.text(), "U╬\\max╬r╬H = 0.368  <  1"_cp));
}

TEST(Report_Driver, ResultBlockErrorsAndVerdicts) {
    struct Case {
        const char* name;
        double U;
        int weld_error, compression_error, detail;
        bool utilisation_line;
        std::string error_line, verdict;
        bool bolt_verified_nothing = false;   // loads on the bolts, no line set one against a resistance
        double tolerance = 0.0;               // percent
    };
    const std::string verified = "╬B╬{C 1 40 140 255}Nachweis erbracht╬{C 768}\n";
    const std::string not_verified = "╬B╬{C 1 230 0 0}Tragfähigkeit nicht gewährleistet !!╬{C 768}\n";
    const std::string not_determinable = "╬B╬{C 1 230 0 0}Tragfähigkeit nicht ermittelbar !!╬{C 768}\n";
    const Case cases[] = {
        {"weld not determinable", -1.0, 1, 0, 1, false, "Fehler - Schweißverbindung ╬{C 1 230 0 0}╬H!!╬{C 768}\n",
         not_verified},
        {"compression error below 1", 0.5, 0, 1, 0, true,
         "Fehler - T-Stummel unter Druckbelastung ╬{C 1 230 0 0}╬H!!╬{C 768}\n", not_verified},
        {"error at minimal detail", 0.5, 1, 0, 0, true, "Fehler - Schweißverbindung", not_verified},
        {"verified", 0.5, 0, 0, 1, true, "", verified},
        // The shortest report ends with its verdict as well.
        {"verified at minimal detail", 0.5, 0, 0, 0, true, "", verified},
        {"above 999.999", 1000.0, 0, 0, 1, false, "", not_verified},
        {"not a number", NAN, 0, 0, 1, false, "", not_verified},
        // The other connections' U does not stand for the bolts that verified nothing; a failure does.
        {"bolts verified nothing", 0.5, 0, 0, 1, true, "", not_determinable, true},
        {"bolts verified nothing, minimal detail", 0.5, 0, 0, 0, true, "", not_determinable, true},
        {"bolts verified nothing, U within the tolerance", 1.02, 0, 0, 1, true, "", not_determinable, true, 5.0},
        {"bolts verified nothing beside U above 1", 1.2, 0, 0, 1, true, "", not_verified, true},
        {"bolts verified nothing beside an error", 0.5, 1, 0, 1, true, "Fehler - Schweißverbindung", not_verified, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        static Connection_Record R{};
        Init_Connection_Record(&R);
        R.U_max = c.U;
        R.welded.check_error_flags = c.weld_error;
        R.compression.Check_Error_Flags = c.compression_error;
        R.tension.Check_Error_Flags = 1;
        R.tension_active = 0;   // the error word of an inactive type is not reported
        R.bolted.context.verification = c.bolt_verified_nothing;
        R.bolted.F_v_Ed = 50000.0;
        R.print.tolerance_percent = c.tolerance;
        Report_Capture report;
        Write_Result_Block(R, report.stream, c.detail);
        const std::string text = From_Cp437(report.text());
        EXPECT_EQ(Has(text, "Maximale Ausnutzung"), c.utilisation_line);
        if (!c.error_line.empty()) {
            EXPECT_TRUE(Has(text, c.error_line)) << text;
        }
        EXPECT_FALSE(Has(text, "Zugbelastung"));
        EXPECT_TRUE(Has(text, c.verdict)) << text;
    }
}

namespace {

// The "Ergebnis" block (UTF-8) of a position whose bolts and weld were verified, the other
// connections inactive, with the largest utilisation U_max, the tolerance of the print settings
// (percent) and what the bolts and the weld left out.
std::string Verified_Result_Text(double U_max, double tolerance, int bolts_left_out = 0, int weld_left_out = 0) {
    static Connection_Record R{};
    Init_Connection_Record(&R);
    R.tension_active = R.compression_active = 0;
    R.U_max = U_max;
    R.print.tolerance_percent = tolerance;
    R.bolted.context.verification = R.welded.context.verification = 1;
    R.bolted.results.verifications = 1;
    R.bolted.results.left_out = bolts_left_out;
    R.welded.results.left_out = weld_left_out;
    Report_Capture report;
    Write_Result_Block(R, report.stream, 1);
    return From_Cp437(report.text());
}

}  // namespace

// The overall utilisation's line decides by the rule of every utilisation line, whatever the
// checks hand it: a U_max above 1 within the rule's tolerance reads 1.000 ≤ 1 ok, as the verdict
// beside it, and from the tolerance on it fails (without a tolerance of the print settings).
TEST(Report_Driver, OverallUtilisationLineTakesTheRuleAroundOne) {
    const std::string ok = "╬{C 1 40 140 255}╬Hok╬{C 768}\n", not_ok = "╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}\n";
    const std::string verified = "╬B╬{C 1 40 140 255}Nachweis erbracht╬{C 768}\n";
    const std::string not_verified = "╬B╬{C 1 230 0 0}Tragfähigkeit nicht gewährleistet !!╬{C 768}\n";
    const struct {
        double U;
        std::string line, verdict;
    } cases[] = {
        {1.0, "1.000  ≤  1  " + ok, verified},
        {1.0004, "1.000  ≤  1  " + ok, verified},
        {1.0 + 0.999 * U_Tolerance, "1.000  ≤  1  " + ok, verified},
        {1.0 + U_Tolerance, "1.001  >  1  " + not_ok, not_verified},
        {1.0018, "1.002  >  1  " + not_ok, not_verified},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.U);
        const std::string text = Verified_Result_Text(c.U, 0.0);
        EXPECT_TRUE(Has(text, "Maximale Ausnutzung:  U╬\\max╬r╬H = " + c.line)) << text;
        EXPECT_TRUE(Has(text, c.verdict)) << text;
    }
}

// A positive verdict in "Ergebnis" names what the connections left out, each after its name, also
// within the tolerance; a negative or open verdict stays as it is.
TEST(Report_Driver, ResultVerdictNamesWhatWasLeftOut) {
    const std::string named = "╬B╬{C 1 40 140 255}Nachweis erbracht╬{C 768}╬{C 1 165 75 165}  (nicht geführt: "
                              "Schraubenverbindung: Querschnittsversagen, Rand-/Lochabstände; Schweißverbindung: "
                              "Konstruktionsregeln der Naht)╬{C 768}";
    struct Case {
        double U, tolerance;
        std::string verdict;
    };
    const Case cases[] = {
        {0.5, 0.0, named + "\n"},
        {1.02, 5.0, named + "╬r  (5% Toleranz)\n"},
        {1.2, 5.0, "╬B╬{C 1 230 0 0}Tragfähigkeit nicht gewährleistet !!╬{C 768}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.U);
        const std::string text =
            Verified_Result_Text(c.U, c.tolerance, Left_Out_Net_Section | Left_Out_Spacing, Weld_Left_Out_Detailing);
        EXPECT_TRUE(Has(text, c.verdict)) << text;
    }
}

// A heading stands only where something follows it. The record of a new input has no loads: at
// detail level 0 without verification the T-stub in compression prints no resistance and there is
// no result, so that neither "Tragfähigkeit" of that chapter nor "Ergebnis" is written, and the next
// chapter takes the number the left-out heading would have had. With verification every check and
// the result close with their verdict at every level, so both headings stand with their lines.
TEST(Report_Driver, HeadingOnlyWhereTextFollows) {
    struct Case {
        int detail, verification;
        bool resistance, result;
        const char* standards;
    } cases[] = {
        {0, 0, false, false, "╬@5. Vorschriften"},
        {0, 1, true, true, "╬@6. Vorschriften"},
        {1, 1, true, true, "╬@6. Vorschriften"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.detail) + (c.verification ? " with verification" : ""));
        static Connection_Record R{};
        Default_Connection_Record(&R);
        R.print.detail_level = c.detail;
        R.verification = c.verification;
        OLI_End_Paragraph(nullptr);   // a fresh writer, as a report file begins
        OLI_Reset_Chapters(0, 0, 1);
        OLI_Set_Bookmark_Depth(6);
        OLI_Set_Bookmark_Group_Depth(1);
        Report_Capture report;
        Run_Connection_Checks(&R, report.stream);
        const std::string text = report.text();
        EXPECT_TRUE(Has(text, "╬@3.2. Tragfähigkeit"_cp));
        // The bolted chapter's heading stands before its text (the report's first resistance
        // line), which runs on past the window of 512 bytes in which it gathers on the stack.
        const std::size_t heading = text.find("╬@1.2. Tragfähigkeit"_cp);
        const std::size_t first = text.find("Randabstand:");
        ASSERT_NE(heading, std::string::npos);
        EXPECT_LT(heading, first);
        const std::size_t next = text.find("setBookmark", first);
        ASSERT_NE(next, std::string::npos);
        if (c.verification) {
            EXPECT_GT(next - first, 1024u);
        }
        EXPECT_EQ(Has(text, "╬@4.2. Tragfähigkeit"_cp), c.resistance);
        EXPECT_EQ(Has(text, "Ergebnis"), c.result);
        EXPECT_TRUE(Has(text, To_Cp437(c.standards))) << text;
        // The report stays a well-formed print list: every block the viewer reads whole.
        EXPECT_EQ(Render_Print_List(text, {}).warnings.count, 0);
    }
}

namespace {

// The report's text lines (those that begin with the line prefix), without its graphic blocks: each
// block runs from "#SHOWGRAFIC" to the next line that begins with '#'.
std::string Text_Lines_Without_Graphics(const std::string& report) {
    std::string lines;
    bool graphic = false;
    std::size_t at = 0;
    while (at < report.size()) {
        std::size_t end = report.find('\n', at);
        if (end == std::string::npos) end = report.size();
        const std::string line = report.substr(at, end - at);
        at = end + 1;
        if (line.rfind("#SHOWGRAFIC", 0) == 0) graphic = true;
        else if (!line.empty() && line[0] == '#') graphic = false;
        if (!graphic && !line.empty() && line[0] == ' ') lines += line + "\n";
    }
    return lines;
}

}  // namespace

// Drawing never writes a record: the sketches draw a copy brought into form, and the input protocol
// shows the same copy whether a sketch was drawn or not; the record stays as loaded for the check,
// whose own input check says what it replaces. So a report says every line alike with and without
// its sketches. Before, the sketch's input check brought the record itself into form: a report with
// sketches printed the derived fastener (a preloaded HV bolt) where one without printed the record
// as stored, and the check no longer saw what the input had given. Checked on the shipped examples
// and on generated positions of every connection type as an engineer enters them, before any check
// has brought them into form.
TEST(Report_Driver, EveryLineStandsAlikeWithAndWithoutTheSketches) {
    std::vector<std::pair<std::string, Connection_Record>> positions;
    for (const Example_Position& example : Example_Positions) {
        Connection_Record R{};
        example.setup(R);
        positions.emplace_back(example.id, R);
    }
    for (const Generated_Kind kind : All_Generated_Kinds)
        for (unsigned seed = 1; seed <= 6; ++seed)
            positions.emplace_back("kind " + std::to_string(static_cast<int>(kind)) + ", seed " + std::to_string(seed),
                                   Generate_Position(kind, seed));
    std::size_t drawn = 0;   // positions whose input lets a sketch be drawn
    for (const auto& [name, R] : positions) {
        SCOPED_TRACE(name);
        Connection_Record with_sketches = R, without_sketches = R;
        const std::string with = Report_Of(with_sketches, 1), without = Report_Of(without_sketches, 0);
        if (with.find("#SHOWGRAFIC") != std::string::npos) ++drawn;
        EXPECT_EQ(Text_Lines_Without_Graphics(with), Text_Lines_Without_Graphics(without));
    }
    EXPECT_GT(drawn, positions.size() / 2);
}

// An input that a check replaces for its model (four bolts per row on a column flange taken as two,
// the end plate's model for four bolts with given lengths, the normal force and moments that a slot
// weld cannot carry) stays in the record as given: the second run computes and says the same as the
// first, and the record that a save writes after it gives the same report again.
TEST(Report_Driver, AReplacedInputStaysAsGivenAndEveryRunSaysItAgain) {
    struct Case {
        const char* name;
        int example;
        void (*set)(Connection_Record& R);
        void (*kept)(const Connection_Record& R);
        const char* said;
    };
    const auto four_on_column_flange = [](const Connection_Record& R) {
        EXPECT_EQ(R.tension.bolts_per_row, 4);
        EXPECT_EQ(R.tension.location, T_Stub_Column_Flange);
    };
    const Case cases[] = {
        {"four bolts on the column flange", 3,
         [](Connection_Record& R) {
             R.tension.location = T_Stub_Column_Flange;
             R.tension.bolts_per_row = 4;
         },
         four_on_column_flange, "gerechnet mit 2 Schrauben je Schraubenreihe"},
        {"four bolts with given lengths", 3,
         [](Connection_Record& R) {
             R.tension.location = T_Stub_Column_Flange;
             R.tension.bolts_per_row = 4;
             R.tension.lengths_given = 1;
             R.tension.sum_l_eff_1 = R.tension.sum_l_eff_2 = 300.0;
         },
         four_on_column_flange, "Stirnblech"},
        {"slot weld under a normal force and moments", 2,
         [](Connection_Record& R) {
             R.welded.weld.type = Weld_Slot;
             R.welded.weld.d = 45.0;
             R.welded.weld.l = 150.0;
             R.welded.V_par_Ed = 40000.0;
             R.welded.N_Ed = 50000.0;
             R.welded.M_par_Ed = 2000.0;
             R.welded.M_perp_Ed = 3000.0;
         },
         [](const Connection_Record& R) {
             EXPECT_EQ(R.welded.N_Ed, 50000.0);
             EXPECT_EQ(R.welded.M_par_Ed, 2000.0);
             EXPECT_EQ(R.welded.M_perp_Ed, 3000.0);
         },
         "werden ignoriert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        static Connection_Record R{};
        Example_Positions[c.example].setup(R);
        c.set(R);
        std::string reports[2];
        double U[2] = {};
        for (int run = 0; run < 2; ++run) {
            Reset_Heading_State();
            Report_Capture report;
            Run_Connection_Checks(&R, report.stream);
            reports[run] = From_Cp437(report.text());
            U[run] = R.U_max;
            c.kept(R);
        }
        EXPECT_NE(reports[0].find(c.said), std::string::npos) << reports[0];
        EXPECT_EQ(reports[1], reports[0]);
        EXPECT_EQ(U[1], U[0]);
        // The loads a slot weld cannot carry stand open: its utilisation is not determinable.
        if (c.example == 2) {
            EXPECT_EQ(U[0], -1.0);
            EXPECT_NE(reports[0].find("Tragfähigkeit nicht nachgewiesen (offen: N╬\\Ed╬r und M╬\\Ed╬r) !!"),
                      std::string::npos);
        } else {
            EXPECT_GT(U[0], 0.0);
        }
        static Connection_Record saved{};
        Text_Source written(Capture_Output([&](FILE* s) { Write_Input_File(s, &R); }));
        ASSERT_EQ(Read_Input_File(written.cursor, &saved), 0);
        c.kept(saved);
        Reset_Heading_State();
        Report_Capture again;
        Run_Connection_Checks(&saved, again.stream);
        EXPECT_EQ(From_Cp437(again.text()), reports[0]);
    }
}
