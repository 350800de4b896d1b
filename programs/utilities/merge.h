#pragma once

// Merging data bases: the live entries of any number of inputs, one after another, into one
// new data base of the same units; the points of a cartesian input scaled, turned and shifted.

#include "map/database/records.h"

namespace orv::orvtools {

/// What a cartesian input's points undergo: each axis scaled, the result turned clockwise by
/// `angle` degrees about the origin, then shifted.
struct MergeTransform {
  float xOffset = 0;
  float yOffset = 0;
  float xScale = 1;
  float yScale = 1;
  double angle = 0;  ///< degrees, clockwise
};

/// u = xScale X, v = yScale Y; X' = u cos + v sin + xOffset, Y' = v cos - u sin + yOffset.
database::Point TransformPoint(const MergeTransform& transform, database::Point point);

}  // namespace orv::orvtools
