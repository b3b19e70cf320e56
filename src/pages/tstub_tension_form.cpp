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
    bool a_st_field = false;   // the weld's throat has its field on the page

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

    void Distance_Row(int& y, Distance d, const int* slot) {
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
                a_st_field = true;
                Length_Row(y, "Schweißnahtdicke"_cp, "a", "st", 198, &T.a_st, "am Trägerzugflansch"_cp, slot,
                           Throat_Input);
                break;
            case Distance::TW:
                Length_Row(y, "Dicke", "t", "w", 196, &T.t_w, "des T-Stummelstegs", slot, Thickness_Input);
                break;
        }
        y += Noted_Row_Pitch(rp, note_lines);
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
        Add_Part_Text(area, x + 285, y, T.procedure == 0 ? "= 1: standard" : "= 2: alternativ", c.label);
        y += rp;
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
    const int material = T.check_context.uniform_steel ? 0 : Plate_Input_Material;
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
    Add_Part_Text(area, x + 602, yr, location == T_Stub_Column_Flange ? "(Stützenflansch)"_cp : "(Stirnblech)",
                  S.Black);
    yr += rp;
    Draw_Plate_Input(&T.flange, area, R, &yr, rp, sp, width, Current_Slot_Value(), S.Black,
                     location == T_Stub_Extension || (four && method_1) ? with_length : without_length, "f");
    if (!four && location == T_Stub_Column_Flange) {
        yr += 5;
        Add_Check_Box_to_View_Area(area, x + 512, yr, "Verstärkung"_cp, S.Font_Normal, S.Black, &T.backing_plate,
                                   Current_Slot());
        Add_Packing_Thickness_Row(area, x, yr, V, &T.t_bp, editable, T.backing_plate != 0);
        yr += rp;
    } else if (four) {
        yr += 5;
        Add_Part_Heading(area, R, yr, "Zugsteife", S.Black);
        if (location == T_Stub_Column_Flange) {
            yr += rp;
            Draw_Plate_Input(&T.web, area, R, &yr, rp, sp, width, Current_Slot_Value(), S.Black, Plate_Input_Thickness, "st");
        } else {
            Add_Part_Text(area, x + 552, yr, "(Trägerzugflansch)"_cp, S.Black);
            yr += rp;
            Draw_Plate_Input(&T.web, area, R, &yr, rp, sp, width, Current_Slot_Value(), S.Black,
                             method_1 ? with_length : without_length, "st");
        }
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
            // Four bolts per row take no extension stiffener; its place stays.
            if (!four)
                F.Check_Box(40, yb, "zusätzliche Steife im Stirnblechüberstand"_cp, S.Black, &T.extension_stiffener, g);
            yb += sp;
            F.Check_Box(40, yb, "Berechnung als L-Stummel (reduzierter T-Stummel)", c.label, &T.l_stub, g);
            yb += rp;
            // A file of more rows here: their count and forces stand on the page, which the check
            // refuses beside them, so that the count can be set to the one row the extension takes.
            if (n >= 1.1) {
                Add_Value_Row(area, x, yb, Row_Count_Row(), &P.row_count, Clamp_Bolt_Row_Count, g, c);
                Add_Part_Text(area, x + 285, yb, "> 1: im Überstand nicht berechenbar"_cp, c.label);
                k = static_cast<int>(n + 0.1);
                yb += rp;
            }
        } else {
            if (location == T_Stub_Column_Flange) {
                yb += sp;
                F.Check_Box(40, yb, n >= 1.1 ? "eine Schraubenreihe neben einer Steife" : "Schraubenreihe neben einer Steife",
                            S.Black, &T.row_next_to_stiffener, g);
            } else if (n >= 1.1) {
                // The count below stands below the note: its field reaches 3 px higher than a label.
                Add_Part_Note(area, x + 40, yb + 12, "erste Schraubenreihe neben dem Trägerzugflansch"_cp, c.label);
                yb += Noted_Row_Pitch(rp, 1) + 3 - rp;
            } else {
                yb += sp;
                if (T.inner_row)
                    F.Check_Box(40, yb, "Schraubenreihe neben dem Trägerzugflansch"_cp, S.Black, &T.row_next_to_stiffener,
                                g);
                else if (Current_Code_Edition == 1)
                    F.Check_Box(40, yb, "Schraubenreihe am freien Zugrand", S.Black, &T.row_at_free_edge, g);
            }
            yb += rp;
            Add_Value_Row(area, x, yb, Row_Count_Row(), &P.row_count, Clamp_Bolt_Row_Count, g, c);
            Add_Part_Text(area, x + 285, yb, n < 1.1 ? "= 1: Schraubenreihe einzeln" : "> 1: Schraubengruppe", c.label);
            k = static_cast<int>(n + 0.1);
            if (location == T_Stub_Column_Flange) Add_Part_Note(area, x, yb + 12, "2 Schrauben je Reihe", c.label);
            yb += rp;
            if (k < 2) {
                F.Radio(210, yb, "innere Schraubenreihe", c.label, 1, &T.inner_row, g);
                yb += sp;
                F.Radio(210, yb, "äußere Schraubenreihe"_cp, c.label, 0, &T.inner_row, g);
            } else {
                // Under the count's symbol, so that the label ends before the column divider and the box
                // stands clear of the count's note; the index in the label's blanks, right after its "l".
                F.Check_Box(190, yb, "l     für: Schraubenreihe einzeln betrachtet"_cp, S.Black, &T.single_row, g);
                Add_Part_Subscript(area, x + 190 + Get_Text_Width_In_Font("l", S.Font_Normal), yb, "eff", S.Black);
            }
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
    if (four) {
        Add_Part_Text(area, x, yb, "Berechnungsmethode", c.label);
        Add_Choice_List_to_View_Area(area, x + 178, yb, Four_Bolt_Method_Choices.data(), S.Font_Normal, 9,
                                     static_cast<int>(Four_Bolt_Method_Choices.size()), &T.four_bolt_method, g);
        yb += rp;
        // The connection type of an inner row next to the beam flange, an input of the four-bolt
        // models: it opens here with them, below the inner row and the bolts per row that bring it,
        // which keep their places.
        if (!T.lengths_given && location == T_Stub_End_Plate && T.inner_row && T.row_next_to_stiffener) {
            F.Radio(40, yb, "IH2-Anschluss", S.Black, 1, &T.ih2_connection, g);
            F.Radio(210, yb, "IH4-Anschluss", S.Black, 0, &T.ih2_connection, g);
            yb += sp;
        }
        F.Length_Row(yb, "Abstand", "w", "", 198, &T.w, "der äußeren von der inneren Schraube"_cp, g);
        yb += Noted_Row_Pitch(rp, 1);
    }
    const char* e_note = T.lengths_given                         ? "zum Flanschrand"
                         : location == T_Stub_Column_Flange      ? "zum Flanschrand der Stütze"_cp
                                                                 : "zum seitl. Rand des Stirnblechs";
    F.Length_Row(yb, "Schraubenabstand", "e", "", 198, &T.e, e_note, g);
    yb += Noted_Row_Pitch(rp, 1);

    // The distances the effective-length rules of the location need.
    bool procedure = !four;
    bool tail = true;   // the four-bolt rows of the end (web or weld, then the procedure of method 1)
    if (!T.lengths_given && location == T_Stub_Extension) {
        F.Distance_Row(yb, Distance::E1, g);
        F.Distance_Row(yb, Distance::M1, g);
    } else {
        F.Distance_Row(yb, Distance::M, g);
        if (four || (!T.lengths_given && T.row_next_to_stiffener)) F.Distance_Row(yb, Distance::M2, g);
        if (!T.lengths_given) {
            if (k <= 1 && location == T_Stub_End_Plate) {
                if (Current_Code_Edition == 1 && k == 1 && !T.inner_row && T.row_at_free_edge)
                    F.Distance_Row(yb, Distance::E1_Short, g);
                tail = four;
            } else {
                F.Distance_Row(yb, Distance::E1, g);
                if (k > 1) F.Distance_Row(yb, Distance::P, g);
            }
        }
    }
    if (four && tail) {
        F.Distance_Row(yb, location == T_Stub_Extension ? Distance::AST : Distance::TW, g);
        procedure = method_1;
    }
    if (procedure) F.Procedure_Row(yb, g);

    if (Current_Code_Edition != 1 && location == T_Stub_Extension && !four && verification) {
        F.Check_Box(20, yb, "Nachweis für nur eine Schraube im Überstand"_cp, c.label, &T.one_bolt_in_extension, g);
        yb += rp;
    }

    // The row forces and the utilisation in the right column.
    yr = yH;
    if (verification) {
        g = Take_Group_Slot(editable, true);
        c = Colours_Of_Group(g);
        Add_Part_Heading(area, R, yr, "Belastung", c.label);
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
        if (editable && k > 0) {
            // A rule under the last force, between its note and the utilisation.
            Add_Line_to_View_Area(area, x + 742, y_force + 17, x + 877, y_force + 17, c.label);
            yr = y_force + rp + 12;
            Add_Part_Heading(area, R, yr, "maximale Ausnutzung", S.Black);
            Draw_Utilisation(area, x + 742, x + 752, x + 792, yr, T.U_max);
            yr += rp;
        }
        F.Web_Weld(yr);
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
