#pragma once

// The azimuth of a direction (dx, dy): radians clockwise from +y (north on a map, the y axis of
// the plotter or the tablet), from 0 up to 2 pi.
//
// The rule is one; the quarter turns it is built from are not. Each user keeps the pi / 2, pi and
// 3 pi / 2 it has always computed with, in its precision and to its number of places, since the
// azimuths reach stored directions, registrations and converted coordinates.

#include <cmath>
#include <concepts>
#include <numbers>

namespace orv::geometry {

template <std::floating_point T>
struct QuarterTurns {
  T quarter;        ///< pi / 2: along +x
  T half;           ///< pi: along -y, and the vector (0, 0)
  T threeQuarters;  ///< 3 pi / 2: along -x
};

/// To the full precision of a double: the conversions between geodetic and cartesian data bases.
inline constexpr QuarterTurns<double> kQuarterTurns{std::numbers::pi / 2, std::numbers::pi,
                                                    3 * std::numbers::pi / 2};
/// The same in single precision: the segments of drawn lines and labels.
inline constexpr QuarterTurns<float> kQuarterTurnsSingle{
    std::numbers::pi_v<float> / 2, std::numbers::pi_v<float>, 3 * std::numbers::pi_v<float> / 2};
/// The seven-place decimals 1.5707963, 3.1415927 and 4.712389 as doubles: digitizer
/// registration.
inline constexpr QuarterTurns<double> kRoundedQuarterTurns{1.5707963, 3.1415927, 4.712389};
/// The same decimals as singles: the directions of a rose diagram.
inline constexpr QuarterTurns<float> kRoundedQuarterTurnsSingle{1.5707963F, 3.1415927F, 4.712389F};
/// 1.5707963 and 3.1415927 as doubles, and 3 pi / 2 as the single 4.712389 widened
/// (4.71238899230957): the correction of a registered plot.
inline constexpr QuarterTurns<double> kRegistrationQuarterTurns{1.5707963, 3.1415927,
                                                                static_cast<double>(4.712389F)};

/// The azimuth of (dx, dy): 0 along +y; `half` along -y and for (0, 0); `quarter` along +x and
/// `threeQuarters` along -x; elsewhere quarter - atan(dy / dx) east of the y axis and
/// threeQuarters - atan(dy / dx) west of it, each step rounded to T.
template <std::floating_point T>
T Azimuth(T dx, T dy, const QuarterTurns<T>& turns) {
  if (dx == 0)
    return dy > 0 ? T{0} : turns.half;
  const T side = dx > 0 ? turns.quarter : turns.threeQuarters;
  if (dy == 0)
    return side;
  return side - std::atan(dy / dx);
}

}  // namespace orv::geometry
