#include "annex/annex_sections.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "annex/annex_record.h"
#include "common/key_lines.h"
#include "common/text_cursor.h"
#include "text/stream_print.h"

namespace {

constexpr int Section_Line_Size = 300;  // 299 characters and the terminator

std::size_t skipped_text = std::string_view::npos;

bool Starts_With(const char* line, const char* key) { return std::strncmp(line, key, std::strlen(key)) == 0; }

// Stores the int that the text begins with (after white space) when it holds one in range.
void Store_Number(const char* text, int* number) {
    char* stop = nullptr;
    errno = 0;
    const long v = std::strtol(text, &stop, 10);
    if (stop != text && errno == 0 && v >= INT_MIN && v <= INT_MAX) *number = static_cast<int>(v);
}

}  // namespace

int NAD_Find_Section(Text_Cursor& c, const char* header, const char* stop_key, int* number) {
    if (!header) return 0;
    const std::size_t start = c.at;
    char line[Section_Line_Size];
    // A search that fails passes over nothing: the reader goes on from where it began.
    std::size_t skipped = std::string_view::npos;
    for (;;) {
        const std::size_t line_at = c.at;
        if (Read_Next_Line_Bounded(c, line, Section_Line_Size) == 0) {
            c.at = start;
            return 0;
        }
        if (Starts_With(line, header)) {
            if (number) Store_Number(line + std::strlen(header), number);
            if (skipped_text == std::string_view::npos) skipped_text = skipped;
            return 1;
        }
        if (stop_key && *stop_key && Starts_With(line, stop_key)) {
            c.at = start;
            return 2;
        }
        if (skipped == std::string_view::npos) {
            const std::size_t text_at = c.text.substr(line_at, c.at - line_at).find_first_not_of(" \t\r\n\v\f");
            if (text_at != std::string_view::npos) skipped = line_at + text_at;
        }
        // The trace shows every line that holds text besides its line end; empty lines are left out.
        if (NAD_Trace_Switch && line[0] != '\0') Print_To_Stream(stdout, "***** Spooling *****: %s\n", line);
    }
}

void NAD_Clear_Skipped_Text() { skipped_text = std::string_view::npos; }

std::size_t NAD_Skipped_Text() { return skipped_text; }

void Reset_Annex_Section_State() { NAD_Clear_Skipped_Text(); }
