// The mark of the window that edits a position, so that a second window on the same position does
// not save over the first one's work; and the lock on the input file that keeps a batch run's report
// and a window's save apart.
//
// The mark is a lock on the first byte of the file beside the input file (component id +
// "_NN.LCK"), held for as long as the window is open. The window makes the file itself, exclusively
// under a name of its own (Create_Temporary_Beside, readable and writable for everyone the umask lets
// in), locks it and only then gives it the mark's name, so that the file at the name is always locked
// by its maker. Any user who can read the folder tests the mark through a descriptor opened for
// reading: every window on the position, whoever runs it, sees it. The operating system drops the
// lock with the process, however it ends: a window that was killed leaves at most the file, which
// the next window replaces by its own (where the folder lets only owners replace files and the file is
// another user's, the window takes it as it stands, below). No window ever writes into a mark file it
// did not make.
//
// Where no mark can be taken (a link, a file with a second name, a folder or a pipe at the mark's
// name, a mark that cannot be read, a file system without locks, a mark whose lock cannot be tested, a
// folder that takes no file, where no save could write either), and where a save could not replace the
// position's files (another user's, in a folder where only owners may replace files; an input or a
// report that is a link or has a second name), the window shows the position read only and says why
// as it opens, with whose the file is and who may remove it where this user may not. A test of a lock
// that fails (ENOLCK) finds nothing free: no mark or note is replaced, taken or removed on it.
//
// Batch runs never mark a position, and an open window does not hold them up. What keeps a batch
// run's report and a window's save apart is a lock on the input file itself (Input_File_Lock), on a
// byte beyond its end: a batch run holds it for reading from before its load until its report is in
// place, a window's save for writing while it replaces the input file. A lock, once taken, is checked
// to be on the file that stands at the input's name (else it is taken anew), and only a save replaces
// that file, while it holds the lock for writing: so the input that a batch run read stays at its name
// until the run's report is in place, and a save waits until no batch run reads the input. Where no
// input file stands, the lock of its folder stands in for it, taken alike by a batch run and by the
// save that makes the input file. Each waits a bounded time.
//
// A save notes in the window's mark, under the input's lock and before the input's rename, which
// input it placed and which report it replaces, until a report of the saved input is in place. A
// window ended in between leaves that note in its mark, and so does a window that ends while the note
// still holds (its report was refused, or it took the note over with the mark it replaced): the next
// window or batch run finds it (Interrupted_Save_Notice) while the old report stands beside the new
// input. A left mark whose note no longer holds keeps nobody out: the batch run that mends the pair
// removes it where it may (Drop_Mended_Mark), and a window that may not replace it (another user's,
// in a folder where only owners may replace files) holds it as it stands by a lock for reading and
// writes nothing into it, as it does a left mark without a note (its window was killed before any
// save), unless the window that wrote the mark may still run without its lock (a process of its id on
// this host and PID namespace that has run since before the mark's last change). Such a window's notes
// go into a note of its own beside the mark ("B001_01.veraltet-4711@rechner", named for its writer and
// written by none else), as a batch run's do. A left mark or note is claimed (a lock for reading, then a test for any other) before it is
// replaced, taken or removed, so that no two processes take one, and none a live window's mark.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

// How long a batch run waits for a window's save, and a save for the batch runs, in milliseconds.
inline constexpr int Position_Write_Wait_Ms = 10000;

// Takes the mark for this process. True when this window edits the position: the mark is its own
// now (or the position's names are beyond the limit, so that nothing of it is written). False when
// it shows the position read only (Position_Read_Only): another process holds the mark, or no mark
// can be taken ("Ordner nicht beschreibbar" where the folder takes no file).
bool Take_Position_Mark();
// Gives the mark up: the file is removed, then closed (a window that takes the mark meanwhile finds
// the file gone and makes a new one); a mark whose note of an interrupted save still holds stays, for
// the next window or batch run to find. Nothing when this process holds none. Also at the process end.
void Release_Position_Mark();

// True when nothing may be saved in this window: another window held the mark as this one opened,
// no mark could be taken, or this window's mark was found removed (Position_Mark_Lost).
bool Position_Read_Only();
// True when the position is read only because another window holds it.
bool Position_Held_Elsewhere();
// The first line of the read-only window's messages: "Die Position ist bereits in einem anderen
// Fenster geöffnet (Prozess 4711 auf rechner)." with the holder as the mark file names it (without
// the brackets while the holder has not written its name yet), "Die Position kann nicht markiert
// werden (B001_01.LCK: ein Link)." with what stands in the way, or "Die Markierung dieses Fensters
// (B001_01.LCK) wurde entfernt; die Position ist jetzt in einem anderen Fenster geöffnet (Prozess
// 4711 auf rechner)." (without the part after the semicolon while no window holds it); in code page
// 437, as the message boxes show it.
std::string Position_Read_Only_Reason();
// True once this window's mark no longer stands at its name (removed, or replaced by another
// window's): from then on the window is read only, and Position_Read_Only_Reason says what became of
// its mark. False in a window that held no mark.
bool Position_Mark_Lost();

// The position's input file held against its replacement while the object lives: for reading by a
// batch run from before its load until its report is in place (batch runs read side by side), and by
// a window while it loads the input or places a report of its record; for replacing by a window's
// save while it replaces the input file (a window whose mark no longer stands at its name saves
// nothing: "Markierung B001_01.LCK verloren"). It waits at most wait_ms for a holder; then held() is
// false and refusal says why: "wird seit 10 s gesichert (Prozess 4711 auf rechner)" (a save holds the
// input, with the window that the mark names), "wird seit 10 s von einem Rechenlauf gelesen" (batch
// runs hold it), or, at once, "wird von einem anderen Prozess gesperrt (Prozess 4711)" for a lock of
// another program (one that names its process, or a write lock while no window holds the mark). Where
// the input is no regular file it holds nothing and is held(). Where the lock request fails (ENOLCK:
// a share whose lock service cannot be reached; a file system without locks) it holds nothing and
// unguarded says so ("Sperren nicht möglich"): a batch run goes on, says it, and checks the
// input again once its report is in place; a window's save whose mark a lock holds is refused
// ("Sperren nicht möglich") and keeps the input as it is.
struct Input_File_Lock {
    enum class Use { Read, Replace };
    explicit Input_File_Lock(Use use, int wait_ms = Position_Write_Wait_Ms);
    ~Input_File_Lock();
    Input_File_Lock(const Input_File_Lock&) = delete;
    Input_File_Lock& operator=(const Input_File_Lock&) = delete;
    bool held() const { return refusal.empty(); }
    // True while the input at its name is the one locked (still none where none stood).
    bool Unchanged() const;
    std::string identity;   // the input as locked (Input_File_Key); "-" for none
    std::string refusal;
    std::string unguarded;   // why nothing is held although the input could be locked; empty when held
    int open_error = 0;      // the errno of an open or read of the input that failed: nothing held, identity "?"

  private:
    void Name_Input(const char* name);
    void Not_Guarded(Use use);
    int fd = -1;   // the input file, or its folder where none stands
};

// The input file at its name as every client of a shared folder sees it alike: its bytes (their count
// and a hash of them); "-" where none stands, its kind, size and last change where it is no regular
// file or cannot be read; a symbolic link as one, with the key of the file it leads to. Two keys differ
// when another program wrote other bytes into the input, replaced it, linked another file or a link
// over it, or removed it, between them, whatever time it gave the file; device and file number take
// no part, as they differ from one client of a share to the next.
std::string Input_File_Key();
// The key of the input whose bytes a load has just read at the input's name, as Input_File_Key names
// the input while it holds those bytes: the report computed from them is the input's report exactly
// while the input has this key.
std::string Input_Read_Key(std::string_view bytes);
// The input that the last load read (Load_Input_File), as Input_Read_Key names the bytes it read, or as
// Input_File_Key names what stood there when no bytes could be read ("-" for none): what a report of
// the loaded record is compared with.
void Note_Input_Loaded(const std::string& key);
const std::string& Loaded_Input_Key();
// The test both roads make of the input on disk against the input they computed (the bytes of a batch
// run's load, of the window's load or of its last save): true while the input at its name has the key
// taken then.
bool Input_Unchanged_Since(const std::string& key);

// The input that the window's record holds: the one it loaded (the key of the bytes it read,
// Loaded_Input_Key) or the one its save placed (Note_Save_Begins). A report of the record is the
// position's report only while that input stands at its name (Record_Is_Input).
void Note_Record_Input(const std::string& identity);
bool Record_Is_Input(const Input_File_Lock& lock);
// Why the input that the lock found is not the record's input where Record_Is_Input says no, as the
// end of a line that names the input: the lock's refusal ("wird von einem anderen Prozess gesperrt
// (Prozess 4711)"), why it could not be opened or read ("Lesefehler", "nicht lesbar"), "fehlt", what
// stands there where it is no file ("ein Ordner"), else "von einem anderen Programm geändert".
std::string Record_Input_Refusal(const Input_File_Lock& lock);

// A save's note in the window's mark (or its note of its own beside a mark it took as it stands): the
// new input file (its descriptor, before its rename) and the report it will replace; Note_Save_Ends
// clears it once a report of the saved input is in place (or the input was not replaced), and
// Note_Save_Report_Refused turns it into the note of a save whose report could not be written.
// Nothing is noted without a mark of this process. Result: the new input's key, as Input_File_Key
// names it once the input is in place.
std::string Note_Save_Begins(int new_input_fd);
void Note_Save_Ends();
void Note_Save_Report_Refused();
// The report at its name is older than the input at its name, as a note that no live process holds
// says (in the mark, or in a note of its own beside it) while the input and the report are the ones
// it names. Then the text "Der Bericht B001_01.OLI ist älter als die Eingabedatei B001_01.INP
// (cause)" (UTF-8) with what happened: "ein Sichern wurde unterbrochen" (a window ended between the
// input's rename and its report's), "der Bericht konnte beim Sichern nicht geschrieben werden" (its
// report was refused), "sie wurde geändert, während der Bericht geschrieben wurde"
// (Note_Report_Older); else empty. Take_Position_Mark reads it before it replaces such a mark
// (Interrupted_Save_Seen). With in_progress_too, the note of a save that its window makes right now
// counts as well.
std::string Interrupted_Save_Notice(bool in_progress_too = false);
const std::string& Interrupted_Save_Seen();
// That text for a report that took its place while another program changed the input.
std::string Report_Changed_Notice();
// The run that has placed the report of the input that a left mark's note names (the pair holds
// again) drops the note with the mark, where the mark is no process's and this user may remove it, and
// so every note of its own beside the mark that no longer holds. Where it may not (another user's mark
// in a folder where only owners may remove files), the mark stays and keeps nobody out: a window of
// this user takes it as it stands (held for reading, nothing written into it), since its note no
// longer holds.
void Drop_Mended_Mark();

// A run whose report took its place while the input changed (Input_Unchanged_Since said no after the
// report's rename) notes that the report at its name is older than the input at its name: in the
// window's own mark (where it stays while it holds, through the window's later saves), or in a note
// of its own beside the mark (a batch run; a window on another user's left mark), never at the mark's
// name. The next window and batch run say it (Interrupted_Save_Notice: "... (sie wurde geändert,
// während der Bericht geschrieben wurde)") and write the report anew. False when nothing could be
// noted (nothing can be written there). Drop_Report_Older_Note removes the batch run's note again
// once its report of the input is in place and the note no longer holds.
bool Note_Report_Older();
void Drop_Report_Older_Note();

// What the window shows while an Input_File_Lock waits for its holder (a save for the batch runs
// that read the input, a load for another window's save): `begins` once the wait has lasted a
// moment, with the lines that say what it waits for and how long at most (code page 437, one line
// end between them), `ends` when the wait is over, taken or not. Nothing is shown without them (the
// batch road).
using Lock_Wait_Begins = void (*)(const std::string& lines);
using Lock_Wait_Ends = void (*)();
void Set_Lock_Wait_Notice(Lock_Wait_Begins begins, Lock_Wait_Ends ends);

// Another user's file that only that user and the folder's owner may replace or remove here (a folder
// where only owners may replace files), with the verb: "Datei des Benutzers anna, die in diesem
// Ordner nur anna oder der Besitzer des Ordners ersetzen darf" (the user's name, or "Nr. 1001" where
// the system names none).
std::string Foreign_File_Text(uid_t owner, const char* verb);
// Why the file at the path could not be removed, from the errno of the attempt: another user's file
// in such a folder (Foreign_File_Text with "löschen"), else Creation_Refusal ("Ordner nicht
// beschreibbar", ...).
std::string Removal_Refusal(const char* path, int error);

// What stands at a file's name in the way of the program, which writes no file through a link, a
// second name (a hard link), a folder, a pipe or a socket, and takes none of them as a window's mark
// (nor a device, with device_too): what it is, with whose it is and who may remove it where this
// user may not ("ein Link des Benutzers anna; anna oder der Besitzer des Ordners kann ihn löschen"),
// and what this user is to do where this user may ("bitte umbenennen oder entfernen"). Empty for a
// regular file of one name, or nothing. A batch run says it of the report it cannot write, and of a
// mark that every window finds in its way (Mark_In_The_Way).
struct Blocking_File {
    std::string path;
    std::string what;
    std::string remedy;
    bool empty() const { return what.empty(); }
};
Blocking_File File_In_The_Way(const char* path, bool device_too);
Blocking_File Mark_In_The_Way();

// No mark held or seen, as at process start.
void Reset_Position_Mark_State();
