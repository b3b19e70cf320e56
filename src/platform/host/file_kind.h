// What stands at a path, as the program's messages name it, and whether two names lead to one file.
// Every reader and writer that refuses what it finds at a path names it with these words, so that a
// pipe planted at any file of a position is said "eine Pipe" whichever file it is.
#pragma once

#include <sys/stat.h>

// What a file of the mode is when it is no regular file: "ein Link", "ein Ordner", "eine Pipe",
// "ein Socket", "ein Gerät"; empty for a regular file.
const char* File_Kind_Text(mode_t mode);

// True when the two records are of one file: the same device and file number.
bool Same_File(const struct stat& a, const struct stat& b);
// True when both paths lead to one file: the same name, a second name (a hard link) or a link to it.
// False when either cannot be examined.
bool Same_File(const char* a, const char* b);
