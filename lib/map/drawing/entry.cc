/*
 * Draws one entry of a map on a device, in the way the plot control row of its code prescribes.
 * DrawEntry makes a painter for a single call; Draw finds the row, then sets pen, font, draft
 * marks and line type in that order, and hands over to the step for the code's class. The steps
 * share the pen state, so one that changes pen or line type for symbols or a fill sets them again
 * before the line or outline. Failures are reported through the services and end in a plain
 * drawing or none. The free functions at the end supply segment geometry and message texts.
 */
#include "map/drawing/entry.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "map/database/code_rules.h"
#include "map/drawing/fills.h"
#include "map/drawing/polyline.h"
#include "map/drawing/stroke_text.h"
#include "map/drawing/symbols.h"
#include "map/geometry/azimuth.h"
#include "map/geometry/clip.h"
#include "map/geometry/rings.h"
#include "map/geometry/units.h"
#include "platform/errors.h"
#include "text/numbers.h"
#include "text/using_template.h"

namespace orv::drawing {
namespace {

using database::CodeClass;
using formats::FillKind;
using formats::kDoubleLineType;
using formats::kNoLineType;
using formats::PlotControlRow;
using geometry::ToDeviceUnit;

// An empty font for drawings made before any font is loaded: its characters advance and draw
// nothing.
const formats::StrokeFont& NoFont() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const formats::StrokeFont kNone;
  return kNone;
}

// One entry being drawn: the arguments and the pen state that the steps share.
class EntryPainter {
 public:
  // The drawing and the entry are held by reference and the points as a span, so a painter must
  // not outlive the arguments of DrawEntry.
  EntryPainter(const EntryDrawing& drawing, const EntryToDraw& entry)
      : d_(drawing), e_(entry), device_(drawing.device), points_(entry.points) {}

  float Draw();

 private:
  // --- small helpers ------------------------------------------------------------------------
  float Scaled(float v) const {
    // Sizes follow the plot scale on cartesian data bases: with an xScale of 0.5 a size of 100
    // becomes 200. Other data bases use the size as it stands.
    return d_.units == database::Units::kCartesian ? v / d_.xScale : v;
  }
  int ScaledRounded(int v) const {
    return d_.units == database::Units::kCartesian ? ToDeviceUnit(static_cast<float>(v) / d_.xScale)
                                                   : v;
  }
  int PenColour(float pen) const {
    // Erase and highlight modes change the colour on the screen alone; a plotter or plot file gets
    // the row's pen in every mode.
    if (device_.letter() != DeviceLetter::kScreen) {
      return ToDeviceUnit(pen);
    }
    switch (d_.mode) {
      case DrawMode::kErase:
        return 0;
      case DrawMode::kHighlight:
        return 15;
      case DrawMode::kNormal:
        break;
    }
    return ToDeviceUnit(pen);
  }
  // The window is compared with the point before the plot offset is added; ToDevice adds the
  // offset. Passing an already shifted point here would clip at the wrong place.
  bool Inside(Point p) const { return geometry::WindowOutcode(p, d_.window) == 0; }
  DevicePoint ToDevice(Point p) const {
    return device_.ToDevice({p.x + d_.offset.x, p.y + d_.offset.y});
  }
  const formats::StrokeFont& Font() const {
    // Asked for at each use, because a LoadFont between two steps can change the current font.
    const formats::StrokeFont* font = d_.services.loadedFont();
    return font != nullptr ? *font : NoFont();
  }
  void LoadFont(float number) {
    d_.services.LoadFont(static_cast<std::int16_t>(ToDeviceUnit(number)));
  }
  std::uint16_t LineType(int type) { return SetLineType(device_, type, d_.lineTypes); }
  /// The line type a line or an area outline is drawn in: solid for the double line and the
  /// no-line types, which are no patterns.
  int LineTypeOfRow() const {
    return lineType_ == kDoubleLineType || lineType_ == kNoLineType ? 0 : lineType_;
  }
  Ink InkOf(int colour, std::uint16_t style) const {
    return {.offset = d_.offset, .colour = colour, .style = style};
  }
  void Symbol(Point at, float number, const SymbolLook& look);
  void SymbolAt(DevicePoint at, float number, const SymbolLook& look);
  void Fill(FillOutcome outcome) {
    // Too many crossings end the fill but not the entry: after the report, Area goes on to restore
    // the pen and draw the outline.
    if (outcome == FillOutcome::kTooManyCrossings) {
      d_.services.ReportTooManyCrossings();
    }
  }
  const formats::TextBlock* FindBlock(std::string_view codedTextFile);
  /// The letters of a text entry in device units: P2 high (a P2 of 0 becomes 80, and the
  /// entry keeps it), scaled and rounded, and seven tenths of that wide.
  struct LetterSize {
    int width = 0;
    int height = 0;
  };
  LetterSize TextLetters();

  // --- the steps ----------------------------------------------------------------------------
  void Draft();
  void Lines();
  void SymbolEntry();
  /// The label of a symbol entry, or std::nullopt (reported) when its file or record is missing.
  std::optional<std::string> LabelText(const formats::SymbolRowView& row);
  void PlaceLabel(const formats::SymbolRowView& row, const std::string& label, float size);
  void OrientedSymbol();
  void SymbolSet();
  void Area();
  void Text();
  void SmoothedText();
  void Plain();
  void JoinPairs(int colour);
  void Rings(bool clipped, int colour, std::uint16_t style);

  const EntryDrawing& d_;
  const EntryToDraw& e_;
  Device& device_;
  std::span<const Point> points_;
  const PlotControlRow* row_ = nullptr;
  CodeClass class_ = CodeClass::kNone;
  /// The row's line type (lines) or outline type (areas), rounded; 0 for the other classes.
  int lineType_ = 0;
  int colour_ = 0;
  std::uint16_t style_ = 0;
  float p2_ = 0;
};

float EntryPainter::Draw() {
  p2_ = e_.p2;
  class_ = database::ClassOfCode(e_.code);
  row_ = d_.table.Find(e_.code);
  // A code without a row has no pen, font or sizes, so it is drawn plainly or left out. This test
  // comes before the one for empty points, and Plain therefore makes that test itself.
  if (row_ == nullptr) {
    if (d_.rules.drawsPlainly) {
      Plain();
    }
    return p2_;
  }
  if (points_.empty()) {
    return p2_;
  }
  // A row is read through the view that belongs to its class, so the line type is taken for lines
  // and areas and stays 0 for the rest.
  if (class_ == CodeClass::kLine || class_ == CodeClass::kSmoothedLine) {
    lineType_ = ToDeviceUnit(formats::LineView(*row_).lineType);
  } else if (database::IsAreaClass(class_)) {
    lineType_ = ToDeviceUnit(formats::AreaView(*row_).outlineType);
  }
  // The pen comes before the draft marks, which are drawn in colour_.
  colour_ = device_.SelectPen(PenColour(row_->pen()));

  if (class_ == CodeClass::kSymbol) {
    LoadFont(formats::SymbolView(*row_).font);
  } else if (class_ == CodeClass::kText || class_ == CodeClass::kSmoothedText) {
    LoadFont(formats::TextView(*row_).font);
  }
  // Draft numbers are drawn with the loaded font. When the class asked for none and none is left
  // from an earlier entry, the rules can have font 0 loaded here; otherwise NoFont lets the
  // numbers advance without drawing.
  if (d_.draft && d_.rules.draftLoadsFontZero && d_.services.loadedFont() == nullptr) {
    d_.services.LoadFont(0);
  }
  if (d_.draft) {
    Draft();
  }
  // Set after Draft, which switches the device to a solid line for its circles and numbers.
  style_ = database::IsLineClass(class_) ? LineType(LineTypeOfRow()) : LineType(0);

  switch (class_) {
    case CodeClass::kLine:
    case CodeClass::kSmoothedLine:
      Lines();
      break;
    case CodeClass::kSymbol:
      SymbolEntry();
      break;
    case CodeClass::kOrientedSymbol:
      OrientedSymbol();
      break;
    case CodeClass::kSymbolSet:
      SymbolSet();
      break;
    case CodeClass::kArea:
    case CodeClass::kArea800:
      Area();
      break;
    case CodeClass::kText:
      Text();
      break;
    case CodeClass::kSmoothedText:
      SmoothedText();
      break;
    case CodeClass::kNone:
      break;
  }
  // May differ from the P2 that came in: a text entry with a P2 of 0 hands back 80 once its
  // letters have been sized.
  return p2_;
}

void EntryPainter::Symbol(Point at, float number, const SymbolLook& look) {
  SymbolAt(ToDevice(at), number, look);
}

void EntryPainter::SymbolAt(DevicePoint at, float number, const SymbolLook& look) {
  // A missing symbol is reported and passed over while the caller carries on, so a symbol entry
  // can still get its label.
  const std::optional<formats::Symbol> symbol = d_.symbols.Find(number);
  if (!symbol) {
    d_.services.ReportMissingSymbol(ToDeviceUnit(number));
    return;
  }
  DrawSymbol(device_, at, *symbol, look, Font());
}

void EntryPainter::Draft() {
  const int w = ToDeviceUnit(d_.draftSizes.characterWidth * kPlotterUnitsPerInch);
  const int h = ToDeviceUnit(d_.draftSizes.characterHeight * kPlotterUnitsPerInch);
  const auto r =
      static_cast<std::int16_t>(ToDeviceUnit(d_.draftSizes.endCircleRadius * kPlotterUnitsPerInch));
  LineType(0);
  const bool circles = database::IsLineClass(class_);
  const Point last = points_.back();
  // The two ends are tested separately, so a line that starts outside the window and ends inside
  // still gets the circle at its end. The number belongs to the first point and is left out when
  // that point is outside.
  if (circles && Inside(last)) {
    const DevicePoint at = ToDevice(last);
    // HP-GL circles are drawn about the pen position, so the move has to come first.
    device_.MoveTo(at, 0);
    device_.DrawCircle(at, r, colour_);
  }
  const Point first = points_.front();
  if (!Inside(first)) {
    return;
  }
  const DevicePoint at = ToDevice(first);
  if (circles) {
    device_.MoveTo(at, 0);
    device_.DrawCircle(at, r, colour_);
  }
  if (d_.rules.draftNumbers) {
    const std::string number = text::NumberText(e_.number);
    const float length = static_cast<float>(number.size());
    const auto wf = static_cast<float>(w);
    // The number stands to the left of the first point. A character takes one and a half widths
    // and the gap three quarters of one: 3 characters of width 40 start 3 x 40 x 1.5 + 30 = 210
    // units before the point.
    const DevicePoint start{geometry::ToDeviceUnit(std::nearbyint(static_cast<double>(
                                static_cast<float>(at.x) - length * wf * 1.5F - wf * 0.75F))),
                            at.y};
    DrawText(device_, start, number, Font(),
             {.angle = 0, .slant = 0, .width = w, .height = h, .colour = colour_});
  }
}

void EntryPainter::Lines() {
  const formats::LineRowView row = formats::LineView(*row_);
  if (row.symbol != 0 && lineType_ != kDoubleLineType) {
    const float number = static_cast<float>(ToDeviceUnit(row.symbol));
    LineType(0);
    const int colour = device_.SelectPen(PenColour(row.symbolPen));
    // The sign chooses the placing: a positive spacing sets symbols at even distances along the
    // line, a negative one sets them at the line's points, and zero sets none.
    const float spacing = Scaled(row.symbolSpacing);
    if (spacing > 0) {
      // Along the line a P2 of 0 stands for size 100, while the label value passed on remains the
      // entry's own P2.
      const float size = Scaled(e_.p2 == 0 ? 100.0F : e_.p2);
      // d is the distance from the start of the current segment to the last symbol. Starting at
      // minus half a spacing puts the first symbol half a spacing in. With spacing 10 and segments
      // of 12 and 20, symbols fall at 5, then d becomes 5 - 12 = -7 and the next fall at 3 and 13
      // of the second segment: 5, 15 and 25 along the line.
      float d = -spacing / 2;
      for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Point a = points_[i];
        const SegmentDirection seg =
            SegmentLengthAzimuth(points_[i + 1].x - a.x, points_[i + 1].y - a.y);
        // Skips segments without length, and a NaN length too; d is left as it is, so the spacing
        // continues on the next segment.
        if (!(seg.length > 0)) {
          continue;
        }
        const float sinAz = std::sin(seg.azimuth);
        const float cosAz = std::cos(seg.azimuth);
        // The comparison is strict: a symbol due exactly at a segment's end is placed at the start
        // of the next segment with length, and not at all at the end of the line.
        while (d + spacing < seg.length) {
          const float next = d + spacing;
          if (!(next > d)) {
            break;  // too small to move the walk on: nothing more can be placed
          }
          d = next;
          const Point at{a.x + d * sinAz, a.y + d * cosAz};
          if (Inside(at)) {
            Symbol(at, number,
                   {.size = size, .angle = seg.azimuth, .colour = colour, .labelValue = e_.p2});
          }
        }
        d = d - seg.length;
      }
    } else if (spacing < 0) {
      for (const Point p : points_) {
        if (Inside(p)) {
          Symbol(p, number,
                 {.size = Scaled(e_.p2), .angle = 0, .colour = colour, .labelValue = e_.p2});
        }
      }
    }
    // The symbols took their own pen and a solid line, so the row's pen and line type are set
    // again before the line is drawn.
    colour_ = device_.SelectPen(PenColour(row.pen));
    style_ = LineType(LineTypeOfRow());
  }
  // Comes after the symbols, so a row of this type shows its symbols without a line.
  if (lineType_ == kNoLineType) {
    return;
  }
  if (lineType_ == kDoubleLineType) {
    // The two parallels lie this far to either side of the entry's points, so a half distance of
    // 0.1 sets them 0.2 apart along a straight run. Both are drawn solid.
    const float distance = Scaled(row.halfDistance);
    DrawClippedPolyline(device_, OffsetPolyline(points_, distance, Side::kLeft), d_.window,
                        InkOf(colour_, 0));
    DrawClippedPolyline(device_, OffsetPolyline(points_, distance, Side::kRight), d_.window,
                        InkOf(colour_, 0));
    return;
  }
  DrawClippedPolyline(device_, points_, d_.window, InkOf(colour_, style_));
}

void EntryPainter::SymbolEntry() {
  if (!Inside(points_.front())) {
    return;
  }
  const formats::SymbolRowView row = formats::SymbolView(*row_);
  // Rounded as the row holds it, then scaled; only the label's sizes are rounded again.
  const float size = Scaled(static_cast<float>(ToDeviceUnit(row.size)));
  Symbol(points_.front(), static_cast<float>(ToDeviceUnit(row.symbol)),
         {.size = size, .angle = 0, .colour = colour_, .labelValue = e_.p2});
  // Without a label file there is no label, even for item 0, whose text would come from P1 and
  // needs no file.
  if (row.labelFile.empty()) {
    return;
  }
  std::optional<std::string> label = LabelText(row);
  if (!label) {
    if (d_.rules.drawsPlainly) {
      Plain();
    }
    return;
  }
  device_.PenUpDown(false);
  // A leading blank would count as a character in the length that PlaceLabel works with, and would
  // push the visible text away from its place.
  if (!label->empty() && label->front() == ' ') {
    label->erase(0, 1);
  }
  PlaceLabel(row, *label, size);
}

std::optional<std::string> EntryPainter::LabelText(const formats::SymbolRowView& row) {
  const int item = ToDeviceUnit(row.item);
  // Item 0 makes P1 itself the label, without opening the file. For other items P1 is the key of
  // the record and the item selects a part of it.
  if (item == 0) {
    return text::NumberText(e_.p1);
  }
  const formats::DataMatrixFile* file = nullptr;
  try {
    file = &d_.services.labelFiles().DataMatrix(row.labelFile, ToDeviceUnit(row.itemsPerRecord));
  } catch (const platform::DeviceError&) {
    d_.services.ReportFileNotFound(row.labelFile);
    return std::nullopt;
  } catch (const formats::DataMatrixError& refusal) {
    d_.services.ReportUnusableFile(refusal.what());
    return std::nullopt;
  }
  const formats::DataMatrixRecord* record = file->Find(e_.p1);
  // Damage matters only when the record was not found: a record read from a damaged file is still
  // used, but a missing one is blamed on the damage rather than on the number.
  if (record == nullptr && !file->damage().empty()) {
    d_.services.ReportUnusableFile(file->damage());
    return std::nullopt;
  }
  if (record == nullptr) {
    d_.services.ReportNotFoundIn(e_.p1, row.labelFile);
    return std::nullopt;
  }
  return record->Label(item);
}

void EntryPainter::PlaceLabel(const formats::SymbolRowView& row, const std::string& label,
                              float size) {
  const int lw = ScaledRounded(ToDeviceUnit(row.labelWidth * kPlotterUnitsPerInch));
  const int lh = ScaledRounded(ToDeviceUnit(row.labelHeight * kPlotterUnitsPerInch));
  const float p2 = e_.p2;
  const auto direction = static_cast<float>(static_cast<double>(p2) * geometry::kRadiansPerDegree);
  // A second point gives the label a place of its own, with no gap to the symbol. With one point
  // the label keeps clear of the symbol drawn there.
  const bool atSecond = points_.size() == 2;
  const DevicePoint anchor = ToDevice(atSecond ? points_[1] : points_[0]);
  // In these directions the text reads from left to right. In the others it would stand on its
  // head, so it is turned by 180 degrees.
  const bool reads = (p2 >= 0 && p2 <= 90) || (p2 >= 270 && p2 <= 360);
  const auto lwf = static_cast<float>(lw);
  int angle = ToDeviceUnit(p2);
  float distance = 0;
  if (reads) {
    distance = atSecond ? 0 : 0.5F * size + 1.25F * lwf;
  } else {
    // Turned over, the text starts beyond its length and runs back toward the anchor.
    angle = angle - 180;
    // For one point, size 100, width 40 and 4 characters, the gap is 50 + 30 = 80 and the text
    // takes 4 x 40 x 1.5 = 240, so it starts 320 units out. With a P2 of 135 it is then written at
    // -45 degrees, back toward the anchor.
    const float gap = atSecond ? 0 : 0.5F * size + 0.75F * lwf;
    distance = gap + static_cast<float>(label.size()) * lwf * 1.5F;
  }
  const DevicePoint start{geometry::ToDeviceUnit(std::nearbyint(static_cast<double>(
                              static_cast<float>(anchor.x) + std::cos(direction) * distance))),
                          geometry::ToDeviceUnit(std::nearbyint(static_cast<double>(
                              static_cast<float>(anchor.y) + std::sin(direction) * distance)))};
  device_.MoveTo(start, 0);
  DrawText(device_, start, label, Font(),
           {.angle = angle, .slant = 0, .width = lw, .height = lh, .colour = colour_});
}

void EntryPainter::OrientedSymbol() {
  if (!Inside(points_.front())) {
    return;
  }
  // Has to precede Symbol, which passes the current font on to DrawSymbol. This class takes its
  // angle from P1 in degrees and a fixed size of 100 that is not scaled.
  d_.services.LoadFont(0);
  // The symbol is the code rounded, as it is named when missing.
  Symbol(points_.front(), static_cast<float>(ToDeviceUnit(e_.code)),
         {.size = 100,
          .angle = e_.p1 * geometry::kRadiansPerDegreeSingle,
          .colour = colour_,
          .labelValue = e_.p2});
}

void EntryPainter::SymbolSet() {
  const float number = static_cast<float>(ToDeviceUnit(e_.p1));
  const float size = Scaled(e_.p2);
  const formats::SymbolSetRowView row = formats::SymbolSetView(*row_);
  const bool random = row.randomTurn;
  const auto turn =
      static_cast<float>(static_cast<double>(ToDeviceUnit(row.turn)) * geometry::kRadiansPerDegree);
  for (const Point p : points_) {
    if (Inside(p)) {
      // A random angle is drawn afresh for each point inside the window; points outside use up no
      // random number. A fixed turn was converted to radians once, before the loop.
      const float angle = random ? d_.services.Random() * geometry::kWholeTurnSingle : turn;
      Symbol(p, number, {.size = size, .angle = angle, .colour = colour_, .labelValue = e_.p2});
    }
  }
}

void EntryPainter::Area() {
  const formats::AreaRowView row = formats::AreaView(*row_);
  const formats::AreaFill fill = formats::FillOf(ToDeviceUnit(row.fillType));
  if (fill.kind != FillKind::kNone) {
    // The fill has its own pen and line type and is drawn first, so that the outline comes on top
    // of it.
    const int fillColour = device_.SelectPen(PenColour(row.fillPen));
    const std::uint16_t fillStyle = LineType(ToDeviceUnit(row.fillLineType));
    const Ink ink = InkOf(fillColour, fillStyle);
    switch (fill.kind) {
      case FillKind::kHatch:
        Fill(HatchPolygon(device_, points_, row.angle, row.spacing, d_.window, ink));
        break;
      case FillKind::kCrossHatch: {
        // A hatch that stops at too many crossings ends the area's fill: no cross-hatching
        // follows it.
        const FillOutcome first =
            HatchPolygon(device_, points_, row.angle, row.spacing, d_.window, ink);
        Fill(first);
        if (first == FillOutcome::kComplete) {
          Fill(HatchPolygon(device_, points_, row.angle + 90, row.spacing, d_.window, ink));
        }
        break;
      }
      case FillKind::kSymbols: {
        LineType(0);
        const float number = static_cast<float>(ToDeviceUnit(row.fillSymbol));
        const std::optional<formats::Symbol> symbol = d_.symbols.Find(number);
        // In a symbol fill the row's angle holds the distance between rows and its spacing the
        // step within a row. The symbol pointer refers to the local optional above, which lives
        // until the fill has returned.
        SymbolFill symbols{.step = row.spacing,
                           .rowSpacing = row.angle,
                           .offset = d_.offset,
                           .symbol = symbol ? &*symbol : nullptr,
                           .size = static_cast<float>(ToDeviceUnit(row.fillSymbolSize)),
                           .colour = fillColour,
                           .turn = {}};
        if (row.randomTurn) {
          symbols.turn = [this] { return d_.services.Random() * geometry::kWholeTurnSingle; };
        }
        Fill(FillWithSymbols(device_, points_, d_.window, symbols, Font()));
        break;
      }
      case FillKind::kNone:
      case FillKind::kOther:
        break;
    }
    // Undoes the fill's pen and line type before the outline; an area without a fill never changed
    // them.
    style_ = LineType(LineTypeOfRow());
    colour_ = device_.SelectPen(PenColour(row.pen));
  }
  if (fill.outlined) {
    Rings(true, colour_, style_);
  }
}

// The rings of an area one after the other, an open last ring as far as it goes.
void EntryPainter::Rings(bool clipped, int colour, std::uint16_t style) {
  for (std::size_t s = 0; s < points_.size();) {
    // The loop moves on by the size of the ring, so it depends on RingAt returning at least one
    // point.
    const std::span<const Point> ring = geometry::RingAt(points_, s).points;
    s += ring.size();
    if (clipped) {
      DrawClippedPolyline(device_, ring, d_.window, InkOf(colour, style));
      device_.PenUpDown(false);
    } else {
      // The move uses the drawing colour rather than 0, so on the screen the ring's first point is
      // set as well, even in a ring of one point. This branch does not clip to the window.
      device_.MoveTo(ToDevice(ring.front()), colour);
      for (std::size_t i = 1; i < ring.size(); ++i) {
        device_.DrawTo(ToDevice(ring[i]), colour, 0);
      }
    }
  }
}

const formats::TextBlock* EntryPainter::FindBlock(std::string_view codedTextFile) {
  const formats::CodedTextFile* file = nullptr;
  try {
    file = &d_.services.labelFiles().CodedText(codedTextFile);
  } catch (const platform::DeviceError&) {
    d_.services.ReportFileNotFound(codedTextFile);
    return nullptr;
  }
  // The block belongs to the loaded file, so the pointer must not be kept beyond the drawing. A
  // null result has been reported here already, and callers need not report it again.
  const formats::TextBlock* block = file->Find(e_.p1);
  if (block == nullptr && !file->damage().empty()) {
    d_.services.ReportUnusableFile(file->damage());
  } else if (block == nullptr) {
    d_.services.ReportNotFoundIn(e_.p1, codedTextFile);
  }
  return block;
}

void EntryPainter::JoinPairs(int colour) {
  for (std::size_t i = 1; i + 1 < points_.size(); i += 2) {
    device_.MoveTo(ToDevice(points_[i]), 0);
    device_.DrawTo(ToDevice(points_[i + 1]), colour, 0);
  }
}

EntryPainter::LetterSize EntryPainter::TextLetters() {
  // The default goes into p2_, which Draw returns, and not into the entry. On a geodetic data base
  // it gives letters 80 high and 56 wide.
  if (p2_ == 0) {
    p2_ = 80;
  }
  const int height = ToDeviceUnit(Scaled(p2_));
  return {.width = ToDeviceUnit(static_cast<float>(height) * 0.7F), .height = height};
}

void EntryPainter::Text() {
  if (!Inside(points_.front())) {
    return;
  }
  const formats::TextRowView row = formats::TextView(*row_);
  const int slant = ToDeviceUnit(row.slant);
  LineType(0);
  const formats::TextBlock* block = FindBlock(row.codedTextFile);
  if (block == nullptr) {
    if (d_.rules.drawsPlainly) {
      Plain();
    }
    return;
  }
  const auto [lw, lh] = TextLetters();
  const int angle = ToDeviceUnit(row.angle);
  // Points from one text line to the next, at right angles to the writing. At angle 0 it is 90
  // degrees and y falls by twice the letter height; at angle 90 it is 0 and x grows by that
  // amount.
  const auto b = static_cast<float>(static_cast<double>(90 - angle) * geometry::kRadiansPerDegree);
  DevicePoint at = ToDevice(points_.front());
  device_.MoveTo(at, 0);
  for (const std::string& line : block->lines) {
    DrawText(device_, at, line, Font(),
             {.angle = angle, .slant = slant, .width = lw, .height = lh, .colour = colour_});
    const auto twice = static_cast<float>(2 * lh);
    at = {geometry::ToDeviceUnit(
              std::nearbyint(static_cast<double>(static_cast<float>(at.x) + twice * std::cos(b)))),
          geometry::ToDeviceUnit(
              std::nearbyint(static_cast<double>(static_cast<float>(at.y) - twice * std::sin(b))))};
  }
  // Reached only when the text block was found; Plain joins the same pairs in its own colour when
  // it was not.
  JoinPairs(colour_);
}

void EntryPainter::SmoothedText() {
  const formats::TextRowView row = formats::TextView(*row_);
  const int slant = ToDeviceUnit(row.slant);
  LineType(0);
  // Called before the block is looked up, so a P2 of 0 becomes 80 here even when the text is
  // missing. Text looks up the block first and then leaves P2 alone.
  const auto [lw, lh] = TextLetters();
  const formats::TextBlock* block = FindBlock(row.codedTextFile);
  if (block == nullptr) {
    if (d_.rules.drawsPlainly) {
      Plain();
    }
    return;
  }
  const std::string line = block->lines.empty() ? std::string() : block->lines.front();
  // One or two points make straight text; a second point overrides the row's angle with the
  // direction toward it. Only the first line of the block is used in this class.
  if (points_.size() <= 2) {
    if (Inside(points_.front())) {
      int angle = ToDeviceUnit(row.angle);
      if (points_.size() == 2) {
        angle = ToDeviceUnit(
            SegmentLengthAzimuth(points_[1].x - points_[0].x, points_[1].y - points_[0].y)
                .direction);
      }
      const DevicePoint at = ToDevice(points_.front());
      device_.MoveTo(at, 0);
      DrawText(device_, at, line, Font(),
               {.angle = angle, .slant = slant, .width = lw, .height = lh, .colour = colour_});
    }
  } else if (!line.empty()) {
    float total = 0;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
      total = total +
              SegmentLengthAzimuth(points_[i + 1].x - points_[i].x, points_[i + 1].y - points_[i].y)
                  .length;
    }
    // Spreads the characters evenly over the whole length. Six characters on segments of 25 and 35
    // give a step of 10: three fall at 0, 10 and 20, d becomes 20 - 25 = -5, and the others fall
    // at 5, 15 and 25 of the second segment.
    const float step = total / static_cast<float>(line.size());
    if (step > 0) {
      std::size_t k = 0;
      // One step before the start, so that the first character stands on the first point.
      float d = -step;
      for (std::size_t i = 0; i + 1 < points_.size() && k < line.size(); ++i) {
        const Point a = points_[i];
        const SegmentDirection seg =
            SegmentLengthAzimuth(points_[i + 1].x - a.x, points_[i + 1].y - a.y);
        if (!(seg.length > 0)) {
          continue;
        }
        while (k < line.size() && d + step < seg.length) {
          const float next = d + step;
          // A step too small to change d in single precision would pile characters on one spot, so
          // the rest of this segment is given up.
          if (!(next > d)) {
            break;
          }
          d = next;
          const Point at{a.x + d * std::sin(seg.azimuth), a.y + d * std::cos(seg.azimuth)};
          const std::string character(1, line[k]);
          // Counted before the window test, so characters outside the window keep their places and
          // those inside do not shift.
          ++k;
          if (Inside(at)) {
            DrawText(device_, ToDevice(at), character, Font(),
                     {.angle = ToDeviceUnit(seg.direction),
                      .slant = slant,
                      .width = lh,
                      .height = lh,
                      .colour = colour_});
          }
        }
        d = d - seg.length;
      }
    }
  }
  device_.PenUpDown(false);
}

void EntryPainter::Plain() {
  // Draw can come here before its own test for empty points, and the text case below reads the
  // first point.
  if (points_.empty()) {
    return;
  }
  switch (class_) {
    case CodeClass::kLine:
    case CodeClass::kSmoothedLine:
    case CodeClass::kSmoothedText:
      DrawClippedPolyline(device_, points_, d_.window, InkOf(kPlainColour, 0));
      break;
    case CodeClass::kSymbol:
    case CodeClass::kOrientedSymbol:
    case CodeClass::kSymbolSet:
      for (const Point p : points_) {
        // On the screen the move sets the point in the plain colour; on an HP-GL device it is a
        // move with the pen lifted.
        device_.MoveTo(ToDevice(p), kPlainColour);
      }
      break;
    case CodeClass::kArea:
    case CodeClass::kArea800:
      Rings(false, kPlainColour, 0);
      break;
    case CodeClass::kText:
      device_.MoveTo(ToDevice(points_.front()), kPlainColour);
      for (std::size_t i = 1; i + 1 < points_.size(); i += 2) {
        device_.MoveTo(ToDevice(points_[i]), kPlainColour);
        device_.DrawTo(ToDevice(points_[i + 1]), kPlainColour, 0);
      }
      break;
    case CodeClass::kNone:
      break;
  }
}

}  // namespace

float DrawEntry(const EntryDrawing& drawing, const EntryToDraw& entry) {
  // The painter lasts for this one expression. The caller gets back the P2 to keep for the entry.
  return EntryPainter(drawing, entry).Draw();
}

// Gives two angles: the azimuth, whose sine goes with x and cosine with y, and the direction in
// degrees counter-clockwise from +x. For dx = -3 and dy = 4 the length is 5 and the direction
// about 126.87. Directions run from above -90 up to 270: dx = 3, dy = -4 gives about -53.13, and
// straight down gives 270.
SegmentDirection SegmentLengthAzimuth(float dx, float dy) {
  constexpr float kPi = std::numbers::pi_v<float>;
  // The direction counter-clockwise from +x, in radians until the end: along an axis a
  // multiple of a quarter turn, elsewhere u = atan(|dy| / |dx|) placed in the quadrant.
  float direction = 0;
  if (dx == 0) {
    direction = dy > 0 ? kPi / 2 : 3 * kPi / 2;
  } else if (dy == 0) {
    direction = dx > 0 ? 0 : kPi;
  } else {
    const float u = std::atan(std::abs(dy) / std::abs(dx));
    if (dx > 0)
      direction = dy > 0 ? u : -u;
    else
      direction = dy < 0 ? u + kPi : kPi - u;
  }
  return {.length = std::sqrt(dx * dx + dy * dy),
          .azimuth = geometry::Azimuth(dx, dy, geometry::kQuarterTurnsSingle),
          .direction =
              static_cast<float>(static_cast<double>(direction) / geometry::kRadiansPerDegree)};
}

std::vector<Point> OffsetPolyline(std::span<const Point> line, float distance, Side side) {
  std::vector<Point> out(line.begin(), line.end());
  // A single point has no direction to be offset from, and the indices n - 2 below need at least
  // one segment.
  if (line.size() < 2) {
    return out;
  }
  std::vector<Point> offsets;
  offsets.reserve(line.size() - 1);
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const float az =
        SegmentLengthAzimuth(line[i + 1].x - line[i].x, line[i + 1].y - line[i].y).azimuth;
    // The normal to the right of the direction of travel: at azimuth 0, straight up, it is
    // (distance, 0). The left side takes the opposite.
    Point o{std::cos(az) * distance, -std::sin(az) * distance};
    if (side == Side::kLeft) {
      o = {-o.x, -o.y};
    }
    offsets.push_back(o);
  }
  const std::size_t n = line.size();
  out[0] = {line[0].x + offsets[0].x, line[0].y + offsets[0].y};
  out[n - 1] = {line[n - 1].x + offsets[n - 2].x, line[n - 1].y + offsets[n - 2].y};
  // An inner point belongs to two segments and takes the middle of its two offset positions. Going
  // up and then right with distance 1, the right-hand offsets (1, 0) and (0, -1) give (0.5, -0.5).
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const Point a{line[i].x + offsets[i - 1].x, line[i].y + offsets[i - 1].y};
    const Point b{line[i].x + offsets[i].x, line[i].y + offsets[i].y};
    out[i] = {(a.x + b.x) / 2, (a.y + b.y) / 2};
  }
  return out;
}

void RemoveDuplicatePoints(std::size_t start, std::vector<Point>& points) {
  if (points.size() < 2 || start + 1 >= points.size()) {
    return;
  }
  const Point first = points[start];
  std::size_t i = start + 1;
  // Removes later points equal to the one at start, adjacent or not, but never tests the last
  // point, so a closing point survives: A A B A A becomes A B A. After an erase i stays, because
  // the next point has moved into its place.
  while (i + 1 < points.size()) {
    if (points[i] == first) {
      points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

std::string NotFoundInMessage(float number, std::string_view name) {
  static const text::UsingTemplate kTemplate("###### NOT FOUND IN \\          \\");
  return kTemplate(number, name);
}

std::string FileNotFoundMessage(std::string_view name) {
  return "FILE " + std::string(name) + " NOT FOUND";
}

std::string MissingSymbolMessage(int number, std::string_view pattern) {
  return text::UsingTemplate(pattern)(static_cast<std::int16_t>(number));
}

}  // namespace orv::drawing
