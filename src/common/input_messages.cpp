#include "common/input_messages.h"

#include <algorithm>
#include <cstdarg>
#include <utility>

#include "platform/host/host_messages.h"
#include "text/stream_print.h"

namespace {

struct Gathering {
    std::string place;
    std::vector<std::string> own_names;
    std::vector<Input_Message> messages;
};
// The gatherings begun and not ended, the current one last.
std::vector<Gathering> Gatherings;
// The subjects standing, the innermost last.
std::vector<std::vector<const void*>> Subjects;

// The message's own name for the connection, and what follows it (": ", a line break or a blank),
// taken off its start.
std::string Without_Own_Name(const Gathering& g, const std::string& text) {
    for (const std::string& name : g.own_names) {
        if (text.compare(0, name.size(), name) != 0) continue;
        const std::size_t rest = text.find_first_not_of(": \n", name.size());
        return rest == std::string::npos ? std::string() : text.substr(rest);
    }
    return text;
}

// A first line that names a part or a rule before its first colon ("Blech 1: ...", "Kategorie E:
// ...") joins the place with a comma; a statement ("Lochdurchmesser d = ...") with a colon.
bool Names_A_Part(const std::string& text) {
    const std::size_t colon = text.find(':');
    return colon != std::string::npos && text.find_first_of("=<>\n") > colon;
}

void Keep(Gathering& g, const std::string& said) {
    std::string text = Without_Own_Name(g, said);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    if (!g.place.empty()) text = g.place + (Names_A_Part(text) ? ", " : ": ") + text;
    const auto kept = std::find_if(g.messages.begin(), g.messages.end(), [&](const Input_Message& m) { return m.text == text; });
    Input_Message& m = kept != g.messages.end() ? *kept : g.messages.emplace_back(Input_Message{text, g.place, {}});
    if (Subjects.empty()) return;
    for (const void* value : Subjects.back())
        if (value && std::find(m.values.begin(), m.values.end(), value) == m.values.end()) m.values.push_back(value);
}

}  // namespace

void Show_Input_Message(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = Format_Text_V(format ? format : "", args);
    va_end(args);
    if (!Gatherings.empty()) Keep(Gatherings.back(), text);
    else PrintMessage("%s", text.c_str());
}

void Begin_Input_Messages() { Gatherings.emplace_back(); }

void Set_Input_Message_Place(const char* place, std::initializer_list<const char*> own_names) {
    if (Gatherings.empty()) return;
    Gathering& g = Gatherings.back();
    g.place = place ? place : "";
    g.own_names.clear();
    for (const char* name : own_names)
        if (name && *name) g.own_names.emplace_back(name);
}

std::vector<Input_Message> End_Input_Message_Records() {
    if (Gatherings.empty()) return {};
    std::vector<Input_Message> messages = std::move(Gatherings.back().messages);
    Gatherings.pop_back();
    return messages;
}

std::vector<std::string> End_Input_Messages() {
    std::vector<std::string> texts;
    for (Input_Message& m : End_Input_Message_Records()) texts.push_back(std::move(m.text));
    return texts;
}

Input_Message_Subject::Input_Message_Subject(std::initializer_list<const void*> values) { Subjects.emplace_back(values); }

Input_Message_Subject::Input_Message_Subject(std::vector<const void*> values) { Subjects.push_back(std::move(values)); }

Input_Message_Subject::~Input_Message_Subject() {
    if (!Subjects.empty()) Subjects.pop_back();
}

void Reset_Input_Message_State() {
    Gatherings.clear();
    Subjects.clear();
}
