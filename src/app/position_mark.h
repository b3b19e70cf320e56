// The mark of the window that edits a position, so that a second window on the same position does
// not save over the first one's work.
//
// The mark is a lock on the first byte of the file beside the input file (component id +
// "_NN.LCK"), held for as long as the window is open. The operating system drops the lock with the
// process, however it ends: a window that was killed leaves at most the file, which the next window
// takes over. The file holds the holder's process id and host name for the second window's message.
//
// The batch road is not blocked by an open window: it reads the saved input and writes the report
// from it. It only waits while a window writes the input file (a lock on the second byte, held by
// both for that moment), so that its report never stems from an input that a save has just
// replaced.
#pragma once

#include <string>

// Takes the mark for this process. True when this window edits the position: the mark is its own
// now, or no mark can be made where the position's files are (a folder without write permission,
// where no save could write either). False when another process holds it: this window then shows
// the position read only (Position_Read_Only).
bool Take_Position_Mark();
// Gives the mark up: the file is removed, then closed (a window that takes the mark meanwhile finds
// the file gone and makes a new one). Nothing when this process holds none. Also at the process
// end.
void Release_Position_Mark();

// True when another window held the mark as this one opened: nothing may be saved here.
bool Position_Read_Only();
// The first line of the read-only window's messages: "Die Position ist bereits in einem anderen
// Fenster geöffnet (Prozess 4711 auf rechner)." with the holder as the mark file names it (without
// the brackets while the holder has not written its name yet).
std::string Position_Open_Elsewhere();

// While it lives, no other process writes the position's input file: the batch road holds it from
// the load to the report in its place, a window only for the write of the input file. Without a
// mark file (no window has the position open) it holds nothing.
struct Position_Write_Lock {
    Position_Write_Lock();
    ~Position_Write_Lock();
    Position_Write_Lock(const Position_Write_Lock&) = delete;
    Position_Write_Lock& operator=(const Position_Write_Lock&) = delete;
    int fd = -1;
    bool own = false;   // the descriptor is this lock's (the batch road), not the window's mark
};

// No mark held or seen, as at process start.
void Reset_Position_Mark_State();
