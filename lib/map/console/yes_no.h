#pragma once

// A question answered Y or N. Every program asks it the same way: one string item, its letters
// upper-cased; the programs differ only in the prompt, in what an empty answer counts as, and in
// which letter the answer must be to count. A program adds a YesNoQuestion, not a loop.

#include <cstdint>
#include <string_view>

#include "map/console/message_row.h"
#include "platform/host.h"
#include "text/keyboard_answer.h"

namespace orv::console {

/// Which answers count as yes.
enum class YesMeans : std::uint8_t {
  kY,     ///< "Y" only; anything else is no
  kNotN,  ///< anything but "N"
};

/// The wording of a yes-or-no question and its rule.
struct YesNoQuestion {
  std::string_view prompt;
  /// What an empty answer counts as: the default the prompt shows in capitals.
  char emptyAnswer = 'N';
  YesMeans yes = YesMeans::kY;
  text::AfterAnswer after = text::AfterAnswer::kNextLine;
};

/// Whether `answer` (as typed) says yes to `question`: upper-cased, an empty answer taken as
/// the question's emptyAnswer, then the question's rule.
bool SaysYes(std::string_view answer, const YesNoQuestion& question);

/// Asks `question` at the cursor and reads one string item. Throws platform::InputEnded when
/// input ends.
bool AskYesNo(const platform::Console& console, const YesNoQuestion& question);

/// Asks `question` on a message row (see AskItemsOnRow). Throws platform::InputEnded when
/// input ends.
bool AskYesNoOnRow(const platform::Console& console, RowPrompt place,
                   const YesNoQuestion& question);

}  // namespace orv::console
