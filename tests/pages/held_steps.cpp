#include "held_steps.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/host/replacing_file.h"

namespace fs = std::filesystem;

extern char** environ;

std::chrono::seconds Step_Deadline() {
    const char* seconds = std::getenv("STEP_SECONDS");
    return std::chrono::seconds(seconds && std::atoi(seconds) > 0 ? std::atoi(seconds) : 240);
}

namespace {

std::string Proc_Line(pid_t pid, const char* file, const char* key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0) return line.substr(std::strlen(key));
    return {};
}

// The process state letter of /proc/PID/stat ('T' stopped, 't' held by the tracer), 0 when gone.
char State_Of(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(in, stat);
    const std::size_t end = stat.rfind(')');
    return end == std::string::npos || end + 2 >= stat.size() ? 0 : stat[end + 2];
}

// The processes below pid, children first.
std::vector<pid_t> Descendants(pid_t pid) {
    std::vector<pid_t> all;
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    for (pid_t child; in >> child;) {
        all.push_back(child);
        const std::vector<pid_t> below = Descendants(child);
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

template <class Test>
bool Within_Deadline(Test holds) {
    const auto end = std::chrono::steady_clock::now() + Step_Deadline();
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Reaps the child within the deadline: its wait status, or false when it still runs.
bool Reaped_Within(pid_t child, int& status, std::chrono::seconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        const pid_t got = waitpid(child, &status, WNOHANG);
        if (got == child || (got < 0 && errno != EINTR)) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The last line that the trace holds of the process (signals and its end left out).
std::string Last_Traced(const std::string& trace, pid_t pid) {
    const std::string prefix = std::to_string(pid) + " ";
    std::istringstream log(trace);
    std::string last;
    for (std::string line; std::getline(log, line);)
        if (line.rfind(prefix, 0) == 0 && line.find("---") == std::string::npos && line.find("+++") == std::string::npos)
            last = line;
    return last;
}

// A traced call whose line has no result yet: it has not returned.
bool Unfinished(const std::string& line) {
    return !line.empty() && line.find(" = ") == std::string::npos && line.find("resumed>") == std::string::npos;
}

std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> p;
    for (std::string& w : words) p.push_back(w.data());
    p.push_back(nullptr);
    return p;
}

// This process's environment with the entries applied.
std::vector<std::string> Environment_With(const std::vector<std::string>& entries) {
    std::vector<std::string> all;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const std::string& x : entries) replaced |= x.substr(0, x.find('=')) == name;
        if (!replaced) all.push_back(entry);
    }
    for (const std::string& x : entries)
        if (x.find('=') != std::string::npos) all.push_back(x);
    return all;
}

// Forks a process that runs the words in the folder, its output into the files; stopped before it
// runs them when stop is set.
pid_t Start(const std::string& folder, std::vector<std::string> words, std::vector<std::string> environment,
            const std::string& out, const std::string& err, bool stop) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    std::vector<char*> argv = Pointers(words), envp = Pointers(environment);
    if (chdir(folder.c_str()) != 0 || !std::freopen("/dev/null", "r", stdin) || !std::freopen(out.c_str(), "w", stdout) ||
        !std::freopen(err.c_str(), "w", stderr))
        _exit(126);
    if (stop) raise(SIGSTOP);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
}

int Exit_Code(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

}  // namespace

std::string Held_Calls_Unavailable() {
    if (std::system("command -v strace >/dev/null 2>&1") != 0) return "strace is missing (Debian strace; scripts/setup.sh installs it)";
    if (std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0) return "strace may not trace here (ptrace refused)";
    return {};
}

std::string Namespaces_Unavailable() {
    if (std::system("unshare --pid --fork --mount-proc true >/dev/null 2>&1") != 0)
        return "no PID namespace can be made here (unshare --pid refused)";
    return {};
}

// The writer's name that the program's temporaries carry (Writer_Name as the program gives it): its
// process id as its namespace sees it, the namespace where it is not this test's own, and the host.
std::string Program_Process::Writer_Of(bool own_namespace) const {
    const std::string self = Writer_Name();
    const std::size_t at = self.find('@'), dot = self.find('.');
    std::string space = dot < at ? self.substr(dot, at - dot) : std::string();
    struct stat st {};
    if (own_namespace && stat(("/proc/" + std::to_string(program) + "/ns/pid").c_str(), &st) == 0)
        space = "." + std::to_string(st.st_ino);
    return std::to_string(own_id) + space + (at == std::string::npos ? std::string() : self.substr(at));
}

Program_Process::Program_Process(const std::string& folder, const std::vector<std::string>& args,
                                 const std::vector<std::string>& environment, const Held_Call& held, bool own_namespace,
                                 const Held_Call& failing) {
    std::vector<std::string> words = {BASIS_EXECUTABLE};
    words.insert(words.end(), args.begin(), args.end());
    what = "the program run as";
    for (const std::string& a : args) what += " " + a;
    if (!held.calls.empty()) what += held.error ? " failing at " + held.calls + " of " + held.file : " held at " + held.calls + " of " + held.file;
    if (own_namespace) {
        // The namespace's first process (unshare's bash) starts the program's, which stops itself: the
        // first process of a namespace cannot be stopped from within it.
        std::vector<std::string> shell = {"unshare", "--pid", "--fork", "--mount-proc", "bash", "-c",
                                          "bash -c 'kill -STOP $$; exec \"$@\"' program \"$@\"; exit $?", "namespace"};
        words.insert(words.begin(), shell.begin(), shell.end());
    }
    launcher = Start(folder, words, Environment_With(environment), capture.file("out"), capture.file("err"), !own_namespace);
    if (own_namespace) {
        Within_Deadline([&] {
            for (const pid_t p : Descendants(launcher))
                if (State_Of(p) == 'T') program = p;
            return program > 0;
        });
    } else {
        int status = 0;
        if (waitpid(launcher, &status, WUNTRACED) == launcher && WIFSTOPPED(status)) program = launcher;
    }
    if (program <= 0) {
        ADD_FAILURE() << "the program did not start";
        return;
    }
    std::istringstream ids(Proc_Line(program, "status", "NSpid:"));
    for (pid_t id; ids >> id;) own_id = id;
    if (!held.calls.empty() || !failing.calls.empty()) {
        // The program names its files relative to its folder; a call on an open file is matched by the
        // file's full path.
        const std::string base = fs::canonical(folder).string() + "/";
        std::vector<std::string> words = {"strace", "-qq", "-f", "-o", capture.file("trace"), "-p", std::to_string(program)};
        std::string traced;
        for (const Held_Call* call : {&held, &failing}) {
            if (call->calls.empty()) continue;
            const std::string file = call->file.back() == '~' ? call->file + Writer_Of(own_namespace) : call->file;
            // A held call goes on by itself once the step deadline has passed, so that no hold outlasts
            // the waits of its test; Release tells when it did so before the test let it go on.
            const std::string action = call->error ? "error=" + std::to_string(call->error)
                                                   : "delay_enter=" + std::to_string(hold.count() * 1000000);
            words.insert(words.end(), {"-P", file, "-P", base + file, "-e",
                                       "inject=" + call->calls + ":" + action + ":when=" + std::to_string(call->nth) + (call->and_later ? "+" : "")});
            traced += (traced.empty() ? "" : ",") + call->calls;
        }
        words.insert(words.end(), {"-e", "trace=" + traced});
        // strace runs where the relative name leads nowhere, so that it keeps the name as it is
        // instead of resolving it.
        tracer = Start(capture.path, words, Environment_With({}), capture.file("tracer.out"), capture.file("tracer.err"), false);
        if (!Within_Deadline([&] { return std::atoi(Proc_Line(program, "status", "TracerPid:").c_str()) > 0; }))
            ADD_FAILURE() << "strace did not attach: " << Read_File(capture.file("tracer.err"));
    }
    kill(program, SIGCONT);
}

Program_Process::~Program_Process() {
    if (ended) return;
    Kill();
    Wait();
}

::testing::AssertionResult Program_Process::Held() {
    std::string last;
    bool gone = false;
    const bool held = Within_Deadline([&] {
        if ((gone = !Running())) return true;
        // The log's lines of the traced calls; the held one stays without its result.
        last = Last_Traced(Read_File(capture.file("trace")), program);
        return Unfinished(last) && State_Of(program) == 't';
    });
    if (held && !gone) {
        held_line = last;
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << what << " did not reach its held call within " << Step_Deadline().count() << " s ("
                                         << (gone ? "ended" : "still running") << "); last traced: " << last << "\n"
                                         << Read_File(capture.file("err")) << Read_File(capture.file("tracer.err"));
}

void Program_Process::Release() {
    Hold_Kept();
    End_Tracer();
}

void Program_Process::Kill() {
    Hold_Kept();
    if (program > 0) kill(program, SIGKILL);
    End_Tracer();
}

// A hold that ran out before the test let it go on leaves the test's steps on another course than
// they were written for: a failure that says so, not a green run of something else.
void Program_Process::Hold_Kept() {
    if (held_line.empty()) return;
    const std::string last = Last_Traced(Read_File(capture.file("trace")), program);
    if (!Running() || last != held_line || !Unfinished(last))
        ADD_FAILURE() << what << ": the hold ran out after " << hold.count()
                      << " s, before the test let it go on; last traced: " << last;
    held_line.clear();
}

// strace ends by SIGKILL: the kernel then detaches it from the program, which goes on in the call it
// was held in, whatever strace was doing. A SIGINT would let strace detach by itself, but one that
// sits in a wait of its own until its delay runs out (as after the exit of a process it delays) does
// not answer it.
void Program_Process::End_Tracer() {
    if (tracer <= 0) return;
    kill(tracer, SIGKILL);
    int status = 0;
    if (!Reaped_Within(tracer, status, Step_Deadline())) ADD_FAILURE() << "strace did not end after SIGKILL (" << what << ")";
    tracer = -1;
}

bool Program_Process::Running() const {
    const char state = program > 0 ? State_Of(program) : 0;
    return state != 0 && state != 'Z' && state != 'X';
}

Program_Run Program_Process::Wait() {
    if (ended) return result;
    ended = true;
    int status = -1;
    if (launcher > 0 && !Reaped_Within(launcher, status, Step_Deadline())) {
        ADD_FAILURE() << what << " did not end within " << Step_Deadline().count() << " s; killed there\n"
                      << Read_File(capture.file("err")) << Read_File(capture.file("tracer.err"));
        held_line.clear();
        Kill();
        kill(launcher, SIGKILL);
        Reaped_Within(launcher, status, Step_Deadline());
    }
    End_Tracer();
    result.exit_code = Exit_Code(status);
    result.out = Read_File(capture.file("out"));
    result.err = Read_File(capture.file("err"));
    return result;
}
