#pragma once

// The questions that the plot and the export share.

#include "platform/host.h"
#include "sections/plot.h"

namespace orv::sections {

/// Asks the elevation range, the scales and tick interval (none of them 0, and the ticks no
/// closer than one plotter unit), and the offsets (an x offset not greater than 0.25 becomes
/// 0.25).
SectionLayout AskSectionLayout(platform::Console& console);

/// "DO YOU WANT TO POST GRADIENTS ALONG PROFILE?(y/N): ".
bool AskGradients(platform::Console& console);

}  // namespace orv::sections
