#include "app/startup.h"

// The entry point of the statically linked program as the host starts it: the frame's start-up and
// the batch road. Its window road runs in its sibling (backend_modules.h), so that nothing of the
// window, its sheets and pages is linked into it.
int main(int argc, char** argv) { return Run_Program(argc, argv); }
