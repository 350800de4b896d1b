// A million Transverse Mercator forwards through the caller's projector, as a program draws
// the points of a large geodetic data base.

#include "projection/projection.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using orv::projection::GeoPoint;
using orv::projection::ProjectionParameters;
using orv::projection::Projector;

void TransverseMercatorForward(benchmark::State& state) {
  ProjectionParameters parameters;
  parameters.code = 1;
  parameters.values = {6378.2064, 6356.5838, -111, 0.9996};
  std::vector<GeoPoint> points;
  constexpr int kPoints = 1'000'000;
  points.reserve(kPoints);
  for (int i = 0; i < kPoints; ++i) {
    points.push_back({-114 + 6.0 * (i % 1000) / 1000, 30 + 20.0 * (i / 1000) / 1000});
  }
  Projector projector;
  for (auto _ : state) {
    double sum = 0;
    for (const GeoPoint& p : points)
      sum += projector.Forward(parameters, p).x;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(TransverseMercatorForward)->Unit(benchmark::kMillisecond);

}  // namespace
