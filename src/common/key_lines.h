// Readers and writers of the conventions that the program's text files share: key lines that open a
// block, names between « and » (bytes 174 and 175), strings between a chosen pair of delimiters, and
// lines read with a fixed bound. The readers walk a file's text with a Text_Cursor
// (common/text_cursor.h); the writers write to a stream.
//
// Every line reader takes LF and CR LF alike: a carriage return right before the line feed belongs
// to the line end and never to the text. No reader writes past the sizes stated here, and every
// text left in a buffer is terminated.
#pragma once

#include <cstdio>
#include <string>

struct Text_Cursor;

// Buffer sizes of the «» readers, terminator included.
inline constexpr int Guillemet_Name_Size = 100;
inline constexpr int Guillemet_Text_Size = 256;

// Longest piece of a line that Find_Key_Line tests at once.
inline constexpr int Key_Line_Piece = 510;
// Longest key that Seek_Key_Line compares.
inline constexpr int Seek_Key_Limit = 100;

// Key lines ---------------------------------------------------------------------------------------

// Searches from the start of the text for a line that begins with the key (an empty key matches the
// first line). A line longer than 510 characters is tested in pieces of 510. When number is given
// and the text after the key holds an int, it is stored there. After a match the cursor stands behind
// the key line (behind its piece of 510 characters when the line is longer). Result: 1 found, 0 not
// found (or a null key); the cursor then stands at the end of the text.
int Find_Key_Line(const char* key, Text_Cursor& c, int* number);

// Finds the next line whose first characters equal the key (cut to 100 characters), from the start
// of the text when rewind is nonzero, else from the cursor, so that successive calls find successive
// blocks. After a match the cursor stands at the start of the line after the key line. Result: 1
// found, 0 not found (the cursor at the end), a null key or an empty key.
int Seek_Key_Line(Text_Cursor& c, const char* key, int rewind);

// Skips the rest of the line and its line end. Result: '\n', or EOF when the text ended first.
int Skip_Rest_Of_Line(Text_Cursor& c);

// Takes and returns the first character that is not a blank, tab or line end (EOF at the end).
int Skip_Blanks(Text_Cursor& c);

// «» strings -------------------------------------------------------------------------------------

// Reads «name» into a buffer of Guillemet_Name_Size bytes, after blanks, tabs and line ends. When the
// next character is not «, it is taken, the name is empty and the result 0. A missing » ends the
// name at the end of the text; of an over-long name the first 99 characters are kept, the 100th is
// dropped and the rest stays. Result: the length of the name.
int Read_Guillemet_String(Text_Cursor& c, char* name);

// Reads «text» into a buffer of Guillemet_Text_Size bytes, after blanks, tabs and line ends; at most
// 255 characters, the rest of a longer text stays. The text is taken byte for byte, line ends inside
// the marks included. Result: the length of the text, -1 when the next character is not « (it is
// taken) or for a null buffer.
int Read_Guillemet_Text(Text_Cursor& c, char* text);

// Reads «text» whole into the string, after blanks, tabs and line ends: every byte up to » or the end
// of the text, so that a long text never leaves its rest behind to be misread as the next value.
// Result: the length of the text; -1 when the next character is not « (it is taken).
int Read_Guillemet_Whole(Text_Cursor& c, std::string& text);

// Writes «text» without a line end; a null text writes «». Result: 0 written, 1 failed.
int Write_Guillemet_String(FILE* stream, const char* text);

// Delimited strings -------------------------------------------------------------------------------

// Reads open, text, close after white space and stores at most size - 1 characters of the text; the
// rest of a longer text is read up to and with the closing character and dropped. When the first
// character is not open, it is taken and the buffer is empty. Result: characters stored; -1 for a
// null buffer or a size below 1.
int Read_Delimited_String(Text_Cursor& c, char* buffer, int size, char open, char close);

// Writes open, text, close (a null text counts as empty). Result: 0 written, 1 failed.
int Write_Delimited_String(FILE* stream, const char* text, char open, char close);

// Bounded lines -----------------------------------------------------------------------------------

// Reads one line and stores at most size - 1 of its characters, never the line end; the rest of a
// longer line is skipped, so the cursor always stands at the start of the next line. The end of the
// text gives an empty buffer, as an empty line does. Result: characters stored plus one; -1 for a
// null buffer or a size below 1.
int Read_Line_Bounded(Text_Cursor& c, char* buffer, int size);

// Read_Line_Bounded at a line's start, and at the end of the text nothing: the buffer is emptied and
// the result is 0.
int Read_Next_Line_Bounded(Text_Cursor& c, char* buffer, int size);

// Reads one line of at most size - 1 characters without its line end; the rest of a longer line is
// left for the next read. Result: the buffer, or null at the end of the text, for a null buffer or a
// size below 1.
char* Read_Line_Stripped(char* buffer, int size, Text_Cursor& c);
