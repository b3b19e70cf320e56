// Start-up from the host's command line and the two roads: the batch road ("-refresh"), which
// recomputes the report and ends, and the window road.
#pragma once

#include <string>

#include "common/run_state.h"

// Exit codes of the batch road: 1 a completed run, whatever its verdict; 2 a run that could not read
// its input file or could not create or completely write its report, told by one line on standard
// error (the old report then stays as it was).
inline constexpr int Exit_Batch_Done = 1;
inline constexpr int Exit_Batch_Failed = 2;

// The window road of a program, handed in by its entry point (window_road.h): it runs until the user
// ends the work on the position, and its result is the process exit code.
using Window_Road = int (*)();

// Start-up and the road the arguments choose. A program without a window road (the tests) ends that
// road with 0; the statically linked program never reaches it, its window road runs in its sibling
// (backend_modules.h).
int Run_Program(int argc, char** argv, Window_Road window_road = nullptr);

// The line that said why the position file (number and title) could not be read as the program
// started: "Positionsdatei nicht lesbar: B001_01.TXT, größer als 16 MB" (UTF-8); empty when it was
// read, or is missing (a new position). The window says it in a box as it opens.
const std::string& Position_File_Refusal();
