#include "platform/host/host_sdl.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <utility>

#include "platform/host/screen_raster.h"
#include "text/cp437.h"

// Last: the X headers define short macro names.
#include <SDL_syswm.h>

namespace {

constexpr int Hand_Cursor = 18;
constexpr int Sleep_Slice_Ms = 10;   // a pause still takes the window's events this often

struct Sdl_State {
    const Window_Host* host = nullptr;   // the stand-in's screen, while the window stands
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;   // streaming, the surface's size
    int width = 0, height = 0;        // of the texture
    int scale = 1;                    // whole factor of the window at its start
    std::vector<std::uint32_t> presented;   // the pixels last put into the texture
    SDL_Cursor* arrow = nullptr;
    SDL_Cursor* hand = nullptr;
    std::deque<Host_Event> pending;   // of an SDL event that gave several (typed text)
    bool alt_key_taken = false;       // the last key pressed was an Alt key of the program
    // The X server's time (ms, its own clock) of the key press whose events SDL gives now, -1 for
    // none; the difference to the backend's clock at the first press read, which takes the server's
    // times to that clock with their spacing kept.
    long long x_key_time = -1;
    bool x_offset_known = false;
    long long x_offset = 0;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

Sdl_State sdl;

struct Key_Row {
    SDL_Keycode key;
    int code;
    int with_ctrl;   // the code when Ctrl is held
};
// Keys that are input of their own; characters come as typed text. The keypad's keys count as
// their navigation keys while Num Lock is off.
constexpr Key_Row Key_Table[] = {
    {SDLK_F1, 315, 315},       {SDLK_HOME, 327, 375},     {SDLK_UP, 328, 328},
    {SDLK_PAGEUP, 329, 388},   {SDLK_LEFT, 331, 331},     {SDLK_RIGHT, 333, 333},
    {SDLK_END, 335, 373},      {SDLK_DOWN, 336, 336},     {SDLK_PAGEDOWN, 337, 374},
    {SDLK_DELETE, 339, 339},   {SDLK_RETURN, 13, 13},     {SDLK_KP_ENTER, 13, 13},
    {SDLK_ESCAPE, 27, 27},     {SDLK_BACKSPACE, 8, 8},    {SDLK_TAB, 9, 404},
    {SDLK_F2, -1, 351},
};
constexpr Key_Row Keypad_Table[] = {
    {SDLK_KP_7, 327, 375}, {SDLK_KP_8, 328, 328}, {SDLK_KP_9, 329, 329}, {SDLK_KP_4, 331, 331},
    {SDLK_KP_6, 333, 333}, {SDLK_KP_1, 335, 373}, {SDLK_KP_2, 336, 336}, {SDLK_KP_3, 337, 337},
    {SDLK_KP_PERIOD, 339, 339},
};
// Ctrl and a letter: select all, copy, print, quit, save, paste, cut.
constexpr Key_Row Ctrl_Letters[] = {{SDLK_a, 1, 1},   {SDLK_c, 3, 3},   {SDLK_p, 16, 16}, {SDLK_q, 17, 17},
                                    {SDLK_s, 19, 19}, {SDLK_v, 22, 22}, {SDLK_x, 24, 24}};
// The left Alt with a digit or a letter: 256 + the scan code that the keyboard reports with Alt.
constexpr Key_Row Alt_Keys[] = {{SDLK_1, 376, 376}, {SDLK_2, 377, 377}, {SDLK_3, 378, 378}, {SDLK_4, 379, 379},
                                {SDLK_5, 380, 380}, {SDLK_d, 288, 288}, {SDLK_n, 305, 305}};
// Shift+Tab: 256 + its scan code 15, as the keyboard's own code reports it; Ctrl+Shift+Tab, which the
// keyboard gives no code of its own, the one after Ctrl+Tab's (DECISION).
constexpr int Shift_Tab_Code = 271, Ctrl_Shift_Tab_Code = 405;

Host_Event Event_Of(Host_Event::Kind kind, int x = 0, int y = 0) {
    Host_Event e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
}

long long Clock() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sdl.start).count();
}

// A texture of the surface's size; the renderer scales it into the window, keeping its proportions.
bool Fit_Texture(int width, int height) {
    if (sdl.texture && sdl.width == width && sdl.height == height) return true;
    if (sdl.texture) SDL_DestroyTexture(sdl.texture);
    sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    sdl.presented.clear();
    if (!sdl.texture) return false;
    const bool first = sdl.width == 0;
    sdl.width = width;
    sdl.height = height;
    SDL_RenderSetLogicalSize(sdl.renderer, width, height);
    if (!first) SDL_SetWindowSize(sdl.window, width * sdl.scale, height * sdl.scale);
    return true;
}

// The surface as large as the window holds it, centred, its proportions kept: by the largest whole
// factor while the window holds it at least once, so that every pixel stays sharp; a smaller window
// scales it down with linear filtering, so that a letter loses no stroke. The renderer maps the
// pointer back to surface pixels either way.
void Fit_Scale() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl.renderer, &w, &h) != 0) return;
    const bool whole = w >= sdl.width && h >= sdl.height;
    SDL_RenderSetIntegerScale(sdl.renderer, whole ? SDL_TRUE : SDL_FALSE);
    SDL_SetTextureScaleMode(sdl.texture, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void Draw_Texture() {
    Fit_Scale();
    SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl.renderer);
    SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, nullptr);
    SDL_RenderPresent(sdl.renderer);
}

// Shows what the screen shows; a frame that did not change is not uploaded again unless `again`.
void Show(bool again) {
    if (!sdl.window) return;
    const Screen_Pixels& surface = sdl.host->surface();
    const std::vector<std::uint32_t>& shown = sdl.host->shown_pixels();
    if (surface.pixels.empty() || shown.size() != surface.pixels.size()) return;
    if (!Fit_Texture(surface.width, surface.height)) return;
    if (!again && shown == sdl.presented) return;
    // SDL's RGB888 pixel is the 32-bit word 0x00RRGGBB, the surface's own pixel.
    SDL_UpdateTexture(sdl.texture, nullptr, shown.data(), surface.width * static_cast<int>(sizeof(std::uint32_t)));
    sdl.presented = shown;
    Draw_Texture();
}

void Present() { Show(false); }

int Next_Event(Host_Event& event, long long until) {
    for (;;) {
        if (!sdl.pending.empty()) {
            event = sdl.pending.front();
            sdl.pending.pop_front();
            return 1;
        }
        if (!sdl.window) return -1;
        SDL_Event e;
        int got = 0;
        if (until < 0) {
            got = SDL_WaitEvent(&e);
            if (!got) return -1;
        } else {
            const long long left = until - Clock();
            got = left > 0 ? SDL_WaitEventTimeout(&e, static_cast<int>(std::min<long long>(left, INT_MAX))) : SDL_PollEvent(&e);
            if (!got && Clock() >= until) return 0;
            if (!got) continue;
        }
        // A window of another size shows the surface scaled anew at once.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Show(true);
        std::vector<Host_Event> out;
        Sdl_Translate_Event(e, out);
        for (const Host_Event& h : out) {
            if (h.kind == Host_Event::Shown) Show(true);
            sdl.pending.push_back(h);
        }
    }
}

void Sleep_Until(long long time) {
    for (long long left = time - Clock(); left > 0; left = time - Clock()) {
        SDL_Delay(static_cast<Uint32>(std::min<long long>(left, Sleep_Slice_Ms)));
        SDL_PumpEvents();
    }
}

void Set_Cursor(int shape) {
    if (!sdl.window) return;
    SDL_Cursor*& c = shape == Hand_Cursor ? sdl.hand : sdl.arrow;
    if (!c) c = SDL_CreateSystemCursor(shape == Hand_Cursor ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
    if (c) SDL_SetCursor(c);
}

// A surface pixel's centre in the window's coordinates.
void To_Window(int x, int y, int& wx, int& wy) {
    SDL_RenderLogicalToWindow(sdl.renderer, x + 0.5f, y + 0.5f, &wx, &wy);
}

void Warp_Mouse(int x, int y) {
    if (!sdl.window || !(SDL_GetWindowFlags(sdl.window) & SDL_WINDOW_MOUSE_FOCUS)) return;
    int wx = 0, wy = 0;
    To_Window(x, y, wx, wy);
    SDL_WarpMouseInWindow(sdl.window, wx, wy);
}

// The whole surface releases the pointer; a smaller rectangle holds it there.
void Confine_Mouse(int x1, int y1, int x2, int y2) {
    if (!sdl.window) return;
    if (x1 <= 0 && y1 <= 0 && x2 >= *sdl.host->screen_width - 1 && y2 >= *sdl.host->screen_height - 1) {
        SDL_SetWindowMouseRect(sdl.window, nullptr);
        return;
    }
    int wx1 = 0, wy1 = 0, wx2 = 0, wy2 = 0;
    To_Window(x1, y1, wx1, wy1);
    To_Window(x2, y2, wx2, wy2);
    const SDL_Rect r{wx1, wy1, std::max(1, wx2 - wx1 + 1), std::max(1, wy2 - wy1 + 1)};
    SDL_SetWindowMouseRect(sdl.window, &r);
}

std::string Clipboard() {
    char* text = SDL_GetClipboardText();
    if (!text) return "";
    const std::string cp437 = To_Cp437_Typed(text);
    SDL_free(text);
    return cp437;
}

// Every CP437 byte goes out as its own character and comes back as the same byte.
void Set_Clipboard(const std::string& cp437) { SDL_SetClipboardText(From_Cp437(cp437).c_str()); }

void Set_Title(const std::string& cp437) {
    if (sdl.window) SDL_SetWindowTitle(sdl.window, From_Cp437(cp437).c_str());
}

// Reads the frame back at the surface's size: the texture drawn into a target of that size, whose
// pixels the renderer gives back.
bool Read_Back(std::vector<std::uint32_t>& pixels, int& width, int& height) {
    if (!sdl.texture) return false;
    SDL_Texture* target = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, sdl.width, sdl.height);
    if (!target) return false;
    bool read = SDL_SetRenderTarget(sdl.renderer, target) == 0;
    if (read) {
        SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, nullptr);
        pixels.assign(static_cast<std::size_t>(sdl.width) * sdl.height, 0);
        read = SDL_RenderReadPixels(sdl.renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(),
                                    sdl.width * static_cast<int>(sizeof(std::uint32_t))) == 0;
        for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
        SDL_SetRenderTarget(sdl.renderer, nullptr);
    }
    SDL_DestroyTexture(target);
    width = sdl.width;
    height = sdl.height;
    Draw_Texture();
    return read;
}

void Close_Window() {
    if (sdl.texture) SDL_DestroyTexture(sdl.texture);
    if (sdl.renderer) SDL_DestroyRenderer(sdl.renderer);
    if (sdl.window) SDL_DestroyWindow(sdl.window);
    if (sdl.arrow) SDL_FreeCursor(sdl.arrow);
    if (sdl.hand) SDL_FreeCursor(sdl.hand);
    sdl = Sdl_State{};
    SDL_Quit();
}

// The whole factor by which the surface fits the display's usable part, at least 1.
int Window_Scale(int width, int height) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return std::max(1, std::min(usable.w / std::max(1, width), usable.h / std::max(1, height)));
}

// The displays that the environment names, each with the SDL driver that opens it.
struct Named_Display {
    const char* variable;
    const char* driver;
};
constexpr Named_Display Named_Displays[] = {{"DISPLAY", "x11"}, {"WAYLAND_DISPLAY", "wayland"}};

// Why no window opens, where SDL found no driver with a screen: the displays named in the
// environment and what failed, or that none is named. An X display named but refused (no server
// listening, access denied) takes SDL on to a driver without a screen, so "keine Anzeige" alone
// would say the wrong thing.
std::string Display_Failure(const std::string& failure) {
    std::string named;
    for (const Named_Display& d : Named_Displays)
        if (const char* value = std::getenv(d.variable); value && *value)
            named += std::string(named.empty() ? "" : ", ") + d.variable + "=" + value;
    if (named.empty()) return "keine Anzeige (DISPLAY oder WAYLAND_DISPLAY)";
    return "Anzeige " + named + " nicht geöffnet: " + failure;
}

// SDL's video started on the driver of a display that the environment names; false with the reason
// (the displays named and what each driver said) when none opens.
bool Open_Named_Display(std::string& reason) {
    std::string failures;
    for (const Named_Display& d : Named_Displays) {
        const char* value = std::getenv(d.variable);
        if (!value || !*value) continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, d.driver);
        const bool opened = SDL_Init(SDL_INIT_VIDEO) == 0;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
        if (opened) return true;
        failures += std::string(failures.empty() ? "" : "; ") + SDL_GetError();
    }
    reason = Display_Failure(failures.empty() ? "kein Treiber" : failures);
    return false;
}

}  // namespace

const Host_Backend Sdl_Backend = {
    "sdl", true, Next_Event, Clock, Sleep_Until, Present, Set_Cursor, Warp_Mouse, Confine_Mouse,
    Clipboard, Set_Clipboard, Set_Title, Read_Back,
};

bool Sdl_Open_Window(const Window_Host& host, std::string& reason) {
    if (sdl.window) return true;
    // Interrupts and terminations end the process as they would without a window; the window's
    // own close box is the close request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The click that gives the window the focus acts as well: the person means it (SDL would drop a
    // press that comes within 10 ms of the focus).
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    const bool chosen = wanted && *wanted;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        reason = chosen ? SDL_GetError() : Display_Failure(SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) && !chosen) {
        // SDL goes on to a driver without a screen when the display named does not open: that
        // display is tried once more by its own driver, which says what failed.
        SDL_Quit();
        if (!Open_Named_Display(reason)) return false;
    }
    const int width = *host.screen_width, height = *host.screen_height;
    sdl.host = &host;
    sdl.scale = Window_Scale(width, height);
    // Created hidden and shown once its renderer stands: an accelerated renderer makes SDL create the
    // system's window anew, and a window shown before would vanish and come back under the person's
    // first click, which then went nowhere.
    sdl.window = SDL_CreateWindow(From_Cp437(host.frame_title()).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width * sdl.scale, height * sdl.scale,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (sdl.window) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!sdl.renderer) sdl.renderer = sdl.window ? SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!sdl.renderer || !Fit_Texture(width, height)) {
        reason = SDL_GetError();
        Close_Window();
        return false;
    }
    std::atexit(Close_Window);
    SDL_ShowWindow(sdl.window);
    SDL_StartTextInput();
    // The window system's own events come along, for the time at which each key was pressed.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    Show(true);
    return true;
}

int Sdl_Key_Code(SDL_Keycode key, Uint16 modifiers) {
    const bool ctrl = modifiers & KMOD_CTRL;
    const auto find = [&](const auto& table) {
        for (const Key_Row& r : table)
            if (r.key == key) return ctrl ? r.with_ctrl : r.code;
        return -1;
    };
    if (key == SDLK_TAB && (modifiers & KMOD_SHIFT)) return ctrl ? Ctrl_Shift_Tab_Code : Shift_Tab_Code;
    int code = find(Key_Table);
    if (code < 0 && !(modifiers & KMOD_NUM)) code = find(Keypad_Table);
    if (code < 0 && ctrl && !(modifiers & KMOD_ALT)) code = find(Ctrl_Letters);
    // The left Alt alone: AltGr (the right Alt, or Ctrl and Alt together) types characters.
    if (code < 0 && (modifiers & KMOD_LALT) && !ctrl && !(modifiers & KMOD_RALT)) code = find(Alt_Keys);
    return code;
}

void Sdl_Translate_Event(const SDL_Event& e, std::vector<Host_Event>& out) {
    // When the key was pressed: the X server's time of its press (the window system's event, which
    // SDL gives right before the key and its typed text), taken to the backend's clock; elsewhere
    // SDL's stamp, the time SDL read the event from the window system. Keys that waited while the
    // program was busy keep the spacing they were typed with, which SDL's stamp loses for the keys
    // it reads in one go after the wait.
    if (e.type == SDL_SYSWMEVENT) {
        const bool press = e.syswm.msg && e.syswm.msg->subsystem == SDL_SYSWM_X11 && e.syswm.msg->msg.x11.event.type == KeyPress;
        sdl.x_key_time = press ? static_cast<long long>(e.syswm.msg->msg.x11.event.xkey.time) : -1;
        if (press && !std::exchange(sdl.x_offset_known, true)) sdl.x_offset = Clock() - sdl.x_key_time;
        return;
    }
    const Uint32 age = SDL_GetTicks() - e.common.timestamp;
    const long long at = sdl.x_key_time >= 0 ? sdl.x_key_time + sdl.x_offset : std::max(0LL, Clock() - static_cast<long long>(age));
    switch (e.type) {
        case SDL_MOUSEMOTION: out.push_back(Event_Of(Host_Event::Move, e.motion.x, e.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
            Host_Event h = Event_Of(e.type == SDL_MOUSEBUTTONDOWN ? Host_Event::Press : Host_Event::Release, e.button.x, e.button.y);
            h.button = e.button.button == SDL_BUTTON_RIGHT ? 1 : 0;
            out.push_back(h);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // Positive notches turn the wheel upwards, away from the person.
            const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (notches == 0) break;
            Host_Event h = Event_Of(Host_Event::Wheel);
            h.amount = notches;
            out.push_back(h);
            break;
        }
        case SDL_KEYDOWN: {
            const int code = Sdl_Key_Code(e.key.keysym.sym, e.key.keysym.mod);
            // The character that the system types for an Alt key of the program is not typed.
            sdl.alt_key_taken = code >= 0 && (e.key.keysym.mod & KMOD_LALT);
            if (code < 0) break;
            Host_Event h = Event_Of(Host_Event::Key);
            h.amount = code;
            h.at = at;
            out.push_back(h);
            break;
        }
        case SDL_TEXTINPUT: {
            if (std::exchange(sdl.alt_key_taken, false)) break;
            const char* end = static_cast<const char*>(std::memchr(e.text.text, 0, sizeof e.text.text));
            const std::size_t n = end ? static_cast<std::size_t>(end - e.text.text) : sizeof e.text.text;
            for (const char ch : To_Cp437_Typed(std::string_view(e.text.text, n))) {
                Host_Event h = Event_Of(Host_Event::Key);
                h.amount = static_cast<unsigned char>(ch);
                h.at = at;
                out.push_back(h);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            // The last window's close also raises SDL_QUIT, which is left alone so that one close
            // of the window asks the program once.
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.push_back(Event_Of(Host_Event::Close));
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                out.push_back(Event_Of(Host_Event::Shown));
            break;
        default: break;
    }
}
