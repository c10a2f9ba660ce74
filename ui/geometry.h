#pragma once

#include <cstdint>
#include <string>

namespace ui {

// Positions and sizes are in twips: 15 twips to a device-independent pixel (96 dpi).
inline constexpr int twips_per_pixel = 15;

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr Color green{0, 255, 0};
inline constexpr Color red{255, 0, 0};
inline constexpr Color magenta{255, 0, 255};

// Families are the ones the windows name ("Arial", "MS Sans Serif"); the application maps them
// to metric-compatible free fonts. Sizes in points at 96 dpi, scaled with the window.
struct Font {
  std::string family = "Arial";
  double size = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const Font&, const Font&) = default;
};

// The type most captions of the windows use.
inline Font arial(double size, bool bold = false) { return Font{"Arial", size, bold}; }

// How a whole window shows its texts, over each control's own font and colours: another family
// of letters, wider letter spacing (in percent of the normal spacing), colours of high contrast.
struct TextStyle {
  std::string family;        // "" each control's own
  int letter_spacing = 100;  // percent
  bool high_contrast = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// The contrast ratio of two colours (1 to 21), from their relative luminance (sRGB).
double contrast_ratio(Color a, Color b);
// `fore`, lightened or darkened as little as needed to reach `ratio` against `back`.
Color with_contrast(Color fore, Color back, double ratio);

enum class Alignment { left, center, right };

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace ui
