// The text conventions on the scale of an exchange file of a million points: writing point
// lines through a template, and reading them back item by item from a file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "text/item_reader.h"
#include "text/using_template.h"

namespace {

namespace fs = std::filesystem;
constexpr int kPoints = 1'000'000;

// Point 123456 gives 45 + 0.456 + 6 * 0.00001 = 45.45606.
double Latitude(int i) {
  return 45 + (i % 1000) * 0.001 + (i % 50) * 1e-5;
}
// Changes its main step only once in a thousand points: point 123456 gives -121 + 0.0123 +
// 0.000102 = -120.987598.
double Longitude(int i) {
  return -121 + (i / 1000) * 0.0001 + (i % 50) * 1.7e-5;
}

void TemplatePointLines(benchmark::State& state) {
  const orv::text::UsingTemplate line("               ######.######   ######.######");
  for (auto _ : state) {
    // Adding up the lengths gives each formatted line a use, so the formatting cannot be optimized
    // away.
    std::size_t bytes = 0;
    for (int i = 0; i < kPoints; ++i)
      bytes += line(Latitude(i), Longitude(i)).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(TemplatePointLines)->Unit(benchmark::kMillisecond);

void ReadPointItems(benchmark::State& state) {
  const fs::path file = fs::temp_directory_path() / ("orv-bench-text-" + std::to_string(getpid()));
  {
    const orv::text::UsingTemplate line("               ######.######   ######.######");
    orv::platform::TextWriter out(file.string(), orv::platform::TextWriter::Mode::kCreate);
    for (int i = 0; i < kPoints; ++i)
      out.WriteLine(line(Latitude(i), Longitude(i)));
    // The file is complete and closed before the first reader opens it.
    out.Close();
  }
  for (auto _ : state) {
    // A fresh reader for each iteration starts again at the first item, so opening the file is
    // part of the measured time.
    orv::platform::TextReader in(file.string());
    orv::text::ItemReader reader(in);
    double sum = 0;
    while (!reader.AtEnd())
      sum += reader.ReadDouble();
    benchmark::DoNotOptimize(sum);
  }
  fs::remove(file);
  // Each line holds two numbers, so an iteration reads two million items; the template benchmark
  // counts lines instead.
  state.SetItemsProcessed(state.iterations() * 2 * kPoints);
}
BENCHMARK(ReadPointItems)->Unit(benchmark::kMillisecond);

}  // namespace
