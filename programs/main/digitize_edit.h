#pragma once

// Edit mode of a digitizing run (key C, CH.MODE): an entry of the data base is picked by
// pointing at it on the map, and one of its points is moved, it is broken in two, its code and
// parameters are changed, or it or one of its points is deleted. Every confirmed change is on
// the disk when the function returns.

#include "main/digitize_run.h"

namespace orv::orvane {

enum class EditModeEnd : std::uint8_t {
  kResume,    ///< F: the entry in progress restarts
  kEndOfRun,  ///< the criteria 999: the digitizing run ends
};

EditModeEnd DigitizingEditMode(DigitizingRun& run);

}  // namespace orv::orvane
