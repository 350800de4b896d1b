#pragma once

// The start-up test that a program's configuration files open.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "map/formats/config_files.h"
#include "map/formats/plotter_config.h"
#include "map/formats/screen_type.h"
#include "platform/display.h"
#include "platform/files.h"

namespace orv::console {

struct ConfigFileCheck {
  formats::ConfigFile file;
  /// Whether the second message line puts the configuration directory before "(CONFIG8...)".
  bool messageShowsDirectory = true;
};

/// A program's configuration files, in the order they are tested, and the lines it adds after
/// the messages of the files that failed.
struct ConfigFileList {
  std::span<const ConfigFileCheck> files;
  std::span<const std::string_view> closingLines;
};

namespace detail {
using formats::ConfigFile;
inline constexpr std::array<ConfigFileCheck, 4> kOrvaneFiles{{{ConfigFile::kSymbols},
                                                              {ConfigFile::kPlotter},
                                                              {ConfigFile::kDigitizer},
                                                              {ConfigFile::kScreen}}};
inline constexpr std::array<ConfigFileCheck, 3> kOrvreviseFiles{
    {{ConfigFile::kSymbols}, {ConfigFile::kPlotter, false}, {ConfigFile::kScreen, false}}};
inline constexpr std::array<ConfigFileCheck, 1> kScreenFile{{{ConfigFile::kScreen}}};
inline constexpr std::array<ConfigFileCheck, 2> kDigitizerAndScreen{
    {{ConfigFile::kDigitizer}, {ConfigFile::kScreen}}};
inline constexpr std::array<ConfigFileCheck, 2> kPlotterAndScreen{
    {{ConfigFile::kPlotter}, {ConfigFile::kScreen}}};
inline constexpr std::array<ConfigFileCheck, 2> kDigitizerAndPlotter{
    {{ConfigFile::kDigitizer}, {ConfigFile::kPlotter}}};
inline constexpr std::array<ConfigFileCheck, 1> kPlotterFile{{{ConfigFile::kPlotter}}};
inline constexpr std::array<std::string_view, 2> kSampleClosing{
    "THE CONFIG8.DIG AND/OR CONFIG8.SCR FILE(S) ARE NOT IN CURRENT DIRECTORY",
    "PROGRAM IS STOPPING."};
}  // namespace detail

inline constexpr ConfigFileList kOrvaneConfigFiles{detail::kOrvaneFiles, {}};
inline constexpr ConfigFileList kOrvreviseConfigFiles{detail::kOrvreviseFiles, {}};
inline constexpr ConfigFileList kOrvspotConfigFiles{detail::kScreenFile, {}};
inline constexpr ConfigFileList kOrvpolysConfigFiles{detail::kScreenFile, {}};
inline constexpr ConfigFileList kOrvpolydConfigFiles{detail::kDigitizerAndScreen, {}};
inline constexpr ConfigFileList kOrvazimConfigFiles{detail::kPlotterAndScreen, {}};
inline constexpr ConfigFileList kOrvsampleConfigFiles{detail::kDigitizerAndScreen,
                                                      detail::kSampleClosing};
inline constexpr ConfigFileList kOrvprofileConfigFiles{detail::kDigitizerAndPlotter, {}};
inline constexpr ConfigFileList kOrvspoolConfigFiles{detail::kPlotterFile, {}};

/// The first line of the message for a configuration file that does not open.
std::string_view ConfigFileOpenMessage(formats::ConfigFile file);

/// The line after the messages of the files that did not open: the folder they were looked for
/// in, and that the variable ORVFILES sets it.
std::string ConfigDirectoryLine(std::string_view configDirectory);

/// Opens `configDirectory` + name for reading for each file of `list`, in order. A file that
/// does not open, for whatever reason, prints two lines from the cursor on: its kind's message
/// and the directory (where the list says so) with the name in parentheses. When any failed,
/// ConfigDirectoryLine and the closing lines follow and the program ends (platform::ProgramExit,
/// status 1) without clearing the screen, so that the messages stay. Otherwise returns CONFIG8.SCR
/// still open, for the screen type to be read from it, or nullptr when the list does not hold it.
std::unique_ptr<platform::TextReader> CheckConfigFiles(platform::Display& display,
                                                       std::string_view configDirectory,
                                                       const ConfigFileList& list);

/// CheckConfigFiles, then the screen type read from CONFIG8.SCR by `rule`: the start-up of the
/// programs that draw. A screen type that cannot be read ends the program as CheckConfigFiles
/// does, with the reader's message.
formats::ScreenType ReadScreenTypeOrEnd(platform::Display& display,
                                        std::string_view configDirectory,
                                        const ConfigFileList& list,
                                        const formats::ScreenTypeRule& rule);

/// What the programs that draw and plot read at start-up.
struct DrawingConfiguration {
  formats::ScreenType screen;
  formats::PlotterConfig plotter;
};

/// ReadScreenTypeOrEnd, then CONFIG8.PLT; a plotter configuration that cannot be read ends the
/// program the same way, with its message.
DrawingConfiguration ReadDrawingConfigurationOrEnd(platform::Display& display,
                                                   std::string_view configDirectory,
                                                   const ConfigFileList& list,
                                                   const formats::ScreenTypeRule& rule);

/// Prints `lines` from the cursor on, one a line, and ends the program (platform::ProgramExit,
/// status 1) leaving them on the screen: for a configuration that cannot be used.
[[noreturn]] void EndWithMessages(platform::Display& display, std::span<const std::string> lines);

}  // namespace orv::console
