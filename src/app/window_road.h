// The window road of the program: the host's screen set up for the main window, which runs until
// the user ends the work on the position. Linked only into the programs that open the window; the
// statically linked batch program hands its window road to its sibling (backend_modules.h).
#pragma once

// The main window, handed in by the entry point (it lives on the pages' floor): its result is the
// process exit code.
using Main_Window_Runner = int (*)();

// The position's mark taken (app/position_mark.h: a second window shows the position read only),
// graphics mode and the sheets over the whole screen, the frame title, the close callback and the
// help file; then the main window, whose result is the exit code. The mark is given up at the end.
int Run_Window_Road(Main_Window_Runner run_main_window);
// The host's frame title: "Position " + number + ": " + title of the position file, followed by
// " (schreibgeschützt)" in a window that shows the position read only.
void Set_Frame_Title();
// The host's close callback: asks "Aktuelle Bearbeitung abbrechen?"; on yes shuts the sheets and
// graphics mode down, removes the report of unsaved edits, gives the position's mark up and allows
// the close (0x8000) without saving anything, with the window's exit code (Window_Exit_Code); on no
// refuses it (0).
int Confirm_Host_Close();

// The window's exit code, however the window is left: 1 once a save in this window wrote the input
// file completely (Note_Window_Saved), so that the host takes the saved data; 0 otherwise.
void Note_Window_Saved();
int Window_Exit_Code();

// In a window that shows the position read only, once: a box says why (the position is open in
// another window, with its process and host, or it cannot be marked, with what stands in the way, or
// the window's mark was removed meanwhile) and that nothing can be saved here (after a removed mark:
// that the window is to be ended and the position opened anew).
void Say_Position_Read_Only();

// Once, when the position opens after a window was ended in the middle of a save (its mark says so
// and the report beside the input is still the one the save replaced): a box says that the report is
// older than the input and what writes it anew.
void Say_Interrupted_Save();
// When another program replaced the input while the window placed its report: a box says that the
// report is older than the input and what writes it anew, whether or not Note_Report_Older could note
// it for the next window (noted), and when it could not, that the next window will not say it.
void Say_Report_Older(bool noted);

// Once, when the position file could not be read as the program started (Position_File_Refusal): a
// box says so, and that the position's number and title stay empty in the window and the report.
void Say_Position_File_Unreadable();

// No save, nothing said, no mark, as at process start.
void Reset_Window_Road_State();
