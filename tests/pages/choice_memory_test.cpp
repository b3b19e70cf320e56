// Switching a choice that decides which fields a connection has, and switching back, gives the
// user's values back; fields the new choice has and the old one lacked take the defaults of a new
// position or the values last given for them; fields that mean the same keep the user's edits.
// Driven as the window drives an edit: the record captured, the widget's change, the window's steps
// after every edit, the page built again; compared through the saved input file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/example_positions.h"
#include "app/report_positions.h"
#include "checks/weld_forces.h"
#include "checks/weld_resistance.h"
#include "frame/code_edition.h"
#include "frame/concrete_grade.h"
#include "text/cp437.h"
#include "test_support.h"
#include "text_source.h"
#include "window_record_fixture.h"

namespace {

class Choice_Memory : public Window_Record {
  protected:
    // The example opened on its tab.
    void Open_Example(int example, int tab) {
        Open(Example_Input_File(Example_Positions[example]));
        Show_Tab(tab);
    }
    Bolt_Connection& B() { return Connection.bolted; }
    Weld_Connection& W() { return Connection.welded; }
    T_Stub_Tension& T() { return Connection.tension; }
    // Whether a text of the page shown holds the piece (code page 437).
    bool Page_Says(const std::string& piece) {
        for (const View_Area_Item& item : View_Area_Of(area)->items)
            if (item.text.find(piece) != std::string::npos) return true;
        return false;
    }
};

bool Blank(const char* designation) {
    for (std::size_t k = 0; k + 1 < Plate_Designation_Size; ++k)
        if (designation[k] != ' ') return false;
    return true;
}

// B002 (M20 10.9 with the large width across flats, e1,2 40 and e2,2 30) in category E: every other
// fastener kind and back to the bolt gives the same file. On the way the anchor bolt's concrete
// member is C20/25, 300 mm thick, and plate 2 never receives its text.
TEST_F(Choice_Memory, EveryFastenerKindAndBackKeepsTheBolt) {
    for (int kind : {Fastener_Rivet, Fastener_Injection_Bolt, Fastener_Pin, Fastener_Anchor_Bolt}) {
        SCOPED_TRACE(kind);
        Open_Example(1, 2);
        Edit([&] { Page_Edit_Flags.tension_category_row = 2; });   // " E" in the list of the form
        Edit([&] { B().fastener.tapped_hole = 0; });
        const std::string saved = Save();
        Edit([&] { B().fastener.type = kind; });
        if (kind == Fastener_Anchor_Bolt) {
            EXPECT_EQ(B().plate_2.t, 300.0);
            EXPECT_EQ(B().plate_2.material.grade, 7);   // C20/25
            EXPECT_EQ(B().e_12, 0.0);                   // an anchor bolt has no plate 2
        }
        Edit([&] { B().fastener.type = Fastener_Bolt; });
        EXPECT_EQ(Save(), saved);
        EXPECT_EQ(B().e_12, 40.0);
        EXPECT_EQ(B().e_22, 30.0);
        EXPECT_EQ(B().Tension_Category, Tension_Category_E);
        EXPECT_EQ(Page_Edit_Flags.tension_category_row, 2);
        EXPECT_EQ(B().fastener.large_width, 1);
        EXPECT_EQ(B().fastener.tapped_hole, 0);
        EXPECT_TRUE(Blank(B().plate_2.material.designation)) << B().plate_2.material.designation;
    }
}

// B002 (F_t,Ed 40 kN, F_t,Ed,ser 30 kN typed) made an injection bolt, which is not verified for
// tension: the tension stays in the record and in the saved file, the result stands open under it
// (the tab shows it greyed and the reason), and the bolt chosen again verifies it as before (its
// tension in service, which category A takes no check of, standing open as before). No load typed is
// dropped by a switch of the kind.
TEST_F(Choice_Memory, AnInjectionBoltKeepsTheTensionOpenAndTheBoltVerifiesItAgain) {
    Open_Example(1, 2);
    ASSERT_EQ(B().F_t_Ed, 40000.0);
    Edit([&] { B().F_t_Ed_ser = 30000.0; });
    const std::string saved = Save();
    Edit([&] { B().fastener.type = Fastener_Injection_Bolt; });
    EXPECT_EQ(B().F_t_Ed, 40000.0);
    EXPECT_EQ(B().F_t_Ed_ser, 30000.0);
    EXPECT_NE(Bolt_Open_Text(B()).find(Injection_Bolt_Without_Tension), std::string::npos) << Bolt_Open_Text(B());
    EXPECT_NE(Save().find(" 40000.000000 30000.000000"), std::string::npos);
    Edit([&] { B().fastener.type = Fastener_Bolt; });
    EXPECT_EQ(B().F_t_Ed, 40000.0);
    EXPECT_EQ(B().F_t_Ed_ser, 30000.0);
    EXPECT_EQ(Bolt_Open_Text(B()).find(Injection_Bolt_Without_Tension), std::string::npos) << Bolt_Open_Text(B());
    EXPECT_EQ(Save(), saved);
}

// What the user enters while away stays where it means the same; the fields the other kind lacked
// come back.
TEST_F(Choice_Memory, EditsMadeUnderAnotherKindAreKept) {
    Open_Example(1, 2);
    Edit([&] { B().fastener.type = Fastener_Anchor_Bolt; });
    Edit([&] { B().e_11 = 60.0; });
    Edit([&] { B().F_t_Ed = 55.0; });
    Edit([&] { B().plate_2.t = 450.0; });   // the concrete member
    Edit([&] { B().fastener.type = Fastener_Bolt; });
    EXPECT_EQ(B().e_11, 60.0);
    EXPECT_EQ(B().F_t_Ed, 55.0);
    EXPECT_EQ(B().e_12, 40.0);
    EXPECT_EQ(B().plate_2.t, 16.0);
    // Back to the anchor bolt: its concrete member as the user left it.
    Edit([&] { B().fastener.type = Fastener_Anchor_Bolt; });
    EXPECT_EQ(B().plate_2.t, 450.0);
    EXPECT_EQ(B().plate_2.material.grade, 7);
}

// A load forgets what was kept: the file's record is the user's from then on, and a kind switched
// after it takes the defaults of a new position where the file had nothing (e1,2 and e2,2 of a
// plate 2 follow those of plate 1).
TEST_F(Choice_Memory, ALoadForgetsWhatWasKept) {
    Open_Example(1, 2);
    Edit([&] { B().fastener.type = Fastener_Anchor_Bolt; });
    Open(Save());
    Show_Tab(2);
    Edit([&] { B().fastener.type = Fastener_Bolt; });
    EXPECT_EQ(B().e_12, B().e_11);
    EXPECT_EQ(B().e_22, B().e_21);
    EXPECT_EQ(B().plate_2.t, 16.0);
}

// The verifications a kind takes, when it is chosen.
TEST_F(Choice_Memory, AKindChosenTakesItsVerifications) {
    const struct {
        int kind;
        int slip, net_section, punching;
    } cases[] = {{Fastener_Rivet, 1, 0, 1}, {Fastener_Anchor_Bolt, 0, 0, 0}, {Fastener_Injection_Bolt, 1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Open_Example(1, 2);
        Edit([&] { B().fastener.type = c.kind; });
        EXPECT_EQ(B().shear_check, 1);
        EXPECT_EQ(B().slip_check, c.slip);
        EXPECT_EQ(B().net_section_check, c.net_section);
        EXPECT_EQ(B().punching_check, c.punching);
    }
}

// Each weld type and back to the two-sided fillet weld under section forces (B003, N_Ed 150 kN).
TEST_F(Choice_Memory, EveryWeldTypeAndBackKeepsTheFilletWeld) {
    for (int type : {Weld_Slot, Weld_Butt, Weld_Plug}) {
        SCOPED_TRACE(type);
        Open_Example(2, 3);
        Edit([&] { W().weld.theta = 75.0; });
        const std::string saved = Save();
        Edit([&] { W().weld.type = type; });
        if (type == Weld_Butt) {
            EXPECT_EQ(W().weld.full_length, 1);
        } else {
            EXPECT_EQ(W().force_mode, Weld_Section_Forces);
        }
        Edit([&] { W().weld.type = Weld_Fillet; });
        EXPECT_EQ(Save(), saved);
        EXPECT_EQ(W().N_Ed, 150000.0);   // N
        EXPECT_EQ(W().side, Weld_Two_Sided);
    }
}

// Stresses are given with the directional method only: the simplified method takes the forces on
// the weld instead, and the directional method gives the stresses back unless the user chose
// another mode meanwhile.
TEST_F(Choice_Memory, TheSimplifiedMethodTakesTheStressesOutAndTheDirectionalGivesThemBack) {
    Open_Example(2, 3);
    Edit([&] { Page_Edit_Flags.weld_directional_method = 1; });
    Edit([&] { W().force_mode = Weld_Stresses; });
    Edit([&] { Page_Edit_Flags.weld_directional_method = 0; });
    EXPECT_EQ(W().force_mode, Weld_Line_Forces);
    Edit([&] { Page_Edit_Flags.weld_directional_method = 1; });
    EXPECT_EQ(W().force_mode, Weld_Stresses);

    Edit([&] { Page_Edit_Flags.weld_directional_method = 0; });
    Edit([&] { W().force_mode = Weld_Section_Forces; });
    Edit([&] { Page_Edit_Flags.weld_directional_method = 1; });
    EXPECT_EQ(W().force_mode, Weld_Section_Forces);
}

// A switch of the weld's method or the form of its loads carries the load given as the check derives
// one form from another (B003: N_Ed 150 kN, a = 4 mm; the check derives F(σ⊥) = F(τ⊥) = 265.17 kN/m
// and σ⊥ = τ⊥ = 66.29 N/mm² from it): the resultant from the three forces on the throat, the forces
// from the stresses (F = σ·a). Three forces that give the resultant shown stay when the directional
// method comes back; those that do not are cleared, since none follow from a resultant. An edit that
// sets the last section force to 0 takes the forces and stresses derived from it away.
TEST_F(Choice_Memory, AWeldsLoadGoesAlongWithASwitchOfMethodOrForm) {
    const double F = 150000.0 / (2 * 0.2) * std::sqrt(0.5);   // N/m on each weld's throat
    Open_Example(2, 3);
    Edit([&] { W().force_mode = Weld_Line_Forces; });
    EXPECT_NEAR(W().F_sigma_perp, F, 1e-6);
    Edit([&] { Page_Edit_Flags.weld_directional_method = 0; });
    EXPECT_NEAR(W().F_w_Ed, std::sqrt(2.0) * F, 1e-6) << "the resultant of the forces shown";
    Edit([&] { Page_Edit_Flags.weld_directional_method = 1; });
    EXPECT_NEAR(W().F_sigma_perp, F, 1e-6) << "the forces that give the resultant stay";
    EXPECT_NEAR(W().F_tau_perp, F, 1e-6);
    Edit([&] { Page_Edit_Flags.weld_directional_method = 0; });
    Edit([&] { W().F_w_Ed = 500000.0; });
    Edit([&] { Page_Edit_Flags.weld_directional_method = 1; });
    EXPECT_EQ(W().F_sigma_perp, 0.0) << "no three forces follow from a resultant typed";
    EXPECT_EQ(W().F_tau_perp, 0.0);
    EXPECT_EQ(W().F_w_Ed, 500000.0);
    EXPECT_EQ(W().U_max, -1.0) << "left open";
    Edit([&] { Page_Edit_Flags.weld_directional_method = 0; });
    EXPECT_EQ(W().F_w_Ed, 500000.0) << "no forces on the throat: the resultant given stays";

    Open_Example(2, 3);
    Edit([&] { W().force_mode = Weld_Stresses; });
    Edit([&] { W().sigma_perp = 100.0; });
    Edit([&] { W().force_mode = Weld_Line_Forces; });
    EXPECT_DOUBLE_EQ(W().F_sigma_perp, 400000.0);   // 100 N/mm² over a = 4 mm
    EXPECT_NEAR(W().F_tau_perp, F, 1e-6);
    EXPECT_EQ(W().F_tau_par, 0.0);

    // With the verification switched off the check derives no stress: the switch carries the forces
    // typed to the stresses shown and back, never stresses left from the section forces before.
    Open_Example(2, 3);
    Edit([&] { Connection.verification = 0; });
    Edit([&] { W().force_mode = Weld_Line_Forces; });
    Edit([&] { W().F_sigma_perp = W().F_tau_perp = W().F_tau_par = 0.0; });
    Edit([&] { W().F_sigma_perp = 300000.0; });
    Edit([&] { W().force_mode = Weld_Stresses; });
    EXPECT_DOUBLE_EQ(W().sigma_perp, 75.0) << "the stress of the force typed, 300 kN/m over a = 4 mm";
    EXPECT_EQ(W().tau_perp, 0.0);
    Edit([&] { W().force_mode = Weld_Line_Forces; });
    EXPECT_EQ(W().F_sigma_perp, 300000.0) << "the force typed";

    Open_Example(2, 3);
    Edit([&] { W().N_Ed = 0.0; });
    for (double Weld_Connection::*load : {&Weld_Connection::F_sigma_perp, &Weld_Connection::F_tau_perp, &Weld_Connection::F_w_Ed,
                                          &Weld_Connection::sigma_perp, &Weld_Connection::tau_perp})
        EXPECT_EQ(W().*load, 0.0);
    EXPECT_EQ(W().U_max, 0.0) << "nothing left open by the forces derived from the section force";
}

// The record the window saved.
Connection_Record Saved_Record(const std::string& file) {
    Text_Source input(file);
    Connection_Record R{};
    EXPECT_EQ(Read_Input_File(input.cursor, &R), 0);
    return R;
}

// A weld's load typed in one form stays the load given through a trip of the weld kind and back, and
// the file saved at every step holds it: B003 with N_Ed typed as 0, then a load typed in the form of
// the case (forces on the throat, the simplified method's resultant, stresses on the throat, or the
// section forces themselves), then a plug weld (d 22, a 10 typed), a slot weld (d 40, l 100, a 10) or a
// butt weld, and the fillet weld again. On the slot or plug weld, which takes shear forces only, a load
// given on the throat leaves the result open ("Belastung nur in anderer Form gegeben", the page names
// the load), and so does a normal force beside the shear; back on the fillet weld the page shows the
// load and verifies it as a fillet weld of the throat typed on the way.
TEST_F(Choice_Memory, AWeldsLoadTypedStaysThroughATripOfTheWeldKind) {
    using WC = Weld_Connection;
    struct Given {
        const char* name;
        int mode, directional;
        std::vector<std::pair<double WC::*, double>> typed;
    };
    const Given loads[] = {
        {"a force on the throat", Weld_Line_Forces, 1, {{&WC::F_sigma_perp, 500000.0}}},   // 100 kN over 200 mm
        {"the resultant", Weld_Line_Forces, 0, {{&WC::F_w_Ed, 400000.0}}},
        {"a stress on the throat", Weld_Stresses, 1, {{&WC::tau_par, 90.0}}},
        {"the section forces", Weld_Section_Forces, 1, {{&WC::V_par_Ed, 60000.0}, {&WC::N_Ed, 40000.0}}},
    };
    struct Trip {
        int type;
        std::vector<std::pair<double Weld::*, double>> geometry;
    };
    const Trip trips[] = {{Weld_Plug, {{&Weld::d, 22.0}, {&Weld::a, 10.0}}},
                          {Weld_Slot, {{&Weld::d, 40.0}, {&Weld::l, 100.0}, {&Weld::a, 10.0}}},
                          {Weld_Butt, {}}};
    // B003 with the load of the case typed under its method and form; the throat `a` if given.
    const auto give = [&](const Given& g, double a) {
        Open_Example(2, 3);
        if (a > 0.0) Edit([&] { W().weld.a = a; });
        Edit([&] { W().N_Ed = 0.0; });
        Edit([&] { Page_Edit_Flags.weld_directional_method = g.directional; });
        Edit([&] { W().force_mode = g.mode; });
        for (const auto& [field, value] : g.typed) Edit([&] { W().*field = value; });
    };
    for (const Given& g : loads)
        for (const Trip& t : trips) {
            SCOPED_TRACE(std::string(g.name) + ", weld type " + std::to_string(t.type));
            // What the fillet weld of the trip's throat gives under the load (the plug and the slot
            // weld share the throat field with it).
            double a = 0.0;
            for (const auto& [field, value] : t.geometry)
                if (field == &Weld::a) a = value;
            give(g, a);
            const double U = W().U_max;
            EXPECT_GT(U, 0.01);

            give(g, 0.0);
            const auto holds_the_load = [&](const Connection_Record& R) {
                for (const auto& [field, value] : g.typed) EXPECT_DOUBLE_EQ(R.welded.*field, value);
            };
            holds_the_load(Saved_Record(Save()));
            Edit([&] { W().weld.type = t.type; });
            for (const auto& [field, value] : t.geometry) Edit([&] { W().weld.*field = value; });
            holds_the_load(Saved_Record(Save()));
            if (Is_Slot_Or_Plug(t.type)) {
                // Open: under a load on the throat, or under the normal force beside the shear.
                EXPECT_EQ(W().U_max, -1.0) << "open";
                if (g.mode == Weld_Section_Forces) {
                    EXPECT_EQ(W().results.left_out & Weld_Left_Out_Loads, Weld_Left_Out_Loads);
                } else {
                    EXPECT_TRUE(Weld_Open_Text(W()).find("Belastung nur in anderer Form gegeben") != std::string::npos);
                    EXPECT_TRUE(Page_Says("offen: Belastung nur in anderer Form"));
                    const std::string value = g.typed[0].first == &WC::tau_par ? "90.0 N/mm²"_cp : "00 kN/m";
                    EXPECT_TRUE(Page_Says(value)) << "the load given named with its value";
                }
            } else {
                EXPECT_GT(W().U_max, 0.01) << "verified on the way";
            }

            Edit([&] { W().weld.type = Weld_Fillet; });
            EXPECT_EQ(W().force_mode, g.mode);
            holds_the_load(Connection);
            EXPECT_DOUBLE_EQ(W().U_max, U) << "verified as the same load on the fillet weld of the throat typed";
            holds_the_load(Saved_Record(Save()));
        }
}

// The simplified method verifies the load given, never an older one: a weld given N_Ed = 10 kN under
// the simplified method, then the directional method with forces on the throat typed (200, 100 and
// 150 kN over 200 mm), or stresses (260, 120 and 120 N/mm²), then the simplified method again: the
// forces on the throat stay shown (the form does not go back to the section forces) and the
// resultant follows from the load typed, F_w,Ed = (F(σ⊥)² + F(τ⊥)² + F(τ∥)²)^1/2 (over a = 4 mm from
// the stresses), U = F_w,Ed/F_w,Rd with F_w,Rd = 360/(√3·0.8·1.25)·4 = 831.38 kN/m.
TEST_F(Choice_Memory, TheSimplifiedMethodVerifiesTheLoadGivenNotAnOlderOne) {
    using WC = Weld_Connection;
    const double F_w_Rd = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25) * 4.0 * 1000.0;   // N/m
    struct Case {
        const char* name;
        int mode;
        std::vector<std::pair<double WC::*, double>> typed;
        double F_w_Ed;   // N/m
    };
    const Case cases[] = {
        {"forces on the throat", Weld_Line_Forces,
         {{&WC::F_sigma_perp, 1000000.0}, {&WC::F_tau_perp, 500000.0}, {&WC::F_tau_par, 750000.0}},
         std::sqrt(1000000.0 * 1000000.0 + 500000.0 * 500000.0 + 750000.0 * 750000.0)},
        {"stresses on the throat", Weld_Stresses, {{&WC::sigma_perp, 260.0}, {&WC::tau_perp, 120.0}, {&WC::tau_par, 120.0}},
         4000.0 * std::sqrt(260.0 * 260.0 + 120.0 * 120.0 + 120.0 * 120.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open_Example(2, 3);
        Edit([&] { Page_Edit_Flags.weld_directional_method = 0; });
        Edit([&] { W().N_Ed = 10000.0; });
        Edit([&] { Page_Edit_Flags.weld_directional_method = 1; });
        Edit([&] { W().force_mode = c.mode; });
        for (const auto& [field, value] : c.typed) Edit([&] { W().*field = value; });
        EXPECT_GT(W().U_max, 1.0) << "the directional method fails the weld";
        Edit([&] { Page_Edit_Flags.weld_directional_method = 0; });
        EXPECT_EQ(W().force_mode, Weld_Line_Forces) << "the load's form stays";
        EXPECT_NEAR(W().F_w_Ed, c.F_w_Ed, 1e-6) << "the resultant shown";
        EXPECT_NEAR(W().U_max, c.F_w_Ed / F_w_Rd, 1e-9);
        const Connection_Record saved = Saved_Record(Save());
        for (const auto& [field, value] : c.typed) EXPECT_DOUBLE_EQ(saved.welded.*field, value);
        EXPECT_EQ(saved.welded.N_Ed, 0.0) << "the older load is gone";
        EXPECT_FALSE(Has(Batch_Report(Save()), "Nachweis erbracht"));
    }
}

// The report of a saved file as the batch road writes it, every line of the input protocol and the
// checks.
std::string Report_Of_Saved(const std::string& file) {
    Text_Source input(file);
    Connection_Record R{};
    EXPECT_EQ(Read_Input_File(input.cursor, &R), 0);
    return Report_Of(R);
}

// A file of loads given in two forms beside empty section forces (B003's weld: F_w,Ed = 100 kN/m and
// σ⊥,Ed = 50 N/mm²), walked through the force modes and methods and back: each load stays in the
// record and in the file saved at every step; the check takes the form shown or one it follows from,
// and every other load given stays named with its value on the page and in the report, the result
// open, its verdict worded as the input check's line (beside a load checked, "außerdem"). No switch
// and no save clears a load given.
TEST_F(Choice_Memory, LoadsGivenInSeveralFormsStayThroughEverySwitchAndBack) {
    using WC = Weld_Connection;
    const std::string file = Edited_Tokens(Example_Input_File(Example_Positions[2]),
                                           {{61, 1, "0"}, {61, 2, "0"}, {61, 6, "0"}, {61, 7, "0"}, {61, 9, "50"},
                                            {61, 10, "0"}, {61, 12, "100000"}});
    const std::pair<double WC::*, int> given[] = {{&WC::F_w_Ed, Weld_Form_Resultant_Force},
                                                  {&WC::sigma_perp, Weld_Form_Throat_Stresses}};
    const double value[] = {100000.0, 50.0};
    struct Step {
        const char* name;
        std::function<void()> edit;
    };
    const std::vector<Step> walk = {
        {"opened", [] {}},
        {"stresses", [&] { W().force_mode = Weld_Stresses; }},
        {"simplified", [&] { Page_Edit_Flags.weld_directional_method = 0; }},
        {"line forces", [&] { W().force_mode = Weld_Line_Forces; }},
        {"directional", [&] { Page_Edit_Flags.weld_directional_method = 1; }},
        {"section forces", [&] { W().force_mode = Weld_Section_Forces; }},
        {"simplified again", [&] { Page_Edit_Flags.weld_directional_method = 0; }},
        {"stresses again", [&] { W().force_mode = Weld_Stresses; }},
        {"directional again", [&] { Page_Edit_Flags.weld_directional_method = 1; }},
        {"section forces again", [&] { W().force_mode = Weld_Section_Forces; }},
    };
    Open(file);
    Show_Tab(3);
    for (const Step& step : walk) {
        SCOPED_TRACE(step.name);
        Edit(step.edit);
        const std::string saved_file = Save();
        const Connection_Record saved = Saved_Record(saved_file);
        const std::string report = Report_Of_Saved(saved_file);
        EXPECT_EQ(W().U_max, -1.0);
        const bool beside = Has(report, "Belastung außerdem in anderer Form vorhanden: "_cp);
        EXPECT_NE(beside, Has(report, "Belastung der gewählten Form = 0, nur in anderer Form vorhanden: "_cp))
            << From_Cp437(report);
        const std::string why = beside ? "Belastung außerdem in anderer Form vorhanden"_cp : "Belastung nur in anderer Form gegeben";
        EXPECT_TRUE(Page_Says("offen: " + why));
        EXPECT_TRUE(Has(report, "(offen: " + why + ")")) << From_Cp437(report);
        EXPECT_FALSE(Has(report, "Nachweis erbracht"));
        for (int k = 0; k < 2; ++k) {
            EXPECT_DOUBLE_EQ(W().*given[k].first, value[k]) << "the record keeps load " << k;
            EXPECT_DOUBLE_EQ(saved.welded.*given[k].first, value[k]) << "the saved file keeps load " << k;
            if (given[k].second == Weld_Check_Form(W())) continue;
            const std::string named = Weld_Load_Named(given[k].first, value[k]);
            // The page sets the symbol with its subscripts apart: its value and unit.
            EXPECT_TRUE(Page_Says(named.substr(named.find(" = ") + 3))) << From_Cp437(named);
            EXPECT_TRUE(Has(report, named)) << From_Cp437(report);
        }
    }
}

// B003 as shipped, whose file holds beside the section forces the forces and stresses on the throat
// derived from them, opened on the welded tab and saved: the file saved is the shipped one, byte for
// byte, and its report the shipped file's.
TEST_F(Choice_Memory, AConsistentWeldFileIsSavedByteForByte) {
    const std::string shipped = Read_File(std::string(BASIS_SOURCE_DIR) + "/examples/B003_01.INP");
    Open(shipped);
    Show_Tab(3);
    EXPECT_GT(W().U_max, 0.01);
    const std::string saved = Save();
    EXPECT_EQ(saved, shipped);
    EXPECT_EQ(Report_Of_Saved(saved), Report_Of_Saved(shipped));
}

// A file whose σ⊥,Ed of 10⁶ N/mm² stands beside N_Ed = 1 kN, far from what N_Ed gives on the throat
// (0.44 N/mm²), opened and saved without an edit: the saved file holds it, the report names it, open,
// as a load beside the section forces checked.
TEST_F(Choice_Memory, AFilesLoadBesideTheFormShownIsSavedAsGiven) {
    const std::string file = Edited_Tokens(Example_Input_File(Example_Positions[2]),
                                           {{61, 2, "1000"}, {61, 6, "0"}, {61, 7, "0"}, {61, 9, "1000000"}, {61, 10, "0"}});
    Open(file);
    Show_Tab(3);
    const std::string saved_file = Save();
    EXPECT_DOUBLE_EQ(Saved_Record(saved_file).welded.sigma_perp, 1e6);
    EXPECT_DOUBLE_EQ(Saved_Record(saved_file).welded.N_Ed, 1000.0);
    const std::string report = Report_Of_Saved(saved_file);
    EXPECT_TRUE(Has(report, Weld_Load_Named(&Weld_Connection::sigma_perp, 1e6))) << From_Cp437(report);
    EXPECT_FALSE(Has(report, "Nachweis erbracht"));
    EXPECT_EQ(W().U_max, -1.0);
    EXPECT_TRUE(Page_Says("offen: Belastung außerdem in anderer Form vorhanden"_cp));
}

// The T-stub of B004 (one outer row at the column flange, e1 60, m1 25 kept in the file) through the
// other locations, four bolts a row and given effective lengths, and back.
TEST_F(Choice_Memory, TStubChoicesAndBackKeepTheTStub) {
    const std::function<void()> round_trips[] = {
        [this] { Edit([&] { T().location = T_Stub_Extension; }); },
        [this] { Edit([&] { T().location = T_Stub_End_Plate; }); },
        [this] {
            Edit([&] { T().location = T_Stub_End_Plate; });
            Edit([&] { Page_Edit_Flags.four_bolts_per_row = 1; });
            Edit([&] { T().location = T_Stub_Column_Flange; });
            EXPECT_EQ(Page_Edit_Flags.four_bolts_per_row, 0);
            Edit([&] { T().location = T_Stub_End_Plate; });
            EXPECT_EQ(Page_Edit_Flags.four_bolts_per_row, 1);
            Edit([&] { Page_Edit_Flags.four_bolts_per_row = 0; });
        },
        [this] { Edit([&] { T().lengths_given = 1; }); },
    };
    for (std::size_t k = 0; k < std::size(round_trips); ++k) {
        SCOPED_TRACE(k);
        Open_Example(3, 4);
        const std::string saved = Save();
        round_trips[k]();
        Edit([&] {
            T().lengths_given = 0;
            T().location = T_Stub_Column_Flange;
        });
        EXPECT_EQ(Save(), saved);
        EXPECT_EQ(T().e_1, 60.0);
        EXPECT_EQ(T().m_1, 25.0);
    }
}

// The extension takes one row: choosing it for a column flange of three rows whose rows 2 and 3
// carry no force takes one, and the column flange gives the three rows back. Rows 2 and 3 that carry
// a force (50 and 60 kN) stay with their forces at the extension: the file saved there holds them,
// the check refuses the rows beside their fields ("> 1: im Überstand nicht berechenbar" on the page,
// the refusal in the report), and the column flange has them as before. A count set to one at the
// extension stays one when the column flange is chosen again: the rows dropped by hand do not come
// back.
TEST_F(Choice_Memory, TheExtensionTakesOneRowUnlessAFurtherRowCarriesAForce) {
    for (const double force : {0.0, 50000.0}) {
        SCOPED_TRACE(force);
        Open_Example(3, 4);
        Edit([&] { Page_Edit_Flags.row_count = 3; });
        Edit([&] {
            T().F_t_Ed[1] = force;
            T().F_t_Ed[2] = force + (force > 0.0 ? 10000.0 : 0.0);
        });
        const std::string saved = Save();
        Edit([&] { T().location = T_Stub_Extension; });
        const Connection_Record at_extension = Saved_Record(Save());
        if (force > 0.0) {
            EXPECT_EQ(T().row_count, 3);
            EXPECT_EQ(at_extension.tension.row_count, 3);
            EXPECT_DOUBLE_EQ(at_extension.tension.F_t_Ed[1], 50000.0);
            EXPECT_DOUBLE_EQ(at_extension.tension.F_t_Ed[2], 60000.0);
            EXPECT_TRUE(Page_Says("> 1: im Überstand nicht berechenbar"_cp));
            EXPECT_TRUE(Has(Batch_Report(Save()), "im Überstand nur eine Schraubenreihe neben dem Trägerzugflansch"_cp));
        } else {
            EXPECT_EQ(T().row_count, 1);
            EXPECT_EQ(Page_Edit_Flags.row_count, 1.0);
            EXPECT_EQ(at_extension.tension.row_count, 1);
        }
        Edit([&] { T().location = T_Stub_Column_Flange; });
        EXPECT_EQ(T().row_count, 3);
        EXPECT_EQ(Save(), saved);
    }
    Open_Example(3, 4);
    Edit([&] { Page_Edit_Flags.row_count = 2; });
    Edit([&] { T().F_t_Ed[1] = 50000.0; });
    Edit([&] { T().location = T_Stub_Extension; });
    Edit([&] { Page_Edit_Flags.row_count = 1; });
    Edit([&] { T().location = T_Stub_Column_Flange; });
    EXPECT_EQ(T().row_count, 1) << "the count set at the extension";
    EXPECT_EQ(Saved_Record(Save()).tension.row_count, 1);
}

// The edition 2010 has four slip classes and no limit of the bearing deformation; coming back to
// 2025 gives both back. An anchor bolt stays one.
TEST_F(Choice_Memory, TheOlderEditionAndBackKeepsWhatItLacks) {
    Open_Example(1, 2);
    Edit([&] { B().Shear_Category = Shear_Category_B; });
    Edit([&] { B().fastener.slip_resistant = 1; });
    Edit([&] { B().slip_class = 4; });
    Edit([&] { B().bearing_deformation = 1; });
    const std::string saved = Save();
    Show_Tab(1);
    Edit([&] { Connection.Code_Edition = Code_Edition_2010; });
    EXPECT_EQ(B().slip_class, 3);
    EXPECT_EQ(B().bearing_deformation, 0);
    Edit([&] { Connection.Code_Edition = Code_Edition_2025; });
    EXPECT_EQ(Save(), saved);

    Show_Tab(2);
    Edit([&] { B().fastener.type = Fastener_Anchor_Bolt; });
    Show_Tab(1);
    Edit([&] { Connection.Code_Edition = Code_Edition_2010; });
    Show_Tab(2);
    EXPECT_EQ(B().fastener.type, Fastener_Anchor_Bolt);
}

// The uniform steel stands in for the plates' own grades while it is switched on.
TEST_F(Choice_Memory, TheUniformSteelOffGivesThePlatesTheirGrades) {
    Open_Example(1, 2);
    Edit([&] { B().plate_1.material.grade = 2; });   // S355
    const std::string saved = Save();
    Show_Tab(1);
    Edit([&] { Connection.uniform_steel = 1; });
    EXPECT_EQ(B().plate_1.material.grade, 0);
    Edit([&] { Connection.uniform_steel = 0; });
    EXPECT_EQ(Save(), saved);
}

// A bolt below M12 has no preloadable set: the large width and the slip resistance go, and come back
// with the larger size.
TEST_F(Choice_Memory, ASmallBoltAndBackKeepsThePreloadableSet) {
    Open_Example(1, 2);
    Edit([&] { B().fastener.slip_resistant = 1; });
    const std::string saved = Save();
    Edit([&] { B().fastener.size_index = 2; });   // M8
    EXPECT_EQ(B().fastener.large_width, 0);
    EXPECT_EQ(B().fastener.slip_resistant, 0);
    Edit([&] { B().fastener.size_index = Bolt_Size_M20; });
    EXPECT_EQ(Save(), saved);
}

// Fields that follow the field they mirror when the user edits it: the eye bars of a pin with
// geometric requirements, the plate of a four-bolt row, one pair of own strengths.
TEST_F(Choice_Memory, MirroredFieldsFollowTheEdit) {
    Open_Example(1, 2);
    Edit([&] { B().fastener.type = Fastener_Pin; });
    Edit([&] { Page_Edit_Flags.pin_geometry_checked = 1; });
    Edit([&] { B().e_11 = 55.0; });
    EXPECT_EQ(B().e_12, 55.0);
    EXPECT_EQ(B().e_22, B().e_21);

    Edit([&] { B().plate_1.material.own_values = 1; });
    Edit([&] { B().plate_1.material.band[0] = {300.0, 440.0}; });
    EXPECT_EQ(B().plate_1.material.band[2].f_u, 440.0);

    Open_Example(3, 4);
    Edit([&] { T().location = T_Stub_End_Plate; });
    Edit([&] { Page_Edit_Flags.four_bolts_per_row = 1; });
    Edit([&] { T().web.l = 180.0; });
    EXPECT_EQ(T().b_p, 180.0);
}

}  // namespace
