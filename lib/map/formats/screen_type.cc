/*
 * Turns the first string item of a configuration file into a screen geometry: ReadScreenType
 * fetches the word, and SelectScreenType holds it against the program's rule before the table is
 * used.
 */
#include "map/formats/screen_type.h"

#include <algorithm>

#include "platform/errors.h"
#include "text/item_reader.h"

namespace orv::formats {

std::optional<ScreenGeometry> LookUpScreenType(std::string_view word) {
  for (const ScreenTypeRow& row : kScreenTypeTable) {
    if (row.word == word)
      return row.geometry;
  }
  return std::nullopt;
}

TextColours TextColoursFor(std::string_view screenWord) {
  // The length test comes first because it keeps index 3 inside the word; a shorter word gets grey
  // on black.
  return screenWord.size() >= 4 && screenWord[3] == 'C' ? kWhiteOnBlue : kGreyOnBlack;
}

ScreenType SelectScreenType(std::string_view word, const ScreenTypeRule& rule,
                            std::string_view path) {
  const bool accepted = std::ranges::find(rule.accepted, word) != rule.accepted.end();
  if (accepted) {
    if (std::optional<ScreenGeometry> geometry = LookUpScreenType(word)) {
      return {std::string(word), *geometry};
    }
  }
  if (rule.refusal) {
    throw ConfigFileError({std::string(rule.refusal->heading) + std::string(path),
                           std::string(rule.refusal->advice)});
  }
  // The word is kept as typed even when the CGA row stands in: VGAM under kScreenTypesButVgam
  // returns "VGAM" with maxY 190, not 460.
  return {std::string(word), kCgaScreen};
}

ScreenType ReadScreenType(platform::TextReader& file, const ScreenTypeRule& rule) {
  text::ItemReader items(file);
  std::string word;
  try {
    word = items.ReadString();
  } catch (const platform::DeviceError& error) {
    // Only reading past the end counts as an empty file; other device errors pass on unchanged.
    if (error.number() != platform::ErrorNumber::kInputPastEnd)
      throw;
    throw ConfigFileError({"SCREEN CONFIGURATION FILE " + file.name() + " IS EMPTY",
                           "IT MUST NAME THE SCREEN TYPE, SUCH AS EGAC"});
  }
  return SelectScreenType(word, rule, file.name());
}

}  // namespace orv::formats
