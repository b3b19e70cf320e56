// The main window of the window road: one full-screen sheet with five tabs ("allgemein" and the four
// connection types), the icon toolbar and one scrollable view area in which the current tab's page
// is built. Every edit refreshes the partial factors and the uniform steel and, when utilisations
// are wanted, recomputes all checks without a report, so that the redrawn page shows the results.
#pragma once

#include "pages/choice_memory.h"

// Runs the window until the user ends the work: 1 after "speichern und beenden", or after
// "beenden ohne zu speichern" when the data were saved in this run (the report is then rewritten
// from the saved file); 0 after "beenden ohne zu speichern" without a save. The host's close gives
// the same codes (Window_Exit_Code, app/window_road.h).
int Run_Main_Window();

// The input file loaded into the record (Load_Position_Input) while no save replaces it, and noted as
// the input that the record holds (Note_Record_Input, app/position_mark.h).
void Load_Saved_Input();
// The record as the window shows it first: the input file loaded, its partial factors and uniform
// steel refreshed, with the verification switch its utilisations computed without a report, and the
// records of the active connections prepared for their pages (Prepare_Page_Records).
void Load_Record_For_Window();

// The tab shown, 1 to 5, kept for the life of the process (1 at start).
extern int Main_Window_Tab;

// The help topic of a tab; "ec301_basisverbindungen" for a value outside 1 to 5.
const char* Main_Window_Help_Topic(int tab);

// The tab pages: build the items of one page into the view area; positions are relative to the
// sheet's displacement (dx, dy); xm, ym are the screen's last column and row.
void Draw_Page_General(int area, int dx, int dy, int xm, int ym);
void Draw_Page_Bolted(int area, int dx, int dy, int xm, int ym);
void Draw_Page_Welded(int area, int dx, int dy, int xm, int ym);
void Draw_Page_T_Stub_Tension(int area, int dx, int dy, int xm, int ym);
void Draw_Page_T_Stub_Compression(int area, int dx, int dy, int xm, int ym);
// The page of a tab (1 to 5); nothing for any other value.
void Draw_Main_Window_Page(int tab, int area, int dx, int dy, int xm, int ym);

// A computation (a report with `report` 1) whose input checks' messages are shown together in one
// box, titled "Fehler in den Eingabedaten", each with its connection (the user asked for what they
// prevent: "Vorschau", "drucken", "sichern", "Ende"); the report under the given suffix (the
// position's own report without one). Result as Compute_And_Report.
int Compute_With_Input_Messages(int report, const char* suffix = nullptr);

// What follows every edit on a page, before the page is built again: the steel grades and bolt sizes
// chosen in lists reach their records, the choices that decide fields keep, clear and give back
// their fields (pages/choice_memory.h), the record's edition becomes current and the records of the
// active connections are prepared for their pages. `before` is the state captured before the edit.
void Complete_Page_Edit(const Page_Record_State& before);

// What follows an edit of the record: the partial factors from the annex, the uniform steel when it
// is switched on and, with the verification switch, every check computed without a report. The input
// checks' messages become the window's current ones: framed at their fields on the page, said in a box
// only when the user asks for what they prevent or leaves the tab.
void Refresh_After_Edit();

// The seven commands of the toolbar.
enum Toolbar_Command : int {
    Command_Print_Settings = 1,   // "Druckeinstellung"
    Command_Preview = 2,          // "Vorschau"
    Command_Print = 3,            // "drucken"
    Command_Save = 5,             // "sichern"
    Command_Help = 6,             // "Hilfe"
    Command_End = 7,              // "Ende"
    Command_Annex = 8,            // "nationaler Anhang zum EC"
};

// Runs one toolbar command. `saved` is set to 1 once "sichern" wrote the input file completely;
// how the window ends follows Window_Exit_Code (app/window_road.h), which every complete save sets.
// Result: the exit code when the command ended the window, else -1. The caller releases the view
// area and the sheet when the window ends.
int Run_Toolbar_Command(int command, int* saved);

// Writes the record to the input file through a temporary file in the same folder that then
// replaces it, so that a failed write leaves the old file as it was. A window that shows the
// position read only (app/position_mark.h) writes nothing and says why. After a load that failed the
// user is asked first whether the file may be overwritten. A failure is shown in a message box;
// with `announce` a successful save (the file replaced for good) is said by the note "Der aktuelle
// Datenzustand wurde gesichert." (Show_Saved_Note), which takes no key. A saved file is followed at once by the position's report written from it
// (a failure to write it is said), so that no report on disk contradicts the saved input.
// Result: 1 when the file was written completely, 0 otherwise.
int Save_Input_File(int announce);

// The record as loaded is the saved input (the window calls it after loading); Has_Unsaved_Edits
// tells whether a save would now write another input file than the one last loaded or saved (also
// true after a failed load and without an input file).
void Remember_Saved_Input();
bool Has_Unsaved_Edits();

// Writes the report and hands it to the viewer (preview) or the printer; a report that could not
// be written is not handed on, a message box says so. Saved input writes the position's own report;
// unsaved edits (and everything a read-only window shows) write the report of Unsaved_Report_Suffix
// (app/report_file.h), which the window removes when it ends; a message that names its PDF says so,
// and how a lasting one is made. Result: 1 when handed on.
int Show_Report(int print);

// The end dialog "BEARBEITUNG BEENDEN": 1 "speichern und beenden", 0 "beenden ohne zu speichern",
// −1 cancelled. It opens around the centre where it was last left (the screen centre at first).
int Run_End_Dialog();

// The note "Der aktuelle Datenzustand wurde gesichert." in the window's top strip, over the annex's
// name: it takes no key, so that keys typed after the save go on into the page, and it stands until
// the user changes a value, runs another command or changes the tab. While the page's note of keys
// refused across a re-layout stands (View_Area_Refused_Keys), the note names them in a second line,
// "Nicht gesichert (verworfen): …": the file saved lacks them.
void Show_Saved_Note();

// The first tab, as at process start.
void Reset_Main_Window_State();

// The end dialog at the screen centre again, as at process start.
void Reset_End_Dialog_State();
