// The loading of the modules in a dynamically linked executable; a statically linked one links
// static_program.cpp in its place.
#include "platform/host/backend_modules.h"

#include <dlfcn.h>
#include <unistd.h>

#include "platform/host/host_library.h"

namespace {

// The outcome of one module's loading, kept for the life of the process.
struct Loaded_Module {
    bool tried = false;
    const void* table = nullptr;
    std::string reason;
};

// The folder of the running executable; empty when unknown.
std::string Executable_Folder() {
    const std::string exe = Host_Executable_Path();
    const std::size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

// Loads the module file beside the executable and calls its entry; the table, or null with the
// reason. `libraries` names what the module needs of the system, for the message.
const void* Open_Module(const char* file, const char* entry, const char* libraries, std::string& reason) {
    const std::string folder = Executable_Folder();
    if (folder.empty()) {
        reason = std::string("Modul ") + file + " nicht ladbar: der Ort des Programms ist unbekannt (/proc/self/exe)";
        return nullptr;
    }
    const std::string path = folder + "/" + file;
    if (access(path.c_str(), F_OK) != 0) {
        reason = "Modul " + path + " fehlt";
        return nullptr;
    }
    // The module's own symbols stay its own; nothing of it is offered to modules loaded later.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* cause = dlerror();
        reason = "Modul " + path + " nicht ladbar (" + (cause ? cause : "") + "); es braucht " + libraries;
        return nullptr;
    }
    using Entry = const void* (*)();
    const auto get = reinterpret_cast<Entry>(dlsym(handle, entry));
    const void* table = get ? get() : nullptr;
    if (!table) {
        reason = "Modul " + path + " ist kein Modul dieses Programms (" + entry + " fehlt)";
        dlclose(handle);
    }
    return table;
}

template <typename Table>
const Table* Load(Loaded_Module& m, const char* file, const char* entry, const char* libraries, std::string& reason) {
    if (!m.tried) {
        m.tried = true;
        const auto* table = static_cast<const Table*>(Open_Module(file, entry, libraries, m.reason));
        if (table && table->interface != Backend_Module_Interface)
            m.reason = std::string("Modul ") + file + " gehört zu einem anderen Stand des Programms";
        else
            m.table = table;
    }
    if (!m.table) reason = m.reason;
    return static_cast<const Table*>(m.table);
}

}  // namespace

const Window_Module* Load_Window_Module(std::string& reason) {
    static Loaded_Module window;
    return Load<Window_Module>(window, Window_Module_File, Window_Module_Entry, "SDL2 (Debian libsdl2-2.0-0)", reason);
}

const Drawing_Module* Load_Drawing_Module(std::string& reason) {
    static Loaded_Module drawing;
    return Load<Drawing_Module>(drawing, Drawing_Module_File, Drawing_Module_Entry,
                                "cairo und FreeType (Debian libcairo2, libfreetype6)", reason);
}

// This process loads the modules itself.
bool Host_Take_Window_Road(char**) { return true; }
