#pragma once

// The projection parameters file (NAME.PRJ), a text file the user writes. Its items, each read
// as the text file conventions read items (one item, or one group of four, per read):
//
//   code; semi-major axis; semi-minor axis (kilometres; for codes 9 to 13 the first is the
//   sphere's radius and the second is read but not used); then by code:
//
//   1, 6       central meridian (group); scale factor                 -> 3, 4; meridian 3
//   2, 3, 8    first and second standard parallel, central meridian   -> 3, 4, 5; meridian 5
//   4, 5, 9    central meridian                                       -> 3; meridian 3
//   7          scale factor at the centre; origin latitude; centre
//              longitude; latitude and longitude of two points on the
//              centre line                                            -> 3 to 9; meridian 5
//   10 to 13   centre latitude; centre longitude                      -> 3, 4; meridian 4
//
// Parameters a code does not name stay 0. Example, one read per line:
//   1 / 6378.2064 / 6356.5838 / 111,0,0,W / 0.9996

#include <functional>

#include "platform/files.h"
#include "projection/core.h"
#include "projection/dms.h"
#include "text/item_reader.h"

namespace orv::projection {

/// Where the reader takes its items from. Each call is one read; both throw
/// platform::DeviceError 62 when the file ends before the read is complete.
class ItemSource {
 public:
  virtual ~ItemSource() = default;
  /// One number item (an item holding no number reads as 0).
  virtual double Number() = 0;
  /// Four items: degrees, minutes, seconds and the hemisphere letter.
  virtual DmsGroup Group() = 0;
};

/// Codes 1 to `lastAllowedCode` are accepted: 13 in most programs, 8 in those that know only
/// the first eight projections.
inline constexpr int kAllProjections = 13;
inline constexpr int kFirstEightProjections = 8;

/// How a program's build reads the file: the codes it knows and its hemisphere letter rule.
struct ProjectionFileRules {
  int lastAllowedCode = kAllProjections;
  LetterRule letters = LetterRule::kStrict;
};

/// The build of the programs that know codes 1 to 8 with the strict letter rule (the posting
/// program, the data base utilities), and that of the sample digitizing program.
inline constexpr ProjectionFileRules kFirstEightRules{.lastAllowedCode = kFirstEightProjections};
inline constexpr ProjectionFileRules kSampleRules{.lastAllowedCode = kFirstEightProjections,
                                                  .letters = LetterRule::kSampleRule};

/// Reads a whole parameters file. Throws ProjectionError 1 ("INVALID PROJECTION - HIT ANY KEY
/// TO CONTINUE") when the code is unknown or not allowed, when an axis is not a positive
/// number, when the file ends before the code's last item or holds a number too large to
/// read, or when a hemisphere letter is wrong; the dialogue then asks for another file.
/// Other failures of the file itself (a read error) are the platform's DeviceError.
ProjectionParameters ReadProjectionParameters(ItemSource& items, ProjectionFileRules rules);
inline ProjectionParameters ReadProjectionParameters(ItemSource& items,
                                                     int lastAllowedCode = kAllProjections) {
  return ReadProjectionParameters(items, ProjectionFileRules{.lastAllowedCode = lastAllowedCode});
}

/// One geodetic position read from a file as two groups, latitude then longitude, each
/// converted by `letters` (by the strict rule a wrong letter throws InvalidHemisphereLetter
/// and the file is refused). Nothing checks that the first letter is N or S and the second
/// E or W.
GeoPoint InputLatLonDms(ItemSource& items, LetterRule letters = LetterRule::kStrict);

/// The items of a text file, or of any source the item reader reads, as the reader takes them.
class TextItems final : public ItemSource {
 public:
  explicit TextItems(text::ItemReader& reader) : reader_(reader) {}
  double Number() override { return reader_.ReadDouble(); }
  DmsGroup Group() override;

 private:
  text::ItemReader& reader_;
};

/// Reads the parameters file open in `file` to the code's last item. Every number item must
/// hold a number and nothing else: a letter O typed for a zero, or an empty line, refuses the
/// file as an unknown code does, where the item rules would read it as 0.
ProjectionParameters ReadProjectionParameters(platform::TextReader& file,
                                              ProjectionFileRules rules);

/// The failure the reader reports, for dialogues that refuse a file for their own reasons.
ProjectionError InvalidProjectionFile();

}  // namespace orv::projection
