#pragma once

// The unit factors every program shares. Each comes in the precision in which its users
// compute: the drawing and the screens work in singles, the dialogues, the tablet and the
// conversions in doubles. A single and a double of the same decimal differ in their last bits,
// so each user keeps the one it has always computed with.
//
// The map projections convert with the exact pi / 180 of projection/core.h; the factors here are
// the shorter decimals the drawing and the dialogues have always used.

namespace orv::geometry {

/// Device units in an inch: every device, screen and plotter alike, is addressed in 1/1016 inch.
inline constexpr float kPlotterUnitsPerInch = 1016.0F;

/// Inches in a kilometre, 39370.1: a geodetic data base's points are projected to kilometres,
/// and this turns them into plot inches before the plot scale.
inline constexpr double kInchesPerKilometre = 39370.1;
/// The same where the drawing computes in singles (39370.1015625).
inline constexpr float kInchesPerKilometreSingle = 39370.1F;

/// Radians in a degree to sixteen places, 0.0174532925194444 (about 5e-13 short of pi / 180):
/// label directions, the oriented symbols' azimuths and bearings.
inline constexpr double kRadiansPerDegree = 0.0174532925194444;
/// Radians in a degree to seven places, 0.01745329, as a double: the turn of a merged data base.
inline constexpr double kRadiansPerDegreeShort = 0.01745329;
/// The same seven places in single precision: symbols, letters, fills and postings.
inline constexpr float kRadiansPerDegreeSingle = 0.01745329F;
static_assert(kRadiansPerDegreeSingle == static_cast<float>(kRadiansPerDegreeShort));
/// Radians in a degree as the rose diagram has always held it, 0.017453292519444445: its
/// directions in degrees and the spokes and sectors it draws.
inline constexpr double kRadiansPerDegreeRose = 0.017453292519444445;

/// A quarter turn to ten places, 1.5707963268, in radians: from one corner brace to the next.
inline constexpr double kQuarterTurn = 1.5707963268;
/// A whole turn in single precision, 6.2831853: the random turn of a symbol in a set or a fill.
inline constexpr float kWholeTurnSingle = 6.2831853F;

}  // namespace orv::geometry
