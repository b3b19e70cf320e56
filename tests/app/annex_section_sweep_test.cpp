// The annex-name section of an input file ("ACTIV_NADNAME" and «name» after the blocks), damaged in
// every way a token sweep and a byte cut can: every token deleted, doubled or replaced by one of the
// wrong kind, the file cut after every byte of the section and of the line ends before it, and its
// line ends written as CR LF or CR alone. The batch road either refuses the file (the old report
// stays), writes the report of the undamaged file byte for byte, or computes with "Deutschland" and
// says so at the head of the report. It never computes with another annex than the one its report
// names, and never changes the annex without a word.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "annex/annex_record.h"
#include "annex/annex_test_support.h"
#include "app/connection_record.h"
#include "app/input_annex.h"
#include "app/report_driver.h"
#include "common/base_path.h"
#include "common/host_bridge.h"
#include "common/run_state.h"
#include "common/text_cursor.h"
#include "example_positions.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

// What the batch road makes of an input file, in this process as the program does it.
struct Outcome {
    bool refused = false;
    std::string report;   // UTF-8
};

Outcome Batch_Outcome(const std::string& input) {
    Outcome outcome;
    Text_Cursor c(input);
    outcome.refused = Read_Input_File(c, &Connection) != 0;
    if (!outcome.refused) {
        Activate_Input_Annex(c);
        EXPECT_EQ(Compute_And_Report(1), 0);
        outcome.report = From_Cp437(Read_File(Get_Base_File_Name(Report_File_Suffix)));
    }
    Init_Print_Settings(&Connection.print);
    return outcome;
}

// A bolted position (F_v,Rd = 0.6 · 1000 · 314.16 mm² / γM2: 125.66 kN with the user's γM2 = 1.50,
// 150.80 kN with the German 1.25) and a T-stub in compression (F_c,Rd 266.37 kN with the recommended
// EN 1992 values of the user annex, 235.92 kN with the German ones), both naming the user annex "Büro".
struct Position {
    int example;
    const char* user_value;
    const char* german_value;
};
const Position Positions[] = {
    {1, "F╬\\v,Rd╬r = 125.66 kN", "F╬\\v,Rd╬r = 150.80 kN"},
    {4, "F╬\\c,Rd╬r = 266.37 kN", "F╬\\c,Rd╬r = 235.92 kN"},
};

struct Annex_Section_Sweep : ::testing::TestWithParam<int> {
    Annex_Folders folders;
    void SetUp() override {
        Use_Shipped_Host();
        std::string user = Read_File(std::string(BASIS_SOURCE_DIR) + "/host/DATA/NAD/Standard.NAD");
        const std::string header = To_Cp437(" 19 «EC-Standardparameter» 0");
        const std::string gamma = " 5 1.000000 1.000000 1.250000 ";
        user.replace(user.find(header), header.size(), To_Cp437(" 40 «Büro» 0"));
        user.replace(user.find(gamma), gamma.size(), " 5 1.000000 1.000000 1.500000 ");
        Write_File(folders.dram + "/NADS/1.NAD", user);
        Set_Base_Path(folders.dir.file("SWEEP").c_str());
        Format_Into(Report_File_Suffix, sizeof Report_File_Suffix, "_01.OLI");
        Refresh_Mode = 1;
        Register_Stdio_Table();
        NAD_Reuse_Read_Annex(true);
    }
    void TearDown() override { NAD_Reuse_Read_Annex(false); }
};

TEST_P(Annex_Section_Sweep, DamagedSectionIsRefusedChangesNothingOrIsSaid) {
    const Position& p = Positions[GetParam()];
    static Connection_Record R{};
    Example_Positions[p.example].setup(R);
    const std::string blocks = Capture_Output([&](FILE* s) { Write_Input_File(s, &R); });
    const std::string input = blocks + To_Cp437("\n\nACTIV_NADNAME\n«Büro»\n");
    testing::internal::CaptureStderr();   // the fallback's lines on standard error

    const Outcome undamaged = Batch_Outcome(input);
    ASSERT_FALSE(undamaged.refused);
    ASSERT_NE(undamaged.report.find(" NA: Büro (benutzerdefiniert)\n"), std::string::npos);
    ASSERT_NE(undamaged.report.find(p.user_value), std::string::npos);
    ASSERT_EQ(undamaged.report.find("nationale"), std::string::npos);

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
            const std::size_t remark = o.report.find("╬{C 1 230 0 0}nationaler Anhang");
            const bool ok = remark != std::string::npos && remark < o.report.find("╬@1.") &&
                            o.report.find(" NA: Deutschland\n") != std::string::npos &&
                            o.report.find(p.german_value) != std::string::npos;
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
