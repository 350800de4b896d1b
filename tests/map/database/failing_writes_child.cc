// The program that the failing-write tests start once for every write they fail: it creates
// FAIL in the current directory and appends the scripted entries, as the scenario named by its
// only argument says. "interactive" appends them one by one; "batch" writes the first two and
// finishes, then the other two and finishes. Its exit status is the number of entries counted
// when the failure came, kNoFailure, kCreationFailed, or kCountDisagrees when the header it
// holds counts otherwise than the appends that succeeded.

#include <optional>
#include <string_view>

#include "map/database/map_data_base.h"
#include "map/database/scripted_entries.h"
#include "platform/errors.h"

int main(int argc, char** argv) {
  using namespace orv::database;
  if (argc != 2)
    return 2;
  const bool batch = std::string_view(argv[1]) == "batch";
  std::optional<MapDataBase> db;
  try {
    DataBaseHeader header;
    header.title = "FAILING";
    db.emplace(MapDataBase::Create("FAIL", Units::kCartesian, header));
  } catch (const orv::platform::DeviceError&) {
    return kCreationFailed;
  }
  int counted = 0;
  try {
    if (batch) {
      DataBaseWriter writer(*db);
      for (int i = 1; i <= kScriptedEntries; ++i) {
        writer.Append(ValuesOf(i), PointsOf(i));
        if (i % 2 == 0) {
          writer.Finish();
          counted = i;
        }
      }
    } else {
      for (int i = 1; i <= kScriptedEntries; ++i) {
        db->AppendEntry(ValuesOf(i), PointsOf(i));
        counted = i;
      }
    }
  } catch (const orv::platform::DeviceError&) {
    return db->header().index.entryCount == counted ? counted : kCountDisagrees;
  }
  return kNoFailure;
}
