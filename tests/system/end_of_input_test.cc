// Every recorded run of the sample, its keys cut after each of their lines: the program must
// end non-zero (not by a signal, not by hanging) and leave every data base readable to its last
// entry and every text file it wrote in whole lines.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "map/database/map_data_base.h"
#include "platform/scratch_directory.h"
#include "system/sample_folder.h"

namespace orv::system {
namespace {

using database::MapDataBase;

struct Recording {
  std::string program;
  std::string keys;
  std::string tablet;
  bool needsDigitizedMap = false;
};

const std::vector<Recording> kRecordings{
    {"orvane", "SAMPLE.KEYS", "TABLET.REC"},
    {"orvpolys", "POLYS.KEYS", "", true},
    {"orvpolyd", "POLYD.KEYS", "POLYD.REC", true},
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end + 1 - start));
  return lines;
}

std::map<fs::path, std::string> Snapshot(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const auto& file : fs::directory_iterator(folder))
    if (file.is_regular_file())
      files[file.path().filename()] = FileText(file.path());
  return files;
}

/// What is wrong with the files of `folder` after a run, or nothing.
std::string Damage(const fs::path& folder, const std::map<fs::path, std::string>& before) {
  std::string faults;
  for (const auto& [name, bytes] : Snapshot(folder)) {
    const std::string extension = name.extension().string();
    if (extension == ".NDX") {
      try {
        MapDataBase dataBase = MapDataBase::OpenDataBaseFiles((folder / name.stem()).string(), {},
                                                              MapDataBase::Access::kReadOnly);
        for (std::int32_t n = 1; n <= dataBase.ReadDataBaseHeader().index.entryCount; ++n)
          dataBase.ReadEntry(n);
      } catch (const std::exception& error) {
        faults += name.string() + ": " + error.what() + "\n";
      }
    } else if (extension != ".LSF" && name != "OUT.LOG" && name != "KEYS.CUT") {
      const auto old = before.find(name);
      const bool written = old == before.end() || old->second != bytes;
      if (written && !bytes.empty() && bytes.back() != '\n')
        faults += name.string() + " ends in a part line\n";
    }
  }
  return faults;
}

using EndOfInput = platform::ScratchDirectory;

TEST_F(EndOfInput, EveryRecordedRunCutAtEveryLineEndsNonZeroWithItsFilesSound) {
  const fs::path sample = root() / "sample";
  LaySample(sample);
  {
    Played orvane("orvane", sample, "SAMPLE.KEYS", "TABLET.REC");
    ASSERT_EQ(orvane.Wait(), 0) << orvane.Tail();
    fs::remove(sample / "OUT.LOG");
  }
  for (const Recording& recording : kRecordings) {
    const std::vector<std::string> lines = Lines(FileText(sample / recording.keys));
    ASSERT_FALSE(lines.empty()) << recording.keys;
    // The cuts of one recording run at once, each in a folder of its own.
    std::vector<fs::path> folders;
    std::vector<std::unique_ptr<Played>> runs;
    for (std::size_t cut = 0; cut < lines.size(); ++cut) {
      const fs::path folder = root() / (recording.program + "-" + std::to_string(cut));
      if (recording.needsDigitizedMap) {
        fs::copy(sample, folder, fs::copy_options::recursive);
      } else {
        LaySample(folder);
      }
      std::string keys;
      for (std::size_t i = 0; i < cut; ++i)
        keys += lines[i];
      WriteFile(folder / "KEYS.CUT", keys);
      folders.push_back(folder);
      runs.push_back(
          std::make_unique<Played>(recording.program, folder, "KEYS.CUT", recording.tablet));
    }
    const std::map<fs::path, std::string> before =
        Snapshot(recording.needsDigitizedMap ? sample : fs::path(ORV_EXAMPLES));
    for (std::size_t cut = 0; cut < runs.size(); ++cut) {
      SCOPED_TRACE(recording.program + " with " + recording.keys + " cut after " +
                   std::to_string(cut) + " lines");
      const int status = runs[cut]->Wait();
      EXPECT_GT(status, 0) << (status == -2   ? "still running"
                               : status == -1 ? "ended by a signal"
                               : status == 0  ? "ended as if asked to"
                                              : "")
                           << "\n"
                           << runs[cut]->Tail();
      EXPECT_EQ(Damage(folders[cut], before), "");
    }
  }
}

}  // namespace
}  // namespace orv::system
