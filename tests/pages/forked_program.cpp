/*
 * Runs the program inside the current process as a forked child would. Run_Program_Here prepares
 * the folder, standard error, environment and writer's hook, then calls Run_Program with a fixed
 * argument list. Save_Tension_50 goes through the window's load-and-save steps directly.
 */
#include "forked_program.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/connection_record.h"
#include "app/position_mark.h"
#include "pages/main_window.h"
#include "platform/host/replacing_file.h"

int Run_Program_Here(const std::string& folder, const std::vector<std::string>& environment, Window_Road window,
                     void (*hook)(const char*), const char* err_file) {
    if (chdir(folder.c_str()) != 0 || !std::freopen(err_file, "w", stderr)) return 99;
    for (const std::string& e : environment) {
        const std::size_t eq = e.find('=');
        setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
    }
    Set_Replacing_Hook(hook);
    std::vector<std::string> args = {"basisverbindungen", "B001", "0", "1", "1"};
    if (!window) args.push_back("-refresh");
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay alive until Run_Program returns.
    for (std::string& a : args) argv.push_back(a.data());
    // Flushing every output stream before and after the run means text written up to each point is
    // in its file when this returns.
    std::fflush(nullptr);
    const int exit_code = Run_Program(static_cast<int>(argv.size()), argv.data(), window);
    std::fflush(nullptr);
    return exit_code;
}

int Save_Tension_50() {
    Take_Position_Mark();
    {
        // Loaded as the window loads it: the input read is the one its save may replace.
        const Input_File_Lock lock(Input_File_Lock::Use::Read);
        if (Load_Input_File() != 0) return 3;
        Note_Record_Input(Loaded_Input_Key());
    }
    Remember_Saved_Input();
    Connection.bolted.F_t_Ed = 50000.0;
    return Save_Input_File(0) ? 1 : 4;
}
