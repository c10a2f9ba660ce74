// Contrast of colours as the accessibility guidelines measure it (WCAG 2: relative luminance).

#include <algorithm>
#include <cmath>

#include "ui/geometry.h"

namespace ui {

namespace {

double lineaire(std::uint8_t c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(Color c) {
  return 0.2126 * lineaire(c.red) + 0.7152 * lineaire(c.green) + 0.0722 * lineaire(c.blue);
}

Color melange(Color a, Color b, double t) {
  const auto m = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
  };
  return {m(a.red, b.red), m(a.green, b.green), m(a.blue, b.blue)};
}

}  // namespace

double contrast_ratio(Color a, Color b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color with_contrast(Color fore, Color back, double ratio) {
  if (contrast_ratio(fore, back) >= ratio) return fore;
  // Towards white on a dark background, towards black on a light one, keeping the hue's trace.
  const Color vers = luminance(back) < 0.18 ? white : black;
  for (int pas = 1; pas <= 20; ++pas) {
    const Color c = melange(fore, vers, pas / 20.0);
    if (contrast_ratio(c, back) >= ratio) return c;
  }
  return vers;
}

}  // namespace ui
