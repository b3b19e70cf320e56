#include <gtest/gtest.h>

#include <string>

#include "checks/bolt_resistances.h"
#include "checks/bolt_test_support.h"
#include "checks/check_context_support.h"
#include "frame/code_edition.h"

// Hand values of an M20 10.9 (A_s 244.8 mm²): F_p,C = 0.7·1000·244.8 = 171360 N. Class A (μ 0.5),
// normal holes, one friction surface: F_s,Rd = 0.5·171360/1.25 = 68544 N (γM3 1.25),
// F_s,Rd,ser = 0.5·171360/1.1 = 77890.9 N (γM3,ser 1.1).
namespace {


struct Slip : ::testing::Test {
    Safety_Factors factors = Test_Safety_Factors();

    Bolt_Connection Joint(int hole_type = Hole_Normal, int edition = Code_Edition_2010) {
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_10_9, [&](Fastener& f) {
            f.large_width = f.slip_resistant = 1;
            f.hole_type = hole_type;
        }, edition);
        C.Shear_Category = Shear_Category_C;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &factors, edition));
        return C;
    }
    std::string ULS(Bolt_Connection& C, int level, int expected_result = 0) {
        return Report_With_Result([&](FILE* s) { return Compute_Slip_Resistance_ULS(&C, s, level); }, expected_result);
    }
    std::string SLS(Bolt_Connection& C, int level, int expected_result = 0) {
        return Report_With_Result([&](FILE* s) { return Compute_Slip_Resistance_SLS(&C, s, level); }, expected_result);
    }
};

const std::string Preload_Line = " Vorspannkraft F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.4 kN"_cp;

}  // namespace

TEST(Slip_Class_Table, ClassesAndHoleFactors) {
    EXPECT_EQ(Get_Slip_Class_Count(Code_Edition_2010), 4);
    EXPECT_EQ(Get_Slip_Class_Count(Code_Edition_2025), 5);
    const char* names[] = {"A", "B", "C", "D", "C"};
    const double mu[] = {0.5, 0.4, 0.3, 0.2, 0.35};
    for (int k = 0; k < 5; ++k) {
        EXPECT_STREQ(Get_Slip_Class_Name(k), names[k]);
        EXPECT_EQ(Get_Slip_Class_Friction(k), mu[k]);
    }
    EXPECT_STREQ(Get_Slip_Class_Name(5), "");
    EXPECT_EQ(Get_Slip_Class_Friction(-1), 0.0);
    const double k_s[] = {1.0, 0.85, 0.85, 0.76, 0.7, 0.63};
    for (int hole = 0; hole < 6; ++hole) EXPECT_EQ(Get_Slip_Hole_Factor(hole), k_s[hole]);
    EXPECT_EQ(Get_Slip_Hole_Factor(6), 0.0);
}

TEST_F(Slip, ClassAOneSurface) {
    Use_Recommended_Rules();
    Bolt_Connection C = Joint();
    EXPECT_EQ(ULS(C, 2), Para_Lines(" Bemessungswert des Gleitwiderstands:\n"
                               " normales Lochspiel  ⇒  Beiwert k╬\\s╬r = 1.00\n"
                               " Anzahl Reibflächen n = 1\n"_rf +
                               Preload_Line +
                               ",  f╬\\ub╬r = 1000.0 N/mm²,  A╬\\s╬r = 244.8 mm²\n"
                               " Gleitwiderstand im GZT:  F╬\\s,Rd╬r = (k╬\\s╬r╬/.╬rn╬/.╬rμ╬/.╬rF╬\\p,C╬r) / γ╬\\M3╬r = 68.54 kN\n"_rf));
    EXPECT_NEAR(C.results.F_s_Rd, 68544.0, 1e-6);
    EXPECT_NEAR(C.results.F_p_C, 171360.0, 1e-6);
    EXPECT_EQ(SLS(C, 1), Para_Lines(Preload_Line + "\n"
                               " Gleitwiderstand im GZG F╬\\s,Rd,ser╬r = (k╬\\s╬r╬/.╬rn╬/.╬rμ╬/.╬rF╬\\p,C╬r) / γ╬\\M3,ser╬r"
                               " = 77.89 kN,  k╬\\s╬r = 1.00,  n = 1\n"_rf));
    EXPECT_NEAR(C.results.F_s_Rd_ser, 0.5 * 171360.0 / 1.1, 1e-6);
    EXPECT_EQ(ULS(C, 0), "");
    // Two friction surfaces double it; the class of the fifth row has μ 0.35.
    C.shear_planes = 2;
    C.slip_class = 4;
    Compute_Slip_Resistance_ULS(&C, nullptr, 0);
    EXPECT_NEAR(C.results.F_s_Rd, 2 * 0.35 * 171360.0 / 1.25, 1e-6);
}

// k_s of EN 1993-1-8 Table 3.6: long slot in force direction 0.63, short slot 0.76.
TEST_F(Slip, SlottedHoles) {
    Use_Recommended_Rules();
    Bolt_Connection L = Joint(Hole_Long_Slot_Parallel, Code_Edition_2025);
    ASSERT_EQ(L.fastener.hole_type, Hole_Long_Slot_Parallel);
    Compute_Slip_Resistance_ULS(&L, nullptr, 0);
    EXPECT_NEAR(L.results.F_s_Rd, 68544.0 * 0.63, 1e-6);
    EXPECT_NE(SLS(L, 2).find(" Bemessungswert des Gleitwiderstands im GZG:\n"
                             " großes Langloch, Längsachse parallel zur Kraftrichtung  ⇒  Beiwert k╬\\s╬r = 0.63\n"_rf),
              std::string::npos);
    Bolt_Connection S = Joint(Hole_Short_Slot_Parallel, Code_Edition_2025);
    Compute_Slip_Resistance_ULS(&S, nullptr, 0);
    EXPECT_NEAR(S.results.F_s_Rd, 68544.0 * 0.76, 1e-6);
}

// The hole line of the slip resistance at the ultimate limit state names the slot's long axis with
// the signs ∥ and ⊥ of the force direction (k_s of EN 1993-1-8 Table 3.6).
TEST_F(Slip, SlotLinesNameTheDirectionWithItsSign) {
    Use_Recommended_Rules();
    const struct {
        int hole;
        const char* line;
    } cases[] = {
        {Hole_Short_Slot_Transverse, " kurzes Langloch ⊥ zur Kraftrichtung  ⇒  Beiwert k╬\\s╬r = 0.85\n"_rf},
        {Hole_Short_Slot_Parallel, " kurzes Langloch ∥ zur Kraftrichtung  ⇒  Beiwert k╬\\s╬r = 0.76\n"_rf},
        {Hole_Long_Slot_Transverse, " großes Langloch ⊥ zur Kraftrichtung  ⇒  Beiwert k╬\\s╬r = 0.70\n"_rf},
        {Hole_Long_Slot_Parallel, " großes Langloch ∥ zur Kraftrichtung  ⇒  Beiwert k╬\\s╬r = 0.63\n"_rf},
    };
    for (const auto& c : cases) {
        Bolt_Connection C = Joint(c.hole, Code_Edition_2025);
        const std::string text = ULS(C, 2);
        // The second line of the block, after the heading.
        const std::size_t from = text.find('\n', text.find(" Bemessungswert des Gleitwiderstands:")) + 1;
        EXPECT_EQ(text.substr(from, text.find('\n', from) + 1 - from), c.line) << text;
    }
}

// A given preload of 150 kN (below the computed 171.4 kN) is used at the ultimate limit state
// (0.5·150000/1.25 = 60000 N) and at the serviceability limit state (0.5·150000/1.1 = 68181.8 N);
// one above the computed value + 0.1 N is ignored.
TEST_F(Slip, GivenPreload) {
    Use_Recommended_Rules();
    Bolt_Connection C = Joint();
    C.fastener.F_pC_given = 150000.0;
    EXPECT_EQ(ULS(C, 1), Para_Lines(" Vorspannkraft F╬\\p,C╬r = 150.0 kN\n"
                               " Gleitwiderstand im GZT F╬\\s,Rd╬r = (k╬\\s╬r╬/.╬rn╬/.╬rμ╬/.╬rF╬\\p,C╬r) / γ╬\\M3╬r = 60.00 kN,"
                               "  k╬\\s╬r = 1.00,  n = 1\n"_rf));
    EXPECT_NEAR(C.results.F_s_Rd, 60000.0, 1e-6);
    EXPECT_NEAR(C.results.F_p_C, 150000.0, 1e-6);
    Compute_Slip_Resistance_SLS(&C, nullptr, 0);
    EXPECT_NEAR(C.results.F_s_Rd_ser, 0.5 * 150000.0 / 1.1, 1e-6);
    EXPECT_NEAR(C.results.F_p_C, 150000.0, 1e-6);
    C.fastener.F_pC_given = 171360.2;
    Compute_Slip_Resistance_ULS(&C, nullptr, 0);
    EXPECT_NEAR(C.results.F_s_Rd, 68544.0, 1e-6);
}

// Shear with tension (EN 1993-1-8 3.9.2): F_s,Rd = k_s n μ (F_p,C - 0.8 F_t,Ed)/γM3 whenever the
// bolt carries tension, whatever its tension category ("none" as well) and for a preloaded injection
// bolt too: F_t,Ed = 50 kN gives 0.5·(171360 - 40000)/1.25 = 52544 N. Without tension the plain
// formula.
TEST_F(Slip, CombinedWithTension) {
    Use_Recommended_Rules();
    Bolt_Connection C = Joint();
    C.Tension_Category = Tension_Category_E;
    C.F_t_Ed = 50000.0;
    C.F_t_Ed_ser = 40000.0;
    EXPECT_EQ(ULS(C, 1), Para_Lines(Preload_Line + ",  Zugkraft F╬\\t,Ed╬r = 50.0 kN\n"
                                              " Gleitwiderstand im GZT (kombinierte Scher- und Zugbeanspr.)\n"
                                              "   F╬\\s,Rd╬r = (k╬\\s╬r╬/.╬rn╬/.╬rμ╬/.╬r(F╬\\p,C╬r-0.8╬/.╬rF╬\\t,Ed╬r)) / γ╬\\M3╬r"
                                              " = 52.54 kN,  k╬\\s╬r = 1.00,  n = 1\n"_rf));
    EXPECT_NEAR(C.results.F_s_Rd, 52544.0, 1e-6);
    // The serviceability state names its own tension, F_t,Ed,ser.
    EXPECT_NE(SLS(C, 2).find(",  Zugkraft F╬\\t,Ed,ser╬r = 40.0 kN\n"
                             " Gleitwiderstand im GZG (kombinierte Scher- und Zugbeanspr.): \n"
                             "   F╬\\s,Rd,ser╬r = (k╬\\s╬r╬/.╬rn╬/.╬rμ╬/.╬r(F╬\\p,C╬r-0.8╬/.╬rF╬\\t,Ed,ser╬r)) / γ╬\\M3,ser╬r"
                             " = 63.35 kN\n"_rf),
              std::string::npos);
    C.Tension_Category = Tension_Category_None;
    Compute_Slip_Resistance_ULS(&C, nullptr, 0);
    EXPECT_NEAR(C.results.F_s_Rd, 52544.0, 1e-6);
    Compute_Slip_Resistance_SLS(&C, nullptr, 0);
    EXPECT_NEAR(C.results.F_s_Rd_ser, 0.5 * (171360.0 - 32000.0) / 1.1, 1e-6);
    C.fastener.type = Fastener_Injection_Bolt;
    Compute_Slip_Resistance_ULS(&C, nullptr, 0);
    EXPECT_NEAR(C.results.F_s_Rd, 52544.0, 1e-6);
    C.fastener.type = Fastener_Bolt;
    C.Tension_Category = Tension_Category_D;
    C.F_t_Ed = 0.0;
    Compute_Slip_Resistance_ULS(&C, nullptr, 0);
    EXPECT_NEAR(C.results.F_s_Rd, 68544.0, 1e-6);
    // A tension above 1.25 F_p,C makes the resistance negative.
    C.F_t_Ed = 1.3 * 171360.0;
    EXPECT_EQ(Compute_Slip_Resistance_ULS(&C, nullptr, 0), 1);
}

// Rivets: nothing; a bolt that is not slip-resistant: the red line and the result 1; a γM3 of 0:
// not determinable.
TEST_F(Slip, RivetsUnpreloadedBoltsAndMissingFactors) {
    Use_Recommended_Rules();
    Bolt_Connection C = Joint();
    C.fastener.type = Fastener_Rivet;
    C.results.F_s_Rd = 3.0;
    EXPECT_EQ(ULS(C, 2), "");
    EXPECT_EQ(C.results.F_s_Rd, 3.0);

    Bolt_Connection N = Joint();
    N.fastener.slip_resistant = 0;
    EXPECT_EQ(SLS(N, 0, 1), Para_Lines(" ╬{C 1 230 0 0}Schraube nicht gleitfest (kontrolliert voll) vorgespannt╬{C 768} "_cp +
                                  Error_Mark + "\n"));
    EXPECT_EQ(N.results.F_s_Rd_ser, 0.0);

    factors.gamma_M[Gamma_M3] = 0.0;
    Bolt_Connection Z = Joint();
    EXPECT_EQ(ULS(Z, 1, 1), Para_Lines(Preload_Line + "\n F╬\\s,Rd╬r nicht ermittelbar "_cp + Error_Mark + "\n"));
    EXPECT_EQ(Z.results.F_s_Rd, -1.0);
}
