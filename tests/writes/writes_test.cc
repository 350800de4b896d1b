// Nothing lost when a write fails. Each writer is the real executable in stream mode, its keys
// piped in, run once for every n with its n-th write failed as a full disk would (ORV_FAIL_WRITE),
// until a run goes through without a failure; then again with a disk that takes the first bytes
// of the n-th write and refuses the rest. For every n: the failure is reported, the files it
// read are byte for byte as before, a text file it appends to still begins with what it held,
// every text file it wrote ends in a whole line, and every data base it wrote opens read-only
// and reads every entry without damage, with at least the entries that the run with an earlier
// failure had left.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "map/database/map_data_base.h"
#include "platform/scratch_directory.h"
#include "support/exchange_sample.h"
#include "support/processes.h"
#include "support/sample_folder.h"

namespace orv::writes {
namespace {

namespace fs = std::filesystem;
using database::MapDataBase;

using system::FileText;
using system::WriteFile;

/// One program run to its end in `directory`: keys from a file there, the screen into a file
/// there, `failingWrite` (0 for none) in ORV_FAIL_WRITE, with `room` after it (":k" for a write
/// that takes k bytes). Nothing of the test's own environment reaches it.
class ProgramRun {
 public:
  ProgramRun(const std::string& program, const fs::path& directory, std::string_view keys,
             int failingWrite, std::string_view room = {})
      : directory_(directory), process_(Launch(program, directory, keys, failingWrite, room)) {}

  /// The exit status, or nothing when the program did not end within `limit` (it is killed)
  /// or was ended by a signal.
  std::optional<int> Wait(std::chrono::seconds limit) {
    if (!process_.WaitForEnd(limit) || process_.status() < 0)
      return std::nullopt;
    return process_.status();
  }
  std::string Screen() const { return FileText(directory_ / "screen.out"); }

 private:
  static testing::Launch Launch(const std::string& program, const fs::path& directory,
                                std::string_view keys, int failingWrite, std::string_view room) {
    WriteFile(directory / "keys.in", keys);
    std::vector<std::string> environment =
        system::FolderEnvironment(directory, directory.parent_path() / "config", "TABLET.REC");
    environment.emplace_back("PATH=/usr/bin:/bin");
    if (failingWrite > 0)
      environment.push_back("ORV_FAIL_WRITE=" + std::to_string(failingWrite) + std::string(room));
    return {.program = fs::path(ORV_BIN_DIR) / program,
            .directory = directory,
            .keys = "keys.in",
            .out = "screen.out",
            .err = "screen.out",
            .environment = std::move(environment)};
  }

  fs::path directory_;
  testing::ChildProcess process_;
};

/// A writer and the run that exercises it.
struct Writer {
  std::string name;
  std::string program;
  std::string keys;
  /// Data bases (without extension) that the run creates or writes.
  std::vector<std::string> dataBases = {};
  /// Text files that the run appends to.
  std::vector<std::string> appended = {};
  /// Other files that the run writes over or creates.
  std::vector<std::string> written = {};
  /// Puts the run's inputs beside the sample's files, before the first run.
  std::function<void(const fs::path&)> prepare = [](const fs::path&) {};
};

/// A case shows as its name in the test list, not as its bytes.
[[maybe_unused]] void PrintTo(const Writer& writer, std::ostream* out) {
  *out << writer.name;
}

/// What a run with a failing write must say: the platform's sentence names the file.
bool ReportsTheFailure(std::string screen) {
  std::transform(screen.begin(), screen.end(), screen.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // A plotter that cannot be written at its handshake is reported by its error number, 61 being
  // a full disk.
  for (std::string_view report :
       {"CANNOT WRITE", "COULD NOT BE WRITTEN", "DISK FULL", "ERROR CODE  61 "}) {
    if (screen.find(report) != std::string::npos)
      return true;
  }
  return false;
}

using Entries = std::vector<database::Entry>;

/// The entries a data base holds, all read; nothing when it was never created (its index
/// missing or empty). A failure of the check when it does not read.
::testing::AssertionResult ReadsEveryEntry(const fs::path& directory, const std::string& name,
                                           std::optional<Entries>& entries) {
  entries.reset();
  const fs::path index = directory / (name + ".NDX");
  if (!fs::exists(index) || fs::file_size(index) == 0)
    return ::testing::AssertionSuccess();
  const fs::path previous = fs::current_path();
  fs::current_path(directory);
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  try {
    MapDataBase dataBase = MapDataBase::OpenDataBaseFiles(
        name, [] { return database::Units::kCartesian; }, MapDataBase::Access::kReadOnly);
    const std::int32_t count = dataBase.ReadDataBaseHeader().index.entryCount;
    entries.emplace();
    for (std::int32_t n = 1; n <= count; ++n)
      entries->push_back(dataBase.ReadEntry(n));
  } catch (const std::exception& e) {
    result = ::testing::AssertionFailure() << name << " does not read: " << e.what();
  }
  fs::current_path(previous);
  return result;
}

/// How many of the entries of `clean` begin `entries`, unchanged.
std::size_t CommonStart(const Entries& entries, const Entries& clean) {
  std::size_t n = 0;
  while (n < entries.size() && n < clean.size() && entries[n].record == clean[n].record &&
         entries[n].points == clean[n].points)
    ++n;
  return n;
}

/// A file's bytes with the digits of a listing's heading blanked, "(MM-DD-YYYY HH:MM:SS)", so
/// that two runs compare.
std::string WithoutTimes(std::string bytes) {
  constexpr std::string_view kShape = "(99-99-9999 99:99:99)";
  for (std::size_t at = 0; at + kShape.size() <= bytes.size(); ++at) {
    if (std::equal(kShape.begin(), kShape.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                   [](char shape, char c) {
                     return shape == '9' ? std::isdigit(static_cast<unsigned char>(c)) != 0
                                         : shape == c;
                   }))
      std::replace_if(
          bytes.begin() + static_cast<std::ptrdiff_t>(at),
          bytes.begin() + static_cast<std::ptrdiff_t>(at + kShape.size()),
          [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }, '0');
  }
  return bytes;
}

/// What one run with a failing write left.
struct Outcome {
  std::map<std::string, std::optional<Entries>> entries;
  std::map<std::string, std::string> outputs;  ///< every file the run writes, as it left it
  bool clean = false;  ///< it ended as asked and reported nothing: no write was failed
};

class FailingWriteTest : public platform::ScratchDirectory,
                         public ::testing::WithParamInterface<Writer> {
 protected:
  /// The files of the prepared folder that the run only reads.
  std::map<std::string, std::string> Inputs(const Writer& writer) const {
    std::set<std::string> outputs(writer.appended.begin(), writer.appended.end());
    outputs.insert(writer.written.begin(), writer.written.end());
    for (const std::string& name : writer.dataBases) {
      outputs.insert(name + ".NDX");
      outputs.insert(name + ".LSF");
    }
    std::map<std::string, std::string> inputs;
    for (const auto& file : fs::directory_iterator(root() / "prepared")) {
      const std::string name = file.path().filename().string();
      if (file.is_regular_file() && !outputs.contains(name))
        inputs[name] = FileText(file.path());
    }
    return inputs;
  }

  /// Runs with write `n` failing in a copy of the prepared folder and checks what it left.
  Outcome Check(const Writer& writer, ProgramRun& run, int n, const fs::path& directory,
                const std::map<std::string, std::string>& inputs) {
    SCOPED_TRACE(writer.name + ", write " + std::to_string(n) + " fails");
    Outcome outcome;
    const std::optional<int> status = run.Wait(std::chrono::seconds(60));
    const std::string screen = run.Screen();
    const std::string tail = screen.substr(screen.size() > 3000 ? screen.size() - 3000 : 0);
    EXPECT_TRUE(status.has_value()) << "hung or crashed\n" << tail;
    const bool reported = ReportsTheFailure(screen);
    outcome.clean = status == 0 && !reported;
    if (n == 0) {
      EXPECT_TRUE(outcome.clean) << "the run itself fails\n" << tail;
    }
    for (const auto& [name, bytes] : inputs)
      EXPECT_EQ(FileText(directory / name), bytes) << name << " was changed";
    for (const std::string& name : writer.appended) {
      const std::string before = FileText(root() / "prepared" / name);
      EXPECT_EQ(FileText(directory / name).substr(0, before.size()), before)
          << name << " lost what it held";
    }
    for (const std::string& name : writer.dataBases) {
      EXPECT_TRUE(ReadsEveryEntry(directory, name, outcome.entries[name])) << tail;
      for (const char* extension : {".NDX", ".LSF"})
        outcome.outputs[name + extension] = FileText(directory / (name + extension));
    }
    for (const auto& names : {writer.appended, writer.written}) {
      for (const std::string& name : names) {
        outcome.outputs[name] = FileText(directory / name);
        const std::string& bytes = outcome.outputs[name];
        EXPECT_TRUE(bytes.empty() || bytes.back() == '\n') << name << " ends in a part line";
      }
    }
    return outcome;
  }

  /// Fails every write in turn, each with `room` after its number in ORV_FAIL_WRITE.
  void FailEveryWrite(std::string_view room);
};

TEST_P(FailingWriteTest, EveryFailedWriteIsReportedAndLosesNothing) {
  FailEveryWrite("");
}

// Seven bytes: part of a line of every text file written, part of a record of a data base.
TEST_P(FailingWriteTest, EveryShortWriteIsReportedAndLosesNothing) {
  FailEveryWrite(":7");
}

void FailingWriteTest::FailEveryWrite(std::string_view room) {
  const Writer& writer = GetParam();
  fs::copy(ORV_CONFIG_SET, root() / "config");
  const fs::path prepared = root() / "prepared";
  fs::create_directory(prepared);
  for (const auto& file : fs::directory_iterator(ORV_EXAMPLES))
    fs::copy(file.path(), prepared / file.path().filename());
  writer.prepare(prepared);
  const std::map<std::string, std::string> inputs = Inputs(writer);

  const auto fresh = [&](int n) {
    const fs::path directory = root() / ("run" + std::to_string(n));
    fs::remove_all(directory);
    fs::copy(prepared, directory);
    return directory;
  };
  Outcome clean;
  {
    const fs::path directory = fresh(0);
    ProgramRun run(writer.program, directory, writer.keys, 0);
    clean = Check(writer, run, 0, directory, inputs);
    ASSERT_TRUE(clean.clean);
    // Without a failure every output is made, so that each of them is tried.
    for (const auto& [name, entries] : clean.entries)
      ASSERT_TRUE(entries.has_value()) << name << " was not made\n" << run.Screen();
    for (const auto& names : {writer.appended, writer.written}) {
      for (const std::string& name : names)
        ASSERT_TRUE(fs::exists(directory / name)) << name << " was not made\n" << run.Screen();
    }
  }

  // Runs go in batches, each in its own folder, until one meets no failing write.
  const int batch = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2U, 16U));
  constexpr int kMostWrites = 1000;
  // The writes before the failing one are those of the run without a failure, so the entries
  // they confirmed begin the data base as they began it there. The dialogue may go on after
  // the failure, with keys meant for a run that did not fail, so what follows is not compared.
  std::map<std::string, std::size_t> kept;
  bool finished = false;
  for (int first = 1; !finished && first <= kMostWrites; first += batch) {
    std::vector<fs::path> directories;
    std::vector<std::unique_ptr<ProgramRun>> runs;
    for (int n = first; n < first + batch; ++n) {
      directories.push_back(fresh(n));
      runs.push_back(
          std::make_unique<ProgramRun>(writer.program, directories.back(), writer.keys, n, room));
    }
    for (int i = 0; i < batch && !finished; ++i) {
      const int n = first + i;
      Outcome outcome = Check(writer, *runs[static_cast<std::size_t>(i)], n,
                              directories[static_cast<std::size_t>(i)], inputs);
      if (::testing::Test::HasFailure())
        return;
      finished = outcome.clean;
      // A run that says nothing of a failure wrote everything, as the run without one did;
      // otherwise a failure was passed over in silence.
      if (finished) {
        for (const auto& [name, bytes] : clean.outputs)
          EXPECT_EQ(WithoutTimes(outcome.outputs[name]), WithoutTimes(bytes))
              << writer.name << ", write " << n << " fails unreported: " << name << " differs";
        std::cout << writer.name << ": " << n - 1 << " writes\n";
      }
      // A later failure has let more writes through: it never keeps fewer entries.
      for (const auto& [name, entries] : outcome.entries) {
        const std::size_t same =
            CommonStart(entries.value_or(Entries{}), clean.entries[name].value_or(Entries{}));
        EXPECT_GE(same, kept[name]) << writer.name << ", write " << n << " fails: " << name
                                    << " lost entries that an earlier failure had kept";
        kept[name] = std::max(kept[name], same);
      }
    }
    runs.clear();  // the runs past the one that met no failure are ended before their folders go
    for (const fs::path& directory : directories)
      fs::remove_all(directory);
  }
  EXPECT_TRUE(finished) << "more than " << kMostWrites << " writes";
}

// --- The writers ----------------------------------------------------------------------------

const Writer kSample{
    .name = "orvane_sample",
    .program = "orvane",
    .keys = FileText(fs::path(ORV_EXAMPLES) / "SAMPLE.KEYS"),
    .dataBases = {"SAGEHEN"},
    .appended = {"RIVERS.TXT"},
    .written = {"SAMPLE.HPG"},
};

/// A recorded run of the sample played without a failure in `directory`, to make the input of
/// another: the keys of `keysFile` there, the tablet reading `tablet` there when one is named.
void Play(const fs::path& directory, const std::string& program, const std::string& keysFile,
          const std::string& tablet = {}) {
  if (!tablet.empty() && tablet != "TABLET.REC")
    fs::copy_file(directory / tablet, directory / "TABLET.REC",
                  fs::copy_options::overwrite_existing);
  ProgramRun run(program, directory, FileText(directory / keysFile), 0);
  ASSERT_EQ(run.Wait(std::chrono::seconds(60)), 0) << keysFile << "\n" << run.Screen();
  fs::remove(directory / "keys.in");
  fs::remove(directory / "screen.out");
}

/// The sample digitized, as the other programs' input.
void DigitizeTheSample(const fs::path& directory) {
  Play(directory, "orvane", "SAMPLE.KEYS", "TABLET.REC");
}

std::string Name(const ::testing::TestParamInfo<Writer>& info) {
  return info.param.name;
}

/// The keys of a registered plot on the plotter that a file stands in for: it answers each
/// sighting with the pen's one position, so the replay finds no scale and keeps the files for
/// another try.
constexpr std::string_view kSightings = "abcdef";

INSTANTIATE_TEST_SUITE_P(Orvane, FailingWriteTest,
                         ::testing::Values(kSample,
                                           Writer{.name = "orvane_listing",
                                                  .program = "orvane",
                                                  .keys = "2\nSAGEHEN\n\n7\nP\n-1\n0\n10\n",
                                                  .written = {"PRINTER.TXT"},
                                                  .prepare = DigitizeTheSample},
                                           Writer{.name = "orvane_registered",
                                                  .program = "orvane",
                                                  .keys = "2\nSAGEHEN\n\n8\nPR\n\n\nY\n\nN\nN\n" +
                                                          std::string(kSightings) + "10\n",
                                                  .written = {"REGIST.PTS", "REGIST.HPG",
                                                              "PLOTTER.HPG"},
                                                  .prepare = DigitizeTheSample}),
                         Name);

/// The editor's road: the sample's polygons built, then the granodiorite's contact picked with
/// the cross-hair (three and two tenths keys right, twelve and seven tenths up from where it
/// starts) and deleted.
INSTANTIATE_TEST_SUITE_P(
    Orvrevise, FailingWriteTest,
    ::testing::Values(Writer{
        .name = "orvrevise_delete",
        .program = "orvrevise",
        .keys = "TBPOLYS\n SAGEHEN.PLT\nSAGEHEN.PRJ\n\nA\n"
                "\x1b[C\x1b[C\x1b[C\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b["
                "A\x1b[A\x1b[A"
                "S\x1b[C\x1b[C\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\nCDAXN\n",
        .dataBases = {"TBPOLYS"},
        .prepare =
            [](const fs::path& directory) {
              DigitizeTheSample(directory);
              Play(directory, "orvpolys", "POLYS.KEYS");
            }}),
    Name);

INSTANTIATE_TEST_SUITE_P(Orvazim, FailingWriteTest,
                         ::testing::Values(Writer{
                             .name = "orvazim",
                             .program = "orvazim",
                             .keys = "SAGEHEN\n\n1\n30\n1,1,0,0\n0\nD\nROSE.HPG\n0,0,10000,7200\n\n"
                                     "Y\nY\nROSE\nCONTACT DIRECTIONS\n0\n",
                             .dataBases = {"ROSE"},
                             .written = {"ROSE.HPG", "PRINTER.TXT"},
                             .prepare = DigitizeTheSample}),
                         Name);

/// The sample sites digitized into the posting data file of the third layout.
void DigitizeTheSites(const fs::path& directory) {
  Play(directory, "orvsample", "SAMPLES3.KEYS", "SAMPLES.REC");
}

INSTANTIATE_TEST_SUITE_P(
    PostingAndSamples, FailingWriteTest,
    ::testing::Values(Writer{.name = "orvsample",
                             .program = "orvsample",
                             .keys = FileText(fs::path(ORV_EXAMPLES) / "SAMPLES1.KEYS"),
                             .written = {"SAMPLES1.TXT"},
                             .prepare =
                                 [](const fs::path& directory) {
                                   fs::copy_file(directory / "SAMPLES.REC",
                                                 directory / "TABLET.REC",
                                                 fs::copy_options::overwrite_existing);
                                 }},
                      Writer{.name = "orvspot_plot_file",
                             .program = "orvspot",
                             .keys = FileText(fs::path(ORV_EXAMPLES) / "SPOT3.KEYS"),
                             .written = {"SAMPLES3.HPG"},
                             .prepare = DigitizeTheSites},
                      Writer{.name = "orvspot_registered",
                             .program = "orvspot",
                             .keys = "G\nN\nSAMPLES3.CTL\nSAGEHEN.PRJ\n\n\nPR\n \n\n" +
                                     std::string(kSightings) + "Q\nN\n",
                             .written = {"REGIST.PTS", "REGIST.HPG", "PLOTTER.HPG"},
                             .prepare = DigitizeTheSites}),
    Name);

/// The two profiles of the sample digitized into SECTA.SEC and SECTB.SEC.
void DigitizeTheProfiles(const fs::path& directory) {
  Play(directory, "orvprofile", "PROFILE.KEYS", "PROFILE.REC");
}

INSTANTIATE_TEST_SUITE_P(
    Sections, FailingWriteTest,
    ::testing::Values(Writer{.name = "orvprofile_digitize",
                             .program = "orvprofile",
                             .keys = FileText(fs::path(ORV_EXAMPLES) / "PROFILE.KEYS"),
                             .written = {"SECTA.SEC", "SECTB.SEC"},
                             .prepare =
                                 [](const fs::path& directory) {
                                   fs::copy_file(directory / "PROFILE.REC",
                                                 directory / "TABLET.REC",
                                                 fs::copy_options::overwrite_existing);
                                 }},
                      Writer{.name = "orvjoin",
                             .program = "orvjoin",
                             .keys = FileText(fs::path(ORV_EXAMPLES) / "JOIN.KEYS"),
                             .written = {"SECTION.SEC"},
                             .prepare = DigitizeTheProfiles},
                      Writer{.name = "orvprofile_plot_export",
                             .program = "orvprofile",
                             .keys = FileText(fs::path(ORV_EXAMPLES) / "SECTION.KEYS"),
                             .dataBases = {"SECTION"},
                             .written = {"SECTION.HPG"},
                             .prepare =
                                 [](const fs::path& directory) {
                                   DigitizeTheProfiles(directory);
                                   Play(directory, "orvjoin", "JOIN.KEYS");
                                 }}),
    Name);

/// A plot file spooled to the plotter that a file stands in for, one write a line.
INSTANTIATE_TEST_SUITE_P(Orvspool, FailingWriteTest,
                         ::testing::Values(Writer{
                             .name = "orvspool",
                             .program = "orvspool",
                             .keys = "TINY.HPG\r\nx",
                             .appended = {"PLOTTER.HPG"},
                             .prepare =
                                 [](const fs::path& directory) {
                                   WriteFile(directory / "PLOTTER.HPG", "IN;\r\n");
                                   WriteFile(directory / "TINY.HPG",
                                             "IN;\r\nSP 1;\r\nPU;PA 0,0;\r\nPD;PA 1000,1000;\r\n"
                                             "PU;\r\nSP 0;\r\n");
                                 }}),
                         Name);

INSTANTIATE_TEST_SUITE_P(
    PolygonBuilders, FailingWriteTest,
    ::testing::Values(Writer{.name = "orvpolys",
                             .program = "orvpolys",
                             .keys = FileText(fs::path(ORV_EXAMPLES) / "POLYS.KEYS"),
                             .dataBases = {"TBPOLYS"},
                             .prepare = DigitizeTheSample},
                      Writer{.name = "orvpolyd",
                             .program = "orvpolyd",
                             .keys = FileText(fs::path(ORV_EXAMPLES) / "POLYD.KEYS"),
                             .dataBases = {"TBPOLYD"},
                             .prepare =
                                 [](const fs::path& directory) {
                                   DigitizeTheSample(directory);
                                   fs::copy_file(directory / "POLYD.REC", directory / "TABLET.REC",
                                                 fs::copy_options::overwrite_existing);
                                 }}),
    Name);

void PutToolInputs(const fs::path& directory) {
  WriteFile(directory / "IN.TXT", testing::kSmallExchange);
  WriteFile(directory / "BORDER.TXT", "0,0\r\n6,0\r\n6,6\r\n0,6\r\n");
  WriteFile(directory / "GEO.PRJ", "4\r\n6370\r\n6370\r\n0,0,0,E\r\n");
  WriteFile(directory / "POST.DAT",
            "HEADER LINE, WITH A COMMA\r\n"
            "\"W-12\",3.5,7.25,45,0,0,12.5,3.25\r\n"
            "\"W-13 AND MORE\",1,2,-10,4,8,1,123456.5\r\n");
  ProgramRun run("orvtools", directory, "4\nIN.TXT\nIN\n16\n", 0);
  ASSERT_EQ(run.Wait(std::chrono::seconds(60)), 0) << run.Screen();
  fs::remove(directory / "keys.in");
  fs::remove(directory / "screen.out");
}

Writer Tool(std::string name, std::string keys, std::vector<std::string> dataBases,
            std::vector<std::string> written = {}) {
  return {.name = "orvtools_" + std::move(name),
          .program = "orvtools",
          .keys = std::move(keys) + "16\n",
          .dataBases = std::move(dataBases),
          .written = std::move(written),
          .prepare = PutToolInputs};
}

INSTANTIATE_TEST_SUITE_P(
    Orvtools, FailingWriteTest,
    ::testing::Values(
        Tool("import", "4\nIN.TXT\nMAP\n", {"MAP"}),
        Tool("subset_export_codes", "1\nIN\nLINES\n-1\n2\nIN\nBACK.TXT\n-1\n14\nIN\nCODES.TXT\n",
             {"LINES"}, {"BACK.TXT", "CODES.TXT"}),
        Tool("grid_trim_measure",
             "13\nC\nGRID\nT\n5\n0\n10\n5\n0\n10\n5\n"
             "5\nBORDER.TXT\nC\nGRID\n\nINNER\nI\n"
             "3\nGRID\nTRIM\nIN\n"
             "8\nINNER\nD\nLENGTHS.TXT\n5\n0\n",
             {"GRID", "INNER", "TRIM"}, {"LENGTHS.TXT"}),
        Tool("merge",
             "7\nC\nOUT\nMERGED TITLE\n\n2\n10,20\n30,40\nIN\n0,0\n1,1\n0\nin\n0,0\n1,1\n0\n\n",
             {"OUT"}),
        Tool("filter_snap", "9\nIN\nFILT\n0.5\n-1\n10\nIN\nSNAP\n0.5\n", {"FILT", "SNAP"}),
        Tool("conversions",
             "12\nIN\nGEOB\nGEO.PRJ\n46,0,0,N,121,0,0,W\n45,0,0,N,121,0,0,W\n"
             "45,0,0,N,119,0,0,W\n46,0,0,N,119,0,0,W\n"
             "11\nGEOB\nBACK\nGEO.PRJ\n0,24000\n24000,24000\n1,1\n",
             {"GEOB", "BACK"}),
        Tool("coded_text", "6\n\nTEXT.TXT\n1\nFAULT ZONE\n2\nA\n \nB\n\n3\n", {}, {"TEXT.TXT"}),
        Tool("posting_import", "15\nPOST.DAT\nC\n2,2,1\nPOST\nWELLS\n1\n10,10\n150\nPOST.MTX\n",
             {"POST"}, {"POST.MTX"})),
    Name);

}  // namespace
}  // namespace orv::writes
