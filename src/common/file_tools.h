// File tools of the tools library: a file replaced only by its complete successor, a text
// replacement in a file, the time of last modification and an existence test.
#pragma once

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

// A stream that closes itself.
struct File_Closer {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File_Handle = std::unique_ptr<FILE, File_Closer>;

// Replaces every occurrence of the pattern in each line of the file by the replacement and
// returns the number of replacements; -1 when an argument is missing, the pattern is empty, the
// file cannot be read or its new version cannot be written. The new text is written beside the
// file (its name with ".tmp" appended) and then takes the file's place in one step, so that a
// failure leaves the old file as it was.
int Replace_In_File(const char* path, const char* pattern, const char* replacement);

// A file written under a name of its own beside the file it replaces, which takes that file's place
// in one step (a rename) only after a complete write and close: whoever reads the file, and whenever
// the writer is stopped, finds the old file or the new one, never a part of one. The temporary name
// is the file's name followed by "~" and the process id, created exclusively, so that two processes
// writing the same file at once write two files and leave one of them complete.
struct Replacing_File {
    FILE* stream = nullptr;
    std::string target;      // the file replaced: a symbolic link's target, so that the link stays
    std::string temporary;   // empty when the stream writes the target itself
};

// Opens the stream for writing. A target that exists but is no regular file (a device such as
// /dev/null) cannot be replaced and is written directly; a pipe, a socket and a link that leads nowhere
// are refused. A target without write permission is the user's read-only file and is not replaced.
// Result: false when no stream was opened.
bool Open_Replacing_File(Replacing_File& file, const char* path);
// Closes the stream; when written is true, nothing failed on the stream and it closed cleanly, the
// temporary file takes the target's place, otherwise it is removed and the target stays as it was.
// 0 replaced (or written directly), 1 failed.
int Close_Replacing_File(Replacing_File& file, bool written);
// Called with the temporary name after a complete write and close, right before the rename; null for
// none. Tests stop the writer there.
void Set_Replacing_Hook(void (*hook)(const char* temporary));

// Writes a file through the writer as a Replacing_File and lets the new file take the old one's place
// only when the writer gave 0 and the new file was closed cleanly; otherwise the new file is removed
// and the old one stays as it was. 0 when the file was replaced, else 1.
int Write_File_Replacing(const char* path, const std::function<int(FILE*)>& writer);

// Byte-for-byte copy of the source to the target, written as Write_File_Replacing writes. The source
// is opened first, so a missing source leaves the target untouched; a file copied onto itself is
// left alone. 0 when copied (or the same file), 1 when the source cannot be read or the target
// cannot be written.
int Copy_File(const char* target, const char* source);

// The file's time of last modification in seconds of calendar time; -1 when it cannot be
// examined.
std::time_t Get_File_Time(const char* path);

// 1 when the file can be examined, else 0.
int File_Exists(const char* path);

// 1 when the name can name a file on the host, else 0: "." and ".." are refused, and so is every
// name holding \ / : * ? " < > or |; with message set the reason is shown in a message box. An
// empty name is acceptable; a null name is not.
int Check_File_Name(const char* name, int message);
