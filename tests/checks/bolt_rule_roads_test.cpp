// Three rules of the bolted connection on every road that reaches them: bearing of bolts in slots
// along the force, the lever arm of every anchor kind, and the national values of the German annex,
// each walked as a table over fastener kind × hole × category × edition × annex, with the hand-worked
// positions of each rule beside the table.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "annex/annex_record.h"
#include "checks/bolt_connection.h"
#include "checks/bolt_resistances.h"
#include "checks/bolt_test_support.h"
#include "checks/check_context_support.h"
#include "checks/pin_test_support.h"
#include "frame/code_edition.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr int Grade_S355 = 2;
constexpr int Concrete_C30_37 = 9;

// The annexes of the table: the built-in defaults, the German annex, and user annexes made from the
// defaults and from the German annex. Only the German rule switch of the EN 1993 block decides.
enum class Annex { Standard, Germany, User, User_German };
constexpr Annex Annexes[] = {Annex::Standard, Annex::Germany, Annex::User, Annex::User_German};

const char* Annex_Name(Annex a) {
    switch (a) {
    case Annex::Standard: return "EC-Standardparameter";
    case Annex::Germany: return "Deutschland";
    case Annex::User: return "Buero";
    case Annex::User_German: return "Buero-DE";
    }
    return "";
}

bool German_Rules(Annex a) { return a == Annex::Germany || a == Annex::User_German; }

// The recommended values, then the annex's name, country and switch.
void Use_Annex(Annex a) {
    Use_Recommended_Rules();
    NAD_Record* r = NAD_Active_Record();
    ASSERT_NE(r, nullptr);
    NAD_Set_Record_Name(r, Annex_Name(a));
    r->country_type = a == Annex::Standard ? NAD_Country_Standard : a == Annex::Germany ? NAD_Country_Germany : 3;
    r->user_flag = a == Annex::User || a == Annex::User_German ? 1 : 0;
    r->variant = r->ec3.variant = German_Rules(a) ? 1 : 0;
}

// The report of the verification at level 2, as text lines without the paragraph markup.
std::string Verify_Lines(Bolt_Connection& C) {
    return Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 2); }));
}

// A line of the text that holds every one of the parts.
bool Has_Line_With(const std::string& lines, std::initializer_list<std::string> parts) {
    std::size_t start = 0;
    while (start < lines.size()) {
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        const std::string line = lines.substr(start, end - start);
        bool all = true;
        for (const std::string& p : parts) all = all && Has(line, p);
        if (all) return true;
        start = end + 1;
    }
    return false;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------
// The table

// Shear and tension categories of a row: A, B and C with shear only, D under category A and E under
// category B.
struct Category {
    const char* name;
    int shear, tension;
};
constexpr Category Categories[] = {
    {"A", Shear_Category_A, Tension_Category_None}, {"B", Shear_Category_B, Tension_Category_None},
    {"C", Shear_Category_C, Tension_Category_None}, {"D", Shear_Category_A, Tension_Category_D},
    {"E", Shear_Category_B, Tension_Category_E},
};

constexpr int Holes[] = {Hole_Normal,       Hole_Oversize,         Hole_Short_Slot_Transverse,
                         Hole_Short_Slot_Parallel, Hole_Long_Slot_Transverse, Hole_Long_Slot_Parallel};

// The fastener kinds of the table.
enum class Kind {
    Bolt_HV,          // M20 10.9 HV set, slip-resistant: every hole and category
    Bolt_4_8,         // M20 4.8: a class that the German annex excludes
    Countersunk,      // M20 8.8 countersunk, t_k,s 4 mm: no slot, no preload
    Fitted,           // M20 10.9 HV fitted, slip-resistant: no slot
    Injection,        // M20 10.9 injection bolt, slip-resistant: oversize at most
    Rivet_Table,      // rivet RSt 38, d_0 21 mm: a material of the German annex only
    Rivet_S235,       // rivet of steel grade S235, d_0 21 mm
    Pin_4_8,          // pin "Festigkeitsklasse 4.8", d 30 mm
    Pin_C450,         // pin "S235J2 + C450", d 30 mm
    Anchor_Rebar,     // anchor of ribbed bar B500B, M20, with suitability tests
    Anchor_Rod_8_8,   // anchor of threaded rod 8.8, M20, with suitability tests
    Anchor_Rod_S235,  // anchor of threaded rod S235, M20, without suitability tests
    Anchor_Headed,    // headed anchor 5.6, M20
};
constexpr Kind Kinds[] = {Kind::Bolt_HV,     Kind::Bolt_4_8,       Kind::Countersunk,     Kind::Fitted,
                          Kind::Injection,   Kind::Rivet_Table,    Kind::Rivet_S235,      Kind::Pin_4_8,
                          Kind::Pin_C450,    Kind::Anchor_Rebar,   Kind::Anchor_Rod_8_8,  Kind::Anchor_Rod_S235,
                          Kind::Anchor_Headed};

bool Is_Anchor(Kind k) { return k >= Kind::Anchor_Rebar; }
bool Is_Pin(Kind k) { return k == Kind::Pin_4_8 || k == Kind::Pin_C450; }
bool Is_Rivet(Kind k) { return k == Kind::Rivet_Table || k == Kind::Rivet_S235; }
// A slip-resistant HV set: categories B, C and E.
bool Preloadable(Kind k) { return k == Kind::Bolt_HV || k == Kind::Fitted || k == Kind::Injection; }
// A plain bolt keeps its slot; the other kinds take a normal hole (injection bolts an oversize one).
bool Keeps_Slot(Kind k) { return k == Kind::Bolt_HV || k == Kind::Bolt_4_8; }

// Grout under the steel plate of an anchor: none, 8 mm (≤ d/2 = 10 mm) and 30 mm (> d/2).
constexpr double Grouts[] = {0.0, 8.0, 30.0};

// One row: the connection of the kind with the hole, categories and, for anchors, grout t_m; loads
// F_v,Ed 30 kN, F_v,Ed,ser 20 kN, F_t,Ed 10 kN, F_t,Ed,ser 5 kN. Bolts, rivets and injection bolts
// join two 10 mm S235 plates with e_1 = e_2 = 60 and p_1 = p_2 = 100 mm, which hold beside a long
// slot of either edition; slots and oversize holes of edition 2010 are 12 mm longer than d.
Bolt_Connection Row(Kind k, int hole, const Category& cat, double t_m, int edition = Code_Edition_2010) {
    const bool edition_2010 = Edition_2010(edition);
    auto set_hole = [&](Fastener& f) {
        f.hole_type = hole;
        if (edition_2010 && hole != Hole_Normal) f.hole_enlargement = 12.0;
    };
    Bolt_Connection C;
    if (Is_Pin(k)) {
        C = Test_Pin_Joint(&Factors(), edition);
        C.fastener.material_index = k == Kind::Pin_4_8 ? Fastener_Material_Table_0 : Fastener_Material_Table_1;
        C.fastener.hole_type = hole;
    } else if (Is_Anchor(k)) {
        C = Test_Anchor_Joint(Concrete_C30_37, [&](Fastener& f) {
            set_hole(f);
            f.suitability_tests = k != Kind::Anchor_Rod_S235;
            if (k == Kind::Anchor_Rod_8_8 || k == Kind::Anchor_Headed) {
                f.material_index = Fastener_Material_Bolt_Class;
                f.class_index = k == Kind::Anchor_Rod_8_8 ? Bolt_Class_8_8 : Bolt_Class_5_6;
            } else if (k == Kind::Anchor_Rod_S235) {
                f.material_index = Fastener_Material_Steel_Grade;
                f.material.grade = Grade_S235;
            }
            f.anchorage = k == Kind::Anchor_Headed ? Anchorage_Anchor_Plate : Anchorage_Threaded_Rod;
        }, 0.0, 300.0, edition);
        C.e_11 = C.e_21 = 60.0;
        C.packing = t_m > 0.0;
        C.t_p = t_m;
    } else if (Is_Rivet(k)) {
        C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_4_6, [&](Fastener& f) {
            f.type = Fastener_Rivet;
            f.d_0 = 21.0;
            f.material_index = k == Kind::Rivet_Table ? Fastener_Material_Table_1 : Fastener_Material_Steel_Grade;
            f.material.grade = Grade_S235;
            set_hole(f);
        }, edition);
    } else {
        const int strength = k == Kind::Bolt_4_8 ? Bolt_Class_4_8 : k == Kind::Countersunk ? Bolt_Class_8_8 : Bolt_Class_10_9;
        C = Test_Bolt_Joint(Bolt_Size_M20, strength, [&](Fastener& f) {
            if (k == Kind::Injection) f.type = Fastener_Injection_Bolt;
            f.large_width = f.slip_resistant = Preloadable(k);
            f.fitted = k == Kind::Fitted;
            f.countersunk = k == Kind::Countersunk;
            if (f.countersunk) f.t_ks = 4.0;
            set_hole(f);
        }, edition);
    }
    if (!Is_Pin(k) && !Is_Anchor(k)) {
        C.e_11 = C.e_12 = C.e_21 = C.e_22 = 60.0;
        C.p_1 = C.p_2 = 100.0;
    }
    C.Shear_Category = cat.shear;
    C.Tension_Category = cat.tension;
    C.net_section_check = 0;
    C.F_v_Ed = 30000.0;
    C.F_v_Ed_ser = 20000.0;
    C.F_t_Ed = 10000.0;
    C.F_t_Ed_ser = 5000.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors(), edition));
    return C;
}

// What the rules say of one row: whether its input stands, and the lines of the three rules.
struct Row_Case {
    Kind kind;
    int hole;
    const Category* category;
    int edition;
    Annex annex;
    double t_m;
};

std::string Case_Name(const Row_Case& c) {
    return Format_Text("kind %d, hole %d, category %s, edition %d, annex %s, t_m %.0f", static_cast<int>(c.kind),
                       c.hole, c.category->name, c.edition, Annex_Name(c.annex), c.t_m);
}

// The input is refused by the national rules (a rivet steel without the German annex, class 4.8
// under it) or by the categories (B, C and E ask for a slip-resistant preloaded set); rivets and
// anchors take categories A and D.
bool Refused(const Row_Case& c) {
    const bool german = German_Rules(c.annex);
    if (c.kind == Kind::Rivet_Table && !german) return true;
    if (c.kind == Kind::Bolt_4_8 && german) return true;
    const bool needs_preload = c.category->shear != Shear_Category_A || c.category->tension == Tension_Category_E;
    const bool takes_categories = Is_Rivet(c.kind) || Is_Anchor(c.kind) || Is_Pin(c.kind);
    return needs_preload && !takes_categories && !Preloadable(c.kind);
}

// The hole after the derivation: edition 2010 keeps one slot length for bolts that are not
// slip-resistant, injection bolts know no slot, the other kinds a normal hole only.
int Derived_Hole(const Row_Case& c) {
    if (c.kind == Kind::Injection) return c.hole == Hole_Normal ? Hole_Normal : Hole_Oversize;
    if (!Keeps_Slot(c.kind)) return Hole_Normal;
    if (c.edition == 0 && c.kind == Kind::Bolt_4_8) {
        if (c.hole == Hole_Long_Slot_Parallel) return Hole_Short_Slot_Parallel;
        if (c.hole == Hole_Long_Slot_Transverse) return Hole_Short_Slot_Transverse;
    }
    return c.hole;
}

// ΔL of a slot: edition 2010 12 mm over d (ΔL = (32 − 22)/2), edition 2025 the table's 6 and 30 mm
// of the M20 (ΔL 2 and 14 mm).
double Delta_L(const Row_Case& c, int hole) {
    if (c.edition == 0) return 5.0;
    return hole == Hole_Long_Slot_Parallel || hole == Hole_Long_Slot_Transverse ? 14.0 : 2.0;
}

void Check_Row(const Row_Case& c) {
    SCOPED_TRACE(Case_Name(c));
    Use_Annex(c.annex);
    Bolt_Connection C = Row(c.kind, c.hole, *c.category, c.t_m, c.edition);
    const std::string text = Verify_Lines(C);
    const bool refused = Has(text, "Fehler in den Eingabedaten");
    ASSERT_EQ(refused, Refused(c)) << text;
    const bool german = German_Rules(c.annex);

    // National values: each names the German annex where it is taken; without that annex no line
    // names it but the refusal of a material that only it has.
    if (!german) {
        EXPECT_EQ(Count(text, "NA-DE"), Count(text, "nur nach NA-DE")) << text;
    }
    switch (c.kind) {
    case Kind::Rivet_Table:
        EXPECT_EQ(Has(text, "Nietwerkstoff RSt 38 entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE):  "
                            "f╬\\y,r╬r = 225.0 N/mm²,  f╬\\u,r╬r = 370.0 N/mm²\n"_cp),
                  german)
            << text;
        EXPECT_EQ(Has(text, "Nietwerkstoff RSt 38 nur nach NA-DE: EN 1993-1-8 überlässt Nietwerkstoffe dem nationalen "
                            "Anhang "_cp + Error_Mark + "\n"),
                  !german)
            << text;
        break;
    case Kind::Rivet_S235:
        EXPECT_EQ(Has(text, "Niet aus Stahlgüte S235:  f╬\\u,r╬r = 400.0 N/mm² (NA-DE)\n"_cp), german) << text;
        EXPECT_DOUBLE_EQ(C.fastener.material.f_u, german ? 400.0 : 360.0);
        break;
    case Kind::Pin_4_8:
    case Kind::Pin_C450: {
        // The German annex's strengths, or the EN values of what the name says.
        const bool class_4_8 = c.kind == Kind::Pin_4_8;
        const char* name = class_4_8 ? "Festigkeitsklasse 4.8" : "S235J2 + C450";
        const char* source = german          ? "entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)"_cp
                             : class_4_8     ? (c.edition == 0 ? "nach EN 1993-1-8 Tabelle 3.1" : "nach EN 1993-1-8:2024")
                             : c.edition == 0 ? "als S235 nach EN 1993-1-1 Tabelle 3.1"
                                              : "als S235 nach EN 1993-1-1:2022";
        const double f_y = german ? (class_4_8 ? 340.0 : 350.0) : (class_4_8 ? 320.0 : 235.0);
        const double f_u = german ? (class_4_8 ? 420.0 : 450.0) : (class_4_8 ? 400.0 : 360.0);
        EXPECT_TRUE(Has(text, Format_Text("Bolzenwerkstoff %s %s:  f╬\\y,p╬r = %.1lf N/mm²,  f╬\\u,p╬r = %.1lf N/mm²\n"_cp,
                                          name, source, f_y, f_u)))
            << text;
        EXPECT_DOUBLE_EQ(C.fastener.material.f_y, f_y);
        EXPECT_DOUBLE_EQ(C.fastener.material.f_u, f_u);
        break;
    }
    case Kind::Bolt_4_8:
        EXPECT_EQ(Has(text, "NA-DE: Schraubenklasse 4.8 nicht zugelassen " + Error_Mark + "\n"), german) << text;
        break;
    default:
        break;
    }
    if (refused) return;

    // Bearing: verified in categories A, B and C on every hole; a slot takes the distances along it to
    // its end and says so: along the force e_1 − ΔL and p_1 − 2·ΔL (both editions), across the force
    // e_2 − ΔL (both) and p_2 − 2·ΔL (edition 2010, whose k_1 takes p_2), at e = 60 and p = 100 mm.
    EXPECT_FALSE(Has(text, "nicht erforderlich")) << text;
    EXPECT_FALSE(Has(text, "F╬\\b,Rd╬r = 0"_cp)) << text;
    const int hole = Derived_Hole(c);
    if (!Is_Pin(c.kind)) {
        EXPECT_TRUE(Has_Line_With(text, {"F╬\\v,Ed╬r = 30.0 kN  "_cp, "  F╬\\b,Rd╬r = "_cp, "⇒  U = "_rf})) << text;
    }
    const bool along = hole == Hole_Short_Slot_Parallel || hole == Hole_Long_Slot_Parallel;
    const bool across = hole == Hole_Short_Slot_Transverse || hole == Hole_Long_Slot_Transverse;
    const double dL = Delta_L(c, hole);
    const char* slot = along ? "Langloch in Kraftrichtung" : "Langloch quer zur Kraftrichtung";
    // The figure of 2005; the revised edition says why it cites it.
    const char* figure = c.edition == 0 ? "(EN 1993-1-8:2005 Bild 3.1)"
                                        : "(EN 1993-1-8:2005 Bild 3.1, da EN 1993-1-8:2024 keine andere Regel enthält)"_cp;
    auto end_line = [&](int index) {
        return Format_Text("%s:  e╬\\%d╬r bis zum Langlochende = e╬\\%d,1╬r-ΔL = 60.0-%.1lf = %.1lf mm %s\n"_rf, slot,
                           index, index, dL, 60.0 - dL, figure);
    };
    auto pitch_line = [&](int index) {
        return Format_Text("%s:  p╬\\%d╬r bis zum nächsten Langlochende = p╬\\%d╬r-2╬/.╬rΔL = 100.0-%.1lf = %.1lf mm %s\n"_rf,
                           slot, index, index, 2.0 * dL, 100.0 - 2.0 * dL, figure);
    };
    // Each line once for plate 1; plate 2 has the same distances, its e line names e_x,2.
    EXPECT_EQ(Count(text, end_line(1)), along ? 1 : 0) << text;
    EXPECT_EQ(Count(text, pitch_line(1)), along ? 2 : 0) << text;
    EXPECT_EQ(Count(text, end_line(2)), across ? 1 : 0) << text;
    EXPECT_EQ(Count(text, pitch_line(2)), across && c.edition == 0 ? 2 : 0) << text;
    EXPECT_EQ(Count(text, "Langlochende"), along ? 4 : across ? (c.edition == 0 ? 4 : 2) : 0) << text;

    // Rules of the revised edition name their standard.
    const bool edition_2025 = c.edition == 1;
    const bool oversize_2025 = edition_2025 && hole == Hole_Oversize;
    EXPECT_EQ(Has(text, "Schraube mit übergroßem Loch: Lochdurchmesser d╬\\0╬r = 24.0 mm,  F╬\\b,Rd╬r ohne Abminderung "
                        "(EN 1993-1-8:2024)\n"_cp),
              oversize_2025)
        << text;
    if (edition_2025 && hole == Hole_Short_Slot_Transverse) {
        EXPECT_TRUE(Has(text, "kurzes Langloch  ⇒  k╬\\b╬r = 0.9 (EN 1993-1-8:2024)\n"_rf)) << text;
    }
    if (edition_2025 && hole == Hole_Long_Slot_Transverse) {
        EXPECT_TRUE(Has_Line_With(text, {"langes Langloch  ⇒  k╬\\b╬r = 0.375╬/.╬rα╬\\b╬r+0.15 = "_rf, "(EN 1993-1-8:2024)"}))
            << text;
    }
    const bool category_C = c.category->shear == Shear_Category_C && !Is_Rivet(c.kind) && !Is_Anchor(c.kind);
    EXPECT_EQ(Has(text, "(Kategorie C: EN 1993-1-8:2005 Tabelle 3.2, da EN 1993-1-8:2024 keine andere Regel enthält)"_cp),
              category_C && edition_2025 && !Is_Pin(c.kind))
        << text;
    EXPECT_EQ(Has(text, "(Kategorie C: EN 1993-1-8:2005 Tabelle 3.2)"), category_C && !edition_2025 && !Is_Pin(c.kind))
        << text;
    if (c.kind == Kind::Countersunk && c.category->tension == Tension_Category_D) {
        EXPECT_TRUE(Has(text, edition_2025 ? ",  k╬\\2╬r = 0.90 (EN 1993-1-8:2024) (Senkschraube)"_cp
                                           : ",  k╬\\2╬r = 0.63 (Senkschraube)"_cp))
            << text;
    }

    // The lever arm: one predicate for every anchor kind, the same lines for each.
    if (Is_Anchor(c.kind)) {
        const bool lever_arm = c.t_m > 10.0;
        const std::string decision =
            c.t_m <= 0.0 ? "Stahlplatte direkt auf dem Beton  ⇒  ohne Hebelarm (EN 1992-4 6.2.2.3)\n"_rf
            : lever_arm  ? "t╬\\m╬r = 30.0 mm > d/2 = 10.0 mm  ⇒  mit Hebelarm (EN 1992-4 6.2.2.3)\n"_rf
                         : "t╬\\m╬r = 8.0 mm ≤ d/2 = 10.0 mm  ⇒  ohne Hebelarm (EN 1992-4 6.2.2.3),  vorausgesetzt: "
                           "Ausgleichsmörtel mit f╬\\c╬r ≥ 30 N/mm²\n"_rf;
        EXPECT_EQ(Count(text, decision), 1) << text;
        const bool steel_failure = lever_arm || c.kind == Kind::Anchor_Headed;
        const bool bonded_rod = c.kind != Kind::Anchor_Headed;
        EXPECT_EQ(Has(text, "Widerstand gegen Stahlbruch:  V╬\\Rk,s╬r = (α╬\\M╬r╬/.╬rM╬\\Rk,s╬r)/l╬\\a╬r = "_rf),
                  lever_arm)
            << text;
        EXPECT_EQ(Has(text, "Abschertragfähigkeit einer Ankerschraube F╬\\v,Rd╬r = V╬\\Rd,s╬r = "_cp), steel_failure)
            << text;
        // Without lever arm every anchor kind has its V_Rd,s of EN 1992-4 7.2.2.3.1; a rod or bar takes
        // the smaller of it and its F_v,Rd of EN 1993-1-8 (thread in the shear plane), the line naming
        // the governing one. M20 in C30/37: V_Rd,s above the thread's α_b·f_ub·A_s/γ_M2 on each kind:
        //   B500B: 0.29·525·244.8/1.25 = 29816.6 N < 0.5·244.8·525/1.5 = 42840 N;
        //   8.8:   0.248·800·244.8/1.25 = 38854.7 N < 0.5·244.8·800/1.25 = 78336 N;
        //   S235:  0.85·0.3695·360·244.8/1.25 = 22143.04 N < 0.6·244.8·360/1.532 = 34516.8 N.
        EXPECT_EQ(Count(text, "Widerstand gegen Stahlbruch:  V╬\\Rk,s╬r = k╬\\7╬r╬/.╬rV╬\\Rk,s╬/0╬r = "_cp), lever_arm ? 0 : 1)
            << text;
        if (bonded_rod && !lever_arm) {
            const double F_v_Rd = c.kind == Kind::Anchor_Rebar   ? 29816.64
                                  : c.kind == Kind::Anchor_Rod_8_8 ? 38854.66
                                                                   : 22143.04;
            EXPECT_NEAR(C.results.F_v_Rd, F_v_Rd, 0.01);
            EXPECT_EQ(Count(text, Format_Text("Abschertragfähigkeit einer Ankerschraube für V╬\\Rd,s╬r > F╬\\v,Rd╬r:"
                                              " F╬\\v,Rd╬r = %.2lf kN (EN 1992-4 7.2.2.3.1)\n"_cp,
                                              F_v_Rd * 0.001)),
                      1)
                << text;
        } else {
            EXPECT_FALSE(Has(text, "7.2.2.3.1")) << text;
        }
        // Pry-out of a bonded anchor (threaded rod or ribbed bar) takes the smaller of cone and bond.
        const bool bonded = c.kind != Kind::Anchor_Headed;
        EXPECT_EQ(Has(text, "V╬\\Rk,cp╬r = k╬\\8╬r╬/.╬rmin(N╬\\Rk,c╬r; N╬\\Rk,p╬r) = "_cp), bonded) << text;
        EXPECT_EQ(Has(text, "V╬\\Rk,cp╬r = k╬\\8╬r╬/.╬rN╬\\Rk,c╬r = "_cp), !bonded) << text;
        // Steel in tension and with shear after EN 1992-4 for every anchor kind: N_Rd,s (a rod or bar
        // the smaller of it and its F_t,Rd of EN 1993-1-8), and β_V² + β_N² of the steel alone; the
        // concrete interaction takes bond or pull-out into β_N.
        if (c.category->tension != Tension_Category_None) {
            EXPECT_EQ(Count(text, "Widerstand gegen Stahlbruch:  N╬\\Rk,s╬r = A╬\\s╬r╬/.╬rf╬\\uk╬r = "_cp), 1) << text;
            EXPECT_EQ(Has(text, "Zugtragfähigkeit einer Ankerschraube für N╬\\Rd,s╬r "_cp), bonded) << text;
            EXPECT_TRUE(Has(text, "(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (F╬\\t,Ed╬r/N╬\\Rd,s╬r)² = "_cp)) << text;
            EXPECT_FALSE(Has(text, "/(1.4╬/.╬rF╬\\t,Rd╬r)"_cp)) << text;
            const double beta_V = 30000.0 / C.results.F_v_Rd, beta_N = 10000.0 / C.results.N_Rd_s;
            EXPECT_NEAR(C.results.U_interaction, beta_V * beta_V + beta_N * beta_N, 1e-9);
            EXPECT_TRUE(Has(text, bonded ? "β╬\\N╬r mit min(N╬\\Rd,c╬r; F╬\\bd╬r) = "_rf
                                         : "β╬\\N╬r mit min(N╬\\Rd,c╬r; N╬\\Rd,p╬r) = "_rf))
                << text;
        }
    } else {
        EXPECT_FALSE(Has(text, "Hebelarm")) << text;
    }
}

}  // namespace

namespace {

// Every row of the edition. The rows that the national rules or the categories refuse are refused
// for that reason, every other row verifies bearing, and each rule's lines stand where the rule
// applies and nowhere else.
void Walk_Edition(int edition) {
    int rows = 0, refused = 0;
    for (const Kind kind : Kinds)
        for (const int hole : Holes)
            for (const Category& category : Categories)
                for (const Annex annex : Annexes) {
                    std::vector<double> grouts{0.0};
                    if (Is_Anchor(kind)) grouts.assign(std::begin(Grouts), std::end(Grouts));
                    for (const double t_m : grouts) {
                        const Row_Case c{kind, hole, &category, edition, annex, t_m};
                        Check_Row(c);
                        ++rows;
                        refused += Refused(c);
                    }
                }
    // Most rows reach the verifications: the table is no walk of refusals.
    EXPECT_GT(rows - refused, 2 * refused);
}

}  // namespace

TEST(Bolt_Rule_Roads, EveryKindHoleCategoryAndAnnexOfEdition2010) { Walk_Edition(0); }
TEST(Bolt_Rule_Roads, EveryKindHoleCategoryAndAnnexOfEdition2025) { Walk_Edition(1); }

// ---------------------------------------------------------------------------------------------
// The hand-worked positions of each rule

namespace {

// The report lines of level 0, without the paragraph markup.
std::string Verify_Level_0(Bolt_Connection& C) {
    return Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 0); }));
}

}  // namespace

// Bearing in a long slot along the force, edition 2025, category C: HV M20 10.9 between plates of
// 5 mm S235 in double shear, e_1 50, e_2 35, p_1 90 mm, F_v,Ed 80 kN, slip class A.
//   Slot: d_L = 20 + 30 = 50 mm, d_0 = 22 mm, ΔL = (50 − 22)/2 = 14 mm: e_1 to the slot's end 36 mm.
//   α_d,a = 36/22 = 1.636, α_d,i = 90/22 − 1/2 = 3.591, 3·f_ub/f_u = 8.33: α_b = 1.636, k_m = 1.0.
//   F_b,Rd = 1.636·360·20·5/1.25 = 47127.3 N; plate 1: U = 80/47.127 = 1.698; each plate 2 carries
//   40 kN: U = 0.849. (With e_1 = 50 mm to the slot's middle: α_b = 2.273, F_b,Rd = 65.45 kN, U 1.22.)
//   Slip: F_s,Rd = k_s·n·μ·F_p,C/γM3 = 0.63·2·0.5·171.36/1.25 = 86.37 kN, U = 0.926: the connection
//   that passed with U_max 0.926 fails in bearing.
TEST(Bolt_Rule_Roads, SlotAlongTheForceEdition2025CategoryC) {
    Use_Annex(Annex::Germany);
    Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_10_9, [](Fastener& f) {
        f.large_width = f.slip_resistant = 1;
        f.hole_type = Hole_Long_Slot_Parallel;
    }, Code_Edition_2025);
    C.plate_1 = C.plate_2 = Test_Plate(5.0, 0, Code_Edition_2025);
    C.shear_planes = 2;
    C.e_11 = C.e_12 = 50.0;
    C.e_21 = C.e_22 = 35.0;
    C.p_1 = 90.0;
    C.Shear_Category = Shear_Category_C;
    C.Tension_Category = Tension_Category_None;
    C.net_section_check = 0;
    C.F_v_Ed = 80000.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors(), Code_Edition_2025));
    const std::string text = Verify_Level_0(C);
    EXPECT_TRUE(Has(text, "Gleiten: F╬\\v,Ed╬r = 80.0 kN  <  F╬\\s,Rd╬r = 86.37 kN  ⇒  U = 0.926  <  1  "_rf + Ok_Mark + "\n"))
        << text;
    EXPECT_TRUE(Has(text, "Lochleibung Blech 1 (Kategorie C: EN 1993-1-8:2005 Tabelle 3.2, da EN 1993-1-8:2024 keine "
                          "andere Regel enthält): F╬\\v,Ed╬r = 80.0 kN  >  F╬\\b,Rd╬r = 47.13 kN  ⇒  U = 1.698  >  1  "_rf +
                          Not_Ok_Mark + "\n"))
        << text;
    EXPECT_TRUE(Has(text, "Lochleibung Blech 2: F╬\\v,Ed╬r/2 = 40.0 kN  <  F╬\\b,Rd╬r = 47.13 kN  ⇒  U = 0.849  <  1  "_rf +
                          Ok_Mark + "\n"))
        << text;
    EXPECT_NEAR(C.results.F_b_Rd_1, 36.0 / 22.0 * 360.0 * 20.0 * 5.0 / 1.25, 0.01);
    EXPECT_NEAR(C.U_max, 80000.0 / C.results.F_b_Rd_1, 1e-9);
    EXPECT_TRUE(Has(text, Not_Verified)) << text;

    // Level 1 says which end distance the bearing takes.
    const std::string level_1 =
        Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Compute_Bearing_Resistance(&C, s, 1, 1); }));
    EXPECT_EQ(level_1,
              "Langloch in Kraftrichtung:  e╬\\1╬r bis zum Langlochende = e╬\\1,1╬r-ΔL = 50.0-14.0 = 36.0 mm "
              "(EN 1993-1-8:2005 Bild 3.1, da EN 1993-1-8:2024 keine andere Regel enthält)\n"
              "Langloch in Kraftrichtung:  p╬\\1╬r bis zum nächsten Langlochende = p╬\\1╬r-2╬/.╬rΔL = 90.0-28.0 = 62.0 mm "
              "(EN 1993-1-8:2005 Bild 3.1, da EN 1993-1-8:2024 keine andere Regel enthält)\n"
              "Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / γ╬\\M2╬r = 47.13 kN,  "
              "k╬\\m╬r = 1.00,  α╬\\b╬r = 1.64\n"_rf);
}

// Bearing in a short slot along the force, edition 2010, category A: M16 8.8 with its shank in the
// shear plane, a slot 8 mm longer than d, plates of 5 mm S235 in single shear, e_1 48, e_2 30 mm, one
// bolt, F_v,Ed 60 kN.
//   Shear: F_v,Rd = 0.6·800·201.06/1.25 = 77.21 kN, U = 0.777 (the whole verification before).
//   Slot: d_L = 24 mm, d_0 = 18 mm, ΔL = 3 mm: e_1 to the slot's end 45 mm; α_d = 45/(3·18) = 0.833,
//   f_ub/f_u = 2.22: α_b = 0.833; k_1 = min(2.8·30/18 − 1.7, 2.5) = 2.5.
//   F_b,Rd = 2.5·0.833·360·16·5/1.25 = 48000 N, U = 60/48 = 1.250.
TEST(Bolt_Rule_Roads, SlotAlongTheForceEdition2010CategoryA) {
    Use_Annex(Annex::Standard);
    Bolt_Connection C = Test_Bolt_Joint(Size_M16, Bolt_Class_8_8, [](Fastener& f) {
        f.hole_type = Hole_Short_Slot_Parallel;
        f.hole_enlargement = 8.0;
    });
    C.plate_1 = C.plate_2 = Test_Plate(5.0);
    C.e_11 = C.e_12 = 48.0;
    C.e_21 = C.e_22 = 30.0;
    C.Tension_Category = Tension_Category_None;
    C.F_v_Ed = 60000.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    const std::string text = Verify_Level_0(C);
    EXPECT_TRUE(Has(text, "Abscheren: F╬\\v,Ed╬r = 60.0 kN  <  F╬\\v,Rd╬r = 77.21 kN  ⇒  U = 0.777  <  1  "_rf + Ok_Mark + "\n"))
        << text;
    EXPECT_TRUE(Has(text, "Lochleibung Blech 1: F╬\\v,Ed╬r = 60.0 kN  >  F╬\\b,Rd╬r = 48.00 kN  ⇒  U = 1.250  >  1  "_rf +
                          Not_Ok_Mark + "\n"))
        << text;
    EXPECT_NEAR(C.results.F_b_Rd_1, 48000.0, 0.01);
    EXPECT_NEAR(C.U_max, 1.25, 1e-9);
}

// The distances of a slot to its end on each road that takes them: M20 8.8 (d_0 22 mm) between plates
// of 10 mm S235 in a slot 30 mm longer than d (d_L 50 mm, ΔL = (50 − 22)/2 = 14 mm; edition 2010 takes
// its one slot length, edition 2025 the table's long slot), category A, γM2 1.25,
// f_u·d·t/γM2 = 360·20·10/1.25 = 57.60 kN.
//   Along the force, e_1 100, p_1 77, e_2 40 mm, one plane, F_v,Ed 60 kN: e_1 − ΔL = 86, p_1 − 2·ΔL = 49.
//     2010: α_d,a = 86/66 = 1.303, α_d,i = 49/66 − 1/4 = 0.492, f_ub/f_u = 2.22: α_b = 0.492;
//       k_1 = min(2.8·40/22 − 1.7, 2.5) = 2.5; F_b,Rd = 2.5·0.492·57.60 = 70.91 kN, U = 60/70.91 =
//       0.846 (with p_1 = 77: α_d,i = 0.917, F_b,Rd 132.00 kN, U 0.455).
//     2025: α_d,a = 86/22 = 3.909, α_d,i = 49/22 − 1/2 = 1.727, 3·f_ub/f_u = 6.67: α_b = 1.727, k_m 1.0;
//       F_b,Rd = 1.727·57.60 = 99.49 kN below N_u,Rd = 2·(40 − 11)·10·360/1.25 = 167.04 kN, U = 0.603
//       (with p_1 = 77: α_b = 3.0, 172.80 kN limited to 167.04 kN, U 0.359).
//   Across the force, e_1 80, p_1 90, e_2 47 mm, two planes, F_v,Ed 140 kN on plate 1: e_2 − ΔL = 33.
//     2025: α_b = min(80/22, 90/22 − 1/2, 6.67, 3.0) = 3.0, k_b = 0.375·3.0 + 0.15 = 1.275 > 0.9: 0.9;
//       F_b,Rd = 0.9·3.0·57.60 = 155.52 kN; N_u,Rd = 2·(33 − 11)·10·360/1.25 = 126.72 kN governs,
//       U = 140/126.72 = 1.105 (with e_2 = 47: N_u,Rd = 207.36 kN, U = 140/155.52 = 0.900).
//     2010 with p_2 81 mm, p_2 − 2·ΔL = 53: α_b = min(80/66, 90/66 − 1/4 = 1.114, 2.22, 1.0) = 1.0;
//       k_1,i = 1.4·53/22 − 1.7 = 1.673, k_1,a = min(2.8·33/22 − 1.7, k_1,i) = 1.673: k_1 = 1.673
//       (with p_2 = 81: 2.5); F_b,Rd = 1.673·1.0·57.60 = 96.35 kN, × 0.6 for the slot = 57.81 kN,
//       U = 140/57.81 = 2.422 (with p_2 = 81: 86.40 kN, U 1.620).
// The slot lines cite the figure of 2005, under the revised edition with why; the formula lines of
// α_d, k_1 and N_u,Rd name what they take: "(p_1-2·ΔL)", "(e_2-ΔL)", never the entered symbol alone
// (α_d,a 2010 along: 86/66 = 1.30; 2025 along 86/22 = 3.91; k_1,a 2010 along 2.8·40/22 − 1.7 = 3.39;
// 2025 across α_d,i = 90/22 − 1/2 = 3.59, α_d,a = 80/22 = 3.64).
TEST(Bolt_Rule_Roads, DistancesOfASlotToItsEnd) {
    struct Case {
        const char* name;
        int edition, hole;
        double e_1, p_1, e_2, p_2;
        int shear_planes;
        double F_v_Ed, F_b_Rd;
        std::string bearing_lines;                // level 1
        std::string verification;                 // level 0, plate 1
        std::vector<std::string> formula_lines;   // level 2: each formula names the distance it takes
    };
    // The figure of 2005 cited, under the revised edition with why.
    const std::string figure_2010 = "(EN 1993-1-8:2005 Bild 3.1)";
    const std::string figure_2025 = "(EN 1993-1-8:2005 Bild 3.1, da EN 1993-1-8:2024 keine andere Regel enthält)"_cp;
    auto along_distances = [](const std::string& figure) {
        return "Langloch in Kraftrichtung:  e╬\\1╬r bis zum Langlochende = e╬\\1,1╬r-ΔL = 100.0-14.0 = 86.0 mm "_rf + figure +
               "\n" +
               "Langloch in Kraftrichtung:  p╬\\1╬r bis zum nächsten Langlochende = p╬\\1╬r-2╬/.╬rΔL = 77.0-28.0 = 49.0 mm "_rf +
               figure + "\n";
    };
    auto across_edge = [](const std::string& figure) {
        return "Langloch quer zur Kraftrichtung:  e╬\\2╬r bis zum Langlochende = e╬\\2,1╬r-ΔL = 47.0-14.0 = 33.0 mm "_rf +
               figure + "\n";
    };
    const Case cases[] = {
        {"along, 2010", 0, Hole_Long_Slot_Parallel, 100.0, 77.0, 40.0, 0.0, 1, 60000.0, 70909.09,
         along_distances(figure_2010) +
             "Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\1╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / γ╬\\M2╬r = 70.91 kN,  "
             "k╬\\1╬r = 2.50,  α╬\\b╬r = 0.49\n"_rf,
         "Lochleibung Blech 1: F╬\\v,Ed╬r = 60.0 kN  <  F╬\\b,Rd╬r = 70.91 kN  ⇒  U = 0.846  <  1  "_rf + Ok_Mark,
         {"in Kraftrichtung wirkend:  α╬\\d,i╬r = (p╬\\1╬r-2╬/.╬rΔL)/(3╬/.╬rd╬\\0╬r)-1/4 = 0.49  (innen liegende Schraube)\n"_rf,
          "in Kraftrichtung wirkend:  α╬\\d,a╬r = (e╬\\1╬r-ΔL)/(3╬/.╬rd╬\\0╬r) = 1.30  (am Rand liegende Schraube)\n"_rf,
          "quer zur Kraftrichtung wirkend:  k╬\\1,a╬r = 2.8╬/.╬re╬\\2╬r/d╬\\0╬r-1.7 = 3.39  (am Rand liegende Schraube)\n"_cp}},
        {"along, 2025", 1, Hole_Long_Slot_Parallel, 100.0, 77.0, 40.0, 0.0, 1, 60000.0, 99490.91,
         along_distances(figure_2025) +
             "Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / γ╬\\M2╬r = 99.49 kN,  "
             "k╬\\m╬r = 1.00,  α╬\\b╬r = 1.73\n"_rf,
         "Lochleibung Blech 1: F╬\\v,Ed╬r = 60.0 kN  <  F╬\\b,Rd╬r = 99.49 kN  ⇒  U = 0.603  <  1  "_rf + Ok_Mark,
         {"innen liegende Schraube:  α╬\\d,i╬r = (p╬\\1╬r-2╬/.╬rΔL)/d╬\\0╬r-1/2 = 1.73\n"_rf,
          "am Rand liegende Schraube:  α╬\\d,a╬r = (e╬\\1╬r-ΔL)/d╬\\0╬r = 3.91\n"_rf,
          "Randschraube quer zur Kraftrichtung:  N╬\\u,Rd╬r = 2╬/.╬r(e╬\\2╬r-d╬\\0╬r/2)╬/.╬rt╬/.╬rf╬\\u╬r/γ╬\\M2╬r = 167.04 kN "
          "> F╬\\b,Rd╬r  "_rf + Note_Ok_Mark + "\n"}},
        {"across, 2025", 1, Hole_Long_Slot_Transverse, 80.0, 90.0, 47.0, 0.0, 2, 140000.0, 126720.0,
         across_edge(figure_2025) +
             "Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬rk╬\\b╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / γ╬\\M2╬r = "
             "155.52 kN,  k╬\\m╬r = 1.00,  k╬\\b╬r = 0.90 (EN 1993-1-8:2024),  α╬\\b╬r = 3.00\n"
             "Randschraube quer zur Kraftrichtung:  N╬\\u,Rd╬r = 2╬/.╬r(e╬\\2╬r-ΔL-d╬\\0╬r/2)╬/.╬rt╬/.╬rf╬\\u╬r/γ╬\\M2╬r = "
             "126.72 kN < F╬\\b,Rd╬r  ⇒  F╬\\b,Rd╬r = 126.72 kN\n"_rf,
         "Lochleibung Blech 1: F╬\\v,Ed╬r = 140.0 kN  >  F╬\\b,Rd╬r = 126.72 kN  ⇒  U = 1.105  >  1  "_rf + Not_Ok_Mark,
         {"innen liegende Schraube:  α╬\\d,i╬r = p╬\\1╬r/d╬\\0╬r-1/2 = 3.59\n"_rf,
          "am Rand liegende Schraube:  α╬\\d,a╬r = e╬\\1╬r/d╬\\0╬r = 3.64\n"_rf}},
        {"across, 2010", 0, Hole_Long_Slot_Transverse, 80.0, 90.0, 47.0, 81.0, 2, 140000.0, 0.6 * 57600.0 * (1.4 * 53.0 / 22.0 - 1.7),
         across_edge(figure_2010) +
             "Langloch quer zur Kraftrichtung:  p╬\\2╬r bis zum nächsten Langlochende = p╬\\2╬r-2╬/.╬rΔL = 81.0-28.0 = 53.0 mm "
             "(EN 1993-1-8:2005 Bild 3.1)\n"
             "Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\1╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / γ╬\\M2╬r = 96.35 kN,  "
             "k╬\\1╬r = 1.67,  α╬\\b╬r = 1.00\n"
             "Langloch quer zur Kraftrichtung  ⇒  Lochleibungstragfähigkeit wird mit 0.6 abgemindert (F╬\\b,Rd╬r = 57.81 kN)\n"_rf,
         "Lochleibung Blech 1: F╬\\v,Ed╬r = 140.0 kN  >  F╬\\b,Rd╬r = 57.81 kN  ⇒  U = 2.422  >  1  "_rf + Not_Ok_Mark,
         {"in Kraftrichtung wirkend:  α╬\\d,i╬r = p╬\\1╬r/(3╬/.╬rd╬\\0╬r)-1/4 = 1.11  (innen liegende Schraube)\n"_rf,
          "quer zur Kraftrichtung wirkend:  k╬\\1,i╬r = 1.4╬/.╬r(p╬\\2╬r-2╬/.╬rΔL)/d╬\\0╬r-1.7 = 1.67  (innen liegende Schraube)\n"_rf,
          "quer zur Kraftrichtung wirkend:  k╬\\1,a╬r = min(2.8╬/.╬r(e╬\\2╬r-ΔL)/d╬\\0╬r-1.7, 1.4╬/.╬r(p╬\\2╬r-2╬/.╬rΔL)/d╬\\0╬r-1.7) "
          "= 1.67  (am Rand liegende Schraube)\n"_rf}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use_Annex(Annex::Standard);
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, [&](Fastener& f) {
            f.hole_type = c.hole;
            f.hole_enlargement = 30.0;
        }, c.edition);
        C.e_11 = C.e_12 = c.e_1;
        C.e_21 = C.e_22 = c.e_2;
        C.p_1 = c.p_1;
        C.p_2 = c.p_2;
        C.shear_planes = c.shear_planes;
        C.Tension_Category = Tension_Category_None;
        C.net_section_check = 0;
        C.F_v_Ed = c.F_v_Ed;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors(), c.edition));
        const std::string text = Verify_Level_0(C);
        EXPECT_FALSE(Has(text, "Fehler")) << text;
        EXPECT_TRUE(Has(text, c.verification + "\n")) << text;
        EXPECT_NEAR(C.results.F_b_Rd_1, c.F_b_Rd, 0.01);
        const std::string level_1 =
            Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Compute_Bearing_Resistance(&C, s, 1, 1); }));
        EXPECT_EQ(level_1, c.bearing_lines);
        const std::string level_2 =
            Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Compute_Bearing_Resistance(&C, s, 2, 1); }));
        for (const std::string& line : c.formula_lines) EXPECT_TRUE(Has(level_2, line)) << line << "\n" << level_2;
    }
}

// The lever arm of a bonded ribbed bar (EN 1992-4 6.2.2.3, 7.2.2.3.2): B500B M16 (A_s 156.7 mm²,
// f_yk 500, f_uk 525 N/mm²) without suitability tests through a plate of 20 mm on 30 mm of mortar,
// C30/37, F_v,Ed 4 kN, F_t,Ed 5 kN, edition 2010.
//   t_m = 30 mm > d/2 = 8 mm: l_a = a_3 + e_1 = 0.5·16 + 20/2 + 30 = 48 mm.
//   d_s = (4·156.7/π)^½ = 14.125 mm, W_el = π·d_s³/32 = 276.67 mm³, M⁰_Rk,s = 1.2·W_el·525 = 0.1743 kNm;
//   N_Rd,s = 156.7·525/1.4 = 58.76 kN (γ_Ms,N = max(1.2·525/500, 1.4) = 1.4);
//   M_Rk,s = 0.1743·(1 − 5/58.76) = 0.1595 kNm; V_Rk,s = 1.0·M_Rk,s/l_a = 3.322 kN;
//   γ_Ms = 1.5 (f_yk/f_uk = 0.952 > 0.8): V_Rd,s = 2.2149 kN, U = 4/2.2149 = 1.806.
//   Without lever arm it took 0.29·525·156.7/1.25·0.85 = 16.22 kN, U 0.247.
TEST(Bolt_Rule_Roads, LeverArmOfABondedRebar) {
    Use_Annex(Annex::Standard);
    Bolt_Connection C = Test_Anchor_Joint(Concrete_C30_37, [](Fastener& f) { f.size_index = Size_M16; });
    C.e_11 = C.e_21 = 60.0;
    C.packing = 1;
    C.t_p = 30.0;
    C.F_v_Ed = 4000.0;
    C.F_t_Ed = 5000.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    const std::string text = Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 1); }));
    EXPECT_TRUE(Has(text, "t╬\\m╬r = 30.0 mm > d/2 = 8.0 mm  ⇒  mit Hebelarm (EN 1992-4 6.2.2.3)\n"
                          "Widerstand gegen Stahlbruch V╬\\Rk,s╬r = (α╬\\M╬r╬/.╬rM╬\\Rk,s╬r)/l╬\\a╬r = 3.32 kN,  α╬\\M╬r = 1.0,  "
                          "l╬\\a╬r = 48.0 mm,  M╬\\Rk,s╬r = 0.159 kNm\n"
                          "V╬\\Rd,s╬r = V╬\\Rk,s╬r/γ╬\\Ms╬r = 2.21 kN,  γ╬\\Ms╬r = 1.50  für  f╬\\uk╬r > 800 N/mm² oder "
                          "f╬\\yk╬r/f╬\\uk╬r > 0.8\n"
                          "Abschertragfähigkeit einer Ankerschraube F╬\\v,Rd╬r = V╬\\Rd,s╬r = 2.21 kN\n"
                          "F╬\\v,Ed╬r = 4.0 kN  >  F╬\\v,Rd╬r = 2.21 kN  ⇒  U = 1.806  >  1  "_rf +
                          Not_Ok_Mark + "\n"))
        << text;
    EXPECT_NEAR(C.results.F_v_Rd, 2214.91, 0.01);
    // The steel interaction is verified with the lever arm's V_Rd,s and N_Rd,s, as for the headed
    // anchor (the bond limits F_t,Rd, not the steel).
    const double beta_V = 4000.0 / C.results.F_v_Rd, beta_N = 5000.0 / C.results.N_Rd_s;
    EXPECT_NEAR(C.results.N_Rd_s, 58762.5, 0.01);
    EXPECT_NEAR(C.results.U_interaction, beta_V * beta_V + beta_N * beta_N, 1e-9);
    EXPECT_TRUE(Has(text, Format_Text("(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (F╬\\t,Ed╬r/N╬\\Rd,s╬r)² = %.3lf  >  1  "_cp,
                                      C.results.U_interaction) +
                          Not_Ok_Mark + "\n"))
        << text;
    EXPECT_FALSE(Has(text, "nicht erforderlich")) << text;
    // The protocol names the fixity α_M that the lever arm takes, as for the headed anchor.
    const std::string protocol = Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Print_Bolt_Input(&C, s, 0); }));
    EXPECT_TRUE(Has(protocol, "Mörtelschicht mit Dicke t╬\\m╬r = 30.0 mm,  Einspanngrad der Ankerschraube α╬\\M╬r = 1.00\n"_rf))
        << protocol;
}

// The lever arm of a threaded rod 8.8 M20 (A_s 244.8 mm²) with suitability tests, edition 2025, plate
// 20 mm on 30 mm of mortar, F_t,Ed 10 kN: l_a = 10 + 10 + 30 = 50 mm; d_s = 17.655 mm,
// W_el = 540.23 mm³, M⁰_Rk,s = 1.2·540.23·800 = 0.5186 kNm; N_Rd,s = 244.8·800/1.5 = 130.56 kN;
// M_Rk,s = 0.5186·(1 − 10/130.56) = 0.4789 kNm, V_Rk,s = 9.578 kN, γ_Ms = 1.25 (f_uk = 800,
// f_yk/f_uk = 0.8): V_Rd,s = 7.662 kN. Without lever arm it took 0.248·800·244.8/1.25 = 38.85 kN.
TEST(Bolt_Rule_Roads, LeverArmOfAThreadedRod) {
    Use_Annex(Annex::Standard);
    Bolt_Connection C = Test_Anchor_Joint(Concrete_C30_37, [](Fastener& f) {
        f.material_index = Fastener_Material_Bolt_Class;
        f.class_index = Bolt_Class_8_8;
        f.suitability_tests = 1;
    }, 0.0, 300.0, Code_Edition_2025);
    C.e_11 = C.e_21 = 60.0;
    C.F_v_Ed = 4000.0;
    C.F_t_Ed = 10000.0;
    for (const double t_m : {30.0, 0.0}) {
        SCOPED_TRACE(t_m);
        C.packing = t_m > 0.0;
        C.t_p = t_m;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors(), Code_Edition_2025));
        const std::string text = Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 1); }));
        if (t_m > 0.0) {
            EXPECT_TRUE(Has(text, "Abschertragfähigkeit einer Ankerschraube F╬\\v,Rd╬r = V╬\\Rd,s╬r = 7.66 kN\n"_cp)) << text;
            EXPECT_TRUE(Has(text, ",  l╬\\a╬r = 50.0 mm,  M╬\\Rk,s╬r = 0.479 kNm\n"_rf)) << text;
            EXPECT_NEAR(C.results.F_v_Rd, 7662.43, 0.01);
        } else {
            EXPECT_TRUE(Has(text, "Stahlplatte direkt auf dem Beton  ⇒  ohne Hebelarm (EN 1992-4 6.2.2.3)\n"
                                  "Abschertragfähigkeit F╬\\v,Rd╬r = α╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / γ╬\\M2╬r = 38.85 kN,  "
                                  "α╬\\v╬r = 0.25\n"_rf))
                << text;
            EXPECT_NEAR(C.results.F_v_Rd, 0.248 * 800 * 244.8 / 1.25, 0.01);
        }
    }
}

// A pin of class 4.8 under "EC-Standardparameter" takes f_yb 320 and f_ub 400 of EN 1993-1-8:2005
// Table 3.1, not the German annex's 340 and 420: pin d 40 mm in eye bars of 25 and 2 × 16 mm S355,
// F_Ed,ser 200 kN, edition 2010: F_b,Rd,ser = 0.6·40·25·320/1.0 = 192.00 kN, U = 200/192 = 1.042
// (under the German annex 204.00 kN, U 0.980).
TEST(Bolt_Rule_Roads, PinOfClass48TakesTheValuesOfItsAnnex) {
    for (const Annex annex : {Annex::Standard, Annex::Germany}) {
        SCOPED_TRACE(Annex_Name(annex));
        Use_Annex(annex);
        Bolt_Connection C = Test_Pin_Joint(&Factors());
        C.fastener.d_pin = 40.0;
        C.fastener.d_0 = 41.0;
        C.fastener.replaceable = 1;
        C.plate_1 = Test_Plate(25.0, Grade_S355);
        C.plate_2 = Test_Plate(16.0, Grade_S355);
        C.e_11 = 80.0;
        C.e_21 = 60.0;
        C.F_v_Ed_ser = 200000.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        const std::string text = Verify_Level_0(C);
        const bool german = annex == Annex::Germany;
        EXPECT_TRUE(Has(text, german ? "F╬\\b,Ed,ser╬r = 200.0 kN  <  F╬\\b,Rd,ser╬r = 204.00 kN  ⇒  U = 0.980  <  1  "_rf + Ok_Mark
                                     : "F╬\\b,Ed,ser╬r = 200.0 kN  >  F╬\\b,Rd,ser╬r = 192.00 kN  ⇒  U = 1.042  >  1  "_rf +
                                           Not_Ok_Mark))
            << text;
        EXPECT_TRUE(Has(text, german ? "Bolzenwerkstoff Festigkeitsklasse 4.8 entsprechend ╬_deutschem╬r nationalen Anhang "
                                       "(NA-DE):  f╬\\y,p╬r = 340.0 N/mm²,  f╬\\u,p╬r = 420.0 N/mm²\n"_cp
                                     : "Bolzenwerkstoff Festigkeitsklasse 4.8 nach EN 1993-1-8 Tabelle 3.1:  "
                                       "f╬\\y,p╬r = 320.0 N/mm²,  f╬\\u,p╬r = 400.0 N/mm²\n"_cp))
            << text;
    }
}

// Rules of the revised edition that differ from EN 1993-1-8:2005 name their standard on their line,
// and the rules of 2005 keep their lines (M20 8.8 or 10.9 between plates of 10 mm S235, e_1 40,
// e_2 30, p_1 = p_2 = 60 mm, γM2 1.25):
//   k_2 of a countersunk bolt: 0.90 (2005: 0.63): F_t,Rd = 0.9·800·244.8/1.25 = 141.00 kN (98.70 kN).
//   k_b of a short slot across the force: 0.9 (2005: F_b,Rd × 0.6).
//   an oversize hole (d_0 = 20 + 4 = 24 mm) keeps F_b,Rd whole (2005: × 0.8).
//   punching of a countersunk head: 0.3·π·(22 + 10)·10·360/1.25 = 86.86 kN.
TEST(Bolt_Rule_Roads, RevisedRulesNameTheirStandard) {
    struct Case {
        const char* name;
        int edition;
        std::function<void(Fastener&)> set;
        std::function<int(Bolt_Connection&, FILE*)> run;
        std::string line;
    };
    auto countersunk = [](Fastener& f) {
        f.countersunk = 1;
        f.t_ks = 4.0;
    };
    auto tension = [](Bolt_Connection& C, FILE* s) { return Compute_Tension_Resistance(&C, s, 1); };
    auto punching = [](Bolt_Connection& C, FILE* s) { return Compute_Punching_Resistance(&C, s, 1); };
    auto bearing_1 = [](Bolt_Connection& C, FILE* s) { return Compute_Bearing_Resistance(&C, s, 1, 1); };
    auto bearing_2 = [](Bolt_Connection& C, FILE* s) { return Compute_Bearing_Resistance(&C, s, 2, 1); };
    auto hole = [](int type) { return [type](Fastener& f) { f.hole_type = type; }; };
    const Case cases[] = {
        {"k_2 countersunk 2025", 1, countersunk, tension,
         "Zugtragfähigkeit einer Schraube F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / γ╬\\M2╬r = 141.00 kN,  "
         "k╬\\2╬r = 0.90 (EN 1993-1-8:2024)\n"_rf},
        {"k_2 countersunk 2010", 0, countersunk, tension,
         "Zugtragfähigkeit einer Schraube F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / γ╬\\M2╬r = 98.70 kN,  "
         "k╬\\2╬r = 0.63\n"_rf},
        {"k_b short slot across 2025", 1, hole(Hole_Short_Slot_Transverse), bearing_2,
         "kurzes Langloch  ⇒  k╬\\b╬r = 0.9 (EN 1993-1-8:2024)\n"_rf},
        {"k_b short slot across, level 1", 1, hole(Hole_Short_Slot_Transverse), bearing_1,
         ",  k╬\\m╬r = 1.00,  k╬\\b╬r = 0.90 (EN 1993-1-8:2024),  α╬\\b╬r = "_rf},
        {"short slot across 2010", 0, hole(Hole_Short_Slot_Transverse), bearing_1,
         "Langloch quer zur Kraftrichtung  ⇒  Lochleibungstragfähigkeit wird mit 0.6 abgemindert"_rf},
        {"oversize hole 2025", 1, hole(Hole_Oversize), bearing_1,
         "Schraube mit übergroßem Loch: Lochdurchmesser d╬\\0╬r = 24.0 mm,  F╬\\b,Rd╬r ohne Abminderung "
         "(EN 1993-1-8:2024)\n"_cp},
        {"punching countersunk 2025", 1, countersunk, punching,
         "Durchstanztragfähigkeit einer Schraube B╬\\p,Rd╬r = (0.3╬/.╬rπ╬/.╬r(d╬\\0╬r+t╬\\p╬r)╬/.╬rt╬\\p╬r╬/.╬rf╬\\u1╬r) / "
         "γ╬\\M2╬r (EN 1993-1-8:2024) = 86.86 kN,  t╬\\p╬r = t╬\\1╬r = 10.0 mm\n"_rf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use_Annex(Annex::Standard);
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, c.set, c.edition);
        C.e_11 = C.e_12 = 40.0;
        C.e_21 = C.e_22 = 30.0;
        C.p_1 = C.p_2 = 60.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors(), c.edition));
        const std::string text = Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { c.run(C, s); }));
        EXPECT_TRUE(Has(text, c.line)) << text;
        // A rule of 2005 names no standard of 2024.
        if (c.edition == 0) {
            EXPECT_FALSE(Has(text, "2024")) << text;
        }
    }
}

// The moments of an anchor's steel failure with lever arm show three significant digits: a headed
// M12 4.6 (A_s 84.3 mm², f_yk 240, f_uk 400 N/mm²) on 30 mm of mortar under a plate of 20 mm, F_t,Ed
// 10 kN: d_s = 10.360 mm, W_el = 109.17 mm³, M⁰_Rk,s = 1.2·109.17·400 = 0.0524 kNm; N_Rd,s =
// 84.3·400/2.0 = 16.86 kN; M_Rk,s = 0.0524·(1 − 10/16.86) = 0.0213 kNm, which two decimals showed as
// "0.02". A moment of 1 kNm and more keeps its two decimals.
TEST(Bolt_Rule_Roads, AnchorMomentsShowThreeSignificantDigits) {
    Use_Annex(Annex::Standard);
    Bolt_Connection C = Test_Anchor_Joint(Concrete_C30_37, [](Fastener& f) {
        f.size_index = Bolt_Size_M12;
        f.material_index = Fastener_Material_Bolt_Class;
        f.class_index = Bolt_Class_4_6;
        f.anchorage = Anchorage_Anchor_Plate;
        f.d_h = 40.0;
    });
    C.packing = 1;
    C.t_p = 30.0;
    C.F_t_Ed = 10000.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    const std::string level_2 =
        Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Compute_Shear_Resistance(&C, s, 2); }));
    EXPECT_TRUE(Has(level_2, "  M╬\\Rk,s╬r = M╬\\Rk,s╬/0╬r╬/.╬r(1-N╬\\Ed╬r/N╬\\Rd,s╬r) = 0.0213 kNm,  M╬\\Rk,s╬/0╬r = "
                             "1.2╬/.╬rW╬\\el╬r╬/.╬rf╬\\uk╬r = 0.0524 kNm (EN 1992-4 7.2.2.3)\n"_rf))
        << level_2;
    const std::string level_1 =
        Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Compute_Shear_Resistance(&C, s, 1); }));
    EXPECT_TRUE(Has(level_1, ",  M╬\\Rk,s╬r = 0.0213 kNm\n"_rf)) << level_1;

    // An M36 8.8 with its lever arm: M⁰_Rk,s = 1.2·π·32.25³/32·800 = 3.16 kNm, two decimals.
    C = Test_Anchor_Joint(Concrete_C30_37, [](Fastener& f) {
        f.size_index = 11;   // M36
        f.material_index = Fastener_Material_Bolt_Class;
        f.class_index = Bolt_Class_8_8;
        f.anchorage = Anchorage_Anchor_Plate;
        f.d_h = 80.0;
    });
    C.packing = 1;
    C.t_p = 30.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    const std::string large =
        Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Compute_Shear_Resistance(&C, s, 1); }));
    EXPECT_TRUE(Has(large, ",  M╬\\Rk,s╬r = 3.16 kNm\n"_rf)) << large;
}
