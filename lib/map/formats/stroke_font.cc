/*
 * Loads a font as one flat list of integer pairs and indexes its characters by code.
 * ReadStrokeFont reads the pairs up to the table's limit and has WalkGlyphs check them before it
 * builds a StrokeFont, whose constructor walks them again to fill the lookup table. Glyph then
 * answers from that table without searching the pairs. Device errors met while reading pairs and
 * problems found by the walk both leave the loader as FontFileError.
 */
#include "map/formats/stroke_font.h"

#include <tuple>
#include <utility>

#include "platform/errors.h"
#include "text/numbers.h"
#include "text/plain_write.h"

namespace orv::formats {
namespace {

using Problem = FontFileError::Problem;

struct Range {
  std::size_t first = 0;
  std::size_t count = 0;
};

/// What walking the characters of a font from its first pair finds: where each character
/// that can be found lies, and the first character that cannot be drawn, if any.
struct GlyphWalk {
  std::array<std::optional<Range>, 256> glyphs{};
  std::optional<Problem> problem;
  std::int16_t problemCode = 0;
};

// Steps from header to header by the point counts and stops at the first problem, keeping the
// characters found before it. With the pairs (65, 2), (1, 1), (5, 9), (66, 1), (0, 0), character
// 65 gets first 1 and count 2, and the next header is read at index 3; the last pair is a point of
// 66, not an end mark.
GlyphWalk WalkGlyphs(std::span<const GlyphPoint> pairs) {
  GlyphWalk walk;
  std::size_t i = 0;
  while (i < pairs.size()) {
    const GlyphPoint header = pairs[i];
    if (header.x == 0 || header.y == 0)
      break;
    if (header.y < 0 || static_cast<std::size_t>(header.y) > kMaxGlyphPoints) {
      walk.problem = Problem::kBadGlyph;
      walk.problemCode = header.x;
      break;
    }
    const auto count = static_cast<std::size_t>(header.y);
    // The loop condition keeps i below the size, so this unsigned subtraction cannot wrap. A count
    // equal to the pairs left still fits.
    if (count > pairs.size() - i - 1) {
      walk.problem = Problem::kEndsInsideGlyph;
      walk.problemCode = header.x;
      break;
    }
    // Codes outside 1 to 255 have no slot, but their points must still be skipped to reach the
    // next header. A repeated code keeps its first range.
    if (header.x > 0 && header.x < 256) {
      std::optional<Range>& glyph = walk.glyphs[static_cast<std::size_t>(header.x)];
      if (!glyph)
        glyph = Range{i + 1, count};
    }
    i += count + 1;
  }
  return walk;
}

std::string CharacterWord(std::int16_t code) {
  return "CHARACTER" + text::NumberText(code);
}

}  // namespace

std::string FontFileName(std::int16_t number) {
  std::string digits = text::NumberText(number);
  if (!digits.empty() && digits.front() == ' ')
    digits.erase(0, 1);
  return digits + ".FNT";
}

StrokeFont::StrokeFont(std::int16_t number, std::vector<GlyphPoint> pairs)
    : number_(number), pairs_(std::move(pairs)) {
  // Walks the member, because the parameter has already been moved from. The ranges hold indices
  // rather than pointers, so they stay right when the font is copied or moved.
  const GlyphWalk walk = WalkGlyphs(pairs_);
  for (std::size_t code = 0; code < glyphs_.size(); ++code) {
    if (walk.glyphs[code])
      glyphs_[code] = Range{walk.glyphs[code]->first, walk.glyphs[code]->count};
  }
}

std::optional<std::span<const GlyphPoint>> StrokeFont::Glyph(unsigned char code) const {
  const std::optional<Range>& glyph = glyphs_[code];
  if (!glyph)
    return std::nullopt;
  // The span points into pairs_, so it must not be used after the font is gone.
  return std::span(pairs_).subspan(glyph->first, glyph->count);
}

FontFileError::FontFileError(Problem problem, std::vector<std::string> lines)
    : ConfigFileError(std::move(lines)), problem_(problem) {}

StrokeFont ReadStrokeFont(text::ItemReader& reader, std::int16_t number) {
  const std::string& name = reader.name();
  std::vector<GlyphPoint> pairs;
  while (!reader.AtEnd()) {
    GlyphPoint pair;
    try {
      std::tie(pair.x, pair.y) = reader.ReadItems<std::int16_t, std::int16_t>();
    } catch (const platform::DeviceError& error) {
      if (error.number() == platform::ErrorNumber::kInputPastEnd)
        throw FontFileError(Problem::kEndsInsideGlyph,
                            {"FONT FILE " + name + " ENDS INSIDE A PAIR"});
      text::StringSink line;
      text::Print(line, "ERROR", static_cast<std::int16_t>(error.code()),
                  "READING FONT FILE " + name);
      throw FontFileError(Problem::kUnreadable, {line.text(), error.what()});
    }
    // Tested before the pair is stored, so pair 4999 is taken and a 5000th is refused.
    if (pairs.size() == kFontTablePairs) {
      throw FontFileError(Problem::kTooManyPairs,
                          {"CONTENTS OF FONT FILE EXCEEDS SIZE OF FONT ARRAY (MAX." +
                           std::to_string(kFontTablePairs) + " )"});
    }
    pairs.push_back(pair);
  }
  const GlyphWalk walk = WalkGlyphs(pairs);
  if (walk.problem == Problem::kBadGlyph) {
    throw FontFileError(
        Problem::kBadGlyph,
        {CharacterWord(walk.problemCode) + " OF FONT FILE " + name + " HAS MORE THAN " +
         std::to_string(kMaxGlyphPoints) + " POINTS OR FEWER THAN 0"});
  }
  if (walk.problem == Problem::kEndsInsideGlyph) {
    throw FontFileError(Problem::kEndsInsideGlyph,
                        {"FONT FILE " + name + " ENDS INSIDE " + CharacterWord(walk.problemCode)});
  }
  return StrokeFont(number, std::move(pairs));
}

}  // namespace orv::formats
