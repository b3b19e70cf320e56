// The built program in a process of its own beside the test, as the host starts it: the batch road, or
// the window road headless on a script. One system call of it may be held from outside, by strace's
// delay injection at the call that touches a file (the write, the flush or the rename of a file, the
// link or the removal of a name), until the test lets it go on or kills the program there; or that
// call fails with an error instead. The program may run in a PID namespace of its own
// (unshare --pid --fork --mount-proc), as a program of another workstation sees this one's processes.
// No hold outlasts its test: every wait ends at the step deadline with a failure that names the
// program and its held call, and a held call goes on by itself at that deadline at the latest.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "test_support.h"

// The call held or failed: the system calls ("rename,renameat,renameat2"), the file they touch, as a
// name in the position's folder ("B001_01.LCK"; with a trailing "~" the program's temporary of it,
// "B001_01.OLI~<its process id>", which a rename into place names first), and which of those calls
// counts (1 the first).
struct Held_Call {
    std::string calls;
    std::string file;
    int nth = 1;
    int error = 0;   // 0: held until Release or Kill; else the call fails with this errno value at once
    bool and_later = false;   // every later call of them as well (a failing lock service)
};

// The calls by which a file is written, flushed and moved into place.
inline const char* const Write_Calls = "write,writev,pwrite64";
inline const char* const Flush_Calls = "fsync,fdatasync";
inline const char* const Rename_Calls = "rename,renameat,renameat2";
// The calls by which a lock is requested on a file (a byte of it, or the whole of a folder).
inline const char* const Lock_Calls = "fcntl,flock";

// The deadline of every wait of a held-step test, which a loaded two-core machine meets (240 s;
// STEP_SECONDS sets another, as for the real window's driver), and the longest hold.
std::chrono::seconds Step_Deadline();

// True when strace is at hand and may trace a process of this user, and when a PID namespace of its
// own can be made (root, or a user namespace); the reason otherwise.
std::string Held_Calls_Unavailable();
std::string Namespaces_Unavailable();

class Program_Process {
  public:
    // Starts the program in the folder with the arguments and the environment entries ("NAME=value"
    // set, "NAME" removed); held: the call to hold or fail, none when its calls are empty; failing: a
    // further call that fails with its error meanwhile (the lock requests on the input, say).
    Program_Process(const std::string& folder, const std::vector<std::string>& args,
                    const std::vector<std::string>& environment, const Held_Call& held = {}, bool own_namespace = false,
                    const Held_Call& failing = {});
    ~Program_Process();
    Program_Process(const Program_Process&) = delete;
    Program_Process& operator=(const Program_Process&) = delete;

    // Waits (the step deadline) until the program sits in the held call; false, with what happened,
    // when it ended first or the deadline passed.
    ::testing::AssertionResult Held();
    // The held call goes on (strace is killed, so that the kernel detaches it whatever its state); a
    // failure when the hold had run out before.
    void Release();
    // The program is killed (SIGKILL) where it is.
    void Kill();
    // Waits for the program's end: its exit code (128 + the signal of a program killed by one),
    // standard output and error. A program that has not ended by the step deadline is a failure that
    // names it, and is killed.
    Program_Run Wait();
    // True while the program runs.
    bool Running() const;

    pid_t program = -1;      // the program's process as this test sees it
    pid_t own_id = -1;       // its process id as it sees itself (in its namespace)

  private:
    std::string Writer_Of(bool own_namespace) const;
    void Hold_Kept();
    void End_Tracer();

    std::string what;        // the program's arguments and its held call, for the failures
    std::string held_line;   // the held call's line of the trace while the test holds it
    std::chrono::seconds hold = Step_Deadline();   // how long the held call waits at the most
    Scratch_Dir capture;
    pid_t launcher = -1;     // the process forked here: the program itself, or unshare
    pid_t tracer = -1;       // strace while it holds the call
    bool ended = false;
    Program_Run result;
};
