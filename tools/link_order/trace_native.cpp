// trace_native PROGRAM ARGS...: runs the program with its texts to /dev/null, stepping it one
// instruction at a time, and prints each distinct address of the program's own image it ran at, one
// hexadecimal number per line. The link-order profile needs it beside valgrind: on the real
// processor a static program also runs the start-up code that valgrind's virtual processor never
// reaches (the choice of the C library's string functions, the kernel's vDSO table, the runtime's
// first and last functions), and on every run.
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <unordered_set>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return 1;   // the stop after the exec
    // The addresses of a static program lie far below those of the stack and the vDSO.
    constexpr std::uint64_t Image_End = 0x7f0000000000;
    std::unordered_set<std::uint64_t> ran;
    ran.reserve(1 << 17);
    for (;;) {
        user_regs_struct regs{};
        if (ptrace(PTRACE_GETREGS, child, nullptr, &regs) == 0 && regs.rip < Image_End) ran.insert(regs.rip);
        if (ptrace(PTRACE_SINGLESTEP, child, nullptr, nullptr) != 0) break;
        if (waitpid(child, &status, 0) != child || WIFEXITED(status) || WIFSIGNALED(status)) break;
    }
    for (const std::uint64_t address : ran) std::printf("%llx\n", static_cast<unsigned long long>(address));
    return 0;
}
