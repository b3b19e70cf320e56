/*
 * Renders the print list's pages with cairo: each page is drawn into a recording surface, and when
 * it ends the running head is added and the recording is replayed into a PDF written through a
 * stream and, when a folder is set, into one PNG per page. Open_Output comes first, then a
 * Begin_Page and Finish_Page pair for each page, then Close_Output; all of them share one
 * Print_List_Output, whose cr and recording are live only between Begin_Page and Finish_Page. A
 * failure does not stop the run: it is appended as a line to out.error, and Close_Output returns
 * false when any line was collected. The PDF goes into a replacing file that takes the old file's
 * place only when cairo finished without an error.
 */
#include "platform/printlist/print_list_page.h"

#include <cairo-pdf.h>

#include <cmath>
#include <cstdio>

#include "platform/host/replacing_file.h"
#include "platform/printlist/print_list_fonts.h"
#include "text/stream_print.h"

namespace {

constexpr double Head_Baseline = Page_Margin_Top + 0.4 * Points_Per_Cm;
constexpr double Head_Rule = Page_Margin_Top + 0.55 * Points_Per_Cm;
constexpr double Head_Gap = 0.5 * Points_Per_Cm;   // between the contents text and the page number

// Each output that cannot be written is named on a line of its own: the PDF and every page image.
void Fail(Print_List_Output& out, const std::string& text) {
    // The first message gets no separator and each later one is preceded by "\n", so error holds
    // one failure per line.
    out.error += (out.error.empty() ? "" : "\n") + text;
}

// Draws into the current page's cr, so it may run only while a page is open; Finish_Page calls it
// before destroying cr. The number comes from out.pages, the count of pages begun, so it is the
// current page's number.
void Draw_Running_Head(Print_List_Output& out) {
    cairo_t* cr = out.cr;
    const Base_Font font = Print_List_Font(4);
    const Rgb8 black;
    const std::string page = Format_Text("Seite %d", out.pages);
    const double page_width = Text_Width(cr, font, {}, page);
    const double right = Page_Width - Page_Margin_Right;
    // The page number is right-aligned: its left edge is the right margin minus its measured
    // width.
    Draw_Text(cr, font, {}, right - page_width, Head_Baseline, page, black);
    cairo_save(cr);
    // The clip runs from the top of the sheet down to Body_Top and ends Head_Gap before the page
    // number, so a long contents text is cut off instead of running into "Seite n". The save and
    // restore keep the clip from applying to the rule drawn after it.
    cairo_rectangle(cr, Page_Margin_Left, 0.0, right - page_width - Head_Gap - Page_Margin_Left, Body_Top);
    cairo_clip(cr);
    Draw_Pieces(cr, font, Split_Print_List_Text(out.running_head).pieces, Page_Margin_Left, Head_Baseline, black);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    // A 0.5 pt black rule from the left margin to the right margin, under both texts.
    cairo_set_line_width(cr, 0.5);
    cairo_move_to(cr, Page_Margin_Left, Head_Rule);
    cairo_line_to(cr, right, Head_Rule);
    cairo_stroke(cr);
}

// Cairo's writer of the PDF and of the page images: into the new file of the one writer.
cairo_status_t Write_To_File(void* closure, const unsigned char* data, unsigned int length) {
    // Reports a write error whenever fwrite takes fewer bytes than offered, so cairo records the
    // failure in the surface status. The closure must be the FILE* of the file being written.
    return std::fwrite(data, 1, length, static_cast<FILE*>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                                : CAIRO_STATUS_WRITE_ERROR;
}

void Write_Image(Print_List_Output& out) {
    // Converts points (72 per inch) to pixels. At the default 100 dpi, k is about 1.389, and A4
    // (595.3 × 841.9 pt) becomes 827 × 1169 pixels.
    const double k = out.png_dpi / 72.0;
    const int w = static_cast<int>(std::lround(Page_Width * k));
    const int h = static_cast<int>(std::lround(Page_Height * k));
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(image);
    // RGB24 has no alpha, so the page is painted white first and transparent parts of the
    // recording come out as white paper.
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_paint(cr);
    // The scale is set before the recording becomes the source, so the page's point coordinates
    // are replayed at pixel size.
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, out.recording, 0.0, 0.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // For example, dir "out", stem "list" and page 3 give "out/list-3.png".
    const std::string path = Format_Text("%s/%s-%d.png", out.png_dir.c_str(), out.png_stem.c_str(), out.pages);
    std::string refusal;
    // Returns 0 when cairo wrote the whole PNG stream and 1 otherwise.
    const auto write = [image](FILE* f) {
        return cairo_surface_write_to_png_stream(image, Write_To_File, f) == CAIRO_STATUS_SUCCESS ? 0 : 1;
    };
    // An image that cannot be written only adds a message; the surface is still destroyed and
    // later pages continue.
    if (Write_File_Replacing(path.c_str(), write, &refusal) != 0)
        Fail(out, "Die Seite " + path + Because(refusal) + " kann nicht geschrieben werden.");
    cairo_surface_destroy(image);
}

}  // namespace

bool Open_Output(Print_List_Output& out) {
    // When no PDF is wanted, this succeeds and leaves out.pdf null, so Finish_Page and
    // Add_Pdf_Outline skip the PDF.
    if (out.pdf_path.empty()) return true;
    if (!Open_Replacing_File(out.pdf_file, out.pdf_path.c_str())) {
        Fail(out, "Die Datei " + out.pdf_path + Because(out.pdf_file.refusal) + " kann nicht geschrieben werden.");
        return false;
    }
    // The PDF page size in points matches the recording's extents, so replaying at 0,0 fills the
    // page exactly.
    out.pdf = cairo_pdf_surface_create_for_stream(Write_To_File, out.pdf_file.stream, Page_Width, Page_Height);
    if (cairo_surface_status(out.pdf) == CAIRO_STATUS_SUCCESS) return true;
    Fail(out, "Die Datei " + out.pdf_path + " kann nicht geschrieben werden.");
    // When creation fails, the surface is destroyed, pdf is set back to null and the replacing
    // file is closed with false, the same flag Close_Output passes for an incomplete PDF.
    cairo_surface_destroy(out.pdf);
    out.pdf = nullptr;
    Close_Replacing_File(out.pdf_file, false);
    return false;
}

// The recording is bounded to one A4 page. pages is incremented here, so the first page is
// numbered 1.
void Begin_Page(Print_List_Output& out) {
    cairo_rectangle_t extents = {0.0, 0.0, Page_Width, Page_Height};
    out.recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    out.cr = cairo_create(out.recording);
    Set_Print_List_Font_Options(out.cr);
    ++out.pages;
}

void Finish_Page(Print_List_Output& out) {
    // cr is null when no page is open, so a Finish_Page without a Begin_Page, or a second call,
    // does nothing.
    if (!out.cr) return;
    Draw_Running_Head(out);
    // cr is released before replay, but the recording is kept until both the PDF and the PNG have
    // been produced from it.
    cairo_destroy(out.cr);
    out.cr = nullptr;
    if (out.pdf) {
        cairo_t* cr = cairo_create(out.pdf);
        cairo_set_source_surface(cr, out.recording, 0.0, 0.0);
        cairo_paint(cr);
        // Ends the PDF page, so each finished page adds exactly one page to the PDF.
        cairo_show_page(cr);
        cairo_destroy(cr);
    }
    if (!out.png_dir.empty()) Write_Image(out);
    cairo_surface_destroy(out.recording);
    out.recording = nullptr;
}

bool Close_Output(Print_List_Output& out) {
    if (out.pdf) {
        // Finishing pushes the rest of the PDF through Write_To_File, so the status read next
        // includes any write error from that step.
        cairo_surface_finish(out.pdf);
        // The PDF takes the old one's place only when it is complete.
        const bool written = cairo_surface_status(out.pdf) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(out.pdf);
        out.pdf = nullptr;
        if (Close_Replacing_File(out.pdf_file, written) != 0)
            Fail(out, "Die Datei " + out.pdf_path + Because(out.pdf_file.refusal) + " kann nicht geschrieben werden.");
    }
    // True only when no failure was recorded during the whole run, including Open_Output and every
    // page image.
    return out.error.empty();
}

// Must be called while the target page is open, because the link uses out.pages. The link is
// cairo's internal-link form: for page 2 and y 100 it reads "page=2 pos=[56.69 100.00]", where
// 56.69 is the left margin in points. open chooses between the open flag and no flags.
int Add_Pdf_Outline(Print_List_Output& out, int parent, const std::string& utf8, double y, bool open) {
    if (!out.pdf) return 0;
    const std::string link = Format_Text("page=%d pos=[%.2f %.2f]", out.pages, Page_Margin_Left, y);
    return cairo_pdf_surface_add_outline(out.pdf, parent, utf8.c_str(), link.c_str(),
                                         open ? CAIRO_PDF_OUTLINE_FLAG_OPEN : cairo_pdf_outline_flags_t{});
}
