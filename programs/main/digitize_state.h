#pragma once

// What a registration leaves for the later digitizing runs on the same data base: a second run
// goes straight to entry input with the same transform, window, menu and edit distance.

#include <optional>

#include "digitizer/reading.h"
#include "digitizer/registration.h"
#include "digitizer/transform.h"
#include "projection/core.h"

namespace orv::orvane {

struct DigitizingState {
  digitizer::Registration registration;
  /// The scales the registration showed; they stand for the plot control file's scales while
  /// entries are drawn.
  digitizer::ShownScales scales;
  /// The display window in the tablet frame.
  digitizer::TabletWindow window;
  /// The printed menu of MENU mode, as digitized at the registration.
  digitizer::MenuRectangle menu;
  /// Digitizer units.
  double editDistance = digitizer::kDefaultEditDistance;
  /// The projection of a geodetic data base, read at the registration.
  std::optional<projection::ProjectionParameters> projection;
};

}  // namespace orv::orvane
