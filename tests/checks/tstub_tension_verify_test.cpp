#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "annex/annex_choice.h"
#include "annex/annex_test_support.h"
#include "checks/check_context_support.h"
#include "checks/tstub_tension_test_support.h"
#include "common/run_state.h"
#include "frame/code_edition.h"
#include "platform/host/host_library.h"
#include "report/report_capture.h"
#include "text/cp437.h"
#include "text_source.h"

namespace {

using TStubTensionVerify = T_Stub_Tension_Test;

}  // namespace

// Column flange with given lengths, M20 8.8 (EN 1993-1-8 Table 6.2; γM0 1.0, γM2 1.25):
//   M_pl,Rd = 0.25·200·20²·235 = 4.70 kNm, F_t,Rd = 0.9·800·244.8/1.25 = 141.0048 kN, ΣF_t,Rd =
//   282.0096 kN; L_b = 2·20 + 3 + (12.5 + 19)/2 = 58.75 mm; L_b* = 8.8·m³·244.8/(200·20³).
//   m 30: L_b* = 36.35 mm, no prying: min(2·4.7e6/30 = 313.33, 282.01) = 282.01 kN, U = 200/282.01.
//   m 40: L_b* = 86.17 mm, prying, n = min(50, 50) = 50: mode 1 4·4.7e6/40 = 470.00, mode 2
//   (9.4e6 + 50·282009.6)/90 = 261.12, mode 3 282.01 kN; U = 200/261.116 = 0.766.
TEST_F(TStubTensionVerify, ColumnFlangeWithAndWithoutPrying) {
    T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
    EXPECT_EQ(Verify_T_Stub_Tension(&T, nullptr, 0, 0), 0);
    EXPECT_NEAR(T.F_T_Rd, 282009.6, 0.01);
    EXPECT_NEAR(T.U_max, 200000.0 / 282009.6, 1e-9);
    EXPECT_EQ(T.l_eff_used, 200.0);

    T = Given_Column_Flange(40.0, &factors);
    EXPECT_EQ(Verify_T_Stub_Tension(&T, nullptr, 0, 0), 0);
    EXPECT_NEAR(T.F_T_Rd, 23500480.0 / 90.0, 0.01);
    EXPECT_NEAR(T.U_max, 200000.0 * 90.0 / 23500480.0, 1e-9);
}

// Variants of the column flange, each with its hand value of F_T,Rd (N):
//   t_f 10, m 40: M_pl,Rd = 0.25·200·10²·235 = 1.175 kNm, L_b = 38.75 < L_b* = 689.4 mm: prying;
//     standard: mode 1 4·1.175e6/40 = 117500, mode 2 (2.35e6 + 50·282009.6)/90 = 182783.1;
//     backing plate 10 mm (M_bp,Rd = 1.175 kNm): mode 1 (4.7e6 + 2.35e6)/40 = 176250;
//     alternative: e_w = 37/4 = 9.25, mode 1 (400 − 18.5)·1.175e6/(4000 − 9.25·90) = 141519.34.
//   Preloaded M20 10.9 (HV set), t_f 20, m 30: prying always; F_t,Rd = 0.9·1000·244.8/1.25 =
//     176256, ΣF_t,Rd = 352512, n = 37.5: mode 2 (9.4e6 + 37.5·352512)/67.5 = 335099.26.
//   L-stub, m 30 without prying: half of 282009.6.
//   Σl_eff 123.7553 mm, m 30: L_b* = 8.8·27000·244.8/(123.7553·8000) = 58.7495 mm, within 0.001 mm of
//     L_b = 58.75: prying (mode 2 governs: M_pl,Rd = 0.25·123.7553·400·235 = 2,908,249.6,
//     n 37.5, (5,816,499.1 + 37.5·282009.6)/67.5 = 242844.43); Σl_eff 123.76: L_b* = 58.7472, no
//     prying: min(2·2,908,360/30, 282009.6) = 193890.67.
TEST_F(TStubTensionVerify, ResistanceVariants) {
    struct Case {
        const char* name;
        double t_f, m, t_bp;
        int procedure, preloaded, l_stub;
        double sum_l_eff, F_T_Rd;
    };
    const Case cases[] = {
        {"standard", 10.0, 40.0, 0.0, 0, 0, 0, 200.0, 117500.0},
        {"backing plate", 10.0, 40.0, 10.0, 0, 0, 0, 200.0, 176250.0},
        {"alternative", 10.0, 40.0, 0.0, 1, 0, 0, 200.0, 381.5 * 1.175e6 / 3167.5},
        {"preloaded", 20.0, 30.0, 0.0, 0, 1, 0, 200.0, 22619200.0 / 67.5},
        {"L-stub", 20.0, 30.0, 0.0, 0, 0, 1, 200.0, 141004.8},
        {"L_b = L_b*", 20.0, 30.0, 0.0, 0, 0, 0, 123.7553, (2.0 * 0.25 * 123.7553 * 400.0 * 235.0 + 37.5 * 282009.6) / 67.5},
        {"L_b > L_b*", 20.0, 30.0, 0.0, 0, 0, 0, 123.76, 2.0 * 0.25 * 123.76 * 400.0 * 235.0 / 30.0},
    };
    for (const Case& c : cases) {
        T_Stub_Tension T = Given_Column_Flange(c.m, &factors);
        T.flange.t = c.t_f;
        T.sum_l_eff_1 = T.sum_l_eff_2 = c.sum_l_eff;
        T.backing_plate = c.t_bp > 0.0;
        T.t_bp = c.t_bp;
        T.procedure = c.procedure;
        T.l_stub = c.l_stub;
        T.F_t_Ed[0] = 0.0;
        if (c.preloaded) {
            Default_Fastener(&T.fastener, Code_Edition_2010);
            ASSERT_EQ(T.fastener.preloaded, 1);
        }
        Verify_T_Stub_Tension(&T, nullptr, 0, 0);
        EXPECT_NEAR(T.F_T_Rd, c.F_T_Rd, 0.01) << c.name;
        EXPECT_EQ(T.Check_Error_Flags, 0) << c.name;
    }
}

// The lines that tell how prying was decided, at level 2.
TEST_F(TStubTensionVerify, PryingDecisionLines) {
    T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
    Default_Fastener(&T.fastener, Code_Edition_2010);
    std::string report = Tension_Report(T, 2);
    EXPECT_NE(report.find(" Abstützkräfte treten bei vorgespannten Schrauben immer auf !\n"
                          " Berechnung mit dem Standard-Verfahren\n"_cp),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("Grenzdehnlänge"_cp), std::string::npos);

    // Four bolts per row always pry; the alternative procedure is named.
    T = Given_Column_Flange(40.0, &factors);
    T.bolts_per_row = 4;
    T.four_bolt_method = Four_Bolt_Research_Report;
    T.inner_row = T.row_next_to_stiffener = 1;
    T.w = 60.0;
    report = Tension_Report(T, 2);
    EXPECT_NE(report.find(" Abstützkräfte treten immer auf !\n Berechnung mit dem alternativen Verfahren\n"_cp),
              std::string::npos)
        << report;

    // A backing plate lengthens the clamping length only: t_ges = 2·20 + 10 mm.
    T = Given_Column_Flange(40.0, &factors);
    T.backing_plate = 1;
    T.t_bp = 10.0;
    report = Tension_Report(T, 2);
    // 50 + 3 + (12.5 + 19)/2 = 68.75 mm, each height named.
    EXPECT_NE(report.find("= 68.8 mm,  t╬\\ges╬r = 50.0 mm,  t╬\\p╬r = 3.0 mm (Unterlegscheibe),  t╬\\k╬r = 12.5 mm "
                          "(Schraubenkopf),  t╬\\m╬r = 19.0 mm (Mutter)\n"_cp),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(" L╬\\b╬r = 68.8 mm ≤ 86.2 mm = L╬\\b╬r╬/*╬r  ⇒  Abstützkräfte können auftreten !\n"_rf),
              std::string::npos)
        << report;
}

// A refused input ends the chapter in the input-error line before the verdict, as every connection's
// check does: here the web weld's negative throat (the one rule of every weld's throat).
TEST_F(TStubTensionVerify, RefusedInputEndsInTheInputErrorLine) {
    T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
    T.a_st = -3.0;
    EXPECT_EQ(Tension_Report(T, 1),
              Para_Head + " Äquivalenter T-Stummel (Zug): Schweißnahtdicke am Trägerzugflansch a╬\\st╬r = -3.0 mm < 0 "_cp +
                  Error_Mark + "\n" +
                  " ╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden "_cp + Error_Mark + "\n" +
                  Para_Space + U_Max_Not_Determinable(1) + Para_Space + " " + Not_Verified + Para_End);
    EXPECT_DOUBLE_EQ(T.U_max, -1.0);
}

// Verification: U in (1, 1.001) counts as 1 without the error bit, 1.001 fails; no load gives its
// verification line with U = 0 (but no summary line); a load of U ≥ 1000 prints its summary line
// as not determinable, and the verdict.
TEST_F(TStubTensionVerify, UtilisationLimits) {
    const double F_T_Rd = 282009.6;   // m 30, without prying
    struct Case {
        double U;
        int flags;
        double U_max;
        bool verified;
    };
    const Case cases[] = {
        {1.0004, 0, 1.0, true},
        {1.001, 1, 1.001, false},
        {0.0, 0, 0.0, true},
        {1000.0, 1, 1000.0, false},
    };
    for (const Case& c : cases) {
        T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
        T.F_t_Ed[0] = c.U * F_T_Rd / 2.0;
        const std::string report = Tension_Report(T, 1);
        EXPECT_EQ(T.Check_Error_Flags, c.flags) << c.U;
        EXPECT_NEAR(T.U_max, c.U_max, 1e-9) << c.U;
        EXPECT_NE(report.find(c.verified ? Verified : Not_Verified), std::string::npos) << report;
        EXPECT_NE(report.find("Ausnutzung U = "), std::string::npos) << c.U;
        EXPECT_EQ(report.find("maximale Ausnutzung") != std::string::npos, c.U > 0.0) << c.U;
        EXPECT_EQ(report.find("nicht ermittelbar") != std::string::npos, c.U > 999.0) << c.U;
    }
    T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
    T.F_t_Ed[0] = 1.0004 * F_T_Rd / 2.0;
    EXPECT_NE(Tension_Report(T, 0).find("Ausnutzung U = 1.000  ≤  1  "_cp + Ok_Mark), std::string::npos);

    // Without the verification switch: the resistance only.
    T = Given_Column_Flange(30.0, &factors);
    T.check_context.verification = 0;
    T.F_t_Ed[0] = 1.0e6;
    const std::string report = Tension_Report(T, 1);
    EXPECT_NE(report.find("Zugtragfähigkeit des T-Stummelflanschs"_cp), std::string::npos);
    EXPECT_EQ(report.find("Nachweis"), std::string::npos) << report;
    EXPECT_EQ(T.U_max, 0.0);
}

// Faults that must never end verified: a negative resistance (the alternative procedure with a lever
// arm n below e_w·(m+n)/(2m): n = e = 5, m 40, e_w 9.25: 2·40·5 − 9.25·45 < 0), missing distances,
// a partial factor of 0, and a load on a resistance of 0.
TEST_F(TStubTensionVerify, NeverVerifiedWithoutAResistance) {
    T_Stub_Tension T = Given_Column_Flange(40.0, &factors);
    T.edge_check_mode = Edge_Check_Off;
    T.e = T.e_min = 5.0;
    T.procedure = 1;
    std::string report = Tension_Report(T, 1);
    EXPECT_LT(T.F_T_Rd, 0.0);
    EXPECT_EQ(T.Check_Error_Flags, 1);
    EXPECT_EQ(T.U_max, -1.0);
    EXPECT_NE(report.find(" ╬HFehler╬r: F╬\\T,Rd╬r < 0 "_cp + Error_Mark), std::string::npos) << report;
    EXPECT_NE(report.find(Not_Verified), std::string::npos);

    T = Given_Column_Flange(40.0, &factors);
    T.e_min = 0.0;
    report = Tension_Report(T, 1);
    EXPECT_EQ(T.Check_Error_Flags, 1);
    EXPECT_EQ(T.U_max, -1.0);
    EXPECT_EQ(report, Para_Head + " Grenzzugkraft des T-Stummelflanschs:\n" + Para_Space +
                          U_Max_Not_Determinable(1) + Para_Space + " " + Not_Verified + Para_End);

    Safety_Factors no_gamma = factors;
    no_gamma.gamma_M[Gamma_M0] = 0.0;
    T = Given_Column_Flange(40.0, &no_gamma);
    report = Tension_Report(T, 0);
    EXPECT_EQ(T.F_T_Rd, -1.0);
    EXPECT_EQ(T.U_max, -1.0);
    EXPECT_NE(report.find("nicht ermittelbar " + Error_Mark), std::string::npos) << report;
    EXPECT_EQ(report.find("inf"), std::string::npos);

    no_gamma = factors;
    no_gamma.gamma_M[Gamma_M2] = 0.0;
    T = Given_Column_Flange(40.0, &no_gamma);
    Verify_T_Stub_Tension(&T, nullptr, 0, 0);
    EXPECT_EQ(T.Check_Error_Flags, 1);
    EXPECT_EQ(T.U_max, -1.0);

    // Faulty input: the record is marked, nothing is computed.
    T = Given_Column_Flange(40.0, &factors);
    T.flange.t = 0.0;
    EXPECT_EQ(Verify_T_Stub_Tension(&T, nullptr, 0, 0), 1);
    EXPECT_EQ(T.U_max, -1.0);
}

// A compute-only run gives the same results as a report run at every level.
TEST_F(TStubTensionVerify, ComputeOnlyMatchesReport) {
    for (double m : {30.0, 40.0}) {
        T_Stub_Tension silent = Given_Column_Flange(m, &factors);
        silent.F_t_Ed[0] = 150000.0;
        Verify_T_Stub_Tension(&silent, nullptr, 0, 0);
        for (int detail : {0, 1, 2}) {
            T_Stub_Tension T = silent;
            Tension_Report(T, detail);
            EXPECT_EQ(T.F_T_Rd, silent.F_T_Rd);
            EXPECT_EQ(T.U_max, silent.U_max);
            EXPECT_EQ(T.Check_Error_Flags, silent.Check_Error_Flags);
        }
    }
}
namespace {

const std::string M_Pl_Line =
    " für Modus 1+2:  M╬\\pl,Rd╬r = (0.25╬/.╬rΣl╬\\eff╬r╬/.╬rt╬\\f╬r╬/2╬r╬/.╬rf╬\\y╬r) / γ╬\\M0╬r = 4.70 kNm"_rf;
const std::string F_t_Rd_Line = "F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / γ╬\\M2╬r = 141.00 kN,  k╬\\2╬r = 0.90"_rf;
const std::string Sum_F_t_Line = " für Modus 3:  ΣF╬\\t,Rd╬r = 2╬/.╬rn╬\\b╬r╬/.╬rF╬\\t,Rd╬r = 282.01 kN"_rf;
const std::string Result_Line = " Zugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r"_cp;
// The tab stops of the mode blocks (15 and 27 beyond one indent step) stay set for the lines after them.
const std::string Mode_Tabs = "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x0 2\n2 16\n2 28\n-1\n";
const std::string Tabs_Indent_0 = "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 2\n2 16\n2 28\n-1\n";
const std::string Tabs_Space = "#END_OF_TEXT\n0x1004\n2 0.3\n0x40\n4\n0x0 2\n2 16\n2 28\n-1\n";

std::string Verification(const char* E, const char* R, const char* U) {
    return Para_Indent(0) + " ╬HNachweis\n"_cp + Para_Indent(0.3) + " F╬\\T,Ed╬r = 2╬/.╬rF╬\\t,Ed╬r = "_cp + E +
           " kN  <  F╬\\T,Rd╬r = "_cp + R + " kN  ⇒  Ausnutzung U = "_rf + U + "  <  1  " + Ok_Mark + "\n";
}
std::string Summary(const char* label, const char* U) {
    return Para_Space + " " + label + " = " + U + "  <  1  " + Ok_Mark + "\n" + Para_Space + " " + Verified;
}

}  // namespace

// The chapter of the column flange with given lengths: the input protocol, then the resistance
// block at each level (values as in ColumnFlangeWithAndWithoutPrying).
TEST_F(TStubTensionVerify, ColumnFlangeChapters) {
    T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
    const std::string protocol =
        Para_Head + " ╬HT-Stummelflansch╬r mit Dicke t╬\\f╬r = 20.0 mm,  Stahlgüte S235\n"_cp +
        " ╬HVerbindungsmittel\n"_cp + Para_Indent(0.3) + " Festigkeitsklasse 8.8, Schraubengröße M20, normale Schlüsselweite\n"_cp +
        // t_2 is not given: L_b below takes t_ges = 2·t_f = 40 mm, and the protocol says so.
        " Dicke des Anschlussblechs nicht eingegeben: t╬\\2╬r = t╬\\f╬r = 20.0 mm angenommen\n"_cp +
        Para_Indent(0) + " ╬HBelastung\n"_cp + Para_Indent(0.3) + " Bemessungswert der Zugkraft je Schraube F╬\\t,Ed╬r = 100.0 kN\n"_cp +
        Para_Indent(0) + " ╬HNachweisparameter\n"_cp + Para_Indent(0.3) + " Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 2\n"_cp +
        " Anwendung von Verfahren 1\n Abstand der Schraubenachse zum Flanschrand e = 50.0 mm\n"
        " Abstand der Schraubenachse zum Steganschnitt m = 30.0 mm\n"
        " Wirksame Länge des T-Stummels für Modus 1 Σl╬\\eff,1╬r = 200.0 mm\n"
        " Wirksame Länge des T-Stummels für Modus 2 Σl╬\\eff,2╬r = 200.0 mm\n \n"_rf +
        Para_Indent(0);
    // Level 0: the resistance and the verification line, then the utilisation and the verdict.
    EXPECT_EQ(Tension_Chapter(T, 0),
              protocol + Result_Line + " = 282.01 kN\n" +
                  " F╬\\T,Ed╬r = 200.0 kN  <  F╬\\T,Rd╬r = 282.01 kN  ⇒  Ausnutzung U = 0.709  <  1  "_rf + Ok_Mark + "\n" +
                  Summary("maximale Ausnutzung U╬\\max╬r"_cp, "0.709") + Para_End);

    // Level 2 without prying: every intermediate value.
    EXPECT_EQ(Tension_Report(T, 2),
              Para_Head + " ╬HGrenzzugkraft des T-Stummelflanschs\n"_cp + Para_Indent(0.3) +
                  " n = min(e╬\\min╬r,1.25╬/.╬rm) = 37.5 mm,  e╬\\min╬r = 50.0 mm,  m = 30.0 mm\n"_cp +
                  " aufnehmbare plastische Momente:\n" + Para_Indent(0.6) + M_Pl_Line +
                  ",  t╬\\f╬r = 20.0 mm,  f╬\\y╬r = 235.0 N/mm²,  γ╬\\M0╬r = 1.00\n"_rf + Para_Indent(0.3) +
                  " Bemessungswert der Zugtragfähigkeit:\n"_cp + Para_Indent(0.6) +
                  " Zugtragfähigkeit einer Schraube:  "_cp + F_t_Rd_Line + ",  f╬\\ub╬r = 800.0 N/mm²\n"_cp +
                  Sum_F_t_Line + ",  n╬\\b╬r = 1\n"_cp + Para_Indent(0.3) +
                  " Dehnlänge einer Schraube L╬\\b╬r = t╬\\ges╬r + t╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = 58.8 mm,  t╬\\ges╬r = 40.0 mm,"
                  "  t╬\\p╬r = 3.0 mm (Unterlegscheibe),  t╬\\k╬r = 12.5 mm (Schraubenkopf),  t╬\\m╬r = 19.0 mm (Mutter)\n"_cp +
                  " Grenzdehnlänge L╬\\b╬r╬/*╬r = (8.8╬/.╬rm╬/3╬r╬/.╬rA╬\\s╬r╬/.╬rn╬\\b╬r) / (Σl╬\\eff,1╬r╬/.╬rt╬\\f╬r╬/3╬r) = 36.4 mm,  n╬\\b╬r = 1\n"_rf +
                  " L╬\\b╬r = 58.8 mm > 36.4 mm = L╬\\b╬r╬/*╬r  ⇒  keine Abstützkräfte !\n"_rf +
                  " Modus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. gleichzeitig mit Schraubenversagen\n"_cp +
                  Para_Indent(0.6) + " F╬\\T,1-2,Rd╬r = (2╬/.╬rM╬\\pl,1,Rd╬r) / m = 313.33 kN\n"_cp + Para_Indent(0.3) +
                  " Modus 3: Schraubenversagen\n" + Para_Indent(0.6) + " F╬\\T,3,Rd╬r = ΣF╬\\t,Rd╬r = 282.01 kN\n"_rf +
                  Para_Indent(0.3) + Result_Line + " = min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r) = 282.01 kN\n"_cp +
                  Verification("200.0", "282.01", "0.709") +
                  Summary("╬Hmaximale Ausnutzung U╬\\max╬r╬H"_cp, "0.709") + Para_End);

    // Level 1 with prying: the three modes under their headings.
    T = Given_Column_Flange(40.0, &factors);
    EXPECT_EQ(Tension_Report(T, 1),
              Para_Head + " Grenzzugkraft des T-Stummelflanschs:\n" + Para_Indent(0.3) + M_Pl_Line + "\n " +
                  F_t_Rd_Line + "\n" + Sum_F_t_Line + "\n" +
                  " L╬\\b╬r = 58.8 mm ≤ 86.2 mm = L╬\\b╬r╬/*╬r  ⇒  Abstützkräfte können auftreten !\n"_rf +
                  " Modus 1: Vollständiges Fließen des T-Stummelflanschs\n"_cp + Mode_Tabs +
                  " F╬\\T,1,Rd╬r = (4╬/.╬rM╬\\pl,1,Rd╬r) / m = 470.00 kN\n"_cp +
                  " Modus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n"_cp + Mode_Tabs +
                  " F╬\\T,2,Rd╬r = (2╬/.╬rM╬\\pl,2,Rd╬r + n╬/.╬rΣF╬\\t,Rd╬r) / (m+n) = 261.12 kN\n"_rf +
                  " Modus 3: Schraubenversagen\n" + Mode_Tabs + " F╬\\T,3,Rd╬r = ΣF╬\\t,Rd╬r = 282.01 kN\n"_rf +
                  Result_Line + " = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r) = 261.12 kN\n"_cp + Tabs_Indent_0 +
                  " ╬HNachweis\n"_cp + Mode_Tabs +
                  " F╬\\T,Ed╬r = 2╬/.╬rF╬\\t,Ed╬r = 200.0 kN  <  F╬\\T,Rd╬r = 261.12 kN  ⇒  Ausnutzung U = 0.766  <  1  "_rf +
                  Ok_Mark + "\n" + Tabs_Space + " maximale Ausnutzung U╬\\max╬r = 0.766  <  1  "_cp + Ok_Mark + "\n" +
                  Tabs_Space + " " + Verified + Para_End);
}

// The end-plate extension, one row of two M20 8.8 with e 50, e₁ 60, m₁ 25 in a flange 20 × 140 mm:
//   w = 140 − 2·50 = 40, l_eff,cp = min(157.08, 118.54, 178.54), l_eff,nc = min(175, 137.5, 70,
//   107.5) = 70 mm; e_min = e₁ = 60, m = m₁ = 25, n = 31.25; M_pl,Rd = 0.25·70·400·235 = 1.645 kNm;
//   L_b* = 8.8·25³·244.8/(70·8000) = 60.1 mm > L_b = 58.75: prying; mode 1 4·1.645e6/25 = 263.20,
//   mode 2 (3.29e6 + 31.25·282009.6)/56.25 = 215.16 kN. One bolt: 100 kN against 107.58 kN, U 0.930.
TEST_F(TStubTensionVerify, ExtensionWithOneBolt) {
    T_Stub_Tension T;
    Default_T_Stub_Tension(&T, Code_Edition_2010);
    T.bolts_per_row = 2;
    T.location = T_Stub_Extension;
    Use_M20_8_8(T.fastener);
    T.F_t_Ed[0] = 100000.0;
    T.one_bolt_in_extension = 1;
    Prepare_T_Stub_Tension_Check(&T, Test_Check_Context(0, 1, &factors));
    // The report driver's steps before the check.
    T.b_p = T.flange.l;
    Compute_T_Stub_Effective_Lengths(&T, T.location, T.fastener.d_p, nullptr, 0, 0);
    T.e_min = Compute_T_Stub_Min_Edge_Distance(T.location, 0, 0, T.e, T.e_1, nullptr, 0);
    T.m_check = Compute_T_Stub_Web_Distance(T.location, 0, 0, 0, 0, T.m_1, T.m, nullptr, 0);
    ASSERT_NEAR(T.sum_l_eff_1, 70.0, 1e-9);

    std::string report = Tension_Report(T, 1);
    EXPECT_NEAR(T.F_T_Rd, 215160.8889, 0.001);   // stored whole
    EXPECT_NEAR(T.U_max, 0.9295370, 1e-6);
    EXPECT_NE(report.find(" ╬HNachweis für nur eine Schraube im Überstand\n"_cp), std::string::npos) << report;
    EXPECT_NE(report.find(" F╬\\T,Ed╬r = 2╬/.╬rF╬\\t,Ed╬r = 100.0 kN  <  F╬\\T,Rd╬r/2 = 107.58 kN  ⇒  Ausnutzung U = 0.930"_rf),
              std::string::npos)
        << report;
    report = Tension_Report(T, 0);
    EXPECT_NE(report.find(" F╬\\T,Ed╬r = 100.0 kN  <  F╬\\T,Rd╬r = 107.58 kN"_cp), std::string::npos) << report;

    // The protocol names the one-bolt verification and the extension.
    const std::string protocol = Paragraph_Of([&](FILE* f) { Print_T_Stub_Tension_Input(&T, f, 0); });
    EXPECT_NE(protocol.find(" Nachweis des überstehenden Teils des Anschlussblechs (Stirnblech)\n"_cp), std::string::npos);
    EXPECT_NE(protocol.find(" Abstand der Schraubenachse zum Anschnitt des Trägerzugflanschs m╬\\1╬r = 25.0 mm\n"
                            " Nachweis für nur eine Schraube im Überstand\n \n"_cp),
              std::string::npos)
        << protocol;
}

// Four bolts per row (M_pl,Rd 4.70 kNm, F_t,Rd 141.0048 kN, ΣF_t,Rd = 4·141.0048 = 564.0192 kN):
//   handbook: n₁ = 60, n = min(110, 50) = 50, n₂ = min(50, 110) = 50; mode 1 470.00, mode 2
//     (9.4e6 + 110·0.25·564019.2·(3.6 − 1.6·60/110))/150 = 344.68, mode 3 0.9·564.02 = 507.62,
//     F_T,4,Rd = 3.6·4.7e6/(1.8·40 + 0.8·60) = 141.00 kN (mode 3 does not govern);
//   research report: e_w = 32.95/4 = 8.2375, mode 1 383.525·4.7e6/3258.625 = 553.17, mode 2
//     min(312.20, (9.4e6 + 0.5·564019.2·60)/100 = 263.21) = 263.21 kN;
//   dissertation: n = 50, m_s = 40, n_s = 50; ψ_F = (2/40³)/(2/40³ + 1/40³ + 1/100³) = 0.6527,
//     ψ_S = 0.3473, w₁ = 400 − 2·110 = 180, ψ_Fi = (180 + 60)/300 = 0.8, ψ_Fa = 0.2; mode 1
//     4·4.7e6·(0.6527/40 + 0.3473/40) = 470.00, mode 2 170.31 + 247.48 = 417.79 kN (with Σl_eff,2).
TEST_F(TStubTensionVerify, FourBoltModels) {
    struct Case {
        int method;
        double F_T_Rd;
        const char* line;
    };
    const Case cases[] = {
        {Four_Bolt_Handbook, 344676.2667,
         " F╬\\T,3,Rd╬r = 0.9╬/.╬rΣF╬\\t,Rd╬r = 507.62 kN,  F╬\\T,4,Rd╬r = (3.6╬/.╬rM╬\\pl,1,Rd╬r) / (1.8╬/.╬rm + 0.8╬/.╬rn╬\\1╬r) = 141.00 kN\n"_rf},
        {Four_Bolt_Research_Report, 263205.76,
         " F╬\\T,2,np,Rd╬r = (2╬/.╬rM╬\\pl,1,Rd╬r + 0.5╬/.╬rΣF╬\\t,Rd╬r╬/.╬rn╬\\1╬r) / (m+n╬\\1╬r) = 263.21 kN\n"_rf},
        {Four_Bolt_Dissertation, 417788.4444,
         "F╬\\T,2,S,Rd╬r = (2╬/.╬rM╬\\pl,2,Rd╬r╬/.╬r(ρ╬\\Fi╬r╬/.╬r╜╬\\F╬r+╜╬\\S╬r) + 2╬/.╬rn╬/.╬rF╬\\t,Rd╬r) / (m+n) = 247.48 kN\n"_rf},
    };
    for (const Case& c : cases) {
        T_Stub_Tension T = Four_Bolt_Row(c.method, &factors);
        const std::string report = Tension_Report(T, 2);
        EXPECT_EQ(T.Check_Error_Flags, 0) << c.method << report;
        EXPECT_NEAR(T.F_T_Rd, c.F_T_Rd, 0.001) << c.method;
        EXPECT_NE(report.find(c.line), std::string::npos) << c.method;
    }
    // The handbook's F_T,4,Rd = 141.00 kN limits mode 3 only; mode 2 (344.68 kN) governs, so the
    // report says why the smaller value does not count.
    T_Stub_Tension T = Four_Bolt_Row(Four_Bolt_Handbook, &factors);
    for (int detail : {1, 2}) {
        const std::string report = Tension_Report(T, detail);
        EXPECT_NE(report.find("\n Zusatzbedingung F╬\\T,3,Rd╬r  ≤  F╬\\T,4,Rd╬r gilt nur, wenn Modus 3 maßgebend ist:"
                              " hier nicht maßgebend\n"_rf),
                  std::string::npos)
            << report;
    }
    EXPECT_EQ(Tension_Report(T, 0).find("Zusatzbedingung"), std::string::npos);
}

// The dissertation model takes the beam flange with the tension stiffener (A_F = b_st·t_st) and, next
// to the beam flange, the web beside it (A_S = l_eff·ψ_S·t_w): a thickness of 0 there is an input
// error that names the part, not a resistance computed without it.
TEST_F(TStubTensionVerify, DissertationModelNeedsTheStiffenerAndTheWeb) {
    const struct {
        double t_st, t_w;
        const char* line;
    } cases[] = {
        {0.0, 10.0, " Äquivalenter T-Stummel (Zug): Dicke der Zugsteife t╬\\st╬r = 0.0 mm < 0.1 mm  "},
        {10.0, 0.0, " Äquivalenter T-Stummel (Zug): Dicke des T-Stummelstegs t╬\\w╬r = 0.0 mm < 0.1 mm  "},
    };
    for (const auto& c : cases) {
        T_Stub_Tension T = Four_Bolt_Row(Four_Bolt_Dissertation, &factors);
        T.web.t = c.t_st;
        T.t_w = c.t_w;
        const std::string report = Tension_Report(T, 1);
        EXPECT_NE(report.find(To_Cp437(c.line) + Not_Ok_Mark + "\n"), std::string::npos) << report;
        EXPECT_EQ(T.Check_Error_Flags & 1, 1);
        EXPECT_EQ(T.U_max, -1.0);
    }
    // The handbook model needs neither: it computes without them.
    T_Stub_Tension T = Four_Bolt_Row(Four_Bolt_Handbook, &factors);
    T.web.t = T.t_w = 0.0;
    Tension_Report(T, 1);
    EXPECT_EQ(T.Check_Error_Flags, 0);
    EXPECT_NEAR(T.F_T_Rd, 344676.2667, 0.001);
}

// The dissertation model shares the flange's moment by ρ_Fi = (w_1 + w_2)/b_st: with b_p 400, w 60 and
// e 50 the inner region is w_1 + w_2 = 400 − 2·(60 + 50) + 60 = 240 mm. A stiffener of 300 mm gives
// ρ_Fi 0.8 and F_T,Rd 417.79 kN; one of 200 mm would give ρ_Fi 1.2, ρ_Fa −0.2 and a flange part below
// zero: it is refused by name, whatever the model's procedure; exactly 240 mm is taken (ρ_Fa = 0).
TEST_F(TStubTensionVerify, DissertationModelRefusesAStiffenerNarrowerThanTheInnerRegion) {
    const std::string refused = " Äquivalenter T-Stummel (Zug): Zugsteife: b╬\\st╬r = 200.0 mm < w╬\\1╬r+w╬\\2╬r = 240.0 mm"
                                " (innerer Bereich breiter als die Steife)  ⇒  Verfahren nicht anwendbar "_rf +
                                Not_Ok_Mark + "\n";
    for (int procedure : {0, 1}) {
        T_Stub_Tension T = Four_Bolt_Row(Four_Bolt_Dissertation, &factors);
        T.procedure = procedure;
        T.web.l = 200.0;
        const std::string report = Tension_Report(T, 1);
        EXPECT_NE(report.find(refused), std::string::npos) << report;
        EXPECT_EQ(T.Check_Error_Flags & 1, 1);
        EXPECT_EQ(T.U_max, -1.0);
    }
    T_Stub_Tension T = Four_Bolt_Row(Four_Bolt_Dissertation, &factors);
    T.web.l = 240.0;
    const std::string report = Tension_Report(T, 2);
    EXPECT_EQ(T.Check_Error_Flags, 0) << report;
    EXPECT_NE(report.find("(1 - ρ╬\\Fi╬r) = 0.000\n"_rf), std::string::npos) << report;
}

// A backing plate switched on without its thickness is refused as well, with a message naming it.
TEST_F(TStubTensionVerify, BackingPlateNeedsItsThickness) {
    T_Stub_Tension T = Given_Column_Flange(40.0, &factors);
    T.backing_plate = 1;
    T.t_bp = 0.0;
    const std::string report = Tension_Report(T, 1);
    EXPECT_NE(report.find(" Äquivalenter T-Stummel (Zug): Dicke des Verstärkungsblechs t╬\\bp╬r = 0.0 mm < 0.1 mm  "_cp +
                          Not_Ok_Mark + "\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(T.U_max, -1.0);
    T.t_bp = 10.0;
    Tension_Report(T, 1);
    EXPECT_EQ(T.Check_Error_Flags, 0);
}

// A group of bolt rows is verified as a group; the report says under its resistance that each row
// is to be verified alone as its own T-stub (EN 1993-1-8 6.2.7.2(6)). So do several rows with given
// lengths, which are the lengths of the T-stub as a whole, whichever way the rows were considered
// before the lengths were given (that was said nowhere). A single row has no such note.
TEST_F(TStubTensionVerify, RowGroupNote) {
    const std::string note =
        " Hinweis: Jede Schraubenreihe ist zusätzlich einzeln als eigener T-Stummel nachzuweisen (EN 1993-1-8,"
        " 6.2.7.2(6)). "_cp +
        Warning_Mark + "\n";
    T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
    T.row_count = 2;
    T.single_row = 0;
    T.F_t_Ed[1] = 100000.0;
    for (int detail : {0, 1, 2}) {
        const std::string report = Tension_Report(T, detail);
        const std::size_t at = report.find(note);
        ASSERT_NE(at, std::string::npos) << detail << report;
        // under the resistance, before the verification of the load
        EXPECT_LT(report.find("F╬\\T,Rd╬r"_cp), at);
        EXPECT_GT(report.find("F╬\\T,Ed╬r"_cp), at);
    }
    T.single_row = 1;
    EXPECT_NE(Tension_Report(T, 2).find(note), std::string::npos);
    EXPECT_EQ(T.left_out, T_Stub_Left_Out_Single_Rows);
    T.row_count = 1;
    EXPECT_EQ(Tension_Report(T, 2).find("Hinweis"), std::string::npos);
    EXPECT_EQ(T.left_out, 0);
}

// The web weld (S235 plates, γM2 1.25; f_vw,d = 360/(√3·0.8·1.25) = 207.846 N/mm²):
//   fillet a_st 5 on a web plate of 10 mm, Σl_eff 120 mm, t_f 25, m 30: L_b = 68.75 > L_b* =
//   8.8·27000·244.8/(120·15625) = 31.0 mm, flange min(2·0.25·120·625·235/30 = 293.75, 282.01) =
//   282.01 kN; weld 2·207.846·5·120 = 249.42 kN governs.
//   butt a_st 12 on a web plate of 10 mm, Σl_eff 200 mm, t_f 30, two rows: flange min(705.00,
//   564.02) kN; weld f_sw = min(235/1.0, 0.9·360/1.25) = 235 N/mm² through t_st: 235·10·200 = 470.00 kN.
TEST_F(TStubTensionVerify, WebWeld) {
    auto fillet = [&] {
        T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
        T.flange.t = 25.0;
        T.sum_l_eff_1 = T.sum_l_eff_2 = 120.0;
        T.a_st = 5.0;
        T.web.t = 10.0;
        return T;
    };
    // A record after a write and a read checks its weld like a new one.
    T_Stub_Tension T = fillet();
    T.skip_weld_check = 1;
    const std::string block = Capture_Output([&](FILE* f) { Write_T_Stub_Tension(f, &T); });
    T_Stub_Tension R;
    Init_T_Stub_Tension(&R);
    Text_Source file(block);
    ASSERT_EQ(Read_T_Stub_Tension(file, &R, Code_Edition_2010), 0);
    EXPECT_EQ(R.skip_weld_check, 0);
    R.e_min = T.e_min;
    R.m_check = T.m_check;
    Prepare_T_Stub_Tension_Check(&R, Test_Check_Context(0, 1, &factors));
    std::string report = Tension_Report(R, 2);
    EXPECT_NEAR(R.F_T_Rd, 249415.32, 0.01);
    EXPECT_NE(report.find(" Zugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r = 2╬/.╬rf╬\\vw,d╬r╬/.╬ra╬/.╬rl╬\\eff╬r = 249.42 kN,"
                          "  a = 5.0 mm,  l╬\\eff╬r = 120.0 mm\n"
                          " Gesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = F╬\\T,w,Rd╬r = 249.42 kN "_cp +
                              Warning_Mark + "\n"),
              std::string::npos)
        << report;

    // Within 0.01 N of F_T,Rd the weld counts as equal: a_st = (282009.6 − 0.005)/(2·207.846·120).
    T = fillet();
    T.a_st = 5.653413735670393;
    report = Tension_Report(T, 0);
    EXPECT_NEAR(T.F_T_Rd, 282009.6, 1e-6);
    EXPECT_NE(report.find(" Zugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r = 282.01 kN  (≥ 282.01 kN, nicht maßgebend)\n"_cp),
              std::string::npos)
        << report;

    // No web plate: no weld to check.
    T = fillet();
    T.web.t = 0.0;
    report = Tension_Report(T, 1);
    EXPECT_NEAR(T.F_T_Rd, 282009.6, 1e-6);
    EXPECT_EQ(report.find("Schweißnähte"_cp), std::string::npos);

    // A throat above the web plate's thickness is a butt weld through that thickness.
    T = Given_Column_Flange(30.0, &factors);
    T.flange.t = 30.0;
    T.row_count = 2;
    T.F_t_Ed[1] = 100000.0;
    T.a_st = 12.0;
    T.web.t = 10.0;
    report = Tension_Report(T, 2);
    EXPECT_NEAR(T.F_T_Rd, 470000.0, 1e-6);
    EXPECT_NE(report.find(" Zugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r = f╬\\sw,d╬r╬/.╬rt╬\\st╬r╬/.╬rl╬\\eff╬r = 470.00 kN,"
                          "  t╬\\st╬r = 10.0 mm,  l╬\\eff╬r = 200.0 mm\n"_cp),
              std::string::npos)
        << report;
}

// The beam flange of the dissertation model (ψ_S 0.3473, l_eff = Σl_eff,2 = 200 mm, t_w 10 mm):
//   A_F = 300·10 = 3000 mm², A_S = 200·0.3473·10 = 694.5 mm², (3000 + 694.5)·235 = 868.21 kN ≥
//   417.79 kN; as an L-stub both areas halved: 1847.3 mm², 434.11 kN against 208.89 kN.
TEST_F(TStubTensionVerify, BeamFlangeOfTheDissertationModel) {
    T_Stub_Tension T = Four_Bolt_Row(Four_Bolt_Dissertation, &factors);
    std::string report = Tension_Report(T, 2);
    EXPECT_NE(report.find(" Zugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r+A╬\\S╬r)╬/.╬rf╬\\y,st╬r / γ╬\\M0╬r"
                          " = 868.21 kN > F╬\\T,Rd╬r  "_rf + Note_Ok_Mark + "\n"),
              std::string::npos)
        << report;
    EXPECT_NEAR(T.F_T_Rd, 417788.4444, 0.001);

    T = Four_Bolt_Row(Four_Bolt_Dissertation, &factors);
    T.l_stub = 1;
    report = Tension_Report(T, 2);
    EXPECT_NEAR(T.F_T_Rd, 417788.4444 / 2.0, 0.001);
    EXPECT_NE(report.find(" L-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n"_cp), std::string::npos);
    EXPECT_NE(report.find("   mit  A╬\\F╬r = b╬\\st╬r╬/.╬rt╬\\st╬r/2 = 1500.0 mm²,  A╬\\S╬r = l╬\\eff╬r╬/.╬r╜╬\\S╬r╬/.╬rt╬\\w╬r/2 = 347.3 mm²"_cp),
              std::string::npos)
        << report;

    // Without the distance to the stiffener the flange part carries nothing; nothing divides by 0.
    T = Four_Bolt_Row(Four_Bolt_Dissertation, &factors);
    T.m_2 = 0.0;
    T.edge_check_mode = Edge_Check_Off;
    report = Tension_Report(T, 2);
    EXPECT_TRUE(std::isfinite(T.F_T_Rd));
    EXPECT_EQ(report.find("inf"), std::string::npos);
    EXPECT_EQ(report.find("nan"), std::string::npos);
    EXPECT_EQ(report.find("in Flanschrichtung"), std::string::npos);
}

// Without a load the T-stub shows its verification line with F_T,Ed = 0, on which the verdict
// stands; a negative force per bolt (only a file holds one) is an input error with its line, in a
// group of rows with the row's number.
TEST_F(TStubTensionVerify, NoLoadShowsItsLineAndANegativeForceIsRefused) {
    T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
    T.F_t_Ed[0] = 0.0;
    const std::string report = Tension_Report(T, 1);
    EXPECT_NE(report.find(" F╬\\T,Ed╬r = 2╬/.╬rF╬\\t,Ed╬r = 0.0 kN  <  F╬\\T,Rd╬r = 282.01 kN  ⇒  Ausnutzung U = 0.000  <  1  "_rf +
                          Ok_Mark + "\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(Verified), std::string::npos) << report;
    EXPECT_EQ(T.Check_Error_Flags, 0);

    struct Case {
        int rows;
        std::string line;
    };
    const Case cases[] = {
        {1, " Äquivalenter T-Stummel (Zug): Bemessungswert der Zugkraft je Schraube F╬\\t,Ed╬r = -50.0 kN < 0\n"_cp},
        {2, " Äquivalenter T-Stummel (Zug): Bemessungswert der Zugkraft je Schraube in Reihe 2 F╬\\t,Ed╬r = -50.0 kN < 0\n"_cp},
    };
    for (const Case& c : cases) {
        T_Stub_Tension N = Given_Column_Flange(30.0, &factors);
        N.row_count = c.rows;
        N.F_t_Ed[c.rows - 1] = -50000.0;
        const std::string refused = Tension_Report(N, 1);
        EXPECT_NE(refused.find(c.line), std::string::npos) << refused;
        EXPECT_NE(refused.find(Not_Verified), std::string::npos) << refused;
        EXPECT_EQ(N.U_max, -1.0);
    }
}

// A column flange with four bolts per row (computed lengths; the models of four bolts per row are
// those of end plates) is taken with two, said by a line of the check and a box on the window; it
// computes as the same flange entered with two. Its protocol states the four that were entered,
// without a model of four bolts. An end plate keeps its four.
TEST_F(TStubTensionVerify, ColumnFlangeWithFourBoltsIsTakenWithTwo) {
    auto column_flange = [&](int bolts) {
        T_Stub_Tension T;
        Default_T_Stub_Tension(&T, Code_Edition_2010);
        T.bolts_per_row = bolts;
        Use_M20_8_8(T.fastener);
        T.F_t_Ed[0] = 100000.0;
        Prepare_T_Stub_Tension_Check(&T, Test_Check_Context(0, 1, &factors));
        Compute_T_Stub_Effective_Lengths(&T, T.location, T.fastener.d_p, nullptr, 0, 0);
        T.e_min = Compute_T_Stub_Min_Edge_Distance(T.location, 0, 0, T.e, T.e_1, nullptr, 0);
        T.m_check = Compute_T_Stub_Web_Distance(T.location, 0, 0, 0, 0, T.m_1, T.m, nullptr, 0);
        return T;
    };
    T_Stub_Tension four = column_flange(4), two = column_flange(2);
    EXPECT_EQ(four.bolts_per_row, 2);
    EXPECT_EQ(four.four_bolts_replaced, 1);
    EXPECT_EQ(two.four_bolts_replaced, 0);
    const std::string protocol = Paragraph_Of([&](FILE* f) { Print_T_Stub_Tension_Input(&four, f, 0); });
    EXPECT_NE(protocol.find(" Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 4\n"_cp), std::string::npos) << protocol;
    EXPECT_NE(protocol.find(" Schraubenreihe (4 Schrauben je Reihe) einzeln betrachtet (n╬\\b╬r = 1)\n"_cp), std::string::npos)
        << protocol;
    EXPECT_EQ(protocol.find("Berechnungsmethode"), std::string::npos) << protocol;
    const std::string line = " Äquivalenter T-Stummel (Zug): Stützenflansch: 4 Schrauben je Schraubenreihe nur am Stirnblech"
                             " berechenbar  ⇒  gerechnet mit 2 Schrauben je Schraubenreihe unter der Zugkraft der 4"
                             " (auf der sicheren Seite) "_rf +
                             Warning_Mark + "\n";
    const std::string report = Tension_Report(four, 1);
    EXPECT_NE(report.find(line), std::string::npos) << report;
    EXPECT_EQ(Tension_Report(two, 1).find("4 Schrauben"), std::string::npos);
    // The two bolts resist as two, and carry the row's force of four: 4·100 kN, twice the two bolts'
    // utilisation (before, 2·100 kN: half the row's force was left out).
    EXPECT_DOUBLE_EQ(four.F_T_Rd, two.F_T_Rd);
    EXPECT_DOUBLE_EQ(four.U_max, 2.0 * two.U_max);
    EXPECT_NE(report.find(" F╬\\T,Ed╬r = 4╬/.╬rF╬\\t,Ed╬r = 400.0 kN  "_cp), std::string::npos) << report;
    EXPECT_NE(Tension_Report(two, 1).find(" F╬\\T,Ed╬r = 2╬/.╬rF╬\\t,Ed╬r = 200.0 kN  "_cp), std::string::npos);

    // The window's recomputation (its context on the window road) says it in a box.
    Clear_Host_Message_History();
    T_Stub_Tension boxed = column_flange(4);
    boxed.check_context.messages = 1;
    Verify_T_Stub_Tension(&boxed, nullptr, 1, 0);
    EXPECT_EQ(Host_Message_History(),
              std::vector<std::string>{"Äquivalenter T-Stummel (Zug)\nStützenflansch: 4 Schrauben je Schraubenreihe nur am"
                                       " Stirnblech berechenbar -> gerechnet mit 2 Schrauben je Schraubenreihe unter der"
                                       " Zugkraft der 4"_cp});

    T_Stub_Tension end_plate;
    Default_T_Stub_Tension(&end_plate, Code_Edition_2010);
    end_plate.location = T_Stub_End_Plate;
    end_plate.bolts_per_row = 4;
    Prepare_T_Stub_Tension_Check(&end_plate, Test_Check_Context(0, 1, &factors));
    EXPECT_EQ(end_plate.bolts_per_row, 4);
    EXPECT_EQ(end_plate.four_bolts_replaced, 0);
}

// With given lengths, four bolts per row are computed by the model of the end plate between the
// beam flanges, the only one the program has for them with given lengths (the form shows no
// location then). A record that names the column flange or the extension takes it before the
// protocol, and the report says so; the end plate itself says nothing. Each is the handbook row of
// FourBoltModels: F_T,Rd = 344.68 kN by mode 2.
TEST_F(TStubTensionVerify, GivenLengthsWithFourBoltsSayThatTheEndPlateIsTaken) {
    const std::string head = " Äquivalenter T-Stummel (Zug): Vorgabe der wirksamen Längen mit 4 Schrauben je Schraubenreihe nur"
                             " für das Stirnblech zwischen den Trägerflanschen  ⇒  gerechnet als Stirnblech zwischen den"
                             " Trägerflanschen statt "_rf;
    struct Case {
        int location;
        std::string line;   // empty: none
        std::string box;
    };
    const std::string box = "Äquivalenter T-Stummel (Zug)\nVorgabe der wirksamen Längen mit 4 Schrauben je Schraubenreihe"
                            " nur für das Stirnblech zwischen den Trägerflanschen -> gerechnet als Stirnblech zwischen den"
                            " Trägerflanschen statt "_cp;
    const Case cases[] = {
        {T_Stub_Column_Flange, head + "als Stützenflansch "_cp + Warning_Mark + "\n", box + "als Stützenflansch"_cp},
        {T_Stub_Extension, head + "als überstehender Teil "_cp + Warning_Mark + "\n", box + "als überstehender Teil"_cp},
        {T_Stub_End_Plate, "", ""},
    };
    for (const Case& c : cases) {
        T_Stub_Tension T = Four_Bolt_Row(Four_Bolt_Handbook, &factors);
        T.location = c.location;
        Prepare_T_Stub_Tension_Check(&T, Test_Check_Context(0, 1, &factors));
        EXPECT_EQ(T.location, T_Stub_End_Plate) << c.location;
        EXPECT_EQ(T.bolts_per_row, 4) << c.location;
        const std::string report = Tension_Report(T, 1);
        if (c.line.empty())
            EXPECT_EQ(report.find("Vorgabe der wirksamen"), std::string::npos) << report;
        else
            EXPECT_NE(report.find(c.line), std::string::npos) << report;
        EXPECT_NEAR(T.F_T_Rd, 344676.2667, 0.001) << c.location;
        EXPECT_EQ(T.Check_Error_Flags, 0) << c.location;

        // The window's recomputation (its context on the window road) says it in a box.
        T_Stub_Tension boxed = Four_Bolt_Row(Four_Bolt_Handbook, &factors);
        boxed.location = c.location;
        Check_Context window = Test_Check_Context(0, 1, &factors);
        window.messages = 1;
        Prepare_T_Stub_Tension_Check(&boxed, window);
        Clear_Host_Message_History();
        Verify_T_Stub_Tension(&boxed, nullptr, 1, 0);
        EXPECT_EQ(Host_Message_History(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box})
            << c.location;
        Refresh_Mode = 1;
    }
    // Two bolts per row with given lengths are the same T-stub at every location: nothing is said.
    T_Stub_Tension two = Given_Column_Flange(40.0, &factors);
    two.location = T_Stub_Extension;
    Prepare_T_Stub_Tension_Check(&two, Test_Check_Context(0, 1, &factors));
    EXPECT_EQ(two.end_plate_taken_for, 0);
    EXPECT_EQ(Tension_Report(two, 1).find("Vorgabe der wirksamen"), std::string::npos);
}

// The verdict of a group of rows names the verification of each row alone as left out, and so does
// that of several rows with given lengths, whichever way the rows were considered before (the rows
// "einzeln betrachtet" were verified pooled, without a word); a single row keeps the plain verdict.
// Two rows of 20 kN per bolt: 80 kN against 282.01 kN.
TEST_F(TStubTensionVerify, RowGroupVerdictNamesTheRowsAlone) {
    T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
    T.row_count = 2;
    T.F_t_Ed[0] = T.F_t_Ed[1] = 20000.0;
    for (int single_row : {0, 1}) {
        T.single_row = single_row;
        const std::string group = Tension_Report(T, 1);
        EXPECT_NE(group.find(" " + Verified_Except("Schraubenreihen einzeln")), std::string::npos) << group;
        EXPECT_EQ(T.left_out, T_Stub_Left_Out_Single_Rows);
    }
    T.row_count = 1;
    const std::string single = Tension_Report(T, 1);
    EXPECT_NE(single.find(" " + Verified), std::string::npos) << single;
    EXPECT_EQ(T.left_out, 0);
}

namespace {

// Three rows of four M20 8.8 on the end plate (handbook model), computed lengths: m 40, w₂ 60,
// w₃ = e 50, e₁ 60, p 100, no row next to the beam flange, t_f 20 S235, 50 kN per bolt.
T_Stub_Tension Four_Bolt_Group(int single_row, const Safety_Factors* factors) {
    T_Stub_Tension T = Four_Bolt_Row(Four_Bolt_Handbook, factors);
    T.lengths_given = 0;
    T.location = T_Stub_End_Plate;
    T.row_count = 3;
    T.single_row = single_row;
    T.inner_row = 1;
    T.row_next_to_stiffener = 0;
    T.p = 100.0;
    T.e_1 = 60.0;
    for (int row = 0; row < 3; ++row) T.F_t_Ed[row] = 50000.0;
    Prepare_T_Stub_Tension_Check(&T, Test_Check_Context(0, 1, factors));
    Compute_T_Stub_Effective_Lengths(&T, T.location, T.fastener.d_p, nullptr, 1, 0);
    return T;
}

}  // namespace

// Rows of four bolts have lengths of single rows only (the handbook's): a group of them acting
// together is refused with the reason, never computed with Σl_eff = 0; the rows of a group
// considered individually sum their single-row lengths:
//   end row:   cp min(4πm, 2πm + 2w₂) = min(502.65, 371.33), nc min(4m + 1.25(w₂+w₃), 2m + 0.625(w₂+w₃) + e₁)
//              = min(297.5, 208.75) = 208.75 mm;
//   inner row: cp min(4πm, 2(πm + w₂), πm + 2(w₂+w₃)) = 345.66, nc 4m + 1.25(w₂+w₃) = 297.5 mm;
//   Σl_eff,1 = 208.75 + 2·297.5 = 803.75 mm = Σl_eff,2.
TEST_F(TStubTensionVerify, FourBoltRowsInAGroupAreRefusedOrSummedIndividually) {
    T_Stub_Tension group = Four_Bolt_Group(0, &factors);
    EXPECT_EQ(group.sum_l_eff_1, -1.0);
    const std::string refused = Tension_Report(group, 1);
    EXPECT_EQ(refused, Para_Head +
                           " Äquivalenter T-Stummel: 4 Schrauben je Schraubenreihe: das Verfahren gibt keine wirksamen"
                           " Längen für eine Gruppe von Schraubenreihen an, die Reihen sind einzeln zu betrachten!\n"_cp +
                           " ╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden "_cp +
                           Error_Mark + "\n" + Para_Space + U_Max_Not_Determinable(1) + Para_Space + " " +
                           Not_Verified + Para_End);
    EXPECT_EQ(group.U_max, -1.0);
    EXPECT_EQ(group.Check_Error_Flags & 1, 1);

    T_Stub_Tension single = Four_Bolt_Group(1, &factors);
    EXPECT_DOUBLE_EQ(single.sum_l_eff_1, 803.75);
    EXPECT_DOUBLE_EQ(single.sum_l_eff_2, 803.75);
    const std::string computed = Tension_Report(single, 1);
    EXPECT_EQ(single.Check_Error_Flags, 0) << computed;
    EXPECT_GT(single.F_T_Rd, 0.0);
    EXPECT_EQ(computed.find("Fehler"), std::string::npos) << computed;
}

// A backing plate strengthens a column flange with two bolts per row only; elsewhere the check
// leaves it out and says so, where before it was dropped without a word.
TEST_F(TStubTensionVerify, BackingPlateOffTheColumnFlangeIsSaidLeftOut) {
    const std::string line = " Äquivalenter T-Stummel (Zug): Verstärkungsblech nur am Stützenflansch mit 2 Schrauben je"
                             " Schraubenreihe ansetzbar (EN 1993-1-8, 6.2.4.3)  ⇒  nicht angesetzt "_rf +
                             Warning_Mark + "\n";
    T_Stub_Tension four = Four_Bolt_Row(Four_Bolt_Handbook, &factors);
    four.backing_plate = 1;
    four.t_bp = 10.0;
    const std::string report = Tension_Report(four, 1);
    EXPECT_NE(report.find(line), std::string::npos) << report;
    EXPECT_EQ(four.Check_Error_Flags, 0);
    // On an end plate with two bolts per row it enters neither mode 1 nor the clamping length L_b:
    // the report is the one without it but for the line that says so.
    T_Stub_Tension end_plate = Four_Bolt_Group(1, &factors);
    end_plate.bolts_per_row = 2;
    Compute_T_Stub_Effective_Lengths(&end_plate, end_plate.location, end_plate.fastener.d_p, nullptr, 1, 0);
    const std::string without = Tension_Report(end_plate, 2);
    end_plate.backing_plate = 1;
    end_plate.t_bp = 30.0;
    std::string with = Tension_Report(end_plate, 2);
    const std::size_t at = with.find(line);
    ASSERT_NE(at, std::string::npos) << with;
    EXPECT_EQ(with.erase(at, line.size()), without);
    // On the column flange with two bolts it enters mode 1: no such line.
    T_Stub_Tension column = Given_Column_Flange(40.0, &factors);
    column.backing_plate = 1;
    column.t_bp = 10.0;
    EXPECT_EQ(Tension_Report(column, 1).find("Verstärkungsblech nur"), std::string::npos);
}

// The bolt-head term of the alternative procedure, by the bolts of a row, for an M20 8.8 (d_0 22 mm,
// d_p 37 mm, d_s 30 mm, d_e 32.95 mm): two bolts e_w = d_p/4 = 9.25 mm; four bolts after the research
// report e_w = d_e/4 = 8.24 mm; four bolts after the dissertation e' = (d_0 + d)/4 + (d_s + d_e)/8
// = 10.5 + 7.87 = 18.37 mm.
TEST_F(TStubTensionVerify, BoltHeadTermOfTheAlternativeProcedure) {
    const struct {
        int bolts, method;
        std::string line;
    } cases[] = {
        {2, Four_Bolt_Handbook,
         " maßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\p╬r = 37.00 mm  ⇒  e╬\\w╬r = d╬\\w╬r/4 = 9.2 mm\n"_rf},
        {4, Four_Bolt_Research_Report,
         " maßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\e╬r = 32.95 mm  ⇒  e╬\\w╬r = d╬\\w╬r/4 = 8.2 mm\n"_rf},
        {4, Four_Bolt_Dissertation, " Exzentrizität e' = (d╬\\0╬r+d)/4 + (d╬\\s╬r+d╬\\e╬r)/8 = 18.4 mm\n"_cp},
    };
    for (const auto& c : cases) {
        T_Stub_Tension T = Given_Column_Flange(40.0, &factors);
        T.procedure = 1;
        T.bolts_per_row = c.bolts;
        T.four_bolt_method = c.method;
        if (c.bolts == 4) {   // an inner row next to a stiffener, with the web and the stiffener
            T.inner_row = T.row_next_to_stiffener = 1;
            T.w = 60.0;
            T.web.l = 200.0;
            T.web.t = 15.0;
            T.t_w = 10.0;
        }
        const std::string report = Tension_Report(T, 2);
        EXPECT_NE(report.find("\n" + c.line), std::string::npos) << c.method << "\n" << report;
        EXPECT_EQ(Tension_Report(T, 1).find(c.line), std::string::npos) << c.method;   // level 2 only
    }
}

namespace {

// Two rows of two M20 10.9 (not preloaded) on a column flange 15 mm S355, e 40, e₁ 60, m 35, p 80 mm,
// computed lengths, rows considered individually or as a group (edition 2010), forces per bolt as
// given; prepared as the report driver prepares it.
T_Stub_Tension Two_Rows(int single_row, double F_1, double F_2, const Safety_Factors* factors) {
    T_Stub_Tension T;
    Default_T_Stub_Tension(&T, Code_Edition_2010);
    T.row_count = 2;
    T.single_row = single_row;
    T.p = 80.0;
    T.e = 40.0;
    T.m = 35.0;
    T.flange.t = 15.0;
    T.flange.material.grade = 2;   // S355
    T.fastener.class_index = Bolt_Class_10_9;
    T.fastener.preloaded = 0;
    T.F_t_Ed[0] = F_1;
    T.F_t_Ed[1] = F_2;
    Prepare_T_Stub_Tension_Check(&T, Test_Check_Context(1, 1, factors));
    Prepare_Distances(T);
    return T;
}

}  // namespace

// Each row of a group considered individually carries its own force against its own resistance
// (EN 1993-1-8 6.2.7.2(6)), never the rows' sum against the sum of their resistances. The rows of
// Two_Rows (f_y 355, F_t,Rd = 0.9·1000·244.8/1.25 = 176.256 kN, ΣF_t,Rd = 352.512 kN a row, n = min(40,
// 1.25·35) = 40, m + n = 75; L_b* = 8.8·35³·244.8/(155·15³) = 176.6 mm above L_b: prying):
//   row 1, end row: l_eff,cp = min(2π·35, π·35 + 2·60) = 219.91, l_eff,nc = min(4·35 + 1.25·40,
//     2·35 + 0.625·40 + 60) = 155.0 mm; M_pl = 0.25·155·15²·355 = 3.0952 kNm; mode 1 4M/m =
//     353.73, mode 2 (2M + 40·352512)/75 = 270.54 kN;
//   row 2, inner row: l_eff,nc = 4·35 + 1.25·40 = 190.0 < 2π·35: M_pl = 3.7941 kNm; mode 1 433.61,
//     mode 2 (7.5881e6 + 14.1005e6)/75 = 289.18 kN.
// 40 and 200 kN: row 1 80/270.54 = 0.296, row 2 400/289.18 = 1.383, U_max 1.383 "nicht gewährleistet"
// (the pool said 480/559.73 = 0.858 "erbracht", with Σl_eff,1 = 345 mm: (2·6.8892e6 + 40·705024)/75).
// As a group the rows take Σl_eff,1 = min(Σl_eff,nc = min(135, 100) + 80, Σl_eff,cp = 189.96 + 160)
// = 180 mm: mode 1 4·0.25·180·225·355/35 = 410.79 kN, 480/410.79 = 1.168. 138 kN each: the end row
// 276/270.54 = 1.020 fails alone (the pool said 552/559.73 = 0.986 "erbracht"), row 2 276/289.18 =
// 0.954.
TEST_F(TStubTensionVerify, EachRowConsideredIndividuallyCarriesItsOwnForce) {
    T_Stub_Tension T = Two_Rows(1, 40000.0, 200000.0, &factors);
    EXPECT_NEAR(T.row_lengths[T_Stub_End_Row].l_eff_1, 155.0, 1e-9);
    EXPECT_NEAR(T.row_lengths[T_Stub_Inner_Row].l_eff_1, 190.0, 1e-9);
    const std::string report = Tension_Report(T, 1);
    const double F_1 = (2.0 * 0.25 * 155.0 * 225.0 * 355.0 + 40.0 * 352512.0) / 75.0;
    const double F_2 = (2.0 * 0.25 * 190.0 * 225.0 * 355.0 + 40.0 * 352512.0) / 75.0;
    for (const std::string& line :
         {" Reihe 1:  F╬\\T,Ed╬r = 2╬/.╬rF╬\\t,Ed╬r = 80.0 kN  <  F╬\\T,Rd╬r = 270.54 kN  ⇒  Ausnutzung U = 0.296  <  1  "_rf +
              Ok_Mark + "\n",
          " Reihe 2:  F╬\\T,Ed╬r = 2╬/.╬rF╬\\t,Ed╬r = 400.0 kN  >  F╬\\T,Rd╬r = 289.18 kN  ⇒  Ausnutzung U = 1.383  >  1  "_rf +
              Not_Ok_Mark + "\n"})
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
    EXPECT_NE(report.find(" Reihe 1 (Endreihe) als eigener T-Stummel:\n"), std::string::npos) << report;
    EXPECT_NE(report.find(" Reihe 2 (innere Reihe) als eigener T-Stummel:\n"), std::string::npos) << report;
    EXPECT_NE(report.find(" Hinweis: Die Schraubenreihen sind zusätzlich als Gruppe nachzuweisen (EN 1993-1-8,"
                          " 6.2.7.2(7)). "_cp + Warning_Mark + "\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(Not_Verified), std::string::npos) << report;
    EXPECT_NEAR(T.U_max, 400000.0 / F_2, 1e-9);
    EXPECT_NEAR(T.F_T_Rd, F_2, 1e-6);   // the resistance of the governing row
    EXPECT_EQ(T.Check_Error_Flags & 1, 1);

    // The same rows as a group: one line over both, U = 1.168, and the rows alone named as left out.
    T_Stub_Tension G = Two_Rows(0, 40000.0, 200000.0, &factors);
    const std::string group = Tension_Report(G, 1);
    const double F_G = 4.0 * 0.25 * 180.0 * 225.0 * 355.0 / 35.0;
    EXPECT_NEAR(G.F_T_Rd, F_G, 1e-6);
    EXPECT_NE(group.find(" F╬\\T,Ed╬r = 2╬/.╬rΣF╬\\t,Ed╬r = 480.0 kN  >  F╬\\T,Rd╬r = 410.79 kN  ⇒  Ausnutzung U = 1.168"_rf),
              std::string::npos)
        << group;

    // Equal forces of 138 kN: the end row fails alone, the inner row passes.
    T = Two_Rows(1, 138000.0, 138000.0, &factors);
    const std::string equal = Tension_Report(T, 0);
    EXPECT_NE(equal.find(" Reihe 1:  F╬\\T,Ed╬r = 276.0 kN  >  F╬\\T,Rd╬r = 270.54 kN  ⇒  Ausnutzung U = 1.020  >  1  "_rf),
              std::string::npos)
        << equal;
    EXPECT_NE(equal.find(" Reihe 2:  F╬\\T,Ed╬r = 276.0 kN  <  F╬\\T,Rd╬r = 289.18 kN  ⇒  Ausnutzung U = 0.954  <  1  "_rf),
              std::string::npos)
        << equal;
    EXPECT_NEAR(T.U_max, 276000.0 / F_1, 1e-9);
    EXPECT_NEAR(T.F_T_Rd, F_1, 1e-6);
    EXPECT_EQ(T.left_out, T_Stub_Left_Out_Group);

    // The rows as the report names them: on the column flange from the end row, the row next to a
    // stiffener last; between the beam flanges from the row next to the beam flange, the end row last.
    T.row_count = 5;
    EXPECT_EQ(T_Stub_Rows_Of_Kind(T, T_Stub_End_Row), "Reihe 1 (Endreihe)");
    EXPECT_EQ(T_Stub_Rows_Of_Kind(T, T_Stub_Inner_Row), "Reihen 2 bis 5 (innere Reihe)");
    EXPECT_EQ(T_Stub_Rows_Of_Kind(T, T_Stub_Stiffened_Row), "");
    T.row_next_to_stiffener = 1;
    EXPECT_EQ(T_Stub_Rows_Of_Kind(T, T_Stub_Stiffened_Row), "Reihe 5 (Reihe neben der Steife)");
    EXPECT_EQ(T_Stub_Rows_Of_Kind(T, T_Stub_Inner_Row), "Reihen 2 bis 4 (innere Reihe)");
    T.location = T_Stub_End_Plate;
    EXPECT_EQ(T_Stub_Rows_Of_Kind(T, T_Stub_Stiffened_Row), "Reihe 1 (Reihe neben dem Trägerzugflansch)"_cp);
    EXPECT_EQ(T_Stub_Rows_Of_Kind(T, T_Stub_End_Row), "Reihe 5 (Endreihe)");
}

// The end-plate extension takes one bolt row, next to the beam tension flange (EN 1993-1-8 Table
// 6.6). A file of more rows there keeps them: the protocol states the rows and each row's force, and
// the check refuses the record with its line, never verifying row 1 alone while row 2's force is
// dropped (rows of 0 and 200 kN per bolt gave "F_T,Ed = 0.0 kN ... Nachweis erbracht"). One row is
// computed as before.
TEST_F(TStubTensionVerify, ExtensionWithSeveralRowsIsRefusedWithTheRowsEntered) {
    const std::string refusal = " Äquivalenter T-Stummel: im Überstand nur eine Schraubenreihe neben dem Trägerzugflansch"
                                " berechenbar (EN 1993-1-8, Tabelle 6.6), eingegeben n╬\\b╬r = 2 Schraubenreihen\n"_cp;
    for (int rows : {2, 1}) {
        T_Stub_Tension T;
        Default_T_Stub_Tension(&T, Code_Edition_2010);
        T.location = T_Stub_Extension;
        T.row_count = rows;
        T.F_t_Ed[0] = 0.0;
        T.F_t_Ed[1] = 200000.0;
        Prepare_T_Stub_Tension_Check(&T, Test_Check_Context(1, 1, &factors));
        Prepare_Distances(T);
        const std::string report = Tension_Chapter(T, 1);
        SCOPED_TRACE(rows);
        if (rows == 2) {
            EXPECT_NE(report.find(" Anzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = 2\n"_cp), std::string::npos)
                << report;
            EXPECT_NE(report.find(" Bemessungswert der Zugkraft je Schraube in Reihe 2 F╬\\t,Ed╬r = 200.0 kN\n"_cp),
                      std::string::npos)
                << report;
            EXPECT_NE(report.find(refusal), std::string::npos) << report;
            EXPECT_NE(report.find("Fehler in den Eingabedaten"), std::string::npos) << report;
            EXPECT_NE(report.find(Not_Verified), std::string::npos) << report;
            EXPECT_EQ(report.find(Verified), std::string::npos) << report;
            EXPECT_EQ(T.U_max, -1.0);
            EXPECT_EQ(T.row_count, 2);
        } else {
            EXPECT_EQ(report.find("Anzahl Schraubenreihen"), std::string::npos) << report;
            EXPECT_EQ(report.find("eingegeben n"), std::string::npos) << report;
            EXPECT_NE(report.find(Verified), std::string::npos) << report;
            EXPECT_EQ(T.U_max, 0.0);
        }
    }
}

// Rows verified together, with given lengths of several rows (whichever way the rows were considered
// before the lengths were given) or as a group, pool their bolts in mode 3, ΣF_t,Rd = n_b·2·F_t,Rd:
// each row's bolts are verified against their own 2·F_t,Rd besides (EN 1993-1-8, 6.2.4 and Table
// 3.4), and the verdict fails where one row's bolts fail, in either edition. Two_Rows' M20 10.9:
// F_t,Rd = 0.9·1000·244.8/1.25 = 176.256 kN, 2·F_t,Rd = 352.51 kN; rows of 40 and 200 kN per bolt: row 1
// 80/352.512 = 0.227, row 2 400/352.512 = 1.135. The T-stub as a whole holds them: with given
// Σl_eff = 345 mm (t_f 15 S355, m 35, n = 40) M_pl = 0.25·345·15²·355 = 6.8892 kNm, mode 2
// (2·6.8892e6 + 40·705024)/75 = 559.73 kN, U = 480/559.73 = 0.858; the group of rows 250 mm apart
// holds them as well. With 150 kN in row 2 (300/352.512 = 0.851) every line holds: verified, the
// verification of each row as a T-stub of its own named as not made.
TEST_F(TStubTensionVerify, EachRowsBoltsOfRowsVerifiedTogetherCarryNoMoreThanTheirOwn) {
    const std::string heading =
        " Zugtragfähigkeit der Schrauben jeder Schraubenreihe (EN 1993-1-8, 6.2.4 und Tabelle 3.4):\n"_cp;
    const std::string row_1 =
        " Reihe 1, Schrauben:  2╬/.╬rF╬\\t,Ed╬r = 80.0 kN  <  2╬/.╬rF╬\\t,Rd╬r = 352.51 kN  ⇒  Ausnutzung U = 0.227  <  1  "_rf +
        Ok_Mark + "\n";
    const std::string row_2 =
        " Reihe 2, Schrauben:  2╬/.╬rF╬\\t,Ed╬r = 400.0 kN  >  2╬/.╬rF╬\\t,Rd╬r = 352.51 kN  ⇒  Ausnutzung U = 1.135  >  1  "_rf +
        Not_Ok_Mark + "\n";
    const std::string pooled =
        " F╬\\T,Ed╬r = 2╬/.╬rΣF╬\\t,Ed╬r = 480.0 kN  <  F╬\\T,Rd╬r = 559.73 kN  ⇒  Ausnutzung U = 0.858  <  1  "_rf + Ok_Mark +
        "\n";
    const std::string note = " Hinweis: Jede Schraubenreihe ist zusätzlich einzeln als eigener T-Stummel nachzuweisen"_cp;
    const struct {
        const char* road;
        int lengths_given, single_row;
    } roads[] = {{"given lengths, rows alone before", 1, 1}, {"given lengths, a group before", 1, 0}, {"group", 0, 0}};
    for (const auto& road : roads)
        for (int edition : {Code_Edition_2010, Code_Edition_2025}) {
            SCOPED_TRACE(std::string(road.road) + ", edition " + std::to_string(edition));
            const auto rows = [&](double F_2) {
                T_Stub_Tension T = Two_Rows(road.single_row, 40000.0, F_2, &factors);
                T.check_context.edition = edition;
                T.p = 250.0;
                T.lengths_given = road.lengths_given;
                if (road.lengths_given) {
                    T.sum_l_eff_1 = T.sum_l_eff_2 = 345.0;
                    T.e_min = T.e;
                    T.m_check = T.m;
                } else {
                    Prepare_Distances(T);
                }
                return T;
            };
            T_Stub_Tension T = rows(200000.0);
            const std::string report = Tension_Report(T, 1);
            for (const std::string& line : {heading, row_1, row_2, note, Not_Verified})
                EXPECT_NE(report.find(line), std::string::npos) << line << report;
            if (road.lengths_given) {
                EXPECT_NE(report.find(pooled), std::string::npos) << report;
            }
            // The rows' lines stand under the T-stub's own, in the order of the rows.
            EXPECT_LT(report.find(" F╬\\T,Ed╬r = "_cp), report.find(row_1));
            EXPECT_LT(report.find(row_1), report.find(row_2));
            EXPECT_NEAR(T.U_max, 400000.0 / (2.0 * 0.9 * 1000.0 * 244.8 / 1.25), 1e-12);
            EXPECT_EQ(T.Check_Error_Flags & 1, 1);
            EXPECT_EQ(T.left_out, T_Stub_Left_Out_Single_Rows);
            // Without the heading at level 0, each line as it stands.
            const std::string brief = Tension_Report(T, 0);
            EXPECT_EQ(brief.find(heading), std::string::npos) << brief;
            EXPECT_NE(brief.find(row_2), std::string::npos) << brief;
            // The window's run without a report decides alike.
            const double U_max = T.U_max;
            T.U_max = 0.0;
            EXPECT_EQ(Verify_T_Stub_Tension(&T, nullptr, 1, 0), 1);
            EXPECT_EQ(T.U_max, U_max);

            T = rows(150000.0);
            const std::string holding = Tension_Report(T, 1);
            EXPECT_NE(holding.find(" " + Verified_Except("Schraubenreihen einzeln")), std::string::npos) << holding;
            EXPECT_NEAR(T.U_max, 300000.0 / (2.0 * 0.9 * 1000.0 * 244.8 / 1.25), 1e-12);
        }
    // A row verified alone as a T-stub of its own has its bolts in its own mode 3: no such lines.
    T_Stub_Tension alone = Two_Rows(1, 40000.0, 200000.0, &factors);
    EXPECT_EQ(Tension_Report(alone, 1).find("Schrauben jeder Schraubenreihe"), std::string::npos);
}
