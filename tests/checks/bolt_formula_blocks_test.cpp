// The formula blocks of shear, bearing and tension at Detail_Level 2 under both editions, for a
// bolt, a rivet, an injection bolt and an anchor bolt with anchor plate, as whole report texts.
#include <gtest/gtest.h>

#include <string>

#include "annex/annex_record.h"
#include "checks/bolt_resistances.h"
#include "checks/bolt_test_support.h"
#include "checks/check_context_support.h"
#include "frame/code_edition.h"
#include "frame/concrete_grade.h"

// Hand values (γM0 1.0, γM2 1.25; plates S235 with f_u = 360 N/mm²):
//
// Bolt M20 8.8, thread in the shear plane, t = 10 mm, e_1 40, e_2 30, p_1 = p_2 = 60, d_0 = 22:
//   F_v,Rd = 0.6·800·244.8/1.25 = 94003.2 N; F_t,Rd = 0.9·800·244.8/1.25 = 141004.8 N.
//   Edition 0: α_d,i = 60/66 - 1/4 = 0.659, α_d,a = 40/66 = 0.606 = α_b; k = 1.4·60/22 - 1.7
//   = 2.8·30/22 - 1.7 = 2.118; F_b,Rd = 2.118·0.606·360·20·10/1.25 = 73943.8 N.
//   Edition 1: α_d,i = 60/22 - 0.5 = 2.227, α_d,a = 40/22 = 1.818 = α_b; F_b,Rd = 1.818·360·200/1.25
//   = 104727 N; N_u,Rd = 2·(30 - 11)·10·360/1.25 = 109440 N is larger.
// Rivet d_0 = 21 mm of RSt 38 (f_ur = 370): A_0 = 346.36 mm²; F_v,Rd = F_t,Rd = 0.6·370·346.36/1.25
//   = 61513.6 N. Edition 0: α_d,i = 60/63 - 1/4 = 0.702, α_d,a = 40/63 = 0.635; k = 1.4·60/21 - 1.7
//   = 2.3; F_b,Rd = 2.3·0.635·360·21·10/1.25 = 88320 N. Edition 1: α_b = 40/21 = 1.905,
//   F_b,Rd = 115200 N, limited by N_u,Rd = 2·(30 - 10.5)·10·360/1.25 = 112320 N.
// Injection bolt M20 10.9, shank: F_v,Rd = 0.6·1000·314.16/1.25 = 150796 N; bearing as the bolt.
// Anchor M20 5.6 with anchor plate (d_h 60, t_h 15, ℓ_e 150) through 20 mm S235 into C25/30,
//   e_1 = e_2 = 50, p_1 = p_2 = 150: V⁰_Rk,s = 0.6·244.8·500 = 73440 N, γ_Ms = 500/300 = 1.667,
//   V_Rd,s = 44064 N. N_Rk,s = 244.8·500 = 122400 N, in tension γ_Ms = 1.2·500/300 = 2.0,
//   N_Rd,s = 61200 N; A_h = π/4·(60² - 20²)
//   = 2513.27 mm², N_Rk,p = 7.5·2513.27·25 = 471239 N, N_Rd,p = 314159 N. Edition 0: α_d,a = 50/66
//   = 0.758, k = 2.5, F_b,Rd = 2.5·0.758·360·20·20/1.25 = 218182 N; edition 1: α_b = 50/22 = 2.273,
//   F_b,Rd = 261818 N, N_u,Rd = 2·39·20·360/1.25 = 449280 N.
namespace {

enum Kind { Kind_Bolt, Kind_Rivet, Kind_Injection_Bolt, Kind_Anchor };

// Builds the connection for one kind. Both plates are 10 mm thick, with e_1 = 40, e_2 = 30 and p_1
// = p_2 = 60 mm, as in the hand values above. The anchor is built by Test_Anchor_Joint instead and
// returns early. The other three kinds reach Derive_Fastener_Data with the same edition that the
// plates got.
Bolt_Connection Joint(Kind kind, int edition = Code_Edition_2010) {
    Bolt_Connection C;
    // The fields that are not set below keep the values that Init_Bolt_Connection gives them.
    Init_Bolt_Connection(&C);
    // F refers into C. The anchor case reassigns C as a whole but returns before F is used again.
    Fastener& F = C.fastener;
    // Both plates are the same 10 mm plate, so t = 10 mm and f_u = 360 N/mm² enter every bearing
    // and edge value of the first three kinds.
    C.plate_1 = C.plate_2 = Test_Plate(10.0, 0, edition);
    C.e_11 = C.e_12 = 40.0;
    C.e_21 = C.e_22 = 30.0;
    C.p_1 = C.p_2 = 60.0;
    switch (kind) {
    case Kind_Bolt:
        F.type = Fastener_Bolt;
        F.size_index = Bolt_Size_M20;
        F.class_index = Bolt_Class_8_8;
        // With the thread in the shear plane, α_v = 0.6 applies to the stress area 244.8 mm². This
        // gives F_v,Rd = 0.6·800·244.8/1.25 = 94003.2 N.
        C.options = Bolt_Option_Thread_In_Shear_Plane;
        break;
    case Kind_Rivet:
        F.type = Fastener_Rivet;
        // The rivet takes its strength from the material table. The test switches to the annex
        // variant that holds that material's strengths.
        F.material_index = Fastener_Material_Table_1;
        // The hole diameter is given directly: A_0 = π·21²/4 = 346.36 mm², the area for both shear
        // and tension.
        F.d_0 = 21.0;
        break;
    case Kind_Injection_Bolt:
        F.type = Fastener_Injection_Bolt;
        F.size_index = Bolt_Size_M20;
        // No thread option is set, so the shank area 314.16 mm² carries the shear:
        // 0.6·1000·314.16/1.25 = 150796 N.
        F.class_index = Bolt_Class_10_9;
        break;
    case Kind_Anchor:
        // The lambda sets class 5.6 (f_uk = 500), an anchor plate and ℓ_e = 150 mm on the fastener
        // that Test_Anchor_Joint makes. The whole connection built above is replaced.
        C = Test_Anchor_Joint(8, [](Fastener& f) {
            f.material_index = Fastener_Material_Bolt_Class;
            f.class_index = Bolt_Class_5_6;
            f.anchorage = Anchorage_Anchor_Plate;
            f.l_e = 150.0;
        }, 0.0, 300.0, edition);
        // With the thread in the shear plane, the stress area 244.8 mm² enters V⁰_Rk,s =
        // 0.6·244.8·500 = 73440 N.
        C.options = Bolt_Option_Thread_In_Shear_Plane;
        // Only the first plate's distances are 50 mm. The second plate's are set to 0. With d_0 =
        // 22, α_d,a is 50/66 = 0.758 under edition 0 and 50/22 = 2.273 under edition 1.
        C.e_11 = C.e_21 = 50.0;
        C.e_12 = C.e_22 = 0.0;
        // p = 150 mm makes the inner values large: α_d,i = 150/66 - 1/4 = 2.02 and k_1,i =
        // 1.4·150/22 - 1.7 = 7.85. The cap of 2.5 therefore decides k_1.
        C.p_1 = C.p_2 = 150.0;
        return C;
    }
    // Derives the edition-dependent fastener data, such as d_0 = 22 mm for the M20 in the hand
    // values. The anchor path never reaches this call.
    Derive_Fastener_Data(&F, nullptr, 0, edition);
    return C;
}

// An empty expected block is compared with an empty string as it stands. Only a non-empty block is
// wrapped by Para_Lines. The injection bolt's tension block is the empty case.
std::string Para_Lines_Or_None(const std::string& lines) { return lines.empty() ? "" : Para_Lines(lines); }

// The three report texts expected from one kind and edition, one for each Compute_* call.
struct Blocks {
    std::string shear, bearing, tension;
};

// 2.45 cm² is the stress area 244.8 mm² rounded, and 94.00 kN is the 94003.2 N of the hand values.
const std::string Bolt_Shear =
    " Gewinde in der Scherfuge: α╬\\v╬r = 0.6 für FK 8.8,  A = 2.45 cm²\n"
    " Abschertragfähigkeit:  F╬\\v,Rd╬r = α╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / γ╬\\M2╬r = 94.00 kN,  f╬\\ub╬r = 800.0 N/mm²\n"_rf;
// k_2 = 0.90 gives 0.9·800·244.8/1.25 = 141004.8 N, printed as 141.00 kN.
const std::string Bolt_Tension =
    " Zugtragfähigkeit einer Schraube:  F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / γ╬\\M2╬r = 141.00 kN,"
    "  k╬\\2╬r = 0.90,  f╬\\ub╬r = 800.0 N/mm²\n"_rf;
// The bearing formula names k_1 of EN 1993-1-8 Table 3.4 (edition 0), the material factor k_m of
// the revised rules (edition 1).
const std::string Bearing_Line_Edition_0 =
    " Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (k╬\\1╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / γ╬\\M2╬r = "_rf;
const std::string Bearing_Line_Edition_1 =
    " Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / γ╬\\M2╬r = "_rf;
// Under edition 1 the bolt's bearing text states k_m = 1.0 before the bearing line. The rivet
// states its own k_m line.
const std::string Normal_k_m = " normale Schraube k╬\\m╬r = 1.0\n"_cp;
// Only the head of the edge-bolt line; the value and the comparison are appended where the text is
// composed. For the bolt it gives 2·(30 - 11)·10·360/1.25 = 109440 N.
const std::string Edge_Bolt = " Randschraube quer zur Kraftrichtung:  N╬\\u,Rd╬r = 2╬/.╬r(e╬\\2╬r-d╬\\0╬r/2)╬/.╬rt╬/.╬rf╬\\u╬r/γ╬\\M2╬r = "_rf;
// A rivet is named so where the lines name the fastener.
const std::string Rivet_k_m = " normaler Niet k╬\\m╬r = 1.0\n"_cp;
// The same formula worded for a rivet. With d_0 = 21 it gives 2·(30 - 10.5)·10·360/1.25 = 112320
// N.
const std::string Edge_Rivet = " Randniet quer zur Kraftrichtung:  N╬\\u,Rd╬r = 2╬/.╬r(e╬\\2╬r-d╬\\0╬r/2)╬/.╬rt╬/.╬rf╬\\u╬r/γ╬\\M2╬r = "_rf;
// The bolt and the injection bolt share this text under edition 0, since both are M20 with d_0 =
// 22: 60/66 - 1/4 = 0.66 and 40/66 = 0.61.
const std::string Bolt_Bearing_2010 =
    " in Kraftrichtung wirkend:  α╬\\d,i╬r = p╬\\1╬r/(3╬/.╬rd╬\\0╬r)-1/4 = 0.66  (innen liegende Schraube)\n"
    " in Kraftrichtung wirkend:  α╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 0.61  (am Rand liegende Schraube)\n"_rf;
// Both k_1 candidates equal 2.118 here (1.4·60/22 - 1.7 = 2.8·30/22 - 1.7). So k_1 = 2.12 and
// F_b,Rd = 2.118·0.606·360·20·10/1.25 = 73.94 kN.
const std::string Bolt_k_2010 =
    " quer zur Kraftrichtung wirkend:  k╬\\1,i╬r = 1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7 = 2.12  (innen liegende Schraube)\n"
    " quer zur Kraftrichtung wirkend:  k╬\\1,a╬r = min(2.8╬/.╬re╬\\2╬r/d╬\\0╬r-1.7, 1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7) = 2.12"
    "  (am Rand liegende Schraube)\n"
    "   ⇒  k╬\\1╬r = 2.12  (der kleinste Wert von  k╬\\1,i╬r, k╬\\1,a╬r  oder  2.5)\n"_rf +
    Bearing_Line_Edition_0 + "73.94 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm,  d = 20.0 mm\n"_cp;
// Edition-1 coefficients: 60/22 - 0.5 = 2.23 and 40/22 = 1.82.
const std::string Bolt_Bearing_2025_Head =
    " innen liegende Schraube:  α╬\\d,i╬r = p╬\\1╬r/d╬\\0╬r-1/2 = 2.23\n"
    " am Rand liegende Schraube:  α╬\\d,a╬r = e╬\\1╬r/d╬\\0╬r = 1.82\n"_rf;
// The edge limit of 109.44 kN exceeds F_b,Rd = 104.73 kN, so the bearing value stands and the line
// closes with the OK mark. For the rivet the smaller N_u,Rd replaces F_b,Rd instead.
const std::string Bolt_Bearing_2025_Tail =
    Normal_k_m + Bearing_Line_Edition_1 + "104.73 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm,  d = 20.0 mm\n"_cp + Edge_Bolt +
    "109.44 kN > F╬\\b,Rd╬r  "_cp + Note_Ok_Mark + "\n";

// A_0 = 346.36 mm² is printed as 3.46 cm². F_v,Rd = 0.6·370·346.36/1.25 = 61.51 kN per shear
// plane.
const std::string Rivet_Shear =
    " Querschnittsfläche des Nietlochs:  A╬\\0╬r = π╬/.╬rd╬\\0╬r²/4 = 3.46 cm²\n"
    " Abschertragfähigkeit je Scherfuge:  F╬\\v,Rd╬r = (0.6╬/.╬rf╬\\ur╬r╬/.╬rA╬\\0╬r) / γ╬\\M2╬r = 61.51 kN,"
    "  f╬\\ur╬r = 370.0 N/mm²\n"_rf;
// The rivet's tension uses the same formula and value as its shear, and also prints A_0 in mm².
const std::string Rivet_Tension =
    " Zugtragfähigkeit eines Niets:  F╬\\t,Rd╬r = (0.6╬/.╬rf╬\\ur╬r╬/.╬rA╬\\0╬r) / γ╬\\M2╬r = 61.51 kN,"
    "  f╬\\ur╬r = 370.0 N/mm²,  A╬\\0╬r = 346.4 mm²\n"_rf;

const std::string Injection_Shear =
    " Schaft in der Scherfuge:  α╬\\v╬r = 0.6,  A = 3.14 cm²\n"
    " Abschertragfähigkeit:  F╬\\v,Rd╬r = α╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / γ╬\\M2╬r = 150.80 kN,  f╬\\ub╬r = 1000.0 N/mm²\n"_rf;

// For the anchor in shear, f_uk/f_yk = 500/300 = 1.667 exceeds 1.25, so γ_Ms = 1.67.
const std::string Gamma_Ms_Text =
    "γ╬\\Ms╬r = max(f╬\\uk╬r/f╬\\yk╬r,1.25) = 1.67  für  f╬\\uk╬r ≤ 800 N/mm² und f╬\\yk╬r/f╬\\uk╬r ≤ 0.8\n"_rf;
// The shear block ends with V_Rd,s = 73440/1.667 = 44064 N, taken over as F_v,Rd.
const std::string Anchor_Shear =
    " Stahlplatte direkt auf dem Beton  ⇒  ohne Hebelarm (EN 1992-4 6.2.2.3)\n"
    " Widerstand gegen Stahlbruch:  V╬\\Rk,s╬r = k╬\\7╬r╬/.╬rV╬\\Rk,s╬/0╬r = 73.44 kN,  k╬\\7╬r = 1.0\n"
    "   V╬\\Rk,s╬/0╬r = k╬\\6╬r╬/.╬rA╬\\s╬r╬/.╬rf╬\\uk╬r = 73.44 kN,  k╬\\6╬r = 0.6,  f╬\\uk╬r = 500.0 N/mm²\n"
    " Stahlversagen:  V╬\\Rd,s╬r = V╬\\Rk,s╬r/γ╬\\Ms╬r = 44.06 kN,  "_rf +
    Gamma_Ms_Text + " Abschertragfähigkeit einer Ankerschraube F╬\\v,Rd╬r = V╬\\Rd,s╬r = 44.06 kN\n"_cp;
// Steel failure gives 122400/2.0 = 61200 N and pull-out 471239/1.5 = 314159 N. Pull-out is the
// larger, so F_t,Rd stays at 61.20 kN.
const std::string Anchor_Tension =
    " Widerstand gegen Stahlbruch:  N╬\\Rk,s╬r = A╬\\s╬r╬/.╬rf╬\\uk╬r = 122.40 kN,  f╬\\uk╬r = 500.0 N/mm²,"
    "  A╬\\s╬r = 244.8 mm²\n"
    "   N╬\\Rd,s╬r = N╬\\Rk,s╬r/γ╬\\Ms╬r = 61.20 kN,  γ╬\\Ms╬r = max(1.2╬/.╬rf╬\\uk╬r/f╬\\yk╬r,1.4) = 2.00\n"
    " Zugtragfähigkeit einer Ankerschraube F╬\\t,Rd╬r = 61.20 kN\n"
    " Widerstand gegen Herausziehen:  N╬\\Rk,p╬r = k╬\\2╬r╬/.╬rA╬\\h╬r╬/.╬rf╬\\ck╬r = 471.24 kN,  k╬\\2╬r = 7.5,"
    "  A╬\\h╬r = 25.13 cm²,  f╬\\ck╬r = 25.0 N/mm²\n"
    "   N╬\\Rd,p╬r = N╬\\Rk,p╬r/γ╬\\Mc╬r = 314.16 kN,  γ╬\\Mc╬r = γ╬\\c╬r = 1.50\n"
    " Zugtragfähigkeit einer Ankerschraube für N╬\\Rd,p╬r > F╬\\t,Rd╬r: F╬\\t,Rd╬r = 61.20 kN\n"_rf;

// Any edition other than 0 gets the revised k_m text. The bolt and the injection bolt differ in
// bearing only in the f_ub/f_u candidate of the α_b line: 800/360 = 2.22 and 1000/360 = 2.78 under
// edition 0, and three times that, 6.67 and 8.33, under edition 1. That line is spliced between
// the shared parts.
Blocks Expected(Kind kind, int edition) {
    switch (kind) {
    case Kind_Bolt:
        return {Bolt_Shear,
                edition == 0 ? Bolt_Bearing_2010 +
                                   "   ⇒  α╬\\b╬r = 0.61  (der kleinste Wert von  α╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = 2.22  oder  1.0)\n"_rf +
                                   Bolt_k_2010
                             : Bolt_Bearing_2025_Head +
                                   "   ⇒  α╬\\b╬r = 1.82  (der kleinste Wert von  α╬\\d,i╬r, α╬\\d,a╬r  oder  3╬/.╬rf╬\\ub╬r/f╬\\u╬r"
                                   " = 6.67  oder  3.0)\n"_rf +
                                   Bolt_Bearing_2025_Tail,
                Bolt_Tension};
    // Edition 0: k_1 = 1.4·60/21 - 1.7 = 2.30 and F_b,Rd = 88.32 kN. Edition 1: F_b,Rd = 115.20 kN
    // exceeds N_u,Rd = 112.32 kN, which takes its place.
    case Kind_Rivet:
        return {Rivet_Shear,
                edition == 0
                    ? " in Kraftrichtung wirkend:  α╬\\d,i╬r = p╬\\1╬r/(3╬/.╬rd╬\\0╬r)-1/4 = 0.70  (innen liegender Niet)\n"
                      " in Kraftrichtung wirkend:  α╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 0.63  (am Rand liegender Niet)\n"
                      "   ⇒  α╬\\b╬r = 0.63  (der kleinste Wert von  α╬\\d╬r  oder  f╬\\ur╬r/f╬\\u╬r = 1.03  oder  1.0)\n"
                      " quer zur Kraftrichtung wirkend:  k╬\\1,i╬r = 1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7 = 2.30  (innen liegender Niet)\n"
                      " quer zur Kraftrichtung wirkend:  k╬\\1,a╬r = min(2.8╬/.╬re╬\\2╬r/d╬\\0╬r-1.7, 1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7)"
                      " = 2.30  (am Rand liegender Niet)\n"
                      "   ⇒  k╬\\1╬r = 2.30  (der kleinste Wert von  k╬\\1,i╬r, k╬\\1,a╬r  oder  2.5)\n"_rf +
                          Bearing_Line_Edition_0 + "88.32 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm,  d = 21.0 mm\n"_cp
                    : " innen liegender Niet:  α╬\\d,i╬r = p╬\\1╬r/d╬\\0╬r-1/2 = 2.36\n"
                      " am Rand liegender Niet:  α╬\\d,a╬r = e╬\\1╬r/d╬\\0╬r = 1.90\n"
                      "   ⇒  α╬\\b╬r = 1.90  (der kleinste Wert von  α╬\\d,i╬r, α╬\\d,a╬r  oder  3╬/.╬rf╬\\ur╬r/f╬\\u╬r = 3.08"
                      "  oder  3.0)\n"_rf +
                          Rivet_k_m + Bearing_Line_Edition_1 +
                          "115.20 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm,  d = 21.0 mm\n"_cp + Edge_Rivet +
                          "112.32 kN < F╬\\b,Rd╬r  ⇒  F╬\\b,Rd╬r = 112.32 kN\n"_rf,
                Rivet_Tension};
    // The tension block is empty, so no tension text is expected. Expected_Results gives F_t,Rd =
    // 0 for this kind.
    case Kind_Injection_Bolt:
        return {Injection_Shear,
                edition == 0 ? Bolt_Bearing_2010 +
                                   "   ⇒  α╬\\b╬r = 0.61  (der kleinste Wert von  α╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = 2.78  oder  1.0)\n"_rf +
                                   Bolt_k_2010
                             : Bolt_Bearing_2025_Head +
                                   "   ⇒  α╬\\b╬r = 1.82  (der kleinste Wert von  α╬\\d,i╬r, α╬\\d,a╬r  oder  3╬/.╬rf╬\\ub╬r/f╬\\u╬r"
                                   " = 8.33  oder  3.0)\n"_rf +
                                   Bolt_Bearing_2025_Tail,
                ""};
    // Here t = 20 mm. Edition 0: k_1 is capped at 2.5, giving 2.5·0.758·360·20·20/1.25 = 218.18
    // kN. Edition 1: α_b = 2.27 gives 261.82 kN, below N_u,Rd = 449.28 kN.
    case Kind_Anchor:
        return {Anchor_Shear,
                edition == 0
                    ? " in Kraftrichtung wirkend:  α╬\\d,i╬r = p╬\\1╬r/(3╬/.╬rd╬\\0╬r)-1/4 = 2.02  (innen liegende Schraube)\n"
                      " in Kraftrichtung wirkend:  α╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 0.76  (am Rand liegende Schraube)\n"
                      "   ⇒  α╬\\b╬r = 0.76  (der kleinste Wert von  α╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = 1.39  oder  1.0)\n"
                      " quer zur Kraftrichtung wirkend:  k╬\\1,i╬r = 1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7 = 7.85  (innen liegende Schraube)\n"
                      " quer zur Kraftrichtung wirkend:  k╬\\1,a╬r = min(2.8╬/.╬re╬\\2╬r/d╬\\0╬r-1.7, 1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7)"
                      " = 4.66  (am Rand liegende Schraube)\n"
                      "   ⇒  k╬\\1╬r = 2.50  (der kleinste Wert von  k╬\\1,i╬r, k╬\\1,a╬r  oder  2.5)\n"_rf +
                          Bearing_Line_Edition_0 + "218.18 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 20.0 mm,  d = 20.0 mm\n"_cp
                    : " innen liegende Schraube:  α╬\\d,i╬r = p╬\\1╬r/d╬\\0╬r-1/2 = 6.32\n"
                      " am Rand liegende Schraube:  α╬\\d,a╬r = e╬\\1╬r/d╬\\0╬r = 2.27\n"
                      "   ⇒  α╬\\b╬r = 2.27  (der kleinste Wert von  α╬\\d,i╬r, α╬\\d,a╬r  oder  3╬/.╬rf╬\\ub╬r/f╬\\u╬r = 4.17"
                      "  oder  3.0)\n"_rf +
                          Normal_k_m + Bearing_Line_Edition_1 +
                          "261.82 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 20.0 mm,  d = 20.0 mm\n"_cp + Edge_Bolt +
                          "449.28 kN > F╬\\b,Rd╬r  "_cp + Note_Ok_Mark + "\n",
                Anchor_Tension};
    }
    // Reached only for a value outside the four enumerators; all three expected blocks are then
    // empty.
    return {};
}

// Design values in N. F_b_Rd holds one value per edition, indexed by the loop's edition 0 or 1.
struct Results {
    double F_v_Rd, F_b_Rd[2], F_t_Rd;
};

Results Expected_Results(Kind kind) {
    switch (kind) {
    case Kind_Bolt: return {94003.2, {73943.8, 104727.3}, 141004.8};
    case Kind_Rivet: return {61513.6, {88320.0, 112320.0}, 61513.6};
    case Kind_Injection_Bolt: return {150796.4, {73943.8, 104727.3}, 0.0};
    case Kind_Anchor: return {44064.0, {218181.8, 261818.2}, 61200.0};
    }
    return {};
}

}  // namespace

TEST(Bolt_Formula_Blocks, ShearBearingAndTensionAtDetailLevel2) {
    const Safety_Factors factors = Test_Safety_Factors();
    for (Kind kind : {Kind_Bolt, Kind_Rivet, Kind_Injection_Bolt, Kind_Anchor})
        for (int edition : {0, 1}) {
            // The rules are reset at the start of every pass, before the rivet alone sets the
            // annex variant.
            Use_Recommended_Rules();
            // The rivet steel RSt 38 has its strengths from the German annex only.
            if (kind == Kind_Rivet) NAD_Get_EC3()->variant = 1;
            Bolt_Connection C = Joint(kind, edition);
            Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &factors, edition));
            const Blocks expected = Expected(kind, edition);
            // Starting at -1 makes a call that never assigned result fail the check against 0.
            int result = -1;
            // Each call runs inside the lambda at level 2. The text it writes must equal the whole
            // expected block, and its return value must be 0.
            EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { result = Compute_Shear_Resistance(&C, s, 2); }), Para_Lines_Or_None(expected.shear))
                << kind << " " << edition;
            EXPECT_EQ(result, 0);
            EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { result = Compute_Bearing_Resistance(&C, s, 2, 1); }),
                      Para_Lines_Or_None(expected.bearing))
                << kind << " " << edition;
            EXPECT_EQ(result, 0);
            EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { result = Compute_Tension_Resistance(&C, s, 2); }), Para_Lines_Or_None(expected.tension))
                << kind << " " << edition;
            EXPECT_EQ(result, 0);
            // The stored values are checked after all three calls, to within 0.1 N. Only the
            // bearing value depends on the edition.
            const Results r = Expected_Results(kind);
            EXPECT_NEAR(C.results.F_v_Rd, r.F_v_Rd, 0.1) << kind;
            EXPECT_NEAR(C.results.F_b_Rd_1, r.F_b_Rd[edition], 0.1) << kind << " " << edition;
            EXPECT_NEAR(C.results.F_t_Rd, r.F_t_Rd, 0.1) << kind;
        }
}

// Without a report stream the same values are computed and nothing is written; at level 0 a bolt
// prints no formula.
TEST(Bolt_Formula_Blocks, ComputeOnlyAndLevel0) {
    const Safety_Factors factors = Test_Safety_Factors();
    Use_Recommended_Rules();
    Bolt_Connection C = Joint(Kind_Bolt);
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &factors));
    // Without a stream each call still returns 0 and stores the edition-0 values checked below.
    EXPECT_EQ(Compute_Shear_Resistance(&C, nullptr, 2), 0);
    EXPECT_EQ(Compute_Bearing_Resistance(&C, nullptr, 2, 1), 0);
    EXPECT_EQ(Compute_Tension_Resistance(&C, nullptr, 2), 0);
    EXPECT_NEAR(C.results.F_v_Rd, 94003.2, 0.1);
    EXPECT_NEAR(C.results.F_b_Rd_1, 73943.8, 0.1);
    EXPECT_NEAR(C.results.F_t_Rd, 141004.8, 0.1);
    // All three calls at level 0 together must write no text; their return values are not checked.
    EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) {
                  Compute_Shear_Resistance(&C, s, 0);
                  Compute_Bearing_Resistance(&C, s, 0, 1);
                  Compute_Tension_Resistance(&C, s, 0);
              }),
              "");
}
