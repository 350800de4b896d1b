#pragma once

// A latitude or longitude as the listings and corner displays show it.

#include <string>

#include "projection/dms.h"

namespace orv::projection {

/// `value` (signed decimal degrees) as 13 characters, blanks where nothing is placed:
/// columns 1-3 the whole degrees, 5-6 the whole minutes, each left-aligned in its text form
/// without the sign position; 8-12 the first five characters of the seconds as a single,
/// written in fixed form even where the text form would have an exponent (0.0086 seconds show
/// as ".0086"); column 13 the hemisphere letter (N or S for a latitude, E or W for a longitude, a
/// blank for 0). Seconds below 0.0001 show as 0; seconds that reach 60 as a single carry into the
/// minutes, and minutes of 60 into the degrees. 45.504167 gives "45  30 15.00N".
std::string FormatGeodeticCoordinate(Axis kind, double value);

}  // namespace orv::projection
