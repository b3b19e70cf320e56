// The message boxes of the input checks. A check says a refused input through Show_Input_Message
// where it would open the host's message box. Outside a gathering the box opens at once, as before
// (on the batch road its text goes to standard error). While the window gathers, each message is
// kept with the connection it belongs to, and the window shows them all in one box afterwards:
// "Schweißverbindung, Blech 1: Blechdicke t = 0.0 mm < 0.1 mm".
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

void Show_Input_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Starts (or restarts) a gathering: the messages from now on are kept, none is kept yet.
void Begin_Input_Messages();
// The connection the following messages belong to ("Schweißverbindung"). A message that begins with
// one of the check's own names for it ("Äquivalenter T-Stummel (Zug)") has that name replaced by the
// connection's; null names are none.
void Set_Input_Message_Place(const char* place, std::initializer_list<const char*> own_names = {});
// Ends the gathering. Result: the messages kept, each as the lines of the box: the first line with
// its connection ("<place>, <label>: ..." when the message names a part or rule before a colon,
// "<place>: ..." otherwise), further lines of a message indented by two blanks. Messages said twice
// in one gathering are kept once.
std::vector<std::string> End_Input_Messages();

void Reset_Input_Message_State();
