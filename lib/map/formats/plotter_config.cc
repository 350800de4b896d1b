/*
 * Reads the plotter configuration item by item through a CountedItems, which supplies the text for
 * a file that ends early. Items have no names in the file, so the order of the calls is what
 * assigns each value to its field.
 */
#include "map/formats/plotter_config.h"

#include <string>
#include <vector>

#include "map/formats/config_items.h"
#include "platform/files.h"
#include "text/item_reader.h"

namespace orv::formats {
namespace {

/// The items of the plotter configuration `file`, counted; a file that ends early is told what
/// it lacks.
CountedItems PlotterItems(text::ItemReader& reader, const platform::TextReader& file) {
  // The lambda copies this string because it is handed on in the returned object, after the local
  // is gone.
  std::string where = "PLOTTER CONFIGURATION FILE " + file.name();
  return CountedItems(reader, where, [where](int count) -> std::vector<std::string> {
    return {where + " ENDS AFTER " + std::to_string(count) + " OF ITS " +
                std::to_string(kPlotterConfigItems) + " ITEMS",
            "IT NEEDS THE DEVICE, 3 DRAFT SIZES AND 18 LINE TYPES"};
  });
}

}  // namespace

PlotterConfig ReadPlotterConfig(std::string_view path) {
  platform::TextReader file(path);
  text::ItemReader reader(file);
  CountedItems items = PlotterItems(reader, file);
  PlotterConfig config;
  config.deviceString = items.String();
  config.draftSizes.characterWidth = items.Single();
  config.draftSizes.characterHeight = items.Single();
  config.draftSizes.endCircleRadius = items.Single();
  // These 18 pairs follow the 4 items above, which makes the 40 of kPlotterConfigItems.
  for (LineType& row : config.lineTypes) {
    row.pattern = items.Int16();
    row.length = items.Single();
  }
  return config;
}

std::string ReadPlotterDevice(std::string_view path) {
  platform::TextReader file(path);
  text::ItemReader reader(file);
  // Nothing after the first item is asked for.
  return PlotterItems(reader, file).String();
}

}  // namespace orv::formats
