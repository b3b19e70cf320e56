// The bolted connection form over the five fastener kinds: categories, the rows each kind offers,
// the switches the form sets, and what the tab page shows after the input check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/example_positions.h"
#include "app/report_driver.h"
#include "frame/code_edition.h"
#include "frame/safety_factors.h"
#include "gui/view_areas.h"
#include "pages/connection_forms.h"
#include "pages/form_fixture.h"
#include "pages/record_bytes.h"
#include "pages/tab_page_builder.h"
#include "text/cp437.h"

namespace {

class BoltedForm : public Form_Area {
  protected:
    Connection_Record R{};
    Bolt_Connection& B = R.bolted;
    int saved_edition = 0;
    const int x = 40;
    int y = 60;
    void SetUp() override {
        Form_Area::SetUp();
        saved_edition = Current_Code_Edition;
        Current_Code_Edition = 1;
        Default_Connection_Record(&R);
        Current_Code_Edition = 1;
        R.bolted_active = 1;
        R.verification = 1;
        B.context.verification = 1;
        Show_Bolt_Choices(&B);
    }
    void TearDown() override {
        Current_Code_Edition = saved_edition;
        Form_Area::TearDown();
    }
    void Draw(int editable = 1) {
        Clear_View_Area(area);
        Reset_Field_Activity_Pool();
        y = 60;
        const Record_Bytes kept(B);
        Draw_Bolt_Connection_Form(&B, area, x, &y, 22, 18, 960, editable);
        EXPECT_EQ(kept.Changed(), "") << "drawing wrote into the bolted connection";
    }
    // The tab as the main window builds it after a load or an edit: the records prepared (silent
    // check, coded fields shown), then the page, which only reads them.
    void Draw_Page() {
        Prepare_Page_Records(&R);
        Clear_View_Area(area);
        const Record_Bytes kept(R);
        Draw_Connection_Page(&R, Page_Bolted, area, 30, 40, 990);
        EXPECT_EQ(kept.Changed(), "") << "drawing wrote into the record";
    }
    const View_Area_Item* List_On(const int* value) { return Bound_To(value, View_Item_Kind::Choice_List); }
    // A widget kept in its place, greyed, that keeps its keyboard stop.
    static bool Held(const View_Area_Item* it) { return it && View_Item_Held_In_Place(*it); }
    static bool Enabled(const View_Area_Item* it) { return it && it->enabled && *it->enabled != 0; }
};

TEST_F(BoltedForm, TensionCategoryListShowsTheEditingRow) {
    const struct {
        int kind, stored, row;
    } cases[] = {
        {Fastener_Bolt, Tension_Category_D, 1},
        {Fastener_Bolt, Tension_Category_E, 2},
        {Fastener_Bolt, Tension_Category_None, 0},
        {Fastener_Rivet, Tension_Category_E, 1},   // a rivet is never preloaded: E shows as D
    };
    for (const auto& c : cases) {
        Apply_Bolt_Choices(&B);
        B.fastener.type = c.kind;
        B.Tension_Category = c.stored;
        Show_Bolt_Choices(&B);
        Draw_Page();
        const View_Area_Item* list = List_On(&Page_Edit_Flags.tension_category_row);
        ASSERT_NE(list, nullptr) << c.kind;
        EXPECT_EQ(*list->value, c.row) << c.kind << " " << c.stored;
        EXPECT_EQ(list->aux, 3);
        EXPECT_EQ(list->x1, 40 + 802);
    }
    const View_Area_Item* list = List_On(&Page_Edit_Flags.tension_category_row);
    EXPECT_STREQ(list->entries[0].text, "--");
    EXPECT_EQ(list->entries[0].colour, Screen_Palette.Red);
    EXPECT_STREQ(list->entries[1].text, " D");
    EXPECT_STREQ(list->entries[2].text, " E");
    EXPECT_EQ(list->entries[2].colour, Screen_Palette.Black);
    // " E" chosen for a bolt is stored as category E.
    B.fastener.type = Fastener_Bolt;
    Page_Edit_Flags.tension_category_row = 2;
    Apply_Bolt_Choices(&B);
    EXPECT_EQ(B.Tension_Category, Tension_Category_E);
    Show_Bolt_Choices(&B);
}

// The verifications a kind takes are the record's: the form draws the rows of the kind and leaves
// the switches as stored (block tearing and the one-leg angle of a bolt included).
TEST_F(BoltedForm, RowsOfferedByKind) {
    // An injection bolt is not verified for tension: its tension category and loads stand greyed in
    // their place with the reason, and so do the thread's radios; its shear stays editable.
    B.fastener.type = Fastener_Injection_Bolt;
    B.net_section_check = 0;
    Draw();
    EXPECT_TRUE(Held(List_On(&Page_Edit_Flags.tension_category_row)));
    EXPECT_TRUE(Held(Field_Of(&B.F_t_Ed)));
    EXPECT_NE(Find("Injektionsschraube: kein Nachweis auf Zug"), nullptr);
    EXPECT_TRUE(Held(Find("Schaft liegt in der Scherfuge", View_Item_Kind::Radio_Button)));
    EXPECT_TRUE(Enabled(Field_Of(&B.F_v_Ed)));
    EXPECT_EQ(B.net_section_check, 0);

    // A bolt in a tapped hole is a single-lap joint: the radio buttons stand greyed, the reason beside them.
    B.fastener.type = Fastener_Bolt;
    B.fastener.tapped_hole = 1;
    B.block_tearing_check = 1;
    B.angle_check = 1;
    Draw();
    const View_Area_Item* reason = Find("Schraube im Bohrloch mit Gewinde: einschnittiger Anschluss");
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(Held(Find("zweischnittiger Anschluss", View_Item_Kind::Radio_Button)));
    EXPECT_LT(reason->y1, Find("zweischnittiger Anschluss", View_Item_Kind::Radio_Button)->y1) << "above the radios";
    EXPECT_TRUE(Enabled(List_On(&Page_Edit_Flags.tension_category_row)));
    EXPECT_EQ(B.block_tearing_check, 1);
    EXPECT_EQ(B.angle_check, 1);
    B.fastener.tapped_hole = 0;
    Draw();
    const View_Area_Item* two = Find("zweischnittiger Anschluss", View_Item_Kind::Radio_Button);
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(Enabled(two));
    EXPECT_EQ(Find("Schraube im Bohrloch mit Gewinde: einschnittiger Anschluss"), nullptr);
    EXPECT_EQ(two->state, 2);
    EXPECT_EQ(two->value, &B.shear_planes);

    // A rivet: loads per rivet, no net section check.
    B.fastener.type = Fastener_Rivet;
    Draw();
    EXPECT_NE(Find("Belastung je Niet"), nullptr);
    EXPECT_EQ(B.net_section_check, 0);
    EXPECT_EQ(B.block_tearing_check, 1);
}

// Each load row says what its value is: the shear forces per fastener ("je Schraube", "je Niet"),
// the sum of the shear forces through the critical section that the net section takes, and the
// tension forces per fastener under their heading. No heading "je Schraube" stands over the sum.
TEST_F(BoltedForm, LoadRowsNameWhatEachForceIs) {
    struct Row {
        const double* value;
        std::string label;
    };
    struct Case {
        int kind;
        std::vector<Row> rows;      // the label left of each field, on its row
        std::string tension;        // the tension column's heading; empty: none
    };
    const Case cases[] = {
        {Fastener_Bolt,
         {{&B.F_v_Ed, "Abscherkraft je Schraube im GZT"},
          {&B.F_v_Ed_ser, "Abscherkraft je Schraube im GZG"},
          {&B.Sum_F_v_Ed, "Summe im maßgebenden Querschnitt"_cp},
          {&B.F_t_Ed, "Zugkraft"}},
         "Belastung je Schraube"},
        {Fastener_Rivet,
         {{&B.F_v_Ed, "Abscherkraft je Niet im GZT"},
          {&B.F_v_Ed_ser, "Abscherkraft je Niet im GZG"},
          {&B.Sum_F_v_Ed, "Summe im maßgebenden Querschnitt"_cp},
          {&B.F_t_Ed, "Zugkraft"}},
         "Belastung je Niet"},
        {Fastener_Injection_Bolt,
         {{&B.F_v_Ed, "Abscherkraft je Schraube im GZT"},
          {&B.Sum_F_v_Ed, "Summe im maßgebenden Querschnitt"_cp},
          {&B.F_t_Ed, "Zugkraft"}},
         "Belastung je Schraube"},
        {Fastener_Anchor_Bolt, {{&B.F_v_Ed, "Abscherkraft je Schraube im GZT"}, {&B.F_t_Ed, "Zugkraft"}},
         "Belastung je Schraube"},
    };
    for (const Case& c : cases) {
        Apply_Bolt_Choices(&B);
        B.fastener.type = c.kind;
        Show_Bolt_Choices(&B);
        Draw();
        const View_Area_Item* shear = Find("Belastung");
        ASSERT_NE(shear, nullptr) << c.kind;
        for (const Row& row : c.rows) {
            const View_Area_Item* field = Field_Of(row.value);
            const View_Area_Item* label = Find(row.label);
            ASSERT_NE(field, nullptr) << c.kind << " " << row.label;
            ASSERT_NE(label, nullptr) << c.kind << " " << row.label;
            EXPECT_LT(std::abs(label->y1 - field->y1), 8) << c.kind << " " << row.label;   // on the field's row
        }
        // The shear heading stands over the shear rows, the per-fastener heading over the tension
        // column only.
        EXPECT_LT(shear->y1, Field_Of(&B.F_v_Ed)->y1) << c.kind;
        EXPECT_EQ(Count("Belastung je Schraube") + Count("Belastung je Niet"), c.tension.empty() ? 0 : 1) << c.kind;
        if (!c.tension.empty()) {
            const View_Area_Item* tension = Find(c.tension);
            ASSERT_NE(tension, nullptr) << c.kind;
            EXPECT_GT(tension->x1, Field_Of(&B.F_v_Ed)->x1) << c.kind;   // in the right column
        }
        EXPECT_EQ(Find("Summe aller Abscherkräfte"_cp), nullptr);
    }
}

// L_j beside its box, editable while the box is ticked; cleared, the field stays greyed in its place.
TEST_F(BoltedForm, LongJointFieldWhileTicked) {
    B.Shear_Category = Shear_Category_A;
    B.p_1 = 70.0;
    B.L_j = 0.0;
    Page_Edit_Flags.long_joint_ticked = 1;
    Draw();
    const View_Area_Item* box = Find("langer Anschluss", View_Item_Kind::Check_Box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(*box->enabled, 1);
    const View_Area_Item* L = Field_Of(&B.L_j);
    ASSERT_NE(L, nullptr);
    EXPECT_EQ(L->y1, box->y1);
    EXPECT_EQ(*L->number, 0.0);
    EXPECT_EQ(*L->enabled, 1);
    const int x_ticked = L->x1;
    Page_Edit_Flags.long_joint_ticked = 0;
    Draw();
    L = Field_Of(&B.L_j);
    ASSERT_NE(L, nullptr);
    EXPECT_EQ(*L->enabled, 0);
    EXPECT_EQ(L->x1, x_ticked);
    EXPECT_EQ(L->y1, Find("langer Anschluss", View_Item_Kind::Check_Box)->y1);
    // Without a spacing in the force direction the box is read-only.
    B.p_1 = 0.0;
    Draw();
    EXPECT_EQ(*Find("langer Anschluss", View_Item_Kind::Check_Box)->enabled, 0);
}

// The rows of eye bar 1; eye bar 2 follows them when the user edits them (pages/choice_memory.h),
// not when the form is drawn.
TEST_F(BoltedForm, PinGeometryRowsShowTheDistancesOfEyeBarOne) {
    B.fastener.type = Fastener_Pin;
    B.pin_geometry = 2;
    B.e_11 = 45.0;
    B.e_12 = 10.0;
    B.e_21 = 35.0;
    B.e_22 = 12.0;
    Show_Bolt_Choices(&B);
    Draw();
    EXPECT_NE(Field_Of(&B.e_11), nullptr);
    EXPECT_NE(Field_Of(&B.e_21), nullptr);
    EXPECT_EQ(B.e_12, 10.0);
    EXPECT_EQ(B.e_22, 12.0);
    const View_Area_Item* b = Find("Möglichkeit B: Geometrie ist vorgegeben"_cp, View_Item_Kind::Radio_Button);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(*b->value, 2);
    EXPECT_NE(Find("Belastung je Bolzen"), nullptr);
    EXPECT_EQ(Find("Kategorie der Scherverbindungen"), nullptr);
}

TEST_F(BoltedForm, AnchorFixityIsClampedAndNamed) {
    const struct {
        double alpha, kept;
        const char* text;
    } cases[] = {{0.5, 1.0, "keine Einspannung"}, {1.5, 1.5, "Teileinspannung"}, {2.5, 2.0, "Volleinspannung"}};
    for (const auto& c : cases) {
        Apply_Bolt_Choices(&B);
        B.fastener.type = Fastener_Anchor_Bolt;
        B.fastener.anchorage = Anchorage_Anchor_Plate;
        B.packing = 1;
        B.alpha_M = c.alpha;
        Show_Bolt_Choices(&B);
        Draw_Page();
        EXPECT_EQ(B.alpha_M, c.kept) << c.alpha;
        const View_Area_Item* note = Find(c.text);
        ASSERT_NE(note, nullptr) << c.alpha;
        EXPECT_EQ(note->colour, Screen_Palette.Brown);
        const View_Area_Item* field = Field_Of(&B.alpha_M);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->on_change, &Clamp_Bolt_Fixity);
        // The field refuses what the clamp would correct: a value typed outside 1 to 2.
        EXPECT_EQ(field->limit->quantity.lower, 1.0);
        EXPECT_EQ(field->limit->quantity.upper, 2.0);
        EXPECT_EQ(field->text, "%6.2f");
    }
    EXPECT_NE(Find("Mörtelschicht"_cp, View_Item_Kind::Check_Box), nullptr);
    EXPECT_EQ(B.punching_check, 0);
    EXPECT_EQ(B.slip_check, 0);
}

TEST_F(BoltedForm, EditionDecidesSlipListFrictionAndBearingDeformation) {
    B.fastener.type = Fastener_Bolt;
    B.Shear_Category = Shear_Category_B;
    B.bearing_deformation = 1;
    Page_Edit_Flags.slip_friction_shown = 0.4;
    Draw();
    const View_Area_Item* slip = List_On(&B.slip_class);
    ASSERT_NE(slip, nullptr);
    EXPECT_EQ(slip->aux, 5);
    EXPECT_STREQ(slip->entries[4].text, "C");
    const View_Area_Item* mu = Field_Of(&Page_Edit_Flags.slip_friction_shown);
    ASSERT_NE(mu, nullptr);
    EXPECT_EQ(mu->enabled, &Screen_Palette.Inactive);
    EXPECT_EQ(mu->text, "%4.2f");
    EXPECT_NE(Find("Lochleibungsverformung begrenzen", View_Item_Kind::Check_Box), nullptr);
    EXPECT_EQ(B.bearing_deformation, 1);

    Current_Code_Edition = 0;
    Draw();
    EXPECT_EQ(List_On(&B.slip_class)->aux, 4);
    EXPECT_EQ(Field_Of(&Page_Edit_Flags.slip_friction_shown), nullptr);
    // The box keeps its place, greyed, with the edition that has it.
    EXPECT_TRUE(Held(Find("Lochleibungsverformung begrenzen", View_Item_Kind::Check_Box)));
    EXPECT_NE(Find("nur EC 3 - Ausgabe 2025"), nullptr);
    EXPECT_EQ(B.bearing_deformation, 1) << "the edition's switch clears it (pages/choice_memory.h), not the drawing";
}

TEST_F(BoltedForm, UtilisationAndErrorMarks) {
    B.U_max = 1.0;
    B.Check_Error_Flags = 0x200 | 0x20000;
    Draw();
    EXPECT_NE(Find("1.000  ≤ 1  ok"_cp), nullptr);
    const View_Area_Item* geometry = Find("Geometrie !!");
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->colour, Screen_Palette.Red);
    EXPECT_EQ(geometry->x1, x + 742);
    EXPECT_NE(Find("Einschraubtiefe !!"), nullptr);
    Draw(0);
    EXPECT_EQ(Find("Geometrie !!"), nullptr);
    EXPECT_EQ(Find("maximale Ausnutzung"), nullptr);
    for (const View_Area_Item& item : Items()) {
        if (item.kind == View_Item_Kind::Float_Field && item.enabled != &Screen_Palette.Inactive) {
            EXPECT_EQ(*item.enabled, 0);
        }
    }
}

// Block tearing and the angle connected by one leg, switched on in the file, run for bolts and
// anchor bolts (rivets and injection bolts end their verification before them, a pin has its own):
// there the tab shows their stored values read only and, once computed, resistance and utilisation;
// for the other kinds a force given for them, which stands open.
TEST_F(BoltedForm, GroupChecksOfTheFileShowReadOnlyWhereTheyRun) {
    B.block_tearing_check = 1;
    B.angle_check = 1;
    const struct {
        int kind;
        bool shown;
    } kinds[] = {{Fastener_Bolt, true},          {Fastener_Anchor_Bolt, true}, {Fastener_Rivet, false},
                 {Fastener_Injection_Bolt, false}, {Fastener_Pin, false}};
    for (const auto& k : kinds) {
        B.fastener.type = k.kind;
        Draw();
        SCOPED_TRACE(k.kind);
        EXPECT_EQ(Find("Blockversagen von Schraubengruppen") != nullptr, k.shown);
        EXPECT_EQ(Find("Einseitig angeschlossene Winkel unter Zugbelastung") != nullptr, k.shown);
        for (double* value : {&B.A_nt, &B.A_nv, &B.A_gv, &B.V_eff_Ed, &B.A_net_L, &B.N_Ed,
                              &Page_Edit_Flags.angle_bolts_per_row}) {
            const View_Area_Item* field = Field_Of(value);
            ASSERT_EQ(field != nullptr, k.shown);
            if (field) {
                EXPECT_EQ(field->enabled, &Screen_Palette.Inactive) << "no edit of a value the form has no field for";
            }
        }
    }
    // Given a force of either check, a kind that has neither shows it read only under its heading and
    // why it is not verified, as the report does; its areas and no result.
    B.V_eff_Ed = 400000.0;
    B.N_Ed = 300000.0;
    for (const auto& [kind, why] : {std::pair{Fastener_Rivet, "kein Nachweis für Niete"_cp},
                                    std::pair{Fastener_Injection_Bolt, "kein Nachweis für Injektionsschrauben"_cp},
                                    std::pair{Fastener_Pin, "kein Nachweis für Bolzen"_cp}}) {
        B.fastener.type = kind;
        Draw();
        SCOPED_TRACE(kind);
        EXPECT_NE(Find("Blockversagen von Schraubengruppen"), nullptr);
        EXPECT_NE(Find("Einseitig angeschlossene Winkel unter Zugbelastung"), nullptr);
        EXPECT_EQ(Count(why), 2);
        for (double* value : {&B.V_eff_Ed, &B.N_Ed}) {
            const View_Area_Item* field = Field_Of(value);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->enabled, &Screen_Palette.Inactive);
        }
        EXPECT_EQ(Field_Of(&B.A_nt), nullptr);
        EXPECT_EQ(Find("eff,Rd"), nullptr);
    }
    B.V_eff_Ed = B.N_Ed = 0.0;
    // Without loads nothing is computed: the stored areas alone, no force and no result.
    B.fastener.type = Fastener_Bolt;
    B.context.verification = 0;
    Draw();
    EXPECT_NE(Field_Of(&B.A_nt), nullptr);
    EXPECT_EQ(Field_Of(&B.V_eff_Ed), nullptr);
    EXPECT_EQ(Find("U ="), nullptr);
    // A_gv enters the rule of Code_Edition 1 only.
    Current_Code_Edition = 0;
    Draw();
    EXPECT_EQ(Field_Of(&B.A_gv), nullptr);
}

// The result line of a check shown read only: the resistance, the utilisation in the verdict's
// colour and whether it governs U_max; a resistance of 0 or one not determinable in words.
TEST_F(BoltedForm, GroupCheckResultsSayResistanceUtilisationAndWhatGoverns) {
    B.block_tearing_check = 1;
    const struct {
        double V_eff_Rd, U, U_max;
        std::vector<std::string> texts;   // after "V", "eff,Rd"
        int colour;                       // of the line's last text
    } cases[] = {
        {223958.5, 1.78604, 1.78604, {" = 223.96 kN", "U =", "1.786  > 1  nicht ok !!", "maßgebend für U"_cp, "max"},
         Screen_Palette.Red},
        {223958.5, 0.446, 0.9, {" = 223.96 kN", "U =", "0.446  ≤ 1  ok"_cp}, Screen_Palette.Green},
        {223958.5, 0.0, 0.0, {" = 223.96 kN"}, Screen_Palette.Black},   // no load: no utilisation
        {0.0, 0.0, 0.0, {" = 0: Nachweis wird nicht geführt"_cp}, Screen_Palette.Brown},
        {-1.0, -1.0, -1.0, {" nicht ermittelbar"}, Screen_Palette.Red},
    };
    for (const auto& c : cases) {
        B.results.V_eff_Rd = c.V_eff_Rd;
        B.results.U_block_tearing = c.U;
        B.U_max = c.U_max;
        Draw();
        SCOPED_TRACE(c.texts.front());
        const View_Area_Item* index = Find("eff,Rd");
        ASSERT_NE(index, nullptr);
        std::vector<std::string> after;
        int colour = -1;
        for (const View_Area_Item* it = index + 1; it < Items().data() + Items().size(); ++it) {
            if (it->kind != View_Item_Kind::Text || it->y1 > index->y1 + 14) break;
            after.push_back(it->text);
            colour = it->colour;
        }
        EXPECT_EQ(after, c.texts);
        EXPECT_EQ(colour, c.colour);
    }
}

// A pin's options that only its file sets (checks left out, the bolt rules) show read only on its
// tab, in brown under the geometry requirements; none shows without them.
TEST_F(BoltedForm, APinsFileOptionsShowReadOnly) {
    B.fastener.type = Fastener_Pin;
    const struct {
        int bit;
        const char* text;
    } cases[] = {
        {Bolt_Option_No_Pin_Shear, "Abscheren des Bolzens: ohne Nachweis"},
        {Bolt_Option_No_Pin_Bearing, "Lochleibung der Augenstäbe: ohne Nachweis"_cp},
        {Bolt_Option_No_Pin_Bending, "Biegung des Bolzens: ohne Nachweis"},
        {Bolt_Option_Pin_As_Bolt, "Bolzen nach den Regeln für Schrauben"_cp},
    };
    for (const auto& c : cases) {
        B.options = c.bit;
        Draw();
        const View_Area_Item* note = Find(c.text);
        ASSERT_NE(note, nullptr) << c.text;
        EXPECT_EQ(note->colour, Screen_Palette.Brown);
        EXPECT_EQ(note->x1, 40 + 512);
        for (const auto& other : cases)
            if (other.bit != c.bit) {
                EXPECT_EQ(Find(other.text), nullptr) << other.text;
            }
    }
    B.options = 0;
    Draw();
    for (const auto& c : cases) EXPECT_EQ(Find(c.text), nullptr) << c.text;
}

// Block tearing of two plates of other thickness: the tab names each plate with the resistance and
// utilisation the report gives it and the areas it took, so that a checker can recompute each from
// what is shown. By hand (Code_Edition 1, S235: f_y 235, f_u 360 N/mm², γM2 = 1.25, an eccentric
// group, A_nt 500, A_nv 1200, A_gv 1400 mm², V_eff,Ed 400 kN): plate 1 (t_1 = 12 mm, areas as entered)
// V_eff,Rd = (0.5·360·500 + min(235·1400, 360·1200)/√3)/1.25 = 223.96 kN, U = 400/223.96 = 1.786;
// plate 2 (t_2 = 8 mm) the areas × 8/12, V_eff,Rd = 223.96·2/3 = 149.31 kN, U = 400/149.31 = 2.679,
// which governs; in double shear plate 2 takes 400/2 on each side, U = 1.340, and plate 1 governs.
TEST_F(BoltedForm, BlockTearingOfPlatesOfOtherThicknessNamesEachPlateWithItsAreas) {
    const auto Last = [&](const std::string& text) -> const View_Area_Item* {
        const View_Area_Item* last = nullptr;
        for (const View_Area_Item& it : Items())
            if (it.kind == View_Item_Kind::Text && it.text == text) last = &it;
        return last;
    };
    const auto row = [&](int y) {   // the texts on a baseline and its indices, left to right
        std::vector<const View_Area_Item*> on;
        for (const View_Area_Item& it : Items())
            if (it.kind == View_Item_Kind::Text && it.y1 >= y && it.y1 <= y + 2) on.push_back(&it);
        std::stable_sort(on.begin(), on.end(), [](auto* a, auto* b) { return a->x1 < b->x1; });
        std::string text;
        for (const View_Area_Item* it : on) text += (text.empty() ? "" : "|") + From_Cp437(it->text);
        return text;
    };
    const struct {
        int shear_planes;
        std::string plate_1, note_1, plate_2, note_2, note_2b;
    } cases[] = {
        {1, "Blech 1:|V|eff,Rd| = 223.96 kN|U =|1.786  > 1  nicht ok !!", "t|1| = 12.0 mm, Flächen wie eingegeben",
         "Blech 2:|V|eff,Rd| = 149.31 kN|U =|2.679  > 1  nicht ok !!",
         "t|2| = 8.0 mm, Flächen mal t|2|/t|1| = 0.667|maßgebend für U|max", ""},
        {2, "Blech 1:|V|eff,Rd| = 223.96 kN|U =|1.786  > 1  nicht ok !!",
         "t|1| = 12.0 mm, Flächen wie eingegeben|maßgebend für U|max",
         "Blech 2:|V|eff,Rd| = 149.31 kN|U =|1.340  > 1  nicht ok !!",
         "t|2| = 8.0 mm, Flächen mal t|2|/t|1| = 0.667", "je Seite V|eff,Ed|/2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shear_planes);
        Failing_Block_Tearing(R);
        B.plate_1.t = 12;
        B.plate_2.t = 8;
        B.shear_planes = c.shear_planes;
        Refresh_Safety_Factors(&R.factors);
        Run_Connection_Checks(&R, nullptr);
        ASSERT_EQ(B.results.block_tearing_per_plate, 1);
        Show_Bolt_Choices(&B);
        Draw();
        // The plates' own parts are headed "Blech 1:" and "Blech 2:" as well: the check's names stand last.
        const View_Area_Item* plate_1 = Last("Blech 1:");
        const View_Area_Item* plate_2 = Last("Blech 2:");
        ASSERT_NE(plate_1, nullptr);
        ASSERT_NE(plate_2, nullptr);
        EXPECT_EQ(row(plate_1->y1), c.plate_1);
        EXPECT_EQ(row(plate_1->y1 + 12), c.note_1);
        EXPECT_EQ(row(plate_2->y1), c.plate_2);
        EXPECT_EQ(row(plate_2->y1 + 12), c.note_2);
        if (!c.note_2b.empty()) {
            EXPECT_EQ(row(plate_2->y1 + 24), c.note_2b);
        }
    }
    // Plates of equal thickness and strengths in single shear are one verification, one line.
    Failing_Block_Tearing(R);
    B.plate_1.t = B.plate_2.t = 10;
    Refresh_Safety_Factors(&R.factors);
    Run_Connection_Checks(&R, nullptr);
    EXPECT_EQ(B.results.block_tearing_per_plate, 0);
    Show_Bolt_Choices(&B);
    Draw();
    EXPECT_LT(Last("Blech 1:")->y1, Find("Blockversagen von Schraubengruppen")->y1);
    EXPECT_NE(Find(" = 223.96 kN"), nullptr);
}

}  // namespace
