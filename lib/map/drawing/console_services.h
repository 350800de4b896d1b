#pragma once

// The drawing services of a program that draws on its console: fonts loaded with their
// dialogue, messages at column 41 of the message row with two beeps and a pause, and the label
// and text files of one plot or redraw.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "map/drawing/entry.h"
#include "map/formats/load_dialogues.h"
#include "platform/host.h"

namespace orv::drawing {

struct MessageRowStyle {
  int row = 25;  ///< 25 for the plotter and plot files, else the last text row
  /// The template of a missing symbol: the editor's has five digit positions.
  std::string_view missingSymbol = "SYMBOL #### NOT FOUND IN CONFIG8.SYM";
};

class ConsoleDrawingServices final : public DrawingServices {
 public:
  ConsoleDrawingServices(platform::Console console, std::string directory,
                         const formats::FontMessages& fontMessages, const MessageRowStyle& style)
      : console_(console),
        directory_(std::move(directory)),
        fontMessages_(fontMessages),
        style_(style) {}

  void LoadFont(std::int16_t requested) override;
  const formats::StrokeFont* loadedFont() const override { return font_ ? &*font_ : nullptr; }
  formats::LabelFiles& labelFiles() override { return labelFiles_; }
  float Random() override { return std::uniform_real_distribution<float>(0, 1)(random_); }

  void ReportMissingSymbol(int number) override;
  void ReportFileNotFound(std::string_view name) override;
  void ReportNotFoundIn(float number, std::string_view name) override;
  void ReportUnusableFile(std::string_view message) override;
  void ReportTooManyCrossings() override;

  /// A new plot or redraw: its label and text files are read afresh, and a font that could not
  /// be loaded is tried, and its failure told, once more.
  void StartDrawing() {
    labelFiles_ = {};
    failedFonts_.clear();
  }
  /// The font that stays loaded from one drawing to the next.
  std::optional<formats::StrokeFont>& font() { return font_; }

 private:
  void Show(std::string_view message);

  platform::Console console_;
  std::string directory_;
  formats::FontMessages fontMessages_;
  MessageRowStyle style_;
  std::optional<formats::StrokeFont> font_;
  formats::LabelFiles labelFiles_;
  /// The fonts of this drawing that could not be loaded: font 0 stands in for them unasked,
  /// so that a map of many texts in a missing font is told of it once, not at every text.
  std::vector<std::int16_t> failedFonts_;
  std::minstd_rand random_;
};

}  // namespace orv::drawing
