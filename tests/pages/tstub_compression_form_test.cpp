// The T-stub in compression form: base plate or flange, the parameter rows, the load with the
// utilisation and the notes, the sketch at the top of the left column.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "checks/load_table.h"
#include "pages/connection_forms.h"
#include "pages/form_fixture.h"
#include "pages/record_bytes.h"
#include "pages/screen_sketches.h"
#include "pages/tab_page_builder.h"
#include "sketches/screen_sketch_frame.h"
#include "text/cp437.h"

namespace {

class CompressionForm : public Form_Area {
  protected:
    T_Stub_Compression C{};
    const int x = 40;
    const int row_pitch = 22;
    int y = 60;
    void SetUp() override {
        Form_Area::SetUp();
        Init_T_Stub_Compression(&C);
        C.context.verification = 1;
    }
    void Draw(int editable = 1) {
        const Record_Bytes kept(C);
        Draw_T_Stub_Compression_Form(&C, area, x, &y, row_pitch, 18, 960, editable);
        EXPECT_EQ(kept.Changed(), "") << "drawing wrote into the T-stub";
    }
};

// c2 makes the base plate a T-stub flange. Its check takes c2 in place of the plate's length, and b_s
// for l_eff = b_s + 2c3 as the base plate does: the length keeps its row greyed, with its reason
// beside it, and b_s stays editable; every field stands where it stood.
TEST_F(CompressionForm, BasePlateOrFlangeByTheSecondSpreadWidth) {
    const struct {
        double c2;
        const char* heading;
        bool length_given;
    } cases[] = {{0.0, "Fußplatte"_cp, true}, {0.05, "Fußplatte"_cp, true}, {50.0, "T-Stummelflansch", false}};
    int length_y = 0, b_s_y = 0;
    for (const auto& c : cases) {
        Clear_View_Area(area);
        Reset_Field_Activity_Pool();
        C.c2 = c.c2;
        y = 60;
        Draw();
        const View_Area_Item* heading = Find(c.heading);
        ASSERT_NE(heading, nullptr) << c.c2;
        EXPECT_EQ(heading->x1, x + 492);
        EXPECT_EQ(heading->y1, 60);
        const View_Area_Item* length = Field_Of(&C.plate.l);
        const View_Area_Item* b_s = Field_Of(&C.b_s);
        ASSERT_NE(length, nullptr) << c.c2;
        ASSERT_NE(b_s, nullptr) << c.c2;
        EXPECT_EQ(*length->enabled != 0, c.length_given) << c.c2;
        EXPECT_EQ(*b_s->enabled, 1) << c.c2;
        EXPECT_NE(Find("Breite des Stützenblechs"_cp), nullptr);
        EXPECT_EQ(Find("nur für Fußplatte (c"_cp) != nullptr, !c.length_given) << c.c2;
        if (length_y == 0) length_y = length->y1, b_s_y = b_s->y1;
        EXPECT_EQ(length->y1, length_y) << c.c2;
        EXPECT_EQ(b_s->y1, b_s_y) << c.c2;
    }
}

TEST_F(CompressionForm, ParameterRowsAndTheLoadWithItsUtilisation) {
    C.F_c_Ed = 250000.0;   // N; the field shows 250 kN
    C.U_max = 0.5;
    // The parameters start below the sketch's whole box of 160 px, whatever height the drawing takes
    // in it, and below the plate part; the height another page's sketch left behind plays no part.
    int first_y = 0;
    for (const int stale : {0, 500}) {
        Clear_View_Area(area);
        Sketch_Height = stale;
        y = 60;
        Draw();
        const View_Area_Item* parameters = Find("Nachweisparameter");
        ASSERT_NE(parameters, nullptr);
        EXPECT_GE(parameters->y1, 60 + 160 + 2 * row_pitch);
        if (stale == 0) first_y = parameters->y1;
        EXPECT_EQ(parameters->y1, first_y) << stale;
    }
    const View_Area_Item* parameters = Find("Nachweisparameter");
    EXPECT_EQ(parameters->x1, x);

    const View_Area_Item* beta = Field_Of(&C.beta_j);
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(beta->text, "%6.4f");
    EXPECT_EQ(beta->x1, x + 240);
    EXPECT_EQ(beta->y1, parameters->y1 + row_pitch);
    EXPECT_EQ(beta->on_change, &Clamp_Joint_Coefficient);
    EXPECT_EQ(beta->limit->quantity.range, "unter 0.01: 2/3");   // said with the clamp's correction
    EXPECT_EQ(Field_Of(&C.spread_ratio)->text, "%6.3f");
    EXPECT_EQ(Count("= 0: wird berechnet"), 2);
    EXPECT_EQ(Find("= 0: wird berechnet")->colour, Screen_Palette.Brown);

    const View_Area_Item* belastung = Find("Belastung");
    ASSERT_NE(belastung, nullptr);
    EXPECT_EQ(belastung->x1, x + 492);
    EXPECT_EQ(belastung->y1, parameters->y1);
    const View_Area_Item* force = Field_Of(&C.F_c_Ed);
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->x1, x + 742);
    EXPECT_EQ(force->text, "%6.1f");
    EXPECT_EQ(Float_Field_Text(*force), " 250.0");   // kN
    EXPECT_EQ(*force->enabled, 1);
    // Each load of the table of loads has its field in the column of F_c,Ed, a row apart from the
    // heading on; the utilisation stands a row and 12 px below the last of them.
    std::vector<int> load_rows;
    for (const Load_Entry<T_Stub_Compression>& load : Load_Table_Of(C)) {
        ASSERT_NE(load.field, nullptr);
        const View_Area_Item* field = Field_Of(&(C.*load.field));
        ASSERT_NE(field, nullptr) << From_Cp437(load.symbol);
        EXPECT_EQ(field->x1, force->x1) << From_Cp437(load.symbol);
        load_rows.push_back(field->y1);
    }
    std::sort(load_rows.begin(), load_rows.end());
    for (std::size_t k = 0; k < load_rows.size(); ++k)
        EXPECT_EQ(load_rows[k], belastung->y1 + static_cast<int>(k + 1) * row_pitch) << k;
    const View_Area_Item* verdict = Find("0.500  ≤ 1  ok"_cp);
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->x1, x + 742);
    EXPECT_EQ(verdict->y1, load_rows.back() + row_pitch + 12);
    EXPECT_EQ(verdict->colour, Screen_Palette.Green);
    const View_Area_Item* note = Find("- einer Fußplatte mit Biegung aufgrund der Lagerpressung"_cp);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->colour, Screen_Palette.Blue);

    // The sketch box at the top of the left column, 452 × 160.
    const View_Area_Item* sketch = nullptr;
    for (const View_Area_Item& item : Items())
        if (item.kind == View_Item_Kind::Painter_Box) sketch = &item;
    ASSERT_NE(sketch, nullptr);
    EXPECT_EQ(sketch->x1, x + 10);
    EXPECT_EQ(sketch->y1, 60);
    EXPECT_EQ(sketch->x2 - sketch->x1, 452);
    EXPECT_EQ(sketch->y2 - sketch->y1, 160);
    EXPECT_EQ(sketch->data, &C);
}

// Without a verification the load keeps its row, greyed with the reason, and no utilisation shows.
TEST_F(CompressionForm, WithoutVerificationTheLoadStandsGreyedAndNoUtilisationShows) {
    C.context.verification = 0;
    C.U_max = 0.7;   // left from an earlier computation
    Draw();
    EXPECT_NE(Find("Belastung"), nullptr);
    EXPECT_NE(Find("nur mit Nachweis (erstes Registerblatt)"), nullptr);
    EXPECT_TRUE(Greyed(Field_Of(&C.F_c_Ed)));
    EXPECT_EQ(Find("maximale Ausnutzung"), nullptr);
    EXPECT_EQ(Find("- einer Fußplatte mit Biegung aufgrund der Lagerpressung"_cp), nullptr);
}

TEST_F(CompressionForm, ReadOnlyFormGreysEveryGroupAndHasNoUtilisation) {
    C.U_max = 0.5;
    Draw(0);
    EXPECT_EQ(Find("maximale Ausnutzung"), nullptr);
    for (const View_Area_Item& item : Items()) {
        if (item.kind == View_Item_Kind::Float_Field) {
            EXPECT_EQ(*item.enabled, 0);
        }
    }
    EXPECT_EQ(Find("Anschlussbeiwert")->colour, Screen_Palette.Grey_130);
    EXPECT_EQ(Find("Bemessungswert der Druckkraft")->colour, Screen_Palette.Grey_130);
    EXPECT_EQ(Field_Activity_Pool.slots[static_cast<std::size_t>(Field_Activity_Pool.position)], 0);
}

}  // namespace
