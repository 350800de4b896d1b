#pragma once

// An output must never be one of the files the same operation reads or keeps: writing it would
// destroy that input. Every program asking for the name of a file to write checks it here.

#include <span>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace orv::console {

/// Whether `a` and `b` name the same file: the same host file, or the same path when case is
/// ignored (so that a file not made yet is caught too).
bool SameFile(std::string_view a, std::string_view b);

/// Whether a file to be written, `name`, is one of the files `inputs`; when it is, two beeps and
/// "FILE <name> IS AN INPUT (<input>) AND WOULD BE DESTROYED", "PLEASE ENTER ANOTHER NAME" (a new
/// line first when the cursor is not at column 1), so that the caller asks again.
bool RefusedAsInputFile(const platform::Console& console, std::string_view name,
                        std::span<const std::string> inputs);

}  // namespace orv::console
