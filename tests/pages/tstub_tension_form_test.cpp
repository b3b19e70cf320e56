// The T-stub in tension form: the rows each location and bolt arrangement offers, the row forces,
// and what the tab page shows after the input check.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/code_edition.h"
#include "pages/choice_memory.h"
#include "pages/connection_forms.h"
#include "pages/form_fixture.h"
#include "pages/form_rows.h"
#include "pages/record_bytes.h"
#include "pages/tab_page_builder.h"
#include "text/cp437.h"

namespace {

class TensionForm : public Form_Area {
  protected:
    Connection_Record R{};
    T_Stub_Tension& T = R.tension;
    int saved_edition = 0;
    const int x = 40;
    int y = 60;
    void SetUp() override {
        Form_Area::SetUp();
        saved_edition = Current_Code_Edition;
        Init_Connection_Record(&R);
        Default_T_Stub_Tension(&T, Current_Code_Edition);
        Current_Code_Edition = 1;
        R.tension_active = 1;
        R.verification = 1;
        T.check_context.verification = 1;
    }
    void TearDown() override {
        Current_Code_Edition = saved_edition;
        Form_Area::TearDown();
    }
    // The record as the tab page holds it, drawn by the form alone.
    void Draw(int editable = 1) {
        Clear_View_Area(area);
        Reset_Field_Activity_Pool();
        y = 60;
        const Record_Bytes kept(T);
        Draw_T_Stub_Tension_Form(&T, area, x, &y, 22, 18, 960, editable);
        EXPECT_EQ(kept.Changed(), "") << "drawing wrote into the T-stub";
    }
    // The tab as the main window builds it after a load or an edit: the records prepared, then the page.
    void Draw_Page() {
        Prepare_Page_Records(&R);
        Clear_View_Area(area);
        const Record_Bytes kept(R);
        Draw_Connection_Page(&R, Page_T_Stub_Tension, area, 30, 40, 990);
        EXPECT_EQ(kept.Changed(), "") << "drawing wrote into the record";
    }
    // Where the rows being worked stand on the page drawn last: every label, box, radio button, list
    // and field of the left column from "Nachweisparameter" down, and the row forces; each keyed by
    // kind, column, text, bound variable and own value, with the count of equal keys before it.
    std::map<std::string, int> Worked_Rows() {
        std::map<std::string, int> places, seen;
        const View_Area_Item* heading = Find("Nachweisparameter");
        if (!heading) return places;
        const int form_x = 30 + 10;
        for (const View_Area_Item& item : Items()) {
            switch (item.kind) {
                case View_Item_Kind::Text:
                case View_Item_Kind::Check_Box:
                case View_Item_Kind::Radio_Button:
                case View_Item_Kind::Choice_List:
                case View_Item_Kind::Float_Field:
                case View_Item_Kind::Text_Field:
                    break;
                default:
                    continue;
            }
            bool force = false;
            for (const double& F : T.F_t_Ed) force = force || item.number == &F;
            const bool worked = item.x1 < form_x + Column_Separator && item.y1 >= heading->y1;
            if (!worked && !force) continue;
            std::ostringstream key;
            key << static_cast<int>(item.kind) << " x " << item.x1 << " \"" << From_Cp437(item.text) << "\" "
                << static_cast<const void*>(item.value) << ' ' << static_cast<const void*>(item.number) << ' '
                << item.state;
            places[key.str() + " #" + std::to_string(seen[key.str()]++)] = item.y1;
        }
        return places;
    }
};

TEST_F(TensionForm, BoltsPerRowListAtTheEndPlateAndTheNoteAtTheColumnFlange) {
    T.location = T_Stub_End_Plate;
    T.bolts_per_row = 4;
    Show_T_Stub_Tension_Choices(&T);
    Draw_Page();
    const View_Area_Item* list = Bound_To(&Page_Edit_Flags.four_bolts_per_row, View_Item_Kind::Choice_List);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list->value, 1);
    EXPECT_STREQ(list->entries[1].text, "4");
    EXPECT_EQ(list->entries[1].colour, Screen_Palette.Red);
    EXPECT_EQ(Find("2 Schrauben je Reihe"), nullptr);
    const View_Area_Item* methods = Bound_To(&T.four_bolt_method, View_Item_Kind::Choice_List);
    ASSERT_NE(methods, nullptr);
    EXPECT_STREQ(methods->entries[0].text, "AIF-Bericht");
    EXPECT_STREQ(methods->entries[1].text, "Dissert.");
    EXPECT_STREQ(methods->entries[2].text, "Handbuch");

    // At the column flange the check computes two bolts per row: no list, the note instead; the
    // record keeps the four that were given, and a choice applied leaves them.
    Apply_T_Stub_Tension_Choices(&T);
    T.location = T_Stub_Column_Flange;
    T.bolts_per_row = 4;
    Show_T_Stub_Tension_Choices(&T);
    Draw_Page();
    EXPECT_EQ(Bound_To(&Page_Edit_Flags.four_bolts_per_row, View_Item_Kind::Choice_List), nullptr);
    EXPECT_NE(Find("2 Schrauben je Reihe"), nullptr);
    EXPECT_EQ(T.bolts_per_row, 4);
    Apply_T_Stub_Tension_Choices(&T);
    EXPECT_EQ(T.bolts_per_row, 4);
}

TEST_F(TensionForm, ThreeRowsGiveThreeForcesTheSpacingAndTheSingleRowBox) {
    T.location = T_Stub_Column_Flange;
    Page_Edit_Flags.row_count = 3.0;
    T.row_count = 3;
    Draw();
    for (int i = 1; i <= 3; ++i) {
        const View_Area_Item* label = Find("in Reihe " + std::to_string(i));
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->x1, x + 669);
        const View_Area_Item* F = Field_Of(&T.F_t_Ed[static_cast<std::size_t>(i - 1)]);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->y1, label->y1);
        EXPECT_EQ(F->x1, x + 792);
    }
    EXPECT_EQ(Field_Of(&T.F_t_Ed[3]), nullptr);
    EXPECT_TRUE(Active(Field_Of(&T.p)));
    EXPECT_TRUE(Active(Find("l     für: Schraubenreihe einzeln betrachtet"_cp, View_Item_Kind::Check_Box)));
    // The single row's choice keeps its place, greyed.
    EXPECT_TRUE(Greyed(Find("innere Schraubenreihe", View_Item_Kind::Radio_Button)));
    EXPECT_TRUE(Greyed(Find("äußere Schraubenreihe"_cp, View_Item_Kind::Radio_Button)));
    EXPECT_NE(Find("> 1: Schraubengruppe"), nullptr);
    const View_Area_Item* count = Field_Of(&Page_Edit_Flags.row_count);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text, "%6.0f");
    EXPECT_EQ(count->on_change, &Clamp_Bolt_Row_Count);
    // A count of rows: whole, from 1 to 20; the field refuses any other.
    EXPECT_EQ(count->limit->quantity.lower, 1.0);
    EXPECT_EQ(count->limit->quantity.upper, 20.0);
    EXPECT_TRUE(count->limit->quantity.whole);

    // One row: the inner/outer choice and no row numbers; p and the group's box greyed in their places.
    Page_Edit_Flags.row_count = 1.0;
    Draw();
    EXPECT_TRUE(Active(Find("innere Schraubenreihe", View_Item_Kind::Radio_Button)));
    EXPECT_EQ(Find("in Reihe 1"), nullptr);
    EXPECT_TRUE(Greyed(Field_Of(&T.p)));
    EXPECT_TRUE(Greyed(Find("l     für: Schraubenreihe einzeln betrachtet"_cp, View_Item_Kind::Check_Box)));
    // No row stored: no force rows and no utilisation.
    Page_Edit_Flags.row_count = 0.0;
    Draw();
    EXPECT_EQ(Field_Of(&T.F_t_Ed[0]), nullptr);
    EXPECT_EQ(Find("maximale Ausnutzung"), nullptr);
}

// The extension takes one row: the page shows its one force and no count. A file of more rows there
// shows them all with their count, which the check refuses, so that the user sees every force and
// can set the count to one; none is hidden.
TEST_F(TensionForm, ExtensionRowsAndTheOneBoltBoxOfTheOlderEdition) {
    T.location = T_Stub_Extension;
    T.row_count = 3;
    Show_T_Stub_Tension_Choices(&T);
    Current_Code_Edition = 0;
    Draw_Page();
    EXPECT_NE(Field_Of(&Page_Edit_Flags.row_count), nullptr);
    EXPECT_NE(Find("> 1: im Überstand nicht berechenbar"_cp), nullptr);
    for (int row = 0; row < 3; ++row) EXPECT_NE(Field_Of(&T.F_t_Ed[static_cast<std::size_t>(row)]), nullptr) << row;
    EXPECT_EQ(Field_Of(&T.F_t_Ed[3]), nullptr);
    T.row_count = 1;
    Show_T_Stub_Tension_Choices(&T);
    Draw();
    // The count set to the one row stays greyed in its place, its note in the page's code page (it
    // showed "├£berstand").
    EXPECT_TRUE(Greyed(Field_Of(&Page_Edit_Flags.row_count)));
    EXPECT_NE(Find("= 1: im Überstand"_cp), nullptr);
    EXPECT_NE(Field_Of(&T.e_1), nullptr);
    EXPECT_NE(Field_Of(&T.m_1), nullptr);
    EXPECT_NE(Field_Of(&T.F_t_Ed[0]), nullptr);
    EXPECT_EQ(Field_Of(&T.F_t_Ed[1]), nullptr);
    EXPECT_EQ(Find("in Reihe 1"), nullptr);
    EXPECT_TRUE(Active(Find("Nachweis für nur eine Schraube im Überstand"_cp, View_Item_Kind::Check_Box)));
    EXPECT_EQ(Find("nur Ausgabe 2010"), nullptr);
    T.one_bolt_in_extension = 1;
    Current_Code_Edition = 1;
    Draw();
    EXPECT_TRUE(Greyed(Find("Nachweis für nur eine Schraube im Überstand"_cp, View_Item_Kind::Check_Box)));
    EXPECT_NE(Find("nur Ausgabe 2010"), nullptr) << "the reason beside the greyed box";
    EXPECT_EQ(T.one_bolt_in_extension, 1) << "the edition's switch clears it, not the drawing";
}

TEST_F(TensionForm, OuterRowBetweenTheFlangesAtTheFreeEdge) {
    T.location = T_Stub_End_Plate;
    T.inner_row = 0;
    T.e_1 = 40.0;
    T.m_1 = 25.0;
    Page_Edit_Flags.row_count = 1.0;
    T.row_at_free_edge = 1;
    Draw();
    EXPECT_NE(Find("Schraubenreihe am freien Zugrand", View_Item_Kind::Check_Box), nullptr);
    EXPECT_NE(Field_Of(&T.e_1), nullptr);
    EXPECT_EQ(Field_Of(&T.m_1), nullptr);
    EXPECT_TRUE(Active(Field_Of(&T.e_1)));
    T.row_at_free_edge = 0;
    Draw();
    EXPECT_TRUE(Greyed(Field_Of(&T.e_1)));
    // The drawing leaves both; unticking the free edge clears e1 (pages/choice_memory.h).
    EXPECT_EQ(T.e_1, 40.0);
    EXPECT_EQ(T.m_1, 25.0);
}

TEST_F(TensionForm, FourBoltMethodDecidesTheProcedureRowAndTheFlangeLength) {
    T.location = T_Stub_End_Plate;
    T.inner_row = 1;
    T.row_next_to_stiffener = 1;
    T.flange.l = 300.0;
    T.web.l = 220.0;
    Page_Edit_Flags.four_bolts_per_row = 1;
    Page_Edit_Flags.row_count = 1.0;
    const struct {
        int method;
        bool procedure;
    } cases[] = {{Four_Bolt_Research_Report, false}, {Four_Bolt_Dissertation, true}, {Four_Bolt_Handbook, false}};
    for (const auto& c : cases) {
        T.four_bolt_method = c.method;
        Draw();
        // Both rows keep their places; the method decides whether they take input.
        EXPECT_EQ(Active(Bound_To(&T.procedure, View_Item_Kind::Choice_List)), c.procedure) << c.method;
        EXPECT_EQ(Active(Field_Of(&T.flange.l)), c.procedure) << c.method;
        EXPECT_EQ(Greyed(Field_Of(&T.flange.l)), !c.procedure) << c.method;
        ASSERT_NE(Field_Of(&T.t_w), nullptr);
        EXPECT_EQ(Field_Of(&T.t_w)->limit->quantity.upper, 1000);   // a thickness
        ASSERT_NE(Field_Of(&T.w), nullptr);
        EXPECT_EQ(Field_Of(&T.w)->limit->quantity.upper, 10000);    // a length
        EXPECT_NE(Find("IH2-Anschluss", View_Item_Kind::Radio_Button), nullptr);
    }
    // The plate lengths follow an edit (pages/choice_memory.h), not the drawing.
    EXPECT_EQ(T.web.l, 220.0);
}

TEST_F(TensionForm, FourBoltNoteAndTheModelNotesNeedAUtilisation) {
    Page_Edit_Flags.row_count = 1.0;
    Page_Edit_Flags.four_bolts_per_row = 1;
    T.location = T_Stub_End_Plate;
    T.U_max = 0.5;
    Draw();
    const View_Area_Item* first = Find("Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit"_cp);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->colour, Screen_Palette.Blue);
    EXPECT_EQ(first->font, 4096);
    const View_Area_Item* last = Find("Randbedingungen durchgeführt."_cp);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->y1, first->y1 + 22 + 18 + 36);
    EXPECT_NE(Find("- einer Fußplatte mit Biegebeanspruchung aus Zug"_cp), nullptr);
    T.U_max = 0.005;
    Draw();
    EXPECT_EQ(Find("Randbedingungen durchgeführt."_cp), nullptr);

    int yn = 100;
    Clear_View_Area(area);
    Draw_T_Stub_Four_Bolt_Note(area, 500, &yn, 22, Screen_Palette.Black);
    EXPECT_EQ(yn, 100 + 22 + 18 + 22 + 36);
    EXPECT_EQ(Items().size(), 5u);
}

// The weld between the T-stub web and its flange is checked whenever the record holds a throat and a
// web plate, with two bolts per row as with four: where the form has no field for a_st or t_st they
// show read only, and its resistance shows with U_max when it governs F_T,Rd.
TEST_F(TensionForm, TheWebWeldShowsWhereverItIsChecked) {
    T.a_st = 5.0;
    T.web.t = 10.0;
    T.flange.l = 300.0;
    T.web.l = 220.0;
    T.F_T_Rd = 150000.0;
    T.U_max = 0.8;
    const struct {
        int location, four;
        bool a_st_read_only, t_st_read_only;
    } cases[] = {
        {T_Stub_Column_Flange, 0, true, true},
        {T_Stub_End_Plate, 0, true, true},
        {T_Stub_Extension, 0, true, true},
        {T_Stub_End_Plate, 1, true, false},    // the web plate has its part, the throat no field
        {T_Stub_Extension, 1, false, false},   // the AST row and the web plate part
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location * 10 + c.four);
        T.location = c.location;
        Page_Edit_Flags.four_bolts_per_row = c.four;
        Page_Edit_Flags.row_count = 1.0;
        T.four_bolt_method = Four_Bolt_Dissertation;
        T.F_T_w_Rd = 150000.0;
        Draw();
        EXPECT_NE(Find("Schweißnaht zwischen Steg und Flansch"_cp), nullptr);
        // The weld's rows read only: fields bound to a_st and t_st with the read-only flag, beside
        // the web plate's rows that two bolts per row leave greyed in their places.
        const auto read_only = [&](const double* value) {
            for (const View_Area_Item& item : Items())
                if (item.kind == View_Item_Kind::Float_Field && item.number == value &&
                    item.enabled == &Screen_Palette.Inactive)
                    return true;
            return false;
        };
        ASSERT_NE(Field_Of(&T.a_st), nullptr);
        ASSERT_NE(Field_Of(&T.web.t), nullptr);
        EXPECT_EQ(read_only(&T.a_st), c.a_st_read_only);
        EXPECT_EQ(read_only(&T.web.t), c.t_st_read_only);
        // Equal to F_T,Rd: the weld governs, and U_max is its utilisation.
        EXPECT_NE(Find(" = 150.00 kN"), nullptr);
        EXPECT_NE(Find("0.800  ≤ 1  ok"_cp), nullptr);
        EXPECT_NE(Find("maßgebend für U"_cp), nullptr);
        // Stronger than the flange: its resistance alone.
        T.F_T_w_Rd = 300000.0;
        Draw();
        EXPECT_NE(Find(" = 300.00 kN"), nullptr);
        EXPECT_EQ(Find("maßgebend für U"_cp), nullptr);
        EXPECT_EQ(Find("U ="), nullptr);
    }
    // Without a throat there is no weld to check.
    T.a_st = 0.0;
    T.location = T_Stub_Column_Flange;
    Page_Edit_Flags.four_bolts_per_row = 0;
    Draw();
    EXPECT_EQ(Find("Schweißnaht zwischen Steg und Flansch"_cp), nullptr);
    EXPECT_EQ(Field_Of(&T.a_st), nullptr);
}

// A choice keeps the rows being worked in their places: the bolts per row, the method of four
// bolts, the inner row, the row next to the beam flange and the location leave
// "Nachweisparameter", every row down to the choice itself and the row forces where they stood, at
// every location, with and without given lengths and verification, in both editions, with the
// uniform steel or the plates' own, and with the stiffener's own strengths. Only the options of the
// choice open below it. Each choice is an edit as the window makes it: the bound value changed, the
// kept values given back, the choices applied, the page prepared and drawn again.
TEST_F(TensionForm, AChoiceKeepsTheRowsBeingWorkedInTheirPlaces) {
    using Edit = std::function<void()>;
    using Anchor = std::function<const View_Area_Item*()>;
    const Anchor bolts_list = [&] { return Bound_To(&Page_Edit_Flags.four_bolts_per_row, View_Item_Kind::Choice_List); };
    const Anchor method_list = [&] { return Bound_To(&T.four_bolt_method, View_Item_Kind::Choice_List); };
    const Anchor inner_radio = [&] { return Find("innere Schraubenreihe", View_Item_Kind::Radio_Button); };
    const Anchor next_box = [&] { return Bound_To(&T.row_next_to_stiffener, View_Item_Kind::Check_Box); };
    const Anchor location_group = [&] {
        return Find("Tragfähigkeit des Stirnblechs - überstehender Teil"_cp, View_Item_Kind::Radio_Button);
    };
    const auto bolts = [&](int n) { return Edit([n] { Page_Edit_Flags.four_bolts_per_row = n == 4 ? 1 : 0; }); };
    const auto method = [&](int m) { return Edit([&, m] { T.four_bolt_method = m; }); };
    const auto inner = [&](int i) { return Edit([&, i] { T.inner_row = i; }); };
    const auto next = [&](int v) { return Edit([&, v] { T.row_next_to_stiffener = v; }); };
    const auto place = [&](int location) { return Edit([&, location] { T.location = location; }); };
    // The record before the edits; a location of -1 is the road's.
    struct Setup {
        int bolts = 2, method = Four_Bolt_Handbook, inner = 0, next = 0, rows = 1, location = -1;
    };
    struct Toggle {
        std::string name;
        Setup setup;
        std::vector<Edit> first;   // edits that lead to the choice
        Edit choice;
        Anchor anchor;   // the choice's own item: the rows down to it keep their places
    };
    const int handbook = Four_Bolt_Handbook, dissertation = Four_Bolt_Dissertation, report = Four_Bolt_Research_Report;
    std::vector<Toggle> toggles = {
        {"2 -> 4 bolts, handbook", {2, handbook}, {}, bolts(4), bolts_list},
        {"2 -> 4 bolts, dissertation", {2, dissertation}, {}, bolts(4), bolts_list},
        {"4 -> 2 bolts, dissertation", {4, dissertation}, {}, bolts(2), bolts_list},
        {"2 -> 4 bolts, two rows, the inner one next to the flange", {2, dissertation, 1, 1, 2}, {}, bolts(4),
         bolts_list},
        {"handbook -> dissertation", {4, handbook}, {}, method(dissertation), method_list},
        {"report -> dissertation", {4, report}, {}, method(dissertation), method_list},
        {"dissertation -> handbook", {4, dissertation}, {}, method(handbook), method_list},
        // The row next to the beam flange is kept for the inner row and given back with it.
        {"outer -> inner row, 2 bolts", {2, handbook, 1, 1}, {inner(0)}, inner(1), inner_radio},
        {"outer -> inner row, 4 bolts", {4, dissertation, 1, 1}, {inner(0)}, inner(1), inner_radio},
        {"inner -> outer row, 4 bolts", {4, dissertation, 1, 1}, {}, inner(0), inner_radio},
        {"next to the beam flange, 4 bolts", {4, dissertation, 1, 0}, {}, next(1), next_box},
        // Four bolts per row kept while the column flange took two, and given back.
        {"column flange -> end plate, 4 bolts kept", {4, dissertation, 0, 0, 1, T_Stub_End_Plate},
         {place(T_Stub_Column_Flange)}, place(T_Stub_End_Plate), location_group},
    };
    for (const int n : {2, 4}) {
        const std::string b = ", " + std::to_string(n) + " bolts";
        toggles.push_back({"column flange -> end plate" + b, {n, dissertation, 0, 0, 1, T_Stub_Column_Flange}, {},
                           place(T_Stub_End_Plate), location_group});
        toggles.push_back({"end plate -> extension" + b, {n, dissertation, 0, 0, 1, T_Stub_End_Plate}, {},
                           place(T_Stub_Extension), location_group});
        toggles.push_back({"extension -> column flange" + b, {n, dissertation, 0, 0, 1, T_Stub_Extension}, {},
                           place(T_Stub_Column_Flange), location_group});
    }
    // An edit as the window makes it, the page then drawn again.
    const auto edit = [&](const Edit& change) {
        const Page_Record_State before = Capture_Page_Records(R);
        change();
        Apply_Choice_Memory(before, R);
        Apply_T_Stub_Tension_Choices(&T);
        Draw_Page();
    };

    struct Road {
        int location, lengths_given, verification, edition, uniform_steel, own_strengths;
    };
    std::vector<Road> roads;
    for (const int location : {T_Stub_Column_Flange, T_Stub_End_Plate, T_Stub_Extension})
        for (const int lengths_given : {0, 1})
            for (const int verification : {0, 1})
                for (const int edition : {0, 1})
                    // The uniform steel, the plates' own grades, the stiffener's own strengths.
                    for (const auto& [uniform, own] : {std::pair{1, 0}, {0, 0}, {0, 1}})
                        roads.push_back({location, lengths_given, verification, edition, uniform, own});

    std::map<std::string, int> made;   // the roads on which each choice was offered before and after
    for (const Road& r : roads)
        for (const Toggle& toggle : toggles) {
            std::ostringstream road;
            road << toggle.name << "; location " << r.location << ", lengths given " << r.lengths_given
                 << ", verification " << r.verification << ", edition " << r.edition << ", uniform steel "
                 << r.uniform_steel << ", own strengths " << r.own_strengths;
            SCOPED_TRACE(road.str());
            Forget_Choice_Memory();
            Default_T_Stub_Tension(&T, Current_Code_Edition);
            const Setup& s = toggle.setup;
            T.location = s.location >= 0 ? s.location : r.location;
            T.lengths_given = r.lengths_given;
            T.bolts_per_row = s.bolts;
            T.four_bolt_method = s.method;
            T.inner_row = s.inner;
            T.row_next_to_stiffener = s.next;
            T.row_count = s.rows;
            T.F_t_Ed[0] = T.F_t_Ed[1] = 80000.0;
            T.web.material.own_values = r.own_strengths;
            R.verification = r.verification;
            R.uniform_steel = r.uniform_steel;
            Current_Code_Edition = r.edition;
            Draw_Page();
            for (const Edit& e : toggle.first) edit(e);
            const std::map<std::string, int> before = Worked_Rows();
            const View_Area_Item* choice = toggle.anchor();
            const int choice_before = choice ? choice->y1 : INT_MAX;
            edit(toggle.choice);
            const std::map<std::string, int> after = Worked_Rows();
            choice = toggle.anchor();
            const int choice_after = choice ? choice->y1 : INT_MAX;
            // A choice the page does not offer on this road is not made here.
            if (choice_before == INT_MAX) continue;
            ASSERT_FALSE(before.empty());
            ASSERT_FALSE(after.empty());
            for (const auto& [key, y_before] : before) {
                const auto found = after.find(key);
                if (found == after.end() || y_before > choice_before) continue;
                EXPECT_EQ(found->second, y_before) << key;
            }
            if (choice_after != INT_MAX) {
                EXPECT_EQ(choice_after, choice_before) << "the choice itself";
                ++made[toggle.name];
            }
        }
    // Every choice of the table was made where the page offers it.
    for (const Toggle& toggle : toggles) EXPECT_GE(made[toggle.name], 8) << toggle.name;
}

}  // namespace

// Given lengths are shared by every row of the record, whose forces the check sums: the page shows
// the count and each row's force, and says that the rows alone are not verified; ticking the lengths
// after two rows' forces were typed showed one force while the report computed with both. The
// flange's heading names the location chosen, also where the given lengths compute another model
// (it said "(Stützenflansch)" at the end-plate extension).
TEST_F(TensionForm, GivenLengthsShowEveryRowsForceAndTheLocationChosen) {
    for (int location : {T_Stub_Column_Flange, T_Stub_End_Plate, T_Stub_Extension}) {
        SCOPED_TRACE(location);
        T.location = location;
        T.lengths_given = 1;
        T.sum_l_eff_1 = T.sum_l_eff_2 = 345.0;
        T.row_count = 2;
        T.F_t_Ed[0] = 40000.0;
        T.F_t_Ed[1] = 200000.0;
        Show_T_Stub_Tension_Choices(&T);
        Draw_Page();
        const View_Area_Item* count = Field_Of(&Page_Edit_Flags.row_count);
        ASSERT_NE(count, nullptr);
        EXPECT_TRUE(Active(count));
        EXPECT_NE(Find("> 1: Schraubengruppe"), nullptr);
        EXPECT_NE(Find("Reihen einzeln: nicht nachgewiesen"), nullptr);
        for (int row = 0; row < 2; ++row) {
            const View_Area_Item* F = Field_Of(&T.F_t_Ed[static_cast<std::size_t>(row)]);
            ASSERT_NE(F, nullptr) << row;
            EXPECT_TRUE(Active(F)) << row;
            EXPECT_NE(Find("in Reihe " + std::to_string(row + 1)), nullptr) << row;
        }
        EXPECT_EQ(Field_Of(&T.F_t_Ed[2]), nullptr);
        EXPECT_EQ(T.location, location) << "the record keeps the location chosen";
        EXPECT_NE(Find(location == T_Stub_Column_Flange ? "(Stützenflansch)"_cp : "(Stirnblech)"), nullptr);
        EXPECT_EQ(Find(location == T_Stub_Column_Flange ? "(Stirnblech)" : "(Stützenflansch)"_cp), nullptr);

        // One row: its force alone, no row numbers, no note.
        T.row_count = 1;
        Show_T_Stub_Tension_Choices(&T);
        Draw_Page();
        EXPECT_NE(Find("= 1: Schraubenreihe einzeln"), nullptr);
        EXPECT_EQ(Find("Reihen einzeln: nicht nachgewiesen"), nullptr);
        EXPECT_NE(Field_Of(&T.F_t_Ed[0]), nullptr);
        EXPECT_EQ(Field_Of(&T.F_t_Ed[1]), nullptr);
        EXPECT_EQ(Find("in Reihe 1"), nullptr);
    }
}
