#pragma once

// The fifteen operations of the ORVTOOLS menu. Each is a short dialogue that asks its
// questions, reads one input data base or text file, writes one output, and returns to the
// menu; the shared opening, filling and failures are those of data_bases.h. Each returns
// normally when it is done or the user leaves it, and throws what the menu reports.

#include "platform/host.h"
#include "platform/ports.h"

namespace orv::orvtools {

void SelectSubsetByCode(platform::Console& console);                          // 1
void ExportAsciiFile(platform::Console& console);                             // 2
void TrimOnDataBaseBorder(platform::Console& console);                        // 3
void ImportAsciiFile(platform::Console& console);                             // 4
void TrimOnAsciiBorder(platform::Console& console);                           // 5
void WriteCodedTextFile(platform::Console& console);                          // 6
void MergeDataBases(platform::Console& console);                              // 7
void MeasureEntries(platform::Console& console, platform::Printer& printer);  // 8
void FilterDataBase(platform::Console& console);                              // 9
void SnapNodes(platform::Console& console);                                   // 10
void GeodeticToCartesian(platform::Console& console);                         // 11
void CartesianToGeodetic(platform::Console& console);                         // 12
void GenerateGrid(platform::Console& console);                                // 13
void TabulateCodes(platform::Console& console);                               // 14
void ImportPostingFile(platform::Console& console);                           // 15

}  // namespace orv::orvtools
