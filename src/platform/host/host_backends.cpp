// The choice of the host stand-in's backend at the first use of the input:
//   VEK_HEADLESS=1                   headless, with the script of VEK_SCRIPT when one is named;
//   otherwise, a display opens       the window, with the script of VEK_SCRIPT when one is named;
//   otherwise, a script is named     headless on the script;
//   otherwise                        one line on standard error, and the process ends with exit code
//                                    0 at the first wait for input, as a window left without saving.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/host/backend_modules.h"
#include "platform/host/host_headless.h"
#include "platform/host/host_library.h"
#include "platform/host/host_script.h"
#include "platform/host/host_trace.h"
#include "platform/host/screen_raster.h"

namespace {

bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// The script of the process, read once from VEK_SCRIPT.
Host_Script process_script;

void Read_Process_Script(const char* file) {
    std::string text;
    const bool read = Host_Read_File(file, text);
    process_script = Parse_Host_Script(read ? text : std::string());
    if (!read) process_script.errors.insert(process_script.errors.begin(), std::string(file) + " nicht lesbar");
}

// Neither a display nor a script: there is nobody to give input.
int No_Input(Host_Event&, long long) { Host_End_Process(0); }

const Host_Backend No_Display_Backend = [] {
    Host_Backend b = Headless_Backend;
    b.name = "none";
    b.next_event = No_Input;
    return b;
}();

// What the window reads of the stand-in's screen.
const Window_Host Screen_For_Window = {&NPIXEL_X, &NPIXEL_Y, Screen_Surface, Screen_Shown_Pixels, Host_Frame_Title};

// Opens the window through the window module, loaded at this first use.
const Host_Backend* Open_Window(std::string& reason) {
    const Window_Module* window = Load_Window_Module(reason);
    return window && window->open_window(Screen_For_Window, reason) ? window->backend : nullptr;
}

}  // namespace

void Host_Choose_Backend() {
    const bool scripted = Set("VEK_SCRIPT");
    if (scripted) Read_Process_Script(std::getenv("VEK_SCRIPT"));
    const Host_Script* script = scripted ? &process_script : nullptr;
    if (Set("VEK_HEADLESS") && std::string(std::getenv("VEK_HEADLESS")) == "1") {
        Host_Start_Input(Headless_Backend, script);
        return;
    }
    std::string reason;
    if (const Host_Backend* window = Open_Window(reason)) {
        Host_Start_Input(*window, script);
        return;
    }
    if (scripted) {
        Host_Start_Input(Headless_Backend, script);
        return;
    }
    std::fprintf(stderr, "host: kein Fenster möglich (%s); ohne Anzeige steuert VEK_SCRIPT=Datei einen Lauf, das Programm endet\n",
                 reason.c_str());
    Host_Start_Input(No_Display_Backend, nullptr);
}

void Reset_Host_Backend_State() { process_script = Host_Script{}; }
