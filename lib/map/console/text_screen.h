#pragma once

// Small routines of the text screen that every program shares.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/host.h"
#include "platform/input.h"

namespace orv::console {

/// How a program waits for one key, without echo and without Enter. Empty: the keyboard's own
/// ReadKey. The screen editor and the programs built on its pointing pass their key wait, which
/// also serves the mouse buttons.
using KeyWait = std::function<platform::Key()>;

/// Waits for one key by `wait`, or by the keyboard when it is empty.
platform::Key ReadOneKey(platform::Keyboard& keyboard, const KeyWait& wait);

/// Prints `text` from (row, column), 1-based, leaving the cursor behind it.
void PrintAt(platform::Display& display, int row, int column, std::string_view text);

/// The rows in which a message of `text` shows in rows of `width` columns: a text longer than
/// its row goes on the next row, broken at the last blank that fits, so that no word is cut;
/// only a word longer than a whole row is cut, at the row's end. The blanks at a break go.
std::vector<std::string> MessageRows(std::string_view text, int width);

/// Prints a message from the cursor on as MessageRows gives it for the columns left in the
/// cursor's row, each further row from column 1, and ends its last row.
void PrintMessage(platform::Display& display, std::string_view text);

/// Prints a message from column 1 in rows of the whole width so that its last row is
/// `lastRow`: the rows below hold the message that follows it. Each row is blanked first.
void PrintMessageEndingAt(platform::Display& display, int lastRow, std::string_view text);

/// A double-line box of code-page-437 characters in the current colours: corners 201, 187, 200
/// and 188, sides 186 on the rows between, and right - left - 1 characters 205 along the top
/// and the bottom. Rows and columns are 1-based and inclusive.
void DrawTextBox(platform::Display& display, int left, int right, int top, int bottom);

/// "Hit any key to continue." at row 25, column 1 and, on a text screen, the end of the line; the
/// cursor at row 25, column 50; then one key. Returns the key.
platform::Key WaitAnyKey(platform::Console& console, const KeyWait& wait = {});

/// Where a key prompt leaves the cursor.
enum class KeyPromptEnd : std::uint8_t {
  kLineBeforeKey,  ///< its line ends, and the key is awaited at column 1 of the next
  kBehindPrompt,   ///< the key is awaited behind it, and the cursor stays there
  kLineAfterKey,   ///< the key is awaited behind it, and its line ends after the key
};

/// How a dialogue on the text screen turns down a request until a key: beeps, its lines from
/// the cursor on, a key prompt ("HIT ANY KEY TO RETRY") and one key. The programs differ in
/// the prompt and where it leaves the cursor.
struct KeyRefusal {
  std::string_view keyPrompt;
  int beeps = 2;
  KeyPromptEnd end = KeyPromptEnd::kLineBeforeKey;
};

/// How a program with a main menu ends the report of an operation that cannot go on.
inline constexpr KeyRefusal kBackToMainMenu{.keyPrompt = "HIT ANY KEY TO RETURN TO MAIN MENU",
                                            .beeps = 0};

/// Shows `refusal` after `lines`, each a message (PrintMessage: a line longer than its row goes
/// on the next row, broken at a blank), and reads one key by `wait`, or the keyboard.
/// Returns the key. Throws platform::InputEnded when input ends.
platform::Key ShowKeyRefusal(const platform::Console& console, const KeyRefusal& refusal,
                             std::initializer_list<std::string_view> lines,
                             const KeyWait& wait = {});
platform::Key ShowKeyRefusal(const platform::Console& console, const KeyRefusal& refusal,
                             std::span<const std::string> lines, const KeyWait& wait = {});

/// Blanks columns col1 to col2 of rows row1 to row2 and leaves the cursor at (row1, col1).
/// Nothing is blanked when col2 < col1 or row2 < row1.
void ClearScreenArea(platform::Display& display, int row1, int col1, int row2, int col2);

}  // namespace orv::console
