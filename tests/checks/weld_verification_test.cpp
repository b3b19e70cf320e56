// Whole weld chapters: the input protocol and the verification as they stand in the report.
#include "checks/weld_verification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "checks/weld_description.h"
#include "checks/weld_input_protocol.h"
#include "checks/weld_test_support.h"
#include "report/report_capture.h"

using namespace weld_text;

namespace {

std::string Chapter(Weld_Connection& c, int detail, int* result = nullptr) {
    return Paragraph_Of([&](FILE* f) {
        Print_Weld_Input(c, f, 0);
        const int r = Verify_Weld_Connection(c, f, detail, "");
        if (result) *result = r;
    });
}

std::string Verification(Weld_Connection& c, int detail, int* result = nullptr) {
    return Paragraph_Of([&](FILE* f) {
        const int r = Verify_Weld_Connection(c, f, detail, "");
        if (result) *result = r;
    });
}

// "Verbindungsmittel" with the weld line, and the plates of fillet and butt welds.
std::string Weld_And_Plates_Only(const std::string& weld, double t1, double t2) {
    char plates[200];
    std::snprintf(
        plates, sizeof plates,
        " Blech 1 mit Dicke t╬\\1╬r = %.1f mm,  Stahlgüte S235\n Blech 2 mit Dicke t╬\\2╬r = %.1f mm,  Stahlgüte S235\n"_cp,
        t1, t2);
    return " ╬HVerbindungsmittel\n"_cp + In + weld + Out + " ╬HAnschlussbleche\n"_cp + In + plates + Out;
}

// The same followed by the heading of the loads.
std::string Weld_And_Plates(const std::string& weld, double t1, double t2) {
    return Weld_And_Plates_Only(weld, t1, t2) + " ╬HNachweise\n"_cp + In;
}

std::string Plug_Or_Slot_Plate(const std::string& weld) {
    return " ╬HVerbindungsmittel\n"_cp + In + weld + Out + " ╬HAnschlussblech\n"_cp + In +
           " Blech 1 mit Dicke t╬\\╬r = 10.0 mm,  Stahlgüte S235\n"_cp + Out + " ╬HNachweise\n"_cp + In;
}

std::string Result(const std::string& U_line, const std::string& verdict) {
    return Para_Space + U_line + Para_Space + " " + verdict;
}

// The end of a weld whose utilisation cannot be found: the line that says so before the verdict.
std::string Not_Determinable_End() {
    return Result(" maximale Ausnutzung U╬\\max╬r nicht ermittelbar\n"_cp, Not_Verified);
}

}   // namespace

TEST(Verify_Weld_Connection, TwoSidedFilletWeldDirectionalMethodFullDetail) {
    Weld_Fixture F;
    F.c.N_Ed = 100000;
    int result = -1;
    EXPECT_EQ(
        Chapter(F.c, 2, &result),
        Para_Head +
            Weld_And_Plates(
                " Kehlnaht, beidseitig, Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = 100.0 mm (voll ausgeführt)\n"_cp, 10,
                10) +
            " richtungsbezogenes Verfahren\n"
            " Bemessungsschnittgrößen im Anschlussblech 2\n"
            " Normalkraft  N╬\\Ed╬r = 100.00 kN\n"_cp +
            Out +
            // input check
            " Blechdicke t╬\\1╬r = 10.0 mm > 4.0 mm  "_cp + Note_Ok_Mark + "\n" +
            " Blechdicke t╬\\2╬r = 10.0 mm > 4.0 mm  "_cp + Note_Ok_Mark + "\n" +
            " Nahtdicke a = 4.0 mm > a╬\\min╬r = 3 mm  "_cp + Note_Ok_Mark + "\n" +
            " wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = 100.0 mm\n"_cp +
            " wirksame Nahtlänge l╬\\eff╬r = 100.0 mm > 30 mm  "_cp + Note_Ok_Mark + "\n" +
            " wirksame Nahtlänge l╬\\eff╬r = 100.0 mm > 6╬/.╬ra = 24.0 mm  "_cp + Note_Ok_Mark + "\n" +
            // resistance
            " ╬HTragfähigkeit einer Kehlnaht\n"_cp + In +
            " je Naht: N╬\\Ed╬r = N╬\\Ed╬r/2 = 50.00 kN\n"
            " Bemessungswerte der im Wurzelpunkt wirkenden maximalen Kräfte:\n"
            " F╬\\N,Ed╬r = N╬\\Ed╬r / l╬\\eff╬r = 500.00 kN/m\n"
            " Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (α = 45.00°):\n"
            " F╬\\Ed╬r(σ╬\\⊥╬r) = F╬\\N,Ed╬r╬/.╬rsin(α) = 353.55 kN/m\n"
            " F╬\\Ed╬r(τ╬\\⊥╬r) = F╬\\N,Ed╬r╬/.╬rcos(α) = 353.55 kN/m\n"
            " F╬\\Ed╬r(τ╬\\∥╬r) = 0\n"
            " Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n"
            " σ╬\\⊥╬r = F╬\\Ed╬r(σ╬\\⊥╬r)/a = 88.4 N/mm², τ╬\\⊥╬r = F╬\\Ed╬r(τ╬\\⊥╬r)/a = 88.4 N/mm², τ╬\\∥╬r = 0\n"
            " Bedingung 1:\n"
            " σ╬\\1,w,Ed╬r = (σ╬\\⊥╬r² + 3╬/.╬r(τ╬\\⊥╬r² + τ╬\\∥╬r²))╬/1/2╬r = 176.8 N/mm²\n"
            " Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = 360.0 N/mm²,"
            "  f╬\\u╬r = 360.0 N/mm²,  β╬\\w╬r = 0.80 (Blech 1)\n"
            " σ╬\\1,w,Ed╬r = 176.8 N/mm²  <  f╬\\1w,d╬r = 360.0 N/mm²  ⇒  U╬\\╬r = 0.491  <  1  "_rf +
            Ok_Mark + "\n" +
            " Bedingung 2:\n"
            " σ╬\\2,w,Ed╬r = |σ╬\\⊥╬r| = 88.4 N/mm²\n"
            " Tragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9╬/.╬rf╬\\u╬r / γ╬\\M2╬r = 259.2 N/mm²,"
            "  f╬\\u╬r = 360.0 N/mm² (Blech 1)\n"
            " σ╬\\2,w,Ed╬r = 88.4 N/mm²  <  f╬\\2w,d╬r = 259.2 N/mm²  ⇒  U╬\\╬r = 0.341  <  1  "_rf +
            Ok_Mark + "\n" +
            Result(" ╬Hmaximale Ausnutzung U╬\\max╬r╬H = 0.491  <  1  "_cp + Ok_Mark + "\n", Verified) + Para_End);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(F.c.U_max, 176.7767 / 360.0, 1e-6);

    // Computing without a report gives the same utilisation.
    const double U_report = F.c.U_max;
    EXPECT_EQ(Verify_Weld_Connection(F.c, nullptr, 2, ""), 0);
    EXPECT_DOUBLE_EQ(F.c.U_max, U_report);

    // At detail level 0 with every U ≤ 1 the verification lines close, as at every level, with the
    // utilisation and the verdict.
    EXPECT_EQ(Verification(F.c, 0),
              Para_Head + " σ╬\\1,w,Ed╬r = 176.8 N/mm²  <  f╬\\1w,d╬r = 360.0 N/mm²  ⇒  U╬\\╬r = 0.491  <  1  "_rf +
                  Ok_Mark + "\n" +
                  " σ╬\\2,w,Ed╬r = 88.4 N/mm²  <  f╬\\2w,d╬r = 259.2 N/mm²  ⇒  U╬\\╬r = 0.341  <  1  "_rf + Ok_Mark +
                  "\n" + Result(" maximale Ausnutzung U╬\\max╬r = 0.491  <  1  "_cp + Ok_Mark + "\n", Verified) + Para_End);
}

TEST(Verify_Weld_Connection, InclinedTwoSidedFilletWeldSimplifiedMethodGermanAnnex2025) {
    // θ = 70°: the two welds meet the plate at 70° and 110°, β = 35° and 55°; the resultant
    // 500 kN/m is the same on both.
    Weld_Fixture F;
    F.c.context.edition = Code_Edition_2025;
    NAD_Get_EC3()->variant = 1;
    F.c.N_Ed = 100000;
    F.c.weld.theta = 70.0;
    F.c.flags = Weld_Flag_Eccentricity;
    const std::string pass_resistance =
        " resultierende Nahtkraft: F╬\\w,Ed╬r = (F╬\\Ed╬r(σ╬\\⊥╬r)² + F╬\\Ed╬r(τ╬\\⊥╬r)² + F╬\\Ed╬r(τ╬\\∥╬r)²)╬/1/2╬r"
        " = 500.00 kN/m\n"
        " Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra = 831.38 kN/m,  f╬\\vw,d╬r = 207.8 N/mm²,"
        "  a = 4.0 mm\n"
        " F╬\\w,Ed╬r = 500.00 kN/m  <  F╬\\w,Rd╬r = 831.38 kN/m  ⇒  U╬\\╬r = 0.601  <  1  "_rf +
        Ok_Mark + "\n";
    EXPECT_EQ(
        Chapter(F.c, 1),
        Para_Head +
            Weld_And_Plates(
                " Kehlnaht, beidseitig, Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = 100.0 mm (voll ausgeführt),\n"
                " Öffnungswinkel θ = 70° / 110°\n"_rf,
                10, 10) +
            " vereinfachtes Verfahren\n"
            " Bemessungsschnittgrößen im Anschlussblech 2\n"
            " Normalkraft  N╬\\Ed╬r = 100.00 kN\n"_cp +
            Out + " Schweißnahtwinkel θ = 70.0°:\n"_rf +
            " Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(σ╬\\⊥╬r) = 286.79 kN/m, F╬\\Ed╬r(τ╬\\⊥╬r) = 409.58 kN/m\n"_rf +
            pass_resistance + " Schweißnahtwinkel θ = 110.0°:\n"_rf +
            " Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(σ╬\\⊥╬r) = 409.58 kN/m, F╬\\Ed╬r(τ╬\\⊥╬r) = 286.79 kN/m\n"_rf +
            pass_resistance + Result(" maximale Ausnutzung U╬\\max╬r = 0.601  <  1  "_cp + Ok_Mark + "\n", Verified) +
            Para_End);
    EXPECT_DOUBLE_EQ(F.c.weld.theta, 70.0);
    EXPECT_NEAR(F.c.U_max, 500.0 / 831.3843876, 1e-7);
}

TEST(Verify_Weld_Connection, OneSidedFilletWeldWithAndWithoutMomentParallel) {
    struct Case {
        const char* name;
        double M_par;
        std::string loads, lines, result;
        double U_max;
    };
    const std::string head =
        Para_Head +
        Weld_And_Plates(
            " Kehlnaht, einseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 100.0 mm (voll ausgeführt)\n"_cp, 10, 10) +
        " richtungsbezogenes Verfahren\n Bemessungsschnittgrößen im Anschlussblech 2\n"
        " Normalkraft  N╬\\Ed╬r = 100.00 kN\n"_cp;
    const std::string one_sided =
        " einseitige Schweißnaht (links), Zusatzspannungen aus exzentrischer Belastung werden berücksichtigt\n"_cp;
    const Case cases[] = {
        // The eccentricity N·t_2/2 = 0.5 kNm bends the throat section a × l_eff: F_N = 100 + 6·500/5 =
        // 700 kN; σ⊥ = τ⊥ = 7000·0.7071/5 = 989.95 N/mm², σ_eq = 1979.90, U = 5.500.
        {"without M par", 0.0, one_sided,
         " Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(σ╬\\⊥╬r) = 4949.75 kN/m, F╬\\Ed╬r(τ╬\\⊥╬r) = 4949.75 kN/m\n"
         " Spannungen auf der wirksamen Nahtfläche:  σ╬\\⊥╬r = 989.9 N/mm², τ╬\\⊥╬r = 989.9 N/mm²\n"
         " σ╬\\1,w,Ed╬r = (σ╬\\⊥╬r² + 3╬/.╬r(τ╬\\⊥╬r² + τ╬\\∥╬r²))╬/1/2╬r = 1979.9 N/mm²\n"
         " Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = 360.0 N/mm²\n"
         " σ╬\\1,w,Ed╬r = 1979.9 N/mm²  >  f╬\\1w,d╬r = 360.0 N/mm²  ⇒  U╬\\╬r = 5.500  >  1  "_rf +
             Not_Ok_Mark + "\n" +
             " σ╬\\2,w,Ed╬r = |σ╬\\⊥╬r| = 989.9 N/mm²\n"
             " Tragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9╬/.╬rf╬\\u╬r / γ╬\\M2╬r = 259.2 N/mm²\n"
             " σ╬\\2,w,Ed╬r = 989.9 N/mm²  >  f╬\\2w,d╬r = 259.2 N/mm²  ⇒  U╬\\╬r = 3.819  >  1  "_rf +
             Not_Ok_Mark + "\n",
         Result(" maximale Ausnutzung U╬\\max╬r = 5.500  >  1  "_cp + Not_Ok_Mark + "\n", Not_Verified),
         2.0 * 989.949494 / 360.0},
        // M∥ = 0.5 kNm balances it: no tension at the root, F_N = N.
        {"with M par", 500.0, " Biegemoment parallel zur Nahtachse  M╬\\∥,Ed╬r = 0.50 kNm\n"_rf + one_sided,
         " Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(σ╬\\⊥╬r) = 707.11 kN/m, F╬\\Ed╬r(τ╬\\⊥╬r) = 707.11 kN/m\n"
         " Spannungen auf der wirksamen Nahtfläche:  σ╬\\⊥╬r = 141.4 N/mm², τ╬\\⊥╬r = 141.4 N/mm²\n"
         " σ╬\\1,w,Ed╬r = (σ╬\\⊥╬r² + 3╬/.╬r(τ╬\\⊥╬r² + τ╬\\∥╬r²))╬/1/2╬r = 282.8 N/mm²\n"
         " Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = 360.0 N/mm²\n"
         " σ╬\\1,w,Ed╬r = 282.8 N/mm²  <  f╬\\1w,d╬r = 360.0 N/mm²  ⇒  U╬\\╬r = 0.786  <  1  "_rf +
             Ok_Mark + "\n" +
             " σ╬\\2,w,Ed╬r = |σ╬\\⊥╬r| = 141.4 N/mm²\n"
             " Tragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9╬/.╬rf╬\\u╬r / γ╬\\M2╬r = 259.2 N/mm²\n"
             " σ╬\\2,w,Ed╬r = 141.4 N/mm²  <  f╬\\2w,d╬r = 259.2 N/mm²  ⇒  U╬\\╬r = 0.546  <  1  "_rf +
             Ok_Mark + "\n",
         Result(" maximale Ausnutzung U╬\\max╬r = 0.786  <  1  "_cp + Ok_Mark + "\n", Verified), 282.842712 / 360.0},
    };
    for (const Case& k : cases) {
        Weld_Fixture F;
        F.c.side = Weld_One_Sided_Left;
        F.c.weld.a = 5.0;
        F.c.N_Ed = 100000;
        F.c.M_par_Ed = k.M_par;
        EXPECT_EQ(Chapter(F.c, 1), head + k.loads + Out + k.lines + k.result + Para_End) << k.name;
        EXPECT_NEAR(F.c.U_max, k.U_max, 1e-6) << k.name;
    }
}

TEST(Verify_Weld_Connection, FullPenetrationButtWeld) {
    // N = 200 kN and V∥ = 50 kN over 100 mm of a 12 mm plate: σ = (166.7² + 3·41.7²)^1/2 N/mm².
    Weld_Fixture F(10, 12);
    F.c.weld.type = Weld_Butt;
    F.c.weld.full_penetration = 1;
    F.c.N_Ed = 200000;
    F.c.V_par_Ed = 50000;
    EXPECT_EQ(
        Chapter(F.c, 2),
        Para_Head + Weld_And_Plates(" Stumpfnaht (durchgeschweißt), Nahtlänge l╬\\w╬r = 100.0 mm\n"_cp, 10, 12) +
            " richtungsbezogenes Verfahren\n"
            " Bemessungsschnittgrößen im Anschlussblech 2\n"
            " Normalkraft  N╬\\Ed╬r = 200.00 kN\n"
            " Querkraft parallel zur Nahtachse  V╬\\∥,Ed╬r = 50.00 kN\n"_rf +
            Out +
            " wirksame Nahtdicke a = t╬\\2╬r = 12.0 mm\n"
            " wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = 100.0 mm\n"
            " ╬HTragfähigkeit einer durchgeschweißten Stumpfnaht\n"_cp +
            In +
            " Bemessungswerte der maximalen Kräfte:\n"
            " F╬\\N,Ed╬r = N╬\\Ed╬r / l╬\\eff╬r = 2000.00 kN/m\n"
            " F╬\\V∥,Ed╬r = V╬\\∥,Ed╬r / l╬\\eff╬r = 500.00 kN/m\n"
            " Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (α = 90.00°):\n"
            " F╬\\Ed╬r(σ╬\\⊥╬r) = F╬\\N,Ed╬r╬/.╬rsin(α) = 2000.00 kN/m\n"
            " F╬\\Ed╬r(τ╬\\⊥╬r) = 0\n"
            " F╬\\Ed╬r(τ╬\\∥╬r) = F╬\\V∥,Ed╬r = 500.00 kN/m\n"
            " Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n"
            " σ╬\\⊥╬r = F╬\\Ed╬r(σ╬\\⊥╬r)/a = 166.7 N/mm², τ╬\\⊥╬r = 0, τ╬\\∥╬r = F╬\\Ed╬r(τ╬\\∥╬r)/a = 41.7 N/mm²\n"
            " σ = (σ╬\\⊥╬r² + 3╬/.╬r(τ╬\\⊥╬r² + τ╬\\∥╬r²))╬/1/2╬r = 181.6 N/mm²\n"
            " Belastung F╬\\w,Ed╬r = σ╬/.╬ra = 2179.45 kN/m\n"
            " Tragfähigkeit einer durchgeschweißten Stumpfnaht:  F╬\\w,Rd╬r = f╬\\sw,d╬r╬/.╬ra = 2820.00 kN/m,"
            "  f╬\\sw,d╬r = min(f╬\\y╬r/γ╬\\M0╬r, 0.9╬/.╬rf╬\\u╬r/γ╬\\M2╬r) = 235.00 N/mm²,  f╬\\y╬r = 235.0 N/mm²,"
            "  f╬\\u╬r = 360.0 N/mm²  (Blech 1)\n"
            " F╬\\w,Ed╬r = 2179.45 kN/m  <  F╬\\w,Rd╬r = 2820.00 kN/m  ⇒  U╬\\╬r = 0.773  <  1  "_rf +
            Ok_Mark + "\n" +
            Result(" ╬Hmaximale Ausnutzung U╬\\max╬r╬H = 0.773  <  1  "_cp + Ok_Mark + "\n", Verified) + Para_End);
    EXPECT_DOUBLE_EQ(F.c.weld.a, 4.0);   // the stored throat stays
}

// The throat a full-penetration butt weld prints is the one its resistance takes, at every angle
// between its plates: a joint in line (no angle, or plates at 180°, which a file may hold) the
// thinner plate, every other angle the connected plate t_2 (f_sw,d = 235 N/mm²).
TEST(Verify_Weld_Connection, ButtWeldPrintsTheThroatItComputesWith) {
    const std::string in_line = " wirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = 10.0 mm\n"_cp;
    const std::string connected = " wirksame Nahtdicke a = t╬\\2╬r = 16.0 mm\n"_cp;
    const struct {
        double theta;
        const std::string& throat;
        const char* F_w_Rd;
    } cases[] = {
        {0.0, in_line, "2350.00"}, {180.0, in_line, "2350.00"}, {90.0, connected, "3760.00"},
        {120.0, connected, "3760.00"}, {179.0, connected, "3760.00"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.theta);
        Weld_Fixture F(10, 16);
        F.c.weld.type = Weld_Butt;
        F.c.weld.full_penetration = 1;
        F.c.weld.theta = k.theta;
        F.c.N_Ed = 200000;
        const std::string text = Chapter(F.c, 2);
        EXPECT_TRUE(Has(text, k.throat)) << text;
        EXPECT_TRUE(Has(text, "  F╬\\w,Rd╬r = f╬\\sw,d╬r╬/.╬ra = "_rf + std::string(k.F_w_Rd) + " kN/m,"))
            << text;
    }
}

TEST(Verify_Weld_Connection, PartialPenetrationButtWeldOnAnInclinedPlate) {
    // θ = 60°: checked at 180° − θ = 120° first, then at 60°; each weld carries N/2.
    Weld_Fixture F(10, 12);
    F.c.weld.type = Weld_Butt;
    F.c.weld.theta = 60.0;
    F.c.N_Ed = 100000;
    const std::string conditions =
        " σ╬\\1,w,Ed╬r = (σ╬\\⊥╬r² + 3╬/.╬r(τ╬\\⊥╬r² + τ╬\\∥╬r²))╬/1/2╬r = 153.1 N/mm²\n"
        " Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = 360.0 N/mm²\n"
        " σ╬\\1,w,Ed╬r = 153.1 N/mm²  <  f╬\\1w,d╬r = 360.0 N/mm²  ⇒  U╬\\╬r = 0.425  <  1  "_rf +
        Ok_Mark + "\n" +
        " σ╬\\2,w,Ed╬r = |σ╬\\⊥╬r| = 108.3 N/mm²\n"
        " Tragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9╬/.╬rf╬\\u╬r / γ╬\\M2╬r = 259.2 N/mm²\n"
        " σ╬\\2,w,Ed╬r = 108.3 N/mm²  <  f╬\\2w,d╬r = 259.2 N/mm²  ⇒  U╬\\╬r = 0.418  <  1  "_rf +
        Ok_Mark + "\n";
    const std::string stresses =
        " Spannungen auf der wirksamen Nahtfläche:  σ╬\\⊥╬r = 108.3 N/mm², τ╬\\⊥╬r = 62.5 N/mm²\n"_rf;
    EXPECT_EQ(
        Chapter(F.c, 1),
        Para_Head +
            Weld_And_Plates(
                " Stumpfnaht (nicht durchgeschweißt, beidseitig), Nahtdicke a = 4.0 mm,"
                " Nahtlänge l╬\\w╬r = 100.0 mm,\n Öffnungswinkel θ = 60° / 120°\n"_rf,
                10, 12) +
            " richtungsbezogenes Verfahren\n"
            " Bemessungsschnittgrößen im Anschlussblech 2\n"
            " Normalkraft  N╬\\Ed╬r = 100.00 kN\n"_cp +
            Out + " Schweißnahtwinkel θ = 120.0°:\n"_rf +
            " Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(σ╬\\⊥╬r) = 433.01 kN/m, F╬\\Ed╬r(τ╬\\⊥╬r) = -250.00 kN/m\n"_rf +
            stresses + conditions + " Schweißnahtwinkel θ = 60.0°:\n"_rf +
            " Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(σ╬\\⊥╬r) = 433.01 kN/m, F╬\\Ed╬r(τ╬\\⊥╬r) = 250.00 kN/m\n"_rf +
            stresses + conditions +
            Result(" maximale Ausnutzung U╬\\max╬r = 0.425  <  1  "_cp + Ok_Mark + "\n", Verified) + Para_End);
    EXPECT_DOUBLE_EQ(F.c.weld.theta, 60.0);
}

TEST(Verify_Weld_Connection, SlotWeld) {
    // A slot of 40 × 80 mm in a 10 mm plate: l_eff = 2 (l − d) = 80 mm; V = (40² + 30²)^1/2 kN.
    Weld_Fixture F(10, 10);
    F.c.weld.type = Weld_Slot;
    F.c.weld.a = 5.0;
    F.c.weld.d = 40.0;
    F.c.weld.l = 80.0;
    F.c.flags = Weld_Flag_Eccentricity;
    F.c.V_par_Ed = 40000;
    F.c.V_perp_Ed = 30000;
    EXPECT_EQ(
        Chapter(F.c, 1),
        Para_Head +
            Plug_Or_Slot_Plate(
                " Schlitznaht, Schlitzdurchmesser d = 40.0 mm, Schlitzlänge l = 80.0 mm, Nahtdicke a = 5.0 mm\n"_cp) +
            " vereinfachtes Verfahren\n"
            " Bemessungsschnittgrößen im Anschlussblech 1\n"
            " Querkraft parallel zur Nahtlängsachse  V╬\\∥,Ed╬r = 40.00 kN\n"
            " Querkraft senkrecht zur Nahtlängsachse  V╬\\⊥,Ed╬r = 30.00 kN\n"_rf +
            Out +
            " Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(τ╬\\∥╬r) = 500.00 kN/m, F╬\\Ed╬r(τ╬\\⊥╬r) = 375.00 kN/m\n"
            " resultierende Nahtkraft: F╬\\w,Ed╬r = (F╬\\Ed╬r(τ╬\\∥╬r)² + F╬\\Ed╬r(τ╬\\⊥╬r)²)╬/1/2╬r = 625.00 kN/m\n"
            " Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra = 1039.23 kN/m,  f╬\\vw,d╬r = 207.8 "
            "N/mm²,"
            "  a = 5.0 mm\n"
            " F╬\\w,Ed╬r = 625.00 kN/m  <  F╬\\w,Rd╬r = 1039.23 kN/m  ⇒  U╬\\╬r = 0.601  <  1  "_rf +
            Ok_Mark + "\n" + Result(" maximale Ausnutzung U╬\\max╬r = 0.601  <  1  "_cp + Ok_Mark + "\n", Verified) +
            Para_End);
    EXPECT_DOUBLE_EQ(F.c.l_eff, 80.0);
}

TEST(Verify_Weld_Connection, PlugWeld) {
    // d = l = 22 mm: A_w = π·22²/4 = 380.13 mm², f_vw,d = 360/√3/(0.8·1.25) = 207.85 N/mm². The force
    // 20 kN comes per l_eff = 22 mm (909.09 kN/m), the resistance per the same length:
    // 207.85·380.13/22 = 3591.32 kN/m, U = 0.253 = 20/(207.85·380.13·0.001) = 20/79.01.
    Weld_Fixture F(10, 10);
    F.c.weld.type = Weld_Plug;
    F.c.weld.a = 10.0;
    F.c.weld.d = 22.0;
    F.c.weld.l = 22.0;
    F.c.V_par_Ed = 20000;
    EXPECT_EQ(
        Chapter(F.c, 1),
        Para_Head +
            Plug_Or_Slot_Plate(
                " Lochschweißung, Lochdurchmesser d = 22.0 mm, Lochlänge l = 22.0 mm, Dicke der Lochschweißung"
                " a = 10.0 mm\n"_cp) +
            " Bemessungsschnittgrößen im Anschlussblech 1\n"
            " Querkraft parallel zur Nahtlängsachse  V╬\\∥,Ed╬r = 20.00 kN\n"_rf +
            Out +
            " Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(τ╬\\∥╬r) = 909.09 kN/m\n"
            " resultierende Nahtkraft: F╬\\w,Ed╬r = (F╬\\Ed╬r(τ╬\\∥╬r)² + F╬\\Ed╬r(τ╬\\⊥╬r)²)╬/1/2╬r = 909.09 kN/m\n"
            " wirksame Schweißnahtfläche:  A╬\\w╬r = π╬/.╬rd²/4 + (l-d)╬/.╬rd = 3.80 cm²\n"
            " Tragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬rA╬\\w╬r/l╬\\eff╬r = 3591.32 kN/m,"
            "  f╬\\vw,d╬r = 207.8 N/mm²,  l╬\\eff╬r = 22.0 mm\n"
            " F╬\\w,Ed╬r = 909.09 kN/m  <  F╬\\w,Rd╬r = 3591.32 kN/m  ⇒  U╬\\╬r = 0.253  <  1  "_rf +
            Ok_Mark + "\n" + Result(" maximale Ausnutzung U╬\\max╬r = 0.253  <  1  "_cp + Ok_Mark + "\n", Verified) +
            Para_End);
    EXPECT_NEAR(F.c.results.A_w, 380.1327, 1e-4);
}

// A plug weld carries its shear over the area of the hole, EN 1993-1-8 4.3.5: U = V/(f_vw,d·A_w)
// with V = (V_∥,Ed² + V_⊥,Ed²)^1/2, A_w = d·(π·d/4 + (l - d)) and, for S235 plates, f_vw,d
// = 360/√3/(0.8·1.25) = 207.846 N/mm²; both sides of the check per the same length l_eff = l.
TEST(Verify_Weld_Connection, PlugWeldOverTheAreaOfTheHole) {
    const struct {
        double d, l, V_par, V_perp;
        double A_w, U;
    } cases[] = {
        {22, 22, 20000, 0, 380.1327, 0.253135},        // 20000/(207.846·380.133)
        {22, 40, 20000, 0, 776.1327, 0.123980},        // elongated hole: 22·(π·22/4 + 18)
        {30, 30, 40000, 30000, 706.8583, 0.340326},    // resultant 50 kN; π·30²/4
    };
    for (const auto& k : cases) {
        Weld_Fixture F(10, 10);
        F.c.weld.type = Weld_Plug;
        F.c.weld.a = 10.0;
        F.c.weld.d = k.d;
        F.c.weld.l = k.l;
        F.c.V_par_Ed = k.V_par;
        F.c.V_perp_Ed = k.V_perp;
        EXPECT_EQ(Verify_Weld_Connection(F.c, nullptr, 1, ""), 0) << k.d << " " << k.l;
        EXPECT_NEAR(F.c.results.A_w, k.A_w, 1e-4);
        // F_w,Rd per length (N/m) times l_eff (m) is f_vw,d·A_w.
        EXPECT_NEAR(F.c.results.F_w_Rd * k.l * 0.001, 207.846097 * k.A_w, 0.01);
        EXPECT_NEAR(F.c.U_max, k.U, 1e-6) << k.d << " " << k.l;
    }
}

TEST(Verify_Weld_Connection, PackingPlates) {
    // U_max = 0.5 with a = 4 mm: a_erf = 2.0 → 3.0 mm (minimum), leg a_1 = 3/cos 45° = 4.24 mm.
    struct Case {
        double t_p, a_erf;
        int flags;
    };
    const Case cases[] = {
        {6.0, 3.0, 0},                                             // separate welds 2 × 3.0 mm, U_p = 0.75
        {2.0, (3.0 / std::sqrt(0.5) + 2.0) * std::sqrt(0.5), 1},   // bridging: 4.41 mm > 4 mm
    };
    for (const Case& k : cases) {
        Weld_Fixture F;
        F.c.flags = Weld_Flag_Eccentricity;
        F.c.force_mode = Weld_Line_Forces;
        F.c.F_w_Ed = 415692.19;   // half of F_w,Rd = 831.38 kN/m
        F.c.packing = 1;
        F.c.t_p = k.t_p;
        EXPECT_EQ(Verify_Weld_Connection(F.c, nullptr, 0, ""), 0);
        EXPECT_NEAR(F.c.U_max, 0.5, 1e-6) << k.t_p;   // the packing rule does not enter U_max
        EXPECT_NEAR(F.c.results.a_erf, k.a_erf, 1e-9) << k.t_p;
        EXPECT_EQ(F.c.check_error_flags, k.flags) << k.t_p;
    }

    Weld_Fixture F;
    F.c.flags = Weld_Flag_Eccentricity;
    F.c.force_mode = Weld_Line_Forces;
    F.c.F_w_Ed = 415692.19;
    F.c.packing = 1;
    F.c.t_p = 2.0;
    const std::string weld =
        " F╬\\w,Ed╬r = 415.69 kN/m  <  F╬\\w,Rd╬r = 831.38 kN/m  ⇒  U╬\\╬r = 0.500  <  1  "_rf + Ok_Mark + "\n";
    const std::string text = Verification(F.c, 2);
    const std::string packing =
        " ╬HSchweißen mit Futterblechen\n"_cp + In +
        " erforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r╬/.╬ra = 2.0 mm,  U╬\\max╬r = 0.500\n"
        " Nahtdicke a╬\\erf╬r = 2.0 mm < 3.0 mm  ⇒  a╬\\erf╬r = 3.0 mm\n"
        " erforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(θ/2) = 4.2 mm,  cos(θ/2) = 0.707\n"
        " Futterblechdicke < erforderliche Schenkellänge der Schweißnaht  ⇒  \n"
        "   erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)╬/.╬rcos(θ/2) = 4.4 mm,  a╬\\1╬r = 4.2 mm\n"
        " Nahtdicke a = 4.0 mm  <  a╬\\erf╬r = 4.4 mm  "_rf +
        Not_Ok_Mark + "\n";
    const std::size_t at = text.find(" ╬HSchweißen mit Futterblechen"_cp);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(text.substr(at),
              packing + Result(" ╬Hmaximale Ausnutzung U╬\\max╬r╬H = 0.500  <  1  "_cp + Ok_Mark + "\n", Not_Verified) +
                  Para_End);
    EXPECT_NE(text.find(weld), std::string::npos);

    // Thick packing, detail level 1: separate welds.
    F.c.t_p = 6.0;
    const std::string thick = Verification(F.c, 1);
    EXPECT_NE(thick.find(" ╬HSchweißen mit Futterblechen\n"_cp + In +
                         " Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke 2 x "
                         "a╬\\erf╬r = 2 x 3.0 mm.\n"
                         " Nahtdicke a = 4.0 mm  >  a╬\\erf╬r = 3.0 mm  "_cp +
                         Ok_Mark + "\n"),
              std::string::npos);

    // Without loads only the required throat is given.
    F.c.context.verification = 0;
    const std::string bare = Verification(F.c, 0);
    EXPECT_NE(bare.find(" 2 x a╬\\erf╬r = 2 x 4.0 mm\n"_cp), std::string::npos);
    EXPECT_EQ(bare.find("Nachweis"), std::string::npos);
    EXPECT_DOUBLE_EQ(F.c.U_max, 0.0);
}

// Two-sided fillet welds over a packing plate whose parts meet at an angle: the smaller angle of
// inclination β (θ, or 180° − θ above 90°) sets the leg a_1 = a_erf/cos(β/2). a_erf = 3.0 mm (the
// minimum, U_max = 0.5), t_p = 2 mm: the weld bridges the packing with (a_1 + t_p)·cos(β/2).
// β = 60°: cos 30° = 0.866, a_1 = 3.464, (5.464)·0.866 = 4.732 mm; β = 70°: cos 35° = 0.819,
// a_1 = 3.662, (5.662)·0.819 = 4.638 mm; at 90° the angle is not named.
TEST(Verify_Weld_Connection, PackingPlateNamesTheSmallestAngleOfInclination) {
    struct Case {
        double theta;
        std::string angle_line;   // empty: none
        std::string leg_and_throat;
    };
    const std::string leg = " erforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(θ/2) = "_rf;
    const std::string bridge = "   erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)╬/.╬rcos(θ/2) = "_rf;
    const Case cases[] = {
        {120.0, " minimaler Neigungswinkel θ = 60°\n"_rf, leg + "3.5 mm,  cos(θ/2) = 0.866\n"_rf},
        {110.0, " minimaler Neigungswinkel θ = 70°\n"_rf, leg + "3.7 mm,  cos(θ/2) = 0.819\n"_rf},
        {70.0, " minimaler Neigungswinkel θ = 70°\n"_rf, leg + "3.7 mm,  cos(θ/2) = 0.819\n"_rf},
        {90.0, "", leg + "4.2 mm,  cos(θ/2) = 0.707\n"_rf},
    };
    const std::string throats[] = {"4.7 mm,  a╬\\1╬r = 3.5 mm\n"_cp, "4.6 mm,  a╬\\1╬r = 3.7 mm\n"_cp,
                                   "4.6 mm,  a╬\\1╬r = 3.7 mm\n"_cp, "4.4 mm,  a╬\\1╬r = 4.2 mm\n"_cp};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        Weld_Fixture F;
        F.c.flags = Weld_Flag_Eccentricity;
        F.c.force_mode = Weld_Line_Forces;
        F.c.F_w_Ed = 415692.19;   // half of F_w,Rd = 831.38 kN/m
        F.c.packing = 1;
        F.c.t_p = 2.0;
        F.c.weld.theta = c.theta;
        const std::string text = Verification(F.c, 2);
        const std::size_t at = text.find(" ╬HSchweißen mit Futterblechen\n"_cp);
        ASSERT_NE(at, std::string::npos) << c.theta;
        EXPECT_EQ(text.substr(at, text.find(" Nahtdicke a = 4.0 mm", at) - at),
                  " ╬HSchweißen mit Futterblechen\n"_cp + In + c.angle_line +
                      " erforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r╬/.╬ra = 2.0 mm,  U╬\\max╬r = 0.500\n"
                      " Nahtdicke a╬\\erf╬r = 2.0 mm < 3.0 mm  ⇒  a╬\\erf╬r = 3.0 mm\n"_rf +
                      c.leg_and_throat + " Futterblechdicke < erforderliche Schenkellänge der Schweißnaht  ⇒  \n"_rf +
                      bridge + throats[k])
            << c.theta;
    }
}

TEST(Verify_Weld_Connection, InputErrorAndUndeterminableForces) {
    // A slot narrower than 4t: an input error ends as one of a bolt, with the input error line, the
    // utilisation that cannot be found and the negative verdict.
    Weld_Fixture F(10, 10);
    F.c.weld.type = Weld_Slot;
    F.c.weld.a = 5.0;
    F.c.weld.d = 30.0;
    F.c.weld.l = 60.0;
    int result = -1;
    EXPECT_EQ(Verification(F.c, 1, &result),
              Para_Head + " Schlitzdurchmesser d = 30.0 mm < 4╬/.╬rt = 40.0 mm  "_cp + Not_Ok_Mark + "\n" +
                  " ╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden "_cp + Error_Mark +
                  "\n" + Not_Determinable_End() + Para_End);
    EXPECT_EQ(result, 1);
    EXPECT_DOUBLE_EQ(F.c.U_max, -1.0);
    EXPECT_EQ(F.c.check_error_flags, 1);

    // A one-sided fillet weld without throat: the forces cannot be determined; never "inf".
    Weld_Fixture G;
    G.c.side = Weld_One_Sided_Left;
    G.c.weld.a = 0.0;
    G.c.N_Ed = 100000;
    EXPECT_EQ(Verification(G.c, 1, &result), Para_Head + " wirksame Nahtdicke = 0  ⇒  Kräfte nicht ermittelbar "_rf +
                                                 Error_Mark + "\n" + Not_Determinable_End() + Para_End);
    EXPECT_EQ(result, 1);
    EXPECT_DOUBLE_EQ(G.c.U_max, -1.0);
    EXPECT_EQ(G.c.check_error_flags, 3);
    EXPECT_EQ(Verify_Weld_Connection(G.c, nullptr, 0, ""), 1);
    EXPECT_DOUBLE_EQ(G.c.U_max, -1.0);

    // The simplified method takes the same way.
    G.c.flags = Weld_Flag_Eccentricity;
    const std::string simplified = Verification(G.c, 2);
    EXPECT_EQ(simplified.find("inf"), std::string::npos);
    EXPECT_NE(simplified.find(" " + Not_Verified), std::string::npos);
    EXPECT_DOUBLE_EQ(G.c.U_max, -1.0);
}

TEST(Verify_Weld_Connection, GermanAnnexFootnoteAtDetailLevelZero) {
    // NA-DE with t_max = 20 mm asks for a ≥ 3.97 mm; a = 3.5 mm is marked, the run goes on, and the
    // result block ends with the utilisation, the verdict and the footnote.
    Weld_Fixture F(10, 20);
    NAD_Get_EC3()->variant = 1;
    F.c.weld.a = 3.5;
    F.c.N_Ed = 100000;
    EXPECT_EQ(
        Verification(F.c, 0),
        Para_Head +
            " NA-DE: Blechdicke t╬\\max╬r ≥ 3 mm: Nahtdicke a = 3.5 mm < a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = 3.97 mm  "_cp +
            Condition_Mark + "\n" +
            " σ╬\\1,w,Ed╬r = 202.0 N/mm²  <  f╬\\1w,d╬r = 360.0 N/mm²  ⇒  U╬\\╬r = 0.561  <  1  "_rf + Ok_Mark + "\n" +
            " σ╬\\2,w,Ed╬r = 101.0 N/mm²  <  f╬\\2w,d╬r = 259.2 N/mm²  ⇒  U╬\\╬r = 0.390  <  1  "_rf + Ok_Mark + "\n" +
            Result(" maximale Ausnutzung U╬\\max╬r = 0.561  <  1  "_cp + Ok_Mark + "\n", Verified) + Footnote_Line +
            Para_End);
    EXPECT_EQ(EC3_Condition_Footnote_Flag, 0);

    // Without the German annex the same weld meets the 3 mm rule.
    NAD_Get_EC3()->variant = 0;
    const std::string text = Verification(F.c, 0);
    EXPECT_EQ(text.find("NA-DE"), std::string::npos);
    EXPECT_EQ(text.find("Bedingung nach"), std::string::npos);
}

// The upper limit a_max = 0.7·t_min stems from the withdrawn DIN 18800-1; neither EN 1993-1-8 nor its
// German annex (which limits the throat from below only) carries it. Under the German annex a 6 mm
// fillet weld between plates of 8 and 20 mm (a_max = 5.6 mm) shows it as a detailing note, and the
// verdict is the one the same weld has without the note (recommended rules): the note stays outside.
TEST(Verify_Weld_Connection, GermanDetailingNoteStaysOutsideTheVerdict) {
    Weld_Fixture F(8, 20);
    F.c.weld.a = 6.0;
    F.c.N_Ed = 100000;
    NAD_Get_EC3()->variant = 1;
    int result = -1;
    const std::string german = Verification(F.c, 0, &result);
    const double U_german = F.c.U_max;
    EXPECT_NE(german.find(" Konstruktionshinweis (kein Nachweis): Nahtdicke a = 6.0 mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r"
                          " = 5.6 mm nach der zurückgezogenen DIN 18800-1 (EN 1993-1-8 und NA-DE begrenzen a nicht nach"
                          " oben)  "_cp + Warning_Mark + "\n"),
              std::string::npos)
        << german;
    EXPECT_NE(german.find(" " + Verified), std::string::npos) << german;
    EXPECT_EQ(result, 0);
    NAD_Get_EC3()->variant = 0;
    const std::string recommended = Verification(F.c, 0, &result);
    EXPECT_EQ(recommended.find("Konstruktionshinweis"), std::string::npos) << recommended;
    EXPECT_NE(recommended.find(" " + Verified), std::string::npos) << recommended;
    EXPECT_EQ(result, 0);
    EXPECT_DOUBLE_EQ(F.c.U_max, U_german);
}

TEST(Verify_Weld_Connection, SwitchesOfTheRun) {
    // Without loads only the strengths are shown and U_max stays 0.
    Weld_Fixture F;
    F.c.N_Ed = 100000;
    F.c.context.verification = 0;
    EXPECT_EQ(
        Chapter(F.c, 0),
        Para_Head +
            Weld_And_Plates_Only(
                " Kehlnaht, beidseitig, Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = 100.0 mm (voll ausgeführt)\n"_cp, 10,
                10) +
            " Tragfähigkeiten einer Schweißnaht:  f╬\\1w,d╬r = 360.0 N/mm², f╬\\2w,d╬r = 259.2 N/mm²\n"_cp + Para_End);
    EXPECT_DOUBLE_EQ(F.c.U_max, 0.0);

    // Without the connection's own summary no result block.
    F.c.context.verification = 1;
    F.c.context.summary = 0;
    const std::string text = Verification(F.c, 1);
    EXPECT_EQ(text.find("maximale Ausnutzung"), std::string::npos);
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);
    EXPECT_NEAR(F.c.U_max, 0.491, 0.001);

    // Flag bit 4 of an older file does not skip the checks: flag word 48 (simplified method) on an
    // overloaded weld, 1000 kN over 2 × 100 mm: F_w,Ed = 5000 > 831.38 kN/m, U = 6.014.
    F.c.context.summary = 1;
    F.c.flags = Weld_Flag_Skip_Checks | Weld_Flag_Eccentricity;
    F.c.N_Ed = 1000000;
    const std::string skipped = Verification(F.c, 1);
    EXPECT_EQ(skipped.find("Nachweis erbracht"), std::string::npos);
    EXPECT_NE(skipped.find(Not_Verified), std::string::npos);
    EXPECT_NEAR(F.c.U_max, 5000.0 / 831.3843876, 1e-6);
}

// Hand-worked utilisations of the rules that lay on the unsafe side. Plates S 235 (f_u 360, β_w 0.8),
// γM0 1.0, γM2 1.25: f_1w,d 360, f_2w,d 259.2, full-penetration butt welds f_sw = min(235, 259.2).
TEST(Verify_Weld_Connection, UtilisationsOnTheSafeSide) {
    struct Case {
        const char* name;
        std::function<void(Weld_Fixture&)> set;
        double U;
    };
    auto butt = [](Weld_Fixture& F, int full_penetration) {
        F.c.weld.type = Weld_Butt;
        F.c.weld.full_penetration = full_penetration;
    };
    const Case cases[] = {
        // Two-sided fillet, θ 90°, a 4, l_eff 100, N 100 kN, V⊥ 100 kN: f_N = f_s = 500 N/mm; the
        // governing weld has σ⊥ = 0, τ⊥ = 1000·0.7071/4 = 176.78 N/mm²: √3·176.78/360 = 0.851 (the
        // relieved weld only gave σ⊥ = 176.78, U_2 = 0.682).
        {"V perp 100 kN",
         [](Weld_Fixture& F) {
             F.c.N_Ed = 100000;
             F.c.V_perp_Ed = 100000;
         },
         0.85052},
        // V⊥ 200 kN: σ⊥ = 500·0.7071/4 = 88.39, τ⊥ = 1500·0.7071/4 = 265.17 N/mm²:
        // (88.39² + 3·265.17²)^½ = 467.71 N/mm², U = 1.299.
        {"V perp 200 kN",
         [](Weld_Fixture& F) {
             F.c.N_Ed = 100000;
             F.c.V_perp_Ed = 200000;
         },
         1.29919},
        // One-sided, t_2 10, a 5: N −100 kN, M∥ −1 kNm: ΔM = 500 kNmm, F_N = 100 + 6·500/5 = 700 kN,
        // σ⊥ = τ⊥ = 7000·0.7071/5 = 989.95 N/mm², σ_eq = 1979.90: U = 5.500 (was F_N = 0, U = 0).
        {"one-sided N -100 kN, M par -1 kNm",
         [](Weld_Fixture& F) {
             F.c.side = Weld_One_Sided_Left;
             F.c.weld.a = 5.0;
             F.c.N_Ed = -100000;
             F.c.M_par_Ed = -1000;
         },
         5.49972},
        // N 0, M∥ +1 kNm presses the root: contact force 1000/10 = 100 kN, σ⊥ = τ⊥ = 141.42 N/mm²,
        // σ_eq = 282.84: U = 0.786.
        {"one-sided M par +1 kNm",
         [](Weld_Fixture& F) {
             F.c.side = Weld_One_Sided_Left;
             F.c.weld.a = 5.0;
             F.c.M_par_Ed = 1000;
         },
         0.78567},
        // Butt weld t 10, N 100 kN, M∥ −0.2 kNm: F_N = 100 + 6·200/10 = 220 kN, σ = 220 N/mm²:
        // 2200/(235·10) = 0.936 (was |100 − 120| = 20 kN, and 259.2 N/mm²).
        {"butt weld N and M par",
         [&](Weld_Fixture& F) {
             butt(F, 1);
             F.c.N_Ed = 100000;
             F.c.M_par_Ed = -200;
         },
         0.93617},
        // In line, t_1 10, t_2 20, l 200, M∥ 1 kNm: over the thinner plate σ = 6·1000/10/200/10 =
        // 300 N/mm², U = 300/235 = 1.277.
        {"butt joint in line",
         [&](Weld_Fixture& F) {
             butt(F, 1);
             F.c.weld.theta = 0.0;
             F.c.weld.l_w = 200.0;
             F.c.plate2.t = 20.0;
             F.Derive_Materials();
             F.c.M_par_Ed = 1000;
         },
         1.27660},
        // Two-sided partial penetration, t_2 20, a 6, l 200, M∥ 5 kNm: lever t_2 − a = 14 mm,
        // σ⊥ = 5000/14/200/6 = 297.62 N/mm²: U_2 = 297.62/259.2 = 1.148 (with t_2: 0.804).
        {"partial penetration M par",
         [&](Weld_Fixture& F) {
             butt(F, 0);
             F.c.weld.a = 6.0;
             F.c.weld.l_w = 200.0;
             F.c.plate1.t = F.c.plate2.t = 20.0;
             F.Derive_Materials();
             F.c.M_par_Ed = 5000;
         },
         1.14823},
        // Simplified method, butt weld t 10, V∥ 200 kN: 2000 kN/m against the shear 235·10/√3 =
        // 1356.77 kN/m: U = 1.474; the same with the stress 200 N/mm² given.
        {"simplified butt weld",
         [&](Weld_Fixture& F) {
             butt(F, 1);
             F.c.flags = Weld_Flag_Eccentricity;
             F.c.V_par_Ed = 200000;
         },
         1.47409},
        {"simplified butt weld, stress given",
         [&](Weld_Fixture& F) {
             butt(F, 1);
             F.c.flags = Weld_Flag_Eccentricity;
             F.c.force_mode = Weld_Stresses;
             F.c.sigma_w_Ed = 200.0;
         },
         1.47409},
        // S350 MC under edition 1 has no β_w: 1.0 is taken, f_1w,d = 430/1.25 = 344 N/mm²;
        // N 100 kN: σ_eq = 176.78 N/mm², U = 0.514.
        {"S350 MC",
         [](Weld_Fixture& F) {
             F.c.context.edition = Code_Edition_2025;
             F.Set_Grade(36);
             F.c.N_Ed = 100000;
         },
         0.51389},
    };
    for (const Case& k : cases) {
        Weld_Fixture F;
        k.set(F);
        int result = -1;
        const std::string text = Chapter(F.c, 2, &result);
        EXPECT_EQ(result, 0) << k.name;
        EXPECT_NEAR(F.c.U_max, k.U, 0.00001) << k.name;
        // No number printed as infinite or undefined ("vereinfacht" holds the letters "inf").
        EXPECT_EQ(text.find(" inf"), std::string::npos) << k.name;
        EXPECT_EQ(text.find("-inf"), std::string::npos) << k.name;
        EXPECT_EQ(text.find("nan"), std::string::npos) << k.name;
        // The compute-only run gives the same.
        EXPECT_EQ(Verify_Weld_Connection(F.c, nullptr, 0, ""), 0) << k.name;
        EXPECT_NEAR(F.c.U_max, k.U, 0.00001) << k.name;
    }
}

TEST(Verify_Weld_Connection, WeldsThatAreNeverDeclaredVerified) {
    // A fillet weld l_w 40, a 6 (l_eff 28 mm) carrying 10 kN is statically ineffective: its
    // utilisation is shown, the verdict is negative.
    Weld_Fixture F;
    F.c.weld.a = 6.0;
    F.c.weld.l_w = 40.0;
    F.c.weld.full_length = 0;
    F.c.N_Ed = 10000;
    EXPECT_EQ(Verify_Weld_Connection(F.c, nullptr, 1, ""), 0);
    EXPECT_EQ(F.c.check_error_flags & 1, 1);
    EXPECT_GT(F.c.U_max, 0.0);
    const std::string text = Verification(F.c, 1);
    EXPECT_NE(text.find(" wirksame Nahtlänge l╬\\eff╬r = 28.0 mm < 30 mm  ⇒  statisch nicht wirksam (EN 1993-1-8 4.5.1(2)) "_rf + Not_Ok_Mark),
              std::string::npos);
    EXPECT_NE(text.find(Not_Verified), std::string::npos);
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);
    // Unloaded it only carries the warning.
    F.c.N_Ed = 0.0;
    EXPECT_EQ(Verify_Weld_Connection(F.c, nullptr, 1, ""), 0);
    EXPECT_EQ(F.c.check_error_flags, 0);

    // A kind of weld outside 0 to 3: input error, not determinable.
    Weld_Fixture G;
    G.c.weld.type = 4;
    G.c.N_Ed = 10000;
    int result = -1;
    EXPECT_EQ(Verification(G.c, 1, &result),
              Para_Head + " Nahtart 4 nicht definiert  " + Error_Mark + "\n" +
                  " ╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden "_cp + Error_Mark +
                  "\n" + Not_Determinable_End() + Para_End);
    EXPECT_EQ(result, 1);
    EXPECT_DOUBLE_EQ(G.c.U_max, -1.0);
    EXPECT_EQ(G.c.check_error_flags & 1, 1);

    // The one-sided partial-penetration butt weld on the right at 90° with a 12 mm throat in a
    // 10 mm plate is refused (its thickness was infinite before).
    Weld_Fixture H;
    H.c.weld.type = Weld_Butt;
    H.c.side = Weld_One_Sided_Right;
    H.c.weld.a = 12.0;
    H.c.N_Ed = 10000;
    EXPECT_EQ(Verify_Weld_Connection(H.c, nullptr, 1, ""), 1);
    EXPECT_DOUBLE_EQ(H.c.U_max, -1.0);

    // A plug weld whose force cannot be determined (no plug thickness, detailing rules off, a plate
    // without thickness) is not determinable, not verified by default.
    Weld_Fixture P(0, 10);
    P.c.flags |= Weld_Flag_No_Detailing;
    P.c.weld.type = Weld_Plug;
    P.c.weld.a = 0.0;
    P.c.weld.d = P.c.weld.l = 22.0;
    P.c.V_par_Ed = 20000;
    EXPECT_EQ(Verify_Weld_Connection(P.c, nullptr, 1, ""), 1);
    EXPECT_DOUBLE_EQ(P.c.U_max, -1.0);

    // Detailing rules switched off (a flag only a file sets): the plates still take their
    // strengths (S235, f_u 360: F_w,Rd = 360/√3/(0.8·1.25)·4 = 831.38 kN/m against 10 kN over
    // 100 mm = 100 kN/m), the rules left out are said and named by the verdict.
    Weld_Fixture Z;
    Z.c.flags = Weld_Flag_No_Detailing | Weld_Flag_Eccentricity;   // simplified method
    Z.c.plate1.material.f_u = Z.c.plate2.material.f_u = 0.0;
    Z.c.N_Ed = 10000;
    const std::string unruled = Verification(Z.c, 1, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NE(unruled.find(" Konstruktionsregeln der Naht (Blechdicke, Nahtdicke, Nahtlänge) ausgeschaltet: nicht"
                           " überprüft "_cp + Warning_Mark + "\n"),
              std::string::npos)
        << unruled;
    EXPECT_NE(unruled.find(" = 831.38 kN/m"), std::string::npos) << unruled;
    EXPECT_NE(unruled.find(" " + Verified_Except("Konstruktionsregeln der Naht")), std::string::npos) << unruled;
    EXPECT_EQ(Z.c.check_error_flags, 0);
}


// The filtered weld description prints the description only for a weld kind its mode names: mode 1
// fillet welds, modes 2 and 3 fillet and butt welds, mode 0 every kind; never without a stream.
TEST(Weld_Description, TheFilteredDescriptionPrintsOnlyTheKindsOfItsMode) {
    const struct {
        int type, mode;
        bool printed;
    } cases[] = {
        {Weld_Fillet, 0, true}, {Weld_Slot, 0, true},  {Weld_Butt, 0, true},  {Weld_Plug, 0, true},
        {Weld_Fillet, 1, true}, {Weld_Slot, 1, false}, {Weld_Butt, 1, false}, {Weld_Plug, 1, false},
        {Weld_Fillet, 2, true}, {Weld_Slot, 2, false}, {Weld_Butt, 2, true},  {Weld_Plug, 2, false},
        {Weld_Fillet, 3, true}, {Weld_Slot, 3, false}, {Weld_Butt, 3, true},  {Weld_Plug, 3, false},
    };
    const std::string nothing = Paragraph_Of([](FILE*) {});
    for (const auto& c : cases) {
        Weld_Fixture fx;
        fx.c.weld.type = c.type;
        fx.c.weld.d = 20.0;
        const Weld& w = fx.c.weld;
        const std::string whole = Paragraph_Of([&](FILE* f) { Print_Weld_Description(w, Weld_Two_Sided, 0, 0, f, 0, 0); });
        ASSERT_NE(whole, nothing) << c.type;
        const std::string filtered =
            Paragraph_Of([&](FILE* f) { Print_Weld_Description_Filtered(w, Weld_Two_Sided, 0, 0, f, 0, c.mode); });
        EXPECT_EQ(filtered, c.printed ? whole : nothing) << c.type << " " << c.mode;
        Print_Weld_Description_Filtered(w, Weld_Two_Sided, 0, 0, nullptr, 0, c.mode);   // no stream: nothing to write to
    }
    // The fillet weld's line as the input protocol shows it.
    Weld_Fixture fx;
    EXPECT_NE(Paragraph_Of([&](FILE* f) { Print_Weld_Description_Filtered(fx.c.weld, Weld_Two_Sided, 0, 0, f, 0, 1); })
                  .find(" Kehlnaht, beidseitig, Nahtdicke a = 4.0 mm"),
              std::string::npos);
}
