// The program run inside the test's own process image, as a forked child runs it: the tests that
// hold a step of one run (the writer's hook) while another runs, or run it in a namespace of its own.
#pragma once

#include <string>
#include <vector>

#include "app/startup.h"

// In this process, which the caller forked: changes to the folder, sends standard error into the file
// there, sets the environment ("NAME=value") and the writer's hook, and runs the program on B001 as
// the host starts it: the batch road, or the window road with `window` standing for the main window.
// Result: its exit code (99 when the folder or the file could not be taken).
int Run_Program_Here(const std::string& folder, const std::vector<std::string>& environment, Window_Road window,
                     void (*hook)(const char*), const char* err_file = "err.txt");

// The window as far as its save: it takes the mark, loads the position, sets F_t,Ed = 50 kN and saves,
// then ends without giving its mark up, as a killed window does. 1 when saved, 3 when the input could
// not be loaded, 4 when the save failed.
int Save_Tension_50();
