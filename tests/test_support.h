// Small fixtures shared by the tests: scratch folders, whole-file reads and runs of the executable.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it at scope end.
struct Scratch_Dir {
    std::string path;
    Scratch_Dir();
    ~Scratch_Dir();
    Scratch_Dir(const Scratch_Dir&) = delete;
    Scratch_Dir& operator=(const Scratch_Dir&) = delete;
    std::string file(const std::string& name) const { return path + "/" + name; }
};

// The shipped host folders (host/) and example positions (examples/) copied into the scratch folder,
// as a person's copy to run in, and the host's environment that names those folders.
void Copy_Host_And_Examples(const Scratch_Dir& dir);
std::vector<std::string> Host_Folders_Of(const Scratch_Dir& dir);

std::string Read_File(const std::string& path);
// A socket bound at the path, as a server leaves one in a folder; true when it was made.
bool Make_Socket(const std::string& path);
void Write_File(const std::string& path, const std::string& bytes);   // creates the folders above it
bool File_Exists(const std::string& path);

// A text file with fields replaced, as a file edited by hand: each edit names a line (from 1) and a
// token on it (from 0); an edited line is set again with its tokens one space apart after a leading
// space, as the program writes its input files.
struct Token_Edit {
    int line, token;
    std::string value;
};
std::string Edited_Tokens(const std::string& text, const std::vector<Token_Edit>& edits);

// A weld's load as the input check and the page name it, with its value in the unit of its row of the
// table of loads: "F╬\w,Ed╬r = 300.00 kN/m" (code page 437).
struct Weld_Connection;
std::string Weld_Load_Named(double Weld_Connection::*field, double value);

// A file whose contents the test writes first, opened for reading; closed at scope end.
struct Text_Stream {
    Scratch_Dir dir;
    std::FILE* stream = nullptr;
    explicit Text_Stream(const std::string& bytes, const char* mode = "rb");
    ~Text_Stream();
};

// Sets an environment variable for the scope (removes it for a null value) and puts back what stood
// there before.
struct Environment_Value {
    std::string name;
    std::optional<std::string> before;
    Environment_Value(const char* n, const char* value) : name(n) {
        if (const char* v = std::getenv(n)) before = v;
        if (value) setenv(n, value, 1);
        else unsetenv(n);
    }
    Environment_Value(const char* n, const std::string& value) : Environment_Value(n, value.c_str()) {}
    ~Environment_Value() {
        if (before) setenv(name.c_str(), before->c_str(), 1);
        else unsetenv(name.c_str());
    }
    Environment_Value(const Environment_Value&) = delete;
    Environment_Value& operator=(const Environment_Value&) = delete;
};

// What the function writes to a fresh stream (a temporary file), byte for byte.
std::string Capture_Output(const std::function<void(std::FILE*)>& write);

// True when the text holds the part.
inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
// The text holds the part, or lacks it; a failure names the part.
#define EXPECT_HAS(text, part) EXPECT_TRUE(Has(text, part)) << "missing: " << (part)
#define EXPECT_LACKS(text, part) EXPECT_FALSE(Has(text, part)) << "unexpected: " << (part)

struct Program_Run {
    int exit_code = -1;
    std::string out;   // standard output
    std::string err;   // standard error
};

// Runs the built program in the folder with the arguments. Each environment entry "NAME=value"
// is set, "NAME" alone is removed; everything else comes from the test's own environment.
Program_Run Run_Executable(const std::string& folder, const std::vector<std::string>& args,
                           const std::vector<std::string>& environment);
// The same for any program, found through PATH when the name holds no '/'.
Program_Run Run_Program_File(const std::string& program, const std::string& folder, const std::vector<std::string>& args,
                             const std::vector<std::string>& environment);

// A virtual X display of its own (Xvfb, Debian xvfb) with one screen of the size ("1280x1024x24"),
// for the scope. The server chooses a free display number itself and says it once it takes clients
// (-displayfd): it chooses by binding the display's socket, which only one server can hold, so that
// two displays started at once never meet, in this test program or in another one. A client needs
// the display's cookie, from an X authority file of its own (xauth), as xvfb-run gives one. The
// server does not reset when its last client leaves, which would cut off a client still connecting.
// It ends with the scope, and with the thread that started it should that end first (a test killed
// at its deadline).
struct Virtual_Display {
    std::string name;      // ":N"; empty when no display could be started
    std::string failure;   // then why, for the test's skip
    explicit Virtual_Display(const std::string& screen);
    ~Virtual_Display();
    Virtual_Display(const Virtual_Display&) = delete;
    Virtual_Display& operator=(const Virtual_Display&) = delete;
    bool started() const { return !name.empty(); }
    // DISPLAY and XAUTHORITY, for the environment of a program run on the display.
    std::vector<std::string> Environment() const { return {"DISPLAY=" + name, "XAUTHORITY=" + folder.file("Xauthority")}; }

  private:
    Scratch_Dir folder;    // the authority file and the server's output
    int server = -1;       // the server's process id
};

// Every process-wide record of the system back to its start state, and the environment and working
// folder back to those the process started with. Runs by itself before every test; a test that runs
// the system twice within itself may call it in between.
void Reset_Process_State();
