#pragma once

// Position codes and the clipping of polylines to the drawing window.
//
// A position code is four bits: kLeftOf (1) or kRightOf (2) for x, kBelow (4) or kAbove (8) for
// y. A point on a border is inside (code 0). Two points whose codes share a bit lie on the same
// outer side, so the segment between them cannot cross the window.

#include <cstdint>
#include <span>
#include <vector>

#include "map/geometry/point.h"
#include "map/geometry/units.h"

namespace orv::geometry {

inline constexpr unsigned kLeftOf = 1;
inline constexpr unsigned kRightOf = 2;
inline constexpr unsigned kBelow = 4;
inline constexpr unsigned kAbove = 8;

/// One plotter unit in plot inches. A line that lies this close outside the window (a frame
/// digitized on the map's corners comes back from the registration a fraction of a unit off) is
/// drawn on the window's border rather than clipped away.
inline constexpr float kBorderTolerance = 1.0F / kPlotterUnitsPerInch;

/// The position code of a point in plot inches against the drawing window, in singles.
unsigned WindowOutcode(Point p, const Box& window);

/// The position code of a point in data base units against an extent, in doubles.
unsigned ClipOutcode(PointD p, const BoxD& extent);

enum class PenAction : std::uint8_t {
  kMove,  ///< pen up to the point (drawn in the background colour on the screen)
  kDraw,  ///< pen down along a straight line to the point
};

struct PenStep {
  PenAction action = PenAction::kMove;
  Point to;  ///< plot inches, before the plot offsets are added
  friend bool operator==(const PenStep&, const PenStep&) = default;
};

/// What a polyline in plot inches leaves on the sheet when it is clipped to `window`: the pen
/// moves and draws, in order, that the device layer writes (adding the offsets and converting
/// to device units). The device layer ends every polyline with a pen-up, also when nothing was
/// drawn.
///
/// Each segment is clipped alone, always at its far end: a segment whose ends lie on one outer
/// side is dropped; otherwise its outside end is moved onto the window edge its code names (top,
/// then bottom, then right, then left), the ends being exchanged while the far end is inside but
/// the near one is not, until both are inside or they share an outer side. A move is made only
/// where the clipped start differs from where the pen was left, so a polyline that stays inside
/// costs one move in all; every exit and re-entry costs one more.
///
/// Before that, a coordinate outside the window by no more than kBorderTolerance is taken onto
/// the border, so that what lies within a plotter unit of the border is drawn whole.
std::vector<PenStep> ClipPolyline(std::span<const Point> line, const Box& window);

/// `limits` (data base units, the extent whose plot is `inches` wide and high) widened on every
/// side by at least two plotter units' worth of data base units: a cut in stored coordinates
/// before projection then keeps what the clipping in plot inches draws on the border.
BoxD WidenedByBorderTolerance(const BoxD& limits, Point inches);

}  // namespace orv::geometry
