#pragma once

// ORVPROFILE: cross sections digitized along a section line on a topographic map.
//
// The menu starts or opens a section file, digitizes its profile and contacts on the tablet,
// lists them with their gradients, plots the section on a pen plotter or into a plot file,
// and saves it as a cartesian data base in plot inches. Any choice may be taken at any time:
// one that has nothing to work on says so and returns to the menu.

#include <optional>
#include <string>
#include <string_view>

#include "digitizer/config.h"
#include "platform/files.h"
#include "platform/host.h"
#include "sections/section_file.h"

namespace orv::sections {

/// What the run knows (`SectionState`).
struct SectionState {
  std::string configDirectory;
  /// std::nullopt when CONFIG8.DIG names no mode: the menu works, digitizing is refused.
  std::optional<digitizer::DigitizerConfig> digitizerConfig;
  std::string plotterDevice;
  /// The current section: its name with ".SEC", its scale, profile and contacts.
  std::string name;
  Section section;
  /// The file of choice 1, open with its scale line until a digitizing run fills it.
  std::optional<platform::TextWriter> pendingFile;
};

inline constexpr std::string_view kSectionNamePrompt = "ENTER NAME OF SECTION: ";
inline constexpr std::string_view kNoProfile =
    "NO PROFILE IN MEMORY - DIGITIZE OR OPEN A SECTION FIRST";
inline constexpr std::string_view kNoNewSection =
    "NO NEW SECTION FILE IS OPEN - START A NEW SECTION (CHOICE 1) FIRST";

/// Choice 1 (`StartNewSection`).
void StartNewSection(platform::Console& console, SectionState& state);
/// Choice 2 (`OpenSection`).
void OpenSection(platform::Console& console, SectionState& state);
/// Choice 3 (`DigitizeProfile`).
void DigitizeProfile(platform::Platform& platform, SectionState& state);
/// Choice 4 (`ListSection`).
void ListSection(platform::Platform& platform, const SectionState& state);
/// Choice 5 (`PlotSection`).
void PlotSection(platform::Platform& platform, SectionState& state);
/// Choice 6 (`SaveSectionAsDataBase`).
void SaveSectionAsDataBase(platform::Console& console, const SectionState& state);

/// The whole program (`RunSectionProgram`): 0 at choice 7; a missing configuration file or a
/// tablet in MENU mode ends it non-zero with its message.
int Run(platform::Platform& platform);

}  // namespace orv::sections
