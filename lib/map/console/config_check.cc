/*
 * Tests that a program's configuration files open, then reads the screen and plotter settings from
 * them. ReadDrawingConfigurationOrEnd builds on ReadScreenTypeOrEnd, which takes the open screen
 * file from CheckConfigFiles. The failures handled here print their messages on the display and
 * leave by throwing platform::ProgramExit, so a caller that gets a result needs no error check.
 */
#include "map/console/config_check.h"

#include <utility>

#include "platform/errors.h"

namespace orv::console {

std::string_view ConfigFileOpenMessage(formats::ConfigFile file) {
  switch (file) {
    case formats::ConfigFile::kScreen:
      return "AN ERROR HAS OCCURRED OPENING SCREEN CONFIGURATION FILE";
    case formats::ConfigFile::kDigitizer:
      return "AN ERROR HAS OCCURRED OPENING DIGITIZER CONFIGURATION FILE";
    case formats::ConfigFile::kPlotter:
      return "AN ERROR HAS OCCURRED OPENING PLOTTER CONFIGURATION FILE";
    case formats::ConfigFile::kSymbols:
      return "AN ERROR HAS OCCURRED OPENING SYMBOL CONFIGURATION FILE";
  }
  return {};
}

std::string ConfigDirectoryLine(std::string_view configDirectory) {
  if (configDirectory.empty())
    return "CONFIGURATION FILES LOOKED FOR IN THE CURRENT DIRECTORY: ORVFILES IS NOT SET";
  return "CONFIGURATION FILES LOOKED FOR IN " + std::string(configDirectory) + " (SET BY ORVFILES)";
}

std::unique_ptr<platform::TextReader> CheckConfigFiles(platform::Display& display,
                                                       std::string_view configDirectory,
                                                       const ConfigFileList& list) {
  // The messages are printed as text, so any other mode is left first.
  if (display.mode() != platform::ScreenMode::kText)
    display.SetMode(platform::ScreenMode::kText);
  int failures = 0;
  std::unique_ptr<platform::TextReader> screenConfig;
  for (const ConfigFileCheck& check : list.files) {
    const std::string_view name = formats::ConfigFileName(check.file);
    try {
      // Directory and name are joined with nothing between them, so a directory must bring its own
      // separator: "cfg/" finds "cfg/CONFIG8.SCR", while "cfg" would look for "cfgCONFIG8.SCR".
      auto file =
          std::make_unique<platform::TextReader>(std::string(configDirectory) + std::string(name));
      // Opening is the whole test; a reader not moved out here is destroyed at the end of the try
      // block.
      if (check.file == formats::ConfigFile::kScreen)
        screenConfig = std::move(file);
    } catch (const platform::DeviceError&) {
      display.PrintLine(ConfigFileOpenMessage(check.file));
      display.PrintLine((check.messageShowsDirectory ? std::string(configDirectory) : "") + "(" +
                        std::string(name) + ")");
      // Counting instead of throwing lets the loop report all the files that fail in one run.
      ++failures;
    }
  }
  if (failures == 0)
    return screenConfig;
  // The messages name the files; this names where they were looked for, and how to change it.
  display.PrintLine(ConfigDirectoryLine(configDirectory));
  for (std::string_view line : list.closingLines)
    display.PrintLine(line);
  throw platform::ProgramExit(1);
}

formats::ScreenType ReadScreenTypeOrEnd(platform::Display& display,
                                        std::string_view configDirectory,
                                        const ConfigFileList& list,
                                        const formats::ScreenTypeRule& rule) {
  const std::unique_ptr<platform::TextReader> file =
      CheckConfigFiles(display, configDirectory, list);
  try {
    // `list` must hold kScreen, or `file` is nullptr here; kOrvspoolConfigFiles, for one, does not
    // hold it.
    return formats::ReadScreenType(*file, rule);
  } catch (const formats::ConfigFileError& failure) {
    // ProgramExit thrown inside this handler is not caught by the handler below it, so the
    // messages are printed once.
    EndWithMessages(display, failure.lines());
  } catch (const platform::DeviceError& failure) {
    const std::string lines[] = {failure.what()};
    EndWithMessages(display, lines);
  }
}

DrawingConfiguration ReadDrawingConfigurationOrEnd(platform::Display& display,
                                                   std::string_view configDirectory,
                                                   const ConfigFileList& list,
                                                   const formats::ScreenTypeRule& rule) {
  formats::ScreenType screen = ReadScreenTypeOrEnd(display, configDirectory, list, rule);
  try {
    // The plotter file is opened anew by its path, because CheckConfigFiles hands back only the
    // screen reader. Opening can therefore still fail here after the check passed.
    formats::PlotterConfig plotter = formats::ReadPlotterConfig(
        std::string(configDirectory) +
        std::string(formats::ConfigFileName(formats::ConfigFile::kPlotter)));
    return {std::move(screen), std::move(plotter)};
  } catch (const formats::ConfigFileError& failure) {
    EndWithMessages(display, failure.lines());
  } catch (const platform::DeviceError& failure) {
    const std::string lines[] = {failure.what()};
    EndWithMessages(display, lines);
  }
}

// With no lines it prints nothing and still ends the program.
void EndWithMessages(platform::Display& display, std::span<const std::string> lines) {
  for (const std::string& line : lines)
    display.PrintLine(line);
  throw platform::ProgramExit(1);
}

}  // namespace orv::console
