// The host stand-in's event core: masks and results, periodic wake-ups on the virtual clock, the
// end of the input, the close callback, the no-hang guard and the mouse restriction.
#include "platform/host/host_library.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/host/host_headless.h"
#include "platform/host_demo_sheet.h"
#include "platform/screen_picture.h"

namespace {

int close_calls = 0;
int close_answer = 0;
int Close_Function() {
    ++close_calls;
    return close_answer;
}

// A program that waits for the mouse for ever, with a close callback giving the answer.
Headless_Run_Result Run_Waiting_For_Ever(const std::string& script, int answer) {
    close_calls = 0;
    close_answer = answer;
    const Headless_Run_Result run = Run_Headless(script, [] {
        Host_Open_Screen(400, 300);
        VEKSetCloseFct(Close_Function);
        for (;;) Get_Mouse_Event();   // ignores getkeymask
        return 5;
    });
    VEKSetCloseFct(nullptr);
    return run;
}

}  // namespace

TEST(HostEvents, MaskChoosesTheEventsThatEndAWaitAndEveryEventUpdatesTheMouse) {
    Run_Headless("move 5 5\nclick 10 12\nkey F1\nwheel 2\n", [] {
        Host_Open_Screen(400, 300);
        VEK_Message_Record r;
        InitVEKMessage(&r);
        EXPECT_EQ(GetVEKMessage(0x2, &r), 0x2);   // the move passes by, the press ends the wait
        EXPECT_EQ(M_XPOS, 10);
        EXPECT_EQ(M_YPOS, 12);
        EXPECT_EQ(M_LEFT, 1);
        EXPECT_EQ(GetVEKMessage(0x10000, &r), 0x10000 | 315);   // the release passes by
        EXPECT_EQ(M_LEFT, 0);
        EXPECT_EQ(r.key, 315);
        EXPECT_EQ(hitkey(), 315);   // the key stays pending until taken
        EXPECT_EQ(getkey(), 315);
        EXPECT_EQ(hitkey(), -1);
        EXPECT_EQ(GetVEKMessage(0x4000, &r), 0x4000);
        EXPECT_EQ(M_SCROLL, 2);
        EXPECT_EQ(getkeymask(), 0);
        EXPECT_EQ(GetVEKMessage(0x94022, &r), 0);   // the script is over
        EXPECT_EQ(M_SCROLL, 0);
        EXPECT_EQ(getkeymask(), 1);
        EXPECT_EQ(getkey(), -1);
        return 0;
    });
}

// Drawing into the buffer keeps half-drawn states from showing; once the program waits for input,
// the user sees everything it drew, and a box drawn then stays in view.
TEST(HostEvents, AWaitForInputShowsWhatWasDrawnIntoTheBuffer) {
    Run_Headless("click 10 10\nclick 20 20\n", [] {
        Host_Open_Screen(40, 30);
        pxBuff(-1);
        pxFgc(0xFF0000);
        pxRect(0, 0, 3, 3);
        EXPECT_EQ(Host_Shown_Pixel(1, 1), 0xD4D0C8);   // drawn, not yet shown
        GetVEKMessage(0x2, nullptr);
        EXPECT_EQ(Host_Shown_Pixel(1, 1), 0xFF0000);
        pxRect(30, 20, 35, 25);
        Get_Mouse_Event();   // the release of the first click
        EXPECT_EQ(Host_Shown_Pixel(32, 22), 0xFF0000);
        pxBuff(0);
        return 0;
    });
}

TEST(HostEvents, PeriodicWakeUpsFollowTheWaitValueOrTheTimer) {
    Run_Headless("wait 250\nclick 1 1\nwait 1000\nclick 2 2\n", [] {
        Host_Open_Screen(400, 300);
        VEK_Message_Record r;
        InitVEKMessage(&r);
        r.wait = 100;
        const long long t0 = Host_Clock_Ms();
        EXPECT_EQ(GetVEKMessage(0x40000002, &r), 0x40000000);
        EXPECT_EQ(Host_Clock_Ms() - t0, 100);
        EXPECT_EQ(GetVEKMessage(0x40000002, &r), 0x40000000);
        EXPECT_EQ(GetVEKMessage(0x40000002, &r), 0x2);   // the click at 250 ms
        EXPECT_EQ(Host_Clock_Ms() - t0, 250);
        // Without a wait value only the timer wakes, every 100 ms; VEKSetTimer gives the setting before.
        EXPECT_EQ(VEKSetTimer(1), 0);
        EXPECT_EQ(GetVEKMessage(0x40000002, nullptr), 0x40000000);
        EXPECT_EQ(Host_Clock_Ms() - t0, 350);
        EXPECT_EQ(VEKSetTimer(0), 1);
        EXPECT_EQ(GetVEKMessage(0x40000002, nullptr), 0x2);   // no wake-up: the click at 1250 ms
        EXPECT_EQ(Host_Clock_Ms() - t0, 1250);
        return 0;
    });
}

TEST(HostEvents, TenPausesOfThirtyMillisecondsAdvanceTheVirtualClockBy300) {
    Run_Headless("", [] {
        const long long t0 = Host_Clock_Ms();
        for (int k = 0; k < 10; ++k) VEKSleep(30);
        EXPECT_EQ(Host_Clock_Ms() - t0, 300);
        Wait_Seconds(0.05);
        EXPECT_EQ(Host_Clock_Ms() - t0, 350);
        return 0;
    });
}

// A key keeps the time it reached the host (headless: the script's clock when it is fed), so that a
// pause in typing shows between two keys: "ab" at 0 ms, Tab after the script's wait of 1500 ms; a key
// that a box took and kept for the page keeps its time, however long the box stood.
TEST(HostEvents, AKeyKeepsTheTimeItReachedTheHost) {
    Run_Headless("type \"ab\"\nwait 1500\nkey Tab\n", [] {
        EXPECT_EQ(Host_Key_Arrival_Ms(), -1);
        EXPECT_EQ(Host_Last_Key_Arrival_Ms(), -1);
        const long long t0 = Host_Clock_Ms();
        EXPECT_EQ(getkey(), 'a');
        EXPECT_EQ(Host_Last_Key_Arrival_Ms(), t0);
        EXPECT_EQ(getkey(), 'b');
        EXPECT_EQ(Host_Last_Key_Arrival_Ms(), t0);
        EXPECT_EQ(getkey(), 9);
        EXPECT_EQ(Host_Last_Key_Arrival_Ms(), t0 + 1500);
        EXPECT_EQ(Host_Keys_Taken(), 3);
        VEKSleep(300);
        Host_Keep_Typed_Key(9);
        EXPECT_EQ(hitkey(), 9);
        EXPECT_EQ(Host_Key_Arrival_Ms(), t0 + 1500);
        return 0;
    });
}

// A run of keys begins with the first key, after a pause of a second, after a click and after a
// box's answer, whoever takes the keys (a field's editor as well as the page), so that a reader who
// asks only now and then learns of it by Host_Run_Began_At, the count of keys taken when the key that
// began the last run was taken. The box's answer is no key of the page's: the keys held for the box,
// typed before its answer, continue the run they were typed in; the key typed after the answer begins
// one.
TEST(HostEvents, ARunOfKeysBeginsAfterAPauseAClickOrABoxsAnswerWhoeverTakesTheKeys) {
    Run_Headless("type \"ab\"\nwait 1500\ntype \"cd\"\nclick 5 5\ntype \"e\"\ntype \"gh\"\nwait 1500\nkey Enter\ntype \"i\"\n", [] {
        Host_Open_Screen(400, 300);
        EXPECT_EQ(Host_Run_Began_At(), 0);
        const int expected[][2] = {{'a', 1}, {'b', 1}, {'c', 3}, {'d', 3}, {'e', 5}};
        for (const auto& [key, began] : expected) {
            EXPECT_EQ(getkey(), key);
            EXPECT_EQ(Host_Run_Began_At(), began) << static_cast<char>(key);
        }
        // g and h pending as a box shows: held for the page; the box takes Enter, typed after a pause.
        GetVEKMessage(0x10000, nullptr);
        GetVEKMessage(0x10000, nullptr);
        EXPECT_EQ(hitkey(), 'g');
        Host_Hold_Typed_Keys();
        EXPECT_EQ(getkey(), 13);
        EXPECT_EQ(Host_Run_Began_At(), 6) << "the Enter after the pause began a run";
        Host_End_Typing_Run();
        EXPECT_EQ(Host_Run_Began_At(), 5) << "the box's answer counts for none";
        Host_Release_Typed_Keys();
        EXPECT_EQ(getkey(), 'g');
        EXPECT_EQ(getkey(), 'h');
        EXPECT_EQ(Host_Run_Began_At(), 5) << "the keys held for the box continue the run typed before it";
        EXPECT_EQ(getkey(), 'i');
        EXPECT_EQ(Host_Run_Began_At(), 9) << "the first key after the answer begins a run";
        return 0;
    });
}

TEST(HostEvents, LoopOnTheLeftButtonEndsWhenTheScriptEnds) {
    const Headless_Run_Result run = Run_Headless("move 10 10\ndown\nmove 20 20\n", [] {
        Host_Open_Screen(400, 300);
        while (!M_LEFT) Get_Mouse_Event();
        while (M_LEFT) Get_Mouse_Event();   // the script ends with the button down
        EXPECT_EQ(M_XPOS, 20);
        return getkeymask();
    });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_FALSE(run.process_ended);
    EXPECT_EQ(run.trace, "end of input\nclose request\n");
}

TEST(HostEvents, CloseAllowedByTheCallbackEndsTheProcessWithZero) {
    const Headless_Run_Result run = Run_Waiting_For_Ever("click 5 5\nclose\nclick 6 6\n", 0x8000);
    EXPECT_TRUE(run.process_ended);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(close_calls, 1);
    EXPECT_EQ(run.trace, "close request\nclose allowed\nprocess end 0\n");
}

// The callback may set the exit code of the close it allows (a window whose data were saved).
TEST(HostEvents, CloseAllowedEndsWithTheExitCodeTheCallbackSet) {
    close_calls = 0;
    const Headless_Run_Result run = Run_Headless("close\n", [] {
        Host_Open_Screen(400, 300);
        VEKSetCloseFct([] {
            ++close_calls;
            Set_Close_Exit_Code(1);
            return 0x8000;
        });
        for (;;) Get_Mouse_Event();
        return 5;
    });
    VEKSetCloseFct(nullptr);
    EXPECT_TRUE(run.process_ended);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(close_calls, 1);
    EXPECT_EQ(run.trace, "close request\nclose allowed\nprocess end 1\n");
}

TEST(HostEvents, RefusedClosesAreAskedAgainAndAProgramThatKeepsWaitingIsEnded) {
    const Headless_Run_Result run = Run_Waiting_For_Ever("close\n", 0);
    EXPECT_TRUE(run.process_ended);
    EXPECT_EQ(run.exit_code, 2);
    // The script's close, the close at its end, then one at each of the 1000 waits after it.
    EXPECT_EQ(close_calls, 1002);
    EXPECT_NE(run.trace.find("still waiting after the end of input\nprocess end 2\n"), std::string::npos);
}

TEST(HostEvents, PointerStaysInTheRestrictionAndPositionsComeBack) {
    Run_Headless("move 200 20\nmove 200 20\nmove 500 -9\n", [] {
        Host_Open_Screen(400, 300);
        Init_Mouse_Move_Restriction(0, 0, 399, 299);
        Init_Mouse_Position(70, 80);
        Save_Mouse_Position();
        Pop_Mouse_Move_Restriction(50, 50, 100, 100);
        Get_Mouse_Event();
        EXPECT_EQ((std::vector<int>{M_XPOS, M_YPOS}), (std::vector<int>{100, 50}));
        Push_Mouse_Move_Restriction();
        Get_Mouse_Event();
        EXPECT_EQ((std::vector<int>{M_XPOS, M_YPOS}), (std::vector<int>{200, 20}));
        Get_Mouse_Event();   // off the screen: held on its edge
        EXPECT_EQ((std::vector<int>{M_XPOS, M_YPOS}), (std::vector<int>{399, 0}));
        Restore_Mouse_Position();
        EXPECT_EQ((std::vector<int>{M_XPOS, M_YPOS}), (std::vector<int>{70, 80}));
        msStCu(12, 34);
        EXPECT_EQ((std::vector<int>{M_XPOS, M_YPOS}), (std::vector<int>{12, 34}));
        return 0;
    });
}

TEST(HostEvents, CursorShapesAreTraced) {
    const Headless_Run_Result run = Run_Headless("", [] {
        setMouseCursor(18);
        setMouseCursor(0);
        return 0;
    });
    EXPECT_EQ(run.trace, "cursor 18\ncursor 0\n");
}
