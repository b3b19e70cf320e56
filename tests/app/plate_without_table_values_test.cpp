// A steel plate of a table grade whose table gives no strengths at the plate's thickness (the
// stainless steels and the hollow sections MH/MLH above 40 mm) takes f_y = f_u = 0 from the table.
// Every such grade of each code edition says so on its material line, with what to give instead.
// Over every connection kind and plate, both annex rules, each group of such grades and the uniform
// steel: every resistance of 0 names the strength behind it (never a resistance "< 0", "nicht
// ermittelbar" or a cause of the formula's factors), and a verdict "Nachweis erbracht" stands only
// where the plate's strengths entered no loaded verification: its utilisations are those of the
// same plate with the table's values up to 40 mm given as its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "annex/annex_record.h"
#include "annex/ec3_block.h"
#include "app/connection_record.h"
#include "app/report_driver.h"
#include "checks/fastener.h"
#include "checks/tstub_tension.h"
#include "checks/weld_record.h"
#include "example_positions.h"
#include "frame/code_edition.h"
#include "frame/report_marks.h"
#include "frame/steel_grades.h"
#include "report_positions.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr double Thick = 50.0;   // mm: above the 40 mm up to which the table holds every grade

// The steel plates of the active connections whose material the report names: those the uniform
// steel reaches (but the second plate of a slot or plug weld, whose protocol names the first alone),
// and the web plate of a T-stub with four bolts per row.
std::vector<Plate*> Steel_Plates(Connection_Record& R) {
    std::vector<Plate*> plates;
    if (R.bolted_active) {
        plates.push_back(&R.bolted.plate_1);
        if (R.bolted.fastener.type != Fastener_Anchor_Bolt) plates.push_back(&R.bolted.plate_2);
    }
    if (R.welded_active) {
        plates.push_back(&R.welded.plate1);
        if (!Is_Slot_Or_Plug(R.welded.weld.type)) plates.push_back(&R.welded.plate2);
    }
    if (R.tension_active) {
        plates.push_back(&R.tension.flange);
        if (R.tension.bolts_per_row == 4) plates.push_back(&R.tension.web);
    }
    if (R.compression_active) plates.push_back(&R.compression.plate);
    return plates;
}

// The positions: the shipped examples, each fastener kind under every group check (block tearing,
// the angle, the net section of category C), the positions of the whole-report tests, and a row of
// four bolts by each method at the end plate and in its extension with the web plate's weld.
std::vector<std::pair<std::string, Connection_Record>> Positions() {
    std::vector<std::pair<std::string, Connection_Record>> positions;
    for (const Example_Position& example : Example_Positions) {
        Connection_Record R{};
        example.setup(R);
        positions.emplace_back(example.id, R);
    }
    for (int type : {Fastener_Bolt, Fastener_Rivet, Fastener_Injection_Bolt, Fastener_Pin, Fastener_Anchor_Bolt}) {
        Connection_Record R{};
        Example_Positions[1].setup(R);
        Bolt_Connection& B = R.bolted;
        Set_Fastener_Kind(B, type);
        B.block_tearing_check = 1;
        B.A_nt = 1000.0;
        B.A_nv = 2000.0;
        B.A_gv = 3000.0;
        B.V_eff_Ed = 100000.0;
        B.angle_check = type != Fastener_Pin;
        B.A_net_L = 1500.0;
        B.N_Ed = 50000.0;
        B.A_net = 2000.0;
        B.Sum_F_v_Ed = 200000.0;
        if (type == Fastener_Bolt) {
            B.fastener.slip_resistant = 1;
            B.Shear_Category = Shear_Category_C;
        }
        positions.emplace_back("fastener kind " + std::to_string(type), R);
    }
    const std::pair<const char*, void (*)(Connection_Record&)> reports[] = {
        {"anchor", Anchor_Position},      {"weld", Weld_Position},           {"pin", Pin_Position},
        {"pin 2010", Pin_Position_2010},  {"plug weld", Plug_Weld_Position}, {"slot weld", Slot_Weld_Position},
        {"four bolts", Four_Bolt_Position}, {"row group", Row_Group_Position}};
    for (const auto& [name, setup] : reports) {
        Connection_Record R{};
        setup(R);
        positions.emplace_back(name, R);
    }
    // The T-stub in compression under a load that its stem alone would carry.
    Connection_Record light{};
    Example_Positions[4].setup(light);
    light.compression.F_c_Ed = 20000.0;
    positions.emplace_back("B005 under 20 kN", light);
    for (int method : {Four_Bolt_Dissertation, Four_Bolt_Handbook})
        for (int location : {T_Stub_End_Plate, T_Stub_Extension}) {
            Connection_Record R{};
            Four_Bolt_Position(R);
            T_Stub_Tension& T = R.tension;
            T.four_bolt_method = method;
            T.location = location;
            T.ih2_connection = 1;
            T.a_st = 5.0;
            T.web.t = 12.0;
            T.web.l = 300.0;
            T.t_w = 10.0;
            positions.emplace_back("four bolts, method " + std::to_string(method) + ", location " +
                                       std::to_string(location),
                                   R);
        }
    return positions;
}

// Whether the table gives the grade no strengths at the thickness under the code edition, as the
// plate's check derives them.
bool Without_Values(int grade, int edition) {
    Plate_Material M;
    Init_Plate_Material(&M);
    M.grade = grade;
    Check_Plate_Material(&M, Thick, nullptr, 0, "", edition);
    return M.f_y < 1.0 || M.f_u < 1.0;
}

std::vector<int> Grades_Without_Values(int edition) {
    std::vector<int> grades;
    for (int grade = 0; grade < Steel_Grade_Count; ++grade)
        if (Without_Values(grade, edition)) grades.push_back(grade);
    return grades;
}

// The first grade without values of each group of the table (structural, stainless, high-strength
// steels, flat products) under the code edition: the grades of a group take the same roads.
std::vector<int> First_Of_Each_Group(int edition) {
    std::vector<int> grades;
    for (const auto& [first, count] : {std::pair{Structural_Steel_First, Structural_Steel_Count},
                                       std::pair{Stainless_Steel_First, Stainless_Steel_Count},
                                       std::pair{High_Strength_Steel_First, High_Strength_Steel_Count},
                                       std::pair{Flat_Product_First, Flat_Product_Count}})
        for (int grade = first; grade < first + count; ++grade)
            if (Without_Values(grade, edition)) {
                grades.push_back(grade);
                break;
            }
    return grades;
}

// The line that says why the plate's strengths are 0 (UTF-8, as From_Cp437 shows the report).
std::string Why_Line(int grade, int edition) {
    return From_Cp437(Format_Text("Stahlgüte %s: keine Tabellenwerte über %.0lf mm Erzeugnisdicke, f╬\\y╬r = f╬\\u╬r = "
                                  "0  ⇒  Streckgrenze und Zugfestigkeit als eigene Werte vorgeben"_rf,
                                  Get_Steel_Grade_Name(0, grade), Grade_Table_Thickness_Limit(0, grade, edition)));
}

// The table grade, or the same grade with the table's values up to 40 mm given as its own in every
// band.
void Set_Material(Plate_Material& M, int grade, bool own, int edition) {
    Init_Plate_Material(&M);
    M.grade = grade;
    Check_Plate_Material(&M, 1.0, nullptr, 0, "", edition);
    if (!own) return;
    M.own_values = 1;
    for (Strength_Band& band : M.band) band = M.band[0];
}

// The plate (or with index -1 the uniform steel) of the grade, at least Thick thick.
Connection_Record With_Plate(const Connection_Record& position, int index, int grade, bool own, int edition) {
    Connection_Record R = position;
    R.Code_Edition = edition;
    R.print.detail_level = 2;
    R.uniform_steel = index < 0;
    const std::vector<Plate*> plates = Steel_Plates(R);
    for (std::size_t k = 0; k < plates.size(); ++k) {
        if (index >= 0 && static_cast<int>(k) != index) continue;
        plates[k]->t = std::max(plates[k]->t, Thick);
        if (index >= 0) Set_Material(plates[k]->material, grade, own, edition);
    }
    if (index < 0) {
        // The uniform steel reaches the plates as the program gives it them when it loads a position.
        Set_Material(R.uniform_material, grade, own, edition);
        Connection = R;
        Apply_Uniform_Steel_Grade();
        R = Connection;
    }
    return R;
}

// The utilisations above 0 that the report prints, in their order.
std::vector<std::string> Utilisations(const std::string& report) {
    static const std::regex utilisation("U(╬\\\\[^ =]*)? = ([0-9]+\\.[0-9]{3})");
    std::vector<std::string> found;
    for (std::sregex_iterator it(report.begin(), report.end(), utilisation), end; it != end; ++it)
        if ((*it)[2] != "0.000") found.push_back((*it)[2]);
    return found;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Whether the position's verdict, the last of the report, is "Nachweis erbracht".
bool Verified(const std::string& report) {
    const std::size_t verified = report.rfind("Nachweis erbracht"), not_verified = report.rfind("Tragfähigkeit nicht");
    return verified != std::string::npos && (not_verified == std::string::npos || verified > not_verified);
}

}  // namespace

// Every grade without values of each edition, as the plate of the bolted example and as the uniform
// steel: the line names the grade and the thickness its table ends at; the same grade at 40 mm, where
// the table holds it, has no such line.
TEST(Plate_Without_Table_Values, EveryGradeWithoutValuesSaysWhy) {
    int grades = 0;
    for (int edition : {Code_Edition_2010, Code_Edition_2025})
        for (const int grade : Grades_Without_Values(edition))
            for (int index : {0, -1}) {
                SCOPED_TRACE("grade " + std::to_string(grade) + ", edition " + std::to_string(edition) + ", plate " +
                             std::to_string(index));
                ++grades;
                Connection_Record example{};
                Example_Positions[1].setup(example);
                Connection_Record R = With_Plate(example, index, grade, false, edition);
                EXPECT_TRUE(Has(From_Cp437(Report_Of(R)), Why_Line(grade, edition)));
                for (Plate* p : Steel_Plates(R)) p->t = 40.0;
                EXPECT_FALSE(Has(From_Cp437(Report_Of(R)), "keine Tabellenwerte"));
            }
    // The stainless steels of the edition 2025 and the hollow sections MH/MLH of both.
    EXPECT_EQ(grades, 2 * (4 + 4 + 5));
}

TEST(Plate_Without_Table_Values, EveryRoadSaysWhyAndNoVerdictStandsOnIt) {
    // What a report must not hold more often than with the plate's own strengths: an error line of a
    // resistance, a resistance not determinable, and the causes of a resistance of 0 that name the
    // formula instead of the input at 0.
    const std::string shunned[] = {"╬HFehler╬r: ", "Rd╬r nicht ermittelbar", "Beiwerte der Tragfähigkeit = 0",
                                   "min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r) = 0)",
                                   From_Cp437("α╬\\b╬r oder k aus"_rf)};
    int zero_plates = 0, verified = 0, left_out = 0;
    const auto positions = Positions();
    for (int edition : {Code_Edition_2010, Code_Edition_2025})
        for (const int grade : First_Of_Each_Group(edition))
            for (const auto& [name, position] : positions) {
                Connection_Record probe = position;
                const int plates = static_cast<int>(Steel_Plates(probe).size());
                for (int index = -1; index < plates; ++index)
                    for (int variant : {0, 1}) {
                        SCOPED_TRACE(name + ", plate " + std::to_string(index) + ", grade " + std::to_string(grade) +
                                     ", edition " + std::to_string(edition) + ", annex rules " + std::to_string(variant));
                        NAD_Get_EC3()->variant = variant;
                        Connection_Record R = With_Plate(position, index, grade, false, edition);
                        const std::string report = From_Cp437(Report_Of(R));
                        Connection_Record own = With_Plate(position, index, grade, true, edition);
                        const std::string with_own = From_Cp437(Report_Of(own));

                        bool zero = false;
                        for (const Plate* p : Steel_Plates(R))
                            zero |= !p->material.own_values && (p->material.f_y < 1.0 || p->material.f_u < 1.0);
                        zero_plates += zero;
                        EXPECT_EQ(Has(report, Why_Line(grade, edition)), zero) << report;
                        for (const std::string& line : shunned)
                            EXPECT_LE(Count(report, line), Count(with_own, line)) << line << "\n" << report;
                        const char* const not_verified = "Nachweis wird nicht geführt";
                        left_out += Count(report, not_verified) > Count(with_own, not_verified);
                        if (!Verified(report)) continue;
                        ++verified;
                        EXPECT_EQ(Utilisations(report), Utilisations(with_own)) << report << "\n" << with_own;
                    }
            }
    // The sweep reaches plates without strengths, verifications left out for them, and verdicts
    // that stand on the other plates or on an annex rule that gives the strengths.
    EXPECT_GT(zero_plates, 200);
    EXPECT_GT(left_out, 50);
    EXPECT_GT(verified, 20);
}

// The position: the bolted example with plate 1 of 1.4401, 50 mm thick, edition 2025. Its
// material line says why its strengths are 0, and the bearing of plate 1 is left out with the
// strength behind it, which leaves the loaded bolt group open, never "erbracht".
TEST(Plate_Without_Table_Values, StainlessPlateAboveFortyMillimetres) {
    Connection_Record R{};
    Example_Positions[1].setup(R);
    R.Code_Edition = Code_Edition_2025;
    R.bolted.plate_1.t = Thick;
    Set_Material(R.bolted.plate_1.material, Stainless_Steel_First + 1, false, Code_Edition_2025);
    const std::string report = Report_Of(R);
    EXPECT_TRUE(Has(report, " Blech 1 mit Dicke t╬\\1╬r = 50.0 mm,  Stahlgüte 1.4401 (Edelstahl)\n"
                            " Stahlgüte 1.4401: keine Tabellenwerte über 40 mm Erzeugnisdicke, f╬\\y╬r = f╬\\u╬r = 0  ⇒  "
                            "Streckgrenze und Zugfestigkeit als eigene Werte vorgeben ╬{C 1 230 0 0}╬H!!╬{C 768}\n"_rf))
        << report;
    EXPECT_TRUE(Has(report, " F╬\\b,Rd╬r = 0 (f╬\\u╬r = 0.0 N/mm²)  ⇒  Nachweis wird nicht geführt "_rf)) << report;
    EXPECT_FALSE(Has(report, "F╬\\b,Rd╬r < 0"_cp)) << report;
    EXPECT_TRUE(Has(report, "Tragfähigkeit nicht nachgewiesen (offen: Lochleibung Blech 1, Durchstanzen)"_cp)) << report;
}

// B003's fillet welds on plate 1 of 1.4401, 50 mm thick, edition 2025: the plate's strength is 0, so
// are both strengths of the directional method and the simplified method's resistance, each named by
// the strength behind it. As a bolt on that plate, the loaded weld stands open with its verification
// named, never "nicht gewährleistet": the weld lacks a strength, not a throat. Under the German annex
// the band up to 40 mm gives the strength, and the weld verifies.
TEST(Plate_Without_Table_Values, AWeldOnAStainlessPlateAboveFortyMillimetresStandsOpen) {
    for (const int directional : {1, 0}) {
        SCOPED_TRACE(directional ? "directional" : "simplified");
        Connection_Record R{};
        Example_Positions[2].setup(R);
        R.Code_Edition = Code_Edition_2025;
        R.print.detail_level = 1;
        R.welded.plate1.t = Thick;
        if (!directional) R.welded.flags &= ~Weld_Flag_Directional;
        Set_Material(R.welded.plate1.material, Stainless_Steel_First + 1, false, Code_Edition_2025);
        NAD_Get_EC3()->variant = 0;
        const std::string report = Report_Of(R);
        EXPECT_TRUE(Has(report, (directional ? " f╬\\1w,d╬r = 0 (f╬\\u╬r = 0.0 N/mm² (Blech 1))  ⇒  Nachweis wird nicht geführt "_rf
                                             : " F╬\\w,Rd╬r = 0 (f╬\\u╬r = 0.0 N/mm² (Blech 1))  ⇒  Nachweis wird nicht geführt "_rf)
                                 + std::string(Mark_Warning())))
            << From_Cp437(report);
        EXPECT_TRUE(Has(report, "Tragfähigkeit nicht nachgewiesen (offen: Tragfähigkeit der Naht)"_cp)) << From_Cp437(report);
        EXPECT_FALSE(Has(report, "nicht gewährleistet"_cp)) << From_Cp437(report);
        EXPECT_EQ(R.welded.U_max, -1.0);
        NAD_Get_EC3()->variant = 1;
        EXPECT_TRUE(Verified(Report_Of(R)));
        NAD_Get_EC3()->variant = 0;
    }
}
