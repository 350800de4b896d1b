#pragma once

// ORVJOIN: section files digitized piece by piece along one section line, joined into one.
//
// Each piece is shifted along the line to start where the joined profile so far ends; the
// point where two pieces meet is written once, with the elevation of the earlier piece, and
// the contacts of all pieces are kept. The output takes the scale of the piece read last.

#include <string_view>

#include "platform/host.h"
#include "sections/section_file.h"

namespace orv::sections {

inline constexpr std::string_view kJoinInputPrompt = "ENTER FILENAME OF SECTION(CR TO STOP): ";
inline constexpr std::string_view kJoinOutputPrompt = "ENTER FILENAME FOR OUTPUT FILE: ";

/// Appends the section file open in `reader` to `joined` (its distances shifted to start at
/// the end of the joined profile) and takes its scale. Nothing of the piece is kept when it
/// cannot be read whole (SectionFileError).
void AddSectionPiece(text::ItemReader& reader, Section& joined);

/// The lines of the joined file, and the number of points dropped for a distance equal to
/// the one before.
struct JoinedText {
  std::vector<std::string> lines;
  int duplicates = 0;
};
JoinedText JoinedSectionLines(const Section& joined);

/// The whole program (`JoinSections`).
int RunJoin(platform::Platform& platform);

}  // namespace orv::sections
