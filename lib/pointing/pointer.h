#pragma once

// What a program points with: the device found at start-up and the keyboard cross-hair, kept
// from one pointing to the next.

#include "platform/host.h"
#include "pointing/cross_hair.h"
#include "pointing/mouse.h"

namespace orv::pointing {

/// What a program's pointing works with and keeps between calls.
struct Pointer {
  platform::Console console;
  PointingDevice device = PointingDevice::kCursorKeys;
  CrossHair cross{15};
  CrossState keyboard;
};

}  // namespace orv::pointing
