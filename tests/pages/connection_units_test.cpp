// The four connection records in their own units on the forms: the fields show N as kN, N·m as kNm,
// mm² as cm² and N/m as kN over the weld or kN/m, the coded fields go through the editing variables
// and back, and the clamps of the forms' own fields hold them. Expected values are worked out by hand
// from the units.
#include "pages/connection_forms.h"

#include <gtest/gtest.h>

#include "checks/weld_input_check.h"
#include "frame/code_edition.h"
#include "gui/view_areas.h"
#include "pages/form_fixture.h"
#include "pages/page_edit_flags.h"

namespace {

class BoltUnits : public testing::Test {
  protected:
    Bolt_Connection B{};
    void SetUp() override {
        Init_Bolt_Connection(&B);
        Page_Edit_Flags = Page_Edit_Flags_Record{};
    }
};

// The record's forces and areas stay in N and mm² on the page: their fields show kN and cm².
class BoltFields : public Form_Area {
  protected:
    Bolt_Connection B{};
    int saved_edition = 0;
    void SetUp() override {
        Form_Area::SetUp();
        saved_edition = Current_Code_Edition;
        Current_Code_Edition = 1;
        Init_Bolt_Connection(&B);
        B.fastener.type = Fastener_Bolt;
        B.context.verification = 1;
        B.Shear_Category = Shear_Category_C;
        B.block_tearing_check = 1;
        B.angle_check = 1;
    }
    void TearDown() override {
        Current_Code_Edition = saved_edition;
        Form_Area::TearDown();
    }
    std::string Shown(const double* value) {
        const View_Area_Item* f = Field_Of(value);
        return f ? Float_Field_Text(*f) : "?";
    }
};

TEST_F(BoltFields, ForcesShowInKilonewtonsAndTheNetAreaInSquareCentimetres) {
    B.F_v_Ed = 12345.0;
    B.F_v_Ed_ser = 2000.0;
    B.Sum_F_v_Ed = 90000.0;
    B.F_t_Ed = 55000.0;
    B.F_t_Ed_ser = 1.0;
    B.V_eff_Ed = 300000.0;
    B.N_Ed = 7500.0;
    B.A_net = 250.0;
    B.Tension_Category = Tension_Category_D;
    int y = 60;
    Draw_Bolt_Connection_Form(&B, area, 40, &y, 22, 18, 960, 1);
    const struct {
        const double* value;
        double scale;
        const char* text;
    } fields[] = {
        {&B.F_v_Ed, 1e-3, "  12.3"},  {&B.F_v_Ed_ser, 1e-3, "   2.0"}, {&B.Sum_F_v_Ed, 1e-3, "  90.0"},
        {&B.F_t_Ed, 1e-3, "  55.0"},  {&B.F_t_Ed_ser, 1e-3, " 0.001"}, {&B.V_eff_Ed, 1e-3, " 300.0"},
        {&B.N_Ed, 1e-3, "   7.5"},    {&B.A_net, 1e-2, "   2.500"},
    };
    for (const auto& f : fields) {
        const View_Area_Item* item = Field_Of(f.value);
        ASSERT_NE(item, nullptr) << f.text;
        EXPECT_EQ(item->scale, f.scale) << f.text;
        EXPECT_EQ(Shown(f.value), f.text);
    }
    // Drawing converts nothing: the record holds N and mm² as before.
    EXPECT_EQ(B.F_v_Ed, 12345.0);
    EXPECT_EQ(B.F_t_Ed_ser, 1.0);
    EXPECT_EQ(B.V_eff_Ed, 300000.0);
    EXPECT_EQ(B.A_net, 250.0);
}

TEST_F(BoltUnits, TensionCategoriesBecomeListRowsAndBack) {
    const struct {
        int stored, row;
    } cases[] = {{Tension_Category_None, 0}, {Tension_Category_D, 1}, {Tension_Category_E, 2}};
    for (const auto& c : cases) {
        B.Tension_Category = c.stored;
        Show_Bolt_Choices(&B);
        EXPECT_EQ(Page_Edit_Flags.tension_category_row, c.row) << c.stored;
        EXPECT_EQ(B.Tension_Category, c.stored);
        Apply_Bolt_Choices(&B);
        EXPECT_EQ(B.Tension_Category, c.stored);
    }
    // " E" chosen in the list stores category E.
    Show_Bolt_Choices(&B);
    Page_Edit_Flags.tension_category_row = 2;
    Apply_Bolt_Choices(&B);
    EXPECT_EQ(B.Tension_Category, Tension_Category_E);
}

// Apply keeps the five edited option bits and, at a pin only, eye bar 1 and the pin's options of
// its file (no shear, no bearing, no bending check, bolt rules), which the page has no fields for.
TEST_F(BoltUnits, TheEditedOptionBitsSurviveAndThePinsOwnOnlyAtAPin) {
    const struct {
        int kind;
        int expected;
    } cases[] = {
        {Fastener_Bolt, 0x8 | 0x10 | 0x40 | 0x800},
        {Fastener_Rivet, 0x8 | 0x10 | 0x40 | 0x800},
        {Fastener_Pin, 0x8 | 0x10 | 0x40 | 0x800 | 0x10000 | 0x1000 | 0x2000 | 0x4000 | 0x8000},
    };
    for (const auto& c : cases) {
        B.fastener.type = c.kind;
        B.options = 0x7FFFFFFF;
        Show_Bolt_Choices(&B);
        EXPECT_EQ(Page_Edit_Flags.eye_bar_1_unchecked, c.kind == Fastener_Pin ? 1 : 0);
        Apply_Bolt_Choices(&B);
        EXPECT_EQ(B.options, c.expected) << c.kind;
    }
    // A pin whose eye bar 1 is marked and that becomes a bolt while the page is open loses the bits.
    B.fastener.type = Fastener_Pin;
    B.options = Bolt_Option_Plate_1_Unverified | Bolt_Option_No_Pin_Shear;
    Show_Bolt_Choices(&B);
    B.fastener.type = Fastener_Bolt;
    Apply_Bolt_Choices(&B);
    EXPECT_EQ(B.options, 0);
}

TEST_F(BoltUnits, LongJointBoxIsSeededOnceFromTheLengthAndClearsItWhenUnticked) {
    B.L_j = 0.0;
    Show_Bolt_Choices(&B);
    EXPECT_EQ(Page_Edit_Flags.long_joint_ticked, 0);
    // Ticked with L_j = 0: the length stays 0 and is kept while ticked.
    Page_Edit_Flags.long_joint_ticked = 1;
    Apply_Bolt_Choices(&B);
    EXPECT_EQ(B.L_j, 0.0);
    Show_Bolt_Choices(&B);
    EXPECT_EQ(Page_Edit_Flags.long_joint_ticked, 1);   // the user's choice, not the length's
    B.L_j = 640.0;
    Apply_Bolt_Choices(&B);
    EXPECT_EQ(B.L_j, 640.0);
    // Unticked: the length is cleared at the next apply.
    Show_Bolt_Choices(&B);
    Page_Edit_Flags.long_joint_ticked = 0;
    Apply_Bolt_Choices(&B);
    EXPECT_EQ(B.L_j, 0.0);
    // After a load the box follows the loaded length again.
    B.L_j = 480.0;
    Reseed_Page_Edit_Flags();
    Show_Bolt_Choices(&B);
    EXPECT_EQ(Page_Edit_Flags.long_joint_ticked, 1);
    Apply_Bolt_Choices(&B);
    EXPECT_EQ(B.L_j, 480.0);
}

TEST_F(BoltUnits, PinGeometryOptionAndAngleRowAndFriction) {
    const struct {
        int stored, checked, option;
    } cases[] = {{0, 0, 1}, {1, 1, 1}, {2, 1, 2}};
    for (const auto& c : cases) {
        B.pin_geometry = c.stored;
        Show_Bolt_Choices(&B);
        EXPECT_EQ(Page_Edit_Flags.pin_geometry_checked, c.checked);
        EXPECT_EQ(Page_Edit_Flags.pin_geometry_option, c.option);
        Apply_Bolt_Choices(&B);
        EXPECT_EQ(B.pin_geometry, c.stored);
    }
    // Unticking the requirements drops the chosen option.
    B.pin_geometry = 2;
    Show_Bolt_Choices(&B);
    Page_Edit_Flags.pin_geometry_checked = 0;
    Apply_Bolt_Choices(&B);
    EXPECT_EQ(B.pin_geometry, 0);

    B.n = 3;
    B.slip_class = 1;
    Show_Bolt_Choices(&B);
    EXPECT_EQ(Page_Edit_Flags.angle_bolts_per_row, 3.0);
    EXPECT_EQ(Page_Edit_Flags.slip_friction_shown, 0.4);
    Apply_Bolt_Choices(&B);
    EXPECT_EQ(B.n, 3);
    B.slip_class = 9;   // outside the table: no friction shown, nothing read beyond it
    Show_Bolt_Choices(&B);
    EXPECT_EQ(Page_Edit_Flags.slip_friction_shown, 0.0);
}

class WeldUnits : public testing::Test {
  protected:
    Weld_Connection W{};
    void SetUp() override {
        Init_Weld_Connection(&W);
        Page_Edit_Flags = Page_Edit_Flags_Record{};
    }
    void Weld_Of(int type, double l_w, double a) {
        W.weld.type = type;
        W.weld.l_w = l_w;
        W.weld.a = a;
        W.weld.full_length = 0;
    }
};

TEST_F(WeldUnits, LineForcesOfALongFilletWeldAreTotalsOverTheEffectiveLength) {
    Weld_Of(Weld_Fillet, 200.0, 10.0);   // l_eff = 200 − 2·10 = 180 mm
    W.F_w_Ed = 100000.0;                 // N/m
    // 100 kN/m over 0.18 m: 18 kN; N/m to kN over 180 mm is 180e-6.
    EXPECT_NEAR(Weld_Line_Force_Scale(W), 180e-6, 1e-18);
    EXPECT_NEAR(W.F_w_Ed * Weld_Line_Force_Scale(W), 18.0, 1e-12);
    Show_Weld_Choices(&W);
    Apply_Weld_Choices(&W);
    EXPECT_EQ(W.F_w_Ed, 100000.0);   // unchanged while the weld is as shown
}

TEST_F(WeldUnits, TheTotalStaysWhenTheWeldChangesWhileEdited) {
    Weld_Of(Weld_Fillet, 200.0, 10.0);
    W.F_w_Ed = 100000.0;
    Show_Weld_Choices(&W);   // 18 kN over 180 mm
    W.weld.l_w = 300.0;      // l_eff 280 mm: 18 kN over 0.28 m
    Apply_Weld_Choices(&W);
    EXPECT_NEAR(W.F_w_Ed, 18.0 / 0.28 * 1000.0, 1e-6);
    EXPECT_NEAR(W.F_w_Ed * Weld_Line_Force_Scale(W), 18.0, 1e-12);
    // Applied again without a change of the weld, it stays.
    const double once = W.F_w_Ed;
    Apply_Weld_Choices(&W);
    EXPECT_EQ(W.F_w_Ed, once);
}

TEST_F(WeldUnits, LineForcesPerMetreWithoutLengthAndForSlotAndPlugWelds) {
    // Up to 0.1 mm the weld has no length: per metre, also in the band above 0.001 mm.
    const struct {
        int type;
        double l_w;
    } cases[] = {{Weld_Slot, 300.0}, {Weld_Plug, 0.0}, {Weld_Fillet, 0.0005}, {Weld_Fillet, 0.05}, {Weld_Butt, 0.1}};
    for (const auto& c : cases) {
        Weld_Of(c.type, c.l_w, 4.0);
        W.weld.d = 20.0;
        W.weld.l = 80.0;
        W.F_w_Ed = 5000.0;
        W.F_tau_par = 12000.0;
        EXPECT_EQ(Weld_Force_Length(W), 0.0);
        EXPECT_EQ(Weld_Line_Force_Scale(W), 1e-3) << c.type << " " << c.l_w;   // kN/m
        Show_Weld_Choices(&W);
        Apply_Weld_Choices(&W);
        EXPECT_EQ(W.F_w_Ed, 5000.0);
        EXPECT_EQ(W.F_tau_par, 12000.0);
    }
    // A butt weld just above 0.1 mm is a total over its length.
    Weld_Of(Weld_Butt, 0.2, 4.0);
    EXPECT_DOUBLE_EQ(Weld_Force_Length(W), 0.2);
}

// The page rebuilds the method's bit and notes the eccentricity; the switches that only a file sets
// (detailing rules off, the old skip flag) stay as read, so that the window computes the file as a
// batch run does.
TEST_F(WeldUnits, ForcesAndStressesKeepTheirUnitsAndTheFlagWordKeepsTheFileSwitches) {
    Weld_Of(Weld_Fillet, 120.0, 5.0);
    W.N_Ed = 20000.0;
    W.M_par_Ed = 5000.0;   // N·m
    W.M_perp_Ed = 250.0;
    W.V_par_Ed = 8000.0;
    W.V_perp_Ed = 3000.0;
    W.sigma_perp = 150.0;
    W.tau_perp = 80.0;
    W.tau_par = 95.5;
    W.flags = Weld_Flag_Directional | Weld_Flag_No_Detailing | Weld_Flag_Skip_Checks;
    Show_Weld_Choices(&W);
    EXPECT_EQ(W.N_Ed, 20000.0);
    EXPECT_EQ(W.M_perp_Ed, 250.0);
    EXPECT_EQ(W.sigma_perp, 150.0);
    EXPECT_EQ(W.tau_par, 95.5);
    EXPECT_EQ(Page_Edit_Flags.weld_directional_method, 1);
    EXPECT_EQ(Page_Edit_Flags.weld_eccentricity_noted, 1);
    Apply_Weld_Choices(&W);
    EXPECT_EQ(W.N_Ed, 20000.0);
    EXPECT_EQ(W.M_par_Ed, 5000.0);
    EXPECT_EQ(W.V_par_Ed, 8000.0);
    EXPECT_EQ(W.V_perp_Ed, 3000.0);
    EXPECT_EQ(W.sigma_perp, 150.0);
    EXPECT_EQ(W.tau_perp, 80.0);
    EXPECT_EQ(W.flags, Weld_Flag_Directional | Weld_Flag_Eccentricity | Weld_Flag_No_Detailing | Weld_Flag_Skip_Checks);
    Page_Edit_Flags.weld_directional_method = 0;
    Apply_Weld_Choices(&W);
    EXPECT_EQ(W.flags, Weld_Flag_Eccentricity | Weld_Flag_No_Detailing | Weld_Flag_Skip_Checks);
    // A file without bit 5 and with the simplified method leaves the window with bit 5 alone.
    W.flags = 0;
    Show_Weld_Choices(&W);
    Apply_Weld_Choices(&W);
    EXPECT_EQ(W.flags, Weld_Flag_Eccentricity);
}

class TStubTensionUnits : public testing::Test {
  protected:
    T_Stub_Tension T{};
    void SetUp() override {
        Init_T_Stub_Tension(&T);
        Page_Edit_Flags = Page_Edit_Flags_Record{};
    }
};

TEST_F(TStubTensionUnits, RowForcesStayInNewtonsWhenTheRowCountChanges) {
    T.row_count = 2;
    T.F_t_Ed = {};
    T.F_t_Ed[0] = 1000.0;
    T.F_t_Ed[1] = 2500.0;
    T.F_t_Ed[2] = 3000.0;   // stored, not in use
    Show_T_Stub_Tension_Choices(&T);
    EXPECT_EQ(Page_Edit_Flags.row_count, 2.0);
    // Two rows become three: the third keeps its stored force, which its field shows in kN.
    Page_Edit_Flags.row_count = 3.0;
    Apply_T_Stub_Tension_Choices(&T);
    EXPECT_EQ(T.row_count, 3);
    EXPECT_EQ(T.F_t_Ed[0], 1000.0);
    EXPECT_EQ(T.F_t_Ed[1], 2500.0);
    EXPECT_EQ(T.F_t_Ed[2], 3000.0);
}

TEST_F(TStubTensionUnits, RowCountAndBoltsPerRow) {
    const struct {
        double typed;
        int stored;
    } counts[] = {{2.6, 2}, {2.95, 3}, {1.0, 1}, {20.0, 20}};
    for (const auto& c : counts) {
        T.row_count = 1;
        Show_T_Stub_Tension_Choices(&T);
        Page_Edit_Flags.row_count = c.typed;
        Apply_T_Stub_Tension_Choices(&T);
        EXPECT_EQ(T.row_count, c.stored) << c.typed;
    }
    T.bolts_per_row = 4;
    Show_T_Stub_Tension_Choices(&T);
    EXPECT_EQ(Page_Edit_Flags.four_bolts_per_row, 1);
    Apply_T_Stub_Tension_Choices(&T);
    EXPECT_EQ(T.bolts_per_row, 4);
    Show_T_Stub_Tension_Choices(&T);
    Page_Edit_Flags.four_bolts_per_row = 0;
    Apply_T_Stub_Tension_Choices(&T);
    EXPECT_EQ(T.bolts_per_row, 2);
    // No row count converts a row force: 0 rows and one beyond the record's 20 alike.
    T.F_t_Ed.fill(500.0);
    for (const int rows : {0, 25}) {
        T.row_count = rows;
        Show_T_Stub_Tension_Choices(&T);
        EXPECT_EQ(T.F_t_Ed[0], 500.0) << rows;
        EXPECT_EQ(T.F_t_Ed[19], 500.0) << rows;
    }
}

class TStubCompressionFields : public Form_Area {};

TEST_F(TStubCompressionFields, DesignForceShowsInKilonewtons) {
    T_Stub_Compression C{};
    Init_T_Stub_Compression(&C);
    C.F_c_Ed = 250000.0;
    C.c1 = 40.0;
    C.context.verification = 1;
    int y = 60;
    Draw_T_Stub_Compression_Form(&C, area, 40, &y, 22, 18, 960, 1);
    const View_Area_Item* F = Field_Of(&C.F_c_Ed);
    ASSERT_NE(F, nullptr);
    EXPECT_EQ(F->scale, 1e-3);
    EXPECT_EQ(Float_Field_Text(*F), " 250.0");
    EXPECT_EQ(C.F_c_Ed, 250000.0);
    EXPECT_EQ(C.c1, 40.0);
}

TEST(FormClamps, HoldTheirFieldsInRange) {
    const struct {
        void (*clamp)(int, double*);
        double typed, kept;
    } cases[] = {
        {Clamp_Bolt_Fixity, 0.5, 1.0},        {Clamp_Bolt_Fixity, 1.5, 1.5},
        {Clamp_Bolt_Fixity, 2.5, 2.0},        {Clamp_Bolt_Row_Count, 25.0, 20.0},
        {Clamp_Bolt_Row_Count, 0.4, 1.0},     {Clamp_Bolt_Row_Count, 2.6, 2.6},
        {Clamp_Joint_Coefficient, 0.0, 2.0 / 3.0}, {Clamp_Joint_Coefficient, 0.005, 2.0 / 3.0},
        {Clamp_Joint_Coefficient, 0.01, 0.01}, {Clamp_Joint_Coefficient, 0.8, 0.8},
    };
    for (const auto& c : cases) {
        double v = c.typed;
        c.clamp(0, &v);
        EXPECT_EQ(v, c.kept) << c.typed;
    }
    Clamp_Bolt_Fixity(0, nullptr);   // no field: nothing happens
}

}  // namespace
