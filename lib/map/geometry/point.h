#pragma once

// The plain records of the drawing geometry.
//
// Plot inches are singles: they are what plot files and screen positions are computed from, and
// the results depend on every single-precision rounding on the way. Data base extents that are
// compared before projection are doubles. Device positions are 16-bit `PlotterUnit`s (1/1016
// inch).

#include <cstdint>
#include <limits>
#include <span>

namespace orv::geometry {

template <typename T>
struct BasicPoint {
  T x = 0;
  T y = 0;
  friend bool operator==(const BasicPoint&, const BasicPoint&) = default;
};

/// An axis-parallel rectangle; a point on its border is inside.
template <typename T>
struct BasicBox {
  T xMin = 0;
  T yMin = 0;
  T xMax = 0;
  T yMax = 0;
  friend bool operator==(const BasicBox&, const BasicBox&) = default;
};

using Point = BasicPoint<float>;               ///< plot inches
using Box = BasicBox<float>;                   ///< plot inches: the drawing window
using PointD = BasicPoint<double>;             ///< data base units
using BoxD = BasicBox<double>;                 ///< data base units
using DevicePoint = BasicPoint<std::int16_t>;  ///< `PlotterUnit`s

/// A straight piece from `from` to `to`, in the order it is drawn.
template <typename P>
struct BasicSegment {
  P from;
  P to;
  friend bool operator==(const BasicSegment&, const BasicSegment&) = default;
};

/// `p` turned clockwise about the origin by the angle whose `sine` and `cosine` are given,
/// (x cos + y sin, y cos - x sin), each step rounded to T: what a registration, a merge, a
/// symbol or a hatch turns its points by.
template <typename T>
constexpr BasicPoint<T> TurnedClockwise(BasicPoint<T> p, T sine, T cosine) {
  return {p.x * cosine + p.y * sine, p.y * cosine - p.x * sine};
}

/// `p` turned anticlockwise, (x cos - y sin, x sin + y cos): the way back of TurnedClockwise.
template <typename T>
constexpr BasicPoint<T> TurnedAnticlockwise(BasicPoint<T> p, T sine, T cosine) {
  return {p.x * cosine - p.y * sine, p.x * sine + p.y * cosine};
}

using Segment = BasicSegment<Point>;
using DeviceSegment = BasicSegment<DevicePoint>;

/// The device coordinates a device can be sent: the 16-bit integers.
inline constexpr double kLowestDeviceUnit = std::numeric_limits<std::int16_t>::min();
inline constexpr double kHighestDeviceUnit = std::numeric_limits<std::int16_t>::max();

/// `v` rounded to the nearest integer, halves to the even neighbour, and limited to
/// kLowestDeviceUnit..kHighestDeviceUnit (-32768..32767): a position beyond the range of a device
/// coordinate is held at its edge rather than wrapped to the far side of the sheet. NaN gives 0.
std::int16_t ToDeviceUnit(double v);

/// `p` with each coordinate as ToDeviceUnit rounds it.
DevicePoint ToDevicePoint(Point p);

/// `at` moved by `by`, each coordinate held within the device's range as ToDeviceUnit holds it.
DevicePoint Shifted(DevicePoint at, DevicePoint by);

/// Whether `p` lies closer than `tolerance` to one of `corners` in both x and y. The corners are
/// where the map's corners are plotted: a projected quadrangle's corners lie inside its window,
/// not on the window's corners, and a tick mark there would overprint the corner's brace.
bool NearCorner(Point p, std::span<const Point> corners, float tolerance);

}  // namespace orv::geometry
