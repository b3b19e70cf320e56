// The driver of the real-window tests: the built program in a real SDL window on a virtual X display
// (Xvfb), driven by xdotool with real pointer moves, clicks and typed characters, and looked at
// through screenshots of the X window (xwd), not through the program's own dumps. Shared by the test
// files that drive the window; a file other than main_window_real_window_test.cpp derives a fixture
// of its own from Main_Window_Real (one suite has one fixture class, and the classes of this header
// are each including file's own).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/connection_record.h"
#include "test_support.h"
#include "text_source.h"

namespace fs = std::filesystem;

// The free functions are inline: a test file that takes only some of them is not warned of the others.
namespace {

// A screenshot of an X window as xwd writes it (the X Window Dump format: a header of big-endian
// 32-bit words, the window's name, the colour map, then the pixel rows in Z format).
struct Window_Shot {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;   // 0xRRGGBB, row by row

    explicit Window_Shot(const std::string& path) {
        const std::string d = Read_File(path);
        const auto word = [&](std::size_t k) {
            const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(d[4 * k + i])); };
            return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
        };
        if (d.size() < 100) return;
        const std::uint32_t header = word(0), depth = word(3), w = word(4), h = word(5), bits = word(11), row = word(12),
                            masks[3] = {word(14), word(15), word(16)}, colours = word(19);
        const bool lsb_first = word(7) == 0;
        const std::size_t bytes = bits / 8, data = header + 12u * colours;
        if (depth < 24 || (bytes != 3 && bytes != 4) || d.size() < data + static_cast<std::size_t>(row) * h) return;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        for (std::uint32_t y = 0; y < h; ++y)
            for (std::uint32_t x = 0; x < w; ++x) {
                std::uint32_t v = 0;
                for (std::size_t i = 0; i < bytes; ++i) {
                    const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(d[data + y * row + x * bytes + i]));
                    v |= lsb_first ? byte << (8 * i) : byte << (8 * (bytes - 1 - i));
                }
                std::uint32_t rgb = 0;
                for (const std::uint32_t mask : masks) {
                    const int shift = mask ? __builtin_ctz(mask) : 0;
                    rgb = rgb << 8 | ((v & mask) >> shift & 0xFF);
                }
                pixels.push_back(rgb);
            }
    }
    std::uint32_t pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    // The pixels of the colour within the rectangle (corners included).
    int count(std::uint32_t colour, int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = std::max(0, y1); y <= std::min(height - 1, y2); ++y)
            for (int x = std::max(0, x1); x <= std::min(width - 1, x2); ++x) n += pixel(x, y) == colour;
        return n;
    }
};

// Runs steps.txt against the program started in the position's folder, on the display that
// DISPLAY names, from the moment the program waits for its first input. One step a line:
//   await N TEXT     until the trace holds TEXT N times
//   click X Y        a pointer move to the window's point X, Y and a left click
//   type TEXT        the characters, as a keyboard types them, 30 ms apart (signs of the keyboard
//                    only: xdotool types another, an umlaut, on a key it maps for a moment, which a
//                    busy program may read after the mapping is gone; typed umlauts are tested on
//                    scripts)
//   key KEY ...      keys by their X names (Return, Escape)
//   xdo A ; B ...    xdotool commands run back to back without waiting for the program: keys and
//                    characters typed in one go, as a person types ahead (type --delay 30 41 ; key
//                    --delay 30 Tab ; ...); a typed text has no blanks
//   ahead A ; B ...  the same commands as one chain of one xdotool process (a text typed as its
//                    characters' keys), so that no key waits for a process to start: on a loaded
//                    machine a start can take more than the pause of a second that ends a run of keys
//                    typed ahead; for a step whose premise is a run typed on without a pause
//   sh COMMAND       the command run by bash in the position's folder, as another program run
//                    beside the window (an editor that saves the input)
//   stop, cont       the program held (SIGSTOP) and let go on: keys typed meanwhile wait for it
//                    as they wait for a busy program, whatever the machine's speed
//   size W H         the window resized, and once the program has drawn it anew and waits for input
//                    (a click sent before would hit the page laid out for the old size)
//   close            the window asked to close as a window manager asks it for the cross of its
//                    title bar or Alt+F4 (WM_DELETE_WINDOW), without waiting for the program
//   shot NAME        once the program waits for input and the window has stayed the same for half a
//                    second, the window as xwd sees it into NAME.xwd
//   upto NAME        once the program waits for input and the window has stayed the same, the length
//                    of the trace so far into NAME.len: what the program had drawn at that moment
// A step that types or clicks on the end dialog waits for it with End_Dialog_Shown (below): an await
// of its title alone would not do, since the title stands in the trace before the dialog shows.
// Every wait has a deadline of wall-clock time that a loaded two-core machine meets (STEP_SECONDS,
// 240 s); a step that misses it names what it waited for in driver.txt, as does a program that ended
// meanwhile, and so does a program still running that long after the last step. The program's exit
// code goes to exit.txt.
constexpr const char* Driver = R"SH(#!/bin/bash
set -uf
"$PROGRAM" "$POSITION" 0 1 1 >out.txt 2>err.txt </dev/null &
pid=$!
limit=${STEP_SECONDS:-240}
# SIGKILL ends the program also where a step holds it (stop), where a SIGTERM would wait for a cont.
fail() { echo "$1" >> driver.txt; kill -KILL "$pid" 2>/dev/null; wait "$pid"; exit 1; }
# Runs the test until it holds, every 50 ms, for at most the deadline.
within() {
  local what=$1 end=$((SECONDS + limit)); shift
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for: $what"
    [ "$SECONDS" -lt "$end" ] || fail "not seen within $limit s: $what"
    sleep 0.05
  done
}
seen() { [ "$(grep -cF -- "$2" trace.txt 2>/dev/null)" -ge "$1" ]; }
# The key that types the character: its X name (a digit or letter is its own).
keysym() { case "$1" in .) echo period ;; ,) echo comma ;; -) echo minus ;; +) echo plus ;; *) echo "$1" ;; esac; }
window() { W=$(xdotool search --onlyvisible --name 'Position' 2>/dev/null | head -1); [ -n "$W" ]; }
# The program waits for input (its main thread sleeps) and the window showed the same picture at
# three looks 250 ms apart.
settled() {
  sleep 0.25
  local state
  state=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1)
  xwd -silent -id "$W" > now.xwd 2>/dev/null || return 1
  if [ "$state" = S ] && [ -f last.xwd ] && cmp -s now.xwd last.xwd; then same=$((same + 1)); else same=0; fi
  mv now.xwd last.xwd
  [ "$same" -ge 2 ]
}
W=""
within "its window" window
# No key before the program has taken its first input: the window system reads the keyboard's state
# when the window first gets the focus and lends a modifier held at that moment (the Ctrl of a
# Ctrl+Tab typed ahead) to every key still queued from before, so that Tab would turn into Ctrl+Tab.
same=0; rm -f last.xwd
within "the program waiting for its first input" settled
while IFS= read -r line; do
  set -- $line
  case "$1" in
    await) n=$2; within "${line#await $n }" seen "$n" "${line#await $n }" ;;
    click) xdotool mousemove --window "$W" "$2" "$3" sleep 0.2 click 1 ;;
    type) xdotool type --delay 30 -- "${line#type }" ;;
    key) shift; xdotool key "$@" ;;
    xdo) shift; cmd=(); for w in "$@" ";"; do
           if [ "$w" = ";" ]; then [ ${#cmd[@]} -gt 0 ] && xdotool "${cmd[@]}"; cmd=(); else cmd+=("$w"); fi
         done ;;
    ahead) shift; chain=(); cmd=(); for w in "$@" ";"; do
           if [ "$w" != ";" ]; then cmd+=("$w"); continue; fi
           if [ "${cmd[0]:-}" = type ]; then
             text=${cmd[-1]}; cmd=(key "${cmd[@]:1:${#cmd[@]}-2}")
             for ((i = 0; i < ${#text}; i++)); do cmd+=("$(keysym "${text:i:1}")"); done
           fi
           chain+=("${cmd[@]}"); cmd=()
         done
         [ ${#chain[@]} -gt 0 ] && xdotool "${chain[@]}" ;;
    sh) bash -c "${line#sh }" ;;
    stop) kill -STOP "$pid" ;;
    cont) kill -CONT "$pid" ;;
    size) xdotool windowsize "$W" "$2" "$3"; same=0; rm -f last.xwd; within "a settled window at $2 x $3" settled ;;
    close) "$CLOSER" "$W" || fail "the close request could not be sent" ;;
    shot) same=0; rm -f last.xwd; within "a settled window for the shot $2" settled; mv last.xwd "$2.xwd" ;;
    upto) same=0; rm -f last.xwd; within "a settled window for $2" settled; wc -c < trace.txt > "$2.len" ;;
  esac
done < steps.txt
end=$((SECONDS + limit))
while kill -0 "$pid" 2>/dev/null; do
  [ "$SECONDS" -lt "$end" ] || fail "the program still runs $limit s after the last step"
  sleep 0.05
done
wait "$pid"
echo $? > exit.txt
)SH";

// The tools of the driver; the display's own (Xvfb, xauth) Virtual_Display checks.
inline bool Tools_Present() {
    for (const char* tool : {"xdotool", "xwd"})
        if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) != 0) return false;
    return true;
}

class Main_Window_Real : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    std::string position = "B001";   // the position the window opens
    Program_Run run;
    int exit_code = -1;
    std::string trace, driver;

    void SetUp() override {
        if (!Tools_Present())
            GTEST_SKIP() << "xdotool or xwd is missing (Debian xdotool, x11-apps; scripts/setup.sh installs them)";
        Copy_Host_And_Examples(dir);
    }

    // Runs the steps in a window of the position, on a display of its own; false when no display
    // could be started, with the reason in run.err.
    bool Drive(const std::string& steps) {
        for (const char* old_file : {"trace.txt", "driver.txt", "exit.txt"}) fs::remove(dir.file(old_file));
        Write_File(dir.file("drive.sh"), Driver);
        Write_File(dir.file("steps.txt"), steps);
        const Virtual_Display display("1600x1200x24");
        if (!display.started()) {
            run = Program_Run{};
            run.err = display.failure;
            return false;
        }
        std::vector<std::string> environment = {
            "PROGRAM=" + std::string(BASIS_EXECUTABLE), "CLOSER=" + std::string(WINDOW_CLOSE_REQUEST_EXECUTABLE),
            "POSITION=" + position, "EXEC=" + dir.file("host/EXEC"), "DATA=" + dir.file("host/DATA"),
            "DRAM=" + dir.file("host/DRAM"), "VEK_TRACE=" + dir.file("trace.txt"), "VEK_HEADLESS", "VEK_SCRIPT",
            "SDL_VIDEODRIVER=x11",
            // The window system's libraries keep allocations to the process end.
            "ASAN_OPTIONS=detect_leaks=0"};
        for (const std::string& e : display.Environment()) environment.push_back(e);
        run = Run_Program_File("bash", dir.path, {"drive.sh"}, environment);
        trace = Read_File(dir.file("trace.txt"));
        driver = File_Exists(dir.file("driver.txt")) ? Read_File(dir.file("driver.txt")) : "";
        exit_code = File_Exists(dir.file("exit.txt")) ? std::atoi(Read_File(dir.file("exit.txt")).c_str()) : -1;
        return true;
    }
    // Every step met its deadline; otherwise what the driver said, the program's error output and
    // what the program did last: its sheets, boxes and saves, and the texts it drew last.
    ::testing::AssertionResult Driven() const {
        if (driver.empty()) return ::testing::AssertionSuccess();
        std::vector<std::string> events, texts;
        std::size_t from = 0;
        for (std::size_t end; (end = trace.find('\n', from)) != std::string::npos; from = end + 1)
            (trace.compare(from, 5, "text ") == 0 ? texts : events).push_back(trace.substr(from, end - from + 1));
        std::string last = "the last events of the trace:\n";
        for (std::size_t k = events.size() > 20 ? events.size() - 20 : 0; k < events.size(); ++k) last += events[k];
        last += "the last texts drawn:\n";
        for (std::size_t k = texts.size() > 40 ? texts.size() - 40 : 0; k < texts.size(); ++k) last += texts[k];
        return ::testing::AssertionFailure() << driver << run.err << Read_File(dir.file("err.txt")) << last;
    }
    Window_Shot Shot(const std::string& name) { return Window_Shot(dir.file(name + ".xwd")); }
    // REAL_WINDOW_SHOTS=folder keeps a screenshot for a person to look at.
    void Keep_Shot(const std::string& name, const std::string& kept) {
        if (const char* folder = std::getenv("REAL_WINDOW_SHOTS"))
            fs::copy_file(dir.file(name + ".xwd"), std::string(folder) + "/" + kept + ".xwd", fs::copy_options::overwrite_existing);
    }
    // The record the window saved into the position's input file.
    const Connection_Record& Saved() {
        Text_Source input(Read_File(dir.file(position + "_01.INP")));
        static Connection_Record stored{};
        EXPECT_EQ(Read_Input_File(input, &stored), 0);
        return stored;
    }
};

// The title bar of a sheet or message box.
constexpr std::uint32_t Title_Blue = 0x0A246A;

// Ctrl+S and the note of the save, which takes no key: the page goes on at once.
const std::string Save_By_Key = "key ctrl+s\nawait 1 note \"Der aktuelle Datenzustand wurde gesichert.\"\n";
// The end dialog, the nth time it is asked for, once it shows and takes keys and clicks: its title
// stands in the trace as the dialog is defined, before it shows, and a key or a click that reaches
// the program before it shows is the page's (on a loaded machine, the whole answer typed at once).
// The program waits for input only once the dialog shows, so a settled window is the dialog's.
inline std::string End_Dialog_Shown(int nth = 1) {
    return "await " + std::to_string(nth) + " BEARBEITUNG BEENDEN\nupto end-dialog\n";
}
// Ctrl+Q and the end dialog it brings.
const std::string End_By_Key = "key ctrl+q\n" + End_Dialog_Shown();
// The note of a save in the top strip, between the program's title and the toolbar: its pale box.
constexpr std::uint32_t Note_Pale = 0xFFFFE1;
inline int Saved_Note_Pixels(const Window_Shot& shot) { return shot.count(Note_Pale, 524, 10, 690, 50); }

// A point of the 1024 x 768 page, and the step that clicks it.
struct Point_On_Page {
    int x, y;
};
inline std::string Click_At(Point_On_Page p) { return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

}  // namespace
