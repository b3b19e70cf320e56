// Mouse and keys over a view area, driven by headless scripts: hits of each kind of item, the field
// editors and the Enter chain, short keys, hover cursors and tooltips.
#include "gui/view_area_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gui/note_lines.h"
#include "gui/screen_dump.h"
#include "gui/tooltip_box.h"
#include "gui/view_area_fixture.h"
#include "gui/view_area_items.h"
#include "gui/view_areas.h"
#include "gui/sheet_trace.h"
#include "platform/bitmap_fixtures.h"
#include "platform/host/host_headless.h"
#include "platform/host/host_library.h"
#include "platform/host_demo_sheet.h"
#include "sketches/screen_palette.h"
#include "test_support.h"
#include "text/cp437.h"
#include "screen_colours.h"

namespace {

std::vector<int> changed_values;
std::vector<double*> edited_numbers;
void Record_Change(int value, double* edited) {
    changed_values.push_back(value);
    edited_numbers.push_back(edited);
}

struct Handled {
    int result = 0;
    std::string trace;
    int pending_key = -1;   // hitkey () right after the handler returned
};

// An area over the screen rectangle (100, 100) to (483, 383) without frame: an item at content
// (x, y) stands at screen (100 + x, 100 + y) while the area is not scrolled.
class Events : public View_Area_Sheet {
  protected:
    int area = -1;
    void SetUp() override {
        View_Area_Sheet::SetUp();
        area = Create_Scrollable_View_Area(100, 100, 500, 400, 1, 1);
        Set_View_Area_Frame(area, 0);
        changed_values.clear();
        edited_numbers.clear();
    }
    // Shows the area and handles events on the script, `times` handlings one after the other.
    Handled Handle(const std::string& script, int times = 1) {
        Handled h;
        const Headless_Run_Result run = Run_Headless(script, [&] {
            Show_View_Area(area);
            int r = 0;
            for (int k = 0; k < times; ++k) r = Handle_View_Area_Event(area);
            h.pending_key = hitkey();
            return r;
        });
        h.result = run.exit_code;
        h.trace = run.trace;
        return h;
    }
    void Scroll_To(int ox, int oy) {
        Scrollable_View_Areas[static_cast<std::size_t>(area)].origin_x = ox;
        Scrollable_View_Areas[static_cast<std::size_t>(area)].origin_y = oy;
    }
};

TEST_F(Events, CheckBoxHitRectangleWithAndWithoutLabel) {
    struct Case {
        const char* label;
        int x, y;
        bool hit;
    };
    // The box at content (60, 40) stands at X = 160, Y = 140; "Stahl" is 40 px wide in font 0.
    const Case cases[] = {
        {"Stahl", 139, 140, false}, {"Stahl", 140, 140, true},  {"Stahl", 200, 140, true},  {"Stahl", 201, 140, false},
        {"Stahl", 150, 130, true},  {"Stahl", 150, 129, false}, {"Stahl", 150, 142, true},  {"Stahl", 150, 143, false},
        {nullptr, 140, 140, true},  {nullptr, 151, 140, true},  {nullptr, 152, 140, false}, {nullptr, 139, 140, false},
    };
    for (const Case& c : cases) {
        Clear_View_Area(area);
        int value = 0;
        Add_Check_Box_to_View_Area(area, 60, 40, c.label, 0, 0, &value, &on);
        const Handled h = Handle(Click(c.x, c.y));
        EXPECT_EQ(h.result, c.hit ? 1 : 0) << (c.label ? c.label : "-") << " " << c.x << "," << c.y;
        EXPECT_EQ(value, c.hit ? 1 : 0) << (c.label ? c.label : "-") << " " << c.x << "," << c.y;
    }
}

TEST_F(Events, CheckBoxTogglesEachClickAndCallsBackWithTheNewValue) {
    int value = 3;
    Add_Check_Box_to_View_Area(area, 60, 40, "Stahl", 0, 0, &value, &on);
    Set_View_Item_Change_Callback(area, Record_Change);
    const Handled h = Handle(Click(170, 138) + Click(170, 138) + Click(170, 138), 3);
    EXPECT_EQ(h.result, 1);
    EXPECT_EQ(changed_values, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(value, 0);
}

TEST_F(Events, DisabledItemsDoNothingAndTheSelectedRadioStillCallsBack) {
    int box = 0, radio = 2;
    Add_Check_Box_to_View_Area(area, 60, 40, "aus", 0, 0, &box, &off);
    Set_View_Item_Change_Callback(area, Record_Change);
    Add_Radio_Button_to_View_Area(area, 60, 80, "eins", 0, 0, 1, &radio, &off);
    Set_View_Item_Change_Callback(area, Record_Change);
    Add_Radio_Button_to_View_Area(area, 60, 120, "zwei", 0, 0, 2, &radio, &on);
    Set_View_Item_Change_Callback(area, Record_Change);

    EXPECT_EQ(Handle(Click(170, 140)).result, 0);   // the disabled box
    EXPECT_EQ(Handle(Click(170, 180)).result, 0);   // the disabled radio
    EXPECT_EQ(box, 0);
    EXPECT_EQ(radio, 2);
    EXPECT_TRUE(changed_values.empty());

    EXPECT_EQ(Handle(Click(170, 220)).result, 1);   // the radio that is selected already
    EXPECT_EQ(radio, 2);
    EXPECT_EQ(changed_values, (std::vector<int>{2}));
}

TEST_F(Events, FirstHitInListOrderWins) {
    int first = 0, second = 0;
    Add_Hot_Spot_to_View_Area(area, 50, 50, 100, 100, 4, &first);
    Add_Hot_Spot_to_View_Area(area, 50, 50, 100, 100, 5, &second);
    EXPECT_EQ(Handle(Click(170, 170)).result, 1);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 0);
    // A click on nothing: 0.
    EXPECT_EQ(Handle(Click(300, 300)).result, 0);
}

TEST_F(Events, ChoiceTextsAreClearedBeforeEachClick) {
    int target = 7;
    Add_Choice_Text_to_View_Area(area, 40, 40, "Ja", 0, 0, 0, 0xC0C0C0, 3, &target);
    EXPECT_EQ(Handle(Click(300, 300)).result, 1);   // nothing hit, but the mark was cleared
    EXPECT_EQ(target, 0);
    EXPECT_EQ(Handle(Click(300, 300)).result, 0);   // nothing left to clear
    EXPECT_EQ(Handle(Click(145, 138)).result, 1);
    EXPECT_EQ(target, 3);
}

TEST_F(Events, HoverCursorAndTooltipOfAHotSpotAndItsClickAtOnce) {
    int target = 0;
    Add_Hot_Spot_to_View_Area(area, 50, 50, 100, 80, 9, &target);
    Set_Hot_Spot_Cursor(area, 18);
    Set_Hot_Spot_Tooltip(area, "Schraube", 0, 0, 0);
    // Resting on the spot shows the hand and the tooltip; the press that ends the hover is the click.
    const Handled h = Handle("move 160 160\nwait 500\nclick 160 160\n");
    EXPECT_EQ(h.result, 1);
    EXPECT_EQ(target, 9);
    // The tooltip: 8 characters of 6 px, its line 1 at (mouse x + 5, mouse y + 20 + 13).
    EXPECT_EQ(Trace_Lines(h.trace, {"cursor", "text"}), "cursor 18\n"
                                                         "text 1 165 193 4096 0,0,0 \"Schraube\"\n"
                                                         "cursor 0\n");
    EXPECT_FALSE(Tooltip_Box_Shown(nullptr));
    EXPECT_EQ(Host_Pixel(165, 190), 0xFFFBF0);   // the screen under the box is back
}

TEST_F(Events, TooltipNearTheBottomRightCornerEndsNineBeforeBothEdges) {
    const int corner = Create_Scrollable_View_Area(600, 450, 790, 590, 0, 0);
    int target = 0;
    Add_Hot_Spot_to_View_Area(corner, 150, 100, 189, 139, 1, &target);
    Set_Hot_Spot_Tooltip(corner, "Hilfe", 0, 0, 0);
    const Headless_Run_Result run =
        Run_Headless("move 780 580\nwait 100\nmove 600 300\n", [&] { return Handle_View_Area_Event(corner); });
    // The box 40 x 18 px would end at 820, 618: moved to end at 791, 591; its line at (751 + 5, 573 + 13).
    EXPECT_EQ(Trace_Lines(run.trace, {"text"}), "text 1 756 586 4096 0,0,0 \"Hilfe\"\n");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(target, 0);
}

TEST_F(Events, PictureButtonShowsHoverAndPressedFramesAndStoresItsValue) {
    Scratch_Dir dir;
    // Four frames of 4 x 4 px side by side: disabled red, normal green, hover blue, pressed yellow.
    std::vector<std::vector<std::uint32_t>> px(4, std::vector<std::uint32_t>(16));
    const std::uint32_t frames[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    for (auto& row : px)
        for (std::size_t x = 0; x < 16; ++x) row[x] = frames[x / 4];
    const std::string file = dir.file("knopf.bmp");
    Write_File(file, Bmp(24, px));
    int bound = 0;
    Add_Picture_Button_to_View_Area(area, 10, 10, 4, 4, file.c_str(), 0, 0x123456, 18, "Vorschau", 6, &bound, &on);
    const std::string hover = dir.file("hover.png"), pressed = dir.file("pressed.png");
    const Handled h = Handle("move 111 111\ndump " + hover + "\ndown\ndump " + pressed + "\nup\n");
    EXPECT_EQ(h.result, 1);
    EXPECT_EQ(bound, 6);
    EXPECT_EQ(Screen_Dump(hover).pixel(111, 111), 0x0000FF);
    EXPECT_EQ(Screen_Dump(pressed).pixel(111, 111), 0xFFFF00);
    EXPECT_EQ(Host_Pixel(111, 111), 0x00FF00);
    EXPECT_EQ(Trace_Lines(h.trace, {"cursor", "text"}), "cursor 18\n"
                                                         "text 1 116 144 4096 0,0,0 \"Vorschau\"\n"
                                                         "cursor 0\n");
}

TEST_F(Events, TooltipBoxPlacementAndItsClampAtTheScreenEdges) {
    struct Case {
        const char* text;
        int mx, my;
        Tooltip_Box_Place box;
    };
    // Font 0x1000: 6 px a character, 13 px a line; the screen is 800 x 600.
    const Case cases[] = {
        {"Hilfe", 100, 100, {100, 120, 140, 138}},
        {"Hilfe", 751, 100, {751, 120, 791, 138}},   // ends at 800 - 9 exactly: kept
        {"Hilfe", 752, 100, {751, 120, 791, 138}},   // one further: moved back
        {"Hilfe", 790, 590, {751, 573, 791, 591}},   // the bottom right corner
        {"Zeile eins\nzwei", 10, 10, {10, 30, 80, 61}},
        {"A\n", 10, 10, {10, 30, 26, 61}},           // a final line end adds an empty line
    };
    for (const Case& c : cases) {
        Tooltip_Box_Place p;
        const Headless_Run_Result run = Run_Headless("", [&] {
            M_XPOS = c.mx;
            M_YPOS = c.my;
            const Tooltip_Box_Place at = Place_Tooltip_Box(c.text, c.mx, c.my, Form_Tooltip_Margin);
            const int under = Host_Pixel(at.x1, at.y1);
            Show_Tooltip_Box(c.text, 1);
            EXPECT_TRUE(Tooltip_Box_Shown(&p));
            EXPECT_EQ(Host_Pixel(p.x1, p.y1), 0) << c.text;
            EXPECT_EQ(Host_Pixel(p.x2, p.y2), 0) << c.text;
            EXPECT_EQ(Host_Pixel(p.x1 + 1, p.y2 - 1), 0xFFFFFF) << c.text;
            Show_Tooltip_Box(c.text, 0);
            EXPECT_EQ(Host_Pixel(p.x1, p.y1), under) << c.text;   // the screen under it again
            return 0;
        });
        EXPECT_EQ(p.x1, c.box.x1) << c.text;
        EXPECT_EQ(p.y1, c.box.y1) << c.text;
        EXPECT_EQ(p.x2, c.box.x2) << c.text;
        EXPECT_EQ(p.y2, c.box.y2) << c.text;
        EXPECT_FALSE(Tooltip_Box_Shown(nullptr));
    }
}

TEST_F(Events, EnterOpensTheNextEnabledFieldAndTheLastEndsTheChain) {
    Set_Prop_Sheet_Edit_Float_Auto_Mode();   // a typed number replaces the old one
    double a = 1, b = 2, c = 3;
    Add_Float_Field_to_View_Area(area, 40, 40, &a, "%6.1f", 0, 0, &on);
    Set_View_Item_Change_Callback(area, Record_Change);
    Add_Float_Field_to_View_Area(area, 40, 80, &b, "%6.1f", 0, 0, &off);
    Set_View_Item_Change_Callback(area, Record_Change);
    Add_Float_Field_to_View_Area(area, 40, 120, &c, "%6.1f", 0, 0, &on);
    Set_View_Item_Change_Callback(area, Record_Change);
    const Handled h = Handle(Click(150, 138) + "type \"1.5\"\nkey Enter\ntype \"3.5\"\nkey Enter\n");
    EXPECT_EQ(h.result, 1);
    EXPECT_DOUBLE_EQ(a, 1.5);
    EXPECT_DOUBLE_EQ(b, 2);
    EXPECT_DOUBLE_EQ(c, 3.5);
    EXPECT_EQ(edited_numbers, (std::vector<double*>{&a, &c}));
    // Each editor opens at (X - 8, Y - 14): its text stands where the field's text stands.
    const std::string editors = Trace_Lines(h.trace, {"text"});
    EXPECT_NE(editors.find(" 140 140 0 0,0,0 \"1.5\""), std::string::npos) << editors;
    EXPECT_NE(editors.find(" 140 220 0 0,0,0 \"3.5\""), std::string::npos) << editors;
    EXPECT_EQ(editors.find(" 140 180 0 0,0,0 \"2.0\""), std::string::npos) << editors;
}

// A live page recomputes after every accepted value: Enter ends the editing at the field, neither
// the next number field nor the next choice list opens.
TEST_F(Events, OnALivePageEnterEndsTheEditingAtTheField) {
    const Choice_List_Entry entries[] = {{0, "S235"}, {0, "S275"}};
    Set_View_Area_Live_Fields(area, 1);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    double a = 1, b = 2;
    int grade = 0;
    Add_Float_Field_to_View_Area(area, 40, 40, &a, "%6.1f", 0, 0, &on);
    Set_View_Item_Change_Callback(area, Record_Change);
    Add_Choice_List_to_View_Area(area, 40, 80, entries, 0, 10, 2, &grade, &on);
    Add_Float_Field_to_View_Area(area, 40, 120, &b, "%6.1f", 0, 0, &on);
    const Handled h = Handle(Click(150, 138) + "type \"1.5\"\nkey Enter\n");
    EXPECT_EQ(h.result, 1);
    EXPECT_DOUBLE_EQ(a, 1.5);
    EXPECT_EQ(edited_numbers, (std::vector<double*>{&a}));
    const std::string texts = Trace_Lines(h.trace, {"text"});
    EXPECT_EQ(texts.find("\"S275\""), std::string::npos) << texts;   // no list opened
    EXPECT_EQ(texts.find(" 140 220 0 0,0,0 \"2.0\""), std::string::npos) << texts;   // no editor on b
}

void Clamp_One_To_Twenty(int, double* v) { *v = std::clamp(*v, 1.0, 20.0); }

// A field takes what is typed by one rule: a value outside its range is refused, the value it had
// stays, and the note on the field's row (its baseline on the field's) says the range; a number may carry the
// field's unit, another unit is refused alike; a negative force is taken as its absolute value. A
// correction by the change callback is said as well.
TEST_F(Events, AFieldTakesWhatIsTypedByOneRuleAndSaysSoAtTheField) {
    const Float_Field_Limit force{"Ft,Ed", "kN", {1e6, Negative_Input::Absolute, "Kraft als Betrag übernommen"_cp}};
    const Float_Field_Limit thickness{"t1", "mm", {1000, Negative_Input::Zero}};
    const Float_Field_Limit strength{"fy", "N/mm²"_cp, {5000, Negative_Input::Zero}};
    const Float_Field_Limit factor{"γM2"_rf, "", {10, Negative_Input::Refused}};
    const Float_Field_Limit moment{"MEd", "kNm", {1e6, Negative_Input::Accepted}};
    const Float_Field_Limit count{"nb", "", {.upper = 20, .negative = Negative_Input::Zero, .lower = 1, .whole = true}};
    const Float_Field_Limit angle{"θ"_rf, "°"_cp, {.upper = 120, .negative = Negative_Input::Zero, .lower = 60, .zero_allowed = true}};
    const Float_Field_Limit scale{"Maßstab"_cp, "", {10000, Negative_Input::Zero}, true};
    const Float_Field_Limit clamped{"nb", "", {1000, Negative_Input::Zero, "", "1 bis 20"}};
    const struct {
        const Float_Field_Limit& limit;
        const char* typed;
        double value;   // before: 5
        const char* note;
    } cases[] = {
        {force, "-50", 50, "Kraft als Betrag übernommen"},
        {force, "2000000", 5, "Ft,Ed höchstens 1000000 kN, Eingabe verworfen"},
        {force, "-2000000", 5, "Ft,Ed höchstens 1000000 kN, Eingabe verworfen"},
        {force, "70", 70, ""},
        // Values as engineers type them: with the field's unit, with or without a blank.
        {force, "7kN", 7, ""},
        {force, "7 kN", 7, ""},
        {force, "7,5 KN ", 7.5, ""},
        {force, "-7 kN", 7, "Kraft als Betrag übernommen"},
        {force, "7 N", 5, "Ft,Ed in kN, Eingabe verworfen"},
        {force, "7 kNm", 5, "Ft,Ed in kN, Eingabe verworfen"},
        {force, "kN", 5, "keine Zahl, Eingabe verworfen"},
        {force, "1:20", 5, "Ft,Ed in kN, Eingabe verworfen"},
        {thickness, "12 mm", 12, ""},
        {thickness, "-3", 5, "t1 von 0 bis 1000 mm, Eingabe verworfen"},
        {thickness, "1001", 5, "t1 von 0 bis 1000 mm, Eingabe verworfen"},
        {strength, "355 N/mm2", 355, ""},
        {strength, "355 N/mm²", 355, ""},
        {factor, "0", 5, "γM2 über 0 bis 10, Eingabe verworfen"},
        {factor, "-1.1", 5, "γM2 über 0 bis 10, Eingabe verworfen"},
        {factor, "1.25", 1.25, ""},
        {factor, "1.25 kN", 5, "keine Zahl, Eingabe verworfen"},   // a factor has no unit
        {moment, "-20", -20, ""},
        {moment, "-2000000", 5, "MEd von -1000000 bis 1000000 kNm, Eingabe verworfen"},
        // A count: 0, 1000 and 2,5 alike refused with the one kind of note.
        {count, "0", 5, "nb ganzzahlig von 1 bis 20, Eingabe verworfen"},
        {count, "1000", 5, "nb ganzzahlig von 1 bis 20, Eingabe verworfen"},
        {count, "2,5", 5, "nb ganzzahlig von 1 bis 20, Eingabe verworfen"},
        {count, "3", 3, ""},
        {angle, "30", 5, "θ 0 oder von 60 bis 120°, Eingabe verworfen"},
        {angle, "0", 0, ""},
        {angle, "90°", 90, ""},
        {scale, "1:20", 20, ""},
        {scale, "1 : 50", 50, ""},
        {scale, "25", 25, ""},
        {scale, "2:20", 5, "keine Zahl, Eingabe verworfen"},
        {scale, "1:-20", 5, "Maßstab von 0 bis 10000, Eingabe verworfen"},
        // The change callback's correction of a value the field took has the last word.
        {clamped, "25", 20, "nb = 20.0 übernommen (1 bis 20)"},
    };
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    for (const auto& c : cases) {
        Clear_View_Area(area);
        double value = 5;
        Add_Float_Field_to_View_Area(area, 40, 40, &value, "%6.1f", 0, 0, &on);
        Set_View_Item_Change_Callback(area, &c.limit == &clamped ? Clamp_One_To_Twenty : nullptr);
        Set_Float_Field_Limit(area, c.limit);
        const Handled h = Handle(Click(150, 138) + "type \"" + c.typed + "\"\nkey Enter\n");
        EXPECT_DOUBLE_EQ(value, c.value) << c.typed;
        const Scrollable_View_Area& a = Scrollable_View_Areas[static_cast<std::size_t>(area)];
        EXPECT_EQ(From_Cp437_Signs(a.notice), c.note) << c.typed;
        if (*c.note) {
            EXPECT_TRUE(Has(Notes_Said(h.trace), std::string(c.note) + "\n")) << h.trace;
            EXPECT_EQ(Last_Note(h.trace).front().y, 140) << "the first line on the field's row";
        }
    }
}

// A field left with Esc keeps the record's value without a word, even one beyond the bound.
TEST_F(Events, AFieldLeftWithEscIsNoInputToTake) {
    double value = 2e6;
    Add_Float_Field_to_View_Area(area, 40, 40, &value, "%6.1f", 0, 0, &on);
    Set_Float_Field_Limit(area, {"Ft,Ed", "kN", 1e6, Negative_Input::Absolute, "", ""});
    Handle(Click(150, 138) + "type \"5\"\nkey Esc\n");
    EXPECT_EQ(value, 2e6);
    EXPECT_TRUE(Scrollable_View_Areas[static_cast<std::size_t>(area)].notice.empty());
}

// The notice outlives a rebuild of the page, stands on its field's row and goes with the next click in
// the area.
TEST_F(Events, TheNoticeStaysUntilTheNextClick) {
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    double value = 5;
    const Float_Field_Limit force{"Ft,Ed", "kN", 1e6, Negative_Input::Absolute, "Kraft als Betrag übernommen"_cp, ""};
    const auto build = [&] {
        Clear_View_Area(area);
        Add_Float_Field_to_View_Area(area, 40, 40, &value, "%6.1f", 0, 0, &on);
        Set_Float_Field_Limit(area, force);
    };
    build();
    Handle(Click(150, 138) + "type \"-50\"\nkey Enter\n");
    build();
    const Scratch_Dir dir;
    const std::string picture = dir.file("notice.png");
    const Handled rebuilt = Handle("dump " + picture + "\n");
    EXPECT_NE(rebuilt.trace.find("\"Kraft als Betrag übernommen\""), std::string::npos) << rebuilt.trace;
    // On the field's own row, right of its frame (x 133 to 195 round the text at 140, 140): its box
    // from 12 px above the baseline to 4 px below, clear of the rows above and below.
    const Screen_Dump shown(picture);
    int on_row = 0, elsewhere = 0;
    for (int y = 100; y < 383; ++y)
        for (int x = 100; x < 483; ++x) {
            if (shown.pixel(x, y) != 0xFFFFE1) continue;
            if (y >= 128 && y <= 144 && x > 197) ++on_row;
            else ++elsewhere;
        }
    EXPECT_GT(on_row, 2000);
    EXPECT_EQ(elsewhere, 0);
    const Handled clicked = Handle(Click(300, 300));
    EXPECT_EQ(clicked.result, 0);
    EXPECT_TRUE(Scrollable_View_Areas[static_cast<std::size_t>(area)].notice.empty());
    // Painted at the show, gone from the repaint after the click.
    const std::string texts = Trace_Lines(clicked.trace, {"text"});
    EXPECT_GT(texts.rfind("\"  50.0\""), texts.rfind("\"Kraft als Betrag übernommen\"")) << texts;
}

TEST_F(Events, EscInAFieldEndsTheChainAndTheCallbackRunsAfterEveryOpening) {
    double a = 1, b = 2;
    Add_Float_Field_to_View_Area(area, 40, 40, &a, "%6.1f", 0, 0, &on);
    Set_View_Item_Change_Callback(area, Record_Change);
    Add_Float_Field_to_View_Area(area, 40, 80, &b, "%6.1f", 0, 0, &on);
    const Handled h = Handle(Click(150, 138) + "type \"7\"\nkey Esc\n");
    EXPECT_EQ(h.result, 1);
    EXPECT_DOUBLE_EQ(a, 1);
    EXPECT_EQ(edited_numbers, (std::vector<double*>{&a}));
    EXPECT_EQ(Trace_Lines(h.trace, {"text"}).find(" 140 180 0 0,0,0 \"2.0\""), std::string::npos);
}

TEST_F(Events, EnterScrollsTheNextFieldIntoView) {
    double a = 1, b = 2;
    Add_Float_Field_to_View_Area(area, 40, 40, &a, "%6.1f", 0, 0, &on);
    Add_Float_Field_to_View_Area(area, 40, 500, &b, "%6.1f", 0, 0, &on);
    const Handled h = Handle(Click(150, 138) + "key Enter\nkey Esc\n");
    EXPECT_EQ(h.result, 1);
    // The content is narrower than the area: no horizontal slider, the area reaches down to 400.
    // 100 + 500 + 4 reaches that bottom: the origin becomes 100 + 500 + 5 - 400.
    EXPECT_EQ(Scrollable_View_Areas[static_cast<std::size_t>(area)].origin_y, 205);
    EXPECT_NE(Trace_Lines(h.trace, {"text"}).find(" 140 395 0 0,0,0 \"2.0\""), std::string::npos);
}

TEST_F(Events, AFieldCutOffAtTheAreasTopOrBottomOpensNoEditor) {
    struct Case {
        int y, origin_y;
        bool opens;
    };
    // Baseline 11 px below the scroll origin: cut off; 12 px: opens. Y + 2 on the bottom (400: the
    // narrow content needs no horizontal slider): cut off; one above: opens.
    const Case cases[] = {{111, 100, false}, {112, 100, true}, {298, 0, false}, {297, 0, true}};
    for (const Case& c : cases) {
        Clear_View_Area(area);
        Add_Filled_Rectangle_to_View_Area(area, 0, 0, 10, 1000, 0xFFFBF0);   // content 1000 px high
        double value = 4;
        Add_Float_Field_to_View_Area(area, 40, c.y, &value, "%6.1f", 0, 0, &on);
        Scroll_To(0, c.origin_y);
        const int Y = 100 + c.y - c.origin_y;
        const Handled h = Handle(Click(150, Y) + "key Esc\n");
        const bool opened = Trace_Lines(h.trace, {"text"}).find(" 140 " + std::to_string(Y) + " 0 0,0,0 \"4.0\"") != std::string::npos;
        EXPECT_EQ(h.result, c.opens ? 1 : 0) << c.y;
        EXPECT_EQ(opened, c.opens) << c.y;
    }
}

TEST_F(Events, TextFieldEditsTheCallersBufferAndCutsAnOverlongTextAt511) {
    char padded[11] = "ABC       ";
    Add_Text_Field_to_View_Area(area, 40, 40, padded, 0, 0, &on);
    EXPECT_EQ(Handle(Click(150, 138) + "type \"D\"\nkey Enter\n").result, 1);
    EXPECT_STREQ(padded, "ABCD      ");

    // Shown 10 characters wide, the text still grows to its 30: the editor scrolls.
    Clear_View_Area(area);
    char wide[31] = "AB                            ";
    Add_Text_Field_to_View_Area(area, 40, 40, wide, 0, 0, &on);
    Set_Text_Field_Width(area, 10);
    EXPECT_EQ(Handle(Click(150, 138) + "type \"CDEFGHIJKLMNOPQRSTUVWXYZ0123456789\"\nkey Enter\n").result, 1);
    EXPECT_STREQ(wide, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");

    // 600 characters and a guard behind them: the editor holds 511, and the text comes back cut there.
    Clear_View_Area(area);
    struct {
        char text[601];
        char guard[8];
    } caller;
    std::memset(caller.text, 'a', 600);
    caller.text[0] = 'B';
    caller.text[600] = '\0';
    std::memcpy(caller.guard, "WACHE!!", 8);
    Add_Text_Field_to_View_Area(area, 40, 40, caller.text, 0, 0, &on);
    Set_Text_Field_Width(area, 20);
    EXPECT_EQ(Handle(Click(150, 138) + "key Home\nkey Delete\ntype \"C\"\nkey Enter\n").result, 1);
    EXPECT_EQ(std::strlen(caller.text), 511u);
    EXPECT_EQ(std::string(caller.text, 3), "Caa");
    EXPECT_STREQ(caller.guard, "WACHE!!");
}

// A text field of a stored text leaves out what the file cannot keep and says so at the field, and
// says its maximum length once a changed text reaches it; a text that stays as it was is no input.
TEST_F(Events, ATextFieldRuleLeavesOutRefusedSignsAndSaysTheLimitWhenReached) {
    const Text_Field_Rule rule{"Kennung", "~", "steht in der Datei für ein Leerzeichen"_cp};
    const struct {
        const char* before;   // 10 characters
        const char* keys;
        const char* after;
        const char* note;
    } cases[] = {
        {"S235      ", "type \"~JR\"", "S235JR    ", "Kennung: \"~\" steht in der Datei für ein Leerzeichen, weggelassen"},
        {"          ", "type \"a~b~c\"", "abc       ", "Kennung: \"~\" steht in der Datei für ein Leerzeichen, weggelassen"},
        {"S235      ", "type \"JR\"", "S235JR    ", ""},
        {"S235      ", "type \"JRH1234\"", "S235JRH123", "Kennung: höchstens 10 Zeichen"},
        {"S235JRH123", "key End", "S235JRH123", ""},
    };
    for (const auto& c : cases) {
        Clear_View_Area(area);
        char text[11];
        std::memcpy(text, c.before, sizeof text);
        Add_Text_Field_to_View_Area(area, 40, 40, text, 0, 0, &on);
        Set_Text_Field_Rule(area, rule);
        const Handled h = Handle(Click(150, 138) + "key End\n" + c.keys + "\nkey Enter\n");
        EXPECT_STREQ(text, c.after) << c.keys;
        const Scrollable_View_Area& a = Scrollable_View_Areas[static_cast<std::size_t>(area)];
        EXPECT_EQ(From_Cp437(a.notice), c.note) << c.keys;
        if (*c.note) {
            EXPECT_TRUE(Has(Notes_Said(h.trace), std::string(c.note) + "\n")) << h.trace;
            EXPECT_EQ(Last_Note(h.trace).front().y, 140) << "the first line on the field's row";
        }
    }
}

TEST_F(Events, ShortKeysStoreTheAreasActionOrStayPendingForTheSheet) {
    // The fixture's settings: Esc and Enter on, F1 off.
    struct Case {
        const char* key;
        bool action;
        int result, target, pending;
    };
    const Case cases[] = {
        {"Esc", false, 0, 0, 27}, {"Esc", true, 1, 7, -1}, {"Enter", true, 1, 8, -1},
        {"F1", true, 0, 0, 315},  {"65", true, 0, 0, 'A'},
    };
    for (const Case& c : cases) {
        int target = 0;
        Set_View_Area_Esc_Action(area, 7, c.action ? &target : nullptr);
        Set_View_Area_Enter_Action(area, 8, c.action ? &target : nullptr);
        Set_View_Area_Help_Action(area, 9, c.action ? &target : nullptr);
        const Handled h = Handle(std::string("move 200 200\nkey ") + c.key + "\n");
        EXPECT_EQ(h.result, c.result) << c.key;
        EXPECT_EQ(target, c.target) << c.key;
        EXPECT_EQ(h.pending_key, c.pending) << c.key;
    }
}

TEST_F(Events, WaitMaskFollowsTheOptionsAndTheShortKeySettings) {
    const Sheet_Short_Key_Settings_Record kept = Sheet_Short_Key_Settings;
    int stop = 0;
    EXPECT_EQ(View_Area_Wait_Mask(area), 0x94022);
    Sheet_Short_Key_Settings = {};
    EXPECT_EQ(View_Area_Wait_Mask(area), 0x84022);
    Sheet_Short_Key_Settings.jump = 1;   // widens the mask only
    EXPECT_EQ(View_Area_Wait_Mask(area), 0x94022);
    Sheet_Short_Key_Settings = {};
    Set_View_Area_Key_Return(area, 1);
    Set_View_Area_Right_Click_Return(area, 1);
    Set_View_Area_Stop_Flag(area, &stop);
    EXPECT_EQ(View_Area_Wait_Mask(area), 0x4009402A);
    EXPECT_EQ(View_Area_Wait_Mask(20), 0);
    Sheet_Short_Key_Settings = kept;
}

TEST_F(Events, WaitEndsWhenTheMouseLeavesOrTheWheelTurnsAndABadAreaGivesNothing) {
    int value = 0;
    Add_Check_Box_to_View_Area(area, 60, 40, "Stahl", 0, 0, &value, &on);
    EXPECT_EQ(Handle("move 200 200\nmove 600 200\nclick 170 140\n").result, 0);   // left before the click
    EXPECT_EQ(value, 0);
    int scroll = 0;
    Run_Headless("move 200 200\nwheel -2\n", [&] {
        const int r = Handle_View_Area_Event(area);
        scroll = M_SCROLL;   // left to the library, which scrolls the area
        return r;
    });
    EXPECT_EQ(scroll, -2);
    // Inside a wait region the wait ends where the mouse leaves the region, still inside the area.
    Set_View_Area_Wait_Region(area, 0, 0, 150, 150);
    EXPECT_EQ(Handle("move 200 200\nmove 260 200\nclick 170 140\n").result, 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Handle_View_Area_Event(-1), 0);
    EXPECT_EQ(Handle_View_Area_Event(20), 0);
}

TEST_F(Events, ListEnterOpensTheNextFieldAClickOnARowDoesNot) {
    const Choice_List_Entry entries[] = {{0, "S235"}, {0, "S275"}, {0, "S355"}, {0, "S420"}, {0, "S460"}};
    struct Case {
        const char* script;
        int selected;
        bool next_opened;
    };
    // The list of the field at screen (140, 140) opens below it: row i from y 147 + 13 i.
    const Case cases[] = {
        {"click 150 140\nkey Down\nkey Enter\nkey Esc\n", 1, true},
        {"click 150 140\nclick 150 178\n", 2, false},
        {"click 150 140\nkey Esc\n", 0, false},
    };
    for (const Case& c : cases) {
        Clear_View_Area(area);
        changed_values.clear();
        int selected = 0;
        double next = 2;
        Add_Choice_List_to_View_Area(area, 40, 40, entries, 0, 10, 5, &selected, &on);
        Set_View_Item_Change_Callback(area, Record_Change);
        Add_Float_Field_to_View_Area(area, 40, 80, &next, "%6.1f", 0, 0, &on);
        const Handled h = Handle(c.script);
        EXPECT_EQ(h.result, 1) << c.script;
        EXPECT_EQ(selected, c.selected) << c.script;
        EXPECT_EQ(changed_values, (std::vector<int>{c.selected})) << c.script;   // also when unchanged
        const bool opened = Trace_Lines(h.trace, {"text"}).find(" 140 180 0 0,0,0 \"2.0\"") != std::string::npos;
        EXPECT_EQ(opened, c.next_opened) << c.script;
    }
}

TEST_F(Events, AnEmptyChoiceListIsNoFieldToOpen) {
    int selected = 0;
    double next = 2;
    Add_Choice_List_to_View_Area(area, 40, 40, nullptr, 0, 10, 0, &selected, &on);
    Set_View_Item_Change_Callback(area, Record_Change);
    EXPECT_EQ(Handle("click 150 140\n").result, 0);
    EXPECT_TRUE(changed_values.empty());
    // Nor does Enter in the field before it stop there: the chain goes on to the next field.
    Clear_View_Area(area);
    double first = 1;
    Add_Float_Field_to_View_Area(area, 40, 20, &first, "%6.1f", 0, 0, &on);
    Add_Choice_List_to_View_Area(area, 40, 40, nullptr, 0, 10, 0, &selected, &on);
    Add_Float_Field_to_View_Area(area, 40, 80, &next, "%6.1f", 0, 0, &on);
    const Handled h = Handle("click 150 118\nkey Enter\nkey Esc\n");
    EXPECT_EQ(h.result, 1);
    EXPECT_NE(Trace_Lines(h.trace, {"text"}).find(" 140 180 0 0,0,0 \"2.0\""), std::string::npos);
}

TEST_F(Events, AStopFlagEndsTheWaitBeforeAnyClick) {
    int value = 0, stop = 1;
    Add_Check_Box_to_View_Area(area, 60, 40, "Stahl", 0, 0, &value, &on);
    Set_View_Area_Stop_Flag(area, &stop);
    EXPECT_EQ(Handle(Click(170, 140)).result, 0);
    EXPECT_EQ(value, 0);
}

// The click that ends an editing acts in the same handling: the sheet's wait that would come
// between two handlings never sees its press again.
TEST_F(Events, MultiLineTextIsEditedWhenEnabledAndTheClickThatEndsItActsAtOnce) {
    struct Case {
        int enabled;
        const char* text;
        int spot;
    };
    // The text box over content (20, 20) to (220, 120), a hot spot under it and a check box below.
    const Case cases[] = {{1, "BemerkungX\n", 0}, {0, "Bemerkung\n", 5}};
    for (const Case& c : cases) {
        Clear_View_Area(area);
        char text[40] = "Bemerkung\n";
        int spot = 0, box = 0;
        Add_Multi_Line_Text_to_View_Area(area, 20, 20, 220, 120, text, 39, 0, 0xFFFFFF, 1, &c.enabled);
        Add_Hot_Spot_to_View_Area(area, 20, 20, 220, 120, 5, &spot);
        Add_Check_Box_to_View_Area(area, 60, 200, "Stahl", 0, 0, &box, &on);
        Handle(Click(150, 160) + "type \"X\"\n" + Click(170, 300), c.enabled ? 1 : 2);
        EXPECT_STREQ(text, c.text) << c.enabled;
        EXPECT_EQ(spot, c.spot) << c.enabled;
        EXPECT_EQ(box, 1) << c.enabled;   // the second click, whether it ended an editing or not
    }
}

}  // namespace

// ---- The keyboard: Tab and Shift+Tab, Space, Esc, Page Down and Page Up ----

namespace {

const Choice_List_Entry Grades[] = {{0, "S235"}, {0, "S275"}};

// The count of pixels of the colour within the screen rectangle.
int Pixels_Of(int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += Host_Pixel(x, y) == colour;
    return n;
}

constexpr int Focus_Blue = 0x005AD2, Mark_Red = 0xDC0000;

}  // namespace

// On a page with keyboard navigation Tab goes through its fields, lists, check boxes and radio
// buttons in the order of the display list: a field it reaches opens its editor, the others only take
// the keyboard; Space ticks a box and chooses a radio button; Shift+Tab goes back. The value typed
// before Tab is taken.
TEST_F(Events, TabGoesThroughFieldsListsAndBoxesInListOrder) {
    Set_View_Area_Keyboard(area, 1);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    double a = 1, b = 2;
    int grade = 0, box = 0, choice = 1;
    Add_Float_Field_to_View_Area(area, 40, 40, &a, "%6.1f", 0, 0, &on);
    Add_Choice_List_to_View_Area(area, 40, 80, Grades, 0, 10, 2, &grade, &on);
    Add_Check_Box_to_View_Area(area, 40, 120, "Futterblech", 0, 0, &box, &on);
    Add_Check_Box_to_View_Area(area, 240, 120, "aus", 0, 0, &box, &off);   // disabled: passed over
    Add_Radio_Button_to_View_Area(area, 40, 160, "eins", 0, 0, 1, &choice, &on);
    Add_Radio_Button_to_View_Area(area, 200, 160, "zwei", 0, 0, 2, &choice, &on);
    Add_Float_Field_to_View_Area(area, 40, 200, &b, "%6.1f", 0, 0, &on);
    const Scrollable_View_Area& s = Scrollable_View_Areas[static_cast<std::size_t>(area)];
    const Handled h = Handle(Click(150, 138) + "type \"250\"\nkey Tab\nkey Tab\nkey Space\nkey Tab\nkey Tab\nkey Space\n"
                                                "key Tab\ntype \"3\"\nkey Shift+Tab\n",
                             7);
    EXPECT_EQ(h.result, 1);
    EXPECT_DOUBLE_EQ(a, 250);
    EXPECT_EQ(grade, 0) << "a list that takes the keyboard does not open";
    EXPECT_EQ(box, 1);
    EXPECT_EQ(choice, 2);
    EXPECT_DOUBLE_EQ(b, 3);
    EXPECT_EQ(s.focus, &choice);
    EXPECT_EQ(s.focus_own, 2);
    // From the last item Tab goes round to the first, which opens; Enter there takes the value and
    // goes to the next field, passing the list, the boxes and the radio buttons over.
    Handle("key Tab\nkey Tab\ntype \"7\"\nkey Enter\ntype \"8\"\nkey Esc\n", 2);
    EXPECT_DOUBLE_EQ(a, 7);
    EXPECT_EQ(grade, 0);
    EXPECT_EQ(box, 1);
    EXPECT_DOUBLE_EQ(b, 3);
    EXPECT_EQ(s.focus, &b);
}

// Tab follows the reading order of a row: a check box added before the field that stands left of it
// on its row ("ohne Nachweis" beside plate 2's thickness) comes after the field.
TEST_F(Events, TabFollowsTheReadingOrderOfARow) {
    Set_View_Area_Keyboard(area, 1);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    double t_1 = 1, t_2 = 2;
    int unchecked = 0;
    Add_Float_Field_to_View_Area(area, 40, 40, &t_1, "%6.1f", 0, 0, &on);
    Add_Check_Box_to_View_Area(area, 240, 80, "ohne Nachweis", 0, 0, &unchecked, &on);
    Add_Float_Field_to_View_Area(area, 40, 80, &t_2, "%6.1f", 0, 0, &on);
    const Scrollable_View_Area& s = Scrollable_View_Areas[static_cast<std::size_t>(area)];
    Handle(Click(150, 138) + "key Tab\ntype \"8\"\nkey Tab\nkey Space\n", 2);
    EXPECT_DOUBLE_EQ(t_2, 8) << "the value typed after one Tab went into t_2";
    EXPECT_EQ(unchecked, 1);
    EXPECT_EQ(s.focus, &unchecked);
    // Shift+Tab goes back the same way: from the box to t_2, then to t_1.
    Handle("key Shift+Tab\ntype \"9\"\nkey Shift+Tab\ntype \"3\"\nkey Esc\n");
    EXPECT_DOUBLE_EQ(t_2, 9);
    EXPECT_DOUBLE_EQ(t_1, 1);
}

// In the fields of a page driven by the keyboard Enter and Down take the value and move on to the
// next field, Up back to the one before (its values stand one under another), passing a box between
// them over so that the next Enter does not tick it; outside an editor Down and Up move the keyboard
// from the item that has it to the next or previous field.
TEST_F(Events, EnterAndTheArrowsMoveFromFieldToField) {
    Set_View_Area_Keyboard(area, 1);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    double a = 1, b = 2, c = 3;
    int full = 0;
    Add_Float_Field_to_View_Area(area, 40, 40, &a, "%6.1f", 0, 0, &on);
    Add_Check_Box_to_View_Area(area, 40, 60, "voll", 0, 0, &full, &on);
    Add_Float_Field_to_View_Area(area, 40, 80, &b, "%6.1f", 0, 0, &on);
    Add_Float_Field_to_View_Area(area, 40, 120, &c, "%6.1f", 0, 0, &on);
    const Scrollable_View_Area& s = Scrollable_View_Areas[static_cast<std::size_t>(area)];
    Handle(Click(150, 138) + "type \"250\"\nkey Enter\ntype \"3\"\nkey Down\ntype \"7\"\nkey Up\ntype \"4\"\nkey Esc\n");
    EXPECT_DOUBLE_EQ(a, 250);
    EXPECT_DOUBLE_EQ(b, 3) << "Esc put back the value Up had taken";
    EXPECT_DOUBLE_EQ(c, 7);
    EXPECT_EQ(full, 0);
    EXPECT_EQ(s.focus, &b);
    Handle("key Down\ntype \"9\"\nkey Esc\n");
    EXPECT_EQ(s.focus, &c);
    EXPECT_DOUBLE_EQ(c, 7);
}

// One keyboard mark at a time: a click into another field moves the blue frame there before its
// editor opens.
TEST_F(Events, WhileAnEditorIsOpenOnlyItsFieldIsFramed) {
    Set_View_Area_Keyboard(area, 1);
    double a = 1, b = 2;
    Add_Float_Field_to_View_Area(area, 40, 40, &a, "%6.1f", 0, 0, &on);
    Add_Float_Field_to_View_Area(area, 40, 200, &b, "%6.1f", 0, 0, &on);
    Handle("move 200 200\nkey Tab\nkey Esc\n");
    const Scratch_Dir dir;
    const std::string picture = dir.file("editing.png");
    Handle(Click(150, 298) + "dump " + picture + "\nkey Esc\n");
    const Screen_Dump shown(picture);
    // The frames 2 px outside the dotted frames of a (x 131 to 197, y 125 to 147) and b (y 285 to 307).
    int at_a = 0, at_b = 0;
    for (int y = 125; y <= 147; ++y)
        for (int x = 131; x <= 197; ++x) at_a += shown.pixel(x, y) == static_cast<std::uint32_t>(Focus_Blue);
    for (int y = 285; y <= 307; ++y)
        for (int x = 131; x <= 197; ++x) at_b += shown.pixel(x, y) == static_cast<std::uint32_t>(Focus_Blue);
    EXPECT_EQ(at_a, 0) << "the field left before is still framed";
    EXPECT_GT(at_b, 100);
}

// On a live page the caller computes after every value: Tab from a field takes the value and leaves
// the move to the next field pending; the next handling opens it without waiting for the mouse. A
// character typed on the field that has the keyboard opens its editor with it; Esc in a field puts
// back the value it had, Esc beside any field takes the keyboard from the page.
TEST_F(Events, OnALivePageTabWaitsForTheComputationThenOpensTheNextField) {
    Set_View_Area_Keyboard(area, 1);
    Set_View_Area_Live_Fields(area, 1);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    double a = 1, b = 2;
    Add_Float_Field_to_View_Area(area, 40, 40, &a, "%6.1f", 0, 0, &on);
    Set_View_Item_Change_Callback(area, Record_Change);
    Add_Float_Field_to_View_Area(area, 40, 80, &b, "%6.1f", 0, 0, &on);
    Set_View_Item_Change_Callback(area, Record_Change);
    const Scrollable_View_Area& s = Scrollable_View_Areas[static_cast<std::size_t>(area)];
    Handle(Click(150, 138) + "type \"250\"\nkey Tab\n");
    EXPECT_DOUBLE_EQ(a, 250);
    EXPECT_TRUE(View_Area_Focus_Pending(area));
    EXPECT_EQ(s.focus, &a);
    Handle("type \"3\"\nkey Enter\n");
    EXPECT_TRUE(View_Area_Focus_Pending(area)) << "Enter moves on as Tab does, once the caller computed";
    EXPECT_DOUBLE_EQ(b, 3);
    EXPECT_EQ(s.focus, &b);
    EXPECT_EQ(edited_numbers, (std::vector<double*>{&a, &b}));
    // Round the page to a.
    Handle("type \"45\"\nkey Shift+Tab\n");
    EXPECT_DOUBLE_EQ(a, 45);
    Handle("type \"9\"\nkey Esc\n");
    EXPECT_DOUBLE_EQ(b, 3);
    EXPECT_EQ(s.focus, &b);
    Handle("key Esc\n");
    EXPECT_EQ(s.focus, nullptr);
}

// Page Down and Page Up scroll by the visible height less 30 px; keys that are not the page's stay
// pending for the sheet.
TEST_F(Events, PageKeysScrollAndTheWindowsKeysStayForTheSheet) {
    Set_View_Area_Keyboard(area, 1);
    double a = 1, b = 2;
    Add_Float_Field_to_View_Area(area, 40, 40, &a, "%6.1f", 0, 0, &on);
    Add_Float_Field_to_View_Area(area, 40, 900, &b, "%6.1f", 0, 0, &on);
    Set_View_Area_Activity(area, 1);
    const Scrollable_View_Area& s = Scrollable_View_Areas[static_cast<std::size_t>(area)];
    Handle("move 200 200\nkey PageDown\n");
    // The content is narrower than the area: no horizontal slider, the area 300 px high.
    const int page = 300 - 30;
    EXPECT_EQ(s.origin_y, page);
    Handle("move 200 200\nkey PageDown PageUp\n", 2);
    EXPECT_EQ(s.origin_y, page);
    const Handled save = Handle("move 200 200\nkey Ctrl+S\n");
    EXPECT_EQ(save.result, 0);
    EXPECT_EQ(save.pending_key, 19);
}

// The item that has the keyboard is framed in blue; fields that want a value are framed in red.
TEST_F(Events, TheKeyboardsItemIsFramedAndMarkedFieldsSayWhatTheyWant) {
    Set_View_Area_Keyboard(area, 1);
    double a = 0, b = 0;
    int box = 0;
    Add_Float_Field_to_View_Area(area, 40, 40, &a, "%6.1f", 0, 0, &on);
    Add_Check_Box_to_View_Area(area, 40, 120, "Futterblech", 0, 0, &box, &on);
    Add_Float_Field_to_View_Area(area, 40, 200, &b, "%6.1f", 0, 0, &on);
    Set_View_Area_Marked_Fields(area, {&b});
    Handle("move 200 200\nkey Tab\nkey Esc\nkey Tab\nkey Tab\n", 2);
    // The box at (140, 220) on the screen: its frame from 22 px left of its label to 2 px after it, 12 px
    // above the baseline to 4 below.
    const Handled h = Handle("");
    EXPECT_EQ(Scrollable_View_Areas[static_cast<std::size_t>(area)].focus, &box);
    // A frame of 2 px round 113 x 17 px: 2 (113 + 17) - 4 and 2 (111 + 15) - 4 pixels.
    const int label = 11 * 8;
    EXPECT_EQ(Pixels_Of(Focus_Blue, 118, 208, 140 + label + 2, 224), 256 + 248);
    EXPECT_EQ(Pixels_Of(Focus_Blue, 100, 100, 483, 200), 0) << "only the box is framed";
    // The field b at (140, 300), "   0.0" 48 px wide: its dotted frame from 133 to 195, the red one 2 px
    // outside it, from x 131 to 197, y 285 to 307; nothing else is red.
    EXPECT_EQ(Pixels_Of(Mark_Red, 131, 285, 197, 307), 2 * (67 + 23) - 4 + 2 * (65 + 21) - 4);
    EXPECT_EQ(Pixels_Of(Mark_Red, 100, 100, 483, 383), Pixels_Of(Mark_Red, 131, 285, 197, 307));
}

// A field that a choice of the page leaves inactive (its enabled flag a slot of the page's activity
// pool, off) keeps its stop in the keyboard's order, so that what is typed ahead for the fields after
// it goes where it was meant: Enter from a reaches it, framed; "7" typed there is refused and said
// beside it, never passed on; the next Enter goes on to c, which takes 9. A field bound to the
// read-only flag (a stored result) takes no keyboard. Shift+Tab comes back to the inactive field,
// where Backspace is refused too.
TEST_F(Events, AFieldInactiveByAChoiceKeepsItsStopAndRefusesWhatIsTyped) {
    Set_View_Area_Keyboard(area, 1);
    Set_View_Area_Live_Fields(area, 1);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Reset_Field_Activity_Pool();
    const int* held = Take_Field_Activity_Slot(0);
    double a = 1, b = 2, result = 3, c = 4;
    Add_Float_Field_to_View_Area(area, 40, 40, &a, "%6.1f", 0, 0, &on);
    Add_Float_Field_to_View_Area(area, 40, 80, &b, "%6.1f", 0, 0, held);
    Add_Float_Field_to_View_Area(area, 40, 120, &result, "%6.1f", 0, 0, &off);
    Add_Float_Field_to_View_Area(area, 40, 160, &c, "%6.1f", 0, 0, &on);
    const Scrollable_View_Area& s = Scrollable_View_Areas[static_cast<std::size_t>(area)];
    Handle(Click(150, 138) + "type \"5\"\nkey Enter\ntype \"7\"\n", 3);
    EXPECT_DOUBLE_EQ(a, 5);
    EXPECT_EQ(s.focus, &b);
    EXPECT_EQ(s.notice_field, &b);
    EXPECT_EQ(s.notice, "\"7\" verworfen: Eingabe hier zurzeit ohne Bedeutung");
    Handle("key Enter\ntype \"9\"\nkey Shift+Tab\n");
    EXPECT_DOUBLE_EQ(b, 2);
    EXPECT_DOUBLE_EQ(result, 3);
    EXPECT_DOUBLE_EQ(c, 9);
    Handle("key Backspace\n", 2);
    EXPECT_EQ(s.focus, &b) << "Shift+Tab from c came back to b, passing the result over";
    EXPECT_EQ(s.notice, "Eingabe hier zurzeit ohne Bedeutung");
    EXPECT_DOUBLE_EQ(b, 2);
}

// Keys typed ahead across a re-layout: a live page with keyboard navigation, built anew after every
// edit as the main window builds its tab. c2 of 10 mm or more takes the field b off the page (as a
// T-stub flange drops the base plate's rows); the stops shown before are c2, f, b, the box, t. Each
// case starts with a click on c2 and types the script after it without a pause unless it waits.
struct Typed_Ahead_Case {
    const char* name;
    const char* script;
    double c2, f, b, t;
    int box;
    const char* refused;   // what the note of the run's refusals names ("\"280\" und \"7\""), null for none
    int note_at;           // where: 1 c2, 2 t, 3 the box
    bool running;          // the keys still follow the stops shown before when the script ends
};

class Typed_Ahead : public Events {
  protected:
    double c2 = 5, f = 1, b = 2, t = 4;
    int box = 0;
    int page = 0;
    void Build() {
        Clear_View_Area(area);
        Set_View_Area_Page(area, page);
        Add_Float_Field_to_View_Area(area, 40, 40, &c2, "%6.1f", 0, 0, &on);
        Add_Float_Field_to_View_Area(area, 40, 80, &f, "%6.1f", 0, 0, &on);
        if (c2 < 10) Add_Float_Field_to_View_Area(area, 40, 120, &b, "%6.1f", 0, 0, &on);
        Add_Check_Box_to_View_Area(area, 40, 160, "Futterblech", 0, 0, &box, &on);
        Add_Float_Field_to_View_Area(area, 40, 200, &t, "%6.1f", 0, 0, &on);
        Show_View_Area(area);
    }
    // The page's loop until the script ends: build, show, handle; a key the area leaves pending goes
    // to its key handler, as the main window hands it over.
    // The trace of the run.
    std::string Run(const std::string& script) {
        Set_View_Area_Keyboard(area, 1);
        Set_View_Area_Live_Fields(area, 1);
        Set_Prop_Sheet_Edit_Float_Auto_Mode();
        return Run_Headless(script, [&] {
                   for (int rounds = 0; rounds < 200 && getkeymask() == 0; ++rounds) {
                       Build();
                       if (Handle_View_Area_Event(area) == 0 && hitkey() >= 0 && !View_Area_Focus_Pending(area))
                           Handle_View_Area_Key(area);
                   }
                   return 0;
               })
            .trace;
    }
};

TEST_F(Typed_Ahead, KeysFollowTheStopsShownBeforeUntilAPauseAClickOrTheOldOrderAgain) {
    const Typed_Ahead_Case cases[] = {
        // Tab from c2 reaches f on both pages: 150 lands; the next Tab reaches b as shown before and
        // the box on the page: "280" is refused at the box (it neither ticks it nor goes on to t); the
        // next reaches the box as shown before and t on the page: "7" is refused at t, and its note
        // names both.
        {"Tab", "type \"30\"\nkey Tab\ntype \"150\"\nkey Tab\ntype \"280\"\nkey Tab\ntype \"7\"\n", 30, 150, 2, 4, 0,
         "\"280\" und \"7\"", 2, true},
        // Enter goes from field to field: f on both pages, then b as shown before and t on the page,
        // then t as shown before and c2 on the page (round).
        {"Enter", "type \"30\"\nkey Enter\ntype \"150\"\nkey Enter\ntype \"280\"\nkey Enter\ntype \"7\"\n", 30, 150, 2, 4, 0,
         "\"280\" und \"7\"", 1, true},
        // Shift+Tab brings both back to f, where 9 lands; the note of "280" refused at the box stays.
        {"Shift+Tab", "type \"30\"\nkey Tab\nkey Tab\ntype \"280\"\nkey Shift+Tab\ntype \"9\"\nkey Tab\n", 30, 9, 2, 4, 0,
         "\"280\"", 3, true},
        // Space typed for b's editor does not tick the box; Space meant for the box is refused at t.
        {"Space", "type \"30\"\nkey Tab\nkey Tab\nkey Space\nkey Tab\nkey Space\n", 30, 1, 2, 4, 0, "\" \" und \" \"", 2, true},
        // Backspace meant for b is a key without a sign: named beside the values.
        {"keys", "type \"30\"\nkey Tab\nkey Tab\ntype \"28\"\nkey Backspace\ntype \"0\"\nkey Tab\ntype \"7\"\n", 30, 1, 2, 4, 0,
         "\"28\", \"0\", \"7\" und eine Taste", 2, true},
        // After a pause of 1.5 s the keys go into the page as it stands: "280" typed on the box goes
        // on to t, the next number field.
        {"pause", "type \"30\"\nkey Tab\ntype \"150\"\nkey Tab\nwait 1500\ntype \"280\"\nkey Enter\n", 30, 150, 2, 280, 0,
         nullptr, 0, false},
        // A pause amid the keys that a field's editor takes ends the run as well: "150" typed into f's
        // editor after 1.5 s, the Tab after it goes on from f on the page as it stands, to the box,
        // and "280" typed on the box goes on to t.
        {"pause in a field", "type \"30\"\nkey Tab\nwait 1500\ntype \"150\"\nkey Tab\ntype \"280\"\nkey Enter\n", 30, 150, 2,
         280, 0, nullptr, 0, false},
        // A click on t ends the run.
        {"click", "type \"30\"\nkey Tab\ntype \"150\"\nkey Tab\nclick 150 298\ntype \"280\"\nkey Enter\n", 30, 150, 2, 280, 0,
         nullptr, 0, false},
        // c2 back to 5 shows b again: the page has the stops shown before, the run ends, and the
        // keys go on as on any page.
        {"agreement", "type \"30\"\nkey Tab\nkey Shift+Tab\ntype \"5\"\nkey Tab\ntype \"1\"\nkey Tab\ntype \"3\"\nkey Tab\n", 5,
         1, 3, 4, 0, nullptr, 0, false},
    };
    const Scrollable_View_Area& s = Scrollable_View_Areas[static_cast<std::size_t>(area)];
    for (const Typed_Ahead_Case& c : cases) {
        SCOPED_TRACE(c.name);
        c2 = 5, f = 1, b = 2, t = 4, box = 0;
        // Nothing remembered from the case before: the stops, the keys refused and their note.
        Scrollable_View_Areas[static_cast<std::size_t>(area)].typed_ahead = {};
        Clear_View_Area_Notice(area);
        Set_View_Area_Focus(area, nullptr, 0);
        Run(Click(150, 138) + c.script);
        EXPECT_DOUBLE_EQ(c2, c.c2);
        EXPECT_DOUBLE_EQ(f, c.f);
        EXPECT_DOUBLE_EQ(b, c.b);
        EXPECT_DOUBLE_EQ(t, c.t);
        EXPECT_EQ(box, c.box);
        EXPECT_EQ(s.typed_ahead.running, c.running);
        if (!c.refused) continue;
        EXPECT_EQ(s.typed_ahead.note_field,
                  c.note_at == 1 ? static_cast<const void*>(&c2) : c.note_at == 2 ? static_cast<const void*>(&t) : &box);
        EXPECT_EQ(s.typed_ahead.note, std::string(c.refused) + " verworfen: Seite umgestellt, Feld bitte neu wählen"_cp);
    }
}

// The note of a run's refusals may stand over a field whose value the person wants to see: the Esc
// that takes the keyboard from the page takes the note with it.
TEST_F(Typed_Ahead, TheEscThatTakesTheKeyboardTakesTheNoteOfTheRefusals) {
    const Scrollable_View_Area& s = Scrollable_View_Areas[static_cast<std::size_t>(area)];
    Run(Click(150, 138) + "type \"30\"\nkey Tab\ntype \"150\"\nkey Tab\ntype \"280\"\nkey Tab\ntype \"7\"\n");
    ASSERT_EQ(s.typed_ahead.note, "\"280\" und \"7\" verworfen: Seite umgestellt, Feld bitte neu wählen"_cp);
    ASSERT_EQ(s.focus, &t);
    Run("key Esc\n");
    EXPECT_EQ(s.focus, nullptr);
    EXPECT_TRUE(s.typed_ahead.note.empty()) << s.typed_ahead.note;
    EXPECT_EQ(View_Area_Refused_Keys(area), "");
}

// The note of the keys refused stands until the person acts on it, and none of them is taken: after a
// pause, a click on f and 9 typed there, Tab past the box and past t (whose editor takes no key but
// the Tab) leave it beside t, painted whole, and a save names "280" and "7" (View_Area_Refused_Keys).
// It goes when the person acts on it after the run: t typed anew, or Esc with no item that has the
// keyboard (a click beside every item took it).
TEST_F(Typed_Ahead, TheNoteOfTheKeysRefusedStaysUntilThePersonActsOnIt) {
    const Scrollable_View_Area& s = Scrollable_View_Areas[static_cast<std::size_t>(area)];
    const std::string note = "\"280\" und \"7\" verworfen: Seite umgestellt, Feld bitte neu wählen"_cp;
    const struct {
        const char* name;
        std::string act;
        double t;
    } acts[] = {
        {"t typed anew", Click(150, 298) + "type \"5\"\nkey Enter\n", 5},
        {"Esc beside every item", Click(450, 370) + "key Esc\n", 4},
    };
    for (const auto& c : acts) {
        SCOPED_TRACE(c.name);
        c2 = 5, f = 1, b = 2, t = 4, box = 0;
        Scrollable_View_Areas[static_cast<std::size_t>(area)].typed_ahead = {};
        Set_View_Area_Focus(area, nullptr, 0);
        const std::string trace = Run(Click(150, 138) + "type \"30\"\nkey Tab\ntype \"150\"\nkey Tab\ntype \"280\"\nkey Tab\ntype \"7\"\n" +
                                      "wait 1500\n" + Click(150, 178) + "type \"9\"\nkey Tab\nkey Tab\nkey Tab\n");
        EXPECT_DOUBLE_EQ(f, 9);
        EXPECT_DOUBLE_EQ(t, 4);
        EXPECT_FALSE(s.typed_ahead.running);
        EXPECT_EQ(s.typed_ahead.note_field, &t);
        EXPECT_EQ(s.typed_ahead.note, note);
        EXPECT_EQ(View_Area_Refused_Keys(area), "\"280\" und \"7\"");
        const std::vector<std::vector<Note_Line>> painted = Notes_Painted(trace);
        ASSERT_FALSE(painted.empty());
        EXPECT_EQ(Joined(painted.back()), From_Cp437(note));
        Run(c.act);
        EXPECT_DOUBLE_EQ(t, c.t);
        EXPECT_TRUE(s.typed_ahead.note.empty()) << s.typed_ahead.note;
        EXPECT_EQ(View_Area_Refused_Keys(area), "");
    }
}
