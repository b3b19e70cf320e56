// The print-list renderer as the program, the viewer program and the tests call it: reading the
// file and naming the PDF need no drawing library; the rendering itself runs in the drawing module
// (backend_modules.h), loaded at the first page drawn, whose table leads to Draw_Print_List
// (print_list_renderer.cpp).
#include <sys/stat.h>

#include "platform/host/backend_modules.h"
#include "platform/host/file_kind.h"
#include "platform/host/host_library.h"
#include "platform/printlist/print_list_renderer.h"
#include "text/stream_print.h"

Print_List_Render_Result Render_Print_List(std::string_view bytes, const Print_List_Render_Options& options) {
    std::string reason;
    const Drawing_Module* drawing = Load_Drawing_Module(reason);
    if (drawing) return drawing->render_print_list(bytes, options);
    Print_List_Render_Result result;
    result.error = "Die Druckliste kann nicht dargestellt werden: " + reason + ".";
    return result;
}

Print_List_Render_Result Render_Print_List_File(const std::string& path, const Print_List_Render_Options& options) {
    Print_List_Render_Result result;
    std::string bytes, reason;
    if (!Host_Read_File(path, bytes, &reason)) {
        result.error = "Die Druckliste " + path + Because(reason) + " kann nicht gelesen werden.";
        return result;
    }
    // The PDF never takes the place of the list it shows.
    if (!options.pdf_path.empty() && Same_File(path.c_str(), options.pdf_path.c_str())) {
        result.read = true;
        result.error = "Die Datei " + options.pdf_path + " (die Druckliste selbst) kann nicht geschrieben werden.";
        return result;
    }
    // Whoever may read the list reads its PDF, whatever bits a PDF planted at its place had.
    Print_List_Render_Options own = options;
    struct stat list {};
    if (stat(path.c_str(), &list) == 0) own.readable_for |= list.st_mode & 0444;
    return Render_Print_List(bytes, own);
}

std::string Print_List_Pdf_Path(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1)
        return path + ".pdf";
    return path.substr(0, dot) + ".pdf";
}
