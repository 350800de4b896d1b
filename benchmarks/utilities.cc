// ORVTOOLS operations as whole processes, keys piped in (stream mode), on a geodetic data base
// of 20,000 lines and a million points. Each run reports its wall time and the process's peak
// memory. The data base is built once, in a scratch directory, before the first benchmark; one
// ten times as large, for the operations whose cost must grow with the data alone, when first
// asked for.
//
//   build/release/bin/bench_utilities

#include <cmath>
#include <fstream>
#include <string>

#include "whole_process.h"

namespace {

namespace fs = std::filesystem;
using namespace orv::bench;

double RunTools(const std::string& keys) {
  return RunProgram("orvtools", keys);
}

/// The scratch directory with the data base BIG, its exchange file BIG.TXT, its projection
/// file BIG.PRJ and a border of 100 points, BORDER.TXT.
void PrepareOnce() {
  static bool prepared = false;
  if (prepared)
    return;
  prepared = true;
  EnterScratchFolder("orv-bench-utilities");
  MakeGeodeticMap("BIG", kMapLines);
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
    MakeGeodeticMap("BIG10", 10 * kMapLines);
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

/// The floors: the data base's bytes, and the exchange file's, copied.
void CopyDataBase(benchmark::State& state) {
  PrepareOnce();
  TimeCopy(state, {"BIG.NDX", "BIG.LSF"});
}
void CopyDataBaseTwice(benchmark::State& state) {  // what a merge of BIG with itself moves
  PrepareOnce();
  TimeCopy(state, {"BIG.NDX", "BIG.LSF", "BIG.NDX", "BIG.LSF"});
}
void CopyExchangeFile(benchmark::State& state) {
  PrepareOnce();
  TimeCopy(state, {"BIG.TXT"});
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

BENCHMARK(CopyDataBase)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CopyDataBaseTwice)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CopyExchangeFile)->Unit(benchmark::kMillisecond)->UseRealTime();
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
