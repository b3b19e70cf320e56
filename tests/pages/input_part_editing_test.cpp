// The input parts under the view area's own event handling: a value typed into a field of a part
// reaches the record through the field's binding and its post-edit clamp.
#include <gtest/gtest.h>

#include <string>

#include "frame/code_edition.h"
#include "frame/plate.h"
#include "gui/note_lines.h"
#include "gui/view_area_events.h"
#include "pages/input_part_fixture.h"
#include "pages/input_parts.h"
#include "platform/host/host_headless.h"
#include "platform/host/host_sheets.h"
#include "test_support.h"
#include "text/cp437.h"

namespace {

using InputPartEditing = Input_Part_Area;

// A thickness lies from 0 up: a negative one typed into the plate part is refused, the plate keeping
// its thickness.
TEST_F(InputPartEditing, NegativeThicknessTypedIntoThePlatePartIsRefused) {
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Plate plate{};
    Init_Plate(&plate);
    plate.t = 12;
    plate.b = 150;
    plate.l = 300;
    Draw_Plate_Input(&plate, area, 10, &y, 22, 18, 600, 1, Black, Plate_Input_Length | Plate_Input_Width | Plate_Input_Thickness, "1");
    EXPECT_EQ(Handle(Type_Into(Field(&plate.t), "-5")), 1);
    EXPECT_EQ(plate.t, 12);
    EXPECT_EQ(plate.b, 150);   // the next field opened by Enter and left with Esc
}

// One rule for the throat of every weld kind at its field: a negative throat is refused, the weld
// keeping its throat, and the note at the field names the range; a throat from 0 up is taken.
TEST_F(InputPartEditing, NegativeThroatIsRefusedAtTheFieldOfEveryWeldKind) {
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    struct Case {
        const char* name;
        int type, full_penetration;
        const char* typed;
        double taken;
        const char* note;
    };
    const Case cases[] = {
        {"fillet", Weld_Fillet, 0, "-4", 5, "a von 0 bis 1000 mm, Eingabe verworfen"},
        {"slot", Weld_Slot, 0, "-4", 5, "a von 0 bis 1000 mm, Eingabe verworfen"},
        {"plug", Weld_Plug, 0, "-4", 5, "a von 0 bis 1000 mm, Eingabe verworfen"},
        {"partial-penetration butt", Weld_Butt, 0, "-4", 5, "a von 0 bis 1000 mm, Eingabe verworfen"},
        {"fillet, taken", Weld_Fillet, 0, "4", 4, ""},
        {"slot, taken", Weld_Slot, 0, "0", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        New_Page();
        Weld w{};
        Init_Weld(&w);
        w.type = c.type;
        w.full_penetration = c.full_penetration;
        w.a = 5;
        Draw_Weld_Input(&w, area, 10, &y, 22, 18, 600, 1, 0, nullptr);
        // Typed and taken with Enter; the note is drawn at the field before the next field opens.
        const View_Area_Item* field = Field(&w.a);
        const std::string trace =
            Run_Headless("click " + std::to_string(field->x1 + 10) + " " + std::to_string(field->y1 - 2) + "\ntype \"" +
                             c.typed + "\"\nkey Enter\n",
                         [&] {
                             Show_View_Area(area);
                             return Handle_View_Area_Event(area);
                         })
                .trace;
        EXPECT_EQ(w.a, c.taken);
        if (*c.note)
            EXPECT_TRUE(Has(Notes_Said(trace), std::string(c.note) + "\n")) << trace;
        else
            EXPECT_EQ(Notes_Said(trace), "") << trace;
    }
}

// A negative bolt strength is taken as its absolute value and a negative throat is refused; the note
// said at the field is drawn as readable text (the trace shows the screen's code page as UTF-8).
TEST_F(InputPartEditing, NotesOfValuesTakenOrRefusedAreDrawnReadably) {
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    // Typed and taken with Enter; the script's end closes the editor Enter opened on the next field.
    const auto take = [&](const double* value, const char* typed) {
        const View_Area_Item* field = Field(value);
        const std::string script = "click " + std::to_string(field->x1 + 10) + " " + std::to_string(field->y1 - 2) +
                                   "\ntype \"" + typed + "\"\nkey Enter\n";
        return Run_Headless(script, [&] {
                   Show_View_Area(area);
                   return Handle_View_Area_Event(area);
               })
            .trace;
    };
    Weld w{};
    Init_Weld(&w);
    w.type = Weld_Fillet;
    w.a = 5;
    Draw_Weld_Input(&w, area, 10, &y, 22, 18, 600, 1, 0, nullptr);
    std::string trace = take(&w.a, "-4");
    EXPECT_EQ(w.a, 5);
    EXPECT_TRUE(Has(Notes_Said(trace), "a von 0 bis 1000 mm, Eingabe verworfen\n")) << trace;

    New_Page();
    Fastener f{};
    Default_Fastener(&f, Current_Code_Edition);
    f.own_strengths = 1;
    Draw_Fastener_Input(&f, area, 10, &y, 22, 18, 600, 1, 0, 1);
    trace = take(&f.f_ub, "-900");
    EXPECT_EQ(f.f_ub, 900);
    EXPECT_TRUE(Has(Notes_Said(trace), "Festigkeit als Betrag übernommen\n")) << trace;
}

// An opening angle beyond its range is refused, the weld keeping its angle, and the note at the field
// names the range: a fillet weld's 0 (none given) or 60° to 120°, a butt weld's 0° to 179°.
TEST_F(InputPartEditing, OpeningAngleNoteNamesTheRangeItIsHeldIn) {
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    const struct {
        int type;
        const char* typed;
        double taken;
        const char* note;
    } cases[] = {
        {Weld_Fillet, "150", 90, " 0 oder von 60 bis 120°, Eingabe verworfen"},
        {Weld_Fillet, "30", 90, " 0 oder von 60 bis 120°, Eingabe verworfen"},
        {Weld_Fillet, "75", 75, ""},
        {Weld_Fillet, "0", 0, ""},
        {Weld_Butt, "179.5", 90, " von 0 bis 179°, Eingabe verworfen"},
        {Weld_Butt, "45°", 45, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        New_Page();
        Weld w{};
        Init_Weld(&w);
        w.type = c.type;
        w.theta = 90;
        Draw_Weld_Input(&w, area, 10, &y, 22, 18, 600, 1, 0, nullptr);
        EXPECT_EQ(Handle(Type_Into(Field(&w.theta), c.typed)), 1);
        EXPECT_EQ(w.theta, c.taken);
        EXPECT_EQ(Scrollable_View_Areas[static_cast<std::size_t>(area)].notice, *c.note ? "θ"_rf + To_Cp437(c.note) : "");
    }
}

}  // namespace
