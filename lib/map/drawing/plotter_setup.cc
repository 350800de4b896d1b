/*
 * Prepares a plotter or plot file and derives from the sheet corners the values a plot needs.
 * InitPlotter follows one sequence with two branches, chosen by whether the device has an answer
 * reader: a plotter is queried and read in step, while a file gets the resets without queries. The
 * sheet found on the way gives first the centre offset and then the rescaled line types.
 * PlotterHandshake stands apart and repeats the initialisation until an answer is read.
 */
#include "map/drawing/plotter_setup.h"

#include <cmath>
#include <string>

#include "map/drawing/hpgl.h"
#include "platform/errors.h"
#include "text/numbers.h"

namespace orv::drawing {
namespace {

std::string WithBufferQuery(std::string_view instruction) {
  return std::string(instruction) + std::string(hpgl::kBufferQuery);
}

// The plotter answers the buffer query with one number, which tells nothing the plot needs.
void QueryAndDiscard(HpglDevice& device, std::string_view instruction) {
  device.WriteLine(WithBufferQuery(instruction));
  // The answer must be read even though it is dropped: left waiting, it would be taken for a sheet
  // coordinate by the reads after "OP;".
  device.answers()->ReadSingle();
}

float SheetDiagonal(const SheetCorners& sheet) {
  const float dx = sheet.p2.x - sheet.p1.x;
  const float dy = sheet.p2.y - sheet.p1.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void CheckSheet(const SheetCorners& sheet) {
  // Written as a negated comparison so that a NaN diagonal is refused too.
  if (!(SheetDiagonal(sheet) > 0)) {
    throw SheetError("P1 AND P2 OF THE SHEET ARE THE SAME POINT - LINE TYPES CANNOT BE SCALED");
  }
}

Point CentreOffset(const SheetCorners& sheet) {
  // P1 (-5000, -3000) with P2 (5000, 3000) gives (5000, 3000); with P1 (-5000, 0) the offset stays
  // zero.
  if (sheet.p1.x < 0 && sheet.p1.y < 0) {
    return {(sheet.p2.x - sheet.p1.x) / 2, (sheet.p2.y - sheet.p1.y) / 2};
  }
  return {0, 0};
}

std::vector<float> RescaleLineTypes(std::span<const float> lengths, const SheetCorners& sheet) {
  std::vector<float> rescaled;
  // Returning before the check lets a plot without line types accept a sheet of no size.
  if (lengths.empty()) {
    return rescaled;
  }
  CheckSheet(sheet);
  // A diagonal of 19340 gives factor 1 and one of 9670 gives 2: on half the diagonal the
  // percentage doubles, so the pattern keeps its drawn length.
  const float factor = 1934.0F / (SheetDiagonal(sheet) * 0.1F);
  rescaled.reserve(lengths.size());
  for (const float length : lengths) {
    rescaled.push_back(length * factor);
  }
  return rescaled;
}

PlotterSetup InitPlotter(HpglDevice& device, const PlotterSettings& settings,
                         std::span<const float> lineTypeLengths, platform::Clock& clock,
                         const PlotterSetupStyle& style) {
  const bool plotter = device.answers() != nullptr;
  // Only a file's sheet is known before the first write; a plotter's is checked in
  // RescaleLineTypes, after its answer.
  if (!plotter && !lineTypeLengths.empty()) {
    CheckSheet(settings.sheet);
  }
  PlotterSetup setup;

  if (plotter) {
    QueryAndDiscard(device, "IN;");
    clock.PauseForDevice(style.pause);
  } else {
    device.WriteLine("IN;");
  }

  device.WriteLine("RO;");
  if (settings.rotate) {
    device.WriteLine("RO 90;");
    if (style.pauseAfterRotation) {
      clock.PauseForDevice(style.pause);
    }
  }

  if (plotter) {
    QueryAndDiscard(device, "IP;");
    QueryAndDiscard(device, "IW;");
    clock.PauseForDevice(style.pause);
    device.WriteLine(hpgl::kSheetQuery);
    text::ItemReader& answer = *device.answers();
    // The four numbers arrive in this order, so the reads must stay separate and in sequence.
    setup.sheet.p1.x = answer.ReadSingle();
    setup.sheet.p1.y = answer.ReadSingle();
    setup.sheet.p2.x = answer.ReadSingle();
    setup.sheet.p2.y = answer.ReadSingle();
    clock.PauseForDevice(style.pause);
  } else {
    if (style.windowResetsOnOneLine) {
      device.WriteLine("IP;IW;");
    } else {
      device.WriteLine("IP;");
      device.WriteLine("IW;");
    }
    setup.sheet = settings.sheet;
  }

  if (!style.deviceControl.empty()) {
    device.WriteLine(style.deviceControl);
    clock.PauseForDevice(style.pause);
  }

  setup.centreOffset = CentreOffset(setup.sheet);
  device.SetCentreOffset(setup.centreOffset);

  device.WriteLine("SS;");
  device.WriteLine(hpgl::SettingLine("VS", settings.speed));
  device.WriteLine(hpgl::SettingLine("FS", settings.force));
  if (style.endWithSolidLine) {
    device.WriteLine(hpgl::kSolidLine);
  }
  setup.rescaledLengths = RescaleLineTypes(lineTypeLengths, setup.sheet);
  return setup;
}

std::vector<float> LengthsOf(const formats::LineTypeTable& table) {
  std::vector<float> lengths;
  lengths.reserve(table.size());
  for (const formats::LineType& type : table) {
    lengths.push_back(type.length);
  }
  return lengths;
}

std::string PlotterErrorMessage(int errorNumber) {
  return "ERROR CODE " + text::PrintedNumber(static_cast<std::int16_t>(errorNumber)) +
         " ON OPENING PLOTTER";
}

void PlotterHandshake(PlotterDevice& plotter, const platform::Console& console,
                      const HandshakeStyle& style) {
  while (true) {
    try {
      QueryAndDiscard(plotter, "IN;");
      if (style.pauseAfterAnswer.count() > 0) {
        console.clock.PauseForDevice(style.pauseAfterAnswer);
      }
      // Reached only when the answer was read without a device error; exceptions of other types
      // leave the loop to the caller.
      return;
    } catch (const platform::DeviceError& error) {
      // Sounds on each failed try, not just the first.
      console.speaker.Beeps(style.beeps);
      if (error.number() == platform::ErrorNumber::kDeviceIo) {
        console.display.Print(kPlotterRetryingMessage);
        console.display.NewLine();
      } else {
        console.display.Print(PlotterErrorMessage(error.code()));
        console.display.NewLine();
        console.display.Print(kHitAnyKeyToRetry);
        console.display.NewLine();
        console.keyboard.ReadKey();
      }
    }
  }
}

}  // namespace orv::drawing
