// ORVTOOLS operations as whole processes, keys piped in (stream mode), on a geodetic data base
// of 20,000 lines and a million points. Each run reports its wall time and the process's peak
// memory. The data base is built once, in a scratch directory, before the first benchmark; one
// ten times as large, for the operations whose cost must grow with the data alone, when first
// asked for.
//
//   build/release/bin/bench_utilities

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "map/database/map_data_base.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using orv::database::Point;

constexpr int kLines = 20'000;
constexpr int kPointsPerLine = 50;

fs::path Executable() {
  return fs::read_symlink("/proc/self/exe").parent_path() / "orvtools";
}

/// Runs the program with `keys` as its standard input; returns its peak memory in megabytes.
double RunTools(const std::string& keys) {
  {
    std::ofstream out("KEYS.IN", std::ios::binary);
    out << keys;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "KEYS.IN", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const std::string program = Executable().string();
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  std::vector<std::string> environment = {"ORV_DISPLAY=stream"};
  std::vector<char*> envp;
  for (std::string& variable : environment)
    envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0)
    throw std::runtime_error("cannot start " + program);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("orvtools failed on its keys");
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// Writes a geodetic data base of `lines` lines of kPointsPerLine points.
void MakeDataBase(const std::string& name, int lines) {
  orv::database::DataBaseHeader header;
  header.title = "BENCHMARK SHEET";
  header.corners = {Point{46, -121}, Point{45, -121}, Point{45, -119}, Point{46, -119}};
  orv::database::MapDataBase db =
      orv::database::MapDataBase::Create(name, orv::database::Units::kGeodetic, header);
  orv::database::DataBaseWriter writer(db);
  std::vector<Point> line(kPointsPerLine);
  for (int n = 0; n < lines; ++n) {
    for (int k = 0; k < kPointsPerLine; ++k)
      line[static_cast<std::size_t>(k)] = {45 + (n % 1000) * 0.001 + k * 1e-5,
                                           -121 + (n / 1000) * 0.1 + k * 1.7e-5};
    writer.Append({.code = static_cast<float>(1 + n % 60), .p1 = 0, .p2 = 0}, line);
  }
  writer.Finish();
}

/// The scratch directory with the data base BIG, its exchange file BIG.TXT, its projection
/// file BIG.PRJ and a border of 100 points, BORDER.TXT.
void PrepareOnce() {
  static bool prepared = false;
  if (prepared)
    return;
  prepared = true;
  const fs::path directory = fs::temp_directory_path() / ("orv-bench-" + std::to_string(getpid()));
  fs::create_directories(directory);
  fs::current_path(directory);
  std::atexit([] {
    const fs::path here = fs::current_path();
    fs::current_path(here.parent_path());
    fs::remove_all(here);
  });
  MakeDataBase("BIG", kLines);
  RunTools("2\rBIG\rBIG.TXT\r-1\r16\r");
  const std::string projection = "1\r\n6378.2064\r\n6356.5838\r\n120,0,0,W\r\n0.9996\r\n";
  std::ofstream("BIG.PRJ", std::ios::binary) << projection;
  std::ofstream("BIG10.PRJ", std::ios::binary) << projection;
  std::ofstream border("BORDER.TXT", std::ios::binary);
  for (int k = 0; k < 100; ++k) {
    const double angle = 2 * 3.141592653589793 * k / 100;
    border << 45.5 + 0.3 * std::sin(angle) << "," << -120.5 + 0.6 * std::cos(angle) << "\r\n";
  }
}

/// BIG10, ten times BIG, made the first time a benchmark asks for it.
void PrepareTenTimes() {
  PrepareOnce();
  static bool prepared = false;
  if (!prepared)
    MakeDataBase("BIG10", 10 * kLines);
  prepared = true;
}

void RemoveOutput() {
  fs::remove("OUT.NDX");
  fs::remove("OUT.LSF");
}

void RunOperation(benchmark::State& state, const std::string& keys) {
  PrepareOnce();
  double memory = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RemoveOutput();
    state.ResumeTiming();
    memory = RunTools(keys);
  }
  state.counters["peak_MB"] = memory;
}

void RunOnTenTimes(benchmark::State& state, const std::string& keys) {
  PrepareTenTimes();
  RunOperation(state, keys);
}

void Subset(benchmark::State& state) {
  RunOperation(state, "1\rBIG\rOUT\r-1\r16\r");
}
void Merge(benchmark::State& state) {
  RunOperation(state, "7\rG\rOUT\rT\rY\rBIG\rBIG\r\r16\r");
}
void Export(benchmark::State& state) {
  RunOperation(state, "2\rBIG\rEXPORT.TXT\r-1\r16\r");
}
void Import(benchmark::State& state) {
  RunOperation(state, "4\rBIG.TXT\rOUT\r16\r");
}
void CodeTable(benchmark::State& state) {
  RunOperation(state, "14\rBIG\rCODES.TXT\r16\r");
}

void Trim(benchmark::State& state) {
  RunOperation(state, "5\rBORDER.TXT\rG\rDD\rBIG\r\rOUT\rI\r16\r");
}
void Measure(benchmark::State& state) {
  RunOperation(state, "8\rBIG\r\r1\rD\rREPORT.TXT\r5\r0\r16\r");
}
void Filter(benchmark::State& state) {
  RunOperation(state, "9\rBIG\rOUT\r\r24000\r0.01\r-1\r16\r");
}
void FilterTenTimes(benchmark::State& state) {
  RunOnTenTimes(state, "9\rBIG10\rOUT\r\r24000\r0.01\r-1\r16\r");
}
void Snap(benchmark::State& state) {
  RunOperation(state, "10\rBIG\rOUT\r\r24000\r0.05\r16\r");
}
void SnapTenTimes(benchmark::State& state) {
  RunOnTenTimes(state, "10\rBIG10\rOUT\r\r24000\r0.05\r16\r");
}
void ToCartesian(benchmark::State& state) {
  RunOperation(state, "11\rBIG\rOUT\r\r24000,24000\r0,0\r16\r");
}
void ToCartesianTenTimes(benchmark::State& state) {
  RunOnTenTimes(state, "11\rBIG10\rOUT\r\r24000,24000\r0,0\r16\r");
}

BENCHMARK(Subset)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(Merge)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(Export)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Import)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(CodeTable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(Trim)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Measure)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Filter)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Snap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(ToCartesian)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(FilterTenTimes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(SnapTenTimes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(ToCartesianTenTimes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
