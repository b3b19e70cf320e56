// Formatted output: the one helper through which the program formats texts and writes them to
// streams. The text is byte for byte what the C library's printf family makes of the format in the
// "C" locale, so "%lf", "%.6g" and "0x%x" print alike on every path; the common conversions are
// formatted without the library's multi-precision arithmetic (stream_print.cpp).
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

// Formats and writes to the stream; a null stream formats nothing, writes nothing and gives 0.
// Result: characters written, negative on failure.
int Print_To_Stream(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Print_To_Stream_V(FILE* stream, const char* format, va_list args);

// Writes head, then each value as " %lf" writes it, then tail: the coordinates of a graphic
// command. Result: characters written, negative on failure; 0 for a null stream.
int Print_Coordinates(FILE* stream, std::string_view head, std::span<const double> values, std::string_view tail);

// Text for a stream gathered in a local buffer and written whenever the buffer fills and at the
// end (Flush_Batch): a command of many coordinates, or a chain of commands, in a few writes and
// without the heap. A null stream takes the text and writes nothing.
struct Stream_Batch {
    FILE* stream = nullptr;
    std::size_t size = 0;      // characters in the buffer
    std::size_t written = 0;   // characters written before them
    bool failed = false;
    char text[1024];
};
// Text of any length; a longer one than the buffer is written straight after the buffer's.
void Batch_Long_Text(Stream_Batch& batch, std::string_view piece);
inline void Batch_Text(Stream_Batch& batch, std::string_view piece) {
    if (batch.size + piece.size() > sizeof batch.text) return Batch_Long_Text(batch, piece);
    std::memcpy(batch.text + batch.size, piece.data(), piece.size());
    batch.size += piece.size();
}
// The value as " %lf" writes it.
void Batch_Coordinate(Stream_Batch& batch, double v);
// Writes what the buffer holds. Result: the characters of the whole batch, negative when a write
// failed or the count exceeds an int; 0 for a null stream.
int Flush_Batch(Stream_Batch& batch);

// A point on paper with its text " %lf %lf", formatted once for every command that writes the
// point (a chain of lines writes each inner point twice). A coordinate of 2^53 or more in
// magnitude, or one that is not finite, leaves the text empty: the point is then formatted where
// it is written.
struct Point_Text {
    double x = 0, y = 0;
    std::size_t size = 0;
    char text[50];   // two times blank, sign, 16 digits, point and 6 decimals
};
void Format_Point(Point_Text& point, double x, double y);
// The point as " %lf %lf" writes it.
void Batch_Long_Point(Stream_Batch& batch, const Point_Text& point);
inline void Batch_Point(Stream_Batch& batch, const Point_Text& point) {
    if (!point.size || batch.size + sizeof point.text > sizeof batch.text) return Batch_Long_Point(batch, point);
    // The whole text array in one fixed copy; what lies beyond the point's text is written over next.
    std::memcpy(batch.text + batch.size, point.text, sizeof point.text);
    batch.size += point.size;
}

// Formats into a buffer of size bytes as vsnprintf does: at most size - 1 characters and the
// terminator (nothing for size 0). Result: the length of the whole text, negative on failure.
int Format_Into(char* buffer, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Format_Into_V(char* buffer, std::size_t size, const char* format, va_list args);

// Formats into a new string of any length.
std::string Format_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format_Text_V(const char* format, va_list args);
