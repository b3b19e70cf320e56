#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "checks/weld_input_check.h"
#include "frame/field_clamps.h"
#include "pages/input_part_fixture.h"
#include "pages/input_parts.h"
#include "pages/record_bytes.h"
#include "report/report_capture.h"
#include "text/cp437.h"

namespace {

class WeldPart : public Input_Part_Area {
  protected:
    Weld w{};
    void SetUp() override {
        Input_Part_Area::SetUp();
        Default_Weld(&w);   // fillet weld a = 4, l_w = 130, θ = 90, full length, filler G42
    }
    void Draw(int options = 0, int editable = 1) {
        const Record_Bytes kept(w);
        Draw_Weld_Input(&w, area, 10, &y, 22, 18, 600, editable, options, nullptr);
        EXPECT_EQ(kept.Changed(), "") << "drawing wrote into the weld";
    }
};

TEST(WeldClamps, HoldThroatAndAnglesInRange) {
    struct Case {
        void (*clamp)(int, double*);
        double in, out;
    };
    const Case cases[] = {
        {Clamp_Fillet_Weld_Angle, 45, 60},   {Clamp_Fillet_Weld_Angle, 150, 120},
        {Clamp_Fillet_Weld_Angle, 0.05, 0},  {Clamp_Fillet_Weld_Angle, 90, 90},
        {Clamp_Fillet_Weld_Angle, 0.1, 60},  {Clamp_Butt_Weld_Angle, 180, 0},
        {Clamp_Butt_Weld_Angle, 0.05, 0},    {Clamp_Butt_Weld_Angle, 60, 60},
        {Clamp_Butt_Weld_Angle, 179, 179},   {Clamp_Right_Angle, 0.05, 0},
        {Clamp_Right_Angle, 45, 90},
    };
    for (const Case& c : cases) {
        double v = c.in;
        c.clamp(0, &v);
        EXPECT_EQ(v, c.out) << c.in;
    }
}

TEST_F(WeldPart, FilletWeldRowsAndColumns) {
    Draw();
    EXPECT_EQ(Radio("Kehlnaht")->y1, 100);
    EXPECT_EQ(Radio("Stumpfnaht"_cp)->y1, 118);
    // A butt weld's penetration stands beside it, greyed while the fillet weld is chosen, so that the
    // weld types below stand where they stand for a butt weld.
    EXPECT_EQ(*Radio("durchgeschweißt"_cp)->enabled, 0);
    EXPECT_EQ(Radio("nicht durchgeschweißt"_cp)->y1, 136);
    EXPECT_EQ(Radio("Schlitznaht")->y1, 154);
    EXPECT_EQ(Radio("Lochschweißung"_cp)->y1, 172);
    EXPECT_EQ(Field(&w.l_w)->y1, 194);
    EXPECT_EQ(Field(&w.l_w)->x1, 10 + 150);
    EXPECT_EQ(Text("Schweißnahtlänge"_cp)->x1, 10);
    EXPECT_EQ(Box("Schweißnaht voll ausgeführt"_cp)->y1, 216);
    // "(l_eff = l_w)": each piece where the one before ends, 6 px a character, 5 px an index one.
    const struct {
        const char* piece;
        int x, y;
    } formula[] = {{"(l", 200, 216}, {"eff", 212, 218}, {" = l", 227, 216}, {"w", 251, 218}, {")", 256, 216}};
    for (const auto& p : formula) {
        const bool placed = std::any_of(Items().begin(), Items().end(), [&](const View_Area_Item& it) {
            return it.kind == View_Item_Kind::Text && it.text == p.piece && it.x1 == p.x && it.y1 == p.y;
        });
        EXPECT_TRUE(placed) << p.piece;
    }
    const View_Area_Item* a = Field(&w.a);
    EXPECT_EQ(a->y1, 238);
    EXPECT_EQ(Text("a")->x1, 10 + 125);
    EXPECT_EQ(Text("mm")->x1, 10 + 215);
    EXPECT_EQ(Field(&w.e)->y1, 260);
    EXPECT_EQ(Text("≤ e"_cp)->x1, 10 + 245);
    EXPECT_EQ(Text("max")->x1, 10 + 245 + 18);   // where "≤ e" ends
    const View_Area_Item* angle = Field(&w.theta);
    EXPECT_EQ(angle->y1, 282);
    EXPECT_EQ(angle->text, "%6.0f");
    EXPECT_EQ(Text("θ"_rf)->x1, 10 + 125);   // 0xDA, the screen font's angle sign
    EXPECT_EQ(Box("Schweißzusatzwerkstoff bei hochfesten Blechen"_cp)->y1, 304);
    // The filler's own strength has its row while the box above leaves it without meaning.
    EXPECT_EQ(Field(&w.f_u_FM)->y1, 326);
    EXPECT_TRUE(View_Item_Held_In_Place(*Field(&w.f_u_FM)));
    EXPECT_EQ(y, 348);

    // The fillet weld's clamps sit on throat and angle; the throat's, as every weld's, is never
    // negative (the field refuses a negative one before, see the editing tests).
    EXPECT_EQ(a->on_change, &Clamp_Not_Negative);
    w.a = -4;
    a->on_change(0, &w.a);
    EXPECT_EQ(w.a, 0);
    w.theta = 45;
    angle->on_change(0, &w.theta);
    EXPECT_EQ(w.theta, 60);
}

// A butt weld keeps the fillet weld's rows in their places: the box of the full length and the
// penetration depth greyed (the depth with its reason), the throat greyed with the rule beside it
// where the weld is fully penetrated: the thinner plate for a joint in line, which the check takes at
// 0° and at 180° (a file's angle; the field holds the butt weld's angle below 180°).
TEST_F(WeldPart, ButtWeldStatesTheThroatRule) {
    struct Case {
        int full_penetration;
        double angle;
        std::vector<std::string> rule;
    };
    const std::vector<Case> cases = {
        {1, 0, {"a = min(t", "1", ",t", "2", ")"}},
        {1, 180, {"a = min(t", "1", ",t", "2", ")"}},
        {1, 60, {"a = t", "2"}},
        {0, 60, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.full_penetration << " " << c.angle);
        New_Page();
        w.type = Weld_Butt;
        w.full_length = 0;
        w.full_penetration = c.full_penetration;
        w.theta = c.angle;
        Draw();
        EXPECT_EQ(Radio("durchgeschweißt"_cp)->x1, 10 + 115);
        EXPECT_EQ(Radio("durchgeschweißt"_cp)->y1, 118);
        EXPECT_EQ(Radio("nicht durchgeschweißt"_cp)->x1, 10 + 115);
        EXPECT_EQ(Radio("nicht durchgeschweißt"_cp)->y1, 136);
        EXPECT_EQ(Radio("Schlitznaht")->y1, 154);
        EXPECT_EQ(w.full_length, 0);   // choosing a butt weld sets its full length, not the drawing
        // The rows stand where they stand for a fillet weld.
        const View_Area_Item* box = Box("Schweißnaht voll ausgeführt"_cp);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->y1, 216);
        EXPECT_TRUE(View_Item_Held_In_Place(*box));
        const View_Area_Item* a = Field(&w.a);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->y1, 238);
        EXPECT_EQ(a->x1, 10 + 150);
        EXPECT_EQ(Enabled(a), c.rule.empty());
        EXPECT_EQ(View_Item_Held_In_Place(*a), !c.rule.empty());
        const View_Area_Item* e = Field(&w.e);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->y1, 260);
        EXPECT_TRUE(View_Item_Held_In_Place(*e));
        EXPECT_EQ(Text("nur bei Kehlnähten"_cp)->x1, 10 + 245);
        EXPECT_EQ(Field(&w.theta)->y1, 282);
        if (!c.rule.empty()) {
            const View_Area_Item* first = Text(c.rule[0]);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->x1, 10 + 245);
            EXPECT_EQ(first->y1, 238);
            EXPECT_EQ(first->colour, Screen_Palette.Brown);
            for (std::size_t k = 1; k < c.rule.size(); ++k) EXPECT_NE(Text(c.rule[k]), nullptr) << c.rule[k];
        }
        EXPECT_NE(Text("θ = 0°: geschweißter Stoß"_rf), nullptr);
        EXPECT_EQ(y, 348);
        // A butt weld's angle keeps 0 for a welded butt joint.
        const View_Area_Item* angle = Field(&w.theta);
        double v = 180;
        angle->on_change(0, &v);
        EXPECT_EQ(v, 0);
    }
    const View_Area_Item* sub2 = Text("2");
    ASSERT_EQ(sub2, nullptr);   // the last case has a throat field, no rule
}

TEST_F(WeldPart, SlotAndPlugWeldsUseTheirOwnRows) {
    w.type = Weld_Slot;
    Draw();
    EXPECT_NE(Field(&w.d), nullptr);
    EXPECT_NE(Field(&w.l), nullptr);
    EXPECT_EQ(Field(&w.l_w), nullptr);
    EXPECT_EQ(Field(&w.theta), nullptr);
    EXPECT_EQ(Box("Schweißzusatzwerkstoff bei hochfesten Blechen"_cp), nullptr);
    // A slot weld's throat takes the one rule of every weld's throat.
    EXPECT_EQ(Field(&w.a)->on_change, &Clamp_Not_Negative);

    // Slot and plug welds share their columns, so that a change between them moves no field.
    for (const int type : {Weld_Slot, Weld_Plug}) {
        SCOPED_TRACE(type);
        New_Page();
        w.type = type;
        Draw();
        for (const double* v : {&w.d, &w.l, &w.a}) EXPECT_EQ(Field(v)->x1, 10 + 190);
        EXPECT_EQ(Text("d")->x1, 10 + 165);
        EXPECT_EQ(Text("mm")->x1, 10 + 255);
    }
    EXPECT_NE(Text("Dicke der Lochschweißung"_cp), nullptr);
    EXPECT_NE(Text("Lochlänge"_cp), nullptr);
    EXPECT_EQ(Text("wirksame Nahtdicke"), nullptr);
}

// The filler's list, its own-value box and its own strength stand always, each editable only while
// the boxes before it give it a meaning, and greyed in its place otherwise.
TEST_F(WeldPart, OwnFillerStrengthLocksTheFillerList) {
    struct Case {
        int filler, own;
        bool list, own_box, strength;   // editable
    };
    const Case cases[] = {
        {0, 0, false, false, false},
        {0, 1, false, false, false},
        {1, 0, true, true, false},
        {1, 1, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "filler " << c.filler << ", own " << c.own);
        New_Page();
        w.high_strength_filler = c.filler;
        w.own_strength = c.own;
        w.f_u_FM = 600;
        Draw();
        const View_Area_Item* list = List(&w.filler_index);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->x1, 10 + 320);
        EXPECT_EQ(list->aux, 4);
        EXPECT_EQ(Shown(list), "G42");
        EXPECT_EQ(Enabled(list), c.list);
        EXPECT_EQ(View_Item_Held_In_Place(*list), !c.list);
        const View_Area_Item* own = Box("Vorgabe");
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->x1, 10 + 410);
        EXPECT_EQ(Enabled(own), c.own_box);
        EXPECT_EQ(View_Item_Held_In_Place(*own), !c.own_box);
        const View_Area_Item* f_u = Field(&w.f_u_FM);
        ASSERT_NE(f_u, nullptr);
        EXPECT_EQ(f_u->x1, 10 + 170 + 150);
        EXPECT_EQ(f_u->y1, 326);
        EXPECT_EQ(Enabled(f_u), c.strength);
        EXPECT_EQ(View_Item_Held_In_Place(*f_u), !c.strength);
        EXPECT_EQ(Text("u,FM")->x1, 10 + 163 + 125);
        EXPECT_NE(Text("Zugfestigkeit des Schweißzusatzwerkstoffs"_cp), nullptr);
        EXPECT_EQ(y, 348);
    }
}

TEST_F(WeldPart, ReadOnlyWeldIsGrey) {
    Draw(0, 0);
    EXPECT_EQ(Radio("Kehlnaht")->colour, Grey_192);
    EXPECT_EQ(Text("mm")->colour, Grey_192);
    EXPECT_FALSE(Enabled(Field(&w.a)));
    EXPECT_EQ(Field_Activity_Pool.slots[static_cast<std::size_t>(Field_Activity_Pool.position)], 0);
}

// A caller that passes an option word applies it to the weld where the weld enters its page; the
// draw then shows the reduced rows and only reads the weld (Draw checks every byte).
TEST_F(WeldPart, OtherOptionWordsReduceTheRows) {
    w.type = Weld_Butt;
    w.full_penetration = 1;
    w.full_length = 0;
    w.theta = 45;
    constexpr int partial_right = Weld_Input_Right_Angles | Weld_Input_Partial_Butt;   // no length row
    Apply_Weld_Input_Options(&w, partial_right);
    EXPECT_EQ(w.full_penetration, 0);
    EXPECT_EQ(w.l_w, 0);
    EXPECT_EQ(w.theta, 90);
    EXPECT_EQ(w.full_length, 1);
    Draw(partial_right);
    EXPECT_NE(Text(", nicht durchgeschweißt"_cp), nullptr);
    EXPECT_EQ(Radio("Schlitznaht"), nullptr);
    EXPECT_EQ(Field(&w.l_w), nullptr);
    EXPECT_EQ(Box("Schweißzusatzwerkstoff bei hochfesten Blechen"_cp), nullptr);

    New_Page();
    w.type = Weld_Butt;
    Apply_Weld_Input_Options(&w, Weld_Input_Reduced);   // fillet welds only, no angle row
    EXPECT_EQ(w.type, Weld_Fillet);
    EXPECT_EQ(w.theta, 90);
    Draw(Weld_Input_Reduced);
    EXPECT_EQ(Radio("Kehlnaht"), nullptr);
    EXPECT_EQ(Field(&w.theta), nullptr);

    New_Page();
    w.theta = 70;
    Apply_Weld_Input_Options(&w, Weld_Input_Right_Angles | Weld_Input_Butt_Angle);   // a fillet weld at right angles only
    EXPECT_EQ(w.theta, 90);
    Draw(Weld_Input_Right_Angles | Weld_Input_Butt_Angle);
    const View_Area_Item* angle = Field(&w.theta);
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->enabled, &Screen_Palette.Inactive);
    EXPECT_NE(Text("nur rechtwinklig"), nullptr);
}

// What each option word makes of a weld: a butt weld at right angles keeps a welded butt joint in
// line (0°) and otherwise stands at 90°; options 0 and the filler block alone change nothing.
TEST_F(WeldPart, OptionWordsSetOnlyTheFieldsTheirLayoutLeavesOut) {
    struct Case {
        int options, type;
        double theta;
        int expected_type;
        double expected_theta, expected_l_w;
    };
    const Case cases[] = {
        {0, Weld_Butt, 45, Weld_Butt, 45, 130},
        {Weld_Input_Right_Angles, Weld_Butt, 0.005, Weld_Butt, 0, 130},
        {Weld_Input_Right_Angles, Weld_Butt, 45, Weld_Butt, 90, 130},
        {Weld_Input_Right_Angles, Weld_Slot, 45, Weld_Slot, 45, 130},
        {Weld_Input_Butt_Angle, Weld_Butt, 45, Weld_Butt, 45, 130},
        {Weld_Input_Butt_No_Length, Weld_Butt, 45, Weld_Butt, 90, 0},
        {-1, Weld_Plug, 45, Weld_Fillet, 90, 0},   // the compact variant is the reduced one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("options " + std::to_string(c.options) + ", type " + std::to_string(c.type));
        Default_Weld(&w);
        w.type = c.type;
        w.theta = c.theta;
        w.full_length = 0;
        Apply_Weld_Input_Options(&w, c.options);
        EXPECT_EQ(w.type, c.expected_type);
        EXPECT_EQ(w.theta, c.expected_theta);
        EXPECT_EQ(w.l_w, c.expected_l_w);
        EXPECT_EQ(w.full_length, c.options != 0 ? 1 : 0);
        New_Page();
        Draw(c.options);
    }
}

TEST_F(WeldPart, SilentCheckBringsTheDerivedFieldsUpToDate) {
    Weld_Connection c{};
    Init_Weld_Connection(&c);
    Default_Weld(&c.weld);
    c.weld.high_strength_filler = 1;
    c.weld.filler_index = 2;   // G69
    c.weld.f_u_FM = 0;
    Check_Weld_Silently(&c);
    EXPECT_EQ(c.weld.f_u_FM, 770);

    // A plug weld's hole shorter than wide stays as given: every check takes it as d and says so.
    c.weld.type = Weld_Plug;
    c.weld.d = 20;
    c.weld.l = 5;
    Check_Weld_Silently(&c);
    EXPECT_EQ(c.weld.l, 5);
    const std::string report = Paragraph_Of([&](FILE* f) { Check_Weld_Input(c, f, 0, 0); });
    EXPECT_NE(report.find("Lochlänge l = 5.0 mm < Lochdurchmesser d = 20.0 mm  ⇒  l = d"_rf), std::string::npos) << report;
}

}  // namespace
