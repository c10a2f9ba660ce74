#include "ui/fit_caption.h"

#include <algorithm>

#include "ui/label.h"

namespace ui {

namespace {

// The start of the UTF-8 text up to `letters` characters.
std::string first_letters(const std::string& text, std::size_t letters) {
  std::size_t i = 0;
  for (std::size_t n = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (n++ == letters) break;
  }
  return text.substr(0, i);
}

std::size_t letter_count(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

bool fit_caption(Label& label, const std::string& text, const Font& font, int max_width,
                 double smallest) {
  label.set_auto_size(true);
  Font f = font;
  label.set_font(f);
  label.set_caption(text);
  // Half a point at a time: type of the same family, as large as it can be.
  const double floor = font.size * smallest;
  while (label.text_width() > max_width && f.size - 0.5 >= floor) {
    f.size -= 0.5;
    label.set_font(f);
  }
  if (label.text_width() <= max_width) return true;
  // The longest start of the text that fits with its ellipsis.
  std::size_t low = 0;
  std::size_t high = letter_count(text);
  while (low < high) {
    const std::size_t mid = (low + high + 1) / 2;
    label.set_caption(first_letters(text, mid) + "…");
    if (label.text_width() <= max_width)
      low = mid;
    else
      high = mid - 1;
  }
  std::string shown = first_letters(text, low);
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  label.set_caption(shown + "…");
  return false;
}

}  // namespace ui
