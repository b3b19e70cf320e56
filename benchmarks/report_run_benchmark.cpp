// Timing of the report road and the window's repaint on the example position B001 (all four
// connection types). First, whole processes started as the host starts them, in turn:
//   /bin/true        a process that does nothing, the floor of any process start;
//   usage text       this program with too few arguments;
//   batch run        input file to closed report ("B001 0 1 1 -refresh");
//   file work alone  report_file_floor: the files the batch run reads, read, and a report of the
//                    batch run's size written, flushed to the disk, renamed over an old one and its
//                    folder flushed, as the batch run places its report, without any computing;
//   baseline         with BENCH_BASELINE=PROGRAM, the batch run of another build of the program
//                    (an older commit's), timed in the same rounds, so that a change is measured
//                    against its base on one machine in one session; several builds separated by
//                    ':' are timed each as a baseline of its own;
// each with the median wall time of its runs, the batch run's ratio to /bin/true and to the file
// work alone. For each batch run then: its minor page faults (median over the timed runs), the
// instructions it runs in user space (a hardware counter, where the machine has one and lets a
// process count its child's) and its peak resident set (VmHWM of the program's own memory image,
// read just before it ends). The scratch folder lies under the temporary folder (TMPDIR); its file
// system is named, since replacing a report costs more on some file systems than the whole
// computation. Then, with Google Benchmark:
//   Compute_Only     one recomputation without a report, as after every edit in the window;
//   Repaint/<tab>    a full headless repaint of the 1024 x 768 main window with the page of tab 1
//                    to 5 (allgemein, Schrauben, Schweißen, T-Stummel Zug, T-Stummel Druck);
//   Edit_Repaint     what an edit on the bolted tab costs: what follows every edit (the lists and
//                    kept choices applied, the records prepared for their pages), the refresh, the
//                    page built anew, shown.
// Run from the repository: build/bench/bin/report_run_benchmark (see `make benchmark`); the number
// of process runs is BENCH_PROCESS_RUNS (default 25, at least 20; 0 leaves the processes out).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <linux/perf_event.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/connection_record.h"
#include "app/report_driver.h"
#include "common/base_path.h"
#include "common/run_state.h"
#include "common/text_cursor.h"
#include "frame/safety_factors.h"
#include "gui/annex_warning_sheet.h"
#include "gui/notice_sheet.h"
#include "gui/view_areas.h"
#include "pages/main_window.h"
#include "pages/tab_page_builder.h"
#include "platform/host/host_library.h"
#include "platform/host/host_sheets.h"
#include "sketches/screen_palette.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

const std::string Source = BASIS_SOURCE_DIR;
const std::vector<std::string> Bare = {"/bin/true"};
const std::vector<std::string> Usage = {BASIS_EXECUTABLE, "B001"};
const std::vector<std::string> Batch = {BASIS_EXECUTABLE, "B001", "0", "1", "1", "-refresh"};
// The files a batch run of B001 reads, in its order: the position's files, the application's
// definition, the annex list and values (the values twice), the program's version.
const std::vector<std::string> Batch_Inputs = {
    "B001_01.TXT",        "B001_01.INP", "host/EXEC/Talvo-EC301/APP0150.DEF", "host/DATA/NAD/WUSL-Tabs.def",
    "host/DATA/NAD/WUSL-Tabs.val", "host/DATA/NAD/Deutschland.NAD", "host/DATA/NAD/WUSL-Tabs.val",
    "host/EXEC/Talvo-EC301/VERSION"};

// A scratch copy of the host folders and the examples, made once per process and entered, with
// the host's folder variables set to it.
void Enter_Scratch() {
    static const bool done = [] {
        const fs::path p = fs::temp_directory_path() / ("report_bench_" + std::to_string(getpid()));
        fs::create_directories(p);
        fs::copy(Source + "/host", p / "host", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy(Source + "/examples", p, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        setenv("EXEC", (p / "host/EXEC").c_str(), 1);
        setenv("DATA", (p / "host/DATA").c_str(), 1);
        setenv("DRAM", (p / "host/DRAM").c_str(), 1);
        setenv("VEK_HEADLESS", "1", 1);
        fs::current_path(p);
        return true;
    }();
    (void)done;
}

std::vector<char*> Argv_Of(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// One run of a process in the scratch folder, its texts to /dev/null.
struct Run_Result {
    double ms = -1;     // wall time from its start to its end; negative when it could not be started
    int code = -1;      // exit code
    long faults = -1;   // minor page faults
};

Run_Result Timed_Run(const std::vector<std::string>& args) {
    std::vector<char*> argv = Argv_Of(args);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    struct rusage usage {};
    Run_Result r;
    if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid) return r;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.faults = usage.ru_minflt;
    return r;
}

// The instructions a run executes in user space, counted from its exec to its end by a hardware
// counter opened on the child; -1 when the counter cannot be opened (a virtual machine without
// one, or perf_event_paranoid above 2), with the reason in why.
long long Counted_Instructions(const std::vector<std::string>& args, std::string& why) {
    std::vector<char*> argv = Argv_Of(args);
    why = "the program could not be started";
    int go[2];
    if (pipe(go) != 0) return -1;
    const pid_t pid = fork();
    if (pid < 0) {
        close(go[0]);
        close(go[1]);
        return -1;
    }
    if (pid == 0) {   // waits until the counter is open, then runs the program
        close(go[1]);
        char byte;
        if (read(go[0], &byte, 1) != 1) _exit(127);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(go[0]);
    perf_event_attr attr{};
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.disabled = 1;
    attr.enable_on_exec = 1;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    const int counter = static_cast<int>(syscall(SYS_perf_event_open, &attr, pid, -1, -1, 0));
    if (counter < 0)
        why = errno == ENOENT || errno == EOPNOTSUPP ? "no hardware counter on this machine"
              : errno == EACCES || errno == EPERM    ? "counting not permitted, see perf_event_paranoid"
                                                     : std::strerror(errno);
    // The child goes on in either case: with the byte it runs the program, without it it ends.
    const bool started = counter >= 0 && write(go[1], "g", 1) == 1;
    close(go[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (counter < 0) return -1;
    std::uint64_t count = 0;
    const bool counted = read(counter, &count, sizeof count) == static_cast<ssize_t>(sizeof count);
    close(counter);
    if (!started || !counted || !WIFEXITED(status) || WEXITSTATUS(status) == 127) {
        why = "the counter could not be read";
        return -1;
    }
    return static_cast<long long>(count);
}

// The peak resident set in kB of the program's own memory image: the child stops just before its
// end (a traced exit) and its VmHWM is read then. The resource usage of a finished child would
// also count the memory of the process that started it. -1 when it cannot be measured.
long Peak_Resident_kB(const std::vector<std::string>& args) {
    std::vector<char*> argv = Argv_Of(args);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    long peak = -1;
    int status = 0;
    bool first = true;
    while (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
        int signal = WSTOPSIG(status);
        if (first) {   // the stop after the exec
            ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT));
            first = false;
            signal = 0;
        } else if (status >> 8 == (SIGTRAP | PTRACE_EVENT_EXIT << 8)) {
            std::ifstream in("/proc/" + std::to_string(pid) + "/status");
            for (std::string line; std::getline(in, line);)
                if (line.rfind("VmHWM:", 0) == 0) peak = std::atol(line.c_str() + 6);
            signal = 0;
        }
        ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
    }
    return peak;
}

// The name of the file system that holds path, for the figures' heading.
std::string File_System_Of(const fs::path& path) {
    struct statfs s {};
    if (statfs(path.c_str(), &s) != 0) return "unknown file system";
    switch (static_cast<unsigned long>(s.f_type)) {
        case 0xEF53: return "ext2/3/4";
        case 0x01021994: return "tmpfs";
        case 0x58465342: return "xfs";
        case 0x9123683E: return "btrfs";
        case 0x794C7630: return "overlayfs";
        default: {
            char hex[32];
            std::snprintf(hex, sizeof hex, "file system 0x%lx", static_cast<unsigned long>(s.f_type));
            return hex;
        }
    }
}

// The floor's command line: the batch run's inputs and a report of the size of the one the batch
// run wrote, under a name of its own, so that each replaces a report it wrote itself. Empty when
// the batch run wrote no report or the floor does not end with code 0 on its first run.
std::vector<std::string> File_Floor_Command() {
    std::error_code error;
    const std::uintmax_t size = fs::file_size("B001_01.OLI", error);
    if (error) return {};
    std::vector<std::string> command = {FLOOR_EXECUTABLE, "B001_01.floor", std::to_string(size)};
    command.insert(command.end(), Batch_Inputs.begin(), Batch_Inputs.end());
    if (Timed_Run(command).code != 0) return {};
    return command;
}

// The programs named by BENCH_BASELINE, separated by ':'.
std::vector<std::string> Baseline_Programs() {
    std::vector<std::string> programs;
    const char* list = std::getenv("BENCH_BASELINE");
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const std::size_t colon = std::min(rest.find(':'), rest.size());
        if (colon > 0) programs.emplace_back(rest.substr(0, colon));
        rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
    return programs;
}

template <class T>
T Median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? T{} : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The timed runs of one command.
struct Process_Runs {
    std::string name;
    std::vector<std::string> command;
    std::vector<double> walls;
    std::vector<long> faults;
};

// The faults, instructions and peak memory of a batch run, on one line.
void Print_Batch_Costs(const Process_Runs& runs) {
    std::string why;
    const long long instructions = Counted_Instructions(runs.command, why);
    const long peak = Peak_Resident_kB(runs.command);
    std::printf("  %-20s %ld minor page faults, ", runs.name.c_str(), Median(runs.faults));
    if (instructions >= 0) std::printf("%.2f M instructions (user space), ", instructions / 1e6);
    else std::printf("instructions not measured (%s), ", why.c_str());
    if (peak >= 0) std::printf("peak resident set %.2f MB (target <= 6 MB)\n", peak / 1024.0);
    else std::printf("peak resident set not measurable (no tracing of child processes here)\n");
}

// The processes in turn, after one run of each that is not counted; a batch run before them
// writes the report whose size the floor takes.
void Print_Process_Figures() {
    Enter_Scratch();
    const char* wanted = std::getenv("BENCH_PROCESS_RUNS");
    if (wanted && std::atoi(wanted) == 0) return;
    const int runs = std::clamp(wanted ? std::atoi(wanted) : 25, 20, 1000);
    Timed_Run(Batch);
    std::vector<Process_Runs> all = {{"/bin/true", Bare, {}, {}},
                                     {"usage text", Usage, {}, {}},
                                     {"batch run of B001", Batch, {}, {}},
                                     {"file work alone", File_Floor_Command(), {}, {}}};
    const std::vector<std::string> baselines = Baseline_Programs();
    for (std::size_t k = 0; k < baselines.size(); ++k) {
        std::vector<std::string> command = Batch;
        command[0] = baselines[k];
        const std::string number = baselines.size() > 1 ? " " + std::to_string(k + 1) : "";
        all.push_back({"baseline" + number + " batch run", command, {}, {}});
    }
    std::vector<const Process_Runs*> batches = {&all[2]};   // the batch run, then the baselines
    for (std::size_t k = 4; k < all.size(); ++k) batches.push_back(&all[k]);
    for (int k = -1; k < runs; ++k)
        for (Process_Runs& p : all) {
            const Run_Result r = p.command.empty() ? Run_Result{} : Timed_Run(p.command);
            if (k < 0 || r.ms < 0) continue;
            p.walls.push_back(r.ms);
            p.faults.push_back(r.faults);
        }
    const double bare = Median(all[0].walls), files = Median(all[3].walls);
    const bool floor = all[3].walls.size() == static_cast<std::size_t>(runs);
    std::printf("Whole processes, %d runs each in turn, median wall time (scratch folder on %s):\n", runs,
                File_System_Of(fs::current_path()).c_str());
    std::printf("  /bin/true            %8.3f ms\n", bare);
    std::printf("  usage text           %8.3f ms   ratio to /bin/true %.2f\n", Median(all[1].walls),
                Median(all[1].walls) / bare);
    if (floor)
        std::printf("  file work alone      %8.3f ms   ratio to /bin/true %.2f\n", files, files / bare);
    else
        std::printf("  file work alone      not measured (report_file_floor failed or B001_01.OLI missing)\n");
    for (const Process_Runs* b : batches) {
        const double batch = Median(b->walls);
        std::printf("  %-20s %8.3f ms   ratio to /bin/true %.2f (target <= 1.5)", b->name.c_str(), batch, batch / bare);
        if (floor) std::printf("; to the file work alone %.2f (target <= 1.6)", batch / files);
        std::printf("\n");
    }
    for (std::size_t k = 0; k < baselines.size(); ++k)
        std::printf("  (%s: %s)\n", all[4 + k].name.c_str(), baselines[k].c_str());
    for (const Process_Runs* b : batches) Print_Batch_Costs(*b);
    std::printf("\n");
    std::fflush(stdout);
}

// The scratch folder entered and B001 made the position whose files are read.
void Enter_Example() {
    Enter_Scratch();
    Set_Base_Path("B001");
    std::snprintf(Input_File_Suffix, sizeof Input_File_Suffix, "_01.INP");
    std::snprintf(Report_File_Suffix, sizeof Report_File_Suffix, "_01.OLI");
}

bool Load_Example(benchmark::State& state) {
    Enter_Example();
    std::string text;
    bool read = Read_Text_File("B001_01.INP", text) == 0;
    if (read) {
        Text_Cursor c(text);
        read = Read_Input_File(c, &Connection) == 0;
    }
    if (!read) state.SkipWithError("B001_01.INP not readable");
    return read;
}

void Compute_Only(benchmark::State& state) {
    if (!Load_Example(state)) return;
    for (auto _ : state) {
        Run_Connection_Checks(&Connection, nullptr);
        benchmark::DoNotOptimize(Connection.U_max);
    }
}
BENCHMARK(Compute_Only);

// The main window as the window road sets it up, headless: graphics mode, the full-screen sheet
// with the view area of the pages, the load hook that makes the editing state follow a loaded
// record. Made once per process.
int Main_Window_View() {
    static const int view = [] {
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Install_Page_Load_Hook();
        Install_Annex_Sheets();
        Install_Notice_Sheet();
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
        const int area = Create_Scrollable_View_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 13, 1, 1);
        Init_Screen_Palette();
        Activate_Prop_Sheet();
        Set_View_Area_Activity(area, 1);
        return area;
    }();
    return view;
}

// B001 opened in the window as the window road opens it: loaded, its factors refreshed and its
// utilisations computed.
bool Open_Example_In_Window(benchmark::State& state) {
    Enter_Example();
    if (!fs::exists("B001_01.INP")) {
        state.SkipWithError("B001_01.INP missing");
        return false;
    }
    Main_Window_View();
    Load_Record_For_Window();
    if (Input_File_Load_Failed) state.SkipWithError("B001_01.INP not readable");
    return !Input_File_Load_Failed;
}

// The screen's ground, then the tab's page built into the view area and shown.
void Repaint_Page(int view, int tab) {
    const int xm = NPIXEL_X - 1, ym = NPIXEL_Y - 1;
    pxFgc(GetVEKColor(-1));
    pxRect(0, 0, xm, ym);
    Clear_View_Area(view);
    Draw_Main_Window_Page(tab, view, 0, 0, xm, ym);
    Show_View_Area(view);
}

void Repaint(benchmark::State& state) {
    if (!Open_Example_In_Window(state)) return;
    const int view = Main_Window_View();
    const int tab = static_cast<int>(state.range(0));
    static constexpr const char* Tab_Names[] = {"allgemein", "Schrauben", "Schweißen", "T-Stummel Zug", "T-Stummel Druck"};
    state.SetLabel(Tab_Names[tab - 1]);
    for (auto _ : state) Repaint_Page(view, tab);
}
BENCHMARK(Repaint)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

void Edit_Repaint(benchmark::State& state) {
    if (!Open_Example_In_Window(state)) return;
    const int view = Main_Window_View();
    const double forces[2] = {Connection.bolted.F_t_Ed, Connection.bolted.F_t_Ed + 10.0};
    int edit = 0;
    Main_Window_Tab = 2;
    for (auto _ : state) {
        const Page_Record_State before = Capture_Page_Records(Connection);
        Connection.bolted.F_t_Ed = forces[++edit & 1];
        Complete_Page_Edit(before);
        Refresh_After_Edit();
        Clear_View_Area(view);
        Draw_Main_Window_Page(2, view, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Show_View_Area(view);
    }
}
BENCHMARK(Edit_Repaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Print_Process_Figures();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
