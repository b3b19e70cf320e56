#include "platform/host/host_messages.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host/host_drawing.h"
#include "platform/host/host_events.h"
#include "platform/host/host_input.h"
#include "platform/host/host_script.h"
#include "platform/host/host_sheets.h"
#include "platform/host/host_trace.h"
#include "platform/host/screen_raster.h"
#include "platform/host/screen_surface.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr std::size_t History_Limit = 100;
constexpr int Box_Font = 0;
constexpr int Line_Step = 16;
constexpr int Least_Width = 260;
constexpr int Yes_Code = 1;
constexpr int No_Code = 2;
constexpr int Key_Code = 3;   // a key that the box does not take ends its wait

struct Message_Box {
    std::string title;
    std::vector<std::string> lines;
};

// The symbol set for the next box; empty when none is set.
std::string next_symbol;
// The rectangle the next box keeps clear of; empty when none is set.
constexpr Screen_Rect No_Rect{0, 0, -1, -1};
Screen_Rect next_clear_of = No_Rect;
constexpr int Clear_Gap = 4;   // px between the box and what it keeps clear of

Message_Box open_box;
std::vector<std::string> history;
std::string help_file;

bool Graphics_Mode() { return !Screen_Surface().pixels.empty(); }

void Remember(const std::string& text) {
    if (history.size() == History_Limit) history.erase(history.begin());
    history.push_back(text);
}

std::string Joined(const Message_Box& box) {
    std::string text = box.title;
    for (const std::string& line : box.lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

// The trace line of a box: the kind, the title, the lines and the symbol when one was set.
void Trace_Box(const char* kind, const Message_Box& box, const std::string& symbol) {
    if (!Host_Tracing()) return;
    std::string line = kind + Trace_Text(box.title);
    for (const std::string& l : box.lines) line += " " + Trace_Text(l);
    if (!symbol.empty()) line += " symbol " + symbol;
    Host_Trace_Line(line);
}

// The rectangle moved within the sheets' screen base.
Screen_Rect On_Screen_Base(Screen_Rect r) {
    Check_Prop_Sheet_Frames(&r.x1, &r.y1, &r.x2, &r.y2);
    return r;
}

// Where a box of the size stands: in the middle of the screen, or, where that covers the rectangle
// to keep clear, above or below it (first on the side with more room), else left or right of it.
// A box that has room on no side stands on the side with more room above or below, on the screen.
Screen_Rect Box_Place(int width, int height, const Screen_Rect& clear_of) {
    const int x1 = (NPIXEL_X - width) / 2, y1 = (NPIXEL_Y - height) / 2;
    const Screen_Rect centred = On_Screen_Base({x1, y1, x1 + width - 1, y1 + height - 1});
    if (clear_of.empty() || Intersect(centred, clear_of).empty()) return centred;
    const int above = clear_of.y1 - Clear_Gap - height, below = clear_of.y2 + Clear_Gap + 1;
    const int left = clear_of.x1 - Clear_Gap - width, right = clear_of.x2 + Clear_Gap + 1;
    const bool above_first = clear_of.y1 >= NPIXEL_Y - 1 - clear_of.y2;
    const int first = above_first ? above : below, second = above_first ? below : above;
    const Screen_Rect sides[] = {
        {centred.x1, first, centred.x2, first + height - 1},
        {centred.x1, second, centred.x2, second + height - 1},
        {left, centred.y1, left + width - 1, centred.y2},
        {right, centred.y1, right + width - 1, centred.y2},
    };
    for (const Screen_Rect& side : sides)
        if (const Screen_Rect r = On_Screen_Base(side); Intersect(r, clear_of).empty()) return r;
    return On_Screen_Base(sides[0]);
}

// The lines of a box as drawn within `width` pixels: a line too long for the screen is broken at
// its last blank that fits (within a word where none does), and its further lines are indented, so
// that no text is cut off at the screen's edge.
std::vector<std::string> Drawn_Lines(const std::vector<std::string>& lines, int width) {
    std::vector<std::string> drawn;
    for (const std::string& given : lines) {
        std::string rest = given;
        while (Text_Width(rest, Box_Font) > width && rest.size() > 3) {
            std::size_t fit = 1;
            while (fit < rest.size() && Text_Width(std::string_view(rest).substr(0, fit + 1), Box_Font) <= width) ++fit;
            if (fit <= 3) break;   // no room for more than the indent: the line stays whole
            const std::size_t blank = rest.rfind(' ', fit);
            const std::size_t cut = blank != std::string::npos && blank > 2 ? blank : fit;
            drawn.push_back(rest.substr(0, cut));
            const std::size_t next = rest.find_first_not_of(' ', cut);
            rest = "  " + (next == std::string::npos ? std::string() : rest.substr(next));
        }
        drawn.push_back(rest);
    }
    return drawn;
}

// The answer that a letter typed on a question gives, as its buttons' first letters: "Ja" J, "Nein"
// N, in either case; 0 for any other key.
int Answer_Letter(int key) {
    if (key == 'J' || key == 'j') return Yes_Code;
    if (key == 'N' || key == 'n') return No_Code;
    return 0;
}

// The answer that Enter and Esc give on a message: OK; 0 for any other key.
int Answer_Key(int key) { return key == 27 || key == 13 ? Yes_Code : 0; }

// The title a box shows: its own, else the kind of box, so that no title bar stands empty.
std::string Shown_Title(const Message_Box& box, bool question) {
    if (!box.title.empty()) return box.title;
    return question ? "Frage" : "Hinweis";
}

// The box as a sheet in the middle of the screen, clear of the rectangle set for it; the answer (1
// yes or OK, 0 no). A person answers with its buttons; a scripted run takes the queued answer (yes
// without one) and never waits.
int Show_Box(const Message_Box& given, bool question, int default_button) {
    Message_Box box = given;
    box.title = Shown_Title(given, question);
    const std::vector<std::string> lines = Drawn_Lines(box.lines, NPIXEL_X - 20 - 40);
    int widest = Text_Width(box.title, Box_Font) + 40;
    for (const std::string& line : lines) widest = std::max(widest, Text_Width(line, Box_Font));
    const int width = std::min(std::max(Least_Width, widest + 40), NPIXEL_X - 20);
    const int height = 25 + 14 + static_cast<int>(lines.size()) * Line_Step + 14 + 22 + 12;
    const auto [x1, y1, x2, y2] = Box_Place(width, height, std::exchange(next_clear_of, No_Rect));
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, box.title.c_str(), Box_Font, 1);
    int y = y1 + 25 + 14 + 10;
    for (const std::string& line : lines) {
        const Widget_Drawing plain;
        pxView(x1 + 4, y1 + 4, x2 - 4, y2 - 4);
        Draw_Text(x1 + 20, y, line, Box_Font, Text_Colour);
        y += Line_Step;
    }
    const int centre = (x1 + x2) / 2, row = y2 - 12 - 21;
    if (question) {
        Add_Single_Button_to_PS(centre - 72, row, 1, Yes_Code, "Ja", 0, nullptr);
        Add_Single_Button_to_PS(centre + 8, row, 1, No_Code, "Nein", 0, nullptr);
    } else {
        Add_Single_Button_to_PS(centre - 32, row, 1, Yes_Code, "OK", 0, nullptr);
    }
    // A question answers Enter and Esc at once: the person asked for what it asks. On a message they
    // come back from the sheet's wait as every other key, so that the box tells whether they continue
    // the run typed before it.
    if (question) {
        Set_Windows_OK_Button(default_button == 1 ? Yes_Code : No_Code);
        Set_Windows_Break_Button(No_Code);
    }
    // Every key the box does not take itself comes back from its wait.
    Set_Prop_Sheet_Key_Return(Key_Code);
    Activate_Prop_Sheet();
    // A person answers the box as it shows: what was typed before it showed is the page's. The box is
    // traced once it takes keys.
    const bool scripted = Host_Choices_Scripted();
    if (!scripted) {
        pxFlsh();
        Host_Hold_Typed_Keys();
    }
    Trace_Box(question ? "question " : "message ", box, next_symbol);
    int answer = Yes_Code;
    if (scripted) {
        if (question) answer = Script_Take_Answer() == 0 ? No_Code : Yes_Code;
    } else {
        // The box takes only its own keys: Enter, Esc and a question's letters; a message's Enter and
        // Esc only when they begin a run of keys, not when they continue the one the person typed on
        // without looking up, whenever the box came amid it. Every other key typed while it stands
        // (digits, Tab, a command's key) is kept for the page, in the order typed.
        for (answer = Edit_Prop_Sheet(); answer != Yes_Code && answer != No_Code; answer = Edit_Prop_Sheet()) {
            if (answer != Key_Code || hitkey() < 0) continue;
            const bool typed_on = !question && Host_Key_Continues_Typing();
            const int key = getkey();
            const int own = question ? Answer_Letter(key) : typed_on ? 0 : Answer_Key(key);
            if (own) {
                Host_End_Typing_Run();
                answer = own;
                break;
            }
            Host_Keep_Typed_Key(key);
        }
        Host_Release_Typed_Keys();
    }
    if (question && Host_Tracing()) Host_Trace_Line(answer == Yes_Code ? "answer yes" : "answer no");
    Undefine_Prop_Sheet();
    return answer == Yes_Code ? 1 : 0;
}

// Shows the box on the road in force and keeps its text in the history; the answer of a question.
// On the batch road the text goes to standard error and every question is answered no.
int Show(const Message_Box& box, const std::string& text, bool question, int default_button) {
    Remember(text);
    int answer = 0;
    if (!Graphics_Mode()) std::fprintf(stderr, "%s\n", From_Cp437(text).c_str());
    else answer = Show_Box(box, question, default_button);
    next_symbol.clear();
    next_clear_of = No_Rect;
    return answer;
}

Message_Box Box_Of_Text(const std::string& text) {
    Message_Box box;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) box.lines.push_back(text.substr(at, end - at));
    box.lines.push_back(text.substr(at));
    return box;
}

}  // namespace

void PrintMessage(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = Format_Text_V(format ? format : "", args);
    va_end(args);
    Show(Box_Of_Text(text), text, false, 1);
}

void Init_Message() { open_box = Message_Box{}; }

void Set_Message_Title(const char* title) { open_box.title = title ? title : ""; }

void Fill_Message(const char* line) { open_box.lines.emplace_back(line ? line : ""); }

void Draw_Message() {
    const Message_Box box = open_box;
    open_box = Message_Box{};
    Show(box, Joined(box), false, 1);
}

int Answer_is_Yes(int default_button) {
    const Message_Box box = open_box;
    open_box = Message_Box{};
    if (box.title.empty() && box.lines.empty() && !Graphics_Mode()) {
        next_symbol.clear();
        return 0;
    }
    return Show(box, Joined(box), true, default_button);
}

void Set_Message_Symbol(int kind, int a, int b, int c) {
    next_symbol = std::to_string(kind) + "," + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c);
}

void Set_Message_Clear_Of(int x1, int y1, int x2, int y2) { next_clear_of = Normalised(x1, y1, x2, y2); }

// The box that stays on the screen until Quit_Message: where it lies and the screen under it.
namespace {

struct Standing_Box {
    bool shown = false;
    std::vector<unsigned char> under;   // pxSvRc's block; empty on the batch road
};
Standing_Box standing;

}  // namespace

void Show_Message() {
    Quit_Message();
    const Message_Box box = open_box;
    open_box = Message_Box{};
    const std::string text = Joined(box);
    Remember(text);
    standing.shown = true;
    std::string symbol;
    std::swap(symbol, next_symbol);
    if (!Graphics_Mode()) {
        std::fprintf(stderr, "%s\n", From_Cp437(text).c_str());
        return;
    }
    const std::vector<std::string> lines = Drawn_Lines(box.lines, NPIXEL_X - 20 - 40);
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, Text_Width(line, Box_Font));
    const int width = std::min(std::max(Least_Width, widest + 40), NPIXEL_X - 20);
    const int height = std::max(1, static_cast<int>(lines.size())) * Line_Step;
    const int x1 = (NPIXEL_X - width) / 2, y1 = NPIXEL_Y / 2 - height / 2;
    const Screen_Rect r{x1, y1, x1 + width - 1, y1 + height - 1};
    standing.under.assign(static_cast<std::size_t>(std::max(0, pxQSvR(r.x1, r.y1, r.x2, r.y2))), 0);
    if (!standing.under.empty()) pxSvRc(r.x1, r.y1, r.x2, r.y2, standing.under.data());
    {
        const Widget_Drawing plain;
        Fill_Rect(r, Face_Colour);
        Frame_3D(r, true, 2);
        int y = y1 + 12;
        for (const std::string& line : lines) {
            Draw_Text(x1 + (width - Text_Width(line, Box_Font)) / 2, y, line, Box_Font, Text_Colour);
            y += Line_Step;
        }
    }
    pxFlsh();
    Trace_Box("message shown ", box, symbol);
}

void Quit_Message() {
    if (!standing.shown) return;
    standing.shown = false;
    if (!standing.under.empty() && Graphics_Mode()) {
        pxStRc(standing.under.data());
        pxFlsh();
    }
    standing.under.clear();
    if (Host_Tracing()) Host_Trace_Line("message quit");
}

void Init_Helpview(const char* folder, const char* file) {
    help_file = file ? file : "";
    if (Host_Tracing()) Host_Trace_Line("help file " + Trace_Text(help_file));
}

void Helpview(const char* topic) {
    const std::string t = topic ? topic : "";
    if (Host_Tracing()) Host_Trace_Line("help " + Trace_Text(t));
    Message_Box box;
    box.title = "Hilfe";
    box.lines.push_back("Hilfethema: " + t);
    box.lines.push_back(help_file.empty() ? std::string("Keine Hilfedatei angegeben.")
                                          : "Die Hilfedatei " + help_file + " wird nicht mitgeliefert.");
    Show(box, Joined(box), false, 1);
}

const std::vector<std::string>& Host_Message_History() { return history; }

void Clear_Host_Message_History() { history.clear(); }

void Reset_Host_Message_State() {
    next_symbol.clear();
    next_clear_of = No_Rect;
    open_box = Message_Box{};
    history.clear();
    help_file.clear();
    standing = Standing_Box{};
}
