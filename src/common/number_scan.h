// Scanning the numbers of the program's text files. The C library's scanners take an int that is too
// large for its type modulo 2^32 ("4294967297" reads as 1), so a damaged version, count or index
// could pass as a valid one; and they read "nan", "inf" and an overflowing "1e999" as values that no
// check can verify. These two scanners take the formats of fscanf and sscanf and behave alike, except
// that a "%d" or "%i" whose number lies beyond the range of int, and a floating-point conversion
// whose value is not finite, are refused as a conversion that failed: the result counts only the
// values before it, the target keeps what it held, and the stream stands behind the characters that
// were read.
#pragma once

#include <cstdio>

// fscanf with ints that never wrap. Result: the number of values assigned; EOF when the input ends
// before the first conversion.
int Scan_Stream(FILE* stream, const char* format, ...) __attribute__((format(scanf, 2, 3)));

// sscanf with ints that never wrap; "%n" counts the characters consumed from the start of the text.
int Scan_Text(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));

// The same scans done wholly by the library scanner, one format piece per call, with the same
// refusals. The two scanners above take this way for a conversion they do not read themselves;
// the tests compare both ways on the same input.
int Scan_Stream_By_Library(FILE* stream, const char* format, ...) __attribute__((format(scanf, 2, 3)));
int Scan_Text_By_Library(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));

// How many floating-point conversions both scanners have refused because their value was not finite,
// since the process started, and the last such value ("nan", "inf", "-inf"). A reader that lets a
// failed conversion pass (a value that keeps its default) compares the count before and after to
// learn that its file held one.
unsigned long Non_Finite_Refusals();
const char* Last_Non_Finite_Value();
