// A text for the tests of the readers, walked by the text cursor as a file read whole.
#pragma once

#include <string>
#include <utility>

#include "common/text_cursor.h"

// A text as a reader takes a file read whole: the bytes, kept for as long as the cursor that walks
// them from their start.
struct Text_Source {
    std::string bytes;
    Text_Cursor cursor;
    explicit Text_Source(std::string text) : bytes(std::move(text)), cursor(bytes) {}
    Text_Source(const Text_Source&) = delete;
    Text_Source& operator=(const Text_Source&) = delete;
    // What the cursor has left to read.
    std::string Rest() const { return bytes.substr(cursor.at); }
    operator Text_Cursor&() { return cursor; }
};
