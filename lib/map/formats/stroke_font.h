#pragma once

// Stroke fonts: the lettering of every map, drawn as pen strokes on every device.
//
// A font file is named by its number without blanks and ".FNT" ("0.FNT", "12.FNT") and lives in
// the configuration directory. It holds integer pairs, read item by item (lib/text) to the end
// of the file: a character is a header pair (character code, point count m) followed by m
// points (x, y) on a cell of 32 units, baseline at 0; a point with x or y equal to -64 lifts
// the pen, so that the next point starts a new stroke.
//
// Characters are found from the first pair: each header either carries the code sought or is
// skipped with its points, and a header whose code or count is 0 ends the search, so that no
// character after it can be found.
//
// The loader refuses, with lines that name the file: more pairs than the font table holds,
// more points in one character than a drawing holds, and a file that ends inside a character
// or inside a pair.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "map/formats/config_files.h"
#include "text/item_reader.h"

namespace orv::formats {

/// Pairs a font table holds; the end pair (0, 0) goes into the row after them.
inline constexpr std::size_t kFontTablePairs = 4999;
/// Points (pen-up marks included) one drawing of a character holds.
inline constexpr std::size_t kMaxGlyphPoints = 150;
/// The coordinate of a pen-up mark.
inline constexpr std::int16_t kPenUpMark = -64;
/// The cell a glyph is drawn on: its height in font units.
inline constexpr int kFontCellUnits = 32;

struct GlyphPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
  /// A pen-up mark: not drawn; the point after it starts a new stroke.
  bool isPenUp() const { return x == kPenUpMark || y == kPenUpMark; }
  friend bool operator==(const GlyphPoint&, const GlyphPoint&) = default;
};

/// The file name of font `number`: its digits without blanks and ".FNT".
std::string FontFileName(std::int16_t number);

class StrokeFont {
 public:
  StrokeFont() = default;
  StrokeFont(std::int16_t number, std::vector<GlyphPoint> pairs);

  std::int16_t number() const { return number_; }
  /// The points of character `code`, or std::nullopt when the font has none for it.
  std::optional<std::span<const GlyphPoint>> Glyph(unsigned char code) const;
  /// Every pair as the file holds it, headers included, without the end pair.
  std::span<const GlyphPoint> pairs() const { return pairs_; }

 private:
  struct Range {
    std::size_t first = 0;
    std::size_t count = 0;
  };
  std::int16_t number_ = -1;
  std::vector<GlyphPoint> pairs_;
  std::array<std::optional<Range>, 256> glyphs_{};
};

/// A font file that cannot be used. lines() are the message as the screen shows it.
class FontFileError : public ConfigFileError {
 public:
  enum class Problem : std::uint8_t {
    kTooManyPairs,     ///< more than kFontTablePairs pairs
    kBadGlyph,         ///< a character of more than kMaxGlyphPoints points, or fewer than 0
    kEndsInsideGlyph,  ///< the file ends inside a character's points, or inside a pair
    kUnreadable,       ///< a read error, or a number outside the 16-bit range
  };
  FontFileError(Problem problem, std::vector<std::string> lines);
  Problem problem() const { return problem_; }

 private:
  Problem problem_;
};

/// Reads a whole font file as font `number`. Throws FontFileError, naming the reader's file.
StrokeFont ReadStrokeFont(text::ItemReader& reader, std::int16_t number);

}  // namespace orv::formats
