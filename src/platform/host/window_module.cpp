// The window module's entry: the SDL2 backend of the host stand-in (host_sdl.h).
#include "platform/host/backend_modules.h"
#include "platform/host/host_sdl.h"

namespace {

const Window_Module Table = {Backend_Module_Interface, &Sdl_Backend, Sdl_Open_Window};

}  // namespace

extern "C" __attribute__((visibility("default"))) const void* Basis_Window_Module() { return &Table; }
