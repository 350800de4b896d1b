#pragma once

// The section as a cartesian data base in plot inches: the picture the plot draws, as entries
// that every map program can draw and edit.
//
// | code | entry                          | points                           | P1        | P2 |
// |------|--------------------------------|----------------------------------|-----------|----|
// | 91   | the frame                      | 4                                | 0         | 0  |
// | 92   | one elevation tick, left, right| 2                                | 0         | 0  |
// | 192  | the base and the top label     | 1, right of the frame            | elevation | 0  |
// | 93   | one contact mark               | 2, 0.1 inch upward               | top       | 0  |
// | 94   | the profile                    | all its points                   | top       | 0  |
// | 194  | one gradient label (on request)| 1, the profile point             | percent   | 90 |

#include <string>
#include <vector>

#include "map/database/map_data_base.h"
#include "sections/plot.h"
#include "sections/section_file.h"

namespace orv::sections {

struct SectionEntry {
  database::EntryValues values;
  std::vector<database::Point> points;
};

/// The entries of the section, in the order they are stored.
std::vector<SectionEntry> SectionEntries(const Section& section, const SectionLayout& layout);

/// The data base corners: NW (0, T + 1), SW (0, 0), SE (L + 1, 0), NE (L + 1, T + 1).
database::Corners SectionCorners(const Section& section, const SectionLayout& layout);

/// Writes the data base `name` (an existing pair is written over in place): the header with
/// the title cut or padded to 8 characters and the corners, the entries, then record 1 with
/// the counts and, as reserved value, the first point record of the last entry.
void WriteSectionDataBase(const std::string& name, const std::string& title, const Section& section,
                          const SectionLayout& layout);

}  // namespace orv::sections
