// The annex list: the two built-in annexes followed by the user annexes found in DRAM/NADS, and the
// one-time migration of the old single annex file DRAM/NADs-EC2.DEF into numbered annex files.
#pragma once

#include <string>

struct NAD_List_Entry {
    int file_number = 0;   // 0 a built-in annex, n the user annex file n.NAD
    int country_type = 0;  // NAD_Country_Type from the file header
    std::string name;
};

// Entries the list holds: the two built-in annexes and at most 298 user annexes.
inline constexpr int NAD_List_Limit = 300;

// Rebuilds the list after the migration: entry 0 "EC-Standardparameter", entry 1 "Deutschland",
// then user annexes 1.NAD, 2.NAD, ... up to the first number without a file. When no annex is active,
// "Deutschland" becomes the active name (it is not loaded). Result: the active name, null when DRAM
// is not set.
const char* NAD_List_Annexes();

// One-time migration: when DRAM/NADS does not exist yet, creates it and writes every section of the
// old single annex file as a numbered annex file, numbered from 1 without gaps. A section is taken
// whole, with the reading rules of the annex files, or not at all: a section with a value that is not
// wholly a number, a factor out of its range, a part cut short, no part at all, or text left over is
// written nowhere, and one line on standard error names it with the reason ("alter nationaler Anhang
// "Alt" nicht übernommen (…/NADs-EC2.DEF, Abschnitt 1: EN 1993, Zeile 14: Wert "1,50")"). A part that
// a section lacks keeps its built-in values, as a block an annex file lacks: the file is written
// without that block, so that the loader says so in every run that uses the annex, and one line says
// it ("alter nationaler Anhang "Alt" unvollständig übernommen (…/NADs-EC2.DEF, Abschnitt 1: EN 1995
// fehlt), für EN 1995 die eingebauten Werte verwendet"). Errors of the folder go to standard error as
// "Safeguard_Proper_Version: ERROR n", each once a run. Result: true when the folder is there.
bool Safeguard_Proper_Version();

// Why the migration of this process refused the old section of the annex of this name ("…/NADs-EC2.DEF,
// Abschnitt 1: EN 1993, Zeile 14: Wert "1,50""); null when it refused none of that name.
const std::string* NAD_Migration_Refusal(const char* name);

// The user annex file at which the last listing ended because it is there but cannot be read, with
// what stands there or why ("…/DRAM/NADS/1.NAD: eine Pipe"); empty when the listing ended at a
// number without a file.
const std::string& NAD_Unread_List_File();

// While on (the reading of one input file), the first listing that finds the folder DRAM/NADS stands
// for the later ones, which only make sure of the active name; off lists anew each time.
void NAD_Keep_Annex_List(bool on);

int NAD_Get_List_Count();
// The entry at the index, null outside the list.
const NAD_List_Entry* NAD_Get_List_Entry(int index);
// The index of the first entry of exactly this name from the index `from` on, -1 when there is none.
int NAD_Find_List_Entry(const char* name, int from = 0);

// An empty list, the built-in annexes not yet created, as at process start.
void Reset_Annex_List_State();
