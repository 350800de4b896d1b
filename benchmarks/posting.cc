// ORVSPOT posting a full table of 5000 rows to a plot file, as a whole process with its keys
// piped in (stream mode): the data loaded and classed, every symbol drawn and every value
// lettered. The table, the control file and a small configuration are written once, in a
// scratch directory, before the first run.
//
//   build/release/bin/bench_posting

#include <string>

#include "whole_process.h"

namespace {

namespace fs = std::filesystem;
using namespace orv::bench;
constexpr int kRows = 5000;

/// A configuration of its own: a circle, a square, the tick and brace symbols, and a font whose
/// digits and point are drawn with a few strokes each.
void WriteConfiguration() {
  fs::create_directories("config");
  WriteFile("config/CONFIG8.SCR", "VGAC\r\n");
  WriteFile("config/CONFIG8.PLT", "\"COM2:9600,N,8,1\"\r\n");
  WriteFile("config/CONFIG8.SYM",
            "1,1,0,0,0\r\nCI,1,0\r\n2,5,0,0,0\r\nPU,-.5,-.5\r\nPD,1,0\r\nPD,0,1\r\nPD,-1,0\r\n"
            "PD,0,-1\r\n9,2,0,0,0\r\nPU,0,-.1\r\nPD,0,.2\r\n50,2,0,0,0\r\nPU,0,0\r\nPD,1,0\r\n");
  std::string font;
  for (int c = '0'; c <= '9'; ++c)
    font += std::to_string(c) + ",6\r\n0,0\r\n20,0\r\n20,32\r\n-64,-64\r\n0,16\r\n20,16\r\n";
  font += "46,2\r\n8,0\r\n10,2\r\n";
  WriteFile("config/0.FNT", font);
}

/// The control file and its table: 5000 cartesian points over a 20-inch map, five classes of
/// their one value, each posted.
void WriteTable() {
  std::string control =
      "0,20\r\n0,0\r\n20,0\r\n20,20\r\n1,1\r\n0,0\r\nN\r\n10,2\r\n0,.08,.1\r\nN,0,0,0\r\n"
      "BIG.DAT\r\n5000,1,1\r\n1,5,\"VALUE\"\r\n";
  for (int k = 0; k < 5; ++k) {
    control += std::to_string(k * 20) + "," + std::to_string(k * 20 + 20) + "," +
               std::to_string(k + 1) + "," + std::to_string(1 + k % 2) + ",80,Y\r\n";
  }
  WriteFile("BIG.CTL", control);
  std::string table = "ID,X,Y,ANGLE,ALTX,ALTY,VALUE\r\n";
  for (int n = 0; n < kRows; ++n) {
    const double x = 0.2 + (n % 100) * 0.196;
    const double y = 0.2 + (n / 100) * 0.39;
    table += "\"S" + std::to_string(n) + "\"," + std::to_string(x) + "," + std::to_string(y) + "," +
             std::to_string((n * 37) % 360) + ",0,0," + std::to_string((n * 7919) % 1000 / 10.0) +
             "\r\n";
  }
  WriteFile("BIG.DAT", table);
}

void PrepareOnce() {
  static bool prepared = false;
  if (prepared)
    return;
  prepared = true;
  EnterScratchFolder("orv-bench-posting");
  WriteConfiguration();
  WriteTable();
}

// Cartesian, the area from the file, the map size accepted, no exclusion; a new plot file on a
// 24 x 36 inch sheet, no braces or ticks; leave.
constexpr const char* kKeys = "C\n\nBIG.CTL\n\n\nD\nBIG.HPG\n0,0,24384,36576\n\n\nQ\n\n";

void RunPosting() {
  RunProgram("orvspot", kKeys, {"ORVFILES=" + (fs::current_path() / "config").string()});
}

/// The whole table to a plot file; the issue asks for it within 0.25 s.
void PostFullTable(benchmark::State& state) {
  PrepareOnce();
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove("BIG.HPG");
    state.ResumeTiming();
    RunPosting();
  }
  state.counters["plot_MB"] = static_cast<double>(fs::file_size("BIG.HPG")) / 1e6;
}

/// The floor: the table's bytes and the plot's, copied.
void CopyTableAndPlot(benchmark::State& state) {
  PrepareOnce();
  if (!fs::exists("BIG.HPG"))
    RunPosting();
  TimeCopy(state, {"BIG.DAT", "BIG.HPG"});
}

}  // namespace

BENCHMARK(PostFullTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CopyTableAndPlot)->Unit(benchmark::kMillisecond)->UseRealTime();
