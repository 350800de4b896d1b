/*
 * Runs the cross-section menu and the two choices that pick the current section. Run fills a
 * SectionState from the configuration files before the title screen, then loops: ShowMenu draws, a
 * number is read, and the chosen function works on that shared state and returns. StartNewSection
 * leaves an open file in pendingFile, and OpenSection drops it when another section is loaded.
 * Both change the name and the section values after the file work has succeeded, so a failure
 * keeps the previous ones.
 */
#include "sections/orvprofile.h"

#include <cstdint>
#include <memory>
#include <string>

#include "digitizer/registration.h"
#include "map/console/config_check.h"
#include "map/console/config_directory.h"
#include "map/console/text_screen.h"
#include "map/console/title_screen.h"
#include "map/console/yes_no.h"
#include "map/formats/config_files.h"
#include "platform/errors.h"
#include "sections/dialogue.h"
#include "sections/plot.h"
#include "text/keyboard_answer.h"
#include "text/using_template.h"

namespace orv::sections {
namespace {

using platform::Console;
using platform::Display;

/// Reads CONFIG8.DIG. A missing file, one that cannot be read and MENU mode end the program
/// with their messages; a mode that is neither KEYPAD nor MENU is shown and leaves the
/// program without a tablet.
std::optional<digitizer::DigitizerConfig> ReadProfileDigitizerConfig(Console& console,
                                                                     const std::string& dir) {
  Display& display = console.display;
  const std::string path = dir + std::string(digitizer::kDigitizerConfigName);
  // Declared outside the try so that it stays open for the reader below, while a failure to open
  // gets its own messages.
  std::optional<platform::TextReader> file;
  try {
    file.emplace(path);
  } catch (const platform::DeviceError&) {
    display.PrintLine(console::ConfigFileOpenMessage(formats::ConfigFile::kDigitizer));
    display.PrintLine(dir + "(" + std::string(digitizer::kDigitizerConfigName) + ")");
    display.PrintLine(console::ConfigDirectoryLine(dir));
    throw platform::ProgramExit(1);
  }
  text::ItemReader items(*file);
  digitizer::DigitizerConfig config;
  try {
    config = digitizer::ReadDigitizerConfig(items, digitizer::ModeWord::kUpperCased, path);
  } catch (const digitizer::DigitizerSpecificationError&) {
    display.Clear();
    console::ShowKeyRefusal(console, console::kBackToMainMenu,
                            {digitizer::InvalidSpecificationLine(path)});
    // No value tells Run to carry on without a tablet, where the other failures here leave through
    // ProgramExit.
    return std::nullopt;
  } catch (const formats::ConfigFileError& error) {
    for (const std::string& line : error.lines())
      display.PrintLine(line);
    throw platform::ProgramExit(1);
  }
  if (config.mode == digitizer::DigitizerMode::kMenu) {
    display.Clear();
    console.speaker.Beeps(2);
    display.PrintLine("MENU MODE IS NOT SUPPORTED BY THIS PROGRAM");
    throw platform::ProgramExit(1);
  }
  return config;
}

void ShowMenu(Display& display, const SectionState& state) {
  display.SetMode(platform::ScreenMode::kText);
  display.SetColours(15, 1);
  display.Clear();
  console::DrawTextBox(display, 1, 80, 1, 24);
  const auto at = [&](int row, std::string_view text) {
    // Column 2 keeps the text off the left border of the box.
    display.Locate(row, 2);
    display.Print(text);
  };
  at(7, "                       O  R  V  P  R  O  F  I  L  E");
  at(10, "                                        CURRENT SECTION: " + state.name);
  at(13, "      1  -  START A NEW SECTION");
  at(14, "      2  -  OPEN AN EXISTING SECTION");
  at(15, "      3  -  DIGITIZE PROFILE AND CONTACTS");
  at(16, "      4  -  LIST SECTION VALUES");
  at(17, "      5  -  PLOT SECTION ON THE HARD COPY PLOTTER");
  at(18, "      6  -  SAVE SECTION TO A ORVANE (Cartesian) DATA BASE");
  at(19, "      7  -  EXIT");
  // Printed last so that the cursor waits behind it; Run then asks with an empty prompt.
  at(21, "      ENTER CHOICE BY NUMBER: ");
}

}  // namespace

void StartNewSection(Console& console, SectionState& state) {
  Display& display = console.display;
  std::string name;
  for (;;) {
    display.Clear();
    const std::string typed = text::Ask<std::string>(console, {.prompt = kSectionNamePrompt});
    name = typed + ".SEC";
    // A free name ends the loop at once; a taken one needs a yes below, and a refusal asks for a
    // name again.
    if (!platform::FileExists(name))
      break;
    console.speaker.Beeps(3);
    display.PrintLine("A FILE WITH THE NAME OF " + typed + ".SEC ALREADY EXISTS");
    display.PrintLine("IF YOU RESPOND Y TO THE QUESTION THAT FOLLOWS, YOU WILL ");
    display.Print("LOSE ALL DATA STORED IN THE FILE.  SO BE CAREFUL!!!!");
    console.speaker.Beeps(2);
    display.NewLine();
    if (console::AskYesNo(console, {.prompt = "DO YOU WANT TO CONTINUE?(y/N): "}))
      break;
  }
  float scale = 0;
  // A scale of 0 would make every ground distance 0 and so every gradient undefined in
  // PercentGradient.
  for (;;) {
    scale = text::Ask<float>(console, {.prompt = "ENTER MAP SCALE(i.e. 24000): "});
    if (scale > 0)
      break;
    display.PrintLine("INVALID MAP SCALE - IT MUST BE GREATER THAN 0");
  }
  // A section file left waiting by an earlier choice 1 keeps its scale line alone.
  state.pendingFile.reset();
  try {
    state.pendingFile.emplace(name, platform::TextWriter::Mode::kCreate);
    // The template has eight places and no decimals, so 24000 is written with three leading
    // spaces.
    state.pendingFile->WriteLine(text::FormatUsing("########", scale));
    // Pushes the line out now, so that a write error shows up inside this try while the file stays
    // open for digitizing.
    state.pendingFile->Flush();
  } catch (const platform::DeviceError& error) {
    // The file may have been created before the write failed, and a writer left here would look
    // like a section waiting to be digitized.
    state.pendingFile.reset();
    Refuse(console, std::string("AN ERROR HAS OCCURRED CREATING SECTION FILE ") + error.what());
    return;
  }
  state.name = name;
  state.section.scale = scale;
}

void OpenSection(Console& console, SectionState& state) {
  Display& display = console.display;
  // Leaves by a successful load; both kinds of error lead to the key prompt and the name question
  // again.
  for (;;) {
    display.Clear();
    const std::string name =
        text::Ask<std::string>(console, {.prompt = kSectionNamePrompt}) + ".SEC";
    try {
      platform::TextReader file(name);
      display.PrintLine("LOADING SECTION DATA");
      text::ItemReader reader(file);
      // Read into a local first: a file that fails halfway leaves the section in memory and the
      // pending file alone.
      Section section = ReadSectionFile(reader);
      // Choosing another section abandons one started and not digitized.
      state.pendingFile.reset();
      state.name = name;
      state.section = std::move(section);
      return;
    } catch (const platform::DeviceError&) {
      display.PrintLine("AN ERROR HAS OCCURRED OPENING SECTION FILE " + name);
    } catch (const SectionFileError& error) {
      display.PrintLine(error.what());
    }
    display.Print("CHECK FILENAME. HIT ANY KEY TO RETRY");
    console.keyboard.ReadKey();
  }
}

int Run(platform::Platform& platform) {
  Console& console = platform.console;
  Display& display = console.display;
  SectionState state;
  // The directory comes first, since both configuration reads build their paths from it.
  state.configDirectory = console::FindConfigDirectory(platform.environment);
  state.digitizerConfig = ReadProfileDigitizerConfig(console, state.configDirectory);
  const std::optional<std::string> device = ReadPlotterDevice(display, state.configDirectory);
  // ReadPlotterDevice has already shown the reason.
  if (!device)
    throw platform::ProgramExit(1);
  state.plotterDevice = *device;
  console::ShowTitleScreen(console, console::kOrvprofileTitle);

  for (;;) {
    ShowMenu(display, state);
    const auto choice =
        text::Ask<std::int16_t>(console, {.prompt = {}, .mark = text::kQuestionMark});
    switch (choice) {
      case 1:
        StartNewSection(console, state);
        break;
      case 2:
        OpenSection(console, state);
        break;
      case 3:
        DigitizeProfile(platform, state);
        break;
      case 4:
        ListSection(platform, state);
        break;
      case 5:
        PlotSection(platform, state);
        break;
      case 6:
        SaveSectionAsDataBase(console, state);
        break;
      case 7:
        display.Clear();
        return 0;
      // A number outside 1 to 7 beeps and the menu is drawn afresh.
      default:
        console.speaker.Beeps(2);
        break;
    }
  }
}

}  // namespace orv::sections
