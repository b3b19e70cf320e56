// The host's viewer and printer of print lists, on the print-list renderer.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/host/host_input.h"
#include "platform/host/host_library.h"
#include "platform/host/host_trace.h"
#include "platform/host/screen_raster.h"
#include "platform/printlist/print_list_renderer.h"
#include "text/cp437.h"

namespace {

bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

bool Display_Present() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY"); }

// True when an executable of the name stands in a folder of PATH.
bool On_Path(std::string_view tool) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    const std::string_view folders = path;
    for (std::size_t at = 0; at <= folders.size();) {
        std::size_t end = folders.find(':', at);
        if (end == std::string_view::npos) end = folders.size();
        const std::string folder(folders.substr(at, end - at));
        const std::string file = (folder.empty() ? std::string(".") : folder) + "/" + std::string(tool);
        if (access(file.c_str(), X_OK) == 0) return true;
        at = end + 1;
    }
    return false;
}

// The note that the caller gave for the next call's message (Set_Report_Path_Note).
std::string path_note;

// The full path of a file, for messages that tell the user where to find it.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path where = std::filesystem::absolute(path, ec);
    return ec ? path : where.lexically_normal().string();
}

// What the user is told when the PDF is not shown or printed: the reason, where the PDF stands
// with its full path, and the caller's note below.
std::string Where_The_Pdf_Is(const char* reason, const std::string& pdf, const std::string& note) {
    const std::string text = std::string(reason) + " Die Druckliste steht als PDF in " + Absolute(pdf);
    return note.empty() ? text : text + "\n" + note;
}

// A launcher that ended: its failure (no program for PDFs, no printer) is said with its text.
void Launcher_Ended(int exit_code, const std::string& text) {
    if (exit_code != 0) PrintMessage("%s", text.c_str());
}

// Starts the tool on the file, its output discarded, without waiting for it: a viewer may stay
// until the user closes it, and the window goes on meanwhile. Its failure is said with the text
// when it comes (from a later wait for input). False when it could not be started.
bool Launch(const char* tool, const std::string& file, const std::string& failure_text) {
    const char* const argv[] = {"/bin/sh", "-c", "\"$0\" \"$1\" >/dev/null 2>&1 </dev/null", tool, file.c_str(), nullptr};
    const int process = VEKSpawnv(2, "/bin/sh", argv);
    if (process <= 0) return false;
    Host_Watch_Process(process, Launcher_Ended, failure_text);
    return true;
}

// Renders the print list to the PDF beside it; the PDF's path, or empty after a message.
std::string Render_Beside(const char* report_path) {
    const std::string path = report_path ? report_path : "";
    Print_List_Render_Options options;
    options.pdf_path = Print_List_Pdf_Path(path);
    const Print_List_Render_Result result = Render_Print_List_File(path, options);
    if (result.read && result.written) return options.pdf_path;
    PrintMessage("%s", To_Cp437(result.error).c_str());
    return {};
}

// The viewer or the printer: the names of its call in the trace, its launcher on PATH, and why the
// PDF is not shown or printed when the launcher cannot take it.
struct Report_Tool {
    const char* call;   // "viewer", "printer"
    const char* name;   // the host's call
    const char* tool;
    const char* reason;
};

// Renders the report and hands the PDF to the tool, or says where it stands when the tool cannot
// take it (none, or none on the display; a failure of the tool is said when it comes). 0 when the
// PDF was written, -1 otherwise.
int Hand_On(const Report_Tool& t, bool usable, const char* component_id, const char* report_path) {
    Host_Trace_Report_Call(t.call, component_id, report_path);
    const std::string note = std::exchange(path_note, std::string());
    const std::string pdf = Render_Beside(report_path);
    if (pdf.empty()) return -1;
    const std::string failure = Where_The_Pdf_Is(t.reason, pdf, note);
    const bool launched = usable && On_Path(t.tool) && Launch(t.tool, pdf, failure);
    if (!launched) PrintMessage("%s", failure.c_str());
    Host_Trace(std::string(t.name) + "(" + (component_id ? component_id : "") + "): " + pdf +
               (launched ? " (" + std::string(t.tool) + ")" : ""));
    return 0;
}

}  // namespace

int Quick_OLI_View(const char* component_id, const char* report_path) {
    static constexpr Report_Tool Viewer = {"viewer", "Quick_OLI_View", "xdg-open", "Kein Anzeigeprogramm gefunden."};
    return Hand_On(Viewer, Display_Present(), component_id, report_path);
}

int Quick_OLI_Print(const char* component_id, const char* report_path) {
    static constexpr Report_Tool Printer = {"printer", "Quick_OLI_Print", "lp", "Kein Drucker eingerichtet."};
    return Hand_On(Printer, true, component_id, report_path);
}

void Set_Report_Path_Note(const char* note) { path_note = note ? note : ""; }

void Reset_Print_List_Viewer_State() { path_note.clear(); }
