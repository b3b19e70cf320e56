#include "pages/tab_page_builder.h"

#include <cstdio>
#include <string>

#include "checks/weld_input_check.h"
#include "checks/weld_verification.h"
#include "frame/code_edition.h"
#include "gui/view_area_items.h"
#include "pages/choice_memory.h"
#include "pages/connection_forms.h"
#include "pages/input_parts.h"
#include "pages/page_edit_flags.h"
#include "report/utilisation_rule.h"
#include "sketches/screen_palette.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr int Heading_Step = 27;   // the row pitch plus 5 below a page heading

void Add_Page_Heading(int area, int x, int* y, const char* text) {
    Add_Text_to_View_Area(area, x, *y, text, Screen_Palette.Font_Heading, Screen_Palette.Black, 0);
    *y += Heading_Step;
}

bool Is_Active(const Connection_Record& R, Connection_Page page) {
    switch (page) {
        case Page_Bolted: return R.bolted_active != 0;
        case Page_Welded: return R.welded_active != 0;
        case Page_T_Stub_Tension: return R.tension_active != 0;
        case Page_T_Stub_Compression: return R.compression_active != 0;
    }
    return false;
}

// The page's own record as the checks see it: given the position's check context, checked without report
// and messages (the check derives fields and corrects what the options rule out; its result is not
// used here), and its coded fields shown as the check left them. The inputs that a check replaces for
// its model and says on every run stay as the user gave them (the loads a slot or plug weld cannot
// carry, a load below zero taken as its magnitude, the location and the bolts per row of a T-stub),
// so that a save writes what was given; the forms show the model (T_Stub_Model_Location).
void Prepare_Page_Record(Connection_Record& R, Connection_Page page) {
    auto set_context = [&R](Check_Context& c) { c = Position_Check_Context(R); };
    switch (page) {
        case Page_Bolted: {
            const Bolt_Connection given = R.bolted;
            set_context(R.bolted.context);
            Check_Bolt_Input(&R.bolted, nullptr, 0);
            Keep_Given_Bolt_Loads(given, &R.bolted);
            Show_Bolt_Choices(&R.bolted);
            break;
        }
        case Page_Welded: {
            const Weld_Connection given = R.welded;
            set_context(R.welded.context);
            Check_Weld_Input(R.welded, nullptr, 0, 0);
            Keep_Given_Weld_Inputs(given, &R.welded);
            // Without the verification no check derives the loads of the form shown from those given;
            // the page derives them where it shows another form than the one given. Beside the form
            // given shown, the fields of the other forms stay as read, which the file keeps.
            if (!R.welded.context.verification && Weld_Given_Form(R.welded) != Weld_Shown_Form(R.welded))
                Derive_Weld_Loads(R.welded);
            Show_Weld_Choices(&R.welded);
            break;
        }
        case Page_T_Stub_Tension: {
            const T_Stub_Tension given = R.tension;
            set_context(R.tension.check_context);
            Check_T_Stub_Tension_Input(&R.tension, nullptr, 0, 0);
            Keep_Given_T_Stub_Inputs(given, &R.tension);
            Show_T_Stub_Tension_Choices(&R.tension);
            break;
        }
        case Page_T_Stub_Compression: {
            const T_Stub_Compression given = R.compression;
            set_context(R.compression.context);
            Check_T_Stub_Compression_Input(&R.compression, nullptr, 0, 0);
            Keep_Given_T_Stub_Compression_Inputs(given, &R.compression);
            break;
        }
    }
}

}  // namespace

int Draw_Connection_Page(Connection_Record* record, Connection_Page page, int area, int x, int y0, int right) {
    int y = y0 + 20;
    // The general tab is the first of the main window's pages; the connection tabs follow it.
    Begin_Input_Part_Page(1 + page);
    Reset_Field_Activity_Pool();
    if (!record) return y;
    Connection_Record& R = *record;
    if (!Is_Active(R, page)) {
        Add_Text_to_View_Area(area, x + 310, y + 250, "Der Nachweis ist inaktiv (siehe erstes Registerblatt)",
                              Screen_Palette.Font_Heading, Screen_Palette.Blue, 0);
        return y;
    }
    if (page == Page_Bolted) Add_Page_Heading(area, x + 10, &y, "Schrauben-, Niet- oder Bolzenverbindung:");
    const int width = right - x - 40;
    switch (page) {
        case Page_Bolted:
            Draw_Bolt_Connection_Form(&R.bolted, area, x + 10, &y, 22, 18, width, 1);
            break;
        case Page_Welded:
            Add_Page_Heading(area, x + 10, &y, "Nachweis einer Schweißverbindung:"_cp);
            Draw_Weld_Connection_Form(&R.welded, area, x + 10, &y, 22, 18, width, 1);
            break;
        case Page_T_Stub_Tension:
            Add_Page_Heading(area, x + 10, &y, "Nachweis eines T-Stummels unter Zugbeanspruchung:");
            Draw_T_Stub_Tension_Form(&R.tension, area, x + 10, &y, 22, 18, width, 1);
            break;
        case Page_T_Stub_Compression:
            Add_Page_Heading(area, x + 10, &y, "Nachweis eines T-Stummels unter Druckbeanspruchung:");
            Draw_T_Stub_Compression_Form(&R.compression, area, x + 10, &y, 22, 18, width, 1);
            break;
    }
    return y;
}

void Prepare_Page_Records(Connection_Record* record) {
    if (!record) return;
    for (const Connection_Page page : {Page_Bolted, Page_Welded, Page_T_Stub_Tension, Page_T_Stub_Compression})
        if (Is_Active(*record, page)) Prepare_Page_Record(*record, page);
}

void Show_Connection_Choices(Connection_Record* record) {
    if (!record) return;
    Show_Bolt_Choices(&record->bolted);
    Show_Weld_Choices(&record->welded);
    Show_T_Stub_Tension_Choices(&record->tension);
}

void Apply_Connection_Choices(Connection_Record* record) {
    if (!record) return;
    Apply_Bolt_Choices(&record->bolted);
    Apply_Weld_Choices(&record->welded);
    Apply_T_Stub_Tension_Choices(&record->tension);
}

void Apply_Page_Choices(Connection_Record* record, Connection_Page page) {
    if (!record) return;
    Connection_Record& R = *record;
    if (page == Page_Bolted) Apply_Bolt_Choices(&R.bolted);
    if (page == Page_Welded) Apply_Weld_Choices(&R.welded);
    if (page == Page_T_Stub_Tension) Apply_T_Stub_Tension_Choices(&R.tension);
    // The derived fields of the other records follow an edit elsewhere (the code edition, the
    // uniform steel), as the page's own do.
    if (page != Page_Bolted) Derive_Fastener_Data(&R.bolted.fastener, nullptr, 0, Current_Code_Edition);
    if (page != Page_Welded) Check_Weld_Silently(&R.welded);
    if (page != Page_T_Stub_Tension) Derive_Fastener_Data(&R.tension.fastener, nullptr, 0, Current_Code_Edition);
}

void Install_Page_Load_Hook() {
    // After every load the editing variables and the window's kept choices follow the loaded record,
    // and the record is as its pages show it.
    Set_Input_Load_Hook([] {
        Reseed_Page_Edit_Flags();
        Forget_Choice_Memory();
        Show_Connection_Choices(&Connection);
        Apply_Connection_Choices(&Connection);
    });
}

int* Take_Group_Slot(int editable, bool condition) {
    return Take_Field_Activity_Slot(editable && condition ? Screen_Palette.Active : Screen_Palette.Inactive);
}

Part_Colours Colours_Of_Group(const int* slot) {
    if (slot && *slot) return {Screen_Palette.Black, Screen_Palette.Grey_160};
    return {Screen_Palette.Grey_130, Screen_Palette.Grey_130};
}

Utilisation_Text Format_Utilisation(double U) {
    Utilisation_Text u{};
    // The rule of the report's lines decides (report/utilisation_rule.h): 1.0004 counts as 1 and is
    // ok, as the report says; from 1.001 on it fails. A utilisation beyond the three-decimal display
    // fails all the same; one below it is computed and passes.
    const Line_Utilisation line = Utilisation_Of(U);
    if (!(line.U > 0.0)) {
        std::snprintf(u.text, sizeof u.text, "XXXXXX");   // not determinable (-1) or not computed (0)
        u.colour = Screen_Palette.Grey_130;
    } else if (line.U > 999.9) {
        std::snprintf(u.text, sizeof u.text, "> 999.9  > 1  nicht ok !!");
        u.colour = Screen_Palette.Red;
    } else if (line.U < 0.01) {
        std::snprintf(u.text, sizeof u.text, "%s", "< 0.01  ≤ 1  ok"_cp);
        u.colour = Screen_Palette.Green;
    } else if (!line.failed) {
        std::snprintf(u.text, sizeof u.text, "%.3lf%s", line.U, "  ≤ 1  ok"_cp);
        u.colour = Screen_Palette.Green;
    } else {
        std::snprintf(u.text, sizeof u.text, "%.3lf  > 1  nicht ok !!", line.U);
        u.colour = Screen_Palette.Red;
    }
    return u;
}

int Draw_Check_Result(int area, int x, int x_u, int x_value, int y, int row_pitch, const char* symbol,
                      const char* index, double R, double U, bool governs) {
    const Screen_Palette_Record& S = Screen_Palette;
    // The resistance's zero of the report's lines: a smaller one is none, a negative one undeterminable.
    if (R < -Resistance_Zero || U < 0.0) {
        Add_Formula(area, x, y, {symbol, index, " nicht ermittelbar"}, S.Font_Normal, S.Red);
        return row_pitch;
    }
    if (R < Resistance_Zero) {
        Add_Formula(area, x, y, {symbol, index, " = 0: Nachweis wird nicht geführt"_cp}, S.Font_Normal, S.Brown);
        return row_pitch;
    }
    const std::string value = Format_Text(" = %.2lf kN", R * 0.001);
    Add_Formula(area, x, y, {symbol, index, value.c_str()}, S.Font_Normal, S.Black);
    if (!(U > 0.0)) return row_pitch;
    const Utilisation_Text u = Format_Utilisation(U);
    Add_Text_to_View_Area(area, x_u, y, "U =", S.Font_Normal, u.colour, 0);
    Add_Text_to_View_Area(area, x_value, y, u.text, S.Font_Normal, u.colour, 0);
    if (!governs) return row_pitch;
    Add_Formula(area, x_value, y + 12, {"maßgebend für U"_cp, "max"}, S.Font_Subscript, u.colour);
    return Noted_Row_Pitch(row_pitch, 1);
}

Utilisation_Text Format_Utilisation(double U_max, Verdict verdict) {
    const Line_Utilisation line = Utilisation_Of(U_max);
    Utilisation_Text u{};
    switch (verdict) {
        case Verdict::Verified:
            if (line.U > 0.0) return Format_Utilisation(U_max);
            std::snprintf(u.text, sizeof u.text, "%s", "0.000  ≤ 1  ok"_cp);   // no loads: its lines' U = 0
            u.colour = Screen_Palette.Green;
            return u;
        case Verdict::Not_Verified:
            // Not met by a failed line, or beside a utilisation that passes (an input error, a
            // condition of the check not met), as the report's verdict says it.
            if (line.failed) return Format_Utilisation(U_max);
            if (line.U > 0.0) std::snprintf(u.text, sizeof u.text, "%.3lf  nicht ok !!", line.U);
            else std::snprintf(u.text, sizeof u.text, "XXXXXX  nicht ok !!");
            u.colour = Screen_Palette.Red;
            return u;
        default:
            // Open or not determinable: no utilisation stands; the page says why beside it.
            std::snprintf(u.text, sizeof u.text, "XXXXXX");
            u.colour = Screen_Palette.Grey_130;
            return u;
    }
}

void Draw_Utilisation(int area, int x_u, int x_max, int x_value, int y, double U_max, Verdict verdict) {
    const Utilisation_Text u = Format_Utilisation(U_max, verdict);
    Add_Text_to_View_Area(area, x_u, y, "U      =", Screen_Palette.Font_Heading, u.colour, 0);
    Add_Text_to_View_Area(area, x_max, y + 2, "max", Screen_Palette.Font_Subscript, u.colour, 0);
    Add_Text_to_View_Area(area, x_value, y, u.text, Screen_Palette.Font_Heading, u.colour, 0);
}
