// The T-stub in tension's tab: the row count and bolts per row that the form edits through
// Page_Edit_Flags, the clamp of the row count, the form and its note on rows of four bolts.
#include "pages/connection_forms.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "frame/code_edition.h"
#include "frame/field_clamps.h"
#include "gui/text_width.h"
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

// The fewest rows a T-stub of several rows is entered with.
constexpr int Row_Count_Min = 1;

// The T-stub's fastener is a plain bolt in a clearance hole: no kind list, no countersunk bolt, no
// slip-resistant and no fitted bolt.
constexpr int T_Stub_Fastener_Options =
    Fastener_Input_Bolt_No_Countersink | Fastener_Input_No_Slip | Fastener_Input_No_Fitted;

}  // namespace

void Show_T_Stub_Tension_Choices(T_Stub_Tension* tstub) {
    if (!tstub) return;
    T_Stub_Tension& T = *tstub;
    Show_Fastener_Choices(&T.fastener);
    Page_Edit_Flags.four_bolts_per_row = T.bolts_per_row == 4 ? 1 : 0;
    Page_Edit_Flags.row_count = T.row_count;
}

void Apply_T_Stub_Tension_Choices(T_Stub_Tension* tstub) {
    if (!tstub) return;
    T_Stub_Tension& T = *tstub;
    // A T-stub's bolt is a plain bolt before it is derived: a file's other kind would lose the bolt's
    // own switches (the large width across flats) to a derivation as that kind.
    Take_T_Stub_Bolt(T.fastener);
    Apply_Fastener_Choices(&T.fastener);
    T.row_count = std::clamp(static_cast<int>(Page_Edit_Flags.row_count + 0.1), 0, T_Stub_Max_Rows);
    // The count changes only with the user's choice: a stored count that is neither 2 nor 4 stays
    // until the list is used.
    const bool four = Page_Edit_Flags.four_bolts_per_row == 1;
    if (four != (T.bolts_per_row == 4)) T.bolts_per_row = four ? 4 : 2;
}

void Clamp_Bolt_Row_Count(int, double* edited) {
    if (!edited) return;
    if (*edited < Row_Count_Min) *edited = Row_Count_Min;
    if (*edited > T_Stub_Max_Rows) *edited = T_Stub_Max_Rows;
}

void Draw_T_Stub_Four_Bolt_Note(int area, int x, int* y, int row_pitch, int colour) {
    if (!y) return;
    Add_Part_Text(area, x, *y, "Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit"_cp, colour);
    Add_Part_Text(area, x, *y + 18, "zwei Schrauben je Schraubenreihe beschrieben.", colour);
    *y += row_pitch + 18;
    Add_Part_Text(area, x, *y, "Die Erweiterung auf vier Schrauben je Reihe basiert auf verschiedenen", colour);
    Add_Part_Text(area, x, *y + 18, "Veröffentlichungen und wird unter Beachtung der jeweiligen"_cp, colour);
    Add_Part_Text(area, x, *y + 36, "Randbedingungen durchgeführt."_cp, colour);
    *y += row_pitch + 36;
}

namespace {

// The list tables of the form, rebuilt at every call with the palette's colours.
std::array<Choice_List_Entry, 2> Bolts_Per_Row_Choices{};
std::array<Choice_List_Entry, 3> Four_Bolt_Method_Choices{};
std::array<Choice_List_Entry, 2> Procedure_Choices{};

void Fill_T_Stub_Lists() {
    const Screen_Palette_Record& S = Screen_Palette;
    Bolts_Per_Row_Choices = {{{S.Black, "2"}, {S.Red, "4"}}};
    Four_Bolt_Method_Choices = {{{S.Black, "AIF-Bericht"}, {S.Black, "Dissert."}, {S.Black, "Handbuch"}}};
    Procedure_Choices = {{{S.Black, "1"}, {S.Black, "2"}}};
}

// The row of the bolt rows' count n_b.
Value_Row Row_Count_Row() {
    return {"Anzahl der Schraubenreihen", 0, "n", 190, "b", 198, 220, "%6.0f", nullptr, 0,
            {.upper = T_Stub_Max_Rows, .negative = Negative_Input::Zero, .lower = Row_Count_Min, .whole = true}};
}

// The bolt distances of the lower block.
enum class Distance { M, M2, E1, E1_Short, M1, P, AST, TW };

struct T_Stub_Form {
    T_Stub_Tension& T;
    int area, x, rp, sp, editable;
    const Screen_Palette_Record& S = Screen_Palette;
    bool four = false;
    bool a_st_field = false;   // the weld's throat has its editable field on the page

    void Check_Box(int dx, int y, const char* label, int colour, int* bound, const int* slot) {
        Add_Check_Box_to_View_Area(area, x + dx, y, label, S.Font_Normal, colour, bound, slot);
    }
    void Radio(int dx, int y, const char* label, int colour, int own, int* bound, const int* slot) {
        Add_Radio_Button_to_View_Area(area, x + dx, y, label, S.Font_Normal, colour, own, bound, slot);
    }
    // Lower-block row: label 0, symbol 190, subscript, field 220, "mm" 285, notes 12 px lower at 0.
    // The caller advances past the row and its notes (Noted_Row_Pitch).
    void Length_Row(int& y, const char* label, const char* symbol, const char* subscript, int subscript_x,
                    double* value, const char* note, const int* slot, const Field_Quantity& quantity = Length_Input) {
        const Part_Colours c = Colours_Of_Group(slot);
        const Value_Row row{label, 0, symbol, 190, subscript, subscript_x, 220, "%6.1f", "mm", 285, quantity};
        Add_Value_Row(area, x, y, row, value, Clamp_Not_Negative, slot, c);
        if (note) Add_Part_Note(area, x, y + 12, note, c.label);
    }

    // `least_notes`: the row takes the height of at least that many note lines, as the variant of the
    // row that stands in its place at another choice does.
    void Distance_Row(int& y, Distance d, const int* slot, int least_notes = 0) {
        const int location = T_Stub_Model_Location(T);
        const Part_Colours c = Colours_Of_Group(slot);
        int note_lines = 1;
        switch (d) {
            case Distance::M: {
                static constexpr const char* notes[] = {"zum Steg der Stütze"_cp, "zum Steg des Trägers"_cp,
                                                        "zum Trägerzugflansch"_cp};
                const char* note = T.lengths_given                     ? "zum Steganschnitt"
                                   : location >= 0 && location <= 2 ? notes[location]
                                                                    : nullptr;
                Length_Row(y, "Schraubenabstand", "m", "", 198, &T.m, note, slot);
                note_lines = note ? 1 : 0;
                break;
            }
            case Distance::M2: {
                const char* note = location == 0   ? "zur nächsten Stegsteife"_cp
                                   : location == 1 ? "zum Flansch des Trägers"_cp
                                                   : nullptr;
                Length_Row(y, "Schraubenabstand", "m", "2", 200, &T.m_2, note, slot);
                note_lines = note ? 1 : 0;
                break;
            }
            case Distance::E1: {
                Length_Row(y, "Schraubenabstand (Endreihe)", "e", "1", 198, &T.e_1,
                           location == 0 ? "zum freien Ende des Stützenflanschs"_cp
                                         : "zum freien Ende des Anschlussblechs",
                           slot, Optional_Length_Input);
                const char* second = location == 0   ? "e1 = 0: kein freies Ende vorhanden"
                                     : location == 1 ? "e1 = 0: Druckflansch vorhanden"
                                                     : nullptr;
                if (second) {
                    Add_Part_Note(area, x, y + 24, second, c.label);
                    note_lines = 2;
                }
                break;
            }
            case Distance::E1_Short:
                Length_Row(y, "Schraubenabstand", "e", "1", 198, &T.e_1, "zum freien Ende des Anschlussblechs", slot);
                break;
            case Distance::M1:
                Length_Row(y, "Schraubenabstand", "m", "1", 200, &T.m_1, "zum Flansch des Trägers"_cp, slot);
                break;
            case Distance::P:
                Length_Row(y, "Schraubenabstand", "p", "", 198, &T.p, "zwischen den Reihen", slot);
                break;
            case Distance::AST:
                // Greyed (two bolts per row), the throat shows read only with the web weld's check.
                a_st_field = slot && *slot;
                Length_Row(y, "Schweißnahtdicke"_cp, "a", "st", 198, &T.a_st, "am Trägerzugflansch"_cp, slot,
                           Throat_Input);
                break;
            case Distance::TW:
                Length_Row(y, "Dicke", "t", "w", 196, &T.t_w, "des T-Stummelstegs", slot, Thickness_Input);
                break;
        }
        y += Noted_Row_Pitch(rp, std::max(note_lines, least_notes));
    }

    // The weld between the T-stub web and its flange (EN 1993-1-8 4.5.3), checked whenever the record
    // holds a throat a_st and a web plate t_st, also where the form gives them no field (two bolts per
    // row, or four off the extension): its stored dimensions read only, its resistance, and whether it
    // governs F_T,Rd and so U_max.
    void Web_Weld(int& yr) {
        if (T.skip_weld_check || T.a_st <= 0.1 || T.web.t < 0.1) return;
        const int R = x + Right_Column;
        Add_Part_Heading(area, R, yr, "Schweißnaht zwischen Steg und Flansch"_cp, S.Black);
        yr += rp;
        const auto read_only = [&](const char* label, const char* symbol, double* value) {
            const Value_Row row{label, Right_Column, symbol, 742, "st", 750, 792, "%6.1f", "mm", 857, Thickness_Input};
            Add_Value_Row(area, x, yr, row, value, nullptr, &S.Inactive, {S.Black, S.Grey_160});
            yr += rp;
        };
        if (!a_st_field) read_only("Schweißnahtdicke"_cp, "a", &T.a_st);
        if (!four) read_only("Dicke der Zugsteife", "t", &T.web.t);
        const bool governs = T.F_T_w_Rd > 0.0 && T.F_T_w_Rd <= T.F_T_Rd;
        yr += Draw_Check_Result(area, R, x + 742, x + 792, yr, rp, "F", "T,w,Rd", T.F_T_w_Rd, governs ? T.U_max : 0.0,
                                governs);
    }

    void Procedure_Row(int& y, const int* slot) {
        const Part_Colours c = Colours_Of_Group(slot);
        Add_Part_Text(area, x, y, "Verfahren", c.label);
        Add_Choice_List_to_View_Area(area, x + 220, y, Procedure_Choices.data(), S.Font_Normal, 2,
                                     static_cast<int>(Procedure_Choices.size()), &T.procedure, slot);
        // Its meaning in a note under the row, where a note said at a distance above may reach.
        Add_Part_Note(area, x, y + 12, T.procedure == 0 ? "= 1: standard" : "= 2: alternativ", c.label);
        y += Noted_Row_Pitch(rp, 1);
    }
};

}  // namespace

void Draw_T_Stub_Tension_Form(T_Stub_Tension* tstub, int area, int x, int* y, int row_pitch, int sub_pitch, int width,
                              int editable) {
    if (!tstub || !y) return;
    T_Stub_Tension& T = *tstub;
    Page_Edit_Flags_Record& P = Page_Edit_Flags;
    const Screen_Palette_Record& S = Screen_Palette;
    T_Stub_Form F{T, area, x, row_pitch, sub_pitch, editable};
    // The page shows the model the check computes: with given lengths the location that their bolts
    // per row take, on the column flange two bolts a row (the record keeps what the user gave, and
    // the check says what it took instead).
    const int location = T_Stub_Model_Location(T);
    F.four = P.four_bolts_per_row == 1 && T_Stub_Model_Takes_Four(T);
    const bool four = F.four;
    const int rp = row_pitch;
    const int sp = sub_pitch;
    const int R = x + Right_Column;
    const int V = Set_Plate_Input_Style(0);
    const int y0 = *y;
    const bool method_1 = T.four_bolt_method == Four_Bolt_Dissertation;
    const bool verification = T.check_context.verification != 0;

    Fill_T_Stub_Lists();

    const int* g = Take_Group_Slot(editable, true);
    int yl = y0;
    Draw_Fastener_Input(&T.fastener, area, x, &yl, rp, sp, width, *g, T_Stub_Fastener_Options, 1);

    // The flange and, for four bolts per row, the stiffener or beam flange in the right column.
    // The plates' material: greyed in its place under the uniform grade, its own values' rows held.
    const int material = (T.check_context.uniform_steel ? Plate_Input_Material_Held : Plate_Input_Material) |
                         Plate_Input_Own_Values_Held;
    const int with_length = Plate_Input_Thickness | Plate_Input_Length | material;
    const int without_length = Plate_Input_Thickness | material;
    // The column takes the height it has at its tallest, with four bolts per row by the method that
    // gives both plates their length (the stiffener below the flange), whatever is chosen: the bolts
    // per row, the method, the location and given lengths are chosen in the rows below, which keep
    // their places.
    const int y_four_bolt_end = y0 + rp + Plate_Input_Height(&T.flange, rp, sp, with_length) + 5 + rp +
                                Plate_Input_Height(&T.web, rp, sp, with_length);
    int yr = y0;
    Add_Part_Heading(area, R, yr, "T-Stummelflansch", S.Black);
    // The plate of the location chosen, also where given lengths compute another model.
    Add_Part_Text(area, x + 602, yr, T.location == T_Stub_Column_Flange ? "(Stützenflansch)"_cp : "(Stirnblech)",
                  S.Black);
    yr += rp;
    // The flange's length counts for the extension and for four bolts per row by the method that
    // gives both plates their length; elsewhere it keeps its row, greyed with that reason.
    const bool flange_length = location == T_Stub_Extension || (four && method_1);
    const int y_flange_length = yr + rp;
    Draw_Plate_Input(&T.flange, area, R, &yr, rp, sp, width, Current_Slot_Value(), S.Black,
                     flange_length ? with_length : without_length | Plate_Input_Length_Held, "f");
    if (!flange_length)
        Add_Part_Note(area, R + V + 95, y_flange_length, "nur Überstand, 4 Schrauben (Dissert.)"_cp, S.Brown);
    if (!four && location == T_Stub_Column_Flange) {
        yr += 5;
        Add_Check_Box_to_View_Area(area, x + 512, yr, "Verstärkung"_cp, S.Font_Normal, S.Black, &T.backing_plate,
                                   Current_Slot());
        Add_Packing_Thickness_Row(area, x, yr, V, &T.t_bp, editable, T.backing_plate != 0);
        yr += rp;
    } else {
        // The stiffener or beam flange of four bolts per row: with two bolts its rows stand greyed in
        // their places, so that the bolts per row move no field; its length as the flange's.
        yr += 5;
        const int* web = Take_Group_Slot(editable, four);
        Add_Part_Heading(area, R, yr, "Zugsteife", Colours_Of_Group(web).label);
        Add_Part_Text(area, x + 552, yr, "(Trägerzugflansch)"_cp, Colours_Of_Group(web).label);
        if (!four) Add_Part_Note(area, x + 682, yr, "nur bei 4 Schrauben je Reihe", S.Brown);
        yr += rp;
        Draw_Plate_Input(&T.web, area, R, &yr, rp, sp, width, *web, S.Black,
                         four && method_1 ? with_length : without_length | Plate_Input_Length_Held, "st");
    }

    yr = std::max(yr, y_four_bolt_end);

    int yb = std::max({y0, yl, yr});
    Add_Grey_Line(area, x + Column_Separator, y0 - rp, x + Column_Separator, yb - rp);
    Add_Grey_Line(area, x, yb, width - 10, yb);
    yb += rp;
    const int yH = yb;
    g = Take_Group_Slot(editable, true);
    Part_Colours c = Colours_Of_Group(g);
    Add_Part_Heading(area, x, yb, "Nachweisparameter", c.label);
    yb += rp;
    F.Check_Box(20, yb, "Vorgabe der wirksamen Längen"_cp, c.label, &T.lengths_given, g);
    yb += rp;

    // The bolt rows: given lengths, or the location with the rows it allows.
    int k = 1;
    const double n = P.row_count;
    g = Take_Group_Slot(editable, true);
    c = Colours_Of_Group(g);
    if (T.lengths_given) {
        const Value_Row l1{"für Modus 1"_cp, 20, "Σ l"_rf, 160, "eff,1", 178, 220, "%6.1f", "mm", 285, Length_Input};
        Add_Value_Row(area, x, yb, l1, &T.sum_l_eff_1, Clamp_Not_Negative, g, c);
        yb += rp;
        const Value_Row l2{"für Modus 2"_cp, 20, "Σ l"_rf, 160, "eff,2", 178, 220, "%6.1f", "mm", 285, Length_Input};
        Add_Value_Row(area, x, yb, l2, &T.sum_l_eff_2, Clamp_Not_Negative, g, c);
        yb += rp;
        F.Check_Box(40, yb, "Berechnung als L-Stummel (reduzierter T-Stummel)", c.label, &T.l_stub, g);
        yb += rp + 12;
        // The rows that share the given lengths, each with its force in the right column: the check
        // sums them all, so the page shows them all.
        Add_Value_Row(area, x, yb, Row_Count_Row(), &P.row_count, Clamp_Bolt_Row_Count, g, c);
        Add_Part_Text(area, x + 285, yb, n < 1.1 ? "= 1: Schraubenreihe einzeln" : "> 1: Schraubengruppe", c.label);
        if (n >= 1.1) Add_Part_Note(area, x, yb + 12, "Reihen einzeln: nicht nachgewiesen", c.label);
        k = static_cast<int>(n + 0.1);
        yb += Noted_Row_Pitch(rp, 1);
    } else {
        F.Radio(20, yb, "Tragfähigkeit des Stützenflanschs"_cp, c.label, T_Stub_Column_Flange, &T.location, g);
        yb += rp;
        F.Radio(20, yb, "Tragfähigkeit des Stirnblechs - zwischen den Trägerflanschen"_cp, c.label, T_Stub_End_Plate,
                &T.location, g);
        yb += rp;
        F.Radio(20, yb, "Tragfähigkeit des Stirnblechs - überstehender Teil"_cp, c.label, T_Stub_Extension, &T.location,
                g);
        // The options of the location chosen stand below the whole group, so that a choice keeps the
        // buttons where they are.
        if (location == T_Stub_Extension) {
            // The check boxes start below the note.
            Add_Part_Note(area, x + 20, yb + 12, "nur eine Schraubenreihe neben dem Trägerzugflansch"_cp, c.label);
            yb += Noted_Row_Pitch(sp, 1);
            // Four bolts per row take no extension stiffener: it stays greyed in its place.
            const int* stiffener = Take_Group_Slot(editable, !four);
            F.Check_Box(40, yb, "zusätzliche Steife im Stirnblechüberstand"_cp, Colours_Of_Group(stiffener).label,
                        &T.extension_stiffener, stiffener);
            if (four) Add_Part_Note(area, x + 340, yb, "nicht bei 4 Schrauben", S.Brown);
            yb += sp;
            F.Check_Box(40, yb, "Berechnung als L-Stummel (reduzierter T-Stummel)", c.label, &T.l_stub, g);
            yb += rp;
            // The extension takes one row. A file of more rows: their count and forces stand on the
            // page, which the check refuses beside them, so that the count can be set to one; set, it
            // stays greyed in its place.
            const bool rows = n >= 1.1;
            const int* count = Take_Group_Slot(editable, rows);
            const Part_Colours cc = Colours_Of_Group(count);
            Add_Value_Row(area, x, yb, Row_Count_Row(), &P.row_count, Clamp_Bolt_Row_Count, count, cc);
            Add_Part_Text(area, x + 285, yb, rows ? "> 1: im Überstand nicht berechenbar"_cp : "= 1: im Überstand"_cp,
                          cc.label);
            k = rows ? static_cast<int>(n + 0.1) : 1;
            yb += rp;
        } else {
            const bool single = n < 1.1;
            yb += sp;
            if (location == T_Stub_Column_Flange) {
                F.Check_Box(40, yb, single ? "Schraubenreihe neben einer Steife" : "eine Schraubenreihe neben einer Steife",
                            S.Black, &T.row_next_to_stiffener, g);
            } else {
                // A single row between the flanges: an inner one next to the beam flange, an outer one
                // at the free edge (edition 2025); of several rows the first is next to the beam
                // flange. Both boxes keep their rows, greyed where they do not apply.
                const int* next = Take_Group_Slot(editable, single && T.inner_row);
                F.Check_Box(40, yb, "Schraubenreihe neben dem Trägerzugflansch"_cp, Colours_Of_Group(next).label,
                            &T.row_next_to_stiffener, next);
                yb += sp;
                const bool edition_2025 = Edition_2025(Current_Code_Edition);
                const int* edge = Take_Group_Slot(editable, single && !T.inner_row && edition_2025);
                F.Check_Box(40, yb, "Schraubenreihe am freien Zugrand", Colours_Of_Group(edge).label, &T.row_at_free_edge,
                            edge);
                if (!edition_2025) Add_Part_Note(area, x + 290, yb, "nur Ausgabe 2025", S.Brown);
                // The count below stands below the note: its field reaches 3 px higher than a label.
                if (!single)
                    Add_Part_Note(area, x + 40, yb + 12, "erste Schraubenreihe neben dem Trägerzugflansch"_cp, c.label);
                yb += Noted_Row_Pitch(rp, 1) + 3 - rp;
            }
            yb += rp;
            Add_Value_Row(area, x, yb, Row_Count_Row(), &P.row_count, Clamp_Bolt_Row_Count, g, c);
            Add_Part_Text(area, x + 285, yb, n < 1.1 ? "= 1: Schraubenreihe einzeln" : "> 1: Schraubengruppe", c.label);
            k = static_cast<int>(n + 0.1);
            if (location == T_Stub_Column_Flange) Add_Part_Note(area, x, yb + 12, "2 Schrauben je Reihe", c.label);
            yb += rp;
            // Inner or outer for a single row, l_eff of each row alone for a group: both keep their
            // rows, the one that does not apply greyed.
            const int* one = Take_Group_Slot(editable, k < 2);
            const Part_Colours oc = Colours_Of_Group(one);
            F.Radio(210, yb, "innere Schraubenreihe", oc.label, 1, &T.inner_row, one);
            yb += sp;
            F.Radio(210, yb, "äußere Schraubenreihe"_cp, oc.label, 0, &T.inner_row, one);
            yb += sp;
            // Under the count's symbol, so that the label ends before the column divider and the box
            // stands clear of the count's note; the index in the label's blanks, right after its "l".
            const int* group = Take_Group_Slot(editable, k >= 2);
            const int gc = Colours_Of_Group(group).label;
            F.Check_Box(190, yb, "l     für: Schraubenreihe einzeln betrachtet"_cp, gc, &T.single_row, group);
            Add_Part_Subscript(area, x + 190 + Get_Text_Width_In_Font("l", S.Font_Normal), yb, "eff", gc);
            yb += rp;
        }
    }
    // A count typed outside the record's rows never reaches beyond them.
    k = std::clamp(k, 0, T_Stub_Max_Rows);

    g = Take_Group_Slot(editable, true);
    c = Colours_Of_Group(g);
    if (location == T_Stub_End_Plate || location == T_Stub_Extension) {
        Add_Part_Text(area, x, yb, "Anzahl Schrauben je Reihe", c.label);
        Add_Choice_List_to_View_Area(area, x + 242, yb, Bolts_Per_Row_Choices.data(), S.Font_Normal, 1,
                                     static_cast<int>(Bolts_Per_Row_Choices.size()), &P.four_bolts_per_row, g);
        yb += rp;
    }
    // The rows of four bolts per row: where the list offers them (between the flanges and on the
    // extension) they stand always, greyed for two bolts, so that the list moves no field.
    const bool four_rows = four || (!T.lengths_given && location != T_Stub_Column_Flange);
    if (four_rows) {
        const int* f4 = four ? g : Take_Group_Slot(editable, false);
        const Part_Colours fc = Colours_Of_Group(f4);
        Add_Part_Text(area, x, yb, "Berechnungsmethode", fc.label);
        Add_Choice_List_to_View_Area(area, x + 178, yb, Four_Bolt_Method_Choices.data(), S.Font_Normal, 9,
                                     static_cast<int>(Four_Bolt_Method_Choices.size()), &T.four_bolt_method, f4);
        yb += rp;
        // The connection type of an inner single row next to the beam flange, an input of the
        // four-bolt models, below the inner row and the bolts per row that bring it.
        if (!T.lengths_given && location == T_Stub_End_Plate) {
            const int* ih = Take_Group_Slot(editable, four && k < 2 && T.inner_row && T.row_next_to_stiffener);
            const int ic = Colours_Of_Group(ih).label;
            F.Radio(40, yb, "IH2-Anschluss", ic, 1, &T.ih2_connection, ih);
            F.Radio(210, yb, "IH4-Anschluss", ic, 0, &T.ih2_connection, ih);
            yb += sp;
        }
        F.Length_Row(yb, "Abstand", "w", "", 198, &T.w, "der äußeren von der inneren Schraube"_cp, f4);
        yb += Noted_Row_Pitch(rp, 1);
    }
    const char* e_note = T.lengths_given                         ? "zum Flanschrand"
                         : location == T_Stub_Column_Flange      ? "zum Flanschrand der Stütze"_cp
                                                                 : "zum seitl. Rand des Stirnblechs";
    F.Length_Row(yb, "Schraubenabstand", "e", "", 198, &T.e, e_note, g);
    yb += Noted_Row_Pitch(rp, 1);

    // The distances the effective-length rules of the location need. For a location (not given
    // lengths) every distance keeps its row; one that the rows' choices leave unused stands greyed.
    const auto held = [&](bool on) { return on ? g : Take_Group_Slot(editable, false); };
    if (!T.lengths_given && location == T_Stub_Extension) {
        F.Distance_Row(yb, Distance::E1, g);
        F.Distance_Row(yb, Distance::M1, g);
    } else {
        F.Distance_Row(yb, Distance::M, g);
        if (T.lengths_given) {
            if (four) F.Distance_Row(yb, Distance::M2, g);
        } else {
            F.Distance_Row(yb, Distance::M2, held(four || T.row_next_to_stiffener));
            if (location == T_Stub_End_Plate && k <= 1) {
                // A single row between the flanges has an end distance only at the free edge; its row
                // keeps the height of the group's end distance in its place.
                const bool free_edge = Edition_2025(Current_Code_Edition) && k == 1 && !T.inner_row && T.row_at_free_edge;
                F.Distance_Row(yb, Distance::E1_Short, held(free_edge), 2);
            } else {
                F.Distance_Row(yb, Distance::E1, g);
            }
            F.Distance_Row(yb, Distance::P, held(k > 1));
        }
    }
    // The four-bolt rows of the end: the web or the weld, then the procedure, which method 1 and two
    // bolts per row take.
    if (four_rows) F.Distance_Row(yb, location == T_Stub_Extension ? Distance::AST : Distance::TW, held(four));
    const bool procedure = !four || method_1;
    if (procedure || four_rows) F.Procedure_Row(yb, held(procedure));

    if (location == T_Stub_Extension) {
        // The check of one bolt in the extension: edition 2010, two bolts per row, with verification.
        const bool one_bolt = Edition_2010(Current_Code_Edition) && !four && verification;
        const int* ob = held(one_bolt);
        F.Check_Box(20, yb, "Nachweis für nur eine Schraube im Überstand"_cp, Colours_Of_Group(ob).label,
                    &T.one_bolt_in_extension, ob);
        const char* reason = Edition_2025(Current_Code_Edition) ? "nur Ausgabe 2010" : four ? "nicht bei 4 Schrauben"
                             : !verification           ? Greyed_Without_Verification_Short
                                                       : nullptr;
        if (reason) Add_Part_Note(area, x + 330, yb, reason, S.Brown);
        yb += rp;
    }

    // The row forces and the utilisation in the right column. Without a verification the forces keep
    // their rows, greyed with the reason, so that switching the verification moves no field.
    yr = yH;
    {
        g = Take_Group_Slot(editable, verification);
        c = Colours_Of_Group(g);
        Add_Part_Heading(area, R, yr, "Belastung", c.label);
        if (!verification) Add_Part_Note(area, R + 100, yr, Greyed_Without_Verification, S.Brown);
        yr += rp;
        int y_force = yr;
        for (int i = 1; i <= k; ++i) {
            y_force = yr;
            Add_Part_Text(area, R, yr, "Bemessungswert der Zugkraft", c.label);
            if (k > 1) {
                char label[24];
                std::snprintf(label, sizeof label, "in Reihe %d", i);
                Add_Part_Text(area, x + 669, yr, label, c.label);
            }
            const Value_Row F_t{nullptr, 0, "F", 742, "t,Ed", 750, 792, "%6.1f", "kN", 857, Force_Input, nullptr, Shown_In_kN};
            Add_Value_Row(area, x, yr, F_t, &T.F_t_Ed[static_cast<std::size_t>(i - 1)], Clamp_To_Absolute, g, c);
            Add_Part_Note(area, R, yr + 12, "je Schraube", c.label);
            yr += Noted_Row_Pitch(rp, 1);
        }
        if (verification && editable && k > 0) {
            // A rule under the last force, between its note and the utilisation.
            Add_Line_to_View_Area(area, x + 742, y_force + 17, x + 877, y_force + 17, c.label);
            yr = y_force + rp + 12;
            Add_Part_Heading(area, R, yr, "maximale Ausnutzung", S.Black);
            Draw_Utilisation(area, x + 742, x + 752, x + 792, yr, T.U_max, T_Stub_Tension_Verdict(T));
            yr += rp;
            // A resistance of 0 says why, as the report's line does.
            yr += Add_Zero_Resistance_Reason(area, R, yr, width - 10 - R, rp, T_Stub_Tension_Zero_Resistance_Text(T));
        }
        if (verification) F.Web_Weld(yr);
        Add_Grey_Line(area, R, yr, width - 10, yr);
        yr += rp;
    }

    Take_Group_Slot(editable, true);
    yr += Add_Form_Sketch(area, R, yr, width - 10, yr + 200, &T, Draw_T_Stub_Tension_Sketch) + rp;
    // The notes on the model's uses need a computed utilisation.
    if (verification && T.U_max > 0.01) {
        Add_Part_Note(area, R, yr, "Das Modell des äquivalenten T-Stummels mit Zugbeanspruchung dient zur Bemessung"_cp,
                      S.Blue);
        Add_Part_Note(area, R, yr + 14, "- eines Stützenflanschs mit Biegebeanspruchung"_cp, S.Blue);
        Add_Part_Note(area, R, yr + 26, "- eines Stirnblechs mit Biegebeanspruchung", S.Blue);
        Add_Part_Note(area, R, yr + 38, "- eines Flanschwinkels mit Biegebeanspruchung", S.Blue);
        Add_Part_Note(area, R, yr + 50, "- einer Fußplatte mit Biegebeanspruchung aus Zug"_cp, S.Blue);
        yr += 50 + rp;
        if (four) Draw_T_Stub_Four_Bolt_Note(area, R, &yr, rp, S.Blue);
    }

    const int y_end = std::max(yr, yb);
    Add_Grey_Line(area, x + Column_Separator, yH, x + Column_Separator, y_end - rp);
    Take_Group_Slot(editable, true);
    *y = y_end;
}
