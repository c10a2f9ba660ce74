#pragma once

// What a colour looks like to a reader with a colour blindness, and its lightness: the
// simulations of Machado, Oliveira and Fernandes (2009) at full severity, applied to linear RGB,
// and the CIE L* of a colour (0 black, 100 white), which is also what a black-and-white print
// keeps of it.

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "ui/geometry.h"

namespace vimbalo::test {

enum class Vision { normale, protanopie, deuteranopie, tritanopie };
inline constexpr Vision visions_daltoniennes[] = {Vision::protanopie, Vision::deuteranopie,
                                                  Vision::tritanopie};

inline std::string nom_vision(Vision v) {
  switch (v) {
    case Vision::protanopie:
      return "protanopie";
    case Vision::deuteranopie:
      return "deuteranopie";
    case Vision::tritanopie:
      return "tritanopie";
    case Vision::normale:
      break;
  }
  return "normale";
}

inline double vers_lineaire(double c) {
  c /= 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double vers_srgb(double c) {
  c = std::clamp(c, 0.0, 1.0);
  return 255.0 * (c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}

inline ui::Color vue_par(Vision v, ui::Color c) {
  using M = std::array<std::array<double, 3>, 3>;
  static constexpr M protan{{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
  static constexpr M deutan{{{0.367322, 0.860646, -0.227968},
                             {0.280085, 0.672501, 0.047413},
                             {-0.011820, 0.042940, 0.968881}}};
  static constexpr M tritan{{{1.255528, -0.076749, -0.178779},
                             {-0.078411, 0.930809, 0.147602},
                             {0.004733, 0.691367, 0.303900}}};
  if (v == Vision::normale) return c;
  const M& m = v == Vision::protanopie ? protan : v == Vision::deuteranopie ? deutan : tritan;
  const std::array<double, 3> l{vers_lineaire(c.red), vers_lineaire(c.green),
                                vers_lineaire(c.blue)};
  std::array<std::uint8_t, 3> s{};
  for (std::size_t i = 0; i < 3; ++i)
    s[i] = static_cast<std::uint8_t>(
        std::lround(vers_srgb(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2])));
  return {s[0], s[1], s[2]};
}

inline double luminance(ui::Color c) {
  return 0.2126 * vers_lineaire(c.red) + 0.7152 * vers_lineaire(c.green) +
         0.0722 * vers_lineaire(c.blue);
}

inline double clarte(ui::Color c) {
  const double y = luminance(c);
  return 116 * (y > 0.008856 ? std::cbrt(y) : 7.787 * y + 16.0 / 116) - 16;
}

// The contrast ratio of two colours, 1 to 21.
inline double contraste(ui::Color a, ui::Color b) {
  const double x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

inline ui::Color couleur_de(QColor q) {
  return {static_cast<std::uint8_t>(q.red()), static_cast<std::uint8_t>(q.green()),
          static_cast<std::uint8_t>(q.blue())};
}

// The picture as a reader of that vision sees it; in grey when `gris`.
inline QImage image_vue_par(const QImage& source, Vision v, bool gris = false) {
  QImage r = source.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) {
      const ui::Color c = couleur_de(r.pixelColor(x, y));
      if (gris) {
        const int g = static_cast<int>(std::lround(vers_srgb(luminance(c))));
        r.setPixelColor(x, y, QColor(g, g, g));
      } else {
        const ui::Color s = vue_par(v, c);
        r.setPixelColor(x, y, QColor(s.red, s.green, s.blue));
      }
    }
  return r;
}

}  // namespace vimbalo::test
