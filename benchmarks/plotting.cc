// ORVANE plotting the million-point map to a plot file, as a whole process with its keys piped
// in (stream mode): the data base opened, every entry projected, clipped and written as HP-GL.
// Beside it, the time to copy the data base's bytes and the time to copy the plot's bytes.
//
//   build/release/bin/bench_plotting

#include <string>

#include "whole_process.h"

namespace {

namespace fs = std::filesystem;
using namespace orv::bench;

/// The million-point map, a plot control file drawing its sixty codes in solid lines of six
/// pens at 1:500,000 (about 6 by 4 inches), and a Transverse Mercator projection file.
void PrepareOnce() {
  static bool prepared = false;
  if (prepared)
    return;
  prepared = true;
  EnterScratchFolder("orv-bench-plotting");
  fs::copy(ORV_CONFIG_SET, "config", fs::copy_options::recursive);
  MakeGeodeticMap("BIG", kMapLines);
  std::string control = "Y\r\n500000,500000\r\n1,1\r\nN\r\nN\r\n20,4\r\n";
  for (int code = 1; code <= 60; ++code)
    control += std::to_string(code) + "," + std::to_string(1 + code % 6) + ",0,0,\"LINE\"\r\n";
  WriteFile("BIG.PLT", control);
  WriteFile("BIG.PRJ", "1\r\n6378.2064\r\n6356.5838\r\n120,0,0,W\r\n0.9996\r\n");
}

/// Open BIG, plot it to disk on a 24 x 36 inch sheet with BIG.PLT and BIG.PRJ, no frame, no
/// further plot, and leave. The issue asks for it within 0.75 s.
void PlotMillionPointMap(benchmark::State& state) {
  PrepareOnce();
  double memory = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove("BIG.HPG");
    state.ResumeTiming();
    memory = RunProgram("orvane",
                        "2\nBIG\n 8\nD\nBIG.HPG\n0,0,24384,36576\nBIG.PLT\nBIG.PRJ\n\nN\nN\n10\n",
                        {"ORVFILES=" + (fs::current_path() / "config").string()});
  }
  state.counters["peak_MB"] = memory;
  state.counters["plot_MB"] = static_cast<double>(fs::file_size("BIG.HPG")) / 1e6;
}

void CopyDataBase(benchmark::State& state) {
  PrepareOnce();
  TimeCopy(state, {"BIG.NDX", "BIG.LSF"});
}

void CopyPlot(benchmark::State& state) {
  PrepareOnce();
  if (!fs::exists("BIG.HPG"))
    RunProgram("orvane", "2\nBIG\n 8\nD\nBIG.HPG\n0,0,24384,36576\nBIG.PLT\nBIG.PRJ\n\nN\nN\n10\n",
               {"ORVFILES=" + (fs::current_path() / "config").string()});
  TimeCopy(state, {"BIG.HPG"});
}

}  // namespace

BENCHMARK(PlotMillionPointMap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(CopyDataBase)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CopyPlot)->Unit(benchmark::kMillisecond)->UseRealTime();
