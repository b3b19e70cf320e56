// Every token of an input file, deleted, doubled or replaced by a token of the wrong type: the batch
// road either refuses the file (exit code 2, the old report stays) or writes the report of the
// undamaged file byte for byte. It never computes a changed position from a damaged file. The
// positions are the five shipped examples and positions generated for every connection type, with
// loads, so that a value taken from the wrong field would show in the report.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "annex/annex_choice.h"
#include "annex/annex_record.h"
#include "annex/annex_test_support.h"
#include "app/connection_record.h"
#include "app/input_annex.h"
#include "app/report_driver.h"
#include "checks/bolt_test_support.h"
#include "checks/pin_test_support.h"
#include "checks/tstub_compression_test_support.h"
#include "common/base_path.h"
#include "common/host_bridge.h"
#include "common/run_state.h"
#include "common/text_cursor.h"
#include "example_positions.h"
#include "frame/code_edition.h"
#include "material/concrete_classes.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

// A bolted connection of the joint under shear and tension on every check that the kind knows.
void Bolted_With(Connection_Record& R, const Bolt_Connection& joint) {
    Default_Connection_Record(&R);
    Set_Active_Types(R, 1, 0, 0, 0);
    R.bolted = joint;
    R.bolted.e_11 = R.bolted.e_12 = 50.0;
    R.bolted.e_21 = R.bolted.e_22 = 40.0;
    R.bolted.p_1 = 70.0;
    R.bolted.p_2 = 80.0;
    R.bolted.F_v_Ed = 45000.0;
    R.bolted.F_v_Ed_ser = 30000.0;
    R.bolted.F_t_Ed = 20000.0;
}

// Category C and E: slip-resistant, preloaded M20 10.9 with block tearing, net section and the angle.
void Preloaded(Connection_Record& R) {
    Bolted_With(R, Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_10_9, [](Fastener& F) {
                    F.large_width = 1;
                    F.slip_resistant = 1;
                }));
    R.bolted.Shear_Category = Shear_Category_C;
    R.bolted.Tension_Category = Tension_Category_E;
    R.bolted.slip_class = 1;
    R.bolted.Sum_F_v_Ed = 90000.0;
    R.bolted.A_net = 1200.0;
    R.bolted.block_tearing_check = 1;
    R.bolted.V_eff_Ed = 90000.0;
    R.bolted.A_nt = 500.0;
    R.bolted.A_nv = 900.0;
    R.bolted.A_gv = 1100.0;
    R.bolted.angle_check = 1;
    R.bolted.n = 2;
    R.bolted.N_Ed = 60000.0;
    R.bolted.A_net_L = 800.0;
}

void Rivet(Connection_Record& R) {
    Bolted_With(R, Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_4_6, [](Fastener& F) {
                    F.type = Fastener_Rivet;
                    F.d_0 = 21.0;
                }));
    R.bolted.Tension_Category = Tension_Category_None;
    R.bolted.F_t_Ed = 0.0;
}

void Injection_Bolt(Connection_Record& R) {
    Bolted_With(R, Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, [](Fastener& F) {
                    F.type = Fastener_Injection_Bolt;
                    F.f_b_resin = 150.0;
                }));
}

void Pin(Connection_Record& R) {
    Default_Connection_Record(&R);
    Set_Active_Types(R, 1, 0, 0, 0);
    R.bolted = Test_Pin_Joint(&R.factors);
    R.bolted.pin_geometry = 1;
}

void Anchor_Bolt(Connection_Record& R) {
    Bolted_With(R, Test_Anchor_Joint(Default_Concrete_Class));
    R.bolted.packing = 1;
    R.bolted.t_p = 30.0;
}

// A one-sided fillet weld by the simplified method, and the base plate beside it.
void Weld_And_Base_Plate(Connection_Record& R) {
    Default_Connection_Record(&R);
    Set_Active_Types(R, 0, 1, 0, 1);
    R.welded.weld.l_w = 150.0;
    R.welded.side = Weld_One_Sided_Left;
    R.welded.flags = Weld_Flag_Eccentricity;
    R.welded.N_Ed = 80000.0;
    R.welded.V_par_Ed = 20000.0;
    R.welded.M_par_Ed = 400.0;
    R.compression = Test_Base_Plate();
}

// Three rows of four bolts at the end-plate extension, and a T-stub flange in compression.
void Four_Bolt_Rows(Connection_Record& R) {
    Default_Connection_Record(&R);
    Set_Active_Types(R, 0, 0, 1, 1);
    T_Stub_Tension& T = R.tension;
    T.row_count = 3;
    T.bolts_per_row = 4;
    T.single_row = 0;
    T.p = 80.0;
    T.w = 100.0;
    T.location = T_Stub_End_Plate;
    T.F_t_Ed = {60000.0, 55000.0, 50000.0};
    R.compression = Test_Flange();
}

// The older rules, own partial factors, every print switch changed, a tolerance and remarks.
void Own_Settings(Connection_Record& R) {
    Default_Connection_Record(&R);
    R.Code_Edition = Code_Edition_2010;
    R.factors.use_annex = 0;
    R.factors.gamma_M[Gamma_M2] = 1.3;
    R.bolted.F_v_Ed = 50000.0;
    R.welded.N_Ed = 100000.0;
    R.tension.F_t_Ed[0] = 80000.0;
    R.compression.F_c_Ed = 150000.0;
    R.print.extra_information = 1;
    R.print.annex_parameters = 1;
    R.print.detail_level = Detail_Full;
    R.print.suppress_numbering = 1;
    R.print.tolerance_percent = 2.5;
    static char remarks[] = "Lasten aus\nder Statik Pos. 4";
    R.print.remarks = remarks;
}

struct Sweep_Position {
    const char* name;
    void (*setup)(Connection_Record& R);
};

const Sweep_Position Generated_Positions[] = {
    {"Vorgespannt", Preloaded},     {"Niet", Rivet},  {"Injektionsschraube", Injection_Bolt},
    {"Bolzen", Pin},                {"Ankerschraube", Anchor_Bolt},
    {"Schweissnaht_Fussplatte", Weld_And_Base_Plate}, {"Vier_Schrauben", Four_Bolt_Rows},
    {"Eigene_Einstellungen", Own_Settings},
};

std::string Input_File_Of(Connection_Record& R) {
    NAD_Set_Annex_By_Name("Deutschland");
    const std::string text = Capture_Output([&](FILE* s) {
        Write_Input_File(s, &R);
        NAD_Write_Input_Name(s);
    });
    R.print.remarks = nullptr;   // a static text of the setup, never freed
    return text;
}

// The positions of the sweep as input files, by name.
std::vector<std::pair<std::string, std::string>> Sweep_Inputs() {
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const Example_Position& e : Example_Positions) inputs.emplace_back(e.id, Example_Input_File(e));
    for (const Sweep_Position& p : Generated_Positions) {
        static Connection_Record R{};
        p.setup(R);
        inputs.emplace_back(p.name, Input_File_Of(R));
    }
    return inputs;
}

// What the batch road makes of an input file, done in this process as the program does it: the file
// refused (the program ends with exit code 2 before it opens the report), or the report.
struct Outcome {
    bool refused = false;
    std::string report;
};

Outcome Batch_Outcome(const std::string& input) {
    Outcome outcome;
    Text_Cursor c(input);
    outcome.refused = Read_Input_File(c, &Connection) != 0;
    if (!outcome.refused) {
        Activate_Input_Annex(c);
        EXPECT_EQ(Compute_And_Report(1), 0);
        outcome.report = Read_File(Get_Base_File_Name(Report_File_Suffix));
    }
    Init_Print_Settings(&Connection.print);   // frees the remarks
    return outcome;
}

// The token that stands for one of the wrong type: a real for an int, a word for a real, a number
// for a key. A free text (a designation with its '~', the remarks, the «» name) has no wrong type.
std::string Mistyped(std::string_view token) {
    int i = 0;
    double x = 0;
    if (Int_Of(token, i)) return "0.500000";
    if (Real_Of(token, x)) return "x";
    if (token.starts_with("ACTIV_")) return "7";
    return {};
}

// The batch road of position "SWEEP" in a scratch host with the shipped annexes.
struct Sweep : ::testing::TestWithParam<int> {
    Annex_Folders folders;
    void SetUp() override {
        Use_Shipped_Host();
        Set_Base_Path(folders.dir.file("SWEEP").c_str());
        Format_Into(Report_File_Suffix, sizeof Report_File_Suffix, "_01.OLI");
        Refresh_Mode = 1;
        Register_Stdio_Table();
        NAD_Reuse_Read_Annex(true);
    }
    void TearDown() override { NAD_Reuse_Read_Annex(false); }
};

TEST_P(Sweep, EveryDamagedTokenIsRefusedOrChangesNothing) {
    const auto [name, input] = Sweep_Inputs()[static_cast<std::size_t>(GetParam())];
    const Outcome undamaged = Batch_Outcome(input);
    ASSERT_FALSE(undamaged.refused) << name;
    ASSERT_NE(undamaged.report.find("Nachweis"), std::string::npos) << name;
    std::vector<std::string> changed;
    int runs = 0;
    // The blocks; the annex-name section after them has a sweep of its own (Annex_Section_Sweep).
    const std::size_t blocks_end = input.rfind(NAD_Input_Name_Key);
    for (std::size_t start = 0; start < blocks_end;) {
        while (start < input.size() && Is_Text_Space(input[start])) ++start;
        std::size_t end = start;
        while (end < input.size() && !Is_Text_Space(input[end])) ++end;
        if (start == end || start >= blocks_end) break;
        const std::string token = input.substr(start, end - start);
        const std::string mistyped = Mistyped(token);
        const std::pair<const char*, std::string> damaged[] = {
            {"deleted", input.substr(0, start) + input.substr(end)},
            {"doubled", input.substr(0, end) + " " + token + input.substr(end)},
            {"mistyped", mistyped.empty() ? std::string() : input.substr(0, start) + mistyped + input.substr(end)},
        };
        for (const auto& [how, text] : damaged) {
            if (text.empty()) continue;
            ++runs;
            const Outcome o = Batch_Outcome(text);
            if (!o.refused && o.report != undamaged.report)
                changed.push_back("line " + std::to_string(Text_Line_Of(input, start)) + " \"" + token + "\" " + how);
        }
        start = end;
    }
    EXPECT_GT(runs, 1000) << name;
    std::string first;
    for (std::size_t k = 0; k < changed.size() && k < 10; ++k) first += "\n  " + changed[k];
    EXPECT_TRUE(changed.empty()) << name << ": " << changed.size() << " of " << runs
                                 << " damaged files computed with a changed report:" << first;
}

// The version line: the file version replaced by each version a damaged file may carry, the mark of
// a new position (−1) above all, which one minus sign in front of a whole position makes. The batch
// road refuses the file or writes the report of the undamaged one.
TEST_P(Sweep, DamagedVersionLineIsRefusedOrChangesNothing) {
    const auto [name, input] = Sweep_Inputs()[static_cast<std::size_t>(GetParam())];
    const Outcome undamaged = Batch_Outcome(input);
    ASSERT_FALSE(undamaged.refused) << name;
    const std::size_t start = input.find_first_not_of(' ');
    const std::size_t end = input.find_first_of(" \n", start);
    ASSERT_EQ(input.substr(start, end - start), "1") << name;
    const char* versions[] = {"-1",  "-01", "--1", "-",    "-0",   "0",          "00",          "+1",
                              "01",  "2",   "-2",  "9998", "9999", "10000",      "-9999",       "1.0",
                              "1e0", "",    "1 1", "-1 1", "-1 -1", "2147483647", "-2147483648", "4294967297"};
    std::vector<std::string> changed;
    for (const char* version : versions) {
        const Outcome o = Batch_Outcome(input.substr(0, start) + version + input.substr(end));
        if (!o.refused && o.report != undamaged.report) changed.push_back(std::string("\"") + version + "\"");
    }
    // And a minus sign in front of the file as a whole.
    const Outcome minus = Batch_Outcome("-" + input);
    if (!minus.refused && minus.report != undamaged.report) changed.push_back("\"-\" in front of the file");
    std::string listed;
    for (const std::string& c : changed) listed += "\n  " + c;
    EXPECT_TRUE(changed.empty()) << name << ": " << changed.size() << " of " << std::size(versions) + 1
                                 << " damaged version lines computed with a changed report:" << listed;
}

std::string Position_Name(const ::testing::TestParamInfo<int>& info) {
    return info.param < 5 ? Example_Positions[info.param].id : Generated_Positions[info.param - 5].name;
}

INSTANTIATE_TEST_SUITE_P(Positions, Sweep, ::testing::Range(0, 5 + static_cast<int>(std::size(Generated_Positions))),
                         Position_Name);

// The annex-name section ("ACTIV_NADNAME" and «name» after the blocks) damaged in every way a token
// sweep and a byte cut can: every token deleted, doubled or replaced by one of the wrong kind, the
// file cut after every byte of the section and of the line ends before it, and its line ends written
// as CR LF or CR alone. The batch road refuses the file, writes the report of the undamaged file byte
// for byte, or computes with "Deutschland" and says so at the head of the report: it never computes
// with another annex than the one its report names, and never changes the annex without a word.

// A bolted position (F_v,Rd = 0.6 · 1000 · 314.16 mm² / γM2: 125.66 kN with the user's γM2 = 1.50,
// 150.80 kN with the German 1.25) and a T-stub in compression (F_c,Rd 266.37 kN with the recommended
// EN 1992 values of the user annex, 235.92 kN with the German ones), both naming the user annex "Büro".
struct User_Annex_Position {
    int example;
    const char* user_value;
    const char* german_value;
};
const User_Annex_Position Positions[] = {
    {1, "F╬\\v,Rd╬r = 125.66 kN", "F╬\\v,Rd╬r = 150.80 kN"},
    {4, "F╬\\c,Rd╬r = 266.37 kN", "F╬\\c,Rd╬r = 235.92 kN"},
};

// The batch road of "SWEEP" with the user annex "Büro": the built-in defaults with γM2 = 1.50.
struct Annex_Section_Sweep : Sweep {
    void SetUp() override {
        Sweep::SetUp();
        std::string user = Read_File(std::string(BASIS_SOURCE_DIR) + "/host/DATA/NAD/Standard.NAD");
        const std::string header = To_Cp437(" 19 «EC-Standardparameter» 0");
        const std::string gamma = " 5 1.000000 1.000000 1.250000 ";
        user.replace(user.find(header), header.size(), To_Cp437(" 40 «Büro» 0"));
        user.replace(user.find(gamma), gamma.size(), " 5 1.000000 1.000000 1.500000 ");
        Write_File(folders.dram + "/NADS/1.NAD", user);
    }
};

TEST_P(Annex_Section_Sweep, DamagedSectionIsRefusedChangesNothingOrIsSaid) {
    const User_Annex_Position& p = Positions[GetParam()];
    static Connection_Record R{};
    Example_Positions[p.example].setup(R);
    const std::string blocks = Capture_Output([&](FILE* s) { Write_Input_File(s, &R); });
    const std::string input = blocks + To_Cp437("\n\nACTIV_NADNAME\n«Büro»\n");
    testing::internal::CaptureStderr();   // the fallback's lines on standard error

    const Outcome undamaged = Batch_Outcome(input);
    const std::string undamaged_report = From_Cp437(undamaged.report);
    ASSERT_FALSE(undamaged.refused);
    ASSERT_NE(undamaged_report.find(" NA: Büro (benutzerdefiniert)\n"), std::string::npos);
    ASSERT_NE(undamaged_report.find(p.user_value), std::string::npos);
    ASSERT_EQ(undamaged_report.find("nationale"), std::string::npos);

    // The damaged inputs, each with what was done to it.
    std::vector<std::pair<std::string, std::string>> damaged;
    // Every byte cut from the end of the blocks' last line on.
    for (std::size_t n = blocks.size() - 1; n < input.size(); ++n)
        damaged.emplace_back("cut after " + std::to_string(n) + " bytes", input.substr(0, n));
    // Every token of the section deleted, doubled or replaced by a number.
    for (std::size_t start = blocks.size(); start < input.size();) {
        while (start < input.size() && Is_Text_Space(input[start])) ++start;
        std::size_t end = start;
        while (end < input.size() && !Is_Text_Space(input[end])) ++end;
        if (start == end) break;
        const std::string token = input.substr(start, end - start);
        damaged.emplace_back("\"" + token + "\" deleted", input.substr(0, start) + input.substr(end));
        damaged.emplace_back("\"" + token + "\" doubled", input.substr(0, end) + " " + token + input.substr(end));
        damaged.emplace_back("\"" + token + "\" as 7", input.substr(0, start) + "7" + input.substr(end));
        start = end;
    }
    // Other line ends: the whole file with CR LF, and with CR alone.
    std::string crlf, cr;
    for (char c : input) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    damaged.emplace_back("CR LF", crlf);
    damaged.emplace_back("CR", cr);

    int refused = 0, same = 0, said = 0;
    std::vector<std::string> wrong;
    for (const auto& [how, text] : damaged) {
        const Outcome o = Batch_Outcome(text);
        if (o.refused) {
            ++refused;
        } else if (o.report == undamaged.report) {
            ++same;
        } else {
            // Computed with "Deutschland", which the annex line names; the remark stands in red before
            // the first chapter.
            const std::string report = From_Cp437(o.report);
            const std::size_t remark = report.find("╬{C 1 230 0 0}nationaler Anhang");
            const bool ok = remark != std::string::npos && remark < report.find("╬@1.") &&
                            report.find(" NA: Deutschland\n") != std::string::npos &&
                            report.find(p.german_value) != std::string::npos;
            if (ok) ++said;
            else wrong.push_back(how);
        }
    }
    testing::internal::GetCapturedStderr();
    std::string first;
    for (std::size_t k = 0; k < wrong.size() && k < 10; ++k) first += "\n  " + wrong[k];
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << damaged.size()
                               << " damaged files computed with a changed report that says nothing:" << first;
    // Each way is met: a section cut inside its name is said, one whose key is cut is refused, the
    // whole section is the same with other line ends.
    EXPECT_GT(refused, 0);
    EXPECT_GT(same, 1);
    EXPECT_GT(said, 10);
}

INSTANTIATE_TEST_SUITE_P(Positions, Annex_Section_Sweep, ::testing::Range(0, 2));

}  // namespace
