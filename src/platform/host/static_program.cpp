// The module calls of a statically linked program (backend_modules.h), linked in place of
// backend_modules.cpp: it loads no module, and its window road runs in its dynamically linked
// sibling.
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/host/backend_modules.h"
#include "platform/host/host_library.h"
#include "platform/host/replacing_file.h"

namespace {

constexpr const char* Window_Program_Suffix = "-fenster";

std::nullptr_t Refuse(const char* file, std::string& reason) {
    reason = std::string("Modul ") + file + " nicht ladbar: dieses Programm ist statisch gebunden";
    return nullptr;
}

}  // namespace

const Window_Module* Load_Window_Module(std::string& reason) { return Refuse(Window_Module_File, reason); }

const Drawing_Module* Load_Drawing_Module(std::string& reason) { return Refuse(Drawing_Module_File, reason); }

bool Host_Take_Window_Road(char** argv) {
    const std::string exe = Host_Executable_Path();
    const std::string sibling = exe + Window_Program_Suffix;
    if (!exe.empty() && argv) execv(sibling.c_str(), argv);
    const int error = errno;
    // Why it could not be started, in the program's words: a missing file or one without the right
    // to run it, else the system's cause (System_Error_Text).
    const std::string why = error == ENOENT ? "Datei fehlt" : error == EACCES ? "nicht ausführbar" : System_Error_Text(error);
    std::fprintf(stderr, "host: Fensterprogramm %s nicht startbar (%s); ohne Fenster keine Bearbeitung\n",
                 exe.empty() ? "(Ort des Programms unbekannt)" : sibling.c_str(), why.c_str());
    return false;
}
