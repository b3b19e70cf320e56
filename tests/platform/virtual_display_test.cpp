// The virtual X display that every test of a real window starts for itself (Virtual_Display in
// test_support.h): displays started at the same moment each get a number of their own, each takes
// only clients that hold its own cookie, and each is gone with its scope.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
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

// A program connects while a tool of the test comes and goes (the driver's search for the window,
// every 50 ms): the server does not reset when the tool, its last client, leaves, which would close
// the program's connection in the middle of its setup and leave it without a window.
TEST(Virtual_Display, AClientInItsSetupWhenTheLastOtherClientLeavesIsAnsweredUnderXvfb) {
    if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v xauth >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb, xauth or xdotool is missing (Debian xvfb, xauth, xdotool; scripts/setup.sh installs them)";
    const Virtual_Display display("640x480x24");
    ASSERT_TRUE(display.started()) << display.failure;
    // Connected, its setup not yet sent, and taken in by the server meanwhile.
    const int program = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = "/tmp/.X11-unix/X" + display.name.substr(1);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(connect(program, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The tool comes, is answered and leaves; the server has no other client.
    EXPECT_EQ(Screen_Seen_By_Client(display.Environment()), "640 480\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The setup request (little-endian, protocol 11.0, no authorization): the server answers it,
    // here with a refusal for the missing cookie, instead of having closed the connection.
    const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const bool sent = send(program, setup, sizeof setup, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof setup);
    pollfd answer{program, POLLIN, 0};
    char status = -1;
    const bool answered = sent && poll(&answer, 1, 30000) == 1 && recv(program, &status, 1, 0) == 1;
    close(program);
    EXPECT_TRUE(answered) << "the server closed the connection of a client in its setup";
    EXPECT_EQ(status, 0) << "a setup without the cookie is refused";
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
