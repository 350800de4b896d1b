// Every recorded run of the sample, its keys cut after each of their lines: the program must
// end non-zero (not by a signal, not by hanging) and leave every data base readable to its last
// entry and every text file it wrote in whole lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "map/database/map_data_base.h"
#include "platform/scratch_directory.h"
#include "support/sample_folder.h"

namespace orv::system {
namespace {

using database::MapDataBase;

/// The folder a recorded run starts in.
enum class Start {
  kSample,     ///< the sample as it is shipped
  kDigitized,  ///< the sample with its map digitized
  kPrepared,   ///< the digitized sample with the files of the other roads made
};

// One run to be cut. `keys` holds the key text itself, not a file name; with `tablet` empty,
// ORV_COM1 goes to NO.TABLET.
struct Recording {
  std::string name;
  std::string program;
  std::string keys;
  std::string tablet = {};
  Start start = Start::kSample;
};

std::string Keys(const std::string& file) {
  return FileText(fs::path(ORV_EXAMPLES) / file);
}

/// The cross-hair carried onto the granodiorite's contact of the polygons built from the sample.
constexpr std::string_view kOntoTheContact =
    "\x1b[C\x1b[C\x1b[C\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A"
    "S\x1b[C\x1b[C\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A";

// Keys reads its files here before main starts, and a missing one gives empty text rather than an
// error; the test catches that when it finds no lines.
const std::vector<Recording> kRecordings{
    {"digitize", "orvane", Keys("SAMPLE.KEYS"), "TABLET.REC"},
    {"polygons_on_screen", "orvpolys", Keys("POLYS.KEYS"), "", Start::kDigitized},
    {"polygons_on_tablet", "orvpolyd", Keys("POLYD.KEYS"), "POLYD.REC", Start::kDigitized},
    {"samples", "orvsample", Keys("SAMPLES1.KEYS"), "SAMPLES.REC"},
    {"profiles", "orvprofile", Keys("PROFILE.KEYS"), "PROFILE.REC"},
    {"join", "orvjoin", Keys("JOIN.KEYS"), "", Start::kPrepared},
    {"section", "orvprofile", Keys("SECTION.KEYS"), "", Start::kPrepared},
    {"posting", "orvspot", Keys("SPOT3.KEYS"), "", Start::kPrepared},
    // A plot file first named like the data base, then a command that would read its input.
    {"plot_file_and_command", "orvane",
     "2\nSAGEHEN\n\n8\nD\nsagehen.ndx\nPLOT.HPG\n0,0,10000,7500\n\n\nY\nN\nN\n9\ncat\n \n\n10\n",
     "", Start::kDigitized},
    {"rose", "orvazim",
     "SAGEHEN\n\n1\n30\n1,1,0,0\n0\nD\nROSE.HPG\n0,0,10000,7200\n\nY\nY\nROSE\nDIRECTIONS\n0\n", "",
     Start::kDigitized},
    {"edit", "orvrevise",
     "TBPOLYS\n SAGEHEN.PLT\nSAGEHEN.PRJ\n\nA\n" + std::string(kOntoTheContact) + "\nCDAXN\n", "",
     Start::kPrepared},
    {"spool", "orvspool", "SAMPLE.HPG\r\nx", "", Start::kDigitized},
    // One run of each family of the utilities.
    {"posting_import", "orvtools", Keys("IMPORT.KEYS"), "", Start::kPrepared},
    {"snap", "orvtools", "10\nSAGEHEN\nSNAPPED\n\n24000\n0.02\n16\n", "", Start::kDigitized},
    {"measure", "orvtools", "8\nTBPOLYS\nSAGEHEN.PRJ\n1\nD\nAREA.TXT\n810\n0\n16\n", "",
     Start::kPrepared},
    {"subset_export", "orvtools",
     "1\nSAGEHEN\nLINES\n-1\n2\nSAGEHEN\nBACK.TXT\n-1\n14\nSAGEHEN\nCODES.TXT\n16\n", "",
     Start::kDigitized},
    {"convert_grid_trim_merge", "orvtools",
     "11\nSAGEHEN\nCART\nSAGEHEN.PRJ\n24000,24000\n1,1\n"
     "13\nC\nGRID\nT\n5\n0\n10\n5\n0\n10\n5\n3\nCART\nTRIMMED\nGRID\n"
     "7\nC\nOUT\nMERGED\n\n2\n10,20\n30,40\nTRIMMED\n0,0\n1,1\n0\n\n16\n",
     "", Start::kDigitized},
    {"coded_text", "orvtools", "6\n\nTEXT.TXT\n1\nFAULT ZONE\n2\nA\n \nB\n\n3\n16\n"},
};

// Each line keeps its newline, so that joining the first few gives back the exact beginning of the
// recording. Text after the last newline is left out: "A\nB\nC" gives "A\n" and "B\n".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end + 1 - start));
  return lines;
}

// Keyed by bare file name, so that a cut's folder can be compared with the one it was made from.
// Subfolders such as config are passed over.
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
        // Opening goes by the name without its extension, and entries count from 1. A standard
        // exception from any of these reads becomes a line of the report, so the remaining files
        // are still checked.
        MapDataBase dataBase = MapDataBase::OpenDataBaseFiles((folder / name.stem()).string(), {},
                                                              MapDataBase::Access::kReadOnly);
        for (std::int32_t n = 1; n <= dataBase.ReadDataBaseHeader().index.entryCount; ++n)
          dataBase.ReadEntry(n);
      } catch (const std::exception& error) {
        faults += name.string() + ": " + error.what() + "\n";
      }
    } else if (extension != ".LSF" && name != "OUT.LOG" && name != "KEYS.CUT") {
      // Only a file that is new or whose bytes changed is judged, so one that already ended
      // without a newline is no fault unless the run altered it. A new file holding "12\n7" is
      // reported; an empty one passes.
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
  const fs::path digitized = root() / "digitized";
  LaySample(digitized);
  // A failed ASSERT inside a lambda leaves only the lambda, hence the HasFailure check after the
  // last of these runs. The log is removed so that it is not carried into folders copied from this
  // one.
  const auto play = [](const fs::path& folder, const std::string& program, const std::string& keys,
                       const std::string& tablet = {}) {
    Played run(program, folder, keys, tablet);
    ASSERT_EQ(run.Wait(), 0) << keys << "\n" << run.Tail();
    fs::remove(folder / "OUT.LOG");
  };
  play(digitized, "orvane", "SAMPLE.KEYS", "TABLET.REC");
  const fs::path prepared = root() / "prepared";
  // Copied before the further runs, so that the digitized folder keeps only what SAMPLE.KEYS made.
  fs::copy(digitized, prepared, fs::copy_options::recursive);
  play(prepared, "orvpolys", "POLYS.KEYS");
  play(prepared, "orvsample", "SAMPLES3.KEYS", "SAMPLES.REC");
  play(prepared, "orvprofile", "PROFILE.KEYS", "PROFILE.REC");
  play(prepared, "orvjoin", "JOIN.KEYS");
  ASSERT_FALSE(::testing::Test::HasFailure());
  const std::map<Start, fs::path> starts{
      {Start::kSample, ORV_EXAMPLES}, {Start::kDigitized, digitized}, {Start::kPrepared, prepared}};
  const std::map<Start, std::map<fs::path, std::string>> before{
      {Start::kSample, Snapshot(ORV_EXAMPLES)},
      {Start::kDigitized, Snapshot(digitized)},
      {Start::kPrepared, Snapshot(prepared)}};

  // The cuts run in batches, each cut in a folder of its own.
  struct Cut {
    const Recording* recording;
    std::size_t lines;
    std::string keys;
  };
  std::vector<Cut> cuts;
  for (const Recording& recording : kRecordings) {
    const std::vector<std::string> lines = Lines(recording.keys);
    ASSERT_FALSE(lines.empty()) << recording.name;
    std::string keys;
    // Each cut is stored before the next line is added, so three lines give cuts of 0, 1 and 2
    // lines. Every cut therefore lacks at least the last line.
    for (std::size_t cut = 0; cut < lines.size(); keys += lines[cut++])
      cuts.push_back({&recording, cut, keys});
  }
  // hardware_concurrency may return 0 when the number is unknown; the clamp makes that 2, while 64
  // becomes 32.
  const std::size_t batch = std::clamp(std::thread::hardware_concurrency(), 2U, 32U);
  for (std::size_t first = 0; first < cuts.size(); first += batch) {
    const std::size_t end = std::min(cuts.size(), first + batch);
    // Held by pointer, because a Played can be neither copied nor moved: its ChildProcess has no
    // copy constructor.
    std::vector<std::unique_ptr<Played>> runs;
    // The whole batch is started before any of it is waited for, so its programs run side by side.
    for (std::size_t i = first; i < end; ++i) {
      const Cut& cut = cuts[i];
      const fs::path folder = root() / ("cut" + std::to_string(i));
      // LaySample also brings in the configuration set, which the two folders made above already
      // contain.
      if (cut.recording->start == Start::kSample) {
        LaySample(folder);
      } else {
        fs::copy(starts.at(cut.recording->start), folder, fs::copy_options::recursive);
      }
      WriteFile(folder / "KEYS.CUT", cut.keys);
      runs.push_back(std::make_unique<Played>(cut.recording->program, folder, "KEYS.CUT",
                                              cut.recording->tablet));
    }
    for (std::size_t i = first; i < end; ++i) {
      const Cut& cut = cuts[i];
      SCOPED_TRACE(cut.recording->name + " cut after " + std::to_string(cut.lines) + " lines");
      Played& run = *runs[i - first];
      // Each Wait has its own limit, counted from this call, though the program has been running
      // since the loop above.
      const int status = run.Wait();
      // Above 0 means that the program exited by itself with an error; a plain 0 and Wait's -1, -2
      // and -3 all fail. The check does not stop the test, so the files are still examined and the
      // rest of the batch is collected.
      EXPECT_GT(status, 0) << (status == -2   ? "still running"
                               : status == -1 ? "ended by a signal"
                               : status == 0  ? "ended as if asked to"
                                              : "")
                           << "\n"
                           << run.Tail();
      const fs::path folder = root() / ("cut" + std::to_string(i));
      EXPECT_EQ(Damage(folder, before.at(cut.recording->start)), "");
    }
    // Destroying the runs kills any program still going, which must happen before its folder is
    // removed, or it could go on writing there.
    runs.clear();
    for (std::size_t i = first; i < end; ++i)
      fs::remove_all(root() / ("cut" + std::to_string(i)));
  }
}

}  // namespace
}  // namespace orv::system
