// Whole reports as the print-list viewer lays them out: the five example positions and generated
// positions of anchor bolts, pins, fillet, plug and slot welds, a row of four bolts and a group of
// bolt rows, each with every print section on (detail level 2, sketches, input, partial factors,
// annex tables, standards, remarks), written by the batch road and rendered by the viewer. The
// checks hold for every line of them: breaks fall on blanks, a continuation begins at its tab
// column, no heading or label ends a page, no verdict begins one without its utilisation, no line
// covers another, and the report holds no byte that is neither a printable character nor a
// declared sign of the report font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/connection_record.h"
#include "example_positions.h"
#include "report_positions.h"
#include "frame/code_edition.h"
#include "platform/print_list_layout_checks.h"
#include "platform/printlist/print_list_renderer.h"
#include "test_support.h"
#include "text/cp437.h"

namespace fs = std::filesystem;

namespace {

void Every_Section_On(Connection_Record& R) {
    Print_Settings& P = R.print;
    P.graphics = 1;
    P.extra_information = 1;
    P.safety_factors = 1;
    P.input_parameters = 1;
    P.annex_parameters = 1;
    P.standards = 1;
    P.detail_level = Detail_Full;
    static std::string remarks = To_Cp437("Lasten aus der Statik Pos. 7; die Schrauben werden planmäßig vorgespannt.");
    P.remarks = remarks.data();
}

// A verdict: bold throughout and coloured ("Nachweis erbracht").
bool Is_Verdict(const Placed_Line& l) {
    bool any = false, verdict = true;
    for (const Placed_Piece& p : l.pieces) {
        if (Is_Blank_Text(p.text)) continue;
        any = true;
        verdict = verdict && p.attributes.bold && p.coloured;
    }
    return any && verdict;
}

struct Layout_Position {
    std::string id;
    void (*setup)(Connection_Record&);
};

// A heading (bold or underlined throughout and not coloured, or in the chapter font of 12 pt) or
// the last line of a label (a text line that ends with a colon).
bool Introduces_Next(const Print_List_Render_Result& r, const Placed_Line& l, bool last_of_its_text) {
    if (l.table) return false;
    const std::string& text = r.sources[l.source - 1];
    const std::size_t end = text.find_last_not_of(' ');
    if (last_of_its_text && end != std::string::npos && text[end] == ':') return true;
    bool any = false, bold = true, underlined = true, coloured = false, chapter = true;
    for (const Placed_Piece& p : l.pieces) {
        if (Is_Blank_Text(p.text)) continue;
        coloured = coloured || p.coloured;
        // A remark in italics after a title ("Abscheren  (mit F_v,Ed/2)") leaves it a title.
        if (any && p.attributes.italic) continue;
        any = true;
        bold = bold && p.attributes.bold;
        underlined = underlined && p.attributes.underline;
        chapter = chapter && p.size == 12.0;
    }
    return any && !coloured && (bold || underlined || chapter);
}

// Bytes a report may hold: printable ASCII and line feeds, the CP437 letters and signs outside
// the block of box-drawing characters (umlauts, ß, ², ≤, ≥, «, »), and in that block only the
// escape byte and the signs the report font puts there in place of a box character.
bool Allowed_Report_Byte(unsigned char b) {
    if (b == '\n' || (b >= 0x20 && b < 0x7F)) return true;
    if (b < 0x80 || b == 0xFF) return false;
    if (b < 0xB0 || b > 0xDF || b == 0xCE) return true;
    const std::string one(1, static_cast<char>(b));
    return From_Cp437_Signs(one) != From_Cp437(one);
}

// The text of the PDF as poppler reads it: no line begins with the rest of a formula, an
// equals sign or a closing bracket that a break has cut from what stands before it.
void Expect_Text_Lines_Whole(const std::string& pdf, const std::string& text_file) {
    ASSERT_EQ(Run_Program_File("pdftotext", ".", {"-layout", pdf, text_file}, {}).exit_code, 0);
    std::istringstream lines(Read_File(text_file));
    for (std::string l; std::getline(lines, l);) {
        const std::size_t start = l.find_first_not_of(" \f");
        if (start == std::string::npos) continue;
        EXPECT_NE(l.compare(start, 2, "= "), 0) << l;
        EXPECT_NE(l[start], ')') << l;
    }
}

struct Report_Layout : ::testing::Test {
    Scratch_Dir dir;

    void SetUp() override {
        fs::copy(std::string(BASIS_SOURCE_DIR) + "/host", dir.file("host"), fs::copy_options::recursive);
        fs::copy(std::string(BASIS_SOURCE_DIR) + "/examples", dir.path,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    // The batch road on the position's files; its report as bytes.
    std::string Run(const std::string& id) {
        const Program_Run run = Run_Executable(dir.path, {id, "0", "1", "1", "-refresh"},
                                               {"EXEC=" + dir.file("host/EXEC"), "DATA=" + dir.file("host/DATA"),
                                                "DRAM=" + dir.file("host/DRAM")});
        EXPECT_EQ(run.exit_code, 1) << run.err;
        return File_Exists(dir.file(id + "_01.OLI")) ? Read_File(dir.file(id + "_01.OLI")) : std::string();
    }

    // The report of the position with every print section on.
    std::string Report_Of(const Layout_Position& p) {
        static Connection_Record R{};
        p.setup(R);
        Every_Section_On(R);
        const std::string input = Capture_Output([&](FILE* s) { Write_Input_File(s, &R); });
        R.print.remarks = nullptr;   // the static text is not the record's to free
        Write_File(dir.file(p.id + "_01.INP"), input + "\n\nACTIV_NADNAME\n" + To_Cp437("«Deutschland»") + "\n");
        Write_File(dir.file(p.id + "_01.TXT"), "1\n9\n" + p.id + "\n");
        return Run(p.id);
    }
};

}  // namespace

TEST_F(Report_Layout, EveryLineOfTheReportsStandsWhereItBelongs) {
    const Layout_Position positions[] = {
        {"B001", Example_Positions[0].setup}, {"B002", Example_Positions[1].setup},
        {"B003", Example_Positions[2].setup}, {"B004", Example_Positions[3].setup},
        {"B005", Example_Positions[4].setup}, {"A001", Anchor_Position},
        {"W001", Weld_Position},
        {"P001", Pin_Position}, {"P002", Pin_Position_2010},
        {"W002", Plug_Weld_Position}, {"W003", Slot_Weld_Position},
        {"T001", Four_Bolt_Position}, {"T002", Row_Group_Position},
    };
    for (const Layout_Position& position : positions) {
        SCOPED_TRACE(position.id);
        const std::string report = Report_Of(position);
        ASSERT_FALSE(report.empty());
        int line = 1;
        for (const char c : report) {
            EXPECT_TRUE(Allowed_Report_Byte(static_cast<unsigned char>(c)))
                << "line " << line << ": byte 0x" << std::hex << (static_cast<unsigned>(c) & 0xFF) << std::dec;
            line += c == '\n';
        }

        Print_List_Render_Options options;
        options.keep_layout = true;
        options.pdf_path = dir.file(position.id + ".pdf");
        const Print_List_Render_Result r = Render_Print_List(report, options);
        ASSERT_TRUE(r.written) << r.error;
        EXPECT_EQ(r.warnings.count, 0) << (r.warnings.texts.empty() ? "" : r.warnings.texts[0]);
        EXPECT_GT(r.pages, 1);

        // A wrap falls on a blank or a tab, and never before an index or exponent.
        Expect_Breaks_At_Blanks(r, position.id);
        for (std::size_t k = 0; k < r.lines.size(); ++k) {
            const Placed_Line& l = r.lines[k];
            const std::string& text = r.sources[l.source - 1];
            if (l.continuation && !l.pieces.empty()) {
                const Placed_Piece& first = l.pieces[0];
                EXPECT_EQ(first.attributes.shift, 0) << text;
                // After a tab the line goes on where the text after that tab began.
                if (first.tab > 0) {
                    double column = -1.0;
                    for (const Placed_Line& earlier : r.lines) {
                        if (earlier.source != l.source) continue;
                        const auto at = std::find_if(earlier.pieces.begin(), earlier.pieces.end(),
                                                     [&](const Placed_Piece& p) { return p.tab == first.tab; });
                        if (at == earlier.pieces.end()) continue;
                        column = at->x;
                        break;
                    }
                    EXPECT_NEAR(first.x, column, 0.01) << text;
                }
            }
            // The last line of a page is no heading and no label, unless the report ends there.
            const bool page_ends = k + 1 < r.lines.size() && r.lines[k + 1].page != l.page;
            const bool last_of_its_text = k + 1 == r.lines.size() || r.lines[k + 1].source != l.source;
            // A heading may end the text of a page whose sketch stands under it.
            const bool sketch_follows = std::any_of(r.graphics.begin(), r.graphics.end(), [&](const Placed_Graphic& g) {
                return g.page == l.page && g.after_line >= l.number;
            });
            if (page_ends && !sketch_follows) {
                EXPECT_FALSE(Introduces_Next(r, l, last_of_its_text))
                    << "page " << l.page << " ends with \"" << text << "\"";
            }
            // A verdict stands on the page of the utilisation before it.
            if (k > 0 && Is_Verdict(l)) { EXPECT_EQ(r.lines[k - 1].page, l.page) << text; }
        }

        // No line covers another: lines that share a height stand side by side (the version line
        // beside the first heading).
        for (std::size_t i = 0; i < r.lines.size(); ++i)
            for (std::size_t j = i + 1; j < r.lines.size() && r.lines[j].page == r.lines[i].page; ++j) {
                const Placed_Line &a = r.lines[i], &b = r.lines[j];
                if (a.pieces.empty() || b.pieces.empty()) continue;
                const bool beside = a.pieces.back().x + a.pieces.back().width <= b.pieces.front().x + 0.01 ||
                                    b.pieces.back().x + b.pieces.back().width <= a.pieces.front().x + 0.01;
                EXPECT_TRUE(b.top >= a.top + a.height - 0.01 || a.top >= b.top + b.height - 0.01 || beside)
                    << "page " << a.page << ": \"" << r.sources[a.source - 1] << "\" and \""
                    << r.sources[b.source - 1] << "\" cover each other";
            }

        Expect_Text_Lines_Whole(options.pdf_path, dir.file(position.id + ".txt"));
    }
}

// The five examples as they are shipped, rendered to PDF by the viewer's command line.
TEST_F(Report_Layout, ShippedExamplesReadAsTextWithoutBrokenFormulas) {
    for (const char* id : {"B001", "B002", "B003", "B004", "B005"}) {
        SCOPED_TRACE(id);
        ASSERT_FALSE(Run(id).empty());
        const std::string pdf = dir.file(std::string(id) + ".pdf");
        ASSERT_EQ(Run_Program_File(DRUCKLISTE_EXECUTABLE, dir.path, {dir.file(std::string(id) + "_01.OLI"), pdf}, {})
                      .exit_code,
                  0);
        Expect_Text_Lines_Whole(pdf, dir.file(std::string(id) + ".txt"));
    }
}
