// Entry of the libFuzzer executable of the file readers: it hands every input to the reader target
// that its own name names, fuzz_<target> (the links beside it, one of the table in
// tests/fuzz/fuzz_targets.cpp), so that one build serves every target.
//
// An input that keeps its reader busy without end is a finding; a machine that is loaded, or a
// process that is stopped for a while, is not. libFuzzer's own limit of an input (-timeout) counts
// wall-clock time, which both stretch. So the limit that finds an endless loop counts the processor
// time of the thread that runs the readers: a watchdog thread looks once a second at which input
// runs and how much processor time that thread has used since the watchdog first saw it running, and
// past the limit it says so and aborts the reader's thread, whereupon libFuzzer prints that thread's
// stack and keeps the input as a crash. scripts/fuzz.sh keeps -timeout as a wide backstop for a
// reader that waits without computing.
#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "fuzz/fuzz_targets.h"

namespace {

// The processor time one input may take: more than twenty times the slowest seed's first execution
// under the sanitizers (the page layout of the example position's report, 0.6 to 0.9 s with the
// drawing module's fonts loaded, 0.08 s each execution after; docs/testing.md).
constexpr double Input_Cpu_Limit_Seconds = 20.0;

const Fuzz_Target* Target = nullptr;

// Odd while an input runs: incremented as it begins and as it ends.
std::atomic<std::uint64_t> Input_Steps{0};

double Cpu_Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Watch_Inputs(pthread_t reader, clockid_t reader_clock) {
    std::uint64_t seen = 0;
    double seen_at = 0;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const std::uint64_t step = Input_Steps.load(std::memory_order_relaxed);
        const double cpu = Cpu_Seconds(reader_clock);
        if (step % 2 == 0 || step != seen) {
            seen = step;
            seen_at = cpu;
        } else if (cpu - seen_at > Input_Cpu_Limit_Seconds) {
            std::fprintf(stderr,
                         "==%d== ERROR: fuzz_%s: one input has kept its reader busy for more than %.0f s of "
                         "processor time (an endless loop?)\n",
                         static_cast<int>(getpid()), Target->name, Input_Cpu_Limit_Seconds);
            pthread_kill(reader, SIGABRT);
            return;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::string_view name = *argc > 0 ? (*argv)[0] : "";
    if (const std::size_t slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    constexpr std::string_view prefix = "fuzz_";
    if (name.starts_with(prefix)) Target = Find_Fuzz_Target(name.substr(prefix.size()));
    if (!Target) {
        std::fprintf(stderr, "%.*s: no reader of that name; run it as fuzz_<target> (tests/fuzz/fuzz_targets.cpp)\n",
                     static_cast<int>(name.size()), name.data());
        std::exit(2);
    }
    // The inputs run on the thread that initialises (in fork mode only the workers run inputs; the
    // parent's watchdog never sees one running).
    clockid_t clock{};
    if (pthread_getcpuclockid(pthread_self(), &clock) != 0) {
        std::fprintf(stderr, "fuzz_%s: the processor time of the reader's thread cannot be read\n", Target->name);
        std::exit(2);
    }
    std::thread(Watch_Inputs, pthread_self(), clock).detach();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input_Steps.fetch_add(1, std::memory_order_relaxed);
    Target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    Input_Steps.fetch_add(1, std::memory_order_relaxed);
    return 0;
}
