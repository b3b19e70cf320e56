// Faces and text drawing of the print-list viewer. The report's layout (tab stops in 3 cm steps,
// columns of formulas) is made for a body face of Arial's widths; the viewer draws it in the
// metric-compatible Liberation Sans of fonts-liberation2 and its tables in Liberation Mono, each
// in its own regular, bold, italic and bold italic file, loaded once by file path through
// FreeType. A character that a face lacks (⇒, ∥, ⊥, ⌀) is drawn from DejaVu Sans instead.
// Lowered and raised text is 0.8 of the size, lowered by 0.2 and raised by 0.35 of the size. In
// the fixed-pitch face every character, small ones included, takes one cell of the base size, so
// that the columns the table rows lay out with blanks stay straight. Glyphs are drawn without
// hinting, so that measures and pixels are the same on every output.
#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

#include "platform/printlist/print_list_text.h"

enum class Font_Family { Sans, Mono };

struct Base_Font {
    Font_Family family = Font_Family::Sans;
    bool bold = false;
    double size = 10.0;                    // points
};

// The viewer's fonts by print-list number: 5 is Liberation Sans Bold 12 pt, every other number
// Liberation Sans 10 pt.
Base_Font Print_List_Font(int number);

// The table font: Liberation Mono at the size where the widest annex-table row, 106 cells, fits
// the 17.5 cm between the page margins (106 × 0.6 × 7.75 pt = 17.4 cm).
inline constexpr Base_Font Table_Font = {Font_Family::Mono, false, 7.75};

// Height of capital letters as a share of the size (Liberation Sans: 1409 of 2048 units).
inline constexpr double Capital_Height = 0.688;

// Glyph options for every context that draws or measures text.
void Set_Print_List_Font_Options(cairo_t* cr);

// A combining mark (U+0300 to U+036F, the macron of λ̄ among them): drawn over the character
// before it.
bool Is_Mark(char32_t c);

double Text_Width(cairo_t* cr, const Base_Font& font, const Text_Attributes& attributes, std::string_view utf8);
// The width of the digit 0 in the font: the character unit of paragraph lengths and table tabs.
double Character_Width(cairo_t* cr, const Base_Font& font);
// The size at which text with the attributes is drawn (smaller for lowered and raised text).
double Text_Size(const Base_Font& font, const Text_Attributes& attributes);
// How far text with the attributes is drawn below the line's baseline (negative: above it).
double Baseline_Shift(const Base_Font& font, const Text_Attributes& attributes);

// Draws UTF-8 text with its left end on the baseline point, in the colour.
void Draw_Text(cairo_t* cr, const Base_Font& font, const Text_Attributes& attributes, double x, double baseline,
               std::string_view utf8, Rgb8 colour);

// One line of pieces without wrapping (texts of graphic blocks): its width, and the drawing with
// its left end at x; a tab counts as one blank, rules and frames are not drawn.
double Pieces_Width(cairo_t* cr, const Base_Font& font, const std::vector<Text_Piece>& pieces);
void Draw_Pieces(cairo_t* cr, const Base_Font& font, const std::vector<Text_Piece>& pieces, double x,
                 double baseline, Rgb8 colour);
