#pragma once

// A question answered Y or N, and the letter answers it is made of. Every program asks it the same
// way: one string item, its letters upper-cased; the programs differ only in the prompt, in what an
// empty answer counts as, and in which letter the answer must be to count. A program adds a
// YesNoQuestion, not a loop.

#include <cstdint>
#include <string>
#include <string_view>

#include "map/console/message_row.h"
#include "platform/host.h"
#include "text/keyboard_answer.h"

namespace orv::console {

/// Which answers count as yes.
enum class YesMeans : std::uint8_t {
  kY,     ///< "Y" only; anything else is no
  kNotN,  ///< anything but "N"
  kYOrN,  ///< "Y"; any answer but "Y" or "N" is asked again
};

/// The wording of a yes-or-no question and its rule.
struct YesNoQuestion {
  std::string_view prompt;
  /// After the prompt: text::kQuestionMark, or nothing.
  std::string_view mark = {};
  /// What an empty answer counts as: the default the prompt shows in capitals.
  char emptyAnswer = 'N';
  YesMeans yes = YesMeans::kY;
  text::AfterAnswer after = text::AfterAnswer::kNextLine;
};

// --- the questions several programs ask in the same words ------------------------------------

/// Before an existing file or data base is replaced, and after warnings.
inline constexpr YesNoQuestion kContinueQuestion{.prompt = "DO YOU WANT TO CONTINUE(y/N)? "};
/// The same in the capitals the data base utilities and the screen polygon builder show.
inline constexpr YesNoQuestion kContinueCapitalsQuestion{.prompt =
                                                             "DO YOU WANT TO CONTINUE(Y/N)? "};
/// After the map size of a plot: anything but "N" goes on.
inline constexpr YesNoQuestion kMapSizeQuestion{
    .prompt = "DO YOU WANT TO CONTINUE?(Y/n): ", .emptyAnswer = 'Y', .yes = YesMeans::kNotN};
/// After the entries of a plot, on its message row.
inline constexpr YesNoQuestion kCornerBracesQuestion{
    .prompt = "DO YOU WANT TO DRAW CORNER BRACES?(y/N): "};
inline constexpr YesNoQuestion kTickMarksQuestion{.prompt =
                                                      "DO YOU WANT INTERNAL TICK MARKS?(y/N) "};

/// Whether `answer` (as typed) says yes to `question`: upper-cased, an empty answer taken as
/// the question's emptyAnswer, then the question's rule.
bool SaysYes(std::string_view answer, const YesNoQuestion& question);

/// Asks `question` at the cursor and reads one string item (again, for kYOrN, until it is Y or
/// N). Throws platform::InputEnded when
/// input ends.
bool AskYesNo(const platform::Console& console, const YesNoQuestion& question);

/// Asks `question` on a message row (see AskItemsOnRow), as AskYesNo does. Throws
/// platform::InputEnded when input ends.
bool AskYesNoOnRow(const platform::Console& console, RowPrompt place,
                   const YesNoQuestion& question);

/// Asks `prompt` at the cursor for a letter answer (one string item), the cursor going to the
/// next line: the answer upper-cased, `emptyAnswer` for an empty one.
std::string AskLetter(const platform::Console& console, std::string_view prompt,
                      std::string_view emptyAnswer = {});
/// The same with the question's mark and its place after the answer.
std::string AskLetter(const platform::Console& console, const text::Question& question,
                      std::string_view emptyAnswer = {});

}  // namespace orv::console
