#pragma once

// Plain writes: strings and numbers written one after the other or in print zones.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/display.h"
#include "platform/files.h"
#include "platform/ports.h"
#include "text/numbers.h"

namespace orv::text {

/// Where plain writes go. A plain write needs to know the column the next character goes to,
/// so every destination tells it; one mechanism serves the screen, files and strings.
class TextSink {
 public:
  virtual ~TextSink() = default;
  /// Writes text that holds no line end.
  virtual void Write(std::string_view text) = 0;
  /// Ends the line (CR LF in a file).
  virtual void EndLine() = 0;
  /// The 1-based column of the next character.
  virtual int column() const = 0;
  /// The width of a line, 0 when lines have no limit.
  virtual int width() const { return 0; }
};

/// The display at its cursor; lines are as wide as the screen.
class DisplaySink final : public TextSink {
 public:
  explicit DisplaySink(platform::Display& display) : display_(display) {}
  void Write(std::string_view text) override { display_.Print(text); }
  void EndLine() override { display_.NewLine(); }
  int column() const override { return display_.cursorColumn(); }
  int width() const override { return display_.columns(); }

 private:
  platform::Display& display_;
};

/// A text file. The column is counted from what is written through this sink, so a line is
/// written through it from its start.
class FileSink final : public TextSink {
 public:
  explicit FileSink(platform::TextWriter& file) : file_(file) {}
  void Write(std::string_view text) override {
    file_.Write(text);
    column_ += static_cast<int>(text.size());
  }
  void EndLine() override {
    file_.WriteLine();
    column_ = 1;
  }
  int column() const override { return column_; }

 private:
  platform::TextWriter& file_;
  int column_ = 1;
};

/// The printer. The column is counted from what is written through this sink.
class PrinterSink final : public TextSink {
 public:
  explicit PrinterSink(platform::Printer& printer) : printer_(printer) {}
  void Write(std::string_view text) override {
    printer_.Print(text);
    column_ += static_cast<int>(text.size());
  }
  void EndLine() override {
    printer_.PrintLine({});
    column_ = 1;
  }
  int column() const override { return column_; }

 private:
  platform::Printer& printer_;
  int column_ = 1;
};

/// Text gathered in memory, lines ended by CR LF.
class StringSink final : public TextSink {
 public:
  void Write(std::string_view text) override {
    text_ += text;
    column_ += static_cast<int>(text.size());
  }
  void EndLine() override {
    text_ += "\r\n";
    column_ = 1;
  }
  int column() const override { return column_; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  int column_ = 1;
};

/// Blanks up to the next print zone (zones begin at columns 1, 15, 29, ... every 14 columns);
/// where the line has no room for that zone, the line ends instead.
struct NextZone {};
inline constexpr NextZone kNextZone{};
inline constexpr int kZoneWidth = 14;

namespace detail {

void WriteZone(TextSink& sink);

template <typename T>
void WritePart(TextSink& sink, const T& part) {
  if constexpr (std::is_same_v<T, NextZone>) {
    WriteZone(sink);
  } else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, float> ||
                       std::is_same_v<T, double>) {
    sink.Write(PrintedNumber(part));
  } else {
    static_assert(std::is_convertible_v<const T&, std::string_view>,
                  "a plain write takes strings, std::int16_t, float, double and kNextZone; "
                  "say which kind a number is written as");
    sink.Write(std::string_view(part));
  }
}

}  // namespace detail

/// A plain write that leaves the line open: Print(sink, a, b) writes a and b directly after
/// each other (the ";" of the dialogues), kNextZone moves to the next print zone (the ",").
/// Numbers are written in their plain form: the text form and one blank.
template <typename... Parts>
void Print(TextSink& sink, const Parts&... parts) {
  (detail::WritePart(sink, parts), ...);
}

/// A plain write that ends the line.
template <typename... Parts>
void PrintLine(TextSink& sink, const Parts&... parts) {
  Print(sink, parts...);
  sink.EndLine();
}

}  // namespace orv::text
