#include "platform/host/host_events.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/host_input.h"
#include "platform/host/host_script.h"
#include "platform/host/host_trace.h"
#include "platform/host/screen_surface.h"

int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;
int M_XPOS = 0;
int M_YPOS = 0;

namespace {

constexpr int Periodic_Bit = 0x40000000;
constexpr int Key_Bit = 0x10000;
constexpr int Shown_Bit = 0x80000;
constexpr int Mouse_Bits = 0x1 | 0x2 | 0x4 | 0x8 | 0x20 | 0x4000;
constexpr int Timer_Period = 100;             // ms between timer messages without a wait value
constexpr std::size_t Pending_Key_Limit = 1024;
constexpr std::size_t Saved_Position_Limit = 16;
constexpr std::size_t Restriction_Limit = 16;
constexpr int Close_Allowed = 0x8000;
// Waits that may still ask for input after it has ended before the stand-in ends a program that
// ignores getkeymask (), so that no run can hang.
constexpr int Waits_After_End_Limit = 1000;
constexpr int Hanging_Exit_Code = 2;

struct Rect {
    int x1, y1, x2, y2;
};

// A key not yet taken, with the time it reached the host (Host_Key_Arrival_Ms), and whether it is
// the first key after a click or after a box's or dialog's answer: it begins a run of its own.
struct Pending_Key {
    int code;
    long long at;
    bool run_starts = false;
};

struct Input_State {
    const Host_Backend* backend = nullptr;
    bool ended = false;
    int waits_after_end = 0;
    int frame = 0;
    std::deque<Pending_Key> keys;
    std::vector<std::deque<Pending_Key>> held_keys;   // Host_Hold_Typed_Keys, the innermost hold last
    long long last_key_at = -1;               // when the key getkey () took last reached the host
    bool last_key_run_starts = false;         // and whether it began a run of its own
    bool run_broken = false;                  // the next key typed begins a run of its own
    long long keys_taken = 0;                 // by getkey () since the input began
    long long run_began_at = 0;               // Host_Run_Began_At
    long long run_began_before = 0;           // and before the key getkey () took last
    bool keys_released = false;               // a box gave its kept keys back to the page since the wait began
    std::deque<Host_Event> put_back;
    int pointer_x = 0, pointer_y = 0;
    bool restricted = false;            // Init_Mouse_Move_Restriction was called
    Rect restriction{0, 0, 0, 0};
    std::vector<Rect> restrictions;     // Pop_Mouse_Move_Restriction
    std::vector<Rect> saved_positions;  // x1, y1 used
    int timer = 0;
    int cursor = 0;
    bool left_down = false;             // the device's left button, whatever callers write to M_LEFT
};

Input_State input;
VEK_Close_Function close_function = nullptr;
int close_exit_code = 0;   // the exit code of a close that the callback allowed
bool closing = false;
Host_Process_End_Hook end_hook = nullptr;

const Host_Backend& Backend() {
    if (!input.backend) Host_Choose_Backend();
    return *input.backend;
}

// The rectangle the pointer can reach: the innermost restriction within the screen.
Rect Reach() {
    Rect r{0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
    const auto cut = [&](const Rect& q) {
        r = {std::max(r.x1, q.x1), std::max(r.y1, q.y1), std::min(r.x2, q.x2), std::min(r.y2, q.y2)};
    };
    if (input.restricted) cut(input.restriction);
    if (!input.restrictions.empty()) cut(input.restrictions.back());
    if (r.x1 > r.x2) r.x2 = r.x1;
    if (r.y1 > r.y2) r.y2 = r.y1;
    return r;
}

void Put_Pointer(int x, int y) {
    const Rect r = Reach();
    input.pointer_x = std::clamp(x, r.x1, r.x2);
    input.pointer_y = std::clamp(y, r.y1, r.y2);
    M_XPOS = input.pointer_x;
    M_YPOS = input.pointer_y;
}

void Confine() {
    if (!input.backend) return;
    const Rect r = Reach();
    input.backend->confine_mouse(r.x1, r.y1, r.x2, r.y2);
}

void Request_Close() {
    if (Host_Tracing()) Host_Trace_Line("close request");
    if (!close_function || closing) return;
    closing = true;
    const int answer = close_function();
    closing = false;
    // The callback's question is gone from the surface: the screen shows it so at once, not at the
    // next event that a wait happens to end on (a box waiting for its button ends on none).
    pxFlsh();
    if (Host_Tracing()) Host_Trace_Line(answer == Close_Allowed ? "close allowed" : "close refused");
    if (answer == Close_Allowed) Host_End_Process(close_exit_code);
}

void Keep_Key(std::deque<Pending_Key>& keys, Pending_Key key) {
    if (keys.size() == Pending_Key_Limit) keys.pop_front();
    keys.push_back(key);
}

// When a key reached the host: the backend's stamp, else now.
long long Arrival(const Host_Event& e) { return e.at >= 0 ? e.at : input.backend->clock_ms(); }

// The key of the event as it waits to be taken; the first after a break begins a run.
Pending_Key Typed_Key(const Host_Event& e) { return {e.amount, Arrival(e), std::exchange(input.run_broken, false)}; }

void Apply(const Host_Event& e) {
    switch (e.kind) {
        case Host_Event::Move: Put_Pointer(e.x, e.y); break;
        case Host_Event::Press:
        case Host_Event::Release:
            if (e.at_pointer) Put_Pointer(input.pointer_x, input.pointer_y);
            else Put_Pointer(e.x, e.y);
            (e.button == 1 ? M_RIGHT : M_LEFT) = e.kind == Host_Event::Press ? 1 : 0;
            if (e.button == 0) input.left_down = e.kind == Host_Event::Press;
            if (e.kind == Host_Event::Press) input.run_broken = true;
            break;
        case Host_Event::Wheel:
            M_SCROLL = static_cast<int>(std::clamp(static_cast<long long>(M_SCROLL) + e.amount, -100000LL, 100000LL));
            break;
        case Host_Event::Key: Keep_Key(input.keys, Typed_Key(e)); break;
        case Host_Event::Close: Request_Close(); break;
        case Host_Event::Shown: break;
    }
}

int Bits_Of(const Host_Event& e) {
    switch (e.kind) {
        case Host_Event::Move: return 0x20;
        case Host_Event::Press: return e.button == 1 ? 0x8 : 0x2;
        case Host_Event::Release: return e.button == 1 ? 0x4 : 0x1;
        case Host_Event::Wheel: return 0x4000;
        case Host_Event::Key: return Key_Bit;
        case Host_Event::Close: return 0;
        case Host_Event::Shown: return Shown_Bit;
    }
    return 0;
}

// The end of the input: buttons released, wheel zeroed, a close requested; from then on every wait
// returns at once.
void End_Input() {
    if (input.ended) return;
    input.ended = true;
    M_LEFT = 0;
    M_RIGHT = 0;
    M_SCROLL = 0;
    if (Host_Tracing()) Host_Trace_Line("end of input");
    Request_Close();
}

int After_End() {
    if (++input.waits_after_end > Waits_After_End_Limit) {
        std::fprintf(stderr, "host: das Programm wartet nach dem Ende der Eingabe weiter und wird beendet\n");
        if (Host_Tracing()) Host_Trace_Line("still waiting after the end of input");
        Host_End_Process(Hanging_Exit_Code);
    }
    if (close_function) Request_Close();
    return 0;
}

// A box asked from within a wait (the close question, a watched program's failure) gives the keys it
// kept back to the page when it closes: a wait for keys ends on them at once, as on a key typed, so
// that the page takes them in their order while the person sees it, not only with the next event.
bool Released_Keys_Taken(int mask, Host_Event* taken) {
    if (!std::exchange(input.keys_released, false) || !(mask & Key_Bit) || input.keys.empty()) return false;
    if (taken) {
        *taken = Host_Event{Host_Event::Key, M_XPOS, M_YPOS};
        taken->amount = input.keys.front().code;
        taken->at = input.keys.front().at;
    }
    return true;
}

// A script, while one runs, is the whole input: its end is the end of the input on every backend.
int Next_Input(Host_Event& e, long long until) {
    return Script_Running() ? Script_Next_Event(e, until) : input.backend->next_event(e, until);
}

}  // namespace

void Host_Start_Input(const Host_Backend& backend, const Host_Script* script) {
    const int timer = input.timer;
    input = Input_State{};
    input.timer = timer;
    input.backend = &backend;
    M_LEFT = M_RIGHT = M_SCROLL = 0;
    M_XPOS = M_YPOS = 0;
    Script_Start(script, backend);
}

int Host_Wait(int mask, int periodic_ms, Host_Event* taken) {
    Backend();
    // The user acts on what the screen shows: a wait for input shows everything drawn so far, also
    // while drawing goes into the buffer (which only keeps half-drawn states from showing between
    // two waits).
    pxFlsh();
    if (input.ended) return After_End();
    const long long until = periodic_ms > 0 ? input.backend->clock_ms() + periodic_ms : -1;
    input.keys_released = false;
    for (;;) {
        // A watched program that has ended is told at once (a viewer's failure is said when it comes).
        Host_Check_Watched_Processes();
        if (Released_Keys_Taken(mask, taken)) return Key_Bit | (input.keys.front().code & 0xFFFF);
        Host_Event e;
        if (!input.put_back.empty()) {
            e = input.put_back.front();
            input.put_back.pop_front();
        } else {
            const long long look = Host_Watching_Processes() ? input.backend->clock_ms() + Host_Watch_Period_Ms : -1;
            const bool looking = look >= 0 && (until < 0 || look < until);
            const int r = Next_Input(e, looking ? look : until);
            if (r == 0 && looking) continue;
            if (r == 0) return Periodic_Bit;
            if (r < 0) {
                End_Input();
                return 0;
            }
            ++input.frame;
        }
        Apply(e);
        if (input.ended) return 0;
        if (Released_Keys_Taken(mask, taken)) return Key_Bit | (input.keys.front().code & 0xFFFF);
        const int bits = Bits_Of(e);
        if (bits & mask) {
            if (taken) *taken = e;
            return e.kind == Host_Event::Key ? Key_Bit | (e.amount & 0xFFFF) : bits;
        }
    }
}

void Host_Unget_Event(const Host_Event& event) { input.put_back.push_front(event); }

void Host_Hold_Typed_Keys() {
    Backend();
    std::deque<Pending_Key> held = std::exchange(input.keys, {});
    // What the backend holds now was typed or done before the box could be seen: its keys are held
    // with the pending ones, its other events are taken later in their order.
    const long long now = input.backend->clock_ms();
    while (!input.ended && !Script_Running()) {
        Host_Event e;
        if (input.backend->next_event(e, now) <= 0) break;   // none by now; an end is taken by the next wait
        ++input.frame;
        if (e.kind == Host_Event::Key) Keep_Key(held, Typed_Key(e));
        else input.put_back.push_back(e);
    }
    input.held_keys.push_back(std::move(held));
}

// The key kept is the one the box just took: it keeps the time it reached the host and its place
// in the runs.
void Host_Keep_Typed_Key(int key) {
    const long long at = input.last_key_at >= 0 ? input.last_key_at : Backend().clock_ms();
    Keep_Key(input.held_keys.empty() ? input.keys : input.held_keys.back(), {key, at, input.last_key_run_starts});
}

void Host_Release_Typed_Keys() {
    if (input.held_keys.empty()) return;
    std::deque<Pending_Key> keys = std::move(input.held_keys.back());
    input.held_keys.pop_back();
    for (const Pending_Key& key : input.keys) Keep_Key(keys, key);
    input.keys = std::move(keys);
    if (!input.keys.empty()) input.keys_released = true;
}

bool Host_Input_Ended() { return input.ended; }

int Host_Frame_Number() { return input.frame; }

void Host_Pointer(int& x, int& y) {
    x = input.pointer_x;
    y = input.pointer_y;
}

bool Host_Choices_Scripted() { return !Backend().person || Script_Running(); }

void Host_Present() {
    if (input.backend) input.backend->present();
}

bool Host_Read_Back_Frame(std::vector<std::uint32_t>& pixels, int& width, int& height) {
    Host_Present();
    return input.backend && input.backend->read_back(pixels, width, height);
}

void Host_End_Process(int code) {
    if (Host_Tracing()) Host_Trace_Line("process end " + std::to_string(code));
    if (end_hook) end_hook(code);
    std::fflush(nullptr);
    std::exit(code);
}

void Host_Set_Process_End_Hook(Host_Process_End_Hook hook) { end_hook = hook; }

void Host_Set_Title(const std::string& cp437) {
    if (input.backend) input.backend->set_title(cp437);
}

std::string Host_Clipboard() { return Backend().clipboard(); }

void Host_Set_Clipboard(const std::string& cp437) { Backend().set_clipboard(cp437); }

void InitVEKMessage(VEK_Message_Record* record) {
    if (record) *record = VEK_Message_Record{};
}

int GetVEKMessage(int mask, VEK_Message_Record* record) {
    int periodic = 0;
    if (mask & Periodic_Bit) periodic = record && record->wait > 0 ? record->wait : input.timer ? Timer_Period : 0;
    Host_Event e;
    const int result = Host_Wait(mask, periodic, &e);
    if (record) {
        record->result = result;
        record->key = result & Key_Bit ? result & 0xFFFF : 0;
        record->x = M_XPOS;
        record->y = M_YPOS;
    }
    return result;
}

// A caller that wrote M_LEFT = 1 while the device's button is up (a table moving to the next row by
// a key) learns at once that the button is up, as a polling host would tell it, instead of waiting
// for the next mouse event.
int Get_Mouse_Event() {
    if (M_LEFT && !input.left_down && !input.ended) {
        M_LEFT = 0;
        return 0x1;
    }
    return Host_Wait(Mouse_Bits, 0, nullptr);
}

int hitkey() { return input.keys.empty() ? -1 : input.keys.front().code; }

// The key before a pending key: the one held for a box last, else the one getkey () took last.
long long Time_Of_Key_Before() {
    long long before = input.last_key_at;
    if (!input.held_keys.empty() && !input.held_keys.back().empty()) before = std::max(before, input.held_keys.back().back().at);
    return before;
}

// Whether the key begins a run of keys: the first after a click or a box's answer, the first of all,
// or one that reached the host a typing pause or more after the key before it.
bool Begins_Run(const Pending_Key& k) {
    const long long before = Time_Of_Key_Before();
    return k.run_starts || before < 0 || k.at - before >= Host_Typing_Pause_Ms;
}

int getkey() {
    while (input.keys.empty())
        if (Host_Wait(Key_Bit, 0, nullptr) == 0) return -1;
    const Pending_Key k = input.keys.front();
    const bool begins = Begins_Run(k);
    input.keys.pop_front();
    input.last_key_at = k.at;
    input.last_key_run_starts = k.run_starts;
    ++input.keys_taken;
    input.run_began_before = input.run_began_at;
    if (begins) input.run_began_at = input.keys_taken;
    return k.code;
}

long long Host_Key_Arrival_Ms() { return input.keys.empty() ? -1 : input.keys.front().at; }

long long Host_Last_Key_Arrival_Ms() { return input.last_key_at; }

long long Host_Keys_Taken() { return input.keys_taken; }

long long Host_Run_Began_At() { return input.run_began_at; }

bool Host_Key_Continues_Typing() { return !input.keys.empty() && !Begins_Run(input.keys.front()); }

// The keys still pending were typed after the answer: the first of them begins a run. The answer
// itself was the box's: a run it began is no run of the page's keys, which the keys held for the box
// continue.
void Host_End_Typing_Run() {
    if (input.keys.empty()) input.run_broken = true;
    else input.keys.front().run_starts = true;
    input.run_began_at = input.run_began_before;
}

int getkeymask() { return input.ended ? 1 : 0; }

void Init_Mouse_Position(int x, int y) { msStCu(x, y); }

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    input.restricted = true;
    input.restriction = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    input.restrictions.clear();
    Confine();
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    if (input.restrictions.size() == Restriction_Limit) input.restrictions.erase(input.restrictions.begin());
    input.restrictions.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    Put_Pointer(input.pointer_x, input.pointer_y);
    Confine();
}

void Push_Mouse_Move_Restriction() {
    if (!input.restrictions.empty()) input.restrictions.pop_back();
    Confine();
}

void Save_Mouse_Position() {
    if (input.saved_positions.size() == Saved_Position_Limit) input.saved_positions.erase(input.saved_positions.begin());
    input.saved_positions.push_back({input.pointer_x, input.pointer_y, 0, 0});
}

void Restore_Mouse_Position() {
    if (input.saved_positions.empty()) return;
    const Rect p = input.saved_positions.back();
    input.saved_positions.pop_back();
    msStCu(p.x1, p.y1);
}

void msStCu(int x, int y) {
    Put_Pointer(x, y);
    Backend().warp_mouse(input.pointer_x, input.pointer_y);
}

int msStat(int* x, int* y) {
    if (x) *x = input.pointer_x;
    if (y) *y = input.pointer_y;
    return (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

void setMouseCursor(int shape) {
    input.cursor = shape;
    if (Host_Tracing()) Host_Trace_Line("cursor " + std::to_string(shape));
    Backend().set_cursor(shape);
}

namespace {
bool pointer_hidden = false;   // msVisi
}  // namespace

int msVisi(int mode) {
    const int before = pointer_hidden ? -1 : 0;
    pointer_hidden = mode < 0;
    if (Host_Tracing()) Host_Trace_Line(pointer_hidden ? "pointer hidden" : "pointer shown");
    return before;
}

int VEKSetTimer(int on) {
    const int before = input.timer;
    input.timer = on;
    return before;
}

void VEKSleep(int milliseconds) {
    if (milliseconds <= 0) return;
    const Host_Backend& b = Backend();
    b.sleep_until(b.clock_ms() + milliseconds);
}

void Wait_Seconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return;
    VEKSleep(static_cast<int>(std::lround(std::min(seconds, 86400.0) * 1000)));
}

long long Host_Clock_Ms() { return Backend().clock_ms(); }

void VEKSetCloseFct(VEK_Close_Function callback) { close_function = callback; }

void Set_Close_Exit_Code(int code) { close_exit_code = code; }

void Reset_Host_Event_State() {
    input = Input_State{};
    close_function = nullptr;
    close_exit_code = 0;
    closing = false;
    end_hook = nullptr;
    pointer_hidden = false;
    M_LEFT = M_RIGHT = M_SCROLL = 0;
    M_XPOS = M_YPOS = 0;
}
