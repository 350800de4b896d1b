/*
 * Formats section records and reads them back in file order: scale, profile up to EOP, contacts up
 * to EOC. Device errors met while reading are turned into SectionFileError with a message naming
 * the file, so callers have one error type to handle for a bad file.
 */
#include "sections/section_file.h"

#include <string>

#include "platform/errors.h"
#include "text/using_template.h"

namespace orv::sections {
namespace {

std::string Describe(const text::ItemReader& reader, std::string_view fault) {
  return "SECTION FILE " + reader.name() + " " + std::string(fault);
}

}  // namespace

std::string SectionRecordLine(std::string_view code, float distance, float elevation) {
  return text::FormatUsing("\\  \\  ####.###  ######", code, distance, elevation);
}

void ReadSectionRecords(text::ItemReader& reader, std::string_view endCode, float offset,
                        std::size_t limit, std::string_view what,
                        std::vector<SectionPoint>& points) {
  // Appends to whatever `points` already holds, and the limit counts those earlier rows too.
  for (;;) {
    std::string code;
    SectionPoint point;
    try {
      code = reader.ReadString();
      point.distance = reader.ReadSingle() + offset;
      point.elevation = reader.ReadSingle();
    } catch (const platform::DeviceError& error) {
      // Also covers a file that stops in the middle of a record.
      if (error.number() == platform::ErrorNumber::kInputPastEnd)
        throw SectionFileError(
            Describe(reader, "ENDS BEFORE ITS " + std::string(endCode) + " RECORD"));
      throw SectionFileError(Describe(reader, "HOLDS A RECORD THAT CANNOT BE READ"));
    }
    // Compared only after all three items are read, so an end record needs its two numbers as
    // well. Testing it before the limit lets a file with exactly `limit` points pass.
    if (code == endCode)
      return;
    if (points.size() >= limit)
      throw SectionFileError(Describe(
          reader, "HAS MORE THAN " + std::to_string(limit) + " " + std::string(what) + " POINTS"));
    points.push_back(point);
  }
}

Section ReadSectionFile(text::ItemReader& reader, std::size_t limit) {
  Section section;
  try {
    section.scale = reader.ReadSingle();
  } catch (const platform::DeviceError&) {
    throw SectionFileError(Describe(reader, "HAS NO MAP SCALE"));
  }
  // The limit applies to profile and contacts separately.
  ReadSectionRecords(reader, "EOP", 0, limit, "PROFILE", section.profile);
  ReadSectionRecords(reader, "EOC", 0, limit, "CONTACT", section.contacts);
  return section;
}

float LastDistance(const Section& section) {
  return section.profile.empty() ? 0.0F : section.profile.back().distance;
}

}  // namespace orv::sections
