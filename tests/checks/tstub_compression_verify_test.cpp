#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "annex/annex_choice.h"
#include "annex/annex_record.h"
#include "annex/annex_test_support.h"
#include "checks/check_context_support.h"
#include "checks/tstub_compression.h"
#include "checks/tstub_compression_test_support.h"
#include "frame/code_edition.h"
#include "platform/host/host_library.h"
#include "report/report_capture.h"

// Hand values of the two records (EN 1993-1-8, 6.2.5; α_cc = 1.0, γ_c = 1.5, γ_M0 = 1.0, S235):
//
// Base plate, ratio 4: f_cd = 20/1.5 = 13.333, k = 2, f_jd = 2/3·13.333·2 = 17.778 N/mm²,
//   c_max = 20·(235/(3·17.778))^1/2 = 41.982 mm; c1 = 40 stays, c2 = 400 - 15 - 40 = 345 and
//   c3 = (300 - 200)/2 = 50 become c_max; l_eff = 200 + 2·41.982 = 283.964, b_eff = 40 + 15 + 41.982
//   = 96.982 mm; F_c,Rd = 17.778·283.964·96.982 = 489590.46 N; U = 300/489.590 = 0.613.
//
// Flange, ratio by iteration (t = 15, b_p = 200, b_s = 0, c1 = 30, c2 = 25, t_s = 10):
//   evaluation 1 (k = 3): c = 25.709, B = 51.417, L = 60.709, ratio 1.61089
//   evaluation 2 (k = 1.26921): c = 39.525, B = 79.050, L = 65, ratio 1.46431
//   evaluation 3 (k = 1.21008): c = 40.479, B = 80.959, L = 65, ratio 1.45881
//   evaluation 4 (k = 1.20781): c = 40.517, B = 81.035, L = 65, ratio 1.45859: within 0.001.
//   With the ratio 1.45881 of evaluation 3: k = 1.20781, f_jd = 10.736 N/mm², c_max = 40.517 mm,
//   A_c0 = 81.035·65 = 5267.26 mm², A_c1 = 96.035·80 = 7682.78 mm², c3 = 100 becomes c_max,
//   l_eff = 81.035, b_eff = 65 mm, F_c,Rd = 10.736·81.035·65 = 56549.80 N; U = 50/56.550 = 0.884.
namespace {


struct TStubCompressionVerify : ::testing::Test {
    Annex_Folders folders;
    Safety_Factors factors{};

    void SetUp() override {
        Use_Shipped_Host();
        NAD_Set_Annex_By_Name(Standard);
        factors.gamma_M[Gamma_M0] = 1.0;
    }
    void Prepare(T_Stub_Compression& T, int verification = 1) {
        Prepare_T_Stub_Compression_Check(&T, Test_Check_Context(0, verification, &factors));
    }
    // The report text of the verification alone.
    std::string Verified_Text(T_Stub_Compression& T, int detail) {
        return Paragraph_Of([&](FILE* f) { Verify_T_Stub_Compression(&T, f, detail); });
    }
    // The chapter body as the report driver writes it: input protocol, then the verification.
    std::string Chapter(T_Stub_Compression T, int detail) {
        Prepare(T);
        return Paragraph_Of([&](FILE* f) {
            Print_T_Stub_Compression_Input(&T, f, 0);
            Verify_T_Stub_Compression(&T, f, detail);
        });
    }
};

// Lines shared by the chapters.
const std::string F_c_Rd_Heading = " ╬HGrenzdruckkraft des T-Stummelflanschs\n"_cp;
const std::string F_cd_Line =
    " Bemessungswert der zul. Betondruckfestigkeit f╬\\cd╬r = α╬\\c╬r╬/.╬rf╬\\ck╬r/γ╬\\c╬r = 13.33 N/mm²,"
    "  α╬\\c╬r = 1.00,  γ╬\\c╬r = 1.5\n"_rf;
const std::string F_jd_Head =
    " Bemessungswert der Beton-/Mörtelfestigkeit f╬\\jd╬r = β╬\\j╬r╬/.╬rf╬\\cd╬r╬/.╬r(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = "_rf;
const std::string Root = "(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r"_cp;
std::string C_Max_Line(const char* index, const char* value, bool with_f_y) {
    return std::string(" zul. Ausbreitungsmaß c╬\\max╬r = t╬\\"_cp) + index +
           "╬r╬/.╬r(f╬\\y╬r/(3╬/.╬rf╬\\jd╬r╬/.╬rγ╬\\M0╬r))╬/1/2╬r = "_rf + value + " mm" +
           (with_f_y ? ",  f╬\\y╬r = 235.0 N/mm²"_cp : "") + "\n";
}
const std::string C1_Ok_40 = " c╬\\1╬r = 40.0 mm  <  c╬\\max╬r  "_cp + Note_Ok_Mark + "\n";
const std::string C2_Base_42 = " c╬\\2╬r = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r = 345.0 mm  >  c╬\\max╬r  ⇒  c╬\\2╬r = 42.0 mm\n"_rf;
const std::string C3_Prefix = " c╬\\3╬r = 0.5 ╬/.╬r (b╬\\p╬r - b╬\\s╬r) = "_cp;
const std::string L_Eff = " wirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r"_cp;
const std::string L_Eff_Formula = " = b╬\\s╬r+2╬/.╬rc╬\\3╬r"_cp;
const std::string B_Eff_Formula = "b╬\\eff╬r = c╬\\1╬r+t╬\\s╬r+c╬\\2╬r = "_cp;
const std::string F_Rd_u = " Zur Info: aufnehmbare Teilflächenlast F╬\\Rd,u╬r = A╬\\c0╬r╬/.╬rf╬\\cd╬r╬/.╬r(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = "_cp;
const std::string A_c0 = "  mit  A╬\\c0╬r = l╬\\eff╬r╬/.╬rb╬\\eff╬r = "_cp;
const std::string F_c_Rd = " Drucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r"_cp;
const std::string F_c_Rd_Formula = " = f╬\\jd╬r╬/.╬rb╬\\eff╬r╬/.╬rl╬\\eff╬r"_cp;

std::string Verification(const char* line, const std::string& mark) {
    return Para_Indent(0) + " ╬HNachweis\n"_cp + Para_Indent(0.3) + line + "  " + mark + "\n";
}
std::string Summary(const char* label, const char* U) {
    return Para_Space + " " + label + " = " + U + "  <  1  " + Ok_Mark + "\n" + Para_Space + " " + Verified;
}

// The input protocol at "zusätzliche Informationen" off, with the verification switch.
std::string Protocol(const char* plate_line, const char* force, const std::string& ratio_line, const char* widths_line) {
    return Para_Head + plate_line + " ╬HBelastung\n"_cp + Para_Indent(0.3) +
           " Bemessungswert der Druckkraft F╬\\c,Ed╬r = "_cp + force + " kN\n" + Para_Indent(0) +
           " ╬HNachweisparameter\n"_cp + Para_Indent(0.3) + " Anschlussbeiwert β╬\\j╬r = 0.6667\n"_rf + ratio_line +
           " Beton-/Mörtelgüte C20/25 char. Druckfestigkeit f╬\\ck╬r = 20.0 N/mm²\n"_cp + widths_line;
}

const std::string Base_Protocol = Protocol(
    " ╬HFußplatte╬r mit Dicke t╬\\p╬r = 20.0 mm,  Breite b╬\\p╬r = 300.0 mm,  Länge l╬\\p╬r = 400.0 mm,  "
    "Stahlgüte S235\n"_cp,
    "300.0", " Lastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = 4.000\n"_cp,
    " Ausbreitungsmaß c╬\\1╬r = 40.0 mm,  Dicke, Breite des Stützenblechs t╬\\s╬r = 15.0 mm,  "
    "b╬\\s╬r = 200.0 mm\n"_cp);
const std::string Base_Verification =
    Verification(" F╬\\c,Ed╬r = 300.0 kN  <  F╬\\c,Rd╬r = 489.59 kN  ⇒  Ausnutzung U = 0.613  <  1"_rf, Ok_Mark);
// The lines below the heading at detail level 1.
const std::string Base_Resistance_1 =
    Para_Indent(0.3) + F_jd_Head + "17.78 N/mm²,  "_cp + Root + " = 2.000\n" +
    C_Max_Line("p", "42.0", false) + C1_Ok_40 + C2_Base_42 + C3_Prefix +
    "50.0 mm  >  c╬\\max╬r  ⇒  c╬\\3╬r = 42.0 mm\n"_rf + L_Eff + " = 284.0 mm,  b╬\\eff╬r = 97.0 mm\n"_cp + F_c_Rd +
    F_c_Rd_Formula + " = 489.59 kN\n";

// The rule of A_c1 that the iteration takes.
const std::string Iterated_Ratio_Label =
    " Lastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r mit A╬\\c1╬r = (b╬\\eff╬r+t╬\\p╬r)╬/.╬r(l╬\\eff╬r+t╬\\p╬r), iterativ"
    " (Ausbreitung um t╬\\p╬r/2 je Seite)\n"_cp;
const std::string Flange_Protocol = Protocol(
    " ╬HT-Stummelflansch╬r mit Dicke t╬\\f╬r = 15.0 mm,  Breite b╬\\f╬r = 200.0 mm,  Stahlgüte S235\n"_cp, "50.0",
    Iterated_Ratio_Label,
    " Ausbreitungsmaße c╬\\1╬r = 30.0 mm,  c╬\\2╬r = 25.0 mm,  Stegdicke t╬\\s╬r = 10.0 mm,  Stegbreite b╬\\s╬r = 0.0 mm\n"_cp);
const std::string Flange_Verification =
    Verification(" F╬\\c,Ed╬r = 50.0 kN  <  F╬\\c,Rd╬r = 56.55 kN  ⇒  Ausnutzung U = 0.884  <  1"_rf, Ok_Mark);
std::string Flange_Widths() {
    return " c╬\\1╬r = 30.0 mm  <  c╬\\max╬r  "_cp + Note_Ok_Mark + "\n" + " c╬\\2╬r = 25.0 mm  <  c╬\\max╬r  "_cp +
           Note_Ok_Mark + "\n" + C3_Prefix + "100.0 mm  >  c╬\\max╬r  ⇒  c╬\\3╬r = 40.5 mm\n"_rf;
}
std::string Flange_Ratio_Line(bool iterations) {
    return std::string(" Ausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = 1.459"_cp) + (iterations ? " (4 Iter.)" : "") +
           ",  A╬\\c0╬r = l╬\\eff╬r╬/.╬rb╬\\eff╬r = 52.67 cm²,"
           "  A╬\\c1╬r = (b╬\\eff╬r+t╬\\p╬r)╬/.╬r(l╬\\eff╬r+t╬\\p╬r) = 76.83 cm²\n"_cp;
}

}  // namespace

TEST_F(TStubCompressionVerify, BasePlateChapterAtEveryDetailLevel) {
    const T_Stub_Compression T = Test_Base_Plate();
    // Level 0 closes with the utilisation and the verdict as the others do.
    EXPECT_EQ(Chapter(T, 0), Base_Protocol + Base_Verification + Summary("maximale Ausnutzung U╬\\max╬r"_cp, "0.613") +
                                 Para_End);
    EXPECT_EQ(Chapter(T, 1), Base_Protocol + Para_Indent(0) + F_c_Rd_Heading + Base_Resistance_1 + Base_Verification +
                                 Summary("maximale Ausnutzung U╬\\max╬r"_cp, "0.613") + Para_End);
    EXPECT_EQ(Chapter(T, 2),
              Base_Protocol + Para_Indent(0) + F_c_Rd_Heading + Para_Indent(0.3) + F_cd_Line + F_jd_Head + "17.78 N/mm²,  "_cp +
                  Root + " = 2.000 < 3\n" + C_Max_Line("p", "42.0", true) + C1_Ok_40 + C2_Base_42 + C3_Prefix +
                  "50.0 mm  >  c╬\\max╬r  ⇒  c╬\\3╬r = 42.0 mm\n"_rf + L_Eff + L_Eff_Formula + " = 284.0 mm,  " +
                  B_Eff_Formula + "97.0 mm\n" + F_Rd_u + "734.39 kN" + A_c0 + "275.4 cm²\n"_cp + F_c_Rd +
                  F_c_Rd_Formula + " = 489.59 kN\n" + Base_Verification +
                  Summary("╬Hmaximale Ausnutzung U╬\\max╬r╬H"_cp, "0.613") + Para_End);
}

TEST_F(TStubCompressionVerify, FlangeChapterWithIteratedSpreadRatio) {
    const T_Stub_Compression T = Test_Flange();
    EXPECT_EQ(Chapter(T, 0), Flange_Protocol + Flange_Verification +
                                 Summary("maximale Ausnutzung U╬\\max╬r"_cp, "0.884") + Para_End);
    EXPECT_EQ(Chapter(T, 1), Flange_Protocol + Para_Indent(0) + F_c_Rd_Heading + Para_Indent(0.3) + Flange_Ratio_Line(false) +
                                 F_jd_Head + "10.74 N/mm²,  "_cp + Root + " = 1.208\n" + C_Max_Line("f", "40.5", false) +
                                 Flange_Widths() + L_Eff + " = 81.0 mm,  b╬\\eff╬r = 65.0 mm\n"_cp + F_c_Rd +
                                 F_c_Rd_Formula + " = 56.55 kN\n" + Flange_Verification +
                                 Summary("maximale Ausnutzung U╬\\max╬r"_cp, "0.884") + Para_End);
    EXPECT_EQ(Chapter(T, 2), Flange_Protocol + Para_Indent(0) + F_c_Rd_Heading + Para_Indent(0.3) + F_cd_Line +
                                 Flange_Ratio_Line(true) + F_jd_Head + "10.74 N/mm²,  "_cp + Root + " = 1.208 < 3\n" +
                                 C_Max_Line("f", "40.5", true) + Flange_Widths() + L_Eff + L_Eff_Formula +
                                 " = 81.0 mm,  " + B_Eff_Formula + "65.0 mm\n" + F_Rd_u + "84.82 kN" + A_c0 +
                                 "52.7 cm²\n"_cp + F_c_Rd + F_c_Rd_Formula + " = 56.55 kN\n" + Flange_Verification +
                                 Summary("╬Hmaximale Ausnutzung U╬\\max╬r╬H"_cp, "0.884") + Para_End);
}

TEST_F(TStubCompressionVerify, ResultsStoredInTheRecord) {
    T_Stub_Compression T = Test_Base_Plate();
    Prepare(T);
    EXPECT_EQ(Verify_T_Stub_Compression(&T, nullptr, 2), 0);
    EXPECT_NEAR(T.c_max, 41.982139, 1e-6);
    EXPECT_NEAR(T.l_eff, 283.964278, 1e-6);
    EXPECT_NEAR(T.b_eff, 96.982139, 1e-6);
    EXPECT_NEAR(T.F_c_Rd, 489590.455, 1e-3);
    EXPECT_NEAR(T.U_max, 0.612757, 1e-6);
    EXPECT_EQ(T.Check_Error_Flags, 0);

    T_Stub_Compression F = Test_Flange();
    Prepare(F);
    EXPECT_EQ(Verify_T_Stub_Compression(&F, nullptr, 0), 0);
    EXPECT_NEAR(F.c_max, 40.517386, 1e-6);
    EXPECT_NEAR(F.l_eff, 81.034772, 1e-6);
    EXPECT_NEAR(F.F_c_Rd, 56549.798, 1e-3);
}

// The base plate of the spread ratio by iteration: evaluations at k = 3, 1.15397, 1.12256 and
// 1.12196 give the ratio 1.25879, f_jd = 2/3·13.333·1.12196 = 9.973 N/mm², c_max = 20·(235/(3·9.973))^1/2
// = 56.05 mm. c_2, the rest of the plate beside the column plate (400 - 15 - 40 = 345 mm), is limited
// to it, and the lines say so at either level; F_c,Rd = 9.973·111.05·300 = 332.26 kN.
TEST_F(TStubCompressionVerify, IteratedBasePlateShowsTheLimitOfC2) {
    T_Stub_Compression T = Test_Base_Plate();
    T.spread_ratio = 0.0;
    Prepare(T);
    for (int detail : {1, 2}) {
        const std::string text = Verified_Text(T, detail);
        EXPECT_NE(text.find("\n c╬\\2╬r = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r = 345.0 mm  >  c╬\\max╬r  ⇒  c╬\\2╬r = 56.1 mm\n"_rf),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("\n" + F_c_Rd + F_c_Rd_Formula + " = 332.26 kN\n"), std::string::npos) << text;
    }
    EXPECT_NEAR(T.c_max, 56.051964, 1e-6);
    EXPECT_NEAR(T.F_c_Rd, 332255.69, 0.01);
}

TEST_F(TStubCompressionVerify, RatioNineTakesTheRootThree) {
    // k = 3, f_jd = 2/3·13.333·3 = 26.667, c_max = 20·(235/80)^1/2 = 34.278 limits all three widths;
    // l_eff = 268.557, b_eff = 83.557 mm, F_Rd,u = 268.557·83.557·13.333·3 = 897586 N, F_c,Rd = 598391 N.
    T_Stub_Compression T = Test_Base_Plate();
    T.spread_ratio = 9.0;
    Prepare(T, 0);
    EXPECT_EQ(Verified_Text(T, 2),
              Para_Head + F_c_Rd_Heading + Para_Indent(0.3) + F_cd_Line + F_jd_Head + "26.67 N/mm²\n"_cp + "   mit " + Root +
                  " = 3.000 ≤ 3  ⇒  "_rf + Root + " = 3\n" + C_Max_Line("p", "34.3", true) +
                  " c╬\\1╬r = 40.0 mm  >  c╬\\max╬r  ⇒  c╬\\1╬r = 34.3 mm\n"_rf +
                  " c╬\\2╬r = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r = 345.0 mm  >  c╬\\max╬r  ⇒  c╬\\2╬r = 34.3 mm\n"_rf +
                  C3_Prefix + "50.0 mm  >  c╬\\max╬r  ⇒  c╬\\3╬r = 34.3 mm\n"_rf + L_Eff + L_Eff_Formula +
                  " = 268.6 mm,  " + B_Eff_Formula + "83.6 mm\n" + F_Rd_u + "897.59 kN" + A_c0 + "224.4 cm²\n"_cp +
                  F_c_Rd + F_c_Rd_Formula + " = 598.39 kN\n" + Para_End);
}

TEST_F(TStubCompressionVerify, NarrowProjectionOfTheBasePlateHasNoC3) {
    // b_p - b_s = 0.1 mm: c3 = 0.05 mm without line and limit, l_eff = 299.9 + 0.1 = b_p;
    // F_Rd,u = 300·96.982·13.333·2 = 775857 N, F_c,Rd = 17.778·300·96.982 = 517238 N.
    T_Stub_Compression T = Test_Base_Plate();
    T.b_s = 299.9;
    Prepare(T, 0);
    EXPECT_EQ(Verified_Text(T, 2), Para_Head + F_c_Rd_Heading + Para_Indent(0.3) + F_cd_Line + F_jd_Head + "17.78 N/mm²,  "_cp +
                                       Root + " = 2.000 < 3\n" + C_Max_Line("p", "42.0", true) + C1_Ok_40 +
                                       C2_Base_42 + L_Eff + " = 300.0 mm,  " + B_Eff_Formula + "97.0 mm\n" + F_Rd_u +
                                       "775.86 kN" + A_c0 + "290.9 cm²\n"_cp + F_c_Rd + F_c_Rd_Formula +
                                       " = 517.24 kN\n" + Para_End);
    EXPECT_DOUBLE_EQ(T.l_eff, 300.0);
}

// Without a load the verdict still stands on a utilisation line: F_c,Ed = 0 against F_c,Rd, at
// every detail level. A negative force read from a file is an input error with its line.
TEST_F(TStubCompressionVerify, NoForceShowsItsUtilisationLine) {
    T_Stub_Compression T = Test_Base_Plate();
    T.F_c_Ed = 0.0;
    Prepare(T);
    const std::string line =
        " F╬\\c,Ed╬r = 0.0 kN  <  F╬\\c,Rd╬r = 489.59 kN  ⇒  Ausnutzung U = 0.000  <  1  "_rf + Ok_Mark + "\n";
    EXPECT_EQ(Verified_Text(T, 1), Para_Head + F_c_Rd_Heading + Base_Resistance_1 + Para_Indent(0) + " ╬HNachweis\n"_cp +
                                       Para_Indent(0.3) + line + Para_Space + " " + Verified + Para_End);
    EXPECT_EQ(Verified_Text(T, 0), Para_Head + " ╬HNachweis\n"_cp + Para_Indent(0.3) + line + Para_Space + " " +
                                       Verified + Para_End);
    EXPECT_EQ(T.U_max, 0.0);
    EXPECT_EQ(T.Check_Error_Flags, 0);

    T.F_c_Ed = -50000.0;
    const std::string refused = Verified_Text(T, 1);
    EXPECT_NE(refused.find(" Bemessungswert der Druckkraft F╬\\c,Ed╬r = -50.0 kN < 0 "_cp + Error_Mark + "\n"),
              std::string::npos)
        << refused;
    EXPECT_NE(refused.find(Not_Verified), std::string::npos) << refused;
    EXPECT_EQ(T.U_max, -1.0);
    EXPECT_EQ(T.Check_Error_Flags, T_Stub_Compression_Failed);
}

TEST_F(TStubCompressionVerify, UtilisationJustAboveOneCountsAsOne) {
    // F_c,Rd = 489590.46 N: 489786.29 N gives U = 1.0004, 490129 N gives U = 1.0011.
    T_Stub_Compression T = Test_Base_Plate();
    T.F_c_Ed = 489786.29;
    Prepare(T);
    EXPECT_EQ(Verified_Text(T, 0),
              Para_Head + " ╬HNachweis\n"_cp + Para_Indent(0.3) +
                  " F╬\\c,Ed╬r = 489.8 kN  ≈  F╬\\c,Rd╬r = 489.59 kN  ⇒  Ausnutzung U = 1.000  ≤  1  "_rf + Ok_Mark +
                  "\n" + Para_Space + " maximale Ausnutzung U╬\\max╬r = 1.000  ≤  1  "_rf + Ok_Mark + "\n" + Para_Space +
                  " " + Verified + Para_End);
    EXPECT_EQ(T.U_max, 1.0);
    EXPECT_EQ(T.Check_Error_Flags, 0);

    T.F_c_Ed = 490129.0;
    EXPECT_EQ(Verified_Text(T, 0),
              Para_Head + " ╬HNachweis\n"_cp + Para_Indent(0.3) +
                  " F╬\\c,Ed╬r = 490.1 kN  >  F╬\\c,Rd╬r = 489.59 kN  ⇒  Ausnutzung U = 1.001  >  1  "_rf +
                  Not_Ok_Mark + "\n" + Para_Space + " maximale Ausnutzung U╬\\max╬r = 1.001  >  1  "_rf + Not_Ok_Mark +
                  "\n" + Para_Space + " " + Not_Verified + Para_End);
    EXPECT_NEAR(T.U_max, 1.0011, 1e-6);
    EXPECT_EQ(T.Check_Error_Flags, T_Stub_Compression_Failed);
}

// A utilisation of exactly 1.001 fails its line as it fails the verdict: the line's mark is "nicht
// ok" under "U = 1.001 > 1", never "ok" above a verdict of "nicht gewährleistet".
TEST_F(TStubCompressionVerify, UtilisationOfOnePointZeroZeroOneFailsItsLine) {
    T_Stub_Compression T = Test_Base_Plate();
    Prepare(T);
    Verified_Text(T, 0);
    const double F_c_Rd = T.F_c_Rd;
    double F_c_Ed = 1.001 * F_c_Rd;
    while (F_c_Ed / F_c_Rd < 1.001) F_c_Ed = std::nextafter(F_c_Ed, 1e300);
    while (F_c_Ed / F_c_Rd > 1.001) F_c_Ed = std::nextafter(F_c_Ed, 0.0);
    ASSERT_EQ(F_c_Ed / F_c_Rd, 1.001);
    T.F_c_Ed = F_c_Ed;
    const std::string text = Verified_Text(T, 0);
    EXPECT_NE(text.find("Ausnutzung U = 1.001  >  1  "_rf + Not_Ok_Mark + "\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(Ok_Mark + "\n" + Para_Space + " maximale"), std::string::npos) << text;
    EXPECT_NE(text.find(Not_Verified), std::string::npos) << text;
    EXPECT_EQ(T.Check_Error_Flags, T_Stub_Compression_Failed);
}

TEST_F(TStubCompressionVerify, IterationThatEndsAtOnceLeavesTheResistanceUndetermined) {
    // A plate 10 × 10 mm under a column plate 4 × 10 mm with c1 = 3 mm: the first evaluation spreads
    // to B = L = 10 mm, so A_c1/A_c0 = 30·30/(10·10) = 9, the starting ratio: a match at the first
    // evaluation, which is no result.
    T_Stub_Compression T = Test_Base_Plate();
    T.plate.b = T.plate.l = 10.0;
    T.b_s = 10.0;
    T.t_s = 4.0;
    T.c1 = 3.0;
    T.spread_ratio = 0.0;
    Prepare(T);
    EXPECT_EQ(Verified_Text(T, 2), Para_Head + F_c_Rd_Heading + Para_Indent(0.3) + F_cd_Line + F_c_Rd_Not_Determinable +
                                       Para_Space + U_Max_Not_Determinable(2) + Para_Space + " " + Not_Verified + Para_End);
    EXPECT_EQ(T.F_c_Rd, -1.0);
    EXPECT_EQ(T.U_max, -1.0);
    EXPECT_EQ(T.Check_Error_Flags, T_Stub_Compression_Failed);
    EXPECT_EQ(Verified_Text(T, 0), Para_Head + F_c_Rd_Not_Determinable + Para_Space + U_Max_Not_Determinable(0) + Para_Space + " " + Not_Verified + Para_End);
}

TEST_F(TStubCompressionVerify, PartialFactorsThatCannotDivideGiveNoResistance) {
    struct Case {
        const char* what;
        double gamma_M0, gamma_c, alpha_cc;
        bool f_cd_line;
    };
    // β_j below 0.01 is an input error (see the input check); α_cc 0 of an annex gives f_cd 0.
    const Case cases[] = {
        {"γ_M0 0", 0.0, 1.5, 1.0, true},
        {"γ_c 0.0005", 1.0, 0.0005, 1.0, false},
        {"α_cc 0", 1.0, 1.5, 0.0, false},
    };
    for (const Case& c : cases) {
        factors.gamma_M[Gamma_M0] = c.gamma_M0;
        NAD_Get_EC2()->alpha_cc = c.alpha_cc;
        T_Stub_Compression T = Test_Base_Plate();
        Prepare(T);
        T.context.gamma_c = c.gamma_c;
        const std::string f_cd = c.f_cd_line ? F_cd_Line : "";
        EXPECT_EQ(Verified_Text(T, 2), Para_Head + F_c_Rd_Heading + Para_Indent(0.3) + f_cd + F_c_Rd_Not_Determinable + Para_Space +
                                           U_Max_Not_Determinable(2) + Para_Space + " " + Not_Verified + Para_End)
            << c.what;
        EXPECT_EQ(T.F_c_Rd, -1.0) << c.what;
        EXPECT_EQ(T.U_max, -1.0) << c.what;
        EXPECT_EQ(T.Check_Error_Flags, T_Stub_Compression_Failed) << c.what;
    }
}

TEST_F(TStubCompressionVerify, NegativeResistanceFailsTheVerification) {
    // c1 = 200 mm beyond a plate 100 mm long: c2 = 100 - 15 - 200 = -115 mm, c1 limited to 41.982,
    // b_eff = 41.982 + 15 - 115 = -58.018 mm, F_c,Rd < 0.
    T_Stub_Compression T = Test_Base_Plate();
    T.plate.l = 100.0;
    T.c1 = 200.0;
    Prepare(T);
    EXPECT_EQ(Verified_Text(T, 0), Para_Head + " ╬HNachweis\n"_cp + Para_Indent(0.3) +
                                       " ╬HFehler╬r: F╬\\c,Rd╬r < 0 "_cp + Error_Mark + "\n" + Para_Space + U_Max_Not_Determinable(0) + Para_Space + " " +
                                       Not_Verified + Para_End);
    EXPECT_NEAR(T.F_c_Rd, -292888.889, 1e-3);
    EXPECT_EQ(T.U_max, -1.0);
    EXPECT_EQ(T.Check_Error_Flags, T_Stub_Compression_Failed);
    EXPECT_EQ(T_Stub_Compression_Zero_Resistance_Text(T), "");
}

TEST_F(TStubCompressionVerify, LoadOnNoResistanceIsNeverVerified) {
    // Own f_ck = 235/12, β_j 0.75, ratio 4: f_jd = 0.75·(235/12)/1.5·2 = 235/12 N/mm², c_max =
    // 20·(235/(3·235/12))^1/2 = 40 mm limits c1 = 50 mm; a plate 10 mm long gives c2 = 10 - 15 - 50
    // = -55 mm and b_eff = 40 + 15 - 55 = 0: F_c,Rd = 0 under 300 kN is an error, not a verification.
    T_Stub_Compression T = Test_Base_Plate();
    T.concrete.own_values = 1;
    T.concrete.f_y = 235.0 / 12.0;
    T.beta_j = 0.75;
    T.plate.l = 10.0;
    T.c1 = 50.0;
    Prepare(T);
    EXPECT_EQ(Verified_Text(T, 0), Para_Head + " ╬HNachweis\n"_cp + Para_Indent(0.3) +
                                       " F╬\\c,Rd╬r = 0 (b╬\\eff╬r = 0)  ⇒  Nachweis wird nicht geführt "_rf + Error_Mark + "\n" +
                                       Para_Space + U_Max_Not_Determinable(0) + Para_Space + " " + Not_Verified + Para_End);
    EXPECT_NEAR(T.F_c_Rd, 0.0, 1e-6);
    EXPECT_EQ(T.U_max, -1.0);
    EXPECT_EQ(T.Check_Error_Flags, T_Stub_Compression_Failed | T_Stub_Compression_Zero_Resistance);
    EXPECT_EQ(T_Stub_Compression_Zero_Resistance_Text(T), "F╬\\c,Rd╬r = 0 (b╬\\eff╬r = 0)"_cp);
}

TEST_F(TStubCompressionVerify, InputErrorShowsItsMessagesAndIsNotVerified) {
    T_Stub_Compression T = Test_Base_Plate();
    T.c1 = 0.5;
    Prepare(T);
    T.context.messages = 1;   // the window road says it in a box
    Clear_Host_Message_History();
    EXPECT_EQ(Verified_Text(T, 1), Para_Head + " Fehler in den Geometriedaten: Ausbreitungsmaß c╬\\1╬r = 0.5 mm < 1 mm\n"_cp +
                                       " ╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden "_cp +
                                       Error_Mark + "\n" + Para_Space + U_Max_Not_Determinable(1) + Para_Space + " " + Not_Verified + Para_End);
    EXPECT_EQ(Host_Message_History(),
              std::vector<std::string>{"Fehler in den Geometriedaten: Ausbreitungsmaß c1 = 0.5 mm < 1 mm"_cp});
    EXPECT_EQ(T.U_max, -1.0);
    EXPECT_EQ(T.Check_Error_Flags, T_Stub_Compression_Failed);
}

TEST_F(TStubCompressionVerify, GermanAnnexReducesTheConcreteStrength) {
    // "Deutschland": α_cc = 0.85, f_cd = 11.333, f_jd = 15.111 N/mm², c_max = 45.536 mm,
    // l_eff = 291.072, b_eff = 100.536 mm, F_c,Rd = 442199.86 N. Built-in values: 489590.46 N.
    struct Case {
        const char* annex;
        double F_c_Rd;
    };
    for (const Case& c : {Case{Germany, 442199.860}, Case{Standard, 489590.455}}) {
        NAD_Set_Annex_By_Name(c.annex);
        T_Stub_Compression T = Test_Base_Plate();
        Prepare(T);
        Verify_T_Stub_Compression(&T, nullptr, 0);
        EXPECT_NEAR(T.F_c_Rd, c.F_c_Rd, 1e-3) << c.annex;
    }
}

TEST_F(TStubCompressionVerify, ComputeOnlyRunStoresWhatTheReportRunStores) {
    auto base = [] { return Test_Base_Plate(); };
    auto flange = [] { return Test_Flange(); };
    auto overloaded = [] {
        T_Stub_Compression T = Test_Base_Plate();
        T.F_c_Ed = 600000.0;
        return T;
    };
    auto invalid = [] {
        T_Stub_Compression T = Test_Flange();
        T.c2 = 0.5;
        return T;
    };
    for (auto make : {+base, +flange, +overloaded, +invalid}) {
        T_Stub_Compression quiet = make(), reported = make();
        Prepare(quiet);
        Prepare(reported);
        const int quiet_result = Verify_T_Stub_Compression(&quiet, nullptr, 2);
        Report_Capture report;
        EXPECT_EQ(Verify_T_Stub_Compression(&reported, report.stream, 2), quiet_result);
        EXPECT_EQ(quiet.U_max, reported.U_max);
        EXPECT_EQ(quiet.Check_Error_Flags, reported.Check_Error_Flags);
        EXPECT_EQ(quiet.F_c_Rd, reported.F_c_Rd);
    }
}
