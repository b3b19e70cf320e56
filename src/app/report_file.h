// The report file of a position (component id + "_NN.OLI"): opening it with its head, closing it,
// and the module codes of the running application that mark the version line.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/replacing_file.h"

// Opens the report anew and writes its head: chapter numbering (numbers inline, or none with the
// suppression switch), the reserved space (cm), the contents line " POS. <number>: <title>" and the
// program stamp in a small table 12 cm from the left beside it: the version line of the program
// folder's version file, or "Programmversion unbekannt" when that file is missing or damaged, which
// one line on standard error tells once per run ("Versionsdatei nicht verwendet (<path>: <reason>),
// Programmversion unbekannt"). A continuation switch of 0 starts a new page first. The report is
// written into a temporary file beside the old one (a Replacing_File), which stays untouched until
// the close. The report is the position's own (Report_File_Suffix) unless another suffix names it.
// Null when the file cannot be opened; nothing is written then.
FILE* Open_Report_File(const char* number, const char* title, int continuation, double reserved_space,
                       int suppress_numbering, const char* suffix = nullptr);
// Why the last Open_Report_File opened no stream, or its Close_Report_File placed no report, as the
// end of the line that names the report: what stands in its place ("ein Link", "eine Datei mit
// zweitem Namen", ...), why it could not be made (Open_Replacing_File) or written ("kein Platz",
// "Schreibfehler"), "unvollständig" for a report its caller knew to be incomplete; empty when it
// opened one and placed it, or the placement check said no.
const std::string& Report_File_Refusal();
// Ends the open paragraph and closes the stream; the written report then takes the old one's place,
// and a PDF beside it, which shows the old report, is removed (the viewer renders a new one) unless
// the new report is the old one to the byte. A
// caller that knows the report to be incomplete (a part written elsewhere failed) passes written =
// false, and the new report is thrown away. Result: 0 closed and in place (also for a null stream);
// nonzero when a write or the close failed or the report was incomplete, and the old report stays.
int Close_Report_File(FILE* stream, bool written = true);
// The PDF of the old report that the last Close_Report_File could not remove beside the new report,
// with why: "B001_01.pdf (Datei des Benutzers anna, die in diesem Ordner nur anna oder der Besitzer
// des Ordners löschen darf)"; empty when none stays.
const std::string& Old_Pdf_Kept();

// Asked right before the position's own report takes its place (Replacing_File::may_place); false
// keeps the report that stands and drops the new one, and Close_Report_File fails. The batch road
// places its report only while the input is still the one it read. None: the report is placed.
void Set_Report_Placement_Check(std::function<bool()> check);
// True when the last Close_Report_File kept the old report because the placement check said no.
bool Report_Placement_Refused();

// The report of input not yet saved: preview and print of unsaved edits write it (and its PDF)
// under this suffix beside the position's own report ("_01.ungesichert.OLI" for file id 1, and
// "_01.ungesichert-<writer>.OLI" in a window that shows the position read only, with its writer's
// name, Writer_Name: "_01.ungesichert-4711@rechner.OLI"), so that the position's report and PDF
// always follow the saved input. Remove_Unsaved_Report removes both files when this process wrote
// that report (a file of the name that it did not write stays); the window does so when it ends.
// Remove_Stale_Unsaved_Reports removes those of read-only windows whose writer is gone (killed
// before they ended; Remove_Files_Of_Gone_Writers), at every start, and gives those it could not
// remove (another user's, in a folder where only owners may remove files).
const char* Unsaved_Report_Suffix();
void Remove_Unsaved_Report();
std::vector<File_Not_Removed> Remove_Stale_Unsaved_Reports();

// Two characters, no terminator: the module letters ("BV" for this program, application 150) and
// digits ("01") of the running application, "??" for an application this program does not know.
char* Get_Module_Letters(char* target);
char* Get_Module_Digits(char* target);
// The same for the concrete applications 125 to 128.
char* Get_Module_Letters_EC2(char* target);
char* Get_Module_Digits_EC2(char* target);

// Standard error not yet told of an unknown version, no report of unsaved edits written.
void Reset_Report_File_State();

// The directory part (with its closing '/') of the full form of a path; empty for a null path or a
// full form longer than 260 characters. A static text.
const char* Get_Path_Directory(const char* path);
