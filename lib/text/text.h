#pragma once

// Text conventions: how every text file, device record and typed answer of the system is read,
// and how numbers and strings are written, by a template or without one.
//
// All configuration, control, exchange, listing and plot files are plain text in code page 437,
// held in std::string byte for byte. Lines end with CR LF; writers always end them so.
//
// Reading (item_reader.h). An ItemReader reads items from a platform::ByteSource: a text file,
// a serial device or a line in memory (StringSource). An item read fills variables of four
// kinds, std::int16_t, float (a single), double and std::string; a read of several variables,
// which the format descriptions call a "line", may span physical lines or end inside one:
//
//     ItemReader reader(file);                       // a platform::TextReader
//     auto [xScale, yScale] = reader.ReadItems<float, float>();
//     std::string device = reader.ReadString();
//     std::string record = reader.ReadWholeLine();
//
// Items are separated by one comma or one line end, with blanks around them; a quoted string
// keeps its commas. A number item converts by ParseNumber (numbers.h): sign, digits, point,
// E or D exponent, &H hexadecimal, &O or & octal; it stops at the first character that cannot
// continue the number, and text without a number is 0. A number written too wide for its
// template stands behind a "%", and the reader skips one "%" so that such a value (an exported
// coordinate of a million, say) reads back whole instead of as 0. Reading past the end is
// DeviceError 62, naming the source; a number its variable cannot hold is DeviceError 6.
//
// Typed answers (keyboard_answer.h). Ask prints a Question's prompt at the cursor, reads one
// line with echo and editing, and splits it by the same rules; a line that does not hold
// exactly the items asked for gets "Redo from start" and the question again.
//
//     auto scale = Ask<float>(console, {.prompt = "ENTER MAP SCALE(i.e. 24000): "});
//
// Writing numbers (numbers.h). NumberText gives the text form of a number: a sign position,
// then 7 significant digits for an int16 or single, 16 for a double, a half rounded away from
// zero, in fixed form (".25", "1234567") or exponent form ("1.234568E+07", "1D-20").
// PrintedNumber adds the blank that follows a number in a plain write.
//
// Templates (using_template.h). UsingTemplate writes numbers and strings through a template of
// # fields (with a point, comma grouping), ! and \  \ string fields and literals:
//
//     FormatUsing("###### #### ####", entry, points, code)   // "     7   12  101"
//
// A number rounds a half away from zero on its shortest decimal digits (so a single read from
// a file and written back through a wide enough field is the same single); one that does not
// fit is written whole behind "%", or in exponent form after the "%" when it is more than four
// characters too wide. Fields hold at most 24 digit positions.
//
// Plain writes (plain_write.h). Print and PrintLine write strings and numbers to a TextSink:
// the display at its cursor, a text file, or a string. Parts follow each other directly; the
// separator kNextZone moves to the next print zone of 14 columns (columns 1, 15, 29, ...).
// PrintLine ends the line with CR LF (on the display: the next row).
//
//     PrintLine(sink, "AN ERROR ", kNextZone, std::int16_t{57}, kNextZone, " HAS OCCURRED");

#include "text/item_reader.h"
#include "text/keyboard_answer.h"
#include "text/numbers.h"
#include "text/plain_write.h"
#include "text/using_template.h"
