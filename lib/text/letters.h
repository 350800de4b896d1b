#pragma once

// Letter answers are tested upper-cased, and names without the blanks around them. Only the
// letters a to z change case: an answer's other bytes (code page 437) stay as typed, whatever
// the host's locale.

#include <string>
#include <string_view>

namespace orv::text {

/// `text` with its letters a to z made A to Z.
std::string UpperCased(std::string_view text);

/// `text` without the blanks before and after it; other white space stays.
std::string Trimmed(std::string_view text);

}  // namespace orv::text
