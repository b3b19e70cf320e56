// The windowed backend's translation of SDL events into the event core's events; no display needed.
#include "platform/host/host_sdl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// Last: the X headers define short macro names.
#include <SDL_syswm.h>

namespace {

struct Key_Case {
    SDL_Keycode key;
    Uint16 modifiers;
    int code;
};

TEST(HostSdl, KeysGiveTheHostKeyCodes) {
    const Key_Case cases[] = {
        {SDLK_F1, KMOD_NONE, 315},        {SDLK_HOME, KMOD_NONE, 327},       {SDLK_UP, KMOD_NONE, 328},
        {SDLK_PAGEUP, KMOD_NONE, 329},    {SDLK_LEFT, KMOD_NONE, 331},       {SDLK_RIGHT, KMOD_NONE, 333},
        {SDLK_END, KMOD_NONE, 335},       {SDLK_DOWN, KMOD_NONE, 336},       {SDLK_PAGEDOWN, KMOD_NONE, 337},
        {SDLK_DELETE, KMOD_NONE, 339},    {SDLK_END, KMOD_LCTRL, 373},       {SDLK_HOME, KMOD_RCTRL, 375},
        {SDLK_a, KMOD_LCTRL, 1},          {SDLK_c, KMOD_LCTRL, 3},           {SDLK_v, KMOD_RCTRL, 22},
        {SDLK_x, KMOD_LCTRL | KMOD_LSHIFT, 24},
        {SDLK_RETURN, KMOD_NONE, 13},     {SDLK_KP_ENTER, KMOD_NUM, 13},     {SDLK_ESCAPE, KMOD_NONE, 27},
        {SDLK_BACKSPACE, KMOD_NONE, 8},   {SDLK_TAB, KMOD_NONE, 9},          {SDLK_TAB, KMOD_LSHIFT, 271},
        {SDLK_TAB, KMOD_RSHIFT | KMOD_NUM, 271},                               {SDLK_s, KMOD_LCTRL, 19},
        // The keypad navigates while Num Lock is off; with it on, its digits come as typed text.
        {SDLK_KP_7, KMOD_NONE, 327},      {SDLK_KP_1, KMOD_LCTRL, 373},      {SDLK_KP_PERIOD, KMOD_NONE, 339},
        {SDLK_KP_7, KMOD_NUM, -1},
        // Characters come as typed text, never as keys; other Ctrl letters and AltGr are no input.
        {SDLK_a, KMOD_NONE, -1},          {SDLK_v, KMOD_NONE, -1},           {SDLK_b, KMOD_LCTRL, -1},
        {SDLK_v, KMOD_LCTRL | KMOD_RALT, -1},                                 {SDLK_LCTRL, KMOD_LCTRL, -1},
        // The window's keys of tabs and commands; F2 alone, an Alt letter of no command and AltGr with a
        // digit type nothing of their own.
        {SDLK_TAB, KMOD_LCTRL, 404},      {SDLK_TAB, KMOD_LCTRL | KMOD_LSHIFT, 405},                     {SDLK_PAGEDOWN, KMOD_RCTRL, 374},
        {SDLK_PAGEUP, KMOD_LCTRL, 388},   {SDLK_F2, KMOD_LCTRL, 351},        {SDLK_F2, KMOD_NONE, -1},
        {SDLK_p, KMOD_LCTRL, 16},         {SDLK_q, KMOD_LCTRL, 17},          {SDLK_1, KMOD_LALT, 376},
        {SDLK_5, KMOD_LALT, 380},         {SDLK_d, KMOD_LALT, 288},          {SDLK_n, KMOD_LALT, 305},
        {SDLK_b, KMOD_LALT, -1},          {SDLK_2, KMOD_RALT, -1},           {SDLK_q, KMOD_LCTRL | KMOD_LALT, -1},
    };
    for (const Key_Case& c : cases)
        EXPECT_EQ(Sdl_Key_Code(c.key, c.modifiers), c.code) << SDL_GetKeyName(c.key) << " with modifiers " << c.modifiers;
}

std::vector<Host_Event> Translate(const SDL_Event& e) {
    std::vector<Host_Event> out;
    Sdl_Translate_Event(e, out);
    return out;
}

// The key codes of the events of typed text.
std::vector<int> Typed(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    std::vector<int> codes;
    for (const Host_Event& h : Translate(e)) {
        EXPECT_EQ(h.kind, Host_Event::Key);
        codes.push_back(h.amount);
    }
    return codes;
}

// A key's time is the stamp SDL put on it when it read it from the window system, taken to the
// backend's clock: two keys stamped T ms apart are T ms apart, however late the program takes them.
TEST(HostSdl, AKeyCarriesTheTimeOfItsStamp) {
    while (SDL_GetTicks() < 60) SDL_Delay(10);
    SDL_Event first{}, second{};
    first.type = second.type = SDL_KEYDOWN;
    first.key.keysym.sym = second.key.keysym.sym = SDLK_TAB;
    first.common.timestamp = 0;
    second.common.timestamp = SDL_GetTicks();
    SDL_Delay(30);   // taken later than stamped
    const std::vector<Host_Event> a = Translate(first), b = Translate(second);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(static_cast<double>(b[0].at - a[0].at), static_cast<double>(second.common.timestamp), 2.0);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    typed.common.timestamp = second.common.timestamp;
    std::strncpy(typed.text.text, "7", sizeof typed.text.text - 1);
    EXPECT_NEAR(static_cast<double>(Translate(typed).at(0).at - b[0].at), 0.0, 2.0);
}

// Under X a key's time is the server's time of its press, which the window system's event gives right
// before the key and its typed text: keys read in one go after the program was busy keep the spacing
// they were pressed with (30 ms, then a pause of 1.5 s). The next event of the window system (the
// key's release) ends it, and a key without it takes SDL's stamp again.
TEST(HostSdl, UnderXAKeyCarriesTheTimeOfItsPress) {
    SDL_SysWMmsg msg{};
    msg.subsystem = SDL_SYSWM_X11;
    SDL_Event window_event{};
    window_event.type = SDL_SYSWMEVENT;
    window_event.syswm.msg = &msg;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_TAB;
    key.common.timestamp = SDL_GetTicks();
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    typed.common.timestamp = key.common.timestamp;
    std::strncpy(typed.text.text, "7", sizeof typed.text.text - 1);
    std::vector<long long> times;
    for (const unsigned long pressed : {5000UL, 5030UL, 6530UL}) {
        msg.msg.x11.event.type = KeyPress;
        msg.msg.x11.event.xkey.time = pressed;
        EXPECT_TRUE(Translate(window_event).empty());
        times.push_back(Translate(key).at(0).at);
        EXPECT_EQ(Translate(typed).at(0).at, times.back()) << "the text typed by the same press";
    }
    EXPECT_EQ(times[1] - times[0], 30);
    EXPECT_EQ(times[2] - times[1], 1500);
    msg.msg.x11.event.type = KeyRelease;
    EXPECT_TRUE(Translate(window_event).empty());
    EXPECT_LT(Translate(key).at(0).at, times[2] - 1000) << "SDL's stamp again, read at once";
}

TEST(HostSdl, TypedTextGivesCp437Keys) {
    EXPECT_EQ(Typed("ä ö ü ß Ä Ö Ü"),
              (std::vector<int>{0x84, ' ', 0x94, ' ', 0x81, ' ', 0xE1, ' ', 0x8E, ' ', 0x99, ' ', 0x9A}));
    EXPECT_EQ(Typed("Größe"), (std::vector<int>{'G', 'r', 0x94, 0xE1, 'e'}));
    EXPECT_EQ(Typed("²≤°"), (std::vector<int>{0xFD, 0xF3, 0xF8}));
    // Characters without a CP437 byte are left out whole, never passed on as UTF-8 fragments.
    EXPECT_EQ(Typed("a€b"), (std::vector<int>{'a', 'b'}));
    EXPECT_EQ(Typed("\xF0\x9F\x98\x80"), std::vector<int>{});
    EXPECT_EQ(Typed("\xC3"), std::vector<int>{});   // a broken sequence
}

// The character that the system types for an Alt key of the window (Alt+1) is not typed as well; a
// character typed with AltGr, or after any other key, is.
TEST(HostSdl, AnAltKeyOfTheWindowTypesNoCharacter) {
    const auto key_down = [](SDL_Keycode key, Uint16 modifiers) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = modifiers;
        return Translate(e);
    };
    const std::vector<Host_Event> alt_1 = key_down(SDLK_1, KMOD_LALT);
    ASSERT_EQ(alt_1.size(), 1u);
    EXPECT_EQ(alt_1[0].amount, 376);
    EXPECT_EQ(Typed("1"), std::vector<int>{});
    EXPECT_EQ(Typed("1"), std::vector<int>{'1'}) << "only the character of that key";
    EXPECT_TRUE(key_down(SDLK_q, KMOD_RALT).empty());
    EXPECT_EQ(Typed("@"), std::vector<int>{'@'});
}

TEST(HostSdl, MouseAndWindowEvents) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 17;
    e.motion.y = 23;
    std::vector<Host_Event> out = Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, Host_Event::Move);
    EXPECT_EQ(out[0].x, 17);
    EXPECT_EQ(out[0].y, 23);

    struct Button_Case {
        Uint32 type;
        Uint8 button;
        Host_Event::Kind kind;
        int host_button;
    };
    const Button_Case buttons[] = {
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, Host_Event::Press, 0},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, Host_Event::Release, 0},
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, Host_Event::Press, 1},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, Host_Event::Release, 1},
    };
    for (const Button_Case& b : buttons) {
        e = SDL_Event{};
        e.type = b.type;
        e.button.button = b.button;
        e.button.x = 5;
        e.button.y = 6;
        out = Translate(e);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, b.kind);
        EXPECT_EQ(out[0].button, b.host_button);
        EXPECT_EQ(out[0].x, 5);
        EXPECT_EQ(out[0].y, 6);
        EXPECT_FALSE(out[0].at_pointer);
    }
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_MIDDLE;
    EXPECT_TRUE(Translate(e).empty());

    // A wheel turned upwards (away from the person) gives positive notches, also when the system
    // reports it flipped.
    e = SDL_Event{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 2;
    out = Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, Host_Event::Wheel);
    EXPECT_EQ(out[0].amount, 2);
    e.wheel.y = -3;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    out = Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].amount, 3);
    e.wheel.y = 0;   // a sideways turn
    EXPECT_TRUE(Translate(e).empty());

    // The window's close is the close request; the SDL_QUIT that follows it is not a second one. A
    // window shown again is reported; other window events are not input.
    struct Window_Case {
        Uint32 type;
        Uint8 event;
        std::vector<Host_Event::Kind> kinds;
    };
    const Window_Case window_cases[] = {
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE, {Host_Event::Close}},
        {SDL_QUIT, 0, {}},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED, {Host_Event::Shown}},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, {Host_Event::Shown}},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, {}},
    };
    for (const Window_Case& c : window_cases) {
        e = SDL_Event{};
        e.type = c.type;
        e.window.event = c.event;
        std::vector<Host_Event::Kind> kinds;
        for (const Host_Event& h : Translate(e)) kinds.push_back(h.kind);
        EXPECT_EQ(kinds, c.kinds) << c.type << " " << int(c.event);
    }

    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F1;
    out = Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, Host_Event::Key);
    EXPECT_EQ(out[0].amount, 315);
    e.type = SDL_KEYUP;
    EXPECT_TRUE(Translate(e).empty());
}

}  // namespace

// The X11 headers that SDL_syswm.h brings define short macros (None, Bool, Status, ...), which would
// replace the names of the test files compiled after this one in its unit of eight.
#undef None
#undef Bool
#undef Status
#undef True
#undef False
#undef Success
#undef Always
