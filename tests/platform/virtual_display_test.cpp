// The virtual X display that every test of a real window starts for itself (Virtual_Display in
// test_support.h): displays started at the same moment each get a number of their own, each takes
// only clients that hold its own cookie, and each is gone with its scope.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <latch>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "test_support.h"

namespace {

// The screen size a client reads from the display, "W H\n"; empty when it could not connect.
std::string Screen_Seen_By_Client(const std::vector<std::string>& environment) {
    Scratch_Dir here;
    const Program_Run run = Run_Program_File("xdotool", here.path, {"getdisplaygeometry"}, environment);
    return run.exit_code == 0 ? run.out : "";
}

}  // namespace

TEST(Virtual_Display, DisplaysStartedAtOnceNeverMeetAndAnswerOnlyTheirOwnCookieUnderXvfb) {
    if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v xauth >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb, xauth or xdotool is missing (Debian xvfb, xauth, xdotool; scripts/setup.sh installs them)";
    // Eight displays, each with a screen of its own size, started by eight threads let go at once.
    // A server ends with the thread that started it, so each thread waits until the checks are done.
    constexpr int Count = 8;
    std::array<std::optional<Virtual_Display>, Count> displays;
    std::latch go(Count), started(Count), checked(1);
    std::vector<std::thread> starters;
    for (int k = 0; k < Count; ++k)
        starters.emplace_back([&, k] {
            go.arrive_and_wait();
            displays[k].emplace(std::to_string(640 + 8 * k) + "x480x24");
            started.count_down();
            checked.wait();
            displays[k].reset();
        });
    started.wait();

    std::vector<std::string> names(Count), failures(Count), seen(Count), with_other_cookie(Count);
    for (int k = 0; k < Count; ++k) {
        names[k] = displays[k]->name;
        failures[k] = displays[k]->failure;
        if (!displays[k]->started()) continue;
        seen[k] = Screen_Seen_By_Client(displays[k]->Environment());
        // The display's name with the next display's authority file: a cookie of another display.
        std::vector<std::string> other = displays[(k + 1) % Count]->Environment();
        other[0] = "DISPLAY=" + names[k];
        with_other_cookie[k] = Screen_Seen_By_Client(other);
    }
    const std::vector<std::string> first = displays[0]->Environment();
    checked.count_down();
    for (std::thread& t : starters) t.join();

    for (int k = 0; k < Count; ++k) EXPECT_TRUE(failures[k].empty()) << failures[k];
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "two displays share a number";
    for (int k = 0; k < Count; ++k) {
        // Each display is the server of its own screen, not another's under the same number.
        EXPECT_EQ(seen[k], std::to_string(640 + 8 * k) + " 480\n") << names[k];
        EXPECT_EQ(with_other_cookie[k], "") << names[k] << " answered a client with another display's cookie";
    }
    // Once its scope has ended the display takes no client, not even one with its cookie.
    EXPECT_EQ(Screen_Seen_By_Client(first), "") << names[0];
}

// Where no server can start, the display says why with the server's own words, for the test's skip.
TEST(Virtual_Display, AServerThatCannotStartIsSaidWithItsOutput) {
    if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v xauth >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb or xauth is missing (Debian xvfb, xauth; scripts/setup.sh installs them)";
    const Virtual_Display display("not-a-screen");
    EXPECT_FALSE(display.started());
    EXPECT_EQ(display.name, "");
    EXPECT_TRUE(Has(display.failure, "no display can be started: Xvfb failed to start:\n")) << display.failure;
    EXPECT_TRUE(Has(display.failure, "Invalid screen configuration not-a-screen")) << display.failure;
}
