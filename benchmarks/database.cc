// A data base of 20,000 lines and a million geodetic points: written by a batch writer, read
// entry by entry, and copied entry by entry into another, decoded or as stored records.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "map/database/map_data_base.h"

namespace {

namespace fs = std::filesystem;
namespace db = orv::database;
using db::Point;

constexpr int kLines = 20'000;
constexpr int kPointsPerLine = 50;

/// A scratch directory made current for the benchmark's life.
class Scratch {
 public:
  // The process id in the name keeps two runs started at the same time in separate directories.
  // The old current directory is read in the initializer list, before the body changes it.
  Scratch()
      : previous_(fs::current_path()),
        path_(fs::temp_directory_path() / ("orv-bench-db-" + std::to_string(getpid()))) {
    fs::create_directories(path_);
    fs::current_path(path_);
  }
  // Steps back to the previous directory before deleting, so the process is not left standing in a
  // removed one. Each benchmark declares its Scratch first, so it is destroyed last, after the
  // data bases opened inside it.
  ~Scratch() {
    fs::current_path(previous_);
    fs::remove_all(path_);
  }
  // A copy would delete the same directory a second time, so copying is ruled out.
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

 private:
  fs::path previous_;
  fs::path path_;
};

// Removes an earlier pair of files first, because BatchWrite calls this with the same name in
// every iteration.
void WriteLines(const std::string& name) {
  fs::remove(name + ".NDX");
  fs::remove(name + ".LSF");
  db::MapDataBase out = db::MapDataBase::Create(name, db::Units::kGeodetic, {});
  db::DataBaseWriter writer(out);
  std::vector<Point> line(kPointsPerLine);
  for (int n = 0; n < kLines; ++n) {
    for (int k = 0; k < kPointsPerLine; ++k)
      line[static_cast<std::size_t>(k)] = {45 + (n % 1000) * 0.001 + k * 1e-5,
                                           -121 + (n / 1000) * 0.1 + k * 1.7e-5};
    writer.Append({.code = static_cast<float>(1 + n % 60), .p1 = 0, .p2 = 0}, line);
  }
  writer.Finish();
}

void BatchWrite(benchmark::State& state) {
  Scratch scratch;
  for (auto _ : state)
    WriteLines("OUT");
  // Counts points, not lines: a million for each iteration.
  state.SetItemsProcessed(state.iterations() * kLines * kPointsPerLine);
}
BENCHMARK(BatchWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReadEntries(benchmark::State& state) {
  Scratch scratch;
  WriteLines("IN");
  const db::MapDataBase in = db::MapDataBase::OpenDataBaseFiles("IN", {});
  for (auto _ : state) {
    double sum = 0;
    // Entries are numbered from 1, so the last one is kLines itself.
    for (std::int32_t n = 1; n <= kLines; ++n)
      sum += in.ReadEntry(n).points.back().first;
    // Gives the sum a visible use, so the compiler cannot drop the additions that depend on the
    // reads.
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kLines * kPointsPerLine);
}
BENCHMARK(ReadEntries)->Unit(benchmark::kMillisecond);

/// Copies every entry of IN into OUT, decoded and encoded again or as stored records.
template <bool kRaw>
void CopyEntries(benchmark::State& state) {
  Scratch scratch;
  WriteLines("IN");
  const db::MapDataBase in = db::MapDataBase::OpenDataBaseFiles("IN", {});
  for (auto _ : state) {
    // Deleting the old output and creating the new one stay off the clock; what is timed is the
    // copying, Finish and the destruction of writer and out at the end of the body.
    state.PauseTiming();
    fs::remove("OUT.NDX");
    fs::remove("OUT.LSF");
    db::MapDataBase out = db::MapDataBase::Create("OUT", db::Units::kGeodetic, {});
    state.ResumeTiming();
    db::DataBaseWriter writer(out);
    for (std::int32_t n = 1; n <= kLines; ++n) {
      const db::IndexEntry index = in.ReadIndexEntry(n);
      // Decided at compile time, so neither variant pays for a test on each entry.
      if constexpr (kRaw) {
        writer.AppendCopy(in, index);
      } else {
        const std::vector<Point> points = in.ReadPoints(index.record.firstRecord, index.count);
        writer.Append({index.record.code, index.record.p1, index.record.p2}, points);
      }
    }
    writer.Finish();
  }
  state.SetItemsProcessed(state.iterations() * kLines * kPointsPerLine);
}
BENCHMARK(CopyEntries<false>)->Name("CopyDecoded")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CopyEntries<true>)->Name("CopyStored")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
