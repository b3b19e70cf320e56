// A weld's load as its file gives it: in one form (the section forces, the three forces or the
// resultant on the throat, the three stresses or the resultant stress on it), whatever force mode,
// method and weld kind the file names. Read from the file and reported as a batch run does, the load
// is verified alike under every setting whose form follows from it, and leaves the result open under
// every other, named with its value; it is never verified as 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/connection_record.h"
#include "checks/load_table.h"
#include "example_positions.h"
#include "frame/code_edition.h"
#include "report_positions.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text/stream_print.h"
#include "text_source.h"

namespace {

using W = Weld_Connection;

// The forms a weld's load is given in.
enum Form { Section_Forces, Throat_Forces, Resultant_Force, Throat_Stresses, Resultant_Stress };

// A load in each form: the values and how the input protocol of B003's weld (l_w = 200 mm, full
// length, so that forces on the throat stand as totals over 200 mm) prints the first of them.
struct Given_Load {
    const char* name;
    int form;
    std::vector<std::pair<double W::*, double>> values;
    std::string protocol;
};

const Given_Load Loads[] = {
    {"section forces", Section_Forces, {{&W::N_Ed, 100000.0}, {&W::V_par_Ed, 50000.0}},
     "Normalkraft  N╬\\Ed╬r = 100.00 kN\n"_cp},
    {"forces on the throat", Throat_Forces,
     {{&W::F_sigma_perp, 200000.0}, {&W::F_tau_perp, 100000.0}, {&W::F_tau_par, 150000.0}},
     "F╬\\Ed╬r(σ╬\\⊥╬r) = 40.00 kN\n"_rf},
    {"resultant force", Resultant_Force, {{&W::F_w_Ed, 300000.0}}, "F╬\\w,Ed╬r = 60.00 kN\n"_cp},
    {"stresses on the throat", Throat_Stresses,
     {{&W::sigma_perp, 60.0}, {&W::tau_perp, 30.0}, {&W::tau_par, 40.0}}, "σ╬\\⊥,Ed╬r = 60.0 N/mm²\n"_rf},
    {"resultant stress", Resultant_Stress, {{&W::sigma_w_Ed, 70.0}}, "σ╬\\w,Ed╬r = 70.0 N/mm²\n"_rf},
};

// The loads as the input check's line names them.
std::string Named(const Given_Load& load) {
    std::string text;
    for (const auto& [field, value] : load.values) text += (text.empty() ? "" : ", ") + Weld_Load_Named(field, value);
    return text;
}

// Whether a setting shows a form that follows from the form given: the section forces only from
// themselves; under the directional method the three forces or stresses on the throat from the
// section forces and from one another; under the simplified method a resultant from every form.
bool Follows(int given, int mode, bool directional) {
    if (mode == Weld_Section_Forces) return given == Section_Forces;
    if (!directional) return true;
    return given == Section_Forces || given == Throat_Forces || given == Throat_Stresses;
}

// B003's weld of the kind with the load alone, under the setting; written as the program writes its
// file, read back, and reported as a batch run reports it.
struct Run_Result {
    std::string report;
    double U_max = 0.0;
};
Run_Result Run_Batch(int type, int full_penetration, int edition, int mode, bool directional, const Given_Load& load) {
    Connection_Record set_up{};
    Example_Positions[2].setup(set_up);
    set_up.Code_Edition = edition;
    W& w = set_up.welded;
    w.weld.type = type;
    w.weld.full_penetration = full_penetration;
    if (type == Weld_Slot) {
        w.weld.d = 40.0;
        w.weld.l = 100.0;
        w.weld.a = 10.0;
    } else if (type == Weld_Plug) {
        w.weld.d = 22.0;
        w.weld.l = 22.0;
        w.weld.a = 10.0;
    }
    w.force_mode = mode;
    w.flags = Weld_Flag_Eccentricity | (directional ? Weld_Flag_Directional : 0);
    for (const Load_Entry<W>& entry : Load_Table_Of(w)) w.*entry.field = 0.0;
    for (const auto& [field, value] : load.values) w.*field = value;
    Text_Source file(Input_File_Of(set_up));
    Connection_Record R{};
    EXPECT_EQ(Read_Input_File(file.cursor, &R), 0);
    Run_Result result;
    result.report = Report_Of(R);
    result.U_max = R.welded.U_max;
    return result;
}

const std::string Open = "Tragfähigkeit nicht nachgewiesen (offen: Belastung nur in anderer Form gegeben)"_cp;
// Beside a load of the form checked the verdict says what the input check's line says.
const std::string Open_Beside = "Tragfähigkeit nicht nachgewiesen (offen: Belastung außerdem in anderer Form vorhanden)"_cp;

}  // namespace

// Fillet and butt welds (partially and fully penetrated), both editions: a load given in one form is
// verified under each setting whose form follows from it by the same report, word for word, whatever
// force mode the file names beside the method (N_Ed 100 kN and V∥,Ed 50 kN on B003's fillet welds
// under a line-force mode: U = 0.288 as under the section forces); under every other setting the
// result stays open and the input check's line names each load with its value. The three forces and
// the three stresses on the throat checked by the simplified method take their resultant: as the
// resultant given.
TEST(Weld_Given_Load, AFilesLoadIsVerifiedUnderEveryFormThatFollowsFromItAndOpenUnderTheOthers) {
    struct Kind {
        const char* name;
        int type, full_penetration;
    };
    const Kind kinds[] = {{"fillet weld", Weld_Fillet, 0}, {"partial butt weld", Weld_Butt, 0},
                          {"full butt weld", Weld_Butt, 1}};
    for (const Kind& kind : kinds)
        for (int edition : {Code_Edition_2010, Code_Edition_2025})
            for (bool directional : {true, false})
                for (const Given_Load& load : Loads) {
                    const std::string where = std::string(kind.name) + ", edition " + std::to_string(edition) +
                                              (directional ? ", directional" : ", simplified") + ", " + load.name;
                    std::string verified_report;
                    double verified_U = -1.0;
                    for (int mode : {Weld_Section_Forces, Weld_Line_Forces, Weld_Stresses}) {
                        SCOPED_TRACE(where + ", force mode " + std::to_string(mode));
                        const Run_Result r = Run_Batch(kind.type, kind.full_penetration, edition, mode, directional, load);
                        EXPECT_FALSE(Has(r.report, "Fehler in den Eingabedaten")) << From_Cp437(r.report);
                        if (!Follows(load.form, mode, directional)) {
                            EXPECT_TRUE(Has(r.report, "nur in anderer Form vorhanden: "_cp + Named(load) + "  ⇒  "_rf))
                                << From_Cp437(r.report);
                            EXPECT_TRUE(Has(r.report, Open)) << From_Cp437(r.report);
                            EXPECT_FALSE(Has(r.report, "Nachweis erbracht"));
                            EXPECT_EQ(r.U_max, -1.0);
                            continue;
                        }
                        EXPECT_TRUE(Has(r.report, load.protocol)) << From_Cp437(r.report);
                        EXPECT_FALSE(Has(r.report, "offen")) << From_Cp437(r.report);
                        EXPECT_GT(r.U_max, 0.01);
                        if (verified_report.empty()) {
                            verified_report = r.report;
                            verified_U = r.U_max;
                        } else {
                            EXPECT_EQ(r.report, verified_report) << From_Cp437(r.report);
                            EXPECT_DOUBLE_EQ(r.U_max, verified_U);
                        }
                    }
                    // By hand, B003's two fillet welds (a = 4 mm, l = 200 mm, S235) under N_Ed 100 kN and
                    // V∥,Ed 50 kN: σ⊥ = τ⊥ = 50/0.2·sin 45°/4 = 44.19 N/mm², τ∥ = 25/0.2/4 = 31.25 N/mm²,
                    // σ_1 = (σ⊥² + 3(τ⊥² + τ∥²))^1/2 = 103.64 N/mm² against f_1w,d = 360/(0.8·1.25).
                    if (load.form == Section_Forces && kind.type == Weld_Fillet && directional) {
                        EXPECT_NEAR(verified_U, 0.288, 0.0005) << where;
                    }
                    // The simplified method takes the resultant of three forces or stresses as if it
                    // were given.
                    if (directional || (load.form != Throat_Forces && load.form != Throat_Stresses))
                        continue;
                    double sum = 0.0;
                    for (const auto& [field, value] : load.values) sum += value * value;
                    const Given_Load resultant = {
                        "", load.form == Throat_Forces ? Resultant_Force : Resultant_Stress,
                        {{load.form == Throat_Forces ? &W::F_w_Ed : &W::sigma_w_Ed, std::sqrt(sum)}}, ""};
                    const int mode = load.form == Throat_Forces ? Weld_Line_Forces : Weld_Stresses;
                    // (the file holds the resultant to six decimals)
                    EXPECT_NEAR(Run_Batch(kind.type, kind.full_penetration, edition, mode, false, resultant).U_max, verified_U,
                                1e-6 * verified_U)
                        << where;
                }
}

// Slot and plug welds take their two shear forces: given as section forces they are verified under
// every force mode and method the file names; a load given in any other form leaves the result open,
// named with its value.
TEST(Weld_Given_Load, ASlotOrPlugWeldTakesItsShearAndLeavesEveryOtherFormOpen) {
    const Given_Load shear = {"shear", Section_Forces, {{&W::V_par_Ed, 50000.0}}, "V╬\\∥,Ed╬r = 50.00 kN\n"_rf};
    for (int type : {Weld_Slot, Weld_Plug})
        for (bool directional : {true, false})
            for (int mode : {Weld_Section_Forces, Weld_Line_Forces, Weld_Stresses}) {
                const std::string where = std::string(type == Weld_Slot ? "slot" : "plug") +
                                          (directional ? ", directional" : ", simplified") + ", force mode " +
                                          std::to_string(mode);
                const Run_Result r = Run_Batch(type, 0, Code_Edition_2010, mode, directional, shear);
                EXPECT_TRUE(Has(r.report, shear.protocol)) << where << From_Cp437(r.report);
                EXPECT_TRUE(Has(r.report, "Nachweis erbracht")) << where << From_Cp437(r.report);
                EXPECT_GT(r.U_max, 0.01) << where;
                for (const Given_Load& load : Loads) {
                    if (load.form == Section_Forces) continue;
                    SCOPED_TRACE(where + ", " + load.name);
                    const Run_Result o = Run_Batch(type, 0, Code_Edition_2010, mode, directional, load);
                    EXPECT_TRUE(Has(o.report, "nur in anderer Form vorhanden: "_cp + Named(load) + "  ⇒  "_rf))
                        << From_Cp437(o.report);
                    EXPECT_TRUE(Has(o.report, Open)) << From_Cp437(o.report);
                    EXPECT_FALSE(Has(o.report, "Nachweis erbracht"));
                    EXPECT_EQ(o.U_max, -1.0);
                }
            }
}

// A file edited by hand (or written by another version) whose fields of another form hold a load
// beside the form the check takes: B003's weld with its loads cleared, a small load in the form shown
// (or the nearest form loaded) and a far larger one in another form. The larger one is no derivation
// of the smaller: it is a load given in another form, named with its value beside the load checked, as
// the verdict says too, the result open; the file saved from the record holds it.
TEST(Weld_Given_Load, ALoadBesideTheFormCheckedThatDiffersFromItsDerivationIsGivenNotDerived) {
    struct Case {
        const char* name;
        std::vector<Token_Edit> edits;   // beside the loads cleared (line 61)
        double W::*field;                 // the large load
        double value;
    };
    const std::vector<Token_Edit> cleared = {{61, 2, "0"}, {61, 6, "0"}, {61, 7, "0"}, {61, 9, "0"}, {61, 10, "0"}};
    const Case cases[] = {
        {"N beside forces on the throat", {{61, 1, "1"}, {61, 2, "1e9"}, {61, 6, "1000"}}, &W::N_Ed, 1e9},
        {"N beside F(tau par), simplified", {{61, 0, "32"}, {61, 1, "1"}, {61, 2, "1e9"}, {61, 8, "1000"}}, &W::N_Ed, 1e9},
        {"sigma beside N", {{61, 1, "0"}, {61, 2, "1000"}, {61, 9, "1000000"}}, &W::sigma_perp, 1e6},
        {"F(tau par) beside a plug's shear",
         {{41, 0, "3"}, {41, 1, "10"}, {41, 2, "22"}, {41, 3, "22"}, {61, 1, "0"}, {61, 3, "1000"}, {61, 8, "1e9"}},
         &W::F_tau_par, 1e9},
        {"sigma beside F(tau par), simplified", {{61, 0, "32"}, {61, 1, "1"}, {61, 8, "1000"}, {61, 9, "1000000"}},
         &W::sigma_perp, 1e6},
        {"N beside tau par, simplified", {{61, 0, "32"}, {61, 1, "2"}, {61, 11, "1"}, {61, 2, "1e9"}}, &W::N_Ed, 1e9},
        {"N beside sigma on a full butt weld, older edition",
         {{2, 0, "0"}, {41, 0, "2"}, {41, 4, "1"}, {61, 1, "2"}, {61, 9, "1"}, {61, 2, "1e9"}}, &W::N_Ed, 1e9},
    };
    const std::string shipped = Example_Input_File(Example_Positions[2]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Token_Edit> edits = cleared;
        edits.insert(edits.end(), c.edits.begin(), c.edits.end());
        Text_Source file(Edited_Tokens(shipped, edits));
        Connection_Record R{};
        ASSERT_EQ(Read_Input_File(file.cursor, &R), 0);
        const std::string report = Report_Of(R);
        EXPECT_TRUE(Has(report, "Belastung außerdem in anderer Form vorhanden: "_cp)) << From_Cp437(report);
        EXPECT_TRUE(Has(report, Weld_Load_Named(c.field, c.value))) << From_Cp437(report);
        EXPECT_TRUE(Has(report, Open_Beside)) << From_Cp437(report);
        EXPECT_FALSE(Has(report, "Nachweis erbracht"));
        EXPECT_EQ(R.welded.U_max, -1.0);
        Text_Source saved(Input_File_Of(R));
        Connection_Record S{};
        ASSERT_EQ(Read_Input_File(saved.cursor, &S), 0);
        EXPECT_DOUBLE_EQ(S.welded.*c.field, c.value) << "the saved file holds the load";
    }
}

// A file as the program writes it holds beside the load given the forms derived from it (B003: the
// section forces, the forces and stresses on the throat): read and reported, it gives the report of
// the section forces alone, word for word (the window's save of it: Choice_Memory).
TEST(Weld_Given_Load, AConsistentFileKeepsItsReport) {
    const std::string shipped = Read_File(std::string(BASIS_SOURCE_DIR) + "/examples/B003_01.INP");
    Text_Source file(shipped);
    Connection_Record R{};
    ASSERT_EQ(Read_Input_File(file.cursor, &R), 0);
    const std::string report = Report_Of(R);
    EXPECT_TRUE(Has(report, "Nachweis erbracht")) << From_Cp437(report);

    Text_Source section_only(Edited_Tokens(shipped, {{61, 6, "0"}, {61, 7, "0"}, {61, 9, "0"}, {61, 10, "0"}}));
    Connection_Record O{};
    ASSERT_EQ(Read_Input_File(section_only.cursor, &O), 0);
    EXPECT_EQ(Report_Of(O), report);
}
