#include "platform/printlist/print_list_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/printlist/print_list_fonts.h"
#include "platform/printlist/print_list_graphics.h"
#include "platform/printlist/print_list_page.h"
#include "text/cp437.h"

namespace {

constexpr double Line_Spacing = 1.25;      // line height as a multiple of the font size
constexpr double Ascent = 0.95;            // baseline below the top of a line, times the size
constexpr double Default_Tab_Step = 1.25 * Points_Per_Cm;
constexpr double Smallest_Text_Width = 1.0 * Points_Per_Cm;
constexpr double Rule_Width = 0.5;         // points: table rules, frames, the heading rule
constexpr std::size_t Margin_Stack_Limit = 64;
// Space under a table or graphic block: the writers move back by 0.4 to 0.6 cm after them (after a
// report sketch, an annex table's title and caption, a value table), so that what follows goes on
// right under the block.
constexpr double Block_Gap = 0.5 * Points_Per_Cm;
// A format of a paragraph with at most this many text lines is kept on one page: an entry of the
// list of standards (three or four lines) is never split two and two.
constexpr std::size_t Short_Run_Lines = 4;

// Where the tabs of a line stand: stops (absolute x in points) or a uniform step from the left
// margin; past the last stop a tab is one blank.
struct Tab_Set {
    double origin = 0.0;
    std::vector<double> stops;
    double step = 0.0;
};

// A stretch of text placed on an output line, with the style of its piece.
struct Line_Item {
    double x = 0.0;
    Text_Piece piece;                      // its text is the stretch
    int tab = 0;
    std::size_t offset = 0;
};

// A laid-out line, drawn when what must stay with it is known.
struct Output_Line {
    Base_Font font;
    double height = 0.0;
    double left = 0.0, right = 0.0;        // the margins of its rules and frames
    int source = 0;
    bool continuation = false;
    bool table = false;
    bool table_heading = false;            // a heading line of the table being laid out
    std::vector<Line_Item> items;
    std::vector<Text_Piece> decorations;   // rules and frames of the row
};

// A line or an outline entry that waits on the page for what comes after it: a heading or a label
// stays with the line after it, the lines of one text line and of a short format stay together.
// An entry waits so that it points where its heading ends up.
struct Held {
    double top = 0.0;
    bool is_line = true;
    Output_Line line;
    Layout_Line entry;
};

// What a text line is made of for the line breaking: words (the text between blanks, a word may
// run over several pieces: "A╬\s╬r" is one word), blanks, tab jumps and the rules and frames of a
// table row.
enum class Token_Kind { Word, Blanks, Tab, Decoration };

struct Token {
    Token_Kind kind = Token_Kind::Word;
    std::vector<Line_Item> parts;          // a word: one part per piece; blanks: one part
    double width = 0.0;
    const Text_Piece* piece = nullptr;     // tab or decoration
};

bool Is_Blank(char c) { return c == ' '; }

// The code point at i with the combining marks after it: a character is never cut from its mark.
std::size_t Character_Length(std::string_view s, std::size_t i) {
    std::size_t end = i;
    cp437_detail::Decode_Utf8(s, end);
    while (end < s.size()) {
        std::size_t next = end;
        if (!Is_Mark(cp437_detail::Decode_Utf8(s, next))) break;
        end = next;
    }
    return end - i;
}

// A heading (bold or underlined throughout, or in a bold font, in the text colour) or a label
// (a text that ends with a colon) introduces what follows it and is kept with it. A remark set in
// italics after the heading's text ("Abscheren  (mit F_v,Ed/2)") leaves it a heading.
bool Introduces_Next(const std::vector<Text_Piece>& pieces, const Base_Font& font) {
    bool any = false, bold = true, underlined = true, coloured = false;
    std::string plain;
    for (const Text_Piece& p : pieces) {
        if (p.kind != Piece_Kind::Text) continue;
        plain += p.text;
        if (p.text.find_first_not_of(' ') == std::string::npos) continue;
        coloured = coloured || p.coloured;
        if (any && p.attributes.italic) continue;
        any = true;
        bold = bold && p.attributes.bold;
        underlined = underlined && p.attributes.underline;
    }
    const std::size_t end = plain.find_last_not_of(' ');
    if (end != std::string::npos && plain[end] == ':') return true;
    return any && !coloured && (font.bold || bold || underlined);
}

// A verdict (bold throughout and coloured) closes the result before it: the line before a verdict
// stays on its page.
bool Closes_Previous(const std::vector<Text_Piece>& pieces) {
    bool any = false, bold = true, coloured = true;
    for (const Text_Piece& p : pieces) {
        if (p.kind != Piece_Kind::Text || p.text.find_first_not_of(' ') == std::string::npos) continue;
        any = true;
        bold = bold && p.attributes.bold;
        coloured = coloured && p.coloured;
    }
    return any && bold && coloured;
}

struct Renderer {
    Print_List_Render_Result& result;
    Print_List_Output out;
    bool keep_layout = false;
    double y = Body_Top;
    bool fresh = true;                     // nothing drawn on the body of this page yet
    bool stopped = false;                  // the page limit was reached
    double margin_left = 0.0, margin_right = 0.0;   // cm, of setMarginsCM
    std::vector<std::pair<double, double>> margin_stack;
    std::map<long, std::pair<int, double>> stored_positions;   // index: page, y
    std::vector<int> outline_groups;       // PDF ids of the open outline groups
    std::vector<Held> held;
    // The heading lines of the table whose rows are being laid out: a page break between its rows
    // repeats them at the top of the new page. capture_heading: the lines placed now are heading lines.
    std::vector<Output_Line> table_heading;
    bool capture_heading = false;
    int line = 0;                          // file line of the item being drawn
    int sources = 0;                       // text lines laid out

    explicit Renderer(Print_List_Render_Result& r) : result(r) {}

    void Warn(const std::string& text) { Add_Print_List_Warning(result.warnings, line, text); }

    double Left() const { return Page_Margin_Left + margin_left * Points_Per_Cm; }
    double Right() const { return Page_Width - Page_Margin_Right - margin_right * Points_Per_Cm; }

    // A page that is still empty is not broken: what does not fit starts at its top instead, and
    // what waits on it stays there. Otherwise what waits goes along to the top of the new page.
    void New_Page() {
        if (stopped) return;
        if (fresh) {
            // Lines waiting on the empty page are drawn there, and the page is broken after them;
            // waiting outline entries alone leave it empty.
            const bool lines_wait = std::any_of(held.begin(), held.end(), [](const Held& h) { return h.is_line; });
            Release_Held();
            if (!lines_wait) {
                y = Body_Top;
                return;
            }
        }
        if (out.pages >= Print_List_Page_Limit) {
            Warn("mehr als " + std::to_string(Print_List_Page_Limit) + " Seiten, der Rest fehlt");
            stopped = true;
            held.clear();
            return;
        }
        double shift = Body_Top - (held.empty() ? y : held.front().top);
        Finish_Page(out);
        Begin_Page(out);
        // A table that goes on begins the page with its heading again, unless its heading itself
        // goes along with its first row.
        const bool heading_goes_along =
            std::any_of(held.begin(), held.end(), [](const Held& h) { return h.is_line && h.line.table_heading; });
        if (!heading_goes_along) {
            double top = Body_Top;
            for (const Output_Line& l : table_heading) {
                Draw_Line(l, top);
                top += l.height;
            }
            shift += top - Body_Top;
        }
        for (Held& h : held) h.top += shift;
        y += shift;
        fresh = true;
    }

    // A page break the list asks for: what waits stays in front of it.
    void Forced_New_Page() {
        Release_Held();
        New_Page();
    }

    // Breaks the page when less than the height remains below the writing position.
    void Need(double height) {
        if (y + height > Body_Bottom) New_Page();
    }

    // Moves the writing position, held between the running head and the bottom margin. While lines
    // wait for what follows them it may pass the bottom margin: a move back (the writers' after a
    // table's caption) must still find the end of those lines when they go on to the next page.
    void Move_To(double to) {
        y = std::max(to, Body_Top);
        if (held.empty()) y = std::min(y, Body_Bottom);
    }

    double Length(const Print_List_Length& length, const Base_Font& font) {
        return length.unit == 1 ? length.value * Character_Width(out.cr, font) : length.value * Points_Per_Cm;
    }

    // Places a line at the writing position; it is drawn at once, or held when it must stay with
    // what follows it.
    void Place_Line(Output_Line&& l, bool keep) {
        Need(l.height);
        // Waiting lines that went on to a new page and still leave no room for this one (a move
        // between them longer than the page) stand where they are; the line begins the next page.
        if (y + l.height > Body_Bottom && !held.empty()) {
            Release_Held();
            Need(l.height);
        }
        if (stopped) return;
        Held h;
        h.top = y;
        y += l.height;
        if (capture_heading) {
            l.table_heading = true;
            table_heading.push_back(l);
        }
        h.line = std::move(l);
        held.push_back(std::move(h));
        if (!keep) Release_Held();
    }

    // Draws the held lines and adds the held outline entries where they now stand.
    void Release_Held() {
        std::vector<Held> now;
        now.swap(held);
        for (Held& h : now) {
            if (h.is_line) Draw_Line(h.line, h.top);
            else Add_Outline_Entry(h.entry, h.top);
        }
    }

    void Draw_Line(const Output_Line& l, double top) {
        const double baseline = top + l.font.size * Ascent;
        for (const Text_Piece& p : l.decorations) Decoration(p, l, top);   // under the text
        for (const Line_Item& item : l.items)
            Draw_Text(out.cr, l.font, item.piece.attributes, item.x, baseline, item.piece.text,
                      item.piece.coloured ? item.piece.colour : Rgb8{});
        fresh = false;
        if (!keep_layout) return;
        const int number = static_cast<int>(result.lines.size()) + 1;
        Placed_Line placed{out.pages, number, l.source, l.continuation, l.table, top, l.height, baseline, {}};
        for (const Line_Item& item : l.items) {
            const Text_Piece& p = item.piece;
            placed.pieces.push_back({p.text, item.x, baseline + Baseline_Shift(l.font, p.attributes),
                                     Text_Width(out.cr, l.font, p.attributes, p.text), Text_Size(l.font, p.attributes),
                                     p.attributes, p.coloured, p.colour, item.tab, item.offset});
        }
        result.lines.push_back(std::move(placed));
    }

    // Lays out one text line in the font. It breaks only at blanks and tabs, between first_x
    // (first line) or next_x (continuation lines) and right; a word wider than a whole line is the
    // only one cut between characters. A line that overflows after a tab goes on at the left edge
    // of that tab's column, one indented by leading blanks where its text began. In a paragraph, the
    // text after a tab that would run over the right edge from its stop, but fits whole in the
    // column of the text before it, goes on to the next line in that column: a formula stays whole
    // in its column instead of being broken under a column further right.
    struct Line_Layout {
        Renderer& r;
        double next_x, right;
        const Tab_Set& tabs;
        Output_Line line;                  // the output line being filled, in the text line's font
        double x;
        double column;                     // where a continuation line begins
        bool start = true;                 // no word on this output line yet
        bool after_wrap = false;           // the line was wrapped and no word followed yet
        bool leading = true;               // nothing but blanks on the text line yet
        bool in_column = false;            // a tab has reached a column of this text line

        // The next tab stop right of at; past the last stop a tab is one blank and begins no
        // column (stop false).
        double Next_Tab(double at, const Text_Piece& p, bool& stop) const {
            stop = true;
            for (double s : tabs.stops)
                if (s > at + 0.01) return s;
            if (tabs.step > 0.0) return tabs.origin + tabs.step * (std::floor((at - tabs.origin) / tabs.step + 1e-6) + 1.0);
            stop = false;
            return at + Text_Width(r.out.cr, line.font, p.attributes, " ");
        }

        void Emit(bool keep) {
            Output_Line next;
            next.font = line.font;
            next.height = line.height;
            next.left = line.left;
            next.right = line.right;
            next.source = line.source;
            next.table = line.table;
            next.continuation = true;
            r.Place_Line(std::move(line), keep);
            line = std::move(next);
            x = column;
            start = true;
            after_wrap = true;
        }

        void Add(double at, const Line_Item& part, std::size_t from, std::size_t count) {
            Line_Item item = part;
            item.x = at;
            item.piece.text = part.piece.text.substr(from, count);
            item.offset += from;
            line.items.push_back(std::move(item));
        }

        // A word wider than a whole line, cut between characters where the line is full.
        void Cut(const Token& word) {
            for (const Line_Item& part : word.parts) {
                const std::string_view s = part.piece.text;
                std::size_t from = 0;
                double from_x = x;
                for (std::size_t i = 0; i < s.size();) {
                    const std::size_t n = Character_Length(s, i);
                    const double w = Text_Width(r.out.cr, line.font, part.piece.attributes, s.substr(i, n));
                    if (x + w > right && !start) {
                        if (i > from) Add(from_x, part, from, i - from);
                        Emit(true);
                        from = i;
                        from_x = x;
                    }
                    x += w;
                    start = false;
                    i += n;
                }
                if (s.size() > from) Add(from_x, part, from, s.size() - from);
            }
        }

        void Word(const Token& word) {
            if (x + word.width > right && !start) {
                Emit(true);
                // A column too narrow for the word: the line goes on at the paragraph's indent.
                if (x + word.width > right) x = next_x;
            }
            if (x + word.width > right && word.width > right - next_x) {
                Cut(word);
            } else {
                for (const Line_Item& part : word.parts) {
                    Add(x, part, 0, part.piece.text.size());
                    x += Text_Width(r.out.cr, line.font, part.piece.attributes, part.piece.text);
                }
            }
            start = false;
            after_wrap = false;
        }

        // following: the width of the text after a tab up to the next tab or the end of the line.
        void Lay_Out(const Token& t, double following) {
            switch (t.kind) {
                case Token_Kind::Tab: {
                    bool stop = false;
                    const double to = Next_Tab(x, *t.piece, stop);
                    if (to > right && !start) {
                        Emit(true);
                        return;
                    }
                    if (!line.table && in_column && !start && to + following > right && column + following <= right) {
                        Emit(true);
                        return;
                    }
                    x = to;
                    if (stop) {
                        column = to;
                        in_column = true;
                    }
                    leading = false;
                    start = false;
                    after_wrap = false;
                    return;
                }
                case Token_Kind::Decoration: line.decorations.push_back(*t.piece); return;
                case Token_Kind::Blanks:
                    // Blanks that begin the source line indent it and the lines its wraps begin;
                    // those after a wrap are dropped.
                    if (after_wrap) return;
                    Add(x, t.parts[0], 0, t.parts[0].piece.text.size());
                    x += t.width;
                    if (leading) column = std::max(column, x);
                    return;
                case Token_Kind::Word:
                    leading = false;
                    Word(t);
                    return;
            }
        }
    };

    // The words, blanks, tabs and decorations of a text line in their order; its plain text.
    std::vector<Token> Tokens(const std::vector<Text_Piece>& pieces, const Base_Font& font, std::string& plain) {
        std::vector<Token> tokens;
        std::size_t word = std::string::npos;   // the word still open: no blank or tab since it
        int tab = 0;
        for (const Text_Piece& p : pieces) {
            if (p.kind == Piece_Kind::Tab || p.kind == Piece_Kind::Rule || p.kind == Piece_Kind::Frame) {
                Token t;
                t.kind = p.kind == Piece_Kind::Tab ? Token_Kind::Tab : Token_Kind::Decoration;
                t.piece = &p;
                tokens.push_back(std::move(t));
                if (p.kind == Piece_Kind::Tab) {
                    ++tab;
                    plain += ' ';
                    word = std::string::npos;
                }
                continue;
            }
            const std::string_view text = p.text;
            for (std::size_t i = 0; i < text.size();) {
                const bool blank = Is_Blank(text[i]);
                std::size_t j = i;
                while (j < text.size() && Is_Blank(text[j]) == blank) ++j;
                Line_Item part{0.0, p, tab, plain.size() + i};
                part.piece.text = std::string(text.substr(i, j - i));
                const double w = Text_Width(out.cr, font, p.attributes, part.piece.text);
                if (blank || word == std::string::npos) {
                    Token t;
                    t.kind = blank ? Token_Kind::Blanks : Token_Kind::Word;
                    tokens.push_back(std::move(t));
                    word = blank ? std::string::npos : tokens.size() - 1;
                }
                Token& t = tokens[blank ? tokens.size() - 1 : word];
                t.parts.push_back(std::move(part));
                t.width += w;
                i = j;
            }
            plain += p.text;
        }
        return tokens;
    }

    // A rule or a frame of a table row, drawn over the row from top to top + height.
    void Decoration(const Text_Piece& p, const Output_Line& l, double top) {
        cairo_t* cr = out.cr;
        const double left = l.left, right = l.right, height = l.height;
        auto x_of = [&](double cm, double edge) { return cm < 0.0 ? edge : std::min(left + cm * Points_Per_Cm, right); };
        auto y_of = [&](double f, double edge) { return f < 0.0 ? edge : top + std::clamp(f, 0.0, 1.0) * height; };
        const double xa = x_of(p.numbers[1], left), xb = x_of(p.numbers[2], right);
        const double ya = y_of(p.numbers[3], top), yb = y_of(p.numbers[4], top + height);
        const Rgb8 c = p.coloured ? p.colour : Rgb8{};
        cairo_save(cr);
        cairo_set_line_width(cr, Rule_Width);
        if (p.kind == Piece_Kind::Rule) {
            cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
            cairo_move_to(cr, xa, ya);
            cairo_line_to(cr, xb, yb);
            cairo_stroke(cr);
        } else {
            cairo_rectangle(cr, std::min(xa, xb), std::min(ya, yb), std::fabs(xb - xa), std::fabs(yb - ya));
            if (p.numbers[0] >= 3840.0) {
                // A filled frame: the colour lightened three quarters to white, so that the row's
                // text stays readable on it.
                auto light = [](unsigned char v) { return (v + 3.0 * 255.0) / (4.0 * 255.0); };
                cairo_set_source_rgb(cr, light(c.r), light(c.g), light(c.b));
                cairo_fill_preserve(cr);
            }
            cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }

    // Lays out and places one text line. keep: its last output line stays with what follows (a
    // heading, a label, a line of a short format); the others always stay with the line after
    // them. extra: rules and frames added to its last output line. The split of the text is
    // handed in when the caller has made it already.
    void Text_Line(const Split_Text& split, const Base_Font& font, double first_x, double next_x, double height,
                   const Tab_Set& tabs, bool keep, bool table = false, const std::vector<Text_Piece>& extra = {}) {
        if (split.malformed) Warn("fehlerhafte Steuerfolge im Text übersprungen");
        std::string plain;
        const std::vector<Token> tokens = Tokens(split.pieces, font, plain);
        ++sources;
        if (keep_layout) result.sources.push_back(plain);
        Line_Layout layout{*this, next_x, std::max(Right(), first_x + Smallest_Text_Width), tabs,
                           {font, height, Left(), Right(), sources, false, table, false, {}, {}}, first_x, next_x};
        // The width of the text after each tab, its trailing blanks left out.
        std::vector<double> following(tokens.size(), 0.0);
        for (std::size_t k = tokens.size(); k-- > 0;) {
            if (tokens[k].kind != Token_Kind::Tab) continue;
            double width = 0.0, words = 0.0;
            for (std::size_t n = k + 1; n < tokens.size() && tokens[n].kind != Token_Kind::Tab; ++n) {
                if (tokens[n].kind == Token_Kind::Decoration) continue;
                width += tokens[n].width;
                if (tokens[n].kind == Token_Kind::Word) words = width;
            }
            following[k] = words;
        }
        for (std::size_t k = 0; k < tokens.size(); ++k) layout.Lay_Out(tokens[k], following[k]);
        for (const Text_Piece& p : extra) layout.line.decorations.push_back(p);
        layout.Emit(keep);
    }

    void Text_Line(std::string_view cp437, const Base_Font& font, double first_x, double next_x, double height,
                   const Tab_Set& tabs, bool keep, bool table = false, const std::vector<Text_Piece>& extra = {}) {
        Text_Line(Split_Print_List_Text(cp437), font, first_x, next_x, height, tabs, keep, table, extra);
    }

    Tab_Set Paragraph_Tabs(const Paragraph_Format_Read& format, const Base_Font& font) {
        Tab_Set tabs;
        tabs.origin = Left();
        if (format.uniform_tab_step) {
            const double step = Length(format.tabs[0], font);
            tabs.step = step > 0.0 ? step : Default_Tab_Step;
        } else if (!format.tabs_set) {
            tabs.step = Default_Tab_Step;
        }
        if (!format.uniform_tab_step)
            for (const Print_List_Length& t : format.tabs) tabs.stops.push_back(Left() + Length(t, font));
        std::sort(tabs.stops.begin(), tabs.stops.end());
        return tabs;
    }

    void Paragraph(const Paragraph_Block& block) {
        Base_Font font = Print_List_Font(4);
        // Whether the text line after (run r, line k) in this block is a verdict.
        auto verdict_follows = [&](std::size_t r, std::size_t k) {
            for (std::size_t n = k + 1; r < block.runs.size(); ++r, n = 0)
                for (; n < block.runs[r].lines.size(); ++n)
                    if (block.runs[r].lines[n] != "#NEWPAGE")
                        return Closes_Previous(Split_Print_List_Text(block.runs[r].lines[n]).pieces);
            return false;
        };
        for (std::size_t r = 0; r < block.runs.size(); ++r) {
            const Paragraph_Run& run = block.runs[r];
            font = Print_List_Font(run.format.font);
            font.size *= run.format.scale;
            Move_To(y + Length(run.space_before, font));
            // Indents stay on the page, with at least the smallest width of text right of them.
            const double widest = Right() - Smallest_Text_Width;
            const double first = std::clamp(Left() + Length(run.format.first_indent, font), 0.0, widest);
            const double next = std::clamp(first + Length(run.format.second_indent, font), 0.0, widest);
            const double height = font.size * Line_Spacing + Length(run.format.aux_distance, font);
            const Tab_Set tabs = Paragraph_Tabs(run.format, font);
            const bool short_run = run.lines.size() <= Short_Run_Lines;
            for (std::size_t k = 0; k < run.lines.size(); ++k) {
                if (run.lines[k] == "#NEWPAGE") {
                    Forced_New_Page();
                    continue;
                }
                const Split_Text split = Split_Print_List_Text(run.lines[k]);
                const bool keep = Introduces_Next(split.pieces, font) || (short_run && k + 1 < run.lines.size()) ||
                                  verdict_follows(r, k);
                Text_Line(split, font, first, next, std::max(height, 1.0), tabs, keep);
            }
        }
        Move_To(y + Length(block.space_after, font));
    }

    // Caption lines and heading lines stay with the first row; a row stays with the next one when
    // that one goes on in the last column (the second line of a long meaning).
    void Table(const Table_Block& table) {
        const Base_Font title = Print_List_Font(5);
        const Base_Font caption = {Font_Family::Sans, true, 10.0};
        const Base_Font heading = {Font_Family::Mono, true, Table_Font.size};
        const Tab_Set none{Left(), {}, 0.0};
        for (std::size_t g = 0; g < table.captions.size(); ++g) {
            const Base_Font& f = g == 0 ? title : caption;
            for (const std::string& text : table.captions[g])
                Text_Line(text, f, Left(), Left(), f.size * Line_Spacing, none, true);
        }
        Tab_Set tabs{Left(), {}, 0.0};
        const double unit = Character_Width(out.cr, Table_Font);
        for (double p : table.tab_positions) tabs.stops.push_back(Left() + p * unit);
        std::sort(tabs.stops.begin(), tabs.stops.end());
        const double height = Table_Font.size * Line_Spacing;
        // The rule under the last heading line, along its foot.
        Text_Piece rule;
        rule.kind = Piece_Kind::Rule;
        rule.numbers = {0.0, -1.0, -1.0, 1.0, 1.0};
        table_heading.clear();
        capture_heading = true;
        for (std::size_t k = 0; k < table.headings.size(); ++k)
            Text_Line(table.headings[k], heading, Left(), Left(), height, tabs, true, true,
                      k + 1 == table.headings.size() ? std::vector<Text_Piece>{rule} : std::vector<Text_Piece>{});
        capture_heading = false;
        const double last_column = table.tab_positions.empty()
                                       ? -1.0
                                       : *std::max_element(table.tab_positions.begin(), table.tab_positions.end());
        auto goes_on = [&](const std::string& row) {
            const std::size_t text = row.find_first_not_of(' ');
            return last_column > 0.0 && text != std::string::npos && static_cast<double>(text) >= last_column;
        };
        for (std::size_t k = 0; k < table.rows.size(); ++k)
            Text_Line(table.rows[k], Table_Font, Left(), Left(), height, tabs,
                      k + 1 < table.rows.size() && goes_on(table.rows[k + 1]), true);
        table_heading.clear();
        Move_To(y + Block_Gap);
    }

    void Graphic(const Graphic_Block& block) {
        const Base_Font font = Print_List_Font(4);
        const double line_height = font.size * Line_Spacing;
        const Tab_Set none{Left(), {}, 0.0};
        for (int k = 0; k < 3; ++k)
            if (block.caption_present[k]) Text_Line(block.captions[k], font, Left(), Left(), line_height, none, true);
        const double height = Graphic_Block_Height(block);
        Need(height);
        if (stopped) return;
        Release_Held();
        Draw_Graphic_Block(out.cr, block, Left(), y, result.warnings);
        if (keep_layout) result.graphics.push_back({out.pages, static_cast<int>(result.lines.size()), y, height});
        fresh = false;
        Move_To(y + height + Block_Gap);
        for (int k = 3; k < 6; ++k)
            if (block.caption_present[k]) Text_Line(block.captions[k], font, Left(), Left(), line_height, none, false);
    }

    // An outline entry waits for the line after it, so that it points where that line is drawn.
    void Bookmark(const Layout_Line& l) {
        if (l.integer == 15) return;
        if (l.integer != 0 && l.integer != 16 && l.integer != 17) {
            Warn("unbekannter Lesezeichencode " + std::to_string(l.integer));
            return;
        }
        Held h;
        h.top = y;
        h.is_line = false;
        h.entry = l;
        held.push_back(std::move(h));
    }

    void Add_Outline_Entry(const Layout_Line& l, double at) {
        if (l.integer == 17) {
            if (outline_groups.empty()) Warn("Gliederungsgruppe geschlossen, die nicht offen ist");
            else outline_groups.pop_back();
            return;
        }
        std::string text = Print_List_Plain_Text(l.text);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));
        const int parent = outline_groups.empty() ? 0 : outline_groups.back();
        const int id = Add_Pdf_Outline(out, parent, text, at, l.integer == 16);
        result.outline.push_back({static_cast<int>(outline_groups.size()) + 1, out.pages, text});
        if (l.integer == 16) outline_groups.push_back(id);
    }

    void Layout(const Layout_Line& l) {
        switch (l.call) {
            case Layout_Call::Set_Flags:
            case Layout_Call::Reset_Max_Margin: break;
            case Layout_Call::Reserve_Space:
                if (Body_Bottom - y < l.a * Points_Per_Cm) New_Page();
                break;
            case Layout_Call::Set_Y_Position: Move_To(y + l.a * Points_Per_Cm); break;
            case Layout_Call::Set_Margins:
                if (l.a < 0.0 || l.b < 0.0 ||
                    (l.a + l.b) * Points_Per_Cm > Page_Width - Page_Margin_Left - Page_Margin_Right - Smallest_Text_Width)
                    Warn("Ränder außerhalb der Seite übersprungen");
                else {
                    margin_left = l.a;
                    margin_right = l.b;
                }
                break;
            case Layout_Call::Store_Y_Position:
                Release_Held();
                stored_positions[l.integer] = {out.pages, y};
                break;
            case Layout_Call::Restore_Y_Position: {
                Release_Held();
                const auto it = stored_positions.find(l.integer);
                if (it == stored_positions.end()) Warn("Position " + std::to_string(l.integer) + " nicht gespeichert");
                else if (it->second.first == out.pages) y = it->second.second;
                break;
            }
            case Layout_Call::Push_Margins:
                if (margin_stack.size() < Margin_Stack_Limit) margin_stack.emplace_back(margin_left, margin_right);
                else Warn("Ränderstapel voll");
                break;
            case Layout_Call::Pop_Margins:
                if (margin_stack.empty()) {
                    Warn("Ränderstapel leer");
                    break;
                }
                std::tie(margin_left, margin_right) = margin_stack.back();
                margin_stack.pop_back();
                break;
            case Layout_Call::Set_Bookmark: Bookmark(l); break;
        }
    }

    void Item(const Print_List_Item& item) {
        line = item.line;
        const Print_List_Content& c = item.content;
        if (const auto* p = std::get_if<Paragraph_Block>(&c)) Paragraph(*p);
        else if (const auto* t = std::get_if<Table_Block>(&c)) Table(*t);
        else if (const auto* g = std::get_if<Graphic_Block>(&c)) Graphic(*g);
        else if (const auto* l = std::get_if<Layout_Line>(&c)) Layout(*l);
        else if (const auto* h = std::get_if<Contents_Line>(&c)) out.running_head = h->text;
        else Forced_New_Page();
    }
};

}  // namespace

Print_List_Render_Result Draw_Print_List(std::string_view bytes, const Print_List_Render_Options& options) {
    Print_List_Render_Result result;
    result.read = true;
    const std::vector<Print_List_Item> items = Read_Print_List(bytes, result.warnings);
    Renderer r(result);
    r.keep_layout = options.keep_layout;
    r.out.pdf_path = options.pdf_path;
    r.out.png_dir = options.png_dir;
    r.out.png_stem = options.png_stem;
    r.out.png_dpi = options.png_dpi;
    r.out.pdf_file.readable_for = options.readable_for;
    if (!Open_Output(r.out)) {
        result.error = r.out.error;
        return result;
    }
    Begin_Page(r.out);
    for (const Print_List_Item& item : items) {
        r.Item(item);
        if (r.stopped) break;
    }
    r.Release_Held();
    Finish_Page(r.out);
    result.written = Close_Output(r.out);
    result.error = r.out.error;
    result.pages = r.out.pages;
    return result;
}
