// Roads of the weld checks that the chapter tests leave: rules refused without message boxes, the
// penetration-depth limits, loads given only in part, forces that cannot be found, the packing-plate
// lines at each detail level and the description's rarer pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "checks/weld_description.h"
#include "checks/weld_forces.h"
#include "checks/weld_input_check.h"
#include "checks/weld_input_protocol.h"
#include "checks/weld_resistance.h"
#include "checks/weld_verification.h"
#include "checks/weld_test_support.h"
#include "platform/host/host_library.h"
#include "report/report_capture.h"

namespace {

// The text holds the piece; on failure both are shown.
std::string Report_Of(Weld_Connection& c, int detail, int messages = 1, int* result = nullptr) {
    return Paragraph_Of([&](FILE* f) {
        c.context.messages = messages;
        const int r = Verify_Weld_Connection(c, f, detail, "");
        if (result) *result = r;
    });
}

std::string Input_Of(Weld_Connection& c) {
    return Paragraph_Of([&](FILE* f) { Print_Weld_Input(c, f, 0); });
}

std::string Description_Of(const Weld& w, int side, int high_strength_plates, int show_strength) {
    return Paragraph_Of([&](FILE* f) { Print_Weld_Description(w, side, 0, high_strength_plates, f, show_strength, 0); });
}

}   // namespace

// Every rule that refuses or marks the input writes its report line whether message boxes are wanted
// or not; the box comes only with messages.
TEST(Weld_Roads, RulesWriteTheirLineWithAndWithoutMessageBoxes) {
    struct Case {
        const char* what;
        std::function<void(Weld_Fixture&)> set;
        std::string line;
        std::string box;
        int result;
    };
    const Case cases[] = {
        {"obtuse fillet", [](Weld_Fixture& F) { F.c.weld.theta = 130.0; },
         "Kehlnaht mit Öffnungswinkel θ = 130.0° > 120°"_rf,
         "Kehlnaht mit Öffnungswinkel 130.0° > 120°: Tragfähigkeit durch Versuche zu bestimmen (EN 1993-1-8:2005 4.3.2.1)"_cp,
         1},
        {"thin plate 1", [](Weld_Fixture& F) { F.c.plate1.t = 3.0; }, "Blechdicke t╬\\1╬r = 3.0 mm < 4.0 mm"_cp,
         "Blechdicke t1 = 3.0 mm < 4.0 mm", 1},
        {"throat below 3 mm", [](Weld_Fixture& F) { F.c.weld.a = 2.5; }, "Nahtdicke a = 2.5 mm < a╬\\min╬r = 3 mm"_cp,
         "Nahtdicke a = 2.5 mm < amin = 3 mm", 0},
        {"NA-DE throat at a 30 mm plate",
         [](Weld_Fixture& F) {
             NAD_Get_EC3()->variant = 1;
             F.c.plate2.t = 30.0;
             F.c.weld.a = 4.0;
             F.c.weld.l_w = 200.0;
             F.Derive_Materials();
         },
         "NA-DE: Blechdicke t╬\\max╬r ≥ 30 mm: Nahtdicke a = 4.0 mm < a╬\\min╬r = 5 mm"_cp,
         "NA-DE: Blechdicke tmax ≥ 30 mm: Nahtdicke a = 4.0 mm < amin = 5.00 mm"_cp, 0},
        // t = 20 mm: the plug is at least 16 mm thick.
        {"plug thinner than 16 mm",
         [](Weld_Fixture& F) {
             F.c.weld.type = Weld_Plug;
             F.c.weld.d = F.c.weld.l = 30.0;
             F.c.weld.a = 12.0;
             F.c.plate1.t = 20.0;
             F.Derive_Materials();
         },
         "Dicke der Lochschweißung für t > 16 mm:  a = 12.0 mm < 16.0 mm"_cp,
         "Dicke der Lochschweißung a = 12.0 mm < erf a = 16.0 mm"_cp, 1},
    };
    for (const Case& k : cases) {
        for (int messages : {0, 1}) {
            Weld_Fixture F;
            k.set(F);
            Clear_Host_Message_History();
            int result = -1;
            const std::string lines = Paragraph_Of([&](FILE* f) { result = Check_Weld_Input(F.c, f, messages, 0); });
            EXPECT_TRUE(Holds(lines, k.line)) << k.what;
            EXPECT_EQ(result, k.result) << k.what;
            EXPECT_EQ(Host_Message_History(),
                      messages ? std::vector<std::string>{k.box} : std::vector<std::string>{})
                << k.what << " messages " << messages;
        }
    }
    // The German annex's 5 mm met at a 30 mm plate: the line says so at full detail, no box.
    Weld_Fixture F(10.0, 30.0);
    NAD_Get_EC3()->variant = 1;
    F.c.weld.a = 6.0;
    Clear_Host_Message_History();
    int result = -1;
    const std::string lines = Paragraph_Of([&](FILE* f) { result = Check_Weld_Input(F.c, f, 1, 1); });
    EXPECT_TRUE(Holds(lines, "NA-DE: Blechdicke t╬\\max╬r ≥ 30 mm: Nahtdicke a = 6.0 mm > a╬\\min╬r = 5 mm"_cp));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Host_Message_History().empty());
    NAD_Get_EC3()->variant = 0;
}

// The penetration depth e is limited to the throat geometry x = a/cos(θ/2) − a·sin(θ/2)/sin θ
// (0.707·a at 90°) and, on both sides, to half the plate outside the root face (t₂ − 3 mm)/2; a
// limit of 0.1 mm or less, or a plate with no more than 0.2 mm outside its root face, limits nothing.
TEST(Weld_Roads, PenetrationDepthLimits) {
    struct Case {
        int edition;
        double a, e, theta, t2;
        int side;
        double expected;
    };
    const Case cases[] = {
        {Code_Edition_2010, 4.0, 3.0, 90.0, 10.0, Weld_Two_Sided, 4.0 * std::sqrt(0.5)},   // 2.83: the throat
        {Code_Edition_2010, 4.0, 2.5, 90.0, 5.0, Weld_Two_Sided, 1.0},                     // (5 − 3)/2
        {Code_Edition_2010, 4.0, 2.5, 90.0, 5.0, Weld_One_Sided_Left, 2.5},                // one side: no root face
        {Code_Edition_2025, 4.0, 2.5, 90.0, 3.1, Weld_Two_Sided, 2.5},                     // 0.1 mm outside Δt
        {Code_Edition_2010, 0.1, 1.0, 90.0, 10.0, Weld_Two_Sided, 1.0},                    // x = 0.07 mm
        // θ = 110°: the first side allows 3.49 mm, the second (at 70°) 4·(1/cos 35° − sin 35°/sin 110°).
        {Code_Edition_2010, 4.0, 3.0, 110.0, 10.0, Weld_Two_Sided,
         4.0 * (1.0 / std::cos(35.0 * std::numbers::pi / 180.0) -
                std::sin(35.0 * std::numbers::pi / 180.0) / std::sin(110.0 * std::numbers::pi / 180.0))},
        // No angle (a file's fillet weld) is a right angle for the limits too: 0.707·a, not the
        // (10 − 3)/2 = 3.5 mm that the angle 0 left.
        {Code_Edition_2010, 4.0, 5.0, 0.0, 10.0, Weld_Two_Sided, 4.0 * std::sqrt(0.5)},
    };
    for (const Case& k : cases) {
        Weld_Fixture F(10.0, k.t2);
        F.c.context.edition = k.edition;
        F.c.weld.a = k.a;
        F.c.weld.e = k.e;
        F.c.weld.theta = k.theta;
        F.c.side = k.side;
        Check_Weld_Input(F.c, nullptr, 0, 0);
        EXPECT_NEAR(F.c.weld.e, k.expected, 1e-9) << k.a << " " << k.e << " " << k.t2;
    }
}

// A fillet weld without an opening angle is a right-angled one: not refused by the angle rule, the
// same utilisation as at 90°.
TEST(Weld_Roads, FilletWeldWithoutAngleIsARightAngle) {
    double U[2];
    for (int k = 0; k < 2; ++k) {
        Weld_Fixture F;
        F.c.weld.theta = k == 0 ? 0.0 : 90.0;
        F.c.N_Ed = 100000.0;
        EXPECT_EQ(Verify_Weld_Connection(F.c, nullptr, 0, ""), 0);
        U[k] = F.c.U_max;
    }
    // Each weld 50 kN over 100 mm = 500 kN/m; σ⊥ = τ⊥ = 500/√2/4 = 88.4 N/mm²; σ1 = 2·88.4 = 176.8 N/mm²;
    // f1w,d = 360/(0.8·1.25) = 360 N/mm²: U = 0.491.
    EXPECT_NEAR(U[0], 2.0 * 500.0 / std::sqrt(2.0) / 4.0 / 360.0, 1e-9);
    EXPECT_DOUBLE_EQ(U[0], U[1]);
}

// The root face of a partial-penetration butt weld comes from a plate thick enough to be welded;
// a thinner one (refused by its own line) does not give it.
TEST(Check_Weld_Throat, PartialPenetrationRootFaceFromThePlatesThickEnough) {
    struct Case {
        double t1, t2, theta;
        std::string line;
    };
    const Case cases[] = {
        {2.0, 10.0, 0.0, "(t-Δt)/2 = 3.5 mm, t = 10.0 mm, Δt = 3.0 mm"_rf},   // in line: t₁ too thin
        {10.0, 2.0, 0.0, "(t-Δt)/2 = 3.5 mm, t = 10.0 mm, Δt = 3.0 mm"_rf},   // in line: t₂ too thin
        {20.0, 2.0, 90.0, "(t-Δt)/2 = 10.0 mm, t = 20.0 mm, Δt = 0.0 mm"_rf},  // t₂ too thin: no root face
    };
    for (const Case& k : cases) {
        Weld w;
        Init_Weld(&w);
        w.type = Weld_Butt;
        w.a = 3.0;
        w.theta = k.theta;
        w.l_w = 100.0;
        int result = -1;
        const std::string lines =
            Paragraph_Of([&](FILE* f) { result = Check_Weld_Throat(&w, k.t1, k.t2, Weld_Two_Sided, 0, f, 0, "", 1, Code_Edition_2010); });
        EXPECT_TRUE(Holds(lines, k.line)) << k.t1 << " " << k.t2;
        EXPECT_TRUE(Holds(lines, "< 4.0 mm"));
        EXPECT_EQ(result, 1);
    }
}

// l_eff = 40 mm ≥ 30 mm but < 6·a = 48 mm: only the second limit stands, and the loaded weld is
// not verified.
TEST(Weld_Roads, EffectiveLengthShorterThanSixThroatsOnly) {
    Weld_Fixture F(20.0, 20.0);
    F.c.weld.a = 8.0;
    F.c.weld.l_w = 40.0;
    F.c.N_Ed = 10000.0;
    const std::string report = Report_Of(F.c, 0);
    EXPECT_TRUE(Holds(report, "wirksame Nahtlänge l╬\\eff╬r = 40.0 mm < 6"_cp));
    EXPECT_TRUE(Holds(report, "a = 48.0 mm  ⇒  statisch nicht wirksam"_rf));
    EXPECT_FALSE(Holds(report, "30 mm"));
    EXPECT_EQ(F.c.check_error_flags & 1, 1);
}

// A slot or plug weld carries shear only: either moment alone is taken by no check and left open;
// the record keeps it as given, and the shear's check is that of the shear alone.
TEST(Weld_Roads, SlotWeldDropsEachMomentAlone) {
    Weld_Fixture S;
    S.c.weld.type = Weld_Slot;
    S.c.weld.d = 40.0;
    S.c.weld.l = 80.0;
    S.c.V_par_Ed = 10000.0;
    Report_Of(S.c, 0);
    ASSERT_GT(S.c.results.sigma_1_w_Ed, 1.0);
    for (int which : {0, 1}) {
        Weld_Fixture F;
        F.c.weld.type = Weld_Slot;
        F.c.weld.d = 40.0;
        F.c.weld.l = 80.0;
        double& moment = which == 0 ? F.c.M_par_Ed : F.c.M_perp_Ed;
        moment = 1000.0;
        F.c.V_par_Ed = 10000.0;
        const std::string report = Report_Of(F.c, 0);
        EXPECT_TRUE(Holds(report, "Schlitznähte können nur Schubkräfte"_cp)) << which;
        EXPECT_DOUBLE_EQ(F.c.results.sigma_1_w_Ed, S.c.results.sigma_1_w_Ed) << "the shear alone";
        EXPECT_EQ(moment, 1000.0);
        EXPECT_TRUE(F.c.results.left_out & Weld_Left_Out_Loads);
        EXPECT_EQ(F.c.U_max, -1.0);
    }
}

// With the detailing rules off the plates' materials are still checked: an own steel without E
// refuses the input, named by its plate.
TEST(Weld_Roads, DetailingOffStillRefusesAPlateMaterial) {
    for (int plate : {1, 2}) {
        Weld_Fixture F;
        F.c.flags |= Weld_Flag_No_Detailing;
        Plate& P = plate == 1 ? F.c.plate1 : F.c.plate2;
        P.material.own_values = 1;
        P.material.f_y = 235.0;
        P.material.f_u = 360.0;
        P.material.E = 0.0;
        int result = -1;
        const std::string report = Report_Of(F.c, 0, 0, &result);
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(Holds(report, "Blech " + std::to_string(plate) + ": E-Modul E = 0.0 N/mm² < 1.0 N/mm²"_cp));
    }
}

// Forces that cannot be found end the weld not determinable, each with its cause: a butt weld
// without length (both methods) and the lever t₂ − a of a two-sided partial-penetration weld through
// the whole plate (possible only with the detailing rules off).
TEST(Weld_Roads, ForcesThatCannotBeFound) {
    struct Case {
        const char* what;
        std::function<void(Weld_Fixture&)> set;
        std::string line;
    };
    const auto butt_without_length = [](Weld_Fixture& F) {
        F.c.weld.type = Weld_Butt;
        F.c.weld.full_penetration = 1;
        F.c.weld.l_w = 0.0;
        F.c.N_Ed = 100000.0;
    };
    const Case cases[] = {
        {"full butt, directional", butt_without_length, "wirksame Nahtlänge = 0  ⇒  Kräfte nicht ermittelbar"_rf},
        {"full butt, simplified",
         [&](Weld_Fixture& F) {
             butt_without_length(F);
             F.c.flags &= ~Weld_Flag_Directional;
         },
         "wirksame Nahtlänge = 0  ⇒  Kräfte nicht ermittelbar"_rf},
        {"partial butt through the plate",
         [](Weld_Fixture& F) {
             F.c.weld.type = Weld_Butt;
             F.c.weld.a = 10.0;
             F.c.flags |= Weld_Flag_No_Detailing;
             F.c.M_par_Ed = 1000.0;
         },
         "Hebelarm t╬\\2╬r-a = 0  ⇒  Kräfte nicht ermittelbar"_rf},
    };
    for (const Case& k : cases) {
        Weld_Fixture F;
        k.set(F);
        int result = -1;
        const std::string report = Report_Of(F.c, 1, 0, &result);
        EXPECT_TRUE(Holds(report, k.line)) << k.what;
        EXPECT_TRUE(Holds(report, "U╬\\max╬r nicht ermittelbar"_cp)) << k.what;
        EXPECT_EQ(result, 1) << k.what;
        EXPECT_EQ(F.c.U_max, -1.0) << k.what;
    }
}

// A load below zero on a one-sided fillet weld (welded on the left), as a file or a typed signed load
// gives it. Where its sign means nothing to the verification (the moment about the axis perpendicular
// to the weld, the shear forces, the forces and stresses on the throat, the resultant of the
// simplified method) the weld is verified with its magnitude, as with the positive load, and a line
// says so. The normal force and the moment about the weld axis keep their signs: with N_Ed = 50 kN and
// M∥,Ed = 0.5 kNm the eccentricity ΔM = N_Ed·t₂/2 − M∥,Ed = 0.25 − 0.5 < 0 presses the root (contact,
// F_N = N_Ed + |ΔM|/t₂ = 75 kN); with −50 kN, F_N = |N_Ed| = 50 kN; with −0.5 kNm the root opens
// (ΔM = 0.75 kNm): each a result of its own.
TEST(Weld_Roads, ALoadBelowZeroIsItsMagnitudeOrItsDirection) {
    struct Case {
        const char* what;
        std::function<void(Weld_Connection&)> set;   // the given loads, positive
        double Weld_Connection::*load;
        std::string taken;   // the line of its magnitude; empty: its sign is read
    };
    const auto sections = [](Weld_Connection& c) {
        c.side = Weld_One_Sided_Left;
        c.force_mode = Weld_Section_Forces;
        c.N_Ed = 50000.0;
        c.M_par_Ed = 500.0;
        c.M_perp_Ed = 1000.0;
        c.V_par_Ed = 20000.0;
        c.V_perp_Ed = 10000.0;
    };
    const auto throat = [](int mode, bool directional) {
        return [=](Weld_Connection& c) {
            c.force_mode = mode;
            if (!directional) c.flags &= ~Weld_Flag_Directional;
            // The form of the mode and method alone: a value in another form would be a load given
            // beside it.
            if (mode == Weld_Line_Forces && directional) c.F_sigma_perp = c.F_tau_perp = c.F_tau_par = 150000.0;
            if (mode == Weld_Line_Forces && !directional) c.F_w_Ed = 150000.0;
            if (mode == Weld_Stresses && directional) c.sigma_perp = c.tau_perp = c.tau_par = 40.0;
            if (mode == Weld_Stresses && !directional) c.sigma_w_Ed = 40.0;
        };
    };
    using W = Weld_Connection;
    const Case cases[] = {
        {"N_Ed", sections, &W::N_Ed, ""},
        {"M∥,Ed", sections, &W::M_par_Ed, ""},
        {"M⊥,Ed", sections, &W::M_perp_Ed, "M╬\\⊥,Ed╬r = -1.00 kNm < 0  ⇒  Moment als Betrag übernommen: M╬\\⊥,Ed╬r = 1.00 kNm"_rf},
        {"V∥,Ed", sections, &W::V_par_Ed, "V╬\\∥,Ed╬r = -20.00 kN < 0  ⇒  Kraft als Betrag übernommen: V╬\\∥,Ed╬r = 20.00 kN"_rf},
        {"V⊥,Ed", sections, &W::V_perp_Ed, "V╬\\⊥,Ed╬r = -10.00 kN < 0  ⇒  Kraft als Betrag übernommen: V╬\\⊥,Ed╬r = 10.00 kN"_rf},
        {"F_Ed(σ⊥)", throat(Weld_Line_Forces, true), &W::F_sigma_perp,
         "F╬\\Ed╬r(σ╬\\⊥╬r) = -150.00 kN/m < 0  ⇒  Kraft als Betrag übernommen: F╬\\Ed╬r(σ╬\\⊥╬r) = 150.00 kN/m"_rf},
        {"F_Ed(τ∥)", throat(Weld_Line_Forces, true), &W::F_tau_par,
         "F╬\\Ed╬r(τ╬\\∥╬r) = -150.00 kN/m < 0  ⇒  Kraft als Betrag übernommen: F╬\\Ed╬r(τ╬\\∥╬r) = 150.00 kN/m"_rf},
        {"τ⊥,Ed", throat(Weld_Stresses, true), &W::tau_perp,
         "τ╬\\⊥,Ed╬r = -40.0 N/mm² < 0  ⇒  Spannung als Betrag übernommen: τ╬\\⊥,Ed╬r = 40.0 N/mm²"_rf},
        {"F_w,Ed", throat(Weld_Line_Forces, false), &W::F_w_Ed,
         "F╬\\w,Ed╬r = -150.00 kN/m < 0  ⇒  Kraft als Betrag übernommen: F╬\\w,Ed╬r = 150.00 kN/m"_rf},
        {"σ_w,Ed", throat(Weld_Stresses, false), &W::sigma_w_Ed,
         "σ╬\\w,Ed╬r = -40.0 N/mm² < 0  ⇒  Spannung als Betrag übernommen: σ╬\\w,Ed╬r = 40.0 N/mm²"_rf},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Weld_Fixture positive, negated;
        k.set(positive.c);
        k.set(negated.c);
        negated.c.*k.load = -(negated.c.*k.load);
        const Weld_Connection given = negated.c;
        Report_Of(positive.c, 1);
        const std::string report = Report_Of(negated.c, 1);
        EXPECT_GT(positive.c.U_max, 0.0);
        if (k.taken.empty()) {
            EXPECT_FALSE(Holds(report, "als Betrag"));
            EXPECT_GT(negated.c.U_max, 0.0);
            EXPECT_GT(std::fabs(negated.c.U_max - positive.c.U_max), 0.01);
        } else {
            EXPECT_TRUE(Holds(report, " " + k.taken + " " + Warning_Mark + "\n"));
            EXPECT_DOUBLE_EQ(negated.c.U_max, positive.c.U_max);
        }
        // The record keeps the load as given once the run has put it back.
        Keep_Given_Weld_Inputs(given, &negated.c);
        EXPECT_EQ(negated.c.*k.load, given.*k.load);
    }
}

// A fillet weld without throat and without load (the simplified method, its load as a resultant or
// as a stress): the force is 0, the resistance 0 is named by the throat and left out, and the weld
// is not failed for it.
TEST(Weld_Roads, ZeroThroatWithoutLoadLeavesTheResistanceOut) {
    for (int mode : {Weld_Line_Forces, Weld_Stresses}) {
        Weld_Fixture F;
        F.c.flags &= ~Weld_Flag_Directional;
        F.c.force_mode = mode;
        F.c.weld.a = 0.0;
        int result = -1;
        const std::string report = Report_Of(F.c, 1, 0, &result);
        EXPECT_TRUE(Holds(report, "F╬\\w,Rd╬r = 0 (Nahtdicke a = 0.0 mm)  ⇒  Nachweis wird nicht geführt"_rf)) << mode;
        EXPECT_EQ(result, 0);
        EXPECT_EQ(F.c.check_error_flags & 1, 0);
        EXPECT_EQ(F.c.results.left_out & Weld_Left_Out_Resistance, Weld_Left_Out_Resistance);
        EXPECT_EQ(F.c.sigma_w_Ed, 0.0);
    }
    // With the detailing rules off as well, both are named as left out.
    Weld_Fixture F;
    F.c.flags = Weld_Flag_Eccentricity | Weld_Flag_No_Detailing;
    F.c.force_mode = Weld_Line_Forces;
    F.c.weld.a = 0.0;
    EXPECT_EQ(Verify_Weld_Connection(F.c, nullptr, 0, ""), 0);
    EXPECT_EQ(Weld_Left_Out_Text(F.c), "Tragfähigkeit der Naht, Konstruktionsregeln der Naht"_cp);
}

// A plug weld under a γM2 below its limit has no resistance (f_vw,d not determinable) and fails;
// without load it is not checked against anything.
TEST(Weld_Roads, PlugWeldResistanceNotDeterminableOrNotNeeded) {
    struct Case {
        double V, gamma_M2;
        const char* piece;
        bool piece_present;
        int result;
    };
    const Case cases[] = {
        {10000.0, 0.0005, "╬HFehler╬r: F╬\\w,Rd╬r < 0"_cp, true, 1},
        {0.0, 1.25, "  ⇒  U╬\\"_rf, false, 0},
    };
    for (const Case& k : cases) {
        Weld_Fixture F;
        F.factors.gamma_M[Gamma_M2] = k.gamma_M2;
        F.c.weld.type = Weld_Plug;
        F.c.weld.d = F.c.weld.l = 30.0;
        F.c.weld.a = 10.0;
        F.c.V_par_Ed = k.V;
        int result = -1;
        const std::string report = Report_Of(F.c, 1, 0, &result);
        EXPECT_EQ(Holds(report, k.piece), k.piece_present) << k.V;
        EXPECT_EQ(result, k.result) << k.V;
    }
}

// The packing-plate check at each detail level: a throat without utilisation, a packing thick
// enough for separate welds, a throat about equal to a_erf, no marks, no throat, and the lines of
// the resistance-only report. θ = 90°: cos(θ/2) = 0.707.
TEST(Weld_Roads, PackingPlateLines) {
    struct Case {
        int detail, verification;
        double a, t_p;
        int no_marks;
        std::vector<std::string> pieces;
        int error;
    };
    const Case cases[] = {
        // a_erf = a = 4.0 mm, a₁ = 4.0/0.707 = 5.7 mm ≤ t_p: separate welds 2 x 4.0 mm.
        {2, 1, 4.0, 10.0, 0,
         {"Schweißnahtdicke a╬\\erf╬r = a = 4.0 mm"_cp, "Futterblechdicke ≥ erforderliche Schenkellänge"_rf,
          "2 x a╬\\erf╬r = 2 x 4.0 mm."_cp},
         0},
        // a_erf raised to 3.0 mm, short of it by 0.002 mm (U = 1.0007): about equal, counted as 1, ok.
        {1, 1, 2.998, 10.0, 0, {"Nahtdicke a = 3.0 mm  ≈  a╬\\erf╬r = 3.0 mm  "_rf + Ok_Mark + "\n"}, 0},
        // Short of it by 0.004 mm (U = 1.0013): fails.
        {1, 1, 2.996, 10.0, 0, {"Nahtdicke a = 3.0 mm  <  a╬\\erf╬r = 3.0 mm  "_cp + Not_Ok_Mark + "\n"}, 1},
        {1, 1, 2.0, 10.0, 1, {"Nahtdicke a = 2.0 mm  <  a╬\\erf╬r = 3.0 mm\n"_cp}, 1},
        {1, 1, 0.0, 10.0, 0, {"Nahtdicke a = 0.0 mm  <  a╬\\erf╬r = 3.0 mm  "_cp + Not_Ok_Mark}, 1},
        // Bridged: a_erf = (5.66 + 2)·0.707 = 5.4 mm.
        {0, 0, 4.0, 2.0, 0, {"a╬\\erf╬r = 5.4 mm\n"_cp}, 0},
    };
    for (const Case& k : cases) {
        Weld_Fixture F;
        F.c.packing = 1;
        F.c.t_p = k.t_p;
        F.c.weld.a = k.a;
        F.c.context.verification = k.verification;
        if (k.no_marks) F.c.flags |= Weld_Flag_No_Marks;
        const std::string report = Report_Of(F.c, k.detail, 0);
        for (const std::string& piece : k.pieces) EXPECT_TRUE(Holds(report, piece)) << k.a << " " << k.detail;
        if (k.no_marks) {
            EXPECT_FALSE(Holds(report, "nicht ok"));
        }
        if (k.verification) {
            EXPECT_EQ(F.c.check_error_flags & 1, k.error) << k.a;
        }
    }
}

// Lines of the force decomposition at detail level 2 that the chapters leave: the eccentricity of a
// weld on the right (ΔM = N·t₂/2 + M∥ = 100·0.005 + 0.2 = 0.70 kNm), the pair of a full-penetration
// butt weld on an inclined plate, the forces per length given only in part, and the resultant of a
// given stress (σ_w·a = 100·4 = 400 kN/m).
TEST(Weld_Roads, ForceLinesAtFullDetail) {
    struct Case {
        const char* what;
        std::function<void(Weld_Fixture&)> set;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {"one-sided right",
         [](Weld_Fixture& F) {
             F.c.side = Weld_One_Sided_Right;
             F.c.N_Ed = 100000.0;
             F.c.M_par_Ed = 200.0;
         },
         {"t╬\\2╬r/2 + M╬\\"_cp, " = 0.70 kNm\n"},
         {}},
        {"full butt on an inclined plate",
         [](Weld_Fixture& F) {
             F.c.weld.type = Weld_Butt;
             F.c.weld.full_penetration = 1;
             F.c.weld.theta = 70.0;
             F.c.N_Ed = 100000.0;
             F.c.V_perp_Ed = 50000.0;
         },
         {"erhöht je nach Richtung"_cp},
         {"auf der anderen"}},
        {"one line force",
         [](Weld_Fixture& F) {
             F.c.force_mode = Weld_Line_Forces;
             F.c.F_sigma_perp = 100000.0;
         },
         {"bezogene Nahtkräfte: F╬\\Ed╬r(σ"_rf, "= 100.00 kN/m\n"},
         {", F╬\\Ed╬r(τ"_rf}},
        {"two line forces",
         [](Weld_Fixture& F) {
             F.c.force_mode = Weld_Line_Forces;
             F.c.F_sigma_perp = 100000.0;
             F.c.F_tau_par = 50000.0;
         },
         {"= 100.00 kN/m, F╬\\Ed╬r(τ"_rf, "= 50.00 kN/m\n"},
         {",\n"}},
        {"no line force",
         [](Weld_Fixture& F) { F.c.force_mode = Weld_Line_Forces; },
         {},
         {"bezogene Nahtkräfte"_cp}},
        {"stress given",
         [](Weld_Fixture& F) {
             F.c.flags &= ~Weld_Flag_Directional;
             F.c.force_mode = Weld_Stresses;
             F.c.sigma_w_Ed = 100.0;
         },
         {"F╬\\w,Ed╬r = σ╬\\w,Ed╬r"_rf, "a = 400.00 kN/m\n"},
         {"resultierende Nahtkraft"}},
    };
    for (const Case& k : cases) {
        Weld_Fixture F;
        k.set(F);
        const std::string report = Report_Of(F.c, 2, 0);
        for (const std::string& p : k.present) EXPECT_TRUE(Holds(report, p)) << k.what;
        for (const std::string& p : k.absent) EXPECT_FALSE(Holds(report, p)) << k.what;
    }
}

// The input protocol of loads given in part: a one-sided weld names its eccentricity only for N or
// M∥; forces per length without a weld length stay per length, with a length their totals over the
// effective length stand beside the forces per metre given; only given components stand.
TEST(Weld_Roads, InputProtocolOfLoadsGivenInPart) {
    struct Case {
        const char* what;
        std::function<void(Weld_Fixture&)> set;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {"one-sided, shear only",
         [](Weld_Fixture& F) {
             F.c.side = Weld_One_Sided_Left;
             F.c.V_par_Ed = 10000.0;
         },
         {"Querkraft parallel"},
         {"einseitige Schweißnaht"_cp}},
        {"one-sided, moment only",
         [](Weld_Fixture& F) {
             F.c.side = Weld_One_Sided_Left;
             F.c.M_par_Ed = 1000.0;
         },
         {"einseitige Schweißnaht (links)"_cp},
         {}},
        {"one force per length, no length",
         [](Weld_Fixture& F) {
             F.c.weld.l_w = 0.0;
             F.c.force_mode = Weld_Line_Forces;
             F.c.F_tau_par = 100000.0;
         },
         {"F╬\\Ed╬r(τ╬\\"_rf, "╬r) = 100.00 kN/m\n"_cp},
         {"senkrecht zur Schweißnahtebene"_cp, "(σ"_rf, "bezogene Nahtkräfte"_cp}},
        // 100 kN/m over l_w = 100 mm: 10 kN.
        {"one force per length over the full length",
         [](Weld_Fixture& F) {
             F.c.force_mode = Weld_Line_Forces;
             F.c.F_tau_par = 100000.0;
         },
         {"F╬\\Ed╬r(τ╬\\∥╬r) = 10.00 kN\n"_rf,
          "bezogene Nahtkräfte, l╬\\eff╬r = 100.0 mm:  F╬\\Ed╬r(τ╬\\∥╬r) = 100.00 kN/m\n"_rf},
         {"(σ"_rf, ", F╬\\Ed╬r("_cp}},
        // A fillet weld not over its full length: l_eff = 100 − 2·4 = 92 mm; 30, −20 and 15 kN/m give
        // 2.76, −1.84 and 1.38 kN; the third force per metre on a line of its own.
        {"three forces over a fillet weld's effective length",
         [](Weld_Fixture& F) {
             F.c.weld.full_length = 0;
             F.c.force_mode = Weld_Line_Forces;
             F.c.F_sigma_perp = 30000.0;
             F.c.F_tau_perp = -20000.0;
             F.c.F_tau_par = 15000.0;
         },
         {"F╬\\Ed╬r(σ╬\\⊥╬r) = 2.76 kN\n"_rf, "F╬\\Ed╬r(τ╬\\⊥╬r) = -1.84 kN\n"_rf, "F╬\\Ed╬r(τ╬\\∥╬r) = 1.38 kN\n"_rf,
          " bezogene Nahtkräfte, l╬\\eff╬r = 92.0 mm:  F╬\\Ed╬r(σ╬\\⊥╬r) = 30.00 kN/m, F╬\\Ed╬r(τ╬\\⊥╬r) = -20.00 kN/m,\n"
          " F╬\\Ed╬r(τ╬\\∥╬r) = 15.00 kN/m\n"_rf},
         {}},
        // A butt weld counts its whole length whether or not it runs over the full length.
        {"one force per length on a butt weld",
         [](Weld_Fixture& F) {
             F.c.weld.type = Weld_Butt;
             F.c.weld.full_length = 0;
             F.c.force_mode = Weld_Line_Forces;
             F.c.F_sigma_perp = 50000.0;
         },
         {"F╬\\Ed╬r(σ╬\\⊥╬r) = 5.00 kN\n"_rf,
          "bezogene Nahtkräfte, l╬\\eff╬r = 100.0 mm:  F╬\\Ed╬r(σ╬\\⊥╬r) = 50.00 kN/m\n"_rf},
         {}},
        {"resultant not given",
         [](Weld_Fixture& F) {
             F.c.flags &= ~Weld_Flag_Directional;
             F.c.force_mode = Weld_Line_Forces;
         },
         {"Bemessungskraft in der Schweißnaht (je Naht)\n"_cp},
         {}},
        {"stress not given",
         [](Weld_Fixture& F) {
             F.c.flags &= ~Weld_Flag_Directional;
             F.c.force_mode = Weld_Stresses;
         },
         {"vereinfachtes Verfahren\n"},
         {"Bemessungsspannung"}},
    };
    for (const Case& k : cases) {
        Weld_Fixture F;
        k.set(F);
        const std::string input = Input_Of(F.c);
        for (const std::string& p : k.present) EXPECT_TRUE(Holds(input, p)) << k.what;
        for (const std::string& p : k.absent) EXPECT_FALSE(Holds(input, p)) << k.what;
    }
}

// With one steel for all plates the slot weld's plate names its grade once, on a line of its own.
TEST(Weld_Roads, SlotWeldPlateWithUniformSteel) {
    Weld_Fixture F;
    F.c.weld.type = Weld_Slot;
    F.c.weld.d = 40.0;
    F.c.weld.l = 80.0;
    F.c.context.uniform_steel = 1;
    const std::string input = Input_Of(F.c);
    EXPECT_TRUE(Holds(input, " Blech 1 mit Dicke t╬\\╬r = 10.0 mm\n Stahlgüte S235\n"_cp));
}

// Pieces of the weld line: an angle on the same line when no length stands before it, the contact
// throat of a one-sided weld on the right, a filler named with or without its strength.
TEST(Weld_Roads, DescriptionPieces) {
    Weld w;
    Default_Weld(&w);
    w.l_w = 0.0;
    w.theta = 70.0;
    EXPECT_EQ(Description_Of(w, Weld_Two_Sided, 0, 0),
              Para_Head + " Kehlnaht, beidseitig, Nahtdicke a = 4.0 mm, Öffnungswinkel θ = 70° / 110°\n"_rf + Para_End);
    // a'' = a − e·cos((180° − θ)/2) = 4 − 2·cos 55° = 2.85 mm
    w.e = 2.0;
    EXPECT_TRUE(Holds(Description_Of(w, Weld_One_Sided_Right, 0, 0),
                      "Einbrandtiefe e = 2.0 mm  ⇒  Nahtdicke im Kontaktpunkt a'' = 2.9 mm\n"_rf));
    Default_Weld(&w);
    w.high_strength_filler = 1;
    w.own_strength = 1;
    w.f_u_FM = 600.0;
    EXPECT_TRUE(Holds(Description_Of(w, Weld_Two_Sided, 1, 0),
                      " Schweißzusatzwerkstoff bei hochfesten Blechen: Zugfestigkeit f╬\\u,FM╬r = 600.0 N/mm²\n"_cp));
    w.own_strength = 0;
    w.filler_index = 1;
    EXPECT_TRUE(Holds(Description_Of(w, Weld_Two_Sided, 1, 1),
                      " Schweißzusatzwerkstoff bei hochfesten Blechen G46: Zugfestigkeit f╬\\u,FM╬r = 530.0 N/mm²\n"_cp));
}

// Copying from no source resets the input and keeps the target's results.
TEST(Weld_Roads, CopyFromNoSourceResetsTheInput) {
    Weld_Connection c{};
    Default_Weld_Connection(&c);
    c.N_Ed = 5000.0;
    c.U_max = 0.5;
    Copy_Weld_Connection(nullptr, &c);
    EXPECT_EQ(c.weld.a, 0.0);
    EXPECT_EQ(c.weld.theta, 90.0);
    EXPECT_EQ(c.N_Ed, 0.0);
    EXPECT_EQ(c.plate2.t, 0.0);
    EXPECT_EQ(c.U_max, 0.5);
}

// The one rule of a check line: a utilisation just above 1 (within 0.1 %) counts as 1 and passes;
// from 1.001 on it stands as it is and fails, and so does one that is not a number.
TEST(Weld_Roads, UtilisationRoundedToOneOnlyJustAboveIt) {
    struct Case {
        double E, R, U;
        bool failed;
    };
    const Case cases[] = {
        {1.0005, 1.0, 1.0, false}, {1.5, 1.0, 1.5, true},     {0.5, 1.0, 0.5, false},
        {2.004, 2.0, 1.002, true}, {1.001, 1.0, 1.001, true}, {1.0, 1.0, 1.0, false},
    };
    for (const Case& c : cases) {
        const Line_Utilisation u = Utilisation_Of(c.E, c.R);
        EXPECT_DOUBLE_EQ(u.U, c.U) << c.E << "/" << c.R;
        EXPECT_EQ(u.failed, c.failed) << c.E << "/" << c.R;
    }
    EXPECT_TRUE(Utilisation_Of(0.0, 0.0).failed);
}

// Every check line of a weld takes that rule for its U, its relation to 1, its mark and U_max: an
// action effect 0.04 % above the resistance stands as U = 1.000 ≤ 1 ok with U_max = 1, one 0.11 %
// above it as U = 1.001 > 1 nicht ok with U_max = 1.0011.
TEST(Weld_Roads, ACheckLineJustAboveOneCountsAsOne) {
    const struct {
        double ratio;
        std::string tail;
        double U_max;
    } cases[] = {
        {1.0004, "F╬\\w,Ed╬r = 500.20 kN/m  ≈  F╬\\w,Rd╬r = 500.00 kN/m  ⇒  U╬\\╬r = 1.000  ≤  1  "_rf + Ok_Mark + "\n", 1.0},
        {1.0011, "F╬\\w,Ed╬r = 500.55 kN/m  >  F╬\\w,Rd╬r = 500.00 kN/m  ⇒  U╬\\╬r = 1.001  >  1  "_rf + Not_Ok_Mark + "\n",
         1.0011},
    };
    for (const auto& c : cases) {
        Weld_Fixture F;
        const double R = 500000.0;   // N/m
        const std::string text =
            Paragraph_Of([&](FILE* s) { Verify_Weld_Value(F.c, s, "", Weld_Force_Check, c.ratio * R, R); });
        EXPECT_TRUE(Holds(text, c.tail)) << text;
        EXPECT_NEAR(F.c.U_max, c.U_max, 1e-12) << c.ratio;
        EXPECT_EQ(F.c.check_error_flags, 0);
    }
}

// The filler of high-strength steels counts for fillet and butt welds only: a slot weld that kept
// the switch from another kind of weld has the plate's own shear strength
// f_vw,d = 580/(√3·0.90·1.25) = 297.7 N/mm² (S500 Q, edition 2025), the fillet weld another.
TEST(Weld_Roads, HighStrengthFillerSwitchLeftOnASlotWeld) {
    constexpr int S500_Q = 31;
    double f_vw_d[2][2];
    for (int type : {Weld_Slot, Weld_Fillet}) {
        for (int filler : {0, 1}) {
            Weld_Fixture F;
            F.c.context.edition = Code_Edition_2025;
            F.Set_Grade(S500_Q);
            F.c.weld.type = type;
            F.c.weld.high_strength_filler = filler;
            F.c.weld.filler_index = 0;
            F.c.weld.f_u_FM = 500.0;
            Compute_Weld_Design_Shear_Strength(F.c, nullptr);
            f_vw_d[type == Weld_Slot ? 0 : 1][filler] = F.c.results.f_vw_d;
        }
    }
    EXPECT_NEAR(f_vw_d[0][0], 580.0 / (std::sqrt(3.0) * 0.90 * 1.25), 1e-9);
    EXPECT_EQ(f_vw_d[0][1], f_vw_d[0][0]);
    EXPECT_EQ(f_vw_d[1][0], f_vw_d[0][0]);
    EXPECT_NE(f_vw_d[1][1], f_vw_d[1][0]);
}

// The T-stub's web weld of high-strength plates with a filler strength, at detail level 2: the
// modified strength f_u,mod = 0.25·580 + 0.75·550 = 557.5 N/mm² with the filler's β_w = 1.09 (550 up to
// 770 N/mm²): f_vw,d = 557.5/(√3·1.09·1.25) = 236.2 N/mm².
TEST(Weld_Roads, TStubWebWeldOfHighStrengthPlatesNamesTheModifiedStrength) {
    constexpr int S500_Q = 31;
    Weld_Fixture F;
    F.c.context.edition = Code_Edition_2025;
    F.Set_Grade(S500_Q);
    double f_vw_d = 0.0;
    const std::string line = Paragraph_Of(
        [&](FILE* f) { f_vw_d = Compute_Weld_Shear_Strength(F.c.plate1, F.c.plate2, 550.0, 1.25, f, 2, Code_Edition_2025); });
    EXPECT_TRUE(Holds(line, "557.5 N/mm²"_cp));
    EXPECT_TRUE(Holds(line, "β╬\\w╬r = 1.09 (Schweißzusatz)"_rf));
    EXPECT_NEAR(f_vw_d, 557.5 / (std::sqrt(3.0) * 1.09 * 1.25), 1e-9);
}

// S275 MH/MLH has no strengths in the table above 40 mm: a 50 mm plate has f_u = 0 and every weld on
// it has resistance 0, named by its causes. The weld lacks a strength, not a resistance: under a load
// the result stays open with the verification named, as a bolt's on that plate, and nothing fails;
// without one the resistance is left out.
TEST(Weld_Roads, ZeroResistanceNamesItsCauses) {
    constexpr int S275_MH = 22;
    struct Case {
        const char* what;
        std::function<void(Weld_Fixture&)> set;
        std::string cause;
        int loaded;
    };
    const Case cases[] = {
        {"fillet weld without throat, no load",
         [](Weld_Fixture& F) {
             F.c.flags &= ~Weld_Flag_Directional;
             F.c.force_mode = Weld_Line_Forces;
             F.c.weld.a = 0.0;
         },
         "(f╬\\u╬r = 0.0 N/mm² (Blech 1), Nahtdicke a = 0.0 mm)"_cp, 0},
        {"plug weld under shear",
         [](Weld_Fixture& F) {
             F.c.weld.type = Weld_Plug;
             F.c.weld.d = F.c.weld.l = 60.0;
             F.c.weld.a = 25.0;
             F.c.V_par_Ed = 10000.0;
         },
         "(f╬\\u╬r = 0.0 N/mm² (Blech 1))"_cp, 1},
        {"full-penetration butt weld under tension",
         [](Weld_Fixture& F) {
             F.c.weld.type = Weld_Butt;
             F.c.weld.full_penetration = 1;
             F.c.N_Ed = 100000.0;
         },
         "(f╬\\u╬r = 0.0 N/mm² (Blech 1))"_cp, 1},
    };
    for (const Case& k : cases) {
        Weld_Fixture F(50.0, 50.0);
        F.Set_Grade(S275_MH);
        k.set(F);
        const std::string report = Report_Of(F.c, 1, 0);
        EXPECT_TRUE(Holds(report, k.cause + "  ⇒  Nachweis wird nicht geführt"_rf)) << k.what;
        EXPECT_EQ(F.c.check_error_flags & 1, 0) << k.what;
        EXPECT_EQ(F.c.results.left_out & Weld_Left_Out_Resistance, Weld_Left_Out_Resistance) << k.what;
        EXPECT_EQ(Weld_Connection_Verdict(F.c), k.loaded ? Verdict::Open : Verdict::Verified) << k.what;
        EXPECT_EQ(Weld_Open_Text(F.c), k.loaded ? "Tragfähigkeit der Naht"_cp : "") << k.what;
    }
}

// Loads given in a form from which the form shown does not follow (a method, a form or a kind switched
// after they were given, as a file keeps them) are never verified as 0: the result stays open, the
// report names each of them on a line of the input check, and no load of the form shown is derived
// from them: a resultant under the directional method, loads on the throat under the section forces
// or a slot weld, loads in several forms side by side. Where the form shown follows from them (the
// resultant from the three forces or stresses on the throat) they are verified. Beside a load of the
// form shown a value that differs from what the run derives from it (a stale or a hand-edited field)
// is a load given in another form: open, named on a line of its own; a weld without any load is
// verified as unloaded. The record keeps the loads given after the run, so that the next run says
// the same.
TEST(Weld_Roads, LoadsGivenOnlyInAnotherFormLeaveTheResultOpen) {
    const std::string open = "Tragfähigkeit nicht nachgewiesen (offen: Belastung nur in anderer Form gegeben)"_cp;
    const std::string open_beside =
        "Tragfähigkeit nicht nachgewiesen (offen: Belastung außerdem in anderer Form vorhanden)"_cp;
    struct Case {
        const char* what;
        std::function<void(Weld_Connection&)> set;
        std::string given;   // the loads the line names, "" when the result is not open
        bool beside = false;  // given beside a load of the form checked
    };
    const auto simplified = [](Weld_Connection& c) { c.flags &= ~Weld_Flag_Directional; };
    const Case cases[] = {
        {"directional, its line forces 0 beside F_w,Ed",
         [](Weld_Connection& c) {
             c.force_mode = Weld_Line_Forces;
             c.F_w_Ed = 375000.0;
         },
         "F╬\\w,Ed╬r = 375.00 kN/m"_cp},
        {"directional, its stresses 0 beside σ_w,Ed",
         [](Weld_Connection& c) {
             c.force_mode = Weld_Stresses;
             c.sigma_w_Ed = 50.0;
         },
         "σ╬\\w,Ed╬r = 50.0 N/mm²"_rf},
        {"section forces 0 beside forces on the throat",
         [](Weld_Connection& c) {
             c.F_tau_par = 100000.0;
             c.sigma_w_Ed = 20.0;
         },
         "F╬\\Ed╬r(τ╬\\∥╬r) = 100.00 kN/m, σ╬\\w,Ed╬r = 20.0 N/mm²"_rf},
        {"simplified with its F_w,Ed beside other line forces",
         [&](Weld_Connection& c) {
             simplified(c);
             c.force_mode = Weld_Line_Forces;
             c.F_w_Ed = 100000.0;
             c.F_sigma_perp = 900000.0;
         },
         "F╬\\Ed╬r(σ╬\\⊥╬r) = 900.00 kN/m"_rf, true},
        {"section forces given beside stale forces on the throat",
         [](Weld_Connection& c) {
             c.N_Ed = 10000.0;
             c.F_w_Ed = 900000.0;
         },
         "F╬\\w,Ed╬r = 900.00 kN/m"_cp, true},
        {"a slot weld given a fillet weld's line force alone",
         [](Weld_Connection& c) {
             c.weld.type = Weld_Slot;
             c.weld.d = 40.0;
             c.weld.l = 80.0;
             c.F_w_Ed = 900000.0;
         },
         "F╬\\w,Ed╬r = 900.00 kN/m"_cp},
        {"a slot weld's shear beside a fillet weld's line forces",
         [](Weld_Connection& c) {
             c.weld.type = Weld_Slot;
             c.weld.d = 40.0;
             c.weld.l = 80.0;
             c.V_par_Ed = 10000.0;
             c.F_w_Ed = 900000.0;
         },
         "F╬\\w,Ed╬r = 900.00 kN/m"_cp, true},
        {"simplified, F_w,Ed = 0 beside the directional line forces, whose resultant it takes",
         [&](Weld_Connection& c) {
             simplified(c);
             c.force_mode = Weld_Line_Forces;
             c.F_sigma_perp = c.F_tau_perp = 265165.042945;
         },
         ""},
        {"simplified, σ_w,Ed = 0 beside the directional stresses, whose resultant it takes",
         [&](Weld_Connection& c) {
             simplified(c);
             c.force_mode = Weld_Stresses;
             c.tau_par = 30.0;
         },
         ""},
        {"no load in any form", [](Weld_Connection&) {}, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Weld_Fixture F;
        k.set(F.c);
        const Weld_Connection given = F.c;
        const std::string report = Report_Of(F.c, 0);
        Keep_Given_Weld_Inputs(given, &F.c);
        if (k.given.empty()) {
            EXPECT_FALSE(F.c.results.left_out & Weld_Left_Out_Form);
            EXPECT_FALSE(Holds(report, "offen")) << report;
            continue;
        }
        const std::string line = k.beside ? "Belastung außerdem in anderer Form vorhanden: "_cp
                                          : "Belastung der gewählten Form = 0, nur in anderer Form vorhanden: "_cp;
        EXPECT_TRUE(Holds(report, line + k.given + "  ⇒  nicht angesetzt, Ergebnis offen "_rf + Mark_Warning()))
            << report;
        // The verdict says it as the line does.
        const std::string verdict = k.beside ? open_beside : open;
        EXPECT_TRUE(Holds(report, verdict)) << report;
        EXPECT_FALSE(Holds(report, "Nachweis erbracht"));
        EXPECT_EQ(F.c.U_max, -1.0);
        EXPECT_EQ(F.c.results.left_out & Weld_Left_Out_Form, Weld_Left_Out_Form);
        // The record keeps every load as given (loads in several forms keep every field as read): a
        // second run says the same.
        for (double Weld_Connection::*load : {&Weld_Connection::F_sigma_perp, &Weld_Connection::F_tau_perp,
                                              &Weld_Connection::F_tau_par, &Weld_Connection::F_w_Ed,
                                              &Weld_Connection::sigma_perp, &Weld_Connection::tau_perp,
                                              &Weld_Connection::tau_par, &Weld_Connection::sigma_w_Ed})
            EXPECT_EQ(F.c.*load, given.*load);
        EXPECT_TRUE(Holds(Report_Of(F.c, 0), verdict));
    }
}

// A butt weld at 180° in a file is checked at θ' = 0°, as a joint in line: its throat is the thinner
// plate, t1 = 10 mm beside t2 = 16 mm, on every line that rests on it: the input check's line of the
// effective throat, the resistance and the utilisation of a full-penetration weld (those of the joint
// in line at 0°, not of the weld at 90° on t2), and the throat limit of a partially penetrated one.
TEST(Weld_Roads, AButtWeldAt180DegreesIsAJointInLineOnEveryLine) {
    const auto run = [](double theta, int full_penetration, double a) {
        Weld_Fixture F(10.0, 16.0);
        F.c.weld.type = Weld_Butt;
        F.c.weld.full_penetration = full_penetration;
        F.c.weld.a = a;
        F.c.weld.theta = theta;
        F.c.N_Ed = 200000.0;
        std::pair<std::string, double> result;
        result.first = Report_Of(F.c, 2);
        result.second = F.c.U_max;
        return result;
    };
    const auto [in_line_180, U_180] = run(180.0, 1, 0.0);
    const auto [in_line_0, U_0] = run(0.0, 1, 0.0);
    const auto [at_90, U_90] = run(90.0, 1, 0.0);
    EXPECT_TRUE(Holds(in_line_180, "wirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = 10.0 mm"_cp));
    EXPECT_TRUE(Holds(at_90, "wirksame Nahtdicke a = t╬\\2╬r = 16.0 mm"_cp));
    EXPECT_DOUBLE_EQ(U_180, U_0);
    EXPECT_NEAR(U_90 / U_0, 10.0 / 16.0, 1e-9) << "the same stress over 16 mm instead of 10";
    // Two-sided, partially penetrated: the thinner plate limits the throat, (t − Δt)/2 = (10 − 3)/2.
    const auto [partial_180, U_partial] = run(180.0, 0, 4.0);
    EXPECT_TRUE(Holds(partial_180, "(t-Δt)/2 = 3.5 mm, t = 10.0 mm"_rf));
    EXPECT_EQ(U_partial, -1.0) << "a throat beyond the limit is an input error";
}
