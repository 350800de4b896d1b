#pragma once

// What a plotter answers, for a stand-in that has no plotter behind it: a file that takes the
// plot, or a test's fake. The instructions written to it are scanned as they pass, in pieces of
// any size, and the queries the programs send are answered for one fixed sheet:
//
//   ESC ".L"  the free buffer size, "1024"
//   "OP;"     P1 and P2 of the sheet, "250,596,10250,7796"
//   "OA;"     the pen position and state (1 down, 0 up), "x,y,p"
//   "OD;"     the point that the last "DP;" digitized, "x,y,p"
//
// each followed by CR. The pen position follows PA, PR, PU and PD; a "DP;" digitizes where the
// pen stands, unless a sighting was queued for it. Label text (LB up to its terminator) and the
// parameters of device-control sequences are passed over, so that a ";" inside them does not
// end an instruction.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace orv::platform {

/// A position in plotter units.
struct PlotterPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PlotterPoint&, const PlotterPoint&) = default;
};

/// The corners P1 and P2 that a plotter reports for its sheet.
struct PlotterSheet {
  PlotterPoint p1;
  PlotterPoint p2;
};

/// The sheet the stand-in plotter reports: a letter-size sheet in plotter units.
inline constexpr PlotterSheet kStandInSheet{{250, 596}, {10250, 7796}};
/// The free buffer size the stand-in reports to ESC ".L".
inline constexpr int kStandInFreeBuffer = 1024;

class PlotterQueryAnswers {
 public:
  explicit PlotterQueryAnswers(PlotterSheet sheet = kStandInSheet) : sheet_(sheet) {}

  /// Takes the next piece of what is written to the plotter.
  void Scan(std::string_view bytes);
  /// The next byte of the answers given so far, or -1 when none is waiting.
  int Peek() const;
  int Get();
  /// A point that a later "DP;" digitizes in place of the pen position, as an operator moving
  /// the sight would; sightings are used in the order queued.
  void QueueSighting(PlotterPoint point) { sightings_.push_back(point); }

  PlotterPoint penPosition() const;
  bool penDown() const { return penDown_; }

 private:
  enum class State : std::uint8_t {
    kBetween,
    kMnemonic,
    kParameters,
    kTerminatorChoice,
    kLabel,
    kEscape,
    kEscapeDot,
    kEscapeParameters,
  };
  void Take(char c);
  void Execute();
  void Move();
  void Answer(const std::string& text);

  PlotterSheet sheet_;
  State state_ = State::kBetween;
  std::string mnemonic_;
  std::string parameters_;
  char labelTerminator_ = '\x03';
  double x_ = 0;
  double y_ = 0;
  bool penDown_ = false;
  bool relative_ = false;
  PlotterPoint digitized_;
  bool digitizedDown_ = false;
  std::deque<PlotterPoint> sightings_;
  std::string answers_;
  std::size_t next_ = 0;
};

}  // namespace orv::platform
