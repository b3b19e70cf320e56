// The window road of the program: the host's screen set up for the main window, which runs until
// the user ends the work on the position. Linked only into the programs that open the window; the
// statically linked batch program hands its window road to its sibling (backend_modules.h).
#pragma once

// The main window, handed in by the entry point (it lives on the pages' floor): its result is the
// process exit code.
using Main_Window_Runner = int (*)();

// Graphics mode and the sheets over the whole screen, the frame title, the close callback and the
// help file; then the main window, whose result is the exit code.
int Run_Window_Road(Main_Window_Runner run_main_window);
// The host's frame title: "Position " + number + ": " + title of the position file.
void Set_Frame_Title();
// The host's close callback: asks "Aktuelle Bearbeitung abbrechen?"; on yes shuts the sheets and
// graphics mode down, removes the report of unsaved edits and allows
// the close (0x8000) without saving anything, with the window's exit code (Window_Exit_Code); on no
// refuses it (0).
int Confirm_Host_Close();

// The window's exit code, however the window is left: 1 once a save in this window wrote the input
// file completely (Note_Window_Saved), so that the host takes the saved data; 0 otherwise.
void Note_Window_Saved();
int Window_Exit_Code();

// No save, as at process start.
void Reset_Window_Road_State();
