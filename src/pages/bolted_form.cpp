// The bolted connection's tab: the coded fields of the Bolt_Connection that the form edits through
// Page_Edit_Flags, the clamp of the anchor fixity and the form for the five fastener kinds.
#include "pages/connection_forms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "checks/bolt_resistances.h"
#include "checks/verification_table.h"
#include "frame/code_edition.h"
#include "frame/field_clamps.h"
#include "gui/view_area_items.h"
#include "pages/form_rows.h"
#include "pages/input_parts.h"
#include "pages/page_edit_flags.h"
#include "pages/screen_sketches.h"
#include "pages/tab_page_builder.h"
#include "sketches/screen_palette.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

// The tension category in the list of the form: 0 "--", 1 " D", 2 " E" for the stored 0, 4, 5.
constexpr int Tension_Category_List_Offset = Tension_Category_D - 1;

// The range of the bolt's degree of fixity α_M.
constexpr double Bolt_Fixity_Min = 1.0, Bolt_Fixity_Max = 2.0;

}  // namespace

void Show_Bolt_Choices(Bolt_Connection* connection) {
    if (!connection) return;
    Bolt_Connection& B = *connection;
    Page_Edit_Flags_Record& P = Page_Edit_Flags;
    const int category = B.Tension_Category;
    P.tension_category_row = category > 0 ? category - Tension_Category_List_Offset : category;

    const bool pin = B.fastener.type == Fastener_Pin;
    P.thread_in_shear_plane = (B.options & Bolt_Option_Thread_In_Shear_Plane) ? 1 : 0;
    P.single_lap_one_row = (B.options & Bolt_Option_Single_Lap_One_Row) ? 1 : 0;
    P.symmetric_bolt_group = (B.options & Bolt_Option_Symmetric_Group) ? 1 : 0;
    P.plate_2_unchecked = (B.options & Bolt_Option_Plate_2_Unverified) ? 1 : 0;
    P.eye_bar_1_unchecked = pin && (B.options & Bolt_Option_Plate_1_Unverified) ? 1 : 0;
    // The long-joint box follows L_j only until the user has had it on screen; a load re-seeds it.
    if (P.long_joint_ticked == -1) P.long_joint_ticked = B.L_j > 0.001 ? 1 : 0;

    P.pin_geometry_checked = B.pin_geometry > 0 ? 1 : 0;
    P.pin_geometry_option = B.pin_geometry != 0 ? B.pin_geometry : 1;
    P.angle_bolts_per_row = B.n;
    P.slip_friction_shown = Get_Slip_Class_Friction(B.slip_class);
    Show_Fastener_Choices(&B.fastener);
}

void Apply_Bolt_Choices(Bolt_Connection* connection) {
    if (!connection) return;
    Bolt_Connection& B = *connection;
    const Page_Edit_Flags_Record& P = Page_Edit_Flags;
    const int row = P.tension_category_row;
    B.Tension_Category = row > 0 ? row + Tension_Category_List_Offset : row;

    // The option word is rebuilt from the editing variables and a pin's options of its file; eye bar 1
    // and those options exist only at a pin, so their bits cannot reach a bolt whose kind was changed
    // while the page was open.
    const bool pin = B.fastener.type == Fastener_Pin;
    B.options = (P.thread_in_shear_plane ? Bolt_Option_Thread_In_Shear_Plane : 0) |
                (P.single_lap_one_row ? Bolt_Option_Single_Lap_One_Row : 0) |
                (P.symmetric_bolt_group ? Bolt_Option_Symmetric_Group : 0) |
                (P.plate_2_unchecked ? Bolt_Option_Plate_2_Unverified : 0) |
                (pin && P.eye_bar_1_unchecked ? Bolt_Option_Plate_1_Unverified : 0) |
                (pin ? B.options & Pin_File_Options : 0);

    if (P.long_joint_ticked == 0) B.L_j = 0.0;
    B.n = static_cast<int>(P.angle_bolts_per_row + 0.1);
    B.pin_geometry = P.pin_geometry_checked ? P.pin_geometry_option : 0;
    Apply_Fastener_Choices(&B.fastener);
}

void Clamp_Bolt_Fixity(int, double* edited) {
    if (!edited) return;
    *edited = std::clamp(*edited, Bolt_Fixity_Min, Bolt_Fixity_Max);
}

namespace {

// The list tables of the form, filled anew at each build with the palette's colours.
std::array<Choice_List_Entry, 4> Shear_Category_Choices{};
std::array<Choice_List_Entry, 3> Tension_Category_Choices{};
std::array<Choice_List_Entry, Slip_Class_Count> Slip_Class_Choices{};
std::array<std::array<char, 5>, Slip_Class_Count> Slip_Class_Texts{};

void Fill_Bolt_Lists() {
    const Screen_Palette_Record& S = Screen_Palette;
    Shear_Category_Choices = {{{S.Red, "--"}, {S.Black, " A"}, {S.Black, " B"}, {S.Black, " C"}}};
    Tension_Category_Choices = {{{S.Red, "--"}, {S.Black, " D"}, {S.Black, " E"}}};
    for (std::size_t k = 0; k < Slip_Class_Choices.size(); ++k) {
        std::snprintf(Slip_Class_Texts[k].data(), Slip_Class_Texts[k].size(), "%s", Slip_Class_Table[k].name);
        Slip_Class_Choices[k] = {S.Black, Slip_Class_Texts[k].data()};
    }
}

// Lower-block rows: label 0 (indented 20 or 40), symbol 250, subscript 258, field 310, unit 375.
Value_Row Lower_Row(const char* label, int label_x, const char* symbol, const char* subscript, const char* unit,
                    const Field_Quantity& quantity) {
    return {label, label_x, symbol, 250, subscript, 258, 310, "%6.1f", unit, 375, quantity};
}

// The fixity an anchor bolt's α_M stands for.
const char* Fixity_Text(double alpha_M) {
    if (alpha_M < 1.01) return "keine Einspannung";
    if (alpha_M <= 1.99) return "Teileinspannung";
    return "Volleinspannung";
}

struct Bolt_Form {
    Bolt_Connection& B;
    int area, x, rp, sp, width, editable;
    const Screen_Palette_Record& S = Screen_Palette;

    int Kind() const { return B.fastener.type; }
    bool Anchor() const { return Kind() == Fastener_Anchor_Bolt; }
    // The heading of the tension loads, every one of them a force per fastener.
    const char* Load_Heading() const {
        return Kind() == Fastener_Rivet ? "Belastung je Niet" : "Belastung je Schraube";
    }

    void Check_Box(int dx, int y, const char* label, int colour, int* bound, const int* slot) {
        Add_Check_Box_to_View_Area(area, x + dx, y, label, S.Font_Normal, colour, bound, slot);
    }
    void Radio(int dx, int y, const char* label, int colour, int own, int* bound, const int* slot) {
        Add_Radio_Button_to_View_Area(area, x + dx, y, label, S.Font_Normal, colour, own, bound, slot);
    }
    // A length row of the lower block in its own group.
    void Length_Row(int& y, const char* label, int label_x, const char* symbol, const char* subscript, double* value,
                    const int* slot) {
        Add_Value_Row(area, x, y, Lower_Row(label, label_x, symbol, subscript, "mm", Length_Input), value, Clamp_Not_Negative, slot,
                      Colours_Of_Group(slot));
        y += rp;
    }
    // The edge distances and the spacing of one direction ("1" in the force direction, "2" across it);
    // an anchor bolt has no plate 2. Result: the group's slot.
    const int* Distances(int& y, const char* heading, const char* direction, double* e_1, double* e_2, double* p,
                         bool sheared) {
        const int* g = Take_Group_Slot(editable, sheared);
        Add_Part_Text(area, x, y, heading, Colours_Of_Group(g).label);
        y += rp;
        const std::string e_1_sub = std::string(direction) + ",1";
        const std::string e_2_sub = std::string(direction) + ",2";
        Length_Row(y, "Randabstand (Blech 1)", 20, "e", e_1_sub.c_str(), e_1, g);
        if (!Anchor()) Length_Row(y, "Randabstand (Blech 2)", 20, "e", e_2_sub.c_str(), e_2, g);
        Length_Row(y, "Lochabstand", 20, "p", direction, p, g);
        return g;
    }

    // A category: the list of bolts and rivets, or for an anchor bolt a check box on the same int
    // (0 none, 1 verified). Positions are offsets from x.
    template <std::size_t N>
    void Category_Row(int& y, int label_x, int box_x, int list_x, const char* label, const char* box_label,
                      const std::array<Choice_List_Entry, N>& choices, int* category, const int* slot) {
        const Part_Colours c = Colours_Of_Group(slot);
        if (Anchor()) {
            Check_Box(box_x, y, box_label, c.label, category, slot);
        } else {
            Add_Part_Text(area, x + label_x, y, label, c.label);
            Add_Choice_List_to_View_Area(area, x + list_x, y, choices.data(), S.Font_Normal, 4, static_cast<int>(N),
                                         category, slot);
        }
        y += rp;
    }
    // A design force, held in N and shown in kN.
    void Force_Row(int& y, Value_Row row, double* value, const int* slot) {
        row.scale = Shown_In_kN;
        Add_Value_Row(area, x, y, row, value, Clamp_To_Absolute, slot, Colours_Of_Group(slot));
        y += rp;
    }
    // The heading of a block of loads at the column's x offset dx; without verification the loads
    // stand greyed in their place and the heading says why.
    void Load_Heading_Row(int& y, const char* heading, const int* slot, int dx = 0) {
        Add_Part_Heading(area, x + dx, y, heading, Colours_Of_Group(slot).label);
        if (!B.context.verification) Add_Part_Note(area, x + dx + 200, y, Greyed_Without_Verification, S.Brown);
        y += rp;
    }

    // The connected parts in the right column.
    void Plates(int& yr) {
        const int R = x + Right_Column;
        const int V = Set_Plate_Input_Style(0);
        const int rows = Plate_Input_Thickness | Plate_Input_E;
        const bool uniform = B.context.uniform_steel != 0;
        const int options = uniform ? rows : rows | Plate_Input_Material;
        // Under the uniform steel of the first tab a plate's material rows stay in their place,
        // greyed, and show the grade that stands in for them; the heading says why.
        const auto uniform_material = [&](Plate& plate, int plate_x) {
            if (!uniform) return;
            Draw_Plate_Material_Input(&plate.material, area, x + plate_x, &yr, rp, sp, width, 0, S.Black, rows);
            Take_Group_Slot(editable, true);
        };
        const auto heading = [&](const char* text) {
            Add_Part_Heading(area, R, yr, text, S.Black);
            if (uniform) Add_Part_Note(area, R + 160, yr, Greyed_Uniform_Steel, S.Brown);
            yr += rp;
        };
        if (Anchor()) {
            heading("Anschlusselemente");
            Add_Part_Text(area, R, yr, "Stahlplatte", S.Black);
            Draw_Plate_Input(&B.plate_1, area, x + 572, &yr, rp, sp, width, Current_Slot_Value(), S.Black, options, "p");
            uniform_material(B.plate_1, 572);
            Check_Box(512, yr, "Mörtelschicht"_cp, S.Black, &B.packing, Current_Slot());
            // Without grout its thickness and the fixity keep their rows, greyed, so that the keys
            // typed ahead across the box reach the fields they were typed for.
            {
                const int* g = Take_Group_Slot(editable, B.packing != 0);
                const Part_Colours c = Colours_Of_Group(g);
                const Value_Row t_m{"Dicke", 607, "t", Right_Column + V + 50, "m", Right_Column + V + 56,
                                    Right_Column + V + 80, "%6.1f", "mm", Right_Column + V + 145, Thickness_Input};
                Add_Value_Row(area, x, yr, t_m, &B.t_p, Clamp_Not_Negative, g, c);
                // The fixity takes part in the shear with lever arm of every anchor kind.
                yr += rp;
                const Value_Row alpha{"Einspanngrad der Schraube", Right_Column, "α"_rf, Right_Column + V + 50, "M",
                                      Right_Column + V + 59, Right_Column + V + 80, "%6.2f", nullptr, 0,
                                      {.upper = Bolt_Fixity_Max, .negative = Negative_Input::Zero, .lower = Bolt_Fixity_Min}};
                Add_Value_Row(area, x, yr, alpha, &B.alpha_M, Clamp_Bolt_Fixity, g, c);
                Add_Part_Note(area, R + V + 145, yr, Fixity_Text(B.alpha_M), S.Brown);
            }
            yr += rp;
            const int* g = Current_Slot();
            const Value_Row t_f{"Betonquerschnitt", Right_Column, "t", Right_Column + V + 50, "f", Right_Column + V + 56,
                                Right_Column + V + 80, "%6.1f", "mm", Right_Column + V + 145, Length_Input};
            Add_Value_Row(area, x, yr, t_f, &B.plate_2.t, Clamp_Not_Negative, g, Colours_Of_Group(g));
            Add_Part_Text(area, x + 607, yr, "Dicke", Colours_Of_Group(g).label);
            yr += rp;
            Draw_Concrete_Input(&B.plate_2.material, area, R, &yr, V + 80, rp, 0, 0, Current_Slot_Value());
            return;
        }
        heading("Anschlussbleche");
        const bool pin = Kind() == Fastener_Pin;
        const int plate_x = pin ? 582 : 552;
        const int unchecked_x = pin ? 824 : 794;
        Add_Part_Text(area, R, yr, pin ? "Augenstab 1:" : "Blech 1:", S.Black);
        if (pin) Check_Box(unchecked_x, yr, "ohne Nachweis", S.Black, &Page_Edit_Flags.eye_bar_1_unchecked, Current_Slot());
        Draw_Plate_Input(&B.plate_1, area, x + plate_x, &yr, rp, sp, width, Current_Slot_Value(), S.Black, options, "1");
        uniform_material(B.plate_1, plate_x);
        yr += 5;
        Add_Part_Text(area, R, yr, pin ? "Augenstab 2:" : "Blech 2:", S.Black);
        Check_Box(unchecked_x, yr, "ohne Nachweis", S.Black, &Page_Edit_Flags.plate_2_unchecked, Current_Slot());
        Draw_Plate_Input(&B.plate_2, area, x + plate_x, &yr, rp, sp, width, Current_Slot_Value(), S.Black, options, "2");
        uniform_material(B.plate_2, plate_x);
        if (pin) return;
        yr += 5;
        Check_Box(512, yr, "Futterblech", S.Black, &B.packing, Current_Slot());
        Add_Packing_Thickness_Row(area, x, yr, V, &B.t_p, editable, B.packing != 0);
        yr += rp;
    }

    // Pin: gap, geometry of the eye bars and the loads; the requirements in the right column.
    void Pin_Parameters(int& yl, int& yr) {
        Page_Edit_Flags_Record& P = Page_Edit_Flags;
        const int* g = Take_Group_Slot(editable, true);
        Length_Row(yl, "Lochspiel zw. den Anschlussblechen", 0, "Δt"_rf, "", &B.delta_t, g);
        // The distances of the pin's axis take part in the geometric requirements only; without them
        // they stay greyed in their place, so that the loads below never move.
        g = Take_Group_Slot(editable, B.pin_geometry > 0);
        Add_Part_Text(area, x, yl, "Abstand der Bolzenachse", Colours_Of_Group(g).label);
        Length_Row(yl, "vom Zugrand", 155, "e", "1", &B.e_11, g);
        Length_Row(yl, "zum seitl. Rand", 155, "e", "2", &B.e_21, g);
        {
            const bool verification = B.context.verification != 0;
            g = Take_Group_Slot(editable, verification);
            Load_Heading_Row(yl, "Belastung je Bolzen", g);
            Force_Row(yl, Lower_Row("Zugkraft im GZT", 0, "F", "Ed", "kN", Force_Input), &B.F_v_Ed, g);
            g = Take_Group_Slot(editable, verification && B.fastener.replaceable != 0);
            Force_Row(yl, Lower_Row("Zugkraft im GZG", 0, "F", "Ed,ser", "kN", Force_Input), &B.F_v_Ed_ser, g);
        }
        g = Take_Group_Slot(editable, true);
        Check_Box(512, yr, "Geometrische Anforderungen an die Augenstäbe"_cp, S.Black, &P.pin_geometry_checked, g);
        yr += rp;
        {
            g = Take_Group_Slot(editable, P.pin_geometry_checked != 0);
            const int colour = Colours_Of_Group(g).label;
            Radio(532, yr, "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"_cp, colour, 1,
                  &P.pin_geometry_option, g);
            yr += sp;
            Radio(532, yr, "Möglichkeit B: Geometrie ist vorgegeben"_cp, colour, 2, &P.pin_geometry_option, g);
            yr += rp;
        }
        // What the file sets beyond the fields: said read only, as the checks follow it.
        static constexpr struct {
            int bit;
            const char* text;
        } file_options[] = {
            {Bolt_Option_No_Pin_Shear, "Abscheren des Bolzens: ohne Nachweis"},
            {Bolt_Option_No_Pin_Bearing, "Lochleibung der Augenstäbe: ohne Nachweis"_cp},
            {Bolt_Option_No_Pin_Bending, "Biegung des Bolzens: ohne Nachweis"},
            {Bolt_Option_Pin_As_Bolt, "Bolzen nach den Regeln für Schrauben"_cp},
        };
        for (const auto& o : file_options)
            if (B.options & o.bit) {
                Add_Part_Text(area, x + 512, yr, o.text, S.Brown);
                yr += sp;
            }
        Add_Grey_Line(area, x + Right_Column, yr, width - 10, yr);
        yr += rp;
    }

    // Bolts, rivets, injection bolts and anchor bolts: shear, distances, slip and the shear loads.
    void Shear_Parameters(int& y) {
        Page_Edit_Flags_Record& P = Page_Edit_Flags;
        const int kind = Kind();
        const int shear = B.Shear_Category;
        const int* g = Take_Group_Slot(editable, true);
        Part_Colours c = Colours_Of_Group(g);
        if (!Anchor()) {
            // A bolt in a tapped hole is a single-lap joint: the radios stay in their place, greyed.
            const bool tapped = kind == Fastener_Bolt && B.fastener.tapped_hole;
            const int* planes = Take_Group_Slot(editable, !tapped);
            const int colour = Colours_Of_Group(planes).label;
            Radio(20, y, "einschnittiger ...", colour, 1, &B.shear_planes, planes);
            Radio(150, y, "zweischnittiger Anschluss", colour, 2, &B.shear_planes, planes);
            // The reason on the heading's row just above them, where the column has room for it.
            if (tapped)
                Add_Part_Note(area, x + 150, y - rp, "Schraube im Bohrloch mit Gewinde: einschnittiger Anschluss", S.Brown);
            g = Take_Group_Slot(editable, true);
        }
        y += rp;
        Category_Row(y, 0, 20, 310, "Kategorie der Scherverbindungen", "Nachweis gegen Abscheren",
                     Shear_Category_Choices, &B.Shear_Category, g);

        const bool sheared = shear >= Shear_Category_A;
        if (!Anchor()) {
            // Only a bolt has its thread in the shear plane or not; a rivet has none, an injection
            // bolt bears with its shank in the resin.
            g = Take_Group_Slot(editable, sheared && kind == Fastener_Bolt);
            c = Colours_Of_Group(g);
            Radio(20, y, "Gewinde ...", c.label, 1, &P.thread_in_shear_plane, g);
            Radio(150, y, "Schaft liegt in der Scherfuge", c.label, 0, &P.thread_in_shear_plane, g);
            if (kind == Fastener_Injection_Bolt) Add_Part_Note(area, x + 345, y, "Schaft im Harz", S.Brown);
            y += rp;
        }
        Distances(y, "in Kraftrichtung:", "1", &B.e_11, &B.e_12, &B.p_1, sheared);
        if (!Anchor()) {
            g = Take_Group_Slot(editable, sheared && B.p_1 > 0.001);
            c = Colours_Of_Group(g);
            Check_Box(40, y, "langer Anschluss", c.label, &P.long_joint_ticked, g);
            // L_j beside its box, greyed while the box is clear, in its place either way.
            const int* l_j = Take_Group_Slot(editable, *g && P.long_joint_ticked == 1);
            Add_Value_Row(area, x, y, Lower_Row(nullptr, 0, "L", "j", "mm", Length_Input), &B.L_j, Clamp_Not_Negative, l_j,
                          Colours_Of_Group(l_j));
            y += rp;
            g = Take_Group_Slot(editable, sheared && B.shear_planes == 1 && B.p_1 < 0.001);
            Check_Box(40, y, "einschnittiger Anschluss mit nur einer Schraubenreihe", Colours_Of_Group(g).label,
                      &P.single_lap_one_row, g);
            y += rp;
        }
        g = Distances(y, "quer zur Kraftrichtung:", "2", &B.e_21, &B.e_22, &B.p_2, sheared);

        if (!Anchor()) {
            // A rule of the edition 2025; under 2010 the box keeps its place, greyed.
            const bool edition_2025 = Current_Code_Edition == Code_Edition_2025;
            const int* d = Take_Group_Slot(editable, *g && edition_2025);
            Check_Box(20, y, "Lochleibungsverformung begrenzen", Colours_Of_Group(d).label, &B.bearing_deformation, d);
            if (!edition_2025) Add_Part_Note(area, x + 280, y, Greyed_Edition_2025_Only, S.Brown);
            y += rp;
        }

        // Slip class and net section are categories B and C, which a rivet does not know: greyed for it.
        if (!Anchor()) {
            g = Take_Group_Slot(editable, kind != Fastener_Rivet && (shear == Shear_Category_B || shear == Shear_Category_C));
            c = Colours_Of_Group(g);
            Add_Part_Text(area, x, y, "Gleitflächenklasse"_cp, c.label);
            const int rows = Current_Code_Edition == 0 ? 4 : 5;
            Add_Choice_List_to_View_Area(area, x + 310, y, Slip_Class_Choices.data(), S.Font_Normal, 4, rows,
                                         &B.slip_class, g);
            if (Current_Code_Edition != 0) {
                Add_Part_Text(area, x + 385, y, "μ"_rf, c.label);
                Add_Float_Field_to_View_Area(area, x + 405, y, &P.slip_friction_shown, "%4.2f", S.Font_Normal, c.label,
                                             &Screen_Palette.Inactive);
            }
            y += rp;
            g = Take_Group_Slot(editable, kind != Fastener_Rivet && shear == Shear_Category_C);
            const Value_Row A_net{"Nettoquerschnitt im kritischen Schnitt", 0, "A", 250, "net", 260, 294, "%8.3f",
                                  "cm²"_cp, 375, Area_Input, nullptr, Shown_In_cm2};
            Add_Value_Row(area, x, y, A_net, &B.A_net, Clamp_Not_Negative, g, Colours_Of_Group(g));
            y += rp;
        }
        g = Take_Group_Slot(editable, sheared);
        Check_Box(20, y, "Loch-/Randabstände nicht überprüfen"_cp, S.Black, &B.spacing_off, g);
        y += rp;

        // The shear loads: the forces per fastener, and for the net section the sum of the forces
        // through the critical section, each named by what it is. Without verification they stay
        // greyed in their place.
        const bool loaded = B.context.verification && !(Current_Code_Edition == 0 && shear == Shear_Category_None);
        const bool rivet = kind == Fastener_Rivet;
        g = Take_Group_Slot(editable, loaded);
        Load_Heading_Row(y, "Belastung", g);
        Force_Row(y, Lower_Row(rivet ? "Abscherkraft je Niet im GZT" : "Abscherkraft je Schraube im GZT", 0, "F", "v,Ed",
                               "kN", Force_Input),
                  &B.F_v_Ed, g);
        if (Anchor()) return;
        g = Take_Group_Slot(editable, loaded && shear == Shear_Category_B);
        Force_Row(y, Lower_Row(rivet ? "Abscherkraft je Niet im GZG" : "Abscherkraft je Schraube im GZG", 0, "F",
                               "v,Ed,ser", "kN", Force_Input),
                  &B.F_v_Ed_ser, g);
        g = Take_Group_Slot(editable, loaded && shear == Shear_Category_C);
        Value_Row sum = Lower_Row("Summe im maßgebenden Querschnitt"_cp, 0, "Σ F"_rf, "v,Ed", "kN", Force_Input);
        sum.subscript_x = 270;
        // What the sum is for, under its label, greyed with it while the row is not in force; its
        // room is kept either way.
        Add_Part_Note(area, x + 20, y + 12, "Nachweis des Querschnittsversagens (Netto)", *g ? S.Brown : Colours_Of_Group(g).label);
        const int sum_y = y;
        Force_Row(y, sum, &B.Sum_F_v_Ed, g);
        y = sum_y + Noted_Row_Pitch(rp, 1);
    }

    // Tension of bolts, rivets and anchor bolts in the right column.
    // An injection bolt carries shear only: its block stands greyed in its place, so that a change
    // between the kinds of bolts moves no row.
    void Tension_Parameters(int& yr) {
        const bool tension = Kind() != Fastener_Injection_Bolt;
        const int* g = Take_Group_Slot(editable, tension);
        if (!tension) Add_Part_Note(area, x + Right_Column, yr - rp, Injection_Bolt_Without_Tension, S.Brown);
        Category_Row(yr, Right_Column, 512, 802, "Kategorie der Zugverbindungen", "Nachweis gegen Zug",
                     Tension_Category_Choices, &Page_Edit_Flags.tension_category_row, g);
        const bool loaded = tension && B.context.verification && !(Current_Code_Edition == 0 && B.Tension_Category == 0);
        g = Take_Group_Slot(editable, loaded);
        Load_Heading_Row(yr, Load_Heading(), g, Right_Column);
        const Value_Row F_t{"Zugkraft", Right_Column, "F", 742, "t,Ed", 750, 802, "%6.1f", "kN", 867, Force_Input};
        Force_Row(yr, F_t, &B.F_t_Ed, g);
        g = Take_Group_Slot(editable, loaded && B.Shear_Category == Shear_Category_B);
        const Value_Row F_t_ser{"Zugkraft im GZG", Right_Column, "F", 742, "t,Ed,ser", 750, 802, "%6.1f", "kN", 867,
                                Force_Input};
        Force_Row(yr, F_t_ser, &B.F_t_Ed_ser, g);
    }

    // A row of a check that the form has no field for: the stored value in a read-only field.
    void Read_Only_Row(int& y, const char* label, const char* symbol, const char* subscript, const char* format,
                       const char* unit, double* value, double scale = 1.0) {
        const Value_Row row{label, Right_Column, symbol, 742, subscript, 750, 802, format, unit, 867, Length_Input,
                            nullptr, scale};
        Add_Value_Row(area, x, y, row, value, nullptr, &S.Inactive, {S.Black, S.Grey_160});
        y += rp;
    }
    bool Governs(double U) const { return U > 0.0 && U == B.U_max; }
    // The design force E and, once computed, the resistance R and utilisation U of a group check, and
    // the grey line that closes it.
    void Group_Check_Result(int& yr, const char* E_label, const char* symbol, const char* E_index, double* E,
                            const char* R_index, double R, double U) {
        if (B.context.verification) {
            Read_Only_Row(yr, E_label, symbol, E_index, "%6.1f", "kN", E, Shown_In_kN);
            yr += Draw_Check_Result(area, x + Right_Column, x + 742, x + 802, yr, rp, symbol, R_index, R, U, Governs(U));
        }
        Add_Grey_Line(area, x + Right_Column, yr, width - 10, yr);
        yr += rp;
    }

    // Block tearing where the plates were verified one by one, as the report gives it: the design
    // force, then each plate by its name with its resistance and utilisation and, under them, the
    // areas it took: plate 1 the areas as entered ("Flächen wie eingegeben"), plate 2 the same hole
    // pattern, so the areas times t_2/t_1 ("Flächen mal t_2/t_1"), with half the force on each side
    // in double shear. The plate that governs U_max says so. A checker recomputes each plate's
    // V_eff,Rd from what the tab shows.
    void Block_Tearing_Per_Plate(int& yr) {
        constexpr int Plate_Name_Width = 55;   // "Blech 1:" and a gap before the formula
        const Bolt_Results& r = B.results;
        Read_Only_Row(yr, "Bemessungswert der Schubkraft", "V", "eff,Ed", "%6.1f", "kN", &B.V_eff_Ed, Shown_In_kN);
        const double t_1 = B.plate_1.t, t_2 = B.plate_2.t;
        for (const int plate : {1, 2}) {
            const bool second = plate == 2;
            const double U = second ? r.U_block_tearing_2 : r.U_block_tearing_1;
            const int R = x + Right_Column;
            Add_Part_Text(area, R, yr, second ? "Blech 2:" : "Blech 1:", S.Black);
            int pitch = Draw_Check_Result(area, R + Plate_Name_Width, x + 742, x + 802, yr, rp, "V", "eff,Rd",
                                          second ? r.V_eff_Rd_2 : r.V_eff_Rd_1, U, Governs(U));
            const std::string t = Format_Text(" = %.1lf mm, ", second ? t_2 : t_1);
            if (second) {
                const std::string factor = Format_Text(" = %.3lf", t_1 > 0.001 ? t_2 / t_1 : 1.0);
                Add_Formula(area, R + Plate_Name_Width, yr + 12,
                            {"t", "2", (t + "Flächen mal t"_cp).c_str(), "2", "/t", "1", factor.c_str()},
                            S.Font_Subscript, S.Brown);
            } else {
                Add_Formula(area, R + Plate_Name_Width, yr + 12, {"t", "1", (t + "Flächen wie eingegeben"_cp).c_str()},
                            S.Font_Subscript, S.Brown);
            }
            int notes = 1;
            if (second && B.shear_planes == 2) {
                Add_Formula(area, R + Plate_Name_Width, yr + 24, {"je Seite V", "eff,Ed", "/2"}, S.Font_Subscript, S.Brown);
                notes = 2;
            }
            yr += std::max(pitch, Noted_Row_Pitch(rp, notes));
        }
    }

    // The checks of the bolt group that the file switches on and the form gives no fields for: block
    // tearing (EN 1993-1-8 3.10.2) and the angle connected by one leg (3.10.3), each with its stored
    // areas and design force and, once computed, its resistance and utilisation, so that a check that
    // governs U_max is seen right under U_max. Each block closes with a grey line.
    void Group_Checks(int& yr) {
        const int R = x + Right_Column;
        // An anchor bolt's U_max has no line under it: the checks get one of their own.
        if (Anchor() && (B.block_tearing_check || B.angle_check)) {
            Add_Grey_Line(area, R, yr, width - 10, yr);
            yr += rp;
        }
        if (B.block_tearing_check) {
            Add_Part_Heading(area, R, yr, "Blockversagen von Schraubengruppen", S.Black);
            yr += rp;
            Read_Only_Row(yr, "zugbeanspruchte Nettofläche"_cp, "A", "nt", "%6.1f", "mm²"_cp, &B.A_nt);
            Read_Only_Row(yr, "schubbeanspruchte Nettofläche"_cp, "A", "nv", "%6.1f", "mm²"_cp, &B.A_nv);
            if (Current_Code_Edition == Code_Edition_2025)
                Read_Only_Row(yr, "schubbeanspruchte Bruttofläche"_cp, "A", "gv", "%6.1f", "mm²"_cp, &B.A_gv);
            Add_Part_Text(area, R, yr,
                          (B.options & Bolt_Option_Symmetric_Group)
                              ? "symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung"
                              : "Schraubengruppe unter exzentrischer Belastung",
                          S.Black);
            yr += rp;
            if (B.context.verification && B.results.block_tearing_per_plate) {
                Block_Tearing_Per_Plate(yr);
                Add_Grey_Line(area, x + Right_Column, yr, width - 10, yr);
                yr += rp;
            } else {
                Group_Check_Result(yr, "Bemessungswert der Schubkraft", "V", "eff,Ed", &B.V_eff_Ed, "eff,Rd",
                                   B.results.V_eff_Rd, B.results.U_block_tearing);
            }
        }
        if (B.angle_check) {
            Add_Part_Heading(area, R, yr, "Einseitig angeschlossene Winkel unter Zugbelastung", S.Black);
            yr += rp;
            Read_Only_Row(yr, "Anzahl Schrauben je Schraubenreihe", "n", "", "%6.0f", nullptr,
                          &Page_Edit_Flags.angle_bolts_per_row);
            Read_Only_Row(yr, "Nettofläche des Winkels"_cp, "A", "net,L", "%6.1f", "mm²"_cp, &B.A_net_L);
            Group_Check_Result(yr, "Bemessungswert der Normalkraft", "N", "Ed", &B.N_Ed, "u,Rd", B.results.N_u_Rd,
                               B.results.U_angle);
        }
    }

    // The force of block tearing or of the angle that a file gives a rivet, an injection bolt or a
    // pin, whose verifications have neither: its heading with why it is not verified and the force
    // read only, as the report gives them, so that the value the result stands open under is seen.
    void Group_Forces_Without_Check(int& yr) {
        const int R = x + Right_Column;
        const struct {
            const char* heading;
            const char* label;
            const char* symbol;
            const char* index;
            double* force;
        } forces[] = {
            {Block_Tearing_Check_Name, "Bemessungswert der Schubkraft", "V", "eff,Ed", &B.V_eff_Ed},
            {"Einseitig angeschlossene Winkel unter Zugbelastung", "Bemessungswert der Normalkraft", "N", "Ed", &B.N_Ed},
        };
        for (const auto& f : forces) {
            if (!B.context.verification || !(std::fabs(*f.force) > Load_Zero)) continue;
            Add_Part_Heading(area, R, yr, f.heading, S.Black);
            Add_Part_Note(area, R, yr + 12, Not_Verified_For_Kind(Kind()), S.Brown);
            yr += Noted_Row_Pitch(rp, 1);
            Read_Only_Row(yr, f.label, f.symbol, f.index, "%6.1f", "kN", f.force, Shown_In_kN);
            Add_Grey_Line(area, R, yr, width - 10, yr);
            yr += rp;
        }
    }
};

}  // namespace

void Draw_Bolt_Connection_Form(Bolt_Connection* connection, int area, int x, int* y, int row_pitch, int sub_pitch,
                               int width, int editable) {
    if (!connection || !y) return;
    Bolt_Connection& B = *connection;
    const Screen_Palette_Record& S = Screen_Palette;
    Bolt_Form F{B, area, x, row_pitch, sub_pitch, width, editable};
    const int rp = row_pitch;
    const int R = x + Right_Column;
    const int y0 = *y;

    Fill_Bolt_Lists();

    const int* g = Take_Group_Slot(editable, true);
    int yl = y0;
    Draw_Fastener_Input(&B.fastener, area, x, &yl, rp, sub_pitch, width, *g, 0, 1);
    int yr = y0;
    F.Plates(yr);

    int yb = std::max(yr, yl);
    Add_Grey_Line(area, x + Column_Separator, y0 - rp, x + Column_Separator, yb - rp);
    Add_Grey_Line(area, x, yb, width - 10, yb);
    yb += rp;
    const int yH = yb;
    Add_Part_Heading(area, x, yb, "Nachweisparameter", editable ? S.Black : S.Grey_130);
    yb += rp;
    yr = yH + rp;

    const int kind = B.fastener.type;
    if (kind == Fastener_Pin) {
        F.Pin_Parameters(yb, yr);
    } else {
        F.Shear_Parameters(yb);
        F.Tension_Parameters(yr);
        if (kind == Fastener_Bolt) {
            Add_Grey_Line(area, R, yr, width - 10, yr);
            yr += rp;
        }
    }

    if (editable && B.context.verification) {
        Add_Part_Heading(area, R, yr, "maximale Ausnutzung", S.Black);
        Draw_Utilisation(area, x + 742, x + 752, x + 802, yr, B.U_max, Bolt_Connection_Verdict(B));
        yr += rp;
        // A result left open says why, as the report does.
        yr += Add_Open_Reason(area, R, yr, width - 10 - R, rp, Bolt_Open_Text(B));
        if (B.Check_Error_Flags & Bolt_Error_Pin_Geometry) {
            Add_Part_Heading(area, x + 742, yr, "Geometrie !!", S.Red);
            yr += rp;
        }
        if (B.Check_Error_Flags & Bolt_Error_Thread_Engagement_Bit) {
            Add_Part_Heading(area, x + 742, yr, "Einschraubtiefe !!", S.Red);
            yr += rp;
        }
        if (kind != Fastener_Anchor_Bolt) {
            Add_Grey_Line(area, R, yr, width - 10, yr);
            yr += rp;
        }
    }

    // Under U_max the checks it may come from that have no fields above; rivets, injection bolts and
    // pins end their verification before them, and a force given for them stands open.
    if (kind == Fastener_Bolt || kind == Fastener_Anchor_Bolt)
        F.Group_Checks(yr);
    else
        F.Group_Forces_Without_Check(yr);

    yr += Add_Form_Sketch(area, R, yr, width - 10, yr + 200, &B, Draw_Bolt_Connection_Sketch) + rp;
    const int y_end = std::max(yr, yb);
    Add_Grey_Line(area, x + Column_Separator, yH, x + Column_Separator, y_end - rp);
    Take_Group_Slot(editable, true);
    *y = y_end;
}
