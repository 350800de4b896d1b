#pragma once

// The listing of a data base on the screen or the printer: menu item 7.

#include "main/session.h"
#include "platform/host.h"

namespace orv::orvane {

/// Lists the entries of one code, or of all codes, until the code 0. The screen pauses every
/// ten entries; F9 pauses at any time and Q then ends the listing. A printed listing that the
/// printer does not take whole says so and ends.
void ListDatabase(platform::Console& console, platform::Printer& printer,
                  const CurrentDataBase& dataBase);

}  // namespace orv::orvane
