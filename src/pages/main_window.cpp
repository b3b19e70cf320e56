#include "pages/main_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/connection_record.h"
#include "app/position_mark.h"
#include "app/report_driver.h"
#include "app/report_file.h"
#include "app/startup.h"
#include "app/window_road.h"
#include "common/base_path.h"
#include "common/input_messages.h"
#include "common/run_state.h"
#include "frame/code_edition.h"
#include "frame/safety_factors.h"
#include "gui/annex_warning_sheet.h"
#include "gui/icon_toolbar.h"
#include "gui/notice_sheet.h"
#include "gui/text_width.h"
#include "gui/view_area_events.h"
#include "gui/view_area_items.h"
#include "gui/view_areas.h"
#include "pages/choice_memory.h"
#include "pages/form_rows.h"
#include "pages/input_parts.h"
#include "pages/tab_page_builder.h"
#include "platform/host/host_editors.h"
#include "platform/host/host_library.h"
#include "platform/host/host_trace.h"
#include "sketches/screen_palette.h"
#include "sketches/screen_sketch_frame.h"
#include "text/cp437.h"

int Main_Window_Tab = 1;

namespace {

// Codes of the sheet: the toolbar's escape area, the page's escape area, a key, the five register tabs.
constexpr int Toolbar_Code = 1;
constexpr int Page_Code = 100;
constexpr int Key_Code = 200;
constexpr int First_Tab_Code = 10001;
constexpr int Tab_Count = 5;

// The keys of the window, in the conventions of desktop programs (their codes: docs/host-screen.md):
// one for each toolbar command, shown in its tooltip, and for the tabs the next and the previous one
// and each one by its number. An editor open on the page takes its value first.
struct Window_Key {
    int key;
    int command;    // the toolbar command, or 0
    int tab_step;   // 1 the next tab, -1 the one before (round the register), or 0
    int tab;        // the tab 1 to 5, or 0
};
constexpr Window_Key Window_Keys[] = {
    {19, Command_Save, 0, 0},              // Ctrl+S
    {16, Command_Print, 0, 0},             // Ctrl+P
    {351, Command_Preview, 0, 0},          // Ctrl+F2
    {315, Command_Help, 0, 0},             // F1
    {17, Command_End, 0, 0},               // Ctrl+Q
    {288, Command_Print_Settings, 0, 0},   // Alt+D
    {305, Command_Annex, 0, 0},            // Alt+N
    {404, 0, 1, 0},                        // Ctrl+Tab
    {405, 0, -1, 0},                       // Ctrl+Shift+Tab
    {374, 0, 1, 0},                        // Ctrl+Page Down
    {388, 0, -1, 0},                       // Ctrl+Page Up
    {376, 0, 0, 1}, {377, 0, 0, 2}, {378, 0, 0, 3}, {379, 0, 0, 4}, {380, 0, 0, 5},   // Alt+1 to Alt+5
};

const Window_Key* Find_Window_Key(int key) {
    for (const Window_Key& k : Window_Keys)
        if (k.key == key) return &k;
    return nullptr;
}

// The register's tabs: x range of each, over the tab captions of the background strip.
constexpr std::array<std::array<int, 2>, Tab_Count> Tab_Columns = {{{4, 74}, {75, 145}, {146, 216}, {217, 287}, {288, 358}}};

constexpr std::array<const char*, Tab_Count> Help_Topics = {"ec301_allgemein", "ec301_schraube", "ec301_schweiss",
                                                            "ec301_stummel_zug", "ec301_stummel_druck"};

// Each tab's tooltip names its key, as the toolbar's do, and the keys to the next and previous tab.
const std::array<std::string, Tab_Count> Tab_Tooltips = [] {
    constexpr std::array<const char*, Tab_Count> captions = {"allgemein", "Schrauben", "Schweißen"_cp, "T-Stummel Zug",
                                                            "T-Stummel Druck"};
    std::array<std::string, Tab_Count> tips;
    for (std::size_t k = 0; k < Tab_Count; ++k)
        tips[k] = captions[k] + ("\nAlt+" + std::to_string(k + 1)) +
                  "\nStrg+Tab: nächstes, Strg+Umschalt+Tab: voriges Register"_cp;
    return tips;
}();

// The toolbar: seven icons of 42 x 37 px cut from "Buttons.bmp" (normal, hover, disabled and pressed
// pictures in the rows 51, 89, 127 and 165 of one column), 6 px below the bar's top.
constexpr Icon_Bar_Entry Toolbar_Icon(int sprite_x, int offset_x, int command, const char* tooltip) {
    return Icon_Bar_Entry{42, 37, sprite_x, 51, sprite_x, 89, sprite_x, 127, sprite_x, 165,
                          offset_x, 6, 1, command, tooltip, nullptr};
}

// Each tooltip names the command's key on its second line.
std::array<Icon_Bar_Entry, 7> Toolbar_Entries = {
    Toolbar_Icon(302, -10, Command_Annex, "nationaler Anhang zum EC\nAlt+N"),
    Toolbar_Icon(259, 45, Command_Print_Settings, "Druckeinstellung\nAlt+D"),
    Toolbar_Icon(216, 90, Command_Preview, "Vorschau\nStrg+F2"),
    Toolbar_Icon(1, 135, Command_Print, "drucken\nStrg+P"),
    Toolbar_Icon(87, 180, Command_Save, "sichern\nStrg+S"),
    Toolbar_Icon(130, 225, Command_Help, "Hilfe\nF1"),
    Toolbar_Icon(173, 270, Command_End, "Ende\nStrg+Q"),
};

Icon_Bar Toolbar = {static_cast<int>(Toolbar_Entries.size()), 0, 3, 0, 42, "Buttons.bmp", Toolbar_Entries.data()};

// Left edge of the active annex's name in the top strip, right of the program's title.
constexpr int Annex_Badge_Left = 540;

// The note that the input was saved: it says something done and takes no key, so that what is typed
// after Ctrl+S goes on into the page. It stands in the top strip, over the annex's name, between the
// program's title and the toolbar's first icon, until the user changes a value, runs another
// command or changes the tab. While the note of keys refused across a re-layout stands on the page,
// none of them is in the file: the save's note names them in a line of its own, reaching left over
// the program's title as far as it needs, and the title comes back when it goes.
enum class Note_State { None, Due, Shown };
Note_State saved_note = Note_State::None;
std::string saved_without;   // the refused keys that the file saved lacks, as their note names them
int Page_View = -1;          // the view area of the tab pages
bool title_covered = false;  // a save's note stands or stood over the program's title
constexpr std::array<const char*, 2> Saved_Note_Lines = {"Der aktuelle Datenzustand", "wurde gesichert."};
constexpr int Saved_Note_Left = 524, Saved_Note_Top = 10, Saved_Note_Bottom = 50;
// The widest note leaves the tab captions (up to x 290) in view; one that reaches the program's title
// (from x 378) covers it whole.
constexpr int Saved_Note_Widest_Left = 296, Saved_Note_Title_Left = 370;
int Saved_Note_Right() { return NPIXEL_X - 334; }

// The lines of the save's note and its left edge.
struct Saved_Note_Text {
    std::vector<std::string> lines;
    int left = Saved_Note_Left;
};
Saved_Note_Text Saved_Note_Of(const std::string& without) {
    if (without.empty()) return {{Saved_Note_Lines[0], Saved_Note_Lines[1]}, Saved_Note_Left};
    const int font = Screen_Palette.Font_Normal, room = Saved_Note_Right() - Saved_Note_Widest_Left - 12;
    const std::string first = std::string(Saved_Note_Lines[0]) + " " + Saved_Note_Lines[1];
    const std::string lead = "Nicht gesichert (verworfen): ";
    // A list too long for the line keeps its last keys, "..." for the ones before.
    std::string keys = without;
    while (keys.size() > 4 && Get_Text_Width_In_Font((lead + keys).c_str(), font) > room) keys = "..." + keys.substr(4);
    Saved_Note_Text t{{first, lead + keys}, Saved_Note_Left};
    int widest = 0;
    for (const std::string& line : t.lines) widest = std::max(widest, Get_Text_Width_In_Font(line.c_str(), font));
    t.left = std::clamp(Saved_Note_Right() - widest - 12, Saved_Note_Widest_Left, Saved_Note_Left);
    if (t.left < Saved_Note_Left) t.left = std::min(t.left, Saved_Note_Title_Left);
    return t;
}

// The annex's name beside the toolbar, and whether the window shows the position read only; over
// them the note of a save while it stands.
void Draw_Window_State() {
    pxFgc(GetVEKColor(-1));
    if (title_covered) {
        // The program's title, from the tab strip's picture, where a save's note covered it.
        pxRect(Saved_Note_Widest_Left, Saved_Note_Top, Saved_Note_Left - 1, Saved_Note_Bottom);
        pxDrawPartialTransparentDIB("Buttons.bmp", Saved_Note_Widest_Left - 6, Saved_Note_Top - 7, Saved_Note_Left - 7,
                                    Saved_Note_Bottom - 7, Saved_Note_Widest_Left, Saved_Note_Top, Saved_Note_Left - 1,
                                    Saved_Note_Bottom, 201, -1, 219, 213, 203);
        title_covered = false;
        pxFgc(GetVEKColor(-1));
    }
    pxRect(Saved_Note_Left, Saved_Note_Top, Saved_Note_Right(), Saved_Note_Bottom);
    Draw_Annex_Badge(Annex_Badge_Left, 8, NPIXEL_X - 337, 52, Position_Read_Only() ? "schreibgeschützt"_cp : nullptr);
    if (saved_note == Note_State::None) return;
    const Saved_Note_Text note = Saved_Note_Of(saved_without);
    // Traced once a save, when it first shows.
    if (saved_note == Note_State::Due && Host_Tracing()) {
        std::string said;
        for (const std::string& line : note.lines) said += (said.empty() ? "" : " ") + line;
        Host_Trace_Line("note " + Trace_Text(said));
    }
    saved_note = Note_State::Shown;
    title_covered = note.left < Saved_Note_Left;
    // A pale box framed in black, as the notes at the fields, its text in the colour of notices.
    pxFgc(Nearest_RGB_Color(255, 255, 225));
    pxRect(note.left, Saved_Note_Top, Saved_Note_Right(), Saved_Note_Bottom);
    pxFgc(Screen_Palette.Black);
    const int xs[5] = {note.left, Saved_Note_Right(), Saved_Note_Right(), note.left, note.left};
    const int ys[5] = {Saved_Note_Top, Saved_Note_Top, Saved_Note_Bottom, Saved_Note_Bottom, Saved_Note_Top};
    for (int k = 0; k < 4; ++k) pxLine(xs[k], ys[k], xs[k + 1], ys[k + 1]);
    Pop_RFont(Screen_Palette.Font_Normal);
    pxFgc(Screen_Palette.Blue);
    int baseline = Saved_Note_Top + 16;
    for (const std::string& line : note.lines) {
        pxText(note.left + 6, baseline, line.c_str(), static_cast<int>(line.size()));
        baseline += 17;
    }
    Push_RFont();
}
// Characters of a line of the annex's fallback remarks on the general page.
constexpr std::size_t Page_Remark_Width = 150;

const std::array<Choice_List_Entry, 2> Code_Edition_Choices = {{{0, "EC 3 - Ausgabe 2010"}, {0, "EC 3 - Ausgabe 2025"}}};

void Add_Heading(int area, int x, int y, const char* text) {
    Add_Text_to_View_Area(area, x, y, text, Screen_Palette.Font_Heading, Screen_Palette.Black, 0);
}

void Add_Switch(int area, int x, int y, const char* label, int* bound) {
    Add_Check_Box_to_View_Area(area, x, y, label, Screen_Palette.Font_Normal, Screen_Palette.Black, bound,
                               &Screen_Palette.Active);
}

// The sheet's parts that the window works with: the view area, the page's escape area, the register
// and its five members.
struct Main_Sheet {
    int view = -1;
    int page_area = 0;
    int reg = 0;
    std::array<int, Tab_Count> members{};
};

// The sheet with its background, register, toolbar area, page area and view area.
Main_Sheet Define_Main_Sheet() {
    Main_Sheet sheet;
    const int xm = NPIXEL_X - 1, ym = NPIXEL_Y - 1;
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, xm, ym, 0, 0, "", 120, 1);
    // A click into a number field selects its number: what the user types replaces it.
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    // The keys that the page does not take come to the window (Ctrl+S, F1).
    Set_Prop_Sheet_Key_Return(Key_Code);
    // The background and the strip with the tab captions.
    pxFgc(GetVEKColor(-1));
    pxRect(0, 0, xm, ym);
    pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, -1, -1, 6, 7, 557, 54, 201, -1, 219, 213, 203);

    sheet.reg = Add_Register_to_PS(4, 6, NPIXEL_X - 6, NPIXEL_Y - 6, 50);
    int chosen = 0;   // the current tab's member, the first for any tab outside 1 to 5
    for (int k = 0; k < Tab_Count; ++k) {
        const int member = Add_Member_to_Register(sheet.reg, Tab_Columns[k][0], Tab_Columns[k][1], 1, First_Tab_Code + k);
        Set_Comment_to_Register_Member(member, Tab_Tooltips[static_cast<std::size_t>(k)].c_str());
        sheet.members[static_cast<std::size_t>(k)] = member;
        if (k == 0 || k + 1 == Main_Window_Tab) chosen = member;
    }
    Set_Selected_Register_Member(sheet.reg, chosen);

    Toolbar.x1 = NPIXEL_X - 321;
    Toolbar.x2 = NPIXEL_X - 6;
    const int bar_area = Add_Escape_Area_to_PS(NPIXEL_X - 321, 3, NPIXEL_X - 6, 42, 1, Toolbar_Code);
    Set_Escape_Area_to_MouseMoveEvent(bar_area, 1);

    sheet.page_area = Add_Escape_Area_to_PS(9, 55, NPIXEL_X - 26, NPIXEL_Y - 13, 1, Page_Code);
    const int view = Create_Scrollable_View_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 13, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(sheet.page_area, 1);
    // Every accepted value recomputes the checks before the keyboard moves on.
    Set_View_Area_Live_Fields(view, 1);
    // Tab, Enter and the arrows go from field to field, Page Down and Page Up scroll.
    Set_View_Area_Keyboard(view, 1);
    Set_View_Area_Activity(view, 0);
    sheet.view = view;
    return sheet;
}

// The number fields of a page with their values, to find the one an edit changed.
struct Field_Value {
    double* field;
    double value;
};
std::vector<Field_Value> Number_Fields(int view) {
    std::vector<Field_Value> fields;
    if (const Scrollable_View_Area* a = View_Area_Of(view))
        for (const View_Area_Item& it : a->items)
            if (it.kind == View_Item_Kind::Float_Field && it.number && it.limit)
                fields.push_back({it.number, *it.number});
    return fields;
}

// The number field the user has just edited, as the edit left the value: its name and format.
struct Edited_Field {
    double* field = nullptr;
    double taken = 0;
    std::string name, format;
    double scale = 1.0;   // from the record's unit to the field's
};
Edited_Field Edited_Number_Field(int view, const std::vector<Field_Value>& before) {
    const Scrollable_View_Area* a = View_Area_Of(view);
    if (!a) return {};
    for (const Field_Value& f : before) {
        if (*f.field == f.value) continue;
        for (const View_Area_Item& it : a->items)
            if (it.kind == View_Item_Kind::Float_Field && it.number == f.field && it.limit)
                return {f.field, *f.field, it.limit->name, it.text, it.scale};
    }
    return {};
}

// A value that the window changed after the user's edit (an input check holds it within what the
// standard allows) is said at the field, in the field's unit, as the field's own corrections are.
void Say_Changed_Value(int view, const Edited_Field& f) {
    if (!f.field || std::fabs(*f.field - f.taken) <= 1e-9 * std::max(1.0, std::fabs(f.taken))) return;
    std::string shown = Format_Float_Text(f.format.c_str(), *f.field * f.scale);
    shown.erase(0, shown.find_first_not_of(' '));
    Set_View_Area_Notice(view, f.field, f.name + " = " + shown + " übernommen"_cp);
}

// The input checks' messages of the last computation (when the window opened, after an edit), each
// with its connection and the record values it is about. They are said at their fields, framed in
// red, and in one box only when the user asks for what they prevent or leaves the tab.
std::vector<Input_Message> Current_Messages;
// The messages of the computation when the window opened, shown once the page stands.
std::vector<std::string> Opening_Messages;
// The messages said in a box already (when the window opened, on leaving a tab): a cause that stays
// is said once; one that comes back after it was mended is said again.
std::vector<std::string> Said_Messages;
// Of a new position (opened without an input file), the connections nothing has been entered into
// in this window, by the numbers of Input_Message_Place (0 bolted to 3 the T-stub in compression):
// their input errors are those of the empty record. Every connection of a position read from its
// file is taken up.
std::array<bool, 4> Taken_Up = {true, true, true, true};
// The messages of connections not taken up that a box has said in this window: the boxes of a save,
// preview or end say them once, not at every command.
std::vector<std::string> Said_Of_Connections_Not_Taken_Up;

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Whether the current message of the text belongs to a connection not taken up.
bool Of_Connection_Not_Taken_Up(const std::string& text) {
    const auto m = std::find_if(Current_Messages.begin(), Current_Messages.end(), [&](const Input_Message& c) { return c.text == text; });
    if (m == Current_Messages.end()) return false;
    for (std::size_t type = 0; type < Taken_Up.size(); ++type)
        if (m->place == Input_Message_Place(Connection, static_cast<int>(type))) return !Taken_Up[type];
    return false;
}

// One box listing the input checks' messages, each with its connection; the further lines of a
// message indented below its first. Amid typing (a tab left by a key, a command's key) it takes no
// key that continues what the person typed.
void Show_Input_Messages(const std::vector<std::string>& messages) {
    if (messages.empty()) return;
    for (const std::string& message : messages)
        if (!Holds(Said_Of_Connections_Not_Taken_Up, message) && Of_Connection_Not_Taken_Up(message))
            Said_Of_Connections_Not_Taken_Up.push_back(message);
    Init_Message();
    Set_Message_Title("Fehler in den Eingabedaten");
    for (const std::string& message : messages)
        for (std::size_t at = 0, end = 0; end != std::string::npos; at = end + 1) {
            end = message.find('\n', at);
            const std::string line = message.substr(at, end == std::string::npos ? end : end - at);
            Fill_Message((at == 0 ? line : "  " + line).c_str());
        }
    Draw_Message();
}

// The messages of a computation become the current ones; those said before that are gone may be
// said again when they come back.
void Take_Messages(std::vector<Input_Message> messages) {
    Current_Messages = std::move(messages);
    std::erase_if(Said_Messages, [](const std::string& said) {
        return std::none_of(Current_Messages.begin(), Current_Messages.end(), [&](const Input_Message& m) { return m.text == said; });
    });
}

// The fields framed in red, each only while the page says why: those that the reason of the page's
// input-error display names (its sketch refuses the input and says why), and, while that display
// stands, the field whose row says the reason of a current message. A value that the checks accept,
// with a note or without, is never framed.
void Mark_Error_Fields(int view) {
    std::vector<const void*> marked = Sketch_Reason_Values;
    const Scrollable_View_Area* a = View_Area_Of(view);
    const void* noted = a && !a->notice.empty() ? a->notice_field : nullptr;
    const bool named = std::any_of(Current_Messages.begin(), Current_Messages.end(), [&](const Input_Message& m) {
        return std::find(m.values.begin(), m.values.end(), noted) != m.values.end();
    });
    if (noted && named && !marked.empty() && std::find(marked.begin(), marked.end(), noted) == marked.end())
        marked.push_back(noted);
    Set_View_Area_Marked_Fields(view, marked);
}

// A message as its field says it: without its connection, its lines on one line.
std::string Reason_At_Field(const Input_Message& m) {
    std::string text = m.text;
    if (!m.place.empty() && text.compare(0, m.place.size(), m.place) == 0) {
        text.erase(0, m.place.size());
        text.erase(0, text.find_first_not_of(",: "));
    }
    std::string line;
    for (std::size_t at = 0, end = 0; end != std::string::npos; at = end + 1) {
        end = text.find('\n', at);
        std::string part = text.substr(at, end == std::string::npos ? end : end - at);
        part.erase(0, part.find_first_not_of(' '));
        if (!part.empty()) line += (line.empty() ? "" : " ") + part;
    }
    return line;
}

// The reason of an input error that the edit brought, said at the first field of the page that it
// names, unless the edit's own note stands there already.
void Say_New_Error(int view, const std::vector<Input_Message>& before) {
    const Scrollable_View_Area* a = View_Area_Of(view);
    if (!a || a->notice_field) return;
    for (const Input_Message& m : Current_Messages) {
        if (std::any_of(before.begin(), before.end(), [&](const Input_Message& b) { return b.text == m.text; })) continue;
        for (const void* value : m.values) {
            int box[4];
            if (!View_Area_Field_Box(view, value, box)) continue;
            Set_View_Area_Notice(view, value, Reason_At_Field(m));
            return;
        }
    }
}

// Leaving a connection's tab: the messages of its connection not said yet, in one box; left by a
// key, the box comes amid the person's typing: the keys typed on for the next tab and its page
// are theirs, not the box's.
void Say_Messages_Left_Behind(int tab) {
    if (tab < 2 || tab > Tab_Count) return;
    const std::string place = Input_Message_Place(Connection, tab - 2);
    std::vector<std::string> unsaid;
    for (const Input_Message& m : Current_Messages)
        if (m.place == place && !Holds(Said_Messages, m.text)) unsaid.push_back(m.text);
    Said_Messages.insert(Said_Messages.end(), unsaid.begin(), unsaid.end());
    Show_Input_Messages(unsaid);
}

// The computation after an edit of the record; its input checks' messages become the current ones.
void Recompute_After_Edit() {
    Refresh_Safety_Factors(&Connection.factors);
    if (Connection.uniform_steel) Apply_Uniform_Steel_Grade();
    Begin_Input_Messages();
    if (Connection.verification) Run_Connection_Checks(&Connection, nullptr);
    Take_Messages(End_Input_Message_Records());
}

// What the pages show after a load and after every edit, made where the choices are made, so that
// drawing a page only reads the record: the record's edition current for the pages and their checks
// (the annex library learns it at the next computation), the active connections' records prepared.
void Prepare_Pages() {
    Current_Code_Edition = Connection.Code_Edition;
    Prepare_Page_Records(&Connection);
}

}  // namespace

int Compute_With_Input_Messages(int report, const char* suffix) {
    Begin_Input_Messages();
    const int failed = Compute_And_Report(report, suffix);
    Take_Messages(End_Input_Message_Records());
    // The user asked for what the errors prevent: all of them are said, and not again on leaving a
    // tab; those of a new position's connection that nothing was entered into only once in the
    // window, so that the connections not yet taken up do not fill the box of every command.
    std::vector<std::string> texts;
    for (const Input_Message& m : Current_Messages) {
        if (Holds(Said_Of_Connections_Not_Taken_Up, m.text) && Of_Connection_Not_Taken_Up(m.text)) continue;
        texts.push_back(m.text);
        if (!Holds(Said_Messages, m.text)) Said_Messages.push_back(m.text);
    }
    Show_Input_Messages(texts);
    return failed;
}

void Load_Saved_Input() {
    const Input_File_Lock lock(Input_File_Lock::Use::Read);
    Load_Position_Input();
    Note_Record_Input(Loaded_Input_Key());
}

void Load_Record_For_Window() {
    Taken_Up.fill(Base_File_Exists(Input_File_Suffix));
    Load_Saved_Input();
    Begin_Input_Messages();
    if (Connection.verification) Compute_And_Report(0);
    Take_Messages(End_Input_Message_Records());
    Opening_Messages.clear();
    for (const Input_Message& m : Current_Messages) Opening_Messages.push_back(m.text);
    Said_Messages = Opening_Messages;
    Prepare_Pages();
    Remember_Saved_Input();
}

const char* Main_Window_Help_Topic(int tab) {
    return tab >= 1 && tab <= Tab_Count ? Help_Topics[static_cast<std::size_t>(tab - 1)] : "ec301_basisverbindungen";
}

void Draw_Page_General(int area, int dx, int dy, int xm, int ym) {
    Connection_Record& R = Connection;
    const Screen_Palette_Record& S = Screen_Palette;
    int y = dy + 20;
    Begin_Input_Part_Page(0);
    char letters[3] = {};
    Get_Module_Letters(letters);
    char title[16];
    std::snprintf(title, sizeof title, "Talvo-EC3%s", letters);
    // The module's name ends where the page's rules end, inside the window.
    Add_Text_to_View_Area(area, xm - 50, dy + 10, title, S.Font_Heading, S.Black, 1);
    Reset_Field_Activity_Pool();

    // The edition of the rules (made current by the edit that chose it, Complete_Page_Edit).
    y += 22;
    Add_Heading(area, dx + 260, y, "Vorschrift");
    Add_Choice_List_to_View_Area(area, dx + 335, y, Code_Edition_Choices.data(), S.Font_Normal, 16,
                                 static_cast<int>(Code_Edition_Choices.size()), &R.Code_Edition, &S.Active);

    // Why the checks do not use (all of) the annex asked for, in red under the edition.
    for (const std::string& line : Annex_Fallback_Lines(Page_Remark_Width)) {
        y += 18;
        Add_Text_to_View_Area(area, dx + 20, y, line.c_str(), S.Font_Normal, S.Red, 0);
    }

    y += 22;
    Add_Grey_Line(area, dx + 10, y, xm - 50, y);
    y += 22;
    Draw_Safety_Factors_Input(&R.factors, area, dx + 260, &y, 22, 18, xm - dx - 40, 1, Safety_Factors_Connection_Rows, 1);
    Add_Grey_Line(area, dx + 10, y, xm - 50, y);

    y += 27;
    Add_Heading(area, dx + 260, y, "Ermittlung der Tragfähigkeit"_cp);
    y += 32;
    Add_Switch(area, dx + 280, y, "einer Schrauben-, Niet- oder Bolzenverbindung", &R.bolted_active);
    y += 22;
    Add_Switch(area, dx + 280, y, "einer Schweißverbindung"_cp, &R.welded_active);
    y += 22;
    Add_Switch(area, dx + 280, y, "eines T-Stummels unter Zugbelastung", &R.tension_active);
    y += 22;
    Add_Switch(area, dx + 280, y, "eines T-Stummels unter Druckbelastung", &R.compression_active);
    y += 40;
    Add_Switch(area, dx + 280, y, "einschl. Ermittlung der Ausnutzungen infolge Belastung (Nachweis)", &R.verification);

    y += 22;
    Add_Grey_Line(area, dx + 10, y, xm - 50, y);
    y += 27;
    Add_Heading(area, dx + 260, y, "Steuerung der Programmeingabe");
    y += 32;
    Add_Switch(area, dx + 280, y, "einheitliche Stahlsorte für alle Verbindungsbleche"_cp, &R.uniform_steel);
    y += 22;
    // The uniform grade stands greyed under its switch while the switch is off, so that the keys typed
    // ahead across the switch reach the items they were typed for.
    // Its own values' rows stand also without "Vorgabe", greyed with the grade's values.
    Draw_Uniform_Steel_Input(&R.uniform_material, area, dx + 280, &y, 22, 18, xm - dx - 40, R.uniform_steel != 0, S.Black,
                             Plate_Input_E | Plate_Input_Beta_W | Plate_Input_Own_Values_Held);
}

void Draw_Page_Bolted(int area, int dx, int dy, int xm, int) {
    Draw_Connection_Page(&Connection, Page_Bolted, area, dx, dy, xm);
}

void Draw_Page_Welded(int area, int dx, int dy, int xm, int) {
    Draw_Connection_Page(&Connection, Page_Welded, area, dx, dy, xm);
}

void Draw_Page_T_Stub_Tension(int area, int dx, int dy, int xm, int) {
    Draw_Connection_Page(&Connection, Page_T_Stub_Tension, area, dx, dy, xm);
}

void Draw_Page_T_Stub_Compression(int area, int dx, int dy, int xm, int) {
    Draw_Connection_Page(&Connection, Page_T_Stub_Compression, area, dx, dy, xm);
}

void Draw_Main_Window_Page(int tab, int area, int dx, int dy, int xm, int ym) {
    using Page_Drawer = void (*)(int, int, int, int, int);
    static constexpr std::array<Page_Drawer, Tab_Count> Pages = {Draw_Page_General, Draw_Page_Bolted, Draw_Page_Welded,
                                                                 Draw_Page_T_Stub_Tension, Draw_Page_T_Stub_Compression};
    if (tab >= 1 && tab <= Tab_Count) Pages[static_cast<std::size_t>(tab - 1)](area, dx, dy, xm, ym);
}

void Complete_Page_Edit(const Page_Record_State& before) {
    Apply_Plate_Material_List_Choices();
    Apply_Fastener_List_Choices();
    // Kept and given-back fields change what the lists of the parts show.
    if (Apply_Choice_Memory(before, Connection)) {
        Clear_Plate_Material_Input_Cache();
        Clear_Fastener_Input_Cache();
    }
    // The general tab is the first; the connection tabs follow it.
    Apply_Page_Choices(&Connection, static_cast<Connection_Page>(Main_Window_Tab - 2));
    Prepare_Pages();
}

void Refresh_After_Edit() { Recompute_After_Edit(); }

int Run_Main_Window() {
    // What follows a load of the connection record, the annex warning sheet and the notice sheet are
    // in force before the input file is loaded.
    Install_Page_Load_Hook();
    Install_Annex_Sheets();
    Install_Notice_Sheet();

    const Main_Sheet sheet = Define_Main_Sheet();
    const int view = sheet.view;
    Page_View = view;
    Init_Screen_Palette();
    Load_Record_For_Window();
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int saved = 0;
    int draw_dx = 0, draw_dy = 0;   // the first pass draws undisplaced
    const int xm = NPIXEL_X - 1, ym = NPIXEL_Y - 1;
    const auto build_page = [&] {
        Clear_View_Area(view);
        // Each tab's keyboard stops are remembered apart (keys typed ahead across a re-layout).
        Set_View_Area_Page(view, Main_Window_Tab);
        // A page without a sketch names no reason: the last connection tab's must not frame its fields.
        Sketch_Reason_Values.clear();
        Draw_Main_Window_Page(Main_Window_Tab, view, draw_dx, draw_dy, xm, ym);
    };
    // A toolbar command, by its icon or its key; the window's exit code when it ended the window.
    const auto command = [&](int code) {
        // A note said at a field, and the note of a save in the top strip, have been read once the
        // user moves on to a command: both go before the command's dialog or box stands.
        Clear_View_Area_Notice(view);
        if (code && saved_note != Note_State::None) {
            saved_note = Note_State::None;
            Draw_Window_State();
        }
        // One keyboard mark at a time: while the command's dialog or box has the keyboard, the page
        // behind it shows none; it has it again afterwards.
        const Scrollable_View_Area* a = View_Area_Of(view);
        const void* focus = a ? a->focus : nullptr;
        const int focus_own = a ? a->focus_own : 0;
        if (focus) {
            Set_View_Area_Focus(view, nullptr, 0);
            Show_View_Area(view);
        }
        const int exit_code = Run_Toolbar_Command(code, &saved);
        if (exit_code >= 0) {
            Release_View_Area(view);
            Undefine_Prop_Sheet();
            Remove_Unsaved_Report();
            return exit_code;
        }
        Set_View_Area_Focus(view, focus, focus_own);
        return exit_code;
    };
    for (;;) {
        Draw_Icon_Bar(&Toolbar);
        Draw_Window_State();
        Set_View_Area_Activity(view, 1);
        build_page();
        Mark_Error_Fields(view);
        Change_Activity_PS(sheet.page_area, 1);
        Show_View_Area(view);
        Say_Position_Read_Only();
        Say_Interrupted_Save();
        Say_Position_File_Unreadable();
        // Once when the position opens, and after another annex was chosen, what stands in for the
        // annex asked for.
        Show_Annex_Fallback_Box();
        Show_Input_Messages(std::exchange(Opening_Messages, {}));
        // A move by Tab from a field whose value has just been computed goes on without a wait.
        const int code = View_Area_Focus_Pending(view) ? Page_Code : Edit_Prop_Sheet();
        draw_dx = dx;
        draw_dy = dy;
        const Window_Key* key = code == Key_Code ? Find_Window_Key(hitkey()) : nullptr;
        if (key) getkey();
        int tab = code >= First_Tab_Code && code < First_Tab_Code + Tab_Count ? code - First_Tab_Code + 1 : 0;
        if (key && key->tab) tab = key->tab;
        if (key && key->tab_step) tab = (Main_Window_Tab - 1 + key->tab_step + Tab_Count) % Tab_Count + 1;
        // The note of a save has been read once the user moves on: another tab, a command, an edit.
        if (tab) saved_note = Note_State::None;
        if (tab) {
            Clear_View_Area_Notice(view);
            if (tab != Main_Window_Tab) {
                // The page left gives up the keyboard: the box of its errors shows the only mark.
                if (const Scrollable_View_Area* a = View_Area_Of(view); a && a->focus) {
                    Set_View_Area_Focus(view, nullptr, 0);
                    Show_View_Area(view);
                }
                // The errors left behind on the tab are said as it is left; its marks stay with it.
                Say_Messages_Left_Behind(Main_Window_Tab);
                Main_Window_Tab = tab;
            }
            Set_Selected_Register_Member(sheet.reg, sheet.members[static_cast<std::size_t>(tab - 1)]);
        } else if (key && key->command) {
            const int exit_code = command(key->command);
            if (exit_code >= 0) return exit_code;
        } else if (code == Page_Code || code == Key_Code) {
            const Page_Record_State before = Capture_Page_Records(Connection);
            const std::vector<Field_Value> fields = Number_Fields(view);
            if (code == Page_Code ? Handle_View_Area_Event(view) : Handle_View_Area_Key(view)) {
                saved_note = Note_State::None;
                const Edited_Field edited = Edited_Number_Field(view, fields);
                Complete_Page_Edit(before);
                if (Main_Window_Tab >= 2) Taken_Up[static_cast<std::size_t>(Main_Window_Tab - 2)] = true;
                // The page built again on the new values, which Complete_Page_Edit has checked.
                build_page();
                const std::vector<Input_Message> messages_before = Current_Messages;
                Recompute_After_Edit();
                Say_Changed_Value(view, edited);
                // No box between two keys: the errors stand at their fields, the reason of a new one
                // at the first field it names.
                Say_New_Error(view, messages_before);
            }
        } else if (code == Toolbar_Code) {
            const int chosen = Run_Icon_Bar(&Toolbar);
            const int exit_code = command(chosen);
            if (exit_code >= 0) return exit_code;
        }
    }
}

void Show_Saved_Note() {
    saved_note = Note_State::Due;
    saved_without = View_Area_Refused_Keys(Page_View);
}

void Reset_Main_Window_State() {
    Main_Window_Tab = 1;
    saved_note = Note_State::None;
    saved_without.clear();
    Page_View = -1;
    title_covered = false;
    Current_Messages.clear();
    Opening_Messages.clear();
    Said_Messages.clear();
    Taken_Up.fill(true);
    Said_Of_Connections_Not_Taken_Up.clear();
}
