#include "map/formats/plotter_config.h"

#include <type_traits>

#include "map/formats/config_files.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "text/item_reader.h"

namespace orv::formats {
namespace {

/// Reads the items of one file in order and turns a failure into a message that names the
/// file and the item.
class ConfigItems {
 public:
  explicit ConfigItems(platform::TextReader& file) : file_(file), items_(file) {}

  std::string String() {
    return Guarded([&] { return items_.ReadString(); });
  }
  float Single() {
    return Guarded([&] { return items_.ReadSingle(); });
  }
  std::int16_t Int16() {
    return Guarded([&] { return items_.ReadInt16(); });
  }

 private:
  template <typename Read>
  std::invoke_result_t<Read> Guarded(Read read) {
    try {
      auto value = read();
      ++count_;
      return value;
    } catch (const platform::DeviceError& error) {
      const std::string where = "PLOTTER CONFIGURATION FILE " + file_.name();
      if (error.number() == platform::ErrorNumber::kInputPastEnd) {
        throw ConfigFileError({where + " ENDS AFTER " + std::to_string(count_) + " OF ITS " +
                                   std::to_string(kPlotterConfigItems) + " ITEMS",
                               "IT NEEDS THE DEVICE, 3 DRAFT SIZES AND 18 LINE TYPES"});
      }
      throw ConfigFileError({"ERROR " + std::to_string(error.code()) + " READING ITEM " +
                                 std::to_string(count_ + 1) + " OF " + where,
                             error.what()});
    }
  }

  platform::TextReader& file_;
  text::ItemReader items_;
  int count_ = 0;
};

}  // namespace

PlotterConfig ReadPlotterConfig(std::string_view path) {
  platform::TextReader file(path);
  ConfigItems items(file);
  PlotterConfig config;
  config.deviceString = items.String();
  config.draftSizes.characterWidth = items.Single();
  config.draftSizes.characterHeight = items.Single();
  config.draftSizes.endCircleRadius = items.Single();
  for (LineType& row : config.lineTypes) {
    row.pattern = items.Int16();
    row.length = items.Single();
  }
  return config;
}

std::string ReadPlotterDevice(std::string_view path) {
  platform::TextReader file(path);
  return ConfigItems(file).String();
}

}  // namespace orv::formats
