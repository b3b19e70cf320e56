// The host's viewer and printer of print lists, on the print-list renderer.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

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

// Real time that a viewer or printer has to say that it failed; one that is still running then is
// taken as started (a viewer that keeps its launcher until it is closed).
constexpr auto Launch_Wait = std::chrono::seconds(2);
constexpr auto Launch_Poll = std::chrono::milliseconds(20);

// Runs the tool on the file, its output discarded, and waits for its exit status: true when it
// ended with 0 or still runs after Launch_Wait, false when it could not start or failed.
bool Launch(const char* tool, const std::string& file) {
    const char* const argv[] = {"/bin/sh", "-c", "\"$0\" \"$1\" >/dev/null 2>&1 </dev/null", tool, file.c_str(), nullptr};
    const int process = VEKSpawnv(2, "/bin/sh", argv);
    if (process <= 0) return false;
    const auto until = std::chrono::steady_clock::now() + Launch_Wait;
    int exit_code = 0;
    while (!CheckVEKProcess(process, &exit_code)) {
        if (std::chrono::steady_clock::now() >= until) return true;
        std::this_thread::sleep_for(Launch_Poll);
    }
    return exit_code == 0;
}

// The full path of a file, for messages that tell the user where to find it.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path where = std::filesystem::absolute(path, ec);
    return ec ? path : where.lexically_normal().string();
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

}  // namespace

int Quick_OLI_View(const char* component_id, const char* report_path) {
    Host_Trace_Report_Call("viewer", component_id, report_path);
    const std::string pdf = Render_Beside(report_path);
    if (pdf.empty()) return -1;
    // Nothing shows the PDF when no launcher is there or it fails (no program for PDFs): the user
    // then learns where it stands, with its full path.
    const bool shown = Display_Present() && On_Path("xdg-open") && Launch("xdg-open", pdf);
    if (!shown) PrintMessage("Kein Anzeigeprogramm gefunden. Die Druckliste steht als PDF in %s"_cp, Absolute(pdf).c_str());
    Host_Trace("Quick_OLI_View(" + std::string(component_id ? component_id : "") + "): " + pdf + (shown ? " (xdg-open)" : ""));
    return 0;
}

int Quick_OLI_Print(const char* component_id, const char* report_path) {
    Host_Trace_Report_Call("printer", component_id, report_path);
    const std::string pdf = Render_Beside(report_path);
    if (pdf.empty()) return -1;
    const bool printed = On_Path("lp") && Launch("lp", pdf);
    if (!printed) PrintMessage("Kein Drucker eingerichtet. Die Druckliste steht als PDF in %s"_cp, Absolute(pdf).c_str());
    Host_Trace("Quick_OLI_Print(" + std::string(component_id ? component_id : "") + "): " + pdf + (printed ? " (lp)" : ""));
    return 0;
}
