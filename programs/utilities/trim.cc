// Menu choices 3 and 5: trimming on polygon borders from a data base or a border points file.

#include "utilities/trim.h"

#include <memory>
#include <string>
#include <utility>

#include "map/console/message_row.h"
#include "map/console/prompts.h"
#include "map/console/units_question.h"
#include "map/console/yes_no.h"
#include "map/database/map_data_base.h"
#include "platform/errors.h"
#include "projection/dms.h"
#include "projection/parameters_file.h"
#include "text/item_reader.h"
#include "text/keyboard_answer.h"
#include "text/numbers.h"
#include "utilities/data_bases.h"
#include "utilities/operations.h"

namespace orv::orvtools {

using database::CodeClass;
using database::Units;
using geometry::PointD;

// The box is computed from border.ring because the parameter has already been moved from. Ring and
// box must stay in step: IsKept hands both to the point test, so a ring changed later needs a new
// box.
Border MakeBorder(std::vector<PointD> ring) {
  Border border{.ring = std::move(ring), .box = {}};
  border.box = geometry::BoundingBox(border.ring);
  return border;
}

// Comparing two booleans lets one inside test serve both sides. A point on the border is therefore
// kept under kInside and dropped under kOutside.
bool IsKept(const Border& border, const TrimRule& rule, PointD p) {
  const bool inside = geometry::IsInsideOrOn(geometry::PointInPolygon(border.ring, border.box, p));
  return inside == (rule.kept == KeptSide::kInside);
}

// Bisection with a on the kept side and b on the dropped side, so the arguments must lie on
// different sides and come in that order. For ends 1 apart in x and level in y, the half-step in
// round n is 2^-n: a tolerance of 1e-9 is met in round 30, one of 1e-5 in round 17.
PointD CrossingPoint(const Border& border, const TrimRule& rule, PointD kept, PointD dropped) {
  PointD a = kept;
  PointD b = dropped;
  for (;;) {
    // The midpoint lies this far from both ends, so half also bounds the distance from m to a
    // crossing between them.
    const PointD half{(b.x - a.x) / 2, (b.y - a.y) / 2};
    const PointD m{a.x + half.x, a.y + half.y};
    // A midpoint equal to an end means the ends are neighbours in the numbers: no halving
    // brings them closer, whatever the tolerance asks.
    if (m == a || m == b)
      return m;
    // Moving the end that is on m's side keeps a kept and b dropped, so a change of side remains
    // between them.
    if (IsKept(border, rule, m))
      a = m;
    else
      b = m;
    // half is still the step from before a or b moved. The point returned may itself lie on the
    // dropped side, within the tolerance.
    if (std::abs(half.x) <= rule.tolerance && std::abs(half.y) <= rule.tolerance)
      return m;
  }
}

// Walks the vertices, remembering the side of the previous one. Sides are tested at vertices, so a
// segment with both ends kept is copied whole. With a square border from 0 to 10 and kInside, the
// line (-5,5), (5,5), (15,5) gives one piece: about (0,5), then (5,5), then about (10,5).
std::vector<std::vector<PointD>> CutLine(const Border& border, const TrimRule& rule,
                                         std::span<const PointD> line) {
  std::vector<std::vector<PointD>> pieces;
  if (line.empty())
    return pieces;
  // Between rounds of the loop, piece holds points exactly when previousKept is true; the first
  // vertex sets this up.
  std::vector<PointD> piece;
  bool previousKept = IsKept(border, rule, line[0]);
  if (previousKept)
    piece.push_back(line[0]);
  for (std::size_t k = 1; k < line.size(); ++k) {
    const PointD p = line[k - 1];
    const PointD q = line[k];
    const bool kept = IsKept(border, rule, q);
    if (previousKept && kept) {
      piece.push_back(q);
    } else if (previousKept) {
      piece.push_back(CrossingPoint(border, rule, p, q));
      pieces.push_back(std::move(piece));
      // A moved-from vector has no guaranteed content, so it is emptied explicitly before another
      // piece can begin.
      piece.clear();
    } else if (kept) {
      // The line enters here, so q is the kept end and is passed first. The crossing is stored
      // before q to keep the points in the line's order.
      piece.push_back(CrossingPoint(border, rule, q, p));
      piece.push_back(q);
    }
    previousKept = kept;
  }
  // A piece still open means the line ended on the kept side. A kept line of a single point comes
  // out as a piece of one point.
  if (!piece.empty())
    pieces.push_back(std::move(piece));
  return pieces;
}

// The class of the code chooses the treatment. Lines go into plane order, through CutLine and
// back, so one entry may become several; the other kept classes copy their stored points without
// that round trip.
std::optional<std::vector<std::vector<database::Point>>> TrimEntry(const Border& border,
                                                                   const TrimRule& rule,
                                                                   Units units,
                                                                   const database::Entry& entry) {
  std::vector<std::vector<database::Point>> out;
  // Stands before the switch because the symbol and text cases read points.front(). An area
  // without points therefore gives the empty list, not std::nullopt.
  if (entry.points.empty())
    return out;
  const auto kept = [&](database::Point p) {
    return IsKept(border, rule, database::PlaneOrder(p, units));
  };
  switch (database::ClassOfCode(entry.record.code)) {
    case CodeClass::kLine:
    case CodeClass::kSmoothedLine:
    case CodeClass::kSmoothedText: {
      std::vector<PointD> line;
      line.reserve(entry.points.size());
      for (const database::Point& p : entry.points)
        line.push_back(database::PlaneOrder(p, units));
      for (const std::vector<PointD>& piece : CutLine(border, rule, line)) {
        std::vector<database::Point>& stored = out.emplace_back();
        for (const PointD& p : piece)
          stored.push_back(database::FromPlaneOrder(p, units));
      }
      return out;
    }
    // An oriented symbol (200 included) is a symbol with a direction: kept with its first point.
    case CodeClass::kSymbol:
    case CodeClass::kOrientedSymbol:
    case CodeClass::kText:
      // The first point alone decides; the list is then copied whole, even where later points lie
      // on the other side.
      if (kept(entry.points.front()))
        out.push_back(entry.points);
      return out;
    case CodeClass::kSymbolSet: {
      std::vector<database::Point> points;
      for (const database::Point& p : entry.points) {
        if (kept(p))
          points.push_back(p);
      }
      // A set with no point left is no entry at all.
      if (!points.empty())
        out.push_back(std::move(points));
      return out;
    }
    case CodeClass::kArea:
    case CodeClass::kArea800:
      // Distinct from an empty list: TrimDataBase shows a message for std::nullopt, while an entry
      // dropped whole passes without one.
      return std::nullopt;
    case CodeClass::kNone:
      return out;
  }
  return out;
}

namespace {

constexpr std::string_view kCannotTrim = "CANNOT TRIM 400 (OR 800) POLYGONS";
constexpr std::string_view kWrongUnits = "INVALID INPUT FILE - WRONG UNITS";

/// How a choice shows its progress on row 25: the columns cleared before each input entry,
/// and the label, before the output's entry count, of the piece that runs to a cut line's end.
/// A piece that the line leaves the border by is labelled kLeavingPieceLabel in both.
struct TrimProgress {
  int clearedColumns;
  std::string_view lastPieceLabel;
};
// 78 columns take in the label that starts at column 40, so the label of an earlier entry
// disappears when the next input entry is shown.
constexpr TrimProgress kDataBaseBorderProgress{.clearedColumns = 78,
                                               .lastPieceLabel = "NEW LINE= "};
// 39 columns end just before the label's column 40, so the latest label stays on the row until
// another replaces it.
constexpr TrimProgress kAsciiBorderProgress{.clearedColumns = 39, .lastPieceLabel = "NEW ENTRY = "};
constexpr std::string_view kLeavingPieceLabel = "NEW ENTRY = ";

// Must name the same classes that TrimEntry sends through CutLine. A class missing here would
// still be cut and written, but without its progress label.
bool IsCut(float code) {
  const CodeClass kind = database::ClassOfCode(code);
  return kind == CodeClass::kLine || kind == CodeClass::kSmoothedLine ||
         kind == CodeClass::kSmoothedText;
}

/// Trims every live entry of `input` on `border` into `output`, showing the progress.
void TrimDataBase(platform::Display& display, database::MapDataBase& input, const Border& border,
                  const TrimRule& rule, OutputDataBase& output, const TrimProgress& progress,
                  database::DamageReport& damage) {
  ForEachSelectedEntry(
      input, [](const database::IndexEntryRecord&) { return true; }, damage,
      [&](const database::Entry& entry) {
        display.Locate(25, 1);
        display.Print(std::string(static_cast<std::size_t>(progress.clearedColumns), ' '));
        ShowProgress(display, 1, "INPUT ENTRY = " + text::PrintedNumber(double(entry.number)));
        const auto pieces = TrimEntry(border, rule, input.units(), entry);
        // The return leaves the lambda, not the pass: the area is left out of the output and the
        // next entry follows.
        if (!pieces) {
          display.Locate(24, 1);
          display.Print(kCannotTrim);
          return;
        }
        const bool cut = IsCut(entry.record.code);
        // The pieces do not tell whether the last one stops at a crossing or at the line's own
        // end, so the last vertex is tested again. A line whose vertices are kept, dropped, kept
        // gives two pieces: the first gets the leaving label, the second lastPieceLabel. The
        // emptiness test guards back().
        const bool endsKept =
            cut && !entry.points.empty() &&
            IsKept(border, rule, database::PlaneOrder(entry.points.back(), input.units()));
        for (std::size_t k = 0; k < pieces->size(); ++k) {
          // Each piece becomes an entry of its own with the input entry's code, p1 and p2.
          // Appending comes first because the label below reads the output's count.
          output.Append({entry.record.code, entry.record.p1, entry.record.p2}, (*pieces)[k]);
          if (!cut)
            continue;  // a point-like entry or a symbol set is kept or thinned without a label
          const std::string_view label =
              k + 1 == pieces->size() && endsKept ? progress.lastPieceLabel : kLeavingPieceLabel;
          // Cleared first: "NEW LINE= " is shorter than "NEW ENTRY = ", and a digit left
          // behind would change the count read.
          console::ShowOnRow(display, 25, 40,
                             std::string(label) + text::PrintedNumber(double(output.entryCount())));
        }
      });
}

/// The live entries of the border data base as borders; refused when there is none or one
/// holds more points than a border may.
std::vector<Border> ReadBorders(database::MapDataBase& borders, database::DamageReport& damage) {
  std::vector<Border> result;
  ForEachSelectedEntry(
      borders, [](const database::IndexEntryRecord&) { return true; }, damage,
      [&](const database::Entry& entry) {
        // A border of exactly 1500 points still passes. Throwing ends the choice before trimming
        // starts, since the borders are read beforehand.
        if (entry.points.size() > kMaxDataBaseBorderPoints) {
          throw OperationError("BORDER ENTRY " + text::NumberText(double(entry.number)) +
                               " OF DATA BASE " + borders.name() + " HAS MORE THAN " +
                               std::to_string(kMaxDataBaseBorderPoints) + " POINTS");
        }
        std::vector<PointD> ring;
        for (const database::Point& p : entry.points)
          ring.push_back(database::PlaneOrder(p, borders.units()));
        result.push_back(MakeBorder(std::move(ring)));
      });
  // Without this refusal the caller's loop over the borders would run zero times and finish an
  // output with nothing trimmed into it.
  if (result.empty())
    throw OperationError("DATA BASE " + borders.name() + " HOLDS NO BORDER");
  return result;
}

/// Asks for the border data base until one of `units` opens; it may not be the output, which
/// is being written. std::nullopt for the empty name.
std::optional<database::MapDataBase> AskBorderDataBase(platform::Console& console, Units units,
                                                       const std::string& output) {
  for (;;) {
    const auto name =
        text::Ask<std::string>(console, {.prompt = "ENTER NAME OF DATA BASE CONTAINING BORDER: "});
    if (name.empty())
      return std::nullopt;
    if (console::SameDataBaseName(name, output)) {
      console.display.PrintLine("DATA BASE " + name + " IS THE OUTPUT DATA BASE");
      continue;
    }
    std::optional<database::MapDataBase> borders = OpenExistingDataBase(console, name);
    if (!borders)
      continue;
    // IsKept compares plain numbers, so the rings and the entries must share their units; a
    // mismatch leads to another question.
    if (borders->units() == units)
      return borders;
    console.display.PrintLine(kWrongUnits);
  }
}

// The file is opened last, after the questions about its form. If it does not open, the loop
// starts over with a fresh BorderFile and asks for name and form again.
std::optional<BorderFile> AskBorderFile(platform::Console& console) {
  for (;;) {
    const auto name =
        text::Ask<std::string>(console, {.prompt = "ENTER FILENAME OF POLYGON BORDER POINTS: "});
    if (name.empty())
      return std::nullopt;
    BorderFile border;
    border.units =
        console::AskUnits(console, {.prompt = "ARE THE COORDINATES GEODETIC OR CARTESIAN?(G/C): ",
                                    .refusal = "INVALID RESPONSE-USE G OR C"});
    if (border.units == Units::kGeodetic) {
      border.decimalDegrees =
          AskLetter(console, "DECIMAL DEGREES OR DEGREES,MINUTES,SECONDS,C(dd/DMS): ", "DMS") ==
          "DD";
    }
    border.file = OpenAsciiInputFile(console, name);
    if (border.file)
      return border;
  }
}

// The corners run counter-clockwise from the upper left. In plane positions a box of x 10 to 20
// and y 40 to 50 gives (10,50), (10,40), (20,40), (20,50).
database::Corners BoxCorners(Units units, const geometry::BoxD& box) {
  return {database::FromPlaneOrder({box.xMin, box.yMax}, units),
          database::FromPlaneOrder({box.xMin, box.yMin}, units),
          database::FromPlaneOrder({box.xMax, box.yMin}, units),
          database::FromPlaneOrder({box.xMax, box.yMax}, units)};
}

KeptSide AskKeptSide(platform::Console& console) {
  for (;;) {
    const std::string answer =
        AskLetter(console, "DO YOU WANT TO RETAIN WHAT IS INSIDE OR OUTSIDE THE BOUNDARY?(I/O): ");
    if (answer == "I")
      return KeptSide::kInside;
    if (answer == "O")
      return KeptSide::kOutside;
    console.display.PrintLine("INVALID RESPONSE - USE I OR O");
  }
}

}  // namespace

// A point joins the ring after it has been read whole, so ring.size() + 1 is the number of the
// point in progress, which the messages name.
Border ReadBorderFile(BorderFile& border) {
  text::ItemReader reader(*border.file);
  projection::TextItems items(reader);
  std::vector<PointD> ring;
  try {
    while (!reader.AtEnd()) {
      // Tested before the next point is read: a file of exactly 5000 points leaves the loop at
      // AtEnd(), and the refusal comes when more follows.
      if (ring.size() == kMaxFileBorderPoints) {
        throw OperationError("BORDER FILE " + border.file->name() + " HAS MORE THAN " +
                             std::to_string(kMaxFileBorderPoints) + " POINTS");
      }
      database::Point point;
      if (border.units == Units::kCartesian) {
        const auto [x, y] = reader.ReadItems<float, float>();
        point = {x, y};
      } else if (border.decimalDegrees) {
        const auto [latitude, longitude] = reader.ReadItems<double, double>();
        point = database::Point::Geodetic(latitude, longitude);
      } else {
        const projection::GeoPoint p = projection::InputLatLonDms(items);
        point = database::Point::Geodetic(p.latitude, p.longitude);
      }
      ring.push_back(database::PlaneOrder(point, border.units));
    }
  } catch (const platform::DeviceError& error) {
    // Other device errors pass on unchanged. A file with 12 whole points and then a lone latitude
    // is reported as ending inside its point 13.
    if (error.number() != platform::ErrorNumber::kInputPastEnd)
      throw;
    throw OperationError("BORDER FILE " + border.file->name() + " ENDS INSIDE ITS POINT " +
                         std::to_string(ring.size() + 1));
  } catch (const projection::InvalidHemisphereLetter& refusal) {
    // Where the keyboard asks again, a file can only be named with the point it holds wrong.
    throw OperationError(refusal.what() + std::string("IN POINT ") +
                         std::to_string(ring.size() + 1) + " OF BORDER FILE " +
                         border.file->name());
  }
  if (ring.empty())
    throw OperationError("BORDER FILE " + border.file->name() + " HOLDS NO POINTS");
  return MakeBorder(std::move(ring));
}

// The borders are all read before trimming, so a refused one stops the choice before an entry is
// trimmed. The whole input is then passed over once per border into the same output: an entry
// inside two borders is written twice.
void TrimOnDataBaseBorder(platform::Console& console) {
  console.display.Clear();
  std::optional<DataBasePair> pair = OpenDataBasePair(console);
  if (!pair)
    return;
  std::optional<database::MapDataBase> borderBase =
      AskBorderDataBase(console, pair->input.units(), pair->output.name());
  if (!borderBase)
    return;
  database::DamageReport damage;
  const std::vector<Border> borders = ReadBorders(*borderBase, damage);
  const TrimRule rule{.kept = KeptSide::kInside, .tolerance = kDataBaseBorderTolerance};
  for (const Border& border : borders)
    TrimDataBase(console.display, pair->input, border, rule, pair->output, kDataBaseBorderProgress,
                 damage);
  pair->output.Finish();
  ShowLeftOut(console, damage);
}

// The border comes first because later steps depend on it: its units are checked against the
// input, and its box can supply the output's corners.
void TrimOnAsciiBorder(platform::Console& console) {
  console.display.Clear();
  std::optional<BorderFile> file = AskBorderFile(console);
  if (!file)
    return;
  const Border border = ReadBorderFile(*file);
  // The points are in memory by now, so the reader is released before the data bases are opened.
  file->file.reset();

  std::optional<database::MapDataBase> input = OpenInputDataBase(console);
  if (!input || input->units() != file->units)
    throw OperationError(std::string(kWrongUnits));
  // A cursor away from column 1 means the row already holds text, which the question would
  // otherwise continue.
  if (console.display.cursorColumn() != 1)
    console.display.NewLine();
  console.display.PrintLine("DO YOU WANT THE MIN AND MAX OF THE POLYGON AS ");
  const bool boxCorners =
      console::AskYesNo(console, {.prompt = "THE OUTPUT DATA BASE CORNERS?(y/N): "});
  const database::DataBaseHeader& header = input->header();
  const std::string inputs[] = {input->name()};
  // The side to keep is asked later, so the box corners describe the border's extent even when the
  // outside is retained.
  std::optional<OutputDataBase> output = OpenOutputDataBase(
      console, input->units(), header.title,
      boxCorners ? BoxCorners(input->units(), border.box) : header.corners, inputs);
  if (!output)
    return;
  const TrimRule rule{.kept = AskKeptSide(console), .tolerance = kFileBorderTolerance};
  console.display.Clear();
  database::DamageReport damage;
  TrimDataBase(console.display, *input, border, rule, *output, kAsciiBorderProgress, damage);
  output->Finish();
  ShowLeftOut(console, damage);
}

}  // namespace orv::orvtools
