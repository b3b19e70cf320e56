#include "app/startup.h"
#include "app/window_road.h"
#include "pages/main_window.h"

// The entry point of the program with its window: the frame's start-up, and on the window road the
// main window of the pages' floor.
int main(int argc, char** argv) {
    return Run_Program(argc, argv, [] { return Run_Window_Road(Run_Main_Window); });
}
