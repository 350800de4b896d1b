/*
 * Starts the digitizer program and sets up each registered run. Run reads the two configuration
 * files once, shows the title, then repeats RunOnce until it reports kEnded. RunOnce asks for the
 * input data base, its plane, the output data base and the distance, in that order, because each
 * later question uses earlier answers. It then registers the map on the tablet and gathers
 * everything in a Session for the polygon cycles. Failures while reading the configuration are
 * collected as text lines and shown together.
 */
#include "polygons-digitizer/orvpolyd.h"

#include <memory>
#include <string>
#include <vector>

#include "digitizer/config.h"
#include "digitizer/registration.h"
#include "map/console/config_check.h"
#include "map/console/config_directory.h"
#include "map/console/prompts.h"
#include "map/console/title_screen.h"
#include "platform/errors.h"
#include "polygon/data_bases.h"

namespace orv::orvpolyd {
namespace {

// Filled once by ReadConfiguration and passed as const from then on, so registering again does not
// read the files a second time.
struct Configuration {
  digitizer::DigitizerConfig digitizer;
  formats::ScreenType screen;
};

// Adds two lines: the open message, then the folder with the file name in brackets. Folder
// `C:\MAPS\` and CONFIG8.DIG give `C:\MAPS\(CONFIG8.DIG)`.
void AddOpenFailure(std::vector<std::string>& lines, formats::ConfigFile file,
                    std::string_view configDirectory) {
  lines.emplace_back(console::ConfigFileOpenMessage(file));
  lines.push_back(std::string(configDirectory) + "(" + std::string(formats::ConfigFileName(file)) +
                  ")");
}

/// Opens a configuration file; any failure to open it is the open message of its name.
std::unique_ptr<platform::TextReader> OpenConfigFile(std::vector<std::string>& failures,
                                                     formats::ConfigFile file,
                                                     std::string_view configDirectory) {
  try {
    // Folder and name are joined with nothing between them, so a folder that is not empty must
    // already end in its separator.
    return std::make_unique<platform::TextReader>(std::string(configDirectory) +
                                                  std::string(formats::ConfigFileName(file)));
  } catch (const platform::DeviceError&) {
    AddOpenFailure(failures, file, configDirectory);
    // The null pointer tells the caller that the open failed and that its message is already in
    // the list, so the caller must not add another.
    return nullptr;
  }
}

/// CONFIG8.DIG, then CONFIG8.SCR; the program ends after both were tried when either failed.
Configuration ReadConfiguration(platform::Display& display, std::string_view configDirectory) {
  Configuration configuration;
  std::vector<std::string> failures;
  bool openFailed = false;  // then the folder looked in is named after the messages
  // Each file has its own try block, so a bad first file does not keep the second from being
  // checked and the operator sees the faults of both at once.
  try {
    const std::unique_ptr<platform::TextReader> file =
        OpenConfigFile(failures, formats::ConfigFile::kDigitizer, configDirectory);
    // Set only when the open itself failed. A file that opens but holds bad contents throws past
    // this line or is caught below, and the folder line is then left out.
    openFailed = file == nullptr;
    if (file) {
      text::ItemReader items(*file);
      configuration.digitizer = digitizer::ReadDigitizerConfig(items, digitizer::ModeWord::kExact);
    }
  } catch (const formats::ConfigFileError& error) {
    failures.insert(failures.end(), error.lines().begin(), error.lines().end());
  } catch (const platform::DeviceError& error) {
    failures.emplace_back(error.what());
  }
  try {
    const std::unique_ptr<platform::TextReader> file =
        OpenConfigFile(failures, formats::ConfigFile::kScreen, configDirectory);
    // The earlier value is kept with `||`; a plain assignment would lose a failed first open when
    // the second file opens.
    openFailed = openFailed || file == nullptr;
    if (file)
      configuration.screen = formats::ReadScreenType(*file, formats::kAllScreenTypes);
  } catch (const formats::ConfigFileError& error) {
    failures.insert(failures.end(), error.lines().begin(), error.lines().end());
  } catch (const platform::DeviceError& error) {
    failures.emplace_back(error.what());
  }
  if (openFailed)
    failures.push_back(console::ConfigDirectoryLine(configDirectory));
  // This call is relied on not to come back, since the configuration below is incomplete whenever
  // the list has lines.
  if (!failures.empty())
    console::EndWithMessages(display, failures);
  return configuration;
}

// Copies the projected corners index for index, so the registration receives them in the order the
// frame holds them.
digitizer::PlaneCorners MapCorners(const polygon::MapPlane& plane) {
  digitizer::PlaneCorners corners;
  for (std::size_t i = 0; i < corners.size(); ++i)
    corners[i] = plane.frame.projected[i];
  return corners;
}

// Tells Run whether to leave its loop. A cancelled question counts as kEnded; a registration
// without a result is the one case that gives kRegisterAgain.
enum class RunEnd : std::uint8_t { kEnded, kRegisterAgain };

/// From the input data base to code 999, or back to the input data base after N at CONTINUE.
RunEnd RunOnce(platform::Platform& platform, const Configuration& configuration) {
  platform::Console& console = platform.console;
  platform::Display& display = console.display;
  std::optional<database::MapDataBase> input = polygon::AskInputDataBase(console);
  if (!input)
    return RunEnd::kEnded;
  display.Clear();
  // Declared ahead of the session because the session keeps a reference to it; the same holds for
  // the input, output, plane and tablet. All of them live until RunPolygonCycles has returned.
  projection::Projector projector;
  std::optional<polygon::MapPlane> plane =
      polygon::AskMapPlane(console, console::kBracketedPrompt, *input, projector);
  if (!plane)
    return RunEnd::kEnded;
  std::optional<database::MapDataBase> output =
      polygon::AskOutputDataBase(console, *input, polygon::kPolydOverwrite);
  if (!output)
    return RunEnd::kEnded;
  const double distance =
      digitizer::AskEditDistance(console, digitizer::kIdentificationDistancePrompt);

  // The row goes to the tablet here, and IdentifyLines later takes it back from the tablet for its
  // progress display.
  const int messageRow = configuration.screen.geometry.textRows;
  digitizer::Digitizer tablet = digitizer::OpenDigitizer(
      console, platform.ports, configuration.digitizer, digitizer::kOrvpolydReader, messageRow);
  digitizer::SynchronizeDigitizer(tablet, digitizer::kOrvpolydRegistration);
  const std::optional<digitizer::MapRegistration> registration = digitizer::RegisterMap(
      tablet, MapCorners(*plane), input->units(), digitizer::kOrvpolydRegistration);
  // Both data bases are locals, so returning here destroys them and the next call asks for them
  // afresh.
  if (!registration)
    return RunEnd::kRegisterAgain;

  const digitizer::DigitizerTransform& transform = registration->registration.transform;
  // The distance asked for is multiplied by the size of the X scale to bring it into map units: a
  // scale of -2 and a distance of 0.1 give 0.2. Without abs, a mirrored axis would make the limit
  // negative and no line could ever be matched.
  Session session{.console = console,
                  .screen = configuration.screen,
                  .tablet = tablet,
                  .input = *input,
                  .output = *output,
                  .plane = *plane,
                  .projector = projector,
                  .transform = transform,
                  .editDistance = std::abs(transform.scaleX) * distance,
                  .screenWindow = plane->frame.frame,
                  .searchWindow = plane->frame.cornerExtent,
                  .recall = {400, 0, 0},
                  .endPoint = {}};
  RunPolygonCycles(session);
  return RunEnd::kEnded;
}

}  // namespace

int Run(platform::Platform& platform) {
  platform::Console& console = platform.console;
  platform::Display& display = console.display;
  const std::string configDirectory = console::FindConfigDirectory(platform.environment);
  const Configuration configuration = ReadConfiguration(display, configDirectory);
  console::ShowTitleScreen(console, console::kOrvpolydTitle, configuration.screen.word);
  display.Clear();
  // The body is empty because RunOnce does the work in the condition.
  while (RunOnce(platform, configuration) == RunEnd::kRegisterAgain) {
  }
  // The polygon cycles use a graphics mode, so the text mode is restored before the program ends.
  display.SetMode(platform::ScreenMode::kText);
  display.Clear();
  return 0;
}

}  // namespace orv::orvpolyd
