#include "map/drawing/viewport.h"

#include <algorithm>

namespace orv::drawing {

ScreenFit FitMapToScreen(float width, float height, const formats::ScreenGeometry& screen) {
  const auto maxX = static_cast<float>(screen.maxX);
  const auto maxY = static_cast<float>(screen.maxY);
  const float aspect = screen.pixelAspect;
  float px = 0;  // pixels per inch across
  float py = 0;  // pixels per inch up
  if (width > height * aspect) {
    px = maxX / width;
    py = px / aspect;
  } else {
    py = maxY / height;
    px = py * aspect;
  }
  const int boxWidth = std::min(static_cast<int>(width * px), screen.maxX);
  const int boxHeight = std::min(static_cast<int>(height * py), screen.maxY);
  const int left = (screen.maxX - boxWidth) / 2;
  const int top = (screen.maxY - boxHeight) / 2;

  ScreenFit fit;
  fit.viewport = {left, top, left + boxWidth, top + boxHeight};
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
