// The base path of a position's files and the position file.
//
// The component id that the host passes is the path prefix of every data file of the position; a
// suffix (such as "_01.INP") completes a name. Joined names are limited to 260 characters, and every
// operation that joins refuses a longer name before it touches the file system.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

struct Text_Cursor;

inline constexpr std::size_t Base_Path_Limit = 260;

struct Position_Info_Record {
    char number[7];   // position number, at most 6 characters
    char title[51];   // position title, at most 50 characters
};
extern Position_Info_Record Position_Info;

const char* Set_Base_Path(const char* id);
const char* Get_Base_Path();
const char* Get_Base_Directory();

char* Build_Base_File_Name(char* buffer, const char* suffix, std::size_t size);
const char* Get_Base_File_Name(const char* suffix);
// Opens base path + suffix. A mode that writes ("w", "a", with "b" or "+") opens a new file beside
// the old one that takes its place when the stream is closed with every write done
// (Open_Replacing_Stream): a link, a file with a second name, a folder or a pipe in its place is
// refused, and Base_File_Write_Refusal says what stood there. Null when it cannot be opened.
FILE* Open_Base_File(const char* suffix, const char* mode);
const std::string& Base_File_Write_Refusal();
// Reads the file base path + suffix whole (Read_Text_File). Result: 0, or the errno of the failure
// (ENAMETOOLONG for a name beyond the limit).
int Read_Base_File(const char* suffix, std::string& text, std::string* failure = nullptr);
int Base_File_Exists(const char* suffix);
int Remove_Base_File(const char* suffix);
int Copy_Base_File(const char* from_suffix, const char* to_suffix, int flag);
int Rename_Base_File(const char* from_suffix, const char* to_suffix);
int Remove_Base_Files_Matching(const char* pattern_suffix);

// Temporary files in the host's TEMP folder, made exclusively by mkstemp; buffer holds at least 261
// bytes. Make_Temp_File_Name leaves the new empty file for the caller to write and remove.
char* Make_Temp_File_Name(char* buffer);
FILE* Open_Temp_File(const char* mode);
int Close_Temp_File(FILE* stream);

// Number lists: on one line (at most 199 characters; trailing letters of a number are ignored) or
// across lines (whole tokens). Ints read as "%i" does: 0x hexadecimal, a leading 0 octal. Values not
// read are 0. Result: 1 when a line was read (0 at the end), or the count of values read.
int Read_Double_Line(Text_Cursor& c, double* values, int n);
int Read_Int_Line(Text_Cursor& c, int* values, int n);
int Read_Double_Values(Text_Cursor& c, double* values, int n);
int Read_Int_Values(Text_Cursor& c, int* values, int n);

// What stands at a path that is to be read: nothing (the file of a new position), a regular file, or
// something that cannot be read as one without failing or waiting for a writer: a link that leads
// nowhere (a share that is not mounted), a loop of links, a folder, a pipe, a socket or a device.
// kind, when given, receives what stands there when it is no regular file (File_Kind_Text: "eine
// Pipe", "ein Ordner", ...), else it is emptied.
enum Read_Path_State { Path_Missing, Path_Regular_File, Path_Unreadable };
Read_Path_State Examine_Read_Path(const char* path, std::string* kind = nullptr);

// Position file: 0 when number and title were read, 1 when it is missing or short, 2 when it is there
// but cannot be read (Path_Unreadable, no read permission, a read error, larger than Text_File_Limit)
// or is refused (a line in UTF-8 with a character that code page 437 lacks); number and title stay
// empty then, and refusal (when given) receives the reason that the file's name does not tell
// ("größer als 16 MB", "Zeile 3: Zeichen \"€\" nicht darstellbar"), else it is emptied. A number or
// title in UTF-8 is taken in code page 437.
int Read_Position_Info(const char* path, std::string* refusal = nullptr);
int Read_Position_File(const char* id, std::string* refusal = nullptr);
// The position file of a component id: its first four characters and the position-file suffix.
std::string Position_File_Name(const char* id);

// No base path, no position, no temporary file open (open ones are closed and removed).
void Reset_Base_Path_State();
