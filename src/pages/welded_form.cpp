// The welded connection's tab: the coded fields of the Weld_Connection that the form edits through
// Page_Edit_Flags, the scale of its line-force fields and the form with the three ways of giving the
// design loads.
#include "pages/connection_forms.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "checks/verification_table.h"
#include "checks/weld_input_check.h"
#include "checks/weld_resistance.h"
#include "checks/weld_verification.h"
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

// Up to this weld length (mm) a weld counts as without length: its line forces are given per metre
// and the form writes "kN/m", as the red zero-length line says. One threshold for the conversion and
// for the unit text, so that a number is never converted as a total and labelled per metre.
constexpr double Weld_Length_Min = 0.1;

void Scale_Line_Forces(Weld_Connection& W, double factor) {
    for (double* v : {&W.F_sigma_perp, &W.F_tau_perp, &W.F_tau_par, &W.F_w_Ed}) *v *= factor;
}

}  // namespace

double Weld_Force_Length(const Weld_Connection& connection) {
    const Weld& w = connection.weld;
    if (w.l_w <= Weld_Length_Min || (w.type != Weld_Fillet && w.type != Weld_Butt)) return 0.0;
    const double L = Compute_Weld_Effective_Length(w, nullptr);
    return L < 0.001 ? w.l_w : L;
}

namespace {

// The factor from N/m to what a line-force field shows over the weld length L (mm): kN in total over
// L, or kN/m where there is no length.
double Line_Force_Scale(double L) { return L > 0.0 ? L * 1e-6 : 1e-3; }

}  // namespace

double Weld_Line_Force_Scale(const Weld_Connection& connection) { return Line_Force_Scale(Weld_Force_Length(connection)); }

namespace {

// The length the line-force fields show their totals over (Page_Edit_Flags_Record::weld_force_length).
double Shown_Force_Length(const Weld_Connection& W) { return Is_Slot_Or_Plug(W.weld.type) ? -1.0 : Weld_Force_Length(W); }

}  // namespace

void Show_Weld_Choices(const Weld_Connection* connection) {
    if (!connection) return;
    const Weld_Connection& W = *connection;
    Page_Edit_Flags.weld_eccentricity_noted = 1;
    Page_Edit_Flags.weld_directional_method = (W.flags & Weld_Flag_Directional) ? 1 : 0;
    Page_Edit_Flags.weld_force_length = Shown_Force_Length(W);
}

namespace {

// The page's choices taken into a record of the welded connection from the editing variables given,
// which are only read: a total given by the user stays that total when the geometry changed since
// the fields showed it over P.weld_force_length, so the force per metre follows the new length. The
// page edits the method and notes the eccentricity; the switches only a file sets (detailing rules
// off, lines without marks, the old skip flag) stay as read, so that the window computes and reports
// a file as a batch run does.
void Take_Weld_Choices(Weld_Connection& W, const Page_Edit_Flags_Record& P) {
    // Across a slot or plug weld, which shows none, the line forces stay per metre as they stand.
    const double L = Shown_Force_Length(W);
    if (L >= 0.0 && P.weld_force_length >= 0.0 && L != P.weld_force_length)
        Scale_Line_Forces(W, Line_Force_Scale(P.weld_force_length) / Line_Force_Scale(L));
    constexpr int Page_Flags = Weld_Flag_Directional | Weld_Flag_Eccentricity;
    W.flags = (W.flags & ~Page_Flags) | (P.weld_directional_method ? Weld_Flag_Directional : 0) |
              (P.weld_eccentricity_noted ? Weld_Flag_Eccentricity : 0);
    Check_Weld_Silently(&W);
}

}  // namespace

void Apply_Weld_Choices(Weld_Connection* connection) {
    if (!connection) return;
    // The fields show the line forces over the length as it is now from the next showing on.
    const double L = Shown_Force_Length(*connection);
    Take_Weld_Choices(*connection, Page_Edit_Flags);
    Page_Edit_Flags.weld_force_length = L;
}

Weld_Connection Weld_As_Page_Shows(const Weld_Connection& connection) {
    Weld_Connection shown = connection;
    Take_Weld_Choices(shown, Page_Edit_Flags);
    return shown;
}

namespace {

// A load row with a small note under it: the three components of a line force or of the stresses.
struct Noted_Row {
    const char* label;
    const char* symbol;
    const char* subscript;
    double* value;
    const char* note;
};

// Lower-block value rows: label 20, symbol 280, subscript 290 (288 under V and F), field 320, unit 401.
// The normal force and the moment about the weld axis keep their sign: it gives their direction, which
// loads the root of a one-sided weld in tension or presses it. The other loads mean nothing to the
// check by their sign and are taken as their magnitudes (Force_Input, the stresses below), as the
// check takes one from a file. The record holds N and N·m; the rows show kN and kNm unless another
// scale is given.
Value_Row Load_Row(const char* label, const char* symbol, const char* subscript, int subscript_x, const char* unit,
                   const Field_Quantity& quantity = Load_Input, double scale = Shown_In_kN) {
    return {label, 20, symbol, 280, subscript, subscript_x, 320, "%8.2f", unit, 401, quantity, nullptr, scale};
}

const Field_Quantity Stress_Input{10000, Negative_Input::Absolute, "Spannung als Betrag übernommen"_cp};   // N/mm²

// Where a note on a radio button's row stands: right of the longest label of the loads, of the
// methods.
constexpr int Loads_Note = 330, Method_Note = 240;

struct Weld_Form {
    Weld_Connection& W;
    int area, x, rp, sp, editable;
    const Screen_Palette_Record& S = Screen_Palette;

    bool Fillet_Or_Butt() const { return W.weld.type == Weld_Fillet || W.weld.type == Weld_Butt; }
    bool Without_Length() const { return W.weld.l_w <= Weld_Length_Min; }

    void Radio(int dx, int y, const char* label, int own, int* bound, const int* slot, int colour) {
        Add_Radio_Button_to_View_Area(area, x + dx, y, label, S.Font_Normal, colour, own, bound, slot);
    }

    void Add_Noted_Row(int y, const Noted_Row& k, int subscript_x, const char* unit, const Field_Quantity& quantity,
                       double scale, const int* slot, bool blank = false) {
        const Part_Colours c = Colours_Of_Group(slot);
        Value_Row row = Load_Row(k.label, k.symbol, k.subscript, subscript_x, unit, quantity, scale);
        row.blank = blank;
        Add_Value_Row(area, x, y, row, k.value, nullptr, slot, c);
        // A symbol open at its end ("F(σ") is closed after its index: "F(σ⊥)".
        if (std::strchr(k.symbol, '(') && !std::strchr(k.symbol, ')')) {
            const int end = std::max(subscript_x, 280 + Get_Text_Width_In_Font(k.symbol, S.Font_Normal)) +
                            Get_Text_Width_In_Font(k.subscript, S.Font_Subscript);
            Add_Part_Text(area, x + end, y, ")", c.label);
        }
        Add_Part_Note(area, x + 20, y + 12, k.note, c.label);
    }

    // The throat a fillet weld needs with the packing plate (EN 1993-1-8 4.3.2.1), once computed: a
    // thinner weld fails the connection without entering U_max, so the tab says it beside the packing,
    // on the row below it at yr.
    void Packing_Weld(int yr) {
        const double a_erf = W.results.a_erf;
        if (a_erf <= 0.0) return;
        const int R = x + Right_Column;
        const std::string value = Format_Text(" = %.1lf mm", a_erf);
        Add_Formula(area, R + 20, yr, {"Nahtdicke a", "erf", value.c_str()}, S.Font_Normal, S.Black);
        // U = a_erf/a, as the check compares them.
        const Utilisation_Text u = Format_Utilisation(Utilisation_Of(a_erf, W.weld.a).U);
        Add_Text_to_View_Area(area, x + 742, yr, "U =", S.Font_Normal, u.colour, 0);
        Add_Text_to_View_Area(area, x + 802, yr, u.text, S.Font_Normal, u.colour, 0);
    }

    // The rows of the plate's section forces: those of a fillet or butt weld, or the two shear forces
    // of a slot or plug weld.
    void Plate_Force_Rows(int& y) {
        const int* rows = Take_Group_Slot(editable, W.context.verification != 0);
        const Part_Colours rc = Colours_Of_Group(rows);
        y += rp;
        struct Row {
            Value_Row row;
            double* value;
        };
        const Row fillet[] = {
            {Load_Row("Normalkraft", "N", "Ed", 290, "kN"), &W.N_Ed},
            {Load_Row("Biegemoment senkrecht zur Nahtachse", "M", "⊥,Ed"_rf, 290, "kNm", Moment_Magnitude_Input),
             &W.M_perp_Ed},
            {Load_Row("Querkraft parallel zur Nahtachse", "V", "∥,Ed"_rf, 288, "kN", Force_Input), &W.V_par_Ed},
            {Load_Row("Biegemoment parallel zur Nahtachse", "M", "∥,Ed"_rf, 290, "kNm", Moment_Input), &W.M_par_Ed},
            {Load_Row("Querkraft senkrecht zur Nahtachse", "V", "⊥,Ed"_rf, 288, "kN", Force_Input), &W.V_perp_Ed},
        };
        const Row slot_plug[] = {
            {Load_Row("Querkraft parallel zur Nahtlängsachse"_cp, "V", "∥,Ed"_rf, 288, "kN", Force_Input), &W.V_par_Ed},
            {Load_Row("Querkraft senkrecht zur Nahtlängsachse"_cp, "V", "⊥,Ed"_rf, 288, "kN", Force_Input), &W.V_perp_Ed},
        };
        for (const Row& r : Fillet_Or_Butt() ? std::span<const Row>(fillet) : std::span<const Row>(slot_plug)) {
            Add_Value_Row(area, x, y, r.row, r.value, nullptr, rows, rc);
            y += rp;
        }
    }

    // Whether a row of the other method's form, greyed in its place, shows nothing: where its values
    // are no load given (nor a file's loads in several forms, kept as read), the method chosen derives
    // none for it (the simplified method's first pair of the forces on the throat is not the
    // directional method's), and a 0.00 would stand for a load that is there.
    bool Other_Method_Blank(int form) const { return !Weld_Form_Given(W, form) && !Weld_Loads_In_Several_Forms(W); }

    // The rows of the forces on the weld: the resultant of the simplified method, then the three
    // components of the directional method. Both stand whichever method is chosen, the other's greyed
    // in its place, so that a change of the method moves no row while a person types ahead.
    void Line_Force_Rows(int& y, bool verification, bool directional) {
        // Up to the length threshold the forces are per metre; otherwise totals over the weld.
        const char* unit = Without_Length() ? "kN/m" : "kN";
        y += rp;
        const int* resultant = Take_Group_Slot(editable, verification && !directional);
        const Part_Colours rc = Colours_Of_Group(resultant);
        Value_Row F_w = Load_Row(nullptr, "F", "w,Ed", 288, unit, Force_Input, Weld_Line_Force_Scale(W));
        F_w.blank = directional && Other_Method_Blank(Weld_Form_Resultant_Force);
        Add_Value_Row(area, x, y, F_w, &W.F_w_Ed, Clamp_To_Absolute, resultant, rc);
        if (directional)
            Add_Part_Note(area, x + 20, y, "nur beim vereinfachten Verfahren", S.Brown);
        else if (Without_Length())
            Add_Part_Note(area, x + 20, y + 12,
                          W.side == Weld_Two_Sided ? "bezogen auf die gesamte wirksame Nahtlänge"_cp
                                                   : "bezogen auf die wirksame Nahtlänge"_cp,
                          rc.label);
        y += Noted_Row_Pitch(rp, 1);
        const int* rows = Take_Group_Slot(editable, verification && directional);
        const Noted_Row components[] = {
            {"Kraft senkrecht zur Nahtachse", "F(σ"_rf, "⊥"_rf, &W.F_sigma_perp, "senkrecht zur Nahtfläche"_cp},
            {"Kraft senkrecht zur Nahtachse", "F(τ"_rf, "⊥"_rf, &W.F_tau_perp, "in der Nahtfläche"_cp},
            {"Kraft parallel zur Nahtachse", "F(τ"_rf, "∥"_rf, &W.F_tau_par, "in der Nahtfläche"_cp},
        };
        for (const Noted_Row& k : components) {
            Add_Noted_Row(y, k, 299, unit, Force_Input, Weld_Line_Force_Scale(W), rows,
                          !directional && Other_Method_Blank(Weld_Form_Throat_Forces));
            y += Noted_Row_Pitch(rp, 1);
        }
    }

    // The rows of the stresses on the throat (directional method; greyed with the simplified one,
    // which only a file gives stresses). The note on the weld length has its place whether it is
    // said or not, so that a length typed moves no row.
    void Stress_Rows(int& y, const int* g, bool editable_rows, bool directional) {
        if (W.weld.l_w > Weld_Length_Min) {
            const int colour = *g ? S.Brown : S.Grey_130;
            Add_Formula(area, x + 20, y + 12, {"l", "w", " nicht relevant"}, S.Font_Subscript, colour);
        }
        const int below = Noted_Row_Pitch(rp, 1) + 2;   // the note's index stands 2 px below its line
        const int* rows = Take_Group_Slot(editable, editable_rows);
        const Noted_Row stresses[] = {
            {"Spannung senkrecht zur Nahtachse", "σ"_rf, "⊥,Ed"_rf, &W.sigma_perp, "senkrecht zur Nahtfläche"_cp},
            {"Spannung senkrecht zur Nahtachse", "τ"_rf, "⊥,Ed"_rf, &W.tau_perp, "in der Nahtfläche"_cp},
            {"Spannung parallel zur Nahtachse", "τ"_rf, "∥,Ed"_rf, &W.tau_par, "in der Nahtfläche"_cp},
        };
        y += below;
        for (const Noted_Row& k : stresses) {
            Add_Noted_Row(y, k, 288, "N/mm²"_cp, Stress_Input, 1.0, rows,
                          !directional && Other_Method_Blank(Weld_Form_Throat_Stresses));
            y += Noted_Row_Pitch(rp, 1);
        }
    }

    // The design loads. Fillet and butt welds: the three ways of giving them, one radio button each,
    // a sub-row apart (the stresses greyed with the simplified method), then the rows of the way
    // chosen, so that a choice adds and removes rows below the whole group and its buttons keep their
    // places. Slot and plug welds: the section forces of plate 1. Without the verification the loads
    // stand greyed in their places with the reason beside the first.
    void Loads(int& y) {
        const bool verification = W.context.verification != 0;
        const int* g = Take_Group_Slot(editable, verification);
        y += 5;
        if (!Fillet_Or_Butt()) {
            Add_Part_Text(area, x, y, "Bemessungsschnittgrößen im Anschlussblech 1"_cp, Colours_Of_Group(g).label);
            if (!verification) Add_Part_Note(area, x + Loads_Note, y, Greyed_Without_Verification_Short, S.Brown);
            Plate_Force_Rows(y);
            y += sp + rp;
            return;
        }
        const bool directional = Page_Edit_Flags.weld_directional_method != 0;
        Radio(20, y, "Bemessungsschnittgrößen im Anschlussblech 2"_cp, Weld_Section_Forces, &W.force_mode, g,
              Colours_Of_Group(g).label);
        if (!verification) Add_Part_Note(area, x + Loads_Note, y, Greyed_Without_Verification_Short, S.Brown);
        y += sp;
        const int* g_line = Take_Group_Slot(editable, verification);
        Radio(20, y,
              directional ? "Bemessungskräfte in der wirks. Nahtebene"_cp : "Bemessungskraft in der wirks. Nahtebene",
              Weld_Line_Forces, &W.force_mode, g_line, Colours_Of_Group(g_line).label);
        if (W.side == Weld_Two_Sided) Add_Part_Note(area, x + (directional ? 280 : 270), y, "(je Naht)", S.Brown);
        // Stresses on the throat are given with the directional method only.
        const int* g_stress = Take_Group_Slot(editable, verification && directional);
        y += sp;
        Radio(20, y, "Bemessungsspannungen in der wirks. Nahtebene", Weld_Stresses, &W.force_mode, g_stress,
              Colours_Of_Group(g_stress).label);
        if (verification && !directional) Add_Part_Note(area, x + Loads_Note, y, "nur richtungsbezogen", S.Brown);
        switch (W.force_mode) {
            case Weld_Section_Forces: Plate_Force_Rows(y); break;
            case Weld_Line_Forces: Line_Force_Rows(y, verification, directional); break;
            case Weld_Stresses: Stress_Rows(y, g_stress, verification && directional, directional); break;
            default: y += rp; break;
        }
    }

    // A weld without length takes no plate forces: said in red under the loads, where it moves no row.
    void Zero_Length_Line(int& y) {
        if (W.weld.l_w >= Weld_Length_Min || (Fillet_Or_Butt() && W.force_mode != Weld_Section_Forces)) return;
        Add_Formula(area, x + 20, y, {"Schweißnahtlänge l"_cp, "w", " = 0  ⇒  kein Nachweis !!"_rf}, S.Font_Normal, S.Red);
        y += rp;
    }
};

}  // namespace

void Draw_Weld_Connection_Form(Weld_Connection* connection, int area, int x, int* y, int row_pitch, int sub_pitch,
                               int width, int editable) {
    if (!connection || !y) return;
    Weld_Connection& W = *connection;
    Weld_Form F{W, area, x, row_pitch, sub_pitch, editable};
    const Screen_Palette_Record& S = Screen_Palette;
    const int rp = row_pitch;
    const int R = x + Right_Column;
    const int V = Set_Plate_Input_Style(0);
    const int y0 = *y;

    // The weld and, for fillet and butt welds, its sides.
    const int* slot = Take_Group_Slot(editable, true);
    int yl = y0;
    Draw_Weld_Input(&W.weld, area, x, &yl, rp, sub_pitch, width, *slot, 0, nullptr);
    if (F.Fillet_Or_Butt()) {
        const int* g = Take_Group_Slot(editable, true);
        const int colour = Colours_Of_Group(g).label;
        F.Radio(20, yl, "einseitige Schweißnaht links"_cp, Weld_One_Sided_Left, &W.side, g, colour);
        F.Radio(240, yl, "... rechts", Weld_One_Sided_Right, &W.side, g, colour);
        yl += sub_pitch;
        F.Radio(20, yl, "beidseitige Schweißnaht"_cp, Weld_Two_Sided, &W.side, g, colour);
        yl += rp;
    }

    // The connected plates in the right column. Under the uniform steel of the first tab a plate's
    // material rows stay in their places, greyed, and show the grade that stands in for them; the
    // heading says why.
    const bool uniform = W.context.uniform_steel != 0;
    int yr = y0;
    Add_Part_Heading(area, R, yr, "Anschlussbleche", S.Black);
    if (uniform) Add_Part_Note(area, R + 160, yr, Greyed_Uniform_Steel, S.Brown);
    yr += rp;
    const int plate_rows = Plate_Input_Thickness | Plate_Input_Beta_W;
    const auto plate = [&](Plate& p, const char* label, const char* index) {
        Add_Part_Text(area, R, yr, label, S.Black);
        Draw_Plate_Input(&p, area, x + 552, &yr, rp, sub_pitch, width, Current_Slot_Value(), S.Black,
                         uniform ? plate_rows : plate_rows | Plate_Input_Material, index);
        if (!uniform) return;
        Draw_Plate_Material_Input(&p.material, area, x + 552, &yr, rp, sub_pitch, width, 0, S.Black, plate_rows);
        Take_Group_Slot(editable, true);
    };
    plate(W.plate1, "Blech 1:", "1");
    if (F.Fillet_Or_Butt()) {
        yr += 5;
        plate(W.plate2, "Blech 2:", "2");
        // A packing plate is bridged by a fillet weld only: with a butt weld its rows stand greyed in
        // their places with the reason beside them, so that the rows below stay where they are when
        // the weld type changes. The packing's weld result has its row whether the box is ticked or
        // not, and with or without the verification.
        const bool fillet = W.weld.type == Weld_Fillet;
        yr += 5;
        const int* box = Take_Group_Slot(editable, fillet);
        Add_Check_Box_to_View_Area(area, x + 512, yr, "Futterblech", S.Font_Normal, Colours_Of_Group(box).label,
                                   &W.packing, box);
        Add_Packing_Thickness_Row(area, x, yr, V, &W.t_p, editable, fillet && W.packing != 0);
        if (!fillet) Add_Part_Note(area, R + V + 165, yr, "nur bei Kehlnähten"_cp, S.Brown);
        yr += rp;
        if (fillet && W.packing && W.context.verification) F.Packing_Weld(yr);
        yr += rp;
    }

    int yb = std::max(yr, yl);
    Add_Grey_Line(area, x + Column_Separator, y0 - rp, x + Column_Separator, yb - rp);
    Add_Grey_Line(area, x, yb, width - 10, yb);
    yb += rp;
    const int yH = yb;
    const int* g = Take_Group_Slot(editable, true);
    Add_Part_Heading(area, x, yb, "Nachweisparameter", Colours_Of_Group(g).label);
    yb += rp;

    // The method and the loads.
    const bool verification = W.context.verification != 0;
    // A plug weld is verified by the resultant of its forces: the method stands greyed in its place
    // with the reason beside it, so that a change between slot and plug moves no row.
    const bool plug = W.weld.type == Weld_Plug;
    const int* method = plug ? Take_Group_Slot(editable, false) : g;
    F.Radio(20, yb, "Richtungsbezogenes Verfahren", 1, &Page_Edit_Flags.weld_directional_method, method,
            Colours_Of_Group(method).label);
    if (plug)
        Add_Part_Note(area, x + Method_Note, yb, verification ? "entfällt bei Lochschweißung"_cp : "keine Parameter erforderlich",
                      S.Brown);
    yb += sub_pitch;
    F.Radio(20, yb, "Vereinfachtes Verfahren", 0, &Page_Edit_Flags.weld_directional_method, method,
            plug ? Colours_Of_Group(method).label : S.Black);
    yb += rp;
    F.Loads(yb);
    if (verification) {
        F.Zero_Length_Line(yb);
        if (editable) {
            Add_Grey_Line(area, x, yb, x + 462, yb);
            yb += rp;
            Add_Part_Heading(area, x, yb, "maximale Ausnutzung", S.Black);
            Draw_Utilisation(area, x + 280, x + 290, x + 330, yb, W.U_max, Weld_Connection_Verdict(W));
            yb += rp;
            // A result left open says why, as the report does; under a load given in a form from
            // which the form shown does not follow, with the load given.
            std::string open = Weld_Open_Text(W);
            if (!open.empty() && (W.results.left_out & Weld_Left_Out_Form)) open += ": " + Weld_Loads_Given_Text(W);
            yb += Add_Open_Reason(area, x + 20, yb, Column_Separator - 30, rp, open);
            if (W.check_error_flags) {
                // An input the check refuses (a negative throat, say) is said as such; the sketch
                // beside it names the value.
                Weld_Connection checked = Weld_As_Page_Shows(W);
                const bool refused = Check_Weld_Input(checked, nullptr, 0, 0) != 0;
                Add_Part_Heading(area, x + 280, yb, refused ? "Fehler in den Eingabedaten" : "Fehler bei der Berechnung",
                                 S.Red);
                yb += rp;
            }
        }
    }

    // The sketch in the right column, with the directions of the plate forces below it.
    int ys = yH + Add_Form_Sketch(area, R, yH, width - 10, yH + 200, &W, Draw_Weld_Connection_Sketch);
    if (F.Fillet_Or_Butt() && W.force_mode == Weld_Section_Forces) {
        // The plate forces' picture under the sketch's frame.
        Add_Bitmap_to_View_Area(area, "schweisslast.bmp", x + 647, ys + 1, x + 937, ys + 151, S.White);
        ys += 161;
    }
    ys += rp;
    const int y_end = std::max(ys, yb);
    Add_Grey_Line(area, x + Column_Separator, yH, x + Column_Separator, y_end - rp);
    Take_Group_Slot(editable, true);
    *y = y_end;
}
