#include "platform/printlist/print_list_fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <string>

#include "text/cp437.h"

namespace {

constexpr double Small_Text = 0.8;         // size of lowered and raised text
constexpr double Lowered_By = 0.2;         // shares of the base size
constexpr double Raised_By = 0.35;
constexpr double Slant = 0.2;              // a face without its italic file: shift per unit of height

struct Face_File {
    const char* path;
    const char* fallback_family;           // a system font when the file is missing
    bool bold, italic;
};

// The faces by family, bold and italic (index 4 family + 2 bold + italic), then the face of the
// signs that the first ones lack, upright and bold.
constexpr std::array<Face_File, 10> Face_Files = {{
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", "sans-serif", false, false},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf", "sans-serif", false, true},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf", "sans-serif", true, false},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf", "sans-serif", true, true},
    {"/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf", "monospace", false, false},
    {"/usr/share/fonts/truetype/liberation2/LiberationMono-Italic.ttf", "monospace", false, true},
    {"/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf", "monospace", true, false},
    {"/usr/share/fonts/truetype/liberation2/LiberationMono-BoldItalic.ttf", "monospace", true, true},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "sans-serif", false, false},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "sans-serif", true, false},
}};
constexpr std::size_t Sign_Faces = 8;

struct Loaded_Face {
    cairo_font_face_t* face = nullptr;
    FT_Face glyphs = nullptr;              // null for a system font: taken to hold every sign
    bool italic = false;                   // the face is drawn italic by itself
};

// The faces, loaded at the first use and kept for the process (cairo holds them while any
// surface draws with them).
const std::array<Loaded_Face, Face_Files.size()>& Faces() {
    static const std::array<Loaded_Face, Face_Files.size()> faces = [] {
        std::array<Loaded_Face, Face_Files.size()> loaded{};
        FT_Library library = nullptr;
        const bool freetype = FT_Init_FreeType(&library) == 0;
        for (std::size_t k = 0; k < Face_Files.size(); ++k) {
            const Face_File& f = Face_Files[k];
            FT_Face face = nullptr;
            if (freetype && FT_New_Face(library, f.path, 0, &face) == 0)
                loaded[k] = {cairo_ft_font_face_create_for_ft_face(face, 0), face, f.italic};
            else
                loaded[k] = {cairo_toy_font_face_create(f.fallback_family,
                                                        f.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                                        f.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL),
                             nullptr, f.italic};
        }
        return loaded;
    }();
    return faces;
}

const Loaded_Face& Main_Face(Font_Family family, bool bold, bool italic) {
    return Faces()[(family == Font_Family::Mono ? 4 : 0) + (bold ? 2 : 0) + (italic ? 1 : 0)];
}

const Loaded_Face& Sign_Face(bool bold) { return Faces()[Sign_Faces + (bold ? 1 : 0)]; }

bool Holds(const Loaded_Face& face, char32_t c) { return !face.glyphs || FT_Get_Char_Index(face.glyphs, c) != 0; }

void Select(cairo_t* cr, const Loaded_Face& face, double size, bool italic) {
    cairo_set_font_face(cr, face.face);
    cairo_matrix_t m;
    cairo_matrix_init(&m, size, 0.0, italic && !face.italic ? -Slant * size : 0.0, size, 0.0, 0.0);
    cairo_set_font_matrix(cr, &m);
}

// A stretch of text drawn with one face: a run of ordinary characters, or one combining mark.
struct Face_Run {
    std::string_view text;
    const Loaded_Face* face;
    bool mark;
};

// Calls the function for each run of the text: characters the main face holds are drawn with
// it, the others with the sign face; a combining mark (U+0300 to U+036F, the macron of λ̄ among
// them) is a run of its own, drawn with the face of the character before it.
template <class F>
void For_Each_Run(std::string_view utf8, const Loaded_Face& main, const Loaded_Face& signs, F&& f) {
    std::size_t start = 0;
    const Loaded_Face* face = nullptr;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t at = i;
        const char32_t c = cp437_detail::Decode_Utf8(utf8, i);
        if (Is_Mark(c)) {
            if (at > start) f(Face_Run{utf8.substr(start, at - start), face, false});
            f(Face_Run{utf8.substr(at, i - at), face ? face : &main, true});
            start = i;
            continue;
        }
        const Loaded_Face* want = Holds(main, c) || !Holds(signs, c) ? &main : &signs;
        if (want != face && at > start) {
            f(Face_Run{utf8.substr(start, at - start), face, false});
            start = at;
        }
        face = want;
    }
    if (start < utf8.size()) f(Face_Run{utf8.substr(start), face ? face : &main, false});
}

double Advance(cairo_t* cr, std::string_view utf8) {
    const std::string text(utf8);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

// The width of one cell of the fixed-pitch face at the font's base size.
double Cell_Width(cairo_t* cr, const Base_Font& font) {
    Select(cr, Main_Face(Font_Family::Mono, false, false), font.size, false);
    return Advance(cr, "0");
}

// Calls the function for each character of the text with its face and the left end of its cell,
// counted from the start of the text; the marks over the cell of the character before them. The
// result is the width of the cells.
template <class F>
double For_Each_Cell(cairo_t* cr, const Base_Font& font, const Text_Attributes& a, std::string_view utf8, F&& f) {
    const double cell = Cell_Width(cr, font);
    const Loaded_Face& main = Main_Face(font.family, font.bold || a.bold, a.italic);
    const Loaded_Face& signs = Sign_Face(font.bold || a.bold);
    double at = 0.0;
    For_Each_Run(utf8, main, signs, [&](const Face_Run& run) {
        if (run.mark) {
            f(run.text, *run.face, at - cell, true);
            return;
        }
        for (std::size_t i = 0; i < run.text.size();) {
            const std::size_t from = i;
            cp437_detail::Decode_Utf8(run.text, i);
            f(run.text.substr(from, i - from), *run.face, at, false);
            at += cell;
        }
    });
    return at;
}

}  // namespace

bool Is_Mark(char32_t c) { return c >= 0x300 && c <= 0x36F; }

Base_Font Print_List_Font(int number) {
    if (number == 5) return {Font_Family::Sans, true, 12.0};
    return {Font_Family::Sans, false, 10.0};
}

void Set_Print_List_Font_Options(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double Text_Size(const Base_Font& font, const Text_Attributes& a) {
    return a.shift != 0 ? font.size * Small_Text : font.size;
}

double Baseline_Shift(const Base_Font& font, const Text_Attributes& a) {
    return a.shift < 0 ? font.size * Lowered_By : a.shift > 0 ? -font.size * Raised_By : 0.0;
}

// A combining mark adds no width: it is drawn back over the character before it by its own
// advance (0 in a proportional face).
double Text_Width(cairo_t* cr, const Base_Font& font, const Text_Attributes& attributes, std::string_view utf8) {
    if (utf8.empty()) return 0.0;
    if (font.family == Font_Family::Mono)
        return For_Each_Cell(cr, font, attributes, utf8, [](std::string_view, const Loaded_Face&, double, bool) {});
    const double size = Text_Size(font, attributes);
    const bool bold = font.bold || attributes.bold;
    double w = 0.0;
    For_Each_Run(utf8, Main_Face(font.family, bold, attributes.italic), Sign_Face(bold), [&](const Face_Run& run) {
        if (run.mark) return;
        Select(cr, *run.face, size, attributes.italic);
        w += Advance(cr, run.text);
    });
    return w;
}

double Character_Width(cairo_t* cr, const Base_Font& font) { return Text_Width(cr, font, {}, "0"); }

void Draw_Text(cairo_t* cr, const Base_Font& font, const Text_Attributes& attributes, double x, double baseline,
               std::string_view utf8, Rgb8 colour) {
    if (utf8.empty()) return;
    const double size = Text_Size(font, attributes);
    const double y = baseline + Baseline_Shift(font, attributes);
    cairo_set_source_rgb(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
    // Shows the text in the selected face with its left end at `at`.
    auto put = [&](std::string_view text, double at) {
        const std::string s(text);
        cairo_move_to(cr, at, y);
        cairo_show_text(cr, s.c_str());
    };
    double end = x;
    if (font.family == Font_Family::Mono) {
        // Each character centred in its cell; a mark drawn back from the end of the cell before
        // it by its own advance.
        const double cell = Cell_Width(cr, font);
        end = x + For_Each_Cell(cr, font, attributes, utf8,
                                [&](std::string_view c, const Loaded_Face& face, double at, bool mark) {
                                    Select(cr, face, size, attributes.italic);
                                    const double w = Advance(cr, c);
                                    put(c, x + at + (mark ? cell - w : (cell - w) / 2.0));
                                });
    } else {
        const bool bold = font.bold || attributes.bold;
        For_Each_Run(utf8, Main_Face(font.family, bold, attributes.italic), Sign_Face(bold), [&](const Face_Run& run) {
            Select(cr, *run.face, size, attributes.italic);
            const double w = Advance(cr, run.text);
            if (run.mark) {
                put(run.text, end - w);
            } else {
                put(run.text, end);
                end += w;
            }
        });
    }
    if (attributes.underline) {
        cairo_new_path(cr);
        cairo_set_line_width(cr, 0.06 * size);
        cairo_move_to(cr, x, y + 0.12 * size);
        cairo_line_to(cr, end, y + 0.12 * size);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

double Pieces_Width(cairo_t* cr, const Base_Font& font, const std::vector<Text_Piece>& pieces) {
    double w = 0.0;
    for (const Text_Piece& p : pieces) {
        if (p.kind == Piece_Kind::Text) w += Text_Width(cr, font, p.attributes, p.text);
        else if (p.kind == Piece_Kind::Tab) w += Text_Width(cr, font, p.attributes, " ");
    }
    return w;
}

void Draw_Pieces(cairo_t* cr, const Base_Font& font, const std::vector<Text_Piece>& pieces, double x,
                 double baseline, Rgb8 colour) {
    for (const Text_Piece& p : pieces) {
        if (p.kind == Piece_Kind::Text) {
            Draw_Text(cr, font, p.attributes, x, baseline, p.text, p.coloured ? p.colour : colour);
            x += Text_Width(cr, font, p.attributes, p.text);
        } else if (p.kind == Piece_Kind::Tab) {
            x += Text_Width(cr, font, p.attributes, " ");
        }
    }
}
