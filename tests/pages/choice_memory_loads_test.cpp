// A load is the person's, whatever is chosen: no kind, method or hole remembered by the window brings
// an older load back or takes a typed one away. Driven as a person clicks and types on the page (the
// view area's own events, then the window's update after every edit); each step saved, the saved
// file read back and its report, written at the save, read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/example_positions.h"
#include "app/report_positions.h"
#include "checks/weld_resistance.h"
#include "text/cp437.h"
#include "text_source.h"
#include "window_record_fixture.h"

namespace {

class Choice_Memory_Loads : public Clicked_Window_Record {
  protected:
    Weld_Connection& W() { return Connection.welded; }
    Bolt_Connection& B() { return Connection.bolted; }
    // The record of the file saved now, and the report the save wrote beside it.
    Connection_Record Saved_Now() {
        Text_Source file(Save());
        Connection_Record R{};
        EXPECT_EQ(Read_Input_File(file.cursor, &R), 0);
        return R;
    }
    std::string Report_Of_Save() { return Read_File(dir.file("P_01.OLI")); }
    // Whether a text of the page shown holds the piece (code page 437).
    bool Page_Holds(const std::string& piece) {
        for (const View_Area_Item& item : View_Area_Of(area)->items)
            if (item.text.find(piece) != std::string::npos) return true;
        return false;
    }
};

// A new welded position as the window makes one: l_w 200 mm, a 5 mm, both plates 12 mm, the
// verification on, no load; B003's N_Ed = 150 kN beside it where asked.
std::string New_Weld_Position(double N_Ed) {
    Connection_Record R{};
    Default_Connection_Record(&R);
    Set_Active_Types(R, 0, 1, 0, 0);
    R.verification = 1;
    Weld_Connection& W = R.welded;
    W.weld.type = Weld_Fillet;
    W.weld.l_w = 200.0;
    W.weld.a = 5.0;
    W.plate1.t = W.plate2.t = 12.0;
    W.force_mode = Weld_Section_Forces;
    W.flags &= ~Weld_Flag_Directional;
    W.N_Ed = N_Ed;
    W.V_par_Ed = 0.0;
    return Input_File_Of(R);
}

// The slot or plug weld dimensioned first (a slot d 50, l 100 mm; a plug d 22 mm and a = t = 12 mm,
// as a plug weld in a plate up to 16 mm must have it), the fillet weld
// again, the method of the case, N_Ed 50 kN and V∥,Ed 30 kN typed, then the slot or plug weld again
// (from the fillet weld or by way of the butt weld): the file saved there holds the 50 kN typed (not
// the 0 or the file's 150 kN that the hole's first visit held), the report prints it "nicht
// übertragbar, kein Nachweis" and ends open, and the page is open too. The fillet weld again
// verifies both loads as before the trip.
TEST_F(Choice_Memory_Loads, ATypedNormalForceStaysThroughAHoleDimensionedBefore) {
    struct Case {
        const char* name;
        int hole;
        std::vector<std::pair<double Weld::*, const char*>> dimensions;
        int directional;
        bool via_butt;
        double file_N_Ed;   // N
    };
    const Case cases[] = {
        {"slot, directional", Weld_Slot, {{&Weld::d, "50"}, {&Weld::l, "100"}}, 1, false, 0.0},
        {"slot, simplified", Weld_Slot, {{&Weld::d, "50"}, {&Weld::l, "100"}}, 0, false, 0.0},
        {"slot by way of the butt weld", Weld_Slot, {{&Weld::d, "50"}, {&Weld::l, "100"}}, 1, true, 0.0},
        {"plug, directional", Weld_Plug, {{&Weld::d, "22"}, {&Weld::a, "12"}}, 1, false, 0.0},
        {"slot, N_Ed 150 kN in the file", Weld_Slot, {{&Weld::d, "50"}, {&Weld::l, "100"}}, 1, false, 150000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(New_Weld_Position(c.file_N_Ed));
        Show_Tab(3);
        Click_Box(&W().weld.type, c.hole);
        for (const auto& [field, typed] : c.dimensions) Type_Into(&(W().weld.*field), typed);
        ASSERT_EQ(W().weld.type, c.hole);
        Click_Box(&W().weld.type, Weld_Fillet);
        Click_Box(&Page_Edit_Flags.weld_directional_method, c.directional);
        Type_Into(&W().N_Ed, "50");
        Type_Into(&W().V_par_Ed, "30");
        const Connection_Record typed = Saved_Now();
        ASSERT_DOUBLE_EQ(typed.welded.N_Ed, 50000.0);
        ASSERT_DOUBLE_EQ(typed.welded.V_par_Ed, 30000.0);
        const double U = W().U_max;
        EXPECT_GT(U, 0.01);
        EXPECT_TRUE(Has(Report_Of_Save(), "Nachweis erbracht"));

        if (c.via_butt) Click_Box(&W().weld.type, Weld_Butt);
        Click_Box(&W().weld.type, c.hole);
        const Connection_Record at_hole = Saved_Now();
        EXPECT_EQ(at_hole.welded.weld.type, c.hole);
        EXPECT_DOUBLE_EQ(at_hole.welded.N_Ed, 50000.0) << "the normal force typed";
        EXPECT_DOUBLE_EQ(at_hole.welded.V_par_Ed, 30000.0);
        const std::string report = Report_Of_Save();
        EXPECT_TRUE(Has(report, "Normalkraft  N╬\\Ed╬r = 50.00 kN  (nicht übertragbar, kein Nachweis)"_cp))
            << From_Cp437(report);
        EXPECT_TRUE(Has(report, "Tragfähigkeit nicht nachgewiesen (offen: "_cp)) << From_Cp437(report);
        EXPECT_FALSE(Has(report, "Nachweis erbracht")) << From_Cp437(report);
        EXPECT_EQ(W().U_max, -1.0) << "the page open";
        EXPECT_TRUE(Page_Holds("offen: ")) << "the page says why";

        Click_Box(&W().weld.type, Weld_Fillet);
        const Connection_Record back = Saved_Now();
        EXPECT_DOUBLE_EQ(back.welded.N_Ed, 50000.0);
        EXPECT_DOUBLE_EQ(back.welded.V_par_Ed, 30000.0);
        EXPECT_DOUBLE_EQ(W().U_max, U) << "the fillet weld verifies the loads typed as before";
        EXPECT_TRUE(Has(Report_Of_Save(), "Nachweis erbracht"));
    }
}

// B002's bolt, the pin chosen first, then the bolt again and F_v,Ed typed as 77 kN, then the pin: the
// file saved on the pin holds the 77 kN typed, the force in the pin's eye bars (not the 60 kN it held
// when the pin was chosen first), and its report computes with it; the bolt again keeps it too. The
// same with the rivet, the injection bolt and the anchor bolt in the pin's place.
TEST_F(Choice_Memory_Loads, AForceTypedOnTheBoltIsTheForceOfEveryOtherKind) {
    for (const int kind : {Fastener_Pin, Fastener_Rivet, Fastener_Injection_Bolt, Fastener_Anchor_Bolt}) {
        SCOPED_TRACE(kind);
        Open(Example_Input_File(Example_Positions[1]));
        Show_Tab(2);
        ASSERT_DOUBLE_EQ(B().F_v_Ed, 60000.0);
        Choose_Row(&B().fastener.type, kind);
        ASSERT_EQ(B().fastener.type, kind);
        Choose_Row(&B().fastener.type, Fastener_Bolt);
        ASSERT_EQ(B().fastener.type, Fastener_Bolt);
        Type_Into(&B().F_v_Ed, "77");
        ASSERT_DOUBLE_EQ(Saved_Now().bolted.F_v_Ed, 77000.0);
        Choose_Row(&B().fastener.type, kind);
        const Connection_Record other = Saved_Now();
        EXPECT_EQ(other.bolted.fastener.type, kind);
        EXPECT_DOUBLE_EQ(other.bolted.F_v_Ed, 77000.0) << "the force typed, on the other kind";
        EXPECT_TRUE(Has(Report_Of_Save(), " = 77.0 kN")) << From_Cp437(Report_Of_Save());
        Choose_Row(&B().fastener.type, Fastener_Bolt);
        EXPECT_DOUBLE_EQ(Saved_Now().bolted.F_v_Ed, 77000.0);
    }
}

// Looking at another choice and coming back changes nothing: a pin whose file leaves its bending
// check out (an option the form has no field for) through the bolt and back keeps it, and its file
// saved is the file it was opened from; a bolt's own strengths ("Vorgabe") ticked, typed (f_yb 300,
// f_ub 500 N/mm², which the nearest class 5.6 stands for) and unticked give back the class 10.9
// chosen before, and ticked again the strengths typed; its own dimensions (d 24 mm, M24) unticked
// give back M20; the T-stub's bolts alike.
TEST_F(Choice_Memory_Loads, AChoiceLookedAtAndLeftGivesBackWhatItDoesNotShow) {
    Connection_Record pin{};
    Pin_Position(pin);
    pin.bolted.options |= Bolt_Option_No_Pin_Bending;
    // The eye bars of a pin with geometric requirements share their distances, as the window keeps them.
    pin.bolted.e_12 = pin.bolted.e_11;
    pin.bolted.e_22 = pin.bolted.e_21;
    Open(Input_File_Of(pin));
    Show_Tab(2);
    const std::string opened = Save();
    Choose_Row(&B().fastener.type, Fastener_Bolt);
    EXPECT_EQ(Saved_Now().bolted.options & Bolt_Option_No_Pin_Bending, 0) << "a bolt has no pin's options";
    Choose_Row(&B().fastener.type, Fastener_Pin);
    EXPECT_EQ(Save(), opened);

    struct Bolts {
        const char* name;
        int example, tab;
        Fastener& (*of)(Connection_Record&);
    };
    const Bolts bolts[] = {
        {"bolted connection", 1, 2, [](Connection_Record& R) -> Fastener& { return R.bolted.fastener; }},
        {"T-stub in tension", 3, 4, [](Connection_Record& R) -> Fastener& { return R.tension.fastener; }},
    };
    for (const Bolts& b : bolts) {
        SCOPED_TRACE(b.name);
        Open(Example_Input_File(Example_Positions[b.example]));
        Show_Tab(b.tab);
        Fastener& f = b.of(Connection);
        ASSERT_EQ(f.class_index, Bolt_Class_10_9);
        const std::string shown = Save();
        Click_Box(&f.own_strengths);
        ASSERT_EQ(f.own_strengths, 1);
        Type_Into(&f.f_ub, "500");
        Type_Into(&f.f_yb, "300");
        EXPECT_EQ(b.of(Connection).class_index, Bolt_Class_5_6) << "the class nearest to the strengths typed";
        Click_Box(&f.own_strengths);
        EXPECT_EQ(f.own_strengths, 0);
        EXPECT_EQ(f.class_index, Bolt_Class_10_9) << "the class chosen before";
        EXPECT_EQ(Save(), shown);
        Click_Box(&f.own_strengths);
        EXPECT_DOUBLE_EQ(f.f_ub, 500.0) << "the strengths typed before";
        EXPECT_DOUBLE_EQ(f.f_yb, 300.0);
        Click_Box(&f.own_strengths);
        // Own dimensions alike: d 24 mm typed takes M24; unticked, M20 comes back.
        ASSERT_EQ(f.size_index, Bolt_Size_M20);
        Click_Box(&f.non_standard_size);
        ASSERT_EQ(f.non_standard_size, 1);
        Type_Into(&f.d, "24");
        EXPECT_EQ(b.of(Connection).size_index, 8) << "M24 (row 8 of the size table), nearest to the diameter typed";
        Click_Box(&f.non_standard_size);
        EXPECT_EQ(f.size_index, Bolt_Size_M20) << "the size chosen before";
        EXPECT_EQ(Save(), shown);
    }
}

}  // namespace
