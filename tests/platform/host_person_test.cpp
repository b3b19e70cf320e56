// The host stand-in with a person at it, as a window has one: boxes and menus wait for the person's
// clicks, and what the screen shows is what the backend was last given to present. A backend of the
// test's own feeds the events of a list and keeps every frame presented.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/host_input.h"
#include "platform/host/host_library.h"
#include "platform/host/host_trace.h"
#include "platform/host/screen_raster.h"
#include "platform/host_demo_sheet.h"
#include "test_support.h"

namespace {

struct Person_State {
    std::deque<Host_Event> events;
    // What the person does once the program shows its next screen: a look at what is there by now
    // does not find it, a wait does.
    std::deque<Host_Event> later;
    long long clock = 0;
    std::vector<std::uint32_t> presented;   // the frame the screen shows
    int waits = 0;
    int stale_waits = 0;                    // waits for the person while the screen showed an old frame
};
Person_State person;

int Next_Event(Host_Event& e, long long until) {
    ++person.waits;
    if (Screen_Shown_Pixels() != person.presented) ++person.stale_waits;
    if (person.events.empty() && !person.later.empty()) {
        if (until >= 0 && until <= person.clock) return 0;
        person.events.swap(person.later);
    }
    if (person.events.empty()) {
        if (until >= 0) person.clock = std::max(person.clock, until);
        return -1;
    }
    e = person.events.front();
    person.events.pop_front();
    return 1;
}
long long Clock() { return person.clock; }
void Sleep_Until(long long t) { person.clock = std::max(person.clock, t); }
void Present() { person.presented = Screen_Shown_Pixels(); }
void Nothing_With(int) {}
void Nothing_With(int, int) {}
void Nothing_With(int, int, int, int) {}
std::string No_Clipboard() { return {}; }
void Set_Nothing(const std::string&) {}
bool No_Frame(std::vector<std::uint32_t>&, int&, int&) { return false; }

const Host_Backend Person_Backend = {
    "person", true, Next_Event, Clock, Sleep_Until, Present, Nothing_With, Nothing_With, Nothing_With,
    No_Clipboard, Set_Nothing, Set_Nothing, No_Frame,
};

// A click of the left button at the point.
void Click(int x, int y) {
    person.events.push_back(Host_Event{Host_Event::Move, x, y});
    person.events.push_back(Host_Event{Host_Event::Press, x, y});
    person.events.push_back(Host_Event{Host_Event::Release, x, y});
}

class Person_At_The_Window : public testing::Test {
  protected:
    void SetUp() override {
        person = Person_State{};
        Host_Open_Screen(1024, 768);
        Init_Prop_Sheets();
        Host_Trace_To_Memory(true);
        Host_Start_Input(Person_Backend, nullptr);
    }
    void TearDown() override {
        VEKSetCloseFct(nullptr);
        Host_Trace_To_Memory(false);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
};

int Ask_To_Close() {
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    return Answer_is_Yes(1) ? 0x8000 : 0;
}

}  // namespace

// The window's close while an error box waits for its OK: the question comes over the box, and after
// "Nein" the screen shows the box again at once, before the person does anything more.
TEST_F(Person_At_The_Window, TheCloseQuestionIsGoneFromTheScreenAtOnceAfterNo) {
    VEKSetCloseFct(Ask_To_Close);
    person.events.push_back(Host_Event{Host_Event::Close, 0, 0});
    // The question of one line: 288 x 103 px in the middle, "Nein" from 8 px right of its centre.
    Click(540, 410);
    // The error box: 352 px wide for its line, "OK" 32 px left of the centre.
    Click(500, 410);
    Init_Message();
    Set_Message_Title("Fehler in den Eingabedaten");
    Fill_Message("Blech 1: Blechdicke t = 0.0 mm < 0.1 mm");
    Draw_Message();
    const std::string trace = Host_Trace_Memory();
    EXPECT_EQ(Trace_Lines(trace, {"question", "answer", "close", "message"}),
              "message \"Fehler in den Eingabedaten\" \"Blech 1: Blechdicke t = 0.0 mm < 0.1 mm\"\n"
              "close request\n"
              "question \"Frage\" \"Aktuelle Bearbeitung abbrechen?\"\n"
              "answer no\n"
              "close refused\n");
    EXPECT_GT(person.waits, 4);
    EXPECT_EQ(person.stale_waits, 0) << "the person waited before a screen that still showed an old frame";
}

namespace {

Host_Event Key(int code, long long at = -1) {
    Host_Event e{Host_Event::Key, 0, 0};
    e.amount = code;
    e.at = at;
    return e;
}

// In a list of keys typed: the person pauses 1.5 s before the next key.
constexpr int Pause = -1;

// The keys as the person types them once the program shows its next screen, 100 ms apart from the
// clock's 0 on, with the pauses listed.
void Type_Later(const std::vector<int>& keys) {
    long long at = 0;
    for (const int k : keys) {
        at += k == Pause ? 1500 : 100;
        if (k != Pause) person.later.push_back(Key(k, at));
    }
}

// Every key still to come, in its order, until the person's input ends.
std::vector<int> Keys_Left() {
    std::vector<int> keys;
    for (int k = getkey(); k >= 0; k = getkey()) keys.push_back(k);
    return keys;
}

}  // namespace

// Keys typed before a box appeared never go into it: an Enter typed ahead does not answer a question
// with its default "Ja", and digits typed ahead of a message are not swallowed by it. They stay for
// the page, in front of what is typed after the box, in the order typed; a key the program had
// already taken and one still with the backend when the box shows count alike.
TEST_F(Person_At_The_Window, KeysTypedBeforeABoxShowedStayForThePage) {
    struct Box_Case {
        bool question;
        std::vector<int> taken, typed_ahead;
        int click_x;   // "Nein" of the question, "OK" of the message
        std::vector<int> left;
    };
    const Box_Case cases[] = {
        {true, {'4'}, {'1', 13}, 540, {'4', '1', 13, '7'}},
        {false, {}, {'2', '5'}, 511, {'2', '5', '7'}},
    };
    for (const Box_Case& c : cases) {
        SCOPED_TRACE(c.question ? "question" : "message");
        Host_Start_Input(Person_Backend, nullptr);
        for (const int k : c.taken) person.events.push_back(Key(k));
        for (std::size_t k = 0; k < c.taken.size(); ++k) ASSERT_NE(GetVEKMessage(0x10000, nullptr), 0);
        person.events.clear();
        for (const int k : c.typed_ahead) person.events.push_back(Key(k));
        // Once the box shows, the person clicks its button and types on.
        person.later = {{Host_Event::Move, c.click_x, 410}, {Host_Event::Press, c.click_x, 410},
                        {Host_Event::Release, c.click_x, 410}, Key('7')};
        Init_Message();
        if (c.question) {
            Fill_Message("Aktuelle Bearbeitung abbrechen?");
            EXPECT_EQ(Answer_is_Yes(1), 0) << "the typed-ahead Enter answered the question";
        } else {
            Fill_Message("Der aktuelle Datenzustand wurde gesichert.");
            Draw_Message();
        }
        EXPECT_EQ(Keys_Left(), c.left);
    }
}

// A box takes only its own keys: Enter, Esc, and on a question its buttons' letters J and N (a
// message's Enter and Esc after the person paused). Every other key typed while it stands (digits,
// Tab, Ctrl+S, F1 on a box without help) is kept for the page in the order typed, behind the keys
// typed before the box showed.
TEST_F(Person_At_The_Window, KeysTypedWhileABoxStandsStayForThePage) {
    constexpr int Tab = 9, Enter = 13, Esc = 27, Ctrl_S = 19, F1 = 315;
    struct Box_Case {
        const char* what;
        bool question;
        std::vector<int> typed_ahead, typed_on_the_box;
        int answer;   // of the question
        std::vector<int> left;
    };
    const Box_Case cases[] = {
        {"digits and Tab, then Enter", false, {}, {'1', '3', Tab, Pause, Enter, '7'}, 0, {'1', '3', Tab, '7'}},
        {"behind the keys typed ahead, Esc", false, {'2'}, {'5', Ctrl_S, F1, Pause, Esc, '8'}, 0, {'2', '5', Ctrl_S, F1, '8'}},
        {"a letter not its own on a message", false, {}, {'j', 'N', 'o', Pause, Enter}, 0, {'j', 'N', 'o'}},
        {"N answers no", true, {Enter}, {'4', 'n', '7'}, 0, {Enter, '4', '7'}},
        {"J answers yes", true, {}, {'x', 'J'}, 1, {'x'}},
        {"Esc answers no", true, {}, {Tab, Esc}, 0, {Tab}},
    };
    for (const Box_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host_Start_Input(Person_Backend, nullptr);
        person.events.clear();
        for (const int k : c.typed_ahead) person.events.push_back(Key(k));
        person.later.clear();
        Type_Later(c.typed_on_the_box);
        Init_Message();
        if (c.question) {
            Fill_Message("Aktuelle Bearbeitung abbrechen?");
            EXPECT_EQ(Answer_is_Yes(1), c.answer);
        } else {
            Fill_Message("Fehler in den Eingabedaten");
            Draw_Message();
        }
        EXPECT_EQ(Keys_Left(), c.left);
    }
}

// A message that comes amid typing takes Enter and Esc only from a key that begins a run: one typed
// after a pause, or the first after a click or after another box's answer. An Enter typed on at
// 250 ms a key is the run's, however long after the box showed, and the page takes it after the
// box. A question takes its keys at once. The program took a key at 0 before the boxes; each box's
// keys are typed once it shows, the times in ms on the clock of that key.
TEST_F(Person_At_The_Window, AMessageAmidTypingTakesOnlyAKeyThatBeginsARun) {
    constexpr int Tab = 9, Enter = 13, Esc = 27, Up = 328;
    struct Typed {
        int key;   // 0: a click into the message, clear of its button
        long long at;
    };
    struct Box {
        bool question;
        std::vector<Typed> typed;
    };
    struct Run_Case {
        const char* what;
        std::vector<Box> boxes;
        std::vector<int> answers;   // of the questions
        std::vector<int> left;
    };
    const Run_Case cases[] = {
        {"typed on at 250 ms a key, the box answered after a pause",
         {{false, {{'1', 250}, {Tab, 500}, {Enter, 750}, {Up, 1000}, {Enter, 1250}, {Esc, 2500}, {'7', 2600}}}},
         {},
         {'1', Tab, Enter, Up, Enter, '7'}},
        {"Enter after a click", {{false, {{'1', 250}, {0, 400}, {Enter, 450}}}}, {}, {'1'}},
        {"Enter as the first key after another box's answer",
         {{false, {{'1', 250}, {Enter, 1750}}}, {false, {{Enter, 1850}, {'2', 1900}}}},
         {},
         {'1', '2'}},
        {"Enter as the first key after a question's Enter",
         {{true, {{Enter, 250}}}, {false, {{Enter, 350}}}},
         {1},
         {}},
        {"a question takes the run's Enter", {{true, {{'1', 250}, {Tab, 500}, {Enter, 750}}}}, {1}, {'1', Tab}},
    };
    for (const Run_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host_Start_Input(Person_Backend, nullptr);
        person.events = {Key('a', 0)};
        person.later.clear();
        ASSERT_EQ(getkey(), 'a');
        std::vector<int> answers;
        for (const Box& box : c.boxes) {
            person.later.clear();
            for (const Typed& t : box.typed) {
                if (t.key == 0) {
                    for (const Host_Event::Kind kind : {Host_Event::Move, Host_Event::Press, Host_Event::Release})
                        person.later.push_back(Host_Event{kind, 350, 425});
                } else {
                    person.later.push_back(Key(t.key, t.at));
                }
            }
            Init_Message();
            if (box.question) {
                Fill_Message("Aktuelle Bearbeitung abbrechen?");
                answers.push_back(Answer_is_Yes(1));
            } else {
                Set_Message_Title("Fehler in den Eingabedaten");
                Fill_Message("Nietverbindung: Nietlochdurchmesser = 0.0 mm");
                Draw_Message();
            }
        }
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(Keys_Left(), c.left);
    }
}

// The close question is asked from within the wait that took the window's close. The keys typed
// while it stands (and those typed after the close before it showed) are the page's: when it is
// answered no, the wait ends on them at once, in their order, as on keys typed, so that the page
// shows them before the person types on; it does not wait for the next event to hand them over.
TEST_F(Person_At_The_Window, KeysTypedOnTheCloseQuestionReachTheWaitAtOnce) {
    constexpr int Esc = 27;
    struct Close_Case {
        const char* what;
        std::vector<int> typed_ahead, typed_on_the_box;
        std::vector<int> pending;
    };
    const Close_Case cases[] = {
        {"a digit, then Esc", {}, {'9', Esc}, {'9'}},
        {"a digit before it showed and one on it, then N", {'1'}, {'2', 'n'}, {'1', '2'}},
        {"a command's key on it, then N", {}, {'.', 19, 'N'}, {'.', 19}},
    };
    VEKSetCloseFct(Ask_To_Close);
    for (const Close_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host_Start_Input(Person_Backend, nullptr);
        Host_Trace_To_Memory(true);
        person.events = {Host_Event{Host_Event::Close, 0, 0}};
        for (const int k : c.typed_ahead) person.events.push_back(Key(k));
        person.later.clear();
        for (const int k : c.typed_on_the_box) person.later.push_back(Key(k));
        // What the person does once the page shows the keys: not taken by the wait that ends on them.
        person.later.push_back(Host_Event{Host_Event::Move, 5, 5});
        EXPECT_EQ(GetVEKMessage(0x10000, nullptr), 0x10000 | c.pending.front());
        std::vector<int> pending;
        while (hitkey() >= 0) pending.push_back(getkey());
        EXPECT_EQ(pending, c.pending);
        EXPECT_EQ(person.events.size(), 1u) << "the wait took an event after the answer";
        EXPECT_EQ(Trace_Lines(Host_Trace_Memory(), {"question", "answer", "close"}),
                  "close request\nquestion \"Frage\" \"Aktuelle Bearbeitung abbrechen?\"\nanswer no\nclose refused\n");
    }
}

// A box without a title of its own shows the kind of box in its title bar, in white on the bar.
TEST_F(Person_At_The_Window, BoxesWithoutATitleShowTheirKind) {
    Click(511, 410);   // "OK" of the message
    Click(540, 410);   // "Nein" of the question
    Init_Message();
    Fill_Message("Der aktuelle Datenzustand wurde gesichert.");
    Draw_Message();
    EXPECT_EQ(Ask_To_Close(), 0);
    const std::string texts = Trace_Lines(Host_Trace_Memory(), {"text"});
    EXPECT_TRUE(Has(texts, " 255,255,255 \"Hinweis\"\n")) << texts;
    EXPECT_TRUE(Has(texts, " 255,255,255 \"Frage\"\n")) << texts;
}

namespace {

int chosen = 0;
void Choose_First() { chosen = 1; }
void Choose_Second() { chosen = 2; }

}  // namespace

// A context menu as a person sees it: each entry's text clear of the key text at its right, and a key
// text that names the entry for the program ("_SPEC") not drawn at all.
TEST_F(Person_At_The_Window, MenuEntriesAreDrawnCleanOfTheirKeyTexts) {
    const Context_Menu_Entry entries[] = {
        {"Sonderzeichen", 1, nullptr, "_SPEC", 0, Choose_First},
        {"Sonderzeichen einfuegen", 1, nullptr, "Strg+Umschalt+S", 0, Choose_Second},
    };
    const Context_Menu menu = {2, 13, {0, 0, 0}, entries};
    person.events.push_back(Host_Event{Host_Event::Move, 200, 200});
    // The box opens at the pointer; its first row from 2 px below its top, 18 px high.
    Init_Mouse_Position(200, 200);
    person.events.push_back(Host_Event{Host_Event::Move, 220, 210});
    person.events.push_back(Host_Event{Host_Event::Press, 220, 210});
    EXPECT_EQ(Menue_Manager(&menu), 1);
    EXPECT_EQ(chosen, 1);
    const std::string texts = Trace_Lines(Host_Trace_Memory(), {"text"});
    EXPECT_FALSE(Has(texts, "SPEC")) << texts;
    // Each drawn text: its x and its characters of 8 px; the key text starts at least two characters
    // after the entry's text ends.
    int entry_end = 0, key_start = 0;
    std::istringstream lines(texts);
    for (std::string line; std::getline(lines, line);) {
        int frame = 0, x = 0, y = 0;
        if (std::sscanf(line.c_str(), "text %d %d %d", &frame, &x, &y) != 3) continue;
        const std::string text = line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
        if (text == "Sonderzeichen einfuegen") entry_end = x + 8 * static_cast<int>(text.size());
        if (text == "Strg+Umschalt+S") key_start = x;
    }
    ASSERT_GT(entry_end, 0) << texts;
    EXPECT_GE(key_start, entry_end + 16) << texts;
}
