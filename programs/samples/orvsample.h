#pragma once

// ORVSAMPLE: the locations of field samples digitized from paper maps into a sample file.
//
// Once a run: the coordinate kind, the layout of the file, its name and the sample identifier
// mask. Then map after map: its name, its corners (and for a geodetic map its projection),
// its registration on the tablet, and samples: a number keyed on the cursor, the location
// digitized, one line written and on the disk before the next sample is asked for.

#include <cstdint>
#include <string_view>

#include "map/console/yes_no.h"
#include "map/database/records.h"
#include "platform/host.h"
#include "samples/sample_file.h"

namespace orv::orvsample {

inline constexpr std::string_view kKindQuestion =
    "DO YOU WANT TO WORK WITH GEODETIC OR CARTESIAN COORDINATES?(G/C): ";
inline constexpr std::string_view kFormatPrompt = "ENTER DESIRED FORMAT(1,2,3): ";
inline constexpr std::string_view kOutputPrompt = "ENTER OUTPUT FILE NAME: ";
inline constexpr std::string_view kMaskHeading = "FOLLOWING QUESTIONS APPLY TO SAMPLE ID MASK:";
inline constexpr std::string_view kMapNamePrompt = "ENTER MAP NAME(QUIT TO EXIT):";
inline constexpr console::YesNoQuestion kChangeMaskQuestion{
    .prompt = "DO YOU WANT TO CHANGE SAMPLE ID MASK(y/N): "};
/// Before output is written to an existing file: anything but "N" appends.
inline constexpr console::YesNoQuestion kAppendQuestion{
    .prompt = "DO YOU WANT TO APPEND TO IT?(Y/n): ",
    .emptyAnswer = 'Y',
    .yes = console::YesMeans::kNotN};
inline constexpr std::string_view kNumberPrompt = "ENTER SAMPLE NUMBER ON DIGITIZER";
inline constexpr std::string_view kLocationPrompt = "ENTER LOCATION ON DIGITIZER";

/// Asks the three mask questions on `row` (`AskSampleIdMask`) until the mask can be laid out in
/// this run's layout; a mask that cannot is refused on the row, with a key to go on.
SampleIdMask AskSampleIdMask(platform::Console& console, database::Units units, SampleFormat format,
                             int row);

/// A number keyed on the cursor buttons, or the command that ended the entry.
struct KeyedSampleNumber {
  std::uint64_t number = 0;
  /// 'A' or the last digit: the number stands; 'C' (the mask was changed), 'D' or 'E'.
  char end = 'A';
};

/// The whole program. Returns 0 when the user ends it with QUIT; a configuration that cannot be
/// used ends it non-zero with its message.
int Run(platform::Platform& platform);

}  // namespace orv::orvsample
