#pragma once

// A digitizer on a scripted tablet and a fake console, configured as the stand-in tablet of
// config/CONFIG8.DIG: records "XXXXX,YYYYY,KK" in thousandths of an inch, buttons 00 to 15 for
// the keys 0 to F, and seven tones of distinct frequencies so that a test can tell them apart.

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "digitizer/digitizer.h"
#include "support/console_fakes.h"
#include "support/fake_ports.h"
#include "text/item_reader.h"

namespace orv::digitizer::testing {

inline std::string KeypadConfigText(std::string_view mode = "KEYPAD") {
  std::string text = "\"COM1:9600,N,8,1\"\r\n" + std::string(mode) + "\r\n";
  if (mode != "MENU")
    text += "13,2\r\n";
  text += "1,5,.001\r\n7,5,.001\r\n";
  if (mode != "MENU") {
    text += "16\r\n";
    for (int button = 0; button < 16; ++button) {
      char row[16];
      std::snprintf(row, sizeof row, "%02d,%c\r\n", button, "0123456789ABCDEF"[button]);
      text += row;
    }
  }
  // Event n sounds n x 100 Hz for n ticks.
  for (int event = 1; event <= 7; ++event)
    text += std::to_string(event * 100) + "," + std::to_string(event) + "\r\n";
  return text;
}

inline DigitizerConfig ConfigFrom(const std::string& text,
                                  ModeWord modeWord = ModeWord::kUpperCased) {
  text::StringSource source(text);
  text::ItemReader items(source, "CONFIG8.DIG");
  return ReadDigitizerConfig(items, modeWord);
}

/// One record: a position in inches and a key 0 to F.
inline std::string Record(double x, double y, char key) {
  const int button = key <= '9' ? key - '0' : key - 'A' + 10;
  char text[32];
  std::snprintf(text, sizeof text, "%05ld,%05ld,%02d", std::lround(x * 1000), std::lround(y * 1000),
                button);
  return text;
}

/// The tone of event n in the configuration above.
inline orv::testing::Tone EventTone(int event) {
  return {event * 100.0, static_cast<double>(event)};
}

/// A fake console and a digitizer reading `records` (each followed by CR).
struct TabletFixture {
  explicit TabletFixture(const std::vector<std::string>& records,
                         DigitizerConfig config = ConfigFrom(KeypadConfigText()),
                         ReaderStyle style = kOrvaneReader)
      : digitizer(fake.console(),
                  std::make_unique<orv::testing::FakeTablet>(orv::testing::TabletRecords(records)),
                  std::move(config), style, 25) {}

  std::vector<orv::testing::Tone>& tones() { return fake.speaker.tones; }

  orv::testing::FakeConsole fake;
  Digitizer digitizer;
};

}  // namespace orv::digitizer::testing
