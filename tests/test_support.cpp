#include "test_support.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "checks/load_table.h"
#include "common/file_tools.h"
#include "text/stream_print.h"

Scratch_Dir::Scratch_Dir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "basis_test_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
}

Scratch_Dir::~Scratch_Dir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

bool Make_Socket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof address.sun_path) {
        if (fd >= 0) close(fd);
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return bound;
}

std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::string Edited_Tokens(const std::string& text, const std::vector<Token_Edit>& edits) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (const Token_Edit& edit : edits) {
        std::istringstream fields(lines.at(edit.line - 1));
        std::vector<std::string> tokens;
        for (std::string token; fields >> token;) tokens.push_back(token);
        tokens.at(edit.token) = edit.value;
        std::string line;
        for (const std::string& token : tokens) line += " " + token;
        lines.at(edit.line - 1) = line;
    }
    std::string edited;
    for (const std::string& line : lines) edited += line + "\n";
    return edited;
}

std::string Weld_Load_Named(double Weld_Connection::*field, double value) {
    const Weld_Connection any{};
    for (const Load_Entry<Weld_Connection>& entry : Load_Table_Of(any))
        if (entry.field == field)
            return std::string(entry.symbol) + " = " + Format_Text("%.*lf", entry.unit.decimals, value * entry.unit.scale) +
                   " " + entry.unit.unit;
    return "";
}

void Write_File(const std::string& path, const std::string& bytes) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

bool File_Exists(const std::string& path) { return std::filesystem::exists(path); }

void Copy_Host_And_Examples(const Scratch_Dir& dir) {
    namespace fs = std::filesystem;
    fs::copy(std::string(BASIS_SOURCE_DIR) + "/host", dir.file("host"), fs::copy_options::recursive);
    fs::copy(std::string(BASIS_SOURCE_DIR) + "/examples", dir.path, fs::copy_options::recursive);
}

std::vector<std::string> Host_Folders_Of(const Scratch_Dir& dir) {
    return {"EXEC=" + dir.file("host/EXEC"), "DATA=" + dir.file("host/DATA"), "DRAM=" + dir.file("host/DRAM")};
}

Text_Stream::Text_Stream(const std::string& bytes, const char* mode) {
    Write_File(dir.file("stream.txt"), bytes);
    stream = std::fopen(dir.file("stream.txt").c_str(), mode);
}

Text_Stream::~Text_Stream() {
    if (stream) std::fclose(stream);
}

std::string Capture_Output(const std::function<void(std::FILE*)>& write) {
    std::FILE* f = std::tmpfile();
    if (!f) std::abort();
    write(f);
    std::fflush(f);
    std::rewind(f);
    std::string bytes;
    for (int c; (c = std::fgetc(f)) != EOF;) bytes += static_cast<char>(c);
    std::fclose(f);
    return bytes;
}

namespace {

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

Program_Run Run_Executable(const std::string& folder, const std::vector<std::string>& args,
                           const std::vector<std::string>& environment) {
    return Run_Program_File(BASIS_EXECUTABLE, folder, args, environment);
}

namespace {

// The last lines of a text, for a failure that quotes a program's output.
std::string Text_Tail(const std::string& text, int lines) {
    std::size_t from = text.empty() ? 0 : text.size() - 1;   // on the last line's end
    while (from > 0 && lines > 0)
        if (text[--from] == '\n') --lines;
    return lines == 0 ? text.substr(from + 1) : text;
}

}  // namespace

Virtual_Display::Virtual_Display(const std::string& screen) {
    if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v xauth >/dev/null 2>&1") != 0) {
        failure = "no display can be started: Xvfb or xauth is missing (Debian xvfb, xauth; scripts/setup.sh installs them)";
        return;
    }
    // The cookie (MIT-MAGIC-COOKIE-1, 16 random bytes), in an entry of the family FamilyWild (ffff)
    // without address and display number: it matches the display whatever number the server takes,
    // and the server takes the cookie of every entry of its file.
    const std::string authority = folder.file("Xauthority");
    Write_File(authority, "");
    std::random_device random;
    std::string cookie;
    for (int k = 0; k < 16; ++k) cookie += Format_Text("%02x", static_cast<unsigned>(random() & 0xFF));
    const std::string entry = "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 " + cookie;
    if (std::system(("echo " + entry + " | xauth -q -f " + Quote(authority) + " nmerge -").c_str()) != 0) {
        failure = "no display can be started: xauth could not write the display's cookie into " + authority;
        return;
    }

    // Everything the child needs is made before it is forked: between fork and exec it allocates
    // nothing (the test process may have further threads).
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        failure = "no display can be started: no pipe for the display's number";
        return;
    }
    // The server stays as it is when its last client leaves (-noreset): a reset closes every
    // connection still in its setup, so that a program connecting while a test's tool comes and goes
    // (the driver's search for the window) would find no display.
    const std::string fd = std::to_string(report[1]), output = folder.file("Xvfb.log");
    std::vector<std::string> words = {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset", "-auth", authority};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    server = fork();
    if (server == 0) {
        // The server ends with the test process, also with one that a deadline killed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(1);
        const int log = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int none = open("/dev/null", O_RDONLY);
        if (log < 0 || none < 0 || dup2(none, 0) < 0 || dup2(log, 1) < 0 || dup2(log, 2) < 0 || fcntl(report[1], F_SETFD, 0) < 0)
            _exit(126);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(report[1]);
    if (server < 0) {
        close(report[0]);
        failure = "no display can be started: no process for Xvfb";
        return;
    }
    // The number, once the server takes clients: a line of digits. End of file before it: the
    // server ended. The deadline is the step deadline of the tests that drive a window, which a
    // loaded two-core machine meets.
    const char* step_seconds = std::getenv("STEP_SECONDS");
    const int limit = step_seconds && std::atoi(step_seconds) > 0 ? std::atoi(step_seconds) : 240;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(limit);
    std::string said;
    bool ended = false;
    while (said.find('\n') == std::string::npos && !ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        pollfd p{report[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[32];
        const ssize_t n = read(report[0], buffer, sizeof buffer);
        if (n > 0) said.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) ended = true;
    }
    close(report[0]);
    const std::size_t digits = said.find_first_not_of("0123456789");
    if (digits > 0 && digits != std::string::npos && said[digits] == '\n') {
        name = ":" + said.substr(0, digits);
        return;
    }
    failure = "no display can be started: Xvfb failed to start" +
              std::string(ended ? "" : ", no display number within " + std::to_string(limit) + " s") + ":\n" +
              Text_Tail(Read_File(output), 8);
}

Virtual_Display::~Virtual_Display() {
    if (server <= 0) return;
    // The server ends at SIGTERM within moments; one that does not within 10 s is killed.
    kill(server, SIGTERM);
    int status = 0;
    for (int k = 0; k < 200; ++k) {
        if (waitpid(server, &status, WNOHANG) != 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(server, SIGKILL);
    waitpid(server, &status, 0);
}

Program_Run Run_Program_File(const std::string& program, const std::string& folder, const std::vector<std::string>& args,
                             const std::vector<std::string>& environment) {
    Scratch_Dir capture;
    std::string command = "cd " + Quote(folder) + " && env";
    // env takes its removals before its settings.
    for (const std::string& e : environment)
        if (e.find('=') == std::string::npos) command += " -u " + Quote(e);
    for (const std::string& e : environment)
        if (e.find('=') != std::string::npos) command += " " + Quote(e);
    command += " " + Quote(program);
    for (const std::string& a : args) command += " " + Quote(a);
    command += " >" + Quote(capture.file("out")) + " 2>" + Quote(capture.file("err")) + " </dev/null";
    const int status = std::system(command.c_str());
    Program_Run run;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Read_File(capture.file("out"));
    run.err = Read_File(capture.file("err"));
    return run;
}
