#include "map/drawing/viewport.h"

#include <cmath>

namespace orv::drawing {

platform::PixelRect FitViewBox(float width, float height, int usableWidth, int usableHeight,
                               float aspect) {
  const auto u = static_cast<float>(usableWidth);
  const auto v = static_cast<float>(usableHeight);
  float px = 0;  // pixels per unit across
  float py = 0;  // pixels per unit down
  // Filling the width leaves the height inside when H x U / (W x aspect) <= V.
  if (width * aspect * v > height * u) {
    px = u / width;
    py = px * 1.0F / aspect;
  } else {
    py = v / height;
    px = py * aspect;
  }
  // A window of no extent gives no finite scale; its box is empty rather than undefined.
  const auto truncate = [](float pixels, int limit) {
    if (!std::isfinite(pixels) || pixels <= 0)
      return 0;
    return pixels >= static_cast<float>(limit) ? limit : static_cast<int>(pixels);
  };
  const int boxWidth = truncate(width * px, usableWidth);
  const int boxHeight = truncate(height * py, usableHeight);
  const int left = (usableWidth - boxWidth) / 2;
  const int top = (usableHeight - boxHeight) / 2;
  return {left, top, left + boxWidth, top + boxHeight};
}

ScreenFit FitMapToScreen(float width, float height, const formats::ScreenGeometry& screen) {
  ScreenFit fit;
  fit.viewport = FitViewBox(width, height, screen.maxX, screen.maxY, screen.pixelAspect);
  const double halfWidth = static_cast<double>(width / 2 * kPlotterUnitsPerInch);
  const double halfHeight = static_cast<double>(height / 2 * kPlotterUnitsPerInch);
  fit.window = {-halfWidth, -halfHeight, halfWidth, halfHeight};
  fit.centreOffset = {width / 2 * kPlotterUnitsPerInch, height / 2 * kPlotterUnitsPerInch};
  return fit;
}

void ApplyScreenFit(const ScreenFit& fit, platform::Display& display, Device& device) {
  display.SetViewport(fit.viewport);
  display.SetWindow(fit.window);
  device.SetCentreOffset(fit.centreOffset);
}

}  // namespace orv::drawing
