#pragma once

// What the benchmarks of whole programs share: a scratch folder made current for the run, the
// million-point map, a program started with its keys piped in (stream mode), and the time to
// copy the same bytes, which is what no program can beat.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "map/database/map_data_base.h"

namespace orv::bench {

namespace fs = std::filesystem;

/// The map every whole-program benchmark runs on: 20,000 geodetic lines of 50 points.
constexpr int kMapLines = 20'000;
constexpr int kPointsPerLine = 50;

/// Makes a new folder under the system's temporary folder current, once for the process, and
/// removes it when the process ends.
inline void EnterScratchFolder(const std::string& name) {
  static bool entered = false;
  if (entered)
    return;
  entered = true;
  const fs::path folder = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::current_path(folder);
  std::atexit([] {
    const fs::path here = fs::current_path();
    fs::current_path(here.parent_path());
    fs::remove_all(here);
  });
}

inline void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

/// Writes a geodetic data base of `lines` lines of kPointsPerLine points between 45 and 46 N
/// and 121 and 119 W, with codes 1 to 60.
inline void MakeGeodeticMap(const std::string& name, int lines) {
  database::DataBaseHeader header;
  header.title = "BENCHMARK SHEET";
  header.corners = {database::Point{46, -121}, database::Point{45, -121}, database::Point{45, -119},
                    database::Point{46, -119}};
  database::MapDataBase db =
      database::MapDataBase::Create(name, database::Units::kGeodetic, header);
  database::DataBaseWriter writer(db);
  std::vector<database::Point> line(kPointsPerLine);
  for (int n = 0; n < lines; ++n) {
    for (int k = 0; k < kPointsPerLine; ++k)
      line[static_cast<std::size_t>(k)] = {45 + (n % 1000) * 0.001 + k * 1e-5,
                                           -121 + (n / 1000) * 0.1 + k * 1.7e-5};
    writer.Append({.code = static_cast<float>(1 + n % 60), .p1 = 0, .p2 = 0}, line);
  }
  writer.Finish();
}

/// Runs the executable `program`, from the folder of this benchmark's own, in the current folder
/// with `keys` as its standard input and `variables` added to ORV_DISPLAY=stream. Throws when it
/// does not end with status 0; returns its peak memory in megabytes.
inline double RunProgram(const std::string& program, const std::string& keys,
                         std::initializer_list<std::string> variables = {}) {
  WriteFile("KEYS.IN", keys);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "KEYS.IN", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const std::string path = (fs::read_symlink("/proc/self/exe").parent_path() / program).string();
  std::array<char*, 2> argv = {const_cast<char*>(path.c_str()), nullptr};
  std::vector<std::string> environment = {"ORV_DISPLAY=stream"};
  environment.insert(environment.end(), variables);
  std::vector<char*> envp;
  for (std::string& variable : environment)
    envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0)
    throw std::runtime_error("cannot start " + path);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(program + " failed on its keys");
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// Reads the files `from` and writes their bytes, in that order, to `to`, in 64 KiB blocks, and
/// syncs nothing: the floor under any program that reads those files and writes as much.
inline std::uintmax_t CopyBytes(std::initializer_list<fs::path> from, const fs::path& to) {
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  std::vector<char> block(64 * 1024);
  std::uintmax_t total = 0;
  for (const fs::path& file : from) {
    std::ifstream in(file, std::ios::binary);
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
      out.write(block.data(), in.gcount());
      total += static_cast<std::uintmax_t>(in.gcount());
    }
  }
  return total;
}

/// Times CopyBytes of `from` into COPY.OUT, for the table beside the programs' own figures.
inline void TimeCopy(benchmark::State& state, std::initializer_list<fs::path> from) {
  std::uintmax_t bytes = 0;
  for (auto _ : state)
    bytes = CopyBytes(from, "COPY.OUT");
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  fs::remove("COPY.OUT");
}

}  // namespace orv::bench
