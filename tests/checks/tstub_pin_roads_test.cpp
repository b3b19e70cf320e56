// Roads of the T-stub and pin checks that the other tests leave unwalked: each case below asserts a
// value or a line that only its branch produces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annex/annex_choice.h"
#include "annex/annex_test_support.h"
#include "checks/check_context_support.h"
#include "checks/pin_connection.h"
#include "checks/pin_test_support.h"
#include "checks/tstub_compression_test_support.h"
#include "checks/tstub_row_lengths.h"
#include "checks/tstub_tension_test_support.h"
#include "test_support.h"
#include "frame/code_edition.h"
#include "report/report_capture.h"
#include "text/cp437.h"

namespace {

using TStubTensionRoads = T_Stub_Tension_Test;

}  // namespace

// Dissertation model, standard procedure, IH2 connection: the web plate (t_st 10 mm S235) adds its
// plastic moment M_pl,st,Rd = 0.25·200·10²·235 = 1.175 kNm to the flange part.
//   M_pl,Rd 4.70 kNm, F_t,Rd 141.0048 kN, m = m_s = 40, n = n_s = 50;
//   ψ_F = (2/40³)/(2/40³ + 1/40³ + 1/100³) = 0.65274, ψ_S = 0.34726, ψ_Fi 0.8, ψ_Fa 0.2;
//   mode 1: F_F = 2·(4.7e6 + min(4.7e6, 1.175e6))·0.65274/40 = 191.74 kN,
//           F_S = 4·4.7e6·0.34726/40 = 163.21 kN, F_T,1,Rd = 354.95 kN (without the web plate 470.00);
//   mode 2: F_F = 2·(0.2·0.65274·min(4.7e6, 1.175e6) + 50·141004.8)/90 = 160.08 kN,
//           F_S = 247.48 kN, F_T,2,Rd = 407.56 kN (without the web plate 417.79);
//   mode 3: 4·141.0048 = 564.02 kN. Mode 1 governs: F_T,Rd = 354.95 kN.
// The alternative procedure (m_2 30 mm: m_s 30, n_s 37.5, ψ_F = (2/30³)/(2/30³ + 1/40³ + 1/100³)
// = 0.81670, e′ = 18.36875 mm) takes the flange part eccentric:
//   F_F = 0.81670·4.7e6·(4 − e′/37.5) / (30 − 67.5·e′/75) = 1000.42 kN, F_S = 0.18330·4.7e6·(4 − e′/50)
//   / (40 − 90·e′/100) = 133.35 kN, F_T,1,Rd = 1133.77 kN; mode 2 179.42 + 244.06 = 423.48 kN governs.
TEST_F(TStubTensionRoads, DissertationFlangePartWithWebPlateAndEccentricity) {
    const struct {
        int procedure, ih2;
        double m_2, F_T_Rd;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 1, 40.0, 354954.308,
         {" für Modus 1+2:  M╬\\pl,st,Rd╬r = (0.25╬/.╬rΣl╬\\eff╬r╬/.╬rt╬\\st╬r╬/2╬r╬/.╬rf╬\\y,st╬r) / γ╬\\M0╬r = 1.18 kNm"_rf,
          "in Flanschrichtung ╬tF╬\\T,1,F,Rd╬r = (2╬/.╬rM╬\\pl,1,Rd╬r+2╬/.╬rmin(M╬\\pl,1,Rd╬r,M╬\\pl,st,1,Rd╬r))╬/.╬r╜╬\\F╬r / m╬\\s╬r = 191.74 kN\n"_cp,
          "F╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = 354.95 kN\n"_cp,
          "in Flanschrichtung ╬tF╬\\T,2,F,Rd╬r = (2╬/.╬rmin(M╬\\pl,2,Rd╬r,M╬\\pl,st,2,Rd╬r)╬/.╬rρ╬\\Fa╬r╬/.╬r╜╬\\F╬r + 2╬/.╬rn╬\\s╬r╬/.╬rF╬\\t,Rd╬r) / (m╬\\s╬r+n╬\\s╬r) = 160.08 kN\n"_rf,
          "F╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = 407.56 kN\n"_cp}},
        // The same row as an IH4 connection has no web plate: the flange part of mode 1 alone.
        {0, 0, 40.0, 417788.4444, {"F╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = 470.00 kN\n"_cp}},
        {1, 0, 30.0, 423475.107,
         {"in Flanschrichtung ╬tF╬\\T,1,F,Rd╬r = (M╬\\pl,1,Rd╬r╬/.╬r╜╬\\F╬r╬/.╬r(4-e'/n╬\\s╬r)) / (m╬\\s╬r - ((m╬\\s╬r+n╬\\s╬r)╬/.╬re') / (2╬/.╬rn╬\\s╬r)) = 1000.42 kN\n"_cp,
          "F╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = 1133.77 kN\n"_cp,
          "F╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = 423.48 kN\n"_cp}},
    };
    for (const auto& c : cases) {
        T_Stub_Tension T = Four_Bolt_Row(Four_Bolt_Dissertation, &factors);
        T.procedure = c.procedure;
        T.ih2_connection = c.ih2;
        T.m_2 = c.m_2;
        const std::string report = Tension_Report(T, 2);
        EXPECT_EQ(T.Check_Error_Flags, 0) << report;
        EXPECT_NEAR(T.F_T_Rd, c.F_T_Rd, 0.01) << c.procedure << c.ih2;
        for (const std::string& line : c.lines) EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
        // The web plate's lines appear with the IH2 connection only.
        EXPECT_EQ(report.find("M╬\\pl,st,"_cp) != std::string::npos, c.ih2 == 1) << report;
    }
}

// The geometric requirement of the eye bars is left out only where an eye bar is verified: with both
// eye bars marked "ohne Nachweis" and no geometry chosen the verdict names both bearings, not the
// geometry; one verified eye bar without a geometry names it.
TEST(PinRoads, GeometryIsLeftOutOnlyForAVerifiedEyeBar) {
    const struct {
        int options;
        int left_out;
    } cases[] = {
        {Bolt_Option_Plate_1_Unverified | Bolt_Option_Plate_2_Unverified, Left_Out_Bearing_1 | Left_Out_Bearing_2},
        {Bolt_Option_Plate_2_Unverified, Left_Out_Bearing_2 | Left_Out_Pin_Geometry},
        {0, Left_Out_Pin_Geometry},
    };
    Safety_Factors factors = Test_Safety_Factors();
    for (const auto& c : cases) {
        Use_Pin_Test_Rules();
        Bolt_Connection C = Test_Pin_Joint(&factors);
        C.options |= c.options;
        C.pin_geometry = 0;
        int governing = 99;
        Paragraph_Or_Empty([&](FILE* s) { Verify_Pin_Connection(&C, &governing, s, 1); });
        EXPECT_EQ(C.results.left_out & (Left_Out_Bearing_1 | Left_Out_Bearing_2 | Left_Out_Pin_Geometry), c.left_out)
            << c.options;
    }
}

// Four M20 8.8 in the end-plate extension after the dissertation (e = w₃ 50, w = w₂ 60, e_x = e₁ 60,
// m_x = m₁ 25 mm, b_p 300 mm, stiffener 200 × 10 mm, a_st 5 mm, t_f 20 mm S235), lengths as the report
// driver computes them after the input check:
//   w₁ = 300 − 2·110 = 80; l_eff,cp = min(277.08, 298.54, 209.27, 199.27, 258.54) = 199.27 mm;
//   l_eff,nc = min(235.0, 187.5, 197.5, min(150, 100 + 0.8·√2·5)) = 105.66 mm = Σl_eff,1 = Σl_eff,2;
//   M_pl,Rd = 0.25·105.657·20²·235 = 2.4829 kNm, m = 25, n = min(60, 31.25) = 31.25 mm,
//   ΣF_t,Rd = 4·141.0048 = 564.02 kN, mode 2 (2·2.4829e6 + 31.25·564019.2)/56.25 = 401.63 kN;
//   standard procedure: mode 1 4·2.4829e6/25 = 397.27 kN governs;
//   alternative: e′ = 18.36875, mode 1 2.4829e6·(4 − e′/31.25)/(25 − 56.25·e′/62.5) = 1000.49 kN, so
//   mode 2 governs with 401.63 kN.
TEST_F(TStubTensionRoads, DissertationRowOfFourInTheExtension) {
    const struct {
        int procedure;
        double F_T_Rd;
        std::string mode_1;
    } cases[] = {
        {0, 397269.772, " F╬\\T,1,Rd╬r = (4╬/.╬rM╬\\pl,1,Rd╬r) / m = 397.27 kN\n"_cp},
        {1, 401626.172,
         " F╬\\T,1,Rd╬r = (M╬\\pl,1,Rd╬r╬/.╬r(4-e'/n)) / (m - ((m+n)╬/.╬re') / (2╬/.╬rn)) = 1000.49 kN\n"_cp},
    };
    for (const auto& c : cases) {
        T_Stub_Tension T;
        Default_T_Stub_Tension(&T, Code_Edition_2010);
        T.location = T_Stub_Extension;
        T.bolts_per_row = 4;
        T.four_bolt_method = Four_Bolt_Dissertation;
        T.procedure = c.procedure;
        Use_M20_8_8(T.fastener);
        T.e = 50.0;
        T.w = 60.0;
        T.e_1 = 60.0;
        T.m_1 = 25.0;
        T.flange.t = 20.0;
        T.flange.l = 300.0;
        T.web.t = 10.0;
        T.web.l = 200.0;
        T.a_st = 5.0;
        T.skip_weld_check = 1;
        T.F_t_Ed[0] = 0.0;
        Prepare_T_Stub_Tension_Check(&T, Test_Check_Context(0, 1, &factors));
        ASSERT_EQ(Check_T_Stub_Tension_Input(&T, nullptr, 0, 0), 0);
        T.b_p = T.flange.l;
        Compute_T_Stub_Effective_Lengths(&T, T.location, T.fastener.d_p, nullptr, 0, 0);
        T.e_min = Compute_T_Stub_Min_Edge_Distance(T.location, 0, 0, T.e, T.e_1, nullptr, 0);
        T.m_check = Compute_T_Stub_Web_Distance(T.location, 0, 0, 0, 0, T.m_1, T.m, nullptr, 0);
        ASSERT_NEAR(T.sum_l_eff_1, 105.65685, 1e-4);
        ASSERT_NEAR(T.sum_l_eff_2, 105.65685, 1e-4);

        const std::string report = Tension_Report(T, 2);
        EXPECT_EQ(T.Check_Error_Flags, 0) << report;
        EXPECT_NEAR(T.F_T_Rd, c.F_T_Rd, 0.01) << c.procedure;
        EXPECT_NE(report.find(c.mode_1), std::string::npos) << report;
        EXPECT_NE(report.find(" F╬\\T,2,Rd╬r = (2╬/.╬rM╬\\pl,2,Rd╬r + n╬/.╬rΣF╬\\t,Rd╬r) / (m+n) = 401.63 kN\n"_rf),
                  std::string::npos);
        // Without the weld's throat the extension row of the dissertation has no l_eff,nc,4: refused.
        T.a_st = 0.0;
        const std::string refused =
            Paragraph_Of([&](FILE* f) { EXPECT_EQ(Check_T_Stub_Tension_Input(&T, f, 0, 1), 1); });
        EXPECT_NE(refused.find(" Äquivalenter T-Stummel (Zug): Fehler in den Abmessungen des T-Stummelflanschs\n"_cp),
                  std::string::npos)
            << refused;
    }
}

// Geometries the edge check lets through in which a weighting factor of the dissertation model has no
// length to stand on (M_pl,Rd 4.70 kNm, F_t,Rd 141.0048 kN, ψ_S 0.34726 as above):
//   a flange of 200 mm for e 50 and w 60 leaves w₁ = 200 − 2·110 = −20 mm: ρ_Fi = ρ_Fa = 0, so the
//   flange moment drops out of mode 2: F_F = 2·(0 + 50·141004.8)/90 = 156.67 kN, F_S = 2·(0.34726·
//   4.7e6 + 50·141004.8)/90 = 192.94 kN, F_T,Rd = 349.61 kN (below the 417.79 kN of the full flange);
//   w = 0 with the edge check off: ψ_F = ψ_S = 0, mode 1 is 0 and the T-stub is not verified, with the
//   line naming the modes.
TEST_F(TStubTensionRoads, DissertationWeightsWithoutALength) {
    T_Stub_Tension T = Four_Bolt_Row(Four_Bolt_Dissertation, &factors);
    T.flange.l = 200.0;
    std::string report = Tension_Report(T, 2);
    EXPECT_EQ(T.Check_Error_Flags, 0) << report;
    EXPECT_NEAR(T.F_T_Rd, 349613.2196, 0.01);
    EXPECT_NE(report.find("╬tinneren Bereich ╬tρ╬\\Fi╬r = (w╬\\1╬r+w╬\\2╬r) / b╬\\st╬r = 0.000\n"_rf), std::string::npos)
        << report;
    EXPECT_NE(report.find("F╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = 349.61 kN\n"_cp), std::string::npos);

    T = Four_Bolt_Row(Four_Bolt_Dissertation, &factors);
    T.w = 0.0;
    T.edge_check_mode = Edge_Check_Off;
    report = Tension_Report(T, 1);
    EXPECT_EQ(T.F_T_Rd, 0.0);
    EXPECT_EQ(T.U_max, -1.0);
    EXPECT_NE(report.find("F╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = 0.00 kN\n"_cp), std::string::npos) << report;
    EXPECT_NE(report.find(" F╬\\T,Rd╬r = 0 (min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r) = 0)  ⇒  Nachweis wird nicht geführt "_rf),
              std::string::npos)
        << report;
}

// The input protocol of the rows the other protocol tests leave out: each record prints the lines
// only its kind of row has (and not the lines of the other kind).
TEST_F(TStubTensionRoads, ProtocolOfTheRowKinds) {
    const auto protocol = [](const T_Stub_Tension& T) {
        return Paragraph_Of([&](FILE* f) { Print_T_Stub_Tension_Input(&T, f, 0); });
    };
    // An outer end row of an end plate at the free tension edge, computed lengths.
    T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
    T.lengths_given = 0;
    T.location = T_Stub_End_Plate;
    T.inner_row = 0;
    T.row_at_free_edge = 1;
    std::string text = protocol(T);
    EXPECT_NE(text.find(" äußere Schraubenreihe am freien Zugrand\n"_cp), std::string::npos) << text;
    // The same row on a column flange has no free tension edge.
    T.location = T_Stub_Column_Flange;
    text = protocol(T);
    EXPECT_NE(text.find(" äußere Schraubenreihe\n"_cp), std::string::npos) << text;
    EXPECT_EQ(text.find("am freien Zugrand"), std::string::npos) << text;

    // A row of four with given lengths next to the stiffener: m₂ of the beam, the connection type IH2
    // or IH4 of the dissertation, the stiffener with its length.
    for (const int ih2 : {1, 0}) {
        T = Four_Bolt_Row(Four_Bolt_Dissertation, &factors);
        T.location = T_Stub_End_Plate;
        T.ih2_connection = ih2;
        text = protocol(T);
        EXPECT_NE(text.find(" Abstand der Schraubenachse zum Flanschanschnitt des Trägers m╬\\2╬r = 40.0 mm\n"_cp),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(ih2 ? " Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 4 (IH2-Anschluss)\n"_cp
                                : " Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 4 (IH4-Anschluss)\n"_cp),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("╬HZugsteife╬r mit "_cp), std::string::npos) << text;
        EXPECT_NE(text.find("300.0"), std::string::npos) << text;   // b_st of the stiffener, with its length
    }

    // A group of three rows with their forces per bolt, each row named.
    T = Given_Column_Flange(30.0, &factors);
    T.row_count = 3;
    T.single_row = 0;
    T.p = 80.0;
    T.F_t_Ed[1] = 50000.0;
    T.F_t_Ed[2] = 25000.0;
    text = protocol(T);
    EXPECT_NE(text.find(" Bemessungswert der Zugkraft je Schraube in Reihe 1 F╬\\t,Ed╬r = 100.0 kN\n"
                        " Bemessungswert der Zugkraft je Schraube in Reihe 2 F╬\\t,Ed╬r = 50.0 kN\n"
                        " Bemessungswert der Zugkraft je Schraube in Reihe 3 F╬\\t,Ed╬r = 25.0 kN\n"_cp),
              std::string::npos)
        << text;
}

// The ends of the three ways to α of Figure 6.11, called directly:
//   the bisection between the curves 4.45 and 8 gives up (−1) for a point above the curve 4.45;
//   the chart at its last row λ₂ = 1.4 reads the curve 4.5 there (0.70);
//   the step search gives up for a point above its first curve (λ₁ 1.7005 at α 2.76) and takes its
//   last step α = 2.76 + 99999·0.0001 = 12.7599 for a point 0.0005 below that curve (within 0.001).
TEST(TStubAlphaRoads, EndsOfTheThreeWays) {
    EXPECT_EQ(Bisect_Alpha_Curves(0.99, 0.5), -1.0);
    EXPECT_NEAR(Read_Alpha_Chart(0.70, 1.4), 4.5, 1e-9);
    EXPECT_EQ(Search_Alpha_Curve(1.8, 0.5), -1.0);
    EXPECT_NEAR(Search_Alpha_Curve(Alpha_Curve_Lambda_1(12.7599, 0.5) - 0.0005, 0.5), 12.7599, 1e-9);
}

// A T-stub flange of 30 mm S235 on margins c₁ = c₂ = t_s = 1 mm over C20/25 (f_cd 13.33, β_j 2/3):
// the spread ratio exceeds 9, so its factor stays at 3 from the start:
//   c = 30·√((235/3)/(2/3·13.333·3)) = 51.417 mm, B = 2·51.417 = 102.835, L = 3 mm,
//   ratio = (132.835·33)/(102.835·3) = 14.209 at evaluations 1 and 2 (converged);
//   f_jd = 2/3·13.333·3 = 26.667 N/mm², F_c,Rd = 26.667·3·102.835 = 8.23 kN.
TEST(TStubCompressionRoads, SpreadRatioAboveNineKeepsTheFactorThree) {
    Annex_Folders folders;
    Use_Shipped_Host();
    NAD_Set_Annex_By_Name("EC-Standardparameter");
    Safety_Factors factors{};
    factors.gamma_M[Gamma_M0] = 1.0;
    T_Stub_Compression T = Test_Flange();
    T.plate.t = 30.0;
    T.c1 = T.c2 = T.t_s = 1.0;
    Prepare_T_Stub_Compression_Check(&T, Test_Check_Context(0, 1, &factors));
    const std::string report = Paragraph_Of([&](FILE* f) { Verify_T_Stub_Compression(&T, f, 2); });
    EXPECT_NEAR(T.F_c_Rd, 26.6667 * 3.0 * 102.835, 1.0);
    EXPECT_NE(report.find(" Ausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = 14.209 (2 Iter.)"_cp), std::string::npos) << report;
    EXPECT_NE(report.find("F╬\\c,Rd╬r = f╬\\jd╬r╬/.╬rb╬\\eff╬r╬/.╬rl╬\\eff╬r = 8.23 kN\n"_cp), std::string::npos) << report;
}

// The column flange without prying (m 30 mm, L_b* = 36.35 mm, F_T,1-2 = 313.33, ΣF_t,Rd = 282.01 kN)
// in three variants:
//   as an L-stub both resistances are halved: F_T,Rd = 282.0096/2 = 141.00 kN, with the line saying so;
//   a connected plate t_2 = 15 mm enters the clamping length: L_b = 20 + 15 + 3 + (12.5 + 19)/2 = 53.75 mm;
//   γM2 = 0.0005 leaves F_t,Rd and so F_T,Rd not determinable (U_max −1).
TEST_F(TStubTensionRoads, ColumnFlangeWithoutPryingVariants) {
    const struct {
        int l_stub;
        double t_2, gamma_M2, F_T_Rd;
        std::string line;
    } cases[] = {
        {1, 0.0, 1.25, 141004.8, " L-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n"_cp},
        {0, 15.0, 1.25, 282009.6, " = 53.8 mm,  t╬\\ges╬r = 35.0 mm,  t╬\\p╬r = 3.0 mm (Unterlegscheibe)"_cp},
        {0, 0.0, 0.0005, -1.0, " Zugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r nicht ermittelbar "_cp},
    };
    for (const auto& c : cases) {
        Safety_Factors f = factors;
        f.gamma_M[Gamma_M2] = c.gamma_M2;
        T_Stub_Tension T = Given_Column_Flange(30.0, &f);
        T.l_stub = c.l_stub;
        T.t_2 = c.t_2;
        const std::string report = Tension_Report(T, 2);
        EXPECT_NEAR(T.F_T_Rd, c.F_T_Rd, 0.01) << c.line;
        EXPECT_NE(report.find(c.line), std::string::npos) << report;
        if (c.F_T_Rd < 0.0) {
            EXPECT_EQ(T.U_max, -1.0);
        }
    }
}

// Under edition 2025 a stiffened extension with two bolts per row takes the distances of the T-stub
// on the rib (the end plate's); a row of four keeps the extension's own, with or without the switch.
TEST(TStubDistanceLocationRoads, FourBoltsInTheExtensionKeepTheirDistances) {
    T_Stub_Tension T;
    Default_T_Stub_Tension(&T, Code_Edition_2025);
    T.check_context.edition = Code_Edition_2025;
    T.location = T_Stub_Extension;
    T.extension_stiffener = 1;
    T.bolts_per_row = 2;
    EXPECT_EQ(T_Stub_Distance_Location(T), T_Stub_End_Plate);
    T.bolts_per_row = 4;
    EXPECT_EQ(T_Stub_Distance_Location(T), T_Stub_Extension);
}

// The beam flange and the web weld where they do or do not limit F_T,Rd:
//   the dissertation row with a stiffener of 1 mm (A_F = 300·1 = 300 mm², A_S = 200·0.34726·10 =
//   694.5 mm²) carries max F_T,Rd = 994.5·235 = 233.71 kN < 417.79 kN: the flange governs;
//   a throat a_st 5 mm on a column flange without a web plate (t_st 0) has no weld to check:
//   F_T,Rd stays min(313.33, 282.01) = 282.01 kN and no weld line is written.
TEST_F(TStubTensionRoads, BeamFlangeGovernsAndAWeldWithoutAWebPlate) {
    T_Stub_Tension T = Four_Bolt_Row(Four_Bolt_Dissertation, &factors);
    T.web.t = 1.0;
    std::string report = Tension_Report(T, 1);
    EXPECT_NEAR(T.F_T_Rd, (300.0 + 200.0 * 0.3472584856 * 10.0) * 235.0, 0.01);
    EXPECT_NE(report.find(" = 233.71 kN < F╬\\T,Rd╬r  ⇒  F╬\\T,Rd╬r = 233.7 kN\n"_rf), std::string::npos) << report;

    T = Given_Column_Flange(30.0, &factors);
    T.a_st = 5.0;
    T.web.t = 0.0;
    report = Tension_Report(T, 2);
    EXPECT_EQ(T.Check_Error_Flags, 0) << report;
    EXPECT_NEAR(T.F_T_Rd, 282009.6, 0.01);
    EXPECT_EQ(report.find("Schweißnähte"_cp), std::string::npos) << report;
}

// The note that each row of a group is to be verified alone as well stands under a group of two or
// more rows considered together, and under several rows with given lengths whichever way they were
// considered (the lengths are those of the T-stub as a whole); not under one row read with the group
// switch, nor under rows considered individually with computed lengths.
TEST_F(TStubTensionRoads, RowGroupNoteOnlyForAGroup) {
    const struct {
        int row_count, single_row, lengths_given;
        bool note;
    } cases[] = {{1, 0, 1, false}, {2, 0, 1, true}, {2, 1, 1, true}, {2, 0, 0, true}, {2, 1, 0, false}};
    for (const auto& c : cases) {
        T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
        T.row_count = c.row_count;
        T.single_row = c.single_row;
        T.lengths_given = c.lengths_given;
        T.p = 80.0;
        for (int row = 0; row < c.row_count; ++row) T.F_t_Ed[row] = 0.0;
        if (!c.lengths_given) Prepare_Distances(T);
        const std::string report = Tension_Report(T, 1);
        EXPECT_EQ(report.find("Hinweis: Jede Schraubenreihe ist zusätzlich einzeln"_cp) != std::string::npos, c.note)
            << c.row_count << c.single_row << c.lengths_given << report;
        EXPECT_EQ(T.left_out & T_Stub_Left_Out_Single_Rows, c.note ? T_Stub_Left_Out_Single_Rows : 0);
    }
}

// A bolt of its own size without its diameter cannot be derived: the T-stub's input check refuses it
// with the fastener's line, and the check ends in the input-error line (U_max −1).
TEST_F(TStubTensionRoads, BoltWithoutItsSizeIsRefused) {
    T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
    T.fastener.non_standard_size = 1;
    T.fastener.d = 0.0;
    const std::string report = Tension_Report(T, 1);
    EXPECT_NE(report.find("Schraubengröße nicht normiert: d = 0.0 mm"_cp), std::string::npos) << report;
    EXPECT_NE(report.find("Fehler in den Eingabedaten"), std::string::npos) << report;
    EXPECT_EQ(T.U_max, -1.0);
}
