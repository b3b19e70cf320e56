// Report roads of the equivalent T-stub checks that the chapter tests leave aside: runs without a
// stream, the resistance of zero named by its factor, the closing block switched off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "annex/annex_choice.h"
#include "annex/annex_record.h"
#include "annex/annex_test_support.h"
#include "checks/check_context_support.h"
#include "checks/check_report_text.h"
#include "checks/tstub_compression.h"
#include "checks/tstub_compression_test_support.h"
#include "checks/tstub_row_lengths.h"
#include "checks/tstub_tension.h"
#include "checks/tstub_tension_test_support.h"
#include "frame/code_edition.h"
#include "platform/host/host_library.h"
#include "report/report_capture.h"

namespace {

struct TStubCompressionPrintRoads : ::testing::Test {
    Safety_Factors factors{};

    void SetUp() override {
        Use_Shipped_Host();
        NAD_Set_Annex_By_Name("EC-Standardparameter");
        factors.gamma_M[Gamma_M0] = 1.0;
    }
    void TearDown() override { NAD_Set_Annex_By_Name("EC-Standardparameter"); }
    void Prepare(T_Stub_Compression& T) { Prepare_T_Stub_Compression_Check(&T, Test_Check_Context(0, 1, &factors)); }
    std::string Verified_Text(T_Stub_Compression& T, int detail) {
        return Paragraph_Of([&](FILE* f) { Verify_T_Stub_Compression(&T, f, detail); });
    }
};

const std::string Nachweis = " ╬HNachweis\n"_cp;
const std::string Zero_Resistance_Head = " F╬\\c,Rd╬r = 0 ("_rf;
const std::string Zero_Resistance_Tail = " = 0)  ⇒  Nachweis wird nicht geführt "_rf + Error_Mark + "\n";

// c_max of a base plate or flange as the check finds it: t·(f_y/(3·f_jd·γ_M0))^1/2 with γ_M0 = 1.
double C_Max(double t, double f_y, double f_jd) { return t * std::sqrt(f_y / (3.0 * f_jd * 1.0)); }

// β_j·f_cd below 0.001 N/mm² while f_cd itself is above: α_cc 0.01 of an annex, own f_ck = 5 and
// β_j = 0.01 give f_cd = 0.01·5/1.5 = 0.0333 and β_j·f_cd = 0.000333 N/mm².
T_Stub_Compression Weak_Bearing_Plate() {
    T_Stub_Compression T = Test_Base_Plate();
    T.concrete.own_values = 1;
    T.concrete.f_y = 5.0;
    T.beta_j = 0.01;
    return T;
}

// A flange with own f_ck = 235/12, β_j = 0.75 and the given ratio 4 (t = 20 mm): f_jd = 235/12 N/mm²
// and c_max = 40 mm; a web width b_s = −2·c_max makes l_eff = b_s + 2·c₃ = 0 while b_eff =
// 30 + 10 + 25 = 65 mm. The flange's input check takes any web width.
T_Stub_Compression Flange_Without_Length() {
    T_Stub_Compression T = Test_Flange();
    T.plate.t = 20.0;
    T.concrete.own_values = 1;
    T.concrete.f_y = 235.0 / 12.0;
    T.beta_j = 0.75;
    T.spread_ratio = 4.0;
    T.b_s = -2.0 * C_Max(20.0, 235.0, 235.0 / 12.0);
    return T;
}

// A base plate 1 × 1 mm under a column plate 1 × 1 mm (l_eff = 1 mm) on f_ck = 5 with β_j = 0.01
// and the ratio 4: f_jd = 0.01·(5/1.5)·2 = 0.0667 N/mm², c_max = 20·(235/0.2)^1/2 = 685.6 mm. c1 =
// 1000 mm is limited to c_max and a plate length l_p = 1000 − c_max + 0.01 leaves b_eff = c_max + 1 +
// (l_p − 1 − 1000) = 0.01 mm: F_c,Rd = 0.0667·1·0.01 = 0.00067 N, below 0.001 N with both widths
// above 0.001 mm.
T_Stub_Compression Tiny_Widths_Plate() {
    T_Stub_Compression T = Test_Base_Plate();
    T.concrete.own_values = 1;
    T.concrete.f_y = 5.0;
    T.beta_j = 0.01;
    T.plate.b = 1.0;
    T.b_s = 1.0;
    T.t_s = 1.0;
    T.c1 = 1000.0;
    T.plate.l = 1000.0 - C_Max(20.0, 235.0, 0.01 * 5.0 / 1.5 * 2.0) + 0.01;
    return T;
}

}  // namespace

TEST_F(TStubCompressionPrintRoads, BearingStrengthBelowItsLimitGivesNoResistance) {
    NAD_Get_EC2()->alpha_cc = 0.01;
    T_Stub_Compression T = Weak_Bearing_Plate();
    Prepare(T);
    EXPECT_EQ(Verified_Text(T, 2),
              Para_Head + " ╬HGrenzdruckkraft des T-Stummelflanschs\n"_cp + Para_Indent(0.3) +
                  " Bemessungswert der zul. Betondruckfestigkeit f╬\\cd╬r = α╬\\c╬r╬/.╬rf╬\\ck╬r/γ╬\\c╬r = 0.03 N/mm²,"
                  "  α╬\\c╬r = 0.01,  γ╬\\c╬r = 1.5\n"_rf +
                  F_c_Rd_Not_Determinable + Para_Space + U_Max_Not_Determinable(2) + Para_Space + " " + Not_Verified + Para_End);
    EXPECT_EQ(T.F_c_Rd, -1.0);
    // With α_cc = 1 the same plate bears: f_jd = 0.01·(5/1.5)·2 = 0.0667 N/mm², c_max = 685.6 mm
    // limits nothing, F_c,Rd = 0.0667·300·400 = 8000 N.
    NAD_Get_EC2()->alpha_cc = 1.0;
    T = Weak_Bearing_Plate();
    Prepare(T);
    Verify_T_Stub_Compression(&T, nullptr, 0);
    EXPECT_NEAR(T.F_c_Rd, 8000.0, 1e-6);
}

TEST_F(TStubCompressionPrintRoads, ZeroResistanceNamesTheFactorThatIsZero) {
    struct Case {
        const char* what;
        T_Stub_Compression (*make)();
        const char* factor;
    };
    const Case cases[] = {
        {"l_eff 0", Flange_Without_Length, "l╬\\eff╬r"_cp},
        // Neither width is below 0.001 mm, so the line falls back to f_jd although f_jd is 0.0667.
        {"widths of 1 and 0.01 mm", Tiny_Widths_Plate, "f╬\\jd╬r"_cp},
    };
    for (const Case& c : cases) {
        T_Stub_Compression T = c.make();
        Prepare(T);
        EXPECT_EQ(Verified_Text(T, 0), Para_Head + Nachweis + Para_Indent(0.3) + Zero_Resistance_Head +
                                           std::string(c.factor) + Zero_Resistance_Tail + Para_Space +
                                           U_Max_Not_Determinable(0) + Para_Space + " " + Not_Verified + Para_End)
            << c.what;
        EXPECT_GE(T.b_eff, 0.001) << c.what;
        EXPECT_LT(std::fabs(T.F_c_Rd), 0.001) << c.what;
        EXPECT_EQ(T.U_max, -1.0) << c.what;
        // Marked as a resistance of 0, whose reason the page shows as the line names it.
        EXPECT_EQ(T.Check_Error_Flags, T_Stub_Compression_Failed | T_Stub_Compression_Zero_Resistance) << c.what;
        EXPECT_EQ(T_Stub_Compression_Zero_Resistance_Text(T), "F╬\\c,Rd╬r = 0 ("_cp + std::string(c.factor) + " = 0)")
            << c.what;
    }
}

TEST_F(TStubCompressionPrintRoads, FailedResistanceWithoutAStreamStoresWhatTheReportShows) {
    // Each failure road once without a stream: the record carries the same result as the report
    // run, and nothing else breaks off on the missing stream.
    auto undetermined = [] {
        T_Stub_Compression T = Test_Base_Plate();
        T.plate.b = T.plate.l = 10.0;
        T.b_s = 10.0;
        T.t_s = 4.0;
        T.c1 = 3.0;
        T.spread_ratio = 0.0;
        return T;
    };
    auto negative = [] {
        T_Stub_Compression T = Test_Base_Plate();
        T.plate.l = 100.0;
        T.c1 = 200.0;
        return T;
    };
    struct Case {
        const char* what;
        T_Stub_Compression (*make)();
        double F_c_Rd;
        int flags;   // a resistance of 0 marked as such, which its page says under U_max
    };
    const Case cases[] = {
        {"not determinable", +undetermined, -1.0, T_Stub_Compression_Failed},
        {"F_c,Rd < 0", +negative, -292888.889, T_Stub_Compression_Failed},
        {"F_c,Rd = 0", Flange_Without_Length, 0.0, T_Stub_Compression_Failed | T_Stub_Compression_Zero_Resistance},
    };
    for (const Case& c : cases) {
        T_Stub_Compression quiet = c.make(), reported = c.make();
        Prepare(quiet);
        Prepare(reported);
        EXPECT_EQ(Verify_T_Stub_Compression(&quiet, nullptr, 2), 1) << c.what;
        EXPECT_NEAR(quiet.F_c_Rd, c.F_c_Rd, 1e-3) << c.what;
        EXPECT_EQ(quiet.U_max, -1.0) << c.what;
        EXPECT_EQ(quiet.Check_Error_Flags, c.flags) << c.what;
        Report_Capture report;
        EXPECT_EQ(Verify_T_Stub_Compression(&reported, report.stream, 2), 1) << c.what;
        EXPECT_EQ(reported.F_c_Rd, quiet.F_c_Rd) << c.what;
        EXPECT_EQ(reported.Check_Error_Flags, c.flags) << c.what;
    }
}

TEST_F(TStubCompressionPrintRoads, NegativeResistanceHasNoResistanceLineAtDetailOne) {
    // F_c,Rd = -292.89 kN: the steps up to b_eff are shown, the line of F_c,Rd is left out and the
    // verification names the error.
    T_Stub_Compression T = Test_Base_Plate();
    T.plate.l = 100.0;
    T.c1 = 200.0;
    Prepare(T);
    const std::string text = Verified_Text(T, 1);
    const std::string sizes = " wirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r = 284.0 mm,  b╬\\eff╬r = -58.0 mm\n"_cp;
    const std::string error = " ╬HFehler╬r: F╬\\c,Rd╬r < 0 "_cp + Error_Mark + "\n";
    ASSERT_NE(text.find(sizes), std::string::npos) << text;
    EXPECT_EQ(text.find(" Drucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r"_cp), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.find(sizes) + sizes.size()),
              Para_Indent(0) + Nachweis + Para_Indent(0.3) + error + Para_Space + U_Max_Not_Determinable(1) +
                  Para_Space + " " + Not_Verified + Para_End);
}

TEST_F(TStubCompressionPrintRoads, SummarySwitchedOffEndsWithTheVerification) {
    // The connection's own summary replaces the check's: the verification line closes the text.
    T_Stub_Compression T = Test_Base_Plate();
    Prepare(T);
    T.context.summary = 0;
    EXPECT_EQ(Verified_Text(T, 0),
              Para_Head + Nachweis + Para_Indent(0.3) +
                  " F╬\\c,Ed╬r = 300.0 kN  <  F╬\\c,Rd╬r = 489.59 kN  ⇒  Ausnutzung U = 0.613  <  1  "_rf + Ok_Mark + "\n" +
                  Para_End);
    EXPECT_EQ(Verify_T_Stub_Compression(&T, nullptr, 0), 0);
    EXPECT_NEAR(T.U_max, 0.613, 1e-3);
}

namespace {

// The rows of four bolts are Four_Bolt_Row_Lengths (hand values in the four-bolt length tests:
// 4πm = 377.0, 2(πm + w₂) = 308.5, πm + 2(w₂ + w₃) = 294.2, α = 8).
std::string Four_Bolt_Report(Row_Length_Record& R, int method, int detail) {
    return Paragraph_Of([&](FILE* f) { Compute_Four_Bolt_Row_Lengths(&R, method, f, detail); });
}

const std::string Inner_Next_To_Flange = " innere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n"_cp;
const std::string Alpha_8 = " Beiwert für ausgesteifte Stützenflansche/Stirnbleche α = 8.00 (berechnet)\n"_rf;
const std::string Group_Cp_Inner = " l╬\\eff,cp,1╬r = 2╬/.╬rπ╬/.╬rm + 2╬/.╬rw╬\\2╬r + 2╬/.╬rp = 468.5 mm\n"
                                   " l╬\\eff,cp,2╬r = π╬/.╬rm + 2╬/.╬r(w╬\\2╬r+w╬\\3╬r) + p = 374.2 mm\n"_rf;

}  // namespace

// The single line each pattern prints at detail 1 (no formula on the governing lines), and no line
// at all at detail 0 with a stream, while the lengths are the same.
TEST(FourBoltPrintRoads, PatternLinesAtDetailOneAndNoneAtDetailZero) {
    struct Case {
        const char* what;
        Row_Length_Record row;
        int method, detail;
        std::string text;
        Row_Lengths Row_Length_Record::*slot;
        double nc, cp;
    };
    const Case cases[] = {
        {"research report, next to flange", Four_Bolt_Row_Lengths(1, 1, 1), 0, 1,
         Inner_Next_To_Flange + " l╬\\eff,cp,si╬r = 377.0 mm\n"_cp + Alpha_8 + " l╬\\eff,nc,si╬r = 240.0 mm\n"_cp,
         &Row_Length_Record::si, 240.0, 376.99111843077515},
        {"dissertation, next to flange", Four_Bolt_Row_Lengths(1, 1, 1), 1, 1,
         Inner_Next_To_Flange +
             " l╬\\eff,cp,1╬r = 2╬/.╬r(π╬/.╬rm + w╬\\2╬r) = 308.5 mm\n"
             " l╬\\eff,cp,2╬r = π╬/.╬rm + 2╬/.╬r(w╬\\2╬r+w╬\\3╬r) = 294.2 mm\n"
             " l╬\\eff,cp,si╬r = 294.2 mm\n"
             " l╬\\eff,nc,si╬r = 313.8 mm\n"_rf,
         &Row_Length_Record::si, 313.84718624063987, 294.2477796076938},
        {"handbook, other inner row", Four_Bolt_Row_Lengths(1, 1, 0), 2, 1,
         " andere innere Schraubenreihe\n"
         " l╬\\eff,cp,1╬r = 4╬/.╬rπ╬/.╬rm = 377.0 mm\n"
         " l╬\\eff,cp,2╬r = 2╬/.╬r(π╬/.╬rm + w╬\\2╬r) = 308.5 mm\n"
         " l╬\\eff,cp,3╬r = π╬/.╬rm + 2╬/.╬r(w╬\\2╬r+w╬\\3╬r) = 294.2 mm\n"
         " l╬\\eff,cp,i╬r = 294.2 mm\n"
         " l╬\\eff,nc,i╬r = 4╬/.╬rm + 1.25╬/.╬r(w╬\\2╬r+w╬\\3╬r) = 245.0 mm\n"_rf,
         &Row_Length_Record::i, 245.0, 294.2477796076938},
        {"handbook group, next to stiffener", Four_Bolt_Row_Lengths(0, 1, 1), 2, 1,
         " andere innere Schraubenreihe neben einer Steife\n" + Group_Cp_Inner + " l╬\\eff,cp,si╬r = 374.2 mm\n"_cp +
             Alpha_8 + " l╬\\eff,nc,si╬r = α╬/.╬rm + p = 320.0 mm\n"_rf,
         &Row_Length_Record::si, 320.0, 374.2477796076938},
        {"handbook group, inner", Four_Bolt_Row_Lengths(0, 1, 0), 2, 1,
         " andere innere Schraubenreihe\n" + Group_Cp_Inner + " l╬\\eff,cp,i╬r = 374.2 mm\n"_cp +
             " l╬\\eff,nc,i╬r = 4╬/.╬rm + 1.25╬/.╬r(w╬\\2╬r+w╬\\3╬r) + p = 325.0 mm\n"_rf,
         &Row_Length_Record::i, 325.0, 374.2477796076938},
        {"handbook group, end", Four_Bolt_Row_Lengths(0, 0, 0), 2, 1,
         " andere äußere Schraubenreihe\n"
         " l╬\\eff,cp,1╬r = 2╬/.╬rπ╬/.╬rm + 2╬/.╬rw╬\\2╬r + 2╬/.╬rp = 468.5 mm\n"
         " l╬\\eff,cp,2╬r = 2╬/.╬rπ╬/.╬rm + 4╬/.╬re╬\\1╬r + 4╬/.╬rp = 688.5 mm\n"
         " l╬\\eff,cp,3╬r = π╬/.╬rm + 2╬/.╬re╬\\1╬r + 2╬/.╬rp + w╬\\2╬r = 404.2 mm\n"
         " l╬\\eff,cp,a╬r = 404.2 mm\n"
         " l╬\\eff,nc,a╬r = 2╬/.╬rm + 0.625╬/.╬r(w╬\\2╬r+w╬\\3╬r) + e╬\\1╬r = 167.5 mm\n"_rf,
         &Row_Length_Record::a, 167.5, 404.2477796076938},
        {"handbook group, inner, detail 0", Four_Bolt_Row_Lengths(0, 1, 0), 2, 0, "", &Row_Length_Record::i, 325.0,
         374.2477796076938},
    };
    for (const Case& c : cases) {
        Row_Length_Record R = c.row;
        const std::string text = Four_Bolt_Report(R, c.method, c.detail);
        EXPECT_EQ(text, c.text.empty() ? "" : Para_Head + c.text + Para_End) << c.what;
        EXPECT_NEAR((R.*c.slot).nc, c.nc, 1e-9) << c.what;
        EXPECT_NEAR((R.*c.slot).cp, c.cp, 1e-9) << c.what;
    }
}

// Records whose distances the input check would refuse (m = 0, or m₂ = 0 next to a stiffener): the
// candidate of 0 is shown but does not govern, and no non-circular length is formed.
TEST(FourBoltPrintRoads, ZeroDistancesGiveNoLengthFromThem) {
    Row_Length_Record R = Four_Bolt_Row_Lengths(1, 1, 1);
    R.m = 0.0;
    EXPECT_EQ(Four_Bolt_Report(R, 2, 1), Para_Head + Inner_Next_To_Flange +
                                             " l╬\\eff,cp,1╬r = 4╬/.╬rπ╬/.╬rm = 0.0 mm\n"
                                             " l╬\\eff,cp,2╬r = 2╬/.╬r(π╬/.╬rm + w╬\\2╬r) = 120.0 mm\n"
                                             " l╬\\eff,cp,3╬r = π╬/.╬rm + 2╬/.╬r(w╬\\2╬r+w╬\\3╬r) = 200.0 mm\n"
                                             " l╬\\eff,cp,si╬r = 120.0 mm\n"_rf +
                                             Para_End);
    EXPECT_EQ(R.si.cp, 120.0);
    EXPECT_EQ(R.si.nc, 0.0);

    // Edition 2025 gives α = 0 for m₂ = 0: the group row next to the stiffener keeps l_eff,nc = 0.
    R = Four_Bolt_Row_Lengths(0, 1, 1, Code_Edition_2025);
    R.m_2 = 0.0;
    const std::string text = Four_Bolt_Report(R, 2, 1);
    EXPECT_NE(text.find(" l╬\\eff,cp,si╬r = 374.2 mm\n"_cp), std::string::npos) << text;
    EXPECT_EQ(text.find("l╬\\eff,nc"_cp), std::string::npos) << text;
    EXPECT_EQ(R.alpha, 0.0);
    EXPECT_EQ(R.si.nc, 0.0);
    EXPECT_NEAR(R.si.cp, 374.2477796076938, 1e-9);
}

// The end row of a column flange next to a stiffener with a free end (m 30, e 48, m₂ 16, α = 8 in
// both editions): edition 2010 takes e₁ + αm − (2m + 0.625e), edition 2025 the smaller of that and
// αm. e₁ 60: 60 + 240 − 90 = 210 mm; e₁ 200: min(240, 350) = 240 mm. l_eff,cp = min(2πm, πm + 2e₁)
// = 188.5 mm.
TEST(RowLengthPrintRoads, ColumnEndRowNextToAStiffenerShowsItsNonCircularFormula) {
    struct Case {
        int edition;
        double e_1;
        std::string description, nc_line;
        double nc;
    };
    const Case cases[] = {
        {0, 60.0, " äußere Schraubenreihe neben einer Steife\n"_cp,
         " l╬\\eff,nc,sa╬r = e╬\\1╬r+α╬/.╬rm-(2╬/.╬rm+0.625╬/.╬re) = 210.0 mm\n"_rf, 210.0},
        {1, 200.0, " Schraubenreihe am Ende der Stütze neben einer Quersteife\n"_cp,
         " l╬\\eff,nc,sa╬r = min(α╬/.╬rm, e╬\\1╬r+α╬/.╬rm-(2╬/.╬rm+0.625╬/.╬re)) = 240.0 mm\n"_rf, 240.0},
    };
    for (const Case& c : cases) {
        Row_Length_Record R{};
        R.edition = c.edition;
        R.individual = 1;
        R.next_to_stiffener = 1;
        R.m = 30.0;
        R.e = 48.0;
        R.e_1 = c.e_1;
        R.m_2 = 16.0;
        R.p = 80.0;
        const std::string text = Paragraph_Of([&](FILE* f) { Compute_Column_Flange_Row_Lengths(&R, f, 1); });
        EXPECT_EQ(text.rfind(Para_Head + c.description, 0), 0u) << text;
        EXPECT_NE(text.find(" l╬\\eff,cp,sa╬r = min(2╬/.╬rπ╬/.╬rm, π╬/.╬rm+2╬/.╬re╬\\1╬r) = 188.5 mm\n"_rf + c.nc_line +
                            Para_End),
                  std::string::npos)
            << text;
        EXPECT_EQ(R.alpha, 8.0) << c.edition;
        EXPECT_NEAR(R.sa.nc, c.nc, 1e-9) << c.edition;
        EXPECT_NEAR(R.sa.cp, 188.49555921538757, 1e-9) << c.edition;
    }
}

namespace {
struct TStubTensionPrintRoads : T_Stub_Tension_Test {};
}  // namespace

// A resistance step without one of its lengths stops under the heading, with the cause left to the
// length step: no resistance line, no verification line, U_max not determinable. Σl_eff,1 = 0 comes
// from a computed row with m = 0 (edge check off: l_eff,cp = 2πm = 0, l_eff,nc = 4m + 1.25e = 62.5
// mm); m = 0 of the check is a value only a record holds.
TEST_F(TStubTensionPrintRoads, MissingLengthOfTheResistanceStopsUnderTheHeading) {
    auto no_circular_length = [](const Safety_Factors* f) {
        T_Stub_Tension T = Given_Column_Flange(40.0, f);
        T.lengths_given = 0;
        T.edge_check_mode = Edge_Check_Off;
        T.inner_row = T.single_row = 1;
        T.m = 0.0;
        Compute_T_Stub_Effective_Lengths(&T, T.location, T.fastener.d_p, nullptr, 1, 0);
        return T;
    };
    auto no_check_distance = [](const Safety_Factors* f) {
        T_Stub_Tension T = Given_Column_Flange(40.0, f);
        T.m_check = 0.0;
        return T;
    };
    struct Case {
        const char* what;
        T_Stub_Tension (*make)(const Safety_Factors*);
        double sum_l_eff_1, sum_l_eff_2;
    };
    const Case cases[] = {
        {"Σl_eff,1 0", +no_circular_length, 0.0, 62.5},
        {"m_check 0", +no_check_distance, 200.0, 200.0},
    };
    for (const Case& c : cases) {
        T_Stub_Tension T = c.make(&factors);
        const std::string report = Tension_Report(T, 1);
        EXPECT_EQ(report, Para_Head + " Grenzzugkraft des T-Stummelflanschs:\n" + Para_Space + U_Max_Not_Determinable(1) +
                              Para_Space + " " + Not_Verified + Para_End)
            << c.what;
        EXPECT_EQ(T.sum_l_eff_1, c.sum_l_eff_1) << c.what;
        EXPECT_EQ(T.sum_l_eff_2, c.sum_l_eff_2) << c.what;
        EXPECT_EQ(T.Check_Error_Flags, 1) << c.what;
        EXPECT_EQ(T.U_max, -1.0) << c.what;
        EXPECT_EQ(T.F_T_Rd, 0.0) << c.what;
    }
}

// Lines of the resistance that stand at one detail level only (Σl_eff = 200 mm, m 40, t_f 20 S235
// unless said; ΣF_t,Rd = 4·141.00 = 564.02 kN for four M20 8.8):
//   handbook, t_f 40: M_pl,1,Rd = 0.25·200·40²·235 = 18.80 kNm, mode 3 0.9·564.02 = 507.62 kN
//     governs below F_T,4,Rd = 3.6·18.80/(1.8·40 + 0.8·60) = 564.00 kN: the extra condition line;
//   dissertation, stiffener 300 × 0.4 mm: (A_F + A_S)·f_y,st = (120 + 200·0.347258·10)·235 = 191.41 kN
//     below F_T,Rd = 417.79 kN: F_T,Rd limited to it;
//   fillet web weld at detail 0 (t_f 25, Σl_eff 120, m 30, a_st 5): 249.42 kN below 282.01 kN, the
//     total line without the warning mark of detail 1;
//   research report at detail 0: F_T,Rd = 263.21 kN without the lines of mode 2;
//   dissertation at detail 1: no line of n_s, which detail 2 shows.
TEST_F(TStubTensionPrintRoads, ResistanceLinesOfOneDetailLevel) {
    auto handbook_thick = [](const Safety_Factors* f) {
        T_Stub_Tension T = Four_Bolt_Row(Four_Bolt_Handbook, f);
        T.flange.t = 40.0;
        return T;
    };
    auto narrow_beam_flange = [](const Safety_Factors* f) {
        T_Stub_Tension T = Four_Bolt_Row(Four_Bolt_Dissertation, f);
        T.web.t = 0.4;
        return T;
    };
    auto fillet_weld = [](const Safety_Factors* f) {
        T_Stub_Tension T = Given_Column_Flange(30.0, f);
        T.flange.t = 25.0;
        T.sum_l_eff_1 = T.sum_l_eff_2 = 120.0;
        T.a_st = 5.0;
        T.web.t = 10.0;
        return T;
    };
    auto research_report = [](const Safety_Factors* f) { return Four_Bolt_Row(Four_Bolt_Research_Report, f); };
    auto dissertation = [](const Safety_Factors* f) { return Four_Bolt_Row(Four_Bolt_Dissertation, f); };
    struct Case {
        const char* what;
        T_Stub_Tension (*make)(const Safety_Factors*);
        int detail;
        std::string shown, left_out;
        double F_T_Rd;
    };
    const Case cases[] = {
        {"handbook, mode 3 under F_T,4,Rd", +handbook_thick, 1,
         " Zusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  ≤  F╬\\T,4,Rd╬r  ⇒  F╬\\T,3,Rd╬r = 507.62 kN\n"_rf, "",
         507617.28},
        {"beam flange governs", +narrow_beam_flange, 1,
         " Zugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r+A╬\\S╬r)╬/.╬rf╬\\y,st╬r / γ╬\\M0╬r = 191.41 kN"
         " < F╬\\T,Rd╬r  ⇒  F╬\\T,Rd╬r = 191.4 kN\n"_rf,
         "", 191411.4883},
        {"weld governs at detail 0", +fillet_weld, 0,
         " Zugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r = 249.42 kN\n"
         " Gesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = F╬\\T,w,Rd╬r = 249.42 kN\n"_cp,
         "", 249415.3163},
        {"research report at detail 0", +research_report, 0, "", "F╬\\T,2,p,Rd╬r"_cp, 263205.76},
        {"dissertation at detail 1", +dissertation, 1, "", "n╬\\s╬r = 1.25"_cp, 417788.4444},
    };
    for (const Case& c : cases) {
        T_Stub_Tension T = c.make(&factors);
        const std::string report = Tension_Report(T, c.detail);
        if (!c.shown.empty()) {
            EXPECT_NE(report.find(c.shown), std::string::npos) << c.what << report;
        }
        if (!c.left_out.empty()) {
            EXPECT_EQ(report.find(c.left_out), std::string::npos) << c.what << report;
        }
        EXPECT_NEAR(T.F_T_Rd, c.F_T_Rd, 1e-3) << c.what;
        EXPECT_EQ(T.Check_Error_Flags, 0) << c.what;
    }
    // The left-out lines stand at the next level.
    T_Stub_Tension T = research_report(&factors);
    EXPECT_NE(Tension_Report(T, 1).find("F╬\\T,2,p,Rd╬r"_cp), std::string::npos);
    T = dissertation(&factors);
    EXPECT_NE(Tension_Report(T, 2).find("n╬\\s╬r = 1.25"_cp), std::string::npos);
}

// Runs without a stream end as the report runs do: a negative resistance, a resistance of 0 (no
// distance to the stiffener under the dissertation model, edge check off) and a negative force.
TEST_F(TStubTensionPrintRoads, FailuresWithoutAStream) {
    auto negative = [](const Safety_Factors* f) {
        T_Stub_Tension T = Given_Column_Flange(40.0, f);
        T.edge_check_mode = Edge_Check_Off;
        T.e = T.e_min = 5.0;
        T.procedure = 1;
        return T;
    };
    auto zero = [](const Safety_Factors* f) {
        T_Stub_Tension T = Four_Bolt_Row(Four_Bolt_Dissertation, f);
        T.m_2 = 0.0;
        T.edge_check_mode = Edge_Check_Off;
        T.F_t_Ed[0] = 10000.0;
        return T;
    };
    auto pulled_back = [](const Safety_Factors* f) {
        T_Stub_Tension T = Given_Column_Flange(40.0, f);
        T.F_t_Ed[0] = -50000.0;
        return T;
    };
    struct Case {
        const char* what;
        T_Stub_Tension (*make)(const Safety_Factors*);
        const char* line;
        bool zero;   // the line is the reason of a resistance of 0, which the page shows
    };
    const Case cases[] = {
        {"F_T,Rd < 0", +negative, "Fehler╬r: F╬\\T,Rd╬r < 0", false},
        {"F_T,Rd = 0", +zero, "F╬\\T,Rd╬r = 0 (min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r) = 0)", true},
        {"F_t,Ed < 0", +pulled_back, "F╬\\t,Ed╬r = -50.0 kN < 0", false},
    };
    for (const Case& c : cases) {
        T_Stub_Tension quiet = c.make(&factors), reported = c.make(&factors);
        EXPECT_EQ(Verify_T_Stub_Tension(&quiet, nullptr, 1, 0), 1) << c.what;
        EXPECT_EQ(quiet.U_max, -1.0) << c.what;
        const std::string report = Tension_Report(reported, 1);
        EXPECT_NE(report.find(To_Cp437(c.line)), std::string::npos) << c.what << report;
        EXPECT_EQ(quiet.F_T_Rd, reported.F_T_Rd) << c.what;
        EXPECT_EQ(quiet.Check_Error_Flags, reported.Check_Error_Flags) << c.what;
        EXPECT_EQ(T_Stub_Tension_Zero_Resistance_Text(quiet), c.zero ? To_Cp437(c.line) : "") << c.what;
    }
}

// With the connection's own summary the check's text ends with the verification line.
TEST_F(TStubTensionPrintRoads, SummarySwitchedOffEndsWithTheVerification) {
    T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
    T.check_context.summary = 0;
    const std::string report = Tension_Report(T, 1);
    const std::string last =
        " F╬\\T,Ed╬r = 2╬/.╬rF╬\\t,Ed╬r = 200.0 kN  <  F╬\\T,Rd╬r = 282.01 kN  ⇒  Ausnutzung U = 0.709  <  1  "_rf + Ok_Mark +
        "\n";
    ASSERT_GE(report.size(), last.size() + Para_End.size());
    EXPECT_EQ(report.substr(report.size() - last.size() - Para_End.size()), last + Para_End) << report;
    EXPECT_NEAR(T.U_max, 0.709196, 1e-6);
}

// Message boxes follow the switch and the edge-check mode, the report lines do not: a pair of
// distances of given lengths (e 12 mm below d_p/2 = 18.5 mm) only reported, and a negative
// compression force checked without boxes.
TEST_F(TStubTensionPrintRoads, MessageBoxesFollowTheSwitchAndTheMode) {
    struct Outcome {
        int result;
        std::string report;
        std::vector<std::string> boxes;
    };
    auto edge = [&](int mode) {
        T_Stub_Tension T = Given_Column_Flange(40.0, &factors);
        T.e = 12.0;
        T.edge_check_mode = mode;
        Clear_Host_Message_History();
        Outcome out{};
        out.report = Paragraph_Of([&](FILE* f) { out.result = Check_T_Stub_Edge_Distances(&T, T.location, 37.0, f, 1); });
        out.boxes = Host_Message_History();
        return out;
    };
    const Outcome reported = edge(Edge_Check_Reported), enforced = edge(Edge_Check_Enforced);
    EXPECT_EQ(reported.result, 0);
    EXPECT_EQ(enforced.result, 1);
    EXPECT_NE(reported.report.find("e = 12.0 mm"), std::string::npos) << reported.report;
    EXPECT_EQ(reported.report, enforced.report);
    EXPECT_TRUE(reported.boxes.empty());
    ASSERT_EQ(enforced.boxes.size(), 1u);
    EXPECT_EQ(enforced.boxes[0].rfind("Äquivalenter T-Stummel - Stützenflansch:\n"_cp, 0), 0u) << enforced.boxes[0];

    auto compression = [&](int messages) {
        T_Stub_Compression T = Test_Base_Plate();
        T.F_c_Ed = -50000.0;
        Prepare_T_Stub_Compression_Check(&T, Test_Check_Context(0, 1, &factors));
        Clear_Host_Message_History();
        Outcome out{};
        out.report = Paragraph_Of([&](FILE* f) { out.result = Check_T_Stub_Compression_Input(&T, f, messages, 1); });
        out.boxes = Host_Message_History();
        return out;
    };
    const Outcome quiet = compression(0), shown = compression(1);
    EXPECT_EQ(quiet.result, 1);
    EXPECT_EQ(shown.result, 1);
    EXPECT_NE(quiet.report.find("Bemessungswert der Druckkraft F╬\\c,Ed╬r = -50.0 kN < 0"_cp), std::string::npos)
        << quiet.report;
    EXPECT_EQ(quiet.report, shown.report);
    EXPECT_TRUE(quiet.boxes.empty());
    EXPECT_EQ(shown.boxes, std::vector<std::string>{"Bemessungswert der Druckkraft Fc,Ed = -50.0 kN < 0"});
}

// The input protocol: the note of the row with four bolts in two rows of an extended end plate at
// detail 2, and a backing plate switched on without its thickness, which has no line.
TEST_F(TStubTensionPrintRoads, ProtocolLinesOfTheFourBoltNoteAndTheBackingPlate) {
    const std::string note = Paragraph_Of([](FILE* f) { Print_Four_Bolt_Row_Note(Four_Bolt_Handbook, 0, f, 2); });
    EXPECT_NE(note.find(" IH4-Anschluss: ╬tStirnblechverbindung mit Überstand mit je vier Schrauben in zwei "
                        "Schraubenreihen mit Zugbelastung\n"_cp),
              std::string::npos)
        << note;
    struct Case {
        double t_bp;
        bool line;
    };
    for (const Case c : {Case{0.0, false}, Case{10.0, true}}) {
        T_Stub_Tension T = Given_Column_Flange(40.0, &factors);
        T.backing_plate = 1;
        T.t_bp = c.t_bp;
        const std::string protocol = Paragraph_Of([&](FILE* f) { Print_T_Stub_Tension_Input(&T, f, 0); });
        EXPECT_EQ(protocol.find("Verstärkungsblech mit Dicke t╬\\bp╬r = 10.0 mm\n"_cp) != std::string::npos, c.line)
            << c.t_bp << protocol;
        EXPECT_EQ(protocol.find("Verstärkungsblech"_cp) != std::string::npos, c.line) << c.t_bp << protocol;
    }
}

// At detail 0 the steps before the resistance print nothing even with a stream, and find what they
// find at detail 1: three rows as a group on the column flange (m 30, e 48, e₁ 60, p 80), and m from
// the flange width, 0.5·(200 − 10) − 5 − 40 = 50 mm.
TEST_F(TStubTensionPrintRoads, StepsBeforeTheResistancePrintNothingAtDetailZero) {
    auto group = [] {
        T_Stub_Tension T{};
        Init_T_Stub_Tension(&T);
        T.location = T_Stub_Column_Flange;
        T.bolts_per_row = 2;
        T.row_count = 3;
        T.single_row = 0;
        T.inner_row = 1;
        T.e = 48.0;
        T.m = 30.0;
        T.e_1 = 60.0;
        T.p = 80.0;
        return T;
    };
    T_Stub_Tension quiet = group(), shown = group(), silent = group();
    Compute_T_Stub_Effective_Lengths(&quiet, quiet.location, 37.0, nullptr, 1, 0);
    const std::string at_1 =
        Paragraph_Of([&](FILE* f) { Compute_T_Stub_Effective_Lengths(&shown, shown.location, 37.0, f, 1, 0); });
    const std::string at_0 =
        Paragraph_Of([&](FILE* f) { Compute_T_Stub_Effective_Lengths(&silent, silent.location, 37.0, f, 0, 0); });
    EXPECT_NE(at_1.find("l╬\\eff,1╬r"_cp), std::string::npos) << at_1;
    EXPECT_EQ(at_0, "");
    EXPECT_GT(quiet.sum_l_eff_1, 0.0);
    EXPECT_EQ(silent.sum_l_eff_1, quiet.sum_l_eff_1);
    EXPECT_EQ(silent.sum_l_eff_2, quiet.sum_l_eff_2);

    double m_0 = 0.0, m_1 = 0.0;
    const std::string web_0 = Paragraph_Of(
        [&](FILE* f) { m_0 = Compute_T_Stub_Web_Distance(T_Stub_Column_Flange, 200.0, 10.0, 5.0, 40.0, 0.0, 0.0, f, 0); });
    const std::string web_1 = Paragraph_Of(
        [&](FILE* f) { m_1 = Compute_T_Stub_Web_Distance(T_Stub_Column_Flange, 200.0, 10.0, 5.0, 40.0, 0.0, 0.0, f, 1); });
    EXPECT_EQ(web_0, "");
    EXPECT_NE(web_1.find("50.0 mm\n"), std::string::npos) << web_1;
    EXPECT_EQ(m_0, 50.0);
    EXPECT_EQ(m_1, 50.0);
}
