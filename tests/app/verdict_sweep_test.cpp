// Every report over the roads of the connection kinds, fasteners, holes, categories, editions and
// annex rules is read as a checking engineer reads it: a verdict "Nachweis erbracht" never stands over
// a loaded verification that was left out or has no resistance, no resistance is printed below zero,
// and each "maximale Ausnutzung" is the largest utilisation printed above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "annex/annex_record.h"
#include "annex/ec3_block.h"
#include "app/report_driver.h"
#include "checks/load_table.h"
#include "checks/verification_table.h"
#include "checks/weld_record.h"
#include "example_positions.h"
#include "frame/code_edition.h"
#include "frame/concrete_grade.h"
#include "material/fastener_materials.h"
#include "pages/generated_positions.h"
#include "pages/tab_page_builder.h"
#include "report/headings.h"
#include "report/report_capture.h"
#include "report_positions.h"
#include "test_support.h"
#include "text/cp437.h"

namespace {

// A verification that the last run of an active connection left out: its name as the verdict says
// it (UTF-8) and whether it leaves the result open, as the program's table declares both.
struct Left_Out {
    std::string name;
    bool open;
};

// The rows of the bits set in a connection's left-out word; a bit without a row is a fault.
template <class Record>
void Add_Left_Out(std::vector<Left_Out>& left_out, std::vector<std::string>& faults,
                  std::span<const Verification_Row<Record>> table, const Record& r, int bits) {
    for (unsigned bit = 1; bit != 0 && bit <= static_cast<unsigned>(bits); bit <<= 1) {
        if (!(bits & bit)) continue;
        if (const Verification_Row<Record>* row = Row_Of(table, static_cast<int>(bit), r))
            left_out.push_back({From_Cp437(row->name), Leaves_Open(row, r)});
        else
            faults.push_back("a verification left out without its row in the table: bit " + std::to_string(bit));
    }
}

std::vector<Left_Out> Left_Out_Of(const Connection_Record& R, std::vector<std::string>& faults) {
    std::vector<Left_Out> left_out;
    if (R.bolted_active) Add_Left_Out(left_out, faults, Bolt_Verifications(), R.bolted, R.bolted.results.left_out);
    if (R.welded_active) Add_Left_Out(left_out, faults, Weld_Verifications(), R.welded, R.welded.results.left_out);
    if (R.tension_active) Add_Left_Out(left_out, faults, T_Stub_Tension_Verifications(), R.tension, R.tension.left_out);
    return left_out;
}

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The verdict of the position: the last of its report (the chapter "Ergebnis", or the closing
// block of its one connection).
std::string Position_Verdict(const std::vector<std::string>& lines) {
    std::string verdict;
    for (const std::string& line : lines)
        if (Has(line, "Nachweis erbracht") || Has(line, "Tragfähigkeit nicht")) verdict = line;
    return verdict;
}

// The faults of one report (UTF-8) of the record R as run.
std::vector<std::string> Faults_Of(const std::string& report, const Connection_Record& R) {
    std::vector<std::string> faults;
    const std::vector<std::string> lines = Lines_Of(report);
    const std::string verdict = Position_Verdict(lines);
    const bool verified = Has(verdict, "Nachweis erbracht");
    const std::vector<Left_Out> left_out = Left_Out_Of(R, faults);
    static const std::regex negative("= -[0-9]");
    static const std::regex utilisation("= (-?[0-9]+\\.[0-9]{3})  (≤|<|>|=|≈)  1(  |$)");
    static const std::regex maximum("= ([0-9]+\\.[0-9]{3})  ");
    static const std::regex connection("[^,;:]+: ");
    double largest = 0.0, overall = 0.0;
    for (const Left_Out& entry : left_out)
        if (verified && entry.open)
            faults.push_back("verified over a loaded verification left out (" + entry.name + "): " + verdict);
    for (const std::string& line : lines) {
        const bool resistance = Has(line, "Rd") || Has(line, "Rk") || Has(line, "w,d╬r");
        if (resistance && std::regex_search(line, negative)) faults.push_back("negative resistance: " + line);
        if (verified && Has(line, "Fehler")) faults.push_back("verified over an error: " + line);
        if (verified && Has(line, "Nachweis wird nicht geführt") && left_out.empty())
            faults.push_back("verified over a verification left out that no connection records: " + line);
        if (Has(line, "Nachweis erbracht") && Has(line, "nicht geführt: ")) {
            // Each name is one of a verification left out (in the chapter "Ergebnis" after its
            // connection's title).
            std::string names = line.substr(line.find("nicht geführt: ") + 16);
            names = names.substr(0, names.find(')'));
            for (const Left_Out& entry : left_out) {
                const std::size_t at = names.find(entry.name);
                if (at == std::string::npos) continue;
                if (entry.open) faults.push_back("verified over a loaded verification left out (" + entry.name + "): " + line);
                names.erase(at, entry.name.size());
            }
            names = std::regex_replace(names, connection, "");
            if (names.find_first_not_of(",; ") != std::string::npos)
                faults.push_back("verified naming a verification that no connection left out (" + names + "): " + line);
        }
        std::smatch m;
        if (Has(line, "Maximale Ausnutzung:")) {
            if (std::regex_search(line, m, maximum) && std::fabs(std::stod(m[1]) - overall) > 0.0005)
                faults.push_back("overall U_max is not the largest: " + line);
        } else if (Has(line, "aximale Ausnutzung")) {
            if (std::regex_search(line, m, maximum)) {
                const double U = std::stod(m[1]);
                if (std::fabs(U - largest) > 0.0005)
                    faults.push_back("U_max " + m[1].str() + " is not the largest U " + std::to_string(largest));
                overall = std::max(overall, U);
            }
            largest = 0.0;
        } else if (std::regex_search(line, m, utilisation)) {
            largest = std::max(largest, std::stod(m[1]));
        }
        // A line's relation to 1 and its mark say what its printed utilisation says: at most 1.000
        // is "≤"/"<" and ok, more is ">" and not ok (a value just above 1 prints and counts as 1).
        if (std::regex_search(line, m, utilisation)) {
            const bool above = std::stod(m[1]) > 1.0;
            const bool not_ok = Has(line, "nicht ok"), ok = !not_ok && Has(line, " ok");
            if (above != (m[2] == ">") || (above && ok) || (!above && not_ok))
                faults.push_back("a line whose sign or mark disagrees with its utilisation: " + line);
        }
    }
    return faults;
}

// An M16 8.8 in an oversize hole 6 mm larger than d, beyond the 4 mm of its edition's table, through
// plates 20 mm S355 under F_v,Ed = 80 kN (edition 2010).
void Oversize_Beyond_Table(Connection_Record& R) {
    Example_Positions[1].setup(R);
    R.Code_Edition = Code_Edition_2010;
    Bolt_Connection& B = R.bolted;
    B.fastener.size_index = 5;   // M16
    B.fastener.class_index = Bolt_Class_8_8;
    B.fastener.hole_type = Hole_Oversize;
    B.fastener.hole_enlargement = 6.0;
    for (Plate* p : {&B.plate_1, &B.plate_2}) {
        p->t = 20.0;
        p->material.grade = 2;   // S355
    }
    B.Tension_Category = Tension_Category_None;
    B.F_v_Ed = 80000.0;
    B.F_t_Ed = 0.0;
}

// A bonded threaded rod 4.6 M16 through a 15 mm plate on 25 mm mortar, h_ef = 400 mm in C50/60,
// under F_t,Ed = 33 kN and F_v,Ed = 0.5 kN (edition 2010): the lever arm of the shear meets a
// tension beyond N_Rd,s, which leaves no bending resistance.
void Rod_With_Lever_Arm(Connection_Record& R) {
    Example_Positions[1].setup(R);
    R.Code_Edition = Code_Edition_2010;
    Bolt_Connection& B = R.bolted;
    Fastener& f = B.fastener;
    f.type = Fastener_Anchor_Bolt;
    f.anchorage = Anchorage_Threaded_Rod;
    f.material_index = Fastener_Material_Bolt_Class;
    f.class_index = Bolt_Class_4_6;
    f.size_index = 5;   // M16
    f.large_width = 0;
    f.tapped_hole = 1;
    f.l_e = 400.0;
    B.plate_1.t = 15.0;
    B.plate_2.t = 600.0;
    B.plate_2.material.grade = 13;   // C50/60
    Apply_Concrete_Grade(&B.plate_2.material);
    B.packing = 1;
    B.t_p = 25.0;
    B.e_12 = B.e_22 = 0.0;
    B.F_t_Ed = 33000.0;
    B.F_v_Ed = 500.0;
}

// The roads of the bolted connection: each fastener kind, the hole kinds of bolts and injection
// bolts, the shear and tension categories of bolts, both anchorages of anchors.
std::vector<std::pair<std::string, Connection_Record>> Bolt_Roads() {
    std::vector<std::pair<std::string, Connection_Record>> roads;
    for (int type : {Fastener_Bolt, Fastener_Rivet, Fastener_Injection_Bolt, Fastener_Pin, Fastener_Anchor_Bolt}) {
        const bool holes = type == Fastener_Bolt || type == Fastener_Injection_Bolt;
        for (int hole = 0; hole <= (holes ? Hole_Long_Slot_Parallel : 0); ++hole)
            for (int shear : {Shear_Category_A, Shear_Category_B, Shear_Category_C})
                for (int tension : {Tension_Category_None, Tension_Category_D, Tension_Category_E}) {
                    if (type != Fastener_Bolt && (shear != Shear_Category_A || tension != Tension_Category_D)) continue;
                    for (int anchorage = 0; anchorage <= (type == Fastener_Anchor_Bolt ? 1 : 0); ++anchorage) {
                        Connection_Record R{};
                        Example_Positions[1].setup(R);
                        Bolt_Connection& B = R.bolted;
                        Fastener& f = B.fastener;
                        Set_Fastener_Kind(B, type);
                        f.hole_type = hole;
                        f.slip_resistant = shear != Shear_Category_A ? 1 : 0;
                        B.Shear_Category = shear;
                        B.Tension_Category = tension;
                        // The force in service where slip in service takes it, the sum where the net
                        // section does: elsewhere the setting asks no check of them, and the verdict
                        // rests on F_v,Ed beside them (unasked_load_sweep_test.cpp).
                        B.F_v_Ed_ser = shear == Shear_Category_B ? 40000.0 : 0.0;
                        B.Sum_F_v_Ed = shear == Shear_Category_C ? 200000.0 : 0.0;
                        B.A_net = 2000.0;
                        if (type == Fastener_Pin) B.F_t_Ed = 0.0;
                        if (type == Fastener_Anchor_Bolt) f.anchorage = anchorage;
                        roads.emplace_back("fastener " + std::to_string(type) + ", hole " + std::to_string(hole) +
                                               ", categories " + std::to_string(shear) + std::to_string(tension) +
                                               ", anchorage " + std::to_string(anchorage),
                                           R);
                    }
                }
    }
    return roads;
}

}  // namespace

// The two positions that passed before: the bolt in its oversize hole with F_v,Rd = 0 and the rod
// whose lever arm left V_Rk,s = -0.17 kN, both "Nachweis erbracht".
TEST(Verdict_Sweep, EveryReportKeepsTheRuleOfItsVerdict) {
    // The two positions in their own edition and with the recommended rules, as they were found.
    for (void (*setup)(Connection_Record&) : {Oversize_Beyond_Table, Rod_With_Lever_Arm}) {
        Connection_Record R{};
        setup(R);
        NAD_Get_EC3()->variant = 0;
        const std::string report = From_Cp437(Report_Of(R));
        for (const std::string& fault : Faults_Of(report, R)) ADD_FAILURE() << fault;
    }
    std::vector<std::pair<std::string, Connection_Record>> positions;
    for (const Example_Position& example : Example_Positions) {
        Connection_Record R{};
        example.setup(R);
        positions.emplace_back(example.id, R);
    }
    for (auto& road : Bolt_Roads()) positions.push_back(std::move(road));
    for (const Generated_Kind kind : All_Generated_Kinds)
        for (unsigned seed = 1; seed <= 12; ++seed)
            positions.emplace_back("kind " + std::to_string(static_cast<int>(kind)) + ", seed " + std::to_string(seed),
                                   Generate_Position(kind, seed));
    int verified = 0, open = 0, runs = 0;
    for (auto& [name, position] : positions)
        for (int edition : {Code_Edition_2010, Code_Edition_2025})
            for (int variant : {0, 1}) {
                SCOPED_TRACE(name + ", edition " + std::to_string(edition) + ", annex rules " + std::to_string(variant));
                Connection_Record R = position;
                R.Code_Edition = edition;
                NAD_Get_EC3()->variant = variant;
                const std::string report = From_Cp437(Report_Of(R));
                ++runs;
                if (Has(report, "Nachweis erbracht")) ++verified;
                if (Has(report, "nicht nachgewiesen (offen: ")) ++open;
                for (const std::string& fault : Faults_Of(report, R)) ADD_FAILURE() << fault;
            }
    // The sweep reaches verified, open and failed reports alike.
    EXPECT_GT(verified, runs / 10);
    EXPECT_GT(open, 10);
}

// F_v,Rd of a bolt does not depend on its hole: the M16 8.8 in the oversize hole beyond the table
// takes F_v,Rd = α_v·f_ub·A/γ_M2 = 0.6·800·201.06/1.25 = 77.21 kN, U = 80/77.21 = 1.036, and the
// report keeps the note that the hole lies outside the table. The rod with lever arm carries no
// shear (M_Rk,s = 0, EN 1992-4 7.2.2.3): its shear load is not met, never "erbracht".
TEST(Verdict_Sweep, TheTwoPositionsThatPassedBeforeEndAsTheirLinesSay) {
    Connection_Record R{};
    Oversize_Beyond_Table(R);
    R.print.detail_level = 1;
    const std::string report = Report_Of(R);
    EXPECT_NEAR(R.bolted.results.F_v_Rd, 0.6 * 800.0 * std::numbers::pi * 16.0 * 16.0 / 4.0 / 1.25, 0.01);
    EXPECT_TRUE(Has(report, "\n F╬\\v,Ed╬r = 80.0 kN  >  F╬\\v,Rd╬r = 77.21 kN  ⇒  U = 1.036  >  1  "_rf)) << report;
    EXPECT_TRUE(Has(report, "Übergroßes Loch mit Δd╬\\groß╬r = 6.0 mm außerhalb der Tabelle (Tabellenwert 4.0 mm):"
                            " F╬\\v,Rd╬r hängt vom Loch nicht ab !"_rf))
        << report;
    EXPECT_NEAR(R.bolted.U_max, 80.0 / 77.207, 0.0005);
    EXPECT_TRUE(Has(report, "Maximale Ausnutzung U╬\\max╬r = 1.036  >  1  "_cp));
    EXPECT_TRUE(Has(report, "Tragfähigkeit nicht gewährleistet !!"_cp));
    EXPECT_FALSE(Has(report, "Nachweis erbracht"));

    Connection_Record A{};
    Rod_With_Lever_Arm(A);
    const std::string rod = Report_Of(A);
    EXPECT_EQ(A.bolted.results.F_v_Rd, 0.0);
    EXPECT_EQ(A.bolted.U_max, -1.0);
    EXPECT_TRUE(Has(rod, "\n Maximale Ausnutzung nicht ermittelbar\n")) << rod;
    EXPECT_TRUE(Has(rod, "keine Querlast aufnehmbar"_cp)) << rod;
    EXPECT_TRUE(Has(rod, "Tragfähigkeit nicht gewährleistet !!"_cp)) << rod;
    EXPECT_FALSE(Has(rod, "Nachweis erbracht"));
}

namespace {

// A pin d 50 mm in holes of 51 mm, eye bar 1 of 15 mm S355, two eye bars 2 of 25 mm S355, Δt 1 mm,
// the edge distances e and the geometry option of its eye bars, without tension.
void Pin_d50(Bolt_Connection& B, double e, int option) {
    B.fastener.type = Fastener_Pin;
    B.fastener.d_pin = 50.0;
    B.fastener.d_0 = 51.0;
    B.plate_1.t = 15.0;
    B.plate_2.t = 25.0;
    B.plate_1.material.grade = B.plate_2.material.grade = 2;   // S355
    B.shear_planes = 2;
    B.delta_t = 1.0;
    B.e_11 = B.e_12 = B.e_21 = B.e_22 = e;
    B.p_1 = B.p_2 = 0.0;
    B.Tension_Category = Tension_Category_None;
    B.pin_geometry = option;
    B.F_t_Ed = 0.0;
}

}  // namespace

// The pin of every geometry option of its eye bars (EN 1993-1-8 Table 3.9: none, A, B), under its
// load and without, in both editions and by both annex rules: a pin d 50 mm in holes of 51 mm,
// eye bar 1 of 15 mm S355, two eye bars 2 of 25 mm S355, F_Ed = 183.9 kN, once with e_1 = e_2 =
// 66 mm (option A asks a ≥ 51.3 mm of eye bar 1, which has 40.5 mm) and once with room (120 mm).
// Under the load a pin without a geometry option is never "erbracht": its result stands open.
TEST(Verdict_Sweep, ThePinUnderLoadIsNeverVerifiedWithoutItsEyeBarGeometry) {
    int open = 0;
    // The pin alone, and beside the weld and the two T-stubs of the first example, whose chapter
    // "Ergebnis" names it after its connection.
    for (const Example_Position& example : {Example_Positions[1], Example_Positions[0]})
    for (double e : {66.0, 120.0})
        for (int option : {0, 1, 2})
            for (double F_Ed : {183900.0, 0.0})
                for (int edition : {Code_Edition_2010, Code_Edition_2025})
                    for (int variant : {0, 1}) {
                        Connection_Record R{};
                        example.setup(R);
                        R.Code_Edition = edition;
                        NAD_Get_EC3()->variant = variant;
                        Pin_d50(R.bolted, e, option);
                        R.bolted.F_v_Ed = F_Ed;
                        SCOPED_TRACE(std::string(example.id) + ", e " + std::to_string(e) + ", option " + std::to_string(option) + ", F_Ed " +
                                     std::to_string(F_Ed) + ", edition " + std::to_string(edition) + ", annex rules " +
                                     std::to_string(variant));
                        const std::string report = From_Cp437(Report_Of(R));
                        for (const std::string& fault : Faults_Of(report, R)) ADD_FAILURE() << fault;
                        if (option == 0 && F_Ed > 0.0) {
                            EXPECT_FALSE(Has(Position_Verdict(Lines_Of(report)), "Nachweis erbracht")) << report;
                            EXPECT_TRUE(Has(report, "(offen: Geometrie der Augenstäbe) !!")) << report;
                            if (R.welded_active) {
                                EXPECT_TRUE(Has(report, "(offen: Bolzenverbindung: Geometrie der Augenstäbe) !!")) << report;
                            }
                            ++open;
                        }
                    }
    EXPECT_EQ(open, 16);
}

// ---------------------------------------------------------------------------------------------
// Every design force and moment negated

namespace {

// One value of a load of the active connection, as its kind's table of loads declares it.
struct Table_Load {
    std::string name;
    double* value;
    Sign_Rule sign;
    Limit_State state;
    double* ultimate;        // of a serviceability load: its force at the ultimate limit state
    bool service_required;   // its serviceability check is required
    double unit_scale;       // from the record's unit to the report's
};

template <class Record>
void Add_Table_Loads(std::vector<Table_Load>& loads, Record& r) {
    for (const Load_Entry<Record>& load : Load_Table_Of(r)) {
        if (!In_Force(load, r)) continue;
        for (int k = 0; k < Load_Count(load, r); ++k)
            loads.push_back({From_Cp437(load.symbol) + (load.rows ? " (Reihe " + std::to_string(k + 1) + ")" : ""),
                             &Load_At(load, r, k), load.sign, load.state, load.ultimate ? &(r.*load.ultimate) : nullptr,
                             load.service_required && load.service_required(r), load.unit.scale});
    }
}

// The loads in force of the active connection of R, each row of a T-stub on its own.
std::vector<Table_Load> Table_Loads(Connection_Record& R) {
    std::vector<Table_Load> loads;
    if (R.bolted_active) Add_Table_Loads(loads, R.bolted);
    if (R.welded_active) Add_Table_Loads(loads, R.welded);
    if (R.tension_active) Add_Table_Loads(loads, R.tension);
    if (R.compression_active) Add_Table_Loads(loads, R.compression);
    return loads;
}

// The positions whose loads are negated one at a time: the roads of the bolted connection in round
// holes, with block tearing and a one-leg angle under load as well, the welds in every force mode, method and
// side, the generated positions of every kind and the shipped examples. Each has one connection
// active and the verification switched on.
std::vector<std::pair<std::string, Connection_Record>> Loaded_Positions() {
    std::vector<std::pair<std::string, Connection_Record>> positions;
    for (auto& [name, R] : Bolt_Roads()) {
        Bolt_Connection& B = R.bolted;
        if (B.fastener.hole_type > Hole_Oversize) continue;   // the slots take the loads as a round hole does
        if (B.Shear_Category == Shear_Category_B) B.F_t_Ed_ser = 20000.0;
        if (B.fastener.type == Fastener_Bolt) {
            B.block_tearing_check = 1;
            B.A_nt = 800.0;
            B.A_nv = 1500.0;
            B.A_gv = 1800.0;
            B.V_eff_Ed = 150000.0;
            B.angle_check = 1;
            B.n = 2;
            B.A_net_L = 900.0;
            B.N_Ed = 120000.0;
        }
        positions.emplace_back(name, R);
    }
    for (int type : {Weld_Fillet, Weld_Butt})
        for (int side : {Weld_Two_Sided, Weld_One_Sided_Left, Weld_One_Sided_Right})
            for (int directional : {0, 1})
                for (int mode : {Weld_Section_Forces, Weld_Line_Forces, Weld_Stresses}) {
                    Connection_Record R =
                        Generate_Position(type == Weld_Fillet ? Generated_Kind::Fillet_Weld : Generated_Kind::Butt_Weld, 1);
                    Weld_Connection& W = R.welded;
                    W.side = side;
                    W.flags = (directional ? Weld_Flag_Directional : 0) | Weld_Flag_Eccentricity;
                    W.force_mode = mode;
                    // The load given as section forces, from which every mode's form follows: the
                    // other forms hold none, so that none stands given beside it.
                    for (int form = Weld_Form_First; form <= Weld_Form_Last; ++form)
                        if (form != Weld_Form_Section)
                            for (double Weld_Connection::*field : Weld_Form_Fields(form)) W.*field = 0.0;
                    W.N_Ed = 80000.0;
                    W.M_par_Ed = 1500.0;
                    W.M_perp_Ed = 2500.0;
                    positions.emplace_back("weld " + std::to_string(type) + ", side " + std::to_string(side) +
                                               ", directional " + std::to_string(directional) + ", mode " +
                                               std::to_string(mode),
                                           R);
                }
    for (const Generated_Kind kind : All_Generated_Kinds)
        for (unsigned seed = 1; seed <= 4; ++seed)
            positions.emplace_back("kind " + std::to_string(static_cast<int>(kind)) + ", seed " + std::to_string(seed),
                                   Generate_Position(kind, seed));
    for (const Example_Position& example : Example_Positions) {
        if (std::string(example.id) == "B001") continue;   // all four at once, unloaded
        Connection_Record R{};
        example.setup(R);
        positions.emplace_back(example.id, R);
    }
    for (auto& [name, R] : positions) R.verification = 1;
    return positions;
}

// The lines of a report that carry its verdict: the maximum utilisation, the verdict and an input error.
std::string Verdict_Lines(const std::string& report) {
    std::string verdict;
    for (const std::string& line : Lines_Of(report))
        if (Has(line, "aximale Ausnutzung") || Has(line, "Nachweis erbracht") || Has(line, "Tragfähigkeit") ||
            Has(line, "Fehler in den Eingabedaten"))
            verdict += line + "\n";
    return verdict;
}

}  // namespace

// Each load in force of the table of loads of every connection kind negated, one at a time (one that
// the position does not give first given 45 kN, kNm, kN/m or N/mm²), in both editions: no
// utilisation is printed below zero, no verdict stands over a loaded verification left out, and each
// load takes its rule. A magnitude gives the report of the positive load, with the line that says
// the magnitude was taken; a refused load ends in the input error; a direction is computed by its
// sign. After each run the record holds the load as it was given.
TEST(Verdict_Sweep, EveryForceAndMomentNegatedKeepsItsRule) {
    static const std::regex negative_U("(^|[^A-Za-z])U[^ =]* = -[0-9]");
    NAD_Get_EC3()->variant = 0;
    int magnitudes = 0, refused = 0, directions = 0;
    for (auto& [name, position] : Loaded_Positions())
        for (int edition : {Code_Edition_2010, Code_Edition_2025}) {
            Connection_Record given = position;
            given.Code_Edition = edition;
            // The run takes the record into form (the extension's rows); the loads stand as given.
            Connection_Record run = given;
            const std::string positive = From_Cp437(Report_Of(run));
            const std::size_t count = Table_Loads(given).size();
            for (std::size_t k = 0; k < count; ++k) {
                // A load the position does not give is given 45 kN (kNm, kN/m, N/mm²) first.
                Connection_Record loaded = given;
                double& value = *Table_Loads(loaded)[k].value;
                const bool probe = std::fabs(value) <= Load_Zero;
                if (probe) value = 45000.0 * (Table_Loads(loaded)[k].unit_scale == 1.0 ? 0.001 : 1.0);
                const std::string positive_k = probe ? From_Cp437(Report_Of(loaded)) : positive;
                const Table_Load load = Table_Loads(loaded)[k];
                SCOPED_TRACE(name + ", " + load.name + " negated, edition " + std::to_string(edition));
                Connection_Record negated = loaded;
                double& given = *Table_Loads(negated)[k].value;
                given = -*load.value;
                const std::string report = From_Cp437(Report_Of(negated));
                // The run puts back what was given, whatever its rule took of it.
                EXPECT_EQ(given, -*load.value);
                for (const std::string& fault : Faults_Of(report, negated)) ADD_FAILURE() << fault;
                for (const std::string& line : Lines_Of(report))
                    if (std::regex_search(line, negative_U)) ADD_FAILURE() << "utilisation below zero: " << line;
                switch (load.sign) {
                    case Sign_Rule::Magnitude:
                        ++magnitudes;
                        EXPECT_TRUE(Has(report, "als Betrag übernommen")) << report;
                        EXPECT_EQ(Verdict_Lines(report), Verdict_Lines(positive_k));
                        EXPECT_NEAR(negated.U_max, probe ? loaded.U_max : run.U_max, 1e-9);
                        break;
                    case Sign_Rule::Refused:
                        ++refused;
                        EXPECT_TRUE(Has(report, "Fehler in den Eingabedaten")) << report;
                        EXPECT_FALSE(Has(report, "Nachweis erbracht")) << report;
                        break;
                    case Sign_Rule::Direction: ++directions; break;
                }
            }
        }
    // Every rule is reached many times.
    EXPECT_GT(magnitudes, 500);
    EXPECT_GT(refused, 10);
    EXPECT_GT(directions, 20);
}

// ---------------------------------------------------------------------------------------------
// Every kind's loads raised until its governing line stands just above 1

namespace {

// The record with every load in force of its active connection multiplied by factor; its report is
// run, and the position's largest utilisation returned.
double U_Max_At(const Connection_Record& given, double factor, Connection_Record& R, std::string& report) {
    R = given;
    for (const Table_Load& load : Table_Loads(R)) *load.value *= factor;
    report = From_Cp437(Report_Of(R));
    return R.U_max;
}

// The connection kind of a position with one connection active: its fastener, its weld or its T-stub.
std::string Kind_Of(const Connection_Record& R) {
    if (R.bolted_active) return "fastener " + std::to_string(R.bolted.fastener.type);
    if (R.welded_active) return "weld " + std::to_string(R.welded.weld.type);
    return R.tension_active ? "T-stub in tension" : "T-stub in compression";
}

}  // namespace

// On a position of every connection kind (the roads of the bolted connection in round holes, the
// generated positions of every kind), both editions: the loads are raised together until the
// governing line stands at U = 1, then by a hundred-thousandth more. That line's E/R lies just above
// 1, which every line counts as 1: its U prints 1.000 with "≤  1  ok", U_max is 1 exactly, the
// window's display says "1.000  ≤ 1  ok", and the position is verified. Three per mille more, it fails.
// A line that forms its U by hand (E/R without the rule) or decides its mark on the raw value fails
// here where it governs. Positions left open or refused at the loads just below are left to the tests
// above.
TEST(Verdict_Sweep, AGoverningLineJustAboveOneCountsAsOneOnEveryKind) {
    NAD_Get_EC3()->variant = 0;
    std::vector<std::pair<std::string, Connection_Record>> positions;
    for (auto& [name, R] : Bolt_Roads())
        if (R.bolted.fastener.hole_type == Hole_Normal) positions.emplace_back(name, R);
    for (const Generated_Kind kind : All_Generated_Kinds)
        for (unsigned seed = 1; seed <= 4; ++seed)
            positions.emplace_back("kind " + std::to_string(static_cast<int>(kind)) + ", seed " + std::to_string(seed),
                                   Generate_Position(kind, seed));
    std::map<std::string, int> kinds;
    for (auto& [name, position] : positions)
        for (int edition : {Code_Edition_2010, Code_Edition_2025}) {
            Connection_Record given = position;
            given.verification = 1;
            given.Code_Edition = edition;
            Bolt_Connection& B = given.bolted;
            if (given.bolted_active) {
                // Loads that leave the result open whatever their size are cleared: a tension without
                // category, a pin's or an injection bolt's; a pin's eye bars take geometry option A.
                const int type = B.fastener.type;
                if (B.Tension_Category == Tension_Category_None || type == Fastener_Pin ||
                    type == Fastener_Injection_Bolt)
                    B.F_t_Ed = B.F_t_Ed_ser = 0.0;
                if (type == Fastener_Pin && B.pin_geometry == 0) B.pin_geometry = 1;
            }
            SCOPED_TRACE(name + ", edition " + std::to_string(edition));
            Connection_Record R;
            std::string report;
            double low = 0.0, high = 1.0;
            while (U_Max_At(given, high, R, report) < 1.0 && high < 1e9) {
                low = high;
                high *= 2.0;
            }
            if (!(R.U_max >= 1.0)) continue;   // no load that reaches a resistance
            for (int step = 0; step < 40; ++step) {
                const double middle = 0.5 * (low + high);
                (U_Max_At(given, middle, R, report) < 1.0 ? low : high) = middle;
            }
            U_Max_At(given, low, R, report);
            if (!(R.U_max > 0.999) || !Has(Position_Verdict(Lines_Of(report)), "Nachweis erbracht")) continue;
            ++kinds[Kind_Of(given)];
            U_Max_At(given, high * (1.0 + 1e-5), R, report);
            EXPECT_EQ(R.U_max, 1.0) << report;
            EXPECT_TRUE(Has(Position_Verdict(Lines_Of(report)), "Nachweis erbracht")) << report;
            EXPECT_FALSE(Has(report, "nicht ok")) << report;
            EXPECT_STREQ(Format_Utilisation(R.U_max).text, "1.000  ≤ 1  ok"_cp);
            for (const std::string& fault : Faults_Of(report, R)) ADD_FAILURE() << fault;
            U_Max_At(given, high * 1.003, R, report);
            EXPECT_GT(R.U_max, 1.0) << report;
            EXPECT_FALSE(Has(Position_Verdict(Lines_Of(report)), "Nachweis erbracht")) << report;
            EXPECT_TRUE(Has(report, "nicht ok")) << report;
            for (const std::string& fault : Faults_Of(report, R)) ADD_FAILURE() << fault;
        }
    // Every fastener, every weld and both T-stubs reach their line at 1 on some position.
    std::string reached;
    for (const auto& [kind, n] : kinds) reached += kind + ": " + std::to_string(n) + "; ";
    EXPECT_EQ(kinds.size(), 11u) << reached;
}

// ---------------------------------------------------------------------------------------------
// A load of a category "none", a tension beside a slip check and a zero force in service

namespace {

// An M20 10.9 preloaded through 10 and 16 mm S235 plates in single shear (the bolted example),
// slip-resistant with slip class A and the distances of the example, with the shear and tension
// categories given and the loads cleared: each case sets its own.
void Preloaded_Bolt(Connection_Record& R, int shear, int tension) {
    Example_Positions[1].setup(R);
    Bolt_Connection& B = R.bolted;
    B.fastener.slip_resistant = 1;
    B.Shear_Category = shear;
    B.Tension_Category = tension;
    B.slip_class = 0;
    B.A_net = 2000.0;
    B.F_v_Ed = B.F_v_Ed_ser = B.Sum_F_v_Ed = B.F_t_Ed = B.F_t_Ed_ser = 0.0;
}

// The pin d 50 mm made replaceable, with room around its eye bars (e = 120 mm, geometry option A),
// without loads.
void Replaceable_Pin(Connection_Record& R) {
    Example_Positions[1].setup(R);
    Pin_d50(R.bolted, 120.0, 1);
    R.bolted.fastener.replaceable = 1;
    R.bolted.F_v_Ed = R.bolted.F_v_Ed_ser = 0.0;
}

// One case: a position verified at its given loads (kN), and one load of it set to a value under
// which the verdict must not be "Nachweis erbracht": raised far beyond the resistance that takes it,
// or an SLS force set to 0 beside its ULS force where the category or the pin asks for a check in
// service. The pin is the replaceable pin above; every other fastener the preloaded M20 10.9 (a
// rivet of RSt 38 in its hole of 21 mm, an injection bolt with f_b,resin = 150 N/mm²), with ΣF_v,Ed
// = F_v,Ed in category C (whose net section alone takes it).
struct Load_Case {
    const char* name;
    int type, shear, tension;
    double F_v_Ed, F_v_Ed_ser, F_t_Ed, F_t_Ed_ser;
    double Bolt_Connection::*load;
    double value;   // kN
};

constexpr int No_Category = 0, A = Shear_Category_A, B = Shear_Category_B, C = Shear_Category_C;
constexpr int D = Tension_Category_D, E = Tension_Category_E;
using BC = Bolt_Connection;

const Load_Case Category_And_Service_Cases[] = {
    // A force whose category is "none" (bolts and rivets, shear and tension; an injection bolt's
    // tension, which it does not carry).
    {"bolt, shear category none, F_v,Ed", Fastener_Bolt, No_Category, D, 0, 0, 0, 0, &BC::F_v_Ed, 300},
    {"bolt, category A, tension category none, F_t,Ed", Fastener_Bolt, A, No_Category, 60, 0, 0, 0, &BC::F_t_Ed, 300},
    {"rivet, shear category none, F_v,Ed", Fastener_Rivet, No_Category, D, 0, 0, 0, 0, &BC::F_v_Ed, 300},
    {"rivet, category A, tension category none, F_t,Ed", Fastener_Rivet, A, No_Category, 30, 0, 0, 0, &BC::F_t_Ed, 300},
    {"injection bolt, category A, F_t,Ed", Fastener_Injection_Bolt, A, No_Category, 30, 0, 0, 0, &BC::F_t_Ed, 300},
    // The tension of the slip check's limit state under the tension category "none": category C at
    // the ultimate limit state (F_t,Ed), category B in service (F_t,Ed,ser).
    {"bolt, category C, tension category none, F_t,Ed", Fastener_Bolt, C, No_Category, 60, 0, 0, 0, &BC::F_t_Ed, 200},
    {"bolt, category B, tension category none, F_t,Ed,ser", Fastener_Bolt, B, No_Category, 60, 40, 0, 0, &BC::F_t_Ed_ser, 200},
    // An SLS force at 0 beside its ULS force where a check in service is required.
    {"bolt, category B, F_v,Ed,ser = 0", Fastener_Bolt, B, E, 60, 40, 0, 0, &BC::F_v_Ed_ser, 0},
    {"bolt, category B, F_t,Ed,ser = 0", Fastener_Bolt, B, E, 60, 40, 40, 30, &BC::F_t_Ed_ser, 0},
    {"injection bolt, category B, F_v,Ed,ser = 0", Fastener_Injection_Bolt, B, No_Category, 30, 20, 0, 0, &BC::F_v_Ed_ser, 0},
    {"replaceable pin, F_Ed,ser = 0", Fastener_Pin, No_Category, No_Category, 100, 70, 0, 0, &BC::F_v_Ed_ser, 0},
};

// The position of a case at its given loads.
void Set_Up(Connection_Record& R, const Load_Case& c) {
    if (c.type == Fastener_Pin) {
        Replaceable_Pin(R);
    } else {
        Preloaded_Bolt(R, c.shear, c.tension);
        Fastener& f = R.bolted.fastener;
        f.type = c.type;
        if (c.type == Fastener_Rivet) {
            f.material_index = Fastener_Material_Table_1;
            f.d_0 = 21.0;
        }
        if (c.type == Fastener_Injection_Bolt) f.f_b_resin = 150.0;
    }
    Bolt_Connection& b = R.bolted;
    b.F_v_Ed = 1000.0 * c.F_v_Ed;
    b.Sum_F_v_Ed = c.shear == C ? b.F_v_Ed : 0.0;
    b.F_v_Ed_ser = 1000.0 * c.F_v_Ed_ser;
    b.F_t_Ed = 1000.0 * c.F_t_Ed;
    b.F_t_Ed_ser = 1000.0 * c.F_t_Ed_ser;
}

}  // namespace

// Each case of the bolted family in both editions and by both annex rules (a rivet of RSt 38 by the
// German rules, which give its strengths): verified at its given loads, and never "Nachweis
// erbracht" with the one load set, whose verdict keeps its lines' rule.
TEST(Verdict_Sweep, ALoadOfNoCategoryATensionBesideSlipOrAZeroInServiceIsNeverVerified) {
    for (const Load_Case& c : Category_And_Service_Cases)
        for (int edition : {Code_Edition_2010, Code_Edition_2025})
            for (int variant : {0, 1}) {
                if (c.type == Fastener_Rivet && variant == 0) continue;
                SCOPED_TRACE(std::string(c.name) + ", edition " + std::to_string(edition) + ", annex rules " +
                             std::to_string(variant));
                Connection_Record R{};
                Set_Up(R, c);
                R.Code_Edition = edition;
                NAD_Get_EC3()->variant = variant;
                Connection_Record set = R;
                const std::string given = From_Cp437(Report_Of(R));
                EXPECT_TRUE(Has(Position_Verdict(Lines_Of(given)), "Nachweis erbracht")) << given;
                set.bolted.*c.load = 1000.0 * c.value;
                const std::string report = From_Cp437(Report_Of(set));
                EXPECT_FALSE(Has(Position_Verdict(Lines_Of(report)), "Nachweis erbracht")) << report;
                for (const std::string& fault : Faults_Of(report, set)) ADD_FAILURE() << fault;
            }
}

// ---------------------------------------------------------------------------------------------
// Every bolt row of a T-stub in tension raised until the verdict must fail

namespace {

// The T-stub of the example B004 (flange 20 mm S235, M20 10.9, e 50, e₁ 60, m 30) on the column
// flange and between the beam flanges, with one to three rows at p 80 mm considered individually or
// as a group, with and without a row next to a stiffener or the beam flange (m₂ 40), and at the
// end-plate extension with one row and with more (which the extension cannot take); 20 kN per bolt
// in each row.
std::vector<std::pair<std::string, Connection_Record>> T_Stub_Row_Positions() {
    std::vector<std::pair<std::string, Connection_Record>> positions;
    const auto add = [&](int location, int rows, int single_row, int stiffener) {
        Connection_Record R{};
        Example_Positions[3].setup(R);
        R.verification = 1;
        T_Stub_Tension& T = R.tension;
        T.location = location;
        T.row_count = rows;
        T.single_row = single_row;
        T.inner_row = stiffener;   // between the beam flanges the row next to the flange is an inner row
        T.row_next_to_stiffener = stiffener;
        T.m_2 = 40.0;
        T.p = 80.0;
        for (int row = 0; row < rows; ++row) T.F_t_Ed[static_cast<std::size_t>(row)] = 20000.0;
        positions.emplace_back("location " + std::to_string(location) + ", " + std::to_string(rows) + " rows, single " +
                                   std::to_string(single_row) + ", stiffener " + std::to_string(stiffener),
                               R);
    };
    for (int location : {T_Stub_Column_Flange, T_Stub_End_Plate})
        for (int rows : {1, 2, 3})
            for (int single_row : {1, 0})
                for (int stiffener : {0, 1})
                    if (rows > 1 || single_row) add(location, rows, single_row, stiffener);
    for (int rows : {1, 2, 3}) add(T_Stub_Extension, rows, 1, 1);
    return positions;
}

}  // namespace

// A T-stub's row never carries more than its bolts: F_T,Rd of a row alone is at most its mode 3,
// ΣF_t,Rd = 2·F_t,Rd = 2·0.9·1000·244.8/1.25 = 352.51 kN. Raised to 1.05·F_t,Rd = 185.07 kN per bolt, a
// row verified alone (a single row, each row of rows considered individually) fails, whatever the
// other rows carry; a row of a group verified as a group is raised by 50, which fails the group. At
// the extension, which takes one row, a file of more rows is refused, whichever row carries the
// load. No such report ends "Nachweis erbracht", in either edition; each keeps the rules of its
// verdict.
TEST(Verdict_Sweep, EveryRowOfATStubRaisedUntilItFailsIsNeverVerified) {
    NAD_Get_EC3()->variant = 0;
    const double raised = 1.05 * 0.9 * 1000.0 * 244.8 / 1.25;
    int raised_rows = 0;
    for (auto& [name, position] : T_Stub_Row_Positions())
        for (int edition : {Code_Edition_2010, Code_Edition_2025}) {
            Connection_Record given = position;
            given.Code_Edition = edition;
            const T_Stub_Tension& T = given.tension;
            const bool refused = T.location == T_Stub_Extension && T.row_count > 1;
            const bool alone = T.row_count == 1 || T.single_row;
            {
                SCOPED_TRACE(name + ", as given, edition " + std::to_string(edition));
                Connection_Record R = given;
                const std::string report = From_Cp437(Report_Of(R));
                for (const std::string& fault : Faults_Of(report, R)) ADD_FAILURE() << fault;
                EXPECT_EQ(Has(Position_Verdict(Lines_Of(report)), "Nachweis erbracht"), !refused) << report;
                if (refused) {
                    EXPECT_TRUE(Has(report, "Fehler in den Eingabedaten")) << report;
                }
            }
            for (int row = 0; row < T.row_count; ++row) {
                SCOPED_TRACE(name + ", row " + std::to_string(row + 1) + " raised, edition " + std::to_string(edition));
                Connection_Record R = given;
                double& F = R.tension.F_t_Ed[static_cast<std::size_t>(row)];
                F = alone ? raised : 50.0 * F;
                const std::string report = From_Cp437(Report_Of(R));
                for (const std::string& fault : Faults_Of(report, R)) ADD_FAILURE() << fault;
                EXPECT_FALSE(Has(Position_Verdict(Lines_Of(report)), "Nachweis erbracht")) << report;
                EXPECT_FALSE(Has(report, "Nachweis erbracht")) << report;
                ++raised_rows;
            }
        }
    EXPECT_EQ(raised_rows, 2 * (2 * (2 * 1 + 2 * 2 * 2 + 2 * 2 * 3) + 1 + 2 + 3));
}

// ---------------------------------------------------------------------------------------------
// Every row's bolts raised past their own resistance, on every road of a T-stub in tension

namespace {

// How the rows of a T-stub in tension are verified.
enum class Row_Road { Given_Lengths, Rows_Alone, Group };

struct Bolt_Row_Position {
    std::string name;
    Row_Road road;
    Connection_Record R;
};

// Two and three rows of two M20 10.9 on a flange 15 mm S355, e 40, m 35, e₁ 60, p 250 mm, 40 kN per
// bolt in each row, on every road that verifies several rows: given lengths of 172.5 mm a row for
// either mode, at each location chosen and whichever way the rows were considered; computed lengths
// with the rows alone and as a group, at every location (the extension, which takes one row, refuses
// more), with and without a row next to a stiffener or the beam flange (m₂ 40).
std::vector<Bolt_Row_Position> T_Stub_Bolt_Row_Positions() {
    std::vector<Bolt_Row_Position> positions;
    const auto add = [&](Row_Road road, int location, int rows, int single_row, int stiffener) {
        Connection_Record R{};
        Example_Positions[3].setup(R);
        R.verification = 1;
        T_Stub_Tension& T = R.tension;
        T.location = location;
        T.lengths_given = road == Row_Road::Given_Lengths;
        T.sum_l_eff_1 = T.sum_l_eff_2 = 172.5 * rows;
        T.row_count = rows;
        T.single_row = single_row;
        T.inner_row = stiffener;   // between the beam flanges the row next to the flange is an inner row
        T.row_next_to_stiffener = stiffener;
        T.flange.t = 15.0;
        T.flange.material.grade = 2;   // S355
        T.fastener.class_index = Bolt_Class_10_9;
        T.e = 40.0;
        T.m = 35.0;
        T.e_1 = 60.0;
        T.m_2 = 40.0;
        T.p = 250.0;
        for (int row = 0; row < rows; ++row) T.F_t_Ed[static_cast<std::size_t>(row)] = 40000.0;
        const char* names[] = {"given lengths", "rows alone", "group"};
        positions.push_back({std::string(names[static_cast<int>(road)]) + ", location " + std::to_string(location) +
                                 ", " + std::to_string(rows) + " rows, single " + std::to_string(single_row) +
                                 ", stiffener " + std::to_string(stiffener),
                             road, R});
    };
    for (int location : {T_Stub_Column_Flange, T_Stub_End_Plate, T_Stub_Extension})
        for (int rows : {2, 3}) {
            for (int single_row : {0, 1}) add(Row_Road::Given_Lengths, location, rows, single_row, 0);
            for (int stiffener : {0, 1}) {
                add(Row_Road::Rows_Alone, location, rows, 1, stiffener);
                add(Row_Road::Group, location, rows, 0, stiffener);
            }
        }
    return positions;
}

}  // namespace

// A row's bolts never carry more than their own resistance, whichever road verifies the rows: each
// row in turn raised to 1.01·F_t,Rd per bolt (F_t,Rd = 0.9·1000·244.8/1.25 = 176.26 kN; the other rows
// at 40 kN, which the T-stub as a whole holds on every road) ends no report "Nachweis erbracht", in
// either edition. Where each row is a T-stub of its own its mode 3 fails it; where the rows are
// verified together (given lengths, a group) the line of the row's bolts does. With given lengths and
// several rows the verdict names the verification of each row as a T-stub of its own as not made.
TEST(Verdict_Sweep, EveryRowsBoltsRaisedPastTheirResistanceFailOnEveryRoad) {
    NAD_Get_EC3()->variant = 0;
    const double raised = 1.01 * 0.9 * 1000.0 * 244.8 / 1.25;
    std::set<std::string> swept;   // road, location, rows and edition of every row raised
    for (auto& [name, road, position] : T_Stub_Bolt_Row_Positions())
        for (int edition : {Code_Edition_2010, Code_Edition_2025}) {
            Connection_Record given = position;
            given.Code_Edition = edition;
            const T_Stub_Tension& T = given.tension;
            const bool refused = road != Row_Road::Given_Lengths && T.location == T_Stub_Extension;
            {
                SCOPED_TRACE(name + ", as given, edition " + std::to_string(edition));
                Connection_Record R = given;
                const std::string report = From_Cp437(Report_Of(R));
                for (const std::string& fault : Faults_Of(report, R)) ADD_FAILURE() << fault;
                const std::string verdict = Position_Verdict(Lines_Of(report));
                EXPECT_EQ(Has(verdict, "Nachweis erbracht"), !refused) << report;
                if (refused) {
                    EXPECT_TRUE(Has(report, "Fehler in den Eingabedaten")) << report;
                }
                if (road == Row_Road::Given_Lengths) {
                    EXPECT_TRUE(Has(verdict, "nicht geführt: Schraubenreihen einzeln")) << report;
                }
            }
            for (int row = 0; row < T.row_count; ++row) {
                SCOPED_TRACE(name + ", row " + std::to_string(row + 1) + " raised, edition " + std::to_string(edition));
                Connection_Record R = given;
                R.tension.F_t_Ed[static_cast<std::size_t>(row)] = raised;
                const std::string report = From_Cp437(Report_Of(R));
                for (const std::string& fault : Faults_Of(report, R)) ADD_FAILURE() << fault;
                EXPECT_FALSE(Has(report, "Nachweis erbracht")) << report;
                swept.insert(std::to_string(static_cast<int>(road)) + "/" + std::to_string(T.location) + "/" +
                             std::to_string(T.row_count) + "/" + std::to_string(edition));
            }
        }
    // Every road at every location with two and three rows in both editions.
    EXPECT_EQ(swept.size(), 3u * 3u * 2u * 2u);
}

// ---------------------------------------------------------------------------------------------
// Every required serviceability force at zero beside its force at the ultimate limit state (every
// load far beyond its resistance on every setting of the file's switches is the switch sweep's,
// tests/app/switch_sweep_test.cpp)

namespace {

// The positions of the negation sweep, the bolts of every category with shear category "none" as
// well, the T-stubs in tension in every location with two and three rows (each row considered alone
// and in a group), and each of them with every switch of the verification table off in turn.
std::vector<std::pair<std::string, Connection_Record>> Sweep_Positions() {
    std::vector<std::pair<std::string, Connection_Record>> positions;
    for (auto& [name, R] : Loaded_Positions()) {
        positions.emplace_back(name, R);
        if (R.bolted_active && R.bolted.fastener.type == Fastener_Bolt && R.bolted.Shear_Category == Shear_Category_A) {
            Connection_Record none = R;
            none.bolted.Shear_Category = Shear_Category_None;
            positions.emplace_back(name + ", shear category none", none);
        }
    }
    for (unsigned seed = 1; seed <= 6; ++seed)
        for (int location : {T_Stub_Column_Flange, T_Stub_End_Plate, T_Stub_Extension})
            for (int rows : {2, 3})
                for (int single : {0, 1}) {
                    Connection_Record R = Generate_Position(Generated_Kind::T_Stub_Tension, seed);
                    T_Stub_Tension& T = R.tension;
                    T.location = location;
                    T.row_count = rows;
                    T.single_row = single;
                    if (T.p < 1.0) T.p = 80.0;
                    for (int row = 1; row < rows; ++row) T.F_t_Ed[static_cast<std::size_t>(row)] = T.F_t_Ed[0];
                    R.verification = 1;
                    positions.emplace_back("T-stub seed " + std::to_string(seed) + ", location " + std::to_string(location) +
                                               ", rows " + std::to_string(rows) + ", single " + std::to_string(single),
                                           R);
                }
    const std::size_t count = positions.size();
    for (std::size_t p = 0; p < count; ++p) {
        const auto given = positions[p];   // a copy: the positions grow below
        if (given.second.bolted_active)
            for (const Verification_Row<Bolt_Connection>& row : Bolt_Verifications()) {
                if (Row_Of(Bolt_Verifications(), row.bit, given.second.bolted) != &row) continue;
                for (const Check_Switch<Bolt_Connection>& s : row.switches) {
                    if (!s.member || Is_Off(s, given.second.bolted)) continue;
                    auto off = given;
                    Switch_Off(s, off.second.bolted);
                    off.first += ", " + From_Cp437(row.name) + " off";
                    positions.push_back(off);
                }
            }
        if (given.second.welded_active && !(given.second.welded.flags & Weld_Flag_No_Detailing)) {
            auto off = given;
            off.second.welded.flags |= Weld_Flag_No_Detailing;
            off.first += ", detailing off";
            positions.push_back(off);
        }
    }
    return positions;
}

}  // namespace

// From the table of loads, for every kind: on a position verified at its given loads (every row of a
// T-stub, both limit states, every category, every switch off), each serviceability force whose
// check is required set to zero beside its force at the ultimate limit state: none ends "Nachweis
// erbracht".
TEST(Verdict_Sweep, EveryRequiredServiceForceAtZeroBesideItsUltimateForceIsNeverVerified) {
    NAD_Get_EC3()->variant = 0;
    std::map<std::string, std::pair<int, std::string>> faults;   // by kind of fault: count, first case
    int bases = 0, zeros = 0;
    for (auto& [name, position] : Sweep_Positions())
        for (int edition : {Code_Edition_2010, Code_Edition_2025}) {
            Connection_Record given = position;
            given.Code_Edition = edition;
            // The run takes the record into form (the extension's rows); the loads stand as given.
            Connection_Record run = given;
            if (!Has(Position_Verdict(Lines_Of(From_Cp437(Report_Of(run)))), "Nachweis erbracht")) continue;
            ++bases;
            const std::size_t count = Table_Loads(given).size();
            for (std::size_t k = 0; k < count; ++k) {
                const Table_Load load = Table_Loads(given)[k];
                if (load.state != Limit_State::Service || !load.service_required || !(std::fabs(*load.value) > Load_Zero) ||
                    !(std::fabs(*load.ultimate) > Load_Zero))
                    continue;
                Connection_Record zero = given;
                *Table_Loads(zero)[k].value = 0.0;
                ++zeros;
                const std::string verdict = Position_Verdict(Lines_Of(From_Cp437(Report_Of(zero))));
                if (!Has(verdict, "Nachweis erbracht")) continue;
                auto& [n, first] = faults[name.substr(0, name.find(',')) + ": " + load.name + " = 0 beside its ULS force"];
                if (n++ == 0) first = name + ", edition " + std::to_string(edition) + ": " + verdict;
            }
        }
    for (const auto& [change, fault] : faults)
        ADD_FAILURE() << "\"Nachweis erbracht\" " << fault.first << " times after " << change << "; first: "
                      << fault.second;
    // The sweep reaches verified positions of every kind, and serviceability forces of zero. (Positions
    // that are open or refused as given, a force under the category "none" or several rows at the
    // extension, are left to the tests above.)
    EXPECT_GT(bases, 150) << bases;
    EXPECT_GT(zeros, 10) << zeros;
}
