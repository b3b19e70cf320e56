// The main window as a person meets it: the built program in a real SDL window on a virtual X
// display (Xvfb), driven by xdotool with real pointer moves, clicks and typed characters, and
// looked at through screenshots of the X window (xwd), not through the program's own dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/connection_record.h"
#include "app/example_positions.h"
#include "gui/note_lines.h"
#include "held_steps.h"
#include "platform/host_demo_sheet.h"
#include "real_window_driver.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text_source.h"
#include "window_scripts.h"

// Typed into the remarks editor, the text shows in the window as it is typed, "bestätigen" takes it
// and the save keeps it in the input file. Everything shown after the editor was used is drawn: the
// save's note in the top strip and the box "Hilfe".
TEST_F(Main_Window_Real, RemarksTypedShowAndAreSavedAndLaterBoxesAreDrawnUnderXvfb) {
    if (!Drive("await 1 sheet define 1 \n"
               "click 769 25\nawait 1 \"Ausdrucksteuerung\"\n"
               "click 378 178\nawait 1 sheet define 3 \n"
               "click 500 350\ntype Vorbemerkung zur Statik\nawait 1 \"Vorbemerkung zur Statik\"\nshot editor\n"
               "click 784 251\nawait 1 sheet undefine 3\n"
               "click 671 658\nawait 1 sheet undefine 2\n"
               "click 904 25\nawait 1 note \"Der aktuelle Datenzustand wurde gesichert.\"\nshot saved\n"
               "click 949 25\nawait 1 message \"Hilfe\"\nshot help\nkey Return\nawait 2 sheet undefine 2\n"
               "click 994 25\n" + End_Dialog_Shown() + "click 616 440\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 1) << "saved and ended";
    EXPECT_FALSE(Has(trace, "\nmenu ")) << "a typed key opened the context menu";

    // The text stands on the box's first line (from 229 on the baseline 294) as it is typed.
    const Window_Shot editor = Shot("editor");
    ASSERT_EQ(editor.width, 1024);
    EXPECT_GT(editor.count(0x000000, 229, 284, 229 + 23 * 6, 296), 100);

    // The save's note stands in the top strip and no box in the middle of the window; the help's box
    // has its title bar there.
    const Window_Shot saved = Shot("saved"), help = Shot("help");
    EXPECT_GT(Saved_Note_Pixels(saved), 3000);
    EXPECT_EQ(saved.count(Title_Blue, 250, 250, 774, 518), 0);
    EXPECT_GT(help.count(Title_Blue, 250, 250, 774, 518), 3000);

    Text_Source input(Read_File(dir.file("B001_01.INP")));
    static Connection_Record stored{};
    ASSERT_EQ(Read_Input_File(input, &stored), 0);
    ASSERT_NE(stored.print.remarks, nullptr);
    EXPECT_STREQ(stored.print.remarks, "Vorbemerkung zur Statik\n");
}

// A window of another size shows the 1024 x 768 page whole: smaller, scaled down smoothly (each
// pixel a weighted mean of its neighbours, so that no stroke of a letter drops out), larger, at
// the largest whole factor with the rest of the window black around it; clicks reach what they hit
// at every size.
TEST_F(Main_Window_Real, ThePageScalesWithTheWindowAndClicksStillMapUnderXvfb) {
    if (!Drive("await 1 sheet define 1 \nshot full\n"
               "size 800 600\nshot small\n"
               "size 1280 900\nshot large\n"
               "click 238 96\nawait 1 sheet 1 code 10002\n"   // "Schrauben" at 110, 30 in the page
               "size 800 600\n"
               "click 141 23\nawait 1 sheet 1 code 10003\n"   // "Schweißen" at 181, 30
               "click 777 20\n" + End_Dialog_Shown() +  // "Ende" at 994, 25
               "click 327 304\nclick 481 344\n"))             // without saving, OK
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 0);
    const Window_Shot full = Shot("full"), small = Shot("small"), large = Shot("large");
    ASSERT_EQ(full.width, 1024);
    ASSERT_EQ(full.height, 768);

    // 1280 x 900: the page pixel for pixel, 128 px from the left and 66 from the top.
    ASSERT_EQ(large.width, 1280);
    ASSERT_EQ(large.height, 900);
    int differing = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) differing += large.pixel(128 + x, 66 + y) != full.pixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(large.count(0x000000, 0, 0, 127, 899) + large.count(0x000000, 1152, 0, 1279, 899), 2 * 128 * 900);

    // 800 x 600 (the page's proportions): each pixel the linear mix of the four page pixels around
    // its centre (on the mean within half a step of 255; 0.02 measured), where the nearest page
    // pixel alone is off by more than a step on the mean (2.3 measured: strokes that fall between
    // two samples drop out).
    ASSERT_EQ(small.width, 800);
    ASSERT_EQ(small.height, 600);
    const double f = 1024.0 / 800.0;
    double linear_error = 0, nearest_error = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const double sx = std::clamp((x + 0.5) * f - 0.5, 0.0, 1023.0), sy = std::clamp((y + 0.5) * f - 0.5, 0.0, 767.0);
            const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
            const int x1 = std::min(x0 + 1, 1023), y1 = std::min(y0 + 1, 767);
            const double ax = sx - x0, ay = sy - y0;
            for (int shift : {16, 8, 0}) {
                const auto c = [&](int px, int py) { return static_cast<double>(full.pixel(px, py) >> shift & 0xFF); };
                const double mixed = (1 - ay) * ((1 - ax) * c(x0, y0) + ax * c(x1, y0)) + ay * ((1 - ax) * c(x0, y1) + ax * c(x1, y1));
                const double shown = small.pixel(x, y) >> shift & 0xFF;
                linear_error += std::fabs(shown - mixed);
                nearest_error += std::fabs(c(static_cast<int>((x + 0.5) * f), static_cast<int>((y + 0.5) * f)) - shown);
            }
        }
    linear_error /= 800.0 * 600 * 3;
    nearest_error /= 800.0 * 600 * 3;
    EXPECT_LT(linear_error, 0.5);
    EXPECT_GT(nearest_error, 1.0);
}

// B003's welded tab as an engineer types: "250", Enter, "3", Enter into N_Ed, 30 ms a key, as the
// keyboard gives them. Enter takes 250 and opens the next field, M⊥,Ed, whose number the 3 replaces;
// the next Enter goes on to V∥,Ed, whose field alone is framed in blue; Ctrl+S saves, and the saved
// file holds both values.
TEST_F(Main_Window_Real, EnterTakesTheValueAndMovesOnUnderXvfb) {
    position = "B003";
    if (!Drive("await 1 sheet define 1 \n"
               "click 181 30\nawait 1 sheet 1 code 10003\n"
               "click 370 533\nawait 1 339 537 0 0,0,0 \"150.00\"\n"   // N_Ed's editor shows its number
               "xdo type --delay 30 250 ; key --delay 30 Return ; type --delay 30 3 ; key --delay 30 Return\n"
               "await 1 339 559 0 0,0,0 \"    3.00\"\nshot focus\n"
               + Save_By_Key +
               End_By_Key + "key Down Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 1) << "saved, then ended without saving again";
    Keep_Shot("focus", "enter-moves-on");

    // V∥,Ed has the keyboard, its editor open: framed in blue 2 px outside its dotted frame (text at
    // 339, 581), from x 330 to 412, y 566 to 588, where the editor's box leaves the frame in view.
    const Window_Shot focus = Shot("focus");
    ASSERT_EQ(focus.width, 1024);
    EXPECT_GT(focus.count(0x005AD2, 330, 566, 412, 588), 150);
    EXPECT_EQ(focus.count(0x005AD2, 0, 0, 1023, 767), focus.count(0x005AD2, 330, 566, 412, 588)) << "one frame";

    EXPECT_DOUBLE_EQ(Saved().welded.N_Ed, 250000.0);     // 250 kN
    EXPECT_DOUBLE_EQ(Saved().welded.M_perp_Ed, 3000.0);  // 3 kNm in N·m
}

// B003 as a slot weld, its dimensions typed ahead at 30 ms a key: "41", Tab, "100", Enter. The slot
// too short for its diameter after d is said at its fields, no box comes between the keys, and the
// saved file holds d = 41 and l = 100 mm.
TEST_F(Main_Window_Real, ASlotWeldTypedAheadLosesNoKeyUnderXvfb) {
    position = "B003";
    if (!Drive("await 1 sheet define 1 \n"
               "click 181 30\nawait 1 sheet 1 code 10003\n"
               "click 25 152\nawait 1 \"Schlitzdurchmesser\"\n"
               "click 230 192\n"
               "xdo type --delay 30 41 ; key --delay 30 Tab ; type --delay 30 100 ; key --delay 30 Return\n"
               "await 1 209 218 0 0,0,0 \" 100.0\"\nshot typed\n"
               + Save_By_Key +
               End_By_Key + "key Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 1);
    Keep_Shot("typed", "slot-weld-typed-ahead");
    EXPECT_FALSE(Has(trace, "message \"Fehler in den Eingabedaten\"")) << Trace_Lines(trace, {"message"});
    EXPECT_TRUE(Has(Notes_Said(trace), "Schlitzlänge l = 0.0 mm ≤ Schlitzdurchmesser d = 41.0 mm\n"))
        << "the error after d said at l";
    EXPECT_EQ(Saved().welded.weld.type, Weld_Slot);
    EXPECT_DOUBLE_EQ(Saved().welded.weld.d, 41.0);
    EXPECT_DOUBLE_EQ(Saved().welded.weld.l, 100.0);
}

// A walk of every switch of B003's weld as a person clicks and types, keys at typing speed: a load
// typed in each form in turn (the section forces N_Ed 120 kN and V∥,Ed 40 kN; the forces on the throat
// F(σ⊥) 100 kN and F(τ∥) 30 kN over 200 mm; the stresses σ⊥ 80 and τ∥ 50 N/mm²; the simplified
// method's F_w,Ed 90 kN), then every kind, method and force mode in pairs and back: a full butt weld
// and the other method on it, the fillet weld under each force mode, a plug weld (d 22, a 10 typed)
// and the fillet weld, the method back, a slot weld (d 40, l 100, a 10) and the fillet weld, the
// load's form again; Ctrl+S after each step. Each saved file holds the load typed; its report
// verifies that load, printed with its value, where the form shown follows from it, and is open
// naming it where not (on the plug and slot welds, under the section forces, a resultant under the
// directional method), with the page open as well; never a 0 or an older load verified.
TEST_F(Main_Window_Real, EveryWeldSwitchKeepsTheLoadTypedUnderXvfb) {
    position = "B003";
    enum Form { Section_Forces_Given, Forces_On_The_Throat, Resultant_Force_Given, Stresses_On_The_Throat };
    struct Load {
        const char* name;
        std::vector<std::pair<Point_On_Page, const char*>> typed;  // each field clicked and the keys typed
        int form, mode;
        bool directional;
        std::vector<std::pair<double Weld_Connection::*, double>> stored;
        std::string protocol;                                 // how the report's protocol prints it
        std::vector<std::string> named;                       // how the report names it where not taken
    };
    const Point_On_Page N_Field{370, 533}, V_Par_Field{370, 577}, F_Sigma_Field{370, 558}, F_Tau_Par_Field{370, 608},
        Sigma_Field{370, 538}, Tau_Par_Field{370, 588}, F_w_Field{370, 533};
    const Point_On_Page Fillet{25, 98}, Butt{25, 116}, Full_Penetration{120, 116}, Slot{25, 152}, Plug{25, 170};
    const Point_On_Page Directional{25, 430}, Simplified{25, 448}, Section_Forces{25, 475}, Line_Forces{25, 493},
        Stresses{25, 511};
    const Point_On_Page D_Field{230, 192};
    using WC = Weld_Connection;
    const Load loads[] = {
        {"section forces", {{N_Field, "120"}, {V_Par_Field, "40"}}, Section_Forces_Given, Weld_Section_Forces, true,
         {{&WC::N_Ed, 120000.0}, {&WC::V_par_Ed, 40000.0}}, "Normalkraft  N╬\\Ed╬r = 120.00 kN\n"_cp,
         {"Normalkraft  N╬\\Ed╬r = 120.00 kN  (nicht übertragbar, kein Nachweis)"_cp}},
        {"forces on the throat", {{F_Sigma_Field, "100"}, {F_Tau_Par_Field, "30"}},
         Forces_On_The_Throat, Weld_Line_Forces, true, {{&WC::F_sigma_perp, 500000.0}, {&WC::F_tau_par, 150000.0}},
         "F╬\\Ed╬r(σ╬\\⊥╬r) = 100.00 kN\n"_rf,
         {"nur in anderer Form vorhanden: F╬\\Ed╬r(σ╬\\⊥╬r) = 500.00 kN/m"_rf, "F╬\\Ed╬r(τ╬\\∥╬r) = 150.00 kN/m"_rf}},
        {"stresses on the throat", {{Sigma_Field, "80"}, {Tau_Par_Field, "50"}},
         Stresses_On_The_Throat, Weld_Stresses, true, {{&WC::sigma_perp, 80.0}, {&WC::tau_par, 50.0}},
         "σ╬\\⊥,Ed╬r = 80.0 N/mm²\n"_rf,
         {"nur in anderer Form vorhanden: σ╬\\⊥,Ed╬r = 80.0 N/mm²"_rf, "τ╬\\∥,Ed╬r = 50.0 N/mm²"_rf}},
        {"the simplified method's resultant", {{F_w_Field, "90"}},
         Resultant_Force_Given, Weld_Line_Forces, false, {{&WC::F_w_Ed, 450000.0}},
         "F╬\\w,Ed╬r = 90.00 kN\n"_cp, {"nur in anderer Form vorhanden: F╬\\w,Ed╬r = 450.00 kN/m"_cp}},
    };
    // The state the walk has reached, and what each step saved expects.
    struct Step {
        const Load* load;
        int type, mode;
        bool directional;
    };
    std::vector<Step> steps;
    std::string script = "await 1 sheet define 1 \nclick 181 30\nawait 1 sheet 1 code 10003\n";
    int saves = 0;
    const auto type_into = [](Point_On_Page field, const char* keys) {
        return Click_At(field) + "type " + keys + "\nkey Return\n";
    };
    const auto save = [&](const Load& load, int type, int mode, bool directional, const char* shot = nullptr) {
        ++saves;
        const std::string n = std::to_string(saves);
        script += "key ctrl+s\nawait " + n + " note \"Der aktuelle Datenzustand wurde gesichert.\"\n" +
                  "sh cp B003_01.INP step" + n + ".INP; cp B003_01.OLI step" + n + ".OLI; wc -c < trace.txt > step" + n +
                  ".len\n";
        if (shot) script += std::string("shot ") + shot + "\n";
        steps.push_back({&load, type, mode, directional});
    };
    // The window's own choices: the simplified method shows stresses as forces on the throat, and
    // the directional method gives them back unless another force mode was clicked meanwhile.
    bool directional = true, stresses_kept = false;
    int mode = Weld_Section_Forces;
    const auto flip = [&] {
        directional = !directional;
        script += Click_At(directional ? Directional : Simplified);
        if (!directional && mode == Weld_Stresses) {
            mode = Weld_Line_Forces;
            stresses_kept = true;
        } else if (directional && stresses_kept) {
            mode = Weld_Stresses;
            stresses_kept = false;
        }
    };
    const auto choose_mode = [&](int m) {
        script += Click_At(m == Weld_Section_Forces ? Section_Forces : m == Weld_Line_Forces ? Line_Forces : Stresses);
        mode = m;
        stresses_kept = false;
    };
    for (const Load& load : loads) {
        if (load.directional != directional) flip();
        choose_mode(load.mode);
        for (const auto& [field, keys] : load.typed) script += type_into(field, keys);
        save(load, Weld_Fillet, mode, directional);
        script += Click_At(Butt) + Click_At(Full_Penetration);
        save(load, Weld_Butt, mode, directional);
        flip();
        save(load, Weld_Butt, mode, directional);
        script += Click_At(Fillet);
        save(load, Weld_Fillet, mode, directional);
        for (int m : {Weld_Section_Forces, Weld_Line_Forces, Weld_Stresses}) {
            if (m == Weld_Stresses && !directional) continue;   // offered with the directional method only
            choose_mode(m);
            save(load, Weld_Fillet, mode, directional);
        }
        // The hole's fields in their order, typed ahead at typing speed: d, l (left as it is) and a.
        script += Click_At(Plug) + Click_At(D_Field) +
                  "xdo type --delay 30 22 ; key --delay 30 Tab Tab ; type --delay 30 10 ; key --delay 30 Return\n";
        // The plug weld under the forces on the throat, open, and the fillet weld again, verified, seen.
        const bool seen = load.form == Forces_On_The_Throat;
        save(load, Weld_Plug, mode, directional, seen ? "plug-open" : nullptr);
        script += Click_At(Fillet);
        save(load, Weld_Fillet, mode, directional, seen ? "fillet-again" : nullptr);
        flip();
        save(load, Weld_Fillet, mode, directional);
        script += Click_At(Slot) + Click_At(D_Field) +
                  "xdo type --delay 30 40 ; key --delay 30 Tab ; type --delay 30 100 ; key --delay 30 Tab ; "
                  "type --delay 30 10 ; key --delay 30 Return\n";
        save(load, Weld_Slot, mode, directional);
        script += Click_At(Fillet);
        if (load.directional != directional) flip();
        choose_mode(load.mode);
        save(load, Weld_Fillet, mode, directional);
    }
    script += End_By_Key + "sh sleep 1.2\nkey Down Return\n";
    if (!Drive(script)) GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());

    // Whether the weld of the step shows a form that follows from the load's (as the check derives one
    // form from another): a slot or plug weld its section forces only; the section forces only from
    // themselves; under the directional method the forces or stresses on the throat from the section
    // forces and from one another; under the simplified method a resultant from every form.
    const auto follows = [](const Step& k) {
        const int given = k.load->form;
        if (Is_Slot_Or_Plug(k.type) || k.mode == Weld_Section_Forces) return given == Section_Forces_Given;
        return !k.directional || given != Resultant_Force_Given;
    };
    std::size_t from = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& step = steps[k];
        const std::string n = std::to_string(k + 1);
        SCOPED_TRACE("step " + n + ": " + step.load->name + ", weld type " + std::to_string(step.type) + ", force mode " +
                     std::to_string(step.mode) + (step.directional ? ", directional" : ", simplified"));
        Text_Source input(Read_File(dir.file("step" + n + ".INP")));
        Connection_Record saved{};
        ASSERT_EQ(Read_Input_File(input.cursor, &saved), 0);
        EXPECT_EQ(saved.welded.weld.type, step.type);
        for (const auto& [field, value] : step.load->stored)
            EXPECT_NEAR(saved.welded.*field, value, 1e-6 * value) << "the load typed, saved";
        const std::string report = Read_File(dir.file("step" + n + ".OLI"));
        const std::size_t to = std::stoul(Read_File(dir.file("step" + n + ".len")));
        const std::string page = trace.substr(from, to - from);
        from = to;
        // Under the section forces on a slot or plug weld the normal force is printed as given and
        // leaves the result open; a load given on the throat is named on the line of loads not taken.
        const bool open = !follows(step) || (step.load->form == Section_Forces_Given && Is_Slot_Or_Plug(step.type));
        if (open) {
            for (const std::string& named : step.load->named) EXPECT_TRUE(Has(report, named)) << From_Cp437(report);
            EXPECT_TRUE(Has(report, "Tragfähigkeit nicht nachgewiesen (offen: "_cp)) << From_Cp437(report);
            EXPECT_FALSE(Has(report, "Nachweis erbracht")) << From_Cp437(report);
            EXPECT_TRUE(Has(page, "\"offen: ")) << "the page open too";
        } else {
            EXPECT_TRUE(Has(report, step.load->protocol)) << From_Cp437(report);
            EXPECT_TRUE(Has(report, "Nachweis erbracht")) << From_Cp437(report);
            EXPECT_FALSE(Has(report, "offen")) << From_Cp437(report);
        }
    }
    EXPECT_EQ(steps.size(), static_cast<std::size_t>(saves));
    // As the window shows it: on the plug weld the open reason in red under U_max (from y 490 on the
    // plug's page), back on the fillet weld U_max in green (at 349, 659 under the line forces).
    Keep_Shot("plug-open", "weld-walk-plug-open");
    Keep_Shot("fillet-again", "weld-walk-fillet-again");
    const Window_Shot plug = Shot("plug-open"), fillet = Shot("fillet-again");
    ASSERT_EQ(plug.width, 1024);
    EXPECT_GT(plug.count(0xFF0000, 20, 490, 470, 540), 100) << "the open reason in red";
    EXPECT_GT(fillet.count(0x008000, 340, 650, 470, 675), 30) << "U_max in green";
    EXPECT_EQ(fillet.count(0xFF0000, 20, 640, 470, 740), 0) << "no open reason";
}

// B003 whose file holds loads in two forms beside empty section forces (F_w,Ed = 100 kN/m and σ⊥,Ed =
// 50 N/mm²), walked as a person clicks at typing speed: the stresses, the simplified method, the line
// forces, the directional method, the section forces, Ctrl+S after each. Each saved file holds both
// loads; each report and page is open, never "Nachweis erbracht", its verdict worded as the input
// check's line (a load beside the form checked "außerdem in anderer Form vorhanden").
TEST_F(Main_Window_Real, LoadsGivenInSeveralFormsStayThroughTheWeldSwitchesUnderXvfb) {
    position = "B003";
    Write_File(dir.file("B003_01.INP"),
               Edited_Tokens(Read_File(dir.file("B003_01.INP")), {{61, 1, "0"}, {61, 2, "0"}, {61, 6, "0"}, {61, 7, "0"},
                                                                  {61, 9, "50"}, {61, 10, "0"}, {61, 12, "100000"}}));
    const Point_On_Page Directional{25, 430}, Simplified{25, 448}, Section_Forces{25, 475}, Line_Forces{25, 493},
        Stresses{25, 511};
    std::string script = "await 1 sheet define 1 \nclick 181 30\nawait 1 sheet 1 code 10003\n";
    int saves = 0;
    for (Point_On_Page p : {Stresses, Simplified, Line_Forces, Directional, Section_Forces}) {
        const std::string n = std::to_string(++saves);
        script += Click_At(p) + "key ctrl+s\nawait " + n + " note \"Der aktuelle Datenzustand wurde gesichert.\"\n" +
                  "sh cp B003_01.INP step" + n + ".INP; cp B003_01.OLI step" + n + ".OLI; wc -c < trace.txt > step" + n +
                  ".len\n";
    }
    script += End_By_Key + "sh sleep 1.2\nkey Down Return\n";
    if (!Drive(script)) GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    std::size_t from = 0;
    for (int k = 1; k <= saves; ++k) {
        const std::string n = std::to_string(k);
        SCOPED_TRACE("step " + n);
        Text_Source input(Read_File(dir.file("step" + n + ".INP")));
        Connection_Record saved{};
        ASSERT_EQ(Read_Input_File(input.cursor, &saved), 0);
        EXPECT_DOUBLE_EQ(saved.welded.F_w_Ed, 100000.0);
        EXPECT_DOUBLE_EQ(saved.welded.sigma_perp, 50.0);
        const std::string report = Read_File(dir.file("step" + n + ".OLI"));
        const bool beside = Has(report, "Belastung außerdem in anderer Form vorhanden: "_cp);
        EXPECT_TRUE(Has(report, beside ? "Tragfähigkeit nicht nachgewiesen (offen: Belastung außerdem in anderer Form vorhanden)"_cp
                                       : "Tragfähigkeit nicht nachgewiesen (offen: Belastung nur in anderer Form gegeben)"_cp))
            << From_Cp437(report);
        EXPECT_FALSE(Has(report, "Nachweis erbracht")) << From_Cp437(report);
        const std::size_t to = std::stoul(Read_File(dir.file("step" + n + ".len")));
        EXPECT_TRUE(Has(trace.substr(from, to - from), "\"offen: ")) << "the page open too";
        from = to;
    }
}

// B004's T-stub between the beam flanges clicked as a person does: four bolts per row chosen in the
// list, then the inner row and the list again clicked where they stood before the four bolts came;
// each click hits its row, as the choice keeps the rows in their places, and the saved file holds
// the inner row with two bolts per row.
TEST_F(Main_Window_Real, FourBoltsPerRowKeepTheRowsInPlaceUnderXvfb) {
    position = "B004";
    if (!Drive("await 1 sheet define 1 \n"
               "click 252 30\nawait 1 sheet 1 code 10004\n"
               "click 25 499\nawait 1 \"Schraubenreihe am freien Zugrand\"\n"
               "click 285 665\nupto list\nclick 264 696\nawait 1 0,0,0 \"Zugsteife\"\nshot four\n"
               "click 215 607\nawait 1 0,0,0 \"Schraubenreihe neben dem Trägerzugflansch\"\n"
               "click 285 665\nupto list\nclick 264 683\n"
               + Save_By_Key +
               End_By_Key + "key Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_EQ(driver, "") << run.err << Read_File(dir.file("err.txt"));
    EXPECT_EQ(exit_code, 1);
    Keep_Shot("four", "tstub-four-bolts-rows-in-place");
    const T_Stub_Tension& T = Saved().tension;
    EXPECT_EQ(T.location, T_Stub_End_Plate);
    EXPECT_EQ(T.inner_row, 1);
    EXPECT_EQ(T.bolts_per_row, 2);
}

// B004's T-stub given two rows as a person does, 30 ms a key: the count 2 and row 2's force 200 kN
// typed, the end-plate extension chosen (which takes one row, but row 2 carries a force: the rows
// stay, "> 1: im Überstand nicht berechenbar"), then "Vorgabe der wirksamen Längen" ticked and the
// lengths typed. The given lengths are shared by every row, whose forces the report sums: row 2's
// force stands on the page, takes 150 kN typed, and the saved file and its report hold both rows. The flange's heading names the extension chosen, "(Stirnblech)", not the
// column flange whose model the given lengths compute.
TEST_F(Main_Window_Real, GivenLengthsKeepEveryRowsForceOnThePageUnderXvfb) {
    position = "B004";
    if (!Drive("await 1 sheet define 1 \n"
               "click 252 30\nawait 1 sheet 1 code 10004\n"
               "click 263 561\nawait 1 239 565 0 0,0,0 \"1\"\n"   // n_b's editor shows its number
               "xdo key --delay 30 End BackSpace ; type --delay 30 2 ; key --delay 30 Return\n"
               "await 1 \"in Reihe 2\"\n"
               "click 840 480\nawait 1 811 484 0 0,0,0 \"0.0\"\n"   // row 2's F_t,Ed in its editor
               "xdo key --delay 30 End BackSpace BackSpace BackSpace ; type --delay 30 200 ; key --delay 30 Return\n"
               "await 1 811 484 0 0,0,0 \" 200.0\"\n"
               "click 25 521\nawait 1 \"> 1: im Überstand nicht berechenbar\"\n"
               "upto extension\n"
               "click 25 457\nawait 1 \"für Modus 1\"\n"
               // The rows refused at the extension gave no lengths to start from: Σl_eff,1 and
               // Σl_eff,2 typed from the box by Tab, 300 and 280 mm.
               "xdo key --delay 30 Tab ; type --delay 30 300 ; key --delay 30 Return ; type --delay 30 280 ; "
               "key --delay 30 Return\n"
               "click 840 480\nawait 1 811 484 0 0,0,0 \"200.0\"\n"   // row 2's force, still on the page
               "xdo key --delay 30 End BackSpace BackSpace BackSpace BackSpace BackSpace ; type --delay 30 150 ; "
               "key --delay 30 Return\n"
               "await 1 811 484 0 0,0,0 \" 150.0\"\nshot given\n"
               + Save_By_Key +
               End_By_Key + "key Down Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 1) << "saved, then ended without saving again";
    Keep_Shot("given", "tstub-given-lengths-every-row");
    const std::string given = trace.substr(static_cast<std::size_t>(std::atol(Read_File(dir.file("extension.len")).c_str())));
    EXPECT_TRUE(Has(given, "\"in Reihe 2\"")) << "row 2 on the page with given lengths";
    EXPECT_TRUE(Has(given, "\"(Stirnblech)\""));
    EXPECT_FALSE(Has(given, "(Stützenflansch)")) << "the location chosen, not the model's";
    // Row 2's label in the window, beside its field.
    EXPECT_GT(Shot("given").count(0x000000, 688, 480, 760, 496), 20);
    const T_Stub_Tension& T = Saved().tension;
    EXPECT_EQ(T.lengths_given, 1);
    EXPECT_EQ(T.location, T_Stub_Extension);
    EXPECT_EQ(T.row_count, 2);
    EXPECT_DOUBLE_EQ(T.F_t_Ed[0], 100000.0);   // 100 kN as B004 holds it
    EXPECT_DOUBLE_EQ(T.F_t_Ed[1], 150000.0);
    const std::string report = From_Cp437(Read_File(dir.file("B004_01.OLI")));
    EXPECT_TRUE(Has(report, "Bemessungswert der Zugkraft je Schraube in Reihe 2 F╬\\t,Ed╬r = 150.0 kN")) << report;
    EXPECT_TRUE(Has(report, "Reihe 2, Schrauben:  2╬/.╬rF╬\\t,Ed╬r = 300.0 kN")) << report;
    EXPECT_TRUE(Has(report, "Jede Schraubenreihe ist zusätzlich einzeln")) << report;
}

// A key typed before a box appeared never goes into it: Ctrl+S and Enter typed in one go on B001 with
// plate 1 at 0 mm (whose box of input errors the person answered when the position opened), while
// the program is held, so that both wait for it as for a busy program. The save's box of input
// errors shows and stays, although the Enter came before it; the person answers it after a pause,
// and the save's note follows.
TEST_F(Main_Window_Real, AKeyTypedBeforeABoxNeverGoesIntoItUnderXvfb) {
    static Connection_Record R{};
    Example_Positions[0].setup(R);
    R.bolted.plate_1.t = 0.0;
    Write_File(dir.file("B001_01.INP"), Input_File_Of(R));
    if (!Drive("await 1 message \"Fehler in den Eingabedaten\"\nkey Return\nawait 1 sheet undefine 2\n"
               "stop\nxdo key --delay 30 ctrl+s Return\ncont\n"
               "await 2 message \"Fehler in den Eingabedaten\"\nshot box\nsh sleep 1.2\n"
               "key Return\nawait 1 note \"Der aktuelle Datenzustand wurde gesichert.\"\n"
               + End_By_Key + "key Return\n"
               "await 3 message \"Fehler in den Eingabedaten\"\nkey Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 1);
    Keep_Shot("box", "box-after-typed-ahead-enter");
    // The box of the errors (520 px wide for its line, from x 252) stands in the window's middle: its
    // title bar reaches left of where the save's own box (376 px, from x 324) would begin.
    const Window_Shot box = Shot("box");
    ASSERT_EQ(box.width, 1024);
    EXPECT_GT(box.count(Title_Blue, 256, 320, 320, 360), 500) << "the typed-ahead Enter closed the box of errors";
    const std::string errors = "message \"Fehler in den Eingabedaten\" \"Schraubenverbindung, Blech 1: Blechdicke t = 0.0 mm < "
                               "0.1 mm\" \"Schraubenverbindung: Fehler in den Blechdicken\"\n";
    EXPECT_EQ(Trace_Lines(trace, {"message"}), errors + errors + errors);
}

// Keys typed across a save and across the box of input errors that a tab change brings reach the
// page, in their order, none lost:
// - B001's bolted tab, t1 opened: Ctrl+S, "13" and Enter typed ahead at 60 ms a key. The save's note
//   takes no key, so 13 goes into t1 and Enter takes it; Ctrl+Q follows at once.
// - B001's welded tab, plate 1 set to 0 mm (an error said at its field): Alt+5, Tab and "25" typed
//   ahead at 30 ms a key; the box of input errors comes; "0", Tab and "300" are typed on it, then
//   Enter answers it after a pause. The box keeps every key but its own: Tab opens the T-stub's
//   t_p, which takes 250, Tab b_p, which takes 300.
TEST_F(Main_Window_Real, KeysTypedAcrossTheSaveAndAnErrorBoxReachThePageUnderXvfb) {
    if (!Drive("await 1 sheet define 1 \n"
               "click 110 30\nawait 1 sheet 1 code 10002\n"
               "click 700 120\nawait 1 681 124 0 0,0,0 \"10.0\"\n"   // t1's editor shows its number
               "xdo key --delay 60 ctrl+s ; type --delay 60 13 ; key --delay 60 Return ctrl+q\n"
               + End_Dialog_Shown() + "key Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 1);
    EXPECT_FALSE(Has(trace, "message \"Hinweis\"")) << Trace_Lines(trace, {"message"});
    EXPECT_TRUE(Has(trace, "note \"Der aktuelle Datenzustand wurde gesichert.\"\n"));
    EXPECT_DOUBLE_EQ(Saved().bolted.plate_1.t, 13.0);

    if (!Drive("await 1 sheet define 1 \n"
               "click 181 30\nawait 1 sheet 1 code 10003\n"
               "click 700 120\nawait 1 681 124 0 0,0,0 \"10.0\"\n"   // plate 1's t on the welded tab
               "xdo type --delay 30 0 ; key --delay 30 Return\nawait 1 Blechdicke t = 0.0 mm < 0.1 mm\n"
               "xdo key --delay 30 alt+5 Tab ; type --delay 30 25\n"
               "await 1 message \"Fehler in den Eingabedaten\"\nshot box\n"
               "xdo type --delay 30 0 ; key --delay 30 Tab ; type --delay 30 300\nsh sleep 1.2\nkey Return\nshot typed\n"
               "key Return ctrl+q\n" + End_Dialog_Shown() + "key Return\n"
               "await 2 message \"Fehler in den Eingabedaten\"\nkey Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 1);
    Keep_Shot("box", "error-box-of-a-tab-change");
    Keep_Shot("typed", "keys-typed-on-the-box-in-the-page");
    const Window_Shot box = Shot("box");
    ASSERT_EQ(box.width, 1024);
    EXPECT_GT(box.count(Title_Blue, 250, 250, 774, 518), 3000) << "the box of errors stood";
    const Connection_Record& R = Saved();
    EXPECT_DOUBLE_EQ(R.welded.plate1.t, 0.0);
    EXPECT_DOUBLE_EQ(R.compression.plate.t, 250.0);
    EXPECT_DOUBLE_EQ(R.compression.plate.b, 300.0);
}

// A whole new position entered and saved without a click, 30 ms a key: on the general tab the bolted
// connection and both T-stubs switched off and the verification on (past the seven partial factors,
// greyed in their places while the standard's values hold), Ctrl+Tab twice to the welded tab, its
// values one after another with Enter (one more each past the filler's greyed strength and the
// packing's greyed thickness), Ctrl+S, and
// Ctrl+Q with the end dialog's first choice.
TEST_F(Main_Window_Real, ANewPositionIsEnteredAndSavedByKeyboardUnderXvfb) {
    position = "N001";
    if (!Drive("await 1 sheet define 1 \n"
               "xdo key --delay 30 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space Tab Tab space Tab space Tab space ctrl+Tab ctrl+Tab Tab Tab Tab Tab Tab\n"
               "await 1 \"Schweißnahtlänge\"\n"
               "xdo type --delay 30 200 ; key --delay 30 Return ; type --delay 30 4 ; key --delay 30 Return Return Return Return ; "
               "type --delay 30 10 ; key --delay 30 Return ; type --delay 30 B1 ; key --delay 30 Return ; type --delay 30 12 ; "
               "key --delay 30 Return ; type --delay 30 B2 ; key --delay 30 Return Return ; type --delay 30 150 ; key --delay 30 Return ; "
               "type --delay 30 20 ; key --delay 30 Return\n"
               "await 1 339 559 0 0,0,0 \"   20.00\"\n"
               + Save_By_Key +
               End_By_Key + "shot end\nkey Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 1);
    Keep_Shot("end", "end-dialog-by-keys");
    EXPECT_FALSE(Has(trace, "message \"Fehler in den Eingabedaten\"")) << Trace_Lines(trace, {"message"});
    const Connection_Record& R = Saved();
    EXPECT_EQ(R.bolted_active, 0);
    EXPECT_EQ(R.welded_active, 1);
    EXPECT_EQ(R.tension_active, 0);
    EXPECT_EQ(R.compression_active, 0);
    EXPECT_EQ(R.verification, 1);
    EXPECT_DOUBLE_EQ(R.welded.weld.l_w, 200.0);
    EXPECT_DOUBLE_EQ(R.welded.weld.a, 4.0);
    EXPECT_DOUBLE_EQ(R.welded.plate1.t, 10.0);
    EXPECT_DOUBLE_EQ(R.welded.plate2.t, 12.0);
    EXPECT_DOUBLE_EQ(R.welded.N_Ed, 150000.0);
    EXPECT_DOUBLE_EQ(R.welded.M_perp_Ed, 20000.0);
    // The end dialog's first choice framed in blue: its radio button and label, 2 px outside.
    const Window_Shot end = Shot("end");
    ASSERT_EQ(end.width, 1024);
    EXPECT_GT(end.count(0x005AD2, 400, 360, 620, 379), 300);
}

// A name reached by keyboard is replaced by what is typed, at 30 ms a key and typed ahead: on B001's
// bolted tab Enter from t1 opens plate 1's "Kennung", "AB" goes into it, Enter and Up come back to it,
// and "CD" replaces "AB": the saved file holds "CD".
TEST_F(Main_Window_Real, ANameReachedByKeyboardIsReplacedUnderXvfb) {
    if (!Drive("await 1 sheet define 1 \n"
               "click 110 30\nawait 1 sheet 1 code 10002\n"
               "click 700 120\nawait 1 681 124 0 0,0,0 \"10.0\"\n"   // t1's editor shows its number
               "xdo key --delay 30 Return ; type --delay 30 AB ; key --delay 30 Return Up ; type --delay 30 CD ; "
               "key --delay 30 Return\n"
               "await 1 \"CD\"\nshot name\n"
               + Save_By_Key +
               End_By_Key + "key Down Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 1) << "saved, then ended without saving again";
    Keep_Shot("name", "name-replaced-by-keyboard");
    std::string name = Saved().bolted.plate_1.material.designation;
    name.erase(name.find_last_not_of(' ') + 1);
    EXPECT_EQ(name, "CD");
}

// No red frame without its reason, typed at 30 ms a key: a new T-stub in tension made an end plate
// with four bolts per row, whose new stiffener t_st = 0.0 the check accepts (U_max = 0.815 ok), and a
// new welded connection typed ahead, whose throat a = 4.0 mm lies below the German annex's
// a_min = 4.5 mm for its 25 mm plate 1, a note the check accepts: said at a when it came, and no frame
// once the user moved on. The list of bolts per row is chosen from once it stands open ("upto"): a
// click that came before the list showed would hit the page under it.
TEST_F(Main_Window_Real, NoRedFrameWithoutItsReasonUnderXvfb) {
    constexpr std::uint32_t Mark_Red = 0xDC0000;
    position = "N001";
    if (!Drive("await 1 sheet define 1 \n"
               "click 276 478\nkey alt+4\nawait 1 \"Nachweis eines T-Stummels unter Zugbeanspruchung:\"\n"
               "click 645 120\ntype 20\nkey Return\nclick 25 499\nclick 270 665\nupto list\nclick 264 696\nclick 262 727\n"
               "xdo type --delay 30 60 ; key --delay 30 Return ; type --delay 30 40 ; key --delay 30 Return ; "
               "type --delay 30 40 ; key --delay 30 Return ; type --delay 30 40 ; key --delay 30 Return Return Return ; "
               "type --delay 30 12 ; key --delay 30 Return ; type --delay 30 3 ; key --delay 30 Return\n"
               "await 1 \"0.815  ≤ 1  ok\"\nshot fourbolts\n"
               + End_By_Key + "key Down Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 0);
    Keep_Shot("fourbolts", "four-bolt-tstub-without-red-frame");
    const Window_Shot four = Shot("fourbolts");
    ASSERT_EQ(four.width, 1024);
    EXPECT_EQ(four.count(Mark_Red, 0, 0, 1023, 767), 0);

    position = "N002";
    if (!Drive("await 1 sheet define 1 \n"
               "xdo key --delay 30 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space Tab Tab space Tab space Tab space ctrl+Tab ctrl+Tab Tab Tab Tab Tab Tab\n"
               "await 1 \"Schweißnahtlänge\"\n"
               "xdo type --delay 30 200 ; key --delay 30 Return ; type --delay 30 4 ; key --delay 30 Return Return Return Return ; "
               "type --delay 30 25 ; key --delay 30 Return ; type --delay 30 B1 ; key --delay 30 Return ; type --delay 30 12 ; "
               "key --delay 30 Return ; type --delay 30 B2 ; key --delay 30 Return Return ; type --delay 30 15 ; key --delay 30 Return ; "
               "type --delay 30 2 ; key --delay 30 Return\n"
               "await 1 339 559 0 0,0,0 \"    2.00\"\nshot weld\n"
               + End_By_Key + "key Down Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 0);
    Keep_Shot("weld", "weld-typed-ahead-without-red-frame");
    EXPECT_TRUE(Has(trace, "amin = 4.50 mm")) << "the note said at a";
    EXPECT_TRUE(Has(trace, "  ok\"")) << "the utilisation computed";
    const Window_Shot weld = Shot("weld");
    ASSERT_EQ(weld.width, 1024);
    EXPECT_EQ(weld.count(Mark_Red, 0, 0, 1023, 767), 0);
}

// The active annex's name beside the annex button (the page's pixels from x 540 to 687 in the top
// strip), as X shows the window: on every page, red with its pointer to the general page while the
// annex the input names could not be used, whose reason the box says once when the position opens
// and the general page shows in red under the edition. The shots are kept in the folder that
// MAIN_WINDOW_KEEP_SHOTS names.
TEST_F(Main_Window_Real, TheActiveAnnexIsNamedOnEveryPageUnderXvfb) {
    constexpr std::uint32_t Red = 0xFF0000, Black = 0x000000;
    const auto badge = [](const Window_Shot& s, std::uint32_t colour) { return s.count(colour, 540, 12, 687, 50); };
    const std::string steps = "await 1 sheet define 1 \n"
                              "click 110 30\nawait 1 sheet 1 code 10002\nshot bolted\n"
                              "click 39 30\nawait 1 sheet 1 code 10001\nshot general\n"
                              "click 994 25\n" + End_Dialog_Shown() + "click 418 389\nclick 616 440\n";
    const auto keep = [&](const std::string& page, const std::string& kept) {
        if (const char* folder = std::getenv("MAIN_WINDOW_KEEP_SHOTS"))
            fs::copy_file(dir.file(page + ".xwd"), std::string(folder) + "/" + page + "-" + kept + ".xwd",
                          fs::copy_options::overwrite_existing);
    };

    // B001 as shipped: "Deutschland", in black.
    if (!Drive(steps)) GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 0);
    for (const char* page : {"bolted", "general"}) {
        const Window_Shot shot = Shot(page);
        ASSERT_EQ(shot.width, 1024);
        EXPECT_GT(badge(shot, Black), 150) << page;   // "NA: Deutschland", 15 glyphs
        EXPECT_EQ(badge(shot, Red), 0) << page;
        keep(page, "deutschland");
    }

    // The user annex it names with γM2 = 0: refused, "Deutschland" stands in.
    std::string input = Read_File(dir.file("B001_01.INP"));
    input.replace(input.find(To_Cp437("«Deutschland»")), To_Cp437("«Deutschland»").size(), To_Cp437("«Büro»"));
    Write_File(dir.file("B001_01.INP"), input);
    std::string user = Read_File(dir.file("host/DATA/NAD/Standard.NAD"));
    const std::string header = To_Cp437(" 19 «EC-Standardparameter» 0"), gamma = " 5 1.000000 1.000000 1.250000 ";
    user.replace(user.find(header), header.size(), To_Cp437(" 40 «Büro» 0"));
    user.replace(user.find(gamma), gamma.size(), " 5 1.000000 1.000000 0 ");
    Write_File(dir.file("host/DRAM/NADS/1.NAD"), user);
    if (!Drive("await 1 message \"Nationaler Anhang\"\nshot box\nkey Return\nawait 1 sheet undefine 2\n" + steps))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 0);
    EXPECT_EQ(Read_File(dir.file("B001_01.INP")), input);   // left without saving: the file as it was
    const Window_Shot box = Shot("box");
    EXPECT_GT(box.count(Title_Blue, 250, 250, 774, 518), 3000);
    for (const char* page : {"box", "bolted", "general"}) {
        const Window_Shot shot = Shot(page);
        EXPECT_GT(badge(shot, Red), 250) << page;   // "NA: Deutschland" and "!! siehe allgemein"
        EXPECT_EQ(badge(shot, Black), 0) << page;
        keep(page, "ersatz");
    }
    // The reason on the general page, in red under the edition (baseline 115 from x 29).
    EXPECT_GT(Shot("general").count(Red, 29, 104, 900, 118), 500);
    EXPECT_EQ(Shot("bolted").count(Red, 29, 104, 900, 118), 0);
}

// B002 with block tearing switched on in its file, which the Schrauben tab has no fields for: the tab
// shows the check right under U_max with its stored areas and force read only, its utilisation in red
// and the note that it governs U_max (V_eff,Rd = 223.96 kN, U = 400/223.96 = 1.786 by hand, see
// main_window_edits_run_test.cpp).
TEST_F(Main_Window_Real, AGoverningBlockTearingCheckShowsUnderUMaxUnderXvfb) {
    static Connection_Record R{};
    Failing_Block_Tearing(R);
    Write_File(dir.file("B002_01.INP"), Input_File_Of(R));
    position = "B002";
    // The check stands below the first screen of the tab: Page Down brings it into view.
    if (!Drive("await 1 sheet define 1 \n"
               "click 110 30\nawait 1 \"maximale Ausnutzung\"\nkey Next\nawait 1 \"maßgebend für U\"\nshot block\n"
               "click 994 25\n" + End_Dialog_Shown() + "click 418 389\nclick 616 440\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 0) << "left without saving";
    // REAL_WINDOW_SHOTS=folder keeps the screenshot for a person to look at.
    if (const char* keep = std::getenv("REAL_WINDOW_SHOTS")) Write_File(std::string(keep) + "/block-tearing.xwd", Read_File(dir.file("block.xwd")));

    const Window_Shot shot = Shot("block");
    ASSERT_EQ(shot.width, 1024);
    constexpr std::uint32_t Red = 0xFF0000, Black = 0x000000;
    // Its utilisation "U = 1.786  > 1  nicht ok !!" in red, as drawn last (the page scrolled): every
    // other place below is measured from its baseline B.
    const std::string utilisation = " 4096 255,0,0 \"1.786  > 1  nicht ok !!\"";
    const std::size_t at = trace.rfind(utilisation);
    ASSERT_NE(at, std::string::npos) << trace;
    const std::size_t start = trace.rfind(' ', at - 1);
    ASSERT_EQ(trace.compare(start - 4, 4, " 821"), 0) << trace.substr(start - 20, 80);
    const int B = std::stoi(trace.substr(start + 1, at - start - 1));
    ASSERT_GT(B, 200);
    ASSERT_LT(B, 740);
    EXPECT_GT(shot.count(Red, 761, B - 10, 960, B + 3), 150);
    // U_max in its place above it (its value from 821, 176 px higher), red.
    EXPECT_GT(shot.count(Red, 821, B - 186, 960, B - 173), 150);
    // The heading 132 px above it and the stored areas and force in their read-only fields (their
    // values from 821 on the baselines 110, 88, 66 and 22 px above it).
    EXPECT_GT(shot.count(Black, 511, B - 142, 720, B - 129), 150) << "Blockversagen von Schraubengruppen";
    for (const int dy : {110, 88, 66, 22}) EXPECT_GT(shot.count(Black, 821, B - dy - 10, 870, B - dy + 2), 40) << dy;
    // The red note "maßgebend für U_max" 12 px under it.
    EXPECT_GT(shot.count(Red, 821, B + 6, 940, B + 17), 60);
}

// B002 in category B under F_v,Ed 30 kN and F_t,Ed 20 kN, with block tearing (V_eff,Ed 400 kN) and
// the one-leg angle (N_Ed 300 kN) in its file, which the tab has no fields for, once with block
// tearing switched on and the angle off and
// once the other way round. The forces in service are typed (F_v,Ed,ser 40 kN, F_t,Ed,ser 20 kN),
// then the fastener kind is walked through the kind list to each other kind and back to the bolt, at
// typing speed, with a save after each step. Every saved file holds every load as it was given and
// typed, and no report says "Nachweis erbracht": each load stands in it with its value, taken by a
// check or open with why (a rivet's, an injection bolt's and a pin's block tearing and angle, a force
// in service outside category B, which the rivet and the anchor take as category A, the pin's).
TEST_F(Main_Window_Real, EveryLoadOfTheBoltedTabOutlivesAWalkThroughTheFastenerKindsUnderXvfb) {
    struct Step {
        int kind;
        int downs;   // the kind's place in the list: Down presses from its top
    };
    const Step walk[] = {
        {Fastener_Rivet, 1}, {Fastener_Bolt, 0}, {Fastener_Injection_Bolt, 2}, {Fastener_Bolt, 0},
        {Fastener_Pin, 3},   {Fastener_Bolt, 0}, {Fastener_Anchor_Bolt, 4},    {Fastener_Bolt, 0},
    };
    const std::string saved_note = "note \"Der aktuelle Datenzustand wurde gesichert.\"";
    position = "B002";
    for (const int block_tearing : {1, 0}) {
        SCOPED_TRACE(block_tearing ? "block tearing on, angle off" : "block tearing off, angle on");
        static Connection_Record R{};
        R = Connection_Record{};
        Failing_Block_Tearing(R);   // A_nt 500, A_nv 1200 mm², V_eff,Ed 400 kN
        Bolt_Connection& B = R.bolted;
        B.block_tearing_check = block_tearing;
        B.angle_check = !block_tearing;
        B.n = 2;
        B.A_net_L = 800.0;
        B.N_Ed = 300000.0;
        B.fastener.slip_resistant = 1;
        B.Shear_Category = Shear_Category_B;
        // Loads that a rivet carries, so that only a load no check takes could stand between it and
        // "Nachweis erbracht".
        B.F_v_Ed = 30000.0;
        B.F_t_Ed = 20000.0;
        // The hole of a rivet and the pin's diameter, which the bolt does not use, so that each kind
        // passes its input check and its verifications run.
        B.fastener.d_0 = 22.0;
        B.fastener.d_pin = 20.0;
        Write_File(dir.file("B002_01.INP"), Input_File_Of(R));
        fs::remove(dir.file("B002_01.OLI"));
        // From the tab shown anew no field has the keyboard: Tab 55 is F_v,Ed,ser, Enter takes it and
        // moves on to ΣF_v,Ed (greyed in category B), three Tabs on F_t,Ed,ser.
        std::string steps = "await 1 sheet define 1 \nkey alt+2\nawait 1 \"Schrauben-, Niet- oder Bolzenverbindung:\"\n"
                            "xdo key --delay 30";
        for (int k = 0; k < 55; ++k) steps += " Tab";
        steps += " ; type --delay 30 40 ; key --delay 30 Return Tab Tab Tab ; type --delay 30 20 ; key --delay 30 Return\n"
                 "key ctrl+s\nawait 1 " + saved_note + "\nsh cp B002_01.INP walk-0.INP && cp B002_01.OLI walk-0.OLI\n";
        int saves = 1;
        for (const Step& step : walk) {
            // Another tab and back: the tab shown anew, its first stop the kind list. No step shows a
            // box: each kind's own fields hold what its input check asks for.
            steps += "key alt+1\nkey alt+2\nxdo key --delay 30 Tab Return Up Up Up Up";
            for (int k = 0; k < step.downs; ++k) steps += " Down";
            steps += " Return\nkey ctrl+s\n";
            steps += "await " + std::to_string(++saves) + " " + saved_note + "\n";
            if (step.kind == Fastener_Rivet) steps += "shot rivet\n";
            const std::string n = std::to_string(saves - 1);
            steps += "sh cp B002_01.INP walk-" + n + ".INP && cp B002_01.OLI walk-" + n + ".OLI\n";
        }
        // The end's question answered after a pause in the typing, as a box asks of a key that answers it.
        steps += End_By_Key + "sh sleep 1.2\nkey Down Return\n";
        if (!Drive(steps)) GTEST_SKIP() << run.err;
        ASSERT_TRUE(Driven());
        EXPECT_EQ(exit_code, 1) << "saved, then ended without saving again";
        Keep_Shot("rivet", block_tearing ? "rivet-block-tearing-open" : "rivet-angle-open");
        for (int k = 0; k <= static_cast<int>(std::size(walk)); ++k) {
            const int kind = k == 0 ? Fastener_Bolt : walk[k - 1].kind;
            SCOPED_TRACE("step " + std::to_string(k) + ", kind " + std::to_string(kind));
            Text_Source input(Read_File(dir.file("walk-" + std::to_string(k) + ".INP")));
            static Connection_Record saved{};
            ASSERT_EQ(Read_Input_File(input, &saved), 0);
            const Bolt_Connection& S = saved.bolted;
            EXPECT_EQ(S.fastener.type, kind);
            EXPECT_EQ(S.block_tearing_check, block_tearing);
            EXPECT_EQ(S.angle_check, block_tearing ? 0 : 1);
            EXPECT_DOUBLE_EQ(S.F_v_Ed, 30000.0);
            EXPECT_DOUBLE_EQ(S.F_v_Ed_ser, 40000.0);
            EXPECT_DOUBLE_EQ(S.F_t_Ed, 20000.0);
            EXPECT_DOUBLE_EQ(S.F_t_Ed_ser, 20000.0);
            EXPECT_DOUBLE_EQ(S.V_eff_Ed, 400000.0);
            EXPECT_DOUBLE_EQ(S.N_Ed, 300000.0);
            const std::string report = From_Cp437(Read_File(dir.file("walk-" + std::to_string(k) + ".OLI")));
            EXPECT_FALSE(Has(report, "Nachweis erbracht")) << report;
            const bool pin = kind == Fastener_Pin;
            for (const char* value : {pin ? "F╬\\Ed╬r = 30.0 kN" : "F╬\\v,Ed╬r = 30.0 kN",
                                      pin ? "F╬\\Ed,ser╬r = 40.0 kN" : "F╬\\v,Ed,ser╬r = 40.0 kN", "F╬\\t,Ed╬r = 20.0 kN",
                                      "F╬\\t,Ed,ser╬r = 20.0 kN", "V╬\\eff,Ed╬r = 400.0 kN", "N╬\\Ed╬r = 300.0 kN"}) {
                EXPECT_TRUE(Has(report, value)) << value << "\n" << report;
            }
        }
    }
}

// A batch run held from outside at its report's rename (strace) while the window that had the
// position open ends and the next one, a real window, opens: it opens at once and edits; F_t,Ed typed
// as 50 kN and Ctrl+S wait for the batch run to place its report, and after 10 s the save is refused
// and says why, the input file as it was. Let go on, the run places the report of that input: the
// report beside the input is the input's at every step.
TEST_F(Main_Window_Real, ASaveWaitsForABatchRunHeldAtItsRenameUnderXvfb) {
    const std::string unavailable = Held_Calls_Unavailable();
    if (!unavailable.empty()) GTEST_SKIP() << unavailable;
    const std::vector<std::string> host = {"EXEC=" + dir.file("host/EXEC"), "DATA=" + dir.file("host/DATA"), "DRAM=" + dir.file("host/DRAM")};
    const std::string input = Read_File(dir.file("B001_01.INP"));
    Write_File(dir.file("first.txt"), "dump " + fs::canonical(dir.path).string() + "/opened.png\n" + End_Without_Save);
    std::vector<std::string> headless = host;
    headless.insert(headless.end(), {"VEK_HEADLESS=1", "VEK_SCRIPT=" + dir.file("first.txt"), "DISPLAY", "WAYLAND_DISPLAY"});
    Program_Process first(dir.path, {"B001", "0", "1", "1"}, headless, {Rename_Calls, "opened.png~"});
    ASSERT_TRUE(first.Held()) << "the first window is open";
    Program_Process batch(dir.path, {"B001", "0", "1", "1", "-refresh"}, host, {Rename_Calls, "B001_01.OLI~"});
    ASSERT_TRUE(batch.Held());
    first.Release();
    EXPECT_EQ(first.Wait().exit_code, 0);
    EXPECT_FALSE(File_Exists(dir.file("B001_01.LCK"))) << "the first window's mark went with it";
    if (!Drive("await 1 sheet define 1 \n"
               "click 110 30\nawait 1 sheet 1 code 10002\n"
               "click 845 511\nawait 1 821 515 0 0,0,0 \"0.0\"\n"   // F_t,Ed's editor shows its number
               "xdo key --delay 30 End BackSpace BackSpace BackSpace ; type --delay 30 50 ; key --delay 30 Return\n"
               "await 1 821 515 0 0,0,0 \"  50.0\"\n"
               "key ctrl+s\nawait 1 message shown\nshot waiting\n"
               "await 1 seit 10 s von einem Rechenlauf gelesen\nshot refused\nkey Return\nawait 1 sheet undefine 2\n"
               + End_By_Key + "key Down Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    Keep_Shot("waiting", "save-says-it-waits-for-a-batch-run");
    Keep_Shot("refused", "save-waits-for-a-batch-run");
    EXPECT_EQ(exit_code, 0) << "nothing was saved";
    EXPECT_FALSE(Has(trace, "schreibgeschützt")) << "the window edits the position";
    // The wait is said while it lasts, in a box without buttons in the window's middle.
    EXPECT_EQ(Trace_Lines(trace, {"message"}),
              "message shown \"\" \"Die Eingabedatei B001_01.INP wird von einem Rechenlauf gelesen.\" \"Bitte warten: höchstens 10 s "
              "...\"\nmessage quit\n"
              "message \"Fehler beim Sichern\" \"Die Eingabedatei kann nicht geschrieben werden:\" \"B001_01.INP (wird seit 10 s von "
              "einem Rechenlauf gelesen)\" \"Die bisherige Eingabedatei bleibt unverändert.\"\n");
    EXPECT_GT(Shot("refused").count(Title_Blue, 250, 250, 774, 518), 3000) << "the box stands in the window";
    const Window_Shot waiting = Shot("waiting");
    ASSERT_EQ(waiting.width, 1024);
    EXPECT_GT(waiting.count(0x000000, 300, 370, 724, 400), 400) << "the lines of the wait";
    EXPECT_EQ(Read_File(dir.file("B001_01.INP")), input);
    batch.Release();
    const Program_Run ended = batch.Wait();
    EXPECT_EQ(ended.exit_code, 1) << ended.err;
    EXPECT_EQ(ended.err, "");
    EXPECT_TRUE(Has(From_Cp437(Read_File(dir.file("B001_01.OLI"))), Tension_Line("0.0")))
        << "the report of the input as it stands";
}

// Another program's edit made while the window is open (an editor's temporary renamed over the input:
// B001 with V = 77 kN) is never overwritten without a word: the window's save (F_t,Ed typed as 50 kN)
// asks, Enter answers no and the editor's file stays; "speichern und beenden" asks again, and J
// overwrites it with what the window shows.
TEST_F(Main_Window_Real, AnotherProgramsEditIsOverwrittenOnlyOnAYesUnderXvfb) {
    static Connection_Record R{};
    Example_Positions[0].setup(R);
    const double F_v_Ed = R.bolted.F_v_Ed;
    R.bolted.F_v_Ed = 77000.0;
    const std::string edited = Input_File_Of(R);
    Write_File(dir.file("editor.INP"), edited);
    const std::string question = "question \"Frage\" \"B001_01.INP wurde seit dem Öffnen von einem anderen Programm geändert. "
                                 "Trotzdem überschreiben?\"";
    if (!Drive("await 1 sheet define 1 \n"
               "click 110 30\nawait 1 sheet 1 code 10002\n"
               "click 845 511\nawait 1 821 515 0 0,0,0 \"0.0\"\n"   // F_t,Ed's editor shows its number
               "xdo key --delay 30 End BackSpace BackSpace BackSpace ; type --delay 30 50 ; key --delay 30 Return\n"
               "await 1 821 515 0 0,0,0 \"  50.0\"\n"
               "sh mv editor.INP B001_01.INP\n"
               "key ctrl+s\nawait 1 " + question + "\nshot question\nkey Return\nawait 1 answer no\n"
               "sh cp B001_01.INP after-no.INP\n"
               + End_By_Key + "key Return\nawait 2 " + question + "\nkey j\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    Keep_Shot("question", "overwrite-question-after-another-programs-edit");
    EXPECT_GT(Shot("question").count(Title_Blue, 250, 250, 774, 518), 1000) << "the question stands in the window";
    EXPECT_EQ(Trace_Lines(trace, {"question", "answer"}), question + "\nanswer no\n" + question + "\nanswer yes\n");
    EXPECT_EQ(Read_File(dir.file("after-no.INP")), edited) << "no keeps the other program's file";
    EXPECT_EQ(exit_code, 1);
    const Connection_Record& saved = Saved();
    EXPECT_DOUBLE_EQ(saved.bolted.F_t_Ed, 50000.0);
    EXPECT_DOUBLE_EQ(saved.bolted.F_v_Ed, F_v_Ed) << "yes writes what the window shows";
}

// Every question of the window takes its own keys (Enter, Esc, J, N) and gives every other key to the
// page as it closes, in the order typed and at once, so that the page shows them before the person
// types on; keys typed before it showed are the page's as well. Typed at 30 ms a key, each question
// answered both ways, and the saved file holds what was typed:
// - the close question ("Aktuelle Bearbeitung abbrechen?", asked from within the wait that took the
//   window's close, as Alt+F4 or the cross of the title bar send it) over B001's t1 with its editor
//   open: "1", the close, "2" typed before the question shows, "." on it, Esc. The editor shows "12."
//   at once; "5" and Enter make t1 = 12.5, which Ctrl+S saves. Then t1's editor again: "3", the
//   close, "4" on the question, J: the window ends with the code of a window that saved, and the
//   file keeps 12.5.
TEST_F(Main_Window_Real, KeysTypedAcrossTheCloseQuestionReachThePageAtOnceUnderXvfb) {
    const std::string question = "question \"Frage\" \"Aktuelle Bearbeitung abbrechen?\"";
    if (!Drive("await 1 sheet define 1 \n"
               "click 110 30\nawait 1 sheet 1 code 10002\n"
               "click 700 120\nawait 1 681 124 0 0,0,0 \"10.0\"\n"   // t1's editor shows its number
               "xdo type --delay 30 1\nclose\nxdo type --delay 30 2\nawait 1 " + question + "\n"
               "xdo type --delay 30 . ; key --delay 30 Escape\nawait 1 close refused\nshot refused\n"
               "xdo type --delay 30 5 ; key --delay 30 Return\n" + Save_By_Key +
               "click 700 120\nawait 1 681 124 0 0,0,0 \"12.5\"\n"
               "xdo type --delay 30 3\nclose\nawait 2 " + question + "\n"
               "xdo type --delay 30 4 ; key --delay 30 j\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    Keep_Shot("refused", "keys-typed-across-the-close-question");
    EXPECT_EQ(exit_code, 1) << "closed after a save";
    EXPECT_EQ(Trace_Lines(trace, {"answer", "close"}),
              "close request\nanswer no\nclose refused\nclose request\nanswer yes\nclose allowed\n");
    // The editor of t1 (its text from x 681 on the baseline 124, 8 px a character) shows "12." once
    // the question is gone: the "2" and the "." right of the "1", before any further key.
    const Window_Shot refused = Shot("refused");
    ASSERT_EQ(refused.width, 1024);
    EXPECT_GT(refused.count(0x000000, 689, 113, 704, 126), 20) << "the keys kept by the question are not in the page";
    EXPECT_EQ(refused.count(Title_Blue, 250, 250, 774, 518), 0) << "the question is gone";
    EXPECT_DOUBLE_EQ(Saved().bolted.plate_1.t, 12.5);
}

// The end dialog ("BEARBEITUNG BEENDEN") takes its own keys only (Enter, Esc, the steps between its
// two choices) and gives every other key to the page as it closes, as the questions do. B001's t1
// with its editor open, typed at 30 ms a key: "1" and Ctrl+Q (which takes the editor's 1.0 into t1,
// as every command does), "2" typed before the dialog shows, "." on it, Esc: t1's editor shows "2."
// at once; "5" and Enter make t1 = 2.5. Then Ctrl+Q again, "7" on the dialog and Enter saves and
// ends: the file holds 2.5, the "7" typed after the person chose to end goes nowhere.
TEST_F(Main_Window_Real, KeysTypedAcrossTheEndDialogReachThePageUnderXvfb) {
    if (!Drive("await 1 sheet define 1 \n"
               "click 110 30\nawait 1 sheet 1 code 10002\n"
               "click 700 120\nawait 1 681 124 0 0,0,0 \"10.0\"\n"   // t1's editor shows its number
               "xdo type --delay 30 1 ; key --delay 30 ctrl+q ; type --delay 30 2\n" + End_Dialog_Shown() +
               "xdo type --delay 30 . ; key --delay 30 Escape\nawait 1 681 124 0 0,0,0 \"2.\"\nshot cancelled\n"
               "xdo type --delay 30 5 ; key --delay 30 Return\n"
               "key ctrl+q\n" + End_Dialog_Shown(2) +
               "xdo type --delay 30 7 ; key --delay 30 Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    Keep_Shot("cancelled", "keys-typed-across-the-end-dialog");
    EXPECT_EQ(exit_code, 1) << "ended after a save";
    const Window_Shot cancelled = Shot("cancelled");
    ASSERT_EQ(cancelled.width, 1024);
    EXPECT_EQ(cancelled.count(Title_Blue, 380, 300, 650, 470), 0) << "the dialog is gone";
    EXPECT_DOUBLE_EQ(Saved().bolted.plate_1.t, 2.5);
}

// The same across the overwrite question ("Die Eingabedatei konnte nicht gelesen werden. Trotzdem
// überschreiben?", asked by the save after a failed load, "Nein" its default), B001 damaged, its
// defaults on the bolted tab: t1's editor open, "1", Ctrl+S and "2" typed in one go, "." on the
// question, Enter answers no. t1 shows "2." at once; "5" and Enter make t1 = 2.5. Then t2's
// editor: "1" and Ctrl+S, "2" on the question, J answers yes and the save writes t2 = 1; the "2"
// then goes into t2, "0" and Enter make it 20, and Ctrl+S saves that without asking.
TEST_F(Main_Window_Real, KeysTypedAcrossTheOverwriteQuestionReachThePageAtOnceUnderXvfb) {
    Write_File(dir.file("B001_01.INP"), " 1\n 1 1 1 1 1 0 1 0\n kaputt\n");
    const std::string question = "question \"Frage\" \"Die Eingabedatei konnte nicht gelesen werden. Trotzdem überschreiben?\"";
    if (!Drive("await 1 message \"Lesefehler\"\nkey Return\nawait 1 message \"Nationaler Anhang\"\nkey Return\n"
               "await 2 sheet undefine 2\n"
               "click 110 30\nawait 1 sheet 1 code 10002\n"
               "click 700 120\nawait 1 681 124 0 0,0,0 \"10.0\"\n"   // t1's editor shows its number
               "xdo type --delay 30 1 ; key --delay 30 ctrl+s ; type --delay 30 2\nawait 1 " + question + "\n"
               "xdo type --delay 30 . ; key --delay 30 Return\nawait 1 answer no\nshot refused\n"
               "xdo type --delay 30 5 ; key --delay 30 Return\n"
               "click 700 191\nawait 1 681 195 0 0,0,0 \"16.0\"\n"   // t2's editor
               "xdo type --delay 30 1 ; key --delay 30 ctrl+s\nawait 2 " + question + "\n"
               "xdo type --delay 30 2 ; key --delay 30 j\nawait 1 note \"Der aktuelle Datenzustand wurde gesichert.\"\n"
               "xdo type --delay 30 0 ; key --delay 30 Return\nawait 1 681 195 0 0,0,0 \"  20.0\"\n"
               "key ctrl+s\nawait 2 note \"Der aktuelle Datenzustand wurde gesichert.\"\n"
               + End_By_Key + "key Down Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    Keep_Shot("refused", "keys-typed-across-the-overwrite-question");
    EXPECT_EQ(exit_code, 1) << "saved, then ended without saving again";
    EXPECT_EQ(Trace_Lines(trace, {"question", "answer"}), question + "\nanswer no\n" + question + "\nanswer yes\n");
    // t1's editor (from x 681 on the baseline 124) shows "2." once the question is gone, where the
    // field closed by Ctrl+S showed "   1.0" with blanks in front.
    const Window_Shot refused = Shot("refused");
    ASSERT_EQ(refused.width, 1024);
    EXPECT_GT(refused.count(0x000000, 681, 113, 696, 126), 20) << "the keys kept by the question are not in the page";
    EXPECT_DOUBLE_EQ(Saved().bolted.plate_1.t, 2.5);
    EXPECT_DOUBLE_EQ(Saved().bolted.plate_2.t, 20.0);
}

namespace {

// The places (x, y) of the values of the page's fields as the page was drawn last within the first
// `length` bytes of the trace: the texts in the field font (0) drawn in the frame of the page's
// heading, after it.
std::set<std::pair<int, int>> Field_Places(const std::string& trace, std::size_t length, const std::string& heading) {
    const std::string shown = trace.substr(0, length);
    const std::size_t at = shown.rfind("\"" + heading + "\"");
    std::set<std::pair<int, int>> places;
    if (at == std::string::npos) return places;
    const std::size_t line = shown.rfind("\ntext ", at) + 1;
    int frame = -1;
    std::sscanf(shown.c_str() + line, "text %d", &frame);
    for (std::size_t from = line, end; (end = shown.find('\n', from)) != std::string::npos; from = end + 1) {
        int f = 0, x = 0, y = 0, font = 0;
        if (std::sscanf(shown.c_str() + from, "text %d %d %d %d", &f, &x, &y, &font) == 4 && f == frame && font == 0)
            places.emplace(x, y);
    }
    return places;
}

}  // namespace

// B005's T-stub in compression typed ahead across the edit that makes its base plate a T-stub flange,
// while the program is held, so that every key waits for the re-laid page: from the last field back
// to c2 (four Shift+Tab), "30" into c2, then Tab past t_s, "280" into b_s, Tab, "150" into F_c,Ed and
// Enter, as the rows stood before. The flange's check takes b_s (l_eff = b_s + 2c3), so its row stays
// editable; the plate's length it does not take, so that row stays greyed in its place. Every field
// stands where it stood, and each value lands in the field it was typed for.
TEST_F(Main_Window_Real, KeysTypedAheadAcrossAReLayoutLandInTheFieldsShownBeforeUnderXvfb) {
    position = "B005";
    const std::string heading = "Nachweis eines T-Stummels unter Druckbeanspruchung:";
    if (!Drive("await 1 sheet define 1 \n"
               "key alt+5\nawait 1 \"" + heading + "\"\nupto before\n"
               "stop\n"
               "ahead key --delay 30 shift+Tab shift+Tab shift+Tab shift+Tab ; type --delay 30 30 ; key --delay 30 Tab Tab ; "
               "type --delay 30 280 ; key --delay 30 Tab ; type --delay 30 150 ; key --delay 30 Return\n"
               "cont\n"
               + Save_By_Key +
               "upto after\nshot flange\n"
               + End_By_Key + "key Down Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 1) << "saved, then ended without saving again";
    Keep_Shot("flange", "tstub-flange-typed-ahead");
    const auto length = [&](const char* name) { return static_cast<std::size_t>(std::atol(Read_File(dir.file(name)).c_str())); };
    const std::set<std::pair<int, int>> before = Field_Places(trace, length("before.len"), heading),
                                        after = Field_Places(trace, length("after.len"), heading);
    EXPECT_GT(before.size(), 8u);
    EXPECT_EQ(after, before) << "a field came, went or moved";
    EXPECT_TRUE(Has(trace, "\"T-Stummelflansch\"")) << "c2 made the plate a T-stub flange";
    const T_Stub_Compression& C = Saved().compression;
    EXPECT_DOUBLE_EQ(C.c2, 30.0);
    EXPECT_DOUBLE_EQ(C.t_s, 10.0);
    EXPECT_DOUBLE_EQ(C.b_s, 280.0);
    EXPECT_DOUBLE_EQ(C.F_c_Ed, 150000.0);   // 150 kN
    EXPECT_DOUBLE_EQ(C.plate.t, 20.0);
    EXPECT_DOUBLE_EQ(C.plate.l, 400.0);
}

// B003's fillet weld typed ahead across the welded tab's re-layouts while the program is held, so that
// every key waits for the re-laid page, 30 ms a key, as the rows stood before each edit; from the tab
// without focus (Tab reaches the first button, Shift+Tab the last field). Each way every field stands
// where it stood, and each value lands in the field it was typed for:
// - a butt weld (the full-length box and the penetration depth lose their meaning) with l_w, a and θ,
//   then the simplified method (the stresses' button loses its meaning) with N_Ed and M⊥,Ed;
// - a fully penetrated butt weld (its throat loses its meaning) with l_w and θ, then the filler for
//   high-strength plates with its own strength;
// - under the forces on the weld (chosen before the keys are held), the simplified method, whose
//   resultant stands before the directional method's components, with F_w,Ed.
TEST_F(Main_Window_Real, KeysTypedAheadAcrossTheWeldedTabsReLayoutsLandInTheirFieldsUnderXvfb) {
    position = "B003";
    const std::string heading = "Nachweis einer Schweißverbindung:";
    const auto keys = [](int n, const char* key) {
        std::string k;
        for (int i = 0; i < n; ++i) k += std::string(" ") + key;
        return k;
    };
    const struct {
        const char* name;
        std::string before, held;   // steps before the page is taken as shown; the keys typed ahead
        void (*check)(const Weld_Connection&);
    } cases[] = {
        {"butt weld, then the simplified method", "",
         "ahead key --delay 30 Tab Tab space" + keys(5, "Tab") + " ; type --delay 30 150 ; key --delay 30 Return ; "
         "type --delay 30 5 ; key --delay 30 Return Return ; type --delay 30 60 ; key --delay 30 Return Escape ; "
         "key --delay 30" + keys(9, "shift+Tab") + " ; key --delay 30 space Tab Tab Tab Tab ; type --delay 30 120 ; "
         "key --delay 30 Return ; type --delay 30 7 ; key --delay 30 Return\n",
         [](const Weld_Connection& W) {
             EXPECT_EQ(W.weld.type, Weld_Butt);
             EXPECT_EQ(W.weld.full_penetration, 0);
             EXPECT_DOUBLE_EQ(W.weld.l_w, 150.0);
             EXPECT_DOUBLE_EQ(W.weld.a, 5.0);
             EXPECT_DOUBLE_EQ(W.weld.e, 0.0);
             EXPECT_DOUBLE_EQ(W.weld.theta, 60.0);
             EXPECT_EQ(W.flags & Weld_Flag_Directional, 0) << "the simplified method chosen";
             EXPECT_EQ(W.force_mode, Weld_Section_Forces);
             EXPECT_DOUBLE_EQ(W.N_Ed, 120000.0);      // 120 kN
             EXPECT_DOUBLE_EQ(W.M_perp_Ed, 7000.0);   // 7 kNm
             EXPECT_DOUBLE_EQ(W.plate1.t, 10.0);
         }},
        {"fully penetrated butt weld, then the filler's own strength", "",
         "ahead key --delay 30 Tab Tab space Tab space" + keys(4, "Tab") + " ; type --delay 30 180 ; "
         "key --delay 30 Return Return Return ; type --delay 30 45 ; key --delay 30 Tab space Tab Tab space Tab ; "
         "type --delay 30 620 ; key --delay 30 Return\n",
         [](const Weld_Connection& W) {
             EXPECT_EQ(W.weld.type, Weld_Butt);
             EXPECT_EQ(W.weld.full_penetration, 1);
             EXPECT_DOUBLE_EQ(W.weld.l_w, 180.0);
             EXPECT_DOUBLE_EQ(W.weld.a, 4.0);
             EXPECT_DOUBLE_EQ(W.weld.theta, 45.0);
             EXPECT_EQ(W.weld.high_strength_filler, 1);
             EXPECT_EQ(W.weld.own_strength, 1);
             EXPECT_DOUBLE_EQ(W.weld.f_u_FM, 620.0);
             EXPECT_DOUBLE_EQ(W.plate1.t, 10.0);
         }},
        {"forces on the weld, then the simplified method",
         "key" + keys(7, "shift+Tab") + " space\nawait 1 \"Kraft senkrecht zur Nahtachse\"\n",
         "ahead key --delay 30 Escape" + keys(8, "shift+Tab") + " space" + keys(4, "Tab") + " ; type --delay 30 90 ; "
         "key --delay 30 Return\n",
         [](const Weld_Connection& W) {
             EXPECT_EQ(W.flags & Weld_Flag_Directional, 0) << "the simplified method chosen";
             EXPECT_EQ(W.force_mode, Weld_Line_Forces);
             EXPECT_DOUBLE_EQ(W.F_w_Ed, 450000.0);   // 90 kN over l_eff = l_w = 200 mm
             EXPECT_DOUBLE_EQ(W.weld.l_w, 200.0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::copy(std::string(BASIS_SOURCE_DIR) + "/examples/B003_01.INP", dir.file("B003_01.INP"),
                 fs::copy_options::overwrite_existing);
        if (!Drive("await 1 sheet define 1 \n"
                   "key alt+3\nawait 1 \"" + heading + "\"\n" + c.before + "upto before\n"
                   "stop\n" + c.held + "cont\n"
                   + Save_By_Key +
                   "upto after\nshot typed\n"
                   + End_By_Key + "key Down Return\n"))
            GTEST_SKIP() << run.err;
        ASSERT_TRUE(Driven());
        EXPECT_EQ(exit_code, 1) << "saved, then ended without saving again";
        Keep_Shot("typed", std::string("weld-typed-ahead-") + std::to_string(&c - cases));
        const auto length = [&](const char* name) { return static_cast<std::size_t>(std::atol(Read_File(dir.file(name)).c_str())); };
        const std::set<std::pair<int, int>> before = Field_Places(trace, length("before.len"), heading),
                                            after = Field_Places(trace, length("after.len"), heading);
        EXPECT_GT(before.size(), 12u);
        EXPECT_EQ(after, before) << "a field came, went or moved";
        c.check(Saved().welded);
    }
}

namespace {

// A switch that replaces the rows of a form, made by keyboard or click, with keys typed after it at
// 30 ms a key for the rows shown before it, while the program is held, so that every key waits for
// the re-laid page as for a busy program. `steps` runs from the first input to the last key; `check`
// looks at the saved file.
struct Kind_Switch_Case {
    const char* name;        // also the screenshot's
    const char* position;
    std::string steps;
    bool error_box;          // the save shows the box of input errors first
    void (*check)(const Connection_Record& R);
    // The refusal said beside the field that has the keyboard: a key for another field, or a key for
    // a field kept greyed in its place.
    const char* refusal = "verworfen: Seite umgestellt, Feld bitte neu wählen\n";
};

// The bolted tab of B001 by Alt+2, its fastener list reached by Tab and opened by Enter, the kind
// chosen by Down and Enter; then, for the bolt's rows shown before, Down to the first field (the
// resin's strength, greyed for a bolt), "30", Enter to the next (the preload, greyed), "31", Enter.
std::string Fastener_Kind_Then_Typed_Ahead(const std::string& downs) {
    return "key alt+2\nawait 1 \"Verbindungsmittel\"\nstop\nahead key --delay 30 Tab Return " + downs +
           " Return Down ; type --delay 30 30 ; key --delay 30 Return ; type --delay 30 31 ; key --delay 30 Return\n";
}

}  // namespace

// Keys typed ahead across each switch that replaces a form's rows follow the rows shown before it: a
// value lands where the field it was typed for stands at the same stop of the re-laid page, and is
// refused beside the field that has the keyboard where another stands there ("30" verworfen: Seite
// umgestellt, Feld bitte neu wählen), so that no typed value lands in another field; the save that
// follows names the refused values in its note (a refusal of a greyed row's is no such note):
// - B001, bolt to pin by the fastener list: Down (f_b,resin as shown before, the pin's d on the page),
//   "30", Enter (F_p,C, d0), "31": d and d0 keep 0, t1 keeps 10 mm;
// - B001, bolt to anchor: Down (f_b,resin, the anchor's d_h), "30", Enter, "31": h_ef keeps 40 mm, t_p 10 mm;
// - B003, fillet weld to slot weld by Space on its radio button: Tab Tab (l_w, the slot's d) "150",
//   Tab Tab (a on both pages) "5", Enter (the penetration e, t1) "3": a = 5 lands, d and t1 keep theirs;
// - B003, section forces to line forces: Tab Tab (N_Ed, the resultant F_w,Ed greyed) "50", Enter "20",
//   Enter "7": every force keeps its value;
// - B004, column flange to end plate between the beam flanges: seven Tab (m, e) "28": e keeps 50 mm;
// - B001, the verification switched off on the general tab, then Alt+2 and six Shift+Tab: the load rows
//   keep their places greyed, so the keys reach a greyed load row, which refuses "20"; p2 keeps 80 mm.
TEST_F(Main_Window_Real, KeysTypedAheadAcrossAKindSwitchLandOnlyWhereTheyWereMeantUnderXvfb) {
    const Kind_Switch_Case cases[] = {
        {"bolt-to-pin", "B001", Fastener_Kind_Then_Typed_Ahead("Down Down Down"), true,
         [](const Connection_Record& R) {
             EXPECT_EQ(R.bolted.fastener.type, Fastener_Pin);
             EXPECT_DOUBLE_EQ(R.bolted.fastener.d_pin, 0.0);
             EXPECT_DOUBLE_EQ(R.bolted.fastener.d_0, 0.0);
             EXPECT_DOUBLE_EQ(R.bolted.plate_1.t, 10.0);
         }},
        {"bolt-to-anchor", "B001", Fastener_Kind_Then_Typed_Ahead("Down Down Down Down"), false,
         [](const Connection_Record& R) {
             EXPECT_EQ(R.bolted.fastener.type, Fastener_Anchor_Bolt);
             EXPECT_DOUBLE_EQ(R.bolted.fastener.l_e, 40.0);
             EXPECT_DOUBLE_EQ(R.bolted.plate_1.t, 10.0);
         }},
        {"fillet-to-slot-weld", "B003",
         "key alt+3\nawait 1 \"Schweißnahtlänge\"\nstop\n"
         "ahead key --delay 30 Tab Tab Tab Tab Tab space Tab Tab ; type --delay 30 150 ; key --delay 30 Tab Tab ; "
         "type --delay 30 5 ; key --delay 30 Return ; type --delay 30 3\n",
         true,
         [](const Connection_Record& R) {
             EXPECT_EQ(R.welded.weld.type, Weld_Slot);
             EXPECT_DOUBLE_EQ(R.welded.weld.d, 0.0);
             EXPECT_DOUBLE_EQ(R.welded.weld.a, 5.0);
             EXPECT_DOUBLE_EQ(R.welded.weld.l_w, 200.0);
             EXPECT_DOUBLE_EQ(R.welded.plate1.t, 10.0);
         }},
        {"section-to-line-forces", "B003",
         "click 181 30\nawait 1 sheet 1 code 10003\n"
         "click 370 533\nawait 1 339 537 0 0,0,0 \"150.00\"\nstop\n"   // N_Ed's editor shows its number
         "ahead key --delay 30 shift+Tab shift+Tab space Tab Tab ; type --delay 30 50 ; key --delay 30 Return ; "
         "type --delay 30 20 ; key --delay 30 Return ; type --delay 30 7\n",
         false,
         [](const Connection_Record& R) {
             // The load as given, the section forces, beside the line forces chosen, which follow from
             // them and are not written: read back, the section forces stand given alone.
             EXPECT_EQ(R.welded.force_mode, Weld_Line_Forces);
             EXPECT_DOUBLE_EQ(R.welded.N_Ed, 150000.0);
             EXPECT_DOUBLE_EQ(R.welded.M_perp_Ed, 0.0);
             EXPECT_DOUBLE_EQ(R.welded.F_sigma_perp, 0.0);
             EXPECT_DOUBLE_EQ(R.welded.F_tau_perp, 0.0);
             EXPECT_DOUBLE_EQ(R.welded.F_tau_par, 0.0);
         }},
        {"column-flange-to-end-plate", "B004",
         "click 252 30\nawait 1 sheet 1 code 10004\nclick 263 561\nstop\n"
         "ahead key --delay 30 shift+Tab shift+Tab shift+Tab space Tab Tab Tab Tab Tab Tab Tab ; type --delay 30 28 ; "
         "key --delay 30 Return\n",
         false,
         [](const Connection_Record& R) {
             EXPECT_EQ(R.tension.location, T_Stub_End_Plate);
             EXPECT_DOUBLE_EQ(R.tension.e, 50.0);
             EXPECT_DOUBLE_EQ(R.tension.m, 30.0);
         }},
        {"verification-off-then-bolted-tab", "B001",
         "key alt+2\nawait 1 \"Verbindungsmittel\"\nclick 39 30\nawait 1 sheet 1 code 10001\nclick 295 478\nstop\n"
         "ahead key --delay 30 alt+2 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab ; type --delay 30 20 ; "
         "key --delay 30 Return\n",
         false,
         [](const Connection_Record& R) {
             EXPECT_EQ(R.verification, 0);
             EXPECT_DOUBLE_EQ(R.bolted.p_2, 80.0);
             EXPECT_DOUBLE_EQ(R.bolted.F_v_Ed, 0.0);
         },
         "\"20\" verworfen: Eingabe hier zurzeit ohne Bedeutung\n"},
    };
    // A save while the note of keys refused across the re-layout stands names them in its own note:
    // the file lacks them.
    const std::string named = "note \"Der aktuelle Datenzustand wurde gesichert. Nicht gesichert (verworfen): ";
    for (const Kind_Switch_Case& c : cases) {
        const bool re_laid = Has(c.refusal, "Seite umgestellt");
        const std::string saved = "await 1 " + (re_laid ? named : std::string("note \"Der aktuelle Datenzustand wurde gesichert.\"")) + "\n";
        const std::string errors_then_save = "key ctrl+s\nawait 1 message \"Fehler in den Eingabedaten\"\nsh sleep 1.2\nkey Return\n" + saved;
        SCOPED_TRACE(c.name);
        position = c.position;
        // Each case opens its example as shipped, not as the case before saved it.
        fs::remove(dir.file(position + "_01.OLI"));
        for (const char* suffix : {"_01.INP", "_01.TXT"})
            fs::copy_file(std::string(BASIS_SOURCE_DIR) + "/examples/" + position + suffix, dir.file(position + suffix),
                          fs::copy_options::overwrite_existing);
        if (!Drive("await 1 sheet define 1 \n" + c.steps + "cont\nshot refused\n" +
                   (c.error_box ? errors_then_save : "key ctrl+s\n" + saved) + End_By_Key + "key Down Return\n"))
            GTEST_SKIP() << run.err;
        ASSERT_TRUE(Driven());
        EXPECT_EQ(exit_code, 1) << "saved, then ended without saving again";
        Keep_Shot("refused", std::string("typed-ahead-") + c.name);
        EXPECT_TRUE(Has(Notes_Said(trace), c.refusal)) << "a refusal said beside its field";
        EXPECT_EQ(Has(Trace_Lines(trace, {"note"}), named), re_laid) << Trace_Lines(trace, {"note"});
        c.check(Saved());
    }
}

// The same keys after the fastener list's choice of the pin, with a pause of 1.5 s after the choice:
// the person has seen the new page, and the keys go into it as it stands: Down reaches the pin's d,
// which takes 30, Enter d0, which takes 31.
TEST_F(Main_Window_Real, KeysAfterAPauseGoIntoTheReLaidPageUnderXvfb) {
    if (!Drive("await 1 sheet define 1 \nkey alt+2\nawait 1 \"Verbindungsmittel\"\n"
               "xdo key --delay 30 Tab Return Down Down Down Return ; sleep 1.5 ; key --delay 30 Down ; type --delay 30 30 ; "
               "key --delay 30 Return ; type --delay 30 31 ; key --delay 30 Return\n"
               "await 1 234 168 0 0,0,0 \"  31.0\"\nshot pause\n"
               + Save_By_Key + End_By_Key + "key Down Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 1);
    Keep_Shot("pause", "typed-after-a-pause");
    EXPECT_FALSE(Has(Notes_Said(trace), "Seite umgestellt"));
    const Connection_Record& R = Saved();
    EXPECT_EQ(R.bolted.fastener.type, Fastener_Pin);
    EXPECT_DOUBLE_EQ(R.bolted.fastener.d_pin, 30.0);
    EXPECT_DOUBLE_EQ(R.bolted.fastener.d_0, 31.0);
}

// B001's bolted tab typed ahead across the edits that re-lay it, while the program is held, so that
// every key waits for the re-laid page. The stops in the order the tab shows for B001 (first Tab:
// the kind list): 1 kind, 2 size, 3 "Vorgabe", 4 "Lochspiel 2 mm", 5 class, 6 "Vorgabe", 7 f_b,resin,
// 8-9 width across flats, 10 "Passschraube", 11 "gleitfeste Verbindung", 12 F_p,C, 13-18 hole and
// slots, 19 the hole's dimension, 20 "Senkschraube", 21 t_k,s, 22 t_m,s, 23 "Bohrloch mit Gewinde",
// 24 Δe, 25-35 the plates, 36-37 the shear planes, 38 shear category, 39-40 thread, 41 e_1,1,
// 42 e_1,2, ..., 52 A_net, 53 "Loch-/Randabstände nicht überprüfen", 54 F_v,Ed, 55 F_v,Ed,ser,
// 56 ΣF_v,Ed. Each edit greys or frees rows in their places, so that the values typed after it
// land in the fields they were typed for; a value typed into a greyed field is refused there.
// Schraube -> Niet and -> Bolzen or Ankerschraube replace the form by one of another kind and are
// no case here.
TEST_F(Main_Window_Real, KeysTypedAheadAcrossTheBoltedTabsReLayoutsLandInTheirFieldsUnderXvfb) {
    // n presses of Tab, as key names for xdotool.
    const auto tab = [](int n) {
        std::string keys;
        for (int k = 0; k < n; ++k) keys += " Tab";
        return keys;
    };
    const std::string keys = "key --delay 30", typed = " ; type --delay 30 ", then = " ; key --delay 30";
    const struct {
        const char* what;
        const char* shot;
        std::string keys;   // xdotool commands, typed in one go from no field with the keyboard
        const char* refused;   // the note of a value typed into a greyed field, or none
        std::function<void(const Connection_Record& saved, const Connection_Record& example)> check;
    } cases[] = {
        {"tapped hole ticked: the thread engagement freed, the shear planes greyed", "bolted-tapped-hole-typed-ahead",
         keys + tab(23) + " space Tab" + typed + "12" + then + tab(17) + typed + "45" + then + " Return", nullptr,
         [](const Connection_Record& R, const Connection_Record& B001) {
             EXPECT_EQ(R.bolted.fastener.tapped_hole, 1);
             EXPECT_DOUBLE_EQ(R.bolted.fastener.l_e, 12.0);
             EXPECT_DOUBLE_EQ(R.bolted.e_11, 45.0);
             EXPECT_DOUBLE_EQ(R.bolted.e_12, B001.bolted.e_12);
             EXPECT_EQ(R.bolted.shear_planes, 1);
         }},
        {"bolt -> injection bolt in the kind list: the resin's strength freed, the tension greyed",
         "bolted-injection-bolt-typed-ahead",
         keys + tab(1) + " space Down Down Return" + tab(6) + typed + "25" + then + tab(47) + typed + "55" + then + " Return", nullptr,
         [](const Connection_Record& R, const Connection_Record& B001) {
             EXPECT_EQ(R.bolted.fastener.type, Fastener_Injection_Bolt);
             EXPECT_DOUBLE_EQ(R.bolted.fastener.f_b_resin, 25.0);
             EXPECT_DOUBLE_EQ(R.bolted.F_v_Ed, 55000.0);
         }},
        {"fitted bolt ticked: the hole block greyed, a value typed for the hole's dimension refused",
         "bolted-fitted-bolt-typed-ahead",
         keys + tab(10) + " space" + tab(9) + typed + "5" + then + tab(22) + typed + "45" + then + " Return",
         "\"5\" verworfen: Eingabe hier zurzeit ohne Bedeutung",
         [](const Connection_Record& R, const Connection_Record& B001) {
             EXPECT_EQ(R.bolted.fastener.fitted, 1);
             EXPECT_DOUBLE_EQ(R.bolted.fastener.hole_enlargement, B001.bolted.fastener.hole_enlargement);
             EXPECT_DOUBLE_EQ(R.bolted.e_11, 45.0);
         }},
        {"slip-resistant connection ticked, then shear category A -> C: F_p,C, A_net and the sum of the shear forces freed",
         "bolted-category-c-typed-ahead",
         keys + tab(11) + " space Tab" + typed + "120" + then + tab(26) + " space Down Down Return" + tab(14) + typed + "8" + then +
             tab(4) + typed + "90" + then + " Return",
         nullptr,
         [](const Connection_Record& R, const Connection_Record& B001) {
             EXPECT_EQ(R.bolted.fastener.slip_resistant, 1);
             EXPECT_DOUBLE_EQ(R.bolted.fastener.F_pC_given, 120000.0);   // 120 kN
             EXPECT_EQ(R.bolted.Shear_Category, Shear_Category_C);
             EXPECT_DOUBLE_EQ(R.bolted.A_net, 800.0);   // 8 cm²
             EXPECT_DOUBLE_EQ(R.bolted.Sum_F_v_Ed, 90000.0);
             EXPECT_DOUBLE_EQ(R.bolted.F_v_Ed, B001.bolted.F_v_Ed);
         }},
    };
    const std::string example = Read_File(dir.file("B001_01.INP"));
    static Connection_Record B001{};
    {
        Text_Source input(example);
        ASSERT_EQ(Read_Input_File(input, &B001), 0);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(dir.file("B001_01.INP"), example);
        if (!Drive("await 1 sheet define 1 \n"
                   "key alt+2\nawait 1 \"Schrauben-, Niet- oder Bolzenverbindung:\"\n"
                   "stop\n"
                   "ahead " + c.keys + "\n"
                   "cont\n"
                   + Save_By_Key +
                   "shot typed\n"
                   + End_By_Key + "key Down Return\n"))
            GTEST_SKIP() << run.err;
        ASSERT_TRUE(Driven());
        EXPECT_EQ(exit_code, 1) << "saved, then ended without saving again";
        Keep_Shot("typed", c.shot);
        c.check(Saved(), B001);
        if (c.refused) {
            EXPECT_TRUE(Has(Notes_Said(trace), c.refused)) << Notes_Said(trace);
        }
    }
}

// B004's T-stub in tension typed ahead at 30 ms a key from the count of bolt rows, in the order of the
// rows shown for its one row, while the program is held, so that every key waits for the page that
// "2" re-lays: past the inner and outer row and the group's box (greyed), e = 50, m = 40, past m2
// (greyed), e1 = 65 and p = 70, which the second row gives its input. Each value lands in the field it
// was typed for, and the fields stand where they stood.
TEST_F(Main_Window_Real, KeysTypedAheadAcrossTheRowCountLandInTheRowsShownBeforeUnderXvfb) {
    position = "B004";
    const std::string heading = "Nachweis eines T-Stummels unter Zugbeanspruchung:";
    if (!Drive("await 1 sheet define 1 \n"
               "click 252 30\nawait 1 sheet 1 code 10004\n"
               "click 263 561\nawait 1 239 565 0 0,0,0 \"1\"\nupto before\n"   // n_b's editor shows its number
               "stop\n"
               "ahead type --delay 30 2 ; key --delay 30 Tab Tab Tab Tab ; type --delay 30 50 ; key --delay 30 Tab ; "
               "type --delay 30 40 ; key --delay 30 Tab Tab ; type --delay 30 65 ; key --delay 30 Tab ; type --delay 30 70 ; "
               "key --delay 30 Return\n"
               "cont\n"
               + Save_By_Key +
               "upto after\nshot rows\n"
               + End_By_Key + "key Down Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    EXPECT_EQ(exit_code, 1) << "saved, then ended without saving again";
    Keep_Shot("rows", "tstub-row-count-typed-ahead");
    const auto length = [&](const char* name) { return static_cast<std::size_t>(std::atol(Read_File(dir.file(name)).c_str())); };
    const std::set<std::pair<int, int>> before = Field_Places(trace, length("before.len"), heading),
                                        shown = Field_Places(trace, length("after.len"), heading);
    ASSERT_GT(before.size(), 8u);
    ASSERT_FALSE(shown.empty());
    // p's editor at the window's lower edge scrolled the page: the places as the page lays them out,
    // the scroll taken off by the topmost field of each (n_b's frame is the same field).
    const auto top = [](const std::set<std::pair<int, int>>& places) {
        int y = 1 << 20;
        for (const auto& [x, py] : places) y = std::min(y, py);
        return y;
    };
    std::set<std::pair<int, int>> after;
    for (const auto& [x, y] : shown) after.emplace(x, y - top(shown) + top(before));
    EXPECT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end())) << "a field went or moved";
    // What came is the second row's force in the right column, after every other field.
    for (const auto& place : after) {
        if (!before.count(place)) {
            EXPECT_GT(place.first, 482) << place.first << "," << place.second;
        }
    }
    const T_Stub_Tension& T = Saved().tension;
    EXPECT_EQ(T.row_count, 2);
    EXPECT_DOUBLE_EQ(T.e, 50.0);   // as it stood
    EXPECT_DOUBLE_EQ(T.m, 40.0);
    EXPECT_DOUBLE_EQ(T.m_2, 0.0);
    EXPECT_DOUBLE_EQ(T.e_1, 65.0);
    EXPECT_DOUBLE_EQ(T.p, 70.0);
}

// "Vorgabe" of a material typed ahead at 30 ms a key while the program is held, in the order of the
// rows shown before it was ticked, where the own values stand greyed with the grade's: on B001's
// T-stub in tension the flange's box, past "Kennung", f_y = 300 and f_u = 420, then the backing plate
// ticked and its t_p = 8; on B005 the concrete's box, f_ck = 35 and c1 = 20. Each value lands in the
// field it was typed for.
TEST_F(Main_Window_Real, KeysTypedAheadAcrossVorgabeLandInTheRowsShownBeforeUnderXvfb) {
    const struct {
        const char* name;
        const char* position;
        std::string steps;   // from the first input on to the held program's keys
        std::function<void(const Connection_Record&)> check;
    } cases[] = {
        {"flange of B001's T-stub in tension", "B001",
         "click 252 30\nawait 1 sheet 1 code 10004\n"
         "click 650 186\nawait 1 \"Kennung\"\nkey shift+Tab\n"   // from "Kennung" back to the box
         "stop\n"
         "ahead key --delay 30 space Tab Tab ; type --delay 30 300 ; key --delay 30 Tab ; type --delay 30 420 ; "
         "key --delay 30 Tab space Tab ; type --delay 30 8 ; key --delay 30 Return\n"
         "cont\n",
         [](const Connection_Record& R) {
             const T_Stub_Tension& T = R.tension;
             EXPECT_EQ(T.flange.material.own_values, 1);
             EXPECT_DOUBLE_EQ(T.flange.material.band[0].f_y, 300.0);
             EXPECT_DOUBLE_EQ(T.flange.material.band[0].f_u, 420.0);
             EXPECT_EQ(T.backing_plate, 1);
             EXPECT_DOUBLE_EQ(T.t_bp, 8.0);
         }},
        {"concrete of B005's T-stub in compression", "B005",
         "key alt+5\nawait 1 \"Nachweis eines T-Stummels unter Druckbeanspruchung:\"\n"
         // From the last field back: F_c,Ed, b_s, t_s, c2, c1, f_ck (greyed) to the box.
         "key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab\n"
         "stop\n"
         "ahead key --delay 30 space Tab ; type --delay 30 35 ; key --delay 30 Tab ; type --delay 30 20 ; key --delay 30 Return\n"
         "cont\n",
         [](const Connection_Record& R) {
             const T_Stub_Compression& C = R.compression;
             EXPECT_EQ(C.concrete.own_values, 1);
             EXPECT_DOUBLE_EQ(C.concrete.f_y, 35.0);
             EXPECT_DOUBLE_EQ(C.c1, 20.0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        position = c.position;
        if (!Drive("await 1 sheet define 1 \n" + c.steps + Save_By_Key +
                   End_By_Key + "key Down Return\n"))
            GTEST_SKIP() << run.err;
        ASSERT_TRUE(Driven());
        EXPECT_EQ(exit_code, 1) << "saved, then ended without saving again";
        c.check(Saved());
    }
}

// B001's bolted tab with the rivet chosen, whose hole diameter d0 = 0 is an input error: Alt+1 leaves
// the tab and brings the box of its errors, while Alt+2, Tab, Return, Up, Return are typed on at once,
// 30, 45 and 60 ms a key and 250 ms a key without a pause, to come back and choose the bolt in the
// kind list, as a person types who knows the way. Whenever the box shows between those keys it takes
// none of them, the Returns meant for the list included, also the last one, typed more than a second
// after the box showed: it stands until Return (at 250 ms a key Esc) is typed after a pause, and then
// the keys reach the page in their order: the bolted tab, its kind list opened by the Return meant for
// it, "Schraube" chosen by Up and Return. The saved file holds the bolt; no editor opened, no key was
// refused.
TEST_F(Main_Window_Real, KeysTypedOnAcrossTheBoxOfATabChangeReachTheListTheyWereMeantForUnderXvfb) {
    const std::string box = "message \"Fehler in den Eingabedaten\" \"Nietverbindung: Nietlochdurchmesser = 0.0 mm\"\n";
    const struct {
        const char* delay;    // ms a key
        const char* answer;   // the key that answers the box after the pause
    } speeds[] = {{"30", "Return"}, {"45", "Return"}, {"60", "Return"}, {"250", "Escape"}};
    for (const auto& [delay, answer] : speeds) {
        SCOPED_TRACE(std::string(delay) + " ms a key");
        fs::copy_file(std::string(BASIS_SOURCE_DIR) + "/examples/B001_01.INP", dir.file("B001_01.INP"),
                      fs::copy_options::overwrite_existing);
        if (!Drive("await 1 sheet define 1 \n"
                   "key alt+2\nawait 1 \"Verbindungsmittel\"\n"
                   "xdo key --delay 45 Tab Return Down Return\nawait 1 \"Nietlochdurchmesser\"\nupto rivet\nsh sleep 1.2\n"
                   "xdo key --delay " + std::string(delay) + " alt+1 alt+2 Tab Return Up Return\n"
                   "await 1 " + box + "upto box\nshot box\nsh sleep 1.2\n"
                   "key " + answer + "\nawait 1 sheet undefine 2\nupto chosen\n"
                   + Save_By_Key +
                   End_By_Key + "key Down Return\n"))
            GTEST_SKIP() << run.err;
        ASSERT_TRUE(Driven());
        EXPECT_EQ(exit_code, 1) << "saved, then ended without saving again";
        Keep_Shot("box", std::string("box-of-a-tab-change-amid-typing-") + delay);
        // The box stood after every key was typed: its title bar in the window's middle.
        EXPECT_GT(Shot("box").count(Title_Blue, 250, 250, 774, 518), 3000);
        EXPECT_EQ(Trace_Lines(trace, {"message"}), box) << "the box once, none on the save";
        EXPECT_FALSE(Has(Notes_Said(trace), "verworfen")) << Notes_Said(trace);
        // The kind list (its text from 154 on the baseline 102) showed "Schraube" last before the save.
        const std::string chosen = trace.substr(0, static_cast<std::size_t>(std::atol(Read_File(dir.file("chosen.len")).c_str())));
        const std::string kind = " 154 102 4096 0,0,0 \"";
        const std::size_t last = chosen.rfind(kind);
        ASSERT_NE(last, std::string::npos);
        EXPECT_EQ(chosen.compare(last + kind.size(), 9, "Schraube\""), 0) << chosen.substr(last, 60);
        EXPECT_EQ(Saved().bolted.fastener.type, Fastener_Bolt);
    }
}

// Keys typed ahead at 30 to 60 ms a key across a switch that re-lays the page, for the fields shown
// before it, where the re-laid page has others: each value is refused beside the item that has the
// keyboard, and one note names all three, "40", "25" and "35", rather than the last alone; none lands
// in a field, and the save that follows names them in its note. The program runs at its own pace:
// - B003's welded tab under the stresses on the throat: from the button of the line forces Space,
//   Tab, Tab and the values for σ⊥, τ⊥ and τ∥ as they stood; the load given stays the section forces,
//   from which the stresses and the line forces shown follow;
// - B004's T-stub at the column flange: the end-plate extension chosen by Tab, Tab, Space, then six
//   Tab to e as the rows stood, e, Tab, m, Tab, Tab, e1: e, m and e1 keep 50, 30 and 60 mm;
// - B004: "Vorgabe der wirksamen Längen" ticked by Space, then nine Tab to e as the rows stood: the
//   page has fewer stops now; e, m and e1 keep theirs.
TEST_F(Main_Window_Real, EveryValueTypedAheadAndRefusedAcrossAReLayoutIsNamedUnderXvfb) {
    const auto unchanged_t_stub = [](const Connection_Record& R) {
        EXPECT_DOUBLE_EQ(R.tension.e, 50.0);
        EXPECT_DOUBLE_EQ(R.tension.m, 30.0);
        EXPECT_DOUBLE_EQ(R.tension.e_1, 60.0);
        EXPECT_DOUBLE_EQ(R.tension.m_2, 0.0);
    };
    const struct {
        const char* name;
        const char* position;
        std::string steps;   // from the first input on to the last key typed ahead
        std::function<void(const Connection_Record&)> check;
    } cases[] = {
        {"stresses-to-line-forces", "B003",
         "key alt+3\nawait 1 \"Nachweis einer Schweißverbindung:\"\nclick 25 511\nawait 1 \"Spannung parallel zur Nahtachse\"\n"
         "key shift+Tab\nupto stresses\nsh sleep 1.2\n"
         "ahead key --delay 45 space Tab Tab ; type --delay 45 40 ; key --delay 45 Tab ; type --delay 45 25 ; "
         "key --delay 45 Tab ; type --delay 45 35\n",
         [](const Connection_Record& R) {
             // The load given stays the section forces, N_Ed 150 kN, which the file holds alone beside
             // the line forces chosen (they follow from it).
             const Weld_Connection& W = R.welded;
             EXPECT_EQ(W.force_mode, Weld_Line_Forces);
             EXPECT_DOUBLE_EQ(W.N_Ed, 150000.0);
             for (double Weld_Connection::*load : {&Weld_Connection::F_sigma_perp, &Weld_Connection::F_tau_perp,
                                                   &Weld_Connection::F_tau_par, &Weld_Connection::sigma_perp,
                                                   &Weld_Connection::tau_perp, &Weld_Connection::tau_par})
                 EXPECT_DOUBLE_EQ(W.*load, 0.0);
         }},
        {"column-flange-to-extension", "B004",
         "key alt+4\nawait 1 \"Nachweis eines T-Stummels unter Zugbeanspruchung:\"\nclick 25 477\nupto flange\nsh sleep 1.2\n"
         "ahead key --delay 30 Tab Tab space Tab Tab Tab Tab Tab Tab ; type --delay 30 40 ; key --delay 30 Tab ; "
         "type --delay 30 25 ; key --delay 30 Tab Tab ; type --delay 30 35\n",
         [&](const Connection_Record& R) {
             EXPECT_EQ(R.tension.location, T_Stub_Extension);
             unchanged_t_stub(R);
         }},
        {"lengths-given", "B004",
         "key alt+4\nawait 1 \"Nachweis eines T-Stummels unter Zugbeanspruchung:\"\nclick 25 477\nkey shift+Tab\nupto box\n"
         "sh sleep 1.2\n"
         "ahead key --delay 60 space Tab Tab Tab Tab Tab Tab Tab Tab Tab ; type --delay 60 40 ; key --delay 60 Tab ; "
         "type --delay 60 25 ; key --delay 60 Tab Tab ; type --delay 60 35\n",
         [&](const Connection_Record& R) {
             EXPECT_EQ(R.tension.lengths_given, 1);
             unchanged_t_stub(R);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        position = c.position;
        fs::copy_file(std::string(BASIS_SOURCE_DIR) + "/examples/" + position + "_01.INP", dir.file(position + "_01.INP"),
                      fs::copy_options::overwrite_existing);
        // The save names the refused values: the file lacks them.
        const std::string named =
            "note \"Der aktuelle Datenzustand wurde gesichert. Nicht gesichert (verworfen): \"40\", \"25\" und \"35\"\"";
        if (!Drive("await 1 sheet define 1 \n" + c.steps + "shot refused\nkey ctrl+s\nawait 1 " + named + "\n" +
                   End_By_Key + "key Down Return\n"))
            GTEST_SKIP() << run.err;
        ASSERT_TRUE(Driven());
        EXPECT_EQ(exit_code, 1) << "saved, then ended without saving again";
        Keep_Shot("refused", std::string("refused-values-named-") + c.name);
        EXPECT_TRUE(Has(Notes_Said(trace), "\"40\", \"25\" und \"35\" verworfen: Seite umgestellt, Feld bitte neu wählen\n"))
            << Notes_Said(trace);
        // The note stands in the window: its pale box.
        EXPECT_GT(Shot("refused").count(Note_Pale, 0, 60, 1023, 767), 1500);
        c.check(Saved());
    }
}
