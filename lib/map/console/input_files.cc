/*
 * Checks the name of an output against a list of input files. RefusedAsInputFile runs SameFile on
 * the inputs in turn and stops at the first match, so one refusal is shown; an empty list refuses
 * nothing.
 */
#include "map/console/input_files.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "text/letters.h"

namespace orv::console {
namespace {

// The key serves comparison only: maps/./a.dat and MAPS/A.DAT both become MAPS/A.DAT.
std::string FileKey(std::string_view name) {
  return text::UpperCased(platform::HostPath(name).lexically_normal().generic_string());
}

}  // namespace

bool SameFile(std::string_view a, std::string_view b) {
  if (FileKey(a) == FileKey(b))
    return true;
  // With an error code, equivalent returns false instead of throwing when a file does not exist,
  // as with an output not written yet.
  std::error_code error;
  return std::filesystem::equivalent(platform::HostPath(a), platform::HostPath(b), error);
}

bool RefusedAsInputFile(const platform::Console& console, std::string_view name,
                        std::span<const std::string> inputs) {
  for (const std::string& input : inputs) {
    if (!SameFile(name, input))
      continue;
    platform::Display& display = console.display;
    console.speaker.Beeps(2);
    if (display.cursorColumn() != 1)
      display.NewLine();
    display.PrintLine("FILE " + std::string(name) + " IS AN INPUT (" + input +
                      ") AND WOULD BE DESTROYED");
    display.PrintLine("PLEASE ENTER ANOTHER NAME");
    return true;
  }
  return false;
}

}  // namespace orv::console
