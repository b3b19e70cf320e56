#include "common/input_messages.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "common/stream_print.h"
#include "platform/host/host_messages.h"

namespace {

struct Input_Message_State {
    bool gathering = false;
    std::string place;
    std::vector<std::string> own_names;
    std::vector<std::string> lines;      // the box lines of the messages kept so far
    std::vector<std::string> messages;   // each message as said, with its place, to keep it once
};
Input_Message_State State;

// The message's own name for the connection, and what follows it (": ", a line break or a blank),
// taken off its start.
std::string Without_Own_Name(const std::string& text) {
    for (const std::string& name : State.own_names) {
        if (text.compare(0, name.size(), name) != 0) continue;
        const std::size_t rest = text.find_first_not_of(": \n", name.size());
        return rest == std::string::npos ? std::string() : text.substr(rest);
    }
    return text;
}

// A first line that names a part or a rule before its first colon ("Blech 1: ...", "Kategorie E:
// ...") joins the place with a comma; a statement ("Lochdurchmesser d = ...") with a colon.
bool Names_A_Part(const std::string& line) {
    const std::size_t colon = line.find(':');
    return colon != std::string::npos && line.find_first_of("=<>", 0) > colon;
}

void Keep(const std::string& said) {
    const std::string text = Without_Own_Name(said);
    const std::string key = State.place + '\n' + text;
    if (std::find(State.messages.begin(), State.messages.end(), key) != State.messages.end()) return;
    State.messages.push_back(key);
    std::size_t at = 0;
    for (bool first = true;; first = false) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (first) {
            if (State.place.empty()) State.lines.push_back(line);
            else State.lines.push_back(State.place + (Names_A_Part(line) ? ", " : ": ") + line);
        } else if (!line.empty()) {
            State.lines.push_back("  " + line);
        }
        if (end == std::string::npos) break;
        at = end + 1;
    }
}

}  // namespace

void Show_Input_Message(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = Format_Text_V(format ? format : "", args);
    va_end(args);
    if (State.gathering) Keep(text);
    else PrintMessage("%s", text.c_str());
}

void Begin_Input_Messages() {
    State = Input_Message_State{};
    State.gathering = true;
}

void Set_Input_Message_Place(const char* place, std::initializer_list<const char*> own_names) {
    State.place = place ? place : "";
    State.own_names.clear();
    for (const char* name : own_names)
        if (name && *name) State.own_names.emplace_back(name);
}

std::vector<std::string> End_Input_Messages() {
    std::vector<std::string> lines = std::move(State.lines);
    State = Input_Message_State{};
    return lines;
}

void Reset_Input_Message_State() { State = Input_Message_State{}; }
