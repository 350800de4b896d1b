#pragma once

// Letter answers are tested upper-cased; names keep the case they were typed in.

#include <string>

namespace orv::orvane {

/// `answer` with the letters a to z made upper case, every other byte as it is.
inline std::string UpperCased(std::string answer) {
  for (char& c : answer) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  }
  return answer;
}

}  // namespace orv::orvane
