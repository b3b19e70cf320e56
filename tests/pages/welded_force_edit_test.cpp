// A force typed into the welded tab's line-force fields is a total over the effective weld length:
// it stays the total typed when the weld's geometry changes afterwards, so that the force per metre
// which the file holds follows the new length. Driven as the window takes each action: the click or
// the typed value handled by the view area's own events, which paint the page with its sketch before
// the window's update after the edit (Complete_Page_Edit), then the page built and computed again and
// the position saved.
#include <gtest/gtest.h>

#include <string>

#include "app/example_positions.h"
#include "text_source.h"
#include "window_record_fixture.h"

namespace {

constexpr int Welded_Tab = 3;

class Welded_Force_Edit : public Clicked_Window_Record {
  public:
    // The welded connection of the saved file.
    const Weld_Connection& Saved() {
        static Connection_Record stored{};
        Text_Source file(Save());
        EXPECT_EQ(Read_Input_File(file.cursor, &stored), 0);
        return stored.welded;
    }
};

// A fillet weld a = 4 mm, l_w = 200 mm, not full length (l_eff = 192 mm), two-sided, loaded in the
// weld plane by the method given.
std::string Fillet_Weld_Position(bool directional) {
    static Connection_Record R{};
    Example_Positions[2].setup(R);
    Weld_Connection& W = R.welded;
    W.weld.type = Weld_Fillet;
    W.weld.a = 4;
    W.weld.l_w = 200;
    W.weld.full_length = 0;
    W.side = Weld_Two_Sided;
    W.force_mode = Weld_Line_Forces;
    W.N_Ed = 0;
    W.flags = directional ? W.flags | Weld_Flag_Directional : W.flags & ~Weld_Flag_Directional;
    return Input_File_Of(R);
}

// Each force of the line-force rows typed as a total, 36 kN over l_eff = 192 mm, then each edit of
// the weld's geometry: the file holds the typed total over the new effective length (36 kN over
// 190 mm after a = 5 mm: 189 474 N/m, not the 187 500 N/m of the old length, which the field would
// show as 35.63 kN), and the field shows the total typed.
TEST_F(Welded_Force_Edit, ATypedTotalStaysTheTotalThroughEveryGeometryEdit) {
    struct Force {
        const char* name;
        bool directional;
        double Weld_Connection::*member;
    };
    const Force forces[] = {
        {"F_w,Ed, simplified", false, &Weld_Connection::F_w_Ed},
        {"F(sigma_perp), directional", true, &Weld_Connection::F_sigma_perp},
        {"F(tau_perp), directional", true, &Weld_Connection::F_tau_perp},
        {"F(tau_par), directional", true, &Weld_Connection::F_tau_par},
    };
    using T = Welded_Force_Edit;
    using C = const Weld_Connection;
    struct Geometry_Edit {
        const char* name;
        void (*edit)(T& t, Weld_Connection& W);
        bool (*done)(C& W);   // the edit reached the record
        double l_eff;         // mm, by hand
    };
    const Geometry_Edit edits[] = {
        {"l_w = 60", [](T& t, Weld_Connection& W) { t.Type_Into(&W.weld.l_w, "60"); }, [](C& W) { return W.weld.l_w == 60; },
         60 - 2 * 4},
        {"l_w = 100", [](T& t, Weld_Connection& W) { t.Type_Into(&W.weld.l_w, "100"); }, [](C& W) { return W.weld.l_w == 100; },
         100 - 2 * 4},
        {"a = 5", [](T& t, Weld_Connection& W) { t.Type_Into(&W.weld.a, "5"); }, [](C& W) { return W.weld.a == 5; }, 200 - 2 * 5},
        {"full length", [](T& t, Weld_Connection& W) { t.Click_Box(&W.weld.full_length); },
         [](C& W) { return W.weld.full_length == 1; }, 200},
        {"butt weld", [](T& t, Weld_Connection& W) { t.Click_Box(&W.weld.type, Weld_Butt); },
         [](C& W) { return W.weld.type == Weld_Butt; }, 200},
        {"one-sided", [](T& t, Weld_Connection& W) { t.Click_Box(&W.side, Weld_One_Sided_Left); },
         [](C& W) { return W.side == Weld_One_Sided_Left; }, 192},
        {"opening angle 75", [](T& t, Weld_Connection& W) { t.Type_Into(&W.weld.theta, "75"); },
         [](C& W) { return W.weld.theta == 75; }, 192},
    };
    for (const Force& f : forces)
        for (const Geometry_Edit& e : edits) {
            SCOPED_TRACE(std::string(f.name) + ", then " + e.name);
            Open(Fillet_Weld_Position(f.directional));
            Show_Tab(Welded_Tab);
            Weld_Connection& W = Connection.welded;
            Type_Into(&(W.*f.member), "36");
            EXPECT_NEAR(W.*f.member, 36000 / 0.192, 1e-6) << "the typed total over l_eff = 192 mm";
            e.edit(*this, W);
            EXPECT_TRUE(e.done(W));
            const View_Area_Item* field = Item(&(W.*f.member));
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(Float_Field_Text(*field), "   36.00");
            EXPECT_NEAR(Saved().*f.member, 36000 / (e.l_eff * 1e-3), 1e-6);
        }
}

// F_w,Ed = 50 kN, then l_w = 60 mm: 50 kN over l_eff = 52 mm is 961 538 N/m against
// F_w,Rd = 831.38 kN/m, U = 1.157 (the 260 417 N/m of the old length would give U = 0.313).
TEST_F(Welded_Force_Edit, TheShortenedWeldIsComputedWithTheTypedTotal) {
    Open(Fillet_Weld_Position(false));
    Show_Tab(Welded_Tab);
    Weld_Connection& W = Connection.welded;
    Type_Into(&W.F_w_Ed, "50");
    Type_Into(&W.weld.l_w, "60");
    EXPECT_NEAR(Saved().F_w_Ed, 961538.46, 0.01);
    EXPECT_NEAR(W.U_max, 961.53846 / 831.38, 0.001);
}

}  // namespace
