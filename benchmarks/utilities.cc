// ORVTOOLS operations as whole processes, keys piped in (stream mode), on a geodetic data base
// of 20,000 lines and a million points. Each run reports its wall time and the process's peak
// memory. The data base is built once, in a scratch directory, before the first benchmark.
//
//   build/release/bin/bench_utilities

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

/// The scratch directory with the data base BIG and its exchange file BIG.TXT.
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
  orv::database::DataBaseHeader header;
  header.title = "BENCHMARK SHEET";
  header.corners = {Point{46, -121}, Point{45, -121}, Point{45, -119}, Point{46, -119}};
  orv::database::MapDataBase db =
      orv::database::MapDataBase::Create("BIG", orv::database::Units::kGeodetic, header);
  orv::database::DataBaseWriter writer(db);
  std::vector<Point> line(kPointsPerLine);
  for (int n = 0; n < kLines; ++n) {
    for (int k = 0; k < kPointsPerLine; ++k)
      line[static_cast<std::size_t>(k)] = {45 + (n % 1000) * 0.001 + k * 1e-5,
                                           -121 + (n / 1000) * 0.1 + k * 1.7e-5};
    writer.Append({.code = static_cast<float>(1 + n % 60), .p1 = 0, .p2 = 0}, line);
  }
  writer.Finish();
  RunTools("2\rBIG\rBIG.TXT\r-1\r16\r");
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

BENCHMARK(Subset)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(Merge)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(Export)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Import)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(CodeTable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
