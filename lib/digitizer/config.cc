/*
 * Turns a sequence of text items into a DigitizerConfig, and bad values into a
 * DigitizerSpecificationError whose lines can be shown to the user. The items carry no names, so
 * the order of the reads is the file format: port, mode, columns, key codes, tones. The mode
 * decides which of these are present. LoadDigitizerConfig opens the configuration file and passes
 * it to ReadDigitizerConfig, which also accepts a reader from elsewhere under another shown name.
 */
#include "digitizer/config.h"

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "map/console/text_screen.h"
#include "map/formats/config_items.h"
#include "platform/errors.h"
#include "text/letters.h"

namespace orv::digitizer {
namespace {

/// The items of one file in order; the end of the file becomes a message naming it.
class ConfigItems {
 public:
  // The callback owns a copy of the name, but shownName_ is only a view, so the caller's text must
  // outlive this object.
  ConfigItems(text::ItemReader& items, std::string_view shownName)
      : items_(items, std::string(shownName),
               [name = std::string(shownName)](int count) -> std::vector<std::string> {
                 return {"DIGITIZER CONFIGURATION FILE " + name + " ENDS AFTER " +
                         std::to_string(count) + " ITEMS"};
               }),
        shownName_(shownName) {}

  std::string String() { return items_.String(); }
  int Integer() { return items_.Int16(); }
  float Single() { return items_.Single(); }

  [[noreturn]] void Refuse(const std::string& why) const {
    throw DigitizerSpecificationError({InvalidSpecificationLine(shownName_), why});
  }

  // Braces guarantee that the start is read before the length. Columns count from 1, and a length
  // of 0 is accepted: 1,0 passes, while 0,5 is refused.
  FieldColumns Columns(std::string_view field) {
    FieldColumns columns{Integer(), Integer()};
    if (columns.start < 1)
      Refuse(std::string(field) + " FIELD STARTS AT COLUMN " + std::to_string(columns.start));
    if (columns.length < 0)
      Refuse(std::string(field) + " FIELD HAS LENGTH " + std::to_string(columns.length));
    return columns;
  }

  CoordinateField Coordinate(std::string_view field) {
    CoordinateField coordinate;
    coordinate.columns = Columns(field);
    coordinate.scale = Single();
    return coordinate;
  }

 private:
  formats::CountedItems items_;
  std::string_view shownName_;
};

}  // namespace

// The standard file keeps its fixed message; a specification under another name is reported by
// that name.
std::string InvalidSpecificationLine(std::string_view shownName) {
  if (shownName == kDigitizerConfigName)
    return std::string(kInvalidSpecificationMessage);
  return "ERROR IN " + std::string(shownName) + " - INVALID DIGITIZER SPECIFICATION";
}

DigitizerConfig ReadDigitizerConfig(text::ItemReader& reader, ModeWord modeWord,
                                    std::string_view shownName) {
  ConfigItems items(reader, shownName);
  DigitizerConfig config;
  config.port = items.String();
  std::string mode = items.String();
  // Without this mode word the comparison stays exact, so "menu" in small letters is refused.
  if (modeWord == ModeWord::kUpperCased)
    mode = text::UpperCased(std::move(mode));
  if (mode == "KEYPAD") {
    config.mode = DigitizerMode::kKeypad;
  } else if (mode == "MENU") {
    config.mode = DigitizerMode::kMenu;
  } else {
    throw DigitizerSpecificationError({InvalidSpecificationLine(shownName)});
  }

  // Only a keypad file holds a key field and key codes. In a menu file the tones follow straight
  // after the Y field, so reading either part there would shift every later item.
  const bool keypad = config.mode == DigitizerMode::kKeypad;
  if (keypad)
    config.keyField = items.Columns("KEY");
  config.xField = items.Coordinate("X");
  config.yField = items.Coordinate("Y");
  if (keypad) {
    const int rows = items.Integer();
    // Checked before any row is read. The negative test comes first because the cast would turn -1
    // into a huge number; 0 is valid and leaves the list empty.
    if (rows < 0 || static_cast<std::size_t>(rows) > kKeypadCodeRows) {
      items.Refuse(std::to_string(rows) + " KEY CODES GIVEN, ROOM FOR 0 TO " +
                   std::to_string(kKeypadCodeRows));
    }
    for (int row = 0; row < rows; ++row) {
      KeypadCode code;
      code.code = items.String();
      const std::string key = items.String();
      // Only the first character counts, so "AB" gives A, and an empty item stands for a space.
      code.key = key.empty() ? ' ' : key.front();
      config.keypadCodes.push_back(std::move(code));
    }
  }
  // The file gives no count of tones; the size of config.tones fixes how many pairs are read.
  for (Tone& tone : config.tones) {
    tone.frequency = items.Single();
    tone.duration = items.Single();
  }
  return config;
}

DigitizerConfig LoadDigitizerConfig(std::string_view configDirectory, ModeWord modeWord) {
  // The name is appended directly, so configDirectory must already end with its separator.
  const std::string path = std::string(configDirectory) + std::string(kDigitizerConfigName);
  platform::TextReader file(path);
  text::ItemReader items(file);
  return ReadDigitizerConfig(items, modeWord);
}

void ReportDigitizerConfigError(platform::Console& console, const formats::ConfigFileError& error) {
  platform::Display& display = console.display;
  display.Clear();
  console::ShowKeyRefusal(console, console::kBackToMainMenu, error.lines());
}

}  // namespace orv::digitizer
