// No kind remembered by the window brings an older load back or takes a typed one away, in the real
// window as a person walks it: the built program in an SDL window on a virtual X display, clicked and
// typed at typing speed (real_window_driver.h). Each kind of the welded and the bolted tab is
// dimensioned first, then loads are typed on another kind, then the first kind is chosen again, with
// a save after each step. Where each click lands is taken from the page itself: the same steps walked
// on the window's page in this process (page_choices.h) give each item's place at that step.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/connection_record.h"
#include "app/example_positions.h"
#include "common/base_path.h"
#include "common/host_bridge.h"
#include "common/run_state.h"
#include "gui/view_area_events.h"
#include "pages/page_choices.h"
#include "platform/host/host_events.h"
#include "platform/host/host_headless.h"
#include "real_window_driver.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text_source.h"

namespace {

// The saved note that ends a save (the page goes on at once).
constexpr const char* Walk_Saved_Note = "note \"Der aktuelle Datenzustand wurde gesichert.\"";

// The real window's steps, planned on the window's page in this process: the position opened as the
// window opens it, and each click, list row and typed value done here as well, after the step that
// clicks the item where this page shows it (its area at 9, 55 of the 1024 x 768 page; the offsets of
// a click on a box and into a field as the view area's events take them). Values are typed at 30 ms
// a key; after each save a person reads the note for a second and a half.
class Walk_Plan {
  public:
    Headless_Page page;
    std::string steps;
    int saves = 0;

    Walk_Plan(const std::string& folder, const std::string& input, int tab) {
        Set_Base_Path((folder + "/P").c_str());
        std::snprintf(Input_File_Suffix, sizeof Input_File_Suffix, "_01.INP");
        std::snprintf(Report_File_Suffix, sizeof Report_File_Suffix, "_01.OLI");
        Register_Stdio_Table();
        Write_File(folder + "/P_01.INP", input);
        Refresh_Mode = 0;
        Page_Edit_Flags = Page_Edit_Flags_Record{};
        Install_Page_Load_Hook();
        Load_Record_For_Window();
        // The main window's page takes the keyboard (Tab, Page Down).
        Set_View_Area_Keyboard(page.area, 1);
        page.Show(tab);
        const int tab_x[] = {0, 40, 110, 181, 252, 323};   // the tabs' places in the top strip
        steps = "await 1 sheet define 1 \nclick " + std::to_string(tab_x[tab]) + " 30\nawait 1 sheet 1 code " +
                std::to_string(10000 + tab) + "\n";
    }
    ~Walk_Plan() { Set_Input_Load_Hook(nullptr); }
    Walk_Plan(const Walk_Plan&) = delete;
    Walk_Plan& operator=(const Walk_Plan&) = delete;

    // The radio button bound to `bound` with its own value, or the check box bound to it, clicked
    // where that does not set the value already.
    void Click_Box(const int* bound, int value) {
        if (*bound == value) return;
        const View_Area_Item* it = Item(bound, value);
        ASSERT_NE(it, nullptr) << "no box for " << value;
        Click(*it, -14, -4);
        ASSERT_TRUE(page.Choose(bound, value));
    }
    // The list bound to `bound` opened by a click, its row chosen by the arrow keys and Enter.
    void Choose_Row(const int* bound, int row) {
        if (*bound == row) return;
        const View_Area_Item* it = Item(bound, -1);
        ASSERT_NE(it, nullptr) << "no list for row " << row;
        std::string keys = "xdo key --delay 30";
        for (int k = *bound; k < row; ++k) keys += " Down";
        for (int k = *bound; k > row; --k) keys += " Up";
        Click(*it, 10, -2, keys + " Return\n");
        ASSERT_TRUE(page.Choose(bound, row));
    }
    // The number field bound to `number` clicked, the text typed at typing speed and Enter; the value
    // it takes: the text over the field's scale. Result: that value.
    double Type(const double* number, const std::string& text) {
        const View_Area_Item* it = Item(number, -1);
        EXPECT_NE(it, nullptr) << "no field for " << text;
        if (!it) return 0.0;
        const double value = std::stod(text) / it->scale;
        Click(*it, 10, -2, "xdo type --delay 30 " + text + " ; key --delay 30 Return\n");
        EXPECT_TRUE(page.Type(number, value));
        return value;
    }
    // The same where the page shows the field enabled; nothing where not.
    bool Type_If_Shown(const double* number, const std::string& text, double& value) {
        const View_Area_Item* it = Item(number, -1);
        if (!it || !Headless_Page::Enabled(*it)) return false;
        value = Type(number, text);
        return true;
    }
    // Ctrl+S, the note awaited, the files saved copied as save<n>.INP and save<n>.OLI, the place in
    // the trace noted in save<n>.len, a pause of a second and a half. Result: "save<n>".
    std::string Save() {
        const std::string name = "save" + std::to_string(++saves);
        steps += "key ctrl+s\nawait " + std::to_string(saves) + " " + Walk_Saved_Note + "\nupto " + name + "\nsh cp " +
                 Position_Input + " " + name + ".INP; cp " + Position_Report + " " + name + ".OLI\nsh sleep 1.5\n";
        EXPECT_EQ(Save_Input_File(0), 1);
        return name;
    }

    std::string Position_Input, Position_Report;   // the real window's files, "B003_01.INP"

  private:
    // The item bound to `bound`: a radio button by its own value, any other kind whatever it is.
    const View_Area_Item* Item(const void* bound, int own) {
        for (const View_Area_Item& it : page.Items())
            if (View_Item_Bound(it) == bound && (it.kind != View_Item_Kind::Radio_Button || it.state == own)) return &it;
        return nullptr;
    }
    // A click at the item's place, and what follows it at once. The program takes the events in
    // their order, each on the page the one before left, so no wait stands between them. An item
    // outside the area's view is scrolled to first as a person does, by Page Down or Page Up, which
    // the area takes here as well.
    void Click(const View_Area_Item& item, int dx, int dy, const std::string& then = "") {
        const View_Area_Item it = Copy_Place(item);
        for (int k = 0; k < 8; ++k) {
            int ox = 0, oy = 0;
            Get_View_Area_Scroll_Origin(page.area, &ox, &oy);
            const int top = it.y1 - oy - 20, bottom = it.y1 - oy + 10, height = 755 - 55;
            if (top >= 0 && bottom <= height) break;
            const bool down = bottom > height;
            steps += down ? "key Next\n" : "key Prior\n";
            Run_Headless(down ? "key PageDown\n" : "key PageUp\n", [&] {
                for (int n = 0; n < 20 && getkeymask() == 0; ++n) Handle_View_Area_Event(page.area);
                return 0;
            });
        }
        int ox = 0, oy = 0;
        Get_View_Area_Scroll_Origin(page.area, &ox, &oy);
        const int x = 9 + it.x1 - ox + dx, y = 55 + it.y1 - oy + dy;
        EXPECT_TRUE(x > 9 && x < 1010 && y > 55 && y < 755) << "outside the page's view: " << x << " " << y;
        steps += "click " + std::to_string(x) + " " + std::to_string(y) + "\n" + then;
    }
    static View_Area_Item Copy_Place(const View_Area_Item& it) {
        View_Area_Item place;
        place.x1 = it.x1;
        place.y1 = it.y1;
        return place;
    }
};

// A typed load and the value the record holds for it.
struct Typed_Value {
    const char* name;
    double Weld_Connection::*member;
    double value;
};

class Memory_Walk_Real : public Main_Window_Real {
  protected:
    // The record of a step's saved file and its report (code page 437), and what the window drew
    // from the step before up to the step's save.
    Connection_Record Saved_At(const std::string& name) {
        Text_Source input(Read_File(dir.file(name + ".INP")));
        Connection_Record R{};
        EXPECT_EQ(Read_Input_File(input, &R), 0) << name;
        return R;
    }
    std::string Report_At(const std::string& name) { return Read_File(dir.file(name + ".OLI")); }
    std::string Drawn_Up_To(const std::string& name, std::size_t& from) {
        const std::size_t to = std::stoul(Read_File(dir.file(name + ".len")));
        const std::string drawn = trace.substr(from, to - from);
        from = to;
        return drawn;
    }
    // A step's report verifies and prints each value typed ("50" as " = 50.0..."), or stands open with
    // the page not verified either.
    template <class Loads>
    void Expect_Printed_Or_Open(const std::string& report, const std::string& drawn, const Loads& loads) {
        if (Has(report, "Nachweis erbracht")) {
            for (const auto& [text, load] : loads)
                EXPECT_TRUE(Has(report, " = " + std::string(text) + ".0")) << text << " printed\n" << From_Cp437(report);
        } else {
            EXPECT_TRUE(Has(report, "Tragfähigkeit nicht"_cp)) << From_Cp437(report);
            EXPECT_TRUE(Has(drawn, "\"offen: ") || Has(drawn, "nicht ok") || Has(drawn, "\"XXXXXX\""))
                << "the page not verified either";
        }
    }
};

// B003's welded tab (l_w 200 mm over the full length, plates 10 and 16 mm). Each kind dimensioned
// first: the slot weld d 50, l 100 and a 10 mm, the plug weld d 22 and a = t₁ = 10 mm, the butt
// weld through the full thickness, the fillet weld a 5 mm; then the other kind (the fillet weld,
// for the fillet weld the butt weld), on which a load is typed in each form in turn: the section
// forces N_Ed 50 and V∥,Ed 30 kN, the forces on the throat F(σ⊥) 100 and F(τ∥) 30 kN over 200 mm
// (500 and 150 kN/m), the stresses σ⊥ 80 and τ∥ 50 N/mm², the simplified method's F_w,Ed 90 kN
// (450 kN/m); after each, the first kind again and back. Saved after each step: the file holds every
// value of the form typed last, on the first kind as on the other, and the report either verifies
// and prints them or stands open, with the page open too: never "Nachweis erbracht" beside a load
// left out of the file. On the slot weld dimensioned first, today's window brought back its older
// N_Ed of 0 beside the 30 kN typed.
TEST_F(Memory_Walk_Real, EveryWeldKindDimensionedFirstKeepsTheLoadsTypedOnAnotherUnderXvfb) {
    position = "B003";
    using WC = Weld_Connection;
    Scratch_Dir planned;
    fs::copy(std::string(BASIS_SOURCE_DIR) + "/host", planned.file("host"), fs::copy_options::recursive);
    for (const char* folder : {"EXEC", "DATA", "DRAM"}) setenv(folder, planned.file(std::string("host/") + folder).c_str(), 1);
    Walk_Plan plan(planned.path, Read_File(dir.file("B003_01.INP")), 3);
    plan.Position_Input = "B003_01.INP";
    plan.Position_Report = "B003_01.OLI";
    WC& W = Connection.welded;

    struct Form {
        const char* name;
        int directional, mode;
        std::vector<std::pair<double WC::*, const char*>> typed;
    };
    const Form forms[] = {
        {"the section forces", 1, Weld_Section_Forces, {{&WC::N_Ed, "50"}, {&WC::V_par_Ed, "30"}}},
        {"the forces on the throat", 1, Weld_Line_Forces, {{&WC::F_sigma_perp, "100"}, {&WC::F_tau_par, "30"}}},
        {"the stresses on the throat", 1, Weld_Stresses, {{&WC::sigma_perp, "80"}, {&WC::tau_par, "50"}}},
        {"the simplified method's resultant", 0, Weld_Line_Forces, {{&WC::F_w_Ed, "90"}}},
    };
    struct Kind {
        const char* name;
        int type, other;
    };
    const Kind kinds[] = {{"slot weld", Weld_Slot, Weld_Fillet},
                          {"plug weld", Weld_Plug, Weld_Fillet},
                          {"butt weld", Weld_Butt, Weld_Fillet},
                          {"fillet weld", Weld_Fillet, Weld_Butt}};
    // What each step's save must hold: the kind, and the loads typed last with their record values.
    struct Step {
        std::string name, saved;   // what was done, and the save's files
        int type;
        std::vector<std::pair<std::string, std::pair<double WC::*, double>>> loads;
    };
    std::vector<Step> expected;
    for (const Kind& k : kinds) {
        const std::string kind = k.name;
        plan.Click_Box(&W.weld.type, k.type);
        switch (k.type) {
            case Weld_Slot:
                plan.Type(&W.weld.d, "50");
                plan.Type(&W.weld.l, "100");
                plan.Type(&W.weld.a, "10");
                break;
            case Weld_Plug:
                plan.Type(&W.weld.d, "22");
                plan.Type(&W.weld.a, "10");
                break;
            case Weld_Butt:
                plan.Click_Box(&W.weld.full_penetration, 1);
                break;
            default: plan.Type(&W.weld.a, "5");
        }
        expected.push_back({kind + " dimensioned", plan.Save(), k.type, {}});
        plan.Click_Box(&W.weld.type, k.other);
        for (const Form& f : forms) {
            if (Page_Edit_Flags.weld_directional_method != f.directional)
                plan.Click_Box(&Page_Edit_Flags.weld_directional_method, f.directional);
            if (W.force_mode != f.mode) plan.Click_Box(&W.force_mode, f.mode);
            Step typed{kind + ", " + f.name + " typed on the other kind", "", k.other, {}};
            for (const auto& [member, text] : f.typed)
                typed.loads.push_back({text, {member, plan.Type(&(W.*member), text)}});
            typed.saved = plan.Save();
            expected.push_back(typed);
            plan.Click_Box(&W.weld.type, k.type);
            expected.push_back({kind + " again, " + f.name, plan.Save(), k.type, typed.loads});
            plan.Click_Box(&W.weld.type, k.other);
        }
    }
    const std::string steps = plan.steps + End_By_Key + "sh sleep 1.2\nkey Down Return\n";
    if (!Drive(steps)) GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 1) << "saved, then ended without saving again";

    std::size_t from = 0;
    for (const Step& step : expected) {
        SCOPED_TRACE(step.name + " (" + step.saved + ")");
        const Connection_Record saved = Saved_At(step.saved);
        const std::string report = Report_At(step.saved), drawn = Drawn_Up_To(step.saved, from);
        EXPECT_EQ(saved.welded.weld.type, step.type);
        for (const auto& [text, load] : step.loads)
            EXPECT_NEAR(saved.welded.*load.first, load.second, 1e-6 * load.second) << "typed " << text << ", saved";
        Expect_Printed_Or_Open(report, drawn, step.loads);
    }
}

// B002's bolted tab (M20 10.9 through plates 10 and 16 mm, categories A and D, F_v,Ed 60 and F_t,Ed
// 40 kN). Each kind dimensioned first as a person enters it: the rivet's hole d₀ 21 mm, the injection
// bolt's resin f_b 140 N/mm², the pin's d 30 and d₀ 31 mm, the anchor bolt's embedment h_ef 200 mm, the
// bolt as shipped; then the other kind (the bolt, for the bolt the pin, its d and d₀ typed as well),
// on which every load field it shows takes a value of its own (F_v,Ed 77, F_v,Ed,ser 33, ΣF_v,Ed 55,
// F_t,Ed 44, F_t,Ed,ser 22 kN, as far as shown); then the first kind again and the other again, saved
// after each step. Each file saved after the loads were typed holds every value typed, on either
// kind, and its report verifies and prints them or stands open, with the page not verified either.
// On the pin chosen first, today's window gave the pin back its older force of 60 kN.
TEST_F(Memory_Walk_Real, EveryFastenerKindDimensionedFirstKeepsTheLoadsTypedOnAnotherUnderXvfb) {
    position = "B002";
    using BC = Bolt_Connection;
    Scratch_Dir planned;
    fs::copy(std::string(BASIS_SOURCE_DIR) + "/host", planned.file("host"), fs::copy_options::recursive);
    for (const char* folder : {"EXEC", "DATA", "DRAM"}) setenv(folder, planned.file(std::string("host/") + folder).c_str(), 1);
    Walk_Plan plan(planned.path, Read_File(dir.file("B002_01.INP")), 2);
    plan.Position_Input = "B002_01.INP";
    plan.Position_Report = "B002_01.OLI";
    BC& B = Connection.bolted;
    Fastener& F = B.fastener;

    const std::pair<double BC::*, const char*> loads[] = {
        {&BC::F_v_Ed, "77"}, {&BC::F_v_Ed_ser, "33"}, {&BC::Sum_F_v_Ed, "55"}, {&BC::F_t_Ed, "44"}, {&BC::F_t_Ed_ser, "22"}};
    const auto dimension = [&](int kind) {
        switch (kind) {
            case Fastener_Rivet: plan.Type(&F.d_0, "21"); break;
            case Fastener_Injection_Bolt: plan.Type(&F.f_b_resin, "140"); break;
            case Fastener_Pin:
                plan.Type(&F.d_pin, "30");
                plan.Type(&F.d_0, "31");
                break;
            case Fastener_Anchor_Bolt: plan.Type(&F.l_e, "200"); break;
            default: break;
        }
    };
    struct Step {
        std::string name, saved;
        int kind;
        std::vector<std::pair<std::string, std::pair<double BC::*, double>>> loads;
    };
    std::vector<Step> expected;
    for (const int kind : {Fastener_Rivet, Fastener_Injection_Bolt, Fastener_Pin, Fastener_Anchor_Bolt, Fastener_Bolt}) {
        const int other = kind == Fastener_Bolt ? Fastener_Pin : Fastener_Bolt;
        const std::string name = "kind " + std::to_string(kind);
        if (kind != Fastener_Bolt) plan.Choose_Row(&F.type, kind);
        dimension(kind);
        expected.push_back({name + " dimensioned", plan.Save(), kind, {}});
        plan.Choose_Row(&F.type, other);
        if (other == Fastener_Pin) dimension(Fastener_Pin);
        Step typed{name + ", the loads typed on kind " + std::to_string(other), "", other, {}};
        for (const auto& [member, text] : loads) {
            double value = 0.0;
            if (plan.Type_If_Shown(&(B.*member), text, value)) typed.loads.push_back({text, {member, value}});
        }
        EXPECT_FALSE(typed.loads.empty()) << "every kind shows its force";
        typed.saved = plan.Save();
        expected.push_back(typed);
        plan.Choose_Row(&F.type, kind);
        expected.push_back({name + " again", plan.Save(), kind, typed.loads});
        plan.Choose_Row(&F.type, other);
        expected.push_back({name + ", the other kind again", plan.Save(), other, typed.loads});
        plan.Choose_Row(&F.type, Fastener_Bolt);
    }
    const std::string steps = plan.steps + End_By_Key + "sh sleep 1.2\nkey Down Return\n";
    if (std::getenv("WALK_PLAN_ONLY")) GTEST_SKIP() << steps;
    if (!Drive(steps)) GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 1) << "saved, then ended without saving again";

    std::size_t from = 0;
    for (const Step& step : expected) {
        SCOPED_TRACE(step.name + " (" + step.saved + ")");
        const Connection_Record saved = Saved_At(step.saved);
        const std::string report = Report_At(step.saved), drawn = Drawn_Up_To(step.saved, from);
        EXPECT_EQ(saved.bolted.fastener.type, step.kind);
        for (const auto& [text, load] : step.loads)
            EXPECT_DOUBLE_EQ(saved.bolted.*load.first, load.second) << "typed " << text << ", saved";
        Expect_Printed_Or_Open(report, drawn, step.loads);
    }
}

}  // namespace
