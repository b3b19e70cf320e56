// Report lines of the weld checks that depend on the detail level or on a report being written at
// all: the formula lines that detail 0 leaves out, the lines only full detail adds, and the verdict
// of a check run without a report, which must be the verdict of the same check with one.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "checks/weld_input_check.h"
#include "checks/weld_resistance.h"
#include "checks/weld_test_support.h"
#include "checks/weld_verification.h"
#include "report/report_capture.h"

namespace {

struct Weld_Run {
    std::string report;
    int result = -1;
};

Weld_Run Report_Of(const std::function<void(Weld_Fixture&)>& set, int detail) {
    Weld_Fixture F;
    set(F);
    Weld_Run r;
    r.report = Paragraph_Of([&](FILE* f) { r.result = Verify_Weld_Connection(F.c, f, detail, ""); });
    return r;
}

// The fixture's fillet weld under the simplified method with its resultant given per length.
void Resultant_Given(Weld_Fixture& F) {
    F.c.flags &= ~Weld_Flag_Directional;
    F.c.force_mode = Weld_Line_Forces;
    F.c.F_w_Ed = 100000.0;
}

// A full-penetration butt weld under N = 100 kN over 100 mm of a 10 mm plate: σ⊥ = 100 N/mm².
void Full_Butt(Weld_Fixture& F) {
    F.c.weld.type = Weld_Butt;
    F.c.weld.full_penetration = 1;
    F.c.N_Ed = 100000.0;
}

void Plug(Weld_Fixture& F) {
    F.c.weld.type = Weld_Plug;
    F.c.weld.d = F.c.weld.l = 30.0;
    F.c.weld.a = 10.0;
    F.c.V_par_Ed = 10000.0;
}

}   // namespace

// Each formula line of the verification stands from detail level 1 on; detail 0 keeps only the
// verification itself, with the same utilisation. A resultant per length given without a weld
// length is not repeated as a formula either.
TEST(Weld_Print_Roads, FormulaLinesStandFromDetailOne) {
    struct Case {
        const char* what;
        std::function<void(Weld_Fixture&)> set;
        std::string line;
    };
    const Case cases[] = {
        {"resultant given", Resultant_Given, "F╬\\w,Ed╬r = 100.00 kN/m\n"_cp},
        {"full butt, directional: equivalent stress", Full_Butt,
         "╬r²))╬/1/2╬r = 100.0 N/mm²"_rf},
        {"full butt, directional: resistance", Full_Butt,
         "Tragfähigkeit einer durchgeschweißten Stumpfnaht:  F╬\\w,Rd╬r = f╬\\sw,d╬r"_cp},
        {"full butt, directional: load", Full_Butt, "Belastung F╬\\w,Ed╬r = σ"_rf},
        {"plug: area", Plug, "wirksame Schweißnahtfläche:  A╬\\w╬r = π"_rf},
        {"plug: resistance per length", Plug, "Tragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r"_rf},
    };
    for (const Case& k : cases) {
        const Weld_Run one = Report_Of(k.set, 1);
        const Weld_Run zero = Report_Of(k.set, 0);
        EXPECT_TRUE(Holds(one.report, k.line)) << k.what;
        EXPECT_FALSE(Holds(zero.report, k.line)) << k.what << "\n" << zero.report;
        EXPECT_TRUE(Holds(zero.report, "  ⇒  U╬\\"_rf)) << k.what;
        EXPECT_EQ(zero.result, one.result) << k.what;
    }
    // No weld length: the resultant is a force per length already.
    const Weld_Run no_length = Report_Of(
        [](Weld_Fixture& F) {
            Resultant_Given(F);
            F.c.weld.l_w = 0.0;
        },
        1);
    EXPECT_FALSE(Holds(no_length.report, "F╬\\w,Ed╬r = 100.00 kN/m\n"_cp)) << no_length.report;
}

// A check run without a report (the summary's run) reaches the verdict of the same check with a
// report: the refusals, the resistance not determinable or 0 and the weld through the whole plate
// are decided by the check, not by its lines.
TEST(Weld_Print_Roads, VerdictWithoutAReportIsTheVerdictWithOne) {
    struct Case {
        const char* what;
        std::function<void(Weld_Fixture&)> set;
        int result;
        double U_max;
    };
    const Case cases[] = {
        // F_w,Ed = -100 kN/m: its magnitude against F_w,Rd = a·f_u/(√3·β_w·γ_M2) = 4·360/(√3·0.8·1.25)
        // = 831.38 kN/m.
        {"negative resultant",
         [](Weld_Fixture& F) {
             Resultant_Given(F);
             F.c.F_w_Ed = -100000.0;
         },
         0, 100.0 / (4.0 * 360.0 / (std::sqrt(3.0) * 0.8 * 1.25))},
        // γM2 below its limit: F_w,Rd < 0 under a load.
        {"plug, resistance not determinable",
         [](Weld_Fixture& F) {
             Plug(F);
             F.factors.gamma_M[Gamma_M2] = 0.0005;
         },
         1, -1.0},
        // No throat and no load: F_w,Rd = 0 is left out, nothing fails.
        {"fillet without throat, without load",
         [](Weld_Fixture& F) {
             Resultant_Given(F);
             F.c.F_w_Ed = 0.0;
             F.c.weld.a = 0.0;
         },
         0, 0.0},
        // A two-sided partial-penetration butt weld with a = t/2 (the root-face rule off) is welded through: a full-penetration
        // weld, σ⊥ = 100 N/mm² against f_sw,d = 235 N/mm².
        {"partial butt welded through",
         [](Weld_Fixture& F) {
             Full_Butt(F);
             F.c.weld.full_penetration = 0;
             F.c.weld.a = 5.0;
             F.c.flags |= Weld_Flag_No_Detailing;
         },
         0, 100.0 / 235.0},
    };
    for (const Case& k : cases) {
        Weld_Fixture quiet;
        k.set(quiet);
        Weld_Fixture loud;
        k.set(loud);
        const int quiet_result = Verify_Weld_Connection(quiet.c, nullptr, 2, "");
        int loud_result = -1;
        const std::string report =
            Paragraph_Of([&](FILE* f) { loud_result = Verify_Weld_Connection(loud.c, f, 2, ""); });
        EXPECT_EQ(quiet_result, k.result) << k.what << "\n" << report;
        EXPECT_EQ(loud_result, k.result) << k.what;
        EXPECT_NEAR(quiet.c.U_max, k.U_max, 1e-9) << k.what << "\n" << report;
        EXPECT_EQ(quiet.c.U_max, loud.c.U_max) << k.what;
        EXPECT_EQ(quiet.c.check_error_flags, loud.c.check_error_flags) << k.what;
        EXPECT_EQ(quiet.c.results.left_out, loud.c.results.left_out) << k.what;
        EXPECT_EQ(quiet.c.results.F_w_Rd, loud.c.results.F_w_Rd) << k.what;
    }
}

// Lines only full detail adds: the heading of a resultant from a given stress, the note of a partial-
// penetration weld through the plate, the strengths of the weaker plate beside a butt weld's design
// strength; and the equivalent stress names the given stresses, a negative one by its magnitude.
TEST(Weld_Print_Roads, LinesOfFullDetail) {
    struct Case {
        const char* what;
        std::function<void(Weld_Fixture&)> set;
        std::string line;
        bool at_2, at_1;
    };
    const Case cases[] = {
        {"stress given",
         [](Weld_Fixture& F) {
             F.c.flags &= ~Weld_Flag_Directional;
             F.c.force_mode = Weld_Stresses;
             F.c.sigma_w_Ed = 100.0;
         },
         "Bemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n"_cp, true, false},
        {"partial butt welded through",
         [](Weld_Fixture& F) {
             Full_Butt(F);
             F.c.weld.full_penetration = 0;
             F.c.weld.a = 5.0;
             F.c.flags |= Weld_Flag_No_Detailing;
         },
         "Die Naht ist durchgeschweißt (a = 5.0 mm)\n"_cp, true, false},
        // σ⊥ = −50 N/mm² given: its magnitude, which the equivalent stress names.
        {"full butt, a negative stress given",
         [](Weld_Fixture& F) {
             Full_Butt(F);
             F.c.N_Ed = 0.0;
             F.c.force_mode = Weld_Stresses;
             F.c.sigma_perp = -50.0;
         },
         "╬r²))╬/1/2╬r = 50.0 N/mm²  mit σ╬\\⊥╬r = 50.0 N/mm²\n"_rf, true, false},
    };
    for (const Case& k : cases) {
        const Weld_Run two = Report_Of(k.set, 2);
        const Weld_Run one = Report_Of(k.set, 1);
        EXPECT_EQ(Holds(two.report, k.line), k.at_2) << k.what << "\n" << two.report;
        EXPECT_EQ(Holds(one.report, k.line), k.at_1) << k.what << "\n" << one.report;
    }
}

// The plug's thickness rule above 16 mm: at least 16 mm up to a 32 mm plate, half the plate above;
// met, it stands only in the verbose report, marked as a note.
TEST(Weld_Print_Roads, PlugThicknessAboveSixteenMillimetres) {
    struct Case {
        double t, a;
        std::string line;
        int result;
    };
    const Case cases[] = {
        {20.0, 16.0, "Dicke der Lochschweißung für t > 16 mm:  a = 16.0 mm ≥ 16.0 mm  "_cp, 0},
        {40.0, 20.0, "Dicke der Lochschweißung für t > 32 mm:  a = 20.0 mm ≥ t/2 = 20.0 mm  "_cp, 0},
        {40.0, 18.0, "Dicke der Lochschweißung für t > 32 mm:  a = 18.0 mm < t/2 = 20.0 mm  "_cp, 1},
    };
    for (const Case& k : cases) {
        Weld_Fixture F(k.t, k.t);
        F.c.weld.type = Weld_Plug;
        F.c.weld.d = F.c.weld.l = k.t + 10.0;
        F.c.weld.a = k.a;
        int result = -1;
        const std::string lines = Paragraph_Of([&](FILE* f) { result = Check_Weld_Input(F.c, f, 0, 1); });
        EXPECT_TRUE(Holds(lines, k.line + (k.result ? Mark_Not_Ok() : Mark_Note_Ok()))) << k.t << " " << k.a;
        EXPECT_EQ(result, k.result) << k.t << " " << k.a;
    }
}

// A partial-penetration butt weld without throat (below 0.1 mm) is not checked against its root
// face: said with a report, the same result without one.
TEST(Weld_Print_Roads, PartialPenetrationWithoutThroatIsNotChecked) {
    int results[2];
    std::string lines;
    for (int with_report : {0, 1}) {
        Weld w;
        Init_Weld(&w);
        w.type = Weld_Butt;
        w.a = 0.05;
        w.l_w = 100.0;
        const auto check = [&](FILE* f) { return Check_Weld_Throat(&w, 10.0, 10.0, Weld_Two_Sided, 0, f, 0, "", 1, Code_Edition_2010); };
        if (with_report)
            lines = Paragraph_Of([&](FILE* f) { results[1] = check(f); });
        else
            results[0] = check(nullptr);
    }
    EXPECT_TRUE(Holds(lines, "Nahtdicke a = 0  ⇒  kein Check\n"_rf));
    EXPECT_EQ(results[0], results[1]);
}

// The weld strengths of a T-stub's web weld (S 235, f_u = 360 N/mm², β_w = 0.8, γM2 = 1.25): the
// fillet weld's f_1w,d = 360/(0.8·1.25) = 360 N/mm² and the butt weld's f_sw,d = 235 N/mm² at every
// detail level; their lines from detail 1 (fillet) or always (butt), the plates' strengths only at
// full detail.
TEST(Weld_Print_Roads, TStubWebWeldStrengthLines) {
    struct Case {
        bool butt;
        int detail;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {false, 0, {}, {"f╬\\1w,d╬r"_cp}},
        {false, 1, {"Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r"_cp, " = 360.0 N/mm²\n"_cp}, {",  f╬\\u╬r"_cp}},
        {false, 2, {" = 360.0 N/mm²,  f╬\\u╬r = 360.0 N/mm²,  "_cp}, {}},
        {true, 1, {"Festigkeit einer durchgeschweißten Stumpfnaht:  "_cp, " = 235.00 N/mm²\n"_cp}, {",  f╬\\y╬r"_cp}},
        {true, 2, {",  f╬\\y╬r = 235.0 N/mm²,  f╬\\u╬r = 360.0 N/mm²\n"_cp}, {}},
    };
    for (const Case& k : cases) {
        Weld_Fixture F;
        double value = 0.0;
        const std::string lines = Paragraph_Of([&](FILE* f) {
            value = k.butt ? Compute_Butt_Weld_Strength(F.c.plate1, F.c.plate2, 0.0, 1.0, 1.25, f, k.detail)
                           : Compute_Fillet_Weld_Strength(F.c.plate1, F.c.plate2, 0.0, 1.25, f, k.detail, Code_Edition_2010);
        });
        EXPECT_NEAR(value, k.butt ? 235.0 : 360.0, 1e-9) << k.butt << " " << k.detail;
        for (const std::string& p : k.present) EXPECT_TRUE(Holds(lines, p)) << k.butt << " " << k.detail;
        for (const std::string& p : k.absent) EXPECT_FALSE(Holds(lines, p)) << k.butt << " " << k.detail << lines;
    }
}

// A negative throat refuses the input with a report or without one, for a fillet and a plug weld.
TEST(Weld_Print_Roads, NegativeThroatRefusedWithOrWithoutReport) {
    for (int type : {Weld_Fillet, Weld_Plug}) {
        int results[2] = {-1, -1};
        std::string lines;
        for (int with_report : {0, 1}) {
            Weld_Fixture F;
            F.c.weld.type = type;
            F.c.weld.d = F.c.weld.l = 30.0;
            F.c.weld.a = -1.0;
            if (with_report)
                lines = Paragraph_Of([&](FILE* f) { results[1] = Check_Weld_Input(F.c, f, 0, 0); });
            else
                results[0] = Check_Weld_Input(F.c, nullptr, 0, 0);
        }
        EXPECT_TRUE(Holds(lines, type == Weld_Plug ? "Dicke der Lochschweißung a = -1.0 mm < 0 "_cp
                                                   : "Nahtdicke a = -1.0 mm < 0 "_cp))
            << type;
        EXPECT_EQ(results[0], 1) << type;
        EXPECT_EQ(results[1], 1) << type;
    }
}

// Plates of an own steel whose β_w (1·10⁷) leaves the weld a resistance below 0.001 N/m with no input
// at 0: f_vw,d = 1/(√3·10⁷·1.25) N/mm², F_w,Rd = 1000·f_vw,d·4 mm = 1.8·10⁻⁴ N/m. The report names
// the factors of the resistance as its cause, and the loaded weld is not verified.
TEST(Weld_Print_Roads, ZeroResistanceFromItsFactors) {
    Weld_Fixture F;
    for (Plate* p : {&F.c.plate1, &F.c.plate2}) {
        p->material.own_values = 1;
        p->material.f_y = p->material.f_u = 1.0;
        p->material.band[0].f_y = p->material.band[0].f_u = 1.0;
        p->material.E = 210000.0;
        p->material.beta_w = 1.0e7;
    }
    Resultant_Given(F);
    int result = -1;
    const std::string report = Paragraph_Of([&](FILE* f) { result = Verify_Weld_Connection(F.c, f, 1, ""); });
    EXPECT_TRUE(Holds(report,
                      "F╬\\w,Rd╬r = 0 (Beiwerte der Tragfähigkeit = 0)  ⇒  Nachweis wird nicht geführt"_rf));
    EXPECT_EQ(F.c.check_error_flags & 1, 1);
    EXPECT_EQ(result, 0) << report;
}
