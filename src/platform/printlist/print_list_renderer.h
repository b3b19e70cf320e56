// The print-list viewer: renders a print-list file to a PDF (with the outline of its bookmarks) and,
// when asked, to one PNG image per page. The choices of the rendering are listed in
// docs/print-list-format.md, section "Darstellung". The drawing runs on cairo in the drawing module
// (backend_modules.h), loaded at the first call; when it cannot be loaded, the result is neither read
// nor written and the error names the missing module or library.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/printlist/print_list_reader.h"
#include "platform/printlist/print_list_text.h"

struct Print_List_Render_Options {
    std::string pdf_path;                  // empty: no PDF
    std::string png_dir;                   // empty: no images
    std::string png_stem = "seite";        // images "<png_dir>/<png_stem>-<n>.png"
    double png_dpi = 100.0;
    bool keep_layout = false;              // keep where every piece of text was placed
    mode_t readable_for = 0;               // read bits the PDF grants whatever a planted one had
};

// A piece of text as it was placed on its page (lengths in points, y downwards from the top edge
// of the page).
struct Placed_Piece {
    std::string text;                      // UTF-8
    double x = 0.0;                        // left end
    double baseline = 0.0;                 // where it is drawn: the line's, lowered or raised
    double width = 0.0;
    double size = 0.0;                     // the size it is drawn at
    Text_Attributes attributes;
    bool coloured = false;
    Rgb8 colour;
    int tab = 0;                           // tab jumps of its text line before it
    std::size_t offset = 0;                // where it begins in the plain text of its text line
};

// One output line: a text line of the list, or the part of one that a wrap begins.
struct Placed_Line {
    int page = 1;
    int number = 0;                        // counted from 1 through the list
    int source = 0;                        // its text line, counted from 1 (Print_List_Render_Result::sources)
    bool continuation = false;             // begun by a wrap of its text line
    bool table = false;                    // a row or heading of a table
    double top = 0.0;
    double height = 0.0;
    double baseline = 0.0;
    std::vector<Placed_Piece> pieces;
};

// A graphic block as it was placed: its page, the number of the output lines drawn before it, and
// its top and height (points).
struct Placed_Graphic {
    int page = 1;
    int after_line = 0;
    double top = 0.0;
    double height = 0.0;
};

// An outline entry: its depth (1 at the top), its page and its text (UTF-8, escapes removed).
struct Print_List_Outline_Entry {
    int level = 1;
    int page = 1;
    std::string text;
};

struct Print_List_Render_Result {
    bool read = false;                     // the input could be read
    bool written = false;                  // every output was written
    int pages = 0;
    Print_List_Warnings warnings;          // what was skipped
    std::vector<Print_List_Outline_Entry> outline;
    std::string error;                     // German message when not read or not written: a line for
                                           // each output that could not be written (PDF, every page image)
    // With keep_layout: the output lines in the order drawn, and the plain text of each text line
    // (UTF-8, escapes left out, a tab as one blank).
    std::vector<Placed_Line> lines;
    std::vector<std::string> sources;
    std::vector<Placed_Graphic> graphics;  // with keep_layout: the graphic blocks in the order drawn
};

// A document never grows beyond this many pages; the rest is left out with a warning.
inline constexpr int Print_List_Page_Limit = 5000;

Print_List_Render_Result Render_Print_List(std::string_view bytes, const Print_List_Render_Options& options);
// The list read from its file: only a regular file is read, never waited on ("Die Druckliste X (eine
// Pipe) kann nicht gelesen werden."), and a PDF path that leads to the list itself, by its own name,
// a second name or a link, is refused before anything is written ("Die Datei X (die Druckliste
// selbst) kann nicht geschrieben werden.").
Print_List_Render_Result Render_Print_List_File(const std::string& path, const Print_List_Render_Options& options);
// The renderer itself, in the drawing module: Render_Print_List calls it through the module's table.
Print_List_Render_Result Draw_Print_List(std::string_view bytes, const Print_List_Render_Options& options);

// The PDF beside a print list: the path with its extension replaced by ".pdf" (added when there is
// none).
std::string Print_List_Pdf_Path(const std::string& path);
