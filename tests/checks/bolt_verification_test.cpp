// The verification of a bolted connection: the utilisation rules, the order of the checks by
// category and fastener kind, the interactions and the closing block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "annex/annex_record.h"
#include "checks/bolt_connection.h"
#include "checks/bolt_resistances.h"
#include "checks/bolt_test_support.h"
#include "checks/check_context_support.h"
#include "checks/pin_connection.h"
#include "checks/pin_test_support.h"
#include "frame/code_edition.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text/stream_print.h"

// Hand values (γM0 1.0, γM2 1.25, γM3 1.25, γM4 1.25; plates S235 of 10 mm, f_u 360 N/mm²):
// M20 8.8, thread in the shear plane, e_1 40, e_2 30, p_1 = p_2 = 60, d_0 = 22:
//   F_v,Rd = 0.6·800·244.8/1.25 = 94003.2 N; F_t,Rd = 0.9·800·244.8/1.25 = 141004.8 N;
//   edition 0: F_b,Rd = 2.118·0.606·360·20·10/1.25 = 73943.8 N (both plates);
//   B_p,Rd = 0.6·π·31.475·10·360/1.25 = 170867.5 N with d_m = (30 + 32.95)/2.
// With F_v,Ed 50 kN and F_t,Ed 40 kN: U = 0.532 (shear), 0.676 (bearing), 0.284 (tension), 0.234
// (punching), 50/94.0032 + 40/(1.4·141.0048) = 0.735 (interaction).
namespace {

constexpr double F_v_Rd_M20 = 94003.2;
constexpr double F_t_Rd_M20 = 141004.8;
constexpr double F_b_Rd_M20 = 73943.8;

// The loaded M20 8.8 joint of the hand values, categories A and D, with loads.
Bolt_Connection Loaded_Bolt(const std::function<void(Fastener&)>& set = {}, int edition = Code_Edition_2010) {
    Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, set, edition);
    C.options = Bolt_Option_Thread_In_Shear_Plane;
    C.e_11 = C.e_12 = 40.0;
    C.e_21 = C.e_22 = 30.0;
    C.p_1 = C.p_2 = 60.0;
    C.F_v_Ed = 50000.0;
    C.F_t_Ed = 40000.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors(), edition));
    return C;
}

// A preloadable HV set of class 10.9 for slip-resistant connections.
void Slip_Resistant_10_9(Fastener& f) {
    f.class_index = Bolt_Class_10_9;
    f.large_width = 1;
    f.slip_resistant = 1;
}

// The report of the verification; its result must be the expected one.
std::string Verify(Bolt_Connection& C, int detail, int expected_result = 0) {
    return Report_With_Result([&](FILE* s) { return Verify_Bolt_Connection(&C, s, detail); }, expected_result);
}

class Bolt_Verification : public ::testing::Test {
protected:
    void SetUp() override { Use_Recommended_Rules(); }
};

}  // namespace

TEST_F(Bolt_Verification, UtilisationJustAboveOneCountsAsOne) {
    Bolt_Connection C = Loaded_Bolt();
    C.plate_1.t = C.plate_2.t = 40.0;   // bearing far from governing
    C.Tension_Category = Tension_Category_None;
    C.F_t_Ed = 0.0;
    C.F_v_Ed = 1.0005 * F_v_Rd_M20;
    const std::string text = Verify(C, 0);
    EXPECT_TRUE(Has(text, "Abscheren: F╬\\v,Ed╬r = 94.1 kN  ≈  F╬\\v,Rd╬r = 94.00 kN  ⇒  U = 1.000  ≤  1  "_rf + Ok_Mark))
        << text;
    EXPECT_DOUBLE_EQ(C.U_max, 1.0);
    EXPECT_EQ(C.Check_Error_Flags, 0);
}

TEST_F(Bolt_Verification, OversizeHoleBeyondTheTableKeepsItsShearResistance) {
    // A bolt in an oversize hole 6 mm wider than d (edition 2010, Δd 4 mm): its shear resistance does
    // not depend on the hole, F_v,Rd = 94.00 kN as in a normal hole; the one line of level 0 is
    // followed by the note that the hole lies outside the table.
    Bolt_Connection C = Loaded_Bolt([](Fastener& f) {
        f.hole_type = Hole_Oversize;
        f.hole_enlargement = 6.0;
    });
    C.e_21 = C.e_22 = 40.0;   // 1.2 d_0 = 31.2 mm and 2.4 d_0 = 62.4 mm beside a hole of 26 mm
    C.p_2 = 70.0;
    C.bearing_check = 0;
    C.Tension_Category = Tension_Category_None;
    C.F_t_Ed = 0.0;
    const std::string text = Verify(C, 0);
    EXPECT_TRUE(Has(text, "Abscheren: F╬\\v,Ed╬r = 50.0 kN  <  F╬\\v,Rd╬r = 94.00 kN  ⇒  U = 0.532  <  1  "_rf + Ok_Mark +
                              "\n ╬{C 1 165 75 165}Übergroßes Loch mit Δd╬\\groß╬r = 6.0 mm außerhalb der Tabelle"
                              " (Tabellenwert 4.0 mm): F╬\\v,Rd╬r hängt vom Loch nicht ab !╬{C 768}\n"_rf))
        << text;
    EXPECT_NEAR(C.results.F_v_Rd, F_v_Rd_M20, 0.01);
    EXPECT_EQ(C.Check_Error_Flags, 0);
}

TEST_F(Bolt_Verification, LoadsSetAgainstNoResistanceLeaveTheResultOpen) {
    // The 60 kN of the bolt meet the verifications its category asks for. Those switched off stand
    // open under the load: the result is not proven and U_max not determinable, also where bearing
    // is verified beside them or nothing is. Without a category no verification is asked for: the
    // result stays open, naming the category. Without loads the positive verdict names what was left
    // out.
    struct Case {
        const char* name;
        bool shear, bearing;
        int category;
        double F_v_Ed;
        bool nothing;
        const char* open;
        const char* left_out;
    };
    const Case cases[] = {
        {"shear and bearing switched off", false, false, Shear_Category_A, 60000.0, true,
         "Abscheren, Lochleibung Blech 1, Lochleibung Blech 2", ""},
        {"bearing verified beside", false, true, Shear_Category_A, 60000.0, false, "Abscheren", ""},
        {"no category", true, true, Shear_Category_None, 60000.0, true, "Scherverbindung ohne Kategorie", ""},
        {"no loads", false, false, Shear_Category_A, 0.0, false, "", "Abscheren, Lochleibung Blech 1, Lochleibung Blech 2"},
    };
    for (const Case& c : cases)
        for (int detail : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + ", detail " + std::to_string(detail));
            Bolt_Connection C = Loaded_Bolt();
            C.shear_check = c.shear;
            C.bearing_check = c.bearing;
            C.Shear_Category = c.category;
            C.Tension_Category = Tension_Category_None;
            C.F_v_Ed = c.F_v_Ed;
            C.F_t_Ed = 0.0;
            const std::string text = Verify(C, detail);
            const bool open = *c.open != 0;
            EXPECT_EQ(Bolt_Verified_Nothing(C), c.nothing);
            EXPECT_EQ(Bolt_Open_Text(C), c.open);
            EXPECT_EQ(C.Check_Error_Flags, 0);
            EXPECT_EQ(C.U_max, open ? -1.0 : 0.0);
            EXPECT_EQ(Has(text, "Maximale Ausnutzung nicht ermittelbar\n"), open) << text;
            // The open, undetermined or positive verdict is told at every level.
            const std::string verdict = open        ? Open_Verdict(c.open)
                                        : c.nothing ? Not_Determinable_Verdict
                                                    : Verified_Except(c.left_out);
            EXPECT_TRUE(Has(text, " " + verdict)) << text;
        }
}

// A pin given its force in service alone (F_Ed = 0, F_Ed,ser = 60 kN): every verification at the
// ultimate limit state meets no force, which proves nothing, so the result stays open for the force
// missing, "F_Ed = 0", with U_max not determinable, in both editions and at every level. A replaceable
// pin verifies bearing, contact stress and bending in service under the same force, and stays open as
// well: its checks in service do not stand in for those at the ultimate limit state.
TEST_F(Bolt_Verification, PinUnderItsServiceForceAloneIsOpenForItsForceAtTheUltimateLimitState) {
    for (const int edition : {Code_Edition_2010, Code_Edition_2025})
        for (const int replaceable : {0, 1})
            for (const int detail : {0, 1, 2}) {
                SCOPED_TRACE("edition " + std::to_string(edition) + ", replaceable " + std::to_string(replaceable) +
                             ", detail " + std::to_string(detail));
                Use_Pin_Test_Rules();
                Bolt_Connection C = Test_Pin_Joint(&Factors(), edition);
                C.fastener.replaceable = replaceable;
                C.F_v_Ed = 0.0;
                C.F_v_Ed_ser = 60000.0;
                const std::string text = Verify(C, detail);
                EXPECT_EQ(C.results.verifications > 0, replaceable == 1);
                EXPECT_EQ(Bolt_Open_Text(C), "F╬\\Ed╬r = 0"_cp);
                EXPECT_EQ(C.Check_Error_Flags, 0);
                EXPECT_FALSE(Has(text, " " + Not_Determinable_Verdict)) << text;
                EXPECT_TRUE(Has(text, " " + Open_Verdict("F╬\\Ed╬r = 0"_cp))) << text;
                const std::string undetermined = detail >= 2 ? "╬HMaximale Ausnutzung╬r nicht ermittelbar\n"_cp
                                                             : "Maximale Ausnutzung nicht ermittelbar\n";
                EXPECT_TRUE(Has(text, undetermined)) << text;
                EXPECT_FALSE(Has(text, "Nachweis erbracht")) << text;
                EXPECT_EQ(C.U_max, -1.0);
            }
}

// A force in service beside its force at the ultimate limit state is no force missing, also where
// the file switches every check of the pin off so that no line sets a load against a resistance: the
// result stands open for the checks left out alone, never for "F_Ed = 0".
TEST_F(Bolt_Verification, AForceInServiceBesideItsUltimateForceIsNoMissingForce) {
    for (const int replaceable : {0, 1}) {
        SCOPED_TRACE("replaceable " + std::to_string(replaceable));
        Use_Pin_Test_Rules();
        Bolt_Connection C = Test_Pin_Joint(&Factors());
        C.fastener.replaceable = replaceable;
        C.options |= Bolt_Option_No_Pin_Shear | Bolt_Option_No_Pin_Bearing | Bolt_Option_No_Pin_Bending;
        C.F_v_Ed = 80000.0;
        C.F_v_Ed_ser = 60000.0;
        const std::string text = Verify(C, 0);
        EXPECT_EQ(C.results.verifications, 0);
        EXPECT_EQ(Bolt_Missing_Ultimate_Forces(C), 0);
        EXPECT_EQ(C.results.left_out & Left_Out_Ultimate_Force, 0);
        EXPECT_TRUE(Has(Bolt_Open_Text(C), "Abscheren")) << From_Cp437(Bolt_Open_Text(C));
        EXPECT_FALSE(Has(text, "F╬\\Ed╬r = 0"_cp)) << text;
        EXPECT_FALSE(Has(text, "Nachweis erbracht")) << text;
    }
}

TEST_F(Bolt_Verification, FailedResistanceKeepsUMaxAtMinusOne) {
    // Category C: slip first (γM3 0 makes it undeterminable), then bearing with U = 0.676.
    Safety_Factors factors = Test_Safety_Factors();
    factors.gamma_M[Gamma_M3] = 0.0;
    Bolt_Connection C = Loaded_Bolt(Slip_Resistant_10_9);
    C.Shear_Category = Shear_Category_C;
    C.Tension_Category = Tension_Category_None;
    C.F_t_Ed = 0.0;
    C.net_section_check = 0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &factors));
    const std::string text = Verify(C, 0, 1);
    EXPECT_TRUE(Has(text, "Gleiten: ╬HFehler╬r: F╬\\s,Rd╬r < 0 "_cp + Error_Mark + "\n")) << text;
    EXPECT_TRUE(Has(text, "U = 0.676"));
    EXPECT_DOUBLE_EQ(C.U_max, -1.0);
    EXPECT_EQ(C.Check_Error_Flags, 0x3);
    EXPECT_TRUE(Has(text, " Maximale Ausnutzung nicht ermittelbar\n"_cp));
    EXPECT_TRUE(Has(text, " " + Not_Verified));
}

TEST_F(Bolt_Verification, ANegativeForceFromAFileIsTakenAsItsMagnitude) {
    // An M20 10.9 with its shank in the shear plane, category A without a tension category, under
    // F_v,Ed = -300 kN as a file may hold it: the direction of a shear force means nothing to the
    // verifications, which take 300 kN, as the window takes a typed -300. By hand:
    //   F_v,Rd = 0.6·1000·314.16/1.25 = 150.80 kN, U = 300/150.80 = 1.989;
    //   F_b,Rd = 73.94 kN in each plate (hand values above), U = 300/73.94 = 4.057 = U_max.
    // The report is that of +300 kN after the one line that says so; the record keeps the
    // force as given once the caller has put it back.
    auto joint = [] {
        Bolt_Connection C = Loaded_Bolt([](Fastener& f) { f.class_index = Bolt_Class_10_9; });
        C.options = 0;
        C.Tension_Category = Tension_Category_None;
        C.F_t_Ed = 0.0;
        return C;
    };
    Bolt_Connection positive = joint();
    positive.F_v_Ed = 300000.0;
    Bolt_Connection C = joint();
    C.F_v_Ed = -300000.0;
    const Bolt_Connection given = C;
    const std::string text = Verify(C, 0);
    const std::string taken = " F╬\\v,Ed╬r = -300.0 kN < 0  ⇒  Kraft als Betrag übernommen: F╬\\v,Ed╬r = 300.0 kN "_rf +
                              Warning_Mark + "\n";
    EXPECT_TRUE(Has(text, taken)) << text;
    EXPECT_TRUE(Has(text, "Abscheren: F╬\\v,Ed╬r = 300.0 kN  >  F╬\\v,Rd╬r = 150.80 kN  ⇒  U = 1.989  >  1  "_rf +
                              Not_Ok_Mark))
        << text;
    EXPECT_TRUE(Has(text, "Lochleibung Blech 1: F╬\\v,Ed╬r = 300.0 kN  >  F╬\\b,Rd╬r = 73.94 kN  ⇒  U = 4.057  >  1  "_rf))
        << text;
    EXPECT_TRUE(Has(text, " U╬\\max╬r = 4.057  >  1  "_cp + Not_Ok_Mark)) << text;
    EXPECT_TRUE(Has(text, " " + Not_Verified)) << text;
    EXPECT_FALSE(Has(text, "U = -"));
    // From the first distance line on, the report is that of the positive force.
    const std::string from_distances = text.substr(text.find(" Randabstand"));
    const std::string positive_text = Verify(positive, 0);
    EXPECT_EQ(from_distances, positive_text.substr(positive_text.find(" Randabstand")));
    EXPECT_NEAR(C.U_max, 300000.0 / F_b_Rd_M20, 0.0005);
    EXPECT_EQ(C.F_v_Ed, 300000.0);
    Keep_Given_Bolt_Loads(given, &C);
    EXPECT_EQ(C.F_v_Ed, -300000.0);

    // Without the verification switch the loads are not taken and nothing is said of them.
    Bolt_Connection unloaded = joint();
    unloaded.F_v_Ed = -300000.0;
    Prepare_Bolt_Check(&unloaded, Test_Check_Context(0, 0, &Factors()));
    EXPECT_FALSE(Has(Verify(unloaded, 0), "als Betrag"));
    EXPECT_EQ(unloaded.F_v_Ed, -300000.0);
}

TEST_F(Bolt_Verification, DoubleShearHalvesShearAndPlateTwo) {
    Bolt_Connection C = Loaded_Bolt();
    C.shear_planes = 2;
    C.Tension_Category = Tension_Category_None;
    C.F_t_Ed = 0.0;
    const std::string text = Verify(C, 0);
    EXPECT_TRUE(Has(text, "Abscheren: F╬\\v,Ed╬r/2 = 25.0 kN  <  F╬\\v,Rd╬r = 94.00 kN  ⇒  U = 0.266"_rf)) << text;
    EXPECT_TRUE(Has(text, "Lochleibung Blech 1: F╬\\v,Ed╬r = 50.0 kN  <  F╬\\b,Rd╬r = 73.94 kN  ⇒  U = 0.676"_rf));
    EXPECT_TRUE(Has(text, "\n Lochleibung Blech 2: F╬\\v,Ed╬r/2 = 25.0 kN  <  F╬\\b,Rd╬r = 73.94 kN  ⇒  U = 0.338"_rf));
    const std::string level_1 = Verify(C, 1);
    EXPECT_TRUE(Has(level_1, "╬_Abscheren╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)\n"_cp)) << level_1;
    EXPECT_TRUE(Has(level_1, "╬_Lochleibung von Blech 2 und Schraube╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)\n"_cp));
}

// The bearing line names its plate at every level, also when plate 2 stays unverified and its
// line is left out; under the load the verdict names the bearing of plate 2 and the shear that is
// switched off as open.
TEST_F(Bolt_Verification, BearingOfPlate1AloneNamesIt) {
    Bolt_Connection C = Loaded_Bolt();
    C.options |= Bolt_Option_Plate_2_Unverified;
    C.shear_check = 0;
    C.Tension_Category = Tension_Category_None;
    C.F_t_Ed = 0.0;
    const std::string result = "F╬\\v,Ed╬r = 50.0 kN  <  F╬\\b,Rd╬r = 73.94 kN  ⇒  U = 0.676  <  1  "_rf + Ok_Mark + "\n";
    const std::string level_0 = Report_Text_Lines(Verify(C, 0));
    EXPECT_TRUE(Has(level_0, "Lochleibung Blech 1: " + result)) << level_0;
    const std::string level_1 = Report_Text_Lines(Verify(C, 1));
    EXPECT_TRUE(Has(level_1, "╬_Lochleibung von Blech 1 und Schraube╬r\n"_cp)) << level_1;
    for (const std::string& text : {level_0, level_1}) {
        EXPECT_FALSE(Has(text, "Lochleibung Blech 2:")) << text;
        EXPECT_FALSE(Has(text, "von Blech 2")) << text;
        EXPECT_TRUE(Has(text, "\n" + Open_Verdict("Abscheren, Lochleibung Blech 2"))) << text;
    }
}

// Slip resistance at the ultimate limit state does not replace bearing: EN 1993-1-8:2005 Table 3.2
// asks for F_v,Ed ≤ F_b,Rd in category C, and both editions verify it, naming the table. M20 10.9 in
// 10 mm S235, F_v,Ed 50 kN: edition 0 F_b,Rd = 73943.8 N (U 0.676); edition 1 α_b = 40/22 = 1.818,
// F_b,Rd = 1.818·360·20·10/1.25 = 104727.3 N (U 0.477).
TEST_F(Bolt_Verification, CategoryCVerifiesBearingInBothEditions) {
    const double F_b[] = {73943.8, 104727.3};
    for (const int edition : {0, 1}) {
        Use_Recommended_Rules();
        Bolt_Connection C = Loaded_Bolt(Slip_Resistant_10_9, edition);
        C.Shear_Category = Shear_Category_C;
        C.Tension_Category = Tension_Category_None;
        C.F_t_Ed = 0.0;
        C.A_net = 1000.0;
        C.Sum_F_v_Ed = 100000.0;
        const std::string text = Verify(C, 0);
        EXPECT_TRUE(Has(text, "Gleiten: ")) << edition;
        // N_net,Rd = 1000·235/1.0.
        EXPECT_TRUE(Has(text, "Querschnittsversagen: ΣF╬\\v,Ed╬r = 100.0 kN  <  N╬\\net,Rd╬r = 235.00 kN"_rf)) << text;
        // The revised edition takes the rule of 2005, having none of its own, and says so.
        const std::string rule =
            edition == 0 ? "(Kategorie C: EN 1993-1-8:2005 Tabelle 3.2)"
                         : "(Kategorie C: EN 1993-1-8:2005 Tabelle 3.2, da EN 1993-1-8:2024 keine andere Regel enthält)"_cp;
        const std::string bearing =
            Format_Text(" Lochleibung Blech 1 %s: F╬\\v,Ed╬r = 50.0 kN  <"
                        "  F╬\\b,Rd╬r = %.2lf kN  ⇒  U = %.3lf  <  1  "_rf,
                        rule.c_str(), F_b[edition] * 0.001, 50000.0 / F_b[edition]) +
            Ok_Mark + "\n" +
            Format_Text(" Lochleibung Blech 2: F╬\\v,Ed╬r = 50.0 kN  <  F╬\\b,Rd╬r = %.2lf kN  ⇒  U = %.3lf  <  1  "_rf,
                        F_b[edition] * 0.001, 50000.0 / F_b[edition]) +
            Ok_Mark + "\n";
        EXPECT_TRUE(Has(text, bearing)) << text;
        EXPECT_NEAR(C.results.F_b_Rd_1, F_b[edition], 0.1);
        const std::string level_1 = Verify(C, 1);
        EXPECT_TRUE(Has(level_1, " ╬_Lochleibung von Blech 1 und Schraube╬r "_cp + rule + "\n")) << level_1;
    }
}

TEST_F(Bolt_Verification, WithoutLoadsOnlyResistancesAndNoClosingBlock) {
    Bolt_Connection C = Loaded_Bolt();
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 0, &Factors()));
    const std::string text = Verify(C, 0);
    EXPECT_TRUE(Has(text, " Abscheren: F╬\\v,Rd╬r = 94.00 kN\n"
                          " Lochleibung Blech 1: F╬\\b,Rd╬r = 73.94 kN\n"
                          " Lochleibung Blech 2: F╬\\b,Rd╬r = 73.94 kN\n"
                          " Zugversagen: F╬\\t,Rd╬r = 141.00 kN\n"
                          " Durchstanzen: B╬\\p,Rd╬r = 170.87 kN\n"_cp))
        << text;
    EXPECT_FALSE(Has(text, "Ausnutzung"));
    EXPECT_FALSE(Has(text, "Kombination"));
    EXPECT_DOUBLE_EQ(C.U_max, 0.0);
}

TEST_F(Bolt_Verification, SteelInteraction) {
    // β_V = 0.5 and β_N = 0.35: U = 0.5 + 0.35/1.4 = 0.750.
    Bolt_Connection C = Loaded_Bolt();
    C.F_v_Ed = 0.5 * F_v_Rd_M20;
    C.F_t_Ed = 0.35 * F_t_Rd_M20;
    const std::string text = Verify(C, 0);
    EXPECT_TRUE(Has(text, "Kombination von Abscheren und Zug: F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4╬/.╬rF╬\\t,Rd╬r)"
                          " = 0.750  <  1  "_cp + Ok_Mark + "\n"))
        << text;
    EXPECT_NEAR(C.results.U_interaction, 0.75, 1e-9);
    EXPECT_NEAR(C.U_max, 0.75, 1e-9);
}

// Without shear and tension there is nothing to combine: neither the heading of the interaction
// (detail 1 and 2) nor its label (detail 0) stands in the report without a line under it.
TEST_F(Bolt_Verification, NoInteractionHeadingWithoutLoads) {
    for (int detail : {0, 1, 2}) {
        SCOPED_TRACE(detail);
        Bolt_Connection C = Loaded_Bolt();
        C.F_v_Ed = C.F_t_Ed = 0.0;
        const std::string text = Verify(C, detail);
        EXPECT_TRUE(Has(text, "Zugversagen")) << text;
        EXPECT_FALSE(Has(text, "Kombination")) << text;
        EXPECT_EQ(C.results.U_interaction, 0.0);
    }
}

TEST_F(Bolt_Verification, CategoryDClearsThePreload) {
    Bolt_Connection C = Loaded_Bolt([](Fastener& f) {
        f.class_index = Bolt_Class_10_9;
        f.large_width = 1;
    });
    const std::string text = Verify(C, 0);
    EXPECT_EQ(C.fastener.preloaded, 0) << text;
    EXPECT_EQ(C.Check_Error_Flags, 0) << text;
    // A second run still notes the preloaded set in category D.
    const std::string again = Verify(C, 0);
    EXPECT_TRUE(Has(again, " vorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich "_cp)) << again;
    // The same record in category E is preloaded again by its derivation: an earlier run in
    // category D does not decide.
    C.Tension_Category = Tension_Category_E;
    const std::string preloaded = Verify(C, 0);
    EXPECT_EQ(C.fastener.preloaded, 1) << preloaded;
    EXPECT_TRUE(Has(preloaded, "Zugversagen: F╬\\t,Ed╬r = 40.0 kN  <  F╬\\t,Rd╬r = 176.26 kN"_cp)) << preloaded;
}

// Punching of rivets: none under edition 0, and under edition 1 only for a countersunk head (a
// round head has no punching resistance); without one neither the verification nor the protocol
// names it, and no warning stands for it.
TEST_F(Bolt_Verification, RivetPunchingOnlyForACountersunkHeadUnderTheRevisedRules) {
    for (const int edition : {0, 1})
        for (const int countersunk : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "edition " << edition << " countersunk " << countersunk);
            Use_Recommended_Rules();
            NAD_Get_EC3()->variant = 1;   // RSt 38 has its strengths from the German annex
            Bolt_Connection C = Loaded_Bolt({}, edition);
            C.fastener.type = Fastener_Rivet;
            C.fastener.material_index = Fastener_Material_Table_1;
            C.fastener.d_0 = 21.0;
            C.fastener.countersunk = countersunk;
            C.fastener.t_ks = countersunk ? 5.0 : 0.0;
            C.options = 0;
            const bool punched = edition == 1 && countersunk;
            const std::string text = Verify(C, 0);
            EXPECT_EQ(Has(text, "Durchstanzen"), punched) << text;
            EXPECT_FALSE(Has(text, "Nachweis wird nicht geführt")) << text;
            const std::string protocol = Paragraph_Or_Empty([&](FILE* s) { Print_Bolt_Input(&C, s, 0); });
            EXPECT_TRUE(Has(protocol, punched ? " Zugverbindung Kategorie D (Zug, Durchstanzen):\n"
                                              : " Zugverbindung Kategorie D (Zug):\n"))
                << protocol;
            // A rivet prints its tension line without a label, and ends before block tearing.
            if (!countersunk) {
                EXPECT_TRUE(Has(text, "\n F╬\\t,Ed╬r = 40.0 kN  <  F╬\\t,Rd╬r = 61.51 kN"_cp)) << text;
            }
        }
}

TEST_F(Bolt_Verification, InjectionBoltResinBearing) {
    // k_t 1.2, k_s 1, d 20, f_b,resin 150, γM4 1.25. t_1 = t_2: β = 4/3, t_b = 10 mm:
    // F = 1.2·20·10·4/3·150/1.25 = 38400 N. t_1 = 3 t_2: β = 1, t_b = min(2·10, 30) = 20 mm: 57600 N.
    struct Case {
        double t_1, F_b;
    };
    for (const Case c : {Case{10.0, 38400.0}, Case{30.0, 57600.0}}) {
        Bolt_Connection C = Loaded_Bolt([](Fastener& f) {
            f.type = Fastener_Injection_Bolt;
            f.f_b_resin = 150.0;
        });
        C.options = 0;
        C.plate_1 = Test_Plate(c.t_1);
        const std::string text = Verify(C, 2);
        EXPECT_NEAR(C.results.F_b_Rd_resin, c.F_b, 0.01) << c.t_1;
        EXPECT_TRUE(Has(text, c.t_1 < 20.0 ? " Beiwerte für t╬\\1╬r/t╬\\2╬r = 1.00:  β = 1.333,  t╬\\b,resin╬r = 10.0 mm\n"_rf
                                           : " Beiwerte für t╬\\1╬r/t╬\\2╬r = 3.00:  β = 1.000,  t╬\\b,resin╬r = 20.0 mm\n"_rf))
            << text;
        // Injection bolts end after the resin: no tension verification.
        EXPECT_FALSE(Has(text, "Zugversagen"));
        EXPECT_DOUBLE_EQ(C.results.F_t_Rd, 0.0);
    }
}

// An injection bolt of category B bears in the resin at both limit states (EN 1993-1-8 3.6.2.2): in
// service under F_v,Ed,ser with k_t = 1.0, at the ultimate limit state under F_v,Ed with k_t = 1.2.
// M20 10.9 preloaded, t_1 = t_2 = 10 mm (β = 4/3, t_b,resin = 10 mm), f_b,resin = 195 N/mm², γM4 1.25:
// F_b,Rd,resin = k_t·20·10·4/3·195/1.25 = k_t·41600 N; F_v,Ed,ser = 30 kN: U = 30/41.60 = 0.721;
// F_v,Ed = 45 kN: U = 45/(1.2·41.60) = 45/49.92 = 0.901 (against 41.60 kN it would be 1.082).
TEST_F(Bolt_Verification, InjectionBoltOfCategoryBBearsInTheResinAtBothLimitStates) {
    auto joint = [] {
        Bolt_Connection C = Loaded_Bolt([](Fastener& f) {
            Slip_Resistant_10_9(f);
            f.type = Fastener_Injection_Bolt;
            f.f_b_resin = 195.0;
        });
        C.options = 0;
        C.Shear_Category = Shear_Category_B;
        C.Tension_Category = Tension_Category_None;
        C.F_v_Ed = 45000.0;
        C.F_v_Ed_ser = 30000.0;
        C.F_t_Ed = 0.0;
        return C;
    };
    const std::string service = "F╬\\v,Ed,ser╬r = 30.0 kN  <  F╬\\b,Rd,resin,ser╬r = 41.60 kN  ⇒  U = 0.721  <  1  "_rf;
    const std::string ultimate = "F╬\\v,Ed╬r = 45.0 kN  <  F╬\\b,Rd,resin╬r = 49.92 kN  ⇒  U = 0.901  <  1  "_rf;
    Bolt_Connection C = joint();
    const std::string text = Verify(C, 2);
    EXPECT_NEAR(C.results.F_b_Rd_resin_ser, 41600.0, 0.01);
    EXPECT_NEAR(C.results.F_b_Rd_resin, 49920.0, 0.01);
    EXPECT_TRUE(Has(text, " Lochleibungstragfähigkeit im GZG:  F╬\\b,Rd,resin,ser╬r = (k╬\\t╬r╬/.╬rk╬\\s╬r╬/.╬rd╬/.╬r"
                          "t╬\\b,resin╬r╬/.╬rβ╬/.╬rf╬\\b,resin╬r) / γ╬\\M4╬r = 41.60 kN\n   mit k╬\\t╬r = 1.0  (GZG)\n "_rf +
                          service))
        << text;
    EXPECT_TRUE(Has(text, " Lochleibungstragfähigkeit im GZT:  F╬\\b,Rd,resin╬r = (k╬\\t╬r╬/.╬rk╬\\s╬r╬/.╬rd╬/.╬r"
                          "t╬\\b,resin╬r╬/.╬rβ╬/.╬rf╬\\b,resin╬r) / γ╬\\M4╬r = 49.92 kN\n   mit k╬\\t╬r = 1.2  (GZT)\n "_rf +
                          ultimate))
        << text;
    EXPECT_TRUE(Has(text, Verified)) << text;
    // Without a report both limit states are verified alike.
    Bolt_Connection silent = joint();
    EXPECT_EQ(Verify_Bolt_Connection(&silent, nullptr, 0), 0);
    EXPECT_NEAR(silent.results.F_b_Rd_resin_ser, 41600.0, 0.01);
    EXPECT_NEAR(silent.results.F_b_Rd_resin, 49920.0, 0.01);
    EXPECT_EQ(silent.results.verifications, C.results.verifications);
    EXPECT_DOUBLE_EQ(silent.U_max, C.U_max);
    // Level 0 names each limit state's line.
    C = joint();
    const std::string short_text = Report_Text_Lines(Verify(C, 0));
    EXPECT_TRUE(Has(short_text, "\nLochleibung des Injektionsharzes (GZG): " + service)) << short_text;
    EXPECT_TRUE(Has(short_text, "\nLochleibung des Injektionsharzes (GZT): " + ultimate)) << short_text;
    // Category A verifies the ultimate limit state alone.
    C = joint();
    C.Shear_Category = Shear_Category_A;
    const std::string bearing = Verify(C, 1);
    EXPECT_TRUE(Has(bearing, ultimate)) << bearing;
    EXPECT_FALSE(Has(bearing, "resin,ser")) << bearing;
    EXPECT_EQ(C.results.F_b_Rd_resin_ser, 0.0);
}

// Slip under tension (EN 1993-1-8 3.9.2) takes the tension of its limit state whatever the tension
// category. M20 10.9 preloaded, slip class A, category C, F_v,Ed = 60 kN, F_t,Ed = 100 kN:
// F_s,Rd = 0.5·(171360 - 0.8·100000)/1.25 = 36544 N, U = 60/36.544 = 1.642 (without the tension term
// 68.54 kN and U = 0.875). Category B in service, F_v,Ed,ser = 40 kN, F_t,Ed,ser = 50 kN:
// F_s,Rd,ser = 0.5·(171360 - 40000)/1.1 = 59709.1 N, U = 0.670. The tension itself has no verification
// under the tension category "none": where the slip meets it, the result stays open.
TEST_F(Bolt_Verification, SlipTakesTheTensionOfItsLimitStateWhateverTheTensionCategory) {
    for (const int tension : {Tension_Category_None, Tension_Category_D, Tension_Category_E}) {
        SCOPED_TRACE(tension);
        Bolt_Connection C = Loaded_Bolt(Slip_Resistant_10_9);
        C.Shear_Category = Shear_Category_C;
        C.Tension_Category = tension;
        C.F_v_Ed = 60000.0;
        C.F_t_Ed = 100000.0;
        const std::string text = Verify(C, 1);
        EXPECT_NEAR(C.results.F_s_Rd, 36544.0, 0.01);
        EXPECT_TRUE(Has(text, "F╬\\v,Ed╬r = 60.0 kN  >  F╬\\s,Rd╬r = 36.54 kN  ⇒  U = 1.642  >  1  "_rf)) << text;
        EXPECT_NEAR(C.U_max, 60000.0 / 36544.0, 1e-9);
        EXPECT_TRUE(Has(text, Not_Verified)) << text;

        Bolt_Connection B = Loaded_Bolt(Slip_Resistant_10_9);
        B.Shear_Category = Shear_Category_B;
        B.Tension_Category = tension;
        B.F_v_Ed = 60000.0;
        B.F_v_Ed_ser = 40000.0;
        B.F_t_Ed = 60000.0;
        B.F_t_Ed_ser = 50000.0;
        const std::string service = Report_Text_Lines(Verify(B, 1));
        EXPECT_NEAR(B.results.F_s_Rd_ser, 0.5 * (171360.0 - 40000.0) / 1.1, 0.01);
        EXPECT_TRUE(Has(service, "F╬\\v,Ed,ser╬r = 40.0 kN  <  F╬\\s,Rd,ser╬r = 59.71 kN  ⇒  U = 0.670  <  1  "_rf))
            << service;
        EXPECT_TRUE(Has(service, tension == Tension_Category_None ? "\n" + Open_Verdict("Zugverbindung ohne Kategorie")
                                                                   : "\n" + Verified))
            << service;
    }
}

// A force whose category is "none" is verified nowhere: under it the result stays open, naming the
// category, for bolts, rivets, injection bolts (which carry no tension) and anchors; without it the
// verdict names nothing. The loaded M20 8.8 joint, F_v,Ed = 50 kN and F_t,Ed = 40 kN.
TEST_F(Bolt_Verification, AForceOfCategoryNoneLeavesTheResultOpen) {
    struct Case {
        const char* name;
        int type, shear, tension;
        const char* open;   // "" verified
    };
    const Case cases[] = {
        {"bolt, shear none", Fastener_Bolt, Shear_Category_None, Tension_Category_D, "Scherverbindung ohne Kategorie"},
        {"bolt, tension none", Fastener_Bolt, Shear_Category_A, Tension_Category_None, "Zugverbindung ohne Kategorie"},
        {"bolt, both none", Fastener_Bolt, Shear_Category_None, Tension_Category_None,
         "Scherverbindung ohne Kategorie, Zugverbindung ohne Kategorie"},
        {"rivet, shear none", Fastener_Rivet, Shear_Category_None, Tension_Category_D, "Scherverbindung ohne Kategorie"},
        {"rivet, tension none", Fastener_Rivet, Shear_Category_A, Tension_Category_None, "Zugverbindung ohne Kategorie"},
        // An injection bolt carries no tension, whatever category its record holds: the verdict says so.
        {"injection bolt, tension D", Fastener_Injection_Bolt, Shear_Category_A, Tension_Category_D,
         Injection_Bolt_Without_Tension},
        {"injection bolt, tension none", Fastener_Injection_Bolt, Shear_Category_A, Tension_Category_None,
         Injection_Bolt_Without_Tension},
        {"bolt, categories A and D", Fastener_Bolt, Shear_Category_A, Tension_Category_D, ""},
    };
    for (const Case& c : cases)
        for (const bool loaded : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (loaded ? ", loaded" : ", the category's force 0"));
            NAD_Get_EC3()->variant = c.type == Fastener_Rivet ? 1 : 0;   // RSt 38 has its strengths from the German annex
            Bolt_Connection C = Loaded_Bolt([&](Fastener& f) {
                f.type = c.type;
                if (c.type == Fastener_Rivet) f.material_index = Fastener_Material_Table_1;
                f.d_0 = 21.0;
                f.f_b_resin = 250.0;   // F_b,Rd,resin = 64 kN
            });
            C.Shear_Category = c.shear;
            C.Tension_Category = c.tension;
            if (!loaded) {
                if (c.shear == Shear_Category_None) C.F_v_Ed = 0.0;
                if (c.tension == Tension_Category_None || c.type == Fastener_Injection_Bolt) C.F_t_Ed = 0.0;
            }
            const std::string text = Report_Text_Lines(Verify(C, 0));
            const bool open = loaded && c.open[0];
            EXPECT_TRUE(Has(text, open ? Open_Verdict(c.open) : Verified)) << text;
            EXPECT_EQ(C.U_max < 0.0, open) << C.U_max;
        }
    // An anchor verifies its concrete under a tension of category "none", but not its steel.
    Bolt_Connection A = Test_Anchor_Joint(7);
    A.Tension_Category = Tension_Category_None;
    A.F_t_Ed = 10000.0;
    Prepare_Bolt_Check(&A, Test_Check_Context(0, 1, &Factors()));
    const std::string anchor = Report_Text_Lines(Verify(A, 0));
    EXPECT_TRUE(Has(anchor, "Zugverbindung ohne Kategorie")) << anchor;
    EXPECT_FALSE(Has(anchor, "Nachweis erbracht")) << anchor;
}

// A check in service that its category or a replaceable pin requires never passes by a zero: an
// SLS force of 0 beside its ULS force leaves the result open ("F_v,Ed,ser = 0", "F_t,Ed,ser = 0",
// the pin's "F_Ed,ser = 0") where the check in service has a load to check; a zero SLS force
// without its ULS force, category E's F_t,Ed,ser (no check in service), and a tension in service at
// 0 where slip in service has no shear to verify (tension only), leave the verdict as it was.
TEST_F(Bolt_Verification, AZeroForceInServiceBesideItsUltimateForceLeavesTheResultOpen) {
    auto category_B = [](double F_v_Ed_ser, double F_t_Ed, double F_t_Ed_ser, double F_v_Ed = 50000.0) {
        Bolt_Connection C = Loaded_Bolt(Slip_Resistant_10_9);
        C.Shear_Category = Shear_Category_B;
        C.Tension_Category = Tension_Category_E;
        C.F_v_Ed = F_v_Ed;
        C.F_v_Ed_ser = F_v_Ed_ser;
        C.F_t_Ed = F_t_Ed;
        C.F_t_Ed_ser = F_t_Ed_ser;
        return C;
    };
    struct Case {
        const char* name;
        Bolt_Connection C;
        std::string verdict;
    };
    Bolt_Connection no_shear = category_B(0.0, 0.0, 0.0);
    no_shear.F_v_Ed = 0.0;
    Bolt_Connection category_E = Loaded_Bolt(Slip_Resistant_10_9);
    category_E.Tension_Category = Tension_Category_E;
    category_E.F_t_Ed_ser = 0.0;
    const Case cases[] = {
        {"F_v,Ed,ser = 0", category_B(0.0, 40000.0, 30000.0), Open_Verdict("F╬\\v,Ed,ser╬r = 0"_cp)},
        {"F_t,Ed,ser = 0", category_B(30000.0, 40000.0, 0.0), Open_Verdict("F╬\\t,Ed,ser╬r = 0"_cp)},
        {"both 0", category_B(0.0, 40000.0, 0.0), Open_Verdict("F╬\\v,Ed,ser╬r = 0, F╬\\t,Ed,ser╬r = 0"_cp)},
        {"both given", category_B(30000.0, 40000.0, 30000.0), Verified},
        {"F_t,Ed,ser = 0 without F_t,Ed", category_B(30000.0, 0.0, 0.0), Verified},
        // Tension only: slip in service has no shear, whether F_t,Ed,ser is 0 or given.
        {"tension only, F_t,Ed,ser = 0", category_B(0.0, 50000.0, 0.0, 0.0), Verified},
        {"tension only, F_t,Ed,ser given", category_B(0.0, 50000.0, 35000.0, 0.0), Verified},
        // A shear in service alone (F_v,Ed = 0) gives slip in service its load: the tension's 0 is open,
        // and so is the shear at the ultimate limit state, which is missing.
        {"shear in service alone, F_t,Ed,ser = 0", category_B(30000.0, 50000.0, 0.0, 0.0),
         Open_Verdict("F╬\\t,Ed,ser╬r = 0, Bemessungskraft im GZT = 0"_cp)},
        {"shear in service alone, F_t,Ed,ser given", category_B(30000.0, 50000.0, 35000.0, 0.0),
         Open_Verdict("Bemessungskraft im GZT = 0")},
        {"no shear at all", no_shear, Verified},
        {"category E", category_E, Verified},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bolt_Connection C = c.C;
        const std::string text = Report_Text_Lines(Verify(C, 0));
        EXPECT_TRUE(Has(text, "\n" + c.verdict)) << text;
    }
    // A replaceable pin under F_Ed with F_Ed,ser = 0; a pin that is not replaceable needs none.
    Use_Pin_Test_Rules();
    for (const int replaceable : {1, 0}) {
        Bolt_Connection P = Test_Pin_Joint(&Factors());
        P.fastener.replaceable = replaceable;
        P.F_v_Ed = 100000.0;
        P.F_v_Ed_ser = 0.0;
        const std::string text = Report_Text_Lines(Verify(P, 0));
        // Its eye bars have no geometry option: open under F_Ed in any case.
        const std::string open = replaceable ? "Geometrie der Augenstäbe, F╬\\Ed,ser╬r = 0"_cp : "Geometrie der Augenstäbe"_cp;
        EXPECT_TRUE(Has(text, "\n" + Open_Verdict(open))) << text;
        EXPECT_EQ((P.results.left_out & Left_Out_Service_Shear) != 0, replaceable == 1);
    }
}

namespace {

// A joint of each kind that its own loads verify: the loaded M20 8.8 bolt (categories A and D), the
// same as a rivet of RSt 38 in a 21 mm hole (F_v,Ed 30 kN, F_t,Ed 20 kN) and as an injection bolt without tension (f_b,resin
// 250 N/mm²), a pin of 30 mm in eye bars with the room of geometry option B under F_Ed = 100 kN (the
// replaceable one under F_Ed,ser = 75 kN as well), and anchors M20 B500B under 10 kN shear and 5 kN
// tension far from every edge.
Bolt_Connection Verified_Joint(int type, bool replaceable = false) {
    NAD_Get_EC3()->variant = type == Fastener_Rivet || type == Fastener_Pin ? 1 : 0;
    if (type == Fastener_Pin) {
        Bolt_Connection P = Test_Pin_Joint(&Factors());
        P.fastener.replaceable = replaceable;
        P.pin_geometry = 2;
        P.e_11 = 80.0;
        P.e_21 = 60.0;
        P.plate_2 = Test_Plate(16.0, 2);
        P.F_v_Ed = 100000.0;
        P.F_v_Ed_ser = replaceable ? 75000.0 : 0.0;
        return P;
    }
    if (type == Fastener_Anchor_Bolt) {
        Bolt_Connection A = Test_Anchor_Joint(3);
        A.e_11 = A.e_21 = 100.0;
        A.F_v_Ed = 10000.0;
        A.F_t_Ed = 5000.0;
        Prepare_Bolt_Check(&A, Test_Check_Context(0, 1, &Factors()));
        return A;
    }
    Bolt_Connection C = Loaded_Bolt([&](Fastener& f) {
        f.type = type;
        if (type == Fastener_Rivet) f.material_index = Fastener_Material_Table_1;
        f.d_0 = 21.0;
        f.f_b_resin = 250.0;
    });
    if (type == Fastener_Injection_Bolt) C.F_t_Ed = 0.0;
    if (type == Fastener_Rivet) {
        C.F_v_Ed = 30000.0;
        C.F_t_Ed = 20000.0;
    }
    return C;
}

// The input protocol and the verification of the record, as the report has them one after the other.
std::string Protocol_And_Verification(Bolt_Connection& C) {
    return Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) {
        Print_Bolt_Input(&C, s, 0);
        Verify_Bolt_Connection(&C, s, 0);
    }));
}

}  // namespace

// Block tearing (V_eff,Ed 500 kN on A_nt = A_nv = 100 mm²) and the angle connected by one leg (N_Ed
// 500 kN on A_net,L = 100 mm², two bolts) are verified for bolts and anchor bolts, which fail under
// them with the switch on and stand open with it off. Rivets, injection bolts and pins have neither
// check: the force stands open with its value and why, switch on or off, never verified.
TEST_F(Bolt_Verification, BlockTearingAndTheAngleTakeTheirForceOrLeaveItOpenOnEveryKind) {
    struct Group_Force {
        const char* name;      // as the verdict names the check
        const char* heading;   // as the protocol heads it
        const char* value;     // the force's line in the protocol
        int Bolt_Connection::*check;
        double Bolt_Connection::*force;
    };
    const Group_Force forces[] = {
        {"Blockversagen", Block_Tearing_Check_Name, "V╬\\eff,Ed╬r = 500.0 kN"_cp, &Bolt_Connection::block_tearing_check,
         &Bolt_Connection::V_eff_Ed},
        {"Winkel unter Zugbeanspruchung", "Einseitig angeschlossene Winkel unter Zugbelastung", "N╬\\Ed╬r = 500.0 kN"_cp,
         &Bolt_Connection::angle_check, &Bolt_Connection::N_Ed},
    };
    const struct {
        int type;
        bool replaceable, checked;
        const char* plural;
    } kinds[] = {
        {Fastener_Bolt, false, true, ""},
        {Fastener_Anchor_Bolt, false, true, ""},
        {Fastener_Rivet, false, false, "Niete"},
        {Fastener_Injection_Bolt, false, false, "Injektionsschrauben"},
        {Fastener_Pin, false, false, "Bolzen"},
        {Fastener_Pin, true, false, "Bolzen"},
    };
    for (const auto& k : kinds) {
        Bolt_Connection base = Verified_Joint(k.type, k.replaceable);
        {
            SCOPED_TRACE("kind " + std::to_string(k.type) + " without the group forces");
            Bolt_Connection C = base;
            C.block_tearing_check = C.angle_check = 1;
            const std::string text = Protocol_And_Verification(C);
            EXPECT_EQ(Bolt_Open_Text(C), "") << text;
            EXPECT_GT(C.U_max, 0.0) << text;
            EXPECT_LE(C.U_max, 1.0) << text;
        }
        for (const Group_Force& f : forces)
            for (const int on : {1, 0}) {
                SCOPED_TRACE("kind " + std::to_string(k.type) + (k.replaceable ? " replaceable" : "") + ", " + f.name +
                             (on ? " switched on" : " switched off"));
                Bolt_Connection C = base;
                C.*f.check = on;
                C.*f.force = 500000.0;
                C.A_nt = C.A_nv = 100.0;
                C.n = 2;
                C.A_net_L = 100.0;
                const std::string text = Protocol_And_Verification(C);
                if (k.checked && on) {
                    // The check's line takes the force; the bolt fails under it (U = 16.1 and 36.0), the
                    // anchors' single row of the angle (p_1 = 0) carries it.
                    EXPECT_EQ(Bolt_Open_Text(C), "") << text;
                    EXPECT_TRUE(Has(text, std::string(f.value) + "  >  ") || Has(text, std::string(f.value) + "  <  "))
                        << text;
                    if (k.type == Fastener_Bolt) {
                        EXPECT_GT(C.U_max, 16.0) << text;
                        EXPECT_TRUE(Has(text, "\n" + Not_Verified)) << text;
                    }
                    continue;
                }
                const std::string why = k.checked ? "kein Nachweis" : std::string("kein Nachweis für ") + k.plural;
                EXPECT_EQ(Bolt_Open_Text(C), f.name) << text;
                EXPECT_EQ(C.U_max, -1.0);
                EXPECT_FALSE(Has(text, "Nachweis erbracht")) << text;
                EXPECT_TRUE(Has(text, "\n" + std::string(f.heading) + " (" + To_Cp437(why) + "):\n")) << text;
                EXPECT_TRUE(Has(text, std::string(f.value) + "\n")) << text;
                EXPECT_TRUE(Has(text, "\n" + Open_Verdict(f.name))) << text;
            }
    }
}

// A force in service, or the sum through the critical section, that the record's choices ask no
// check of stands in the protocol with its value and why: in categories A and C (bolts and injection
// bolts) the force in service, which only slip in service of category B takes; the sum outside
// category C; the tension in service outside category B; an anchor's or a rivet's, which know
// category A only; a pin's that is not replaceable, and the sum given a pin. Beside the force that
// the checks take (F_v,Ed beside the force in service and the sum, F_t,Ed beside the tension in
// service) the verdict and U_max are those of the joint without it; alone, the result stands open:
// the force at the ultimate limit state missing, the sum without a check.
TEST_F(Bolt_Verification, AForceTheCategoryAsksNoCheckOfStandsWithItsValueAndOpensTheResultOnlyAlone) {
    struct Case {
        const char* name;
        int type, category;
        double F_v_Ed, F_v_Ed_ser, Sum_F_v_Ed, F_t_Ed, F_t_Ed_ser;
        const char* open;   // "": the verdict of the joint without the force
        const char* line;   // the force's line in the protocol
    };
    const char* const missing = "Bemessungskraft im GZT = 0";
    const char* const sum_alone = "ΣF╬\\v,Ed╬r ohne Nachweis"_rf;
    const Case cases[] = {
        {"bolt A, in service alone", Fastener_Bolt, Shear_Category_A, 0.0, 40000.0, 0.0, 0.0, 0.0, missing,
         "Schraube F╬\\v,Ed,ser╬r = 40.0 kN (kein Nachweis: nur in Kategorie B)\n"_rf},
        {"bolt C, in service alone", Fastener_Bolt, Shear_Category_C, 0.0, 40000.0, 0.0, 0.0, 0.0, missing,
         "Schraube F╬\\v,Ed,ser╬r = 40.0 kN (kein Nachweis: nur in Kategorie B)\n"_rf},
        {"injection bolt A, in service alone", Fastener_Injection_Bolt, Shear_Category_A, 0.0, 40000.0, 0.0, 0.0, 0.0,
         missing, "Injektionsschraube F╬\\v,Ed,ser╬r = 40.0 kN (kein Nachweis: nur in Kategorie B)\n"_rf},
        {"injection bolt C, in service alone", Fastener_Injection_Bolt, Shear_Category_C, 0.0, 40000.0, 0.0, 0.0, 0.0,
         missing, "Injektionsschraube F╬\\v,Ed,ser╬r = 40.0 kN (kein Nachweis: nur in Kategorie B)\n"_rf},
        {"bolt A, in service beside F_v,Ed", Fastener_Bolt, Shear_Category_A, 50000.0, 30000.0, 0.0, 0.0, 0.0, "",
         "Schraube F╬\\v,Ed,ser╬r = 30.0 kN (kein Nachweis: nur in Kategorie B)\n"_rf},
        {"bolt C, in service beside F_v,Ed", Fastener_Bolt, Shear_Category_C, 50000.0, 30000.0, 50000.0, 0.0, 0.0, "",
         "Schraube F╬\\v,Ed,ser╬r = 30.0 kN (kein Nachweis: nur in Kategorie B)\n"_rf},
        {"bolt A, the sum", Fastener_Bolt, Shear_Category_A, 50000.0, 0.0, 200000.0, 0.0, 0.0, "",
         "ΣF╬\\v,Ed╬r = 200.0 kN (kein Nachweis: nur in Kategorie C)\n"_rf},
        {"bolt A, the sum alone", Fastener_Bolt, Shear_Category_A, 0.0, 0.0, 200000.0, 0.0, 0.0, sum_alone,
         "ΣF╬\\v,Ed╬r = 200.0 kN (kein Nachweis: nur in Kategorie C)\n"_rf},
        {"bolt B, the sum", Fastener_Bolt, Shear_Category_B, 50000.0, 40000.0, 200000.0, 0.0, 0.0, "",
         "ΣF╬\\v,Ed╬r = 200.0 kN (kein Nachweis: nur in Kategorie C)\n"_rf},
        {"bolt A, tension in service beside F_t,Ed", Fastener_Bolt, Shear_Category_A, 50000.0, 0.0, 0.0, 40000.0,
         30000.0, "", "Schraube F╬\\t,Ed,ser╬r = 30.0 kN (kein Nachweis: nur in Kategorie B)\n"_rf},
        {"bolt A, tension in service alone", Fastener_Bolt, Shear_Category_A, 50000.0, 0.0, 0.0, 0.0, 30000.0, missing,
         "Schraube F╬\\t,Ed,ser╬r = 30.0 kN (kein Nachweis: nur in Kategorie B)\n"_rf},
        {"rivet, in service", Fastener_Rivet, Shear_Category_A, 30000.0, 40000.0, 0.0, 20000.0, 0.0, "",
         "Niet F╬\\v,Ed,ser╬r = 40.0 kN (kein Nachweis für Niete)\n"_rf},
        {"anchor, in service", Fastener_Anchor_Bolt, Shear_Category_A, 10000.0, 8000.0, 0.0, 5000.0, 0.0, "",
         "Ankerschraube F╬\\v,Ed,ser╬r = 8.0 kN (kein Nachweis für Ankerschrauben)\n"_rf},
        {"anchor, the sum", Fastener_Anchor_Bolt, Shear_Category_A, 10000.0, 0.0, 40000.0, 5000.0, 0.0, "",
         "ΣF╬\\v,Ed╬r = 40.0 kN (kein Nachweis für Ankerschrauben)\n"_rf},
        {"anchor, tension in service", Fastener_Anchor_Bolt, Shear_Category_A, 10000.0, 0.0, 0.0, 5000.0, 4000.0, "",
         "Ankerschraube F╬\\t,Ed,ser╬r = 4.0 kN (kein Nachweis für Ankerschrauben)\n"_rf},
        {"pin not replaceable, in service", Fastener_Pin, Shear_Category_A, 100000.0, 75000.0, 0.0, 0.0, 0.0, "",
         "Bolzen F╬\\Ed,ser╬r = 75.0 kN (kein Nachweis: Bolzen nicht austauschbar)\n"_rf},
        {"pin not replaceable, in service alone", Fastener_Pin, Shear_Category_A, 0.0, 75000.0, 0.0, 0.0, 0.0,
         "F╬\\Ed╬r = 0"_cp, "Bolzen F╬\\Ed,ser╬r = 75.0 kN\n"_rf},
        {"pin, the sum", Fastener_Pin, Shear_Category_A, 100000.0, 0.0, 40000.0, 0.0, 0.0, "",
         "ΣF╬\\v,Ed╬r = 40.0 kN (kein Nachweis für Bolzen)\n"_rf},
        // Its F_t,Ed is 0: the force missing is the tension's, not the pin's F_Ed.
        {"pin, tension in service", Fastener_Pin, Shear_Category_A, 100000.0, 0.0, 0.0, 0.0, 4000.0, missing,
         "Bolzen F╬\\t,Ed,ser╬r = 4.0 kN (kein Nachweis für Bolzen)\n"_rf},
    };
    int verified = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bolt_Connection C = Verified_Joint(c.type);
        C.Shear_Category = c.category;
        if (c.category != Shear_Category_A) Slip_Resistant_10_9(C.fastener);   // as categories B and C ask
        if (c.category == Shear_Category_C) C.A_net = 2000.0;                    // N_net,Rd 470 kN
        C.F_v_Ed = c.F_v_Ed;
        C.F_t_Ed = c.F_t_Ed;
        // Without the forces that the category asks no check of: the forces in service in category
        // B, the sum in category C stay.
        const bool slip_in_service = c.category == Shear_Category_B, net = c.category == Shear_Category_C;
        C.F_v_Ed_ser = slip_in_service ? c.F_v_Ed_ser : 0.0;
        C.Sum_F_v_Ed = net ? c.Sum_F_v_Ed : 0.0;
        C.F_t_Ed_ser = slip_in_service ? c.F_t_Ed_ser : 0.0;
        Bolt_Connection without = C;
        const std::string verdict_without = Protocol_And_Verification(without);
        C.F_v_Ed_ser = c.F_v_Ed_ser;
        C.Sum_F_v_Ed = c.Sum_F_v_Ed;
        C.F_t_Ed_ser = c.F_t_Ed_ser;
        const std::string text = Protocol_And_Verification(C);
        EXPECT_TRUE(Has(text, c.line)) << text;
        if (*c.open) {
            EXPECT_EQ(Bolt_Open_Text(C), c.open) << text;
            EXPECT_TRUE(Has(text, "\n" + Open_Verdict(c.open))) << text;
            EXPECT_FALSE(Has(text, "Nachweis erbracht")) << text;
            continue;
        }
        // The joint without the force verifies (the pin's eye bars with their geometry): so does the
        // joint with it, at the same utilisation.
        EXPECT_TRUE(Has(verdict_without, "Nachweis erbracht")) << verdict_without;
        EXPECT_TRUE(Has(text, "Nachweis erbracht")) << text;
        EXPECT_EQ(Bolt_Open_Text(C), "");
        EXPECT_EQ(C.U_max, without.U_max);
        EXPECT_GT(C.U_max, 0.01);
        ++verified;
    }
    EXPECT_EQ(verified, 11);
}

// Resin bearing in an oversize hole (EN 1993-1-8 3.6.2.2): k_s = 1 - 0.1 m with m the excess over the
// nominal clearance of the size (M20: 2 mm). Enlargement 4 mm: k_s = 0.8, F_b,Rd,resin = 0.8·38400 =
// 30720 N; a given enlargement of 6 mm: k_s = 0.6, 23040 N.
TEST_F(Bolt_Verification, InjectionBoltInOversizeHole) {
    struct Case {
        double enlargement, k_s;
        const char* line;
    };
    const Case cases[] = {
        {4.0, 0.8, " übergroßes Loch  ⇒  Beiwert k╬\\s╬r = 1-0.1╬/.╬r(Δd╬\\groß╬r-Δd) = 1-0.1╬/.╬r(4.0-2.0) = 0.800\n"_rf},
        {6.0, 0.6, " übergroßes Loch  ⇒  Beiwert k╬\\s╬r = 1-0.1╬/.╬r(Δd╬\\groß╬r-Δd) = 1-0.1╬/.╬r(6.0-2.0) = 0.600\n"_rf},
    };
    for (const Case& c : cases) {
        Bolt_Connection C = Loaded_Bolt([&](Fastener& f) {
            f.type = Fastener_Injection_Bolt;
            f.f_b_resin = 150.0;
            f.hole_type = Hole_Oversize;
            f.hole_enlargement = c.enlargement;
        });
        C.options = 0;
        C.e_21 = C.e_22 = 40.0;   // 1.2 d0 with d0 up to 26 mm
        C.p_2 = 70.0;             // 2.4 d0
        const std::string text = Verify(C, 2);
        EXPECT_NEAR(C.results.F_b_Rd_resin, c.k_s * 38400.0, 0.01) << c.enlargement;
        EXPECT_TRUE(Has(text, c.line)) << text;
    }
    // A normal hole keeps k_s = 1.
    Bolt_Connection C = Loaded_Bolt([](Fastener& f) {
        f.type = Fastener_Injection_Bolt;
        f.f_b_resin = 150.0;
    });
    C.options = 0;
    EXPECT_TRUE(Has(Verify(C, 2), " normales Lochspiel  ⇒  Beiwert k╬\\s╬r = 1.0\n"_rf));
    EXPECT_NEAR(C.results.F_b_Rd_resin, 38400.0, 0.01);
}

TEST_F(Bolt_Verification, InputErrorEndsInTheClosingBlock) {
    Bolt_Connection C = Loaded_Bolt();
    C.e_11 = C.e_12 = C.e_21 = C.e_22 = C.p_1 = C.p_2 = 0.0;
    const std::string text = Verify(C, 1, 1);
    EXPECT_EQ(text, Para_Head + " Fehler bei den Schraubenabständen "_cp + Error_Mark + "\n" +
                        " ╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden "_cp + Error_Mark +
                        "\n" + Para_Space + " Maximale Ausnutzung nicht ermittelbar\n"_cp + Para_Space + " " +
                        Not_Verified + Para_End);
    EXPECT_DOUBLE_EQ(C.U_max, -1.0);
    EXPECT_EQ(C.Check_Error_Flags, 1);
}

TEST_F(Bolt_Verification, ComputeOnlyGivesTheSameResults) {
    std::vector<Bolt_Connection> cases;
    cases.push_back(Loaded_Bolt());
    Bolt_Connection slot = Loaded_Bolt([](Fastener& f) { f.hole_type = Hole_Long_Slot_Parallel; });
    cases.push_back(slot);
    Bolt_Connection error = Loaded_Bolt();
    error.e_11 = error.e_12 = error.e_21 = error.e_22 = error.p_1 = error.p_2 = 0.0;
    cases.push_back(error);
    Bolt_Connection over = Loaded_Bolt();
    over.F_t_Ed = 200000.0;
    cases.push_back(over);
    for (const Bolt_Connection& c : cases) {
        for (int detail = 0; detail <= 2; ++detail) {
            Bolt_Connection reported = c, silent = c;
            const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&reported, s, detail); });
            EXPECT_FALSE(text.empty());
            const int result = Verify_Bolt_Connection(&silent, nullptr, detail);
            EXPECT_EQ(result, reported.Check_Error_Flags & 1);
            EXPECT_EQ(silent.Check_Error_Flags, reported.Check_Error_Flags);
            EXPECT_DOUBLE_EQ(silent.U_max, reported.U_max);
            EXPECT_DOUBLE_EQ(silent.results.F_b_Rd_2, reported.results.F_b_Rd_2);
            EXPECT_DOUBLE_EQ(silent.results.U_interaction, reported.results.U_interaction);
        }
    }
}

namespace {

// Headed anchors M20 5.6, ℓ_e 150 mm in concrete of the class (or an own f_ck), single anchor.
Bolt_Connection Loaded_Anchor(int concrete_class = 8, double own_f_ck = 0.0) {
    Bolt_Connection C = Test_Anchor_Joint(
        concrete_class,
        [](Fastener& f) {
            f.material_index = Fastener_Material_Bolt_Class;
            f.class_index = Bolt_Class_5_6;
            f.anchorage = Anchorage_Anchor_Plate;
            f.l_e = 150.0;
        },
        own_f_ck);
    C.options = Bolt_Option_Thread_In_Shear_Plane;
    C.e_11 = C.e_21 = 50.0;
    C.F_v_Ed = 10000.0;
    C.F_t_Ed = 10000.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    return C;
}

}  // namespace

// A grout layer thicker than d/2 (15 mm under an M20) gives the shear a lever arm, and its smaller
// V_Rd,s: the steel interaction β_V² + β_N² is verified with it, as without a lever arm (no clause
// of EN 1992-4 waives it); 10 mm is not thicker than d/2 + 0.001.
TEST_F(Bolt_Verification, GroutUnderHeadedAnchor) {
    double U[2] = {0.0, 0.0};
    for (const int with_lever_arm : {1, 0}) {
        Bolt_Connection C = Loaded_Anchor();
        C.packing = 1;
        C.t_p = with_lever_arm ? 15.0 : 10.0;
        const std::string text = Verify(C, 0);
        const double beta_V = C.F_v_Ed / C.results.F_v_Rd, beta_N = C.F_t_Ed / C.results.N_Rd_s;
        U[with_lever_arm] = C.results.U_interaction;
        EXPECT_NEAR(C.results.U_interaction, beta_V * beta_V + beta_N * beta_N, 1e-9);
        EXPECT_TRUE(Has(text, Format_Text("Kombination von Querlast mit Zug (Stahlbruch, EN 1992-4 Tabelle 7.3): "
                                          "(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (F╬\\t,Ed╬r/N╬\\Rd,s╬r)² = %.3lf  "_cp,
                                          C.results.U_interaction)))
            << text;
        EXPECT_FALSE(Has(text, "nicht erforderlich")) << text;
    }
    EXPECT_GT(U[1], U[0]);
}

// The interactions of every anchor kind (EN 1992-4 7.2.3.1, Table 7.3): the steel takes N_Rd,s,
// never the bond or pull-out that limits F_t,Rd; the concrete takes that bond or pull-out into β_N
// where it lies below the cone. M20, 10 kN shear and 10 kN tension, C25/30:
//   B500B rod, h_ef 200 mm: F_bd = h_ef·u·f_bd = 200·48.96·1.885 = 18.46 kN below N_Rd,c =
//     7.7·√25·200^1.5/1.5 = 72.60 kN; N_Rd,s = 244.8·525/1.4 = 91.80 kN;
//   the same, h_ef 900 mm in 1000 mm: F_bd = 83.07 kN, the cone N_Rd,c = 7.7·5·900^1.5/1.5 = 693.0 kN;
//   headed 5.6, h_ef 150: N_Rd,p = 7.5·2513.3·25/1.5 = 314.16 kN above N_Rd,c = 8.9·5·150^1.5/1.5 =
//     54.50 kN; N_Rd,s = 244.8·500/2.0 = 61.20 kN;
//   the same with a head of 31 mm: N_Rd,p = 7.5·π/4·(31² − 20²)·25/1.5 = 55.08 kN, still above the cone.
TEST_F(Bolt_Verification, InteractionsTakeTheirResistancesByMode) {
    const struct {
        int anchorage;
        double h_ef, d_h, h;
        double N_Rd_s, N_Rd_p;
        const char* beta_N;
    } cases[] = {
        {Anchorage_Threaded_Rod, 200.0, 60.0, 300.0, 91800.0, 18460.4,
         "β╬\\N╬r mit min(N╬\\Rd,c╬r; F╬\\bd╬r) = min(72.60; 18.46) kN = F╬\\bd╬r (Verbund)\n"_rf},
        {Anchorage_Threaded_Rod, 900.0, 60.0, 1000.0, 91800.0, 83071.6,
         "β╬\\N╬r mit min(N╬\\Rd,c╬r; F╬\\bd╬r) = min(693.00; 83.07) kN = F╬\\bd╬r (Verbund)\n"_rf},
        {Anchorage_Anchor_Plate, 150.0, 60.0, 300.0, 61200.0, 314159.3,
         "β╬\\N╬r mit min(N╬\\Rd,c╬r; N╬\\Rd,p╬r) = min(54.50; 314.16) kN = N╬\\Rd,c╬r (kegelförmiger Betonausbruch)\n"_rf},
        {Anchorage_Anchor_Plate, 150.0, 31.0, 300.0, 61200.0, 55076.0,
         "β╬\\N╬r mit min(N╬\\Rd,c╬r; N╬\\Rd,p╬r) = min(54.50; 55.08) kN = N╬\\Rd,c╬r (kegelförmiger Betonausbruch)\n"_rf},
    };
    for (const auto& c : cases) {
        Bolt_Connection C = Test_Anchor_Joint(
            8,
            [&](Fastener& f) {
                if (c.anchorage == Anchorage_Anchor_Plate) {
                    f.material_index = Fastener_Material_Bolt_Class;
                    f.class_index = Bolt_Class_5_6;
                }
                f.anchorage = c.anchorage;
                f.l_e = c.h_ef;
                f.d_h = c.d_h;
            },
            0.0, c.h);
        C.options = Bolt_Option_Thread_In_Shear_Plane;
        C.e_11 = C.e_21 = 50.0;
        C.F_v_Ed = 10000.0;
        C.F_t_Ed = 10000.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        const std::string text = Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 1); }));
        SCOPED_TRACE(text);
        EXPECT_NEAR(C.results.N_Rd_s, c.N_Rd_s, 0.1);
        EXPECT_NEAR(C.results.N_Rd_p, c.N_Rd_p, 0.1);
        const double steel = std::pow(10000.0 / C.results.F_v_Rd, 2) + std::pow(10000.0 / c.N_Rd_s, 2);
        EXPECT_NEAR(C.results.U_interaction, steel, 1e-9);
        EXPECT_TRUE(Has(text, Format_Text("(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (F╬\\t,Ed╬r/N╬\\Rd,s╬r)² = %.3lf  <  1  "_cp, steel)));
        EXPECT_TRUE(Has(text, c.beta_N));
        const double N = std::min(C.results.N_Rd_c, c.N_Rd_p);
        const double beta_V = 10000.0 / C.results.V_Rd_cp, beta_N = 10000.0 / N;
        const char* symbol = N < C.results.N_Rd_c ? "F╬\\bd╬r"_cp : "N╬\\Rd,c╬r"_cp;
        EXPECT_TRUE(Has(text, Format_Text("(F╬\\v,Ed╬r/V╬\\Rd,cp╬r)╬/1.5╬r + (F╬\\t,Ed╬r/%s)╬/1.5╬r = %.3lf"_cp, symbol,
                                          std::pow(beta_V, 1.5) + std::pow(beta_N, 1.5))));
    }
}

// β_V = β_N = 0.5: U_1 = 2·0.5^1.5 = 0.707, U_2 = 1.0/1.2 = 0.833, U = 0.707.
TEST_F(Bolt_Verification, ConcreteInteraction) {
    Bolt_Connection C = Loaded_Anchor();
    Verify(C, 0);
    ASSERT_GT(C.results.V_Rd_cp, 0.0);
    ASSERT_GT(C.results.N_Rd_c, 0.0);
    C.F_v_Ed = 0.5 * C.results.V_Rd_cp;
    C.F_t_Ed = 0.5 * C.results.N_Rd_c;
    const std::string text = Verify(C, 0);
    EXPECT_TRUE(Has(text, "Kombination von Querlast mit Zug (Betonbruch, EN 1992-4 Tabelle 7.3): (F╬\\v,Ed╬r/V╬\\Rd,cp╬r)╬/1.5╬r + "
                          "(F╬\\t,Ed╬r/N╬\\Rd,c╬r)╬/1.5╬r = 0.707  oder  (F╬\\v,Ed╬r/V╬\\Rd,cp╬r + F╬\\t,Ed╬r/N╬\\Rd,c╬r)/1.2"
                          " = 0.833\n  ⇒  Ausnutzung U = 0.707  <  1  "_rf + Ok_Mark))
        << text;
}

// f_ck 80 counts as 60 in the cone: N_Rd,c = 8.9·√60·150^1.5/1.5 = 84432.8 N.
TEST_F(Bolt_Verification, ConcreteAboveC60CountsAsC60) {
    Bolt_Connection C = Loaded_Anchor(8, 80.0);
    Verify(C, 0);
    EXPECT_NEAR(C.results.N_Rd_c, 8.9 * std::sqrt(60.0) * std::pow(150.0, 1.5) / 1.5, 1e-6);
    EXPECT_NEAR(C.results.N_Rd_c, 84432.8, 0.1);
}

// The protocol of a pin ends after its eye bars without loads.
TEST(Print_Bolt_Input, PinEndsAfterTheEyeBarsWithoutLoads) {
    Use_Recommended_Rules();
    Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8);
    C.fastener.type = Fastener_Pin;
    C.delta_t = 2.0;
    C.F_v_Ed = 100000.0;
    for (const int verification : {0, 1}) {
        Prepare_Bolt_Check(&C, Test_Check_Context(0, verification, &Factors()));
        const std::string text = Paragraph_Or_Empty([&](FILE* s) { Print_Bolt_Input(&C, s, 0); });
        EXPECT_TRUE(Has(text, " Biegung:  Lochspiel zwischen den Augenstäben Δt = 2.0 mm\n"_rf)) << text;
        EXPECT_EQ(Has(text, " Bemessungswert der einwirkenden Zugkraft im Blech je Bolzen F╬\\Ed╬r = 100.0 kN\n"_cp),
                  verification == 1)
            << text;
        EXPECT_FALSE(Has(text, "Scherverbindung"));
    }
}

// A pin goes to the pin check; under the revised rules the closing line names the governing load
// situation (counted from 1), under the first edition it does not.
TEST(Bolt_Pin_Dispatch, ClosingLineNamesTheGoverningSituation) {
    const Safety_Factors factors = Test_Safety_Factors();
    for (const int edition : {0, 1}) {
        Use_Recommended_Rules();
        Bolt_Connection direct = Test_Pin_Joint(&factors, edition);
        int governing = -1;
        Verify_Pin_Connection(&direct, &governing, nullptr, 0);

        Bolt_Connection C = Test_Pin_Joint(&factors, edition);
        const std::string text =
            Report_With_Result([&](FILE* s) { return Verify_Bolt_Connection(&C, s, 1); }, direct.Check_Error_Flags & 1);
        EXPECT_DOUBLE_EQ(C.U_max, direct.U_max);
        EXPECT_EQ(C.Check_Error_Flags, direct.Check_Error_Flags);
        ASSERT_GT(C.U_max, 0.001);
        char line[96];
        if (edition == 1 && governing >= 0)
            std::snprintf(line, sizeof line, "Maximale Ausnutzung (Situation %d) U", governing + 1);
        else
            std::snprintf(line, sizeof line, "Maximale Ausnutzung U");
        EXPECT_TRUE(Has(text, line)) << edition << text;
        EXPECT_EQ(Has(text, "(Situation "), edition == 1 && governing >= 0) << text;
    }
}

// A countersunk bolt bears with t - c/2 of the plate on its countersunk side (EN 1993-1-8 Table 3.4,
// note 3); in double shear plate 1 keeps t and plate 2 takes t - max(t_k,s, t_m,s)/2. Without a
// depth the input is refused and nothing is computed. The joint of the hand values, edition 0:
// F_b,Rd = k_1·α_b·f_u·d·t/γM2 = 2.1182·0.60606·360·20·t/1.25 = 7394.380 N per mm of t.
TEST_F(Bolt_Verification, CountersunkBoltBearsOnTheRemainingThickness) {
    struct Case {
        int edition, planes;
        double t_ks, t_ms;
        int error;
        double F_b_1, F_b_2;
    };
    const Case cases[] = {
        {0, 1, 6.0, 0.0, 0, 7394.380 * 7.0, 7394.380 * 10.0},   // t_1 = 10 - 6/2
        {0, 1, 0.0, 4.0, 0, 7394.380 * 10.0, 7394.380 * 8.0},   // t_2 = 10 - 4/2
        {0, 2, 6.0, 4.0, 0, 7394.380 * 10.0, 7394.380 * 7.0},   // t_2 = 10 - max(6, 4)/2
        {0, 1, 0.0, 0.0, 1, 0.0, 0.0},                          // no depth: refused
        {1, 1, 0.0, 4.0, 1, 0.0, 0.0},                          // the revised rules know no nut side
    };
    for (const Case& c : cases) {
        Use_Recommended_Rules();
        Bolt_Connection C = Loaded_Bolt([&](Fastener& f) {
            f.countersunk = 1;
            f.t_ks = c.t_ks;
            f.t_ms = c.t_ms;
        }, c.edition);
        C.shear_planes = c.planes;
        C.Tension_Category = Tension_Category_None;
        C.F_t_Ed = 0.0;
        EXPECT_EQ(Verify_Bolt_Connection(&C, nullptr, 0), c.error) << c.t_ks << " " << c.t_ms;
        EXPECT_NEAR(C.results.F_b_Rd_1, c.F_b_1, 0.01) << c.t_ks << " " << c.t_ms;
        EXPECT_NEAR(C.results.F_b_Rd_2, c.F_b_2, 0.01) << c.t_ks << " " << c.t_ms;
        // Bearing governs: U_max = F_v,Ed / the smaller of F_b,Rd,1 and planes·F_b,Rd,2.
        EXPECT_NEAR(C.U_max, c.error ? -1.0 : 50000.0 / std::min(c.F_b_1, c.F_b_2 * c.planes), 1e-4);
    }
}

namespace {

// A symmetric bolt group between plates of the thicknesses and grades, verified in block tearing
// only, with the areas of plate 1 and the group's force V_eff,Ed (N).
Bolt_Connection Block_Tearing_Joint(double t_1, int grade_1, double t_2, int grade_2, double A_nt, double A_nv,
                                    double A_gv, double V_eff_Ed, int edition = Code_Edition_2010) {
    Bolt_Connection C = Loaded_Bolt({}, edition);
    C.plate_1 = Test_Plate(t_1, grade_1, edition);
    C.plate_2 = Test_Plate(t_2, grade_2, edition);
    C.shear_check = C.bearing_check = 0;
    C.Tension_Category = Tension_Category_None;
    C.F_t_Ed = 0.0;
    C.block_tearing_check = 1;
    C.options |= Bolt_Option_Symmetric_Group;
    C.A_nt = A_nt;
    C.A_nv = A_nv;
    C.A_gv = A_gv;
    C.V_eff_Ed = V_eff_Ed;
    return C;
}

}  // namespace

// Block tearing of each plate with its own areas (EN 1993-1-8 3.10.2): the areas entered are plate
// 1's, plate 2 has A·t_2/t_1. Single lap, t_1 12, t_2 8 mm, both S235, edition 1, A_nt 480, A_nv 1080,
// A_gv 1440 mm², symmetric group, V_eff,Ed 240 kN:
//   plate 1: (480·360 + min(1440·235, 1080·360)/√3)/1.25 = 294540.3 N, U = 0.815;
//   plate 2: 8/12 of that, 196360.2 N, U = 1.222: not verified.
TEST_F(Bolt_Verification, BlockTearingOfEachPlateWithItsOwnAreas) {
    Use_Recommended_Rules();
    Bolt_Connection C = Block_Tearing_Joint(12.0, 0, 8.0, 0, 480.0, 1080.0, 1440.0, 240000.0, Code_Edition_2025);
    const std::string formula =
        "Zug-Schubwiderstand V╬\\eff,Rd╬r = (A╬\\nt╬r╬/.╬rf╬\\u╬r + min(A╬\\gv╬r╬/.╬rf╬\\y╬r, A╬\\nv╬r╬/.╬rf╬\\u╬r)/3╬/1/2╬r)"
        " / γ╬\\M2╬r = "_rf;
    const std::string plate_1 = "V╬\\eff,Ed╬r = 240.0 kN  <  V╬\\eff,Rd╬r = 294.54 kN  ⇒  U = 0.815  <  1  "_rf + Ok_Mark + "\n";
    const std::string plate_2 =
        "V╬\\eff,Ed╬r = 240.0 kN  >  V╬\\eff,Rd╬r = 196.36 kN  ⇒  U = 1.222  >  1  "_rf + Not_Ok_Mark + "\n";
    EXPECT_TRUE(Has(Report_Text_Lines(Verify(C, 1)),
                    "╬_Blockversagen von Schraubengruppen╬r\n"
                    "╬SSchubversagen in Kombination mit Zugversagen von Blech 1 und Blech 2\n"
                    "Blech 1 mit t╬\\1╬r = 12.0 mm:  Flächen wie eingegeben\n"_cp +
                        formula + "294.54 kN\n" + plate_1 +
                        "Blech 2 mit t╬\\2╬r = 8.0 mm:  Flächen von Blech 1 mal t╬\\2╬r/t╬\\1╬r = 0.667 (gleiches Lochbild)\n"_cp +
                        formula + "196.36 kN\n" + plate_2));
    EXPECT_NEAR(C.results.V_eff_Rd, 196360.2, 0.1);
    EXPECT_NEAR(C.U_max, 240000.0 / 196360.2, 1e-6);
    EXPECT_NEAR(C.results.U_block_tearing, 1.22224, 1e-5) << "the group's utilisation: its weaker plate's";
    // Level 2 shows plate 2's areas.
    EXPECT_TRUE(Has(Report_Text_Lines(Verify(C, 2)),
                    "A╬\\nt╬r = 320.0 mm²,  A╬\\nv╬r = 720.0 mm²,  A╬\\gv╬r = 960.0 mm²,  f╬\\u╬r = 360.0 N/mm²,"
                    "  f╬\\y╬r = 235.0 N/mm²\n"_cp));
    EXPECT_TRUE(Has(Report_Text_Lines(Verify(C, 0)),
                    "Blockversagen von Schraubengruppen (Blech 1): "_cp + plate_1 +
                        "Blockversagen von Schraubengruppen (Blech 2): "_cp + plate_2));
}

// Each verified plate with its strengths and its share of the force. A_nt 1000, A_nv 2000 mm² of
// plate 1, symmetric group, edition 0: V_eff,Rd = (f_u·A_nt/γM2 + f_y·A_nv/(√3·γM0))·t/t_1:
//   S235 (f_y 235, f_u 360): 288000 + 271354.6 = 559354.6 N
//   S355 (f_y 355, f_u 490): 392000 + 409918.7 = 801918.7 N
// Double shear, t_1 20, t_2 8: plate 2 has 8/20 of the areas, 223741.9 N, against V_eff,Ed/2. An
// anchor group tears out of its steel plate only: its plate 2 is the concrete.
TEST_F(Bolt_Verification, BlockTearingVerifiesEachPlate) {
    struct Case {
        const char* name;
        int grade_1, grade_2, plate_2_unverified, planes;
        double t_1, t_2;
        double V_eff_Rd;      // the group's resistance stored in the record
        double U;             // and its utilisation, the largest of the plates'
        const char* lines;    // the verification lines at level 0
    };
    const Case cases[] = {
        {"equal plates", 0, 0, 0, 1, 10.0, 10.0, 559354.6, 0.536332,
         "Blockversagen von Schraubengruppen (Blech 1 und Blech 2): V╬\\eff,Ed╬r = 300.0 kN  <  V╬\\eff,Rd╬r = 559.35 kN"
         "  ⇒  U = 0.536  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"_rf},
        {"S355 and S235", 2, 0, 0, 1, 10.0, 10.0, 559354.6, 0.536332,
         "Blockversagen von Schraubengruppen (Blech 1): V╬\\eff,Ed╬r = 300.0 kN  <  V╬\\eff,Rd╬r = 801.92 kN"
         "  ⇒  U = 0.374  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "Blockversagen von Schraubengruppen (Blech 2): V╬\\eff,Ed╬r = 300.0 kN  <  V╬\\eff,Rd╬r = 559.35 kN"
         "  ⇒  U = 0.536  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"_rf},
        {"plate 2 unverified", 2, 0, 1, 1, 10.0, 10.0, 801918.7, 0.374103,
         "Blockversagen von Schraubengruppen (Blech 1): V╬\\eff,Ed╬r = 300.0 kN  <  V╬\\eff,Rd╬r = 801.92 kN"
         "  ⇒  U = 0.374  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"_rf},
        {"double shear", 0, 0, 0, 2, 20.0, 8.0, 447483.7, 0.670415,
         "Blockversagen von Schraubengruppen (Blech 1): V╬\\eff,Ed╬r = 300.0 kN  <  V╬\\eff,Rd╬r = 559.35 kN"
         "  ⇒  U = 0.536  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "Blockversagen von Schraubengruppen (Blech 2): V╬\\eff,Ed╬r/2 = 150.0 kN  <  V╬\\eff,Rd╬r = 223.74 kN"
         "  ⇒  U = 0.670  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"_rf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bolt_Connection C = Block_Tearing_Joint(c.t_1, c.grade_1, c.t_2, c.grade_2, 1000.0, 2000.0, 0.0, 300000.0);
        if (c.plate_2_unverified) C.options |= Bolt_Option_Plate_2_Unverified;
        C.shear_planes = c.planes;
        const std::string level_0 = Report_Text_Lines(Verify(C, 0));
        EXPECT_TRUE(Has(level_0, c.lines)) << level_0;
        EXPECT_NEAR(C.results.V_eff_Rd, c.V_eff_Rd, 0.1);
        EXPECT_NEAR(C.results.U_block_tearing, c.U, 1e-6);
    }

    Bolt_Connection A = Test_Anchor_Joint(8);
    A.e_11 = A.e_21 = 50.0;
    A.block_tearing_check = 1;
    A.options |= Bolt_Option_Symmetric_Group;
    A.A_nt = 1000.0;
    A.A_nv = 2000.0;
    A.V_eff_Ed = 300000.0;
    Prepare_Bolt_Check(&A, Test_Check_Context(0, 1, &Factors()));
    const std::string anchor = Report_Text_Lines(Verify(A, 1));
    EXPECT_TRUE(Has(anchor, "╬SSchubversagen in Kombination mit Zugversagen der Stahlplatte\n"
                            "Zug-Schubwiderstand V╬\\eff,Rd╬r = (A╬\\nt╬r╬/.╬rf╬\\u╬r) / γ╬\\M2╬r"
                            " + (A╬\\nv╬r╬/.╬rf╬\\y╬r/3╬/1/2╬r) / γ╬\\M0╬r = 559.35 kN\n"_rf))
        << anchor;
    EXPECT_FALSE(Has(anchor, "Blech 2"));
    EXPECT_NEAR(A.results.V_eff_Rd, 559354.6, 0.1);
    EXPECT_TRUE(Has(Report_Text_Lines(Verify(A, 0)), "Blockversagen von Schraubengruppen (Stahlplatte): "));
}

// Without loads a resistance stands alone: a negative one sets the error bit without an error line
// (γM0 0 leaves block tearing of edition 0 not determinable). The second bearing line of level 0
// names its plate.
TEST_F(Bolt_Verification, WithoutLoadsANegativeResistanceSetsTheErrorBitSilently) {
    Safety_Factors factors = Test_Safety_Factors();
    factors.gamma_M[Gamma_M0] = 0.0;
    Bolt_Connection C = Loaded_Bolt();
    C.spacing_off = 1;   // no distance lines before the resistances
    C.block_tearing_check = 1;
    C.A_nt = 1000.0;
    C.A_nv = 2000.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 0, &factors));
    EXPECT_EQ(Report_Text_Lines(Verify(C, 0, 1)),
              "Abscheren: F╬\\v,Rd╬r = 94.00 kN\n"
              "Lochleibung Blech 1: F╬\\b,Rd╬r = 73.94 kN\n"
              "Lochleibung Blech 2: F╬\\b,Rd╬r = 73.94 kN\n"
              "Zugversagen: F╬\\t,Rd╬r = 141.00 kN\n"
              "Durchstanzen: B╬\\p,Rd╬r = 170.87 kN\n"
              "Blockversagen von Schraubengruppen (Blech 1 und Blech 2): V╬\\eff,Rd╬r nicht ermittelbar\n"_cp);
    EXPECT_EQ(C.Check_Error_Flags, 0x1);
    EXPECT_EQ(C.results.U_block_tearing, -1.0);
    EXPECT_EQ(C.results.V_eff_Rd, -1.0);
    // At level 1 the resistance's own line says it; no "Fehler" line follows.
    const std::string level_1 = Verify(C, 1, 1);
    EXPECT_TRUE(Has(level_1, " V╬\\eff,Rd╬r nicht ermittelbar "_cp + Error_Mark + "\n")) << level_1;
    EXPECT_FALSE(Has(level_1, "Fehler"));
    // With loads the error line stands.
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &factors));
    EXPECT_TRUE(Has(Verify(C, 0, 1), "Blockversagen von Schraubengruppen (Blech 1 und Blech 2): ╬HFehler╬r: V╬\\eff,Rd╬r < 0 "_cp +
                                         Error_Mark + "\n"));
    EXPECT_DOUBLE_EQ(C.U_max, -1.0);
}

// Every line that leaves a verification out for a resistance of 0 names the input behind it, and
// the verdict names the verifications left out. The loaded M20 8.8 joint (categories A and D) with
// one input at 0 each, level 0; the lines of every other verification stand as they were.
TEST_F(Bolt_Verification, ZeroResistanceLinesNameTheirInput) {
    const std::string tail = "  ⇒  Nachweis wird nicht geführt "_rf + Warning_Mark + "\n";
    struct Case {
        const char* name;
        std::function<void(Fastener&)> fastener;
        std::function<void(Bolt_Connection&)> joint;
        std::vector<std::string> lines;
        const char* left_out;
        int bits;
    };
    const Case cases[] = {
        {"own strengths without f_ub",
         [](Fastener& f) {
             f.own_strengths = 1;
             f.f_ub = f.f_yb = 0.0;
         },
         nullptr,
         {"Abscheren: F╬\\v,Rd╬r = 0 (f╬\\ub╬r = 0.0 N/mm²)"_cp, "Lochleibung Blech 1: F╬\\b,Rd╬r = 0 (f╬\\ub╬r = 0.0 N/mm²)"_cp,
          "Lochleibung Blech 2: F╬\\b,Rd╬r = 0 (f╬\\ub╬r = 0.0 N/mm²)"_cp,
          "Zugversagen: F╬\\t,Rd╬r = 0 (f╬\\ub╬r = 0.0 N/mm²)"_cp},
         "Abscheren, Lochleibung Blech 1, Lochleibung Blech 2, Zugversagen",
         Left_Out_Shear | Left_Out_Bearing_1 | Left_Out_Bearing_2 | Left_Out_Tension},
        {"block tearing without areas", nullptr,
         [](Bolt_Connection& C) {
             C.block_tearing_check = 1;
             C.V_eff_Ed = 100000.0;
         },
         {"Blockversagen von Schraubengruppen (Blech 1 und Blech 2): V╬\\eff,Rd╬r = 0 (A╬\\nt╬r = 0.0 mm², A╬\\nv╬r = 0.0 mm²"
          " nicht eingegeben)"_cp},
         "Blockversagen", Left_Out_Block_Tearing},
        {"angle without its net area", nullptr,
         [](Bolt_Connection& C) {
             C.angle_check = 1;
             C.n = 2;
             C.N_Ed = 100000.0;
         },
         {"Einseitig angeschlossene Winkel unter Zugbeanspruchung: N╬\\u,Rd╬r = 0 (A╬\\net,L╬r = 0.0 mm² nicht eingegeben)"_cp},
         "Winkel unter Zugbeanspruchung", Left_Out_Angle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bolt_Connection C = Loaded_Bolt(c.fastener);
        if (c.joint) c.joint(C);
        const std::string text = Report_Text_Lines(Verify(C, 0));
        for (const std::string& line : c.lines) EXPECT_TRUE(Has(text, "\n" + line + tail)) << text;
        EXPECT_EQ(C.results.left_out, c.bits);
        EXPECT_TRUE(Has(text, "\n" + Open_Verdict(c.left_out))) << text;
        EXPECT_EQ(Bolt_Open_Text(C), c.left_out);
    }
    // A bolt in a tapped hole without engagement: the engagement stands for plate 2's thickness, so
    // plate 2's bearing is left out for it; the engagement's own rule fails the connection.
    Bolt_Connection T = Loaded_Bolt([](Fastener& f) {
        f.tapped_hole = 1;
        f.l_e = 0.0;
    });
    const std::string tapped = Report_Text_Lines(Verify(T, 0, 1));
    EXPECT_TRUE(Has(tapped, "\nLochleibung Blech 2: F╬\\b,Rd╬r = 0 (Einschraubtiefe l╬\\e╬r = 0.0 mm)"_cp + tail)) << tapped;
    EXPECT_EQ(T.results.left_out, Left_Out_Bearing_2);
    EXPECT_TRUE(Has(tapped, "\n" + Not_Verified)) << tapped;
    // Injection bolts: a resin without strength; an oversize hole whose shear is verified separately.
    Bolt_Connection R = Loaded_Bolt([](Fastener& f) {
        f.type = Fastener_Injection_Bolt;
        f.f_b_resin = 0.0;
    });
    R.Tension_Category = Tension_Category_None;
    R.F_t_Ed = 0.0;
    const std::string resin = Report_Text_Lines(Verify(R, 0));
    EXPECT_TRUE(Has(resin, "\nLochleibung des Injektionsharzes: F╬\\b,Rd,resin╬r = 0 (f╬\\b,resin╬r = 0.0 N/mm²)"_cp + tail))
        << resin;
    EXPECT_TRUE(Has(resin, "\n" + Open_Verdict("Lochleibung des Injektionsharzes"))) << resin;
    Bolt_Connection O = Loaded_Bolt([](Fastener& f) {   // an M20's oversize hole is 4 mm larger, this one 6 mm
        f.hole_type = Hole_Oversize;
        f.hole_enlargement = 6.0;
    });
    O.Tension_Category = Tension_Category_None;
    O.F_t_Ed = 0.0;
    O.e_21 = O.e_22 = 40.0;   // d_0 = 26 mm: 1.2·d_0 = 31.2 mm, 2.4·d_0 = 62.4 mm
    O.p_2 = 70.0;
    const std::string oversize = Report_Text_Lines(Verify(O, 0));
    EXPECT_FALSE(Has(oversize, "\nAbscheren: F╬\\v,Rd╬r = 0")) << oversize;
    // Without loads there is no verdict to name them.
    Bolt_Connection N = Loaded_Bolt([](Fastener& f) { f.f_b_resin = 0.0; });
    N.context.verification = 0;
    Verify(N, 0);
    EXPECT_EQ(Bolt_Left_Out_Text(N), "");
}

// The verifications that the category asks for (EN 1993-1-8 Table 3.2) but that are switched off,
// a plate 2 marked "ohne Nachweis" and the spacing rules switched off are named by the verdict; the
// checks that no category asks for (block tearing, the angle) are not.
TEST_F(Bolt_Verification, VerificationsLeftOutByTheInputAreNamed) {
    struct Case {
        int shear_category, tension_category;
        std::function<void(Bolt_Connection&)> set;
        const char* left_out;   // "" for the plain verdict
    };
    const Case cases[] = {
        {Shear_Category_A, Tension_Category_D, nullptr, ""},
        {Shear_Category_A, Tension_Category_D, [](Bolt_Connection& C) { C.shear_check = 0; }, "Abscheren"},
        {Shear_Category_A, Tension_Category_D, [](Bolt_Connection& C) { C.bearing_check = 0; },
         "Lochleibung Blech 1, Lochleibung Blech 2"},
        {Shear_Category_A, Tension_Category_D, [](Bolt_Connection& C) { C.punching_check = C.tension_check = 0; },
         "Zugversagen, Durchstanzen"},
        {Shear_Category_B, Tension_Category_None, [](Bolt_Connection& C) { C.slip_check = 0; }, "Gleiten"},
        {Shear_Category_C, Tension_Category_None,
         [](Bolt_Connection& C) {
             C.shear_check = 0;   // category C does not ask for shear
             C.net_section_check = 0;
             C.slip_check = 0;
         },
         "Gleiten, Querschnittsversagen"},
        {Shear_Category_A, Tension_Category_None, [](Bolt_Connection& C) { C.spacing_off = 1; }, "Rand-/Lochabstände"_cp},
        {Shear_Category_A, Tension_Category_None,
         [](Bolt_Connection& C) { C.options |= Bolt_Option_Plate_2_Unverified; }, "Lochleibung Blech 2"},
        {Shear_Category_A, Tension_Category_None, [](Bolt_Connection& C) { C.block_tearing_check = C.angle_check = 0; },
         ""},
    };
    for (const Case& c : cases) {
        Bolt_Connection C = Loaded_Bolt(Slip_Resistant_10_9);
        C.Shear_Category = c.shear_category;
        C.Tension_Category = c.tension_category;
        if (c.tension_category == Tension_Category_None) C.F_t_Ed = 0.0;
        // The forces the category's checks take: the force in service in B, the net section's sum in
        // C (elsewhere no check takes them, and they would stand open).
        C.F_v_Ed_ser = c.shear_category == Shear_Category_B ? 10000.0 : 0.0;
        C.Sum_F_v_Ed = c.shear_category == Shear_Category_C ? 100000.0 : 0.0;
        C.A_net = 1500.0;
        if (c.set) c.set(C);
        const std::string text = Report_Text_Lines(Verify(C, 0));
        SCOPED_TRACE(text);
        // Every check a category asks for carries this bolt's loads: left out, it stands open; the
        // spacing rules carry none.
        const bool open = *c.left_out && std::string(c.left_out) != "Rand-/Lochabstände"_cp;
        EXPECT_EQ(open ? Bolt_Open_Text(C) : Bolt_Left_Out_Text(C), c.left_out);
        EXPECT_TRUE(Has(text, "\n" + (open           ? Open_Verdict(c.left_out)
                                     : *c.left_out ? Verified_Except(c.left_out)
                                                   : Verified)));
    }
}

// An anchor group is verified without concrete edge failure and splitting (EN 1992-4 7.2.2.5,
// 7.2.1.7), which its note leaves to a separate verification: the verdict names both. Anchors M20
// B500B, 10 kN shear and 5 kN tension per anchor, far from every edge.
TEST_F(Bolt_Verification, AnchorVerdictNamesTheConcreteEdgeLeftOut) {
    Bolt_Connection C = Test_Anchor_Joint(3);
    C.e_11 = C.e_21 = 100.0;
    C.F_v_Ed = 10000.0;
    C.F_t_Ed = 5000.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    const std::string text = Report_Text_Lines(Verify(C, 1));
    EXPECT_TRUE(Has(text, "\n" + Verified_Except("Betonkantenbruch, Spalten"))) << text;
    EXPECT_EQ(C.results.left_out, Left_Out_Concrete_Edge);
}

// The angle connected by one leg: the heading's lines spelt as the report prints them, whole.
TEST_F(Bolt_Verification, AngleConnectedByOneLegIsNamedInWholeWords) {
    Bolt_Connection C = Loaded_Bolt();
    C.angle_check = 1;
    C.n = 2;
    C.N_Ed = 50000.0;
    C.A_net_L = 600.0;
    const std::string report = Verify(C, 2);
    EXPECT_NE(report.find(" ╬HEinseitig angeschlossene Winkel unter Zugbeanspruchung"_cp), std::string::npos) << report;
    EXPECT_NE(report.find("\n ╬Sund andere unsymmetrisch angeschlossene Bauteile\n"
                          " Tragfähigkeit eines einseitig mit einer Schraubenreihe angeschlossenen Winkels:\n"
                          " Anschluss mit 2 Schrauben:\n"_cp),
              std::string::npos)
        << report;
}

// The net section of category C (EN 1993-1-8 Table 3.2): N_net,Rd = A_net·f_y/γM0 = 1000·235/1.0
// = 235.00 kN against ΣF_v,Ed 100 kN, U = 0.426, with its heading and f_y at level 2.
TEST_F(Bolt_Verification, NetSectionOfCategoryCAtLevelTwo) {
    Bolt_Connection C = Loaded_Bolt(Slip_Resistant_10_9);
    C.Shear_Category = Shear_Category_C;
    C.Tension_Category = Tension_Category_None;
    C.F_t_Ed = 0.0;
    C.A_net = 1000.0;
    C.Sum_F_v_Ed = 100000.0;
    const std::string level_2 = Report_Text_Lines(Verify(C, 2));
    EXPECT_TRUE(Has(level_2, "\n╬_Querschnittsversagen╬r\n"
                             "Bemessungswert des plastischen Widerstands des Nettoquerschnitts längs der kritischen Risslinie:\n"
                             "plastischer Zugwiderstand N╬\\net,Rd╬r = (A╬\\net╬r╬/.╬rf╬\\y╬r) / γ╬\\M0╬r = 235.00 kN,"
                             "  f╬\\y╬r = 235.0 N/mm²\n"
                             "ΣF╬\\v,Ed╬r = 100.0 kN  <  N╬\\net,Rd╬r = 235.00 kN  ⇒  U = 0.426  <  1  "_rf +
                                 Ok_Mark + "\n"))
        << level_2;
    EXPECT_DOUBLE_EQ(C.results.N_net_Rd, 235000.0);
}

// A partial factor below 0.001 leaves the resistance that it divides not determinable in a loaded
// verification: at level 1 the resistance's own line under its heading, then the error line; at
// level 0 the error line after the label; U_max -1 and the negative verdict. γM0 of the net section
// of category C, γM4 of the injection resin's bearing.
TEST_F(Bolt_Verification, APartialFactorBelowItsLimitLeavesTheResistanceNotDeterminable) {
    const struct {
        const char* name;
        int factor;
        std::function<void(Fastener&)> fastener;
        std::function<void(Bolt_Connection&)> joint;
        std::string heading, symbol;
        double Bolt_Results::*result;
    } cases[] = {
        {"net section", Gamma_M0, Slip_Resistant_10_9,
         [](Bolt_Connection& C) {
             C.Shear_Category = Shear_Category_C;
             C.A_net = 1000.0;
             C.Sum_F_v_Ed = 100000.0;
         },
         "Querschnittsversagen", "N╬\\net,Rd╬r"_cp, &Bolt_Results::N_net_Rd},
        {"injection resin", Gamma_M4, [](Fastener& f) { f.type = Fastener_Injection_Bolt; }, nullptr,
         "Lochleibung des Injektionsharzes", "F╬\\b,Rd,resin╬r"_cp, &Bolt_Results::F_b_Rd_resin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bolt_Connection C = Loaded_Bolt(c.fastener);
        C.Tension_Category = Tension_Category_None;
        C.F_t_Ed = 0.0;
        if (c.joint) c.joint(C);
        Safety_Factors factors = Factors();
        factors.gamma_M[c.factor] = 0.0005;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &factors));
        const std::string error = "╬HFehler╬r: "_cp + c.symbol + " < 0 " + Error_Mark + "\n";
        const std::string level_1 = Report_Text_Lines(Verify(C, 1, 1));
        EXPECT_TRUE(Has(level_1, "\n╬_"_cp + c.heading + "╬r\n"_cp + c.symbol + " nicht ermittelbar " + Error_Mark + "\n" + error))
            << level_1;
        EXPECT_TRUE(Has(level_1, "\n" + Not_Verified)) << level_1;
        const std::string level_0 = Report_Text_Lines(Verify(C, 0, 1));
        EXPECT_TRUE(Has(level_0, "\n" + c.heading + ": " + error)) << level_0;
        EXPECT_EQ(C.results.*c.result, -1.0);
        EXPECT_EQ(C.U_max, -1.0);
    }
}
