// Formatted output: the one helper through which the program formats texts and writes them to
// streams. The text is byte for byte what the C library's printf family makes of the format in the
// "C" locale, so "%lf", "%.6g" and "0x%x" print alike on every path. A format that stores through
// a pointer ("%n") is refused: no text of the program needs it, and one that reached the formatter
// from a file must not write into memory.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

// Formats and writes to the stream; a null stream formats nothing, writes nothing and gives 0.
// Result: characters written, negative on failure.
int Print_To_Stream(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Print_To_Stream_V(FILE* stream, const char* format, va_list args);

// Writes head, then each value as " %lf" writes it, then tail: the coordinates of a graphic command,
// in one write unless the line runs to thousands of characters. Result: characters written,
// negative on failure; 0 for a null stream.
int Print_Coordinates(FILE* stream, std::string_view head, std::span<const double> values, std::string_view tail);

// Formats into a buffer of size bytes as vsnprintf does: at most size - 1 characters and the
// terminator (nothing for size 0). Result: the length of the whole text, negative on failure.
int Format_Into(char* buffer, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Format_Into_V(char* buffer, std::size_t size, const char* format, va_list args);

// " (ein Link)": the reason behind a name that a message names, in parentheses after it; "" without one.
std::string Because(const std::string& reason);

// Formats into a new string of any length; an empty one on failure.
std::string Format_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format_Text_V(const char* format, va_list args);
