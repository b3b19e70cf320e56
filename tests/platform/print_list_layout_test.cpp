// The viewer's layout as it places the pieces of text: where each piece stands, how large, on
// which line and page. Every fixture is a small print list that shows one rule of the layout.
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/print_list_layout_checks.h"
#include "platform/printlist/print_list_page.h"
#include "platform/printlist/print_list_renderer.h"
#include "test_support.h"
#include "text/cp437.h"

namespace {

constexpr double Cm = 72.0 / 2.54;
constexpr double Left = 2.0 * Cm;          // the page's left margin
constexpr double Right = 19.5 * Cm;        // and its right margin
constexpr double Near = 0.01;              // points

Print_List_Render_Result Lay_Out(const std::string& cp437) {
    Print_List_Render_Options options;
    options.keep_layout = true;
    return Render_Print_List(cp437, options);
}

// A paragraph block in font 4 with the format lines given (flags first), and its text lines.
std::string Paragraph(const std::string& lines, const std::string& format = "0x0\n4\n") {
    return "\n#SHOWPARA\n" + format + "-1\n" + lines + "#END_OF_TEXT\n0x0\n-1\n";
}

// n text lines "<text> 1" to "<text> n" (text in UTF-8), in CP437.
std::string Lines(int n, const char* text) {
    std::string s;
    for (int k = 0; k < n; ++k) s += To_Cp437(std::string(" ") + text + " " + std::to_string(k + 1) + "\n");
    return s;
}

// The text of an output line, its pieces one after the other.
std::string Text_Of(const Placed_Line& line) {
    std::string s;
    for (const Placed_Piece& p : line.pieces) s += p.text;
    return s;
}

// The output lines that show the text, in order.
std::vector<const Placed_Line*> Lines_With(const Print_List_Render_Result& r, const std::string& text) {
    std::vector<const Placed_Line*> found;
    for (const Placed_Line& l : r.lines)
        if (Text_Of(l).find(text) != std::string::npos) found.push_back(&l);
    return found;
}

}  // namespace

// "N╬\Rk,c╬/0╬r": the exponent replaces the index, and ╬r ends both; the text after it stands at
// body size on the baseline, each piece right after the one before it.
TEST(Print_List_Layout, IndexThenExponentEndsWithOneReset) {
    const Print_List_Render_Result r = Lay_Out(Paragraph(" N╬\\Rk,c╬/0╬r = 125.87 kN,  k╬\\1╬r = 8.9\n"_cp));
    ASSERT_EQ(r.lines.size(), 1u);
    const Placed_Line& line = r.lines[0];
    struct Expected {
        const char* text;
        double size, shift;                // shift of the baseline in points, + downwards
    } expected[] = {
        {"N", 10, 0}, {"Rk,c", 8, 2}, {"0", 8, -3.5}, {" ", 10, 0}, {"=", 10, 0}, {" ", 10, 0},
        {"125.87", 10, 0}, {" ", 10, 0}, {"kN,", 10, 0}, {"  ", 10, 0}, {"k", 10, 0}, {"1", 8, 2},
        {" ", 10, 0}, {"=", 10, 0}, {" ", 10, 0}, {"8.9", 10, 0},
    };
    ASSERT_EQ(line.pieces.size(), std::size(expected));
    double x = Left;
    for (std::size_t k = 0; k < line.pieces.size(); ++k) {
        const Placed_Piece& p = line.pieces[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(p.text, expected[k].text);
        EXPECT_NEAR(p.size, expected[k].size, 1e-9);
        EXPECT_NEAR(p.baseline, line.baseline + expected[k].shift, 1e-9);
        EXPECT_NEAR(p.x, x, Near);
        x = p.x + p.width;
    }
}

// ╬r returns to the paragraph's own style whatever was on: bold, colour, lowered text together.
TEST(Print_List_Layout, ResetEndsBoldColourAndIndexTogether) {
    const Print_List_Render_Result r = Lay_Out(Paragraph(" ╬H╬{C 1 230 0 0}F╬\\v╬/2╬r danach\n"_cp));
    ASSERT_EQ(r.lines.size(), 1u);
    const std::vector<Placed_Piece>& p = r.lines[0].pieces;
    ASSERT_EQ(p.size(), 5u);
    EXPECT_TRUE(p[0].attributes.bold && p[0].coloured && p[0].attributes.shift == 0);   // F
    EXPECT_TRUE(p[1].attributes.bold && p[1].coloured && p[1].attributes.shift == -1);  // v
    EXPECT_TRUE(p[2].attributes.bold && p[2].coloured && p[2].attributes.shift == 1);   // 2
    EXPECT_EQ(p[4].text, "danach");
    EXPECT_FALSE(p[4].attributes.bold || p[4].coloured || p[4].attributes.shift != 0);
    EXPECT_EQ(p[4].size, 10.0);
    EXPECT_EQ(p[4].baseline, r.lines[0].baseline);
}

// Lines break only at blanks: however narrow the column, a symbol stays with its index and a
// bracket with what stands before it. Only a word wider than the whole line is cut.
TEST(Print_List_Layout, LinesBreakOnlyAtBlanks) {
    const std::string text =
        " (zur Info: Regelvorspannkraft F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 154.2 kN)\n"
        " Korrelationsbeiwert β╬\\w╬r = 0.80,  f╬\\ck╬r = 25.0 N/mm², A = 2╬/.╬r(l╬\\eff╬r+t╬\\p╬r) = 352.62 cm²\n"_rf;
    for (double width = 4.0; width <= 17.5; width += 0.25) {
        const std::string margins = "#LAYOUT setMarginsCM 1 0 " + std::to_string(17.5 - width) + "\n";
        const Print_List_Render_Result r = Lay_Out(margins + Paragraph(text));
        const std::string context = "width " + std::to_string(width) + " cm";
        Expect_Breaks_At_Blanks(r, context);
        for (const Placed_Line& l : r.lines)
            for (const Placed_Piece& p : l.pieces) {
                if (Is_Blank_Text(p.text)) continue;
                EXPECT_LE(p.x + p.width, Left + width * Cm + Near) << context << ": " << p.text;
            }
    }
    // A word wider than the whole line: cut where the line is full, the rest on the next lines.
    const std::string word(60, 'W');
    const Print_List_Render_Result r = Lay_Out("#LAYOUT setMarginsCM 1 0 14.5\n" + Paragraph(" kurz " + word + "\n"));
    ASSERT_GE(r.lines.size(), 3u);
    EXPECT_EQ(Text_Of(r.lines[0]), "kurz ");
    std::string joined;
    for (std::size_t k = 1; k < r.lines.size(); ++k) {
        EXPECT_NEAR(r.lines[k].pieces[0].x, Left, Near);
        joined += Text_Of(r.lines[k]);
    }
    EXPECT_EQ(joined, word);
}

// A line that overflows its tab column goes on at that column's left edge (its text too long for
// the column of the text before it as well); a line indented by blanks goes on under its first word.
TEST(Print_List_Layout, ContinuationStartsAtItsColumn) {
    const std::string tabs = "0x40\n4\n0x0 3\n2 3\n2 9\n2 15\n";
    const Print_List_Render_Result r = Lay_Out(Paragraph(
        " Randabstand:╬te╬\\2╬r = 30.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,╬te╬\\2╬r = 30.0 mm < 4╬/.╬rt╬\\min╬r + 40 mm = "
        "80.0 mm und noch ein Stück Text, der die Spalte überläuft und länger ist als jede Spalte\n"
        "   eingerückt: ein langer Satz, der über den rechten Rand hinaus läuft und auf der nächsten Zeile unter "
        "seinem ersten Wort weitergeht, nicht am Rand\n"_cp,
        tabs));
    const std::vector<const Placed_Line*> edge = Lines_With(r, "Randabstand:");
    ASSERT_EQ(edge.size(), 1u);
    const int source = edge[0]->source;
    int continuations = 0;
    for (const Placed_Line& l : r.lines) {
        if (l.source != source || !l.continuation) continue;
        ++continuations;
        EXPECT_NEAR(l.pieces[0].x, Left + 9 * Cm, Near) << Text_Of(l);
        EXPECT_EQ(l.pieces[0].tab, 2);
    }
    EXPECT_GE(continuations, 1);
    const std::vector<const Placed_Line*> indented = Lines_With(r, "eingerückt:");
    ASSERT_EQ(indented.size(), 1u);
    const double first_word = indented[0]->pieces[1].x;
    EXPECT_GT(first_word, Left);
    int indented_continuations = 0;
    for (const Placed_Line& l : r.lines)
        if (l.source == indented[0]->source && l.continuation) {
            ++indented_continuations;
            EXPECT_NEAR(l.pieces[0].x, first_word, Near) << Text_Of(l);
        }
    EXPECT_GE(indented_continuations, 1);
    Expect_Breaks_At_Blanks(r, "tab columns");
}

// The body face has Arial's widths (Liberation Sans): the digit 0 is 1139/2048 of the size. The
// signs it lacks come from DejaVu Sans with their own widths there.
TEST(Print_List_Layout, BodyFaceOfArialWidthsWithSignsFromDejaVu) {
    // ⇒, ∥, ⊥ and ⌀ are signs that Liberation Sans lacks.
    const Print_List_Render_Result r = Lay_Out(Paragraph(" 0000000000\n ⇒\n ∥\n ⊥\n ⌀\n"_rf));
    ASSERT_EQ(r.lines.size(), 5u);
    EXPECT_NEAR(r.lines[0].pieces[0].width, 10 * 10.0 * 1139.0 / 2048.0, 1e-6);

    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, &face), 0);
    const char32_t signs[] = {U'⇒', U'∥', U'⊥', U'⌀'};
    for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(FT_Load_Char(face, signs[k], FT_LOAD_NO_SCALE), 0);
        const double advance = 10.0 * face->glyph->advance.x / face->units_per_EM;
        EXPECT_NEAR(r.lines[k + 1].pieces[0].width, advance, 1e-6) << k;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

// Tables are fixed-pitch: an index takes a full cell, so that the column after it stands where the
// blanks of the row put it; the widest annex-table row, 106 cells, fits the 17.5 cm of the page.
TEST(Print_List_Layout, TableCellsAndTheWidestRow) {
    const std::string widest = "6.2.3(3)     α╬\\cw╬r = 1.00                    Beiwert zur Berücksichtigung des "
                               "Spannungszustands im Druckgurt"_cp;
    const Print_List_Render_Result r = Lay_Out(std::string("#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert\n"
                                                           "               γ╬\\M0╬r     = 1.00\n"_rf) +
                                               " " + widest + "\n#END_OF_TEXT\n");
    ASSERT_EQ(r.lines.size(), 3u);
    const std::vector<Placed_Piece>& row = r.lines[1].pieces;
    ASSERT_EQ(row.size(), 7u);
    const double cell = row[0].width / 14.0;   // the 14 blanks before γ (after the line's first blank)
    EXPECT_NEAR(cell, 7.75 * 1229.0 / 2048.0, 1e-6);
    EXPECT_EQ(row[1].text, "γ");
    EXPECT_EQ(row[2].text, "M0");
    EXPECT_NEAR(row[2].x, Left + 15 * cell, 1e-6);
    EXPECT_NEAR(row[2].width, 2 * cell, 1e-6);
    EXPECT_NEAR(row[4].x, Left + 22 * cell, 1e-6);   // "=" after the five blanks
    int characters = 0;
    for (const char c : Print_List_Plain_Text(widest)) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    EXPECT_EQ(characters, 106);
    const Placed_Piece& last = r.lines[2].pieces.back();
    EXPECT_NEAR(last.x + last.width, Left + 106 * cell, 1e-6);
    EXPECT_LE(last.x + last.width, Right);
}

// Page breaks: a heading and a label stay with the line after them, the line before a verdict with
// the verdict, the lines of one text line and of a format of four lines stay on one page, and an
// outline entry goes along with its heading.
TEST(Print_List_Layout, PageBreaksKeepWhatBelongsTogether) {
    // 58 lines of 12.5 pt fill the 25.9 cm of a page; the filler leaves one or two lines at its foot.
    const std::string long_line = " Mittlerer Durchmesser des Schraubenkopfes oder der Mutter, der kleinere Wert von "
                                  "Schlüsselweite und Eckenmaß: d╬\\m╬r = 33.5 mm\n"_cp;
    const std::string after = Paragraph(Lines(6, "Zeile danach"));
    struct Case {
        const char* name;
        int filler;
        std::string text;
        const char* first;                 // what must begin page 2
        const char* last;                  // what must stand on page 2 with it
    } cases[] = {
        {"heading", 57, Paragraph(" ╬HDurchstanzen\n"_cp) + after, "Durchstanzen", "Zeile danach 1"},
        {"underlined title", 57, Paragraph(" ╬_Durchstanzen╬r\n"_cp) + after, "Durchstanzen", "Zeile danach 1"},
        // A remark in italics after the title leaves it a title.
        {"title with a remark", 57, Paragraph(" ╬_Abscheren╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)\n"_cp) + after, "Abscheren",
         "Zeile danach 1"},
        // The verdict, bold in colour, does not begin a page without the utilisation before it, a
        // run of its own 0.3 cm below it as the checks write them.
        {"verdict", 57,
         "\n#SHOWPARA\n0x1004\n2 0.3\n0x0\n4\n-1\n ╬Hmaximale Ausnutzung U╬\\max╬r╬H = 0.795  <  1\n#END_OF_TEXT\n"
         "0x1004\n2 0.3\n0x0\n4\n-1\n ╬B╬{C 1 40 140 255}Nachweis erbracht╬{C 768}\n#END_OF_TEXT\n0x0\n-1\n"_cp,
         "maximale Ausnutzung", "Nachweis erbracht"},
        {"heading before a table", 57, Paragraph(" ╬HAnhang\n"_cp) + "#SHOWTABLE\n0 0 1\n Titel\n0 0 -1 -1\n#END_OF_TEXT\n",
         "Anhang", "Titel"},
        {"label", 57, Paragraph(" Rechenparameter:\n" + Lines(6, "Wert")), "Rechenparameter:", "Wert 1"},
        // The writers move back by the gap under a caption block; at the foot of a page the move
        // must not bring the table up over its caption on the next page.
        {"caption before its table", 57,
         "#SHOWTABLE\n0 0 1\n Titel\n0 0 -1 -1\n#END_OF_TEXT\n#LAYOUT setYPositionCM 1 -0.5\n"
         "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel\n Zeile\n#END_OF_TEXT\n",
         "Titel", "Kapitel"},
        {"wrapped line", 57, Paragraph(long_line + Lines(6, "Zeile danach")), "Mittlerer", "33.5 mm"},
        {"four-line format", 56, Paragraph(Lines(4, "Literatur")) + after, "Literatur 1", "Literatur 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Print_List_Render_Result r =
            Lay_Out(Paragraph(Lines(c.filler, "Füllzeile")) + "#LAYOUT setBookmark 0 «Eintrag»\n"_cp + c.text);
        const std::vector<const Placed_Line*> first = Lines_With(r, c.first), last = Lines_With(r, c.last);
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(last.empty());
        EXPECT_EQ(first.front()->page, 2);
        EXPECT_NEAR(first.front()->top, Body_Top, 1e-9);
        EXPECT_EQ(last.front()->page, 2);
        if (last.front() != first.front()) {
            EXPECT_GE(last.front()->top + 1e-9, first.front()->top + first.front()->height);
        }
        const std::vector<const Placed_Line*> filler = Lines_With(r, "Füllzeile");
        ASSERT_EQ(filler.size(), static_cast<std::size_t>(c.filler));
        EXPECT_EQ(filler.back()->page, 1);
        ASSERT_EQ(r.outline.size(), 1u);
        EXPECT_EQ(r.outline[0].page, 2);
    }
}

TEST(Print_List_Layout, EveryLineStandsWithinTheBody) {
    // A forward move larger than a page while a heading waits for what follows it.
    const Print_List_Render_Result r =
        Lay_Out(Paragraph(Lines(20, "Füllzeile")) + Paragraph(" ╬HDurchstanzen\n"_cp) +
                "#LAYOUT setYPositionCM 1 40\n" + Paragraph(" ╬HNachweis\n"_cp + Lines(3, "Zeile danach")));
    ASSERT_FALSE(r.lines.empty());
    for (const Placed_Line& l : r.lines) {
        EXPECT_GE(l.top + 1e-9, Body_Top) << Text_Of(l);
        EXPECT_LE(l.top + l.height, Body_Bottom + 1e-9) << Text_Of(l) << " on page " << l.page;
    }
}

// A formula after a tab that would run over the right edge from its stop, but fits whole in the
// column of the formula before it, goes on whole to the next line in that column (the second rule
// of a slotted hole's spacing, "p₁ < min(14·t_min, 200 mm)", behind the longer first one); one that
// does not fit there either is broken in its own column as before.
TEST(Print_List_Layout, FormulaAfterATabStaysWholeInItsColumn) {
    const std::string step = "0x40\n4\n0x2\n2 3\n";   // a tab every 3 cm, as the distance lines have
    const std::string spacing =
        " Lochabstand:╬tp╬\\1╬r = 70.0 mm > 2.2╬/.╬rd╬\\0╬r+2╬/.╬rΔL = 52.4 mm,  ╬tp╬\\1╬r = 70.0 mm < min(14╬/.╬rt╬\\min╬r, "
        "200 mm) = 140.0 mm\n"_rf;
    const Print_List_Render_Result r = Lay_Out(Paragraph(spacing, step));
    ASSERT_EQ(r.lines.size(), 2u);
    const Placed_Line &first = r.lines[0], &second = r.lines[1];
    // (The raised dot of the products is the piece ".".)
    EXPECT_EQ(Text_Of(first), "Lochabstand:p1 = 70.0 mm > 2.2.d0+2.ΔL = 52.4 mm,  ");
    EXPECT_TRUE(second.continuation);
    EXPECT_EQ(Text_Of(second), "p1 = 70.0 mm < min(14.tmin, 200 mm) = 140.0 mm");
    // Both formulas begin at the first column, 3 cm from the margin.
    EXPECT_NEAR(first.pieces[1].x, Left + 3 * Cm, Near);
    EXPECT_EQ(first.pieces[1].tab, 1);
    EXPECT_NEAR(second.pieces[0].x, Left + 3 * Cm, Near);
    EXPECT_EQ(second.pieces[0].tab, 2);

    // With a longer second text that fits whole in no column it is broken in its own column, where
    // its first line begins.
    const std::string wide = " Lochabstand:╬tp╬\\1╬r = 70.0 mm > 2.2╬/.╬rd╬\\0╬r+2╬/.╬rΔL = 52.4 mm,  ╬tp╬\\1╬r = 70.0 "
                             "mm < min(14╬/.╬rt╬\\min╬r, 200 mm) = 140.0 mm und mehr Text dahinter, der in keiner Spalte "
                             "ganz Platz findet\n"_rf;
    const Print_List_Render_Result w = Lay_Out(Paragraph(wide, step));
    ASSERT_GE(w.lines.size(), 2u);
    ASSERT_GE(w.lines[0].pieces.size(), 2u);
    const auto own = std::find_if(w.lines[0].pieces.begin(), w.lines[0].pieces.end(),
                                  [](const Placed_Piece& p) { return p.tab == 2; });
    ASSERT_NE(own, w.lines[0].pieces.end());
    EXPECT_NEAR(own->x, Left + 12 * Cm, Near);
    for (const Placed_Line& l : w.lines)
        if (l.continuation) {
            EXPECT_EQ(l.pieces[0].tab, 2) << Text_Of(l);
            EXPECT_NEAR(l.pieces[0].x, own->x, Near) << Text_Of(l);
        }
    Expect_Breaks_At_Blanks(w, "wide formula");
}

// A table that goes on over a page break begins the new page with its heading again; a table whose
// heading goes to the next page with its first row has it there once.
TEST(Print_List_Layout, TableContinuedOnTheNextPageRepeatsItsHeading) {
    std::string rows;
    for (int k = 1; k <= 90; ++k) rows += " " + std::to_string(k) + "            Zeile " + std::to_string(k) + "\n";
    const std::string table = "#SHOWTABLE\n0 0 1\n Titel\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert\n" + rows + "#END_OF_TEXT\n";
    for (int filler : {0, 30, 56}) {
        SCOPED_TRACE(filler);
        const Print_List_Render_Result r =
            Lay_Out((filler ? Paragraph(Lines(filler, "Füllzeile")) : std::string()) + table);
        ASSERT_GE(r.pages, 2);
        const std::vector<const Placed_Line*> headings = Lines_With(r, "Kapitel      Wert");
        // One heading on each page that holds rows, at the top of the rows there.
        std::vector<int> pages_with_rows;
        for (const Placed_Line& l : r.lines)
            if (l.table && Text_Of(l).find("Zeile") != std::string::npos &&
                (pages_with_rows.empty() || pages_with_rows.back() != l.page))
                pages_with_rows.push_back(l.page);
        ASSERT_EQ(headings.size(), pages_with_rows.size());
        for (std::size_t k = 0; k < headings.size(); ++k) {
            const Placed_Line* h = headings[k];
            EXPECT_EQ(h->page, pages_with_rows[k]);
            EXPECT_TRUE(h->table);
            // The rows of its page stand under it.
            for (const Placed_Line& l : r.lines)
                if (l.page == h->page && l.table && Text_Of(l).find("Zeile") != std::string::npos) {
                    EXPECT_GE(l.top + 1e-9, h->top + h->height) << Text_Of(l);
                }
            if (k > 0) {
                EXPECT_NEAR(h->top, Body_Top, 1e-9);
            }
        }
        // Every row once, in order.
        int expected = 1;
        for (const Placed_Line& l : r.lines) {
            const std::string text = Text_Of(l);
            const std::size_t at = text.find("Zeile ");
            if (!l.table || at == std::string::npos) continue;
            EXPECT_EQ(text.substr(at), "Zeile " + std::to_string(expected));
            ++expected;
        }
        EXPECT_EQ(expected, 91);
    }
}
