#pragma once

// Section files: the map scale, the profile points and the contacts of one cross section, each
// point a distance along the section line (digitizer units, from its first point) and an
// elevation (the map's elevation units).
//
//     24000                          the scale denominator
//     PT,      0.000    1200         one record per profile point, by increasing distance
//     EOP,    12.500     980         the last profile point again
//     PT,      3.250    1105         one record per contact, in the order digitized
//     EOC,     0.000       0         zeros, or the last contact again
//
// A record is read back as three items: the code up to its comma, the distance, the elevation.
// Every record before EOP is a profile point and every record after it a contact, whatever
// its code.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/item_reader.h"

namespace orv::sections {

struct SectionPoint {
  float distance = 0;
  float elevation = 0;
  friend bool operator==(const SectionPoint&, const SectionPoint&) = default;
};

struct Section {
  float scale = 0;
  std::vector<SectionPoint> profile;
  std::vector<SectionPoint> contacts;
};

/// The rows ORVPROFILE holds of a profile, of its contacts, and of the readings of one run.
inline constexpr std::size_t kMaxSectionPoints = 500;
/// The rows ORVJOIN holds of the joined profile and of the joined contacts.
inline constexpr std::size_t kMaxJoinedPoints = 1500;

inline constexpr std::string_view kPointCode = "PT,";
inline constexpr std::string_view kEndOfProfileCode = "EOP,";
inline constexpr std::string_view kEndOfContactsCode = "EOC,";

/// One `SectionRecord` through "\  \  ####.###  ######": the code in 4 characters, the
/// distance with 3 decimals, the elevation rounded to a whole number.
std::string SectionRecordLine(std::string_view code, float distance, float elevation);

/// A section file that cannot be read; `what()` names the file and the fault.
class SectionFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads the records after the scale line until the code `endCode` ("EOP" or "EOC"), the end
/// record left out, each distance shifted by `offset`, into `points`. A file that ends before
/// the end record, a record that cannot be read, and more rows than `limit` over all are a
/// SectionFileError; `what` ("PROFILE" or "CONTACT") names the part in its message.
void ReadSectionRecords(text::ItemReader& reader, std::string_view endCode, float offset,
                        std::size_t limit, std::string_view what,
                        std::vector<SectionPoint>& points);

/// Reads a whole section file open in `reader`.
Section ReadSectionFile(text::ItemReader& reader, std::size_t limit = kMaxSectionPoints);

/// The distance of the last profile point, 0 for an empty profile.
float LastDistance(const Section& section);

}  // namespace orv::sections
