// The one way the program writes a file: a new file beside the target, created exclusively
// (O_CREAT | O_EXCL | O_NOFOLLOW) under the target's name followed by "~" and the writer's name (its
// process and host, Writer_Name), which takes the target's place in one step (a rename) only after a
// complete write, its flush to the disk (fsync) and close; the folder is flushed after the rename. Whoever reads the file, whenever
// the writer is stopped and whenever the power fails, finds the old file or the new one, never a
// part of one; two processes writing one file at once write two files and leave one of them
// complete. Every file of the program goes through here: reports and their PDFs, the input file of
// a save, annex files, the error list, the exchange and backup files, page images, the trace.
//
// A file the program did not create is never opened for writing: a link, a file with a second name
// (a hard link), a folder, a pipe or a socket at the target's place is refused, and so is a file
// without write permission and, in a folder where only owners may replace files (the sticky bit), a
// file of another user. The refusal says what stands there, for the caller's line. A device (such
// as /dev/null) cannot be replaced and is written as it is.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

struct Write_Sink;

struct Replacing_File {
    FILE* stream = nullptr;
    int fd = -1;             // the stream's descriptor (the new file's, or the device's) while it is open
    std::string target;      // the file replaced
    std::string temporary;   // the new file until it takes the target's place; empty when a device is written
    std::string refusal;     // why no stream was opened ("ein Link", "schreibgeschützt", ...) or why the
                             // new file did not take the target's place ("kein Platz", "Schreibfehler")
    bool keep_existing = false;   // the new file takes a free name only: a file that stands there by then stays
    // Read bits (of 0444) that a new file taking an old one's place has besides the old one's: those who
    // may read what the file belongs to read it, whatever bits were planted at its place. Kept, as
    // keep_existing is, when the file is opened.
    mode_t readable_for = 0;
    Write_Sink* sink = nullptr;   // where the stream writes: the first write error (Open_Replacing_File)
    // Asked right before the complete new file takes the target's place; false keeps the target as it
    // is and removes the new file (a report whose input was replaced meanwhile). Set after the open.
    std::function<bool()> may_place;
};

// Why the program may not write a file at the path, as the end of a line that names the path
// ("B001_01.OLI (ein Link)"): "ein Link", "eine Datei mit zweitem Namen", "ein Ordner", "eine Pipe",
// "ein Socket", Write_Protected_Refusal, Foreign_File_Refusal; empty when the path is free, a regular file
// of one name that may be replaced, or a device. device is set for a device.
std::string Write_Path_Refusal(const char* path, bool* device = nullptr);
// The refusals of a file without write permission, and of another user's file in a folder where only
// owners may replace files (the sticky bit).
inline constexpr const char* Write_Protected_Refusal = "schreibgeschützt";
inline constexpr const char* Foreign_File_Refusal = "Datei eines anderen Benutzers";

// This process as the writer of a file: "<process id>@<host>", and for a process of another PID
// namespace than the machine's first one "<process id>.<namespace>@<host>" ("4711@rechner",
// "12.4026532198@rechner"): its process id alone names no process of another machine or namespace
// on a shared folder. The host as the position's mark names it, with every character that is no
// letter, digit, '-', '_' or '.' as '_'.
std::string Writer_Name();

// What is known of the writer that a name of Writer_Name's form gives, for a file it wrote that was
// last changed as `file` says: Runs, a process of this host and PID namespace runs under its id and
// started before that change (nothing tells it from the writer); Gone, no process of its id runs, or
// the one that does started after the change (it took the id over from a writer that is gone), or
// the id is this process's own; Elsewhere, a writer of another host or PID namespace, or a text that
// is no writer's name, which cannot be asked for here.
enum class Writer_State { Runs, Gone, Elsewhere };
Writer_State Writer_Of_File(const std::string& writer_name, const struct stat& file);

// Why no file could be made in a folder, from the errno of the attempt (Create_Temporary_Beside):
// "Ordner fehlt", "Ordner nicht beschreibbar", "kein Platz", "Name zu lang", "Schreibfehler", else
// System_Error_Text.
std::string Creation_Refusal(int error);

// Why a file could not be opened or read, from the errno: "nicht lesbar" (no permission),
// "Lesefehler" (a failing disk, a lost network folder), else System_Error_Text.
std::string Read_Refusal(int error);
// A failure that no step names more closely, in the words of the program's other messages; the one
// place where an errno becomes a text, so that none reaches a user in the system's English: "zu
// viele offene Dateien", "kein Speicher", "Sperren nicht möglich", "Netzordner nicht mehr
// erreichbar" (ESTALE), "Netzordner nicht erreichbar" (a server or network gone: ETIMEDOUT,
// ECONNRESET, ...), "Ziel auf einem anderen Dateisystem" (EXDEV: a rename or link onto a file mounted
// over the name), "in Benutzung", "Name schon vergeben", "ein Ordner", "Ordner nicht leer", "ein
// Link", "zu viele Namen", "zu groß", "Gerät nicht verfügbar", "vom Dateisystem nicht unterstützt",
// "vorübergehend nicht möglich", "unterbrochen"; else "Systemfehler 5" with the errno value.
std::string System_Error_Text(int error);
// True where only the file's owner, the folder's owner and root may replace or remove the file (a
// folder with the sticky bit) and this process is none of them: a rename over it fails.
bool Foreign_In_Sticky_Folder(const std::string& path, const struct stat& file);

// Creates a new file beside the target, "<target>~<writer>" (Writer_Name) or, when a stopped writer
// of the same name left that name, "<target>~<writer>~<k>", exclusively and never through a link,
// with the mode (the process's umask applies). The descriptor, or -1 with errno.
int Create_Temporary_Beside(const std::string& target, std::string& temporary, mode_t mode);
// Flushes the folder of the path's entries to the disk, so that a rename into it survives a power
// cut. A file system that cannot flush a folder has nothing to flush there; a failure cannot take the
// new file back out of its place, and is not told.
void Flush_Folder(const std::string& path);
// Removes the name of a temporary made by Create_Temporary_Beside, if it still stands (a temporary
// that was linked or renamed into place has left it), and forgets it as this process's own.
void End_Temporary(const std::string& temporary);

// How long a file named for a writer that this process cannot ask for stays after its last change
// before it is taken as left behind: a day. The program's longest write takes seconds (a report or a
// save waits at most 10 s for the other road, a PDF is rendered in seconds), but a writer on another
// workstation may be stopped, or its machine suspended over a break or a night, and finish its write
// when it goes on; and the clock of another machine on a share may be off by minutes or hours. What
// a crashed writer of another machine left stays at most a day, under a name no other writer takes.
// The age is the remover's clock against the time the file system gave the file: a clock that runs
// more than a day ahead of the share's removes a live temporary of another machine, whose write then
// fails and says so. Names differ between machines only by their host names: two machines of one
// host name on one share take each other's temporaries for their own.
inline constexpr int Stale_Temporary_Hours = 24;

// Removes the files named `prefix` + a writer's name (Writer_Name, "~<k>" after it allowed) +
// `suffix` whose writer is known to be gone, so that stopped writers do not leave them for good;
// with folders, such folders with their contents. A writer of this host and PID namespace is gone
// when no process of its id runs, or the process that runs under it started after the file's last
// change (it took the id over), and a file that carries this process's own id but is not one of its
// live temporaries stems from an earlier process of that id; a writer of another host, of another
// PID namespace or of a name without a host (of an earlier program version) runs where no process
// can be asked for, and its file goes only when it has not changed for Stale_Temporary_Hours. The
// file `own` stays. Result: the files of gone writers that could not be removed (another user's in a
// folder where only owners may remove files), each with the errno of the attempt.
struct File_Not_Removed {
    std::string path;
    int error = 0;
};
std::vector<File_Not_Removed> Remove_Files_Of_Gone_Writers(const std::string& prefix, const std::string& suffix,
                                                           const std::string& own = {}, bool folders = false);
// The temporaries of the target (Create_Temporary_Beside's names) whose writer is gone; `own`
// stays. With folders, the temporary folders of a folder that is filled before it takes its place.
// Result: those that could not be removed.
std::vector<File_Not_Removed> Remove_Stale_Temporaries(const std::string& target, const std::string& own,
                                                       bool folders = false);

// Opens the stream for writing (readable too with `readable`). The new file keeps the permission
// bits of the file it replaces (read, write and execute of owner, group and others; never its
// set-user-ID, set-group-ID or sticky bit, which would pass to the writer's own user); a new one
// gets those the umask allows. Result: false when no
// stream was opened, with the refusal (Write_Path_Refusal, or why the temporary could not be made:
// "Ordner nicht beschreibbar", "Ordner fehlt").
bool Open_Replacing_File(Replacing_File& file, const char* path, bool readable = false);
// Closes the stream; when written is true, nothing failed on the stream, the new file reached the
// disk and it closed cleanly, the temporary file takes the target's place, otherwise it is removed
// and the target stays as it was. 0 replaced (or written directly), 1 failed; a write, flush, close
// or rename that failed leaves its cause in refusal ("kein Platz", "Schreibfehler", ...; for a write
// the cause of the first one that failed, however long ago), a caller's own failure (written false)
// none. A new file that another process removed before its rename is said so ("neue Datei von einem
// anderen Prozess entfernt").
int Close_Replacing_File(Replacing_File& file, bool written);
// Moves the new file into place at once and goes on writing it there: for a log that is read while
// it grows. False when it could not be moved (the stream stays open on the temporary).
bool Place_Replacing_File_Now(Replacing_File& file);
// Called with the temporary name after a complete write and close, right before the rename; null for
// none. Tests stop the writer there.
void Set_Replacing_Hook(void (*hook)(const char* temporary));

// The steps of Close_Replacing_File that a test makes fail: the writes into the new file (as a full
// disk fails them: the stream's next write to the file, or its last one at the close), its flush to
// the disk, its close and its rename into place.
enum class Write_Step { None, Write, Flush, Close, Rename };
// The next file the writer places fails at the step with the error (an errno value), once.
void Set_Write_Fault(Write_Step step, int error);
// No fault and no hook, as at process start.
void Reset_Replacing_File_State();

// Writes a file through the writer as a Replacing_File and lets the new file take the old one's place
// only when the writer gave 0 and the new file was closed cleanly; otherwise the new file is removed
// and the old one stays as it was. 0 when the file was replaced, else 1 (refusal, when given, says
// why the file could not be opened or placed).
int Write_File_Replacing(const char* path, const std::function<int(FILE*)>& writer, std::string* refusal = nullptr);

// A stream for the calls that hand a stream to a caller who ends it with fclose: mode "w" or "a"
// (each with "b" and "+"); "a" begins the new file with the old one's bytes. Its fclose moves the new
// file into place when every write succeeded, else removes it; a stream opened with "+", which its
// writer reads back while it writes (a working file such as an error list), is in its place at once
// (Place_Replacing_File_Now). Null, with the refusal, when the file may not be written.
FILE* Open_Replacing_Stream(const char* path, const char* mode, std::string* refusal = nullptr);
