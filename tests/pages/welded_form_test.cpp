// The welded connection form: the loads in their three forms with the units of the length rule, the
// corrections the form makes while drawing, and its error lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/field_clamps.h"
#include "pages/connection_forms.h"
#include "pages/form_fixture.h"
#include "pages/record_bytes.h"
#include "pages/tab_page_builder.h"
#include "text/cp437.h"

namespace {

class WeldedForm : public Form_Area {
  protected:
    Weld_Connection W{};
    const int x = 40;
    int y = 60;
    void SetUp() override {
        Form_Area::SetUp();
        Init_Weld_Connection(&W);
        W.weld.type = Weld_Fillet;
        W.weld.a = 10.0;
        W.weld.l_w = 200.0;
        W.context.verification = 1;
    }
    void Draw(int editable = 1) {
        Clear_View_Area(area);
        Reset_Field_Activity_Pool();
        y = 60;
        const Record_Bytes kept(W);
        Draw_Weld_Connection_Form(&W, area, x, &y, 22, 18, 960, editable);
        EXPECT_EQ(kept.Changed(), "") << "drawing wrote into the welded connection";
    }
    static bool Editable(const View_Area_Item* it) { return it && it->enabled && *it->enabled != 0; }
    // The unit text right of a field: the text item at the unit column on the field's row.
    std::string Unit_Of(const double* value) {
        const View_Area_Item* f = Field_Of(value);
        if (!f) return "?";
        for (const View_Area_Item& item : Items())
            if (item.kind == View_Item_Kind::Text && item.x1 == x + 401 && item.y1 == f->y1) return item.text;
        return "";
    }
};

TEST_F(WeldedForm, ForcesOnTheWeldReadAsTotalsOrPerMetre) {
    W.force_mode = Weld_Line_Forces;
    W.F_w_Ed = 100000.0;
    Page_Edit_Flags.weld_directional_method = 0;
    Show_Weld_Choices(&W);   // l_eff 180 mm
    Draw();
    const View_Area_Item* F = Field_Of(&W.F_w_Ed);
    ASSERT_NE(F, nullptr);
    EXPECT_EQ(F->text, "%8.2f");
    EXPECT_EQ(F->x1, x + 320);
    EXPECT_EQ(F->on_change, &Clamp_To_Absolute);
    EXPECT_EQ(*F->number, 100000.0);   // N/m in the record
    EXPECT_NEAR(F->scale, 180e-6, 1e-18);
    EXPECT_EQ(Float_Field_Text(*F), "   18.00");   // kN over the 180 mm
    EXPECT_EQ(Unit_Of(&W.F_w_Ed), "kN");
    EXPECT_EQ(Find("bezogen auf die gesamte wirksame Nahtlänge"_cp), nullptr);

    // A weld without length: per metre, with the note of the reference length.
    const struct {
        int side;
        const char* note;
    } cases[] = {{Weld_Two_Sided, "bezogen auf die gesamte wirksame Nahtlänge"_cp},
                 {Weld_One_Sided_Left, "bezogen auf die wirksame Nahtlänge"_cp}};
    for (const auto& c : cases) {
        W.weld.l_w = 0.0005;
        W.side = c.side;
        Draw();
        EXPECT_EQ(Unit_Of(&W.F_w_Ed), "kN/m");
        EXPECT_NE(Find(c.note), nullptr) << c.side;
    }
    // Under the simplified method the components stand greyed in their places below the resultant.
    for (const double* v : {&W.F_sigma_perp, &W.F_tau_perp, &W.F_tau_par})
        EXPECT_TRUE(View_Item_Held_In_Place(*Field_Of(v)));
    // The directional method: three components on the same units, the resultant greyed in its place
    // with its reason.
    W.weld.l_w = 0.05;
    Page_Edit_Flags.weld_directional_method = 1;
    Draw();
    ASSERT_NE(Field_Of(&W.F_w_Ed), nullptr);
    EXPECT_TRUE(View_Item_Held_In_Place(*Field_Of(&W.F_w_Ed)));
    ASSERT_NE(Find("nur beim vereinfachten Verfahren"), nullptr);
    EXPECT_EQ(Find("nur beim vereinfachten Verfahren")->colour, Screen_Palette.Brown);
    for (const double* v : {&W.F_sigma_perp, &W.F_tau_perp, &W.F_tau_par}) {
        EXPECT_TRUE(Editable(Field_Of(v)));
        EXPECT_EQ(Unit_Of(v), "kN/m");
        EXPECT_EQ(Field_Of(v)->limit->quantity.upper, 1e6);   // bounded as a force, whatever its unit
        // The sign of a force on the throat means nothing to the check: a typed one is its magnitude.
        EXPECT_EQ(Field_Of(v)->limit->quantity.negative, Negative_Input::Absolute);
    }
    W.weld.l_w = 200.0;
    Draw();
    for (const double* v : {&W.F_sigma_perp, &W.F_tau_perp, &W.F_tau_par}) EXPECT_EQ(Unit_Of(v), "kN");
}

// The rows of the other method's form stand greyed in their places: they show their values where
// they are a load given (or a file's loads in several forms, kept as read), and nothing where the
// method chosen derives none for them from the load given, never 0.00 for a load that is there: the
// components on the throat under the simplified method with the stresses, their resultant or the
// resultant force given; the stresses under the simplified method with the resultant stress given;
// the resultant under the directional method with the components given.
TEST_F(WeldedForm, TheOtherMethodsRowsShowALoadGivenOrNothing) {
    struct Case {
        const char* what;
        int directional, mode, given;
        std::vector<double Weld_Connection::*> rows;   // the greyed rows of the other method
        bool shown;
    };
    using WC = Weld_Connection;
    const std::vector<double WC::*> components = {&WC::F_sigma_perp, &WC::F_tau_perp, &WC::F_tau_par};
    const std::vector<double WC::*> stresses = {&WC::sigma_perp, &WC::tau_perp, &WC::tau_par};
    const Case cases[] = {
        {"simplified, stresses given", 0, Weld_Line_Forces, Weld_Form_Throat_Stresses, components, false},
        {"simplified, resultant stress given", 0, Weld_Line_Forces, Weld_Form_Resultant_Stress, components, false},
        {"simplified, resultant force given", 0, Weld_Line_Forces, Weld_Form_Resultant_Force, components, false},
        {"simplified, components given", 0, Weld_Line_Forces, Weld_Form_Throat_Forces, components, true},
        {"simplified, stresses shown, resultant stress given", 0, Weld_Stresses, Weld_Form_Resultant_Stress, stresses, false},
        {"simplified, stresses shown and given", 0, Weld_Stresses, Weld_Form_Throat_Stresses, stresses, true},
        {"directional, components given", 1, Weld_Line_Forces, Weld_Form_Throat_Forces, {&WC::F_w_Ed}, false},
        {"directional, resultant given", 1, Weld_Line_Forces, Weld_Form_Resultant_Force, {&WC::F_w_Ed}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init_Weld_Connection(&W);
        W.weld.type = Weld_Fillet;
        W.weld.a = 10.0;
        W.weld.l_w = 200.0;
        W.context.verification = 1;
        W.force_mode = c.mode;
        W.given_form = c.given;
        for (double WC::*field : Weld_Form_Fields(c.given)) W.*field = 50000.0;
        W.flags = c.directional ? Weld_Flag_Directional : 0;
        Show_Weld_Choices(&W);
        Draw();
        for (double WC::*row : c.rows) {
            const View_Area_Item* field = Field_Of(&(W.*row));
            ASSERT_NE(field, nullptr);
            EXPECT_TRUE(View_Item_Held_In_Place(*field));
            EXPECT_EQ(Float_Field_Text(*field).find_first_not_of(' ') != std::string::npos, c.shown)
                << "\"" << Float_Field_Text(*field) << "\"";
        }
        // A file's loads in several forms show as read.
        W.also_given = 1 << (c.given == Weld_Form_Section ? Weld_Form_Throat_Forces : Weld_Form_Section);
        Draw();
        for (double WC::*row : c.rows) EXPECT_NE(Float_Field_Text(*Field_Of(&(W.*row))).find_first_not_of(' '), std::string::npos);
    }
}

TEST_F(WeldedForm, ZeroLengthLineAndThePlateForceRowsWithTheirBitmap) {
    W.force_mode = Weld_Section_Forces;
    W.weld.l_w = 0.0005;
    Draw();
    // "l" with its index "w" in the subscript font, each piece where the one before ends.
    const struct {
        const char* text;
        int x, font;
    } pieces[] = {{"Schweißnahtlänge l"_cp, x + 20, Screen_Palette.Font_Normal},
                  {"w", x + 128, Screen_Palette.Font_Subscript},
                  {" = 0  ⇒  kein Nachweis !!"_rf, x + 133, Screen_Palette.Font_Normal}};
    for (const auto& p : pieces) {
        const auto red = std::find_if(Items().begin(), Items().end(), [&](const View_Area_Item& it) {
            return it.text == p.text && it.colour == Screen_Palette.Red;
        });
        ASSERT_NE(red, Items().end()) << p.text;
        EXPECT_EQ(red->x1, p.x) << p.text;
        EXPECT_EQ(red->font, p.font) << p.text;
    }
    // N_Ed and M∥,Ed keep a typed sign (they load the root of a one-sided weld in tension or press
    // it); the sign of M⊥,Ed and of the shear forces means nothing to the check: a typed one is its
    // magnitude, as the check takes one from a file.
    const struct {
        const double* value;
        Negative_Input negative;
    } rows[] = {{&W.N_Ed, Negative_Input::Accepted},   {&W.M_perp_Ed, Negative_Input::Absolute},
                {&W.V_par_Ed, Negative_Input::Absolute}, {&W.M_par_Ed, Negative_Input::Accepted},
                {&W.V_perp_Ed, Negative_Input::Absolute}};
    for (const auto& row : rows) {
        const View_Area_Item* field = Field_Of(row.value);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->limit->quantity.negative, row.negative);
    }
    EXPECT_EQ(Unit_Of(&W.M_par_Ed), "kNm");
    const View_Area_Item* bitmap = Find("schweisslast.bmp", View_Item_Kind::Bitmap);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->x1, x + 647);
    EXPECT_EQ(bitmap->x2, x + 937);
    W.weld.l_w = 200.0;
    Draw();
    EXPECT_EQ(Find(" = 0  ⇒  kein Nachweis !!"_rf), nullptr);
}

// The rows that follow the method and the weld type; the drawing leaves the force mode as it is
// stored (choosing the method or the type corrects it, pages/choice_memory.h).
TEST_F(WeldedForm, RowsOfTheMethodAndTheWeldType) {
    // Stresses are offered with the directional method only: under the simplified one their button
    // stands greyed in its place with the reason beside it.
    W.force_mode = Weld_Line_Forces;
    Page_Edit_Flags.weld_directional_method = 0;
    Draw();
    const View_Area_Item* stresses = Find("Bemessungsspannungen in der wirks. Nahtebene", View_Item_Kind::Radio_Button);
    ASSERT_NE(stresses, nullptr);
    EXPECT_TRUE(View_Item_Held_In_Place(*stresses));
    ASSERT_NE(Find("nur richtungsbezogen"), nullptr);
    EXPECT_EQ(Find("nur richtungsbezogen")->y1, stresses->y1);
    EXPECT_EQ(W.force_mode, Weld_Line_Forces);
    W.force_mode = Weld_Stresses;
    Page_Edit_Flags.weld_directional_method = 1;
    Draw();
    EXPECT_EQ(W.force_mode, Weld_Stresses);
    const View_Area_Item* sigma = Field_Of(&W.sigma_perp);
    ASSERT_NE(sigma, nullptr);
    EXPECT_EQ(Unit_Of(&W.sigma_perp), "N/mm²"_cp);
    EXPECT_EQ(sigma->limit->quantity.upper, 10000);   // a stress, taken as its magnitude
    EXPECT_EQ(sigma->limit->quantity.negative, Negative_Input::Absolute);
    // Each stress row has its note below it: the next row stands clear of it, 25 px on instead of
    // 22 (the note's cell 12 px and 1 below its baseline, the next label 10 px above its own, 2 apart).
    EXPECT_EQ(Field_Of(&W.tau_perp)->y1, sigma->y1 + 25);
    // A slot weld carries plate forces only, given as V∥ and V⊥.
    W.weld.type = Weld_Slot;
    W.force_mode = Weld_Section_Forces;
    Draw();
    EXPECT_EQ(W.force_mode, Weld_Section_Forces);
    EXPECT_NE(Find("Bemessungsschnittgrößen im Anschlussblech 1"_cp), nullptr);
    EXPECT_EQ(Field_Of(&W.N_Ed), nullptr);
    EXPECT_NE(Field_Of(&W.V_par_Ed), nullptr);
    EXPECT_EQ(Find("schweisslast.bmp", View_Item_Kind::Bitmap), nullptr);
}

TEST_F(WeldedForm, PlugWeldWithoutVerificationAndTheErrorLine) {
    W.weld.type = Weld_Plug;
    W.context.verification = 0;
    Draw();
    EXPECT_NE(Find("keine Parameter erforderlich"), nullptr);
    // A plug weld has no method, and without the verification no loads: both stand greyed in their
    // places, the loads with their reason.
    const View_Area_Item* method = Find("Richtungsbezogenes Verfahren", View_Item_Kind::Radio_Button);
    ASSERT_NE(method, nullptr);
    EXPECT_TRUE(View_Item_Held_In_Place(*method));
    for (const double* v : {&W.V_par_Ed, &W.V_perp_Ed}) EXPECT_TRUE(View_Item_Held_In_Place(*Field_Of(v)));
    EXPECT_NE(Find("nur mit Nachweis"), nullptr);
    EXPECT_EQ(Find("maximale Ausnutzung"), nullptr);
    W.context.verification = 1;
    Draw();
    EXPECT_NE(Find("entfällt bei Lochschweißung"_cp), nullptr);
    EXPECT_EQ(Find("keine Parameter erforderlich"), nullptr);
    for (const double* v : {&W.V_par_Ed, &W.V_perp_Ed}) EXPECT_TRUE(Editable(Field_Of(v)));

    W.weld.type = Weld_Fillet;
    W.context.verification = 1;
    W.plate1.t = W.plate2.t = 10.0;   // an input the check takes
    W.check_error_flags = 1;
    W.U_max = -1.0;
    Draw();
    EXPECT_EQ(Find("Fehler in den Eingabedaten"), nullptr);
    const View_Area_Item* error = Find("Fehler bei der Berechnung");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->colour, Screen_Palette.Red);
    EXPECT_EQ(error->x1, x + 280);
    EXPECT_NE(Find("XXXXXX  nicht ok !!"), nullptr);
    Draw(0);
    EXPECT_EQ(Find("Fehler bei der Berechnung"), nullptr);
    EXPECT_EQ(Find("XXXXXX  nicht ok !!"), nullptr);
}

// A weld whose throat the check refuses (below zero, as a file may hold it; the field refuses to
// take one) is said on the page as an input error, not as an error of the calculation, for every
// weld kind with a throat; the throat field shows the value refused.
TEST_F(WeldedForm, RefusedThroatIsSaidAsAnInputError) {
    for (const int type : {Weld_Fillet, Weld_Slot, Weld_Plug, Weld_Butt}) {
        SCOPED_TRACE(type);
        W.weld.type = type;
        W.weld.full_penetration = 0;
        W.weld.a = -3.0;
        W.weld.d = 40.0;
        W.weld.l = 100.0;
        W.plate1.t = W.plate2.t = 10.0;
        W.context.verification = 1;
        W.check_error_flags = 1;
        W.U_max = -1.0;
        Draw();
        EXPECT_NE(Find("Fehler in den Eingabedaten"), nullptr);
        EXPECT_EQ(Find("Fehler bei der Berechnung"), nullptr);
        const View_Area_Item* a = Field_Of(&W.weld.a);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(Float_Field_Text(*a), "  -3.0");
    }
}

}  // namespace
